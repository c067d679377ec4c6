// The demo database as its windows read it: every service with its journey's
// stops, ends and arrival (an off-line one with its ends by name) and its
// history; seats sold and reserved over stretches of the journey on the seat
// map's seats, never twice on one stretch and never where stock is held; the
// coming days' departures sold, reserved and stocked; one ticket with its
// passenger per sold seat stretch, which the regulator lists declare; a seat
// map nothing uses; and nothing that happened dated after the moment the demo
// is made, whatever the hour and day.
#include "Pruebas.h"

#include <QDateTime>
#include <QTemporaryDir>

#include "BaseDePrueba.h"
#include "server/engine/BaseDeDatos.h"

namespace {
namespace tst_DatosDemoInterno {

// The dated columns that hold what is planned or in force rather than what
// happened: departures and arrivals, validities, expiries, planned shifts,
// day states and holidays. Every other date of the demo is a record of
// something done (who did it when, a sale, a confirmation, a history event)
// and lies at or before the moment the demo is made.
const QStringList& ColumnasDeLoPrevisto()
{
    static const QStringList columnas = {
        "Abonos.Vencimiento", "AbonosItems.FechaPartida", "BoletosComentarios.Desde", "BoletosComentarios.Hasta",
        "BoletosEmbarcados.FechaServicio", "Conceptos_Tipos.VigenciaDesde", "Conceptos_Tipos.VigenciaHasta",
        "Feriados.Fecha", "Guardias.Desde", "Guardias.Hasta", "GuardiasPersonal.Desde", "GuardiasPersonal.Hasta",
        "Internos.VtoTecnica", "Internos.VtoSeguro", "Internos.VtoTacografo", "Modelos.VigenciaDesde",
        "Modelos.VigenciaHasta", "ModelosPVAutomatica.FechaProcesoDesde", "ModelosPVAutomatica.FechaServicioDesde",
        "ModelosPVAutomatica.FechaServicioHasta", "ModelosPVAutomatica.FechaControlProceso",
        "ModelosPVAutomaticaHistorico.FechaProcesoDesde", "ModelosPVAutomaticaHistorico.FechaServicioDesde",
        "ModelosPVAutomaticaHistorico.FechaServicioHasta", "ModelosSimulacion.Fecha", "OrganismosVialesUnidades.Vencimiento",
        "OtrosServicios.Fecha", "OtrosServicios.FechaLlegada", "ParametrosGeneralesTrafico.ValorDate",
        "PersonalAlarmas.Vencimiento", "PersonalDatos.RegNac", "PersonalDatos.RegPro", "PersonalEstadosDias.Fecha",
        "PersonalEstadosPlantillasItems.Fecha", "PersonalReintegrosItems.FechaServicio", "PersonalReintegrosItems.Salida",
        "PersonalReintegrosItems.Llegada", "PromocionesPlantillas.FechaDesde", "PromocionesPlantillas.FechaHasta",
        "Servicios.Fecha", "Servicios.Llegada", "ServiciosFueraLinea.IdaLlegada", "ServiciosFueraLinea.VueltaSalida",
        "ServiciosFueraLinea.VueltaLlegada", "ServiciosPasajeros.Embarque", "ServiciosPasajeros.EmbarqueOriginal",
        "Servicios_ControlesdeSalida.FechaSugerida", "TarifariosEspeciales.VigenciaDesde",
        "TarifariosEspeciales.VigenciaHasta", "UnidadesAlarmas.Vencimiento", "ViajesEspecialesContratosServicios.IdaSale",
        "ViajesEspecialesContratosServicios.IdaLlega", "ViajesEspecialesContratosServicios.VtaSale",
        "ViajesEspecialesContratosServicios.VtaLlega", "Zolm_Alertas.Desde", "Zolm_Alertas.Hasta"};
    return columnas;
}

} // namespace tst_DatosDemoInterno
} // namespace

class PruebaDatosDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void losDatosDeLaDemoSeSostienen_data()
    {
        QTest::addColumn<QString>("consulta");  // answers 1 when the data hold
        QTest::newRow("servicio de línea sin recorrido, paradas, llegada u oficina")
            << "SELECT count(*) = 0 FROM Servicios s WHERE s.Tipo <> 'EV' AND (s.Recorrido IS NULL "
               "OR (SELECT count(*) FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido) < 2 "
               "OR s.Llegada IS NULL OR s.Llegada <= s.Fecha OR coalesce(s.AgenciaTrafico, '') = '')";
        QTest::newRow("fuera de línea sin sus extremos")
            << "SELECT count(*) = 0 FROM Servicios WHERE Tipo = 'EV' "
               "AND (FueraLineaOrigen = '' OR FueraLineaDestino = '' OR Llegada IS NULL)";
        QTest::newRow("solo un fuera de línea se borra")
            << "SELECT count(*) = 0 FROM Servicios WHERE Estado = 'SE' AND Tipo <> 'EV'";
        QTest::newRow("servicio sin su alta en la historia")
            << "SELECT count(*) = 0 FROM Servicios s "
               "WHERE NOT EXISTS (SELECT 1 FROM ServiciosHistoria h WHERE h.ServicioId = s.ServicioId AND h.Tipo = 'SE')";
        QTest::newRow("los vendidos son sus butacas vendidas")
            << "SELECT count(*) = 0 FROM Servicios s WHERE s.Recorrido IS NOT NULL AND s.Vendidos <> "
               "(SELECT count(DISTINCT t.Butaca) FROM ServiciosButacasTramos t WHERE t.ServicioId = s.ServicioId "
               "AND t.Estado = 'V')";
        QTest::newRow("butaca fuera del plano o del recorrido")
            << "SELECT count(*) = 0 FROM ServiciosButacasTramos t JOIN Servicios s ON s.ServicioId = t.ServicioId "
               "WHERE NOT EXISTS (SELECT 1 FROM DistribucionesButacas b WHERE b.Empresa = s.Empresa "
               "AND b.Distribucion = s.Distribucion AND b.Color = 16777088 AND CAST(b.Texto AS INT) = t.Butaca) "
               "OR t.OrdenDesde < 1 OR t.OrdenHasta > (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido)";
        QTest::newRow("una butaca dos veces en un tramo")
            << "SELECT count(*) = 0 FROM ServiciosButacasTramos a JOIN ServiciosButacasTramos b "
               "ON b.ServicioId = a.ServicioId AND b.Butaca = a.Butaca AND b.rowid > a.rowid "
               "AND a.OrdenDesde < b.OrdenHasta AND b.OrdenDesde < a.OrdenHasta";
        QTest::newRow("una butaca en stock vendida o reservada")
            << "SELECT count(*) = 0 FROM ServiciosButacas k JOIN ServiciosButacasTramos t "
               "ON t.ServicioId = k.ServicioId AND t.Butaca = k.Butaca WHERE k.AgenciaStock IS NOT NULL";
        // The stock as the windows list it: marked seats and the counts held per agency.
        QTest::newRow("un asiento en stock que el plano no tiene, vendido o reservado")
            << "SELECT count(*) = 0 FROM ServiciosStockButacas k JOIN Servicios s ON s.ServicioId = k.ServicioId "
               "WHERE k.Historico = 0 AND (NOT EXISTS (SELECT 1 FROM DistribucionesButacas b WHERE b.Empresa = s.Empresa "
               "AND b.Distribucion = s.Distribucion AND b.Color = 16777088 AND CAST(b.Texto AS INT) = k.Butaca) "
               "OR EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = k.ServicioId AND t.Butaca = k.Butaca))";
        QTest::newRow("un asiento en stock dos veces")
            << "SELECT count(*) = count(DISTINCT ServicioId * 10000 + Butaca) FROM ServiciosStockButacas WHERE Historico = 0";
        QTest::newRow("cada asiento contado por agencia está en el stock")
            << "SELECT coalesce(sum(Butacas), 0) = (SELECT count(*) FROM ServiciosStockButacas v WHERE v.Historico = 0 "
               "AND NOT EXISTS (SELECT 1 FROM ServiciosButacas m WHERE m.ServicioId = v.ServicioId AND m.Butaca = v.Butaca "
               "AND m.AgenciaStock IS NOT NULL)) AND count(*) > 0 FROM ServiciosStock";
        // The day the database was made: its services start two days before it.
        const QString dia = "(SELECT date(min(Fecha), '+2 days') FROM Servicios)";
        const QString semana = "FROM Servicios s WHERE date(s.Fecha) BETWEEN date(" + dia + ", '+1 day') AND date(" + dia
                               + ", '+7 days') AND s.Estado = 'AC' AND EXISTS ";
        QTest::newRow("la semana que viene vende")
            << "SELECT count(*) > 300 " + semana
                   + "(SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = s.ServicioId AND t.Estado = 'V')";
        QTest::newRow("la semana que viene reserva")
            << "SELECT count(*) > 300 " + semana
                   + "(SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = s.ServicioId AND t.Estado = 'R')";
        QTest::newRow("la semana que viene tiene stock")
            << "SELECT count(*) > 50 " + semana
                   + "(SELECT 1 FROM ServiciosButacas k WHERE k.ServicioId = s.ServicioId AND k.AgenciaStock IS NOT NULL)";
        QTest::newRow("hoy venden muchos servicios")
            << "SELECT count(DISTINCT t.ServicioId) > 40 FROM ServiciosButacasTramos t JOIN Servicios s "
               "ON s.ServicioId = t.ServicioId WHERE date(s.Fecha) = " + dia + " AND t.Estado = 'V'";
        // One set of sold tickets: every sold seat stretch from three days before to two weeks after has its
        // ticket, every ticket with a seat its sold stretch, and every ticket its passenger.
        const QString ventana = "s.Fecha >= datetime(" + dia + ", '-3 days') AND s.Fecha < datetime(" + dia
                                + ", '+15 days')";
        const QString parada = "(SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido AND rp.Orden = ";
        QTest::newRow("un tramo vendido sin su boleto o con dos")
            << "SELECT count(*) = 0 FROM ServiciosButacasTramos t JOIN Servicios s ON s.ServicioId = t.ServicioId "
               "WHERE t.Estado = 'V' AND " + ventana + " AND (SELECT count(*) FROM Boletos b WHERE b.ServicioId = "
               "t.ServicioId AND b.Butaca = t.Butaca AND b.Origen = " + parada + "t.OrdenDesde) AND b.Destino = "
               + parada + "t.OrdenHasta)) <> 1";
        QTest::newRow("un boleto con butaca sin su tramo vendido")
            << "SELECT count(*) = 0 FROM Boletos b JOIN Servicios s ON s.ServicioId = b.ServicioId WHERE b.Butaca > 0 "
               "AND NOT EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = b.ServicioId AND t.Butaca = "
               "b.Butaca AND t.Estado = 'V' AND b.Origen = " + parada + "t.OrdenDesde) AND b.Destino = "
               + parada + "t.OrdenHasta))";
        QTest::newRow("un boleto sin su pasajero")
            << "SELECT count(*) = 0 FROM Boletos b WHERE NOT EXISTS (SELECT 1 FROM BoletosPasajeros p "
               "WHERE p.Empresa = b.Empresa AND p.Boleto = b.Boleto)";
        QTest::newRow("un pasajero sin su boleto")
            << "SELECT count(*) = 0 FROM BoletosPasajeros p WHERE NOT EXISTS (SELECT 1 FROM Boletos b "
               "WHERE b.Empresa = p.Empresa AND b.Boleto = p.Boleto)";
        QTest::newRow("una lista del organismo declara un boleto ajeno, anulado o devuelto")
            << "SELECT count(*) = 0 FROM CNRT_ListasPasajeros lp JOIN CNRT_Listas l ON l.ListaNro = lp.ListaNro "
               "LEFT JOIN Boletos b ON b.Empresa = lp.Empresa AND b.Boleto = lp.Boleto "
               "WHERE b.Boleto IS NULL OR b.ServicioId <> l.ServicioId OR b.Anulado = 1 OR b.Devuelto = 1";
        QTest::newRow("una lista del organismo declara un boleto de abono")
            << "SELECT count(*) > 0 FROM CNRT_ListasPasajeros lp JOIN BoletosPasajeros p ON p.Empresa = lp.Empresa "
               "AND p.Boleto = lp.Boleto WHERE p.EsAbono = 1";
        QTest::newRow("un plano de ZOL sin uso")
            << "SELECT count(*) > 0 FROM Distribuciones d WHERE d.Empresa = 'ZOL' "
               "AND NOT EXISTS (SELECT 1 FROM Servicios s WHERE s.Empresa = d.Empresa AND s.Distribucion = d.Distribucion) "
               "AND NOT EXISTS (SELECT 1 FROM Modelos m WHERE m.Empresa = d.Empresa AND m.Distribucion = d.Distribucion) "
               "AND NOT EXISTS (SELECT 1 FROM InternosDistribuciones i WHERE i.Empresa = d.Empresa "
               "AND i.Distribucion = d.Distribucion)";
    }
    void losDatosDeLaDemoSeSostienen()
    {
        QFETCH(QString, consulta);
        ServidorPrueba servidor;
        QCOMPARE(servidor.ConsultarSql(consulta), QString("1"));
    }

    // The demo made at an early hour, at the day's last minutes and on the
    // first of a month: no record of what happened is dated after that
    // moment.
    void nadaOcurridoQuedaDespuesDelMomentoDeLaDemo_data()
    {
        QTest::addColumn<QDateTime>("momento");
        QTest::newRow("de madrugada") << QDateTime(QDate(2027, 3, 10), QTime(5, 10));
        QTest::newRow("a última hora de un domingo") << QDateTime(QDate(2027, 6, 20), QTime(23, 50));
        QTest::newRow("el primero de mes") << QDateTime(QDate(2027, 9, 1), QTime(0, 40));
        QTest::newRow("a media tarde") << QDateTime(QDate(2026, 12, 29), QTime(15, 36));
    }
    void nadaOcurridoQuedaDespuesDelMomentoDeLaDemo()
    {
        namespace I = tst_DatosDemoInterno;
        QFETCH(QDateTime, momento);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath("demo.db");
        QCOMPARE(Servidor::CrearBase(archivo, momento), QString());
        const QString iso = momento.toString("yyyy-MM-dd HH:mm:ss");
        const QStringList fechadas =
            ServidorPrueba::ConsultarSqlEn(archivo, "SELECT group_concat(m.name || '.' || c.name, ' ') FROM sqlite_master m "
                                                    "JOIN pragma_table_info(m.name) c WHERE m.type = 'table' "
                                                    "AND (upper(c.type) LIKE '%DATE%' OR upper(c.type) LIKE '%TIME%')")
                .split(' ', Qt::SkipEmptyParts);
        QVERIFY(fechadas.contains("Auditorias.Fecha"));
        for (const QString& prevista : I::ColumnasDeLoPrevisto())
            QVERIFY2(fechadas.contains(prevista), qPrintable(prevista + " is no dated column"));
        QStringList cuentas;
        for (const QString& columna : fechadas) {
            if (I::ColumnasDeLoPrevisto().contains(columna))
                continue;
            const QString tabla = columna.section('.', 0, 0), campo = columna.section('.', 1);
            cuentas << QStringLiteral("SELECT '%1 ' || count(*) || ' ' || max(\"%3\") AS x FROM \"%2\" WHERE \"%3\" > '%4' "
                                      "HAVING count(*) > 0")
                           .arg(columna, tabla, campo, iso);
        }
        const QString despues = ServidorPrueba::ConsultarSqlEn(
            archivo, "SELECT coalesce(group_concat(x, char(10)), '') FROM (" + cuentas.join(" UNION ALL ") + ")");
        if (!despues.isEmpty())
            qWarning("Dated after %s (column, rows, latest):\n%s", qPrintable(iso), qPrintable(despues));
        QVERIFY(despues.isEmpty());
    }
};

ZOLM_PRUEBA(PruebaDatosDemo)
#include "tst_DatosDemo.moc"
