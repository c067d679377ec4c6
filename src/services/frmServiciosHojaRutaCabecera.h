#pragma once
// "Comentario en Hoja de Ruta": the route-sheet header comment of one
// service. Its caller sets the service, shows it modally and relies only on
// its returning when closed.

#include <QDialog>

class QPushButton;

class frmServiciosHojaRutaCabecera : public QDialog {
    Q_OBJECT
public:
    explicit frmServiciosHojaRutaCabecera(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    QString Fecha;  // departure date and time, "dd/mm/yyyy hh:nn"
    QString Llama;  // "Trafico" gives the traffic layout
    bool VacioLinea = false;

private:
    QPushButton* cmdVolver;
};
