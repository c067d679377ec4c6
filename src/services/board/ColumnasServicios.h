#pragma once
// The designed columns of the board's services grid (62 shown, 36 read by
// the commands only), its fifteen icon columns with their image lists, and
// the legend of those pictures.

#include <QFontMetrics>
#include <QList>
#include <QPixmap>
#include <QString>

#include "platform/GrillaDatos.h"

namespace ColumnasServicios {

// Widths follow the grid's font.
QList<ColumnaGrillaDatos> Disenio(const QFontMetrics& fuente);

// The pictures of an image list by its name ("dxImageListEstado", ...).
QList<QPixmap> ImagenesDe(const QString& lista);

// The legend's captions, each with its picture, in the legend's order.
void CargarLeyenda(LeyendaGrillaDatos* leyenda);

// Colours written as the system writes them: 0x00BBGGRR.
QColor ColorSistema(quint32 valor);

} // namespace ColumnasServicios
