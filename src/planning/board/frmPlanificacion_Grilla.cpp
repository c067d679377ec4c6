// The board's display side: the models grid's formatting, pictures and alarm
// rows, the itinerary pane, the grid's header, row and key events, the popup
// menu, the window's keys and its layout on resize.
#include "frmPlanificacion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmPlanificacion_GrillaInterno {

// Background for the whole list while chkBaja shows the annulled models.
const QColor kAmarilloBaja(255, 255, 192);
// Background for a visible row whose AlarmaVigencia cell reads 1.
const QColor kCelesteAlarma(164, 255, 255);
const QColor kAzul(0, 0, 255);

// The column of a header, 0 when the grid has none.
int Columna(const vaSpread* g, const QString& cabecera)
{
    // The lookup works on its own copy, so the caller's header text stays untouched.
    QString nombre = cabecera;
    const int col = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    // A negative "not found" becomes 0, because callers test the result directly with if and a
    // negative number would count as a column.
    return col > 0 ? col : 0;
}

} // namespace frmPlanificacion_GrillaInterno
} // namespace

// ---------------------------------------------------------------- events

void frmPlanificacion::ConectarGrilla()
{
    // Row 0 is the header row. Clicks on data rows need nothing here, since LeaveCell below
    // follows the change of row.
    connect(GR_PlaSer, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0)
            ClickCabecera(col);
    });
    connect(GR_PlaSer, &vaSpread::DblClick, this, &frmPlanificacion::DobleClickGrilla);
    // Backspace, Escape and codes from the space upwards feed the incremental search; other
    // control codes, such as Enter, stay with the grid. Setting the code to 0 marks the key as
    // used.
    connect(GR_PlaSer, &vaSpread::KeyPress, this, [this](int* codigo) {
        const int c = *codigo;
        if (c == Plataforma::Tecla::Retroceso || c == Plataforma::Tecla::Escape || c >= Plataforma::Tecla::Espacio) {
            TeclaGrilla(c);
            *codigo = 0;
        }
    });
    // Moving sideways also raises this event, so the same row is filtered out to avoid a database
    // call per column: from row 4 to row 4 nothing happens, from row 4 to row 5 the itinerary of 5
    // is read. The row being entered is taken from the argument, not from the active cell, which
    // is still being left.
    connect(GR_PlaSer, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila <= 0 || nuevaFila == fila)
            return;
        CargarGrillaRecorrido(nuevaFila);
        ActualizarTextoActivar(nuevaFila);
    });
    connect(GR_PlaSer, &vaSpread::KeyUp, this, [this](int* codigo, int) {
        if (*codigo == 93)
            AbrirMenu();
    });
    connect(GR_PlaSer, &vaSpread::MouseUp, this, [this](int boton, int, int, int) {
        if (boton == 2)
            AbrirMenu();
    });

    connect(B_CreMod, &QPushButton::clicked, this, &frmPlanificacion::CrearModelo);
    // The flag stays up for the whole stay in the modal editor, so a second click delivered
    // meanwhile returns at once. The early returns of ModificarModelo also come back here, which
    // is why the flag is lowered at this level.
    connect(CB_modificar_modelo, &QPushButton::clicked, this, [this] {
        if (m_modificando)
            return;
        m_modificando = true;
        ModificarModelo();
        m_modificando = false;
    });
    connect(cmdAnular, &QPushButton::clicked, this, &frmPlanificacion::ClickAnular);
    connect(B_PonVta, &QPushButton::clicked, this, &frmPlanificacion::PonerALaVenta);
    connect(cmdPuestaVentaAutomatica, &QPushButton::clicked, this, &frmPlanificacion::ConfigurarPuestaVentaAutomatica);
    connect(B_Ruta, &QPushButton::clicked, this, &frmPlanificacion::AbrirRutas);
    connect(B_Recorrido, &QPushButton::clicked, this, &frmPlanificacion::AbrirRecorridos);
    connect(B_Calidad, &QPushButton::clicked, this, &frmPlanificacion::AbrirCalidades);
    connect(cmdLineas, &QPushButton::clicked, this, &frmPlanificacion::AbrirLineas);
    connect(cmdTiposTarifa, &QPushButton::clicked, this, &frmPlanificacion::AbrirTiposTarifas);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    // The filter sees the mouse press before the button emits clicked, so NoValidar is already set
    // when the window starts to close.
    cmdSalir->installEventFilter(this);
    // This button has no clicked connection: the copy runs from eventFilter, which needs the
    // modifier keys held at the moment of the press.
    cmdCopiarAlPortapapeles->installEventFilter(this);

    // The menu only starts a timer, so the editor opens from a later event, after the menu has
    // finished with its own.
    connect(mnuPopCrear, &QAction::triggered, Timer1, qOverload<>(&QTimer::start));
    connect(Timer1, &QTimer::timeout, this, [this] {
        // Stopped before the editor opens; a timer left running would fire again inside the modal
        // window's event loop.
        Timer1->stop();
        CrearModelo();
    });
    connect(mnuPopModificar, &QAction::triggered, Timer2, qOverload<>(&QTimer::start));
    connect(Timer2, &QTimer::timeout, this, [this] {
        Timer2->stop();
        ModificarModelo();
    });
    // The state of an annulled model is not changed from here, so the action does nothing while
    // chkBaja is ticked.
    connect(mnuPopActivar, &QAction::triggered, this, [this] {
        if (GR_PlaSer->ActiveRow() > 0 && !chkBaja->isChecked())
            CambiarEstadoSimulacion();
    });
    connect(mnuPopComentario, &QAction::triggered, this, &frmPlanificacion::VerComentarioAnulacion);
    connect(mnuPopBaja, &QAction::triggered, this, &frmPlanificacion::ClickAnular);
    connect(mnupopAsignarVuelta, &QAction::triggered, this, &frmPlanificacion::AsignarVueltaModelo);
    connect(mnuPopVenta, &QAction::triggered, this, &frmPlanificacion::PonerALaVenta);
    connect(mnuPopRutas, &QAction::triggered, this, &frmPlanificacion::AbrirRutas);
    connect(mnuPopRecorridos, &QAction::triggered, this, &frmPlanificacion::AbrirRecorridos);
    connect(mnuPopCalidades, &QAction::triggered, this, &frmPlanificacion::AbrirCalidades);
    connect(cmdImprimirModelo, &QPushButton::clicked, this, &frmPlanificacion::ImprimirModelos);
    connect(mnuPopImprimir, &QAction::triggered, this, &frmPlanificacion::ImprimirModelos);
}

