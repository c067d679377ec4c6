// The board's service operations: derived services (extra, split, occasional
// with its "EVE" lock, passenger transfer with its "TRP" lock), empty
// positioning runs, return pairing and links ("PRV" and "VIN" on the two
// services of a pre-link), off-line services and special trips.

#include <QComboBox>
#include <QMetaMethod>
#include <QMetaObject>

#include "ComandoTablero.h"
#include "frmServiciosEnVenta.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace frmServiciosEnVenta_OperacionesInterno {

const QString kAtencion = QStringLiteral("Atención");
const QString kEliminados = QStringLiteral("No se puede realizar esta operación con servicios eliminados");
const QString kInactivo = QStringLiteral("El servicio se encuentra inactivo");

// The pointer is stored as QObject*, because a QVariant remembers the exact pointer type and a
// reader asking for QObject* would not find a ClsAplicacion*. Ownership does not move.
QVariant Objeto(ClsAplicacion* app) { return QVariant::fromValue(static_cast<QObject*>(app)); }

// Month first, as the calls and dialogs here are given it: 5 March 2024 at 14:30 becomes
// "03/05/2024 14:30". An invalid date becomes empty text.
QString FormatoLlamada(const QDateTime& fecha) { return fecha.isValid() ? fecha.toString(QStringLiteral("MM/dd/yyyy HH:mm")) : QString(); }

// A departure text formatted "mm/dd/yyyy hh:nn" as the program's date
// formatting does it: read day first, month first only when that is no date.
QString FormatearMesDia(const QString& texto)
{
    // The order of the two readings decides ambiguous texts. "03/05/2024 14:30" is read as 3 May
    // and comes out as "05/03/2024 14:30", while "03/25/2024 08:00" has no month 25, is read month
    // first and comes out unchanged. Text that fits neither pattern is returned trimmed.
    const QString t = texto.trimmed();
    QDateTime valor = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!valor.isValid())
        valor = QDateTime::fromString(t, QStringLiteral("MM/dd/yyyy HH:mm"));
    return valor.isValid() ? FormatoLlamada(valor) : t;
}

// The company filter names an item of its list, with the given refusal.
bool EmpresaValida(CuadroCombo* combo, const QString& texto)
{
    // The empty text is refused here, before the validation is asked at all, so the callers can
    // count on a company being present in the filter.
    if (!combo->currentText().isEmpty() && FuncionesVarias::ComboValidarCodigoOpcional(false, combo))
        return true;
    FuncionesVarias::MostrarMensaje(texto);
    return false;
}
bool EmpresaValida(CuadroCombo* combo)
{
    return EmpresaValida(combo, QStringLiteral("Debe seleccionar una empresa para acceder a esta opción"));
}

// Sets a combo of the dialog to a code and validates it; a dialog without
// that combo takes the code as a property of its name.
void PresetearCombo(Ventana& v, const char* nombre, const QString& codigo)
{
    // findChild matches the object name at any depth below the dialog. A combo renamed in the
    // dialog would no longer be found, and the code would go to a property of the old name.
    if (auto* combo = v.findChild<QComboBox*>(QLatin1String(nombre))) {
        if (combo->isEditable())
            combo->setEditText(codigo);
        // Runs after the text is set, because it is the entered code that has to be checked
        // against the list.
        FuncionesVarias::ComboValidarCodigo(combo);
    } else {
        // Fijar is the same route by which the other values reach the dialog, so the caller needs
        // no knowledge of how the dialog is built.
        v.Fijar(nombre, codigo);
    }
}

// The first item of the dialog's combo, when its list holds any.
void SeleccionarPrimero(Ventana& v, const char* nombre)
{
    auto* combo = v.findChild<QComboBox*>(QLatin1String(nombre));
    // A missing combo or an empty list is left alone, so the caller may name combos whose lists
    // depend on earlier choices.
    if (!combo || combo->count() == 0)
        return;
    // Index and edit text are set to the same item, so what the user sees and what is selected
    // agree.
    combo->setCurrentIndex(0);
    if (combo->isEditable())
        combo->setEditText(combo->itemText(0));
}

} // namespace frmServiciosEnVenta_OperacionesInterno
} // namespace

// ---- derived services

bool frmServiciosEnVenta::ConfirmarPersonalPorTramos()
{
    // True means the operation may go on, either because there was nothing to ask or because the
    // user accepted.
    const ServicioSeleccionado s = LeerServicioSeleccionado();
    const auto porTramos = [](const QString& legajo, const QString& empresa) {
        // Staff assigned by sections show up as a staff number without a company. A driver with
        // the number "1234" and a blank company triggers the question, and one with both filled
        // does not.
        return !legajo.trimmed().isEmpty() && empresa.trimmed().isEmpty();
    };
    // One of the three posts, either driver or the attendant, is enough to ask. Only when none of
    // them is by sections does the method return without a question.
    if (!porTramos(s.LegajoChofer1, s.EmpresaChofer1) && !porTramos(s.LegajoChofer2, s.EmpresaChofer2)
        && !porTramos(s.LegajoAzafata, s.EmpresaAzafata))
        return true;
    const QString pregunta =
        QStringLiteral("Este servicio tiene asignado personal por tramos.  Si continua con la operación, este personal se desasignará.  ")
        + QStringLiteral("¿Desea continuar?");
    return Plataforma::MsgBox(pregunta, vb::vbYesNo + vb::vbCritical, frmServiciosEnVenta_OperacionesInterno::kAtencion, this)
           != vb::vbNo;
}

