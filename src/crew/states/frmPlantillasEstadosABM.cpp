/*
 * Edits a template that assigns a state to days of a calendar. The calendar keeps two values per
 * day: its style is the state on screen, and its data is the state stored in the database. Loading
 * sets both, applying a state changes only the style, and saving writes the days where the two
 * differ and then brings the data up to date. RangoDesde and RangoHasta enclose the loaded and
 * edited days, so the save walks only that span. Form_Load must read the design first, because the
 * days depend on the styles and the year list it prepares.
 */
#include "frmPlantillasEstadosABM.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressBar>
#include <QItemSelectionModel>
#include <QPushButton>

#include "EstadoPersonal.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "platform/RelojSistema.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/CalendarioMeses.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmPlantillasEstadosABMInterno {

// Adds an entry to the menu, which owns it, so nobody has to delete the returned action.
QAction* Accion(QMenu* menu, const char* nombre, const QString& texto)
{
    QAction* accion = menu->addAction(texto);
    accion->setObjectName(QLatin1String(nombre));
    accion->setProperty("HelpContextID", 666);
    return accion;
}

// Reads the first 10 characters as a date and drops any time after them: "2024-03-05 00:00:00" and
// "05/03/2024" both give 5 March 2024. The ISO form is tried first. A text in neither form gives
// an invalid date, which the caller must check.
QDate FechaDeTexto(const QString& texto)
{
    const QString t = texto.trimmed().left(10);
    const QDate iso = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return iso.isValid() ? iso : QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

// A day as the template item procedures take it.
QString TextoDia(const QDate& fecha) { return fecha.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00"); }

} // namespace frmPlantillasEstadosABMInterno
} // namespace

// These limits bound the calendar and also number the year list, where row 1 is 1990 and row 90 is
// 2079. Changing the first one shifts the arithmetic between years and rows everywhere, which is
// why that arithmetic uses the constant.
const QDate frmPlantillasEstadosABM::kPrimeraFecha(1990, 1, 1);
const QDate frmPlantillasEstadosABM::kUltimaFecha(2079, 6, 6);

