#pragma once
// The planning board: the service models of one company, or of every company
// of a traffic office, narrowed by pool, annulment and geographic filters,
// with the itinerary of the active model beside them. From it the planner
// creates and modifies models in the model editor, annuls and re-enables
// them, activates them for the simulation and opens the other planning
// windows. The main window shows it modally; it takes no properties.

#include <QPixmap>
#include <QString>
#include <memory>

#include "ui/Ventana.h"

class frmModelosABM4;
class CuadroCombo;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class clsGrilla;
class vaSpread;

class frmPlanificacion : public Ventana {
    Q_OBJECT
public:
    explicit frmPlanificacion(QWidget* padre = nullptr);
    ~frmPlanificacion() override;

    // Searches again with the filters as they stand; the return-pairing
    // dialog calls it on the board's open instance.
    Q_INVOKABLE void CargarGrillaModelos();
    // The itinerary of a row of the models grid into the pane.
    void CargarGrillaRecorrido(int fila);
    // Keeps the grid's active cell and scroll position for the next search.
    void GuardarPosicionGrilla();
    void RestaurarPosicionGrilla();

    // ---- filters
    QGroupBox* SSFrame3;
    QLabel* Label1;
    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    QCheckBox* chkTodasEmpresas;
    QLabel* Label4;
    CuadroCombo* cmbAgenciasTrafico;
    QPushButton* cmdSeleccionarOficinaTrafico;
    QCheckBox* chkTodasAgencias;
    QLabel* lblTituloPool;
    CuadroCombo* cmbPool;
    QPushButton* cmdSeleccionarPool;
    QCheckBox* chkBaja;
    QPushButton* cmdFiltrosGeograficos;
    QPushButton* B_Buscar;

    // ---- geographic filters (a panel over the window)
    QFrame* picFiltrosGeograficos;
    QLabel* lblFGProvOrigen;
    CuadroCombo* cboRegionOrigen;
    QPushButton* cmdSeleccionarPunto1;
    QLabel* Label2;
    CuadroCombo* cboRegionDestino;
    QPushButton* cmdSeleccionarPunto2;
    QLabel* Label13;
    CuadroCombo* cmbParadaOrigen;
    QPushButton* cmdSeleccionarParadaOrigen;
    QLabel* Label14;
    CuadroCombo* cmbParadaDestino;
    QPushButton* cmdSeleccionarParadaDestino;
    QLabel* Label15;
    CuadroCombo* cmbParadaPasaPor;
    QPushButton* cmdSeleccionarParadaPasaPor;
    QLabel* Label16;
    CuadroCombo* cmbLineas;
    QPushButton* cmdSeleccionarLineas;
    QPushButton* cmdCancelarFiltroGeografico;
    QPushButton* cmdLimpiarFiltrosGeograficos;

    // ---- commands
    QGroupBox* SSFrame2;
    QPushButton* B_CreMod;
    QPushButton* CB_modificar_modelo;
    QPushButton* cmdAnular;
    QPushButton* B_PonVta;
    QPushButton* cmdPuestaVentaAutomatica;
    QPushButton* cmdImprimirModelo;
    QPushButton* B_Ruta;
    QPushButton* B_Recorrido;
    QPushButton* B_Calidad;
    QPushButton* cmdLineas;
    QPushButton* cmdTiposTarifa;
    QPushButton* cmdSalir;

    // ---- rights kept as hidden buttons (their tags name the rights)
    QFrame* pctPermisos;
    QPushButton* cmdPermisoPreVincularModelo;
    QPushButton* cmdPermisoModificarClase;
    QPushButton* cmdAsignarVianda;
    QPushButton* cmdAsignarVuelta;
    QPushButton* cmdPreasignarPersonal;
    QPushButton* cmdPermGrupoModelos;
    QPushButton* cmdPermPonerALaVenta;
    QPushButton* cmdPermisoDesStock;
    QPushButton* cmdPermisoModificarModelo;
    QPushButton* cmdPermisoStock;
    QPushButton* cmdTopeReservas;
    QPushButton* cmdPermisoModificarRecorrido;
    QPushButton* cmdPermisoAgenciaTrafico;

    // ---- the grids and what stands around them
    QFrame* VSElastic5;
    vaSpread* GR_PlaSer;
    vaSpread* Gr_MaeCamPlan;
    QFrame* panBusqueda;
    QLabel* Label7;
    QLabel* lblBusqueda;
    QLabel* lblItems;
    QPushButton* cmdCopiarAlPortapapeles;
    QLabel* imgEstadoAc;
    QLabel* Label6;
    QLabel* imgEstadoIn;
    QLabel* Label8;
    QLabel* imgPVAutomatica;
    QLabel* Label3;
    QLabel* imgAnular;
    QLabel* imgDesAnular;

