// The board's bus and crew commands (assignment with the "ASI" locks of the
// service and its return, de-assignment, crews, pre-assignments, GPS and the
// bus and staff reports), the three diagrams, and the reimbursement and
// pay-concept commands.

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>

#include "ComandoTablero.h"
#include "frmServiciosEnVenta.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Casilla.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVenta_AsignacionesInterno {

// Runs the board's commands on buses, crews, diagrams and vouchers by handing data to windows made
// by class name. Commands on the selected row mostly go through ComandoTablero, whose checks come
// first and which passes a ServicioSeleccionado to a lambda; the others read the grid or the
// filters themselves. Data reaches a window as named properties set with Fijar, and answers come
// back through a result callback or Leer. The commands share the board's filters,
// UltimaEmpresaAceptada and Exito. Order matters: service locks are held around the bus dialog,
// and a diagram gets its filters before its search runs.
const QString kAtencion = QStringLiteral("Atención");
const QString kEmpresaOpcion = QStringLiteral("Debe seleccionar una empresa para acceder a esta opción");

// Month comes first, so 5 March at 14:30 starts with 03/05. An invalid date gives an empty text
// instead of a malformed one, which lets callers format the linked date before they know whether
// there is a linked service.
QString FormatoLlamada(const QDateTime& fecha) { return fecha.isValid() ? fecha.toString(QStringLiteral("MM/dd/yyyy HH:mm")) : QString(); }


// The service a crew dialog, the assignment's or the pre-assignment's, books
// its drivers on.
Ventana& FijarServicioTripulacion(Ventana& v, const frmServiciosEnVenta& t, const ServicioSeleccionado& s)
{
    // Returns the same window it was given, so the callers go on chaining their own properties.
    // The service's company is set under two names, Empresa and EmpresaServicio, while
    // LlevaAzafata comes from the board and not from the row.
    return v.Fijar("Empresa", s.Empresa)
        .Fijar("LlevaAzafata", t.LlevaAzafata())
        .Fijar("DosConductores", true)
        .Fijar("CodigoCamino", s.Camino)
        .Fijar("CodigoServicio", s.Codigo)
        .Fijar("EmpresaServicio", s.Empresa)
        .Fijar("FechaSalida", s.FechaHoraGrilla());
}

// The company filter names an item of its list.
bool EmpresaDeOpcionValida(CuadroCombo* combo)
{
    // The test for an empty text runs first, so a blank company is refused without reaching the
    // list check. The message is shown here, and callers only have to return when they get false.
    if (!combo->currentText().isEmpty() && FuncionesVarias::ComboValidarCodigoOpcional(false, combo))
        return true;
    FuncionesVarias::MostrarMensaje(kEmpresaOpcion);
    return false;
}

// A diagram's control of the same name takes the board control's value; a
// diagram without such a control gets it as a property of that name.
void CopiarValor(Ventana& destino, const char* nombre, const QVariant& valor)
{
    // The search goes through nested children by object name. When nothing is found the pointer is
    // null, each qobject_cast then gives null, and the value ends in the last branch as a
    // property. A control found under that name but of another kind takes the same branch.
    QWidget* control = destino.findChild<QWidget*>(QLatin1String(nombre));
    if (auto* etiqueta = qobject_cast<QLabel*>(control))
        etiqueta->setText(valor.toString());
    else if (auto* fecha = qobject_cast<fpDateTime*>(control))
        fecha->SetValue(valor.toString());
    else if (auto* texto = qobject_cast<fpText*>(control))
        texto->setText(valor.toString());
    else if (auto* casilla = qobject_cast<QCheckBox*>(control))
        Plataforma::FijarValorCasilla(casilla, valor.toInt());
    else
        destino.Fijar(nombre, valor);
}

// Calls a window's public method without arguments, when it has one.
void Invocar(Ventana& v, const char* metodo)
{
    // Qt looks methods up by full signature, so "Buscar" is searched as "Buscar()". The method
    // must be known to the meta-object, as a slot or an invokable; otherwise the index is -1 and
    // the call is skipped silently.
    if (v.metaObject()->indexOfMethod(QByteArray(metodo) + "()") >= 0)
        QMetaObject::invokeMethod(&v, metodo);
}

// The combo as a property: its items, their data, its text and its selection.
QVariantMap ComboComoValor(const QComboBox* combo)
{
    // Texts and data are kept in two lists in step: position i of Datos belongs to position i of
    // Elementos. Both must grow in the same pass of the loop.
    QStringList elementos;
    QVariantList datos;
    for (int i = 0; i < combo->count(); ++i) {
        elementos << combo->itemText(i);
        datos << combo->itemData(i);
    }
    QVariantMap valor{{QStringLiteral("Elementos"), elementos}, {QStringLiteral("Datos"), datos}};
    // An empty combo yields a map without Texto and Seleccion, so a reader has to test for those
    // keys. A filled combo with nothing selected does have them, with Seleccion at -1.
    if (combo->count() > 0) {
        valor.insert(QStringLiteral("Texto"), combo->currentText());
        valor.insert(QStringLiteral("Seleccion"), combo->currentIndex());
    }
    return valor;
}

} // namespace frmServiciosEnVenta_AsignacionesInterno
} // namespace

// ---- buses and crews

