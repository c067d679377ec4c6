#pragma once
// Looks up earlier international passengers by name and/or document number
// and lists the matches to consult.

#include "ui/Ventana.h"

class QLineEdit;
class QPushButton;
class fpText;
class vaSpread;

class frmPasajerosIntBusqueda : public Ventana {
    Q_OBJECT
public:
    explicit frmPasajerosIntBusqueda(QWidget* padre = nullptr);

    fpText* txtNombre;
    fpText* txtDocumento;
    vaSpread* grdResultado;
    QPushButton* cmdBuscar;
    QPushButton* cmdVolver;

    void Buscar();

protected:
    bool Form_Load() override;
};
