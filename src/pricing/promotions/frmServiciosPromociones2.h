#pragma once
// "Promociones a Servicios": the editor of one promotion template of a
// company: its header (name, comment, state, validity, daily hours,
// weekdays, the criteria that choose its services, the rounding of
// percentages), the services it applies to and the overlap check, and the
// matrix of its stretch values, page by page, with the bulk application,
// the marks and the agencies of marked stretches. Opened modally by the
// template list with Empresa, TipoOperacion (0 new, 1 modify, 2 consult)
// and Numero ("0" for a new one); nothing is read back.

#include <QString>

#include "MatrizTramos.h"
#include "app/Llamada.h"
#include "ui/Ventana.h"

class CuadroCombo;
class GrillaMatrizTramos;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QWidget;
class fpCurrency;
class fpDateTime;
class fpDoubleSingle;
class fpText;
class vaSpread;

class frmServiciosPromociones2 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Numero MEMBER Numero)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
public:
    explicit frmServiciosPromociones2(QWidget* padre = nullptr);
    ~frmServiciosPromociones2() override;

    QString Empresa;
    QString Numero = QStringLiteral("0");
    int TipoOperacion = 0;

    // ---- state the parts of the window share
    bool Cargando = false;
    bool SeleccionModificada = false;
    bool Ampliado = false;
    bool BuscandoServicios = false;
    MatrizTramos Matriz;
    int CantidadPaginas() const { return Matriz.CantidadPaginas(); }
    int PaginaActual() const;

    // ---- commands (the buttons call them; tests too)
    void BuscarServicios();
    void MostrarDetalleServicio(int fila);
    bool ValidarDatos();
    void GrabarPromocion();
    // The temporary-row calls of the promoted stretches; empty when none is promoted.
    LoteLlamadas ArmarTramosTemporales();
    void AplicarValorTramos();
    void AbrirAgenciasTramos();
    void CargarAgenciasTramo();
    void CambiarZoom();
    void LimpiarTramos();
    enum class BotonPagina { Primera, Anterior, Siguiente, Ultima };
    void CambiarPagina(BotonPagina boton);
    // Fills the mark items of the menu for the current cell (the menu shows them).
    void PrepararMenuTramos();

    // ---- controls
    QGroupBox* fraPromocionDatos;
    fpText* txtNombre;
    fpText* txtComentario;
    QComboBox* cmbEstados;
    QLabel* lblVersion;
    QComboBox* cmbTipoRedondeo;
    fpCurrency* fpRedondeo;
    QGroupBox* fraVigencia;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    QFrame* fraBotones;
    QFrame* sspModifico;
    QLabel* lblUsuario;
    QLabel* lblFecha;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;
    QPushButton* cmdZoom;
    QTabWidget* SSIndexTab1;

    QGroupBox* fraSeleccionServicios;
    CuadroCombo* cmbLineas;
    CuadroCombo* cmbCalidades;
    CuadroCombo* cmbOrigen;
    CuadroCombo* cmbDestino;
    CuadroCombo* cmbPasaPor;
    QPushButton* cmdLineasSeleccionar;
    QPushButton* cmdCalidadesSeleccionar;
    QPushButton* cmdOrigenSeleccionar;
    QPushButton* cmdDestinoSeleccionar;
    QPushButton* cmdSeleccionarPasaPor;
    fpDateTime* fpHoraDesde;
    fpDateTime* fpHoraHasta;
    QCheckBox* chkDias[7];
    QCheckBox* chkSoloTramo;
    QCheckBox* chkVerPromosServ;
    QPushButton* cmdBuscar;
    QLabel* lblCantidad;
    vaSpread* grdServiciosAfectados;
    vaSpread* grdServiciosParadas;
    QSplitter* divServicios;

    GrillaMatrizTramos* grdTramos;
    QFrame* sspDesplaza;
    QPushButton* cmdFisrt;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QLabel* lblPaginaAct;
    vaSpread* grdAgenciasTramos;
    QPushButton* cmdAgenciasTramos;
    QFrame* sspPromos;
    QCheckBox* chkVerPromos;
    QCheckBox* chkVerIV;
    QCheckBox* chkVerAbiertos;
    QCheckBox* chkVerTarifasPromos;
    QComboBox* cboTipoValor;
    QComboBox* cmbIVSentido;
    QComboBox* cmbTipoValorTramos;
    fpDoubleSingle* fpImporteGral;
    QCheckBox* chkAplicarOpcion;
    QPushButton* cmdAplicar;

    QLabel* lblMensaje;
    QProgressBar* ProgressBar1;

    QMenu* mnuTramos;
    QAction* mnuTramosSelCombinacion;
    QAction* mnuTramosSelNuevos;
    QAction* mnuTramosSelTodo;

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ArmarControles();
    void ArmarTramos(QWidget* pagina);
    void ArmarServicios(QWidget* pagina);
    void Conectar();
    void CargarDiseno();
    void CargarPromocion();
    // The matrix of the result sets that follow the services.
    void CargarTramos(bool busqueda);
    void MostrarPagina();
    // The width of the services tab shared between the services and the detail.
    void RepartirServicios();
    void HacerSoloLectura();
    void SalirDeCabecera(CuadroCombo* combo);
    void CambioDeSeleccion();
    void ForzarVistaNormal(QWidget* foco);
    void MostrarMensajeProgreso(const QString& texto);
    void OcultarProgreso();
    // Codes of the criteria combos; the validity and hours as the calls carry them.
    static QString Codigo(const CuadroCombo* combo);
    // Whether the combo's text is one of its items.
    static bool Elegido(const CuadroCombo* combo);
    // The message that refuses a validity ending before it starts; empty otherwise.
    QString VigenciaInvertida() const;
    QString FechaDesdeTexto() const;
    QString FechaHastaTexto() const;
    // The criteria arguments the search and the save share: line to Saturday.
    Llamada& AgregarCriterios(Llamada& llamada) const;
    Llamada LlamadaBusqueda(bool serviciosNuevos) const;
};
