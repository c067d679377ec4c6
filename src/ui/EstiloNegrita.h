#pragma once
// Bold text on a control: a control's own font made bold (or plain again),
// and a caption label in bold.

class QLabel;
class QString;
class QWidget;

namespace EstiloNegrita {

void Fijar(QWidget* control, bool negrita = true);

QLabel* Titulo(QWidget* padre, const QString& texto);

} // namespace EstiloNegrita
