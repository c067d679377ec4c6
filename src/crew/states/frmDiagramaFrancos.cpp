/*
 * Shows a month of staff day states as a grid, a row per person and a column per day, where blocks
 * of days are painted with a state picked in a second list. BuscarDiagrama makes one call and
 * reads its result sets in a fixed order: staff rows, holidays, stored states, template flag.
 * Mouse, keyboard, menus and drag all paint through AplicarSeleccion, which writes the cells,
 * recounts the day's totals and puts the window in editing. Two pieces of state live in the
 * controls themselves: cmdAceptar being enabled means editing, and the ink of the header row tells
 * Sundays and holidays.
 */
#include "frmDiagramaFrancos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QGroupBox>
#include <QMenu>
#include <QProgressBar>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "EstadoPersonal.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/AjusteColumnas.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/TeclasVb.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmDiagramaFrancosInterno {

const QColor kGris(192, 192, 192);
// Red and blue are data as well as decoration: EsDomingo and EsFeriado recognise a day by
// comparing its header ink with these two constants, so they must stay different from each other
// and from the ordinary ink.
const QColor kRojo(255, 0, 0);
const QColor kAzul(0, 0, 255);
const QColor kParejaPar(255, 255, 212);
const QColor kParejaImpar(212, 255, 255);
const QColor kAuxiliarSinPareja(252, 212, 212);
const QColor kConductorSinPareja(212, 212, 212);

// Monday "L" .. Saturday "S" (Sunday is marked on its own).
QString LetraDia(const QDate& fecha)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the 1 taken off: a Wednesday, 3,
    // reads letras[2], "M". An invalid date gives 0, so callers must pass a real one.
    static const char* const letras[] = {"L", "M", "M", "J", "V", "S", "D"};
    return QLatin1String(letras[fecha.dayOfWeek() - 1]);
}

QAction* Accion(QMenu* menu, const char* nombre, const QString& texto)
{
    QAction* accion = menu->addAction(texto);
    accion->setObjectName(QLatin1String(nombre));
    // Menu entries of the calendar take no part in the rights.
    accion->setProperty("HelpContextID", 666);
    return accion;
}

} // namespace frmDiagramaFrancosInterno
} // namespace

