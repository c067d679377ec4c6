#pragma once
// What the two passenger-list exports and the regulator lists windows share:
// the fields and file names of the export files, their writing in
// Windows-1252 with CR LF, the folder picker and the grids' type-ahead search.

#include <QString>
#include <QStringList>

class QWidget;
class clsGrilla;
class vaSpread;

namespace ArchivosListas {

// A value as an export field: ";" becomes "," and a line break a blank, so
// no value can shift the fields after it or split its line.
QString Campo(const QString& valor);
// The fields of one line, each made safe, joined by ";".
QString Linea(const QStringList& campos);
// A server value as part of a file name: folder separators, drive colons and
// ".." taken out.
QString ParteDeNombre(const QString& valor);
// The folder with its final separator; empty stays empty.
QString ConSeparador(const QString& carpeta);
// The folder as typed, on one line (line breaks taken out, blanks around trimmed).
QString CarpetaEnUnaLinea(const QString& carpeta);

// Writes the lines, each followed by CR LF, in Windows-1252, replacing the
// file whole only once it is complete; false with the cause when it cannot.
bool Escribir(const QString& ruta, const QStringList& lineas, QString* causa, bool* permisoDenegado = nullptr);

// The folder picker: the chosen folder with its final separator, or empty
// when cancelled.
QString ElegirCarpeta(QWidget* padre, const QString& titulo, const QString& inicio);

// A click on a header makes its column the search column, a double click
// sorts by it and typed keys go to the search.
void ConectarBusqueda(vaSpread* grilla, clsGrilla* busqueda);

} // namespace ArchivosListas
