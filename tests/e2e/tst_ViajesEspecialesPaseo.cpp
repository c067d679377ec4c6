// A clerk's day with the special trips, through the whole program: from the
// services-on-sale board the contracts board finds a demo contract and
// generates its services, the event sheet records one day's events and
// prints them; and an older other trip is added with a bus and a crew
// chosen in the real assignment dialogs (nothing in the program opens the
// other-trip list, so the test opens it itself).
#include "Pruebas.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "../services/OperacionesDePrueba.h"
#include "crew/frmChoferesAsignar2.h"
#include "fleet/frmMicrosAsignar.h"
#include "passengers/especiales/frmOtrosServicios.h"
#include "passengers/especiales/frmOtrosServiciosABM.h"
#include "passengers/especiales/frmViajesEspecialesContratoGenerar.h"
#include "passengers/especiales/frmViajesEspecialesContratoServiciosEventos.h"
#include "passengers/especiales/frmViajesEspecialesPrincipal.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Reportes.h"

class PruebaViajesEspecialesPaseo : public QObject {
    Q_OBJECT
private slots:
    void generarYRegistrarEventosDesdeElTablero()
    {
        SesionOperaciones s;
        s.app.Base = QStringLiteral("Zolm");
        auto t = s.Tablero();
        bool generado = false;
        Plataforma::GanchoModal::Guionar("frmViajesEspecialesPrincipal", [&](QWidget* w) {
            auto* p = static_cast<frmViajesEspecialesPrincipal*>(w);
            p->cmdBuscar->click();
            int fila = 0;
            for (int f = 1; f <= p->grContratos->MaxRows(); ++f)
                if (p->grContratos->GetText(p->Columna().Numero, f).trimmed() == QLatin1String("102"))
                    fila = f;
            QVERIFY(fila > 0);
            p->grContratos->SetActiveCell(2, fila);
            Plataforma::GanchoModal::Guionar("frmViajesEspecialesContratoGenerar", [&](QWidget* g) {
                auto* d = static_cast<frmViajesEspecialesContratoGenerar*>(g);
                QCOMPARE(d->grServicios->MaxRows(), 2);
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                d->cmdAceptar->click();
                generado = d->Exito;
                d->cmdVolver->click();
            });
            p->cmdGenerarServicios->click();
        });
        t->AbrirViajesEspeciales();
        QVERIFY(generado);
        QCOMPARE(s.Valor("SELECT count(*) FROM ViajesEspecialesContratosServicios cs JOIN Servicios v ON v.ServicioId = "
                         "cs.ServicioId WHERE cs.ContratoId = 2 AND v.Estado = 'FL'"),
                 QStringLiteral("2"));

        QTemporaryDir carpeta;
        QString pdf;
        Plataforma::GanchoModal::Guionar("frmViajesEspecialesContratoServiciosEventos", [&](QWidget* w) {
            auto* h = static_cast<frmViajesEspecialesContratoServiciosEventos*>(w);
            h->fpFecha->SetFecha(QDate::fromString(
                s.Valor("SELECT date(IdaSale) FROM ViajesEspecialesContratosServicios WHERE ContratoServicioId = 5"), "yyyy-MM-dd"));
            h->cmdBuscar->click();
            QVERIFY(h->grServicios->MaxRows() > 0);
            const int col = h->Columna(QStringLiteral("ContratoServicioId"));
            for (int f = 1; f <= h->grServicios->MaxRows(); ++f)
                if (h->grServicios->GetText(col, f).trimmed() == QLatin1String("5"))
                    h->grServicios->SetText(h->Columna(QStringLiteral("Nro Coche")), f, QStringLiteral("21"));
            h->cmdAceptar->click();
            auto* reporte = qobject_cast<Plataforma::ControlReporte*>(h->ObjetoCrystal.data());
            if (!reporte)
                reporte = FuncionesVarias::ControlReportePrograma();
            QVERIFY(reporte);
            reporte->Destination = Plataforma::ControlReporte::crptToFile;
            reporte->PrintFileName = pdf = carpeta.filePath(QStringLiteral("eventos.pdf"));
            h->mnuFormatoReducido->trigger();
            QCOMPARE(reporte->LastErrorNumber, 0);
            reporte->Destination = Plataforma::ControlReporte::crptToWindow;
        });
        t->RegistrarEventosViajesEspeciales();
        QCOMPARE(s.Valor("SELECT NroCoche FROM ViajesEspecialesContratosServiciosEventos WHERE ContratoServicioId = 5"),
                 QStringLiteral("21"));
        QVERIFY(Pruebas::TomarTextosMostrados().contains(QStringLiteral("Los Eventos se guardaron correctamente.")));
        QVERIFY(Pruebas::TextoDePdf(pdf).contains(QStringLiteral("Control de Eventos")));
    }

