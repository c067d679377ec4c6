// Two sessions on one database file, and the limits of a session: a reader
// never waits for a writer, a writer waits for another's write to end and
// then writes, as the production server makes it wait; past the wait's limit
// it fails with the program's own message, writing nothing; and a text past
// its time limit is ended.
#include "Pruebas.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <atomic>
#include <functional>
#include <sqlite3.h>
#include <thread>

#include "BaseDePrueba.h"
#include "ClientePrueba.h"
#include "server/engine/Procedimientos.h"
#include "server/engine/Sesion.h"

using namespace Db;

namespace {

// Set by a test while it runs: what Prueba_Retener waits on, what
// Prueba_LeerYEscribir does between its read and its write.
QSemaphore g_tomado, g_soltar;
std::function<void()> g_entreLecturaYEscritura;

void RegistrarProcedimientosDeSesiones()
{
    static const bool registrados = [] {
        // Writes a stop and holds the write lock until the test lets it go.
        Servidor::RegistrarProcedimiento("Prueba_Retener()", [](Servidor::Contexto& c) {
            c.Ejecutar("INSERT INTO Paradas (Parada, Descripcion) VALUES (980, 'Retenida')");
            g_tomado.release();
            g_soltar.acquire();
        });
        Servidor::RegistrarProcedimiento("Prueba_LeerYEscribir(@Parada)", [](Servidor::Contexto& c) {
            c.Consultar("SELECT count(*) FROM Paradas");
            if (auto entre = std::exchange(g_entreLecturaYEscritura, {}))
                entre();
            c.Ejecutar("INSERT INTO Paradas (Parada, Descripcion) VALUES (@Parada, 'Escrita'); SELECT @Parada AS Parada");
        });
        return true;
    }();
    Q_UNUSED(registrados);
}

// The limits of a test, put back after it.
struct LimitesDePrueba {
    Servidor::Limites anteriores = Servidor::LimitesVigentes();
    explicit LimitesDePrueba(int esperaEscrituraMs, int tiempoTextoMs = 0)
    {
        Servidor::FijarLimites({esperaEscrituraMs, tiempoTextoMs});
    }
    ~LimitesDePrueba() { Servidor::FijarLimites(anteriores); }
};

// Another program's session that runs Prueba_Retener and holds its write
// until Soltar().
class Retenedora {
public:
    explicit Retenedora(const QString& archivo)
        : hilo([this, archivo] {
              Servidor::Sesion sesion;
              sesion.Abrir(archivo);
              respuesta = sesion.Ejecutar("{Call Prueba_Retener}");
          })
    {
        g_tomado.acquire();
    }
    void Soltar()
    {
        if (!hilo.joinable())
            return;
        g_soltar.release();
        hilo.join();
    }
    ~Retenedora() { Soltar(); }
    Servidor::Respuesta respuesta;

private:
    std::thread hilo;
};

QString Diagnosticos(ClientePrueba& cliente) { return cliente.Diagnosticos().join(u'|'); }

} // namespace

