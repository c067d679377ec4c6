#pragma once
// The sale-day calendar of a service on the grid grdCalendario: the coming
// year one week a row (Sunday first), from today through the last day of the
// eleventh month after this one. A day is without service (black), a service
// day (blue), marked for the save (on blue) or a service day outside the
// period (red); only service days can be marked. Marking goes through the
// weekday boxes, the month boxes, "Todos los Dias", the grid's popup menu and
// the period, which puts the days outside it out of reach.
//
// The window makes the controls (Controles::Crear), lays them out and builds
// the calendar from its design step; the save reads Marcadas().

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QWidget;
class vaSpread;

class CalendarioVentas : public QObject {
    Q_OBJECT
public:
    enum class Estado { SinServicio, Servicio, Marcado, FueraPeriodo };

    // The controls, named as the window has them; chkDias 1 (Sunday) to 7,
    // chkMeses 1 (January) to 12.
    struct Controles {
        vaSpread* grdCalendario = nullptr;
        QLabel* lblFecha = nullptr;
        QCheckBox* chkDias[8] = {};
        QCheckBox* chkMeses[13] = {};
        QCheckBox* chkTodos = nullptr;
        QMenu* mnuPop = nullptr;
        QAction* mnuPopMarcarSeleccion = nullptr;
        QAction* mnuPopMarcarSemana = nullptr;
        QAction* mnuPopMarcarDiaSemana = nullptr;
        QAction* mnuPopMarcarMes = nullptr;
        QAction* mnuPopMarcarTodo = nullptr;
        // Every control made as a child of the window.
        static Controles Crear(QWidget* ventana);
    };

    CalendarioVentas(const Controles& controles, QObject* padre = nullptr);

    // Lays out the days from hoy on, none with service.
    void Construir(const QDate& hoy);
    // The service days, as days after today; offsets outside the range are skipped.
    void CargarServicios(const QList<int>& dias);
    // Dates shown bold italic (today and earlier skipped); then Sunday goes bold.
    void CargarResaltados(const QList<QDate>& fechas);
    // The marked days, top to bottom and left to right.
    QList<QDate> Marcadas() const;

    // The period: days outside [desde, hasta] go out of period; an invalid
    // date on either side brings every such day back as an unmarked service day.
    void EvaluarPeriodo(const QDate& desde, const QDate& hasta);
    // Whether the popup menu is offered.
    void SetEditable(bool editable) { m_editable = editable; }

    // The last pointer position over the grid, as a cell (col 1-7, row from 1).
    void SetPosicion(int col, int fila);
    // Readies the menu's items for the cell at the last position.
    void PrepararMenu();
    void MarcarSeleccion();
    void MarcarSemana();
    void MarcarDiaSemana();
    void MarcarMes();
    void MarcarTodo();

    int CantidadFechas() const { return m_cantidad; }
    QDate Hoy() const { return m_hoy; }
    QDate UltimaFecha() const { return m_hoy.addDays(m_cantidad - 1); }
    // The date of a cell; invalid for an empty one.
    QDate FechaDe(int col, int fila) const;
    // The cell of a date; false outside the range.
    bool CeldaDe(const QDate& fecha, int* col, int* fila) const;
    Estado EstadoDe(const QDate& fecha) const;
    QColor ColorMes(const QDate& fecha) const;

    static QString NombreMes(int mes);

Q_SIGNALS:
    // The user marked or let go days by the grid's menu.
    void Modificado();

private:
    int Indice(int col, int fila) const;
    void Pintar(int indice);
    void Marcar(int indice);
    void Desmarcar(int indice);
    // Marcar or Desmarcar, as `marcado` says.
    void Fijar(int indice, bool marcado);
    void Redibujar(bool si);
    // A weekday's or a month's check: its days marked or unmarked; on
    // unmarking, the days the other kind of check still holds marked again.
    void ClickGrupo(const std::function<bool(const QDate&)>& delGrupo, bool marcado,
                    const std::function<bool(const QDate&)>& otroMarcado);
    void ClickDia(int dia, bool marcado);
    void ClickMes(int mes, bool marcado);
    void ClickTodos(bool marcado);
    // Checked months and weekdays marked again, "Todos los Dias" cleared silently.
    void Remarcar();
    void MouseMove(int x, int y);
    void MostrarMenu();
    QString TextoCelda(int indice) const;

    Controles c;
    QDate m_hoy;
    int m_w0 = 1;
    int m_cantidad = 0;
    QVector<Estado> m_estado;
    QVector<int> m_ordenMes;     // k of each day: 1 for today's month, 2 the next...
    bool m_suprimirTodos = false;
    bool m_editable = true;
    int m_colPos = -1, m_filaPos = -1;
};
