// The route pane: the journey of the focused service, one row per stop, the
// stops closed for sale painted by how they are closed, a black line over
// the first stop after midnight, the stop's name under the grid and in the
// tooltip; for a deleted or off-line service its origin and destination.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSplitter>

#include "frmServiciosEnVenta.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/GrillaDatos.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace frmServiciosEnVenta_RecorridoInterno {

// The number at the start of a text, 0 when there is none.
int NumeroInicial(const QString& texto)
{
    // Built once, on the first call, and kept. It takes leading blanks and a sign, so " 07:30"
    // gives 7 and "-3" gives -3. A number too large for an int also comes back as 0, because toInt
    // fails on it.
    static const QRegularExpression numero(QStringLiteral(R"(^\s*[-+]?\d+)"));
    const auto m = numero.match(texto);
    return m.hasMatch() ? m.captured(0).trimmed().toInt() : 0;
}

// Strips the end and leaves leading blanks alone. The emptiness test must come first, since back()
// may not be called on an empty string.
QString SinBlancosFinales(QString texto)
{
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    return texto;
}

// PintarRecorrido paints with these and MostrarTooltipRecorrido compares against them to tell how
// a stop is closed, so the values must stay distinct.
const QColor kRojo(255, 0, 0);
const QColor kCeleste(0xC0, 0xC0, 0xFF);
const QColor kVerde(0xC0, 0xFF, 0xC0);
const QColor kAmarillo(0xFF, 0xFF, 0xC0);

} // namespace frmServiciosEnVenta_RecorridoInterno
} // namespace

void frmServiciosEnVenta::VaciarRecorrido()
{
    Gr_MaeCam->SetMaxRows(0);
    lblParada->clear();
}

// Reads the focused service and shows one of two views: the grid of stops, or the panel with
// origin and destination. The data goes through in a fixed order: load, paint, widen, then show
// the first stop.
void frmServiciosEnVenta::CargarRecorrido()
{
    if (dxDBGrid1->CantidadFilas() <= 0 || dxDBGrid1->FilaDatosEnfocada() < 0) {
        lblParada->clear();
        Gr_MaeCam->SetMaxRows(0);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so each one set needs its own restore. The guard does it on every
    // return below.
    const auto normal = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString camino = dxDBGrid1->ValorEnfocado(QStringLiteral("HD_Camino")).value_or(QString());
    const ServicioSeleccionado s = LeerServicioSeleccionado();
    // Without a code or a valid departure there is nothing to ask the server for, and the pane
    // stays as it was.
    if (s.Codigo.isEmpty() || !s.FechaHora.isValid())
        return;
    const EstadoServicio estado = s.EstadoVenta();
    if (estado == EstadoServicio::Eliminado || estado == EstadoServicio::FueraDeLinea) {
        // The grid is hidden, not emptied, and its popup menu goes off with it.
        Gr_MaeCam->hide();
        lblParada->hide();
        lblFueraLineaOrigen->setText(s.Origen);
        lblFueraLineaDestino->setText(s.Destino);
        panFueraLinea->show();
        mnuPopHoja->setEnabled(false);
        return;
    }
    // Undoes the branch above, because the service focused before may have been a deleted or
    // off-line one.
    mnuPopHoja->setEnabled(true);
    panFueraLinea->hide();
    Gr_MaeCam->show();
    lblParada->show();
    // The journey code is cut to its first three characters; a shorter one goes whole.
    Aplicacion()->CargarSQL(Gr_MaeCam,
                                   Llamada(QStringLiteral("Servicios_Recorrido_Grilla3"))
                                       .Texto(s.Empresa)
                                       .Texto(s.Codigo)
                                       .FechaHora(s.FechaHora)
                                       .Texto(camino.left(3)),
                                   false, true);

    // Painting reads the rows just loaded, and widening measures the grid with them in place, so
    // both come after the load.
    PintarRecorrido(Gr_MaeCam);
    EnsancharRecorrido();
    if (Gr_MaeCam->MaxRows() > 0)
        MostrarParadaRecorrido(1);
}

// Widens the route pane at the cost of its neighbour and does not narrow it. With panes of 300,
// 500 and 200 and a grid asking for 350, the cap is (500 + 200) * 2 / 5 = 280, so the result is
// 300, 420 and 280.
void frmServiciosEnVenta::EnsancharRecorrido()
{
    // The pane sizes come from the inner splitter, the second widget of SSSplitter1. While the
    // window is hidden they are not worth adjusting.
    auto* medio = qobject_cast<QSplitter*>(SSSplitter1->widget(1));
    if (!medio || !isVisible())
        return;
    QList<int> anchos = medio->sizes();
    if (anchos.size() < 3)
        return;
    const QMargins margenes = SSPanel2->layout() ? SSPanel2->layout()->contentsMargins() : QMargins();
    // The grid's own width plus what surrounds it: the layout margins, zero without a layout, and
    // the frame on both sides.
    const int pide = Gr_MaeCam->AnchoSinDesplazar(true) + margenes.left() + margenes.right() + 2 * SSPanel2->frameWidth();
    const int ancho = std::min(pide, (anchos[1] + anchos[2]) * 2 / 5);
    if (ancho <= anchos[2])
        return;
    // This must run before the next line, as the difference needs the old width of the route pane.
    // The sum of the two panes stays the same.
    anchos[1] -= ancho - anchos[2];
    anchos[2] = ancho;
    medio->setSizes(anchos);
}

// Colours each row by how its stop is closed and draws a black line over
// the first stop after midnight (the departure time going back), the grid's
// redrawing off meanwhile.
void frmServiciosEnVenta::PintarRecorrido(vaSpread* grilla)
{
    QString nombre = QStringLiteral("TipoInhab");
    // Columns are found by name. When one is missing its text is read as empty, which means no
    // colour or no line, but no failure.
    const int colInhab = FuncionesVarias::GrillaBuscarColumna(grilla, nombre);
    nombre = QStringLiteral("Sale");
    const int colSale = FuncionesVarias::GrillaBuscarColumna(grilla, nombre);
    grilla->SetReDraw(false);
    grilla->SetBlockMode(true);
    QString anterior;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila) {
        const QString inhab = colInhab > 0 ? grilla->GetText(colInhab, fila) : QString();
        const QString sale = colSale > 0 ? grilla->GetText(colSale, fila) : QString();
        // The whole row from the first column to the last, so colour and border run across it.
        RangoSpread bloque = grilla->Celdas(1, fila, grilla->MaxCols(), fila);
        // Text without a leading number gives 0 and falls to the default, which leaves the row's
        // colours untouched.
        switch (frmServiciosEnVenta_RecorridoInterno::NumeroInicial(inhab)) {
        case 1: bloque.SetBackColor(frmServiciosEnVenta_RecorridoInterno::kRojo).SetForeColor(Qt::white); break;
        case 2: bloque.SetBackColor(frmServiciosEnVenta_RecorridoInterno::kCeleste); break;
        case 3: bloque.SetBackColor(frmServiciosEnVenta_RecorridoInterno::kVerde); break;
        case 4: bloque.SetBackColor(frmServiciosEnVenta_RecorridoInterno::kAmarillo); break;
        default: break;
        }
        // The first row has nothing before it to compare with, and neither has a row that follows
        // an empty time.
        if (!anterior.isEmpty()) {
            const int horaAntes = frmServiciosEnVenta_RecorridoInterno::NumeroInicial(anterior.left(2)), minutoAntes = frmServiciosEnVenta_RecorridoInterno::NumeroInicial(anterior.right(2));
            const int hora = frmServiciosEnVenta_RecorridoInterno::NumeroInicial(sale.left(2)), minuto = frmServiciosEnVenta_RecorridoInterno::NumeroInicial(sale.right(2));
            // After "23:50", "00:15" gives 23 > 0 and draws the line; after "10:20", "10:20" does
            // not, since equal times are not a step back.
            if (horaAntes > hora || (horaAntes == hora && minutoAntes > minuto))
                bloque.SetCellBorder(LadoBorde::Superior, Qt::black, EstiloBorde::Solido);
        }
        anterior = sale;
    }
    grilla->SetBlockMode(false);
    grilla->SetReDraw(true);
}

