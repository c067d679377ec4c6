#include "TextosCortados.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTextItem>
#include <QWidget>
#include <algorithm>

TextosPintados::TextosPintados(QSize tamano) : m_tamano(tamano) {}

QPaintEngine* TextosPintados::paintEngine() const { return &m_motor; }

int TextosPintados::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth: return m_tamano.width();
    case PdmHeight: return m_tamano.height();
    case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
    case PdmDepth: return 32;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    case PdmWidthMM: return m_tamano.width() * 254 / 960;
    case PdmHeightMM: return m_tamano.height() * 254 / 960;
    default: return 0;
    }
}

void TextosPintados::Motor::drawTextItem(const QPointF&, const QTextItem& t) { m_d->textos << t.text(); }

namespace TextosCortados {

QStringList Pintados(QWidget* widget)
{
    TextosPintados dispositivo(widget->size().expandedTo(QSize(1, 1)));
    widget->render(&dispositivo);
    return dispositivo.textos;
}

QStringList Elididos(QWidget* widget)
{
    QStringList cortados;
    for (const QString& t : Pintados(widget))
        if (t.endsWith(QChar(0x2026)))
            cortados << t;
    return cortados;
}

QStringList PintadosAlRecorrer(QAbstractScrollArea* panel)
{
    QScrollBar* horizontal = panel->horizontalScrollBar();
    QScrollBar* vertical = panel->verticalScrollBar();
    const int x0 = horizontal->value(), y0 = vertical->value();
    QStringList textos;
    const auto paso = [](const QScrollBar* b) { return std::max(1, b->pageStep()); };
    for (int y = vertical->minimum();; y = std::min(y + paso(vertical), vertical->maximum())) {
        vertical->setValue(y);
        for (int x = horizontal->minimum();; x = std::min(x + paso(horizontal), horizontal->maximum())) {
            horizontal->setValue(x);
            for (const QString& t : Pintados(panel->viewport()))
                if (!textos.contains(t))
                    textos << t;
            if (x >= horizontal->maximum())
                break;
        }
        if (y >= vertical->maximum())
            break;
    }
    horizontal->setValue(x0);
    vertical->setValue(y0);
    return textos;
}

QStringList ElididosAlRecorrer(QAbstractScrollArea* panel)
{
    QStringList cortados;
    for (const QString& t : PintadosAlRecorrer(panel))
        if (t.endsWith(QChar(0x2026)))
            cortados << t;
    return cortados;
}

} // namespace TextosCortados
