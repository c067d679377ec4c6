#include "ModalReal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/Modal.h"

namespace ModalReal {

namespace {

// How many turns of the loop a show may take to end after the step that ends it.
constexpr int kVueltas = 6;

// Ends the show of a window that did not end it: hidden (shown first when it
// hid itself, so a dialog's own loop sees it hide).
void Terminar(QWidget* ventana)
{
    if (!ventana->isVisible())
        ventana->QWidget::setVisible(true);
    ventana->hide();
}

// A point of the window where a click presses nothing: a margin or a frame.
QPoint Libre(QWidget* ventana)
{
    const QRect r = ventana->rect();
    for (const QPoint p : {QPoint(1, 1), QPoint(r.width() - 2, 1), QPoint(1, r.height() - 2),
                           QPoint(r.width() - 2, r.height() - 2), QPoint(r.width() / 2, 1)}) {
        const QWidget* debajo = ventana->childAt(p);
        if (!debajo || (debajo->focusPolicy() == Qt::NoFocus && !qobject_cast<const QAbstractButton*>(debajo)))
            return p;
    }
    return QPoint(1, 1);
}

class Contador : public QObject {
public:
    explicit Contador(QWidget* ventana) : m_ventana(ventana) { qApp->installEventFilter(this); }
    ~Contador() override { qApp->removeEventFilter(this); }
    int clics = 0, teclas = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto->isWidgetType() && static_cast<QWidget*>(objeto)->window() == m_ventana) {
            // A click soon after another at the same point comes as a double click.
            if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick)
                ++clics;
            else if (evento->type() == QEvent::KeyPress)
                ++teclas;
        }
        return false;
    }

private:
    QWidget* m_ventana;
};

} // namespace

bool Mostrar(QWidget* ventana, const std::function<void()>& dentro, QString* falla, int* resultado)
{
    QPointer<QWidget> w(ventana);
    const bool gancho = Plataforma::GanchoModal::Activo();
    bool volvio = false, corrio = false, forzada = false;
    int vueltas = 0;
    // What is still queued when this returns never runs.
    QObject contexto;
    std::function<void()> vigilar;
    vigilar = [&] {
        if (volvio)
            return;
        if (++vueltas < kVueltas) {
            QTimer::singleShot(0, &contexto, vigilar);
            return;
        }
        forzada = true;
        if (w)
            Terminar(w);
    };
    QTimer::singleShot(0, &contexto, [&] {
        corrio = true;
        Plataforma::GanchoModal::Activar(gancho);
        dentro();
        Plataforma::GanchoModal::Activar(false);
        QTimer::singleShot(0, &contexto, vigilar);
    });
    Plataforma::GanchoModal::Activar(false);
    const int r = Plataforma::MostrarModal(ventana);
    volvio = true;
    Plataforma::GanchoModal::Activar(gancho);
    if (resultado)
        *resultado = r;
    if (!corrio) {
        if (falla)
            *falla = QStringLiteral("the window's show returned before the test's steps ran");
        return false;
    }
    if (forzada) {
        if (falla)
            *falla = QStringLiteral("the window's show went on after it ended; it was ended by force");
        return false;
    }
    return true;
}

void CuandoEste(QObject* contexto, const std::function<bool()>& listo, const std::function<void()>& paso)
{
    struct Intento {
        QPointer<QObject> contexto;
        std::function<bool()> listo;
        std::function<void()> paso;
        int vueltas = 0;
        void operator()()
        {
            if (!contexto)
                return;
            if (listo()) {
                paso();
                return;
            }
            if (++vueltas < 200)
                QTimer::singleShot(0, contexto.data(), *this);
        }
    };
    QTimer::singleShot(0, contexto, Intento{contexto, listo, paso});
}

void DentroDeSuEspera(QObject* contexto, const std::function<QWidget*()>& cual, const std::function<void(QWidget*)>& paso,
                      QString* falla)
{
    // The show's own loop is the one running when the window is found
    // shown; a turn of a loop below it means the show returned.
    struct Vigia {
        QPointer<QObject> contexto;
        QPointer<QWidget> ventana;
        int nivel = 0;
        int vueltas = 0;
        QString* falla = nullptr;
        void operator()()
        {
            if (!contexto || QThread::currentThread()->loopLevel() < nivel)
                return;
            if (++vueltas < kVueltas) {
                QTimer::singleShot(0, contexto.data(), *this);
                return;
            }
            if (falla)
                *falla = QStringLiteral("the window's show went on after it ended; it was ended by force");
            if (ventana)
                Terminar(ventana);
        }
    };
    CuandoEste(contexto, [cual] {
        QWidget* w = cual();
        return w && w->isVisible();
    }, [contexto, cual, paso, falla] {
        QPointer<QWidget> w(cual());
        const int nivel = QThread::currentThread()->loopLevel();
        paso(w);
        QTimer::singleShot(0, contexto, Vigia{contexto, w, nivel, 0, falla});
    });
}

QString TomaClicYTecla(QWidget* ventana)
{
    QWindow* nativa = ventana ? ventana->windowHandle() : nullptr;
    if (!nativa || !ventana->isVisible())
        return QStringLiteral("the window is not shown");
    if (ventana->isMinimized())
        return QStringLiteral("the window is minimized");
    Contador contador(ventana);
    QTest::mouseClick(nativa, Qt::LeftButton, Qt::NoModifier, Libre(ventana));
    QTest::keyClick(nativa, Qt::Key_Shift);
    QStringList perdidos;
    if (contador.clics == 0)
        perdidos << QStringLiteral("the click");
    if (contador.teclas == 0)
        perdidos << QStringLiteral("the key");
    return perdidos.isEmpty() ? QString() : perdidos.join(QStringLiteral(" and ")) + QStringLiteral(" did not reach it");
}

} // namespace ModalReal