frmPlantillasEstadosABM::frmPlantillasEstadosABM(QWidget* padre)
    : Ventana(padre, QStringLiteral("Plantilla de Estados de Personal"), QStringLiteral("Personal"))
{
    using namespace frmPlantillasEstadosABMInterno;
    txtCodigo = Control<fpText>("txtCodigo");
    txtCodigo->setMaxLength(4);
    txtCodigo->setMaximumWidth(70);
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(60);
    cmdMostrarAyuda = Control<QPushButton>("cmdMostrarAyuda", QStringLiteral("..."));
    cmdMostrarAyuda->setFixedWidth(32);
    cmdMostrarAyuda->setToolTip(QStringLiteral("Ayuda de rutas ya ingresadas (CTRL-A sobre el codigo)"));
    fraEstados = Control<QGroupBox>("fraEstados", QStringLiteral("Estados"));
    grdEstados = Control<vaSpread>("grdEstados");
    grdEstados->SetMaxRows(0);
    grdEstados->SetMaxCols(0);
    grdEstados->SetOperationMode(ModoOperacion::Fila);
    // The chosen state keeps its colour in sight, framed by the selection.
    grdEstados->SetColoresAlSeleccionar(true);
    grdEstados->SetDisplayRowHeaders(false);
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("A&plicar"));
    cmdAplicar->setToolTip(QStringLiteral("Aplica el estado seleccionado"));
    cmdLimpiar = Control<QPushButton>("cmdLimpiar", QStringLiteral("Por &Defecto"));
    cmdLimpiar->setToolTip(QStringLiteral("Aplica el estado por defecto"));
    SSYear = new CalendarioAnual(this);
    SSYear->setObjectName(QStringLiteral("SSYear"));
    SSYear->SetRango(kPrimeraFecha, kUltimaFecha);
    grdAnios = Control<vaSpread>("grdAnios");
    grdAnios->setObjectName(QStringLiteral("grdAños"));
    grdAnios->SetDisplayRowHeaders(false);
    grdAnios->setMaximumWidth(90);
    ProgressBar1 = Control<QProgressBar>("ProgressBar1");
    ProgressBar1->hide();
    SSFrameBotones = Control<QFrame>("SSFrameBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    mnuPopUp = new QMenu(this);
    mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    mnuPopUp->menuAction()->setProperty("HelpContextID", 666);
    mnuSelMes = Accion(mnuPopUp, "mnuSelMes", QStringLiteral("Seleccionar Mes"));
    mnuSelQuincena = Accion(mnuPopUp, "mnuSelQuincena", QStringLiteral("Seleccionar Quincena"));
    mnuSelDiaSemana = Accion(mnuPopUp, "mnuSelDiaSemana", QStringLiteral("Seleccionar Día de la Semana"));
    mnuPopUp->addSeparator();
    mnuDesSeleccionar = Accion(mnuPopUp, "mnuDesSeleccionar", QStringLiteral("Des-seleccionar Todo"));

    namespace F = Formulario;
    F::Poner(fraEstados, F::Columna({F::Control(grdEstados).Estira(1), F::Fila({cmdAplicar, cmdLimpiar, F::Estirar()})}));
    F::Poner(SSFrameBotones, F::Botones({}, {cmdAceptar, cmdCancelar, cmdSalir}).Margenes(0));
    F::Poner(this, F::Columna({
                       F::Fila({"Codigo:", txtCodigo, cmdMostrarAyuda, F::Espacio(12), "Descripción:",
                                F::Control(txtDescripcion).Estira(1)}),
                       F::Fila({fraEstados, F::Control(SSYear).Estira(1), grdAnios}).Estira(1),
                       ProgressBar1,
                       SSFrameBotones,
                   }));
    resize(1240, 640);

    // The code, the description and the days' states applied.
    Opciones.AlSalirConCambios = {EstadosPersonal::PerderCambios(), vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención")};
    // Only the two texts are watched. Picking days in the calendar is not an edit by itself;
    // AplicarSeleccion reports the change when a state is given to them.
    VigilarCambios({txtCodigo, txtDescripcion});
    NoSonCambios({SSYear});
    // The filter sees the keys of the code field before the field does, so CTRL-A opens the help
    // instead of selecting the text.
    txtCodigo->installEventFilter(this);
    connect(cmdMostrarAyuda, &QPushButton::clicked, this, [this] {
        MostrarAyuda();
        if (txtCodigo->isEnabled())
            txtCodigo->setFocus();
    });
    connect(cmdAplicar, &QPushButton::clicked, this, [this] { AplicarSeleccion(grdEstados->ActiveRow()); });
    // Without a default row FilaPorDefecto gives 0, which AplicarSeleccion ignores.
    connect(cmdLimpiar, &QPushButton::clicked, this, [this] { AplicarSeleccion(FilaPorDefecto()); });
    connect(grdEstados, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0)
            AplicarSeleccion(fila);
    });
    connect(grdEstados, &vaSpread::KeyDown, this, [this](int* codigo, int) {
        // Enter applies the active state. Setting the code to 0 consumes the key, so the grid does
        // not also act on it.
        if (*codigo != 13)
            return;
        *codigo = 0;
        AplicarSeleccion(grdEstados->ActiveRow());
    });
    connect(grdEstados, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        // m_filaEstado is the row whose swatch is inverted now. The old row is inverted a second
        // time to give it back its colour before the new one is inverted, so each move has to pass
        // through here exactly once.
        if (nuevaFila < 1 || nuevaFila == fila || nuevaFila == m_filaEstado)
            return;
        InvertirColor(m_filaEstado);
        m_filaEstado = nuevaFila;
        InvertirColor(m_filaEstado);
    });
    connect(grdAnios, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        // m_moviendoAnio is true while AnioMostrado itself moves the active cell. Without this
        // test, the calendar changing its year would come back here and make it jump to 1 January
        // of that year.
        if (m_moviendoAnio || nuevaFila < 1 || nuevaFila == fila)
            return;
        // Row 35, for example, shows 1990 + 35 - 1 = 2024.
        SSYear->MostrarFecha(QDate(kPrimeraFecha.year() + nuevaFila - 1, 1, 1));
        grdAnios->selectionModel()->clearSelection();
    });
    connect(SSYear, &CalendarioMeses::AnioMostradoCambio, this, &frmPlantillasEstadosABM::AnioMostrado);
    connect(SSYear, &CalendarioMeses::BotonSoltado, this, [this](Qt::MouseButton boton, bool sobreDia, const QDate& fecha) {
        // The menu opens only for a right click on a day inside the range, and not in consult
        // mode. The clicked day becomes the current date, from which the menu commands take their
        // month, fortnight or weekday.
        if (boton != Qt::RightButton || TipoOperacion == 2 || !sobreDia || !SSYear->EnRango(fecha))
            return;
        SSYear->SetFechaActual(fecha);
        mnuPopUp->popup(QCursor::pos());
    });
    connect(mnuSelMes, &QAction::triggered, this, &frmPlantillasEstadosABM::SeleccionarMes);
    connect(mnuSelQuincena, &QAction::triggered, this, &frmPlantillasEstadosABM::SeleccionarQuincena);
    connect(mnuSelDiaSemana, &QAction::triggered, this, &frmPlantillasEstadosABM::SeleccionarDiaSemana);
    connect(mnuDesSeleccionar, &QAction::triggered, SSYear, &CalendarioMeses::LimpiarSeleccion);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPlantillasEstadosABM::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

