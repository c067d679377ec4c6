// A clerk's day with the special trips, through the whole program: from the
// services-on-sale board the contracts board finds a demo contract and
// generates its services, the event sheet records one day's events and
// prints them; and an older other trip is added with a bus and a crew
// chosen in the real assignment dialogs (nothing in the program opens the
// other-trip list, so the test opens it itself). Every window is driven as
// a user drives it: links and buttons clicked, dates, hours, kilometres and
// the bus number typed, rows chosen with the mouse.
#include "Pruebas.h"
#include "Usuario.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "../services/OperacionesDePrueba.h"
#include "crew/frmChoferesAsignar2.h"
#include "fleet/frmMicrosAsignar.h"
#include "passengers/special/frmOtrosServicios.h"
#include "passengers/special/frmOtrosServiciosABM.h"
#include "passengers/special/frmViajesEspecialesContratoGenerar.h"
#include "passengers/special/frmViajesEspecialesContratoServiciosEventos.h"
#include "passengers/special/frmViajesEspecialesPrincipal.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Reportes.h"

// Two independent tests, each with its own session, work through modal windows by registering a
// script for a window just before the click that opens it. The script runs while that click is
// being handled, may register further scripts for windows opened from its own, and leaves results
// in the test's locals through reference captures. Once the outer click returns, the test checks
// those locals, the messages shown, the printed PDF and the rows in the database. Replies to
// questions are queued the same way, ahead of the action that asks them.
class PruebaViajesEspecialesPaseo : public QObject {
    Q_OBJECT
private slots:
    // Runs in two stages on the same board: the first generates the services of a contract, the
    // second fills in and prints the event sheet of one day. The database is queried after each
    // stage, when its windows have ended.
    void generarYRegistrarEventosDesdeElTablero()
    {
        SesionOperaciones s;
        s.app.Base = QStringLiteral("Zolm");
        // Declared after the session, so the board is destroyed before the session it works on.
        auto t = s.Tablero();
        QVERIFY(Usuario::Mostrar(t.get()));
        bool generado = false;
        Plataforma::GanchoModal::Guionar("frmViajesEspecialesPrincipal", [&](QWidget* w) {
            auto* p = static_cast<frmViajesEspecialesPrincipal*>(w);
            QVERIFY(Usuario::Mostrar(p));
            QVERIFY(Usuario::Pulsar(p->cmdBuscar));
            // Grid rows count from 1, so 0 stands for "not found" and is what the check after the
            // loop relies on.
            int fila = 0;
            for (int f = 1; f <= p->grContratos->MaxRows(); ++f)
                if (p->grContratos->GetText(p->Columna().Numero, f).trimmed() == QLatin1String("102"))
                    fila = f;
            QVERIFY2(fila > 0, "the demo lists no contract 102");
            QVERIFY(Usuario::ClicCelda(p->grContratos, p->Columna().Numero, fila));
            Plataforma::GanchoModal::Guionar("frmViajesEspecialesContratoGenerar", [&](QWidget* g) {
                auto* d = static_cast<frmViajesEspecialesContratoGenerar*>(g);
                QVERIFY(Usuario::Mostrar(d));
                // The two rows offered here are the same two services the query after this stage
                // expects to find.
                QCOMPARE(d->grServicios->MaxRows(), 2);
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(d->cmdAceptar));
                // Copied to the test's local while the window is still up; it stays false if the
                // script never runs or stops at an earlier check.
                generado = d->Exito;
                QVERIFY(Usuario::Pulsar(d->cmdVolver));
            });
            QVERIFY(Usuario::Pulsar(p->cmdGenerarServicios));
        });
        QVERIFY(ClicEnlaceTablero(*t, QStringLiteral("dxIViajesEspGenerarServicios")));
        QVERIFY(generado);
        // Selects by ContratoId 2, while the board row was found by its number, 102. The join
        // drops contract rows with no matching service, so 2 means both services exist and are in
        // state FL.
        QCOMPARE(s.Valor("SELECT count(*) FROM ViajesEspecialesContratosServicios cs JOIN Servicios v ON v.ServicioId = "
                         "cs.ServicioId WHERE cs.ContratoId = 2 AND v.Estado = 'FL'"),
                 QStringLiteral("2"));

