// The board's reports, route sheet and driver report, comments and printed
// texts, and the service tools of its side bar.

#include "ComandoTablero.h"
#include "app/ClsAplicacion.h"
#include "frmServiciosEnVenta.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/MISCPROC.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVenta_InformesInterno {
// Answers false for whatever window it is given, and so serves as the result test for dialogs
// whose outcome the board does not read. Commands that act on the selected service wrap their
// dialog in a ComandoTablero and return the answer to Ejecutar, while those that need just a
// company or a date range call AbrirDialogo directly. ComentariosHojaRuta and InhabilitarParadas
// pass one of ComandoTablero's own result tests instead.
bool Nada(Ventana&) { return false; }
} // namespace frmServiciosEnVenta_InformesInterno
} // namespace

void frmServiciosEnVenta::ImprimirReporteServicios(bool) { ValidarFilaSeleccionada(false); }
void frmServiciosEnVenta::ImprimirReportePlataformas() { ValidarFilaSeleccionada(false); }
void frmServiciosEnVenta::ImprimirHojaRutaServicio() { ValidarFilaSeleccionada(true); }
void frmServiciosEnVenta::ImprimirInformeRG551() { ValidarFilaSeleccionada(true); }

// Needs no selected row: the company comes from the combo, and the report object is the same
// ControlReportePrincipal that the other report dialogs here receive.
void frmServiciosEnVenta::InformeLibres()
{
    ComandoTablero::AbrirDialogo(
        this, "frmServiciosInformesControl",
        [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("ObjetoCrystal", ControlReportePrincipal()); },
        frmServiciosEnVenta_InformesInterno::Nada, false);
}

void frmServiciosEnVenta::InformeStock()
{
    ComandoTablero c(this);
    // Guards are set on the command before Ejecutar gets the action. This one concerns the
    // company, which the other commands built here do not ask for.
    c.EmpresaValida();
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmStock",
            [&](Ventana& v) {
                // Origin and destination are the first and last locality of the service, not the
                // Origen and Destino fields that AsignarVuelta passes. The date is read from the
                // hidden grid column rather than from s, so the row must still be the selected one
                // when this callback runs.
                v.Fijar("ObjetoCrystal", ControlReportePrincipal()).Fijar("Empresa", s.Empresa)
                    .Fijar("Servicio", s.Codigo).Fijar("Agencia", NEEDED1::Aplicacion->Agencia).Fijar("Origen", s.PrimeraLocalidad)
                    .Fijar("Destino", s.UltimaLocalidad).Fijar("Calidad", s.Calidad)
                    .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio"))).Fijar("Opcion", QStringLiteral("C"));
            },
            frmServiciosEnVenta_InformesInterno::Nada);
    });
}

void frmServiciosEnVenta::InformeOcupacionParadas()
{
    // No right or state guard is added, so the command relies on what Ejecutar itself requires of
    // the selection.
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosParadasOcupacion",
            [&](Ventana& v) {
                v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo).Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio")));
            },
            frmServiciosEnVenta_InformesInterno::Nada, false);
    });
}

void frmServiciosEnVenta::InformeAuditoriaCambios() { ValidarFilaSeleccionada(true); }

void frmServiciosEnVenta::ListaPasajerosInternacionales()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdPasajerosInternacionales"));
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosPasajerosInt",
            [&](Ventana& v) {
                // Two rights travel with the dialog. The first repeats the key used as the guard
                // above; the second, for adding passengers, does not stop the command, so a user
                // without it still reaches the list with PermisoAgregarPasajeroInt set to false.
                v.Fijar("AplicacionExistente", 1).Fijar("PermisoPasajerosInt", Derechos->Tiene(QStringLiteral("cmdPasajerosInternacionales")))
                    .Fijar("PermisoAgregarPasajeroInt", Derechos->Tiene(QStringLiteral("cmdPermisoAgregarPasajerosInt")))
                    .Fijar("ObjetoCrystal", ControlReportePrincipal()).Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo)
                    .Fijar("Fecha", s.FechaHoraLlamada());
            },
            frmServiciosEnVenta_InformesInterno::Nada, false);
    });
}

void frmServiciosEnVenta::ComentariosHojaRuta()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdComentarios"));
    // The dialog's result test is ExitoDelDialogo, not Nada, so the value returned to Ejecutar
    // depends on how the dialog ended.
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosComentarios",
            [&](Ventana& v) {
                v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo).Fijar("Agencia", NEEDED1::Aplicacion->Agencia)
                    .Fijar("AgenciaDescripcion", NEEDED1::Aplicacion->Agencia).Fijar("Fecha", s.FechaHoraLlamada());
            },
            ComandoTablero::ExitoDelDialogo);
    });
}

// Takes the company from the shared MISCPROC::EmpresaSeleccionada instead of the combo, so that
// value must be set before the call. No row is involved.
void frmServiciosEnVenta::ComentariosBoletosEmbarque()
{
    ComandoTablero::AbrirDialogo(
        this, "frmParadasBoletosComentarios", [](Ventana& v) { v.Fijar("Empresa", MISCPROC::EmpresaSeleccionada); },
        frmServiciosEnVenta_InformesInterno::Nada);
}

void frmServiciosEnVenta::ComentariosBoletosDesembarque() { ComentariosBoletosEmbarque(); }

void frmServiciosEnVenta::ComentariosBoletosTodos()
{
    ComandoTablero::AbrirDialogo(
        this, "frmServiciosComBoletos",
        [this](Ventana& v) {
            // The period is the text of the board's two date boxes, passed as typed there with no
            // conversion or order check at this point.
            v.Fijar("Empresa", MISCPROC::EmpresaSeleccionada).Fijar("FechaDesde", Te_fec_desde->text())
                .Fijar("FechaHasta", TE_fec_hasta->text());
        },
        frmServiciosEnVenta_InformesInterno::Nada);
}

