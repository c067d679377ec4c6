// The candidates of the pre-assignment window (single people of the role or
// fixed pairs, with their licences and day states over the days in question)
// and the calendar of the days on which the service runs, where the days of
// the next booking are picked.
#include "frmChoferesPreasignar.h"

#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QPushButton>
#include <QSet>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "crew/Personal.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/CalendarioMeses.h"

namespace {
namespace frmChoferesPreasignar_CandidatosInterno {

// Shows the wait cursor for the life of the object. Qt stacks override cursors, so each one set
// needs exactly one restore; the destructor guarantees it on whatever path leaves the scope.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

// The styles of the calendar days. The keys are compared with the TipoCreacion that the server
// sends for each date, so they must stay in upper case, as CargarFechasServicio converts the value
// before looking it up.
const struct {
    const char* Estilo;
    QColor Color;
} kEstilosDia[] = {
    {"P", QColor(255, 192, 192)},
    {"U", QColor(192, 255, 255)},
    {"D", QColor(192, 255, 192)},
    {"E", QColor(255, 255, 192)},
};

// Last day of the month of the given date, leap years included: 18/01/2027 gives 31/01/2027.
QDate FinDeMes(const QDate& dia) { return QDate(dia.year(), dia.month(), dia.daysInMonth()); }

} // namespace frmChoferesPreasignar_CandidatosInterno
} // namespace

// First day of the range. An empty field falls back to the departure day, so the callers get a
// usable date even before Form_Load has filled the field.
QDate frmChoferesPreasignar::DiaDesde() const
{
    return txtDesde->Vacio() ? Salida().date() : txtDesde->Fecha();
}

// Last day of the range, with the same fallback: an empty field gives the departure plus the
// allowed days, never earlier than the departure itself.
QDate frmChoferesPreasignar::DiaHasta() const
{
    return txtHasta->Vacio() ? Salida().date().addDays(std::max(0, MaxDiasPreasignado)) : txtHasta->Fecha();
}

void frmChoferesPreasignar::CargarCandidatos()
{
    // The flag is checked before the off-line branch, so a change of company during Form_Load
    // loads nothing for either kind of trip.
    if (Cargando)
        return;
    if (FueraLinea) {
        CargarCandidatosFueraLinea();
        return;
    }
    CargarLista(DiaDesde(), DiaHasta(), false);
}

// Pairs are listed over the days of the window, as on other services. Single people are listed
// over the period that Personal::MesDeSalida gives for the departure, and the server may then
// narrow or move the days that are painted.
void frmChoferesPreasignar::CargarCandidatosFueraLinea()
{
    if (TipoAsignacion == Pareja) {
        CargarLista(DiaDesde(), DiaHasta(), true);
        return;
    }
    const Personal::Periodo mes = Personal::MesDeSalida(Salida().date());
    CargarLista(mes.Desde, mes.Hasta, true);
}

