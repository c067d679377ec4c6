/*
 * Copies one month of a staff-state template onto the ticked people of the calling window's
 * calendar grid. Form_Load reads the templates and their days from successive result sets of one
 * database call, and CargarGrillaPersonal fills the staff list from the calendar. Accepting runs
 * validation, then a warning about states that would be replaced, then the copy, which writes to
 * the calendar grid and closes the window. The active template row and the first and last day
 * columns are shared by these steps, so the template grid must be laid out before a template is
 * chosen or applied. Grid rows and columns count from 1, row 0 being the headings.
 */
#include "frmPlantillasEstadosAplicar.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QItemSelectionModel>
#include <QPushButton>
#include <algorithm>

#include "CalendarioEstados.h"
#include "EstadoPersonal.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmPlantillasEstadosAplicar::frmPlantillasEstadosAplicar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Aplicación de Plantillas de Estados"), QStringLiteral("Personal"))
{
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblMes = Control<QLabel>("lblMes");
    lblAnio = Control<QLabel>("lblAnio");
    // From here on a lookup by object name has to use the spelling with ñ, although the member and
    // the name passed to Control are plain ASCII.
    lblAnio->setObjectName(QStringLiteral("lblAño"));
    for (QLabel* l : {lblEmpresa, lblMes, lblAnio})
        EstiloNegrita::Fijar(l);
    grdPlantillas = Control<vaSpread>("grdPlantillas");
    grdPersonal = Control<vaSpread>("grdPersonal");
    chkPlantillasMes =
        Control<QCheckBox>("chkPlantillasMes", QStringLiteral("Mostrar sólo plantillas con estados cargados para el mes"));
    panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    ProgressBar = Control<QProgressBar>("ProgressBar");
    ProgressBar->hide();
    SSFrameBotones = Control<QFrame>("SSFrameBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    // Both grids start with no rows or columns. FormatearGrillaPlantillas later appends the day
    // columns after whatever columns are there, so leftovers would push the days to the right.
    for (vaSpread* g : {grdPlantillas, grdPersonal}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
        g->SetDisplayRowHeaders(false);
    }
    grdPlantillas->SetOperationMode(ModoOperacion::SoloLectura);
    // The chosen template keeps its days' colours in sight, framed by the selection.
    grdPlantillas->SetColoresAlSeleccionar(true);
    // Without mouse tracking Qt reports moves only while a button is held, and the state
    // descriptions would not show on plain hovering.
    grdPlantillas->setMouseTracking(true);

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(4));
    panBusqueda->hide();
    F::Poner(SSFrameBotones, F::Botones({}, {cmdAceptar, cmdCancelar}).Margenes(0));
    F::Poner(this, F::Columna({
                       F::Fila({"Empresa", lblEmpresa, F::Espacio(16), "Mes", lblMes, F::Espacio(16), "Año", lblAnio,
                                F::Estirar()}),
                       "Seleccione la Plantilla que desea aplicar",
                       F::Control(grdPlantillas).Estira(1),
                       chkPlantillasMes,
                       "Seleccione el Personal al cual se le va a aplicar la plantilla",
                       F::Control(grdPersonal).Estira(1),
                       panBusqueda,
                       ProgressBar,
                       SSFrameBotones,
                   }));
    resize(900, 640);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmPlantillasEstadosAplicar::AplicarPlantilla);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(chkPlantillasMes, &QCheckBox::toggled, this, &frmPlantillasEstadosAplicar::FiltrarMes);
    // A double click applies the template through the same checks as the Accept button; row 0, the
    // headings, is ignored.
    connect(grdPlantillas, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0)
            AplicarPlantilla();
    });
    // Keeps one row inverted at a time: the row being left is inverted again to bring its colours
    // back, then the new one is inverted. A target below 1 leaves the chosen template as it was,
    // and moving within the same row must do nothing, or the row would lose its highlight.
    connect(grdPlantillas, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila < 1 || nuevaFila == m_filaActiva)
            return;
        InvertirFila(m_filaActiva);
        InvertirFila(nuevaFila);
        m_filaActiva = nuevaFila;
    });
    connect(grdPlantillas, &vaSpread::MouseMove, this, [this](int, int, int x, int y) {
        int col = -1, fila = -1;
        QString texto;
        // Outside the day columns the text stays empty, which clears the previous tip. The value()
        // lookups also give an empty text for a row or column beyond the stored descriptions.
        if (grdPlantillas->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)) && fila >= 1 && col >= PrimeraColumnaDia
            && col <= UltimaColumnaDia)
            texto = DescripcionesEstados.value(fila).value(col);
        grdPlantillas->setToolTip(texto);
    });
    connect(grdPersonal, &vaSpread::KeyPress, this, [this](int* codigo) { TeclaPersonal(codigo); });
    // Enter with the search panel open just ends the search; zeroing the code marks the key as
    // used.
    connect(grdPersonal, &vaSpread::KeyDown, this, [this](int* codigo, int) {
        if (*codigo == 13 && panBusqueda->isVisible()) {
            *codigo = 0;
            OcultarBusqueda();
        }
    });
    connect(grdPersonal, &vaSpread::Click, this, &frmPlantillasEstadosAplicar::OcultarBusqueda);
    connect(grdPersonal, &vaSpread::LeaveCell, this, &frmPlantillasEstadosAplicar::OcultarBusqueda);
    NoSonCambios({this});
}

