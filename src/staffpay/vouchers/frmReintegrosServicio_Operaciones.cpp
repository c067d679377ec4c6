// The commands of the voucher list: add, view, print, pay, annul, settle,
// close the trip, the person's account and the lists of a person.
#include "frmReintegrosServicio.h"

#include <QLabel>
#include <QPushButton>

#include "GrillaVales.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmReintegrosServicio_OperacionesInterno {

const QString kNingunoSeleccionado = QStringLiteral("No hay ningún reintegro seleccionado");

// Shows the message of the first row `regla` refuses (an empty text passes it);
// true when it refuses none.
template <class Regla>
bool SinRechazos(const QList<int>& filas, Regla regla)
{
    for (int f : filas) {
        const QString mensaje = regla(f);
        if (!mensaje.isEmpty()) {
            FuncionesVarias::MostrarMensaje(mensaje);
            return false;
        }
    }
    // An empty list also counts as accepted, so callers have to turn away an empty selection
    // themselves.
    return true;
}

bool Preguntar(const QString& texto)
{
    return Plataforma::MsgBox(texto, vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención")) == vb::vbYes;
}

// Opens a window of the system modally; runs leer on it before it is unloaded.
template <class Preparar, class Leer>
void Abrir(QWidget* padre, const char* clase, Preparar preparar, Leer leer)
{
    // If no window comes back, neither preparar nor leer runs. A caller's result flag therefore
    // has to start as false, so that nothing opened reads as not done.
    std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase, padre);
    if (!v)
        return;
    preparar(*v);
    // leer runs even when Design() answers false and the window was not shown, so it may read
    // values the user never touched.
    if (v->Design())
        Plataforma::MostrarModal(v.get());
    leer(*v);
    v->Descargar();
}

} // namespace frmReintegrosServicio_OperacionesInterno
} // namespace

// Adding takes two windows: the first settles which staff members are meant, the second assigns
// the vouchers to them. Cancelling the first ends the command with the list and the staff fields
// untouched.
void frmReintegrosServicio::Agregar()
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    std::unique_ptr<Ventana> tramos = RegistroVentanas::Crear("frmReintegrosPTramos", this);
    if (!tramos)
        return;
    tramos->Fijar("Empresa", ServicioEmpresa).Fijar("Servicio", ServicioCodigo).Fijar("Fecha", ServicioFecha);
    bool porDefecto = false;
    // The picker is asked whether it can settle the staff by itself; on true it is never shown and
    // its fields are read directly. If the call cannot be made, porDefecto stays false and the
    // user is asked.
    QMetaObject::invokeMethod(tramos.get(), "PersonalPorDefecto", Q_RETURN_ARG(bool, porDefecto));
    if (!porDefecto) {
        Plataforma::MostrarModal(tramos.get());
        if (tramos->Leer("Cancelar").toBool()) {
            tramos->Descargar();
            return;
        }
    }
    // The choice is copied into this window's fields because the picker is unloaded before the
    // second window needs it.
    EmpresaC1 = tramos->Leer("EmpresaC1").toString();
    EmpresaC2 = tramos->Leer("EmpresaC2").toString();
    EmpresaAz = tramos->Leer("EmpresaAz").toString();
    LegajoC1 = tramos->Leer("LegajoC1").toString();
    LegajoC2 = tramos->Leer("LegajoC2").toString();
    LegajoAz = tramos->Leer("LegajoAz").toString();
    tramos->Descargar();
    bool exito = false;
    I::Abrir(
        this, "frmReintegrosAsignar",
        [this](Ventana& v) {
            // The date goes over as a QDateTime, not as text. It is trimmed first because the
            // pattern has to match the whole string; text in another form gives an invalid date.
            v.Fijar("HayValesAnteriores", true)
                .Fijar("ServicioEmpresa", ServicioEmpresa)
                .Fijar("ServicioCodigo", ServicioCodigo)
                .Fijar("ServicioFecha", QDateTime::fromString(ServicioFecha.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm")))
                .Fijar("EmpresaC1", EmpresaC1)
                .Fijar("LegajoC1", LegajoC1)
                .Fijar("EmpresaC2", EmpresaC2)
                .Fijar("LegajoC2", LegajoC2)
                .Fijar("EmpresaAz", EmpresaAz)
                .Fijar("LegajoAz", LegajoAz)
                .Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(ObjetoCrystal.data()));
        },
        [&exito](Ventana& v) { exito = v.Leer("Exito").toBool(); });
    update();
    // Only a confirmed assignment reloads the list and raises m_cambio; closing the second window
    // without success leaves both alone.
    if (exito) {
        Releer([this] { HayReintegros(); });
        m_cambio = true;
    }
    grdReintegros->setFocus();
}

