#include "Pruebas.h"

#include "app/Desencrypt.h"
#include "app/Encrypt.h"

#include <QRegularExpression>

// Reference vectors. The author's own published vectors were not at hand, so
// these were computed with a separate transliteration of Pukall's published
// PC1-128 reference code (its register-level form with the ax/bx/cx/dx/si
// swaps and the letter-pair output "a" + nibble), with Windows-1252 bytes.
class PruebaCifrado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vectoresDeReferencia_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("plano");
        QTest::addColumn<QString>("cifrado");
        QTest::newRow("clave de marca") << "tambelune" << "Zolm - Tráfico" << "eiecfjkeekaofciogaplcdmifhgk";
        QTest::newRow("16 caracteres") << "0123456789ABCDEF" << "CLAVE1XYZ" << "kaaebfnjmpllpnogpc";
        QTest::newRow("clave vacia, una letra") << "" << "A" << "cf";
        QTest::newRow("clave vacia") << "" << "Hola" << "cmphjjah";
        QTest::newRow("frase") << "Remsaalps!123456" << "This is a test." << "knkhdefjjhbdabdlmfdjppfophacfm";
        QTest::newRow("clave larga") << QString("clave de más de dieciséis") << "abc" << "oopggl";
        QTest::newRow("fuera de ASCII") << QString("ñandú€") << QString("Año 2024: ¿sí?")
                                        << "nbbendjjhmiehobnbnplkioddjjj";
    }
    void vectoresDeReferencia()
    {
        QFETCH(QString, clave);
        QFETCH(QString, plano);
        QFETCH(QString, cifrado);
        QCOMPARE(Encrypt::Encriptar(clave, plano), cifrado);
        QCOMPARE(Desencrypt::Desencriptar(clave, cifrado), plano);
    }

    void vacioDaVacio()
    {
        QCOMPARE(Encrypt::Encriptar("tambelune", ""), QString());
        QCOMPARE(Desencrypt::Desencriptar("tambelune", ""), QString());
        QCOMPARE(Encrypt::Encriptar("", ""), QString());
    }

    void idaYVueltaConTodosLosBytes()
    {
        QString plano;
        for (int b = 1; b < 256; ++b)
            if (b < 0x80 || b > 0x9F)
                plano += QChar(b);
        plano += QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
        const QString cifrado = Encrypt::Encriptar("K3y!", plano);
        QCOMPARE(cifrado.size(), plano.size() * 2);
        QVERIFY(QRegularExpression("^[a-p]*$").match(cifrado).hasMatch());
        QCOMPARE(Encrypt::Encriptar("K3y!", plano), cifrado);
        QCOMPARE(Desencrypt::Desencriptar("K3y!", cifrado), plano);
        const QString otra = Desencrypt::Desencriptar("K3y?", cifrado);
        QCOMPARE(otra.size(), plano.size());
        QVERIFY(otra != plano);
    }

    void soloCuentanLosPrimeros16DeLaClave()
    {
        QCOMPARE(Encrypt::Encriptar("ABCDEFGHIJKLMNOPqrs", "secreto"),
                 Encrypt::Encriptar("ABCDEFGHIJKLMNOPxyz", "secreto"));
        QVERIFY(Encrypt::Encriptar("ABCDEFGHIJKLMNO", "secreto") != Encrypt::Encriptar("ABCDEFGHIJKLMNP", "secreto"));
    }

    void cambiarUnCaracterNoTocaLosAnteriores()
    {
        const QString a = Encrypt::Encriptar("clave", "PASAJERO1");
        const QString b = Encrypt::Encriptar("clave", "PASAJFRO1");
        QCOMPARE(a.left(10), b.left(10));
        QVERIFY(a.mid(10, 2) != b.mid(10, 2));
    }

    void textoQueNoEsDeLetrasNoFalla()
    {
        // Odd length: the last letter serves as both letters of its pair.
        QCOMPARE(Desencrypt::Desencriptar("", "cfc"), Desencrypt::Desencriptar("", "cfcc"));
        QCOMPARE(Desencrypt::Desencriptar("x", "Z9 ~").size(), 2);
    }
};
ZOLM_PRUEBA(PruebaCifrado)
#include "tst_Cifrado.moc"
