#pragma once
// "Promociones": the active promotions that apply to one dated service, under
// a header with the service's data. Opened modally by the services-on-sale
// board, which sets the properties from its current row; nothing is saved.

#include <QString>

#include "ui/Ventana.h"

class QLineEdit;
class QPushButton;
class vaSpread;

class frmPromociones : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString CabeceraOrigen MEMBER CabeceraOrigen)
    Q_PROPERTY(QString CabeceraDestino MEMBER CabeceraDestino)
    Q_PROPERTY(QString Calidades MEMBER Calidades)
    Q_PROPERTY(QString ServicioID MEMBER ServicioID)
public:
    explicit frmPromociones(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    QString Fecha;
    QString CabeceraOrigen;
    QString CabeceraDestino;
    QString Calidades;
    QString ServicioID;

    QLineEdit* txtEmpresa;
    QLineEdit* txtServicio;
    QLineEdit* txtFecha;
    QLineEdit* txtCabeceraOrigen;
    QLineEdit* txtCabeceraDestino;
    QLineEdit* txtCalidades;
    vaSpread* grdPromociones;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;
};
