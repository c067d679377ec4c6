// The commands that change a service's own data and attributes: the data
// editor, the bulk attribute assignments (group, class, reimbursement
// template, pool, line, characteristics), agreed hours, departure order,
// meal types and the read-only view of the characteristics.

#include <optional>

#include "ComandoTablero.h"
#include "app/ClsAplicacion.h"
#include "frmServiciosEnVenta.h"
#include "platform/CuadroCombo.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVenta_AtributosInterno {

// Success test for the dialogs whose outcome does not matter: it answers false whatever the window
// holds, and the commands that pass it also drop AbrirDialogo's result, so no new search follows.
bool Nada(Ventana&) { return false; }

const QString kEliminado = QStringLiteral("No se puede realizar esta operación con servicios eliminados");

// Only the service's state is trimmed and upper-cased, not the argument, so callers must pass the
// code in capitals: a state of " fl " matches "FL", but an argument of "fl" could never match.
bool Es(const ServicioSeleccionado& s, const char* estado) { return s.Estado.trimmed().toUpper() == QLatin1String(estado); }

// "Debe seleccionar una empresa para acceder a esta opción" unless the company combo names one of its items.
bool EmpresaAceptada(frmServiciosEnVenta& t)
{
    // The blank text is refused before the combo check runs, so an empty company is turned down
    // whatever that check would answer for it.
    if (!t.cmbEmpresa->currentText().isEmpty() && FuncionesVarias::ComboValidarCodigoOpcional(false, t.cmbEmpresa))
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa para acceder a esta opción"));
    return false;
}

// The focused row's service for an assignment: refused, with the reason
// told, when off-line (fueraDeLinea) or deleted.
std::optional<ServicioSeleccionado> ServicioEnLinea(frmServiciosEnVenta& t, const QString& fueraDeLinea)
{
    // With true, an empty grid, a group row and a missing focus are all refused and told there.
    // Every way out with nullopt has therefore shown its message already, and callers just return.
    if (!t.ValidarFilaSeleccionada(true))
        return std::nullopt;
    ServicioSeleccionado s = t.LeerServicioSeleccionado();
    if (Es(s, "FL")) {
        FuncionesVarias::MostrarMensaje(fueraDeLinea);
        return std::nullopt;
    }
    if (Es(s, "SE")) {
        FuncionesVarias::MostrarMensaje(kEliminado);
        return std::nullopt;
    }
    return s;
}

} // namespace frmServiciosEnVenta_AtributosInterno
} // namespace

void frmServiciosEnVenta::ModificarTipoServicio()
{
    if (!Derechos->Tiene(QStringLiteral("CmdModifTipo")) || !ValidarFilaSeleccionada(true))
        return;
    // The refusals read the "Est." column and compare it as it stands, while the dialog below
    // receives "HD_Est" as its TipoServicio: two different columns, not to be exchanged.
    const QString estado = ValorColumnaFila(QStringLiteral("Est."));
    if (estado == QLatin1String("FL")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede modificar un servicio fuera de línea"));
        return;
    }
    if (estado == QLatin1String("SE")) {
        FuncionesVarias::MostrarMensaje(frmServiciosEnVenta_AtributosInterno::kEliminado);
        return;
    }
    const bool exito = ComandoTablero::AbrirDialogo(
        this, "frmServiciosDatosMod",
        [this](Ventana& v) {
            v.Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                .Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo")))
                .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio")))
                .Fijar("TipoServicio", ValorColumnaFila(QStringLiteral("HD_Est")));
            const ServicioSeleccionado s = LeerServicioSeleccionado();
            // The flag covers both states: "SE" and "FL" each give true, any other state gives
            // false.
            v.Fijar("FueraLinea", frmServiciosEnVenta_AtributosInterno::Es(s, "SE") || frmServiciosEnVenta_AtributosInterno::Es(s, "FL"))
                .Fijar("ServicioID", s.Id);
        },
        ComandoTablero::ExitoDelDialogo);
    // The grid holds the rows read by the last search, so it would go on showing the old data if
    // the board were not searched again after a successful edit.
    if (exito)
        BuscarServicios();
}

