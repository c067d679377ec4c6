// What the fares and agencies windows share: departures as the calls carry
// them and colour numbers.
#include <QTest>

#include "Pruebas.h"
#include "pricing/ComunPrecios.h"

class PruebaComunPrecios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laSalidaDeUnaGrillaVaConElMesPrimero()
    {
        // The 3rd of April: blanks around both parts are dropped and the day and month change
        // places.
        QCOMPARE(ComunPrecios::SalidaMesPrimero(" 03/04/2024 ", " 10:30 "), QStringLiteral("04/03/2024 10:30"));
        QCOMPARE(ComunPrecios::SalidaMesPrimero("17/12/2026 0:30"), QStringLiteral("12/17/2026 00:30"));
        // 31 February does not exist, so the result is empty and not a date moved into March.
        QCOMPARE(ComunPrecios::SalidaMesPrimero("31/02/2026", "10:00"), QString());
        QCOMPARE(ComunPrecios::SalidaMesPrimero(""), QString());
    }

    void laSalidaDelLlamadorSeLeeConElDiaPrimero_data()
    {
        QTest::addColumn<QString>("dada");
        QTest::addColumn<QString>("enviada");
        QTest::newRow("la del tablero") << "17/12/2026 00:30" << "12/17/2026 00:30";
        // Both readings are possible here; day first wins, so this is 4 March.
        QTest::newRow("dudosa, como el tablero") << "04/03/2024 10:30" << "03/04/2024 10:30";
        QTest::newRow("con segundos") << "04/03/2024 10:30:00" << "03/04/2024 10:30";
        QTest::newRow("iso") << "2026-12-17 00:30" << "12/17/2026 00:30";
        // 17 cannot be a month, so the text is read as month first and stays as it is.
        QTest::newRow("ya con el mes primero") << "12/17/2026 00:30" << "12/17/2026 00:30";
        QTest::newRow("blancos") << "  17/12/2026   00:30 " << "12/17/2026 00:30";
        // Text that is no date comes back unchanged, where SalidaMesPrimero gives an empty one.
        QTest::newRow("no es fecha") << "mañana" << "mañana";
    }
    void laSalidaDelLlamadorSeLeeConElDiaPrimero()
    {
        QFETCH(QString, dada);
        QFETCH(QString, enviada);
        QCOMPARE(ComunPrecios::SalidaDelLlamador(dada), enviada);
    }

    void losNumerosDeColorSonRojoMasVerdeMasAzul()
    {
        QCOMPARE(ComunPrecios::NumeroDeColor(QColor(10, 20, 30)), qint64(10 + 256 * 20 + 65536 * 30));
        // 16744576 is 128 + 256 * 128 + 65536 * 255, and text that is not a number gives black.
        QCOMPARE(ComunPrecios::ColorDeNumero(QStringLiteral("16744576")), QColor(128, 128, 255));
        QCOMPARE(ComunPrecios::ColorDeNumero(QStringLiteral("rojo")), QColor(Qt::black));
    }
};

ZOLM_PRUEBA(PruebaComunPrecios)

#include "tst_ComunPrecios.moc"
