#pragma once
// The agencies of an active promotion: the company's sales agencies, ticked
// where the promotion applies; with the modify right the changed rows go in
// one batch. Opened modally by the active promotions window, which sets
// Empresa, PromocionId, Nombre and PermisoModificar and calls CargarDatos.

#include <QString>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class vaSpread;

class frmServiciosPromocionesAgencias : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(int PromocionId MEMBER PromocionId)
    Q_PROPERTY(QString Nombre MEMBER Nombre)
    Q_PROPERTY(bool PermisoModificar MEMBER PermisoModificar)
public:
    explicit frmServiciosPromocionesAgencias(QWidget* padre = nullptr);

    QString Empresa;
    int PromocionId = -1;
    QString Nombre;
    bool PermisoModificar = false;

    void CargarDatos();
    // Whether a row's tick differs from the one loaded.
    bool Cambiada(int fila) const;
    bool HayCambiosSinGuardar() const override;

    vaSpread* grdPromocionesAgencias;
    QCheckBox* chkTodas;
    QFrame* panBusqueda;
    QLabel* lblBusqueda;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

    void chkTodas_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    bool Form_Load() override;

private:
    void Disenar();

    clsGrilla m_busqueda;
    int m_columnaClick = 0;
};