bool frmPlantillasEstadosABM::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtCodigo, true, true);
    NEEDED1::ConfigurarTexto(txtDescripcion, false);
    CargarDiseno();
    CargarDatosIniciales();
    // Filling the fields may have counted as edits, so the change mark is cleared as the last
    // step.
    CambiosGuardados();
    return true;
}

// ---- design

bool frmPlantillasEstadosABM::CargarDiseno()
{
    ClsAplicacion& app = *Aplicacion();
    // The design call returns several results in a fixed order: the contents of the controls, the
    // number of default states, and the states with their colours. They have to be consumed in
    // that order.
    app.CargarControlesMR(this, Llamada(QStringLiteral("frmPlantillasEstadosABM_Design")), false);
    FormatearGrillaEstados();
    bool conEstados = true;
    // Testing this condition already moves on to the second result. With a count of 0 or less the
    // first branch runs and the states are not read; with a positive count the else condition
    // moves on again, to the third result. Adding or swapping a test here would shift which result
    // is read.
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)
        && app.Campo(QStringLiteral("CantidadPorDefecto")).trimmed().toInt() <= 0) {
        FuncionesVarias::MostrarMensaje(EstadosPersonal::SinEstadoPorDefecto());
        cmdSalir->setEnabled(true);
        grdEstados->setEnabled(false);
        fraEstados->setEnabled(false);
        conEstados = false;
    } else if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        // The old styles go first, so a state no longer in the catalogue leaves no style behind.
        SSYear->QuitarEstilos();
        for (int i = 0, n = app.cantidad(); i < n; ++i, app.MoveNext()) {
            const QString codigo = app.Campo(QStringLiteral("codigo")).trimmed();
            SSYear->DefinirEstilo(codigo, EstadosPersonal::ColorDeNumero(
                                              EstadosPersonal::NumeroDeTexto(app.Campo(QStringLiteral("Color")))));
            // The first state marked as default wins if several are.
            if (EstadoPorDefecto.isEmpty() && app.Campo(QStringLiteral("PorDefecto")).trimmed() == QLatin1String("1"))
                EstadoPorDefecto = codigo;
        }
        SSYear->SetEstiloPorDefecto(EstadoPorDefecto);
    }
    // Consumes what is left on either path, including the states passed over when there is no
    // default one.
    while (app.HayMasResultados()) {
    }
    if (!conEstados)
        return false;
    SSYear->LimpiarSeleccion();
    LlenarAnios();
    return true;
}

// Expects the colour number in the last loaded column. It appends a swatch column after it and
// hides the number, which stays readable at m_colColor - 1. With 4 columns loaded, the number is
// in 4 and the swatch in 5. With none loaded, the swatch column alone is made and no row is
// coloured.
void frmPlantillasEstadosABM::FormatearGrillaEstados()
{
    const int colNumero = grdEstados->MaxCols();
    m_colColor = colNumero + 1;
    grdEstados->SetMaxCols(m_colColor);
    grdEstados->SetText(m_colColor, 0, QStringLiteral("Color"));
    grdEstados->SetColWidth(m_colColor, 5);
    grdEstados->Celdas(-1, -1, -1, -1).SetLock(true);
    QString descripcion = QStringLiteral("Descripcion");
    if (const int c = FuncionesVarias::GrillaBuscarColumna(grdEstados, descripcion); c > 0)
        grdEstados->SetColWidth(c, 15);
    QString porDefecto = QStringLiteral("PorDefecto");
    if (const int c = FuncionesVarias::GrillaBuscarColumna(grdEstados, porDefecto); c > 0)
        grdEstados->SetColHidden(c, true);
    if (colNumero > 0)
        grdEstados->SetColHidden(colNumero, true);
    for (int fila = 1; fila <= grdEstados->MaxRows() && colNumero > 0; ++fila) {
        const qint64 numero = EstadosPersonal::NumeroDeTexto(grdEstados->GetText(colNumero, fila));
        if (numero != 0)
            grdEstados->Celda(m_colColor, fila).SetBackColor(EstadosPersonal::ColorDeNumero(numero));
    }
    // Row 1 starts as the inverted one, or 0 when the list is empty; InvertirColor ignores 0.
    m_filaEstado = grdEstados->MaxRows() > 0 ? 1 : 0;
    InvertirColor(m_filaEstado);
    // The list's active row is the inverted one from the start.
    if (m_filaEstado > 0)
        grdEstados->SetActiveCell(1, m_filaEstado);
}

