#pragma once
// "Comentario en Hoja de Ruta": the route-sheet header comment of one
// service. Its caller sets the service, shows it modally and relies only on
// its returning when closed.

#include "VentanaHojaDeRuta.h"

class frmServiciosHojaRutaCabecera : public VentanaHojaDeRuta {
    Q_OBJECT
public:
    explicit frmServiciosHojaRutaCabecera(QWidget* padre = nullptr);
};
