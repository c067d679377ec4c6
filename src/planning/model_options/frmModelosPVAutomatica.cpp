/*
 * Edits the automatic release for sale of a model: whether it is on, the day the process starts
 * and the range of service dates, plus a second set for the linked model when outbound and return
 * go as a pair. Form_Load puts in defaults counted from today, and CargarDatos then lays the
 * stored settings over them. The date fields are watched and their handlers run on values set by
 * code too, so the order of assignments matters. Aceptar validates and sends one or two calls as a
 * batch; the dialog then hides, leaving the outcome in m_cancelar.
 */
#include "frmModelosPVAutomatica.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <cmath>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmModelosPVAutomaticaHistorico.h"
#include "platform/Formatos.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "ui/CalendarioMeses.h"
#include "platform/fpDateTime.h"
#include "ui/ClsSeguridad.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmModelosPVAutomaticaInterno {

const QString kSubsistema = QStringLiteral("Planificacion");
const QString kAccionCorrerProceso = QStringLiteral("Correr Proceso Puesta Automática");
const QDate kMaximo(2079, 6, 6);

// A date argument: the day at 00:00, or an empty text without a date.
void ArgumentoFecha(Llamada& llamada, const QDate& fecha)
{
    // Arguments go by position, so a missing date must still add one; leaving it out would shift
    // every argument after it.
    if (fecha.isValid())
        llamada.FechaHora(QDateTime(fecha, QTime(0, 0)));
    else
        llamada.Texto(QString());
}

// Turns a label into a colour key for the calendars. A QLabel does not paint its background by
// default, so the palette alone would show nothing without setAutoFillBackground. The same pointer
// is returned, which lets the call wrap the creation of the label.
QLabel* Leyenda(QLabel* etiqueta, const QColor& fondo)
{
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::Window, fondo);
    paleta.setColor(QPalette::WindowText, Qt::black);
    etiqueta->setPalette(paleta);
    etiqueta->setAutoFillBackground(true);
    etiqueta->setMargin(3);
    return etiqueta;
}

} // namespace frmModelosPVAutomaticaInterno
} // namespace

