// Running statements: return-code rules, output parameter 1, multi-result
// walks, the step checks, and the small call helpers.

#include "AplicacionGuionada.h"

using Pruebas::ConjuntoGuion;
using Pruebas::MensajeOdbc;
using Pruebas::RespuestaGuion;
using Pruebas::UnValor;

namespace {
// The return marker makes output parameter 1 meaningful, which the tests of EjecutarSQL and
// SQLParamOut depend on.
const QString kLlamadaSentencias = QStringLiteral("{?=Call P (1)}");

// The data columns carry these as int, because Qt's test table would need a declared metatype for
// the enum.
enum MetodoSentencia { kConsultarSQL, kConsultarSQLPuro, kConsultarSQLMR, kEjecutarSQL };

// Brings the four ways of running a statement to one int, so a single expected column serves them:
// the loading methods give 1 or 0 from their bool, EjecutarSQL the return value or -1.
int CorrerSentencia(ClsAplicacion& app, int metodo)
{
    switch (metodo) {
    case kConsultarSQL: return app.ConsultarSQL(Sentencia::Literal(kLlamadaSentencias));
    case kConsultarSQLPuro: return app.ConsultarSQLPuro(Sentencia::Literal(kLlamadaSentencias));
    // The first argument true closes the walk after the first set, which makes this form
    // comparable with the other loading methods. The tests of open walks pass false.
    case kConsultarSQLMR: return app.ConsultarSQLMR(true, Sentencia::Literal(kLlamadaSentencias), false);
    default: return app.EjecutarSQL(Sentencia::Literal(kLlamadaSentencias));
    }
}

// Two rows, so that a loaded count of 2 cannot be mistaken for a success flag of 1.
ConjuntoGuion DosFilasSentencias()
{
    ConjuntoGuion c;
    c.columnas = {Col("Error", Db::SqlTipo::INTEGER, 10), Col("Mensaje")};
    c.filas = {{0, "hecho"}, {1, "otro"}};
    return c;
}

// The sets have different column names and values, A with 1 and B with 2, so a test can tell which
// one is loaded.
RespuestaGuion DosConjuntosSentencias()
{
    RespuestaGuion r;
    r.conjuntos = {UnValor(Col("A", Db::SqlTipo::INTEGER, 10), 1),
                   UnValor(Col("B", Db::SqlTipo::INTEGER, 10), 2)};
    return r;
}
} // namespace

