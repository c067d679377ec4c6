#pragma once
// What the windows over one regulator list (its states, its passengers)
// share: the list's data their opener sets, each shown in a read-only field
// when the window loads.

#include <QList>
#include <QString>
#include <utility>

#include "ui/Ventana.h"

class QLineEdit;

class DatosListaCNRT : public Ventana {
    Q_OBJECT
protected:
    using Ventana::Ventana;

    // A read-only field that shows valor (a property of the window).
    QLineEdit* Dato(const char* nombre, const QString& valor);
    // Every field its value, from its start.
    void MostrarDatos();

private:
    QList<std::pair<QLineEdit*, const QString*>> m_datos;
};
