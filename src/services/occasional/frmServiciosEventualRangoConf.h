#pragma once
// Confirms the dates of a range of occasional services: the server's check
// of the range as a grid of stops by dates, the dates left out, and the
// calls that take them out of the range work.

#include <QDateTime>
#include <QStringList>

#include "app/Llamada.h"
#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmServiciosEventualRangoConf : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Ruta MEMBER Ruta)
    Q_PROPERTY(QString Recorrido MEMBER Recorrido)
    Q_PROPERTY(QStringList ParadasQuitadas MEMBER ParadasQuitadas)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QDateTime Fecha MEMBER Fecha)
    Q_PROPERTY(QDateTime FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QDateTime FechaHasta MEMBER FechaHasta)
    Q_PROPERTY(QString Conexion MEMBER Conexion)
    Q_PROPERTY(int CantidadAGenerar MEMBER CantidadAGenerar)
    Q_PROPERTY(bool Cancelado MEMBER Cancelado)
public:
    explicit frmServiciosEventualRangoConf(QWidget* padre = nullptr);

    QString Ruta;
    QString Recorrido;
    QStringList ParadasQuitadas;
    QString Servicio;
    QString Empresa;
    QDateTime Fecha;
    QDateTime FechaDesde;
    QDateTime FechaHasta;

    // The exclusion calls, one per unmarked date, with bound values.
    LoteLlamadas StringRangosGenerar;
    QString Conexion;
    int CantidadAGenerar = 0;
    bool Cancelado = false;

    static inline const QColor ColorNoBloqueado{255, 120, 120};
    static inline const QColor ColorNoGenerar{0, 255, 255};

    QLabel* lblRutaN;
    QLabel* lblRecorridoN;
    QLabel* lblCantidadAGenerar;
    vaSpread* grdServicios;
    QLabel* lblMensajeNoBloqueadoColor;
    QLabel* lblMensajeNoGenerarColor;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    bool FechaMarcada(int col) const;
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Chequear();
    void MarcarQuitadas();
    void Contar();
    void Desmarcar(int col, const QColor& color);
};
