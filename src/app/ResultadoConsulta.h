#pragma once
// The query buffer of the application object: the columns and every row of
// the last result set loaded, as text, with one current row (0 = none).
// Columns and rows are counted from 1.

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

#include "db/Odbc.h"
#include "platform/Cp1252.h"

// Text values, columns 1..Columnas() by rows 1..Filas(). Cells are kept in
// blocks of a fixed count (the first one grows with the data, so a small
// result holds little), each pointing at its characters in pieces that never
// move: a result of 100,000 rows costs a few hundred allocations. Copies
// share the characters and the cells until one of them is written.
class MatrizTexto {
public:
    MatrizTexto() = default;
    explicit MatrizTexto(int columnas) : m_columnas(columnas) {}

    int Columnas() const { return m_columnas; }
    int Filas() const { return m_columnas > 0 ? int(m_cantidad / m_columnas) : 0; }
    QString Valor(int columna, int fila) const { return Vista(columna, fila).toString(); }
    QStringView Vista(int columna, int fila) const
    {
        const Celda& c = En(Indice(columna, fila));
        return QStringView(c.datos, c.largo);
    }
    // A rewritten value is appended; the old characters stay unused.
    void FijarValor(int columna, int fila, QStringView valor);
    // Appends one row of empty values.
    void AgregarFila() { Agregar(true); }
    // Characters held, rewritten values' old ones included.
    qsizetype Caracteres() const { return m_d ? m_d->caracteres : 0; }

    class Relleno;

private:
    // Blocks are made without setting their cells: a row's cells are set
    // when it is added (Agregar), or by the filler that writes all of them.
    struct Celda {
        const char16_t* datos;
        qsizetype largo;
    };
    static constexpr Celda kVacia{u"", 0};
    static constexpr int kBitsBloque = 13;
    static constexpr qsizetype kCeldasPorBloque = qsizetype(1) << kBitsBloque;
    static constexpr qsizetype kCaracteresPorPieza = 64 * 1024;
    struct Datos {
        std::vector<std::unique_ptr<Celda[]>> bloques;
        qsizetype capacidadPrimero = 0;   // cells the first block holds
        std::vector<std::shared_ptr<char16_t[]>> piezas;
        char16_t* libre = nullptr;        // where the last piece is filled
        qsizetype restante = 0;
        qsizetype tamanoPieza = 0;        // of the last regular piece
        qsizetype caracteres = 0;
    };

    qsizetype Indice(int columna, int fila) const
    {
        Q_ASSERT(columna >= 1 && columna <= m_columnas && fila >= 1 && fila <= Filas());
        return qsizetype(fila - 1) * m_columnas + (columna - 1);
    }
    const Celda& En(qsizetype i) const { return m_d->bloques[size_t(i >> kBitsBloque)][i & (kCeldasPorBloque - 1)]; }
    // The data this copy may write: its own, once copied from what others share.
    Datos& Propios() { return m_d && m_d.use_count() == 1 ? *m_d : Desprender(); }
    Datos& Desprender();
    // Room for a value's characters, and its cell.
    static char16_t* Espacio(Datos& d, qsizetype largo)
    {
        if (largo > d.restante)
            return EspacioNuevo(d, largo);
        char16_t* p = d.libre;
        d.libre += largo;
        d.restante -= largo;
        d.caracteres += largo;
        return p;
    }
    static char16_t* EspacioNuevo(Datos& d, qsizetype largo);
    // One row more; its cells empty, or, without `vacias`, left for the filler.
    void Agregar(bool vacias);
    Celda& CeldaPropia(Datos& d, int columna, int fila)
    {
        const qsizetype i = Indice(columna, fila);
        return d.bloques[size_t(i >> kBitsBloque)][i & (kCeldasPorBloque - 1)];
    }

    int m_columnas = 0;
    qsizetype m_cantidad = 0;
    std::shared_ptr<Datos> m_d;
};

// Appends rows to a matrix and fills each in column order, value after
// value: a loaded result's way, without a cell's lookup per value. Values
// not given stay empty; the matrix is not copied meanwhile.
class MatrizTexto::Relleno {
public:
    explicit Relleno(MatrizTexto& matriz) : m_m(matriz) {}
    ~Relleno() { Completar(); }
    Relleno(const Relleno&) = delete;
    Relleno& operator=(const Relleno&) = delete;
    void Fila()
    {
        Completar();
        m_m.Agregar(false);
        m_d = &m_m.Propios();
        m_i = m_m.m_cantidad - m_m.m_columnas;
    }
    // The row's next value, in Windows-1252; `ascii` when known to be ASCII.
    void Valor(QByteArrayView valor, bool ascii)
    {
        Celda& c = CeldaActual();
        ++m_i;
        if (valor.isEmpty()) {
            c = kVacia;
            return;
        }
        char16_t* destino = Espacio(*m_d, valor.size());
        Plataforma::DeCp1252(valor.data(), valor.size(), destino, ascii);
        c = {destino, valor.size()};
    }

private:
    Celda& CeldaActual() { return m_d->bloques[size_t(m_i >> kBitsBloque)][m_i & (kCeldasPorBloque - 1)]; }
    // The cells of the last row not given a value are empty.
    void Completar()
    {
        for (; m_d && m_i < m_m.m_cantidad; ++m_i)
            CeldaActual() = kVacia;
    }
    MatrizTexto& m_m;
    Datos* m_d = nullptr;
    qsizetype m_i = 0;
};

struct ColumnaConsulta {
    QString nombre;
    short tipo = 0;     // ODBC 2 SQL type code
    Db::Len largo = 0;  // the driver's column length
};

class ResultadoConsulta {
public:
    // n columns, no rows, no current row.
    void Reiniciar(const QVector<ColumnaConsulta>& columnas);

    int Columnas() const { return int(m_columnas.size()); }
    const ColumnaConsulta& Columna(int columna) const { return m_columnas.at(columna - 1); }
    QStringList Nombres() const;
    MatrizTexto& Datos() { return m_datos; }
    const MatrizTexto& Datos() const { return m_datos; }

    int FilaActual() const { return m_filaActual; }
    void SetFilaActual(int fila) { m_filaActual = fila; }
    // Rows when there is a current row, else 0.
    int Cantidad() const { return m_filaActual > 0 ? m_datos.Filas() : 0; }
    void MoveFirst();
    void MoveNext();
    void MovePrevious();

    // The column a name or number stands for: a name whose leading number is
    // above 0 is that column number, otherwise names match without regard to
    // case. 0 when none.
    int ColumnaDe(const QString& nombre) const;
    // Value at the current row; empty when there is none.
    QString ValorActual(int columna) const;

private:
    QVector<ColumnaConsulta> m_columnas;
    MatrizTexto m_datos;
    int m_filaActual = 0;
    // The names asked for and their columns, while the columns stand: a
    // loop reads a few fields by name on every row.
    mutable QHash<QString, int> m_columnasPedidas;
};
