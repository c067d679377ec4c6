#pragma once
// One staff member's vouchers of a company still to be accounted for, the
// overdue ones marked, with their view, settlement and the person's account.

#include <QPointer>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmReintegrosConsultaLegajo : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString LegEmpresa MEMBER LegEmpresa)
    Q_PROPERTY(QString Legajo MEMBER Legajo)
public:
    explicit frmReintegrosConsultaLegajo(QWidget* padre = nullptr);

    QPointer<QObject> ObjetoCrystal;
    QString Empresa, LegEmpresa, Legajo;

    QLabel* lblEmpresa;
    QLabel* lblEmpresaLegajo;
    QLabel* lblLegajo;
    vaSpread* grdPersonalReintegros;
    QLabel* lblTotalPendienteRendicion;
    QPushButton* cmdConsultar;
    QPushButton* cmdRendir;
    QPushButton* cmdCuentaCorriente;
    QPushButton* cmdVolver;

    void Llenar();
    void Consultar();
    void Rendir();
    void CuentaCorriente();

protected:
    bool Form_Load() override;

private:
    QString Dato(const char* encabezado) const;
};
