/*
 * Sends call texts to the SQL engine and checks what comes back: rows, column descriptions,
 * diagnostics, return values and what stays in the tables. Most tests go through ClientePrueba and
 * the ODBC layer, while two open a Sesion directly to look at the events and cells of its
 * Respuesta. A text may hold several calls, whose results and messages are then walked in order
 * with MasResultados, and an error in one of them undoes the writes of the whole text. The
 * procedures added here are registered once for the process, but each test that runs SQL builds
 * its own ServidorPrueba.
 */
#include "Pruebas.h"

#include <QDateTime>
#include <QThread>

#include "BaseDePrueba.h"
#include "ClientePrueba.h"
#include "platform/Memoria.h"
#include "server/engine/Procedimientos.h"
#include "server/engine/Sesion.h"

using namespace Db;

namespace {

// Test procedures that write: a stop, answered with its number.
void RegistrarProcedimientosDePrueba()
{
    // A static initialised by a lambda runs its body a single time, so calling the function again
    // does not register the procedures twice.
    static const bool registrados = [] {
        // The text declares the name, the parameters and their defaults. Without a second argument
        // the stop is described as 'Nueva', while @Parada has no default.
        Servidor::RegistrarProcedimiento("Prueba_Alta(@Parada, @Descripcion = 'Nueva')", [](Servidor::Contexto& c) {
            // Two statements in one text: the INSERT gives no result set and the SELECT answers
            // the number. A repeated number fails at the INSERT, which the rollback test relies
            // on.
            c.Ejecutar("INSERT INTO Paradas (Parada, Descripcion) VALUES (@Parada, @Descripcion);"
                       "SELECT @Parada AS Parada");
        });
        // Every means of the C++ API in one procedure.
        Servidor::RegistrarProcedimiento("Prueba_Cpp(@Base = 10)", [](Servidor::Contexto& c) {
            // With the default base of 10 this gives 11, which is stored, printed as "Siguiente:
            // 11" and sent as the first result set. A base of 0 ends at the @return row, and a
            // base of -1 prints "Siguiente: 0" and fails.
            const auto filas = c.Consultar("SELECT @Base + 1, 'x'");
            c.FijarVariable("@Siguiente", filas.at(0).at(0));
            // Reads back under another case what was stored as @Siguiente: variable names ignore
            // case.
            c.Imprimir(QStringLiteral("Siguiente: %1").arg(c.Variable("@siguiente").ATexto()));
            if (c.Variable("@Base").AEntero() < 0)
                c.Error("Base negativa", 50001, "42000");
            // A column named "@return" is a directive and not a result set, and it acts only if
            // its SELECT gives a row, here when the base is 0. Ejecutar then answers false, and
            // the procedure must leave without going on to its own Retornar.
            if (!c.Ejecutar("SELECT @Siguiente AS Siguiente; SELECT 7 AS \"@return\" WHERE @Base = 0; SELECT 'no' AS X"))
                return;
            c.Retornar(int(c.Variable("@Siguiente").AEntero()));
        });
        // Runs the SQL it is given: the engine's answer to faulty procedure statements.
        Servidor::RegistrarProcedimiento("Prueba_Sentencia(@Sql)", [](Servidor::Contexto& c) {
            c.Ejecutar(c.Variable("@Sql").ATexto());
        });
        // getdate() before and after the clock has moved on to another second.
        Servidor::RegistrarProcedimiento("Prueba_AhoraDelTexto()", [](Servidor::Contexto& c) {
            const Servidor::Valor primera = c.Consultar("SELECT getdate()").at(0).at(0);
            // Kept in a variable so that both readings come out in one row for the test to
            // compare.
            c.FijarVariable("@Primera", primera);
            // The format must be the one getdate() gives. Otherwise the two texts would differ at
            // once and the loop would end without waiting for the next second.
            const auto reloj = [] { return QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"); };
            while (reloj() == primera.ATexto())
                QThread::msleep(5);
            c.Ejecutar("SELECT @Primera AS Primera, getdate() AS Luego");
        });
        return true;
    }();
    Q_UNUSED(registrados);
}

} // namespace

class PruebaServidor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs initTestCase before the other slots, so the procedures are registered by the
    // time a test calls them.
    void initTestCase() { RegistrarProcedimientosDePrueba(); }