void frmServiciosEnVenta::AsignarUnidades()
{
    namespace I = frmServiciosEnVenta_AsignacionesInterno;
    // The steps are confirm, lock the service, lock its return, show the dialog and release. Each
    // early return has to leave no lock of this command behind, so any new exit must be placed
    // with care relative to the locks.
    ComandoTablero(this).Derecho(QStringLiteral("cmdAsignarUnidades")).RechazarEliminado().RechazarInactivo().Ejecutar(
        [this](const ServicioSeleccionado& s) {
            // A non-empty Interno means a bus is already assigned. Any answer but Yes leaves here,
            // before a lock is taken, so there is nothing to release.
            if (!s.Interno.isEmpty()
                && Plataforma::MsgBox(QStringLiteral("El servicio ya tiene asignado una unidad, ¿Desea cambiarla? "),
                                      vb::vbYesNo + vb::vbCritical, I::kAtencion, this)
                       != vb::vbYes)
                return false;
            // The linked departure is held as text in the row, while the lock call takes a date,
            // so it is parsed once and the same value serves to lock and to release. It is used
            // only when the service is a round trip.
            const QDateTime salidaVinculado = ServicioSeleccionado::LeerFechaHora(s.VinculadoFecha);
            const QString fecha = s.FechaHoraLlamada(), fechaVinculado = I::FormatoLlamada(salidaVinculado);
            // The first argument tells taking from releasing: true locks, false unlocks. Zero
            // means the lock was granted, 2 that a seat is being sold, and any other value is
            // reported as a general locking error.
            const long primero =
                BloqueoServicios::BloquearServicio(true, s.Empresa, s.Codigo, s.FechaHora, OperacionBloqueo::Asignacion);
            if (primero != 0) {
                if (primero == 2)
                    FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio tiene alguna butaca en proceso de venta"));
                else if (s.EsIdaVuelta)
                    FuncionesVarias::MostrarMensaje(QStringLiteral("Error al bloquear alguno de los servicios.\r\n\r\nServicio IDA:\t")
                                                    + s.Codigo + QStringLiteral(" - ") + fecha
                                                    + QStringLiteral("\r\nServicio VUELTA:\t") + s.VinculadoCodigo
                                                    + QStringLiteral(" - ") + fechaVinculado);
                else
                    FuncionesVarias::MostrarMensaje(QStringLiteral("Error al bloquear el servicio"));
                return false;
            }
            if (s.EsIdaVuelta) {
                // The return is locked under the same company as the service, with its own code
                // and departure. By now the first lock is held, so a refusal here can't simply
                // return.
                const long segundo = BloqueoServicios::BloquearServicio(true, s.Empresa, s.VinculadoCodigo, salidaVinculado,
                                                                        OperacionBloqueo::Asignacion);
                if (segundo != 0) {
                    // The service's own lock goes with the refusal of its return's.
                    BloqueoServicios::BloquearServicio(false, s.Empresa, s.Codigo, s.FechaHora, OperacionBloqueo::Asignacion);
                    if (segundo == 2)
                        FuncionesVarias::MostrarMensaje(
                            QStringLiteral("El servicio vinculado tiene alguna butaca en proceso de venta"));
                    else
                        FuncionesVarias::MostrarMensaje(QStringLiteral("Error al bloquear alguno de los servicios.\r\n\r\nServicioIDA: ")
                                                        + s.Codigo + QStringLiteral(" - ") + fecha
                                                        + QStringLiteral("\r\nServicioVuelta: ") + s.VinculadoCodigo
                                                        + QStringLiteral(" - ") + fechaVinculado);
                    return false;
                }
            }
            // Both locks stay held until this call returns. The result callback is empty because
            // the code below releases the locks in the same way whatever the user did in the
            // dialog.
            MostrarDialogo("frmMicrosAsignar", true,
                [&](Ventana& v) {
                    // The seat count is turned from text into a number: " 44 " gives 44, and a
                    // text that is no number gives 0. The agreed kilometres are read from the
                    // grid's current row and not from s, so the row must still be the one the
                    // command started on.
                    v.Fijar("Set_ServicioFecha", s.FechaHoraGrilla())
                        .Fijar("EmpresaSeleccionada", UltimaEmpresaAceptada)
                        .Fijar("Calidad", s.Calidad)
                        .Fijar("EmpresaServicio", s.Empresa)
                        .Fijar("EmpresaDistribucionAnterior", s.EmpresaDistribucion)
                        .Fijar("FormLlamador", 0)
                        .Fijar("CodigoDistribucion", s.CodigoDistribucion)
                        .Fijar("CodigoServicio", s.Codigo)
                        .Fijar("ServicioOrigen", s.PrimeraLocalidad)
                        .Fijar("ServicioDestino", s.UltimaLocalidad)
                        .Fijar("CodigoCamino", s.Camino)
                        .Fijar("CantidadAsientos", s.TotalButacas.trimmed().toInt())
                        .Fijar("KmPactadosServicio", ValorColumnaFila(QStringLiteral("HD_KmsPactados")))
                        .Fijar("PermisoKmExcedidos", Derechos->Tiene(QStringLiteral("cmdKmPactadosExcedidos")))
                        .Fijar("FechaSalidaVinculado", s.VinculadoFecha)
                        .Fijar("CodigoServicioVinculado", s.VinculadoCodigo)
                        .Fijar("CalidadServicioVinculado", s.VinculadoCalidad)
                        .Fijar("EsIdaVuelta", s.EsIdaVuelta)
                        .Fijar("EsIda", s.EsIda)
                        .Fijar("AgenciaTrafico", cmbAgenciasTrafico->currentText());
                },
                {});
            // The release uses the same company, code, departure and operation as the locking did.
            // The return's lock is released under the same EsIdaVuelta condition that took it; the
            // two conditions have to change together.
            BloqueoServicios::BloquearServicio(false, s.Empresa, s.Codigo, s.FechaHora, OperacionBloqueo::Asignacion);
            if (s.EsIdaVuelta)
                BloqueoServicios::BloquearServicio(false, s.Empresa, s.VinculadoCodigo, salidaVinculado,
                                                   OperacionBloqueo::Asignacion);
            return Exito;
        });
}

