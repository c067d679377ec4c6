#pragma once
// What the two stop-closing screens of a dated service share: the service
// key they open on, the service and departure shown bold, the date range
// with its "=" button, the release time before the departure, the checks and
// the confirmation before a save, the save's answer (which writes the
// board's Exito) and the history of closures of the range.

#include <QDate>
#include <QDateTime>
#include <QString>

#include "ui/Ventana.h"

class ClsAplicacion;
class CuadroCombo;
class LoteLlamadas;
class QLabel;
class QPushButton;
class RespuestaGrabacion;
class fpDateTime;
class fpLongInteger;
class vaSpread;

class InhabilitacionParadas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
public:
    QString Empresa;
    QString Servicio;
    QString Fecha;  // the departure, "dd/mm/yyyy hh:nn"

    QLabel* lblServicio;
    QLabel* lblFecha;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    fpLongInteger* fpHorasAntes;
    CuadroCombo* cmbTipoTiempo;

    // Loads the closures' history of a service for the departures from desde
    // to hasta into the grid.
    static void CargarHistorial(ClsAplicacion& app, vaSpread* grilla, const QString& empresa, const QString& servicio,
                                const QDate& desde, const QDate& hasta);

protected:
    explicit InhabilitacionParadas(QWidget* padre);

    // The fields as a load leaves them: both dates on the departure's day,
    // a release of 0 hours and the service's code shown.
    void IniciarCampos(const QDateTime& salida);
    // An empty date is refused with the focus on it.
    bool ValidarFechas();
    // The range (not backwards) and the user's confirmation of its days.
    bool ConfirmarRango();
    // Sends a save's text and reads its answer row.
    RespuestaGrabacion EnviarGrabacion(const LoteLlamadas& lote);
    // A refusal is shown; an acceptance says so and writes the board's Exito.
    bool InformarGrabacion(const RespuestaGrabacion& respuesta);
};
