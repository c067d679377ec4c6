/*
 * Edits one guard shift on top of a shared header editor. The base brings the company, office,
 * code, drivers and saving steps; the code here adds the start and end, the printed report and the
 * shift's own stored procedures. A change in the start's text recomputes the end as the start plus
 * HorasGuardia hours, so loading has to write the start first and the stored end last. An event
 * filter remembers the end when a start field takes the focus, which lets a recomputed end be
 * marked as different. Saving validates first and then goes through the base, for which
 * LlamadaCabecera builds the header call.
 */
#include "frmGuardiasABM.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include "EditorConductores.h"
#include "EditorGuardia.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmGuardiasABMInterno {

// Shared by the range of both date fields and the check made when the start date loses the focus,
// so the two keep the same limit.
const QDate kUltimaFecha(2079, 6, 6);

// What a date and an hour field hold, read from their texts (typed or put).
QDate FechaDe(const fpDateTime* campo) { return QDate::fromString(campo->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }
// An incomplete or blank text gives an invalid time, not midnight; each caller decides what that
// means.
QTime HoraDe(const fpDateTime* campo) { return QTime::fromString(campo->text().trimmed(), QStringLiteral("HH:mm")); }

} // namespace frmGuardiasABMInterno
} // namespace

// The base is the same one the template editor uses, so the messages and the two driver procedures
// passed here are what make it speak of a shift.
frmGuardiasABM::frmGuardiasABM(QWidget* padre)
    : EditorCabeceraGuardia(padre, QStringLiteral("Guardia"),
                            {.Marco = QStringLiteral("Datos de la Guardia"),
                             .Nombre = QStringLiteral("guardia"),
                             .SinEmpresa = QStringLiteral("Debe ingresar una Empresa para la Guardia"),
                             .SinOficina = QStringLiteral("Debe ingresar una Oficina de Tráfico para la Guardia"),
                             .SinDescripcion = QStringLiteral("Debe ingresar una descripción para la Guardia"),
                             .YaExiste = QStringLiteral("Ya existe una guardia con ese Código."),
                             .YaAsignado = QStringLiteral("El conductor ya se encuentra asignado a la guardia."),
                             .InsertarConductor = QStringLiteral("Guardias_Personal_Ins"),
                             .BorrarConductor = QStringLiteral("Guardias_Personal_Del")})
{
    txtFechaDesde = Control<fpDateTime>("txtFechaDesde");
    txtHoraDesde = Control<fpDateTime>("txtHoraDesde");
    txtFechaHasta = Control<fpDateTime>("txtFechaHasta");
    txtHoraHasta = Control<fpDateTime>("txtHoraHasta");
    EditorGuardia::PrepararHoras(txtHoraDesde, txtHoraHasta);
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(28);
    // Tells the shared driver grid where its special columns are in this window; the numbers must
    // follow the Columna enum.
    CrearConductores({ColAsistencia, ColCierre, ColFlag, ColOrden});
    CrearBotones();
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    setTabOrder(cmdHistorial, cmdImprimir);

    namespace F = Formulario;
    F::Poner(fmeDatosPlantilla,
             F::Campos({
                 {"&Empresa", F::Fila({F::Control(cboEmpresa).Estira(1), cmdBuscaEmpresa})},
                 {"&Ofi. de Tráfico", F::Fila({F::Control(cboOfiTrafico).Estira(1), cmdBuscaOfiTrafico, txtOfiTrafico})},
                 {"Códi&go", txtCodigo},
                 {"Descri&pción", txtDescripcion},
                 {"&Desde", F::Fila({txtFechaDesde, txtHoraDesde, F::Estirar()})},
                 {"&Hasta", F::Fila({txtFechaHasta, txtHoraHasta, cmdIgual, F::Estirar()})},
             }));
    F::Poner(fmeBotones, F::Botones({cmdHistorial, cmdImprimir}, {cmdAceptar, cmdCancelar, cmdSalir}).Margenes(0));
    F::Poner(this, F::Columna({fmeDatosPlantilla, F::Control(fmeConductores).Estira(1), prg, fmeBotones}));
    resize(860, 600);

    for (fpDateTime* campo : {txtFechaDesde, txtHoraDesde, txtFechaHasta, txtHoraHasta})
        campo->installEventFilter(this);
    // textChanged also fires when code sets the text, so loading the start runs the proposal just
    // as typing does.
    connect(txtFechaDesde, &QLineEdit::textChanged, this, &frmGuardiasABM::FinAutomatico);
    connect(txtHoraDesde, &QLineEdit::textChanged, this, &frmGuardiasABM::FinAutomatico);
    // Copies the date alone and leaves the end's hour as it is: a shift proposed to end at 04:00
    // on the next day becomes 04:00 on the start's day, which the check on saving refuses until
    // the hour is corrected.
    connect(cmdIgual, &QPushButton::clicked, this, [this] {
        txtFechaHasta->SetValue(txtFechaDesde->text());
        FinesBlancos();
        MarcarCambio();
    });
    connect(cmdHistorial, &QPushButton::clicked, this, &frmGuardiasABM::MostrarHistorial);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmGuardiasABM::ImprimirGuardia);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmGuardiasABM::GrabarGuardia);
}