frmDiagramaFrancos::frmDiagramaFrancos(QWidget* padre)
    : Ventana(padre, QStringLiteral("Diagrama de Estados de Personal"), QStringLiteral("Personal"))
{
    using namespace frmDiagramaFrancosInterno;
    cmbMeses = Control<CuadroCombo>("cmbMeses");
    cmbMeses->setMinimumContentsLength(14);
    cmdSeleccionarMeses = Control<QPushButton>("cmdSeleccionarMeses");
    fpAnio = Control<fpLongInteger>("fpAnio");
    fpAnio->setMaximumWidth(70);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grdFrancos = Control<vaSpread>("grdFrancos");
    fraEstados = Control<QGroupBox>("fraEstados", QStringLiteral("Estados"));
    grdEstados = Control<vaSpread>("grdEstados");
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("A&plicar"));
    cmdAplicar->setToolTip(QStringLiteral("Aplica el estado seleccionado"));
    cmdLimpiar = Control<QPushButton>("cmdLimpiar", QStringLiteral("Por &Defecto"));
    cmdLimpiar->setToolTip(QStringLiteral("Aplica el estado por defecto"));
    cmdSeleccionarColumna = Control<QPushButton>("cmdSeleccionarColumna");
    cmdSeleccionarColumna->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    cmdSeleccionarColumna->setToolTip(QStringLiteral("Selecciona la columna"));
    cmdPlantillasEstados = Control<QPushButton>("cmdPlantillasEstados", QStringLiteral("Aplic. Plan&tilla Est."));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    ProgressBar1 = Control<QProgressBar>("ProgressBar1");
    ProgressBar1->hide();
    mnuPopUp = new QMenu(this);
    mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    mnuPopUp->menuAction()->setProperty("HelpContextID", 666);
    mnuAplicarEstado = Accion(mnuPopUp, "mnuAplicarEstado", QStringLiteral("Aplicar estado seleccionado (Enter)"));
    mnuEstadoDefecto = Accion(mnuPopUp, "mnuEstadoDefecto", QStringLiteral("Aplicar estado por defecto (Del)"));
    mnuPopUp->addSeparator();
    mnuSeleccionarColumna = Accion(mnuPopUp, "mnuSeleccionarColumna", QStringLiteral("Seleccionar columna"));
    mnuPopUp2 = new QMenu(this);
    mnuPopUp2->setObjectName(QStringLiteral("mnuPopUp2"));
    mnuPopUp2->menuAction()->setProperty("HelpContextID", 666);
    mnuPopUp2Replicar = Accion(mnuPopUp2, "mnuPopUp2Replicar", QStringLiteral("Replicar Valor En toda la Columna"));
    // No rows means no calendar is loaded; several handlers test MaxRows() for that before they
    // act.
    for (vaSpread* g : {grdFrancos, grdEstados}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
    }
    // AplicarSeleccion paints whatever block is selected, so the grid has to allow blocks of cells
    // and not just single rows.
    grdFrancos->SetSelectBlockOptions(OpcionBloque::Bloques);
    // The calendar draws its own headings in grid rows 1 and 2 (see FormatearGrillaFrancos), so
    // the built-in ones are hidden.
    grdFrancos->SetDisplayColHeaders(false);
    grdFrancos->SetDisplayRowHeaders(false);
    // Without tracking, Qt reports mouse moves only while a button is held, and the tooltip with
    // the state code would not follow the pointer.
    grdFrancos->setMouseTracking(true);
    grdEstados->SetOperationMode(ModoOperacion::Fila);
    // The chosen state keeps its colour in sight, framed by the selection.
    grdEstados->SetColoresAlSeleccionar(true);
    grdEstados->SetDisplayRowHeaders(false);
    grdEstados->setMinimumWidth(330);

    namespace F = Formulario;
    F::Poner(fraEstados, F::Columna({F::Control(grdEstados).Estira(1),
                                     F::Fila({cmdAplicar, cmdLimpiar, cmdSeleccionarColumna, F::Estirar()})}));
    F::Poner(this, F::Columna({
                       F::Fila({"&Meses", cmbMeses, cmdSeleccionarMeses, F::Espacio(12), "Año", fpAnio, F::Espacio(12),
                                cmdBuscar, F::Estirar()}),
                       F::Fila({F::Control(grdFrancos).Estira(1), fraEstados}).Estira(1),
                       ProgressBar1,
                       F::Botones({cmdPlantillasEstados}, {cmdAceptar, cmdCancelar, cmdSalir}),
                   }));
    resize(1356, 700);

    ComboBusqueda::Unir(cmbMeses, cmdSeleccionarMeses,
                        {.Titulo = QStringLiteral("Meses"),
                         .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // The days on show belong to the month last searched, so picking another month empties the
    // calendar. An index of -1 means the text matches no entry and is ignored here; the handler
    // below deals with the text being emptied.
    connect(cmbMeses, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            MesElegido();
    });
    connect(cmbMeses, &QComboBox::editTextChanged, this, [this](const QString& texto) {
        if (texto.trimmed().isEmpty())
            MesElegido();
    });
    connect(fpAnio, &QLineEdit::textChanged, this, [this] {
        if (grdFrancos->MaxRows() > 0)
            VaciarCalendario();
    });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmDiagramaFrancos::BuscarDiagrama);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmDiagramaFrancos::GrabarDiagrama);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmDiagramaFrancos::Cancelar);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    // "Cancelar" undoes the edit; "Volver" leaves.
    Opciones.Salida = cmdSalir;
    // Leaving with unsaved changes asks the same question, with the same buttons and icon, as
    // ConfirmarPerderCambios does for "Cancelar".
    Opciones.AlSalirConCambios = {EstadosPersonal::PerderCambios(), vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención")};
    VigilarCambios({grdFrancos});
    // Month and year choose what is shown and are not part of the diagram being edited, so
    // touching them must not count as a change to save.
    NoSonCambios({cmbMeses, fpAnio});
    connect(cmdPlantillasEstados, &QPushButton::clicked, this, &frmDiagramaFrancos::AplicarPlantilla);
    connect(cmdAplicar, &QPushButton::clicked, this, [this] { AplicarSeleccion(grdEstados->ActiveRow()); });
    connect(cmdLimpiar, &QPushButton::clicked, this, [this] { AplicarSeleccion(ObtenerFilaPorDefecto()); });
    connect(cmdSeleccionarColumna, &QPushButton::clicked, this, &frmDiagramaFrancos::SeleccionarColumnaDia);
    connect(mnuAplicarEstado, &QAction::triggered, this, [this] { AplicarSeleccion(grdEstados->ActiveRow()); });
    connect(mnuEstadoDefecto, &QAction::triggered, this, [this] { AplicarSeleccion(ObtenerFilaPorDefecto()); });
    connect(mnuSeleccionarColumna, &QAction::triggered, this, &frmDiagramaFrancos::SeleccionarColumnaDia);
    connect(mnuPopUp2Replicar, &QAction::triggered, this, &frmDiagramaFrancos::ReplicarFrancos);

    // The states list: a double click, Enter, or a drag onto the calendar applies its row.
    connect(grdEstados, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0)
            AplicarSeleccion(fila);
    });
    connect(grdEstados, &vaSpread::KeyDown, this, [this](int* codigo, int) {
        if (*codigo != 13)
            return;
        *codigo = 0;
        // The active row of the states list is the chosen state, whichever way it was reached.
        AplicarSeleccion(grdEstados->ActiveRow());
        // AplicarSeleccion moves the focus itself after painting; this line covers the cases where
        // it returns early, such as a read-only window.
        grdFrancos->setFocus();
    });
    connect(grdEstados, &vaSpread::MouseDown, this, [this](int boton, int, int x, int y) {
        int col = -1, fila = -1;
        grdEstados->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
        if (boton != 1 || fila < 1)
            return;
        // The row is made active before the drag starts because the drop handler reads ActiveRow()
        // to learn which state is being dropped. A press that gives no valid column falls back to
        // column 1.
        grdEstados->SetActiveCell(std::max(col, 1), fila);
        grdEstados->Drag(1);
    });
    // The drop position is ignored: the state goes to the block already selected in the calendar,
    // not to the cell under the pointer. Drags from other widgets are refused.
    connect(grdFrancos, &vaSpread::DragDrop, this, [this](QWidget* origen, int, int) {
        if (origen == grdEstados)
            AplicarSeleccion(grdEstados->ActiveRow());
    });

    // The calendar.
    connect(grdFrancos, &vaSpread::MouseDown, this, [this](int boton, int, int, int) {
        // While a button is down over the calendar the block is still changing, so
        // AplicarSeleccion refuses to paint until MouseSoltado sets this back to true.
        BotonLiberado = false;
        if (boton == 2) {
            // A right press can move the selection, so the block and the active cell are kept here
            // for MouseSoltado to restore. The QRect holds columns as x and rows as y, with both
            // corners inclusive: columns 5 to 7 give a width of 3.
            m_bloqueAntesDelMenu = QRect(QPoint(grdFrancos->SelBlockCol(), grdFrancos->SelBlockRow()),
                                         QPoint(grdFrancos->SelBlockCol2(), grdFrancos->SelBlockRow2()));
            m_celdaAntesDelMenu = QPoint(grdFrancos->ActiveCol(), grdFrancos->ActiveRow());
        }
    });
    connect(grdFrancos, &vaSpread::MouseUp, this, [this](int boton, int, int x, int y) { MouseSoltado(boton, x, y); });
    connect(grdFrancos, &vaSpread::MouseMove, this, [this](int, int, int x, int y) {
        int col = -1, fila = -1;
        QString texto;
        // The code is written in the colour of its own background, so the tooltip is where the
        // user can read it. Outside the day cells the text stays empty, which removes the tooltip.
        if (grdFrancos->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)) && EsCeldaDia(col, fila))
            texto = grdFrancos->GetText(col, fila).trimmed();
        grdFrancos->setToolTip(texto);
    });
    connect(grdFrancos, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila >= 1 && col != kColFrancos)
            AplicarSeleccion(grdEstados->ActiveRow());
    });
    connect(grdFrancos, &vaSpread::KeyDown, this, [this](int* codigo, int) { TeclaCalendario(codigo); });
    connect(grdFrancos, &vaSpread::KeyPress, this, [this](int* codigo) {
        // In the compensation column keys are left to the cell, so that a number can be typed;
        // elsewhere typing searches for a person.
        if (grdFrancos->SelBlockCol() == kColFrancos && grdFrancos->SelBlockRow() >= kFilaPersonal)
            return;
        // Escape with nothing to clear, Tab and the like go on to the grid and the window.
        const int tecla = *codigo;
        if ((tecla == 27 && BusquedaPersonal.isEmpty()) || (tecla != 27 && tecla != 8 && tecla < 32))
            return;
        if (tecla == 27)
            grdFrancos->TeclaAtendida();
        *codigo = 0;
        BuscarPersonal(tecla);
    });
    connect(grdFrancos, &vaSpread::LeaveCell, this, [this](int col, int, int nuevaCol, int, bool*) {
        // Totals belong to one day, so moving up or down within a column needs no recount.
        if (nuevaCol != col && nuevaCol > 0)
            CalcularTotales(nuevaCol);
    });
    connect(grdFrancos, &vaSpread::Change, this, [this](int col, int fila) {
        // Typing a count starts editing just as painting a day does. Once editing, the call is
        // skipped, since the window is already in that state.
        if (col == kColFrancos && fila >= kFilaPersonal && grdFrancos->MaxRows() > 0 && !EnEdicion() && !EsConsulta)
            HabilitarSeleccion(false, false);
    });
}

