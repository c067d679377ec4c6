#pragma once
// The settlement of the on-board sales staff's cash-box closings: the
// closings still to settle of the services of a date range, of one service or
// of one staff member; the ones handed in are ticked and settled in one
// batch, and the settlement's receipt is printed at once.

#include <QDateTime>
#include <QHash>
#include <memory>

#include "ui/Ventana.h"

class CuadroCombo;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class clsGrilla;
class fpDateTime;
class vaSpread;

class frmPEVMRendicionVentas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString ServicioEmpresa MEMBER ServicioEmpresa)
    Q_PROPERTY(QString ServicioCodigo MEMBER ServicioCodigo)
    Q_PROPERTY(QString ServicioFecha MEMBER ServicioFecha)
    Q_PROPERTY(bool LlamaVentas MEMBER LlamaVentas)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaNombre MEMBER EmpresaNombre)
public:
    explicit frmPEVMRendicionVentas(QWidget* padre = nullptr);
    ~frmPEVMRendicionVentas() override;

    QString ServicioEmpresa;
    QString ServicioCodigo;
    QString ServicioFecha;
    bool LlamaVentas = false;
    QString Empresa;
    QString EmpresaNombre;

    void Consultar();

    // What the window keeps while open.
    int NroCopias() const { return m_copias; }
    const QString& Conexion() const { return m_conexion; }

    QGroupBox* fraServicio;
    QLabel* lblEmpresa;
    QLabel* lblServicio;
    QLabel* lblServicioFecha;
    QGroupBox* fraFechaServicio;
    fpDateTime* fpFechaServicioDesde;
    fpDateTime* fpFechaServicioHasta;
    QPushButton* cmdIgualFechaServicio;
    QGroupBox* fraLegajo;
    CuadroCombo* cmbLegajo;
    QPushButton* cmdSeleccionarLegajo;
    QRadioButton* optBusquedaServicio;
    QRadioButton* optBusquedaLegajo;
    QPushButton* cmdBuscar;
    QPushButton* cmdRendirCierre;
    QPushButton* cmdVolver;
    QPushButton* cmdCopiarAlPortapapeles;
    QFrame* fraBotones;
    vaSpread* grCierreCajas;
    QFrame* panBusqueda;
    QLabel* lblBusqueda;
    QGroupBox* fraTotales;
    QLabel* lblCantCierres;
    QLabel* lblTotalImporte;

    void cmdBuscar_Click();
    void cmdRendirCierre_Click();
    // Flips the tick of the active row.
    void Marcar();

protected:
    bool Form_Load() override;

private:
    void Formatear();
    void LimpiarResultados();
    void CalcularTotales();
    void ImprimirComprobante();
    int Col(const char* nombre) const;

    int m_copias = 0;
    QString m_conexion;
    std::unique_ptr<clsGrilla> m_busqueda;
    QHash<QString, int> m_columnas;
};
