#pragma once
// The password change of the logged-in user. Both passwords travel enciphered
// exactly as at login.

#include "ui/Ventana.h"

class ClsAplicacion;
class QGroupBox;
class QLabel;
class QPushButton;
class fpText;

class Fr_Pass : public Ventana {
    Q_OBJECT
public:
    explicit Fr_Pass(QWidget* padre = nullptr);

    // True only after the server accepted the change.
    bool Resultado = false;
    ClsAplicacion* g_apl = nullptr;

    QLabel* L2;
    QLabel* Label1;
    QLabel* Label2;
    fpText* tx_claAnt;
    fpText* tx_claNue;
    fpText* tx_claRep;
    QGroupBox* SSFrame2;
    QPushButton* B_Aceptar;
    QPushButton* B_PunCan;

private:
    void Aceptar();
    void Reintentar();
};
