#pragma once
// "Diagrama Personal": a company's drivers and hostesses over at most a
// month, one block of rows per person: a bar for each service the person
// works and, under them, a thin row with the person's day states (days off,
// leave...). Choosing a bar shows the service; from there its crew and bus
// are assigned, the staff-state calendar opened or the report printed, and
// the diagram is read again after a dialog that changed something.

#include <QColor>
#include <QString>

#include "DiagramaAsignacion.h"

class frmGrillaPersonal : public DiagramaAsignacion {
    Q_OBJECT
    Q_PROPERTY(QDate FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QDate FechaHasta MEMBER FechaHasta)
public:
    explicit frmGrillaPersonal(QWidget* padre = nullptr);
    ~frmGrillaPersonal() override;

    void Buscar() override;

    // Column 3 of a state row.
    static inline const QString MarcaEstado = QStringLiteral("999");
    const QColor ColorBarra, ColorBarraFueraDeLinea, ColorCeldaLibre;
    // The default state's text, shown over a day without a state.
    QString TextoEstadoPorDefecto;

    QLabel* lblLegajo;
    QLabel* lblAyudaPersonal;
    // The type-ahead search: what the user typed on the grid.
    QLabel* lblBusqueda;
    QPushButton* cmdEstados;

    bool EsFilaEstado(int fila) const;

protected:
    bool Form_Load() override;

    Llamada LlamadaDetalle(const QString& clave) const override;
    QList<QLabel*> EtiquetasDelPanel() const override;
    void DetalleCargado() override;
    void DespuesDeAsignar(bool unidad) override;
    QString EmpresaServicioDialogo() const override;
    void AyudaDeCelda(int col, int fila) override;
    void Zoomeado(bool horizontal) override;
    void LlenarDeNuevo() override;

private:
    // Runs the design call; true when its diagram set is pending.
    bool Disenio();
    // Fills the grid from the diagram set pending on the statement, then its day states.
    void LlenarDiagrama(bool redibujar);
    void AgregarRegistroDiagrama(const QString& personal, const QString& nombre, const QString& cadena, const QString& orden,
                                 int col1, int col2, bool fuera, const QString& pareja);
    int AgregarPersona(const QString& personal, const QString& nombre, const QString& orden, const QString& pareja);
    void AgregarFilaEstado();
    void ColorearNombres();
    void PintarEstadosDia();
    void Seleccion(int col, int fila);
    void CargarDetalleBarra();
    void AbrirEstados();
    // A key typed on the grid: the search text grows or shrinks and the
    // grid moves to the first person whose name holds it or whose file
    // number begins with it. Escape clears it (and goes on when it is empty).
    void BuscarPersona(int* codigo);
    bool m_buscando = false;
};
