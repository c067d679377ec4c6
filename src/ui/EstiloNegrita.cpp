/*
 * Changes only the weight of a font copied from the control, so its family and size stay as they
 * were.
 */
#include "EstiloNegrita.h"

#include <QFont>
#include <QLabel>
#include <QString>

namespace EstiloNegrita {

void Fijar(QWidget* control, bool negrita)
{
    QFont fuente = control->font();
    fuente.setBold(negrita);
    control->setFont(fuente);
}

QLabel* Titulo(QWidget* padre, const QString& texto)
{
    auto* titulo = new QLabel(texto, padre);
    Fijar(titulo);
    return titulo;
}

} // namespace EstiloNegrita
