/*
 * Draws the small state pictures in memory, each call painting a new pixmap from a colour and a
 * letter.
 */
#include "IconosReintegros.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>

namespace IconosReintegros {

QPixmap Icono(const QColor& color, QChar letra)
{
    QPixmap imagen(16, 16);
    // A new pixmap has undefined content, so it is cleared before painting; the corners outside
    // the rounded square stay transparent.
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(color.darker(150));
    // The half-pixel offset centres the one-pixel outline on the pixels, keeping it sharp and
    // inside the 16 by 16 image.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(letra));
    return imagen;
}

QPixmap Emitidos() { return Icono(QColor(0, 128, 0), QLatin1Char('E')); }
QPixmap Impresos() { return Icono(QColor(0, 64, 192), QLatin1Char('I')); }
QPixmap Plantilla() { return Icono(QColor(192, 128, 0), QLatin1Char('P')); }

} // namespace IconosReintegros
