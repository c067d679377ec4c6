#pragma once
// Picks the second model of a model pre-link: the company's models leaving
// within a time window (at first, exactly at the first model's time), green
// when they use the first model's seat map and pink when they do not, with
// the journey of the one under the cursor. A model is accepted when its seat
// map matches and the server finds the journeys compatible; the pre-link
// dialog reads the choice from the results.

#include <QString>

#include "ui/SeleccionVinculo.h"

class QFrame;
class QGroupBox;
class fpDateTime;

class frmModelosPreVincularSel : public SeleccionVinculo {
    Q_OBJECT
    Q_PROPERTY(QString Empresa1Destino MEMBER Empresa1Destino)
    Q_PROPERTY(QString Modelo1Destino MEMBER Modelo1Destino)
    Q_PROPERTY(QString Modelo1HoraDestino MEMBER Modelo1HoraDestino)
    Q_PROPERTY(QString Modelo1NroOrden MEMBER Modelo1NroOrden)
    Q_PROPERTY(QString ModeloDistribucionEmpresa MEMBER ModeloDistribucionEmpresa)
    Q_PROPERTY(QString ModeloDistribucionCodigo MEMBER ModeloDistribucionCodigo)
    Q_PROPERTY(QString ModeloEmpresa READ GetModeloEmpresa)
    Q_PROPERTY(QString ModeloCodigo READ GetModeloCodigo)
    Q_PROPERTY(QString ModeloHora READ GetModeloHora)
    Q_PROPERTY(QString ModeloDistribucion READ GetModeloDistribucion)
    Q_PROPERTY(QString ModeloParadaOrigen READ GetModeloParadaOrigen)
    Q_PROPERTY(QString ModeloNroOrden READ GetModeloNroOrden)
public:
    explicit frmModelosPreVincularSel(QWidget* padre = nullptr);
    ~frmModelosPreVincularSel() override;

    QString Empresa1Destino;
    QString Modelo1Destino;
    QString Modelo1HoraDestino;   // 'hh:nn' or 'hh:nn:ss'
    QString Modelo1NroOrden;
    QString ModeloDistribucionEmpresa;
    QString ModeloDistribucionCodigo;

    QString GetModeloEmpresa() const { return m_empresa; }
    QString GetModeloCodigo() const { return m_codigo; }
    QString GetModeloHora() const { return m_hora; }
    QString GetModeloDistribucion() const { return m_distribucion; }
    QString GetModeloParadaOrigen() const { return m_paradaOrigen; }
    QString GetModeloNroOrden() const { return m_nroOrden; }

    QGroupBox* SSFrame1;
    QLabel* lblCodigoModelo1;
    QLabel* lblHora1;
    QLabel* lblPlanoMicro;
    QLabel* lblNroOrden1;
    fpDateTime* fpHoraDesde;
    fpDateTime* fpHoraHasta;
    QPushButton* cmdIgual;
    QPushButton* cmdBuscar;
    vaSpread* grdModelos;
    QFrame* panBusqueda;
    QFrame* fraBotones;

    void cmdBuscar_Click();
    void cmdAceptar_Click() override;
    void Buscar();

protected:
    bool Form_Load() override;

private:
    void CargarCaminos(int fila);
    QString Hora(const fpDateTime* campo, const char* vacio) const;

    QString m_empresa, m_codigo, m_hora, m_distribucion, m_paradaOrigen, m_nroOrden;
};
