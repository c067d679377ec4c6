/*
 * Keeps the list of variants and makes their windows. Registering adds the variant to the list and
 * gives RegistroVentanas a factory; when a window is asked for, the factory finds the variant by
 * class name and Crear builds it from its base.
 */
#include "VariantesAsientos.h"

#include <cstring>

#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace VariantesAsientos {

namespace {
QList<Variante>& Lista()
{
    // Built on first use, because variants register from static initialisers of other files, whose
    // order is not fixed.
    static QList<Variante> lista;
    return lista;
}
} // namespace

bool Registrar(const Variante& variante)
{
    Lista().append(variante);
    const char* clase = variante.Clase;
    return RegistroVentanas::Registrar(clase, [clase](QWidget* padre) -> Ventana* {
        // Looked up at each opening: a pointer kept from registration could dangle once a later
        // append moves the list.
        const Variante* v = De(clase);
        return v ? Crear(*v, padre) : nullptr;
    });
}

const QList<Variante>& Todas() { return Lista(); }

const Variante* De(const char* clase)
{
    for (const Variante& v : Lista())
        if (std::strcmp(v.Clase, clase) == 0)
            return &v;
    return nullptr;
}

Ventana* Crear(const Variante& variante, QWidget* padre)
{
    // The base is looked up when the window is made: registrations of other
    // libraries may come after this one's.
    if (!RegistroVentanas::Construida(variante.Base))
        return nullptr;
    const RegistroVentanas::Fabrica fabrica = RegistroVentanas::FabricaDe(variante.Base);
    Ventana* ventana = fabrica ? fabrica(padre) : nullptr;
    if (!ventana)
        return nullptr;
    ventana->setObjectName(QLatin1String(variante.Clase));
    for (const Opcion& o : variante.Opciones)
        ventana->Fijar(o.Propiedad, o.Valor);
    return ventana;
}

} // namespace VariantesAsientos
