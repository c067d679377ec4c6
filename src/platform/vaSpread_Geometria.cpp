// The grid's column widths and row heights, hidden columns and rows, and
// the header row and column.
#include "vaSpread.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "AjusteColumnas.h"
#include "LugarDeTextos.h"
#include "vaSpreadPrivado.h"

namespace {
namespace vaSpread_GeometriaInterno {

constexpr int kMargenCelda = 4;   // pixels of padding inside a column

// A decimal cell's text as the grid shows it (QString::number with its
// decimals) for a plain number of up to 15 whole digits, written into
// `mostrado` (64 bytes); -1 for any other text, which TextoMostrado shows.
int DecimalMostrado(QByteArrayView texto, int decimales, char* mostrado)
{
    const auto blanco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!texto.isEmpty() && blanco(texto.front()))
        texto = texto.sliced(1);
    while (!texto.isEmpty() && blanco(texto.back()))
        texto.chop(1);
    // -digits[.digits]: read the same by toDouble and from_chars.
    qsizetype i = !texto.isEmpty() && texto.front() == '-' ? 1 : 0;
    const qsizetype enteros = i;
    while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9')
        ++i;
    if (i == enteros || i - enteros > 15 || decimales < 0 || decimales > 15)
        return -1;
    if (i < texto.size() && texto[i] == '.') {
        const qsizetype punto = ++i;
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9')
            ++i;
        if (i == punto)
            return -1;
    }
    double v = 0;
    if (i != texto.size() || std::from_chars(texto.data(), texto.data() + i, v).ptr != texto.data() + i || v == 0)
        return -1;   // a zero keeps its sign as Qt writes it
    // Exactly halfway between two shown values Qt rounds away from zero,
    // to_chars to even: v * 10^decimales is then an odd number of halves.
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int exponente = int((bits >> 52) & 0x7FF);
    const std::uint64_t mantisa = (bits & ((std::uint64_t(1) << 52) - 1)) | (exponente ? std::uint64_t(1) << 52 : 0);
    if (std::countr_zero(mantisa) + (exponente ? exponente - 1075 : -1074) + decimales + 1 == 0)
        return -1;
    return int(std::to_chars(mostrado, mostrado + 64, v, std::chars_format::fixed, decimales).ptr - mostrado);
}

// The shape a decimal cell's text is shown in: its sign and count of whole
// digits (without leading zeros, at least one; 0 when the text is no plain
// number of up to 15 of them), and whether those are all nines.
struct FormaNumero {
    bool negativo = false;
    int enteros = 0;
    bool nueves = false;
};
FormaNumero FormaDeNumero(QByteArrayView texto)
{
    const auto blanco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!texto.isEmpty() && blanco(texto.front()))
        texto = texto.sliced(1);
    while (!texto.isEmpty() && blanco(texto.back()))
        texto.chop(1);
    FormaNumero forma;
    forma.negativo = !texto.isEmpty() && texto.front() == '-';
    qsizetype i = forma.negativo ? 1 : 0;
    const qsizetype inicio = i;
    while (i < texto.size() - 1 && texto[i] == '0' && texto[i + 1] >= '0' && texto[i + 1] <= '9')
        ++i;
    const qsizetype cifras = i;
    bool nueves = true;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i)
        nueves = nueves && texto[i] == '9';
    if (i == inicio || i - cifras > 15)
        return {};
    const qsizetype enteros = i - cifras;
    if (i < texto.size() && texto[i] == '.') {
        const qsizetype punto = ++i;
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9')
            ++i;
        if (i == punto)
            return {};
    }
    if (i != texto.size())
        return {};
    forma.enteros = int(enteros);
    forma.nueves = nueves;
    return forma;
}

// The text of a column measured last, to tell the texts that show as wide
// without measuring them: the same bytes, or, when the font's digits are all
// as wide, the same but for their digits. Kept as words of eight bytes, its
// digits folded into a '0', so a text is compared without folding its own.
class UltimoMedido {
public:
    explicit UltimoMedido(bool digitos) : m_digitos(digitos) {}

