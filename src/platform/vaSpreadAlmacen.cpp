#include "vaSpreadAlmacen.h"

#include <QStringEncoder>
#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace Spread {

// ---- Estilo

int Estilo::Indice(Campo c) const { return std::popcount(m_mascara & (Bit(c) - 1)); }

void Estilo::Poner(Campo c, std::uint64_t v)
{
    const int i = Indice(c);
    if (Tiene(c)) {
        m_valores[i] = v;
        return;
    }
    m_valores.insert(m_valores.begin() + i, v);
    m_mascara |= Bit(c);
}

void Estilo::Quitar(Campo c)
{
    if (!Tiene(c))
        return;
    m_valores.erase(m_valores.begin() + Indice(c));
    m_mascara &= ~Bit(c);
}

// ---- TextosColumna

namespace {
namespace vaSpreadAlmacenInterno {
qsizetype LargoUtf8(QStringView texto)
{
    qsizetype largo = 0;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        largo += u < 0x80 ? 1 : u < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    }
    return largo;
}
} // namespace vaSpreadAlmacenInterno
} // namespace

char* TextosColumna::Espacio(int fila, qsizetype largo)
{
    if (std::size_t(fila) == m_refs.size()) {
        if (largo == 0)
            return nullptr;
        m_refs.emplace_back();
    } else if (std::size_t(fila) > m_refs.size()) {
        if (largo == 0)
            return nullptr;
        m_refs.resize(std::size_t(fila) + 1);
    }
    Cambio();
    Ref& r = m_refs[fila];
    if (qsizetype(r.largo) >= largo) {
        m_basura += r.largo - largo;   // fits where the old text was
    } else {
        m_basura += r.largo;
        // The pool is as large as its room; the texts fill it up to m_usado.
        if (m_pool.size() < m_usado + largo)
            Crecer(fila, largo, 0);
        r.desde = std::uint32_t(m_usado);
        m_usado += largo;
    }
    r.largo = std::uint32_t(largo);
    if (largo == 0) {
        r.desde = 0;
        return nullptr;
    }
    return m_pool.data() + r.desde;
}

void TextosColumna::Crecer(int fila, qsizetype largo, int ultimaFila)
{
    const qsizetype necesario = m_usado + largo;
    qsizetype sala = std::max<qsizetype>(2 * m_pool.size(), necesario + 256);
    // The rows to come at the mean length of those in, and a quarter more
    // (the first rows' texts are often the shortest); a shorter guess grows
    // again the same way. The room kept past the texts is given back when
    // the load ends (Ajustar). Texts lie within 4 GB of the pool's start.
    constexpr int kFilasDeMuestra = 16;
    if (ultimaFila > fila && fila >= kFilasDeMuestra) {
        const double porFila = double(necesario) / fila;
        const double previsto = std::min(porFila * ultimaFila * 1.25, double(std::numeric_limits<std::uint32_t>::max()));
        sala = std::max(necesario + 256, qsizetype(previsto));
    }
    m_pool.resize(sala);
}

void TextosColumna::Poner(int fila, QStringView texto)
{
    using namespace vaSpreadAlmacenInterno;
    const qsizetype largo = LargoUtf8(texto);
    if (char* destino = Espacio(fila, largo)) {
        if (largo == texto.size())
            std::transform(texto.utf16(), texto.utf16() + largo, destino, [](char16_t u) { return char(u); });
        else
            QStringEncoder(QStringEncoder::Utf8).appendToBuffer(destino, texto);
    }
    CompactarSiSobra();
}

void TextosColumna::PonerUtf8(int fila, QByteArrayView texto)
{
    if (char* destino = Espacio(fila, texto.size()))
        std::memcpy(destino, texto.data(), std::size_t(texto.size()));
    CompactarSiSobra();
}

