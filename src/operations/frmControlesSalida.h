#pragma once
// The departure-controls board.

#include "shell/VentanaPendiente.h"

class frmControlesSalida : public VentanaPendiente {
    Q_OBJECT
public:
    explicit frmControlesSalida(QWidget* padre = nullptr);
};
