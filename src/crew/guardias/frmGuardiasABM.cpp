/*
 * Edits one shift in three modes given by TipoOperacion: 0 creates, 1 modifies and 2 only shows.
 * The caller sets the properties first; Form_Load then runs Design for the combos and the usual
 * shift length, and CargarDatosIniciales fills and locks the fields for the mode. While the user
 * types a start, FinAutomatico proposes the end. GrabarGuardia validates, saves the shift and then
 * its drivers, which need the shift's id, and closes the window only if everything was accepted.
 */
#include "frmGuardiasABM.h"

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
#include "app/RespuestaGrabacion.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmGuardiasABMInterno {

// Last day accepted, both as the upper limit of the date fields and when the focus leaves the
// start date.
const QDate kUltimaFecha(2079, 6, 6);

// What a date and an hour field hold, read from their texts (typed or put).
QDate FechaDe(const fpDateTime* campo) { return QDate::fromString(campo->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }
// An empty or half-typed text gives an invalid time instead of an error. FinAutomatico then waits
// for more typing, while ValidarGuardia counts it as midnight.
QTime HoraDe(const fpDateTime* campo) { return QTime::fromString(campo->text().trimmed(), QStringLiteral("HH:mm")); }

} // namespace frmGuardiasABMInterno
} // namespace

frmGuardiasABM::frmGuardiasABM(QWidget* padre) : Ventana(padre, QStringLiteral("Guardia"), QString())
{
    fmeDatosPlantilla = Control<QGroupBox>("fmeDatosPlantilla", QStringLiteral("Datos de la Guardia"));
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setMinimumContentsLength(22);
    cmdBuscaEmpresa = Control<QPushButton>("cmdBuscaEmpresa");
    cboOfiTrafico = Control<CuadroCombo>("cboOfiTrafico");
    cboOfiTrafico->setMinimumContentsLength(22);
    cmdBuscaOfiTrafico = Control<QPushButton>("cmdBuscaOfiTrafico");
    txtOfiTrafico = Control<QLabel>("txtOfiTrafico");
    txtCodigo = Control<QLabel>("txtCodigo");
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(50);
    txtFechaDesde = Control<fpDateTime>("txtFechaDesde");
    txtHoraDesde = Control<fpDateTime>("txtHoraDesde");
    txtFechaHasta = Control<fpDateTime>("txtFechaHasta");
    txtHoraHasta = Control<fpDateTime>("txtHoraHasta");
    EditorGuardia::PrepararHoras(txtHoraDesde, txtHoraHasta);
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(28);
    fmeConductores = Control<QGroupBox>("fmeConductores", QStringLiteral("Conductores"));
    grdEmpleados = Control<vaSpread>("grdEmpleados");
    grdEmpleados->SetOperationMode(ModoOperacion::Fila);
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("+"));
    cmdEliminar = Control<QPushButton>("cmdEliminar", QStringLiteral("-"));
    cmdArriba = Control<QPushButton>("cmdArriba", QStringLiteral("▲"));
    cmdAbajo = Control<QPushButton>("cmdAbajo", QStringLiteral("▼"));
    fmeBotones = Control<QFrame>("fmeBotones");
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    prg = Control<QProgressBar>("prg");
    // Takes the place of the buttons while GrabarGuardia is sending, and TerminarGrabacion hides
    // it again.
    prg->hide();

    // Filling the combos on loading also arrives here. m_cargando keeps that from counting as a
    // change by the user, who would otherwise be asked about losing changes nobody made.
    EditorGuardia::UnirCombos(this, cboEmpresa, cmdBuscaEmpresa, cboOfiTrafico, cmdBuscaOfiTrafico, QStringLiteral("Guardia"),
                              [this] {
                                  if (!m_cargando)
                                      HuboCambios = true;
                              });
    // The company is passed as a function, so the driver editor reads what the combo holds at the
    // moment it needs it and not what it held when the window was built.
    Conductores = new EditorConductores(this, {grdEmpleados, cmdAgregar, cmdEliminar, cmdArriba, cmdAbajo,
                                               {ColAsistencia, ColCierre, ColFlag, ColOrden},
                                               QStringLiteral("El conductor ya se encuentra asignado a la guardia."), true,
                                               [this] { return cboEmpresa->currentText(); }});
    connect(Conductores, &EditorConductores::Cambio, this, [this] { HuboCambios = true; });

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
    F::Poner(fmeConductores, F::Fila({F::Control(grdEmpleados).Estira(1),
                                      F::Columna({cmdAgregar, cmdEliminar, cmdArriba, cmdAbajo, F::Estirar()})}));
    F::Poner(fmeBotones, F::Botones({cmdHistorial, cmdImprimir}, {cmdAceptar, cmdCancelar, cmdSalir}).Margenes(0));
    F::Poner(this, F::Columna({fmeDatosPlantilla, F::Control(fmeConductores).Estira(1), prg, fmeBotones}));
    resize(860, 600);

    // The four fields report their focus and key events to eventFilter, which decides when a
    // proposed end is highlighted.
    for (fpDateTime* campo : {txtFechaDesde, txtHoraDesde, txtFechaHasta, txtHoraHasta})
        campo->installEventFilter(this);
    // textChanged also fires when the program writes the text, so the end follows a start set by
    // code. The end fields and the description use textEdited instead, which only typing by the
    // user triggers.
    connect(txtFechaDesde, &QLineEdit::textChanged, this, &frmGuardiasABM::FinAutomatico);
    connect(txtHoraDesde, &QLineEdit::textChanged, this, &frmGuardiasABM::FinAutomatico);
    for (fpDateTime* campo : {txtFechaHasta, txtHoraHasta})
        connect(campo, &QLineEdit::textEdited, this, [this] { HuboCambios = true; });
    connect(txtDescripcion, &QLineEdit::textEdited, this, [this] { HuboCambios = true; });
    connect(cmdIgual, &QPushButton::clicked, this, [this] {
        // Written by code, so textEdited stays silent and the change has to be marked by hand. The
        // highlight goes because the user chose this end; the hour is not copied.
        txtFechaHasta->SetValue(txtFechaDesde->text());
        FinesBlancos();
        HuboCambios = true;
    });
    connect(cmdHistorial, &QPushButton::clicked, this, &frmGuardiasABM::MostrarHistorial);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmGuardiasABM::ImprimirGuardia);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmGuardiasABM::GrabarGuardia);
    // Asks only if something changed, and a refusal keeps the window open. "Volver" closes without
    // asking, as it is shown only when consulting.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (HuboCambios && !EditorGuardia::PerderCambios(this))
            return;
        close();
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

