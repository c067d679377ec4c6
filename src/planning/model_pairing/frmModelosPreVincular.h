#pragma once
// The pre-link of two service models whose services travel on one coach:
// the seat map of each side by side with the agency stock it holds; the
// planner divides the seats (those one model keeps are stored as agency
// stock of the other, marked "V"), saves the pre-link or cancels a stored
// one. Opened by the model editor for the model it edits.

#include <QDateTime>
#include <QMap>
#include <QString>

#include "ui/DivisionButacas.h"
#include "ui/Ventana.h"

class LoteLlamadas;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class vaSpread;

class frmModelosPreVincular : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa1 MEMBER Empresa1)
    Q_PROPERTY(QString Modelo1 MEMBER Modelo1)
    Q_PROPERTY(QDateTime HoraModelo1 MEMBER HoraModelo1)
    Q_PROPERTY(QString Distribucion1 MEMBER Distribucion1)
    Q_PROPERTY(QString Modelo1ParadaDesde MEMBER Modelo1ParadaDesde)
public:
    explicit frmModelosPreVincular(QWidget* padre = nullptr);
    ~frmModelosPreVincular() override;

    QString Empresa1;
    QString Modelo1;
    QDateTime HoraModelo1;
    QString Distribucion1;
    QString Modelo1ParadaDesde;

    // The stored pre-link ("0" while new) and its second model.
    QString PreVinculacionId = QStringLiteral("0");
    bool Modificando() const;
    QString Empresa2, Modelo2, Modelo2Hora, Distribucion2, Modelo2ParadaDesde;
    QString Modelo1NroOrden, Modelo2NroOrden;
    bool EnUso = false;   // the first model is the second of another pre-link

    // The agency stock each model holds, by seat: the seat (Asiento), its
    // grid row (OrdenOrigen) and column (OrdenDestino) and deck (Destino) in
    // the first model's map, the stock type (Origen) and mark (Codigo).
    QMap<QString, DivisionButacas::Tomada> Stock1, Stock2;

    DivisionButacas Tablero;

    QGroupBox* frmReferencias;
    QLabel* Label4;
    QLabel* lblButacasSeleccionadas;
    QLabel* lblButacasAsignadas;
    QLabel* lblButacasConflicto;
    QFrame* fraBotones;
    QPushButton* cmdSeleccionar;
    QPushButton* cmdAnular;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QSplitter* SSSplitter1;
    QFrame* fraModelo1;
    QFrame* fraModelo2;
    QGroupBox* fraModelo1Datos;
    QGroupBox* fraModelo2Datos;
    QLabel* lblCodigoModelo1;
    QLabel* lblHoraModelo1;
    QLabel* lblNroOrdenModelo1;
    QLabel* lblCodigoModelo2;
    QLabel* lblHoraModelo2;
    QLabel* lblNroOrdenModelo2;
    QGroupBox* fraPlanoMicro1;
    QGroupBox* fraPlanoMicro2;
    vaSpread* grdDistribucionAlta;
    vaSpread* grdDistribucionBaja;
    vaSpread* grdCalidades;
    vaSpread* grdDistribucionAlta2;
    vaSpread* grdDistribucionBaja2;
    vaSpread* grdCalidades2;

    void cmdSeleccionar_Click();
    void cmdAceptar_Click();
    void cmdAnular_Click();
    // The save as it is sent: the session's stock rows emptied, one row per
    // seat each model gives the other, and the pre-link itself.
    LoteLlamadas LoteGrabar() const;

protected:
    bool Form_Load() override;

private:
    void CargarDesign();
    void CargarStock(int lado, const QString& empresa, const QString& modelo);
    void PintarStock(int lado);
    void CargarSegundoModelo();
    void MarcarCruzado();
    bool Verificar();
};
