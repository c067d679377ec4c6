#pragma once
// The main window: a panel of buttons, each opening one board modally. Its
// load keeps the program up to date, connects the one report control of the
// program, applies permissions, marks the caption with the server and keeps
// the branding texts of the INI file current. Closing it ends the program.

#include <functional>
#include <memory>

#include "platform/ControlReporte.h"
#include "platform/ListaImagenes.h"
#include "ui/Ventana.h"

class FuenteReporteAplicacion;
class QLabel;
class QPushButton;

class frmMenuPrincipal : public Ventana {
    Q_OBJECT
public:
    explicit frmMenuPrincipal(QWidget* padre = nullptr);
    ~frmMenuPrincipal() override;

    // The default instance, while it exists: every report runs on its CrystalReport.
    static frmMenuPrincipal* Instancia();

    QLabel* pnMastHead;
    QPushButton* cmdAcercaDe;
    QPushButton* cmdServiciosEnVenta;
    QPushButton* cmdMicros;
    QPushButton* cmdControlesSalida;
    QPushButton* cmdCaja;
    QPushButton* cmdChoferes;
    QPushButton* cmdInformes;
    QPushButton* cmdPlanificacion;
    QPushButton* cmdGuardias;
    QPushButton* cmdParametros;
    QPushButton* cmdReportesConfiguracion;
    QPushButton* B_Pass;
    QPushButton* cmdSalir;
    QLabel* pnSpecials;
    Plataforma::ControlReporte CrystalReport;
    Plataforma::ListaImagenes imgRutinasImpresion;

protected:
    // The load sequence; it may end the program (an update or a refused one).
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void VerificarVersion();
    void CargarTextosMarca();
    // Opens the default instance of a board modally when the user holds the
    // button's right, and unloads it.
    void Abrir(QPushButton* boton, const char* clase, const std::function<void(Ventana&)>& preparar = {});

    // The report control's rows come through the session's connection.
    std::unique_ptr<FuenteReporteAplicacion> m_fuenteReporte;
};
