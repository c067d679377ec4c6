#include "VentanasPendientes.h"

const QList<DescripcionPendiente>& VentanasPendientes()
{
    static const QList<DescripcionPendiente> pendientes = {
        // The boards of the main window.
        {"frmPlanificacion", "Planificación", "Planificacion"},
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
        // Opened by the bus register and the bus assignment.
        {"frmAlarmas", "Alarmas"},
        {"frmUnidadesTacografoVto", "Vencimiento Tarjetas Tacógrafo"},
        {"frmEntidadesVialesAdministrar", "Organismos Viales - Administrar"},
        {"frmPlanoMicroExcepcion2", "Plano Micro Excepción", "", false, {"Exito"}},
        {"frmServiciosAsignarMenor2", "Traspaso de Pasajeros", "", false, {"Exito"}},
    };
    return pendientes;
}
