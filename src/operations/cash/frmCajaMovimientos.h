#pragma once
// The cash movements of the traffic office's agency for one company between
// two dates, of every payment form or of one, and their printed list.

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmCajaMovimientos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Administradora MEMBER Administradora)
public:
    explicit frmCajaMovimientos(QWidget* padre = nullptr);

    QString Agencia;
    QString Empresa;
    QString Administradora;

    bool Design() override;

    QGroupBox* fraBusqueda;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    CuadroCombo* cmbTipoMovimiento;
    QPushButton* cmdSeleccionarTipoMovimiento;
    QCheckBox* chkTiposMovTodos;
    CuadroCombo* cmbFormasPago;
    QPushButton* cmdSeleccionarFormasPago;
    QCheckBox* chkFormasPagoTodas;
    QPushButton* cmdBuscar;
    vaSpread* grdMovimientos;
    QFrame* fraBotones;
    QLabel* lblAgencia;
    QLabel* lblEmpresa;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;

    bool ValidarDatos();
    void CargarGrilla();
    void FormatearGrilla();
    void ImprimirMovimientos();

protected:
    bool Form_Load() override;
};