frmGuardiasABM::~frmGuardiasABM() = default;

bool frmGuardiasABM::Design()
{
    if (m_disenioAplicado)
        return true;
    // Set before the load, so a call to Design made during it would return at once.
    m_disenioAplicado = true;
    CargarDiseno(QStringLiteral("frmGuardiasABM_Design"), {{"Empresa", 8}, {"Legajo", 8}, {"Empleado", 31}, {"Asistencia", 14},
                                                         {"Cierre", 14}, {"Flag", 0}, {"Orden", 0}});
    return true;
}

// TipoOperacion is 0 to add, 2 to consult, and otherwise modifies. The caller must have set it,
// and for an existing shift GuardiaId and the texts of the start and end, before this runs.
void frmGuardiasABM::CargarDatosIniciales()
{
    for (fpDateTime* fecha : {txtFechaDesde, txtFechaHasta}) {
        FuncionesVarias::ConfigurarFecha(fecha);
        fecha->SetRango(QDate(1900, 1, 1), frmGuardiasABMInterno::kUltimaFecha);
    }
    CargarCabecera();
    bool conMarcas = false;
    if (TipoOperacion != 0) {
        // Keep the start ahead of the end: once the start's date and hour are both valid,
        // FinAutomatico overwrites the end, and the stored end written afterwards replaces that
        // proposal.
        txtFechaDesde->SetValue(FechaDesde);
        txtHoraDesde->SetValue(HoraDesde);
        txtFechaHasta->SetValue(FechaHasta);
        txtHoraHasta->SetValue(HoraHasta);
        conMarcas = Conductores->Cargar(
            *Aplicacion(), Llamada(QStringLiteral("Guardias_Personal_Select")).Texto(QString::number(GuardiaId)), true);
    } else {
        // Setting today's date may already have run the proposal through textChanged. The direct
        // call covers the case where the text did not change, and a repeated start is ignored.
        txtFechaDesde->SetFecha(RelojSistema::Hoy());
        FinAutomatico();
    }
    // Nothing is remembered yet when the window opens, so a proposed end would count as different;
    // this removes the mark.
    FinesBlancos();
    Conductores->Mostrar();

    const bool consulta = TipoOperacion == 2;
    const bool alta = TipoOperacion == 0;
    // In Qt a disabled frame keeps its children disabled whatever their own state, so consulting
    // blocks every field placed inside it.
    fmeDatosPlantilla->setEnabled(!consulta);
    // Company, office and start can be chosen only while adding; a modification keeps the ones the
    // shift was stored with.
    for (QWidget* w : std::initializer_list<QWidget*>{cboEmpresa, cmdBuscaEmpresa, cboOfiTrafico, cmdBuscaOfiTrafico,
                                                      txtFechaDesde, txtHoraDesde})
        w->setEnabled(alta);
    // The end also stays locked when loading the drivers answered true, even in a modification.
    for (QWidget* w : std::initializer_list<QWidget*>{txtFechaHasta, txtHoraHasta, cmdIgual})
        w->setEnabled(!consulta && !conMarcas);
    cmdImprimir->setVisible(consulta);
    MostrarModo();
}

