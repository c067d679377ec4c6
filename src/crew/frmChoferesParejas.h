#pragma once
// "Choferes parejas": the fixed driver pairs of one company. Drivers not yet
// in a pair on the left, the pairs on the right; drivers go into a half by
// drag and drop, Enter or a button, and come out the same way; empty pairs
// disappear and the pairs are renumbered. "&Aceptar" saves the whole list in
// one batch. The caller sets Empresa (the company combo's text) and shows it.

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class vaSpread;

class frmChoferesParejas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmChoferesParejas(QWidget* padre = nullptr);

    QString Empresa;

    void CargarConductores();
    void PonerConductor();
    void AgregarPareja();
    void VaciarMitad();
    void Compactar();
    void LlenarHuecos();
    void Grabar();
    void SacarConductor(const QString& legajo, const QString& empresa);
    void DevolverConductor(const QString& empresa, const QString& legajo, const QString& nombre);

    CuadroCombo* cmbEmpresas;
    QPushButton* cmdSeleccionarEmpresa;
    vaSpread* grdConductores;
    vaSpread* grdParejas;
    QLabel* lblBusqueda;
    QLabel* lblBusqueda2;
    QPushButton* cmdInsertar;
    QPushButton* cmdLmpiar;
    QPushButton* cmbConductor;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    void FormatearGrillas();
    void Pintar(int desde);
    QString CodigoCombo() const;

    clsGrilla m_busquedaParejas;
    clsGrilla m_busquedaConductores;
};
