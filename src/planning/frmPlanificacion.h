#pragma once
// The service-model planning board.

#include "shell/VentanaPendiente.h"

class frmPlanificacion : public VentanaPendiente {
    Q_OBJECT
public:
    explicit frmPlanificacion(QWidget* padre = nullptr);
};
