// The planners' road to the dispatchers' board: a season simulated for a
// demo model from the planning board and put on sale, then found on the
// services-on-sale board, exactly those services.
#include "Pruebas.h"

#include <QTest>

#include "../services/TableroDePrueba.h"
#include "planning/board/frmPlanificacion.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "services/creacion/frmServiciosSimulacion.h"

class PruebaSimulacionEnVenta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void loSimuladoSeEncuentraEnElTablero()
    {
        SesionTablero s;
        // Of the company's models only 5101 is active: every day but Tuesdays.
        s.Sql("UPDATE Modelos SET Estado = 'IN' WHERE Empresa = 'ZOL' AND Modelo <> '5101'");
        const QDate desde = RelojSistema::Hoy().addDays(40), hasta = desde.addDays(20);

        frmPlanificacion planificacion;
        planificacion.Cargar();
        planificacion.B_Buscar->click();
        planificacion.GR_PlaSer->SetActiveCell(2, 1);
        QStringList simulados;
        bool exito = false;
        Plataforma::GanchoModal::Guionar("frmServiciosSimulacion", [&](QWidget* w) {
            auto* sim = qobject_cast<frmServiciosSimulacion*>(w);
            sim->C_FecIni->SetFecha(desde);
            sim->C_FecFin->SetFecha(hasta);
            sim->Command3D1->click();
            for (int f = 1; f <= sim->GR_SimSer->MaxRows(); ++f)
                simulados << FuncionesVarias::GrillaDatoLeer(sim->GR_SimSer, "Fecha", f).value_or(QString());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            sim->Command3D3->click();
            exito = sim->Exito;
        });
        planificacion.B_PonVta->click();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{"frmServiciosSimulacion"});
        QVERIFY(exito);
        QCOMPARE(simulados.size(), 21 - 3);   // three Tuesdays in 21 days
        QVERIFY(Pruebas::TextosMostrados().contains("Servicio creado"));

        auto tablero = s.Tablero();
        tablero->TE_Sercod->setText("5101");
        tablero->Te_fec_desde->SetFecha(desde);
        tablero->TE_fec_hasta->SetFecha(hasta);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        tablero->BuscarServicios();
        QStringList encontrados;
        for (int f = 0; f < tablero->dxDBGrid1->CantidadFilas(); ++f) {
            QCOMPARE(tablero->dxDBGrid1->Valor(f, "Codigo").value_or(QString()), QString("5101"));
            QCOMPARE(tablero->dxDBGrid1->Valor(f, "Hora").value_or(QString()), QString("22:30"));
            QCOMPARE(tablero->dxDBGrid1->Valor(f, "Est.").value_or(QString()), QString("AC"));
            encontrados << tablero->dxDBGrid1->Valor(f, "Fecha").value_or(QString());
        }
        QCOMPARE(encontrados, simulados);
    }
};

ZOLM_PRUEBA(PruebaSimulacionEnVenta)
#include "tst_SimulacionEnVenta.moc"
