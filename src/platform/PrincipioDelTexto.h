#pragma once
// A field whose text is wider than its box shows the text's beginning
// whenever the user is not in it: a text the program puts there ("RPA
// Rápido Pampeano" chosen in a narrow company combo) and a field the user
// leaves for another control are cut at their end, never at their start.
// While the user is in the field its caret stays in sight, as the field
// keeps it; a field left for a moment (a message, a list) keeps its caret.

class QComboBox;
class QLineEdit;

namespace Plataforma {

// From now on the field shows so; the text it holds now too. Once per
// field (a second call does nothing).
void MostrarPrincipio(QLineEdit* campo);
// The same for a combo's box, when it has one.
void MostrarPrincipio(QComboBox* combo);

} // namespace Plataforma
