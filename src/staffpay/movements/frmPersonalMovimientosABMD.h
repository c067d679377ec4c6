#pragma once
// One movement type of the staff current accounts: a new one (code,
// description and sign) or the description of a stored one.

#include "ui/Ventana.h"

class QCheckBox;
class QLabel;
class QPushButton;
class fpText;

class frmPersonalMovimientosABMD : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString AltaUsuario MEMBER AltaUsuario)
    Q_PROPERTY(QString AltaFecha MEMBER AltaFecha)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString Suma MEMBER Suma)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(qint32 TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmPersonalMovimientosABMD(QWidget* padre = nullptr);

    QString AltaUsuario, AltaFecha, Descripcion, Suma, Codigo;
    qint32 TipoOperacion = 0;   // 0 add, 1 modify
    QString Empresa;

    fpText *txtCodigo, *txtDescripcion;
    QCheckBox* chkSuma;
    QLabel *lblAltaUsuario, *lblAltaFecha;
    QPushButton *cmdAceptar, *cmdCancelar;

    void Aceptar();

protected:
    bool Form_Load() override;
};
