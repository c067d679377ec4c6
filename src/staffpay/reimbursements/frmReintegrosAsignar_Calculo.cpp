// The selection of the sections and the calculation of each crew member's panel.
#include "frmReintegrosAsignar.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"

// Only a cell holding "1" counts as selected; blank, "0" or any other text does not. Every
// selection helper and both calculations rest on this test, so code that selects a row must write
// exactly "1".
bool frmReintegrosAsignar::EstaSeleccionado(int i, int fila) const
{
    return Grilla(i, Col.Sel, fila).trimmed() == QLatin1String("1");
}

// Rows run from 1 to MaxRows, so starting at 0 makes row 1 the first one tested. A result of 0
// means that nothing is selected.
int frmReintegrosAsignar::PrimerSeleccionado(int i) const { return SiguienteSeleccionado(i, 0); }

int frmReintegrosAsignar::UltimoSeleccionado(int i) const
{
    // The search excludes its starting row, so it begins one past the end to let the last row be
    // tested.
    return AnteriorSeleccionado(i, Paneles[i].grdServicios->MaxRows() + 1);
}

// Looks strictly below fila and returns 0 when no selected row follows. Callers test for > 0
// before using the result as a row.
int frmReintegrosAsignar::SiguienteSeleccionado(int i, int fila) const
{
    for (int f = fila + 1; f <= Paneles[i].grdServicios->MaxRows(); ++f)
        if (EstaSeleccionado(i, f))
            return f;
    return 0;
}

// Mirror of SiguienteSeleccionado, strictly above fila, with the same 0 for none.
int frmReintegrosAsignar::AnteriorSeleccionado(int i, int fila) const
{
    for (int f = fila - 1; f >= 1; --f)
        if (EstaSeleccionado(i, f))
            return f;
    return 0;
}

int frmReintegrosAsignar::ContarSeleccionados(int i) const
{
    int n = 0;
    for (int f = 1; f <= Paneles[i].grdServicios->MaxRows(); ++f)
        n += EstaSeleccionado(i, f) ? 1 : 0;
    return n;
}

// Sends the click to the handler of its column. Other columns leave before MarcarCambio, so
// clicking on them does not count as a change. The handlers recalculate the panel themselves.
void frmReintegrosAsignar::ClickSeccion(int i, int col, int fila)
{
    // A voucher looked at is not edited, by the mouse or by the keys.
    if (TipoOperacion == 2 || fila <= 0 || fila > Paneles[i].grdServicios->MaxRows() || col <= 0)
        return;
    if (col == Col.Sel)
        AlternarSeleccion(i, fila);
    else if (col == Col.IR)
        AlternarIR(i, fila);
    else if (col == Col.FR)
        AlternarFR(i, fila);
    else
        return;
    MarcarCambio();
}

// MarcarExtremos has to run after the new value is written, because it looks for the first and
// last selected rows. It also recalculates person i; PropagarSeleccion then does the same for the
// other two where the section matches.
void frmReintegrosAsignar::AlternarSeleccion(int i, int fila)
{
    vaSpread* g = Paneles[i].grdServicios;
    g->SetText(Col.Sel, fila, EstaSeleccionado(i, fila) ? QStringLiteral("0") : QStringLiteral("1"));
    MarcarExtremos(i);
    PropagarSeleccion(i, fila);
}

// Consecutive selected sections share a boundary: IR on one and FR on the selected one before it
// are kept equal. With rows 2, 3 and 5 selected, setting IR on row 5 also sets FR on row 3,
// skipping the unselected row 4. An unselected row is left alone.
void frmReintegrosAsignar::AlternarIR(int i, int fila)
{
    if (!EstaSeleccionado(i, fila))
        return;
    vaSpread* g = Paneles[i].grdServicios;
    const QString nuevo = g->GetText(Col.IR, fila) == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
    g->SetText(Col.IR, fila, nuevo);
    if (const int anterior = AnteriorSeleccionado(i, fila); anterior > 0)
        g->SetText(Col.FR, anterior, nuevo);
    CalcularReintegro(i);
}

