#pragma once
// The services-on-sale board: the dispatchers' console. It searches the
// dated services of a company (or of every company of a traffic office) over
// a departure or arrival range, shows them with their states, seats, buses,
// crews and markers, the route of the focused one beside them, and starts
// the commands on the focused service (ComandoTablero).
//
// Its parts: the window (this file's .cpp), the search and the grid
// (_Busqueda), the filters (_Filtros), the route pane (_Recorrido), the side
// bar, popup menu and keys (_Comandos), the command routines, one file per
// kind of command, and the grid's copy and export (_Exportar).

#include <QDate>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "ui/BarraLateral.h"
#include "ServicioSeleccionado.h"
#include "platform/ControlReporte.h"
#include "ui/Ventana.h"

class ConjuntoPermisos;
class CuadroCombo;
class FuenteReporteAplicacion;
class GrillaDatos;
class LeyendaGrillaDatos;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTimer;
class QToolBox;
class fpDateTime;
class fpText;
class vaSpread;

class frmServiciosEnVenta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosEnVenta(QWidget* padre = nullptr);
    ~frmServiciosEnVenta() override;

    // Set by the dialogs that change data: the board searches again.
    bool Exito = false;

    // ---- board variables
    bool Cargando = false;
    bool SalirPresionado = false;
    bool PermisoTarjetasTacografo = false;
    bool GPSHabilitado = false;
    bool UtilizaNroOrdenAuto = false;
    bool ConfiguracionOriginal = false;
    QString ConexionBusqueda;
    // The company combo's full text the board accepted last; the company of the dialogs it opens.
    QString UltimaEmpresaAceptada;
    // The long date range the user last agreed to search.
    QPair<QDate, QDate> RangoAceptado;
    int IndiceFilaSuperior = 0;
    int IndiceFilaEnfocada = 0;

    // The rights of the board's commands (the hidden "Permisos" buttons).
    ConjuntoPermisos* Derechos;

    // ---- controls
    QSplitter* SSSplitter1;
    QFrame* SSFrame2;
    BarraLateral* dxSideBar1;
    GrillaDatos* dxDBGrid1;
    LeyendaGrillaDatos* SSPanel3;
    QFrame* SSPanel2;

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    QCheckBox* chkTodasEmpresas;
    CuadroCombo* cmbAgenciasTrafico;
    QPushButton* cmdSeleccionarOficinaTrafico;
    QCheckBox* chkTodasAgencias;
    fpDateTime* Te_fec_desde;
    fpDateTime* txtHoraDesde;
    fpDateTime* TE_fec_hasta;
    fpDateTime* txtHoraHasta;
    QPushButton* cmdIgual;
    QRadioButton* optTipoFecha[2];
    fpText* TE_Sercod;
    QCheckBox* chkTodos;
    QCheckBox* chkActivos;
    QCheckBox* chkInactivos;
    QCheckBox* chkRefuerzos;
    QCheckBox* chkVaciosDeLinea;
    QCheckBox* chkFueraLinea;
    QPushButton* cmdFiltrosGeograficos;
    QGroupBox* fraAlertasCNRT;

    QFrame* picFiltrosGeograficos;
    QFrame* Frame2;
    QPushButton* cmdCancelarFiltroGeografico;
    QPushButton* cmdLimpiarFiltrosGeograficos;
    QFrame* picCombos;
    CuadroCombo* cboRegionOrigen;
    CuadroCombo* cboRegionDestino;
    CuadroCombo* cmbParadaOrigen;
    CuadroCombo* cmbParadaDestino;
    CuadroCombo* cmbParadaPasaPor;
    CuadroCombo* cmbParadaPasaPor2;
    CuadroCombo* cmbParadaNoPasaPor;
    CuadroCombo* cmbLineas;
    CuadroCombo* cmbGruposServicios;
    CuadroCombo* cmbPool;
    CuadroCombo* cmbCalidades;
    CuadroCombo* cmbTipoServicio;
    QPushButton* cmdSeleccionarPunto1;
    QPushButton* cmdSeleccionarPunto2;
    QPushButton* cmdSeleccionarParadaOrigen;
    QPushButton* cmdSeleccionarParadaDestino;
    QPushButton* cmdSeleccionarParadaPasaPor;
    QPushButton* cmdSeleccionarParadaPasaPor2;
    QPushButton* cmdSeleccionarParadaNoPasaPor;
    QPushButton* cmdSeleccionarLineas;
    QPushButton* cmSeleccionarGruposServicios;
    QPushButton* cmdSeleccionarPool;
    QPushButton* cmdSeleccionarCalidades;
    QPushButton* cmdSeleccionarTipoServicio;

    vaSpread* Gr_MaeCam;
    QLabel* lblParada;
    QGroupBox* panFueraLinea;
    QLabel* lblFueraLineaOrigen;
    QLabel* lblFueraLineaDestino;
    QPushButton* B_Buscar;
    QPushButton* cmdSalir;

    QMenu* mnuPopUp;
    QMenu* mnuPopSideBar;
    QAction* mnuPopSideBarGrandes;
    QAction* mnuPopSideBarChicos;
    QMenu* mnuListasPasajerosCNRT;
    QAction* mnuActualizarLista;
    QAction* mnuRectificarLista;
    QAction* mnuReenviarLista;
    QAction* mnuHistorialEnvios;
    QAction* mnuPopHoja;
    QAction* mnuSepGPS;
    QAction* mnuConsultarGPS;
    QAction* mnuCopiarGrillaAlPortapapeles;
    QAction* mnuSepConfiguracion;
    QAction* mnuPopConfiguracionPorDefecto;

    // The board's own report control (the driver report).
    Plataforma::ControlReporte cryReporte551;

    // ---- window (frmServiciosEnVenta.cpp)
    // The user's <USER>GrillaServiciosEnVentaV0342.Zolm, in the user's data folder.
    QString ArchivoConfiguracionGrilla() const;
    void CopiarParadasOrigen();
    void RestaurarConfiguracionOriginal();
    // A right by name in the board's subsystem.
    bool TienePermiso(const QString& nombre) const;

    // ---- search and grid (frmServiciosEnVenta_Busqueda.cpp)
    // The user's "Buscar" asks about a long range every time; the search the
    // board starts itself after a change asks only for a range not yet accepted.
    void BuscarServicios(bool delUsuario = false);
    bool HayFiltroBasico() const;
    bool ConfirmarRangoFechas(bool delUsuario);
    // Reads the grid again; the service focused before stays focused when it
    // is still listed, and after a command (not the user's search) no row is
    // focused when it is not.
    void EjecutarBusqueda(bool delUsuario = false);
    QString GrabarBusqueda();
    // The 24 arguments of the search call, in order, from the filters.
    QStringList ArgumentosBusqueda() const;
    void LeerGrilla(const QString& clave);
    // The data set closed: the grid shows no rows (ConexionBusqueda stays).
    void VaciarGrilla();
    void FormatearColumnasGrilla();
    void GuardarPosicionGrilla();
    int FilaEnfocadaIndice() const;
    void RestaurarPosicionGrilla();
    bool HayFiltroGeografico() const;
    bool MarcarFiltroGeografico();
    bool FiltroGeograficoMarcado() const;
    void OcultarFiltrosGeograficos();

    // ---- the focused row (frmServiciosEnVenta_Busqueda.cpp)
    bool ValidarFilaSeleccionada(bool requiereFila);
    ServicioSeleccionado LeerServicioSeleccionado() const;
    QString ValorColumnaFila(const QString& campo) const;
    bool LlevaAzafata() const;

    // ---- filters (frmServiciosEnVenta_Filtros.cpp)
    void CargarLineas(const QString& empresa);
    void CargarGruposServicios(const QString& empresa);
    void CargarCalidades(const QString& empresa);
    void CargarOficinasTrafico();
    void AlternarFiltrosGeograficos();
    void LimpiarFiltrosGeograficos();
    void ResaltarTipoFecha();
    // The twelve geographic combos, in the order the panel clears them.
    QList<CuadroCombo*> CombosGeograficos() const;

    // ---- route pane (frmServiciosEnVenta_Recorrido.cpp)
    void CargarRecorrido();
    void MostrarParadaRecorrido(int fila);
    void MostrarTooltipRecorrido(int x, int y);
    void VaciarRecorrido();
    // The rows' colours by TipoInhab and the line above a stop past midnight (by Sale).
    static void PintarRecorrido(vaSpread* grilla);
    // A pane too narrow for the stops it shows widens, up to two fifths of
    // the room it shares with the grid (which scrolls sideways anyway); it
    // never narrows by itself.
    void EnsancharRecorrido();

    // ---- side bar, popup menu and keys (frmServiciosEnVenta_Comandos.cpp)
    // A popup entry (or submenu title) by its name; null for an unknown name.
    QAction* MenuItem(const QString& nombre) const;
    void DepurarBarraLateral();
    void EvaluarPermisoItem(BarraLateral::Item& item);
    void ConfigurarMenuContextual();
    void EstablecerIconosGrandes(bool grandes);
    // The Ctrl keys (shift state exactly Ctrl); true when the key ran a command.
    bool EjecutarAtajoTeclado(int codigo, int shift);
    // Those Ctrl keys the user's rights let run, each with its side-bar item.
    QList<Atajo> Atajos() const override;
    // The command of a side-bar item, by its name.
    void EjecutarItem(const QString& item);
    void ConsultarHistoriaServicio();
    // The main window's report control, as the dialogs take it (ObjetoCrystal).
    static QVariant ControlReportePrincipal();
    void dxSideBar1_OnClickItemLink(int grupo, int enlace, const QString& item);
    void dxSideBar1_OnMouseUp(int boton, int shift, int x, int y);
    void dxDBGrid1_OnDblClick();
    void dxDBGrid1_OnMouseDown(const QPoint& posicionGlobal);

    // ---- state changes (frmServiciosEnVenta_Estados.cpp)
    void CambiarEstadoServicio();
    void CambiarEstadosMasivo();

    // ---- sales limits, pricing and priority (frmServiciosEnVenta_Ventas.cpp)
    void ModificarTopeReservas();
    void RestringirTramosCortos();
    void AbrirPromocionesActivas();
    void ConsultarTarifas();
    void ConsultarPromociones();
    void AbrirDescuentos();
    void AsignarTiposTarifa();
    void AsignarPuntosAdicionales();
    void AsignarComisionesAgencias();
    void ModificarFormasPagoDescuentos();
    void AsignarAgenciasTrafico();
    void PriorizarServicioVenta();

    // ---- service data and attributes (frmServiciosEnVenta_Atributos.cpp)
    void ModificarTipoServicio();
    void ModificarGruposServicios();
    void ModificarClaseServicio();
    void ModificarPlantillaReintegros();
    void ModificarPool();
    void ModificarLinea();
    void ModificarCaracteristicas();
    void ModificarHorasKmsPactados();
    void HorasKmPactadosPorTramo();
    void ModificarOrdenSalida();
    void AsignarTiposViandas();
    void ConsultarCaracteristicasServicio();

    // frmServiciosEnVenta_Asignaciones.cpp
    // Buses and crews.
    void AsignarUnidades();
    void AsignarPersonal();
    void DesasignarUnidad();
    void AsignacionMultipleUnidades();
    void PreasignarPersonal();
    void AdministrarPersonalPreasignado();
    void ConsultarPosicionGPS();
    void InformeVencimientoTarjetasTacografo();
    void InformeUbicacionPersonal();
    void InformeUbicacionUnidades();
    void InformeUnidadesServVentaEstados();
    // Diagrams.
    void DiagramaServicios();
    void DiagramaPersonal();
    void DiagramaUnidades();
    // A combo's list, item data, text and selection into another combo.
    static void CopiarCombo(const QComboBox* origen, QComboBox* destino);
    // Reimbursements and pay concepts.
    void AsignarReintegros();
    void ConsultarReintegros();
    void PlantillasReintegros();
    void SimularReintegros();
    void ParametrosReintegros();
    void AsignarConceptosServicio();
    void AsignacionRapidaConceptos();
    void TiposConceptos();
    void PlantillasConceptos();

    // frmServiciosEnVenta_Operaciones.cpp
    // Derived services.
    void CrearServicioAdicional();
    void DesdoblarServicio();
    void CrearServicioEventual();
    void ReubicarPasajeros();
    // False only when the user answers No to the staff-by-sections question.
    bool ConfirmarPersonalPorTramos();
    // Empty positioning runs.
    void CrearVacioLinea();
    void CrearVacioIda();
    void CopiarVacioLinea();
    void EliminarVacioLinea();
    // Return pairing and links ("C", "M", "B" or "V").
    void AsignarVuelta();
    void PreVincularServicio();
    void OperarPreVinculacion(const QString& operacion);
    // Off-line services and special trips.
    void EditarServicioFueraLinea(bool nuevo);
    void ConsultarServicioFueraLinea();
    void EliminarServicioFueraLinea();
    void PasajerosServicioFueraLinea();
    void CopiarServicioFueraLinea();
    void AbrirViajesEspeciales();
    bool EsFueraLineaFormatoNuevo(const QString& empresa, const QString& codigo, const QString& fecha);

    // frmServiciosEnVenta_ListasCnrt.cpp
    // The regulator's passenger lists: the alert frame and its blink, the
    // popup's submenu and its actions, the export, management and print commands.
    // True when a row of the last search carries a list state.
    bool HayListasCNRT = false;
    QLabel* lblTituloAlertasCNRT;
    QLabel* imgAlertaCNRT;
    QLabel* lblRectificada;
    QLabel* lblRechazada;
    QLabel* lblActualizacion;
    QTimer* tmrAlertaListas;
    // The list state of a row: the first character of the trimmed text; empty without a list.
    static QString EstadoListaCNRT(QStringView texto);
    void CrearAlertasCNRT();
    bool ActualizarAlertasListasCNRT();
    void tmrAlertaListas_Timer();
    void PrepararMenuListasCNRT();
    void mnuActualizarLista_Click();
    void mnuRectificarLista_Click();
    void mnuReenviarLista_Click();
    void mnuHistorialEnvios_Click();
    void ExportarListasPasajerosCNRT();
    void GestionarListasCNRT();
    void ImprimirListaCNRT();

    // frmServiciosEnVenta_Informes.cpp
    // The board's reports, the route sheet and driver report, and the report,
    // comment and service-tool commands.
    void ImprimirReporteServicios(bool vertical);
    void ImprimirReportePlataformas();
    void ImprimirHojaRutaServicio();
    void ImprimirInformeRG551();
    bool OfrecerInformeRG551(const QString& empresa);
    void InformeLibres();
    void InformeStock();
    void InformeOcupacionParadas();
    void InformeAuditoriaCambios();
    void ListaPasajerosInternacionales();
    void ComentariosHojaRuta();
    void ComentariosBoletosEmbarque();
    void ComentariosBoletosDesembarque();
    void ComentariosBoletosTodos();
    void ComentariosParadasTransportista();
    void CondicionesLegales();
    void InhabilitarParadas();
    void NotificarPlataforma();
    void ProcesarEmbarcados();
    void ParametrosEmbarcados();
    void InformeEmbarcados();
    void ExportarListaPasajerosPBA();
    void RegistrarEventosViajesEspeciales();

    // frmServiciosEnVenta_Exportar.cpp
    // The grid as shown, to the clipboard as TAB-separated text.
    void mnuCopiarGrillaAlPortapapeles_Click();
    // The grid as shown, to a spreadsheet file the user names; then offers to open it.
    void ExportarGrillaExcel();

