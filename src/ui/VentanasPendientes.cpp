/*
 * Supplies one shared table that gives, for each window class name, the caption, permission
 * subsystem, centring and result flags a VentanaPendiente is built from.
 */
#include "VentanasPendientes.h"

// The list is built on the first call and the same reference comes back on later ones, so its
// entries stay where they are while the program runs.
const QList<DescripcionPendiente>& VentanasPendientes()
{
    // Fields go by position: class, caption, Tag, Centrar, own flags, caller's flags. An entry
    // that needs a late field has to fill the ones before it: frmModelosAsignarVuelta passes an
    // empty list of own flags so that Ida, VueltaCodigo and VueltaHora land among the caller's,
    // while frmPlanoMicroExcepcion2 puts Exito among its own. Captions are decoded as UTF-8, so
    // the accented ones need this file kept in that encoding.
    static const QList<DescripcionPendiente> pendientes = {
        // The boards of the main window.
        {"FrmChoferes", "Personal", "Personal"},
        {"frmGuardias", "Guardias"},
        {"frmControlesSalida", "Controles de Salida"},
        {"frmTraficoCaja", "Caja", "Caja", true},
        {"frmInformes", "Informes", "Informes", true},
        {"frmParametros", "Parametros", "Parametros Trafico", true},
        {"frmReportesUsuarios", "Reportes Usuarios"},
        // Route sheets.
        {"frmHojaDeRutaMirn", "Hoja de Ruta"},
        {"frmServiciosHojaRutaCabecera", "Comentario en Hoja de Ruta"},
        // What the planning board and the model editor open.
        {"frmModelosPVAutomatica", "Puesta a la venta automática", "", false, {"Cancelar"}},
        {"frmModelosAsignarVuelta", "Modelos - Asignar Vuelta", "", false, {}, {"Ida", "VueltaCodigo", "VueltaHora"}},
        {"frmRutas", "Rutas", "Planificacion Rutas"},
        {"frmRecorridos", "Recorridos", "Planificacion Recorridos"},
        {"frmCalidades", "Calidad", "Planificacion Calidades"},
        {"frmServiciosLineas", "Líneas"},
        {"frmTiposTarifas", "Tipos de Tarifas"},
        {"frmModelosPasajeroIntCab", "Modelo Pasajeros Internacional Encabezado"},
        {"frmModelosButacasFijas2", "Asignación de Butacas Fijas"},
        {"frmModelosInhabilitarParadas", "Inhabilitar Paradas"},
        {"frmModelosPreasignarPersonal", "Personal Preasignado"},
        {"frmModelosComisionAgencias", "Comisiones x Agencias"},
        {"frmModelosPreVincular", "Modelos - Pre-Vincular "},
        {"frmAsignacionViandas", "Asignacion de Tipos de Vianda", "", false, {}, {"txtCantViandas"}},
        {"frmAgenciasTrafico", "Agencias de Trafico"},
        {"frmConsultaInfoPlantillas", "Consulta de las características del servicio"},
        {"frmReintegrosPlantillasABM", "Plantilla de reintegros"},
        // Opened by the bus register and the bus assignment.
        {"frmAlarmas", "Alarmas"},
        {"frmUnidadesTacografoVto", "Vencimiento Tarjetas Tacógrafo"},
        {"frmEntidadesVialesAdministrar", "Organismos Viales - Administrar"},
        {"frmPlanoMicroExcepcion2", "Plano Micro Excepción", "", false, {"Exito"}},
        {"frmServiciosAsignarMenor2", "Traspaso de Pasajeros", "", false, {"Exito"}},
    };
    return pendientes;
}
