#pragma once
// "Servicios Fuera de Linea", the older list of other trips: the trips of a
// company within a range of days, the details of the trip under the cursor,
// their editor for adding and modifying, and a trip's work order. No
// command of the program opens it.

#include "ui/Ventana.h"

class CuadroCombo;
class ListaCatalogo;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmOtrosServicios : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmOtrosServicios(QWidget* padre = nullptr);
    ~frmOtrosServicios() override;

    // Set by the editor after a save; the list never clears it.
    bool Exito = false;

    CuadroCombo* cmbEmpresa;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdBuscar;
    vaSpread* grdOtrosServicios;
    QLabel* lblBusqueda;
    QLabel* lblInterno;
    QLabel* lblKm;
    QLabel* lblConductor1;
    QLabel* lblConductor2;
    QLabel* lblAzafata;
    QLabel* lblUsuario;
    QLabel* lblFechaAlta;
    QPlainTextEdit* txtObserv;
    QPushButton* cmdCargarServicio;
    QPushButton* cmdModificar;
    QPushButton* cmdOrdenDeTrabajo;
    QPushButton* cmdSalir;

    void Buscar();
    void Agregar();
    void Modificar();
    void OrdenDeTrabajo();
    // The company text last accepted.
    const QString& EmpresaSeleccionada() const { return m_empresa; }

protected:
    bool Form_Load() override;

private:
    bool AceptarEmpresa();
    void Consultar();
    void MostrarDetalle(int fila);
    void LimpiarDetalle();
    void AbrirEditor(int tipoOperacion, const QString& numero);

    ListaCatalogo* Lista;
    QString m_empresa;
};
