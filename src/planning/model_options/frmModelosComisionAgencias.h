#pragma once
// "Comisiones x Agencias": the selling agencies of a model's company, each
// marked when it earns its commission on the model's services, with its
// surcharge. "&Aceptar" sends the rows changed or marked in one batch and
// closes; a refused save keeps the dialog with its marks. "&Historial" shows
// the model's recorded changes. The model editor opens it with Empresa and
// Servicio (the model's code) and reads nothing back.

#include <QList>
#include <QString>

#include "ui/Ventana.h"

class QLineEdit;
class QPushButton;
class vaSpread;

class frmModelosComisionAgencias : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
public:
    explicit frmModelosComisionAgencias(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;

    QLineEdit* txtEmpresa;
    QLineEdit* txtModelo;
    vaSpread* grdAgencias;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdHistorial;

    // The rows the save sends: those whose mark changed or is set now.
    QList<int> FilasAEnviar() const;
    // Sends the marks; false when the server did not take them.
    bool Grabar();

protected:
    bool Form_Load() override;

private:
    enum Columna { Codigo, Agencia, Comision, SobreTasa, ValorAux, CantidadColumnas };
    QString Texto(Columna c, int fila) const;
    void Historial();

    int m_col[CantidadColumnas] = {};
};