namespace {
namespace frmServiciosEnVenta_AtributosInterno {

// One of the six bulk assignments: the dialog with its mode and the company,
// then a new search when the dialog wrote the board's Exito.
void AbrirAsignacionMasiva(frmServiciosEnVenta& t, const char* modo)
{
    // The mode is the name of the property to set, not a value: "ModificacionPool" sets the
    // property of that name to true. One window thus serves all six commands, and a misspelt mode
    // would not be caught when compiling. The company goes as the combo's whole text, which is why
    // every caller passes EmpresaAceptada first.
    if (ComandoTablero::AbrirDialogo(
            &t, "frmReintegrosPlantillasAsi",
            [&](Ventana& v) { v.Fijar(modo, true).Fijar("Empresa", t.cmbEmpresa->currentText()); }, ComandoTablero::ExitoDelTablero,
            false))
        t.BuscarServicios();
}

} // namespace frmServiciosEnVenta_AtributosInterno
} // namespace

void frmServiciosEnVenta::ModificarGruposServicios()
{
    namespace I = frmServiciosEnVenta_AtributosInterno;
    // The row is tested before the permission, so a user without the permission still hears first
    // about a missing, off-line or deleted row. The service itself is not kept: the dialog gets
    // just the mode and the company.
    if (!I::ServicioEnLinea(*this, QStringLiteral("No se puede asignar Grupo de Servicio a un servicio fuera de línea")))
        return;
    if (!Derechos->Tiene(QStringLiteral("CmdGruposServicios")) || !I::EmpresaAceptada(*this))
        return;
    I::AbrirAsignacionMasiva(*this, "ModificarServiciosGrupos");
}

void frmServiciosEnVenta::ModificarClaseServicio()
{
    namespace I = frmServiciosEnVenta_AtributosInterno;
    if (!ValidarFilaSeleccionada(true))
        return;
    // Only "SE" stops this assignment. An off-line service goes through, which is why
    // ServicioEnLinea, which refuses both states, is not used here.
    if (I::Es(LeerServicioSeleccionado(), "SE")) {
        FuncionesVarias::MostrarMensaje(I::kEliminado);
        return;
    }
    if (!Derechos->Tiene(QStringLiteral("cmdPermisoModificarClase")) || !I::EmpresaAceptada(*this))
        return;
    I::AbrirAsignacionMasiva(*this, "ModificarServiciosClases");
}

void frmServiciosEnVenta::ModificarPlantillaReintegros()
{
    namespace I = frmServiciosEnVenta_AtributosInterno;
    // The checks run from left to right and stop at the first failure, so at most one of them
    // reports. The false asks just that the grid has rows: no row needs the focus, and no state is
    // looked at.
    if (!Derechos->Tiene(QStringLiteral("cmdPermisosModificarPlantillaReintegros")) || !I::EmpresaAceptada(*this)
        || !ValidarFilaSeleccionada(false))
        return;
    I::AbrirAsignacionMasiva(*this, "ModificacionPlantilla");
}

void frmServiciosEnVenta::ModificarPool()
{
    namespace I = frmServiciosEnVenta_AtributosInterno;
    // Permission, then row, then company: with a deleted service focused and no company chosen,
    // the user is told only about the deleted service.
    if (!Derechos->Tiene(QStringLiteral("cmdPermisosModificarPool"))
        || !I::ServicioEnLinea(*this, QStringLiteral("No se puede asignar pool a un servicio fuera de línea")))
        return;
    if (!I::EmpresaAceptada(*this))
        return;
    I::AbrirAsignacionMasiva(*this, "ModificacionPool");
}

