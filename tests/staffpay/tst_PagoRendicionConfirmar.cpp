// The payment confirmation writes its answer into the window that opened
// it: the settlement number typed when accepted (by mouse or by its
// letter); no, and no number, when cancelled by its button, Escape or the
// close box.
#include <QPushButton>
#include <QTest>

#include "Pruebas.h"
#include "Usuario.h"
#include "platform/fpLongInteger.h"
#include "staffpay/vouchers/frmPagoRendicionConfirmar.h"

class PruebaPagoRendicionConfirmar : public QObject {
    Q_OBJECT

private slots:
    void responde_data()
    {
        QTest::addColumn<QString>("salida");
        QTest::addColumn<bool>("aceptar");
        QTest::addColumn<int>("rendicion");
        QTest::newRow("Aceptar con el mouse") << "Aceptar" << true << 4711;
        QTest::newRow("Aceptar con su letra") << "Alt+A" << true << 4711;
        QTest::newRow("Cancelar") << "Cancelar" << false << 0;
        QTest::newRow("Escape") << "Escape" << false << 0;
        QTest::newRow("caja de cierre") << "cierre" << false << -1;
    }
    void responde()
    {
        QFETCH(QString, salida);
        QFETCH(bool, aceptar);
        QFETCH(int, rendicion);
        // The caller takes "no" before it opens the dialog.
        QObject llamador;
        llamador.setProperty("Rendicion", -1);
        llamador.setProperty("Aceptar", false);
        frmPagoRendicionConfirmar w;
        w.callerForm = &llamador;
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::EscribirSobre(w.fpNumeroRendicion, QStringLiteral("4711")));
        if (salida == QLatin1String("Aceptar"))
            QVERIFY(Usuario::Pulsar(w.cmdAceptar));
        else if (salida == QLatin1String("Cancelar"))
            QVERIFY(Usuario::Pulsar(w.cmdCancelar));
        else if (salida == QLatin1String("cierre"))
            QVERIFY(Usuario::CajaDeCierre(&w));
        else
            QVERIFY(Usuario::Tecla(QKeySequence(salida)));
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(w.Aceptado, aceptar);
        QCOMPARE(llamador.property("Rendicion").toInt(), rendicion);
        QCOMPARE(llamador.property("Aceptar").toBool(), aceptar);
    }
};

ZOLM_PRUEBA(PruebaPagoRendicionConfirmar)
#include "tst_PagoRendicionConfirmar.moc"
