/*
 * Declares a window whose inputs arrive as Qt properties: the caller sets voucher, person and
 * pending amount, Form_Load shows them, and Aceptar validates and stores.
 */
#pragma once
// Settles a voucher with one item, cash or an expense receipt.

#include "platform/Importe.h"
#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class QRadioButton;
class fpCurrency;
class fpDateTime;
class fpText;

class frmRendicionDeReintegros : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int Reintegro MEMBER Reintegro)
    Q_PROPERTY(QString ImportePendiente READ TextoPendiente WRITE FijarPendiente)
    Q_PROPERTY(QString Nombre MEMBER Nombre)
    Q_PROPERTY(QString Legajo MEMBER Legajo)
    Q_PROPERTY(QString EmpresaLegajo MEMBER EmpresaLegajo)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmRendicionDeReintegros(QWidget* padre = nullptr);

    int Reintegro = 0;
    // Upper limit for cash in Aceptar, and the point above which receipts need confirmation.
    Importe Pendiente;
    QString Nombre, Legajo, EmpresaLegajo, Empresa;
    QString TextoPendiente() const { return Pendiente.Texto(); }
    // The property carries the amount as text; here it becomes an Importe, so comparisons are made
    // on amounts and not on strings.
    void FijarPendiente(const QString& texto) { Pendiente = Importe::LeerO(texto); }

    QLabel* lblPersonal;
    QRadioButton* optEfectivo;
    QRadioButton* optComprobante;
    fpDateTime* fpFecha;
    fpCurrency* fpImporte;
    fpText* txtComentario;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Aceptar();

protected:
    bool Form_Load() override;
};
