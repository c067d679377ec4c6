/*
 * Draws one or more months, or a whole year, by hand below a bar with two arrow buttons and a
 * title, and lets the user move a current day and pick days. What is shown hangs on the first day
 * of the first month, which passes through Normalizar so that it agrees with the allowed range.
 * Painting and hit testing both start from Medir, computed afresh from the widget's size, and have
 * to place the day cells alike. Mouse and keyboard build ranges from an anchor day through
 * ElegirRango. SeleccionCambiada reports changes to the picked days, while SeleccionDelUsuario
 * follows it when an input event made the change.
 */
#include "CalendarioMeses.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "NEEDED1.h"
#include "platform/RelojSistema.h"

namespace {
namespace CalendarioMesesInterno {

// Indexed by ColumnaDia, so the order has to stay Sunday first.
const char* const kLetrasDias[] = {"D", "L", "M", "M", "J", "V", "S"};
constexpr int kMargenMes = 4;
constexpr int kSemanas = 6;

// Sunday 0 .. Saturday 6.
int ColumnaDia(const QDate& fecha) { return fecha.dayOfWeek() % 7; }

// Week row of a day within its month, from 0. If the 1st is a Wednesday (column 3), the 5th gives
// (3 + 5 - 1) / 7 = 1, the Sunday that opens the second row. The largest result is (6 + 31 - 1) /
// 7 = 5, hence the six rows of kSemanas.
int FilaDia(const QDate& fecha)
{
    const QDate primero(fecha.year(), fecha.month(), 1);
    return (ColumnaDia(primero) + fecha.day() - 1) / 7;
}

QDate PrimeroDelMes(const QDate& fecha) { return QDate(fecha.year(), fecha.month(), 1); }

} // namespace CalendarioMesesInterno
} // namespace

// The year form shows 12 months whatever the caller asks for; the other form shows at least one.
CalendarioMeses::CalendarioMeses(Forma forma, int meses, QWidget* padre)
    : QWidget(padre), m_forma(forma), m_meses(forma == Forma::Anio ? 12 : std::max(1, meses))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_anterior = new QToolButton(this);
    m_anterior->setObjectName(QStringLiteral("cmdAnterior"));
    m_anterior->setArrowType(Qt::LeftArrow);
    m_anterior->setToolTip(forma == Forma::Anio ? QStringLiteral("Año anterior") : QStringLiteral("Mes anterior"));
    // Without focus on the arrows, a click on them leaves the keyboard with the calendar.
    m_anterior->setFocusPolicy(Qt::NoFocus);
    m_siguiente = new QToolButton(this);
    m_siguiente->setObjectName(QStringLiteral("cmdSiguiente"));
    m_siguiente->setArrowType(Qt::RightArrow);
    m_siguiente->setToolTip(forma == Forma::Anio ? QStringLiteral("Año siguiente") : QStringLiteral("Mes siguiente"));
    m_siguiente->setFocusPolicy(Qt::NoFocus);
    m_titulo = new QLabel(this);
    m_titulo->setObjectName(QStringLiteral("lblTitulo"));
    m_titulo->setAlignment(Qt::AlignCenter);
    QFont negrita = m_titulo->font();
    negrita.setBold(true);
    m_titulo->setFont(negrita);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(2, 2, 2, 2);
    auto* barra = new QHBoxLayout;
    barra->addWidget(m_anterior);
    barra->addWidget(m_titulo, 1);
    barra->addWidget(m_siguiente);
    capa->addLayout(barra);
    // The stretch keeps the bar at the top; the months are painted in the space below it, which
    // Medir finds from the bottom edge of the left button.
    capa->addStretch(1);
    connect(m_anterior, &QToolButton::clicked, this, [this] { Paso(-1); });
    connect(m_siguiente, &QToolButton::clicked, this, [this] { Paso(1); });

    // The range has to be set before Normalizar runs, and the first month before ActualizarTitulo,
    // since each reads what the step before it stored.
    m_primera = QDate(1900, 1, 1);
    m_ultima = QDate(2099, 12, 31);
    m_actual = RelojSistema::Hoy();
    m_primerMes = Normalizar(m_actual);
    ActualizarTitulo();
}

