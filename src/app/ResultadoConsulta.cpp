#include "ResultadoConsulta.h"

#include <algorithm>

namespace ResultadoConsultaInterno {
// The number a text starts with, after leading blanks (0 when none).
double NumeroInicial(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i).isSpace())
        ++i;
    const qsizetype inicio = i;
    if (i < texto.size() && (texto.at(i) == u'+' || texto.at(i) == u'-'))
        ++i;
    while (i < texto.size() && texto.at(i).isDigit())
        ++i;
    if (i < texto.size() && texto.at(i) == u'.') {
        ++i;
        while (i < texto.size() && texto.at(i).isDigit())
            ++i;
    }
    return texto.mid(inicio, i - inicio).toDouble();
}
} // namespace ResultadoConsultaInterno

// ---- MatrizTexto

void MatrizTexto::AgregarFila()
{
    for (int c = 0; c < m_columnas; ++c, ++m_cantidad) {
        if ((m_cantidad & (kCeldasPorBloque - 1)) == 0)
            m_bloques.emplaceBack().reserve(kCeldasPorBloque);
        m_bloques.last().emplaceBack();
    }
}

void MatrizTexto::FijarValor(int columna, int fila, QStringView valor)
{
    const qsizetype i = Indice(columna, fila);
    Celda& c = m_bloques[i >> kBitsBloque][i & (kCeldasPorBloque - 1)];
    c.largo = valor.size();
    if (valor.isEmpty())
        return;
    // A value goes whole into the last piece, or a new one (of its own when long).
    if (m_piezas.isEmpty() || m_piezas.last().size() + valor.size() > m_piezas.last().capacity()) {
        m_piezas.emplaceBack().reserve(std::max(kCaracteresPorPieza, valor.size()));
    }
    QString& pieza = m_piezas.last();
    c.pieza = qint32(m_piezas.size() - 1);
    c.inicio = qint32(pieza.size());
    pieza.append(valor);
}

qsizetype MatrizTexto::Caracteres() const
{
    qsizetype n = 0;
    for (const QString& pieza : m_piezas)
        n += pieza.size();
    return n;
}

// ---- ResultadoConsulta

void ResultadoConsulta::Reiniciar(const QVector<ColumnaConsulta>& columnas)
{
    m_columnas = columnas;
    m_datos = MatrizTexto(int(columnas.size()));
    m_filaActual = 0;
}

QStringList ResultadoConsulta::Nombres() const
{
    QStringList nombres;
    nombres.reserve(m_columnas.size());
    for (const auto& c : m_columnas)
        nombres << c.nombre;
    return nombres;
}

void ResultadoConsulta::MoveFirst()
{
    if (m_datos.Filas() > 0)
        m_filaActual = 1;
}

void ResultadoConsulta::MoveNext()
{
    if (m_filaActual > 0 && m_filaActual < m_datos.Filas())
        ++m_filaActual;
}

void ResultadoConsulta::MovePrevious()
{
    if (m_filaActual >= 2)
        --m_filaActual;
}

int ResultadoConsulta::ColumnaDe(const QString& nombre) const
{
    const double numero = ResultadoConsultaInterno::NumeroInicial(nombre);
    for (int i = 1; i <= Columnas(); ++i) {
        if (numero > 0 && numero == i)
            return i;
        if (m_columnas.at(i - 1).nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

QString ResultadoConsulta::ValorActual(int columna) const
{
    if (m_filaActual < 1 || m_filaActual > m_datos.Filas())
        return {};
    return m_datos.Valor(columna, m_filaActual);
}
