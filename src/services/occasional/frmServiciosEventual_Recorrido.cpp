// Route editing of an occasional service: picking and inserting stops,
// removing them, day shifts, and the recomputation of dates and sections.

#include "frmServiciosEventual.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "IconosEventual.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmServiciosEventual_RecorridoInterno {
// In the route grid the colours carry meaning: yellow is the plain background, cyan a stop with
// occupation, and red a date that differs from the row above.
const QColor kAmarillo(255, 255, 128);
const QColor kCian(128, 255, 255);
const QColor kRojo(255, 0, 0);
const QString kFecha = QStringLiteral("dd/MM/yyyy");
// Sixteen characters when complete; FechaBase relies on that length to tell a full date and time
// from a partial one.
const QString kFechaHora = QStringLiteral("dd/MM/yyyy HH:mm");

void Mensaje(const QString& texto)
{
    Plataforma::MsgBox(texto, vb::vbOKOnly + vb::vbCritical, QStringLiteral("Atención"));
}

// Accepts exactly five characters in 24-hour form: "08:05" is valid, while "8:05", "24:00" and an
// empty cell give an invalid QTime.
QTime HoraValida(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.size() == 5 ? QTime::fromString(t, QStringLiteral("HH:mm")) : QTime();
}

// Redraw off while many cells change, on again at the end.
class SinRedibujar {
public:
    // The destructor restores drawing on every way out of the scope, early returns included. No
    // nesting count is kept, so an inner object on the same grid would switch drawing on before
    // the outer one ends.
    explicit SinRedibujar(std::initializer_list<vaSpread*> grillas) : m_grillas(grillas)
    {
        for (vaSpread* g : m_grillas)
            g->SetReDraw(false);
    }
    ~SinRedibujar()
    {
        for (vaSpread* g : m_grillas)
            g->SetReDraw(true);
    }

private:
    QList<vaSpread*> m_grillas;
};
} // namespace frmServiciosEventual_RecorridoInterno
} // namespace

// Turns the two freshly loaded grids into the editor's layout. It inserts a column each time it
// runs, so it fits only once per load.
void frmServiciosEventual::PrepararGrillas()
{
    namespace I = frmServiciosEventual_RecorridoInterno;
    vaSpread* d = grdLocalidadesDisponibles;
    vaSpread* r = grdRecorridoOriginal;
    I::SinRedibujar sin({d, r});
    // Makes room for the order number and moves the loaded columns one to the right; every column
    // number used for this grid counts from after the insertion.
    d->InsertCols(1, 1);
    d->SetText(1, 0, QStringLiteral(" "));
    d->SetColWidth(1, 4);
    d->Celdas(1, 1, 1, -1).SetFontBold(true);
    d->SetColWidth(4, 0);
    d->SetColWidth(2, 30);
    d->SetOperationMode(ModoOperacion::SoloLectura);
    // Stops already on the route are not offered.
    QSet<QString> enRuta;
    // Column 1 of the route holds the bare stop code.
    for (int fila = 1; fila <= r->MaxRows(); ++fila)
        enRuta.insert(r->GetText(1, fila).trimmed());
    // Goes from the bottom up, so a deletion does not shift rows still to be checked. The code is
    // the first three characters of the text: "ABC Terminal" gives "ABC", and "AB Terminal" gives
    // "AB".
    for (int fila = d->MaxRows(); fila >= 1; --fila)
        if (enRuta.contains(d->GetText(2, fila).left(3).trimmed()))
            d->DeleteRows(fila, 1);
    if (d->MaxRows() > 0)
        d->Celdas(1, 1, d->MaxCols(), d->MaxRows()).SetBackColor(Qt::white).SetForeColor(Qt::black);
    CantidadSeleccionadas = 0;

    // The formatting and the section figures reach column 12, which the loaded data may not fill.
    if (r->MaxCols() < 12)
        r->SetMaxCols(12);
    r->SetColWidth(2, 15);
    r->SetColWidth(3, 11);
    r->SetColWidth(6, 3);
    for (int fila = 1; fila <= r->MaxRows(); ++fila)
        FormatoFilaRecorrido(fila);
    // A second loop, after the formatting, because FormatoFilaRecorrido would paint yellow over
    // the cyan. Column 5 holds the occupation that also protects the stop from removal.
    for (int fila = 1; fila <= r->MaxRows(); ++fila)
        if (const int estado = r->GetText(5, fila).toInt(); estado > 0) {
            r->Celdas(1, fila, 12, fila).SetBackColor(I::kCian);
            if (const QPixmap icono = IconosEventual::Ocupacion(estado); !icono.isNull())
                r->Celda(6, fila).SetTypePictPicture(icono);
        }
    RecalcularTramos();
}

