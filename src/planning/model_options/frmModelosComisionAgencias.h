#pragma once
// "Comisiones x Agencias": the selling agencies of a model's company, each
// marked when it earns its commission on the model's services, with its
// surcharge. "&Aceptar" sends the rows changed or marked in one batch and
// closes; a refused save keeps the dialog with its marks. "&Historial" shows
// the model's recorded changes. The model editor opens it with Empresa and
// Servicio (the model's code) and reads nothing back.

#include "ui/ComisionesAgencias.h"

class frmModelosComisionAgencias : public ComisionesAgencias {
    Q_OBJECT
public:
    explicit frmModelosComisionAgencias(QWidget* padre = nullptr);

    bool Grabar() override;

protected:
    bool Form_Load() override;
    void Historial() override;
};
