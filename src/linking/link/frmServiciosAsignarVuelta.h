#pragma once
// Pairs a dated outbound service with the service that makes its return
// trip, or releases the pairing it has. The window shows the outbound
// service with its stops and its current return, lists the return
// candidates the server offers (from the outbound destination back to its
// origin, after its arrival) with the route of the one under the cursor,
// and on "Aceptar" pairs with that candidate or removes the pairing marked
// for removal. The board reads TuvoModificaciones and searches again.
//
// The board sets Empresa (which empties the stop list), Servicio, Fecha,
// FechaLlegada, Recorrido, Origen and Destino, adds the outbound stops with
// RecorridoAgregarParada, sets ServicioVueltaCodigo and ServicioVueltaFecha,
// and shows the window modally.

#include <QString>
#include <QVector>
#include <memory>

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsGrilla;
class vaSpread;

class frmServiciosAsignarVuelta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa READ GetEmpresa WRITE SetEmpresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString FechaLlegada MEMBER FechaLlegada)
    Q_PROPERTY(QString Recorrido MEMBER Recorrido)
    Q_PROPERTY(QString Origen MEMBER Origen)
    Q_PROPERTY(QString Destino MEMBER Destino)
    Q_PROPERTY(QString ServicioVueltaCodigo MEMBER ServicioVueltaCodigo)
    Q_PROPERTY(QString ServicioVueltaFecha MEMBER ServicioVueltaFecha)
    Q_PROPERTY(bool TuvoModificaciones MEMBER TuvoModificaciones)
public:
    explicit frmServiciosAsignarVuelta(QWidget* padre = nullptr);
    ~frmServiciosAsignarVuelta() override;

    struct Parada {
        QString Nombre, Llega, Sale;
    };

    QString GetEmpresa() const { return m_empresa; }
    void SetEmpresa(const QString& empresa);
    QString Servicio;
    QString Fecha;          // day first, as the board shows it
    QString FechaLlegada;   // day first
    QString Recorrido;
    QString Origen;
    QString Destino;
    QString ServicioVueltaCodigo;
    QString ServicioVueltaFecha;
    bool TuvoModificaciones = false;
    const QVector<Parada>& ParadasIda() const { return m_paradas; }

    QGroupBox* Frame1;
    QLineEdit* txtCodigo;
    QLineEdit* txtFecha;
    QLineEdit* txtRecorrido;
    QLineEdit* txtOrigen;
    QLineEdit* txtDestino;
    vaSpread* grdServicioIdaRecorrido;
    QGroupBox* frameVuelta;
    QLineEdit* txtVueltaCodigo;
    QLineEdit* txtVueltaFecha;
    QPushButton* cmdQuitarAsignacion;
    QGroupBox* Frame2;
    vaSpread* grdServicios;
    QLabel* lblBusqueda;
    vaSpread* grdServicioVueltaRecorrido;
    QLineEdit* txtServicioVueltaCodigo;
    QLineEdit* txtServicioVueltaFecha;
    QLineEdit* txtServicioVueltaRecorrido;
    QLineEdit* txtServicioVueltaOrigen;
    QLineEdit* txtServicioVueltaDestino;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    Q_INVOKABLE void RecorridoAgregarParada(const QString& parada, const QString& llega, const QString& sale);
    void CargarRecorridoIda();
    void CargarGrillaServiciosVuelta();
    void CargarRecorridoVuelta(int fila);
    void ServicioVueltaCargarDatos(int fila);
    void Desvincular();
    bool HayDesasignacion() const;
    bool HayServicioSeleccionado() const;
    bool HayCambiosSinGuardar() const override { return HayServicioSeleccionado() || HayDesasignacion(); }
    void Guardar();
    void Salir();
    void cmdCancelar_Click();
    void cmdQuitarAsignacion_Click();
    // A key typed on the candidate grid (Windows character code).
    void grdServicios_KeyPress(int codigo);

protected:
    bool Form_Load() override;

private:
    void MostrarCandidato(int fila);
    void Vincular(int fila);
    void Desvincularlos();
    QString Celda(const QString& columna, int fila) const;

    QString m_empresa;
    QVector<Parada> m_paradas;
    std::unique_ptr<clsGrilla> m_busqueda;
    int m_filaCargada = 0;
};
