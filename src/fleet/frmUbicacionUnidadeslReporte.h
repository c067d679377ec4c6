#pragma once
// "Ubicación de Unidades por Agencias de Tráfico": prints where the buses are
// on one day, seen from the stops of a traffic agency: those arriving there
// (by destination) or leaving from there (by origin), for the services of one
// company or of all. Opened modally by the services-on-sale board with
// AgenciaTrafico (its traffic-agency combo text); it returns nothing.

#include <QString>
#include <QVariant>

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QPushButton;
class QRadioButton;
class fpDateTime;

class frmUbicacionUnidadeslReporte : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString AgenciaTrafico MEMBER AgenciaTrafico)
    Q_PROPERTY(QVariant ObjetoCrystal MEMBER ObjetoCrystal)
public:
    explicit frmUbicacionUnidadeslReporte(QWidget* padre = nullptr);

    QString AgenciaTrafico;
    // Kept; the report runs on the main window's control.
    QVariant ObjetoCrystal;

    void Imprimir();

    CuadroCombo* cmbEmpresas;
    QPushButton* cmdSeleccionarEmpresas;
    QCheckBox* chkTodasEmpresas;
    CuadroCombo* cmbAgenciasTrafico;
    QPushButton* cmdSeleccionarAgencias;
    CuadroCombo* cboCabeceradeTrafico;
    QPushButton* cmdSeleccionarAgenciaCabeceraTrafico;
    CuadroCombo* cmbEmpresa;
    QPushButton* cmdEmpresaSeleccionar;
    QCheckBox* chkTodasEmpresa;
    fpDateTime* fpFecha;
    QRadioButton* Muestra[2]; // 0 origin, 1 destination
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    void CargarAgencias();
    void TodasEmpresasCambiada();
    void TodasEmpresaCambiada();

    int m_muestra = 0;
    bool m_todasEmpresasServicio = false;
};
