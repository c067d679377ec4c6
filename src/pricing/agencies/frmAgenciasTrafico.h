#pragma once
// "Agencias de Trafico": the traffic offices a dated service on sale (Tipo
// "S") or a service model (any other Tipo) is assigned to; the user ticks
// them and the whole assignment is sent in one batch. Opened modally by the
// services-on-sale board (Empresa, Servicio, Fecha, FechaDMA) and by the
// model editor (Empresa, Servicio: the model's code).

#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QLineEdit;
class QPushButton;
class vaSpread;

class frmAgenciasTrafico : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString FechaDMA MEMBER FechaDMA)
    Q_PROPERTY(QString Tipo MEMBER Tipo)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
public:
    explicit frmAgenciasTrafico(QWidget* padre = nullptr);

    QString FechaDMA;
    QString Tipo;
    QString Empresa;
    QString Servicio;
    QString Fecha;

    // Sends the assignment; true (the window closes) when the server took it.
    bool Grabar();

    QLineEdit* txtEmpresa;
    QLineEdit* txtServicio;
    QLineEdit* txtFecha;
    QLabel* lblFecha;
    QLabel* Picture1;
    vaSpread* grdAgencias;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    bool DeServicio() const { return Tipo == QLatin1String("S"); }
    int Columna(const char* encabezado) const;
};
