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

MatrizTexto::Datos& MatrizTexto::Desprender()
{
    if (!m_d) {
        m_d = std::make_shared<Datos>();
    } else if (m_d.use_count() > 1) {
        // The characters stay shared; new ones go to a piece of this copy's own.
        auto propios = std::make_shared<Datos>();
        const Datos& antes = *m_d;
        for (size_t b = 0; b < antes.bloques.size(); ++b) {
            const qsizetype n = b == 0 ? antes.capacidadPrimero : kCeldasPorBloque;
            const qsizetype usadas = std::clamp<qsizetype>(m_cantidad - qsizetype(b) * kCeldasPorBloque, 0, n);
            propios->bloques.emplace_back(std::make_unique_for_overwrite<Celda[]>(size_t(n)));
            std::copy_n(antes.bloques[b].get(), usadas, propios->bloques.back().get());
        }
        propios->capacidadPrimero = antes.capacidadPrimero;
        propios->piezas = antes.piezas;
        propios->tamanoPieza = antes.tamanoPieza;
        propios->caracteres = antes.caracteres;
        m_d = std::move(propios);
    }
    return *m_d;
}

void MatrizTexto::Agregar(bool vacias)
{
    Datos& d = Propios();
    const qsizetype hasta = m_cantidad + m_columnas;
    // The first block grows by doubling; later ones are made whole.
    if (hasta > d.capacidadPrimero && d.capacidadPrimero < kCeldasPorBloque) {
        const qsizetype nueva = std::min(kCeldasPorBloque, std::max<qsizetype>({64, 2 * d.capacidadPrimero, hasta}));
        auto bloque = std::make_unique_for_overwrite<Celda[]>(size_t(nueva));
        if (!d.bloques.empty())
            std::copy_n(d.bloques[0].get(), m_cantidad, bloque.get());
        else
            d.bloques.emplace_back();
        d.bloques[0] = std::move(bloque);
        d.capacidadPrimero = nueva;
    }
    while (qsizetype(d.bloques.size()) << kBitsBloque < hasta)
        d.bloques.emplace_back(std::make_unique_for_overwrite<Celda[]>(size_t(kCeldasPorBloque)));
    if (vacias)
        for (qsizetype i = m_cantidad; i < hasta; ++i)
            d.bloques[size_t(i >> kBitsBloque)][i & (kCeldasPorBloque - 1)] = kVacia;
    m_cantidad = hasta;
}

char16_t* MatrizTexto::EspacioNuevo(Datos& d, qsizetype largo)
{
    d.caracteres += largo;
    // A long value gets a piece of its own; the current one goes on being filled.
    if (largo > kCaracteresPorPieza / 4) {
        d.piezas.emplace_back(new char16_t[size_t(largo)]);
        return d.piezas.back().get();
    }
    d.tamanoPieza = std::max(largo, std::min(kCaracteresPorPieza, std::max<qsizetype>(256, 2 * d.tamanoPieza)));
    d.piezas.emplace_back(new char16_t[size_t(d.tamanoPieza)]);
    char16_t* p = d.piezas.back().get();
    d.libre = p + largo;
    d.restante = d.tamanoPieza - largo;
    return p;
}

void MatrizTexto::FijarValor(int columna, int fila, QStringView valor)
{
    Datos& d = Propios();
    Celda& c = CeldaPropia(d, columna, fila);
    if (valor.isEmpty()) {
        c = kVacia;
        return;
    }
    char16_t* destino = Espacio(d, valor.size());
    std::copy_n(valor.utf16(), valor.size(), destino);
    c = {destino, valor.size()};
}

// ---- ResultadoConsulta

void ResultadoConsulta::Reiniciar(const QVector<ColumnaConsulta>& columnas)
{
    m_columnas = columnas;
    m_columnasPedidas.clear();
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
    if (const auto it = m_columnasPedidas.constFind(nombre); it != m_columnasPedidas.cend())
        return it.value();
    int columna = 0;
    const double numero = ResultadoConsultaInterno::NumeroInicial(nombre);
    for (int i = 1; i <= Columnas() && columna == 0; ++i)
        if ((numero > 0 && numero == i) || m_columnas.at(i - 1).nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            columna = i;
    if (m_columnasPedidas.size() < 256)
        m_columnasPedidas.insert(nombre, columna);
    return columna;
}

QString ResultadoConsulta::ValorActual(int columna) const
{
    if (m_filaActual < 1 || m_filaActual > m_datos.Filas())
        return {};
    return m_datos.Valor(columna, m_filaActual);
}
