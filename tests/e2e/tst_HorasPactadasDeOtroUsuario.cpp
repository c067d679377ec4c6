// The agreed hours and kilometres of the services board's search, saved
// while another user gives up one of the services listed: the save is
// refused by the service's name, the window stays with what the user
// typed, and nothing of the list is stored.
#include <QPushButton>
#include <QTreeView>

#include "EnlacesDeLaBarra.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "services/tools/frmServiciosHorasKmsPactados.h"
#include "services/board/frmServiciosEnVenta.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/BarraLateral.h"

// Drives the board and the hours window through nested modal scripts, with the other user's change
// slipped in during the save. The scripts only note what they saw; the test body judges it once
// they have returned.
class PruebaHorasPactadasDeOtroUsuario : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unServicioDadoDeBajaEntreTantoSeNombra()
    {
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        // A ZOL service of tomorrow, searched on the board by its code and day.
        const QDate dia = RelojSistema::Hoy().addDays(1);
        // Shared by the choice of the service and by both readings of the values. It asks for
        // state 'AC', so a service given up drops out of the reading until its state is put back.
        const QString donde = QStringLiteral("FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND date(Fecha) = '%1'")
                                  .arg(dia.toString(QStringLiteral("yyyy-MM-dd")));
        // Code and id come back as one text and are split at the bar: "A1|57" gives code "A1" and
        // id "57".
        const QString servicio = s.Valor(QStringLiteral("SELECT Servicio || '|' || ServicioId ") + donde + QStringLiteral(" ORDER BY Fecha, Servicio LIMIT 1"));
        QVERIFY2(!servicio.isEmpty(), "the demo has no ZOL service on sale tomorrow");
        const QString codigo = servicio.section(u'|', 0, 0), id = servicio.section(u'|', 1);
        // One text with id:hours/kilometres for the day's services, taken before the window opens,
        // to compare with at the end.
        const QString antes = s.Valor(QStringLiteral("SELECT group_concat(ServicioId || ':' || HorasPactadas || '/' || KmsPactados) ") + donde);

        QStringList mostrados;
        // A failed QVERIFY inside a script leaves only that script, so the results are carried out
        // in these variables, whose starting values make the later checks fail.
        bool abierta = false, escrito = false;
        int llamadas = 0;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosHorasKmsPactados"), [&](QWidget* w) {
            auto* v = static_cast<frmServiciosHorasKmsPactados*>(w);
            QVERIFY(Usuario::Mostrar(v));
            QVERIFY(Usuario::Escribir(v->fpKmsPactados, QStringLiteral("812.5")));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::Pulsar(v->cmdAplicar));
            // Drops the messages shown so far, so that what is taken after the save belongs to the
            // save alone.
            Pruebas::TomarTextosMostrados();
            {
                // Another user gives the service up just before the save reaches the server.
                AntesDeLlamada baja(QStringLiteral("Servicios_HorasKms_Modificar2"), [&s, &id] {
                    QCOMPARE(s.Sql(QStringLiteral("UPDATE Servicios SET Estado = 'SE' WHERE ServicioId = ") + id), QString());
                });
                // The change is made at the first call only; the count of calls is read before the
                // block ends and the hook goes away.
                baja.SoloLaVez(1);
                QVERIFY(Usuario::Pulsar(v->cmdAceptar));
                llamadas = baja.Veces();
            }
            mostrados = Pruebas::TomarTextosMostrados();
            abierta = v->isVisible();
            // Only the whole part is looked for, so the way the field shows its decimals does not
            // matter.
            escrito = v->fpKmsPactados->text().contains(QStringLiteral("812"));
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            // Had the save closed the window, there would be nothing to cancel; abierta has
            // already noted it and the test fails further down.
            if (v->isVisible())
                QVERIFY(Usuario::Pulsar(v->cmdCancelar));
        });
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmServiciosEnVenta"), [&](QWidget* w) {
            auto* t = static_cast<frmServiciosEnVenta*>(w);
            QVERIFY(Usuario::Mostrar(t));
            QVERIFY(Usuario::EscribirSobre(t->TE_Sercod, codigo));
            // The date is typed as digits alone, 5 March 2025 as "05032025". With both limits on
            // the same day, the code is searched on that day only.
            QVERIFY(Usuario::EscribirSobre(t->Te_fec_desde, dia.toString(QStringLiteral("ddMMyyyy"))));
            QVERIFY(Usuario::EscribirSobre(t->TE_fec_hasta, dia.toString(QStringLiteral("ddMMyyyy"))));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::Pulsar(t->B_Buscar));
            QTreeView* vista = t->dxDBGrid1->Vista();
            int fila = -1;
            for (int f = 0; f < t->dxDBGrid1->CantidadFilas() && fila < 0; ++f)
                if (t->dxDBGrid1->Valor(f, "Codigo") == codigo)
                    fila = f;
            QVERIFY2(fila >= 0, qPrintable("the board does not list " + codigo + "; shown: " + Pruebas::TextosMostrados().join(u'|')));
            // The row found is a data row, which need not be the view's row. Focusing it first
            // lets the view's current index tell where to click.
            t->dxDBGrid1->EnfocarFilaDatos(fila);
            const QModelIndex indice = vista->currentIndex();
            QVERIFY(Usuario::Clic(vista->viewport(), vista->visualRect(indice.siblingAtColumn(1)).center()));
            // The hours window opens from this link and its script runs before the board is closed
            // below.
            QVERIFY(EnlacesDeLaBarra::ClicEnlace(t->findChild<BarraLateral*>(QStringLiteral("dxSideBar1")),
                                                 QStringLiteral("dxItemModificarHorasKmsPactados")));
            t->close();
        });
        QVERIFY(Usuario::Pulsar(menu->cmdServiciosEnVenta));
        // Checked before the results, so that a window that never opened is reported as such and
        // not as a wrong count.
        QVERIFY2(Plataforma::GanchoModal::Abiertas().contains(QStringLiteral("frmServiciosHorasKmsPactados")),
                 qPrintable(Plataforma::GanchoModal::Abiertas().join(u' ')));
        // One call means the refused save was not sent again.
        QCOMPARE(llamadas, 1);
        QCOMPARE(mostrados.size(), 1);
        QVERIFY2(mostrados.value(0).contains(QStringLiteral("El servicio ") + codigo + QStringLiteral(" del ") +
                                             dia.toString(QStringLiteral("dd/MM/yyyy")))
                     && mostrados.value(0).contains(QStringLiteral("no existe o fue dado de baja")),
                 qPrintable(mostrados.join(u'|')));
        QVERIFY(abierta);
        QVERIFY(escrito);
        // Nothing of the list was stored: the others keep their values too.
        s.Sql(QStringLiteral("UPDATE Servicios SET Estado = 'AC' WHERE ServicioId = ") + id);
        // With the state back to 'AC' the service is in the reading again, so equal texts mean
        // that neither it nor the others took the 812.5.
        QCOMPARE(s.Valor(QStringLiteral("SELECT group_concat(ServicioId || ':' || HorasPactadas || '/' || KmsPactados) ") + donde), antes);
    }
};
ZOLM_PRUEBA(PruebaHorasPactadasDeOtroUsuario)
#include "tst_HorasPactadasDeOtroUsuario.moc"
