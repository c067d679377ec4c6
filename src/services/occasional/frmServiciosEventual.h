/*
 * Holds the state and widgets of a window where stops move between two grids: the route in
 * grdRecorridoOriginal and the stops on offer in grdLocalidadesDisponibles. The methods that edit
 * the route finish in RecalcularTramos, which rebuilds the figures and colours derived from dates
 * and times. The selection windows answer by writing RutaCreada and RecorridoCreado by property
 * name, so those names must stay in step with the Q_PROPERTY lines.
 */
#pragma once
// An occasional service: a copy of a service on sale over an edited route,
// for one departure or for every confirmed date of a range.

#include <QDateTime>
#include <QStringList>
#include <memory>

#include "ui/Ventana.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class clsGrilla;
class fpDateTime;
class vaSpread;

class frmServiciosEventual : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Camino MEMBER Camino)
    Q_PROPERTY(QDateTime Fecha MEMBER Fecha)
    Q_PROPERTY(QString ServicioClaseOriginal MEMBER ServicioClaseOriginal)
    Q_PROPERTY(bool PermisoModificarClase MEMBER PermisoModificarClase)
    Q_PROPERTY(QString RutaCreada MEMBER RutaCreada)
    Q_PROPERTY(QString RecorridoCreado MEMBER RecorridoCreado)
public:
    explicit frmServiciosEventual(QWidget* padre = nullptr);
    ~frmServiciosEventual() override;

    QString Empresa;
    QString Servicio;
    QString Camino;
    QDateTime Fecha;
    QString ServicioClaseOriginal;
    bool PermisoModificarClase = false;
    QString RutaCreada;
    QString RecorridoCreado;

    QGroupBox* fraServicio;
    QLabel* lblServicio;
    QLabel* lblFecha;
    fpDateTime* fpFechaHasta;
    QGroupBox* fraRecorrido;
    QLabel* lblServicioN;
    QLabel* lblFechaN;
    QLabel* lblRutaN;
    QLabel* lblRecorridoN;
    vaSpread* grdRecorridoOriginal;
    QPushButton* cmdRestarDia;
    QPushButton* cmdAgregarDia;
    QPushButton* cmdSeleccionarRecorrido;
    QPushButton* cmdQuitarParada;
    QGroupBox* fraParadas;
    vaSpread* grdLocalidadesDisponibles;
    QLabel* lblBusqueda;
    QPushButton* cmdAgregarParadaArriba;
    QPushButton* cmdQuitarSeleccion;
    QPushButton* cmdAgregarParadasAbajo;
    QFrame* fraBotones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;
    QLabel* lblGenerarRangos;

    // When not 0, CalcularFecha keeps the date of the stop above even if the time is not later; at
    // 0 such a time moves to the next day.
    int PermiteTramosNegativos = 0;
    // Codes of the stops taken off the route, in removal order.
    QStringList ParadasQuitadas;
    // Highest order number shown in column 1 of the stops on offer; the marked rows are numbered
    // from 1 to this value without gaps.
    int CantidadSeleccionadas = 0;

    // Route editing (also reached by the tests).
    void MarcarParada(int fila);
    void QuitarSeleccion();
    void AgregarParadas(bool arriba);
    void QuitarParadas();
    void MoverDia(int dias);
    void FechaHoraEditada(int fila);
    void RecalcularTramos();
    // The mark is the row's background colour, so repainting a row also changes its selection.
    bool FilaMarcada(int fila) const;

    void cmdSeleccionarRecorrido_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdVolver_Click();

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void PrepararGrillas();
    void FormatoFilaRecorrido(int fila);
    void CalcularFecha(int fila);
    QDate FechaBase() const;
    // Sends the route temp rows followed by the matching call; false when the call failed.
    bool EnviarRutaTemporal(bool conRutas, QStringList& rutas, QList<QPair<QString, QString>>& pares);
    void AplicarHorario();
    bool CrearRecorrido(const QString& ruta);
    QString ElegirClase();
    void GenerarUno(const QString& ruta, const QString& recorrido);
    void GenerarRango(const QString& ruta, const QString& recorrido);
    void EstadoTerminado();
    void FijarExitoTablero(bool exito);
    QDateTime SalidaNueva() const;

    // May be null: AgregarParadas tests it before resetting the search.
    std::unique_ptr<clsGrilla> m_busqueda;
    bool m_creado = false;
    // True while the code itself writes route cells, so that those writes can be told apart from
    // the user's edits.
    bool m_recalculando = false;
};
