#pragma once
// The traffic office's cash hub: the current account of the workstation's
// agency with one company over a date range (debit, credit and running
// balance, the closing balance), and a side bar, reduced to the user's
// rights, that opens the cash and the reimbursement-settlement windows.

#include <QList>

#include "ui/Ventana.h"

class BarraLateral;
class CuadroCombo;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmTraficoCaja : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaNombre MEMBER EmpresaNombre)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString AgenciaDescripcion MEMBER AgenciaDescripcion)
public:
    explicit frmTraficoCaja(QWidget* padre = nullptr);
    ~frmTraficoCaja() override;

    QString Empresa;
    QString EmpresaNombre;
    QString Agencia;
    QString AgenciaDescripcion;

    void Consultar();
    // What a click on a side-bar link with that key does.
    void EjecutarClave(const QString& clave);

    QFrame* fraBotones;
    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    QLineEdit* txtAgenciaCodigo;
    QLineEdit* txtAgenciaDescripcion;
    QLabel* lblSaldo;
    QPushButton* cmdAgenciaBuscar;
    QPushButton* cmdVolver;
    vaSpread* grdCaja;
    BarraLateral* dxSideBar1;
    QMenu* mnuPopSideBar;
    QAction* mnuPopSideBarGrandes;
    QAction* mnuPopSideBarChicos;
    QGroupBox* Frame1;
    QList<QPushButton*> Permisos;  // the nineteen rights, in their table's order

    QPushButton* Permiso(const char* nombre) const;

protected:
    bool Form_Load() override;

private:
    void CargarDiseno();
    void FormatearGrilla();
    void AplicarPermisosBarra();
    void MarcarItemSinPermiso(int indice);
    void CambiarTamanoIconos(bool grandes);
    void SeleccionarEmpresa();
    void AbrirReintegrosMovimiento(int fila);
    bool EmpresaElegida(bool recortada);
    void AbrirTablas();
    void AbrirIngreso();
    void ImprimirListado();
    void AbrirCierreCaja();
    void AbrirMovimientosCaja();
    void AbrirRendicionPEVM();
    void AbrirConsultaReintegros();
    void AbrirARendir();
    void AbrirTiposComprobante();
    void AbrirOrganismosViales();
};
