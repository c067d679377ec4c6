// Where SQLite would answer otherwise than the production server, the
// engine answers as production does: a NULL formatted as a number; case and
// accents in Spanish; dates compared as dates whatever their text; amounts
// summed, rounded and written as the decimals they are.
#include "Pruebas.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <sqlite3.h>

#include "BaseDePrueba.h"
#include "ClientePrueba.h"
#include "server/engine/Dialecto.h"
#include "server/engine/Procedimientos.h"

namespace tst_DialectoInterno {

// Runs the SQL it is given, as a procedure's statements.
void RegistrarProcedimientoDePrueba()
{
    // The static is initialised on the first call only, so calling this again does not register
    // the procedure twice.
    static const bool registrado = [] {
        // The text in @Sql is run as it comes. It may hold several statements separated by
        // semicolons, which lets a test create a table, fill it and read it in a single call.
        Servidor::RegistrarProcedimiento("Prueba_Dialecto(@Sql)", [](Servidor::Contexto& c) {
            c.Ejecutar(c.Variable("@Sql").ATexto());
        });
        return true;
    }();
    Q_UNUSED(registrado);
}

// The SQL travels inside a quoted argument, so its own quotes are doubled: 'Vega' becomes
// ''Vega''. The parameter is a copy, so the caller's text is left alone.
QString Comillas(QString sql) { return sql.replace(u'\'', QLatin1String("''")); }

// SQLite's own answer to one expression, on a connection without the engine's functions.
QString RespuestaDeSqlite(const QString& expresion)
{
    // A private in-memory database that has only SQLite's built-in functions, so printf here is
    // SQLite's own. An expression that does not compile or gives no row answers "error", and a
    // NULL answers the word NULL, as the client shows it.
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_stmt* st = nullptr;
    QString valor = QStringLiteral("error");
    if (sqlite3_prepare_v2(db, ("SELECT " + expresion).toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        valor = sqlite3_column_type(st, 0) == SQLITE_NULL
                  ? QStringLiteral("NULL")
                  : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // The text was copied into valor before this point, because SQLite's pointer to it does not
    // outlive the statement. The statement is finalized first, since a connection with an open one
    // refuses to close.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return valor;
}

// Leaves the stack below its caller full of digits, as an earlier call may.
[[gnu::noinline]] void CifrasEnLaPila()
{
    // volatile keeps the compiler from dropping writes nobody reads, and noinline gives the
    // function a stack frame of its own. When it returns, the 8192 sevens stay where the next
    // call's locals will lie.
    volatile char relleno[8192];
    for (auto& c : relleno)
        c = '7';
}

} // namespace tst_DialectoInterno

using namespace tst_DialectoInterno;

// Most tests send SQL through Prueba_Dialecto on a client connection, so what they compare is what
// a client receives, after the engine and the driver. Those whose rows hold an expression and its
// answer share ComparaExpresion; the others call Fila themselves. DeclararColaciones,
// DecimalRedondeado and the script check are tested directly.
class PruebaDialecto : public QObject {
    Q_OBJECT

    // One database for all: what a test writes stays in its session's tables.
    std::unique_ptr<ServidorPrueba> m_servidor;

    // The values of the one row a statement answers, as the client reads them.
    static QStringList Fila(ClientePrueba& cliente, const QString& sql)
    {
        // A result other than plain SQL_SUCCESS comes back as a single value starting with "error:
        // ", so a failing statement shows its message in the comparison and a test can also expect
        // one. With no rows the list is empty.
        if (cliente.Ejecutar("{Call Prueba_Dialecto ('" + Comillas(sql) + "')}") != Db::SQL_SUCCESS)
            return {QStringLiteral("error: ") + cliente.Diagnosticos().join(u' ')};
        return cliente.Filas().value(0);
    }

    // A data row's "expresion" answers "esperado" as the client reads it ("*": as SQLite itself does).
    void ComparaExpresion()
    {
        // QFETCH reads the current data row by column name, so it works from this helper as long
        // as the test's columns are called expresion and esperado.
        QFETCH(QString, expresion);
        QFETCH(QString, esperado);
        ClientePrueba cliente(m_servidor->Odbc());
        // Resolved when the row runs, so rows marked "*" follow the SQLite library that is linked,
        // not a text fixed here.
        if (esperado == u'*')
            esperado = RespuestaDeSqlite(expresion);
        // Whole lists are compared, so an answer with more than one column fails too.
        QCOMPARE(Fila(cliente, "SELECT " + expresion), QStringList{esperado});
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Registered before the server is created, so the procedure is there from the first
        // session on.
        RegistrarProcedimientoDePrueba();
        m_servidor = std::make_unique<ServidorPrueba>();
    }
    void cleanupTestCase() { m_servidor.reset(); }

    // A NULL formatted stays NULL (so a coalesce over it gives its empty
    // text); every other value is written exactly as SQLite writes it.
    void printfDeNulo_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<QString>("esperado");  // "*": SQLite's own answer
        QTest::newRow("entero") << "printf('%d', NULL)" << "NULL";
        QTest::newRow("con ceros") << "printf('%03d', NULL)" << "NULL";
        QTest::newRow("decimales") << "printf('%.2f', NULL)" << "NULL";
        QTest::newRow("texto") << "printf('%-7s', NULL)" << "NULL";
        // One NULL among the arguments the format uses makes the whole text NULL, not just its own
        // part: '5 - ' would be wrong.
        QTest::newRow("segundo argumento") << "printf('%d - %s', 5, NULL)" << "NULL";
        // A width read from the arguments counts as used, so a NULL there also gives NULL.
        QTest::newRow("ancho nulo") << "printf('%*d', NULL, 5)" << "NULL";
        QTest::newRow("coalesce") << "coalesce(printf('%d', NULL), '')" << "";
        QTest::newRow("format") << "format('%d', NULL)" << "NULL";
        QTest::newRow("formato nulo") << "printf(NULL, 1)" << "NULL";
        // The format has one conversion, so the NULL after it is never used and the answer stays
        // 7.
        QTest::newRow("argumento de sobra nulo") << "printf('%d', 7, NULL)" << "*";
        QTest::newRow("cero") << "printf('%d', 0)" << "*";
        QTest::newRow("vale") << "coalesce(printf('%d', 1043), '')" << "1043";
        QTest::newRow("ceros a la izquierda") << "printf('%03d', 7)" << "*";
        QTest::newRow("importe") << "printf('%.2f', 1234.5)" << "*";
        QTest::newRow("negativo") << "printf('%.2f', -0.005)" << "*";
        QTest::newRow("signo") << "printf('%+d seconds', -30)" << "*";
        QTest::newRow("miles") << "printf('%,d', 1234567)" << "*";
        QTest::newRow("porcentaje") << "printf('%5.1f %%', 12.345)" << "*";
        // Each star takes one more argument from the list, so six arguments serve three
        // conversions: 5 with 42, -4 with 7, and 1 with 2.25.
        QTest::newRow("anchos leidos") << "printf('[%*d|%-*d|%.*f]', 5, 42, -4, 7, 1, 2.25)" << "*";
        QTest::newRow("bases") << "printf('%x %X %o %u', 255, 255, 8, 3)" << "*";
        QTest::newRow("texto recortado") << "printf('%-20.20s|', 'Retiro - Córdoba - Mendoza')" << "*";
        // Text given to %d is read as a number: '12' gives 12 and 'x' gives 0.
        QTest::newRow("texto como numero") << "printf('%d/%d', '12', 'x')" << "*";
        QTest::newRow("real como entero") << "printf('%d', 2.7)" << "*";
        QTest::newRow("caracter") << "printf('%c%c', 'ñu', 'a')" << "*";
        QTest::newRow("comillas") << "printf('%q|%Q|%w', 'O''Brien', 'x', 'a\"b')" << "*";
        // A missing argument is not the same as a NULL one: SQLite writes 0, an empty text and 0.0
        // for these, and the engine must not turn them into NULL.
        QTest::newRow("faltan argumentos") << "printf('%d %s %.1f|')" << "*";
        QTest::newRow("sin conversiones") << "printf('abc')" << "*";
        QTest::newRow("marca final") << "printf('100%')" << "*";
        QTest::newRow("conversion desconocida") << "printf('a%yb', 1)" << "*";
        QTest::newRow("exponente") << "printf('%e %g %G', 12345.678, 0.0001, 1e20)" << "*";
        QTest::newRow("fecha") << "printf('%04d-%02d-01', 2024, 3)" << "*";
        // Among these is the smallest 64-bit integer, whose positive counterpart does not fit in
        // 64 bits, so code that writes digits after negating the value would overflow. The 2.9 is
        // cut to 2 and padded to 02.
        QTest::newRow("enteros con relleno") << "printf('[%03d|%5d|%05i|%0d|%3d|%d|%02d]', -7, -42, 42, 9, 12345, -9223372036854775807 - 1, 2.9)" << "*";
        QTest::newRow("textos tal cual") << "printf('%s-%z|%s|%s', 'Córdoba', 12, 3.5, '')" << "*";
        // Widths of 70 and 80, to go past short fixed-size buffers.
        QTest::newRow("ancho grande") << "printf('%070d|%80s|', 5, 'x')" << "*";
        // The conversion itself is dozens of characters long, with a run of zeros before the width
        // of 12, so code that copies it to a small buffer would cut it.
        QTest::newRow("especificacion larga") << "printf('[%-0000000000000000000000000000000000000000000000000000000000000000000012.3f]', 2.5)" << "*";
    }
    void printfDeNulo() { ComparaExpresion(); }

    // Upper and lower case over the Windows-1252 letters; LIKE without
    // regard to case but with regard to accents, as the Spanish collation.
    void mayusculasYLike_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<QString>("esperado");
        // SQLite's built-in upper changes ASCII letters only. The last letters here test the
        // Windows-1252 pairs whose capital or small form lies outside Latin-1, such as ÿ and Ÿ.
        QTest::newRow("upper") << "upper('núñez güemes çàÿ šœž')" << "NÚÑEZ GÜEMES ÇÀŸ ŠŒŽ";
        QTest::newRow("lower") << "lower('ÑANDÚ ÜÉ ÀÇ ŠŒŽŸ')" << "ñandú üé àç šœžÿ";
        // These signs have no capital of their own in Windows-1252, so they stay as they are, and
        // ß does not turn into two letters.
        QTest::newRow("sin mayúscula propia") << "upper('straße µ 1º')" << "STRAßE µ 1º";
        QTest::newRow("nulo") << "upper(NULL)" << "NULL";
        // With SQLite's built-in LIKE, which ignores case for ASCII letters only, the Ñ would not
        // match the ñ and this would be 0.
        QTest::newRow("like con eñe") << "'Núñez' LIKE '%NÚÑ%'" << "1";
        QTest::newRow("like sin acentos no") << "'Núñez' LIKE '%NUN%'" << "0";
        QTest::newRow("like con diéresis") << "'Güemes' LIKE 'GÜE%'" << "1";
        QTest::newRow("u no es ü") << "'Güemes' LIKE 'GUE%'" << "0";
        // The underscore stands for one character: Ñ takes two bytes in UTF-8, and matching by
        // bytes would fail here.
        QTest::newRow("un caracter") << "'Ñandú' LIKE '_ANDÚ'" << "1";
        // The escape makes the next percent sign an ordinary character, so '10!%' matches the text
        // 10% and nothing longer.
        QTest::newRow("escape") << "'10%' LIKE '10!%' ESCAPE '!'" << "1";
        QTest::newRow("escape literal") << "'105' LIKE '10!%' ESCAPE '!'" << "0";
        // The first % covers "uiz ", the d matches D, the underscore takes the í and the last %
        // covers " Ana".
        QTest::newRow("varios") << "'Ruiz Díaz, Ana' LIKE 'r%d_az,%'" << "1";
        QTest::newRow("like nulo") << "NULL LIKE 'a'" << "NULL";
    }
    void mayusculasYLike() { ComparaExpresion(); }

