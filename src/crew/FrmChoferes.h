#pragma once
// The staff register.

#include "shell/VentanaPendiente.h"

class FrmChoferes : public VentanaPendiente {
    Q_OBJECT
public:
    explicit FrmChoferes(QWidget* padre = nullptr);
};
