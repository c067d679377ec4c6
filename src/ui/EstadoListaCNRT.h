#pragma once
// The one-letter state of a regulator passenger list: the row colour it
// shows with and which of the update, rectify and resend commands it allows.
// Codes are compared exactly; an unknown code allows nothing and has no colour.

#include <QColor>
#include <QString>

namespace EstadoListaCNRT {

struct Acciones {
    bool actualizar = false;
    bool rectificar = false;
    bool reenviar = false;
};

Acciones AccionesDe(const QString& estado);
// Invalid for a state shown with the grid's own colour.
QColor ColorDe(const QString& estado);

} // namespace EstadoListaCNRT
