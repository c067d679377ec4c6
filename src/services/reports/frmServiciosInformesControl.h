#pragma once
// "Auditoría de Cambios en Servicios": the changes the server recorded on
// the services of one company over a range of days, the same list printed,
// and the history of the service of the row chosen.

#include <QPointer>

#include "ui/Ventana.h"

class CuadroCombo;
class ListaCatalogo;
class QLabel;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmServiciosInformesControl : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
public:
    explicit frmServiciosInformesControl(QWidget* padre = nullptr);
    ~frmServiciosInformesControl() override;

    // The caller's company field text (code, blank, name).
    QString Empresa;
    // The report control that prints the list (the main window's).
    QPointer<QObject> ObjetoCrystal;

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    fpDateTime* txtDesde;
    fpDateTime* txtHasta;
    QPushButton* cmdIgual;
    QPushButton* B_Buscar;
    vaSpread* griControl;
    QLabel* lblBusqueda;
    QPushButton* cmdHistoricoServicios;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;

    void BuscarCambios();
    void MostrarHistoriaServicio();
    void ImprimirReporte();

protected:
    bool Form_Load() override;

private:
    bool ValidarDatos();
    bool HayBusqueda() const;
    QString CodigoEmpresa() const;

    ListaCatalogo* Lista;
    bool Cargando = false;
};