    // Every call form reaches the procedure with its arguments intact, and
    // nothing inside a literal runs as SQL.
    void argumentosLleganIntactos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("eco");
        // Shows the three defaults the other rows build on: NULL, 'b' and 3.
        QTest::newRow("defectos") << "{Call Prueba_Eco}" << "NULL|b|3";
        // An argument left out before a comma takes its default, here NULL, and the next one keeps
        // its position. A written NULL is different: two rows below it replaces the defaults 'b'
        // and 3.
        QTest::newRow("omitido") << "{Call Prueba_Eco (, 'y')}" << "NULL|y|3";
        QTest::newRow("menos argumentos") << "{call prueba_eco ('a')}" << "a|b|3";
        // Procedure names ignore case, and the owner prefix dbo is accepted.
        QTest::newRow("NULL explicito") << "{CALL DBO.PRUEBA_ECO (NULL, NULL, NULL)}" << "NULL|NULL|NULL";
        // The return marker is not counted as an argument: 1, 2 and 3 still land in the three
        // parameters.
        QTest::newRow("retorno") << "{?=Call Prueba_Eco (1, 2, 3)}" << "1|2|3";
        QTest::newRow("EXEC") << "EXEC Prueba_Eco 'a', 'b', 4" << "a|b|4";
        QTest::newRow("nombre solo") << "Prueba_Eco 'a', -2.5" << "a|-2.5|3";
        QTest::newRow("comillas") << "{Call Prueba_Eco ('O''Brien', '''')}" << "O'Brien|'|3";
        // The doubled quote is one quote inside the literal and does not end it, so the DELETE
        // after it is still part of the argument and comes back as text.
        QTest::newRow("inyeccion") << "{Call Prueba_Eco ('x''); DELETE FROM Paradas; --')}"
                                   << "x'); DELETE FROM Paradas; --|b|3";
        QTest::newRow("inyeccion EXEC") << "EXEC Prueba_Eco 'x'' DELETE FROM Paradas --', ';'"
                                        << "x' DELETE FROM Paradas --|;|3";
        QTest::newRow("comentarios") << "{Call Prueba_Eco ('/*', '*/ DELETE FROM Paradas', '--')}"
                                     << "/*|*/ DELETE FROM Paradas|--";
        // Arguments that look like parameter names come back as they were written and are not
        // replaced by the values of those parameters.
        QTest::newRow("parametro por nombre") << "{Call Prueba_Eco ('@B', '@A')}" << "@B|@A|3";
        QTest::newRow("acentos") << "{Call Prueba_Eco ('Ñandú €')}" << "Ñandú €|b|3";
    }
    void argumentosLleganIntactos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, eco);
        ServidorPrueba servidor;
        // Makes sure the table has a row to lose: on an empty table a DELETE that got through
        // would leave the count unchanged. EjecutarSql answers an empty text when there is no
        // error.
        QCOMPARE(servidor.EjecutarSql("INSERT INTO Paradas (Parada, Descripcion) VALUES (1, 'Retiro')"), QString());
        const QString paradas = servidor.ConsultarSql("SELECT count(*) FROM Paradas");
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar(texto), SQL_SUCCESS);
        QCOMPARE(cliente.Columnas(), QStringList({"A", "B", "C"}));
        QCOMPARE(Lineas(cliente.Filas()), QStringList{eco});
        // Nothing follows the echo, so no other statement of the text gave a result.
        QCOMPARE(cliente.MasResultados(), SQL_NO_DATA);
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM Paradas"), paradas);
    }

    void selectDeLiterales()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("Select 1"), SQL_SUCCESS);
        // A column without an alias has an empty name.
        QCOMPARE(cliente.Columnas(), QStringList{QString()});
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"1"});
        // The alias may be written with AS or without it.
        QCOMPARE(cliente.Ejecutar("SELECT 'a' AS Letra, 2.5 Numero"), SQL_SUCCESS);
        QCOMPARE(cliente.Columnas(), QStringList({"Letra", "Numero"}));
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"a|2.5"});
    }

    void textoVacioNoDaResultado()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("   "), SQL_SUCCESS);
        // Starts at -1 so that the 0 compared below must have been written by the call.
        short columnas = -1;
        QCOMPARE(cliente.Columnas(&columnas), SQL_SUCCESS);
        QCOMPARE(columnas, short(0));
        QCOMPARE(cliente.MasResultados(), SQL_NO_DATA);
    }

    // Declared types, alias hints and storage classes give the ODBC type, size,
    // length and scale, and the text a driver gives for the value.
    void tiposYLargos_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("tamano");
        QTest::addColumn<int>("largo");
        QTest::addColumn<int>("escala");
        QTest::addColumn<QString>("texto");
        auto caso = [](const char* proc, const char* col, int tipo, int tamano, int largo, int escala,
                       const QString& texto) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(proc, col)))
                << QString(proc) << QString(col) << tipo << tamano << largo << escala << texto;
        };
        // 'AB' in a fixed column of five comes padded with blanks to its full width, unlike the
        // variable-length Nombre on the next row.
        caso("Prueba_Tipos", "Codigo", 1, 5, 5, 0, "AB   ");
        caso("Prueba_Tipos", "Nombre", 12, 20, 20, 0, "Ñandú");
        caso("Prueba_Tipos", "Nota", -1, 2147483647, 2147483647, 0, "Nota larga");
        caso("Prueba_Tipos", "Entero", 4, 10, 4, 0, "42");
        caso("Prueba_Tipos", "Chico", 5, 5, 2, 0, "-7");
        caso("Prueba_Tipos", "Byte", -6, 3, 1, 0, "200");
        caso("Prueba_Tipos", "Marca", -7, 1, 1, 0, "1");
        caso("Prueba_Tipos", "Grande", -5, 19, 8, 0, "5000000000");
        // The length of an exact number is its text form: 10 digits plus one place for the sign
        // and one for the decimal point give 12. Tasa (8 and 10) and Importe (19 and 21) follow
        // the same rule. The text is filled with zeros up to the scale, so 3 reads as 3.00.
        caso("Prueba_Tipos", "Cantidad", 2, 10, 12, 2, "3.00");
        caso("Prueba_Tipos", "Tasa", 3, 8, 10, 3, "1.500");
        caso("Prueba_Tipos", "Importe", 3, 19, 21, 4, "1234.5000");
        caso("Prueba_Tipos", "Medida", 6, 15, 8, 0, "0.25");
        caso("Prueba_Tipos", "Simple", 7, 7, 4, 0, "2.5");
        caso("Prueba_Tipos", "Alta", 11, 23, 16, 3, "2024-03-25 14:30:00.000");
        // The size is 16 and the scale 0, but the text still carries the seconds.
        caso("Prueba_Tipos", "Corta", 11, 16, 16, 0, "2024-03-25 14:30:00");
        caso("Prueba_Tipos", "Dia", 9, 10, 6, 0, "2024-03-25");
        caso("Prueba_Tipos", "Hora", 10, 8, 6, 0, "14:30:05");
        caso("Prueba_Tipos", "Foto", -2, 2, 2, 0, "0102");
        caso("Prueba_Tipos", "Bytes", -3, 4, 4, 0, "FF");
        // A value longer than its declared length widens the column rather than being cut.
        caso("Prueba_Tipos", "Largo", 12, 9, 9, 0, "más largo");
        caso("Prueba_Pistas", "Importe", 3, 19, 21, 4, "12.5000");
        caso("Prueba_Pistas", "Salida", 11, 23, 16, 3, "2024-03-25 14:30:00.000");
        caso("Prueba_Pistas", "Codigo", 1, 3, 3, 0, "X  ");
        caso("Prueba_Pistas", "Entero", 4, 10, 4, 0, "7");
        caso("Prueba_Pistas", "Grande", -5, 19, 8, 0, "5000000000");
        caso("Prueba_Pistas", "Real", 6, 15, 8, 0, "2.5");
        caso("Prueba_Pistas", "Texto", 12, 3, 3, 0, "abc");
        caso("Prueba_Pistas", "Blob", -2, 2, 2, 0, "00FF");
        // A column holding nothing but a NULL is still described, as a text of size 1.
        caso("Prueba_Pistas", "Nada", 12, 1, 1, 0, "NULL");
    }
    void tiposYLargos()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, columna);
        QFETCH(int, tipo);
        QFETCH(int, tamano);
        QFETCH(int, largo);
        QFETCH(int, escala);
        QFETCH(QString, texto);
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("{Call " + procedimiento + "}"), SQL_SUCCESS);
        const QStringList columnas = cliente.Columnas();
        // A name that is not there gives 0, since indexOf answers -1. The check that follows then
        // fails with the list of columns the procedure did return.
        const auto c = static_cast<unsigned short>(columnas.indexOf(columna) + 1);
        QVERIFY2(c > 0, qPrintable(columnas.join(u',')));
        char nombre[64];
        short nombreLargo = 0, tipoSql = 0, decimales = 0, nulos = 0;
        ULen tamanoCol = 0;
        QCOMPARE(cliente.odbc.DescribeCol(cliente.stmt, c, nombre, sizeof nombre, &nombreLargo, &tipoSql, &tamanoCol,
                                          &decimales, &nulos),
                 SQL_SUCCESS);
        Len largoCol = 0;
        // The length in bytes comes from ColAttributes and is separate from the size DescribeCol
        // gives. For Entero they are 4 and 10.
        QCOMPARE(cliente.odbc.ColAttributes(cliente.stmt, c, SQL_COLUMN_LENGTH, nullptr, 0, nullptr, &largoCol),
                 SQL_SUCCESS);
        QCOMPARE(int(tipoSql), tipo);
        QCOMPARE(int(tamanoCol), tamano);
        QCOMPARE(int(largoCol), largo);
        QCOMPARE(int(decimales), escala);
        const auto filas = cliente.Filas();
        QCOMPARE(filas.size(), 1);
        // ODBC counts columns from one, the list of cells from zero.
        QCOMPARE(filas.at(0).at(c - 1), texto);
    }

    // Empty blobs and texts, first in their result set, are cells of no bytes.
    void valoresVacios()
    {
        ServidorPrueba servidor;
        // The session is used directly because the kind of each cell, binary or text, is what
        // matters here.
        Servidor::Sesion sesion;
        QVERIFY(!sesion.Abrir(servidor.Archivo()));
        // Quotes are doubled because the statement travels inside a literal: x'''' arrives as x''
        // and '''' as ''.
        const auto r = sesion.Ejecutar("{Call Prueba_Sentencia ('SELECT x'''' AS Bytes, '''' AS Texto')}");
        QCOMPARE(r.eventos.size(), size_t(1));
        QVERIFY2(r.eventos[0].resultado, qPrintable(r.eventos[0].diagnostico.texto));
        const Servidor::ConjuntoResultados& filas = *r.eventos[0].resultado;
        QCOMPARE(filas.Filas(), 1);
        QCOMPARE(filas.En(0, 0).tipo, Servidor::Celda::Binario);
        QCOMPARE(filas.En(0, 1).tipo, Servidor::Celda::Texto);
        // Lengths are unsigned, so a sum of zero means that both are zero.
        QCOMPARE(filas.En(0, 0).largo + filas.En(0, 1).largo, 0u);
    }

    // A result set holds memory in proportion to its data: the answer of a
    // text of 20,000 small calls (about 1 KB each) stays under 25 MB.
    void unLoteDeMuchasLlamadasOcupaSegunSusDatos()
    {
        ServidorPrueba servidor;
        Servidor::Sesion sesion;
        QVERIFY(!sesion.Abrir(servidor.Archivo()));
        constexpr int kLlamadas = 20000;
        QString texto;
        // The text is built before the first measurement so that its own memory is not counted.
        for (int i = 0; i < kLlamadas; ++i)
            texto += QStringLiteral("{Call Prueba_Eco (%1)} ").arg(i);
        const auto enUso = [] { return Plataforma::MemoriaDelHeapEnUso(); };
        const qint64 antes = enUso();
        const Servidor::Respuesta r = sesion.Ejecutar(texto);
        // Measured while r is still alive, since its contents are what is being weighed. The limit
        // of 25 MB over 20,000 answers leaves about 1,310 bytes for each.
        const double megas = double(enUso() - antes) / (1024 * 1024);
        // One event per call, in call order: the last one echoes 19999, still stored as an
        // integer.
        QCOMPARE(r.eventos.size(), size_t(kLlamadas));
        QCOMPARE(r.eventos.back().resultado->En(0, 0).entero, qint64(kLlamadas - 1));
        QVERIFY2(megas < 25, qPrintable(QString::number(megas)));
    }

    void columnaMezcladaEsTexto()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Pistas}"), SQL_SUCCESS);
        // The first set has one row of single-typed columns. The mixed column is in the second.
        QCOMPARE(cliente.MasResultados(), SQL_SUCCESS);
        short tipo = 0, decimales = 0, nulos = 0, largoNombre = 0;
        ULen tamano = 0;
        char nombre[16];
        cliente.odbc.DescribeCol(cliente.stmt, 1, nombre, sizeof nombre, &largoNombre, &tipo, &tamano, &decimales, &nulos);
        QCOMPARE(tipo, SqlTipo::VARCHAR);
        // An integer, a text and a real share the column, so it is described as VARCHAR, as wide
        // as its longest value: "doce", 4.
        QCOMPARE(tamano, ULen(4));
        QCOMPARE(Lineas(cliente.Filas()), QStringList({"1", "doce", "2.5"}));
    }

    // Parameter 1 gets the return value only when no result set came before it.
    void valorDeRetorno_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("parametro");
        QTest::addColumn<int>("columnas");
        // The value parametro1 holds while nothing has been written to it. It tells "not returned"
        // apart from a returned 0.
        const int intacto = ClientePrueba::centinela;
        // In the rc column, 0 is success, 1 is success with information and -1 is an error.
        QTest::newRow("retorno") << "{?=Call Prueba_Retorno (5)}" << 0 << 5 << 0;
        QTest::newRow("retorno negativo") << "{? = Call Prueba_Retorno (-1)}" << 0 << -1 << 0;
        // Given NULL the procedure returns no value of its own: the statements run to the end and
        // the parameter gets 0, not the untouched mark.
        QTest::newRow("sin fila: sigue y da 0") << "{?=Call Prueba_Retorno (NULL)}" << 1 << 0 << 0;
        QTest::newRow("sin marcador") << "{Call Prueba_Retorno (5)}" << 0 << intacto << 0;
        QTest::newRow("resultado antes") << "{?=Call Prueba_RetornoTrasResultado (5)}" << 0 << intacto << 1;
        QTest::newRow("sin retorno propio") << "{?=Call Prueba_Eco}" << 0 << intacto << 3;
        // Two calls with a marker each: parameter 1 keeps the 1 of the first and is not
        // overwritten by the 2 of the second.
        QTest::newRow("primer marcador") << "{?=Call Prueba_Retorno (1)} {?=Call Prueba_Retorno (2)}" << 0 << 1 << 0;
        QTest::newRow("C++") << "{?=Call Prueba_Cpp (4)}" << 1 << intacto << 1;
        // The @return row does give a value here, but the result set sent before it already leaves
        // the parameter untouched.
        QTest::newRow("C++ con @return") << "{?=Call Prueba_Cpp (0)}" << 1 << intacto << 1;
        QTest::newRow("error") << "{?=Call Prueba_Error ('x')}" << -1 << intacto << 0;
    }
    void valorDeRetorno()
    {
        QFETCH(QString, texto);
        QFETCH(int, rc);
        QFETCH(int, parametro);
        QFETCH(int, columnas);
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(int(cliente.Ejecutar(texto)), rc);
        QCOMPARE(int(cliente.parametro1), parametro);
        short n = -1;
        cliente.Columnas(&n);
        QCOMPARE(int(n), columnas);
    }

    // Messages before the first result make ExecDirect answer success with
    // information; a message after the last result is a step of MoreResults.
    void mensajes()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Mensajes}"), SQL_SUCCESS_WITH_INFO);
        QCOMPARE(cliente.Diagnosticos(), QStringList({"01000 0 uno", "01000 0 dos"}));
        // Reading the messages takes them out, so a second reading finds none.
        QCOMPARE(cliente.Diagnosticos(), QStringList());
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"1"});
        QCOMPARE(cliente.MasResultados(), SQL_SUCCESS_WITH_INFO);
        QCOMPARE(cliente.Diagnosticos(), QStringList{"01000 0 después"});
        // The step that carries the late message has no result set: its column count is 0, and one
        // more MasResultados ends the answer.
        short n = -1;
        cliente.Columnas(&n);
        QCOMPARE(n, short(0));
        QCOMPARE(cliente.MasResultados(), SQL_NO_DATA);
    }

    void errores_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("diagnostico");
        // Each diagnostic is written as SQLSTATE, native number and text, and several are joined
        // with a bar. An error raised without a number or state gets 50000 and 42000.
        QTest::newRow("raiserror") << "{Call Prueba_Error ('Usuario inexistente')}" << "42000 50000 Usuario inexistente";
        QTest::newRow("raiserror con numero y estado") << "{Call Prueba_Error ('Bloqueado', 1205, '40001')}"
                                                       << "40001 1205 Bloqueado";
        QTest::newRow("procedimiento inexistente") << "{Call NoExiste (1)}"
                                                   << "42000 2812 Could not find stored procedure 'NoExiste'.";
        // The dbo prefix is dropped from the message. In the next row another owner stays in the
        // name, and a procedure that exists under dbo is not found through it.
        QTest::newRow("inexistente por EXEC") << "EXEC dbo.NoExiste"
                                              << "42000 2812 Could not find stored procedure 'NoExiste'.";
        QTest::newRow("otro dueno") << "{Call otro.Prueba_Eco}"
                                    << "42000 2812 Could not find stored procedure 'otro.Prueba_Eco'.";
        // The call is in lower case, but the message spells the name as it was registered.
        QTest::newRow("demasiados argumentos") << "{Call prueba_eco (1, 2, 3, 4)}"
                                               << "42000 8144 Procedure or function Prueba_Eco has too many "
                                                  "arguments specified.";
        QTest::newRow("falta un argumento sin defecto")
            << "{Call Prueba_Error}"
            << "42000 201 Procedure or function 'Prueba_Error' expects parameter '@Texto', which was not supplied.";
        // Leaving out a parameter that has no default fails in the same way whether its place is
        // empty or missing altogether.
        QTest::newRow("omitido sin defecto")
            << "{Call Prueba_Error (, 1205)}"
            << "42000 201 Procedure or function 'Prueba_Error' expects parameter '@Texto', which was not supplied.";
        // The message names the token where reading stopped, here the 2 found where a comma or a
        // closing parenthesis was due.
        QTest::newRow("sintaxis") << "{Call Prueba_Eco (1 2)}" << "42000 102 Incorrect syntax near '2'.";
        // Without its closing quote the literal runs to the end of the text, so the parenthesis
        // and the brace appear in the message.
        QTest::newRow("comilla sin cerrar") << "{Call Prueba_Eco ('a)}"
                                            << "42000 105 Unclosed quotation mark after the character string 'a)}'.";
        QTest::newRow("fecha invalida") << "{Call Prueba_Fecha ('02/30/2024')}"
                                        << "22007 241 Conversion failed when converting date and/or time from "
                                           "character string.";
        // What was printed before the error is kept and comes first.
        QTest::newRow("C++") << "{Call Prueba_Cpp (-1)}" << "01000 0 Siguiente: 0|42000 50001 Base negativa";
        QTest::newRow("variable sin valor") << "{Call Prueba_Sentencia ('SELECT @Nada AS X')}"
                                            << "42000 137 Must declare the scalar variable \"@Nada\".";
        // The part of an alias after the double colon is a type hint, and an unknown type is an
        // error instead of being ignored.
        QTest::newRow("pista desconocida") << "{Call Prueba_Sentencia ('SELECT 1 AS \"X::nada\"')}"
                                           << "42000 243 Type nada is not a defined system type.";
        // Column names starting with @ are instructions to the engine. A SELECT that mixes kinds
        // which do not go together is refused, and the message quotes the statement.
        QTest::newRow("directiva mezclada")
            << "{Call Prueba_Sentencia ('SELECT 1 AS \"@print\", 2 AS \"@x\"')}"
            << "42000 102 A directive is @raiserror (with @native, @state), @print, @return or variables alone: "
               "SELECT 1 AS \"@print\", 2 AS \"@x\"";
        QTest::newRow("rechazo con otra columna")
            << "{Call Prueba_Sentencia ('SELECT 1 AS \"@refuse\", 2 AS \"@x\"')}"
            << "42000 102 A directive is @raiserror (with @native, @state), @print, @return or variables alone: "
               "SELECT 1 AS \"@refuse\", 2 AS \"@x\"";
        QTest::newRow("parametro sin arroba") << "{Call Prueba_Sentencia ('SELECT :x')}"
                                              << "42000 102 Parameters are written @Name: SELECT :x";
        QTest::newRow("sql invalido") << "{Call Prueba_Sentencia ('SELEC 1')}"
                                      << "HY000 1 near \"SELEC\": syntax error";
        // The session has not created the temporary table, so reading it gives the database's own
        // error under HY000.
        QTest::newRow("tabla temporal de otra sesion") << "{Call Prueba_Tmp_Leer}"
                                                       << "HY000 1 no such table: Prueba_Tmp";
    }
    void errores()
    {
        QFETCH(QString, texto);
        QFETCH(QString, diagnostico);
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar(texto), SQL_ERROR);
        QCOMPARE(cliente.Diagnosticos().join(u'|'), diagnostico);
        short n = -1;
        cliente.Columnas(&n);
        QCOMPARE(n, short(0));
        // A failed first call leaves neither columns nor further steps to read.
        QCOMPARE(cliente.MasResultados(), SQL_NO_DATA);
        // A call outside its procedure's arguments is told to the test runner too.
        const bool contrato = diagnostico.startsWith("42000 8144 ") || diagnostico.startsWith("42000 201 ");
        // Just errors 8144 and 201 are recorded as calls outside the contract, and for the other
        // rows the list must be empty. The section call drops the SQLSTATE and the number, leaving
        // the message alone.
        QCOMPARE(Pruebas::TomarLlamadasFueraDeContrato(),
                 contrato ? QStringList{diagnostico.section(u' ', 2)} : QStringList());
    }

    // A write answers one Error/Mensaje row: the first check that holds, and
    // nothing after it runs, or 0 once written.
    void rechazoDeUnaEscritura_data()
    {
        QTest::addColumn<QString>("argumentos");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("escritas");
        // Both the missing stop and the empty description are wrong, and the answer is 1 for the
        // stop, so the checks run in order and stop at the first that holds.
        QTest::newRow("dos fallan: gana la primera") << "NULL, ''" << "1|Falta la parada" << "0";
        QTest::newRow("existente") << "101, 'Otra'" << "2|La parada ya existe" << "0";
        // A description made of blanks counts as missing.
        QTest::newRow("sin descripcion") << "990, '  '" << "3|Falta la descripción" << "0";
        QTest::newRow("aceptada") << "990, 'Nueva'" << "0|" << "1";
    }
    void rechazoDeUnaEscritura()
    {
        QFETCH(QString, argumentos);
        QFETCH(QString, respuesta);
        QFETCH(QString, escritas);
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        // A refusal is an ordinary answer: the call succeeds, and the client learns of it from the
        // Error column, not from the return code.
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Rechazo (" + argumentos + ")}"), SQL_SUCCESS);
        QCOMPARE(cliente.Columnas(), QStringList({"Error", "Mensaje"}));
        QCOMPARE(Lineas(cliente.Filas()), QStringList{respuesta});
        QCOMPARE(cliente.MasResultados(), SQL_NO_DATA);
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM Paradas WHERE Parada = 990"), escritas);
    }

    // An error in a later call: the result sets before it arrive, MoreResults
    // reaching it fails with its message, and nothing of the batch is kept.
    void loteConErrorEnLaSegundaLlamada()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        // ExecDirect succeeds because the first step is a good result set. The failure shows
        // later, when MasResultados reaches the second call, and there is no result for the third.
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Alta (900)} {Call Prueba_Error ('falla')} {Call Prueba_Alta (901)}"),
                 SQL_SUCCESS);
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"900"});
        QCOMPARE(cliente.MasResultados(), SQL_ERROR);
        QCOMPARE(cliente.Diagnosticos(), QStringList{"42000 50000 falla"});
        QCOMPARE(cliente.MasResultados(), SQL_NO_DATA);
        // Stop 900 was answered to the client and still is not in the table, so a received row
        // does not prove that its write was kept.
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM Paradas WHERE Parada >= 900"), QStringLiteral("0"));
    }

    void loteCompletoSeGuarda()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Alta (900, 'Uno')} {Call Prueba_Alta (901, 'Dos')}"), SQL_SUCCESS);
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"900"});
        QCOMPARE(cliente.MasResultados(), SQL_SUCCESS);
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"901"});
        QCOMPARE(cliente.MasResultados(), SQL_NO_DATA);
        // Both rows are stored, with the descriptions given in place of the default.
        QCOMPARE(servidor.ConsultarSql("SELECT group_concat(Descripcion) FROM Paradas WHERE Parada >= 900"),
                 QStringLiteral("Uno,Dos"));
    }

    // A constraint violation rolls back the whole text, the first call's write included.
    void violacionDeClaveDeshaceTodo()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        // The second call repeats the key of the first, so it breaks the constraint inside the
        // same text.
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Alta (903)} {Call Prueba_Alta (903)}"), SQL_SUCCESS);
        QCOMPARE(cliente.MasResultados(), SQL_ERROR);
        QVERIFY(cliente.Diagnosticos().value(0).startsWith("23000 2627 "));
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM Paradas WHERE Parada = 903"), QStringLiteral("0"));
        // The connection goes on working after the rollback.
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Alta (903)}"), SQL_SUCCESS);
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM Paradas WHERE Parada = 903"), QStringLiteral("1"));
    }

    // TEMP tables belong to one connection; a failed batch undoes its rows there too.
    void tablasTemporalesPorConexion()
    {
        ServidorPrueba servidor;
        ClientePrueba a(servidor.Odbc());
        ClientePrueba b(servidor.Odbc());
        QCOMPARE(a.Ejecutar("{Call Prueba_Tmp_Alta} {Call Prueba_Tmp_Ins ('uno')}"), SQL_SUCCESS);
        // 'dos' is inserted before the error and undone with it. 'uno' came from an earlier text
        // that completed, so it must survive.
        QCOMPARE(a.Ejecutar("{Call Prueba_Tmp_Ins ('dos')} {Call Prueba_Error ('falla')}"), SQL_ERROR);
        QCOMPARE(b.Ejecutar("{Call Prueba_Tmp_Leer}"), SQL_ERROR);
        // The second connection creates a table of the same name without a clash and finds it
        // empty, although the first one has a row in its own.
        QCOMPARE(b.Ejecutar("{Call Prueba_Tmp_Alta} {Call Prueba_Tmp_Leer}"), SQL_SUCCESS);
        QCOMPARE(Lineas(b.Filas()), QStringList());
        QCOMPARE(a.Ejecutar("{Call Prueba_Tmp_Leer}"), SQL_SUCCESS);
        QCOMPARE(Lineas(a.Filas()), QStringList{"uno"});
    }

    void variables()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Variables (21)}"), SQL_SUCCESS);
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"42|x|NULL"});
    }

    void procedimientoCpp()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Cpp}"), SQL_SUCCESS_WITH_INFO);
        QCOMPARE(cliente.Diagnosticos(), QStringList{"01000 0 Siguiente: 11"});
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"11"});
        // The SELECT with "@return" gave no row for a base of 10, so it adds no step and the next
        // set is the one with column X.
        QCOMPARE(cliente.MasResultados(), SQL_SUCCESS);
        QCOMPARE(cliente.Columnas(), QStringList{"X"});
        // "@return" ends the statements early: the last result set is not sent.
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Cpp (0)}"), SQL_SUCCESS_WITH_INFO);
        // Reads the first set to its end so that the next step is whatever follows it.
        cliente.Filas();
        QCOMPARE(cliente.MasResultados(), SQL_NO_DATA);
    }

    void fechaDeCliente_data()
    {
        QTest::addColumn<QString>("argumento");
        QTest::addColumn<QString>("iso");
        // Client dates put the month first, and a missing time is midnight.
        QTest::newRow("fecha") << "'03/25/2024'" << "2024-03-25 00:00:00";
        QTest::newRow("con hora") << "'03/25/2024 14:30'" << "2024-03-25 14:30:00";
        // Month, day and hour may have a single digit. They come back with two.
        QTest::newRow("con segundos") << "'3/5/2024 9:05:07'" << "2024-03-05 09:05:07";
        // 01/01/1900 stays a date like any other and is not turned into NULL. An empty text is.
        QTest::newRow("sin fecha") << "'01/01/1900'" << "1900-01-01 00:00:00";
        QTest::newRow("iso") << "'2024-03-25 14:30:00'" << "2024-03-25 14:30:00";
        QTest::newRow("iso fecha") << "'2024-03-25'" << "2024-03-25 00:00:00";
        QTest::newRow("vacia") << "''" << "NULL";
        QTest::newRow("nula") << "NULL" << "NULL";
    }
    void fechaDeCliente()
    {
        QFETCH(QString, argumento);
        QFETCH(QString, iso);
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Fecha (" + argumento + ")}"), SQL_SUCCESS);
        QCOMPARE(Lineas(cliente.Filas()), QStringList{iso});
    }

    // The code of a combo text, as the client's combos hold them.
    void codigoDeUnTextoDeCombo_data()
    {
        QTest::addColumn<QString>("argumento");
        QTest::addColumn<QString>("codigo");
        // The doubled quotes are for the literal of Prueba_Sentencia, which holds the whole
        // SELECT. The code is what comes before the dash, without the blanks around it.
        QTest::newRow("codigo y descripcion") << "''ZOL - Zolm Bus''" << "ZOL";
        QTest::newRow("blancos alrededor") << "''  RPA  ''" << "RPA";
        QTest::newRow("solo blancos") << "''   ''" << "";
        // The code of a NULL is an empty text and not NULL.
        QTest::newRow("nulo") << "NULL" << "";
        QTest::newRow("numero") << "101" << "101";
    }
    void codigoDeUnTextoDeCombo()
    {
        QFETCH(QString, argumento);
        QFETCH(QString, codigo);
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        // The brackets make leftover blanks visible. They also expose a NULL, because joining one
        // with || would make the whole value NULL instead of "[]".
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Sentencia ('SELECT ''['' || codigo(" + argumento + ") || '']'' AS X')}"),
                 SQL_SUCCESS);
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"[" + codigo + "]"});
    }

    // getdate() is one value for the whole text, the clock read again by the next text.
    void getdateUnValorPorTexto()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("{Call Prueba_AhoraDelTexto}"), SQL_SUCCESS);
        const QStringList fila = cliente.Filas().value(0);
        QCOMPARE(fila.size(), 2);
        // The procedure waited for the clock to reach another second between its two readings, so
        // they can be equal only if the value is held for the whole text.
        QCOMPARE(fila.at(1), fila.at(0));
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Sentencia ('SELECT getdate() AS Ahora')}"), SQL_SUCCESS);
        // The ISO form sorts as text in time order. The result must be strictly later, since the
        // clock moved on while the previous text ran.
        QVERIFY(cliente.Filas().value(0).value(0) > fila.at(0));
    }

    void fechasInvalidas_data()
    {
        QTest::addColumn<QString>("argumento");
        QTest::newRow("30 de febrero") << "02/30/2024";
        QTest::newRow("mes 13") << "13/01/2024";
        QTest::newRow("hora 25") << "03/25/2024 25:00";
        QTest::newRow("texto") << "ayer";
        // Day first is not guessed at: 25 is read as a month and refused.
        QTest::newRow("dia primero") << "25/03/2024";
    }
    void fechasInvalidas()
    {
        QFETCH(QString, argumento);
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        // The quotes are added here, so the rows above hold bare text. The value is rejected with
        // an error instead of becoming NULL or a nearby date.
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Fecha ('" + argumento + "')}"), SQL_ERROR);
        QVERIFY(cliente.Diagnosticos().value(0).startsWith("22007 241 "));
    }
};
ZOLM_PRUEBA(PruebaServidor)
#include "tst_Servidor.moc"