frmGuardiasABM::~frmGuardiasABM() = default;

bool frmGuardiasABM::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtDescripcion, false);
    // Covers everything up to the end of the load, so that values put by code do not count as
    // changes.
    m_cargando = true;
    // Before the data: a new shift needs HorasGuardia to work out its end, and the combos need
    // their lists before a text is put in them.
    Design();
    for (fpDateTime* fecha : {txtFechaDesde, txtFechaHasta}) {
        FuncionesVarias::ConfigurarFecha(fecha);
        fecha->SetRango(QDate(1900, 1, 1), frmGuardiasABMInterno::kUltimaFecha);
    }
    CargarDatosIniciales();
    EditorGuardia::MostrarOficina(PermiteCambiarOfiTrafico, cboOfiTrafico, cmdBuscaOfiTrafico, txtOfiTrafico);
    m_cargando = false;
    // Cleared at the very end, since the driver editor's signal sets it without looking at
    // m_cargando.
    HuboCambios = false;
    return true;
}

bool frmGuardiasABM::Design()
{
    if (m_disenioAplicado)
        return true;
    // Raised before the call, so the procedure is asked once per window and a later Design returns
    // at once.
    m_disenioAplicado = true;
    ClsAplicacion& app = *Aplicacion();
    {
        // Loading the list must not set off the company combo's own reactions, which could start
        // another query while this answer is still being read.
        const QSignalBlocker silencio(cboEmpresa);
        app.CargarControlesMR(
            this, Llamada(QStringLiteral("frmGuardiasABM_Design")).Texto(app.Empresa).Texto(app.Legajo).Texto(Empresa), false);
    }
    // After the control lists the same answer may bring the usual length of a shift, in hours. If
    // that result is absent HorasGuardia keeps its value; a text that is not a whole number
    // becomes 0, and the proposed end then equals the start.
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        HorasGuardia = app.Campo(1).trimmed().toInt();
    // Moves past the results nobody reads, so that the driver query made on loading starts with
    // none pending.
    while (app.HayMasResultados()) {
    }
    // Flag and Orden get width 0: they carry data of each driver's row without showing it. The
    // titles have to keep the order of the column numbers used for the driver editor.
    EditorGuardia::PrepararGrilla(grdEmpleados, {{"Empresa", 8}, {"Legajo", 8}, {"Empleado", 31}, {"Asistencia", 14},
                                                 {"Cierre", 14}, {"Flag", 0}, {"Orden", 0}});
    return true;
}