void TextosColumna::Compactar(qsizetype sala)
{
    QByteArray nuevo;
    nuevo.reserve(std::max(m_usado - m_basura, sala));
    for (Ref& r : m_refs) {
        const auto desde = std::uint32_t(nuevo.size());
        nuevo.append(m_pool.constData() + r.desde, r.largo);
        r.desde = r.largo ? desde : 0;
    }
    m_usado = nuevo.size();
    if (sala > m_usado)
        nuevo.resize(sala);
    m_pool = std::move(nuevo);
    m_basura = 0;
}

void TextosColumna::Truncar(int filas)
{
    if (std::size_t(filas) >= m_refs.size())
        return;
    for (std::size_t i = std::size_t(filas); i < m_refs.size(); ++i)
        m_basura += m_refs[i].largo;
    Cambio();
    m_refs.resize(std::size_t(filas));
    if (m_refs.empty())
        Limpiar();
    else if (filas == 1 && m_basura > m_usado / 2)
        Compactar(m_pool.size());   // a reload keeps the header, and the room for the rows to come
}

void TextosColumna::Insertar(int fila, int cantidad)
{
    if (std::size_t(fila) < m_refs.size()) {
        m_refs.insert(m_refs.begin() + fila, std::size_t(cantidad), Ref());
        Cambio();
    }
}

void TextosColumna::Borrar(int fila, int cantidad)
{
    if (std::size_t(fila) >= m_refs.size())
        return;
    const auto fin = std::min(m_refs.size(), std::size_t(fila) + std::size_t(cantidad));
    for (auto i = std::size_t(fila); i < fin; ++i)
        m_basura += m_refs[i].largo;
    Cambio();
    m_refs.erase(m_refs.begin() + fila, m_refs.begin() + qsizetype(fin));
}

void TextosColumna::Permutar(const std::vector<int>& orden, int desde)
{
    if (m_refs.size() <= std::size_t(desde))
        return;
    m_refs.resize(orden.size() + std::size_t(desde));
    std::vector<Ref> nuevas(orden.size());
    for (std::size_t i = 0; i < orden.size(); ++i)
        nuevas[i] = m_refs[std::size_t(orden[i])];
    std::copy(nuevas.begin(), nuevas.end(), m_refs.begin() + desde);
}

void TextosColumna::Ajustar()
{
    if (m_basura > m_usado / 4)
        Compactar();
    m_pool.resize(m_usado);
    m_pool.squeeze();
    m_refs.shrink_to_fit();
}

void TextosColumna::Limpiar()
{
    m_pool = QByteArray();
    m_usado = 0;
    m_refs.clear();
    m_basura = 0;
    Cambio();
}

// ---- MetaFila

const Estilo* MetaFila::Celda(int col) const
{
    auto it = std::lower_bound(celdas.begin(), celdas.end(), col,
                               [](const auto& e, int c) { return e.first < c; });
    return it != celdas.end() && it->first == col ? &it->second : nullptr;
}

Estilo* MetaFila::Celda(int col)
{
    return const_cast<Estilo*>(std::as_const(*this).Celda(col));
}

Estilo& MetaFila::CeldaCrear(int col)
{
    auto it = std::lower_bound(celdas.begin(), celdas.end(), col,
                               [](const auto& e, int c) { return e.first < c; });
    if (it == celdas.end() || it->first != col)
        it = celdas.insert(it, {col, Estilo()});
    return it->second;
}

namespace {
namespace vaSpreadAlmacenInterno {
// Drops a property from the cell settings of a row (header column kept
// when desdeCol is 1); entries left empty go.
void QuitarDeCeldas(MetaFila& m, int desdeCol, int hastaCol, Campo campo)
{
    for (auto& [col, estilo] : m.celdas)
        if (col >= desdeCol && col <= hastaCol)
            estilo.Quitar(campo);
    std::erase_if(m.celdas, [](const auto& e) { return e.second.Vacio(); });
}
} // namespace vaSpreadAlmacenInterno
} // namespace

// ---- Almacen

Almacen::Almacen() : m_columnas(1), m_filas(1) {}

MetaFila& Almacen::Meta(int fila)
{
    auto& meta = m_filas[fila].meta;
    if (!meta)
        meta = std::make_unique<MetaFila>();
    return *meta;
}

