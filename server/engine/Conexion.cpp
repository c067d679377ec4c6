/*
 * Opens SQLite connections with the settings and SQL functions the server's texts depend on, and
 * translates SQLite failures into Diagnostico values. Two objects owned by the caller are shared
 * with the functions of a connection: ErrorPendiente carries a detailed error from fecha() out to
 * DiagnosticoSqlite, and AhoraTexto holds the instant getdate() answers. SQLite keeps bare
 * pointers to both, so they must outlive the connection.
 */
#include "Conexion.h"

#include <QDateTime>
#include <sqlite3.h>

#include "Dialecto.h"
#include "Fechas.h"

namespace Servidor {

namespace {

// fecha(x): a client date argument as ISO text; NULL and '' give NULL.
void FuncionFecha(sqlite3_context* ctx, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The text is fetched before its byte count, because fetching it may convert the value and
    // change its length.
    const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const QByteArrayView valor(texto, sqlite3_value_bytes(args[0]));
    if (valor.trimmed().isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    if (const auto f = LeerFechaCliente(valor)) {
        const QByteArray iso = EscribirIso(*f);
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because iso is destroyed
        // on return.
        sqlite3_result_text(ctx, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
        return;
    }
    // An SQLite function can only fail with a message, so the state and number travel through the
    // ErrorPendiente registered with it.
    const Diagnostico d{"22007", 241,
                        QStringLiteral("Conversion failed when converting date and/or time from character string.")};
    if (auto* pendiente = static_cast<ErrorPendiente*>(sqlite3_user_data(ctx)))
        pendiente->diagnostico = d;
    sqlite3_result_error(ctx, d.texto.toUtf8().constData(), -1);
}

// getdate(): the server's date and time, one value for the whole text.
void FuncionGetdate(sqlite3_context* ctx, int, sqlite3_value**)
{
    auto* texto = static_cast<AhoraTexto*>(sqlite3_user_data(ctx));
    // The first call fills iso and later ones reuse it; a caller may also set it beforehand, as
    // CrearBase does with its momento. With no AhoraTexto each call reads the clock.
    const QByteArray ahora = !texto ? AhoraIso() : texto->iso.isEmpty() ? (texto->iso = AhoraIso()) : texto->iso;
    sqlite3_result_text(ctx, ahora.constData(), int(ahora.size()), SQLITE_TRANSIENT);
}

// codigo(x): the code of a combo text, the text before its first blank once
// the blanks around it are dropped ("ZOL - Zolm" gives "ZOL"); NULL gives ''.
void FuncionCodigo(sqlite3_context* ctx, int, sqlite3_value** args)
{
    const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    // NULL is replaced by a non-null empty string, because a null pointer given to
    // sqlite3_result_text would produce NULL instead of ''.
    QByteArrayView valor(texto ? texto : "", texto ? sqlite3_value_bytes(args[0]) : 0);
    while (!valor.isEmpty() && valor.front() == ' ')
        valor = valor.sliced(1);
    while (!valor.isEmpty() && valor.back() == ' ')
        valor.chop(1);
    if (const qsizetype blanco = valor.indexOf(' '); blanco > 0)
        valor = valor.first(blanco);
    sqlite3_result_text(ctx, valor.data(), int(valor.size()), SQLITE_TRANSIENT);
}

} // namespace

// sqlite3_config is only accepted before SQLite initializes, so this runs ahead of the first open;
// the static makes it happen once per process. The result is ignored, since a refusal merely
// leaves memory statistics on.
void ConfigurarSqlite()
{
    static const int rc = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(rc);
}

sqlite3* AbrirConexion(const QString& archivo, bool crear, ErrorPendiente* pendiente, QString* error,
                       AhoraTexto* ahora)
{
    ConfigurarSqlite();
    sqlite3* db = nullptr;
    // Each connection serves one thread: SQLite's per-call locking is not needed.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (crear ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(archivo.toUtf8().constData(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        // DiagnosticoSqlite needs the extended codes to tell a duplicate key from a missing value
        // or a broken reference.
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 5000);
        // SQLite keeps foreign_keys per connection, not in the file, so it has to be set at each
        // opening.
        rc = sqlite3_exec(db, "PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL; PRAGMA temp_store=MEMORY;",
                          nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "fecha", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, pendiente,
                                     FuncionFecha, nullptr, nullptr);
    // Not marked deterministic, unlike its neighbours, because its answer depends on the clock.
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "getdate", 0, SQLITE_UTF8, ahora, FuncionGetdate, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "codigo", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, FuncionCodigo,
                                     nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = RegistrarDialecto(db);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle. Its message must be read before the close,
        // and the close is needed to release it.
        if (error)
            *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Call it right after the failure, before another call on db replaces the message.
Diagnostico DiagnosticoSqlite(sqlite3* db, int rc, ErrorPendiente* pendiente)
{
    if (pendiente && pendiente->diagnostico) {
        Diagnostico d = *pendiente->diagnostico;
        // Cleared once delivered, so that it is not reported again for a later, unrelated failure.
        pendiente->diagnostico.reset();
        return d;
    }
    const QString texto = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    switch (rc) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return {"23000", 2627, texto};
    case SQLITE_CONSTRAINT_NOTNULL:
        return {"23000", 515, texto};
    case SQLITE_CONSTRAINT_FOREIGNKEY:
    case SQLITE_CONSTRAINT_CHECK:
        return {"23000", 547, texto};
    default:
        break;
    }
    // The low byte is the primary code: 1811, a constraint raised by a trigger, gives 19
    // (SQLITE_CONSTRAINT), and 517, a stale snapshot, gives 5 (SQLITE_BUSY).
    switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT:
        return {"23000", 547, texto};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // Another session's write outlasted the wait for its lock.
        return {"HY000", 1222,
                QStringLiteral("Otro usuario está grabando en la base de datos y no terminó a tiempo: no se grabó "
                               "nada. Vuelva a intentarlo.")};
    default:
        return {"HY000", rc, texto};
    }
}

QDateTime Ahora() { return QDateTime::currentDateTime(); }

// Local time to the second, in a fixed-width form whose text order is also time order.
QByteArray AhoraIso() { return Ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1(); }

} // namespace Servidor
