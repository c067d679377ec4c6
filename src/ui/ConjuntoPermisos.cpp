#include "ConjuntoPermisos.h"

ConjuntoPermisos::ConjuntoPermisos(QObject* ventana, const QList<Derecho>& derechos)
    : QObject(ventana), m_derechos(derechos), m_otorgado(std::size_t(derechos.size()), false)
{
    setObjectName(QStringLiteral("Permisos"));
    for (int i = 0; i < m_derechos.size(); ++i) {
        m_indice.insert(m_derechos[i].Nombre, i);
        if (m_derechos[i].Permiso.trimmed().isEmpty())
            m_otorgado[std::size_t(i)] = true;
    }
}

bool ConjuntoPermisos::Tiene(const QString& nombre) const
{
    const auto it = m_indice.constFind(nombre);
    return it != m_indice.constEnd() && m_otorgado[std::size_t(*it)];
}

void ConjuntoPermisos::Fijar(const QString& nombre, bool otorgado)
{
    const auto it = m_indice.constFind(nombre);
    if (it != m_indice.constEnd())
        m_otorgado[std::size_t(*it)] = otorgado || m_derechos[*it].Permiso.trimmed().isEmpty();
}

QString ConjuntoPermisos::Permiso(const QString& nombre) const
{
    const auto it = m_indice.constFind(nombre);
    return it == m_indice.constEnd() ? QString() : m_derechos[*it].Permiso;
}

QStringList ConjuntoPermisos::Otorgados() const
{
    QStringList nombres;
    for (int i = 0; i < m_derechos.size(); ++i)
        if (m_otorgado[std::size_t(i)])
            nombres << m_derechos[i].Nombre;
    return nombres;
}

#include "moc_ConjuntoPermisos.cpp"