// The same boundary seen from its other side: FR on this row is copied to IR on the next selected
// row, if there is one.
void frmReintegrosAsignar::AlternarFR(int i, int fila)
{
    if (!EstaSeleccionado(i, fila))
        return;
    vaSpread* g = Paneles[i].grdServicios;
    const QString nuevo = g->GetText(Col.FR, fila) == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
    g->SetText(Col.FR, fila, nuevo);
    if (const int siguiente = SiguienteSeleccionado(i, fila); siguiente > 0)
        g->SetText(Col.IR, siguiente, nuevo);
    CalcularReintegro(i);
}

// Rebuilds the marks from the selection alone: IR on the first selected row, FR on the last. With
// rows 2, 3 and 5 selected, row 2 gets IR and row 5 gets FR; a single selected row gets both.
// Marks set by hand through AlternarIR or AlternarFR are lost whenever the selection changes.
void frmReintegrosAsignar::MarcarExtremos(int i)
{
    vaSpread* g = Paneles[i].grdServicios;
    for (int f = 1; f <= g->MaxRows(); ++f) {
        g->SetText(Col.FR, f, QStringLiteral("0"));
        g->SetText(Col.IR, f, QStringLiteral("0"));
    }
    if (const int primero = PrimerSeleccionado(i); primero > 0) {
        g->SetText(Col.IR, primero, QStringLiteral("1"));
        g->SetText(Col.FR, UltimoSeleccionado(i), QStringLiteral("1"));
    }
    // Runs even when nothing is selected, so that the panel is recalculated for the empty
    // selection.
    ActualizarHorario(i);
}

// Selecting a section selects it for the other two crew members as well, matched by service
// (ignoring case) and date. Clearing one does not spread, so each person can be taken off a
// section separately.
void frmReintegrosAsignar::PropagarSeleccion(int i, int fila)
{
    if (!EstaSeleccionado(i, fila))
        return;
    const QString servicio = Grilla(i, Col.Serv, fila).trimmed().toUpper();
    const QString fecha = Grilla(i, Col.Fecha, fila).trimmed();
    for (int k = 0; k < 3; ++k) {
        if (k == i)
            continue;
        vaSpread* g = Paneles[k].grdServicios;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            if (Grilla(k, Col.Serv, f).trimmed().toUpper() == servicio && Grilla(k, Col.Fecha, f).trimmed() == fecha) {
                g->SetText(Col.Sel, f, QStringLiteral("1"));
                // MarcarExtremos is called rather than AlternarSeleccion, which would toggle the
                // row and propagate back. Only the first matching row of each grid is taken.
                MarcarExtremos(k);
                break;
            }
        }
    }
}

QDateTime frmReintegrosAsignar::Instante(int i, int colFecha, int colHora, int fila) const
{
    const QString texto = Grilla(i, colFecha, fila).trimmed() + QLatin1Char(' ') + Grilla(i, colHora, fila).trimmed();
    QDateTime t = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy HH:mm"));
    // Accepts single digits too, such as "5/3/2024 7:05". If neither format fits, as with blank
    // cells, the result is an invalid QDateTime, which CalcularPorHorario checks for.
    if (!t.isValid())
        t = QDateTime::fromString(texto, QStringLiteral("d/M/yyyy H:mm"));
    return t;
}

// The working period goes from the departure of the first selected section to the arrival of the
// last, gaps included. With no selection the stored times keep their earlier values, which is why
// CalcularPorHorario tests the selection again.
void frmReintegrosAsignar::ActualizarHorario(int i)
{
    if (const int primero = PrimerSeleccionado(i); primero > 0) {
        FechaHoraInicio[size_t(i)] = Instante(i, Col.FechaD, Col.HoraD, primero);
        FechaHoraFin[size_t(i)] = Instante(i, Col.FechaH, Col.HoraH, UltimoSeleccionado(i));
        const QString formato = QStringLiteral("dd/MM/yyyy HH:mm");
        Paneles[i].lblInfoHoras->setText(FechaHoraInicio[size_t(i)].toString(formato) + QStringLiteral(" -> ")
                                         + FechaHoraFin[size_t(i)].toString(formato));
    }
    CalcularReintegro(i);
}

// Writes quantity and amount together, so the amount is always unit value times quantity: 2 at
// 1200 gives 2400. Both callers hold Recalculando true meanwhile.
void frmReintegrosAsignar::EscribirItem(int i, int item, int cantidad)
{
    Panel& p = Paneles[i];
    p.Cant[item]->SetValor(cantidad);
    p.Imp[item]->SetDiezmilesimos(p.Uni[item]->Monto().Por(cantidad).Diezmilesimos());
}

