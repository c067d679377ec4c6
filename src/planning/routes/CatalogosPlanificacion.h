#pragma once
// What the windows of the planning catalogues share: the company code of a
// company text, their lookup combos, the check-box look of a flag column,
// the lists whose rows can be cancelled, kilometres as the windows show
// them, and the report control the catalogue lists print on. The list, its
// search and its buttons are the shared catalogue list (ui/ListaCatalogo.h).

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/ControlReporte.h"

class ClsAplicacion;
class ComboBusqueda;
class Llamada;
class CuadroCombo;
class FuenteReporteAplicacion;
class ListaCatalogo;
class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class vaSpread;

namespace CatalogosPlanificacion {

// "ZOL Zolm Bus" gives "ZOL": the text before the first blank, trimmed.
QString CodigoEmpresa(const QString& texto);

// Kilometres with three decimals, "," between thousands ("###,###,###0.000").
QString Kilometros(double km);
// A number typed or shown with "." decimals; 0 when the text is none.
double Numero(const QString& texto);

// A lookup combo of the catalogues: a change matches the typed code, Enter
// validates the code or selects the first item holding the text (the focus
// stays), Ctrl+S or its button opens the grid picker under the title, puts
// the choice in the combo and gives it the focus back, and leaving it with a
// text that does not validate empties it.
enum class EnterCombo { Valida, BuscaTexto };
ComboBusqueda* ConectarCombo(CuadroCombo* combo, QPushButton* selector, const QString& titulo, EnterCombo enter);

// The cells of a flag column ("1" ticked) as centred check boxes without
// text on light grey (R 224, G 224, B 224), still locked.
void FormatearCasillas(vaSpread* grilla, int col);

// The look of the lists of characteristics and of templates: column widths,
// the code centred on the 3-D light colour, "Anulado" as check boxes, whole
// rows highlighted, no block selection.
void FormatearListaConAnulados(vaSpread* grilla);

// The lists whose rows can be cancelled (characteristics, templates): loads
// the list from its procedure text and gives it that look, the Anular button
// showing the first row; a list without rows says "No se encontraron datos
// para la búsqueda solicitada".
void CargarListaConAnulados(ListaCatalogo& lista, const Llamada& texto);
// "¿Está seguro de anular a la <que> seleccionada?" (or "activar"); true on Yes.
bool ConfirmarAnular(bool anular, const QString& que);

// A comment box that keeps to its length.
void LimitarTexto(QPlainTextEdit* campo, int largo);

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
