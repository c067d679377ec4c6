#pragma once
// A web message after login: an http or https address opens in the user's
// browser; an HTML file beside the program is shown here.

#include "ui/Ventana.h"

class QFrame;
class QPushButton;
class QSplitter;
class QTextBrowser;
class QTimer;

class frmZolmMensajesWeb : public Ventana {
    Q_OBJECT
public:
    explicit frmZolmMensajesWeb(QWidget* padre = nullptr);

    QString Titulo;
    QString URL;

    QSplitter* SSSplitter1;
    QFrame* SSPanel1;
    QPushButton* cmdAceptar;
    QTextBrowser* WebBrowser1;
    QTimer* Timer1;

protected:
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    void Navegar();
};
