#pragma once
// The route-sheet print window of the report models 3, 7, 39 and 40. Its
// caller sets the service, the model and the report control, shows it
// modally and relies only on its returning when closed.

#include <QPointer>

#include "VentanaHojaDeRuta.h"
#include "platform/ControlReporte.h"

class frmHojaDeRutaMirn : public VentanaHojaDeRuta {
    Q_OBJECT
public:
    explicit frmHojaDeRutaMirn(QWidget* padre = nullptr);

    QPointer<Plataforma::ControlReporte> oCrystal;
    qint16 ModeloId = 0;

protected:
    void done(int resultado) override;
};