    void otroServicioConUnidadYPersonal()
    {
        SesionOperaciones s;
        frmOtrosServicios lista;
        lista.Cargar();
        lista.show();
        const QDate dia = RelojSistema::Hoy().addDays(40);
        lista.fpFechaDesde->SetFecha(dia);
        lista.fpFechaHasta->SetFecha(dia);
        QString interno, legajo;
        Plataforma::GanchoModal::Guionar("frmOtrosServiciosABM", [&](QWidget* w) {
            auto* e = static_cast<frmOtrosServiciosABM*>(w);
            e->fpFechaPartida->SetFecha(dia);
            e->fpHoraPartida->SetValue(QStringLiteral("06:00"));
            e->fpFechaRegreso->SetFecha(dia);
            e->fpHoraRegreso->SetValue(QStringLiteral("22:00"));
            for (CuadroCombo* c : {e->cmbOrigen, e->cmbDestino})
                c->setCurrentIndex(c == e->cmbOrigen ? 1 : 2);
            e->fpKilometros->SetValor(450);
            Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&](QWidget* m) {
                auto* d = static_cast<frmMicrosAsignar*>(m);
                QVERIFY(d->Gr_MaeMic->MaxRows() > 0);
                d->Gr_MaeMic->SetActiveCell(1, 1);
                interno = d->Gr_MaeMic->GetText(1, 1).trimmed();
                for (int i = 0; i < 4; ++i)
                    Plataforma::GanchoMensajes::Responder(vb::vbYes);
                d->AsignarUnidad();
            });
            e->cmdInterno->click();
            QCOMPARE(e->lblInterno->text(), interno);
            Plataforma::GanchoModal::Guionar("frmChoferesAsignar2", [&](QWidget* m) {
                auto* d = static_cast<frmChoferesAsignar2*>(m);
                QVERIFY(d->grdConductores->MaxRows() > 0);
                d->grdConductores->SetActiveCell(1, 1);
                for (int i = 0; i < 4; ++i)
                    Plataforma::GanchoMensajes::Responder(vb::vbYes);
                d->AsignarPersonalSeleccionado();
            });
            e->cmdAsignarPersonal->click();
            legajo = e->LegajoConductor1;
            QVERIFY(!legajo.isEmpty());
            QVERIFY(!e->lblConductor1->text().isEmpty());
            e->cmdAceptar->click();
        });
        lista.cmdCargarServicio->click();
        QVERIFY(lista.Exito);
        QCOMPARE(lista.grdOtrosServicios->MaxRows(), 1);
        QCOMPARE(lista.lblInterno->text(), interno);
        QCOMPARE(s.Valor("SELECT LegajoC1 FROM OtrosServicios WHERE date(Fecha) = '" + dia.toString("yyyy-MM-dd") + "'"), legajo);
    }
};
ZOLM_PRUEBA(PruebaViajesEspecialesPaseo)

#include "tst_ViajesEspecialesPaseo.moc"
