// What the server decides for the bus assignment: which buses suit a
// service, which services a bus overlaps, whether passengers keep their
// seats, whether two seat plans are the same, and the assignment itself
// against the locks other connections hold.
#include "IngresoDePrueba.h"
#include "Flota.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"

namespace {

// A condition for BuscarServicio, written against the alias s. It leaves out linked services and
// those with a row in ServiciosBloqueos, because the tests add their own links and locks and need
// to start without them.
QString ServicioProcedimientos()
{
    return QString(
        "s.Empresa = 'ZOL' AND s.Servicio = '1001' AND s.Estado = 'AC' AND s.VinculacionEstado = '' "
        "AND date(s.Fecha) >= " + Pruebas::HoySql(5) + " AND s.ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos)");
}

// The text has no seconds and must match this pattern exactly. Any other form gives an invalid
// QDateTime, which would then go into every call as the departure.
QDateTime Salida(const Flota::Servicio& s) { return QDateTime::fromString(s.Salida, "dd/MM/yyyy HH:mm"); }

// A candidate row's columns for one bus, or empty when it is not a candidate.
QVariantMap CandidataDelServidor(ClsAplicacion& app, const Flota::Servicio& s, const QString& interno)
{
    // The map is empty both when the query fails and when the bus is not in the result, so a test
    // that expects an empty map needs another check that the query works.
    QVariantMap fila;
    if (!app.ConsultarSQL(Llamada(QStringLiteral("Unidades_Asignacion_Grilla5"))
                              .Texto(QStringLiteral("ZOL Zolm Bus"))
                              .Entero(s.Asientos)
                              .Texto(s.Codigo)
                              .FechaHora(Salida(s))
                              .Texto(QStringLiteral("ZOL Zolm Bus"))
                              .Texto(QString())))
        return fila;
    // Rows are read by moving the cursor: cantidad gives the count and MoveNext follows each turn,
    // including those of other buses. Column names come from the result itself, so the tests can
    // ask for any of them by name.
    for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext())
        if (app.Campo(QStringLiteral("IntNro")) == interno)
            for (const QString& columna : app.VectorNombres())
                fila.insert(columna, app.Campo(columna));
    return fila;
}

// Gives the procedure's answer as a number, whose meaning depends on the procedure: 0 is the
// favourable one throughout these tests, while 1 and -1 tell the refusals apart.
int Retorno(ClsAplicacion& app, const Llamada& llamada) { return app.EjecutarSQL(llamada); }

} // namespace

