// The commands of the guard voucher board on the vouchers it shows: view,
// annul, print (with the deduction of earlier pending settlements before a
// first print) and pay through the board's paying agency.
#include "frmGuardiasReintegrosGrilla.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmGuardiasReintegrosGrilla_AccionesInterno {

const QString kSinSeleccion = QStringLiteral("No hay ningún reintegro seleccionado");
// The voucher documents of the print settings.
constexpr int kDocumentoReintegros = 2;

// A report file name from the server: a plain name inside the program's folder.
bool NombreDeReporteValido(const QString& nombre)
{
    // Takes a bare file name only: "vale.rpt" passes, while "sub/vale.rpt", "sub\vale.rpt" and a
    // blank name are refused. The ".." test looks anywhere in the text, so "vale..rpt" is refused
    // too.
    return !nombre.trimmed().isEmpty() && !nombre.contains(QLatin1Char('/')) && !nombre.contains(QLatin1Char('\\'))
        && !nombre.contains(QStringLiteral(".."));
}

} // namespace frmGuardiasReintegrosGrilla_AccionesInterno
} // namespace

// Reloads the list with company and number together as the row key, the same pair that identifies
// a voucher in the annul and print calls. Voucher 120 of one company therefore does not pass its
// mark to voucher 120 of another.
void frmGuardiasReintegrosGrilla::Releer()
{
    // The vouchers marked stay marked where they are still listed, so the
    // next command (Pagar after Imprimir) goes on with them.
    FuncionesVarias::GrillaRecargar(grdReintegros, {QStringLiteral("Empresa"), QStringLiteral("Numero")},
                                    [this] { BuscarReintegros(); });
    // Comes after the reload because marked rows may have dropped out of the list; what depends on
    // the selection has to be worked out from the rows that remain.
    ActualizarSeleccion();
}

// True only for an explicit Yes; any other result of the box counts as a refusal, so callers can
// return at once on false.
bool frmGuardiasReintegrosGrilla::Confirmar(const QString& pregunta)
{
    return Plataforma::MsgBox(pregunta, vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"), this) == vb::vbYes;
}

// Prefers the report control handed over in ObjetoCrystal. An unset variant, or an object of
// another type, makes the cast give null and the program's own control is used instead. The
// pointer is borrowed: callers here use it without deleting it.
Plataforma::ControlReporte* frmGuardiasReintegrosGrilla::Reporte() const
{
    if (auto* propio = qobject_cast<Plataforma::ControlReporte*>(ObjetoCrystal.value<QObject*>()))
        return propio;
    return FuncionesVarias::ControlReportePrograma();
}

// Opens the voucher of the active row. Marked rows only decide whether the command may run: with
// rows 2 and 5 marked and row 5 active, voucher 5 is the one shown.
void frmGuardiasReintegrosGrilla::ConsultarReintegro()
{
    namespace I = frmGuardiasReintegrosGrilla_AccionesInterno;
    const int fila = grdReintegros->ActiveRow();
    if (grdReintegros->MaxRows() == 0 || FilasSeleccionadas().isEmpty() || fila <= 0) {
        FuncionesVarias::MostrarMensaje(I::kSinSeleccion, 0);
        return;
    }
    // The pointer owns the window for this block, and its properties must be set before the modal
    // call, which returns once the window is closed. If the window cannot be created, the command
    // just gives the focus back to the grid.
    if (std::unique_ptr<Ventana> vista = RegistroVentanas::Crear("frmReintegrosConsulta", this)) {
        vista->Fijar("Empresa", Celda(Col.Empresa, fila).trimmed())
            .Fijar("Reintegro", Celda(Col.Numero, fila).trimmed())
            .Fijar("LlamadoTrafico", true)
            .Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(Reporte()));
        Plataforma::MostrarModal(vista.get());
        vista->Descargar();
    }
    grdReintegros->setFocus();
}

