#pragma once
// "Redistribuir": the seats a dated service sold by stretch go from the seat
// map of the bus it had onto the seat map of the bus being assigned, section
// by section of the journey. For the section chosen the previous map shows
// the sale state of each seat; the new map shows where each of those
// passengers will sit, and the previous seats whose passenger has no place
// yet are marked (red italics). Dragging a marked seat offers the new seats
// free over its stretch; each drop is a row of the change list. "Aceptar"
// records the moves in the session's seat-state table and applies them with
// the bus on the server, and writes the outcome into its caller's Exito.
//
// The bus assignment sets the service, both maps, the journey and the bus's
// chassis, holds the service's assignment lock, and shows it modally.

#include <QColor>
#include <QDateTime>
#include <QString>
#include <memory>

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QPushButton;
class clsDistribucion;
class clsRangosButacas;
class vaSpread;

class frmRedistribuir : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString EmpresaDistribucionNueva MEMBER EmpresaDistribucionNueva)
    Q_PROPERTY(QString EmpresaDistribucionAnterior MEMBER EmpresaDistribucionAnterior)
    Q_PROPERTY(QString Chasis MEMBER Chasis)
    Q_PROPERTY(QString CodigoCamino MEMBER CodigoCamino)
    Q_PROPERTY(QString ServicioDestino MEMBER ServicioDestino)
    Q_PROPERTY(QString ServicioOrigen MEMBER ServicioOrigen)
    Q_PROPERTY(QString CodigoServicio MEMBER CodigoServicio)
    Q_PROPERTY(QDateTime FechaServicio MEMBER FechaServicio)
    Q_PROPERTY(QString DistribucionAnterior MEMBER DistribucionAnterior)
    Q_PROPERTY(QString DistribucionNueva MEMBER DistribucionNueva)
    Q_PROPERTY(bool Exito READ GetExito)
public:
    explicit frmRedistribuir(QWidget* padre = nullptr);
    ~frmRedistribuir() override;

    QString EmpresaServicio;
    QString EmpresaDistribucionNueva;
    QString EmpresaDistribucionAnterior;
    QString Chasis;
    QString CodigoCamino;
    QString ServicioDestino;   // kept; nothing reads them
    QString ServicioOrigen;
    QString CodigoServicio;
    QDateTime FechaServicio;
    QString DistribucionAnterior;
    QString DistribucionNueva;
    // What the window wrote into its caller's Exito (false until accepted).
    bool GetExito() const { return m_exito; }

    // ---- controls
    QGroupBox* fraTramos;
    vaSpread* grdCaminos;
    QLabel* lblOrigen;
    QLabel* lblDestino;
    QLabel* lblServicio;
    QLabel* lblFecha;
    QLabel* lblDistribucionAnterior;
    QLabel* lblDistribucionNueva;
    vaSpread* grdAnteriorAlta;
    vaSpread* grdAnteriorBaja;
    vaSpread* grdNuevoAlta;
    vaSpread* grdNuevoBaja;
    QLabel* lblRefLibre;
    QLabel* lblRefLibrePrioritario;
    QLabel* lblRefStockeado;
    QLabel* lblRefOcupado;
    QLabel* lblRefReservado;
    QLabel* lblRefAsignables;
    QLabel* lblButacaNumero;
    QLabel* lblButacaOrigen;
    QLabel* lblButacaDestino;
    QLabel* lblSobreButaca;
    vaSpread* grdRangosButacas;
    vaSpread* grdCambios;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // ---- the section shown and the segment picked
    int OrdenOrigen() const { return m_ordenOrigen; }
    int OrdenDestino() const { return m_ordenDestino; }
    int ButacaOrdenOrigen() const { return m_butacaOrdenOrigen; }
    int ButacaOrdenDestino() const { return m_butacaOrdenDestino; }
    const clsDistribucion* PlanoAnterior() const { return m_anterior.get(); }
    const clsDistribucion* PlanoNuevo() const { return m_nuevo.get(); }

    // The colours of the legend (the states the maps are compared by).
    static QColor ColorLibre();
    static QColor ColorLibrePrioritario();
    static QColor ColorStockeado();
    static QColor ColorOcupado();
    static QColor ColorReservado();
    static QColor ColorAsignable();
    static QColor ColorGris();

    // A previous-map cell whose passenger still has no seat on the new map.
    bool EsPendiente(const vaSpread* grilla, int col, int fila) const;

    // ---- the user's gestures, as the events give them
    void grdCaminos_Click(int col, int fila);
    void grdCaminos_DblClick(int col, int fila);
    // The active row of the section list leaves fila.
    void grdCaminos_LeaveRow(int fila);
    // The left button pressed on a cell of a previous deck (-1: off the cells).
    void Anterior_MouseDown(vaSpread* grilla, int col, int fila);
    void Anterior_MouseMove(vaSpread* grilla, int col, int fila);
    // A drag from a previous deck dropped on a cell (-1: off the cells).
    void Nuevo_DragDrop(vaSpread* destino, QWidget* origen, int col, int fila);
    void Anterior_DragDrop(QWidget* origen);
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CargarTramos();
    void CargarPlanos();
    void SeleccionarTramo(int fila);
    void PintarPlanos();
    bool PintarButacaNueva(const QString& butaca, const QColor& color);
    void MostrarOcupacionButaca(const QString& texto);
    void MostrarRangoButaca(const QString& butaca, int ordenOrigen);
    void MarcarAsignables(const QString& butaca, int o, int d);
    bool ButacaNuevaLibre(const QString& butaca, int o, int d) const;
    bool TramoCompleto() const;
    bool ValidarTramos();
    bool GrabarCambios();
    int AsignarMicro();
    // Writes the outcome into the caller's Exito and this window's.
    void Informar(bool exito);
    void Liberar();
    int ColumnaVisitado() const;
    int ColumnaCompleto() const;

    std::unique_ptr<clsDistribucion> m_nuevo;
    std::unique_ptr<clsDistribucion> m_anterior;
    std::unique_ptr<clsRangosButacas> m_rangos;
    int m_ordenOrigen = 0;
    int m_ordenDestino = 0;
    int m_butacaOrdenOrigen = 0;
    int m_butacaOrdenDestino = 0;
    bool m_exito = false;
    bool m_terminado = false;
};