// Chooses the column the incremental search works on. The PVAutom column shows pictures and has no
// text to match, so a click on it searches PVAutomatica, the column whose text decides those
// pictures.
void frmPlanificacion::ClickCabecera(int col)
{
    namespace I = frmPlanificacion_GrillaInterno;
    const int pv = I::Columna(GR_PlaSer, QStringLiteral("PVAutom"));
    // The bold header is taken off on each click and put back below only for this column, so it
    // marks the search column just while it is the chosen one.
    if (pv > 0)
        GR_PlaSer->Celda(pv, 0).SetFontBold(false);
    if (col > 0 && col == pv) {
        GR_PlaSer->Celda(pv, 0).SetFontBold(true);
        objGrilla->SetColumnaBusqueda(I::Columna(GR_PlaSer, QStringLiteral("PVAutomatica")));
    } else {
        objGrilla->SetColumnaBusqueda(col);
    }
    objGrilla->SetearColumnaBusqueda();
}

// A double click on the header sorts; on a data row it shows the annulment comment or switches the
// simulation state, according to the list on view. The switch needs the right that
// cmdPermPonerALaVenta carries in its enabled state.
void frmPlanificacion::DobleClickGrilla(int col, int fila)
{
    if (fila <= 0) {
        // Header 28 sorts by the column on its left, and this happens before ColumnaOrden looks at
        // the header text.
        if (col == 28)
            col = 27;
        objGrilla->OrdenarFilasGrilla(ColumnaOrden(col));
        return;
    }
    if (chkBaja->isChecked())
        VerComentarioAnulacion();
    else if (cmdPermPonerALaVenta->isEnabled())
        CambiarEstadoSimulacion();
}

// "Est." holds the state picture and "Est" the state code, so sorting by the first is redirected
// to the second. Without an "Est" column the clicked one is kept.
int frmPlanificacion::ColumnaOrden(int col) const
{
    if (GR_PlaSer->GetText(col, 0).trimmed() == QLatin1String("Est.")) {
        if (const int est = frmPlanificacion_GrillaInterno::Columna(GR_PlaSer, QStringLiteral("Est")))
            return est;
    }
    return col;
}

void frmPlanificacion::TeclaGrilla(int codigo)
{
    // The search can hide rows, so what follows checks what is still visible.
    objGrilla->ProcesarBusqueda(codigo);
    // With no row left on view the pane is emptied, as it would otherwise keep showing the stops
    // of a hidden model.
    if (objGrilla->PrimeraFilaVisible() <= 0) {
        Gr_MaeCamPlan->SetMaxRows(0);
        return;
    }
    // The active row stays one the user sees.
    if (ActivaVisible() == 0)
        GR_PlaSer->SetActiveCell(std::max(GR_PlaSer->ActiveCol(), 1), objGrilla->PrimeraFilaVisible());
    // The pane and the menu text are refreshed here for the row that ended up active, whether or
    // not the search moved it.
    CargarGrillaRecorrido(GR_PlaSer->ActiveRow());
    ActualizarTextoActivar(GR_PlaSer->ActiveRow());
}

