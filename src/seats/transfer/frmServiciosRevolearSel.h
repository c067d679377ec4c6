#pragma once
// "Seleccionar Servicio": the service whose passengers go to the receiving
// service of the transfer, among the company's services of a departure
// range (the receiving service's day at first), with the timetable of the
// highlighted one's journey. Exito and the chosen service's key.

#include <QDateTime>
#include <memory>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class clsGrilla;
class fpDateTime;
class vaSpread;

class frmServiciosRevolearSel : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString EmpresaDestino MEMBER EmpresaDestino)
    Q_PROPERTY(QString ServicioDestino MEMBER ServicioDestino)
    Q_PROPERTY(QDateTime FechaDestino MEMBER FechaDestino)
    Q_PROPERTY(QString ServicioEmpresa MEMBER ServicioEmpresa)
    Q_PROPERTY(QString ServicioCodigo MEMBER ServicioCodigo)
    Q_PROPERTY(QString ServicioFecha MEMBER ServicioFecha)
    Q_PROPERTY(QString ServicioCalidad MEMBER ServicioCalidad)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosRevolearSel(QWidget* padre = nullptr);
    ~frmServiciosRevolearSel() override;

    // The receiving service.
    QString EmpresaDestino;
    QString ServicioDestino;
    QDateTime FechaDestino;
    // The chosen one; its departure "mm/dd/yyyy hh:nn".
    QString ServicioEmpresa;
    QString ServicioCodigo;
    QString ServicioFecha;
    QString ServicioCalidad;
    bool Exito = false;

    fpDateTime* fpFechaDesde;
    fpDateTime* fpHoraDesde;
    fpDateTime* fpFechaHasta;
    fpDateTime* fpHoraHasta;
    QPushButton* cmdIgual;
    QPushButton* cmdBuscar;
    vaSpread* grdServicios;
    vaSpread* grdCaminos;
    QLabel* lblBusqueda;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    bool ValidarRango();
    void Buscar();
    void CargarCamino(int fila);
    // After the typed search: the timetable of the active row while the list
    // shows it, none when the list hides it.
    void CaminoDeLoListado();
    void Aceptar();
    QDateTime Desde() const;
    QDateTime Hasta() const;

    std::unique_ptr<clsGrilla> m_busqueda;
    int m_filaCamino = 0;   // the row whose timetable is shown, 0 none
};
