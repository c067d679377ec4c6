#pragma once
// "Asignacion de Tipos de Vianda": the meal type and the agency that hands
// the meals over of each section and seat class of a service model (opened
// by the model editor) or of a dated service (by the services-on-sale
// board); NEEDED1::ViandasPorModelo says which. The company's meal types on
// top, the sections by class in the middle (each cell in its meal's colour),
// the assignments below, one row each, marked I (added), U (changed) or D
// (removed, hidden) until "&Aceptar" sends them one call per row. In model
// mode the model editor's txtCantViandas gets the model's number of meals.

#include <QString>
#include <optional>

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class vaSpread;

class frmAsignacionViandas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(qint64 ServicioID MEMBER ServicioID)
    Q_PROPERTY(qint64 ModeloId MEMBER ModeloId)
    Q_PROPERTY(QString CodigoOper MEMBER CodigoOper)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString PlanoCodigo MEMBER PlanoCodigo)
    Q_PROPERTY(bool ViandasPorModelo MEMBER ViandasPorModelo)
public:
    explicit frmAsignacionViandas(QWidget* padre = nullptr);
    ~frmAsignacionViandas() override;

    QString Empresa;
    qint64 ServicioID = 0;
    qint64 ModeloId = 0;
    QString CodigoOper;
    QString Fecha;        // service: "dd/mm/yyyy hh:nn" as the board shows it; model: its time
    QString PlanoCodigo;
    bool ViandasPorModelo = false;  // the model's meals, not a service's

    // The columns of the three grids.
    enum ColViandas { VId = 1, VCodigo, VDescripcion, VColor, VCodEmp, VAltaFecha, VAltaUsuario, VAnulado, VItems };
    enum ColTramos { TEmpresa = 1, TOrden, TOrden2, TOrigen, TDestino, TPrimeraCalidad };
    enum ColRel {
        RId = 1, REntidad, ROrden, ROrigen, RDestino, RCalidad, RViandaId, RVianda, RLugar, RMarca, RLugarOriginal,
        RViandaOriginal
    };

    QGroupBox* frmEncabezado;
    QLabel* lblEmpresa;
    QLineEdit* TxtEmpresa;
    QLabel* lblCodigo;
    QLineEdit* txtCodigo;
    QLabel* lblFecha;
    QLineEdit* txtFecha;
    QGroupBox* fmeTiposViandas;
    vaSpread* grdViandas;
    QGroupBox* FrmTramos;
    vaSpread* grdTramos;
    QGroupBox* FrmTiposVinculados;
    vaSpread* grdRel;
    QGroupBox* FrmOperaciones;
    QPushButton* cmdAsignar;
    QPushButton* cmdQuitarAsignacion;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // Loads the window (its design procedure runs with the load).
    bool Design() override;
    bool PorModelo() const { return m_porModelo; }
    const QString& ListaLugares() const { return m_listaLugares; }
    // The agency code of a delivery place shown as "code description".
    static QString CodigoLugar(const QString& lugar);

    // Whether a meal type and some section cells are selected; says which is missing.
    bool ValidarGrillasSeleccion();
    // The row of grdRel for that section and class (0 when none); it becomes the current row.
    int ExisteAsignacion(const QString& origen, const QString& destino, const QString& calidad);
    void Asignar();
    void QuitarAsignacion();
    // Every row shown has a delivery place; the first without one is entered.
    bool ValidarLugares();
    // Sends the marked rows; true when all went and the window closed.
    bool Grabar();
    // The class cells of the sections grid that the commands act on: the
    // selected block, narrowed to the class columns.
    struct Bloque {
        int col = 0, fila = 0, col2 = -1, fila2 = -1;
        bool Vacio() const { return col > col2 || fila > fila2; }
    };
    Bloque BloqueTramos() const;
    // What a mouse release leaves selected: from the first column after the
    // fixed ones, from the first row to the last when none is given.
    void AjustarSeleccion(vaSpread* grilla, int fijas);

protected:
    bool Form_Load() override;

private:
    void CargarDiseno();
    void CargarViandas();
    void CargarTramos();
    void CargarAsignaciones();
    void Formatear();
    void ConfigurarCeldaLugar(int fila);
    void VerItems(int col, int fila);
    void AyudaTramos(int x, int y);
    // The model editor's count of meals.
    void InformarCantidad(int cantidad);
    // Whether a row's meal type or place differs from what was stored.
    bool Cambiada(int fila) const;
    // The call of a row in model mode; false when the save must stop (with
    // the server's reason in falla when it gave one).
    bool GrabarFilaModelo(int fila, bool quitar, bool primera, std::optional<int>& cantidad, QString& falla);
    // The call (or the removal and the call) of a row in service mode; false when the save must stop.
    bool GrabarFilaServicio(int fila, bool quitar, bool reemplazar);
    // The departure as the service's calls carry it: "mm/dd/yyyy hh:nn".
    QString FechaLlamada() const;

    bool m_porModelo = false;
    QString m_listaLugares;
};
