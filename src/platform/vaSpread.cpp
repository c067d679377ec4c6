#include "vaSpread.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QTimer>
#include <algorithm>

#include "Arrastre.h"
#include "vaSpreadPrivado.h"

vaSpread::vaSpread(QWidget* padre) : QTableView(padre), d(std::make_unique<Privado>(this))
{
    d->m_modelo = new ModeloSpread(this);
    d->m_delegado = new DelegadoSpread(this);
    setModel(d->m_modelo);
    setItemDelegate(d->m_delegado);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setMinimumSectionSize(1);
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->viewport()->installEventFilter(this);
    }
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    viewport()->installEventFilter(this);
    if (auto* esquina = findChild<QAbstractButton*>())
        esquina->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int seccion, int, int nuevo) {
        if (d->m_aplicando)
            return;
        auto& col = d->m_datos.Col(seccion + 1);   // resized by the user
        col.ancho = AnchoDePixeles(nuevo);
        col.anchoUsuario = true;
        d->UbicarCongelado();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int seccion, int, int nuevo) {
        if (d->m_aplicando || !d->m_filasPorUsuario)
            return;
        const int fila = seccion + 1;   // resized by the user
        d->m_datos.Meta(fila).alto = nuevo * 72.0 / logicalDpiY();
        if (d->m_filaRedimensionada == 0) {
            d->m_filaRedimensionada = d->m_filaRedimensionada2 = fila;
        } else {
            d->m_filaRedimensionada = std::min(d->m_filaRedimensionada, fila);
            d->m_filaRedimensionada2 = std::max(d->m_filaRedimensionada2, fila);
        }
        d->AplicarCongelado();
    });
    new Plataforma::ReceptorArrastre(this);
    auto* receptor = Plataforma::ReceptorArrastre::De(this);
    connect(receptor, &Plataforma::ReceptorArrastre::DragDrop, this, &vaSpread::DragDrop);
    connect(receptor, &Plataforma::ReceptorArrastre::DragOver, this, &vaSpread::DragOver);
    // The 500 x 500 of a new grid, added to the views at the rows' and
    // columns' sizes: none is resized after (a model reset would make the
    // headers measure their texts twice).
    verticalHeader()->setDefaultSectionSize(d->AltoPorDefecto());
    horizontalHeader()->setDefaultSectionSize(PixelesDeAncho(d->m_anchoDefecto));
    d->m_datos.SetColumnas(500);
    d->m_datos.SetFilas(500);
    d->m_modelo->CambiarColumnas(500);
    d->m_modelo->CambiarFilas(500);
    d->AplicarModo();
    d->AplicarGeometria(true);
}

vaSpread::~vaSpread()
{
    // A grid shown as a window of its own is hidden while it still is one:
    // an editor open in it ends into the grid, not into what is left of it.
    if (isWindow() && isVisible())
        hide();
}

const Spread::Almacen& vaSpread::Almacen() const { return d->m_datos; }

// ---- the cell or block that properties address

int vaSpread::Col() const { return d->m_col; }
void vaSpread::SetCol(int col) { d->m_col = col; }
int vaSpread::Row() const { return d->m_fila; }
void vaSpread::SetRow(int fila) { d->m_fila = fila; }
int vaSpread::Col2() const { return d->m_col2; }
void vaSpread::SetCol2(int col) { d->m_col2 = col; }
int vaSpread::Row2() const { return d->m_fila2; }
void vaSpread::SetRow2(int fila) { d->m_fila2 = fila; }
bool vaSpread::BlockMode() const { return d->m_modoBloque; }
void vaSpread::SetBlockMode(bool activo) { d->m_modoBloque = activo; }

// ---- publishing changes to the views

void vaSpread::Privado::CambioDatos()
{
    if (m_redibujar) {
        q->viewport()->update();
        q->horizontalHeader()->viewport()->update();
        q->verticalHeader()->viewport()->update();
        for (auto* v : m_vistasCongeladas)
            v->viewport()->update();
        ProgramarAjuste();   // texts and fonts change what the columns need
        return;
    }
    m_pendienteDatos = true;
    if (!m_publicacionProgramada) {
        m_publicacionProgramada = true;
        QTimer::singleShot(0, q, [this] { Publicar(); });
    }
}

void vaSpread::Privado::CambioGeometria(int col, int fila)
{
    if (m_redibujar && !m_pendienteEstructura && !m_pendienteGeometria) {
        // One column or row: applied at once.
        m_aplicando = true;
        if (col >= 0)
            AplicarAnchoColumna(col);
        if (fila >= 0)
            AplicarFila(fila);
        m_aplicando = false;
        if (col >= 0 || fila >= 0)
            return AplicarCongelado();
    }
    m_pendienteGeometria = true;
    CambioDatos();
    if (m_redibujar)
        Publicar();
}

void vaSpread::Privado::CambioEstructura()
{
    m_pendienteEstructura = true;
    CambioDatos();
}

void vaSpread::Privado::Publicar()
{
    m_publicacionProgramada = false;
    if (m_pendienteEstructura) {
        m_datos.Ajustar();   // after a bulk load
        m_modelo->Reiniciar(q->MaxRows(), q->MaxCols());
        q->clearSpans();
        for (const auto& e : m_extensiones)
            q->setSpan(e.fila - 1, e.col - 1, e.filas, e.columnas);
        m_pendienteGeometria = true;
    }
    if (m_pendienteGeometria)
        AplicarGeometria(m_pendienteEstructura);
    if (m_pendienteDatos) {
        m_modelo->TodoCambio();
        q->viewport()->update();
        ProgramarAjuste();
    }
    m_pendienteEstructura = m_pendienteGeometria = m_pendienteDatos = false;
    NotificarTopLeft();
}