class PruebaSesiones : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { RegistrarProcedimientosDeSesiones(); }

    // While another session holds the write lock, a read answers at once with
    // what was committed; a write waits the set time and fails with the
    // lock-wait error, writing nothing; once the lock is let go it writes.
    void unaLecturaNoEsperaYUnaEscrituraEsperaLoJusto()
    {
        ServidorPrueba servidor;
        // A read that waited for the lock would take the whole minute.
        LimitesDePrueba limites(60000);
        ClientePrueba cliente(servidor.Odbc());
        Retenedora otra(servidor.Archivo());

        QElapsedTimer reloj;
        reloj.start();
        QCOMPARE(cliente.Ejecutar("{Call Paradas_Cb}"), SQL_SUCCESS);
        QVERIFY2(reloj.elapsed() < 30000, qPrintable(QString::number(reloj.elapsed())));
        const QStringList paradas = Lineas(cliente.Filas());
        QVERIFY(!paradas.isEmpty());
        QVERIFY(!paradas.join(u'\n').contains("Retenida"));

        Servidor::FijarLimites({300, 0});
        reloj.restart();
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Rechazo (990, 'Nueva')}"), SQL_ERROR);
        const qint64 espera = reloj.elapsed();
        QVERIFY2(espera >= 300 && espera < 30000, qPrintable(QString::number(espera)));
        QCOMPARE(Diagnosticos(cliente),
                 QString("HY000 1222 Otro usuario está grabando en la base de datos y no terminó a tiempo: no se grabó "
                         "nada. Vuelva a intentarlo."));

        otra.Soltar();
        QCOMPARE(otra.respuesta.eventos.size(), size_t(0));
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM Paradas WHERE Parada IN (980, 990)"), QString("1"));
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Rechazo (990, 'Nueva')}"), SQL_SUCCESS);
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"0|"});
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM Paradas WHERE Parada IN (980, 990)"), QString("2"));
    }

    // A write that meets another program's write in progress waits for it,
    // as the production server makes it wait (far longer than any save
    // takes), and writes once the other commits: both writes stand. The other
    // commits only once the wait has begun.
    void unaEscrituraEsperaQueLaOtraTermine()
    {
        QVERIFY(Servidor::Limites().esperaEscrituraMs >= 60000);
        ServidorPrueba servidor;
        EscrituraEnCurso otra(servidor.Archivo(), "INSERT INTO Paradas (Parada, Descripcion) VALUES (980, 'De la otra')");
        QCOMPARE(otra.Error(), QString());
        QSemaphore esperando;
        Servidor::FijarAvisoEspera([&esperando] { esperando.release(); });
        std::atomic<bool> termino{false};
        short rc = SQL_ERROR;
        QStringList filas;
        std::thread grabacion([&] {
            ClientePrueba cliente(servidor.Odbc());
            rc = cliente.Ejecutar("{Call Prueba_Rechazo (990, 'Nueva')}");
            filas = Lineas(cliente.Filas());
            termino = true;
        });
        const bool espero = esperando.tryAcquire(1, 60000);
        const bool terminoAntes = termino;
        otra.Terminar();
        grabacion.join();
        Servidor::FijarAvisoEspera({});
        QVERIFY(espero);
        QVERIFY(!terminoAntes);
        QCOMPARE(otra.Error(), QString());
        QCOMPARE(rc, SQL_SUCCESS);
        QCOMPARE(filas, QStringList{"0|"});
        QCOMPARE(servidor.ConsultarSql("SELECT group_concat(Parada) FROM Paradas WHERE Parada IN (980, 990)"), QString("980,990"));
    }

    // A write after a read that another session's commit made stale is not
    // refused: the text runs again as a writer.
    void unaEscrituraTrasUnaLecturaViejaSeRepite()
    {
        ServidorPrueba servidor;
        ClientePrueba cliente(servidor.Odbc());
        const QString archivo = servidor.Archivo();
        g_entreLecturaYEscritura = [archivo] {
            QCOMPARE(ServidorPrueba::EjecutarSqlEn(archivo, "INSERT INTO Paradas (Parada, Descripcion) VALUES (981, 'Otra')"),
                     QString());
        };
        QCOMPARE(cliente.Ejecutar("{Call Prueba_LeerYEscribir (982)}"), SQL_SUCCESS);
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"982"});
        QCOMPARE(cliente.MasResultados(), SQL_NO_DATA);
        QVERIFY(!g_entreLecturaYEscritura);
        QCOMPARE(servidor.ConsultarSql("SELECT group_concat(Parada) FROM Paradas WHERE Parada IN (981, 982)"),
                 QString("981,982"));
    }

    // A text that would run forever is ended at the time limit with a driver
    // error; it holds no lock afterwards and the session goes on working.
    void unTextoSinFinTerminaEnElLimite()
    {
        ServidorPrueba servidor;
        LimitesDePrueba limites(300, 200);
        ClientePrueba cliente(servidor.Odbc());
        QElapsedTimer reloj;
        reloj.start();
        QCOMPARE(cliente.Ejecutar("{Call Prueba_Rechazo (990, 'Antes')} {Call Prueba_Sin_Fin}"), SQL_SUCCESS);
        QCOMPARE(cliente.MasResultados(), SQL_ERROR);
        QVERIFY2(reloj.elapsed() < 30000, qPrintable(QString::number(reloj.elapsed())));
        QCOMPARE(Diagnosticos(cliente), QString("HYT00 0 Query timeout expired"));
        QCOMPARE(servidor.ConsultarSql("SELECT count(*) FROM Paradas WHERE Parada = 990"), QString("0"));
        // Another session writes at once.
        sqlite3* otra = nullptr;
        QCOMPARE(sqlite3_open(servidor.Archivo().toUtf8().constData(), &otra), SQLITE_OK);
        QCOMPARE(sqlite3_exec(otra, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(otra);
        QCOMPARE(cliente.Ejecutar("Select 1"), SQL_SUCCESS);
        QCOMPARE(Lineas(cliente.Filas()), QStringList{"1"});
    }
};
ZOLM_PRUEBA(PruebaSesiones)
#include "tst_Sesiones.moc"