// Locks the row except for the time in column 4. The date of the first row is unlocked by
// RecalcularTramos, since which row is first can change.
void frmServiciosEventual::FormatoFilaRecorrido(int fila)
{
    namespace I = frmServiciosEventual_RecorridoInterno;
    vaSpread* r = grdRecorridoOriginal;
    r->Celdas(1, fila, 12, fila).SetLock(true);
    r->Celdas(1, fila, 3, fila).SetBackColor(I::kAmarillo);
    r->Celdas(6, fila, 12, fila).SetBackColor(I::kAmarillo);
    r->Celda(4, fila).SetCellType(TipoCelda::Hora).SetLock(false);
    r->Celda(6, fila).SetCellType(TipoCelda::Imagen).SetTypePictCenter(true).SetTypePictMaintainScale(true);
}

// A background that is unset or white means not marked; any other colour counts as marked.
bool frmServiciosEventual::FilaMarcada(int fila) const
{
    const QColor fondo = grdLocalidadesDisponibles->Efectivo(1, fila).fondo;
    return fondo.isValid() && fondo != QColor(Qt::white);
}

// Switches a stop's mark on or off and keeps the numbers in the order of picking. With stops 1, 2
// and 3 marked, unmarking 2 turns 3 into 2, and the next stop marked becomes 3.
void frmServiciosEventual::MarcarParada(int fila)
{
    vaSpread* d = grdLocalidadesDisponibles;
    // Once the service is made the route is no longer edited.
    if (fila < 1 || fila > d->MaxRows() || !fraParadas->isEnabled())
        return;
    const int cols = d->MaxCols();
    if (!FilaMarcada(fila)) {
        ++CantidadSeleccionadas;
        d->SetText(1, fila, QString::number(CantidadSeleccionadas));
        d->Celdas(1, fila, cols, fila).SetBackColor(Qt::black).SetForeColor(Qt::white);
        return;
    }
    // Has to be read before the loop below blanks the cell.
    const int numero = d->GetText(1, fila).toInt();
    --CantidadSeleccionadas;
    d->Celdas(1, fila, cols, fila).SetBackColor(Qt::white).SetForeColor(Qt::black);
    for (int f = 1; f <= d->MaxRows(); ++f) {
        if (!FilaMarcada(f))
            d->SetText(1, f, QString());
        else if (d->GetText(1, f).toInt() > numero)
            d->SetText(1, f, QString::number(d->GetText(1, f).toInt() - 1));
    }
}

// Resets the colours as well as the numbers, because FilaMarcada looks at the colour alone.
void frmServiciosEventual::QuitarSeleccion()
{
    vaSpread* d = grdLocalidadesDisponibles;
    CantidadSeleccionadas = 0;
    if (d->MaxRows() > 0) {
        d->Celdas(1, 1, d->MaxCols(), d->MaxRows()).SetBackColor(Qt::white).SetForeColor(Qt::black);
        d->ClearRange(1, 1, 1, d->MaxRows());
    }
    d->setFocus();
}