void frmReintegrosServicio::Consultar()
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    const int fila = grdReintegros->ActiveRow();
    if (grdReintegros->MaxRows() < 1 || Seleccionadas().isEmpty()) {
        FuncionesVarias::MostrarMensaje(I::kNingunoSeleccionado);
        return;
    }
    I::Abrir(
        this, "frmReintegrosConsulta",
        [&](Ventana& v) {
            // The voucher is identified by company and number together, taken from the active row
            // however many rows are marked.
            v.Fijar("Empresa", Dato(c.Empresa, fila).trimmed())
                .Fijar("Reintegro", Dato(c.Numero, fila))
                .Fijar("LlamadoTrafico", true)
                .Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(ObjetoCrystal.data()));
        },
        [](Ventana&) {});
    grdReintegros->setFocus();
}

// Asks the server, for each voucher not yet printed, whether an earlier trip must be closed first.
// Printed ones are skipped, so a reprint is not held up by this rule. False means the message has
// already been shown and printing must stop.
bool frmReintegrosServicio::VerificarCierre(const QList<int>& filas)
{
    ClsAplicacion& app = *Aplicacion();
    for (int f : filas) {
        if (Dato(c.Impreso, f).trimmed() != QLatin1String("0"))
            continue;
        const Llamada validar = Llamada(QStringLiteral("Personal_Reintegros_CierreVuelta_Validar"))
                                    .Texto(Dato(c.EmpLegajo, f))
                                    .Texto(Dato(c.Legajo, f))
                                    .Texto(Dato(c.Empresa, f))
                                    .Texto(Dato(c.Numero, f));
        // A query that brings nothing back does not block its voucher; the loop goes on to the
        // next one.
        if (!app.ConsultarSQL(validar))
            continue;
        // Any answer other than 1 in ValidaCierre switches the check off for the whole selection:
        // the remaining rows are not asked about.
        if (app.Campo(QStringLiteral("ValidaCierre")).trimmed() != QLatin1String("1"))
            return true;
        if (app.Campo(QStringLiteral("CerroVuelta")).trimmed() == QLatin1String("0")) {
            // With one voucher selected the message can name the one still open, whose number
            // comes from the answer and not from the grid. With several it stays general.
            FuncionesVarias::MostrarMensaje(filas.size() == 1
                                                ? QStringLiteral("Debe Cerrar la Vuelta del Reintegro ")
                                                      + app.Campo(QStringLiteral("Numero")).trimmed()
                                                      + QStringLiteral(" para poder imprimir el Seleccionado.")
                                                : QStringLiteral("Al menos uno de los reintegros seleccionados no Cerro Vuelta."));
            return false;
        }
    }
    return true;
}

