#pragma once
// "Paradas Agencias de Tráfico": which traffic office each stop of a company
// belongs to. The user picks a company, a country and a province, searches
// the stops, ticks those wanted and applies a traffic office to them. Opened
// modally by the parameters menu; it returns nothing.

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class ComboQueRecarga;
class CuadroCombo;
class QCheckBox;
class QLabel;
class QPushButton;
class vaSpread;

class frmAgenciasTraficoParadas : public Ventana {
    Q_OBJECT
public:
    explicit frmAgenciasTraficoParadas(QWidget* padre = nullptr);

    void CargarAgencias();
    void Buscar();
    void AplicarAgencia();

    CuadroCombo* cmbAgenciasTrafico;
    QPushButton* cmdSeleccionarAgencias;
    QCheckBox* chkMarcarTodo;
    QPushButton* cmdAplicar;
    CuadroCombo* cmbEmpresas;
    CuadroCombo* cmbPais;
    CuadroCombo* cmbProvincia;
    QPushButton* cmdSeleccionarEmpresas;
    QPushButton* cmdSeleccionarPais;
    QPushButton* cmdSeleccionarProvincia;
    QPushButton* cmdBuscar;
    QLabel* lblBusqueda;
    vaSpread* grdParadas;
    QPushButton* cmdSalir;

protected:
    bool Form_Load() override;

private:
    enum Columna { ParadaId, Parada, Descripcion, Pais, Partido, Provincia, Asignado, Agencia, CantidadColumnas };
    void EmpresaElegida();
    void CargarProvincias();
    void VaciarParadas();

    int m_col[CantidadColumnas] = {};
    clsGrilla m_busqueda;
    ComboQueRecarga* m_empresa = nullptr;
};
