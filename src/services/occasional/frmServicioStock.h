#pragma once
// The seat stock of a service by agency, read only: what the board shows
// when an occasional service is refused because the service has stock.

#include <QPointer>

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmServicioStock : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* apl MEMBER apl)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
public:
    explicit frmServicioStock(QWidget* padre = nullptr);

    QPointer<QObject> apl;
    // The company of the service the board worked on; the shared selected company when none is given.
    QString Empresa;
    QString Servicio;
    QString Fecha;

    bool Design() override;

    vaSpread* griAgencias;
    QPushButton* cmdAceptar;
};
