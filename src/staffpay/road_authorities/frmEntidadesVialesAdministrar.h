#pragma once
// "Organismos Viales - Administrar": the buses of a company with their
// road-authority cards, filtered by authority and expiry, printed, and the
// card window opened for any bus or for the bus of the active row.

#include <memory>

#include "ui/Ventana.h"

class CuadroCombo;
class ListaCatalogo;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmEntidadesVialesAdministrar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool PermisoAsignar MEMBER PermisoAsignar)
public:
    explicit frmEntidadesVialesAdministrar(QWidget* padre = nullptr);
    ~frmEntidadesVialesAdministrar() override;

    QString Empresa;
    bool PermisoAsignar = false;

    CuadroCombo *cmbEmpresa, *cmbOrganismos;
    QPushButton *cmdSeleccionarEmpresa, *cmdSeleccionarOrganismos;
    fpDateTime* fpFechaHasta;
    QCheckBox* chkTodos;
    QPushButton* cmdBuscar;
    vaSpread* grInternos;
    QLabel* lblBusqueda;
    QPushButton *cmdVincular, *cmdImprimir, *cmdVolver;
    QMenu* mnuPopup;
    QAction* mnuAsignarAUnidad;

    void Buscar();
    void Imprimir();
    // The card window: for a bus to search, or for the active row's bus.
    void AbrirTarjetas(bool directo);
    // The expiry limit sent: the date at 23:59, empty with "Todos los Internos".
    QString LimiteVencimiento() const;

protected:
    bool Form_Load() override;

private:
    void Formatear();

    std::unique_ptr<ListaCatalogo> m_lista;
};