    // Text columns, of the schema and of a session's tables, compare and sort
    // as the Spanish case-insensitive, accent-sensitive collation does.
    void colacionDeTextos()
    {
        ClientePrueba cliente(m_servidor->Odbc());
        const auto valor = [&](const QString& sql) { return Fila(cliente, sql).value(0); };
        const QString nunez = valor("SELECT count(*) AS N FROM Personal WHERE Apellido = 'Núñez'");
        // Without this check the comparisons that follow could hold as 0 equal to 0 and prove
        // nothing.
        QVERIFY(nunez.toInt() > 0);
        QCOMPARE(valor("SELECT count(*) AS N FROM Personal WHERE Apellido = 'NÚÑEZ'"), nunez);
        QCOMPARE(valor("SELECT count(*) AS N FROM Personal WHERE Apellido LIKE '%NÚÑ%'"), nunez);
        // The accent-free spelling must find no one, which needs the demo data to have no person
        // written Nunez.
        QCOMPARE(valor("SELECT count(*) AS N FROM Personal WHERE Apellido = 'Nunez'"), QStringLiteral("0"));
        // By bytes, a surname that begins with an accented capital would come after Vega.
        QCOMPARE(valor("SELECT max(Apellido) AS N FROM Personal"), QStringLiteral("Vega"));
        // The names are chosen so that byte order gives another list: Álvarez and Ñandú would come
        // last and Muzo before Muñoz. Accents only decide between names otherwise equal, Diaz
        // before Díaz, while Ñ is a letter of its own between N and O. The inner ORDER BY sets the
        // order in which the names are joined.
        QCOMPARE(Fila(cliente, "CREATE TEMP TABLE Nombres (Nombre VARCHAR(20), Codigo CHAR(3) PRIMARY KEY);"
                               "INSERT INTO Nombres VALUES ('Domínguez', 'a'), ('Díaz', 'b'), ('Ñandú', 'c'), ('Oviedo', 'd'),"
                               " ('Nuñez', 'e'), ('Nunez', 'f'), ('Diaz', 'g'), ('Álvarez', 'h'), ('Benítez', 'i'),"
                               " ('dominguez', 'j'), ('Muñoz', 'k'), ('Muzo', 'l');"
                               "SELECT group_concat(Nombre, ',') AS Orden FROM (SELECT Nombre FROM Nombres ORDER BY Nombre, Codigo)"),
                 QStringList{"Álvarez,Benítez,Diaz,Díaz,dominguez,Domínguez,Muñoz,Muzo,Nunez,Nuñez,Ñandú,Oviedo"});
        // Case and the trailing blank are ignored but the accent is not, so Díaz is counted and
        // Diaz is not.
        QCOMPARE(valor("SELECT count(*) AS N FROM Nombres WHERE Nombre = 'DÍAZ '"), QStringLiteral("1"));
        // Only 'dominguez' matches; 'Domínguez' differs by its accent.
        QCOMPARE(valor("SELECT count(*) AS N FROM Nombres WHERE Nombre = 'DOMINGUEZ'"), QStringLiteral("1"));
        // max follows the column's collation too: by bytes it would be Ñandú.
        QCOMPARE(valor("SELECT max(Nombre) AS N FROM Nombres"), QStringLiteral("Oviedo"));
        // A key does not take two codes that differ in case alone, as in production.
        QVERIFY(Fila(cliente, "INSERT INTO Nombres VALUES ('Otro', 'A'); SELECT 1 AS X").value(0).startsWith("error: 23000 2627"));
        // An expression names the collation to be compared as a text column is.
        QCOMPARE(valor("SELECT group_concat(N, ',') AS Orden FROM (SELECT Nombre || '.' AS N FROM Nombres"
                       " WHERE Codigo IN ('a', 'b', 'h', 'c', 'k') ORDER BY N COLLATE ES_CI_AS)"),
                 QStringLiteral("Álvarez.,Díaz.,Domínguez.,Muñoz.,Ñandú."));
    }

