#pragma once
// The route-sheet print window of the report models 3, 7, 39 and 40. Its
// caller sets the service and the report control, shows it modally and
// relies only on its returning when closed.

#include <QDialog>
#include <QPointer>

#include "platform/ControlReporte.h"

class QPushButton;

class frmHojaDeRutaMirn : public QDialog {
    Q_OBJECT
public:
    explicit frmHojaDeRutaMirn(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    QString Fecha;       // departure date and time, "dd/mm/yyyy hh:nn"
    bool VacioLinea = false;
    QPointer<Plataforma::ControlReporte> oCrystal;
    QString Llama;       // "Trafico" gives the traffic layout
    qint16 ModeloId = 0;

protected:
    void done(int resultado) override;

private:
    QPushButton* cmdVolver;
};
