#pragma once
// Grid cells addressed by column header, row colouring and sorting, prefix
// jumps, the stop-row copy, and the combo-code checks and splits that every
// window uses. Combo item texts are "code description": the code runs up to
// the first blank.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QComboBox;
class Sentencia;
class QWidget;
class vaSpread;

namespace FuncionesVarias {

// First data column whose header, trimmed and upper-cased, equals the name
// trimmed and upper-cased; -1 when none. The name is left in that form.
int GrillaBuscarColumna(const vaSpread* grilla, QString& nombre);
// The same over the row-header column.
int GrillaBuscarFila(const vaSpread* grilla, QString& nombre);
// The cell of the column headed by the name (any case, not trimmed) in that
// row; no value (after a message unless the grid has no rows) when there is none.
std::optional<QString> GrillaDatoLeer(const vaSpread* grilla, const QString& columna, int fila);
bool GrillaDatoAsignar(vaSpread* grilla, const QString& columna, int fila, const QVariant& valor);
// Reads the list again through recargar (a window's command changed it)
// keeping the chosen record by the columns headed so (vaSpread::Recargar):
// its row is chosen afterwards, or none. A list without those headers yet
// (not searched) is read as it is. Answers whether the record is listed.
bool GrillaRecargar(vaSpread* grilla, const QStringList& cabecerasClave, const std::function<void()>& recargar);
// The whole row, row header included, on that background with black text.
void GrillaColorearFila(vaSpread* grilla, int fila, const QColor& color);
void GrillaOrdenar(vaSpread* grilla, int col, bool ascendente);
// Empties the cells of a money column whose amount is zero ("0.00" as the
// server writes it, "0.0000" as a money column comes), a debit or credit that
// is not there; a column that is not there (col below 1) is left alone.
void GrillaBlanquearCeros(vaSpread* grilla, int col);
// Activates column 2 of the first row whose cell in col begins with the text (any case).
void GrillaBuscarPorPrefijo(vaSpread* grilla, const QString& texto, int col);
// Copies a stop row into the target unless a target row has the same Orden;
// moving also takes it out of the source.
// A journey's stops as rows of (stop, arrives, departs) under the headers
// "Parada", "Llega" and "Sale": locked, each column as wide as its texts.
void GrillaParadasHorarios(vaSpread* grilla, const QList<QStringList>& filas);
void CopiarParada(vaSpread* origen, vaSpread* destino, int filaOrigen, bool mover, bool avisar);

bool ComboValidarCodigo(QComboBox* combo);
bool ComboValidarCodigoOpcional(bool saltar, QComboBox* combo);
// Index of the first item whose code (from inicio, 1-based, up to its first
// blank) equals the code, ignoring case and surrounding blanks; -1 when none.
int ComboBuscarCodigo(const QComboBox* combo, const QString& codigo, int inicio = 1);
bool ComboBuscarTexto(QComboBox* combo);
// Text of a control before its first blank; "" when it has none.
QString ComboObtenerCodigo(const QWidget* control);
QString ComboObtenerDescripcion(const QWidget* control, const QString& codigo);
// The text a control shows (combos, edit fields, labels).
QString TextoDeControl(const QWidget* control);

// Opens the pick-from-grid dialog with the combo's items; the chosen item's
// full text, or an empty text when cancelled.
QString ComboSeleccionarDeGrilla(QComboBox* combo, const QString& titulo, bool modoGrafico);
// Shows the result of a procedure call in the help grid.
void MostrarGrillaAyuda(const Sentencia& sql, const QString& titulo);
// The standard set-up of a typed field, by its kind (whole number, decimal,
// currency, date); what the application object runs before it gives such a
// field a value.
void ConfigurarCampoEstandar(QWidget* campo);

} // namespace FuncionesVarias

