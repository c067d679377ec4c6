// The commands that derive services (extra, split, occasional, transfer),
// the empty positioning runs, return pairing and linking, and the off-line
// services and special trips.

#include "ComandoTablero.h"
#include "app/ClsAplicacion.h"
#include "frmServiciosEnVenta.h"
#include "platform/CuadroCombo.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVenta_OperacionesInterno {
// Answers false for any window, as the result test for dialogs that report nothing back to the
// board. The commands below mostly follow one path: add guards to a ComandoTablero, then give
// Ejecutar an action that fills a dialog from the selected service and returns whether it
// succeeded. Creating an empty run or a new out-of-line service starts from no row, so those paths
// call AbrirDialogo directly and do their own checks and refresh.
bool Nada(Ventana&) { return false; }
} // namespace frmServiciosEnVenta_OperacionesInterno
} // namespace

void frmServiciosEnVenta::CrearServicioAdicional()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("B_AdiSer")).RechazarEliminado();
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "FrmServicioAdicional2",
            [&](Ventana& v) {
                // The company is cut to its first three characters here, while the neighbouring
                // commands pass s.Empresa whole. The class-change right is handed over as a value
                // and does not block the command.
                v.Fijar("Empresa", s.Empresa.left(3)).Fijar("Servicio", s.Codigo)
                    .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio")))
                    .Fijar("PermisoModificarClase", Derechos->Tiene(QStringLiteral("cmdPermisoModificarClase")));
            },
            ComandoTablero::ExitoDelDialogo);
    });
}

void frmServiciosEnVenta::DesdoblarServicio()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("B_DesSer")).RechazarEliminado();
    // The inner callback captures s by reference, so it must run before this action returns. The
    // same holds for the other commands that fill a dialog from s.
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServicioDesdoble",
            [&](Ventana& v) {
                // FechaServicio is the raw grid column and Fecha the text from FechaHoraGrilla.
                // The date forms used across these dialogs are not interchangeable by name alone,
                // so keep the pairing.
                v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo)
                    .Fijar("FechaServicio", ValorColumnaFila(QStringLiteral("HD_FechaServicio")))
                    .Fijar("Fecha", s.FechaHoraGrilla())
                    .Fijar("PermisoModificarClase", Derechos->Tiene(QStringLiteral("cmdPermisoModificarClase")));
            },
            ComandoTablero::ExitoDelDialogo);
    });
}

void frmServiciosEnVenta::CrearServicioEventual()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdServicioEventual")).RechazarEliminado();
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosEventual",
            [&](Ventana& v) {
                // The current class goes in as ServicioClaseOriginal, which lets the dialog
                // compare a new class with the one the service had.
                v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo).Fijar("Camino", s.Camino).Fijar("Fecha", s.FechaHora)
                    .Fijar("ServicioClaseOriginal", s.Clase)
                    .Fijar("PermisoModificarClase", Derechos->Tiene(QStringLiteral("cmdPermisoModificarClase")));
            },
            ComandoTablero::ExitoDelTablero, false);
    });
}

void frmServiciosEnVenta::ReubicarPasajeros()
{
    ComandoTablero c(this);
    // Besides the right and the deleted check, the command asks for the Transbordo lock, which has
    // to be requested before Ejecutar opens the dialog.
    c.Derecho(QStringLiteral("cmdRevolear")).RechazarEliminado().Bloquear(OperacionBloqueo::Transbordo);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        ComandoTablero::AbrirDialogo(
            this, "frmServiciosRevolear2",
            [&](Ventana& v) {
                // Fields ending in 1 describe the selected service as the first of a pair; nothing
                // is set here for a second one. ServicioCalidad1 is filled from s.Clase, not from
                // s.Calidad.
                v.Fijar("ServicioEmpresa1", s.Empresa).Fijar("ServicioCodigo1", s.Codigo)
                    .Fijar("ServicioFecha1", s.FechaHoraLlamada()).Fijar("ServicioCalidad1", s.Clase);
            },
            frmServiciosEnVenta_OperacionesInterno::Nada, false);
        // Returns true whatever the dialog answered, so closing it without moving anyone is not
        // treated as a failed command.
        return true;
    });
}