// ---- load and design

bool frmDiagramaFrancos::Form_Load()
{
    // Runs before the states are loaded; LimpiarTotales copes with the list having no columns yet.
    HabilitarSeleccion(true, true);
    // Has to come before the month is chosen below: it fills cmbMeses and then leaves it with no
    // entry selected and no text.
    CargarDisenoDiagrama();
    {
        const QDate hoy = RelojSistema::Hoy();
        // The month number is written as plain text first, so that the box still holds it if the
        // list has no entry with that code.
        cmbMeses->setEditText(QString::number(hoy.month()));
        const int indice = CuadroCombo::BuscarCodigo(cmbMeses, QString::number(hoy.month()));
        if (indice >= 0)
            cmbMeses->setCurrentIndex(indice);
        // No button is down at the start. Without this, painting from the keyboard would be
        // refused until the first mouse release over the calendar.
        BotonLiberado = true;
        VaciarCalendario();
        FuncionesVarias::ConfigurarEntero(fpAnio);
        fpAnio->SetMiles(false);
        fpAnio->SetRango(0, 9999);
        // These copies paint whole columns in MarcarDomingo and MarcarFeriado, while
        // CeldaDia::ColorDelDia uses the constants directly. They must stay equal, or a day put
        // back to the default state would differ from its untouched neighbours.
        m_lColorFeriados = EstadosPersonal::kColorFeriados;
        m_lColorDomingos = EstadosPersonal::kColorDomingos;
        fpAnio->SetValor(hoy.year());
    }
    if (EsConsulta) {
        // Disabling the buttons and menu entries is not enough in a read-only window, because
        // double clicks, keys and drags bypass them; AplicarSeleccion tests EsConsulta again for
        // that reason.
        for (QWidget* w : {static_cast<QWidget*>(cmdAplicar), static_cast<QWidget*>(cmdLimpiar)})
            w->setEnabled(false);
        mnuAplicarEstado->setEnabled(false);
        mnuEstadoDefecto->setEnabled(false);
        mnuPopUp2Replicar->setEnabled(false);
        cmdPlantillasEstados->setEnabled(false);
    }
    return true;
}

void frmDiagramaFrancos::CargarDisenoDiagrama()
{
    ClsAplicacion& app = *Aplicacion();
    {
        // Filling the list would otherwise fire the month handlers while the window is still being
        // set up.
        const QSignalBlocker bloqueo(cmbMeses);
        app.CargarControlesMR(this, Llamada(QStringLiteral("frmDiagramaFrancos_Design")).Texto(Empresa), false);
        cmbMeses->setCurrentIndex(-1);
        cmbMeses->setEditText(QString());
    }
    // Must run before the next HayMasResultados(): it works on the states list just loaded and
    // adds the columns that the totals need.
    FormatearGrillaEstados();
    // The next result set counts the default states. With none, days could not be returned to a
    // default, so the window is left with little more than its exit. An empty count reads as 0 and
    // blocks too.
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)
        && app.Campo(QStringLiteral("CantidadPorDefecto")).trimmed().toInt() <= 0) {
        // The flag outlasts this method: HabilitarSeleccion tests it, so a later call does not
        // enable the search controls again.
        m_sinEstadoPorDefecto = true;
        FuncionesVarias::MostrarMensaje(EstadosPersonal::SinEstadoPorDefecto());
        cmdBuscar->setEnabled(false);
        cmdSalir->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{grdEstados, fraEstados, cmbMeses, cmdSeleccionarMeses, fpAnio})
            w->setEnabled(false);
    }
    // The empty loop steps through the result sets still pending, so that none is left over for
    // the next call.
    while (app.HayMasResultados()) {
    }
}

void frmDiagramaFrancos::FormatearGrillaEstados()
{
    QString color = QStringLiteral("Color");
    // The last column loaded is taken as the colour number, and three more are added: a colour
    // swatch and two totals. With 7 loaded, the number is in 7, the swatch in 8 and the totals in
    // 9 and 10. Calling this twice on the same load would add them again.
    const int colNumero = grdEstados->MaxCols();
    const int colColor = colNumero + 1;
    grdEstados->SetMaxCols(colNumero + 3);
    grdEstados->SetText(colColor, 0, QStringLiteral("Color"));
    grdEstados->SetColWidth(colColor, 4);
    for (int fila = 1; fila <= grdEstados->MaxRows() && colNumero > 0; ++fila) {
        const qint64 numero = EstadosPersonal::NumeroDeTexto(grdEstados->GetText(colNumero, fila));
        // Zero stands for no colour chosen and also for unreadable text, so the swatch is left
        // unpainted.
        if (numero != 0)
            grdEstados->Celda(colColor, fila).SetBackColor(EstadosPersonal::ColorDeNumero(numero));
    }
    for (int c = colColor + 1; c <= colColor + 2; ++c) {
        grdEstados->SetText(c, 0, QStringLiteral(" "));
        grdEstados->SetColWidth(c, 14);
        grdEstados->Celdas(c, 0, c, -1).SetFontBold(true);
        grdEstados->Celdas(c, 1, c, -1).SetTypeHAlign(AlineacionH::Centro);
    }
    grdEstados->Celdas(-1, -1, -1, -1).SetLock(true);
    QString descripcion = QStringLiteral("Descripcion");
    if (const int c = FuncionesVarias::GrillaBuscarColumna(grdEstados, descripcion); c > 0)
        grdEstados->SetColWidth(c, 20);
    // The flags and the colour number are read, not shown.
    QString porDefecto = QStringLiteral("PorDefecto");
    if (const int c = FuncionesVarias::GrillaBuscarColumna(grdEstados, porDefecto); c > 0)
        grdEstados->SetColHidden(c, true);
    // The number column and the swatch are both headed "Color"; the test c < colColor keeps the
    // swatch from being hidden if the search lands on it.
    if (const int c = FuncionesVarias::GrillaBuscarColumna(grdEstados, color); c > 0 && c < colColor)
        grdEstados->SetColHidden(c, true);
    AjustarAnchoEstados();
    // A first row is made active so that Enter or "Aplicar" has a state to work with before the
    // user picks one.
    if (grdEstados->MaxRows() > 0)
        grdEstados->SetActiveCell(1, 1);
}

