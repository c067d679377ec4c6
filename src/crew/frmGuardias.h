#pragma once
// The guard-shift list.

#include "shell/VentanaPendiente.h"

class frmGuardias : public VentanaPendiente {
    Q_OBJECT
public:
    explicit frmGuardias(QWidget* padre = nullptr);
};
