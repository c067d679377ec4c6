#pragma once
// What the guard-shift editor and the template editor share: the mode they
// open in, the company and office combos (or the fixed office), the code and
// the description, the load, the checks of the header, the buttons, and the
// save: the header's code, the header's call, then one checked call per
// changed driver; a header saved with drivers refused leaves the window open
// as the header's modification.

#include <initializer_list>
#include <utility>

#include "VentanaGuardia.h"

class CuadroCombo;
class Llamada;
class QLabel;
class fpText;

class EditorCabeceraGuardia : public VentanaGuardia {
    Q_OBJECT
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(bool PermiteCambiarOfiTrafico MEMBER PermiteCambiarOfiTrafico)
public:
    // What tells one header from the other: the messages that name it, and
    // the procedures of its drivers.
    struct Textos {
        QString Marco;                 // the header frame's title
        QString Nombre;                // "guardia", "plantilla"
        QString SinEmpresa, SinOficina, SinDescripcion;
        QString YaExiste;              // a code in use
        QString YaAsignado;            // a driver listed twice
        QString InsertarConductor, BorrarConductor;
    };

    ~EditorCabeceraGuardia() override;

    int TipoOperacion = 0;   // 0 add, 1 modify, 2 consult
    bool PermiteCambiarOfiTrafico = false;

    QGroupBox* fmeDatosPlantilla;
    CuadroCombo* cboEmpresa;
    QPushButton* cmdBuscaEmpresa;
    CuadroCombo* cboOfiTrafico;
    QPushButton* cmdBuscaOfiTrafico;
    QLabel* txtOfiTrafico;
    QLabel* txtCodigo;
    fpText* txtDescripcion;
    QPushButton* cmdHistorial = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdSalir = nullptr;

    virtual void CargarDatosIniciales() = 0;
    QString OficinaEnviada() const;

protected:
    // Makes the header frame's controls: combos, fixed office, code, description.
    EditorCabeceraGuardia(QWidget* padre, const QString& titulo, const Textos& textos);

    bool Form_Load() override;

    // The driver frame with the grid's columns (drivers with presence or
    // closing stay when the grid shows them).
    void CrearConductores(const ColumnasConductores& columnas);
    // The buttons' frame and the progress bar.
    void CrearBotones();
    // The design's answer: the controls, then the standard shift length; the
    // grid gets its columns.
    void CargarDiseno(const QString& procedimiento, std::initializer_list<std::pair<const char*, double>> columnas);
    // Company, office, and for a stored header its code and description.
    void CargarCabecera();
    // The buttons and the driver editor as the mode has them.
    void MostrarModo();
    // Shows why a check failed and puts the focus on the field; false.
    bool Falla(const QString& texto, QWidget* foco);
    // Company, office (when it may change) and description.
    bool ValidarCabecera();

    // The header's id, its call (alta: add) and what the window does once a
    // header it added stands while drivers were refused.
    virtual int& Id() = 0;
    virtual Llamada LlamadaCabecera(bool alta, const QString& codigo, const QString& oficina) const = 0;
    virtual void CabeceraGrabada() {}
    // The save after the window's own checks; false when the window stays open.
    bool GrabarCabecera();

    bool m_cargando = false;

private:
    Textos m_textos;
};
