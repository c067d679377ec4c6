#include "IconosEventual.h"

#include <QPainter>

namespace IconosEventual {

QPixmap Ocupacion(int codigo)
{
    if (codigo < 1 || codigo > 3)
        return {};
    static const QColor colores[] = {QColor(200, 0, 0), QColor(0, 90, 200), QColor(0, 140, 0)};
    static const char* letras[] = {"P", "R", "S"};
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(colores[codigo - 1]);
    pintor.setPen(Qt::NoPen);
    pintor.drawEllipse(1, 1, 14, 14);
    pintor.setPen(Qt::white);
    QFont fuente = pintor.font();
    fuente.setPixelSize(10);
    fuente.setBold(true);
    pintor.setFont(fuente);
    pintor.drawText(p.rect(), Qt::AlignCenter, QLatin1String(letras[codigo - 1]));
    return p;
}

} // namespace IconosEventual