// For each unprinted voucher whose staff member the server reports with Error 1, opens a window
// that must end in success. True lets printing go on, which includes the case where m_cierraVuelta
// is off and nothing is asked. One window left without success stops the printing of the whole
// selection.
bool frmReintegrosServicio::DescontarPendientes(const QList<int>& filas)
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    if (!m_cierraVuelta)
        return true;
    ClsAplicacion& app = *Aplicacion();
    for (int f : filas) {
        if (Dato(c.Impreso, f).trimmed() != QLatin1String("0"))
            continue;
        const Llamada validar = Llamada(QStringLiteral("Personal_Reintegros_Pendiente_Rendicion_Validacion"))
                                    .Texto(Dato(c.Empresa, f))
                                    .Texto(Dato(c.EmpLegajo, f))
                                    .Texto(Dato(c.Legajo, f));
        if (!app.ConsultarSQL(validar) || app.Campo(QStringLiteral("Error")).trimmed() != QLatin1String("1"))
            continue;
        bool exito = false;
        I::Abrir(
            this, "frmReintegrosVerificaARendir",
            [&](Ventana& v) {
                v.Fijar("Empresa", Dato(c.Empresa, f))
                    .Fijar("Reintegro", Dato(c.Numero, f))
                    .Fijar("EmpresaLegajo", Dato(c.EmpLegajo, f))
                    .Fijar("Legajo", Dato(c.Legajo, f))
                    .Fijar("Agencia", app.Agencia);
            },
            [&exito](Ventana& v) { exito = v.Leer("Exito").toBool(); });
        if (!exito)
            return false;
    }
    return true;
}

// Works in phases whose order matters: checks that change nothing, the user's confirmation,
// building the batch, the deductions, sending the batch, and finally the report. A return before
// the deductions leaves the vouchers as they were.
void frmReintegrosServicio::Imprimir()
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    const QList<int> filas = Seleccionadas();
    if (filas.isEmpty()) {
        FuncionesVarias::MostrarMensaje(I::kNingunoSeleccionado);
        return;
    }
    if (!VerificarCierre(filas))
        return;
    // The print setting and report model are checked for every row up front, so that a missing one
    // is found before the batch records anything.
    for (int f : filas) {
        const QString empresa = Dato(c.Empresa, f).trimmed();
        const int seteo = FuncionesVarias::BuscarSeteoImpresion(empresa, 2);
        if (seteo == 0 || FuncionesVarias::ObtenerModeloReporte(empresa, seteo).isEmpty())
            return;
    }
    if (!I::Preguntar(filas.size() == 1 ? QStringLiteral("¿Está seguro que quiere imprimir el reintegro seleccionado?")
                                        : QStringLiteral("¿Está seguro que quiere imprimir los reintegros seleccionados?")))
        return;
    // Annulled and paid vouchers are refused before any deduction is recorded.
    LoteLlamadas lote;
    // TmpDel goes first so that the rows added by TmpIns are those of this run. Each voucher then
    // adds two calls: three selected vouchers make 1 + 3 × 2 = 7. Building the batch sends
    // nothing, so the returns in the loop below simply drop it.
    lote << Llamada(QStringLiteral("Personal_Reintegros_TmpDel"));
    ClsAplicacion& app = *Aplicacion();
    for (int f : filas) {
        const QString numero = Dato(c.Numero, f).trimmed();
        if (GrillaVales::Marcada(grdReintegros, c.Anul, f)) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("El reintegro ") + numero + QStringLiteral(" se encuentra anulado"));
            return;
        }
        if (GrillaVales::Marcada(grdReintegros, c.Pagado, f)) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("El reintegro ") + numero + QStringLiteral(" ya fue cobrado"));
            return;
        }
        lote << Llamada(QStringLiteral("Personal_Reintegros_TmpIns")).Texto(Dato(c.Empresa, f)).Texto(numero);
        lote << Llamada(QStringLiteral("Personal_Reintegros_Imprimir3")).Texto(Dato(c.Empresa, f)).Texto(numero).Texto(app.Usuario);
    }
    // Must stay between building and sending: the refusals above have already been ruled out, and
    // a deduction window left without success still keeps the batch from going out.
    if (!DescontarPendientes(filas))
        return;
    // Every voucher's answer is read; the first refusal is the one shown.
    bool leida = app.ConsultarSQLMR(false, lote, false);
    QString conexion;
    while (true) {
        const RespuestaGrabacion r = RespuestaGrabacion::Leer(app, leida);
        // On a refusal the remaining results are stepped through with an empty loop before the
        // message appears, so that none is left pending for the next query.
        if (!r.Aceptada()) {
            while (app.HayMasResultados())
                ;
            r.Informar(QStringLiteral("No se pudo imprimir el reintegro"));
            return;
        }
        // Each accepted answer overwrites this, so the report receives the value from the last
        // one.
        conexion = r.Valor("Conexion");
        if (!app.HayMasResultados())
            break;
        leida = app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    }
    // One report run covers the whole batch: it receives a company and the Conexion value, not a
    // list of voucher numbers.
    const QString empresa = Dato(c.Empresa, filas.last()).trimmed().left(3);
    Plataforma::ControlReporte* reporte = GrillaVales::Reporte(ObjetoCrystal);
    // The same report object is handed to other windows too, so it is cleared before this model
    // and its parameters are set.
    NEEDED1::LimpiarReporte(reporte);
    const int seteo = FuncionesVarias::BuscarSeteoImpresion(empresa, 2);
    const QString modelo = seteo == 0 ? QString() : FuncionesVarias::ObtenerModeloReporte(empresa, seteo);
    if (modelo.isEmpty())
        return;
    GrillaVales::Preparar(reporte, modelo);
    reporte->StoredProcParam[0] = empresa;
    reporte->StoredProcParam[1] = conexion;
    GrillaVales::Ejecutar(reporte);
    // Brings the printed mark up to date in the grid; without it ValidarPago would still refuse
    // these vouchers as unprinted.
    RecargarTrasCambio();
}

