#pragma once
// "Gestión de Asistencias": registers that a driver has presented himself
// at the first of his shifts the server offers; the server stamps the
// time. The window stays open for the next driver.

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class fpText;
class vaSpread;

class frmAsistenciaGuardias : public Ventana {
    Q_OBJECT
public:
    explicit frmAsistenciaGuardias(QWidget* padre = nullptr);

    CuadroCombo* cboEmpresaLegajo;
    QPushButton* cmdEmpresas;
    fpText* txtLegajo;
    QLabel* lblLegajo;
    QLabel* lblEstaPresente;
    vaSpread* grdGuardias;
    QLabel* lblOfiTraf;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    bool Design() override;
    void CargarDatosIniciales();
    void BuscarLegajo();
    void TraerGuardias();
    void LimpiarConductor();
    // False when nothing was registered (the driver and the list stay).
    bool Aceptar();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Presente(bool presente);
    bool m_sinGuardias = false;
    bool m_disenioAplicado = false;
};