void frmServiciosEnVenta::AsignarPersonal()
{
    // Unlike the bus assignment, this command takes no service lock itself. What it returns is the
    // dialog's own outcome, worked out in the result callback, and not the Exito member.
    ComandoTablero(this).Derecho(QStringLiteral("cmdAsignarConductores")).RechazarEliminado().RechazarInactivo().Ejecutar(
        [this](const ServicioSeleccionado& s) {
            return MostrarDialogo("frmChoferesAsignar2", false,
                [&](Ventana& v) {
                    frmServiciosEnVenta_AsignacionesInterno::FijarServicioTripulacion(v, *this, s)
                        .Fijar("Interno", s.Interno)
                        .Fijar("EsIdaVuelta", s.EsIdaVuelta)
                        .Fijar("FechaSalidaVinculado", s.VinculadoFecha)
                        .Fijar("CodigoServicioVinculado", s.VinculadoCodigo)
                        .Fijar("EsIda", s.EsIda)
                        .Fijar("AgenciaTrafico", cmbAgenciasTrafico->currentText());
                    // Only a service that is off line gets these four properties; for the others
                    // they aren't set at all, so the dialog keeps its own initial values. The file
                    // numbers come from the crew shown in the row.
                    if (s.EstadoVenta() == EstadoServicio::FueraDeLinea)
                        v.Fijar("FueraLinea", true)
                            .Fijar("LegajoC1FL", s.LegajoChofer1)
                            .Fijar("LegajoC2FL", s.LegajoChofer2)
                            .Fijar("LegajoAZFL", s.LegajoAzafata);
                    unsetCursor();
                },
                [this](Ventana& v) {
                    // The outcome is read while the dialog is still at hand, and the board is
                    // updated whether it succeeded or not.
                    const bool exito = ComandoTablero::ExitoDelDialogo(v);
                    update();
                    return exito;
                });
        });
}

int frmServiciosEnVenta::DesasignarUnidadServicio(const QString& empresa, const QString& codigo, const QDateTime& fecha,
                                                  QString& mensaje)
{
    // De-assigns the bus of one service and reports through two channels: the returned code, which
    // callers treat as success when it is 0, and mensaje, which is overwritten on each path. The
    // arguments are added in the order company, code, departure and user, so their order is part
    // of the call.
    ClsAplicacion& app = *Aplicacion();
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Servicios_Micros_Desasignar"))
                                                                     .Texto(empresa)
                                                                     .Texto(codigo)
                                                                     .FechaHora(fecha)
                                                                     .Texto(app.Usuario));
    // Without an answer the result is -1, so callers can't take it for success. The message is
    // left empty when the failure has been shown, and callers skip empty messages, so the user
    // doesn't see the same failure twice.
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta) {
        // No answer is no de-assignment; a driver's error has been shown already.
        mensaje = r.FalloMostrado() ? QString() : QStringLiteral("No se pudo desasignar la unidad del servicio ") + codigo;
        return -1;
    }
    mensaje = r.Mensaje();
    return r.Codigo();
}