// Picks the reload that fits the mode. Only a service list raises m_cambio, since that is the case
// where the opener's service has changed; the other modes run their own search and leave the flag
// alone.
void frmReintegrosServicio::RecargarTrasCambio()
{
    if (TipoConsulta == PorServicio) {
        Releer([this] { HayReintegros(); });
        m_cambio = true;
    } else {
        Releer([this] { BuscarReintegros(); });
    }
}

void frmReintegrosServicio::Releer(const std::function<void()>& leer)
{
    // The vouchers marked stay marked where they are still listed, so the
    // next command (Pagar after Imprimir) goes on with them.
    FuncionesVarias::GrillaRecargar(grdReintegros, {QStringLiteral("Empresa"), QStringLiteral("Numero")}, leer);
    ActualizarSeleccion();
}

// The rules are tried in order within a row, and rows in list order, so the user sees one message
// at a time. A voucher that is both unprinted and annulled is reported as unprinted.
bool frmReintegrosServicio::ValidarPago(const QList<int>& filas)
{
    const QString primera = Dato(c.Empresa, filas.first()).trimmed();
    // Compares as a number, so "1" and "1.00" both count as set. Empty or non-numeric text
    // converts to 0 and counts as not set.
    const auto uno = [this](int col, int f) { return Dato(col, f).trimmed().toDouble() == 1; };
    return frmReintegrosServicio_OperacionesInterno::SinRechazos(filas, [&](int f) -> QString {
        // The payment call carries a single company for the whole batch, so a mixed selection
        // cannot be paid in one go.
        if (Dato(c.Empresa, f).trimmed() != primera)
            return QStringLiteral("Seleccionó servicios que pertenecen a distintas empresas");
        if (!uno(c.Impreso, f))
            return QStringLiteral("Debe Imprimir los reintegros antes de pagarlos");
        if (uno(c.Anul, f))
            return QStringLiteral("No puede pagar reintegros anulados");
        if (uno(c.Pagado, f))
            return QStringLiteral("Seleccionó reintegros ya pagados");
        return {};
    });
}

