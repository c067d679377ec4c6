#pragma once
// Input-field set-ups and small text helpers of the module NEEDED1 that
// windows call from their load and key handlers.

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QWidget;
class fpCurrency;
class fpDoubleSingle;
class fpText;

namespace NEEDED1 {

// Sets a field's background to the window colour of the user's scheme.
void FondoDeVentana(QWidget* campo);

// Background of the window colour; refuses "~" and "'" (and the blank with
// rechazarBlanco); with mayusculas, typed letters become capitals.
void ConfigurarTexto(fpText* campo, bool rechazarBlanco, bool mayusculas = false);
// "$", "," thousands, "." decimals, two decimals.
void ConfigurarMoneda(fpCurrency* campo);
// "," thousands, "." decimals, two decimals.
void ConfigurarDecimal(fpDoubleSingle* campo);

// The code of the same character in capitals, as the Windows code page has it
// (ñ gives Ñ); other codes come back unchanged.
int TeclaMayuscula(int codigo);

// Removes the first typed line break (CR LF, LF or a lone CR) and puts the caret at the end.
void QuitarEnter(QPlainTextEdit* campo);

// Spanish weekday of a "dd/mm/yyyy" date: "Dom" / "Domingo" ...; "" when the text is not a date.
QString NombreDiaSemana(const QString& fecha, bool corto);

// Spanish weekday names, Sunday first, and month names, January first.
QStringList NombresDiasSemana(bool cortos);
QStringList NombresMeses(bool cortos);

} // namespace NEEDED1