void frmServiciosEnVenta::CrearServicioAdicional()
{
    namespace I = frmServiciosEnVenta_OperacionesInterno;
    // Builds a refusal test for one state of the "Est." column. The test ignores the service it is
    // given and reads the selected row. It keeps only the pointer to the state text, so it must be
    // called with string literals, which outlive it.
    const auto icono = [this](const char* estado) {
        return [this, estado](const ServicioSeleccionado&) {
            return ValorColumnaFila(QStringLiteral("Est.")).trimmed().toUpper() == QLatin1String(estado);
        };
    };
    ComandoTablero(this)
        .Derecho(QStringLiteral("B_AdiSer"))
        .RechazarVacioDeLinea(QStringLiteral("No se puede realizar un adicional sobre un servicio vacío de línea"))
        .Rechazar(icono("FL"), QStringLiteral("No se puede realizar un adicional sobre un servicio fuera de línea"))
        .Rechazar(icono("SE"), I::kEliminados)
        .Ejecutar([this](const ServicioSeleccionado&) {
            // ExitoDelDialogo turns the closed dialog into the result that the command returns, so
            // a dialog left without success is not reported as a change.
            return MostrarDialogo("FrmServicioAdicional2", true,
                                  [this](Ventana& v) {
                                      // Only the first three characters of the company column are
                                      // passed here, while the split below passes the column
                                      // whole.
                                      v.Fijar("apl", I::Objeto(Aplicacion()))
                                          .Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")).left(3))
                                          .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
                                          .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio")))
                                          .Fijar("Promocion", ValorColumnaFila(QStringLiteral("HD_Promocion")))
                                          .Fijar("PromocionTipo", ValorColumnaFila(QStringLiteral("HD_PromocionTipo")))
                                          .Fijar("IdaVuelta", ValorColumnaFila(QStringLiteral("HD_IdaVuelta")))
                                          .Fijar("IdaVueltaTipo", ValorColumnaFila(QStringLiteral("HD_IdaVueltaTipo")))
                                          .Fijar("PermisoModificarClase", Derechos->Tiene(QStringLiteral("cmdPermisoModificarClase")));
                                  },
                                  ComandoTablero::ExitoDelDialogo);
        });
}

void frmServiciosEnVenta::DesdoblarServicio()
{
    namespace I = frmServiciosEnVenta_OperacionesInterno;
    ComandoTablero(this)
        .Derecho(QStringLiteral("B_DesSer"))
        .RechazarEliminado()
        .RechazarInactivo()
        .RechazarVacioDeLinea(QStringLiteral("No se puede realizar un desdoble sobre un servicio vacío de línea"))
        .RechazarFueraDeLinea(QStringLiteral("No se puede realizar un desdoble sobre un servicio fuera de línea"))
        .RechazarPreVinculado(true)
        .RechazarVinculado()
        .Ejecutar([this](const ServicioSeleccionado&) {
            // Asked inside the action, after the refusals, so the user is not asked about staff
            // for a service that cannot be split anyway. A No ends the command before the dialog
            // exists.
            if (!ConfirmarPersonalPorTramos())
                return false;
            return MostrarDialogo("frmServicioDesdoble", true,
                                  [this](Ventana& v) {
                                      // FechaServicio is the hidden departure column as it stands.
                                      // Fecha is put together from the two visible columns with a
                                      // space between them, for example "05/03/2024" and "14:30".
                                      v.Fijar("apl", I::Objeto(Aplicacion()))
                                          .Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                                          .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
                                          .Fijar("FechaServicio", ValorColumnaFila(QStringLiteral("HD_FechaServicio")))
                                          .Fijar("Fecha", ValorColumnaFila(QStringLiteral("Fecha")) + u' '
                                                              + ValorColumnaFila(QStringLiteral("Hora")))
                                          .Fijar("PermisoModificarClase", Derechos->Tiene(QStringLiteral("cmdPermisoModificarClase")));
                                  },
                                  ComandoTablero::ExitoDelDialogo);
        });
}

void frmServiciosEnVenta::CrearServicioEventual()
{
    namespace I = frmServiciosEnVenta_OperacionesInterno;
    // The right and the selected row are tested by hand and not in the chain below, because the
    // staff question has to come before the chain and needs a row to read from.
    if (!Derechos->Tiene(QStringLiteral("cmdServicioEventual")) || !ValidarFilaSeleccionada(true))
        return;
    // The staff question comes before any refusal.
    if (!ConfirmarPersonalPorTramos())
        return;
    ComandoTablero(this)
        .RechazarVacioDeLinea(QStringLiteral("No se puede realizar un eventual sobre un servicio vacío de línea"))
        .RechazarFueraDeLinea(QStringLiteral("No se puede realizar un eventual sobre un servicio fuera de línea"))
        .RechazarEliminado()
        .RechazarInactivo()
        .RechazarPreVinculado()
        .RechazarVinculado()
        .Ejecutar([this](const ServicioSeleccionado& s) {
            // The row's company, which may be another than the filter's.
            const long r = BloqueoServicios::BloquearServicioEventual(true, s.Empresa, s.Codigo, s.FechaHora, OperacionBloqueo::Eventual);
            // Result 2 has its own path: the user is told about the stocked seats and is taken to
            // the stock dialog for the same service. The release at the end is not reached, since
            // only a result of 0 counts as holding the lock.
            if (r == 2) {
                FuncionesVarias::MostrarMensaje(QStringLiteral("Hay butacas stockeadas para ese servicio"));
                MostrarDialogo("frmServicioStock", true, [&](Ventana& v) {
                    v.Fijar("apl", I::Objeto(Aplicacion()))
                        .Fijar("Empresa", s.Empresa)
                        .Fijar("Servicio", s.Codigo)
                        .Fijar("Fecha", s.FechaHoraLlamada());
                });
                return false;
            }
            // Every other result that is not 0 also ends here without a release. The general text
            // appears only when the driver left no error of its own.
            if (r != 0) {
                // A driver's error has been shown already: one message per refusal.
                if (Aplicacion()->UltimoErrorDriver().isEmpty())
                    FuncionesVarias::MostrarMensaje(
                        QStringLiteral("El servicio se encuentra momentaneamente bloqueado.  Por favor intente más tarde"));
                return false;
            }
            // From here to the release the service is locked. A new early return between the two
            // would leave it locked for other users.
            MostrarDialogo("frmServiciosEventual", false, [&](Ventana& v) {
                v.Fijar("Empresa", s.Empresa)
                    .Fijar("Servicio", s.Codigo)
                    .Fijar("Camino", s.Camino)
                    .Fijar("Fecha", s.FechaHora)
                    .Fijar("ServicioClaseOriginal", s.Clase)
                    .Fijar("PermisoModificarClase", Derechos->Tiene(QStringLiteral("cmdPermisoModificarClase")));
            });
            // The search runs while the lock is still held, so the board is refreshed before
            // others can take the service.
            if (Exito)
                BuscarServicios();
            // Company, code, departure and operation must be the same as when the lock was taken,
            // as they are what identifies it.
            BloqueoServicios::BloquearServicioEventual(false, s.Empresa, s.Codigo, s.FechaHora, OperacionBloqueo::Eventual);
            // False whatever the dialog did, because the search that a success needs has already
            // been made above.
            return false;
        });
}

