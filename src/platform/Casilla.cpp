#include "Casilla.h"

#include <QCheckBox>

namespace Plataforma {

int ValorCasilla(const QCheckBox* casilla)
{
    switch (casilla->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void FijarValorCasilla(QCheckBox* casilla, int valor)
{
    if (valor == 2 && casilla->isTristate())
        casilla->setCheckState(Qt::PartiallyChecked);
    else
        casilla->setCheckState(valor != 0 ? Qt::Checked : Qt::Unchecked);
}

} // namespace Plataforma
