#pragma once
// "Diagrama Unidades": the buses over at most a month, one block of rows per
// bus with a bar for each service it runs (off-line trips marked by a shade
// of the bar colour). Choosing a bar shows the service; from there its crew
// and bus are assigned or the report printed, and the diagram is read again
// after a dialog that changed something.

#include <QColor>
#include <QString>

#include "DiagramaAsignacion.h"

class frmGrillaUnidades : public DiagramaAsignacion {
    Q_OBJECT
    Q_PROPERTY(QDate FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QDate FechaHasta MEMBER FechaHasta)
public:
    explicit frmGrillaUnidades(QWidget* padre = nullptr);
    ~frmGrillaUnidades() override;

    void Buscar() override;

    const QColor ColorBarra, ColorBarraFueraDeLinea;

    QLabel* lblAyudaPersonal;

protected:
    bool Form_Load() override;

    Llamada LlamadaDetalle(const QString& clave) const override;
    QList<QLabel*> EtiquetasDelPanel() const override;
    void DespuesDeAsignar(bool unidad) override;
    QString EmpresaServicioDialogo() const override;
    QString EmpresaDistribucionAnterior() const override;
    void AyudaDeCelda(int col, int fila) override;
    void Zoomeado(bool horizontal) override;
    void LlenarDeNuevo() override;

private:
    // Runs the diagram call and fills the grid from its rows.
    void Llenar(bool redibujar);
    void AgregarRegistro(const QString& interno, const QString& chasis, const QString& cadena, const QString& asientos,
                         const QString& calidad, int col1, int col2, bool fuera);
    void Rotular(int fila, const QString& interno, const QString& chasis, const QString& asientos, const QString& calidad);
    void Seleccion(int col, int fila);
    void Imprimir();
};
