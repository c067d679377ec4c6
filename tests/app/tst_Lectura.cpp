// Reading result sets into the query buffer: the text forms of every SQL
// type, check columns, name cuts, Campo and the row walk.

#include <QDateTime>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "AplicacionGuionada.h"
#include "app/LecturaBinaria.h"

using Pruebas::ConjuntoGuion;
using Pruebas::UnValor;

namespace {
// Boxes are compared as one string of text, title and icon number joined by "|"; this is the title
// part of the boxes raised for a driver failure.
const QString kTituloODBC = QStringLiteral("Error inesperado del driver ODBC");

// Long text of a repeating pattern.
QByteArray TextoLargoLectura(qsizetype largo)
{
    // The bytes start unset because the loop writes each of them. The value depends on the length
    // alone, so two calls give equal texts and a shorter text is the start of a longer one. With a
    // period of 26, a piece lost or repeated while reading shifts the letters and the comparison
    // fails, unless the slip is a multiple of 26.
    QByteArray t(largo, Qt::Uninitialized);
    for (qsizetype i = 0; i < largo; ++i)
        t[i] = char('a' + i % 26);
    return t;
}
} // namespace

// Each slot builds its own AplicacionGuionada, queues the driver's answer with Responder and then
// makes the call, so the answer must be in place before the statement runs. Qt Test runs a slot
// once for each row of the slot that has the same name plus _data. Expected boxes are part of most
// results: a right value with an extra box is a failure.
class PruebaLectura : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void conversiones_data()
    {
        // QFETCH asks for exactly these types, so a change here has to be made in conversiones()
        // too.
        QTest::addColumn<short>("tipo");
        QTest::addColumn<Db::Len>("largo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("esperado");

        // The parameters convert the literals to the declared column types. Streaming a plain 10
        // into a Db::Len column, or a char literal into a QString one, would not match the type Qt
        // Test has recorded for that column.
        auto fila = [](const char* caso, short tipo, Db::Len largo, const QVariant& valor,
                       const QString& esperado) {
            QTest::newRow(caso) << tipo << largo << valor << esperado;
        };
        using namespace Db::SqlTipo;
        // An invalid QVariant stands for SQL NULL. The rows using it show that NULL reads as empty
        // text for character, date and timestamp types, but as "0" for numbers.
        const QVariant nulo;
        fila("CHAR keeps its padding", CHAR, 6, "ab    ", "ab    ");
        // Byte F3 is ó and byte 80 is € in Windows-1252. Latin-1 would turn 80 into a control
        // character, so this row tells the two decodings apart.
        fila("VARCHAR from Windows-1252", VARCHAR, 10, QByteArray("Cami\xf3n \x80"), "Camión €");
        // The literal is split after \x18 because a hex escape takes every hex digit that follows,
        // and a, b and c are hex digits. Text ends at the CAN character, so one in first place
        // leaves nothing.
        fila("VARCHAR with CAN first", VARCHAR, 10,
             QByteArray("\x18"
                        "abc"),
             "");
        fila("VARCHAR cut at CAN", VARCHAR, 10,
             QByteArray("ab\x18"
                        "cd"),
             "ab");
        // The length 5 is given because the constructor would otherwise stop at the NUL, and the
        // "cd" after it would never reach the reader.
        fila("VARCHAR cut at NUL", VARCHAR, 10, QByteArray("ab\0cd", 5), "ab");
        fila("VARCHAR NULL", VARCHAR, 10, nulo, "");
        // A declared length of 0 says nothing of the real size; all 100,000 characters must still
        // arrive.
        fila("VARCHAR of unknown length", VARCHAR, 0, TextoLargoLectura(100'000),
             QString::fromLatin1(TextoLargoLectura(100'000)));
        // NUMERIC keeps the driver's own text, trailing zeros included, while DECIMAL goes through
        // a number: 1234.50 becomes "1234.5" further down.
        fila("NUMERIC as the driver writes it", NUMERIC, 12, "3.00", "3.00");
        fila("LONGVARCHAR in pieces", LONGVARCHAR, 2147483647, TextoLargoLectura(200'000),
             QString::fromLatin1(TextoLargoLectura(200'000)));
        // The CAN sits after 70,000 letters, so the cut has to be looked for in later pieces as
        // well. The "b" behind it must not show up.
        fila("LONGVARCHAR cut at CAN past the first piece", LONGVARCHAR, 2147483647,
             QByteArray(70'000, 'a')
                 + "\x18"
                   "b",
             QString(70'000, u'a'));
        fila("INTEGER", INTEGER, 10, 42, "42");
        fila("INTEGER negative", INTEGER, 10, -7, "-7");
        fila("SMALLINT", SMALLINT, 5, 5, "5");
        fila("TINYINT", TINYINT, 3, 255, "255");
        fila("BIT set", BIT, 1, 1, "1");
        fila("BIT clear", BIT, 1, 0, "0");
        fila("BIGINT", BIGINT, 19, 2147483647, "2147483647");
        fila("INTEGER NULL", INTEGER, 10, nulo, "0");
        // REAL is rounded to 7 significant digits: 1.2345678 gives 1.234568. A whole value that
        // needs 8 digits, such as 1e7, changes to exponent form.
        fila("REAL 7 digits", REAL, 7, 1.2345678f, "1.234568");
        fila("REAL below 1", REAL, 7, 0.5f, ".5");
        fila("REAL large", REAL, 7, 1e7f, "1E+07");
        fila("REAL NULL", REAL, 7, nulo, "0");
        fila("money loses trailing zeros", DECIMAL, 19, 1234.50, "1234.5");
        fila("DECIMAL below 1", DECIMAL, 19, 0.25, ".25");
        fila("FLOAT negative below 1", FLOAT, 15, -0.25, "-.25");
        fila("DOUBLE 15 digits", DOUBLE, 15, 1.0 / 3, ".333333333333333");
        fila("DOUBLE whole", DOUBLE, 15, 12.0, "12");
        fila("DOUBLE zero", DOUBLE, 15, 0.0, "0");
        // Fifteen digits still fit and stay whole; 1e15 needs sixteen and goes to exponent form.
        fila("DOUBLE 15 digit integer", DOUBLE, 15, 123456789012345.0, "123456789012345");
        fila("DOUBLE 1E+15", DOUBLE, 15, 1e15, "1E+15");
        fila("DOUBLE 1E+20", DOUBLE, 15, 1e20, "1E+20");
        // This is the smallest power of ten written without an exponent; 1e-5 in the next row
        // already becomes "1E-05", with two exponent digits.
        fila("DOUBLE .0001", DOUBLE, 15, 0.0001, ".0001");
        fila("DOUBLE 1E-05", DOUBLE, 15, 1e-5, "1E-05");
        fila("DOUBLE negative small", DOUBLE, 15, -1.5e-7, "-1.5E-07");
        fila("DOUBLE NULL", DOUBLE, 15, nulo, "0");
        // The sum is held as 0.30000000000000004. Rounded to 15 digits it is 0.300000000000000,
        // and without its trailing zeros and leading zero it reads ".3".
        fila("DOUBLE of 17 shortest digits rounds", DOUBLE, 15, 0.1 + 0.2, ".3");
        fila("DOUBLE a million stays whole", DOUBLE, 15, 1e6, "1000000");
        // The form has to be chosen after rounding. The value is below 1e15, but at 15 digits it
        // rounds up to 1e15, which no longer fits as a whole number.
        fila("DOUBLE rounding up to 1E+15", DOUBLE, 15, 999999999999999.9, "1E+15");
        fila("DOUBLE 1E+14 whole", DOUBLE, 15, 1e14, "100000000000000");
        fila("DOUBLE negative fraction", DOUBLE, 15, -123.0625, "-123.0625");
        fila("DATE", DATE, 10, QDate(2024, 3, 25), "25/03/2024");
        // A DATE in 1900 reads as empty, on 1 January and on 15 June alike. A TIMESTAMP of 1
        // January 1900 keeps its text, so the two types cannot share this rule.
        fila("DATE 01/01/1900", DATE, 10, QDate(1900, 1, 1), "");
        fila("DATE in 1900", DATE, 10, QDate(1900, 6, 15), "");
        fila("DATE NULL", DATE, 10, nulo, "");
        fila("TIMESTAMP drops the time", TIMESTAMP, 23,
             QDateTime(QDate(2024, 3, 25), QTime(14, 30)), "25/03/2024");
        fila("TIMESTAMP 01/01/1900", TIMESTAMP, 23, QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
             "01/01/1900");
        fila("TIMESTAMP NULL", TIMESTAMP, 23, nulo, "");
        // Hour, minute and second are written without padding, so 14:05:03 gives "14:5:3" and
        // midnight "0:0:0".
        fila("TIME as plain numbers", TIME, 8, QTime(14, 5, 3), "14:5:3");
        fila("TIME midnight", TIME, 8, QTime(0, 0, 0), "0:0:0");
        fila("WCHAR as CHAR", WCHAR, 4, "ab  ", "ab  ");
        fila("WVARCHAR as VARCHAR", WVARCHAR, 10, QByteArray("x\x18y"), "x");
        fila("WLONGVARCHAR as LONGVARCHAR", WLONGVARCHAR, 1073741823, "largo", "largo");
        fila("GUID as VARCHAR", GUID, 36, "6F9619FF-8B86-D011-B42D-00C04FC964FF",
             "6F9619FF-8B86-D011-B42D-00C04FC964FF");
        fila("TYPE_DATE as DATE", TYPE_DATE, 10, QDate(1900, 1, 1), "");
        fila("TYPE_TIME as TIME", TYPE_TIME, 8, QTime(7, 45, 0), "7:45:0");
        fila("TYPE_TIMESTAMP as TIMESTAMP", TYPE_TIMESTAMP, 23,
             QDateTime(QDate(2024, 12, 1), QTime(23, 59)), "01/12/2024");
        // SQL Server drivers' time and date-time-offset codes.
        fila("time as TIME", short(-154), 16, QTime(14, 30, 5), "14:30:5");
        fila("datetimeoffset as TIMESTAMP", short(-155), 34, QDateTime(QDate(2024, 3, 25), QTime(14, 30)),
             "25/03/2024");
    }

    void conversiones()
    {
        QFETCH(short, tipo);
        QFETCH(Db::Len, largo);
        QFETCH(QVariant, valor);
        QFETCH(QString, esperado);
        AplicacionGuionada a;
        a.odbc.Responder(UnValor(Col(QStringLiteral("Valor"), tipo, largo), valor));
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.Campo(1), esperado);
        // No conversion in the table may raise a box, those of NULL and cut text included.
        QCOMPARE(CajasMostradas(), QStringList());
    }

    // Doubles over every magnitude read as their rounding to 15 significant
    // digits does, in the buffer's own form.
    void doblesConQuinceCifras()
    {
        // The fixed seed makes the generator give the same sequence on each run, so a failure can
        // be repeated.
        std::mt19937_64 azar(30);
        ConjuntoGuion c;
        c.columnas = {Col(QStringLiteral("Valor"), Db::SqlTipo::DOUBLE, 15)};
        QStringList esperados;
        // The expected text is worked out apart from the reader: %.15g does the rounding, then the
        // exponent letter is raised and the zero before the point dropped. So -0.25 goes from
        // "-0.25" to "-.25", and 1e20 from "1e+20" to "1E+20". The value and its text are added
        // together, which keeps both lists in step.
        const auto agregar = [&](double v) {
            char texto[64];
            // snprintf returns the length without the closing NUL, which is the size fromLatin1
            // needs. The longest result, with sign, point, 15 digits and a three-digit exponent,
            // is far below 64 characters.
            QString e = QString::fromLatin1(texto, std::snprintf(texto, sizeof texto, "%.15g", v));
            e.replace(u'e', u'E');
            if (e.startsWith(QLatin1String("0.")))
                e.remove(0, 1);
            else if (e.startsWith(QLatin1String("-0.")))
                e.remove(1, 1);
            c.filas << QVariantList{v};
            esperados << e;
        };
        // Each pass adds three values, so one result set of 12,000 rows is loaded and walked.
        for (int i = 0; i < 4000; ++i) {
            double v = 0;
            // Random bits spread the values over the whole range of exponents, which a uniform
            // range of numbers would not. Patterns that are infinite or not a number are drawn
            // again, as they have no 15-digit form.
            do {
                const std::uint64_t bits = azar();
                // Copying the bytes is the defined way to read an integer's bits as a double; a
                // pointer cast would break the aliasing rules.
                std::memcpy(&v, &bits, sizeof v);
            } while (!std::isfinite(v));
            agregar(v);
            // Amounts as money and prices hold them, and neighbours of round figures.
            agregar(double(std::int64_t(azar() % 2'000'000) - 1'000'000) / 100);
            // The powers run from 1e-20 to 1e19, each moved by one representable step down or up.
            // At 15 digits such a neighbour rounds back to the power itself, so the one just below
            // 1e15 must read "1E+15".
            agregar(std::nextafter(std::pow(10.0, int(azar() % 40) - 20), (azar() & 1) ? 0.0 : 1e300));
        }
        AplicacionGuionada a;
        a.odbc.Responder(c);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        // The count is checked before the walk because MoveNext stays on the last row at the end:
        // a short load would otherwise show up as a puzzling wrong value.
        QCOMPARE(a.app.cantidad(), int(esperados.size()));
        for (const QString& esperado : std::as_const(esperados)) {
            QCOMPARE(a.app.Campo(1), esperado);
            a.app.MoveNext();
        }
    }

    void tiposSinLectura_data()
    {
        QTest::addColumn<short>("tipo");
        QTest::newRow("BINARY") << Db::SqlTipo::BINARY;
        QTest::newRow("VARBINARY") << Db::SqlTipo::VARBINARY;
        QTest::newRow("LONGVARBINARY") << Db::SqlTipo::LONGVARBINARY;
        QTest::newRow("unknown code") << short(-150);
    }

    // A column of a type with no reading stays empty and does not disturb the column after it or
    // the number of rows.
    void tiposSinLectura()
    {
        QFETCH(short, tipo);
        AplicacionGuionada a;
        ConjuntoGuion c;
        c.columnas = {Col("Dato", tipo, 8), Col("Nombre")};
        c.filas = {{QByteArray("\x01\x02"), "uno"}, {QByteArray("\x03"), "dos"}};
        a.odbc.Responder(c);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.cantidad(), 2);
        QCOMPARE(a.app.Campo("Dato"), QString());
        QCOMPARE(a.app.Campo("Nombre"), QString("uno"));
        const QString caja = QStringLiteral("Error tratando de asignar un tipo de dato|%1|%2")
                                 .arg(kTituloODBC)
                                 .arg(vb::vbCritical);
        // The box comes once for each row and not once for the column: two rows, two equal boxes.
        QCOMPARE(CajasMostradas(), QStringList({caja, caja}));
    }

    // A value that cannot be read, or does not fit, shows the statement
    // check's two boxes; loading goes on.
    void lecturaConAviso_data()
    {
        QTest::addColumn<short>("tipo");
        QTest::addColumn<Db::Len>("largo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QString>("mensajeDriver");
        QTest::newRow("integer that is not a number")
            << Db::SqlTipo::INTEGER << Db::Len(10) << QVariant("abc") << ""
            << "[OdbcGuion]Invalid character value for cast";
        // The value is 10,000,005 characters long and its first 9,999,999 are kept. The expected
        // text can be built by its own call because the pattern begins the same at any length.
        QTest::newRow("long text past the cap")
            << Db::SqlTipo::LONGVARCHAR << Db::Len(0) << QVariant(TextoLargoLectura(10'000'005))
            << QString::fromLatin1(TextoLargoLectura(9'999'999))
            << "[OdbcGuion]String data, right truncated";
    }

    void lecturaConAviso()
    {
        QFETCH(short, tipo);
        QFETCH(Db::Len, largo);
        QFETCH(QVariant, valor);
        QFETCH(QString, esperado);
        QFETCH(QString, mensajeDriver);
        AplicacionGuionada a;
        ConjuntoGuion c;
        c.columnas = {Col("Dato", tipo, largo), Col("Nombre")};
        // The 1 in the second row can be read under either type, so the boxes checked below come
        // from the first row alone.
        c.filas = {{valor, "uno"}, {1, "dos"}};
        a.odbc.Responder(c);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.Campo("Dato"), esperado);
        QCOMPARE(a.app.Campo("Nombre"), QString("uno"));
        QCOMPARE(a.app.cantidad(), 2);
        // The order counts: first the general box with the driver title, then the driver's own
        // message under the application title.
        QCOMPARE(CajasMostradas(),
                 QStringList({QStringLiteral("Error al ejecutar GetDAta|%1|%2")
                                  .arg(kTituloODBC)
                                  .arg(vb::vbCritical),
                              mensajeDriver + QStringLiteral("|Zolm - Tráfico|0")}));
    }

    // A text longer than its column's length (a computed column a driver
    // sizes by a default) is read whole, in pieces, with no box.
    void textoMasLargoQueSuColumnaSeLeeEntero_data()
    {
        QTest::addColumn<Db::Len>("largo");
        QTest::addColumn<QByteArray>("valor");
        QTest::newRow("de 3, seis letras") << Db::Len(3) << QByteArray("abcdef");
        // The closing "fin" proves that the end of the value was reached, which a run of equal
        // letters would not make plain: 8,003 bytes in a column declared as 255.
        QTest::newRow("de 255, ocho mil") << Db::Len(255) << QByteArray(8000, 'c') + "fin";
        QTest::newRow("de 255, más de un trozo") << Db::Len(255) << QByteArray(200'000, 'd') + "fin";
    }
    void textoMasLargoQueSuColumnaSeLeeEntero()
    {
        QFETCH(Db::Len, largo);
        QFETCH(QByteArray, valor);
        AplicacionGuionada a;
        ConjuntoGuion c;
        c.columnas = {Col("Dato", Db::SqlTipo::VARCHAR, largo), Col("Nombre")};
        // The short value after the long one shows that nothing of the longer text is left in the
        // next row.
        c.filas = {{valor, "uno"}, {"corto", "dos"}};
        a.odbc.Responder(c);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.Campo("Dato"), QString::fromLatin1(valor));
        QCOMPARE(a.app.Campo("Nombre"), QString("uno"));
        a.app.MoveNext();
        QCOMPARE(a.app.Campo("Dato"), QString("corto"));
        QCOMPARE(CajasMostradas(), QStringList());
    }

    // The rule has two conditions: the name starts with CHK in any case, and the value is exactly
    // "S" or "N". Then the value becomes "1" or "0". A lower-case "s", a padded "S " or a longer
    // text passes through unchanged.
    void columnasCheck_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("CHK S") << "CHKActivo"
                               << "S"
                               << "1";
        QTest::newRow("chk N") << "chkActivo"
                               << "N"
                               << "0";
        QTest::newRow("ChK S") << "ChK"
                               << "S"
                               << "1";
        QTest::newRow("CHK lower-case s") << "CHKActivo"
                                          << "s"
                                          << "s";
        QTest::newRow("CHK other text") << "CHKActivo"
                                        << "SI"
                                        << "SI";
        QTest::newRow("CHK padded S") << "CHKActivo"
                                      << "S "
                                      << "S ";
        QTest::newRow("plain column S") << "Activo"
                                        << "S"
                                        << "S";
        QTest::newRow("CHK not at the start") << "XCHK"
                                              << "N"
                                              << "N";
    }

    void columnasCheck()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        AplicacionGuionada a;
        // The declared length follows the value, so "S " reaches the reader with its blank and is
        // not taken for a plain "S".
        a.odbc.Responder(UnValor(Col(nombre, Db::SqlTipo::CHAR, valor.size()), valor));
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.Campo(nombre), esperado);
    }

    // Each loading method keeps a different number of characters of a column name: 28, 29 and 98.
    // The rows of 28 with ConsultarSQL and 40 with ConsultarSQLMR cover names that are left whole.
    void cortesDeNombre_data()
    {
        QTest::addColumn<int>("metodo");
        QTest::addColumn<int>("largoNombre");
        QTest::addColumn<int>("largoVisto");
        QTest::newRow("ConsultarSQL 40") << 0 << 40 << 28;
        QTest::newRow("ConsultarSQL 28") << 0 << 28 << 28;
        QTest::newRow("ConsultarSQLPuro 40") << 1 << 40 << 29;
        QTest::newRow("ConsultarSQLMR 40") << 2 << 40 << 40;
        QTest::newRow("ConsultarSQLMR 120") << 2 << 120 << 98;
    }

    void cortesDeNombre()
    {
        QFETCH(int, metodo);
        QFETCH(int, largoNombre);
        QFETCH(int, largoVisto);
        AplicacionGuionada a;
        const QString nombre = QString::fromLatin1(TextoLargoLectura(largoNombre));
        a.odbc.Responder(UnValor(Col(nombre), "valor"));
        const QString texto = QStringLiteral("{Call P}");
        // The numbers in the table select the method: 0 is ConsultarSQL, 1 is ConsultarSQLPuro and
        // 2 is ConsultarSQLMR.
        const bool cargo = metodo == 0 ? a.app.ConsultarSQL(Sentencia::Literal(texto))
            : metodo == 1              ? a.app.ConsultarSQLPuro(Sentencia::Literal(texto))
                                       : a.app.ConsultarSQLMR(true, Sentencia::Literal(texto), false);
        QVERIFY(cargo);
        QCOMPARE(a.app.VectorNombres(), QStringList(nombre.left(largoVisto)));
        QCOMPARE(a.app.Campo(nombre.left(largoVisto)), QString("valor"));
        // Lookup compares with the cut name, so the full name of a cut column is not found. With
        // ConsultarSQL a name of 40 letters answers to its first 28; asking with all 40 gives an
        // empty text and a "No existe" box.
        QCOMPARE(a.app.Campo(nombre), largoVisto == largoNombre ? QString("valor") : QString());
        QCOMPARE(Pruebas::TextosMostrados(),
                 largoVisto == largoNombre ? QStringList()
                                           : QStringList(QStringLiteral("No existe ") + nombre));
    }

    void campo_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("name in capitals") << "EMPRESA"
                                          << "E";
        QTest::newRow("name in lower case") << "servicio"
                                            << "S";
        QTest::newRow("number as text") << "2"
                                        << "S";
        // The leading digits decide and the rest is dropped: "3x" is column 3.
        QTest::newRow("leading number") << "3x"
                                        << "T";
        QTest::newRow("leading blanks") << " 2"
                                        << "S";
        // The third column really has this name, yet the text is read as the number 2 and gives
        // the second column's "S".
        QTest::newRow("a name that begins with digits is a number") << "2Turno"
                                                                    << "S";
        QTest::newRow("0 is no column") << "0"
                                        << "";
        QTest::newRow("past the last column") << "4"
                                              << "";
        QTest::newRow("unknown name") << "Nada"
                                      << "";
        QTest::newRow("empty name") << ""
                                    << "";
    }

    void campo()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, esperado);
        AplicacionGuionada a;
        ConjuntoGuion c;
        c.columnas = {Col("Empresa"), Col("Servicio"), Col("2Turno")};
        c.filas = {{"E", "S", "T"}};
        a.odbc.Responder(c);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.Campo(nombre), esperado);
        // An empty expected value can stand for "not found" here because no cell of the set is
        // empty. The box repeats the name just as it was asked for.
        const QStringList cajas = esperado.isEmpty()
            ? QStringList(QStringLiteral("No existe ") + nombre
                          + QStringLiteral("|Zolm - Tráfico|48"))
            : QStringList();
        QCOMPARE(CajasMostradas(), cajas);
    }

    // A name is looked up in the set it is asked of: the next call's set,
    // and the next set of the same call, hold other columns in other places.
    void unNombreSeBuscaEnElConjuntoLeido()
    {
        AplicacionGuionada a;
        ConjuntoGuion primero, segundo, tercero;
        primero.columnas = {Col("Empresa"), Col("Servicio")};
        primero.filas = {{"E", "S"}};
        segundo.columnas = {Col("Servicio"), Col("Fecha")};
        segundo.filas = {{"S2", "F2"}};
        tercero.columnas = {Col("Fecha"), Col("Servicio"), Col("Empresa")};
        tercero.filas = {{"F3", "S3", "E3"}};
        // Answers are used in the order they are queued: the first call takes one set, the second
        // call takes the answer that holds two.
        a.odbc.Responder(primero);
        Pruebas::RespuestaGuion dos;
        dos.conjuntos = {segundo, tercero};
        a.odbc.Responder(dos);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.Campo("Servicio"), QString("S"));
        QCOMPARE(a.app.Campo("empresa"), QString("E"));
        // Servicio moves from column 2 to column 1, and Empresa is gone. A position remembered
        // from the previous set would return "F2" here instead of "S2".
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Literal(QStringLiteral("{Call Q}")), false));
        QCOMPARE(a.app.Campo("Servicio"), QString("S2"));
        QCOMPARE(a.app.Campo("Fecha"), QString("F2"));
        QCOMPARE(a.app.Campo("empresa"), QString());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList("No existe empresa"));
        QVERIFY(a.app.HayMasResultados(false));
        // No new answer is queued, so F3, S3 and E3 can only come from the second set of the call
        // already made. The pending statement takes the place of new SQL, after HayMasResultados
        // has said there is more.
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Pendiente(), false));
        QCOMPARE(a.app.Campo("Servicio"), QString("S3"));
        QCOMPARE(a.app.Campo("empresa"), QString("E3"));
        QCOMPARE(a.app.Campo("Fecha"), QString("F3"));
    }

    void campoPorNumero()
    {
        AplicacionGuionada a;
        ConjuntoGuion c;
        c.columnas = {Col("A"), Col("B")};
        c.filas = {{"1", "2"}};
        a.odbc.Responder(c);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.Campo(2), QString("2"));
        // Column numbers start at 1, so 3 is past the end of two columns. It is reported like an
        // unknown name, with the number as its text.
        QCOMPARE(a.app.Campo(3), QString());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList("No existe 3"));
    }

    void recorridoDeFilas()
    {
        AplicacionGuionada a;
        ConjuntoGuion c;
        c.columnas = {Col("N", Db::SqlTipo::INTEGER, 10), Col("T")};
        c.filas = {{1, "uno"}, {2, "dos"}, {3, "tres"}};
        a.odbc.Responder(c);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.cantidad(), 3);
        QCOMPARE(a.app.FieldCount(), 2);
        QCOMPARE(a.app.Campo("T"), QString("uno"));
        // Moving back from the first row stays there.
        a.app.MovePrevious();
        QCOMPARE(a.app.Campo("N"), QString("1"));
        // Five steps over three rows stop at the third. The single step back that follows must
        // give "dos", which shows that the extra steps were not counted.
        for (int i = 0; i < 5; ++i)
            a.app.MoveNext();
        QCOMPARE(a.app.Campo("T"), QString("tres"));
        QCOMPARE(a.app.cantidad(), 3);
        a.app.MovePrevious();
        QCOMPARE(a.app.Campo("T"), QString("dos"));
        a.app.MoveFirst();
        QCOMPARE(a.app.Campo("T"), QString("uno"));
        QCOMPARE(a.app.VectorNombres(), QStringList({"N", "T"}));
        const MatrizTexto datos = a.app.VectorDatos();
        QCOMPARE(datos.Columnas(), 2);
        QCOMPARE(datos.Filas(), 3);
        // The column comes first and the row second, both from 1: this is column N of the third
        // row.
        QCOMPARE(datos.Valor(1, 3), QString("3"));
        QCOMPARE(datos.Valor(2, 2), QString("dos"));
    }

    // Values keep their text across the storage's blocks and pieces: many
    // rows, values longer than a piece, rewrites, and a copy that changes
    // apart from its original.
    void laMatrizGuardaCadaValorAlCrecer()
    {
        MatrizTexto m(3);
        // Column 2 of rows 7, 1007, 2007 and so on is a long text; row 7 holds 70,001 times "h".
        // The other cells are short and name their own place, such as "5·1", so a value stored in
        // the wrong cell is noticed.
        const auto valor = [](int fila, int columna) {
            return fila % 1000 == 7 && columna == 2 ? QString(70'000 + fila % 3, QChar(u'a' + fila % 26))
                                                    : QStringLiteral("%1·%2").arg(fila).arg(columna);
        };
        constexpr int kFilas = 20'000;
        for (int f = 1; f <= kFilas; ++f) {
            // A row has to be added before its cells are written; the new row's number is then the
            // row count.
            m.AgregarFila();
            for (int c = 1; c <= 3; ++c)
                m.FijarValor(c, f, valor(f, c));
        }
        // One rewrite is longer than the old value and the next one empties its cell. Both come
        // before the copy, so both matrices must hold them.
        m.FijarValor(1, 5, u"reescrito");
        m.FijarValor(3, 9, u"");
        MatrizTexto original = m;
        m.FijarValor(2, kFilas, u"solo en la copia");
        m.AgregarFila();
        QCOMPARE(m.Filas(), kFilas + 1);
        QCOMPARE(original.Filas(), kFilas);
        QCOMPARE(m.Vista(2, kFilas + 1), QStringView(u""));
        QCOMPARE(m.Valor(2, kFilas), QString("solo en la copia"));
        // Writing into the original after the copy leaves the copy alone.
        const MatrizTexto segunda = original;
        original.FijarValor(1, 1, u"solo en el original");
        QCOMPARE(segunda.Valor(1, 1), valor(1, 1));
        QCOMPARE(m.Valor(1, 1), valor(1, 1));
        QCOMPARE(original.Valor(1, 1), QString("solo en el original"));
        // The first cell gets its old text back so that the loop below can hold both matrices to
        // one set of expected values.
        original.FijarValor(1, 1, valor(1, 1));
        for (int f = 1; f <= kFilas; ++f)
            for (int c = 1; c <= 3; ++c) {
                const QString esperado = f == 5 && c == 1 ? QString("reescrito") : f == 9 && c == 3 ? QString() : valor(f, c);
                // The views are compared in place, and the first difference is reported with its
                // row and column, which a bare comparison of two texts would not tell.
                if (original.Vista(c, f) != esperado || segunda.Vista(c, f) != esperado)
                    QFAIL(qPrintable(QStringLiteral("row %1 column %2").arg(f).arg(c)));
            }
    }

    // The driver's Windows-1252 bytes are kept as the characters they stand
    // for; ASCII ones of every length as themselves.
    void laMatrizGuardaLosBytesDelDriver()
    {
        MatrizTexto m(2);
        {
            // The inner block ends the life of relleno before m is read. Fila starts a row and
            // each Valor fills the next column from the left, so the order of the calls decides
            // where a value lands.
            MatrizTexto::Relleno relleno(m);
            relleno.Fila();
            // The flag is true just for values made of ASCII bytes. False is also given to plain
            // ASCII further down, and the text must come out the same. Bytes F1, E9 and 80 are ñ,
            // é and €.
            relleno.Valor(QByteArrayView("Ca\xF1\xE9 \x80 5"), false);
            relleno.Valor(QByteArrayView(""), true);
            // A value longer than the first piece, and one of a piece of its own.
            relleno.Fila();
            relleno.Valor(QByteArray(5'000, 'y'), true);
            relleno.Valor(QByteArrayView("Ca\xF1\xE9 \x80 5"), false);
            relleno.Fila();
            relleno.Valor(QByteArray(100'000, 'x'), false);
            // A row given one value keeps the other empty.
            relleno.Fila();
            relleno.Valor(QByteArrayView("solo"), true);
            // Every length from 0 to 40 goes in under both flags, so short values, empty ones and
            // those of odd sizes take both ways. The literal has 41 characters, enough for the
            // longest.
            for (int largo = 0; largo <= 40; ++largo) {
                relleno.Fila();
                relleno.Valor(QByteArray("abcdefghijklmnopqrstuvwxyz0123456789ABCDE", largo), true);
                relleno.Valor(QByteArray("abcdefghijklmnopqrstuvwxyz0123456789ABCDE", largo), false);
            }
        }
        QCOMPARE(m.Filas(), 4 + 41);
        QCOMPARE(m.Valor(1, 1), QStringLiteral("Cañé € 5"));
        QCOMPARE(m.Valor(2, 1), QString());
        QCOMPARE(m.Valor(1, 2), QString(5'000, u'y'));
        QCOMPARE(m.Valor(2, 2), QStringLiteral("Cañé € 5"));
        QCOMPARE(m.Valor(1, 3), QString(100'000, u'x'));
        QCOMPARE(m.Valor(1, 4), QStringLiteral("solo"));
        QCOMPARE(m.Valor(2, 4), QString());
        for (int largo = 0; largo <= 40; ++largo) {
            const QString esperado = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDE").left(largo);
            // Four rows were written before the loop, so length 0 is in row 5 and length 40 in row
            // 45.
            QCOMPARE(m.Valor(1, 5 + largo), esperado);
            QCOMPARE(m.Valor(2, 5 + largo), esperado);
        }
    }

    // After a load without rows, or a failed call, there is no current row;
    // the rows of an earlier load do not come back.
    void sinFilaActual()
    {
        AplicacionGuionada a;
        ConjuntoGuion lleno;
        lleno.columnas = {Col("T")};
        lleno.filas = {{"uno"}, {"dos"}};
        a.odbc.Responder(lleno);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        ConjuntoGuion vacio;
        vacio.columnas = {Col("T")};
        a.odbc.Responder(vacio);
        // A call that succeeds without rows returns false, just as a failed one does; the count is
        // 0 in both cases.
        QVERIFY(!a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.cantidad(), 0);
        QCOMPARE(a.app.Campo("T"), QString());
        // The rows are loaded again so that the failed call has an earlier load to leave behind.
        a.odbc.Responder(lleno);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        Pruebas::RespuestaGuion error;
        error.rc = Db::SQL_ERROR;
        error.mensajes = {{"42000", 50000, "fallo"}};
        a.odbc.Responder(error);
        QVERIFY(!a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        // Stepping after the failure must not bring back "dos" from the load before.
        a.app.MoveNext();
        QCOMPARE(a.app.cantidad(), 0);
        QCOMPARE(a.app.Campo("T"), QString());
        // Reading T without a current row gives an empty text and no box; the one text shown is
        // the driver's message.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList("fallo"));
    }

    void cienMilFilas()
    {
        AplicacionGuionada a;
        ConjuntoGuion c;
        c.columnas = {Col("N", Db::SqlTipo::INTEGER, 10), Col("T", Db::SqlTipo::CHAR, 8)};
        constexpr int kFilas = 100'000;
        c.filas.reserve(kFilas);
        // The number is padded to seven digits, so with the F each text fills the 8 characters of
        // its column: row 100,000 is "F0100000".
        for (int i = 1; i <= kFilas; ++i)
            c.filas.append({i, QStringLiteral("F%1").arg(i, 7, 10, QLatin1Char('0'))});
        a.odbc.Responder(c);
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.cantidad(), kFilas);
        // The load leaves the first row current, so one step fewer than the number of rows ends on
        // the last.
        for (int i = 1; i < kFilas; ++i)
            a.app.MoveNext();
        QCOMPARE(a.app.Campo("N"), QString::number(kFilas));
        QCOMPARE(a.app.Campo("T"), QString("F0100000"));
    }

    // A fetch that answers anything but plain success ends the load.
    void avisoAlTraerFila()
    {
        AplicacionGuionada a;
        ConjuntoGuion c;
        c.columnas = {Col("T")};
        c.filas = {{"uno"}, {"dos"}, {"tres"}};
        c.filaConAviso = 1;
        a.odbc.Responder(c);
        // The call still returns true: the row already read is kept, and the rest of the three is
        // left out of both the count and the matrix.
        QVERIFY(a.app.ConsultarSQL(Sentencia::Literal(QStringLiteral("{Call P}"))));
        QCOMPARE(a.app.cantidad(), 1);
        QCOMPARE(a.app.VectorDatos().Filas(), 1);
    }

    void limpiarVectorDatos()
    {
        AplicacionGuionada a;
        a.odbc.Responder(UnValor(Col("", Db::SqlTipo::INTEGER, 10), 1));
        a.app.LimpiarVectorDatos();
        // Clearing is done by running a statement, so it needs an answer from the driver.
        // Afterwards the buffer holds one row with the value 1; it is not empty.
        QCOMPARE(a.odbc.Ejecutados(), QStringList("Select 1"));
        QCOMPARE(a.app.cantidad(), 1);
        QCOMPARE(a.app.Campo(1), QString("1"));
    }

    void tipoCeldaSQL_data()
    {
        QTest::addColumn<short>("tipo");
        QTest::addColumn<int>("celda"); // -1: none
        using namespace Db::SqlTipo;
        // Near relatives differ here: NUMERIC goes with the integers while DECIMAL goes with the
        // floating types, and BINARY has a cell type while VARBINARY has none.
        const std::pair<short, int> casos[] = {
            {CHAR, 1},       {DATE, 1},           {TIME, 1},         {TIMESTAMP, 1},
            {VARCHAR, 1},    {LONGVARCHAR, 1},    {WVARCHAR, 1},     {TYPE_TIMESTAMP, 1},
            {GUID, 1},       {NUMERIC, 3},        {INTEGER, 3},      {SMALLINT, 3},
            {BIT, 3},        {TINYINT, 3},        {BIGINT, 3},       {DECIMAL, 2},
            {FLOAT, 2},      {REAL, 2},           {DOUBLE, 2},       {BINARY, 5},
            {VARBINARY, -1}, {LONGVARBINARY, -1}, {short(-150), -1}, {short(-154), 1},
            {short(-155), 1},
        };
        for (const auto& [tipo, celda] : casos)
            QTest::addRow("type %d", tipo) << tipo << celda;
    }

    void tipoCeldaSQL()
    {
        QFETCH(short, tipo);
        QFETCH(int, celda);
        // A type without a cell gives an empty optional, which value_or turns into the -1 of the
        // table.
        QCOMPARE(ClsAplicacion::TipoCeldaSQL(tipo).value_or(-1), celda);
    }
};
ZOLM_PRUEBA(PruebaLectura)

class PruebaLecturaBinaria : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function, so hooks set by one test do not reach the next.
    void init() { Pruebas::LimpiarGanchos(); }

    // The call is read to its end: an error after the rows is a failed read.
    void fallaTrasLasFilas()
    {
        AplicacionGuionada a;
        Pruebas::RespuestaGuion r;
        r.conjuntos = {UnValor(Col(QStringLiteral("Nombre")), QStringLiteral("logo"))};
        a.odbc.Responder(r);
        const auto bien = LecturaBinaria::PrimeraFila(a.odbc, a.app.hstmt, Sentencia::Literal(QStringLiteral("{Call P}")), "Imagen");
        QVERIFY(!bien.fallo);
        // The texts are keyed by the column name in capitals: the column "Nombre" is found as
        // "NOMBRE".
        QCOMPARE(bien.fila->textos.value("NOMBRE"), QStringLiteral("logo"));
        // The same answer is used again with its rows unchanged; just its end now fails. Reading
        // the rows alone would look like a success, so the result must depend on what comes after
        // them.
        r.rcFin = Db::SQL_ERROR;
        r.mensajesFin = {{"42000", 2812, "[OdbcGuion]Could not find stored procedure 'NoExiste'."}};
        a.odbc.Responder(r);
        const auto mala = LecturaBinaria::TodasLasFilas(a.odbc, a.app.hstmt, Sentencia::Literal(QStringLiteral("{Call P}")), "Imagen");
        QVERIFY(mala.fallo);
        QCOMPARE(mala.error, QStringLiteral("[OdbcGuion]Could not find stored procedure 'NoExiste'."));
        // The cursor has to be closed on the failed path too.
        QVERIFY(!a.odbc.CursorAbierto());
    }
};
ZOLM_PRUEBA(PruebaLecturaBinaria)
#include "tst_Lectura.moc"
