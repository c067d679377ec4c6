#pragma once
// "Ocupación por Paradas": a dated service stop by stop, with the seats
// that board, leave and ride on at each, first for every agency and then
// for the sales agency chosen; the grid can be copied to the clipboard.

#include "ui/Ventana.h"

class CuadroCombo;
class QLineEdit;
class QPushButton;
class vaSpread;

class frmServiciosParadasOcupacion : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
public:
    explicit frmServiciosParadasOcupacion(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    // The departure, month first: "mm/dd/yyyy hh:nn".
    QString Fecha;

    QLineEdit* txtEmpresa;
    QLineEdit* txtServicio;
    QLineEdit* txtDia;
    QLineEdit* txtHora;
    CuadroCombo* Agencia;
    QPushButton* cmdBuscar;
    vaSpread* griParadas;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdVolver;

    void CargarOcupacion();
    void BuscarOcupacion();
    void FormatearGrilla();

protected:
    bool Form_Load() override;
};
