// An office user's road through the trip closing and the guard shifts on the
// demo database: the simulation the board's side bar opens for a service with
// vouchers, a paid demo trip closed a day late with its adjustment voucher,
// then a guard-shift driver reimbursed and the new voucher printed and paid
// from the guard voucher board, as the guard-shift board opens them.
#include "Pruebas.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "../planning/Capturas.h"
#include "../services/TableroDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "staffpay/closing/frmReintegrosCierreVuelta.h"
#include "staffpay/closing/frmReintegrosSimulacion.h"
#include "staffpay/guard_shifts/frmGuardiasReintegros.h"
#include "staffpay/guard_shifts/frmGuardiasReintegrosABM.h"
#include "staffpay/guard_shifts/frmGuardiasReintegrosGrilla.h"
#include "ui/VentanaPendiente.h"

// Each slot opens its own SesionTablero and picks its service or voucher by query, while the guard
// shift is found by fixed codes. A window that a call opens is scripted before that call, and what
// the script sees is kept in locals or left in the database for checks made afterwards.
class PruebaCierreYGuardias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init before each test function, so hooks set in one slot are cleared before the
    // next one starts.
    void init() { Pruebas::LimpiarGanchos(); }

    void simulacionDesdeElTablero()
    {
        SesionTablero s;
        const QString id = s.Valor("SELECT s.ServicioId FROM Servicios s JOIN PersonalReintegros r ON r.ServicioId = s.ServicioId"
                                   " WHERE s.Empresa = 'ZOL' AND r.Estado <> 'A' ORDER BY s.Fecha LIMIT 1");
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL service with a voucher");
        // The first 19 characters are exactly "yyyy-MM-dd HH:mm:ss" (10 for the date, a space, 8
        // for the time); a longer text, such as one with fractions of a second, would not parse
        // with this format.
        const QDateTime salida =
            QDateTime::fromString(s.Valor("SELECT Fecha FROM Servicios WHERE ServicioId = " + id).left(19), "yyyy-MM-dd HH:mm:ss");
        auto tablero = s.Tablero();
        BuscarServicioTablero(*tablero, s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id), salida.date());
        QVERIFY(tablero->dxDBGrid1->CantidadFilas() > 0);
        // SimularReintegros takes no argument, so the board has to stand on the service first;
        // comparing servId with id below proves that the right one was handed over.
        tablero->dxDBGrid1->IrAFila(0, 0);
        QString servId;
        int personas = 0;
        // A QVERIFY that fails in here returns only from the lambda. The slot goes on, and servId
        // left empty or personas left at 0 makes the checks after the call fail too.
        Plataforma::GanchoModal::Guionar("frmReintegrosSimulacion", [&](QWidget* w) {
            auto* sim = qobject_cast<frmReintegrosSimulacion*>(w);
            QVERIFY(sim);
            servId = sim->ServId;
            personas = sim->cboConductor1->count();
            sim->cboConductor1->setCurrentIndex(0);
            sim->cmdCerrarVuelta->click();
            Capturas::Guardar(sim, "reintegros-simulacion");
            sim->close();
        });
        tablero->SimularReintegros();
        // The whole list is compared, so a second window, or none, fails as well.
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmReintegrosSimulacion"});
        QCOMPARE(servId, id);
        QVERIFY(personas > 0);
    }

    void cierraTardeYPagaLasGuardias()
    {
        SesionTablero s;
        // A paid demo trip voucher worked out by timetable, not closed yet.
        const QString vale = s.Valor("SELECT min(r.Numero) FROM PersonalReintegros r WHERE r.Empresa = 'ZOL' AND r.Estado = 'P'"
                                     " AND r.ServicioId <> 0 AND r.ModoCalculo = 'H' AND NOT EXISTS (SELECT 1 FROM"
                                     " PersonalReintegrosCierres c WHERE c.Empresa = r.Empresa AND c.Numero = r.Numero)");
        QVERIFY2(!vale.isEmpty(), "The demo has no paid ZOL trip voucher by timetable still to close");
        // A voucher can have several items; the latest arrival among them is the one the closing
        // has to come after.
        const QDateTime llegada = QDateTime::fromString(
            s.Valor("SELECT max(Llegada) FROM PersonalReintegrosItems WHERE Empresa = 'ZOL' AND Numero = " + vale).left(19),
            "yyyy-MM-dd HH:mm:ss");
        QVERIFY(llegada.isValid());
        {
            // The block destroys the closing window before the adjustment is looked up in the
            // database.
            frmReintegrosCierreVuelta cierre;
            cierre.Empresa = "ZOL";
            cierre.Reintegro = vale;
            cierre.LlamadoTrafico = true;
            QVERIFY(cierre.Cargar());
            // A day late, or as late as it can be now: an arrival to come is refused.
            QDateTime tarde = llegada.addDays(1);
            // With an arrival on the 14th at 20:00 and a clock at 10:37:45 on the 15th, a day late
            // would be 20:00 on the 15th, still to come, so 10:37 is used. Dropping the seconds
            // matches the HH:mm field and rounds down, never past the present.
            if (const QDateTime ahora = RelojSistema::Ahora(); tarde > ahora)
                tarde = QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute()));
            // The cut to the present can leave little or no delay. Six hours (21,600 seconds) are
            // required, so the adjustment checked below has a real delay behind it.
            QVERIFY(tarde >= llegada.addSecs(6 * 3600));
            cierre.fpFechaCierre->SetValue(tarde.toString("dd/MM/yyyy"));
            cierre.txtHoraDesde->SetValue(tarde.toString("HH:mm"));
            cierre.ReajustarReintegro();
            // Only the sign is checked, since the delay, and the amount with it, can depend on the
            // clock.
            QVERIFY(cierre.Campos.fpTotalAjuste->Monto().Diezmilesimos() > 0);
            Capturas::Guardar(&cierre, "reintegros-cierre-vuelta");
            cierre.CerrarVuelta();
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se genero el Ajuste correspondiente con éxito"));
        }
        // Origen holds the voucher just closed and Numero the one created for the adjustment,
        // which must be in state E.
        QCOMPARE(s.Valor("SELECT r.Estado FROM PersonalReintegrosAjustes a JOIN PersonalReintegros r ON r.Empresa = a.Empresa"
                         " AND r.Numero = a.Numero WHERE a.Origen = " + vale),
                 QStringLiteral("E"));

        // The night guard of Retiro: a driver reimbursed.
        frmGuardiasReintegros guardia;
        guardia.GuardiaId = s.Valor("SELECT GuardiaId FROM Guardias WHERE AgenciaTrafico = 'RET001' AND Codigo = 'GN'").toInt();
        guardia.Empresa = "ZOL Zolm Bus";
        guardia.OficinaDeTrafico = "RET001 Tráfico Retiro";
        guardia.Codigo = "GN";
        guardia.Descripcion = "Guardia noche";
        guardia.Desde = "14/12/2026 06:00";
        guardia.Hasta = "16/12/2026 08:00";
        QVERIFY(guardia.Design());
        // Row 1 is the driver to reimburse; the lookup of the new voucher reads ColId from the
        // same row, so the two must change together.
        guardia.grdEmpleados->SetActiveCell(frmGuardiasReintegros::ColEmpleado, 1);
        Capturas::Guardar(&guardia, "reintegros-guardias");
        Plataforma::GanchoModal::Guionar("frmGuardiasReintegrosABM", [](QWidget* v) {
            Capturas::Guardar(v, "reintegros-guardias-abm");
            // The answer is queued before the click, because the question comes up while the click
            // is being handled.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            static_cast<frmGuardiasReintegrosABM*>(v)->cmdAceptar->click();
        });
        guardia.AsignarReintegro();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabó el reintegro con éxito"));
        const QString numero = s.Valor("SELECT Numero FROM PersonalGuardiasReintegrosItems WHERE GuardiasPersonalId = "
                                       + guardia.grdEmpleados->GetText(frmGuardiasReintegros::ColId, 1));
        QVERIFY(!numero.isEmpty());

        // From the voucher board: printed, then paid by the session's agency.
        Pruebas::EscribirArchivo(s.programa.filePath("Reportes.Zolm"), "ZOL, 2, Reintegros, 1, 0, Vale de reintegro, 0\r\n");
        frmGuardiasReintegrosGrilla tablero;
        tablero.TipoConsulta = frmGuardiasReintegrosGrilla::PorFiltros;
        tablero.ServicioEmpresa = "ZOL";
        tablero.Agencia = "RET001";
        QVERIFY(tablero.Cargar());
        // The same number at both ends narrows the search to the new voucher, hence the single row
        // expected.
        tablero.fpReintegroDesde->SetValue(numero);
        tablero.fpReintegroHasta->SetValue(numero);
        QVERIFY(tablero.BuscarReintegros());
        QCOMPARE(tablero.grdReintegros->MaxRows(), 1);
        tablero.grdReintegros->SetActiveCell(tablero.Col.Numero, 1);
        tablero.grdReintegros->SetFilaSeleccionada(1, true);
        tablero.ActualizarSeleccion();
        // The driver owes earlier settlements: the window that lists them (a stand-in) lets the print go on.
        VentanaPendiente::Responder("frmReintegrosVerificaARendir", {{"Exito", true}});
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        tablero.ImprimirReintegros();
        QCOMPARE(s.Valor("SELECT Estado FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = " + numero), QStringLiteral("I"));
        // The selection is made again after printing, before the pay button is checked and
        // clicked.
        tablero.grdReintegros->SetActiveCell(tablero.Col.Numero, 1);
        tablero.grdReintegros->SetFilaSeleccionada(1, true);
        tablero.ActualizarSeleccion();
        QVERIFY(tablero.cmdPagar->isEnabled());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        tablero.cmdPagar->click();
        // Joined with ||, a missing agency would turn the whole value NULL, so this one comparison
        // covers both the state and the agency that paid.
        QCOMPARE(s.Valor("SELECT Estado || ' ' || PagadoAgencia FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = " + numero),
                 QStringLiteral("P RET001"));
        // This wider search only feeds the screenshot. It stays last because it replaces the
        // filters that kept the board on one voucher.
        if (Capturas::Activas()) {
            tablero.chkMostrarAnulados->setChecked(true);
            tablero.chkMostrarPagados->setChecked(true);
            tablero.fpReintegroDesde->SetValue(QStringLiteral("1"));
            tablero.fpReintegroHasta->SetValue(QStringLiteral("99999"));
            QVERIFY(tablero.BuscarReintegros());
            Capturas::Guardar(&tablero, "reintegros-guardias-grilla");
        }
    }
};

ZOLM_PRUEBA(PruebaCierreYGuardias)
#include "tst_CierreYGuardias.moc"