// Empresa, mes, and Anio must be set before the window loads, since they are the parameters of the
// call. The result sets are consumed in a fixed order: the controls' data, the company name, then
// the template days read by CargarEstadosPlantillas. The result is true even when there are no
// templates.
bool frmPlantillasEstadosAplicar::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    app.CargarControlesMR(this,
                          Llamada(QStringLiteral("frmPlantillasEstadosAplicar_Design"))
                              .Texto(Empresa)
                              .Texto(QString::number(mes))
                              .Texto(QString::number(Anio)),
                          false);
    if (app.HayMasResultados()) {
        if (app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            lblEmpresa->setText(app.Campo(QStringLiteral("Emp")));
        if (app.HayMasResultados())
            FormatearGrillaPlantillas();
    }
    while (app.HayMasResultados()) {
    }
    return true;
}

// Expects the template rows to be in the grid already, because nothing here adds any. It appends
// one column per day of the month and then loads the states into them.
void frmPlantillasEstadosAplicar::FormatearGrillaPlantillas()
{
    vaSpread* g = grdPlantillas;
    const QDate primero(Anio, mes, 1);
    // An invalid month or year gives zero days. The last day column then falls before the first
    // one, so the loops over days do not run.
    const int dias = primero.isValid() ? primero.daysInMonth() : 0;
    if (g->MaxCols() < 3)
        g->SetMaxCols(3);
    // Column 1 holds the template id; it has no width but is still read by BuscarFilaPlantilla.
    g->SetColWidth(1, 0);
    g->SetText(2, 0, QStringLiteral("Código"));
    g->SetColWidth(2, 5);
    g->SetText(3, 0, QStringLiteral("Descripción"));
    g->SetColWidth(3, 20);
    for (int d = 1; d <= dias; ++d) {
        const int col = g->MaxCols() + 1;
        g->SetMaxCols(col);
        g->SetText(col, 0, QString::number(d));
        g->SetColWidth(col, 2.2);
    }
    UltimaColumnaDia = g->MaxCols();
    // With 3 leading columns and a 30-day month the last day column is 33 and the first is 33 - 30
    // + 1 = 4.
    PrimeraColumnaDia = UltimaColumnaDia - dias + 1;
    if (dias > 0 && g->MaxRows() > 0) {
        // A day without a state holds a single space, not an empty text, which is why the other
        // methods trim a cell before testing it.
        g->Celdas(PrimeraColumnaDia, 1, UltimaColumnaDia, g->MaxRows()).SetText(QStringLiteral(" "));
        g->Celdas(PrimeraColumnaDia, 1, UltimaColumnaDia, g->MaxRows())
            .SetBackColor(QColor(255, 255, 255))
            .SetForeColor(QColor(255, 255, 255));
    }
    g->Celdas(-1, -1, -1, -1).SetLock(true);
    CargarEstadosPlantillas();
}

