#pragma once
// What the attendance and the closing windows share: one driver picked by
// company and file number (Enter on the number looks him up), the list of
// his shifts that the server offers, the traffic office shown, and the
// "Aceptar" and "Cancelar" buttons.

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "ui/ComboBusqueda.h"
#include "ui/Ventana.h"

class CuadroCombo;
class QGroupBox;
class QLabel;
class QPushButton;
class fpText;
class vaSpread;

class GuardiasDelConductor : public Ventana {
    Q_OBJECT
public:
    CuadroCombo* cboEmpresaLegajo;
    QPushButton* cmdEmpresas;
    fpText* txtLegajo;
    QLabel* lblLegajo;
    vaSpread* grdGuardias;
    QLabel* lblOfiTraf;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    virtual void BuscarLegajo() = 0;
    void LimpiarConductor();

protected:
    // The controls and the form; the shifts' frame is titled marcoGuardias
    // and the window lays out what it holds (fraGuardias).
    GuardiasDelConductor(QWidget* padre, const QString& titulo, const QString& marcoGuardias);

    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // Joins the company combo and its picker (titled as the window) with the
    // window's checks.
    ComboBusqueda* UnirEmpresa(ComboBusqueda::Opciones opciones);
    // The design's controls (silencio: without the company combo's signals),
    // then the office and the grid's headers and widths (the first column,
    // the shift's id, hidden).
    void CargarDiseno(const QString& procedimiento, std::initializer_list<std::pair<const char*, double>> columnas,
                      bool silencio);
    // A company and a driver are chosen (the company checked first).
    bool HayConductor();
    // The shifts' procedure called for the company, the driver, the agency,
    // the session's company and the user (todas: every row read).
    bool ConsultarGuardias(const QString& procedimiento, bool todas);
    // The rows read into the grid's first columns; porFila finishes each row.
    void LlenarGuardias(bool hay, std::initializer_list<const char*> columnas, const std::function<void(int)>& porFila = {});
    // Tells why "Aceptar" does nothing and puts the focus on the company; false.
    bool Falla(const QString& texto);

    virtual void CargarDatosIniciales() = 0;

    QGroupBox* fraGuardias;
    bool m_disenioAplicado = false;
};
