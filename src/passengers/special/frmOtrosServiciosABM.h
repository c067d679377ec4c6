#pragma once
// "Servicio Fuera de Línea", the editor of one trip of the older other-trip
// list: departure and return, stops, kilometres, comments, and the bus and
// crew picked through the assignment dialogs; "Aceptar" saves the whole
// trip in one call.

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class fpDateTime;
class fpDoubleSingle;

class frmOtrosServiciosABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString NumeroServicio MEMBER NumeroServicio)
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(QString Interno MEMBER Interno)
    Q_PROPERTY(QString Chasis MEMBER Chasis)
    Q_PROPERTY(QString EmpresaInterno MEMBER EmpresaInterno)
    Q_PROPERTY(QString EmpresaConductor1 MEMBER EmpresaConductor1)
    Q_PROPERTY(QString LegajoConductor1 MEMBER LegajoConductor1)
    Q_PROPERTY(QString NombreConductor1 MEMBER NombreConductor1)
    Q_PROPERTY(QString EmpresaConductor2 MEMBER EmpresaConductor2)
    Q_PROPERTY(QString LegajoConductor2 MEMBER LegajoConductor2)
    Q_PROPERTY(QString NombreConductor2 MEMBER NombreConductor2)
    Q_PROPERTY(QString EmpresaAzafata MEMBER EmpresaAzafata)
    Q_PROPERTY(QString LegajoAzafata MEMBER LegajoAzafata)
    Q_PROPERTY(QString NombreAzafata MEMBER NombreAzafata)
public:
    explicit frmOtrosServiciosABM(QWidget* padre = nullptr);

    QString Empresa;
    int TipoOperacion = 0;   // 0 add, 1 modify
    QString NumeroServicio;
    bool Exito = false;      // an assignment dialog made a choice
    QString Interno, Chasis, EmpresaInterno;
    QString EmpresaConductor1, LegajoConductor1, NombreConductor1;
    QString EmpresaConductor2, LegajoConductor2, NombreConductor2;
    QString EmpresaAzafata, LegajoAzafata, NombreAzafata;

    fpDateTime* fpFechaPartida;
    fpDateTime* fpHoraPartida;
    fpDateTime* fpFechaRegreso;
    fpDateTime* fpHoraRegreso;
    CuadroCombo* cmbOrigen;
    CuadroCombo* cmbDestino;
    fpDoubleSingle* fpKilometros;
    QLabel* lblInterno;
    QLabel* lblEmpresaChasis;
    QLabel* lblConductor1;
    QLabel* lblEmpresaConductor1;
    QLabel* lblConductor2;
    QLabel* lblEmpresaConductor2;
    QLabel* lblAzafata;
    QLabel* lblEmpresaAzafata;
    QPushButton* cmdInterno;
    QPushButton* cmdAsignarPersonal;
    QPlainTextEdit* txtComentarios;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The checks before the save and before either assignment dialog.
    bool ValidarDatos();
    void AsignarInterno();
    void AsignarPersonal();
    // "Aceptar": true when saved (the editor is then closed).
    bool Grabar();

protected:
    bool Form_Load() override;

private:
    void CargarServicio();
    void ValidarParada(CuadroCombo* combo);
    bool Falla(const QString& texto);
    // Departure and return as the boxes hold them; null when incomplete.
    QDateTime Partida() const;
    QDateTime Regreso() const;
};
