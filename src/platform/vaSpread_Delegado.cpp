// The grid's delegate: paints cells by type (text, check box, button,
// combo, picture, borders) and edits them.
#include "vaSpread.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include "Formatos.h"
#include "fpCurrency.h"
#include "SalidaCampo.h"
#include "fpDateTime.h"
#include "fpDoubleSingle.h"
#include "vaSpreadPrivado.h"

namespace {
namespace vaSpread_DelegadoInterno {

// A date or time editor the user typed into (its text is then the user's, not the cell's).
const char* const kFechaEditada = "zolmFechaEditada";

bool CasillaMarcada(const QString& texto) { return texto.trimmed() == QLatin1String("1"); }

Qt::Alignment AlineacionQt(const EstiloCelda& e)
{
    Qt::Alignment a;
    switch (e.alineacionH) {
    case AlineacionH::Izquierda: a = Qt::AlignLeft; break;
    case AlineacionH::Derecha: a = Qt::AlignRight; break;
    case AlineacionH::Centro: a = Qt::AlignHCenter; break;
    }
    switch (e.alineacionV) {
    case AlineacionV::Arriba: a |= Qt::AlignTop; break;
    case AlineacionV::Abajo: a |= Qt::AlignBottom; break;
    case AlineacionV::Centro: a |= Qt::AlignVCenter; break;
    }
    return a;
}

QRect RectanguloCasilla(const QRect& celda, const EstiloCelda& e, const QStyle* estilo)
{
    const int lado = estilo->pixelMetric(QStyle::PM_IndicatorWidth);
    const int y = celda.top() + (celda.height() - lado) / 2;
    if (e.casillaCentrada)
        return QRect(celda.left() + (celda.width() - lado) / 2, y, lado, lado);
    return QRect(celda.left() + 2, y, lado, lado);
}

// The lines run to the corner of the next cell, so that a border around a
// block shows no gaps between its cells (also when printed reduced).
void PintarBordes(QPainter* p, const QRect& r, const EstiloCelda& e)
{
    const QLine lineas[4] = {QLine(r.left(), r.top(), r.left(), r.bottom() + 1),
                             QLine(r.left(), r.top(), r.right() + 1, r.top()),
                             QLine(r.right(), r.top(), r.right(), r.bottom() + 1),
                             QLine(r.left(), r.bottom(), r.right() + 1, r.bottom())};
    for (int i = 0; i < 4; ++i) {
        const BordeCelda& b = e.bordes[i];
        if (b.estilo == EstiloBorde::Ninguno)
            continue;
        const Qt::PenStyle estilo = b.estilo == EstiloBorde::Guiones ? Qt::DashLine
                                    : b.estilo == EstiloBorde::Puntos ? Qt::DotLine
                                                                      : Qt::SolidLine;
        p->setPen(QPen(b.color, 1, estilo));
        p->drawLine(lineas[i]);
    }
}

// A text wider than its place ends in an ellipsis instead of being cut.
QString Recortado(const QPainter& p, const QString& texto, int ancho)
{
    return p.fontMetrics().elidedText(texto, Qt::ElideRight, std::max(ancho, 0));
}

void PintarImagen(QPainter* p, const QRect& r, const EstiloCelda& e)
{
    if (e.imagen.isNull())
        return;
    QRect destino(QPoint(), e.imagen.size());
    if (e.imagenEstirada) {
        destino.setSize(e.imagenProporcion ? e.imagen.size().scaled(r.size(), Qt::KeepAspectRatio) : r.size());
    }
    if (e.imagenCentrada || e.imagenEstirada)
        destino.moveCenter(r.center());
    else
        destino.moveTopLeft(r.topLeft());
    p->save();
    p->setClipRect(r);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->drawPixmap(destino, e.imagen);
    p->restore();
}

} // namespace vaSpread_DelegadoInterno
} // namespace

DelegadoSpread::DelegadoSpread(vaSpread* grilla) : QStyledItemDelegate(grilla), m_grilla(grilla) {}

