/*
 * Turns a tool box into a sidebar of link groups, one list widget per page, and draws a set of
 * icons for it. Items sit in one shared list and groups hold only item names, so links are
 * resolved by name whenever a list is filled. New images, a change of icon size and the removal of
 * a linked item therefore all end in LlenarLista, which rebuilds the rows and then lays them out.
 * A clicked row goes through PulsarEnlace and leaves as ClickItemLink, while an event filter
 * reports mouse releases and refits large-icon rows when a list is resized.
 */
#include "BarraLateral.h"

#include <QAbstractButton>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/TeclasVb.h"

namespace {
namespace BarraLateralInterno {

// The pictogram drawn on a tile, in a box of side 1 (scaled by the painter).
void Pictograma(QPainter& p, int tipo)
{
    // The pen width is in the same unit box as the shapes and grows with the painter's scale: 0.08
    // is about 2.6 pixels on a 32-pixel tile.
    const QPen trazo(Qt::white, 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(trazo);
    p.setBrush(Qt::NoBrush);
    switch (tipo) {
    case 1: { // bus
        p.drawRoundedRect(QRectF(0.18, 0.25, 0.64, 0.42), 0.08, 0.08);
        p.drawLine(QPointF(0.18, 0.45), QPointF(0.82, 0.45));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0.32, 0.72), 0.06, 0.06);
        p.drawEllipse(QPointF(0.68, 0.72), 0.06, 0.06);
        break;
    }
    case 0: // person
        p.drawEllipse(QPointF(0.5, 0.34), 0.12, 0.12);
        // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the
        // ellipse, drawn as shoulders.
        p.drawArc(QRectF(0.28, 0.52, 0.44, 0.4), 0, 180 * 16);
        break;
    case 2: // document
        p.drawRect(QRectF(0.28, 0.2, 0.44, 0.6));
        for (double y : {0.35, 0.48, 0.61})
            p.drawLine(QPointF(0.36, y), QPointF(0.64, y));
        break;
    case 3: // bars
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0.24, 0.55, 0.12, 0.24));
        p.drawRect(QRectF(0.44, 0.38, 0.12, 0.41));
        p.drawRect(QRectF(0.64, 0.24, 0.12, 0.55));
        break;
    case 4: // clock
        p.drawEllipse(QPointF(0.5, 0.5), 0.3, 0.3);
        p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, 0.3));
        p.drawLine(QPointF(0.5, 0.5), QPointF(0.65, 0.58));
        break;
    case 5: // printer
        p.drawRect(QRectF(0.2, 0.4, 0.6, 0.26));
        p.drawRect(QRectF(0.32, 0.22, 0.36, 0.18));
        p.drawRect(QRectF(0.32, 0.58, 0.36, 0.2));
        break;
    case 6: // pencil
        p.drawLine(QPointF(0.28, 0.72), QPointF(0.7, 0.3));
        p.drawLine(QPointF(0.34, 0.78), QPointF(0.76, 0.36));
        p.drawLine(QPointF(0.28, 0.72), QPointF(0.24, 0.82));
        p.drawLine(QPointF(0.24, 0.82), QPointF(0.34, 0.78));
        break;
    case 7: // grid
        for (double t : {0.25, 0.5, 0.75}) {
            p.drawLine(QPointF(0.22, t), QPointF(0.78, t));
            p.drawLine(QPointF(t, 0.22), QPointF(t, 0.78));
        }
        break;
    case 8: { // arrows both ways
        p.drawLine(QPointF(0.22, 0.38), QPointF(0.78, 0.38));
        p.drawLine(QPointF(0.66, 0.28), QPointF(0.78, 0.38));
        p.drawLine(QPointF(0.22, 0.62), QPointF(0.78, 0.62));
        p.drawLine(QPointF(0.22, 0.62), QPointF(0.34, 0.72));
        break;
    }
    case 9: { // star
        QPainterPath estrella;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up, alternate between the outer
            // radius 0.32 and the inner 0.14. The first one falls at (0.5, 0.21).
            const double r = i % 2 ? 0.14 : 0.32;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF q(0.5 + r * std::cos(a), 0.53 + r * std::sin(a));
            i ? estrella.lineTo(q) : estrella.moveTo(q);
        }
        estrella.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(estrella);
        break;
    }
    case 10: // calendar
        p.drawRect(QRectF(0.22, 0.26, 0.56, 0.52));
        p.drawLine(QPointF(0.22, 0.4), QPointF(0.78, 0.4));
        p.drawLine(QPointF(0.36, 0.18), QPointF(0.36, 0.3));
        p.drawLine(QPointF(0.64, 0.18), QPointF(0.64, 0.3));
        break;
    default: // magnifier
        p.drawEllipse(QPointF(0.44, 0.44), 0.2, 0.2);
        p.drawLine(QPointF(0.59, 0.59), QPointF(0.78, 0.78));
        break;
    }
}

} // namespace BarraLateralInterno
} // namespace