protected:
    bool Form_Load() override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles();
    void CrearFiltros();
    void CrearFiltrosGeograficos();
    void CrearRecorrido();
    void CrearBarraLateral();
    void CrearMenuContextual();
    void ConectarFiltros();
    void PrepararGrillaServicios();
    void AjustarVentana();
    void UbicarPaneles();
    void CargarDisenioVentana();
    void FormKeyUp(int codigo, int shift);
    void dxDBGrid1_OnChangeNode();
    void Form_Unload();
    void UbicarFiltrosGeograficos();

    // Filters (frmServiciosEnVenta_Filtros.cpp).
    void cmbEmpresa_Click();
    void cmbEmpresa_Change();
    void cmbEmpresa_LostFocus(QWidget* nuevo);
    void EmpresaSeleccionada();   // after the picker
    void chkTodasEmpresas_Click();
    void cmbAgenciasTrafico_Click();
    void cmbAgenciasTrafico_LostFocus(QWidget* nuevo);
    void OficinaSeleccionada();   // after the picker
    void chkTodasAgencias_Click();
    void Interruptor_Click(QCheckBox* marcado);
    void TE_Sercod_Change();
    void ConectarGeografico(CuadroCombo* combo, QPushButton* selector, const QString& titulo, const QString& ayuda,
                            int patron);
    void LimpiarGrillaYRecorrido();

    // frmServiciosEnVenta_Asignaciones.cpp
    // Servicios_Micros_Desasignar's Error and Mensaje (no answer is an error).
    int DesasignarUnidadServicio(const QString& empresa, const QString& codigo, const QDateTime& fecha, QString& mensaje);
    // ComandoTablero::AbrirDialogo with the Design asked for or not.
    bool MostrarDialogo(const char* clase, bool conDesign, const std::function<void(Ventana&)>& preparar,
                        const std::function<bool(Ventana&)>& resultado = {});

    std::unique_ptr<FuenteReporteAplicacion> m_fuenteReporte;
    bool m_descargada = false;
    bool m_panelesUbicados = false;
    // The key release acted on last and the control it started at.
    const QEvent* m_ultimaTecla = nullptr;
    quint64 m_ultimaMarca = 0;
    QPointer<QWidget> m_ultimoReceptor;
};
