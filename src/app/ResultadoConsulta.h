#pragma once
// The query buffer of the application object: the columns and every row of
// the last result set loaded, as text, with one current row (0 = none).
// Columns and rows are counted from 1.

#include <QString>
#include <QStringList>
#include <QVector>

#include "db/Odbc.h"

// Text values, columns 1..Columnas() by rows 1..Filas(). The characters of
// every value live in one growing text, each cell pointing into it, so a
// result of 100,000 rows costs a few allocations rather than one per value.
class MatrizTexto {
public:
    MatrizTexto() = default;
    explicit MatrizTexto(int columnas) : m_columnas(columnas) {}

    int Columnas() const { return m_columnas; }
    int Filas() const { return m_columnas > 0 ? int(m_celdas.size() / m_columnas) : 0; }
    QString Valor(int columna, int fila) const { return Vista(columna, fila).toString(); }
    QStringView Vista(int columna, int fila) const
    {
        const Celda& c = m_celdas.at(Indice(columna, fila));
        return QStringView(m_texto).mid(c.inicio, c.largo);
    }
    // A rewritten value is appended; the old characters stay unused.
    void FijarValor(int columna, int fila, QStringView valor)
    {
        Celda& c = m_celdas[Indice(columna, fila)];
        c.inicio = m_texto.size();
        c.largo = valor.size();
        m_texto.append(valor);
    }
    // Appends one row of empty values.
    void AgregarFila() { m_celdas.resize(m_celdas.size() + m_columnas); }

private:
    struct Celda {
        qsizetype inicio = 0;
        qsizetype largo = 0;
    };
    qsizetype Indice(int columna, int fila) const
    {
        Q_ASSERT(columna >= 1 && columna <= m_columnas && fila >= 1 && fila <= Filas());
        return qsizetype(fila - 1) * m_columnas + (columna - 1);
    }
    int m_columnas = 0;
    QVector<Celda> m_celdas;
    QString m_texto;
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
