#pragma once
// Database files of the server: a fresh one made from the compiled-in schema
// scripts (":/server/schema/*.sql") and then the demo data
// (":/server/demo/*.sql"), each set in name order; and the demo database in the
// user's data folder.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Servidor {

// Makes a fresh database at `archivo`, replacing any file there; it is made
// under a name of its own beside it and renamed into place. Empty on success,
// else what went wrong. The demo data is made for one instant, what getdate()
// answers throughout the making: the server's clock as the making starts, or
// `momento` when given (a test's demo of another day and hour).
QString CrearBase(const QString& archivo, const QDateTime& momento = {});

// Digest of the compiled-in schema and demo scripts (names and contents).
QByteArray HuellaScripts();

// The demo database in the user's data folder, "Demo-<digest>.db": one per set
// of compiled-in scripts, made at first use and held by this program while it
// runs; demo files of other builds that no program holds are removed. Programs
// started together make it once: one makes it while the others wait, and they
// open the file it made. Its path, or empty and *error (a text for the user,
// naming no path).
QString PrepararBaseDemo(QString* error = nullptr);

} // namespace Servidor