// ---- range and what is shown

void CalendarioMeses::SetRango(const QDate& primera, const QDate& ultima)
{
    // An invalid or reversed range is ignored whole, and the old one stays in force.
    if (!primera.isValid() || !ultima.isValid() || ultima < primera)
        return;
    m_primera = primera;
    m_ultima = ultima;
    // Picked days outside the new range are dropped and the current day is pulled to the nearest
    // end. Neither step emits a signal here; MostrarFecha below may still report a change of
    // month.
    for (auto it = m_seleccion.begin(); it != m_seleccion.end();)
        it = EnRango(*it) ? std::next(it) : m_seleccion.erase(it);
    if (!EnRango(m_actual))
        m_actual = std::clamp(m_actual, m_primera, m_ultima);
    MostrarFecha(m_primerMes);
    update();
}

bool CalendarioMeses::EnRango(const QDate& fecha) const
{
    return fecha.isValid() && fecha >= m_primera && fecha <= m_ultima;
}

int CalendarioMeses::CantidadMeses() const { return m_meses; }

// The first day of the last month shown, not its last day; callers that need the end of that month
// add a month and take off a day.
QDate CalendarioMeses::UltimoMesMostrado() const { return m_primerMes.addMonths(CantidadMeses() - 1); }

// Turns a date into the first month to show. The year form clamps the year and starts in January.
// The other form moves back far enough for the last month shown to stay in range: with three
// months and a range ending in December 2099, the latest start is October 2099.
QDate CalendarioMeses::Normalizar(const QDate& fecha) const
{
    using namespace CalendarioMesesInterno;
    if (m_forma == Forma::Anio) {
        const int anio = std::clamp(fecha.year(), m_primera.year(), m_ultima.year());
        return QDate(anio, 1, 1);
    }
    QDate mes = PrimeroDelMes(fecha);
    const QDate ultimoPosible = PrimeroDelMes(m_ultima).addMonths(1 - CantidadMeses());
    if (mes > ultimoPosible)
        mes = ultimoPosible;
    // Tested last so that the start of the range wins when the range has fewer months than are
    // shown; the months past its end are then drawn without days.
    if (mes < PrimeroDelMes(m_primera))
        mes = PrimeroDelMes(m_primera);
    return mes;
}

// Every later change of the month shown goes through here. The signals leave after the title and
// the state are up to date, so a slot can already read the new month. A date that normalises to
// the month already shown repaints but emits nothing.
void CalendarioMeses::MostrarFecha(const QDate& fecha)
{
    if (!fecha.isValid())
        return;
    const QDate nuevo = Normalizar(fecha);
    const bool cambio = nuevo != m_primerMes;
    const bool otroAnio = nuevo.year() != m_primerMes.year();
    m_primerMes = nuevo;
    ActualizarTitulo();
    update();
    if (cambio) {
        Q_EMIT MesMostradoCambio(m_primerMes);
        // The year form reports a year with each change; the month form does so only when the
        // first month falls in another year.
        if (otroAnio || m_forma == Forma::Anio)
            Q_EMIT AnioMostradoCambio(m_primerMes.year());
    }
}

// A step past either end of the range is brought back by Normalizar, so Page Up on the first
// possible month changes nothing and emits nothing.
void CalendarioMeses::Paso(int sentido)
{
    MostrarFecha(m_forma == Forma::Anio ? m_primerMes.addYears(sentido) : m_primerMes.addMonths(sentido));
}

