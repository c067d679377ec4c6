#include "Resultados.h"

#include <charconv>
#include <limits>

namespace Servidor {

void ConjuntoResultados::AgregarEntero(qint64 v)
{
    Celda& c = celdas.emplace_back();
    c.tipo = Celda::Entero;
    c.entero = v;
}

void ConjuntoResultados::AgregarReal(double v)
{
    Celda& c = celdas.emplace_back();
    c.tipo = Celda::Real;
    c.real = v;
}

void ConjuntoResultados::AgregarNulo() { celdas.emplace_back(); }

void ConjuntoResultados::AgregarBytes(Celda::Tipo tipo, const char* datos, qsizetype largo)
{
    Celda& c = celdas.emplace_back();
    c.tipo = tipo;
    c.bytes.inicio = quint32(almacen.size());
    c.bytes.largo = quint32(largo);
    almacen.append(datos, size_t(largo));
    // Offsets are 32-bit: a result set holds up to 4 GB of text.
    Q_ASSERT(almacen.size() <= std::numeric_limits<quint32>::max());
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
        if (celda.tipo == Celda::Entero && columna.escala == 0)
            r = std::to_chars(destino, limite, celda.entero);
        else
            r = std::to_chars(destino, limite, real, std::chars_format::fixed, columna.escala);
        break;
    case 7:  // REAL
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
    if (r.ec != std::errc())
        r = std::to_chars(destino, limite, real);
    return r.ptr - destino;
}

} // namespace Servidor
