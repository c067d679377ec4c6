// Windows-1252: the direct conversions to and from UTF-8 give what going
// through QString gives, for every character and for broken input.
#include <QTest>

#include "Pruebas.h"
#include "platform/Cp1252.h"

using namespace Plataforma;

namespace {
// Goes through UTF-16, so whatever QString::fromUtf8 makes of a broken sequence is what ACp1252
// receives; this result is the reference that Directo has to match.
QByteArray PorQString(const QByteArray& utf8) { return ACp1252(QString::fromUtf8(utf8)); }
QByteArray Directo(const QByteArray& utf8)
{
    // The buffer starts with text so that a conversion which appended to it, or returned early on
    // empty input and left it alone, would give a different result.
    QByteArray salida("previo");
    Utf8ACp1252(utf8.constData(), utf8.size(), salida);
    return salida;
}
} // namespace

class PruebaCp1252 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cadaBytePasaAUtf8ComoSuCaracter()
    {
        QByteArray todos;
        for (int b = 0; b < 256; ++b) {
            // The count-and-fill constructor makes byte 0 a real one-byte value and not the end of
            // a string.
            const QByteArray uno(1, char(b));
            QByteArray salida("previo");
            Cp1252AUtf8(uno.constData(), 1, salida);
            QCOMPARE(salida, DeCp1252(uno).toUtf8());
            todos.append(char(b));
        }
        QByteArray salida;
        Cp1252AUtf8(todos.constData(), todos.size(), salida);
        QCOMPARE(salida, DeCp1252(todos).toUtf8());
        // The buffer still holds the result for the 256 bytes, so empty input has to clear it.
        Cp1252AUtf8("", 0, salida);
        QCOMPARE(salida, QByteArray());
        // Every length, a byte past ASCII at every place: ASCII goes eight
        // bytes at a time, the rest one by one, into room given or made.
        for (int largo = 0; largo <= 40; ++largo)
            for (int lugar = 0; lugar <= largo; ++lugar) {
                QByteArray bytes(largo, 'a');
                for (int i = 0; i < largo; ++i)
                    bytes[i] = char('a' + i % 26);
                // When lugar equals largo nothing is replaced, which runs each length as pure
                // ASCII too.
                if (lugar < largo)
                    bytes[lugar] = '\x80';   // the euro sign: three bytes in UTF-8
                const QByteArray esperado = DeCp1252(bytes).toUtf8();
                // No Windows-1252 character needs more than three bytes in UTF-8, so 3 * largo is
                // enough room; the one extra byte is a guard that must still be '#' after the
                // call.
                QByteArray sala(3 * largo + 1, '#');
                // This overload returns the end of what it wrote, and the distance from the start
                // is the only measure of the result's length.
                const char* fin = Cp1252AUtf8(bytes.constData(), largo, sala.data());
                QCOMPARE(QByteArray(sala.constData(), fin - sala.constData()), esperado);
                QCOMPARE(sala.back(), '#');
                Cp1252AUtf8(bytes.constData(), largo, salida);
                QCOMPARE(salida, esperado);
            }
    }

    void losBytesPasanALaMatrizComoSusCaracteres()
    {
        QByteArray todos;
        for (int b = 0; b < 256; ++b)
            todos.append(char(b));
        // Each byte becomes one UTF-16 unit, so the room matches the byte count; a position left
        // unwritten would keep its x.
        std::u16string salida(todos.size(), u'x');
        DeCp1252(todos.constData(), todos.size(), salida.data());
        QCOMPARE(QStringView(salida), QStringView(DeCp1252(todos)));
    }

    void cadaCaracterDelPlanoBasicoVuelveComoPorQString()
    {
        // The counter is wider than 16 bits because a char16_t would wrap at 0xFFFF and the loop
        // would not end.
        for (char32_t u = 0; u < 0x10000; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF)
                continue;
            // The "a" that follows shows that reading resumes at the right byte: U+20AC gives E2
            // 82 AC 61.
            const QByteArray utf8 = QString(QChar(char16_t(u))).toUtf8() + "a";
            if (Directo(utf8) != PorQString(utf8))
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(uint(u), 4, 16, QChar(u'0'))));
        }
    }

    void laEntradaRotaVuelveComoPorQString_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("vacio") << QByteArray();
        QTest::newRow("ascii") << QByteArray("Viaje 12 de marzo");
        QTest::newRow("acentos y euro") << QByteArray("Ñandú \xE2\x82\xAC 5");
        QTest::newRow("emoji") << QByteArray("a\xF0\x9F\x98\x80z");
        QTest::newRow("emoji al final") << QByteArray("a\xF0\x9F\x98\x80");
        QTest::newRow("marca de orden") << QByteArray("\xEF\xBB\xBFhola");
        QTest::newRow("continuacion suelta") << QByteArray("a\x80z");
        // In the three cut rows the lead byte announces more bytes than remain: C3 stands alone,
        // E2 has one of its two, F0 has two of its three.
        QTest::newRow("cortado de dos") << QByteArray("a\xC3");
        QTest::newRow("cortado de tres") << QByteArray("a\xE2\x82");
        QTest::newRow("cortado de cuatro") << QByteArray("a\xF0\x9F\x98");
        QTest::newRow("sin continuacion") << QByteArray("a\xC3z");
        QTest::newRow("largo de mas dos") << QByteArray("a\xC0\x80z");
        QTest::newRow("largo de mas tres") << QByteArray("a\xE0\x80\x80z");
        QTest::newRow("largo de mas cuatro") << QByteArray("a\xF0\x80\x80\x80z");
        // ED A0 80 spells U+D800, half of a surrogate pair, and F4 90 80 80 in the next row spells
        // U+110000, one past the last code point.
        QTest::newRow("mitad de par") << QByteArray("a\xED\xA0\x80z");
        QTest::newRow("fuera de unicode") << QByteArray("a\xF4\x90\x80\x80z");
        QTest::newRow("byte prohibido") << QByteArray("a\xF5\x80\x80\x80z");
        QTest::newRow("ff") << QByteArray("a\xFFz");
    }
    void laEntradaRotaVuelveComoPorQString()
    {
        QFETCH(QByteArray, utf8);
        QCOMPARE(Directo(utf8), PorQString(utf8));
    }

    void asciiEsSoloSinBytesAltos()
    {
        for (int largo = 0; largo <= 20; ++largo) {
            QByteArray texto(largo, 'a');
            QVERIFY(EsAscii(texto.constData(), largo));
            for (int i = 0; i < largo; ++i) {
                texto[i] = char(0x80);
                QVERIFY(!EsAscii(texto.constData(), largo));
                // Putting the letter back leaves exactly one high byte in each pass, so every
                // index is tested on its own.
                texto[i] = 'a';
            }
        }
    }
};

ZOLM_PRUEBA(PruebaCp1252)

#include "tst_Cp1252.moc"
