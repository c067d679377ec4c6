// The grid's column widths and row heights, hidden columns and rows, and
// the header row and column.
#include "vaSpread.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "AjusteColumnas.h"
#include "vaSpreadPrivado.h"

namespace {
namespace vaSpread_GeometriaInterno {

constexpr int kMargenCelda = 4;   // pixels of padding inside a column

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

double vaSpread::Privado::AnchoDatos(int col) const
{
    using Medidor = Plataforma::MedidorTexto;
    const auto& textos = m_datos.Textos(col);
    QHash<QString, std::shared_ptr<Medidor>> medidores;
    auto medidor = [&](const QFont& f) {
        auto& m = medidores[f.key()];
        if (!m)
            m = std::make_shared<Medidor>(f);
        return m.get();
    };
    double maximo = 0;
    const int filas = q->MaxRows();
    Medidor* deColumna = medidor(filas > 0 ? q->Efectivo(col, 1).fuente : q->font());
    const auto numerica = [](const EstiloCelda& e) { return e.tipo == TipoCelda::Decimal || e.tipo == TipoCelda::Moneda; };
    const EstiloCelda deFila1 = filas > 0 ? q->Efectivo(col, 1) : EstiloCelda();
    for (int f = 1; f <= filas; ++f) {
        if (textos.Vacio(f))
            continue;
        const bool propia = m_datos.FilaEn(f).meta != nullptr;
        const EstiloCelda estilo = propia ? q->Efectivo(col, f) : deFila1;
        Medidor* m = propia ? medidor(estilo.fuente) : deColumna;
        if (numerica(estilo)) {
            // Numbers are measured as shown, with their decimals and sign.
            maximo = std::max(maximo, m->Ancho(q->TextoMostrado(col, f, estilo)));
        } else {
            maximo = std::max(maximo, m->AnchoUtf8(textos.Datos(f), textos.Largo(f)));
        }
    }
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
    return Plataforma::AnchosEnPanel(columnas, espacio, [this](int i) { return ContenidoPixeles(i + 1); });
}

void vaSpread::Privado::AjustarAnchos()
{
    m_ajusteProgramado = false;
    if (!m_redibujar || m_pendienteEstructura)
        return;   // when the changes are published
    m_anchoPanel = q->viewport()->width();
    // A grid not shown yet has no pane to fill: its widths and headers only.
    const QList<double> anchos =
        AnchosMostrados(q->isVisible() ? m_anchoPanel : 0, !q->horizontalHeader()->isHidden());
    const int columnas = std::min(q->MaxCols(), m_modelo->columnCount());
    QList<int> cambian;
    for (int c = 1; c <= columnas; ++c)
        if (!q->isColumnHidden(c - 1) && anchos[c - 1] > 0 && q->columnWidth(c - 1) != int(anchos[c - 1]))
            cambian << c;
    if (cambian.isEmpty())
        return;
    m_aplicando = true;
    {
        Spread::SilencioCabeceras silencio(q);
        for (int c : cambian)
            q->setColumnWidth(c - 1, int(anchos[c - 1]));
    }
    m_aplicando = false;
    AplicarCongelado();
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
