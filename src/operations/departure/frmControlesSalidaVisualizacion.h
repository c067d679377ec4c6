#pragma once
// The wall board of a head office: the departures of a window around the
// present, refreshed from the server's clock on the fifth minute after the
// last search, with a zoom for reading from afar.

#include "ListaControlesSalida.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

class frmControlesSalidaVisualizacion : public ListaControlesSalida {
    Q_OBJECT
public:
    explicit frmControlesSalidaVisualizacion(QWidget* padre = nullptr);
    ~frmControlesSalidaVisualizacion() override;

    static constexpr int kIntervaloMs = 60000;
    static constexpr double kLetraMaxima = 96, kLetraMinima = 2;

    qint16 ContadorTicks = 0;

    bool Design() override;

    QGroupBox* fmeBusqueda;
    QLabel* lblCabTrafico;
    QGroupBox* fmeSalida;
    QPushButton* cmdZoomIn;
    QPushButton* cmdZoomOut;
    QPushButton* cmdCancelar;
    QTimer* Timer;

    void cmdBuscar_Click();
    void Timer_Timer();
    void Zoom(bool aumentar);
    // The font size of the data cells.
    double TamanoLetra() const;

protected:
    bool Form_Load() override;

private:
    void PrepararGrilla();
    bool BuscarSalidas();
    void FijarVentana();
    void AjustarAltoFilas();

};
