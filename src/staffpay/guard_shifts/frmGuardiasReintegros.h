#pragma once
// The drivers of one guard shift whose attendance was closed, with their
// attendance and closing times and a mark on those already reimbursed;
// "Asignar Reintegro" opens the editor for the driver selected. The shift's
// company comes as the opener shows it ("ZOL" or "ZOL Zolm Bus").

#include "ui/DatosGuardia.h"

class QGroupBox;
class QLabel;
class QPushButton;
class vaSpread;

class frmGuardiasReintegros : public DatosGuardia {
    Q_OBJECT
    Q_PROPERTY(int TipoOperacion READ LeerTipoOperacion)
    Q_PROPERTY(int Conductores READ Conductores)
public:
    explicit frmGuardiasReintegros(QWidget* padre = nullptr);

    int LeerTipoOperacion() const { return 0; }
    // The drivers listed.
    int Conductores() const;

    enum Columna { ColId = 1, ColEmpresa, ColLegajo, ColEmpleado, ColAsistencia, ColCierre, ColReintegrado, ColOrden };

    QGroupBox* fmeDatosPlantilla;
    QGroupBox* fmeConductores;
    vaSpread* grdEmpleados;
    QLabel* imgReint;
    QPushButton* cmdAplicar;
    QGroupBox* fmeBotones;
    QPushButton* cmdVolver;

    // Loads the window; true when at least one driver is listed (the opener shows it only then).
    bool Design() override;
    void CargarDatosIniciales();
    void AsignarReintegro();
    bool Reintegrado(int fila) const;
    // The company code of the shift, without its description.
    QString EmpresaCodigo() const;

protected:
    bool Form_Load() override;

private:
    void FormatearGrilla();
    void MarcarReintegrado(int fila);
};
