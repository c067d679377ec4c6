#pragma once
// The alcohol-test results of the two drivers of one printed form, saved
// once the user has typed the form's control number.

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QPushButton;
class fpDoubleSingle;

class frmControlesSalidaAlcGrilla_Editar : public Ventana {
    Q_OBJECT
public:
    explicit frmControlesSalidaAlcGrilla_Editar(QWidget* padre = nullptr);

    QString Resultado2, Resultado1, FormularioID, Conductor2, Conductor1, Destino, Origen, Fecha, Empresa, Conductor2Id,
        Conductor1Id;

    QGroupBox* frmServicio;
    QLabel* lblEmpresa;
    QLabel* lblFecha;
    QLabel* lblOrigen;
    QLabel* lblDestino;
    QLabel* lblConductor1;
    QLabel* lblConductor2;
    fpDoubleSingle* fpResultado1;
    fpDoubleSingle* fpResultado2;
    QPushButton* B_Agregar;
    QPushButton* B_Cancelar;

    void B_Agregar_Click();

protected:
    bool Form_Load() override;
};