frmModelosPVAutomatica::frmModelosPVAutomatica(QWidget* padre)
    : Ventana(padre, QStringLiteral("Puesta a la venta automática"), QStringLiteral("Planificacion"))
{
    namespace I = frmModelosPVAutomaticaInterno;
    lblTitulo[0] = Control<QLabel>("lblTitulo", QStringLiteral("Empresa"));
    lblTitulo[1] = Control<QLabel>("lblTitulo", QStringLiteral("Servicio"));
    lblTitulo[2] = Control<QLabel>("lblTitulo", QStringLiteral("Servicio VTA."));
    // The three labels share one object name; the Index property tells them apart.
    for (int i = 0; i < 3; ++i)
        lblTitulo[i]->setProperty("Index", i);
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    lblServicioVta = Control<QLabel>("lblServicioVta");
    for (QLabel* l : {lblEmpresa, lblServicio, lblServicioVta})
        EstiloNegrita::Fijar(l);
    fraPuesta = Control<QGroupBox>("fraPuesta", QStringLiteral("Puesta a la venta automática"));
    optPuestaAutomaticaHabilitar = Control<QRadioButton>("optPuestaAutomaticaHabilitar", QStringLiteral("Habilitar"));
    optPuestaAutomaticaDeshabilitar =
        Control<QRadioButton>("optPuestaAutomaticaDeshabilitar", QStringLiteral("Deshabilitar"));
    fraHabilitar = Control<QGroupBox>("fraHabilitar", QStringLiteral("Servicio de Ida"));
    fpFechaProcesoDesde = Control<fpDateTime>("fpFechaProcesoDesde");
    fpFechaServicioDesde = Control<fpDateTime>("fpFechaServicioDesde");
    fpFechaServicioHasta = Control<fpDateTime>("fpFechaServicioHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(26);
    lblUltimoProceso = Control<QLabel>("lblUltimoProceso");
    fraHabilitarVuelta = Control<QGroupBox>("fraHabilitarVuelta", QStringLiteral("Servicio de Vuelta"));
    fpFechaProcesoDesdeVuelta = Control<QLineEdit>("fpFechaProcesoDesdeVuelta");
    fpFechaServicioDesdeVuelta = Control<fpDateTime>("fpFechaServicioDesdeVuelta");
    fpFechaServicioHastaVuelta = Control<QLineEdit>("fpFechaServicioHastaVuelta");
    lblUltimoProcesoVinculado = Control<QLabel>("lblUltimoProcesoVinculado");
    // The return's process start and end follow the outbound's: shown, not typed.
    for (QLineEdit* campo : {fpFechaProcesoDesdeVuelta, fpFechaServicioHastaVuelta}) {
        campo->setReadOnly(true);
        campo->setFocusPolicy(Qt::NoFocus);
    }
    lblCalendario[0] = Control<QLabel>("lblCalendario", QStringLiteral("Dias puestos a la venta"));
    lblCalendario[1] = Control<QLabel>("lblCalendario", QStringLiteral("Dias puestos a la venta (Vuelta)"));
    SSMonth1 = Control<CalendarioMensual>("SSMonth1");
    SSMonth2 = Control<CalendarioMensual>("SSMonth2");
    lblPuestaManual = I::Leyenda(Control<QLabel>("lblPuestaManual", QStringLiteral("Puesta Manual")), QColor(255, 192, 192));
    lblPuestaAutomatica =
        I::Leyenda(Control<QLabel>("lblPuestaAutomatica", QStringLiteral("Puesta Automática")), QColor(192, 255, 255));
    lblDesdoble = I::Leyenda(Control<QLabel>("lblDesdoble", QStringLiteral("Desdoble")), QColor(192, 255, 192));
    lblEventual = I::Leyenda(Control<QLabel>("lblEventual", QStringLiteral("Eventual")), QColor(255, 255, 192));
    linAdicional = Control<QFrame>("linAdicional");
    linAdicional->setFrameShape(QFrame::HLine);
    linAdicional->setLineWidth(2);
    linAdicional->setFixedWidth(20);
    lblAdicional = Control<QLabel>("lblAdicional", QStringLiteral("Existe Adicional"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    fraAlta = Control<QGroupBox>("fraAlta");
    lblAltaUsuario = Control<QLabel>("lblAltaUsuario");
    lblAltaFecha = Control<QLabel>("lblAltaFecha");
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    // Created with the action name that the permission checks in eventFilter and CorrerProceso use
    // as well. It stays hidden until the mouse gesture handled in eventFilter reveals it.
    cmdCorrerProceso = Control<QPushButton>("cmdCorrerProceso", QStringLiteral("Correr Proceso"), I::kAccionCorrerProceso);
    cmdCorrerProceso->hide();
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    // Only the fields that can be typed in get a range. The return's process start and service end
    // are plain line edits filled by code, so they need just the matching width.
    for (fpDateTime* campo : {fpFechaProcesoDesde, fpFechaServicioDesde, fpFechaServicioHasta, fpFechaServicioDesdeVuelta}) {
        FuncionesVarias::ConfigurarFecha(campo);
        campo->SetRango(QDate(1900, 1, 1), I::kMaximo);
        campo->setMinimumWidth(95);
    }
    for (QLineEdit* campo : {fpFechaProcesoDesdeVuelta, fpFechaServicioHastaVuelta})
        campo->setMinimumWidth(95);
    // A hidden widget normally gives up its place in the layout. Keeping it stops the rest of the
    // dialog from jumping when one of these frames is hidden or shown; Disponer takes this back
    // for a single model.
    for (QWidget* marco : {static_cast<QWidget*>(fraHabilitar), static_cast<QWidget*>(fraHabilitarVuelta)}) {
        QSizePolicy forma = marco->sizePolicy();
        forma.setRetainSizeWhenHidden(true);
        marco->setSizePolicy(forma);
    }

    namespace F = Formulario;
    F::Poner(fraPuesta, F::Fila({optPuestaAutomaticaHabilitar, F::Espacio(24), optPuestaAutomaticaDeshabilitar, F::Estirar()}));
    F::Poner(fraHabilitar, F::Campos({{"Comienzo proceso", fpFechaProcesoDesde},
                                      {"Comienzo servicio", fpFechaServicioDesde},
                                      {"Fin servicio", fpFechaServicioHasta, cmdIgual},
                                      {"Ultima fecha procesada", lblUltimoProceso}}));
    F::Poner(fraHabilitarVuelta, F::Campos({{"Comienzo proceso", fpFechaProcesoDesdeVuelta},
                                            {"Comienzo servicio", fpFechaServicioDesdeVuelta},
                                            {"Fin servicio", fpFechaServicioHastaVuelta},
                                            {"Ultima fecha procesada", lblUltimoProcesoVinculado}}));
    F::Poner(fraAlta, F::Fila({"Usuario", lblAltaUsuario, F::Espacio(16), "Fecha", lblAltaFecha, F::Estirar()}));
    F::Poner(this,
             F::Columna({F::Fila({lblTitulo[0], lblEmpresa, F::Espacio(20), lblTitulo[1], lblServicio, F::Espacio(20),
                                  lblTitulo[2], lblServicioVta, F::Estirar()}),
                         fraPuesta,
                         F::Fila({F::Control(fraHabilitar).Estira(1), F::Control(fraHabilitarVuelta).Estira(1)}),
                         F::Fila({F::Columna({lblCalendario[0], SSMonth1, F::Estirar()}),
                                  F::Columna({lblCalendario[1], SSMonth2, F::Estirar()}),
                                  F::Columna({lblPuestaManual, lblPuestaAutomatica, lblDesdoble, lblEventual,
                                              F::Fila({linAdicional, lblAdicional, F::Estirar()}), F::Estirar(),
                                              cmdBuscar}),
                                  F::Estirar()}),
                         fraAlta, F::Botones({cmdCorrerProceso, cmdHistorial}, {cmdAceptar, cmdCancelar})}));

    // Each typed date gets its own handler. They are attached only after the fields have been
    // configured, so setting the ranges does not run them.
    Vigilar(fpFechaProcesoDesde, &frmModelosPVAutomatica::CambioProcesoDesde);
    Vigilar(fpFechaServicioDesde, &frmModelosPVAutomatica::CambioServicioDesde);
    Vigilar(fpFechaServicioHasta, &frmModelosPVAutomatica::CambioServicioHasta);
    Vigilar(fpFechaServicioDesdeVuelta, &frmModelosPVAutomatica::CambioServicioDesdeVuelta);
    // The return's start needs a filter besides its handler, because its limits are checked on
    // leaving the field or pressing Enter, not while a date is half typed.
    fpFechaServicioDesdeVuelta->installEventFilter(this);
    fraPuesta->installEventFilter(this);
    // Qt delivers a mouse event to the child under the pointer first, so the filter goes on each
    // child as well as on the frame. This has to follow the layout of fraPuesta, which is what
    // places the options inside it.
    for (QWidget* hijo : fraPuesta->findChildren<QWidget*>())
        hijo->installEventFilter(this);

    // toggled fires for the button that goes off as well as for the one that goes on, so switching
    // the option runs OpcionCambiada twice.
    connect(optPuestaAutomaticaHabilitar, &QRadioButton::toggled, this, &frmModelosPVAutomatica::OpcionCambiada);
    connect(optPuestaAutomaticaDeshabilitar, &QRadioButton::toggled, this, &frmModelosPVAutomatica::OpcionCambiada);
    connect(cmdIgual, &QPushButton::clicked, this,
            [this] { fpFechaServicioHasta->SetFecha(FechaDe(fpFechaServicioDesde->text())); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmModelosPVAutomatica::Buscar);
    connect(cmdHistorial, &QPushButton::clicked, this, [this] {
        // The window lives on the stack, which is enough because the modal call returns only once
        // it is closed. Its fields have to be filled before that call.
        frmModelosPVAutomaticaHistorico historial(this);
        historial.Empresa = Empresa;
        historial.Servicio = Servicio;
        historial.ServicioVinculado = ServicioVinculado;
        historial.EsIda = EsIda;
        historial.EsIdaVuelta = EsIdaVuelta;
        Plataforma::MostrarModal(&historial);
    });
    connect(cmdCorrerProceso, &QPushButton::clicked, this, &frmModelosPVAutomatica::CorrerProceso);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmModelosPVAutomatica::Aceptar);
    // PuedeSalir can keep the dialog open. Hiding instead of unloading keeps the object alive, so
    // m_cancelar and the fields can still be read afterwards.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (!PuedeSalir())
            return;
        m_cancelar = true;
        hide();
    });
    VigilarCambios({this});
    // Comes after the whole dialog has been put under watch, to take the calendars out again:
    // moving through them is not an edit to save.
    NoSonCambios({SSMonth1, SSMonth2});
}

// The fields lose the focus while the dialog goes: their rules must not run on what is gone.
frmModelosPVAutomatica::~frmModelosPVAutomatica()
{
    for (QObject* hijo : findChildren<QObject*>())
        disconnect(hijo, nullptr, this, nullptr);
    // Event filters are not connections, so the loop above does not stop them. Without this, a
    // focus loss during destruction could still reach eventFilter and the date rule behind it.
    fpFechaServicioDesdeVuelta->removeEventFilter(this);
}

// Pads a time so that plain text comparison follows the clock. As text, "9:30" sorts after
// "10:00"; as "09:30" it sorts before it. Seconds are dropped, so "9:30:15" also becomes "09:30".
// Text that matches neither form comes back trimmed, and then compares as ordinary text.
QString frmModelosPVAutomatica::HoraComparable(const QString& hora)
{
    const QString t = hora.trimmed();
    for (const QString& forma : {QStringLiteral("H:mm"), QStringLiteral("H:mm:ss")}) {
        const QTime h = QTime::fromString(t, forma);
        if (h.isValid())
            return h.toString(QStringLiteral("hh:mm"));
    }
    return t;
}

// Gives the days between the outbound's date and the earliest return: the whole days of the
// journey, plus one unless the outbound's time is earlier than the return's. With 1.5 days, out at
// 08:00 and back at 20:00 gives 1 + 0 = 1; out at 22:00 and back at 06:00 gives 1 + 1 = 2. Equal
// times count as too late and add the day.
int frmModelosPVAutomatica::Desfasaje(double diasServicio, const QString& horaIda, const QString& horaVuelta)
{
    const int dias = int(std::floor(diasServicio));
    return dias + (HoraComparable(horaIda) < HoraComparable(horaVuelta) ? 0 : 1);
}

bool frmModelosPVAutomatica::Form_Load()
{
    lblEmpresa->setText(Empresa);
    // For a pair, lblServicio shows the outbound model and lblServicioVta the return, whichever of
    // the two the dialog was opened for; EsIda says which one Servicio is.
    if (EsIdaVuelta) {
        lblServicio->setText(EsIda ? Servicio : ServicioVinculado);
        lblServicioVta->setText(EsIda ? ServicioVinculado : Servicio);
    } else {
        lblServicio->setText(Servicio);
    }
    Disponer();
    const QDate hoy = RelojSistema::Hoy();
    // These defaults must be in place before CargarDatos, which returns early when a result set is
    // missing and then leaves them standing.
    fpFechaProcesoDesde->SetFecha(hoy);
    fpFechaServicioDesde->SetFecha(hoy);
    // addMonths stops at the end of a shorter month: from 31 January in a common year it gives 28
    // February.
    fpFechaServicioHasta->SetFecha(hoy.addMonths(1));
    PrepararCalendario(SSMonth1);
    PrepararCalendario(SSMonth2);
    // The state to start from until the stored settings are read. It comes after Disponer, which
    // shows the return frame for a pair.
    fraHabilitar->show();
    fraHabilitarVuelta->hide();
    CargarDatos();
    return true;
}

// Fits the dialog to a single model or a pair by showing or hiding everything that belongs to the
// return.
void frmModelosPVAutomatica::Disponer()
{
    const bool par = EsIdaVuelta;
    lblTitulo[1]->setText(par ? QStringLiteral("Servicio IDA") : QStringLiteral("Servicio"));
    lblCalendario[0]->setText(par ? QStringLiteral("Dias puestos a la venta (Ida)") : QStringLiteral("Dias puestos a la venta"));
    for (QWidget* w : {static_cast<QWidget*>(lblTitulo[2]), static_cast<QWidget*>(lblServicioVta),
                       static_cast<QWidget*>(lblCalendario[1]), static_cast<QWidget*>(SSMonth2),
                       static_cast<QWidget*>(fraHabilitarVuelta)})
        w->setVisible(par);
    if (!par) {
        // A single model has no return frame to keep room for.
        QSizePolicy forma = fraHabilitarVuelta->sizePolicy();
        forma.setRetainSizeWhenHidden(false);
        fraHabilitarVuelta->setSizePolicy(forma);
    }
    // Runs last, because the size that fits depends on what was shown, hidden or released above.
    adjustSize();
}

// The settings stored for the model; also after the job ran.
void frmModelosPVAutomatica::CargarDatos()
{
    // One query answers in up to three steps: the maximum days for the return, the length of the
    // outbound journey, and the stored settings. If the results end early, the method returns and
    // the fields keep what they had.
    ClsAplicacion* app = Aplicacion();
    const Llamada diseno = Llamada(QStringLiteral("frmModelosPVAutomatica_Design2")).Texto(Empresa).Texto(Servicio);
    // Text that is not a whole number gives 0 here, since toInt does not fail loudly.
    if (app->ConsultarSQLMR(false, diseno, false))
        m_maxDiasVuelta = app->Campo(QStringLiteral("MaxDiasParaLaVuelta")).trimmed().toInt();
    if (!app->HayMasResultados())
        return;
    if (app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        // A length that cannot be read counts as 0 days, which leaves an offset of 0 or 1 decided
        // by the two times alone.
        const double dias = Formatos::LeerNumero(app->Campo(QStringLiteral("DiasQueDuraElServicioDeIDA"))).value_or(0.0);
        m_desfasaje = Desfasaje(dias, HoraIda, HoraVuelta);
        // The defaults of the opening follow the offset now known.
        CambioServicioDesde();
    }
    if (!app->HayMasResultados() || !app->ConsultarSQLMR(true, Sentencia::Pendiente(), false))
        return;
    struct Ajustes {
        QString puesta, usuario, fecha, proceso, desde, hasta, control, procesoV, desdeV, hastaV, controlV;
    };
    auto campo = [app](const char* nombre) { return app->Campo(QLatin1String(nombre)).trimmed(); };
    // The whole row is copied before any field is touched, so nothing the field handlers do can
    // alter what is still to be read. The struct is filled by position: the calls must keep the
    // order in which its members are declared.
    const Ajustes a{campo("PuestaAutomatica"),   campo("AltaUsuario"),         campo("AltaFecha"),
                    campo("FechaProcesoDesde"),  campo("FechaServicioDesde"),  campo("FechaServicioHasta"),
                    campo("FechaControlProceso"), campo("FechaProcesoDesdeV"), campo("FechaServicioDesdeV"),
                    campo("FechaServicioHastaV"), campo("FechaControlProcesoV")};
    lblAltaUsuario->setText(a.usuario);
    lblAltaFecha->setText(a.fecha);
    // Any value other than "0" counts as enabled, an empty one included.
    if (a.puesta != QLatin1String("0")) {
        // The option is set before the dates, so the stored dates have the last word over whatever
        // its handler does.
        optPuestaAutomaticaHabilitar->setChecked(true);
        fpFechaProcesoDesde->SetFecha(FechaDe(a.proceso));
        fpFechaServicioDesde->SetFecha(FechaDe(a.desde));
        fpFechaServicioHasta->SetFecha(FechaDe(a.hasta));
        lblUltimoProceso->setText(a.control);
        // Called once lblUltimoProceso holds its text, and before the return's stored values,
        // which may overwrite the derived result below.
        CalcularUltimoProcesoVuelta();
        // The return's stored values replace what the rules gave; a return
        // never stored keeps the derived ones.
        if (!a.procesoV.isEmpty())
            fpFechaProcesoDesdeVuelta->setText(a.procesoV);
        if (!a.desdeV.isEmpty())
            fpFechaServicioDesdeVuelta->SetFecha(FechaDe(a.desdeV));
        if (!a.hastaV.isEmpty())
            fpFechaServicioHastaVuelta->setText(a.hastaV);
        // Tests the return's start, not controlV itself. A return that is stored but has no
        // processed date yet therefore shows an empty label instead of the derived date.
        if (!a.desdeV.isEmpty())
            lblUltimoProcesoVinculado->setText(a.controlV);
    } else {
        // A disabled model shows today in all three fields, whatever dates came with the row, and
        // no last processed date.
        const QDate hoy = RelojSistema::Hoy();
        fpFechaServicioHasta->SetFecha(hoy);
        fpFechaProcesoDesde->SetFecha(hoy);
        fpFechaServicioDesde->SetFecha(hoy);
        lblUltimoProceso->clear();
        CalcularUltimoProcesoVuelta();
        optPuestaAutomaticaDeshabilitar->setChecked(true);
    }
}

// Checks the outbound's dates only, and stops at the first problem with a message. The return's
// typed date is kept within its limits by eventFilter.
bool frmModelosPVAutomatica::Validar()
{
    // With the release disabled the dates are not checked, though Aceptar still sends them; one
    // that is missing goes as an empty text.
    if (!optPuestaAutomaticaHabilitar->isChecked())
        return true;
    if (fpFechaServicioDesde->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida para el inicio de la fecha del servicio"));
        return false;
    }
    if (fpFechaProcesoDesde->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida para el incio del proceso"));
        return false;
    }
    if (fpFechaServicioHasta->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida para el fin de la fecha del servicio"));
        fpFechaServicioHasta->setFocus();
        return false;
    }
    // Equal dates pass, so a range of a single day is valid, which is just what cmdIgual produces.
    if (fpFechaServicioHasta->Fecha() < fpFechaServicioDesde->Fecha()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha de inicio para servicios debe ser menor o igual que la fecha hasta"));
        fpFechaServicioDesde->setFocus();
        return false;
    }
    return true;
}

void frmModelosPVAutomatica::Aceptar()
{
    namespace I = frmModelosPVAutomaticaInterno;
    if (!Validar())
        return;
    ClsAplicacion* app = Aplicacion();
    const QString habilitar = optPuestaAutomaticaHabilitar->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // Builds the same call for either model of a pair. The order of the arguments is part of the
    // call: company, model, switch, process start, service start, service end, last processed
    // date, user.
    auto llamada = [&](const QString& modelo, const QDate& proceso, const QDate& desde, const QDate& hasta,
                       const QDate& control) {
        Llamada l(QStringLiteral("Modelos_PVAutomatica_Actualizar2"));
        l.Texto(Empresa).Texto(modelo).Texto(habilitar);
        I::ArgumentoFecha(l, proceso);
        I::ArgumentoFecha(l, desde);
        I::ArgumentoFecha(l, hasta);
        I::ArgumentoFecha(l, control);
        l.Texto(app->Usuario);
        return l;
    };
    // A pair's two models go in one batch: a refusal of either leaves both as they were.
    LoteLlamadas lote;
    // The last processed date is read back from its label, which is where it is kept between load
    // and save. Changing how that label is written would therefore change what gets stored.
    lote << llamada(Servicio, FechaDe(fpFechaProcesoDesde->text()), FechaDe(fpFechaServicioDesde->text()),
                    FechaDe(fpFechaServicioHasta->text()), FechaDe(lblUltimoProceso->text()));
    if (EsIdaVuelta)
        lote << llamada(ServicioVinculado, FechaDe(fpFechaProcesoDesdeVuelta->text()),
                        FechaDe(fpFechaServicioDesdeVuelta->text()), FechaDe(fpFechaServicioHastaVuelta->text()),
                        FechaDe(lblUltimoProcesoVinculado->text()));
    const QList<RespuestaGrabacion> respuestas = RespuestaGrabacion::GrabarLote(*app, lote);
    // Fewer answers than calls means the batch did not run to its end. The dialog stays open with
    // its changes still pending.
    if (respuestas.size() < lote.Cantidad())
        return;
    // Reports the first refusal only; since the batch stands or falls as a whole, one is enough to
    // keep the dialog open.
    if (const RespuestaGrabacion* rechazada = RespuestaGrabacion::PrimeraRechazada(respuestas)) {
        rechazada->Informar(QStringLiteral("No se pudo grabar la puesta a la venta automática"));
        return;
    }
    // Both marks are settled before hiding, so whoever regains control finds the outcome already
    // in place.
    m_cancelar = false;
    CambiosGuardados();
    hide();
}

void frmModelosPVAutomatica::CorrerProceso()
{
    namespace I = frmModelosPVAutomaticaInterno;
    // The permission is checked again here, not just when the button is revealed. Without a
    // security object the command does nothing.
    if (!NEEDED1::Seguridad || !NEEDED1::Seguridad->UsuarioTienePermiso(I::kSubsistema, I::kAccionCorrerProceso))
        return;
    Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("TS_Servicios_PuestaV_Automatica")));
    // Reads the settings again, since the job may have moved the last processed dates. Edits not
    // yet saved in the fields are replaced by the stored values.
    CargarDatos();
}

