#pragma once
// "Asignación Múltiple de Unidades (Servicios)", step 2: the services of at
// most seven days that match the filters; the user marks services with the
// bus handed over by the first window (or, after going back, with others)
// and saves: each marked service is locked, given its bus on the server and
// unlocked, and the server's answer is written into its row. Loaded once per
// opening of the pair; filters, grid and marks stay while the user goes back.

#include <QColor>
#include <QDate>
#include <QPointer>
#include <QString>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class fpDateTime;
class vaSpread;

class frmMicrosSeleccionarServicios : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool CerrarForm MEMBER CerrarForm)
public:
    explicit frmMicrosSeleccionarServicios(QWidget* padre = nullptr);

    // Inputs, set by the first window before CargarDatos.
    QString Empresa, CabeceraTrafico, Distribucion, Interno, NroChasis, Dominio, VtoSeguro, VtoTecnica, UnidadId;
    bool PermisoAsignarUnidadesSolapadas = false;
    QString FechaDesde, FechaHasta;
    // Set when the first window closes the pair: closing asks nothing.
    bool CerrarForm = false;
    // The first window, which takes the pending sentence on "Atra&s".
    QPointer<Ventana> Primera;
    // Set when the window closed the pair (not by "Atra&s").
    bool CerrarPar = false;

    // Loads the window the first time, then shows the inputs in the labels.
    void CargarDatos();
    void VaciarGrilla();

    // The date check before a search; true when the range is good.
    bool ValidarRangoFechas();
    void Buscar();
    // "1" while any geographic combo holds text.
    bool HayFiltrosGeograficos() const;
    // The pending-marks sentence; shows or hides lblMensajes.
    QString MensajePendientes();
    void Asignar(bool todos);
    void Quitar(bool todos);
    // accion on each chosen visible row; sinSeleccion when no row is chosen.
    void ParaLasElegidas(const QString& sinSeleccion, void (frmMicrosSeleccionarServicios::*accion)(int));
    void GuardarAsignacionesMultiples();

    // The result colours of a row's "Mensajes" cell.
    static QColor ColorResultado(const QString& codigo);

    QLabel *lblEmpresa, *lblAgenciaDeTrafico, *lblDistribucion, *lblIntNum, *lblDominio, *lblVtoSeg, *lblVtoTec;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    QRadioButton *opActivo, *opInactivo, *opTodos, *opVacioLinea, *opRefuerzo, *opFueraLinea;
    QPushButton* cmdBuscar;
    QPushButton* cmdFiltrosGeograficos;
    QFrame* picFiltrosGeograficos;
    CuadroCombo *cboRegionOrigen, *cboRegionDestino, *cmbParadaOrigen, *cmbParadaDestino, *cmbParadaPasaPor,
        *cmbParadaPasaPor2, *cmbParadaNoPasaPor, *cmbLineas, *cmbGruposServicios, *cmbPool, *cmbCalidades;
    CuadroCombo* Combos[11];
    QPushButton* cmdSeleccionarCombo[11];
    QPushButton* cmdCancelarFiltroGeografico;
    QPushButton* cmdLimpiarFiltrosGeograficos;
    vaSpread* grdServicios;
    QLabel* lblBusqueda;
    QLabel* lblCantServicios;
    QCheckBox* chkServiciosMismoPlano;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdAsignar[2];
    QPushButton* cmdQuitar[2];
    QPushButton* cmdAtras;
    QPushButton* cmdGuardar;
    QPushButton* cmdVerPlano;
    QPushButton* cmdCancelar;
    QFrame* fraMensajes;
    QLabel* lblMensajes;

    // The rows given the bus that no save answered for yet.
    bool HayCambiosSinGuardar() const override;
    PreguntaSalida PreguntaAlSalir() const override;

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void CargarCombos();
    void BuscarColumnas();
    void FormatearGrilla();
    void HabilitarMarcas(bool habilitar);
    void MostrarPanel(bool mostrar);
    void MarcarBotonFiltros();
    void FiltrarMismoPlano();
    void VerPlano();
    void Atras();
    void RefrescarCantidad();
    // Marks the row with the current bus, or clears its mark and result.
    void Marcar(int fila);
    void Desmarcar(int fila);
    bool Marcada(int fila) const;
    int CantidadPendientes() const;
    static QString TextoPendientes(int pendientes);
    QString Celda(int col, int fila) const;
    QDateTime Salida(int fila) const;

    clsGrilla m_busqueda;
    int m_colPL = 0, m_colServ = 0, m_colCal = 0, m_colOri = 0, m_colDes = 0, m_colFecha = 0, m_colEmpInt = 0,
        m_colNumInt = 0, m_colAsignar = 0, m_colUnidadID = 0, m_colNroChasis = 0, m_colCodResp = 0,
        m_colMensajes = 0, m_colEst = 0;
    bool m_conFilas = false;
    // The deactivation after "Consultar &Plano" keeps the same-seat-map filter.
    bool m_saltarDesactivacion = false;
};