void frmReintegrosAsignar::CantidadCambiada(int i, int item)
{
    // During a calculation the amounts are written by EscribirItem and the totals come once at the
    // end.
    if (Recalculando)
        return;
    Panel& p = Paneles[i];
    // Only the controls change, not ValoresCalculados, so HayDiferencias can later detect the
    // correction.
    p.Imp[item]->SetDiezmilesimos(p.Uni[item]->Monto().Por(p.Cant[item]->Valor()).Diezmilesimos());
    RecalcularTotales(i);
}

void frmReintegrosAsignar::ServicioCantidadCambiada(int i)
{
    Panel& p = Paneles[i];
    p.fpServicioImp->SetDiezmilesimos(p.fpServicioUni->Monto().Por(p.fpServicioCant->Valor()).Diezmilesimos());
    RecalcularTotales(i);
}

// Pay per service takes precedence over both calculation modes: the selected sections are counted
// and multiplied by the unit value, so 3 sections at 500 give 1500. Meals, bed and
// ValoresCalculados are left untouched on that path.
void frmReintegrosAsignar::CalcularReintegro(int i)
{
    Panel& p = Paneles[i];
    if (p.chkCobraServicio->isChecked()) {
        p.fpServicioCant->SetValor(ContarSeleccionados(i));
        ServicioCantidadCambiada(i);
        return;
    }
    if (optModoCalculoServ->isChecked())
        CalcularPorPlantillas(i);
    else
        CalcularPorHorario(i);
}

void frmReintegrosAsignar::CalcularPorHorario(int i)
{
    std::array<int, 4> comidas{};
    // Without a selection or with an unreadable time the four meals stay at zero.
    if (PrimerSeleccionado(i) > 0 && FechaHoraInicio[size_t(i)].isValid() && FechaHoraFin[size_t(i)].isValid())
        comidas = CalculoReintegro::ComidasPorHorario(FechaHoraInicio[size_t(i)], FechaHoraFin[size_t(i)], Parametros);
    Recalculando = true;
    ValoresCalculadosPersona& v = ValoresCalculados[size_t(i)];
    Panel& p = Paneles[i];
    for (int k = 0; k < 4; ++k) {
        EscribirItem(i, k, comidas[size_t(k)]);
        // The first four items of the enum are the meals, in the order of comidas. The amount is
        // read back from the control, so that HayDiferencias later compares like with like.
        v.Cant[size_t(k)] = comidas[size_t(k)];
        v.Imp[size_t(k)] = p.Imp[k]->Monto();
    }
    // The bed is an amount worked out from the sections, not quantity times unit value, so it
    // bypasses EscribirItem and its calculated quantity is recorded as 0.
    p.Imp[Cama]->SetDiezmilesimos(CalcularCama(i).Diezmilesimos());
    v.Cant[Cama] = 0;
    v.Imp[Cama] = p.Imp[Cama]->Monto();
    v.MontoFijoPlantilla = p.fpMontoFijoPlantilla->Monto();
    // Must be cleared before RecalcularTotales, which returns at once while it is true.
    Recalculando = false;
    RecalcularTotales(i);
}

// Returns the bed amount and, as a side effect, shows the hours that CalculoReintegro gives for
// each row.
Importe frmReintegrosAsignar::CalcularCama(int i)
{
    vaSpread* g = Paneles[i].grdServicios;
    QList<CalculoReintegro::Seccion> secciones;
    // Unselected rows are passed too, with their flag false, so entry f - 1 of the list and of
    // cama.Horas belongs to grid row f.
    for (int f = 1; f <= g->MaxRows(); ++f) {
        CalculoReintegro::Seccion s;
        s.Seleccionada = EstaSeleccionado(i, f);
        s.IR = Grilla(i, Col.IR, f).trimmed() == QLatin1String("1");
        s.FR = Grilla(i, Col.FR, f).trimmed() == QLatin1String("1");
        s.Salida = Instante(i, Col.FechaD, Col.HoraD, f);
        s.Llegada = Instante(i, Col.FechaH, Col.HoraH, f);
        secciones << s;
    }
    const CalculoReintegro::Cama cama = CalculoReintegro::CalcularCama(Parametros, secciones);
    // Without an hours column only the amount is used. Rows with no hours are written as well, to
    // erase the text and red background of an earlier calculation.
    for (int f = 1; f <= g->MaxRows() && Col.HorasF > 0; ++f) {
        const std::optional<int> horas = cama.Horas.at(f - 1);
        g->SetText(Col.HorasF, f, horas ? QString::number(*horas) : QStringLiteral(" "));
        g->Celda(Col.HorasF, f)
            .SetBackColor(horas ? QColor(255, 0, 0) : QColor(255, 255, 255))
            .SetForeColor(horas ? QColor(255, 255, 255) : QColor(0, 0, 0));
    }
    return cama.Monto;
}