void frmGuardiasABM::CargarDatosIniciales()
{
    // The office goes both to the combo and to the label. MostrarOficina later leaves in use the
    // one that suits the user's permission, and OficinaEnviada reads that same one.
    cboEmpresa->setEditText(Empresa);
    cboOfiTrafico->setEditText(OficinaDeTrafico);
    txtOfiTrafico->setText(OficinaDeTrafico);
    bool conMarcas = false;
    if (TipoOperacion != 0) {
        FuncionesVarias::ComboValidarCodigoOpcional(false, cboOfiTrafico);
        txtCodigo->setText(Codigo);
        txtDescripcion->setText(Descripcion);
        // The start goes in before the end on purpose. Writing it can run FinAutomatico, which
        // proposes an end; the stored end written next replaces it. With a length of 8 hours, a
        // shift from 08:00 to 14:00 would otherwise open showing 16:00.
        txtFechaDesde->SetValue(FechaDesde);
        txtHoraDesde->SetValue(HoraDesde);
        txtFechaHasta->SetValue(FechaHasta);
        txtHoraHasta->SetValue(HoraHasta);
        // The result is kept because it decides below whether the end of the shift can still be
        // changed.
        conMarcas = Conductores->Cargar(
            *Aplicacion(), Llamada(QStringLiteral("Guardias_Personal_Select")).Texto(QString::number(GuardiaId)), true);
    } else {
        // Only a placeholder: the real code is asked for when saving.
        txtCodigo->setText(QStringLiteral("(Nuevo)"));
        txtFechaDesde->SetFecha(RelojSistema::Hoy());
        FinAutomatico();
    }
    // The highlight tells the user that an end has moved, and nothing the load wrote is news in
    // that sense.
    FinesBlancos();
    Conductores->Mostrar();

    const bool consulta = TipoOperacion == 2;
    const bool alta = TipoOperacion == 0;
    // Disabling the group also disables the fields inside it, whatever each one is set to below.
    fmeDatosPlantilla->setEnabled(!consulta);
    // Company, office and start are fixed once the shift exists, so a modification reaches only
    // the description, the drivers and, if conMarcas allows it, the end.
    for (QWidget* w : std::initializer_list<QWidget*>{cboEmpresa, cmdBuscaEmpresa, cboOfiTrafico, cmdBuscaOfiTrafico,
                                                      txtFechaDesde, txtHoraDesde})
        w->setEnabled(alta);
    for (QWidget* w : std::initializer_list<QWidget*>{txtFechaHasta, txtHoraHasta, cmdIgual})
        w->setEnabled(!consulta && !conMarcas);
    // Consulting swaps "Aceptar" and "Cancelar" for "Volver" and "Imprimir". The history only
    // needs a shift that exists, so it is enabled in modes 1 and 2.
    cmdAceptar->setVisible(!consulta);
    cmdCancelar->setVisible(!consulta);
    cmdSalir->setVisible(consulta);
    cmdImprimir->setVisible(consulta);
    cmdHistorial->setEnabled(!alta);
    Conductores->PermitirCambios(!consulta);
}

