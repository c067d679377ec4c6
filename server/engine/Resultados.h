#pragma once
// What the execution of one call text gives: result sets buffered as typed
// values, informational messages, errors and return values, in the order the
// server produced them.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace Servidor {

// A driver message: SQLSTATE, native error number, text.
struct Diagnostico {
    QByteArray estado;
    qint32 nativo = 0;
    QString texto;
};

struct Columna {
    QByteArray nombre;       // UTF-8, as the client sees it
    short tipoSql = 12;      // ODBC 2 SQL type code
    qint64 precision = 0;    // column size (SQLDescribeCol)
    short escala = 0;        // decimal digits
    qint64 largo = 0;        // SQL_COLUMN_LENGTH
    qint64 relleno = 0;      // CHAR(n): values come blank-padded to n
};

// One cell: its storage class and the value; text and blobs point into the
// result set's byte store, which never moves.
struct Celda {
    enum Tipo : quint8 { Nulo, Entero, Real, Texto, Binario };
    union {
        qint64 entero;
        double real;
        const char* bytes;
    };
    quint32 largo = 0;  // bytes of a text or blob
    Tipo tipo = Nulo;
    // Of a text: no byte past 0x7F, and then none below 0x20 either.
    enum Clase : quint8 { Ascii = 1, SinControles = 2 };
    quint8 clase = 0;
    Celda() : entero(0) {}
};

// The rows of one result set, row by row. Cells are kept in blocks of
// whole rows (the first one grows with the data, so a small set holds
// little); text and blob bytes in a store whose pieces never move, so cells
// can point into it: the first piece as small as its first value allows,
// each later one twice the last up to a cap. The columns are set before the
// first cell.
class ConjuntoResultados {
public:
    std::vector<Columna> columnas;

    qsizetype Filas() const { return columnas.empty() ? 0 : qsizetype(total / columnas.size()); }
    // The row's cells, one per column, side by side.
    const Celda* Fila(qsizetype fila) const
    {
        const size_t i = size_t(fila) * columnas.size();
        return bloques[i / celdasPorBloque].get() + i % celdasPorBloque;
    }
    const Celda& En(qsizetype fila, qsizetype columna) const { return Fila(fila)[columna]; }

    // Filling, row by row.
    void AgregarEntero(qint64 v) { Nueva(Celda::Entero).entero = v; }
    void AgregarReal(double v) { Nueva(Celda::Real).real = v; }
    void AgregarNulo() { Nueva(Celda::Nulo); }
    void AgregarBytes(Celda::Tipo tipo, const char* datos, qsizetype largo)
    {
        Celda& c = Nueva(tipo);
        // Text and blobs are at most 2 GB, as SQLite holds them.
        c.largo = quint32(largo);
        // An empty value points at no store (SQLite gives an empty blob as null).
        c.clase = Celda::Ascii | Celda::SinControles;
        c.bytes = largo == 0 ? "" : Guardar(datos, size_t(largo), c.clase);
    }

private:
    static constexpr size_t kCeldasPorBloque = size_t(1) << 14;  // at most, in whole rows
    static constexpr size_t kPedazoMinimo = 64;            // bytes of the store's smallest piece
    static constexpr size_t kBytesPorPedazo = 256 * 1024;  // the largest piece

    Celda& Nueva(Celda::Tipo tipo)
    {
        if (libre == finBloque)
            Crecer();
        Celda& c = *libre++;   // set empty when its block was made
        c.tipo = tipo;
        ++total;
        return c;
    }
    // Room for more cells: the first block twice as large, or a new one.
    void Crecer();
    // Copies a value's bytes to the store, telling their class on the way;
    // where they are.
    const char* Guardar(const char* datos, size_t n, quint8& clase)
    {
        char* const destino = Lugar(n);
        // Eight bytes at a time and the last eight again, four and four for
        // a short value; each word also read for a high bit and, in ASCII,
        // for a byte below 0x20 (it borrows from its own high bit). Bytes
        // past a short value count as spaces.
        constexpr std::uint64_t kAltos = 0x8080808080808080u, kEspacios = 0x2020202020202020u;
        std::uint64_t todos = 0, controles = 0;
        const auto sumar = [&todos, &controles](std::uint64_t x) {
            todos |= x;
            controles |= (x - kEspacios) & ~x;
        };
        if (n >= 8) {
            std::uint64_t w;
            for (size_t i = 0; i + 8 < n; i += 8) {
                std::memcpy(&w, datos + i, 8);
                std::memcpy(destino + i, &w, 8);
                sumar(w);
            }
            std::memcpy(&w, datos + n - 8, 8);
            std::memcpy(destino + n - 8, &w, 8);
            sumar(w);
        } else if (n >= 4) {
            std::uint32_t a, z;
            std::memcpy(&a, datos, 4);
            std::memcpy(&z, datos + n - 4, 4);
            std::memcpy(destino, &a, 4);
            std::memcpy(destino + n - 4, &z, 4);
            sumar(std::uint64_t(a) | std::uint64_t(z) << 32);
        } else {
            std::uint64_t x = kEspacios;
            std::memcpy(&x, datos, n);
            std::memcpy(destino, datos, n);
            sumar(x);
        }
        const bool ascii = (todos & kAltos) == 0;
        clase = quint8((ascii ? Celda::Ascii : 0) | (ascii && (controles & kAltos) == 0 ? Celda::SinControles : 0));
        return destino;
    }
    // Room for n bytes in the store.
    char* Lugar(size_t n)
    {
        if (n > restante)
            return LugarNuevo(n);
        char* const lugar = libreAlmacen;
        libreAlmacen += n;
        restante -= n;
        return lugar;
    }
    char* LugarNuevo(size_t n);

    std::vector<std::unique_ptr<Celda[]>> bloques;
    size_t celdasPorBloque = 0;
    size_t capacidadPrimero = 0;
    Celda* libre = nullptr;      // the next cell of the last block
    Celda* finBloque = nullptr;
    size_t total = 0;
    std::vector<std::unique_ptr<char[]>> almacen;
    size_t pedazo = 0;     // size of the store's last regular piece
    char* libreAlmacen = nullptr;
    size_t restante = 0;
};

// Writes a number cell as text the way a driver converts the column's type to
// characters (NUMERIC/DECIMAL with their scale, BIT as 1/0); answers the
// length. `destino` holds at least kLargoNumero bytes.
constexpr qsizetype kLargoNumero = 64;
qsizetype EscribirNumero(const Celda& celda, const Columna& columna, char* destino);

struct Evento {
    enum Tipo { Mensaje, Resultado, Error, Retorno };
    Tipo tipo = Mensaje;
    Diagnostico diagnostico;                         // Mensaje, Error
    std::shared_ptr<const ConjuntoResultados> resultado;  // Resultado
    int parametro = 0;                                // Retorno: the parameter marker's number
    qint32 valor = 0;                                 // Retorno
};

struct Respuesta {
    std::vector<Evento> eventos;
};

} // namespace Servidor
