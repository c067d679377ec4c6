#pragma once
// "Traspaso de Pasajeros" of the bus assignment: the passengers of a service
// go from the seat map it has (side 1) onto the new bus's (side 2), each by
// itself onto its own seat number when the window opens and the rest by
// dragging; the save sends every passenger's new seat with the map, the
// bus's chassis and the class choice. The caller holds the service's lock.

#include <QDateTime>

#include "ui/Ventana.h"

class GrillaPasajeros;
class LoteLlamadas;
class QPushButton;
class TableroPasajeros;

class frmServiciosAsignarMenor2 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool ObtieneCalidadTaquilla MEMBER ObtieneCalidadTaquilla)
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(QString NuevoChasis MEMBER NuevoChasis)
    Q_PROPERTY(QString EmpresaNuevaDistribucion MEMBER EmpresaNuevaDistribucion)
    Q_PROPERTY(QString NuevaDistribucion MEMBER NuevaDistribucion)
    Q_PROPERTY(QString ServicioEmpresa1 MEMBER ServicioEmpresa1)
    Q_PROPERTY(QString ServicioEmpresa2 MEMBER ServicioEmpresa2)
    Q_PROPERTY(QString ServicioFecha1 MEMBER ServicioFecha1)   // "dd/mm/yyyy hh:nn"
    Q_PROPERTY(QString ServicioFecha2 MEMBER ServicioFecha2)
    Q_PROPERTY(QString ServicioCodigo1 MEMBER ServicioCodigo1)
    Q_PROPERTY(QString ServicioCodigo2 MEMBER ServicioCodigo2)
    Q_PROPERTY(QString ServicioCalidad1 MEMBER ServicioCalidad1)
    Q_PROPERTY(QString ServicioCalidad2 MEMBER ServicioCalidad2)
    Q_PROPERTY(bool FechaMesPrimero MEMBER FechaMesPrimero)
    Q_PROPERTY(bool OrigenSobreButacas READ OrigenSobreButacas WRITE SetOrigenSobreButacas)
public:
    explicit frmServiciosAsignarMenor2(QWidget* padre = nullptr);
    ~frmServiciosAsignarMenor2() override;

    bool ObtieneCalidadTaquilla = false;
    bool Exito = false;
    QString NuevoChasis;
    QString EmpresaNuevaDistribucion;
    QString NuevaDistribucion;
    QString ServicioEmpresa1;
    QString ServicioEmpresa2;
    QString ServicioFecha1;
    QString ServicioFecha2;
    QString ServicioCodigo1;
    QString ServicioCodigo2;
    QString ServicioCalidad1;
    QString ServicioCalidad2;
    // The departures come "mm/dd/yyyy hh:nn" (an earlier caller's form)
    // instead of "dd/mm/yyyy hh:nn".
    bool FechaMesPrimero = false;

    // A ticket's origin end released over the seat column takes the first stop.
    bool OrigenSobreButacas() const;
    void SetOrigenSobreButacas(bool valor);

    TableroPasajeros* Tablero;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The save's batch: the clear call, one row per passenger, the apply call.
    LoteLlamadas LoteReubicacion() const;
    // Every passenger that keeps its seat number onto the new map.
    void ColocarAutomaticamente();

    // The passengers moved and not saved.
    bool HayCambiosSinGuardar() const override;

protected:
    bool Form_Load() override;

private:
    void cmdAceptar_Click();
    void Soltado(GrillaPasajeros* destino, QWidget* origen, int fila, int col);
    void ReglaN(int fila);
};
