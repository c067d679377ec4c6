// The money type: every form the server and the fields write, read exactly;
// rounding at the fourth decimal half to even; halving; the shown forms.
#include <QTest>

#include "Pruebas.h"
#include "platform/Importe.h"

// Amounts are checked as whole ten-thousandths in a 64-bit integer, so 1 unit is 10000 and
// comparisons are exact. The slots work in pairs: Qt Test runs the one ending in _data first and
// then the other once per row, fetching columns by name and type.
class PruebaImporte : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seLeeCadaFormaDelServidor_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<qint64>("diezmilesimos");
        // For a text that must be refused the last value is a filler: the test compares it only
        // when the text is valid.
        const auto fila = [](const char* nombre, const char* texto, bool valido, qint64 d) {
            QTest::newRow(nombre) << QString::fromUtf8(texto) << valido << d;
        };
        fila("entero", "1234", true, 12340000);
        fila("un decimal", "1234.5", true, 12345000);
        fila("sin entero", ".5", true, 5000);
        fila("negativo sin entero", "-.25", true, -2500);
        fila("ceros", "3.00", true, 30000);
        fila("signo mas", "+7", true, 70000);
        fila("cuatro decimales", "0.0001", true, 1);
        fila("exponente", "1.5E+3", true, 15000000);
        fila("exponente negativo", "2e-4", true, 2);
        // 10^14 units are 10^18 ten-thousandths, which still fits in 64 bits (the limit is about
        // 9.22 * 10^18); 1E+20 would need 10^24 and is refused.
        fila("exponente grande", "1E+14", true, 1000000000000000000);
        fila("exponente fuera de rango", "1E+20", false, 0);
        fila("miles", "1,500.00", true, 15000000);
        fila("simbolo y miles", "$1,234.50", true, 12345000);
        fila("simbolo negativo", "-$1,500", true, -15000000);
        fila("blancos", "  42.1 ", true, 421000);
        fila("cero negativo", "-0.00", true, 0);
        // Half a ten-thousandth goes to the even neighbour: 0.5 gives 0, and 1.5 in the next row
        // gives 2. Any digit past the half decides by itself, so 0.51 gives 1.
        fila("mitad hacia par abajo", "0.00005", true, 0);
        fila("mitad hacia par arriba", "0.00015", true, 2);
        fila("pasada la mitad", "0.000051", true, 1);
        // This is 24999.4999 ten-thousandths. Rounding digit by digit would climb to 25000;
        // rounding once, on all the digits, gives 24999.
        fila("bajo la mitad", "2.49994999", true, 24999);
        fila("mitad negativa", "-0.00025", true, -2);
        // Too small to hold is not an error: it rounds to zero and stays valid, while too large is
        // refused.
        fila("diminuto", "1E-30", true, 0);
        fila("letras", "abc", false, 0);
        fila("vacio", "", false, 0);
        fila("solo punto", ".", false, 0);
        fila("solo signo", "-", false, 0);
        // A comma only groups thousands, so it needs three digits after it and at least one
        // before; 12,50 is refused rather than read as twelve and a half.
        fila("miles mal agrupados", "1,5", false, 0);
        fila("miles sin entero", ",500", false, 0);
        fila("dos puntos", "1.2.3", false, 0);
        fila("exponente vacio", "1E", false, 0);
        fila("coma decimal", "12,50", false, 0);
        // Times 10000 this is 9223372036854780000, just above the 64-bit maximum of
        // 9223372036854775807, which the next row reaches exactly.
        fila("fuera de rango", "922337203685478", false, 0);
        fila("el mayor", "922337203685477.5807", true, std::numeric_limits<qint64>::max());
    }
    void seLeeCadaFormaDelServidor()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(qint64, diezmilesimos);
        const std::optional<Importe> leido = Importe::Leer(texto);
        QCOMPARE(leido.has_value(), valido);
        if (valido)
            QCOMPARE(leido->Diezmilesimos(), diezmilesimos);
        // The fallback of -1 unit, -10000 here, equals no valid row's result, so a refused text
        // can't be mistaken for one read as zero.
        QCOMPARE(Importe::LeerO(texto, Importe::DeUnidades(-1)).Diezmilesimos(), valido ? diezmilesimos : -10000);
    }

    void seMuestraConDosDecimalesYVuelveALeerse_data()
    {
        QTest::addColumn<qint64>("diezmilesimos");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("llano");
        QTest::addColumn<QString>("texto");
        QTest::newRow("miles") << qint64(12345000) << "$1,234.50" << "1234.50" << "1234.5";
        QTest::newRow("negativo") << qint64(-2500) << "-$0.25" << "-0.25" << "-0.25";
        QTest::newRow("cero") << qint64(0) << "$0.00" << "0.00" << "0";
        // Two decimals are only for show: 12345 appears as $1.23, while Texto keeps 1.2345.
        QTest::newRow("redondeo al mostrar") << qint64(12345) << "$1.23" << "1.23" << "1.2345";
        QTest::newRow("millones") << qint64(12345678900000) << "$1,234,567,890.00" << "1234567890.00" << "1234567890";
    }
    void seMuestraConDosDecimalesYVuelveALeerse()
    {
        QFETCH(qint64, diezmilesimos);
        QFETCH(QString, mostrado);
        QFETCH(QString, llano);
        QFETCH(QString, texto);
        const Importe i = Importe::DeDiezmilesimos(diezmilesimos);
        QCOMPARE(i.Mostrado(), mostrado);
        QCOMPARE(i.Mostrado(2, false), llano);
        QCOMPARE(i.Texto(), texto);
        // What the program writes reads back to the same amount.
        QCOMPARE(Importe::Leer(i.Texto())->Diezmilesimos(), diezmilesimos);
        // Four decimals are needed for the way back; the two-decimal form of 12345 would read as
        // 12300.
        QCOMPARE(Importe::Leer(i.Mostrado(4))->Diezmilesimos(), diezmilesimos);
    }

    // The divisor is a plain number, not an amount. Halves go to the even neighbour on both sides
    // of zero: 5 / 2 = 2.5 gives 2, 7 / 2 = 3.5 gives 4, and -7 / 2 gives -4. Other remainders go
    // to the nearest, so 2 / 3 gives 1.
    void dividirRedondeaAlParYSumarEsExacto_data()
    {
        QTest::addColumn<qint64>("diezmilesimos");
        QTest::addColumn<qint64>("divisor");
        QTest::addColumn<qint64>("cociente");
        QTest::newRow("exacto") << qint64(800000) << qint64(2) << qint64(400000);
        QTest::newRow("mitad baja al par") << qint64(5) << qint64(2) << qint64(2);
        QTest::newRow("mitad sube al par") << qint64(7) << qint64(2) << qint64(4);
        QTest::newRow("negativa al par") << qint64(-5) << qint64(2) << qint64(-2);
        QTest::newRow("negativa sube") << qint64(-7) << qint64(2) << qint64(-4);
        QTest::newRow("tercios") << qint64(1000000) << qint64(3) << qint64(333333);
        QTest::newRow("dos tercios") << qint64(2) << qint64(3) << qint64(1);
        QTest::newRow("divisor negativo") << qint64(7) << qint64(-2) << qint64(-4);
    }
    void dividirRedondeaAlParYSumarEsExacto()
    {
        QFETCH(qint64, diezmilesimos);
        QFETCH(qint64, divisor);
        QFETCH(qint64, cociente);
        QCOMPARE(Importe::DeDiezmilesimos(diezmilesimos).Dividido(divisor).Diezmilesimos(), cociente);
    }

    void sumaDeDecimalesSinErrorDeComaFlotante()
    {
        // 0.1 added ten times is exactly 1 (as a double it is not).
        Importe suma;
        // The sum starts from a default amount, so this also relies on that being zero.
        for (int i = 0; i < 10; ++i)
            suma += *Importe::Leer(QStringLiteral("0.1"));
        QCOMPARE(suma, Importe::DeUnidades(1));
        // Results below zero are allowed, and Texto writes no decimals for a whole amount.
        QCOMPARE((Importe::DeUnidades(100) - *Importe::Leer(QStringLiteral("160"))).Texto(), QStringLiteral("-60"));
        QVERIFY(*Importe::Leer(QStringLiteral("-.01")) < Importe());
        QCOMPARE(Importe::DeUnidades(3).Por(7), Importe::DeUnidades(21));
        QCOMPARE((-Importe::DeUnidades(5)).Texto(), QStringLiteral("-5"));
    }
};

ZOLM_PRUEBA(PruebaImporte)

#include "tst_Importe.moc"
