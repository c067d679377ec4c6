/*
 * One exact code letter is looked up in two separate switches, one for the allowed commands and
 * one for the row colour, so a new state may need a case in both.
 */
#include "EstadoListaCNRT.h"

namespace EstadoListaCNRT {

Acciones AccionesDe(const QString& estado)
{
    // at(0) needs a non-empty string; this test also keeps "AB" from being read as "A".
    if (estado.size() != 1)
        return {};
    switch (estado.at(0).unicode()) {
    case 'A':
    case 'H':
    case 'T':
        return {true, true, false};
    case 'R':
        return {false, false, true};
    case 'D':
    case 'S':
        return {false, true, false};
    default:
        return {};
    }
}

QColor ColorDe(const QString& estado)
{
    if (estado.size() != 1)
        return {};
    switch (estado.at(0).unicode()) {
    case 'P':
    case 'Z':
    case 'F':
        return QColor(244, 247, 170);
    case 'E': return QColor(215, 189, 136);
    case 'A': return QColor(185, 255, 185);
    case 'R': return QColor(242, 174, 189);
    case 'T': return QColor(56, 205, 90);
    case 'D': return QColor(105, 218, 131);
    case 'S': return QColor(235, 126, 151);
    case 'H': return QColor(248, 205, 215);
    default: return {};
    }
}

} // namespace EstadoListaCNRT