void frmReintegrosServicio::Pagar()
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    // Needed before anything else: the payment sends the text of lblTotal and the enabled state of
    // cmdPagarExtraordinario, and both must belong to the current selection.
    ActualizarSeleccion();
    const QList<int> filas = Seleccionadas();
    if (grdReintegros->MaxRows() < 1 || filas.isEmpty()) {
        FuncionesVarias::MostrarMensaje(I::kNingunoSeleccionado);
        return;
    }
    if (!ValidarPago(filas))
        return;
    if (!I::Preguntar(QStringLiteral("¿Está seguro de efectuar el pago de los reintegros seleccionados?")))
        return;
    ClsAplicacion& app = *Aplicacion();
    // Cleared so that a value left by an earlier payment is not sent again. When the confirmation
    // window is not opened, 0 is what goes out.
    Rendicion = 0;
    QString trafico = QStringLiteral("1");
    // Only under this application name is the extra confirmation asked, and trafico then goes out
    // as 0; any other name pays directly with 1.
    if (app.AppName == QLatin1String("Zolm - Administracion")) {
        // The window gets this list as callerForm and answers through its properties. Starting
        // from false means that closing it unanswered, or failing to create it, stops the payment.
        Aceptar = false;
        I::Abrir(this, "frmPagoRendicionConfirmar", [this](Ventana& v) { v.Fijar("callerForm", QVariant::fromValue<QObject*>(this)); },
                 [](Ventana&) {});
        if (!Aceptar)
            return;
        trafico = QStringLiteral("0");
    }
    LoteLlamadas lote;
    // The vouchers are listed first and then paid by one closing call, unlike printing, which has
    // a call per voucher. Two vouchers make four calls: TmpDel, two TmpIns and Pagar3.
    lote << Llamada(QStringLiteral("Personal_Reintegros_TmpDel"));
    for (int f : filas)
        lote << Llamada(QStringLiteral("Personal_Reintegros_TmpIns")).Texto(Dato(c.Empresa, f)).Texto(Dato(c.Numero, f));
    // The arguments are told apart by position alone, so their order has to stay as it is.
    lote << Llamada(QStringLiteral("Personal_Reintegros_Pagar3"))
                .Texto(Dato(c.Empresa, filas.last()))
                .Texto(m_agenciaPago)
                .Texto(app.Usuario)
                .Texto(lblTotal->text())
                .Texto(trafico)
                .Texto(QString::number(Rendicion))
                .Texto(QStringLiteral("0"))
                .Texto(cmdPagarExtraordinario->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    const RespuestaGrabacion pago = RespuestaGrabacion::Grabar(app, lote);
    // Informar deals with a refusal and returns true only for an accepted payment. The list is
    // reloaded before the success message, so the user sees the new state behind it.
    if (pago.Informar(QStringLiteral("No se pudo pagar los reintegros"))) {
        Releer([this] { BuscarReintegros(); });
        FuncionesVarias::MostrarMensaje(GrillaVales::Pagado(pago), vb::vbInformation);
    }
    ActualizarSeleccion();
}

void frmReintegrosServicio::Anular()
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    const int fila = grdReintegros->ActiveRow();
    if (grdReintegros->MaxRows() < 1 || Seleccionadas().isEmpty()) {
        FuncionesVarias::MostrarMensaje(I::kNingunoSeleccionado);
        return;
    }
    // Annulled is tested before paid, so a voucher marked as both is reported as annulled. The
    // question is asked only when neither mark is set.
    if (GrillaVales::Marcada(grdReintegros, c.Anul, fila)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El reintegro ya se encuentra anulado"));
    } else if (GrillaVales::Marcada(grdReintegros, c.Pagado, fila)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El reintegro ya fue cobrado"));
    } else if (I::Preguntar(QStringLiteral("¿Está seguro que quiere anular al reintegro seleccionado?"))) {
        // A service list takes the company of its service. In the other modes the company is read
        // from the voucher's own row.
        const QString empresa = TipoConsulta == PorServicio ? ServicioEmpresa : Dato(c.Empresa, fila);
        if (RespuestaGrabacion::Grabar(*Aplicacion(), Llamada(QStringLiteral("Personal_Reintegros_Anular"))
                                                          .Texto(empresa)
                                                          .Texto(Dato(c.Numero, fila))
                                                          .Texto(Aplicacion()->Usuario))
                .Informar(QStringLiteral("No se pudo anular el reintegro")))
            RecargarTrasCambio();
    }
    grdReintegros->setFocus();
}