void frmServiciosEnVenta::CrearVacioLinea()
{
    // With no selected row there is no ComandoTablero to hold the guard, so the right is tested
    // directly. Without it the method returns with no message of its own.
    if (!Derechos->Tiene(QStringLiteral("cmdPermisosServiciosVacioLinea")))
        return;
    ComandoTablero::AbrirDialogo(
        this, "frmServiciosVaciosL", [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()); },
        ComandoTablero::ExitoDelTablero, false);
}

void frmServiciosEnVenta::CrearVacioIda() { CrearVacioLinea(); }

void frmServiciosEnVenta::CopiarVacioLinea()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdVacioLineaCopiar"));
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosVaciosL",
            [&](Ventana& v) {
                // Opens the same dialog as CrearVacioLinea; the service code and CopiarServicio
                // are what turn it into a copy. The company is the combo text, not that of the
                // selected row.
                v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("Servicio", s.Codigo).Fijar("CopiarServicio", true);
            },
            ComandoTablero::ExitoDelTablero, false);
    });
}

void frmServiciosEnVenta::EliminarVacioLinea()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdPermisosServiciosEliminarVL"));
    c.Ejecutar([](const ServicioSeleccionado&) { return false; });
}

void frmServiciosEnVenta::AsignarVuelta()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdAsignarVuelta")).RechazarEliminado();
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosAsignarVuelta",
            [&](Ventana& v) {
                // The return service already linked to this one, if there is one, is passed as
                // ServicioVueltaCodigo and ServicioVueltaFecha, next to the route, the arrival and
                // both ends of the trip.
                v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo).Fijar("Fecha", s.FechaHoraGrilla())
                    .Fijar("FechaLlegada", s.FechaLlegada).Fijar("Recorrido", s.Camino).Fijar("Origen", s.Origen)
                    .Fijar("Destino", s.Destino).Fijar("ServicioVueltaCodigo", s.VinculadoCodigo)
                    .Fijar("ServicioVueltaFecha", s.VinculadoFecha);
            },
            [](Ventana& v) { return v.Leer("TuvoModificaciones").toBool(); }, false);
    });
}

void frmServiciosEnVenta::PreVincularServicio()
{
    ComandoTablero c(this);
    // The right is looked up by its descriptive name, accents included, so the text must stay
    // exactly as written. A service that is deleted, pre-linked or linked is refused, and the
    // PreVinculacion lock is requested before the dialog opens.
    c.PermisoPorNombre(QStringLiteral("Pre-Vinculación Servicios (Crear)")).RechazarEliminado().RechazarPreVinculado(true)
        .RechazarVinculado().Bloquear(OperacionBloqueo::PreVinculacion);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        ComandoTablero::AbrirDialogo(
            this, "frmServiciosVincular",
            [&](Ventana& v) {
                // The selected service is side 1 of the link. The right to relocate passengers is
                // passed as PermisoRevoleo and does not decide whether the dialog opens.
                v.Fijar("ServicioEmpresa1", s.Empresa).Fijar("ServicioCodigo1", s.Codigo)
                    .Fijar("ServicioFecha1", s.FechaHoraLlamada()).Fijar("ServicioCalidad1", s.Clase)
                    .Fijar("PermisoRevoleo", Derechos->Tiene(QStringLiteral("cmdRevolear")))
                    .Fijar("ServicioNroOrden1", s.NroOrdenSalida);
            },
            frmServiciosEnVenta_OperacionesInterno::Nada, false);
        // The result is fixed at true, as in ReubicarPasajeros, so Ejecutar does not learn from it
        // whether a link was made.
        return true;
    });
}

void frmServiciosEnVenta::OperarPreVinculacion(const QString& operacion)
{
    ComandoTablero c(this);
    c.RechazarEliminado();
    // operacion is copied into the action, so the action does not depend on the caller's string.
    // It reaches the dialog unchanged as TipoOperacion and is not checked against a list of known
    // values.
    c.Ejecutar([this, operacion](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosVincularModCon",
            [&](Ventana& v) {
                v.Fijar("Empresa1", s.Empresa).Fijar("Distribucion1", s.CodigoDistribucion).Fijar("Servicio1", s.Codigo)
                    .Fijar("ServicioFecha1", s.FechaHoraLlamada()).Fijar("TipoOperacion", operacion)
                    .Fijar("ServicioNroOrden1", s.NroOrdenSalida);
            },
            ComandoTablero::ExitoDelDialogo, false);
    });
}

