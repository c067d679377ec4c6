#pragma once
// What a shown widget paints, as a user reads it: the texts it draws (its
// children's too, as they stand on screen) and those of them that are cut,
// that is drawn elided with "…" at their end.
//
//   QCOMPARE(TextosCortados::Elididos(w.grdLista).join(" | "), QString());

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QSize>
#include <QStringList>

class QAbstractScrollArea;
class QWidget;

// A text as it was painted: where its line starts (its baseline, in the
// device's coordinates), in what font, how wide, and the part of the device
// the painter let it show (null when it was not clipped).
struct TextoPintado {
    QString texto;
    QPointF lugar;
    QFont fuente;
    double ancho = 0;
    QRectF recorte;
    // Drawn elided, or reaching past the part it could show.
    bool Cortado() const;
};

// A paint device that keeps the texts painted on it.
class TextosPintados : public QPaintDevice {
public:
    explicit TextosPintados(QSize tamano = QSize(2000, 1000));
    QStringList textos;
    QList<TextoPintado> conLugar;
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

// How much wider and taller the window the widget stands in could still
// grow inside its screen's work area, its frame included.
QSize Crece(const QWidget* widget);

// The texts a shown window draws cut while there was room to show them
// whole, one line each ("where: text, lacks N px, room M px"). A text is
// cut when it is drawn elided ("…") or reaches past the part of the window
// its painter let it show (a label, check box, button, group title, combo
// or field narrower than its text, a cell's text clipped). It had room when
// the window could still grow within its screen, or, in a list, when its
// columns do not fill its pane (or, for a list that scrolls sideways, the
// pane is wider than the column). A field without the focus that shows its
// text's end instead of its beginning is listed too. Lists are walked across
// and down (at most `paginas` pages down).
QStringList ConLugar(QWidget* ventana, int paginas = 8);

} // namespace TextosCortados