void frmServiciosEnVenta::ReubicarPasajeros()
{
    // Pre-linked and linked services are refused by one test with one text, where the split and
    // the occasional service use two separate steps.
    ComandoTablero(this)
        .Derecho(QStringLiteral("cmdRevolear"))
        .RechazarVacioDeLinea(QStringLiteral("No se pueden reubicar pasajeros de un servicio vacío de línea"))
        .RechazarFueraDeLinea(QStringLiteral("No se pueden reubicar pasajeros de un servicio fuera de línea"))
        .RechazarEliminado()
        .RechazarInactivo()
        .Rechazar([](const ServicioSeleccionado& s) { return s.PreVinculado() || s.Vinculado(); },
                  QStringLiteral("El Servicio se encuentra Pre-Vinculado o Vinculado a otro Servicio."))
        .Ejecutar([this](const ServicioSeleccionado& s) {
            // The three values that name the lock are copied before the dialog opens. The release
            // then uses the same ones, even if the grid has another row or other contents by that
            // time.
            const QString empresa = ValorColumnaFila(QStringLiteral("HD_Empresa"));
            const QString codigo = ValorColumnaFila(QStringLiteral("Codigo"));
            const QDateTime salida = ServicioSeleccionado::LeerFechaHora(ValorColumnaFila(QStringLiteral("HD_FechaServicio")));
            const long r = BloqueoServicios::BloquearServicio(true, empresa, codigo, salida, OperacionBloqueo::Transbordo);
            // Any result but 0 means the service was not locked. The number is translated into the
            // text for the assignment procedure, and the dialog is not opened.
            if (r != 0) {
                FuncionesVarias::MostrarMensaje(BloqueoServicios::Mensaje(BloqueoServicios::Procedimiento::Asignacion, r));
                return false;
            }
            MostrarDialogo("frmServiciosRevolear2", false, [&](Ventana& v) {
                v.Fijar("ServicioEmpresa1", empresa)
                    .Fijar("ServicioCodigo1", codigo)
                    .Fijar("ServicioFecha1", frmServiciosEnVenta_OperacionesInterno::FormatoLlamada(salida))
                    .Fijar("ServicioCalidad1", s.Calidad);
            });
            // Released whatever the user did in the dialog, as there is no return between taking
            // the lock and this line.
            BloqueoServicios::BloquearServicio(false, empresa, codigo, salida, OperacionBloqueo::Transbordo);
            // True even when the dialog was left without moving anybody, unlike the commands that
            // return the dialog's success.
            return true;
        });
}

// ---- empty positioning runs

void frmServiciosEnVenta::CrearVacioLinea()
{
    // The right is tested first, so a user without it leaves silently and never sees the message
    // about the company.
    if (!Derechos->Tiene(QStringLiteral("cmdPermisosServiciosVacioLinea"))
        || !frmServiciosEnVenta_OperacionesInterno::EmpresaValida(
            cmbEmpresa, QStringLiteral("Debe seleccionar una Empresa para acceder a esta opción")))
        return;
    // The run is new and does not start from a row: the company and the date come from the
    // filters. An empty date filter leaves FechaOrigen unset, so the dialog keeps whatever it
    // starts with.
    MostrarDialogo("frmServiciosVaciosL", false, [this](Ventana& v) {
        v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("EmpresaSeleccionada", UltimaEmpresaAceptada);
        if (!Te_fec_desde->Value().trimmed().isEmpty())
            v.Fijar("FechaOrigen", Te_fec_desde->Value());
        // Separates this use of the dialog from CopiarVacioLinea, which opens the same one with
        // true.
        v.Fijar("CopiarServicio", false);
    });
    update();
    // The board is searched again only after a success, so a cancelled dialog leaves the rows and
    // the selection alone.
    if (Exito)
        BuscarServicios();
}

