// The sale-state changes started from the board: one service, or the
// services of the last search in bulk.

#include "ComandoTablero.h"
#include "frmServiciosEnVenta.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

// Both state changes follow one path: check the selected row, read the user's rights, open a
// dialog window by its name, hand it its values as properties, and search again when the dialog
// reports success. Without that second search the grid would go on showing the old states. The
// single change refuses some states before any dialog opens, while the bulk one only asks for a
// company and a row and leaves the rest to its dialog.
void frmServiciosEnVenta::CambiarEstadoServicio()
{
    // The right is tested first, so a user without it leaves here before the row is looked at.
    if (!Derechos->Tiene(QStringLiteral("cmdModifEstado")) || !ValidarFilaSeleccionada(true))
        return;
    const ServicioSeleccionado s = LeerServicioSeleccionado();
    if (s.Estado == QLatin1String("SE")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede realizar esta operación con servicios eliminados"));
        return;
    }
    const bool extraordinario = TienePermiso(QStringLiteral("Modificar Estado Extraordinario"));
    // Normalised only for the two comparisons below, so " vl" counts as "VL"; the dialog still
    // receives the state as it was read.
    const QString estado = s.Estado.trimmed().toUpper();
    if (estado == QLatin1String("VL")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede modificar el estado de un servicio vacío de línea"));
        return;
    }
    if (estado == QLatin1String("FL")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede modificar el estado de un servicio fuera de línea"));
        return;
    }
    const bool exito = ComandoTablero::AbrirDialogo(
        this, "frmServiciosEstadoCambiar",
        [&](Ventana& v) {
            // One FechaHora travels as two texts: 5 March at 7:30 in the evening gives a date
            // starting "05/03/" and the time "19:30".
            v.Fijar("EmpresaServicio", s.Empresa).Fijar("ServicioCodigo", s.Codigo).Fijar("ServicioEstado", s.Estado)
                .Fijar("ServicioFecha", s.FechaHora.toString(QStringLiteral("dd/MM/yyyy")))
                .Fijar("ServicioHora", s.FechaHora.toString(QStringLiteral("HH:mm")))
                .Fijar("PermisoExtraordinario", extraordinario);
        },
        ComandoTablero::ExitoDelDialogo, false);
    if (exito)
        BuscarServicios();
}

void frmServiciosEnVenta::CambiarEstadosMasivo()
{
    // Ticking the "all companies" box empties this text, so a search over all companies stops
    // here.
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Se debe seleccionar una empresa"), vb::vbCritical, QStringLiteral("Servicios en Venta"),
                           this);
        return;
    }
    if (!ValidarFilaSeleccionada(true))
        return;
    const bool extraordinario = TienePermiso(QStringLiteral("Modificar Estado Extraordinario"));
    // Without the right the dialog is a list only.
    const bool exito = ComandoTablero::AbrirDialogo(
        this, "frmServiciosEstadosModificarMasivo",
        [&](Ventana& v) {
            v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("Conexion", ConexionBusqueda)
                .Fijar("PermisoModificarEstadosMasivo", Derechos->Tiene(QStringLiteral("cmdModificarEstadosMasivo")))
                .Fijar("PermisoExtraordinario", extraordinario);
        },
        ComandoTablero::ExitoDelDialogo);
    if (exito)
        BuscarServicios();
}
