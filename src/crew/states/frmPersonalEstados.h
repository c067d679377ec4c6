#pragma once
// "Estados personal": the catalogue of staff day states, each with the
// swatch of its colour; states are added, modified and consulted in the
// state editor (frmPersonalEstadosABM). Adding and modifying follow the
// user's right to update the states.

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmPersonalEstados : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmPersonalEstados(QWidget* padre = nullptr);

    // Written by the editor: true after a save.
    bool Exito = false;

    vaSpread* grdEstados;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdConsultar;
    QPushButton* cmdVolver;

    void CargarEstados();
    void AgregarEstado();
    void ModificarEstado();
    void ConsultarEstado();

protected:
    bool Form_Load() override;

private:
    void MostrarColores();
    void AbrirEditor(int tipoOperacion);
};
