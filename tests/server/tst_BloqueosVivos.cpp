// A service lock belongs to a live session: a connection that has closed, or
// a program that ended or was killed while it held a lock, holds nothing; a
// live program of this machine keeps its lock, and a program of another
// machine, which cannot be looked at, keeps it for twelve hours.
#include "Pruebas.h"

#include <QFile>
#include <QProcess>
#include <memory>

#include "BaseDePrueba.h"
#include "IngresoDePrueba.h"
#include "server/engine/Sesion.h"
#include "server/engine/SesionesServidor.h"

namespace tst_BloqueosVivosInterno {

// Long enough for any machine; a helper that says nothing in it has failed.
constexpr int kEsperaAyudanteMs = 300'000;

// The value a text returned; -1000 when it returned none or failed.
qint32 Retorno(const Servidor::Respuesta& respuesta)
{
    qint32 valor = -1000;
    for (const Servidor::Evento& e : respuesta.eventos) {
        if (e.tipo == Servidor::Evento::Error)
            return -1000;
        if (e.tipo == Servidor::Evento::Retorno)
            valor = e.valor;
    }
    return valor;
}

QString TextoBloqueo(const QStringList& servicio, const QString& usuario)
{
    return QStringLiteral("{?=Call Servicios_Bloquear_Asignacion2 ('ZOL', '%1', '%2', 'ASI', '%3')}")
        .arg(servicio.value(0), servicio.value(1), usuario);
}

// Another program: opens the database, logs in with the login text it is
// given, takes the lock, says what the lock answered, and holds it until its
// input ends.
int AyudanteBloquear(const QStringList& argumentos)
{
    Servidor::Sesion sesion;
    if (sesion.Abrir(argumentos.value(0)))
        return 3;
    sesion.Ejecutar(argumentos.value(2));
    std::printf("%d\n", Retorno(sesion.Ejecutar(argumentos.value(1))));
    std::fflush(stdout);
    QFile entrada;
    if (entrada.open(stdin, QIODevice::ReadOnly))
        entrada.readAll();
    return 0;
}

// A program that ends with a session still open in a static object made
// before the program's first session: the session closes after every other
// static has gone. Under the sanitizers a session that touched what was
// destroyed before it ends the program with an error.
int AyudanteSesionAlSalir(const QStringList& argumentos)
{
    static std::unique_ptr<Servidor::Sesion> abierta;
    abierta = std::make_unique<Servidor::Sesion>();
    if (abierta->Abrir(argumentos.value(0)))
        return 3;
    abierta->Ejecutar(argumentos.value(2));
    return Retorno(abierta->Ejecutar(argumentos.value(1))) == 0 ? 0 : 4;
}

} // namespace tst_BloqueosVivosInterno

ZOLM_AYUDANTE(bloquear_servicio, tst_BloqueosVivosInterno::AyudanteBloquear)
ZOLM_AYUDANTE(sesion_al_salir, tst_BloqueosVivosInterno::AyudanteSesionAlSalir)

class PruebaBloqueosVivos : public QObject {
    Q_OBJECT

