// A staff member's current account: the checks of a search, the running
// balance as listed, and the balance after a movement entered by hand.
#include <QPushButton>
#include <QTest>

#include "ValesDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/rendiciones/frmPersonalCtaCte2.h"
#include "staffpay/rendiciones/frmPersonalCtaCte2Alta.h"
#include "staffpay/vales/GrillaVales.h"

class PruebaPersonalCtaCte2 : public QObject {
    Q_OBJECT

    static std::unique_ptr<frmPersonalCtaCte2> Abrir(const ValesDePrueba& b, QString* legajo)
    {
        *legajo = b.Valor(QStringLiteral("SELECT Legajo FROM Personal_CtaCte WHERE Empresa = 'ZOL' ORDER BY Id LIMIT 1"));
        auto w = std::make_unique<frmPersonalCtaCte2>();
        w->Empresa = QStringLiteral("ZOL");
        w->EmpresaLegajo = QStringLiteral("ZOL");
        w->Legajo = *legajo;
        w->NombrePersonal = QStringLiteral("Juárez, Pedro");
        w->Cargar();
        w->fpFechaDesde->SetFecha(QDate(2020, 1, 1));
        return w;
    }
    static QString UltimoSaldo(const frmPersonalCtaCte2& w)
    {
        const vaSpread* g = w.grdPersonalCta;
        return Importe::LeerO(g->GetText(GrillaVales::Columna(g, "Saldo"), g->MaxRows())).Texto();
    }

private slots:
    void controles_data()
    {
        QTest::addColumn<bool>("sinEmpresa");
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin empresa") << true << 0 << "Debe seleccionar una empresa válida";
        QTest::newRow("fechas invertidas") << false << 1 << "La fecha desde debe ser menor o igual que la fecha hasta";
        QTest::newRow("sin movimientos el día") << false << -4000 << "No existen datos entre las fechas especificadas";
    }
    void controles()
    {
        QFETCH(bool, sinEmpresa);
        QFETCH(int, dias);
        ValesDePrueba b;
        QString legajo;
        auto w = Abrir(b, &legajo);
        if (sinEmpresa)
            w->cmbEmpresas->setEditText(QString());
        if (dias > 0)
            w->fpFechaDesde->SetFecha(w->fpFechaHasta->Fecha().addDays(dias));
        if (dias < 0) {
            w->fpFechaDesde->SetFecha(RelojSistema::Hoy().addDays(dias));
            w->fpFechaHasta->SetFecha(RelojSistema::Hoy().addDays(dias));
        }
        w->cmdBuscar->click();
        QTEST(Pruebas::TextosMostrados().value(0), "mensaje");
    }

    // The list shows the balance after each movement; a movement entered by
    // hand moves it by its amount, on the side its type says.
    void saldoTrasUnIngreso_data()
    {
        QTest::addColumn<QString>("movimiento");
        QTest::addColumn<QString>("diferencia");
        QTest::newRow("un anticipo suma") << "AN Anticipo" << "500";
        QTest::newRow("una devolución resta") << "DV Devolución en efectivo" << "-500";
    }
    void saldoTrasUnIngreso()
    {
        QFETCH(QString, movimiento);
        QFETCH(QString, diferencia);
        ValesDePrueba b;
        QString legajo;
        auto w = Abrir(b, &legajo);
        w->cmdBuscar->click();
        const int filas = w->grdPersonalCta->MaxRows();
        QVERIFY(filas > 0);
        const Importe antes = Importe::LeerO(UltimoSaldo(*w));
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPersonalCtaCte2Alta"), [&](QWidget* v) {
            auto* alta = static_cast<frmPersonalCtaCte2Alta*>(v);
            alta->cmbMovimientos->setEditText(movimiento);
            alta->txtComentario->setText(QStringLiteral("Pedido en Retiro"));
            alta->fpImporte->SetDiezmilesimos(500 * Importe::Escala);
            alta->cmdAceptar->click();
        });
        w->cmdIngresoMovimientos->click();
        QVERIFY(w->Exito);
        QCOMPARE(w->grdPersonalCta->MaxRows(), filas + 1);
        QCOMPARE((Importe::LeerO(UltimoSaldo(*w)) - antes).Texto(), diferencia);
        // A movement entered by hand belongs to no voucher; those of a voucher name it.
        const vaSpread* g = w->grdPersonalCta;
        const int reintegro = GrillaVales::Columna(g, "Reintegro");
        QCOMPARE(g->GetText(reintegro, g->MaxRows()), QString());
        QCOMPARE(g->GetText(reintegro, 1), b.Valor(QStringLiteral("SELECT coalesce(Reintegro, '') FROM Personal_CtaCte WHERE Empresa = 'ZOL'"
                                                                  " AND Legajo = %1 ORDER BY Fecha, Id LIMIT 1").arg(legajo)));
    }

    // An amount of 0 is refused and the dialog stays; a cancel searches nothing.
    void ingresoRechazado()
    {
        ValesDePrueba b;
        QString legajo;
        auto w = Abrir(b, &legajo);
        frmPersonalCtaCte2Alta alta(w.get());
        alta.Empresa = QStringLiteral("ZOL Zolm Bus");
        alta.EmpresaLegajo = QStringLiteral("ZOL");
        alta.Legajo = legajo;
        alta.Cargar();
        alta.cmbMovimientos->setEditText(QStringLiteral("AN Anticipo"));
        alta.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe ingresar un importe válido"});
        QCOMPARE(alta.fpFecha->Maximo(), RelojSistema::Hoy());
        alta.cmdCancelar->click();
        QVERIFY(!w->Exito);
    }
};

ZOLM_PRUEBA(PruebaPersonalCtaCte2)
#include "tst_PersonalCtaCte2.moc"
