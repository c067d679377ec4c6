#pragma once
// The cash-box closing of the workstation's agency and the session user: the
// closings by cash box, all or by dates, the chosen closing's totals by
// payment form, the preliminary and the final closing, and the printing of a
// closing with its seven options. Leaving it, however it is closed, asks
// whether to keep changed options and drops the user's preliminary closing.

#include <QPointer>

#include "ui/Ventana.h"

class ClsAplicacion;
class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmCaja : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* apl READ AplObjeto WRITE SetApl)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString AgenciaDes MEMBER AgenciaDes)
public:
    explicit frmCaja(QWidget* padre = nullptr);

    QString Agencia;
    QString AgenciaDes;
    QObject* AplObjeto() const;
    void SetApl(QObject* apl);

    bool Design() override;

    QGroupBox* fraCierres;
    vaSpread* griCaja;
    QGroupBox* fraTotales;
    vaSpread* griCajaEmpresa;
    QLineEdit* txtAgencia;
    QLineEdit* txtUsuario;
    QGroupBox* fraBuscar;
    CuadroCombo* cboCaja;
    QCheckBox* chkTodas;
    QCheckBox* optFecha;
    fpDateTime* txtDesde;
    fpDateTime* txtHasta;
    QPushButton* cmdIgual;
    QPushButton* cmdPreliminar;
    QPushButton* cmdNuevo;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;

    // The printing panel.
    QGroupBox* fraImpresion;
    QCheckBox* chkImprimePorEmpresa;
    QCheckBox* chkHojaNueva;
    QCheckBox* chkResumen;
    QCheckBox* chkTarifa;
    QCheckBox* chkOrdenUsuario;
    QCheckBox* chkHojaSeparadas;
    QCheckBox* chkResumenDetalle;

    void CargarDiseno();
    void CargarCierres(const QString& modo);
    void CargarTotales(int fila);
    void FormatearTotales();
    bool ValidarFechas();
    void cboCaja_Elegir();
    void cmdPreliminar_Click();
    void cmdNuevo_Click();
    void cmdImprimir_Click();
    // The report file the options and the generic-reports switch choose.
    QString ArchivoReporte() const;
    // The formula of each slot (slot 8 and unset slots empty).
    QStringList FormulasReporte(const QString& numero, const QString& cierre) const;
    void RestaurarConfiguracion();
    void PreguntarConfiguracion();
    void GuardarConfiguracionImpresion();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;
    void Salir();

private:
    ClsAplicacion* App() const;
    void ConectarImpresion();
    void ChkTodas_Marcada();
    void OptFecha_Marcada();

    QPointer<ClsAplicacion> m_apl;
    bool Cargando = false;
    bool MuestraComprobanteDev = false;
    bool m_salido = false;
};
