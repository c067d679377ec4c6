#pragma once
// Adds an occupation to the list international passenger data refers to;
// on success it tells the passenger list that opened it to reload them.

#include "ui/Ventana.h"

class QFrame;
class QLineEdit;
class QPushButton;

class frmOcupaciones : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int AplicacionExistente MEMBER AplicacionExistente)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmOcupaciones(QWidget* padre = nullptr);

    int AplicacionExistente = 1;
    bool Exito = false;

    QLineEdit* txtDescripcion;
    QFrame* panFondo;
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;
    QFrame* fraBotones;
    QPushButton* cmdTraficoAceptar;
    QPushButton* cmdTraficoCancelar;

    bool Grabar();

protected:
    bool Form_Load() override;
};