void Almacen::SetFilas(int n)
{
    n = std::max(n, 0);
    for (auto& c : m_columnas)
        c.textos.Truncar(n + 1);
    m_filas.resize(std::size_t(n) + 1);
}

void Almacen::SetColumnas(int n)
{
    n = std::max(n, 0);
    m_columnas.resize(std::size_t(n) + 1);
    for (auto& f : m_filas)
        if (f.meta)
            std::erase_if(f.meta->celdas, [n](const auto& e) { return e.first > n; });
}

void Almacen::InsertarFilas(int fila, int cantidad)
{
    for (auto& c : m_columnas)
        c.textos.Insertar(fila, cantidad);
    std::vector<Fila> nuevas(static_cast<std::size_t>(cantidad));
    m_filas.insert(m_filas.begin() + fila, std::make_move_iterator(nuevas.begin()),
                   std::make_move_iterator(nuevas.end()));
}

void Almacen::BorrarFilas(int fila, int cantidad)
{
    cantidad = std::min(cantidad, Filas() - fila + 1);
    if (fila < 1 || cantidad <= 0)
        return;
    for (auto& c : m_columnas)
        c.textos.Borrar(fila, cantidad);
    m_filas.erase(m_filas.begin() + fila, m_filas.begin() + fila + cantidad);
}

void Almacen::InsertarColumnas(int col, int cantidad)
{
    m_columnas.insert(m_columnas.begin() + col, std::size_t(cantidad), Columna());
    for (auto& f : m_filas)
        if (f.meta)
            for (auto& e : f.meta->celdas)
                if (e.first >= col)
                    e.first += cantidad;
}

void Almacen::BorrarColumnas(int col, int cantidad)
{
    cantidad = std::min(cantidad, Columnas() - col + 1);
    if (col < 1 || cantidad <= 0)
        return;
    m_columnas.erase(m_columnas.begin() + col, m_columnas.begin() + col + cantidad);
    for (auto& f : m_filas) {
        if (!f.meta)
            continue;
        auto& celdas = f.meta->celdas;
        std::erase_if(celdas, [&](const auto& e) { return e.first >= col && e.first < col + cantidad; });
        for (auto& e : celdas)
            if (e.first >= col + cantidad)
                e.first -= cantidad;
    }
}

