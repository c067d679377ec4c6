#include "GrillaDatos.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QTimer>
#include <cmath>

#include "AjusteColumnas.h"
#include "ArchivosUsuario.h"

namespace {
namespace GrillaDatosInterno {

const QString kMimeCampo = QStringLiteral("application/x-zolm-grilladatos-campo");
constexpr int kVersionDisenio = 1;

int AltoLinea(const QWidget* w) { return w->fontMetrics().height() + 6; }

QString FormatoCifra(double valor)
{
    return std::abs(valor - std::round(valor)) < 1e-9 ? QString::number(qint64(std::llround(valor)))
                                                        : QString::number(valor, 'f', 2);
}

// Rows a heading shows: itself and, when open, what it holds.
int FilasVisibles(const QTreeView* vista, const ProxyGruposDatos* proxy, const QModelIndex& grupo)
{
    if (!vista->isExpanded(grupo))
        return 1;
    const int filas = proxy->rowCount(grupo);
    if (filas == 0 || !proxy->EsGrupo(proxy->index(0, 0, grupo)))
        return 1 + filas;
    int total = 1;
    for (int f = 0; f < filas; ++f)
        total += FilasVisibles(vista, proxy, proxy->index(f, 0, grupo));
    return total;
}

// The position of a row among the rows shown; -1 when a closed heading hides it.
int PosicionVisible(const QTreeView* vista, const ProxyGruposDatos* proxy, QModelIndex indice)
{
    indice = indice.siblingAtColumn(0);
    int posicion = 0;
    for (QModelIndex i = indice; i.isValid(); i = i.parent()) {
        const QModelIndex padre = i.parent();
        if (padre.isValid() && !vista->isExpanded(padre))
            return -1;
        if (proxy->EsGrupo(i))
            for (int f = 0; f < i.row(); ++f)
                posicion += FilasVisibles(vista, proxy, proxy->index(f, 0, padre));
        else
            posicion += i.row();
        if (padre.isValid())
            posicion += 1;
    }
    return posicion;
}

// The row shown at a position; the last row shown when the position is past them.
QModelIndex IndiceEnPosicion(const QTreeView* vista, const ProxyGruposDatos* proxy, int posicion)
{
    QModelIndex padre;
    QModelIndex ultimo;
    for (;;) {
        const int filas = proxy->rowCount(padre);
        if (filas == 0)
            return ultimo;
        if (!proxy->EsGrupo(proxy->index(0, 0, padre)))
            return proxy->index(std::min(posicion, filas - 1), 0, padre);
        int f = 0;
        for (; f < filas; ++f) {
            const QModelIndex grupo = proxy->index(f, 0, padre);
            const int tam = FilasVisibles(vista, proxy, grupo);
            if (posicion < tam)
                break;
            posicion -= tam;
        }
        if (f == filas)
            return proxy->index(filas - 1, 0, padre);
        ultimo = proxy->index(f, 0, padre);
        if (posicion == 0 || !vista->isExpanded(ultimo))
            return ultimo;
        posicion -= 1;
        padre = ultimo;
    }
}

} // namespace GrillaDatosInterno
} // namespace

// ---- cells

class DelegadoGrillaDatos : public QStyledItemDelegate {
public:
    explicit DelegadoGrillaDatos(QObject* padre) : QStyledItemDelegate(padre) {}

    QColor foco{204, 218, 242};
    int lineasVistaPrevia = 0;   // 0: no preview line
    bool vistaPrevia = false;

    // The rows' proxy, whose rows are measured.
    const ProxyGruposDatos* proxy = nullptr;

    bool TieneVistaPrevia(const QModelIndex& indice) const
    {
        if (!vistaPrevia || lineasVistaPrevia <= 0)
            return false;
        const int fila = proxy->FilaDatos(indice);
        return fila >= 0 && !proxy->Fuente()->VistaPrevia(fila).trimmed().isEmpty();
    }
    int AltoVistaPrevia(const QModelIndex& indice, const QFontMetrics& fm) const
    {
        return TieneVistaPrevia(indice) ? fm.height() * lineasVistaPrevia + 4 : 0;
    }

    // Asked for every column of a row; the text is read straight from the rows.
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        const int linea = opcion.fontMetrics.height();
        return QSize(64, linea + 6 + (TieneVistaPrevia(indice) ? linea * lineasVistaPrevia + 4 : 0));
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        QRect r = opcion.rect;
        r.setHeight(std::min(r.height(), opcion.fontMetrics.height() + 6));
        const bool seleccionada = opcion.state & QStyle::State_Selected;
        const QVariant fondo = indice.data(Qt::BackgroundRole);
        if (seleccionada)
            p->fillRect(r, foco);
        else if (fondo.isValid())
            p->fillRect(r, fondo.value<QColor>());
        p->setPen(opcion.palette.color(QPalette::Mid));
        p->drawLine(r.topRight(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());

        QRect contenido = r.adjusted(3, 1, -3, -1);
        const QVariant marca = indice.data(Qt::CheckStateRole);
        if (marca.isValid()) {
            QStyleOptionButton casilla;
            casilla.state = QStyle::State_Enabled
                            | (marca.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
            const QSize tam(13, 13);
            casilla.rect = QRect(QPoint(contenido.center().x() - tam.width() / 2, contenido.center().y() - tam.height() / 2), tam);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &casilla, p);
            return;
        }
        const QString texto = indice.data(Qt::DisplayRole).toString();
        const QPixmap imagen = indice.data(Qt::DecorationRole).value<QPixmap>();
        if (!imagen.isNull()) {
            const QSize tam = imagen.deviceIndependentSize().toSize().boundedTo(QSize(contenido.height(), contenido.height()));
            // A description is elided beside its picture; one without room for
            // a letter leaves the picture alone (the tooltip tells it).
            const QString cabe = opcion.fontMetrics.elidedText(texto, Qt::ElideRight, contenido.width() - tam.width() - 3);
            const bool conTexto = !cabe.isEmpty() && cabe != QStringLiteral("\u2026");
            const int x = conTexto ? contenido.left() : contenido.center().x() - tam.width() / 2;
            p->drawPixmap(QRect(QPoint(x, contenido.center().y() - tam.height() / 2), tam), imagen);
            if (!conTexto)
                return;
            contenido.setLeft(x + tam.width() + 3);
        }
        if (texto.isEmpty())
            return;
        const QVariant fuente = indice.data(Qt::FontRole);
        if (fuente.isValid())
            p->setFont(fuente.value<QFont>());
        const QVariant tinta = indice.data(Qt::ForegroundRole);
        p->setPen(tinta.isValid() ? tinta.value<QColor>() : opcion.palette.color(QPalette::Text));
        const int alineacion = indice.data(Qt::TextAlignmentRole).toInt();
        p->drawText(contenido, alineacion ? alineacion : int(Qt::AlignLeft | Qt::AlignVCenter),
                    p->fontMetrics().elidedText(texto, Qt::ElideRight, contenido.width()));
        if (fuente.isValid())
            p->setFont(opcion.font);
    }
};

