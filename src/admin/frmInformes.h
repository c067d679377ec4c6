#pragma once
// The reports menu.

#include "shell/VentanaPendiente.h"

class frmInformes : public VentanaPendiente {
    Q_OBJECT
public:
    explicit frmInformes(QWidget* padre = nullptr);
};
