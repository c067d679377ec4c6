#include "Modal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWindow>

namespace Plataforma {

namespace {
namespace ModalInterno {
bool g_modalActivo = false;
// Set while a window hides without ending its show.
constexpr const char* kSigue = "zolmOcultaSinTerminar";
QHash<QString, QQueue<GanchoModal::Guion>> g_guiones;
QStringList g_abiertas;

GanchoModal::Guion SacarGuion(const QString& clase)
{
    for (const QString& clave : {clase, QStringLiteral("*")}) {
        auto it = g_guiones.find(clave);
        if (it != g_guiones.end() && !it->isEmpty())
            return it->dequeue();
    }
    return {};
}

// The top-level widget whose platform window is that one.
QWidget* VentanaDe(const QWindow* nativa)
{
    if (!nativa)
        return nullptr;
    const QList<QWidget*> ventanas = QApplication::topLevelWidgets();
    for (QWidget* w : ventanas)
        if (w->windowHandle() == nativa)
            return w;
    return nullptr;
}

// The window a window stands over: the one it was opened from, else its parent's.
QWidget* Debajo(const QWidget* ventana)
{
    if (const QWindow* nativa = ventana->windowHandle())
        if (QWidget* abridor = VentanaDe(nativa->transientParent()))
            return abridor;
    return ventana->parentWidget() ? ventana->parentWidget()->window() : nullptr;
}

bool EsVentanaDeTrabajo(const QWidget* w)
{
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return w->isWindow();
    }
}

// One window shown modally with a loop of its own, while it runs. It ends
// when the window hides (unless through OcultarSinTerminar), when it is
// closed while hidden, or when it is destroyed. Minimized, it takes the
// windows it blocks down with it, and any of them restored (or given the
// focus) brings it back on top, so it never blocks from out of sight.
class Espera : public QObject {
public:
    Espera(QWidget* ventana, QWidget* abridor) : m_ventana(ventana), m_abridor(abridor)
    {
        const QList<QWidget*> ventanas = QApplication::topLevelWidgets();
        for (QWidget* w : ventanas)
            if (w != ventana && w->isVisible() && EsVentanaDeTrabajo(w))
                m_bloqueadas << w;
        connect(ventana, &QObject::destroyed, &m_lazo, &QEventLoop::quit);
    }

    int Correr();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Arriba() const;
    void Terminar();
    void MinimizarBloqueadas();
    void TraerAlFrente();

