#pragma once
// "Guardias": the guard-shift board. Lists the shifts of a company, a
// traffic office and a date-and-time range, voids and reactivates them, and
// opens the shift editor, the templates, attendance, deferred attendance,
// closing and the shifts' reimbursements. Its switches come from its
// design procedure.

#include "ListaGuardias.h"

class fpDateTime;

class frmGuardias : public ListaGuardias {
    Q_OBJECT
public:
    explicit frmGuardias(QWidget* padre = nullptr);
    ~frmGuardias() override;

    fpDateTime* txtFechaDesde;
    fpDateTime* txtHoraDesde;
    fpDateTime* txtFechaHasta;
    fpDateTime* txtHoraHasta;
    QPushButton* cmdIgual;
    vaSpread* griGuardias;
    QPushButton* cmdPlantillasGuardias;
    QPushButton* cmdAsistGuardias;
    QPushButton* cmdAsistDiferida;
    QPushButton* cmdCierreGuardias;
    QPushButton* cmdAsignaReintegros;
    QPushButton* cmdConsultaReintegros;

    // The design procedure's switches; the load runs it.
    bool Design() override;
    void BuscarGuardias();

    enum Columna {
        ColEmpresa = 1, ColOfiTrafico, ColId, ColCodigo, ColDescripcion, ColDesde, ColHasta, ColAnulado,
        ColAltaUsuario, ColAltaFecha, ColEmpresaDesc, ColOficinaDesc
    };

protected:
    bool Form_Load() override;
    void Buscar() override { BuscarGuardias(); }
    void AbrirEditor(int tipoOperacion) override;

private:
    void PrepararGrilla();
    void Plantillas();
    void AbrirSinPropiedades(const char* clase);
    void AsistenciaDiferida();
    void AsignarReintegros();
    void ConsultarReintegros();
    void FijarDatosGuardia(Ventana* ventana) const;

    bool m_disenioAplicado = false;
};