    // An active departure of the demo nobody is selling: code and "mm/dd/yyyy hh:nn".
    static QStringList Servicio(const ServidorPrueba& servidor)
    {
        const QString id = servidor.ConsultarSql(
            "SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' ORDER BY Fecha LIMIT 1");
        servidor.EjecutarSql("DELETE FROM ServiciosButacasEnVenta WHERE ServicioId = " + id);
        return {servidor.ConsultarSql("SELECT Servicio FROM Servicios WHERE ServicioId = " + id),
                servidor.ConsultarSql("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id)};
    }

private Q_SLOTS:
    // While the other program runs its lock stands; once it has ended,
    // normally or killed, the service can be locked again.
    void elBloqueoDeUnProgramaTerminadoQuedaLibre_data()
    {
        QTest::addColumn<bool>("matar");
        QTest::newRow("muerto con SIGKILL") << true;
        QTest::newRow("terminado") << false;
    }
    void elBloqueoDeUnProgramaTerminadoQuedaLibre()
    {
        QFETCH(bool, matar);
        ServidorPrueba servidor;
        const QStringList servicio = Servicio(servidor);
        auto otro = Pruebas::IniciarAyudante("bloquear_servicio", {servidor.Archivo(), tst_BloqueosVivosInterno::TextoBloqueo(servicio, "OTRO"),
                                                                   IngresoDePrueba::TextoDeIngreso(servidor, "DESPACH")});
        QVERIFY(otro->waitForReadyRead(tst_BloqueosVivosInterno::kEsperaAyudanteMs));
        QCOMPARE(otro->readLine().trimmed(), QByteArray("0"));

        Servidor::Sesion propia;
        QVERIFY(!propia.Abrir(servidor.Archivo()));
        QVERIFY(IngresoDePrueba::Ingresar(propia, servidor, "SUPERV"));
        QCOMPARE(tst_BloqueosVivosInterno::Retorno(propia.Ejecutar(tst_BloqueosVivosInterno::TextoBloqueo(servicio, "SUPERV"))), 1);
        if (matar)
            otro->kill();
        else
            otro->closeWriteChannel();
        QVERIFY(otro->waitForFinished(tst_BloqueosVivosInterno::kEsperaAyudanteMs));
        QCOMPARE(otro->exitStatus() == QProcess::CrashExit, matar);
        QCOMPARE(tst_BloqueosVivosInterno::Retorno(propia.Ejecutar(tst_BloqueosVivosInterno::TextoBloqueo(servicio, "SUPERV"))), 0);
        QCOMPARE(servidor.ConsultarSql("SELECT group_concat(Usuario) FROM ServiciosBloqueos WHERE Usuario IN ('DESPACH', 'SUPERV')"), QString("SUPERV"));
        // The ended session is forgotten with its lock.
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM ServidorSesiones"), QString("1"));
    }

    // A program that ends with a session open (with a lock) ends cleanly, and
    // the session is marked ended.
    void elProgramaTerminaConUnaSesionAbierta()
    {
        ServidorPrueba servidor;
        const QStringList servicio = Servicio(servidor);
        auto otro = Pruebas::IniciarAyudante("sesion_al_salir", {servidor.Archivo(), tst_BloqueosVivosInterno::TextoBloqueo(servicio, "OTRO"),
                                                                 IngresoDePrueba::TextoDeIngreso(servidor, "DESPACH")});
        QVERIFY(otro->waitForFinished(tst_BloqueosVivosInterno::kEsperaAyudanteMs));
        QCOMPARE(otro->exitStatus(), QProcess::NormalExit);
        QCOMPARE(otro->exitCode(), 0);
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM ServidorSesiones WHERE Fin IS NOT NULL"), QString("1"));
    }

    // In one program: a connection that closed holds nothing, an open one keeps its lock.
    void elBloqueoDeUnaConexionCerradaQuedaLibre()
    {
        ServidorPrueba servidor;
        const QStringList servicio = Servicio(servidor);
        Servidor::Sesion propia;
        QVERIFY(!propia.Abrir(servidor.Archivo()));
        QVERIFY(IngresoDePrueba::Ingresar(propia, servidor, "SUPERV"));
        {
            Servidor::Sesion otra;
            QVERIFY(!otra.Abrir(servidor.Archivo()));
            QVERIFY(IngresoDePrueba::Ingresar(otra, servidor, "DESPACH"));
            QCOMPARE(tst_BloqueosVivosInterno::Retorno(otra.Ejecutar(tst_BloqueosVivosInterno::TextoBloqueo(servicio, "OTRO"))), 0);
            QCOMPARE(tst_BloqueosVivosInterno::Retorno(propia.Ejecutar(tst_BloqueosVivosInterno::TextoBloqueo(servicio, "SUPERV"))), 1);
        }
        QCOMPARE(servidor.ConsultarSql("SELECT Fin IS NOT NULL FROM ServidorSesiones"), QString("1"));
        QCOMPARE(tst_BloqueosVivosInterno::Retorno(propia.Ejecutar(tst_BloqueosVivosInterno::TextoBloqueo(servicio, "SUPERV"))), 0);
    }

    // A lock of a session whose owner is no live program of this machine is
    // free; one of another machine stands until it is twelve hours old.
    void elDuenoDelBloqueoDecide_data()
    {
        const QList<QByteArray> propio = Servidor::DuenoDeEsteProceso().split('|');
        QVERIFY(propio.size() == 4);
        auto dueno = [&](const QByteArray& maquina, const QByteArray& arranque, const QByteArray& pid,
                         const QByteArray& inicio) { return QString::fromUtf8(maquina + '|' + arranque + '|' + pid + '|' + inicio); };
        QTest::addColumn<QString>("dueno");
        QTest::addColumn<bool>("vivo");
        QTest::newRow("este programa, sesión que no está abierta") << dueno(propio[0], propio[1], propio[2], propio[3]) << false;
        QTest::newRow("un proceso que ya no existe") << dueno(propio[0], propio[1], "999999999", "1") << false;
        QTest::newRow("otro proceso con el número de este")
            << dueno(propio[0], propio[1], propio[2], propio[3] + "1") << false;
        QTest::newRow("antes de reiniciar la máquina") << dueno(propio[0], "otro-arranque", propio[2], propio[3]) << false;
        QTest::newRow("otra máquina") << dueno("otra-maquina", "x", "1", "1") << true;
        QTest::newRow("dueño ilegible") << QString("roto") << true;
    }
    void elDuenoDelBloqueoDecide()
    {
        QFETCH(QString, dueno);
        QFETCH(bool, vivo);
        ServidorPrueba servidor;
        const QStringList servicio = Servicio(servidor);
        const QString id = servidor.ConsultarSql("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '"
                                                 + servicio[0] + "' AND Fecha = '"
                                                 + QDateTime::fromString(servicio[1], "MM/dd/yyyy HH:mm")
                                                       .toString("yyyy-MM-dd HH:mm:ss")
                                                 + "'");
        QCOMPARE(servidor.EjecutarSql("INSERT INTO ServidorSesiones VALUES ('ajena', '" + dueno
                                      + "', " + Pruebas::AhoraSql() + ", NULL); INSERT INTO ServiciosBloqueos VALUES ("
                                      + id + ", 'ASI', 'OTRO', 'ajena', " + Pruebas::AhoraSql() + ")"),
                 QString());
        Servidor::Sesion propia;
        QVERIFY(!propia.Abrir(servidor.Archivo()));
        QVERIFY(IngresoDePrueba::Ingresar(propia, servidor, "SUPERV"));
        QCOMPARE(tst_BloqueosVivosInterno::Retorno(propia.Ejecutar(tst_BloqueosVivosInterno::TextoBloqueo(servicio, "SUPERV"))), vivo ? 1 : 0);
        // Twelve hours is the last resort for any lock.
        servidor.EjecutarSql("UPDATE ServiciosBloqueos SET Alta = " + Pruebas::AhoraSql(0, -13));
        QCOMPARE(tst_BloqueosVivosInterno::Retorno(propia.Ejecutar(tst_BloqueosVivosInterno::TextoBloqueo(servicio, "SUPERV"))), 0);
    }
};
ZOLM_PRUEBA(PruebaBloqueosVivos)
#include "tst_BloqueosVivos.moc"
