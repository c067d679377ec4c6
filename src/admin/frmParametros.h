#pragma once
// The parameters menu.

#include "shell/VentanaPendiente.h"

class frmParametros : public VentanaPendiente {
    Q_OBJECT
public:
    explicit frmParametros(QWidget* padre = nullptr);
};
