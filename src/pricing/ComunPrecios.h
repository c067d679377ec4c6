#pragma once
// What the fares and agencies windows share: colour numbers, departures as
// the calls carry them, the report control handed in by a caller and the
// leaving question.

#include <QColor>
#include <QString>

class vaSpread;
class QObject;
namespace Plataforma {
class ControlReporte;
}

namespace ComunPrecios {

// A colour number (red + 256 green + 65536 blue) as a colour; black for a
// text that is not one.
QColor ColorDeNumero(const QString& numero);
qint64 NumeroDeColor(const QColor& color);

// A departure shown day first, "dd/mm/yyyy" and "hh:nn" (or both in one text
// joined by a blank), as the calls carry it: "mm/dd/yyyy hh:nn"; empty when
// it is not a date.
QString SalidaMesPrimero(const QString& fecha, const QString& hora = QString());
// A departure a caller handed in, as the calls carry it ("mm/dd/yyyy hh:nn"):
// the board's grid holds it day first ("dd/mm/yyyy hh:nn"), which is read
// first; an ISO text or one already month first is read too. A text that is
// no date is sent as it came.
QString SalidaDelLlamador(const QString& fecha);

// The report control a caller handed in, or the program's.
Plataforma::ControlReporte* Reporte(QObject* objeto);

// A column of a grid by its header; 0 when it has none.
int Columna(const vaSpread* grilla, const char* encabezado);
// The background of an agency that belongs to the group shown.
QColor ColorMiembroGrupo();

// The look of a grid of services (the points and the fare-type windows):
// the columns up to "Des" centred, those up to "Codigo" on the light colour,
// "Hora" blue and bold, "Ori" and the column after it blue. A column number
// below 1 is one the grid lacks.
void PintarServicios(vaSpread* grilla, int codigo, int hora, int ori, int des, const QColor& claro);


} // namespace ComunPrecios