// Proposes the end as the start plus HorasGuardia. With 12 hours, a start on the 10th at 20:00
// gives the 11th at 08:00. It runs on each change of the start's text, so it has to put up with
// incomplete values.
void frmGuardiasABM::FinAutomatico()
{
    using namespace frmGuardiasABMInterno;
    const QDate fecha = FechaDe(txtFechaDesde);
    const QTime hora = HoraDe(txtHoraDesde);
    if (!fecha.isValid() || !hora.isValid())
        return;
    const QDateTime inicio(fecha, hora);
    // The same start again must leave the end alone, or an end corrected by hand would be
    // overwritten although the start had not really changed.
    if (inicio == m_ultimoInicio)
        return;
    m_ultimoInicio = inicio;
    if (!m_cargando)
        HuboCambios = true;
    // Widened before multiplying, so the seconds are computed in 64 bits. Adding them to a full
    // date-time carries the end into the next day by itself.
    const QDateTime fin = inicio.addSecs(qint64(HorasGuardia) * 3600);
    {
        // Signals are held back so that this proposal does not reach the end fields' listeners.
        const QSignalBlocker a(txtFechaHasta), b(txtHoraHasta);
        txtFechaHasta->SetFecha(fin.date());
        txtHoraHasta->SetFecha(QDate(), fin.time());
    }
    // Compared with the texts noted when the focus entered the start field, each field on its own.
    // If the end was the 10th at 16:00 and becomes the 10th at 18:00, only the hour is
    // highlighted.
    EditorGuardia::PintarFin(txtFechaHasta, txtFechaHasta->text() != m_fechaFinRecordada);
    EditorGuardia::PintarFin(txtHoraHasta, txtHoraHasta->text() != m_horaFinRecordada);
}

void frmGuardiasABM::FinesBlancos()
{
    EditorGuardia::PintarFin(txtFechaHasta, false);
    EditorGuardia::PintarFin(txtHoraHasta, false);
}

// Keeps the highlight in step with what the user has seen. Entering a start field notes the
// current end as the point of comparison; entering an end field, or typing in its hour, clears the
// mark. No event is held back: all go on to Ventana.
bool frmGuardiasABM::eventFilter(QObject* objeto, QEvent* evento)
{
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
        // Checked on leaving and not while typing, when a partial date is normal. Something like
        // 31/02 or a day after kUltimaFecha turns into today, and the changed text moves the end
        // as well. It is skipped during the load.
        const QDate fecha = frmGuardiasABMInterno::FechaDe(txtFechaDesde);
        if (!fecha.isValid() || fecha > frmGuardiasABMInterno::kUltimaFecha)
            txtFechaDesde->SetFecha(RelojSistema::Hoy());
    }
    return Ventana::eventFilter(objeto, evento);
}

// Both for the new code and for saving, the office must come from the control the user actually
// has in view; the other one may hold an older text.
QString frmGuardiasABM::OficinaEnviada() const
{
    return PermiteCambiarOfiTrafico ? cboOfiTrafico->currentText() : txtOfiTrafico->text();
}

