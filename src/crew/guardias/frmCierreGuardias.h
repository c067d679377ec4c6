#pragma once
// "Cierre de Guardias": closes the open shifts of one driver. Each listed
// shift is given a closing date-time through the prompt "Cierre" (its
// "Cerrar" button); "Aceptar" sends one closing per dated shift, and a
// shift closed leaves the list, so a second "Aceptar" after a refusal sends
// only the rest.

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class fpText;
class vaSpread;

class frmCierreGuardias : public Ventana {
    Q_OBJECT
public:
    explicit frmCierreGuardias(QWidget* padre = nullptr);

    CuadroCombo* cboEmpresaLegajo;
    QPushButton* cmdEmpresas;
    fpText* txtLegajo;
    QLabel* lblLegajo;
    vaSpread* grdGuardias;
    QLabel* lblOfiTraf;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    enum Columna { ColId = 1, ColEmpresa, ColDescripcion, ColDesde, ColHasta, ColAsistencia, ColCierre, ColCerrar };

    bool CambiosPendientes = false;
    bool Retenido = false;

    bool Design() override;
    void CargarDatosIniciales();
    void BuscarLegajo();
    void TraerGuardias();
    void LimpiarConductor();
    void Cerrar(int fila);
    // False when nothing was sent or a closing was refused.
    bool Aceptar();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool PerderCambios();
    void ReponerEmpresa();
    void EmpresaCambiada();
    void EmpresaElegida();
    QString m_empresaRecordada;
    bool m_disenioAplicado = false;
};
