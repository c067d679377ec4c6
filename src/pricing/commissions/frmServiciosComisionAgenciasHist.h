#pragma once
// "Historial de Comision por Servicios": the recorded changes of the
// commission marks of a dated service (Tipo "SE") or of a service model (any
// other Tipo; Servicio is then the model's code), each change with the
// agencies it changed.

#include <QString>

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmServiciosComisionAgenciasHist : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString Tipo MEMBER Tipo)
public:
    explicit frmServiciosComisionAgenciasHist(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    QString Fecha;
    QString Tipo;

    // The agencies of the change with that identifier.
    void CargarDetalle(const QString& id);

    vaSpread* grdCabeceras;
    vaSpread* grdDetalles;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    bool DeServicio() const { return Tipo == QLatin1String("SE"); }
    QString IdDeFila(int fila) const;
};