void frmServiciosEnVenta::ModificarLinea()
{
    namespace I = frmServiciosEnVenta_AtributosInterno;
    // The same conditions as for the reimbursement template: permission, company and a grid with
    // rows, with no test of the focused service's state.
    if (!Derechos->Tiene(QStringLiteral("cmdPermisosModificarLinea")) || !I::EmpresaAceptada(*this) || !ValidarFilaSeleccionada(false))
        return;
    I::AbrirAsignacionMasiva(*this, "ModificacionLinea");
}

void frmServiciosEnVenta::ModificarCaracteristicas()
{
    namespace I = frmServiciosEnVenta_AtributosInterno;
    if (!Derechos->Tiene(QStringLiteral("cmdPermisoModificarInformacionPlantilla")) || !I::EmpresaAceptada(*this)
        || !ValidarFilaSeleccionada(false))
        return;
    // The company and the rows are settled before the state is read; "FL" and "SE" each end the
    // command with their own message, and any other text goes on to the dialog.
    const QString estado = ValorColumnaFila(QStringLiteral("Est."));
    if (estado == QLatin1String("FL")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede asignar características a un servicio Fuera de Línea"));
        return;
    }
    if (estado == QLatin1String("SE")) {
        FuncionesVarias::MostrarMensaje(I::kEliminado);
        return;
    }
    I::AbrirAsignacionMasiva(*this, "ModificacionInformacionPlantilla");
}

void frmServiciosEnVenta::ModificarHorasKmsPactados()
{
    namespace I = frmServiciosEnVenta_AtributosInterno;
    if (!Derechos->Tiene(QStringLiteral("cmdModifHoras")) || !ValidarFilaSeleccionada(false) || !I::EmpresaAceptada(*this))
        return;
    // Deleted services alone are refused; agreed hours and kilometres can be opened for an
    // off-line one.
    if (ValorColumnaFila(QStringLiteral("Est.")) == QLatin1String("SE")) {
        FuncionesVarias::MostrarMensaje(I::kEliminado);
        return;
    }
    // The grid's text is parsed and written again in one fixed form for the dialog: 5 March 2024
    // at half past eight goes as "05/03/2024 08:30". An invalid date and time would go as an empty
    // text, as QDateTime::toString gives for it.
    const QDateTime salida = ServicioSeleccionado::LeerFechaHora(ValorColumnaFila(QStringLiteral("HD_FechaServicio")).trimmed());
    if (ComandoTablero::AbrirDialogo(
            this, "frmServiciosHorasKmsPactados",
            [&](Ventana& v) {
                // Two companies travel separately: the one accepted on the board and the one of
                // the focused row. They can differ, since the grid may list services of several
                // companies.
                v.Fijar("Empresa", UltimaEmpresaAceptada)
                    .Fijar("EmpresaServicio", ValorColumnaFila(QStringLiteral("HD_Empresa")))
                    .Fijar("CodigoServicio", ValorColumnaFila(QStringLiteral("Codigo")))
                    .Fijar("FechaServicio", salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
            },
            ComandoTablero::ExitoDelTablero, false))
        BuscarServicios();
}

void frmServiciosEnVenta::HorasKmPactadosPorTramo()
{
    // Needs neither a search nor a focused row: the combo's text, even when blank, is all the
    // dialog receives, and its outcome is ignored.
    ComandoTablero::AbrirDialogo(
        this, "frmEmpresasHorasKilometrosPactados", [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()); },
        frmServiciosEnVenta_AtributosInterno::Nada, false);
}

