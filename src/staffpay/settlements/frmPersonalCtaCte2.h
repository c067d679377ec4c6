#pragma once
// A staff member's current account in a company between two dates: each
// movement with its debit, credit and running balance; its listing, the
// movement types and the entry of a movement by hand.

#include <QPointer>

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmPersonalCtaCte2 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(QString EmpresaLegajo MEMBER EmpresaLegajo)
    Q_PROPERTY(QString Legajo MEMBER Legajo)
    Q_PROPERTY(QString NombrePersonal MEMBER NombrePersonal)
public:
    explicit frmPersonalCtaCte2(QWidget* padre = nullptr);

    QPointer<QObject> ObjetoCrystal;
    QString Empresa;
    bool Exito = false;
    QString EmpresaLegajo, Legajo, NombrePersonal;

    CuadroCombo* cmbEmpresas;
    QPushButton* cmdSeleccionarEmpresas;
    CuadroCombo* cboMovimientos;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    QLabel* lblLegajo;
    QLabel* lblNombre;
    QPushButton* cmdBuscar;
    vaSpread* grdPersonalCta;
    QPushButton* cmdVolver;
    QPushButton* cmdTablaMovimientos;
    QPushButton* cmdIngresoMovimientos;
    QPushButton* cmdImprimirListadoMovimientos;

    void Buscar();
    void Imprimir();
    void TablaMovimientos();
    void IngresoMovimientos();

protected:
    bool Form_Load() override;

private:
    bool Validar();
    void EmpresaElegida();
    void Formatear();
};
