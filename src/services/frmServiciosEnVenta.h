#pragma once
// The services-on-sale board.

#include "shell/VentanaPendiente.h"

class frmServiciosEnVenta : public VentanaPendiente {
    Q_OBJECT
public:
    explicit frmServiciosEnVenta(QWidget* padre = nullptr);
};