// Returns 0 when no row has that id; callers must treat it as not found, as row 0 is the heading
// row.
int frmPlantillasEstadosAplicar::BuscarFilaPlantilla(const QString& id) const
{
    for (int fila = 1; fila <= grdPlantillas->MaxRows(); ++fila)
        if (grdPlantillas->GetText(1, fila).trimmed().toUpper() == id.trimmed())
            return fila;
    return 0;
}

void frmPlantillasEstadosAplicar::CargarEstadosPlantillas()
{
    vaSpread* g = grdPlantillas;
    // One extra row and column let both tables be indexed directly with the grid's 1-based
    // numbers.
    DescripcionesEstados = QVector<QVector<QString>>(g->MaxRows() + 1, QVector<QString>(g->MaxCols() + 1));
    m_colores = QVector<QVector<qint64>>(g->MaxRows() + 1, QVector<qint64>(g->MaxCols() + 1, EstadosPersonal::kBlanco));
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        QString idAnterior;
        int fila = 0;
        for (int i = 0, n = app.cantidad(); i < n; ++i, app.MoveNext()) {
            const QString id = app.Campo(QStringLiteral("PersonalEstados2PlantillasId")).trimmed();
            // The row is searched again only when the id changes, so consecutive records of one
            // template cost a single lookup.
            if (i == 0 || id != idAnterior) {
                fila = BuscarFilaPlantilla(id);
                idAnterior = id;
            }
            // With the first day column at 4, day 15 goes to column 18. Records of an unknown
            // template, or with a day outside the month, are skipped below.
            const int col = PrimeraColumnaDia + app.Campo(QStringLiteral("Dia")).trimmed().toInt() - 1;
            if (fila < 1 || col < PrimeraColumnaDia || col > UltimaColumnaDia)
                continue;
            const qint64 color = EstadosPersonal::NumeroDeTexto(app.Campo(QStringLiteral("Color")));
            CeldaDia::Escribir(g, col, fila, app.Campo(QStringLiteral("Codigo")), EstadosPersonal::ColorDeNumero(color));
            // The colour is kept apart from the cell because InvertirFila overwrites the cell's
            // colours, and AplicarPlantilla needs the real one for the highlighted row.
            m_colores[fila][col] = color;
            DescripcionesEstados[fila][col] = app.Campo(QStringLiteral("Descripcion")).trimmed();
        }
    }
    // The active row is set before the cell is moved, so a LeaveCell raised by SetActiveCell finds
    // the same row and does not invert it a second time.
    m_filaActiva = g->MaxRows() > 0 ? 1 : 0;
    InvertirFila(m_filaActiva);
    if (m_filaActiva > 0)
        g->SetActiveCell(PrimeraColumnaDia > 0 ? PrimeraColumnaDia : 1, m_filaActiva);
}

// Highlights a template by inverting its day cells. Calling it again on the same row is how the
// highlight is removed, so calls must stay paired and Inverso must undo itself. Row 0, used when
// there is no active template, is ignored.
void frmPlantillasEstadosAplicar::InvertirFila(int fila)
{
    if (fila < 1 || fila > grdPlantillas->MaxRows() || PrimeraColumnaDia < 1)
        return;
    for (int col = PrimeraColumnaDia; col <= UltimaColumnaDia; ++col) {
        const QColor fondo = grdPlantillas->Efectivo(col, fila).fondo;
        const QColor inverso = EstadosPersonal::Inverso(fondo.isValid() ? fondo : QColor(255, 255, 255));
        // Text and background get the same colour, so the state code cannot be seen in the cell
        // but can still be read with GetText.
        grdPlantillas->Celda(col, fila).SetBackColor(inverso).SetForeColor(inverso);
    }
}

