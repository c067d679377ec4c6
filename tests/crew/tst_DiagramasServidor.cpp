// The diagram procedures against a fresh demo database: the bars of a demo
// week in the right hours with their completeness and filters, a service by
// stages, the detail's result sets in the order the panel reads them, the
// staff and bus blocks with their day states and off-line trips, and the
// three reports' rows.
#include <QDateTime>
#include <QSet>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "app/Llamada.h"

namespace {

// A result set of a call: column names and rows of text.
struct Conjunto {
    // Names and cells share one index: the nth text of a row belongs to the nth name.
    QStringList nombres;
    QList<QStringList> filas;
    // An unknown column name gives index -1, and QList::value then answers an empty string. A
    // misspelled name therefore reads like an empty cell, so a check for emptiness does not prove
    // that the column exists. The row index has no such tolerance: `at` needs it within range.
    QString Valor(int fila, const QString& nombre) const { return filas.at(fila).value(int(nombres.indexOf(nombre))); }
    QStringList Columna(const QString& nombre) const
    {
        QStringList r;
        for (int f = 0; f < filas.size(); ++f)
            r << Valor(f, nombre);
        return r;
    }
};

// Runs the call once and copies each result set out before asking for the next one. The position
// in the returned list is the position in which the procedure delivered the set, which the tests
// rely on when they index it.
QList<Conjunto> Conjuntos(ClsAplicacion& app, const Llamada& llamada)
{
    QList<Conjunto> todos;
    // An empty first set answers false; the sets after it are read all the same.
    app.ConsultarSQLMR(false, llamada, false);
    for (;;) {
        Conjunto c;
        c.nombres = app.VectorNombres();
        // Rows and fields are both counted from 1 here. MoveNext belongs to the loop step, so each
        // row is read in full before the cursor leaves it.
        for (int r = 1; r <= app.cantidad(); ++r, app.MoveNext()) {
            QStringList fila;
            for (int k = 1; k <= c.nombres.size(); ++k)
                fila << app.Campo(k);
            c.filas << fila;
        }
        // A set without rows is kept too, with its column names, so the size of the list counts
        // sets and not just those with data.
        todos << c;
        if (!app.HayMasResultados())
            break;
        // The pending statement takes the place of the call here: passing `llamada` again would
        // start over instead of going on to the following set.
        app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    }
    return todos;
}

// `hoy` comes from the database through the same SQL expression the expected counts use, so both
// sides agree on which day the week starts. It needs `servidor`, which the base class has already
// constructed when this member is initialised.
struct Base : AplicacionEnServidor {
    QDate hoy = QDate::fromString(servidor.ConsultarSql(QString("SELECT " + Pruebas::HoySql())), "yyyy-MM-dd");
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    // The day filter of SQL for the week from today.
    QString Semana(const QString& campo) const
    {
        // BETWEEN includes both ends, so today plus six days makes a week of seven. Wrapping the
        // field in date() drops the hour; without it a departure during the last day would compare
        // greater than the bare date and fall out.
        return QStringLiteral("date(%1) BETWEEN '%2' AND '%3'")
            .arg(campo, hoy.toString(Qt::ISODate), hoy.addDays(6).toString(Qt::ISODate));
    }
};

// The services search of the week from today; `filtros` by argument position (3 = @Servicio).
QList<Conjunto> Servicios(Base& b, const QString& empresa, const QMap<int, QString>& filtros = {},
                          const QString& procedimiento = QStringLiteral("Servicios_Diagrama_Grilla4"))
{
    // Builds the 18 arguments: company, start and end at positions 0 to 2, then fifteen filters at
    // 3 to 17. Key 100 of `filtros` is no position: its value replaces the hour appended to the
    // start date. The dates go month first here, while the staff and bus calls of this test take
    // them day first.
    Llamada l(procedimiento);
    l.Texto(empresa)
        .Texto(b.hoy.toString("MM/dd/yyyy") + filtros.value(100, QStringLiteral(" 00:00")))
        .Texto(b.hoy.addDays(6).toString("MM/dd/yyyy") + QStringLiteral(" 23:59"));
    // A position missing from the map goes as empty text, except 11, which goes as "0". A key
    // present with an empty value stays empty, so the default applies only to absent keys.
    for (int i = 3; i < 18; ++i)
        l.Texto(filtros.value(i, i == 11 ? QStringLiteral("0") : QString()));
    return Conjuntos(b.app, l);
}

// Sends the arguments as text in the order of the list, for procedures whose calls need no
// defaults.
QList<Conjunto> Llamar(Base& b, const QString& procedimiento, const QStringList& argumentos)
{
    Llamada l(procedimiento);
    for (const QString& a : argumentos)
        l.Texto(a);
    return Conjuntos(b.app, l);
}

// Text in another layout, or an empty cell, gives an invalid QDateTime instead of an error, so a
// caller that cares must check isValid().
QDateTime Momento(const QString& ddmmyyyy)
{
    return QDateTime::fromString(ddmmyyyy, QStringLiteral("dd/MM/yyyy HH:mm"));
}

// The grid column of an hour, counted from `base` (column 2 is its hour 0).
int Columna(const QDate& base, const QDateTime& momento)
{
    // Minutes are dropped. A departure at 14:30 two days after `base` gives 2 + 48 + 14 = 64. A
    // moment before `base` falls below column 2: 22:00 of the previous day gives 2 - 24 + 22 = 0.
    return 2 + 24 * int(base.daysTo(momento.date())) + momento.time().hour();
}

// Works out the completeness of a row from its crew and bus columns, independently of the
// procedure, to compare it with the Asignacion column.
QString Completitud(const Conjunto& c, int f)
{
    const QStringList roles = {c.Valor(f, "Chofer1"), c.Valor(f, "Chofer2"), c.Valor(f, "Azafata")};
    // The auxiliary counts only when the service carries one; otherwise an empty Azafata neither
    // spoils a complete service nor is needed for it.
    const bool azafata = c.Valor(f, "LlevaAzafata") == QLatin1String("1");
    // This must come before the emptiness checks: TramosI is text in the column, so a role with a
    // stage lacking its person would otherwise pass as filled. TramosC is left to count as filled.
    if (roles.contains(QStringLiteral("TramosI")))
        return QStringLiteral("Parcial");
    // Anything between the two extremes is partial. With Chofer1 named and Chofer2 and Chasis
    // empty, `nada` and `toda` are both false and the answer is Parcial.
    const bool nada = roles[0].isEmpty() && roles[1].isEmpty() && c.Valor(f, "Chasis").isEmpty() && (!azafata || roles[2].isEmpty());
    const bool toda = !roles[0].isEmpty() && !roles[1].isEmpty() && !c.Valor(f, "Chasis").isEmpty() && (!azafata || !roles[2].isEmpty());
    return nada ? QStringLiteral("Nada") : toda ? QStringLiteral("Completa") : QStringLiteral("Parcial");
}

} // namespace