// Serves two purposes: it enforces the limits of the return's start date, and it watches for the
// gesture over fraPuesta that reveals cmdCorrerProceso. The event type is tested before each cast,
// which is what makes the cast valid.
bool frmModelosPVAutomatica::eventFilter(QObject* objeto, QEvent* evento)
{
    namespace I = frmModelosPVAutomaticaInterno;
    if (objeto == fpFechaServicioDesdeVuelta) {
        const bool sale = evento->type() == QEvent::FocusOut;
        const bool enter = evento->type() == QEvent::KeyPress
                           && (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Return
                               || static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Enter);
        if (sale || enter) {
            const QDate d = FechaDe(fpFechaServicioDesdeVuelta->text());
            // Both limits are themselves allowed. Only a date that cannot be read or lies outside
            // them is sent back to the minimum.
            if (!d.isValid() || d < fpFechaServicioDesdeVuelta->Minimo() || d > fpFechaServicioDesdeVuelta->Maximo())
                VueltaAlMinimo();
        }
    } else if (evento->type() == QEvent::MouseButtonRelease) {
        // Shift+Ctrl and the right button over the frame show the command that runs the job now.
        const auto* raton = static_cast<QMouseEvent*>(evento);
        // The mask ignores modifiers such as the keypad's but keeps Alt, so Shift+Ctrl+Alt does
        // not match the exact comparison below.
        const Qt::KeyboardModifiers teclas =
            raton->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (raton->button() == Qt::RightButton && teclas == (Qt::ShiftModifier | Qt::ControlModifier)
            && NEEDED1::Seguridad && NEEDED1::Seguridad->UsuarioTienePermiso(I::kSubsistema, I::kAccionCorrerProceso))
            cmdCorrerProceso->show();
    }
    // Neither branch consumes the event: focus changes, Enter and clicks go on to the base class
    // and behave as usual.
    return Ventana::eventFilter(objeto, evento);
}

ZOLM_VENTANA(frmModelosPVAutomatica)

#include "moc_frmModelosPVAutomatica.cpp"
