#include "CamposTexto.h"

#include <QFile>

#include "platform/Cp1252.h"

bool CamposTexto::Abrir(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return false;
    m_texto = Plataforma::DeCp1252(archivo.readAll());
    m_pos = 0;
    return true;
}

bool CamposTexto::Fin() const
{
    for (qsizetype i = m_pos; i < m_texto.size(); ++i)
        if (!m_texto[i].isSpace())
            return false;
    return true;
}

bool CamposTexto::EsFinDeCampo(qsizetype i) const
{
    const QChar c = m_texto[i];
    return c == u',' || c == u'\r' || c == u'\n';
}

// Moves past the comma or line end that ended a field.
void CamposTexto::SaltarSeparador()
{
    if (m_pos >= m_texto.size())
        return;
    const QChar c = m_texto[m_pos++];
    if (c == u'\r' && m_pos < m_texto.size() && m_texto[m_pos] == u'\n')
        ++m_pos;
}

bool CamposTexto::Leer(QString* campo)
{
    while (m_pos < m_texto.size() && (m_texto[m_pos] == u' ' || m_texto[m_pos] == u'\t'))
        ++m_pos;
    if (m_pos >= m_texto.size())
        return false;
    if (m_texto[m_pos] == u'"') {
        const qsizetype cierre = m_texto.indexOf(u'"', m_pos + 1);
        const qsizetype fin = cierre < 0 ? m_texto.size() : cierre;
        *campo = m_texto.mid(m_pos + 1, fin - m_pos - 1);
        m_pos = fin + 1;
        while (m_pos < m_texto.size() && !EsFinDeCampo(m_pos))
            ++m_pos;
    } else {
        const qsizetype inicio = m_pos;
        while (m_pos < m_texto.size() && !EsFinDeCampo(m_pos))
            ++m_pos;
        *campo = m_texto.mid(inicio, m_pos - inicio).trimmed();
    }
    SaltarSeparador();
    return true;
}
