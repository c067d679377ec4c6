#pragma once
// The drivers of one guard shift whose attendance was closed, with their
// attendance and closing times and a mark on those already reimbursed;
// "Asignar Reintegro" opens the editor for the driver selected.

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QPushButton;
class vaSpread;

class frmGuardiasReintegros : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int GuardiaId MEMBER GuardiaId)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString OficinaDeTrafico MEMBER OficinaDeTrafico)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString Desde MEMBER Desde)
    Q_PROPERTY(QString Hasta MEMBER Hasta)
    Q_PROPERTY(int TipoOperacion READ LeerTipoOperacion)
    Q_PROPERTY(int Conductores READ Conductores)
public:
    explicit frmGuardiasReintegros(QWidget* padre = nullptr);

    int GuardiaId = 0;
    // The shift's company as the opener shows it ("ZOL" or "ZOL Zolm Bus").
    QString Empresa;
    QString OficinaDeTrafico, Codigo, Descripcion, Desde, Hasta;
    int LeerTipoOperacion() const { return 0; }
    // The drivers listed.
    int Conductores() const;

    enum Columna { ColId = 1, ColEmpresa, ColLegajo, ColEmpleado, ColAsistencia, ColCierre, ColReintegrado, ColOrden };

    QGroupBox* fmeDatosPlantilla;
    QLabel* txtEmpresa;
    QLabel* txtOfiTrafico;
    QLabel* txtCodigo;
    QLabel* txtDescripcion;
    QLabel* txtDesde;
    QLabel* txtHasta;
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
