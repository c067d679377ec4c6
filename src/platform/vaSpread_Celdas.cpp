// The grid's texts and cell properties: setting them over ranges, resolving
// what a cell shows.
#include "vaSpread.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

#include "vaSpreadLlenado.h"
#include "vaSpreadPrivado.h"

using Spread::Campo;

namespace {
namespace vaSpread_CeldasInterno {

// Stores the grid's cell texts and settings and works out from them how a cell looks. A setter on
// vaSpread goes through Actual() to a RangoSpread, which packs the value into 64 bits and hands it
// to Privado::AplicarEnRango, and from there to m_datos. Reading runs the other way: Efectivo asks
// Resolver to unpack the settings into an EstiloCelda, and TextoMostrado and Editable work from
// that style. The two directions share m_generacionEstilos, which each applied setting raises so
// that styles kept by column are resolved again. Columns and rows count from 1, 0 is the header,
// and -1 stands for a whole extent.
double RealDeBits(std::uint64_t bits)
{
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Column header letters: A..Z, AA..AZ, ...
QString LetrasColumna(int col)
{
    QString letras;
    // There is no zero digit, so 1 is taken off before both the remainder and the division. Column
    // 28 gives 27 % 26 = 1, 'B', then 27 / 26 = 1, 'A': "AB". Column 52 gives 'Z', then 'A': "AZ".
    for (; col > 0; col = (col - 1) / 26)
        letras.prepend(QChar(u'A' + (col - 1) % 26));
    return letras;
}

} // namespace vaSpread_CeldasInterno
} // namespace

// ---------------------------------------------------------------- RangoSpread

RangoSpread::RangoSpread(vaSpread* grilla, int col, int fila, int col2, int fila2)
    : m_grilla(grilla), m_col(col), m_fila(fila), m_col2(col2), m_fila2(fila2)
{
}

RangoSpread& RangoSpread::AplicarCampo(Campo c, std::uint64_t v)
{
    // The corners go on as they were given: AplicarEnRango has to see a -1 to store a setting for
    // whole columns or rows.
    m_grilla->d->AplicarEnRango(m_col, m_fila, m_col2, m_fila2, c, v);
    return *this;
}

RangoSpread& RangoSpread::AplicarTexto(Campo c, const QString& t)
{
    // A setting holds only a number, so the text goes into m_datos and its index is what gets
    // applied. Resolver turns it back with TextoDe.
    return AplicarCampo(c, m_grilla->d->m_datos.IndiceTexto(t));
}

RangoSpread& RangoSpread::AplicarImagen(const QPixmap& p)
{
    return AplicarCampo(Campo::Imagen, m_grilla->d->m_datos.IndiceImagen(p));
}

RangoSpread& RangoSpread::AplicarBorde(int lados, const QColor& color, EstiloBorde estilo)
{
    vaSpread::Privado& g = *m_grilla->d;
    // Style in the high 32 bits, ARGB colour in the low 32: style 1 in opaque red is
    // 0x00000001FFFF0000. Resolver splits it the same way, so both must change together.
    const std::uint64_t v = (std::uint64_t(estilo) << 32) | color.rgba();
    int c1 = m_col, f1 = m_fila, c2 = m_col2, f2 = m_fila2;
    // Only the outline uses these normalized corners, since it needs real first and last cells.
    // The single sides below keep the raw range, with its -1.
    g.Normalizar(c1, f1, c2, f2);
    // Bits 0 to 3 of lados follow this order: left, right, top, bottom. It is not the order of
    // EstiloCelda::bordes, which has top before right.
    const Campo campos[4] = {Campo::BordeIzquierdo, Campo::BordeDerecho, Campo::BordeSuperior,
                             Campo::BordeInferior};
    for (int i = 0; i < 4; ++i)
        if (lados & (1 << i))
            AplicarCampo(campos[i], v);
    // Four strips one cell thick. For columns 2 to 4 and rows 3 to 5, the left line goes to column
    // 2, the right one to column 4, the top to row 3 and the bottom to row 5; inner cells get
    // nothing.
    if (lados & LadoBorde::Contorno) {
        g.AplicarEnRango(c1, f1, c1, f2, Campo::BordeIzquierdo, v);
        g.AplicarEnRango(c2, f1, c2, f2, Campo::BordeDerecho, v);
        g.AplicarEnRango(c1, f1, c2, f1, Campo::BordeSuperior, v);
        g.AplicarEnRango(c1, f2, c2, f2, Campo::BordeInferior, v);
    }
    return *this;
}

RangoSpread& RangoSpread::SetText(const QString& texto)
{
    vaSpread::Privado& g = *m_grilla->d;
    int c1 = m_col, f1 = m_fila, c2 = m_col2, f2 = m_fila2;
    g.Normalizar(c1, f1, c2, f2);
    // A range wholly outside the grid comes back with its end before its start, so the loops write
    // nothing. CambioDatos runs once after all cells, not once for each.
    for (int c = c1; c <= c2; ++c)
        for (int f = f1; f <= f2; ++f)
            g.m_datos.SetTexto(c, f, texto);
    g.CambioDatos();
    return *this;
}

// Empties the texts only; the settings of the cells stay.
RangoSpread& RangoSpread::Clear() { return SetText(QString()); }

// ---------------------------------------------------------------- vaSpread

RangoSpread vaSpread::Actual()
{
    // Outside block mode m_col2 and m_fila2 are ignored, so just the active cell is addressed.
    return d->m_modoBloque ? RangoSpread(this, d->m_col, d->m_fila, d->m_col2, d->m_fila2)
                           : RangoSpread(this, d->m_col, d->m_fila, d->m_col, d->m_fila);
}

void vaSpread::Privado::Normalizar(int& col, int& fila, int& col2, int& fila2) const
{
    // The -1 has to be replaced before the swap and the clamping, which would turn it into 0, the
    // header. A whole extent therefore starts at 1, while an explicit 0 is kept.
    if (col == -1) {
        col = 1;
        col2 = q->MaxCols();
    }
    if (fila == -1) {
        fila = 1;
        fila2 = q->MaxRows();
    }
    if (col2 < col)
        std::swap(col, col2);
    if (fila2 < fila)
        std::swap(fila, fila2);
    // With 4 columns, 5..2 becomes 2..4. A range of 9..12 becomes 9..4, an empty one that callers
    // must recognise by its end lying before its start.
    col = std::max(col, 0);
    fila = std::max(fila, 0);
    col2 = std::min(col2, q->MaxCols());
    fila2 = std::min(fila2, q->MaxRows());
}

void vaSpread::Privado::AplicarEnRango(int col, int fila, int col2, int fila2, Campo c, std::uint64_t v)
{
    if (col == -1 || fila == -1) {
        // Whole columns, rows or sheet: a level setting that also covers what comes later.
        int c1 = col, f1 = fila, c2 = col2, f2 = fila2;
        // Normalizar cannot be used here because it would replace the -1. Only the axis that has
        // real limits is ordered and clamped; the other reaches Aplicar as -1.
        if (col != -1) {
            c2 = std::min(std::max(col, col2), q->MaxCols());
            c1 = std::max(std::min(col, col2), 0);
        }
        if (fila != -1) {
            f2 = std::min(std::max(fila, fila2), q->MaxRows());
            f1 = std::max(std::min(fila, fila2), 0);
        }
        m_datos.Aplicar(c1, f1, c2, f2, c, v);
    } else {
        Normalizar(col, fila, col2, fila2);
        if (col2 < col || fila2 < fila)
            return;
        m_datos.Aplicar(col, fila, col2, fila2, c, v);
    }
    // Makes Efectivo drop its styles kept by column. Text changes do not need this, as a style
    // holds no cell text.
    ++m_generacionEstilos;
    CambioDatos();
}

vaSpread& vaSpread::AplicarCampo(Campo c, std::uint64_t v)
{
    Actual().AplicarCampo(c, v);
    return *this;
}

vaSpread& vaSpread::AplicarTexto(Campo c, const QString& t)
{
    Actual().AplicarTexto(c, t);
    return *this;
}

vaSpread& vaSpread::AplicarImagen(const QPixmap& p)
{
    Actual().AplicarImagen(p);
    return *this;
}

vaSpread& vaSpread::AplicarBorde(int lados, const QColor& color, EstiloBorde estilo)
{
    Actual().AplicarBorde(lados, color, estilo);
    return *this;
}

QString vaSpread::Text() const { return GetText(d->m_col, d->m_fila); }
void vaSpread::SetText(const QString& texto) { Actual().SetText(texto); }

QString vaSpread::GetText(int col, int fila) const
{
    // Index 0 is let through: header texts live in the same store as those of the cells.
    if (col < 0 || fila < 0 || col > MaxCols() || fila > MaxRows())
        return QString();
    return d->m_datos.Texto(col, fila);
}

void vaSpread::SetText(int col, int fila, const QString& texto)
{
    if (col < 0 || fila < 0 || col > MaxCols() || fila > MaxRows())
        return;
    d->m_datos.SetTexto(col, fila, texto);
    d->CambioDatos();
}

// m_antes keeps the row count at the start and m_fila begins there, so the destructor can tell
// added rows by comparing the two.
vaSpread::Llenado::Llenado(vaSpread* grilla)
    : m_grilla(grilla), m_datos(grilla->d->m_datos), m_columnas(m_datos.Columnas()), m_antes(grilla->MaxRows()),
      m_fila(m_antes)
{
}

vaSpread::Llenado::~Llenado()
{
    Privado& d = *m_grilla->d;
    // The forecast made by Prever is reset on every path, also when nothing was filled.
    d.m_datos.PreverFilas(0);
    if (m_fila == m_antes && !m_textos)
        return;
    if (m_textos)
        for (int c = 0; c <= d.m_datos.Columnas(); ++c)
            d.m_datos.Col(c).textos.Cambio();
    // With drawing off or a structure change pending, rows are not brought up one by one here;
    // CambioEstructura is called instead.
    if (!d.m_redibujar || d.m_pendienteEstructura) {
        d.CambioEstructura();
        return;
    }
    // The model takes its new row count first, so that the rows passed to AplicarFila already
    // exist in it. With 10 rows before and 3 added, those are 11, 12 and 13.
    d.m_modelo->CambiarFilas(m_fila);
    for (int f = m_antes + 1; f <= m_fila; ++f)
        d.AplicarFila(f);
    d.CambioDatos();
}

void vaSpread::Llenado::Prever(qint64 filas)
{
    // The comparison is made in 64 bits before narrowing, so the sum always fits an int. A count
    // of zero, a negative one or one too large is ignored.
    if (filas > 0 && filas < std::numeric_limits<int>::max() - m_fila)
        m_grilla->d->m_datos.PreverFilas(m_fila + int(filas));
}

void vaSpread::ClearRange(int col, int fila, int col2, int fila2) { Celdas(col, fila, col2, fila2).Clear(); }

EstiloCelda vaSpread::Efectivo(int col, int fila) const
{
    if (col < 0 || fila < 0 || col > MaxCols() || fila > MaxRows()) {
        EstiloCelda e;
        e.fuente = font();
        return e;
    }
    // Rows without settings of their own show what their column gives.
    if (fila > 0 && col > 0 && !d->m_datos.FilaEn(fila).meta) {
        // One style per column serves all rows without meta, so it is resolved for the first such
        // row asked. A new generation or another column count empties the list; its extra entry
        // lets col index it directly.
        if (d->m_generacionCache != d->m_generacionEstilos ||
            d->m_cacheColumnas.size() != std::size_t(MaxCols()) + 1) {
            d->m_cacheColumnas.assign(std::size_t(MaxCols()) + 1, std::nullopt);
            d->m_generacionCache = d->m_generacionEstilos;
        }
        auto& guardado = d->m_cacheColumnas[std::size_t(col)];
        if (!guardado)
            guardado = d->Resolver(col, fila);
        return *guardado;
    }
    return d->Resolver(col, fila);
}

EstiloCelda vaSpread::Privado::Resolver(int col, int fila) const
{
    using vaSpread_CeldasInterno::RealDeBits;
    EstiloCelda e;
    e.fuente = q->font();
    std::uint64_t v = 0;
    const Spread::Almacen::Capas capas = m_datos.CapasDe(col, fila);
    // v is meaningful only right after hay returns true. When it returns false, the field keeps
    // the default it already has in e.
    auto hay = [&](Campo c) { return capas.Tomar(c, &v); };
    const bool cabecera = col == 0 || fila == 0;
    // Header cells never take a cell type, even when their column or row has one set.
    if (!cabecera && hay(Campo::Tipo))
        e.tipo = TipoCelda(int(v));
    if (hay(Campo::Bloqueo))
        e.bloqueada = v != 0;
    if (hay(Campo::Fondo))
        e.fondo = QColor::fromRgba(QRgb(v));
    if (hay(Campo::Tinta))
        e.tinta = QColor::fromRgba(QRgb(v));
    if (hay(Campo::FuenteNombre))
        e.fuente.setFamily(m_datos.TextoDe(v));
    // A size of zero or less is ignored, since a font takes only positive point sizes; the grid's
    // own size then stays.
    if (hay(Campo::FuenteTamano) && RealDeBits(v) > 0)
        e.fuente.setPointSizeF(RealDeBits(v));
    if (hay(Campo::Negrita))
        e.fuente.setBold(v != 0);
    if (hay(Campo::Cursiva))
        e.fuente.setItalic(v != 0);
    if (hay(Campo::Subrayado))
        e.fuente.setUnderline(v != 0);
    // The default alignment depends on the type, so this must come after Tipo is read and before
    // AlineacionH, which overrides it.
    switch (e.tipo) {
    case TipoCelda::Decimal: case TipoCelda::Entero: case TipoCelda::Moneda:
        e.alineacionH = AlineacionH::Derecha;
        break;
    case TipoCelda::Boton: case TipoCelda::Imagen:
        e.alineacionH = AlineacionH::Centro;
        break;
    default:
        e.alineacionH = cabecera ? AlineacionH::Centro : AlineacionH::Izquierda;
    }
    if (hay(Campo::AlineacionH))
        e.alineacionH = AlineacionH(int(v));
    if (hay(Campo::AlineacionV))
        e.alineacionV = AlineacionV(int(v));
    if (hay(Campo::Decimales))
        e.decimales = int(v);
    if (hay(Campo::Minimo))
        e.minimo = RealDeBits(v);
    if (hay(Campo::Maximo))
        e.maximo = RealDeBits(v);
    if (hay(Campo::TextoBoton))
        e.textoBoton = m_datos.TextoDe(v);
    if (hay(Campo::CasillaCentrada))
        e.casillaCentrada = v != 0;
    if (hay(Campo::TextoCasilla))
        e.textoCasilla = m_datos.TextoDe(v);
    if (hay(Campo::LargoMaximo))
        e.largoMaximo = int(v);
    if (hay(Campo::MultiLinea))
        e.multiLinea = v != 0;
    if (hay(Campo::Imagen))
        e.imagen = m_datos.ImagenDe(v);
    if (hay(Campo::ImagenCentrada))
        e.imagenCentrada = v != 0;
    if (hay(Campo::ImagenEstirada))
        e.imagenEstirada = v != 0;
    if (hay(Campo::ImagenProporcion))
        e.imagenProporcion = v != 0;
    if (hay(Campo::ListaCombo))
        e.listaCombo = m_datos.TextoDe(v);
    if (hay(Campo::ComboEditable))
        e.comboEditable = v != 0;
    // The position in this array is the index into e.bordes, and the delegate's PintarBordes draws
    // its four lines in the same order.
    const Campo bordes[4] = {Campo::BordeIzquierdo, Campo::BordeSuperior, Campo::BordeDerecho,
                             Campo::BordeInferior};
    for (int i = 0; i < 4; ++i)
        if (hay(bordes[i]))
            e.bordes[i] = {QColor::fromRgba(QRgb(v & 0xFFFFFFFFu)), EstiloBorde(int(v >> 32))};
    return e;
}

TipoCelda vaSpread::TipoDeColumna(int col) const
{
    // The header column and columns outside the grid answer Edicion, as does a column with no type
    // set.
    if (col < 1 || col > MaxCols())
        return TipoCelda::Edicion;
    std::uint64_t v = 0;
    return d->m_datos.ResolverColumna(col, Campo::Tipo, &v) ? TipoCelda(int(v)) : TipoCelda::Edicion;
}

QColor vaSpread::BackColor() const
{
    // An invalid colour means none was set, and the palette's is given, as the delegate does when
    // painting.
    const QColor c = Efectivo(d->m_col, d->m_fila).fondo;
    return c.isValid() ? c : palette().color(QPalette::Base);
}

QColor vaSpread::ForeColor() const
{
    const QColor c = Efectivo(d->m_col, d->m_fila).tinta;
    return c.isValid() ? c : palette().color(QPalette::Text);
}

QString vaSpread::TextoMostrado(int col, int fila, const EstiloCelda& estilo) const
{
    const QString texto = GetText(col, fila);
    // Headers with no text of their own show their letter or number. The corner, 0 and 0, shows
    // only its own text.
    if (fila == 0)
        return texto.isEmpty() && col > 0 ? vaSpread_CeldasInterno::LetrasColumna(col) : texto;
    if (col == 0)
        return texto.isEmpty() && fila > 0 ? QString::number(fila) : texto;
    switch (estilo.tipo) {
    case TipoCelda::Decimal:
    case TipoCelda::Moneda: {
        bool ok = false;
        const double v = texto.trimmed().toDouble(&ok);
        // Text that is no number is shown as stored. That includes an empty cell, which stays
        // blank instead of showing a zero.
        if (!ok)
            return texto;
        if (estilo.tipo == TipoCelda::Decimal)
            return QString::number(v, 'f', estilo.decimales);
        QLocale ingles(QLocale::English, QLocale::UnitedStates);
        // The sign goes before the currency mark, hence the absolute value: -1234.5 with 2
        // decimals shows "-$1,234.50", where Decimal shows "-1234.50".
        return (v < 0 ? QStringLiteral("-$") : QStringLiteral("$")) +
               ingles.toString(std::abs(v), 'f', estilo.decimales);
    }
    case TipoCelda::Boton:
        return estilo.textoBoton;
    // This is only the caption. Whether the box is ticked is the cell's text, "1" or not, which
    // the delegate reads through GetText.
    case TipoCelda::Casilla:
        return estilo.textoCasilla;
    case TipoCelda::Imagen:
        return QString();
    default:
        return texto;
    }
}

bool vaSpread::Editable(int col, int fila) const
{
    if (col < 1 || fila < 1 || (d->m_modo != ModoOperacion::Normal && d->m_modo != ModoOperacion::Fila))
        return false;
    const EstiloCelda e = Efectivo(col, fila);
    if (e.bloqueada)
        return false;
    switch (e.tipo) {
    // None of these opens an editor. Clicks and the space key on buttons and check boxes are
    // handled in the delegate's editorEvent.
    case TipoCelda::TextoFijo: case TipoCelda::Boton: case TipoCelda::Imagen: case TipoCelda::Casilla:
        return false;
    default:
        return true;
    }
}

void vaSpread::Privado::CambioPorUsuario(int col, int fila, const QString& texto)
{
    if (q->GetText(col, fila) == texto)
        return;
    // The text is stored before the signal, so a slot on Change already reads the new one. Setting
    // the same text again emits nothing.
    q->SetText(col, fila, texto);
    Q_EMIT q->Change(col, fila);
}
