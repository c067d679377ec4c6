#pragma once
// "Seleccionar Personal": the staff that the caller's search just found,
// to pick one. It runs no query: it shows the rows the application object
// holds. "Aceptar" writes the row's values and hides the window.

#include "ui/Ventana.h"

class ListaCatalogo;
class QLabel;
class QPushButton;
class vaSpread;

class frmSeleccionaPersonalGrilla : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString TextoBuscar MEMBER TextoBuscar)
    Q_PROPERTY(QString Tipo MEMBER Tipo)
    Q_PROPERTY(QString Id MEMBER Id)
    Q_PROPERTY(QString Legajo MEMBER Legajo)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString Nombre MEMBER Nombre)
    Q_PROPERTY(QString EmpresaLegajo MEMBER EmpresaLegajo)
public:
    explicit frmSeleccionaPersonalGrilla(QWidget* padre = nullptr);
    ~frmSeleccionaPersonalGrilla() override;

    QString Empresa, TextoBuscar, Tipo;
    QString Id, Legajo, Descripcion, Nombre, EmpresaLegajo;

    vaSpread* grdGrillaASeleccionar;
    QLabel* lblBusqueda;
    QPushButton* cmdAceptarGrafico;
    QPushButton* cmdCancelarGrafico;

    void Aceptar();

protected:
    bool Form_Load() override;

private:
    ListaCatalogo* Lista;
};
