#include "TextosCortados.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTextItem>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/vaSpread.h"
#include "ui/Ventana.h"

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

bool TextoPintado::Cortado() const
{
    if (texto.endsWith(QChar(0x2026)))
        return true;
    const QString visible = texto.trimmed();
    if (recorte.isNull() || visible.isEmpty())
        return false;
    // Blanks at either end may fall outside.
    const QFontMetricsF metricas(fuente);
    const double desde = lugar.x() + metricas.horizontalAdvance(texto.left(texto.indexOf(visible)));
    // Half a line or more out of sight above or below is cut too.
    const double arriba = lugar.y() - metricas.ascent(), abajo = lugar.y() + metricas.descent();
    const double alto = abajo - arriba;
    return desde < recorte.left() - 0.5 || desde + metricas.horizontalAdvance(visible) > recorte.right() + 2.5
        || std::min(abajo, recorte.bottom()) - std::max(arriba, recorte.top()) < alto / 2;
}

void TextosPintados::Motor::drawTextItem(const QPointF& p, const QTextItem& t)
{
    m_d->textos << t.text();
    // What the painter lets show, in the device's coordinates.
    QRectF recorte;
    if (QPainter* pintor = painter(); pintor && pintor->hasClipping())
        recorte = state->transform().mapRect(pintor->clipBoundingRect());
    if (const QRegion sistema = systemClip(); !sistema.isEmpty())
        recorte = recorte.isNull() ? QRectF(sistema.boundingRect()) : recorte.intersected(sistema.boundingRect());
    m_d->conLugar << TextoPintado{t.text(), state->transform().map(p), t.font(), t.width(), recorte};
}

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