// Moves the marked stops into the route, above or below the active row, in the order they were
// picked. The new rows have no date or time until the user enters them.
void frmServiciosEventual::AgregarParadas(bool arriba)
{
    namespace I = frmServiciosEventual_RecorridoInterno;
    if (CantidadSeleccionadas == 0) {
        I::Mensaje(QStringLiteral("No hay paradas seleccionadas"));
        return;
    }
    vaSpread* d = grdLocalidadesDisponibles;
    vaSpread* r = grdRecorridoOriginal;
    I::SinRedibujar sin({d, r});
    // An empty route gives 0, and the stops then start at row 1. With row 3 active, they go in at
    // row 3 for above and at row 4 for below.
    const int referencia = r->MaxRows() == 0 ? 0 : std::max(1, r->ActiveRow());
    const int destino = (arriba && referencia > 0) ? referencia : referencia + 1;
    QList<int> aBorrar;
    // Each stop is inserted at the same row, pushing the earlier ones down, so counting backwards
    // leaves them in picking order. For picks A, B, C at row 4, C goes in first, then B, then A,
    // which ends as A, B, C in rows 4 to 6.
    for (int numero = CantidadSeleccionadas; numero >= 1; --numero) {
        int origen = 0;
        for (int f = 1; f <= d->MaxRows() && origen == 0; ++f)
            if (FilaMarcada(f) && d->GetText(1, f).toInt() == numero)
                origen = f;
        if (origen == 0)
            continue;
        const QString texto = d->GetText(2, origen);
        const QString codigo = texto.left(3).trimmed();
        r->InsertRows(destino, 1);
        r->SetText(1, destino, codigo);
        r->SetText(2, destino, texto.mid(3).trimmed());
        // Columns 8, 9 and 10 carry data the route does not edit here, so that QuitarParadas can
        // give it back to columns 3, 5 and 6 of the other grid.
        r->SetText(8, destino, d->GetText(3, origen));
        r->SetText(9, destino, d->GetText(5, origen));
        r->SetText(10, destino, d->GetText(6, origen));
        FormatoFilaRecorrido(destino);
        aBorrar.append(origen);
        // A stop that returns to the route no longer counts as removed.
        ParadasQuitadas.removeAll(codigo);
    }
    // The rows were gathered in picking order; deleting from the highest down keeps the remaining
    // row numbers valid.
    std::sort(aBorrar.begin(), aBorrar.end(), std::greater<int>());
    for (int f : aBorrar)
        d->DeleteRows(f, 1);
    if (m_busqueda) {
        m_busqueda->SetColumnaBusqueda(2);
        m_busqueda->SetTextoBusqueda(QString());
        lblBusqueda->clear();
        m_busqueda->RealizarBusqueda();
    }
    // The marked rows have been deleted, so numbering starts again.
    CantidadSeleccionadas = 0;
    RecalcularTramos();
    // A journey chosen for the old stops no longer fits: the next accept matches again.
    lblRecorridoN->clear();
    lblRutaN->clear();
    MarcarCambio();
}

// Returns the selected stops to the grid of stops on offer. It is all or nothing: one occupied
// stop among them stops the removal before anything changes.
void frmServiciosEventual::QuitarParadas()
{
    namespace I = frmServiciosEventual_RecorridoInterno;
    vaSpread* d = grdLocalidadesDisponibles;
    vaSpread* r = grdRecorridoOriginal;
    if (r->MaxRows() == 0) {
        I::Mensaje(QStringLiteral("No hay ninguna fila para borrar"));
        return;
    }
    // Without a selection, the active row alone is taken.
    QList<int> filas = r->FilasSeleccionadas();
    if (filas.isEmpty() && r->ActiveRow() >= 1)
        filas = {r->ActiveRow()};
    std::sort(filas.begin(), filas.end());
    for (int f : filas)
        if (r->GetText(5, f).toInt() > 0) {
            I::Mensaje(QStringLiteral("No se puede borrar alguna de las filas seleccionadas ")
                       + QStringLiteral("porque hay descenso o ascenso de pasajeros, reservas o stock en la parada"));
            return;
        }
    I::SinRedibujar sin({d, r});
    // Copies every stop before the second loop deletes any, so the row numbers in filas still
    // match while they are read. Going upwards, it records the codes in ParadasQuitadas from the
    // bottom stop to the top one.
    for (int i = filas.size() - 1; i >= 0; --i) {
        const int f = filas[i];
        const QString codigo = r->GetText(1, f).trimmed();
        const int nueva = d->MaxRows() + 1;
        d->SetMaxRows(nueva);
        // Rebuilds the text that AgregarParadas splits again after three characters, so "AB" and
        // "Terminal" become "AB Terminal".
        d->SetText(2, nueva, codigo + u' ' + r->GetText(2, f).trimmed());
        d->SetText(3, nueva, r->GetText(8, f));
        d->SetText(5, nueva, r->GetText(9, f));
        d->SetText(6, nueva, r->GetText(10, f));
        d->Celdas(1, nueva, d->MaxCols(), nueva).SetBackColor(Qt::white).SetForeColor(Qt::black);
        ParadasQuitadas.append(codigo);
    }
    for (int i = filas.size() - 1; i >= 0; --i)
        r->DeleteRows(filas[i], 1);
    d->OrdenarFilas(2, true);
    RecalcularTramos();
    lblRecorridoN->clear();
    lblRutaN->clear();
    MarcarCambio();
}

