// Call texts as the builder writes them, and the answer row of a write read
// against the embedded server.
#include <cmath>
#include <limits>
#include <type_traits>

#include "AplicacionGuionada.h"
#include "BaseDePrueba.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"

// The query methods run built calls only: no text becomes what they take, and
// a built call does not turn back into a text by itself.
static_assert(!std::is_convertible_v<QString, Sentencia>);
// is_convertible asks about implicit conversion only, so the rows below can still write
// QString(Llamada(...)) outright. Going the other way, a text has to be wrapped by hand in
// Sentencia::Literal.
static_assert(!std::is_convertible_v<const char*, Sentencia>);
static_assert(!std::is_convertible_v<Llamada, QString>);
static_assert(!std::is_convertible_v<LoteLlamadas, QString>);
static_assert(std::is_convertible_v<Llamada, Sentencia>);
static_assert(std::is_convertible_v<LoteLlamadas, Sentencia>);
// Asking whether the method can be invoked covers its real parameter list: an overload of
// ConsultarSQL taking a QString would make decltype ambiguous, and a QString parameter would make
// this false, so either stops the build.
static_assert(!std::is_invocable_v<decltype(&ClsAplicacion::ConsultarSQL), ClsAplicacion&, QString>);
static_assert(std::is_invocable_v<decltype(&ClsAplicacion::ConsultarSQL), ClsAplicacion&, Llamada>);

// Three kinds of test live here: texts compared without a connection, refusals run on the scripted
// AplicacionGuionada, and answers read through Cliente, which connects to the embedded server.
class PruebaLlamadas : public QObject {
    Q_OBJECT

    struct Cliente {
        // Has to be declared before app: members are built in this order and app's initializer
        // calls servidor.Odbc(). In reverse, app is also destroyed first, while the server still
        // exists.
        ServidorPrueba servidor;
        ClsAplicacion app{servidor.Odbc()};
        Cliente()
        {
            QString texto;
            app.Connect(0, texto);
        }
    };

private Q_SLOTS:
    // Qt runs init before each data row, so the boxes counted in a row are its own and not left
    // over from the row before.
    void init() { Pruebas::LimpiarGanchos(); }

