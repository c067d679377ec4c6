#pragma once
// The model editor: creates a service model (TipoOperacion 0) or modifies
// one (1) with its attributes, journey, seat map, quality, discounts,
// validity and running-day calendar, and saves it in one batch. This is the
// current generation; the older ones (frmModelosABM2, frmModelosABM3) are
// this window made with their generation (GeneracionModelo). Callers set
// the properties, call Design, show it modally, read Exito and unload it;
// the model-option dialogs write the return pairing (Ida, VueltaCodigo,
// VueltaHora), the international list header and the number of meal types
// back while it is open.

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/Llamada.h"
#include "ui/Ventana.h"
#include "CalendarioModelo.h"
#include "GeneracionModelo.h"

class CuadroCombo;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class fpDateTime;
class fpDoubleSingle;
class fpLongInteger;
class fpText;
class vaSpread;

class frmModelosABM4 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool UsaNroOrdenAutomatico MEMBER UsaNroOrdenAutomatico)
    Q_PROPERTY(QString PlanoOriginal MEMBER PlanoOriginal)
    Q_PROPERTY(QString CalidadOriginal MEMBER CalidadOriginal)
    Q_PROPERTY(QString CalidadLegalOriginal MEMBER CalidadLegalOriginal)
    Q_PROPERTY(QString RecorridoOriginal MEMBER RecorridoOriginal)
    Q_PROPERTY(qint32 ModeloId MEMBER ModeloId)
    Q_PROPERTY(bool PermisoAsignarVuelta MEMBER PermisoAsignarVuelta)
    Q_PROPERTY(bool PermisoInhabilitarParadas MEMBER PermisoInhabilitarParadas)
    Q_PROPERTY(bool PermisoPersonalPreasignado MEMBER PermisoPersonalPreasignado)
    Q_PROPERTY(bool PermisoAgenciasTrafico MEMBER PermisoAgenciasTrafico)
    Q_PROPERTY(QStringList ModeloPasajeroIntCabecera MEMBER ModeloPasajeroIntCabecera)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(qint32 TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(bool TieneServicio MEMBER TieneServicio)
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(bool PermisoStock MEMBER PermisoStock)
    Q_PROPERTY(bool PermisoDesStock MEMBER PermisoDesStock)
    Q_PROPERTY(bool PermisoTopeReservas MEMBER PermisoTopeReservas)
    Q_PROPERTY(bool PermisoModificarRecorrido MEMBER PermisoModificarRecorrido)
    Q_PROPERTY(bool Ida MEMBER Ida)
    Q_PROPERTY(bool PermisoItemVianda MEMBER PermisoItemVianda)
    Q_PROPERTY(bool PermisoModificarClase MEMBER PermisoModificarClase)
    Q_PROPERTY(QString VueltaCodigo READ GetVueltaCodigo WRITE SetVueltaCodigo)
    Q_PROPERTY(QString VueltaHora MEMBER VueltaHora)
    Q_PROPERTY(bool IdaVuelta MEMBER IdaVuelta)
    Q_PROPERTY(QString Titulo MEMBER Titulo)
    Q_PROPERTY(bool PermisoPreVincularModelo MEMBER PermisoPreVincularModelo)
    // The meal-type dialog writes the number of meal types into the box.
    Q_PROPERTY(QString txtCantViandas READ CantidadViandas WRITE SetCantidadViandas)
public:
    explicit frmModelosABM4(QWidget* padre = nullptr);
    ~frmModelosABM4() override;

    // What this window's generation keeps of its own.
    const GeneracionModelo& Generacion;

    // ---- what callers set and read
    bool UsaNroOrdenAutomatico = false;
    QString PlanoOriginal;
    QString CalidadOriginal;
    QString CalidadLegalOriginal;
    QString RecorridoOriginal;
    qint32 ModeloId = 0;
    bool PermisoAsignarVuelta = false;
    bool PermisoInhabilitarParadas = false;
    bool PermisoPersonalPreasignado = false;
    bool PermisoAgenciasTrafico = false;
    // The pending header of the international list: company, model, SalidaDe,
    // EntradaA, Por, ConsignadoA; sent first in the save's batch. Empty: none.
    QStringList ModeloPasajeroIntCabecera;
    QString Empresa;
    QString Codigo;
    qint32 TipoOperacion = 0;
    bool TieneServicio = false;
    bool Exito = false;
    bool PermisoStock = false;
    bool PermisoDesStock = false;
    bool PermisoTopeReservas = false;
    bool PermisoModificarRecorrido = false;
    bool Ida = false;
    bool PermisoItemVianda = false;
    bool PermisoModificarClase = false;
    QString GetVueltaCodigo() const { return m_vueltaCodigo; }
    void SetVueltaCodigo(const QString& codigo);
    QString VueltaHora;
    bool IdaVuelta = false;
    QString Titulo;
    bool PermisoPreVincularModelo = false;
    QString CantidadViandas() const;
    void SetCantidadViandas(const QString& cantidad);

    // Loads the lists and switches and, for an existing model, the model.
    bool Design() override;
    // The journey may change only with the right and while the model is unpaired.
    void HabilitarModificarRecorrido();

    // ---- the window
    QTabWidget* tabModelos;
    QWidget* fraModelo;
    QWidget* fraPlanificacion;

    // "Modelo"
    QLabel* lblEmpresa;
    fpText* txtEmpresa;
    QLabel* lblCodigo;
    fpText* txtCodigo;
    QPushButton* cmdMostrarAyuda;
    QLabel* lblHora;
    fpDateTime* fpHora;
    CuadroCombo* cmbCalidad;
    QPushButton* cmdSeleccionarCalidad;
    CuadroCombo* cmbCalidadLegal;
    QPushButton* cmdSeleccionarCalidadLegal;
    CuadroCombo* cmbServiciosTLegal;
    QPushButton* cmdSeleccionServiciosTLegal;
    CuadroCombo* cmbServicioTipo;
    QPushButton* cmdSeleccionarServiciotipo;
    CuadroCombo* cmbProvincia;
    QPushButton* cmdSeleccionarProvincia;
    CuadroCombo* cmbRecorrido;
    QPushButton* cmdSeleccionarRecorrido;
    CuadroCombo* cmbPlanoMicro;
    QPushButton* cmdSeleccionarPlanoMicro;
    QPushButton* cmdVerPlano;
    CuadroCombo* cmbEmpresaTransportista;
    QPushButton* cmdSeleccionarEmpresaTransportista;
    CuadroCombo* cmbPlantillas;
    QPushButton* cmdSeleccionarPlantilla;
    QPushButton* cmdConsultarPlantilla;
    CuadroCombo* cmbInfoPlantillas;
    QPushButton* cmdSeleccionarInfoPlantillas;
    QPushButton* cmdConsultaInformacionPlantilla;
    CuadroCombo* cmbLineas;
    QPushButton* cmdSeleccionarLineas;
    CuadroCombo* cmbPool;
    QPushButton* cmdSeleccionarPool;
    CuadroCombo* cmbClasesServicios;
    QPushButton* cmdSeleccionarClasesServicios;
    CuadroCombo* cmbGruposServicios;
    QPushButton* cmSeleccionarGruposServicios;
    CuadroCombo* cmbTipoTarifa;
    QPushButton* cmdSeleccionarTarifarioTipo;
    CuadroCombo* cmbCatering;
    QPlainTextEdit* txtComentario;
    QPushButton* cmdVerSeAnunciaA[2];
    fpText* txtOrdenSalida;
    QLabel* lblNroSalidaAuto;
    fpLongInteger* fpNumeroSalida;
    fpLongInteger* fpCodigoCNRT;
    QCheckBox* chkCNRTListaPaxAutom;
    QLineEdit* txtIdOperador;
    QPushButton* cmdConsultarCabecera;
    QLineEdit* txtPuntosAPF;
    fpDoubleSingle* fpRestringirPorcentaje;
    QCheckBox* chkIda;
    QLineEdit* fpVueltaCodigo;
    fpDateTime* fpVueltaHora;
    vaSpread* grdRecorrido;
    QGroupBox* fraDescuentos;
    QToolButton* lblDescuentos = nullptr;   // the folding title, where the discounts fold
    vaSpread* grdDescuentos;
    // Folds or unfolds the discounts.
    void PlegarDescuentos(bool plegar);

    // "Planificación"
    QCheckBox* chkPVAutomatica;
    QGroupBox* fraPactado;
    fpDoubleSingle* HorasPactadas;
    fpDoubleSingle* KmsPactados;
    QGroupBox* fraBotonera;
    QPushButton* cmdButacasFijas;
    QPushButton* cmdInhabilitarParadas;
    QPushButton* cmdPersonalPreasignado;
    QPushButton* cmdComisionAgencias;
    QPushButton* cmdAgenciasTrafico;
    QPushButton* cmdTopeReservas;
    QPushButton* CmdTiposViandas;
    QLineEdit* txtCantViandas;
    QPushButton* cmdAsignarVuelta;
    QPushButton* cmdPreVincular;
    ControlesCalendario Calendario;
    std::unique_ptr<CalendarioModelo> Cal;

    // Below the tabs.
    QPushButton* cmdHistorial;
    QPushButton* cmdCancelar;
    QPushButton* cmdAlta;
    QPushButton* cmdModificar;

    // ---- state
    QDate FechaInicio;
    bool Cargando = false;
    QString CalidadDistribucionOriginal;
    QString CalidadDistribucion;
    // The calls of the last save's batch, in order.
    QList<Llamada> LoteGrabacion;

protected:
    frmModelosABM4(const GeneracionModelo& generacion, QWidget* padre);
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // ---- loading
    void CargarListaTiposServicio();
    void ConfigurarGrillaDescuentos();
    void ConfigurarGrillaCalendario();
    void CargarModelo();
    void CargarDatosModelo();
    void VerificarCodigoExistente();

    // ---- save
    bool ValidarDatos();
    void GrabarModelo();
    struct Previnculo {
        QString id, modelo1, modelo2;
    };
    // True when the save may go on; the pre-link to remove in the batch, if any.
    bool AnularPreVinculacion(std::optional<Previnculo>& quitar);
    // Whether a combo is empty or not one of its items (the checks' "empty or invalid").
    static bool VacioOInvalido(QComboBox* combo);
    bool Fallar(int pestana, const QString& mensaje, QWidget* foco);
    QString CalidadDelPlano();

    // ---- fields and lookups
    void ConectarCampos();
    void ConectarCombo(CuadroCombo* combo, QPushButton* selector, const QString& titulo);
    void SalidaCombo(CuadroCombo* combo);
    void ReglaViandas();
    void SugerirCalidadLegal();
    void HabilitarProvincia();
    void CargarGrillaRecorrido();
    void ExpandirSeAnunciaA(bool expandir);
    void MostrarAyudaCodigos();

    // ---- the option buttons
    void ConectarOpciones();
    // Opens a dialog of another subsystem with its properties set in order.
    void AbrirOpcion(const char* clase, const QList<QPair<const char*, QVariant>>& propiedades, bool design = false);
    void AsignarVuelta();
    void PreVincular();

    QString m_vueltaCodigo;
};
