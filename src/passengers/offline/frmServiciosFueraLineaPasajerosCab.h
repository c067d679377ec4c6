#pragma once
// The header of an off-line service's passenger list: the bus, the manifest's
// route data, up to three drivers and an auxiliary with their documents, and
// the regulator's classification of the service; one call loads it with its
// lists and another stores it. It also prints the crew's entry/exit cards.

#include "passengers/international/CabeceraPasajeros.h"

struct CamposTripulante;
class CuadroCombo;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class fpDateTime;
class fpText;

class frmServiciosFueraLineaPasajerosCab : public CabeceraPasajeros {
    Q_OBJECT
public:
    explicit frmServiciosFueraLineaPasajerosCab(QWidget* padre = nullptr);

    QString PaisCabeceraDestino, TarjIntIdentificacion;

    QGroupBox* Frame2;
    QGroupBox* fraCabecera;
    QFrame* fraBotones;
    QFrame* panFondo;
    fpText* fpNacion;
    fpDateTime* fpConFecha;
    fpText* fpSalidaDe;
    fpText* fpEntradaA;
    fpText* fpPor;
    QLineEdit* txtConsignadoA;
    fpText* fpConductor[3];
    fpText* fpAuxiliar;
    fpDateTime* fpNacConductor[3];
    fpDateTime* fpNacAuxiliar;
    fpDateTime* fpHoraCabecera;
    // Per crew member, drivers 1 to 3 and the auxiliary (index 3).
    CuadroCombo* cmbTipoDoc[4];
    CuadroCombo* cmbSexo[4];
    fpText* fpDoc[4];
    CuadroCombo* cmbNacionalidad[4];
    CuadroCombo* cmbPaisResidencia[4];
    CuadroCombo* cmbServiciosTLegal;
    CuadroCombo* cmbModalidadPrestacion;
    CuadroCombo* cmbKUVCliente;
    QPushButton* cmdSeleccionServicioTipoLegal;
    QPushButton* cmdSeleccionModalidadPreastacion;
    QPushButton* cmdSeleccionCliente;
    QCheckBox* chkCNRTListaPaxAutom;
    QLineEdit* fpContenidoTuristico;
    QLabel* lblEmpresa;
    QLabel* lblServicio;
    QLabel* lblFecha;
    QPushButton* cmdImprimirVisas;
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;
    QPushButton* cmdTraficoAceptar;
    QPushButton* cmdTraficoCancelar;

    // Stores the header; true when the server took it.
    bool GrabarCabecera();
    // The name, document type, number, birth date and sex of a crew member.
    QWidget* CampoTripulante(int miembro, int campo) const;
    QString TextoTripulante(int miembro, int campo) const;
    QString FechaTripulante(int miembro) const;
    CamposTripulante Tripulante(int miembro) const;
    // The entry/exit cards of the crew.
    void ImprimirTarjetasES();

protected:
    bool Form_Load() override;

private:
    void CargarListas();
    void CargarCabecera();
    void CargarContextoImpresion();
    void HabilitarCampos(bool habilitado);
    void Aceptar();
};
