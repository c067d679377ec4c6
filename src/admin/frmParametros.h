#pragma once
// "Parametros": the menu of the traffic department's parameter editors, each
// button by its right; "Combinaciones" shows only while connections are in use.

#include "ui/Ventana.h"

class QPushButton;

class frmParametros : public Ventana {
    Q_OBJECT
public:
    explicit frmParametros(QWidget* padre = nullptr);

    QPushButton* cmdGenerales;
    QPushButton* cmdPlanillaInfServ;
    QPushButton* cmdParadaTrafico;
    QPushButton* cmdParametrosCombinaciones;
    QPushButton* cmdTiempoSugerido;
    QPushButton* cmdPromociones;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;
};