void frmServiciosEnVenta::DesasignarUnidad()
{
    // The right is tested first; without it the row check isn't reached. It is the same right that
    // assigning a bus needs.
    if (!Derechos->Tiene(QStringLiteral("cmdAsignarUnidades")) || !ValidarFilaSeleccionada(true))
        return;
    if (ValorColumnaFila(QStringLiteral("Int")).trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna unidad asignada al servicio seleccionado"));
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("¿Está seguro de desasignar la unidad asignada al servicio seleccionado?\r\n\r\n")
                               + QStringLiteral("NOTA: El servicio quedará con la distribución de asientos de la unidad a desasignar"),
                           vb::vbYesNo + vb::vbCritical, frmServiciosEnVenta_AsignacionesInterno::kAtencion, this)
        != vb::vbYes)
        return;
    // Everything the calls need is copied out of the row before the first of them, so the later
    // steps work on one fixed set of values and don't depend on the grid.
    const QString empresa = ValorColumnaFila(QStringLiteral("HD_Empresa"));
    const QString codigo = ValorColumnaFila(QStringLiteral("Codigo"));
    const QDateTime salida = ServicioSeleccionado::LeerFechaHora(ValorColumnaFila(QStringLiteral("HD_FechaServicio")));
    const QString vinculado = ValorColumnaFila(QStringLiteral("ServicioVinculadoCodigo"));
    const QDateTime salidaVinculado =
        ServicioSeleccionado::LeerFechaHora(ValorColumnaFila(QStringLiteral("ServicioVinculadoFecha")));
    const QString fechaVinculado = frmServiciosEnVenta_AsignacionesInterno::FormatoLlamada(salidaVinculado);
    const QString titulo = QStringLiteral("Desasignación de unidad de vuelta");
    QString mensaje;
    int error = 0;
    // Tells whether the failure now held in error and mensaje has already been put to the user.
    // The final message depends on it, so it has to be reset whenever a new call replaces those
    // two values.
    bool mostrado = false;
    // Here a linked service is recognised by its code alone; a blank code sends the command to the
    // plain case with a single call.
    if (!vinculado.trimmed().isEmpty()) {
        const QString pregunta =
            QStringLiteral("El servicio ''") + codigo + QStringLiteral("'' con fecha ''")
            + salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral("'' tiene el servicio \r\n''") + vinculado
            + QStringLiteral("'' con fecha ''") + fechaVinculado + QStringLiteral("'' vinculado.\r\n")
            + QStringLiteral("¿ Desea desasignar la unidad para el servicio vinculado también ?          ");
        const int respuesta = Plataforma::MsgBox(pregunta, vb::vbYesNoCancel + vb::vbQuestion, titulo, this);
        // Cancel leaves before any de-assignment and without a new search. No goes on with the
        // selected service only, and Yes with both.
        if (respuesta == vb::vbCancel)
            return;
        error = DesasignarUnidadServicio(empresa, codigo, salida, mensaje);
        if (respuesta == vb::vbYes) {
            bool seguir = true;
            // Suppose the first call returns 5 with a message: it is shown and the user is asked
            // again. On No, error stays 5 but mostrado is true, so nothing is repeated at the end.
            // On Yes, the second call replaces error and mensaje, and the final message speaks of
            // the linked service only.
            if (error != 0) {
                if (!mensaje.isEmpty())
                    FuncionesVarias::MostrarMensaje(mensaje);
                // The service kept its bus: its return goes only when the user still wants it.
                seguir = Plataforma::MsgBox(QStringLiteral("¿ Desea desasignar la unidad para el servicio vinculado de todos modos ?"),
                                            vb::vbYesNo + vb::vbQuestion, titulo, this)
                         == vb::vbYes;
                mostrado = true;
            }
            if (seguir) {
                error = DesasignarUnidadServicio(empresa, vinculado, salidaVinculado, mensaje);
                mostrado = false;
            }
        }
    } else {
        error = DesasignarUnidadServicio(empresa, codigo, salida, mensaje);
    }
    if (error != 0 && !mostrado && !mensaje.isEmpty())
        FuncionesVarias::MostrarMensaje(mensaje);
    // The search runs after failures too, because with two calls one may have gone through while
    // the other did not, and the grid has to show what was really kept.
    BuscarServicios();
}

void frmServiciosEnVenta::AsignacionMultipleUnidades()
{
    // This command only asks for a company text that isn't blank; it doesn't check it against the
    // list as EmpresaDeOpcionValida does. The focus goes to the filter the user has to fill.
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa"));
        cmbEmpresa->setFocus();
        return;
    }
    MostrarDialogo("frmMicrosSeleccionar", true,
        [this](Ventana& v) {
            v.Fijar("Empresa", cmbEmpresa->currentText())
                .Fijar("Legajo", Aplicacion()->Legajo)
                .Fijar("FechaDesde", Te_fec_desde->text())
                .Fijar("FechaHasta", TE_fec_hasta->text());
        },
        {});
}

void frmServiciosEnVenta::PreasignarPersonal()
{
    // The only state refused here is a deleted service: no right is asked for in this chain, and
    // inactive services are let through, unlike in AsignarPersonal.
    ComandoTablero(this).RechazarEliminado().Ejecutar([this](const ServicioSeleccionado& s) {
        return MostrarDialogo("frmChoferesPreasignar", false,
            [&](Ventana& v) {
                // FueraLinea is set in both cases, true or false, while AsignarPersonal sets it
                // only when true. No lock and no file numbers are passed here.
                frmServiciosEnVenta_AsignacionesInterno::FijarServicioTripulacion(v, *this, s)
                    .Fijar("FueraLinea", s.EstadoVenta() == EstadoServicio::FueraDeLinea);
                unsetCursor();
            },
            [this](Ventana& v) {
                const bool exito = ComandoTablero::ExitoDelDialogo(v);
                update();
                return exito;
            });
    });
}

void frmServiciosEnVenta::AdministrarPersonalPreasignado()
{
    // The code typed in the filter is only the fallback for an empty grid. As soon as there are
    // rows, the selected service's code replaces it, and a deleted service ends the command.
    QString codigo = TE_Sercod->text();
    if (dxDBGrid1->CantidadFilas() > 0) {
        const ServicioSeleccionado s = LeerServicioSeleccionado();
        if (s.EstadoVenta() == EstadoServicio::Eliminado) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede realizar esta operación con servicios eliminados"));
            return;
        }
        codigo = s.Codigo;
    }
    MostrarDialogo("frmServiciosPersonalPreasignado", false,
        [&](Ventana& v) {
            // The checkbox means all agencies, so it is negated: ticked, the dialog gets
            // PorAgenciaTrafico as false. The agency text is passed even then, so the flag has to
            // be read before the text is used.
            v.Fijar("Empresa", cmbEmpresa->currentText())
                .Fijar("CodigoServicio", codigo)
                .Fijar("PorAgenciaTrafico", !chkTodasAgencias->isChecked())
                .Fijar("AgenciaTraficoCodigo", cmbAgenciasTrafico->currentText());
        },
        {});
}

