/*
 * Paints each picture anew on a transparent square of kLado pixels whenever it is asked for, and
 * keeps none. The state pictures share Disco, which draws the round ground and hands its painter
 * to the caller's mark; the others draw straight on a Lienzo. As pixmaps, they need the GUI
 * application to exist first.
 */
#include "ImagenesPlanificacion.h"

#include <QPainter>
#include <QPainterPath>

namespace {
namespace ImagenesPlanificacionInterno {

constexpr int kLado = 16;

QPixmap Lienzo()
{
    QPixmap p(kLado, kLado);
    // A new pixmap's contents are undefined until it is filled.
    p.fill(Qt::transparent);
    return p;
}

// A filled disc with a white mark drawn by marcar.
template <class Marca>
QPixmap Disco(const QColor& color, Marca marcar)
{
    QPixmap p = Lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(color.darker(140), 1));
    g.setBrush(color);
    // From 1.5 to 14.5, plus half the 1-pixel outline, the disc covers 1 to 15 and leaves a pixel
    // free all round.
    g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    g.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    marcar(g);
    // The painter has to let go of the pixmap before it is returned.
    g.end();
    return p;
}

} // namespace ImagenesPlanificacionInterno
} // namespace

namespace ImagenesPlanificacion {

QPixmap EstadoActivo()
{
    return ImagenesPlanificacionInterno::Disco(QColor(40, 160, 60), [](QPainter& g) {
        g.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5.5)}));
    });
}

QPixmap EstadoInactivo()
{
    return ImagenesPlanificacionInterno::Disco(QColor(200, 50, 40), [](QPainter& g) {
        g.drawLine(QPointF(5, 8), QPointF(11, 8));
    });
}

QPixmap PuestaVentaAutomatica()
{
    return ImagenesPlanificacionInterno::Disco(QColor(30, 100, 200), [](QPainter& g) {
        g.drawLine(QPointF(8, 4.5), QPointF(8, 8));
        g.drawLine(QPointF(8, 8), QPointF(11, 10));
    });
}

QPixmap Anular()
{
    QPixmap q = ImagenesPlanificacionInterno::Lienzo();
    QPainter g(&q);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    g.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    g.end();
    return q;
}

QPixmap DesAnular()
{
    QPixmap q = ImagenesPlanificacionInterno::Lienzo();
    QPainter g(&q);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(30, 150, 50), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: from 30 to
    // 300 degrees, leaving a quarter open at the lower right. The arrowhead sits at the starting
    // end.
    g.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 270 * 16);
    g.setBrush(QColor(30, 150, 50));
    g.drawPolygon(QPolygonF({QPointF(10, 1.5), QPointF(14.5, 4), QPointF(10.5, 7)}));
    g.end();
    return q;
}

QIcon Selector()
{
    QPixmap q = ImagenesPlanificacionInterno::Lienzo();
    QPainter g(&q);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(60, 60, 60));
    for (int k = 0; k < 3; ++k)
        g.drawEllipse(QRectF(2.5 + 4 * k, 9, 2.6, 2.6));
    g.end();
    return QIcon(q);
}

QIcon Copiar()
{
    QPixmap q = ImagenesPlanificacionInterno::Lienzo();
    QPainter g(&q);
    g.setPen(QPen(QColor(60, 60, 60), 1));
    g.setBrush(QColor(250, 250, 250));
    g.drawRect(QRectF(1.5, 1.5, 8, 10));
    // The second sheet is filled, so it hides the corner of the first that it overlaps.
    g.drawRect(QRectF(5.5, 4.5, 8, 10));
    g.setPen(QPen(QColor(120, 120, 120), 1));
    // Three lines of writing, at 7.5, 9.5 and 11.5, inside the front sheet.
    for (int y = 7; y <= 12; y += 2)
        g.drawLine(QPointF(7, y + 0.5), QPointF(12, y + 0.5));
    g.end();
    return QIcon(q);
}

} // namespace ImagenesPlanificacion
