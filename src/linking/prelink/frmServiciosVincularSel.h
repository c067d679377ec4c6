#pragma once
// Picks the second service of a link: the company's services of a range of
// departures (the first service's day by default), green when they use the
// first service's seat map and pink when they do not, with the journey and
// times of the row under the cursor. A row is accepted when its seat map
// matches and the server finds the journeys compatible; the link editor
// reads the choice from the results.

#include <QDateTime>
#include <QString>

#include "ui/SeleccionVinculo.h"

class fpDateTime;

class frmServiciosVincularSel : public SeleccionVinculo {
    Q_OBJECT
    Q_PROPERTY(QString EmpresaDestino MEMBER EmpresaDestino)
    Q_PROPERTY(QString ServicioDestino MEMBER ServicioDestino)
    Q_PROPERTY(QString FechaDestino MEMBER FechaDestino)
    Q_PROPERTY(QString ServicioNroOrden1 MEMBER ServicioNroOrden1)
    Q_PROPERTY(QString ServicioDistribucionEmpresa MEMBER ServicioDistribucionEmpresa)
    Q_PROPERTY(QString ServicioDistribucionCodigo MEMBER ServicioDistribucionCodigo)
    Q_PROPERTY(QString ServicioEmpresa READ GetServicioEmpresa)
    Q_PROPERTY(QString ServicioCodigo READ GetServicioCodigo)
    Q_PROPERTY(QString ServicioFecha READ GetServicioFecha)
    Q_PROPERTY(QString ServicioCalidad MEMBER ServicioCalidad)
    Q_PROPERTY(QString ServicioNroOrden2 READ GetServicioNroOrden2)
public:
    explicit frmServiciosVincularSel(QWidget* padre = nullptr);
    ~frmServiciosVincularSel() override;

    QString EmpresaDestino;
    QString ServicioDestino;
    QString FechaDestino;   // 'mm/dd/yyyy hh:nn'
    QString ServicioNroOrden1;
    QString ServicioDistribucionEmpresa;
    QString ServicioDistribucionCodigo;
    QString ServicioCalidad;

    QString GetServicioEmpresa() const { return m_empresa; }
    QString GetServicioCodigo() const { return m_codigo; }
    QString GetServicioFecha() const { return m_fecha; }
    QString GetServicioNroOrden2() const { return m_nroOrden; }

    fpDateTime* fpFechaDesde;
    fpDateTime* fpHoraDesde;
    fpDateTime* fpFechaHasta;
    fpDateTime* fpHoraHasta;
    QPushButton* cmdIgual;
    QPushButton* cmdBuscar;
    QLabel* lblCodigoServicio1;
    QLabel* lblFecha1;
    QLabel* lblPlanoMicro;
    QLabel* lblNroOrdenServicio1;
    vaSpread* grdServicios;

    void cmdBuscar_Click();
    void cmdAceptar_Click() override;
    void Buscar();

protected:
    bool Form_Load() override;

private:
    void CargarCaminos(int fila);
    QString Celda(const QString& columna, int fila) const;

    QDateTime m_fechaDestino;
    int m_filaCaminos = 0;
    QString m_empresa, m_codigo, m_fecha, m_nroOrden;
};
