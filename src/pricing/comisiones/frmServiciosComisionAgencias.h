#pragma once
// "Comisiones x Servicios y Agencias": the selling agencies of one dated
// service, each with whether it earns commission on it, saved in one batch.
// Opened modally by the services-on-sale board with Empresa, Servicio, Fecha
// (as the board holds it) and FechaDMA (as it shows it); Exito tells whether
// the marks were saved.

#include <QString>

#include "ui/Ventana.h"

class QLineEdit;
class QPushButton;
class vaSpread;

class frmServiciosComisionAgencias : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString FechaDMA MEMBER FechaDMA)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosComisionAgencias(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    QString Fecha;
    QString FechaDMA;
    bool Exito = false;

    // The rows the save sends: those whose mark changed or is set now.
    QList<int> FilasAEnviar() const;
    // Sends the marks; false (the window stays open) when the server did not take them.
    bool Grabar();

    QLineEdit* txtEmpresa;
    QLineEdit* txtModelo;
    QLineEdit* txtFecha;
    vaSpread* grdAgencias;
    QPushButton* cmdHistorial;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    enum Columna { Codigo, Agencia, Comision, SobreTasa, ValorAux, CantidadColumnas };
    QString Texto(Columna c, int fila) const;
    // The departure as the calls carry it.
    QString Salida() const;
    void Historial();

    int m_col[CantidadColumnas] = {};
};
