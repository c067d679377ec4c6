/*
 * Keeps the seat cells in a vector that owns them and fixes their order, beside a hash that finds
 * a cell by its case-folded key. The hash holds plain pointers to the vector's cells, so a key has
 * to leave the hash whenever its cell leaves the vector.
 */
#include "Butacas.h"

#include <algorithm>

clsButaca* Butacas::Add2(const QString& Piso, qint32 Fila, qint32 Columna, const QString& Color, const QString& Texto,
                         qint32 ColorLetra, const QString& Calidad, double fTarifa, const QString& sKey)
{
    const QString clave = Normalizar(sKey);
    if (!clave.isEmpty() && m_claves.contains(clave))
        return nullptr;
    auto butaca = std::make_unique<clsButaca>();
    butaca->Piso = Piso;
    butaca->Fila = Fila;
    butaca->Columna = Columna;
    butaca->Color = Color;
    butaca->Texto = Texto;
    butaca->ColorLetra = ColorLetra;
    butaca->Calidad = Calidad;
    butaca->Tarifa = fTarifa;
    // Taken before the move, which leaves butaca null. The cell itself stays where it is on the
    // heap, so the pointer holds when the vector grows or other cells are removed.
    clsButaca* nueva = butaca.get();
    m_celdas.push_back({std::move(butaca), clave});
    if (!clave.isEmpty())
        m_claves.insert(clave, nueva);
    return nueva;
}

clsButaca* Butacas::Add(const QString& Piso, qint32 Fila, qint32 Columna, const QString& Color, const QString& Texto,
                        const QString& sKey)
{
    return Add2(Piso, Fila, Columna, Color, Texto, 0, QString(), 0, sKey);
}

clsButaca* Butacas::Item(int posicion)
{
    return posicion >= 1 && posicion <= Count() ? m_celdas[size_t(posicion - 1)].butaca.get() : nullptr;
}

const clsButaca* Butacas::Item(int posicion) const { return const_cast<Butacas*>(this)->Item(posicion); }

clsButaca* Butacas::Item(const QString& clave)
{
    const QString k = Normalizar(clave);
    return k.isEmpty() ? nullptr : m_claves.value(k, nullptr);
}

const clsButaca* Butacas::Item(const QString& clave) const { return const_cast<Butacas*>(this)->Item(clave); }

bool Butacas::Remove(int posicion)
{
    if (posicion < 1 || posicion > Count())
        return false;
    const auto i = m_celdas.begin() + (posicion - 1);
    // Has to come before the erase, which destroys both the key read here and the cell the hash
    // points to.
    if (!i->clave.isEmpty())
        m_claves.remove(i->clave);
    m_celdas.erase(i);
    return true;
}

bool Butacas::Remove(const QString& clave)
{
    const clsButaca* butaca = Item(clave);
    if (!butaca)
        return false;
    const auto i = std::find_if(m_celdas.begin(), m_celdas.end(), [butaca](const Entrada& e) { return e.butaca.get() == butaca; });
    // The offset counts from 0 and positions from 1: the third entry gives 2 + 1 = 3.
    return Remove(int(i - m_celdas.begin()) + 1);
}