void frmPlanificacion::AbrirMenu() { mnuPop->popup(QCursor::pos()); }

// Copies the enabled state of the buttons to the menu actions. Hiding a button does not change
// isEnabled, so the hidden rights buttons work as flags here. It has to run again after a right or
// a button changes, since nothing links the two afterwards.
void frmPlanificacion::HabilitarMenuPopup()
{
    // Done before the loop, because mnuPopBaja takes its state from this button.
    cmdAnular->setEnabled(true);
    const QList<std::pair<QAction*, QPushButton*>> pares = {
        {mnuPopCrear, B_CreMod},           {mnuPopModificar, CB_modificar_modelo}, {mnuPopBaja, cmdAnular},
        {mnuPopImprimir, cmdImprimirModelo}, {mnuPopVenta, cmdPermPonerALaVenta}, {mnuPopActivar, cmdPermPonerALaVenta},
        {mnuPopRutas, B_Ruta},             {mnuPopRecorridos, B_Recorrido},     {mnuPopCalidades, B_Calidad},
        {mnupopAsignarVuelta, cmdAsignarVuelta}};
    for (const auto& [item, boton] : pares)
        item->setEnabled(boton->isEnabled());
}

// ---------------------------------------------------------------- cells

QString frmPlanificacion::Dato(const QString& columna, int fila) const
{
    // Row 0 is the header and is refused too, so a caller can pass the 0 of ActivaVisible and get
    // an empty text.
    if (fila <= 0 || fila > GR_PlaSer->MaxRows())
        return QString();
    // A missing column also gives an empty text; callers can't tell it from an empty cell.
    return FuncionesVarias::GrillaDatoLeer(GR_PlaSer, columna, fila).value_or(QString());
}

int frmPlanificacion::ActivaVisible() const
{
    const int fila = GR_PlaSer->ActiveRow();
    // A search may hide the active row without moving it. With row 7 active but hidden the result
    // is 0, and DatoActivo then reads empty texts instead of a model the user can't see.
    return fila >= 1 && fila <= GR_PlaSer->MaxRows() && !GR_PlaSer->RowHidden(fila) ? fila : 0;
}

