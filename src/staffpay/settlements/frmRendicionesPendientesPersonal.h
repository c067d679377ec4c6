#pragma once
// The staff of a company paid vouchers they have not yet accounted for in
// full, the overdue ones marked, with the grand total still to settle.

#include <memory>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class clsGrilla;
class fpDateTime;
class vaSpread;

class frmRendicionesPendientesPersonal : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmRendicionesPendientesPersonal(QWidget* padre = nullptr);
    ~frmRendicionesPendientesPersonal() override;

    QString Empresa;

    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    QLabel* lblEmpresa;
    QLabel* lblBusqueda;
    vaSpread* grdRendicionesPersonal;
    QLabel* lblTotalPendienteRendicion;
    QPushButton* cmdBuscar;
    QPushButton* cmdRendir;
    QPushButton* cmdVolver;

    void Buscar();
    void Rendir();

protected:
    bool Form_Load() override;

private:
    void Formatear();
    std::unique_ptr<clsGrilla> m_busqueda;
};
