// The staff windows against a fresh demo database: the month of a departure,
// removal runs and stage shading; the crew-assignment dialog's layouts, its
// design sets, role switching by block, the order of its checks, overlaps,
// the head-stop check, guard shifts and a whole crew put on both legs of a
// pair; the fixed pairs saved renumbered.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "app/FuenteReporteAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/ControlReporte.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "SesionTripulacion.h"
#include "TextosCortados.h"
#include "crew/Personal.h"
#include "crew/frmChoferesAsignar2.h"
#include "crew/frmChoferesParejas.h"
#include "crew/FrmChoferes.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/vaSpread.h"
#include "server/engine/Procedimientos.h"
#include "ui/ClsSeguridad.h"

namespace {

using Cliente = SesionTripulacionConPermisos;

// A future ZOL outbound service with stages, an auxiliary, a return and no crew.
QString ConsultaIda()
{
    // Gives the text of a query, not an id, so each caller runs it against its own session. Three
    // stops make two stages, the least with which a test can split a service between two people or
    // choose part of it. The earliest match is taken and the crew columns are part of the filter:
    // run again after a test has put a driver on the service, it would pick another one, so tests
    // read the id once and keep it.
    return QString(
        "SELECT ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.Recorrido IS NOT NULL "
        "AND s.LlevaAzafata = 1 AND s.EsIda = 1 AND s.VueltaId IS NOT NULL AND s.Refuerzo = 0 "
        "AND date(s.Fecha) >= " + Pruebas::HoySql(8) + " AND s.Chofer1 IS NULL "
        "AND (SELECT count(*) FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido) >= 3 ORDER BY s.Fecha LIMIT 1");
}

// The days of an off-line trip: a month ahead, past the demo's crews.
QString DiaFueraDeLinea(int dias) { return RelojSistema::Hoy().addDays(33 + dias).toString(QStringLiteral("dd/MM/yyyy")); }

// The departure as the dialog takes it in FechaSalida, to the minute: 2027-03-15 08:30:00 becomes
// "15/03/2027 08:30". Tests that call a procedure directly turn it back with
// Personal::FechaHoraDeTexto, so both sides name the service by the same moment.
QString Salida(const Cliente& c, const QString& id)
{
    return c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
}

// A ZOL person of the function free around the service: no service within
// two days, no open guard shift, unless guardias asks for that many.
QString Libre(const Cliente& c, const QString& id, const QString& funcion, int guardias = 0, int saltar = 0)
{
    // The window is open on both sides of the departure. For one on the 10th at 08:00, a person is
    // passed over when some service of theirs leaves before the 13th at 08:00 and arrives after
    // the 7th at 08:00. The open shifts must equal guardias exactly, not just reach it. The order
    // by Legajo is fixed, so saltar 0 and 1 give two different people for the same service; with
    // nobody left the result is empty.
    return c.Valor(
        QStringLiteral("SELECT p.Legajo FROM Personal p, Servicios s WHERE s.ServicioId = %1 AND p.Empresa = 'ZOL' "
                       "AND p.Activo = 'S' AND p.Funcion = '%2' AND NOT EXISTS (SELECT 1 FROM PersonalServicios ps "
                       "WHERE ps.Legajo = p.Legajo AND ps.Fecha < datetime(s.Fecha, '+3 days') AND ps.Llegada > "
                       "datetime(s.Fecha, '-3 days')) AND (SELECT count(*) FROM GuardiasPersonal g WHERE g.Legajo = "
                       "p.Legajo AND g.CierreFecha IS NULL) = %3 ORDER BY p.Legajo LIMIT 1 OFFSET %4")
            .arg(id, funcion)
            .arg(guardias)
            .arg(saltar));
}

// Opens the dialog the way the tests of stages need it: outbound leg, both drivers enabled, every
// head's candidates listed. With par the return goes in as the linked service and its grid is
// filled too. The dialog comes back loaded but not shown; tests that measure or click show it
// themselves. Whatever a test writes to the database for the dialog to display has to be written
// before this call.
std::unique_ptr<frmChoferesAsignar2> Abrir(const Cliente& c, const QString& id, bool par, bool llevaAzafata = true)
{
    auto d = std::make_unique<frmChoferesAsignar2>();
    const QString vuelta = c.Valor(QStringLiteral("SELECT VueltaId FROM Servicios WHERE ServicioId = ") + id);
    d->Empresa = QStringLiteral("ZOL");
    d->EmpresaServicio = QStringLiteral("ZOL");
    // A service is named to the dialog by company, code and departure, not by ServicioId, so a
    // test that moves a departure must do it before the dialog is opened.
    d->CodigoServicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
    d->FechaSalida = Salida(c, id);
    d->LlevaAzafata = llevaAzafata;
    d->DosConductores = true;
    d->EsIdaVuelta = par;
    d->EsIda = true;
    if (par) {
        d->CodigoServicioVinculado =
            c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + vuelta);
        d->FechaSalidaVinculado = Salida(c, vuelta);
    }
    // A head the list does not hold: the dialog opens on the candidates of every head.
    d->AgenciaTrafico = QStringLiteral("*");
    // Comes after every property above, since loading works from them: what is set later does not
    // change the layout or the lists already built.
    d->Cargar();
    // QVERIFY cannot be used here: it expands to a bare return, which does not compile in a
    // function that returns a value. qFail records the failure and execution goes on, so the
    // caller still gets a dialog.
    if (!d->chkCabeceraTraficoTodas->isChecked())
        QTest::qFail("the dialog did not open on every head", __FILE__, __LINE__);
    return d;
}

// Finds a row by the title of a column and the text in it. Row 0 holds the titles and data rows
// start at 1, so 0 can stand for "not found". Both texts are trimmed before comparing. When two
// rows match, the upper one wins.
int Fila(const vaSpread* g, const QString& columna, const QString& texto)
{
    for (int col = 1; col <= g->MaxCols(); ++col)
        if (g->GetText(col, 0).trimmed() == columna)
            for (int f = 1; f <= g->MaxRows(); ++f)
                if (g->GetText(col, f).trimmed() == texto)
                    return f;
    return 0;
}

// Makes a person the active row of the candidates, which is what the assignment reads. The list
// holds the candidates of the current role, so the role has to be changed before this call, not
// after. A failed check here returns from this helper alone: the failure is recorded and the test
// goes on with the row that was active before.
void Elegir(frmChoferesAsignar2& d, const QString& legajo)
{
    const int f = Fila(d.grdConductores, QStringLiteral("Legajo"), legajo);
    QVERIFY2(f > 0, qPrintable(legajo));
    d.grdConductores->SetActiveCell(1, f);
}

// The texts of the messages shown since the hook was last cleared, in order. Tests clear it just
// before the step they examine, so value(0) is that step's first message; with no message value(0)
// is an empty text and the comparison fails without an out-of-range access.
QStringList Textos()
{
    QStringList t;
    for (const auto& m : Plataforma::GanchoMensajes::Mostrados())
        t << m.texto;
    return t;
}

// The head-stop answer, forced to "left elsewhere" while the switch is on.
bool g_otraCabecera = false;
// Puts a wrapper in place of the head-stop procedure. With g_otraCabecera off it runs the
// statements the procedure had, so tests that run later in the same process see the usual answer;
// with it on it answers '1' without looking at any data. The static flag keeps the second data row
// from registering again.
void InterceptarCabecera()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    const Servidor::Procedimiento* script =
        Servidor::BuscarProcedimiento(QStringLiteral("PersonalServicioTomaDistintaCabecera_Validar"));
    QVERIFY(script);
    // Copied out before the registration under the same name, and captured by value: the lambda is
    // called long after this function has returned and must not depend on the entry that script
    // points to.
    const std::vector<QString> sentencias = script->sentencias;
    Servidor::RegistrarProcedimiento(QStringLiteral("PersonalServicioTomaDistintaCabecera_Validar(@EmpresaServicio, "
                                                    "@Servicio, @Fecha, @Empresa, @Legajo, @Orden)"),
                                     [sentencias](Servidor::Contexto& c) {
                                         if (g_otraCabecera) {
                                             c.Ejecutar(QStringLiteral("SELECT '1' AS \"DistintaCabecera::char(1)\""));
                                             return;
                                         }
                                         // In their own order, stopping at the first that fails,
                                         // so a later statement does not run on the results of a
                                         // failed one.
                                         for (const QString& s : sentencias)
                                             if (!c.Ejecutar(s))
                                                 return;
                                     });
}

// A ZOL driver on no service at all, with no open guard shift.
QString SinServicios(const Cliente& c)
{
    // Stricter than Libre: no service on any date, not just around one departure. The tests built
    // on it insert one service for this driver, and any overlap or monthly total they then read
    // can come from that service alone.
    return c.Valor(QStringLiteral(
        "SELECT p.Legajo FROM Personal p WHERE p.Empresa = 'ZOL' AND p.Activo = 'S' AND p.Funcion = 'Conductor' "
        "AND NOT EXISTS (SELECT 1 FROM PersonalServicios ps WHERE ps.Legajo = p.Legajo) AND NOT EXISTS (SELECT 1 "
        "FROM GuardiasPersonal g WHERE g.Legajo = p.Legajo AND g.CierreFecha IS NULL) ORDER BY p.Legajo LIMIT 1"));
}

// Another service of the person around service @A (its stages 1 to n, m the
// first of its second half), made for the test:
// "entero": a service without stages that ends when stage m of A leaves;
// "relevo": a service of A's journey on whose stages m to n the person
// drives, which start when A arrives (the whole service starts before);
// "todo": the same service, the person on all its stages.
// The time of stop @orden of service @a by its journey's timing ("MinutosSalida" or "MinutosLlegada").
QString HoraDeParada(const QString& a, int orden, const char* minutos)
{
    // Returns a piece of SQL, not a time: a bracketed subquery to be placed inside a larger
    // statement. A service that leaves at 08:00, with 90 minutes at the stop, gives 09:30 of the
    // same day. Stops are numbered from 1 and stage k runs from stop k to stop k + 1, so a service
    // of n stages arrives at stop n + 1. A stop without timing gives NULL.
    return QStringLiteral("(SELECT datetime(s.Fecha, '+' || h.%1 || ' minutes') FROM Servicios s JOIN RecorridosHorarios h "
                          "ON h.Recorrido = s.Recorrido AND h.Orden = %2 WHERE s.ServicioId = %3)")
        .arg(QLatin1String(minutos))
        .arg(orden)
        .arg(a);
}

