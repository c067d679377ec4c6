// The free-seat chart's stop pane: the seats taken and free on each leg of
// the service of a day cell, stop by stop.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QRadioButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmServiciosDemanda.h"
#include "platform/CuadroCombo.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace frmServiciosDemanda_CaminoInterno {

const QColor kGris(224, 224, 224);  // &HE0E0E0
const QColor kRojo(255, 0, 0);

// The stored procedure takes its switches as text, so a ticked box travels as "1" and a clear one
// as "0".
QString Marca(const QCheckBox* casilla) { return casilla->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

QString Dato(vaSpread* grilla, const char* columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(grilla, QLatin1String(columna), fila).value_or(QString()).trimmed();
}

} // namespace frmServiciosDemanda_CaminoInterno
} // namespace

// Pane, title and menu text change together here, so the menu entry names the action that the next
// click performs.
void frmServiciosDemanda::UbicarCamino(bool visible)
{
    grdCamino->setVisible(visible);
    // Clearing the results empties the title; the pane takes it back.
    if (visible)
        lblTituloCamino->setText(QStringLiteral("Disponibilidad por Parada"));
    lblTituloCamino->setVisible(visible);
    mnuDatos_VerCamino->setText(visible ? QStringLiteral("&Ocultar Camino") : QStringLiteral("&Ver Camino"));
}

// Opens or closes the pane for a day cell; on other cells it does nothing. The test uses isHidden,
// which reports an explicit hide, while isVisible would also be false whenever the window itself
// is not on screen.
void frmServiciosDemanda::AlternarCamino(int col, int fila)
{
    if (!EsCeldaDeDia(col, fila))
        return;
    if (!grdCamino->isHidden()) {
        UbicarCamino(false);
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Shown before loading because CargarCamino returns early on an empty cell without showing
        // anything; the pane then opens with no rows.
        UbicarCamino(true);
        CargarCamino(col, fila);
        QApplication::restoreOverrideCursor();
    }
    grdDatos->viewport()->update();
    grdCamino->viewport()->update();
}

void frmServiciosDemanda::CargarCamino(int col, int fila)
{
    namespace I = frmServiciosDemanda_CaminoInterno;
    vaSpread* g = grdCamino;
    const QString vendidos = I::Marca(chkVendidos), stockeados = I::Marca(chkStockeados), reservados = I::Marca(chkReservados);
    // Emptied before the cell is tested, so an empty cell does not leave the stops of the service
    // looked at before.
    g->SetMaxRows(0);
    if (grdDatos->GetText(col, fila).trimmed().isEmpty())
        return;
    const ServicioCelda celda = ObtenerServicioCelda(fila, col);
    const QDateTime salida = QDateTime::fromString(celda.Salida, QStringLiteral("dd/MM/yyyy HH:mm"));
    Aplicacion()->CargarSQL2(g,
                             Llamada(QStringLiteral("Servicios_Camino_Libres2"))
                                 .Texto(celda.Empresa)
                                 .Texto(celda.Servicio)
                                 .FechaHora(salida)
                                 .Texto(vendidos)
                                 .Texto(stockeados)
                                 .Texto(reservados),
                             false, true, false);
    // Redrawing stays off until the colours are done. There is no return between here and the call
    // that turns it on again; a new early exit would leave the grid frozen.
    g->SetReDraw(false);
    if (optPintar->isChecked() && g->MaxRows() > 0) {
        const bool conOrigen = !cboOrigen->currentText().isEmpty(), conDestino = !cboDestino->currentText().isEmpty();
        const QString origen = FuncionesVarias::ComboObtenerCodigo(cboOrigen);
        const QString destino = FuncionesVarias::ComboObtenerCodigo(cboDestino);
        bool llegoOrigen = false, pasoDestino = false;
        const double umbral = txtPorcentaje->Valor();
        for (int r = 1; r <= g->MaxRows(); ++r) {
            const QString parada = I::Dato(g, "Par", r);
            // The origin is noted before the shading test and the destination after it, so both
            // end stops are shaded. With stops A, B, C, D, origin B and destination C, rows B and
            // C turn grey; with only the origin, B to D; with only the destination, A to C; with
            // neither, all four. If the destination comes before the origin, no row is shaded.
            if (parada == origen)
                llegoOrigen = true;
            const bool sombra = (!conOrigen && !conDestino) || (conOrigen && !conDestino && llegoOrigen) ||
                                (!conOrigen && conDestino && !pasoDestino) ||
                                (conOrigen && conDestino && llegoOrigen && !pasoDestino);
            if (sombra)
                g->Celdas(1, r, g->MaxCols(), r).SetBackColor(I::kGris);
            // Bold is independent of the shading and includes the limit itself: with 30 in the
            // box, a row at 30 is bold and one at 29 is not.
            if (umbral <= I::Dato(g, "Libres %", r).toDouble())
                g->Celdas(1, r, g->MaxCols(), r).SetFontBold(true);
            if (parada == destino)
                pasoDestino = true;
        }
    }
    QString libres = QStringLiteral("Lib"), ocupados = QStringLiteral("Ocup");
    const int colLibres = FuncionesVarias::GrillaBuscarColumna(g, libres);
    const int colOcupados = FuncionesVarias::GrillaBuscarColumna(g, ocupados);
    // The figure the chart is about is painted red, free seats for "L" and taken seats otherwise;
    // the other column goes back to the normal text colour.
    const bool deLibres = m_tipo == QLatin1String("L");
    const QColor tinta = palette().color(QPalette::ButtonText);
    if (g->MaxRows() > 0) {
        if (colLibres > 0)
            g->Celdas(colLibres, 1, colLibres, g->MaxRows()).SetForeColor(deLibres ? I::kRojo : tinta);
        if (colOcupados > 0)
            g->Celdas(colOcupados, 1, colOcupados, g->MaxRows()).SetForeColor(deLibres ? tinta : I::kRojo);
    }
    g->SetReDraw(true);
    // Repeated although AlternarCamino has already shown the pane, because this call also restores
    // the title text after the load.
    UbicarCamino(true);
}

// Builds the tooltip from the row under the pointer. Data cells count from 1, so a position on row
// or column 0 is ignored.
void frmServiciosDemanda::MostrarAyudaCamino(int x, int y)
{
    namespace I = frmServiciosDemanda_CaminoInterno;
    int col = -1, fila = -1;
    if (!grdCamino->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)) || col <= 0 || fila <= 0)
        return;
    grdCamino->setToolTip(QStringLiteral("Sale de: ") + I::Dato(grdCamino, "Nombre", fila) + QStringLiteral(" Con ") +
                          I::Dato(grdCamino, "Ocup", fila) + QStringLiteral(" ocupados") + QStringLiteral(" y con ") +
                          I::Dato(grdCamino, "Lib", fila) + QStringLiteral(" libres"));
}
