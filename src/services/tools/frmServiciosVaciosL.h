#pragma once
// Creates an empty positioning run: a service without passengers from one
// stop to another on a journey of a route (an existing journey, or a new one
// made together with the run), with its departure and arrival, line, seat map
// and quality. Opened blank, prefilled by the board, or as a copy of a
// service (CopiarServicio). It writes the board's Exito.
//
//   auto v = RegistroVentanas::Crear("frmServiciosVaciosL", tablero);
//   v->Fijar("Empresa", empresa).Fijar("FechaOrigen", "dd/mm/yyyy").Fijar("CopiarServicio", false);
//   Plataforma::MostrarModal(v.get());   // the board's Exito says whether a run was made

#include <QDateTime>
#include <QString>

#include "ui/Ventana.h"

class CuadroCombo;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class fpDateTime;
class fpText;
class vaSpread;

class frmServiciosVaciosL : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaSeleccionada MEMBER EmpresaSeleccionada)
    Q_PROPERTY(QString FechaOrigen MEMBER FechaOrigen)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(bool CopiarServicio MEMBER CopiarServicio)
public:
    explicit frmServiciosVaciosL(QWidget* padre = nullptr);

    QString Empresa;
    QString EmpresaSeleccionada;  // the company the board accepted last: its journeys' help
    QString FechaOrigen;  // "dd/mm/yyyy" or "dd/mm/yyyy hh:nn"
    QString Servicio;
    bool CopiarServicio = false;

    // A departure and the running time in minutes give the arrival.
    static QDateTime Llegada(const QDateTime& salida, int minutos) { return salida.addSecs(qint64(minutos) * 60); }

    QWidget* fraControles;
    CuadroCombo* cmbOrigen;
    CuadroCombo* cmbDestino;
    CuadroCombo* cmbRuta;
    CuadroCombo* cmbRecorrido;
    CuadroCombo* cmbLinea;
    CuadroCombo* cmbPlanoMicro;
    CuadroCombo* cmbCalidades;
    QPushButton* cmdSeleccionarOrigen;
    QPushButton* cmdSeleccionarDestino;
    QPushButton* cmdSeleccionarRuta;
    QPushButton* cmdSeleccionarRecorrido;
    QPushButton* cmdSeleccionarLinea;
    QPushButton* cmdSeleccionarPlanoMicro;
    QPushButton* cmdSeleccionarCalidades;
    fpDateTime* fpFechaOrigen;
    fpDateTime* fpHoraOrigen;
    fpDateTime* fpFechaDestino;
    fpDateTime* fpHoraDestino;
    QPushButton* cmdIgual;
    QPushButton* cmdVerPlanoMicro;
    vaSpread* grdRutas;
    vaSpread* grdRecorridos;
    QLabel* lblKilometros;
    QLabel* lblMinutos;
    QGroupBox* fraNuevoRecorrido;
    fpText* txtCodigoRecorrido;
    fpText* txtComentariosRecorrido;
    QPushButton* cmdMostrarAyuda;
    QWidget* fraBotones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void InicializarControles();
    void CargarDiseno();
    void LimpiarGrillas(bool rutas, bool recorrido);
    void CargarRutas();
    void CargarItemsRuta();
    void CargarRecorrido();
    int BuscarFilaParada(const QString& parada) const;
    void CalcularKilometros();
    void CalcularLlegada();
    void CalcularMinutos();
    void CambioRecorrido();
    QDateTime Salida() const;
    QDateTime LlegadaIngresada() const;
    void VerPlanoMicro();
    void MostrarAyudaRecorridos();
    bool ValidarDatos();
    void GrabarServicioVacio();
    void CargarServicioACopiar();
    void MostrarMinutos(int minutos);

    bool CalculandoLlegada = false;
};
