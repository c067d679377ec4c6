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
    void aceptarConNumero()
    {
        QObject llamador;
        llamador.setProperty("Rendicion", -1);
        llamador.setProperty("Aceptar", false);
        frmPagoRendicionConfirmar w;
        w.callerForm = &llamador;
        w.fpNumeroRendicion->SetValor(4711);
        w.cmdAceptar->click();
        QVERIFY(w.Aceptado);
        QCOMPARE(llamador.property("Rendicion").toInt(), 4711);
        QVERIFY(llamador.property("Aceptar").toBool());
    }

    void cancelar()
    {
        QObject llamador;
        llamador.setProperty("Rendicion", -1);
        llamador.setProperty("Aceptar", true);
        frmPagoRendicionConfirmar w;
        w.callerForm = &llamador;
        w.fpNumeroRendicion->SetValor(12);
        w.cmdCancelar->click();
        QVERIFY(!w.Aceptado);
        QCOMPARE(llamador.property("Rendicion").toInt(), 0);
        QVERIFY(!llamador.property("Aceptar").toBool());
    }
};

ZOLM_PRUEBA(PruebaPagoRendicionConfirmar)
#include "tst_PagoRendicionConfirmar.moc"