// Settles exactly one voucher at a time. With none, several or no active row it returns without a
// message, unlike the neighbouring commands.
void frmReintegrosServicio::Rendir()
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    ActualizarSeleccion();
    const int fila = grdReintegros->ActiveRow();
    if (grdReintegros->MaxRows() < 1 || Seleccionadas().size() != 1 || fila < 1)
        return;
    I::Abrir(
        this, "frmRendicionDeReintegrosMultiple",
        [&](Ventana& v) {
            // The amount still to settle is read from the grid as an Importe and handed over as
            // text, so the window starts from the figure the list shows.
            v.Fijar("Empresa", Dato(c.Empresa, fila))
                .Fijar("Reintegro", Dato(c.Numero, fila))
                .Fijar("ImportePendiente", GrillaVales::Monto(grdReintegros, c.ARendir, fila).Texto())
                .Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(ObjetoCrystal.data()));
        },
        [](Ventana&) {});
    // No result is read from the window, so the list is read again whatever the user did there.
    Releer([this] { BuscarReintegros(); });
}

// Same scheme as ValidarPago with the paid rule reversed: a trip is closed after payment, so an
// unpaid voucher is refused here and a paid one there. A printed and paid voucher with an empty
// AjusteDe and CerroVuelta at 0 passes.
bool frmReintegrosServicio::ValidarCierreVuelta(const QList<int>& filas)
{
    const QString primera = Dato(c.Empresa, filas.first()).trimmed();
    const auto uno = [this](int col, int f) { return Dato(col, f).trimmed().toDouble() == 1; };
    return frmReintegrosServicio_OperacionesInterno::SinRechazos(filas, [&](int f) -> QString {
        if (Dato(c.Empresa, f).trimmed() != primera)
            return QStringLiteral("Seleccionó servicios que pertenecen a distintas empresas");
        if (!uno(c.Impreso, f))
            return QStringLiteral("Debe Imprimir los reintegros antes de pagarlos");
        if (uno(c.Anul, f))
            return QStringLiteral("No puede ajustar reintegros anulados");
        if (!uno(c.Pagado, f))
            return QStringLiteral("Debe seleccionar reintegros pagados para realizar Ajustes.");
        // Any text in AjusteDe marks the row as an adjustment of another voucher, which has no
        // trip of its own to close.
        if (!Dato(c.AjusteDe, f).trimmed().isEmpty())
            return QStringLiteral("No puede realizar Cierre de Vuelta de un Ajuste.");
        if (uno(c.CerroVuelta, f))
            return QStringLiteral("El reintegro seleccionado se encuentra cerrado.");
        return {};
    });
}

void frmReintegrosServicio::CerrarVuelta()
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    ActualizarSeleccion();
    const QList<int> filas = Seleccionadas();
    if (grdReintegros->MaxRows() < 1 || filas.isEmpty()) {
        FuncionesVarias::MostrarMensaje(I::kNingunoSeleccionado);
        return;
    }
    if (!ValidarCierreVuelta(filas))
        return;
    const int fila = grdReintegros->ActiveRow();
    I::Abrir(
        this, "frmReintegrosCierreVuelta",
        [&](Ventana& v) {
            v.Fijar("Empresa", Dato(c.Empresa, fila).trimmed()).Fijar("Reintegro", Dato(c.Numero, fila)).Fijar("LlamadoTrafico", true);
        },
        [this](Ventana&) { grdReintegros->setFocus(); });
    // Read again without asking the window for a result, so a trip closed there is refused by
    // ValidarCierreVuelta on the next try.
    Releer([this] { BuscarReintegros(); });
}