// Checks in the order of the fields and stops at the first failure, with its message and the focus
// on the field. Nothing is sent to the server before all of it has passed.
bool frmGuardiasABM::ValidarGuardia()
{
    using namespace frmGuardiasABMInterno;
    const auto falla = [](const QString& texto, QWidget* foco) {
        FuncionesVarias::MostrarMensaje(texto);
        foco->setFocus();
        return false;
    };
    if (cboEmpresa->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, cboEmpresa))
        return falla(QStringLiteral("Debe ingresar una Empresa para la Guardia"), cboEmpresa);
    // Without the permission the office is a fixed label the user cannot correct, so it is not
    // checked.
    if (PermiteCambiarOfiTrafico
        && (cboOfiTrafico->currentText().trimmed().isEmpty()
            || !FuncionesVarias::ComboValidarCodigoOpcional(false, cboOfiTrafico)))
        return falla(QStringLiteral("Debe ingresar una Oficina de Tráfico para la Guardia"), cboOfiTrafico);
    if (txtDescripcion->text().trimmed().isEmpty())
        return falla(QStringLiteral("Debe ingresar una descripción para la Guardia"), txtDescripcion);
    const QDate desde = FechaDe(txtFechaDesde);
    if (!desde.isValid())
        return falla(QStringLiteral("Fecha Desde no es una fecha válida"), txtFechaDesde);
    const QDate hasta = FechaDe(txtFechaHasta);
    if (!hasta.isValid())
        return falla(QStringLiteral("Fecha Hasta no es una fecha válida"), txtFechaHasta);
    // For the comparison an hour that cannot be read counts as 00:00, so a shift ending the next
    // day passes even without hours.
    const QTime horaDesde = HoraDe(txtHoraDesde).isValid() ? HoraDe(txtHoraDesde) : QTime(0, 0);
    const QTime horaHasta = HoraDe(txtHoraHasta).isValid() ? HoraDe(txtHoraHasta) : QTime(0, 0);
    // The end must be strictly later: 08:00 to 08:00 on one day is refused. With equal dates the
    // focus goes to the closing hour, otherwise to the closing date.
    if (QDateTime(desde, horaDesde) >= QDateTime(hasta, horaHasta))
        return falla(QStringLiteral("Fecha y Hora Hasta debe ser mayor a Fecha y Hora Desde"),
                     desde == hasta ? static_cast<QWidget*>(txtHoraHasta) : txtFechaHasta);
    // Asks about visible rows, not about the size of Filas, which is what the progress bar is
    // measured with.
    if (!Conductores->Lista.HayVisibles())
        return falla(QStringLiteral("La guardia debe tener al menos un conductor"), cmdAgregar);
    return true;
}

// Undoes the change of buttons for the progress bar. Every way out of GrabarGuardia after that
// change has to pass here, or the window would be left without buttons.
void frmGuardiasABM::TerminarGrabacion()
{
    prg->hide();
    fmeBotones->show();
}

