// The season simulation: its range checks, the duration it announces, what
// each answer of the creation does, and the services the server creates
// from a model's calendar.

#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include "../planning/PlanificacionDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "services/creation/frmServiciosSimulacion.h"

namespace {
namespace SimulacionPrueba {

// The window is a member, so it goes when the fixture goes. The tests declare the fixture after
// the PlanificacionDePrueba, which therefore outlives the window, and put it in braces where a
// window must be gone before the next step.
struct VentanaSimulacion {
    frmServiciosSimulacion w;
    // Opened on a company. A range given is the one the stored simulation
    // was created for: set before the window shows, as "Crear Simulación"
    // leaves it (a range typed takes the simulation off sale).
    explicit VentanaSimulacion(const QString& empresa, const QDate& desde = QDate(), const QDate& hasta = QDate())
    {
        // The company is set before Cargar, and a given range after it, so that Cargar cannot
        // overwrite the dates passed in.
        w.Empresa = empresa;
        w.Cargar();
        // Only the first date is tested, so a caller that gives a start must give the end as well.
        // With no range the dates stay as Cargar leaves them: today in the start and nothing in
        // the end.
        if (desde.isValid()) {
            w.C_FecIni->SetFecha(desde);
            w.C_FecFin->SetFecha(hasta);
        }
        QVERIFY(Usuario::Mostrar(&w));
    }
    // A date typed over the field's, or the field emptied, and the field left.
    [[nodiscard]] static bool Fecha(fpDateTime* campo, const QDate& dia)
    {
        // An invalid QDate stands for an empty field. The && chain stops at the first action that
        // fails, and the closing Tab takes the focus out of the field, as a user leaving it would.
        if (!dia.isValid())
            return Usuario::EscribirSobre(campo, QString()) && Usuario::Tecla(QKeySequence::Delete) && Usuario::Tab();
        return Usuario::EscribirSobre(campo, dia.toString("dd/MM/yyyy")) && Usuario::Tab();
    }
    // Types the start and then the end. It suits two real dates; the test with an empty start
    // calls Fecha itself in the opposite order.
    [[nodiscard]] bool Rango(const QDate& desde, const QDate& hasta)
    {
        return Fecha(w.C_FecIni, desde) && Fecha(w.C_FecFin, hasta);
    }
};

// Today's day of the program's clock, n days on.
QDate DiaSimulacion(int n) { return RelojSistema::Hoy().addDays(n); }

// A simulation held by the server for a company: its models' departures on
// the days given (ISO dates), as a simulation left them.
void SimularModelos(PlanificacionDePrueba& p, const QString& empresa, const QStringList& modelos, const QStringList& dias)
{
    // Writes one row per model and day straight into the table, without asking the model's
    // calendar. The time comes from the model: day 2030-03-05 and Hora 08:00 give '2030-03-05
    // 08:00:00'. A model the company doesn't have makes the SELECT empty, so nothing is inserted
    // and no error is raised.
    for (const QString& m : modelos)
        for (const QString& d : dias)
            p.Sql(QString("INSERT INTO ModelosSimulacion (Empresa, Modelo, Fecha, AltaFecha) "
                                 "SELECT Empresa, Modelo, '%3 ' || Hora || ':00', " + Pruebas::AhoraSql() + " FROM Modelos "
                                 "WHERE Empresa = '%1' AND Modelo = '%2'")
                      .arg(empresa, m, d));
}

// The last service of the demo, and the services the session's user created after it.
QString UltimoServicio(const PlanificacionDePrueba& p) { return p.Valor("SELECT max(ServicioId) FROM Servicios"); }
// Counts by user as well as by id, so a service inserted by another user during the test is left
// out. The value of UltimoServicio must be taken before the creation starts.
QString CreadosDespuesDe(const PlanificacionDePrueba& p, const QString& ultimo)
{
    return p.Valor("SELECT count(*) FROM Servicios WHERE AltaUsuario = 'SUPERV' AND ServicioId > " + ultimo);
}

// Models of ZOL of their own at the hours given, copied from 5101 and
// running every day from ten days before the day given to ten days after;
// the company's other models inactive.
void ModelosDeCadaDia(PlanificacionDePrueba& p, const QList<std::pair<QString, QString>>& horas, const QDate& dia)
{
    // This turns off 5101 too; the copies below are still active because their Estado is given as
    // 'AC' and not copied.
    p.Sql("UPDATE Modelos SET Estado = 'IN' WHERE Empresa = 'ZOL'");
    // The column list is read from the table itself, so a column added to Modelos is copied
    // without touching this code. The names left out are either given their own value in the
    // INSERT or, like ModeloId, Vuelta and Ida, left to the table's default, so a copy takes
    // neither the id nor the outbound and return links of 5101.
    const QString columnas = p.Valor("SELECT group_concat(name, ', ') FROM pragma_table_info('Modelos') WHERE name NOT IN "
                                     "('ModeloId', 'Modelo', 'Hora', 'Estado', 'Anulado', 'VigenciaDesde', 'VigenciaHasta', "
                                     "'Vuelta', 'Ida')");
    // One mark per day of the month, the first character being day 1. The same text serves the
    // twelve months; in a shorter month the last marks belong to no day.
    const QString dias(31, u'1');
    for (const auto& [modelo, hora] : horas) {
        // The three-digit span of validity is not needed: ten days either side cover today and
        // tomorrow, which the tests simulate. %1 appears twice, so the same columns are named and
        // selected in the same order.
        p.Sql(QString("INSERT INTO Modelos (Modelo, Hora, Estado, Anulado, VigenciaDesde, VigenciaHasta, %1) "
                      "SELECT '%2', '%3', 'AC', 0, '%4', '%5', %1 FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '5101'")
                  .arg(columnas, modelo, hora, dia.addDays(-10).toString(Qt::ISODate), dia.addDays(10).toString(Qt::ISODate)));
        // The span can cross New Year: for 5 January it starts on 26 December, and both years need
        // their calendar row. When both ends fall in one year the loop repeats that year, and OR
        // IGNORE is there for the repeat.
        for (const int anio : {dia.addDays(-10).year(), dia.addDays(10).year()})
            p.Sql(QString("INSERT OR IGNORE INTO ModelosPeriodos VALUES ('ZOL', '%1', %2, '%3', '%3', '%3', '%3', '%3', '%3', "
                          "'%3', '%3', '%3', '%3', '%3', '%3')")
                      .arg(modelo)
                      .arg(anio)
                      .arg(dias));
    }
}

} // namespace SimulacionPrueba
} // namespace