// Annuls at most one voucher per call, the one on the active row. The annulled and paid marks are
// tested on the cells as last loaded, so those two cases end with a message and without a question
// or a server call.
void frmGuardiasReintegrosGrilla::AnularReintegro()
{
    namespace I = frmGuardiasReintegrosGrilla_AccionesInterno;
    const int fila = grdReintegros->ActiveRow();
    if (grdReintegros->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(I::kSinSeleccion, 0);
        grdReintegros->setFocus();
        return;
    }
    if (FilasSeleccionadas().isEmpty() || fila <= 0) {
        FuncionesVarias::MostrarMensaje(I::kSinSeleccion, 0);
        return;
    }
    if (Marcado(Col.Anul, fila))
        FuncionesVarias::MostrarMensaje(QStringLiteral("El reintegro ya se encuentra anulado"), 0);
    else if (Marcado(Col.Pagado, fila))
        FuncionesVarias::MostrarMensaje(QStringLiteral("El reintegro ya fue cobrado"), 0);
    else if (Confirmar(QStringLiteral("¿Está seguro que quiere anular al reintegro seleccionado?"))) {
        const Llamada anular = Llamada(QStringLiteral("Personal_Reintegros_Anular"))
                                   .Texto(Celda(Col.Empresa, fila).trimmed())
                                   .Texto(Celda(Col.Numero, fila).trimmed())
                                   .Texto(Aplicacion()->Usuario);
        // The list is read again only when the answer is reported as a success; after a refusal
        // the rows stay as they were.
        if (RespuestaGrabacion::Grabar(*Aplicacion(), anular).Informar(QStringLiteral("No se pudo anular el reintegro")))
            Releer();
    }
    grdReintegros->setFocus();
}

// Checks that every voucher's company has a print setting and a report model, and gives false at
// the first one lacking either, without a message of its own. An empty list gives true.
bool frmGuardiasReintegrosGrilla::ValidarSeteosImpresion(const QList<int>& filas)
{
    for (int f : filas) {
        const QString empresa = Celda(Col.Empresa, f).trimmed();
        // The literal 2 must stay equal to kDocumentoReintegros, which EmitirReporte uses;
        // otherwise this check and the actual print would look up different settings.
        const int seteo = FuncionesVarias::BuscarSeteoImpresion(empresa, 2);
        if (seteo == 0 || FuncionesVarias::ObtenerModeloReporte(empresa, seteo).trimmed().isEmpty())
            return false;
    }
    return true;
}

// Lets the print go on only if no voucher needs a settlement window or each window opened ends
// with Exito. With the VerificaRendiciones switch off it asks the server nothing and gives true.
bool frmGuardiasReintegrosGrilla::VerificarRendicionesPendientes(const QList<int>& filas)
{
    if (!VerificaRendiciones)
        return true;
    ClsAplicacion& app = *Aplicacion();
    for (int f : filas) {
        // Only a cell reading exactly "0" is a first print. Vouchers already printed are passed
        // over, so a reprint does not go through the settlement check again.
        if (Celda(Col.Impreso, f).trimmed() != QLatin1String("0"))
            continue;
        const QString empresa = Celda(Col.Empresa, f).trimmed();
        const Llamada validacion = Llamada(QStringLiteral("Personal_Reintegros_Pendiente_Rendicion_Validacion"))
                                       .Texto(empresa)
                                       .Texto(Celda(Col.EmpLegajo, f).trimmed())
                                       .Texto(Celda(Col.Legajo, f).trimmed());
        // The row count is tested before the field Error is read, since an answer without rows has
        // no field to look at.
        const bool leida = app.ConsultarSQL(validacion) && app.cantidad() > 0;
        if (!leida || app.Campo(QStringLiteral("Error")).trimmed() != QLatin1String("1"))
            continue;
        std::unique_ptr<Ventana> pendientes = RegistroVentanas::Crear("frmReintegrosVerificaARendir", this);
        if (!pendientes)
            return false;
        pendientes->Fijar("Empresa", empresa)
            .Fijar("Reintegro", Celda(Col.Numero, f).trimmed())
            .Fijar("EmpresaLegajo", Celda(Col.EmpLegajo, f).trimmed())
            .Fijar("Legajo", Celda(Col.Legajo, f).trimmed())
            .Fijar("Agencia", app.Agencia);
        Plataforma::MostrarModal(pendientes.get());
        // Exito has to be read between the end of the modal call and Descargar, while the window
        // still holds its result. One window left without success stops the print of the whole
        // selection.
        const bool exito = pendientes->Leer("Exito").toBool();
        pendientes->Descargar();
        if (!exito)
            return false;
    }
    return true;
}

// Builds one clearing call, then an insert and a print call for each voucher, in that order: two
// vouchers give 1 + 2 x 2 = 5 calls. The clearing call stays outside the loop so that it runs
// once, ahead of the inserts.
LoteLlamadas frmGuardiasReintegrosGrilla::ArmarLoteImpresion(const QList<int>& filas) const
{
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Personal_Reintegros_TmpDel_v30"));
    for (int f : filas) {
        const QString empresa = Celda(Col.Empresa, f).trimmed(), numero = Celda(Col.Numero, f).trimmed();
        lote << Llamada(QStringLiteral("Personal_Reintegros_TmpIns")).Texto(empresa).Texto(numero)
             << Llamada(QStringLiteral("Personal_Reintegros_Imprimir3")).Texto(empresa).Texto(numero).Texto(Aplicacion()->Usuario);
    }
    return lote;
}

