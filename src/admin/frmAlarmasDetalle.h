#pragma once
// "Detalle de alarma": the tickets missing from an agency's stock, which print.

#include <QString>
#include <QVariant>

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmAlarmasDetalle : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString Alarma MEMBER Alarma)
    Q_PROPERTY(QVariant ObjetoCrystal MEMBER ObjetoCrystal)
public:
    explicit frmAlarmasDetalle(QWidget* padre = nullptr);

    QString Empresa;
    QString Agencia;
    QString Alarma;
    QVariant ObjetoCrystal;

    vaSpread* grdAlarmasDetalle;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;

    bool Design() override;
    void Imprimir();
};
