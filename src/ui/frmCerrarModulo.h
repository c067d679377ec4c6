#pragma once
// The connection-failure window: says the link to the database is lost and
// ends the program at once on "Aceptar" or by itself ten seconds after it
// opened; "Cancelar" hides it and the program goes on.

#include <QString>
#include <functional>

#include "Ventana.h"

class QLabel;
class QPushButton;
class QTimer;

class frmCerrarModulo : public Ventana {
    Q_OBJECT
public:
    explicit frmCerrarModulo(QWidget* parent = nullptr);

    // The lost-link window the application object opens (its EnlacePerdido).
    static void MostrarEnlacePerdido();

    QString Mensaje;
    QString Titulo;

    // Loads the window and shows Mensaje and Titulo, with their defaults when blank.
    bool Design() override;

    // Ends the program at once; tests replace it to watch the end instead.
    static std::function<void()> FinPrograma;

    QLabel* lblMensaje;
    QLabel* lblCerrar;
    QLabel* lblAdmin;
    QLabel* Image1;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QTimer* tmrCerrar;

protected:
    bool Form_Load() override;
    void hideEvent(QHideEvent* event) override;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void tmrCerrar_Timer();
    void Terminar();

    int m_segundos = 0;
};
