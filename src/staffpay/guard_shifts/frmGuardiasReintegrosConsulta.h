#pragma once
// One guard-shift voucher in full, read only: who it was issued to and by
// whom, its items and totals, whether it was printed, paid or annulled, the
// guard shifts it pays and, when the server has them, the values first
// proposed for it.

#include <array>

#include "staffpay/closing/CamposVale.h"
#include "ui/Ventana.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class vaSpread;

class frmGuardiasReintegrosConsulta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Reintegro MEMBER Reintegro)
    Q_PROPERTY(bool LlamadoTrafico MEMBER LlamadoTrafico)
public:
    explicit frmGuardiasReintegrosConsulta(QWidget* padre = nullptr);

    QString Empresa, Reintegro;
    bool LlamadoTrafico = false;

    QGroupBox* fraInfo;
    QLabel* lblReintegroNro;
    QLabel* lblAsignadoA;
    QLabel* lblAltaUsuario;
    QLabel* lblAltaFecha;
    QTabWidget* panel;
    QWidget* tabDiferencias;
    CamposVale Campos;
    QCheckBox* chkImpreso;
    QLabel* lblReimpresion;
    QLabel* lblImpresoUsuario;
    QLabel* lblImpresoFecha;
    QCheckBox* chkCobrado;
    QLabel* lblPagadoUsuario;
    QLabel* lblPagadoFecha;
    QLabel* lblPagadoAgencia;
    QCheckBox* chkAnulado;
    QLabel* lblAnuladoUsuario;
    QLabel* lblAnuladoFecha;
    vaSpread* grdGuardias;
    // The values first proposed: breakfast, lunch, snack, dinner, bed.
    std::array<fpLongInteger*, CamposVale::kItems> CantD{};
    std::array<fpCurrency*, CamposVale::kItems> ImpD{};
    QGroupBox* fraBotones;
    QPushButton* cmdVolver;
    QWidget* panFondo;
    QPushButton* cmdVolverVentas;

    bool DiferenciasVisibles() const;

protected:
    bool Form_Load() override;

private:
    void CargarReintegroGuardia();
    void FormatearGrillaGuardias();
};
