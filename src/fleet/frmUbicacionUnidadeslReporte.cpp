/*
 * Sets up one variant of the shared report window: the constructor hands ReporteUbicacionAgencias
 * a title, one report file by origin and one by destination, and its options, and the behaviour
 * comes from that base.
 */
#include "frmUbicacionUnidadeslReporte.h"

#include "ui/RegistroVentanas.h"

frmUbicacionUnidadeslReporte::frmUbicacionUnidadeslReporte(QWidget* padre)
    : ReporteUbicacionAgencias(padre, {.Titulo = QStringLiteral("Ubicación de Unidades por Agencias de Tráfico"),
                                       .ReporteOrigen = QStringLiteral("Unidades_UbicacionAgenciaTraficoOrigen.rpt"),
                                       .ReporteDestino = QStringLiteral("Unidades_UbicacionAgenciaTraficoDestino.rpt"),
                                       .Ubicados = QStringLiteral("Unidades"),
                                       .OrigenElegido = true,
                                       .CabeceraOmitida = false})
{
}

ZOLM_VENTANA(frmUbicacionUnidadeslReporte)

#include "moc_frmUbicacionUnidadeslReporte.cpp"