namespace Sp = SimulacionPrueba;

// The tests act on the window as a user does and then check both the texts shown and the rows left
// in the database. Command3D1 asks the server for the simulation, Command3D3 turns it into
// services and Command3D2 deletes it and leaves. A slot ending in _data supplies the rows for the
// slot of the same name, which Qt Test runs once per row.
class PruebaSimulacionServicios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The range typed, then "Crear Simulación": the checks in their order;
    // a range that passes is the one the server simulates, from its first
    // day to its last.
    void elRangoSeValidaEnOrden_data()
    {
        // An invalid date in either column means the field is emptied. An empty message list means
        // the range is accepted.
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QStringList>("mensajes");
        // Fixed days of next year are in the future whatever day the test runs, so the rows on
        // length can't trip over the check against today.
        const int y = RelojSistema::Hoy().year() + 1;
        // The length is counted in month boundaries crossed, not in days: 15 January to 31 January
        // of the next year crosses 12 and passes, although it is over 380 days.
        QTest::newRow("doce meses y medio pasan") << QDate(y, 1, 15) << QDate(y + 1, 1, 31) << QStringList();
        // One day more than the row above enters February, the 13th boundary, and is refused.
        QTest::newRow("trece límites de mes") << QDate(y, 1, 15) << QDate(y + 1, 2, 1)
                                              << QStringList{"El rango de fechas debe ser menor a 12 meses"};
        // From 31 December to 1 January two years later there are 24 + 1 - 12 = 13 boundaries, so
        // this range is refused even though it has fewer days than the first row, which passes.
        QTest::newRow("un año y un día") << QDate(y, 12, 31) << QDate(y + 2, 1, 1)
                                         << QStringList{"El rango de fechas debe ser menor a 12 meses"};
        // Start and end may be the same day; only an end before the start is refused.
        QTest::newRow("un solo día") << Sp::DiaSimulacion(40) << Sp::DiaSimulacion(40) << QStringList();
        QTest::newRow("dos días") << Sp::DiaSimulacion(40) << Sp::DiaSimulacion(41) << QStringList();
        QTest::newRow("desde hoy") << Sp::DiaSimulacion(0) << Sp::DiaSimulacion(2) << QStringList();
        QTest::newRow("sin fecha hasta") << Sp::DiaSimulacion(40) << QDate() << QStringList{"No ingreso una fecha correcta"};
        // An empty start gives two messages where an empty end gives one, and their order is part
        // of what is checked.
        QTest::newRow("sin fecha desde") << QDate() << Sp::DiaSimulacion(40)
                                         << QStringList{"Fecha incorrecta\rDebe ser del tipo día/mes/año",
                                                        "No ingreso una fecha correcta"};
        QTest::newRow("al revés") << Sp::DiaSimulacion(41) << Sp::DiaSimulacion(40)
                                  << QStringList{"La fecha final debe ser mayor a la fecha inicial"};
        QTest::newRow("desde ayer") << Sp::DiaSimulacion(-1) << Sp::DiaSimulacion(3)
                                    << QStringList{"La fecha de inicio no Puede Ser Menor a la Actual"};
        // This range breaks two rules at once. Only the message about the reversed dates is
        // expected, which fixes that check ahead of the one against today.
        QTest::newRow("al revés y desde ayer") << Sp::DiaSimulacion(-1) << Sp::DiaSimulacion(-2)
                                               << QStringList{"La fecha final debe ser mayor a la fecha inicial"};
    }
    void elRangoSeValidaEnOrden()
    {
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QStringList, mensajes);
        PlanificacionDePrueba p;
        Sp::VentanaSimulacion s("RPA");
        // With no start date the end is typed first, so that emptying the start is the last thing
        // done before the button is pressed.
        if (!desde.isValid())
            QVERIFY(Sp::VentanaSimulacion::Fecha(s.w.C_FecFin, hasta) && Sp::VentanaSimulacion::Fecha(s.w.C_FecIni, desde));
        else
            QVERIFY(s.Rango(desde, hasta));
        QVERIFY(Usuario::Pulsar(s.w.Command3D1));
        // The messages are not cleared after the typing, so one raised while a date was being
        // entered counts as well as those of the button.
        const QStringList mostrados = Pruebas::TextosMostrados();
        // Count, first day and last day travel in one text. Without coalesce the null min and max
        // of an empty result would make the whole concatenation null; with it, no rows read as
        // "0||".
        const QString simulados = p.Valor("SELECT count(*) || '|' || coalesce(min(date(Fecha)), '') || '|' || "
                                          "coalesce(max(date(Fecha)), '') FROM ModelosSimulacion WHERE Empresa = 'RPA'");
        if (mensajes.isEmpty()) {
            QVERIFY2(mostrados.isEmpty(), qPrintable(mostrados.join('|')));
            const QStringList d = simulados.split('|');
            // Guards the checks that follow: a range without departures would say nothing about
            // its first and last day.
            QVERIFY2(d[0].toInt() > 0, "la demo no tiene modelos de RPA que corran en el rango");
            // ISO dates sort as text in the same order as in time, so comparing strings is enough.
            QVERIFY2(d[1] >= desde.toString(Qt::ISODate) && d[2] <= hasta.toString(Qt::ISODate), qPrintable(simulados));
            // Exact days are demanded only of the ranges of one or two days. In a longer one the
            // first day may have no departure, so there only the bounds are checked. For a single
            // day this line and the bounds above already fix the last day too.
            if (desde.daysTo(hasta) <= 1)
                QCOMPARE(d[1], desde.toString(Qt::ISODate));
            if (desde.daysTo(hasta) == 1)
                QCOMPARE(d[2], hasta.toString(Qt::ISODate));
            // The grid shows one row per simulated departure, and a successful simulation opens
            // the sale.
            QCOMPARE(s.w.GR_SimSer->MaxRows(), d[0].toInt());
            QVERIFY(s.w.Command3D3->isEnabled());
        } else {
            QCOMPARE(mostrados, mensajes);
            // A refused range must leave no simulated row for the company.
            QCOMPARE(simulados, QString("0||"));
            // The title is spelled without the accent for a start in the past and with it for the
            // other refusals; the last message shown decides which one is expected.
            QCOMPARE(Plataforma::GanchoMensajes::Mostrados().last().titulo,
                     mensajes.last().startsWith("La fecha de inicio") ? QString("Atencion") : QString("Atención"));
        }
    }

    void laDuracionEstimada_data()
    {
        QTest::addColumn<int>("filas");
        QTest::addColumn<QString>("texto");
        // The rows fit 1.25 seconds per departure with the fraction dropped: 40 give 50 seconds
        // and 47 give 58.75, shown as 58. At 48 it reaches 60 seconds and turns to minutes. The
        // unit stays plural even for 1.
        QTest::newRow("1") << 1 << "1 segundos";
        QTest::newRow("40") << 40 << "50 segundos";
        QTest::newRow("47") << 47 << "58 segundos";
        QTest::newRow("48") << 48 << "1 minutos";
        // The change to hours is at 3600 seconds: 2879 departures give 3598.75, still 59 whole
        // minutes, and 2880 give exactly 3600. The last row, 12500 seconds, is cut to 3 hours.
        QTest::newRow("2879") << 2879 << "59 minutos";
        QTest::newRow("2880") << 2880 << "1 horas";
        QTest::newRow("10000") << 10000 << "3 horas";
    }
    void laDuracionEstimada()
    {
        QFETCH(int, filas);
        QFETCH(QString, texto);
        QCOMPARE(frmServiciosSimulacion::DuracionEstimada(filas), texto);
    }

    // Each answer of the creation: its message, Exito, the services created,
    // and the simulation gone; a driver's error is the only message, and the
    // window stays with its range and its simulation.
    void lasRespuestasDeLaCreacion_data()
    {
        // Tells how the answer is brought about: empty lets the server do its work, "codigo"
        // forces a return value, "error" forces a driver's error, and "otro" lets another user's
        // service get in the way.
        QTest::addColumn<QString>("como");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("exito");
        QTest::newRow("creados") << "" << 0 << "Servicio creado" << true;
        // Exito is true here although no service is created, so it can't be read as proof that
        // there are new services.
        QTest::newRow("11") << "codigo" << 11
                            << "El recorrido se encuentra inhabilitado. No se puede poner a la venta el servicio" << true;
        QTest::newRow("14") << "codigo" << 14
                            << "No se pueden hacer simulaciones de servicios PRE-VINCULADOS\r\n si no están ambos servicios relacionados."
                            << false;
        QTest::newRow("otra") << "codigo" << 7 << "Error: 7" << false;
        // The 12 is not forced: it is the server's own answer to the clash. It has no wording of
        // its own and gets the generic text, like the 7 above.
        QTest::newRow("otro usuario creó uno de los servicios") << "otro" << 12 << "Error: 12" << false;
        // The -1 is never returned by a call; it only tells the check on created services that
        // this row isn't a success.
        QTest::newRow("un error del servidor") << "error" << -1 << "Se perdió la conexión con el servidor" << false;
    }
    void lasRespuestasDeLaCreacion()
    {
        QFETCH(QString, como);
        QFETCH(int, respuesta);
        QFETCH(QString, mensaje);
        QFETCH(bool, exito);
        PlanificacionDePrueba p;
        const QDate primero = Sp::DiaSimulacion(50), segundo = Sp::DiaSimulacion(51);
        // Two departures, which is where the "2 segundos" of the question comes from: 2 x 1.25 =
        // 2.5, cut to 2.
        Sp::SimularModelos(p, "RPA", {"6101"}, {primero.toString(Qt::ISODate), segundo.toString(Qt::ISODate)});
        Sp::VentanaSimulacion s("RPA", primero, segundo);
        QCOMPARE(s.w.GR_SimSer->MaxRows(), 2);
        QVERIFY(s.w.Command3D3->isEnabled());
        QString columnaOrden = QStringLiteral("Nro. Orden");
        QVERIFY(s.w.GR_SimSer->ColHidden(FuncionesVarias::GrillaBuscarColumna(s.w.GR_SimSer, columnaOrden)));   // RPA does not number
        // Held as optionals so that a row sets up only the interference it needs, and it then
        // stays in force until the test ends.
        std::optional<RechazoServidor> r;
        std::optional<AntesDeLlamada> otro;
        if (como == "codigo")
            r.emplace("Servicios_Crear13", QString(), RechazoServidor::Forma::Retorno, respuesta);
        else if (como == "error")
            r.emplace("Servicios_Crear13", mensaje, RechazoServidor::Forma::Error);
        else if (como == "otro")
            otro.emplace("Servicios_Crear13", [&p, segundo] {
                // The clash is inserted when the creation is called, because a service already
                // there when the button is pressed would be reported by the window's own check. It
                // takes the second day, so the test also shows that the first day is not created
                // on its own. EjecutarSql answers an empty text on success.
                QCOMPARE(p.servidor.EjecutarSql("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, AltaUsuario, AltaFecha) "
                                                "VALUES ('RPA', '6101', '" + segundo.toString(Qt::ISODate) + " 08:00:00', "
                                                "'AC', 'OTRO', " + Pruebas::AhoraSql() + ")"),
                         QString());
            });
        // Taken once the simulation is stored and before the button is pressed, so any change the
        // failed creation left in the data would show.
        const auto huellas = p.servidor.Huellas();
        const QString ultimo = Sp::UltimoServicio(p);
        Pruebas::LimpiarGanchos();
        // The answer has to be waiting before the press, since the question comes up while the
        // press is being handled.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(s.w.Command3D3));
        // Confirms that the forced answer was really met, and once; otherwise the messages could
        // come from somewhere else.
        if (r)
            QCOMPARE(r->Rechazadas(), 1);
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"El proceso tendrá una duración mínima de 2 segundos\r\n¿Desea continuar?", mensaje}));
        QCOMPARE(s.w.Exito, exito);
        // Creation is all or nothing: both departures with answer 0, none with any other, the
        // clash on the second day included.
        QCOMPARE(Sp::CreadosDespuesDe(p, ultimo), respuesta == 0 ? QString("2") : QString("0"));
        if (como == "error") {
            QVERIFY(s.w.isVisible());
            QCOMPARE(s.w.C_FecIni->Fecha(), primero);
            QCOMPARE(s.w.C_FecFin->Fecha(), segundo);
            QCOMPARE(s.w.GR_SimSer->MaxRows(), 2);
            QVERIFY(p.servidor.Huellas() == huellas);
            return;
        }
        // A refusal by code closes the window and clears the simulation just as a success does;
        // only the driver's error keeps them.
        QVERIFY(!s.w.isVisible());
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("0"));
    }

    // Answering No keeps everything; a repeated service is reported before a pre-link without its counterpart.
    void losChequeosAntesDeCrear()
    {
        PlanificacionDePrueba p;
        const QString dia = Sp::DiaSimulacion(5).toString(Qt::ISODate);
        Sp::SimularModelos(p, "ZOL", {"4007"}, {dia});                             // pre-linked with 4009, not simulated
        Sp::SimularModelos(p, "ZOL", {"5104"}, {Sp::DiaSimulacion(10).toString(Qt::ISODate)});   // 5104 has its service that day
        {
            // Two rows: 4007 on day 5, which lacks its counterpart, and 5104 on day 10, which
            // repeats a service. Both faults are present, so the message shown tells which check
            // comes first.
            Sp::VentanaSimulacion s("ZOL", Sp::DiaSimulacion(5), Sp::DiaSimulacion(10));
            QCOMPARE(s.w.GR_SimSer->MaxRows(), 2);
            QString columnaOrden = QStringLiteral("Nro. Orden");
            QVERIFY(!s.w.GR_SimSer->ColHidden(FuncionesVarias::GrillaBuscarColumna(s.w.GR_SimSer, columnaOrden)));
            QVERIFY(Usuario::ClicCelda(s.w.GR_SimSer, 2, 2));
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(s.w.Command3D3));
            // A single text also shows that the question about the duration is not reached when a
            // check fails.
            QCOMPARE(Pruebas::TextosMostrados(),
                     QStringList{"El Servicio para el " + Sp::DiaSimulacion(10).toString("dd/MM/yyyy") + " ya existe!!!"});
            // The active row is the repeated departure of day 10, the one the message speaks of.
            QCOMPARE(s.w.GR_SimSer->ActiveRow(), 2);
        }

        // With the repeated service out of the way, the same range gets as far as the check on
        // pre-links.
        p.Sql("DELETE FROM ModelosSimulacion WHERE Modelo = '5104'");
        {
            Sp::VentanaSimulacion s2("ZOL", Sp::DiaSimulacion(5), Sp::DiaSimulacion(10));
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(s2.w.Command3D3));
            QCOMPARE(Pruebas::TextosMostrados(),
                     QStringList{"El servicio 4007 del " + Sp::DiaSimulacion(5).toString("dd/MM/yyyy")
                                 + " está PREVINCULADO, pero NO existe su contraparte en la simulación.\r\n"
                                   "Verifique los modelos ACTIVOS y su rango de vigencia."});
            QCOMPARE(s2.w.GR_SimSer->ActiveRow(), 1);
        }
        // The server refuses the same pair whoever calls it.
        QCOMPARE(p.app.EjecutarSQL(Llamada::ConRetorno("Servicios_Crear13").Texto("ZOL").Texto("SUPERV")), 14);

        // Adding 4009 on the same day completes the pair, so both checks pass and the question is
        // asked at last.
        Sp::SimularModelos(p, "ZOL", {"4009"}, {dia});
        Sp::VentanaSimulacion s3("ZOL", Sp::DiaSimulacion(5), Sp::DiaSimulacion(10));
        const QString ultimo = Sp::UltimoServicio(p);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::PulsarConLetra(s3.w.Command3D3));
        // The question is the only text: after a No there is no result to report.
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(s3.w.isVisible());
        QCOMPARE(Sp::CreadosDespuesDe(p, ultimo), QString("0"));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("2"));
    }

    // A stored simulation shows on opening; an empty end date, a date typed
    // and a simulation the server refuses keep it off sale, the refusal its
    // only message; the close box keeps the simulation, Volver deletes it
    // (and a refused deletion leaves it whole).
    void lasFechasYUnaSimulacionFallidaApaganLaVenta()
    {
        PlanificacionDePrueba p;
        Sp::SimularModelos(p, "RPA", {"6101"}, {Sp::DiaSimulacion(50).toString(Qt::ISODate)});
        {
            Sp::VentanaSimulacion s("RPA");
            QCOMPARE(s.w.C_FecIni->Fecha(), RelojSistema::Hoy());
            QVERIFY(s.w.C_FecFin->Vacio());
            // The sale is open although the end date is empty; that lack is reported when the
            // button is pressed, not by disabling it.
            QVERIFY(s.w.Command3D3->isEnabled());
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(s.w.Command3D3));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No ingreso una fecha correcta"});
            // The simulation on screen was not made for the date now typed, so changing the date
            // alone closes the sale.
            QVERIFY(Sp::VentanaSimulacion::Fecha(s.w.C_FecFin, Sp::DiaSimulacion(55)));
            QVERIFY(!s.w.Command3D3->isEnabled());
            QVERIFY(Usuario::Pulsar(s.w.cmdIgual));
            // The button copies the start into the end, and the start is still today here.
            QCOMPARE(s.w.C_FecFin->Fecha(), RelojSistema::Hoy());

            QVERIFY(s.Rango(Sp::DiaSimulacion(50), Sp::DiaSimulacion(52)));
            const auto huellas = p.servidor.Huellas();
            Pruebas::LimpiarGanchos();
            {
                // The refusal lives only within these braces, so the later calls reach the server
                // again.
                RechazoServidor r("Modelos_Simulacion_Crear5", "Sin conexión", RechazoServidor::Forma::Error);
                QVERIFY(Usuario::Pulsar(s.w.Command3D1));
                QCOMPARE(r.Rechazadas(), 1);
            }
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Sin conexión"});
            // The grid goes on showing the earlier simulation, but it can't be sold: the dates now
            // typed are not the ones it was made for.
            QCOMPARE(s.w.GR_SimSer->MaxRows(), 1);
            QVERIFY(!s.w.Command3D3->isEnabled());
            QCOMPARE(s.w.C_FecIni->Fecha(), Sp::DiaSimulacion(50));
            QCOMPARE(s.w.C_FecFin->Fecha(), Sp::DiaSimulacion(52));
            QVERIFY(p.servidor.Huellas() == huellas);
            QVERIFY(Usuario::CajaDeCierre(&s.w));
            QVERIFY(!s.w.isVisible());
        }
        // Read after the first window is gone, to show that closing by the box deletes nothing.
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("1"));
        Sp::VentanaSimulacion s2("RPA");
        Pruebas::LimpiarGanchos();
        {
            RechazoServidor r("Modelos_Simulacion_Eliminar", "Otro planificador usa la simulación", RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(s2.w.Command3D2));
            QCOMPARE(r.Rechazadas(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Otro planificador usa la simulación"});
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("1"));
        // No refusal is in force by now, so leaving by the same button deletes the stored row and
        // closes the window.
        Sp::VentanaSimulacion s3("RPA");
        QVERIFY(Usuario::PulsarConLetra(s3.w.Command3D2));
        QVERIFY(!s3.w.isVisible());
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("0"));
    }

    // A simulation of today leaves out the departures of today that have
    // passed (at midnight, one minute ago) and keeps those to come; putting
    // it on sale creates only those.
    void hoySoloLasSalidasPorVenir()
    {
        PlanificacionDePrueba p;
        // The clock is read once and the day and both times come from that reading, so they can't
        // fall on different sides of a minute or of midnight.
        const QDateTime ahora = RelojSistema::Ahora();
        // The departure to come is five minutes ahead: at 23:56 it would be 00:01, a time that has
        // already passed today.
        if (ahora.time() >= QTime(23, 50))
            QSKIP("the day's last minutes leave no departure to come today");
        const QDate hoy = ahora.date();
        // At 10:30 this gives 10:29. Just after midnight, going back a minute would give 23:59,
        // which is still to come today, so 00:00 is used until 00:02.
        const QString pasada = ahora.time() >= QTime(0, 2) ? ahora.addSecs(-60).toString("HH:mm") : QStringLiteral("00:00");
        // Five minutes leave time for the simulation and the sale to finish before the departure
        // passes.
        const QString porVenir = ahora.addSecs(300).toString("HH:mm");
        // Two models of their own, running every day of the year, the company's others inactive.
        Sp::ModelosDeCadaDia(p, {{"9901", pasada}, {"9902", porVenir}}, hoy);
        Sp::VentanaSimulacion s("ZOL");
        QVERIFY(s.Rango(hoy, hoy));
        QVERIFY(Usuario::Pulsar(s.w.Command3D1));
        QStringList simulados;
        // The grid's rows are counted from 1 and MaxRows is the last one.
        for (int f = 1; f <= s.w.GR_SimSer->MaxRows(); ++f)
            simulados << Celda(s.w.GR_SimSer, "Servicio", f) + " " + Celda(s.w.GR_SimSer, "Hora", f);
        QCOMPARE(simulados, QStringList{"9902 " + porVenir});
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(s.w.Command3D3));
        // Text 0 is the question and text 1 the result. value() gives an empty string if the
        // second is missing, so the comparison fails instead of the access.
        QCOMPARE(Pruebas::TextosMostrados().value(1), QString("Servicio creado"));
        QCOMPARE(p.Valor("SELECT group_concat(Servicio || ' ' || strftime('%H:%M', Fecha), ',') FROM Servicios "
                         "WHERE Empresa = 'ZOL' AND Servicio IN ('9901', '9902')"),
                 "9902 " + porVenir);
    }

    // A pre-linked pair shares its coach: on a day its first departure has
    // passed the second is not simulated either, so the simulation of today
    // and tomorrow goes on sale; tomorrow both are simulated, and created
    // pre-linked to each other.
    void unPreVinculoConSuPrimeraSalidaPasadaNoSeSimulaEseDia()
    {
        PlanificacionDePrueba p;
        const QDateTime ahora = RelojSistema::Ahora();
        if (ahora.time() >= QTime(23, 50))
            QSKIP("the day's last minutes leave no departure to come today");
        const QDate hoy = ahora.date(), manana = hoy.addDays(1);
        const QString pasada = ahora.time() >= QTime(0, 2) ? ahora.addSecs(-60).toString("HH:mm") : QStringLiteral("00:00");
        const QString porVenir = ahora.addSecs(300).toString("HH:mm");
        // 9901 has departed today, while 9902 and 9903 have not. Only 9901 and 9903 are
        // pre-linked, so 9902 shows that an unlinked departure at the same time is kept.
        Sp::ModelosDeCadaDia(p, {{"9901", pasada}, {"9902", porVenir}, {"9903", porVenir}}, hoy);
        p.Sql("INSERT INTO ModelosPreVinculaciones (Empresa, Modelo1, Modelo2, AltaFecha, AltaUsuario) "
              "VALUES ('ZOL', '9901', '9903', " + Pruebas::AhoraSql() + ", 'SUPERV')");
        Sp::VentanaSimulacion s("ZOL");
        QVERIFY(s.Rango(hoy, manana));
        QVERIFY(Usuario::Pulsar(s.w.Command3D1));
        QStringList simulados;
        for (int f = 1; f <= s.w.GR_SimSer->MaxRows(); ++f)
            simulados << Celda(s.w.GR_SimSer, "Servicio", f) + " " + Celda(s.w.GR_SimSer, "Fecha", f) + " "
                             + Celda(s.w.GR_SimSer, "Existe PreVinc.", f);
        const QString d0 = hoy.toString("dd/MM/yyyy"), d1 = manana.toString("dd/MM/yyyy");
        // Today has only 9902: 9903 is dropped with its partner. Tomorrow has all three, and the 1
        // marks the two whose counterpart is in the simulation.
        QCOMPARE(simulados, (QStringList{"9902 " + d0 + " ", "9901 " + d1 + " 1", "9902 " + d1 + " ", "9903 " + d1 + " 1"}));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(s.w.Command3D3));
        QCOMPARE(Pruebas::TextosMostrados().value(1), QString("Servicio creado"));
        // The inner query sorts so that the texts are joined by date and service. The state of
        // 9902 must be empty and not null, since a null would make its whole text null and
        // group_concat would skip it.
        QCOMPARE(p.Valor("SELECT group_concat(Servicio || ' ' || date(Fecha) || ' ' || VinculacionEstado, ',') FROM "
                         "(SELECT * FROM Servicios WHERE Empresa = 'ZOL' AND Servicio IN ('9901', '9902', '9903') "
                         "ORDER BY Fecha, Servicio)"),
                 QString("9902 %1 ,9901 %2 P,9902 %2 ,9903 %2 P")
                     .arg(hoy.toString(Qt::ISODate), manana.toString(Qt::ISODate)));
    }

    // The services created for a model over a month are the days its calendar marks, one by one.
    void losServiciosCreadosSiguenElCalendario()
    {
        PlanificacionDePrueba p;
        // Only 5101 (every day but Tuesdays; not on Christmas Eve nor New Year's Eve) stays active.
        p.Sql("UPDATE Modelos SET Estado = 'IN' WHERE Empresa = 'ZOL' AND Modelo <> '5101'");
        // The range is inclusive at both ends and crosses at least one change of month, so more
        // than one month's column of the calendar is read.
        const QDate desde = Sp::DiaSimulacion(35), hasta = desde.addMonths(1);
        Sp::VentanaSimulacion s("ZOL");
        QVERIFY(s.Rango(desde, hasta));
        QVERIFY(Usuario::Pulsar(s.w.Command3D1));
        QStringList esperados;
        for (QDate d = desde; d <= hasta; d = d.addDays(1)) {
            // The month is padded to two digits to name the column and the year picks the row: 3
            // March reads the third character of Mes03, hence the day less one below.
            const QString marcas = p.Valor(QStringLiteral("SELECT Mes%1 FROM ModelosPeriodos WHERE Empresa = 'ZOL' "
                                                          "AND Modelo = '5101' AND Anio = %2")
                                               .arg(d.month(), 2, 10, QChar('0'))
                                               .arg(d.year()));
            if (marcas.mid(d.day() - 1, 1) == QLatin1String("1"))
                esperados << d.toString("dd/MM/yyyy");
        }
        // Without this, two empty lists would match and the test would prove nothing. A month
        // without its Tuesdays and the two holidays still has more than 20 days.
        QVERIFY(esperados.size() > 20);
        QStringList simulados;
        for (int f = 1; f <= s.w.GR_SimSer->MaxRows(); ++f)
            simulados << Celda(s.w.GR_SimSer, "Fecha", f);
        // Compares order as well as content, so the grid must list the departures by date.
        QCOMPARE(simulados, esperados);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(s.w.Command3D3));
        QCOMPARE(Pruebas::TextosMostrados().value(1), QString("Servicio creado"));
        QVERIFY(s.w.Exito);
        // The user and the first day keep out services of 5101 that were there before.
        const QString creados = p.Valor(QStringLiteral(
            "SELECT group_concat(strftime('%d/%m/%Y', Fecha), ',') FROM (SELECT Fecha FROM Servicios WHERE Empresa = 'ZOL' "
            "AND Servicio = '5101' AND Fecha >= '%1' AND AltaUsuario = 'SUPERV' ORDER BY Fecha)").arg(desde.toString(Qt::ISODate)));
        QCOMPARE(creados, esperados.join(','));
        // Each with its model's journey, seat map, class, departure time and state, and its arrival.
        QCOMPARE(p.Valor(QStringLiteral("SELECT count(*) FROM Servicios s JOIN Modelos m ON m.Empresa = s.Empresa "
                                        "AND m.Modelo = s.Servicio WHERE s.Servicio = '5101' AND s.Fecha >= '%1' "
                                        "AND s.Recorrido = m.Recorrido AND s.Distribucion = m.Distribucion AND s.Clase = m.Clase "
                                        "AND strftime('%H:%M', s.Fecha) = m.Hora AND s.Estado = 'AC' AND s.Llegada > s.Fecha "
                                        "AND s.AgenciaTrafico = m.AgenciaTrafico")
                             .arg(desde.toString(Qt::ISODate))),
                 QString::number(esperados.size()));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("0"));
        // Each one's history tells its creation and then its putting on sale, worded as the demo's are.
        const QString historias = p.Valor(QStringLiteral(
            "SELECT group_concat(Tipo || ':' || Texto, '|') FROM (SELECT h.Tipo, h.Texto FROM ServiciosHistoria h "
            "JOIN Servicios s ON s.ServicioId = h.ServicioId WHERE s.Servicio = '5101' AND s.Fecha >= '%1' "
            "AND s.AltaUsuario = 'SUPERV' ORDER BY s.Fecha, h.HistoriaId)").arg(desde.toString(Qt::ISODate)));
        const QString fecha = QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d");
        // Two entries per service, in this order: the creation and the change of state. The
        // parentheses and the bar are escaped because they are literal text here, not part of the
        // expression.
        const QString una = QStringLiteral("SE:Alta desde el modelo 5101 \\(%1 SUPERV\\)\\|AC:%1 SUPERV - Estado IN -> AC").arg(fecha);
        QStringList patron;
        // The pattern is repeated once per service and anchored at both ends, so an extra, missing
        // or misplaced entry makes it fail.
        for (int i = 0; i < esperados.size(); ++i)
            patron << una;
        QVERIFY2(QRegularExpression("^" + patron.join("\\|") + "$").match(historias).hasMatch(), qPrintable(historias));
    }

    // The pair of pre-linked models becomes a pair of pre-linked services, and an outbound model its return's pair.
    void losParesYLasPreVinculaciones()
    {
        PlanificacionDePrueba p;
        const QString dia = Sp::DiaSimulacion(60).toString(Qt::ISODate), siguiente = Sp::DiaSimulacion(61).toString(Qt::ISODate);
        // 4007 and 4009 are the pre-linked pair of one day; 1001 goes out that day and its return,
        // 1002, is simulated for the next.
        Sp::SimularModelos(p, "ZOL", {"4007", "4009", "1001"}, {dia});
        Sp::SimularModelos(p, "ZOL", {"1002"}, {siguiente});
        // The creation is called directly, without a window, so what is checked here is the
        // server's work alone.
        QCOMPARE(p.app.EjecutarSQL(Llamada::ConRetorno("Servicios_Crear13").Texto("ZOL").Texto("SUPERV")), 0);
        // Gives a service's id as text, ready to be joined to a query or an expected value. The
        // day matters because a model may have services on other dates.
        auto id = [&](const char* modelo, const QString& d) {
            return p.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' "
                                          "AND date(Fecha) = '%2'").arg(modelo, d));
        };
        QCOMPARE(p.Valor("SELECT VinculadoId || VinculacionEstado FROM Servicios WHERE ServicioId = " + id("4007", dia)),
                 id("4009", dia) + "P");
        // The link must be written on both services, each one naming the other.
        QCOMPARE(p.Valor("SELECT VinculadoId FROM Servicios WHERE ServicioId = " + id("4009", dia)), id("4007", dia));
        // The pre-link's row, and each service holds the seats its model gives the other.
        QCOMPARE(p.Valor("SELECT Servicio1Id || '-' || Servicio2Id || Tipo FROM ServiciosVinculaciones WHERE Servicio1Id = "
                         + id("4007", dia)),
                 id("4007", dia) + "-" + id("4009", dia) + "P");
        // Both seat lists are sorted before being joined, the model's as numbers, since as text
        // seat 10 would come before seat 2.
        for (const char* modelo : {"4007", "4009"})
            QCOMPARE(p.Valor(QStringLiteral("SELECT group_concat(Butaca) FROM (SELECT Butaca FROM ServiciosButacasTipo "
                                            "WHERE ServicioId = %1 AND TipoStock = 'V' ORDER BY Butaca)").arg(id(modelo, dia))),
                     p.Valor(QStringLiteral("SELECT group_concat(Butaca) FROM (SELECT CAST(Butaca AS INT) AS Butaca FROM "
                                            "ModelosButacasFijas WHERE Empresa = 'ZOL' AND Modelo = '%1' AND Origen = 'V' "
                                            "ORDER BY 1)").arg(modelo)));
        // The return runs a day later than the outbound, so the pair has to be found across dates;
        // the next check reads it from the other side.
        QCOMPARE(p.Valor("SELECT VueltaId FROM Servicios WHERE ServicioId = " + id("1001", dia)), id("1002", siguiente));
        QCOMPARE(p.Valor("SELECT VueltaId FROM Servicios WHERE ServicioId = " + id("1002", siguiente)), id("1001", dia));
        // Nothing is left to create twice.
        QCOMPARE(p.app.EjecutarSQL(Llamada::ConRetorno("Servicios_Crear13").Texto("ZOL").Texto("SUPERV")), 10);
    }
};

// The class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included here, after the class.
ZOLM_PRUEBA(PruebaSimulacionServicios)
#include "tst_SimulacionServicios.moc"