void frmServiciosEnVenta::EditarServicioFueraLinea(bool nuevo)
{
    // A new service has no row to start from, so this branch bypasses ComandoTablero and its
    // guards.
    if (nuevo) {
        ComandoTablero::AbrirDialogo(
            this, "frmServiciosFueraLinea2",
            [this](Ventana& v) {
                // Operation "A" goes with an empty service code and with ServicioFueraLinea set to
                // false; the edit branch below sends "M", the existing code and true. The company
                // is the first three characters of the combo text, so "ABC Norte" gives "ABC".
                v.Fijar("Eliminado", false).Fijar("Consulta", false).Fijar("TipoOperacion", QStringLiteral("A"))
                    .Fijar("Empresa", cmbEmpresa->currentText().left(3)).Fijar("Servicio", QString())
                    .Fijar("ServicioFueraLinea", false)
                    .Fijar("PermisoModificarClase", Derechos->Tiene(QStringLiteral("cmdPermisoModificarClase")));
            },
            ComandoTablero::ExitoDelTablero, false);
        // The search is repeated here because no Ejecutar handles the outcome on this path. Exito
        // must be read after the dialog call, and the return value of AbrirDialogo is not used.
        if (Exito)
            BuscarServicios();
        // Leaves before the guards below, which would demand a selected out-of-line service.
        return;
    }
    ComandoTablero c(this);
    // The predicate returns true for a row to be refused: a deleted service, for example, differs
    // from FueraDeLinea, so it is turned away with this message. That is why no separate deleted
    // check is added.
    c.Rechazar([](const ServicioSeleccionado& s) { return s.EstadoVenta() != EstadoServicio::FueraDeLinea; },
               QStringLiteral("El servicio no es un servicio fuera de línea"));
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosFueraLinea2",
            [&](Ventana& v) {
                v.Fijar("Eliminado", false).Fijar("Consulta", false).Fijar("TipoOperacion", QStringLiteral("M"))
                    .Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo)
                    .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio"))).Fijar("ServicioFueraLinea", true);
            },
            ComandoTablero::ExitoDelTablero, false);
    });
}

void frmServiciosEnVenta::ConsultarServicioFueraLinea()
{
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosFueraLinea2",
            [&](Ventana& v) {
                // Deleted services are not refused, since this opens for viewing: Consulta is true
                // and the operation is "C". A deleted row sets Eliminado to true, any other state
                // sets it to false.
                v.Fijar("Eliminado", s.EstadoVenta() == EstadoServicio::Eliminado).Fijar("Consulta", true)
                    .Fijar("TipoOperacion", QStringLiteral("C")).Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo)
                    .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio"))).Fijar("ServicioFueraLinea", true);
            },
            frmServiciosEnVenta_OperacionesInterno::Nada, false);
    });
}

void frmServiciosEnVenta::EliminarServicioFueraLinea()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdFueraLineaEliminar")).RechazarEliminado();
    c.Ejecutar([](const ServicioSeleccionado&) { return false; });
}

void frmServiciosEnVenta::PasajerosServicioFueraLinea()
{
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosFueraLineaPasajeros",
            [&](Ventana& v) {
                // The right is not a guard here. Its value goes to the dialog under the name
                // PermisoPasajerosInt, though it is read from cmdFueraLineaPasajeros and not from
                // the key used by ListaPasajerosInternacionales.
                v.Fijar("AplicacionExistente", 1).Fijar("PermisoPasajerosInt", Derechos->Tiene(QStringLiteral("cmdFueraLineaPasajeros")))
                    .Fijar("ObjetoCrystal", ControlReportePrincipal()).Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo)
                    .Fijar("Fecha", s.FechaHoraLlamada());
            },
            frmServiciosEnVenta_OperacionesInterno::Nada, false);
    });
}

void frmServiciosEnVenta::CopiarServicioFueraLinea()
{
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosFueraLineaCopiar",
            [&](Ventana& v) {
                // Company, code and the raw date column together identify the service to copy; the
                // code alone is not passed as enough.
                v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo).Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio")));
            },
            frmServiciosEnVenta_OperacionesInterno::Nada, false);
    });
}

void frmServiciosEnVenta::AbrirViajesEspeciales()
{
    // nullptr takes the place of the callback that fills the fields, so no company, service or
    // date is preset for this dialog.
    ComandoTablero::AbrirDialogo(this, "frmViajesEspecialesPrincipal", nullptr, frmServiciosEnVenta_OperacionesInterno::Nada, false);
}