    bool MismaForma(const char* p, int n) const
    {
        if (n != m_largo)
            return false;
        std::uint64_t distintos = 0;
        const int palabras = Palabras(n);
        for (int i = 0; i < palabras; ++i) {
            const std::uint64_t d = Palabra(p, n, i) ^ m_plegadas[i];
            // Where this kept a '0', a byte of a digit differs from it by 0 to 9.
            distintos |= (d & ~m_ceros[i]) | ((d | (d + 0x7676767676767676u)) & m_ceros[i] & kAltos);
        }
        return distintos == 0;
    }

    void Guardar(const char* p, int n)
    {
        m_largo = n <= 8 * kPalabras ? n : -1;   // longer ones are measured
        for (int i = 0; i < Palabras(n) && m_largo >= 0; ++i) {
            std::uint64_t w = Palabra(p, n, i), ceros = 0;
            if (m_digitos) {
                const std::uint64_t x = w & ~kAltos;
                // A byte's high bit: from '0' on, and not past '9' (nor above 0x7F).
                const std::uint64_t cifras = (x + 0x5050505050505050u) & ~(x + 0x4646464646464646u) & ~w & kAltos;
                ceros = (cifras >> 7) * 0xFF;
                w = (w & ~ceros) | (0x3030303030303030u & ceros);
            }
            m_plegadas[i] = w;
            m_ceros[i] = ceros;
        }
    }

private:
    static constexpr int kPalabras = 8;
    static constexpr std::uint64_t kAltos = 0x8080808080808080u;
    // Words of a text of n bytes: from the start every eight, the last one
    // ending at its end; a text under eight bytes in one.
    static int Palabras(int n) { return n < 8 ? 1 : (n + 7) / 8; }
    static std::uint64_t Palabra(const char* p, int n, int i)
    {
        std::uint64_t w = 0;
        if (n >= 8) {
            std::memcpy(&w, p + std::min(8 * i, n - 8), sizeof w);
        } else if (n >= 4) {
            std::uint32_t primeros, ultimos;
            std::memcpy(&primeros, p, 4);
            std::memcpy(&ultimos, p + n - 4, 4);
            w = std::uint64_t(primeros) | std::uint64_t(ultimos) << 32;
        } else {
            for (int k = 0; k < n; ++k)
                w |= std::uint64_t(static_cast<unsigned char>(p[k])) << (8 * k);
        }
        return w;
    }
    std::uint64_t m_plegadas[kPalabras] = {};
    std::uint64_t m_ceros[kPalabras] = {};   // 0xFF on the bytes folded from a digit
    int m_largo = -1;
    bool m_digitos;
};

} // namespace vaSpread_GeometriaInterno
} // namespace

Spread::SilencioCabeceras::SilencioCabeceras(QTableView* vista) : m_vista(vista)
{
    for (QHeaderView* h : {vista->horizontalHeader(), vista->verticalHeader()}) {
        h->setUpdatesEnabled(false);
        h->blockSignals(true);
    }
}

Spread::SilencioCabeceras::~SilencioCabeceras()
{
    for (QHeaderView* h : {m_vista->horizontalHeader(), m_vista->verticalHeader()}) {
        h->blockSignals(false);
        h->setUpdatesEnabled(true);
        h->viewport()->update();
    }
    m_vista->viewport()->update();
}

int vaSpread::PixelesDeAncho(double ancho) const
{
    using vaSpread_GeometriaInterno::kMargenCelda;
    if (ancho <= 0)
        return 0;
    return int(std::lround(ancho * QFontMetricsF(font()).averageCharWidth())) + kMargenCelda;
}

double vaSpread::AnchoDePixeles(int pixeles) const
{
    using vaSpread_GeometriaInterno::kMargenCelda;
    if (pixeles <= 0)
        return 0;
    return std::max(0, pixeles - kMargenCelda) / QFontMetricsF(font()).averageCharWidth();
}

