#pragma once
// What the three assignment diagrams (services, staff, buses) share: the
// range boxes and their checks, the time-bar grid with its hover line and
// zoom, the detail panel of the chosen bar (the service's data, its journey,
// its crew stage by stage, the ends of an off-line trip), the crew and bus
// commands with the "ASI" lock around the bus dialog, and the printing steps.
// Each diagram brings its grid's columns, its search, its selection and what
// it does after an assignment.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/ResultadoConsulta.h"
#include "ui/Formulario.h"
#include "ui/Ventana.h"

class ClsAplicacion;
class GrillaDiagrama;
class Llamada;
class QGroupBox;
class QLabel;
class QPushButton;
class fpDateTime;
class vaSpread;

class DiagramaAsignacion : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(QString EmpresaSeleccionada MEMBER EmpresaSeleccionada)
public:
    // The company the opening board accepted last (the combo's full text):
    // the company of the calls and reports when the diagram shows one.
    QString EmpresaSeleccionada;

    // The search with the values of the window's controls; the opener calls
    // it before showing the window, B_Buscar afterwards.
    Q_INVOKABLE virtual void Buscar() = 0;

    ~DiagramaAsignacion() override;

    // Where a diagram's rows go: the first row of a block (its label or key
    // in the key column) with room for a bar over columns col1..col2; a new
    // row after the block when none has room. 0 when the block does not exist.
    int FilaConLugar(const QString& clave, int col1, int col2);
    // The hour cells a bar from grid column col1 to col2 paints: its start
    // brought to the first hour column, its end cut at the last, a bar
    // ending before it starts drawn from the first hour. False for a bar
    // wholly outside the hour columns, which paints nothing and takes no row.
    bool CeldasDeBarra(int col1, int col2, int* inicio, int* fin) const;

    // What a range check says: empty when the range is accepted. A range
    // runs at most one calendar month (31/01 to 28/02 passes).
    static QString RevisarRango(const QDate& desde, const QDate& hasta);

    // The Windows colour numbers of the diagrams.
    static constexpr qint64 kBlanco = 16777215;

    // ---- controls every diagram has
    GrillaDiagrama* Grilla = nullptr;
    fpDateTime* Te_fec_desde;
    fpDateTime* TE_fec_hasta;
    QPushButton* B_Buscar;
    QPushButton* cmdIgual;
    QGroupBox* fraEmpresa;
    QLabel* lblEmpresa;
    QLabel* lblOficinaTrafico;
    QLabel* lblFechaHora;
    QGroupBox* fraDatos;
    QLabel* lblServicio;
    QLabel* lblFecha;
    QLabel* lblInterno;
    QLabel* lblCalidad;
    QLabel* lblEmpresaChasis;
    QLabel* lblEmpresaServicio;
    QLabel* lblChasis;
    QGroupBox* fraPersonal;
    QLabel* lblConductor1;
    QLabel* lblConductor2;
    QLabel* lblAzafata;
    QLabel* lblEmpresaCh;
    QLabel* lblEmpresaCh2;
    QLabel* lblEmpresaAza;
    QGroupBox* panFueraLinea;
    QLabel* lblFueraLineaOrigen;
    QLabel* lblFueraLineaDestino;
    vaSpread* grdCaminos;
    vaSpread* grdRecorrido;
    QPushButton* cmdAsignarPersonal;
    QPushButton* cmdAsignarInterno;
    QPushButton* cmdImprimir;
    QGroupBox* fraBotones;
    QPushButton* cmdSalir;
    QPushButton* cmdZoomIn;
    QPushButton* cmdZoomOut;
    QPushButton* cmdZoomInV;
    QPushButton* cmdZoomOutV;
    // The working fields the detail fills and the commands read ("Parametros").
    QGroupBox* fraParametros;
    QLabel *lblEstado, *lblLegConductor1, *lblLegConductor2, *lblLegAzafata, *lblLlevaAzafata, *lblCodCamino,
        *lblCodCalidad, *lblCantAsientos, *lblEmpresaPlano, *lblCodDist, *lblFueraDeLinea, *lblEsIdaVuelta, *lblEsIda,
        *lblCodigoServicioVinculado, *lblFechaSalidaVinculado, *lblFueraOrigen, *lblFueraDestino, *lblFueraFechaSalida,
        *lblFueraFechaLlegada, *lblInfo;

    // The last accepted range.
    QDate FechaDesde, FechaHasta;
    int CantidadDias() const { return int(FechaDesde.daysTo(FechaHasta)) + 1; }
    // The bar key whose detail the panel shows.
    QString ClaveCargada;

    // A value without the blanks around it; the common case (none) without a call.
    static QStringView SinBlancos(QStringView t)
    {
        return t.isEmpty() || (!t.front().isSpace() && !t.back().isSpace()) ? t : t.trimmed();
    }

