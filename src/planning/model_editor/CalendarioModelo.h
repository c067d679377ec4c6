#pragma once
// The running-day calendar of a service model on a grid the model editor
// owns: one row per week (Sunday first), one cell per day, the date of each
// day in the hidden column seven places to its right. A day is free (blue
// text on its month's colour), marked (on blue: the model runs that day) or
// outside the validity period (red text); the grid itself holds the marks.
// The calendar also shows the period's holidays (bold italic, with their
// description in a tip) and the model's dated services (a red outline when
// active, black when annulled), and carries the marking commands: weekday
// and month boxes, "Todo", and the grid's popup menu and double click.
//
// The editor makes the controls (ControlesCalendario::Crear), lays them out,
// and drives the calendar from its design step:
//
//   calendario.Cargando = true;
//   calendario.ArmarCalendario(hoy, txtHasta->Fecha());
//   calendario.CargarCalendarioModelo(true);   // the design procedure's next sets
//   calendario.CalcularEstadoTodo();
//   calendario.PintarVigencia();
//   calendario.TerminarDiseno();
//
// and reads it back for the save (MascaraDias, MascaraMeses, AniosParaGrabar).

#include <QColor>
#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class ClsAplicacion;
class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class QWidget;
class fpDateTime;
class vaSpread;

// The controls of the calendar, named and captioned as the window has them.
// Indexed groups (chkDias 1-7, chkMeses 1-12, optVer and optPorDiaMes 0-1)
// share their name and carry their index in the property "Index".
struct ControlesCalendario {
    // "Período"
    QGroupBox* fraPeriodo = nullptr;
    fpDateTime* txtDesde = nullptr;
    fpDateTime* txtHasta = nullptr;
    QToolButton* txtIgual = nullptr;
    QRadioButton* optVer[2] = {};
    // "Seleccionar"
    QGroupBox* fraSeleccionar = nullptr;
    QRadioButton* optPorDiaMes[2] = {};
    QPushButton* cmdTodos = nullptr;
    QCheckBox* chkDias[8] = {};     // 1 Sunday .. 7 Saturday
    QCheckBox* chkMeses[13] = {};   // 1 January .. 12 December
    QCheckBox* chkTodos = nullptr;  // hidden
    // "Referencias"
    QGroupBox* fraReferencias = nullptr;
    QLabel* fpTexto[7] = {};        // samples 1 to 6
    // The grid, the date under the pointer and the holiday tip.
    vaSpread* grdCalendario = nullptr;
    QLabel* lblFecha = nullptr;
    QFrame* fraDescripcionFeriado = nullptr;
    QLabel* lblDescripcionFeriado = nullptr;
    QTimer* tmrFeriados = nullptr;
    QMenu* mnuPop = nullptr;
    QAction* mnuPopMarcarSeleccion = nullptr;
    QAction* mnuPopMarcarDiaSemana = nullptr;
    QAction* mnuPopMarcarSemana = nullptr;
    QAction* mnuPopMarcarMes = nullptr;
    QAction* mnuPopMarcarTodo = nullptr;

    // Makes every control as a child of the window; the frames hold their
    // controls laid out, the grid, the label and the tip are left to place.
    static ControlesCalendario Crear(QWidget* ventana);
};

class CalendarioModelo : public QObject {
    Q_OBJECT
public:
    CalendarioModelo(const ControlesCalendario& controles, QObject* padre = nullptr);

    // ---- what the editor sets
    QString Empresa;
    QString Codigo;
    int TipoOperacion = 0;        // 0 a new model, 1 a saved one
    bool Cargando = false;        // the editor's design step is running
    ClsAplicacion* Aplicacion = nullptr;   // none: the program's one application object
    // The oldest editors keep one string of marks per month for every year:
    // the calendar call answers them with the masks and the period in one row,
    // the holidays without description, and a later end does not extend the grid.
    bool MesesUnicos = false;
    QString ConsultaCalendario = QStringLiteral("Modelos_Calendario_Consulta2");

    // ---- the calendar's own state
    QDate FechaInicio;            // the first date shown (row 1)
    int DiaSemanaInicio = 1;      // its weekday, 1 Sunday .. 7 Saturday
    int PunteroX = 0, PunteroY = 0;   // last pointer position over the grid (pixels)
    bool RedibujoHabilitado = true;
    bool MarcasHabilitadas = true;
    bool IgnorarClickTodo = false;

    static const QStringList NombresMes;
    // Month colours by 1 + months from the first month shown (1..12).
    QColor ColoresMes[13];
    static QColor Azul() { return QColor(0, 0, 255); }
    static QColor Rojo() { return QColor(255, 0, 0); }
    // The system's button-face and caption-text colours.
    static QColor CaraBoton();
    static QColor TextoTitulo();

    enum class EstadoDia { SinDia, Libre, Marcado, Fuera };
    EstadoDia Estado(int col, int fila) const;
    QString DescripcionFeriado(int col, int fila) const;

