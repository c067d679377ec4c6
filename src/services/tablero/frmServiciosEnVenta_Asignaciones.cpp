// The bus and crew assignment commands, the diagrams and the reimbursement
// and pay-concept commands of the board.

#include <QCheckBox>

#include "ComandoTablero.h"
#include "app/ClsAplicacion.h"
#include "frmServiciosEnVenta.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVenta_AsignacionesInterno {
// Outcome reader for windows whose result changes nothing on the board: whatever the dialog holds
// when it closes, the answer is false. AbrirDialogo takes it where other commands pass
// ExitoDelTablero or ExitoDelDialogo.
bool Nada(Ventana&) { return false; }
} // namespace frmServiciosEnVenta_AsignacionesInterno
} // namespace

// Opens frmMicrosAsignar for the selected service. The right, the refusal of deleted and inactive
// services and the Asignacion lock are all chained on the command before Ejecutar receives the
// action, so a new condition belongs in that chain and not inside the lambda.
void frmServiciosEnVenta::AsignarUnidades()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdAsignarUnidades")).RechazarEliminado().RechazarInactivo().Bloquear(OperacionBloqueo::Asignacion);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        // The inner lambda captures s by reference, and s belongs to the call in progress, so the
        // filling has to happen before AbrirDialogo returns. It cannot be stored and run later.
        return ComandoTablero::AbrirDialogo(
            this, "frmMicrosAsignar",
            [&](Ventana& v) {
                // The values are handed over by property name, as strings, so the compiler does
                // not catch a misspelt or renamed one. The seat total goes through toLongLong,
                // which gives 0 when the value cannot be read as a number. The right to exceed the
                // agreed kilometres is asked here and travels as a plain true or false.
                v.Fijar("Set_ServicioFecha", s.FechaHoraGrilla()).Fijar("Calidad", s.Calidad).Fijar("EmpresaServicio", s.Empresa)
                    .Fijar("EmpresaDistribucionAnterior", s.EmpresaDistribucion).Fijar("FormLlamador", 0)
                    .Fijar("CodigoDistribucion", s.CodigoDistribucion).Fijar("CodigoServicio", s.Codigo)
                    .Fijar("ServicioOrigen", s.Origen).Fijar("ServicioDestino", s.Destino).Fijar("CodigoCamino", s.Camino)
                    .Fijar("CantidadAsientos", s.TotalButacas.toLongLong())
                    .Fijar("PermisoKmExcedidos", Derechos->Tiene(QStringLiteral("cmdKmPactadosExcedidos")))
                    .Fijar("FechaSalidaVinculado", s.VinculadoFecha).Fijar("CodigoServicioVinculado", s.VinculadoCodigo)
                    .Fijar("CalidadServicioVinculado", s.VinculadoCalidad).Fijar("EsIdaVuelta", s.EsIdaVuelta)
                    .Fijar("EsIda", s.EsIda).Fijar("AgenciaTrafico", cmbAgenciasTrafico->currentText());
            },
            ComandoTablero::ExitoDelTablero);
    });
}

// Opens frmChoferesAsignar2 under the same lock operation as AsignarUnidades, Asignacion, but
// reads the outcome with ExitoDelDialogo instead of ExitoDelTablero.
void frmServiciosEnVenta::AsignarPersonal()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdAsignarConductores")).RechazarEliminado().RechazarInactivo().Bloquear(OperacionBloqueo::Asignacion);
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmChoferesAsignar2",
            [&](Ventana& v) {
                // Empresa and EmpresaServicio both receive the company of the service.
                // LlevaAzafata comes from the board's own method, not from s, and DosConductores
                // is fixed at true for every service.
                v.Fijar("Empresa", s.Empresa).Fijar("LlevaAzafata", LlevaAzafata()).Fijar("DosConductores", true)
                    .Fijar("CodigoCamino", s.Camino).Fijar("CodigoServicio", s.Codigo).Fijar("EmpresaServicio", s.Empresa)
                    .Fijar("FechaSalida", s.FechaHoraGrilla()).Fijar("Interno", s.Interno).Fijar("EsIdaVuelta", s.EsIdaVuelta)
                    .Fijar("FechaSalidaVinculado", s.VinculadoFecha).Fijar("CodigoServicioVinculado", s.VinculadoCodigo)
                    .Fijar("EsIda", s.EsIda).Fijar("AgenciaTrafico", cmbAgenciasTrafico->currentText());
            },
            ComandoTablero::ExitoDelDialogo, false);
    });
}

void frmServiciosEnVenta::DesasignarUnidad()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdAsignarUnidades")).RechazarEliminado();
    c.Ejecutar([](const ServicioSeleccionado&) { return false; });
}