void frmDiagramaFrancos::AjustarAnchoEstados()
{
    // The list shows its totals whole: as wide as its columns in the font it is shown with.
    // The totals columns are as wide as their widest header, so they keep
    // their width as the day changes.
    const int colTotal = ColumnaTotales();
    if (colTotal > 0) {
        const QFont negrita = grdEstados->Efectivo(colTotal, 0).fuente;
        // Both headings are measured with a two-digit day, and 14 is the floor; the wider result
        // serves both columns.
        const double total = std::max({14.0, grdEstados->AnchoTexto(QStringLiteral("Total CO día 31"), negrita),
                                       grdEstados->AnchoTexto(QStringLiteral("Total AZ dia 31"), negrita)});
        grdEstados->SetColWidth(colTotal, total);
        grdEstados->SetColWidth(colTotal + 1, total);
    }
    // A few states: no room is kept for a vertical scroll bar.
    int ancho = 2 * grdEstados->frameWidth()
                + (grdEstados->MaxRows() > 20 ? grdEstados->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
    // Hidden columns take no room. A shown column counts as the wider of its set width and its
    // heading, rounded up to whole pixels so that a fraction does not cut the text.
    for (int c = 1; c <= grdEstados->MaxCols(); ++c)
        if (!grdEstados->ColHidden(c))
            ancho += std::max(grdEstados->PixelesDeAncho(grdEstados->ColWidth(c)),
                              int(std::ceil(Plataforma::AnchoCabecera(grdEstados->horizontalHeader(),
                                                                      grdEstados->GetText(c, 0),
                                                                      grdEstados->Efectivo(c, 0).fuente))));
    grdEstados->setMinimumWidth(std::max(330, ancho));
}

void frmDiagramaFrancos::showEvent(QShowEvent* evento)
{
    Ventana::showEvent(evento);
    // Qt finishes applying style and font to a widget as late as its first showing, so the widths
    // measured at load are worked out again here.
    AjustarAnchoEstados();
}

int frmDiagramaFrancos::ObtenerFilaPorDefecto() const
{
    QString porDefecto = QStringLiteral("PorDefecto");
    const int col = FuncionesVarias::GrillaBuscarColumna(grdEstados, porDefecto);
    if (col < 1)
        return 0;
    // The first flagged row wins. The flag is read as a number, so 1 and -1 both count, while an
    // empty text reads as 0. The 0 returned when no row is flagged is rejected by AplicarSeleccion
    // as a row.
    for (int fila = 1; fila <= grdEstados->MaxRows(); ++fila)
        if (grdEstados->GetText(col, fila).trimmed().toDouble() != 0)
            return fila;
    return 0;
}

// ---- states of the window

bool frmDiagramaFrancos::EnEdicion() const { return cmdAceptar->isEnabled(); }

// Switches between searching (Habilitar true) and editing (false): the search controls and the
// accept and cancel buttons are enabled in opposition, so the month cannot be changed under an
// edit. LimpiarGrilla has effect only together with Habilitar.
void frmDiagramaFrancos::HabilitarSeleccion(bool Habilitar, bool LimpiarGrilla)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmbMeses, cmdSeleccionarMeses, fpAnio, cmdBuscar})
        w->setEnabled(Habilitar && !m_sinEstadoPorDefecto);
    cmdSalir->setEnabled(true);
    // This line sets the editing state itself: EnEdicion() reads cmdAceptar, so it has to come
    // before the test below. In a read-only window both buttons stay disabled and the window does
    // not enter editing.
    cmdAceptar->setEnabled(!Habilitar && !EsConsulta);
    cmdCancelar->setEnabled(!Habilitar && !EsConsulta);
    // Editing is holding changes: "Cancelar" and a save end it.
    if (EnEdicion())
        MarcarCambio();
    else
        CambiosGuardados();
    if (Habilitar && LimpiarGrilla) {
        // Columns go as well as rows, unlike in VaciarCalendario, so the next search starts from
        // an empty grid.
        grdFrancos->SetMaxRows(0);
        grdFrancos->SetMaxCols(0);
        LimpiarTotales();
    }
}

void frmDiagramaFrancos::VaciarCalendario()
{
    LimpiarTotales();
    // The columns and the searched month are kept; with no rows left the other handlers treat the
    // calendar as not loaded.
    if (grdFrancos->MaxRows() > 0)
        grdFrancos->SetMaxRows(0);
}

void frmDiagramaFrancos::MesElegido() { VaciarCalendario(); }

QString frmDiagramaFrancos::TextoMes() const { return cmbMeses->currentText(); }

void frmDiagramaFrancos::Cancelar()
{
    // Nothing is read back from the database: the edit is dropped by emptying the grid, and the
    // user has to search again. Answering No leaves everything as it was.
    if (EstadosPersonal::ConfirmarPerderCambios())
        HabilitarSeleccion(true, true);
}

// ---- search

