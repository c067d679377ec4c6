#pragma once
// The login window. Its load prepares the whole session before the user types
// anything (INI file, PC checks, settings, connection); "Aceptar" logs in.

#include "ui/Ventana.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Fr_Login : public Ventana {
    Q_OBJECT
public:
    explicit Fr_Login(QWidget* padre = nullptr);

    QLabel* Label1;
    QLineEdit* C_UsuID;
    QLabel* Label2;
    QLineEdit* C_UsuPWD;
    QPushButton* Command3D2;
    QPushButton* B_LogCan;

protected:
    // The load; false when it ended the program.
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Aceptar();
    void Cancelar();
};