    // The collation goes on every text column a table declares, and the
    // date one on every date column, unless a column names its own.
    void declaracionDeColaciones_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QByteArray>("esperado");
        // The collation goes right after the type, before NOT NULL, PRIMARY KEY or DEFAULT. The
        // row also holds what must not mislead the function: a column with its own COLLATE, a type
        // in lower case, a CHECK whose text contains a comma and the word TEXT, and a quoted
        // column name that contains varchar.
        QTest::newRow("tabla") << QByteArray("CREATE TABLE t (a VARCHAR(10) NOT NULL, b INT, c TEXT COLLATE NOCASE, d CHAR(3) "
                                             "PRIMARY KEY, e DATETIME DEFAULT (datetime('now')), f nvarchar, "
                                             "CHECK (a <> 'x, TEXT'), g SMALLDATETIME, \"h varchar\" INT)")
                               << QByteArray("CREATE TABLE t (a VARCHAR(10) COLLATE ES_CI_AS NOT NULL, b INT, c TEXT COLLATE NOCASE, "
                                             "d CHAR(3) COLLATE ES_CI_AS PRIMARY KEY, e DATETIME COLLATE FECHA DEFAULT "
                                             "(datetime('now')), f nvarchar COLLATE ES_CI_AS, CHECK (a <> 'x, TEXT'), "
                                             "g SMALLDATETIME COLLATE FECHA, \"h varchar\" INT)");
        QTest::newRow("temporal") << QByteArray("CREATE TEMP TABLE IF NOT EXISTS x (Nombre TEXT, Id INT PRIMARY KEY)")
                                  << QByteArray("CREATE TEMP TABLE IF NOT EXISTS x (Nombre TEXT COLLATE ES_CI_AS, Id INT PRIMARY KEY)");
        QTest::newRow("columna agregada") << QByteArray("ALTER TABLE p ADD COLUMN Pais VARCHAR(5) NOT NULL DEFAULT ''")
                                          << QByteArray("ALTER TABLE p ADD COLUMN Pais VARCHAR(5) COLLATE ES_CI_AS NOT NULL DEFAULT ''");
        // The words CREATE TABLE inside a quoted text do not make the statement a declaration, so
        // it comes back unchanged.
        QTest::newRow("otra sentencia") << QByteArray("SELECT 'CREATE TABLE t (a TEXT)' AS x")
                                        << QByteArray("SELECT 'CREATE TABLE t (a TEXT)' AS x");
        QTest::newRow("vista") << QByteArray("CREATE VIEW v AS SELECT a FROM t") << QByteArray("CREATE VIEW v AS SELECT a FROM t");
        // The comment before the statement is skipped but kept, and what looks like a column
        // inside it gets no collation.
        QTest::newRow("comentario") << QByteArray("-- CREATE TABLE (a TEXT)\nCREATE TABLE u (a TEXT)")
                                    << QByteArray("-- CREATE TABLE (a TEXT)\nCREATE TABLE u (a TEXT COLLATE ES_CI_AS)");
    }
    void declaracionDeColaciones()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QByteArray, esperado);
        // A pure text function, so neither server nor client is needed. The comparison is byte by
        // byte, spaces included.
        QCOMPARE(Servidor::DeclararColaciones(sql), esperado);
    }

    // A date column compares as a date whichever form the other side is
    // written in, on both sides of midnight.
    void fechasComoFechas_data()
    {
        QTest::addColumn<QString>("condicion");
        QTest::addColumn<QString>("esperado");  // the codes that meet it
        // A date without a time means 00:00:00, so only code a, at midnight, is equal.
        QTest::newRow("fecha sola es medianoche") << "Fecha = '2024-03-25'" << "a";
        // For the same reason b, at 23:59:59 of that day, is not included: "up to the 25th" ends
        // at its midnight.
        QTest::newRow("hasta el día") << "Fecha <= '2024-03-25'" << "z,a";
        QTest::newRow("desde el día") << "Fecha >= '2024-03-25'" << "a,b,c";
        // Month first, as the calls write it. Compared as text it would equal none of the stored
        // dates.
        QTest::newRow("forma del cliente") << "Fecha = '03/25/2024 23:59:59'" << "b";
        // 23:59 means 23:59:00, so b, 59 seconds later, falls outside.
        QTest::newRow("sin segundos") << "Fecha BETWEEN '2024-03-25 00:00' AND '2024-03-25 23:59'" << "a";
        // The T form is the same moment as b, and since the condition asks for later, only c is
        // left.
        QTest::newRow("con T") << "Fecha > '2024-03-25T23:59:59'" << "c";
    }
    void fechasComoFechas()
    {
        QFETCH(QString, condicion);
        QFETCH(QString, esperado);
        ClientePrueba cliente(m_servidor->Odbc());
        // The four codes lie around one day: the second before it, its first and last seconds, and
        // the first of the next. They are joined in date order, and coalesce turns a condition
        // that no row meets into an empty text.
        QCOMPARE(Fila(cliente, "CREATE TEMP TABLE Dias (Codigo CHAR(1), Fecha DATETIME);"
                               "INSERT INTO Dias VALUES ('z', '2024-03-24 23:59:59'), ('a', '2024-03-25 00:00:00'),"
                               " ('b', '2024-03-25 23:59:59'), ('c', '2024-03-26 00:00:00');"
                               "SELECT coalesce(group_concat(Codigo, ','), '') AS X FROM (SELECT Codigo FROM Dias WHERE "
                               + condicion + " ORDER BY Fecha)"),
                 QStringList{esperado});
    }

    // 10,000 movements of 0.10 and 0.20, in and out: the balance is 0 and
    // the movements in total exactly 1500, also as a running balance.
    void sumasExactas()
    {
        ClientePrueba cliente(m_servidor->Odbc());
        // Each group of four rows adds 0.10, 0.20, -0.10 and -0.20, which makes 0 in value and
        // 0.60 in absolute terms. With 2500 groups the absolute total is 1500. Neither 0.10 nor
        // 0.20 is exact in binary, so plain floating-point addition can drift away from these
        // totals.
        QCOMPARE(Fila(cliente, "CREATE TEMP TABLE Movimientos (n INT PRIMARY KEY, Importe MONEY);"
                               "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 10000)"
                               " INSERT INTO Movimientos SELECT n, CASE n % 4 WHEN 1 THEN '0.10' WHEN 2 THEN '0.20'"
                               " WHEN 3 THEN '-0.10' ELSE '-0.20' END FROM k;"
                               "SELECT count(*) AS X FROM Movimientos"),
                 QStringList{"10000"});
        // The positive rows make 0.30 per group, 750 in all, and the average of the absolute
        // values is 1500 / 10000 = 0.15. The equalities are exact on purpose, with no tolerance.
        // The "::money" in the last column's name makes the client receive it with four decimals.
        QCOMPARE(Fila(cliente, "SELECT sum(Importe) = 0, sum(abs(Importe)) = 1500, total(Importe) = 0,"
                               " sum(CASE WHEN Importe > 0 THEN Importe END) = 750, avg(abs(Importe)) = 0.15,"
                               " sum(abs(Importe)) AS \"Total::money\" FROM Movimientos"),
                 (QStringList{"1", "1", "1", "1", "1", "1500.0000"}));
        // Within each group the running balance is 0.10, 0.30, 0.20 and 0, so 0 and 0.3 must each
        // appear 2500 times, and the balance never falls below 0.
        QCOMPARE(Fila(cliente, "SELECT sum(Saldo = 0), sum(Saldo = 0.3), min(Saldo) >= 0 FROM (SELECT sum(Importe)"
                               " OVER (ORDER BY n ROWS UNBOUNDED PRECEDING) AS Saldo FROM Movimientos)"),
                 (QStringList{"2500", "2500", "1"}));
        // A window that moves takes values off exactly too.
        QCOMPARE(Fila(cliente, "SELECT sum(Suma = 0.3) FROM (SELECT sum(Importe) OVER (ORDER BY n ROWS 1 PRECEDING) AS Suma"
                               " FROM Movimientos)"),
                 QStringList{"2500"});
        // Sums of whole numbers stay whole; no rows give NULL (total() 0).
        QCOMPARE(Fila(cliente, "SELECT sum(n), typeof(sum(n)), sum(NULL), total(NULL), avg(NULL) FROM Movimientos"),
                 (QStringList{"50005000", "integer", "NULL", "0", "NULL"}));
        // The total does not fit in a 64-bit integer. It has to fail, not turn into an approximate
        // real.
        QVERIFY(Fila(cliente, "SELECT sum(x) FROM (SELECT 9223372036854775807 AS x UNION ALL SELECT 1)").value(0)
                    .startsWith("error: "));
    }

    // An amount reaches the client as the decimal it is, to the column's
    // scale (the largest the money field takes, the sum of two cents);
    // dinero() keeps one the client sends to the ten-thousandth, and what
    // the server cannot hold exactly is no amount.
    void importes_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<QString>("esperado");
        // These rows name the column with "::money", so they test how an amount is written for the
        // client.
        const auto leido = [](const char* fila, const QString& valor, const char* esperado) {
            QTest::newRow(qPrintable(QStringLiteral("leído: ") + QString::fromUtf8(fila)))
                << valor + QStringLiteral(" AS \"Importe::money\"") << QString::fromUtf8(esperado);
        };
        // These rows pass the argument through dinero() and read the result as text, so they test
        // what is kept of an amount the client sends.
        const auto enviado = [](const char* fila, const QString& argumento, const char* esperado) {
            QTest::newRow(qPrintable(QStringLiteral("enviado: ") + QString::fromUtf8(fila)))
                << QStringLiteral("CAST(dinero(%1) AS TEXT)").arg(argumento) << QString::fromUtf8(esperado);
        };
        leido("el mayor importe", "CAST('9999999999999.99' AS REAL)", "9999999999999.9900");
        leido("negativo", "CAST('-9999999999999.99' AS REAL)", "-9999999999999.9900");
        leido("una suma", "0.1 + 0.2", "0.3000");
        leido("cuatro decimales", "1234.5678", "1234.5678");
        // Half of the last decimal rounds away from zero, although 0.00005 has no exact binary
        // form.
        leido("mitad", "0.00005", "0.0001");
        // An amount that rounds to zero is written without its minus sign.
        leido("menos de la mitad", "-0.00004", "0.0000");
        leido("entero", "15", "15.0000");
        // Written out in full: the client must not receive an exponent.
        leido("grande", "1e20", "100000000000000000000.0000");
        enviado("texto", "'1234.5'", "1234.5");
        enviado("entero", "'-15'", "-15");
        enviado("redondeo", "'0.00005'", "0.0001");
        enviado("el mayor", "'9999999999999.99'", "9999999999999.99");
        // Fifteen significant digits, 11 before the point and 4 after, are the most that a double
        // gives back unchanged for any decimal.
        enviado("quince cifras", "'99999999999.9999'", "99999999999.9999");
        // One digit more, 14 and 2, and the amount is refused instead of being kept as a near
        // value.
        enviado("dieciseis cifras", "'99999999999999.99'", "NULL");
        // Seventeen digits are written, but the two zeros after the point say nothing, which
        // leaves 15 and the amount is accepted.
        enviado("solo ceros de mas", "'500000000000000.00'", "500000000000000");
        enviado("no es un numero", "'12a'", "NULL");
        enviado("vacio", "''", "NULL");
        enviado("nulo", "NULL", "NULL");
        enviado("numero", "0.1", "0.1");
        enviado("punto solo", "'.5'", "0.5");
    }
    void importes() { ComparaExpresion(); }

    // An amount a procedure is sent is kept as MONEY keeps it, to the
    // ten-thousandth; a text that is no amount, or one with more digits than
    // the server keeps exactly, fails the call as production fails its
    // conversion, and nothing is written.
    void importeEnviado_data()
    {
        QTest::addColumn<QString>("argumento");
        QTest::addColumn<QString>("guardado");  // empty: the call fails
        // The fifth decimal is a 5, so .56785 goes up to .5679.
        QTest::newRow("cinco decimales") << "1234.56785" << "1234.5679";
        QTest::newRow("negativo menor que un diezmilesimo") << "-0.00005" << "-0.0001";
        // dinero() gives NULL for an empty text, yet the call succeeds and the amount stored is 0.
        QTest::newRow("vacio") << "" << "0.0000";
        QTest::newRow("con blancos") << " 12 " << "12.0000";
        QTest::newRow("el mayor del campo") << "9999999999999.99" << "9999999999999.9900";
        QTest::newRow("no es un numero") << "12abc" << "";
        // A decimal comma is refused whole, not read as 12 up to the comma.
        QTest::newRow("coma decimal") << "12,50" << "";
        QTest::newRow("mas cifras de las que se guardan") << "99999999999999.99" << "";
    }
    void importeEnviado()
    {
        QFETCH(QString, argumento);
        QFETCH(QString, guardado);
        // A template of the demo data is modified, so its company, code and description are read
        // first and sent back with only the amount changed.
        const QString clave = m_servidor->ConsultarSql(
            "SELECT Empresa || '|' || Codigo || '|' || Descripcion FROM Reintegros_Plantillas WHERE length(Codigo) = 3"
            " ORDER BY Empresa, Codigo LIMIT 1");
        QVERIFY2(!clave.isEmpty(), "La demo no tiene una plantilla de reintegros de código de tres letras");
        const QStringList p = clave.split(u'|');
        const QString monto = QStringLiteral("SELECT printf('%.4f', MontoFijo) FROM Reintegros_Plantillas WHERE Empresa = '%1'"
                                             " AND Codigo = '%2'").arg(p[0], p[1]);
        // The call writes to a table of the schema in the server shared by all the tests, so the
        // amount before is read again for each row instead of being assumed.
        const QString antes = m_servidor->ConsultarSql(monto);
        ClientePrueba cliente(m_servidor->Odbc());
        // The call needs a user who has entered; SUPERV is also the one named in its last
        // argument.
        QVERIFY(cliente.Ingresar(*m_servidor, QStringLiteral("SUPERV")));
        // The description is free text and may contain quotes, so it is doubled with Comillas,
        // like the amount under test.
        const short rc = cliente.Ejecutar(QStringLiteral("{Call Personal_Reintegros_Plant_ABM ('M', '%1', '%2', '%3', '', '0', '0', '0',"
                                                         " '0', '0', '%4', 'SUPERV')}")
                                              .arg(p[0], p[1], Comillas(p[2]), argumento));
        // An empty "guardado" marks the rows that must fail: the call has to return an error with
        // the conversion's message, and the amount has to be the one read before.
        if (guardado.isEmpty()) {
            QCOMPARE(rc, Db::SQL_ERROR);
            QVERIFY2(cliente.Diagnosticos().join(u' ').contains(u"8114 Error al convertir el tipo de datos varchar a money."),
                     qPrintable(cliente.Diagnosticos().join(u' ')));
            QCOMPARE(m_servidor->ConsultarSql(monto), antes);
            return;
        }
        QVERIFY2(Db::Exito(rc), qPrintable(cliente.Diagnosticos().join(u' ')));
        // The procedure answers a row whose first value is 0 when it has saved the change.
        QCOMPARE(cliente.Filas().value(0).value(0), QStringLiteral("0"));
        QCOMPARE(m_servidor->ConsultarSql(monto), guardado);
    }

    // An amount's text is read only as far as it was written: digits the
    // stack held after it are no part of its exponent.
    void importeConLaPilaLlenaDeCifras_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("miles") << 1234.5 << QByteArray("1234.5000");
        QTest::newRow("centavos") << 0.25 << QByteArray("0.2500");
        QTest::newRow("negativo") << -98765.4321 << QByteArray("-98765.4321");
        // The exponent is 20; a 7 left on the stack and read after it would make it 207.
        QTest::newRow("exponente de dos cifras") << 1e20 << QByteArray("100000000000000000000.0000");
    }
    void importeConLaPilaLlenaDeCifras()
    {
        QFETCH(double, valor);
        QFETCH(QByteArray, esperado);
        // Must come immediately before the call under test, with the data already fetched, because
        // another call in between would write over the digits.
        CifrasEnLaPila();
        // Called directly, without the client, so that little else runs between filling the stack
        // and converting the amount.
        QCOMPARE(Servidor::DecimalRedondeado(valor, 4), esperado);
    }

    // What SQLite answers as production does and the scripts rely on: a
    // substring past the end, blank and padded numbers, time across midnight
    // and month ends, the largest and smallest text, aggregates of no rows.
    void otrasDiferencias_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("substr hasta pasado el final") << "substr('Retiro', 4, 10)" << "iro";
        // The brackets make an empty text visible and tell it from a NULL, which would make the
        // whole joined text NULL.
        QTest::newRow("substr desde pasado el final") << "'[' || substr('Retiro', 8, 2) || ']'" << "[]";
        QTest::newRow("substr de largo cero") << "'[' || substr('Retiro', 1, 0) || ']'" << "[]";
        // Positions count characters: "Retiro - " takes nine, so the tenth is the C.
        QTest::newRow("substr sin largo") << "substr('Retiro - Córdoba', 10)" << "Córdoba";
        QTest::newRow("vacio a entero") << "CAST('' AS INT)" << "0";
        QTest::newRow("entero con blancos") << "CAST(' 12 ' AS INT) + 1" << "13";
        // nullif turns the trimmed blanks into NULL before the CAST, so the -1 applies; casting
        // the empty text directly would give 0.
        QTest::newRow("blancos vacios a entero") << "coalesce(CAST(nullif(trim('  '), '') AS INT), -1)" << "-1";
        // Each row is compared with its own number padded with blanks, so the two counts agree
        // only if all of them match.
        QTest::newRow("columna contra entero con blancos")
            << "(SELECT count(*) FROM Internos WHERE Interno = ' ' || Interno || ' ') = (SELECT count(*) FROM Internos)"
            << "1";
        QTest::newRow("minutos pasada la medianoche") << "datetime('2024-03-31 23:30:00', '+90 minutes')" << "2024-04-01 01:00:00";
        QTest::newRow("minutos antes de la medianoche") << "datetime('2024-04-01 00:20:00', '-30 minutes')" << "2024-03-31 23:50:00";
        QTest::newRow("dia bisiesto") << "date('2024-02-28', '+1 day')" << "2024-02-29";
        QTest::newRow("fin de año") << "date('2024-12-31 22:00:00', '+1 day')" << "2025-01-01";
        QTest::newRow("dia anterior al primero") << "date('2024-03-01', '-1 day')" << "2024-02-29";
        // The modifiers apply from left to right: 1 February becomes 1 March, and a day less is
        // the 29th.
        QTest::newRow("ultimo dia del mes") << "date('2024-02-01', '+1 month', '-1 day')" << "2024-02-29";
        // date() cuts off the time before subtracting, so 20 minutes across midnight count as one
        // day. The next row keeps the times and gets the 20 minutes.
        QTest::newRow("dias entre fechas pasada la medianoche")
            << "julianday(date('2024-03-02 00:10:00')) - julianday(date('2024-03-01 23:50:00'))" << "1";
        QTest::newRow("horas entre fechas pasada la medianoche")
            << "round((julianday('2024-03-02 00:10:00') - julianday('2024-03-01 23:50:00')) * 24 * 60)" << "20";
        // By bytes the answer would be Ñandú, since the first byte of Ñ is greater than that of O.
        QTest::newRow("maximo de texto con colacion")
            << "(SELECT max(x COLLATE ES_CI_AS) FROM (SELECT 'Ñandú' AS x UNION ALL SELECT 'Oviedo' UNION ALL SELECT 'nuñez'))"
            << "Oviedo";
        QTest::newRow("minimo de texto con colacion")
            << "(SELECT min(x COLLATE ES_CI_AS) FROM (SELECT 'díaz' AS x UNION ALL SELECT 'Domínguez' UNION ALL SELECT 'Diaz'))"
            << "Diaz";
        // An aggregate over no rows gives NULL, while count gives 0; a script that needs a number
        // has to wrap sum in coalesce, as a later row does.
        QTest::newRow("suma de ninguna fila") << "coalesce((SELECT sum(x) FROM (SELECT 1 AS x) WHERE 0), 'NULL')" << "NULL";
        QTest::newRow("cuenta de ninguna fila") << "(SELECT count(*) FROM (SELECT 1 AS x) WHERE 0)" << "0";
        QTest::newRow("maximo de ninguna fila") << "coalesce((SELECT max(x) FROM (SELECT 'a' AS x) WHERE 0), 'NULL')" << "NULL";
        QTest::newRow("cero donde no hay filas") << "coalesce((SELECT sum(x) FROM (SELECT 1.5 AS x) WHERE 0), 0)" << "0";
        // Without GROUP BY an aggregate always answers one row, even over nothing, so testing
        // whether a row came back says nothing about the data. With GROUP BY there is none.
        QTest::newRow("agregado sin grupos da una fila")
            << "(SELECT count(*) FROM (SELECT max(x) FROM (SELECT 1 AS x) WHERE 0))" << "1";
        QTest::newRow("agregado por grupos no da ninguna")
            << "(SELECT count(*) FROM (SELECT max(x) FROM (SELECT 1 AS x) WHERE 0 GROUP BY x))" << "0";
    }
    void otrasDiferencias() { ComparaExpresion(); }

    // What the engine cannot make answer as production, scripts/check-sql
    // refuses in a procedure script (and lets the right form pass).
    void revisionDeScripts_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("falla");   // what the check says; empty: it passes
        // As text, day first, 01/04/2024 sorts before 31/03/2024.
        QTest::newRow("orden por fecha escrita")
            << "SELECT strftime('%d/%m/%Y', h.Fecha) AS Fecha FROM H h ORDER BY Fecha DESC;"
            << "ORDER BY a date written as text";
        // A hinted name is not the bare one: ORDER BY Fecha is the table's column.
        QTest::newRow("orden por la columna de nombre igual")
            << "SELECT strftime('%d/%m/%Y', h.Fecha) AS \"Fecha::varchar(10)\" FROM H h ORDER BY Fecha DESC;" << "";
        QTest::newRow("orden por la fecha") << "SELECT strftime('%d/%m/%Y', h.Fecha) AS F FROM H h ORDER BY h.Fecha DESC;" << "";
        // Year first, the order of the text is the order of the dates, so this form passes.
        QTest::newRow("orden ISO") << "SELECT strftime('%Y-%m-%d', h.Fecha) AS F FROM H h ORDER BY F;" << "";
        // The position has to be traced to its column: 2 is the written date. In the next row
        // position 1 is another column and passes.
        QTest::newRow("orden por posicion de fecha escrita")
            << "SELECT DISTINCT Servicio, strftime('%d/%m/%Y', Fecha) AS \"Fecha::varchar(10)\" FROM S ORDER BY 2;"
            << "ORDER BY a date written as text ('2')";
        QTest::newRow("orden por posicion de otra columna")
            << "SELECT Servicio, strftime('%d/%m/%Y', Fecha) AS F FROM S ORDER BY 1;" << "";
        QTest::newRow("alias sin AS")
            << "SELECT Usuario, strftime('%d/%m/%Y', h.Fecha) Dia FROM H h ORDER BY Dia;" << "ORDER BY a date written as text";
        QTest::newRow("fecha armada con printf")
            << "SELECT printf('%02d/%02d/%04d', d, m, a) AS Dia FROM H ORDER BY Dia;" << "ORDER BY a date written as text";
        QTest::newRow("primero de mes armado con printf")
            << "SELECT printf('%04d-%02d-01', a, m) AS Mes FROM H ORDER BY Mes;" << "";
        QTest::newRow("fecha escrita comparada")
            << "SELECT 1 FROM H WHERE strftime('%d/%m/%Y', Fecha) >= @Desde;" << "a date written as text compared";
        QTest::newRow("fecha armada con printf comparada")
            << "SELECT 1 FROM H WHERE @Desde < printf('%02d/%02d/%04d', d, m, a);" << "a date written as text compared";
        // An alias that begins with @ assigns a variable, so the check has to remember from one
        // statement to the next that @Dia holds a written date.
        QTest::newRow("variable con fecha escrita comparada")
            << "SELECT strftime('%d/%m/%Y', @F) AS \"@Dia\";\nSELECT 1 FROM H WHERE @Dia > '01/01/2020';"
            << "a date written as text compared";
        // Also made with strftime, but cast to a whole number, so the comparison is between
        // numbers.
        QTest::newRow("variable con el mes comparada")
            << "SELECT CAST(strftime('%m', @F) AS INT) AS \"@Mes\";\nSELECT 1 FROM H WHERE @Mes > 3;" << "";
        QTest::newRow("fecha como texto en tabla de sesion")
            << "CREATE TEMP TABLE IF NOT EXISTS T (Id INT, FechaServicio TEXT);" << "FechaServicio is a date kept as TEXT";
        // FechaTexto passes as VARCHAR: the check is not raised for it, although its name also
        // begins with Fecha.
        QTest::newRow("fecha en tabla de sesion")
            << "CREATE TEMP TABLE IF NOT EXISTS T (Id INT, FechaServicio DATETIME, FechaTexto VARCHAR(10));" << "";
        // A joined text has no column collation and would sort by bytes. Naming ES_CI_AS in the
        // ORDER BY, as a row below does, is the accepted form.
        QTest::newRow("orden de textos unidos")
            << "SELECT Apellido || ', ' || Nombres AS Nombre FROM Personal ORDER BY Nombre;" << "ORDER BY texts joined with ||";
        QTest::newRow("orden de textos unidos por posicion")
            << "SELECT DISTINCT Apellido || ', ' || Nombres FROM Personal ORDER BY 1;" << "ORDER BY texts joined with ||";
        QTest::newRow("orden de textos unidos con colacion")
            << "SELECT Apellido || ', ' || Nombres AS Nombre FROM Personal ORDER BY Nombre COLLATE ES_CI_AS;" << "";
        QTest::newRow("maximo de fecha escrita")
            << "SELECT max(strftime('%d/%m/%Y', Fecha)) AS M FROM H;" << "max() of a date written as text";
        // SQLite carries extra days over: 2024-01-31 plus one month is 31 February, which becomes
        // 2024-03-02. From the first of a month this cannot happen, so the next row passes.
        QTest::newRow("meses desde cualquier dia")
            << "SELECT date(@Dia, '+1 month') AS \"@Fin\";" << "months or years added";
        QTest::newRow("meses desde el primero")
            << "SELECT printf('%04d-%02d-01', @A, @M) AS \"@Ini\";\nSELECT date(@Ini, '+1 month') AS \"@Fin\";" << "";
        // A sum of amounts can carry binary residue, such as 0.1 + 0.2, so it must be rounded to
        // four decimals before it is stored.
        QTest::newRow("importe calculado sin redondear")
            << "UPDATE PersonalReintegros SET Rendido = Rendido + @Monto WHERE Numero = @N;" << "Rendido computed and stored unrounded";
        QTest::newRow("importe redondeado")
            << "UPDATE PersonalReintegros SET Rendido = round(Rendido + @Monto, 4) WHERE Numero = @N;" << "";
        QTest::newRow("importe real en tabla de sesion")
            << "CREATE TEMP TABLE IF NOT EXISTS M (Id INT, Importe REAL);" << "Importe is an amount: declare it MONEY";
        // Only Tarifa is expected in the message; Kms, also REAL, is a distance and not an amount.
        QTest::newRow("tarifa real en tabla de sesion")
            << "CREATE TEMP TABLE IF NOT EXISTS M (Id INT, Tarifa REAL, Kms REAL);" << "Tarifa is an amount: declare it MONEY";
        QTest::newRow("importe leido con CAST")
            << "SELECT CAST(coalesce(nullif(trim(@Importe), ''), '0') AS NUMERIC) AS \"@Monto\";"
            << "an amount parameter read with CAST: read it with dinero()";
        QTest::newRow("importe leido con dinero") << "SELECT coalesce(dinero(@Importe), 0) AS \"@Monto\";" << "";
        // SQLite divides two whole numbers as integers, so an amount of 100 divided by 3 would
        // give 33. A real divisor, as in the next row, keeps the decimals.
        QTest::newRow("importe dividido como entero")
            << "SELECT r.DesayunoImp / r.DesayunoCant AS V FROM PersonalReintegros r;" << "an amount divided as an integer";
        QTest::newRow("importe dividido por un real")
            << "SELECT r.DesayunoImp / 100.0 AS V FROM PersonalReintegros r;" << "";
    }
    void revisionDeScripts()
    {
        QFETCH(QString, sql);
        QFETCH(QString, falla);
        // ZOLM_FUENTES must hold the root of the sources, where scripts/check-sql is found.
        const QString fuentes = qEnvironmentVariable("ZOLM_FUENTES");
        QTemporaryDir carpeta;
        QFile archivo(carpeta.filePath(QStringLiteral("Prueba.sql")));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(sql.toUtf8());
        // Closed before the script starts, so that the whole text is on disk and not still in the
        // buffer.
        archivo.close();
        QProcess revision;
        revision.start(QStringLiteral("python3"), {fuentes + QStringLiteral("/scripts/check-sql"), archivo.fileName()});
        // Also false when python3 could not be started, so the test needs it on the path. The
        // limit is one minute.
        QVERIFY(revision.waitForFinished(60000));
        const QString salida = QString::fromUtf8(revision.readAllStandardOutput() + revision.readAllStandardError());
        // A non-zero exit code must go with an expected message, and zero with none.
        QCOMPARE(revision.exitCode() != 0, !falla.isEmpty());
        // An empty text is contained in whatever was printed, so for the rows that must pass the
        // exit code alone decides.
        QVERIFY2(salida.contains(falla), qPrintable(salida));
    }
};
ZOLM_PRUEBA(PruebaDialecto)
#include "tst_Dialecto.moc"
