#pragma once
// One client connection to the server: its own SQLite connection (so TEMP
// tables are per session), the statements it has prepared, and the execution
// of call texts. Not thread-safe: one thread per session.

#include <QString>
#include <memory>
#include <optional>

#include "Resultados.h"

namespace Servidor {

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
    // answers every result set, message, error and return value it gave.
    Respuesta Ejecutar(const QString& texto);

    class Motor;

private:
    std::unique_ptr<Motor> motor;
};

} // namespace Servidor
