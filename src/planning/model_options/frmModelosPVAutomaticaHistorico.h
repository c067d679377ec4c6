#pragma once
// The stored history of a model's automatic sale settings, or of an outbound
// model and its return side by side. It only shows; "&Volver" unloads it.

#include <QString>

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QPushButton;
class vaSpread;

class frmModelosPVAutomaticaHistorico : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString ServicioVinculado MEMBER ServicioVinculado)
    Q_PROPERTY(bool EsIda MEMBER EsIda)
    Q_PROPERTY(bool EsIdaVuelta MEMBER EsIdaVuelta)
public:
    explicit frmModelosPVAutomaticaHistorico(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    QString ServicioVinculado;
    bool EsIda = false;
    bool EsIdaVuelta = false;

    QLabel* lblTituloServicio;
    QLabel* lblServicio;
    QLabel* lblTituloServicioVuelta;
    QLabel* lblServicioVuelta;
    vaSpread* grdHistorico;
    vaSpread* grdHistoricoVuelta;
    QGroupBox* fraVolver;
    QPushButton* cmdVolver;

    // The history of a model into a grid: a row whose first column is not
    // "1" shows only its first and its last two columns.
    void CargarGrilla(vaSpread* grilla, const QString& modelo);

protected:
    bool Form_Load() override;
};