// ---- the rows

class VistaGrillaDatos : public QTreeView {
public:
    VistaGrillaDatos(GrillaDatos* grilla, QWidget* padre) : QTreeView(padre), m_grilla(grilla) {}

    QColor tintaVistaPrevia = Qt::blue;
    int lineasVistaPrevia = 2;

protected:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

    // A double click below the last row (an empty grid's too) is one as well.
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QTreeView::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton && !indexAt(e->position().toPoint()).isValid())
            Q_EMIT m_grilla->DobleClic();
    }

    void resizeEvent(QResizeEvent* e) override
    {
        QTreeView::resizeEvent(e);
        if (viewport()->width() != m_anchoPanel) {
            m_anchoPanel = viewport()->width();
            m_grilla->ProgramarAjuste();
        }
    }

    void drawRow(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        const ProxyGruposDatos* proxy = m_grilla->m_proxy;
        if (proxy->EsGrupo(indice)) {
            DibujarGrupo(p, opcion, indice);
            return;
        }
        QTreeView::drawRow(p, opcion, indice);
        const DelegadoGrillaDatos* delegado = m_grilla->m_delegado;
        const int altoVista = delegado->AltoVistaPrevia(indice, opcion.fontMetrics);
        if (altoVista <= 0)
            return;
        const int alto = opcion.fontMetrics.height() + 6;
        const int izquierda = header()->sectionViewportPosition(header()->logicalIndex(0)) + indentation() * proxy->NivelGrupo(indice)
                              + (rootIsDecorated() ? indentation() : 0);
        QRect area(izquierda, opcion.rect.top() + alto, viewport()->width() - izquierda, opcion.rect.height() - alto);
        const bool seleccionada = selectionModel() && selectionModel()->isSelected(indice);
        p->fillRect(area, seleccionada ? delegado->foco : opcion.palette.color(QPalette::Base));
        p->setPen(opcion.palette.color(QPalette::Mid));
        p->drawLine(area.bottomLeft(), area.bottomRight());
        p->setPen(tintaVistaPrevia);
        const QString texto = indice.data(ModeloTablaDatos::RolVistaPrevia).toString().simplified();
        const QRect caja = area.adjusted(12, 1, -4, -2);
        p->drawText(caja, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), texto);
    }

private:
    int m_anchoPanel = -1;

    void DibujarGrupo(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const
    {
        const ProxyGruposDatos* proxy = m_grilla->m_proxy;
        const QRect fila(0, opcion.rect.top(), viewport()->width(), opcion.rect.height());
        const bool seleccionada = selectionModel() && selectionModel()->isSelected(indice);
        p->fillRect(fila, seleccionada ? m_grilla->m_delegado->foco : opcion.palette.color(QPalette::Button));
        p->setPen(opcion.palette.color(QPalette::Mid));
        p->drawLine(fila.bottomLeft(), fila.bottomRight());
        const int x = header()->sectionViewportPosition(header()->logicalIndex(0)) + indentation() * proxy->NivelGrupo(indice);
        const QRect flecha(x, fila.top(), indentation(), fila.height());
        QStyleOption rama;
        rama.rect = flecha;
        rama.palette = opcion.palette;
        rama.state = QStyle::State_Children | QStyle::State_Item | QStyle::State_Enabled
                     | (isExpanded(indice) ? QStyle::State_Open : QStyle::State_None);
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &rama, p, this);
        QFont negrita = opcion.font;
        negrita.setBold(true);
        p->setFont(negrita);
        p->setPen(opcion.palette.color(QPalette::ButtonText));
        p->drawText(QRect(flecha.right() + 4, fila.top(), fila.width() - flecha.right(), fila.height()),
                    int(Qt::AlignLeft | Qt::AlignVCenter), proxy->TextoGrupo(indice.siblingAtColumn(0)));
        p->setFont(opcion.font);
    }

    GrillaDatos* m_grilla;
};

// ---- the footer: the summaries under their columns

class PieGrillaDatos : public QWidget {
public:
    PieGrillaDatos(GrillaDatos* grilla, QWidget* padre) : QWidget(padre), m_grilla(grilla)
    {
        setFixedHeight(GrillaDatosInterno::AltoLinea(this) + 2);
    }