void frmServiciosEnVenta::CrearVacioIda()
{
    namespace I = frmServiciosEnVenta_OperacionesInterno;
    // Creating an empty run takes the empty-run right, as the server checks.
    ComandoTablero(this)
        .Derecho(QStringLiteral("cmdPermisosServiciosVacioLinea"))
        .RechazarEliminado()
        .RechazarFueraDeLinea(QStringLiteral("No se puede realizar esta operación con servicios fuera de línea"))
        .RechazarInactivo()
        .RechazarVacioDeLinea(QStringLiteral("No se puede realizar esta operación con vacíos de línea"))
        .Ejecutar([this](const ServicioSeleccionado& s) {
            MostrarDialogo("frmServiciosVaciosL", false, [&](Ventana& v) {
                // Set before the dialog is loaded further down, so that its loading can already
                // use the company and the date.
                v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("EmpresaSeleccionada", UltimaEmpresaAceptada);
                if (!Te_fec_desde->Value().trimmed().isEmpty())
                    v.Fijar("FechaOrigen", Te_fec_desde->Value());
                ClsAplicacion& app = *Aplicacion();
                QString origen;
                // The origin is first looked up for the company and agency of the session. It
                // stays empty when the query fails or the code is blank.
                if (app.ConsultarSQL(Llamada(QStringLiteral("VacioIda_Obtener_Origen2")).Texto(app.Empresa).Texto(app.Agencia)))
                    origen = app.Campo(QStringLiteral("codigo")).trimmed();
                // The fallback is the last stop of the selected service. As the destination is its
                // first stop, a service from A to B then proposes an empty run from B to A.
                if (origen.isEmpty())
                    origen = s.UltimaLocalidad;
                // The dialog's combos fill as they load and as the ends are chosen.
                v.Cargar();
                // The order matters: the two ends come first because later lists depend on them.
                // An earlier SeleccionarPrimero would find an empty list and do nothing, or pick
                // from a list that is about to change.
                I::PresetearCombo(v, "cmbOrigen", origen);
                I::PresetearCombo(v, "cmbDestino", s.PrimeraLocalidad);
                I::PresetearCombo(v, "cmbLinea", s.Linea);
                I::PresetearCombo(v, "cmbCalidades", s.Calidad);
                // The route has no value to copy from the service, so the first one offered is
                // taken. The same goes for the itinerary below.
                I::SeleccionarPrimero(v, "cmbRuta");
                I::PresetearCombo(v, "cmbPlanoMicro", s.CodigoDistribucion);
                I::SeleccionarPrimero(v, "cmbRecorrido");
            });
            update();
            // The dialog's outcome is handed back to the command, which is why no search is made
            // here.
            return Exito;
        });
}

void frmServiciosEnVenta::CopiarVacioLinea()
{
    // Empty runs are not refused here, as they are what is copied, and neither are inactive
    // services.
    ComandoTablero(this)
        .Derecho(QStringLiteral("cmdPermisosServiciosVacioLinea"))
        .RechazarFueraDeLinea(QStringLiteral("No se puede realizar esta operación con servicios fuera de línea"))
        .RechazarEliminado()
        .Ejecutar([this](const ServicioSeleccionado& s) {
            // The row is checked once more inside the action, and a failure ends it before the
            // dialog opens.
            if (!ValidarFilaSeleccionada(true))
                return false;
            MostrarDialogo("frmServiciosVaciosL", false, [&](Ventana& v) {
                // The company is the row's own and not the filter's, because code and date name
                // the service to copy only together with it.
                v.Fijar("Empresa", s.Empresa).Fijar("EmpresaSeleccionada", UltimaEmpresaAceptada)
                    .Fijar("Servicio", s.Codigo)
                    .Fijar("FechaOrigen", s.FechaHoraGrilla())
                    .Fijar("CopiarServicio", true);
            });
            update();
            return Exito;
        });
}

void frmServiciosEnVenta::EliminarVacioLinea()
{
    if (!Derechos->Tiene(QStringLiteral("cmdPermisosServiciosEliminarVL")) || !ValidarFilaSeleccionada(true))
        return;
    // Tested on the hidden "HD_Est" column, while the off-line commands read "Est.". Anything but
    // "VL" is refused, so this command cannot delete a normal service.
    if (ValorColumnaFila(QStringLiteral("HD_Est")).trimmed().toUpper() != QLatin1String("VL")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Desde aquí solo pueden eliminarse servicios vacíos de línea"));
        return;
    }
    // An empty value and "P" pass without a warning. Any other value puts the notice about refunds
    // in front of the same question, for example "A" does.
    const QString reintegros = ValorColumnaFila(QStringLiteral("HD_Reintegros")).trimmed().toUpper();
    QString pregunta;
    if (!reintegros.isEmpty() && reintegros != QLatin1String("P"))
        pregunta = QStringLiteral("ATENCION: El servicio tiene reintegros asignados.\r\n\r\n");
    pregunta += QStringLiteral("¿Está seguro de eliminar al servicio vacío de línea seleccionado?");
    // Only an explicit Yes goes on, so any other way of leaving the box deletes nothing.
    if (Plataforma::MsgBox(pregunta, vb::vbYesNo + vb::vbCritical, frmServiciosEnVenta_OperacionesInterno::kAtencion, this)
        != vb::vbYes)
        return;
    ClsAplicacion& app = *Aplicacion();
    // The service is named by company, code and departure. The departure is parsed and sent as a
    // date, so the day-first text of the grid is not left for the server to interpret.
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
        app, Llamada(QStringLiteral("Servicios_VaciosL_Eliminar"))
                 .Texto(ValorColumnaFila(QStringLiteral("HD_Empresa")))
                 .Texto(ValorColumnaFila(QStringLiteral("Codigo")))
                 .FechaHora(ServicioSeleccionado::LeerFechaHora(ValorColumnaFila(QStringLiteral("HD_FechaServicio"))))
                 .Texto(app.Usuario));
    // Informar reports the outcome and its result decides the rest: after a failure there is no
    // search and the row stays selected.
    if (!r.Informar(QStringLiteral("No se pudo eliminar el servicio vacío de línea")))
        return;
    BuscarServicios();
}

