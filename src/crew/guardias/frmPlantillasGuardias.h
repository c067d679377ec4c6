#pragma once
// "Plantillas de Guardias": the guard-shift templates of a company and a
// traffic office. Voids and reactivates them, and opens the template
// editor and the generation of shifts from a template.

#include "ui/Ventana.h"

class CuadroCombo;
class FiltroGuardias;
class ListaCatalogo;
class QCheckBox;
class QLabel;
class QPushButton;
class vaSpread;

class frmPlantillasGuardias : public Ventana {
    Q_OBJECT
public:
    explicit frmPlantillasGuardias(QWidget* padre = nullptr);
    ~frmPlantillasGuardias() override;

    CuadroCombo* cboEmpresa;
    QCheckBox* chkTodasEmpresas;
    QPushButton* cmdSeleccionarEmpresa;
    CuadroCombo* cboOfiTrafico;
    QLabel* lblOfiTrafico;
    QCheckBox* chkTodasAgencias;
    QPushButton* cmdSeleccionarOficinaTrafico;
    QPushButton* cmdBuscar;
    vaSpread* griPlantillas;
    QLabel* lblBusqueda;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdAnular;
    QPushButton* cmdConsultar;
    QPushButton* cmdGenerarGuardias;
    QPushButton* cmdCancelar;

    bool Design() override;
    bool PermiteCambiarOfiTrafico() const;
    void Buscar();
    void ActualizarBotonAnular(int fila = 0);

    enum Columna {
        ColEmp = 1, ColOfiTrafico, ColId, ColCodigo, ColDescripcion, ColDesde, ColHasta, ColAnulado, ColAltaUsuario,
        ColAltaFecha, ColSeGeneraron, ColEmpresaDesc, ColAgenciaDesc
    };

protected:
    bool Form_Load() override;

private:
    void PrepararGrilla();
    bool ValidarFila();
    QString Dato(int columna) const;
    void AbrirEditor(int tipoOperacion);
    void Anular();
    void Generar();
    void VaciarLista();

    FiltroGuardias* Filtro;
    ListaCatalogo* Lista;
    bool m_disenioAplicado = false;
};
