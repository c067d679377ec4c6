#pragma once
// Database files of the server: a fresh one made from the compiled-in schema
// scripts (":/server/schema/*.sql") and then the demo data
// (":/server/demo/*.sql"), each set in name order; and the demo database in the
// user's data folder.

#include <QByteArray>
#include <QString>

namespace Servidor {

// Makes a fresh database at `archivo`, replacing any file there. Empty on
// success, else what went wrong.
QString CrearBase(const QString& archivo);

// Digest of the compiled-in schema and demo scripts (names and contents).
QByteArray HuellaScripts();

// The demo database in the user's data folder, "Demo-<digest>.db": one per set
// of compiled-in scripts, made at first use and held by this program while it
// runs; demo files of other builds that no program holds are removed. Its
// path, or empty and *error.
QString PrepararBaseDemo(QString* error = nullptr);

} // namespace Servidor