    void formasDeLaLlamada_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // Texto is quoted and its inner quotes are doubled, while Entero goes bare: O'Higgins and
        // 3 become 'O''Higgins', 3. A call without arguments has no parentheses at all, in the
        // braces form as in the EXEC form.
        QTest::newRow("escape") << QString(Llamada("P").Texto("O'Higgins").Entero(3)) << "{Call P ('O''Higgins', 3)}";
        QTest::newRow("sin argumentos") << QString(Llamada("P")) << "{Call P}";
        QTest::newRow("con retorno") << QString(Llamada::ConRetorno("P").Nulo()) << "{?=Call P (NULL)}";
        QTest::newRow("exec") << QString(Llamada::Exec("Zolm_Alertas_Buscar").Texto("A").Texto("B"))
                              << "EXEC Zolm_Alertas_Buscar 'A', 'B'";
        QTest::newRow("exec sin argumentos") << QString(Llamada::Exec("P")) << "EXEC P";
        // Directa writes neither braces nor EXEC. The second argument of Numero is the count of
        // decimals, padded with zeros: 1.5 with 2 gives 1.50.
        QTest::newRow("directa") << QString(Llamada::Directa("P").Texto("x").Numero(1.5, 2)) << "P 'x', 1.50";
    }
    void formasDeLaLlamada()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(texto, esperado);
    }

    // Order matters because a later call works on what an earlier one left. The joined text keeps
    // the order of the << operators, with one blank between calls and none at the ends.
    void unLoteJuntaLasLlamadasEnOrden()
    {
        LoteLlamadas lote;
        QVERIFY(lote.Vacio());
        lote << Llamada("A_Tmp_Limpia") << Llamada("A_Tmp_Ins").Texto("1") << Llamada("A_Aplicar");
        QCOMPARE(lote.Sql(), QString("{Call A_Tmp_Limpia} {Call A_Tmp_Ins ('1')} {Call A_Aplicar}"));
        QCOMPARE(lote.Cantidad(), 3);
        // Largo has to count the blanks between calls too, since it is compared with the size of
        // the joined text.
        QCOMPARE(lote.Largo(), lote.Sql().size());
        lote.Vaciar();
        QVERIFY(lote.Vacio());
        QCOMPARE(lote.Sql(), QString());
    }

    // A value a call cannot carry (a number that is not one, a year past four
    // digits, a character the database cannot keep) makes the call one that is
    // refused where it is run, with the standard box saying why; the driver
    // never sees it, nor a batch holding it.
    void valoresQueNoSePuedenEscribir_data()
    {
        // The column holds the refused call already turned into a text, and the test hands it on
        // through Sentencia::Literal. The refusal and its reason must therefore survive the
        // conversion to QString.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("motivo");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // The reason gives the argument's position counted from 1. The rows using it put a good
        // value first, so a count from 0 or a fixed position would show.
        const QString numero = "No se puede llamar a P: el argumento 2 no es un número válido";
        const QString fecha = "No se puede llamar a P: el argumento 2 no es una fecha válida";
        QTest::newRow("nan") << QString(Llamada("P").Texto("a").Numero(nan, 2)) << numero;
        // The return marker is not counted as an argument: Entero(1) is number 1 and the infinity
        // number 2, as in a call without a return value.
        QTest::newRow("infinity") << QString(Llamada::ConRetorno("P").Entero(1).Numero(-inf, 0)) << numero;
        // 10000 is the first year with five digits; the year before it is accepted in
        // losLimitesSeEscriben.
        QTest::newRow("five-digit year") << QString(Llamada("P").Texto("a").Fecha(QDate(10000, 1, 1)))
                                         << fecha + " (año 10000)";
        QTest::newRow("negative year")
            << QString(Llamada::Exec("P").Texto("a").FechaHora(QDateTime(QDate(-44, 3, 15), QTime(12, 0))))
            << fecha + " (año -44)";
        // Such a name would close the escape and open a second call. The reason names neither
        // procedure nor argument, because the name itself is what cannot be written.
        QTest::newRow("not a procedure's name") << QString(Llamada("P} {Call Q").Texto("a"))
                                                << "No se puede llamar: el nombre del procedimiento no es válido";
        // The bad call stands between two good ones: one refused call refuses the batch, and the
        // reason is that of the call, not one about the batch.
        QTest::newRow("in a batch") << QString(LoteLlamadas() << Llamada("Q") << Llamada("P").Entero(1).Numero(nan, 1)
                                                             << Llamada("R"))
                                    << numero;
        // The database keeps Windows-1252: "€", "Ñ" and "œ" are in it, an emoji or Chinese is not.
        const QString fuera = "No se puede llamar a P: el argumento 2 tiene el carácter «%1», que la base de datos no "
                              "puede guardar";
        // The first argument is full of characters outside ASCII and passes, so the reason must
        // point at the second. The emoji takes two QChar units and has to be named whole, not by
        // half of the pair.
        QTest::newRow("emoji") << QString(Llamada("P").Texto("€ Ñ œ").Texto("Listo \U0001F68C ya")) << fuera.arg("\U0001F68C");
        // Two characters are outside the code page, and the reason names the first one only.
        QTest::newRow("chinese") << QString(Llamada::ConRetorno("P").Entero(1).Texto("北京")) << fuera.arg("北");
        // CAN and NUL are in it, but a text read back ends before them: the rest would be lost.
        QTest::newRow("CAN") << QString(Llamada("P").Texto(QString("Pago") + QChar(24) + "en efectivo")) << fuera.arg("CAN, código 24").replace("argumento 2", "argumento 1");
        // The text is joined from pieces because a C string literal would end at the NUL. A
        // control character cannot be seen in a box, so the reason gives its name and code.
        QTest::newRow("NUL") << QString(Llamada("P").Entero(7).Texto(QString("a") + QChar(0) + "b")) << fuera.arg("NUL, código 0");
        // A literal text was not built from arguments, so its reason speaks of the text and gives
        // no position.
        QTest::newRow("CAN in a literal text") << QString("{Call P ('a") + QChar(24) + "b')}"
                                               << "No se puede enviar el texto a la base de datos: tiene el carácter «CAN, "
                                                  "código 24», que la base de datos no puede guardar";
        QTest::newRow("in a literal text") << "{Call P ('a', 'Ω')}"
                                           << "No se puede enviar el texto a la base de datos: tiene el carácter «Ω», "
                                              "que la base de datos no puede guardar";
    }
    // The same text goes through three entry points, each with its own sign of failure: -1, false,
    // and an answer that is not Aceptada.
    void valoresQueNoSePuedenEscribir()
    {
        QFETCH(QString, texto);
        QFETCH(QString, motivo);
        AplicacionGuionada a;
        QCOMPARE(a.app.EjecutarSQL(Sentencia::Literal(texto)), -1);
        QVERIFY(!a.app.ConsultarSQL(Sentencia::Literal(texto)));
        QVERIFY(!RespuestaGrabacion::Grabar(a.app, Sentencia::Literal(texto)).Aceptada());
        QVERIFY(a.odbc.Ejecutados().isEmpty());
        // Each of the three attempts shows its own box, so the same entry is expected three times.
        QCOMPARE(CajasMostradas(), QStringList(3, motivo + "|Atención|16"));
    }

    // The last values still accepted, next to the refusals above: year 9999 and year 1 can be
    // written, and so can a number of sixteen digits.
    void losLimitesSeEscriben()
    {
        // Dates are written month first. 1e15 has to come out digit by digit, since its exponent
        // form would be a different text for the server.
        QCOMPARE(QString(Llamada("P").Fecha(QDate(9999, 12, 31)).Numero(1e15, 0)),
                 QString("{Call P ('12/31/9999', 1000000000000000)}"));
        QVERIFY(Llamada("P").Fecha(QDate(1, 1, 1)).Valida());
        // Valida tells that a call will be refused without running it or showing a box.
        QVERIFY(!Llamada("P").Numero(std::nan(""), 0).Valida());
    }

    // Checks that the server takes the forms without braces. The quotes doubled in the text must
    // come back single, and the accented letters unchanged.
    void unaLlamadaExecYDirectaLlegaAlServidor()
    {
        Cliente c;
        QVERIFY(c.app.ConsultarSQL(Llamada::Exec("Prueba_Eco").Texto("Ñandú 'x'")));
        QCOMPARE(c.app.Campo(1), QString("Ñandú 'x'"));
        QVERIFY(c.app.ConsultarSQL(Llamada::Directa("Prueba_Eco").Texto("b")));
        QCOMPARE(c.app.Campo(1), QString("b"));
    }

    void respuestaDeUnaGrabacion_data()
    {
        using E = RespuestaGrabacion::Estado;
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("forma");  // 0 Error/Mensaje, 1 by position, 2 RET alone, 3 Error/Msg
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("hecha") << "Select 0 AS Error, 'ok' AS Mensaje" << 0 << int(E::Aceptada) << 0 << "ok";
        // A code other than 0 is a refusal, and the code and message are kept for the caller.
        QTest::newRow("rechazada") << "Select 3 AS Error, 'No hay lugar' AS Mensaje" << 0 << int(E::Rechazada) << 3
                                   << "No hay lugar";
        // Without a readable code nothing else is taken as an answer: the message 'a' in the row
        // is dropped and the code stays 0. An empty code, a missing column and a result without
        // rows end the same way.
        QTest::newRow("codigo que no es numero") << "Select 'x' AS Error, 'a' AS Mensaje" << 0
                                                 << int(E::SinRespuesta) << 0 << "";
        QTest::newRow("codigo vacio") << "Select '' AS Error, 'a' AS Mensaje" << 0 << int(E::SinRespuesta) << 0 << "";
        QTest::newRow("sin columna Error") << "Select 0 AS Codigo" << 0 << int(E::SinRespuesta) << 0 << "";
        QTest::newRow("sin filas") << "{?=Call Prueba_Retorno (5)}" << 0 << int(E::SinRespuesta) << 0 << "";
        QTest::newRow("error del driver") << "{Call Prueba_Error ('falla')}" << 0 << int(E::SinRespuesta) << 0 << "";
        QTest::newRow("por posicion") << "Select 2, 'Duplicado'" << 1 << int(E::Rechazada) << 2 << "Duplicado";
        QTest::newRow("RET") << "Select 0 AS RET" << 2 << int(E::Aceptada) << 0 << "";
        // A negative code is an ordinary refusal with its message, not a failed run.
        QTest::newRow("Msg") << "Select -1 AS Error, 'Bloqueado' AS Msg" << 3 << int(E::Rechazada) << -1
                             << "Bloqueado";
    }
    void respuestaDeUnaGrabacion()
    {
        QFETCH(QString, sql);
        QFETCH(int, forma);
        QFETCH(int, estado);
        QFETCH(int, codigo);
        QFETCH(QString, mensaje);
        // Indexed by the forma column, so the order here must follow the numbers of the data rows.
        // The empty entry stands for the default names, Error and Mensaje.
        const FormaRespuesta formas[] = {{}, {1, 2}, {"RET", ColumnaRespuesta::Ninguna()}, {"Error", "Msg"}};
        Cliente c;
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(c.app, Sentencia::Literal(sql), formas[forma]);
        QCOMPARE(int(r.EstadoRespuesta()), estado);
        QCOMPARE(r.Codigo(), codigo);
        QCOMPARE(r.Mensaje(), mensaje);
    }

    // Informar returns true for an accepted answer alone. Which text it shows depends on whether
    // there was an answer to read.
    void informarMuestraElMensajeDelServidorOElDeFalta()
    {
        Cliente c;
        QVERIFY(!RespuestaGrabacion::Grabar(c.app, Sentencia::Literal("Select 1 AS Error, 'No se pudo' AS Mensaje")).Informar("Sin respuesta"));
        QVERIFY(!RespuestaGrabacion::Grabar(c.app, Sentencia::Literal("Select 'z' AS Error")).Informar("Sin respuesta"));
        // Without a text to show, a missing answer is silent; it still returns false.
        QVERIFY(!RespuestaGrabacion::Grabar(c.app, Sentencia::Literal("Select 'z' AS Error")).Informar());
        QVERIFY(RespuestaGrabacion::Grabar(c.app, Sentencia::Literal("Select 0 AS Error, 'x' AS Mensaje")).Informar("Sin respuesta"));
        // Four answers, two boxes: the accepted one and the one without a text add nothing.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"No se pudo", "Sin respuesta"}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QString("Atención"));
        // A driver error is shown once, by the call: the text of a missing answer does not follow it.
        Pruebas::LimpiarGanchos();
        QVERIFY(!RespuestaGrabacion::Grabar(c.app, Sentencia::Literal("{Call Prueba_Error ('falla')}")).Informar("Sin respuesta"));
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY2(Pruebas::TextosMostrados().first().contains("falla"), qPrintable(Pruebas::TextosMostrados().first()));
    }

    void lasOtrasColumnasDeLaRespuesta()
    {
        Cliente c;
        const auto grabar = [&](const char* sql) { return RespuestaGrabacion::Grabar(c.app, Sentencia::Literal(sql)); };
        const RespuestaGrabacion hecha =
            grabar("Select 0 AS Error, '' AS Mensaje, 'ZOL0001' AS Servicio1, 7 AS ServicioId1");
        QVERIFY(hecha.Aceptada());
        // Names are matched without regard to case, and positions count from 1: the fourth column
        // is ServicioId1, with 7. An unknown name or position 5 of a row of four gives an empty
        // text, not an error.
        QCOMPARE(hecha.Valor("servicio1"), QString("ZOL0001"));
        QCOMPARE(hecha.Valor(4), QString("7"));
        QCOMPARE(hecha.Valor("Titulo"), QString());
        QCOMPARE(hecha.Valor(5), QString());
        // The row has no Mensaje column, and that does not spoil the answer: the code alone
        // decides the state.
        const RespuestaGrabacion rechazada = grabar("Select 6 AS Error, 'Demora' AS Titulo");
        QCOMPARE(int(rechazada.EstadoRespuesta()), int(RespuestaGrabacion::Estado::Rechazada));
        QCOMPARE(rechazada.Codigo(), 6);
        QCOMPARE(rechazada.Valor("Titulo"), QString("Demora"));
        // A code that is no number is no answer, but the row is still there to read.
        const RespuestaGrabacion ilegible = grabar("Select 'x' AS Error, 'a' AS Servicio1");
        QCOMPARE(int(ilegible.EstadoRespuesta()), int(RespuestaGrabacion::Estado::SinRespuesta));
        QCOMPARE(ilegible.Valor("Servicio1"), QString("a"));
        // The call fails, so there is no row, and asking for its first column still gives an empty
        // text.
        QCOMPARE(grabar("{Call NoExiste}").Valor(1), QString());
    }
};

ZOLM_PRUEBA(PruebaLlamadas)
#include "tst_Llamadas.moc"
