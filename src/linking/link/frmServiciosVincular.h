#pragma once
// Prepares the pre-link of two dated services of one company that share one
// seat map, so that both travel on one coach. Service 1 is the board's;
// service 2 is chosen here and locked ("PRV"). Each service's seat map also
// shows the seats the other uses; a seat both use is in conflict. While
// conflicts remain, passengers are reseated inside their own service or
// taken off service 1 through the waste bin and placed again; when none
// remains, every free seat is given to one service by clicking it on that
// service's map. "Aceptar" checks, stores the seat moves and stores the
// pre-link: for each service, the seats of the coach the other one uses.
//
// The board locks service 1 with "PRV", sets the service 1 properties and
// PermisoRevoleo, shows the window modally and releases its lock afterwards.

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

#include "ui/Ventana.h"

class GrillaPasajeros;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class TableroPasajeros;
class vaSpread;

class frmServiciosVincular : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString ServicioEmpresa1 MEMBER ServicioEmpresa1)
    Q_PROPERTY(QString ServicioCodigo1 MEMBER ServicioCodigo1)
    Q_PROPERTY(QString ServicioFecha1 MEMBER ServicioFecha1)   // "mm/dd/yyyy hh:nn"
    Q_PROPERTY(QString ServicioCalidad1 MEMBER ServicioCalidad1)
    Q_PROPERTY(QString ServicioNroOrden1 MEMBER ServicioNroOrden1)
    Q_PROPERTY(bool PermisoRevoleo MEMBER PermisoRevoleo)
    Q_PROPERTY(QString ServicioEmpresa2 MEMBER ServicioEmpresa2)
    Q_PROPERTY(QString ServicioCodigo2 MEMBER ServicioCodigo2)
    Q_PROPERTY(QString ServicioFecha2 MEMBER ServicioFecha2)
    Q_PROPERTY(QString ServicioCalidad2 MEMBER ServicioCalidad2)
    Q_PROPERTY(QString ServicioNroOrden2 MEMBER ServicioNroOrden2)
    Q_PROPERTY(bool Exito READ GetExito)
public:
    explicit frmServiciosVincular(QWidget* padre = nullptr);
    ~frmServiciosVincular() override;

    QString ServicioEmpresa1;
    QString ServicioCodigo1;
    QString ServicioFecha1;
    QString ServicioCalidad1;
    QString ServicioNroOrden1;
    bool PermisoRevoleo = false;
    QString ServicioEmpresa2;
    QString ServicioCodigo2;
    QString ServicioFecha2;
    QString ServicioCalidad2;
    QString ServicioNroOrden2;
    // A pre-link was stored.
    bool GetExito() const { return m_exito; }

    // Seat colours of the seat maps and marks of the passenger grids.
    static const QColor ColorLibre, ColorSeleccionada, ColorOtroServicio, ColorConflicto;

    TableroPasajeros* Tablero;
    QLabel* lblNroOrdenServicio1;
    QLabel* lblNroOrdenServicio2;
    QPushButton* cmdSeleccionar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QSlider* Slider1;
    QSlider* Slider2;
    QGroupBox* frmReferencias;
    QLabel* lblButacasSeleccionadas;
    QLabel* lblButacasAsignadas;
    QLabel* lblButacasConflicto;

    bool HayConflictos = false;
    int ServicioActivo = 1;

    // ---- operations the tests and the events reach
    void ElegirServicio2();
    void SeleccionarButacas(vaSpread* grilla, int servicio);
    bool ButacaEnConflicto(int servicio, const QString& butaca) const;
    bool HayButacasSinSeleccionar(int servicio) const;
    bool HayMovimientos() const;
    // The passengers moved and not saved.
    bool HayCambiosSinGuardar() const override { return HayMovimientos(); }
    QString ListaButacasAsignadas(int servicio) const;
    void AceptarPreVinculacion();
    void MarcarServicioActivo(int servicio);
    // The drop rules of the passenger grids (the board's Soltado).
    void Soltado(GrillaPasajeros* destino, QWidget* origen, int fila, int col);
    // Every mark of both maps and grids drawn again from what each service uses.
    void MarcarConflictos();

protected:
    bool Form_Load() override;
    void hideEvent(QHideEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool CargarServicio(int lado);
    void MarcarConflictosGrilla(vaSpread* grilla, int servicio);
    bool MarcarButacaOtroServicio(int servicio, const QString& butaca, bool asignar, int fila, int col, bool superior);
    void PintarFilaButaca(int servicio, const QString& butaca, bool marcar, const QColor& color);
    void RecalcularConflictos();
    void AlternarSeleccionButaca(vaSpread* grilla, int servicio, int col, int fila);
    QColor ColorOcupacionButacaServicio(int servicio, const QString& butaca) const;
    bool FiltroPuntero(GrillaPasajeros* g, Qt::MouseButton boton, QPoint punto, bool presion);
    bool ValidarPreVinculacion();
    bool ValidarVinculacionServidor();
    bool GrabarMovimientos();
    void GrabarPreVinculacion();
    void AjustarFilas(int alto);
    void AjustarColumnas(int ancho);
    void LiberarServicio2();
    void VaciarServicio2();
    bool m_exito = false;
    bool m_bloqueado2 = false;
    QString m_empresaBloqueada;
    QString m_codigoBloqueado;
    QDateTime m_salidaBloqueada;
};
