#pragma once
// "Viajes Especiales": the special-trip contracts of one company entered
// within a period, narrowed by client, type, number and state, each shown
// with its state's picture; "Generar" opens the generation (or, for a
// generated contract, the consultation) of the picked contract's services.

#include "ui/Ventana.h"

class CuadroCombo;
class ListaCatalogo;
class QCheckBox;
class QLabel;
class QPushButton;
class fpDateTime;
class fpDoubleSingle;
class vaSpread;

class frmViajesEspecialesPrincipal : public Ventana {
    Q_OBJECT
public:
    explicit frmViajesEspecialesPrincipal(QWidget* padre = nullptr);
    ~frmViajesEspecialesPrincipal() override;

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    CuadroCombo* cmbCliente;
    QPushButton* cmdSeleccionarCliente;
    CuadroCombo* cmbContratoTipo;
    QPushButton* cmdSeleccionarContratoTipo;
    fpDoubleSingle* fpContratoNro;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdAutorizado;
    QPushButton* cmdFacturado;
    QPushButton* cmdGenerado;
    QPushButton* cmdFacturadoGenerado;
    QCheckBox* chkAutorizado;
    QCheckBox* chkFacturado;
    QCheckBox* chkGenerado;
    vaSpread* grContratos;
    QLabel* lblBusqueda;
    QPushButton* cmdBuscar;
    QPushButton* cmdGenerarServicios;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdVolver;

    // Runs the search; also after a generation.
    void Consultar();
    void GenerarServicios();

    // Column numbers of the contract rows, found after the first search with rows.
    struct Columnas {
        int ContratoId = 0, Numero = 0, Ref = 0, Cliente = 0, KmsTotales = 0, Tipo = 0, Estado = 0, CodigoEstado = 0,
            RealizadoPor = 0, RealizadoFecha = 0, AutorizadoPor = 0, AutorizadoFecha = 0, EmpresaContrato = 0,
            Facturado = 0;
    };
    const Columnas& Columna() const { return m_col; }

protected:
    bool Form_Load() override;

private:
    void BuscarColumnas();
    void FormatearGrilla();

    ListaCatalogo* Lista;
    Columnas m_col;
};
