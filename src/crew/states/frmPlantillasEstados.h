#pragma once
// "Plantillas de Estados": the staff-state templates of one company. They
// are added, modified and consulted in the template editor
// (frmPlantillasEstadosABM) and annulled or activated here. Adding,
// modifying and annulling need both PermisoActualizar and the user's right.

#include "ui/Ventana.h"

class CuadroCombo;
class ListaCatalogo;
class QLabel;
class QPushButton;
class vaSpread;

class frmPlantillasEstados : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool PermisoActualizar MEMBER PermisoActualizar)
public:
    explicit frmPlantillasEstados(QWidget* padre = nullptr);
    ~frmPlantillasEstados() override;

    // Read once, at load.
    bool PermisoActualizar = false;

    CuadroCombo* EmpCod;
    QPushButton* cmdEmpresaSeleccionar;
    vaSpread* griPlantillas;
    QLabel* lblBusqueda;
    QPushButton* cmdConsultar;
    QPushButton* cmdAnular;
    QPushButton* cmdModificar;
    QPushButton* cmdAgregar;
    QPushButton* cmdCancelar;

    // The three steps of a company choice; loads the window first.
    bool Design() override;
    void CargarGrilla();
    // The list read again after a command, the same template chosen (or none).
    void Releer();
    void UbicarColumnas();
    void FormatearGrilla();
    void ActualizarBotonAnular(int fila = 0);
    void Agregar();
    void Modificar();
    void Consultar();
    void Anular();

protected:
    bool Form_Load() override;

private:
    bool ValidarEmpresaElegida();
    bool ValidarFilaSeleccionada();
    QString Dato(int col, int fila) const;
    void AbrirEditor(int tipoOperacion);
    void EmpresaElegida();
    void VaciarLista();

    ListaCatalogo* Lista;
    int m_colId = 0, m_colCodigo = 0, m_colDescripcion = 0, m_colAltaUsuario = 0, m_colAltaFecha = 0, m_colAnulado = 0;
};