// Row 0 is the heading and is turned away with the other rows out of range; the label then keeps
// its text.
void frmServiciosEnVenta::MostrarParadaRecorrido(int fila)
{
    QString nombre = QStringLiteral("Descripcion");
    const int col = FuncionesVarias::GrillaBuscarColumna(Gr_MaeCam, nombre);
    if (col < 1 || fila < 1 || fila > Gr_MaeCam->MaxRows())
        return;
    Gr_MaeCam->SetActiveCell(col, fila);
    lblParada->setText(frmServiciosEnVenta_RecorridoInterno::SinBlancosFinales(Gr_MaeCam->GetText(col, fila)));
}

void frmServiciosEnVenta::MostrarTooltipRecorrido(int x, int y)
{
    int colPunto = 0, fila = 0;
    // Off the cells the tooltip set before stays in place.
    if (!Gr_MaeCam->GetCellFromScreenCoord(&colPunto, &fila, QPoint(x, y)) || fila < 0)
        return;
    QString nombre = QStringLiteral("Descripcion");
    const int col = FuncionesVarias::GrillaBuscarColumna(Gr_MaeCam, nombre);
    if (col < 1)
        return;
    Gr_MaeCam->SetCol(col);
    Gr_MaeCam->SetRow(fila);
    if (fila == 0) {
        Gr_MaeCam->setToolTip(QStringLiteral("Recorrido"));
        return;
    }
    QString texto = frmServiciosEnVenta_RecorridoInterno::SinBlancosFinales(Gr_MaeCam->GetText(col, fila));
    // The way of closing is deduced from the colour on screen, not from the TipoInhab column. A
    // row in kAmarillo or unpainted shows the name alone.
    const QColor fondo = Gr_MaeCam->Efectivo(col, fila).fondo;
    if (fondo == frmServiciosEnVenta_RecorridoInterno::kCeleste)
        texto += QStringLiteral(" (Inhab. como embarque)");
    else if (fondo == frmServiciosEnVenta_RecorridoInterno::kVerde)
        texto += QStringLiteral(" (Inhab. como desembarque)");
    else if (fondo == frmServiciosEnVenta_RecorridoInterno::kRojo)
        texto += QStringLiteral(" (Inhab. Total)");
    Gr_MaeCam->setToolTip(texto);
}
