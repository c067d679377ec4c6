#pragma once
// A company's expense parameters: the version in force, edited and saved as
// a new version, and past versions shown read-only from the history.

#include <QList>
#include <array>

#include "ui/Ventana.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class fpCurrency;
class fpDateTime;
class fpLongInteger;
class fpText;

class frmReintegroParametros : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString Item MEMBER Item)
public:
    explicit frmReintegroParametros(QWidget* padre = nullptr);

    QString Empresa;
    int TipoOperacion = 0;
    QString Item = QStringLiteral("0");

    // Breakfast, lunch, snack, dinner.
    std::array<fpDateTime*, 4> fpCobra2{}, fpNoCobra2{};
    std::array<QLabel*, 4> fpCobra{}, fpNoCobra{};
    QLabel* lblEmpresa;
    std::array<fpCurrency*, 4> fpValor{};
    fpCurrency* fpValorCama;
    std::array<QCheckBox*, 5> chkBloquea{};
    fpLongInteger *fpCamaDesde1, *fpCamaHasta1, *fpCamaDesde2, *fpCamaHasta2, *fpCamaDesde3;
    fpCurrency *fpCamaValor1, *fpCamaValor2, *fpCamaValor3;
    QCheckBox* chkCamaAdicional;
    fpDateTime *fpCamaAdicionalDesde2, *fpCamaAdicionalHasta2;
    QLabel *fpCamaAdicionalDesde, *fpCamaAdicionalHasta;
    fpCurrency* fpCamaAdicionalValor;
    QRadioButton *optModoCalculoH, *optModoCalculoS, *optOtrosGastosR, *optOtrosGastosN;
    QCheckBox *chkReimpresion, *chkMasdeunReintegro, *chkImpresionMuestraLista;
    fpText *lblAltaUsuario, *lblAltaFecha;
    QGroupBox *fraGastos, *fraValores, *fraCama, *fraAdicional;
    QPushButton *cmdAceptar, *cmdCancelar, *cmdHistorial, *cmdVolver;

    // The checks of a save in order; false (with its message and focus) at the first that fails.
    bool ValidarParametros();
    void Aceptar();
    void VerHistorial();

protected:
    bool Form_Load() override;

private:
    void CargarVersion();
    void AjustarModo();
    bool GrabarParametros();
};
