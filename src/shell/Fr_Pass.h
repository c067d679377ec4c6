#pragma once
// The password change of the logged-in user. Both passwords travel enciphered
// exactly as at login.

#include <QDialog>

class ClsAplicacion;
class QPushButton;
class fpText;

class Fr_Pass : public QDialog {
    Q_OBJECT
public:
    explicit Fr_Pass(QWidget* padre = nullptr);

    // True only after the server accepted the change.
    bool Resultado = false;
    ClsAplicacion* g_apl = nullptr;

    fpText* tx_claAnt;
    fpText* tx_claNue;
    fpText* tx_claRep;
    QPushButton* B_Aceptar;
    QPushButton* B_PunCan;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Aceptar();
    void Reintentar();
};

namespace NEEDED1 {
// Opens a new password-change window; true only when the password was changed.
bool CambiarClave(const QString& usuario);
// A password as the server keeps it: upper-cased, trailing blanks removed,
// apostrophes replaced, the installation's suffix appended, enciphered.
QString ClaveCifrada(const ClsAplicacion& app, const QString& clave);
}