void frmReintegrosServicio::CuentaCorriente()
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    // A list of one person works even with an empty grid, because the person is known from
    // LegajoC1, EmpresaC1 and NombrePersonal. The other modes need a row to take the person from.
    if (grdReintegros->MaxRows() < 1 && TipoConsulta != PorLegajo) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay personal seleccionado"));
        return;
    }
    const int fila = grdReintegros->ActiveRow();
    const bool persona = TipoConsulta == PorLegajo;
    I::Abrir(
        this, "frmPersonalCtaCte2",
        [&](Ventana& v) {
            // In a person's list EmpresaC1 serves as both companies. From a row they are read
            // separately, since the staff member's company and the voucher's company can differ.
            v.Fijar("Legajo", persona ? LegajoC1 : Dato(c.Legajo, fila))
                .Fijar("NombrePersonal", persona ? NombrePersonal : Dato(c.Personal, fila))
                .Fijar("EmpresaLegajo", persona ? EmpresaC1 : Dato(c.EmpLegajo, fila))
                .Fijar("Empresa", persona ? EmpresaC1 : Dato(c.Empresa, fila))
                .Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(ObjetoCrystal.data()));
        },
        [](Ventana&) {});
}

// Creates a list in another mode without showing it. Only the service company and the report
// object are carried over, so the caller has to set the person and agency before opening it.
frmReintegrosServicio* frmReintegrosServicio::NuevaLista(int modo)
{
    auto* lista = new frmReintegrosServicio(this);
    lista->setAttribute(Qt::WA_DeleteOnClose);
    lista->TipoConsulta = modo;
    lista->ServicioEmpresa = ServicioEmpresa;
    lista->ObjetoCrystal = ObjetoCrystal;
    return lista;
}

// With rows, opens the vouchers of the active row's staff member. With an empty grid there is
// nobody to take, so the new list starts in the mode where the person is picked.
void frmReintegrosServicio::ConsultaLegajo()
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    const int fila = grdReintegros->ActiveRow();
    if (grdReintegros->MaxRows() > 0 && Seleccionadas().isEmpty()) {
        FuncionesVarias::MostrarMensaje(I::kNingunoSeleccionado);
        return;
    }
    const bool conFilas = grdReintegros->MaxRows() > 0;
    frmReintegrosServicio* lista = NuevaLista(conFilas ? PorLegajo : LegajoElegido);
    // The paying agency goes on as it is, never the agency combo's text.
    lista->Agencia = m_agenciaPago;
    if (conFilas) {
        // The company paired with the staff number is the staff member's own, not the voucher's;
        // mixing them could point to another person.
        lista->EmpresaC1 = Dato(c.EmpLegajo, fila).trimmed();
        lista->LegajoC1 = Dato(c.Legajo, fila).trimmed();
        lista->NombrePersonal = Dato(c.Personal, fila).trimmed();
    }
    Plataforma::MostrarModal(lista);
    lista->close();
    // Vouchers may have been paid or annulled in the inner list, so this one is searched again;
    // when it was empty it is left as it was.
    if (conFilas)
        BuscarReintegros();
}

void frmReintegrosServicio::ConsultaReintegros()
{
    namespace I = frmReintegrosServicio_OperacionesInterno;
    if (grdReintegros->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(I::kNingunoSeleccionado);
        return;
    }
    // The free search starts with no person or agency passed on, only what NuevaLista copies.
    frmReintegrosServicio* lista = NuevaLista(Busqueda);
    Plataforma::MostrarModal(lista);
    lista->close();
    HayReintegros();
}