// Reads three result sets in order: the candidates, the default state (with the day range on
// off-line trips) and the states of each day. The day columns are added between the second and the
// third, because the range must be known first and the states need columns to land in.
void frmChoferesPreasignar::CargarLista(const QDate& desde, const QDate& hasta, bool fueraLinea)
{
    using namespace frmChoferesPreasignar_CandidatosInterno;
    ClsAplicacion& app = *Aplicacion();
    const bool parejas = TipoAsignacion == Pareja;
    // The columns go as well as the rows, so the day columns of the previous list do not mix with
    // the new ones. Repainting stays off until the end of the method, so each path added here has
    // to reach the line that turns it on again.
    grdConductores->SetMaxRows(0);
    grdConductores->SetMaxCols(0);
    grdConductores->SetReDraw(false);

    // The two procedures differ in one parameter: the list of single people takes a role code
    // after the company, AZ for the auxiliary and CH for drivers, and the list of pairs takes
    // none.
    Llamada lista(parejas ? QStringLiteral("Personal_Conductores_PreAsigGriPar")
                          : QStringLiteral("Personal_Conductores_PreAsig_Gri"));
    lista.Texto(cmbEmpresa->currentText());
    if (!parejas)
        lista.Texto(TipoAsignacion == Auxiliar ? QStringLiteral("AZ") : QStringLiteral("CH"));
    lista.FechaHora(Salida()).Texto(CodigoServicio).Texto(EmpresaServicio).Fecha(desde).Fecha(hasta);
    {
        // The inner block ends the wait cursor before the message box below can open, so the box
        // is answered with the normal cursor.
        CursorEspera espera;
        app.CargarSQLMR(grdConductores, false, true, lista, true);
        // Tells Candidatos that the grid has new contents and whether they are pairs, before the
        // painting and the column lookups that follow.
        Candidatos.Leida(parejas);
        if (grdConductores->MaxRows() > 0) {
            // The switch is read from the column of the role. A pair is made of drivers, so it
            // takes VerificarConductor just like roles 1 and 2.
            const bool sinVerificar =
                Candidatos.SinVerificar(TipoAsignacion == Auxiliar ? QStringLiteral("VerificarAuxiliar")
                                                                   : QStringLiteral("VerificarConductor"));
            Candidatos.PintarRegistros(sinVerificar);
            if (parejas)
                Candidatos.PintarParejas();
        }
        // The server's switches travel as columns; they are not for the eye.
        for (const char* interruptor : {"VerificarConductor", "VerificarAuxiliar"})
            if (const int col = Candidatos.Columna(QLatin1String(interruptor)); col > 0)
                grdConductores->SetColWidth(col, 0);

        // The requested range is the default. Only an off-line trip replaces it with the server's
        // dates, and only if the second result set could be read.
        QDate primerDia = desde, ultimoDia = hasta;
        if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
            EstadoDefecto = app.Campo(QStringLiteral("EstadoDefecto")).trimmed();
            if (fueraLinea) {
                primerDia = Personal::FechaHoraDeTexto(app.Campo(QStringLiteral("FechaDesde"))).date();
                ultimoDia = Personal::FechaHoraDeTexto(app.Campo(QStringLiteral("FechaHasta"))).date();
            }
        }
        Candidatos.AgregarDias(primerDia, ultimoDia);
        if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            Candidatos.PintarEstados(app, QStringLiteral("DescEstado"));
        // Drains the remaining result sets, also when one of the reads above was skipped, so the
        // connection is free for the next query.
        while (app.HayMasResultados()) { }
    }
    if (grdConductores->MaxRows() == 0)
        Plataforma::MsgBox(QStringLiteral("No se encontraron datos"), vb::vbCritical,
                           fueraLinea ? QStringLiteral("Atención") : QStringLiteral("Atencion"), this);
    LimpiarBusqueda();
    if (grdConductores->isVisible() && grdConductores->isEnabled())
        grdConductores->setFocus();
    grdConductores->SetReDraw(true);
}

void frmChoferesPreasignar::MostrarAyudaCandidato(int col, int fila)
{
    // Runs on each mouse move, so the tooltip follows the cell under the pointer. EstadoDefecto
    // comes from the last list loaded.
    grdConductores->setToolTip(Candidatos.Ayuda(col, fila, EstadoDefecto));
}

// ---- calendar

void frmChoferesPreasignar::PrepararCalendario()
{
    using namespace frmChoferesPreasignar_CandidatosInterno;
    const QDate salida = Salida().date();
    const QDate ultimo = DiaDesde().addDays(std::max(0, MaxDiasPreasignado));
    const QDate primera(salida.year(), salida.month(), 1);
    const QDate final = FinDeMes(ultimo);
    // Counts calendar months with both ends included. From 01/12/2026 to 31/01/2027 it is (2027 -
    // 2026) * 12 + 1 - 12 + 1 = 2.
    const int meses = (final.year() - primera.year()) * 12 + final.month() - primera.month() + 1;
    // As many months side by side as the range holds, up to three.
    if (!ssCalendario || ssCalendario->property("Meses").toInt() != std::min(meses, 3)) {
        // The calendar is rebuilt only when the number of months shown changes. Deleting a null
        // pointer does nothing on the first call, and deleting a widget also takes it out of its
        // layout and drops its connections, so all three are set up again here.
        delete ssCalendario;
        ssCalendario = new CalendarioMensual(fraCalendario, std::min(meses, 3));
        ssCalendario->setObjectName(QStringLiteral("ssCalendario"));
        ssCalendario->setProperty("Meses", std::min(meses, 3));
        fraCalendario->layout()->addWidget(ssCalendario);
        connect(ssCalendario, &CalendarioMeses::SeleccionCambiada, this,
                &frmChoferesPreasignar::ListarFechasSeleccionadas);
    }
    ssCalendario->LimpiarSeleccion();
    ssCalendario->LimpiarDias();
    ssCalendario->SetRango(primera, final);
    // The calendar shows whole months, so the days outside the range are visible but cannot be
    // picked. For 19/12/2026 to 18/01/2027 this closes 1 to 18 December, and the next loop closes
    // 19 to 31 January.
    for (QDate dia = primera; dia < salida; dia = dia.addDays(1))
        ssCalendario->SetDiaHabilitado(dia, false);
    for (QDate dia = ultimo.addDays(1); dia <= final; dia = dia.addDays(1))
        ssCalendario->SetDiaHabilitado(dia, false);
    // The styles have to be defined before CargarFechasServicio, which gives a day its colour only
    // if the style exists.
    ssCalendario->QuitarEstilos();
    for (const auto& estilo : kEstilosDia)
        ssCalendario->DefinirEstilo(QLatin1String(estilo.Estilo), estilo.Color);
    ssCalendario->MostrarFecha(salida);
    CargarFechasServicio();
    // Brings the hidden grid into line with the cleared selection, without relying on the calendar
    // to signal the change.
    ListarFechasSeleccionadas();
}

