/*
 * Configures the shared traffic-agency report window for staff: the constructor hands the base
 * class the title, the report file for each of the two views, the word for who is located and two
 * starting flags, and the class adds no behaviour of its own.
 */
#include "frmUbicacionPersonalReporte.h"

#include "ui/RegistroVentanas.h"

// Neither view is drawn chosen at first; the origin one applies until one is clicked.
frmUbicacionPersonalReporte::frmUbicacionPersonalReporte(QWidget* padre)
    : ReporteUbicacionAgencias(padre, {.Titulo = QStringLiteral("Ubicación de Personal por Agencias de Tráfico"),
                                       .ReporteOrigen = QStringLiteral("Personal_UbicacionAgenciaTraficoOrigen1.rpt"),
                                       .ReporteDestino = QStringLiteral("Personal_UbicacionAgenciaTraficoDestino1.rpt"),
                                       .Ubicados = QStringLiteral("Personal"),
                                       .OrigenElegido = false,
                                       .CabeceraOmitida = true})
{
}

ZOLM_VENTANA(frmUbicacionPersonalReporte)

#include "moc_frmUbicacionPersonalReporte.cpp"