void frmDiagramaFrancos::BuscarDiagrama()
{
    const QString codigoMes = CuadroCombo::CodigoDe(TextoMes().trimmed());
    // Text that is no number converts to 0 and fails the range test below, so a half-typed month
    // is refused like an empty one.
    const int mes = codigoMes.toInt();
    if (TextoMes().trimmed().isEmpty() || mes < 1 || mes > 12) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un mes válido"));
        cmbMeses->setFocus();
        return;
    }
    const int anio = fpAnio->Valor();
    if (fpAnio->text().trimmed().isEmpty() || anio < 1900) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un año válido"));
        fpAnio->setFocus();
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grdFrancos->hide();
    LimpiarTotales();
    // The searched month is kept apart from the controls because FechaDeColumna and the formatting
    // work from it. It has to be set before FormatearGrillaFrancos runs.
    m_mes = mes;
    m_anio = anio;
    const Llamada buscar = Llamada(QStringLiteral("Personal_Francos_Buscar2"))
                               .Texto(Empresa)
                               .Texto(TextoMes().left(2))
                               .Texto(fpAnio->Value());
    app.CargarControlesMR(this, buscar, false);
    // Advances from the staff rows to the holidays. FormatearGrillaFrancos then reads the holidays
    // and the stored states, in that order, so the call below arrives at the template flag.
    if (app.HayMasResultados()) {
        FormatearGrillaFrancos();
        grdFrancos->show();
        grdFrancos->setFocus();
        // The typed search belongs to the previous list; its text on screen was emptied during the
        // formatting.
        BusquedaPersonal.clear();
        if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            HayPlantillas = app.Campo(QStringLiteral("HayPlantillasAsignables")).trimmed().toInt() != 0;
    }
    while (app.HayMasResultados()) {
    }
    QApplication::restoreOverrideCursor();
}

QDate frmDiagramaFrancos::FechaDeColumna(int col) const
{
    if (m_mes < 1 || col < kColDiaUno)
        return {};
    const QDate primero(m_anio, m_mes, 1);
    const int dia = col - kColDiaUno + 1;
    // Day columns count from kColDiaUno as day 1, so kColDiaUno + 4 is day 5. A column past the
    // end of the month, such as day 30 in February, gives an invalid date instead of running into
    // the next month.
    return dia <= primero.daysInMonth() ? QDate(m_anio, m_mes, dia) : QDate();
}

void frmDiagramaFrancos::FormatearGrillaFrancos()
{
    using namespace frmDiagramaFrancosInterno;
    vaSpread* g = grdFrancos;
    // Builds the calendar around the staff rows just loaded. The steps depend on each other:
    // heading rows first, then day columns, then row colours, holidays and states, and the locks
    // at the end.
    g->SetReDraw(false);
    // The loader leaves its row-pick look: the calendar picks blocks of days.
    g->SetOperationMode(ModoOperacion::Normal);
    g->SetSelectBlockOptions(OpcionBloque::Bloques);
    g->SetColWidth(kColPareja, 4);
    g->SetColWidth(kColLegajo, 7);
    g->SetColWidth(kColNombre, 22);
    g->SetColWidth(kColAuxiliar, 0);
    // Two rows are inserted above the staff for the headings, which pushes the loaded rows down to
    // start at kFilaPersonal. Row numbers from here on count them.
    g->InsertRows(1, 2);
    g->SetText(kColPareja, 2, QStringLiteral("Par"));
    g->SetText(kColLegajo, 2, QStringLiteral("Legajo"));
    g->SetText(kColNombre, 2, QStringLiteral("Conductores"));
    g->SetColWidth(kColLegajo, 7);
    g->SetColWidth(kColNombre, 15);
    const QDate primero(m_anio, m_mes, 1);
    // Fixes the last column before the days, so that day d lands in kColFrancosCargados + d.
    // CargarEstadosDias and FechaDeColumna rely on this position.
    g->SetMaxCols(kColFrancosCargados);
    // Two characters, or what a bold two-digit day takes in the day header's
    // size with a pixel to spare.
    QFont cabecera = g->Efectivo(kColNombre, 2).fuente;
    // A font sized in pixels reports -1 as its point size; the floor of 6 covers that as well as
    // very small fonts.
    cabecera.setPointSizeF(std::max(6.0, cabecera.pointSizeF() - 1));
    cabecera.setBold(true);
    // Pixels are divided by the average character width because column widths are given in
    // characters: a text of 15 pixels plus 1, over 6 per character, gives 2.67. Anything below 2
    // is raised to 2.
    const double anchoDia = std::max(2.0, (QFontMetricsF(cabecera).horizontalAdvance(QStringLiteral("30")) + 1)
                                              / QFontMetricsF(g->font()).averageCharWidth());
    for (int d = 1; d <= primero.daysInMonth(); ++d) {
        const int col = g->MaxCols() + 1;
        g->SetMaxCols(col);
        g->SetText(col, 2, QString::number(d));
        g->SetColWidth(col, anchoDia);
        const QDate fecha(m_anio, m_mes, d);
        if (fecha.dayOfWeek() == 7)
            MarcarDomingo(col);
        else
            g->SetText(col, 1, LetraDia(fecha));
    }
    const int ultima = g->MaxRows();
    g->SetColWidth(kColFrancos, 7);
    if (ultima >= kFilaPersonal)
        g->Celdas(kColFrancos, kFilaPersonal, kColFrancos, ultima)
            .SetCellType(TipoCelda::Entero)
            .SetTypeFloatMin(0)
            .SetTypeFloatMax(primero.daysInMonth())
            .SetTypeHAlign(AlineacionH::Centro);
    g->Celdas(kColFrancos, 1, kColFrancos, 2).SetCellType(TipoCelda::TextoFijo).SetTypeHAlign(AlineacionH::Centro);
    g->SetText(kColFrancos, 1, QStringLiteral("Francos"));
    g->SetText(kColFrancos, 2, QStringLiteral("Comp."));
    // Hidden but not removed: the day columns are counted from its position.
    g->SetColHidden(kColFrancosCargados, true);
    g->Celdas(1, 1, g->MaxCols(), 2)
        .SetTypeHAlign(AlineacionH::Centro)
        .SetBackColor(kGris)
        .SetCellBorder(LadoBorde::Contorno, Qt::black, EstiloBorde::Solido);
    g->Celdas(kColDiaUno, 1, g->MaxCols(), 2)
        .SetCellBorder(LadoBorde::Izquierdo | LadoBorde::Derecho | LadoBorde::Inferior, Qt::black, EstiloBorde::Solido);
    // A bold two-digit day (a Sunday, a holiday) fits its narrow column in a size smaller.
    if (g->MaxCols() >= kColDiaUno)
        g->Celdas(kColDiaUno, 1, g->MaxCols(), 2).SetFontSize(cabecera.pointSizeF());
    // Pair 0 means no pair. It has to be emptied before ColorearFilasPersonal, which would
    // otherwise tint it as an even pair.
    for (int fila = kFilaPersonal; fila <= ultima; ++fila)
        if (g->GetText(kColPareja, fila).trimmed() == QLatin1String("0"))
            g->SetText(kColPareja, fila, QString());
    g->SetRowsFrozen(2);
    g->SetColsFrozen(kColLegajo);
    g->SetText(kColLegajo, 1, QStringLiteral("Buscar"));
    g->Celda(kColNombre, 1).SetTypeHAlign(AlineacionH::Izquierda).SetFontBold(true);
    // This cell shows the text typed to find a person; BuscarPersonal writes it.
    g->SetText(kColNombre, 1, QString());
    // The pair column gets no width but keeps its text, which the row colouring on the next line
    // reads.
    g->SetColWidth(kColPareja, 0);
    ColorearFilasPersonal();
    // Holidays go before states for two reasons: their result set comes first, and MarcarFeriado
    // paints whole columns, which would cover states already written.
    CargarFeriados();
    CargarEstadosDias();
    g->SetReDraw(true);
    // Everything is locked first and the compensation column is then opened, unless the window is
    // read-only. In the other order the general lock would close it again.
    g->Celdas(-1, -1, -1, -1).SetLock(true);
    if (ultima >= kFilaPersonal)
        g->Celdas(kColFrancos, kFilaPersonal, kColFrancos, ultima).SetLock(EsConsulta);
    if (EsConsulta)
        cmdPlantillasEstados->setEnabled(false);
}

