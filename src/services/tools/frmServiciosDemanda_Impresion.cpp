// The free-seat chart printed (Servicios_Libres.Rpt), its grid menu, the
// route sheet of a day cell's service and the whole chart fitted in sight.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "frmServiciosDemanda.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_HojaDeRuta.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"

namespace {
namespace frmServiciosDemanda_ImpresionInterno {

// The name must bring its own " = ", since only the value is quoted here. The pieces join into one
// assignment that sets a report formula to a fixed text.
QString Formula(const char* nombre, const QString& valor) { return QLatin1String(nombre) + FuncionesVarias::EntreComillas(valor); }

} // namespace frmServiciosDemanda_ImpresionInterno
} // namespace

// Goes by the active cell, so that cell must be current before the menu opens. The three entries
// are hidden on service columns and on days without a service, where they would have nothing to
// act on.
void frmServiciosDemanda::PrepararMenu()
{
    const int col = grdDatos->ActiveCol(), fila = grdDatos->ActiveRow();
    const bool conServicio = EsCeldaDeDia(col, fila) && !grdDatos->GetText(col, fila).trimmed().isEmpty();
    for (QAction* item : {mnuDatos_VerCamino, mnuDatos_VerHojaRuta, mnuDatos_1})
        item->setVisible(conServicio);
}

// For each end of the trip a stop takes precedence over a province, as the narrower choice. Origin
// stop X with destination province Y gives " desde la parada X hacia la provincia Y". Every piece
// starts with a blank so it can be appended directly to the heading; with no filters the result is
// empty.
QString frmServiciosDemanda::DescripcionSeleccion(const Busqueda& b) const
{
    QString texto;
    if (!b.Calidad.isEmpty())
        texto += QStringLiteral(" con calidad ") + b.Calidad;
    if (!b.Origen.isEmpty())
        texto += QStringLiteral(" desde la parada ") + b.Origen;
    else if (!b.RegionOrigen.isEmpty())
        texto += QStringLiteral(" desde la provincia ") + b.RegionOrigen;
    if (!b.Destino.isEmpty())
        texto += QStringLiteral(" hacia la parada ") + b.Destino;
    else if (!b.RegionDestino.isEmpty())
        texto += QStringLiteral(" hacia la provincia ") + b.RegionDestino;
    return texto;
}

void frmServiciosDemanda::ImprimirCuadro()
{
    namespace I = frmServiciosDemanda_ImpresionInterno;
    // The cast gives null both for no object and for one of another type; either way the program's
    // shared report control is used.
    auto* control = qobject_cast<Plataforma::ControlReporte*>(m_crystal.data());
    if (!control)
        control = FuncionesVarias::ControlReportePrograma();
    // The headings are those of the search whose chart the server keeps.
    const Busqueda b = m_busqueda.Hecha ? m_busqueda : BusquedaActual();
    // The control can be reused from one report to the next, so it is cleared before anything is
    // set on it.
    NEEDED1::LimpiarReporte(control);
    QString componentes;
    if (b.Vendidos)
        componentes += QStringLiteral(" Vendidos - ");
    if (b.Stockeados)
        componentes += QStringLiteral(" Stockeados - ");
    if (b.Reservados)
        componentes += QStringLiteral(" Reservados - ");
    // Decides both the title and the wording of the proportion subtitle, so the two cannot
    // disagree.
    const bool ocupadas = b.Tipo == QLatin1String("O");
    // Mode "P" lists the filters; any other mode states the limit instead. With type "L" and a
    // percentage of 30 the line reads "Servicios con proporción de libres mayor al 30%".
    const QString subtitulo1 =
        b.Modo == QLatin1String("P")
            ? QStringLiteral("Todos los Servicios") + DescripcionSeleccion(b)
            : (ocupadas ? QStringLiteral("Servicios con proporción de ocupados mayor al ")
                        : QStringLiteral("Servicios con proporción de libres mayor al ")) +
                  b.Porcentaje + QLatin1Char('%');
    control->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Servicios_Libres.Rpt"));
    FuncionesVarias::ReporteAsignarBaseDatos(control, true, QString());
    // Parameters go by position: connection number, unit shown, then free or taken. The connection
    // number ties the report to the chart the server holds for this session.
    control->StoredProcParam[0] = QString::number(m_conexion);
    control->StoredProcParam[1] = b.Ver;
    control->StoredProcParam[2] = b.Tipo;
    control->Formulas[0] = I::Formula("Empresa = ", QStringLiteral("Empresa: ") + Empresa);
    control->Formulas[1] = I::Formula("Titulo = ", ocupadas ? QStringLiteral("Cuadro de Asientos Ocupados por Servicio y Dia")
                                                            : QStringLiteral("Cuadro de Asientos Libres por Servicio y Dia"));
    // The last date is Dias days after the first, both included: starting on the 1st with Dias at
    // 6, the heading runs to the 7th, seven dates in all.
    control->Formulas[2] = I::Formula("Fecha = ", QStringLiteral("Desde el ") + b.Desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                                      QStringLiteral(" hasta el ") +
                                                      b.Desde.addDays(b.Dias).toString(QStringLiteral("dd/MM/yyyy")));
    control->Formulas[3] = I::Formula("Usuario = ", QStringLiteral("Usuario: ") + Aplicacion()->Usuario);
    control->Formulas[4] = I::Formula("SubTitulo1 = ", subtitulo1);
    control->Formulas[5] = I::Formula("SubTitulo2 = ", b.Ver == QLatin1String("C") ? QStringLiteral("Expresado en Cantidad de Butacas")
                                                                                  : QStringLiteral("Expresado en Valores Porcentuales"));
    control->Formulas[6] = I::Formula("fSeleccion = ", componentes);
    // The chart is dated today, as the report's own default print date.
    const QDate hoy = RelojSistema::Hoy();
    control->PrintDay = short(hoy.day());
    control->PrintMonth = short(hoy.month());
    control->PrintYear = short(hoy.year());
    control->Destination = Plataforma::ControlReporte::crptToWindow;
    control->WindowState = 2;
    // Must stay last, since the report is launched with whatever the control holds at this moment.
    control->SetAction(1);
}

