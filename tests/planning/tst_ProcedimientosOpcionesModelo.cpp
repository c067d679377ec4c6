// The server side of a model's options, whoever calls it: the services made
// from a model take its fixed seats and closed sections, and the automatic
// sale runs at once only for a session whose user holds its right.

#include "PlanificacionDePrueba.h"
#include "app/Llamada.h"
#include "platform/RelojSistema.h"

namespace tst_ProcedimientosOpcionesModeloInterno {

// Logs the session in as the user, with the password as stored.
bool IniciarSesion(PlanificacionDePrueba& p, const QString& usuario)
{
    const QString clave = p.Valor("SELECT Clave FROM Usuarios WHERE Usuario = '" + usuario + "'");
    return p.app.ConsultarSQLMR(
        true, Llamada::ConRetorno("Login4").Texto(usuario).Texto(clave).Texto("RET001").Texto("3.48.00.02"), false);
}

class PruebaProcedimientosOpcionesModelo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new service of 1001 holds its model's seats for their agencies (not the one the map lacks) and closes its sections.
    void losServiciosNuevosTomanLasOpcionesDelModelo()
    {
        PlanificacionDePrueba p;
        const QString dia = RelojSistema::Hoy().addDays(200).toString(Qt::ISODate);
        p.Sql(QString("INSERT INTO ModelosSimulacion (Empresa, Modelo, Fecha, AltaFecha) SELECT Empresa, Modelo, "
                             "'%1 ' || Hora || ':00', " + Pruebas::AhoraSql() + " FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '1001'")
                  .arg(dia));
        QCOMPARE(p.app.EjecutarSQL(Llamada::ConRetorno("Servicios_Crear13").Texto("ZOL").Texto("SUPERV")), 0);
        const QString id =
            p.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '1001' AND date(Fecha) = '" + dia + "'");
        QVERIFY(!id.isEmpty());
        QCOMPARE(p.Valor("SELECT group_concat(Butaca || AgenciaStock, ',') FROM (SELECT * FROM ServiciosButacas "
                         "WHERE ServicioId = " + id + " AND AgenciaStock IS NOT NULL ORDER BY Butaca)"),
                 QString("1RET002,2RET002,9ROS001,10ROS001,13ZAR002"));
        QCOMPARE(p.Valor("SELECT group_concat(Origen || '-' || Destino || ':' || Grupo || TiempoTipo || TiempoCantidad, ',') "
                         "FROM (SELECT * FROM ServiciosTramosInhabilitados WHERE ServicioId = " + id + " ORDER BY Destino)"),
                 QString("101-117:0D2,101-137:5H48"));
    }

    // The job refuses a session without the right, and without a login at all.
    void elProcesoAutomaticoPideSuDerecho()
    {
        PlanificacionDePrueba p;
        // A connection of its own, never logged in.
        p.app.Disconnect();
        QString conexion;
        p.app.Connect(0, conexion);
        const QString antes = p.Valor("SELECT count(*) FROM Servicios");
        Pruebas::LimpiarGanchos();
        QCOMPARE(p.app.EjecutarSQL(Llamada("TS_Servicios_PuestaV_Automatica")), -1);
        QVERIFY(IniciarSesion(p, "DESPACH"));
        QCOMPARE(p.app.EjecutarSQL(Llamada("TS_Servicios_PuestaV_Automatica")), -1);
        QVERIFY(Pruebas::TextosMostrados().last().contains(
            "No tiene permiso para correr el proceso de puesta a la venta automática"));
        QCOMPARE(p.Valor("SELECT count(*) FROM Servicios"), antes);

        // Who holds it puts the enabled models' days on sale up to their end, and those days carry the options.
        QVERIFY(IniciarSesion(p, "SUPERV"));
        QVERIFY(p.app.EjecutarSQL(Llamada("TS_Servicios_PuestaV_Automatica")) != -1);
        const QString hasta = p.Valor("SELECT date(FechaServicioHasta) FROM ModelosPVAutomatica WHERE Modelo = '1001'");
        QCOMPARE(p.Valor("SELECT date(FechaControlProceso) FROM ModelosPVAutomatica WHERE Modelo = '1001'"), hasta);
        QCOMPARE(p.Valor("SELECT max(date(Fecha)) FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '1001' "
                         "AND PuestaAutomatica = 1"),
                 hasta);
        QCOMPARE(p.Valor("SELECT count(*) FROM ServiciosButacas b JOIN Servicios s ON s.ServicioId = b.ServicioId "
                         "WHERE s.Servicio = '1001' AND date(s.Fecha) = '" + hasta + "' AND b.AgenciaStock IS NOT NULL"),
                 QString("5"));
        // A model switched off is left alone.
        QCOMPARE(p.Valor("SELECT count(*) FROM Servicios s JOIN ModelosPVAutomatica v ON v.Empresa = s.Empresa "
                         "AND v.Modelo = s.Servicio WHERE v.PuestaAutomatica = 0 AND s.PuestaAutomatica = 1"),
                 QString("0"));
    }
};

} // namespace tst_ProcedimientosOpcionesModeloInterno

using tst_ProcedimientosOpcionesModeloInterno::PruebaProcedimientosOpcionesModelo;
ZOLM_PRUEBA(PruebaProcedimientosOpcionesModelo)
#include "tst_ProcedimientosOpcionesModelo.moc"