void CalendarioMeses::ActualizarTitulo()
{
    const QStringList meses = NEEDED1::NombresMeses(false);
    if (m_forma == Forma::Anio) {
        m_titulo->setText(QString::number(m_primerMes.year()));
        m_anterior->setEnabled(m_primerMes.year() > m_primera.year());
        m_siguiente->setEnabled(m_primerMes.year() < m_ultima.year());
        return;
    }
    const QDate ultimo = UltimoMesMostrado();
    QString titulo = meses.value(m_primerMes.month() - 1) + QLatin1Char(' ') + QString::number(m_primerMes.year());
    // With several months the title names the first and the last, each with its year, because they
    // may fall in different years.
    if (ultimo != m_primerMes)
        titulo += QStringLiteral(" - ") + meses.value(ultimo.month() - 1) + QLatin1Char(' ') + QString::number(ultimo.year());
    m_titulo->setText(titulo);
    // Compared by month, not by day: a range that starts on the 15th still counts its whole first
    // month as the limit.
    m_anterior->setEnabled(m_primerMes > QDate(m_primera.year(), m_primera.month(), 1));
    m_siguiente->setEnabled(ultimo < QDate(m_ultima.year(), m_ultima.month(), 1));
}

void CalendarioMeses::SetFechaActual(const QDate& fecha)
{
    if (!EnRango(fecha))
        return;
    const bool cambio = fecha != m_actual;
    m_actual = fecha;
    // Scrolls only when the day is not on show. The upper limit is the last day of the last month:
    // for February 2024, 1 March less one day gives 29 February.
    if (fecha < m_primerMes || fecha > UltimoMesMostrado().addMonths(1).addDays(-1))
        MostrarFecha(fecha);
    update();
    if (cambio)
        Q_EMIT FechaActualCambiada(m_actual);
}

// ---- styles and days

void CalendarioMeses::DefinirEstilo(const QString& nombre, const QColor& fondo)
{
    m_estilos.insert(nombre, fondo);
    update();
}

void CalendarioMeses::QuitarEstilos()
{
    m_estilos.clear();
    m_estiloPorDefecto.clear();
    update();
}

// An unknown name gives an invalid colour.
QColor CalendarioMeses::ColorEstilo(const QString& nombre) const { return m_estilos.value(nombre); }

// The day's own style comes first, then the default style, then white. Names are looked up at each
// call, so a style may be defined after the days that use it, and a day whose style is unknown
// takes the default colour.
QColor CalendarioMeses::ColorDia(const QDate& fecha) const
{
    const QColor porDefecto = m_estilos.value(m_estiloPorDefecto, QColor(255, 255, 255));
    const QString estilo = m_dias.value(fecha).estilo;
    return estilo.isEmpty() ? porDefecto : m_estilos.value(estilo, porDefecto);
}

void CalendarioMeses::SetEstiloPorDefecto(const QString& nombre)
{
    m_estiloPorDefecto = nombre;
    update();
}

// Common path of the day setters: edits a copy of the day's data, or of a blank one, and stores it
// back. A day left with nothing in it is removed, so m_dias keeps only days that carry something.
void CalendarioMeses::Modificar(const QDate& fecha, const std::function<void(Dia&)>& cambio)
{
    if (!fecha.isValid())
        return;
    Dia dia = m_dias.value(fecha);
    cambio(dia);
    if (dia.Vacio())
        m_dias.remove(fecha);
    else
        m_dias.insert(fecha, dia);
    update();
}