// The tests share no members. Each function builds its own Flota::Cliente and looks up its service
// and bus again, so no row counts on identifiers found by another.
class PruebaProcedimientosUnidades : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What makes a bus unsuitable, one cause at a time.
    void unaUnidadConvieneOno_data()
    {
        QTest::addColumn<QString>("preparar"); // %1 the bus, %2 the service
        QTest::addColumn<QString>("cumple");
        QTest::addColumn<QString>("distintas");
        // The unchanged bus meets every condition. This row is the reference: in the others the
        // result differs only through the one change they make.
        QTest::newRow("apta") << ""
                              << "1"
                              << "0";
        QTest::newRow("otra clase") << "UPDATE Internos SET Calidad = 'CA' WHERE Interno = %1"
                                    << "0"
                                    << "0";
        QTest::newRow("menos asientos") << "UPDATE Internos SET Asientos = 40 WHERE Interno = %1"
                                        << "0"
                                        << "0";
        // 500 is too few for this service and 800 is enough. The reference bus has 0 and is also
        // accepted, so zero works as no limit rather than as no kilometres.
        QTest::newRow("km pactados cortos") << "UPDATE Internos SET KmsPactados = 500 WHERE Interno = %1"
                                            << "0"
                                            << "0";
        QTest::newRow("km pactados suficientes") << "UPDATE Internos SET KmsPactados = 800 WHERE Interno = %1"
                                                 << "1"
                                                 << "0";
        QTest::newRow("revisión técnica vencida")
            << "UPDATE Internos SET VtoTecnica = " + Pruebas::AhoraSql(-1) + " WHERE Interno = %1"
            << "0"
            << "0";
        // Two statements are needed: the insurance is expired and the company's option to verify
        // it is switched off. The bus stays suitable because of the second.
        QTest::newRow("seguro vencido sin verificarlo")
            << "UPDATE Internos SET VtoSeguro = " + Pruebas::AhoraSql(-1) + " WHERE Interno = %1;"
               "UPDATE UnidadesAsignacionOpciones SET VerificarSeguro = 'N' WHERE Empresa = 'ZOL'"
            << "1"
            << "0";
        // Two services overlap when each starts before the other ends. With a service from 10:00
        // to 14:00, one from 13:00 to 18:00 overlaps, and one that leaves at 14:00 does not, as
        // both comparisons are strict.
        QTest::newRow("otro servicio a la misma hora")
            << "UPDATE Servicios SET EmpresaInterno = 'ZOL', Interno = %1 WHERE ServicioId = (SELECT o.ServicioId FROM "
               "Servicios o, Servicios s WHERE s.ServicioId = %2 AND o.ServicioId <> s.ServicioId AND o.Fecha < "
               "s.Llegada "
               "AND o.Llegada > s.Fecha LIMIT 1)"
            << "0"
            << "0";
        // Picks the last service on route 101 that arrives before ours departs. A bus left in
        // another city is still suitable; only the second flag warns of it.
        QTest::newRow("el último servicio la deja en Córdoba")
            << "UPDATE Servicios SET EmpresaInterno = 'ZOL', Interno = %1 WHERE ServicioId = (SELECT o.ServicioId FROM "
               "Servicios o, Servicios s WHERE s.ServicioId = %2 AND o.Empresa = 'ZOL' AND o.Recorrido = 101 AND "
               "o.Llegada < s.Fecha ORDER BY o.Llegada DESC LIMIT 1)"
            << "1"
            << "1";
        // The bus has no services, so its own CabeceraId takes the place of the last arrival. As
        // in the row above, a different head raises the warning and does not make the bus
        // unsuitable.
        QTest::newRow("basada en otra cabecera") << "UPDATE Internos SET CabeceraId = 2 WHERE Interno = %1"
                                                 << "1"
                                                 << "1";
    }
    void unaUnidadConvieneOno()
    {
        QFETCH(QString, preparar);
        QFETCH(QString, cumple);
        QFETCH(QString, distintas);
        Flota::Cliente c;
        const Flota::Servicio s = Flota::BuscarServicio(c, ServicioProcedimientos());
        // Looks for a bus with nothing against it: right plan and class, no kilometre limit, both
        // expiry dates well ahead and no service assigned. An assigned service could change either
        // flag before the row makes its own change.
        const Flota::Unidad u = Flota::BuscarUnidad(
            c,
            "i.Empresa = 'ZOL' AND i.Distribucion = 2 AND i.Calidad = 'SC' AND i.KmsPactados = 0 AND i.CabeceraId = 1 "
            "AND i.VtoTecnica > " + Pruebas::AhoraSql(60) + " AND i.VtoSeguro > " + Pruebas::AhoraSql(60) + " "
            "AND NOT EXISTS (SELECT 1 FROM Servicios x WHERE x.EmpresaInterno = i.Empresa AND x.Interno = i.Interno)");
        // Stops here if the demo data has no such service or bus, rather than failing later on an
        // empty row that looks like a refusal.
        QVERIFY(s.Id > 0 && !u.Chasis.isEmpty());
        // The first arg puts in the bus and the second the service. In rows that lack %2 the
        // second call leaves the text unchanged and Qt logs a warning about the missing argument.
        if (!preparar.isEmpty())
            c.Sql(QString(preparar).arg(u.Interno).arg(s.Id));
        const QVariantMap fila = CandidataDelServidor(c.app, s, u.Interno);
        // A missing column reads as an empty text, not as "0". So a bus that is not listed fails
        // here, and is not confused with one listed as unsuitable.
        QCOMPARE(fila.value("HD_Cumple").toString(), cumple);
        QCOMPARE(fila.value("HD_DistintasCabeceras").toString(), distintas);
    }

    void lasUnidadesNoDisponiblesNoSonCandidatas()
    {
        Flota::Cliente c;
        const Flota::Servicio s = Flota::BuscarServicio(c, ServicioProcedimientos());
        // The two checks belong together: an empty map could also come from a failed query, and
        // finding 1017 with the same call shows that it does return rows.
        QVERIFY(CandidataDelServidor(c.app, s, "1011").isEmpty());  // in the workshop
        QVERIFY(!CandidataDelServidor(c.app, s, "1017").isEmpty()); // the head's spare
    }

    void laSuperposicionNoCuentaElServicioVinculadoNiLosBorrados()
    {
        Flota::Cliente c;
        const Flota::Servicio s = Flota::BuscarServicio(c, ServicioProcedimientos());
        // Takes three services that overlap ours, as one text separated by commas. That same text
        // serves below as the IN list of the update and, once split, as the single identifiers.
        const QString otros =
            c.Valor(QString("SELECT group_concat(ServicioId, ',') FROM (SELECT o.ServicioId FROM Servicios o, "
                            "Servicios s WHERE s.ServicioId = %1 AND o.ServicioId <> s.ServicioId AND "
                            "o.Fecha < s.Llegada AND o.Llegada > s.Fecha ORDER BY o.Fecha LIMIT 3)")
                        .arg(s.Id));
        const QStringList ids = otros.split(u',');
        // The three positions are used below, so the count must be exact. Splitting an empty text
        // gives one empty element, which this check also catches.
        QCOMPARE(ids.size(), 3);
        // All three services get bus 1003, then two are made exceptions: the first by its state
        // SE, the second by linking our service to it. The first arg call fills %1 to %3 together
        // and leaves %4 for the second.
        c.Sql(QString("UPDATE Servicios SET EmpresaInterno = 'ZOL', Interno = 1003 WHERE ServicioId IN (%1);"
                      "UPDATE Servicios SET Estado = 'SE' WHERE ServicioId = %2;"
                      "UPDATE Servicios SET VinculadoId = %3, VinculacionEstado = 'V' WHERE ServicioId = %4")
                  .arg(otros, ids[0], ids[1])
                  .arg(s.Id));
        const QString chasis = c.Valor("SELECT Chasis FROM Internos WHERE Empresa = 'ZOL' AND Interno = 1003");
        QVERIFY(c.app.ConsultarSQL(Llamada(QStringLiteral("Servicios_Micros_Asignar_Exist2"))
                                       .Texto(s.Empresa)
                                       .Texto(s.Codigo)
                                       .FechaHora(Salida(s))
                                       .Texto(QStringLiteral("ZOL Zolm Bus"))
                                       .Texto(chasis)));
        // Of three overlapping services on the bus one remains, and the next comparison shows it
        // is the third, the one left untouched. A count of 1 alone could hide that the wrong one
        // was kept.
        QCOMPARE(c.app.cantidad(), 1);
        QCOMPARE(c.app.Campo(QStringLiteral("Servicio")),
                 c.Valor(QString("SELECT Servicio FROM Servicios WHERE ServicioId = %1").arg(ids[2])));
    }

    // Passengers keep their seats when every seat sold exists on the new map.
    void losPasajerosConservanSusButacas_data()
    {
        QTest::addColumn<QString>("butacas");
        QTest::addColumn<QString>("plano");
        QTest::addColumn<int>("respuesta");
        QTest::newRow("sin vendidas") << ""
                                      << "042 Cama" << 0;
        // Seats 1 and 30 exist on the new plan and 31, in the next row, does not. One missing seat
        // is enough to change the answer from 0 to 1, even though seat 1 could stay.
        QTest::newRow("todas en el plano nuevo") << "1,30"
                                                 << "042 Cama" << 0;
        QTest::newRow("una que el plano nuevo no tiene") << "1,31"
                                                         << "042 Cama" << 1;
        // An unknown plan has its own answer, -1, so it is not taken for a plan that merely lacks
        // the seat.
        QTest::newRow("un plano que no existe") << "1"
                                                << "077 Otro" << -1;
    }
    void losPasajerosConservanSusButacas()
    {
        QFETCH(QString, butacas);
        QFETCH(QString, plano);
        QFETCH(int, respuesta);
        Flota::Cliente c;
        const Flota::Servicio s = Flota::BuscarServicio(c, ServicioProcedimientos());
        // Only the seats of the row are sold.
        c.Sql(QString("DELETE FROM ServiciosButacasTramos WHERE ServicioId = %1").arg(s.Id));
        // Skipping empty parts makes the row without sold seats insert nothing. Otherwise the
        // empty text would give one empty seat and a broken INSERT.
        for (const QString& b : butacas.split(u',', Qt::SkipEmptyParts))
            c.Sql(QString("INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado) "
                          "VALUES (%1, %2, 1, 3, 'V')")
                      .arg(s.Id)
                      .arg(b));
        // The last argument names RPA although the service is ZOL's, so the question is asked with
        // two different companies.
        QCOMPARE(Retorno(c.app, Llamada::ConRetorno(QStringLiteral("Servicios_Micros_Asignar_VrfB"))
                                    .Texto(s.Empresa)
                                    .Texto(s.Codigo)
                                    .FechaHora(Salida(s))
                                    .Texto(plano)
                                    .Texto(QStringLiteral("RPA Rápido Pampeano"))),
                 respuesta);
    }

    void dosPlanosSonElMismoPorSusCeldas_data()
    {
        QTest::addColumn<QString>("preparar"); // %1 the bus
        QTest::addColumn<int>("respuesta");
        QTest::newRow("el mismo plano") << "" << 0;
        QTest::newRow("otro plano") << "UPDATE Internos SET Distribucion = 41 WHERE Interno = %1" << 1;
        // The copy has number 99 and its own description but the same cells, and still counts as
        // the same plan. The cells are copied before the bus is moved to it, so the comparison
        // finds a full plan.
        QTest::newRow("una copia celda por celda")
            << "INSERT INTO Distribuciones (Empresa, Distribucion, Descripcion, Pisos) VALUES ('ZOL', 99, 'Copia', 1);"
               "INSERT INTO DistribucionesButacas SELECT Empresa, 99, Piso, Fila, Columna, Texto, Color, Calidad "
               "FROM DistribucionesButacas WHERE Empresa = 'ZOL' AND Distribucion = 2;"
               "UPDATE Internos SET Distribucion = 99 WHERE Interno = %1"
            << 0;
        // Differs from the copy above in one value: the seat with text 7 gets class CAM. That
        // alone makes the plans different, so the class of a seat is compared as well as its
        // place.
        QTest::newRow("una copia con otra clase en una butaca")
            << "INSERT INTO Distribuciones (Empresa, Distribucion, Descripcion, Pisos) VALUES ('ZOL', 99, 'Copia', 1);"
               "INSERT INTO DistribucionesButacas SELECT Empresa, 99, Piso, Fila, Columna, Texto, Color, "
               "CASE WHEN Texto = '7' THEN 'CAM' ELSE Calidad END FROM DistribucionesButacas "
               "WHERE Empresa = 'ZOL' AND Distribucion = 2;"
               "UPDATE Internos SET Distribucion = 99 WHERE Interno = %1"
            << 1;
    }
    void dosPlanosSonElMismoPorSusCeldas()
    {
        QFETCH(QString, preparar);
        QFETCH(int, respuesta);
        Flota::Cliente c;
        const Flota::Servicio s = Flota::BuscarServicio(c, ServicioProcedimientos());
        const Flota::Unidad u = Flota::BuscarUnidad(c, "i.Empresa = 'ZOL' AND i.Distribucion = 2");
        if (!preparar.isEmpty())
            c.Sql(QString(preparar).arg(u.Interno));
        // Only the bus changes between rows. The service's own plan is the fixed side, and the
        // first row shows that it matches plan 2, the one the chosen bus starts with.
        QCOMPARE(Retorno(c.app, Llamada::ConRetorno(QStringLiteral("PlanoMicro_Comparar"))
                                    .Texto(s.Empresa)
                                    .Texto(s.Codigo)
                                    .FechaHora(Salida(s))
                                    .Texto(QStringLiteral("ZOL"))
                                    .Texto(u.Chasis)),
                 respuesta);
    }

    // The assignment sets the service's bus, and its seat map when the bus
    // is of the service's company; the classes set aside stay only without
    // the bus's own.
    void laAsignacionGuardaUnidadPlanoYCalidades_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("taquilla");
        QTest::addColumn<QString>("esperado"); // bus company and number, seat map, classes kept
        QTest::newRow("de la empresa, sus calidades") << "ZOL"
                                                      << "1"
                                                      << "ZOL|41|0";
        QTest::newRow("de la empresa, una calidad") << "ZOL"
                                                    << "0"
                                                    << "ZOL|41|52";
        // The chosen RPA bus has plan 1, but the service is expected to show 2: the assignment did
        // not copy the plan of a bus from another company.
        QTest::newRow("de otra empresa") << "RPA"
                                         << "0"
                                         << "RPA|2|46";
    }
    void laAsignacionGuardaUnidadPlanoYCalidades()
    {
        QFETCH(QString, empresa);
        QFETCH(QString, taquilla);
        QFETCH(QString, esperado);
        Flota::Cliente c;
        const Flota::Servicio s = Flota::BuscarServicio(c, ServicioProcedimientos());
        const Flota::Unidad u = Flota::BuscarUnidad(c, empresa == "ZOL" ? "i.Empresa = 'ZOL' AND i.Distribucion = 41"
                                                                        : "i.Empresa = 'RPA' AND i.Distribucion = 1");
        // The order matters: first the temporary exceptions are emptied, then those of the single
        // class SC are prepared, and last the assignment uses them. Leftovers from an earlier
        // preparation would alter the number of classes kept.
        QCOMPARE(Retorno(c.app, Llamada(QStringLiteral("Distribuciones_Excepciones_Tmp_Del"))), 0);
        QCOMPARE(Retorno(c.app, Llamada::ConRetorno(QStringLiteral("Distribuciones_Excepciones_MonoCalidad"))
                                    .Texto(s.Empresa)
                                    .Texto(QStringLiteral("SC"))
                                    .Texto(u.Empresa)
                                    .Texto(u.Chasis)),
                 0);
        // The company goes as code and name, and the name here is made up. The stored value must
        // still be the bare code, so "RPA Empresa" ends as RPA.
        QCOMPARE(Retorno(c.app, Llamada::ConRetorno(QStringLiteral("Servicios_Micros_Asignar2"))
                                    .Texto(s.Empresa)
                                    .Texto(s.Codigo)
                                    .FechaHora(Salida(s))
                                    .Texto(u.Empresa + QStringLiteral(" Empresa"))
                                    .Texto(u.Chasis)
                                    .Texto(QStringLiteral("SUPERV"))
                                    .Texto(taquilla)),
                 0);
        // One text joins company, plan and number of class rows, so a failure shows all three at
        // once. In SQL a null in any part makes the whole text null, so a service left without a
        // bus cannot match.
        QCOMPARE(c.Valor(QString("SELECT EmpresaInterno || '|' || Distribucion || '|' || (SELECT count(*) FROM "
                                 "ServiciosButacasCalidades b WHERE b.ServicioId = s.ServicioId) FROM Servicios s "
                                 "WHERE ServicioId = %1")
                             .arg(s.Id)),
                 esperado);
        QCOMPARE(c.Valor(QString("SELECT Interno FROM Servicios WHERE ServicioId = %1").arg(s.Id)), u.Interno);
    }

    // Other connections' locks: the sales module's, or another dispatcher's,
    // refuse the assignment; this connection's own, taken too long ago, says so.
    void losBloqueosDecidenLaAsignacion_data()
    {
        QTest::addColumn<QString>("bloqueo");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("asignado");
        QTest::newRow("sin bloqueo") << "" << 0 << true;
        QTest::newRow("bloqueado por esta conexión") << "propio" << 0 << true;
        QTest::newRow("bloqueado por otra conexión") << "otro" << -1 << false;
        // The connection's own lock, aged one hour, answers 1 and assigns nothing, while a fresh
        // one answers 0. A stale lock is thus told apart from another's, which answers -1.
        QTest::newRow("bloqueo propio de hace una hora") << "viejo" << 1 << false;
        // Age works the other way for someone else's lock: a fresh one refuses, but after 13 hours
        // it no longer holds the service.
        QTest::newRow("bloqueo ajeno abandonado") << "abandonado" << 0 << true;
    }
    void losBloqueosDecidenLaAsignacion()
    {
        QFETCH(QString, bloqueo);
        QFETCH(int, respuesta);
        QFETCH(bool, asignado);
        Flota::Cliente c;
        const Flota::Servicio s = Flota::BuscarServicio(c, ServicioProcedimientos());
        const Flota::Unidad u = Flota::BuscarUnidad(c, "i.Empresa = 'ZOL' AND i.Distribucion = 2");
        // A second connection to the same server, needed because locks belong to connections. Both
        // lock with the user SUPERV, so the user's name cannot be what separates the own lock from
        // the other's.
        ClsAplicacion otra(c.servidor.Odbc());
        QString texto;
        otra.Connect(0, texto);
        QVERIFY(IngresoDePrueba::IniciarSesion(otra, c.servidor, QStringLiteral("SUPERV")));
        // Takes the lock through whichever connection it is given and returns the procedure's
        // output value, where "0" means the lock was obtained. The callers check it, since a lock
        // that failed would make the row test nothing.
        const auto bloquear = [&](ClsAplicacion& app) {
            app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_Bloquear_Asignacion2"))
                                .Texto(s.Empresa)
                                .Texto(s.Codigo)
                                .FechaHora(Salida(s))
                                .Texto(QStringLiteral("ASI"))
                                .Texto(QStringLiteral("SUPERV")));
            return app.SQLParamOut();
        };
        if (bloqueo == "propio" || bloqueo == "viejo")
            QCOMPARE(bloquear(c.app), QString("0"));
        if (bloqueo == "otro" || bloqueo == "abandonado")
            QCOMPARE(bloquear(otra), QString("0"));
        // Moves the lock's start back in the table instead of waiting. The lock remains the same
        // row of the same connection; only its age changes.
        if (bloqueo == "viejo")
            c.Sql(QString("UPDATE ServiciosBloqueos SET Alta = datetime(Alta, '-1 hours') WHERE ServicioId = %1")
                      .arg(s.Id));
        if (bloqueo == "abandonado")
            c.Sql(QString("UPDATE ServiciosBloqueos SET Alta = datetime(Alta, '-13 hours') WHERE ServicioId = %1")
                      .arg(s.Id));
        // Clears what the preparation may have left, so the messages compared below come from the
        // assignment alone.
        Pruebas::LimpiarGanchos();
        QCOMPARE(Retorno(c.app, Llamada::ConRetorno(QStringLiteral("Servicios_Micros_Asignar2"))
                                    .Texto(s.Empresa)
                                    .Texto(s.Codigo)
                                    .FechaHora(Salida(s))
                                    .Texto(QStringLiteral("ZOL Zolm Bus"))
                                    .Texto(u.Chasis)
                                    .Texto(QStringLiteral("SUPERV"))
                                    .Texto(QStringLiteral("1"))),
                 respuesta);
        // Only the refusal by another's lock shows a message here. The answer 1 for an old own
        // lock comes back silently, and the caller learns of it from the number.
        QCOMPARE(Pruebas::TextosMostrados(),
                 respuesta == -1 ? QStringList{"El servicio " + s.Codigo + " está bloqueado por otro usuario"}
                                 : QStringList());
        // A service without a bus has a null Interno, which coalesce turns into an empty text. The
        // comparison gives true only if this very bus was stored, and that is matched with the
        // row's expectation.
        QCOMPARE(c.Valor(QString("SELECT coalesce(Interno, '') FROM Servicios WHERE ServicioId = %1").arg(s.Id)) ==
                     u.Interno,
                 asignado);
        otra.Disconnect();
    }
};

ZOLM_PRUEBA(PruebaProcedimientosUnidades)
#include "tst_ProcedimientosUnidades.moc"
