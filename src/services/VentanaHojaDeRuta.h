#pragma once
// What the two route-sheet windows share: the service they are opened for,
// the caller's name and the empty-run flag, and their "Volver" button.

#include <QDialog>

class QPushButton;

class VentanaHojaDeRuta : public QDialog {
    Q_OBJECT
public:
    VentanaHojaDeRuta(const QString& nombre, const QString& titulo, QWidget* padre);

    QString Empresa;
    QString Servicio;
    QString Fecha;  // departure date and time, "dd/mm/yyyy hh:nn"
    QString Llama;  // "Trafico" gives the traffic layout
    bool VacioLinea = false;

    QPushButton* cmdVolver;
};