QString CalendarioMeses::EstiloDia(const QDate& fecha) const { return m_dias.value(fecha).estilo; }
void CalendarioMeses::SetEstiloDia(const QDate& fecha, const QString& estilo)
{
    Modificar(fecha, [&](Dia& d) { d.estilo = estilo; });
}
QString CalendarioMeses::DatoDia(const QDate& fecha) const { return m_dias.value(fecha).dato; }
void CalendarioMeses::SetDatoDia(const QDate& fecha, const QString& dato)
{
    Modificar(fecha, [&](Dia& d) { d.dato = dato; });
}
QString CalendarioMeses::LeyendaDia(const QDate& fecha) const { return m_dias.value(fecha).leyenda; }
void CalendarioMeses::SetLeyendaDia(const QDate& fecha, const QString& leyenda)
{
    Modificar(fecha, [&](Dia& d) { d.leyenda = leyenda; });
}
QString CalendarioMeses::AyudaDia(const QDate& fecha) const { return m_dias.value(fecha).ayuda; }
void CalendarioMeses::SetAyudaDia(const QDate& fecha, const QString& ayuda)
{
    Modificar(fecha, [&](Dia& d) { d.ayuda = ayuda; });
}
bool CalendarioMeses::DiaHabilitado(const QDate& fecha) const { return !m_dias.value(fecha).deshabilitado; }
void CalendarioMeses::SetDiaHabilitado(const QDate& fecha, bool habilitado)
{
    Modificar(fecha, [&](Dia& d) { d.deshabilitado = !habilitado; });
    // A day that can't be picked must not stay picked. Enabling it again does not bring the pick
    // back.
    if (!habilitado && m_seleccion.remove(fecha))
        Q_EMIT SeleccionCambiada();
}

// Drops style, datum, caption, tip and disabled mark of all days; the style definitions and the
// picked days stay.
void CalendarioMeses::LimpiarDias()
{
    m_dias.clear();
    update();
}

QList<QDate> CalendarioMeses::DiasConEstilo() const
{
    QList<QDate> dias;
    for (auto it = m_dias.constBegin(); it != m_dias.constEnd(); ++it)
        if (!it.value().estilo.isEmpty())
            dias << it.key();
    // Sorted so that callers get the days by date, whatever order the container yields.
    std::sort(dias.begin(), dias.end());
    return dias;
}

// ---- picked days

void CalendarioMeses::SetSeleccionHabilitada(bool habilitada)
{
    m_seleccionHabilitada = habilitada;
    if (!habilitada)
        LimpiarSeleccion();
}

QList<QDate> CalendarioMeses::Seleccionados() const
{
    QList<QDate> dias(m_seleccion.cbegin(), m_seleccion.cend());
    // A QSet has no useful order, so the days are sorted for the caller.
    std::sort(dias.begin(), dias.end());
    return dias;
}

// The one test for whether a day may join the selection; AgregarSeleccion, ElegirRango, the mouse
// and the space bar all rely on it.
bool CalendarioMeses::PuedeElegirse(const QDate& fecha) const
{
    return m_seleccionHabilitada && EnRango(fecha) && DiaHabilitado(fecha);
}

// True means that the day is picked on return, also when it already was; in that case no signal is
// sent.
bool CalendarioMeses::AgregarSeleccion(const QDate& fecha)
{
    if (!PuedeElegirse(fecha))
        return false;
    if (!m_seleccion.contains(fecha)) {
        m_seleccion.insert(fecha);
        update();
        Q_EMIT SeleccionCambiada();
    }
    return true;
}

void CalendarioMeses::LimpiarSeleccion()
{
    if (m_seleccion.isEmpty())
        return;
    m_seleccion.clear();
    update();
    Q_EMIT SeleccionCambiada();
}

// Rebuilds the selection as m_seleccionPrevia plus the days between both dates, in either order,
// leaving out those that can't be picked. Starting from the earlier picks lets a range shrink
// again: dragging from the 10th to the 14th and back to the 12th leaves the 10th to the 12th. The
// caller has to set m_seleccionPrevia first.
void CalendarioMeses::ElegirRango(const QDate& desde, const QDate& hasta)
{
    QSet<QDate> nueva = m_seleccionPrevia;
    const QDate a = std::min(desde, hasta), b = std::max(desde, hasta);
    for (QDate d = a; d <= b; d = d.addDays(1))
        if (PuedeElegirse(d))
            nueva.insert(d);
    // A drag calls this on each mouse move, often within the same day; the comparison keeps the
    // signal for real changes.
    if (nueva != m_seleccion) {
        m_seleccion = nueva;
        update();
        Q_EMIT SeleccionCambiada();
    }
}

// ---- geometry

