#pragma once
// What the concept editors share: the row flags of a concept grid ("I" new,
// "U" changed, "D" removed and hidden until saved, empty as the server has
// it), opening the two pickers, the busy state of a save, the question
// before changes are dropped, a refused input, and upper-case typing in a
// company combo.

#include <QString>

class CuadroCombo;
class QProgressBar;
class QWidget;
class frmSeleccionaPlantillaConcepto;
class frmSeleccionaTipoConcepto;
class vaSpread;

namespace EdicionConceptos {

// A value edited in a row the server has, or changed already: "U".
void MarcarCambiada(vaSpread* grilla, int colFlag, int fila);
// Removes a row: a new one goes at once; one the server has is flagged
// "D" and hidden, and the cursor moves to the next visible row (or the
// previous one).
void QuitarFila(vaSpread* grilla, int colFlag, int fila);
// After a row was written: a removed row goes (fila steps back one), any
// other flag clears.
void Asentar(vaSpread* grilla, int colFlag, int& fila);
// Asks before a template's concept takes the template's other concepts
// with it; true when the user agrees.
bool QuitarPlantillaEntera(QWidget* ventana);
// The type picker, loaded and shown modal; nullptr, with a message, when it
// has no types to offer.
frmSeleccionaTipoConcepto* ElegirTipos(const QString& empresa, const QString& fecha);
// The template picker, likewise.
frmSeleccionaPlantillaConcepto* ElegirPlantilla(const QString& empresa, const QString& fecha);
// The cursor on the last row, in the active column (or the first).
void IrAlFinal(vaSpread* grilla);
// The buttons give way to the progress bar (0 to total) and a wait cursor,
// or come back.
void Ocupado(QWidget* ventana, QWidget* botones, QProgressBar* prg, bool ocupado, int total);
// A refused input: the message, then the focus on the control if it shows.
// Always false.
bool Falla(const QString& texto, QWidget* foco);
// Letters typed in the combo go in upper case.
void Mayusculas(CuadroCombo* combo);

} // namespace EdicionConceptos
