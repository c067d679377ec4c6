#pragma once
// The ordered drivers of a guard shift or a shift template while it is
// edited. Each row carries its change mark: "" as loaded, "I" to be sent
// for insertion (added, or moved: order numbers stay with the positions),
// "D" to be sent for deletion (a stored driver removed; the row stays,
// hidden). A driver stored on the server keeps that knowledge whatever his
// mark, so removing him after a move still sends his deletion.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class vaSpread;

struct ConductorGuardia {
    QString Empresa;
    QString Legajo;
    QString Nombre;
    QString Presencia;
    QString Cierre;
    QString Marca;          // "", "I" or "D"
    int Orden = 0;
    bool Guardado = false;  // the driver is stored on the server

    bool Quitado() const { return Marca == QLatin1String("D"); }
    // A presence or a closing is registered.
    bool ConMarcas() const { return !Presencia.trimmed().isEmpty() || !Cierre.trimmed().isEmpty(); }
    bool Es(const QString& empresa, const QString& legajo) const
    {
        return Empresa.trimmed() == empresa.trimmed() && Legajo.trimmed() == legajo.trimmed();
    }
};

class ConductoresGuardia {
public:
    QList<ConductorGuardia> Filas;

    void Vaciar() { Filas.clear(); }
    // A row as the server holds it.
    void Cargar(const ConductorGuardia& fila);
    // Adds the driver at the end with the next order number; *yaEstaba when
    // he is shown already (nothing is added). A removed row of the same
    // driver leaves the list. The row's index, the new or the existing one.
    int Agregar(const QString& empresa, const QString& legajo, const QString& nombre, bool* yaEstaba);
    // Removes row i: a row never stored leaves the list, a stored one is
    // marked "D". The row to make active afterwards (-1: none is shown).
    int Quitar(int i);
    // Exchanges the driver of row i with the nearest shown row above (paso
    // -1) or below (+1); order numbers stay with the positions and both rows
    // are marked "I". The index the moved driver has afterwards (i when
    // nothing moved).
    int Mover(int i, int paso);
    // The order number of the last row not removed; 0 when there is none.
    int UltimoOrden() const;
    bool HayVisibles() const;
    int Visibles() const;
    // Shown row at or after i, else the last shown before it; -1 when none.
    int FilaVisibleDesde(int i) const;
};

// The driver grid's columns: Empresa, Legajo, Empleado and, when given,
// the attendance and closing columns and the hidden mark and order.
struct ColumnasConductores {
    int Asistencia = 0;
    int Cierre = 0;
    int Marca = 0;
    int Orden = 0;
};

namespace GrillaConductores {
// Writes the list into the grid (row i + 1 is Filas[i]; removed rows
// hidden; a row with a presence or closing painted pale red), all locked.
void Mostrar(vaSpread* grilla, const ConductoresGuardia& lista, const ColumnasConductores& columnas);
// The list row of the grid's active row; -1 when none.
int FilaActiva(const vaSpread* grilla, const ConductoresGuardia& lista);
void Activar(vaSpread* grilla, int fila);
}

// Opens the staff picker on the company text; false when nothing was chosen.
bool ElegirConductor(const QString& empresa, QString* empresaElegida, QString* legajo, QString* nombre);

class ClsAplicacion;

// Sends the marked rows, each call on its own and checked: "I" as
// insercion(id, company, file number, order, revision), "D" as
// borrado(id, company, file number, revision). Marks the rows that went
// through as stored (a deleted one leaves the list) and answers one line
// per row refused, naming the driver and the server's reason.
QStringList EnviarConductores(ClsAplicacion& app, ConductoresGuardia& lista, const QString& insercion,
                              const QString& borrado, const QString& id, const QString& revision,
                              const std::function<void(int)>& avance);
