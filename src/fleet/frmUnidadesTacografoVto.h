#pragma once
// "Vencimiento Tarjetas Tacógrafo": the buses of a company whose tachograph
// card expires up to a date and time; the user stamps a new expiry and the
// staff member who changed the card on any selection of them, saves them in
// one batch, and prints the expiry list. Opened modally by the bus register
// and the services-on-sale board with Empresa (the company combo text) and
// ObjectoCrystal (the report control); it closes itself.

#include <QString>
#include <QVariant>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmUnidadesTacografoVto : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QVariant ObjectoCrystal MEMBER ObjectoCrystal)
public:
    explicit frmUnidadesTacografoVto(QWidget* padre = nullptr);

    QString Empresa;
    QVariant ObjectoCrystal;

    // Whether some row holds a change not saved yet.
    bool HayCambios() const;
    bool HayCambiosSinGuardar() const override { return HayCambios(); }
    void Buscar();
    void Aplicar();
    void Aceptar();
    void Imprimir();

    fpDateTime* fpFechaHasta;
    fpDateTime* fpHoraHasta;
    QPushButton* cmdBuscar;
    vaSpread* grdUnidades;
    QLabel* lblItems;
    QLabel* lblBusqueda;
    fpDateTime* fpVencimientoFecha;
    fpDateTime* fpVencimientoHora;
    CuadroCombo* cmbEmpresa;
    CuadroCombo* cmbPersonal;
    QPushButton* cmdSeleccionarEmpresas;
    QPushButton* cmdSeleccionarPersonal;
    QPushButton* cmdAplicar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdImprimir;

protected:
    bool Form_Load() override;

private:
    enum Columna { Interno, Dominio, Marca, Numero, Vencimiento, Chasis, Cambio, Usuario, Fecha, EmpLegajo, Legajo,
                   Apellido, CantidadColumnas };
    QString Texto(Columna c, int fila) const;
    void Poner(Columna c, int fila, const QString& texto);
    // The search limit as the calls carry it; empty when the date is missing (told and cleared).
    QString Limite();
    void CargarPersonal();
    // The staff list again only when the company left in the combo is another one.
    void CargarPersonalSiCambio();

    int m_col[CantidadColumnas] = {};
    clsGrilla m_busqueda;
    QString m_empresaLegajo, m_legajo, m_apellido;
    QString m_empresaPersonal;   // the company whose staff the list holds
};
