#pragma once
// The bus picker grid, as the windows that look a bus up by its number open
// it when the number matches several buses.

#include <QString>

class QWidget;

namespace EleccionInterno {

// The bus picked for the typed number (among one company's when empresa is
// given), with its chassis in chasis; empty when none was picked.
QString EnGrilla(QWidget* padre, const QString& texto, const QString& empresa, QString& chasis);

} // namespace EleccionInterno
