// Crew pre-assignment against a fresh demo database: the days that can be
// picked, the stage grid's bars and role switching, the checks and the
// calls of a booking (one per picked day, each answer read), the pair found
// wherever its rows stand; the administration's ticks and answers and its
// report; the staff location report; the single-seat dialog for each of its
// callers and its pair mode; and a pair and a hostess booked for three days,
// confirmed and then on the service.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "DiagramasDePrueba.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "crew/frmChoferesAsignar2.h"
#include "crew/preassignment/frmChoferesAsignar.h"
#include "crew/preassignment/frmChoferesPreasignar.h"
#include "crew/preassignment/frmServiciosPersonalPreasignado.h"
#include "crew/preassignment/frmUbicacionPersonalReporte.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/CalendarioMeses.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/RegistroVentanas.h"

namespace PreasignacionPrueba {

using DiagramasDePrueba::Sustituto;

// Base session of the tests, signed in as legajo 1001. The test bodies create one before opening a
// window, because the helpers read the database through it and the windows work on the same data.
// Valor, Sql, Hoy and servidor come from the base session. The test of a booking refused by the
// server creates a new one for each kind of refusal, so the second round does not start from what
// the first left.
struct Cliente : DiagramasDePrueba::Sesion {
    Cliente() { app.Legajo = QStringLiteral("1001"); }
    // Text that is not a number reads as 0 here, since toInt gives 0 on failure. A count compared
    // with 0 therefore cannot tell a failed query from an empty one; the callers compare with
    // counts above zero or with another count.
    int Numero(const QString& sql) const { return Valor(sql).toInt(); }
};

// The ZOL service of that code leaving that many days from today.
QString Servicio(const Cliente& c, const QString& codigo, int dias)
{
    // Refuerzo = 0 leaves out the additional departures of the same code and day, so the id is
    // that of the regular one. The day is an SQL expression counted from today and goes in without
    // quotes, while the code is quoted. Servicio(c, "1003", 14) gives the 1003 that leaves
    // fourteen days from now.
    return c.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' AND "
                                  "Refuerzo = 0 AND date(Fecha) = %2")
                       .arg(codigo, Pruebas::HoySql(dias)));
}

QString Salida(const Cliente& c, const QString& id)
{
    // The text is dd/mm/yyyy HH:MM. The windows take it in FechaSalida, the lists of replaced
    // bookings start their lines with it, and its first ten characters are the day alone. The id
    // ends the statement, so it must not be empty.
    return c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
}

// Opens the pre-assignment window the way its caller does: the public fields are filled from the
// service's row, then Cargar reads them. A refused load gives a null pointer, which is why the
// tests check the result before using it. Two drivers are allowed in each test; whether the
// service carries a hostess is the caller's choice.
std::unique_ptr<frmChoferesPreasignar> Abrir(const Cliente& c, const QString& id, bool llevaAzafata = true)
{
    auto v = std::make_unique<frmChoferesPreasignar>();
    v->Empresa = v->EmpresaServicio = QStringLiteral("ZOL");
    v->LlevaAzafata = llevaAzafata;
    v->DosConductores = true;
    v->CodigoServicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
    // A service may have no route. Valor hands a null back as the text NULL, as the refused pair
    // of the single-seat dialog shows, so coalesce turns it into an empty code before it reaches
    // the window.
    v->CodigoCamino = c.Valor(QStringLiteral("SELECT coalesce(Recorrido, '') FROM Servicios WHERE ServicioId = ") + id);
    v->FechaSalida = Salida(c, id);
    // The service's own state decides the mode: FL makes the window hide the stage grid, show the
    // crew panel and book the whole trip. Any other state keeps the stages.
    v->FueraLinea = c.Valor(QStringLiteral("SELECT Estado FROM Servicios WHERE ServicioId = ") + id) == QLatin1String("FL");
    // Cargar comes after the last field is set, because it builds the lists, the calendar and the
    // title from them.
    if (!v->Cargar())
        return nullptr;
    return v;
}

int Fila(const vaSpread* g, const QString& columna, const QString& texto)
{
    // Row 0 holds the headings and the data start at row 1, so 0 is free to mean "not found". The
    // heading is matched first and then the column's cells, both trimmed. If two columns share a
    // heading, the second is searched when the first has no match.
    for (int col = 1; col <= g->MaxCols(); ++col)
        if (g->GetText(col, 0).trimmed() == columna)
            for (int f = 1; f <= g->MaxRows(); ++f)
                if (g->GetText(col, f).trimmed() == texto)
                    return f;
    return 0;
}

int Columna(const vaSpread* g, const QString& encabezado)
{
    // Gives 0 when no column has that heading. Tests use this as a question too: the candidates'
    // list has a "Pareja" column in pair mode and lacks it in the single roles.
    for (int col = 1; col <= g->MaxCols(); ++col)
        if (g->GetText(col, 0).trimmed() == encabezado)
            return col;
    return 0;
}

void Elegir(vaSpread* g, const QString& legajo)
{
    // The row is looked up by legajo at the moment of choosing, so a changed role, which refills
    // the list, or a sort must come before this call. Otherwise the active row would point at
    // someone else.
    const int f = Fila(g, QStringLiteral("Legajo"), legajo);
    // A failed check here leaves this helper, not the test that called it. The failure is
    // recorded, but the test goes on with whatever row was active before, so later failures of the
    // same test may only be its consequence.
    QVERIFY2(f > 0, qPrintable(legajo));
    g->SetActiveCell(1, f);
}

// Days picked on the calendar, as the user clicks them.
void Picar(frmChoferesPreasignar& v, const QList<QDate>& dias)
{
    // The earlier selection is dropped first, so the days given are exactly the days booked.
    // AgregarSeleccion answers false for a day that cannot be picked, and the check names that
    // day.
    v.ssCalendario->LimpiarSeleccion();
    for (const QDate& dia : dias)
        QVERIFY2(v.ssCalendario->AgregarSeleccion(dia), qPrintable(dia.toString()));
    // Adding days by code needs this call to copy the selection into the grid of chosen dates. The
    // tests that click on the shown calendar find the grid filled without it.
    v.ListarFechasSeleccionadas();
}

QDate Dia(const Cliente& c, int dias) { return c.Hoy().addDays(dias); }

