#pragma once
// The INI file beside the program (Vardel32.ini): its reading with Windows
// profile semantics, the start-up keys with their defaults and required-key
// messages, and the rewrite of its alternative-connection section.

#include <QString>
#include <QStringList>

namespace ArchivoIni {

// Vardel32.ini in the program's folder, found without regard to case.
QString Ruta();

// The keys the login window reads at start, with their rules applied.
struct ValoresIni {
    QString FuenteODBC;          // [FuenteODBC] Nombre, upper-cased
    QString Base;                // [FuenteODBC] Base, "Gestion" when blank
    QString Servidor;            // [Servidor] Nombre, as read
    QString Agencia;             // [Agencia] Agencia, upper-cased
    QString ODBCAlternativa;     // [ConexionAlternativa] ODBC, trimmed
    QString ServidorAlternativo; // [ConexionAlternativa] Servidor, trimmed
    bool EntornoDesarrollo = false;  // exactly "True" (case counts)
    bool EjecutarMensajeria = false; // "SI" in any case
    bool ReportesGenericos = false;  // "SI" in any case
    int MaxBuffer = 20;              // [Buffer] cantidad, at most three digits
};
ValoresIni Leer(const QString& archivo);

// The required keys. Each answers false after showing its message.
bool AgenciaIndicada(const ValoresIni& valores);
bool ServidorIndicado(const ValoresIni& valores);
bool FuenteOdbcIndicada(const ValoresIni& valores);

// The file's lines with runs of empty lines shrunk to one, the section
// [ConexionAlternativa] removed and written again at the end, after one empty
// line, with the given values (line breaks removed from them). The text
// begins with an empty line and never holds two empty lines in a row.
QString TextoConConexionAlternativa(const QStringList& lineas, const QString& odbc, const QString& servidor);
// Rewrites the file so (atomically); false when it could not be written.
bool EscribirConexionAlternativa(const QString& archivo, const QString& odbc, const QString& servidor);

} // namespace ArchivoIni
