#pragma once
// What the staff windows share: departures read from their callers' texts,
// the month of a departure, the runs of one person over a stage column, the
// colours of the stage grids and candidate lists, and their company combo.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class ComboBusqueda;
class CuadroCombo;
class QPushButton;

namespace Personal {

// The company combo of the staff register and the fixed pairs: "..." or
// Ctrl+S picks a company (the choice goes in without the combo's events),
// Enter selects the first company holding the text and moves on.
ComboBusqueda* ComboEmpresa(CuadroCombo* combo, QPushButton* boton);

// A date and time given as "dd/mm/yyyy hh:nn" (seconds and time optional),
// "mm/dd/yyyy" never; or as ISO text. Invalid for anything else.
QDateTime FechaHoraDeTexto(const QString& texto);

// The calendar month of the departure: its first and its last day.
struct Periodo {
    QDate Desde, Hasta;
};
Periodo MesDeSalida(const QDate& salida);
// The days of that month.
int DiasDelMes(const QDate& salida);

// One person's stages of a column: the rows from Desde to Hasta hold the
// same crew cell Celda.
struct Tramada {
    QString Celda;
    int Desde = 0, Hasta = 0;
};
// The runs of the rows primera..ultima (1-based) of a stage column: a row
// opens a run when its cell, trimmed, is not blank and differs from the row
// before (the row before the first counts as blank); the run goes on over
// the rows equal to it. A blank row ends nothing: it only belongs to no run.
QList<Tramada> CortarTramadas(const QStringList& celdas, int primera, int ultima);

// Stage shading of a role column: white for a blank row, otherwise the two
// greens alternating from run to run (the first run the lighter one). A
// repeated person after a gap keeps its run's shade.
const QColor kVerdeClaro(100, 200, 100);
const QColor kVerdeOscuro(50, 150, 50);
QList<QColor> SombrasDeTramos(const QStringList& celdas);
// Whether the row's data shows (the first row of each run).
QList<bool> DatosVisibles(const QStringList& celdas);

} // namespace Personal