void OtroServicio(Cliente& c, const QString& a, int m, const QString& legajo, const QString& forma)
{
    const int n = c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramos WHERE ServicioId = ") + a).toInt();
    if (forma == QLatin1String("entero")) {
        // Leaves two hours before A and arrives at the very minute stage m of A leaves. Stages 1
        // to m - 1 therefore fall inside it and stages m to n only touch its end, which the tests
        // expect not to count as an overlap. The driver is on the service itself, through Chofer1,
        // as it has no journey.
        c.Sql(QStringLiteral("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, Llegada, KmsPactados, Chofer1, "
                             "EmpresaChofer1) SELECT 'ZOL', 'T901', datetime(Fecha, '-2 hours'), 'AC', %1, 300, %2, "
                             "'ZOL' FROM Servicios WHERE ServicioId = %3")
                  .arg(HoraDeParada(a, m, "MinutosSalida"), legajo, a));
        return;
    }
    // Stage m of the other leaves when A arrives at its last stop.
    const QString minutos = QStringLiteral("(SELECT h.MinutosSalida FROM Servicios s JOIN RecorridosHorarios h ON "
                                           "h.Recorrido = s.Recorrido AND h.Orden = %1 WHERE s.ServicioId = %2)")
                                .arg(m)
                                .arg(a);
    // The departure is A's arrival less the minutes the journey takes to leave stop m. If A
    // arrives at 18:00 and stop m is left at minute 320, T902 departs at 12:40 and its stage m at
    // 18:00. Recorrido is copied from A, so the minutes read for A's stage m hold for T902 too.
    c.Sql(QStringLiteral("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, Llegada, Recorrido, KmsPactados) "
                         "SELECT 'ZOL', 'T902', datetime(%1, '-' || %2 || ' minutes'), 'AC', datetime(%1, '+1 day'), "
                         "Recorrido, KmsPactados FROM Servicios WHERE ServicioId = %3")
              .arg(HoraDeParada(a, n + 1, "MinutosLlegada"), minutos, a));
    c.Sql(QStringLiteral("INSERT INTO ServiciosTramosPersonal SELECT t.ServicioId, t.Orden, 'C1', 'ZOL', %1 FROM "
                         "ServiciosTramos t JOIN Servicios s ON s.ServicioId = t.ServicioId WHERE s.Servicio = 'T902' "
                         "AND t.Orden >= %2")
              .arg(legajo)
              .arg(forma == QLatin1String("relevo") ? m : 1));
}

// Service A (ConsultaIda) of n stages, m the first of its second half, and a driver
// on no service put on another service around A (see OtroServicio).
struct ConOtroServicio {
    QString id, chofer;
    int n = 0, m = 0;
    // The service is read before anything is inserted, and the driver is looked for while still on
    // no service; the other order would change what both queries find. Members are filled in
    // sequence, and a check that fails leaves the later ones empty or 0.
    ConOtroServicio(Cliente& c, const QString& forma)
    {
        id = c.Valor(ConsultaIda());
        n = c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramos WHERE ServicioId = ") + id).toInt();
        // With a single stage there would be no first half: m would be 1 and "primeros" would run
        // from 1 to 0.
        QVERIFY(n >= 2);
        // Leaves at least one stage on each side for any n from 2 up: n = 2 gives m = 2, halves 1
        // and 2; n = 5 gives m = 3, halves 1 to 2 and 3 to 5.
        m = n / 2 + 1;
        chofer = SinServicios(c);
        QVERIFY(!chofer.isEmpty());
        OtroServicio(c, id, m, chofer, forma);
    }
};

// A future ZOL off-line trip with no crew yet.
QString ViajeFueraDeLinea()
{
    // Both driver columns must be empty, as the same trip serves for one driver and for a pair. An
    // empty id means that the demo has no such trip ahead, which the caller reports before it
    // opens anything.
    return QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'FL' AND Chofer1 IS NULL "
                          "AND Chofer2 IS NULL AND date(Fecha) >= ") + Pruebas::HoySql(5) + QStringLiteral(" ORDER BY Fecha LIMIT 1");
}

// The two halves of a ZOL fixed pair both free around the service, as Libre
// says of one person.
QStringList ParejaLibre(const Cliente& c, const QString& id)
{
    // A condition with the table's alias left as %1, used once for each half: "a" is half 1 and
    // "b" half 2, and both must pass. The window of three days on each side of the departure is
    // the one Libre uses.
    const QString libre = QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM PersonalServicios ps WHERE ps.Legajo = %1.Legajo AND ps.Fecha < datetime(s.Fecha, "
        "'+3 days') AND ps.Llegada > datetime(s.Fecha, '-3 days')) AND NOT EXISTS (SELECT 1 FROM GuardiasPersonal g "
        "WHERE g.Legajo = %1.Legajo AND g.CierreFecha IS NULL) AND EXISTS (SELECT 1 FROM Personal p WHERE p.Legajo = "
        "%1.Legajo AND p.Activo = 'S')");
    // The join asks for both halves, so a pair stored with one person is not offered. The query
    // gives one text such as "1001,1002", split into half 1 and half 2 in that order, the order in
    // which they go to driver 1 and driver 2. With no pair free the text is empty and so is the
    // list. The three texts go in by a single arg call, which keeps it from replacing marks inside
    // a text just inserted.
    return c.Valor(QStringLiteral("SELECT a.Legajo || ',' || b.Legajo FROM PersonalParejas a JOIN PersonalParejas b ON "
                                  "b.Empresa = a.Empresa AND b.Pareja = a.Pareja AND b.Mitad = 2, Servicios s WHERE "
                                  "s.ServicioId = %1 AND a.Empresa = 'ZOL' AND a.Mitad = 1 AND %2 AND %3 ORDER BY a.Pareja LIMIT 1")
                       .arg(id, libre.arg(QStringLiteral("a")), libre.arg(QStringLiteral("b"))))
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The crew dialog of a stored off-line trip, as the board opens it.
std::unique_ptr<frmChoferesAsignar2> AbrirFueraDeLinea(const Cliente& c, const QString& id)
{
    // Unlike Abrir it sets FueraLinea, and nothing about legs. The code and the departure are what
    // ties the dialog to a stored trip; fueraDeLineaSinServicio gives no code, and there the
    // choice is not written to the database.
    auto d = std::make_unique<frmChoferesAsignar2>();
    d->Empresa = d->EmpresaServicio = QStringLiteral("ZOL");
    d->CodigoServicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
    d->FechaSalida = Salida(c, id);
    d->FueraLinea = true;
    d->LlevaAzafata = d->DosConductores = true;
    // A head the list does not hold: the dialog opens on the candidates of every head.
    d->AgenciaTrafico = QStringLiteral("*");
    d->Cargar();
    if (!d->chkCabeceraTraficoTodas->isChecked())
        QTest::qFail("the dialog did not open on every head", __FILE__, __LINE__);
    return d;
}

} // namespace

