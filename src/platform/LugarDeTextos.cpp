#include "LugarDeTextos.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "vaSpread.h"

namespace {
namespace LugarDeTextosInterno {

const char* const kPendiente = "zolmLugarPedido";

int AnchoTexto(const QString& texto, const QFont& fuente)
{
    return int(std::ceil(QFontMetricsF(fuente).horizontalAdvance(texto)));
}

// The part of a field its text is drawn in, as the field paints it.
int AnchoUtil(const QLineEdit* campo)
{
    QStyleOptionFrame opcion;
    opcion.initFrom(campo);
    opcion.rect = campo->rect();
    opcion.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, campo) : 0;
    opcion.midLineWidth = 0;
    opcion.state |= QStyle::State_Sunken;
    const QRect contenido = campo->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, campo);
    constexpr int kMargen = 2;   // the field's own, on each side
    return contenido.marginsRemoved(campo->textMargins()).width() - 2 * kMargen;
}

bool EnLista(const QWidget* w)
{
    for (w = w->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

} // namespace LugarDeTextosInterno
} // namespace

namespace Plataforma::LugarDeTextos {

int Falta(const QWidget* control)
{
    namespace I = LugarDeTextosInterno;
    if (!control || !control->isVisible())
        return 0;
    if (const auto* grilla = qobject_cast<const vaSpread*>(control))
        return grilla->AnchoQueFalta();
    if (const auto* campo = qobject_cast<const QLineEdit*>(control)) {
        if (campo->echoMode() != QLineEdit::Normal || campo->displayText().isEmpty())
            return 0;
        return std::max(0, I::AnchoTexto(campo->displayText(), campo->font()) - I::AnchoUtil(campo));
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        if (combo->isEditable())
            return Falta(combo->lineEdit());
        if (combo->currentText().isEmpty())
            return 0;
        QStyleOptionComboBox opcion;
        opcion.initFrom(combo);
        opcion.editable = false;
        const QRect campo = combo->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, combo);
        const int icono = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
        return std::max(0, I::AnchoTexto(combo->currentText(), combo->font()) + icono + 2 - campo.width());
    }
    return 0;
}

int FaltaEn(const QWidget* ventana)
{
    namespace I = LugarDeTextosInterno;
    int falta = 0;
    for (const QWidget* w : ventana->findChildren<QWidget*>()) {
        const bool cuenta = qobject_cast<const vaSpread*>(w) || qobject_cast<const QComboBox*>(w)
                         || (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget()));
        if (cuenta && w->isVisible() && w->window() == ventana && !I::EnLista(w))
            falta += Falta(w);
    }
    return falta;
}

QEvent::Type Pedido()
{
    static const auto tipo = QEvent::Type(QEvent::registerEventType());
    return tipo;
}

void Pedir(QWidget* control)
{
    QWidget* ventana = control ? control->window() : nullptr;
    if (!ventana || ventana->property(LugarDeTextosInterno::kPendiente).toBool())
        return;
    ventana->setProperty(LugarDeTextosInterno::kPendiente, true);
    QCoreApplication::postEvent(ventana, new QEvent(Pedido()));
}

void Atendido(QWidget* ventana) { ventana->setProperty(LugarDeTextosInterno::kPendiente, false); }

} // namespace Plataforma::LugarDeTextos
