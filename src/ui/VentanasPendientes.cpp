#include "VentanasPendientes.h"

const QList<DescripcionPendiente>& VentanasPendientes()
{
    static const QList<DescripcionPendiente> pendientes = {
        // The boards of the main window.
        {"frmPlanificacion", "Planificación", "Planificacion"},
        {"FrmMicros", "Unidades", "Unidades"},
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
    };
    return pendientes;
}
