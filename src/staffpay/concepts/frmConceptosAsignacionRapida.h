#pragma once
// "Asignación Rápida": one driver gets the same concepts on many services at
// once. The user identifies the driver, searches the services of a company
// in at most three months, ticks them, lists the concepts and saves: the
// services and concepts are staged on the server under this window's batch
// number, checked (no service already holding a concept, every concept
// valid on each service's date; failing services are listed) and saved.

#include <memory>

#include "ui/Ventana.h"

class CuadroCombo;
class QGroupBox;
class QLabel;
class QPushButton;
class fpDateTime;
class fpText;
class grdConceptos;
class frmConceptosAsignacionRapida_msg;
class vaSpread;

class frmConceptosAsignacionRapida : public Ventana {
    Q_OBJECT
public:
    explicit frmConceptosAsignacionRapida(QWidget* padre = nullptr);
    ~frmConceptosAsignacionRapida() override;

    // The services grid's columns.
    static constexpr int kColId = 1, kColMarca = 2, kColServicio = 3, kColFecha = 4, kColOrigen = 5, kColDestino = 6,
                         kColConceptos = 7;

    QString EmpresaActual, ConductorId, IdTemporales;
    bool PermiteModificarConceptosPlantilla = false;
    bool ConservarConductorServicios = false, ConservarConceptos = false;

    CuadroCombo *cboEmpresaLegajo, *cboEmpresa;
    QPushButton *cmdEmpresas, *cmdSeleccionarEmpresa, *cmdBuscar;
    fpText* txtLegajo;
    QLabel* lblLegajo;
    fpDateTime *txtFechaDesde, *txtFechaHasta;
    vaSpread* grdServicios;
    grdConceptos* conceptos;
    QPushButton *cmdAceptar, *cmdCancelar;

    bool Design() override;
    void LimpiarConductor();
    void BuscarConductor();
    void CambioEmpresa();
    // False when a check refused the search.
    bool BuscarServicios();
    bool HayServiciosMarcados() const;
    bool HayCambiosSinGuardar() const override;
    // True when the assignment was saved.
    bool GrabarAsignacion();
    void VerConceptos(int fila);
    void Salir();

protected:
    bool Form_Load() override;

private:
    bool ValidarDatos();
    // Stages the ticked services and the concepts; false (and the staged rows
    // cleared, and said) at the first call that fails.
    bool CargarTemporales();
    // A check of the staged rows; false when it named services or failed.
    bool Validar(const QString& procedimiento, const QString& titulo, const QString& mensaje);
    void BorrarTemporales();
    void Advertir(const QString& texto, QWidget* foco);

    std::unique_ptr<frmConceptosAsignacionRapida_msg> m_msg;
    bool m_disenado = false;
};
