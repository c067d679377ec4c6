// The view of one voucher: the compensations total and the figures it
// moves, the tabs shown by what the voucher has, the proposed values that
// differ, and the settlement report of the chosen settlement.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "Usuario.h"
#include "ValesDePrueba.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/frmReintegrosConsulta.h"

// Each case gets its own ValesDePrueba, changes rows in it by SQL where needed, opens the view on
// one voucher through Abrir, and compares the widgets with figures known beforehand. The rows must
// be written before Abrir, because it loads the view once and no case loads it again. Expected
// amounts are read from the tables or written as literals, so the view is not checked against
// itself. The printing case also drives the window with simulated clicks, and so has to show it
// first.
class PruebaReintegrosConsulta : public QObject {
    Q_OBJECT
    using C = frmReintegrosConsulta;

    // Fills in the inputs before Cargar, which works from them, and hands the window to the
    // caller. The window gets a pointer to b.reporte, so b has to outlive it: the cases declare b
    // before w, and locals are destroyed in reverse order.
    static std::unique_ptr<C> Abrir(ValesDePrueba& b, const QString& numero)
    {
        auto w = std::make_unique<C>();
        w->Empresa = QStringLiteral("ZOL");
        w->Reintegro = numero;
        w->LlamadoTrafico = true;
        w->ObjetoCrystal = &b.reporte;
        w->Cargar();
        return w;
    }

private slots:
    // The amounts are pasted into the INSERT as text. The total serves twice: as the exact label
    // text and, read through LeerO, as an amount. So 10 and 5.5 must show as "$15.50", with both
    // decimals.
    void compensaciones_data()
    {
        QTest::addColumn<QStringList>("montos");
        QTest::addColumn<QString>("total");
        QTest::newRow("sin compensaciones") << QStringList{} << "$0.00";
        QTest::newRow("10.00 y 5.50") << QStringList{"10", "5.5"} << "$15.50";
    }
    void compensaciones()
    {
        QFETCH(QStringList, montos);
        ValesDePrueba b;
        const QString n = b.Valor(QStringLiteral("SELECT max(Numero) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'I' AND Tipo <> 'GU'"));
        // All the compensation rows of a case name this same voucher as the one compensated; only
        // their amounts differ.
        const QString otro = b.Valor(QStringLiteral("SELECT min(Numero) FROM PersonalReintegros WHERE Empresa = 'ZOL'"));
        for (const QString& m : montos)
            b.Sql(QStringLiteral("INSERT INTO PersonalReintegrosCompensaciones (Empresa, Numero, NumeroCompensado, Monto, Usuario, Fecha) "
                                 "VALUES ('ZOL', %1, %2, %3, 'SUPERV', '2026-01-01')").arg(n, otro, m));
        // Both figures are read from the table before the view opens, so the sums below have a
        // source of their own.
        const Importe autorizado = Importe::LeerO(b.Valor(QStringLiteral("SELECT TotalAutorizado FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n));
        const Importe noAutorizado = Importe::LeerO(b.Valor(QStringLiteral("SELECT TotalNoAutorizado FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n));
        auto w = Abrir(b, n);
        QFETCH(QString, total);
        const Importe compensado = Importe::LeerO(total);
        // With no compensation rows the tab is hidden and its label is not looked at, but the
        // compensated box must still read zero.
        QCOMPARE(w->tabConsulta->isTabVisible(C::TabCompensaciones), !montos.isEmpty());
        if (!montos.isEmpty())
            QCOMPARE(w->lblTotalCompensado->text(), total);
        QCOMPARE(w->fpCompensado->Monto(), compensado);
        // What was compensated is added back to the authorised box only. With 10 and 5.50, it
        // shows the stored TotalAutorizado plus 15.50, while the total remains the stored
        // authorised plus the stored not authorised.
        QCOMPARE(w->fpAutorizado->Monto(), autorizado + compensado);
        QCOMPARE(w->fpTotal->Monto(), autorizado + noAutorizado);
        QCOMPARE(w->tabConsulta->tabText(C::TabServicios), QStringLiteral("Servicios"));
        QCOMPARE(w->grdServicios->MaxRows(), 1);
    }

    // A concept's unit value is its amount over its quantity, in cents: a
    // whole amount is not divided as an integer.
    void valorUnitarioConCentavos()
    {
        ValesDePrueba b;
        const QString n = b.Valor(QStringLiteral("SELECT max(Numero) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'I' AND Tipo <> 'GU'"));
        // 1000 over 3 gives 333.33 after rounding to cents; an integer division would give 333.00
        // and fail the check.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET DesayunoCant = 3, DesayunoImp = 1000 WHERE Empresa = 'ZOL' AND Numero = ") + n);
        auto w = Abrir(b, n);
        QCOMPARE(w->Conceptos[0].Cantidad->Valor(), 3);
        QCOMPARE(w->Conceptos[0].Unitario->Monto(), Importe::LeerO(QStringLiteral("333.33")));
    }

    // The values first proposed: the tab shows with a row; a differing value
    // is highlighted and a differing tick framed.
    void diferencias()
    {
        ValesDePrueba b;
        const QString n = b.Valor(QStringLiteral("SELECT max(Numero) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'I' AND Tipo <> 'GU'"));
        // The proposed row is copied from the voucher itself, so nothing differs except what is
        // altered here: the breakfast quantity is one more and its lock is '1'. A new concept
        // column must be copied too, or it could count as a difference.
        b.Sql(QStringLiteral("INSERT INTO PersonalReintegrosDiferencias (Empresa, Numero, DesayunoCant, DesayunoImp, DesayunoBloqueado, "
                             "AlmuerzoCant, AlmuerzoImp, AlmuerzoBloqueado, MeriendaCant, MeriendaImp, MeriendaBloqueado, CenaCant, CenaImp, "
                             "CenaBloqueado, CamaCant, CamaImp, CamaBloqueado, MontoFijoPlantilla) SELECT Empresa, Numero, DesayunoCant + 1, "
                             "DesayunoImp, '1', AlmuerzoCant, AlmuerzoImp, BloqueoAlmuerzo, MeriendaCant, MeriendaImp, BloqueoMerienda, CenaCant, "
                             "CenaImp, BloqueoCena, CamaCant, CamaImp, BloqueoCama, MontoFijoPlantilla FROM PersonalReintegros "
                             "WHERE Empresa = 'ZOL' AND Numero = ") + n);
        auto w = Abrir(b, n);
        QVERIFY(w->tabConsulta->isTabVisible(C::TabDiferencias));
        // Index 0 is breakfast, the altered concept, and index 1 is lunch, copied as it was.
        // Checking both shows that the highlight and the frame follow the difference and are not
        // put on every concept.
        QCOMPARE(w->Propuestos[0].Cantidad->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(w->Propuestos[1].Cantidad->palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(w->Propuestos[0].Marca->frameShape(), QFrame::Box);
        QCOMPARE(w->Propuestos[1].Marca->frameShape(), QFrame::NoFrame);
        QVERIFY(!w->tabConsulta->isTabVisible(C::TabRendiciones));
    }

    // The print buttons show on the settlements tab only; the report takes the settlement chosen.
    void imprimeLaRendicion()
    {
        ValesDePrueba b;
        // Starting from a row of PersonalRendiciones ensures that the voucher has a settlement,
        // and so a tab and a grid row to click.
        const QString n = b.Valor(QStringLiteral("SELECT Numero FROM PersonalRendiciones WHERE Empresa = 'ZOL' ORDER BY CabeceraId LIMIT 1"));
        auto w = Abrir(b, n);
        // In Qt a child of a window that is not shown is never visible, so without this step the
        // check that the button is hidden would pass for the wrong reason.
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(w->tabConsulta->isTabVisible(C::TabRendiciones));
        QVERIFY(!w->cmdImprimirTrafico->isVisible());
        QTabBar* pestanas = w->tabConsulta->tabBar();
        QVERIFY(Usuario::Clic(pestanas, pestanas->tabRect(C::TabRendiciones).center()));
        QVERIFY(w->cmdImprimirTrafico->isVisible());
        // Column 2, row 1: this selects the settlement that the report will print.
        QVERIFY(Usuario::ClicCelda(w->grdRendiciones, 2, 1));
        QVERIFY(Usuario::Pulsar(w->cmdImprimirTrafico));
        // The message list is compared first, so a report that stopped with a message fails
        // showing its text and not just a lacking PDF.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{});
        QVERIFY(QFile::exists(b.Pdf()));
        QVERIFY(Pruebas::TextoDePdf(b.Pdf()).contains(QStringLiteral("Peajes de la ida")));
        w->hide();
    }
};

ZOLM_PRUEBA(PruebaReintegrosConsulta)
#include "tst_ReintegrosConsulta.moc"
