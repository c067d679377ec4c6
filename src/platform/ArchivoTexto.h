#pragma once
// Text files of the program: Windows-1252 bytes, lines ended by CR LF. Every
// rewrite goes to a temporary file beside the old one, renamed over it once
// complete, so a crash never leaves half a file.

#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace Plataforma {

// The file's lines (CR LF or LF endings, without them); empty when it cannot be read.
QStringList LeerLineas(const QString& ruta, bool* leido = nullptr);
// The lines of a file's bytes, the same way.
QStringList LineasDeTexto(const QByteArray& bytes);

// Replaces the file by the text; false when it could not be written (the old
// file is then untouched). Permissions are applied before the file is renamed
// into place.
bool GuardarTexto(const QString& ruta, const QString& texto,
                  QFileDevice::Permissions permisos = {});

// The same for bytes as they are.
bool GuardarBytes(const QString& ruta, const QByteArray& bytes, QFileDevice::Permissions permisos = {});

// The lines joined, each followed by CR LF.
QString UnirLineas(const QStringList& lineas);

} // namespace Plataforma