double vaSpread::AnchoTexto(const QString& texto, const QFont& fuente) const
{
    return QFontMetricsF(fuente).horizontalAdvance(texto) / QFontMetricsF(font()).averageCharWidth();
}

double vaSpread::MaxTextColWidth(int col) const
{
    if (col < 0 || col > MaxCols())
        return 0;
    const double cabecera =
        QFontMetricsF(Efectivo(col, 0).fuente).horizontalAdvance(TextoMostrado(col, 0, EstiloCelda()));
    return std::max(cabecera, d->AnchoDatos(col)) / QFontMetricsF(font()).averageCharWidth();
}

int vaSpread::AnchoSinDesplazar(bool conTextos) const
{
    const QList<double> anchos =
        d->AnchosMostrados(conTextos ? 1e9 : 0, !horizontalHeader()->isHidden());
    int total = 2 * frameWidth();
    for (double a : anchos)
        total += int(a);
    if (!verticalHeader()->isHidden())
        total += verticalHeader()->sizeHint().width();
    // The bar as the rows will need it, whether or not it shows yet.
    const Qt::ScrollBarPolicy barra = verticalScrollBarPolicy();
    if (barra == Qt::ScrollBarAlwaysOn
        || (barra != Qt::ScrollBarAlwaysOff && verticalHeader()->length() > viewport()->height()))
        total += verticalScrollBar()->sizeHint().width();
    return total;
}

int vaSpread::AnchoConTextos(int col) const
{
    if (col < 1 || col > MaxCols() || ColHidden(col))
        return 0;
    double ancho = PixelesDeAncho(ColWidth(col));
    if (!d->m_datos.Col(col).anchoUsuario) {
        if (!horizontalHeader()->isHidden())
            ancho = std::max(ancho, std::ceil(d->CabeceraPixeles(col)));
        ancho = std::max(ancho, d->ContenidoPixeles(col));
    }
    return int(std::ceil(ancho));
}

int vaSpread::AnchoQueFalta() const
{
    if (!isVisible() || MaxCols() == 0)
        return 0;
    const int panel = viewport()->width();
    // Scrolling sideways (its set widths overflow it, or it keeps key
    // columns in place), each column shows its texts up to the pane's width.
    const bool desplaza = horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                       && (d->m_colsCongeladas > 0 || AnchoSinDesplazar(false) > width());
    if (!desplaza)
        return std::max(0, AnchoSinDesplazar(true) - width());
    int mayor = 0;
    for (int c = 1; c <= MaxCols(); ++c)
        mayor = std::max(mayor, AnchoConTextos(c));
    return std::max(0, mayor - panel);
}

int vaSpread::AltoSinDesplazar() const
{
    int total = 2 * frameWidth() + (horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height());
    for (int fila = 1; fila <= MaxRows(); ++fila)
        if (!RowHidden(fila))
            total += d->AltoFilaPixeles(fila);
    return total;
}

void vaSpread::PedirAnchoDeTextos(double parteDelArea)
{
    const QScreen* pantalla = screen();
    const int area = pantalla ? pantalla->availableGeometry().width() : 1024;
    setMinimumWidth(std::min(AnchoSinDesplazar(true), int(area * parteDelArea)));
}