    // ---- building, loading and painting
    void ArmarCalendario(QDate primera, QDate ultima);
    void ExtenderCalendario(const QDate& nuevaUltima);
    // The masks, the year rows and, for a saved model, the holidays and the
    // services of the calendar call's sets: with siguiente from the next set
    // of the statement in progress, otherwise from the set already loaded.
    void CargarCalendarioModelo(bool siguiente);
    void CargarFeriados();
    void MostrarFeriados(bool siguiente);
    void MostrarServiciosModelo();
    // marcar runs on the cell of each row's "Fecha" of the result read, with
    // that row current; dates off the calendar are passed over.
    void RecorrerFechasLeidas(const std::function<void(int col, int fila)>& marcar);
    // The cell of a date of the period (both ends included) shown in the grid.
    bool BuscarCeldaFecha(const QDate& fecha, int& fila, int& col, bool mantenerCelda = false) const;
    void PintarVigencia();
    int MesDeCelda(int col, int fila) const;
    QDate FechaDeCelda(int col, int fila) const;
    QColor ColorMes(const QDate& fecha) const;
    // The click on optVer: rebuilds from today or from the period's start and
    // reloads the stored calendar, after asking.
    void CambiarVistaCalendario(int indice);
    // Hides the date columns.
    void ConfigurarGrillaCalendario();
    // The end of the editor's design step: the date columns hidden, the
    // switches set, the grid drawn, the loading flag cleared.
    void TerminarDiseno();

    // ---- marking
    void MarcarDiaSemana(int col, bool marcar);
    void MarcarMes(int mes, bool marcar);
    void ReaplicarDias();
    void ReaplicarMeses();
    void MarcarTodosLosDias(bool marcar);
    void AplicarTodo();
    void ActualizarEstadoTodo();
    void CalcularEstadoTodo();
    void InvertirSeleccion();
    void MarcarSemana();
    void AlternarDiaSemana();
    void AlternarMes();
    void PrepararMenuCalendario();
    // Opens the popup menu at the pointer.
    void MostrarMenu();

    // ---- what the save reads
    QString MascaraDias() const;
    QString MascaraMeses() const;
    struct Anio {
        int anio = 0;
        QStringList meses;   // 12 strings of 31 "0"/"1"
    };
    // Every year of the period: the marks of the days shown, and the stored
    // marks of the period's days the grid does not show.
    QList<Anio> AniosParaGrabar() const;
    // With MesesUnicos: the 12 strings of 31 marks, January first. A day of
    // a month shown inside the period takes the grid's marks (any year's);
    // one the grid does not show keeps its stored mark.
    QStringList MesesParaGrabar() const;
    // Some day of the period is marked (shown, or stored and not shown).
    bool HayDiaMarcado() const;

    const ControlesCalendario& Controles() const { return c; }

Q_SIGNALS:
    // The user marked or let go days by the grid, its menu or its "Todos".
    void Modificado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    ClsAplicacion* App() const;
    void Redibujar();
    bool TieneDia(int col, int fila) const;
    void PonerDia(int col, int fila, const QDate& fecha, const QColor& fondo);
    void MarcarCelda(int col, int fila);
    void DesmarcarCelda(int col, int fila);
    void NegritaDomingos();
    // The month's name and year beside the week its first day falls in (and the first week).
    void RotularMeses();
    void VaciarDescripciones();
    void PrimerDiaActivo();
    QDate UltimaFechaMostrada() const;
    bool DentroDelPeriodo(const QDate& fecha) const;
    bool PeriodoVacio() const;
    // Marked and free days of a group of cells, as the popup menu counts them.
    struct Cuenta {
        bool marcados = false, libres = false;
    };
    Cuenta Contar(int col1, int fila1, int col2, int fila2) const;
    QList<QRect> Bloques() const;
    bool CeldaBajoPuntero(int& col, int& fila) const;
    void CambioDesde();
    void CambioHasta();
    // True when a period field's value is new (and not being loaded); visto
    // keeps it as handled.
    bool ValorNuevo(const QString& valor, QString& visto) const;
    void MovimientoPuntero(int x, int y);
    void ClickDia(int i);
    void ClickMes(int i);
    // A box of a day of the week or of a month: ticked, its days are marked;
    // cleared, they are unmarked and the other set's ticked boxes mark theirs again.
    void ClickCasilla(bool marcada, const std::function<void(bool)>& marcar,
                      void (CalendarioModelo::*reaplicarOtras)());

    ControlesCalendario c;
    QVector<QString> m_descripciones;   // 7 per row
    QMap<int, QStringList> m_aniosGuardados;   // the stored year rows of the last load
    QStringList m_mesesGuardados;              // with MesesUnicos: the stored month strings
    void CargarMesesUnicos(bool siguiente);
    void PonerMascaras(const QString& dias, const QString& meses);
    QString m_desdeVisto, m_hastaVisto;        // the field values last handled
};