void DelegadoSpread::PintarCelda(QPainter* p, const QRect& rect, const vaSpread& grilla, int col, int fila,
                                 bool seleccionada, const QPalette& paleta, QWidget* estiloDe, int dpiFuentes)
{
    using namespace vaSpread_DelegadoInterno;
    EstiloCelda e = grilla.Efectivo(col, fila);
    if (dpiFuentes > 0 && e.fuente.pointSizeF() > 0)
        e.fuente.setPixelSize(std::max(1, qRound(e.fuente.pointSizeF() * dpiFuentes / 72.0)));
    const QStyle* estilo = estiloDe ? estiloDe->style() : QApplication::style();
    QColor fondo = e.fondo.isValid() ? e.fondo : paleta.color(QPalette::Base);
    QColor tinta = e.tinta.isValid() ? e.tinta : paleta.color(QPalette::Text);
    const QString texto = grilla.TextoMostrado(col, fila, e);
    // A text written in its cell's back colour is meant unseen: selected, it stays so.
    const bool oculto = e.fondo.isValid() && e.tinta.isValid() && e.tinta == e.fondo;
    // Where that colour is the content (an unseen text, or a coloured cell
    // with no text), the selection only frames it.
    const bool soloColor = oculto || (e.fondo.isValid() && texto.trimmed().isEmpty() && e.tipo != TipoCelda::Casilla);
    const bool marco = seleccionada && soloColor && grilla.ColoresAlSeleccionar();
    if (seleccionada && !marco) {
        fondo = paleta.color(QPalette::Highlight);
        tinta = oculto ? fondo : paleta.color(QPalette::HighlightedText);
    }
    p->fillRect(rect, fondo);
    const QRect interior = rect.adjusted(2, 0, -2, 0);
    p->setFont(e.fuente);
    p->setPen(tinta);
    switch (e.tipo) {
    case TipoCelda::Casilla: {
        QStyleOptionButton o;
        o.rect = RectanguloCasilla(rect, e, estilo);
        o.state = QStyle::State_Enabled |
                  (CasillaMarcada(grilla.GetText(col, fila)) ? QStyle::State_On : QStyle::State_Off);
        o.palette = paleta;
        estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, p, estiloDe);
        if (!texto.isEmpty()) {
            const QRect lugar = interior.adjusted(o.rect.right() - rect.left() + 2, 0, 0, 0);
            p->drawText(lugar, Qt::AlignLeft | Qt::AlignVCenter, Recortado(*p, texto, lugar.width()));
        }
        break;
    }
    case TipoCelda::Boton: {
        QStyleOptionButton o;
        o.rect = rect.adjusted(1, 1, -1, -1);
        o.text = texto;
        o.state = QStyle::State_Enabled | QStyle::State_Raised;
        o.palette = paleta;
        o.fontMetrics = QFontMetrics(e.fuente);
        estilo->drawControl(QStyle::CE_PushButton, &o, p, estiloDe);
        break;
    }
    case TipoCelda::Imagen:
        PintarImagen(p, rect, e);
        break;
    case TipoCelda::Combo: {
        const int flecha = std::min(rect.height(), 14);
        const QRect lugar = interior.adjusted(0, 0, -flecha, 0);
        p->drawText(lugar, AlineacionQt(e), Recortado(*p, texto, lugar.width()));
        QStyleOption o;
        o.rect = QRect(rect.right() - flecha, rect.top() + (rect.height() - flecha) / 2, flecha, flecha);
        o.palette = paleta;
        o.state = QStyle::State_Enabled;
        estilo->drawPrimitive(QStyle::PE_IndicatorArrowDown, &o, p, estiloDe);
        break;
    }
    default:
        if (oculto)
            break;   // nothing of it would show
        if (e.multiLinea || e.tipo == TipoCelda::TextoFijo)
            p->drawText(interior, AlineacionQt(e) | Qt::TextWordWrap, texto);
        else
            p->drawText(interior, AlineacionQt(e) | Qt::TextSingleLine, Recortado(*p, texto, interior.width()));
    }
    PintarBordes(p, rect.adjusted(0, 0, -1, -1), e);
    if (marco) {
        p->setPen(QPen(paleta.color(QPalette::Highlight), 2));
        p->drawLine(rect.topLeft() + QPoint(0, 1), rect.topRight() + QPoint(0, 1));
        p->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
}