    // ---- popup menu of the models grid
    QMenu* mnuPop;
    QAction* mnuPopCrear;
    QAction* mnuPopModificar;
    QAction* mnuPopActivar;
    QAction* mnuPopComentario;
    QAction* mnuPopBaja;
    QAction* mnupopAsignarVuelta;
    QAction* mnuPopLinea1;
    QAction* mnuPopVenta;
    QAction* mnuPopImprimir;
    QAction* mnuPopLinea2;
    QAction* mnuPopRutas;
    QAction* mnuPopRecorridos;
    QAction* mnuPopCalidades;

    // One-shot openers of the editor from the popup menu.
    QTimer* Timer1;
    QTimer* Timer2;

    // ---- state between events
    bool Cargando = false;
    bool NoValidar = false;
    std::unique_ptr<clsGrilla> objGrilla;
    struct Posicion {
        int fila = 0, col = 0, izquierda = 0, arriba = 0;
    };
    Posicion PosicionGrilla;

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // ---- filters and search
    void ConectarFiltros();
    // After a pick: an emptied company or office means all of them.
    void DespuesDeElegir(QComboBox* combo);
    void VaciarGrillas();
    void ClickEmpresa();
    void SalidaEmpresa();
    void ClickTodasEmpresas();
    void SalidaOficina();
    void ClickTodasAgencias();
    void SalidaRegion(CuadroCombo* combo, const QString& mensaje);
    void CargarComboAgenciasTrafico();
    void CargarComboLineas(const QString& empresa);
    void CopiarParadasOrigen();
    bool HayFiltrosGeograficos() const;
    bool MarcarFiltrosGeograficos();
    void MostrarFiltrosGeograficos();
    void OcultarFiltrosGeograficos();
    void LimpiarFiltrosGeograficos();
    void UbicarFiltrosGeograficos();
    bool FocoVaASalir() const;
    void Buscar();

    // ---- grid and itinerary
    void ConectarGrilla();
    void FormatearGrillaModelos();
    void MarcarAlarmasVigencia();
    int ColumnaOrden(int col) const;
    void HabilitarMenuPopup();
    void AcomodarControles();
    void EnsancharRecorrido();
    void AbrirMenu();
    void ClickCabecera(int col);
    void DobleClickGrilla(int col, int fila);
    void TeclaGrilla(int codigo);
    void CopiarGrilla(Qt::KeyboardModifiers modificadores);
    // A cell of the models grid by its header; empty when there is none.
    QString Dato(const QString& columna, int fila) const;
    QString DatoActivo(const QString& columna) const { return Dato(columna, ActivaVisible()); }
    // The active row when it is a row the user sees; 0 otherwise.
    int ActivaVisible() const;
    // "Debe seleccionar un modelo" unless the active row is visible.
    bool HayModeloSeleccionado();

    // ---- the model editor
    void CrearModelo();
    void ModificarModelo();
    void PrepararPermisosEditor(Ventana& editor, bool modificando) const;
    void CerrarEditor(Ventana* editor);
    // The editor of a model's generation (2, 3; the current one otherwise).
    frmModelosABM4* EditorDeGeneracion(int generacion);
    QString LeerCodigoModelo(int fila) const;
    // The models read again after a command, the same model chosen (or none) and its journey shown.
    void ReleerModelos();
    void BuscarFilaModelo(const QString& codigo);
    bool m_modificando = false;

    // ---- model states
    void ConfigurarModoAnulacion();
    void ClickAnular();
    void AnularModelo();
    void HabilitarModelo();
    void VerComentarioAnulacion();
    void ActualizarTextoActivar(int fila);
    void CambiarEstadoSimulacion();

    // ---- the windows of the other commands
    void AbrirVentana(const char* clase, const QList<QPair<const char*, QVariant>>& propiedades);
    void PonerALaVenta();
    void ConfigurarPuestaVentaAutomatica();
    void AsignarVueltaModelo();
    void AbrirRutas();
    void AbrirRecorridos();
    void AbrirCalidades();
    void AbrirLineas();
    void AbrirTiposTarifas();
    void ImprimirModelos();
    QString TituloListado() const;

    QTimer* m_centrado = nullptr;
    bool m_validandoRegion = false;
};