        // The folder is deleted with this object, so it has to live in the test and not in the
        // script: the PDF is read after the script has ended.
        QTemporaryDir carpeta;
        QString pdf;
        Plataforma::GanchoModal::Guionar("frmViajesEspecialesContratoServiciosEventos", [&](QWidget* w) {
            auto* h = static_cast<frmViajesEspecialesContratoServiciosEventos*>(w);
            QVERIFY(Usuario::Mostrar(h));
            // The day is read from the contract service itself, so the search finds it whatever
            // dates the demo holds. The ISO text is parsed and then typed day first: 2030-08-15
            // would be entered as 15/08/2030.
            const QDate dia = QDate::fromString(
                s.Valor("SELECT date(IdaSale) FROM ViajesEspecialesContratosServicios WHERE ContratoServicioId = 5"), "yyyy-MM-dd");
            QVERIFY(Usuario::Completar(h->fpFecha, dia.toString(QStringLiteral("dd/MM/yyyy"))));
            QVERIFY(Usuario::Pulsar(h->cmdBuscar));
            QVERIFY(h->grServicios->MaxRows() > 0);
            const int col = h->Columna(QStringLiteral("ContratoServicioId"));
            int fila = 0;
            for (int f = 1; f <= h->grServicios->MaxRows(); ++f)
                if (h->grServicios->GetText(col, f).trimmed() == QLatin1String("5"))
                    fila = f;
            QVERIFY2(fila > 0, "the event sheet lists no contract service 5 on its day");
            QVERIFY(Usuario::EscribirEnCelda(h->grServicios, h->Columna(QStringLiteral("Nro Coche")), fila, QStringLiteral("21")));
            QVERIFY(Usuario::Pulsar(h->cmdAceptar));
            // The cast gives null when the window holds no report object of this type; the
            // program's shared report control is used then.
            auto* reporte = qobject_cast<Plataforma::ControlReporte*>(h->ObjetoCrystal.data());
            if (!reporte)
                reporte = FuncionesVarias::ControlReportePrograma();
            QVERIFY(reporte);
            // Output must be sent to the file before the print button is pressed, as choosing the
            // menu entry starts the printing.
            reporte->Destination = Plataforma::ControlReporte::crptToFile;
            reporte->PrintFileName = pdf = carpeta.filePath(QStringLiteral("eventos.pdf"));
            // The print button's menu, its reduced form chosen with the mouse.
            QVERIFY(Usuario::Pulsar(h->cmdImprimir));
            QMenu* menu = nullptr;
            // Retries until the popup is up, since it may not be the active one as soon as the
            // click returns. The assignment inside the condition keeps the menu for the next step.
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
            QVERIFY(Usuario::Clic(menu, menu->actionGeometry(h->mnuFormatoReducido).center()));
            QCOMPARE(reporte->LastErrorNumber, 0);
            // Set back to the window because the control may be the one shared by the whole
            // program.
            reporte->Destination = Plataforma::ControlReporte::crptToWindow;
        });
        QVERIFY(ClicEnlaceTablero(*t, QStringLiteral("dxIViajesEspRegistrarEventos")));
        QCOMPARE(s.Valor("SELECT NroCoche FROM ViajesEspecialesContratosServiciosEventos WHERE ContratoServicioId = 5"),
                 QStringLiteral("21"));
        QVERIFY(Pruebas::TomarTextosMostrados().contains(QStringLiteral("Los Eventos se guardaron correctamente.")));
        // Reading the text back shows that a real report was written, beyond the error number
        // being zero.
        QVERIFY(Pruebas::TextoDePdf(pdf).contains(QStringLiteral("Control de Eventos")));
    }

    // The trip form is filled inside its script, and the bus and driver dialogs are scripted from
    // within it. The bus and driver chosen are kept in the test's locals, so the list and the
    // stored row can be compared with them after the form is accepted.
    void otroServicioConUnidadYPersonal()
    {
        SesionOperaciones s;
        frmOtrosServicios lista;
        lista.Cargar();
        QVERIFY(Usuario::Mostrar(&lista));
        const QDate dia = RelojSistema::Hoy().addDays(40);
        const QString fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
        // Both ends of the range get the trip's own day, which is what lets the list be expected
        // to hold exactly one row at the end.
        QVERIFY(Usuario::Completar(lista.fpFechaDesde, fecha));
        QVERIFY(Usuario::Completar(lista.fpFechaHasta, fecha));
        QString interno, legajo;
        Plataforma::GanchoModal::Guionar("frmOtrosServiciosABM", [&](QWidget* w) {
            auto* e = static_cast<frmOtrosServiciosABM*>(w);
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(Usuario::Completar(e->fpFechaPartida, fecha));
            QVERIFY(Usuario::Completar(e->fpHoraPartida, QStringLiteral("06:00")));
            QVERIFY(Usuario::Completar(e->fpFechaRegreso, fecha));
            QVERIFY(Usuario::Completar(e->fpHoraRegreso, QStringLiteral("22:00")));
            // The Tab takes the focus out of the combo, so the choice is finished as a user would
            // leave it; it is skipped if the choice itself fails.
            QVERIFY(Usuario::ElegirDeLista(e->cmbOrigen, e->cmbOrigen->itemText(1)) && Usuario::Tab());
            QVERIFY(Usuario::ElegirDeLista(e->cmbDestino, e->cmbDestino->itemText(2)) && Usuario::Tab());
            QVERIFY(Usuario::Completar(e->fpKilometros, QStringLiteral("450")));
            // The bus and the driver chosen with a double click on their rows.
            Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&](QWidget* m) {
                auto* d = static_cast<frmMicrosAsignar*>(m);
                QVERIFY(Usuario::Mostrar(d));
                QVERIFY2(d->Gr_MaeMic->MaxRows() > 0, "no bus is free for the other trip");
                // Read before the double click from the very row that will be chosen, to be
                // compared with the form's label and later with the list's.
                interno = d->Gr_MaeMic->GetText(1, 1).trimmed();
                for (int i = 0; i < 4; ++i)
                    Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::DobleClicCelda(d->Gr_MaeMic, 1, 1));
            });
            QVERIFY(Usuario::Pulsar(e->cmdInterno));
            QCOMPARE(e->lblInterno->text(), interno);
            Plataforma::GanchoModal::Guionar("frmChoferesAsignar2", [&](QWidget* m) {
                auto* d = static_cast<frmChoferesAsignar2*>(m);
                QVERIFY(Usuario::Mostrar(d));
                QVERIFY2(d->grdConductores->MaxRows() > 0, "no driver is free for the other trip");
                for (int i = 0; i < 4; ++i)
                    Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::DobleClicCelda(d->grdConductores, 1, 1));
            });
            QVERIFY(Usuario::Pulsar(e->cmdAsignarPersonal));
            // Taken from the form before accepting it, for the comparison with the stored row.
            legajo = e->LegajoConductor1;
            QVERIFY(!legajo.isEmpty());
            QVERIFY(!e->lblConductor1->text().isEmpty());
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(lista.cmdCargarServicio));
        QVERIFY(lista.Exito);
        QCOMPARE(lista.grdOtrosServicios->MaxRows(), 1);
        QCOMPARE(lista.lblInterno->text(), interno);
        // Joins driver and kilometres so one comparison covers both: driver 123 would give
        // 123|450. The printf drops decimals, turning 450.0 into 450, and date() ignores the
        // departure hour, so 06:00 does not hide the row.
        QCOMPARE(s.Valor("SELECT LegajoC1 || '|' || printf('%d', Kms) FROM OtrosServicios WHERE date(Fecha) = '" + dia.toString("yyyy-MM-dd") + "'"),
                 legajo + QStringLiteral("|450"));
    }
};
ZOLM_PRUEBA(PruebaViajesEspecialesPaseo)

#include "tst_ViajesEspecialesPaseo.moc"