void frmServiciosEnVenta::ComentariosParadasTransportista()
{
    ComandoTablero::AbrirDialogo(
        this, "frmParadasTranspComentBoletos", [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()); },
        frmServiciosEnVenta_InformesInterno::Nada, false);
}

void frmServiciosEnVenta::CondicionesLegales()
{
    ComandoTablero::AbrirDialogo(
        this, "frmBoletosRutinasCondicionesLegales",
        [this](Ventana& v) {
            // The right chooses the mode and does not block the dialog: with
            // cmdModificarTiposTarifa the operation is "M", without it "C". The out-of-line
            // service commands use the same letters, "M" for editing and "C" together with
            // Consulta set to true.
            v.Fijar("Empresa", cmbEmpresa->currentText())
                .Fijar("TipoDeOperacion", Derechos->Tiene(QStringLiteral("cmdModificarTiposTarifa")) ? QStringLiteral("M")
                                                                                                    : QStringLiteral("C"));
        },
        frmServiciosEnVenta_InformesInterno::Nada, false);
}

void frmServiciosEnVenta::InhabilitarParadas()
{
    ComandoTablero c(this);
    // Both guards must be in place before Ejecutar: the user's right to this command, and the
    // refusal of a service that is already deleted.
    c.Derecho(QStringLiteral("cmdModifInhabilitar")).RechazarEliminado();
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmServiciosInhabilitarPNuevo",
            [&](Ventana& v) { v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo).Fijar("Fecha", s.FechaHora); },
            ComandoTablero::ExitoDelTablero, false);
    });
}

void frmServiciosEnVenta::NotificarPlataforma()
{
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        ComandoTablero::AbrirDialogo(
            this, "frmServiciosPlataformaNotificacion",
            [&](Ventana& v) {
                // The same departure goes in twice, as the raw value of the grid column and as the
                // text built by FechaHoraGrilla, under two separate names. Keep both in step if
                // the source of either changes.
                v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo)
                    .Fijar("Fecha", ValorColumnaFila(QStringLiteral("HD_FechaServicio"))).Fijar("FechaDMA", s.FechaHoraGrilla());
            },
            frmServiciosEnVenta_InformesInterno::Nada, false);
        // The dialog's answer is dropped and true returned, so Ejecutar gets the same result
        // however the dialog was closed.
        return true;
    });
}

void frmServiciosEnVenta::ProcesarEmbarcados()
{
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmBoletosEmbarcados",
            [&](Ventana& v) {
                // The report object is set here as oCrystalReport, while other dialogs take it as
                // ObjetoCrystal. Field names are plain strings that the compiler cannot check, so
                // each must match the dialog being opened.
                v.Fijar("Empresa", s.Empresa).Fijar("Servicio", s.Codigo).Fijar("Fecha", s.FechaHoraLlamada()).Fijar("Programa", 1)
                    .Fijar("oCrystalReport", ControlReportePrincipal());
            },
            frmServiciosEnVenta_InformesInterno::Nada, false);
    });
}

void frmServiciosEnVenta::ParametrosEmbarcados()
{
    ComandoTablero c(this);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        // The parameters are kept per company, so the selected row serves just to supply one; its
        // service code and date are not passed.
        return ComandoTablero::AbrirDialogo(
            this, "frmBoletosEmbarcadosParametros", [&](Ventana& v) { v.Fijar("Empresa", s.Empresa); },
            frmServiciosEnVenta_InformesInterno::Nada, false);
    });
}

void frmServiciosEnVenta::InformeEmbarcados()
{
    ComandoTablero::AbrirDialogo(
        this, "frmServiciosInformesEmbarcados",
        [this](Ventana& v) {
            // left(3) cuts the combo text to its first three characters: "ABC Norte" gives "ABC".
            // A shorter text is passed whole and an empty one stays empty.
            v.Fijar("Empresa", cmbEmpresa->currentText().left(3)).Fijar("FechaDesde", Te_fec_desde->text())
                .Fijar("FechaHaste", TE_fec_hasta->text()).Fijar("oCrystalReport", ControlReportePrincipal());
        },
        frmServiciosEnVenta_InformesInterno::Nada, false);
}

void frmServiciosEnVenta::ExportarListaPasajerosPBA()
{
    // A valid row is required although none of its values reach the dialog, which gets the combo
    // company and ConexionBusqueda.
    if (!ValidarFilaSeleccionada(false))
        return;
    ComandoTablero::AbrirDialogo(
        this, "frmListasPasajerosPBA_Exportar",
        [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("Conexion", ConexionBusqueda); },
        frmServiciosEnVenta_InformesInterno::Nada);
}

void frmServiciosEnVenta::RegistrarEventosViajesEspeciales()
{
    ComandoTablero::AbrirDialogo(
        this, "frmViajesEspecialesContratoServiciosEventos",
        [this](Ventana& v) {
            // One combo text feeds both fields: "ABC Norte" gives the code "ABC" and the name "ABC
            // Norte". This depends on each combo entry starting with a three-character code.
            v.Fijar("EmpresaCodigo", cmbEmpresa->currentText().left(3)).Fijar("EmpresaNombre", cmbEmpresa->currentText())
                .Fijar("ObjetoCrystal", ControlReportePrincipal());
        },
        frmServiciosEnVenta_InformesInterno::Nada, false);
}