// Works on the board's filters and not on a selected service, so there is no ComandoTablero to
// carry the right and it is tested directly. Without it the command ends silently.
void frmServiciosEnVenta::AsignacionMultipleUnidades()
{
    if (!Derechos->Tiene(QStringLiteral("cmdUnidadesMultiple")))
        return;
    ComandoTablero::AbrirDialogo(
        this, "frmMicrosSeleccionar",
        [this](Ventana& v) {
            // The two ends of the range go as the text shown in the boxes; DiagramaPersonal passes
            // the same boxes through Fecha() instead, so the two windows do not receive the same
            // kind of value.
            v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("Legajo", NEEDED1::Aplicacion->Legajo)
                .Fijar("FechaDesde", Te_fec_desde->text()).Fijar("FechaHasta", TE_fec_hasta->text());
        },
        frmServiciosEnVenta_AsignacionesInterno::Nada);
}

// Close to AsignarPersonal, with two differences in the conditions: inactive services are not
// refused here and no lock is requested.
void frmServiciosEnVenta::PreasignarPersonal()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdPreasignarPersonal")).RechazarEliminado();
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmChoferesPreasignar",
            [&](Ventana& v) {
                // FueraLinea is derived, not copied: it is true only when EstadoVenta() gives
                // FueraDeLinea, and false for every other state.
                v.Fijar("Empresa", s.Empresa).Fijar("LlevaAzafata", LlevaAzafata()).Fijar("DosConductores", true)
                    .Fijar("CodigoCamino", s.Camino).Fijar("CodigoServicio", s.Codigo).Fijar("EmpresaServicio", s.Empresa)
                    .Fijar("FechaSalida", s.FechaHoraGrilla())
                    .Fijar("FueraLinea", s.EstadoVenta() == EstadoServicio::FueraDeLinea);
            },
            ComandoTablero::ExitoDelDialogo, false);
    });
}