namespace {
namespace TextosCortadosInterno {

// Pixels of room (about a letter) below which a text cut is taken as one that cannot fit.
constexpr int kHolgura = 8;

double Ancho(const QString& texto, const QFont& fuente) { return QFontMetricsF(fuente).horizontalAdvance(texto); }

QList<TextoPintado> PintadosConLugar(QWidget* widget)
{
    TextosPintados dispositivo(widget->size().expandedTo(QSize(1, 1)));
    widget->render(&dispositivo);
    return dispositivo.conLugar;
}

// The cut texts of what a widget painted: the elided ones, and those
// clipped that the pieces of them painted at the same place (a heading drawn
// across two header sections, once in each) do not show whole.
QList<TextoPintado> CortadosEn(QWidget* widget)
{
    const QList<TextoPintado> pintados = PintadosConLugar(widget);
    const auto clave = [](const TextoPintado& t) {
        return t.texto + u'|' + QString::number(qRound(t.lugar.x())) + u'|' + QString::number(qRound(t.lugar.y()));
    };
    QHash<QString, QList<QRectF>> piezas;
    for (const TextoPintado& t : pintados)
        if (!t.recorte.isNull())
            piezas[clave(t)] << t.recorte;
    QList<TextoPintado> cortados;
    for (const TextoPintado& t : pintados) {
        if (!t.Cortado())
            continue;
        if (!t.texto.endsWith(QChar(0x2026))) {
            // What the pieces show of its line, left to right.
            QList<QRectF> tramos = piezas.value(clave(t));
            std::sort(tramos.begin(), tramos.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
            const double desde = t.lugar.x(), hasta = desde + Ancho(t.texto.trimmed(), t.fuente);
            double cubierto = desde;
            for (const QRectF& r : tramos)
                if (r.left() <= cubierto + 1.5 && r.top() < t.lugar.y() && r.bottom() > t.lugar.y() - 2)
                    cubierto = std::max(cubierto, r.right());
            if (tramos.size() > 1 && cubierto >= hasta - 2.5 && tramos.first().left() <= desde + 0.5)
                continue;
        }
        cortados << t;
    }
    return cortados;
}

QString Nombre(const QWidget* w)
{
    const QString clase = QString::fromLatin1(w->metaObject()->className());
    return w->objectName().isEmpty() ? clase : w->objectName() + QStringLiteral(" (") + clase + u')';
}

// A widget the user sees: shown, in that window, some of it in sight.
bool EnVista(const QWidget* w, const QWidget* ventana)
{
    return w->isVisible() && w->window() == ventana && !w->visibleRegion().isEmpty();
}

// A point of the text that lies inside the widget that painted it.
QPoint Punto(const TextoPintado& t)
{
    if (!t.recorte.isNull() && t.recorte.contains(t.lugar + QPointF(1, -2)))
        return (t.lugar + QPointF(1, -2)).toPoint();
    return t.recorte.isNull() ? (t.lugar + QPointF(1, -2)).toPoint() : t.recorte.center().toPoint();
}

// What the cut text lacks, in pixels: an elided one, against the whole
// text it stands for; a clipped one, past its clip.
int Falta(const TextoPintado& t, const QString& completo)
{
    if (t.texto.endsWith(QChar(0x2026)))
        return std::max(1, int(std::ceil(Ancho(completo, t.fuente) - Ancho(t.texto, t.fuente))));
    const double fin = t.lugar.x() + Ancho(t.texto.trimmed(), t.fuente);
    return std::max(1, int(std::ceil(std::max(fin - t.recorte.right(), t.recorte.left() - t.lugar.x()))));
}

// The cut texts of one list, grouped by column: the smallest lack of each and how many.
struct Cortes {
    struct Uno {
        QString donde, texto;
        int falta = 0, lugar = 0, veces = 0;
    };
    QList<Uno> lista;
    void Agregar(const QString& donde, const QString& texto, int falta, int lugar)
    {
        for (Uno& u : lista)
            if (u.donde == donde) {
                ++u.veces;
                if (falta < u.falta) {
                    u.texto = texto;
                    u.falta = falta;
                }
                return;
            }
        lista.append({donde, texto, falta, lugar, 1});
    }
    QStringList Lineas() const
    {
        QStringList lineas;
        for (const Uno& u : lista)
            lineas << QStringLiteral("%1: \"%2\" lacks %3 px, room %4 px%5")
                          .arg(u.donde, u.texto)
                          .arg(u.falta)
                          .arg(u.lugar)
                          .arg(u.veces > 1 ? QStringLiteral(" (%1 texts)").arg(u.veces) : QString());
        return lineas;
    }
};

// The list's pages, across and down (at most `paginas` down), each handed to `f`; left as it was.
void PorPaginas(QAbstractScrollArea* panel, int paginas, const std::function<void()>& f)
{
    QScrollBar* horizontal = panel->horizontalScrollBar();
    QScrollBar* vertical = panel->verticalScrollBar();
    const int x0 = horizontal->value(), y0 = vertical->value();
    const auto paso = [](const QScrollBar* b) { return std::max(1, b->pageStep()); };
    int hechas = 0;
    for (int y = vertical->minimum();; y = std::min(y + paso(vertical), vertical->maximum())) {
        vertical->setValue(y);
        for (int x = horizontal->minimum();; x = std::min(x + paso(horizontal), horizontal->maximum())) {
            horizontal->setValue(x);
            f();
            if (x >= horizontal->maximum())
                break;
        }
        if (y >= vertical->maximum() || ++hechas >= paginas)
            break;
    }
    horizontal->setValue(x0);
    vertical->setValue(y0);
}

QHeaderView* CabeceraDe(QAbstractItemView* vista)
{
    if (auto* t = qobject_cast<QTableView*>(vista))
        return t->horizontalHeader();
    if (auto* t = qobject_cast<QTreeView*>(vista))
        return t->header();
    return nullptr;
}

// The cut texts of a list, its cells and headers, that had room: its pane
// not filled by its columns (scrolling sideways, wider than the column), or
// the window could grow.
QStringList DeLista(QAbstractItemView* vista, int crece, int paginas)
{
    Cortes cortes;
    auto* grilla = qobject_cast<vaSpread*>(vista);
    QHeaderView* cabecera = CabeceraDe(vista);
    const int panel = vista->viewport()->width();
    const int largo = cabecera ? cabecera->length() : panel;
    const bool desplaza = largo > panel;
    PorPaginas(vista, paginas, [&] {
        for (const TextoPintado& t : CortadosEn(vista)) {
            if (t.texto.trimmed().isEmpty())
                continue;
            // Where its line starts: a cell or a heading whose line starts out
            // of sight is one scrolled partly out of the pane, not cut.
            const QPoint p = (t.lugar + QPointF(1, -2)).toPoint();
            if (!t.recorte.isNull() && (!t.recorte.contains(p) || p.x() >= t.recorte.right() - 1))
                continue;
            QWidget* hijo = vista->childAt(p);
            // Painted beneath what lies over it there (a cell scrolled under a
            // frozen pane): its clip reaches outside the widget in sight.
            if (hijo && !t.recorte.isNull()
                && !QRectF(hijo->mapTo(vista, QPoint()), hijo->size()).adjusted(-1, -1, 1, 1).contains(t.recorte))
                continue;
            QHeaderView* h = nullptr;
            QAbstractItemView* donde = nullptr;
            for (QWidget* w = hijo; w && w != vista->parentWidget(); w = w->parentWidget()) {
                if ((h = qobject_cast<QHeaderView*>(w)))
                    break;
                if (auto* v = qobject_cast<QAbstractItemView*>(w); v && hijo == v->viewport()) {
                    donde = v;
                    break;
                }
            }
            QString completo, lugar;
            int ancho = 0;
            QRect celda;   // in the list's coordinates
            if (h) {
                const QPoint en = h->viewport()->mapFrom(vista, p);
                const bool horizontal = h->orientation() == Qt::Horizontal;
                const int seccion = h->logicalIndexAt(horizontal ? en.x() : en.y());
                if (seccion < 0)
                    continue;
                completo = h->model()->headerData(seccion, h->orientation(), Qt::DisplayRole).toString();
                ancho = horizontal ? h->sectionSize(seccion) : panel;
                const int desde = h->sectionViewportPosition(seccion);
                const QRect enCabecera = horizontal ? QRect(desde, 0, h->sectionSize(seccion), h->height())
                                                    : QRect(0, desde, h->width(), h->sectionSize(seccion));
                celda = QRect(h->viewport()->mapTo(vista, enCabecera.topLeft()), enCabecera.size());
                lugar = QStringLiteral("%1 header %2").arg(Nombre(vista)).arg(seccion + 1);
            } else if (donde) {
                const QModelIndex i = donde->indexAt(donde->viewport()->mapFrom(vista, p));
                if (!i.isValid())
                    continue;
                completo = grilla ? grilla->TextoMostrado(i.column() + 1, i.row() + 1, grilla->Efectivo(i.column() + 1, i.row() + 1))
                                  : i.data(Qt::DisplayRole).toString();
                const QRect r = donde->visualRect(i);
                ancho = r.width();
                celda = QRect(donde->viewport()->mapTo(vista, r.topLeft()), r.size());
                lugar = QStringLiteral("%1 column %2").arg(Nombre(vista)).arg(i.column() + 1);
            } else if (t.texto.endsWith(QChar(0x2026))) {
                completo = t.texto;
                ancho = panel;
                lugar = Nombre(vista);
            } else {
                continue;   // clipped by what lies over the list's edge
            }
            if (!t.texto.endsWith(QChar(0x2026)) && !celda.isNull()) {
                // Clipped: its text reaches past its own cell.
                const double desde = t.lugar.x(), hasta = desde + Ancho(t.texto.trimmed(), t.fuente);
                if (desde >= celda.left() - 0.5 && hasta <= celda.right() + 2.5)
                    continue;
            }
            const int libre = std::max(0, desplaza ? panel - ancho : panel - largo);
            if (libre + crece >= kHolgura)
                cortes.Agregar(lugar, completo, Falta(t, completo), libre + crece);
        }
    });
    return cortes.Lineas();
}

bool EnLista(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// A clipped text that reaches past the pane of a scrolled area (its first
// or last row, partly out of sight) is scrolled, not cut.
bool Desplazado(const TextoPintado& t, const QWidget* w, const QWidget* ventana)
{
    if (t.texto.endsWith(QChar(0x2026)))
        return false;
    for (const QWidget* v = w; v && v != ventana; v = v->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(v->parentWidget());
        if (!area || area->viewport() != v)
            continue;
        const QRectF panel(v->mapTo(ventana, QPoint()), v->size());
        const QFontMetricsF metricas(t.fuente);
        const QRectF caja(t.lugar.x(), t.lugar.y() - metricas.ascent(), Ancho(t.texto, t.fuente), metricas.height());
        return !panel.adjusted(-0.5, -0.5, 0.5, 0.5).contains(caja);
    }
    return false;
}

// The control that painted what lies at a point: a combo's field is the combo's.
QWidget* ControlEn(QWidget* ventana, QPoint p)
{
    QWidget* w = ventana->childAt(p);
    if (w && qobject_cast<QComboBox*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

} // namespace TextosCortadosInterno
} // namespace

namespace TextosCortados {

QSize Crece(const QWidget* widget)
{
    const QWidget* ventana = widget->window();
    const QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return {};
    const QRect area = pantalla->availableGeometry();
    const auto* v = qobject_cast<const Ventana*>(ventana);
    const QMargins marco = v ? v->Marco() : QMargins();
    const int ancho = std::min(area.width() - marco.left() - marco.right(), ventana->maximumWidth()) - ventana->width();
    const int alto = std::min(area.height() - marco.top() - marco.bottom(), ventana->maximumHeight()) - ventana->height();
    return QSize(std::max(0, ancho), std::max(0, alto));
}

QStringList ConLugar(QWidget* ventana, int paginas)
{
    namespace I = TextosCortadosInterno;
    const int crece = Crece(ventana).width();
    QStringList fallas;
    for (QAbstractItemView* vista : ventana->findChildren<QAbstractItemView*>()) {
        // Headers, frozen panes and a combo's list belong to another.
        if (qobject_cast<QHeaderView*>(vista) || I::EnLista(vista->parentWidget()) || !I::EnVista(vista, ventana))
            continue;
        fallas << I::DeLista(vista, crece, paginas);
    }
    // The rest of the window as it stands: labels, check boxes, buttons,
    // group titles, combos and fields, and whatever else it paints.
    for (const TextoPintado& t : I::PintadosConLugar(ventana)) {
        QWidget* w = I::ControlEn(ventana, I::Punto(t));
        if (!w || I::EnLista(w))
            continue;
        auto* campo = qobject_cast<QLineEdit*>(w);
        if (!campo)
            if (auto* combo = qobject_cast<QComboBox*>(w))
                campo = combo->lineEdit();
        if (campo && !campo->hasFocus() && !t.recorte.isNull() && t.lugar.x() < t.recorte.left() - 0.5)
            fallas << QStringLiteral("%1: \"%2\" shows its end").arg(I::Nombre(w), t.texto);
    }
    for (const TextoPintado& t : I::CortadosEn(ventana)) {
        QWidget* w = I::ControlEn(ventana, I::Punto(t));
        if (!w || I::EnLista(w) || I::Desplazado(t, w, ventana))
            continue;
        if (crece >= I::kHolgura)
            fallas << QStringLiteral("%1: \"%2\" lacks %3 px, room %4 px").arg(I::Nombre(w), t.texto).arg(I::Falta(t, t.texto)).arg(crece);
    }
    return fallas;
}

} // namespace TextosCortados
