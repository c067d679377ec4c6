// The payment confirmation writes its answer into the window that opened
// it: the number typed when accepted, nothing and no when cancelled.
#include <QPushButton>
#include <QTest>

#include "Pruebas.h"
#include "platform/fpLongInteger.h"
#include "staffpay/vales/frmPagoRendicionConfirmar.h"

class PruebaPagoRendicionConfirmar : public QObject {
    Q_OBJECT

private slots:
    void responde_data()
    {
        QTest::addColumn<bool>("aceptar");
        QTest::addColumn<int>("rendicion");
        QTest::newRow("aceptar con número") << true << 4711;
        QTest::newRow("cancelar") << false << 0;
    }
    void responde()
    {
        QFETCH(bool, aceptar);
        QFETCH(int, rendicion);
        QObject llamador;
        llamador.setProperty("Rendicion", -1);
        llamador.setProperty("Aceptar", !aceptar);
        frmPagoRendicionConfirmar w;
        w.callerForm = &llamador;
        w.fpNumeroRendicion->SetValor(4711);
        (aceptar ? w.cmdAceptar : w.cmdCancelar)->click();
        QCOMPARE(w.Aceptado, aceptar);
        QCOMPARE(llamador.property("Rendicion").toInt(), rendicion);
        QCOMPARE(llamador.property("Aceptar").toBool(), aceptar);
    }
};

ZOLM_PRUEBA(PruebaPagoRendicionConfirmar)
#include "tst_PagoRendicionConfirmar.moc"