// The tests follow one pattern: script the driver's reply with Responder or a failure with Fallar,
// run the application's method, then compare its result, the boxes shown and the driver calls
// recorded.
class PruebaSentencias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Success with information fails the loading methods but not EjecutarSQL.
    void codigosDeRetorno_data()
    {
        QTest::addColumn<int>("metodo");
        QTest::addColumn<short>("rc");
        QTest::addColumn<int>("conjuntos"); // 0 none, 1 empty set, 2 two rows
        // For a loading method 1 means rows were loaded. For EjecutarSQL it is the procedure's
        // return value, scripted as 5 below, or -1 on error.
        QTest::addColumn<int>("resultado");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<QStringList>("mostrados");
        const QStringList nada;
        const QStringList impreso{"Impreso por el procedimiento"};
        const QStringList error{"[OdbcGuion]Falla del procedimiento"};
        // The table pairs each method with the same few replies. An empty set and no set at all
        // both give 0 without a box, so a caller cannot tell them apart by the result. EjecutarSQL
        // loads nothing even when two rows come back: its count stays 0.
        const struct {
            const char* nombre;
            int metodo;
            short rc;
            int conjuntos;
            int resultado;
            int cantidad;
            QStringList mostrados;
        } casos[] = {
            {"ConsultarSQL rows", kConsultarSQL, Db::SQL_SUCCESS, 2, 1, 2, nada},
            {"ConsultarSQL PRINT before rows", kConsultarSQL, Db::SQL_SUCCESS_WITH_INFO, 2, 0, 0,
             impreso},
            {"ConsultarSQL error", kConsultarSQL, Db::SQL_ERROR, 0, 0, 0, error},
            {"ConsultarSQL empty set", kConsultarSQL, Db::SQL_SUCCESS, 1, 0, 0, nada},
            {"ConsultarSQL no result set", kConsultarSQL, Db::SQL_SUCCESS, 0, 0, 0, nada},
            {"ConsultarSQLPuro rows", kConsultarSQLPuro, Db::SQL_SUCCESS, 2, 1, 2, nada},
            {"ConsultarSQLPuro PRINT", kConsultarSQLPuro, Db::SQL_SUCCESS_WITH_INFO, 2, 0, 0,
             impreso},
            {"ConsultarSQLMR rows", kConsultarSQLMR, Db::SQL_SUCCESS, 2, 1, 2, nada},
            {"ConsultarSQLMR PRINT", kConsultarSQLMR, Db::SQL_SUCCESS_WITH_INFO, 2, 0, 0, impreso},
            {"ConsultarSQLMR error", kConsultarSQLMR, Db::SQL_ERROR, 0, 0, 0, error},
            {"EjecutarSQL success", kEjecutarSQL, Db::SQL_SUCCESS, 0, 5, 0, nada},
            {"EjecutarSQL PRINT", kEjecutarSQL, Db::SQL_SUCCESS_WITH_INFO, 0, 5, 0, nada},
            {"EjecutarSQL with rows", kEjecutarSQL, Db::SQL_SUCCESS, 2, 5, 0, nada},
            {"EjecutarSQL error", kEjecutarSQL, Db::SQL_ERROR, 0, -1, 0, error},
        };
        for (const auto& c : casos)
            QTest::newRow(c.nombre)
                << c.metodo << c.rc << c.conjuntos << c.resultado << c.cantidad << c.mostrados;
    }

    void codigosDeRetorno()
    {
        QFETCH(int, metodo);
        QFETCH(short, rc);
        QFETCH(int, conjuntos);
        QFETCH(int, resultado);
        QFETCH(int, cantidad);
        QFETCH(QStringList, mostrados);
        AplicacionGuionada a;
        RespuestaGuion r;
        r.rc = rc;
        // Scripted for each row, failures included: the expected -1 shows that EjecutarSQL does
        // not pass on the 5 after an error.
        r.retorno = 5;
        // The message a PRINT leaves. The loading methods show it and fail, even with two rows
        // waiting; EjecutarSQL passes over it and returns 5.
        if (rc == Db::SQL_SUCCESS_WITH_INFO)
            r.mensajes = {{"01000", 0, "Impreso por el procedimiento"}};
        if (rc == Db::SQL_ERROR)
            r.mensajes = {{"42000", 50000, "[OdbcGuion]Falla del procedimiento"}};
        // A set with a column and no rows, unlike a reply whose list of sets is empty.
        if (conjuntos == 1)
            r.conjuntos = {ConjuntoGuion{{Col("Error")}, {}}};
        if (conjuntos == 2)
            r.conjuntos = {DosFilasSentencias()};
        a.odbc.Responder(r);
        QCOMPARE(CorrerSentencia(a.app, metodo), resultado);
        QCOMPARE(a.app.cantidad(), cantidad);
        QCOMPARE(Pruebas::TextosMostrados(), mostrados);
        // The text reaches the driver once and unchanged, also when the run fails: no method tries
        // again.
        QCOMPARE(a.odbc.Ejecutados(), QStringList(kLlamadaSentencias));
    }

    // Every execution closes what the statement held, binds parameter 1 and
    // runs the text; EjecutarSQL reads what results remain and closes again.
    void ejecutarSQLCierraAntesYDespues()
    {
        AplicacionGuionada a;
        RespuestaGuion r;
        r.conjuntos = {DosFilasSentencias()};
        a.odbc.Responder(r);
        // No return value was scripted, so the result is 0.
        QCOMPARE(a.app.EjecutarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))), 0);
        // In ODBC, option 0 closes the cursor and option 2 unbinds the columns. Parameter 1 is
        // bound even though this text has no return marker. One MoreResults is enough here, as
        // nothing follows the only set. Being a single call, it touches no transaction.
        QCOMPARE(a.odbc.Llamadas(),
                 QStringList({"FreeStmt(0)", "FreeStmt(2)", "BindParameter(1)", "ExecDirect",
                              "MoreResults", "FreeStmt(0)", "FreeStmt(2)"}));
        QVERIFY(!a.odbc.CursorAbierto());
    }

    // An error raised after the first result set fails the call that reads
    // it to the end, with the driver's message, as an error of the first would.
    void falloTrasElPrimerResultado_data()
    {
        QTest::addColumn<int>("metodo");
        QTest::addColumn<int>("resultado");
        // The scripted return value is 5, but a failure found while reading on still turns it into
        // -1.
        QTest::newRow("EjecutarSQL") << int(kEjecutarSQL) << -1;
        QTest::newRow("ConsultarSQL") << int(kConsultarSQL) << 0;
        QTest::newRow("ConsultarSQLPuro") << int(kConsultarSQLPuro) << 0;
        // Closing reads to the end, so the late error is met inside the call. A walk left open
        // would meet it later, in HayMasResultados.
        QTest::newRow("ConsultarSQLMR closing") << int(kConsultarSQLMR) << 0;
    }

    void falloTrasElPrimerResultado()
    {
        QFETCH(int, metodo);
        QFETCH(int, resultado);
        AplicacionGuionada a;
        RespuestaGuion r;
        r.retorno = 5;
        r.conjuntos = {DosFilasSentencias()};
        // The first set arrives well; the error is what MoreResults answers after it. A method
        // that stopped at the first set would report success.
        r.rcFin = Db::SQL_ERROR;
        r.mensajesFin = {{"42000", 2812, "[OdbcGuion]Could not find stored procedure 'NoExiste'."}};
        a.odbc.Responder(r);
        QCOMPARE(CorrerSentencia(a.app, metodo), resultado);
        QCOMPARE(CajasMostradas(),
                 QStringList("[OdbcGuion]Could not find stored procedure 'NoExiste'.|Zolm - Tráfico|48"));
        // The late error replaces the success of the execution itself, so a caller asking
        // afterwards sees the failure.
        QCOMPARE(a.app.RetornoEjecucion(), Db::SQL_ERROR);
        QVERIFY(!a.odbc.CursorAbierto());
        // The application is new, so the empty text means that the 5 of the failed run was never
        // stored.
        if (metodo == kEjecutarSQL)
            QCOMPARE(a.app.SQLParamOut(), QString());
    }

    // One application goes through several runs, because the point is what a run leaves for the
    // next: a failure must keep the value of the last good one.
    void sqlParamOut()
    {
        AplicacionGuionada a;
        // Before any run there is an empty text, not "0".
        QCOMPARE(a.app.SQLParamOut(), QString());
        RespuestaGuion cinco;
        cinco.retorno = 5;
        a.odbc.Responder(cinco);
        QCOMPARE(a.app.EjecutarSQL(Sentencia::Literal(kLlamadaSentencias)), 5);
        QCOMPARE(a.app.SQLParamOut(), QString("5"));

        RespuestaGuion fallo;
        fallo.rc = Db::SQL_ERROR;
        // A value that must not be seen: after both failures SQLParamOut still says 5, not 9.
        fallo.retorno = 9;
        a.odbc.Responder(fallo);
        QCOMPARE(a.app.EjecutarSQL(Sentencia::Literal(kLlamadaSentencias)), -1);
        // The reply is scripted again because each execution takes its own.
        a.odbc.Responder(fallo);
        QVERIFY(!a.app.ConsultarSQL(Sentencia::Literal(kLlamadaSentencias)));
        QCOMPARE(a.app.SQLParamOut(), QString("5"));

        // A procedure may really return -1, and then EjecutarSQL gives the same result as for an
        // error. SQLParamOut tells the two apart: here it changes to "-1", while after a failure
        // it keeps the older value.
        RespuestaGuion menosUno;
        menosUno.retorno = -1;
        a.odbc.Responder(menosUno);
        QCOMPARE(a.app.EjecutarSQL(Sentencia::Literal(kLlamadaSentencias)), -1);
        QCOMPARE(a.app.SQLParamOut(), QString("-1"));

        RespuestaGuion conFilas;
        conFilas.retorno = 7;
        conFilas.conjuntos = {DosFilasSentencias()};
        a.odbc.Responder(conFilas);
        // The walk stays open after its first set, and the return value can already be read.
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal(kLlamadaSentencias), false));
        QCOMPARE(a.app.SQLParamOut(), QString("7"));
    }

    // The steps of a walk have a fixed order: run the text and load the first set, ask
    // HayMasResultados, which moves to the next set, then load that one with an empty statement,
    // until the answer is false.
    void recorridoMultiple()
    {
        AplicacionGuionada a;
        a.odbc.Responder(DosConjuntosSentencias());
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal(QStringLiteral("{Call P} {Call Q}")), false));
        QCOMPARE(a.app.Campo("A"), QString("1"));
        QVERIFY(a.app.HayMasResultados(false));
        // A text of blanks runs nothing: it loads the set HayMasResultados has just reached.
        // Sentencia::Pendiente() asks for the same thing by name.
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal(QStringLiteral("  ")), false));
        QCOMPARE(a.app.Campo("B"), QString("2"));
        QCOMPARE(a.app.SQLParamOut(), QString("0"));
        // Clears the record, so that what follows holds only the end of the walk, without the
        // opening calls.
        a.odbc.LimpiarRegistro();
        QVERIFY(!a.app.HayMasResultados(false));
        // The end of the walk commits the batch.
        QCOMPARE(a.odbc.Llamadas(), QStringList({"MoreResults", "FreeStmt(0)", "FreeStmt(2)", "Transact(0)",
                                                 "SetConnectOption(102,1)"}));
        // Reaching the end sends no text to the driver.
        QCOMPARE(a.odbc.Ejecutados(), QStringList());
        QCOMPARE(CajasMostradas(), QStringList());
    }

    // Another query between two steps of a walk first reads the rest of it:
    // an error there is shown then, and the new query runs.
    void recorridoAbandonadoConFalla()
    {
        AplicacionGuionada a;
        // Set A, set B, then an error. The walk is left after A, so neither B nor the error has
        // been read when the next query comes.
        RespuestaGuion r = DosConjuntosSentencias();
        r.rcFin = Db::SQL_ERROR;
        r.mensajesFin = {{"23000", 547, "[OdbcGuion]The INSERT statement conflicted"}};
        a.odbc.Responder(r);
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal(QStringLiteral("{Call P}")), false));
        a.odbc.Responder(DosFilasSentencias());
        a.odbc.LimpiarRegistro();
        // The failure belongs to the earlier text: it is shown, but this query still succeeds and
        // loads its own rows.
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call Otro}"))));
        QCOMPARE(a.app.Campo("Mensaje"), QString("hecho"));
        QCOMPARE(CajasMostradas(), QStringList("[OdbcGuion]The INSERT statement conflicted|Zolm - Tráfico|48"));
        // The first MoreResults reaches B and the second brings the error. Reading does not stop
        // there: it asks a third time, and only then is the statement closed for the new text.
        QCOMPARE(a.odbc.Llamadas().mid(0, 4), QStringList({"MoreResults", "MoreResults", "MoreResults", "FreeStmt(0)"}));
    }

    // Another query between two steps of a walk discards the rest of it.
    void recorridoInterrumpido()
    {
        AplicacionGuionada a;
        a.odbc.Responder(DosConjuntosSentencias());
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal(QStringLiteral("{Call P}")), false));
        a.odbc.Responder(DosFilasSentencias());
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call Otro}"))));
        // Set B of the first text is gone. The question now refers to the second query, which had
        // one set and has been read.
        QVERIFY(!a.app.HayMasResultados(false));
        QCOMPARE(CajasMostradas(), QStringList());
    }

    // With true as first argument the cursor is closed once the first set is loaded, so B cannot
    // be reached although the reply held it.
    void recorridoTerminado()
    {
        AplicacionGuionada a;
        a.odbc.Responder(DosConjuntosSentencias());
        QVERIFY(a.app.ConsultarSQLMR(true, Sentencia::Literal(QStringLiteral("{Call P}")), false));
        QVERIFY(!a.odbc.CursorAbierto());
        QVERIFY(!a.app.HayMasResultados(false));
    }

    // What MoreResults answers: an error raised later in the batch ends the
    // walk with its message; informational messages between sets pass.
    void masResultados_data()
    {
        // Return code of the MoreResults that reaches the second set. The row without a second set
        // does not use it; there the first MoreResults already gives rcFin.
        QTest::addColumn<short>("rcLlegada");
        QTest::addColumn<short>("rcFin");
        QTest::addColumn<bool>("haySegundo");
        QTest::addColumn<QStringList>("cajas");
        QTest::newRow("error raised by a later statement")
            << Db::SQL_SUCCESS << Db::SQL_ERROR << false
            << QStringList("[OdbcGuion]The INSERT statement conflicted|Zolm - Tráfico|48");
        QTest::newRow("PRINT before the second set")
            << Db::SQL_SUCCESS_WITH_INFO << Db::SQL_NO_DATA << true << QStringList();
    }

    void masResultados()
    {
        QFETCH(short, rcLlegada);
        QFETCH(short, rcFin);
        QFETCH(bool, haySegundo);
        QFETCH(QStringList, cajas);
        AplicacionGuionada a;
        RespuestaGuion r;
        r.conjuntos = {UnValor(Col("A", Db::SqlTipo::INTEGER, 10), 1)};
        if (haySegundo) {
            ConjuntoGuion segundo = UnValor(Col("B", Db::SqlTipo::INTEGER, 10), 2);
            // The set arrives with a message attached. Unlike on the first execution, where
            // information fails a loading method, here the walk goes on and no box appears.
            segundo.rcLlegada = rcLlegada;
            segundo.mensajesLlegada = {{"01000", 0, "entre conjuntos"}};
            r.conjuntos << segundo;
        }
        r.rcFin = rcFin;
        // Set for both rows, but it matters only when rcFin is an error; a plain end of data shows
        // nothing.
        r.mensajesFin = {{"23000", 547, "[OdbcGuion]The INSERT statement conflicted"}};
        a.odbc.Responder(r);
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal(QStringLiteral("{Call P}")), false));
        QCOMPARE(a.app.HayMasResultados(false), haySegundo);
        if (haySegundo) {
            QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Pendiente(), false));
            QCOMPARE(a.app.Campo("B"), QString("2"));
        }
        // In the error row this asks a second time after the walk has ended. The answer is still
        // false, and the list of boxes below, with one entry, shows that the error is not
        // repeated.
        QVERIFY(!a.app.HayMasResultados(false));
        QCOMPARE(CajasMostradas(), cajas);
    }

    // A failing step shows its text and the driver's message, and the method goes on.
    void pasoFallido_data()
    {
        // Names the driver function scripted to fail; texto is what the application says about
        // that step, and filas how many rows are loaded in spite of it.
        QTest::addColumn<QString>("funcion");
        QTest::addColumn<int>("metodo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("filas");
        // A failed close or bind is reported and the two rows are loaded all the same, so the call
        // still succeeds.
        QTest::newRow("close") << "FreeStmt" << int(kConsultarSQL) << "Error interno al liberar STM"
                               << 2;
        QTest::newRow("bind") << "BindParameter" << int(kConsultarSQL) << "Error" << 2;
        QTest::newRow("bind in the multi-result form")
            << "BindParameter" << int(kConsultarSQLMR) << "Error" << 2;
        // No count came back: nothing to load.
        QTest::newRow("column count") << "NumResultCols" << int(kConsultarSQL)
                                      << "Error averiguando numero de columnas " << 0;
    }

    void pasoFallido()
    {
        QFETCH(QString, funcion);
        QFETCH(int, metodo);
        QFETCH(QString, texto);
        QFETCH(int, filas);
        AplicacionGuionada a;
        a.odbc.Fallar(funcion, Db::SQL_ERROR, {{"HY000", 0, "[OdbcGuion]Aviso del paso"}});
        a.odbc.Responder(DosFilasSentencias());
        // The result follows from the rows: 2 gives 1, while the failed column count leaves 0 rows
        // and gives 0.
        QCOMPARE(CorrerSentencia(a.app, metodo), int(filas > 0));
        QCOMPARE(a.app.cantidad(), filas);
        // Two boxes in this order: the step's own text under the driver-error title, then the
        // message taken from the driver under the application's title.
        QCOMPARE(CajasMostradas(),
                 QStringList({texto + QStringLiteral("|Error inesperado del driver ODBC|16"),
                              QStringLiteral("[OdbcGuion]Aviso del paso|Zolm - Tráfico|0")}));
    }

    // EjecutarSQL does not examine its binding.
    void ejecutarSQLNoVerificaElEnlace()
    {
        AplicacionGuionada a;
        // The same failure that gives two boxes in pasoFallido for the loading methods. Here the
        // text still runs, the result is 0 and no box appears.
        a.odbc.Fallar(QStringLiteral("BindParameter"), Db::SQL_ERROR, {{"HY000", 0, "x"}});
        QCOMPARE(a.app.EjecutarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))), 0);
        QCOMPARE(CajasMostradas(), QStringList());
    }

    // The kind decides what is shown: 1 and 2 show nothing, 3 shows the messages waiting on the
    // statement, and a kind outside these gets one fixed text.
    void errorCheck_data()
    {
        QTest::addColumn<short>("tipo");
        QTest::addColumn<QStringList>("cajas");
        QTest::newRow("environment") << short(1) << QStringList();
        QTest::newRow("connection") << short(2) << QStringList();
        // Each waiting message gets its own box, in the driver's order, with its SQLSTATE in
        // parentheses before the text.
        QTest::newRow("statement") << short(3)
                                   << QStringList({"(HY010)  [OdbcGuion]uno|Zolm - Tráfico|16",
                                                   "(01000)  [OdbcGuion]dos|Zolm - Tráfico|16"});
        QTest::newRow("other kind")
            << short(4)
            << QStringList("Invalid Handle Type in ErrorCheck Routine|Zolm - Tráfico|16");
    }

    void errorCheck()
    {
        QFETCH(short, tipo);
        QFETCH(QStringList, cajas);
        AplicacionGuionada a;
        a.odbc.Fallar(QStringLiteral("FreeStmt"), Db::SQL_ERROR,
                      {{"HY010", 0, "[OdbcGuion]uno"}, {"01000", 0, "[OdbcGuion]dos"}});
        // Called on the driver directly, not through the application, so the two messages are left
        // waiting and no box has been shown before ErrorCheck reads them.
        a.odbc.FreeStmt(a.app.hstmt, Db::SQL_CLOSE);
        a.app.ErrorCheck(tipo, a.app.hstmt);
        QCOMPARE(CajasMostradas(), cajas);
    }

    // The procedure exists when the returned value equals 1 as a number, whatever the column type:
    // 1, "1" and "1.00" count.
    void existeStoredProcedure_data()
    {
        QTest::addColumn<short>("tipo");
        QTest::addColumn<QVariant>("retorno");
        QTest::addColumn<bool>("existe");
        QTest::newRow("integer 1") << Db::SqlTipo::INTEGER << QVariant(1) << true;
        QTest::newRow("text 1") << Db::SqlTipo::VARCHAR << QVariant("1") << true;
        QTest::newRow("numeric 1.00") << Db::SqlTipo::NUMERIC << QVariant("1.00") << true;
        QTest::newRow("0") << Db::SqlTipo::INTEGER << QVariant(0) << false;
        // The test is for exactly 1, not for any value other than zero.
        QTest::newRow("2") << Db::SqlTipo::INTEGER << QVariant(2) << false;
        // The whole text must be a number; reading just the leading digit would take "1x" for 1.
        QTest::newRow("text 1x") << Db::SqlTipo::VARCHAR << QVariant("1x") << false;
    }

    void existeStoredProcedure()
    {
        QFETCH(short, tipo);
        QFETCH(QVariant, retorno);
        QFETCH(bool, existe);
        AplicacionGuionada a;
        a.odbc.Responder(UnValor(Col("Retorno", tipo, 10), retorno));
        QCOMPARE(a.app.ExisteStoredProcedure(QStringLiteral("Servicios_Crear13")), existe);
        // The name travels as a quoted text argument of the call, not as part of the procedure's
        // name.
        QCOMPARE(a.odbc.Ejecutados(),
                 QStringList("{Call ExisteStoredProcedure ('Servicios_Crear13')}"));
    }

    // Without a row the answer is false, with no value to compare. The quotes in the name are
    // doubled, so O'Hara'); and what follows it stay inside the one literal.
    void existeStoredProcedureSinFilasYConComillas()
    {
        AplicacionGuionada a;
        a.odbc.Responder(ConjuntoGuion{{Col("Retorno")}, {}});
        QVERIFY(!a.app.ExisteStoredProcedure(QStringLiteral("O'Hara'); drop table x --")));
        QCOMPARE(a.odbc.Ejecutados(),
                 QStringList("{Call ExisteStoredProcedure ('O''Hara''); drop table x --')}"));
    }

    // Each row gives the current server, the networked server and its database, then the text
    // before and after. The prefix is server.database.dbo. for another server and database.dbo.
    // for the same one.
    void sqlRemoto_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("zolmnetServidor");
        QTest::addColumn<QString>("zolmnetBase");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // A server name of blanks counts as none, and the text comes back as it was, even though a
        // database is given.
        QTest::newRow("no networked server") << "SRV"
                                             << "  "
                                             << "Red"
                                             << "{Call P (1)}"
                                             << "{Call P (1)}";
        // Both calls of the text are renamed, not just the first. The blanks around Red are
        // trimmed, and CALL is rewritten as Call.
        QTest::newRow("another server") << "SRV"
                                        << "NET"
                                        << " Red "
                                        << "{Call P (1)} {CALL Q}"
                                        << "{Call NET.Red.dbo.P (1)} {Call NET.Red.dbo.Q}";
        // Names are compared trimmed and without regard to case: " srv " and SRV are one server,
        // so the prefix leaves the server out.
        QTest::newRow("the same server, any case") << " srv "
                                                   << "SRV"
                                                   << "Red"
                                                   << "{?=call P}"
                                                   << "{?=Call Red.dbo.P}";
        // The inserted prefix begins with the word looked for. Scanning on from its start instead
        // of past it would put the prefix in again.
        QTest::newRow("prefix holding Call is not scanned again") << "SRV"
                                                                  << "SRV"
                                                                  << "Callao"
                                                                  << "{Call P}"
                                                                  << "{Call Callao.dbo.P}";
        // Only the call escape's procedure is renamed: literals and names stay.
        QTest::newRow("call inside literals")
            << "SRV" << "NET" << "Red" << "{Call P ('call', 'Recall me', 'x''call')}"
            << "{Call NET.Red.dbo.P ('call', 'Recall me', 'x''call')}";
        // The procedure's name contains "call" after its first letters; only the keyword of the
        // escape is matched.
        QTest::newRow("a name holding call") << "SRV" << "NET" << "Red" << "{Call Recall_Get ('a')}"
                                             << "{Call NET.Red.dbo.Recall_Get ('a')}";
        // The blanks around the return marker are kept, while the two after CALL become one.
        QTest::newRow("return marker with blanks") << "SRV" << "NET" << "Red" << "{ ? = CALL  P}"
                                                   << "{ ? = Call NET.Red.dbo.P}";
        // Without braces there is no escape to rename, and the word inside the literal does not
        // count as one.
        QTest::newRow("no call escape") << "SRV" << "NET" << "Red" << "EXEC P 'Call x'" << "EXEC P 'Call x'";
    }

    void sqlRemoto()
    {
        QFETCH(QString, servidor);
        QFETCH(QString, zolmnetServidor);
        QFETCH(QString, zolmnetBase);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        // A static function over texts: it needs no application, connection or scripted driver.
        QCOMPARE(ClsAplicacion::SQLRemoto(texto, servidor, zolmnetServidor, zolmnetBase), esperado);
    }
};
ZOLM_PRUEBA(PruebaSentencias)
#include "tst_Sentencias.moc"
