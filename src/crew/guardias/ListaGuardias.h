#pragma once
// What the guard-shift board and the template list share: the list grid's
// columns, its filling from a grid procedure's answer, the row read, the
// void/reactivate button and call, and the design switches.

#include <QString>
#include <initializer_list>
#include <utility>

class ClsAplicacion;
class QPushButton;
class QWidget;
class clsGrilla;
class vaSpread;

namespace ListaGuardias {
// Headers and widths (0: hidden) from column 1 on, the hidden columns, the
// voided column as a check box and the centred columns.
void PrepararGrilla(vaSpread* grilla, std::initializer_list<std::pair<const char*, double>> columnas,
                    std::initializer_list<int> ocultas, int colAnulado, std::initializer_list<int> centradas);
// The rows of the answer just read (its columns in grid order; the user's
// trimmed), the search run again empty, the cells locked and the first active.
void Llenar(ClsAplicacion& app, bool hay, vaSpread* grilla, std::initializer_list<const char*> columnas, int colAltaUsuario,
            clsGrilla& buscador);
// The active row's text in a column; empty with no row.
QString Dato(const vaSpread* grilla, int columna);
// "Anula&r" for an active row, "Activa&r" for a voided one (fila 0: the active row).
void ActualizarBotonAnular(vaSpread* grilla, QPushButton* anular, int colAnulado, int fila);
// The next design answer's switch in a column; false when there is none.
bool SiguientePermiso(ClsAplicacion& app, const char* columna, bool* valor);
// Asks, voids or reactivates one row through the procedure and tells the
// outcome; nombre is what the row is ("guardia", "plantilla"). False when
// the call failed (the list is then left as it is).
bool Anular(QWidget* ventana, ClsAplicacion& app, const QString& procedimiento, const QString& nombre, const QString& id,
            const QString& anulado);
}
