#pragma once
// One client connection to the server: its own SQLite connection (so TEMP
// tables are per session), the statements it has prepared, and the execution
// of call texts. Not thread-safe: one thread per session.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "Resultados.h"

namespace Servidor {

// Limits every session applies (process-wide), read as each text starts.
struct Limites {
    // A text that writes while another session holds the write lock waits
    // for it, as the production server makes a save wait, up to this long;
    // then it fails, writing nothing, with the lock-wait error (HY000, 1222,
    // in Spanish: nothing was saved, try again).
    int esperaEscrituraMs = 120000;
    // A text still running after this long (not counting its wait for the
    // write lock) is ended with a time-out error (HYT00) and rolled back;
    // 0: no limit.
    int tiempoTextoMs = 30000;
};
void FijarLimites(const Limites& limites);
Limites LimitesVigentes();

// Called (process-wide, from the session's thread) when a text begins to
// wait for another session's write lock. Tests use it to let the other
// session commit only once the wait has begun. Empty: no one is told.
using AvisoEspera = std::function<void()>;
void FijarAvisoEspera(AvisoEspera aviso);

// Called (process-wide, from the session's thread) with the error text of each
// call whose arguments its procedure's header refuses: more than it declares,
// or none for a parameter without a default. Tests use it to see such a call
// even where the client swallows the error. Null: no one is told.
using AvisoContrato = void (*)(const QString& texto);
void FijarAvisoContrato(AvisoContrato aviso);

// Called (process-wide, from the session's thread) with the procedures a
// text calls, in order, before the text's transaction begins. Tests use it
// to act as another user just before a call. Empty: no one is told.
using AvisoTexto = std::function<void(const QStringList& procedimientos)>;
void FijarAvisoTexto(AvisoTexto aviso);

class Sesion {
public:
    Sesion();
    ~Sesion();
    Sesion(const Sesion&) = delete;
    Sesion& operator=(const Sesion&) = delete;

    // Opens an existing database file; the diagnostic when it cannot.
    std::optional<Diagnostico> Abrir(const QString& archivo);
    bool Abierta() const;

    // Runs a whole call text in one transaction (rolled back on an error) and
    // answers every result set, message, error and return value it gave. A
    // text reads without taking the write lock; if it then writes and the
    // lock is taken, it runs again from the start as a writer that waits for
    // the lock (within the limits above).
    Respuesta Ejecutar(const QString& texto);

    // True while a transaction of the session is open (never between texts).
    bool EnTransaccion() const;

    class Motor;

private:
    std::unique_ptr<Motor> motor;
};

} // namespace Servidor
