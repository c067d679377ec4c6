#pragma once
// What a shown widget paints, as a user reads it: the texts it draws (its
// children's too, as they stand on screen) and those of them that are cut,
// that is drawn elided with "…" at their end.
//
//   QCOMPARE(TextosCortados::Elididos(w.grdLista).join(" | "), QString());

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>
#include <QStringList>

class QAbstractScrollArea;
class QWidget;

// A paint device that keeps the texts painted on it.
class TextosPintados : public QPaintDevice {
public:
    explicit TextosPintados(QSize tamano = QSize(2000, 1000));
    QStringList textos;
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    class Motor : public QPaintEngine {
    public:
        explicit Motor(TextosPintados* d) : m_d(d) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawTextItem(const QPointF&, const QTextItem& t) override;
        Type type() const override { return User; }

    private:
        TextosPintados* m_d;
    };
    QSize m_tamano;
    mutable Motor m_motor{this};
};

namespace TextosCortados {

// Every text the widget paints now, in painting order.
QStringList Pintados(QWidget* widget);
// Those drawn elided.
QStringList Elididos(QWidget* widget);
// What a scrolled pane (a grid) draws anywhere: its pane shown page by
// page, across and down, each text named once; the pane is left where it
// was. And those of them drawn elided.
QStringList PintadosAlRecorrer(QAbstractScrollArea* panel);
QStringList ElididosAlRecorrer(QAbstractScrollArea* panel);

} // namespace TextosCortados
