#pragma once
// The small pictures of the planning windows, drawn on request: the state and
// automatic-sale pictures of the models grid, the annul and re-enable
// pictures, the combo pickers' and the clipboard button's.

#include <QIcon>
#include <QPixmap>

namespace ImagenesPlanificacion {

QPixmap EstadoActivo();
QPixmap EstadoInactivo();
QPixmap PuestaVentaAutomatica();
QPixmap Anular();
QPixmap DesAnular();
QIcon Selector();
QIcon Copiar();

} // namespace ImagenesPlanificacion
