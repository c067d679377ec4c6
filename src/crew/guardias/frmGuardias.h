#pragma once
// "Guardias": the guard-shift board. Lists the shifts of a company, a
// traffic office and a date-and-time range, voids and reactivates them, and
// opens the shift editor, the templates, attendance, deferred attendance,
// closing and the shifts' reimbursements. Its switches come from its
// design procedure.

#include "ui/Ventana.h"

class CuadroCombo;
class FiltroGuardias;
class ListaCatalogo;
class QCheckBox;
class QLabel;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmGuardias : public Ventana {
    Q_OBJECT
public:
    explicit frmGuardias(QWidget* padre = nullptr);
    ~frmGuardias() override;

    CuadroCombo* cboEmpresa;
    QCheckBox* chkTodasEmpresas;
    QPushButton* cmdSeleccionarEmpresa;
    CuadroCombo* cboOfiTrafico;
    QLabel* lblOfiTrafico;
    QCheckBox* chkTodasAgencias;
    QPushButton* cmdSeleccionarOficinaTrafico;
    fpDateTime* txtFechaDesde;
    fpDateTime* txtHoraDesde;
    fpDateTime* txtFechaHasta;
    fpDateTime* txtHoraHasta;
    QPushButton* cmdIgual;
    QPushButton* cmdBuscar;
    vaSpread* griGuardias;
    QLabel* lblBusqueda;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdConsultar;
    QPushButton* cmdAnular;
    QPushButton* cmdPlantillasGuardias;
    QPushButton* cmdAsistGuardias;
    QPushButton* cmdAsistDiferida;
    QPushButton* cmdCierreGuardias;
    QPushButton* cmdAsignaReintegros;
    QPushButton* cmdConsultaReintegros;
    QPushButton* cmdCancelar;

    // The design procedure's switches; the load runs it.
    bool Design() override;
    bool PermiteCambiarOfiTrafico() const;
    void BuscarGuardias();
    void ActualizarBotonAnular(int fila = 0);

    enum Columna {
        ColEmpresa = 1, ColOfiTrafico, ColId, ColCodigo, ColDescripcion, ColDesde, ColHasta, ColAnulado,
        ColAltaUsuario, ColAltaFecha, ColEmpresaDesc, ColOficinaDesc
    };

protected:
    bool Form_Load() override;

private:
    void PrepararGrilla();
    bool ValidarFila(bool rechazarAnulada);
    QString Dato(int columna) const;
    void AbrirEditor(int tipoOperacion);
    void Anular();
    void Plantillas();
    void AbrirSinPropiedades(const char* clase);
    void AsistenciaDiferida();
    void AsignarReintegros();
    void ConsultarReintegros();
    void FijarDatosGuardia(Ventana* ventana) const;

    FiltroGuardias* Filtro;
    ListaCatalogo* Lista;
    bool m_disenioAplicado = false;
};