// ---- return pairing and links

void frmServiciosEnVenta::AsignarVuelta()
{
    namespace I = frmServiciosEnVenta_OperacionesInterno;
    if (!ValidarFilaSeleccionada(true))
        return;
    const ServicioSeleccionado s = LeerServicioSeleccionado();
    // A linked service that is not the outbound one is itself the return of another, and cannot be
    // given a return. An outbound service with a link passes, and its present return is handed to
    // the dialog further down.
    if (!s.VinculadoCodigo.isEmpty() && !s.EsIda) {
        Plataforma::MsgBox(QStringLiteral("El servicio ") + s.Codigo + QStringLiteral(" es la vuelta del servicio ")
                               + s.VinculadoCodigo + u' ' + s.VinculadoFecha + u'!',
                           vb::vbInformation, QStringLiteral("Atencion!"), this);
        return;
    }
    // These two tests are made by hand because the command does not go through ComandoTablero.
    // They come after the link test, so a deleted return service gets the message about its link.
    if (s.EstadoVenta() == EstadoServicio::Eliminado) {
        FuncionesVarias::MostrarMensaje(I::kEliminados);
        return;
    }
    if (s.EstadoVenta() == EstadoServicio::FueraDeLinea) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede asignar pool a un servicio fuera de línea"));
        return;
    }
    const bool modificado = MostrarDialogo(
        "frmServiciosAsignarVuelta", false,
        [&](Ventana& v) {
            v.Fijar("Empresa", s.Empresa)
                .Fijar("Servicio", s.Codigo)
                .Fijar("Fecha", s.FechaHoraGrilla())
                .Fijar("FechaLlegada", s.FechaLlegada)
                .Fijar("Recorrido", s.Camino)
                .Fijar("Origen", s.PrimeraLocalidad)
                .Fijar("Destino", s.UltimaLocalidad);
            // indexOfMethod gives -1 when the dialog has no invokable method with exactly this
            // signature. The text must stay in Qt's normalized form, without spaces or const
            // references, or the method would not be found.
            const bool agrega = v.metaObject()->indexOfMethod("RecorridoAgregarParada(QString,QString,QString)") >= 0;
            QVariantList paradas;
            // The rows of the sheet are counted from 1 and run to MaxRows inclusive. Stops are
            // passed in sheet order, which is the order of the route.
            for (int fila = 1; fila <= Gr_MaeCam->MaxRows(); ++fila) {
                const auto celda = [this, fila](const char* columna) {
                    // A cell that cannot be read becomes empty text, so a stop with a missing time
                    // is still passed on.
                    return FuncionesVarias::GrillaDatoLeer(Gr_MaeCam, QLatin1String(columna), fila).value_or(QString());
                };
                const QString parada = celda("Descripcion"), llega = celda("Llega"), sale = celda("Sale");
                // With the method present each stop is handed over as it is read. Otherwise the
                // stops are gathered and set at the end as a single property of the same name,
                // each one a list of description, arrival and departure.
                if (agrega)
                    QMetaObject::invokeMethod(&v, "RecorridoAgregarParada", Q_ARG(QString, parada), Q_ARG(QString, llega),
                                              Q_ARG(QString, sale));
                else
                    paradas << QVariant(QStringList{parada, llega, sale});
            }
            if (!agrega)
                v.Fijar("RecorridoAgregarParada", paradas);
            // Both values are empty for a service without a return, which is how the dialog
            // receives a first assignment.
            v.Fijar("ServicioVueltaCodigo", s.VinculadoCodigo).Fijar("ServicioVueltaFecha", s.VinculadoFecha);
        },
        [](Ventana& v) { return v.Leer("TuvoModificaciones").toBool(); });
    // Decided by the dialog's own TuvoModificaciones and not by Exito, so closing it without
    // changes leaves the board as it was.
    if (modificado)
        BuscarServicios();
}

void frmServiciosEnVenta::PreVincularServicio()
{
    namespace I = frmServiciosEnVenta_OperacionesInterno;
    // Already pre-linked and linked services are both refused, so a service takes part in one pair
    // at most when it comes through this command.
    ComandoTablero(this)
        .RechazarVacioDeLinea(QStringLiteral("No se pueden Pre-Vincular un servicio vacío de línea"))
        .RechazarFueraDeLinea(QStringLiteral("No se pueden Pre-Vincular un servicio fuera de línea"))
        .Rechazar([](const ServicioSeleccionado& s) { return s.EstadoVenta() == EstadoServicio::Eliminado; },
                  QStringLiteral("No se puede Pre-Vincular con servicios eliminados"))
        .RechazarInactivo()
        .RechazarPreVinculado(true)
        .RechazarVinculado()
        .Ejecutar([this](const ServicioSeleccionado& s) {
            // The lock is taken before the dialog opens, so that two users cannot be choosing a
            // partner for the same service at once. Only this service is locked here, as the other
            // one is not known yet.
            const long r =
                BloqueoServicios::BloquearServicio(true, s.Empresa, s.Codigo, s.FechaHora, OperacionBloqueo::PreVinculacion);
            if (r != 0) {
                FuncionesVarias::MostrarMensaje(BloqueoServicios::Mensaje(BloqueoServicios::Procedimiento::Asignacion, r));
                return false;
            }
            MostrarDialogo("frmServiciosVincular", false, [&](Ventana& v) {
                v.Fijar("ServicioEmpresa1", s.Empresa)
                    .Fijar("ServicioCodigo1", s.Codigo)
                    .Fijar("ServicioFecha1", I::FormatearMesDia(s.FechaHoraLlamada()))
                    .Fijar("ServicioCalidad1", s.Calidad)
                    .Fijar("PermisoRevoleo", Derechos->Tiene(QStringLiteral("cmdRevolear")))
                    .Fijar("ServicioNroOrden1", s.NroOrdenSalida);
            });
            // Taken and released with the same operation code. Nothing between the two calls
            // returns early, so the release is reached after every closing of the dialog.
            BloqueoServicios::BloquearServicio(false, s.Empresa, s.Codigo, s.FechaHora, OperacionBloqueo::PreVinculacion);
            // True whether or not a pair was made, so the result says that the dialog was shown
            // and not that something changed.
            return true;
        });
}