// A row counts as empty when its day cells hold nothing but spaces, and also when there are no day
// columns.
bool frmPlantillasEstadosAplicar::PlantillaSinEstados(int fila) const
{
    for (int col = PrimeraColumnaDia; col >= 1 && col <= UltimaColumnaDia; ++col)
        if (!grdPlantillas->GetText(col, fila).trimmed().isEmpty())
            return false;
    return true;
}

// Rows are hidden, not removed, so row numbers still match the stored colours and descriptions.
// The active template may end up hidden; ValidarSeleccion then refuses it.
void frmPlantillasEstadosAplicar::FiltrarMes()
{
    const bool soloConEstados = chkPlantillasMes->isChecked();
    for (int fila = 1; fila <= grdPlantillas->MaxRows(); ++fila)
        grdPlantillas->SetRowHidden(fila, soloConEstados && PlantillaSinEstados(fila));
}

// The column arguments and primeraFila refer to the calendar grid of the calling window, where
// primeraFila is the first row with a person. FormLlamador must be set beforehand, otherwise the
// list keeps its headings and no rows.
void frmPlantillasEstadosAplicar::CargarGrillaPersonal(int colEmpresa, int colLegajo, int colNombre, int primeraFila)
{
    vaSpread* p = grdPersonal;
    p->SetMaxRows(0);
    p->SetMaxCols(4);
    const char* const titulos[] = {"", "Empresa", "Legajo", "Nombre"};
    const double anchos[] = {5, 10, 10, 73};
    for (int c = 1; c <= 4; ++c) {
        p->SetText(c, 0, QLatin1String(titulos[c - 1]));
        p->SetColWidth(c, anchos[c - 1]);
    }
    // Distance between the two grids' rows: if people start at calendar row 3 it is 2, so calendar
    // row 3 becomes row 1 here. Applying the template adds it back.
    DesplazamientoFilas = primeraFila - 1;
    vaSpread* calendario = FormLlamador ? FormLlamador->GrillaFrancos() : nullptr;
    if (!calendario)
        return;
    // The block may have been selected upwards, so its two ends are put in order before rows are
    // compared with them.
    const int desde = std::min(calendario->SelBlockRow(), calendario->SelBlockRow2());
    const int hasta = std::max(calendario->SelBlockRow(), calendario->SelBlockRow2());
    int primeraMarcada = 0;
    p->SetReDraw(false);
    p->SetMaxRows(std::max(0, calendario->MaxRows() - DesplazamientoFilas));
    for (int r = primeraFila; r <= calendario->MaxRows(); ++r) {
        const int n = r - DesplazamientoFilas;
        p->SetText(2, n, calendario->GetText(colEmpresa, r));
        p->SetText(3, n, calendario->GetText(colLegajo, r));
        p->SetText(4, n, calendario->GetText(colNombre, r));
        const bool marcada = r >= desde && r <= hasta;
        // People within the calendar's selected block start ticked, the rest unticked.
        p->SetText(1, n, marcada ? QStringLiteral("1") : QStringLiteral("0"));
        if (marcada && primeraMarcada == 0)
            primeraMarcada = n;
    }
    ClsAplicacion::ConfigurarColumnaCheck(p, 1);
    p->Celdas(2, -1, 4, -1).SetLock(true);
    p->Celdas(1, -1, 1, -1).SetLock(false);
    p->SetReDraw(true);
    if (primeraMarcada > 0) {
        p->SetActiveCell(1, primeraMarcada);
        // The rows above the first ticked one stay in sight while it fits.
        if (primeraMarcada <= 12)
            p->SetTopRow(1);
    }
}

void frmPlantillasEstadosAplicar::OcultarBusqueda() { panBusqueda->hide(); }

