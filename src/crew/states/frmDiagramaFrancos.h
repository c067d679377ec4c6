#pragma once
// "Diagrama de Estados de Personal": one month of a company's staff, a row
// per person and a column per day, each day cell in the person's day state
// (CeldaDia). States are painted onto blocks of day cells by dragging a
// state from the states list, by keys (Enter, Delete), buttons, double
// click or menu; compensatory days off are typed per person; templates are
// applied (frmPlantillasEstadosAplicar); per-day totals of drivers and
// auxiliaries in each state follow the active column; "&Aceptar" saves the
// month in batches. Sundays are red, holidays blue. With EsConsulta the
// calendar only shows.

#include <QColor>

#include "CalendarioEstados.h"
#include "ui/Ventana.h"

class CuadroCombo;
class QAction;
class QGroupBox;
class QMenu;
class QProgressBar;
class QPushButton;
class fpLongInteger;
class vaSpread;

class frmDiagramaFrancos : public Ventana, public CalendarioEstados {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool EsConsulta MEMBER EsConsulta)
public:
    explicit frmDiagramaFrancos(QWidget* padre = nullptr);

    // Grid columns and the first staff row.
    static constexpr int kColCabecera = 1, kColPareja = 2, kColEmpresa = 3, kColLegajo = 4, kColNombre = 5,
                         kColAuxiliar = 6, kColFrancos = 7, kColFrancosCargados = 8, kColDiaUno = 9;
    static constexpr int kFilaPersonal = 3;

    // The company as the caller gave it (a code, or a combo text that begins
    // with it), passed on unchanged.
    QString Empresa;
    bool EsConsulta = false;
    QColor m_lColorFeriados;
    QColor m_lColorDomingos;
    bool BotonLiberado = true;
    bool HayPlantillas = false;
    QString BusquedaPersonal;

    CuadroCombo* cmbMeses;
    QPushButton* cmdSeleccionarMeses;
    fpLongInteger* fpAnio;
    QPushButton* cmdBuscar;
    vaSpread* grdFrancos;
    QGroupBox* fraEstados;
    vaSpread* grdEstados;
    QPushButton* cmdAplicar;
    QPushButton* cmdLimpiar;
    QPushButton* cmdSeleccionarColumna;
    QPushButton* cmdPlantillasEstados;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdSalir;
    QProgressBar* ProgressBar1;
    QMenu* mnuPopUp;
    QAction* mnuAplicarEstado;
    QAction* mnuEstadoDefecto;
    QAction* mnuSeleccionarColumna;
    QMenu* mnuPopUp2;
    QAction* mnuPopUp2Replicar;

    // ---- what the template dialog uses (CalendarioEstados)
    vaSpread* GrillaFrancos() const override { return grdFrancos; }
    bool EsFeriado(int col) const override;
    bool EsDomingo(int col) const override;
    QColor ColorFeriados() const override { return m_lColorFeriados; }
    QColor ColorDomingos() const override { return m_lColorDomingos; }
    bool EnEdicion() const override;
    // The selection state (search, leave) or the editing state (save, cancel).
    void HabilitarSeleccion(bool Habilitar, bool LimpiarGrilla) override;

    void MarcarDomingo(int col);
    void MarcarFeriado(const QDate& fecha);
    // Writes the state of that states-list row into the selected day cells.
    void AplicarSeleccion(int FilaEstado);
    int ObtenerFilaPorDefecto() const;
    void BuscarDiagrama();
    void CalcularTotales(int col);
    void LimpiarTotales();
    // Selects the staff rows of the active column.
    void SeleccionarColumnaDia();
    void ReplicarFrancos();
    void BuscarPersonal(int codigo);
    void AjustarSeleccion();
    void AplicarPlantilla();
    // Saves the month; false when it was not saved.
    bool GrabarDiagrama();
    void Cancelar();

    // The month (1-12) and year the calendar was searched for; 0 before a search.
    int MesBuscado() const { return m_mes; }
    int AnioBuscado() const { return m_anio; }
    // The date of a day column of the month searched.
    QDate FechaDeColumna(int col) const;

protected:
    bool Form_Load() override;
    void showEvent(QShowEvent* evento) override;

private:
    void CargarDisenoDiagrama();
    void FormatearGrillaEstados();
    void AjustarAnchoEstados();
    void FormatearGrillaFrancos();
    void ColorearFilasPersonal();
    void CargarFeriados();
    void CargarEstadosDias();
    int BuscarFilaPersonal(const QString& empresa, const QString& legajo) const;
    void MesElegido();
    void VaciarCalendario();
    bool EsCeldaDia(int col, int fila) const;
    int ColumnaTotales() const;
    void MouseSoltado(int boton, int x, int y);
    void TeclaCalendario(int* codigo);
    QString TextoMes() const;

    int m_mes = 0, m_anio = 0;
    bool m_sinEstadoPorDefecto = false;
    // The block and active cell before a right-button press, put back on its release.
    QRect m_bloqueAntesDelMenu;
    QPoint m_celdaAntesDelMenu;
};