// Each test creates its own Base. Qt Test runs a slot once for each row that the slot of the same
// name ending in _data adds.
class PruebaDiagramasServidor : public QObject {
    Q_OBJECT
private slots:
    void laSemanaDeServiciosTraeSusHorasYSuCompletitud()
    {
        Base b;
        const QList<Conjunto> c = Servicios(b, QStringLiteral("ZOL Zolm Bus"));
        QCOMPARE(c.size(), 1);
        const Conjunto& s = c[0];
        // With no state filter the search leaves out the services in state SE, so the expected
        // count excludes them as well.
        QCOMPARE(QString::number(s.filas.size()),
                 b.Valor("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND Estado <> 'SE' AND " + b.Semana("Fecha")));
        QSet<QString> completitudes;
        QString anterior;
        for (int f = 0; f < s.filas.size(); ++f) {
            const QDateTime salida = Momento(s.Valor(f, "Salida")), llegada = Momento(s.Valor(f, "Llegada"));
            // Both moments must parse before the columns are compared, since an hour taken from an
            // invalid time would make the expected column meaningless.
            QVERIFY(salida.isValid() && llegada.isValid());
            QCOMPARE(s.Valor(f, "Col1").toInt(), Columna(b.hoy, salida));
            QCOMPARE(s.Valor(f, "Col2").toInt(), Columna(b.hoy, llegada));
            QCOMPARE(s.Valor(f, "Cadena"), s.Valor(f, "Serv").remove(u' ') + s.Valor(f, "Salida"));
            // Seven characters of company and service plus the sixteen of dd/MM/yyyy HH:mm. The
            // other tests cut keys at these fixed positions, so this width matters to them.
            QCOMPARE(s.Valor(f, "Cadena").size(), 23);
            QCOMPARE(s.Valor(f, "Asignacion"), Completitud(s, f));
            QCOMPARE(s.Valor(f, "Fuera"), s.Valor(f, "Estado") == QLatin1String("FL") ? "1" : "0");
            QCOMPARE(s.Valor(f, "VacioLinea"), s.Valor(f, "Estado") == QLatin1String("VL") ? "1" : "0");
            completitudes << s.Valor(f, "Asignacion");
            // By label, then by departure.
            const QString orden = s.Valor(f, "Serv") + salida.toString(Qt::ISODate);
            QVERIFY2(anterior <= orden, qPrintable(orden));
            anterior = orden;
        }
        // The demo week shows all three.
        QCOMPARE(completitudes, (QSet<QString>{"Completa", "Parcial", "Nada"}));
        // A crew column holds the file number of the person the service names.
        const int f = int(s.Columna("Asignacion").indexOf(QStringLiteral("Completa")));
        // `f` is a real row, because the check of the three completeness values has already
        // passed. The SQL rebuilds the same 23-character key from company, service and departure
        // to find the service again.
        QCOMPARE(s.Valor(f, "Chofer1"),
                 b.Valor("SELECT Chofer1 FROM Servicios WHERE Empresa || Servicio || strftime('%d/%m/%Y %H:%M', Fecha) = '" +
                         s.Valor(f, "Cadena") + "'"));
    }