void frmChoferesPreasignar::CargarFechasServicio()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada fechas = Llamada(QStringLiteral("Servicios_PersonalPreasignado_Fechas"))
                               .Texto(Empresa)
                               .Texto(CodigoServicio)
                               .Fecha(DiaDesde())
                               .Fecha(DiaHasta());
    if (!app.ConsultarSQL(fechas) || app.cantidad() == 0)
        return;
    ssCalendario->LimpiarSeleccion();
    QSet<QDate> corre;
    const int cantidad = app.cantidad();
    // MoveNext is in the loop header so that the two continue statements below also advance to the
    // next record.
    for (int i = 0; i < cantidad; ++i, app.MoveNext()) {
        const QDate dia = Personal::FechaHoraDeTexto(app.Campo(QStringLiteral("Fecha"))).date();
        if (!dia.isValid())
            continue;
        // Noted before the type is looked at, so a day with an additional service or an unknown
        // type can still be picked.
        corre.insert(dia);
        const QString tipo = app.Campo(QStringLiteral("TipoCreacion")).trimmed().toUpper();
        if (tipo == QLatin1String("A")) {
            // An additional service has no colour of its own: it is marked.
            ssCalendario->SetLeyendaDia(dia, QStringLiteral("___"));
            ssCalendario->SetAyudaDia(dia, QStringLiteral("Adicional"));
            continue;
        }
        // A service without a type is shown as P. For example " u " was trimmed and raised to "U"
        // and takes that colour, while a letter with no style leaves the day uncoloured.
        const QString estilo = tipo.isEmpty() ? QStringLiteral("P") : tipo;
        if (ssCalendario->ExisteEstilo(estilo))
            ssCalendario->SetEstiloDia(dia, estilo);
    }
    // Only the days on which the service runs can be picked.
    for (QDate dia = ssCalendario->PrimeraFecha(); dia <= ssCalendario->UltimaFecha(); dia = dia.addDays(1))
        if (!corre.contains(dia))
            ssCalendario->SetDiaHabilitado(dia, false);
}

// Runs on each change of selection and rewrites the whole list. With no calendar yet, the list is
// empty and the grid ends with no rows.
void frmChoferesPreasignar::ListarFechasSeleccionadas()
{
    grdFechasSeleccionadas->SetReDraw(false);
    const QList<QDate> dias = ssCalendario ? ssCalendario->Seleccionados() : QList<QDate>();
    grdFechasSeleccionadas->SetMaxRows(int(dias.size()));
    for (int i = 0; i < dias.size(); ++i)
        grdFechasSeleccionadas->SetText(1, i + 1, dias.at(i).toString(QStringLiteral("dd/MM/yyyy")));
    grdFechasSeleccionadas->SetReDraw(true);
}

// The booking reads its days from the hidden grid, not from the calendar. The format must match
// the one written by ListarFechasSeleccionadas, since text that does not parse is left out
// silently.
QList<QDate> frmChoferesPreasignar::DiasElegidos() const
{
    QList<QDate> dias;
    for (int fila = 1; fila <= grdFechasSeleccionadas->MaxRows(); ++fila) {
        const QDate dia = QDate::fromString(grdFechasSeleccionadas->GetText(1, fila).trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (dia.isValid())
            dias << dia;
    }
    return dias;
}
