// The grid's column widths and row heights, hidden columns and rows, and
// the header row and column.
#include "vaSpread.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <algorithm>
#include <cmath>

#include "vaSpreadPrivado.h"

namespace {
namespace vaSpread_GeometriaInterno {

constexpr int kMargenCelda = 4;   // pixels of padding inside a column

// Width in pixels of texts in one font, from a table of character advances.
class Medidor {
public:
    explicit Medidor(const QFont& fuente) : m_metricas(fuente)
    {
        for (int c = 0; c < 256; ++c)
            m_avance[c] = m_metricas.horizontalAdvance(QChar(c));
    }
    double Ancho(const char* utf8, int largo)
    {
        double ancho = 0;
        for (int i = 0; i < largo;) {
            const auto b = static_cast<unsigned char>(utf8[i]);
            if (b < 0x80) {
                ancho += m_avance[b];
                ++i;
                continue;
            }
            const int n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            const QString c = QString::fromUtf8(utf8 + i, std::min(n, largo - i));
            const char16_t u = c.isEmpty() ? 0 : c[0].unicode();
            ancho += u < 256 && c.size() == 1 ? m_avance[u] : m_metricas.horizontalAdvance(c);
            i += n;
        }
        return ancho;
    }

private:
    QFontMetricsF m_metricas;
    double m_avance[256];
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
    using vaSpread_GeometriaInterno::Medidor;
    if (col < 0 || col > MaxCols())
        return 0;
    const auto& textos = d->m_datos.Textos(col);
    QHash<QString, std::shared_ptr<Medidor>> medidores;
    auto medidor = [&](const QFont& f) {
        auto& m = medidores[f.key()];
        if (!m)
            m = std::make_shared<Medidor>(f);
        return m.get();
    };
    double maximo = QFontMetricsF(Efectivo(col, 0).fuente).horizontalAdvance(TextoMostrado(col, 0, EstiloCelda()));
    Medidor* deColumna = medidor(MaxRows() > 0 ? Efectivo(col, 1).fuente : font());
    const auto numerica = [](const EstiloCelda& e) { return e.tipo == TipoCelda::Decimal || e.tipo == TipoCelda::Moneda; };
    const EstiloCelda deFila1 = MaxRows() > 0 ? Efectivo(col, 1) : EstiloCelda();
    for (int f = 1; f <= MaxRows(); ++f) {
        if (textos.Vacio(f))
            continue;
        const bool propia = d->m_datos.FilaEn(f).meta != nullptr;
        const EstiloCelda estilo = propia ? Efectivo(col, f) : deFila1;
        Medidor* m = propia ? medidor(estilo.fuente) : deColumna;
        if (numerica(estilo)) {
            // Numbers are measured as shown, with their decimals and sign.
            const QByteArray mostrado = TextoMostrado(col, f, estilo).toUtf8();
            maximo = std::max(maximo, m->Ancho(mostrado.constData(), int(mostrado.size())));
        } else {
            maximo = std::max(maximo, m->Ancho(textos.Datos(f), textos.Largo(f)));
        }
    }
    return maximo / QFontMetricsF(font()).averageCharWidth();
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
        for (int c = 1; c <= MaxCols(); ++c)
            d->m_datos.Col(c).ancho = -1;
    } else if (col >= 0 && col <= MaxCols()) {
        d->m_datos.Col(col).ancho = std::max(ancho, 0.0);
        return d->CambioGeometria(col, -1);
    }
    d->CambioGeometria();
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
    if (!oculta)
        q->setColumnWidth(col - 1, q->PixelesDeAncho(q->ColWidth(col)));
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

void vaSpread::Privado::AplicarGeometria()
{
    m_aplicando = true;
    {
    Spread::SilencioCabeceras silencio(q);
    q->verticalHeader()->setDefaultSectionSize(int(std::lround((QFontMetricsF(q->font()).height() + 4))));
    for (int c = 0; c <= std::min(q->MaxCols(), m_modelo->columnCount()); ++c)
        AplicarAnchoColumna(c);
    for (int f = 0; f <= std::min(q->MaxRows(), m_modelo->rowCount()); ++f)
        AplicarFila(f);
    }
    m_aplicando = false;
    m_pendienteGeometria = false;
    q->updateGeometries();
    q->viewport()->update();
    AplicarCongelado();
}
