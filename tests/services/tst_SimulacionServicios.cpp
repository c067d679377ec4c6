// The season simulation: its range checks, the duration it announces, what
// each answer of the creation does, and the services the server creates
// from a model's calendar.

#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include "../planning/PlanificacionDePrueba.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "services/creacion/frmServiciosSimulacion.h"

namespace {

struct VentanaSimulacion {
    frmServiciosSimulacion w;
    // Opened on a company; a range given is in the boxes before the stored simulation loads.
    explicit VentanaSimulacion(const QString& empresa, const QDate& desde = QDate(), const QDate& hasta = QDate())
    {
        w.Empresa = empresa;
        w.Cargar();
        if (desde.isValid())
            Rango(desde, hasta);
        Activar(&w);
    }
    void Rango(const QDate& desde, const QDate& hasta)
    {
        w.C_FecIni->SetFecha(desde);
        w.C_FecFin->SetFecha(hasta);
    }
};

// Today's day of the program's clock, n days on.
QDate DiaSimulacion(int n) { return RelojSistema::Hoy().addDays(n); }

// A simulation held by the server for a company: its models' departures on
// the days given (ISO dates), as a simulation left them.
void SimularModelos(PlanificacionDePrueba& p, const QString& empresa, const QStringList& modelos, const QStringList& dias)
{
    for (const QString& m : modelos)
        for (const QString& d : dias)
            p.Sql(QString("INSERT INTO ModelosSimulacion (Empresa, Modelo, Fecha, AltaFecha) "
                                 "SELECT Empresa, Modelo, '%3 ' || Hora || ':00', " + Pruebas::AhoraSql() + " FROM Modelos "
                                 "WHERE Empresa = '%1' AND Modelo = '%2'")
                      .arg(empresa, m, d));
}

} // namespace

