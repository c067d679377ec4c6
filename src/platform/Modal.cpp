#include "Modal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QQueue>

namespace Plataforma {

namespace {
namespace ModalInterno {
bool g_modalActivo = false;
QHash<QString, QQueue<GanchoModal::Guion>> g_guiones;
QStringList g_abiertas;

// Ends a local loop when a plain widget shown modally hides or closes.
class FinAlOcultar : public QObject {
public:
    explicit FinAlOcultar(QEventLoop* lazo) : m_lazo(lazo) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            m_lazo->quit();
        return false;
    }
private:
    QEventLoop* m_lazo;
};

GanchoModal::Guion SacarGuion(const QString& clase)
{
    for (const QString& clave : {clase, QStringLiteral("*")}) {
        auto it = g_guiones.find(clave);
        if (it != g_guiones.end() && !it->isEmpty())
            return it->dequeue();
    }
    return {};
}
} // namespace ModalInterno
} // namespace

int MostrarModal(QWidget* ventana)
{
    using namespace ModalInterno;
    if (!ventana)
        return 0;
    QPointer<QWidget> w(ventana);
    auto* dialogo = qobject_cast<QDialog*>(ventana);

    if (g_modalActivo) {
        if (dialogo)
            dialogo->setResult(0);
        ventana->show();
        // Pumps events: the test hook stands for the window's modal loop, where its show is delivered.
        QCoreApplication::processEvents();
        // A window is known by its name, which is its class's name; the
        // stand-in of a window not built yet carries the name it stands for.
        const QString clase = !w ? QString()
                              : w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                          : w->objectName();
        g_abiertas.append(clase);
        auto guion = SacarGuion(clase);
        // A window whose load refused the show never reaches its user.
        if (!w || !w->isVisible())
            return 0;
        if (guion)
            guion(w);
        if (w && w->isVisible())
            w->hide();
        return (w && dialogo) ? dialogo->result() : 0;
    }

    if (dialogo)
        return dialogo->exec();

    QEventLoop lazo;
    FinAlOcultar filtro(&lazo);
    ventana->setWindowModality(Qt::ApplicationModal);
    ventana->installEventFilter(&filtro);
    ventana->show();
    lazo.exec();
    if (w) {
        w->removeEventFilter(&filtro);
        w->setWindowModality(Qt::NonModal);
    }
    return 0;
}

namespace GanchoModal {
void Activar(bool activo) { ModalInterno::g_modalActivo = activo; }
bool Activo() { return ModalInterno::g_modalActivo; }
void Guionar(const QString& clase, Guion guion) { ModalInterno::g_guiones[clase].enqueue(std::move(guion)); }
const QStringList& Abiertas() { return ModalInterno::g_abiertas; }
void Limpiar()
{
    using namespace ModalInterno;
    g_guiones.clear();
    g_abiertas.clear();
}
} // namespace GanchoModal

} // namespace Plataforma
