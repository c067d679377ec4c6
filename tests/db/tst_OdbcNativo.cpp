// The seam over the real driver manager, against the SQLite3 ODBC driver.

#include <QTemporaryDir>
#include <cstring>

#include "BaseDePrueba.h"
#include "Pruebas.h"
#include "db/OdbcNativo.h"

// Drives the seam call by call against the SQLite3 driver, over a database file in a temporary
// directory. Before each test `init` climbs from environment to connection to statement, and
// `cleanup` releases them in the opposite order. Qt Test runs the slots on one object, so `x.db`
// outlives each test and tables stay in it: a new test needs a table name of its own, as `T`,
// `Acentos` and `Cuenta` have. Each checked call returns from its slot on a mismatch, so later
// steps can count on the earlier ones.
class PruebaOdbcNativo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(m_odbc.AllocEnv(&m_env), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.AllocConnect(m_env, &m_dbc), Db::SQL_SUCCESS);
        // The driver is named in the string itself, so no data source has to be configured on the
        // machine that runs the test.
        const QByteArray texto =
            "DRIVER={SQLite3};Database=" + m_dir.filePath("x.db").toLocal8Bit();
        char completo[255] = {};
        short largo = 0;
        // With no prompt allowed, an incomplete string makes the call fail instead of opening a
        // dialog that would hang the run. The driver writes the completed string into `completo`,
        // which must still name the file.
        QCOMPARE(m_odbc.DriverConnect(m_dbc, 0, texto.constData(), short(texto.size()), completo,
                                      short(sizeof completo), &largo, Db::SQL_DRIVER_NOPROMPT),
                 Db::SQL_SUCCESS);
        QVERIFY(QByteArray(completo).contains("x.db"));
        QCOMPARE(m_odbc.AllocStmt(m_dbc, &m_stmt), Db::SQL_SUCCESS);
    }

    void cleanup()
    {
        // Children go before parents: the driver manager refuses to free a connection that is
        // still connected, or an environment that still has connections. `SQL_DROP` ends the
        // statement handle itself, unlike the `SQL_CLOSE` used between sentences.
        QCOMPARE(m_odbc.FreeStmt(m_stmt, Db::SQL_DROP), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.Disconnect(m_dbc), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.FreeConnect(m_dbc), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.FreeEnv(m_env), Db::SQL_SUCCESS);
    }

    // Parameter 1 bound as output leaves a statement without a return marker alone.
    void select1ConParametroDeSalida()
    {
        QCOMPARE(m_odbc.SetConnectOption(m_dbc, Db::SQL_OPT_TRACE, Db::SQL_OPT_TRACE_OFF),
                 Db::SQL_SUCCESS);
        std::int32_t parametro = 0;
        Db::Len indicador = 0;
        // The sentence below has no `?`, so this binding matches nothing in it; execution must
        // neither fail for it nor write to `parametro`.
        QCOMPARE(m_odbc.BindParameter(m_stmt, 1, Db::SQL_PARAM_OUTPUT, Db::CTipo::LONG,
                                      Db::SqlTipo::INTEGER, 4, 0, &parametro, 4, &indicador),
                 Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "Select 1", Db::SQL_NTS), Db::SQL_SUCCESS);
        short columnas = 0;
        QCOMPARE(m_odbc.NumResultCols(m_stmt, &columnas), Db::SQL_SUCCESS);
        QCOMPARE(columnas, short(1));
        char nombre[29] = {};
        short nombreLargo = 0, tipo = 0, decimales = 0, nulos = 0;
        Db::ULen tamanio = 0;
        QCOMPARE(m_odbc.DescribeCol(m_stmt, 1, nombre, short(sizeof nombre), &nombreLargo, &tipo,
                                    &tamanio, &decimales, &nulos),
                 Db::SQL_SUCCESS);
        QCOMPARE(tipo, Db::SqlTipo::INTEGER);
        Db::Len largo = 0;
        // A numeric attribute comes back through the last argument, so the text buffer is null
        // with size 0.
        QCOMPARE(
            m_odbc.ColAttributes(m_stmt, 1, Db::SQL_COLUMN_LENGTH, nullptr, 0, nullptr, &largo),
            Db::SQL_SUCCESS);
        QVERIFY(largo > 0);
        QCOMPARE(m_odbc.Fetch(m_stmt), Db::SQL_SUCCESS);
        char valor[16] = {};
        // The column is an integer but is asked for as text, so the value is converted on the way:
        // the number 1 arrives as the string "1".
        QCOMPARE(m_odbc.GetData(m_stmt, 1, Db::CTipo::CHAR, valor, sizeof valor, &indicador),
                 Db::SQL_SUCCESS);
        QCOMPARE(QByteArray(valor), QByteArray("1"));
        // The only row is already read, so the second fetch meets the end, and there is no further
        // result set either.
        QCOMPARE(m_odbc.Fetch(m_stmt), Db::SQL_NO_DATA);
        QCOMPARE(m_odbc.MoreResults(m_stmt), Db::SQL_NO_DATA);
        QCOMPARE(m_odbc.FreeStmt(m_stmt, Db::SQL_CLOSE), Db::SQL_SUCCESS);
        // `SQL_UNBIND` releases column bindings, not parameters, and both options keep the
        // statement handle alive for `cleanup` to drop.
        QCOMPARE(m_odbc.FreeStmt(m_stmt, Db::SQL_UNBIND), Db::SQL_SUCCESS);
        QCOMPARE(parametro, 0);
    }

    void sentenciaFallida()
    {
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "Select * from Inexistente", Db::SQL_NTS),
                 Db::SQL_ERROR);
        char estado[16] = {};
        std::int32_t nativo = 0;
        char mensaje[255] = {};
        short largo = 0;
        // The failed execution leaves its diagnostic on the statement, where it waits until it is
        // read.
        QCOMPARE(m_odbc.Error(nullptr, m_dbc, m_stmt, estado, &nativo, mensaje,
                              short(sizeof mensaje), &largo),
                 Db::SQL_SUCCESS);
        QCOMPARE(QByteArray(estado), QByteArray("S1000"));
        QCOMPARE(QByteArray(mensaje), QByteArray("[SQLite]no such table: Inexistente (1)"));
        // The reported length leaves out the terminating null, as `strlen` does.
        QCOMPARE(largo, short(std::strlen(mensaje)));
        // Reading a diagnostic consumes it, so a loop that calls `Error` until `SQL_NO_DATA` ends
        // after one message here.
        QCOMPARE(m_odbc.Error(nullptr, m_dbc, m_stmt, estado, &nativo, mensaje,
                              short(sizeof mensaje), &largo),
                 Db::SQL_NO_DATA);
    }

    // Dates come back in the driver's structures.
    void fechaEnEstructura()
    {
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "create table T (F timestamp)", Db::SQL_NTS),
                 Db::SQL_SUCCESS);
        // The statement handle is reused for the next sentence, so whatever the previous one left
        // open is closed first.
        QCOMPARE(m_odbc.FreeStmt(m_stmt, Db::SQL_CLOSE), Db::SQL_SUCCESS);
        QCOMPARE(
            m_odbc.ExecDirect(m_stmt, "insert into T values ('2024-03-25 14:30:05')", Db::SQL_NTS),
            Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.FreeStmt(m_stmt, Db::SQL_CLOSE), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "select F from T", Db::SQL_NTS), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.Fetch(m_stmt), Db::SQL_SUCCESS);
        Db::FechaHoraOdbc f{};
        Db::Len indicador = 0;
        // The row was inserted as text; asking for `TIMESTAMP` makes the driver split it into the
        // fields checked below.
        QCOMPARE(m_odbc.GetData(m_stmt, 1, Db::CTipo::TIMESTAMP, &f, sizeof f, &indicador),
                 Db::SQL_SUCCESS);
        QCOMPARE(f.year, std::int16_t(2024));
        QCOMPARE(f.month, std::uint16_t(3));
        QCOMPARE(f.day, std::uint16_t(25));
        QCOMPARE(f.hour, std::uint16_t(14));
        QCOMPARE(f.minute, std::uint16_t(30));
        QCOMPARE(f.second, std::uint16_t(5));
    }

    // The seam speaks Windows-1252, the driver UTF-8: a value comes in pieces
    // counted in the seam's bytes, each cut reported as a truncation.
    void textoEnTrozos()
    {
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "create table Acentos (N varchar(10))", Db::SQL_NTS), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.FreeStmt(m_stmt, Db::SQL_CLOSE), Db::SQL_SUCCESS);
        // The literal is cut after `\xf1` because a hex escape takes every hex digit that follows,
        // and the `a` of "and" is one.
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "insert into Acentos values ('\xf1" "and\xfa')", Db::SQL_NTS), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.FreeStmt(m_stmt, Db::SQL_CLOSE), Db::SQL_SUCCESS);
        // Reads the file by its path and not through `m_odbc`, so a conversion error that cancels
        // itself out on the way back would still show.
        QCOMPARE(ServidorPrueba::ConsultarSqlEn(m_dir.filePath("x.db"), "select N from Acentos"), QString("ñandú"));
        // The accented text now sits in the condition: the row is found only if the sentence is
        // converted the same way as the insert was.
        QCOMPARE(m_odbc.ExecDirect(m_stmt, "select N from Acentos where N = '\xf1" "and\xfa'", Db::SQL_NTS),
                 Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.Fetch(m_stmt), Db::SQL_SUCCESS);
        // Room for two characters and the terminating null, which forces the five-character value
        // to come in three pieces.
        char trozo[3] = {};
        Db::Len indicador = 0;
        // The indicator tells what was left before each call: 5 bytes, then 5 - 2 = 3, then 3 - 2
        // = 1. Counted in UTF-8 the value would start at 7, since both accented letters take two
        // bytes there.
        const struct {
            short rc;
            Db::Len indicador;
            QByteArray texto;
        } piezas[] = {{Db::SQL_SUCCESS_WITH_INFO, 5, "\xf1" "a"},
                      {Db::SQL_SUCCESS_WITH_INFO, 3, "nd"},
                      {Db::SQL_SUCCESS, 1, "\xfa"}};
        for (const auto& p : piezas) {
            QCOMPARE(m_odbc.GetData(m_stmt, 1, Db::CTipo::CHAR, trozo, sizeof trozo, &indicador), p.rc);
            QCOMPARE(indicador, p.indicador);
            QCOMPARE(QByteArray(trozo), p.texto);
            // Each cut leaves a 01004 diagnostic on the statement; the last piece fits and leaves
            // none to read.
            if (p.rc == Db::SQL_SUCCESS_WITH_INFO) {
                char estado[6] = {};
                std::int32_t nativo = 0;
                char mensaje[64] = {};
                short largo = 0;
                QCOMPARE(m_odbc.Error(nullptr, nullptr, m_stmt, estado, &nativo, mensaje, short(sizeof mensaje),
                                      &largo),
                         Db::SQL_SUCCESS);
                QCOMPARE(QByteArray(estado), QByteArray("01004"));
            }
        }
        // Once the whole value is delivered, asking again gives no data instead of starting over.
        QCOMPARE(m_odbc.GetData(m_stmt, 1, Db::CTipo::CHAR, trozo, sizeof trozo, &indicador), Db::SQL_NO_DATA);
        char nombre[3] = {};
        short largoNombre = 0, tipo = 0, decimales = 0, nulos = 0;
        Db::ULen tamanio = 0;
        QCOMPARE(m_odbc.DescribeCol(m_stmt, 1, nombre, short(sizeof nombre), &largoNombre, &tipo, &tamanio,
                                    &decimales, &nulos),
                 Db::SQL_SUCCESS);
        QCOMPARE(QByteArray(nombre), QByteArray("N"));
    }

    // With autocommit off the client ends the transaction itself.
    void transaccionDelCliente()
    {
        // The result is kept before the close, so the caller compares the execution's code and not
        // that of `FreeStmt`.
        auto ejecutar = [&](const char* sql) {
            const short rc = m_odbc.ExecDirect(m_stmt, sql, Db::SQL_NTS);
            m_odbc.FreeStmt(m_stmt, Db::SQL_CLOSE);
            return rc;
        };
        // Created while autocommit is still on; inside the transaction, the rollback below would
        // take the table away too.
        QCOMPARE(ejecutar("create table Cuenta (N integer)"), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.SetConnectOption(m_dbc, Db::SQL_AUTOCOMMIT, Db::SQL_AUTOCOMMIT_OFF), Db::SQL_SUCCESS);
        QCOMPARE(ejecutar("insert into Cuenta values (1)"), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.Transact(m_env, m_dbc, Db::SQL_ROLLBACK), Db::SQL_SUCCESS);
        QCOMPARE(ejecutar("insert into Cuenta values (2)"), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.Transact(m_env, m_dbc, Db::SQL_COMMIT), Db::SQL_SUCCESS);
        QCOMPARE(m_odbc.SetConnectOption(m_dbc, Db::SQL_AUTOCOMMIT, Db::SQL_AUTOCOMMIT_ON), Db::SQL_SUCCESS);
        // Row 1 was rolled back and row 2 committed, so the list is "2"; a rollback without effect
        // would give "1,2".
        QCOMPARE(ServidorPrueba::ConsultarSqlEn(m_dir.filePath("x.db"), "select group_concat(N) from Cuenta"),
                 QString("2"));
    }

private:
    // Declared before `m_odbc`, so it is destroyed after it and the directory outlives the seam.
    QTemporaryDir m_dir;
    Db::OdbcNativo m_odbc;
    Db::Handle m_env = nullptr;
    Db::Handle m_dbc = nullptr;
    Db::Handle m_stmt = nullptr;
};
ZOLM_PRUEBA(PruebaOdbcNativo)
#include "tst_OdbcNativo.moc"
