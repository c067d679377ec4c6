#pragma once
// The module NEEDED: the disconnect called at exit, a grid cell written and the
// stops combo, and the two route-sheet windows' openings.

#include <QString>

class QComboBox;
class QVariant;
class vaSpread;
namespace Plataforma { class ControlReporte; }

namespace NEEDED {
// Closes the database connection of the one application object.
void Desconectar();

// Opens frmHojaDeRutaMirn modally for the service and model.
void MostrarHojaDeRutaMirn(Plataforma::ControlReporte* reporte, const QString& empresa, const QString& servicio,
                           const QString& salida, const QString& llama, bool vacioLinea, qint16 modeloId);
// Opens frmServiciosHojaRutaCabecera modally for the service.
void MostrarHojaDeRutaCabecera(const QString& empresa, const QString& servicio, const QString& salida,
                               const QString& llama, bool vacioLinea);

void GrillaEscribirCelda(vaSpread* grilla, int col, int fila, const QVariant& valor);
// Every stop into the combo, without the combo cache.
void CargarComboParadas(QComboBox* combo);

} // namespace NEEDED
