#pragma once
// What the bus windows share: departures read from their callers' texts, grid
// cells read by column header, and the answer of a write.

#include <QColor>
#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <QVariant>

class ClsAplicacion;
class Llamada;
class QLabel;
class QWidget;
class vaSpread;
namespace Plataforma { class ControlReporte; }

namespace Unidades {

// A date and time given in the program's format ("dd/mm/yyyy hh:nn", seconds
// and time optional) or as ISO text; invalid for anything else.
QDateTime FechaHoraDeTexto(const QString& texto);

// The cell under that header in that row (the header matched without regard
// to case); empty when the grid has no such row.
QString Celda(const vaSpread* grilla, const QString& columna, int fila);

// Runs a writing procedure and reads its answer row. A refusal shows the
// server's message; a call that did not answer shows sinRespuesta, unless the
// driver's error has been shown already. True only when it was done.
bool Grabar(ClsAplicacion& app, const Llamada& sql, const QString& sinRespuesta);

// A frame shown and hidden as messages come and go keeps its room while
// hidden, so the commands around it never move.
void ReservarLugar(QWidget* marco);

// The main window's report control, for the windows the bus register hands
// it to; an invalid value while the main window offers none.
QVariant ControlReportePrincipal();
// The control a caller handed in (ObjectoCrystal), else the program's
// (FuncionesVarias::ControlReportePrograma).
Plataforma::ControlReporte* ReporteDe(const QVariant& objeto);

// A round mark with a letter (inspection and insurance, valid or expired), and an empty one.
QPixmap Marca(const QColor& color, QChar letra);
QPixmap Vacia();

// The pictures of the inspection ("T") and insurance ("S") columns of the bus lists.
struct MarcasVencimiento {
    MarcasVencimiento();
    QPixmap Vacia, Tecnica, TecnicaVencida, Seguro, SeguroVencido;
};

// A column's cells of rows 1 to MaxRows as centred pictures that keep their shape.
void ColumnaDeImagenes(vaSpread* grilla, int col);

// The seat-map viewer on a map of the company (its code: the first three
// characters of the map's text).
void MostrarPlano(QWidget* padre, const QString& empresa, const QString& distribucion);
// The same for a list's "Distribucion" cell; a message when it is empty.
void MostrarPlanoElegido(QWidget* padre, const QString& empresa, const QString& distribucion);

// The row count under a list: "<nombre>: n" when every row shows, else
// "Visibles: v", a line break and "<nombre>:n"; the label takes one or two lines.
void MostrarCantidad(QLabel* etiqueta, const vaSpread* grilla, const QString& nombre);

// The "ASI" lock of a service for one assignment: the return value of
// Servicios_Bloquear_Asignacion2, or -1 when the call failed or gave no number.
long BloquearAsignacion(const QString& empresa, const QString& servicio, const QDateTime& salida);
void DesbloquearAsignacion(const QString& empresa, const QString& servicio, const QDateTime& salida);

} // namespace Unidades
