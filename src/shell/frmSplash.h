#pragma once
// The splash shown for a second at start, and the about window: the module's
// name, the version and the installation's branding texts kept enciphered in
// the INI file.

#include "ui/Ventana.h"

class QLabel;
class QTimer;

class frmSplash : public Ventana {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* padre = nullptr);

    // True: splash mode (closes itself after a second, no web address).
    void SetMostrarComoSplash(bool splash) { m_splash = splash; }

    QLabel* lblModulo;
    QLabel* lblVersion;
    QLabel* lblCopyRight;
    QLabel* lblEmpresa;
    QLabel* lblDireccion;
    QLabel* lblTelefono;
    QLabel* lblWeb;
    QTimer* tmrMostrar;

protected:
    bool Form_Load() override;
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool m_splash = false;
};