namespace ImagenesBarraLateral {

QPixmap Imagen(int indice, int lado)
{
    QPixmap imagen(lado, lado);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // Steps of 47 degrees keep neighbouring tiles apart in hue: index 7 gives 329, and index 8
    // gives 376, which wraps to 16.
    const QColor base = QColor::fromHsv((indice * 47) % 360, 150, 190);
    QLinearGradient degradado(0, 0, 0, lado);
    degradado.setColorAt(0, base.lighter(125));
    degradado.setColorAt(1, base.darker(120));
    p.setPen(QPen(base.darker(150), 1));
    p.setBrush(degradado);
    const double radio = lado / 5.0;
    // The half-pixel inset centres the one-pixel border on the pixels, so it stays sharp and
    // inside the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, lado - 1, lado - 1), radio, radio);
    // Scaling has to wait until the background is drawn, since that is measured in pixels and the
    // pictogram in a box of side 1.
    p.scale(lado, lado);
    // The pictograms repeat after twelve: index 11 is the magnifier and index 12 the person again,
    // on another hue.
    BarraLateralInterno::Pictograma(p, indice % 12);
    return imagen;
}

QList<QPixmap> Lista(int lado)
{
    QList<QPixmap> lista;
    lista.reserve(Cantidad);
    for (int i = 0; i < Cantidad; ++i)
        lista << Imagen(i, lado);
    return lista;
}

} // namespace ImagenesBarraLateral

BarraLateral::BarraLateral(QWidget* padre) : QToolBox(padre)
{
    installEventFilter(this);
}

void BarraLateral::FijarImagenes(const QList<QPixmap>& grandes, const QList<QPixmap>& chicas)
{
    m_grandes = grandes;
    m_chicas = chicas;
    for (Grupo& g : m_grupos)
        LlenarLista(g);
}

// Fills no list: an item added after a group that names it appears only at that group's next
// refill, so items are best added first.
void BarraLateral::AgregarItem(const Item& item) { m_items << item; }

int BarraLateral::IndiceItem(const QString& nombre) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].Nombre == nombre)
            return i;
    return -1;
}

void BarraLateral::RemoverItem(int indice)
{
    if (indice < 0 || indice >= m_items.size())
        return;
    // The item leaves the shared list before the refill, and its name is also taken out of the
    // groups, so adding it again later does not bring its links back.
    const QString nombre = m_items.takeAt(indice).Nombre;
    for (Grupo& g : m_grupos) {
        if (g.Enlaces.removeAll(nombre) > 0)
            LlenarLista(g);
    }
}

void BarraLateral::AgregarGrupo(const QString& nombre, const QString& titulo, const QStringList& enlaces)
{
    Grupo g{nombre, titulo, enlaces, new QListWidget(this)};
    g.Lista->setObjectName(nombre);
    g.Lista->setFrameShape(QFrame::NoFrame);
    g.Lista->setMouseTracking(true);
    g.Lista->viewport()->installEventFilter(this);
    g.Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.Lista->setSelectionMode(QAbstractItemView::NoSelection);
    g.Lista->setFocusPolicy(Qt::NoFocus);
    g.Lista->setStyleSheet(QStringLiteral("QListWidget{background:palette(mid);} QListWidget::item:hover{background:"
                                          "palette(light); border-radius:3px;}"));
    QListWidget* lista = g.Lista;
    // The group is looked up by its list at each click, because a captured index would go stale
    // once RemoverGrupo shifts the later groups.
    connect(lista, &QListWidget::itemClicked, this, [this, lista](QListWidgetItem* enlace) {
        for (int i = 0; i < m_grupos.size(); ++i)
            if (m_grupos[i].Lista == lista)
                PulsarEnlace(i, lista->row(enlace));
    });
    m_grupos << g;
    LlenarLista(m_grupos.last());
    addItem(lista, titulo);
    // The tool box makes a header button for each page, and these need the filter too for releases
    // on them to be reported. Installing the same filter again on older buttons does not double
    // their events.
    const auto botones = findChildren<QAbstractButton*>();
    for (QAbstractButton* b : botones)
        b->installEventFilter(this);
}

void BarraLateral::RemoverGrupo(int grupo)
{
    if (grupo < 0 || grupo >= m_grupos.size())
        return;
    Grupo g = m_grupos.takeAt(grupo);
    // Taking a page out of a tool box does not delete its widget, hence the deferred delete that
    // follows. The page is found by widget, not by group number.
    removeItem(indexOf(g.Lista));
    g.Lista->deleteLater();
}

