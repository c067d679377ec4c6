#pragma once
// What the windows that edit a ticket text row by row share: the question
// before saving the changes of the row left, and the separator that a text
// composed of stop names does not keep at its end.

#include <QString>

class QWidget;

namespace EdicionComentario {

// "¿Desea guardar los cambios realizados?" (Yes/No); true on Yes.
bool PreguntarGuardar(QWidget* ventana);

// The text without the final separator it ends in, when it is longer than
// two characters once trimmed; otherwise as it is.
QString SinSeparadorFinal(const QString& texto, const QString& separador);

// The message of an append refused because the text would pass its limit.
void AvisarLargoMaximo(int largo);

} // namespace EdicionComentario