// Toggles a swatch between its colour and the inverse. It starts from the colour shown now, not
// from the stored number, so a second call is what undoes the first. States without a colour have
// no swatch to invert.
void frmPlantillasEstadosABM::InvertirColor(int fila)
{
    if (fila < 1 || fila > grdEstados->MaxRows() || m_colColor < 2)
        return;
    const qint64 numero = EstadosPersonal::NumeroDeTexto(grdEstados->GetText(m_colColor - 1, fila));
    if (numero == 0)
        return;
    const QColor actual = grdEstados->Efectivo(m_colColor, fila).fondo;
    grdEstados->Celda(m_colColor, fila).SetBackColor(EstadosPersonal::Inverso(actual));
}

// Gives the first row whose PorDefecto is a nonzero number, or 0 if the column or such a row does
// not exist. Empty or non-numeric text converts to 0 and does not count.
int frmPlantillasEstadosABM::FilaPorDefecto() const
{
    QString porDefecto = QStringLiteral("PorDefecto");
    const int col = FuncionesVarias::GrillaBuscarColumna(grdEstados, porDefecto);
    for (int fila = 1; col > 0 && fila <= grdEstados->MaxRows(); ++fila)
        if (grdEstados->GetText(col, fila).trimmed().toDouble() != 0)
            return fila;
    return 0;
}

void frmPlantillasEstadosABM::LlenarAnios()
{
    grdAnios->SetMaxCols(1);
    grdAnios->SetText(1, 0, QStringLiteral("Año"));
    grdAnios->SetColWidth(1, 6);
    // Both end years are included: 2079 - 1990 + 1 = 90 rows.
    const int anios = kUltimaFecha.year() - kPrimeraFecha.year() + 1;
    grdAnios->SetMaxRows(anios);
    for (int fila = 1; fila <= anios; ++fila)
        grdAnios->SetText(1, fila, QString::number(kPrimeraFecha.year() + fila - 1));
    grdAnios->Celdas(1, 1, 1, anios).SetBackColor(QColor(255, 255, 255)).SetTypeHAlign(AlineacionH::Centro);
    grdAnios->Celdas(-1, -1, -1, -1).SetLock(true);
    // Places the list on the year the calendar already shows, since no change signal comes for it.
    AnioMostrado(SSYear->AnioMostrado());
}

// Colours a year in the list, cyan when it holds states and white when not. Years outside the
// list, or marked before LlenarAnios has made the rows, are ignored.
void frmPlantillasEstadosABM::MarcarAnio(int anio, bool conEstados)
{
    const int fila = anio - kPrimeraFecha.year() + 1;
    if (fila >= 1 && fila <= grdAnios->MaxRows())
        grdAnios->Celda(1, fila).SetBackColor(
            EstadosPersonal::ColorDeNumero(conEstados ? EstadosPersonal::kCian : EstadosPersonal::kBlanco));
}

// Tells whether a day of this year has a state other than the default one. Days given the default
// state do not count, since a template does not store them.
bool frmPlantillasEstadosABM::AnioConEstados(int anio) const
{
    for (const QDate& dia : SSYear->DiasConEstilo())
        if (dia.year() == anio && SSYear->EstiloDia(dia) != EstadoPorDefecto)
            return true;
    return false;
}

