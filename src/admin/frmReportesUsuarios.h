#pragma once
// The per-user report configuration.

#include "shell/VentanaPendiente.h"

class frmReportesUsuarios : public VentanaPendiente {
    Q_OBJECT
public:
    explicit frmReportesUsuarios(QWidget* padre = nullptr);

    // Set by the caller before the window is shown.
    QString Empresa;
    int Aplicacion = 0;
};
