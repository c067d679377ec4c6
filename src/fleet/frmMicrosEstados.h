#pragma once
// "Cambio Estado Micro": gives one bus a new state from those the server
// allows, with an observation, and tells its caller (the bus register)
// through the caller's Exito whether it saved.

#include "ui/Ventana.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class vaSpread;

class frmMicrosEstados : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString NumeroChasis MEMBER NumeroChasis)
    Q_PROPERTY(QString EstadoActual MEMBER EstadoActual)
    Q_PROPERTY(QString NroInterno MEMBER NroInterno)
    Q_PROPERTY(QString Observaciones MEMBER Observaciones)
public:
    explicit frmMicrosEstados(QWidget* padre = nullptr);

    static constexpr int LargoObservacion = 255;

    QString Empresa;      // company code
    QString NumeroChasis; // the bus's key with the company
    QString EstadoActual; // two characters
    QString NroInterno;
    QString Observaciones;

    QLabel* LblEstAct;
    QLabel* LblEstNue;
    QLabel* lblNroInterno;
    QLabel* lblContador;
    vaSpread* Gr_EstMic;
    QPlainTextEdit* txtObservaciones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void TomarEstado();
    void ObservacionCambiada();
    void Aceptar();
    void Cancelar();
};