    QPointer<QWidget> m_ventana;
    QPointer<QWidget> m_abridor;
    QEventLoop m_lazo;
    QList<QPointer<QWidget>> m_bloqueadas;   // what it blocks: the windows open when it was shown
    QList<QPointer<QWidget>> m_minimizadas;  // those it took down with it
    bool m_trayendo = false;
    int m_resultado = 0;
};

// The real shows running, innermost last.
QList<Espera*> g_esperas;
// The windows shown modally right now (the test hook's too), innermost last.
QList<QPointer<QWidget>> g_modales;

bool Espera::Arriba() const { return !g_esperas.isEmpty() && g_esperas.last() == this; }

void Espera::Terminar()
{
    if (auto* dialogo = qobject_cast<QDialog*>(m_ventana.data()))
        m_resultado = dialogo->result();
    m_lazo.quit();
}

void Espera::MinimizarBloqueadas()
{
    for (const QPointer<QWidget>& w : std::as_const(m_bloqueadas))
        if (w && w->isVisible() && !w->isMinimized()) {
            m_minimizadas << w;
            w->showMinimized();
        }
}

// Restores what went down with it and puts it on top, with the focus.
void Espera::TraerAlFrente()
{
    if (m_trayendo || !m_ventana || !m_ventana->isVisible())
        return;
    m_trayendo = true;
    const QList<QPointer<QWidget>> minimizadas = std::exchange(m_minimizadas, {});
    for (const QPointer<QWidget>& w : minimizadas)
        if (w && w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    if (m_ventana->isMinimized())
        m_ventana->setWindowState(m_ventana->windowState() & ~Qt::WindowMinimized);
    m_ventana->raise();
    m_ventana->activateWindow();
    m_trayendo = false;
}

bool Espera::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::Hide && tipo != QEvent::Close && tipo != QEvent::WindowStateChange
        && tipo != QEvent::WindowActivate)
        return false;
    if (objeto == m_ventana) {
        // A hide that minimizing sends is the window system's, not an end.
        if (tipo == QEvent::Hide && !evento->spontaneous() && !m_ventana->property(kSigue).toBool())
            Terminar();
        else if (tipo == QEvent::Close && !m_ventana->isVisible())
            Terminar();
        else if (tipo == QEvent::WindowStateChange && Arriba()) {
            if (m_ventana->isMinimized())
                MinimizarBloqueadas();
            else if (!m_minimizadas.isEmpty())
                QTimer::singleShot(0, this, [this] { TraerAlFrente(); });
        }
        return false;
    }
    // Only the innermost show answers for the windows under it.
    if (!Arriba() || !objeto->isWidgetType() || !m_bloqueadas.contains(static_cast<QWidget*>(objeto)))
        return false;
    auto* bloqueada = static_cast<QWidget*>(objeto);
    const bool restaurada = tipo == QEvent::WindowStateChange && !bloqueada->isMinimized();
    if (tipo == QEvent::WindowActivate || restaurada)
        QTimer::singleShot(0, this, [this] { TraerAlFrente(); });
    return false;
}

int Espera::Correr()
{
    QWidget* ventana = m_ventana;
    auto* dialogo = qobject_cast<QDialog*>(ventana);
    const bool fijoModalidad = ventana->windowModality() == Qt::NonModal;
    if (fijoModalidad)
        ventana->setWindowModality(Qt::ApplicationModal);
    if (dialogo)
        dialogo->setResult(0);
    qApp->installEventFilter(this);
    g_esperas.append(this);
    ventana->show();
    // A window whose load refused the show never runs.
    if (m_ventana && m_ventana->isVisible())
        m_lazo.exec(QEventLoop::DialogExec);
    g_esperas.removeOne(this);
    qApp->removeEventFilter(this);
    // Nothing stays down because of it.
    for (const QPointer<QWidget>& w : std::as_const(m_minimizadas))
        if (w && w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    if (m_ventana) {
        if (fijoModalidad)
            m_ventana->setWindowModality(Qt::NonModal);
        if (dialogo)
            m_resultado = dialogo->result();
    }
    if (m_abridor && m_abridor->isVisible() && !m_abridor->isMinimized() && QApplication::activeWindow() == nullptr)
        m_abridor->activateWindow();
    return m_resultado;
}

// Puts the window over its opener while it is shown, so the window manager
// keeps it above the window it blocks; what it stood over before comes back
// when it hides.
class SobreSuAbridor : public QObject {
public:
    SobreSuAbridor(QWidget* ventana, QWidget* abridor) : m_ventana(ventana), m_abridor(abridor)
    {
        ventana->installEventFilter(this);
        Aplicar();
    }
    ~SobreSuAbridor() override
    {
        if (!m_ventana)
            return;
        m_ventana->removeEventFilter(this);
        if (QWindow* nativa = m_ventana->windowHandle(); nativa && m_aplicado)
            nativa->setTransientParent(m_anterior);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // Sent before the window is mapped, after its platform window exists.
        if (evento->type() == QEvent::Show && !evento->spontaneous())
            Aplicar();
        return false;
    }

private:
    void Aplicar()
    {
        QWindow* nativa = m_ventana ? m_ventana->windowHandle() : nullptr;
        QWindow* debajo = m_abridor ? m_abridor->windowHandle() : nullptr;
        if (!nativa || !debajo || nativa->transientParent() == debajo)
            return;
        if (!m_aplicado)
            m_anterior = nativa->transientParent();
        m_aplicado = true;
        nativa->setTransientParent(debajo);
    }

    QPointer<QWidget> m_ventana;
    QPointer<QWidget> m_abridor;
    QPointer<QWindow> m_anterior;
    bool m_aplicado = false;
};
} // namespace ModalInterno
} // namespace

QWidget* Abridor(QWidget* desde)
{
    using namespace ModalInterno;
    QWidget* candidato = desde ? desde->window() : QApplication::activeWindow();
    if (!candidato) {
        for (qsizetype i = g_modales.size() - 1; i >= 0 && !candidato; --i)
            candidato = g_modales[i];
    }
    // A window that hid itself while it opened another stands over its own opener.
    for (int paso = 0; candidato && paso < 64; ++paso) {
        if (candidato->isVisible() && EsVentanaDeTrabajo(candidato))
            return candidato;
        candidato = Debajo(candidato);
    }
    return nullptr;
}

void OcultarSinTerminar(QWidget* ventana)
{
    if (!ventana)
        return;
    ventana->setProperty(ModalInterno::kSigue, true);
    ventana->hide();
    ventana->setProperty(ModalInterno::kSigue, QVariant());
}

namespace {
namespace ModalInterno {
int Mostrar(QWidget* ventana, bool conGancho)
{
    if (!ventana)
        return 0;
    QPointer<QWidget> w(ventana);
    auto* dialogo = qobject_cast<QDialog*>(ventana);
    QWidget* abridor = QApplication::activeWindow() == ventana ? Abridor(Debajo(ventana)) : Abridor(nullptr);
    if (abridor == ventana)
        abridor = nullptr;
    SobreSuAbridor sobre(ventana, abridor);
    g_modales.append(w);
    struct Quitar {
        QPointer<QWidget> w;
        ~Quitar() { g_modales.removeOne(w); }
    } quitar{w};

    if (conGancho && g_modalActivo) {
        if (dialogo)
            dialogo->setResult(0);
        ventana->show();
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

    Espera espera(ventana, abridor);
    return espera.Correr();
}
} // namespace ModalInterno
} // namespace

int MostrarModal(QWidget* ventana) { return ModalInterno::Mostrar(ventana, true); }

int EsperarModal(QWidget* ventana) { return ModalInterno::Mostrar(ventana, false); }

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