// Follows the calendar: selects the row of the year shown and scrolls to it if needed. The flag is
// raised around the move so that the LeaveCell handler of the list does not send the calendar
// elsewhere.
void frmPlantillasEstadosABM::AnioMostrado(int anio)
{
    AnioVisible = anio;
    const int fila = anio - kPrimeraFecha.year() + 1;
    if (fila < 1 || fila > grdAnios->MaxRows())
        return;
    m_moviendoAnio = true;
    grdAnios->SetActiveCell(1, fila);
    grdAnios->selectionModel()->clearSelection();
    // A year out of sight is brought into it, with up to twelve earlier years above it.
    if (!grdAnios->rect().contains(grdAnios->RectanguloCelda(1, fila)))
        grdAnios->SetTopRow(std::max(1, fila - 12));
    m_moviendoAnio = false;
}

// The first date sets both ends and later ones only push them outwards: 10 March followed by 5
// March gives 5 to 10 March. The range never shrinks, so days set back to the default state are
// still visited when saving.
void frmPlantillasEstadosABM::AmpliarRango(const QDate& fecha)
{
    if (!RangoDesde.isValid() || RangoDesde > fecha)
        RangoDesde = fecha;
    if (!RangoHasta.isValid() || RangoHasta < fecha)
        RangoHasta = fecha;
}

// ---- loading the template and the mode

void frmPlantillasEstadosABM::CargarDatosIniciales()
{
    using namespace frmPlantillasEstadosABMInterno;
    // A new template starts empty. For the other modes the texts come from the caller and the days
    // are read by PlantillaID.
    if (TipoOperacion == 1 || TipoOperacion == 2) {
        txtCodigo->setText(Codigo);
        txtCodigo->setEnabled(false);
        txtDescripcion->setText(Descripcion);
        ClsAplicacion& app = *Aplicacion();
        bool enEsteAnio = false;
        const int anioActual = RelojSistema::Hoy().year();
        if (app.ConsultarSQL(Llamada(QStringLiteral("Personal_Estados2_Plantillas_Items_Select")).Texto(QString::number(PlantillaID)))) {
            for (int i = 0, n = app.cantidad(); i < n; ++i, app.MoveNext()) {
                const QDate fecha = FechaDeTexto(app.Campo(QStringLiteral("Fecha")));
                // A row whose date cannot be read is passed over, and the rest still load.
                if (!fecha.isValid())
                    continue;
                const QString estado = app.Campo(QStringLiteral("Estado")).trimmed();
                // Style and data start equal, which is how Grabar recognises a day nobody has
                // changed.
                SSYear->SetEstiloDia(fecha, estado);
                SSYear->SetDatoDia(fecha, estado);
                AmpliarRango(fecha);
                MarcarAnio(fecha.year(), true);
                enEsteAnio = enEsteAnio || fecha.year() == anioActual;
            }
            // Opens on today when the template has days in the current year, otherwise on its
            // earliest day. A template without days leaves the calendar where it was.
            if (RangoDesde.isValid())
                SSYear->MostrarFecha(enEsteAnio ? RelojSistema::Hoy() : RangoDesde);
        }
    }
    const bool consulta = TipoOperacion == 2;
    if (consulta) {
        for (QWidget* w : std::initializer_list<QWidget*>{txtCodigo, txtDescripcion, cmdAceptar, cmdCancelar, fraEstados})
            w->setEnabled(false);
        // With no selection possible and the state frame disabled, a consulted template can be
        // browsed but not altered.
        SSYear->SetSeleccionHabilitada(false);
    }
    cmdAceptar->setVisible(!consulta);
    cmdCancelar->setVisible(!consulta);
    cmdSalir->setVisible(consulta);
}

// ---- states and days

void frmPlantillasEstadosABM::AplicarSeleccion(int fila)
{
    // The buttons, double click and Enter all arrive here, so the row and the mode are checked
    // once for all of them.
    if (fila < 1 || fila > grdEstados->MaxRows() || TipoOperacion == 2)
        return;
    const QString codigo =
        FuncionesVarias::GrillaDatoLeer(grdEstados, QStringLiteral("Codigo"), fila).value_or(QString()).trimmed();
    const bool porDefecto =
        FuncionesVarias::GrillaDatoLeer(grdEstados, QStringLiteral("PorDefecto"), fila).value_or(QString()).trimmed().toDouble() != 0;
    const QList<QDate> dias = SSYear->Seleccionados();
    if (dias.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una día en el calendario"));
        return;
    }
    // The distinct years are gathered first and marked after the loop. A selection from 31
    // December to 1 January touches two years, while a whole month touches one.
    QList<int> anios;
    for (const QDate& dia : dias) {
        SSYear->SetEstiloDia(dia, codigo);
        AmpliarRango(dia);
        if (!anios.contains(dia.year()))
            anios << dia.year();
    }
    MarcarCambio();
    // The selection is cleared once its days are painted, so the next state applies only to days
    // picked afterwards.
    SSYear->LimpiarSeleccion();
    // Every year a picked day lies in is marked by what it holds now.
    for (int anio : anios)
        MarcarAnio(anio, porDefecto ? AnioConEstados(anio) : true);
}

