#pragma once
// The login window. Its load prepares the whole session before the user types
// anything (INI file, PC checks, settings, connection); "Aceptar" logs in.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class Fr_Login : public QDialog {
    Q_OBJECT
public:
    explicit Fr_Login(QWidget* padre = nullptr);

    // The load; false when it ended the program.
    bool Form_Load();

    QLabel* Label1;
    QLineEdit* C_UsuID;
    QLabel* Label2;
    QLineEdit* C_UsuPWD;
    QPushButton* Command3D2;
    QPushButton* B_LogCan;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Aceptar();
    void Cancelar();
};

namespace FuncionesVarias {
// The session's connection text for the side connections, built by the
// login window's load (memory only).
inline QString ConexionODBC;
}

namespace NEEDED1 {
// Logs the user in: Login4, the session, the service kinds, the permissions,
// the program's clock, the post-login checks and the main window.
bool IniciarSesion(const QString& usuario, QLineEdit* clave);
}
