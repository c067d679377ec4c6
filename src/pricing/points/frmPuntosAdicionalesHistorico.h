#pragma once
// "Puntos Adicionales - Historial": the changes of one dated service's extra
// frequent-passenger points. Opened by the points window with
// EmpresaServicio, CodigoServicio and Set_ServicioFecha ("mm/dd/yyyy hh:nn").

#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmPuntosAdicionalesHistorico : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString CodigoServicio MEMBER CodigoServicio)
    Q_PROPERTY(QString Set_ServicioFecha MEMBER Set_ServicioFecha)
public:
    explicit frmPuntosAdicionalesHistorico(QWidget* padre = nullptr);

    QString EmpresaServicio;
    QString CodigoServicio;
    QString Set_ServicioFecha;

    QLabel* LblFecSal;
    QLabel* LblSerCod;
    QLabel* LblHorSal;
    vaSpread* grdHistorial;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;
};
