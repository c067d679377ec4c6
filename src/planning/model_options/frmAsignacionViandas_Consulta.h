#pragma once
// "Consulta de Items Asignados": the items one meal type is made of, read
// only. The meal types dialog sets Id and TipoVianda ("code - description")
// and shows it; "&Volver" closes it.

#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmAsignacionViandas_Consulta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString TipoVianda MEMBER TipoVianda)
    Q_PROPERTY(qint32 Id MEMBER Id)
public:
    explicit frmAsignacionViandas_Consulta(QWidget* padre = nullptr);

    QString TipoVianda;
    qint32 Id = 0;

    QLabel* lblVianda;
    vaSpread* grd;
    QPushButton* cmdCancelar;

    void CargarGrilla();

protected:
    bool Form_Load() override;
};