void frmServiciosEnVenta::ConsultarPosicionGPS()
{
    if (!ValidarFilaSeleccionada(true))
        return;
    const ServicioSeleccionado s = LeerServicioSeleccionado();
    // Only trailing spaces are cut, so "AB  " becomes "AB" while leading spaces stay. A value made
    // only of spaces ends up empty, which stands for no bus. The loop ends by itself on an empty
    // text.
    QString empresa = s.EmpresaInterno;
    while (empresa.endsWith(u' '))
        empresa.chop(1);
    if (empresa.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio no tiene unidad asignada"));
        return;
    }
    // The window is created by hand because all its work is one call with arguments; this command
    // never shows it. If it can't be created, the command ends without a message of its own.
    std::unique_ptr<Ventana> gps = RegistroVentanas::Crear("frmServiciosUnidadGPS", this);
    if (!gps)
        return;
    // The method is found by name at run time, so its name and its three QString parameters must
    // match the window's. On the same thread Qt makes this call directly, and it has finished
    // before the window is unloaded below.
    QMetaObject::invokeMethod(gps.get(), "ConsultarGPS", Q_ARG(QString, empresa), Q_ARG(QString, s.Interno),
                              Q_ARG(QString, s.Chasis));
    gps->Descargar();
}

void frmServiciosEnVenta::InformeVencimientoTarjetasTacografo()
{
    // The guard shows its own message, so the command just returns.
    if (!frmServiciosEnVenta_AsignacionesInterno::EmpresaDeOpcionValida(cmbEmpresa))
        return;
    MostrarDialogo("frmUnidadesTacografoVto", false,
        [this](Ventana& v) {
            v.Fijar("Empresa", cmbEmpresa->currentText())
                .Fijar("ObjectoCrystal", ControlReportePrincipal());
        },
        {});
}

void frmServiciosEnVenta::InformeUbicacionPersonal()
{
    // No company is required for this report; it starts from the agency filter as it stands, even
    // when that is empty.
    MostrarDialogo("frmUbicacionPersonalReporte", false,
        [this](Ventana& v) { v.Fijar("AgenciaTrafico", cmbAgenciasTrafico->currentText()); }, {});
}

void frmServiciosEnVenta::InformeUbicacionUnidades()
{
    MostrarDialogo("frmUbicacionUnidadeslReporte", false,
        [this](Ventana& v) { v.Fijar("AgenciaTrafico", cmbAgenciasTrafico->currentText()); }, {});
}

void frmServiciosEnVenta::InformeUnidadesServVentaEstados()
{
    MostrarDialogo("frmUnidadesServVentaEstadosReporte", false, [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()); },
        {});
}

// ---- diagrams

void frmServiciosEnVenta::CopiarCombo(const QComboBox* origen, QComboBox* destino)
{
    // The target is emptied first, so copying twice doesn't double the items, and an empty source
    // leaves an empty target.
    destino->clear();
    if (origen->count() == 0)
        return;
    // Each item keeps its data beside its text, so code that reads the selected item's data works
    // on the copy too. By default Qt makes the first item added to an empty combo current, which
    // is why the selection is cleared after the loop.
    for (int i = 0; i < origen->count(); ++i)
        destino->addItem(origen->itemText(i), origen->itemData(i));
    // Adding items selects none.
    destino->setCurrentIndex(-1);
    // The text is set before the index because selecting an item overwrites the edit text. A typed
    // text with no selected item, index -1, therefore survives; with an index of 2, the text of
    // item 2 wins.
    if (destino->isEditable())
        destino->setEditText(origen->currentText());
    if (origen->currentIndex() != -1)
        destino->setCurrentIndex(origen->currentIndex());
}

namespace {
namespace frmServiciosEnVenta_AsignacionesInterno {

// What the three diagrams share: the company guard, the labels, the diagram's
// search, the modal show and the board's search afterwards, always.
void AbrirDiagrama(frmServiciosEnVenta* tablero, const char* clase, const std::function<void(Ventana&)>& copiar)
{
    // With an invalid company, or when the window can't be created, the command ends here or just
    // below, and the board isn't searched again.
    if (!EmpresaDeOpcionValida(tablero->cmbEmpresa))
        return;
    std::unique_ptr<Ventana> diagrama = RegistroVentanas::Crear(clase, tablero);
    if (!diagrama)
        return;
    diagrama->Fijar("EmpresaSeleccionada", tablero->UltimaEmpresaAceptada);
    // The copying has to come before Buscar, which would otherwise run on a diagram that has not
    // yet received the board's filters. Each diagram supplies its own copying function, the rest
    // being the same for the three.
    copiar(*diagrama);
    Invocar(*diagrama, "Buscar");
    Plataforma::MostrarModal(diagrama.get());
    // Runs once the modal window has closed, so changes made from the diagram show up on the
    // board. The diagram object itself lives until the function returns.
    tablero->BuscarServicios();
}

void CopiarEtiquetas(frmServiciosEnVenta* t, Ventana& v)
{
    // With the box ticked, the label reads "(Todas)" even if the combo still holds a company. The
    // agency label follows the same rule with its own box.
    CopiarValor(v, "lblEmpresa", t->chkTodasEmpresas->isChecked() ? QStringLiteral("(Todas)") : t->cmbEmpresa->currentText());
    CopiarValor(v, "lblOficinaTrafico",
                t->chkTodasAgencias->isChecked() ? QStringLiteral("(Todas)") : t->cmbAgenciasTrafico->currentText());
}

void CopiarFechas(frmServiciosEnVenta* t, Ventana& v)
{
    CopiarValor(v, "Te_fec_desde", t->Te_fec_desde->Value());
    CopiarValor(v, "TE_fec_hasta", t->TE_fec_hasta->Value());
}

} // namespace frmServiciosEnVenta_AsignacionesInterno
} // namespace

