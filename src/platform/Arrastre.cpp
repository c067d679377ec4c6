#include "Arrastre.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace Plataforma {

ReceptorArrastre::ReceptorArrastre(QWidget* control) : QObject(control)
{
    setObjectName(QStringLiteral("ReceptorArrastre"));
}

QWidget* ReceptorArrastre::Control() const { return static_cast<QWidget*>(parent()); }

ReceptorArrastre* ReceptorArrastre::De(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* r = widget->findChild<ReceptorArrastre*>(QString(), Qt::FindDirectChildrenOnly))
            return r;
    return nullptr;
}

namespace {
namespace ArrastreInterno {
// Follows the pointer while a drag lasts.
class GestorArrastre : public QObject {
public:
    void Iniciar(QWidget* origen, const QPixmap& icono, QPoint puntoCaliente)
    {
        Terminar();
        m_origen = origen;
        m_activo = true;
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(icono.isNull() ? QCursor(Qt::DragMoveCursor)
                                                       : QCursor(icono, puntoCaliente.x(), puntoCaliente.y()));
    }

    // Also when the origin went meanwhile (its window closed): the filter and the cursor go with the drag.
    void Terminar()
    {
        if (!m_activo)
            return;
        m_activo = false;
        Avisar(nullptr, QPoint(), EstadoArrastre::Sale);
        m_origen = nullptr;
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }

    QWidget* Origen() const { return m_origen; }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint global = m->globalPosition().toPoint();
            Avisar(ReceptorBajo(objeto, global), global, EstadoArrastre::Sobre);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint global = m->globalPosition().toPoint();
            ReceptorArrastre* destino = ReceptorBajo(objeto, global);
            QPointer<QWidget> origen = m_origen;
            m_sobre = nullptr;   // a drop is not a leave
            Terminar();
            if (destino && origen) {
                const QPoint p = destino->Control()->mapFromGlobal(global);
                Q_EMIT destino->DragDrop(origen, p.x(), p.y());
            }
            return true;
        }
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                Terminar();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            break;
        }
        return false;
    }

private:
    static ReceptorArrastre* ReceptorBajo(QObject* objeto, QPoint global)
    {
        QWidget* w = QApplication::widgetAt(global);
        if (!w && objeto->isWidgetType())
            w = static_cast<QWidget*>(objeto);
        return ReceptorArrastre::De(w);
    }

    // Tells the receptor under the pointer, and the one it left.
    void Avisar(ReceptorArrastre* sobre, QPoint global, int estado)
    {
        if (m_sobre && m_sobre != sobre) {
            const QPoint p = m_sobre->Control()->mapFromGlobal(global);
            Q_EMIT m_sobre->DragOver(m_origen, p.x(), p.y(), EstadoArrastre::Sale);
        }
        if (sobre && m_origen) {
            const QPoint p = sobre->Control()->mapFromGlobal(global);
            Q_EMIT sobre->DragOver(m_origen, p.x(), p.y(),
                                   m_sobre == sobre ? estado : EstadoArrastre::Entra);
        }
        m_sobre = sobre;
    }

    QPointer<QWidget> m_origen;
    QPointer<ReceptorArrastre> m_sobre;
    bool m_activo = false;
};

GestorArrastre& Gestor()
{
    static auto* gestor = new GestorArrastre;
    return *gestor;
}
} // namespace ArrastreInterno
} // namespace

namespace Arrastre {
void Iniciar(QWidget* origen, const QPixmap& icono, QPoint puntoCaliente)
{
    ArrastreInterno::Gestor().Iniciar(origen, icono, puntoCaliente);
}
void Cancelar() { ArrastreInterno::Gestor().Terminar(); }
bool EnCurso() { return ArrastreInterno::Gestor().Origen() != nullptr; }
QWidget* Origen() { return ArrastreInterno::Gestor().Origen(); }
}

} // namespace Plataforma

#include "moc_Arrastre.cpp"