// Adds every day of the current date's month to the selection. Days already selected stay, so
// several months can be gathered before a state is applied.
void frmPlantillasEstadosABM::SeleccionarMes()
{
    const QDate actual = SSYear->FechaActual();
    for (int d = 1; d <= actual.daysInMonth(); ++d)
        SSYear->AgregarSeleccion(QDate(actual.year(), actual.month(), d));
}

void frmPlantillasEstadosABM::SeleccionarQuincena()
{
    // Days 1 to 15, or 16 to the month's last day.
    const QDate actual = SSYear->FechaActual();
    // In February 2024, day 15 selects 1 to 15 and day 16 selects 16 to 29.
    const bool primera = actual.day() <= 15;
    const int desde = primera ? 1 : 16, hasta = primera ? 15 : actual.daysInMonth();
    for (int d = desde; d <= hasta; ++d)
        SSYear->AgregarSeleccion(QDate(actual.year(), actual.month(), d));
}

// Adds the days of the current month that share the current date's weekday. From Wednesday 15 May
// 2024 it selects 1, 8, 15, 22 and 29.
void frmPlantillasEstadosABM::SeleccionarDiaSemana()
{
    const QDate actual = SSYear->FechaActual();
    for (int d = 1; d <= actual.daysInMonth(); ++d) {
        const QDate dia(actual.year(), actual.month(), d);
        if (dia.dayOfWeek() == actual.dayOfWeek())
            SSYear->AgregarSeleccion(dia);
    }
}

void frmPlantillasEstadosABM::MostrarAyuda()
{
    FuncionesVarias::MostrarGrillaAyuda(Llamada(QStringLiteral("Personal_Estados2_Plantillas_Grilla")).Texto(Empresa),
                                        QStringLiteral("Planillas Ingresadas"));
}

bool frmPlantillasEstadosABM::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtCodigo && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_A && tecla->modifiers() == Qt::ControlModifier) {
            MostrarAyuda();
            // Returning true stops the key here; everything else goes on to the base class.
            return true;
        }
    }
    return Ventana::eventFilter(objeto, evento);
}

// ---- save

bool frmPlantillasEstadosABM::ValidarDatos()
{
    const QString codigo = txtCodigo->text().trimmed();
    // The code is examined only for a new template, since it is locked afterwards. The field
    // accepts at most 4 characters, so refusing shorter codes leaves exactly four.
    if (TipoOperacion == 0) {
        if (codigo.isEmpty()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un código de plantilla"));
            txtCodigo->setFocus();
            return false;
        }
        // The procedure's return value is the answer: 1 means the code is already taken for this
        // company.
        if (Aplicacion()->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Personal_Estados2_Plantillas_Existe"))
                                          .Texto(Empresa)
                                          .Texto(txtCodigo->text()))
            == 1) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Ese código de plantilla ya existe"));
            txtCodigo->setFocus();
            return false;
        }
        if (codigo.size() < 4) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("El código de plantilla debe tener cuatro caracteres"));
            txtCodigo->setFocus();
            return false;
        }
    }
    if (txtDescripcion->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una descripción para la plantilla"));
        txtDescripcion->setFocus();
        return false;
    }
    return true;
}

// Undoes what Grabar set up on the screen. Override cursors form a stack, so this must run exactly
// once on each way out after the wait cursor is set.
void frmPlantillasEstadosABM::TerminarGrabacion()
{
    QApplication::restoreOverrideCursor();
    ProgressBar1->hide();
    SSFrameBotones->show();
}