void frmServiciosEnVenta::DiagramaUnidades()
{
    namespace I = frmServiciosEnVenta_AsignacionesInterno;
    I::AbrirDiagrama(this, "frmGrillaUnidades", [this](Ventana& v) {
        I::CopiarFechas(this, v);
        I::CopiarEtiquetas(this, v);
    });
}

void frmServiciosEnVenta::DiagramaPersonal()
{
    namespace I = frmServiciosEnVenta_AsignacionesInterno;
    I::AbrirDiagrama(this, "frmGrillaPersonal", [this](Ventana& v) {
        // This diagram gets the range twice: here as date properties, and below through
        // CopiarFechas, which fills the controls of the same names or sets properties when there
        // are none.
        v.Fijar("FechaDesde", Te_fec_desde->Fecha()).Fijar("FechaHasta", TE_fec_hasta->Fecha());
        I::CopiarEtiquetas(this, v);
        I::CopiarFechas(this, v);
    });
}

void frmServiciosEnVenta::DiagramaServicios()
{
    namespace I = frmServiciosEnVenta_AsignacionesInterno;
    I::AbrirDiagrama(this, "frmGrillaServicios", [this](Ventana& v) {
        I::CopiarEtiquetas(this, v);
        I::CopiarFechas(this, v);
        I::CopiarValor(v, "txtHoraDesde", txtHoraDesde->Value());
        I::CopiarValor(v, "txtHoraHasta", txtHoraHasta->Value());
        // The board control's object name serves as the key on the diagram, so renaming one of
        // these boxes on one side only turns the copy into a property. The state travels as the
        // number that CopiarValor hands back to FijarValorCasilla.
        for (QCheckBox* c : {chkVaciosDeLinea, chkActivos, chkFueraLinea, chkInactivos, chkRefuerzos, chkTodos})
            I::CopiarValor(v, c->objectName().toLatin1().constData(), Plataforma::ValorCasilla(c));
        I::CopiarValor(v, "TE_Sercod", TE_Sercod->text());
        // The two option buttons by their index.
        const QList<QRadioButton*> opciones = v.findChildren<QRadioButton*>(QStringLiteral("optTipoFecha"));
        // The buttons share one object name and are told apart by their Index property; a button
        // without it reads as 0. An index with no button on the diagram goes as its own property,
        // optTipoFecha_0 or optTipoFecha_1.
        for (int i = 0; i < 2; ++i) {
            bool copiada = false;
            for (QRadioButton* o : opciones)
                if (o->property("Index").toInt() == i) {
                    o->setChecked(optTipoFecha[i]->isChecked());
                    copiada = true;
                }
            if (!copiada)
                v.Fijar(QStringLiteral("optTipoFecha_%1").arg(i).toLatin1().constData(), optTipoFecha[i]->isChecked());
        }
        for (CuadroCombo* c : {cboRegionOrigen, cboRegionDestino, cmbParadaOrigen, cmbParadaDestino, cmbParadaPasaPor,
                               cmbLineas, cmbGruposServicios, cmbPool}) {
            // Kept in a variable because the property call below needs a pointer into it; a
            // temporary would be gone by then.
            const QByteArray nombre = c->objectName().toLatin1();
            if (auto* destino = v.findChild<QComboBox*>(QString::fromLatin1(nombre)))
                CopiarCombo(c, destino);
            else
                v.Fijar(nombre.constData(), I::ComboComoValor(c));
        }
        // The colour of the button's text is passed on as the board shows it now. palette() gives
        // a copy, so the change takes effect only when the palette is set back on the button.
        const QColor color = cmdFiltrosGeograficos->palette().color(QPalette::ButtonText);
        if (auto* boton = v.findChild<QPushButton*>(QStringLiteral("cmdFiltrosGeograficos"))) {
            QPalette paleta = boton->palette();
            paleta.setColor(QPalette::ButtonText, color);
            boton->setPalette(paleta);
        } else {
            v.Fijar("cmdFiltrosGeograficos_ForeColor", color);
        }
        // The raw agency text goes as well, since the label copied above may say "(Todas)" in its
        // place.
        v.Fijar("Agencia", cmbAgenciasTrafico->currentText());
    });
}

// ---- reimbursements and pay concepts

namespace {
namespace frmServiciosEnVenta_AsignacionesInterno {

// The crew of a service: company and file number of driver 1, driver 2 and the attendant.
struct Tripulacion {
    // The order of these fields is a rule: the struct is filled by position with braces, company
    // before file number for each role. As all six are texts, swapping two of them would compile
    // and mix up the crew silently.
    QString EmpresaC1, LegajoC1, EmpresaC2, LegajoC2, EmpresaAz, LegajoAz;