// The grid shows only service and hour on the row, so the departure is rebuilt from the column's
// date and the row's hour before the route sheet is asked for.
void frmServiciosDemanda::VerHojaDeRuta()
{
    const int col = grdDatos->ActiveCol(), fila = grdDatos->ActiveRow();
    if (!EsCeldaDeDia(col, fila))
        return;
    // Once a search has been made its own start date counts, because the columns on screen were
    // built from it and the date box may have been edited since.
    const QDate desde = m_busqueda.Hecha ? m_busqueda.Desde : QDate::fromString(txtDesde->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    // Day columns follow the service columns. With 4 service columns, column 5 gives 5 - 4 - 1 =
    // 0, the start date itself, and column 7 gives two days later.
    const QDate fecha = desde.addDays(col - m_columnasServicio - 1);
    QString titulo = QStringLiteral(".Servicio");
    // A column number of 0 or less means the heading was not found; the service or hour is then
    // sent empty instead of reading a wrong cell.
    const int colServicio = GrillaGetColumna(grdDatos, titulo, 1);
    titulo = QStringLiteral(".Hora");
    const int colHora = GrillaGetColumna(grdDatos, titulo, 1);
    auto* principal = qobject_cast<Plataforma::ControlReporte*>(m_crystal.data());
    Plataforma::ControlReporte* control = principal ? principal : FuncionesVarias::ControlReportePrograma();
    ClsAplicacion& app = *Aplicacion();
    // The outside reports program gets no database password on its command line.
    FuncionesVarias::ImprimirHojaDeRuta(control, FuncionesVarias::ComboObtenerCodigo(cboEmpresa),
                                        colServicio > 0 ? grdDatos->GetText(colServicio, fila).trimmed() : QString(),
                                        fecha.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                                            (colHora > 0 ? grdDatos->GetText(colHora, fila).trimmed() : QString()),
                                        app.Usuario, cboEmpresa->currentText(), QStringLiteral(" "), QStringLiteral(" "),
                                        QString(), QString(), false);
}

// Switches between a view that shrinks rows, columns and letters to fit the window and the normal
// one. Menu text and flag flip together, even on an empty grid, so they stay in step.
void frmServiciosDemanda::AjustarVista()
{
    vaSpread* g = grdDatos;
    mnuDatos_VerTodo->setText(mnuDatos_VerTodo->text() == QLatin1String("Ver &Todo") ? QStringLiteral("Ver &Normal")
                                                                                    : QStringLiteral("Ver &Todo"));
    m_ajustado = !m_ajustado;
    if (g->MaxRows() == 0 || g->MaxCols() == 0)
        return;
    g->SetReDraw(false);
    if (m_ajustado) {
        // Height and letter size are saved before the loops below overwrite them: the ratio of new
        // to old height sets the fitted letter, and the saved size is what the normal view goes
        // back to.
        m_altoFila2 = g->MaxRows() >= 2 ? g->RowHeight(2) : g->RowHeight(1);
        m_letraGuardada = g->Efectivo(1, 1).fuente.pointSizeF();
        // A point is 1/72 inch, so at 96 dots per inch a pixel is 0.75 points. The lower bound of
        // 1 avoids dividing by zero.
        const double puntosPorPixel = 72.0 / std::max(1, logicalDpiY());
        // Four spare rows leave space for what is not data. A 600 pixel viewport is 450 points;
        // with 26 rows that is 450 / 30 = 15 points each. Columns are shared out likewise, but in
        // whole pixels before conversion.
        const double alto = g->viewport()->height() * puntosPorPixel / (g->MaxRows() + 4);
        const double ancho = g->AnchoDePixeles(g->viewport()->width() / (g->MaxCols() + 4));
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            g->SetRowHeight(fila, alto);
        for (int col = 1; col <= g->MaxCols(); ++col)
            g->SetColWidth(col, ancho);
        // Letters shrink in proportion to the rows: from height 20 to 10, a 9 point letter becomes
        // 4.5, never below 1. The guard also skips fonts sized in pixels, for which Qt reports a
        // point size of -1.
        if (m_altoFila2 > 0 && m_letraGuardada > 0)
            g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetFontSize(std::max(1.0, alto / m_altoFila2 * m_letraGuardada));
    } else if (m_letraGuardada > 0) {
        // Only the letter size is put back here; the rest of the normal view is left to
        // AplicarZoom, which therefore runs after it.
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetFontSize(m_letraGuardada);
        AplicarZoom(0);
    }
    g->SetReDraw(true);
}
