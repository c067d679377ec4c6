#pragma once
// Warns that service models use the journey about to be modified, lists
// them and asks whether to go on.
#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmRecorridosEnModelo : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString CodigoRecorrido MEMBER CodigoRecorrido)
    Q_PROPERTY(bool Continuar READ GetContinuar)
public:
    explicit frmRecorridosEnModelo(QWidget* padre = nullptr);

    QString CodigoRecorrido;
    bool GetContinuar() const { return Continuar; }
    // Loads the models from the result set pending on the application
    // object's statement; true when there are any.
    Q_INVOKABLE bool CargarGrillaModelos();

    QLabel* Image1;
    QLabel* Label1;
    QLabel* lblRecorrido;
    vaSpread* grdModelos;
    QLabel* Label2;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

private:
    bool Continuar = false;
};
