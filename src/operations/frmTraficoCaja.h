#pragma once
// The traffic office's cash section.

#include "shell/VentanaPendiente.h"

class frmTraficoCaja : public VentanaPendiente {
    Q_OBJECT
public:
    explicit frmTraficoCaja(QWidget* padre = nullptr);
};
