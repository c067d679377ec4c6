#pragma once
// Confirms the payment of the selected vouchers, with a settlement number,
// and writes the answer into the window that opened it.

#include <QPointer>

#include "ui/Ventana.h"

class QPushButton;
class fpLongInteger;

class frmPagoRendicionConfirmar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* callerForm MEMBER callerForm)
    Q_PROPERTY(bool Aceptado MEMBER Aceptado)
public:
    explicit frmPagoRendicionConfirmar(QWidget* padre = nullptr);

    QPointer<QObject> callerForm;
    // Whether the user accepted: the close box and "&Cancelar" are a cancel.
    bool Aceptado = false;

    fpLongInteger* fpNumeroRendicion;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

private:
    void Responder(bool aceptar);
};