void DelegadoSpread::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const
{
    const bool seleccionada = opcion.state & QStyle::State_Selected;
    PintarCelda(p, opcion.rect, *m_grilla, indice.column() + 1, indice.row() + 1, seleccionada, opcion.palette,
                const_cast<QWidget*>(opcion.widget));
    if ((opcion.state & QStyle::State_HasFocus) && m_grilla->OperationMode() == ModoOperacion::Normal) {
        p->setPen(QPen(opcion.palette.color(QPalette::Text), 1, Qt::DotLine));
        p->drawRect(opcion.rect.adjusted(0, 0, -1, -1));
    }
}

QWidget* DelegadoSpread::createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& indice) const
{
    using namespace vaSpread_DelegadoInterno;
    const EstiloCelda e = m_grilla->Efectivo(indice.column() + 1, indice.row() + 1);
    if (e.tipo == TipoCelda::Combo) {
        auto* combo = new QComboBox(padre);
        QStringList items = e.listaCombo.split(QLatin1Char('\t'));
        if (!e.listaCombo.startsWith(QLatin1Char('\t')))
            items.removeAll(QString());
        combo->addItems(items);
        if (e.comboEditable) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
        } else {
            // Choosing from the list is the edit: it lands in the cell at once.
            auto* delegado = const_cast<DelegadoSpread*>(this);
            connect(combo, &QComboBox::activated, delegado, [delegado, combo] {
                Q_EMIT delegado->commitData(combo);
                Q_EMIT delegado->closeEditor(combo);
            });
        }
        return combo;
    }
    // A number is typed as in the number fields: bounds refused on leaving
    // the cell; a date or a time as in the date fields: its digits into the
    // slots ("18122026" is 18/12/2026), one that is none refused on leaving.
    QLineEdit* edicion = nullptr;
    switch (e.tipo) {
    case TipoCelda::Moneda: edicion = new fpCurrency(padre); break;
    case TipoCelda::Decimal: case TipoCelda::Entero: edicion = new fpDoubleSingle(padre); break;
    case TipoCelda::Fecha:
    case TipoCelda::Hora: {
        auto* fecha = new fpDateTime(padre);
        if (e.tipo == TipoCelda::Hora) {
            // Minutes, or seconds too where the cell holds or takes them.
            const QString texto = m_grilla->GetText(indice.column() + 1, indice.row() + 1).trimmed();
            const bool segundos = e.largoMaximo >= 8 || texto.count(QLatin1Char(':')) > 1;
            fecha->SetFormato(segundos ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
        }
        connect(fecha, &QLineEdit::textEdited, fecha, [fecha] { fecha->setProperty(kFechaEditada, true); });
        edicion = fecha;
        break;
    }
    default: edicion = new QLineEdit(padre); break;
    }
    edicion->setFrame(false);
    edicion->setFont(e.fuente);
    if (e.largoMaximo > 0 && !qobject_cast<fpDateTime*>(edicion))
        edicion->setMaxLength(e.largoMaximo);
    if (auto* numero = qobject_cast<CampoNumerico*>(edicion))
        numero->SetDecimales(e.tipo == TipoCelda::Entero ? 0 : e.decimales);
    edicion->setAlignment(AlineacionQt(e));
    return edicion;
}

void DelegadoSpread::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    const QString texto = m_grilla->GetText(indice.column() + 1, indice.row() + 1);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(combo->findText(texto));
        if (combo->isEditable())
            combo->setEditText(texto);
    } else if (auto* numero = qobject_cast<CampoNumerico*>(editor)) {
        // The cell's own value opens as it is, also one outside the bounds the user types within.
        numero->SetValue(texto);
        const EstiloCelda e = m_grilla->Efectivo(indice.column() + 1, indice.row() + 1);
        if (e.minimo > -1e300 || e.maximo < 1e300)
            numero->SetRango(e.minimo, e.maximo);
    } else if (auto* fecha = qobject_cast<fpDateTime*>(editor)) {
        if (!fecha->SetValue(texto))
            fecha->SetValue(QString());   // a cell's text that is none opens empty; left untouched, it stays
        fecha->setProperty(vaSpread_DelegadoInterno::kFechaEditada, false);
    } else if (auto* edicion = qobject_cast<QLineEdit*>(editor))
        edicion->setText(texto);
}

