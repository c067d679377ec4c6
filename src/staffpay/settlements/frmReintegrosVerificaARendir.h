#pragma once
// While a voucher is printed: the person's earlier vouchers still to be
// accounted for, and how much of each is deducted from the new one.

#include "platform/Importe.h"
#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class fpCurrency;
class vaSpread;

class frmReintegrosVerificaARendir : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Reintegro MEMBER Reintegro)
    Q_PROPERTY(QString EmpresaLegajo MEMBER EmpresaLegajo)
    Q_PROPERTY(QString Legajo MEMBER Legajo)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
public:
    explicit frmReintegrosVerificaARendir(QWidget* padre = nullptr);

    bool Exito = false;
    QString Empresa, Reintegro, EmpresaLegajo, Legajo, Agencia;

    Importe MontoPendiente() const { return m_pendiente; }
    Importe Restante() const { return m_restante; }
    // Marks or unmarks a row, as a click on it does.
    void AlternarFila(int fila);
    void Seleccionar();

    QLabel* lblEmpresa;
    QLabel* lblReintegro;
    QLabel* lblAsignado;
    fpCurrency* fpTotalAutorizado;
    fpCurrency* fpNoAutorizado;
    fpCurrency* fpARendir;
    fpCurrency* fpTotal;
    vaSpread* grdReintegros;
    QPushButton* cmdSeleccionar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    void Distribuir();
    Importe Autorizado() const;

    Importe m_pendiente;
    Importe m_restante;
    int m_colNumero = -1, m_colPendiente = -1, m_colMarca = -1, m_colDescontar = -1;
};
