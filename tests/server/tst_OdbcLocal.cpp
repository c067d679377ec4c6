/*
 * Exercises OdbcLocal through its ODBC-style calls and checks return codes, SQLSTATEs, converted
 * values and buffer handling. Most tests take the OdbcLocal owned by a fresh ServidorPrueba, while
 * one builds it directly on a path that cannot be opened. ClientePrueba holds an environment, a
 * connection and a statement handle, and the tests drive that statement through ExecDirect, Fetch,
 * GetData and MoreResults. Order matters throughout: pending results block a new execution,
 * reading a column consumes it, and a failed call leaves a message that Error or Diagnosticos
 * takes out.
 */
#include "Pruebas.h"

#include <QRandomGenerator>
#include <cstring>

#include "BaseDePrueba.h"
#include "ClientePrueba.h"
#include "platform/Cp1252.h"

using namespace Db;

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data fills the
// table of rows for the slot of the same name, which then runs once per row.
class PruebaOdbcLocal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A handle of the wrong kind, a freed one or none at all is refused.
    void manejadoresInvalidos()
    {
        ServidorPrueba servidor;
        OdbcLocal& odbc = servidor.Odbc();
        ClientePrueba cliente(odbc);
        QVERIFY(cliente.Conectado());
        // Allocated and dropped at once, so suelto keeps the value of a handle that used to be
        // valid.
        Handle suelto = nullptr;
        QCOMPARE(odbc.AllocStmt(cliente.dbc, &suelto), SQL_SUCCESS);
        QCOMPARE(odbc.FreeStmt(suelto, SQL_DROP), SQL_SUCCESS);
        // The address of a plain int stands for a pointer that never came from an Alloc call. It
        // is not null, so a null check alone would let it through.
        int ajeno = 0;
        // The list holds copies of the three values. Passing &suelto as an output inside the loop
        // therefore cannot change which handles are tried.
        for (Handle malo : {Handle(nullptr), suelto, Handle(&ajeno)}) {
            QCOMPARE(odbc.ExecDirect(malo, "Select 1", SQL_NTS), SQL_INVALID_HANDLE);
            QCOMPARE(odbc.Fetch(malo), SQL_INVALID_HANDLE);
            QCOMPARE(odbc.FreeStmt(malo, SQL_CLOSE), SQL_INVALID_HANDLE);
            QCOMPARE(odbc.AllocStmt(malo, &suelto), SQL_INVALID_HANDLE);
            QCOMPARE(odbc.Disconnect(malo), SQL_INVALID_HANDLE);
            QCOMPARE(odbc.FreeEnv(malo), SQL_INVALID_HANDLE);
        }
        // Each kind where another is expected.
        QCOMPARE(odbc.ExecDirect(cliente.dbc, "Select 1", SQL_NTS), SQL_INVALID_HANDLE);
        QCOMPARE(odbc.ExecDirect(cliente.env, "Select 1", SQL_NTS), SQL_INVALID_HANDLE);
        QCOMPARE(odbc.Disconnect(cliente.stmt), SQL_INVALID_HANDLE);
        QCOMPARE(odbc.AllocConnect(cliente.dbc, &suelto), SQL_INVALID_HANDLE);
        QCOMPARE(odbc.FreeEnv(cliente.stmt), SQL_INVALID_HANDLE);
        char estado[6];
        // Error takes the environment, the connection and the statement in that order. Here a real
        // environment sits in the statement's place, and the next line gives no handle at all.
        QCOMPARE(odbc.Error(nullptr, nullptr, cliente.env, estado, nullptr, nullptr, 0, nullptr), SQL_INVALID_HANDLE);
        QCOMPARE(odbc.Error(nullptr, nullptr, nullptr, estado, nullptr, nullptr, 0, nullptr), SQL_INVALID_HANDLE);
        // The statement still works after all that.
        QCOMPARE(odbc.ExecDirect(cliente.stmt, "Select 1", SQL_NTS), SQL_SUCCESS);
    }

    // Follows one connection from allocation to release. The order is strict: connect before
    // allocating statements, disconnect before freeing the connection, and free the connection
    // before its environment. Each step taken too early must answer SQL_ERROR and leave the handle
    // usable for the later, correct attempt.
    void conexion()
    {
        ServidorPrueba servidor;
        OdbcLocal& odbc = servidor.Odbc();
        Handle env = nullptr, dbc = nullptr, stmt = nullptr;
        QCOMPARE(odbc.AllocEnv(&env), SQL_SUCCESS);
        QCOMPARE(odbc.AllocConnect(env, &dbc), SQL_SUCCESS);
        QCOMPARE(odbc.AllocStmt(dbc, &stmt), SQL_ERROR);  // not connected yet
        // Smaller than the connection string, to force a cut: the 53 characters do not fit, so 15
        // and the NUL are written and largo still tells 53. The cut makes the answer
        // SQL_SUCCESS_WITH_INFO, yet the connection is open.
        char salida[16];
        short largo = 0;
        const char* texto = "SERVER=x;DATABASE=Gestion;DSN=ZOLM;APP=Zolm - Trafico";
        QCOMPARE(odbc.DriverConnect(dbc, 0, texto, SQL_NTS, salida, sizeof salida, &largo, SQL_DRIVER_NOPROMPT),
                 SQL_SUCCESS_WITH_INFO);
        QCOMPARE(QByteArray(salida), QByteArray(texto).left(15));
        QCOMPARE(largo, short(std::strlen(texto)));
        // Connecting twice on one handle is refused with 08002, which also shows that the
        // truncated answer above did connect.
        QCOMPARE(odbc.DriverConnect(dbc, 0, texto, SQL_NTS, nullptr, 0, nullptr, 0), SQL_ERROR);
        char estado[6];
        QCOMPARE(odbc.Error(nullptr, dbc, nullptr, estado, nullptr, nullptr, 0, nullptr), SQL_SUCCESS);
        QCOMPARE(QByteArray(estado), QByteArray("08002"));
        QCOMPARE(odbc.SetConnectOption(dbc, SQL_OPT_TRACE, SQL_OPT_TRACE_OFF), SQL_SUCCESS);
        QCOMPARE(odbc.AllocStmt(dbc, &stmt), SQL_SUCCESS);
        QCOMPARE(odbc.FreeConnect(dbc), SQL_ERROR);  // still connected
        QCOMPARE(odbc.FreeEnv(env), SQL_ERROR);      // still has a connection
        // Disconnect frees the connection's statements.
        QCOMPARE(odbc.Disconnect(dbc), SQL_SUCCESS);
        QCOMPARE(odbc.Fetch(stmt), SQL_INVALID_HANDLE);
        // The handle is still valid after disconnecting, so a second Disconnect is an ordinary
        // error and not SQL_INVALID_HANDLE.
        QCOMPARE(odbc.Disconnect(dbc), SQL_ERROR);
        QCOMPARE(odbc.FreeConnect(dbc), SQL_SUCCESS);
        QCOMPARE(odbc.FreeEnv(env), SQL_SUCCESS);
    }

    // Two ways of having no database: no path at all, and a path whose directory does not exist.
    // Both must end in the same SQLSTATE, 08001.
    void conexionSinBase_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::newRow("sin archivo") << QString();
        QTest::newRow("archivo inexistente") << QStringLiteral("/nonexistent/zolm/nada.db");
    }
    void conexionSinBase()
    {
        QFETCH(QString, archivo);
        OdbcLocal odbc(archivo);
        // The client is built although connecting fails. Its connection handle stays allocated,
        // and that is where the reason is read from.
        ClientePrueba cliente(odbc);
        QVERIFY(!cliente.Conectado());
        char estado[6];
        QCOMPARE(odbc.Error(nullptr, cliente.dbc, nullptr, estado, nullptr, nullptr, 0, nullptr), SQL_SUCCESS);
        QCOMPARE(QByteArray(estado), QByteArray("08001"));
    }

    // Takes one statement through its states in order: nothing executed, results pending, closed,
    // executed without a row, on a row, past the last row and out of results. Each assertion
    // depends on the state left by the ones before it.
    void estadoDelCursor()
    {
        ServidorPrueba servidor;
        OdbcLocal& odbc = servidor.Odbc();
        ClientePrueba cliente(odbc);
        short n = 0;
        QCOMPARE(odbc.NumResultCols(cliente.stmt, &n), SQL_ERROR);  // nothing executed
        QCOMPARE(odbc.Fetch(cliente.stmt), SQL_ERROR);
        QCOMPARE(cliente.Diagnosticos(), QStringList{"24000 0 Invalid cursor state"});
        QCOMPARE(odbc.ExecDirect(cliente.stmt, "Select 1", SQL_NTS), SQL_SUCCESS);
        // Results pending: a new execution is refused until the statement is closed.
        QCOMPARE(odbc.ExecDirect(cliente.stmt, "Select 2", SQL_NTS), SQL_ERROR);
        QCOMPARE(odbc.FreeStmt(cliente.stmt, SQL_CLOSE), SQL_SUCCESS);
        QCOMPARE(odbc.ExecDirect(cliente.stmt, "Select 2", SQL_NTS), SQL_SUCCESS);
        char valor[8];
        Len indicador = 0;
        QCOMPARE(odbc.GetData(cliente.stmt, 1, CTipo::CHAR, valor, sizeof valor, &indicador), SQL_ERROR);  // no row
        QCOMPARE(odbc.Fetch(cliente.stmt), SQL_SUCCESS);
        // The set has one column, so 2 is out of range. Only this call's message is then found,
        // not that of the GetData that failed before the Fetch.
        QCOMPARE(odbc.GetData(cliente.stmt, 2, CTipo::CHAR, valor, sizeof valor, &indicador), SQL_ERROR);
        QCOMPARE(cliente.Diagnosticos(), QStringList{"07009 0 Invalid descriptor index"});
        QCOMPARE(odbc.GetData(cliente.stmt, 1, CTipo::CHAR, valor, sizeof valor, &indicador), SQL_SUCCESS);
        QCOMPARE(QByteArray(valor), QByteArray("2"));
        // The value was read whole by the previous call, so asking for the same column again on
        // the same row has nothing left to give.
        QCOMPARE(odbc.GetData(cliente.stmt, 1, CTipo::CHAR, valor, sizeof valor, &indicador), SQL_NO_DATA);
        QCOMPARE(odbc.Fetch(cliente.stmt), SQL_NO_DATA);
        QCOMPARE(odbc.Fetch(cliente.stmt), SQL_NO_DATA);
        QCOMPARE(odbc.ColAttributes(cliente.stmt, 1, 6, nullptr, 0, nullptr, &indicador), SQL_ERROR);
        QCOMPARE(odbc.MoreResults(cliente.stmt), SQL_NO_DATA);
        // MoreResults has left the last result set, so there is no column to describe any more.
        QCOMPARE(odbc.DescribeCol(cliente.stmt, 1, valor, sizeof valor, nullptr, nullptr, nullptr, nullptr, nullptr),
                 SQL_ERROR);
    }

    // The rows left of the current result set, told without a fetch.
    void filasPorLeer()
    {
        ServidorPrueba servidor;
        OdbcLocal& odbc = servidor.Odbc();
        ClientePrueba cliente(odbc);
        // Minus one means there is no current result set, while zero means there is one with no
        // rows left. Callers must keep the two apart.
        QCOMPARE(odbc.FilasPorLeer(cliente.stmt), Len(-1));  // nothing executed
        // A set of one row, then one of three.
        QCOMPARE(odbc.ExecDirect(cliente.stmt, "{Call Prueba_Pistas}", SQL_NTS), SQL_SUCCESS);
        QCOMPARE(odbc.FilasPorLeer(cliente.stmt), Len(1));
        QCOMPARE(odbc.Fetch(cliente.stmt), SQL_SUCCESS);
        QCOMPARE(odbc.FilasPorLeer(cliente.stmt), Len(0));
        QCOMPARE(odbc.Fetch(cliente.stmt), SQL_NO_DATA);
        QCOMPARE(odbc.FilasPorLeer(cliente.stmt), Len(0));
        QCOMPARE(odbc.MoreResults(cliente.stmt), SQL_SUCCESS);
        QCOMPARE(odbc.FilasPorLeer(cliente.stmt), Len(3));
        QCOMPARE(odbc.Fetch(cliente.stmt), SQL_SUCCESS);
        QCOMPARE(odbc.FilasPorLeer(cliente.stmt), Len(2));
        // Moving on drops the two rows not yet read. With no set left, the count goes back to -1
        // and the statement can execute again without an SQL_CLOSE.
        QCOMPARE(odbc.MoreResults(cliente.stmt), SQL_NO_DATA);
        QCOMPARE(odbc.FilasPorLeer(cliente.stmt), Len(-1));
        // A set without rows.
        QCOMPARE(odbc.ExecDirect(cliente.stmt, "{Call Prueba_Tmp_Alta} {Call Prueba_Tmp_Leer}", SQL_NTS), SQL_SUCCESS);
        QCOMPARE(odbc.FilasPorLeer(cliente.stmt), Len(0));
        QCOMPARE(odbc.Fetch(cliente.stmt), SQL_NO_DATA);
    }

    // Values read by C type, as a driver converts them.
    void conversiones_data()
    {
        QTest::addColumn<QString>("columna");  // a column of Prueba_Tipos
        QTest::addColumn<int>("tipoC");
        QTest::addColumn<QString>("esperado");  // the value, or the SQLSTATE of the failure
        auto caso = [](const char* col, int tipo, const char* esperado) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(col).arg(tipo))) << QString(col) << tipo << QString(esperado);
        };
        caso("Entero", CTipo::LONG, "42");
        caso("Entero", CTipo::SLONG, "42");
        caso("Chico", CTipo::SHORT, "-7");
        caso("Marca", CTipo::LONG, "1");
        // 5000000000 is above 2147483647, the largest 32-bit signed value, so it is refused with
        // 22003 instead of wrapping. As a double, on the next row, it is exact.
        caso("Grande", CTipo::LONG, "22003");
        caso("Grande", CTipo::DOUBLE, "5000000000");
        caso("Importe", CTipo::DOUBLE, "1234.5");
        caso("Simple", CTipo::FLOAT, "2.5");
        // The stored 0.25 loses its fraction and reads as 0, with plain SQL_SUCCESS and no
        // warning.
        caso("Medida", CTipo::LONG, "0");
        caso("Cantidad", CTipo::CHAR, "3.00");
        caso("Alta", CTipo::TIMESTAMP, "2024-03-25 14:30:00.0");
        caso("Alta", CTipo::TYPE_TIMESTAMP, "2024-03-25 14:30:00.0");
        caso("Alta", CTipo::DATE, "2024-03-25");
        caso("Dia", CTipo::DATE, "2024-03-25");
        caso("Dia", CTipo::TIMESTAMP, "2024-03-25 00:00:00.0");
        caso("Hora", CTipo::TIME, "14:30:05");
        // A time alone is given the date 1900-01-01, just as a date alone is given midnight two
        // rows above.
        caso("Hora", CTipo::TIMESTAMP, "1900-01-01 14:30:05.0");
        caso("Nombre", CTipo::TIMESTAMP, "22018");
        caso("Nombre", CTipo::LONG, "22018");
        // 07006 refuses the pair of types whatever the value is. The 22018 of the rows above is
        // for a text, which could be converted had its content been a date or a number.
        caso("Entero", CTipo::DATE, "07006");
        caso("Foto", CTipo::BINARY, "0102");
        caso("Foto", CTipo::LONG, "07006");
        caso("Nombre", CTipo::BINARY, "D1616E64FA");  // the text's Windows-1252 bytes
        caso("Entero", 99, "HY003");
    }
    void conversiones()
    {
        QFETCH(QString, columna);
        QFETCH(int, tipoC);
        QFETCH(QString, esperado);
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Tipos}"), SQL_SUCCESS);
        // ODBC counts columns from one and QStringList from zero.
        const auto c = static_cast<unsigned short>(cliente.Columnas().indexOf(columna) + 1);
        QCOMPARE(cliente.odbc.Fetch(cliente.stmt), SQL_SUCCESS);
        // One buffer for the C types under test. GetData writes the layout that tipoC asks for,
        // and the switch below must read back the member of that same type.
        union {
            std::int32_t entero;
            std::int16_t corto;
            float simple;
            double doble;
            FechaOdbc fecha;
            HoraOdbc hora;
            FechaHoraOdbc marca;
            char bytes[64];
        } v;
        Len indicador = 0;
        const short rc = cliente.odbc.GetData(cliente.stmt, c, short(tipoC), &v, sizeof v, &indicador);
        // Rows that expect a failure end here, comparing the five characters of the SQLSTATE. A
        // value where a failure was expected, or the reverse, fails one of the two comparisons.
        if (rc == SQL_ERROR) {
            QCOMPARE(cliente.Diagnosticos().value(0).left(5), esperado);
            return;
        }
        QCOMPARE(rc, SQL_SUCCESS);
        QString leido;
        switch (tipoC) {
        case CTipo::LONG:
        case CTipo::SLONG: leido = QString::number(v.entero); QCOMPARE(indicador, Len(4)); break;
        case CTipo::SHORT: leido = QString::number(v.corto); break;
        case CTipo::FLOAT: leido = QString::number(v.simple); break;
        // Fifteen digits are needed: with the default six, 5000000000 would print as 5e+09.
        case CTipo::DOUBLE: leido = QString::number(v.doble, 'g', 15); break;
        case CTipo::DATE: leido = QString::asprintf("%04d-%02d-%02d", v.fecha.year, v.fecha.month, v.fecha.day); break;
        case CTipo::TIME: leido = QString::asprintf("%02d:%02d:%02d", v.hora.hour, v.hora.minute, v.hora.second); break;
        case CTipo::TIMESTAMP:
        case CTipo::TYPE_TIMESTAMP:
            leido = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%u", v.marca.year, v.marca.month, v.marca.day,
                                      v.marca.hour, v.marca.minute, v.marca.second, v.marca.fraction);
            QCOMPARE(indicador, Len(sizeof(FechaHoraOdbc)));
            break;
        // Binary data has no terminator, so its length comes from the indicator.
        case CTipo::BINARY: leido = QString::fromLatin1(QByteArray(v.bytes, int(indicador)).toHex().toUpper()); break;
        default: leido = QString::fromLatin1(v.bytes); break;
        }
        QCOMPARE(leido, esperado);
    }

    // A text longer than the buffer comes cut with 01004 and the rest on the next calls.
    void textoEnPartes()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("Select 'Ñandú grande'"), SQL_SUCCESS);
        QCOMPARE(cliente.odbc.Fetch(cliente.stmt), SQL_SUCCESS);
        // Room for five characters and the NUL. The 12 bytes of the text arrive as 5, 5 and 2, and
        // the indicator tells what was left before each call: 12, 7 and 2.
        char parte[6];
        Len indicador = 0;
        QByteArray leido;
        QCOMPARE(cliente.odbc.GetData(cliente.stmt, 1, CTipo::CHAR, parte, sizeof parte, &indicador),
                 SQL_SUCCESS_WITH_INFO);
        QCOMPARE(indicador, Len(12));
        QCOMPARE(cliente.Diagnosticos(), QStringList{"01004 0 String data, right truncated"});
        leido += parte;
        QCOMPARE(cliente.odbc.GetData(cliente.stmt, 1, CTipo::CHAR, parte, sizeof parte, &indicador),
                 SQL_SUCCESS_WITH_INFO);
        QCOMPARE(indicador, Len(7));
        leido += parte;
        QCOMPARE(cliente.odbc.GetData(cliente.stmt, 1, CTipo::CHAR, parte, sizeof parte, &indicador), SQL_SUCCESS);
        QCOMPARE(indicador, Len(2));
        leido += parte;
        // Decoded once joined. Windows-1252 uses one byte per character, so no cut can split a
        // letter.
        QCOMPARE(Plataforma::DeCp1252(leido), QStringLiteral("Ñandú grande"));
        QCOMPARE(cliente.odbc.GetData(cliente.stmt, 1, CTipo::CHAR, parte, sizeof parte, &indicador), SQL_NO_DATA);
    }

    void nulos()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("Select NULL, NULL"), SQL_SUCCESS);
        QCOMPARE(cliente.odbc.Fetch(cliente.stmt), SQL_SUCCESS);
        std::int32_t v = 5;
        Len indicador = 0;
        QCOMPARE(cliente.odbc.GetData(cliente.stmt, 1, CTipo::LONG, &v, 4, &indicador), SQL_SUCCESS);
        QCOMPARE(indicador, SQL_NULL_DATA);
        // With no indicator pointer there is no way to report a NULL, so the call fails with 22002
        // instead of leaving the caller to take the buffer for a value.
        QCOMPARE(cliente.odbc.GetData(cliente.stmt, 2, CTipo::CHAR, &v, 4, nullptr), SQL_ERROR);
        QCOMPARE(cliente.Diagnosticos(), QStringList{"22002 0 Indicator variable required but not supplied"});
    }

    // Column names are cut to the caller's buffer, NUL-terminated, with the whole length told.
    void nombreDeColumnaCortado()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("Select 1 AS NombreDeColumnaLargo"), SQL_SUCCESS);
        char nombre[8];
        // Filled with a visible character so that a missing NUL would show in the comparison.
        // Seven letters of the 20 fit in the eight bytes.
        std::memset(nombre, 'x', sizeof nombre);
        short largo = 0;
        QCOMPARE(cliente.odbc.DescribeCol(cliente.stmt, 1, nombre, sizeof nombre, &largo, nullptr, nullptr, nullptr,
                                          nullptr),
                 SQL_SUCCESS_WITH_INFO);
        QCOMPARE(QByteArray(nombre), QByteArray("NombreD"));
        QCOMPARE(largo, short(20));
    }

    // SQLError pops one message per call from the most specific handle given.
    void mensajesDeError()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Mensajes}"), SQL_SUCCESS_WITH_INFO);
        char estado[6];
        std::int32_t nativo = -1;
        // Exactly the size of "uno" with its NUL, so the first message is not cut.
        char texto[4];
        short largo = 0;
        // The statement's messages are not the connection's.
        QCOMPARE(cliente.odbc.Error(nullptr, cliente.dbc, nullptr, estado, &nativo, texto, sizeof texto, &largo),
                 SQL_NO_DATA);
        QCOMPARE(cliente.odbc.Error(cliente.env, cliente.dbc, cliente.stmt, estado, &nativo, texto, sizeof texto,
                                    &largo),
                 SQL_SUCCESS);
        QCOMPARE(QByteArray(texto), QByteArray("uno"));
        QCOMPARE(nativo, 0);
        // A buffer of two holds one letter, and largo tells the whole length, 3. The cut message
        // is taken out all the same: the next call finds SQL_NO_DATA, not the rest of it.
        QCOMPARE(cliente.odbc.Error(nullptr, nullptr, cliente.stmt, estado, &nativo, texto, 2, &largo),
                 SQL_SUCCESS_WITH_INFO);
        QCOMPARE(QByteArray(estado), QByteArray("01000"));
        QCOMPARE(QByteArray(texto), QByteArray("d"));
        QCOMPARE(largo, short(3));
        QCOMPARE(cliente.odbc.Error(nullptr, nullptr, cliente.stmt, estado, &nativo, texto, sizeof texto, &largo),
                 SQL_NO_DATA);
        // The next call on the statement clears what it held.
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Error ('uno')}"), SQL_ERROR);
        // The failed call left a message that nobody read. Fetch replaces it with its own, so just
        // the 24000 is found.
        QCOMPARE(cliente.odbc.Fetch(cliente.stmt), SQL_ERROR);
        QCOMPARE(cliente.Diagnosticos(), QStringList{"24000 0 Invalid cursor state"});
    }

    // Random bytes as a call text: a syntax error or an answer, never a crash.
    void bytesAlAzar()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        // A fixed seed gives the same 300 texts on each run, so a failure can be repeated. Lengths
        // go from 1 to 59, as the upper bound is excluded.
        QRandomGenerator azar(7);
        for (int i = 0; i < 300; ++i) {
            QByteArray texto(int(azar.bounded(1, 60)), '\0');
            for (char& b : texto)
                b = char(azar.bounded(256));
            // A text that happened to run may have left results pending, which would make the next
            // ExecDirect fail for that reason alone.
            cliente.odbc.FreeStmt(cliente.stmt, SQL_CLOSE);
            // The length is passed because the bytes may include a NUL, where SQL_NTS would stop.
            const short rc = cliente.odbc.ExecDirect(cliente.stmt, texto.constData(), texto.size());
            QVERIFY(rc == SQL_ERROR || Exito(rc));
            if (rc == SQL_ERROR)
                QVERIFY(!cliente.Diagnosticos().isEmpty());
        }
    }
};
ZOLM_PRUEBA(PruebaOdbcLocal)
#include "tst_OdbcLocal.moc"