protected:
    // What tells the diagrams apart.
    struct Forma {
        const char* Grilla;                // the grid's name
        int Rotulos;                       // K, the leading columns
        int FormLlamador;                  // the bus dialog's caller number
        const char* CodigoCalidad;         // the label of the quality code
        bool MensajesPorCampo;             // "Debe indicar una Fecha Desde válida" (else "No ingresó una fecha correcta")
        const char* PreguntaUnidad;        // before replacing a bus
        int IconoPregunta;                 // its icon
    };
    DiagramaAsignacion(QWidget* padre, const QString& titulo, const Forma& forma);

    // The window at the top left corner, as large as the work area.
    void AjustarVentana();

    // ---- form
    // The detail frame: the diagram's fields of the bar, then its crew over
    // its stages, its journey over the off-line ends, and its commands; and
    // the zoom and exit buttons.
    void PonerDatos(const Formulario::Elemento& campos, const QList<QWidget*>& comandos);
    // The staff and bus diagrams' form: the range and company, the hour and
    // the help label under the pointer (and at the right what the diagram
    // adds there), the grid, the detail and the buttons.
    void PonerDiagrama(QLabel* ayuda, const QList<QWidget*>& derecha = {});
    // The staff and bus diagrams' load: the sizes, the commands off until a
    // bar is chosen, no journey, the window placed and the grid made.
    void IniciarDiagrama();
    // The grid's days for the range taken, with the sizes kept.
    void PrepararGrilla();

    // The hourglass pointer while it lives.
    struct CursorEspera {
        CursorEspera();
        ~CursorEspera();
        CursorEspera(const CursorEspera&) = delete;
        CursorEspera& operator=(const CursorEspera&) = delete;
    };

    // ---- search
    // A date as the staff and bus procedures take it ("dd/mm/yyyy").
    static QString FechaDiaPrimero(const QDate& fecha);
    // The staff and bus diagrams' call: the company the search was made for and the range.
    Llamada LlamadaRango(const QString& procedimiento) const;
    // The date checks, in order; a message and false at the first that fails.
    bool ValidarFechas();
    // The range taken from the boxes.
    void TomarRango();
    // The company of a call, as its code (the dialogs' and the locks'
    // procedures compare codes): the board's, or the service's own when the
    // board searched every company ("(Todas)"), the key's first three characters.
    QString EmpresaDeLlamadas() const;
    QString EmpresaDeLlamadas(const QString& clave) const;

    // ---- detail
    virtual Llamada LlamadaDetalle(const QString& clave) const = 0;
    // The shown labels the panel blanks.
    virtual QList<QLabel*> EtiquetasDelPanel() const;
    void LimpiarPanel();
    // Loads the detail of the key (with the hourglass pointer): the labels by
    // name, the journey, the crew by stage when it changes along the journey,
    // the ends of an off-line trip. False when the procedure gave no row.
    bool CargarDetalle(const QString& clave);
    // After the labels were filled, before the grids.
    virtual void DetalleCargado() {}
    bool CrewPorTramos() const;
    void FormatearTramos();
    // Row 1 of grdCaminos' "Loc", and its last row's.
    QString ParadaCamino(bool ultima) const;

    // ---- commands
    void AsignarPersonal();
    void AsignarUnidad();
    // The grid's first visible row, kept across a reload.
    int FilaSuperior = 1;
    // What follows an assignment the dialog reported done.
    virtual void DespuesDeAsignar(bool unidad) = 0;
    // The company the dialogs take as the service's.
    virtual QString EmpresaServicioDialogo() const = 0;
    virtual QString EmpresaDistribucionAnterior() const;
    // Lock (true) or unlock one service for the operation; 0 granted. Any
    // other answer, a failed call or no answer refuses.
    long BloquearServicio(bool bloquear, const QString& servicio, const QString& salida, const QString& operacion);

    // ---- hover and zoom
    void MostrarHora(int col, int fila);
    // The help label's text for a cell under the pointer.
    virtual void AyudaDeCelda(int col, int fila) = 0;
    void Zoom(bool horizontal, bool acercar);
    // A zoom that changed the grid: the diagrams that keep the sizes take them.
    virtual void Zoomeado(bool horizontal) { Q_UNUSED(horizontal) }

    // The number (from 1) of a result column by its name, any case; 0 when none.
    static int ColumnaDe(const QStringList& nombres, const char* nombre);
    // The result set just loaded, read in place (a month of bars is tens of
    // thousands of rows): columns by name, values by column and row, empty
    // for a column the set does not have.
    class Resultado {
    public:
        explicit Resultado(const ClsAplicacion& app);
        int Columna(const char* nombre) const { return ColumnaDe(m_nombres, nombre); }
        int Filas() const { return m_datos.Filas(); }
        QStringView Vista(int col, int fila) const
        {
            return col >= 1 && col <= m_datos.Columnas() ? m_datos.Vista(col, fila) : QStringView();
        }
        QString Texto(int col, int fila) const { return Vista(col, fila).toString(); }

    private:
        MatrizTexto m_datos;
        QStringList m_nombres;
    };
    // A whole number of the server, or no value (counted in Dudosos) when the text is none.
    std::optional<int> Numero(QStringView texto);
    int Dudosos = 0;
    // After a fill: one message for the rows whose numbers did not read.
    void InformarDudosos();

    // ---- staff and bus: the sizes the zoom leaves, kept for every fill
    double AltoFila = 10, AnchoColumna = 2;
    // After a dialog that changed something: the grid (and the detail)
    // read again, kept at the same first row.
    void Recargar(bool detalle);
    virtual void LlenarDeNuevo() {}

    // ---- printing: the report's parameters, then formulas 0 to 3
    // The company a report covers: the board's, or "(Todas)" when the
    // diagram shows every company.
    QString EmpresaDelReporte() const;
    void Imprimir(const QString& archivo, const QStringList& parametros);

    bool Exito = false;

private:
    Forma m_forma;
};
