// Sorting the grid's rows: whole rows move, texts and settings.
#include "vaSpread.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "vaSpreadPrivado.h"

// Sorts row numbers and not the rows themselves: the key texts are read once into vectors, the
// order is worked out on offsets 0 to n - 1, and a single permutation then moves the rows. The
// range is clipped to the grid, and a range of fewer than two rows or an empty key list changes
// nothing.
void vaSpread::Sort(int fila, int fila2, const QList<ClaveOrden>& claves)
{
    fila = std::max(fila, 1);
    fila2 = std::min(fila2, MaxRows());
    if (fila2 <= fila || claves.isEmpty())
        return;
    const int n = fila2 - fila + 1;
    struct Clave {
        bool numerica, ascendente;
        std::vector<double> numeros;
        std::vector<QString> textos;
    };
    std::vector<Clave> lista;
    for (const ClaveOrden& k : claves) {
        if (k.col < 0 || k.col > MaxCols())
            continue;
        // The cell type in the first row of the range decides for the whole key column whether it
        // compares as numbers or as text.
        const TipoCelda tipo = Efectivo(k.col, fila).tipo;
        Clave c{tipo == TipoCelda::Decimal || tipo == TipoCelda::Entero || tipo == TipoCelda::Moneda ||
                    tipo == TipoCelda::Fecha,
                k.ascendente, {}, {}};
        for (int f = fila; f <= fila2; ++f) {
            const QString t = GetText(k.col, f).trimmed();
            if (!c.numerica) {
                c.textos.push_back(t);
                continue;
            }
            bool ok = false;
            double v = t.toDouble(&ok);
            if (tipo == TipoCelda::Fecha) {
                const QDate fecha = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
                ok = fecha.isValid();
                v = ok ? double(fecha.toJulianDay()) : 0;
            }
            // A text that is no number or date sorts as minus infinity: first when ascending, last
            // when descending.
            c.numeros.push_back(ok ? v : -HUGE_VAL);
        }
        lista.push_back(std::move(c));
    }
    QCollator colador(QLocale(QLocale::Spanish, QLocale::Argentina));
    colador.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> orden(static_cast<std::size_t>(n));
    std::iota(orden.begin(), orden.end(), 0);
    // A tie on one key goes on to the next, and rows equal on all keys keep their order because
    // the sort is stable.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        for (const Clave& c : lista) {
            int r;
            if (c.numerica)
                r = c.numeros[a] < c.numeros[b] ? -1 : c.numeros[a] > c.numeros[b] ? 1 : 0;
            else
                r = colador.compare(c.textos[a], c.textos[b]);
            if (r != 0)
                return c.ascendente ? r < 0 : r > 0;
        }
        return false;
    });
    // Rows outside the range keep their own number. With fila 3 and orden {2, 0, 1}, positions 3,
    // 4 and 5 name rows 5, 3 and 4.
    std::vector<int> total(static_cast<std::size_t>(MaxRows()));
    std::iota(total.begin(), total.end(), 1);
    for (int i = 0; i < n; ++i)
        total[std::size_t(fila - 1 + i)] = fila + orden[std::size_t(i)];
    d->m_datos.PermutarFilas(total);
    d->CambioGeometria();
    d->CambioDatos();
}
