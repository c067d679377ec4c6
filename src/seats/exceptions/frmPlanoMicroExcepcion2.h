#pragma once
// The seat classes a dated service keeps on a newly assigned bus: the
// service's current seat map and the bus's side by side, and below them the
// exception map (the bus's cells with the class proposed for each seat),
// the only one the user edits. A class is dragged from the class list onto
// a seat or a selected block, applied to a selected block, or applied to
// every seat. "Aceptar" writes the exception map cell by cell into the
// session's temporary exception rows, which the bus assignment then
// applies. A company without seat classes gets one class for the whole bus.
//
// The bus assignment empties the temporary rows, sets EmpresaServicio,
// Servicio, FechaServicio, EmpresaMicro and Chasis, shows the window modally
// and reads Exito.

#include <QHash>
#include <QPixmap>
#include <QString>
#include <memory>

#include "ui/Ventana.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class clsDistribucion;
class vaSpread;

class frmPlanoMicroExcepcion2 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString FechaServicio MEMBER FechaServicio)
    Q_PROPERTY(QString EmpresaMicro MEMBER EmpresaMicro)
    Q_PROPERTY(QString Chasis MEMBER Chasis)
    Q_PROPERTY(bool Exito READ GetExito)
public:
    explicit frmPlanoMicroExcepcion2(QWidget* padre = nullptr);
    ~frmPlanoMicroExcepcion2() override;

    QString EmpresaServicio;
    QString Servicio;
    QString FechaServicio;   // day first as the assignment shows it, or month first
    QString EmpresaMicro;
    QString Chasis;
    bool GetExito() const { return m_exito; }

    QGroupBox* fraPlanoServicio;
    QGroupBox* fraPlanoMicro;
    QGroupBox* fraPlanoNuevo;
    vaSpread* grdServicioPlantaAlta;
    vaSpread* grdServicioPlantaBaja;
    vaSpread* grdMicroPlantaAlta;
    vaSpread* grdMicroPlantaBaja;
    vaSpread* grdNuevoPlantaAlta;
    vaSpread* grdNuevoPlantaBaja;
    QLabel* lblServicioPlantaAlta;
    QLabel* lblServicioPlantaBaja;
    QLabel* lblMicroPlantaAlta;
    QLabel* lblMicroPlantaBaja;
    QLabel* lblNuevoPlantaAlta;
    QLabel* lblNuevoPlantaBaja;
    vaSpread* grdServicioCalidades;
    vaSpread* grdMicroCalidades;
    vaSpread* grdCalidades;
    QLabel* lblCalidad;
    QComboBox* CalCod;
    QPushButton* cmdAplicarCalidad;
    QPushButton* cmdAplicarTodo;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPixmap imgCalidad;

    bool ModoAplicar = false;
    bool CalidadesAplicadas = false;
    bool HayCambiosSinGuardar() const override { return CalidadesAplicadas || Ventana::HayCambiosSinGuardar(); }
    qint32 ColorCalidadActual = 0;

    // The size class of each reference map (0 compact, 1 medium, 2 wide).
    int ClaseServicio() const { return m_claseServicio; }
    int ClaseMicro() const { return m_claseMicro; }
    bool MonoCalidad() const { return m_monoCalidad; }
    const clsDistribucion* DistribucionNueva() const { return m_nueva.get(); }
    // The class code a cell of the exception map is written with.
    QString CalidadDeCelda(const vaSpread* grilla, int fila, int col) const;

    // The user's gestures, as the events give them.
    void cmdAplicarCalidad_Click();
    void cmdAplicarTodo_Click();
    void cmdAceptar_Click();
    // A press on the class grid's row (the left button): starts the drag.
    void grdCalidades_MouseDown(int fila);
    void grdCalidades_DblClick(int fila);
    // A class dropped on an exception deck at a cell (-1: off the cells).
    void SoltarCalidad(vaSpread* grilla, QWidget* origen, int col, int fila);

protected:
    bool Form_Load() override;

private:
    void CargarPlanos();
    void CargarCalidades();
    void CargarComboCalidades();
    void RotularPisos(const clsDistribucion& plano, QLabel* alta, QLabel* baja, vaSpread* gBaja);
    void DimensionarGrillas();
    void PintarCalidad(vaSpread* grilla, int col, int fila, const QString& calidad);
    void PintarSeleccion(const QString& calidad);
    bool CalidadSeleccionada(QString& descripcion, QString& codigo);
    void AplicarCalidadSeleccion();
    void TerminarModoAplicar();
    bool ValidarButacasConCalidad();
    bool GrabarPiso(vaSpread* grilla, const QString& piso);
    void GrabarExcepcionMulticalidad();
    void GrabarExcepcionMonoCalidad();
    // The exception decks written and checked: the upper one, the lower when shown.
    QList<vaSpread*> PisosNuevos() const;
    bool EsButaca(const vaSpread* grilla, int col, int fila) const;
    QString CodigoDeFila(int fila) const;

    std::unique_ptr<clsDistribucion> m_servicio;
    std::unique_ptr<clsDistribucion> m_micro;
    std::unique_ptr<clsDistribucion> m_nueva;
    // Each exception seat's class code, by deck grid, row and column.
    QHash<const vaSpread*, QHash<quint64, QString>> m_calidades;
    int m_claseServicio = 0;
    int m_claseMicro = 0;
    bool m_monoCalidad = false;
    bool m_exito = false;
    // Rows may already stand in the session's exception rows from a failed save.
    bool m_grabacionIntentada = false;
};