    // The room a summary takes: its text, the cell's padding and its line.
    static int AnchoTexto(const QWidget* pie, const QString& texto) { return pie->fontMetrics().horizontalAdvance(texto) + 10; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        const QHeaderView* cabecera = m_grilla->Cabecera();
        const int origen = m_grilla->Vista()->viewport()->mapTo(m_grilla, QPoint(0, 0)).x() - x();
        // A summary wider than its column runs on over the columns after it
        // that have none.
        QList<int> conResumen;
        for (int v = 0; v < cabecera->count(); ++v) {
            const int c = cabecera->logicalIndex(v);
            if (!cabecera->isSectionHidden(c) && !m_grilla->m_pieTextos.value(c).isEmpty())
                conResumen << c;
        }
        for (int i = 0; i < conResumen.size(); ++i) {
            const int c = conResumen[i];
            const int izquierda = origen + cabecera->sectionViewportPosition(c);
            const int limite = i + 1 < conResumen.size() ? origen + cabecera->sectionViewportPosition(conResumen[i + 1]) : width();
            const QString texto = m_grilla->m_pieTextos.value(c);
            const int ancho = std::min(std::max(cabecera->sectionSize(c), AnchoTexto(this, texto)), limite - izquierda);
            const QRect celda(izquierda, 1, ancho, height() - 2);
            p.fillRect(celda.adjusted(1, 1, -1, -1), palette().color(QPalette::Base));
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(celda.adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::Text));
            p.drawText(celda.adjusted(4, 0, -4, 0), int(Qt::AlignRight | Qt::AlignVCenter),
                       fontMetrics().elidedText(texto, Qt::ElideRight, celda.width() - 8));
        }
    }

private:
    GrillaDatos* m_grilla;
};

// ---- the group panel: the grouping fields, a drop place for headers

class PanelGruposDatos : public QFrame {
public:
    PanelGruposDatos(GrillaDatos* grilla, QWidget* padre) : QFrame(padre), m_grilla(grilla)
    {
        setObjectName(QStringLiteral("PanelGrupos"));
        setFrameShape(QFrame::StyledPanel);
        setAcceptDrops(true);
        setAutoFillBackground(true);
        QPalette paleta = palette();
        paleta.setColor(QPalette::Window, paleta.color(QPalette::Dark));
        setPalette(paleta);
        // The buttons stand in a row of their own width, which the panel
        // cuts at its right edge: however many fields group the rows, the
        // panel never widens the grid.
        m_fila = new QWidget(this);
        m_capa = new QHBoxLayout(m_fila);
        m_capa->setContentsMargins(0, 0, 0, 0);
        m_capa->setSpacing(4);
        m_indicacion = new QLabel(QStringLiteral("Arrastre aquí el encabezado de una columna para agrupar por ella"), m_fila);
        QPalette clara = m_indicacion->palette();
        clara.setColor(QPalette::WindowText, paleta.color(QPalette::Light));
        m_indicacion->setPalette(clara);
        Actualizar();
    }

    QSize sizeHint() const override
    {
        const int borde = 2 * frameWidth();
        return m_fila->sizeHint() + QSize(borde + 2 * kMargenX, borde + 2 * kMargenY);
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

    void Actualizar()
    {
        qDeleteAll(m_botones);
        m_botones.clear();
        while (m_capa->count() > 0)
            delete m_capa->takeAt(0);
        const QStringList campos = m_grilla->CamposAgrupados();
        m_indicacion->setVisible(campos.isEmpty());
        if (campos.isEmpty())
            m_capa->addWidget(m_indicacion);
        for (const QString& campo : campos) {
            auto* boton = new QToolButton(m_fila);
            const int c = m_grilla->ColumnaDeCampo(campo);
            boton->setText(m_grilla->Columnas().at(c).Titulo + QStringLiteral("  \u2715"));
            boton->setToolTip(QStringLiteral("Quitar el agrupamiento por esta columna"));
            boton->setObjectName(QStringLiteral("grupo_") + campo);
            connect(boton, &QToolButton::clicked, this, [this, campo] {
                QStringList quedan = m_grilla->CamposAgrupados();
                quedan.removeAll(campo);
                m_grilla->Agrupar(quedan);
            });
            m_capa->addWidget(boton);
            m_botones << boton;
            boton->show();
        }
        m_capa->addStretch(1);
        m_capa->activate();
        updateGeometry();
        Ubicar();
    }

protected:
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        if (e->mimeData()->hasFormat(GrillaDatosInterno::kMimeCampo))
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override
    {
        const QString campo = QString::fromUtf8(e->mimeData()->data(GrillaDatosInterno::kMimeCampo));
        QStringList campos = m_grilla->CamposAgrupados();
        if (m_grilla->ColumnaDeCampo(campo) >= 0 && !campos.contains(campo, Qt::CaseInsensitive)) {
            campos << campo;
            m_grilla->Agrupar(campos);
        }
        e->acceptProposedAction();
    }

    void resizeEvent(QResizeEvent* e) override
    {
        QFrame::resizeEvent(e);
        Ubicar();
    }

private:
    static constexpr int kMargenX = 4, kMargenY = 3;

    void Ubicar()
    {
        const int borde = frameWidth();
        m_fila->setGeometry(borde + kMargenX, borde + kMargenY,
                            std::max(width() - 2 * (borde + kMargenX), m_fila->sizeHint().width()),
                            std::max(height() - 2 * (borde + kMargenY), 0));
    }

    GrillaDatos* m_grilla;
    QWidget* m_fila;
    QHBoxLayout* m_capa;
    QLabel* m_indicacion;
    QList<QToolButton*> m_botones;
};

// Drags a header out of the header row (up or down, away from the other
// headers), so that it can be dropped on the group panel; the header's own
// moving of sections stays as it is.
class ArrastreCabeceraDatos : public QObject {
public:
    ArrastreCabeceraDatos(GrillaDatos* grilla, QHeaderView* cabecera) : QObject(cabecera), m_grilla(grilla), m_cabecera(cabecera) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            m_seccion = m->button() == Qt::LeftButton ? m_cabecera->logicalIndexAt(m->position().toPoint()) : -1;
            m_inicio = m->position().toPoint();
        } else if (e->type() == QEvent::MouseMove && m_seccion >= 0) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint d = m->position().toPoint() - m_inicio;
            if ((m->buttons() & Qt::LeftButton) && std::abs(d.y()) > QApplication::startDragDistance() * 2
                && std::abs(d.x()) < std::abs(d.y())) {
                const int seccion = m_seccion;
                m_seccion = -1;
                auto* datos = new QMimeData;
                datos->setData(GrillaDatosInterno::kMimeCampo, m_grilla->Columnas().at(seccion).Campo.toUtf8());
                auto* arrastre = new QDrag(m_cabecera);
                arrastre->setMimeData(datos);
                QPixmap imagen(m_cabecera->sectionSize(seccion), m_cabecera->height());
                imagen.fill(m_cabecera->palette().color(QPalette::Button));
                QPainter p(&imagen);
                p.drawText(imagen.rect(), Qt::AlignCenter, m_grilla->Columnas().at(seccion).Titulo);
                p.end();
                arrastre->setPixmap(imagen);
                arrastre->exec(Qt::MoveAction);
                return true;
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            m_seccion = -1;
        }
        return false;
    }