void frmDiagramaFrancos::MarcarDomingo(int col)
{
    using namespace frmDiagramaFrancosInterno;
    grdFrancos->Celda(col, 2).SetForeColor(kRojo).SetFontBold(true);
    grdFrancos->SetText(col, 1, QStringLiteral("D"));
    // The red ink in row 1 is what EsDomingo tests later, when a day has to return to its default
    // colour.
    grdFrancos->Celda(col, 1).SetForeColor(kRojo).SetFontBold(true);
    if (grdFrancos->MaxRows() >= kFilaPersonal)
        grdFrancos->Celdas(col, kFilaPersonal, col, grdFrancos->MaxRows())
            .SetBackColor(m_lColorDomingos)
            .SetForeColor(m_lColorDomingos);
}

void frmDiagramaFrancos::MarcarFeriado(const QDate& fecha)
{
    using namespace frmDiagramaFrancosInterno;
    // The whole date is compared: a holiday marks only its own day.
    for (int col = kColDiaUno; col <= grdFrancos->MaxCols(); ++col) {
        // An invalid date equals no day of the month, so a holiday whose text could not be read
        // marks nothing.
        if (FechaDeColumna(col) != fecha)
            continue;
        // Blue replaces the red that a Sunday received earlier, so a holiday on a Sunday answers
        // true to EsFeriado and false to EsDomingo.
        grdFrancos->Celdas(col, 1, col, 2).SetForeColor(kAzul).SetFontBold(true);
        if (grdFrancos->MaxRows() >= kFilaPersonal)
            grdFrancos->Celdas(col, kFilaPersonal, col, grdFrancos->MaxRows())
                .SetBackColor(m_lColorFeriados)
                .SetForeColor(m_lColorFeriados);
    }
}

bool frmDiagramaFrancos::EsDomingo(int col) const
{
    return col >= 1 && col <= grdFrancos->MaxCols() && grdFrancos->Efectivo(col, 1).tinta == frmDiagramaFrancosInterno::kRojo;
}

bool frmDiagramaFrancos::EsFeriado(int col) const
{
    return col >= 1 && col <= grdFrancos->MaxCols() && grdFrancos->Efectivo(col, 1).tinta == frmDiagramaFrancosInterno::kAzul;
}

void frmDiagramaFrancos::ColorearFilasPersonal()
{
    using namespace frmDiagramaFrancosInterno;
    for (int fila = kFilaPersonal; fila <= grdFrancos->MaxRows(); ++fila) {
        const QString pareja = grdFrancos->GetText(kColPareja, fila).trimmed();
        QColor color;
        // Pairs alternate two tints by parity, so pair 7 differs from pair 8. Rows without a pair
        // are tinted by whether the auxiliary column holds "S".
        if (!pareja.isEmpty())
            color = pareja.toInt() % 2 == 0 ? kParejaPar : kParejaImpar;
        else
            color = grdFrancos->GetText(kColAuxiliar, fila).trimmed() == QLatin1String("S") ? kAuxiliarSinPareja
                                                                                            : kConductorSinPareja;
        grdFrancos->Celdas(kColPareja, fila, kColNombre, fila).SetBackColor(color);
    }
}

void frmDiagramaFrancos::CargarFeriados()
{
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        for (int i = 0, n = app.cantidad(); i < n; ++i, app.MoveNext()) {
            // Ten characters keep the date and drop a time: "2024-05-01 00:00:00" becomes
            // "2024-05-01". The ISO form is tried first, then day/month/year.
            const QString texto = app.Campo(QStringLiteral("Fecha")).trimmed().left(10);
            const QDate fecha = QDate::fromString(texto, QStringLiteral("yyyy-MM-dd")).isValid()
                                    ? QDate::fromString(texto, QStringLiteral("yyyy-MM-dd"))
                                    : QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
            MarcarFeriado(fecha);
        }
    // Moves on to the stored states, which CargarEstadosDias reads next. It is outside the
    // condition so that a month without holidays advances too.
    app.HayMasResultados();
}

int frmDiagramaFrancos::BuscarFilaPersonal(const QString& empresa, const QString& legajo) const
{
    const QString emp = empresa.left(3).toUpper(), leg = legajo.trimmed().toUpper();
    for (int fila = kFilaPersonal; fila <= grdFrancos->MaxRows(); ++fila)
        if (grdFrancos->GetText(kColEmpresa, fila).trimmed().toUpper() == emp
            && grdFrancos->GetText(kColLegajo, fila).toUpper().trimmed() == leg)
            return fila;
    // Row 0 tells CargarEstadosDias that the person is not in the grid, and that person's states
    // are skipped.
    return 0;
}