bool frmPlanificacion::HayModeloSeleccionado()
{
    // Covers an empty grid, a search that hid all the rows and an active row that is hidden. The
    // commands call this first, so the DatoActivo reads after it refer to a visible row.
    if (GR_PlaSer->MaxRows() == 0 || objGrilla->PrimeraFilaVisible() <= 0 || ActivaVisible() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un modelo"));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- formatting

void frmPlanificacion::FormatearGrillaModelos()
{
    namespace I = frmPlanificacion_GrillaInterno;
    // Columns are found by header and skipped when absent, so the format survives a result with
    // fewer columns. Later colours overwrite earlier ones, which makes the order of the blocks
    // matter.
    vaSpread* g = GR_PlaSer;
    const int filas = g->MaxRows(), columnas = g->MaxCols();
    auto col = [g](const char* cabecera) { return I::Columna(g, QLatin1String(cabecera)); };
    auto colU = [g](const QString& cabecera) { return I::Columna(g, cabecera); };
    // Rows 1 to the last, so the header keeps its own look.
    auto columna = [&](int c) { return g->Celdas(c, 1, c, filas); };
    // The widths set below, never narrower than the header they carry.
    auto ancho = [g](int c, double ancho) {
        // Measured in bold because a header can turn bold. If 9 is asked for and the bold header
        // measures 11, the column gets 12.
        QFont negrita = g->font();
        negrita.setBold(true);
        g->SetColWidth(c, std::max(ancho, g->AnchoTexto(g->GetText(c, 0), negrita) + 1));
    };
    // Painting is suspended during the changes and resumed only if it was on, so a caller that had
    // switched it off keeps control.
    const bool redibujar = g->ReDraw();
    g->SetReDraw(false);

    g->SetColsFrozen(5);
    if (const int c = col("Com."))
        ancho(c, 24);
    if (chkBaja->isChecked()) {
        // Painted first, so the shading of the first two columns further down stays on top of it.
        g->Celdas(1, 1, columnas, filas).SetBackColor(I::kAmarilloBaja);
    } else {
        for (const char* baja : {"Fecha Baja", "Usuario Baja", "Comentario Baja"})
            if (const int c = col(baja))
                g->SetColHidden(c, true);
    }
    // Row 1 speaks for the whole list, which holds only when a single company is shown. With an
    // empty grid the text is empty, not "0", and the column stays.
    if (!chkTodasEmpresas->isChecked() && Dato(QStringLiteral("OrdenSalidaAuto"), 1).trimmed() == QLatin1String("0"))
        if (const int c = col("Nro. Orden"))
            g->SetColHidden(c, true);
    // The min keeps the block inside a grid with fewer than eight columns.
    g->Celdas(1, 1, std::min(8, columnas), filas).SetTypeHAlign(AlineacionH::Centro);
    g->Celdas(1, 1, std::min(2, columnas), filas).SetBackColor(QApplication::palette().color(QPalette::Midlight));
    if (const int c = col("Hora"))
        columna(c).SetForeColor(I::kAzul).SetFontBold(true);
    // The column to the right of "Ori" shares its colour, unless "Ori" is the last one.
    if (const int c = col("Ori")) {
        columna(c).SetForeColor(I::kAzul);
        if (c < columnas)
            columna(c + 1).SetForeColor(I::kAzul);
    }
    const int est = col("Est."), pv = col("PVAutom");
    for (int c : {est, pv})
        if (c)
            columna(c)
                .SetCellType(TipoCelda::Imagen)
                .SetTypePictCenter(true)
                .SetTypePictStretch(true)
                .SetTypePictMaintainScale(true);
    if (const int c = col("Plant Reinteg"))
        columna(c).SetForeColor(QColor(255, 0, 0)).SetFontBold(true);
    if (const int c = col("Linea"))
        columna(c).SetForeColor(QColor(50, 150, 50)).SetFontBold(true);
    if (Aplicacion()->EntornoDesarrollo)
        if (const int c = col("Pool"))
            columna(c).SetForeColor(QColor(150, 50, 150)).SetFontBold(true);
    if (const int c = col("Caract Servicio")) {
        columna(c).SetForeColor(QColor(255, 0, 255)).SetFontBold(true);
        ancho(c, 10);
    }
    if (const int c = col("Orden de Salida")) {
        columna(c).SetForeColor(QColor(0, 0, 0)).SetFontBold(true);
        ancho(c, 13);
    }
    if (const int c = colU(QStringLiteral("Modelo PreVinc."))) {
        columna(c).SetTypeHAlign(AlineacionH::Centro);
        ancho(c, 15);
    }
    if (const int c = col("Fin Servicio")) {
        ancho(c, 9);
        columna(c).SetTypeHAlign(AlineacionH::Centro);
    }
    // Sized only if the company test above left it visible.
    if (const int c = col("Nro. Orden"); c && !g->ColHidden(c))
        ancho(c, 9);

    const QPixmap activo = imgEstadoAc->pixmap(), inactivo = imgEstadoIn->pixmap(), automatica = imgPVAutomatica->pixmap();
    const int colEst = col("Est"), colPV = col("PVAutomatica");
    for (int f = 1; f <= filas; ++f) {
        // Anything but "ac", in either case, gets the inactive picture, and so does a grid without
        // the "Est" column.
        if (est)
            g->Celda(est, f).SetTypePictPicture(
                colEst && g->GetText(colEst, f).toLower() == QLatin1String("ac") ? activo : inactivo);
        // An empty pixmap leaves the cell blank.
        if (pv)
            g->Celda(pv, f).SetTypePictPicture(colPV && g->GetText(colPV, f).trimmed() == QLatin1String("1") ? automatica
                                                                                                              : QPixmap());
    }
    // Restored while painting is still off, so the user doesn't see the list jump.
    RestaurarPosicionGrilla();
    if (redibujar)
        g->SetReDraw(true);
}

void frmPlanificacion::MarcarAlarmasVigencia()
{
    namespace I = frmPlanificacion_GrillaInterno;
    vaSpread* g = GR_PlaSer;
    const int alarma = I::Columna(g, QStringLiteral("AlarmaVigencia"));
    if (!alarma)
        return;
    // Paints the whole row over the column backgrounds. Rows hidden at that moment are passed over
    // and keep their colours.
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (!g->RowHidden(f) && g->GetText(alarma, f).trimmed() == QLatin1String("1"))
            g->Celdas(1, f, g->MaxCols(), f).SetBackColor(I::kCelesteAlarma);
}

void frmPlanificacion::CargarGrillaRecorrido(int fila)
{
    // Row 0, which ActivaVisible gives when there is no usable row, empties the pane.
    if (fila <= 0 || fila > GR_PlaSer->MaxRows()) {
        Gr_MaeCamPlan->SetMaxRows(0);
        return;
    }
    // Override cursors stack, so this one needs its restore at the end; a return added in between
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The itinerary is asked for by company, route and time, not by the model's code.
    const QString empresa = Dato(QStringLiteral("Emp"), fila);
    const QString recorrido = Dato(QStringLiteral("Reco"), fila);
    const QString hora = Dato(QStringLiteral("Hora"), fila);
    Aplicacion()->CargarSQL(
        Gr_MaeCamPlan, Llamada(QStringLiteral("Modelos_Recorrido_Grilla2")).Texto(empresa).Texto(recorrido).Texto(hora),
        false, true);
    if (const int c = frmPlanificacion_GrillaInterno::Columna(Gr_MaeCamPlan, QStringLiteral("Descripcion")))
        Gr_MaeCamPlan->SetColWidth(c, 17);
    // Comes after the load and the column width, since it measures the contents.
    EnsancharRecorrido();
    QApplication::restoreOverrideCursor();
}

// The itinerary's pane is as wide as its stops' names need, its designed
// width at least and two fifths of the screen at most; it does not narrow
// again while the user goes through the models.
void frmPlanificacion::EnsancharRecorrido()
{
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    // On a screen 1920 wide the limit is 768: a pane that needs 900 gets 768. With no screen at
    // all the limit is the present width, so nothing changes.
    const int tope = pantalla ? pantalla->availableGeometry().width() * 2 / 5 : Gr_MaeCamPlan->width();
    const int pide = std::min(Gr_MaeCamPlan->AnchoSinDesplazar(true), tope);
    if (pide > Gr_MaeCamPlan->width())
        Gr_MaeCamPlan->setFixedWidth(pide);
}

// ---------------------------------------------------------------- keys, mouse and layout

bool frmPlanificacion::eventFilter(QObject* objeto, QEvent* evento)
{
    // The event is not consumed, so the button still gets its press and closes the window.
    if (objeto == cmdSalir && evento->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
        NoValidar = true;
    if (objeto == cmdCopiarAlPortapapeles && evento->type() == QEvent::MouseButtonPress)
        CopiarGrilla(static_cast<QMouseEvent*>(evento)->modifiers());

    // The window sees the keys before its controls.
    if (evento->type() == QEvent::KeyRelease && objeto->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objeto);
        auto* k = static_cast<QKeyEvent*>(evento);
        // Keys of widgets outside this window are ignored, and so are the repeated releases of a
        // key held down.
        if ((w == this || isAncestorOf(w)) && !k->isAutoRepeat()) {
            const int codigo = Plataforma::CodigoTeclaVb(k->key());
            const int shift = Plataforma::EstadoShiftVb(k);
            if (shift == 4 && codigo == 115) {
                close();
                return true;
            }
            // The shortcuts below belong to the geographic panel and act only while it is open;
            // the closing key above works either way.
            if (picFiltrosGeograficos->isVisible()) {
                if (codigo == Plataforma::Tecla::Escape && shift == 0) {
                    MostrarFiltrosGeograficos();
                    return true;
                }
                if (shift == 4 && codigo == 76) {
                    LimpiarFiltrosGeograficos();
                    return true;
                }
                if (shift == 4 && codigo == 65) {
                    OcultarFiltrosGeograficos();
                    return true;
                }
            }
        }
    }
    return Ventana::eventFilter(objeto, evento);
}

void frmPlanificacion::CopiarGrilla(Qt::KeyboardModifiers modificadores)
{
    // Holding Shift, Ctrl or Alt during the press turns the flag on; a plain press leaves it off.
    const bool soloVisibles = modificadores & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    FuncionesVarias::GrillaCopiarAlPortapapeles(GR_PlaSer, soloVisibles);
}

void frmPlanificacion::resizeEvent(QResizeEvent* evento)
{
    Ventana::resizeEvent(evento);
    AcomodarControles();
}

// The layouts place the controls; the panel follows the filters, and a
// resized window goes back to the centre once the resizing stops.
void frmPlanificacion::AcomodarControles()
{
    // The panel floats over the window outside the layouts, so it has to be placed by hand after
    // each resize.
    if (picFiltrosGeograficos->isVisible())
        UbicarFiltrosGeograficos();
    // Starting a running timer restarts its count, so a drag that sends many resizes leads to one
    // centring at the end. A maximized window is left where it is.
    if (isVisible() && !isMaximized())
        m_centrado->start();
}
