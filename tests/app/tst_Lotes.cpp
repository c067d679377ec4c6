// A text of several calls is all or nothing: with autocommit off for the
// text, committed only when every result was read without error.

#include "AplicacionGuionada.h"

using Pruebas::ConjuntoGuion;
using Pruebas::RespuestaGuion;
using Pruebas::UnValor;

namespace {

const QString kLote = QStringLiteral("{Call Tmp_Borrar} {Call Tmp_Alta ('a')} {Call Tmp_Aplicar}");

RespuestaGuion RespuestaLote(short rc, short rcFin)
{
    RespuestaGuion r;
    r.rc = rc;
    if (rc == Db::SQL_ERROR)
        r.mensajes = {{"42000", 50000, "[OdbcGuion]Falla del primero"}};
    else
        r.conjuntos = {UnValor(Col("Error", Db::SqlTipo::INTEGER, 10), 0)};
    r.rcFin = rcFin;
    if (rcFin == Db::SQL_ERROR)
        r.mensajesFin = {{"42000", 50000, "[OdbcGuion]Falla del ultimo"}};
    return r;
}

// The calls about the transaction, in order, and where the text ran among them.
QStringList Transaccion(const QStringList& llamadas)
{
    QStringList t;
    for (const QString& l : llamadas)
        if (l.startsWith("SetConnectOption(102") || l.startsWith("Transact") || l == "ExecDirect")
            t << l;
    return t;
}

} // namespace

class PruebaLotes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void confirmaSoloLoLeidoSinError_data()
    {
        QTest::addColumn<int>("metodo");   // 0 ConsultarSQL, 1 EjecutarSQL, 2 a walk of ConsultarSQLMR
        QTest::addColumn<short>("rc");
        QTest::addColumn<short>("rcFin");
        QTest::addColumn<bool>("exito");
        QTest::newRow("ConsultarSQL, every result read") << 0 << Db::SQL_SUCCESS << Db::SQL_NO_DATA << true;
        QTest::newRow("ConsultarSQL, a later error") << 0 << Db::SQL_SUCCESS << Db::SQL_ERROR << false;
        QTest::newRow("ConsultarSQL, the first fails") << 0 << Db::SQL_ERROR << Db::SQL_NO_DATA << false;
        QTest::newRow("ConsultarSQL, a PRINT fails it") << 0 << Db::SQL_SUCCESS_WITH_INFO << Db::SQL_NO_DATA << false;
        QTest::newRow("EjecutarSQL, every result read") << 1 << Db::SQL_SUCCESS << Db::SQL_NO_DATA << true;
        QTest::newRow("EjecutarSQL, a later error") << 1 << Db::SQL_SUCCESS << Db::SQL_ERROR << false;
        QTest::newRow("walk to its end") << 2 << Db::SQL_SUCCESS << Db::SQL_NO_DATA << true;
        QTest::newRow("walk, a later error") << 2 << Db::SQL_SUCCESS << Db::SQL_ERROR << false;
    }
    void confirmaSoloLoLeidoSinError()
    {
        QFETCH(int, metodo);
        QFETCH(short, rc);
        QFETCH(short, rcFin);
        QFETCH(bool, exito);
        AplicacionGuionada a;
        a.odbc.Responder(RespuestaLote(rc, rcFin));
        bool resultado = false;
        if (metodo == 0) {
            resultado = a.app.ConsultarSQL(Sentencia::Literal(kLote));
        } else if (metodo == 1) {
            resultado = a.app.EjecutarSQL(Sentencia::Literal(kLote)) == 0;
        } else {
            resultado = a.app.ConsultarSQLMR(false, Sentencia::Literal(kLote), false);
            // Nothing is ended while the walk may go on.
            QVERIFY(!Transaccion(a.odbc.Llamadas()).join(',').contains("Transact"));
            resultado = !a.app.HayMasResultados() && resultado && a.app.RetornoEjecucion() != Db::SQL_ERROR;
        }
        QCOMPARE(resultado, exito);
        QCOMPARE(Transaccion(a.odbc.Llamadas()),
                 QStringList({"SetConnectOption(102,0)", "ExecDirect", exito ? "Transact(0)" : "Transact(1)",
                              "SetConnectOption(102,1)"}));
    }

    // One call, or calls inside a literal, are no batch: autocommit stays on.
    void unaLlamadaNoAbreTransaccion_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("one call") << "{Call P ('a')}";
        QTest::newRow("calls inside a literal") << "{Call P ('{Call Q} {Call R}', 'EXEC S')}";
        QTest::newRow("one EXEC") << "EXEC P 'a'";
    }
    void unaLlamadaNoAbreTransaccion()
    {
        QFETCH(QString, texto);
        AplicacionGuionada a;
        a.odbc.Responder(RespuestaLote(Db::SQL_SUCCESS, Db::SQL_ERROR));
        QVERIFY(!a.app.ConsultarSQL(Sentencia::Literal(texto)));
        QCOMPARE(Transaccion(a.odbc.Llamadas()), QStringList("ExecDirect"));
    }

    // A driver that will not turn autocommit off runs the text as it comes (the
    // embedded server runs each text in one transaction of its own); it is not
    // asked again on that connection.
    void driverSinTransaccionesDelCliente()
    {
        AplicacionGuionada a;
        a.odbc.Fallar("SetConnectOption", Db::SQL_ERROR, {{"HY092", 0, "[OdbcGuion]Invalid attribute"}});
        for (int vez = 0; vez < 2; ++vez) {
            a.odbc.Responder(RespuestaLote(Db::SQL_SUCCESS, Db::SQL_NO_DATA));
            QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(kLote)));
        }
        QCOMPARE(Transaccion(a.odbc.Llamadas()),
                 QStringList({"SetConnectOption(102,0)", "ExecDirect", "ExecDirect"}));
        QCOMPARE(CajasMostradas(), QStringList());
    }

    // A commit the server refuses is the call's failure, with its message.
    void confirmacionRechazada()
    {
        AplicacionGuionada a;
        a.odbc.Fallar("Transact", Db::SQL_ERROR, {{"40001", 1205, "[OdbcGuion]Transaction was deadlocked"}});
        a.odbc.Responder(RespuestaLote(Db::SQL_SUCCESS, Db::SQL_NO_DATA));
        QVERIFY(!a.app.ConsultarSQL(Sentencia::Literal(kLote)));
        QCOMPARE(CajasMostradas(), QStringList("[OdbcGuion]Transaction was deadlocked|Zolm - Tráfico|48"));
        QCOMPARE(Transaccion(a.odbc.Llamadas()).last(), QString("SetConnectOption(102,1)"));
    }

    // Closing the connection ends a walk left open first.
    void desconectarTerminaElLote()
    {
        AplicacionGuionada a;
        RespuestaGuion r = RespuestaLote(Db::SQL_SUCCESS, Db::SQL_NO_DATA);
        r.conjuntos << r.conjuntos.first();
        a.odbc.Responder(r);
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal(kLote), false));
        a.app.Disconnect();
        const QStringList llamadas = a.odbc.Llamadas();
        QVERIFY(llamadas.indexOf("Transact(0)") >= 0);
        QVERIFY(llamadas.indexOf("Transact(0)") < llamadas.indexOf("Disconnect"));
    }
};
ZOLM_PRUEBA(PruebaLotes)
#include "tst_Lotes.moc"