    static Tripulacion DelServicio(const ServicioSeleccionado& s)
    {
        return {s.EmpresaChofer1, s.LegajoChofer1, s.EmpresaChofer2, s.LegajoChofer2, s.EmpresaAzafata, s.LegajoAzafata};
    }
    // Someone of a role has a file number but no company.
    bool Incompleta() const
    {
        // A role with neither value is simply vacant and doesn't count. File number "123" with a
        // blank company makes the crew incomplete, and one such role is enough. Blanks are
        // trimmed, so a text of spaces counts as empty.
        const auto falta = [](const QString& empresa, const QString& legajo) {
            return !legajo.trimmed().isEmpty() && empresa.trimmed().isEmpty();
        };
        return falta(EmpresaC1, LegajoC1) || falta(EmpresaC2, LegajoC2) || falta(EmpresaAz, LegajoAz);
    }
    void Fijar(Ventana& v) const
    {
        // These are the same six names that AsignarReintegros reads back from
        // frmReintegrosPTramos, so a crew chosen there can be passed on unchanged.
        v.Fijar("EmpresaAz", EmpresaAz)
            .Fijar("EmpresaC1", EmpresaC1)
            .Fijar("EmpresaC2", EmpresaC2)
            .Fijar("LegajoC1", LegajoC1)
            .Fijar("LegajoC2", LegajoC2)
            .Fijar("LegajoAz", LegajoAz);
    }
};

// ConsultarReintegros and PlantillasReintegros: the right and the company.
bool DerechoYEmpresaReintegros(frmServiciosEnVenta* t)
{
    // The right is tested first, so without it the company check and its message are not reached.
    return t->Derechos->Tiene(QStringLiteral("cmdVales")) && EmpresaDeOpcionValida(t->cmbEmpresa);
}

} // namespace frmServiciosEnVenta_AsignacionesInterno
} // namespace

void frmServiciosEnVenta::AsignarReintegros()
{
    namespace I = frmServiciosEnVenta_AsignacionesInterno;
    ComandoTablero(this).Derecho(QStringLiteral("cmdVales")).RechazarSinPersonal().Ejecutar([this](const ServicioSeleccionado& s) {
        // The crew starts as the row's and may be replaced further down by the one chosen in a
        // dialog. The incomplete flag is taken once, from the row's crew, and keeps that value
        // after such a replacement.
        I::Tripulacion tripulacion = I::Tripulacion::DelServicio(s);
        const bool incompleta = tripulacion.Incompleta();
        ClsAplicacion& app = *Aplicacion();
        const bool leida = app.ConsultarSQL(Llamada(QStringLiteral("dbo.Servicios_Reintegros_Asignar_Info"))
                                                .Texto(s.Empresa)
                                                .Texto(s.Codigo)
                                                .Texto(s.FechaHora.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        // The flags are needed because a failed conversion returns 0, which would read as no
        // vouchers. A blank field fails, and so does a number beyond 16 bits such as 40000; both
        // end in the message below.
        bool numeros = false, personal = false;
        const int vales = app.Campo(QStringLiteral("ReintegrosCantidad")).trimmed().toShort(&numeros);
        const int cantidadPersonal = app.Campo(QStringLiteral("PersonalCantidad")).trimmed().toShort(&personal);
        if (!leida || !numeros || !personal) {
            // Without the answer the vouchers already issued are unknown: none are issued twice.
            FuncionesVarias::MostrarMensaje(
                QStringLiteral("No se pudo consultar si el servicio tiene reintegros asignados"));
            return false;
        }
        // Vouchers already issued lead to the dialog that lists them; only a count of zero goes on
        // to issuing.
        if (vales > 0) {
            MostrarDialogo("frmReintegrosServicio", false,
                [&](Ventana& v) {
                    v.Fijar("ObjetoCrystal", ControlReportePrincipal())
                        .Fijar("ServicioEmpresa", s.Empresa)
                        .Fijar("ServicioCodigo", s.Codigo)
                        .Fijar("ServicioFecha", s.FechaHoraGrilla())
                        .Fijar("TipoConsulta", 0)
                        .Fijar("Agencia", Aplicacion()->Agencia);
                    // Called once the service's data is set, and skipped if the window has no such
                    // method. The crew is passed after it.
                    I::Invocar(v, "HayReintegros");
                    v.Fijar("PersonalTramos", incompleta);
                    tripulacion.Fijar(v);
                },
                {});
        } else {
            // The struct has room for three people. With 3 the row's crew goes straight on; with 4
            // the user first settles in a dialog which of them are meant.
            if (cantidadPersonal > 3) {
                // Starts as true so that a dialog that never reaches its result callback counts as
                // cancelled, and no vouchers are issued for a crew nobody chose.
                bool cancelado = true;
                MostrarDialogo("frmReintegrosPTramos", false,
                    [&](Ventana& v) {
                        v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo).Fijar("Fecha", s.FechaHoraGrilla());
                    },
                    [&](Ventana& v) {
                        // The crew is replaced only when the dialog wasn't cancelled. The decision
                        // travels in cancelado; the false returned by the callback is not looked
                        // at here.
                        cancelado = v.Leer("Cancelar").toBool();
                        if (!cancelado)
                            tripulacion = {v.Leer("EmpresaC1").toString(), v.Leer("LegajoC1").toString(),
                                           v.Leer("EmpresaC2").toString(), v.Leer("LegajoC2").toString(),
                                           v.Leer("EmpresaAz").toString(), v.Leer("LegajoAz").toString()};
                        return false;
                    });
                if (cancelado)
                    return false;
            }
            MostrarDialogo("frmReintegrosAsignar", false,
                [&](Ventana& v) {
                    // The departure goes as a date here, while the two dialogs above get it as the
                    // text of the grid. PersonalTramos still describes the row's crew, and the six
                    // crew values may be the chosen ones.
                    v.Fijar("PersonalTramos", incompleta)
                        .Fijar("ServicioCodigo", s.Codigo)
                        .Fijar("ServicioEmpresa", s.Empresa)
                        .Fijar("ServicioFecha", s.FechaHora);
                    tripulacion.Fijar(v);
                },
                {});
        }
        // Both branches end here, and the board is updated only when Exito is set.
        if (Exito)
            update();
        return Exito;
    });
}

void frmServiciosEnVenta::ConsultarReintegros()
{
    if (!frmServiciosEnVenta_AsignacionesInterno::DerechoYEmpresaReintegros(this))
        return;
    // Opens the same window as AsignarReintegros does for existing vouchers, but with query type 2
    // and no service code or departure, so the company filter takes the place of a single service.
    MostrarDialogo("frmReintegrosServicio", false,
        [this](Ventana& v) {
            v.Fijar("TipoConsulta", 2)
                .Fijar("ServicioEmpresa", cmbEmpresa->currentText())
                .Fijar("Agencia", Aplicacion()->Agencia)
                .Fijar("ObjetoCrystal", ControlReportePrincipal());
        },
        {});
}

void frmServiciosEnVenta::PlantillasReintegros()
{
    if (!frmServiciosEnVenta_AsignacionesInterno::DerechoYEmpresaReintegros(this))
        return;
    MostrarDialogo("frmReintegrosPlantillas", false, [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()); }, {});
}

