#pragma once
// "Traspaso de Pasajeros": the passengers of a second service, chosen here,
// are dragged onto seats of the service picked on the board (and back), on
// the passenger seat board; "Aceptar" sends every passenger of both with
// where it is now and where it was loaded from, applied all or nothing.
// The caller holds service 1's transfer lock; the window locks service 2.

#include <QDateTime>

#include "ui/Ventana.h"

class GrillaPasajeros;
class LoteLlamadas;
class QPushButton;
class TableroPasajeros;

class frmServiciosRevolear2 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString ServicioEmpresa1 MEMBER ServicioEmpresa1)
    Q_PROPERTY(QString ServicioCodigo1 MEMBER ServicioCodigo1)
    Q_PROPERTY(QString ServicioFecha1 MEMBER ServicioFecha1)   // "mm/dd/yyyy hh:nn"
    Q_PROPERTY(QString ServicioCalidad1 MEMBER ServicioCalidad1)
    Q_PROPERTY(QString ServicioEmpresa2 MEMBER ServicioEmpresa2)
    Q_PROPERTY(QString ServicioCodigo2 MEMBER ServicioCodigo2)
    Q_PROPERTY(QString ServicioFecha2 MEMBER ServicioFecha2)
    Q_PROPERTY(QString ServicioCalidad2 MEMBER ServicioCalidad2)
    Q_PROPERTY(QString ProcedimientoAlta MEMBER ProcedimientoAlta)
    Q_PROPERTY(QString FormaAlta MEMBER FormaAlta)
    Q_PROPERTY(bool OrigenSobreButacas READ OrigenSobreButacas WRITE SetOrigenSobreButacas)
public:
    explicit frmServiciosRevolear2(QWidget* padre = nullptr);
    ~frmServiciosRevolear2() override;

    QString ServicioEmpresa1;
    QString ServicioCodigo1;
    QString ServicioFecha1;
    QString ServicioCalidad1;
    QString ServicioEmpresa2;
    QString ServicioCodigo2;
    QString ServicioFecha2;
    QString ServicioCalidad2;
    // The save's apply call and the form it is given ("0" a transfer; an
    // earlier apply call takes none: empty).
    QString ProcedimientoAlta = QStringLiteral("Servicios_Revoleo_Alta3");
    QString FormaAlta = QStringLiteral("0");

    // A ticket's origin end released over the seat column takes the first stop.
    bool OrigenSobreButacas() const;
    void SetOrigenSobreButacas(bool valor);

    TableroPasajeros* Tablero;
    QPushButton* cmdSeleccionar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The save's batch: the clear call, one row per passenger, the apply call.
    LoteLlamadas LoteTraspaso() const;

    // The passengers moved and not saved.
    bool HayCambiosSinGuardar() const override;

protected:
    bool Form_Load() override;
    void hideEvent(QHideEvent* evento) override;

private:
    bool CargarServicio(int lado);
    void cmdSeleccionar_Click();
    void cmdAceptar_Click();
    void Soltado(GrillaPasajeros* destino, QWidget* origen, int fila, int col);
    void ReglaT(int fila, int col);
    void ReglaV(int fila);
    // Gives service 2's lock back, when the window holds one.
    void LiberarServicio2();

    // The service 2 this window holds locked ("TRP").
    bool m_bloqueado2 = false;
    QString m_empresaBloqueada;
    QString m_codigoBloqueado;
    QDateTime m_salidaBloqueada;
};