private:
    GrillaDatos* m_grilla;
    QHeaderView* m_cabecera;
    int m_seccion = -1;
    QPoint m_inicio;
};

// ---- GrillaDatos

GrillaDatos::GrillaDatos(QWidget* padre) : QWidget(padre)
{
    m_modelo = new ModeloTablaDatos(this);
    m_proxy = new ProxyGruposDatos(this);
    m_proxy->setSourceModel(m_modelo);
    m_vista = new VistaGrillaDatos(this, this);
    m_vista->setObjectName(QStringLiteral("VistaGrilla"));
    m_delegado = new DelegadoGrillaDatos(m_vista);
    m_delegado->proxy = m_proxy;
    m_vista->setItemDelegate(m_delegado);
    m_vista->setModel(m_proxy);
    m_vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_vista->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_vista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_vista->setUniformRowHeights(true);
    m_vista->setRootIsDecorated(false);
    m_vista->setItemsExpandable(true);
    m_vista->setIndentation(16);
    m_vista->setAllColumnsShowFocus(true);
    m_vista->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView* cabecera = m_vista->header();
    cabecera->setSectionsMovable(true);
    cabecera->setFirstSectionMovable(true);
    cabecera->setStretchLastSection(false);
    cabecera->setSectionResizeMode(QHeaderView::Interactive);
    cabecera->setSortIndicator(-1, Qt::AscendingOrder);
    cabecera->setTextElideMode(Qt::ElideRight);
    cabecera->setContextMenuPolicy(Qt::CustomContextMenu);
    cabecera->viewport()->installEventFilter(new ArrastreCabeceraDatos(this, cabecera));
    m_vista->setSortingEnabled(true);
    FijarColorFoco(m_delegado->foco);

    m_panel = new PanelGruposDatos(this, this);
    m_pie = new PieGrillaDatos(this, this);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    capa->addWidget(m_panel);
    capa->addWidget(m_vista, 1);
    capa->addWidget(m_pie);

    connect(cabecera, &QWidget::customContextMenuRequested, this, &GrillaDatos::MenuCabecera);
    // A section hidden or shown changes the room; one dragged keeps the user's width.
    connect(cabecera, &QHeaderView::sectionResized, this, [this](int seccion, int antes, int ahora) {
        if (m_ajustando)
            return;
        if (antes > 0 && ahora > 0 && seccion < m_anchoBase.size()) {
            m_anchoBase[seccion] = ahora;
            m_anchoUsuario[seccion] = true;
        }
        ProgramarAjuste();
    });
    for (auto senal : {&QHeaderView::sectionResized, &QHeaderView::sectionMoved})
        connect(cabecera, senal, m_pie, qOverload<>(&QWidget::update));
    connect(cabecera, &QHeaderView::geometriesChanged, m_pie, qOverload<>(&QWidget::update));
    connect(m_vista->horizontalScrollBar(), &QScrollBar::valueChanged, m_pie, qOverload<>(&QWidget::update));
    connect(m_vista->selectionModel(), &QItemSelectionModel::currentChanged, this, &GrillaDatos::AlCambiarActual);
    connect(m_vista, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!m_proxy->EsGrupo(i))
            Q_EMIT DobleClic();
    });
    connect(m_vista, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Q_EMIT MenuFilas(m_vista->viewport()->mapToGlobal(p)); });
    // Grouping and sorting keep the focused row where the rows stay the same.
    connect(m_proxy, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_filaAntesDeOrdenar = FilaDatosEnfocada(); });
    connect(m_proxy, &QAbstractItemModel::modelReset, this, [this] {
        m_vista->setRootIsDecorated(!m_proxy->Agrupadas().isEmpty());
        m_vista->expandAll();
        if (m_cargandoDatos || m_proxy->rowCount() == 0)
            return;
        const bool sinAviso = m_sinAviso;
        m_sinAviso = true;
        const QModelIndex destino = m_filaAntesDeOrdenar >= 0 ? m_proxy->IndiceDeFila(m_filaAntesDeOrdenar) : m_proxy->index(0, 0);
        // Scrolled there first: selecting a row far below the first one shown
        // would measure every row in between.
        m_vista->scrollTo(destino);
        m_vista->selectionModel()->setCurrentIndex(destino, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_vista->scrollTo(destino);
        m_sinAviso = sinAviso;
    });
}

GrillaDatos::~GrillaDatos() = default;

QTreeView* GrillaDatos::Vista() const { return m_vista; }
QHeaderView* GrillaDatos::Cabecera() const { return m_vista->header(); }
const QList<ColumnaGrillaDatos>& GrillaDatos::Columnas() const { return m_modelo->Columnas(); }
int GrillaDatos::ColumnaDeCampo(const QString& campo) const { return m_modelo->ColumnaDeCampo(campo); }
const TablaTexto& GrillaDatos::Datos() const { return m_modelo->Datos(); }
int GrillaDatos::CantidadFilas() const { return m_modelo->rowCount(); }

