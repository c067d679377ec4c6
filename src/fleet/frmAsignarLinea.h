#pragma once
// "Asignar Línea": puts one bus on another line of its company.

#include "DialogoDatoMicro.h"

class frmAsignarLinea : public DialogoDatoMicro {
    Q_OBJECT
public:
    explicit frmAsignarLinea(QWidget* padre = nullptr);
};
