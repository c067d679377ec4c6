#pragma once
// Colours as the database keeps them: Windows colour numbers with red in the
// low byte (red + 256 * green + 65536 * blue).

#include <QColor>
#include <QtGlobal>

inline QColor ColorDeWindows(qint64 valor)
{
    return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
}

inline qint32 ColorAWindows(const QColor& color)
{
    return qint32(color.red() + 256 * color.green() + 65536 * color.blue());
}