    // `argumento` and `valor` become one entry of the filter map of Servicios, and `donde` is the
    // SQL condition that should select the same services.
    void losFiltrosEligenLosServicios_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<int>("argumento");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("donde");
        QTest::newRow("un servicio") << "ZOL Zolm Bus" << 3 << "1001" << "Empresa = 'ZOL' AND Servicio = '1001' AND Estado <> 'SE'";
        // Position 3 with empty text is the same as no filter, so in this row only the company
        // argument changes the result.
        QTest::newRow("todas las empresas") << "(Todas)" << 3 << "" << "Estado <> 'SE'";
        QTest::newRow("tres letras de todas") << "(To" << 3 << "" << "Estado <> 'SE'";
        QTest::newRow("otra empresa") << "RPA Rápido Patagónico" << 3 << "" << "Empresa = 'RPA' AND Estado <> 'SE'";
        QTest::newRow("un estado") << "ZOL Zolm Bus" << 10 << "IN" << "Empresa = 'ZOL' AND Estado = 'IN'";
        QTest::newRow("vacios de linea") << "ZOL Zolm Bus" << 12 << "1" << "Empresa = 'ZOL' AND Estado = 'VL'";
        // The only row whose expected count takes in state SE; the others exclude it or name a
        // different state.
        QTest::newRow("fuera de linea, con los sin efecto") << "ZOL Zolm Bus" << 15 << "1" << "Empresa = 'ZOL' AND Estado IN ('FL', 'SE')";
        // Key 100 changes the hour of the start, so only the first day is trimmed: a 09:00 service
        // today drops out, while one at 09:00 tomorrow stays.
        QTest::newRow("desde el mediodia") << "ZOL Zolm Bus" << 100 << " 12:00"
                                           << "Empresa = 'ZOL' AND Estado <> 'SE' AND NOT (date(Fecha) = " + Pruebas::HoySql() + " "
                                              "AND time(Fecha) < '12:00')";
    }
    void losFiltrosEligenLosServicios()
    {
        QFETCH(QString, empresa);
        QFETCH(int, argumento);
        QFETCH(QString, valor);
        QFETCH(QString, donde);
        Base b;
        const QList<Conjunto> c = Servicios(b, empresa, {{argumento, valor}});
        QCOMPARE(c.size(), 1);
        const QString esperadas = b.Valor("SELECT count(*) FROM Servicios WHERE " + donde + " AND " + b.Semana("Fecha"));
        // Without this, a filter with no matching service in the demo week would pass by comparing
        // zero with zero.
        QVERIFY(esperadas.toInt() > 0);
        QCOMPARE(QString::number(c[0].filas.size()), esperadas);
    }

    void unServicioPorTramosNombraSusRoles()
    {
        Base b;
        // 2001 of the demo: the same first driver and auxiliary on every
        // stage, two second drivers; without the second driver of a stage,
        // incomplete.
        const QString id = b.Valor("SELECT ServicioId FROM DiagramaServicios WHERE Empresa = 'ZOL' AND Servicio = '2001' AND "
                                   "Chofer2 = 'TramosC' LIMIT 1");
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL service 2001 with a second driver by stage");
        const QString clave = b.Valor("SELECT Clave FROM DiagramaServicios WHERE ServicioId = " + id);
        // Any stage will do for the first driver, since the role holds the same person on all of
        // them in this demo service.
        const QString c1 = b.Valor("SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = " + id + " AND Rol = 'C1' LIMIT 1");
        // When a role varies by stage, its column holds the marker and its company column is empty
        // text. It has to be empty and not NULL, because in SQLite a NULL operand makes the whole
        // concatenation NULL.
        QCOMPARE(b.Valor("SELECT Chofer1 || '|' || Chofer2 || '|' || EmpresaChofer1 || '|' || EmpresaChofer2 "
                         "FROM DiagramaServicios WHERE ServicioId = " + id), c1 + "|TramosC|ZOL|");
        // Leaves stage 2 without its second driver, which must turn the marker from TramosC into
        // TramosI. The later checks depend on this deletion having been made first.
        b.Sql("DELETE FROM ServiciosTramosPersonal WHERE ServicioId = " + id + " AND Rol = 'C2' AND Orden = 2");
        QCOMPARE(b.Valor("SELECT Chofer2 || '|' || EmpresaChofer2 FROM DiagramaServicios WHERE ServicioId = " + id), QStringLiteral("TramosI|"));
        // Skips the three characters of company and four of service in the key and takes the ten
        // of the date.
        const QDate dia = QDate::fromString(clave.mid(7, 10), "dd/MM/yyyy");
        Llamada l(QStringLiteral("Servicios_Diagrama_Grilla4"));
        // The call is built by hand because the helper always asks for the week from today, while
        // this service may fall on another day. Start and end are the same date, sent without
        // hours.
        l.Texto("ZOL Zolm Bus").Texto(dia.toString("MM/dd/yyyy")).Texto(dia.toString("MM/dd/yyyy"));
        for (int i = 3; i < 18; ++i)
            l.Texto(i == 3 ? QStringLiteral("2001") : QString());
        const QList<Conjunto> c = Conjuntos(b.app, l);
        QCOMPARE(c.size(), 1);
        // The same service number may bring more than one row, so the row is found by its full
        // key. A missing key gives -1, which the next check stops before it is used as an index.
        const int f = int(c[0].Columna("Cadena").indexOf(clave));
        QVERIFY(f >= 0);
        QCOMPARE(c[0].Valor(f, "Chofer2"), QStringLiteral("TramosI"));
        QCOMPARE(c[0].Valor(f, "Asignacion"), QStringLiteral("Parcial"));
    }

    // `ultimo` names a column that the fourth set must have; empty means that the detail ends
    // after three sets.
    void elDetalleTraeSusConjuntosEnOrden_data()
    {
        QTest::addColumn<QString>("donde");
        QTest::addColumn<QString>("ultimo");
        QTest::newRow("un servicio comun: tres conjuntos")
            << "s.Estado = 'AC' AND NOT EXISTS (SELECT 1 FROM ServiciosTramosPersonal t WHERE t.ServicioId = s.ServicioId)" << "";
        QTest::newRow("por tramos: la gente de cada rol")
            << "s.ServicioId IN (SELECT ServicioId FROM DiagramaServicios WHERE Chofer2 = 'TramosC')" << "Rol";
        QTest::newRow("fuera de linea: sus puntas") << "s.Estado = 'FL'" << "IdaOrigen";
    }
    void elDetalleTraeSusConjuntosEnOrden()
    {
        QFETCH(QString, donde);
        QFETCH(QString, ultimo);
        Base b;
        const QString id = b.Valor("SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND " + donde + " LIMIT 1");
        QVERIFY2(!id.isEmpty(), qPrintable("The demo has no ZOL service where " + donde));
        const QString clave = b.Valor("SELECT Clave FROM DiagramaServicios WHERE ServicioId = " + id);
        // The staff key is the 23-character service key plus the file number padded on the right
        // to 7, 30 in all; the bus key adds a route padded to 20, 43 in all. coalesce turns a
        // missing driver into empty text, which still pads to the full width.
        const QString legajo = b.Valor("SELECT coalesce(Chofer1, '') FROM Servicios WHERE ServicioId = " + id);
        // The three details read the same sets; the staff one names the person of the bar.
        const QList<QList<Conjunto>> detalles = {
            Llamar(b, "Servicios_Diagrama_Consulta2", {clave}),
            Llamar(b, "Personal_Diagrama_Consulta2", {clave + QStringLiteral("%1").arg(legajo, -7), "ZOL"}),
            Llamar(b, "Unidades_Diagrama_Consulta2", {clave + QStringLiteral("%1").arg("RET - COR", -20), "ZOL"}),
        };
        for (const QList<Conjunto>& c : detalles) {
            QCOMPARE(c.size(), ultimo.isEmpty() ? 3 : 4);
            QCOMPARE(c[0].filas.size(), 1);
            // The three labels joined must give back the key sent, which also shows that the
            // padding added to the staff and bus keys did not change the service found.
            QCOMPARE(c[0].Valor(0, "lblEmpresaServicio") + c[0].Valor(0, "lblServicio") + c[0].Valor(0, "lblFecha"), clave);
            QCOMPARE(c[0].Valor(0, "lblFueraDeLinea"), ultimo == QLatin1String("IdaOrigen") ? "1" : "0");
            // The journey: its stops in order, the first without arrival.
            QVERIFY(c[1].nombres.contains(QStringLiteral("Loc")));
            // A service without a journey becomes 0, so that the SQL below stays well formed.
            const QString recorrido = b.Valor("SELECT coalesce(Recorrido, 0) FROM Servicios WHERE ServicioId = " + id);
            // The inner query sorts the stops before group_concat joins them. With no stops,
            // coalesce gives empty text, the same as joining an empty list.
            QCOMPARE(c[1].Columna("Loc").join(u','),
                     b.Valor("SELECT coalesce(group_concat(Parada, ','), '') FROM (SELECT Parada FROM RecorridosParadas "
                             "WHERE Recorrido = " + recorrido + " ORDER BY Orden)"));
            // A service without stops has no first row to read, and Valor requires one. A null
            // QString compares equal to an empty one.
            if (!c[1].filas.isEmpty())
                QCOMPARE(c[1].Valor(0, "Llega"), QString());
            QVERIFY(c[2].nombres.contains(QStringLiteral("Datos Conductor 1")));
            if (!ultimo.isEmpty()) {
                QVERIFY(c[3].nombres.contains(ultimo));
                QVERIFY(!c[3].filas.isEmpty());
                QVERIFY(!c[3].Valor(0, ultimo).isEmpty());
            }
        }
        // Index 1 is the staff detail, whose key carried the file number; index 0 is the services
        // detail, whose key had none to give back.
        QCOMPARE(detalles[1][0].Valor(0, "lblLegajo"), legajo);
        QCOMPARE(detalles[0][0].Valor(0, "lblLegajo"), QString());
        // A key no service answers: an empty detail row.
        const QList<Conjunto> nada = Llamar(b, "Servicios_Diagrama_Consulta2", {"ZOL9999" + clave.mid(7)});
        // The key keeps its departure and changes only the service to 9999. The sets must still
        // arrive, with zero rows but with their column names.
        QCOMPARE(nada.size(), 3);
        QCOMPARE(nada[0].filas.size(), 0);
        QVERIFY(nada[0].nombres.contains(QStringLiteral("lblServicio")));
    }

    void elDiagramaDePersonalArmaUnBloquePorPersona()
    {
        Base b;
        const QString desde = b.hoy.toString("dd/MM/yyyy"), hasta = b.hoy.addDays(6).toString("dd/MM/yyyy");
        const QList<Conjunto> diseno = Llamar(b, "frmGrillaPersonal_Design2", {"ZOL Zolm Bus", desde, hasta});
        const QList<Conjunto> c = Llamar(b, "Personal_Diagrama_Grilla4", {"ZOL Zolm Bus", desde, hasta});
        // The design call answers the default state first and then the two sets of the grid call,
        // which is why its sets 1 and 2 are compared with 0 and 1 below.
        QCOMPARE(diseno.size(), 3);
        QCOMPARE(diseno[0].Valor(0, "EstadoPorDefecto"), QStringLiteral("Trabajo"));
        QCOMPARE(c.size(), 2);
        QCOMPARE(diseno[1].filas, c[0].filas);
        QCOMPARE(diseno[2].filas, c[1].filas);
        const Conjunto& g = c[0];
        // Every active driver and auxiliary of the company, in one block each.
        const QStringList personas = g.Columna("Personal");
        QSet<QString> vistas;
        for (int f = 0; f < personas.size(); ++f) {
            // A change of person must lead to someone not seen before. With rows A, A, B, A the
            // fourth fails, because A is already in `vistas` and its block was broken.
            if (f > 0 && personas[f] != personas[f - 1])
                QVERIFY2(!vistas.contains(personas[f]), qPrintable(personas[f]));
            vistas << personas[f];
        }
        QCOMPARE(QString::number(vistas.size()),
                 b.Valor("SELECT count(*) FROM Personal WHERE Empresa = 'ZOL' AND Activo = 'S' AND Funcion IN ('Conductor', 'Auxiliar')"));
        // Fixed pairs first.
        const QStringList parejas = g.Columna("Pareja");
        const int sinPareja = int(parejas.indexOf(QStringLiteral("0")));
        // Greater than zero requires both kinds: -1 would mean that every person is in a pair, and
        // 0 that the list starts with someone without one.
        QVERIFY(sinPareja > 0);
        QVERIFY(!parejas.mid(sinPareja).contains(QStringLiteral("1")));
        int libres = 0, bloqueos = 0;
        for (int f = 0; f < g.filas.size(); ++f) {
            const QString persona = g.Valor(f, "Personal");
            // Column 999 marks the row of a person with nothing to draw. It has no key or
            // departure to check, hence the `continue`.
            if (g.Valor(f, "Col1") == QLatin1String("999")) {
                // Only a person without services has the empty row.
                QCOMPARE(personas.count(persona), 1);
                QCOMPARE(g.Valor(f, "Cadena"), QString());
                ++libres;
                continue;
            }
            const QString clave = g.Valor(f, "Cadena");
            // The service key of 23 characters plus the person padded to 7; the part after
            // position 23, once trimmed, must be the person of the row.
            QCOMPARE(clave.size(), 30);
            QCOMPARE(clave.mid(23).trimmed(), persona);
            const QDateTime salida = Momento(g.Valor(f, "Salida"));
            QCOMPARE(g.Valor(f, "Col1").toInt(), Columna(b.hoy, salida));
            // Equality is allowed because a bar that starts and ends within the same hour has a
            // single column.
            QVERIFY(g.Valor(f, "Col2").toInt() >= g.Valor(f, "Col1").toInt());
            QCOMPARE(g.Valor(f, "Orden"), g.Valor(f, "Funcion") == QLatin1String("Auxiliar") ? "2" : "1");
            bloqueos += g.Valor(f, "ServicioFuera") == QLatin1String("1");
        }
        // Both counters must be positive, or the demo data would have left the empty rows or the
        // off-line bars without any check.
        QVERIFY(libres > 0);
        QVERIFY(bloqueos > 0);
        // The day states of the week other than the default one.
        const Conjunto& estados = c[1];
        QVERIFY(!estados.filas.isEmpty());
        for (int f = 0; f < estados.filas.size(); ++f) {
            // A state may only refer to someone who has a block in the first set, so `vistas` has
            // to be filled before this loop.
            QVERIFY(vistas.contains(estados.Valor(f, "Legajo")));
            const QDate dia = QDate::fromString(estados.Valor(f, "Fecha"), "dd/MM/yyyy");
            QVERIFY(dia >= b.hoy && dia <= b.hoy.addDays(6));
            QVERIFY(estados.Valor(f, "Descripcion") != QLatin1String("Trabajo"));
        }
    }

    void elDiagramaDeUnidadesDaSusViajes()
    {
        Base b;
        const QString desde = b.hoy.toString("dd/MM/yyyy"), hasta = b.hoy.addDays(6).toString("dd/MM/yyyy");
        const QList<Conjunto> c = Llamar(b, "Unidades_Diagrama_Grilla2", {"ZOL Zolm Bus", desde, hasta});
        QCOMPARE(c.size(), 1);
        const Conjunto& u = c[0];
        const QStringList internos = u.Columna("Interno");
        // A bus has one row per trip, so the numbers are reduced to a set before being counted
        // against the buses in service.
        QCOMPARE(QString::number(QSet<QString>(internos.begin(), internos.end()).size()),
                 b.Valor("SELECT count(*) FROM Internos WHERE Empresa = 'ZOL' AND Estado <> 'Baja'"));
        int viajes = 0, fuera = 0;
        for (int f = 0; f < u.filas.size(); ++f) {
            if (u.Valor(f, "Col1") == QLatin1String("999")) {
                // The 999 row stands for a bus without trips, so that bus may not appear in any
                // other row.
                QCOMPARE(internos.count(u.Valor(f, "Interno")), 1);
                continue;
            }
            ++viajes;
            const QString clave = u.Valor(f, "Cadena");
            QCOMPARE(clave.size(), 43);
            QCOMPARE(u.Valor(f, "Col1").toInt(), Columna(b.hoy, Momento(u.Valor(f, "Salida"))));
            // The first 23 characters of the bus key are the service key, and must lead back to a
            // service assigned to this same bus.
            QCOMPARE(b.Valor("SELECT Interno FROM DiagramaServicios WHERE Clave = '" + clave.left(23) + "'"), u.Valor(f, "Interno"));
            QCOMPARE(clave.mid(23).trimmed(), b.Valor("SELECT substr(Origen || ' - ' || Destino, 1, 20) FROM DiagramaServicios "
                                                      "WHERE Clave = '" + clave.left(23) + "'"));
            fuera += u.Valor(f, "ServicioFuera") == QLatin1String("1");
        }
        // A trip counts when it touches the week, not only when it departs in it: it arrives on or
        // after the first day and departs on or before the last. One that left yesterday and
        // arrives today is included, with a Col1 below 2. The services search, in contrast, is
        // counted by departure alone.
        QCOMPARE(QString::number(viajes), b.Valor("SELECT count(*) FROM DiagramaServicios d JOIN Internos i ON i.Empresa = "
                                                  "d.EmpresaInterno AND i.Interno = d.Interno WHERE i.Empresa = 'ZOL' AND "
                                                  "i.Estado <> 'Baja' AND d.Estado <> 'SE' AND date(d.Llegada) >= '" +
                                                  b.hoy.toString(Qt::ISODate) + "' AND date(d.Fecha) <= '" +
                                                  b.hoy.addDays(6).toString(Qt::ISODate) + "'"));
        QVERIFY(fuera > 0);
        // All companies: each bus named with its company.
        const QList<Conjunto> todas = Llamar(b, "Unidades_Diagrama_Grilla2", {"(Todas)", desde, hasta});
        QVERIFY(!todas.isEmpty());
        // With all companies asked for, the cell holds the company, a space and the bus number,
        // whereas the single-company call gives the number alone.
        QVERIFY(todas[0].Columna("Interno").contains("RPA " + b.Valor("SELECT min(Interno) FROM Internos WHERE Empresa = 'RPA' AND "
                                                                       "Estado <> 'Baja'")));
    }

    void losReportesLeenLasFilasDeSusDiagramas()
    {
        Base b;
        const QList<Conjunto> grilla = Servicios(b, QStringLiteral("ZOL Zolm Bus"));
        const QList<Conjunto> reporte = Servicios(b, QStringLiteral("ZOL Zolm Bus"), {}, QStringLiteral("Servicios_Diagrama_Reporte"));
        QCOMPARE(reporte.size(), 1);
        QVERIFY(!grilla.isEmpty());
        // Comparing the lists of keys checks the order as well as the content: the same services
        // in another order would fail.
        QCOMPARE(reporte[0].Columna("Cadena"), grilla[0].Columna("Cadena"));
        const QString desde = b.hoy.toString("dd/MM/yyyy"), hasta = b.hoy.addDays(6).toString("dd/MM/yyyy");
        // Here whole rows are compared, every column in its place; column names are not part of
        // the comparison.
        QCOMPARE(Llamar(b, "Unidades_Diagrama_Reporte", {"ZOL Zolm Bus", desde, hasta})[0].filas,
                 Llamar(b, "Unidades_Diagrama_Grilla2", {"ZOL Zolm Bus", desde, hasta})[0].filas);
    }

    // `cotas` holds four bounds in order: file number from and to, then surname from and to.
    // `donde` and `por` are the SQL condition and order that should give the same people.
    void elReporteDePersonalAcotaYOrdena_data()
    {
        QTest::addColumn<QStringList>("cotas");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("donde");
        QTest::addColumn<QString>("por");
        QTest::newRow("todos, por apellido") << QStringList{"NULL", "NULL", "NULL", "NULL"} << "A" << "" << "Apellido, Nombres";
        // Empty text must act like the word NULL in the previous row: no bound, and surname order
        // when none is given.
        QTest::newRow("sin orden es por apellido") << QStringList{"", "", "", ""} << "" << "" << "Apellido, Nombres";
        QTest::newRow("legajos, por legajo") << QStringList{"1100", "1200", "NULL", "NULL"} << "L"
                                             << "AND Legajo BETWEEN 1100 AND 1200" << "Legajo";
        // The upper bound looks only at the first letter. MARTINEZ is kept because M <= M,
        // although the whole surname sorts after the single letter M.
        QTest::newRow("apellidos, el hasta es un prefijo")
            << QStringList{"NULL", "NULL", "G", "M"} << "A" << "AND upper(Apellido) >= 'G' AND substr(upper(Apellido), 1, 1) <= 'M'"
            << "Apellido, Nombres";
    }
    void elReporteDePersonalAcotaYOrdena()
    {
        QFETCH(QStringList, cotas);
        QFETCH(QString, orden);
        QFETCH(QString, donde);
        QFETCH(QString, por);
        Base b;
        const QList<Conjunto> c = Llamar(b, "Personal_Diagrama_Reporte2",
                                         QStringList{"ZOL Zolm Bus", b.hoy.toString("dd/MM/yyyy"), b.hoy.addDays(6).toString("dd/MM/yyyy")}
                                             + cotas + QStringList{orden});
        QVERIFY(!c.isEmpty());
        // One block per person, in the order asked.
        QStringList bloques;
        // Only consecutive repeats are folded: A, A, B gives A, B. A person whose rows were split
        // would appear twice in the list and fail the comparison.
        for (const QString& p : c[0].Columna("Personal"))
            if (bloques.isEmpty() || bloques.last() != p)
                bloques << p;
        // Legajo is the last sort key in the expected list, so people with equal surname and names
        // still have one definite order.
        QCOMPARE(bloques.join(u','),
                 b.Valor("SELECT group_concat(Legajo, ',') FROM (SELECT Legajo FROM Personal WHERE Empresa = 'ZOL' AND Activo = 'S' "
                         "AND Funcion IN ('Conductor', 'Auxiliar') " + donde + " ORDER BY " + por + ", Legajo)"));
    }
};

ZOLM_PRUEBA(PruebaDiagramasServidor)

#include "tst_DiagramasServidor.moc"
