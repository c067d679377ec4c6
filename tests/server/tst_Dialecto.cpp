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
    static const bool registrado = [] {
        Servidor::RegistrarProcedimiento("Prueba_Dialecto(@Sql)", [](Servidor::Contexto& c) {
            c.Ejecutar(c.Variable("@Sql").ATexto());
        });
        return true;
    }();
    Q_UNUSED(registrado);
}

QString Comillas(QString sql) { return sql.replace(u'\'', QLatin1String("''")); }

// SQLite's own answer to one expression, on a connection without the engine's functions.
QString RespuestaDeSqlite(const QString& expresion)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_stmt* st = nullptr;
    QString valor = QStringLiteral("error");
    if (sqlite3_prepare_v2(db, ("SELECT " + expresion).toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        valor = sqlite3_column_type(st, 0) == SQLITE_NULL
                  ? QStringLiteral("NULL")
                  : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return valor;
}

} // namespace tst_DialectoInterno

using namespace tst_DialectoInterno;

class PruebaDialecto : public QObject {
    Q_OBJECT

    // One database for all: what a test writes stays in its session's tables.
    std::unique_ptr<ServidorPrueba> m_servidor;

    // The values of the one row a statement answers, as the client reads them.
    static QStringList Fila(ClientePrueba& cliente, const QString& sql)
    {
        if (cliente.Ejecutar("{Call Prueba_Dialecto ('" + Comillas(sql) + "')}") != Db::SQL_SUCCESS)
            return {QStringLiteral("error: ") + cliente.Diagnosticos().join(u' ')};
        return cliente.Filas().value(0);
    }

    // Leaves the stack a called function will use full of digits.
    [[gnu::noinline]] static void EnsuciarPila()
    {
        volatile char relleno[16384];
        for (auto& c : relleno)
            c = '7';
    }

    // A data row's "expresion" answers "esperado" as the client reads it ("*": as SQLite itself does).
    void ComparaExpresion()
    {
        QFETCH(QString, expresion);
        QFETCH(QString, esperado);
        ClientePrueba cliente(m_servidor->Odbc());
        if (esperado == u'*')
            esperado = RespuestaDeSqlite(expresion);
        QCOMPARE(Fila(cliente, "SELECT " + expresion), QStringList{esperado});
    }

private Q_SLOTS:
    void initTestCase()
    {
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
        QTest::newRow("segundo argumento") << "printf('%d - %s', 5, NULL)" << "NULL";
        QTest::newRow("ancho nulo") << "printf('%*d', NULL, 5)" << "NULL";
        QTest::newRow("coalesce") << "coalesce(printf('%d', NULL), '')" << "";
        QTest::newRow("format") << "format('%d', NULL)" << "NULL";
        QTest::newRow("formato nulo") << "printf(NULL, 1)" << "NULL";
        QTest::newRow("argumento de sobra nulo") << "printf('%d', 7, NULL)" << "*";
        QTest::newRow("cero") << "printf('%d', 0)" << "*";
        QTest::newRow("vale") << "coalesce(printf('%d', 1043), '')" << "1043";
        QTest::newRow("ceros a la izquierda") << "printf('%03d', 7)" << "*";
        QTest::newRow("importe") << "printf('%.2f', 1234.5)" << "*";
        QTest::newRow("negativo") << "printf('%.2f', -0.005)" << "*";
        QTest::newRow("signo") << "printf('%+d seconds', -30)" << "*";
        QTest::newRow("miles") << "printf('%,d', 1234567)" << "*";
        QTest::newRow("porcentaje") << "printf('%5.1f %%', 12.345)" << "*";
        QTest::newRow("anchos leidos") << "printf('[%*d|%-*d|%.*f]', 5, 42, -4, 7, 1, 2.25)" << "*";
        QTest::newRow("bases") << "printf('%x %X %o %u', 255, 255, 8, 3)" << "*";
        QTest::newRow("texto recortado") << "printf('%-20.20s|', 'Retiro - Córdoba - Mendoza')" << "*";
        QTest::newRow("texto como numero") << "printf('%d/%d', '12', 'x')" << "*";
        QTest::newRow("real como entero") << "printf('%d', 2.7)" << "*";
        QTest::newRow("caracter") << "printf('%c%c', 'ñu', 'a')" << "*";
        QTest::newRow("comillas") << "printf('%q|%Q|%w', 'O''Brien', 'x', 'a\"b')" << "*";
        QTest::newRow("faltan argumentos") << "printf('%d %s %.1f|')" << "*";
        QTest::newRow("sin conversiones") << "printf('abc')" << "*";
        QTest::newRow("marca final") << "printf('100%')" << "*";
        QTest::newRow("conversion desconocida") << "printf('a%yb', 1)" << "*";
        QTest::newRow("exponente") << "printf('%e %g %G', 12345.678, 0.0001, 1e20)" << "*";
        QTest::newRow("fecha") << "printf('%04d-%02d-01', 2024, 3)" << "*";
    }
    void printfDeNulo() { ComparaExpresion(); }