// Gives true when at least one voucher was accepted, and only then is conexion filled. With
// answers accepted (key A), refused, accepted (key B), it ends with conexion = B, one refusal
// shown and true.
bool frmGuardiasReintegrosGrilla::EnviarImpresion(const LoteLlamadas& lote, QString& conexion)
{
    ClsAplicacion& app = *Aplicacion();
    QStringList rechazos;
    bool impreso = false;
    // One answer per voucher, each read; the refusals are shown together.
    bool hay = app.ConsultarSQLMR(false, lote, false);
    const bool enviado = hay;
    while (hay) {
        const RespuestaGrabacion r = RespuestaGrabacion::Leer(app, true);
        if (r.Aceptada()) {
            impreso = true;
            // Overwritten by each accepted answer, so the report is later run with the key of the
            // last one.
            conexion = r.Valor("Conexion").trimmed();
        } else if (!r.Mensaje().trimmed().isEmpty()) {
            rechazos << r.Mensaje().trimmed();
        } else {
            rechazos << QStringLiteral("No se pudo imprimir un reintegro");
        }
        // Moves on to the next result of the batch already sent: Pendiente stands in place of a
        // new statement, so the vouchers are not sent twice. HayMasResultados is asked first and
        // ends the loop after the last answer.
        hay = app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    }
    if (enviado && !impreso && rechazos.isEmpty())
        rechazos << QStringLiteral("No se pudo imprimir los reintegros");
    if (!rechazos.isEmpty())
        FuncionesVarias::MostrarMensaje(rechazos.join(QLatin1Char('\n')), 0);
    return impreso;
}

// Goes from checks without effect to those that may record something: settings, selection,
// question, annulled or paid marks, pending settlements, then the batch. Keep this order, or a
// voucher could have its settlement handled and then be refused.
void frmGuardiasReintegrosGrilla::ImprimirReintegros()
{
    namespace I = frmGuardiasReintegrosGrilla_AccionesInterno;
    const QList<int> filas = FilasSeleccionadas();
    // An empty selection passes this check, so the message for no selection below is still
    // reached.
    if (!ValidarSeteosImpresion(filas))
        return;
    if (filas.isEmpty()) {
        FuncionesVarias::MostrarMensaje(I::kSinSeleccion, 0);
        return;
    }
    if (!Confirmar(filas.size() == 1 ? QStringLiteral("¿Está seguro que quiere imprimir el reintegro seleccionado?")
                                     : QStringLiteral("¿Está seguro que quiere imprimir los reintegros seleccionados?")))
        return;
    // No deduction is recorded for a print that cannot go.
    for (int f : filas) {
        const QString numero = Celda(Col.Numero, f).trimmed();
        // One annulled or paid voucher stops the whole print: with 10, 11 and 12 selected and 11
        // paid, none of the three is sent. A voucher already printed is let through as a reprint.
        if (Marcado(Col.Anul, f)) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("El reintegro ") + numero + QStringLiteral(" se encuentra anulado"), 0);
            return;
        }
        if (Marcado(Col.Pagado, f)) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("El reintegro ") + numero + QStringLiteral(" ya fue cobrado"), 0);
            return;
        }
    }
    if (!VerificarRendicionesPendientes(filas))
        return;
    QString conexion;
    if (!EnviarImpresion(ArmarLoteImpresion(filas), conexion))
        return;
    // The result is not tested: the server has already accepted the vouchers, so the list must be
    // read again even if the report does not open. The company is cut to its first three
    // characters, "ZOL Zolm Bus" giving "ZOL".
    EmitirReporte(conexion, Celda(Col.Empresa, filas.last()).trimmed().left(3));
    Releer();
}

// Looks up the company's report model and shows it in a window, passing the company and the print
// key as its parameters. A missing setting or model gives false silently; an invalid model name is
// shown to the user.
bool frmGuardiasReintegrosGrilla::EmitirReporte(const QString& conexion, const QString& empresa)
{
    namespace I = frmGuardiasReintegrosGrilla_AccionesInterno;
    Plataforma::ControlReporte* reporte = Reporte();
    // Done before anything is assigned, because the control is not created here and may have
    // served another report before.
    NEEDED1::LimpiarReporte(reporte);
    const int seteo = FuncionesVarias::BuscarSeteoImpresion(empresa, I::kDocumentoReintegros);
    if (seteo == 0)
        return false;
    const QString modelo = FuncionesVarias::ObtenerModeloReporte(empresa, seteo).trimmed();
    if (modelo.isEmpty())
        return false;
    if (!I::NombreDeReporteValido(modelo)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El modelo de reporte no es válido: ") + modelo, 0);
        return false;
    }
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(modelo);
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    reporte->StoredProcParam[0] = empresa;
    reporte->StoredProcParam[1] = conexion;
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    return reporte->SetAction(1) == Plataforma::ControlReporte::SinError;
}