double vaSpread::Privado::AnchoDatos(int col) const
{
    using Medidor = Plataforma::MedidorTexto;
    using namespace vaSpread_GeometriaInterno;
    const auto& textos = m_datos.Textos(col);
    // The measurer of the font last asked for, and those of the others used.
    QHash<QString, std::shared_ptr<const Medidor>> medidores;
    QFont ultima;
    const Medidor* deUltima = nullptr;
    auto medidor = [&](const QFont& f) {
        if (!deUltima || !(f == ultima)) {
            auto& m = medidores[f.key()];
            if (!m)
                m = Medidor::De(f);
            ultima = f;
            deUltima = m.get();
        }
        return deUltima;
    };
    double maximo = 0;
    const int filas = q->MaxRows();
    const EstiloCelda deFila1 = filas > 0 ? q->Efectivo(col, 1) : EstiloCelda();
    const Medidor* deColumna = medidor(filas > 0 ? deFila1.fuente : q->font());
    const auto numerica = [](const EstiloCelda& e) { return e.tipo == TipoCelda::Decimal || e.tipo == TipoCelda::Moneda; };
    // Numbers are measured as shown, with their decimals and sign.
    const auto numero = [&](int f, const EstiloCelda& estilo, const Medidor* m) {
        char mostrado[64];
        const int n = estilo.tipo == TipoCelda::Decimal
            ? DecimalMostrado(QByteArrayView(textos.Datos(f), textos.Largo(f)), estilo.decimales, mostrado)
            : -1;
        return n >= 0 ? m->AnchoUtf8(mostrado, n) : m->Ancho(q->TextoMostrado(col, f, estilo));
    };
    // A text painted in its background's colour shows nothing and needs no room.
    const auto oculto = [](const EstiloCelda& e) { return e.fondo.isValid() && e.tinta.isValid() && e.fondo == e.tinta; };
    const bool columnaOculta = oculto(deFila1);
    const bool numericas = numerica(deFila1);
    // Plain numbers of one sign and count of whole digits are shown equally
    // wide when the digits are: one of each is measured (but those whose
    // whole digits are all nines, which rounding may carry into one more).
    const bool porForma = numericas && deFila1.tipo == TipoCelda::Decimal && deColumna->DigitosIguales();
    bool medidas[2][16] = {};
    // No text is wider than its bytes times the widest character, nor than
    // the text measured last when they show the same.
    const double tope = deColumna->MaximoAvance();
    UltimoMedido anterior(deColumna->DigitosIguales());
    textos.Recorrer(1, filas, [&](int f, const char* datos, int largo) {
        if (m_datos.FilaEn(f).meta) {
            const EstiloCelda estilo = q->Efectivo(col, f);
            if (oculto(estilo))
                return;
            const Medidor* m = medidor(estilo.fuente);
            maximo = std::max(maximo, numerica(estilo) ? numero(f, estilo, m) : m->AnchoUtf8(datos, largo));
        } else if (columnaOculta) {
            return;
        } else if (numericas) {
            if (porForma) {
                const FormaNumero forma = FormaDeNumero(QByteArrayView(datos, largo));
                if (forma.enteros > 0 && !forma.nueves) {
                    bool& medida = medidas[forma.negativo][forma.enteros];
                    if (medida)
                        return;
                    medida = true;
                }
            }
            maximo = std::max(maximo, numero(f, deFila1, deColumna));
        } else if (largo * tope > maximo && !anterior.MismaForma(datos, largo)) {
            maximo = std::max(maximo, deColumna->AnchoUtf8(datos, largo));
            anterior.Guardar(datos, largo);
        }
    });
    return maximo;
}

double vaSpread::ColWidth(int col) const
{
    if (col < 0 || col > MaxCols())
        return 0;
    const double a = d->m_datos.Col(col).ancho;
    return a < 0 ? d->m_anchoDefecto : a;
}

void vaSpread::SetColWidth(int col, double ancho)
{
    if (col == -1) {
        d->m_anchoDefecto = std::max(ancho, 0.0);
        for (int c = 1; c <= MaxCols(); ++c) {
            d->m_datos.Col(c).ancho = -1;
            d->m_datos.Col(c).anchoUsuario = false;
        }
    } else if (col >= 0 && col <= MaxCols()) {
        d->m_datos.Col(col).ancho = std::max(ancho, 0.0);
        d->m_datos.Col(col).anchoUsuario = false;
        return d->CambioGeometria(col, -1);
    }
    d->CambioGeometria();
}