bool frmGuardiasABM::GrabarGuardia()
{
    using namespace frmGuardiasABMInterno;
    if (!ValidarGuardia())
        return false;
    ClsAplicacion& app = *Aplicacion();
    // Held in an optional so that the wait cursor can be dropped by hand before a message is
    // shown, not only when the method ends.
    std::optional<CursorEspera> espera(std::in_place);
    // Hiding the buttons prevents a second "Aceptar" during the save. The repaint below draws this
    // at once, as the calls to the server do not let the window refresh itself.
    fmeBotones->hide();
    prg->setRange(0, int(Conductores->Lista.Filas.size()));
    prg->setValue(0);
    prg->show();
    repaint();
    const QString oficina = OficinaEnviada();
    const bool alta = TipoOperacion == 0;
    QString codigo = txtCodigo->text();
    if (alta) {
        // Asked for at the moment of saving because it depends on the company and office finally
        // chosen. If none comes back, nothing has been saved yet and the window simply stays open.
        codigo = EditorGuardia::CodigoNuevo(app, cboEmpresa->currentText(), oficina);
        if (codigo.isEmpty()) {
            espera.reset();
            TerminarGrabacion();
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo obtener el código de la guardia."));
            return false;
        }
    }
    // The fields show the day first but the procedure takes the month first: "05/03/2024" on
    // screen goes out as "03/05/2024".
    const QString formato = QStringLiteral("MM/dd/yyyy");
    const QString desde = FechaDe(txtFechaDesde).toString(formato) + QLatin1Char(' ') + HoraDe(txtHoraDesde).toString(QStringLiteral("HH:mm"));
    const QString hasta = FechaDe(txtFechaHasta).toString(formato) + QLatin1Char(' ') + HoraDe(txtHoraHasta).toString(QStringLiteral("HH:mm"));
    // "A" with id 0 creates and "M" with the real id modifies. The drivers are not part of this
    // call.
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Guardias_ABM"))
                                                                     .Texto(alta ? QStringLiteral("A") : QStringLiteral("M"))
                                                                     .Texto(QString::number(alta ? 0 : GuardiaId))
                                                                     .Texto(cboEmpresa->currentText())
                                                                     .Texto(oficina)
                                                                     .Texto(codigo)
                                                                     .Texto(txtDescripcion->text())
                                                                     .Texto(desde)
                                                                     .Texto(hasta)
                                                                     .Texto(app.Usuario));
    // A refused shift ends the save here, before any driver is sent, and everything typed stays
    // for another try.
    if (!r.Aceptada()) {
        espera.reset();
        TerminarGrabacion();
        EditorGuardia::AvisarRechazo(r, QStringLiteral("Ya existe una guardia con ese Código."));
        return false;
    }
    if (alta) {
        // The id must be stored before the drivers are sent, since they are saved under it. It
        // also lets a second "Aceptar" modify this shift instead of creating another.
        GuardiaId = r.Valor("id").trimmed().toInt();
        Codigo = codigo;
    }
    // Added and removed drivers go through separate procedures, tied to the shift's own save by
    // the revision it returned. The result lists the refused ones and does not stop the save.
    const QStringList rechazos = EnviarConductores(app, Conductores->Lista, QStringLiteral("Guardias_Personal_Ins"),
                                                   QStringLiteral("Guardias_Personal_Del"), QString::number(GuardiaId),
                                                   r.Valor("Audit_Revision"), [this](int fila) { prg->setValue(fila); });
    espera.reset();
    TerminarGrabacion();
    if (!rechazos.isEmpty()) {
        // The shift stands: the window goes on as its modification, and
        // "Aceptar" sends again only the drivers still marked.
        TipoOperacion = 1;
        txtCodigo->setText(Codigo);
        cmdHistorial->setEnabled(true);
        // The same fields that CargarDatosIniciales locks for a modification, because from now on
        // the shift exists on the server.
        for (QWidget* w : std::initializer_list<QWidget*>{cboEmpresa, cmdBuscaEmpresa, cboOfiTrafico, cmdBuscaOfiTrafico,
                                                          txtFechaDesde, txtHoraDesde})
            w->setEnabled(false);
        Conductores->Mostrar();
        Conductores->HabilitarBotones();
        FuncionesVarias::MostrarMensaje(QStringLiteral("La guardia se grabó, pero no se pudieron grabar estos conductores:\n")
                                        + rechazos.join(QLatin1Char('\n')));
        return false;
    }
    // A new shift has shown only "(Nuevo)" so far, so this message is where the user learns its
    // code. After a partly refused save the code is already on screen, and the retry closes
    // without it.
    if (alta)
        Plataforma::MsgBox(QStringLiteral("Se creó la guardia con el código '") + codigo + QLatin1Char('\''), vb::vbInformation,
                           QString(), this);
    close();
    return true;
}

void frmGuardiasABM::MostrarHistorial()
{
    // Looks the history up by GuardiaId, which is why the button stays off for a shift not yet
    // saved.
    FuncionesVariasAuditoria::MostrarAuditoriaCambios(Llamada(QStringLiteral("Guardias_Audit_Consultar")).Entero(GuardiaId),
                                                      QStringLiteral("Guardias"));
}

// Clears the report control before and after, so that no parameter passes from one report to
// another. File, database, parameters and window settings must all be in place before SetAction,
// which starts the report with what it finds.
void frmGuardiasABM::ImprimirGuardia()
{
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Guardias_Personal.rpt"));
    // Kept: letting the call drop the control would leave nothing to print with.
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    // The report takes its parameters by position: the shift first, the user second.
    reporte->StoredProcParam[0] = QString::number(GuardiaId);
    reporte->StoredProcParam[1] = Aplicacion()->Usuario;
    reporte->WindowState = 2;
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->SetAction(1);
    NEEDED1::LimpiarReporte(reporte);
}

ZOLM_VENTANA(frmGuardiasABM)

#include "moc_frmGuardiasABM.cpp"
