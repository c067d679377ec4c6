/*
 * Ties read-only fields to the strings they show, so that one call refreshes them together.
 */
#include "DatosListaCNRT.h"

#include <QLineEdit>

QLineEdit* DatosListaCNRT::Dato(const char* nombre, const QString& valor)
{
    auto* campo = Control<QLineEdit>(nombre);
    campo->setReadOnly(true);
    // Stores the address of valor, not a copy: the string must outlive every later MostrarDatos,
    // so a temporary must not be passed.
    m_datos << std::pair<QLineEdit*, const QString*>{campo, &valor};
    return campo;
}

void DatosListaCNRT::MostrarDatos()
{
    for (const auto& [campo, valor] : m_datos) {
        campo->setText(*valor);
        campo->setCursorPosition(0);
    }
}

#include "moc_DatosListaCNRT.cpp"