void vaSpread::FijarAnchoColumna(int col, double ancho)
{
    if (col < 1 || col > MaxCols())
        return;
    d->m_datos.Col(col).ancho = std::max(ancho, 0.0);
    d->m_datos.Col(col).anchoUsuario = true;
    d->CambioGeometria(col, -1);
}

int vaSpread::Privado::AltoFilaPixeles(int fila) const
{
    const double puntos = q->RowHeight(fila);
    return std::max(0, int(std::lround(puntos * q->logicalDpiY() / 72.0)));
}

double vaSpread::RowHeight(int fila) const
{
    if (fila < 0 || fila > MaxRows())
        return 0;
    const auto& meta = d->m_datos.FilaEn(fila).meta;
    if (meta && meta->alto >= 0)
        return meta->alto;
    return (QFontMetricsF(font()).height() + 4) * 72.0 / logicalDpiY();
}

void vaSpread::SetRowHeight(int fila, double alto)
{
    if (fila == -1) {
        for (int f = 1; f <= MaxRows(); ++f)
            d->m_datos.Meta(f).alto = alto;
    } else if (fila >= 0 && fila <= MaxRows()) {
        d->m_datos.Meta(fila).alto = alto;
        return d->CambioGeometria(-1, fila);
    }
    d->CambioGeometria();
}

bool vaSpread::ColHidden(int col) const
{
    return col >= 0 && col <= MaxCols() && (d->m_datos.Col(col).oculta || ColWidth(col) <= 0);
}

void vaSpread::SetColHidden(int col, bool oculta)
{
    if (col < 0 || col > MaxCols())
        return;
    d->m_datos.Col(col).oculta = oculta;
    d->CambioGeometria(col, -1);
}

bool vaSpread::RowHidden(int fila) const
{
    return fila >= 0 && fila <= MaxRows() && d->m_datos.FilaEn(fila).oculta;
}

void vaSpread::SetRowHidden(int fila, bool oculta)
{
    if (fila < 0 || fila > MaxRows() || d->m_datos.FilaEn(fila).oculta == oculta)
        return;
    d->m_datos.FilaEn(fila).oculta = oculta;
    d->CambioGeometria(-1, fila);
}

int vaSpread::UserResize() const { return d->m_redimensionUsuario; }