void DelegadoSpread::setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const
{
    QString texto;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A text that is no item of the list (one stored before) stays until an item is picked.
        if (combo->currentIndex() < 0)
            return;
        texto = combo->currentText();
    } else if (auto* numero = qobject_cast<CampoNumerico*>(editor)) {
        // An editor left untouched leaves the cell as it was; one past its
        // bounds never closes by the user (eventFilter), only by the program.
        if (!numero->Editado() || !numero->Rechazo().isEmpty())
            return;
        texto = Formatos::SinSeparadores(numero->text());
    } else if (auto* fecha = qobject_cast<fpDateTime*>(editor)) {
        if (!fecha->property(vaSpread_DelegadoInterno::kFechaEditada).toBool() || !fecha->MotivoSalida().isEmpty())
            return;
        fecha->SetValue(fecha->text());
        texto = fecha->Value();
    } else if (auto* edicion = qobject_cast<QLineEdit*>(editor))
        texto = edicion->text();
    modelo->setData(indice, texto, Qt::EditRole);
}

// An editor whose typed text cannot be taken (a number past its bounds, no
// date) is not left: Tab and Enter are refused with its message, and a focus
// that goes elsewhere keeps it open (the editor refuses a click or Tab; a
// message or a menu comes back).
bool DelegadoSpread::eventFilter(QObject* objeto, QEvent* evento)
{
    if (auto* campo = dynamic_cast<Plataforma::CampoConSalida*>(objeto)) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            const bool sale = tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab || tecla == Qt::Key_Return
                              || tecla == Qt::Key_Enter;
            if (sale && !Plataforma::SalidaCampo::AceptarSalida(*campo))
                return true;
        } else if (evento->type() == QEvent::FocusOut && !campo->MotivoSalida().isEmpty()) {
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}

bool DelegadoSpread::editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                                 const QModelIndex& indice)
{
    using namespace vaSpread_DelegadoInterno;
    const int col = indice.column() + 1, fila = indice.row() + 1;
    const bool clic = evento->type() == QEvent::MouseButtonRelease &&
                      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
                      opcion.rect.contains(static_cast<QMouseEvent*>(evento)->position().toPoint());
    const bool espacio = evento->type() == QEvent::KeyPress &&
                         static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space;
    if (!clic && !espacio)
        return QStyledItemDelegate::editorEvent(evento, modelo, opcion, indice);
    const EstiloCelda e = m_grilla->Efectivo(col, fila);
    if (e.tipo == TipoCelda::Boton) {
        Q_EMIT m_grilla->ButtonClicked(col, fila, 1);
        return true;
    }
    if (e.tipo == TipoCelda::Combo && clic) {
        // A click on the cell's arrow opens its list, as the arrow promises.
        const int flecha = std::min(opcion.rect.height(), 14);
        if (static_cast<QMouseEvent*>(evento)->position().x() < opcion.rect.right() - flecha)
            return QStyledItemDelegate::editorEvent(evento, modelo, opcion, indice);
        const QPersistentModelIndex lugar(indice);
        QTimer::singleShot(0, m_grilla, [grilla = m_grilla, lugar] {
            if (!lugar.isValid())
                return;
            grilla->edit(lugar);
            if (auto* combo = qobject_cast<QComboBox*>(grilla->indexWidget(lugar)))
                combo->showPopup();
        });
        return true;
    }
    if (e.tipo != TipoCelda::Casilla)
        return QStyledItemDelegate::editorEvent(evento, modelo, opcion, indice);
    const auto modo = m_grilla->OperationMode();
    if (e.bloqueada || (modo != ModoOperacion::Normal && modo != ModoOperacion::Fila))
        return true;
    const bool marcada = !CasillaMarcada(m_grilla->GetText(col, fila));
    m_grilla->d->CambioPorUsuario(col, fila, marcada ? QStringLiteral("1") : QStringLiteral("0"));
    Q_EMIT m_grilla->ButtonClicked(col, fila, marcada ? 1 : 0);
    return true;
}