// Proposes the end from the start. With HorasGuardia at 8, a start at 20:00 gives an end at 04:00
// on the following day. While the date or the hour is still half typed it does nothing and the
// previous end stays.
void frmGuardiasABM::FinAutomatico()
{
    using namespace frmGuardiasABMInterno;
    const QDate fecha = FechaDe(txtFechaDesde);
    const QTime hora = HoraDe(txtHoraDesde);
    if (!fecha.isValid() || !hora.isValid())
        return;
    const QDateTime inicio(fecha, hora);
    // The same start is not processed twice, so an event that leaves it unchanged cannot overwrite
    // an end the user corrected by hand.
    if (inicio == m_ultimoInicio)
        return;
    m_ultimoInicio = inicio;
    if (!m_cargando)
        MarcarCambio();
    const QDateTime fin = inicio.addSecs(qint64(HorasGuardia) * 3600);
    {
        // The end is written silently: listeners to its text are not told, and the change was
        // already recorded above when it counts as one.
        const QSignalBlocker a(txtFechaHasta), b(txtHoraHasta);
        txtFechaHasta->SetFecha(fin.date());
        txtHoraHasta->SetFecha(QDate(), fin.time());
    }
    // The comparison is with the end as it was when a start field took the focus, so an end that
    // comes back to that value loses its mark.
    EditorGuardia::PintarFin(txtFechaHasta, txtFechaHasta->text() != m_fechaFinRecordada);
    EditorGuardia::PintarFin(txtHoraHasta, txtHoraHasta->text() != m_horaFinRecordada);
}

void frmGuardiasABM::FinesBlancos()
{
    EditorGuardia::PintarFin(txtFechaHasta, false);
    EditorGuardia::PintarFin(txtHoraHasta, false);
}

// Watches the four date and hour fields without consuming their events here; each one goes on to
// Ventana.
bool frmGuardiasABM::eventFilter(QObject* objeto, QEvent* evento)
{
    // Entering a start field takes the snapshot that FinAutomatico compares with; entering an end
    // field means the user has seen the proposal, so the marks go.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == txtFechaDesde || objeto == txtHoraDesde) {
            m_fechaFinRecordada = txtFechaHasta->text();
            m_horaFinRecordada = txtHoraHasta->text();
            if (objeto == txtFechaDesde)
                m_fechaDesdeRecordada = txtFechaDesde->text();
        } else if (objeto == txtFechaHasta || objeto == txtHoraHasta) {
            if (objeto == txtHoraHasta)
                m_fechaFinRecordada = txtFechaHasta->text();
            FinesBlancos();
        }
    } else if (evento->type() == QEvent::KeyPress && objeto == txtHoraHasta) {
        EditorGuardia::PintarFin(txtHoraHasta, false);
    } else if (evento->type() == QEvent::FocusOut && objeto == txtFechaDesde && !m_cargando) {
        // Leaving the start date with an invalid day, or one past the limit, puts today in its
        // place, which in turn proposes a new end.
        const QDate fecha = frmGuardiasABMInterno::FechaDe(txtFechaDesde);
        if (!fecha.isValid() || fecha > frmGuardiasABMInterno::kUltimaFecha)
            txtFechaDesde->SetFecha(RelojSistema::Hoy());
    }
    return Ventana::eventFilter(objeto, evento);
}

