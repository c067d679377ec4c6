#pragma once
// "Diagrama Servicios": the dated services of a company and traffic office
// over at most a month as time bars, one row per service label, each bar
// coloured by how complete its crew and bus are (green "Completa", yellow
// "Parcial", red "Nada"). The services-on-sale board copies its filters into
// the window, sets Agencia, calls Buscar and shows it; choosing a bar shows
// the service, and from there its crew and bus are assigned, after which the
// bar is recoloured in place.

#include <QString>
#include <QStringList>

#include "DiagramaAsignacion.h"

class CuadroCombo;
class Llamada;
class QCheckBox;
class QFrame;
class QRadioButton;
class fpText;

class frmGrillaServicios : public DiagramaAsignacion {
    Q_OBJECT
    Q_PROPERTY(QString Agencia MEMBER Agencia)
public:
    explicit frmGrillaServicios(QWidget* padre = nullptr);
    ~frmGrillaServicios() override;

    QString Agencia;

    void Buscar() override;

    // How complete a service's assignment is, from its row's crew and bus.
    enum class Asignacion { Nada, Parcial, Completa };
    static Asignacion EstadoAsignacion(QStringView chofer1, QStringView chofer2, QStringView azafata, QStringView chasis,
                                       bool llevaAzafata);
    static QColor ColorAsignacion(Asignacion estado);

    // The search's 18 arguments as the controls give them now.
    QStringList ArgumentosBusqueda() const;
    // Whether the geographic filters count (the button's colour says so).
    bool FiltroGeograficoActivo() const;

    QLabel* lblAyudaServicio;
    fpDateTime* txtHoraDesde;
    fpDateTime* txtHoraHasta;
    fpText* TE_Sercod;
    QCheckBox *chkTodos, *chkActivos, *chkInactivos, *chkRefuerzos, *chkVaciosDeLinea, *chkFueraLinea;
    QRadioButton* optTipoFecha[2];
    QPushButton* cmdFiltrosGeograficos;
    QFrame* picFiltrosGeograficos;
    QPushButton* cmdCancelarFiltroGeografico;
    QPushButton* cmdLimpiarFiltrosGeograficos;
    CuadroCombo *cboRegionOrigen, *cboRegionDestino, *cmbParadaOrigen, *cmbParadaDestino, *cmbParadaPasaPor, *cmbLineas,
        *cmbGruposServicios, *cmbPool;
    QPushButton *cmdSeleccionarPunto1, *cmdSeleccionarPunto2, *cmdSeleccionarParadaOrigen, *cmdSeleccionarParadaDestino,
        *cmdSeleccionarParadaPasaPor, *cmdSeleccionarLineas, *cmSeleccionarGruposServicios, *cmdSeleccionarPool;
    QGroupBox* fraAsignacion;

    // The selected bar: its row and first and last columns.
    int FilaBarra = 0, PrimeraColumnaBarra = 0, UltimaColumnaBarra = 0;

protected:
    bool Form_Load() override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    Llamada LlamadaDetalle(const QString& clave) const override;
    QList<QLabel*> EtiquetasDelPanel() const override;
    void DespuesDeAsignar(bool unidad) override;
    QString EmpresaServicioDialogo() const override;
    void AyudaDeCelda(int col, int fila) override;

private:
    void CrearFiltros();
    void ConectarFiltros();
    void Interruptor(QCheckBox* casilla);
    void ActualizarFiltroGeografico();
    void AlternarFiltrosGeograficos();
    void LimpiarFiltrosGeograficos();
    QList<CuadroCombo*> CombosGeograficos() const;
    void Llenar();
    void Seleccion(int col, int fila);
    void Recolorear();
    void DetalleFueraDeLinea();
    void cmdImprimir_Click();
};
