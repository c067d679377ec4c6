/*
 * Keeps one state per day from today on and paints it on a grid of weeks, so that the user can
 * mark service days for sale. Construir must run first, as it sizes the state and fixes the offset
 * between days and cells; CargarServicios then opens days for marking and EvaluarPeriodo closes
 * those outside the period. Boxes and menu items all end in Marcar and Desmarcar, which change a
 * state and repaint its cell together. The weekday and month menu items only toggle their boxes,
 * whose toggled signal does the marking.
 */
#include "CalendarioVentas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include "platform/vaSpread.h"

namespace {
namespace CalendarioVentasInterno {

const QColor kAzul(0, 0, 255);
const QColor kRojo(255, 0, 0);
const QColor kNegro(0, 0, 0);

// Place 0 is a filler, so the weekday and month numbers from 1 index these tables directly.
const char* const kDias[8] = {"", "Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};
const char* const kCabeceras[8] = {"", "Dom", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab"};
const char* const kMeses[13] = {"",      "Enero",  "Febrero", "Marzo",      "Abril",   "Mayo",     "Junio",
                                "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// The face of buttons, as the system paints it.
QColor CaraBoton()
{
    // A very light button face is darkened to stay distinct from the white of the alternate
    // months: a grey of 240 becomes about 214. Rebuilding the colour from its rgb value makes it
    // opaque.
    const QColor cara = QApplication::palette().color(QPalette::Active, QPalette::Button);
    return QColor::fromRgb((cara.lightness() > 225 ? cara.darker(112) : cara).rgb());
}
// The text of title bars.
QColor TextoTitulo() { return QColor(255, 255, 255); }

// Returns the same pointer, so a control can be created, named and stored in one expression.
template <class T>
T* Nombrado(T* w, const char* nombre)
{
    w->setObjectName(QLatin1String(nombre));
    return w;
}

// Sunday 1 .. Saturday 7.
int DiaSemana(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

// Right-click release and the context-menu key on the grid open the menu.
class FiltroMenu : public QObject {
public:
    // The calendar passes itself as the parent, so it owns the filters and they go when it goes.
    FiltroMenu(QObject* padre, std::function<void()> abrir) : QObject(padre), m_abrir(std::move(abrir)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Menu) {
            m_abrir();
            return true;
        }
        // Swallowed so that no second menu comes from this event; the mouse path opens the menu
        // from MouseUp.
        if (e->type() == QEvent::ContextMenu)
            return true;
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_abrir;
};

} // namespace CalendarioVentasInterno
} // namespace

CalendarioVentas::Controles CalendarioVentas::Controles::Crear(QWidget* v)
{
    namespace I = CalendarioVentasInterno;
    Controles c;
    c.grdCalendario = I::Nombrado(new vaSpread(v), "grdCalendario");
    c.lblFecha = I::Nombrado(new QLabel(v), "lblFecha");
    c.lblFecha->setAutoFillBackground(true);
    c.lblFecha->setFrameShape(QFrame::Panel);
    c.lblFecha->setFrameShadow(QFrame::Sunken);
    c.lblFecha->setAlignment(Qt::AlignCenter);
    c.lblFecha->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); color: black;"));
    for (int i = 1; i <= 7; ++i) {
        // The seven boxes share one object name, and the months do likewise below; the Index
        // property tells them apart.
        c.chkDias[i] = I::Nombrado(new QCheckBox(QString::fromLatin1(I::kDias[i]), v), "chkDias");
        c.chkDias[i]->setProperty("Index", i);
    }
    for (int m = 1; m <= 12; ++m) {
        c.chkMeses[m] = I::Nombrado(new QCheckBox(QString::fromLatin1(I::kMeses[m]), v), "chkMeses");
        c.chkMeses[m]->setProperty("Index", m);
    }
    c.chkTodos = I::Nombrado(new QCheckBox(QStringLiteral("Todos los Dias"), v), "chkTodos");
    c.mnuPop = I::Nombrado(new QMenu(v), "mnuPop");
    c.mnuPopMarcarSeleccion = I::Nombrado(c.mnuPop->addAction(QStringLiteral("Marcar Selección")), "mnuPopMarcarSeleccion");
    c.mnuPopMarcarDiaSemana =
        I::Nombrado(c.mnuPop->addAction(QStringLiteral("Marcar Dia de la semana")), "mnuPopMarcarDiaSemana");
    c.mnuPopMarcarSemana = I::Nombrado(c.mnuPop->addAction(QStringLiteral("Marcar Semana")), "mnuPopMarcarSemana");
    c.mnuPopMarcarMes = I::Nombrado(c.mnuPop->addAction(QStringLiteral("Marcar Mes")), "mnuPopMarcarMes");
    c.mnuPopMarcarTodo = I::Nombrado(c.mnuPop->addAction(QStringLiteral("Marcar Todo")), "mnuPopMarcarTodo");
    return c;
}

CalendarioVentas::CalendarioVentas(const Controles& controles, QObject* padre) : QObject(padre), c(controles)
{
    namespace I = CalendarioVentasInterno;
    vaSpread* g = c.grdCalendario;
    g->SetMaxCols(7);
    g->SetMaxRows(0);
    for (int col = 1; col <= 7; ++col) {
        g->SetText(col, 0, QString::fromLatin1(I::kCabeceras[col]));
        g->SetColWidth(col, 4.5);
    }
    g->SetDisplayRowHeaders(false);
    g->SetSelectBlockOptions(OpcionBloque::Bloques);
    // Without tracking, Qt reports moves only while a button is held. The header's viewport needs
    // it as well, for the weekday name shown when the pointer is over the header.
    g->setMouseTracking(true);
    g->viewport()->setMouseTracking(true);
    g->horizontalHeader()->viewport()->setMouseTracking(true);

    // The signal is toggled and not clicked because it also fires when code calls setChecked,
    // which the menu handlers and ClickTodos depend on.
    for (int i = 1; i <= 7; ++i)
        connect(c.chkDias[i], &QCheckBox::toggled, this, [this, i](bool si) { ClickDia(i, si); });
    for (int m = 1; m <= 12; ++m)
        connect(c.chkMeses[m], &QCheckBox::toggled, this, [this, m](bool si) { ClickMes(m, si); });
    connect(c.chkTodos, &QCheckBox::toggled, this, &CalendarioVentas::ClickTodos);
    // In each of these menu handlers Modificado comes last, so a listener that reads Marcadas gets
    // the new marks. The boxes used directly do not emit it.
    connect(c.mnuPopMarcarSeleccion, &QAction::triggered, this, [this] {
        MarcarSeleccion();
        Q_EMIT Modificado();
    });
    connect(c.mnuPopMarcarSemana, &QAction::triggered, this, [this] {
        MarcarSemana();
        Q_EMIT Modificado();
    });
    connect(c.mnuPopMarcarDiaSemana, &QAction::triggered, this, [this] {
        MarcarDiaSemana();
        Q_EMIT Modificado();
    });
    connect(c.mnuPopMarcarMes, &QAction::triggered, this, [this] {
        MarcarMes();
        Q_EMIT Modificado();
    });
    connect(c.mnuPopMarcarTodo, &QAction::triggered, this, [this] {
        MarcarTodo();
        Q_EMIT Modificado();
    });
    connect(g, &vaSpread::MouseMove, this, [this](int, int, int x, int y) { MouseMove(x, y); });
    connect(g, &vaSpread::MouseUp, this, [this](int boton, int, int x, int y) {
        if (boton != 2)
            return;
        // Takes the position from the release point first, because the menu's week, weekday and
        // month come from it.
        MouseMove(x, y);
        MostrarMenu();
    });
    g->installEventFilter(new I::FiltroMenu(this, [this] { MostrarMenu(); }));
    g->viewport()->installEventFilter(new I::FiltroMenu(this, [this] { MostrarMenu(); }));
}

QString CalendarioVentas::NombreMes(int mes)
{
    return mes >= 1 && mes <= 12 ? QString::fromLatin1(CalendarioVentasInterno::kMeses[mes]) : QString();
}

// Starts over: earlier states, marks and rows are dropped. Day j sits at position m_w0 - 1 + j,
// counted from the Sunday cell of the first row, and each other method relies on that mapping.
void CalendarioVentas::Construir(const QDate& hoy)
{
    vaSpread* g = c.grdCalendario;
    Redibujar(false);
    m_hoy = hoy;
    m_w0 = CalendarioVentasInterno::DiaSemana(hoy);
    // Through the last day of the eleventh month after this one (a day short
    // when those twelve months hold a 29 February).
    m_cantidad = 366 - hoy.day();
    // On the 10th of a month there are 356 days, with offsets 0 to 355. The range never exceeds
    // 365 days.
    m_estado = QVector<Estado>(m_cantidad, Estado::SinServicio);
    m_ordenMes = QVector<int>(m_cantidad, 1);
    // Numbers the months in order of appearance, adding one wherever the month differs from the
    // day before; ColorMes needs only whether that number is odd.
    for (int j = 1; j < m_cantidad; ++j)
        m_ordenMes[j] = m_ordenMes[j - 1] + (hoy.addDays(j).month() != hoy.addDays(j - 1).month() ? 1 : 0);
    g->SetMaxRows(0);
    // Counts one position past the last day, for the blank cell written below. On a Tuesday the
    // 10th, m_w0 is 3 and that position is 358, so there are 52 rows and the blank falls in column
    // 2 of the last.
    const int filas = (m_w0 - 1 + m_cantidad) / 7 + 1;
    g->SetMaxRows(filas);
    g->Celdas(1, 1, 7, filas).SetLock(true).SetTypeHAlign(AlineacionH::Centro);
    for (int j = 0; j < m_cantidad; ++j) {
        const int pos = m_w0 - 1 + j;
        g->SetText(pos % 7 + 1, pos / 7 + 1, TextoCelda(j));
        Pintar(j);
    }
    const int fin = m_w0 - 1 + m_cantidad;
    g->SetText(fin % 7 + 1, fin / 7 + 1, QStringLiteral(" "));
    Redibujar(true);
    g->SetActiveCell(m_w0, 1);
}

QString CalendarioVentas::TextoCelda(int indice) const { return QLatin1Char(' ') + QString::number(m_hoy.addDays(indice).day()); }

// The inverse of the layout in Construir, with -1 for headers and for cells before today or after
// the last day. If today is a Wednesday (m_w0 4), column 4 of row 1 gives 0 and column 1 of row 2
// gives 4, the next Sunday.
int CalendarioVentas::Indice(int col, int fila) const
{
    if (col < 1 || col > 7 || fila < 1)
        return -1;
    const int j = (fila - 1) * 7 + (col - 1) - (m_w0 - 1);
    return j >= 0 && j < m_cantidad ? j : -1;
}

QDate CalendarioVentas::FechaDe(int col, int fila) const
{
    const int j = Indice(col, fila);
    return j < 0 ? QDate() : m_hoy.addDays(j);
}

bool CalendarioVentas::CeldaDe(const QDate& fecha, int* col, int* fila) const
{
    const qint64 j = m_hoy.daysTo(fecha);
    // The validity test matters because daysTo gives 0 for an invalid date, which would pass for
    // today. On false, col and fila keep the caller's values.
    if (!fecha.isValid() || j < 0 || j >= m_cantidad)
        return false;
    const int pos = m_w0 - 1 + int(j);
    *col = pos % 7 + 1;
    *fila = pos / 7 + 1;
    return true;
}

CalendarioVentas::Estado CalendarioVentas::EstadoDe(const QDate& fecha) const
{
    const qint64 j = m_hoy.daysTo(fecha);
    // A date outside the range reads the same as a day without service.
    return fecha.isValid() && j >= 0 && j < m_cantidad ? m_estado[int(j)] : Estado::SinServicio;
}

QColor CalendarioVentas::ColorMes(const QDate& fecha) const
{
    const qint64 j = m_hoy.daysTo(fecha);
    if (!fecha.isValid() || j < 0 || j >= m_cantidad)
        return QColor();
    // Odd months get the button face and even ones white, so neighbouring months always differ.
    return m_ordenMes[int(j)] % 2 ? CalendarioVentasInterno::CaraBoton() : CalendarioVentasInterno::TextoTitulo();
}

// Needs an index within the range, as it reads the state without a check. The month's background
// shows in all states but Marcado, which has its own blue.
void CalendarioVentas::Pintar(int j)
{
    namespace I = CalendarioVentasInterno;
    int col = 0, fila = 0;
    const QDate fecha = m_hoy.addDays(j);
    CeldaDe(fecha, &col, &fila);
    const QColor mes = ColorMes(fecha);
    auto celda = c.grdCalendario->Celda(col, fila);
    switch (m_estado[j]) {
    case Estado::SinServicio: celda.SetForeColor(I::kNegro).SetBackColor(mes); break;
    case Estado::Servicio: celda.SetForeColor(I::kAzul).SetBackColor(mes); break;
    case Estado::Marcado: celda.SetForeColor(I::TextoTitulo()).SetBackColor(I::kAzul); break;
    case Estado::FueraPeriodo: celda.SetForeColor(I::kRojo).SetBackColor(mes); break;
    }
}

// The only step into Marcado, and only from Servicio, so days without service or outside the
// period stay unmarked whatever box or menu asks. An index of -1 from Indice is ignored.
void CalendarioVentas::Marcar(int j)
{
    if (j >= 0 && m_estado[j] == Estado::Servicio) {
        m_estado[j] = Estado::Marcado;
        Pintar(j);
    }
}

// Touches marked days only, so unmarking a whole group cannot turn a day without service into a
// service day.
void CalendarioVentas::Desmarcar(int j)
{
    if (j >= 0 && m_estado[j] == Estado::Marcado) {
        m_estado[j] = Estado::Servicio;
        Pintar(j);
    }
}

void CalendarioVentas::Fijar(int j, bool marcado)
{
    if (marcado)
        Marcar(j);
    else
        Desmarcar(j);
}

void CalendarioVentas::Redibujar(bool si) { c.grdCalendario->SetReDraw(si); }

void CalendarioVentas::CargarServicios(const QList<int>& dias)
{
    // With offsets 0, 7 and 400, today and the same weekday next week open and 400 is skipped. A
    // repeated offset, or a day already marked, is left as it is.
    for (int x : dias)
        if (x >= 0 && x < m_cantidad && m_estado[x] == Estado::SinServicio) {
            m_estado[x] = Estado::Servicio;
            Pintar(x);
        }
}

void CalendarioVentas::CargarResaltados(const QList<QDate>& fechas)
{
    vaSpread* g = c.grdCalendario;
    for (const QDate& f : fechas) {
        int col = 0, fila = 0;
        if (f > m_hoy && CeldaDe(f, &col, &fila))
            g->Celda(col, fila).SetFontBold(true).SetFontItalic(true);
    }
    // Comes after the loop and sets bold only, so a highlighted Sunday keeps its italics.
    if (g->MaxRows() > 0)
        g->Celdas(1, 1, 1, g->MaxRows()).SetFontBold(true);
}

QList<QDate> CalendarioVentas::Marcadas() const
{
    QList<QDate> marcadas;
    for (int j = 0; j < m_cantidad; ++j)
        if (m_estado[j] == Estado::Marcado)
            marcadas << m_hoy.addDays(j);
    return marcadas;
}

// Both ends belong to the period. A marked day that falls outside loses its mark for good:
// widening the period again brings it back as Servicio, not Marcado.
void CalendarioVentas::EvaluarPeriodo(const QDate& desde, const QDate& hasta)
{
    Redibujar(false);
    const bool sinPeriodo = !desde.isValid() || !hasta.isValid();
    for (int j = 0; j < m_cantidad; ++j) {
        const Estado e = m_estado[j];
        if (e == Estado::SinServicio)
            continue;
        const QDate d = m_hoy.addDays(j);
        const bool fuera = !sinPeriodo && (d < desde || d > hasta);
        // Outside gives FueraPeriodo; inside, a day that was out returns to Servicio and any other
        // keeps its state, marks included.
        const Estado nuevo = fuera ? Estado::FueraPeriodo : e == Estado::FueraPeriodo ? Estado::Servicio : e;
        if (nuevo != e) {
            m_estado[j] = nuevo;
            Pintar(j);
        }
    }
    Redibujar(true);
}

// The second pass has to follow the first, which unmarks without regard to the other boxes.
// Clearing Domingo while Marzo is checked unmarks all Sundays and then marks the days of March
// again, its Sundays included.
void CalendarioVentas::ClickGrupo(const std::function<bool(const QDate&)>& delGrupo, bool marcado,
                                  const std::function<bool(const QDate&)>& otroMarcado)
{
    Redibujar(false);
    for (int j = 0; j < m_cantidad; ++j)
        if (delGrupo(m_hoy.addDays(j)))
            Fijar(j, marcado);
    if (!marcado)
        for (int j = 0; j < m_cantidad; ++j)
            if (otroMarcado(m_hoy.addDays(j)))
                Marcar(j);
    Redibujar(true);
}

void CalendarioVentas::ClickDia(int dia, bool marcado)
{
    ClickGrupo([dia](const QDate& d) { return CalendarioVentasInterno::DiaSemana(d) == dia; }, marcado,
               [this](const QDate& d) { return c.chkMeses[d.month()]->isChecked(); });
}

void CalendarioVentas::ClickMes(int mes, bool marcado)
{
    ClickGrupo([mes](const QDate& d) { return d.month() == mes; }, marcado,
               [this](const QDate& d) { return c.chkDias[CalendarioVentasInterno::DiaSemana(d)]->isChecked(); });
}

void CalendarioVentas::ClickTodos(bool marcado)
{
    // Remarcar clears this box only to correct its display; without this exit the marks it has
    // just restored would be removed.
    if (m_suprimirTodos)
        return;
    Redibujar(false);
    if (marcado) {
        // The boxes are cleared before marking because each one that was checked runs ClickDia or
        // ClickMes and unmarks its days. In the other order those days would end up unmarked.
        for (int i = 1; i <= 7; ++i)
            c.chkDias[i]->setChecked(false);
        for (int m = 1; m <= 12; ++m)
            c.chkMeses[m]->setChecked(false);
        for (int j = 0; j < m_cantidad; ++j)
            Marcar(j);
    } else {
        for (int j = 0; j < m_cantidad; ++j)
            Desmarcar(j);
    }
    Redibujar(true);
}

void CalendarioVentas::Remarcar()
{
    for (int j = 0; j < m_cantidad; ++j) {
        const QDate d = m_hoy.addDays(j);
        if (c.chkMeses[d.month()]->isChecked() || c.chkDias[CalendarioVentasInterno::DiaSemana(d)]->isChecked())
            Marcar(j);
    }
    // setChecked emits toggled before it returns, so the flag needs to cover just this one call.
    m_suprimirTodos = true;
    c.chkTodos->setChecked(false);
    m_suprimirTodos = false;
}

void CalendarioVentas::SetPosicion(int col, int fila)
{
    m_colPos = col;
    m_filaPos = fila;
}

// Remembers the cell even when it is a header or lies outside the grid; the menu methods do their
// own range checks.
void CalendarioVentas::MouseMove(int x, int y)
{
    int col = -1, fila = -1;
    c.grdCalendario->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
    SetPosicion(col, fila);
    if (fila == 0 && col >= 1 && col <= 7) {
        c.lblFecha->setText(c.grdCalendario->GetText(col, 0));
    } else if (col < 1 || col > 7 || fila < 1 || fila > c.grdCalendario->MaxRows()) {
        c.lblFecha->clear();
    } else if (const int j = Indice(col, fila); j >= 0) {
        c.lblFecha->setText(TextoCelda(j) + QStringLiteral(" de ") + NombreMes(m_hoy.addDays(j).month()));
    }
}

// Makes the texts foretell what each action will do. The selection item looks at the selected
// cells, while the week, weekday and month items look at the last pointer position, which may be
// elsewhere.
void CalendarioVentas::PrepararMenu()
{
    // The selected blocks, or the active cell.
    bool servicio = false, marcado = false;
    const QModelIndexList elegidas = c.grdCalendario->selectionModel()->selectedIndexes();
    // Adds to the two flags without clearing them, so they must be reset before each new group of
    // cells is examined.
    auto mirar = [&](int col, int fila) {
        const int j = Indice(col, fila);
        if (j >= 0) {
            servicio |= m_estado[j] == Estado::Servicio;
            marcado |= m_estado[j] == Estado::Marcado;
        }
    };
    if (elegidas.isEmpty())
        mirar(c.grdCalendario->ActiveCol(), c.grdCalendario->ActiveRow());
    // The Qt model counts rows and columns from 0, the grid's cells from 1.
    for (const QModelIndex& i : elegidas)
        mirar(i.column() + 1, i.row() + 1);
    QAction* sel = c.mnuPopMarcarSeleccion;
    sel->setEnabled(servicio || marcado);
    if (servicio && marcado)
        sel->setText(QStringLiteral("Invertir Selección"));
    else if (marcado)
        sel->setText(QStringLiteral("Desmarcar Selección"));
    else if (servicio)
        sel->setText(QStringLiteral("Marcar Selección"));

    c.mnuPopMarcarTodo->setText(c.chkTodos->isChecked() ? QStringLiteral("Desmarcar Todo") : QStringLiteral("Marcar Todo"));
    c.mnuPopMarcarTodo->setEnabled(true);

    if (m_colPos < 1 || m_colPos > 7 || m_filaPos < 1 || m_filaPos > c.grdCalendario->MaxRows())
        return;
    // The week row.
    servicio = marcado = false;
    int primero = -1, ultimo = -1;
    // Keeps the first and last real day of the row, since the first and last weeks can be partial.
    // The text then names both months, as in a week from 29 Enero to 4 Febrero.
    for (int col = 1; col <= 7; ++col)
        if (const int j = Indice(col, m_filaPos); j >= 0) {
            if (primero < 0)
                primero = j;
            ultimo = j;
            mirar(col, m_filaPos);
        }
    if (primero >= 0) {
        const QString semana = QStringLiteral(" del ") + TextoCelda(primero) + QStringLiteral(" de ") +
                               NombreMes(m_hoy.addDays(primero).month()) + QStringLiteral(" al ") + TextoCelda(ultimo) +
                               QStringLiteral(" de ") + NombreMes(m_hoy.addDays(ultimo).month());
        // One service day is enough for "Marcar", the same test that MarcarSemana applies.
        if (servicio)
            c.mnuPopMarcarSemana->setText(QStringLiteral("Marcar Semana") + semana);
        else if (marcado)
            c.mnuPopMarcarSemana->setText(QStringLiteral("Desmarcar Semana") + semana);
    }
    c.mnuPopMarcarSemana->setEnabled(servicio || marcado);
    // The weekday column.
    servicio = marcado = false;
    for (int fila = 1; fila <= c.grdCalendario->MaxRows(); ++fila)
        mirar(m_colPos, fila);
    const QString dia = c.chkDias[m_colPos]->text();
    // When the column holds marked days and no service days left to mark, the box decides the
    // word, because the action toggles the box.
    if (servicio || (marcado && !c.chkDias[m_colPos]->isChecked()))
        c.mnuPopMarcarDiaSemana->setText(QStringLiteral("Marcar ") + dia);
    else if (marcado)
        c.mnuPopMarcarDiaSemana->setText(QStringLiteral("Desmarcar ") + dia);
    c.mnuPopMarcarDiaSemana->setEnabled(servicio || marcado);
    // The month of the cell.
    const QDate fecha = FechaDe(m_colPos, m_filaPos);
    if (fecha.isValid()) {
        const bool marcadoMes = c.chkMeses[fecha.month()]->isChecked();
        // The box alone decides here, as MarcarMes does nothing but toggle it.
        c.mnuPopMarcarMes->setText((marcadoMes ? QStringLiteral("Desmarcar ") : QStringLiteral("Marcar ")) +
                                   NombreMes(fecha.month()));
        c.mnuPopMarcarMes->setEnabled(true);
    }
}

void CalendarioVentas::MostrarMenu()
{
    PrepararMenu();
    // The texts are brought up to date even when the menu is not offered. popup returns at once,
    // and the chosen action arrives later through its triggered signal.
    if (m_editable)
        c.mnuPop->popup(QCursor::pos());
}

// Each cell is inverted by its own state: of one service day and one marked day, the first becomes
// marked and the second unmarked. Remarcar may then mark the second again if its weekday or month
// is checked.
void CalendarioVentas::MarcarSeleccion()
{
    Redibujar(false);
    QList<int> indices;
    const QModelIndexList elegidas = c.grdCalendario->selectionModel()->selectedIndexes();
    if (elegidas.isEmpty())
        indices << Indice(c.grdCalendario->ActiveCol(), c.grdCalendario->ActiveRow());
    for (const QModelIndex& i : elegidas)
        indices << Indice(i.column() + 1, i.row() + 1);
    for (int j : indices)
        if (j >= 0)
            Fijar(j, m_estado[j] == Estado::Servicio);
    Remarcar();
    Redibujar(true);
}

// The row goes one way as a whole: with any service day in it, all its service days are marked and
// the marked ones stay; with none, the marked ones are let go.
void CalendarioVentas::MarcarSemana()
{
    if (m_colPos < 1 || m_colPos > 7 || m_filaPos < 1)
        return;
    Redibujar(false);
    bool servicio = false;
    for (int col = 1; col <= 7; ++col)
        if (const int j = Indice(col, m_filaPos); j >= 0 && m_estado[j] == Estado::Servicio)
            servicio = true;
    // Empty cells give -1, which Marcar and Desmarcar ignore.
    for (int col = 1; col <= 7; ++col)
        Fijar(Indice(col, m_filaPos), servicio);
    Remarcar();
    Redibujar(true);
}

// The column number doubles as the weekday number, since both start with Sunday as 1; the toggle
// reaches ClickDia for that weekday over the whole range.
void CalendarioVentas::MarcarDiaSemana()
{
    if (m_colPos < 1 || m_colPos > 7 || m_filaPos < 1)
        return;
    c.chkDias[m_colPos]->setChecked(!c.chkDias[m_colPos]->isChecked());
}

void CalendarioVentas::MarcarMes()
{
    // An empty cell or a position outside the grid gives an invalid date, and then no box changes.
    const QDate fecha = FechaDe(m_colPos, m_filaPos);
    if (fecha.isValid())
        c.chkMeses[fecha.month()]->setChecked(!c.chkMeses[fecha.month()]->isChecked());
}

void CalendarioVentas::MarcarTodo() { c.chkTodos->setChecked(!c.chkTodos->isChecked()); }

#include "moc_CalendarioVentas.cpp"