// Stops at the first failure and gives Falla the field to correct. The header goes first, then the
// dates, their order and the drivers.
bool frmGuardiasABM::ValidarGuardia()
{
    using namespace frmGuardiasABMInterno;
    if (!ValidarCabecera())
        return false;
    const QDate desde = FechaDe(txtFechaDesde);
    if (!desde.isValid())
        return Falla(QStringLiteral("Fecha Desde no es una fecha válida"), txtFechaDesde);
    const QDate hasta = FechaDe(txtFechaHasta);
    if (!hasta.isValid())
        return Falla(QStringLiteral("Fecha Hasta no es una fecha válida"), txtFechaHasta);
    // A missing hour counts as 00:00 for this comparison, so a shift from 22:00 to the next day
    // with no hour passes, while one ending on the same day does not.
    const QTime horaDesde = HoraDe(txtHoraDesde).isValid() ? HoraDe(txtHoraDesde) : QTime(0, 0);
    const QTime horaHasta = HoraDe(txtHoraHasta).isValid() ? HoraDe(txtHoraHasta) : QTime(0, 0);
    // Equal moments are refused too. When both days are the same the fault lies in the hour, so
    // that field is the one passed on.
    if (QDateTime(desde, horaDesde) >= QDateTime(hasta, horaHasta))
        return Falla(QStringLiteral("Fecha y Hora Hasta debe ser mayor a Fecha y Hora Desde"),
                     desde == hasta ? static_cast<QWidget*>(txtHoraHasta) : txtFechaHasta);
    // Rows hidden in the list do not count as drivers.
    if (!Conductores->Lista.HayVisibles())
        return Falla(QStringLiteral("La guardia debe tener al menos un conductor"), cmdAgregar);
    return true;
}

bool frmGuardiasABM::GrabarGuardia() { return ValidarGuardia() && GrabarCabecera(); }

Llamada frmGuardiasABM::LlamadaCabecera(bool alta, const QString& codigo, const QString& oficina) const
{
    using namespace frmGuardiasABMInterno;
    // The server gets month before day, unlike the screen: 05/03 typed for the 5th of March is
    // sent as 03/05. The parameters go by position, so their order matters.
    const QString formato = QStringLiteral("MM/dd/yyyy");
    const QString desde = FechaDe(txtFechaDesde).toString(formato) + QLatin1Char(' ') + HoraDe(txtHoraDesde).toString(QStringLiteral("HH:mm"));
    const QString hasta = FechaDe(txtFechaHasta).toString(formato) + QLatin1Char(' ') + HoraDe(txtHoraHasta).toString(QStringLiteral("HH:mm"));
    return Llamada(QStringLiteral("Guardias_ABM"))
        .Texto(alta ? QStringLiteral("A") : QStringLiteral("M"))
        .Texto(QString::number(alta ? 0 : GuardiaId))
        .Texto(cboEmpresa->currentText())
        .Texto(oficina)
        .Texto(codigo)
        .Texto(txtDescripcion->text())
        .Texto(desde)
        .Texto(hasta)
        .Texto(Aplicacion()->Usuario);
}

// The window can stay open after the header is stored, when some driver was not saved. The shift
// exists by then, so its company, office and start get the same lock as in a modification.
void frmGuardiasABM::CabeceraGrabada()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cboEmpresa, cmdBuscaEmpresa, cboOfiTrafico, cmdBuscaOfiTrafico,
                                                      txtFechaDesde, txtHoraDesde})
        w->setEnabled(false);
}

void frmGuardiasABM::MostrarHistorial()
{
    FuncionesVariasAuditoria::MostrarAuditoriaCambios(Llamada(QStringLiteral("Guardias_Audit_Consultar")).Entero(GuardiaId),
                                                      QStringLiteral("Guardias"));
}

// The report reads the shift by its id from the database, not from the fields. The control is not
// owned by this window, so it is cleared before use and again afterwards to leave no parameters
// behind.
void frmGuardiasABM::ImprimirGuardia()
{
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Guardias_Personal.rpt"));
    // Kept: letting the call drop the control would leave nothing to print with.
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    reporte->StoredProcParam[0] = QString::number(GuardiaId);
    reporte->StoredProcParam[1] = Aplicacion()->Usuario;
    reporte->WindowState = 2;
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    // This starts the report, so every setting has to be in place before it.
    reporte->SetAction(1);
    NEEDED1::LimpiarReporte(reporte);
}

ZOLM_VENTANA(frmGuardiasABM)

#include "moc_frmGuardiasABM.cpp"
