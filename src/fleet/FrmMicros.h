#pragma once
// The bus register.

#include "shell/VentanaPendiente.h"

class FrmMicros : public VentanaPendiente {
    Q_OBJECT
public:
    explicit FrmMicros(QWidget* padre = nullptr);
};
