#pragma once
// "Comisiones x Servicios y Agencias": the selling agencies of one dated
// service, each with whether it earns commission on it, saved in one batch.
// Opened modally by the services-on-sale board with Empresa, Servicio, Fecha
// (as the board holds it) and FechaDMA (as it shows it); Exito tells whether
// the marks were saved.

#include <QString>

#include "ui/ComisionesAgencias.h"

class frmServiciosComisionAgencias : public ComisionesAgencias {
    Q_OBJECT
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString FechaDMA MEMBER FechaDMA)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosComisionAgencias(QWidget* padre = nullptr);

    QString Fecha;
    QString FechaDMA;
    bool Exito = false;

    bool Grabar() override;

    QLineEdit* txtFecha;

protected:
    bool Form_Load() override;
    void Historial() override;

private:
    // The departure as the calls carry it.
    QString Salida() const;
};
