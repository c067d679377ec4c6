// Service locks: what each answer means, the refusal texts, a lock held by
// another connection, the pair whose second lock fails, and the answers a
// driver can give that must never count as granted.
#include "Pruebas.h"

#include "IngresoDePrueba.h"
#include "OdbcGuion.h"
#include "TableroDePrueba.h"
#include "platform/RelojSistema.h"
#include "services/board/BloqueoServicios.h"

using namespace BloqueoServicios;

namespace {

// A dated service of the demo: its key and id.
struct ServicioBloqueo {
    // Company, code and departure, which is what the lock calls take; id serves the SQL that reads
    // the tables behind them.
    ClaveServicio clave;
    QString id;
};

// Looks the service up by code and day, dia days from today, and returns it with no rows that
// could make a lock be refused.
ServicioBloqueo ServicioDeLaDemo(const SesionTablero& s, const QString& codigo, int dia = 2)
{
    // The day alone picks the row, so a test need not know the departure time. The full Fecha read
    // here then gives both the key and the id, which therefore name the same row.
    const QString fecha = s.Valor("SELECT Fecha FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + codigo
                                  + "' AND date(Fecha) = '" + RelojSistema::Hoy().addDays(dia).toString("yyyy-MM-dd") + "'");
    ServicioBloqueo b;
    b.clave = {"ZOL", codigo, QDateTime::fromString(fecha, "yyyy-MM-dd HH:mm:ss")};
    b.id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + codigo + "' AND Fecha = '" + fecha + "'");
    // The refusal tests insert rows into these same three tables, so a row left here would change
    // an answer: a stocked seat alone makes an Eventual lock answer 2.
    s.Sql("DELETE FROM ServiciosButacasEnVenta WHERE ServicioId = " + b.id + "; DELETE FROM ServiciosStock WHERE ServicioId = "
          + b.id + "; DELETE FROM ServiciosBloqueos WHERE ServicioId = " + b.id);
    return b;
}

// A second workstation on the same database.
struct OtraConexion {
    // Declared before app, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    Db::OdbcLocal odbc;
    ClsAplicacion app{odbc};
    explicit OtraConexion(const ServidorPrueba& servidor) : odbc(servidor.Archivo())
    {
        QString texto;
        app.Connect(0, texto);
        IngresoDePrueba::Ingresar(app, servidor, QStringLiteral("DESPACH"));
    }
};

} // namespace