// Shifts the date of the active stop alone. The first row is excluded because its date is the
// departure, edited directly. The rows below keep their dates, so the section after the moved stop
// changes by a day the opposite way.
void frmServiciosEventual::MoverDia(int dias)
{
    namespace I = frmServiciosEventual_RecorridoInterno;
    vaSpread* r = grdRecorridoOriginal;
    const int fila = r->ActiveRow();
    if (fila <= 1 || fila > r->MaxRows())
        return;
    // A day is 1440 minutes, added to the section in column 7. A section of 60 moved forward gives
    // 1500 and is allowed; one of 90 gives 1530 and is refused. The limit is checked only in the
    // direction of the move, so an overlong section can still be brought back.
    const int e = 1440 * dias + r->GetText(7, fila).trimmed().toInt();
    if ((e < -1500 && dias == -1) || (e > 1500 && dias == 1)) {
        I::Mensaje(QStringLiteral("No puede haber tramos de mas de 1500 minutos"));
        return;
    }
    // A stop with no readable date has nothing to shift.
    const QDate fecha = QDate::fromString(r->GetText(3, fila).trimmed(), I::kFecha);
    if (!fecha.isValid())
        return;
    m_recalculando = true;
    r->SetText(3, fila, fecha.addDays(dias).toString(I::kFecha));
    m_recalculando = false;
    RecalcularTramos();
    MarcarCambio();
}

// Gives the departure date of the new service from its label, or that of Fecha when the label is
// incomplete, unreadable or not strictly between 1 January 1950 and 1 January 2049.
QDate frmServiciosEventual::FechaBase() const
{
    namespace I = frmServiciosEventual_RecorridoInterno;
    const QString n = lblFechaN->text();
    if (n.trimmed().size() > 15) {
        const QDate d = QDate::fromString(n.trimmed().left(10), I::kFecha);
        if (d.isValid() && d > QDate(1950, 1, 1) && d < QDate(2049, 1, 1))
            return d;
    }
    return Fecha.date();
}

// Works out one stop's date from its time and the nearest stop above that has a valid time; stops
// without one are passed over. With none above, it compares against midnight of the base date.
void frmServiciosEventual::CalcularFecha(int p)
{
    namespace I = frmServiciosEventual_RecorridoInterno;
    vaSpread* r = grdRecorridoOriginal;
    const QDate base = FechaBase();
    QTime anterior(0, 0);
    QDate fechaAnterior = base;
    for (int f = p - 1; f >= 1; --f) {
        const QTime t = I::HoraValida(r->GetText(4, f));
        if (t.isValid()) {
            anterior = t;
            const QDate d = QDate::fromString(r->GetText(3, f).trimmed(), I::kFecha);
            fechaAnterior = d.isValid() ? d : base;
            break;
        }
    }
    // An invalid time is blanked, and one minute after the stop above stands in for it just to
    // choose the date. After 23:59 the sum wraps to 00:00, which is not later, so the date moves
    // on a day.
    QTime propia = I::HoraValida(r->GetText(4, p));
    if (!propia.isValid()) {
        r->SetText(4, p, QString());
        propia = anterior.addSecs(60);
    }
    QDate fecha;
    // With negative sections not allowed, a time not later than the one above belongs to the next
    // day: after 23:30 on 10/05, 23:45 stays on 10/05 while 00:15, or 23:30 again, becomes 11/05.
    if (p == 1)
        fecha = base;
    else if (PermiteTramosNegativos != 0 || propia > anterior)
        fecha = fechaAnterior;
    else
        fecha = fechaAnterior.addDays(1);
    r->SetText(3, p, fecha.toString(I::kFecha));
}