void GrillaDatos::FijarColumnas(const QList<ColumnaGrillaDatos>& columnas)
{
    m_modelo->FijarColumnas(columnas);
    AplicarColumnas();
    CalcularPie();
    m_panel->Actualizar();
}

void GrillaDatos::AplicarColumnas()
{
    QHeaderView* cabecera = m_vista->header();
    const auto& columnas = m_modelo->Columnas();
    m_anchoBase.clear();
    m_anchoUsuario = QList<bool>(columnas.size(), false);
    m_ajustando = true;
    for (int c = 0; c < columnas.size(); ++c) {
        m_anchoBase << columnas[c].Ancho;
        cabecera->resizeSection(c, columnas[c].Ancho);
        cabecera->setSectionHidden(c, columnas[c].Interna || !columnas[c].Visible);
        if (cabecera->visualIndex(c) != c)
            cabecera->moveSection(cabecera->visualIndex(c), c);
    }
    m_ajustando = false;
    m_contenido.clear();
    ProgramarAjuste();
}

void GrillaDatos::ProgramarAjuste()
{
    if (m_ajusteProgramado)
        return;
    m_ajusteProgramado = true;
    QTimer::singleShot(0, this, [this] {
        if (m_ajusteProgramado)
            AjustarAnchos();
    });
}

void GrillaDatos::AjustarAnchos()
{
    m_ajusteProgramado = false;
    QHeaderView* cabecera = m_vista->header();
    const auto& columnas = m_modelo->Columnas();
    QList<Plataforma::MedidaColumna> medidas(columnas.size());
    for (int c = 0; c < columnas.size() && c < m_anchoBase.size(); ++c) {
        if (columnas[c].Interna || cabecera->isSectionHidden(c))
            continue;
        medidas[c].fijado = m_anchoBase[c];
        medidas[c].exacta = m_anchoUsuario[c];
        medidas[c].cabecera = columnas[c].Titulo.trimmed().isEmpty()
                                  ? 0
                                  : std::ceil(Plataforma::AnchoCabecera(cabecera, columnas[c].Titulo, cabecera->font()));
        // The footer's count or sum is read whole under its column.
        if (const QString pie = m_pieTextos.value(c); !pie.isEmpty())
            medidas[c].cabecera = std::max(medidas[c].cabecera, double(PieGrillaDatos::AnchoTexto(m_pie, pie)));
    }
    // A grid not shown yet has no pane to fill: its widths and headers only.
    const double espacio = isVisible() ? m_vista->viewport()->width() : 0;
    const QList<double> anchos =
        Plataforma::AnchosEnPanel(medidas, espacio, [this](int c) { return AnchoContenido(c); });
    m_ajustando = true;
    for (int c = 0; c < anchos.size(); ++c)
        if (anchos[c] > 0 && cabecera->sectionSize(c) != int(anchos[c]))
            cabecera->resizeSection(c, int(anchos[c]));
    m_ajustando = false;
}

// What a column's cells need, as the delegate paints them; measured once
// for the rows read, and only the texts long enough to be the widest.
double GrillaDatos::AnchoContenido(int columna) const
{
    const ColumnaGrillaDatos& c = m_modelo->Columnas().at(columna);
    const int margen = 7;   // the cell's padding and its line
    if (m_contenido.size() != m_modelo->Columnas().size())
        m_contenido = QList<double>(m_modelo->Columnas().size(), -1);
    double& medido = m_contenido[columna];
    if (medido < 0 && c.Tipo == TipoColumnaDatos::Casilla) {
        medido = 13;
    } else if (medido < 0) {
        QFont fuente = m_vista->font();
        fuente.setBold(c.Negrita);
        const auto medidor = Plataforma::MedidorTexto::De(fuente);
        const int alto = m_vista->fontMetrics().height() + 4;
        int dibujo = 0;
        for (const QPixmap& imagen : c.Imagenes)
            dibujo = std::max(dibujo, std::min(int(imagen.deviceIndependentSize().width()), alto) + 3);
        const int filas = m_modelo->rowCount();
        double maximo = 0;
        for (int f = 0; f < filas; ++f) {
            const QStringView texto = m_modelo->TextoMostrado(f, columna);
            if (texto.size() * medidor->MaximoAvance() + dibujo <= maximo)
                continue;   // too short to be wider
            double ancho = medidor->Ancho(texto);
            if (c.Tipo == TipoColumnaDatos::Icono)
                if (const IconoColumnaDatos* icono = m_modelo->Icono(columna, m_modelo->Valor(f, columna));
                    icono && icono->Imagen >= 0 && icono->Imagen < c.Imagenes.size())
                    ancho += std::min(int(c.Imagenes[icono->Imagen].deviceIndependentSize().width()), alto) + 3;
            maximo = std::max(maximo, ancho);
        }
        medido = std::ceil(maximo);
    }
    // The first column shown also holds the indentation of the groups.
    double sangria = 0;
    if (m_vista->header()->logicalIndex(0) == columna && !m_proxy->Agrupadas().isEmpty())
        sangria = m_vista->indentation() * (m_proxy->Agrupadas().size() + 1);
    return medido + sangria + margen;
}

void GrillaDatos::CambiarColumna(const QString& campo, const std::function<void(ColumnaGrillaDatos&)>& cambio)
{
    const int c = ColumnaDeCampo(campo);
    if (c < 0)
        return;
    ColumnaGrillaDatos diseno = m_modelo->Columnas().at(c);
    cambio(diseno);
    m_modelo->CambiarColumna(c, diseno);
    m_contenido.clear();
    ProgramarAjuste();
    m_vista->viewport()->update();
}

