#pragma once
// The history of the sections closed for sale and opened again on the
// departures of a service code between two dates, as the server lists it.
//
//   frmServiciosInhabilitarPNuevoHistorial h(this);
//   h.Empresa = e; h.Servicio = s; h.FechaDesde = "dd/mm/yyyy"; h.FechaHasta = "dd/mm/yyyy";
//   Plataforma::MostrarModal(&h);

#include <QString>

#include "ui/Ventana.h"

class QGroupBox;
class QPushButton;
class QWidget;
class vaSpread;

class frmServiciosInhabilitarPNuevoHistorial : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QString FechaHasta MEMBER FechaHasta)
public:
    explicit frmServiciosInhabilitarPNuevoHistorial(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    QString FechaDesde;
    QString FechaHasta;

    QGroupBox* fraPrincipal;
    vaSpread* grdHistorico;
    QWidget* fraContenedor;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    void CargarHistorial();
};
