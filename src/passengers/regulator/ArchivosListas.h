#pragma once
// What the two passenger-list exports and the regulator lists windows share:
// the fields and file names of the export files, their writing in
// Windows-1252 with CR LF and the folder picker.

#include <QString>
#include <QStringList>

class QWidget;

namespace ArchivosListas {

// A value as an export field: ";" becomes ",", a double quote "'", a line
// break or a tab a blank, and any other control character (NUL included) is
// dropped, so no value can shift the fields after it, open a quoted field
// for a reader that knows quotes, or split its line.
QString Campo(const QString& valor);
// The fields of one line, each made safe, joined by ";".
QString Linea(const QStringList& campos);
// Why the fields cannot go into a file of the export's code page
// (Windows-1252): the first character it lacks, named; empty when they can.
QString FueraDelArchivo(const QStringList& campos);
// A passenger as a message names one: "el pasajero PEÑA, José (30111222)".
QString Pasajero(const QString& apellido, const QString& nombre, const QString& documento);
// A server value as part of a file name: folder separators, drive colons,
// control characters (line breaks included) and ".." taken out.
QString ParteDeNombre(const QString& valor);
// The folder with its final separator; empty stays empty.
QString ConSeparador(const QString& carpeta);
// The folder as typed, on one line (line breaks taken out, blanks around trimmed).
QString CarpetaEnUnaLinea(const QString& carpeta);

// Writes the lines, each followed by CR LF, in Windows-1252, replacing the
// file whole only once it is complete; false with the cause when it cannot
// (a character the code page lacks is refused, never written as "?").
bool Escribir(const QString& ruta, const QStringList& lineas, QString* causa, bool* permisoDenegado = nullptr);

// What an export run wrote and what it could not, for its closing message
// and the counts under its grid.
struct Resumen {
    int archivos = 0;
    int pasajeros = 0;
    QStringList fallidos;  // one line each: the service and why
    // "Se escribieron 2 archivos con 57 pasajeros.", then the failures.
    QString Texto() const;
};

// The folder picker: the chosen folder with its final separator, or empty
// when cancelled.
QString ElegirCarpeta(QWidget* padre, const QString& titulo, const QString& inicio);

} // namespace ArchivosListas