// Takes its scope from the filters, so it needs no selected row, only the right.
void frmServiciosEnVenta::AdministrarPersonalPreasignado()
{
    if (!Derechos->Tiene(QStringLiteral("cmdPersonalPreasignado")))
        return;
    ComandoTablero::AbrirDialogo(
        this, "frmServiciosPersonalPreasignado",
        [this](Ventana& v) {
            // PorAgenciaTrafico is the opposite of the "all offices" box: box checked gives false,
            // box cleared gives true. The office text is passed in both cases.
            v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("CodigoServicio", TE_Sercod->text())
                .Fijar("PorAgenciaTrafico", !chkTodasAgencias->isChecked())
                .Fijar("AgenciaTraficoCodigo", cmbAgenciasTrafico->currentText());
        },
        frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

// Asks for the position of the unit on the selected service. The window is created and called here
// directly, without AbrirDialogo.
void frmServiciosEnVenta::ConsultarPosicionGPS()
{
    // GPSHabilitado is tested first, so with GPS turned off the row is not even validated.
    if (!GPSHabilitado || !ValidarFilaSeleccionada(true))
        return;
    const ServicioSeleccionado s = LeerServicioSeleccionado();
    // The unique_ptr destroys the window when this method returns, so ConsultarGPS must finish
    // whatever it does, including showing anything, before it comes back. When the registry yields
    // no window, nothing happens.
    std::unique_ptr<Ventana> gps = RegistroVentanas::Crear("frmServiciosUnidadGPS", this);
    // The method is found by name at run time: ConsultarGPS has to be invokable and take exactly
    // three QString values, in the order company of the unit, unit, chassis. A change to its
    // signature is not noticed by the compiler.
    if (gps)
        QMetaObject::invokeMethod(gps.get(), "ConsultarGPS", Q_ARG(QString, s.EmpresaInterno), Q_ARG(QString, s.Interno),
                                  Q_ARG(QString, s.Chasis));
}

void frmServiciosEnVenta::InformeVencimientoTarjetasTacografo()
{
    // The report control is passed as ObjectoCrystal to this window and as ObjetoCrystal in
    // ConsultarReintegros; the two spellings are separate property names, not interchangeable.
    ComandoTablero::AbrirDialogo(
        this, "frmUnidadesTacografoVto",
        [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("ObjectoCrystal", ControlReportePrincipal()); },
        frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

void frmServiciosEnVenta::InformeUbicacionPersonal()
{
    ComandoTablero::AbrirDialogo(
        this, "frmUbicacionPersonalReporte", [this](Ventana& v) { v.Fijar("AgenciaTrafico", cmbAgenciasTrafico->currentText()); },
        frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

void frmServiciosEnVenta::InformeUbicacionUnidades()
{
    ComandoTablero::AbrirDialogo(
        this, "frmUbicacionUnidadeslReporte", [this](Ventana& v) { v.Fijar("AgenciaTrafico", cmbAgenciasTrafico->currentText()); },
        frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

void frmServiciosEnVenta::InformeUnidadesServVentaEstados()
{
    ComandoTablero::AbrirDialogo(
        this, "frmUnidadesServVentaEstadosReporte", [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()); },
        frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

void frmServiciosEnVenta::DiagramaServicios()
{
    ComandoTablero::AbrirDialogo(
        this, "frmGrillaServicios", [this](Ventana& v) { v.Fijar("Agencia", cmbAgenciasTrafico->currentText()); },
        frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

// Passes the range as the values of Fecha(), not as the text of the boxes, and leaves company and
// office out.
void frmServiciosEnVenta::DiagramaPersonal()
{
    ComandoTablero::AbrirDialogo(
        this, "frmGrillaPersonal",
        [this](Ventana& v) { v.Fijar("FechaDesde", Te_fec_desde->Fecha()).Fijar("FechaHasta", TE_fec_hasta->Fecha()); },
        frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

void frmServiciosEnVenta::DiagramaUnidades()
{
    // The null filler stands for a window that takes no values from the board; the concept
    // catalogues at the end are opened the same way.
    ComandoTablero::AbrirDialogo(this, "frmGrillaUnidades", nullptr, frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

// Besides the right and the deleted check, this one refuses a service without staff, since the
// dialog is filled with the people assigned to it.
void frmServiciosEnVenta::AsignarReintegros()
{
    ComandoTablero c(this);
    c.Derecho(QStringLiteral("cmdVales")).RechazarEliminado().RechazarSinPersonal();
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmReintegrosAsignar",
            [&](Ventana& v) {
                // Each person is identified by two values, company and file number, for C1, C2 and
                // Az; keep the pairs together when changing them. ServicioFecha takes FechaHora,
                // while the assignment dialogs take FechaHoraGrilla().
                v.Fijar("PersonalTramos", false).Fijar("ServicioCodigo", s.Codigo).Fijar("ServicioEmpresa", s.Empresa)
                    .Fijar("ServicioFecha", s.FechaHora).Fijar("EmpresaAz", s.EmpresaAzafata).Fijar("EmpresaC1", s.EmpresaChofer1)
                    .Fijar("EmpresaC2", s.EmpresaChofer2).Fijar("LegajoC1", s.LegajoChofer1).Fijar("LegajoC2", s.LegajoChofer2)
                    .Fijar("LegajoAz", s.LegajoAzafata);
            },
            ComandoTablero::ExitoDelTablero, false);
    });
}

// Uses the same right as AsignarReintegros, but tests it directly because the query covers the
// company in the filter and not one service.
void frmServiciosEnVenta::ConsultarReintegros()
{
    if (!Derechos->Tiene(QStringLiteral("cmdVales")))
        return;
    ComandoTablero::AbrirDialogo(
        this, "frmReintegrosServicio",
        [this](Ventana& v) {
            v.Fijar("TipoConsulta", 2).Fijar("ServicioEmpresa", cmbEmpresa->currentText())
                .Fijar("ObjetoCrystal", ControlReportePrincipal());
        },
        ComandoTablero::ExitoDelTablero, false);
}

void frmServiciosEnVenta::PlantillasReintegros()
{
    ComandoTablero::AbrirDialogo(
        this, "frmReintegrosPlantillas", [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()); },
        frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

void frmServiciosEnVenta::ParametrosReintegros()
{
    // Only the first three characters of the company text are passed; a shorter text goes whole
    // and an empty one stays empty. Item is the text "0", not a number.
    ComandoTablero::AbrirDialogo(
        this, "frmReintegroParametros",
        [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText().left(3)).Fijar("Item", QStringLiteral("0")); },
        frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

// The permission is looked up by its readable name instead of a command key, so that string is an
// identifier: rewording it changes which permission is asked for.
void frmServiciosEnVenta::AsignarConceptosServicio()
{
    ComandoTablero c(this);
    c.PermisoPorNombre(QStringLiteral("Asignar Conceptos a Servicios")).RechazarEliminado();
    c.Ejecutar([this](const ServicioSeleccionado& s) {
        return ComandoTablero::AbrirDialogo(
            this, "frmConceptosAsignarAServicios",
            [&](Ventana& v) {
                v.Fijar("Empresa", s.Empresa).Fijar("Codigo", s.Codigo).Fijar("Fecha", s.FechaHoraGrilla())
                    .Fijar("Interno", s.Interno);
            },
            frmServiciosEnVenta_AsignacionesInterno::Nada, false);
    });
}

void frmServiciosEnVenta::AsignacionRapidaConceptos()
{
    ComandoTablero::AbrirDialogo(this, "frmConceptosAsignacionRapida", nullptr, frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

void frmServiciosEnVenta::TiposConceptos()
{
    ComandoTablero::AbrirDialogo(this, "frmConceptosTipos", nullptr, frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}

void frmServiciosEnVenta::PlantillasConceptos()
{
    ComandoTablero::AbrirDialogo(this, "frmConceptosPlantillas", nullptr, frmServiciosEnVenta_AsignacionesInterno::Nada, false);
}
