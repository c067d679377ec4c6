#pragma once
// Adds a country to the countries international passenger data refers to,
// or changes one: code, description, ISO code and tax-authority code; and
// shows the audit trail of a country.

#include "ui/Ventana.h"

class CuadroCombo;
class QFrame;
class QLineEdit;
class QPushButton;
class fpText;

class frmPaises : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int AplicacionExistente MEMBER AplicacionExistente)
    Q_PROPERTY(int TipoDeOperacion MEMBER TipoDeOperacion)
    Q_PROPERTY(QString CodigoDePais MEMBER CodigoDePais)
    Q_PROPERTY(QString DescripcionDePais MEMBER DescripcionDePais)
    Q_PROPERTY(QString CodigoDePaisInt MEMBER CodigoDePaisInt)
    Q_PROPERTY(QString CodigoPaisAFIP MEMBER CodigoPaisAFIP)
    Q_PROPERTY(bool Resultado MEMBER Resultado)
public:
    explicit frmPaises(QWidget* padre = nullptr);
    // Opens the window over `llamador` to add a country; true when one was added.
    static bool Agregar(Ventana* llamador, int aplicacionExistente);

    int AplicacionExistente = 1;
    int TipoDeOperacion = 0;
    QString CodigoDePais, DescripcionDePais, CodigoDePaisInt, CodigoPaisAFIP;
    bool Resultado = false;

    QLineEdit* txtCodigo;
    QLineEdit* txtDescripcion;
    fpText* fpCodigoPaisInt;
    fpText* fpCodigoPaisAFIP;
    CuadroCombo* cboPaisesISO;
    QPushButton* cmdSeleccionarPaisISO;
    QFrame* panFondo;
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;
    QFrame* fraBotones;
    QPushButton* cmdTraficoAceptar;
    QPushButton* cmdTraficoCancelar;
    QPushButton* cmdHistorial;

    // The checks and the add; true when the country was stored.
    bool Grabar();

protected:
    bool Form_Load() override;
};
