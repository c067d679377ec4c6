#pragma once
// Staff day states as every window of the staff-state calendars uses them:
// the state record, the Windows colour numbers they are stored with, and
// how a grid cell shows one staff member's day (CeldaDia): a state's code
// written in the state's colour on the state's colour, so only the colour
// is seen; the default state as an empty text on the colour of the kind of
// day (holiday, Sunday, any other day).

#include <QColor>
#include <QString>

class vaSpread;

struct EstadoPersonal {
    QString Codigo;         // two characters
    QString Descripcion;
    qint64 Color = 0;       // 0: none chosen
    bool Asignable = true;
    bool PorDefecto = false;
    bool Anulado = false;
    QString Homologado;     // the hours-settlement state
};

namespace EstadosPersonal {

// White: the default state's colour.
constexpr qint64 kBlanco = 16777215;
// Cyan: a year of a template that holds states.
constexpr qint64 kCian = 16776960;

// Red + 256 green + 65536 blue.
QColor ColorDeNumero(qint64 numero);
qint64 NumeroDeColor(const QColor& color);
// A colour number written as decimal digits; 0 for anything else.
qint64 NumeroDeTexto(const QString& texto);
// The colour drawn in place of another (a row about to be acted on).
inline qint64 Inverso(qint64 numero) { return kBlanco - numero; }
QColor Inverso(const QColor& color);

const QColor kColorFeriados(232, 232, 255);
const QColor kColorDomingos(255, 232, 232);

const QString& SinEstadoPorDefecto();
// "Al efectuar esta operación se perderán los últimos cambios." and "¿Desea continuar?".
const QString& PerderCambios();
// Asks it (Yes and No, the critical icon, "Atención"); true on Yes.
bool ConfirmarPerderCambios();

} // namespace EstadosPersonal

namespace CeldaDia {

// The colour of a day without a state: a holiday's, else a Sunday's, else white.
QColor ColorDelDia(bool feriado, bool domingo);
// A state other than the default one.
void Escribir(vaSpread* grilla, int col, int fila, const QString& codigo, const QColor& color);
// The default state.
void EscribirPorDefecto(vaSpread* grilla, int col, int fila, bool feriado, bool domingo);
// The state a cell holds: its code trimmed and upper-cased, empty for the default state.
QString Estado(const vaSpread* grilla, int col, int fila);
// Whether a cell's text stands for that code (trimmed, without regard to case).
bool Coincide(const QString& texto, const QString& codigo);

} // namespace CeldaDia
