#pragma once
// What the two editors of an off-line service share: the record's controls
// (legs, seat map, quality, line, class, head office, value per kilometre,
// authorisation code, contractor and trip texts), the checks of "Aceptar",
// the departure moved on a save, the service sheet and the seat-map view.
// Each editor adds the places of its legs and what its format carries.

#include <QDateTime>
#include <QPointer>

#include "app/Llamada.h"
#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class fpDateTime;
class fpDoubleSingle;
class fpLongInteger;
namespace Plataforma {
class ControlReporte;
}

class EditorFueraLinea : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Eliminado MEMBER Eliminado)
    Q_PROPERTY(bool Consulta MEMBER Consulta)
    Q_PROPERTY(QObject* ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(bool ServicioFueraLinea MEMBER ServicioFueraLinea)
    Q_PROPERTY(bool PermisoModificarClase MEMBER PermisoModificarClase)
    Q_PROPERTY(QString FechaOriginal MEMBER FechaOriginal)
    Q_PROPERTY(QString NuevaFecha MEMBER NuevaFecha)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    bool Eliminado = false;
    bool Consulta = false;
    QPointer<QObject> ObjetoCrystal;
    QString Empresa, Servicio, Fecha;
    bool ServicioFueraLinea = false;
    bool PermisoModificarClase = false;
    QString FechaOriginal, NuevaFecha;
    bool Exito = false;
    int MaxCopiaParam = 0;
    bool ModoAltaSiple = false;

    QTabWidget* SSTab1;
    QLineEdit* txtCodigoAutorizacion;
    fpDoubleSingle* fpValorKM;
    fpLongInteger* fpCantCopias;
    QLabel* lblCantCopias;
    CuadroCombo* cmbServicioClase;
    QPushButton* cmdSeleccionarClase;
    QCheckBox* chkServicioEspecial;
    CuadroCombo* cboCabTrafico;
    QPushButton* cmdSeleccionarCabTrafico;
    QCheckBox* chkEliminado;
    CuadroCombo* cmbLinea;
    QPushButton* cmdSeleccionarLinea;
    CuadroCombo* cmbCalidades;
    QPushButton* cmdSeleccionarCalidad;
    CuadroCombo* cmbPlanoMicro;
    QPushButton* cmdSeleccionarPlanoMicro;
    QPushButton* cmdVerPlanoMicro;
    QLabel* lblDistanciaTotal;
    QGroupBox* fraIda;
    QGroupBox* fraControles;
    fpDateTime* fpFechaOrigen;
    fpDateTime* fpHoraOrigen;
    fpDateTime* fpFechaIdaDestino;
    fpDateTime* fpHoraIdaDestino;
    fpDoubleSingle* fpDistanciaIda;
    QPushButton* cmdIgual;
    fpDateTime* fpFechaVueltaOrigen;
    fpDateTime* fpHoraVueltaOrigen;
    fpDateTime* fpFechaVueltaDestino;
    fpDateTime* fpHoraVueltaDestino;
    fpDoubleSingle* fpDistanciaVuelta;
    QPushButton* cmdIgualVuelta;
    QGroupBox* SSFrame3;
    QPlainTextEdit* txtObservaciones;
    QCheckBox* chkModoAltaSimple;
    QLineEdit* txtContratante;
    QLineEdit* txtContratante2;
    QLineEdit* txtPeajes;
    QLineEdit* txtGastosConductores;
    QLineEdit* txtServiciosenDestino;
    QLineEdit* txtRutasaTomarIDA;
    QLineEdit* txtRutasaTomarVuelta;
    QPushButton* cmdImprimir;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;
    QMenu* mnuInforme;

    // The checks of "Aceptar", in their order; the first that fails says so.
    bool ValidarDatos();
    // Confirms (unless silent), sends the save and reports; true when saved.
    bool GrabarServicio(bool silencioso);
    // Saves silently (unless consulting) and prints the service sheet.
    void ImprimirServicio(const QString& conListado);
    void VerPlanoMicro();

protected:
    EditorFueraLinea(QWidget* padre, bool formatoNuevo);

    // Lays the window out around the places of the two legs and what the
    // format adds to the additional data.
    void Componer(QWidget* lugaresIda, QWidget* lugaresVuelta, QWidget* adicionales);
    bool Form_Load() override;

    // The four places of the legs, as controls and as the texts saved.
    virtual QWidget* Lugar(int cual) const = 0;   // 0 outbound origin, 1 outbound destination, 2 return origin, 3 return destination
    virtual QString TextoLugar(int cual) const = 0;
    virtual void PonerLugar(int cual, const QString& texto) = 0;
    // The design procedure's call and the reads after its control rows.
    virtual Llamada LlamadaDiseno() const = 0;
    virtual void LeerDisenoExtra() {}
    // Loading the stored record; the class kept as loaded or matched.
    virtual Llamada LlamadaConsulta() const = 0;
    virtual void CargarExtra() {}
    // The save call (with its batch before it) for the key departure and operation.
    virtual LoteLlamadas LoteGrabacion(const QString& salidaClave, const QString& operacion) = 0;
    virtual QString ArchivoReporte() const = 0;
    virtual void ParametrosReporte(Plataforma::ControlReporte* reporte, const QString& conListado) = 0;
    virtual bool VueltaObligatoria() const { return true; }
    virtual bool Creando() const { return !ServicioFueraLinea; }
    virtual int CantidadCopias() const { return 1; }
    virtual void AplicarConsulta() {}

    // The departure in the boxes, "mm/dd/yyyy hh:nn"; empty when incomplete.
    QString SalidaDeCajas() const;
    static QString EnLlamada(const fpDateTime* fecha, const fpDateTime* hora);
    // What both save calls send alike, in their order: the record from the
    // total distance to the second contractor, and from the service code on.
    void AgregarRegistro(Llamada& alta) const;
    void AgregarServicio(Llamada& alta, const QString& operacion, qint64 copias) const;
    // Fecha as the queries take it.
    QDateTime SalidaClave() const;
    bool Falla(const QString& texto, QWidget* foco);
    void CargarServicio();
    void CalcularDistanciaTotal();
    // The simple mode's return departure, from the outbound arrival.
    void ProponerSalidaVuelta();
    void Cerrar(bool exito);

    bool m_formatoNuevo;
    bool m_cargando = false;
};