bool vaSpread::ReDraw() const { return d->m_redibujar; }

void vaSpread::SetReDraw(bool redibujar)
{
    d->m_redibujar = redibujar;
    if (redibujar)
        d->Publicar();
}

void vaSpread::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange)
        ++d->m_generacionEstilos;
    QTableView::changeEvent(e);
}

void vaSpread::showEvent(QShowEvent* e)
{
    d->Publicar();
    QTableView::showEvent(e);
    d->ProgramarAjuste();
}

// ---- size

int vaSpread::MaxRows() const { return d->m_datos.Filas(); }
int vaSpread::MaxCols() const { return d->m_datos.Columnas(); }

void vaSpread::SetMaxRows(int filas)
{
    filas = std::max(filas, 0);
    const int antes = MaxRows();
    if (filas == 0)
        d->m_sinEleccion = false;   // a list read anew starts as any list does
    d->m_datos.SetFilas(filas);
    d->m_extensiones.removeIf([filas](const Privado::Extension& e) { return e.fila > filas; });
    if (!d->m_redibujar || d->m_pendienteEstructura)
        return d->CambioEstructura();
    d->m_modelo->CambiarFilas(filas);
    for (int f = antes + 1; f <= filas; ++f)
        d->AplicarFila(f);
}

void vaSpread::SetMaxCols(int columnas)
{
    columnas = std::max(columnas, 0);
    const int antes = MaxCols();
    d->m_datos.SetColumnas(columnas);
    ++d->m_generacionEstilos;
    d->m_extensiones.removeIf([columnas](const Privado::Extension& e) { return e.col > columnas; });
    if (!d->m_redibujar || d->m_pendienteEstructura)
        return d->CambioEstructura();
    d->m_modelo->CambiarColumnas(columnas);
    for (int c = antes + 1; c <= columnas; ++c)
        d->AplicarAnchoColumna(c);
    d->UbicarCongelado();
}

void vaSpread::InsertRows(int fila, int cantidad)
{
    if (fila < 1 || fila > MaxRows() + 1 || cantidad <= 0)
        return;
    d->m_datos.InsertarFilas(fila, cantidad);
    for (auto& e : d->m_extensiones)
        if (e.fila >= fila)
            e.fila += cantidad;
    if (!d->m_redibujar || d->m_pendienteEstructura)
        return d->CambioEstructura();
    d->m_modelo->InsertarFilas(fila, cantidad);
}

void vaSpread::DeleteRows(int fila, int cantidad)
{
    cantidad = std::min(cantidad, MaxRows() - fila + 1);
    if (fila < 1 || cantidad <= 0)
        return;
    d->m_datos.BorrarFilas(fila, cantidad);
    d->m_extensiones.removeIf(
        [&](const Privado::Extension& e) { return e.fila >= fila && e.fila < fila + cantidad; });
    for (auto& e : d->m_extensiones)
        if (e.fila >= fila + cantidad)
            e.fila -= cantidad;
    if (!d->m_redibujar || d->m_pendienteEstructura)
        return d->CambioEstructura();
    d->m_modelo->BorrarFilas(fila, cantidad);
}

void vaSpread::InsertCols(int col, int cantidad)
{
    if (col < 1 || col > MaxCols() + 1 || cantidad <= 0)
        return;
    d->m_datos.InsertarColumnas(col, cantidad);
    ++d->m_generacionEstilos;
    for (auto& e : d->m_extensiones)
        if (e.col >= col)
            e.col += cantidad;
    if (!d->m_redibujar || d->m_pendienteEstructura)
        return d->CambioEstructura();
    d->m_modelo->InsertarColumnas(col, cantidad);
    for (int c = col; c < col + cantidad; ++c)
        d->AplicarAnchoColumna(c);
}

void vaSpread::DeleteCols(int col, int cantidad)
{
    cantidad = std::min(cantidad, MaxCols() - col + 1);
    if (col < 1 || cantidad <= 0)
        return;
    d->m_datos.BorrarColumnas(col, cantidad);
    ++d->m_generacionEstilos;
    d->m_extensiones.removeIf(
        [&](const Privado::Extension& e) { return e.col >= col && e.col < col + cantidad; });
    for (auto& e : d->m_extensiones)
        if (e.col >= col + cantidad)
            e.col -= cantidad;
    if (!d->m_redibujar || d->m_pendienteEstructura)
        return d->CambioEstructura();
    d->m_modelo->BorrarColumnas(col, cantidad);
}

void vaSpread::SwapColRange(int col, int col2, int colDestino)
{
    const int cantidad = col2 - col + 1;
    if (col < 1 || cantidad < 1 || col2 > MaxCols() || colDestino < 1 || colDestino + cantidad - 1 > MaxCols() ||
        (colDestino < col + cantidad && col < colDestino + cantidad))
        return;
    for (int i = 0; i < cantidad; ++i)
        d->m_datos.IntercambiarColumnas(col + i, colDestino + i);
    ++d->m_generacionEstilos;
    d->CambioDatos();
}

#include "moc_vaSpread.cpp"