void frmServiciosEnVenta::ModificarOrdenSalida()
{
    namespace I = frmServiciosEnVenta_AtributosInterno;
    // The service is kept here, unlike in the bulk assignments, because the automatic dialog below
    // is filled from its fields.
    const std::optional<ServicioSeleccionado> elegido =
        I::ServicioEnLinea(*this, QStringLiteral("No se puede asignar Orden de Salida a un servicio fuera de línea"));
    if (!elegido || !I::EmpresaAceptada(*this))
        return;
    const ServicioSeleccionado& s = *elegido;
    bool buscar = false;
    // Each dialog has its own success test: the automatic one is judged by ExitoDelDialogo, the
    // other by ExitoDelTablero. Changing a dialog means checking that its test still fits, or the
    // search below may not run.
    if (UtilizaNroOrdenAuto) {
        buscar = ComandoTablero::AbrirDialogo(
            this, "frmServiciosOrdenSalidaAutomatico",
            [&](Ventana& v) {
                // Date and time go as two texts, "05/03/2024" and "08:30" for a departure on 5
                // March 2024 at 08:30. The original order number goes along with them.
                v.Fijar("EmpresaServicio", s.Empresa).Fijar("ServicioCodigo", s.Codigo)
                    .Fijar("ServicioFecha", s.FechaHora.toString(QStringLiteral("dd/MM/yyyy")))
                    .Fijar("ServicioHora", s.FechaHora.toString(QStringLiteral("HH:mm"))).Fijar("ServicioCamino", s.Camino)
                    .Fijar("ServicioLinea", s.Linea).Fijar("ServicioCabeceraOrigen", s.PrimeraLocalidad)
                    .Fijar("ServicioNroOrdenSalidaOri", s.NroOrdenSalida);
            },
            ComandoTablero::ExitoDelDialogo, false);
    } else {
        buscar = ComandoTablero::AbrirDialogo(
            this, "frmServiciosOrdenSalida", [this](Ventana& v) { v.Fijar("Empresa", UltimaEmpresaAceptada); },
            ComandoTablero::ExitoDelTablero, false);
    }
    if (buscar)
        BuscarServicios();
}

void frmServiciosEnVenta::AsignarTiposViandas()
{
    if (!ValidarFilaSeleccionada(true))
        return;
    if (ValorColumnaFila(QStringLiteral("Est.")) == QLatin1String("FL")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El Servicio esta Fuera de Linea,no se permite asignar Tipos de Viandas"));
        return;
    }
    // This second refusal reads "HD_Est", not "Est.", and trims and upper-cases it first, so " vl"
    // is refused like "VL".
    if (ValorColumnaFila(QStringLiteral("HD_Est")).trimmed().toUpper() == QLatin1String("VL")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El Servicio esta Vacío de Línea,no se permite asignar Tipos de Viandas"));
        return;
    }
    const ServicioSeleccionado s = LeerServicioSeleccionado();
    ComandoTablero::AbrirDialogo(
        this, "frmAsignacionViandas",
        [&](Ventana& v) {
            // The identifier goes as a number here, whereas ModificarTipoServicio passes it
            // unconverted; an Id that is not numeric would go as 0.
            v.Fijar("ViandasPorModelo", false)
                .Fijar("Empresa", s.Empresa).Fijar("ServicioID", s.Id.toLongLong()).Fijar("CodigoOper", s.Codigo)
                .Fijar("Fecha", s.FechaHoraGrilla());
        },
        frmServiciosEnVenta_AtributosInterno::Nada, false);
}

void frmServiciosEnVenta::ConsultarCaracteristicasServicio()
{
    // A lighter test than EmpresaAceptada: the text must not be blank, but it is not checked
    // against the combo's items. The dialog gets the row's company, not this one.
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
        return;
    }
    if (!ValidarFilaSeleccionada(true))
        return;
    // Read once and used twice: trimmed for the blank test, unchanged as the code given to the
    // dialog. A blank value ends the command, as there would be no template to open.
    const QString plantilla = ValorColumnaFila(QStringLiteral("HD_InfoPlantilla"));
    if (plantilla.trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay características del servicio asignadas"));
        return;
    }
    ComandoTablero::AbrirDialogo(
        this, "frmInfoPlantillasABM",
        [&](Ventana& v) {
            v.Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa"))).Fijar("Codigo", plantilla).Fijar("TipoOperacion", 2);
        },
        frmServiciosEnVenta_AtributosInterno::Nada, false);
}
