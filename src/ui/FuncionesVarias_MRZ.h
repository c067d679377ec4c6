#pragma once
// The three machine-readable lines of an identity document in the three-line
// layout of 30 characters (filler "<", check digits weighted 7, 3, 1), as the
// boarding passes print them.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace FuncionesVarias {

// "P<" for the kind "P" (exactly), "ID" for any other.
QString ObtenerTipoDocumentoMRZ(const QString& tipo);
// A table character in capitals, "NXX" for Ñ, "UXX" for Ü, "<" for any other.
QString ConvertirCaracterMRZ(QChar caracter);
QString ConvertirTextoMRZ(const QString& texto);
// The converted number, cut or filled with "<" to nine characters.
QString ArmarNumeroDocumentoMRZ(const QString& numero);
// The value of a table character ("0"-"9" and "A"-"J" 0-9, "K"-"Z" 10-25); 0 for any other.
int ValorCaracterMRZ(QChar caracter);
QString CalcularDigitoVerificador(const QString& texto);
// "YYMMDD"; six "<" for a date that is none, so no field moves.
QString FormatearFechaMRZ(const QDate& fecha);

// The three lines joined by a carriage return, line 1 carrying the moment of
// the print (the program's clock unless one is given). The codes and the sex
// pass through the same conversion as the names. A caller refuses a birth
// date it cannot read before it builds the lines.
QString ArmarMRZ(const QString& tipoDocumento, const QString& numeroDocumento, const QString& paisResidencia,
                 const QString& apellidos, const QString& nombres, const QString& sexo, const QDate& nacimiento,
                 const QDate& vencimiento, const QString& nacionalidad, const QDateTime& impresion = QDateTime());

} // namespace FuncionesVarias
