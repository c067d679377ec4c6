#pragma once
// Colours as the database keeps them: Windows colour numbers with red in the
// low byte (red + 256 * green + 65536 * blue).

#include <QColor>
#include <QString>
#include <QtGlobal>

inline QColor ColorDeWindows(qint64 valor)
{
    return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
}

// A colour number written as decimal text; an empty text is black.
inline QColor ColorDeWindows(const QString& valor) { return ColorDeWindows(valor.trimmed().toLongLong()); }

// An invalid colour (never set) is black.
inline qint32 ColorAWindows(const QColor& color)
{
    if (!color.isValid())
        return 0;
    return qint32(color.red() + 256 * color.green() + 65536 * color.blue());
}