void frmDiagramaFrancos::CargarEstadosDias()
{
    ClsAplicacion& app = *Aplicacion();
    if (!app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    QString empresaAnterior, legajoAnterior;
    int fila = 0;
    for (int i = 0, n = app.cantidad(); i < n; ++i, app.MoveNext()) {
        const QString empresa = app.Campo(QStringLiteral("Emp")), legajo = app.Campo(QStringLiteral("Legajo"));
        // The row is looked up again only when company or staff number changes, which saves a
        // search per day when a person's records come together. Records in another order still
        // land correctly, just with more searches.
        if (i == 0 || empresa != empresaAnterior || legajo != legajoAnterior) {
            fila = BuscarFilaPersonal(empresa, legajo);
            empresaAnterior = empresa;
            legajoAnterior = legajo;
        }
        // Day 1 falls in kColDiaUno. A missing day reads as 0 and lands one column before it, and
        // a day past the month's end lands beyond the last column; the test below drops both.
        const int col = app.Campo(QStringLiteral("Dia")).trimmed().toInt() + kColFrancosCargados;
        if (fila > 0 && col >= kColDiaUno && col <= grdFrancos->MaxCols())
            CeldaDia::Escribir(grdFrancos, col, fila, app.Campo(QStringLiteral("Estado")),
                               EstadosPersonal::ColorDeNumero(EstadosPersonal::NumeroDeTexto(app.Campo(QStringLiteral("Color")))));
    }
}

// ---- painting states

bool frmDiagramaFrancos::EsCeldaDia(int col, int fila) const
{
    return fila >= kFilaPersonal && fila <= grdFrancos->MaxRows() && col >= kColDiaUno && col <= grdFrancos->MaxCols();
}

// Paints the selected block of days with the state in row FilaEstado of the states list. The
// buttons, both grids' handlers and the menu all end here, so the guards below hold for each of
// them.
void frmDiagramaFrancos::AplicarSeleccion(int FilaEstado)
{
    if (!BotonLiberado || EsConsulta || FilaEstado < 1 || FilaEstado > grdEstados->MaxRows())
        return;
    const QString codigo =
        FuncionesVarias::GrillaDatoLeer(grdEstados, QStringLiteral("Codigo"), FilaEstado).value_or(QString());
    const QColor color = EstadosPersonal::ColorDeNumero(EstadosPersonal::NumeroDeTexto(
        FuncionesVarias::GrillaDatoLeer(grdEstados, QStringLiteral("Color"), FilaEstado).value_or(QString())));
    const bool porDefecto =
        FuncionesVarias::GrillaDatoLeer(grdEstados, QStringLiteral("PorDefecto"), FilaEstado).value_or(QString()).trimmed().toDouble() != 0;
    vaSpread* g = grdFrancos;
    // The block's corners may come in either order, and it may reach into the staff columns or
    // heading rows, so it is sorted and clipped. A block from the name column to day 3 paints days
    // 1 to 3; one wholly outside the days leaves col1 above col2 and paints nothing.
    const int col1 = std::max(std::min(g->SelBlockCol(), g->SelBlockCol2()), int(kColDiaUno));
    const int col2 = std::min(std::max(g->SelBlockCol(), g->SelBlockCol2()), g->MaxCols());
    const int fila1 = std::max(std::min(g->SelBlockRow(), g->SelBlockRow2()), int(kFilaPersonal));
    const int fila2 = std::min(std::max(g->SelBlockRow(), g->SelBlockRow2()), g->MaxRows());
    bool cambio = false;
    g->SetReDraw(false);
    for (int col = col1; col <= col2; ++col) {
        // The kind of day is the same down the whole column, so it is looked up once per column.
        const bool feriado = EsFeriado(col), domingo = EsDomingo(col);
        for (int fila = fila1; fila <= fila2; ++fila) {
            // The default state is stored as an empty text and not as its code; CalcularTotales
            // counts it by that.
            if (porDefecto)
                CeldaDia::EscribirPorDefecto(g, col, fila, feriado, domingo);
            else
                CeldaDia::Escribir(g, col, fila, codigo, color);
            cambio = true;
        }
    }
    // The highlight is removed so that the new colours can be seen. The active cell stays, and the
    // totals below are counted for its column.
    g->selectionModel()->clearSelection();
    g->SetReDraw(true);
    CalcularTotales(g->ActiveCol());
    if (cambio && g->MaxRows() > 0 && !EnEdicion())
        HabilitarSeleccion(false, false);
    g->setFocus();
}

void frmDiagramaFrancos::SeleccionarColumnaDia()
{
    if (grdFrancos->MaxRows() < 1)
        return;
    const int col = grdFrancos->ActiveCol();
    // Starts at the first staff row, leaving the headings out of the block.
    grdFrancos->SetSelection(col, kFilaPersonal, col, grdFrancos->MaxRows());
    grdFrancos->setFocus();
}

void frmDiagramaFrancos::ReplicarFrancos()
{
    if (EsConsulta || grdFrancos->MaxRows() < kFilaPersonal)
        return;
    // The value comes from the active row, which MouseSoltado sets to the row clicked before it
    // opens this menu.
    const QString valor = grdFrancos->GetText(kColFrancos, grdFrancos->ActiveRow());
    for (int fila = kFilaPersonal; fila <= grdFrancos->MaxRows(); ++fila)
        grdFrancos->SetText(kColFrancos, fila, valor);
}

void frmDiagramaFrancos::AjustarSeleccion()
{
    vaSpread* g = grdFrancos;
    const bool habilitar = !EsConsulta;
    // Enables again what an earlier selection in the compensation column disabled. In a read-only
    // window the list and the column button come back, but not the two that paint.
    for (QWidget* w : std::initializer_list<QWidget*>{grdEstados, cmdAplicar, cmdLimpiar, cmdSeleccionarColumna})
        w->setEnabled(w == grdEstados || w == cmdSeleccionarColumna || habilitar);
    int col1 = std::min(g->SelBlockCol(), g->SelBlockCol2()), col2 = std::max(g->SelBlockCol(), g->SelBlockCol2());
    const int fila1 = std::min(g->SelBlockRow(), g->SelBlockRow2()), fila2 = std::max(g->SelBlockRow(), g->SelBlockRow2());
    if (col1 <= kColFrancosCargados) {
        // That column holds a number and not a state, so the state controls are switched off and
        // the selection is left as it is.
        if (col1 == kColFrancos) {
            for (QWidget* w : std::initializer_list<QWidget*>{grdEstados, cmdAplicar, cmdLimpiar, cmdSeleccionarColumna})
                w->setEnabled(false);
            return;
        }
        // A block begun in the staff columns is moved to start at day 1: from the name to day 5
        // becomes days 1 to 5.
        col1 = kColDiaUno;
        g->SetSelection(col1, fila1, col2, fila2);
    }
    // Likewise, a block begun in the heading rows starts at the first staff row: rows 1 to 10
    // become kFilaPersonal to 10.
    if (fila1 <= 2)
        g->SetSelection(col1, kFilaPersonal, col2, fila2);
}

void frmDiagramaFrancos::MouseSoltado(int boton, int x, int y)
{
    // Set before any return, so that painting is allowed again whichever button was released,
    // including from the menus opened below.
    BotonLiberado = true;
    if (boton == 1) {
        AjustarSeleccion();
        return;
    }
    if (boton != 2)
        return;
    // The right button leaves the block and the active cell as they were.
    vaSpread* g = grdFrancos;
    if (m_celdaAntesDelMenu.x() > 0 && m_celdaAntesDelMenu.y() > 0) {
        // The active cell goes first and the block after it, so the block is what remains
        // selected. A single cell, width and height 1, needs no block.
        g->SetActiveCell(m_celdaAntesDelMenu.x(), m_celdaAntesDelMenu.y());
        if (m_bloqueAntesDelMenu.width() > 1 || m_bloqueAntesDelMenu.height() > 1)
            g->SetSelection(m_bloqueAntesDelMenu.left(), m_bloqueAntesDelMenu.top(), m_bloqueAntesDelMenu.right(),
                            m_bloqueAntesDelMenu.bottom());
    }
    int col = -1, fila = -1;
    g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
    if (col == kColFrancos && fila > 2 && fila <= g->MaxRows()) {
        // Makes the clicked cell active, as ReplicarFrancos copies the value of the active row.
        g->SetActiveCell(col, fila);
        mnuPopUp2->popup(QCursor::pos());
    } else if (EsCeldaDia(g->ActiveCol(), g->ActiveRow())) {
        // The menu depends on the restored active cell, not on the cell under the pointer, because
        // its actions work on the kept block.
        mnuPopUp->popup(QCursor::pos());
    }
}

void frmDiagramaFrancos::TeclaCalendario(int* codigo)
{
    // 13 is Enter and 46 is Delete, the keys named in the menu texts. Other keys pass through
    // untouched.
    if (*codigo != 13 && *codigo != 46)
        return;
    // In the compensation column both keys belong to editing the number, so they are not taken
    // here.
    if (grdFrancos->SelBlockCol() == kColFrancos)
        return;
    const int fila = *codigo == 13 ? grdEstados->ActiveRow() : ObtenerFilaPorDefecto();
    *codigo = 0;
    AplicarSeleccion(fila);
}

void frmDiagramaFrancos::BuscarPersonal(int codigo)
{
    // Escape (27) empties the search, Backspace (8) drops its last character, and printable
    // characters are added to it.
    if (codigo == 27)
        BusquedaPersonal.clear();
    else if (codigo == 8)
        BusquedaPersonal.chop(1);
    else if (codigo >= 32 && codigo != 127)
        BusquedaPersonal += Plataforma::CaracterAnsiVb(codigo);
    else
        return;
    if (grdFrancos->MaxRows() < 1)
        return;
    grdFrancos->SetText(kColNombre, 1, BusquedaPersonal);
    const QString buscado = BusquedaPersonal.trimmed();
    // An emptied search leaves the active cell where the last match put it.
    if (buscado.isEmpty())
        return;
    for (int fila = kFilaPersonal; fila <= grdFrancos->MaxRows(); ++fila) {
        // Staff number and name are joined without a space, so one search covers both: number 1234
        // with a name starting AB is found by "23", "ab" or "4ab". The first match from the top
        // wins, and no match leaves the cell unmoved.
        const QString texto =
            grdFrancos->GetText(kColLegajo, fila).trimmed() + grdFrancos->GetText(kColNombre, fila).trimmed();
        if (texto.contains(buscado, Qt::CaseInsensitive)) {
            grdFrancos->SetActiveCell(kColNombre, fila);
            return;
        }
    }
}

// ---- totals

int frmDiagramaFrancos::ColumnaTotales() const { return grdEstados->MaxCols() - 1; }

void frmDiagramaFrancos::LimpiarTotales()
{
    const int col = ColumnaTotales();
    // Before the states list is loaded it has no columns and ColumnaTotales() gives -1, so there
    // is nothing to clear.
    if (col < 1)
        return;
    for (int c = col; c <= col + 1; ++c) {
        grdEstados->SetText(c, 0, QStringLiteral(" "));
        if (grdEstados->MaxRows() > 0)
            grdEstados->ClearRange(c, 1, c, grdEstados->MaxRows());
    }
}

void frmDiagramaFrancos::CalcularTotales(int col)
{
    // Staff and compensation columns are not days, so the totals are blanked instead of keeping
    // those of the day left behind.
    if (col <= kColFrancosCargados) {
        LimpiarTotales();
        return;
    }
    const int colTotal = ColumnaTotales();
    if (colTotal < 1 || col > grdFrancos->MaxCols())
        return;
    const QString dia = grdFrancos->GetText(col, 2).trimmed();
    grdEstados->SetText(colTotal, 0, QStringLiteral("Total CO día ") + dia);
    grdEstados->SetText(colTotal + 1, 0, QStringLiteral("Total AZ dia ") + dia);
    const int filaPorDefecto = ObtenerFilaPorDefecto();
    grdEstados->SetReDraw(false);
    for (int fila = 1; fila <= grdEstados->MaxRows(); ++fila) {
        // A cell in the default state holds an empty text, so the default row is counted by that
        // and the others by the code in column 1. Both sides are trimmed and upper-cased, so "fr "
        // counts for FR.
        const QString codigo = fila == filaPorDefecto ? QString() : grdEstados->GetText(1, fila).trimmed().toUpper();
        int conductores = 0, auxiliares = 0;
        for (int f = kFilaPersonal; f <= grdFrancos->MaxRows(); ++f) {
            if (CeldaDia::Estado(grdFrancos, col, f) != codigo)
                continue;
            // Staff marked "S" go to the second total and everyone else to the first, so the two
            // add up to the people in that state on that day.
            if (grdFrancos->GetText(kColAuxiliar, f).trimmed() == QLatin1String("S"))
                ++auxiliares;
            else
                ++conductores;
        }
        grdEstados->SetText(colTotal, fila, QString::number(conductores));
        grdEstados->SetText(colTotal + 1, fila, QString::number(auxiliares));
    }
    grdEstados->SetReDraw(true);
}

ZOLM_VENTANA(frmDiagramaFrancos)

#include "moc_frmDiagramaFrancos.cpp"