void frmServiciosEnVenta::SimularReintegros()
{
    ComandoTablero(this).Derecho(QStringLiteral("cmdVales")).RechazarSinPersonal().Ejecutar([this](const ServicioSeleccionado& s) {
        // The window is handled by hand because the answer of its Design decides whether it is
        // shown at all. The service's properties have to be set before that call, which has
        // nothing else from here to go by.
        std::unique_ptr<Ventana> simulacion = RegistroVentanas::Crear("frmReintegrosSimulacion", this);
        if (!simulacion)
            return false;
        // The departure goes as the grid shows it, day first, on line and off line alike.
        simulacion->Fijar("ServEmpresa", s.Empresa)
            .Fijar("ServCodigo", s.Codigo)
            .Fijar("ServFecha", s.FechaHoraGrilla())
            .Fijar("FechaHasta", s.FechaLlegada);
        // Its Design answers whether someone on the service has vouchers.
        if (simulacion->Design())
            Plataforma::MostrarModal(simulacion.get());
        else
            FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio no tiene reintegros asignados"));
        // Runs on both paths, shown or not, so the window is unloaded before its pointer is
        // destroyed.
        simulacion->Descargar();
        return false;
    });
}

void frmServiciosEnVenta::ParametrosReintegros()
{
    // This command has a right of its own, apart from the one for vouchers, and it is tested
    // before the company.
    if (!Derechos->Tiene(QStringLiteral("cmdPermisosModificarParametrosReintegros"))
        || !frmServiciosEnVenta_AsignacionesInterno::EmpresaDeOpcionValida(cmbEmpresa))
        return;
    MostrarDialogo("frmReintegroParametros", false,
        [this](Ventana& v) {
            // The dialog gets the company's code extracted from the combo, where the neighbouring
            // commands pass the combo's whole text. Item is passed as a text, not as a number.
            v.Fijar("Empresa", FuncionesVarias::ComboObtenerCodigo(cmbEmpresa)).Fijar("Item", QStringLiteral("0"));
        },
        {});
}

void frmServiciosEnVenta::AsignarConceptosServicio()
{
    // The permission is looked up by its descriptive name and not by a button's key as in the
    // other commands, so the text has to stay exactly as it is.
    ComandoTablero(this)
        .PermisoPorNombre(QStringLiteral("Asignar Conceptos a Servicios"))
        .RechazarSinPersonal()
        .RechazarEliminado()
        .RechazarInactivo()
        .Ejecutar([this](const ServicioSeleccionado& s) {
            MostrarDialogo("frmConceptosAsignarAServicios", false,
                [&](Ventana& v) {
                    v.Fijar("Empresa", s.Empresa)
                        .Fijar("Codigo", s.Codigo)
                        .Fijar("Fecha", s.FechaHoraGrilla())
                        .Fijar("Interno", s.Interno);
                    unsetCursor();
                },
                {});
            // The lambda returns false whatever happened in the dialog, whose outcome is not
            // passed on.
            return false;
        });
}

// No permission, company or row is needed here. The empty braces become empty std::function
// objects, so nothing is prepared and no result is read; the two commands below work the same way.
void frmServiciosEnVenta::AsignacionRapidaConceptos() { MostrarDialogo("frmConceptosAsignacionRapida", false, {}, {}); }

void frmServiciosEnVenta::TiposConceptos() { MostrarDialogo("frmConceptosTipos", false, {}, {}); }

void frmServiciosEnVenta::PlantillasConceptos() { MostrarDialogo("frmConceptosPlantillas", false, {}, {}); }

bool frmServiciosEnVenta::MostrarDialogo(const char* clase, bool conDesign, const std::function<void(Ventana&)>& preparar,
                                         const std::function<bool(Ventana&)>& resultado)
{
    // Puts the board in as the owner and moves conDesign to the end, where AbrirDialogo takes it.
    // Preparation comes before result in both signatures; as their types differ, swapping the two
    // callbacks matters to the caller.
    return ComandoTablero::AbrirDialogo(this, clase, preparar, resultado, conDesign);
}