// Incremental search in the active column of the staff grid. Handled keys have their code set to
// zero; the rest pass through untouched.
void frmPlantillasEstadosAplicar::TeclaPersonal(int* codigo)
{
    // Column 1 holds the tick boxes, so its keys are left to the grid.
    if (grdPersonal->ActiveCol() == 1)
        return;
    const int tecla = *codigo;
    if (tecla == 13 || tecla == 27) {
        if (panBusqueda->isVisible()) {
            OcultarBusqueda();
            grdPersonal->TeclaAtendida();
            *codigo = 0;
        }
        return;
    }
    if (tecla == 8) {
        if (panBusqueda->isVisible() && !m_busqueda.isEmpty())
            m_busqueda.chop(1);
    } else if (tecla >= 32 && tecla != 127) {
        const QString caracter = Plataforma::CaracterAnsiVb(tecla);
        // The panel's visibility tells whether a search is under way. After typing "GA" and
        // closing the panel, an "L" starts a new search for "L" instead of extending it to "GAL".
        m_busqueda = panBusqueda->isVisible() ? m_busqueda + caracter : caracter;
        panBusqueda->show();
    } else {
        return;
    }
    *codigo = 0;
    lblBusqueda->setText(m_busqueda);
    const int col = grdPersonal->ActiveCol();
    // Each key searches again from row 1 and stops at the first cell containing the text anywhere,
    // ignoring case. With no match the active cell stays where it is.
    for (int fila = 1; fila <= grdPersonal->MaxRows() && !m_busqueda.isEmpty(); ++fila)
        if (grdPersonal->GetText(col, fila).contains(m_busqueda, Qt::CaseInsensitive)) {
            grdPersonal->SetActiveCell(col, fila);
            // Leaving a cell hides the search panel, so it is shown again after the move to keep
            // the search going.
            panBusqueda->show();
            break;
        }
}

bool frmPlantillasEstadosAplicar::ValidarSeleccion()
{
    bool alguna = false;
    // A tick reads as a non-zero number; an empty cell converts to 0 and counts as unticked.
    for (int fila = 1; fila <= grdPersonal->MaxRows() && !alguna; ++fila)
        alguna = grdPersonal->GetText(1, fila).trimmed().toDouble() != 0;
    if (!alguna) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar al menos un registro de la grilla de personal"));
        grdPersonal->setFocus();
        return false;
    }
    if (m_filaActiva < 1 || m_filaActiva > grdPlantillas->MaxRows() || grdPlantillas->RowHidden(m_filaActiva)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una plantilla de la grilla"));
        grdPlantillas->setFocus();
        return false;
    }
    return true;
}