// The operation letter is trimmed and put in upper case first, so " v" works as "V". It selects
// the lock code, decides whether there are locks at all, and is passed on to the dialog as
// TipoOperacion.
void frmServiciosEnVenta::OperarPreVinculacion(const QString& operacion)
{
    const QString op = operacion.trimmed().toUpper();
    const bool consulta = op == QLatin1String("C");
    // Only "V" locks for linking. Every other letter gets the pre-link code, including "C", which
    // then never uses it.
    const QString codigoBloqueo = op == QLatin1String("V") ? OperacionBloqueo::Vinculacion : OperacionBloqueo::PreVinculacion;
    // The first test lets through services that are pre-linked or linked, and the next one refuses
    // the linked ones. What remains is pre-linked and not yet linked.
    ComandoTablero(this)
        .Rechazar([](const ServicioSeleccionado& s) { return !s.PreVinculado() && !s.Vinculado(); },
                  QStringLiteral("El Servicio no se encuentra Pre-Vinculado o Vinculado a otro Servicio."))
        .RechazarVinculado()
        .RechazarInactivo()
        .Ejecutar([&](const ServicioSeleccionado& s) {
            ClsAplicacion& app = *Aplicacion();
            // The pair is looked up again on the server, because the grid may be older than the
            // last change to the pre-link.
            const bool fila = app.ConsultarSQL(Llamada(QStringLiteral("Servicios_Vincular_ValidaExiste"))
                                                   .Texto(s.Empresa)
                                                   .Texto(s.Codigo)
                                                   .Texto(s.FechaHoraLlamada()));
            // The order inside the condition matters: the field is read only when the query gave
            // an answer.
            if (!fila || app.Campo(QStringLiteral("ExisteEnPreVinculacion")).trimmed() != QLatin1String("1")) {
                // Without the pre-link there is no pair to lock or open.
                FuncionesVarias::MostrarMensaje(
                    QStringLiteral("El Servicio no se encuentra Pre-Vinculado o Vinculado a otro Servicio."));
                return false;
            }
            // All fields are copied out of the answer before the locks and the dialog, so nothing
            // later depends on it still being the current one. Both services are taken from the
            // answer, and the selected row may be either of them.
            const QString empresa = app.Campo(QStringLiteral("Empresa1"));
            const QString servicioA = app.Campo(QStringLiteral("Servicio1")), fechaA = app.Campo(QStringLiteral("Servicio1Fecha"));
            const QString distribucion = app.Campo(QStringLiteral("Distribucion1"));
            const QString paradaDesde = app.Campo(QStringLiteral("Servicio1ParadaDesde"));
            const QString servicioB = app.Campo(QStringLiteral("Servicio2")), fechaB = app.Campo(QStringLiteral("Servicio2Fecha"));
            const QString ordenA = app.Campo(QStringLiteral("Servicio1NroOrden")), ordenB = app.Campo(QStringLiteral("Servicio2NroOrden"));
            const QDateTime salidaA = ServicioSeleccionado::LeerFechaHora(fechaA), salidaB = ServicioSeleccionado::LeerFechaHora(fechaB);
            // Consulting changes nothing, so it takes no locks and works while another user holds
            // the pair.
            if (!consulta) {
                // A is locked first, and a refusal here leaves nothing to undo. The second
                // argument of MensajeDelPar tells which of the two was refused: false for A, true
                // for B.
                const long a = BloqueoServicios::BloquearServicio(true, empresa, servicioA, salidaA, codigoBloqueo);
                if (a != 0) {
                    FuncionesVarias::MostrarMensaje(BloqueoServicios::MensajeDelPar(a, false));
                    return false;
                }
                const long b = BloqueoServicios::BloquearServicio(true, empresa, servicioB, salidaB, codigoBloqueo);
                if (b != 0) {
                    // Both locks or none: when B is refused, A is given back before the message,
                    // so it is not held while the box waits for the user.
                    BloqueoServicios::BloquearServicio(false, empresa, servicioA, salidaA, codigoBloqueo);
                    FuncionesVarias::MostrarMensaje(BloqueoServicios::MensajeDelPar(b, true));
                    return false;
                }
            }
            // The result is needed below to decide about the lock of A, so it is kept and not
            // returned directly.
            const bool exito = MostrarDialogo(
                "frmServiciosVincularModCon", false,
                [&](Ventana& v) {
                    v.Fijar("Empresa1", empresa)
                        .Fijar("Distribucion1", distribucion)
                        .Fijar("Servicio1", servicioA)
                        .Fijar("ServicioFecha1", fechaA)
                        .Fijar("Servicio1ParadaDesde", paradaDesde)
                        .Fijar("TipoOperacion", op)
                        .Fijar("ServicioNroOrden1", ordenA)
                        .Fijar("ServicioNroOrden2", ordenB);
                },
                ComandoTablero::ExitoDelDialogo);
            // Must come before the releases: a consultation holds no locks, and releasing could
            // touch one that belongs to somebody else.
            if (consulta)
                return false;
            // An executed link keeps service A locked for the link.
            if (!(op == QLatin1String("V") && exito))
                BloqueoServicios::BloquearServicio(false, empresa, servicioA, salidaA, codigoBloqueo);
            // B is freed in every case. After "V" with success only A remains locked. After "V"
            // without success, or after any other operation, both are free again.
            BloqueoServicios::BloquearServicio(false, empresa, servicioB, salidaB, codigoBloqueo);
            return false;
        });
}