class PruebaSimulacionServicios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elRangoSeValidaEnOrden_data()
    {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QString>("mensaje");
        const int y = RelojSistema::Hoy().year() + 1;
        QTest::newRow("doce meses y medio pasan") << QDate(y, 1, 15) << QDate(y + 1, 1, 31) << "";
        QTest::newRow("trece límites de mes") << QDate(y, 1, 15) << QDate(y + 1, 2, 1)
                                              << "El rango de fechas debe ser menor a 12 meses";
        QTest::newRow("un año y un día") << QDate(y, 12, 31) << QDate(y + 2, 1, 1)
                                         << "El rango de fechas debe ser menor a 12 meses";
        QTest::newRow("un solo día") << DiaSimulacion(40) << DiaSimulacion(40) << "";
        QTest::newRow("sin fecha hasta") << DiaSimulacion(40) << QDate() << "No ingreso una fecha correcta";
        QTest::newRow("sin fecha desde") << QDate() << DiaSimulacion(40) << "No ingreso una fecha correcta";
        QTest::newRow("al revés") << DiaSimulacion(41) << DiaSimulacion(40) << "La fecha final debe ser mayor a la fecha inicial";
        QTest::newRow("desde ayer") << DiaSimulacion(-1) << DiaSimulacion(3) << "La fecha de inicio no Puede Ser Menor a la Actual";
        QTest::newRow("al revés y desde ayer") << DiaSimulacion(-1) << DiaSimulacion(-2) << "La fecha final debe ser mayor a la fecha inicial";
    }
    void elRangoSeValidaEnOrden()
    {
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        VentanaSimulacion s("RPA");
        s.Rango(desde, hasta);
        Pruebas::LimpiarGanchos();
        s.w.Command3D1->click();
        const QStringList mostrados = Pruebas::TextosMostrados();
        const bool simulo = !p.Llamadas("Modelos_Simulacion_Crear5").isEmpty();
        QCOMPARE(simulo, mensaje.isEmpty());
        if (mensaje.isEmpty()) {
            QVERIFY2(mostrados.isEmpty(), qPrintable(mostrados.join('|')));
            const auto crear = p.Llamadas("Modelos_Simulacion_Crear5").first();
            QCOMPARE(crear.argumentos, (QStringList{"RPA", desde.toString("dd/MM/yyyy "), hasta.toString("dd/MM/yyyy ")}));
            QVERIFY(s.w.GR_SimSer->MaxRows() > 0);
            QVERIFY(s.w.Command3D3->isEnabled());
        } else {
            QCOMPARE(mostrados, QStringList{mensaje});
            QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo,
                     mensaje.startsWith("La fecha de inicio") ? QString("Atencion") : QString("Atención"));
        }
    }

    void laDuracionEstimada_data()
    {
        QTest::addColumn<int>("filas");
        QTest::addColumn<QString>("texto");
        QTest::newRow("1") << 1 << "1 segundos";
        QTest::newRow("40") << 40 << "50 segundos";
        QTest::newRow("47") << 47 << "58 segundos";
        QTest::newRow("48") << 48 << "1 minutos";
        QTest::newRow("2879") << 2879 << "59 minutos";
        QTest::newRow("2880") << 2880 << "1 horas";
        QTest::newRow("10000") << 10000 << "3 horas";
    }
    void laDuracionEstimada()
    {
        QFETCH(int, filas);
        QFETCH(QString, texto);
        QCOMPARE(frmServiciosSimulacion::DuracionEstimada(filas), texto);
    }

    // Each answer of the creation: its message, Exito, and the simulation gone in every case.
    void lasRespuestasDeLaCreacion_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("exito");
        QTest::newRow("0") << 0 << "Servicio creado" << true;
        QTest::newRow("11") << 11 << "El recorrido se encuentra inhabilitado. No se puede poner a la venta el servicio" << true;
        QTest::newRow("14") << 14 << "No se pueden hacer simulaciones de servicios PRE-VINCULADOS\r\n si no están ambos servicios relacionados."
                            << false;
        QTest::newRow("otra") << 7 << "Error: 7" << false;
    }
    void lasRespuestasDeLaCreacion()
    {
        QFETCH(int, respuesta);
        QFETCH(QString, mensaje);
        QFETCH(bool, exito);
        PlanificacionDePrueba p;
        SimularModelos(p, "RPA", {"6101"}, {DiaSimulacion(50).toString(Qt::ISODate), DiaSimulacion(51).toString(Qt::ISODate)});
        p.odbc.Reescribir = [respuesta](QString t) {
            return t.replace(QRegularExpression(QStringLiteral("\\{\\?=Call Servicios_Crear13 \\([^)]*\\)\\}")),
                             QStringLiteral("{?=Call Prueba_Retorno (%1)}").arg(respuesta));
        };
        VentanaSimulacion s("RPA", DiaSimulacion(50), DiaSimulacion(51));
        QCOMPARE(s.w.GR_SimSer->MaxRows(), 2);
        QVERIFY(s.w.Command3D3->isEnabled());
        QString columnaOrden = QStringLiteral("Nro. Orden");
        QVERIFY(s.w.GR_SimSer->ColHidden(FuncionesVarias::GrillaBuscarColumna(s.w.GR_SimSer, columnaOrden)));   // RPA does not number
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        s.w.Command3D3->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"El proceso tendrá una duración mínima de 2 segundos\r\n¿Desea continuar?", mensaje}));
        QCOMPARE(s.w.Exito, exito);
        QVERIFY(!s.w.isVisible());
        QStringList orden;
        for (const auto& l : p.Llamadas())
            orden << l.procedimiento;
        QCOMPARE(orden.mid(orden.size() - 2), (QStringList{"MODELOS_SIMULACION_INACTIVA", "Modelos_Simulacion_Eliminar"}));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("0"));
    }

    // Answering No keeps everything; a repeated service is reported before a pre-link without its counterpart.
    void losChequeosAntesDeCrear()
    {
        PlanificacionDePrueba p;
        const QString dia = DiaSimulacion(5).toString(Qt::ISODate);
        SimularModelos(p, "ZOL", {"4007"}, {dia});                             // pre-linked with 4009, not simulated
        SimularModelos(p, "ZOL", {"5104"}, {DiaSimulacion(10).toString(Qt::ISODate)});   // 5104 has its service that day
        VentanaSimulacion s("ZOL", DiaSimulacion(5), DiaSimulacion(10));
        QCOMPARE(s.w.GR_SimSer->MaxRows(), 2);
        QString columnaOrden = QStringLiteral("Nro. Orden");
        QVERIFY(!s.w.GR_SimSer->ColHidden(FuncionesVarias::GrillaBuscarColumna(s.w.GR_SimSer, columnaOrden)));
        s.w.GR_SimSer->SetActiveCell(2, 2);
        Pruebas::LimpiarGanchos();
        s.w.Command3D3->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"El Servicio para el " + DiaSimulacion(10).toString("dd/MM/yyyy") + " ya existe!!!"});
        QCOMPARE(s.w.GR_SimSer->ActiveRow(), 2);

        p.Sql("DELETE FROM ModelosSimulacion WHERE Modelo = '5104'");
        VentanaSimulacion s2("ZOL", DiaSimulacion(5), DiaSimulacion(10));
        Pruebas::LimpiarGanchos();
        s2.w.Command3D3->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"El servicio 4007 del " + DiaSimulacion(5).toString("dd/MM/yyyy")
                             + " está PREVINCULADO, pero NO existe su contraparte en la simulación.\r\n"
                               "Verifique los modelos ACTIVOS y su rango de vigencia."});
        QCOMPARE(s2.w.GR_SimSer->ActiveRow(), 1);
        // The server refuses the same pair whoever calls it.
        QCOMPARE(p.app.EjecutarSQL(Llamada::ConRetorno("Servicios_Crear13").Texto("ZOL").Texto("SUPERV")), 14);

        SimularModelos(p, "ZOL", {"4009"}, {dia});
        VentanaSimulacion s3("ZOL", DiaSimulacion(5), DiaSimulacion(10));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        p.odbc.Textos.clear();
        s3.w.Command3D3->click();
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(s3.w.isVisible());
        QVERIFY(p.Llamadas("Servicios_Crear13").isEmpty());
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("2"));
    }

    // A stored simulation shows on opening; an empty end date, a date typed and a failed simulation keep it off sale.
    void lasFechasYUnaSimulacionFallidaApaganLaVenta()
    {
        PlanificacionDePrueba p;
        SimularModelos(p, "RPA", {"6101"}, {DiaSimulacion(50).toString(Qt::ISODate)});
        VentanaSimulacion s("RPA");
        QCOMPARE(s.w.C_FecIni->Fecha(), RelojSistema::Hoy());
        QVERIFY(s.w.C_FecFin->Vacio());
        QVERIFY(s.w.Command3D3->isEnabled());
        Pruebas::LimpiarGanchos();
        s.w.Command3D3->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No ingreso una fecha correcta"});
        s.w.C_FecFin->SetFecha(DiaSimulacion(55));
        QVERIFY(!s.w.Command3D3->isEnabled());
        s.w.cmdIgual->click();
        QCOMPARE(s.w.C_FecFin->Fecha(), RelojSistema::Hoy());

        p.odbc.Reescribir = [](QString t) {
            return t.replace(QRegularExpression(QStringLiteral("\\{\\?=Call Modelos_Simulacion_Crear5 \\([^)]*\\)\\}")),
                             QStringLiteral("{Call Prueba_Error ('Sin conexión')}"));
        };
        s.Rango(DiaSimulacion(50), DiaSimulacion(52));
        Pruebas::LimpiarGanchos();
        s.w.Command3D1->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Sin conexión"});
        QCOMPARE(s.w.GR_SimSer->MaxRows(), 1);
        QVERIFY(!s.w.Command3D3->isEnabled());
        // Closing through the close box keeps the simulation; Volver deletes it.
        s.w.close();
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("1"));
        VentanaSimulacion s2("RPA");
        s2.w.Command3D2->click();
        QVERIFY(!s2.w.isVisible());
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("0"));
    }

    // The services created for a model over a month are the days its calendar marks, one by one.
    void losServiciosCreadosSiguenElCalendario()
    {
        PlanificacionDePrueba p;
        // Only 5101 (every day but Tuesdays; not on Christmas Eve nor New Year's Eve) stays active.
        p.Sql("UPDATE Modelos SET Estado = 'IN' WHERE Empresa = 'ZOL' AND Modelo <> '5101'");
        const QDate desde = DiaSimulacion(35), hasta = desde.addMonths(1);
        VentanaSimulacion s("ZOL");
        s.Rango(desde, hasta);
        s.w.Command3D1->click();
        QStringList esperados;
        for (QDate d = desde; d <= hasta; d = d.addDays(1)) {
            const QString marcas = p.Valor(QStringLiteral("SELECT Mes%1 FROM ModelosPeriodos WHERE Empresa = 'ZOL' "
                                                          "AND Modelo = '5101' AND Anio = %2")
                                               .arg(d.month(), 2, 10, QChar('0'))
                                               .arg(d.year()));
            if (marcas.mid(d.day() - 1, 1) == QLatin1String("1"))
                esperados << d.toString("dd/MM/yyyy");
        }
        QVERIFY(esperados.size() > 20);
        QStringList simulados;
        for (int f = 1; f <= s.w.GR_SimSer->MaxRows(); ++f)
            simulados << Celda(s.w.GR_SimSer, "Fecha", f);
        QCOMPARE(simulados, esperados);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        s.w.Command3D3->click();
        QCOMPARE(Pruebas::TextosMostrados().value(1), QString("Servicio creado"));
        QVERIFY(s.w.Exito);
        const QString creados = p.Valor(QStringLiteral(
            "SELECT group_concat(strftime('%d/%m/%Y', Fecha), ',') FROM (SELECT Fecha FROM Servicios WHERE Empresa = 'ZOL' "
            "AND Servicio = '5101' AND Fecha >= '%1' AND AltaUsuario = 'SUPERV' ORDER BY Fecha)").arg(desde.toString(Qt::ISODate)));
        QCOMPARE(creados, esperados.join(','));
        // Each with its model's journey, seat map, class, departure time and state, and its arrival.
        QCOMPARE(p.Valor(QStringLiteral("SELECT count(*) FROM Servicios s JOIN Modelos m ON m.Empresa = s.Empresa "
                                        "AND m.Modelo = s.Servicio WHERE s.Servicio = '5101' AND s.Fecha >= '%1' "
                                        "AND s.Recorrido = m.Recorrido AND s.Distribucion = m.Distribucion AND s.Clase = m.Clase "
                                        "AND strftime('%H:%M', s.Fecha) = m.Hora AND s.Estado = 'AC' AND s.Llegada > s.Fecha "
                                        "AND s.AgenciaTrafico = m.AgenciaTrafico")
                             .arg(desde.toString(Qt::ISODate))),
                 QString::number(esperados.size()));
        QCOMPARE(p.Valor("SELECT count(*) FROM ModelosSimulacion"), QString("0"));
        // Each one's history tells its creation and then its putting on sale, worded as the demo's are.
        const QString historias = p.Valor(QStringLiteral(
            "SELECT group_concat(Tipo || ':' || Texto, '|') FROM (SELECT h.Tipo, h.Texto FROM ServiciosHistoria h "
            "JOIN Servicios s ON s.ServicioId = h.ServicioId WHERE s.Servicio = '5101' AND s.Fecha >= '%1' "
            "AND s.AltaUsuario = 'SUPERV' ORDER BY s.Fecha, h.HistoriaId)").arg(desde.toString(Qt::ISODate)));
        const QString fecha = QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d");
        const QString una = QStringLiteral("SE:Alta desde el modelo 5101 \\(%1 SUPERV\\)\\|AC:%1 SUPERV - Estado IN -> AC").arg(fecha);
        QStringList patron;
        for (int i = 0; i < esperados.size(); ++i)
            patron << una;
        QVERIFY2(QRegularExpression("^" + patron.join("\\|") + "$").match(historias).hasMatch(), qPrintable(historias));
    }

    // The pair of pre-linked models becomes a pair of pre-linked services, and an outbound model its return's pair.
    void losParesYLasPreVinculaciones()
    {
        PlanificacionDePrueba p;
        const QString dia = DiaSimulacion(60).toString(Qt::ISODate), siguiente = DiaSimulacion(61).toString(Qt::ISODate);
        SimularModelos(p, "ZOL", {"4007", "4009", "1001"}, {dia});
        SimularModelos(p, "ZOL", {"1002"}, {siguiente});
        QCOMPARE(p.app.EjecutarSQL(Llamada::ConRetorno("Servicios_Crear13").Texto("ZOL").Texto("SUPERV")), 0);
        auto id = [&](const char* modelo, const QString& d) {
            return p.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' "
                                          "AND date(Fecha) = '%2'").arg(modelo, d));
        };
        QCOMPARE(p.Valor("SELECT VinculadoId || VinculacionEstado FROM Servicios WHERE ServicioId = " + id("4007", dia)),
                 id("4009", dia) + "P");
        QCOMPARE(p.Valor("SELECT VinculadoId FROM Servicios WHERE ServicioId = " + id("4009", dia)), id("4007", dia));
        // The pre-link's row, and each service holds the seats its model gives the other.
        QCOMPARE(p.Valor("SELECT Servicio1Id || '-' || Servicio2Id || Tipo FROM ServiciosVinculaciones WHERE Servicio1Id = "
                         + id("4007", dia)),
                 id("4007", dia) + "-" + id("4009", dia) + "P");
        for (const char* modelo : {"4007", "4009"})
            QCOMPARE(p.Valor(QStringLiteral("SELECT group_concat(Butaca) FROM (SELECT Butaca FROM ServiciosButacasTipo "
                                            "WHERE ServicioId = %1 AND TipoStock = 'V' ORDER BY Butaca)").arg(id(modelo, dia))),
                     p.Valor(QStringLiteral("SELECT group_concat(Butaca) FROM (SELECT CAST(Butaca AS INT) AS Butaca FROM "
                                            "ModelosButacasFijas WHERE Empresa = 'ZOL' AND Modelo = '%1' AND Origen = 'V' "
                                            "ORDER BY 1)").arg(modelo)));
        QCOMPARE(p.Valor("SELECT VueltaId FROM Servicios WHERE ServicioId = " + id("1001", dia)), id("1002", siguiente));
        QCOMPARE(p.Valor("SELECT VueltaId FROM Servicios WHERE ServicioId = " + id("1002", siguiente)), id("1001", dia));
        // Nothing is left to create twice.
        QCOMPARE(p.app.EjecutarSQL(Llamada::ConRetorno("Servicios_Crear13").Texto("ZOL").Texto("SUPERV")), 10);
    }
};

ZOLM_PRUEBA(PruebaSimulacionServicios)
#include "tst_SimulacionServicios.moc"
