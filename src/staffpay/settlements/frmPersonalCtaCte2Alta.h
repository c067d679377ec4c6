#pragma once
// Posts one movement by hand to a staff member's current account.

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class fpCurrency;
class fpDateTime;
class fpText;

class frmPersonalCtaCte2Alta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Nombre MEMBER Nombre)
    Q_PROPERTY(QString Legajo MEMBER Legajo)
    Q_PROPERTY(QString EmpresaLegajo MEMBER EmpresaLegajo)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmPersonalCtaCte2Alta(QWidget* padre = nullptr);

    QString Nombre, Legajo, EmpresaLegajo, Empresa;
    // Whether a movement was posted: the close box and "&Cancelar" are a cancel.
    bool Exito = false;

    QLabel* lblPersonal;
    fpDateTime* fpFecha;
    CuadroCombo* cmbMovimientos;
    QPushButton* cmdSeleccionarMovimientos;
    fpText* txtComentario;
    fpCurrency* fpImporte;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Aceptar();

protected:
    bool Form_Load() override;

private:
    void Terminar(bool exito);
};
