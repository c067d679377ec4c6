// The planners' road to the dispatchers' board: a season simulated for a
// demo model from the planning board and put on sale, then found on the
// services-on-sale board, exactly those services; and a new model put on
// sale through the simulation beside the models already on sale.
#include "Pruebas.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

#include "../services/TableroDePrueba.h"
#include "Usuario.h"
#include "planning/board/frmPlanificacion.h"
#include "planning/model_editor/frmModelosABM4.h"
#include "platform/fpDoubleSingle.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "services/creation/frmServiciosSimulacion.h"

namespace {
// The days from `desde` to `hasta` that a model's saved calendar marks, as the grids show them.
QStringList DiasMarcados(const SesionTablero& s, const char* empresa, const char* modelo, const QDate& desde, const QDate& hasta)
{
    QStringList dias;
    for (QDate d = desde; d <= hasta; d = d.addDays(1))
        if (s.Valor(QStringLiteral("SELECT substr(Mes%1, %2, 1) FROM ModelosPeriodos WHERE Empresa = '%3' AND Modelo = '%4' "
                                   "AND Anio = %5")
                        .arg(d.month(), 2, 10, QChar('0'))
                        .arg(d.day())
                        .arg(QLatin1String(empresa), QLatin1String(modelo))
                        .arg(d.year()))
            == "1")
            dias << d.toString("dd/MM/yyyy");
    return dias;
}
} // namespace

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
        // The days its calendar marks: three Tuesdays in 21 days left out, and
        // its days off of the year's end (24, 25 and 31 December) when the range takes them.
        QCOMPARE(simulados, DiasMarcados(s, "ZOL", "5101", desde, hasta));
        QVERIFY(simulados.size() >= 21 - 3 - 3);
        for (const QString& dia : simulados)
            QVERIFY2(QDate::fromString(dia, "dd/MM/yyyy").dayOfWeek() != Qt::Tuesday, qPrintable(dia));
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

    // A planner creates a model, activates it and puts it on sale from today
    // while every other active model of the company is on sale already: the
    // simulation holds the days not on sale yet, so nothing comes up repeated,
    // and the new model's services are created beside the others untouched.
    void unModeloNuevoSePoneALaVentaJuntoALosDemas()
    {
        SesionTablero s;
        const QDate hoy = RelojSistema::Hoy(), hasta = hoy.addDays(6);
        // The two pre-linked models of RPA are active but not on sale: they are simulated too.
        const QString enVenta = "SELECT count(*) FROM Servicios WHERE Empresa = 'RPA' AND Servicio NOT IN ('6009', '8003', '8005')";
        const QString antes = s.Valor(enVenta);
        QVERIFY(s.Valor("SELECT count(*) FROM Servicios s JOIN Modelos m ON m.Empresa = s.Empresa AND m.Modelo = s.Servicio "
                        "WHERE s.Empresa = 'RPA' AND m.Estado = 'AC' AND date(s.Fecha) = date('" + hoy.toString(Qt::ISODate) + "')")
                    .toInt() > 5);

        frmPlanificacion tablero;
        QVERIFY(Usuario::Mostrar(&tablero));
        QVERIFY(Usuario::EscribirSobre(tablero.cmbEmpresa, "RPA"));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::Pulsar(tablero.B_Buscar));
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* w) {
            auto* e = qobject_cast<frmModelosABM4*>(w);
            QVERIFY(Usuario::Mostrar(e));
            for (const auto& [campo, texto] : QList<std::pair<QWidget*, const char*>>{
                     {e->txtCodigo, "6009"}, {e->fpHora, "10:30"}, {e->cmbRecorrido, "111"}, {e->cmbPlanoMicro, "01"},
                     {e->cmbCalidad, "CO"}, {e->cmbServicioTipo, "N"}, {e->cmbEmpresaTransportista, "RPA"}}) {
                QVERIFY(Usuario::EscribirSobre(campo, QLatin1String(texto)));
                QVERIFY(Usuario::Tab());
            }
            e->tabModelos->setCurrentIndex(1);
            QVERIFY(Usuario::EscribirSobre(e->HorasPactadas, "10"));
            QVERIFY(Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(e->KmsPactados, "650"));
            QVERIFY(Usuario::Tab());
            for (int dia = 1; dia <= 7; ++dia)
                QVERIFY(Usuario::Clic(e->Calendario.chkDias[dia]));
            QVERIFY(Usuario::Pulsar(e->cmdAlta));
        });
        QVERIFY(Usuario::Pulsar(tablero.B_CreMod));
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        QCOMPARE(s.Valor("SELECT Estado FROM Modelos WHERE Empresa = 'RPA' AND Modelo = '6009'"), QString("IN"));

        // Activated for the simulation by a double click on its row.
        int fila = 0;
        for (int f = 1; f <= tablero.GR_PlaSer->MaxRows() && !fila; ++f)
            if (FuncionesVarias::GrillaDatoLeer(tablero.GR_PlaSer, "Codigo", f).value_or(QString()) == "6009")
                fila = f;
        QVERIFY(fila > 0);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::DobleClicCelda(tablero.GR_PlaSer, 3, fila));
        QCOMPARE(s.Valor("SELECT Estado FROM Modelos WHERE Empresa = 'RPA' AND Modelo = '6009'"), QString("AC"));
        Pruebas::LimpiarGanchos();

        QStringList nuevos, repetidos;
        bool exito = false;
        QDateTime simulada;
        Plataforma::GanchoModal::Guionar("frmServiciosSimulacion", [&](QWidget* w) {
            auto* sim = qobject_cast<frmServiciosSimulacion*>(w);
            QVERIFY(Usuario::Mostrar(sim));
            QCOMPARE(sim->C_FecIni->Fecha(), hoy);
            QVERIFY(Usuario::EscribirSobre(sim->C_FecFin, hasta.toString("dd/MM/yyyy")));
            QVERIFY(Usuario::Tab());
            simulada = RelojSistema::Ahora();
            QVERIFY(Usuario::Pulsar(sim->Command3D1));
            for (int f = 1; f <= sim->GR_SimSer->MaxRows(); ++f) {
                auto celda = [&](const char* columna) {
                    return FuncionesVarias::GrillaDatoLeer(sim->GR_SimSer, QLatin1String(columna), f).value_or(QString());
                };
                if (celda("Repetido").trimmed() != "0")
                    repetidos << celda("Servicio") + " " + celda("Fecha");
                if (celda("Servicio") == "6009")
                    nuevos << celda("Fecha");
            }
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(sim->Command3D3));
            exito = sim->Exito;
        });
        QVERIFY(Usuario::Pulsar(tablero.B_PonVta));
        QCOMPARE(repetidos, QStringList());
        // The days its saved calendar marks (the holidays of the week left
        // unmarked), today only when its 10:30 was still to come.
        const QDate primero = simulada < QDateTime(hoy, QTime(10, 30)) ? hoy : hoy.addDays(1);
        const QStringList dias = DiasMarcados(s, "RPA", "6009", primero, hasta);
        QVERIFY(dias.size() >= 5);
        QCOMPARE(nuevos, dias);
        QVERIFY(exito);
        QCOMPARE(Pruebas::TextosMostrados().value(1), QString("Servicio creado"));
        QCOMPARE(s.Valor("SELECT group_concat(strftime('%d/%m/%Y', Fecha), ',') FROM (SELECT Fecha FROM Servicios "
                         "WHERE Empresa = 'RPA' AND Servicio = '6009' AND Estado = 'AC' ORDER BY Fecha)"),
                 dias.join(','));
        // The models on sale before keep their services, none added.
        QCOMPARE(s.Valor(enVenta), antes);
    }
};

ZOLM_PRUEBA(PruebaSimulacionEnVenta)
#include "tst_SimulacionEnVenta.moc"