    // Upper and lower case over the Windows-1252 letters; LIKE without
    // regard to case but with regard to accents, as the Spanish collation.
    void mayusculasYLike_data()
    {
        QTest::addColumn<QString>("expresion");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("upper") << "upper('núñez güemes çàÿ šœž')" << "NÚÑEZ GÜEMES ÇÀŸ ŠŒŽ";
        QTest::newRow("lower") << "lower('ÑANDÚ ÜÉ ÀÇ ŠŒŽŸ')" << "ñandú üé àç šœžÿ";
        QTest::newRow("sin mayúscula propia") << "upper('straße µ 1º')" << "STRAßE µ 1º";
        QTest::newRow("nulo") << "upper(NULL)" << "NULL";
        QTest::newRow("like con eñe") << "'Núñez' LIKE '%NÚÑ%'" << "1";
        QTest::newRow("like sin acentos no") << "'Núñez' LIKE '%NUN%'" << "0";
        QTest::newRow("like con diéresis") << "'Güemes' LIKE 'GÜE%'" << "1";
        QTest::newRow("u no es ü") << "'Güemes' LIKE 'GUE%'" << "0";
        QTest::newRow("un caracter") << "'Ñandú' LIKE '_ANDÚ'" << "1";
        QTest::newRow("escape") << "'10%' LIKE '10!%' ESCAPE '!'" << "1";
        QTest::newRow("escape literal") << "'105' LIKE '10!%' ESCAPE '!'" << "0";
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
        QVERIFY(nunez.toInt() > 0);
        QCOMPARE(valor("SELECT count(*) AS N FROM Personal WHERE Apellido = 'NÚÑEZ'"), nunez);
        QCOMPARE(valor("SELECT count(*) AS N FROM Personal WHERE Apellido LIKE '%NÚÑ%'"), nunez);
        QCOMPARE(valor("SELECT count(*) AS N FROM Personal WHERE Apellido = 'Nunez'"), QStringLiteral("0"));
        QCOMPARE(valor("SELECT max(Apellido) AS N FROM Personal"), QStringLiteral("Vega"));
        QCOMPARE(Fila(cliente, "CREATE TEMP TABLE Nombres (Nombre VARCHAR(20), Codigo CHAR(3) PRIMARY KEY);"
                               "INSERT INTO Nombres VALUES ('Domínguez', 'a'), ('Díaz', 'b'), ('Ñandú', 'c'), ('Oviedo', 'd'),"
                               " ('Nuñez', 'e'), ('Nunez', 'f'), ('Diaz', 'g'), ('Álvarez', 'h'), ('Benítez', 'i'),"
                               " ('dominguez', 'j'), ('Muñoz', 'k'), ('Muzo', 'l');"
                               "SELECT group_concat(Nombre, ',') AS Orden FROM (SELECT Nombre FROM Nombres ORDER BY Nombre, Codigo)"),
                 QStringList{"Álvarez,Benítez,Diaz,Díaz,dominguez,Domínguez,Muñoz,Muzo,Nunez,Nuñez,Ñandú,Oviedo"});
        QCOMPARE(valor("SELECT count(*) AS N FROM Nombres WHERE Nombre = 'DÍAZ '"), QStringLiteral("1"));
        QCOMPARE(valor("SELECT count(*) AS N FROM Nombres WHERE Nombre = 'DOMINGUEZ'"), QStringLiteral("1"));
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
        QTest::newRow("otra sentencia") << QByteArray("SELECT 'CREATE TABLE t (a TEXT)' AS x")
                                        << QByteArray("SELECT 'CREATE TABLE t (a TEXT)' AS x");
        QTest::newRow("vista") << QByteArray("CREATE VIEW v AS SELECT a FROM t") << QByteArray("CREATE VIEW v AS SELECT a FROM t");
        QTest::newRow("comentario") << QByteArray("-- CREATE TABLE (a TEXT)\nCREATE TABLE u (a TEXT)")
                                    << QByteArray("-- CREATE TABLE (a TEXT)\nCREATE TABLE u (a TEXT COLLATE ES_CI_AS)");
    }
    void declaracionDeColaciones()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QByteArray, esperado);
        QCOMPARE(Servidor::DeclararColaciones(sql), esperado);
    }

    // A date column compares as a date whichever form the other side is
    // written in, on both sides of midnight.
    void fechasComoFechas_data()
    {
        QTest::addColumn<QString>("condicion");
        QTest::addColumn<QString>("esperado");  // the codes that meet it
        QTest::newRow("fecha sola es medianoche") << "Fecha = '2024-03-25'" << "a";
        QTest::newRow("hasta el día") << "Fecha <= '2024-03-25'" << "z,a";
        QTest::newRow("desde el día") << "Fecha >= '2024-03-25'" << "a,b,c";
        QTest::newRow("forma del cliente") << "Fecha = '03/25/2024 23:59:59'" << "b";
        QTest::newRow("sin segundos") << "Fecha BETWEEN '2024-03-25 00:00' AND '2024-03-25 23:59'" << "a";
        QTest::newRow("con T") << "Fecha > '2024-03-25T23:59:59'" << "c";
    }
    void fechasComoFechas()
    {
        QFETCH(QString, condicion);
        QFETCH(QString, esperado);
        ClientePrueba cliente(m_servidor->Odbc());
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
        QCOMPARE(Fila(cliente, "CREATE TEMP TABLE Movimientos (n INT PRIMARY KEY, Importe MONEY);"
                               "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 10000)"
                               " INSERT INTO Movimientos SELECT n, CASE n % 4 WHEN 1 THEN '0.10' WHEN 2 THEN '0.20'"
                               " WHEN 3 THEN '-0.10' ELSE '-0.20' END FROM k;"
                               "SELECT count(*) AS X FROM Movimientos"),
                 QStringList{"10000"});
        QCOMPARE(Fila(cliente, "SELECT sum(Importe) = 0, sum(abs(Importe)) = 1500, total(Importe) = 0,"
                               " sum(CASE WHEN Importe > 0 THEN Importe END) = 750, avg(abs(Importe)) = 0.15,"
                               " sum(abs(Importe)) AS \"Total::money\" FROM Movimientos"),
                 (QStringList{"1", "1", "1", "1", "1", "1500.0000"}));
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
        const auto leido = [](const char* fila, const QString& valor, const char* esperado) {
            QTest::newRow(qPrintable(QStringLiteral("leído: ") + QString::fromUtf8(fila)))
                << valor + QStringLiteral(" AS \"Importe::money\"") << QString::fromUtf8(esperado);
        };
        const auto enviado = [](const char* fila, const QString& argumento, const char* esperado) {
            QTest::newRow(qPrintable(QStringLiteral("enviado: ") + QString::fromUtf8(fila)))
                << QStringLiteral("CAST(dinero(%1) AS TEXT)").arg(argumento) << QString::fromUtf8(esperado);
        };
        leido("el mayor importe", "CAST('9999999999999.99' AS REAL)", "9999999999999.9900");
        leido("negativo", "CAST('-9999999999999.99' AS REAL)", "-9999999999999.9900");
        leido("una suma", "0.1 + 0.2", "0.3000");
        leido("cuatro decimales", "1234.5678", "1234.5678");
        leido("mitad", "0.00005", "0.0001");
        leido("menos de la mitad", "-0.00004", "0.0000");
        leido("entero", "15", "15.0000");
        leido("grande", "1e20", "100000000000000000000.0000");
        enviado("texto", "'1234.5'", "1234.5");
        enviado("entero", "'-15'", "-15");
        enviado("redondeo", "'0.00005'", "0.0001");
        enviado("el mayor", "'9999999999999.99'", "9999999999999.99");
        enviado("quince cifras", "'99999999999.9999'", "99999999999.9999");
        enviado("dieciseis cifras", "'99999999999999.99'", "NULL");
        enviado("solo ceros de mas", "'500000000000000.00'", "500000000000000");
        enviado("no es un numero", "'12a'", "NULL");
        enviado("vacio", "''", "NULL");
        enviado("nulo", "NULL", "NULL");
        enviado("numero", "0.1", "0.1");
        enviado("punto solo", "'.5'", "0.5");
    }
    void importes() { ComparaExpresion(); }

    // An amount is read from what it writes alone: the stack under it full
    // of digits (as a longer amount read before leaves it) does not run into
    // its exponent (250.5 was read as 0.25).
    void unImporteNoLeeLoQueDejoOtro()
    {
        for (const auto& [valor, texto] : {std::pair{250.5, "250.50"}, std::pair{-2.5, "-2.50"}, std::pair{1234567.89, "1234567.89"},
                                           std::pair{0.05, "0.05"}}) {
            EnsuciarPila();
            QCOMPARE(Servidor::DecimalRedondeado(valor, 2), QByteArray(texto));
        }
    }

    // What the engine cannot make answer as production, scripts/check-sql
    // refuses in a procedure script (and lets the right form pass).
    void revisionDeScripts_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("falla");   // what the check says; empty: it passes
        QTest::newRow("orden por fecha escrita")
            << "SELECT strftime('%d/%m/%Y', h.Fecha) AS \"Fecha::varchar(10)\" FROM H h ORDER BY Fecha DESC;"
            << "ORDER BY a date written as text";
        QTest::newRow("orden por la fecha") << "SELECT strftime('%d/%m/%Y', h.Fecha) AS F FROM H h ORDER BY h.Fecha DESC;" << "";
        QTest::newRow("orden ISO") << "SELECT strftime('%Y-%m-%d', h.Fecha) AS F FROM H h ORDER BY F;" << "";
        QTest::newRow("fecha escrita comparada")
            << "SELECT 1 FROM H WHERE strftime('%d/%m/%Y', Fecha) >= @Desde;" << "a date written as text compared";
        QTest::newRow("maximo de fecha escrita")
            << "SELECT max(strftime('%d/%m/%Y', Fecha)) AS M FROM H;" << "max() of a date written as text";
        QTest::newRow("meses desde cualquier dia")
            << "SELECT date(@Dia, '+1 month') AS \"@Fin\";" << "months or years added";
        QTest::newRow("meses desde el primero")
            << "SELECT printf('%04d-%02d-01', @A, @M) AS \"@Ini\";\nSELECT date(@Ini, '+1 month') AS \"@Fin\";" << "";
        QTest::newRow("importe calculado sin redondear")
            << "UPDATE PersonalReintegros SET Rendido = Rendido + @Monto WHERE Numero = @N;" << "Rendido computed and stored unrounded";
        QTest::newRow("importe redondeado")
            << "UPDATE PersonalReintegros SET Rendido = round(Rendido + @Monto, 4) WHERE Numero = @N;" << "";
        QTest::newRow("importe real en tabla de sesion")
            << "CREATE TEMP TABLE IF NOT EXISTS M (Id INT, Importe REAL);" << "Importe is an amount: declare it MONEY";
        QTest::newRow("importe dividido como entero")
            << "SELECT r.DesayunoImp / r.DesayunoCant AS V FROM PersonalReintegros r;" << "an amount divided as an integer";
        QTest::newRow("importe dividido por un real")
            << "SELECT r.DesayunoImp / 100.0 AS V FROM PersonalReintegros r;" << "";
    }
    void revisionDeScripts()
    {
        QFETCH(QString, sql);
        QFETCH(QString, falla);
        const QString fuentes = qEnvironmentVariable("ZOLM_FUENTES");
        QTemporaryDir carpeta;
        QFile archivo(carpeta.filePath(QStringLiteral("Prueba.sql")));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(sql.toUtf8());
        archivo.close();
        QProcess revision;
        revision.start(QStringLiteral("python3"), {fuentes + QStringLiteral("/scripts/check-sql"), archivo.fileName()});
        QVERIFY(revision.waitForFinished(60000));
        const QString salida = QString::fromUtf8(revision.readAllStandardOutput() + revision.readAllStandardError());
        QCOMPARE(revision.exitCode() != 0, !falla.isEmpty());
        QVERIFY2(salida.contains(falla), qPrintable(salida));
    }
};
ZOLM_PRUEBA(PruebaDialecto)
#include "tst_Dialecto.moc"
