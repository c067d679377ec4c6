#include "ListaImagenes.h"

namespace Plataforma {

int ListaImagenes::Buscar(const QString& clave) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_imagenes[i].clave == clave)
            return i;
    return -1;
}

bool ListaImagenes::Add(const QString& clave, const QImage& imagen, QString* error)
{
    if (Buscar(clave) >= 0) {
        if (error)
            *error = QStringLiteral("La clave %1 ya está en la lista de imágenes").arg(clave);
        return false;
    }
    m_imagenes.append({clave, imagen});
    return true;
}

} // namespace Plataforma