// Adds up the template quantities of the selected sections, then values the sums: two sections
// with one lunch each give 2 lunches at the panel's unit value. The fixed amounts are summed
// separately.
void frmReintegrosAsignar::CalcularPorPlantillas(int i)
{
    CalculoReintegro::Plantilla suma;
    for (int f = 1; f <= Paneles[i].grdServicios->MaxRows(); ++f) {
        if (!EstaSeleccionado(i, f))
            continue;
        CalculoReintegro::Plantilla fila;
        // toInt gives 0 for a blank or non-numeric cell, so such a cell adds nothing.
        for (int k = 0; k < kItems; ++k)
            fila.Cantidades[size_t(k)] = Grilla(i, Col.PCant[size_t(k)], f).trimmed().toInt();
        fila.MontoFijo = Importe::LeerO(Grilla(i, Col.PMontoFijo, f));
        suma += fila;
    }
    Recalculando = true;
    ValoresCalculadosPersona& v = ValoresCalculados[size_t(i)];
    Panel& p = Paneles[i];
    for (int k = 0; k < kItems; ++k) {
        EscribirItem(i, k, suma.Cantidades[size_t(k)]);
        v.Cant[size_t(k)] = suma.Cantidades[size_t(k)];
        v.Imp[size_t(k)] = p.Imp[k]->Monto();
    }
    p.fpMontoFijoPlantilla->SetDiezmilesimos(suma.MontoFijo.Diezmilesimos());
    v.MontoFijoPlantilla = suma.MontoFijo;
    Recalculando = false;
    RecalcularTotales(i);
}

// Derives the three totals from what the controls hold now, typed corrections included. Each item
// goes with its block tick, so ticking one can change the totals without changing any amount.
void frmReintegrosAsignar::RecalcularTotales(int i)
{
    if (Recalculando)
        return;
    Panel& p = Paneles[i];
    std::array<CalculoReintegro::Item, kItems> items;
    for (int k = 0; k < kItems; ++k)
        items[size_t(k)] = {p.Imp[k]->Monto(), p.Bloqueo[k]->isChecked()};
    const CalculoReintegro::Totales t = CalculoReintegro::CalcularTotales(items, p.fpOtrosImp->Monto(), p.fpServicioImp->Monto(),
                                                                          p.fpMontoFijoPlantilla->Monto());
    p.fpTotalAutorizado->SetDiezmilesimos(t.Autorizado.Diezmilesimos());
    p.fpTotalNoAutorizado->SetDiezmilesimos(t.NoAutorizado.Diezmilesimos());
    p.fpTotal->SetDiezmilesimos(t.Total.Diezmilesimos());
}

// Shows or hides the template-only controls and recalculates all three panels. It does nothing
// while neither mode is chosen.
void frmReintegrosAsignar::AplicarModoCalculo()
{
    const bool plantillas = optModoCalculoServ->isChecked();
    if (!plantillas && !optModoCalculoHorario->isChecked())
        return;
    for (int i = 0; i < 3; ++i) {
        Panel& p = Paneles[i];
        for (QWidget* w : std::initializer_list<QWidget*>{p.Uni[Cama], p.Cant[Cama], p.lblMontoFijoPlantilla, p.fpMontoFijoPlantilla})
            w->setVisible(plantillas);
        if (plantillas) {
            p.Imp[Cama]->SetDiezmilesimos(0);
        } else {
            // CalcularPorHorario never writes the bed quantity and takes the fixed amount from its
            // control, so values left from template mode must be zeroed before it runs.
            p.Cant[Cama]->SetValor(0);
            p.Imp[Cama]->SetDiezmilesimos(0);
            p.fpMontoFijoPlantilla->SetDiezmilesimos(0);
        }
        RecalcularTotales(i);
        CalcularReintegro(i);
    }
}