CalendarioMeses::Medidas CalendarioMeses::Medir() const
{
    Medidas m;
    const int arriba = m_anterior->geometry().bottom() + 4;
    m.hoja = QRect(2, arriba, width() - 4, height() - arriba - 2);
    m.columnas = m_forma == Forma::Anio ? 4 : CantidadMeses();
    m.filas = m_forma == Forma::Anio ? 3 : 1;
    // The sizes are held at 1 or more because FechaEn divides by them, even when the widget is
    // tiny or not yet laid out.
    m.anchoMes = std::max(1, m.hoja.width() / m.columnas);
    m.altoMes = std::max(1, m.hoja.height() / m.filas);
    m.altoTitulo = fontMetrics().height() + 2;
    m.anchoDia = std::max(1, (m.anchoMes - 2 * CalendarioMesesInterno::kMargenMes) / 7);
    // Two title heights are taken off, one for the month's name and one for the weekday letters. A
    // month 160 high with titles of 16 leaves (160 - 32 - 8) / 6 = 20 for each week.
    m.altoDia = std::max(1, (m.altoMes - 2 * m.altoTitulo - 2 * CalendarioMesesInterno::kMargenMes)
                                / CalendarioMesesInterno::kSemanas);
    return m;
}

// Months run left to right, then down: in the year form, index 5 lands in column 5 % 4 = 1 and row
// 5 / 4 = 1.
QRect CalendarioMeses::RectanguloMes(const Medidas& m, int indice) const
{
    return QRect(m.hoja.left() + (indice % m.columnas) * m.anchoMes, m.hoja.top() + (indice / m.columnas) * m.altoMes,
                 m.anchoMes, m.altoMes);
}

// An empty rectangle means that the day is out of range or its month is not on show.
QRect CalendarioMeses::RectanguloDia(const QDate& fecha) const
{
    using namespace CalendarioMesesInterno;
    if (!EnRango(fecha))
        return {};
    // Months since the first one shown: with November 2024 first, February 2025 gives 12 + 2 - 11
    // = 3.
    const int indice = (fecha.year() - m_primerMes.year()) * 12 + fecha.month() - m_primerMes.month();
    if (indice < 0 || indice >= CantidadMeses())
        return {};
    const Medidas m = Medir();
    const QRect mes = RectanguloMes(m, indice);
    // Centres the seven columns, sharing out the pixels lost in the division by 7. FechaEn and
    // PintarMes repeat this sum and the one below; change all three together or clicks will miss
    // the painted days.
    const int x0 = mes.left() + (mes.width() - 7 * m.anchoDia) / 2;
    const int y0 = mes.top() + kMargenMes + 2 * m.altoTitulo;
    return QRect(x0 + ColumnaDia(fecha) * m.anchoDia, y0 + FilaDia(fecha) * m.altoDia, m.anchoDia, m.altoDia);
}

// The inverse of RectanguloDia. On false, the caller's date is left untouched; a null pointer
// serves to ask only whether there is a day at the point.
bool CalendarioMeses::FechaEn(const QPoint& punto, QDate* fecha) const
{
    using namespace CalendarioMesesInterno;
    const Medidas m = Medir();
    if (!m.hoja.contains(punto))
        return false;
    const int indice = ((punto.y() - m.hoja.top()) / m.altoMes) * m.columnas + (punto.x() - m.hoja.left()) / m.anchoMes;
    if (indice < 0 || indice >= CantidadMeses())
        return false;
    const QDate mes = m_primerMes.addMonths(indice);
    const QRect caja = RectanguloMes(m, indice);
    const int x0 = caja.left() + (caja.width() - 7 * m.anchoDia) / 2;
    const int y0 = caja.top() + kMargenMes + 2 * m.altoTitulo;
    // Needed before dividing: integer division rounds towards zero, so a point just left of or
    // above the grid would otherwise count as column or row 0.
    if (punto.x() < x0 || punto.y() < y0)
        return false;
    const int col = (punto.x() - x0) / m.anchoDia, fila = (punto.y() - y0) / m.altoDia;
    // Also turns away the strip right of the last month when the width doesn't divide evenly:
    // there the index can name the first month of the next row, but the column comes out far above
    // 6.
    if (col > 6 || fila >= kSemanas)
        return false;
    // Undoes FilaDia: in a month that starts on a Wednesday, row 1 and column 0 give 7 + 0 - 3 + 1
    // = 5. Blank cells before the 1st or after the month's end fall outside the test below.
    const int dia = fila * 7 + col - ColumnaDia(mes) + 1;
    if (dia < 1 || dia > mes.daysInMonth())
        return false;
    const QDate encontrada(mes.year(), mes.month(), dia);
    if (!EnRango(encontrada))
        return false;
    if (fecha)
        *fecha = encontrada;
    return true;
}

