#pragma once
// A check box's value as the windows pass it around: 0 clear, 1 ticked, 2
// greyed. Only a box made to have three states shows the grey one: a box of
// two takes any value other than 0 as ticked, so a click never reaches a
// third state.

class QCheckBox;

namespace Plataforma {

int ValorCasilla(const QCheckBox* casilla);
void FijarValorCasilla(QCheckBox* casilla, int valor);

} // namespace Plataforma
