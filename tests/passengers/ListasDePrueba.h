#pragma once
// The passenger-list windows' fixtures: the application object of the demo
// supervisor on a fresh database, a service of known data with its
// passengers (accents, ";" and a line break in their values), and a board
// search that holds given services.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "AplicacionEnServidor.h"

namespace ListasDePrueba {

struct Cliente : AplicacionEnServidor {
    Cliente();
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    // A search of the board holding these services, in this order; its key.
    QString Busqueda(const QStringList& ids);
    // The known service (ZOL 9901, 05/03/2024 08:05) and its two
    // passengers; its id.
    QString ServicioConocido(const QString& patente = QStringLiteral("AB123CD"));
};

// The folder of a test's files.
struct Carpeta {
    QTemporaryDir dir;
    QString Ruta() const { return dir.path() + QLatin1Char('/'); }
};

} // namespace ListasDePrueba