void Almacen::IntercambiarColumnas(int a, int b)
{
    if (a == b)
        return;
    std::swap(m_columnas[a].estilo, m_columnas[b].estilo);
    std::swap(m_columnas[a].textos, m_columnas[b].textos);
    for (auto& f : m_filas) {
        if (!f.meta)
            continue;
        auto& celdas = f.meta->celdas;
        bool cambio = false;
        for (auto& e : celdas)
            if (e.first == a || e.first == b) {
                e.first = e.first == a ? b : a;
                cambio = true;
            }
        if (cambio)
            std::sort(celdas.begin(), celdas.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    }
}

void Almacen::PermutarFilas(const std::vector<int>& orden)
{
    for (auto& c : m_columnas)
        c.textos.Permutar(orden, 1);
    std::vector<Fila> nuevas(orden.size());
    for (std::size_t i = 0; i < orden.size(); ++i)
        nuevas[i] = std::move(m_filas[std::size_t(orden[i])]);
    std::move(nuevas.begin(), nuevas.end(), m_filas.begin() + 1);
}

void Almacen::PreverFilas(int ultimaFila)
{
    m_ultimaPrevista = ultimaFila > Filas() ? ultimaFila : 0;
    if (m_ultimaPrevista == 0)
        return;
    m_filas.reserve(std::size_t(ultimaFila) + 1);
    for (auto& c : m_columnas)
        c.textos.ReservarFilas(ultimaFila);
}

void Almacen::Ajustar()
{
    for (auto& c : m_columnas)
        c.textos.Ajustar();
    m_filas.shrink_to_fit();
}

void Almacen::Aplicar(int col, int fila, int col2, int fila2, Campo campo, std::uint64_t valor)
{
    if (col == -1 && fila == -1)
        return AplicarHoja(campo, valor);
    if (fila == -1) {
        for (int c = col; c <= col2; ++c)
            AplicarColumna(c, campo, valor);
        return;
    }
    if (col == -1) {
        for (int f = fila; f <= fila2; ++f)
            AplicarFila(f, campo, valor);
        return;
    }
    for (int f = fila; f <= fila2; ++f)
        for (int c = col; c <= col2; ++c)
            AplicarCelda(c, f, campo, valor);
}

void Almacen::AplicarHoja(Campo campo, std::uint64_t valor)
{
    using namespace vaSpreadAlmacenInterno;
    m_hoja.Poner(campo, valor);
    for (std::size_t c = 1; c < m_columnas.size(); ++c)
        m_columnas[c].estilo.Quitar(campo);
    for (std::size_t f = 1; f < m_filas.size(); ++f) {
        if (auto* m = m_filas[f].meta.get()) {
            m->fila.Quitar(campo);
            QuitarDeCeldas(*m, 1, Columnas(), campo);
        }
    }
}

void Almacen::AplicarColumna(int col, Campo campo, std::uint64_t valor)
{
    using namespace vaSpreadAlmacenInterno;
    m_columnas[col].estilo.Poner(campo, valor);
    for (std::size_t f = 1; f < m_filas.size(); ++f) {
        auto* m = m_filas[f].meta.get();
        if (!m)
            continue;
        QuitarDeCeldas(*m, col, col, campo);
        // A row setting would otherwise win over this newer column setting.
        if (col > 0 && m->fila.Tiene(campo))
            m->CeldaCrear(col).Poner(campo, valor);
    }
}

void Almacen::AplicarFila(int fila, Campo campo, std::uint64_t valor)
{
    using namespace vaSpreadAlmacenInterno;
    MetaFila& m = Meta(fila);
    m.fila.Poner(campo, valor);
    QuitarDeCeldas(m, fila == 0 ? 0 : 1, Columnas(), campo);
}

void Almacen::AplicarCelda(int col, int fila, Campo campo, std::uint64_t valor)
{
    Meta(fila).CeldaCrear(col).Poner(campo, valor);
}

Almacen::Capas Almacen::CapasDe(int col, int fila) const
{
    Capas capas;
    auto sumar = [&](const Estilo* e) {
        if (e && !e->Vacio())
            capas.nivel[capas.cantidad++] = e;
    };
    const MetaFila* m = m_filas[fila].meta.get();
    if (m)
        sumar(m->Celda(col));
    // Header cells take only their own row's or column's settings.
    if (fila == 0) {
        sumar(m ? &m->fila : nullptr);
    } else if (col == 0) {
        sumar(&m_columnas[0].estilo);
    } else {
        sumar(m ? &m->fila : nullptr);
        sumar(&m_columnas[col].estilo);
        sumar(&m_hoja);
    }
    return capas;
}

bool Almacen::Resolver(int col, int fila, Campo campo, std::uint64_t* valor) const
{
    return CapasDe(col, fila).Tomar(campo, valor);
}

bool Almacen::ResolverColumna(int col, Campo campo, std::uint64_t* valor) const
{
    for (const Estilo* e : {&m_columnas[col].estilo, &m_hoja}) {
        if (e->Tiene(campo)) {
            *valor = e->Valor(campo);
            return true;
        }
    }
    return false;
}

std::uint64_t Almacen::IndiceTexto(const QString& texto)
{
    auto it = m_indiceTextos.constFind(texto);
    if (it != m_indiceTextos.constEnd())
        return *it;
    const auto i = std::uint64_t(m_textos.size());
    m_textos.append(texto);
    m_indiceTextos.insert(texto, i);
    return i;
}

std::uint64_t Almacen::IndiceImagen(const QPixmap& imagen)
{
    for (qsizetype i = 0; i < m_imagenes.size(); ++i)
        if (m_imagenes[i].cacheKey() == imagen.cacheKey())
            return std::uint64_t(i);
    m_imagenes.append(imagen);
    return std::uint64_t(m_imagenes.size() - 1);
}

} // namespace Spread