// Saves in two steps: the header first, which yields the template's id, and then one call for each
// changed day. It stops at the first day that fails and keeps the window open. Days written before
// that stay written and are remembered as stored, so accepting again carries on with the rest.
bool frmPlantillasEstadosABM::Grabar()
{
    using namespace frmPlantillasEstadosABMInterno;
    if (TipoOperacion == 2 || !ValidarDatos())
        return false;
    ClsAplicacion& app = *Aplicacion();
    SSFrameBotones->hide();
    // Painted at once, because the calls below keep the event loop from doing it.
    repaint();
    // Both ends count: 1 to 10 March is 9 + 1 = 10 steps. Without any day the bar gets a single
    // step, as a range of 0 to 0 would show a busy indicator.
    const qint64 dias = RangoDesde.isValid() ? RangoDesde.daysTo(RangoHasta) + 1 : 1;
    ProgressBar1->setRange(0, int(std::max<qint64>(1, dias)));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const Llamada cabecera = Llamada::ConRetorno(QStringLiteral("Personal_Estados2_Plantillas_ABM"))
                                 .Texto(TipoOperacion == 0 ? QStringLiteral("A") : QStringLiteral("M"))
                                 .Texto(QString::number(TipoOperacion == 0 ? 0 : PlantillaID))
                                 .Texto(Empresa)
                                 .Texto(txtCodigo->text())
                                 .Texto(txtDescripcion->text())
                                 .Texto(app.Usuario);
    app.ConsultarSQL(cabecera);
    // The answer and the new id are read before the loop below moves past this result.
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Leer(app, app.RetornoEjecucion() != Db::SQL_ERROR);
    // The items are written only for a header the server took, with its id.
    const int id = respuesta.Aceptada() ? (TipoOperacion == 0 ? app.Campo(QStringLiteral("id")).trimmed().toInt() : PlantillaID) : 0;
    while (app.HayMasResultados()) {
    }
    if (id <= 0) {
        TerminarGrabacion();
        // A failure the driver showed already is not followed by a second message.
        if (!respuesta.FalloMostrado())
            FuncionesVarias::MostrarMensaje(respuesta.Codigo() == 2
                                                ? QStringLiteral("Ya existe una Plantilla de estados con ese Código.")
                                                : QStringLiteral("Error al Grabar los Datos."));
        return false;
    }
    // The item calls below and any later save use this id.
    PlantillaID = id;
    if (TipoOperacion == 0) {
        // The header exists now: a repeated save modifies it.
        TipoOperacion = 1;
        txtCodigo->setEnabled(false);
    }
    if (RangoDesde.isValid()) {
        int posicion = 0;
        for (QDate dia = RangoDesde; dia <= RangoHasta; dia = dia.addDays(1)) {
            ProgressBar1->setValue(++posicion);
            const QString actual = SSYear->EstiloDia(dia), guardado = SSYear->DatoDia(dia);
            // A day given the default state that holds nothing stored is unchanged too.
            if (actual == guardado || (guardado.isEmpty() && (actual.isEmpty() || actual == EstadoPorDefecto)))
                continue;
            // The default state is represented by the absence of an item. If "F" is the default, a
            // day going from "V" to "F" is deleted, and one going from "V" to "L" is sent to the
            // insert procedure.
            const Llamada item = actual != EstadoPorDefecto
                                     ? Llamada::ConRetorno(QStringLiteral("Personal_Estados2_Plantillas_Items_Ins"))
                                           .Texto(QString::number(PlantillaID))
                                           .Texto(TextoDia(dia))
                                           .Texto(actual)
                                     : Llamada::ConRetorno(QStringLiteral("Personal_Estados2_Plantillas_Items_Del"))
                                           .Texto(QString::number(PlantillaID))
                                           .Texto(TextoDia(dia));
            const int retorno = app.EjecutarSQL(item);
            if (retorno != 0) {
                TerminarGrabacion();
                // A return of -1 has already been shown to the user, so only other failures get
                // this message.
                if (retorno != -1)
                    FuncionesVarias::MostrarMensaje(QStringLiteral("No se grabaron todos los días de la plantilla."));
                return false;
            }
            // Recorded day by day rather than at the end, so a failure further on does not make
            // the next attempt send this day again.
            SSYear->SetDatoDia(dia, actual);
        }
    }
    TerminarGrabacion();
    // Reached only when every changed day was written. After a failure the changes still count as
    // unsaved, and leaving asks first.
    CambiosGuardados();
    close();
    return true;
}

ZOLM_VENTANA(frmPlantillasEstadosABM)

#include "moc_frmPlantillasEstadosABM.cpp"
