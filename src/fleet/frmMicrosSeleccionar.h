#pragma once
// "Asignación Múltiple de Unidades", step 1: the available buses of a traffic
// head; the one picked goes on to the services window, where it is marked on
// services and saved. The user comes back here for another bus; the marks
// stay in the services window. Opened modally by the services-on-sale board
// after Empresa, Legajo, FechaDesde, FechaHasta and Design; closing either
// window closes both, asking at most once about unsaved marks.

#include <QString>

#include "fleet/Unidades.h"
#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class vaSpread;

class frmMicrosSeleccionar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Legajo MEMBER Legajo)
    Q_PROPERTY(QString FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QString FechaHasta MEMBER FechaHasta)
    Q_PROPERTY(QString MensajeAsignados MEMBER MensajeAsignados)
public:
    explicit frmMicrosSeleccionar(QWidget* padre = nullptr);
    ~frmMicrosSeleccionar() override;

    QString Empresa; // the company combo text of the caller
    QString Legajo;
    QString FechaDesde, FechaHasta; // handed to the services window
    // The unsaved-marks sentence the services window leaves here on "Atra&s".
    QString MensajeAsignados;

    bool Design() override;
    bool PermisoAsignarUnidadesSolapadas() const { return m_permisoSolapadas; }

    // "&Buscar".
    void Buscar();
    // Hands the active bus to the services window and shows it.
    void SeleccionarUnidad();

    QLabel* lblEmpresa;
    CuadroCombo* cboCabeceraTrafico;
    QCheckBox* chkCabeceraTraficoTodas;
    QPushButton* cmdBuscar;
    vaSpread* grdUnidades;
    QLabel* lblBusqueda;
    QLabel* lblCantUnidades;
    QPushButton* cmdSiguiente;
    QPushButton* cmdVerPlano;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdCancelar;
    QFrame* fraMensajes;
    QLabel* lblMensajes;

    Unidades::MarcasVencimiento Marcas;

    // What the services window left marked and unsaved, as it tells it.
    bool HayCambiosSinGuardar() const override { return !MensajeAsignados.isEmpty(); }
    PreguntaSalida PreguntaAlSalir() const override
    {
        return {MensajeAsignados + QLatin1Char('\n') + QStringLiteral("Desea salir?"), vb::vbExclamation | vb::vbYesNo,
                QStringLiteral("Atención")};
    }

protected:
    bool Form_Load() override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void VaciarGrilla();
    void TodasCambiada();
    void CabeceraElegida();
    void CabeceraAbandonada();
    void MarcarIconos();
    void VerPlano();
    QString Columna(const char* nombre) const;

    clsGrilla m_busqueda;
    bool m_permisoSolapadas = false;
};