// Builds a clearing call, one insert per voucher and a single payment call, so three vouchers give
// five calls. The total is added up in the same loop as the inserts, which keeps the amount sent
// in step with the vouchers sent.
LoteLlamadas frmGuardiasReintegrosGrilla::ArmarLotePago(const QList<int>& filas, const QString& origen, int rendicion) const
{
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Personal_Reintegros_TmpDel"));
    Importe total;
    for (int f : filas) {
        lote << Llamada(QStringLiteral("Personal_Reintegros_TmpIns_V30"))
                    .Texto(Celda(Col.Empresa, f).trimmed())
                    .Texto(Celda(Col.Numero, f).trimmed())
                    .Texto(Celda(Col.Id, f).trimmed());
        total += Importe::LeerO(Celda(Col.Total, f));
    }
    // The last row can stand for the company of all because PagarReintegros has already refused
    // mixed companies. The final argument tells whether the extraordinary payment button is
    // enabled, so changing that button's state also changes what is sent.
    lote << Llamada(QStringLiteral("Personal_Reintegros_Pagar3"))
                .Texto(filas.isEmpty() ? QString() : Celda(Col.Empresa, filas.last()).trimmed())
                .Texto(AgenciaPago)
                .Texto(Aplicacion()->Usuario)
                .Texto(total.Texto())
                .Texto(origen)
                .Texto(QString::number(rendicion))
                .Texto(QStringLiteral("0"))
                .Texto(cmdPagarExtraordinario->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    return lote;
}

// Pays the whole selection or nothing: every row must share one company, be printed and be neither
// annulled nor paid before the question is asked.
void frmGuardiasReintegrosGrilla::PagarReintegros()
{
    namespace I = frmGuardiasReintegrosGrilla_AccionesInterno;
    const QList<int> filas = FilasSeleccionadas();
    if (filas.isEmpty()) {
        FuncionesVarias::MostrarMensaje(I::kSinSeleccion, 0);
        return;
    }
    const QString empresa = Celda(Col.Empresa, filas.first()).trimmed();
    for (int f : filas) {
        // The first condition that holds picks the message, so an unprinted and annulled voucher
        // is reported as unprinted. Text that is no number converts to 0: a blank printed cell
        // blocks the payment, while a blank annulled or paid cell does not.
        const char* mensaje = Celda(Col.Empresa, f).trimmed() != empresa        ? "Seleccionó servicios que pertenecen a distintas empresas"
                            : Celda(Col.Impreso, f).trimmed().toInt() != 1      ? "Debe Imprimir los reintegros antes de pagarlos"
                            : Celda(Col.Anul, f).trimmed().toInt() == 1         ? "No puede pagar reintegros anulados"
                            : Celda(Col.Pagado, f).trimmed().toInt() == 1       ? "Seleccionó reintegros ya pagados"
                                                                                 : nullptr;
        if (mensaje) {
            FuncionesVarias::MostrarMensaje(QString::fromUtf8(mensaje), 0);
            return;
        }
    }
    if (!Confirmar(QStringLiteral("¿Está seguro de efectuar el pago de los reintegros seleccionados?")))
        return;
    // Cleared so that a settlement number left by an earlier payment is not sent again; outside
    // the branch below it goes as 0 with origin "1".
    Rendicion = 0;
    QString origen = QStringLiteral("1");
    if (Aplicacion()->AppName == QLatin1String("Zolm - Administracion")) {
        // Reset before the window opens, so a window that cannot be created, or is closed without
        // accepting, leaves it false and the payment is dropped. The window receives this board as
        // callerForm and can set Aceptar and Rendicion through their properties.
        Aceptar = false;
        if (std::unique_ptr<Ventana> confirmar = RegistroVentanas::Crear("frmPagoRendicionConfirmar", this)) {
            confirmar->Fijar("callerForm", QVariant::fromValue<QObject*>(this));
            Plataforma::MostrarModal(confirmar.get());
            confirmar->Descargar();
        }
        if (!Aceptar)
            return;
        origen = QStringLiteral("0");
    }
    const RespuestaGrabacion pago = RespuestaGrabacion::Grabar(*Aplicacion(), ArmarLotePago(filas, origen, Rendicion));
    if (pago.Informar(QStringLiteral("No se pudo pagar los reintegros"))) {
        // Reloading first means the list behind the message already reflects the payment.
        Releer();
        FuncionesVarias::MostrarMensaje(GrillaVales::Pagado(pago), vb::vbInformation);
    }
}