void BarraLateral::LlenarLista(Grupo& grupo)
{
    grupo.Lista->clear();
    for (const QString& nombre : std::as_const(grupo.Enlaces)) {
        const int i = IndiceItem(nombre);
        // Names without an item are skipped, so a row number may differ from the position in
        // Enlaces. The name kept in the row's user data is what identifies the link.
        if (i < 0)
            continue;
        const Item& item = m_items[i];
        auto* enlace = new QListWidgetItem(item.Titulo.trimmed(), grupo.Lista);
        enlace->setData(Qt::UserRole, item.Nombre);
        enlace->setToolTip(item.Ayuda.isEmpty() ? item.Titulo.trimmed() : item.Ayuda);
        const QList<QPixmap>& imagenes = m_grandesActivos ? m_grandes : m_chicas;
        const int icono = m_grandesActivos ? item.IconoGrande : item.IconoChico;
        // An index outside the current image list, such as -1 or any index before FijarImagenes,
        // leaves the row without an icon.
        if (icono >= 0 && icono < imagenes.size())
            enlace->setIcon(QIcon(imagenes[icono]));
        if (m_grandesActivos)
            enlace->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // Must follow the filling, since the size hints belong to the rows just created.
    AplicarEstilo(grupo.Lista);
}

void BarraLateral::AplicarEstilo(QListWidget* lista) const
{
    // Both branches set flow, wrapping, word wrap, icon size and spacing, because a list view
    // keeps explicitly set values when its mode changes.
    if (m_grandesActivos) {
        lista->setViewMode(QListView::IconMode);
        lista->setFlow(QListView::TopToBottom);
        lista->setWrapping(false);
        lista->setWordWrap(true);
        lista->setIconSize(QSize(32, 32));
        lista->setSpacing(4);
        lista->setGridSize(QSize());
        lista->setResizeMode(QListView::Adjust);
        // Icon mode lets the user drag items about by default; static movement pins them.
        lista->setMovement(QListView::Static);
        // Rows take the viewport's width less 8, but at least 60: a viewport of 120 gives 112, one
        // of 50 gives 60. The height leaves room for the icon and three lines of text.
        const int ancho = std::max(lista->viewport()->width() - 8, 60);
        for (int i = 0; i < lista->count(); ++i)
            lista->item(i)->setSizeHint(QSize(ancho, 32 + 3 * lista->fontMetrics().height() + 6));
    } else {
        lista->setViewMode(QListView::ListMode);
        lista->setFlow(QListView::TopToBottom);
        lista->setWrapping(false);
        lista->setWordWrap(false);
        lista->setIconSize(QSize(16, 16));
        lista->setSpacing(1);
        // An invalid size hint drops the one set for large icons and lets the view compute the row
        // height again.
        for (int i = 0; i < lista->count(); ++i)
            lista->item(i)->setSizeHint(QSize());
    }
}

void BarraLateral::EstablecerIconosGrandes(bool grandes)
{
    m_grandesActivos = grandes;
    for (Grupo& g : m_grupos)
        LlenarLista(g);
}

QListWidget* BarraLateral::ListaGrupo(int grupo) const
{
    return grupo >= 0 && grupo < m_grupos.size() ? m_grupos[grupo].Lista : nullptr;
}

void BarraLateral::PulsarEnlace(int grupo, int enlace)
{
    // The link number is checked against the rows shown, not against Enlaces, which may hold more
    // names.
    if (grupo < 0 || grupo >= m_grupos.size() || enlace < 0 || enlace >= m_grupos[grupo].Lista->count())
        return;
    Q_EMIT ClickItemLink(grupo, enlace, m_grupos[grupo].Lista->item(enlace)->data(Qt::UserRole).toString());
}

bool BarraLateral::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(evento);
        auto* w = qobject_cast<QWidget*>(objeto);
        // mapTo needs this widget to be an ancestor of the source, or the source itself. The
        // position is then reported relative to the whole sidebar, whichever child got the
        // release.
        if (w && (w == this || isAncestorOf(w))) {
            const QPoint p = w->mapTo(this, m->position().toPoint());
            Q_EMIT MouseUp(Plataforma::BotonRatonVb(m->button()), Plataforma::EstadoShiftVb(m->modifiers()), p.x(), p.y());
        }
    } else if (evento->type() == QEvent::Resize && m_grandesActivos) {
        // Large rows have a fixed width taken from the viewport, so they are measured again when
        // it changes; small rows size themselves.
        for (const Grupo& g : std::as_const(m_grupos))
            if (objeto == g.Lista->viewport())
                AplicarEstilo(g.Lista);
    }
    // Neither branch consumes the event, so the lists and header buttons still receive their
    // clicks.
    return QToolBox::eventFilter(objeto, evento);
}

#include "moc_BarraLateral.cpp"
