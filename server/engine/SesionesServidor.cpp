#include "SesionesServidor.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <sqlite3.h>

#include "Conexion.h"
#include "SistemaOperativo.h"

namespace Servidor {

const char* const kTablaSesiones =
    "CREATE TABLE ServidorSesiones (Sesion VARCHAR(20) PRIMARY KEY, Dueno VARCHAR(300) NOT NULL, "
    "Alta DATETIME NOT NULL, Fin DATETIME)";

namespace {
namespace SesionesServidorInterno {

// The codes of the connections open in this program. Made once and never
// destroyed: a session held by a static object ends after every other static
// of the program has gone, and still takes its code out.
struct Registro {
    QMutex mutex;
    QSet<QByteArray> abiertas;
};
Registro& Abiertas()
{
    static Registro* const registro = new Registro;
    return *registro;
}

struct Dueno {
    QByteArray maquina, arranque, inicio;
    qint64 pid = 0;
};

const Dueno& EsteProceso()
{
    static const Dueno propio = [] {
        Dueno d;
        d.maquina = QSysInfo::machineHostName().toUtf8();
        d.arranque = QSysInfo::bootUniqueId();
        d.pid = QCoreApplication::applicationPid();
        d.inicio = InicioDeProceso(d.pid);
        return d;
    }();
    return propio;
}

QByteArray Texto(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QByteArray(p, sqlite3_value_bytes(v)) : QByteArray();
}

void FuncionSesion(sqlite3_context* ctx, int, sqlite3_value**)
{
    auto* codigo = static_cast<CodigoSesion*>(sqlite3_user_data(ctx));
    codigo->MarcarUsado();
    sqlite3_result_text(ctx, codigo->Codigo().constData(), int(codigo->Codigo().size()), SQLITE_TRANSIENT);
}

void FuncionDueno(sqlite3_context* ctx, int, sqlite3_value**)
{
    const QByteArray dueno = DuenoDeEsteProceso();
    sqlite3_result_text(ctx, dueno.constData(), int(dueno.size()), SQLITE_TRANSIENT);
}

void FuncionViva(sqlite3_context* ctx, int, sqlite3_value** args)
{
    sqlite3_result_int(ctx, SesionViva(Texto(args[0]), Texto(args[1])) ? 1 : 0);
}

} // namespace SesionesServidorInterno
} // namespace

CodigoSesion::CodigoSesion()
    : m_codigo(QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0'))
{
    using namespace SesionesServidorInterno;
    Registro& r = Abiertas();
    const QMutexLocker bloqueo(&r.mutex);
    r.abiertas.insert(m_codigo);
}

CodigoSesion::~CodigoSesion()
{
    using namespace SesionesServidorInterno;
    Registro& r = Abiertas();
    const QMutexLocker bloqueo(&r.mutex);
    r.abiertas.remove(m_codigo);
}

QByteArray DuenoDeEsteProceso()
{
    const auto& d = SesionesServidorInterno::EsteProceso();
    return d.maquina + '|' + d.arranque + '|' + QByteArray::number(d.pid) + '|' + d.inicio;
}

bool SesionViva(QByteArrayView codigo, QByteArrayView dueno)
{
    using namespace SesionesServidorInterno;
    const QList<QByteArray> partes = dueno.toByteArray().split('|');
    if (partes.size() != 4)
        return true;  // not one of ours: the twelve-hour rule judges it
    const Dueno& propio = EsteProceso();
    if (partes.at(0) != propio.maquina)
        return true;
    // A session of this machine from before it restarted.
    if (!partes.at(1).isEmpty() && !propio.arranque.isEmpty() && partes.at(1) != propio.arranque)
        return false;
    bool numero = false;
    const qint64 pid = partes.at(2).toLongLong(&numero);
    if (!numero)
        return true;
    if (pid == propio.pid && partes.at(3) == propio.inicio) {
        Registro& r = Abiertas();
        const QMutexLocker bloqueo(&r.mutex);
        return r.abiertas.contains(codigo.toByteArray());
    }
    return ProcesoVivo(pid, partes.at(3));
}

int RegistrarFuncionesDeSesion(sqlite3* db, CodigoSesion* codigo)
{
    using namespace SesionesServidorInterno;
    int rc = sqlite3_create_function(db, "sesion", 0, SQLITE_UTF8, codigo, FuncionSesion, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "sesion_dueno", 0, SQLITE_UTF8, nullptr, FuncionDueno, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "sesion_viva", 2, SQLITE_UTF8, nullptr, FuncionViva, nullptr, nullptr);
    return rc;
}

void CerrarSesion(sqlite3* db, const CodigoSesion& codigo)
{
    if (!db || !codigo.Usado())
        return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "UPDATE ServidorSesiones SET Fin = ?1 WHERE Sesion = ?2 AND Fin IS NULL", -1, &st,
                           nullptr)
        == SQLITE_OK) {
        const QByteArray ahora = AhoraIso();
        sqlite3_bind_text(st, 1, ahora.constData(), int(ahora.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, codigo.Codigo().constData(), int(codigo.Codigo().size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
    }
    sqlite3_finalize(st);
}

} // namespace Servidor
