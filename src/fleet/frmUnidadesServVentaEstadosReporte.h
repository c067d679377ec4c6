#pragma once
// "Reporte de Unidades por Serv. en Venta y Estados": prints the buses of the
// services on sale of a company in at most 31 days, the state of the buses of
// a company and traffic head, or both in one report, after asking the server
// whether there is anything to print. Opened modally by the services-on-sale
// board with Empresa; it returns nothing.

#include <QString>

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QPushButton;
class fpDateTime;

class frmUnidadesServVentaEstadosReporte : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmUnidadesServVentaEstadosReporte(QWidget* padre = nullptr);

    QString Empresa;

    // Each check answers whether its report has rows; a refusal leaves its message.
    bool ValidarServiciosEnVenta(QString* mensaje);
    bool ValidarEstadoDeUnidades(QString* mensaje);
    void ImprimirServiciosEnVenta();
    void ImprimirEstadoDeUnidades();
    void ImprimirTodo();

    // The values the reports receive: a company or head code, or three blanks for all.
    QString EmpresaServicio() const;
    QString EmpresaUnidad() const;
    QString Cabecera() const;
    QString Desde() const;
    QString Hasta() const;

    fpDateTime* Te_fec_desde;
    fpDateTime* TE_fec_hasta;
    QPushButton* cmdIgual;
    CuadroCombo* cboEmpresaServicio;
    CuadroCombo* cboEmpresaUnidad;
    CuadroCombo* cboCabeceraTrafico;
    QCheckBox* chkTodas[3];
    QPushButton* cmdSeleccionarEmpresa;
    QPushButton* cmdSeleccionarUnidad;
    QPushButton* cmdSeleccionarCabecera;
    QPushButton* cmdImprimirServiciosEnVenta;
    QPushButton* cmdImprimirEstadoDeUnidades;
    QPushButton* cmdImprimirReportes;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    CuadroCombo* ComboDe(int indice) const;
    void Imprimir(const QString& archivo, const QStringList& parametros);
    void Avisar(const QString& mensaje);
};
