/*
 * Moves the passengers of a service from its old seat map to a new one, stretch by stretch.
 * Form_Load reads the stops, both maps and the seat ranges; choosing a stop paints the old map for
 * that stretch and shows in red italics the seats with no place on the new one. Dragging such a
 * seat to a marked new seat adds a row to grdCambios, the list that each repaint applies again and
 * that accepting sends to the server. The grids hold the working state: seat states are read back
 * from cell colours and pending seats from the font. The caller's fields must be set before
 * Form_Load runs.
 */
#include "frmRedistribuir.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsDistribucion.h"
#include "ui/clsRangosButacas.h"

namespace {
namespace frmRedistribuirInterno {

// Columns of the change list.
enum ColumnaCambio { kOrdenOrigen = 1, kOrdenDestino, kEstado, kOrigen, kDestino, kAnterior, kNueva, kColor };

// Gives the four deck grids the same read-only look and the same fixed box. The 5 by 15 cells are
// only the starting size; AjustarPiso later fits the columns that are really there into this box.
void PrepararPiso(vaSpread* g, QWidget* ventana)
{
    g->SetDisplayColHeaders(false);
    g->SetDisplayRowHeaders(false);
    g->SetOperationMode(ModoOperacion::SoloLectura);
    g->SetSelectBlockOptions(0);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->SetMaxCols(5);
    g->SetMaxRows(15);
    g->setFixedSize(FuncionesVarias::TwipsAPixeles(2790, ventana, Qt::Horizontal),
                    FuncionesVarias::TwipsAPixeles(3390, ventana, Qt::Vertical));
}

// Pixels a grid's visible columns take, with its frame and a vertical scroll bar.
int AnchoContenido(const vaSpread* g)
{
    // The scroll bar's width is counted even while the bar is not shown, so its appearing cannot
    // cover the last column.
    int ancho = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
    for (int c = 1; c <= g->MaxCols(); ++c)
        if (!g->ColHidden(c))
            ancho += g->PixelesDeAncho(g->ColWidth(c));
    return ancho;
}

// A deck drawn wider than its fixed box gets narrower columns, so every column shows.
void AjustarPiso(vaSpread* g)
{
    int visibles = 0;
    for (int c = 1; c <= g->MaxCols(); ++c)
        visibles += g->ColHidden(c) ? 0 : 1;
    // With every column hidden there is nothing to fit, and the division below would be by zero.
    if (visibles == 0 || AnchoContenido(g) <= g->width())
        return;
    // The free pixels are shared equally, rounded down so that the sum still fits: 183 pixels over
    // 5 columns give 36 each. The minimum below leaves alone a column already narrower than its
    // share.
    const int libre = g->width() - 2 * g->frameWidth() - g->verticalScrollBar()->sizeHint().width();
    const double ancho = g->AnchoDePixeles(libre / visibles);
    for (int c = 1; c <= g->MaxCols(); ++c)
        if (!g->ColHidden(c))
            g->SetColWidth(c, std::min(g->ColWidth(c), ancho));
}

// An invalid colour equals nothing, not even another invalid one, so a cell without a background
// of its own never passes for a seat state. Transparency is not compared.
bool Igual(const QColor& a, const QColor& b) { return a.isValid() && b.isValid() && a.rgb() == b.rgb(); }

// Tells seat numbers from the other texts of a map: "12" passes, while an empty cell or "12A" does
// not.
bool EsNumero(const QString& texto)
{
    bool ok = false;
    texto.trimmed().toLongLong(&ok);
    return ok;
}

// Takes the code off the front of a combo text: "AB Norte" gives "AB", and a text without blanks
// comes back whole.
QString Codigo(const QString& combo)
{
    const QString t = combo.trimmed();
    const qsizetype blanco = t.indexOf(QLatin1Char(' '));
    return blanco < 0 ? t : t.left(blanco);
}

// A label does not paint its own background unless autoFillBackground is on, so the palette colour
// alone would not show.
QLabel* Referencia(QLabel* l, const QColor& fondo, const QColor& tinta = Qt::black)
{
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, tinta);
    l->setPalette(p);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(110);
    return l;
}

} // namespace frmRedistribuirInterno
} // namespace

// These colours are compared as well as painted. PintarPlanos, MarcarAsignables and Nuevo_DragDrop
// learn a seat's state from its cell background, so each state needs a colour of its own, equal to
// the one the maps are drawn with.
QColor frmRedistribuir::ColorLibre() { return ColorDeWindows(0xE0E0E0); }
QColor frmRedistribuir::ColorLibrePrioritario() { return ColorDeWindows(0xC0FFFF); }
QColor frmRedistribuir::ColorStockeado() { return ColorDeWindows(0xC0FFC0); }
QColor frmRedistribuir::ColorOcupado() { return ColorDeWindows(0x8080FF); }
QColor frmRedistribuir::ColorReservado() { return ColorDeWindows(0xFFC0C0); }
// Stands for a permission, not a seat state: Nuevo_DragDrop accepts a drop only on a cell of this
// colour.
QColor frmRedistribuir::ColorAsignable() { return ColorDeWindows(0x8000); }
QColor frmRedistribuir::ColorGris() { return ColorDeWindows(0xC0C0C0); }

