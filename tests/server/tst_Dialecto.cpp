// Where SQLite would answer otherwise than the production server, the
// engine answers as production does: a NULL formatted as a number.
#include "Pruebas.h"

#include <sqlite3.h>

#include "BaseDePrueba.h"
#include "ClientePrueba.h"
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

    // The values of the one row a statement answers, as the client reads them.
    static QStringList Fila(ClientePrueba& cliente, const QString& sql)
    {
        if (cliente.Ejecutar("{Call Prueba_Dialecto ('" + Comillas(sql) + "')}") != Db::SQL_SUCCESS)
            return {QStringLiteral("error: ") + cliente.Diagnosticos().join(u' ')};
        return cliente.Filas().value(0);
    }

private Q_SLOTS:
    void initTestCase() { RegistrarProcedimientoDePrueba(); }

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
    void printfDeNulo()
    {
        QFETCH(QString, expresion);
        QFETCH(QString, esperado);
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        if (esperado == u'*')
            esperado = RespuestaDeSqlite(expresion);
        QCOMPARE(Fila(cliente, "SELECT " + expresion + " AS X"), QStringList{esperado});
    }
};
ZOLM_PRUEBA(PruebaDialecto)
#include "tst_Dialecto.moc"