void vaSpread::SetUserResize(int opciones)
{
    d->m_redimensionUsuario = opciones;
    horizontalHeader()->setSectionResizeMode(opciones & RedimensionUsuario::Columnas ? QHeaderView::Interactive
                                                                                     : QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(opciones & RedimensionUsuario::Filas ? QHeaderView::Interactive
                                                                                : QHeaderView::Fixed);
}

void vaSpread::SetDisplayColHeaders(bool ver)
{
    horizontalHeader()->setVisible(ver);
    d->AplicarCongelado();
    d->ProgramarAjuste();
}

void vaSpread::SetDisplayRowHeaders(bool ver)
{
    verticalHeader()->setVisible(ver);
    d->AplicarCongelado();
}

void vaSpread::Privado::AplicarAnchoColumna(int col)
{
    if (col == 0) {
        const int px = q->PixelesDeAncho(q->ColWidth(0));
        if (m_datos.Col(0).ancho >= 0)
            q->verticalHeader()->setFixedWidth(px);
        return;
    }
    if (col > m_modelo->columnCount())
        return;
    const bool oculta = q->ColHidden(col);
    q->setColumnHidden(col - 1, oculta);
    if (oculta)
        return;
    // At once the width and the header; the texts when the pane's room is known.
    int ancho = q->PixelesDeAncho(q->ColWidth(col));
    if (!m_datos.Col(col).anchoUsuario && !q->horizontalHeader()->isHidden())
        ancho = std::max(ancho, int(std::ceil(CabeceraPixeles(col))));
    q->setColumnWidth(col - 1, ancho);
    ProgramarAjuste();
}

void vaSpread::Privado::AplicarFila(int fila)
{
    if (fila == 0) {
        if (m_datos.FilaEn(0).meta && m_datos.FilaEn(0).meta->alto >= 0)
            q->horizontalHeader()->setFixedHeight(AltoFilaPixeles(0));
        return;
    }
    if (fila > m_modelo->rowCount())
        return;
    const bool oculta = m_datos.FilaEn(fila).oculta;
    if (q->isRowHidden(fila - 1) != oculta)
        q->setRowHidden(fila - 1, oculta);
    const auto& meta = m_datos.FilaEn(fila).meta;
    const int alto = meta && meta->alto >= 0 ? AltoFilaPixeles(fila) : q->verticalHeader()->defaultSectionSize();
    if (!oculta && q->rowHeight(fila - 1) != alto)
        q->setRowHeight(fila - 1, alto);
}

int vaSpread::Privado::AltoPorDefecto() const { return int(std::lround(QFontMetricsF(q->font()).height() + 4)); }

void vaSpread::Privado::AplicarGeometria(bool reiniciada)
{
    m_aplicando = true;
    {
    Spread::SilencioCabeceras silencio(q);
    QHeaderView* filas = q->verticalHeader();
    // Set only when it changes: setting it drops the header's measured size.
    if (const int alto = AltoPorDefecto(); filas->defaultSectionSize() != alto)
        filas->setDefaultSectionSize(alto);
    for (int c = 0; c <= std::min(q->MaxCols(), m_modelo->columnCount()); ++c)
        AplicarAnchoColumna(c);
    // Rows a reset left shown, all of one height: those of the default height
    // and shown need nothing.
    const int hasta = std::min(q->MaxRows(), m_modelo->rowCount());
    const bool uniformes = reiniciada && !filas->sectionsHidden()
        && (hasta == 0 || filas->sectionSize(0) == filas->defaultSectionSize());
    AplicarFila(0);
    for (int f = 1; f <= hasta; ++f) {
        const Spread::Fila& fila = m_datos.FilaEn(f);
        if (!uniformes || fila.meta || fila.oculta)
            AplicarFila(f);
    }
    }
    m_aplicando = false;
    m_pendienteGeometria = false;
    AjustarAnchos();
    q->updateGeometries();
    q->viewport()->update();
    AplicarCongelado();
}

double vaSpread::Privado::CabeceraPixeles(int col) const
{
    Medida& m = MedidaDe(col);
    if (m.cabecera >= 0)
        return m.cabecera;
    m.cabecera = 0;
    const QString texto = m_datos.Texto(col, 0);
    if (texto.trimmed().isEmpty())
        return 0;   // the column's letters stand in for no header
    m.cabecera = Plataforma::AnchoCabecera(q->horizontalHeader(), texto, q->Efectivo(col, 0).fuente);
    return m.cabecera;
}

double vaSpread::Privado::ContenidoPixeles(int col) const
{
    using vaSpread_GeometriaInterno::kMargenCelda;
    Medida& m = MedidaDe(col);
    if (m.contenido >= 0)
        return m.contenido;
    const EstiloCelda e = q->MaxRows() > 0 ? q->Efectivo(col, 1) : q->Efectivo(col, 0);
    const QFontMetricsF metricas(e.fuente);
    const int casilla = q->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    switch (e.tipo) {
    case TipoCelda::Imagen: m.contenido = 0; break;
    case TipoCelda::Boton: m.contenido = std::ceil(metricas.horizontalAdvance(e.textoBoton)) + 12; break;
    case TipoCelda::Casilla:
        m.contenido = casilla + 4 + (e.textoCasilla.isEmpty() ? 0 : std::ceil(metricas.horizontalAdvance(e.textoCasilla)) + 4);
        break;
    default:
        m.contenido = std::ceil(AnchoDatos(col)) + kMargenCelda + 1 + (e.tipo == TipoCelda::Combo ? 14 : 0);
    }
    return m.contenido;
}

vaSpread::Privado::Medida& vaSpread::Privado::MedidaDe(int col) const
{
    if (m_medidas.size() < std::size_t(q->MaxCols()) + 1)
        m_medidas.resize(std::size_t(q->MaxCols()) + 1);
    Medida& m = m_medidas[std::size_t(col)];
    const std::uint64_t textos = m_datos.Textos(col).Version();
    if (m.textos != textos || m.estilos != m_generacionEstilos)
        m = Medida{textos, m_generacionEstilos, -1, -1};
    return m;
}

QList<double> vaSpread::Privado::AnchosMostrados(double espacio, bool conCabecera) const
{
    QList<Plataforma::MedidaColumna> columnas(q->MaxCols());
    for (int c = 1; c <= q->MaxCols(); ++c) {
        if (q->ColHidden(c))
            continue;
        Plataforma::MedidaColumna& m = columnas[c - 1];
        m.fijado = q->PixelesDeAncho(q->ColWidth(c));
        m.exacta = m_datos.Col(c).anchoUsuario;
        m.cabecera = conCabecera ? std::ceil(CabeceraPixeles(c)) : 0;
    }
    // A grid that keeps key columns in place is made to scroll sideways.
    using Plataforma::Desplazamiento;
    const Desplazamiento desplazamiento = q->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? Desplazamiento::Nunca
                                        : m_colsCongeladas > 0                                   ? Desplazamiento::PorTextos
                                                                                                 : Desplazamiento::SiHaceFalta;
    return Plataforma::AnchosEnPanel(columnas, espacio, [this](int i) { return ContenidoPixeles(i + 1); }, desplazamiento);
}

void vaSpread::Privado::AjustarAnchos()
{
    m_ajusteProgramado = false;
    // When the changes are published; a grid left with its redrawing off
    // publishes them when the event loop runs, and fits its widths then.
    if (m_pendienteEstructura || (!m_redibujar && m_publicacionProgramada))
        return;
    m_anchoPanel = q->viewport()->width();
    // A grid not shown yet has no pane to fill: its widths and headers only.
    const QList<double> anchos =
        AnchosMostrados(q->isVisible() ? m_anchoPanel : 0, !q->horizontalHeader()->isHidden());
    const int columnas = std::min(q->MaxCols(), m_modelo->columnCount());
    QList<int> cambian;
    for (int c = 1; c <= columnas; ++c)
        if (!q->isColumnHidden(c - 1) && anchos[c - 1] > 0 && q->columnWidth(c - 1) != int(anchos[c - 1]))
            cambian << c;
    if (!cambian.isEmpty()) {
        m_aplicando = true;
        {
            Spread::SilencioCabeceras silencio(q);
            for (int c : cambian)
                q->setColumnWidth(c - 1, int(anchos[c - 1]));
        }
        m_aplicando = false;
        AplicarCongelado();
    }
    PedirLugar();
}

void vaSpread::Privado::PedirLugar()
{
    if (!q->isVisible())
        return;
    // Once for each load or change of look: a pane the user made narrower asks nothing.
    std::uint64_t firma = m_generacionEstilos * 0x9E3779B97F4A7C15ull ^ (std::uint64_t(q->MaxRows()) << 32) ^ std::uint64_t(q->MaxCols());
    for (int c = 1; c <= q->MaxCols(); ++c)
        firma = firma * 1099511628211ull + m_datos.Textos(c).Version();
    if (firma == m_firmaPedida || q->AnchoQueFalta() == 0)
        return;
    m_firmaPedida = firma;
    Plataforma::LugarDeTextos::Pedir(q);
}

void vaSpread::Privado::ProgramarAjuste()
{
    if (m_ajusteProgramado)
        return;
    m_ajusteProgramado = true;
    QTimer::singleShot(0, q, [this] {
        if (m_ajusteProgramado)
            AjustarAnchos();
    });
}