QSize CalendarioMeses::sizeHint() const
{
    // Preferred size, from day cells of 26 by 20 pixels; minimumSizeHint does the same sum with 20
    // by 15. The grid of months has to match the one in Medir.
    const int alto = 2 * (fontMetrics().height() + 2) + CalendarioMesesInterno::kSemanas * 20 + 12;
    const int ancho = 7 * 26 + 12;
    const int columnas = m_forma == Forma::Anio ? 4 : CantidadMeses(), filas = m_forma == Forma::Anio ? 3 : 1;
    return {columnas * ancho + 4, filas * alto + m_anterior->sizeHint().height() + 10};
}

QSize CalendarioMeses::minimumSizeHint() const
{
    const int alto = 2 * (fontMetrics().height() + 2) + CalendarioMesesInterno::kSemanas * 15 + 10;
    const int ancho = 7 * 20 + 10;
    const int columnas = m_forma == Forma::Anio ? 4 : CantidadMeses(), filas = m_forma == Forma::Anio ? 3 : 1;
    return {columnas * ancho + 4, filas * alto + m_anterior->sizeHint().height() + 10};
}

// ---- painting

void CalendarioMeses::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const Medidas m = Medir();
    for (int i = 0; i < CantidadMeses(); ++i)
        PintarMes(p, m, i);
}

