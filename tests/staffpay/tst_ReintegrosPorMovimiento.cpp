// The vouchers one cash movement paid out: both of a payment, adding up to
// it, the settlement opened on the one still owing with that amount, and a
// movement that paid nothing, where the commands that need a row say so.
#include <QPushButton>
#include <QTest>

#include "Usuario.h"
#include "ValesDePrueba.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "staffpay/vouchers/frmReintegrosPorMovimiento.h"

class PruebaReintegrosPorMovimiento : public QObject {
    Q_OBJECT

private slots:
    // A payment of two vouchers at the counter: its cash movement lists both,
    // their authorised amounts adding up to the movement; the one still
    // owing opens its settlement with what it owes.
    void vouchersDelMovimiento()
    {
        ValesDePrueba b;
        const QStringList numeros = b.Valor(QStringLiteral("SELECT group_concat(Numero, ' ') FROM (SELECT Numero FROM PersonalReintegros "
                                                           "WHERE Empresa = 'ZOL' AND Estado = 'I' ORDER BY Numero LIMIT 2)"))
                                        .split(u' ');
        QCOMPARE(numeros.size(), 2);
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET TotalAutorizado = 1500.25, ARendir = 0, Rendido = 0 WHERE Empresa = 'ZOL' "
                             "AND Numero = ") + numeros[0]);
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET TotalAutorizado = 999.75, ARendir = 400, Rendido = 0 WHERE Empresa = 'ZOL' "
                             "AND Numero = ") + numeros[1]);
        const QString orden = b.Pagar(QStringLiteral("ZOL"), {numeros[0].toInt(), numeros[1].toInt()});
        QVERIFY(!orden.isEmpty());
        QCOMPARE(b.Valor(QStringLiteral("SELECT Tipo || ' ' || printf('%.2f', Importe) FROM Agencias_CtaCte WHERE MovimientoId = ") + orden),
                 QStringLiteral("R+ 2500.00"));
        frmReintegrosPorMovimiento w;
        w.Orden = orden.toInt();
        QVERIFY(w.Cargar());
        QVERIFY(Usuario::Mostrar(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Reintegros del Movimiento: ") + orden);
        vaSpread* g = w.grdReintegros;
        QCOMPARE(g->MaxRows(), 2);
        QStringList listados;
        Importe autorizado;
        int debe = 0;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            listados << GrillaVales::Texto(g, GrillaVales::Columna(g, "Numero"), f).trimmed();
            autorizado += GrillaVales::Monto(g, GrillaVales::Columna(g, "Autorizado"), f);
            if (listados.last() == numeros[1])
                debe = f;
        }
        QCOMPARE(listados, numeros);
        QCOMPARE(autorizado, Importe::DeUnidades(2500));
        QVERIFY(Usuario::ClicCelda(g, 2, debe));
        QVERIFY(w.cmdRendir->isEnabled());
        QString reintegro, pendiente;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmRendicionDeReintegrosMultiple"), [&](QWidget* v) {
            reintegro = v->property("Reintegro").toString();
            pendiente = v->property("ImportePendiente").toString();
            v->close();
        });
        QVERIFY(Usuario::Pulsar(w.cmdRendir));
        QCOMPARE(reintegro, numeros[1]);
        QCOMPARE(Importe::LeerO(pendiente), Importe::DeUnidades(400));
        // The one that owes nothing has nothing to settle.
        QVERIFY(Usuario::ClicCelda(g, 2, debe == 1 ? 2 : 1));
        QVERIFY(!w.cmdRendir->isEnabled());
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