// Counts the calendar days that would lose a different state, and asks before going on. Returns
// true without asking when there are none. FormLlamador is used unchecked, so the caller must test
// it first.
bool frmPlantillasEstadosAplicar::ConfirmarReemplazos()
{
    const vaSpread* calendario = FormLlamador->GrillaFrancos();
    int personas = 0, dias = 0;
    QStringList detalle;
    for (int n = 1; n <= grdPersonal->MaxRows(); ++n) {
        if (grdPersonal->GetText(1, n).trimmed().toDouble() == 0)
            continue;
        ++personas;
        const int fila = n + DesplazamientoFilas;
        int suyos = 0;
        for (int c = PrimeraColumnaDia; c <= UltimaColumnaDia; ++c) {
            // Day N of the template maps to day N of the calendar: with colDiaUno 6 and the first
            // day column 4, day 15 is template column 18 and calendar column 20.
            const int col = colDiaUno + c - PrimeraColumnaDia;
            if (fila > calendario->MaxRows() || col > calendario->MaxCols())
                continue;
            const QString antes = CeldaDia::Estado(calendario, col, fila);
            // A blank template day also counts against an existing state, since applying it clears
            // that day. A day that already has the template's state does not count.
            if (!antes.isEmpty() && antes != grdPlantillas->GetText(c, m_filaActiva).trimmed().toUpper())
                ++suyos;
        }
        if (suyos == 0)
            continue;
        dias += suyos;
        detalle << QStringLiteral("%1 %2: %3 %4")
                       .arg(grdPersonal->GetText(3, n).trimmed(), grdPersonal->GetText(4, n).trimmed())
                       .arg(suyos)
                       .arg(suyos == 1 ? QStringLiteral("día") : QStringLiteral("días"));
    }
    if (dias == 0)
        return true;
    constexpr int kListadas = 10;
    QString texto = QStringLiteral("La plantilla se aplicará a %1 %2 y reemplazará %3 %4 que tienen un estado "
                                   "distinto del estado por defecto (francos, vacaciones, enfermedad...):")
                        .arg(personas)
                        .arg(personas == 1 ? QStringLiteral("persona") : QStringLiteral("personas"))
                        .arg(dias)
                        .arg(dias == 1 ? QStringLiteral("día") : QStringLiteral("días"));
    // The message names at most ten people: with 13 affected it lists 10 and adds "y 3 más". The
    // total in its first sentence covers every ticked person, including those who lose nothing.
    for (int n = 0; n < detalle.size() && n < kListadas; ++n)
        texto += QStringLiteral("\r\n") + detalle.at(n);
    if (detalle.size() > kListadas)
        texto += QStringLiteral("\r\n... y %1 más.").arg(detalle.size() - kListadas);
    texto += QStringLiteral("\r\n\r\n¿Desea aplicarla igualmente?");
    // No is the default button, so pressing Enter by reflex does not overwrite anything.
    return Plataforma::MsgBox(texto, vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("Atención"))
        == vb::vbYes;
}

// Rows and columns are mapped as in ConfirmarReemplazos; the two must change together, or the
// warning would describe other cells than those written.
void frmPlantillasEstadosAplicar::AplicarPlantilla()
{
    if (!ValidarSeleccion() || !FormLlamador)
        return;
    // The states the ticked staff already have are not wiped without a word.
    if (!ConfirmarReemplazos())
        return;
    vaSpread* calendario = FormLlamador->GrillaFrancos();
    SSFrameBotones->hide();
    ProgressBar->setRange(0, grdPersonal->MaxRows());
    ProgressBar->setValue(0);
    ProgressBar->show();
    calendario->SetReDraw(false);
    for (int n = 1; n <= grdPersonal->MaxRows(); ++n) {
        if (grdPersonal->GetText(1, n).trimmed().toDouble() != 0) {
            const int fila = n + DesplazamientoFilas;
            for (int c = PrimeraColumnaDia; c <= UltimaColumnaDia; ++c) {
                const int col = colDiaUno + c - PrimeraColumnaDia;
                if (fila > calendario->MaxRows() || col > calendario->MaxCols())
                    continue;
                const QString codigo = grdPlantillas->GetText(c, m_filaActiva).trimmed();
                QColor color;
                // A blank template day is written too, erasing the state in the calendar. The cell
                // goes back to its background colour, with the holiday colour winning when a
                // holiday falls on a Sunday.
                if (codigo.isEmpty())
                    color = FormLlamador->EsFeriado(col)   ? FormLlamador->ColorFeriados()
                            : FormLlamador->EsDomingo(col) ? FormLlamador->ColorDomingos()
                                                           : QColor(255, 255, 255);
                else
                    color = EstadosPersonal::ColorDeNumero(m_colores.value(m_filaActiva).value(c));
                CeldaDia::Escribir(calendario, col, fila, codigo, color);
            }
        }
        ProgressBar->setValue(n);
    }
    // Painting was off during the copy and has to be restored before the window closes, as the
    // calendar belongs to the calling window and outlives this step.
    calendario->SetReDraw(true);
    calendario->selectionModel()->clearSelection();
    if (calendario->MaxRows() > 0 && !FormLlamador->EnEdicion())
        FormLlamador->HabilitarSeleccion(false, false);
    close();
}

ZOLM_VENTANA(frmPlantillasEstadosAplicar)

#include "moc_frmPlantillasEstadosAplicar.cpp"