// ---- off-line services and special trips

bool frmServiciosEnVenta::EsFueraLineaFormatoNuevo(const QString& empresa, const QString& codigo, const QString& fecha)
{
    // A service without a code cannot exist on the server, so the query is saved.
    if (codigo.isEmpty())
        return false;
    ClsAplicacion& app = *Aplicacion();
    // No answer counts as the old format, which makes the callers open "frmServiciosFueraLinea".
    if (!app.ConsultarSQL(Llamada(QStringLiteral("Servicios_FueraLinea_Valida_NuevoFormato"))
                              .Texto(empresa)
                              .Texto(codigo)
                              .FechaHora(ServicioSeleccionado::LeerFechaHora(fecha))))
        return false;
    // Only the exact text "1" means the new format, and any other value falls back to the old one.
    return app.Campo(QStringLiteral("FormatoNuevo")).trimmed() == QLatin1String("1");
}

void frmServiciosEnVenta::EditarServicioFueraLinea(bool nuevo)
{
    namespace I = frmServiciosEnVenta_OperacionesInterno;
    // The company filter must be valid for a change too, although the company then comes from the
    // row.
    if (!I::EmpresaValida(cmbEmpresa))
        return;
    QString empresa, codigo, fecha, operacion;
    bool existente = false;
    // A new service has no code yet, so codigo stays empty and existente stays false. The date is
    // whatever the filter holds, possibly empty.
    if (nuevo) {
        empresa = FuncionesVarias::ComboObtenerCodigo(cmbEmpresa);
        fecha = Te_fec_desde->Value();
        operacion = QStringLiteral("A");
    } else {
        const QString ninguno = QStringLiteral("No hay Servicios Fuera de Línea para modificar");
        // Tested before the row is read, since an empty grid has no service to load.
        if (dxDBGrid1->CantidadFilas() <= 0) {
            FuncionesVarias::MostrarMensaje(ninguno);
            return;
        }
        const ServicioSeleccionado s = LeerServicioSeleccionado();
        // A deleted service gets the text about deleted ones, and any other state gets the same
        // text as an empty grid.
        if (s.EstadoVenta() != EstadoServicio::FueraDeLinea) {
            FuncionesVarias::MostrarMensaje(s.EstadoVenta() == EstadoServicio::Eliminado ? I::kEliminados : ninguno);
            return;
        }
        empresa = s.Empresa;
        codigo = s.Codigo;
        // The hidden departure column is used as grid text, because EsFueraLineaFormatoNuevo
        // parses it and the dialog receives it in the same form.
        fecha = ValorColumnaFila(QStringLiteral("HD_FechaServicio"));
        operacion = QStringLiteral("M");
        existente = true;
    }
    // The first half decides alone for a new service, so the server is asked only about existing
    // ones and new ones always open in the new format.
    const bool formatoNuevo = nuevo || EsFueraLineaFormatoNuevo(empresa, codigo, fecha);
    MostrarDialogo(formatoNuevo ? "frmServiciosFueraLinea2" : "frmServiciosFueraLinea", false, [&](Ventana& v) {
        v.Fijar("Eliminado", false).Fijar("Consulta", false);
        // TipoOperacion is set only on the new dialog. The old one is told apart by
        // ServicioFueraLinea, which is true for a change and false for a new service.
        if (formatoNuevo)
            v.Fijar("TipoOperacion", operacion);
        v.Fijar("Empresa", empresa)
            .Fijar("Servicio", codigo)
            .Fijar("Fecha", fecha)
            .Fijar("ServicioFueraLinea", existente)
            .Fijar("PermisoModificarClase", Derechos->Tiene(QStringLiteral("cmdPermisoModificarClase")))
            .Fijar("ObjetoCrystal", ControlReportePrincipal());
    });
    update();
    if (Exito)
        BuscarServicios();
}

void frmServiciosEnVenta::ConsultarServicioFueraLinea()
{
    namespace I = frmServiciosEnVenta_OperacionesInterno;
    if (!I::EmpresaValida(cmbEmpresa))
        return;
    // With no rows the state stays empty and falls into the refusal below, so the column is never
    // read from an empty grid.
    const QString icono = dxDBGrid1->CantidadFilas() > 0 ? ValorColumnaFila(QStringLiteral("Est.")).trimmed().toUpper() : QString();
    // Deleted services are accepted here, unlike in the change, since looking at them alters
    // nothing.
    if (icono != QLatin1String("FL") && icono != QLatin1String("SE")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay Servicios Fuera de Línea para consultar"));
        return;
    }
    const ServicioSeleccionado s = LeerServicioSeleccionado();
    const QString fecha = ValorColumnaFila(QStringLiteral("HD_FechaServicio"));
    // The format is asked for each time, because the two dialogs show different kinds of records
    // and the row does not say which one it is.
    const bool formatoNuevo = EsFueraLineaFormatoNuevo(s.Empresa, s.Codigo, fecha);
    MostrarDialogo(formatoNuevo ? "frmServiciosFueraLinea2" : "frmServiciosFueraLinea", false, [&](Ventana& v) {
        // A row with "SE" sets Eliminado and one with "FL" does not. Consulta is true in both
        // cases and is what distinguishes this opening from the change.
        v.Fijar("Eliminado", icono == QLatin1String("SE"))
            .Fijar("Empresa", s.Empresa)
            .Fijar("Servicio", s.Codigo)
            .Fijar("Fecha", fecha)
            .Fijar("Consulta", true);
        // The consultation's letter exists only for the new dialog, and the old one relies on
        // Consulta alone.
        if (formatoNuevo)
            v.Fijar("TipoOperacion", QStringLiteral("C"));
        v.Fijar("ServicioFueraLinea", true)
            .Fijar("PermisoModificarClase", Derechos->Tiene(QStringLiteral("cmdPermisoModificarClase")))
            .Fijar("ObjetoCrystal", ControlReportePrincipal());
    });
    update();
    if (Exito)
        BuscarServicios();
}

