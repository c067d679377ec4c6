#pragma once
// The reimbursements of a dated service's crew (driver 1, driver 2 and the
// attendant, one panel each): the sections each one worked, the meals, bed,
// per-service pay and other expenses calculated from the expense parameters
// or the sections' templates, hand corrections, and the save of one voucher
// per person ticked.

#include <QDateTime>
#include <QList>
#include <array>

#include "CalculoReintegro.h"
#include "ColumnasTramos.h"
#include "ParametrosGastos.h"
#include "app/Llamada.h"
#include "platform/Importe.h"
#include "ui/Ventana.h"

namespace Plataforma {
class ControlReporte;
}
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class fpCurrency;
class fpLongInteger;
class fpText;
class vaSpread;

class frmReintegrosAsignar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString ServicioEmpresa MEMBER ServicioEmpresa)
    Q_PROPERTY(QString ServicioCodigo MEMBER ServicioCodigo)
    Q_PROPERTY(QDateTime ServicioFecha MEMBER ServicioFecha)
    Q_PROPERTY(QString EmpresaC1 MEMBER EmpresaC1)
    Q_PROPERTY(QString LegajoC1 MEMBER LegajoC1)
    Q_PROPERTY(QString EmpresaC2 MEMBER EmpresaC2)
    Q_PROPERTY(QString LegajoC2 MEMBER LegajoC2)
    Q_PROPERTY(QString EmpresaAz MEMBER EmpresaAz)
    Q_PROPERTY(QString LegajoAz MEMBER LegajoAz)
    Q_PROPERTY(bool HayValesAnteriores MEMBER HayValesAnteriores)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(bool PersonalTramos MEMBER PersonalTramos)
    Q_PROPERTY(QString Reintegro MEMBER Reintegro)
    Q_PROPERTY(QVariant ObjetoCrystal MEMBER ObjetoCrystal)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmReintegrosAsignar(QWidget* padre = nullptr);
    ~frmReintegrosAsignar() override;

    QString ServicioEmpresa, ServicioCodigo;
    QDateTime ServicioFecha;
    QString EmpresaC1, LegajoC1, EmpresaC2, LegajoC2, EmpresaAz, LegajoAz;
    bool HayValesAnteriores = false;
    int TipoOperacion = 0;
    bool PersonalTramos = false;
    QString Reintegro;
    QVariant ObjetoCrystal;
    bool Exito = false;

    // Items with quantity, unit value, amount and block: breakfast, lunch, snack, dinner, bed.
    enum { Desayuno, Almuerzo, Merienda, Cena, Cama, kItems };

    // The controls of one crew member (index 0 driver 1, 1 driver 2, 2 attendant).
    struct Panel {
        QGroupBox* fraPersona = nullptr;
        QLabel* lblInfo = nullptr;  // lblInfoC1, lblInfoC2, lblInfoAz
        QCheckBox* chkGenerar = nullptr;
        vaSpread* grdServicios = nullptr;
        QGroupBox* fraCalculos = nullptr;
        std::array<fpLongInteger*, kItems> Cant{};
        std::array<fpCurrency*, kItems> Uni{};
        std::array<fpCurrency*, kItems> Imp{};
        std::array<QCheckBox*, kItems> Bloqueo{};
        fpLongInteger* fpServicioCant = nullptr;
        fpCurrency* fpServicioUni = nullptr;
        fpCurrency* fpServicioImp = nullptr;
        QCheckBox* chkCobraServicio = nullptr;
        fpText* fpOtrosDesc = nullptr;
        fpCurrency* fpOtrosImp = nullptr;
        QCheckBox* chkOtrosARendir = nullptr;
        QLabel* lblMontoFijoPlantilla = nullptr;
        fpCurrency* fpMontoFijoPlantilla = nullptr;
        fpCurrency* fpTotalAutorizado = nullptr;
        fpCurrency* fpTotalNoAutorizado = nullptr;
        fpCurrency* fpTotal = nullptr;
        fpCurrency* fpValorCompensacion = nullptr;
        QLabel* lblARendir = nullptr;
        QPushButton* cmdPendientesRendicion = nullptr;
        QLabel* lblInfoHoras = nullptr;
    };
    std::array<Panel, 3> Paneles;

    QRadioButton* optModoCalculoHorario;
    QRadioButton* optModoCalculoServ;
    QLabel* imgReintegrosEmitidos;
    QLabel* imgReintegrosImpresos;
    QLabel* imgReintegrosPlantilla;
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;
    Plataforma::ControlReporte* CrystalReport;

    // Per crew member, the values as last calculated (never what the user typed).
    struct ValoresCalculadosPersona {
        std::array<int, kItems> Cant{};
        std::array<Importe, kItems> Imp{};
        std::array<bool, kItems> Bloqueado{};
        Importe MontoFijoPlantilla;
    };
    std::array<ValoresCalculadosPersona, 3> ValoresCalculados;
    std::array<QDateTime, 3> FechaHoraInicio, FechaHoraFin;

    // The version of the expense parameters in force ("" when the company has none) and its values.
    QString Item;
    ParametrosGastos Parametros;
    bool OtrosARendirOpcional = false;

    // The columns of the section grids, found by header.
    ColumnasTramos Col;

    // Finds the grids' columns by header (in the first grid with rows) and formats each grid.
    void BuscarColumnas();
    void FormatearGrilla(int i);

    // ---- selection and calculation
    bool EstaSeleccionado(int i, int fila) const;
    int PrimerSeleccionado(int i) const;
    int UltimoSeleccionado(int i) const;
    int SiguienteSeleccionado(int i, int fila) const;
    int AnteriorSeleccionado(int i, int fila) const;
    int ContarSeleccionados(int i) const;
    // A click (or Enter / Space) on a cell of person i's grid.
    void ClickSeccion(int i, int col, int fila);
    void CalcularReintegro(int i);
    void RecalcularTotales(int i);
    void AplicarModoCalculo();
    QString InfoPlantilla(int i, int fila, int col) const;

    // ---- save
    bool ValidarReintegros();
    // The calls of person i, in parts of just over 1500 characters, the last ending with the voucher.
    QList<LoteLlamadas> ArmarLoteReintegros(int i) const;
    bool HayDiferencias(int i) const;
    // Saves the ticked persons in turn; true when every one was saved. A
    // refusal names its person and leaves the window as the user left it,
    // the persons saved before it no longer ticked.
    bool GrabarReintegros();

    static constexpr qsizetype kLargoParte = 1500;

protected:
    bool Form_Load() override;

private:
    void CrearPanel(int i);
    void PrepararVentana();
    void CargarDiseno();
    void CargarTripulacion(int i);
    void MostrarPendiente(int i, Importe pendiente);
    void PendientesRendicion(int i);
    void ConsultarPlantilla(int i);
    void CompensacionCambiada(int i);

    void AlternarSeleccion(int i, int fila);
    void AlternarIR(int i, int fila);
    void AlternarFR(int i, int fila);
    void MarcarExtremos(int i);
    void PropagarSeleccion(int i, int fila);
    void ActualizarHorario(int i);
    void CalcularPorHorario(int i);
    void CalcularPorPlantillas(int i);
    Importe CalcularCama(int i);
    void EscribirItem(int i, int item, int cantidad);
    void CantidadCambiada(int i, int item);
    void ServicioCantidadCambiada(int i);

    QString Grilla(int i, int col, int fila) const;
    QDateTime Instante(int i, int colFecha, int colHora, int fila) const;
    QString EmpresaDe(int i) const;
    QString LegajoDe(int i) const;
    QString NombreDe(int i) const;
    bool ModoPlantillas() const;
    void Terminar(bool grabado);

    bool Recalculando = false;
};
