#pragma once
// "Gestión de Asistencias": registers that a driver has presented himself
// at the first of his shifts the server offers; the server stamps the
// time. The window stays open for the next driver.

#include "GuardiasDelConductor.h"

class frmAsistenciaGuardias : public GuardiasDelConductor {
    Q_OBJECT
public:
    explicit frmAsistenciaGuardias(QWidget* padre = nullptr);

    QLabel* lblEstaPresente;

    bool Design() override;
    void CargarDatosIniciales() override;
    void BuscarLegajo() override;
    void TraerGuardias();
    // False when nothing was registered (the driver and the list stay).
    bool Aceptar();

private:
    void Presente(bool presente);
    bool m_sinGuardias = false;
};