// Recomputes the dates from the edited row down, then the sections. The match with a route and
// journey is dropped, as it was made for the old times.
void frmServiciosEventual::FechaHoraEditada(int k)
{
    namespace I = frmServiciosEventual_RecorridoInterno;
    vaSpread* r = grdRecorridoOriginal;
    I::SinRedibujar sin({r});
    m_recalculando = true;
    // The label is refreshed first because CalcularFecha takes its base date from it through
    // FechaBase.
    const QString fecha1 = r->GetText(3, 1).trimmed();
    const QString hora1 = r->GetText(4, 1).trimmed();
    if (fecha1.isEmpty())
        lblFechaN->setText(Fecha.toString(I::kFechaHora));
    else
        lblFechaN->setText(fecha1 + u' ' + hora1);
    // Must run from top to bottom: each date builds on the ones just written above it.
    for (int f = k; f <= r->MaxRows(); ++f)
        CalcularFecha(f);
    m_recalculando = false;
    RecalcularTramos();
    lblRecorridoN->clear();
    lblRutaN->clear();
    MarcarCambio();
}

// Rebuilds what follows from the stops' dates and times: the departure label, the date colours,
// the minutes in column 7 and the limit on column 12. It changes no date or time, so it can be
// called after any edit.
void frmServiciosEventual::RecalcularTramos()
{
    namespace I = frmServiciosEventual_RecorridoInterno;
    vaSpread* r = grdRecorridoOriginal;
    const int filas = r->MaxRows();
    m_recalculando = true;
    if (filas > 0)
        lblFechaN->setText(r->GetText(3, 1).trimmed() + u' ' + r->GetText(4, 1).trimmed());
    // Holds the last valid instant along the route. It starts at the first stop, whose own section
    // is therefore 0, or at Fecha when that stop lacks a full date and time.
    QDateTime corriente = QDateTime::fromString(lblFechaN->text(), I::kFechaHora);
    if (!corriente.isValid())
        corriente = Fecha;
    // Wipes the old marks first, so a date that no longer differs from the one above loses its
    // red.
    if (filas > 0)
        r->Celdas(3, 1, 3, filas).SetForeColor(Qt::black).SetFontBold(false).SetBackColor(I::kAmarillo);
    QString fechaArriba;
    for (int f = 1; f <= filas; ++f) {
        // Painted before the date check, so a change of date still shows red in column 3 of an
        // occupied stop.
        if (r->GetText(5, f).toInt() > 0)
            r->Celdas(3, f, 4, f).SetBackColor(I::kCian);
        const QString fecha = r->GetText(3, f).trimmed();
        // The comparison starts from an empty text, so a first row with a date is always
        // highlighted.
        if (fecha != fechaArriba)
            r->Celda(3, f).SetBackColor(I::kRojo).SetForeColor(Qt::white).SetFontBold(true);
        fechaArriba = fecha;
        int minutos = 0;
        const QTime hora = I::HoraValida(r->GetText(4, f));
        // From 22:00 on 10/05 to 01:30 on 11/05 gives 210 minutes. A stop without a valid time
        // gets 0 and does not move the instant, so the next section is measured from the last
        // timed stop.
        if (!r->GetText(4, f).trimmed().isEmpty() && hora.isValid()) {
            const QDateTime instante(QDate::fromString(fecha, I::kFecha), hora);
            if (instante.isValid()) {
                minutos = int(corriente.secsTo(instante) / 60);
                corriente = instante;
            }
        }
        r->SetText(7, f, QString::number(minutos));
        // Zero is normal on the first row; further down, zero or negative minutes are shown in
        // red.
        if (f == 1 || minutos > 0)
            r->Celda(7, f).SetForeColor(Qt::black).SetFontBold(false);
        else
            r->Celda(7, f).SetForeColor(I::kRojo).SetFontBold(true);
        const QString espera = r->GetText(12, f).trimmed();
        // The value in column 12 may not exceed the section: 20 is kept for a section of 20
        // minutes but becomes 0 for one of 15.
        if (!espera.isEmpty() && espera.toInt() > minutos)
            r->SetText(12, f, QStringLiteral("0"));
    }
    if (filas > 0) {
        // Locks the whole column before opening row 1, because inserting a stop above pushes the
        // former first row, with its editable date, further down.
        r->Celdas(3, 1, 3, filas).SetLock(true);
        r->Celda(3, 1).SetCellType(TipoCelda::Fecha).SetLock(false);
    }
    m_recalculando = false;
}
