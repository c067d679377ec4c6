#pragma once
// The warning shown before a service's quality is changed over a date range
// when some of its departures have seats of their qualities held at a ticket
// office: the departures with a mark each, and whether to go on. It answers
// in its caller's ModificaconCalidad (the service data editor).
//
//   auto aviso = RegistroVentanas::Crear("frmServiciosCalidadesValidar", editor);
//   aviso->Fijar("Empresa", e).Fijar("Servicio", s).Fijar("FechaDesde", d).Fijar("FechaHasta", h);
//   aviso->Design();
//   if (aviso->Leer("CalidadesenTaquilla").toBool())
//       Plataforma::MostrarModal(aviso.get());   // the editor's ModificaconCalidad says whether to save

#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmServiciosCalidadesValidar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QString FechaHasta MEMBER FechaHasta)
    Q_PROPERTY(bool CalidadesenTaquilla MEMBER CalidadesenTaquilla)
public:
    explicit frmServiciosCalidadesValidar(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    QString FechaDesde;
    QString FechaHasta;
    // After Design: a listed departure has qualities held at a ticket office.
    bool CalidadesenTaquilla = false;

    // Loads the window (not shown) and the list, and sets CalidadesenTaquilla.
    bool Design() override;

    vaSpread* grdServicios;
    QLabel* imgOK;
    QLabel* imgRojo;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* cmdModificar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    void Responder(bool modificar);
};
