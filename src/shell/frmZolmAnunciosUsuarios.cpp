/*
 * Stacks a heading and two panels, and treats a key press or a click as the wish to dismiss the
 * window. The key, mouse and filter handlers all just call close(), so closeEvent is the single
 * place where the window is unloaded.
 */
#include "frmZolmAnunciosUsuarios.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/RegistroVentanas.h"

frmZolmAnunciosUsuarios::frmZolmAnunciosUsuarios(QWidget* padre) : Ventana(padre, QStringLiteral("Form1"))
{
    pnSpecials = Control<QLabel>("pnSpecials");
    SSPanel1 = Control<QFrame>("SSPanel1");
    SSPanel2 = Control<QFrame>("SSPanel2");
    // The filter catches presses on the panels before they handle them.
    for (QFrame* panel : {SSPanel1, SSPanel2})
        panel->installEventFilter(this);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(pnSpecials);
    capa->addWidget(SSPanel1, 1);
    capa->addWidget(SSPanel2, 1);
}

void frmZolmAnunciosUsuarios::Maximizar()
{
    // Without a screen of its own the window uses the primary one; with neither, its geometry and
    // panels stay unchanged.
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    setGeometry(pantalla->availableGeometry());
    pnSpecials->hide();
    SSPanel2->hide();
}

void frmZolmAnunciosUsuarios::mousePressEvent(QMouseEvent* evento)
{
    close();
    evento->accept();
}

void frmZolmAnunciosUsuarios::keyPressEvent(QKeyEvent* evento)
{
    close();
    evento->accept();
}

bool frmZolmAnunciosUsuarios::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return Ventana::eventFilter(objeto, evento);
}

void frmZolmAnunciosUsuarios::closeEvent(QCloseEvent* evento)
{
    // The base class handles the event before Descargar unloads the window.
    Ventana::closeEvent(evento);
    Descargar();
}

ZOLM_VENTANA(frmZolmAnunciosUsuarios)

#include "moc_frmZolmAnunciosUsuarios.cpp"
