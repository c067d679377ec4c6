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
    fpText* fpConductor[3];
    fpText* fpAuxiliar;
    fpDateTime* fpNacConductor[3];
    fpDateTime* fpNacAuxiliar;
    CuadroCombo* cmbServiciosTLegal;
    CuadroCombo* cmbModalidadPrestacion;
    CuadroCombo* cmbKUVCliente;
    QPushButton* cmdSeleccionServicioTipoLegal;
    QPushButton* cmdSeleccionModalidadPreastacion;
    QPushButton* cmdSeleccionCliente;
    QCheckBox* chkCNRTListaPaxAutom;
    QLineEdit* fpContenidoTuristico;

    // Stores the header; true when the server took it.
    bool GrabarCabecera() override;
    // The name, document type, number, birth date and sex of a crew member.
    QWidget* CampoTripulante(int miembro, int campo) const;
    QString TextoTripulante(int miembro, int campo) const;
    QString FechaTripulante(int miembro) const;
    CamposTripulante Tripulante(int miembro) const override;
    // The entry/exit cards of the crew.
    void ImprimirTarjetasES() override;

protected:
    bool Form_Load() override;

private:
    void CargarListas();
    void CargarCabecera();
    void CargarContextoImpresion();
    void HabilitarCampos(bool habilitado);
};