frmRedistribuir::frmRedistribuir(QWidget* padre) : Ventana(padre, QStringLiteral("Redistribuir"))
{
    namespace I = frmRedistribuirInterno;
    fraTramos = Control<QGroupBox>("fraTramos", QStringLiteral("Tramos"));
    grdCaminos = Control<vaSpread>("grdCaminos");
    grdCaminos->SetDisplayRowHeaders(false);
    grdCaminos->SetOperationMode(ModoOperacion::Fila);
    grdCaminos->setMinimumWidth(FuncionesVarias::TwipsAPixeles(3300, this, Qt::Horizontal));
    lblOrigen = Control<QLabel>("lblOrigen");
    lblDestino = Control<QLabel>("lblDestino");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    lblDistribucionAnterior = Control<QLabel>("lblDistribucionAnterior");
    lblDistribucionNueva = Control<QLabel>("lblDistribucionNueva");
    grdAnteriorAlta = Control<vaSpread>("grdAnteriorAlta");
    grdAnteriorBaja = Control<vaSpread>("grdAnteriorBaja");
    grdNuevoAlta = Control<vaSpread>("grdNuevoAlta");
    grdNuevoBaja = Control<vaSpread>("grdNuevoBaja");
    for (vaSpread* g : {grdAnteriorAlta, grdAnteriorBaja, grdNuevoAlta, grdNuevoBaja})
        I::PrepararPiso(g, this);
    lblRefLibre = I::Referencia(Control<QLabel>("lblRefLibre", QStringLiteral("Libre")), ColorLibre());
    lblRefLibrePrioritario =
        I::Referencia(Control<QLabel>("lblRefLibrePrioritario", QStringLiteral("Libre Prioritario")), ColorLibrePrioritario());
    lblRefStockeado = I::Referencia(Control<QLabel>("lblRefStockeado", QStringLiteral("Libre Stockeado")), ColorStockeado());
    lblRefOcupado = I::Referencia(Control<QLabel>("lblRefOcupado", QStringLiteral("Ocupado")), ColorOcupado());
    lblRefReservado = I::Referencia(Control<QLabel>("lblRefReservado", QStringLiteral("Reservado")), ColorReservado());
    lblRefAsignables =
        I::Referencia(Control<QLabel>("lblRefAsignables", QStringLiteral("Asignables")), ColorAsignable(), Qt::white);
    lblButacaNumero = Control<QLabel>("lblButacaNumero");
    lblButacaOrigen = Control<QLabel>("lblButacaOrigen");
    lblButacaDestino = Control<QLabel>("lblButacaDestino");
    lblSobreButaca = Control<QLabel>("lblSobreButaca");
    grdRangosButacas = Control<vaSpread>("grdRangosButacas");
    grdRangosButacas->SetMaxCols(2);
    grdRangosButacas->SetMaxRows(0);
    grdRangosButacas->SetDisplayRowHeaders(false);
    grdRangosButacas->SetDisplayColHeaders(false);
    grdRangosButacas->SetOperationMode(ModoOperacion::SoloLectura);
    grdRangosButacas->SetColWidth(1, 5);
    grdRangosButacas->SetColWidth(2, 5);
    grdRangosButacas->setFixedHeight(FuncionesVarias::TwipsAPixeles(1500, this, Qt::Vertical));
    grdCambios = Control<vaSpread>("grdCambios");
    grdCambios->SetMaxCols(8);
    grdCambios->SetMaxRows(0);
    grdCambios->SetDisplayRowHeaders(false);
    grdCambios->SetOperationMode(ModoOperacion::SoloLectura);
    // Same order as ColumnaCambio, one place lower: titulos[0] heads column 1. The visible
    // "Estado" is column 8, which shows only the seat's colour; the state letter is in column 3,
    // hidden and untitled.
    const QStringList titulos = {QStringLiteral("Orden Origen"), QStringLiteral("Orden Destino"), QString(),
                                 QStringLiteral("Origen"),       QStringLiteral("Destino"),       QStringLiteral("Anterior"),
                                 QStringLiteral("Nueva"),        QStringLiteral("Estado")};
    for (int c = 1; c <= 8; ++c)
        grdCambios->SetText(c, 0, titulos[c - 1]);
    // The two stop orders and the state letter are for the program: PintarButacaNueva and
    // ButacaNuevaLibre read the orders, and GrabarCambios sends all three.
    for (int c = 1; c <= 3; ++c)
        grdCambios->SetColHidden(c, true);
    const double anchos[] = {8.75, 8.75, 7.87, 7.87, 5.87};
    // Columns 4 to 8 take anchos[0] to anchos[4], widened where the heading needs more. The list
    // has no rows yet, so only headings are measured.
    for (int c = 4; c <= 8; ++c)
        grdCambios->SetColWidth(c, std::max(anchos[c - 4], grdCambios->MaxTextColWidth(c)));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Marco(fraTramos, F::Columna({F::Control(grdCaminos).Estira(1),
                                    F::Fila({"Seleccionado", lblOrigen, "->", lblDestino, F::Estirar()})}));
    auto* fraReferencias = Control<QGroupBox>("fraReferencias", QStringLiteral("Referencias"));
    F::Marco(fraReferencias, F::Columna({lblRefLibre, lblRefLibrePrioritario, lblRefStockeado, lblRefOcupado,
                                         lblRefReservado, lblRefAsignables}));
    auto* fraAnterior = Control<QGroupBox>("fraAnterior", QStringLiteral("Distribución Anterior"));
    F::Marco(fraAnterior, F::Columna({lblDistribucionAnterior, F::Fila({grdAnteriorAlta, grdAnteriorBaja})}));
    auto* fraNueva = Control<QGroupBox>("fraNueva", QStringLiteral("Distribución Nueva"));
    F::Marco(fraNueva, F::Columna({lblDistribucionNueva, F::Fila({grdNuevoAlta, grdNuevoBaja})}));
    auto* fraSeleccionada = Control<QGroupBox>("fraButacaSeleccionada", QStringLiteral("Butaca Seleccionada"));
    F::Marco(fraSeleccionada, F::Campos({{"Número", lblButacaNumero},
                                         {"Origen/Destino", F::Fila({lblButacaOrigen, "->", lblButacaDestino})}}));
    auto* fraOcupacion = Control<QGroupBox>("fraOcupacionButaca", QStringLiteral("Ocupación Butaca"));
    F::Marco(fraOcupacion, F::Columna({F::Fila({"Número", lblSobreButaca, F::Estirar()}), grdRangosButacas}));
    auto* fraCambios = Control<QGroupBox>("fraCambios", QStringLiteral("Cambios"));
    F::Marco(fraCambios, F::Columna({F::Control(grdCambios).Estira(1)}));
    auto* fraDatos = Control<QGroupBox>("fraDatosServicios", QStringLiteral("Datos Servicios"));
    F::Marco(fraDatos, F::Campos({{"Servicio", lblServicio}, {"Fecha", lblFecha}}));
    F::Poner(this, F::Columna({
                       F::Fila({F::Columna({fraDatos, F::Control(fraTramos).Estira(1)}), fraAnterior, fraNueva,
                                fraReferencias}),
                       F::Fila({fraSeleccionada, fraOcupacion, F::Control(fraCambios).Estira(1),
                                F::Columna({F::Estirar(), cmdAceptar, cmdCancelar})}),
                   }).Margenes(4));

    connect(grdCaminos, &vaSpread::Click, this, &frmRedistribuir::grdCaminos_Click);
    connect(grdCaminos, &vaSpread::DblClick, this, &frmRedistribuir::grdCaminos_DblClick);
    // A move between cells of the same row does not leave the stretch, so only a change of row
    // records whether it is complete.
    connect(grdCaminos, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (fila >= 1 && nuevaFila != fila)
            grdCaminos_LeaveRow(fila);
    });
    for (vaSpread* g : {grdAnteriorAlta, grdAnteriorBaja}) {
        connect(g, &vaSpread::MouseDown, this, [this, g](int boton, int, int x, int y) {
            if (boton != 1)
                return;
            // A point outside the cells becomes -1, -1, which the handlers below take as no cell.
            int col = -1, fila = -1;
            if (!g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)))
                col = fila = -1;
            Anterior_MouseDown(g, col, fila);
        });
        connect(g, &vaSpread::MouseMove, this, [this, g](int, int, int x, int y) {
            int col = -1, fila = -1;
            // Off the cells the handler is still called, with -1, so that the occupation panel
            // empties.
            if (!g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)))
                col = fila = -1;
            Anterior_MouseMove(g, col, fila);
        });
        connect(g, &vaSpread::DragDrop, this, [this](QWidget* origen, int, int) { Anterior_DragDrop(origen); });
    }
    for (vaSpread* g : {grdNuevoAlta, grdNuevoBaja})
        connect(g, &vaSpread::DragDrop, this, [this, g](QWidget* origen, int x, int y) {
            int col = -1, fila = -1;
            if (!g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y)))
                col = fila = -1;
            Nuevo_DragDrop(g, origen, col, fila);
        });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmRedistribuir::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmRedistribuir::cmdCancelar_Click);
    // The seats moved onto the new map are the work.
    NoSonCambios({this});
}

