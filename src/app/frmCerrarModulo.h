#pragma once
// The connection-failure window: says the link to the database is lost and
// ends the program at once on "Aceptar" or by itself ten seconds after it
// opened; "Cancelar" hides it and the program goes on.

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

class frmCerrarModulo : public QDialog {
    Q_OBJECT
public:
    explicit frmCerrarModulo(QWidget* parent = nullptr);

    QString Mensaje;
    QString Titulo;

    // Shows Mensaje and Titulo, with their defaults when blank.
    void Design();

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
    void hideEvent(QHideEvent* event) override;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void tmrCerrar_Timer();
    void Terminar();

    int m_segundos = 0;
};
