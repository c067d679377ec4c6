#pragma once
// The query buffer of the application object: the columns and every row of
// the last result set loaded, as text, with one current row (0 = none).
// Columns and rows are counted from 1.

#include <QString>
#include <QStringList>
#include <QVector>

#include "db/Odbc.h"

// Text values, columns 1..Columnas() by rows 1..Filas(), stored row after row.
class MatrizTexto {
public:
    MatrizTexto() = default;
    explicit MatrizTexto(int columnas) : m_columnas(columnas) {}

    int Columnas() const { return m_columnas; }
    int Filas() const { return m_columnas > 0 ? int(m_valores.size() / m_columnas) : 0; }
    const QString& Valor(int columna, int fila) const { return m_valores.at(Indice(columna, fila)); }
    QString& Valor(int columna, int fila) { return m_valores[Indice(columna, fila)]; }
    // Appends one row of empty values.
    void AgregarFila() { m_valores.resize(m_valores.size() + m_columnas); }

private:
    qsizetype Indice(int columna, int fila) const
    {
        Q_ASSERT(columna >= 1 && columna <= m_columnas && fila >= 1 && fila <= Filas());
        return qsizetype(fila - 1) * m_columnas + (columna - 1);
    }
    int m_columnas = 0;
    QVector<QString> m_valores;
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
