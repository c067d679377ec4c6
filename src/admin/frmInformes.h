#pragma once
// "Informes": the menu of three reports, each button by its right; every
// report window prints on the program's report control.

#include "ui/Ventana.h"

class QPushButton;

class frmInformes : public Ventana {
    Q_OBJECT
public:
    explicit frmInformes(QWidget* padre = nullptr);

    QPushButton* cmdGerencia;
    QPushButton* cmdKilometros;
    QPushButton* cmdPersonalConceptos;
    QPushButton* cmdVolver;
};
