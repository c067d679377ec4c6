/*
 * Declares a dialog whose six combos each have a picker button and a "Modificar" box, with further
 * boxes and fields beside them. The service goes in and the outcome comes out through public
 * members that are also Qt properties, so a caller can set and read them by name without including
 * this header. Small private records let the methods treat the combo rows alike and keep a set of
 * values apart from what the controls show.
 */
#pragma once
// The editor of a service's own data over a range of its departures:
// quality, legal quality, service type, province, carrier, legal service
// type, the automatic regulator list and the operator id, each changed only
// when its "Modificar" box is ticked.

#include <QString>

#include "ui/Ventana.h"

// Only pointers to these classes appear below, so forward declarations are enough; a source file
// that calls into them needs their own headers.
class CuadroCombo;
class QCheckBox;
class QLineEdit;
class QPushButton;
class fpDateTime;
class fpDoubleSingle;

class frmServiciosDatosMod : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool FueraLinea MEMBER FueraLinea)
    Q_PROPERTY(QString ServicioID MEMBER ServicioID)
    Q_PROPERTY(bool ModificaconCalidad MEMBER ModificaconCalidad)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(QString TipoServicio MEMBER TipoServicio)
public:
    explicit frmServiciosDatosMod(QWidget* padre = nullptr);

    bool FueraLinea = false;
    QString ServicioID;
    bool ModificaconCalidad = false;
    QString Empresa;
    QString Servicio;
    QString Fecha;
    bool Exito = false;
    QString TipoServicio;

    // Unlike the flags above, these pointers have no initial value, so nothing may read them until
    // the controls have been created.
    QLineEdit* txtEmpresa;
    QLineEdit* txtServicio;
    QLineEdit* txtHora;
    QLineEdit* txtOrigen;
    QLineEdit* txtDestino;
    QLineEdit* txtCalidad;
    CuadroCombo* cmbCalidad;
    CuadroCombo* cmbCalidadLegal;
    CuadroCombo* cmbServicioTipo;
    CuadroCombo* cmbProvincia;
    CuadroCombo* cmbEmpresaTransportista;
    CuadroCombo* cmbServiciosTLegal;
    QPushButton* cmdSeleccionarCalidad;
    QPushButton* cmdSeleccionarCalidadLegal;
    QPushButton* cmdSeleccionarServiciotipo;
    QPushButton* cmdSeleccionarProvincia;
    QPushButton* cmdSeleccionarEmpresaTransportista;
    QPushButton* cmdSeleccionServicioTipoLegal;
    QCheckBox* chkModificarCalidad;
    QCheckBox* chkModificarCalidadLegal;
    QCheckBox* chkModificarServicioTipo;
    QCheckBox* chkModificarProvincia;
    QCheckBox* chkModificarEmpresaTransportista;
    QCheckBox* chkModificarServiciosTLegal;
    QCheckBox* chkModificarCNRTListaPaxAutom;
    QCheckBox* chkModificarIdOperador;
    QCheckBox* chkCNRTListaPaxAutom;
    QLineEdit* txtIdOperador;
    fpDoubleSingle* fpRestringirPorcentaje;
    fpDateTime* txtDesde;
    fpDateTime* txtHasta;
    QPushButton* txtIgual;
    QPushButton* cmdModificar;
    QPushButton* cmdCancelar;
    QPushButton* cmdHistorial;
    QPushButton* cmdModificaCalidades;

    bool Design() override;
    // The nine "1"/"0" marks the save sends.
    QString MarcasModificacion() const;
    bool ValidarDatos();
    bool ValidarCambioCalidad();
    void GrabarDatosServicio();
    void BuscarCalidadLegal();
    void AplicarTipoServicio();
    void HabilitarAceptar();
    void cmdModificar_Click();
    void cmdCancelar_Click();
    void cmdHistorial_Click();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // One combo row: its tick box, its combo, its picker button and its caption. Copying a record
    // copies the addresses only, so every copy refers to the same controls.
    struct Dato {
        QCheckBox* Marca;
        CuadroCombo* Combo;
        QPushButton* Selector;
        QString Titulo;
    };
    QList<Dato> Datos() const;
    void ConectarCombo(CuadroCombo* combo, QPushButton* selector, const QString& titulo, bool validaAlSalir, bool enterBusca);
    void MarcaCambiada(QCheckBox* marca);

    struct Valores {
        // Entries carry no key, so each is known by its position alone; filling and reading the
        // list must use the same combo order.
        QStringList Combos;
        QString Porcentaje;
        bool ListaPax = false;
    } ValoresOriginales;
    bool Disenando = false;
    bool DatosCargados = false;
    bool m_validando = false;
};
