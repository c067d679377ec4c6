#pragma once
// Storage of the grid control. Texts are kept by column: one UTF-8 pool per
// column and one offset/length pair per row, so a 100,000-row load costs
// little more than its text. Styles are sparse, at four levels (sheet,
// column, row, cell), resolved cell first; setting a property over a range
// clears the narrower settings of that property inside it, so the last
// setting made over a cell is the one it shows. Row 0 is the header row and
// column 0 the row-header column; both are stored like any other.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Cp1252.h"
#include "vaSpreadCampos.h"

namespace Spread {

// A set of properties with their values (64-bit payloads; texts and pictures
// are indexes into the store's pools).
class Estilo {
public:
    bool Vacio() const { return m_mascara == 0; }
    bool Tiene(Campo c) const { return m_mascara & Bit(c); }
    std::uint64_t Valor(Campo c) const { return m_valores[Indice(c)]; }
    void Poner(Campo c, std::uint64_t v);
    void Quitar(Campo c);

private:
    static std::uint32_t Bit(Campo c) { return 1u << unsigned(c); }
    int Indice(Campo c) const;
    std::uint32_t m_mascara = 0;
    std::vector<std::uint64_t> m_valores;
};

// The texts of one column, rows 0..n.
class TextosColumna {
public:
    QString Texto(int fila) const { return QString::fromUtf8(Datos(fila), Largo(fila)); }
    bool Vacio(int fila) const { return Largo(fila) == 0; }
    int Largo(int fila) const   // in UTF-8 bytes
    {
        return fila >= 0 && std::size_t(fila) < m_refs.size() ? int(m_refs[std::size_t(fila)].largo) : 0;
    }
    const char* Datos(int fila) const { return Largo(fila) ? m_pool.constData() + m_refs[std::size_t(fila)].desde : ""; }
    // The texts of rows desde..hasta that have one, in order: f(fila, datos, largo).
    template <typename F> void Recorrer(int desde, int hasta, F&& f) const
    {
        const char* pool = m_pool.constData();
        const auto fin = std::min<std::size_t>(m_refs.size(), std::size_t(std::max(hasta + 1, 0)));
        for (std::size_t i = std::size_t(std::max(desde, 0)); i < fin; ++i)
            if (const Ref r = m_refs[i]; r.largo != 0)
                f(int(i), pool + r.desde, int(r.largo));
    }
    void Poner(int fila, QStringView texto);
    void PonerUtf8(int fila, QByteArrayView texto);
    // Room for the row numbers up to `ultimaFila`.
    void ReservarFilas(int ultimaFila) { m_refs.reserve(std::size_t(ultimaFila) + 1); }
    // The same for a row past the last with a text (a loader's next row),
    // without marking the change: the loader marks it once (Cambio) when
    // its rows are in. With the number of the last row to come known
    // (`ultimaFila`), the pool grows once to what the rows at their mean
    // length need, not by doubling.
    void Anexar(int fila, QByteArrayView texto, int ultimaFila = 0)
    {
        if (texto.isEmpty())
            return;
        if (std::size_t(fila) < m_refs.size())
            return PonerUtf8(fila, texto);
        Agregar(fila, texto.size(), ultimaFila, [&](char* destino) {
            Copiar(destino, texto);
            return texto.size();
        });
    }
    // The same of a text in Windows-1252, written in UTF-8.
    void AnexarCp1252(int fila, QByteArrayView texto, int ultimaFila = 0)
    {
        if (texto.isEmpty())
            return;
        if (std::size_t(fila) < m_refs.size()) {
            QByteArray utf8;
            Plataforma::Cp1252AUtf8(texto.data(), texto.size(), utf8);
            return PonerUtf8(fila, utf8);
        }
        Agregar(fila, 3 * texto.size(), ultimaFila, [&](char* destino) {
            return Plataforma::Cp1252AUtf8(texto.data(), texto.size(), destino) - destino;
        });
    }
    // Marks a change of the texts (see Version).
    void Cambio() { m_version = ++s_versiones; }
    void Truncar(int filas);
    void Insertar(int fila, int cantidad);
    void Borrar(int fila, int cantidad);
    void Permutar(const std::vector<int>& orden, int desde);
    void Limpiar();
    // Gives back the room kept for growth.
    void Ajustar();
    // Changes whenever a text is put, taken or moved in or out; never the
    // same for two different states of any two columns.
    std::uint64_t Version() const { return m_version; }

private:
    struct Ref { std::uint32_t desde = 0, largo = 0; };
    // Room for a text of `largo` bytes at the row (none for an empty one).
    char* Espacio(int fila, qsizetype largo);
    // A text of at most `maximo` bytes at a new row, written by
    // escribir(destino), which tells how many it wrote.
    template <typename F> void Agregar(int fila, qsizetype maximo, int ultimaFila, F&& escribir)
    {
        if (m_usado + maximo > m_pool.size())
            Crecer(fila, maximo, ultimaFila);
        if (std::size_t(fila) > m_refs.size())
            m_refs.resize(std::size_t(fila));   // the rows between without a text
        char* pool = m_pool.data();
        const qsizetype largo = escribir(pool + m_usado);
        m_refs.push_back({std::uint32_t(m_usado), std::uint32_t(largo)});
        m_usado += largo;
        // A grid's columns are filled side by side, more streams than the
        // processor follows alone: the lines they write next are asked ahead.
        PedirAdelante(m_refs.data() + m_refs.size());
        PedirAdelante(pool + m_usado);
    }
    // The line of memory 256 bytes past p, to be written soon (its address
    // made as a number: it may lie past the end of p's block).
    static void PedirAdelante(const void* p)
    {
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(p) + 256), 1);
    }
    // A larger pool for a text of `largo` bytes at a new row (see Anexar).
    void Crecer(int fila, qsizetype largo, int ultimaFila);
    // Drops the texts no row holds (when they are most of the pool, after a
    // change), keeping room for `sala` bytes.
    void Compactar(qsizetype sala = 0);
    void CompactarSiSobra()
    {
        if (m_basura > 65536 && m_basura > m_usado / 2)
            Compactar();
    }
    // A short text in a few moves, a long one by memcpy.
    static void Copiar(char* destino, QByteArrayView texto)
    {
        const std::size_t n = std::size_t(texto.size());
        const char* origen = texto.data();
        if (n >= 8 && n <= 16) {
            std::uint64_t a, b;
            std::memcpy(&a, origen, 8);
            std::memcpy(&b, origen + n - 8, 8);
            std::memcpy(destino, &a, 8);
            std::memcpy(destino + n - 8, &b, 8);
        } else if (n >= 4 && n < 8) {
            std::uint32_t a, b;
            std::memcpy(&a, origen, 4);
            std::memcpy(&b, origen + n - 4, 4);
            std::memcpy(destino, &a, 4);
            std::memcpy(destino + n - 4, &b, 4);
        } else {
            std::memcpy(destino, origen, n);
        }
    }
    static inline std::uint64_t s_versiones = 0;
    std::uint64_t m_version = 0;
    QByteArray m_pool;
    qsizetype m_usado = 0;   // bytes of the pool in use, the texts no row holds among them
    std::vector<Ref> m_refs;
    qsizetype m_basura = 0;
};

