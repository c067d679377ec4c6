// An office user records two road-authority cards on a demo bus: from the
// main window's bus register to the card administration and its card
// window, and sees them listed, the one past 2050 in its own century.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "Pruebas.h"
#include "SesionPrograma.h"
#include "fleet/FrmMicros.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "shell/frmMenuPrincipal.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "staffpay/road_authorities/frmEntidadesVialesAdministrar.h"
#include "staffpay/road_authorities/frmEntidadesVialesUnidades.h"

// Drives four nested windows from one click, using scripts registered beforehand for each modal
// window. They are registered innermost first, card window, then administration, then bus
// register, though they run the other way round, each one clicking the button that opens the next.
// All must be in place before the final click on the main menu, which comes back only when the
// chain is over. The lambdas share the test's locals by reference: the bus number goes in, the
// rows read from the administration list come out.
class PruebaTarjetasOrganismosViales : public QObject {
    Q_OBJECT

    static void Escribir(vaSpread* g, const char* columna, int fila, const QString& texto)
    {
        const int col = GrillaVales::Columna(g, columna);
        g->SetText(col, fila, texto);
        Q_EMIT g->Change(col, fila);
    }

private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void dosTarjetasEnUnaUnidad()
    {
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        // The bus must have no cards yet: the card window is expected to start with zero rows, and
        // the final list to hold exactly the two added here.
        const QString interno = s.Valor("SELECT min(Interno) FROM Internos i WHERE Empresa = 'ZOL' AND Estado <> 'Baja' AND NOT EXISTS"
                                        " (SELECT 1 FROM OrganismosVialesUnidades u WHERE u.Chasis = i.Chasis)");
        QVERIFY2(!interno.isEmpty(), "The demo has no ZOL bus without road cards");
        QStringList listadas;
        Plataforma::GanchoModal::Guionar("frmEntidadesVialesUnidades", [&](QWidget* v) {
            auto* u = static_cast<frmEntidadesVialesUnidades*>(v);
            u->fpInterno->setText(interno);
            u->BuscarInterno();
            vaSpread* g = u->grdTarjetas;
            // A failed check inside a script leaves only that lambda; the comparison at the end of
            // the test still runs.
            QCOMPARE(g->MaxRows(), 0);
            // The first year has two digits on purpose: 31/12/52 must come back as 31/12/2052, not
            // 1952.
            const std::pair<const char*, const char*> tarjetas[] = {{"CNRT", "31/12/52"}, {"VIALBA", "15/08/2030"}};
            for (const auto& [organismo, vence] : tarjetas) {
                u->cmdAgregarItem->click();
                // The new row is taken to be the last one, so this is 1 on the first pass and 2 on
                // the second.
                const int fila = g->MaxRows();
                Escribir(g, "Organismo", fila, QString::fromLatin1(organismo));
                Escribir(g, "Nro.Tarjeta", fila, QStringLiteral("T-") + QString::fromLatin1(organismo));
                Escribir(g, "Vencimiento", fila, QString::fromLatin1(vence));
            }
            u->cmdAceptar->click();
            QVERIFY(!u->isVisible());
        });
        Plataforma::GanchoModal::Guionar("frmEntidadesVialesAdministrar", [&](QWidget* v) {
            auto* a = static_cast<frmEntidadesVialesAdministrar*>(v);
            QVERIFY(a->cmdVincular->isEnabled());
            a->chkTodos->setChecked(true);
            a->cmdVincular->click();
            vaSpread* g = a->grInternos;
            // By now the card window has ended, so the list is read after the cards were accepted.
            // Each matching row becomes one string, card and expiry with a space between.
            for (int f = 1; f <= g->MaxRows(); ++f)
                if (GrillaVales::Texto(g, GrillaVales::Columna(g, "Interno"), f).trimmed() == interno)
                    listadas << GrillaVales::Texto(g, GrillaVales::Columna(g, "Tarjeta"), f).trimmed() + QLatin1Char(' ')
                                    + GrillaVales::Texto(g, GrillaVales::Columna(g, "Vencimiento"), f).trimmed();
            a->cmdVolver->click();
        });
        Plataforma::GanchoModal::Guionar("FrmMicros", [](QWidget* v) {
            auto* m = static_cast<FrmMicros*>(v);
            m->cmdVincular->click();
            m->close();
        });
        menu->cmdMicros->click();
        // Order counts in this comparison: the CNRT card has to be listed before the VIALBA one.
        QCOMPARE(listadas, QStringList({"T-CNRT 31/12/2052", "T-VIALBA 15/08/2030"}));
    }
};

ZOLM_PRUEBA(PruebaTarjetasOrganismosViales)

#include "tst_TarjetasOrganismosViales.moc"
