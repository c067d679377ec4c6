#pragma once
// What the boarding windows share: the report control their opener hands
// them, the boarded mark, and the date forms of their cells and properties.

#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <QVariant>

class ClsAplicacion;
namespace Plataforma { class ControlReporte; }

namespace Embarque {

// The report control handed as a property, or the program's when none was.
Plataforma::ControlReporte* Reporte(const QVariant& control);

// The control cleared, given the report file beside the program and pointed
// at the session's database (at the networked sales system's server when the
// program runs inside it).
void PrepararReporte(Plataforma::ControlReporte* reporte, ClsAplicacion& app, const QString& archivo);
// Runs the report maximised in the preview window (a caller that asked for a
// file keeps it) and clears the control's slots again.
void MostrarReporte(Plataforma::ControlReporte* reporte);

// The next result set of the open statement into the buffer, its first row
// current; false when none follows.
bool SiguienteConjunto(ClsAplicacion& app);

// The picture of a boarded ticket or service.
QPixmap MarcaEmbarcado();
// The picture of the command that copies a grid to the clipboard: two sheets.
QPixmap IconoCopiar();

// A date and time as the cells show it, "dd/mm/yyyy hh:nn" (also without the
// time, or with seconds); invalid for any other text.
QDateTime FechaDeCelda(const QString& texto);
// A departure as the callers pass it, "mm/dd/yyyy hh:nn" (also with seconds);
// invalid for any other text.
QDateTime FechaDeLlamador(const QString& texto);
// "dd/mm/yyyy hh:nn".
QString TextoDeCelda(const QDateTime& fecha);

} // namespace Embarque