frmRedistribuir::~frmRedistribuir() = default;

// The order of the loads matters: SeleccionarTramo needs the rows read by CargarTramos and the
// maps and ranges made by CargarPlanos. The objects are made anew here because Liberar drops them
// when the window ends.
bool frmRedistribuir::Form_Load()
{
    m_exito = false;
    m_terminado = false;
    m_nuevo = std::make_unique<clsDistribucion>();
    m_anterior = std::make_unique<clsDistribucion>();
    m_rangos = std::make_unique<clsRangosButacas>();
    lblServicio->setText(CodigoServicio);
    lblFecha->setText(FechaServicio.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    grdCambios->SetMaxRows(0);
    CargarTramos();
    CargarPlanos();
    SeleccionarTramo(1);
    if (grdCaminos->MaxRows() > 0)
        grdCaminos->SetActiveCell(2, 1);
    return true;
}

// The two flags live in the last two columns of the grid, wherever the query's own columns end. If
// the query brings 4 columns, the flags are in 5 and 6. They are valid only after CargarTramos has
// added them.
int frmRedistribuir::ColumnaVisitado() const { return grdCaminos->MaxCols() - 1; }
int frmRedistribuir::ColumnaCompleto() const { return grdCaminos->MaxCols(); }

void frmRedistribuir::CargarTramos()
{
    CursorEspera espera;
    Aplicacion()->CargarSQL(grdCaminos,
                            Llamada(QStringLiteral("ca_Gri_Hor"))
                                .Texto(EmpresaServicio.trimmed())
                                .Texto(CodigoCamino.trimmed())
                                .Texto(FechaServicio.toString(QStringLiteral("HH:mm"))),
                            false, true);
    // Added after the load, since the number of columns is known only then. From here on, changing
    // MaxCols would make both flag columns point elsewhere.
    grdCaminos->SetMaxCols(grdCaminos->MaxCols() + 2);
    for (int fila = 1; fila <= grdCaminos->MaxRows(); ++fila) {
        // "0" means not visited and not complete; ValidarTramos asks for "1" in both.
        grdCaminos->SetText(ColumnaVisitado(), fila, QStringLiteral("0"));
        grdCaminos->SetText(ColumnaCompleto(), fila, QStringLiteral("0"));
    }
    grdCaminos->SetColHidden(ColumnaVisitado(), true);
    grdCaminos->SetColHidden(ColumnaCompleto(), true);
    grdCaminos->SetText(3, 0, QStringLiteral("Sale"));
    // Only ever widens: the minimum set in the constructor stays when the stops need less.
    grdCaminos->setMinimumWidth(std::max(grdCaminos->minimumWidth(), frmRedistribuirInterno::AnchoContenido(grdCaminos)));
}

void frmRedistribuir::CargarPlanos()
{
    namespace I = frmRedistribuirInterno;
    // Both maps take the same steps. The keys, the grids and the application object are set first
    // because CargarButacas and Dibujar work from them.
    const auto preparar = [this](clsDistribucion& p, const QString& empresa, const QString& codigo, vaSpread* alta,
                                 vaSpread* baja) {
        // The company arrives as a combo text, so only its leading code is used; the map's code is
        // merely trimmed.
        p.Empresa = I::Codigo(empresa);
        p.Codigo = codigo.trimmed();
        p.EmpresaServicio = EmpresaServicio.trimmed();
        p.CodigoServicio = CodigoServicio.trimmed();
        p.FechaServicio = FechaServicio;
        p.GrillaPisoSuperior = alta;
        p.GrillaPisoInferior = baja;
        p.ClaseAplicacion = Aplicacion();
        p.CargarButacas();
        p.Dibujar(false, false);
    };
    preparar(*m_nuevo, EmpresaDistribucionNueva, DistribucionNueva, grdNuevoAlta, grdNuevoBaja);
    preparar(*m_anterior, EmpresaDistribucionAnterior, DistribucionAnterior, grdAnteriorAlta, grdAnteriorBaja);
    // Made for the old map only, and before any stretch is chosen or any move is sent.
    m_anterior->CrearTablaTemporal();
    m_rangos->ClaseAplicacion = Aplicacion();
    m_rangos->Empresa = EmpresaServicio.trimmed();
    m_rangos->CodigoServicio = CodigoServicio.trimmed();
    m_rangos->FechaServicio = FechaServicio;
    // The ranges say from which stop to which each seat is taken. The occupation panel, the
    // dragging and the replay of the changes all read them.
    m_rangos->CargarRangosButacas();
    for (vaSpread* g : {grdAnteriorAlta, grdAnteriorBaja, grdNuevoAlta, grdNuevoBaja}) {
        // Must follow the drawing, since the widths to fit are those of the map now in the grid.
        I::AjustarPiso(g);
        g->SetReDraw(true);
    }
    // A bus with one deck has no seats on the second, and its empty grid is hidden.
    grdAnteriorBaja->setVisible(m_anterior->AsientosPiso2 > 0);
    grdNuevoBaja->setVisible(m_nuevo->AsientosPiso2 > 0);
    lblDistribucionAnterior->setText(DistribucionAnterior.trimmed());
    lblDistribucionNueva->setText(DistribucionNueva.trimmed());
}

// Each row is a stop, and a stretch runs from one row to the next. With 4 stops the stretches are
// 1-2, 2-3 and 3-4, so choosing row 4 falls back to row 3. With a single stop, origin and
// destination are both row 1.
void frmRedistribuir::SeleccionarTramo(int fila)
{
    const QList<vaSpread*> grillas = {grdAnteriorAlta, grdAnteriorBaja, grdNuevoAlta, grdNuevoBaja};
    for (vaSpread* g : grillas)
        g->SetReDraw(false);
    const int filas = grdCaminos->MaxRows();
    if (filas == 0 || fila < 1) {
        // Drawing was switched off above, so this early way out must switch it on again or the
        // grids would stay frozen.
        for (vaSpread* g : grillas)
            g->SetReDraw(true);
        return;
    }
    if (fila >= filas)
        fila = std::max(1, filas - 1);
    m_ordenOrigen = fila;
    m_ordenDestino = std::min(fila + 1, filas);
    // Choosing the stretch is what counts as visiting it.
    grdCaminos->SetText(ColumnaVisitado(), m_ordenOrigen, QStringLiteral("1"));
    // The red is not taken off when another stretch is chosen, so it shows which ones have been
    // seen.
    grdCaminos->Celda(2, m_ordenOrigen).SetBackColor(ColorDeWindows(0xFF)).SetForeColor(Qt::white);
    // The last stop starts no stretch, so it turns red together with the stretch that ends there.
    if (m_ordenDestino == filas)
        grdCaminos->Celda(2, m_ordenDestino).SetBackColor(ColorDeWindows(0xFF)).SetForeColor(Qt::white);
    lblOrigen->setText(grdCaminos->GetText(2, m_ordenOrigen));
    lblDestino->setText(grdCaminos->GetText(2, m_ordenDestino));
    {
        CursorEspera espera;
        // The old map is marked for this stretch before PintarPlanos, which reads the seat states
        // from the backgrounds it finds in the old grids.
        m_anterior->ServicioOrigen = QString::number(m_ordenOrigen);
        m_anterior->ServicioDestino = QString::number(m_ordenDestino);
        m_anterior->MarcarVendidos();
    }
    PintarPlanos();
    for (vaSpread* g : grillas)
        g->SetReDraw(true);
}

// Draws the new map again and carries over to it each taken seat of the old one, through the
// changes made so far. An old seat that finds no place is left in red italics, the mark that
// EsPendiente and TramoCompleto look for.
void frmRedistribuir::PintarPlanos()
{
    m_nuevo->Dibujar(true, false);
    for (vaSpread* g : {grdAnteriorAlta, grdAnteriorBaja})
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            for (int col = 1; col <= g->MaxCols(); ++col) {
                const QColor fondo = g->Efectivo(col, fila).fondo;
                const QString texto = g->GetText(col, fila).trimmed();
                // The marks are made afresh each time.
                if (g->Efectivo(col, fila).fuente.italic())
                    g->Celda(col, fila).SetFontItalic(false).SetForeColor(Qt::black);
                // Gaps, cells without text and free seats have nobody to move.
                if (frmRedistribuirInterno::Igual(fondo, ColorGris()) || texto.isEmpty()
                    || frmRedistribuirInterno::Igual(fondo, ColorLibre()))
                    continue;
                // PintarButacaNueva must stay first: it also paints the new map, and with the
                // operands swapped a priority seat would never be painted there. A priority seat
                // without a place on the new map is not pending, as nobody sits in it.
                if (PintarButacaNueva(texto, fondo) || frmRedistribuirInterno::Igual(fondo, ColorLibrePrioritario()))
                    g->Celda(col, fila).SetFontItalic(false).SetForeColor(Qt::black);
                else
                    g->Celda(col, fila).SetFontItalic(true).SetForeColor(ColorDeWindows(0xFF));
            }
}

// Finds where an old seat lands in the current stretch and paints it there with its old colour.
// Without a change it keeps its number: old seat 12 goes to new seat 12. False means that the new
// map has no such number, as with old seat 45 on a map that ends at 40, and PintarPlanos then
// marks it pending.
bool frmRedistribuir::PintarButacaNueva(const QString& butaca, const QColor& color)
{
    using namespace frmRedistribuirInterno;
    QString s = butaca.trimmed();
    const int o = m_ordenOrigen, d = m_ordenDestino;
    for (int fila = 1; fila <= grdCambios->MaxRows(); ++fila) {
        const int a = grdCambios->GetText(kOrdenOrigen, fila).toInt();
        const int b = grdCambios->GetText(kOrdenDestino, fila).toInt();
        const QString anterior = grdCambios->GetText(kAnterior, fila).trimmed();
        const QString nueva = grdCambios->GetText(kNueva, fila).trimmed();
        if (nueva == s && a == o)
            return true;
        // A change counts when it covers the whole current stretch: one from stop 1 to 3 covers
        // 1-2 and 2-3. At 3-4, where the change has just ended, it still counts if no range of the
        // seat is found at stop 3.
        if (anterior == s
            && ((a <= o && d <= b) || (o == b && m_rangos->ObtenerRangoButaca(s, b).Asiento.isEmpty())))
            s = nueva;
    }
    for (vaSpread* g : {grdNuevoAlta, grdNuevoBaja})
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            for (int col = 1; col <= g->MaxCols(); ++col)
                if (g->GetText(col, fila).trimmed() == s) {
                    g->Celda(col, fila).SetBackColor(color).SetForeColor(Qt::black);
                    return true;
                }
    return false;
}

// Both marks are required, so a cell that is only italic or only red cannot be dragged.
bool frmRedistribuir::EsPendiente(const vaSpread* grilla, int col, int fila) const
{
    const EstiloCelda e = grilla->Efectivo(col, fila);
    return e.fuente.italic() && frmRedistribuirInterno::Igual(e.tinta, ColorDeWindows(0xFF));
}

void frmRedistribuir::MostrarOcupacionButaca(const QString& texto)
{
    const QString t = texto.trimmed();
    // Aisles, fixtures and the empty text sent from outside the cells clear the panel.
    if (!frmRedistribuirInterno::EsNumero(t)) {
        grdRangosButacas->SetMaxRows(0);
        lblSobreButaca->clear();
        return;
    }
    // The mouse moves many times over one cell; the list is rebuilt only when the seat changes.
    if (t == lblSobreButaca->text().trimmed())
        return;
    lblSobreButaca->setText(t);
    grdRangosButacas->SetMaxRows(0);
    for (int i = 1; i <= m_rangos->Count(); ++i) {
        const clsRangoButacas* r = m_rangos->Item(i);
        if (r->Asiento != t)
            continue;
        // One row per range: a seat sold from stop 1 to 2 and again from 3 to 4 shows two.
        const int fila = grdRangosButacas->MaxRows() + 1;
        grdRangosButacas->SetMaxRows(fila);
        grdRangosButacas->SetText(1, fila, r->Origen);
        grdRangosButacas->SetText(2, fila, r->Destino);
    }
}

// Shows the seat's range at that stop and keeps its two orders. Nuevo_DragDrop later writes these
// orders and label texts into the change list, so this must run before each drag.
void frmRedistribuir::MostrarRangoButaca(const QString& butaca, int ordenOrigen)
{
    const clsRangoButacas r = m_rangos->ObtenerRangoButaca(butaca, ordenOrigen);
    lblButacaNumero->setText(butaca);
    lblButacaOrigen->setText(r.Origen);
    lblButacaDestino->setText(r.Destino);
    m_butacaOrdenOrigen = r.OrdenOrigen;
    m_butacaOrdenDestino = r.OrdenDestino;
}

// A stretch already given to a new seat keeps it from any stretch it overlaps.
bool frmRedistribuir::ButacaNuevaLibre(const QString& butaca, int o, int d) const
{
    using namespace frmRedistribuirInterno;
    for (int fila = 1; fila <= grdCambios->MaxRows(); ++fila) {
        const int a = grdCambios->GetText(kOrdenOrigen, fila).toInt();
        const int b = grdCambios->GetText(kOrdenDestino, fila).toInt();
        // Both comparisons are strict, so stretches that only touch do not clash. With the seat
        // given from 1 to 3, asking for 3 to 5 is allowed (3 > 3 fails), while 2 to 4 is refused
        // (1 < 4 and 3 > 2).
        if (grdCambios->GetText(kNueva, fila).trimmed() == butaca && a < d && b > o)
            return false;
    }
    return true;
}

// Repaints every numbered seat of the new map as assignable or grey for the seat about to be
// dragged. This overwrites the state colours, which is why both drop handlers end in PintarPlanos.
void frmRedistribuir::MarcarAsignables(const QString& butaca, int o, int d)
{
    using namespace frmRedistribuirInterno;
    QStringList libres;
    m_rangos->BuscarButacasAsignables(butaca, o, libres, clsRangosButacas::Prueba::Solapamiento);
    // The first entry of the list is not taken as a candidate; with an empty list the result is
    // empty too.
    const QStringList enRango = libres.mid(1);
    const QColor tintaLibre = lblRefLibre->palette().color(QPalette::WindowText);
    for (vaSpread* g : {grdNuevoAlta, grdNuevoBaja})
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            for (int col = 1; col <= g->MaxCols(); ++col) {
                const QString t = g->GetText(col, fila).trimmed();
                if (!EsNumero(t))
                    continue;
                const QColor fondo = g->Efectivo(col, fila).fondo;
                // No seat may have an overlapping change. Beyond that a plain free seat is enough,
                // while a priority one must also be among those found by the range search.
                const bool asignable = ButacaNuevaLibre(t, o, d)
                                       && (Igual(fondo, ColorLibre())
                                           || (Igual(fondo, ColorLibrePrioritario()) && enRango.contains(t)));
                if (asignable)
                    g->Celda(col, fila).SetBackColor(ColorAsignable()).SetForeColor(Qt::white);
                else
                    g->Celda(col, fila).SetBackColor(ColorGris()).SetForeColor(tintaLibre);
            }
}

// Reads the old grids as they are painted now, so the answer is about the stretch on screen and no
// other. Italics alone are enough here, since PintarPlanos leaves them only on pending seats.
bool frmRedistribuir::TramoCompleto() const
{
    for (const vaSpread* g : {grdAnteriorAlta, grdAnteriorBaja})
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            for (int col = 1; col <= g->MaxCols(); ++col)
                if (g->Efectivo(col, fila).fuente.italic())
                    return false;
    return true;
}

void frmRedistribuir::grdCaminos_Click(int col, int fila)
{
    const int filas = grdCaminos->MaxRows();
    if (fila < 1)
        return;
    // The last stop is only an arrival, so a click on it selects the stretch that ends there: with
    // 4 stops, row 4 becomes row 3.
    if (fila == filas && filas >= 2) {
        grdCaminos->SetActiveCell(col, fila - 1);
        fila -= 1;
    }
    SeleccionarTramo(fila);
}

void frmRedistribuir::grdCaminos_DblClick(int col, int fila)
{
    const int filas = grdCaminos->MaxRows();
    // Moves the active cell off the last stop as a click does, without painting the stretch again.
    if (fila == filas && filas >= 2)
        grdCaminos->SetActiveCell(col, fila - 1);
}

void frmRedistribuir::grdCaminos_LeaveRow(int fila)
{
    if (fila < 1 || fila > grdCaminos->MaxRows())
        return;
    // Writes "0" as well as "1", so a stretch looked at again gets its present state. The maps
    // must still show this row's stretch when it is called.
    grdCaminos->SetText(ColumnaCompleto(), fila, TramoCompleto() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmRedistribuir::Anterior_MouseMove(vaSpread* grilla, int col, int fila)
{
    // No cell gives an empty text, which clears the panel.
    MostrarOcupacionButaca(col >= 1 && fila >= 1 ? grilla->GetText(col, fila) : QString());
}

void frmRedistribuir::Anterior_MouseDown(vaSpread* grilla, int col, int fila)
{
    if (col < 1 || fila < 1)
        return;
    // Nuevo_DragDrop finds the dragged seat through the active cell, so it must be set before the
    // drag starts.
    grilla->SetActiveCell(col, fila);
    if (!EsPendiente(grilla, col, fila))
        return;
    const QString butaca = grilla->GetText(col, fila).trimmed();
    MostrarRangoButaca(butaca, m_ordenOrigen);
    // Without a range there is no origin and destination to write in the change list, so the seat
    // is not dragged.
    if (lblButacaOrigen->text().trimmed().isEmpty() || lblButacaDestino->text().trimmed().isEmpty())
        return;
    // The new seat must be free from the current stop to the end of the seat's range, not just in
    // this stretch. For a range from 1 to 4, at stop 2, it is asked for 2 to 4.
    MarcarAsignables(butaca, m_ordenOrigen, m_butacaOrdenDestino);
    grilla->Drag(1);
}

// Dropping the seat back on the old map gives up the move; the repaint takes the assignable marks
// off the new map.
void frmRedistribuir::Anterior_DragDrop(QWidget* origen)
{
    if (origen == grdAnteriorAlta || origen == grdAnteriorBaja)
        PintarPlanos();
}

// Records a move when a seat of the old map falls on an assignable cell. The target's colour is
// the whole check, since MarcarAsignables has already tested the overlaps and the range.
void frmRedistribuir::Nuevo_DragDrop(vaSpread* destino, QWidget* origen, int col, int fila)
{
    using namespace frmRedistribuirInterno;
    auto* anterior = qobject_cast<vaSpread*>(origen);
    if ((anterior == grdAnteriorAlta || anterior == grdAnteriorBaja) && col >= 1 && fila >= 1
        && Igual(destino->Efectivo(col, fila).fondo, ColorAsignable())) {
        const int colOrigen = anterior->ActiveCol(), filaOrigen = anterior->ActiveRow();
        // Read from the old cell, because the target now has the assignable colour and not a seat
        // state.
        const QColor color = anterior->Efectivo(colOrigen, filaOrigen).fondo;
        const QString nueva = destino->GetText(col, fila).trimmed();
        destino->Celda(col, fila).SetBackColor(color);
        anterior->Celda(colOrigen, filaOrigen).SetFontItalic(false).SetForeColor(Qt::black);
        // The letter sent to the server comes from the colour: D for occupied, R for reserved, S
        // for stocked, and empty for anything else.
        const QString estado = Igual(color, ColorOcupado())     ? QStringLiteral("D")
                               : Igual(color, ColorReservado()) ? QStringLiteral("R")
                               : Igual(color, ColorStockeado()) ? QStringLiteral("S")
                                                                : QString();
        // New rows go at the end, and PintarButacaNueva walks them from the first, so the order of
        // the list is the order of the moves.
        const int n = grdCambios->MaxRows() + 1;
        grdCambios->SetMaxRows(n);
        grdCambios->SetText(kOrdenOrigen, n, QString::number(m_butacaOrdenOrigen));
        grdCambios->SetText(kOrdenDestino, n, QString::number(m_butacaOrdenDestino));
        grdCambios->SetText(kEstado, n, estado);
        grdCambios->SetText(kOrigen, n, lblButacaOrigen->text());
        grdCambios->SetText(kDestino, n, lblButacaDestino->text());
        grdCambios->SetText(kAnterior, n, anterior->GetText(colOrigen, filaOrigen).trimmed());
        grdCambios->SetText(kNueva, n, nueva);
        grdCambios->Celda(kColor, n).SetBackColor(color);
        MarcarCambio();
    }
    // Runs after a refused drop too, to remove the assignable marks; after an accepted one it
    // paints the map with the new row applied.
    PintarPlanos();
}

// Lets the work be saved only when every stretch has been visited and left without pending seats.
bool frmRedistribuir::ValidarTramos()
{
    // With no seat range in the service there is nobody to move, so the stretches need not be
    // visited.
    if (m_rangos->Count() == 0)
        return true;
    // The stretch on screen has not been left yet, so its complete flag is brought up to date
    // here.
    grdCaminos_LeaveRow(grdCaminos->ActiveRow());
    // Stops before the last row, which starts no stretch: with 4 stops, rows 1 to 3 are checked.
    for (int fila = 1; fila < grdCaminos->MaxRows(); ++fila) {
        if (grdCaminos->GetText(ColumnaVisitado(), fila) != QLatin1String("1")) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No ha visitado todos los tramos"));
            return false;
        }
        if (grdCaminos->GetText(ColumnaCompleto(), fila) != QLatin1String("1")) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Quedan cambios sin realizar en uno o más tramos"));
            return false;
        }
    }
    return true;
}

// One row per move; a row the server refuses stops here, before the moves
// are applied.
bool frmRedistribuir::GrabarCambios()
{
    using namespace frmRedistribuirInterno;
    for (int fila = 1; fila <= grdCambios->MaxRows(); ++fila) {
        const Llamada fila_ = Llamada(QStringLiteral("Butacas_Estados_Tmp_Upd"))
                                  .Texto(EmpresaServicio.trimmed())
                                  .Texto(CodigoServicio.trimmed())
                                  .FechaHora(FechaServicio)
                                  .Texto(grdCambios->GetText(kEstado, fila))
                                  .Texto(grdCambios->GetText(kAnterior, fila))
                                  .Texto(grdCambios->GetText(kNueva, fila))
                                  .Texto(grdCambios->GetText(kOrdenOrigen, fila))
                                  .Texto(grdCambios->GetText(kOrdenDestino, fila));
        // Anything but 0 counts as refused. The window then stays open with its list, and
        // accepting again sends the rows from the first.
        if (Aplicacion()->EjecutarSQL(fila_) != 0)
            return false;
    }
    return true;
}

// Asks for the procedure's own return value, which cmdAceptar_Click interprets. The map's code
// comes from the label that CargarPlanos filled.
int frmRedistribuir::AsignarMicro()
{
    return Aplicacion()->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_Micros_Asignar_Meno3"))
                                         .Texto(EmpresaServicio.trimmed())
                                         .Texto(CodigoServicio.trimmed())
                                         .FechaHora(FechaServicio)
                                         .Texto(EmpresaDistribucionNueva.trimmed())
                                         .Texto(Chasis.trimmed())
                                         .Texto(lblDistribucionNueva->text().trimmed())
                                         .Texto(Aplicacion()->Usuario));
}

