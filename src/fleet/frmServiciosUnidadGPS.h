#pragma once
// "Consulta al Sistema de Posicionamiento Global ": the last position a bus's
// GPS reported (time, street, town, district, province, speed and heading),
// shown only when the company's bus-position service answered with one; from
// it the public web map of that position.

#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;

class frmServiciosUnidadGPS : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Interno MEMBER Interno)
    Q_PROPERTY(QString Chasis MEMBER Chasis)
public:
    explicit frmServiciosUnidadGPS(QWidget* padre = nullptr);

    QString Empresa; // company code
    QString Interno;
    QString Chasis;

    // Asks for the bus's position and shows it modally, or says why there is none.
    Q_INVOKABLE void ConsultarGPS(const QString& Empresa, const QString& Interno, const QString& Chasis);

    // The compass text of a heading in whole degrees; empty for a negative one.
    static QString SentidoADescripcion(qint16 sentido);
    // A heading as the service gives it, rounded to whole degrees (a half to
    // the even neighbour); empty for a text that is not a number of 16 bits.
    static QString DescripcionDeSentido(const QString& sentido);

    QString Latitud() const { return m_latitud; }
    QString Longitud() const { return m_longitud; }

    QLabel* txtEmpresa;
    QLabel* txtInterno;
    QLabel* txtChasis;
    QLabel* txtFecha;
    QLabel* txtCalle;
    QLabel* txtLocalidad;
    QLabel* txtPartido;
    QLabel* txtProvincia;
    QLabel* txtVelocidad;
    QLabel* txtSentido;
    QPushButton* Command1;
    QPushButton* cmdSalir;

private:
    void VerMapa();

    QString m_latitud;
    QString m_longitud;
};
