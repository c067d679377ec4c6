#pragma once
// What the windows of the ticket texts share: the question before saving the
// changes of the row left, the separator that a text composed of stop names
// does not keep at its end, the cells of a list read by header, and the
// button that copies a list.

#include <QString>

class QPushButton;
class QWidget;
class vaSpread;

namespace EdicionComentario {

// "¿Desea guardar los cambios realizados?" (Yes/No); true on Yes.
QString TextoGuardar();
bool PreguntarGuardar(QWidget* ventana);

// The text without the final separator it ends in, when it is longer than
// two characters once trimmed; otherwise as it is.
QString SinSeparadorFinal(const QString& texto, const QString& separador);

// The message of an append refused because the text would pass its limit.
void AvisarLargoMaximo(int largo);

// The column of a list whose header is nombre; 0 when there is none.
int Columna(const vaSpread* lista, const QString& nombre);
// The text of a row's cell under the header columna; empty for a row the
// list does not have.
QString Dato(const vaSpread* lista, const QString& columna, int fila);

// The picture button "Copiar Grilla al Portapapeles": it copies the whole
// list, rows hidden by the search included.
void PrepararCopia(QPushButton* boton, vaSpread* lista);

} // namespace EdicionComentario
