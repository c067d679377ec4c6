#pragma once
// The query buffer of the application object: the columns and every row of
// the last result set loaded, as text, with one current row (0 = none).
// Columns and rows are counted from 1.

#include <QString>
#include <QStringList>
#include <QVector>

#include "db/Odbc.h"

// Text values, columns 1..Columnas() by rows 1..Filas(). Cells are kept in
// blocks of a fixed count and the characters of the values in pieces of a
// fixed size, each cell pointing into one: a result of 100,000 rows costs a
// few hundred allocations, and growing never moves what is already held.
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
        return c.largo == 0 ? QStringView(u"") : QStringView(m_piezas.at(c.pieza)).mid(c.inicio, c.largo);
    }
    // A rewritten value is appended; the old characters stay unused.
    void FijarValor(int columna, int fila, QStringView valor);
    // Appends one row of empty values.
    void AgregarFila();
    // Characters held, rewritten values' old ones included.
    qsizetype Caracteres() const;

private:
    struct Celda {
        qint32 pieza = 0;
        qint32 inicio = 0;
        qsizetype largo = 0;
    };
    static constexpr int kBitsBloque = 13;
    static constexpr qsizetype kCeldasPorBloque = qsizetype(1) << kBitsBloque;
    static constexpr qsizetype kCaracteresPorPieza = 64 * 1024;

    qsizetype Indice(int columna, int fila) const
    {
        Q_ASSERT(columna >= 1 && columna <= m_columnas && fila >= 1 && fila <= Filas());
        return qsizetype(fila - 1) * m_columnas + (columna - 1);
    }
    const Celda& En(qsizetype i) const { return m_bloques.at(i >> kBitsBloque).at(i & (kCeldasPorBloque - 1)); }

    int m_columnas = 0;
    qsizetype m_cantidad = 0;
    QList<QList<Celda>> m_bloques;
    QList<QString> m_piezas;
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
};
