// The lists of what staff still owe: the staff of a company with their
// total and the overdue marked, and one person's vouchers pending, where
// settling the last one leaves nothing to act on.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Usuario.h"
#include "ValesDePrueba.h"
#include "platform/fpCurrency.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "staffpay/settlements/frmReintegrosConsultaLegajo.h"
#include "staffpay/settlements/frmRendicionDeReintegrosMultiple.h"
#include "staffpay/settlements/frmRendicionesPendientesPersonal.h"
#include "staffpay/vouchers/GrillaVales.h"

// Checks the pending-settlement windows against the database: each slot creates its own
// ValesDePrueba, sets the window's public key fields, calls Cargar, and compares grid, labels and
// buttons with figures queried directly from PersonalReintegros. The first two slots cover the
// company list, with and without pending staff. The last drives one person's list through a
// scripted settlement window and checks both the stored rows and the refreshed list.
class PruebaRendicionesPendientesPersonal : public QObject {
    Q_OBJECT

private slots:
    void personalConPendientes()
    {
        ValesDePrueba b;
        frmRendicionesPendientesPersonal w;
        w.Empresa = QStringLiteral("ZOL");
        w.Cargar();
        QCOMPARE(w.lblEmpresa->text().left(3), QStringLiteral("ZOL"));
        // Counts distinct Legajo because the grid has one row per person: someone with three
        // pending vouchers adds 1 here, not 3. Pending means Estado 'P' with ARendir above
        // Rendido.
        const int personas = b.Cuenta(QStringLiteral("SELECT count(DISTINCT Legajo) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'P' "
                                                     "AND ARendir > Rendido"));
        QCOMPARE(w.grdRendicionesPersonal->MaxRows(), personas);
        QVERIFY(w.cmdRendir->isEnabled());
        // Only the unsettled part counts: a voucher with 100 to account for and 40 already
        // accounted for adds 60.
        const Importe total = Importe::LeerO(b.Valor(QStringLiteral("SELECT sum(ARendir - Rendido) FROM PersonalReintegros WHERE Empresa = 'ZOL' "
                                                                    "AND Estado = 'P' AND ARendir > Rendido")));
        QCOMPARE(w.lblTotalPendienteRendicion->text(), total.Mostrado(2, true));
        vaSpread* g = w.grdRendicionesPersonal;
        const int vencido = GrillaVales::Columna(g, "Vencido");
        // Comparing two booleans checks both directions: a row with "1" in Vencido must have this
        // background in column 3, and a row without it must not.
        for (int f = 1; f <= g->MaxRows(); ++f)
            QCOMPARE(g->Efectivo(3, f).fondo == QColor(128, 255, 255), g->GetText(vencido, f) == QLatin1String("1"));
    }

    void empresaSinPendientes()
    {
        ValesDePrueba b;
        // Making Rendido equal to ARendir leaves no row that passes the ARendir > Rendido test,
        // while the vouchers themselves stay in the table.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Rendido = ARendir WHERE Empresa = 'RPA'"));
        frmRendicionesPendientesPersonal w;
        w.Empresa = QStringLiteral("RPA");
        w.Cargar();
        // Compares the whole list, so a second message would fail as well as a missing one.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay personal con reintegros pendientes de rendicion para esta empresa"});
        QCOMPARE(w.lblTotalPendienteRendicion->text(), QStringLiteral("$0.00"));
        QVERIFY(!w.cmdRendir->isEnabled());
    }

    // One person's vouchers: the fifth column hidden, the ninth totalled;
    // once the last one is settled the commands that act on a row go off.
    void vouchersDeUnaPersona()
    {
        ValesDePrueba b;
        // Picks a person with exactly one pending voucher, so that the grid starts with one row
        // and a single settlement empties it. The ordering keeps the choice repeatable.
        const QString legajo = b.Valor(QStringLiteral("SELECT Legajo FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'P' AND ARendir > Rendido "
                                                      "GROUP BY Legajo HAVING count(*) = 1 ORDER BY Legajo LIMIT 1"));
        frmReintegrosConsultaLegajo w;
        w.Empresa = QStringLiteral("ZOL");
        w.LegEmpresa = QStringLiteral("ZOL");
        w.Legajo = legajo;
        w.Cargar();
        QCOMPARE(w.grdPersonalReintegros->MaxRows(), 1);
        QCOMPARE(w.grdPersonalReintegros->ColWidth(5), 0.0);
        const QString pendiente = b.Valor(QStringLiteral("SELECT ARendir - Rendido FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'P' "
                                                         "AND Legajo = ") + legajo);
        QCOMPARE(w.lblTotalPendienteRendicion->text(), Importe::LeerO(pendiente).Mostrado(2, true));
        QVERIFY(w.lblLegajo->text().startsWith(legajo));
        // The settlement window, opened on the row clicked, settles it all in cash as the user types it.
        bool rendido = false;
        // Scripted before cmdRendir is pressed, since the settlement window is handled while that
        // press is still running.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmRendicionDeReintegrosMultiple"), [&](QWidget* v) {
            auto* r = static_cast<frmRendicionDeReintegrosMultiple*>(v);
            QVERIFY(Usuario::Mostrar(r));
            // The window must open already proposing the whole pending amount; typing that same
            // amount in the row then leaves nothing owed.
            QCOMPARE(r->fpARendir->Monto(), Importe::LeerO(pendiente));
            QVERIFY(Usuario::EscribirEnCelda(r->grdRendiciones, frmRendicionDeReintegrosMultiple::ColImporte, 1, Importe::LeerO(pendiente).Texto(),
                                             QKeySequence(Qt::Key_Tab)));
            QVERIFY(Usuario::Pulsar(r->cmdAceptar));
            // Said done, the cash handed back named with its movement of the agency's cash.
            QCOMPARE(Pruebas::TextosMostrados().size(), 1);
            QVERIFY2(Pruebas::TextosMostrados().constFirst().contains(
                         QStringLiteral(", entró en la caja de la agencia RET001 - Tráfico Retiro (movimiento de caja ")),
                     qPrintable(Pruebas::TextosMostrados().join(u'\n')));
            // Reached only if every check above passed: a failed QVERIFY or QCOMPARE returns from
            // the lambda alone, so the flag stays false and the outer test stops at its own check.
            // It also requires that accepting closed the window.
            rendido = r->isHidden();
        });
        QVERIFY(Usuario::Mostrar(&w));
        QVERIFY(Usuario::ClicCelda(w.grdPersonalReintegros, 1, 1));
        QVERIFY(Usuario::Pulsar(w.cmdRendir));
        QVERIFY(rendido);
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND ARendir > Rendido AND Legajo = ") + legajo),
                 QStringLiteral("0"));
        // Cargar is not called again here, so the window itself must have refreshed its grid,
        // total and buttons after the settlement.
        QCOMPARE(w.grdPersonalReintegros->MaxRows(), 0);
        QCOMPARE(w.lblTotalPendienteRendicion->text(), QStringLiteral("$0.00"));
        QVERIFY(!w.cmdRendir->isEnabled());
        QVERIFY(!w.cmdConsultar->isEnabled());
        QVERIFY(!w.cmdCuentaCorriente->isEnabled());
        // Going back must stay possible even with an empty list.
        QVERIFY(w.cmdVolver->isEnabled());
    }
};

ZOLM_PRUEBA(PruebaRendicionesPendientesPersonal)
#include "tst_RendicionesPendientesPersonal.moc"
