#pragma once
// What the departure-control windows share besides their filters: the area
// colours, the grid layout from a column table, fitting and locking, the
// switches of a design procedure and the server's date-time texts.

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/vaSpread.h"

class ClsAplicacion;
class QWidget;

namespace ControlesSalidaComun {

// The area blocks, as Windows colour values (&HBBGGRR).
constexpr qint64 kColorTaller = 0xFFFFC0, kColorSuministros = 0xC0C0FF, kColorLimpieza = 0xC0FFC0,
                 kColorPorteria = 0xC0FFFF;
QColor Color(qint64 colorWindows);

struct Columna {
    const char* titulo;  // row 0 (empty: none)
    double ancho;        // 0 hides it; negative keeps the grid's default
    AlineacionH alineacion = AlineacionH::Centro;
};

// 0 rows, one column per entry with its width, alignment and header.
void Formatear(vaSpread* grilla, const QList<Columna>& columnas);
// Every visible column as wide as its widest text.
void AjustarColumnas(vaSpread* grilla);
// Every cell of rows 1 to the last locked.
void Bloquear(vaSpread* grilla);

// Runs the design procedure with the session's company, user and agency: the
// control loader takes its leading result sets, then one one-row set per name
// is read while further sets follow. Answers the values read, in order; fewer
// than names when the answer ended early.
QStringList LeerDisenio(ClsAplicacion& app, QWidget* ventana, const QString& procedimiento, const QStringList& columnas);

// A design switch: on when its value is above 0.
bool Encendido(const QString& valor);

// A server date and time ("dd/mm/yyyy hh:nn[:ss]" or ISO); invalid when it is neither.
QDateTime LeerFechaHora(const QString& texto);

} // namespace ControlesSalidaComun