void frmServiciosEnVenta::EliminarServicioFueraLinea()
{
    if (!ValidarFilaSeleccionada(true))
        return;
    const QString icono = ValorColumnaFila(QStringLiteral("Est.")).trimmed().toUpper();
    // Tested before the general refusal, so that a deleted service is reported as already deleted
    // and not as the wrong kind of row.
    if (icono == QLatin1String("SE")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio ya se encuentra eliminado."));
        return;
    }
    if (icono != QLatin1String("FL")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe selecionar un Servicio Fuera de Linea"));
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("¿Está seguro de eliminar al servicio fuera de línea seleccionado?"),
                           vb::vbYesNo + vb::vbCritical, frmServiciosEnVenta_OperacionesInterno::kAtencion, this)
        != vb::vbYes)
        return;
    // Read after the confirmation, when it is certain that the service is needed. The departure
    // below comes from the grid column and not from this object.
    const ServicioSeleccionado s = LeerServicioSeleccionado();
    ClsAplicacion& app = *Aplicacion();
    // A refusal of the server is shown; the search shows the row as it now is either way.
    RespuestaGrabacion::Grabar(app, Llamada(QStringLiteral("Servicios_FueraLinea_Eliminar2"))
                                        .Texto(s.Empresa)
                                        .Texto(s.Codigo)
                                        .FechaHora(ServicioSeleccionado::LeerFechaHora(ValorColumnaFila(QStringLiteral("HD_FechaServicio"))))
                                        .Texto(app.Usuario))
        .Informar(QStringLiteral("No se pudo eliminar el servicio fuera de línea"));
    // Made after a refusal as well, unlike in EliminarVacioLinea, where a failure ends the command
    // without a search.
    BuscarServicios();
}

void frmServiciosEnVenta::PasajerosServicioFueraLinea()
{
    namespace I = frmServiciosEnVenta_OperacionesInterno;
    // The right comes first, so without it no message about the selection appears. It is also
    // passed to the dialog below as PermisoPasajerosInt.
    if (!Derechos->Tiene(QStringLiteral("cmdPasajerosInternacionales")) || !ValidarFilaSeleccionada(true))
        return;
    const QString icono = ValorColumnaFila(QStringLiteral("Est.")).trimmed().toUpper();
    if (icono == QLatin1String("SE")) {
        FuncionesVarias::MostrarMensaje(I::kEliminados);
        return;
    }
    if (icono != QLatin1String("FL")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Solo se puede consultar Servicios Fuera de Línea"));
        return;
    }
    const QString empresa = ValorColumnaFila(QStringLiteral("HD_Empresa"));
    const QString codigo = ValorColumnaFila(QStringLiteral("Codigo"));
    // The grid's day-first text is turned into month first for the dialog: "25/03/2024 08:00"
    // becomes "03/25/2024 08:00". Text that is no date reaches the dialog empty.
    const QString fecha =
        I::FormatoLlamada(ServicioSeleccionado::LeerFechaHora(ValorColumnaFila(QStringLiteral("HD_FechaServicio")).trimmed()));
    // The outcome of the dialog is not looked at and no search follows, so the board keeps its
    // rows and its selection.
    MostrarDialogo("frmServiciosFueraLineaPasajeros", false, [&](Ventana& v) {
        v.Fijar("AplicacionExistente", 1)
            .Fijar("PermisoPasajerosInt", Derechos->Tiene(QStringLiteral("cmdPasajerosInternacionales")))
            .Fijar("ObjetoCrystal", ControlReportePrincipal())
            .Fijar("Empresa", empresa)
            .Fijar("Servicio", codigo)
            .Fijar("Fecha", fecha);
    });
}

void frmServiciosEnVenta::CopiarServicioFueraLinea()
{
    ComandoTablero(this)
        .Rechazar(
            [](const ServicioSeleccionado& s) {
                // Both comparisons must hold for a refusal, so an off-line service and a deleted
                // one can each be copied. With an "or" here every row would be refused.
                return s.EstadoVenta() != EstadoServicio::FueraDeLinea && s.EstadoVenta() != EstadoServicio::Eliminado;
            },
            QStringLiteral("Debe seleccionar un servicio fuera de linea"))
        .Ejecutar([this](const ServicioSeleccionado& s) {
            MostrarDialogo("frmServiciosFueraLineaCopiar", false, [&](Ventana& v) {
                v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo).Fijar("Fecha", s.FechaHoraGrilla());
            });
            // The result is false whatever happened in the dialog, so a copy made there is not
            // reported to the command as a change.
            return false;
        });
}

// The empty braces stand for the preparation step: the dialog receives no properties from the
// board and does not depend on the selected row.
void frmServiciosEnVenta::AbrirViajesEspeciales() { MostrarDialogo("frmViajesEspecialesPrincipal", false, {}); }