void CalendarioMeses::PintarMes(QPainter& p, const Medidas& m, int indice)
{
    using namespace CalendarioMesesInterno;
    const QDate mes = m_primerMes.addMonths(indice);
    const QRect caja = RectanguloMes(m, indice).adjusted(kMargenMes / 2, kMargenMes / 2, -kMargenMes / 2, -kMargenMes / 2);
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(palette().base());
    p.drawRect(caja.adjusted(0, 0, -1, -1));
    // Measured from the month's full rectangle, not from the inset caja, to agree with the hit
    // test.
    const int x0 = RectanguloMes(m, indice).left() + (RectanguloMes(m, indice).width() - 7 * m.anchoDia) / 2;
    const int yTitulo = RectanguloMes(m, indice).top() + kMargenMes;
    QRect titulo(caja.left() + 1, yTitulo, caja.width() - 2, m.altoTitulo);
    p.fillRect(titulo, palette().button());
    QFont letra = font();
    QFont negrita = letra;
    negrita.setBold(true);
    p.setFont(negrita);
    p.setPen(palette().color(QPalette::ButtonText));
    QString nombre = NEEDED1::NombresMeses(false).value(mes.month() - 1);
    // In the year form the title bar already gives the year.
    if (m_forma == Forma::Mes)
        nombre += QLatin1Char(' ') + QString::number(mes.year());
    p.drawText(titulo, Qt::AlignCenter, nombre);
    p.setFont(letra);
    for (int c = 0; c < 7; ++c) {
        p.setPen(c == 0 ? QColor(192, 0, 0) : palette().color(QPalette::Text));
        p.drawText(QRect(x0 + c * m.anchoDia, yTitulo + m.altoTitulo, m.anchoDia, m.altoTitulo), Qt::AlignCenter,
                   QLatin1String(kLetrasDias[c]));
    }
    const QDate hoy = RelojSistema::Hoy();
    for (int d = 1; d <= mes.daysInMonth(); ++d) {
        const QDate fecha(mes.year(), mes.month(), d);
        // Days out of range are left blank, just as FechaEn finds no day there.
        if (!EnRango(fecha))
            continue;
        const QRect r(x0 + ColumnaDia(fecha) * m.anchoDia, yTitulo + 2 * m.altoTitulo + FilaDia(fecha) * m.altoDia,
                      m.anchoDia, m.altoDia);
        const Dia dia = m_dias.value(fecha);
        const bool elegido = m_seleccion.contains(fecha);
        QColor fondo = ColorDia(fecha);
        // The later choices win: red for Sundays, grey when disabled, and the highlight colours
        // for a picked day, which also hide its style colour.
        QColor tinta = ColumnaDia(fecha) == 0 ? QColor(192, 0, 0) : QColor(0, 0, 0);
        if (dia.deshabilitado)
            tinta = QColor(160, 160, 160);
        if (elegido) {
            fondo = palette().color(QPalette::Highlight);
            tinta = palette().color(QPalette::HighlightedText);
        }
        p.fillRect(r.adjusted(1, 1, -1, -1), fondo);
        QFont f = letra;
        f.setBold(fecha == hoy);
        p.setFont(f);
        p.setPen(tinta);
        if (dia.leyenda.isEmpty()) {
            p.drawText(r, Qt::AlignCenter, QString::number(d));
        } else {
            // The number is centred in the upper two thirds and the caption sits at the bottom of
            // the lower half: in a cell 30 high, the number gets the top 20 and the caption the
            // last 15.
            p.drawText(r.adjusted(0, 0, 0, -r.height() / 3), Qt::AlignCenter, QString::number(d));
            p.drawText(r.adjusted(0, r.height() / 2, 0, 0), Qt::AlignHCenter | Qt::AlignBottom, dia.leyenda);
        }
        if (fecha == m_actual) {
            QPen pen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(96, 96, 96));
            pen.setStyle(hasFocus() ? Qt::SolidLine : Qt::DotLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // One pixel less on the right and below, because drawRect with a thin pen reaches one
            // pixel beyond the rectangle's size.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    p.setFont(letra);
}

// ---- mouse, keyboard and tips

bool CalendarioMeses::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(e);
        QDate fecha;
        if (FechaEn(ayuda->pos(), &fecha) && !AyudaDia(fecha).isEmpty())
            QToolTip::showText(ayuda->globalPos(), AyudaDia(fecha), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void CalendarioMeses::mousePressEvent(QMouseEvent* e)
{
    const QSet<QDate> antes = m_seleccion;
    // Runs at whichever return is taken and compares the selection before and after, so
    // SeleccionDelUsuario goes out at most once per event and after SeleccionCambiada. The
    // keyboard and drag handlers use the same guard.
    const auto aviso = qScopeGuard([&] {
        if (m_seleccion != antes)
            Q_EMIT SeleccionDelUsuario();
    });
    setFocus(Qt::MouseFocusReason);
    QDate fecha;
    if (e->button() != Qt::LeftButton || !FechaEn(e->position().toPoint(), &fecha))
        return QWidget::mousePressEvent(e);
    // Comes before the test below, so a click on a disabled day still makes it the current one
    // while the selection stays as it was.
    MoverActual(fecha);
    if (!PuedeElegirse(fecha))
        return;
    const bool control = e->modifiers() & Qt::ControlModifier;
    const bool mayuscula = e->modifiers() & Qt::ShiftModifier;
    // Shift picks from the anchor to the clicked day and leaves the anchor alone, so another Shift
    // click stretches or shrinks the same range. With Control the days already picked are kept,
    // otherwise they are replaced.
    if (mayuscula && m_ancla.isValid()) {
        m_seleccionPrevia = control ? m_seleccion : QSet<QDate>();
        ElegirRango(m_ancla, fecha);
        return;
    }
    // Control flips the one day and makes it the anchor, without starting a drag.
    if (control) {
        if (!m_seleccion.remove(fecha))
            m_seleccion.insert(fecha);
        update();
        Q_EMIT SeleccionCambiada();
        m_ancla = fecha;
        m_seleccionPrevia = m_seleccion;
        m_arrastrando = false;
        return;
    }
    m_ancla = fecha;
    // A plain click forgets the earlier picks: ElegirRango then leaves just this day, and the drag
    // that may follow grows from it.
    m_seleccionPrevia.clear();
    m_arrastrando = true;
    ElegirRango(fecha, fecha);
}

void CalendarioMeses::mouseMoveEvent(QMouseEvent* e)
{
    const QSet<QDate> antes = m_seleccion;
    const auto aviso = qScopeGuard([&] {
        if (m_seleccion != antes)
            Q_EMIT SeleccionDelUsuario();
    });
    QDate fecha;
    // Mouse tracking delivers moves with no button held too, hence both tests. Over a spot without
    // a day the range keeps its last extent.
    if (m_arrastrando && (e->buttons() & Qt::LeftButton) && FechaEn(e->position().toPoint(), &fecha))
        ElegirRango(m_ancla, fecha);
    QWidget::mouseMoveEvent(e);
}

void CalendarioMeses::mouseReleaseEvent(QMouseEvent* e)
{
    m_arrastrando = false;
    QDate fecha;
    const bool sobreDia = FechaEn(e->position().toPoint(), &fecha);
    // Sent for any button; the date is null when the pointer is not over a day.
    Q_EMIT BotonSoltado(e->button(), sobreDia, fecha);
    QWidget::mouseReleaseEvent(e);
}

// Unlike SetFechaActual it doesn't scroll: it serves clicks, whose day is already in view.
void CalendarioMeses::MoverActual(const QDate& fecha)
{
    if (fecha != m_actual && EnRango(fecha)) {
        m_actual = fecha;
        update();
        Q_EMIT FechaActualCambiada(m_actual);
    }
}

void CalendarioMeses::keyPressEvent(QKeyEvent* e)
{
    const QSet<QDate> antes = m_seleccion;
    const auto aviso = qScopeGuard([&] {
        if (m_seleccion != antes)
            Q_EMIT SeleccionDelUsuario();
    });
    int dias = 0;
    switch (e->key()) {
    case Qt::Key_Left: dias = -1; break;
    case Qt::Key_Right: dias = 1; break;
    case Qt::Key_Up: dias = -7; break;
    case Qt::Key_Down: dias = 7; break;
    // The page keys change the months shown and leave the current day where it is, possibly out of
    // view.
    case Qt::Key_PageUp: Paso(-1); return;
    case Qt::Key_PageDown: Paso(1); return;
    case Qt::Key_Space:
        if (PuedeElegirse(m_actual)) {
            if (!m_seleccion.remove(m_actual))
                m_seleccion.insert(m_actual);
            m_ancla = m_actual;
            update();
            Q_EMIT SeleccionCambiada();
        }
        return;
    default: return QWidget::keyPressEvent(e);
    }
    const QDate nueva = m_actual.addDays(dias);
    // An arrow that would leave the range does nothing; the current day is not moved to the limit.
    if (!EnRango(nueva))
        return;
    // Needs an anchor from an earlier click or the space bar; without one, Shift and an arrow just
    // move the current day. The range replaces the earlier picks.
    if (e->modifiers() & Qt::ShiftModifier && m_ancla.isValid()) {
        m_seleccionPrevia.clear();
        ElegirRango(m_ancla, nueva);
    }
    // Done after the range, so SeleccionCambiada comes before FechaActualCambiada; it also scrolls
    // when the arrow leads out of the months shown.
    SetFechaActual(nueva);
}

#include "moc_CalendarioMeses.cpp"
