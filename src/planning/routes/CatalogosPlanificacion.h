#pragma once
// What the windows of the planning catalogues share: the company code of a
// company text, the type-ahead search and sorting of a list grid, the
// lookup combos with their grid pickers, the check-box look of a flag
// column, the lists whose rows can be cancelled with their cancel/activate
// button, the layout of a list beside its details and of a button row,
// kilometres as the windows show them, and the report control the catalogue
// lists print on.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/ControlReporte.h"

class ClsAplicacion;
class CuadroCombo;
class FuenteReporteAplicacion;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class clsGrilla;
class vaSpread;

namespace CatalogosPlanificacion {

// "ZOL Zolm Bus" gives "ZOL": the text before the first blank, trimmed.
QString CodigoEmpresa(const QString& texto);

// Kilometres with three decimals, "," between thousands ("###,###,###0.000").
QString Kilometros(double km);
// A number typed or shown with "." decimals; 0 when the text is none.
double Numero(const QString& texto);

// A list grid's search: a click on a header makes that column the search
// column, a double click on a header sorts by it, typed keys search. After a
// key or a sort, despues runs (the lists reload what hangs on the row).
void ConectarBusqueda(QWidget* ventana, vaSpread* grilla, clsGrilla* buscador,
                      const std::function<void()>& despues = {});

// How Enter behaves in a lookup combo.
enum class EnterCombo { Valida, BuscaTexto };
// A lookup combo: a change matches the typed code, Enter validates the code
// or selects the first item holding the text (the focus stays), Ctrl+S or
// its button opens the grid picker under the title and puts the choice in
// the combo, and leaving it with a text that does not validate empties it.
// elegido runs after the picker.
void ConectarCombo(QWidget* ventana, CuadroCombo* combo, QPushButton* selector, const QString& titulo, EnterCombo enter,
                   const std::function<void()>& elegido = {});

// The cells of a flag column ("1" ticked) as centred check boxes without
// text on light grey (R 224, G 224, B 224), still locked.
void FormatearCasillas(vaSpread* grilla, int col);

// The look of the lists of characteristics and of templates: column widths,
// the code centred on the 3-D light colour, "Anulado" as check boxes, whole
// rows highlighted, no block selection.
void FormatearListaConAnulados(vaSpread* grilla);

// The lists whose rows can be cancelled (characteristics, templates).
// The text of a column at a row; empty when the list has no rows.
QString DatoLista(const vaSpread* grilla, const QString& columna, int fila);
// Loads the list from its procedure text and gives it that look, the button
// showing the first row; a list without rows says "No se encontraron datos
// para la búsqueda solicitada".
void CargarListaConAnulados(vaSpread* grilla, const QString& texto, QPushButton* anular);
// The cancel/activate button follows the row entered; a press calls
// accion(true) to cancel an active row, accion(false) otherwise.
void ConectarBotonAnular(QWidget* ventana, vaSpread* grilla, QPushButton* anular,
                         const std::function<void(bool)>& accion);
// "¿Está seguro de anular a la <que> seleccionada?" (or "activar"); true on Yes.
bool ConfirmarAnular(bool anular, const QString& que);

// The body of a list with details: the list over its search line (its
// caption and the search text) on the left, the detail grid on the right.
QHBoxLayout* CapaListaYDetalle(QLabel* titulo, QLabel* busqueda, vaSpread* lista, vaSpread* detalle);
// A row of command buttons: those of the left, a space, those of the right.
QHBoxLayout* FilaBotones(std::initializer_list<QPushButton*> izquierda, std::initializer_list<QPushButton*> derecha);

// A comment box that keeps to its length.
void LimitarTexto(QPlainTextEdit* campo, int largo);

// "An&ular" with its picture, or "Ac&tivar" with the other one for a cancelled row.
void ActualizarBotonAnular(QPushButton* boton, bool anulado);

// The print menu of a list: the tool "Reporte" with "Todos" and
// "Seleccionado"; a caller adds what else it prints.
QMenu* MenuReporte(QWidget* ventana, QAction** todos, QAction** seleccionado);

// Runs a report file beside the program with its procedure's parameters and
// its formulas (each "name = 'value'") in a maximised preview, the control's
// slots cleared before and after.
void EjecutarReporte(Plataforma::ControlReporte* reporte, const QString& archivo, const QStringList& parametros,
                     const QStringList& formulas);

// The report control of a catalogue list, reading its rows through the
// application object.
class ReporteCatalogo {
public:
    ReporteCatalogo();
    ~ReporteCatalogo();
    // The control, connected to the session's application object.
    Plataforma::ControlReporte* Control();

private:
    Plataforma::ControlReporte m_control;
    std::unique_ptr<FuenteReporteAplicacion> m_fuente;
    ClsAplicacion* m_aplicacion = nullptr;
};

} // namespace CatalogosPlanificacion

namespace MISCPROC {
// The quality editor's mode, set by the quality list right before it opens
// it: "A" add, "M" modify.
inline QString OpcionCalidad;
} // namespace MISCPROC
