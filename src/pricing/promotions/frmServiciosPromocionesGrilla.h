#pragma once
// "Grilla de Promociones": the promotion templates of a company by name,
// stops and a date range, each template's validity drawn as a bar over one
// column per day of the range; it opens the template editor to add, modify
// or consult one. With ServicioCodigo set it lists the templates of that one
// service (the service mode) until a general search.

#include <QDate>
#include <QString>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class fpDateTime;
class vaSpread;

class frmServiciosPromocionesGrilla : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString ServicioEmpresa MEMBER ServicioEmpresa)
    Q_PROPERTY(QString ServicioCodigo MEMBER ServicioCodigo)
    Q_PROPERTY(QString ServicioFecha MEMBER ServicioFecha)
    Q_PROPERTY(QString ServicioOrigen MEMBER ServicioOrigen)
    Q_PROPERTY(QString ServicioDestino MEMBER ServicioDestino)
public:
    explicit frmServiciosPromocionesGrilla(QWidget* padre = nullptr);

    QString Empresa;
    QString ServicioEmpresa;
    QString ServicioCodigo;
    // "mm/dd/yyyy hh:nn"
    QString ServicioFecha;
    QString ServicioOrigen;
    QString ServicioDestino;

    // The width of each day column of a range of so many days; never below
    // the narrowest column that still shows.
    static double AnchoDia(qint64 dias);
    static constexpr double kAnchoDiaMinimo = 0.3;

    // The search, in the service mode or the general one.
    void Buscar(bool porServicio);
    void cmdAlta_Click();
    void cmdModificar_Click();
    void cmdConsultar_Click();
    void cmdDesafectar_Click();
    bool ModoServicio() const;
    // The first day column of the chart; 0 before a search drew one.
    int PrimeraColumnaDia() const { return m_primerDia; }
    // The tip over a point of the grid.
    QString TipEn(int col, int fila) const;

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    CuadroCombo* cmbOrigen;
    QPushButton* cmdSeleccionarOrigen;
    CuadroCombo* cmbDestino;
    QPushButton* cmdSeleccionarDestino;
    QLineEdit* txtNombre;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QToolButton* cmdIgual;
    QPushButton* cmdBuscar;
    QPushButton* cmdAlta;
    QPushButton* cmdModificar;
    QPushButton* cmdConsultar;
    QPushButton* cmdDesafectar;
    QPushButton* cmdInforme;
    QPushButton* cmdSalir;
    QFrame* sspServicio;
    QLabel* lblServicio;
    QLabel* lblFecha;
    QLabel* lblOrigen;
    QLabel* lblDestino;
    QFrame* panBusqueda;
    QLabel* lblBusqueda;
    vaSpread* grdPromociones;

protected:
    bool Form_Load() override;

private:
    void DibujarGrafico();
    void Vaciar();
    void AbrirEditor(int tipoOperacion);
    bool EmpresaElegida() const;
    QString CodigoEmpresa() const;
    void MostrarServicio();

    clsGrilla m_busqueda;
    int m_primerDia = 0;
    QDate m_desde, m_hasta;
    // The grid holds a search's answer (no filter edited since).
    bool m_buscada = false;
};