// All tests but the last run against the demo database and check the rows of ServiciosBloqueos as
// well as the answer; the last one scripts the driver's answers instead.
class PruebaTableroBloqueos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row.
    void init() { Pruebas::LimpiarGanchos(); }

    void unBloqueoSeOtorgaYSeLibera()
    {
        SesionTablero s;
        const ServicioBloqueo b = ServicioDeLaDemo(s, "1003");
        QCOMPARE(BloquearServicio(true, "ZOL", "1003", b.clave.Salida, OperacionBloqueo::Asignacion), 0L);
        QCOMPARE(s.Valor("SELECT Operacion || ' ' || Usuario FROM ServiciosBloqueos WHERE ServicioId = " + b.id), QString("ASI SUPERV"));
        // The same connection takes its own lock again.
        QCOMPARE(BloquearServicio(true, "ZOL", "1003", b.clave.Salida, OperacionBloqueo::Asignacion), 0L);
        // Releasing deletes the row, even after the lock was taken twice: there is no count of
        // takes. A second release finds nothing to free and answers 1.
        QCOMPARE(BloquearServicio(false, "ZOL", "1003", b.clave.Salida, OperacionBloqueo::Asignacion), 0L);
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId = " + b.id), QString("0"));
        QCOMPARE(BloquearServicio(false, "ZOL", "1003", b.clave.Salida, OperacionBloqueo::Asignacion), 1L);
        QCOMPARE(BloquearServicioDesdoble(true, "ZOL", "1003", b.clave.Salida), 0L);
        QCOMPARE(BloquearServicioDesdoble(false, "ZOL", "1003", b.clave.Salida), 0L);
        // Not even the release that answered 1 shows a text; turning an answer into words is left
        // to Mensaje.
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void cadaNegativaConSuTexto_data()
    {
        QTest::addColumn<int>("procedimiento");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<long>("respuesta");
        QTest::addColumn<QString>("texto");
        // The enum travels through the table as int and is cast back in the test.
        const int asignacion = int(Procedimiento::Asignacion), eventual = int(Procedimiento::Eventual),
                  desdoble = int(Procedimiento::Desdoble);
        // In each fixture %1 becomes the id of the service under test.
        const QString enVenta = "INSERT INTO ServiciosButacasEnVenta VALUES (%1, 3, " + Pruebas::AhoraSql() + ")";
        const QString deOtro = "INSERT INTO ServiciosBloqueos VALUES (%1, 'VTA', 'VENTAS', 'VENTAS', " + Pruebas::AhoraSql() + ")";
        const QString stock = "INSERT INTO ServiciosStock VALUES (%1, 'ROS002', 4)";
        // An answer has a meaning only together with its procedure: 2 is a seat being sold for
        // Asignacion and Desdoble, but stocked seats for Eventual.
        QTest::newRow("una butaca en venta") << asignacion << enVenta << 2L
                                             << "El servicio tiene alguna butaca en proceso de venta";
        QTest::newRow("otra sesion lo tiene") << asignacion << deOtro << 1L << "Error al bloquear el servicio";
        // The fixture runs after the key was read, so the key names a service that is gone. The
        // answer is the same 1 as for a lock held by another session.
        QTest::newRow("un servicio que no existe") << asignacion << "DELETE FROM Servicios WHERE ServicioId = %1" << 1L
                                                   << "Error al bloquear el servicio";
        QTest::newRow("eventual con butacas en stock") << eventual << stock << 2L << "Hay butacas stockeadas para ese servicio";
        QTest::newRow("eventual que otra sesion tiene")
            << eventual << deOtro << 1L << "El servicio se encuentra momentaneamente bloqueado.  Por favor intente más tarde";
        QTest::newRow("desdoble con una butaca en venta") << desdoble << enVenta << 2L
                                                          << "El servicio tiene alguna butaca en proceso de venta";
    }
    void cadaNegativaConSuTexto()
    {
        QFETCH(int, procedimiento);
        QFETCH(QString, fixture);
        QFETCH(long, respuesta);
        QFETCH(QString, texto);
        SesionTablero s;
        const ServicioBloqueo b = ServicioDeLaDemo(s, "1007");
        s.Sql(fixture.arg(b.id));
        const auto p = Procedimiento(procedimiento);
        QCOMPARE(Bloquear(p, b.clave, p == Procedimiento::Eventual ? OperacionBloqueo::Eventual : OperacionBloqueo::Asignacion),
                 respuesta);
        QCOMPARE(Mensaje(p, respuesta), texto);
        // A refusal must leave no lock behind. Session VENTAS is left out of the count because the
        // deOtro fixture puts its own row there.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE Sesion <> 'VENTAS' AND ServicioId = " + b.id), QString("0"));
    }

    void unaSegundaConexionNoTomaElBloqueoAjeno()
    {
        SesionTablero s;
        const ServicioBloqueo b = ServicioDeLaDemo(s, "2001");
        OtraConexion otra(s.servidor);
        QCOMPARE(Bloquear(Procedimiento::Asignacion, b.clave, OperacionBloqueo::Asignacion), 0L);
        // The lock functions work through the connection this pointer names, so changing it
        // changes the workstation that asks.
        NEEDED1::Aplicacion = &otra.app;
        QCOMPARE(Bloquear(Procedimiento::Asignacion, b.clave, OperacionBloqueo::Transbordo), 1L);
        // The other connection cannot release the lock either; it stays in place, as the owner's
        // release answering 0 shows next.
        QCOMPARE(Desbloquear(b.clave, OperacionBloqueo::Asignacion), 1L);
        NEEDED1::Aplicacion = &s.app;
        QCOMPARE(Desbloquear(b.clave, OperacionBloqueo::Asignacion), 0L);
        NEEDED1::Aplicacion = &otra.app;
        QCOMPARE(Bloquear(Procedimiento::Asignacion, b.clave, OperacionBloqueo::Transbordo), 0L);
        QCOMPARE(s.Valor("SELECT Operacion || ' ' || Usuario FROM ServiciosBloqueos WHERE ServicioId = " + b.id), QString("TRP DESPACH"));
        // A lock left more than twelve hours ago is stale.
        s.Sql("UPDATE ServiciosBloqueos SET Alta = datetime(" + Pruebas::AhoraSql() + ", '-13 hours') WHERE ServicioId = " + b.id);
        // At 13 hours DESPACH's lock is past the limit of twelve, so SUPERV takes the service
        // without any release before it.
        NEEDED1::Aplicacion = &s.app;
        QCOMPARE(Bloquear(Procedimiento::Asignacion, b.clave, OperacionBloqueo::Asignacion), 0L);
    }

    void siElSegundoNoSeBloqueaSeLiberaElPrimero()
    {
        SesionTablero s;
        const ServicioBloqueo ida = ServicioDeLaDemo(s, "1001"), vuelta = ServicioDeLaDemo(s, "1002", 3);
        s.Sql("INSERT INTO ServiciosButacasEnVenta VALUES (" + vuelta.id + ", 12, " + Pruebas::AhoraSql() + ")");
        const ResultadoPar r = BloquearPar(Procedimiento::Asignacion, ida.clave, vuelta.clave, OperacionBloqueo::Asignacion);
        // Primero keeps its 0 although BloquearPar has already released that lock, as the count of
        // rows below shows. Only Otorgado tells whether the pair is held.
        QCOMPARE(r.Primero, 0L);
        QCOMPARE(r.Segundo, 2L);
        QVERIFY(!r.Otorgado());
        QCOMPARE(r.Mensaje(), QString("El Servicio B tiene alguna butaca en proceso de venta"));
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId IN (" + ida.id + ", " + vuelta.id + ")"),
                 QString("0"));
        s.Sql("DELETE FROM ServiciosButacasEnVenta WHERE ServicioId = " + vuelta.id);
        QVERIFY(BloquearPar(Procedimiento::Asignacion, ida.clave, vuelta.clave, OperacionBloqueo::Asignacion).Otorgado());
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId IN (" + ida.id + ", " + vuelta.id + ")"),
                 QString("2"));
        DesbloquearPar(ida.clave, vuelta.clave, OperacionBloqueo::Asignacion);
        // Only the two services were cleared at the start, so locks of session VENTAS on others
        // are allowed for; no other lock may remain.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosBloqueos"), s.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE Sesion = 'VENTAS'"));
        // With both refused, the text is about the first service, A.
        QCOMPARE((ResultadoPar{1, 1}.Mensaje()), QString("Error al bloquear el Servicio A"));
    }

    void soloLaRespuestaCeroOtorga_data()
    {
        // rc is the driver's result and retorno the procedure's return value; an invalid QVariant
        // stands for a procedure that returned none.
        QTest::addColumn<short>("rc");
        QTest::addColumn<QVariant>("retorno");
        QTest::addColumn<long>("respuesta");
        QTest::addColumn<int>("mensajesDelDriver");
        QTest::newRow("cero") << short(Db::SQL_SUCCESS) << QVariant(0) << 0L << 0;
        QTest::newRow("otra respuesta") << short(Db::SQL_SUCCESS) << QVariant(7) << 7L << 0;
        QTest::newRow("sin valor de retorno") << short(Db::SQL_SUCCESS) << QVariant() << 1L << 0;
        // The return value is 0 here on purpose: with SQL_ERROR it must not count as granted, and
        // the answer becomes 1.
        QTest::newRow("error del driver") << short(Db::SQL_ERROR) << QVariant(0) << 1L << 1;
    }
    void soloLaRespuestaCeroOtorga()
    {
        QFETCH(short, rc);
        QFETCH(QVariant, retorno);
        QFETCH(long, respuesta);
        QFETCH(int, mensajesDelDriver);
        Pruebas::OdbcGuion guion;
        ClsAplicacion app(guion);
        QString texto;
        app.Connect(0, texto);
        app.Usuario = "SUPERV";
        NEEDED1::Aplicacion = &app;
        Pruebas::RespuestaGuion r;
        r.rc = rc;
        if (rc != Db::SQL_SUCCESS)
            r.mensajes = {{"40001", 1205, "Transaction was deadlocked"}};
        // Left unset when there is none, so that a missing value stays distinct from a returned 0.
        if (retorno.isValid())
            r.retorno = retorno.toInt();
        guion.Responder(r);
        const QDateTime salida(QDate(2026, 9, 5), QTime(7, 30));
        QCOMPARE(BloquearServicio(true, "ZOL", "1001", salida, OperacionBloqueo::Asignacion), respuesta);
        // The departure goes month first and without seconds: 5 September 2026 at 7:30 becomes
        // 09/05/2026 07:30.
        QCOMPARE(guion.Ejecutados().last(),
                 QString("{?=Call Servicios_Bloquear_Asignacion2 ('ZOL', '1001', '09/05/2026 07:30', 'ASI', 'SUPERV')}"));
        // Only the driver's error puts a text before the user; a 7 or a missing value is refused
        // silently.
        QCOMPARE(int(Pruebas::TextosMostrados().size()), mensajesDelDriver);
        // An answer with no text of its own, such as 7, gets the general one.
        if (respuesta != 0)
            QCOMPARE(Mensaje(Procedimiento::Asignacion, respuesta), QString("Error al bloquear el servicio"));
        // app is local to this function, so the global pointer must not keep its address.
        NEEDED1::Aplicacion = nullptr;
    }
};
ZOLM_PRUEBA(PruebaTableroBloqueos)
#include "tst_TableroBloqueos.moc"
