// The vouchers one cash movement paid out: its voucher with what is still
// owed, the settlement opened on it with that amount, and a movement that
// paid nothing, where the commands that need a row say so.
#include <QPushButton>
#include <QTest>

#include "ValesDePrueba.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "staffpay/vales/GrillaVales.h"
#include "staffpay/vales/frmReintegrosPorMovimiento.h"

class PruebaReintegrosPorMovimiento : public QObject {
    Q_OBJECT

private slots:
    void vouchersDelMovimiento()
    {
        ValesDePrueba b;
        const QString orden = b.Valor(QStringLiteral("SELECT min(PagoOrden) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'P' "
                                                     "AND ARendir > Rendido"));
        const QString numero = b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE PagoOrden = ") + orden);
        frmReintegrosPorMovimiento w;
        w.Orden = orden.toInt();
        w.Cargar();
        QCOMPARE(w.windowTitle(), QStringLiteral("Reintegros del Movimiento: ") + orden);
        vaSpread* g = w.grdReintegros;
        QCOMPARE(g->MaxRows(), 1);
        QCOMPARE(GrillaVales::Texto(g, GrillaVales::Columna(g, "Numero"), 1).trimmed(), numero);
        g->SetActiveCell(1, 1);
        w.FijarRendir();
        QVERIFY(w.cmdRendir->isEnabled());
        QString reintegro, pendiente;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmRendicionDeReintegrosMultiple"), [&](QWidget* v) {
            reintegro = v->property("Reintegro").toString();
            pendiente = v->property("ImportePendiente").toString();
            v->close();
        });
        w.cmdRendir->click();
        QCOMPARE(reintegro, numero);
        const Importe debe = Importe::LeerO(b.Valor(QStringLiteral("SELECT ARendir - Rendido FROM PersonalReintegros WHERE PagoOrden = ") + orden));
        QCOMPARE(Importe::LeerO(pendiente), debe);
    }

    void movimientoSinVouchers()
    {
        ValesDePrueba b;
        frmReintegrosPorMovimiento w;
        w.Orden = 999999;
        w.Cargar();
        QCOMPARE(w.grdReintegros->MaxRows(), 0);
        QVERIFY(!w.cmdRendir->isEnabled());
        w.cmdConsultar->click();
        w.cmdCuentaCorriente->click();
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"No hay ningún reintegro seleccionado", "No hay personal seleccionado"}));
    }
};

ZOLM_PRUEBA(PruebaReintegrosPorMovimiento)
#include "tst_ReintegrosPorMovimiento.moc"