struct MetaFila {
    Estilo fila;
    std::vector<std::pair<int, Estilo>> celdas;   // sorted by column
    double alto = -1;                             // row height; -1 the default
    const Estilo* Celda(int col) const;
    Estilo* Celda(int col);
    Estilo& CeldaCrear(int col);
    bool Vacia() const { return fila.Vacio() && celdas.empty() && alto < 0; }
};

struct Fila {
    std::unique_ptr<MetaFila> meta;
    bool oculta = false;
};

struct Columna {
    Estilo estilo;
    double ancho = -1;        // -1 the default width
    bool anchoUsuario = false; // the user resized it: shown as it stands
    bool oculta = false;
    TextosColumna textos;
};

class Almacen {
public:
    Almacen();

    int Filas() const { return int(m_filas.size()) - 1; }
    int Columnas() const { return int(m_columnas.size()) - 1; }
    void SetFilas(int n);
    void SetColumnas(int n);
    void InsertarFilas(int fila, int cantidad);
    void BorrarFilas(int fila, int cantidad);
    void InsertarColumnas(int col, int cantidad);
    void BorrarColumnas(int col, int cantidad);
    // Exchanges the texts and settings of two columns; widths stay in place.
    void IntercambiarColumnas(int a, int b);
    // Reorders data rows 1..n: row i receives the row that was orden[i - 1].
    void PermutarFilas(const std::vector<int>& orden);
    void Ajustar();

