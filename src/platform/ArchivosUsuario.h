#pragma once
// The files of one user (grid layouts, "<USER>StockConsulta.Zolm", any
// "<USER>...Zolm"): "<USER><name>" in the user's own data folder, never in the
// program's folder, which every user of an installation shares. The user name
// goes into the file name trimmed, upper-cased and with each character a file
// name cannot hold written as %XX; the file is found there without regard to
// case. What is read from such a file is bounded: at most kMaximoArchivoUsuario
// bytes, and each caller bounds the values it takes from them.
//
//   const QString ruta = Plataforma::ArchivoDeUsuario(usuario, "StockConsulta.Zolm");
//   bool leido = false;
//   const QStringList lineas = Plataforma::LeerLineasDeUsuario(ruta, &leido);

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Plataforma {

// The user's data folder (the application's local data location), made and
// closed to other users (0700) at first use; empty when it cannot be made.
// Tests point it elsewhere.
QString CarpetaUsuario();
void FijarCarpetaUsuario(const QString& carpeta);

// The user name as it goes into a file name: trimmed, upper case, every
// character a file name cannot hold (and "%" itself) written as %XX.
QString UsuarioEnArchivo(const QString& usuario);

// The path of the user's file "<USER><nombre>" in the user's folder; empty
// when there is no folder or the name is not a plain one.
QString ArchivoDeUsuario(const QString& usuario, const QString& nombre);

// A per-user file is never larger than this; a larger one is not read.
constexpr qint64 kMaximoArchivoUsuario = 1024 * 1024;

// The bytes of a per-user file; empty and *leido false when it is missing,
// cannot be read or is larger than kMaximoArchivoUsuario.
QByteArray LeerArchivoDeUsuario(const QString& ruta, bool* leido = nullptr);

// Its lines, as LeerLineas gives them (Windows-1252, CR LF), within the same bound.
QStringList LeerLineasDeUsuario(const QString& ruta, bool* leido = nullptr);

} // namespace Plataforma
