/*
 * Grows the two stores behind a result set, cells in blocks and value bytes in pieces, and writes
 * number cells as text. The inline filling methods in the header come here only when the current
 * block or piece has no room left. Blocks hold whole rows, which lets a row be read as one run of
 * cells.
 */
#include "Resultados.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "Dialecto.h"

namespace Servidor {

void ConjuntoResultados::Crecer()
{
    const size_t ancho = std::max<size_t>(1, columnas.size());
    // With 3 columns this is 16384 / 3 = 5461 rows, so 16383 cells; a row wider than the limit
    // still gets a block of its own.
    if (celdasPorBloque == 0)
        celdasPorBloque = std::max<size_t>(1, kCeldasPorBloque / ancho) * ancho;
    if (bloques.size() <= 1 && capacidadPrimero < celdasPorBloque) {
        // The first block grows by doubling, in whole rows, so a small set holds little.
        const size_t nueva = capacidadPrimero == 0 ? ancho : std::min(celdasPorBloque, 2 * capacidadPrimero);
        auto bloque = std::make_unique<Celda[]>(nueva);
        if (!bloques.empty())
            std::copy_n(bloques[0].get(), total, bloque.get());
        else
            bloques.emplace_back();
        bloques[0] = std::move(bloque);
        capacidadPrimero = nueva;
        // Filling goes on right behind the copied cells. A pointer got from Fila before this copy
        // is no longer valid, while text bytes stay where they were.
        libre = bloques[0].get() + total;
        finBloque = bloques[0].get() + nueva;
        return;
    }
    // These cells still start out empty, because Celda's own constructor runs; AgregarNulo counts
    // on that.
    bloques.push_back(std::make_unique_for_overwrite<Celda[]>(celdasPorBloque));
    libre = bloques.back().get();
    finBloque = libre + celdasPorBloque;
}

char* ConjuntoResultados::LugarNuevo(size_t n)
{
    // A long value gets a piece of its own; the current one goes on being filled.
    if (n > kBytesPorPedazo / 4) {
        almacen.push_back(std::make_unique_for_overwrite<char[]>(n));
        return almacen.back().get();
    }
    // A first value of 10 bytes makes a piece of 64 with 54 left; a next value of 60 makes one of
    // 128 and gives up those 54.
    pedazo = std::max(n, pedazo == 0 ? kPedazoMinimo : std::min(2 * pedazo, kBytesPorPedazo));
    almacen.push_back(std::make_unique_for_overwrite<char[]>(pedazo));
    char* const lugar = almacen.back().get();
    libreAlmacen = lugar + n;
    restante = pedazo - n;
    return lugar;
}

qsizetype EscribirNumero(const Celda& celda, const Columna& columna, char* destino)
{
    char* const limite = destino + kLargoNumero;
    const double real = celda.tipo == Celda::Entero ? double(celda.entero) : celda.real;
    std::to_chars_result r{};
    switch (columna.tipoSql) {
    case -7:  // BIT
        destino[0] = (celda.tipo == Celda::Entero ? celda.entero != 0 : real != 0) ? '1' : '0';
        return 1;
    case 2:  // NUMERIC, DECIMAL: the scale's digits
    case 3:
        if (celda.tipo == Celda::Real) {
            // The decimal the number stands for, not its binary expansion.
            const QByteArray texto = DecimalRedondeado(real, columna.escala);
            if (texto.size() <= kLargoNumero) {
                std::memcpy(destino, texto.constData(), size_t(texto.size()));
                return texto.size();
            }
        }
        if (celda.tipo == Celda::Entero && columna.escala == 0)
            r = std::to_chars(destino, limite, celda.entero);
        else
            r = std::to_chars(destino, limite, real, std::chars_format::fixed, columna.escala);
        break;
    case 7:  // REAL
        // Narrowed first, so that 0.1 gives "0.1" and not the longer digits of its double.
        r = std::to_chars(destino, limite, float(real));
        break;
    case 4:
    case 5:
    case -6:
    case -5:
        r = celda.tipo == Celda::Entero ? std::to_chars(destino, limite, celda.entero)
                                        : std::to_chars(destino, limite, qint64(real));
        break;
    default:
        r = celda.tipo == Celda::Entero ? std::to_chars(destino, limite, celda.entero)
                                        : std::to_chars(destino, limite, real);
        break;
    }
    // 1e300 in fixed notation does not fit in 64 characters; its shortest form, "1e+300", does.
    if (r.ec != std::errc())
        r = std::to_chars(destino, limite, real);
    return r.ptr - destino;
}

} // namespace Servidor
