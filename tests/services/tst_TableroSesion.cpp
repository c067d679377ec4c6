// A dispatcher's session: the program started on a fresh demo database, the
// demo supervisor logged in at the login window, the board opened from the
// main window, a search that finds the demo services, grouped and sorted,
// and the arrangement kept for the next opening.
#include "Pruebas.h"

#include <QFile>
#include <QPushButton>

#include "SesionPrograma.h"
#include "platform/GrillaDatos.h"
#include "platform/RelojSistema.h"
#include "platform/vaSpread.h"
#include "services/board/frmServiciosEnVenta.h"
#include "shell/Fr_Login.h"
#include "shell/frmMenuPrincipal.h"

// Each Guionar call leaves a function that runs on the board when the main window's button opens
// it. Values needed after the board has closed are carried out of that function in local
// variables.
class PruebaTableroSesion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void elSupervisorBuscaAgrupaYOrdenaLosServiciosDeLaDemo()
    {
        SesionPrograma sesion;
        frmMenuPrincipal* menu = sesion.Ingresar();
        QVERIFY(menu);
        Pruebas::LimpiarGanchos();

        const QString hoy = RelojSistema::Hoy().toString("yyyy-MM-dd");
        // The expected count is asked of the database for the program clock's own day, so the test
        // does not depend on how many services the demo holds today.
        const int deHoy = sesion.Valor("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND date(Fecha) = '" + hoy + "'").toInt();
        QStringList vistos;
        // The script has to be registered before the click, because the board opens and closes
        // within the click.
        Plataforma::GanchoModal::Guionar("frmServiciosEnVenta", [&](QWidget* w) {
            auto* t = static_cast<frmServiciosEnVenta*>(w);
            t->B_Buscar->click();
            GrillaDatos* g = t->dxDBGrid1;
            QCOMPARE(g->CantidadFilas(), deHoy);
            QCOMPARE(g->TextoPie("Codigo"), QString("%1 Servicios").arg(deHoy));
            QCOMPARE(t->Gr_MaeCam->MaxRows() > 0, true);
            g->Agrupar({"Ori"});
            g->Ordenar("Hora", Qt::DescendingOrder);
            QVERIFY(g->EnfocadaEsGrupo() || g->FilaDatosEnfocada() >= 0);
            // Once grouped, the proxy is a tree: its top rows are groups and a group's children
            // are its services. This is the first group, whose children 0 and 1 are read below.
            const QModelIndex grupo = g->Proxy()->index(0, 0);
            QVERIFY(g->Proxy()->EsGrupo(grupo));
            const QModelIndex primero = g->Proxy()->index(0, 0, grupo), segundo = g->Proxy()->index(1, 0, grupo);
            vistos << grupo.data().toString() << primero.siblingAtColumn(g->ColumnaDeCampo("Hora")).data().toString()
                   << segundo.siblingAtColumn(g->ColumnaDeCampo("Hora")).data().toString();
            t->cmdSalir->click();
        });
        menu->cmdServiciosEnVenta->click();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmServiciosEnVenta"});
        // A check that fails inside the script returns from the script alone, so the three values
        // prove that it got past the reading, and they guard the indexing below.
        QCOMPARE(vistos.size(), 3);
        QVERIFY(vistos[0].startsWith("Ori: "));
        // Equal times pass, since two services of one group may leave at the same time.
        QVERIFY(vistos[1] >= vistos[2]);
        QVERIFY(QFile::exists(sesion.Carpeta() + "/usuario/SUPERVGrillaServiciosEnVentaV0342.Zolm"));

        // The next opening is a fresh board with the same arrangement.
        QStringList agrupados;
        // Starts false so that a script that does not run fails the test.
        bool vacia = false;
        Plataforma::GanchoModal::Guionar("frmServiciosEnVenta", [&](QWidget* w) {
            auto* t = static_cast<frmServiciosEnVenta*>(w);
            agrupados = t->dxDBGrid1->CamposAgrupados();
            vacia = t->dxDBGrid1->CantidadFilas() == 0 && !t->Exito;
            t->cmdSalir->click();
        });
        menu->cmdServiciosEnVenta->click();
        QCOMPARE(agrupados, QStringList{"Ori"});
        QVERIFY(vacia);
        QCOMPARE(sesion.Fines, 0);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaTableroSesion)
#include "tst_TableroSesion.moc"