    QString Texto(int col, int fila) const { return m_columnas[col].textos.Texto(fila); }
    const TextosColumna& Textos(int col) const { return m_columnas[col].textos; }
    void SetTexto(int col, int fila, QStringView texto) { m_columnas[col].textos.Poner(fila, texto); }
    void SetTextoUtf8(int col, int fila, QByteArrayView texto) { m_columnas[col].textos.PonerUtf8(fila, texto); }
    void AnexarUtf8(int col, int fila, QByteArrayView texto) { m_columnas[col].textos.Anexar(fila, texto, m_ultimaPrevista); }
    void AnexarCp1252(int col, int fila, QByteArrayView texto)
    {
        m_columnas[col].textos.AnexarCp1252(fila, texto, m_ultimaPrevista);
    }
    // One data row more, without settings or texts.
    void AgregarFila() { m_filas.emplace_back(); }
    // The rows a loader expects to add up to `ultimaFila` (0: not known).
    void PreverFilas(int ultimaFila);

    // Levels: col -1 all columns, fila -1 all data rows (and rows to come).
    void Aplicar(int col, int fila, int col2, int fila2, Campo campo, std::uint64_t valor);
    bool Resolver(int col, int fila, Campo campo, std::uint64_t* valor) const;
    // What a column gives rows without settings of their own.
    bool ResolverColumna(int col, Campo campo, std::uint64_t* valor) const;

    // The settings that apply to a cell, narrowest first, for resolving
    // many properties of one cell at once.
    struct Capas {
        const Estilo* nivel[4] = {};
        int cantidad = 0;
        bool Tomar(Campo campo, std::uint64_t* valor) const
        {
            for (int i = 0; i < cantidad; ++i)
                if (nivel[i]->Tiene(campo)) {
                    *valor = nivel[i]->Valor(campo);
                    return true;
                }
            return false;
        }
    };
    Capas CapasDe(int col, int fila) const;

    Columna& Col(int col) { return m_columnas[col]; }
    const Columna& Col(int col) const { return m_columnas[col]; }
    Fila& FilaEn(int fila) { return m_filas[fila]; }
    const Fila& FilaEn(int fila) const { return m_filas[fila]; }
    MetaFila& Meta(int fila);

    // Pools for the properties whose values are texts or pictures.
    std::uint64_t IndiceTexto(const QString& texto);
    const QString& TextoDe(std::uint64_t indice) const { return m_textos[qsizetype(indice)]; }
    std::uint64_t IndiceImagen(const QPixmap& imagen);
    const QPixmap& ImagenDe(std::uint64_t indice) const { return m_imagenes[qsizetype(indice)]; }

private:
    void AplicarHoja(Campo campo, std::uint64_t valor);
    void AplicarColumna(int col, Campo campo, std::uint64_t valor);
    void AplicarFila(int fila, Campo campo, std::uint64_t valor);
    void AplicarCelda(int col, int fila, Campo campo, std::uint64_t valor);

    Estilo m_hoja;
    std::vector<Columna> m_columnas;   // 0..MaxCols
    std::vector<Fila> m_filas;         // 0..MaxRows
    int m_ultimaPrevista = 0;          // see PreverFilas
    QStringList m_textos;
    QHash<QString, std::uint64_t> m_indiceTextos;
    QList<QPixmap> m_imagenes;
};

} // namespace Spread
