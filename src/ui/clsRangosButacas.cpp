#include "clsRangosButacas.h"

#include <algorithm>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"

clsRangoButacas* clsRangosButacas::Add(const QString& Codigo, const QString& Origen, const QString& Destino,
                                       const QString& Asiento, qint32 OrdenDestino, qint32 OrdenOrigen,
                                       const QString& sKey)
{
    const QString clave = Normalizar(sKey);
    if (!clave.isEmpty() && m_claves.contains(clave))
        return nullptr;
    auto rango = std::make_unique<clsRangoButacas>();
    rango->Codigo = Codigo;
    rango->Origen = Origen;
    rango->Destino = Destino;
    rango->Asiento = Asiento;
    rango->OrdenDestino = OrdenDestino;
    rango->OrdenOrigen = OrdenOrigen;
    clsRangoButacas* nuevo = rango.get();
    m_rangos.push_back({std::move(rango), clave});
    if (!clave.isEmpty())
        m_claves.insert(clave, nuevo);
    return nuevo;
}

clsRangoButacas* clsRangosButacas::Item(int posicion)
{
    return posicion >= 1 && posicion <= Count() ? m_rangos[size_t(posicion - 1)].rango.get() : nullptr;
}

const clsRangoButacas* clsRangosButacas::Item(int posicion) const
{
    return const_cast<clsRangosButacas*>(this)->Item(posicion);
}

clsRangoButacas* clsRangosButacas::Item(const QString& clave)
{
    const QString k = Normalizar(clave);
    return k.isEmpty() ? nullptr : m_claves.value(k, nullptr);
}

const clsRangoButacas* clsRangosButacas::Item(const QString& clave) const
{
    return const_cast<clsRangosButacas*>(this)->Item(clave);
}

bool clsRangosButacas::Remove(int posicion)
{
    if (posicion < 1 || posicion > Count())
        return false;
    const auto i = m_rangos.begin() + (posicion - 1);
    if (!i->clave.isEmpty())
        m_claves.remove(i->clave);
    m_rangos.erase(i);
    return true;
}

bool clsRangosButacas::Remove(const QString& clave)
{
    const clsRangoButacas* rango = Item(clave);
    if (!rango)
        return false;
    const auto i = std::find_if(m_rangos.begin(), m_rangos.end(),
                                [rango](const Entrada& e) { return e.rango.get() == rango; });
    return Remove(int(i - m_rangos.begin()) + 1);
}

bool clsRangosButacas::CargarRangosButacas()
{
    m_rangos.clear();
    m_claves.clear();
    if (!ClaseAplicacion)
        return false;
    MatrizTexto tabla;
    ClaseAplicacion->CargarSQLVector(tabla, Llamada(QStringLiteral("Butacas_Rangos2"))
                                                .Texto(Empresa)
                                                .Texto(CodigoServicio)
                                                .FechaHora(FechaServicio));
    if (ClaseAplicacion->RetornoEjecucion() != Db::SQL_SUCCESS)
        return false;
    if (tabla.Columnas() < 6)
        return true;
    for (int fila = 1; fila <= tabla.Filas(); ++fila) {
        bool okOrigen = false, okDestino = false;
        const qint32 ordenOrigen = tabla.Valor(5, fila).trimmed().toInt(&okOrigen);
        const qint32 ordenDestino = tabla.Valor(6, fila).trimmed().toInt(&okDestino);
        if (!okOrigen || !okDestino)
            continue;
        Add(tabla.Valor(1, fila), tabla.Valor(3, fila), tabla.Valor(4, fila), tabla.Valor(2, fila), ordenDestino,
            ordenOrigen);
    }
    return true;
}

clsRangoButacas clsRangosButacas::ObtenerRangoButaca(const QString& Butaca, qint32 OrdenOrigen) const
{
    for (const Entrada& e : m_rangos)
        if (e.rango->Asiento == Butaca && e.rango->OrdenOrigen == OrdenOrigen)
            return *e.rango;
    return clsRangoButacas();
}

QHash<QString, std::vector<int>> clsRangosButacas::IndicePorAsiento() const
{
    QHash<QString, std::vector<int>> indice;
    for (int i = 0; i < Count(); ++i)
        indice[m_rangos[size_t(i)].rango->Asiento].push_back(i);
    return indice;
}

// The traffic system's own test, kept as it has always been: a stretch of the
// seat blocks it when it begins at or after the start and begins or ends
// before the end. A stretch that begins before the start never blocks,
// whatever its end, so with whole sales (not one row per leg) a seat sold
// from an earlier stop over the asked stretch still counts as free.
bool clsRangosButacas::ButacaLibreEnRango(const std::vector<int>& tramosDelAsiento, qint32 desde, qint32 hasta,
                                          Prueba prueba) const
{
    for (int i : tramosDelAsiento) {
        const clsRangoButacas& r = *m_rangos[size_t(i)].rango;
        const bool ocupa = prueba == Prueba::Solapamiento
                               ? r.OrdenOrigen < hasta && r.OrdenDestino > desde
                               : r.OrdenOrigen >= desde && (r.OrdenOrigen < hasta || r.OrdenDestino < hasta);
        if (ocupa)
            return false;
    }
    return true;
}

void clsRangosButacas::BuscarButacasAsignables(const QString& Butaca, qint32 OrdenOrigen, QStringList& VectorButacas,
                                               Prueba prueba) const
{
    VectorButacas = QStringList{QString()};
    const qint32 hasta = ObtenerRangoButaca(Butaca, OrdenOrigen).OrdenDestino;
    // Each seat's stretches once, instead of every stretch against all of them.
    const QHash<QString, std::vector<int>> porAsiento = IndicePorAsiento();
    QHash<QString, bool> libre;
    for (const Entrada& e : m_rangos) {
        const QString& asiento = e.rango->Asiento;
        auto i = libre.find(asiento);
        if (i == libre.end())
            i = libre.insert(asiento, ButacaLibreEnRango(porAsiento.value(asiento), OrdenOrigen, hasta, prueba));
        if (i.value())
            VectorButacas.append(asiento);
    }
}