void GrillaDatos::FijarColumnaVisible(const QString& campo, bool visible)
{
    const int c = ColumnaDeCampo(campo);
    if (c < 0 || m_modelo->Columnas().at(c).Interna)
        return;
    m_vista->header()->setSectionHidden(c, !visible);
}

bool GrillaDatos::ColumnaVisible(const QString& campo) const
{
    const int c = ColumnaDeCampo(campo);
    return c >= 0 && !m_vista->header()->isSectionHidden(c);
}

void GrillaDatos::FijarVistaPrevia(const QString& campo, const QColor& tinta, int lineas)
{
    m_modelo->FijarCampoVistaPrevia(campo);
    m_tintaVistaPrevia = tinta;
    m_lineasVistaPrevia = lineas;
    m_vista->tintaVistaPrevia = tinta;
    m_vista->lineasVistaPrevia = lineas;
    m_delegado->lineasVistaPrevia = lineas;
    AjustarAltos();
}

void GrillaDatos::MostrarVistaPrevia(bool mostrar)
{
    m_vistaPrevia = mostrar;
    AjustarAltos();
}

void GrillaDatos::AjustarAltos()
{
    m_delegado->vistaPrevia = m_vistaPrevia;
    // Rows of one height are laid out without asking each row; a preview
    // line makes the rows with a preview text taller.
    m_vista->setUniformRowHeights(!m_vistaPrevia || m_lineasVistaPrevia <= 0);
    m_vista->doItemsLayout();
    m_vista->viewport()->update();
}

void GrillaDatos::FijarColorFoco(const QColor& color)
{
    m_delegado->foco = color;
    QPalette paleta = m_vista->palette();
    paleta.setColor(QPalette::Highlight, color);
    paleta.setColor(QPalette::HighlightedText, paleta.color(QPalette::Text));
    m_vista->setPalette(paleta);
}

void GrillaDatos::MostrarPanelGrupos(bool mostrar) { m_panel->setVisible(mostrar); }
bool GrillaDatos::PanelGruposVisible() const { return !m_panel->isHidden(); }

// ---- rows

