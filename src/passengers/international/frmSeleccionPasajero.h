#pragma once
// A document type and number form the international passenger list shows;
// it has no behaviour of its own and is left through its close box.

#include "ui/Ventana.h"

class CuadroCombo;
class QPushButton;
class fpText;

class frmSeleccionPasajero : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int AplicacionExistente MEMBER AplicacionExistente)
public:
    explicit frmSeleccionPasajero(QWidget* padre = nullptr);

    int AplicacionExistente = 1;
    CuadroCombo* cmbTipoDocumento;
    QPushButton* cmdSeleccionarTipoDocumento;
    fpText* fpDoc;
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;
};