// The moves are sent before the bus is assigned, and a refused row prevents the assignment. Once
// the assignment has been called the window closes whatever the answer, and the caller learns the
// result through Exito.
void frmRedistribuir::cmdAceptar_Click()
{
    if (!ValidarTramos())
        return;
    int respuesta = -1;
    {
        // The inner block gives the normal cursor back before a message is shown.
        CursorEspera espera;
        if (!GrabarCambios())
            return;
        respuesta = AsignarMicro();
    }
    if (respuesta == 1)
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se ha realizado el proceso ya que ha transcurrido demasiado tiempo "
                                                       "desde el inicio del mismo.  Por favor vuelva a realizarlo"));
    // A failed call (-1, its error already shown) is not a success either.
    Informar(respuesta != 1 && respuesta != -1);
    Liberar();
    m_terminado = true;
    // Comes before close(), because closeEvent asks PuedeSalir first and the work is no longer
    // pending.
    CambiosGuardados();
    close();
}

void frmRedistribuir::cmdCancelar_Click()
{
    // If leaving is refused, nothing is reported or released and the work goes on.
    if (!PuedeSalir())
        return;
    Informar(false);
    Liberar();
    m_terminado = true;
    close();
}

// The close box is a cancel.
void frmRedistribuir::closeEvent(QCloseEvent* evento)
{
    // Ignoring the event keeps the window open with its maps and changes.
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    // Skipped when a button has already ended the work; otherwise closing after a successful save
    // would overwrite Exito with false.
    if (!m_terminado) {
        Informar(false);
        Liberar();
        m_terminado = true;
    }
    Ventana::closeEvent(evento);
}

// Without a calling window the result stays only in m_exito.
void frmRedistribuir::Informar(bool exito)
{
    m_exito = exito;
    if (Ventana* llamador = Llamador())
        llamador->Fijar("Exito", exito);
}

// The painting and mouse handlers use these objects without checking for null, so this belongs
// only to the way out.
void frmRedistribuir::Liberar()
{
    m_nuevo.reset();
    m_anterior.reset();
    m_rangos.reset();
}

ZOLM_VENTANA(frmRedistribuir)

#include "moc_frmRedistribuir.cpp"
