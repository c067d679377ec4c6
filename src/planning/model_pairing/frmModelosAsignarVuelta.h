#pragma once
// Pairs an outbound service model with its return model, replaces the
// return or removes the pairing: the outbound model with its journey, its
// present return, and the models the server offers as its return (journeys
// from its last stop to its first), with the journey of the one under the
// cursor. Opened by the planning board and by the model editor, which gets
// the new pairing written back (Ida, VueltaCodigo, VueltaHora).

#include <QList>
#include <QString>
#include <memory>

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsGrilla;
class vaSpread;

class frmModelosAsignarVuelta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa READ GetEmpresa WRITE SetEmpresa)
    Q_PROPERTY(QString Modelo MEMBER Modelo)
    Q_PROPERTY(QString Hora MEMBER Hora)
    Q_PROPERTY(QString Recorrido MEMBER Recorrido)
    Q_PROPERTY(QString Origen MEMBER Origen)
    Q_PROPERTY(QString Destino MEMBER Destino)
    Q_PROPERTY(bool ModificandoModelo MEMBER ModificandoModelo)
    Q_PROPERTY(QString ModeloVueltaCodigo MEMBER ModeloVueltaCodigo)
    Q_PROPERTY(QString ModeloVueltaHora MEMBER ModeloVueltaHora)
public:
    explicit frmModelosAsignarVuelta(QWidget* padre = nullptr);
    ~frmModelosAsignarVuelta() override;

    // Setting the company empties the journey's stops: callers set it first.
    QString GetEmpresa() const { return m_empresa; }
    void SetEmpresa(const QString& empresa);
    QString Modelo;
    QString Hora;
    QString Recorrido;
    QString Origen;
    QString Destino;
    bool ModificandoModelo = false;
    QString ModeloVueltaCodigo;
    QString ModeloVueltaHora;

    // One stop of the outbound journey, in order.
    Q_INVOKABLE void RecorridoAgregarParada(const QString& parada, const QString& llega, const QString& sale);
    struct Parada {
        QString Parada, Llega, Sale;
    };
    const QList<Parada>& Paradas() const { return m_paradas; }

    QGroupBox* fraModeloIda;
    QLineEdit* txtCodigo;
    QLineEdit* txtHora;
    QLineEdit* txtRecorrido;
    QLineEdit* txtOrigen;
    QLineEdit* txtDestino;
    vaSpread* grdModeloIdaRecorrido;
    QGroupBox* fraVuelta;
    QLineEdit* txtVueltaCodigo;
    QLineEdit* txtVueltaHora;
    QPushButton* cmdQuitarAsignacion;
    QGroupBox* fraSeleccionarVuelta;
    vaSpread* grdModelos;
    QLabel* lblBusqueda;
    QLineEdit* txtModeloVueltaCodigo;
    QLineEdit* txtModeloVueltaHora;
    QLineEdit* txtModeloVueltaRecorrido;
    QLineEdit* txtModeloVueltaOrigen;
    QLineEdit* txtModeloVueltaDestino;
    vaSpread* grdModeloVueltaRecorrido;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void CargarRecorridoIda();
    void CargarGrillaModelosVuelta();
    void CargarRecorridoVuelta(int fila);
    void ModeloVueltaCargarDatos(int fila);
    bool HayDesasignacion() const;
    bool HayModeloSeleccionado() const;
    // A return model chosen, or the pairing taken away, not yet saved.
    bool HayCambiosSinGuardar() const override { return HayDesasignacion() || HayModeloSeleccionado(); }
    void Desvincular();
    void Guardar();
    void Salir();

    void cmdQuitarAsignacion_Click();
    void cmdCancelar_Click();

protected:
    bool Form_Load() override;

private:
    QString CeldaModelos(const char* columna, int fila) const;
    void MirarCandidato(int fila);

    QString m_empresa;
    QList<Parada> m_paradas;
    std::unique_ptr<clsGrilla> m_busqueda;
    int m_filaElegida = 0;   // the candidate row the cursor went onto; 0 none
};
