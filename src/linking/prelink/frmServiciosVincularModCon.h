#pragma once
// The pre-link of two dated services of one company that travel on one
// coach: their seat maps side by side with the sold, held and linked seats,
// to consult it ("C"), change its division of the seats ("M"), cancel it
// ("B") or execute it ("V"), which moves the passengers of both onto
// service 2. The services-on-sale board sets the inputs, locks both
// services for M, B and V, and reads Exito.

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

#include "ui/DivisionButacas.h"
#include "ui/Ventana.h"

class Llamada;
class LoteLlamadas;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class vaSpread;

class frmServiciosVincularModCon : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa1 MEMBER Empresa1)
    Q_PROPERTY(QString Servicio1 MEMBER Servicio1)
    Q_PROPERTY(QString ServicioFecha1 MEMBER ServicioFecha1)
    Q_PROPERTY(QString Distribucion1 MEMBER Distribucion1)
    Q_PROPERTY(QString Servicio1ParadaDesde MEMBER Servicio1ParadaDesde)
    Q_PROPERTY(QString TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString ServicioNroOrden1 MEMBER ServicioNroOrden1)
    Q_PROPERTY(QString ServicioNroOrden2 MEMBER ServicioNroOrden2)
    Q_PROPERTY(bool Exito READ GetExito)
public:
    explicit frmServiciosVincularModCon(QWidget* padre = nullptr);
    ~frmServiciosVincularModCon() override;

    QString Empresa1;
    QString Servicio1;
    QString ServicioFecha1;         // as the server returned it
    QString Distribucion1;
    QString Servicio1ParadaDesde;   // kept only
    QString TipoOperacion;          // C, M, B or V
    QString ServicioNroOrden1;
    QString ServicioNroOrden2;
    bool GetExito() const { return m_exito; }

    // The link row of the design procedure.
    QString ServicioVinculacionId = QStringLiteral("0");
    QString Empresa2, Servicio2, Servicio2Fecha, Distribucion2, VinculacionTipo;
    bool OrdenSalidaAuto = false;
    bool HayVinculacion() const;

    // Each service's listed seats: seat (Asiento), grid row (OrdenOrigen) and
    // column (OrdenDestino) of that seat in service 1's map, deck (Destino),
    // item kind (Origen) and stock kind (Codigo).
    QList<DivisionButacas::Tomada> Lista1, Lista2;

    // One passenger move of the execution's batch.
    struct FilaTraspaso {
        qint64 Numero = 0, Butaca = 0, ButacaOriginal = 0, Item = 0;
        QString Tipo, Origen, Destino, OrigenOriginal, DestinoOriginal;
        QDateTime EmbOriginal;
        QString EmpresaCarga, CodigoCarga;   // the service it was loaded for
        QDateTime FechaCarga;
    };
    QList<FilaTraspaso> Traspasos;

    DivisionButacas Tablero;

    QSplitter* SSSplitter1;
    QFrame* fraServicio1;
    QFrame* fraServicio2;
    QGroupBox* fraServicio1Datos;
    QGroupBox* fraServicio2Datos;
    QLabel* lblCodigoServicio1;
    QLabel* lblFechaServicio1;
    QLabel* lblNroOrdenServicio1;
    QLabel* lblCodigoServicio2;
    QLabel* lblFechaServicio2;
    QLabel* lblNroOrdenServicio2;
    QGroupBox* fraPlanoMicro1;
    QGroupBox* fraPlanoMicro2;
    vaSpread* grdDistribucionAlta;
    vaSpread* grdDistribucionBaja;
    vaSpread* grdDistribucionAlta2;
    vaSpread* grdDistribucionBaja2;
    vaSpread* grdCalidades;
    vaSpread* grdCalidades2;
    QGroupBox* fraReferenciasButacas;
    QGroupBox* fraReferenciasButacas2;
    QLabel* lblRefBoletosSC;
    QLabel* lblRefReservasSC;
    QLabel* lblRefStockSC;
    QLabel* lblRefParadosSC;
    QLabel* lblRefSegurosSC;
    QLabel* lblRefBoletosSC2;
    QLabel* lblRefReservasSC2;
    QLabel* lblRefStockSC2;
    QLabel* lblRefParadosSC2;
    QLabel* lblRefSegurosSC2;
    QGroupBox* fraReferenciasVinculacion;
    QLabel* lblButacasSeleccionadas;
    QLabel* lblButacasAsignadas;
    QFrame* fraBotones;
    QPushButton* cmdAceptar;
    QPushButton* cmdVincular;
    QPushButton* cmdDesvincular;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

    // The calls of the dialog's actions, as they are sent.
    Llamada LlamadaModificar() const;
    LoteLlamadas LoteVincular() const;
    Llamada LlamadaDesvincular() const;

    void cmdAceptar_Click();
    void cmdVincular_Click();
    void cmdDesvincular_Click();

protected:
    bool Form_Load() override;

private:
    void CargarVinculacion();
    void ConsultarStock(int lado, const QString& empresa, const QString& codigo, const QDateTime& salida);
    void MarcarServicio(int lado);
    void MarcarCruzado();
    void PrepararModo();
    // The seat lists of the division: "A" the selected seats listed for the
    // service, "B" the assigned seats not listed, and every assigned seat.
    QString ListaA(int lado) const;
    QString ListaB(int lado) const;
    QString ListaAsignadas(int lado) const;
    // Appends the passenger moves of one service; false (and a message) when
    // a row's number is not a whole number.
    bool CargarTraspasos(const QString& empresa, const QString& codigo, const QDateTime& salida);
    void PedirOrdenSalida();
    void Cerrar(bool exito);
    Llamada LlamadaVinculacion(const QString& procedimiento) const;

    QDateTime m_salida1, m_salida2;
    bool m_exito = false;
};