// Qt Test runs the slots in their order here, each once for every row of its _data slot. A test
// that needs the server makes its session first and the dialogs after it, so the dialogs are
// destroyed before the session. Tests change tables directly to set a scene and then act through
// the dialog, and they check three things: the messages recorded, the dialog's state and what the
// tables hold. Tests that touch a process-wide switch or hook must leave it as they found it.
class PruebaTripulacion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One service or a service and its return: the window opens inside the
    // 1366 x 768 screen with its frame, its commands in sight.
    void laVentanaCabeEnLaPantalla_data()
    {
        QTest::addColumn<bool>("par");
        QTest::newRow("un servicio") << false;
        QTest::newRow("ida y vuelta") << true;
    }
    void laVentanaCabeEnLaPantalla()
    {
        QFETCH(bool, par);
        Cliente c;
        auto d = Abrir(c, c.Valor(ConsultaIda()), par);
        d->show();
        // The layout is settled while events are handled; measured before that, the buttons could
        // still have their initial geometry.
        QCoreApplication::processEvents();
        // The helper gives a text that is empty when the window fits, so a failure prints what
        // sticks out instead of a bare false.
        QCOMPARE(Pruebas::FueraDelArea(*d), QString());
        // A button may sit inside a panel, so its corner is mapped to the dialog's coordinates
        // before comparing. The whole rectangle must be inside, not just the corner.
        for (QPushButton* b : {d->cmdAsignar, d->cmdQuitarAsignacion, d->cmdVolver})
            QVERIFY(d->rect().contains(QRect(b->mapTo(d.get(), QPoint()), b->size())));
    }

    // The stages read their crew whole, the service's and its return's,
    // while the candidates beside them scroll; the window still fits.
    void lasEtapasMuestranEnteraASuTripulacion_data() { laVentanaCabeEnLaPantalla_data(); }
    void lasEtapasMuestranEnteraASuTripulacion()
    {
        QFETCH(bool, par);
        Cliente c;
        const QString ida = c.Valor(ConsultaIda());
        const QString vuelta = c.Valor(QStringLiteral("SELECT VueltaId FROM Servicios WHERE ServicioId = ") + ida);
        // Three people of long names on the first stage of each leg.
        const QStringList legajos =
            c.Valor(QStringLiteral("SELECT group_concat(Legajo) FROM (SELECT Legajo FROM Personal WHERE Empresa = 'ZOL' "
                                   "ORDER BY Legajo LIMIT 3)")).split(u',');
        QCOMPARE(legajos.size(), 3);
        const QStringList apellidos{"Carrizo", "Giménez", "Fernández"};
        // Person i takes role i of C1, C2 and AZ on the first stage of both legs, so one stage row
        // has to show three people at once, the most it can hold. Names are written to the
        // database before the dialog opens, because the grids are filled on loading.
        for (int i = 0; i < 3; ++i) {
            c.Sql(QStringLiteral("UPDATE Personal SET Apellido = '%1', Nombres = 'Eduardo' WHERE Legajo = %2")
                      .arg(apellidos[i], legajos[i]));
            // min(Orden) finds the first stage whatever its number, and OR REPLACE lets the row go
            // in even if that role of the stage is already taken.
            for (const QString& id : {ida, vuelta})
                c.Sql(QStringLiteral("INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo) "
                                     "SELECT %1, min(Orden), '%2', 'ZOL', %3 FROM ServiciosTramos WHERE ServicioId = %1")
                          .arg(id, QStringList{"C1", "C2", "AZ"}[i], legajos[i]));
        }
        auto d = Abrir(c, ida, par);
        QVERIFY(Usuario::Mostrar(d.get()));
        QCOMPARE(Pruebas::FueraDelArea(*d), QString());
        // The return's grid joins the list only when it is part of the layout; on the
        // single-service row its crew is stored but has no grid to be read in.
        QList<vaSpread*> etapas{d->grdRecorrido};
        if (par)
            etapas << d->grdRecorridoVinculado;
        for (vaSpread* g : etapas) {
            // Gathers what is painted as the grid is scrolled through, so a crew below the visible
            // rows counts too. The text looked for is the whole "legajo surname, name".
            const QStringList pintados = TextosCortados::PintadosAlRecorrer(g);
            for (int i = 0; i < 3; ++i) {
                const QString datos = legajos[i] + u' ' + apellidos[i] + QStringLiteral(", Eduardo");
                QVERIFY2(pintados.contains(datos), qPrintable(pintados.join('|')));
            }
            QCOMPARE(TextosCortados::ElididosAlRecorrer(g).join(" | "), QString());
            // A maximum of 0 means that no column lies beyond the right edge: reading the crew
            // whole must not be bought with sideways scrolling.
            QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
        }
    }

    void elMesEsElDeLaSalida_data()
    {
        QTest::addColumn<QDate>("salida");
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        // The 31st is the day on which sums of months get shortened (a month after 31 January is
        // 28 February), so it shows whether the limits come from the month of the departure
        // itself. The three rows cover the last day, a middle day and the 29th of a leap year.
        QTest::newRow("31 de enero") << QDate(2027, 1, 31) << QDate(2027, 1, 1) << QDate(2027, 1, 31);
        QTest::newRow("15 de marzo") << QDate(2027, 3, 15) << QDate(2027, 3, 1) << QDate(2027, 3, 31);
        QTest::newRow("bisiesto") << QDate(2028, 2, 29) << QDate(2028, 2, 1) << QDate(2028, 2, 29);
    }
    void elMesEsElDeLaSalida()
    {
        QFETCH(QDate, salida);
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        const Personal::Periodo p = Personal::MesDeSalida(salida);
        QCOMPARE(p.Desde, desde);
        QCOMPARE(p.Hasta, hasta);
        // daysTo leaves out the first day, hence the + 1: from 1 to 29 February are 28 steps and
        // 29 days.
        QCOMPARE(Personal::DiasDelMes(salida), int(desde.daysTo(hasta)) + 1);
    }

    void tramadasPorPersona_data()
    {
        QTest::addColumn<QStringList>("celdas");
        QTest::addColumn<int>("primera");
        QTest::addColumn<int>("ultima");
        QTest::addColumn<QString>("esperado");
        // Rows count from 1 and the list from 0, so row r is element r - 1. From 2 to 5 this reads
        // A, A, B, B: one run to row 3 and another from row 4. The next rows cut a run at the
        // lower limit, drop an empty last row, and split one person into two runs at an empty
        // stage.
        QTest::newRow("A y B") << QStringList {"", "A", "A", "B", "B", ""} << 2 << 5 << "A:2-3 B:4-5";
        QTest::newRow("corte dentro de A") << QStringList {"A", "A", "A", "A", ""} << 3 << 5 << "A:3-4";
        QTest::newRow("hueco") << QStringList {"", "A", "", "A"} << 2 << 4 << "A:2-2 A:4-4";
        QTest::newRow("vacío") << QStringList {"", "", ""} << 1 << 3 << "";
    }
    void tramadasPorPersona()
    {
        QFETCH(QStringList, celdas);
        QFETCH(int, primera);
        QFETCH(int, ultima);
        QFETCH(QString, esperado);
        QStringList partes;
        // Runs are joined into one text so that a single comparison covers their number, their
        // order and their limits; no runs gives the empty text of the last row.
        for (const Personal::Tramada& t : Personal::CortarTramadas(celdas, primera, ultima))
            partes << QStringLiteral("%1:%2-%3").arg(t.Celda).arg(t.Desde).arg(t.Hasta);
        QCOMPARE(partes.join(QLatin1Char(' ')), esperado);
    }

    void sombrasDeTramos()
    {
        // The shade turns when the person changes from one stage to the next, and A coming back
        // after B is light again. The data are shown at the start of each run, so A's appear twice
        // here, at the first and the fifth stage.
        const QStringList celdas {"A", "A", "B", "B", "A"};
        const QList<QColor> esperadas {Personal::kVerdeClaro, Personal::kVerdeClaro, Personal::kVerdeOscuro,
                                       Personal::kVerdeOscuro, Personal::kVerdeClaro};
        QCOMPARE(Personal::SombrasDeTramos(celdas), esperadas);
        QCOMPARE(Personal::DatosVisibles(celdas), (QList<bool> {true, false, true, false, true}));
        // An empty stage is white but does not count as a change of person: the A after it keeps
        // the light shade of the A before it, and its data are not repeated. That is where this
        // differs from CortarTramadas, which ends a run at a gap.
        const QStringList hueco {"A", "A", "A", "", "A"};
        QCOMPARE(Personal::SombrasDeTramos(hueco).at(3), QColor(Qt::white));
        QCOMPARE(Personal::SombrasDeTramos(hueco).at(4), Personal::kVerdeClaro);
        QCOMPARE(Personal::DatosVisibles(hueco), (QList<bool> {true, false, false, false, false}));
    }

    // The design answers its sets 2 and 3 for a service without a pair too.
    void elDisenioSiempreTraeLosConjuntos2y3()
    {
        Cliente c;
        const QString id = c.Valor(QStringLiteral(
            "SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Recorrido IS NOT NULL AND VueltaId IS NULL "
            "AND Estado = 'AC' ORDER BY Fecha LIMIT 1"));
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL service on sale without a return");
        // Parameters go by position, so the empty fourth one has to be passed too; without it the
        // code and the departure would each move up a place.
        const Llamada sql =
            Llamada(QStringLiteral("frmChoferesAsignar_Design5"))
                .Texto(QStringLiteral("ZOL"))
                .Texto(QStringLiteral("1001"))
                .Texto(QStringLiteral("ZOL"))
                .Texto(QString())
                .Texto(c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id))
                .FechaHora(Personal::FechaHoraDeTexto(Salida(c, id)));
        QStringList primeras;
        // The first call sends the procedure and reads set 1. After that HayMasResultados moves to
        // the next set and the pending statement reads it, until none is left. Each set is known
        // here by the name of its first column.
        c.app.ConsultarSQLMR(false, sql, false);
        primeras << c.app.VectorNombres().value(0);
        while (c.app.HayMasResultados()) {
            c.app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
            primeras << c.app.VectorNombres().value(0);
        }
        // Sets are told apart by their place. If sets 2 and 3 were missing for a service without a
        // return, PermisoAsignarSolapado would come second instead of fourth, and a reader going
        // by position would take it for the linked unit.
        QCOMPARE(primeras.mid(0, 4),
                 (QStringList {"Kms", "InternoVinculado", "KmsVinculado", "PermisoAsignarSolapado"}));
        // Nine in all, with ResaltarGuardias closing the list. The total shows that no set is lost
        // in the middle, which the first four and the last would not reveal by themselves.
        QCOMPARE(primeras.size(), 9);
        QCOMPARE(primeras.last(), QStringLiteral("ResaltarGuardias"));
    }

    void disposiciones_data()
    {
        QTest::addColumn<bool>("par");
        QTest::addColumn<bool>("fueraLinea");
        QTest::newRow("línea") << false << false;
        QTest::newRow("ida y vuelta") << true << false;
        QTest::newRow("fuera de línea") << false << true;
    }
    void disposiciones()
    {
        QFETCH(bool, par);
        QFETCH(bool, fueraLinea);
        Cliente c;
        const QString id = c.Valor(ConsultaIda());
        // Built by hand instead of through Abrir, because the off-line layout needs FueraLinea set
        // before loading and the test leaves AgenciaTrafico at its default.
        auto d = std::make_unique<frmChoferesAsignar2>();
        d->Empresa = d->EmpresaServicio = QStringLiteral("ZOL");
        d->CodigoServicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
        d->FechaSalida = Salida(c, id);
        d->EsIdaVuelta = par;
        d->EsIda = true;
        d->FueraLinea = fueraLinea;
        d->LlevaAzafata = true;
        if (par) {
            const QString v = c.Valor(QStringLiteral("SELECT VueltaId FROM Servicios WHERE ServicioId = ") + id);
            d->CodigoServicioVinculado =
                c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + v);
            d->FechaSalidaVinculado = Salida(c, v);
        }
        d->Cargar();
        // isHidden and not isVisible: the dialog is not shown in this test, so isVisible would be
        // false for each of its widgets. isHidden tells what the layout decided for the widget
        // itself.
        QCOMPARE(!d->grdRecorridoVinculado->isHidden(), par);
        QCOMPARE(!d->lblIda->isHidden(), par);
        QCOMPARE(!d->fraFueraLinea->isHidden(), fueraLinea);
        QCOMPARE(!d->grdRecorrido->isHidden(), !fueraLinea);
        if (fueraLinea)
            QCOMPARE(d->lblTituloTramos->text(), QStringLiteral("Personal asignado a servicio fuera de linea"));
        if (par) {
            QVERIFY(
                d->lblTituloTramos->text().startsWith(QStringLiteral("Tramos Servicio de Ida (") + d->CodigoServicio));
            // Both grids of a pair are active straight after loading, so a booking made without
            // touching them reaches the two legs.
            QVERIFY(d->GrillaActiva(d->grdRecorridoVinculado));
        }
        if (!fueraLinea) {
            QVERIFY(d->grdRecorrido->MaxRows() >= 2);
            QVERIFY(d->GrillaActiva(d->grdRecorrido));
        }
        QCOMPARE(d->windowTitle(), QStringLiteral("Asignación de Conductor 1"));
        QVERIFY(d->grdConductores->MaxRows() > 0);
    }

    // A block over one role's column switches to that role, when it is enabled.
    void elBloqueCambiaElRol_data()
    {
        QTest::addColumn<bool>("llevaAzafata");
        QTest::addColumn<int>("columna"); // 4 "1", 5 "2", 6 "A", 3 "Destino"
        QTest::addColumn<int>("columna2");
        QTest::addColumn<int>("rol");
        QTest::addColumn<int>("seleccionada");
        // Read as block and result: column 6 switches to role 2 and keeps column 6, but with the
        // hostess off the role stays 0 and the block goes back to column 4. Columns 4 to 5
        // together mean the pair, role 3. Column 8 belongs to the second driver's data and lands
        // on role 1, column 5. Column 3 belongs to no role, so role 0 and its column remain.
        QTest::newRow("auxiliar") << true << 6 << 6 << 2 << 6;
        QTest::newRow("auxiliar sin azafata") << false << 6 << 6 << 0 << 4;
        QTest::newRow("pareja") << true << 4 << 5 << 3 << 4;
        QTest::newRow("datos del 2") << true << 8 << 8 << 1 << 5;
        QTest::newRow("destino") << true << 3 << 3 << 0 << 4;
    }
    void elBloqueCambiaElRol()
    {
        QFETCH(bool, llevaAzafata);
        QFETCH(int, columna);
        QFETCH(int, columna2);
        QFETCH(int, rol);
        QFETCH(int, seleccionada);
        Cliente c;
        auto d = Abrir(c, c.Valor(ConsultaIda()), false, llevaAzafata);
        // The block covers row 2 alone, so the checks below can tell that a change of role moves
        // the block sideways and leaves the chosen stages as they were.
        d->SeleccionarTramos(d->grdRecorrido, columna, 2, columna2, 2, false);
        QCOMPARE(d->TipoAsignacion, rol);
        QCOMPARE(d->grdRecorrido->SelBlockCol(), seleccionada);
        QCOMPARE(d->grdRecorrido->SelBlockRow(), 2);
        QCOMPARE(d->grdRecorrido->SelBlockRow2(), 2);
    }

    // The removal of the chosen stages goes in runs of one person.
    void quitarEnTramadas()
    {
        Cliente c;
        const QString id = c.Valor(ConsultaIda());
        const QString a = Libre(c, id, QStringLiteral("Conductor"));
        const QString b = Libre(c, id, QStringLiteral("Conductor"), 0, 1);
        // The first person takes stage 1 and the second the rest, so a removal over all the stages
        // has to make at least two runs. The INSERT names no columns: the values follow the
        // table's order of service, stage, role, company and person.
        c.Sql(QStringLiteral("INSERT INTO ServiciosTramosPersonal SELECT ServicioId, Orden, 'C1', 'ZOL', "
                             "CASE WHEN Orden <= 1 THEN %2 ELSE %3 END FROM ServiciosTramos WHERE ServicioId = %1")
                  .arg(id, a, b));
        auto d = Abrir(c, id, false);
        QVERIFY(d->grdRecorrido->MaxRows() >= 2);
        // Column 4 is driver 1, from the first stage to the last.
        d->grdRecorrido->SetSelection(4, 1, 4, d->grdRecorrido->MaxRows());
        d->QuitarAsignacionTramos(d->grdRecorrido, true);
        // Zero rows left proves that every run was carried out; a removal that stopped after the
        // first run would leave the second person's stages.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosPersonal WHERE ServicioId = ") + id),
                 QStringLiteral("0"));
        QVERIFY(d->Exito);
        QVERIFY(
            Textos().contains(QStringLiteral("¿Está seguro de quitar la asignación para los tramos seleccionados?")));
    }

    // Without an active grid nothing is asked; a person who is the auxiliary
    // of any stage cannot be driver 1, and that is said before any overlap.
    void elOrdenDeLasVerificaciones()
    {
        Cliente c;
        const QString id = c.Valor(ConsultaIda());
        const QString chofer = Libre(c, id, QStringLiteral("Conductor"));
        auto d = Abrir(c, id, false);
        // A read-only grid is what the dialog takes as inactive, so there is no stage to book. The
        // list of messages is compared whole: the request to choose a stage must be the only thing
        // said.
        d->grdRecorrido->SetOperationMode(ModoOperacion::SoloLectura);
        Plataforma::GanchoMensajes::Limpiar();
        d->AsignarPersonalSeleccionado();
        QCOMPARE(Textos(), QStringList {QStringLiteral("Seleccione el tramo al que se desea asignar personal")});

        // The driver is the auxiliary of the last stage, and has an overlapping service.
        const int ultimo = d->grdRecorrido->MaxRows();
        // The person is put on the last stage and only the first is chosen below, so the refusal
        // can come only from a check over the whole service, not over the chosen stages.
        c.Sql(QStringLiteral("INSERT INTO ServiciosTramosPersonal SELECT ServicioId, max(Orden), 'AZ', 'ZOL', %2 "
                             "FROM ServiciosTramos WHERE ServicioId = %1")
                  .arg(id, chofer));
        // The grid was filled before the insert and was left read-only by the first half of the
        // test, so it is loaded again and then made active; after that the selection can be set.
        d->CargarTramos(d->grdRecorrido);
        d->ActivarGrilla(d->grdRecorrido);
        d->grdRecorrido->SetSelection(4, 1, 4, 1);
        Elegir(*d, chofer);
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(!d->AsignarConductor(d->grdRecorrido, true));
        // Makes sure that the first and the last stage are different ones; otherwise the conflict
        // would lie within the chosen stage and prove less.
        QVERIFY(ultimo > 1);
        QVERIFY(Textos().value(0).endsWith(
            QStringLiteral("' no puede estar como auxiliar o como conductor 1 y 2 en el mismo servicio")));
        // A hidden panel shows that the refusal came before the overlap check had anything to
        // display.
        QVERIFY(d->fraSuperposicion->isHidden());
        QCOMPARE(
            c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosPersonal WHERE Rol = 'C1' AND ServicioId = ") +
                    id),
            QStringLiteral("0"));
    }

    // The head-stop check: a message without the right, a question with it.
    void laCabeceraDistinta_data()
    {
        QTest::addColumn<bool>("permiso");
        QTest::addColumn<QString>("final");
        QTest::newRow("sin permiso") << false << "Imposible asignar.";
        QTest::newRow("con permiso") << true << "Desea asignarlo de todas maneras?";
    }
    void laCabeceraDistinta()
    {
        QFETCH(bool, permiso);
        QFETCH(QString, final);
        Cliente c;
        // Must precede the booking, and needs to be done just once for the process. It changes
        // nothing until the switch is turned on.
        InterceptarCabecera();
        const QString id = c.Valor(ConsultaIda());
        const QString chofer = Libre(c, id, QStringLiteral("Conductor"));
        auto d = Abrir(c, id, false);
        // The check hangs on this setting, so it is verified first; with it off the booking would
        // go through and the cause would be hard to see.
        QVERIFY(d->ResaltarCabeceras);
        // Set after Abrir, whose loading is over by then, so the value of the data row is the one
        // the check reads.
        d->PermisoAsignarDistCabeceras = permiso;
        Elegir(*d, chofer);
        g_otraCabecera = true;
        Plataforma::GanchoMensajes::Limpiar();
        // The answer serves the row with the right, where a question is asked; saying no there and
        // having no right must both end without a booking.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        const bool asignado = d->AsignarConductor(d->grdRecorrido, false);
        // Turned off before the first check, not at the end: a check that fails returns at once,
        // and the switch would stay on for the tests that follow.
        g_otraCabecera = false;
        QVERIFY(!asignado);
        const QString texto = Textos().value(0);
        QVERIFY2(texto.startsWith(QStringLiteral("El conductor: '") + chofer + QStringLiteral(" - ")),
                 qPrintable(texto));
        QVERIFY(
            texto.contains(QStringLiteral("' no estará ubicado en la cabecera al momento de tomar el servicio.\n\n")));
        QVERIFY(texto.endsWith(final));
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosPersonal WHERE ServicioId = ") + id),
                 QStringLiteral("0"));
    }

    // The overlap panel's text, and "Asignar" only with the right to force.
    void lasSuperposiciones_data()
    {
        // The permission is a text: "1" lets the user force the booking, while "0" and an empty
        // text both refuse.
        QTest::addColumn<QString>("permiso");
        QTest::addColumn<bool>("forzar");
        QTest::newRow("con permiso") << "1" << true;
        QTest::newRow("sin permiso") << "0" << false;
        QTest::newRow("permiso vacío") << "" << false;
    }
    void lasSuperposiciones()
    {
        QFETCH(QString, permiso);
        QFETCH(bool, forzar);
        Cliente c;
        const QString id = c.Valor(ConsultaIda());
        const QString chofer = Libre(c, id, QStringLiteral("Conductor"));
        // Two services overlap when each starts before the other ends. With s from 08:00 to 18:00,
        // one from 17:00 to 23:00 qualifies and one that leaves at 18:00 does not.
        const QString otro =
            c.Valor(QStringLiteral("SELECT o.ServicioId FROM Servicios o, Servicios s WHERE s.ServicioId = %1 AND "
                                   "o.ServicioId <> s.ServicioId "
                                   "AND o.Fecha < s.Llegada AND o.Llegada > s.Fecha AND o.Estado = 'AC' LIMIT 1")
                        .arg(id));
        // Written straight to the service, so the driver, free until now, is busy at the same
        // hours without the dialog having taken part.
        c.Sql(QStringLiteral("UPDATE Servicios SET Chofer1 = %1, EmpresaChofer1 = 'ZOL' WHERE ServicioId = %2")
                  .arg(chofer, otro));
        auto d = Abrir(c, id, false);
        d->PermisoAsignarSolapado = permiso;
        Elegir(*d, chofer);
        // No block is set here: the validation accepts the stages the dialog opened with, and the
        // overlap is then looked for over them.
        QVERIFY(d->ValidarSeleccionTramos(d->grdRecorrido));
        QVERIFY(d->VerificarSolapamiento(d->CodigoServicio, d->FechaSalida));
        // Compared to the letter, the two spaces after the full stop and the carriage return
        // before the second sentence included. Only the ending depends on the permission; the
        // opening is common.
        const QString esperado = QStringLiteral("Ha asignado un conductor ya seleccionado.  ") +
            (forzar
                 ? QStringLiteral("Presione el botón 'Asignar' si desea asignarlo de todas maneras o 'Cancelar' para "
                                  "volver a la selección de personal.")
                 : QStringLiteral("No posee los permisos suficientes para realizar esta operacion.") + QChar(13) +
                     QStringLiteral(" Presione 'Cancelar' para volver a la selección de personal."));
        QCOMPARE(d->lblMensaje->text(), esperado);
        QCOMPARE(d->cmdAsignar->isHidden(), !forzar);
        QVERIFY(!d->cmdCancelar->isHidden());
        QVERIFY(d->lblSeleccionados->text().startsWith(chofer + QStringLiteral(" - ")));
        // The server refuses to force it without the right as well.
        if (!forzar) {
            c.Sql(QStringLiteral("DELETE FROM PersonalPermisosAsignacion"));
            // With the panel in sight the booking is in the state of a second press, past the
            // dialog's own warning. What stops it now is the server, whose permissions were
            // deleted just above.
            d->fraSuperposicion->show();
            QVERIFY(!d->AsignarConductor(d->grdRecorrido, true));
            QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosPersonal WHERE ServicioId = ") + id),
                     QStringLiteral("0"));
        }
    }

    // A person's time on a service is that of the stages taken, on both
    // sides: the stages chosen of this service against the stages the
    // person holds on the other, in the panel, the pair's panel and the
    // server's own refusal.
    void lasSuperposicionesPorTramos_data()
    {
        QTest::addColumn<QString>("otro"); // see OtroServicio
        QTest::addColumn<QString>("tramos"); // the stages chosen: "primeros" 1 to m - 1, "ultimos" m to n, "todos"
        QTest::addColumn<bool>("superpone");
        // With n = 4 and m = 3: the service that ends as stage 3 leaves is compatible with stages
        // 3 to 4 and clashes with 1 to 2. The relief starts as A arrives, so all four stages are
        // free of it; the same service driven whole starts before that arrival and clashes. Row
        // two and row four keep the test from passing with a check that finds nothing.
        QTest::newRow("antes, los últimos tramos") << "entero" << "ultimos" << false;
        QTest::newRow("antes, los primeros tramos") << "entero" << "primeros" << true;
        QTest::newRow("un relevo tras la llegada") << "relevo" << "todos" << false;
        QTest::newRow("todo el otro servicio") << "todo" << "todos" << true;
    }
    void lasSuperposicionesPorTramos()
    {
        QFETCH(QString, otro);
        QFETCH(QString, tramos);
        QFETCH(bool, superpone);
        Cliente c;
        const ConOtroServicio f(c, otro);
        const QString &id = f.id, &chofer = f.chofer;
        const int m = f.m, n = f.n;
        const int desde = tramos == "ultimos" ? m : 1;
        const int hasta = tramos == "primeros" ? m - 1 : n;

        auto d = Abrir(c, id, false);
        d->PermisoAsignarSolapado = QStringLiteral("1");
        Elegir(*d, chofer);
        d->ActivarGrilla(d->grdRecorrido);
        d->grdRecorrido->SetSelection(d->ColConductor1, desde, d->ColConductor1, hasta);
        QCOMPARE(d->VerificarSolapamiento(d->CodigoServicio, d->FechaSalida), superpone);
        // One row for the other service, however many of its stages clash.
        QCOMPARE(d->grdSolapados->MaxRows(), superpone ? 1 : 0);

        const QDateTime salida = Personal::FechaHoraDeTexto(d->FechaSalida);
        // The same question put to the pair's procedure, with the second person left empty, so
        // whatever it finds belongs to the driver. The stage range goes last, as it does in the
        // dialog's selection.
        c.app.ConsultarSQLMR(false,
                             Llamada(QStringLiteral("Servicios_Personal_SolapadPar"))
                                 .Texto(QStringLiteral("ZOL"))
                                 .Texto(d->CodigoServicio)
                                 .FechaHora(salida)
                                 .Texto(QStringLiteral("ZOL"))
                                 .Texto(chofer)
                                 .Texto(QString())
                                 .Texto(QString())
                                 .Entero(desde)
                                 .Entero(hasta),
                             false);
        // The clashes are counted in the second set, so the first is passed over.
        QVERIFY(c.app.HayMasResultados());
        c.app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        QCOMPARE(c.app.cantidad(), superpone ? 1 : 0);
        // The loop has no body because the call itself moves on through the remaining sets; the
        // next statement then starts with nothing pending on the connection.
        while (c.app.HayMasResultados()) {
        }

        // Without permissions the server has no right to fall back on, so its answer depends on
        // the overlap alone. The booking goes around the dialog, which shows that the server
        // applies the same rule by itself.
        c.Sql(QStringLiteral("DELETE FROM PersonalPermisosAsignacion"));
        const bool asignado = RespuestaGrabacion::Grabar(c.app, Llamada(QStringLiteral("Servicios_Personal_Asignar"))
                                                                    .Texto(QStringLiteral("ZOL"))
                                                                    .Texto(d->CodigoServicio)
                                                                    .FechaHora(salida)
                                                                    .Texto(QStringLiteral("ZOL"))
                                                                    .Texto(chofer)
                                                                    .Texto(QStringLiteral("C1"))
                                                                    .Entero(desde)
                                                                    .Entero(hasta)
                                                                    .Texto(QStringLiteral("SUPERV")))
                                  .Aceptada();
        QCOMPARE(asignado, !superpone);
        // A refusal must leave no row at all, not some of the stages; an accepted booking has one
        // row per chosen stage, so 3 to 4 gives 2.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosPersonal WHERE ServicioId = %1 AND "
                                        "Legajo = %2")
                             .arg(id, chofer))
                     .toInt(),
                 superpone ? 0 : hasta - desde + 1);
    }

    // Of a pair, each leg is checked over the stages chosen in its own grid.
    void cadaTramoSeVerificaConSuGrilla()
    {
        Cliente c;
        // The driver's other service ends as stage m of the outbound leaves, so stages m to n are
        // free for this driver and the earlier ones are not.
        const ConOtroServicio f(c, QStringLiteral("entero"));
        const QString &id = f.id, &chofer = f.chofer;
        const int m = f.m, n = f.n;
        const QString vuelta = c.Valor(QStringLiteral("SELECT VueltaId FROM Servicios WHERE ServicioId = ") + id);
        // The return a day later, away from the other service.
        c.Sql(QStringLiteral("UPDATE Servicios SET Fecha = datetime(Fecha, '+1 day', '+7 minutes'), Llegada = "
                             "datetime(Llegada, '+1 day', '+7 minutes') WHERE ServicioId = ") +
              vuelta);
        auto d = Abrir(c, id, true);
        Elegir(*d, chofer);
        d->ActivarGrilla(d->grdRecorrido);
        d->ActivarGrilla(d->grdRecorridoVinculado);
        // The two grids hold different selections on purpose: m to n on the outbound, everything
        // on the return. If the outbound were checked over the return's range, it would take in
        // stage 1, clash with the other service and bring up the overlap panel.
        d->grdRecorrido->SetSelection(d->ColConductor1, m, d->ColConductor1, n);
        d->grdRecorridoVinculado->SetSelection(d->ColConductor1, 1, d->ColConductor1,
                                               d->grdRecorridoVinculado->MaxRows());
        Plataforma::GanchoMensajes::Limpiar();
        d->AsignarPersonalSeleccionado();
        QVERIFY2(d->fraSuperposicion->isHidden(), qPrintable(d->lblMensaje->text()));
        QVERIFY(d->Exito);
        // Each leg must have as many rows as were chosen in its own grid: n - m + 1 on the
        // outbound (2 for n = 4, m = 3) and every stage on the return.
        for (const auto& [servicio, etapas] : {std::pair {id, n - m + 1},
                                               std::pair {vuelta, c.Valor(QStringLiteral("SELECT count(*) FROM "
                                                                                         "ServiciosTramos WHERE "
                                                                                         "ServicioId = ") +
                                                                          vuelta)
                                                                  .toInt()}})
            QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosPersonal WHERE ServicioId = %1 AND "
                                            "Legajo = %2")
                                 .arg(servicio, chofer))
                         .toInt(),
                     etapas);
    }

    // The month's hours and kilometres of a person count the stages taken.
    void lasHorasDelMesSonLasDeSusTramos()
    {
        Cliente c;
        const ConOtroServicio f(c, QStringLiteral("relevo"));
        const QString& chofer = f.chofer;
        const int m = f.m, n = f.n;
        const QString otro = c.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Servicio = 'T902'"));
        // What the journey's timing gives for stages m to n.
        const QString h = QStringLiteral("(SELECT %1 FROM RecorridosHorarios h JOIN Servicios s ON s.Recorrido = "
                                         "h.Recorrido WHERE s.ServicioId = %2 AND h.Orden = %3)");
        // From leaving stop m to arriving at stop n + 1, the end of the last stage. Waiting at
        // stop m before leaving is not counted.
        const QString minutos =
            c.Valor(QStringLiteral("SELECT %1 - %2").arg(h.arg("MinutosLlegada", otro).arg(n + 1), h.arg("MinutosSalida", otro).arg(m)));
        // The agreed kilometres are shared out by the journey's distances. With 300 agreed, a
        // journey of 600 and stop m at 240, the person gets 300 * (600 - 240) / 600 = 180. The
        // factor 1.0 makes SQLite divide as real numbers; with integers the fraction would be cut
        // off before round saw it.
        const QString kms = c.Valor(QStringLiteral("SELECT CAST(round(KmsPactados * (%1 - %2) * 1.0 / (%3 - %4)) AS INT) "
                                                   "FROM Servicios WHERE ServicioId = %5")
                                        .arg(h.arg("Kms", otro).arg(n + 1), h.arg("Kms", otro).arg(m),
                                             h.arg("Kms", otro).arg(n + 1), h.arg("Kms", otro).arg(1), otro));
        QVERIFY(kms.toInt() > 0);
        // If the share equalled the whole, the test could not tell a count by stages from a count
        // by service.
        QVERIFY(kms != c.Valor(QStringLiteral("SELECT KmsPactados FROM Servicios WHERE ServicioId = ") + otro));
        // The month of the person's start on it.
        const QDate inicio = QDate::fromString(
            c.Valor(QStringLiteral("SELECT date(%1)").arg(HoraDeParada(otro, m, "MinutosSalida"))), Qt::ISODate);
        const Personal::Periodo mes = Personal::MesDeSalida(inicio);
        c.app.ConsultarSQLMR(false,
                             Llamada(QStringLiteral("Personal_Conductores_Asig_Gri9"))
                                 .Texto(QStringLiteral("ZOL"))
                                 .Texto(QStringLiteral("CH"))
                                 .FechaHora(QDateTime(inicio, QTime(12, 0)))
                                 .Texto(QString())
                                 .Texto(QStringLiteral("ZOL"))
                                 .Fecha(mes.Desde)
                                 .Fecha(mes.Hasta)
                                 .Texto(QString())
                                 .Texto(QString()),
                             false);
        QString horas, kmsLeidos;
        c.app.MoveFirst();
        // The cursor is moved on in the loop's own step, in line with i. If the person is not in
        // the list both texts stay empty, and the comparisons below fail.
        for (int i = 1; i <= c.app.cantidad(); ++i, c.app.MoveNext())
            if (c.app.Campo(QStringLiteral("Legajo")).trimmed() == chofer) {
                horas = c.app.Campo(QStringLiteral("Horas")).trimmed();
                kmsLeidos = c.app.Campo(QStringLiteral("Kms")).trimmed();
            }
        while (c.app.HayMasResultados()) {
        }
        // Hours are whole and rounded to the nearest: 500 minutes are 8.33 and give 8, while 570
        // are 9.5 and give 10.
        QCOMPARE(horas, QString::number(qRound(minutos.toInt() / 60.0)));
        QCOMPARE(kmsLeidos, kms);
    }

    // The code cells of a stage grid never show their code, selected either.
    void losCodigosNoSeVenAlSeleccionarlos()
    {
        Cliente c;
        const QString id = c.Valor(ConsultaIda());
        const QString chofer = Libre(c, id, QStringLiteral("Conductor"));
        c.Sql(QStringLiteral("INSERT INTO ServiciosTramosPersonal SELECT ServicioId, Orden, 'C1', 'ZOL', %2 FROM "
                             "ServiciosTramos WHERE ServicioId = %1")
                  .arg(id, chofer));
        auto d = Abrir(c, id, false);
        d->resize(1300, 700);
        d->show();
        // The pixels are read further down, so the window has to be really on show before the grid
        // is grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        vaSpread* g = d->grdRecorrido;
        QVERIFY(g->MaxRows() >= 2);
        // The cell does hold the company and the person's number: it is the painting that must
        // leave them out. Without this check an empty cell would pass the test.
        QCOMPARE(g->GetText(d->ColConductor1, 2), QStringLiteral("ZOL") + chofer);
        d->ActivarGrilla(g);
        g->SetSelection(d->ColConductor1, 1, d->ColAuxiliar, g->MaxRows());
        // The grid counts rows and columns from 1 and its model from 0, so model row 1 is grid row
        // 2, the same cell that is examined below.
        QVERIFY(g->selectionModel()->isSelected(g->model()->index(1, d->ColConductor1 - 1)));
        const QImage imagen = g->grab().toImage();
        // Drawn in by a few pixels on each side to leave out the borders, which have colours of
        // their own and would count as text.
        const QRect celda = g->RectanguloCelda(d->ColConductor1, 2).adjusted(2, 2, -3, -3);
        QVERIFY(celda.width() > 4 && celda.height() > 4);
        // The corner pixel is taken as the background of the selected cell, whatever its colour
        // is. Any letter drawn would leave at least some pixels of another colour, and the count
        // of those must be 0.
        const QColor fondo = imagen.pixelColor(celda.topLeft());
        int distintos = 0;
        for (int y = celda.top(); y <= celda.bottom(); ++y)
            for (int x = celda.left(); x <= celda.right(); ++x)
                distintos += imagen.pixelColor(x, y) != fondo;
        QCOMPARE(distintos, 0);
        d->hide();
    }

    // One open shift is closed without a question; three go through the
    // dialog, which stands for the confirmation; a failed assignment closes none.
    void lasGuardiasAbiertas_data()
    {
        QTest::addColumn<int>("guardias");
        QTest::addColumn<bool>("falla");
        QTest::addColumn<int>("cerradas");
        // The last column is the number of shifts closed at the end. On the failing row it is 0
        // although the user accepted: shifts are closed along with a booking that succeeds.
        QTest::newRow("una") << 1 << false << 1;
        QTest::newRow("tres") << 3 << false << 3;
        QTest::newRow("tres y falla") << 3 << true << 0;
    }
    void lasGuardiasAbiertas()
    {
        QFETCH(int, guardias);
        QFETCH(bool, falla);
        QFETCH(int, cerradas);
        Cliente c;
        const QString id = c.Valor(ConsultaIda());
        // Asks for exactly that number of open shifts, so the count of closed ones can be compared
        // with the data row directly.
        const QString chofer = Libre(c, id, QStringLiteral("Conductor"), guardias);
        QVERIFY2(!chofer.isEmpty(), "no demo driver with those guard shifts");
        auto d = Abrir(c, id, false);
        Elegir(*d, chofer);
        // Done after the dialog has loaded and the person is chosen: the list still offers the
        // driver and the questions run as usual, and it is the booking that fails.
        if (falla)
            c.Sql(QStringLiteral("UPDATE Personal SET Activo = 'N' WHERE Legajo = ") + chofer);
        bool dialogo = false;
        // The script answers the dialog when it opens, during the call below, so the captured
        // locals are still alive. If the dialog does not open, the flag stays false, which is what
        // the single-shift row expects.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmChoferesAsignar2Guardias"), [&](QWidget* w) {
            dialogo = true;
            QCOMPARE(w->findChild<vaSpread*>(QStringLiteral("grdEmpleados"))->MaxRows(), guardias);
            QVERIFY(w->findChild<QLabel*>(QStringLiteral("Label"))->text().endsWith(
                QStringLiteral("' está vinculado a las siguientes guardias que serán cerradas. ¿Desea continuar con la asignación?")));
            w->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
        });
        Plataforma::GanchoMensajes::Limpiar();
        d->AsignarPersonalSeleccionado();
        QCOMPARE(dialogo, guardias > 1);
        const QStringList textos = Textos();
        // The plain confirmation and the shifts dialog exclude each other: one shift brings the
        // first, three bring the second, and the user is not asked twice.
        const bool confirmo = std::any_of(textos.begin(), textos.end(), [](const QString& t) {
            return t.startsWith(QStringLiteral("Por favor, confirme su selección: "));
        });
        QCOMPARE(confirmo, guardias == 1);
        // Counts shifts closed in the session user's name, so any that the demo already had closed
        // by another user do not add to it.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM GuardiasPersonal WHERE CierreFecha IS NOT NULL AND "
                                        "CierreUsuario = 'SUPERV' AND Legajo = ") +
                         chofer),
                 QString::number(cerradas));
        // The user accepted the closing of the shifts, so when the booking fails the dialog has to
        // say that they remain open.
        QCOMPARE(textos.contains(QStringLiteral("Las guardias del empleado no fueron cerradas.")), falla);
        QCOMPARE(d->Exito, !falla);
    }

    // Two drivers and a hostess on every stage of a service and its return,
    // through the dialog; the service's crew columns follow its first stage.
    void unaTripulacionEnLaIdaYLaVuelta()
    {
        Cliente c;
        const QString id = c.Valor(ConsultaIda());
        const QString vuelta = c.Valor(QStringLiteral("SELECT VueltaId FROM Servicios WHERE ServicioId = ") + id);
        // All three are chosen before the first booking, while the same conditions hold for each;
        // the skip of 1 makes the second driver a different person from the first.
        const QString c1 = Libre(c, id, QStringLiteral("Conductor"));
        const QString c2 = Libre(c, id, QStringLiteral("Conductor"), 0, 1);
        const QString az = Libre(c, id, QStringLiteral("Auxiliar"));
        QVERIFY(!c1.isEmpty() && !c2.isEmpty() && !az.isEmpty());
        auto d = Abrir(c, id, true);
        Elegir(*d, c1);
        d->AsignarPersonalSeleccionado();
        // Each role lists its own candidates, so the button comes before Elegir; the hostess would
        // not be found among the drivers.
        d->BotonRol(frmChoferesAsignar2::Conductor2);
        Elegir(*d, c2);
        d->AsignarPersonalSeleccionado();
        d->BotonRol(frmChoferesAsignar2::Auxiliar);
        Elegir(*d, az);
        d->AsignarPersonalSeleccionado();
        QVERIFY(d->Exito);
        for (const QString& s : {id, vuelta}) {
            const QString etapas =
                c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramos WHERE ServicioId = ") + s);
            for (const auto& [rol, legajo] : {std::pair {"C1", c1}, std::pair {"C2", c2}, std::pair {"AZ", az}})
                QCOMPARE(
                    c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosPersonal WHERE ServicioId = %1 AND "
                                           "Rol = '%2' AND Legajo = %3")
                                .arg(s, QLatin1String(rol), legajo)),
                    etapas);
            // The three columns of the service itself must agree with its stages. They are joined
            // into one text, and since NULL joined with anything is NULL in SQL, a single missing
            // role makes the whole text empty and the check fails.
            QCOMPARE(c.Valor(QStringLiteral("SELECT Chofer1 || ' ' || Chofer2 || ' ' || Azafata FROM Servicios WHERE "
                                            "ServicioId = ") +
                             s),
                     c1 + QLatin1Char(' ') + c2 + QLatin1Char(' ') + az);
        }
        // The stage grids show the crew again, left inactive for the next choice.
        QVERIFY(d->grdRecorrido->GetText(d->ColConductor1, 1).endsWith(c1));
        // With its grid inactive a booking just asks for a stage, as elOrdenDeLasVerificaciones
        // shows, so stages must be chosen anew before the next one.
        QVERIFY(!d->GrillaActiva(d->grdRecorrido));
    }

    // A booking the server refuses, of one driver or of a fixed pair, on a
    // service's stages or on a whole off-line trip: after the questions the
    // user answered its message is the one shown, nothing is stored, and the
    // dialog stays open with the role, the person and the stages as the user
    // left them, so the same double click books once the server takes it.
    void laAsignacionRechazadaPorElServidor_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<bool>("pareja");
        QTest::addColumn<bool>("fueraLinea");
        QTest::addColumn<int>("forma");
        // The form travels through the table as an int, so the column needs no metatype for the
        // enumeration; it is turned back when the refusal is set up. Error and Respuesta are the
        // two ways a refusal can reach the client, and both must end alike for the user.
        const int error = int(RechazoServidor::Forma::Error), respuesta = int(RechazoServidor::Forma::Respuesta);
        QTest::newRow("un conductor") << "Servicios_Personal_Asignar" << false << false << respuesta;
        QTest::newRow("un conductor, error") << "Servicios_Personal_Asignar" << false << false << error;
        QTest::newRow("una pareja") << "Servicios_Personal_AsignarPar" << true << false << error;
        QTest::newRow("una pareja, respuesta") << "Servicios_Personal_AsignarPar" << true << false << respuesta;
        QTest::newRow("fuera de línea") << "Servicios_Personal_Asignar_FueraLinea" << false << true << error;
        QTest::newRow("pareja fuera de línea") << "Servicios_Personal_AsignarPar_FueraLinea" << true << true << error;
    }
    void laAsignacionRechazadaPorElServidor()
    {
        QFETCH(QString, procedimiento);
        QFETCH(bool, pareja);
        QFETCH(bool, fueraLinea);
        QFETCH(int, forma);
        Cliente c;
        const QString id = fueraLinea ? c.Valor(ViajeFueraDeLinea()) : c.Valor(ConsultaIda());
        QVERIFY2(!id.isEmpty(), "the demo has no service of that kind ahead without crew");
        // One or two people, half 1 of the pair first. Taking value(0) afterwards covers both an
        // empty list and an empty number.
        const QStringList personas = pareja ? ParejaLibre(c, id) : QStringList{Libre(c, id, QStringLiteral("Conductor"))};
        QVERIFY2(!personas.value(0).isEmpty(), "the demo has nobody free around the service");
        auto d = fueraLinea ? AbrirFueraDeLinea(c, id) : Abrir(c, id, false);
        d->resize(1366, 740);
        QVERIFY(Usuario::Mostrar(d.get()));
        // The pair button changes what the list holds, so the row of the person is looked up after
        // it.
        if (pareja)
            QVERIFY(Usuario::Pulsar(d->cmdTipoAsigPar));
        const int fila = Fila(d->grdConductores, QStringLiteral("Legajo"), personas.first());
        QVERIFY2(fila > 0, qPrintable(personas.first()));
        // What the service holds: its stages' crew, or the off-line trip's.
        const QString tripulacion =
            fueraLinea ? QStringLiteral("SELECT coalesce(Chofer1, '') || '|' || coalesce(Chofer2, '') || '|' || "
                                        "coalesce(Azafata, '') FROM Servicios WHERE ServicioId = ") + id
                       : QStringLiteral("SELECT count(*) || '|' || coalesce(group_concat(Rol || Legajo), '') FROM "
                                        "ServiciosTramosPersonal WHERE ServicioId = ") + id;
        const QString antes = c.Valor(tripulacion);
        const QString mensaje = QStringLiteral("El conductor tiene licencia");
        {
            // The refusal lasts as long as this object, so the end of the block is what makes the
            // server take the next attempt.
            RechazoServidor r(procedimiento, mensaje, RechazoServidor::Forma(forma));
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::DobleClicCelda(d->grdConductores, 2, fila));
            // Waits, since the double click is handled through the event loop. The count of 1 also
            // shows that the dialog does not try the booking a second time by itself.
            QTRY_COMPARE(r.Rechazadas(), 1);
            QCOMPARE(Textos().last(), mensaje);
            // Shown once and as the last message; everything before it must be a question or a
            // confirmation. A second notice of the dialog's own, before or after the server's,
            // fails one of these three checks.
            QCOMPARE(Textos().count(mensaje), 1);
            for (const QString& t : Textos().mid(0, Textos().size() - 1))
                QVERIFY2(t.endsWith(QLatin1Char('?')) || t.contains(QStringLiteral("confirme")), qPrintable(t));
            QCOMPARE(c.Valor(tripulacion), antes);
            QVERIFY(!d->Exito);
            QVERIFY(d->isVisible());
            QCOMPARE(d->TipoAsignacion, int(pareja ? frmChoferesAsignar2::Pareja : frmChoferesAsignar2::Conductor1));
            // Compares the person in the active row and not the row's number, as what matters is
            // who would be booked by the next press.
            QCOMPARE(d->grdConductores->GetText(1, d->grdConductores->ActiveRow()).trimmed(),
                     d->grdConductores->GetText(1, fila).trimmed());
            if (fueraLinea)
                QCOMPARE(d->lblConductor1->text() + '|' + d->lblConductor2->text(), QStringLiteral("|"));
            else
                QVERIFY(d->GrillaActiva(d->grdRecorrido));
        }
        // Taken by the server, the same double click books them.
        Pruebas::LimpiarGanchos();
        // The row is looked up again, so the click lands on the right person even if the list was
        // filled anew in between.
        QVERIFY(Usuario::DobleClicCelda(d->grdConductores, 2, Fila(d->grdConductores, QStringLiteral("Legajo"), personas.first())));
        QTRY_VERIFY2(d->Exito, qPrintable(Textos().join(" / ")));
        // For one driver value(1) is empty and the expected text ends in "|"; for a pair it checks
        // that half 1 went to driver 1 and half 2 to driver 2.
        QCOMPARE(c.Valor(QStringLiteral("SELECT coalesce(Chofer1, '') || '|' || coalesce(Chofer2, '') FROM Servicios "
                                        "WHERE ServicioId = ") + id),
                 personas.value(0) + '|' + personas.value(1));
        if (fueraLinea)
            QVERIFY(!d->lblConductor1->text().isEmpty());
        else
            QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosPersonal WHERE ServicioId = %1 AND Legajo IN (%2)")
                                 .arg(id, personas.join(','))),
                     QString::number(personas.size() * c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramos WHERE ServicioId = ") + id).toInt()));
    }

    // A fixed pair goes into driver 1 and driver 2 of the chosen stages; an
    // overlap shows the pair panel first and the second press forces it.
    void unaParejaEnLosTramos()
    {
        Cliente c;
        const QString id = c.Valor(ConsultaIda());
        // With no open shifts the closing dialog has no reason to appear, and the booking depends
        // on the overlap alone.
        c.Sql(QStringLiteral("DELETE FROM GuardiasPersonal"));
        auto d = Abrir(c, id, false);
        d->BotonRol(frmChoferesAsignar2::Pareja);
        QCOMPARE(d->windowTitle(), QStringLiteral("Asignación de Pareja de Conductores"));
        QVERIFY(d->grdConductores->MaxRows() >= 2);
        // The active row is the second half on purpose. LeerPareja must still give row 1 as the
        // first and row 2 as the second, because that order decides who is driver 1.
        d->grdConductores->SetActiveCell(1, 2);
        frmChoferesAsignar2::DatosPersonal primero, segundo;
        d->LeerPareja(primero, segundo);
        QCOMPARE(primero.Fila, 1);
        QCOMPARE(segundo.Fila, 2);
        QCOMPARE(primero.Pareja, segundo.Pareja);
        d->AsignarPersonalSeleccionado();
        // The pair is the first of the list and was not checked to be free, so both courses are
        // accepted: booked at once, or the panel first and the same call again.
        if (!d->fraSuperposicionParejas->isHidden()) {
            QVERIFY(d->lblMensajeSuperposicionP->text().startsWith(
                QStringLiteral("La asignación que trata de hacer, se superpone con uno o más tramos.  ")));
            d->AsignarPersonalSeleccionado();
        }
        QVERIFY(d->Exito);
        const QString etapas = c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramos WHERE ServicioId = ") + id);
        QCOMPARE(
            c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosPersonal WHERE ServicioId = %1 AND Rol = 'C1' "
                                   "AND Legajo = %2")
                        .arg(id, primero.Legajo)),
            etapas);
        QCOMPARE(
            c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosTramosPersonal WHERE ServicioId = %1 AND Rol = 'C2' "
                                   "AND Legajo = %2")
                        .arg(id, segundo.Legajo)),
            etapas);
    }

    // Stored pairs 1, 2 and 5 open as five rows and are saved as 1 to 3.
    void lasParejasSeRenumeran()
    {
        Cliente c;
        c.Sql(QStringLiteral("DELETE FROM PersonalParejas WHERE Empresa = 'ZOL'"));
        // Four drivers by number: the first two are the halves of pair 1, the third is the first
        // half of pair 2 and the fourth the first half of pair 5. Pairs 3 and 4 do not exist, and
        // pairs 2 and 5 lack their second half.
        c.Sql(QStringLiteral(
            "INSERT INTO PersonalParejas (Empresa, Pareja, Mitad, EmpresaLegajo, Legajo) SELECT 'ZOL', "
            "CASE n WHEN 1 THEN 1 WHEN 2 THEN 1 WHEN 3 THEN 2 ELSE 5 END, CASE n WHEN 2 THEN 2 ELSE 1 END, 'ZOL', "
            "Legajo "
            "FROM (SELECT Legajo, ROW_NUMBER() OVER (ORDER BY Legajo) AS n FROM Personal WHERE Empresa = 'ZOL' AND "
            "Funcion = 'Conductor' AND Activo = 'S') WHERE n <= 4"));
        frmChoferesParejas d;
        d.Empresa = c.Valor(QStringLiteral("SELECT Empresa || ' ' || Nombre FROM Empresas WHERE Empresa = 'ZOL'"));
        d.Cargar();
        // A row stands for its pair number, so the gaps at 3 and 4 show as empty rows and pair 5
        // is in row 5.
        QCOMPARE(d.grdParejas->MaxRows(), 5);
        QCOMPARE(d.grdParejas->GetText(3, 3).trimmed(), QString());
        QCOMPARE(d.grdParejas->GetText(1, 5).trimmed(), QStringLiteral("5"));
        // A driver who is already in a pair must not be offered among the free ones, or the same
        // person could be put in two.
        QVERIFY(Fila(d.grdConductores, QStringLiteral("Legajo"), d.grdParejas->GetText(3, 1).trimmed()) == 0);
        d.Grabar();
        // Empty rows are dropped and the rest close up, so 5 becomes 3. Half pairs are kept as
        // such: "2:1" and "3:1" have no second half.
        QCOMPARE(c.Valor(QStringLiteral("SELECT group_concat(Pareja || ':' || Mitad, ' ') FROM (SELECT * FROM "
                                        "PersonalParejas WHERE Empresa = 'ZOL' ORDER BY Pareja, Mitad)")),
                 QStringLiteral("1:1 1:2 2:1 3:1"));
    }

    // A batch the server refuses leaves the stored pairs and does not apply them.
    void lasParejasNoSeAplicanTrasUnError()
    {
        Cliente c;
        const QString antes = c.Valor(QStringLiteral("SELECT group_concat(Pareja || ':' || Legajo, ' ') FROM "
                                                     "PersonalParejas WHERE Empresa = 'ZOL'"));
        frmChoferesParejas d;
        d.Empresa = c.Valor(QStringLiteral("SELECT Empresa || ' ' || Nombre FROM Empresas WHERE Empresa = 'ZOL'"));
        d.Cargar();
        QVERIFY(d.grdParejas->MaxRows() > 1);
        // An invalid number in the first pair, together with a valid change in the second. The
        // stored pairs must come out equal to the ones read at the start, so the valid change may
        // not be applied by itself either.
        d.grdParejas->SetText(3, 1, QStringLiteral("X1"));
        d.grdParejas->SetText(6, 2, QString());
        Plataforma::GanchoMensajes::Limpiar();
        d.Grabar();
        QCOMPARE(c.Valor(QStringLiteral("SELECT group_concat(Pareja || ':' || Legajo, ' ') FROM PersonalParejas WHERE "
                                        "Empresa = 'ZOL'")),
                 antes);
        QVERIFY(Textos().value(0).contains(QStringLiteral("Legajo inválido")));
    }

    // The pairs refused by the server when applied: its message alone, the
    // window open with the pairs as the user left them, the stored ones kept.
    void lasParejasRechazadasPorElServidor()
    {
        Cliente c;
        const QString parejas = QStringLiteral("SELECT group_concat(Pareja || ':' || Mitad || ':' || Legajo, ' ') FROM "
                                               "(SELECT * FROM PersonalParejas WHERE Empresa = 'ZOL' ORDER BY Pareja, Mitad)");
        const QString antes = c.Valor(parejas);
        frmChoferesParejas d;
        d.Empresa = c.Valor(QStringLiteral("SELECT Empresa || ' ' || Nombre FROM Empresas WHERE Empresa = 'ZOL'"));
        d.Cargar();
        QVERIFY(Usuario::Mostrar(&d));
        QVERIFY(d.grdParejas->MaxRows() > 0 && d.grdConductores->MaxRows() > 0);
        // The second half of the first pair replaced by the first driver free.
        const QString nuevo = d.grdConductores->GetText(1, 1).trimmed();
        // Three steps, as a user would do it: the cell to fill, the free driver, the button that
        // moves the driver across. Column 3 holds the number of the first half and column 6 that
        // of the second.
        QVERIFY(Usuario::ClicCelda(d.grdParejas, 6, 1));
        QVERIFY(Usuario::ClicCelda(d.grdConductores, 2, 1));
        QVERIFY(Usuario::Pulsar(d.cmbConductor));
        QCOMPARE(d.grdParejas->GetText(6, 1).trimmed(), nuevo);
        // Set up after the window has loaded and been edited, so it is the save that meets it. It
        // stays in force to the end of the test.
        RechazoServidor r(QStringLiteral("Personal_Parejas_Alta"), QStringLiteral("Otro usuario cambió las parejas"),
                          RechazoServidor::Forma::Error);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(d.cmdAceptar));
        QCOMPARE(r.Rechazadas(), 1);
        // The whole list is compared, so neither a success notice nor a second error may go with
        // the server's text.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("Otro usuario cambió las parejas")});
        QVERIFY(d.isVisible());
        QCOMPARE(d.grdParejas->GetText(6, 1).trimmed(), nuevo);
        QCOMPARE(c.Valor(parejas), antes);
    }

    // Off-line without a stored trip: the choice goes back to the caller only.
    void fueraDeLineaSinServicio()
    {
        Cliente c;
        const QString antes = c.Valor(QStringLiteral("SELECT count(*) FROM Servicios WHERE Chofer1 IS NOT NULL"));
        frmChoferesAsignar2 d;
        d.Empresa = QStringLiteral("ZOL");
        d.EmpresaServicio = QStringLiteral("ZOL");
        d.FechaSalida = DiaFueraDeLinea(0);
        d.FechaHastaFL = DiaFueraDeLinea(2);
        d.FueraLinea = true;
        d.Cargar();
        QVERIFY(d.grdRecorrido->isHidden());
        QVERIFY(d.grdConductores->MaxRows() > 0);
        d.chkCabeceraTraficoTodas->click();
        // No role has the number -1, so the list already loaded matches none and the next call
        // fills it again, now with the head filter just changed.
        d.TipoAsignacionCargada = -1;
        d.CargarGrillaConductores();
        d.grdConductores->SetActiveCell(1, 1);
        // Read before the booking, to have something to compare with that does not depend on what
        // the dialog does to its list afterwards.
        const QString legajo = d.LeerPersonalGrilla(1).Legajo;
        d.AsignarPersonalSeleccionado();
        QVERIFY(d.Exito);
        QCOMPARE(d.LegajoC1, legajo);
        QCOMPARE(d.EmpresaC1, QStringLiteral("ZOL"));
        QCOMPARE(d.lblConductor1->text(), d.NombreC1);
        // The count of services with a driver is the same as at the start: with no stored trip
        // there is nothing to write, and the caller takes the person from LegajoC1, EmpresaC1 and
        // NombreC1.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM Servicios WHERE Chofer1 IS NOT NULL")), antes);
    }

    // Off-line, each single role keeps its person in its own properties and
    // label: someone already in another role is refused, and the removal
    // clears that role only.
    void fueraDeLineaCadaRol_data()
    {
        QTest::addColumn<int>("rol");
        QTest::addColumn<QString>("sufijo"); // of the role's properties
        QTest::addColumn<QString>("legajoFL");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("otro"); // a role whose holder it may not be
        QTest::addColumn<QString>("otroLegajoFL");
        // Each role is tried against a different one, in a ring: driver 1 with the auxiliary,
        // driver 2 with driver 1, the auxiliary with driver 2. The off-line property has its own
        // column because it cannot be built from the suffix: the auxiliary's are LegajoAz and
        // LegajoAZFL.
        QTest::newRow("conductor 1") << int(frmChoferesAsignar2::Conductor1) << "C1" << "LegajoC1FL" << "lblConductor1"
                                     << "Az" << "LegajoAZFL";
        QTest::newRow("conductor 2") << int(frmChoferesAsignar2::Conductor2) << "C2" << "LegajoC2FL" << "lblConductor2"
                                     << "C1" << "LegajoC1FL";
        QTest::newRow("auxiliar") << int(frmChoferesAsignar2::Auxiliar) << "Az" << "LegajoAZFL" << "lblAzafata"
                                  << "C2" << "LegajoC2FL";
    }
    void fueraDeLineaCadaRol()
    {
        QFETCH(int, rol);
        QFETCH(QString, sufijo);
        QFETCH(QString, legajoFL);
        QFETCH(QString, etiqueta);
        QFETCH(QString, otro);
        QFETCH(QString, otroLegajoFL);
        Cliente c;
        frmChoferesAsignar2 d;
        // Properties are set by name here, as the roles come from the data table; Fijar gives the
        // dialog back, so calls can be chained.
        d.Fijar("Empresa", QStringLiteral("ZOL")).Fijar("EmpresaServicio", QStringLiteral("ZOL"));
        d.Fijar("FechaSalida", DiaFueraDeLinea(0)).Fijar("FechaHastaFL", DiaFueraDeLinea(2));
        d.Fijar("FueraLinea", true).Fijar("LlevaAzafata", true).Fijar("DosConductores", true);
        d.Cargar();
        d.chkCabeceraTraficoTodas->click();
        d.BotonRol(rol);
        QCOMPARE(d.TipoAsignacion, rol);
        QVERIFY(d.grdConductores->MaxRows() > 0);
        d.grdConductores->SetActiveCell(1, 1);
        const frmChoferesAsignar2::DatosPersonal persona = d.LeerPersonalGrilla(1);
        QVERIFY(!persona.Legajo.isEmpty());
        // The name's bytes live until the end of the expression, which is long enough for the
        // read.
        const auto leer = [&d](const QString& nombre) { return d.Leer(nombre.toLatin1().constData()).toString(); };
        const QLabel* rotulo = d.findChild<QLabel*>(etiqueta);
        QVERIFY(rotulo);

        // The same person held by the other role.
        d.Fijar(otroLegajoFL.toLatin1().constData(), persona.Legajo)
            .Fijar(("Empresa" + otro).toLatin1().constData(), QStringLiteral("ZOL"));
        Plataforma::GanchoMensajes::Limpiar();
        d.AsignarPersonalSeleccionado();
        QVERIFY(!d.Exito);
        QVERIFY(Textos().value(0).endsWith(
            QStringLiteral("' no puede estar como axiliar o como conductor 1 y 2 en el mismo servicio")));
        // The refusal must come before anything is kept, so the role under test is still empty.
        QCOMPARE(leer(legajoFL), QString());

        // Frees the other role, so the second attempt differs from the first in this alone.
        d.Fijar(otroLegajoFL.toLatin1().constData(), QString())
            .Fijar(("Empresa" + otro).toLatin1().constData(), QString());
        Plataforma::GanchoMensajes::Limpiar();
        d.AsignarPersonalSeleccionado();
        QVERIFY2(d.Exito, qPrintable(Textos().join(u'|')));
        QCOMPARE(leer(legajoFL), persona.Legajo);
        QCOMPARE(leer(QStringLiteral("Legajo") + sufijo), persona.Legajo);
        QCOMPARE(leer(QStringLiteral("Empresa") + sufijo), QStringLiteral("ZOL"));
        QCOMPARE(leer(QStringLiteral("Nombre") + sufijo), persona.Nombre);
        QCOMPARE(rotulo->text(), persona.Nombre);
        // Counts the roles that hold someone. One is the right number: the booking must not spill
        // over into the other two.
        int ocupados = 0;
        for (const char* p : {"LegajoC1FL", "LegajoC2FL", "LegajoAZFL"})
            ocupados += d.Leer(p).toString().isEmpty() ? 0 : 1;
        QCOMPARE(ocupados, 1);

        // Another role keeps its person when this one is removed.
        d.Fijar(otroLegajoFL.toLatin1().constData(), QStringLiteral("9999"))
            .Fijar(("Nombre" + otro).toLatin1().constData(), QStringLiteral("OTRA PERSONA"));
        Plataforma::GanchoMensajes::Limpiar();
        // Works on the current role, the one set with BotonRol at the start, and asks first.
        // Number, name, company and label all have to be emptied, or the caller would read half a
        // person.
        d.QuitarAsignacionFueraLinea(true);
        QCOMPARE(Textos(), QStringList {QStringLiteral("¿Está seguro de quitar la asignación ?")});
        QCOMPARE(leer(legajoFL), QString());
        QCOMPARE(leer(QStringLiteral("Nombre") + sufijo), QString());
        QCOMPARE(leer(QStringLiteral("Empresa") + sufijo), QString());
        QCOMPARE(rotulo->text(), QString());
        QCOMPARE(leer(otroLegajoFL), QStringLiteral("9999"));
        QCOMPARE(leer(QStringLiteral("Nombre") + otro), QStringLiteral("OTRA PERSONA"));
    }

    // The register lists the company's staff; a search without rows empties the panel.
    void elRegistroDePersonal()
    {
        Cliente c;
        FrmChoferes r;
        r.Cargar();
        // Loading does not search: the list stays empty until the user asks for it.
        QCOMPARE(r.Gr_MaeCho->MaxRows(), 0);
        r.Buscar();
        QVERIFY(r.Gr_MaeCho->MaxRows() > 50);
        QVERIFY(!r.txtApellidoNombre->text().isEmpty());
        // Leaves the second search without rows while the panel still shows someone from the
        // first, the case in which old data could remain on view.
        c.Sql(QStringLiteral("UPDATE Personal SET Activo = 'N' WHERE Empresa = 'ZOL'"));
        Plataforma::GanchoMensajes::Limpiar();
        r.Buscar();
        QCOMPARE(r.Gr_MaeCho->MaxRows(), 0);
        QCOMPARE(r.txtApellidoNombre->text(), QString());
        QCOMPARE(Textos(), QStringList {QStringLiteral("No se encontraron datos")});
        Plataforma::GanchoMensajes::Limpiar();
        // With nobody listed there is nobody chosen, so printing ends in a message and no report
        // is started.
        r.Imprimir(QStringLiteral("CH"));
        QCOMPARE(Textos(), QStringList {QStringLiteral("No hay personal seleccionado")});
    }

    // The staff list the register prints: its definition and its procedure.
    void laListaImpresa_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("conductores") << "CH";
        QTest::newRow("auxiliares") << "AZ";
    }
    void laListaImpresa()
    {
        QFETCH(QString, tipo);
        Cliente c;
        // Declared before the report that uses it through a pointer, so it outlives it.
        FuenteReporteAplicacion fuente(c.app);
        Plataforma::ControlReporte r;
        r.SetFuenteDatos(&fuente);
        r.ReportFileName = QStringLiteral("Personal2.rpt");
        // Eight values by position, one for each parameter of the procedure; the blanks hold the
        // places of those the test does not use. The second is the kind of staff, the only one
        // that changes between rows.
        const QString parametros[] = {"ZOL", tipo, " ", " ", " ", " ", "1", "1"};
        for (int i = 0; i < 8; ++i)
            r.StoredProcParam[i] = parametros[i];
        r.Formulas[0] = QStringLiteral("EmpresaAdmin =  'Zolm'");
        // The folder and the PDF in it are deleted when the test ends, so the size has to be read
        // within it.
        QTemporaryDir carpeta;
        r.Destination = Plataforma::ControlReporte::crptToFile;
        r.PrintFileName = carpeta.filePath(QStringLiteral("personal.pdf"));
        QCOMPARE(r.Ejecutar(), 0);
        // A missing file has size 0 for QFileInfo, so this covers both a file that was not written
        // and one left empty.
        QVERIFY(QFileInfo(r.PrintFileName).size() > 0);
    }
};

ZOLM_PRUEBA(PruebaTripulacion)

#include "tst_Tripulacion.moc"
