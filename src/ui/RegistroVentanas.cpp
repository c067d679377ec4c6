#include "RegistroVentanas.h"

#include <QHash>

#include "VentanaPendiente.h"
#include "VentanasPendientes.h"

namespace {
namespace RegistroVentanasInterno {

QHash<QByteArray, RegistroVentanas::Fabrica>& Reales()
{
    // Windows register from static initialisers in other source files, whose order is not fixed; a
    // local static is built at first use, so the table exists whichever runs first.
    static QHash<QByteArray, RegistroVentanas::Fabrica> reales;
    return reales;
}

const DescripcionPendiente* Pendiente(const char* clase)
{
    for (const DescripcionPendiente& d : VentanasPendientes())
        if (qstrcmp(d.Clase, clase) == 0)
            return &d;
    return nullptr;
}

} // namespace RegistroVentanasInterno
} // namespace

namespace RegistroVentanas {

bool Registrar(const char* clase, Fabrica fabrica)
{
    RegistroVentanasInterno::Reales().insert(QByteArray(clase), std::move(fabrica));
    // Gives the static constant of ZOLM_VENTANA a value to be initialised with.
    return true;
}

Fabrica FabricaDe(const char* clase) { return RegistroVentanasInterno::Reales().value(QByteArray(clase)); }

std::unique_ptr<Ventana> Crear(const char* clase, QWidget* padre)
{
    if (auto it = RegistroVentanasInterno::Reales().constFind(QByteArray(clase)); it != RegistroVentanasInterno::Reales().constEnd())
        return std::unique_ptr<Ventana>((*it)(padre));
    if (const DescripcionPendiente* d = RegistroVentanasInterno::Pendiente(clase))
        return std::make_unique<VentanaPendiente>(*d, padre);
    qWarning("No hay ninguna ventana registrada con el nombre %s", clase);
    return nullptr;
}

Ventana* Instancia(const char* clase)
{
    if (Ventana* viva = Ventana::InstanciaViva(clase))
        return viva;
    Ventana* nueva = Crear(clase).release();
    // An unknown class gives null, which is returned without being adopted.
    if (nueva)
        Ventana::AdoptarInstancia(nueva, clase);
    return nueva;
}

bool Construida(const char* clase) { return RegistroVentanasInterno::Reales().contains(QByteArray(clase)); }

bool Conocida(const char* clase) { return Construida(clase) || RegistroVentanasInterno::Pendiente(clase); }

QStringList Clases()
{
    QStringList clases;
    for (auto it = RegistroVentanasInterno::Reales().constBegin(); it != RegistroVentanasInterno::Reales().constEnd(); ++it)
        clases << QString::fromLatin1(it.key());
    for (const QString& p : Pendientes())
        clases << p;
    // The hash has no order, hence the sort; a registered class is not listed twice, as Pendientes
    // leaves it out.
    clases.sort();
    return clases;
}

QStringList Pendientes()
{
    QStringList pendientes;
    for (const DescripcionPendiente& d : VentanasPendientes())
        if (!Construida(d.Clase))
            pendientes << QString::fromLatin1(d.Clase);
    return pendientes;
}

} // namespace RegistroVentanas
