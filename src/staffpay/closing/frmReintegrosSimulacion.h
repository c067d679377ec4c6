#pragma once
// The reimbursement the server simulates for one staff member who has
// vouchers on a dated service: meals, bed, other expenses, per-service pay
// and the template's fixed amount, totalled as authorised and not.

#include "CamposVale.h"
#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class CuadroCombo;

class frmReintegrosSimulacion : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString ServEmpresa MEMBER ServEmpresa)
    Q_PROPERTY(QString ServCodigo MEMBER ServCodigo)
    Q_PROPERTY(QString ServFecha MEMBER ServFecha)
    Q_PROPERTY(QString FechaHasta MEMBER FechaHasta)
    Q_PROPERTY(QString ServId MEMBER ServId)
public:
    explicit frmReintegrosSimulacion(QWidget* padre = nullptr);

    QString ServEmpresa, ServCodigo;
    // The departure as "dd/mm/yyyy hh:nn" (seconds allowed); the arrival date, kept unused.
    QString ServFecha, FechaHasta;
    QString ServId;

    QGroupBox* fraInfo;
    QLabel* lblServEmpresa;
    QLabel* lblServServicio;
    QLabel* lblServFecha;
    CuadroCombo* cboConductor1;
    QPushButton* cmdCerrarVuelta;
    CamposVale Campos;
    QGroupBox* fraModoCalculo;
    QRadioButton* optModoCalculoHorarios;
    QRadioButton* optModoCalculoServicio;

    // Loads the service id and the staff with vouchers on it; false when there is nobody to simulate.
    bool Design() override;
    void SimularReintegro();
    void TotalizarSimulacion();

protected:
    bool Form_Load() override;
};