void GrillaDatos::FijarDatos(TablaTexto datos)
{
    m_sinAviso = true;
    m_cargandoDatos = true;
    m_modelo->FijarDatos(std::move(datos));
    m_cargandoDatos = false;
    CalcularPie();
    m_contenido.clear();
    ProgramarAjuste();
    if (m_proxy->rowCount() > 0)
        m_vista->selectionModel()->setCurrentIndex(m_proxy->index(0, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_sinAviso = false;
}

void GrillaDatos::Vaciar() { FijarDatos(TablaTexto(m_modelo->Datos().Nombres())); }

std::optional<QString> GrillaDatos::Valor(int filaDatos, const QString& campo) const
{
    const int c = ColumnaDeCampo(campo);
    if (c < 0 || filaDatos < 0 || filaDatos >= CantidadFilas())
        return std::nullopt;
    return m_modelo->Valor(filaDatos, c).toString();
}

QStringView GrillaDatos::ValorEnColumna(int filaDatos, int columna) const { return m_modelo->Valor(filaDatos, columna); }

bool GrillaDatos::HayFilaEnfocada() const { return m_vista->currentIndex().isValid(); }

bool GrillaDatos::EnfocadaEsGrupo() const { return m_proxy->EsGrupo(m_vista->currentIndex()); }

int GrillaDatos::FilaDatosEnfocada() const { return m_proxy->FilaDatos(m_vista->currentIndex()); }

std::optional<QString> GrillaDatos::ValorEnfocado(const QString& campo) const
{
    return Valor(FilaDatosEnfocada(), campo);
}

void GrillaDatos::AlCambiarActual()
{
    if (!m_sinAviso)
        Q_EMIT FilaEnfocadaCambio();
}

int GrillaDatos::IndiceFilaSuperior() const
{
    if (m_proxy->rowCount() == 0)
        return -1;
    return m_vista->verticalScrollBar()->value();
}

int GrillaDatos::IndiceFilaEnfocada() const
{
    const QModelIndex actual = m_vista->currentIndex();
    return actual.isValid() ? GrillaDatosInterno::PosicionVisible(m_vista, m_proxy, actual) : -1;
}

bool GrillaDatos::IrAFila(int superior, int enfocada)
{
    if (m_proxy->rowCount() == 0 || superior < 0 || enfocada < 0)
        return false;
    m_vista->doItemsLayout();
    const QModelIndex destino = GrillaDatosInterno::IndiceEnPosicion(m_vista, m_proxy, enfocada);
    const bool alcanzada = GrillaDatosInterno::PosicionVisible(m_vista, m_proxy, destino) == enfocada;
    QScrollBar* barra = m_vista->verticalScrollBar();
    // At the first row first, so that selecting measures only the rows from there.
    barra->setValue(superior);
    if (destino.isValid() && destino != m_vista->currentIndex().siblingAtColumn(0))
        m_vista->selectionModel()->setCurrentIndex(destino, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    barra->setValue(superior);
    return alcanzada && barra->value() == superior;
}

int GrillaDatos::FilaDatosDeValor(const QString& campo, const QString& valor) const
{
    const int c = ColumnaDeCampo(campo);
    const QString buscado = valor.trimmed();
    if (c < 0 || buscado.isEmpty())
        return -1;
    for (int f = 0; f < CantidadFilas(); ++f)
        if (ValorEnColumna(f, c).trimmed() == buscado)
            return f;
    return -1;
}

void GrillaDatos::QuitarFoco()
{
    m_vista->selectionModel()->clearSelection();
    // Through the view, which then takes the focus without making its first row current.
    m_vista->setCurrentIndex(QModelIndex());
}

void GrillaDatos::EnfocarFilaDatos(int filaDatos)
{
    const QModelIndex i = m_proxy->IndiceDeFila(filaDatos);
    if (i.isValid())
        m_vista->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// ---- grouping and order

void GrillaDatos::Agrupar(const QStringList& campos)
{
    QList<int> columnas;
    for (const QString& campo : campos)
        if (const int c = ColumnaDeCampo(campo); c >= 0 && !columnas.contains(c))
            columnas << c;
    m_proxy->Agrupar(columnas);
    m_panel->Actualizar();
    ProgramarAjuste();
}

QStringList GrillaDatos::CamposAgrupados() const
{
    QStringList campos;
    for (int c : m_proxy->Agrupadas())
        campos << m_modelo->Columnas().at(c).Campo;
    return campos;
}

void GrillaDatos::Ordenar(const QString& campo, Qt::SortOrder orden)
{
    const int c = ColumnaDeCampo(campo);
    if (c >= 0)
        m_vista->sortByColumn(c, orden);
}

void GrillaDatos::QuitarOrden() { m_vista->sortByColumn(-1, Qt::AscendingOrder); }

QString GrillaDatos::CampoOrden() const
{
    const int c = m_proxy->ColumnaOrden();
    return c < 0 ? QString() : m_modelo->Columnas().at(c).Campo;
}

Qt::SortOrder GrillaDatos::SentidoOrden() const { return m_proxy->Orden(); }

void GrillaDatos::ExpandirTodo() { m_vista->expandAll(); }
void GrillaDatos::ContraerTodo() { m_vista->collapseAll(); }

// ---- footer

void GrillaDatos::CalcularPie()
{
    const auto& columnas = m_modelo->Columnas();
    m_pieTextos = QStringList(columnas.size(), QString());
    const int filas = m_modelo->rowCount();
    for (int c = 0; c < columnas.size(); ++c) {
        const ColumnaGrillaDatos& col = columnas[c];
        if (col.Resumen == ResumenColumna::Ninguno)
            continue;
        double cifra = filas;
        if (col.Resumen == ResumenColumna::Suma) {
            cifra = 0;
            for (int f = 0; f < filas; ++f)
                cifra += CifraDeTexto(m_modelo->Valor(f, c)).value_or(0);
        }
        QString texto = col.FormatoResumen;
        m_pieTextos[c] = texto.replace(u'#', GrillaDatosInterno::FormatoCifra(cifra));
    }
    m_pie->update();
}

QString GrillaDatos::TextoPie(const QString& campo) const { return m_pieTextos.value(ColumnaDeCampo(campo)); }

qsizetype GrillaDatos::MemoriaDatos() const { return m_modelo->Datos().Memoria() + m_proxy->Memoria(); }

// ---- the header's menu

void GrillaDatos::MenuCabecera(const QPoint& punto)
{
    QHeaderView* cabecera = m_vista->header();
    const int seccion = cabecera->logicalIndexAt(punto);
    QMenu menu(this);
    if (seccion >= 0) {
        const QString campo = m_modelo->Columnas().at(seccion).Campo;
        menu.addAction(QStringLiteral("Orden ascendente"), this, [this, campo] { Ordenar(campo, Qt::AscendingOrder); });
        menu.addAction(QStringLiteral("Orden descendente"), this, [this, campo] { Ordenar(campo, Qt::DescendingOrder); });
        menu.addAction(QStringLiteral("Quitar el orden"), this, &GrillaDatos::QuitarOrden);
        menu.addSeparator();
        if (!CamposAgrupados().contains(campo, Qt::CaseInsensitive))
            menu.addAction(QStringLiteral("Agrupar por esta columna"), this, [this, campo] {
                Agrupar(CamposAgrupados() << campo);
            });
    }
    if (!CamposAgrupados().isEmpty()) {
        menu.addAction(QStringLiteral("Quitar los agrupamientos"), this, [this] { Agrupar({}); });
        menu.addAction(QStringLiteral("Expandir todo"), this, &GrillaDatos::ExpandirTodo);
        menu.addAction(QStringLiteral("Contraer todo"), this, &GrillaDatos::ContraerTodo);
    }
    menu.addSeparator();
    if (seccion >= 0)
        menu.addAction(QStringLiteral("Ocultar esta columna"), this, [cabecera, seccion] { cabecera->hideSection(seccion); });
    QMenu* columnas = menu.addMenu(QStringLiteral("Columnas"));
    for (int c = 0; c < m_modelo->Columnas().size(); ++c) {
        const ColumnaGrillaDatos& col = m_modelo->Columnas().at(c);
        if (col.Interna)
            continue;
        QAction* a = columnas->addAction(col.Titulo);
        a->setCheckable(true);
        a->setChecked(!cabecera->isSectionHidden(c));
        connect(a, &QAction::toggled, this, [cabecera, c](bool ver) { cabecera->setSectionHidden(c, !ver); });
    }
    QAction* panel = menu.addAction(QStringLiteral("Panel de agrupamiento"));
    panel->setCheckable(true);
    panel->setChecked(PanelGruposVisible());
    connect(panel, &QAction::toggled, this, &GrillaDatos::MostrarPanelGrupos);
    if (m_lineasVistaPrevia > 0) {
        QAction* previa = menu.addAction(QStringLiteral("Vista previa"));
        previa->setCheckable(true);
        previa->setChecked(m_vistaPrevia);
        connect(previa, &QAction::toggled, this, &GrillaDatos::MostrarVistaPrevia);
    }
    menu.exec(cabecera->viewport()->mapToGlobal(punto));
}

// ---- the user's arrangement

QByteArray GrillaDatos::Disenio() const
{
    const QHeaderView* cabecera = m_vista->header();
    QJsonArray columnas;
    for (int v = 0; v < cabecera->count(); ++v) {
        const int c = cabecera->logicalIndex(v);
        const ColumnaGrillaDatos& col = m_modelo->Columnas().at(c);
        if (col.Interna)
            continue;
        // The width the column starts from; the fitting is done again on loading.
        columnas.append(QJsonObject{{QStringLiteral("campo"), col.Campo},
                                    {QStringLiteral("ancho"), m_anchoBase.value(c, cabecera->sectionSize(c))},
                                    {QStringLiteral("usuario"), m_anchoUsuario.value(c)},
                                    {QStringLiteral("visible"), !cabecera->isSectionHidden(c)}});
    }
    QJsonObject disenio{{QStringLiteral("version"), GrillaDatosInterno::kVersionDisenio},
                        {QStringLiteral("columnas"), columnas},
                        {QStringLiteral("grupos"), QJsonArray::fromStringList(CamposAgrupados())},
                        {QStringLiteral("orden"), CampoOrden()},
                        {QStringLiteral("ascendente"), SentidoOrden() == Qt::AscendingOrder},
                        {QStringLiteral("vistaPrevia"), m_vistaPrevia},
                        {QStringLiteral("panelGrupos"), PanelGruposVisible()}};
    return QJsonDocument(disenio).toJson(QJsonDocument::Indented);
}

bool GrillaDatos::AplicarDisenio(const QByteArray& disenio)
{
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(disenio, &error);
    if (error.error != QJsonParseError::NoError || !documento.isObject())
        return false;
    const QJsonObject raiz = documento.object();
    if (raiz.value(QStringLiteral("version")).toInt() != GrillaDatosInterno::kVersionDisenio)
        return false;
    QHeaderView* cabecera = m_vista->header();
    int visual = 0;
    for (const QJsonValue& valor : raiz.value(QStringLiteral("columnas")).toArray()) {
        const QJsonObject col = valor.toObject();
        const int c = ColumnaDeCampo(col.value(QStringLiteral("campo")).toString());
        if (c < 0 || m_modelo->Columnas().at(c).Interna)
            continue;
        const int ancho = col.value(QStringLiteral("ancho")).toInt(-1);
        m_ajustando = true;
        if (ancho > 0 && ancho < 5000 && c < m_anchoBase.size()) {
            m_anchoBase[c] = ancho;
            m_anchoUsuario[c] = col.value(QStringLiteral("usuario")).toBool(false);
            cabecera->resizeSection(c, ancho);
        }
        cabecera->setSectionHidden(c, !col.value(QStringLiteral("visible")).toBool(true));
        cabecera->moveSection(cabecera->visualIndex(c), visual++);
        m_ajustando = false;
    }
    ProgramarAjuste();
    QStringList grupos;
    for (const QJsonValue& g : raiz.value(QStringLiteral("grupos")).toArray())
        grupos << g.toString();
    Agrupar(grupos);
    const QString orden = raiz.value(QStringLiteral("orden")).toString();
    if (ColumnaDeCampo(orden) >= 0)
        Ordenar(orden, raiz.value(QStringLiteral("ascendente")).toBool(true) ? Qt::AscendingOrder : Qt::DescendingOrder);
    else
        QuitarOrden();
    MostrarVistaPrevia(raiz.value(QStringLiteral("vistaPrevia")).toBool(m_vistaPrevia));
    MostrarPanelGrupos(raiz.value(QStringLiteral("panelGrupos")).toBool(true));
    return true;
}

bool GrillaDatos::GuardarDisenio(const QString& archivo) const
{
    QSaveFile salida(archivo);
    if (!salida.open(QIODevice::WriteOnly))
        return false;
    salida.write(Disenio());
    return salida.commit();
}

bool GrillaDatos::CargarDisenio(const QString& archivo)
{
    bool leido = false;
    const QByteArray disenio = Plataforma::LeerArchivoDeUsuario(archivo, &leido);
    return leido && AplicarDisenio(disenio);
}

// ---- LeyendaGrillaDatos

LeyendaGrillaDatos::LeyendaGrillaDatos(QWidget* padre) : QWidget(padre) {}

void LeyendaGrillaDatos::Agregar(const QPixmap& imagen, const QString& texto)
{
    auto* item = new QWidget(this);
    auto* capa = new QHBoxLayout(item);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(4);
    auto* dibujo = new QLabel(item);
    dibujo->setPixmap(imagen);
    auto* leyenda = new QLabel(texto, item);
    capa->addWidget(dibujo);
    capa->addWidget(leyenda);
    capa->addStretch(1);
    item->adjustSize();
    m_items << item;
    m_textos << texto;
    Ubicar();
}

void LeyendaGrillaDatos::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Ubicar();
}

QSize LeyendaGrillaDatos::Celda() const
{
    int ancho = 0, alto = 0;
    for (QWidget* item : m_items) {
        ancho = std::max(ancho, item->sizeHint().width() + 12);
        alto = std::max(alto, item->sizeHint().height() + 2);
    }
    return {ancho, alto};
}

int LeyendaGrillaDatos::heightForWidth(int ancho) const
{
    if (m_items.isEmpty())
        return 0;
    const QSize celda = Celda();
    const int porFila = std::max(1, (ancho - 8) / celda.width());
    return 8 + (int(m_items.size()) + porFila - 1) / porFila * celda.height();
}

QSize LeyendaGrillaDatos::sizeHint() const
{
    const int ancho = std::max(width(), Celda().width() * 6 + 8);
    return {ancho, heightForWidth(ancho)};
}

// Left to right in rows of equal columns, as many as the width takes.
void LeyendaGrillaDatos::Ubicar()
{
    if (m_items.isEmpty())
        return;
    const QSize celda = Celda();
    const int porFila = std::max(1, (width() - 8) / celda.width());
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setGeometry(4 + (i % porFila) * celda.width(), 4 + (i / porFila) * celda.height(), celda.width(),
                                celda.height());
}

#include "moc_GrillaDatos.cpp"
