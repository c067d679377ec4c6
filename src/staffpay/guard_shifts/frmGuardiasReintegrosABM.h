#pragma once
// The standby reimbursement of one driver for one guard shift: the meals
// earned between the start of the attendance and its close, valued with the
// expense parameters of the session's company, other expenses typed by the
// user, and the save of one guard-shift voucher.

#include <QDateTime>

#include "app/Llamada.h"
#include "staffpay/closing/CamposVale.h"
#include "staffpay/reimbursements/ParametrosGastos.h"
#include "ui/Ventana.h"

class QLabel;
class QPushButton;

class frmGuardiasReintegrosABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Desde MEMBER Desde)
    Q_PROPERTY(QString Hasta MEMBER Hasta)
    Q_PROPERTY(QString PersonalNombre MEMBER PersonalNombre)
    Q_PROPERTY(QString GuardiasPersonalId MEMBER GuardiasPersonalId)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaLegajo MEMBER EmpresaLegajo)
    Q_PROPERTY(QString Legajo MEMBER Legajo)
    Q_PROPERTY(bool Acepta READ LeerAcepta)
    Q_PROPERTY(bool Exito READ LeerExito)
    // The trip window's interface, accepted and without effect.
    Q_PROPERTY(bool PersonalTramos MEMBER PersonalTramos)
    Q_PROPERTY(QString Reintegro MEMBER Reintegro)
    Q_PROPERTY(bool HayValesAnteriores MEMBER HayValesAnteriores)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString EmpresaC1 MEMBER EmpresaC1)
    Q_PROPERTY(QString EmpresaC2 MEMBER EmpresaC2)
    Q_PROPERTY(QString EmpresaAz MEMBER EmpresaAz)
    Q_PROPERTY(QString LegajoC1 MEMBER LegajoC1)
    Q_PROPERTY(QString LegajoC2 MEMBER LegajoC2)
    Q_PROPERTY(QString LegajoAz MEMBER LegajoAz)
    Q_PROPERTY(QString ServicioEmpresa MEMBER ServicioEmpresa)
    Q_PROPERTY(QString ServicioCodigo MEMBER ServicioCodigo)
    Q_PROPERTY(QDateTime ServicioFecha MEMBER ServicioFecha)
public:
    explicit frmGuardiasReintegrosABM(QWidget* padre = nullptr);

    // The attendance's start and close, "dd/mm/yyyy hh:nn" (seconds allowed).
    QString Desde, Hasta;
    QString PersonalNombre, GuardiasPersonalId, Empresa, EmpresaLegajo, Legajo;
    bool PersonalTramos = false, HayValesAnteriores = false;
    QString Reintegro, EmpresaC1, EmpresaC2, EmpresaAz, LegajoC1, LegajoC2, LegajoAz, ServicioEmpresa, ServicioCodigo;
    int TipoOperacion = 0;
    QDateTime ServicioFecha;

    bool LeerAcepta() const { return Acepta; }
    bool LeerExito() const { return false; }

    QLabel* lblLegajo;
    CamposVale Campos;
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;

    // The version of the parameters in force ("" when the company has none) and their values.
    QString ItemParametros;
    ParametrosGastos Parametros;
    QDateTime Inicio, Fin;

    void CalcularReintegro();
    void RecalcularTotales();
    void GrabarReintegro();
    LoteLlamadas ArmarSQLGrabacion() const;

protected:
    bool Form_Load() override;

private:
    bool LeerIntervalo();
    void CargarParametros();
    void CantidadCambiada(int item);

    bool Acepta = false;
    bool Recalculando = false;
};
