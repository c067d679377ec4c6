#pragma once
// "Tipos de Tarifa": gives services on sale a fare type, many at a time: the
// user applies a fare type to selected rows, as often as needed, and saves
// the marked rows in one send. Opened modally by the services-on-sale board
// with Empresa and TipoDeOperacion ("M" may change, "C" consult only); it
// writes the board's Exito.

#include <QString>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class vaSpread;

class frmTiposTarifasAsi : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString TipoDeOperacion MEMBER TipoDeOperacion)
public:
    explicit frmTiposTarifasAsi(QWidget* padre = nullptr);

    QString Empresa;
    QString TipoDeOperacion;

    void AplicarTipoTarifa();
    bool HayCambios() const;
    bool HayCambiosSinGuardar() const override { return HayCambios(); }
    // Sends the marked rows; true when the server took every one (the rows
    // it refused stay marked).
    bool GrabarCambios();
    void Aceptar();
    void Cancelar();

    CuadroCombo* cmbTiposTarifas;
    QLabel* lblTitulo;
    QPushButton* cmdSeleccionarTipoTarifa;
    QPushButton* cmdAplicar;
    QLabel* lblBusqueda;
    vaSpread* grdPrincipal;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdCopiarAlPortapapeles;

protected:
    bool Form_Load() override;

private:
    enum Columna { TipoTarifa, Cambio, Codigo, FechaAsignar, Hora, Ori, Des, CantidadColumnas };
    QString Texto(Columna c, int fila) const;
    void FijarExito(bool exito);

    int m_col[CantidadColumnas] = {};
    clsGrilla m_busqueda;
};
