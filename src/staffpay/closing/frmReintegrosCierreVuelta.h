#pragma once
// The real return of the trip one voucher pays ("Cierre de Vuelta"): the
// close date and time, and for a voucher calculated by timetable, printed
// and paid, the voucher worked out again up to that return, whose increase
// is saved as an adjustment voucher.

#include <QDateTime>
#include <array>

#include "CamposVale.h"
#include "app/Llamada.h"
#include "platform/Importe.h"
#include "staffpay/reimbursements/ColumnasTramos.h"
#include "staffpay/reimbursements/ParametrosGastos.h"
#include "ui/Ventana.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class fpDateTime;
class vaSpread;

class frmReintegrosCierreVuelta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Reintegro MEMBER Reintegro)
    Q_PROPERTY(bool LlamadoTrafico MEMBER LlamadoTrafico)
public:
    explicit frmReintegrosCierreVuelta(QWidget* padre = nullptr);

    QString Empresa;
    QString Reintegro;
    bool LlamadoTrafico = false;

    QGroupBox* fraInfo;
    QLabel* lblReintegroNro;
    QLabel* lblAsignadoA;
    QLabel* lblAltaUsuario;
    QLabel* lblAltaFecha;
    QGroupBox* fraCierreVuelta;
    fpDateTime* fpFechaCierre;
    fpDateTime* txtHoraDesde;
    QPushButton* cmdReajustarReintegro;
    QTabWidget* panel;
    CamposVale Campos;
    QGroupBox* fraModoCalculo;
    QRadioButton* optModoCalculoHorarios;
    QRadioButton* optModoCalculoServicio;
    QCheckBox* chkImpreso;
    QLabel* lblReimpresion;
    QLabel* lblImpresoFecha;
    QLabel* lblImpresoUsuario;
    QCheckBox* chkCobrado;
    QLabel* lblPagadoFecha;
    QLabel* lblPagadoUsuario;
    QLabel* lblPagadoAgencia;
    QCheckBox* chkAnulado;
    QLabel* lblAnuladoFecha;
    QLabel* lblAnuladoUsuario;
    vaSpread* grdServicios;
    QGroupBox* fraBotones;
    QPushButton* cmdCerrarVuelta;
    QPushButton* cmdVolver;

    // The trip's departure and real return.
    QDateTime FechaHoraInicio, FechaHoraFin;
    // What the voucher was issued with.
    QString EmpresaLegajo, Legajo, ItemParametro;
    std::array<int, 4> CantidadEmitida{};
    std::array<Importe, CamposVale::kItems> ImporteEmitido;
    Importe AutorizadoEmitido, NoAutorizadoEmitido;
    ParametrosGastos Parametros;

    ColumnasTramos Col;

    void CargarReintegro();
    void VerificarAjustePermitido();
    void CargarCierrePorDefecto();
    void MostrarCierreEnGrilla();
    // "Recalcular Ajuste": the recalculation to the real return and its check.
    void ReajustarReintegro();
    void RecalcularAjuste();
    bool ValidarAjuste();
    // "Cerrar Vuelta": the close alone when there is no adjustment, else the adjustment.
    void CerrarVuelta();
    // True when the server took it; a refusal keeps the window as the user left it.
    bool GrabarCierreVuelta();
    bool GrabarAjuste();
    LoteLlamadas ArmarLoteAjuste() const;
    // The close as typed; invalid when the two fields do not make one.
    QDateTime CierreTipeado() const;
    // A close that is a date and time, not later than now nor before the trip's departure; else says why.
    bool ValidarCierre();
    // True while the adjustment shown was recalculated for the close as it stands.
    bool AjusteVigente() const { return !AjustePendiente; }

protected:
    bool Form_Load() override;

private:
    void CargarParametrosGastos();
    void FormatearGrilla();
    void CierreCambiado();
    void HoraCambiada();
    QString Grilla(int col, int fila) const;
    QDateTime Instante(int colFecha, int colHora, int fila) const;

    // A recalculation whose close was changed afterwards.
    bool AjustePendiente = false;
    bool Recalculado = false;
    QDateTime CierreRecalculado;
};