// The pre-assignments of a service as "role legajo first-last state", in order.
QStringList Preasignados(const Cliente& c, const QString& id)
{
    // coalesce is needed because joining a null with || makes the whole text null, and a booking
    // on the whole trip has no stage numbers. It reads as "C1 legajo - 00", while one on stages 2
    // to 4 reads as "C1 legajo 2-4 00". The inner ORDER BY gives the order in which the rows were
    // booked, and the tests compare whole lists, so that order counts.
    return c.Valor(QStringLiteral("SELECT group_concat(x, '|') FROM (SELECT Rol || ' ' || Legajo || ' ' || "
                                  "coalesce(OrdenDesde, '') || '-' || coalesce(OrdenHasta, '') || ' ' || Estado AS x "
                                  "FROM ServiciosPersonalPreasignado WHERE ServicioId = %1 ORDER BY PreasignadoId)")
                       .arg(id))
        .split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// A ZOL person of the function outside the fixed pairs, with no service from
// ten days on and no pre-assignment; his day states are taken away.
QString Libre(Cliente& c, const QString& funcion = QStringLiteral("Conductor"), int saltar = 0)
{
    // The order by legajo with an offset makes repeated calls predictable: saltar 0, 1 and 2 give
    // three different people. This holds only while nobody found is booked in between, since a
    // person with a pre-assignment drops out of the query and shifts those after him. Tests that
    // need several people ask for them before inserting.
    const QString legajo = c.Valor(
        QString("SELECT p.Legajo FROM Personal p WHERE p.Empresa = 'ZOL' AND p.Activo = 'S' AND p.Funcion = '%1' "
                       "AND p.Legajo NOT IN (SELECT Legajo FROM PersonalParejas) AND NOT EXISTS (SELECT 1 FROM "
                       "PersonalServicios ps WHERE ps.Legajo = p.Legajo AND ps.Fecha > " + Pruebas::AhoraSql(9) + ") AND "
                       "NOT EXISTS (SELECT 1 FROM ServiciosPersonalPreasignado x WHERE x.Legajo = p.Legajo) "
                       "ORDER BY p.Legajo LIMIT 1 OFFSET %2")
            .arg(funcion)
            .arg(saltar));
    // A state such as FR on one of the days shown would make the booking stop at the question
    // about states that are not the default. Removing them keeps that box out of tests that count
    // messages. With nobody found there is nothing to delete, and the empty legajo goes back for
    // the caller to check.
    if (!legajo.isEmpty())
        c.Sql(QStringLiteral("DELETE FROM PersonalEstadosDias WHERE Legajo = ") + legajo);
    return legajo;
}

// A procedure answered by its own script, each call's arguments kept; the
// calls named by `rechazar` (counted from 1) refused with a message instead.
struct Registro {
    // One map per call, in call order, from the argument's name with its @ to its value as text.
    // The test and the substitute's function share it through a shared pointer, so the calls can
    // be read after they were made.
    QList<QMap<QString, QString>> llamadas;
};
std::unique_ptr<Sustituto> Observar(const QString& cabecera, const QStringList& argumentos,
                                    std::shared_ptr<Registro> registro, QList<int> rechazar = {})
{
    // The procedure's name is the part of the header before the bracket. An unknown name gives a
    // null pointer, so a test that checks it fails at once and does not go on with nothing being
    // recorded.
    const Servidor::Procedimiento* p = Servidor::BuscarProcedimiento(cabecera.left(cabecera.indexOf(u'(')));
    if (!p)
        return nullptr;
    // Both forms a procedure can have are copied before the substitute is built, so the function
    // below can still run the real work once the name answers to the substitute.
    const std::vector<QString> sentencias = p->sentencias;
    const Servidor::FuncionProcedimiento original = p->funcion;
    return std::make_unique<Sustituto>(cabecera, [=](Servidor::Contexto& ctx) {
        QMap<QString, QString> valores;
        for (const QString& a : argumentos)
            valores.insert(a, ctx.Variable(a.toUtf8()).ATexto());
        registro->llamadas << valores;
        // The call has already been added, so the first one counts as 1. With rechazar = {2}, the
        // first call finds size 1 and runs, the second finds 2 and is refused, the third runs
        // again. Refused calls stay in the record like the rest.
        if (rechazar.contains(int(registro->llamadas.size()))) {
            // A refusal is a normal answer with a row of Error and Mensaje, not a failure of the
            // connection. The window therefore goes on with the next day and reports this text
            // beside the day's date.
            ctx.Ejecutar(QStringLiteral("SELECT 1 AS Error, 'El servicio no corre ese día' AS Mensaje"));
            return;
        }
        // A procedure written as a function takes precedence; otherwise its statements run in
        // order and the first that fails ends the call.
        if (original) {
            original(ctx);
            return;
        }
        for (const QString& s : sentencias)
            if (!ctx.Ejecutar(s))
                return;
    });
}

// The position of the parameters matters beyond this substitute: the test of replaced bookings
// reads the tenth argument, index 9, as @DiaDesde to refuse one day. Moving a parameter here or in
// the procedure has to be followed there.
const QString kPreasignar = QStringLiteral("Servicios_Personal_PreAsignar(@EmpresaServicio, @Servicio, @Fecha, @Empresa, "
                                           "@Legajo, @Rol, @OrdenDesde, @OrdenHasta, @Usuario, @DiaDesde, @DiaHasta)");

// How many report previews opened since the last clean.
int Vistas() { return int(Plataforma::GanchoModal::Abiertas().count(QStringLiteral("QPrintPreviewDialog"))); }

// The last report run again into a PDF, as pdftotext reads it.
QString TextoDelReporte(const QTemporaryDir& carpeta)
{
    // This is the one report control that the windows fill when they print. It still holds the
    // report, the parameters and the formulas of the last print, so running it again into a file
    // shows what the preview had. The destination and the file name stay changed afterwards.
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    reporte->Destination = Plataforma::ControlReporte::crptToFile;
    reporte->PrintFileName = carpeta.filePath(QStringLiteral("reporte.pdf"));
    // A result other than 0 is a failure. The text then starts with "falla", and the callers check
    // that start before looking for contents, so the report's own error appears in the test's
    // output.
    if (reporte->Ejecutar() != 0)
        return QStringLiteral("falla: ") + reporte->LastErrorString;
    // A PDF font may join the letters f and i into one character, U+FB01. It is turned back into
    // two letters so that searches for plain words match.
    return Pruebas::TextoDePdf(reporte->PrintFileName).replace(QChar(0xFB01), QStringLiteral("fi"));
}

// Opens the administration already searched, with the range given in days from today, both ends
// included; negative numbers go back in time. An empty code searches every service. As with Abrir,
// a refused load gives a null pointer.
std::unique_ptr<frmServiciosPersonalPreasignado> Administracion(int desde, int hasta, const QString& servicio = QString())
{
    auto a = std::make_unique<frmServiciosPersonalPreasignado>();
    a->Empresa = QStringLiteral("ZOL Zolm Bus");
    a->CodigoServicio = servicio;
    a->PorAgenciaTrafico = false;
    a->AgenciaTraficoCodigo = QStringLiteral("RET001 Retiro");
    if (!a->Cargar())
        return nullptr;
    // The dates are set after Cargar because loading puts today in both of them. Set earlier, they
    // would be lost and the search would cover today alone.
    a->dtFechaDesde->SetFecha(RelojSistema::Hoy().addDays(desde));
    a->dtFechaHasta->SetFecha(RelojSistema::Hoy().addDays(hasta));
    a->BuscarPreasignados();
    return a;
}

// The administration's row of a person on a service's departure day.
int FilaAdministrada(const frmServiciosPersonalPreasignado& a, const QString& legajo, const QDate& dia)
{
    // The date cell holds day and time, so the day is compared with its beginning. Col translates
    // the window's column names into grid columns. The first match wins and 0 means none, which is
    // enough where a person has one booking on that day.
    const vaSpread* g = a.grServiciosPersonalPreasignado;
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (g->GetText(a.Col[frmServiciosPersonalPreasignado::Legajo], f) == legajo &&
            g->GetText(a.Col[frmServiciosPersonalPreasignado::Fecha], f).startsWith(dia.toString("dd/MM/yyyy")))
            return f;
    return 0;
}

// Qt Test runs the private slots as tests, and a slot ending in _data feeds the rows of the one
// with the same name. The windows' message boxes do not wait for a user: a hook records them and
// answers with what Responder queued, or with the default button. LimpiarGanchos is called before
// the step under test so that only that step's boxes are counted.
class PruebaPreasignacion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The date window runs from the departure for the company's allowed days;
    // the calendar shows whole months, and only the days of the window on
    // which the service runs can be picked; an additional service's day is
    // marked.
    void losDiasQueSePuedenElegir_data()
    {
        QTest::addColumn<int>("maxDias");
        QTest::addColumn<int>("meses");
        // Departures are on the 20th, so the row's numbers hold in any month. With 0 days the
        // window is one day in one month. With 15 it ends on "day 35", which is past the end of a
        // month of 28 to 31 days, so two months are shown.
        QTest::newRow("sólo el día de la salida") << 0 << 1;
        QTest::newRow("el 20 y quince días más") << 15 << 2;
    }
    void losDiasQueSePuedenElegir()
    {
        QFETCH(int, maxDias);
        QFETCH(int, meses);
        Cliente c;
        // The company's limit is changed before the window opens, because the date range and the
        // calendar are built from it while loading.
        c.Sql(QStringLiteral("UPDATE PersonalAsignacionOpciones SET MaxDiasPreasignado = %1 WHERE Empresa = 'ZOL'").arg(maxDias));
        const QDate hoy = c.Hoy();
        // The day is fixed before the months are added. The 20th exists in each month, so adding
        // two months cannot move it to another day, and both ends of the window keep their place
        // in the calendar.
        const QDate salida = QDate(hoy.year(), hoy.month(), 20).addMonths(2);
        // The offsets surround the limit of 15 days: 15 is the last day that may be picked and 16
        // the first that may not, although the service runs on both. The gaps between them are
        // days inside the window with no departure.
        const QList<int> corre = {0, 2, 5, 13, 15, 16};   // days after the departure with a T920
        for (int d : corre)
            c.Sql(QStringLiteral("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, Llegada, KmsPactados) VALUES "
                                 "('ZOL', 'T920', '%1 10:00:00', 'AC', '%1 18:00:00', 500)")
                      .arg(salida.addDays(d).toString("yyyy-MM-dd")));
        // The additional departure falls on a day that already has a regular one. It adds no day
        // to pick and only puts a mark and a tip on the day.
        c.Sql(QStringLiteral("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, Llegada, KmsPactados, Refuerzo) "
                             "VALUES ('ZOL', 'T920', '%1 10:30:00', 'AC', '%1 18:30:00', 500, 1)")
                  .arg(salida.addDays(2).toString("yyyy-MM-dd")));
        const QString id = c.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Servicio = 'T920' ORDER BY Fecha LIMIT 1"));
        auto v = Abrir(c, id);
        QVERIFY(v);
        const QDate ultimo = salida.addDays(maxDias);
        QCOMPARE(v->MaxDiasPreasignado, maxDias);
        QCOMPARE(v->txtDesde->Fecha(), salida);
        QCOMPARE(v->txtHasta->Fecha(), ultimo);
        QCOMPARE(v->txtHasta->Maximo(), ultimo);
        CalendarioMeses* k = v->ssCalendario;
        QCOMPARE(k->PrimeraFecha(), QDate(salida.year(), salida.month(), 1));
        QCOMPARE(k->UltimaFecha(), QDate(ultimo.year(), ultimo.month(), ultimo.daysInMonth()));
        // The years count for twelve months each, and the final 1 includes the first month itself.
        // From December to January that is 12 + 1 - 12 + 1 = 2.
        const int mesesMostrados = (k->UltimoMesMostrado().year() - k->PrimerMesMostrado().year()) * 12 +
            k->UltimoMesMostrado().month() - k->PrimerMesMostrado().month() + 1;
        QCOMPARE(mesesMostrados, meses);
        // The whole of the months shown is walked, not just the window, so a day wrongly open
        // before the departure would turn up as a negative offset.
        QList<int> habilitados;
        for (QDate d = k->PrimeraFecha(); d <= k->UltimaFecha(); d = d.addDays(1))
            if (k->DiaHabilitado(d))
                habilitados << int(salida.daysTo(d));
        // With a limit of 0 the list is {0}; with 15 it is {0, 2, 5, 13, 15}, leaving out the
        // departure 16 days on.
        QList<int> esperados;
        for (int d : corre)
            if (d <= maxDias)
                esperados << d;
        QCOMPARE(habilitados, esperados);
        QCOMPARE(k->EstiloDia(salida), QString("P"));
        // The additional departure is two days after the first one, outside the window when the
        // limit is 0.
        if (maxDias > 0) {
            QCOMPARE(k->LeyendaDia(salida.addDays(2)), QString("___"));
            QCOMPARE(k->AyudaDia(salida.addDays(2)), QString("Adicional"));
        }
        // A day that cannot be picked stays out of the days listed.
        QVERIFY(!k->AgregarSeleccion(salida.addDays(1)));
        // The refused day just tried must leave nothing behind. After picking the departure, the
        // list has that one row.
        Picar(*v, {salida});
        QCOMPARE(v->grdFechasSeleccionadas->MaxRows(), 1);
        QCOMPARE(v->grdFechasSeleccionadas->GetText(1, 1), salida.toString("dd/MM/yyyy"));
    }

    // A block released over the stage grid switches the role when it covers
    // exactly the columns of another one; anything else keeps the role and
    // selects its columns over the block's rows.
    void elBloqueCambiaElRol_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("fila2");
        QTest::addColumn<bool>("azafata");
        QTest::addColumn<int>("rol");
        QTest::addColumn<QString>("titulo");
        // Columns 1 and 2 together are exactly the pair's role columns. The next row does the same
        // with the two data columns, so either kind of column can be used to change the role.
        QTest::newRow("1 y 2 sobre los tramos 2 a 4") << "1" << "2" << 2 << 4 << true << int(frmChoferesPreasignar::Pareja)
                                                    << "PreAsignacion de Pareja de Conductores";
        QTest::newRow("datos de los dos conductores") << "Datos Conductor 1" << "Datos Conductor 2" << 3 << 3 << true
                                                      << int(frmChoferesPreasignar::Pareja)
                                                      << "PreAsignacion de Pareja de Conductores";
        QTest::newRow("auxiliar") << "A" << "A" << 5 << 6 << true << int(frmChoferesPreasignar::Auxiliar)
                                  << "Asignación de Auxiliar";
        // The block does cover the auxiliary's column, but the service carries no hostess, so the
        // role stays with driver 1 and the selection returns to that role's column.
        QTest::newRow("datos del auxiliar sin azafata") << "Datos Auxiliar" << "Datos Auxiliar" << 3 << 3 << false
                                                        << int(frmChoferesPreasignar::Conductor1)
                                                        << "PreAsignación de Conductor 1";
        // From 2 to A the block spans two roles that do not form one together. No role matches it,
        // so driver 1 is kept and only the rows of the block are taken.
        QTest::newRow("de 2 a A") << "2" << "A" << 2 << 4 << true << int(frmChoferesPreasignar::Conductor1)
                                  << "PreAsignación de Conductor 1";
    }
    void elBloqueCambiaElRol()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(int, fila);
        QFETCH(int, fila2);
        QFETCH(bool, azafata);
        QFETCH(int, rol);
        QFETCH(QString, titulo);
        Cliente c;
        auto v = Abrir(c, Servicio(c, "1003", 14), azafata);
        QVERIFY(v);
        // Service 1003 has eight stages. Other tests rely on this number when they book 1-8 or
        // count eight stage rows for a person.
        QCOMPARE(v->grdRecorrido->MaxRows(), 8);
        QVERIFY(v->grdConductores->MaxRows() > 0);
        QCOMPARE(v->windowTitle(), QString("PreAsignación de Conductor 1"));
        QCOMPARE(v->cmdTipoAsigAza->isEnabled(), azafata);
        // The handler of a released block is called directly with its first column and row and its
        // last column and row. The columns are found by their headings, so the test does not
        // depend on where they stand.
        v->TramosSoltados(Columna(v->grdRecorrido, desde), fila, Columna(v->grdRecorrido, hasta), fila2);
        QCOMPARE(v->TipoAsignacion, rol);
        QCOMPARE(v->windowTitle(), titulo);
        // The expected selection comes from the resulting role, not from the block released. For a
        // pair it goes from column 1 to column 2; for one person it is a single column. A block
        // over the data columns therefore ends up on the role columns.
        const int primera = rol == frmChoferesPreasignar::Auxiliar ? v->ColRolA
            : rol == frmChoferesPreasignar::Conductor2             ? v->ColRol2
                                                                   : v->ColRol1;
        const int ultima = rol == frmChoferesPreasignar::Pareja ? v->ColRol2 : primera;
        QCOMPARE(v->grdRecorrido->SelBlockCol(), primera);
        QCOMPARE(v->grdRecorrido->SelBlockCol2(), ultima);
        QCOMPARE(v->grdRecorrido->SelBlockRow(), fila);
        QCOMPARE(v->grdRecorrido->SelBlockRow2(), fila2);
        // The grid must be painting again when the handler ends. If drawing stayed switched off,
        // the new selection would not be seen.
        QVERIFY(v->grdRecorrido->ReDraw());
        // The list follows the role: pairs carry their number.
        QCOMPARE(Columna(v->grdConductores, "Pareja") > 0, rol == frmChoferesPreasignar::Pareja);
        // Validation turns the selected rows into the stage range that is sent. Rows and stage
        // numbers agree, so a block over rows 2 to 4 gives OrdenDesde 2 and OrdenHasta 4.
        QVERIFY(v->ValidarTramos());
        QCOMPARE(v->OrdenDesde, fila);
        QCOMPARE(v->OrdenHasta, fila2);
    }

    // One person's stages show as one bar with the data on its first row;
    // the next person takes the other colour; a stop's name is the tip of
    // its cell, the last row's too.
    void lasBarrasDeLosTramos()
    {
        Cliente c;
        const QString id = Servicio(c, "1003", 14);
        // Both people are looked up before either is booked, because a booked person would no
        // longer count in the offset.
        const QString a = Libre(c), b = Libre(c, "Conductor", 1);
        // Two people share the role on one service, the first on stages 1 to 3 and the second on 4
        // and 5. Stages 6 to 8 stay empty, so the grid has to show two bars and a blank end.
        c.Sql(QString("INSERT INTO ServiciosPersonalPreasignado (ServicioId, Rol, Empresa, Legajo, OrdenDesde, "
                             "OrdenHasta, AltaFecha) VALUES (%1, 'C1', 'ZOL', %2, 1, 3, " + Pruebas::AhoraSql() + "), "
                             "(%1, 'C1', 'ZOL', %3, 4, 5, " + Pruebas::AhoraSql() + ")")
                  .arg(id, a, b));
        auto v = Abrir(c, id);
        QVERIFY(v);
        vaSpread* g = v->grdRecorrido;
        const QColor par(250, 150, 200), impar(200, 100, 150), blanco(255, 255, 255);
        // One colour per row: three rows for the first person, two in the other colour for the
        // second, three white. Background and ink are the same in this column, which hides the
        // text inside the bar while the cell still holds it.
        const QList<QColor> esperados = {par, par, par, impar, impar, blanco, blanco, blanco};
        for (int f = 1; f <= 8; ++f) {
            QCOMPARE(g->Efectivo(v->ColRol1, f).fondo, esperados.at(f - 1));
            QCOMPARE(g->Efectivo(v->ColRol1, f).tinta, esperados.at(f - 1));
        }
        QCOMPARE(g->GetText(v->ColRol1, 1), QString("ZOL") + a);
        // A data cell hides its text by writing it in white. Only rows 1 and 4, where a new person
        // begins, show theirs.
        const auto seVe = [&](int f) { return g->Efectivo(v->ColDatos1, f).tinta != QColor(255, 255, 255); };
        QVERIFY(seVe(1) && !seVe(2) && !seVe(3) && seVe(4) && !seVe(5));
        QCOMPARE(g->Efectivo(v->ColOrigen, 1).fondo, QColor(212, 212, 212));
        // Row 8 is the last one, the edge that a wrong limit would leave without a tip. Moving on
        // to a role column clears the tip, so a stop's name does not linger over a bar.
        v->MostrarAyudaTramo(v->ColOrigen, 8);
        QVERIFY(!g->toolTip().isEmpty());
        QCOMPARE(g->toolTip(), g->GetText(v->ColDescOrigen, 8).trimmed());
        v->MostrarAyudaTramo(v->ColRol1, 2);
        QVERIFY(g->toolTip().isEmpty());
    }

    // A booking's checks, in order, before anything is sent.
    void lasVerificaciones_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("conductor 2 como conductor 1") << "repetido" << "no puede estar como conductor 1 y 2 en el mismo servicio";
        QTest::newRow("ningún día") << "sinDias" << "Debe seleccionar en el calendario al menos un día del servicio";
        QTest::newRow("la búsqueda no deja a nadie") << "sinVisibles" << "No hay ningún conductor seleccionado";
        QTest::newRow("no a la pregunta del estado") << "estado" << "tiene al menos un estado \r\nque no es el estado por defecto";
    }
    void lasVerificaciones()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensaje);
        Cliente c;
        // Departure 12 days ahead carries fixed pair 1 on every stage.
        const QString id = Servicio(c, "1003", 12);
        // The second half of pair 1 already drives as driver 2 on this departure. Choosing him as
        // driver 1, the role the window starts with, sets off the check for the same person in
        // both seats.
        const QString segundo = c.Valor("SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' AND Pareja = 1 AND Mitad = 2");
        const QString libre = Libre(c);
        // The state must be written after Libre, which deletes the person's states. It falls on
        // day 13 while the day picked is 12, and it still raises the question: the check looks at
        // the states listed for the person, not just at the day picked.
        c.Sql(QString("INSERT INTO PersonalEstadosDias (Legajo, Fecha, Estado) VALUES (%1, " + Pruebas::HoySql(13) + ", 'FR')")
                  .arg(libre));
        auto v = Abrir(c, id);
        QVERIFY(v);
        const QStringList antes = Preasignados(c, id);
        Elegir(v->grdConductores, caso == "repetido" ? segundo : libre);
        // Leaving the calendar untouched is what produces the case with no days.
        if (caso != "sinDias")
            Picar(*v, {Dia(c, 12)});
        // The person is chosen first and then hidden by a search that matches nobody. The active
        // row still exists in the grid, so the booking has to notice that it is no longer visible.
        if (caso == "sinVisibles") {
            v->Busqueda.SetTextoBusqueda(QStringLiteral("zzzz"));
            v->Busqueda.RealizarBusqueda();
        }
        if (caso == "estado")
            QVERIFY(v->Candidatos.TieneEstadoNoDefecto(v->grdConductores->ActiveRow()));
        Pruebas::LimpiarGanchos();
        // The answer is queued after LimpiarGanchos, which would otherwise throw it away, and only
        // in the case that asks something. The other cases show a notice and stop.
        if (caso == "estado")
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
        v->PreAsignar();
        const QStringList textos = Pruebas::TextosMostrados();
        // Exactly one box means that the first check that fails ends the booking: no second
        // complaint and no confirmation follow it.
        QCOMPARE(textos.size(), 1);
        QVERIFY2(textos.first().contains(mensaje), qPrintable(textos.first()));
        QCOMPARE(Preasignados(c, id), antes);
        QVERIFY(!v->Exito);
    }

    // The state question reads the states the server sent, not the cells'
    // colours.
    void elAvisoDeEstadoLeeLosEstados()
    {
        Cliente c;
        const QString legajo = Libre(c);
        auto v = Abrir(c, Servicio(c, "1003", 14));
        QVERIFY(v);
        const int f = Fila(v->grdConductores, "Legajo", legajo);
        QVERIFY(f > 0);
        // The person starts with no states, so the answer is false before the cell is painted. It
        // must stay false after painting one of his day cells in another colour.
        QVERIFY(!v->Candidatos.TieneEstadoNoDefecto(f));
        v->grdConductores->Celda(v->Candidatos.PrimeraColumnaDia(), f).SetBackColor(QColor(200, 200, 255));
        QVERIFY(!v->Candidatos.TieneEstadoNoDefecto(f));
    }

    // Each picked day is one call, with the same role and stages and its
    // own day; the days the server refuses are reported together, and the
    // booking counts as done when one day was booked.
    void cadaDiaUnaLlamada_data()
    {
        QTest::addColumn<QList<int>>("rechazados");
        QTest::addColumn<bool>("exito");
        // The numbers name calls, not days. Call 1 is the departure in 14 days, call 2 the one in
        // 15, call 3 the one in 16.
        QTest::newRow("los tres días") << QList<int>{} << true;
        QTest::newRow("el segundo rechazado") << QList<int>{2} << true;
        QTest::newRow("todos rechazados") << QList<int>{1, 2, 3} << false;
    }
    void cadaDiaUnaLlamada()
    {
        QFETCH(QList<int>, rechazados);
        QFETCH(bool, exito);
        Cliente c;
        auto registro = std::make_shared<Registro>();
        // The substitute has to stay alive while the window books, so it is kept in a variable for
        // the whole test. It records the calls and runs the real procedure for those it does not
        // refuse, which lets the test also check what was stored.
        auto sustituto = Observar(kPreasignar, {"@Rol", "@OrdenDesde", "@OrdenHasta", "@DiaDesde", "@DiaHasta", "@Legajo"},
                                  registro, rechazados);
        QVERIFY(sustituto);
        const QString id = Servicio(c, "1003", 14);
        const QString legajo = Libre(c);
        auto v = Abrir(c, id);
        QVERIFY(v);
        // A block over column 2 changes the role to driver 2 and takes stages 2 to 4 in one step.
        // It is done before choosing the person, since the list follows the role.
        v->TramosSoltados(v->ColRol2, 2, v->ColRol2, 4);
        QCOMPARE(v->TipoAsignacion, int(frmChoferesPreasignar::Conductor2));
        Elegir(v->grdConductores, legajo);
        Picar(*v, {Dia(c, 14), Dia(c, 15), Dia(c, 16)});
        Pruebas::LimpiarGanchos();
        v->PreAsignar();
        QCOMPARE(registro->llamadas.size(), 3);
        QStringList dias;
        for (const auto& llamada : registro->llamadas) {
            QCOMPARE(llamada["@Rol"], QString("C2"));
            QCOMPARE(llamada["@OrdenDesde"], QString("2"));
            QCOMPARE(llamada["@OrdenHasta"], QString("4"));
            QCOMPARE(llamada["@Legajo"], legajo);
            // The day goes to the server as month, day, year with an hour, and the range runs from
            // 00:00 to 23:59 of one day. The first ten characters are the day, and both ends must
            // share them.
            QVERIFY(llamada["@DiaDesde"].endsWith(" 00:00"));
            QCOMPARE(llamada["@DiaHasta"], llamada["@DiaDesde"].left(10) + " 23:59");
            dias << llamada["@DiaDesde"].left(10);
        }
        QCOMPARE(dias, QStringList({Dia(c, 14).toString("MM/dd/yyyy"), Dia(c, 15).toString("MM/dd/yyyy"),
                                    Dia(c, 16).toString("MM/dd/yyyy")}));
        QCOMPARE(v->Exito, exito);
        const QStringList textos = Pruebas::TextosMostrados();
        const QString aviso = textos.isEmpty() ? QString() : textos.last();
        // The two sides must agree: with refusals the last box starts with the list of days not
        // booked, and without them it starts some other way.
        QCOMPARE(aviso.startsWith("No se realizó la preasignación de estos días:"), !rechazados.isEmpty());
        // Call n is the departure in 13 + n days, so refusing call 2 has to name day 15 along with
        // the server's own text.
        for (int n : rechazados)
            QVERIFY2(aviso.contains(Dia(c, 13 + n).toString("dd/MM/yyyy") + ": El servicio no corre ese día"),
                     qPrintable(aviso));
        // The booked days hold the person on the stages; the grid shows the one of this day.
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(Preasignados(c, Servicio(c, "1003", 13 + n)).contains("C2 " + legajo + " 2-4 00"),
                     !rechazados.contains(n));
        // The grid belongs to the departure the window was opened on, which is call 1. Refusing
        // call 2 leaves the person on row 3, inside stages 2 to 4; refusing call 1 leaves him out,
        // whatever happened to the other days.
        QCOMPARE(v->grdRecorrido->GetText(v->ColRol2, 3) == "ZOL" + legajo, !rechazados.contains(1));
    }

    // Booked from a service of another day, for one person or a pair: the
    // confirmation names the days booked, not the departure the window was
    // opened on, and once stored one notice names the days stored.
    void laConfirmacionYElAvisoNombranLosDiasReservados_data()
    {
        QTest::addColumn<bool>("pareja");
        QTest::newRow("un conductor") << false;
        QTest::newRow("una pareja") << true;
    }
    void laConfirmacionYElAvisoNombranLosDiasReservados()
    {
        QFETCH(bool, pareja);
        Cliente c;
        // The window is opened on tomorrow's departure while the days picked are 14 and 16 days
        // ahead. The opening date and the booked dates therefore cannot be mistaken for each other
        // in the messages.
        const QString id = Servicio(c, "1003", 1);
        const QString legajo = Libre(c);
        auto v = Abrir(c, id);
        QVERIFY(v);
        QVERIFY(Usuario::Mostrar(v.get()));
        // For a pair, pressing the button refills the list with the fixed pairs, and any row will
        // do: the first is made active. The single person has to be found by legajo.
        if (pareja) {
            QVERIFY(Usuario::Pulsar(v->findChild<QPushButton*>("cmdTipoAsigPar")));
            QVERIFY(v->grdConductores->MaxRows() > 0);
            v->grdConductores->SetActiveCell(1, 1);
        } else {
            Elegir(v->grdConductores, legajo);
        }
        const QDate primero = Dia(c, 14), segundo = Dia(c, 16);
        Picar(*v, {primero, segundo});
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(v->cmdAsignar));
        const auto& mostrados = Plataforma::GanchoMensajes::Mostrados();
        QVERIFY(mostrados.size() >= 2);
        const QString dias = primero.toString("dd/MM/yyyy") + ", " + segundo.toString("dd/MM/yyyy");
        // The confirmation is the last box but one and the notice is the last. They are counted
        // from the end because other questions can come before them, such as the one about states,
        // which are not removed for the pair.
        const QString confirmacion = mostrados[mostrados.size() - 2].texto;
        QVERIFY2(confirmacion.contains("Salida: " + dias + "\r\n"), qPrintable(confirmacion));
        // The departure the window was opened on must not appear anywhere in the text, so naming
        // both dates would fail as well.
        QVERIFY2(!confirmacion.contains(v->FechaSalida), qPrintable(confirmacion));
        QVERIFY2(mostrados.last().texto.startsWith("Se realizó la preasignación de estos días:\r\n" + primero.toString("dd/MM/yyyy")
                                                   + "\r\n" + segundo.toString("dd/MM/yyyy")),
                 qPrintable(mostrados.last().texto));
        QCOMPARE(mostrados.last().icono, int(vb::vbInformation));
        QVERIFY(v->Exito);
    }

    // On the candidates' selected row the day states keep their colours
    // (the selection frames them); the rest of the row shows the selection.
    void laFilaElegidaDejaVerLosEstados()
    {
        Cliente c;
        auto v = Abrir(c, Servicio(c, "1003", 14));
        QVERIFY(v);
        vaSpread* g = v->grdConductores;
        const int primera = v->Candidatos.PrimeraColumnaDia();
        int fila = 0, col = 0;
        // Looks for the first day cell with a state near the top left corner, within twelve rows
        // and eleven day columns. The pixels are read from an image of the grid later, so the cell
        // must lie inside what is shown. Finding one ends both loops, the outer through fila.
        for (int f = 1; f <= std::min(g->MaxRows(), 12) && !fila; ++f)
            for (int k = primera; k <= std::min(g->MaxCols(), primera + 10); ++k)
                if (!g->GetText(k, f).trimmed().isEmpty()) {
                    fila = f;
                    col = k;
                    break;
                }
        QVERIFY(fila > 0);
        // The colour is taken before the row is selected, so the comparison is with the state's
        // own colour and not with whatever the selection leaves.
        const QColor estado = g->Efectivo(col, fila).fondo;
        v->resize(1366, 768);
        v->show();
        // The click and the image need a window that is really on screen, with its final size and
        // layout.
        QVERIFY(QTest::qWaitForWindowExposed(v.get()));
        QVERIFY(Usuario::ClicCelda(g, Columna(g, "Nombre"), fila));
        QCOMPARE(g->ActiveRow(), fila);
        const QImage imagen = g->grab().toImage();
        const QRect dia = g->RectanguloCelda(col, fila), nombre = g->RectanguloCelda(Columna(g, "Nombre"), fila);
        QCOMPARE(QColor(imagen.pixel(dia.center())), estado);
        // The name cell is sampled three pixels from its right edge, at mid height, and not at its
        // centre, where a letter could be. The day cell is read at its centre, away from the frame
        // the selection draws.
        QCOMPARE(QColor(imagen.pixel(nombre.right() - 3, nombre.center().y())), g->palette().color(QPalette::Highlight));
    }

    // A booking that would replace other people's open bookings of the
    // role on the picked days lists them first and asks, No by default (No
    // sends nothing). The rule is the server's: a booking of the role whose
    // stages meet the new ones, the edge stage included, or one on the
    // whole trip; not one of stages beside them, not another role, and the
    // person's own is replaced without being listed. After the commit one
    // box lists the days refused, the days stored and the bookings replaced.
    void unaReservaQueReemplazaOtras()
    {
        Cliente c;
        // The person who books and four others with different relations to the booking. They are
        // fetched together, before any insert, so the offsets 0 to 4 stay valid.
        const QString a = Libre(c), b = Libre(c, "Conductor", 1), cc = Libre(c, "Conductor", 2),
                      d = Libre(c, "Conductor", 3), e = Libre(c, "Conductor", 4);
        QVERIFY2(!e.isEmpty(), "The demo has fewer than five free drivers");
        const QString id14 = Servicio(c, "1003", 14), id15 = Servicio(c, "1003", 15);
        QVERIFY(!id14.isEmpty() && !id15.isEmpty());
        // The new booking is driver 1 on stages 2 to 4. On day 14, b holds 1-2 and meets it at
        // stage 2, while cc holds 5-6 and does not. On day 15, d has the whole trip and meets it,
        // e is driver 2 and does not count, and a's own 3-3 is replaced without being listed.
        c.Sql(QStringLiteral("INSERT INTO ServiciosPersonalPreasignado (ServicioId, Rol, Empresa, Legajo, OrdenDesde, "
                             "OrdenHasta, AltaUsuario, AltaFecha) VALUES (%1, 'C1', 'ZOL', %3, 1, 2, 'OTRO', %8), "
                             "(%1, 'C1', 'ZOL', %4, 5, 6, 'OTRO', %8), "
                             "(%2, 'C1', 'ZOL', %5, NULL, NULL, 'OTRO', %8), "
                             "(%2, 'C2', 'ZOL', %6, 2, 4, 'OTRO', %8), "
                             "(%2, 'C1', 'ZOL', %7, 3, 3, 'SUPERV', %8)")
                  .arg(id14, id15, b, cc, d, e, a, Pruebas::AhoraSql()));
        const auto nombre = [&](const QString& legajo) {
            return c.Valor(QStringLiteral("SELECT Apellido || ', ' || Nombres FROM Personal WHERE Legajo = ") + legajo);
        };
        const QString lineaB = Salida(c, id14) + " Conductor 1: " + b + " - " + nombre(b);
        const QString lineaD = Salida(c, id15) + " Conductor 1: " + d + " - " + nombre(d);
        // Day 16 is refused by the server.
        RechazoServidor rechazo(QStringLiteral("Servicios_Personal_PreAsignar"), QStringLiteral("El servicio no corre ese día"));
        // Argument 9 is the day's start, in the procedure's order of parameters. Only the call for
        // day 16 is refused, so the same run has both stored and refused days.
        rechazo.Cuando([&](const QStringList& args) { return args.value(9).startsWith(Dia(c, 16).toString("MM/dd/yyyy")); });
        auto v = Abrir(c, id14);
        QVERIFY(v);
        v->TramosSoltados(v->ColRol1, 2, v->ColRol1, 4);
        QCOMPARE(v->TipoAsignacion, int(frmChoferesPreasignar::Conductor1));
        Elegir(v->grdConductores, a);
        Picar(*v, {Dia(c, 14), Dia(c, 15), Dia(c, 16)});
        const QStringList antes14 = Preasignados(c, id14), antes15 = Preasignados(c, id15);

        // No answer is queued, so the box takes its default button. The recorded answer must be
        // No, and no call to the booking procedure may have been made: the question comes before
        // anything is sent.
        Pruebas::LimpiarGanchos();
        v->PreAsignar();
        QStringList textos = Pruebas::TextosMostrados();
        QCOMPARE(textos.size(), 1);
        QVERIFY2(textos.first().startsWith("La preasignación reemplazará estas preasignaciones pendientes:"),
                 qPrintable(textos.first()));
        QVERIFY2(textos.first().contains(lineaB) && textos.first().contains(lineaD), qPrintable(textos.first()));
        QVERIFY2(textos.first().contains("(reservó OTRO)"), qPrintable(textos.first()));
        for (const QString& fuera : {cc, e, a})
            QVERIFY2(!textos.first().contains(": " + fuera + " - "), qPrintable(fuera + ": " + textos.first()));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().respuesta, int(vb::vbNo));
        QCOMPARE(rechazo.Llamadas(), 0);
        QCOMPARE(Preasignados(c, id14), antes14);
        QCOMPARE(Preasignados(c, id15), antes15);
        QVERIFY(!v->Exito);

        // Yes to the list and to the confirmation.
        Pruebas::LimpiarGanchos();
        // Two answers for two questions, in the order they appear: first the list of replaced
        // bookings, then the confirmation. The third box is a notice and needs none.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // The stages and the person are chosen again for the second try. The picked days are not,
        // so they must have survived the refusal.
        v->TramosSoltados(v->ColRol1, 2, v->ColRol1, 4);
        Elegir(v->grdConductores, a);
        v->PreAsignar();
        textos = Pruebas::TextosMostrados();
        QCOMPARE(textos.size(), 3);
        const QString aviso = textos.last();
        // The box keeps a fixed order, with a blank line between the parts: days refused, days
        // stored, bookings replaced. Day 16 appears only in the first part.
        QVERIFY2(aviso.startsWith("No se realizó la preasignación de estos días:\r\n" + Dia(c, 16).toString("dd/MM/yyyy") +
                                  ": El servicio no corre ese día\r\n\r\nSe realizó la preasignación de estos días:\r\n" +
                                  Dia(c, 14).toString("dd/MM/yyyy") + "\r\n" + Dia(c, 15).toString("dd/MM/yyyy") +
                                  "\r\n\r\nSe reemplazaron estas preasignaciones pendientes:\r\n"),
                 qPrintable(aviso));
        QVERIFY2(aviso.contains(lineaB) && aviso.contains(lineaD) && !aviso.contains(": " + cc + " - "), qPrintable(aviso));
        QVERIFY(v->Exito);
        // 02 marks a booking that was replaced and 00 one still open. On day 14, b goes to 02 and
        // cc stays. On day 15, d and a's earlier 3-3 go to 02 and e stays. The new booking comes
        // last on both days because the list follows the order of booking.
        QCOMPARE(Preasignados(c, id14), QStringList({"C1 " + b + " 1-2 02", "C1 " + cc + " 5-6 00", "C1 " + a + " 2-4 00"}));
        QCOMPARE(Preasignados(c, id15), QStringList({"C1 " + d + " - 02", "C2 " + e + " 2-4 00", "C1 " + a + " 3-3 02",
                                                     "C1 " + a + " 2-4 00"}));
        // The replaced row keeps the reason and the user who caused it, SUPERV, not OTRO, who had
        // made the booking.
        QCOMPARE(c.Valor("SELECT ModificacionMensaje || '/' || ModificacionUsuario FROM ServiciosPersonalPreasignado "
                         "WHERE Legajo = " + b),
                 QString("Reemplazada por una nueva preasignación/SUPERV"));
    }

    // A fixed pair asks about what it replaces in either role.
    void unaParejaQueReemplaza()
    {
        Cliente c;
        const QString x = Libre(c);
        const QString id = Servicio(c, "1003", 15);
        // The other person is driver 2 on the last stage alone. The pair is booked on the whole
        // service, so it meets him with its second half, which shows that both roles are looked
        // at.
        c.Sql(QStringLiteral("INSERT INTO ServiciosPersonalPreasignado (ServicioId, Rol, Empresa, Legajo, OrdenDesde, "
                             "OrdenHasta, AltaUsuario, AltaFecha) VALUES (%1, 'C2', 'ZOL', %2, 8, 8, 'OTRO', %3)")
                  .arg(id, x, Pruebas::AhoraSql()));
        // With states left on either driver, the question about them could come first and there
        // would be more than one box. Here the only box must be the list of replacements.
        c.Sql("DELETE FROM PersonalEstadosDias WHERE Legajo IN (SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' "
              "AND Pareja = 3)");
        auto v = Abrir(c, id);
        QVERIFY(v);
        v->CambiarTipoAsignacion(frmChoferesPreasignar::Pareja);
        const QString primero = c.Valor("SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' AND Pareja = 3 AND Mitad = 1");
        Elegir(v->grdConductores, primero);
        Picar(*v, {Dia(c, 15)});
        Pruebas::LimpiarGanchos();
        // The unanswered box takes its default, No, so the pair is not booked and the other
        // person's row stays open.
        v->PreAsignar();
        const QStringList textos = Pruebas::TextosMostrados();
        QVERIFY2(textos.size() == 1, qPrintable(textos.join(" | ")));
        QVERIFY2(textos.first().contains(Salida(c, id) + " Conductor 2: " + x + " - "), qPrintable(textos.first()));
        QCOMPARE(Preasignados(c, id), QStringList({"C2 " + x + " 8-8 00"}));
    }

    // Another user books someone else in the role after the window looked
    // and before it sends: the booking still replaces it, and the box
    // after it says so. A booking the server refuses outright is its one
    // message besides the confirmation, and books nothing; a driver's
    // error stops the days after it, which are named.
    void otraReservaEntreLaConsultaYElEnvio()
    {
        Cliente c;
        const QString a = Libre(c), b = Libre(c, "Conductor", 1);
        const QString id14 = Servicio(c, "1003", 14);
        auto v = Abrir(c, id14);
        QVERIFY(v);
        v->TramosSoltados(v->ColRol1, 1, v->ColRol1, 8);
        Elegir(v->grdConductores, a);
        Picar(*v, {Dia(c, 14)});
        // The function runs just before the booking procedure does. By then the window has already
        // asked what would be replaced and found nothing, so the new row falls between the look-up
        // and the sending.
        AntesDeLlamada otro(QStringLiteral("Servicios_Personal_PreAsignar"), [&] {
            QCOMPARE(c.servidor.EjecutarSql(QStringLiteral("INSERT INTO ServiciosPersonalPreasignado (ServicioId, Rol, "
                                                           "Empresa, Legajo, OrdenDesde, OrdenHasta, AltaUsuario, AltaFecha) "
                                                           "VALUES (%1, 'C1', 'ZOL', %2, 4, 4, 'OTRO', %3)")
                                                .arg(id14, b, Pruebas::AhoraSql())),
                     QString());
        });
        otro.SoloLaVez(1);
        Pruebas::LimpiarGanchos();
        v->PreAsignar();
        QCOMPARE(otro.Veces(), 1);
        const QStringList textos = Pruebas::TextosMostrados();
        // Two boxes: the confirmation and the final notice. The list of replacements does not come
        // up beforehand because the look-up found none, and the notice tells of the one that was
        // replaced anyway.
        QCOMPARE(textos.size(), 2);
        QVERIFY2(textos.first().startsWith("Por favor, confirme su selección"), qPrintable(textos.first()));
        QVERIFY2(textos.last().startsWith("Se realizó la preasignación de estos días:\r\n" + Dia(c, 14).toString("dd/MM/yyyy") +
                                          "\r\n\r\nSe reemplazaron estas preasignaciones pendientes:\r\n" + Salida(c, id14) +
                                          " Conductor 1: " + b + " - "),
                 qPrintable(textos.last()));
        QCOMPARE(Preasignados(c, id14), QStringList({"C1 " + b + " 4-4 02", "C1 " + a + " 1-8 00"}));
    }

    void unaReservaRechazadaPorElServidor()
    {
        // The server can refuse in two ways. An answer with an error belongs to its day, and the
        // window goes on to the next. A driver error stops the run, and the remaining days are not
        // sent.
        for (const RechazoServidor::Forma forma : {RechazoServidor::Forma::Respuesta, RechazoServidor::Forma::Error}) {
            Cliente c;
            const QString a = Libre(c);
            const QString id14 = Servicio(c, "1003", 14), id15 = Servicio(c, "1003", 15);
            auto v = Abrir(c, id14);
            QVERIFY(v);
            v->TramosSoltados(v->ColRol2, 2, v->ColRol2, 3);
            Elegir(v->grdConductores, a);
            Picar(*v, {Dia(c, 14), Dia(c, 15)});
            const QStringList antes14 = Preasignados(c, id14), antes15 = Preasignados(c, id15);
            // The refusal is set up after the window is open and the bookings are noted. It ends
            // with the round, before the window and the session, which were created earlier.
            RechazoServidor rechazo(QStringLiteral("Servicios_Personal_PreAsignar"),
                                    QStringLiteral("La preasignación está cerrada"), forma);
            Pruebas::LimpiarGanchos();
            v->PreAsignar();
            const QStringList textos = Pruebas::TextosMostrados();
            QVERIFY2(textos.size() >= 2 && textos.first().startsWith("Por favor, confirme su selección"),
                     qPrintable(textos.join(" | ")));
            if (forma == RechazoServidor::Forma::Respuesta) {
                // Both days were tried, since a refusal by answer does not stop the run. There is
                // a confirmation and one box naming both days, each with its reason.
                QCOMPARE(rechazo.Rechazadas(), 2);
                QCOMPARE(textos.size(), 2);
                QCOMPARE(textos.last(), "No se realizó la preasignación de estos días:\r\n" +
                                            Dia(c, 14).toString("dd/MM/yyyy") + ": La preasignación está cerrada\r\n" +
                                            Dia(c, 15).toString("dd/MM/yyyy") + ": La preasignación está cerrada");
            } else {
                // The driver's own box, then the day it left unsent.
                QCOMPARE(rechazo.Rechazadas(), 1);
                // Only the first day reached the server. The boxes are the confirmation, the
                // driver's own message and the list of days not sent, which has the second day
                // alone because the first was sent and failed.
                QCOMPARE(textos.size(), 3);
                QVERIFY2(textos.at(1).contains("La preasignación está cerrada"), qPrintable(textos.at(1)));
                QCOMPARE(textos.last(), "No se enviaron estos días:\r\n" + Dia(c, 15).toString("dd/MM/yyyy"));
            }
            QCOMPARE(Preasignados(c, id14), antes14);
            QCOMPARE(Preasignados(c, id15), antes15);
            QVERIFY(!v->Exito);
            // What the user chose stays: the person, the stages and the days.
            QCOMPARE(v->grdConductores->GetText(Columna(v->grdConductores, "Legajo"), v->grdConductores->ActiveRow()).trimmed(), a);
            QCOMPARE(v->OrdenDesde, 2);
            QCOMPARE(v->OrdenHasta, 3);
            QCOMPARE(v->grdFechasSeleccionadas->MaxRows(), 2);
        }
    }

    // A booking the user makes in the shown window, of one person or of a
    // fixed pair, on a service's stages or on a whole off-line trip, that
    // the server refuses (or whose look-up of what it would replace fails):
    // the refusal is the one message after the confirmation, nothing is
    // booked, the off-line crew panel still shows who really holds the
    // trip, and the person and the day stay chosen, so pressing "Asignar"
    // again books once the server takes it.
    void laReservaRechazadaEnLaVentana_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<bool>("pareja");
        QTest::addColumn<bool>("fueraLinea");
        QTest::addColumn<int>("forma");
        // The kind of refusal travels through the data table as a number and is turned back into
        // the enumeration where the refusal is built.
        const int error = int(RechazoServidor::Forma::Error), respuesta = int(RechazoServidor::Forma::Respuesta);
        QTest::newRow("una persona") << "Servicios_Personal_PreAsignar" << false << false << respuesta;
        QTest::newRow("una pareja") << "Servicios_Personal_PreAsignarPar" << true << false << respuesta;
        QTest::newRow("una pareja, error") << "Servicios_Personal_PreAsignarPar" << true << false << error;
        QTest::newRow("fuera de línea") << "Servicios_FueraLinea_Personal_PreAsignar" << false << true << respuesta;
        QTest::newRow("fuera de línea, error") << "Servicios_FueraLinea_Personal_PreAsignar" << false << true << error;
        QTest::newRow("pareja fuera de línea") << "Servicios_Personal_PreAsignarPar_FueraLinea" << true << true << respuesta;
        // The last two rows fail the look-up that runs before the confirmation. The booking
        // procedure is not reached, and the user must not be asked to confirm something that could
        // not be checked.
        QTest::newRow("lo que reemplazaría") << "Servicios_Personal_PreAsignar_Reemplazos" << false << false << error;
        QTest::newRow("lo que reemplazaría una pareja fuera de línea")
            << "Servicios_Personal_PreAsignar_Reemplazos" << true << true << error;
    }
    void laReservaRechazadaEnLaVentana()
    {
        QFETCH(QString, procedimiento);
        QFETCH(bool, pareja);
        QFETCH(bool, fueraLinea);
        QFETCH(int, forma);
        Cliente c;
        const QString id = fueraLinea ? c.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'FL' AND "
                                                "date(Fecha) >= " + Pruebas::HoySql(7) + " ORDER BY Fecha LIMIT 1")
                                      : Servicio(c, "1003", 14);
        QVERIFY2(!id.isEmpty(), "the demo has no service of that kind ahead");
        QStringList personas;
        // The states of both drivers are removed to keep the question about states away. Ordering
        // by Mitad puts the first driver at the front; he is the one looked for in the list.
        if (pareja) {
            c.Sql("DELETE FROM PersonalEstadosDias WHERE Legajo IN (SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' "
                  "AND Pareja = 3)");
            personas = c.Valor("SELECT group_concat(Legajo) FROM (SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' "
                               "AND Pareja = 3 ORDER BY Mitad)").split(',');
        } else {
            personas << Libre(c);
        }
        QVERIFY2(!personas.first().isEmpty(), "the demo has nobody free for the booking");
        auto v = Abrir(c, id);
        QVERIFY(v);
        v->resize(1366, 740);
        QVERIFY(Usuario::Mostrar(v.get()));
        // The pair button refills the list, so it is pressed before the row and the columns are
        // looked up.
        if (pareja)
            QVERIFY(Usuario::Pulsar(v->findChild<QPushButton*>("cmdTipoAsigPar")));
        vaSpread* g = v->grdConductores;
        const int fila = Fila(g, "Legajo", personas.first());
        QVERIFY2(fila > 0, qPrintable(personas.first()));
        QVERIFY(Usuario::ClicCelda(g, Columna(g, "Nombre"), fila));
        const QDate dia = Salida(c, id).isEmpty() ? QDate() : QDate::fromString(Salida(c, id).left(10), "dd/MM/yyyy");
        QVERIFY(Usuario::Clic(v->ssCalendario, v->ssCalendario->RectanguloDia(dia).center()));
        QCOMPARE(v->grdFechasSeleccionadas->MaxRows(), 1);
        const QStringList antes = Preasignados(c, id);
        // The three labels of the crew panel as one text. It must be the same after the refusal:
        // the panel shows stored bookings, not the one just attempted.
        const QString tripulacion = v->lblConductor1->text() + '|' + v->lblConductor2->text() + '|' + v->lblAzafata->text();
        const QString mensaje = QStringLiteral("La preasignación está cerrada");
        {
            // The refusal lasts for this block only. Once it closes, the same procedure works
            // again, and the second press tests the window as the refusal left it.
            RechazoServidor rechazo(procedimiento, mensaje, RechazoServidor::Forma(forma));
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(v->cmdAsignar));
            QCOMPARE(rechazo.Rechazadas(), 1);
            QStringList textos = Pruebas::TextosMostrados();
            QVERIFY2(!textos.isEmpty(), "nothing was said");
            // The last box is taken out and checked by itself. What remains is what came before
            // it: one confirmation, or nothing when the look-up failed.
            const QString ultimo = textos.takeLast();
            if (forma == int(RechazoServidor::Forma::Respuesta))
                QCOMPARE(ultimo, "No se realizó la preasignación de estos días:\r\n" + dia.toString("dd/MM/yyyy") + ": " + mensaje);
            else
                QCOMPARE(ultimo, mensaje);
            // Before it only the confirmation, and none when the look-up failed.
            QCOMPARE(textos.size(), procedimiento.endsWith("_Reemplazos") ? 0 : 1);
            for (const QString& t : textos)
                QVERIFY2(t.startsWith("Por favor, confirme su selección"), qPrintable(t));
            QCOMPARE(Preasignados(c, id), antes);
            QVERIFY(!v->Exito);
            QVERIFY(v->isVisible());
            QCOMPARE(v->lblConductor1->text() + '|' + v->lblConductor2->text() + '|' + v->lblAzafata->text(), tripulacion);
            // The person and the day must still be chosen, because the second press of the button
            // does not choose them again.
            QCOMPARE(g->GetText(Columna(g, "Legajo"), g->ActiveRow()).trimmed(), personas.first());
            QCOMPARE(v->grdFechasSeleccionadas->MaxRows(), 1);
        }
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(v->cmdAsignar));
        QVERIFY2(v->Exito, qPrintable(Pruebas::TextosMostrados().join(" | ")));
        const QStringList despues = Preasignados(c, id);
        // The pattern wants one open row per person as driver 1 or 2, on any stages. "C1 legajo
        // 1-8 00" matches, and so does "C1 legajo - 00" of an off-line trip.
        for (const QString& persona : personas)
            QVERIFY2(despues.filter(QRegularExpression("^C[12] " + persona + " .* 00$")).size() == 1, qPrintable(despues.join(" | ")));
        if (fueraLinea)
            QVERIFY(!v->lblConductor1->text().isEmpty());
    }

    // The administration's confirmation and cancellation the server refuses,
    // ticked and applied as the user does: the row says so and stays open,
    // the service keeps its crew; the confirmation's own check (the person
    // no longer active, as another user left him meanwhile) keeps it open too.
    void laAdministracionRechazada_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<bool>("propia"); // the procedure's own check, else a driver error
        QTest::addColumn<QString>("enLaFila");
        QTest::newRow("confirmar") << "Servicios_Personal_Preasignado_Confirmar" << false
                                   << "El servidor no respondió: la preasignación quedó como estaba";
        QTest::newRow("cancelar") << "Servicios_Personal_Preasignado_Cancelar" << false
                                  << "El servidor no respondió: la preasignación quedó como estaba";
        QTest::newRow("confirmar a quien ya no está activo") << "Servicios_Personal_Preasignado_Confirmar" << true
                                                               << "ya no es un conductor activo";
    }
    void laAdministracionRechazada()
    {
        QFETCH(QString, procedimiento);
        QFETCH(bool, propia);
        QFETCH(QString, enLaFila);
        Cliente c;
        const QString a = Libre(c);
        const QString id = Servicio(c, "1003", 16);
        QVERIFY(!a.isEmpty() && !id.isEmpty());
        c.Sql(QStringLiteral("INSERT INTO ServiciosPersonalPreasignado (ServicioId, Rol, Empresa, Legajo, OrdenDesde, "
                             "OrdenHasta, AltaUsuario, AltaFecha) VALUES (%1, 'C2', 'ZOL', %2, 1, 8, 'OTRO', datetime('now'))")
                  .arg(id, a));
        // The crew is read from both places a confirmation writes to: the driver 2 of the service
        // and the person's stage rows. One query run before and after shows a change in either.
        const QString tripulacion = "SELECT coalesce(Chofer2, '') || '|' || (SELECT count(*) FROM ServiciosTramosPersonal "
                                    "WHERE ServicioId = " + id + " AND Legajo = " + a + ") FROM Servicios WHERE ServicioId = " + id;
        const QString antes = c.Valor(tripulacion);
        auto w = Administracion(16, 16, QStringLiteral("1003"));
        QVERIFY(w);
        QVERIFY(Usuario::Mostrar(w.get()));
        using A = frmServiciosPersonalPreasignado;
        vaSpread* g = w->grServiciosPersonalPreasignado;
        const int fila = FilaAdministrada(*w, a, Dia(c, 16));
        QVERIFY(fila > 0);
        // The end of the procedure's name tells which of the two boxes has to be ticked.
        const bool confirmar = procedimiento.endsWith("_Confirmar");
        QVERIFY(Usuario::ClicCelda(g, w->Col[confirmar ? A::Asignar : A::Cancelar], fila));
        QCOMPARE(g->GetText(w->Col[confirmar ? A::Asignar : A::Cancelar], fila).trimmed(), QString("1"));
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        // In the first case the person is made inactive just before the call, after the window has
        // listed him, and the real procedure finds it out and refuses. In the other the procedure
        // does not run, and a driver error takes its place.
        if (propia)
            otro = std::make_unique<AntesDeLlamada>(procedimiento, [&] {
                c.servidor.EjecutarSql("UPDATE Personal SET Activo = 'N' WHERE Legajo = " + a);
            });
        else
            rechazo = std::make_unique<RechazoServidor>(procedimiento, QStringLiteral("Se perdió la conexión"),
                                                        RechazoServidor::Forma::Error);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(w->cmdAplicar));
        // The procedure's own refusal is written in the row and shows no box. A driver error shows
        // its box once, and the row adds that the booking stayed as it was.
        QCOMPARE(Pruebas::TextosMostrados(), propia ? QStringList() : QStringList{"Se perdió la conexión"});
        QVERIFY2(g->GetText(w->Col[A::Mensaje], fila).contains(enLaFila), qPrintable(g->GetText(w->Col[A::Mensaje], fila)));
        // The grid and the database must agree that the booking is still open, so the user can try
        // again.
        QCOMPARE(g->GetText(w->Col[A::Estado], fila), QString("00"));
        QCOMPARE(c.Valor("SELECT Estado FROM ServiciosPersonalPreasignado WHERE ServicioId = " + id + " AND Legajo = " + a),
                 QString("00"));
        QCOMPARE(c.Valor(tripulacion), antes);
        QVERIFY(w->isVisible());
    }

    // A picked day books the trip of the code that leaves in it, from its
    // first minute to its last: a departure at 23:59 belongs to its day and
    // one at 00:00 to the next, clicked on the shown calendar (off-line
    // trips, booked whole).
    void elDiaElegidoVaDeCeroAVeintitresCincuentaYNueve_data()
    {
        QTest::addColumn<int>("elegido");   // 0 the day of the 23:59 departure, 1 the next
        QTest::newRow("el día de las 23:59") << 0;
        QTest::newRow("el día siguiente, a las 00:00") << 1;
    }
    void elDiaElegidoVaDeCeroAVeintitresCincuentaYNueve()
    {
        QFETCH(int, elegido);
        Cliente c;
        // The limit is raised so that the day after the departure falls inside the window and can
        // be clicked in the second case.
        c.Sql("UPDATE PersonalAsignacionOpciones SET MaxDiasPreasignado = 5 WHERE Empresa = 'ZOL'");
        const QDate dia = Dia(c, 20);
        // Two off-line trips of one code leave a minute apart, at 23:59 and at 00:00 of the next
        // day. A range that ended too early would miss the first, and one that ran over would take
        // the second as well.
        c.Sql(QStringLiteral("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, Llegada, KmsPactados) VALUES "
                             "('ZOL', 'T950', '%1 23:59:00', 'FL', '%2 08:00:00', 500), "
                             "('ZOL', 'T950', '%2 00:00:00', 'FL', '%2 09:00:00', 500)")
                  .arg(dia.toString(Qt::ISODate), dia.addDays(1).toString(Qt::ISODate)));
        const QString tarde = c.Valor("SELECT ServicioId FROM Servicios WHERE Servicio = 'T950' AND Fecha = '" + dia.toString(Qt::ISODate)
                                      + " 23:59:00'");
        const QString temprano = c.Valor("SELECT ServicioId FROM Servicios WHERE Servicio = 'T950' AND Fecha = '"
                                         + dia.addDays(1).toString(Qt::ISODate) + " 00:00:00'");
        const QString a = Libre(c);
        QVERIFY(!a.isEmpty());
        auto v = Abrir(c, tarde);
        QVERIFY(v);
        QVERIFY(Usuario::Mostrar(v.get()));
        QVERIFY(Usuario::Pulsar(v->cmdTipoAsigC1));
        vaSpread* g = v->grdConductores;
        const int fila = Fila(g, "Legajo", a);
        QVERIFY(fila > 0);
        QVERIFY(Usuario::ClicCelda(g, Columna(g, "Nombre"), fila));
        const QDate picado = dia.addDays(elegido);
        QVERIFY2(v->ssCalendario->DiaHabilitado(picado), qPrintable(picado.toString()));
        QVERIFY(Usuario::Clic(v->ssCalendario, v->ssCalendario->RectanguloDia(picado).center()));
        QCOMPARE(v->grdFechasSeleccionadas->MaxRows(), 1);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(v->cmdAsignar));
        QVERIFY2(v->Exito, qPrintable(Pruebas::TextosMostrados().join(" | ")));
        // Both trips are checked in each case: the one of the clicked day has the booking and its
        // neighbour has none. With elegido 0 the counts are 1 and 0; with 1 they are 0 and 1.
        QCOMPARE(Preasignados(c, tarde).filter("C1 " + a + " ").size(), elegido == 0 ? 1 : 0);
        QCOMPARE(Preasignados(c, temprano).filter("C1 " + a + " ").size(), elegido == 1 ? 1 : 0);
    }

    // The administration lists the pre-assignments of the departures in the
    // range typed, a day's first and last minute included: from = to, a
    // range ending today, the days before and after, an inverted range.
    void elRangoDeLaAdministracion_data()
    {
        QTest::addColumn<int>("desde");   // from today
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("listadas");   // of the departures at today 00:00, today 23:59, tomorrow 00:00
        QTest::newRow("hoy") << 0 << 0 << "hoy 00:00,hoy 23:59";
        QTest::newRow("hasta hoy") << -3 << 0 << "hoy 00:00,hoy 23:59";
        QTest::newRow("hasta ayer") << -3 << -1 << "";
        QTest::newRow("mañana") << 1 << 1 << "mañana 00:00";
        QTest::newRow("al revés") << 1 << 0 << "";
    }
    void elRangoDeLaAdministracion()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, listadas);
        Cliente c;
        const QDate hoy = c.Hoy();
        const QString a = Libre(c);
        QVERIFY(!a.isEmpty());
        // The departures stand at both edges of today and at the first minute of tomorrow. A
        // search for today must list the first two and leave the third, whether or not the range
        // began earlier.
        const QList<std::pair<QString, QString>> salidas = {{"hoy 00:00", hoy.toString(Qt::ISODate) + " 00:00:00"},
                                                            {"hoy 23:59", hoy.toString(Qt::ISODate) + " 23:59:00"},
                                                            {"mañana 00:00", hoy.addDays(1).toString(Qt::ISODate) + " 00:00:00"}};
        for (const auto& [nombre, fecha] : salidas) {
            c.Sql(QStringLiteral("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, Llegada, KmsPactados) VALUES "
                                 "('ZOL', 'T960', '%1', 'AC', datetime('%1', '+6 hours'), 500)")
                      .arg(fecha));
            // The service's id is taken from the row just inserted, by code and exact time. The
            // same person is booked on the three departures, so his legajo and the time are enough
            // to recognise each row.
            c.Sql(QStringLiteral("INSERT INTO ServiciosPersonalPreasignado (ServicioId, Rol, Empresa, Legajo, AltaUsuario, AltaFecha) "
                                 "SELECT ServicioId, 'C1', 'ZOL', %1, 'OTRO', datetime('now') FROM Servicios WHERE Servicio = 'T960' "
                                 "AND Fecha = '%2'")
                      .arg(a, fecha));
        }
        // The window is built here and not through Administracion, which sets the dates by code.
        // This test types them, so it also covers how the fields take what is written.
        auto w = std::make_unique<frmServiciosPersonalPreasignado>();
        w->Empresa = QStringLiteral("ZOL Zolm Bus");
        w->PorAgenciaTrafico = false;
        w->AgenciaTraficoCodigo = QStringLiteral("RET001 Retiro");
        QVERIFY(w->Cargar());
        QVERIFY(Usuario::Mostrar(w.get()));
        // Eight digits with no separators are typed over the old date, and Tab leaves the field
        // before the next one is written.
        QVERIFY(Usuario::EscribirSobre(w->dtFechaDesde, hoy.addDays(desde).toString("ddMMyyyy")));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(w->dtFechaHasta, hoy.addDays(hasta).toString("ddMMyyyy")));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Escribir(w->txtServicioCodigo, "T960"));
        QVERIFY(Usuario::Pulsar(w->cmdBuscar));
        using A = frmServiciosPersonalPreasignado;
        const vaSpread* g = w->grServiciosPersonalPreasignado;
        QStringList vistas;
        // The outer loop follows the grid, so the names come out in the order of its rows. "hoy
        // 00:00,hoy 23:59" therefore also needs the earlier departure to be listed first.
        for (int f = 1; f <= g->MaxRows(); ++f)
            for (const auto& [nombre, fecha] : salidas)
                if (g->GetText(w->Col[A::Legajo], f) == a
                    && g->GetText(w->Col[A::Fecha], f).startsWith(QDateTime::fromString(fecha, "yyyy-MM-dd HH:mm:ss").toString("dd/MM/yyyy HH:mm")))
                    vistas << nombre;
        QCOMPARE(vistas.join(','), listadas);
    }

    // The partner is the other row with the pair's number wherever it stands
    // after a sort; the one the server listed first drives as driver 1.
    void laParejaTrasOrdenar()
    {
        Cliente c;
        const QString id = Servicio(c, "1003", 15);
        auto v = Abrir(c, id);
        QVERIFY(v);
        v->CambiarTipoAsignacion(frmChoferesPreasignar::Pareja);
        vaSpread* g = v->grdConductores;
        const QString primero = c.Valor("SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' AND Pareja = 3 AND Mitad = 1");
        const QString segundo = c.Valor("SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' AND Pareja = 3 AND Mitad = 2");
        // Sorting by name separates the two halves of a pair, which the server lists together. The
        // check below confirms that they really are apart, since otherwise the test would prove
        // nothing.
        v->Busqueda.OrdenarFilasGrilla(Columna(g, "Nombre"));
        const int f1 = Fila(g, "Legajo", primero), f2 = Fila(g, "Legajo", segundo);
        QVERIFY(f1 > 0 && f2 > 0);
        QVERIFY2(qAbs(f1 - f2) > 1, "the sort leaves the pair side by side");
        // The question is asked from each of the two rows and must give the same order. Who drives
        // first depends on the pair, not on the row the user clicked.
        for (int activa : {f1, f2}) {
            const ListaCandidatos::DosConductores par = v->Candidatos.ParejaDe(activa);
            QCOMPARE(par.Primero.Legajo, primero);
            QCOMPARE(par.Segundo.Legajo, segundo);
        }
        // The active row is the second driver's, and the booking still stores the other as C1 and
        // him as C2. No stages were selected, so both get 1-8.
        g->SetActiveCell(1, f2);
        Picar(*v, {Dia(c, 15)});
        v->PreAsignar();
        QCOMPARE(Preasignados(c, id), QStringList({"C1 " + primero + " 1-8 00", "C2 " + segundo + " 1-8 00"}));
        QVERIFY(v->Exito);
    }

    // An off-line trip: no stages, the crew panel, the month of the
    // departure in the single-role lists and the booking on the whole trip.
    void fueraDeLinea()
    {
        Cliente c;
        const QString id = c.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'FL' AND "
                                   "date(Fecha) = " + Pruebas::HoySql(9));
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL service off line nine days ahead");
        auto v = Abrir(c, id);
        QVERIFY(v);
        QVERIFY(v->grdRecorrido->isHidden());
        QVERIFY(!v->fraFueraLinea->isHidden());
        QCOMPARE(v->lblTituloTramos->text(), QString("Personal asignado a servicio fuera de linea"));
        // The trip already has a booking in the demo data, and the panel must show that person as
        // driver 1 on opening.
        const QString preasignado = c.Valor("SELECT Legajo FROM ServiciosPersonalPreasignado WHERE ServicioId = " + id);
        QCOMPARE(v->LegajoC1, preasignado);
        QVERIFY(!v->lblConductor1->text().isEmpty());
        const QDate salida = Dia(c, 9);
        // The day columns run from the first day column to the last of the grid, both included,
        // hence the added 1. A departure in a month of 30 days gives 30.
        QCOMPARE(v->grdConductores->MaxCols() - v->Candidatos.PrimeraColumnaDia() + 1, salida.daysInMonth());
        v->CambiarTipoAsignacion(frmChoferesPreasignar::Conductor2);
        const QString legajo = Libre(c);
        Elegir(v->grdConductores, legajo);
        Picar(*v, {salida});
        v->PreAsignar();
        // The booking has no stage numbers, which is how one on the whole trip is stored, so
        // nothing stands on either side of the dash.
        QVERIFY(Preasignados(c, id).contains("C2 " + legajo + " - 00"));
        QCOMPARE(v->LegajoC2, legajo);
        QVERIFY(v->Exito);
    }

    // The ticks: a final row is coloured and closed; a box ticked closes the
    // other one of its row; applying sends each ticked row on its own and
    // writes its answer in; a row the server does not answer, or whose key
    // is no number, says so in the row and is not counted as done.
    void laAdministracion()
    {
        Cliente c;
        // An empty search keeps the two ids hidden as well.
        auto vacia = Administracion(-400, -390);
        QVERIFY(vacia);
        QCOMPARE(vacia->grServiciosPersonalPreasignado->MaxRows(), 0);
        QVERIFY(vacia->grServiciosPersonalPreasignado->ColHidden(vacia->Col[frmServiciosPersonalPreasignado::ServicioId]));
        QVERIFY(vacia->grServiciosPersonalPreasignado->ColHidden(vacia->Col[frmServiciosPersonalPreasignado::PreasignadoId]));
        vacia.reset();
        auto a = Administracion(-5, 20);
        QVERIFY(a);
        vaSpread* g = a->grServiciosPersonalPreasignado;
        // The range from five days ago to twenty days ahead covers each booking of the demo data,
        // so the number of rows has to equal the table's count.
        QCOMPARE(g->MaxRows(), c.Numero("SELECT count(*) FROM ServiciosPersonalPreasignado"));
        QVERIFY(g->ColHidden(a->Col[frmServiciosPersonalPreasignado::PreasignadoId]));
        using A = frmServiciosPersonalPreasignado;
        // Only state 00 is open. 01 is green, any other final state is red, and both have their
        // two boxes locked. An open row has no colour of its own or plain white.
        for (int f = 1; f <= g->MaxRows(); ++f) {
            const QString estado = g->GetText(a->Col[A::Estado], f);
            const bool final = estado != "00";
            QCOMPARE(g->Efectivo(a->Col[A::Asignar], f).bloqueada, final);
            QCOMPARE(g->Efectivo(a->Col[A::Cancelar], f).bloqueada, final);
            const QColor fondo = g->Efectivo(a->Col[A::Nombre], f).fondo;
            if (estado == "01")
                QCOMPARE(fondo, QColor(210, 255, 210));
            else if (final)
                QCOMPARE(fondo, QColor(255, 168, 168));
            else
                QVERIFY(!fondo.isValid() || fondo == QColor(Qt::white));
        }
        // Three pending bookings of the departure in 12 days and the one of 2001.
        const QString pareja1 = c.Valor("SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' AND Pareja = 1 AND Mitad = 1");
        const int confirmar = FilaAdministrada(*a, pareja1, Dia(c, 12));
        const int cancelar = FilaAdministrada(
            *a, c.Valor("SELECT p.Legajo FROM ServiciosPersonalPreasignado p JOIN Servicios s USING (ServicioId) WHERE s.Servicio = '2001'"),
            Dia(c, 15));
        QVERIFY(confirmar > 0 && cancelar > 0);
        // Writing the cell by code does not count as a click, so the handler of a changed tick is
        // called by hand after each change. Ticking one box locks the other, and unticking it
        // opens it again.
        g->SetText(a->Col[A::Asignar], confirmar, "1");
        a->MarcaCambiada(a->Col[A::Asignar], confirmar);
        QVERIFY(g->Efectivo(a->Col[A::Cancelar], confirmar).bloqueada);
        g->SetText(a->Col[A::Asignar], confirmar, "0");
        a->MarcaCambiada(a->Col[A::Asignar], confirmar);
        QVERIFY(!g->Efectivo(a->Col[A::Cancelar], confirmar).bloqueada);
        g->SetText(a->Col[A::Asignar], confirmar, "1");
        a->MarcaCambiada(a->Col[A::Asignar], confirmar);
        g->SetText(a->Col[A::Cancelar], cancelar, "1");
        a->MarcaCambiada(a->Col[A::Cancelar], cancelar);
        // A formatting keeps a ticked row's other box closed.
        a->FormatearGrillaPreasignados();
        QVERIFY(g->Efectivo(a->Col[A::Cancelar], confirmar).bloqueada);
        a->AplicarMarcas();
        QCOMPARE(g->GetText(a->Col[A::Estado], confirmar), QString("01"));
        QCOMPARE(g->GetText(a->Col[A::EstadoDesc], confirmar), QString("Confirmada"));
        QCOMPARE(g->GetText(a->Col[A::Estado], cancelar), QString("02"));
        QCOMPARE(g->GetText(a->Col[A::UsrModif], cancelar), QString("SUPERV"));
        // The server's answer goes both to the message column and to the one that keeps the reason
        // of the last change.
        QCOMPARE(g->GetText(a->Col[A::Mensaje], confirmar), g->GetText(a->Col[A::MensajeModificacion], confirmar));
        QVERIFY(!g->GetText(a->Col[A::Mensaje], confirmar).isEmpty());
        QCOMPARE(g->Efectivo(a->Col[A::Nombre], confirmar).fondo, QColor(210, 255, 210));
        QCOMPARE(g->Efectivo(a->Col[A::Nombre], cancelar).fondo, QColor(255, 168, 168));
        QVERIFY(g->Efectivo(a->Col[A::Asignar], confirmar).bloqueada);
        QCOMPARE(c.Valor("SELECT Estado FROM ServiciosPersonalPreasignado WHERE PreasignadoId = " +
                         g->GetText(a->Col[A::PreasignadoId], confirmar)),
                 QString("01"));
        // Confirming puts the person on the service: one stage row as driver 1 for each of the
        // eight stages.
        QCOMPARE(c.Numero("SELECT count(*) FROM ServiciosTramosPersonal WHERE Rol = 'C1' AND Legajo = " + pareja1 +
                          " AND ServicioId = " + Servicio(c, "1003", 12)),
                 8);

        // No answer, a key that is no number, both boxes: the row says so and stays open.
        const int sinRespuesta = FilaAdministrada(
            *a, c.Valor("SELECT Legajo FROM ServiciosPersonalPreasignado WHERE Rol = 'AZ' AND Estado = '00' AND ServicioId = " +
                        Servicio(c, "1003", 12)),
            Dia(c, 12));
        const int sinClave = FilaAdministrada(
            *a, c.Valor("SELECT Legajo FROM ServiciosPersonalPreasignado WHERE ServicioId = " + Servicio(c, "1003", 13)),
            Dia(c, 13));
        QVERIFY(sinRespuesta > 0 && sinClave > 0);
        auto registro = std::make_shared<Registro>();
        // This substitute notes the call and answers with the right columns but no row, which is
        // how a missing answer looks to the window.
        Sustituto mudo(QStringLiteral("Servicios_Personal_Preasignado_Confirmar(@PreasignadoId, @Usuario)"),
                       [registro](Servidor::Contexto& ctx) {
                           registro->llamadas << QMap<QString, QString>{{"id", ctx.Variable("@PreasignadoId").ATexto()}};
                           ctx.Ejecutar(QStringLiteral("SELECT '' AS Estado, '' AS EstadoDescripcion, '' AS Mensaje WHERE 0"));
                       });
        g->SetText(a->Col[A::Asignar], sinRespuesta, "1");
        g->SetText(a->Col[A::Asignar], sinClave, "1");
        // The hidden key is spoiled on purpose. A text such as 8x must be stopped in the window,
        // so of the two ticked rows only one reaches the server.
        g->SetText(a->Col[A::PreasignadoId], sinClave, "8x");
        a->AplicarMarcas();
        QCOMPARE(registro->llamadas.size(), 1);
        for (int f : {sinRespuesta, sinClave}) {
            QCOMPARE(g->GetText(a->Col[A::Estado], f), QString("00"));
            // Yellow stands apart from the green and red of the final states. The tick stays and
            // the box stays open, so the row can be applied again.
            QCOMPARE(g->Efectivo(a->Col[A::Nombre], f).fondo, QColor(255, 255, 176));
            QCOMPARE(g->GetText(a->Col[A::Asignar], f), QString("1"));
            QVERIFY(!g->Efectivo(a->Col[A::Asignar], f).bloqueada);
        }
        QVERIFY(g->GetText(a->Col[A::Mensaje], sinRespuesta).startsWith("El servidor no respondió"));
        QCOMPARE(g->GetText(a->Col[A::Mensaje], sinClave), QString("La preasignación no tiene un identificador válido"));
    }

    // The filters' start, and the report of the range on screen with its
    // values quoted.
    void losFiltrosYElReporte_data()
    {
        QTest::addColumn<bool>("porAgencia");
        QTest::newRow("por empresa") << false;
        QTest::newRow("por agencia") << true;
    }
    void losFiltrosYElReporte()
    {
        QFETCH(bool, porAgencia);
        Cliente c;
        QTemporaryDir carpeta;
        frmServiciosPersonalPreasignado a;
        a.Empresa = QStringLiteral("ZOL Zolm Bus");
        a.PorAgenciaTrafico = porAgencia;
        a.AgenciaTraficoCodigo = QStringLiteral("RET001 Tráfico Retiro");
        QVERIFY(a.Cargar());
        QVERIFY(a.chkTodos->isChecked());
        QCOMPARE(a.cmbEstados->currentText(), QString("   <Todos>"));
        QCOMPARE(a.dtFechaDesde->Fecha(), RelojSistema::Hoy());
        QCOMPARE(a.dtFechaHasta->text(), a.dtFechaDesde->text());
        QCOMPARE(a.grServiciosPersonalPreasignado->MaxRows(), 0);
        // Writing a code unticks "all", and ticking "all" again empties the code. The two cannot
        // contradict each other when the search is made.
        a.txtServicioCodigo->setText("10'3");
        QVERIFY(!a.chkTodos->isChecked());
        a.chkTodos->click();
        QVERIFY(a.txtServicioCodigo->text().isEmpty());
        a.dtFechaHasta->SetFecha(RelojSistema::Hoy().addDays(20));
        a.cmdBuscar->click();
        QVERIFY(a.grServiciosPersonalPreasignado->MaxRows() > 0);
        // The code is written after the search and is not searched again. The report has to take
        // it from the field as it stands on printing.
        a.txtServicioCodigo->setText("1003");
        a.cmdImprimir->click();
        QCOMPARE(Vistas(), 1);
        Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        const QString desde = RelojSistema::Hoy().toString("yyyy-MM-dd") + " 00:00";
        // The two reports take their values in different positions, so each branch checks its own.
        // The codes are cut from the start of the text on screen: "RET001 Tráfico Retiro" gives
        // RET and "ZOL Zolm Bus" gives ZOL.
        if (porAgencia) {
            QVERIFY(r->ReportFileName.endsWith("Servicios_Personal_PreasignadoPorAgenciaTrafico.rpt"));
            QCOMPARE(r->StoredProcParam[2], QString("RET"));
            QCOMPARE(r->StoredProcParam[3], desde);
            QCOMPARE(r->StoredProcParam[5], QString("  "));
            QCOMPARE(r->Formulas[1], QString("fCodigoServicio = '1003'"));
            QCOMPARE(r->Formulas[2], QString("fEmpresa = 'ZOL'"));
        } else {
            QVERIFY(r->ReportFileName.endsWith("Servicios_Personal_PreasignadoporEmpresa.rpt"));
            QCOMPARE(r->StoredProcParam[0], QString("ZOL"));
            QCOMPARE(r->StoredProcParam[1], QString("1003"));
            QCOMPARE(r->StoredProcParam[2], desde);
            QCOMPARE(r->Formulas[0], QString("fCodigoServicio = '1003'"));
            QCOMPARE(r->Formulas[1], QString("fEmpresa = 'ZOL '"));
            QCOMPARE(r->Formulas[2], QString("fEstado = '   <Todos>'"));
        }
        const QString texto = TextoDelReporte(carpeta);
        QVERIFY2(!texto.startsWith("falla"), qPrintable(texto));
        QVERIFY2(texto.contains("1003"), qPrintable(texto.left(800)));
        // A quote in a value stays inside its formula.
        a.txtServicioCodigo->setText("10'3");
        a.cmdImprimir->click();
        // A quote inside a formula's text is written twice, so 10'3 becomes '10''3'. With a single
        // one the text would end after 10 and the rest would break the formula. The code's formula
        // is second in the agency report and first in the other.
        QCOMPARE(r->Formulas[porAgencia ? 1 : 0], QString("fCodigoServicio = '10''3'"));
    }

    // The staff location report: neither view shown chosen, the origin one
    // used until one is clicked; the head office preselected; the checks.
    void elReporteDeUbicacion()
    {
        Cliente c;
        QTemporaryDir carpeta;
        frmUbicacionPersonalReporte d;
        d.AgenciaTrafico = QStringLiteral("COR001 Tráfico Córdoba");
        QVERIFY(d.Cargar());
        QCOMPARE(d.windowTitle(), QString("Ubicación de Personal por Agencias de Tráfico"));
        QVERIFY(!d.Muestra[0]->isChecked() && !d.Muestra[1]->isChecked());
        QCOMPARE(d.cboCabeceradeTrafico->currentText().left(6), QString("COR001"));
        // The empty agency has to stop the printing with a message. The single preview counted
        // after the next print shows that this attempt opened none.
        d.cmbAgenciasTrafico->setEditText(QString());
        d.cmdImprimir->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Debe seleccionar Una Agencia Válida"}));
        d.cmbAgenciasTrafico->setCurrentIndex(0);
        d.cmdImprimir->click();
        QCOMPARE(Vistas(), 1);
        Plataforma::ControlReporte* r = FuncionesVarias::ControlReportePrograma();
        QVERIFY(r->ReportFileName.endsWith("Personal_UbicacionAgenciaTraficoOrigen1.rpt"));
        // The closing quote belongs to the formula's own text, so the ending is compared with it
        // included.
        QVERIFY(r->Formulas[6].endsWith("según Origen'"));
        QVERIFY(r->Formulas[6].contains("Ubicación de Personal Por Paradas"));
        QString texto = TextoDelReporte(carpeta);
        QVERIFY2(!texto.startsWith("falla"), qPrintable(texto));
        d.Muestra[1]->click();
        d.chkTodasEmpresa->setChecked(true);
        d.cmdImprimir->click();
        QVERIFY(r->ReportFileName.endsWith("Personal_UbicacionAgenciaTraficoDestino1.rpt"));
        // With all companies ticked the procedure receives one blank and the title's formula an
        // empty text. The company shown in the list is not sent.
        QCOMPARE(r->StoredProcParam[0], QString(" "));
        QCOMPARE(r->Formulas[0], QString("fEmpresa =  ''"));
        texto = TextoDelReporte(carpeta);
        QVERIFY2(!texto.startsWith("falla"), qPrintable(texto));
    }

    // The single-seat dialog answers the caller FormLlamador names; the
    // off-line editor gets its seat with no call to the database.
    void elDialogoDeUnAsiento_data()
    {
        QTest::addColumn<int>("llamador");
        for (int i = 0; i <= 4; ++i)
            QTest::newRow(qPrintable(QString("llamador %1").arg(i))) << i;
    }
    void elDialogoDeUnAsiento()
    {
        QFETCH(int, llamador);
        Cliente c;
        // The caller is created by its registered name and used through named values with Fijar
        // and Leer, the way the dialog writes its answer back. The test needs no knowledge of its
        // class.
        const std::unique_ptr<Ventana> padre = RegistroVentanas::Crear("frmServiciosEnVenta");
        QVERIFY(padre);
        const QString id = Servicio(c, "1003", 16);
        auto d = std::make_unique<frmChoferesAsignar>(padre.get());
        d->EmpresaSeleccionada = QStringLiteral("ZOL Zolm Bus");
        d->FormLlamador = llamador;
        d->ChoferAzafata = frmChoferesAsignar::Chofer2;
        d->FechaSalida = Salida(c, id);
        // The off-line editor has no stored service to name, so it passes only the flag. The other
        // callers pass the company, the code and the route of a real departure.
        if (llamador == frmChoferesAsignar::OtrosServicios) {
            d->ServicioFueraDeLinea = true;
        } else {
            d->EmpresaServicio = QStringLiteral("ZOL");
            d->CodigoServicio = QStringLiteral("1003");
            d->CodigoCamino = c.Valor("SELECT Recorrido FROM Servicios WHERE ServicioId = " + id);
        }
        d->show();
        QCOMPARE(d->cmbEmpresa->currentText(), QString("ZOL Zolm Bus"));
        QVERIFY(d->grdConductores->MaxRows() > 0);
        QVERIFY(d->grdEstados->MaxRows() > 0);
        // The other driver seat's person is refused; nothing is answered.
        const QString legajo = Libre(c);
        d->LegajoOtroConductor = legajo;
        d->EmpresaOtroConductor = QStringLiteral("ZOL");
        Elegir(d->grdConductores, legajo);
        // A text that the dialog would not write is put in Exito first. Finding it unchanged shows
        // that a refused choice gives the caller no answer, not even False.
        padre->Fijar("Exito", QStringLiteral("sin respuesta"));
        d->Aceptar();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"El conductor 1 y el conductor 2 no pueden ser el mismo, por favor seleccione otro"}));
        QCOMPARE(padre->Leer("Exito").toString(), QString("sin respuesta"));
        d->LegajoOtroConductor.clear();
        // The state of the database before accepting. For the off-line editor it must be the same
        // afterwards: the dialog only hands the person over and leaves the storing to its caller.
        const auto huellas = c.servidor.Huellas();
        Pruebas::LimpiarGanchos();
        QVERIFY(d->Aceptar());
        QCOMPARE(padre->Leer("Exito").toBool(), true);
        QVERIFY(d->isHidden());
        if (llamador == frmChoferesAsignar::OtrosServicios) {
            QCOMPARE(padre->Leer("EmpresaConductor2").toString(), QString("ZOL Zolm Bus"));
            QCOMPARE(padre->Leer("LegajoConductor2").toString(), legajo);
            QVERIFY(!padre->Leer("NombreConductor2").toString().isEmpty());
            QVERIFY(c.servidor.Huellas() == huellas);
        } else {
            // For the other callers the dialog stores the seat itself, on the eight stages and in
            // the service's row. The seat asked for was the second driver's, so the role is C2 and
            // the column Chofer2.
            QCOMPARE(c.Numero("SELECT count(*) FROM ServiciosTramosPersonal WHERE Rol = 'C2' AND Legajo = " + legajo +
                              " AND ServicioId = " + id),
                     8);
            QCOMPARE(c.Valor("SELECT Chofer2 FROM Servicios WHERE ServicioId = " + id), legajo);
        }
    }

    // A refused assignment keeps the dialog open and answers False; an
    // overlap shows first and a second accept goes through it.
    void elDialogoRechazadoYSolapado()
    {
        Cliente c;
        const std::unique_ptr<Ventana> padre = RegistroVentanas::Crear("frmServiciosEnVenta");
        const QString id = Servicio(c, "1003", 16);
        frmChoferesAsignar d(padre.get());
        d.EmpresaSeleccionada = QStringLiteral("ZOL Zolm Bus");
        d.EmpresaServicio = QStringLiteral("ZOL");
        d.CodigoServicio = QStringLiteral("1003");
        d.FechaSalida = Salida(c, id);
        d.show();
        const QString legajo = Libre(c);
        Elegir(d.grdConductores, legajo);
        {
            // The procedure answers with a return code here and not with a row. The dialog has to
            // treat 3 as a failure, say so and stay open.
            Sustituto rechazo(QStringLiteral("Tr_Ser_Asi_Cho(@EmpresaServicio, @Servicio, @Fecha, @Legajo, @Empresa, @Tipo)"),
                              [](Servidor::Contexto& ctx) { ctx.Retornar(3); });
            QVERIFY(!d.Aceptar());
        }
        QVERIFY(Pruebas::TextosMostrados().contains("Error durante la asignación"));
        QCOMPARE(padre->Leer("Exito").toBool(), false);
        QVERIFY(!d.Exito);
        QVERIFY(d.isVisible());
        // A failure the driver shows is the one message.
        {
            RechazoServidor rechazo(QStringLiteral("Tr_Ser_Asi_Cho"), QStringLiteral("Se perdió la conexión"),
                                    RechazoServidor::Forma::Error);
            Pruebas::LimpiarGanchos();
            QVERIFY(!d.Aceptar());
            QCOMPARE(rechazo.Rechazadas(), 1);
            // The list is cut from the driver's message on, so earlier boxes such as a
            // confirmation are left aside. What remains must be that message alone: the dialog
            // adds no general error after it.
            QCOMPARE(Pruebas::TextosMostrados().mid(Pruebas::TextosMostrados().indexOf("Se perdió la conexión")),
                     QStringList{"Se perdió la conexión"});
            QVERIFY(d.isVisible());
            QCOMPARE(c.Valor("SELECT coalesce(Chofer1, '') FROM Servicios WHERE ServicioId = " + id), QString());
        }
        // The same person on another service at that time.
        c.Sql("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, Llegada, KmsPactados, Chofer1, EmpresaChofer1) "
              "SELECT 'ZOL', 'T930', datetime(Fecha, '-1 hour'), 'AC', datetime(Fecha, '+3 hours'), 100, " + legajo +
              ", 'ZOL' FROM Servicios WHERE ServicioId = " + id);
        Pruebas::LimpiarGanchos();
        // The first accept stores nothing and swaps the list of people for the list of overlaps.
        // The company is locked, because changing it would refill the list behind the warning.
        QVERIFY(!d.Aceptar());
        QVERIFY(!d.fraSuperposicion->isHidden());
        QVERIFY(d.fraPersonal->isHidden());
        QVERIFY(!d.cmbEmpresa->isEnabled());
        QVERIFY(d.grdSolapados->MaxRows() > 0);
        QCOMPARE(d.lblSeleccionados->text().left(legajo.size()), legajo);
        // While the overlaps are shown, cancelling only goes back to the people and leaves the
        // dialog open. The next accept must warn again, as the earlier warning no longer counts;
        // the one after it assigns.
        d.Cancelar();
        QVERIFY(d.fraSuperposicion->isHidden());
        QVERIFY(!d.fraPersonal->isHidden());
        QVERIFY(d.cmbEmpresa->isEnabled());
        QVERIFY(!d.Aceptar());
        QVERIFY(!d.fraSuperposicion->isHidden());
        QVERIFY(d.Aceptar());
        QCOMPARE(c.Valor("SELECT Chofer1 FROM Servicios WHERE ServicioId = " + id), legajo);
        QVERIFY(!d.isVisible());
    }

    // The pair mode: the partner by the pair's number after a sort, the
    // pair's answer read.
    void elDialogoDeParejas_data()
    {
        QTest::addColumn<bool>("rechaza");
        QTest::addColumn<QString>("motivo");  // the refusal's last message
        QTest::newRow("asignada") << false << "";
        QTest::newRow("rechazada") << true << "Error durante la asignación\r\nNo se pudo";
        QTest::newRow("error del servidor") << true << "Se perdió la conexión";
    }
    void elDialogoDeParejas()
    {
        QFETCH(bool, rechaza);
        QFETCH(QString, motivo);
        Cliente c;
        const std::unique_ptr<Ventana> padre = RegistroVentanas::Crear("frmServiciosEnVenta");
        const QString id = Servicio(c, "1003", 17);
        frmChoferesAsignar d(padre.get());
        d.EmpresaSeleccionada = QStringLiteral("ZOL Zolm Bus");
        // The mode is set before the dialog is shown, because the list of pairs is loaded then.
        d.Parejas = true;
        d.EmpresaServicio = QStringLiteral("ZOL");
        d.CodigoServicio = QStringLiteral("1003");
        d.FechaSalida = Salida(c, id);
        d.show();
        QVERIFY(Columna(d.grdConductores, "Pareja") > 0);
        const QString primero = c.Valor("SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' AND Pareja = 4 AND Mitad = 1");
        const QString segundo = c.Valor("SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' AND Pareja = 4 AND Mitad = 2");
        d.Busqueda.OrdenarFilasGrilla(Columna(d.grdConductores, "Nombre"));
        // The second half is the row chosen, after a sort that moves the pair's rows. The
        // confirmation must still begin with the first half.
        Elegir(d.grdConductores, segundo);
        std::unique_ptr<RechazoServidor> rechazo;
        // The start of the expected text tells the two kinds of refusal apart. An answer from the
        // procedure is shown after the dialog's own heading, "Error durante la asignación". A
        // driver error appears as it came, with no heading.
        if (rechaza)
            rechazo = std::make_unique<RechazoServidor>(
                QStringLiteral("Servicios_Personal_AsigPar"), motivo.startsWith("Error") ? QStringLiteral("No se pudo") : motivo,
                motivo.startsWith("Error") ? RechazoServidor::Forma::Respuesta : RechazoServidor::Forma::Error, 5);
        Pruebas::LimpiarGanchos();
        QCOMPARE(d.Aceptar(), !rechaza);
        const QStringList textos = Pruebas::TextosMostrados();
        QVERIFY2(textos.filter("Pareja: \r\n" + primero + " - ").size() == 1, qPrintable(textos.join('|')));
        QCOMPARE(padre->Leer("Exito").toBool(), !rechaza);
        // The refusal is one message, after the confirmation.
        if (rechaza) {
            QCOMPARE(textos.last(), motivo);
            QCOMPARE(textos.filter(QStringLiteral("Error durante")).size(), motivo.startsWith("Error") ? 1 : 0);
        }
        // Joining two empty seats gives a null, which Valor returns as the text NULL. A refused
        // pair must leave it so; seeing just one of the drivers stored would need another query,
        // since one null is enough to make the whole text null.
        QCOMPARE(c.Valor("SELECT Chofer1 || ' ' || Chofer2 FROM Servicios WHERE ServicioId = " + id),
                 rechaza ? QString("NULL") : primero + " " + segundo);
        QCOMPARE(d.isVisible(), rechaza);
    }

    // A planner books a pair and a hostess on one service for three days,
    // the administration confirms them and the crew dialog of each day shows
    // them on its stages.
    void deLaPreasignacionAlServicio()
    {
        Cliente c;
        const QString pareja1 = c.Valor("SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' AND Pareja = 6 AND Mitad = 1");
        const QString pareja2 = c.Valor("SELECT Legajo FROM PersonalParejas WHERE Empresa = 'ZOL' AND Pareja = 6 AND Mitad = 2");
        const QString azafata = Libre(c, QStringLiteral("Auxiliar"));
        QVERIFY2(!azafata.isEmpty(), "The demo has no free auxiliary");
        const QList<QDate> dias = {Dia(c, 18), Dia(c, 19), Dia(c, 20)};
        {
            auto v = Abrir(c, Servicio(c, "1003", 18));
            QVERIFY(v);
            // The days are picked once, before the role is changed. They must last through both
            // bookings, the pair's and the hostess's, and the count of three after changing the
            // role checks this.
            Picar(*v, dias);
            v->cmdTipoAsigPar->click();
            // The second half of the pair is chosen on purpose; on the service he must still
            // appear as driver 2.
            Elegir(v->grdConductores, pareja2);
            v->cmdAsignar->click();
            v->cmdTipoAsigAza->click();
            QCOMPARE(v->grdFechasSeleccionadas->MaxRows(), 3);
            Elegir(v->grdConductores, azafata);
            v->cmdAsignar->click();
            QVERIFY(v->Exito);
            QCOMPARE(v->grdRecorrido->GetText(v->ColRolA, 1), "ZOL" + azafata);
        }
        auto a = Administracion(18, 20, QStringLiteral("1003"));
        QVERIFY(a);
        using A = frmServiciosPersonalPreasignado;
        vaSpread* g = a->grServiciosPersonalPreasignado;
        // Three people on three days make nine rows, and the code given to the search keeps other
        // services' bookings out.
        QCOMPARE(g->MaxRows(), 9);
        for (int f = 1; f <= g->MaxRows(); ++f) {
            QCOMPARE(g->GetText(a->Col[A::Estado], f), QString("00"));
            g->SetText(a->Col[A::Asignar], f, "1");
        }
        // The nine ticks are applied in one press. Each row is checked by itself, and one that
        // fails shows its own message.
        a->cmdAplicar->click();
        for (int f = 1; f <= g->MaxRows(); ++f)
            QVERIFY2(g->GetText(a->Col[A::Estado], f) == "01", qPrintable(g->GetText(a->Col[A::Mensaje], f)));
        for (int n = 18; n <= 20; ++n) {
            frmChoferesAsignar2 crew;
            const QString id = Servicio(c, "1003", n);
            crew.Empresa = crew.EmpresaServicio = QStringLiteral("ZOL");
            crew.CodigoServicio = QStringLiteral("1003");
            crew.FechaSalida = Salida(c, id);
            crew.LlevaAzafata = crew.DosConductores = true;
            // The crew dialog is opened anew for each day, so it reads what the confirmation
            // stored and not what the planner's window still held.
            QVERIFY(crew.Cargar());
            for (int f = 1; f <= crew.grdRecorrido->MaxRows(); ++f) {
                QCOMPARE(crew.grdRecorrido->GetText(crew.ColConductor1, f).trimmed(), "ZOL" + pareja1);
                QCOMPARE(crew.grdRecorrido->GetText(crew.ColConductor2, f).trimmed(), "ZOL" + pareja2);
                QCOMPARE(crew.grdRecorrido->GetText(crew.ColAuxiliar, f).trimmed(), "ZOL" + azafata);
            }
        }
    }
};

} // namespace PreasignacionPrueba

using PruebaPreasignacion = PreasignacionPrueba::PruebaPreasignacion;
// The alias above gives the macro a name without its namespace. The .moc file has to follow
// because the class with Q_OBJECT is declared in this source and not in a header.
ZOLM_PRUEBA(PruebaPreasignacion)

#include "tst_Preasignacion.moc"
