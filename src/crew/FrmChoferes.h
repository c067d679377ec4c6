#pragma once
// "Personal": the staff register of one company. Its drivers and auxiliaries
// with a detail panel for the active row, the printed lists of drivers and of
// auxiliaries, and the doors to the staff alarms, the day-state calendar and
// catalogue, the state templates and the fixed driver pairs. Opened modally
// by the main window without properties; it only reads and prints.

#include <memory>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
namespace Plataforma {
class ControlReporte;
}
class QLabel;
class QLineEdit;
class QPushButton;
class vaSpread;

class FrmChoferes : public Ventana {
    Q_OBJECT
public:
    explicit FrmChoferes(QWidget* padre = nullptr);
    ~FrmChoferes() override;

    // "&Buscar/Refrescar".
    void Buscar();
    // The details of a grid row; 0 or an empty grid empties the panel.
    void MostrarDetalle(int fila);
    // "C&onductores" ("CH") and "&Auxiliares" ("AZ").
    void Imprimir(const QString& tipo);

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdEmpresaSeleccionar;
    vaSpread* Gr_MaeCho;
    QLabel* lblBusqueda;
    QLineEdit* txtApellidoNombre;
    QLineEdit* txtTipoDoc;
    QLineEdit* txtDocumento;
    QLineEdit* txtVtoRegNac;
    QLineEdit* txtVtoRegProv;
    QLineEdit* txtDomicilio;
    QLineEdit* txtLocalidad;
    QLineEdit* txtTelefono;
    QLineEdit* txtEstado;
    QPushButton* B_Buscar;
    QPushButton* B_ImpCho;
    QPushButton* b_ImpAza;
    QPushButton* cmdAlarmas;
    QPushButton* cmdEstados;
    QPushButton* cmdPersonalEstados;
    QPushButton* B_PlantillasEstados;
    QPushButton* cmbParejas;
    QPushButton* cmdSalir;

protected:
    bool Form_Load() override;

private:
    void VaciarPanel();
    void EmpresaElegida();
    void Alarmas();
    void AbrirDialogo(const char* clase, bool conEmpresaTexto, bool conEmpresaCodigo);
    void PintarFilas();
    Plataforma::ControlReporte* ControlReporte();

    clsGrilla m_busqueda;
    int m_colAlarma = -1;
};
