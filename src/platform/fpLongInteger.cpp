#include "fpLongInteger.h"

#include <cmath>
#include <limits>

#include "Formatos.h"

fpLongInteger::fpLongInteger(QWidget* padre) : CampoNumerico(padre) { Refrescar(); }

void fpLongInteger::SetValor(qint32 valor)
{
    m_valor = valor;
    Refrescar();
}

QString fpLongInteger::Value() const { return QString::number(m_valor); }

bool fpLongInteger::Interpretar(const QString& limpio)
{
    const auto numero = Formatos::LeerNumero(limpio);
    if (!numero)
        return false;
    const double redondeado = std::round(*numero);
    if (redondeado < std::numeric_limits<qint32>::min() || redondeado > std::numeric_limits<qint32>::max())
        return false;
    m_valor = qint32(redondeado);
    return true;
}

bool fpLongInteger::Admite(const QString& limpio) const
{
    if (!CampoNumerico::Admite(limpio))
        return false;
    bool ok = false;
    const qint64 v = limpio.toLongLong(&ok);
    return !ok || (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max());
}

QString fpLongInteger::TextoMostrado() const { return Formatos::Entero(m_valor, Miles()); }
QString fpLongInteger::TextoEdicion() const { return QString::number(m_valor); }

#include "moc_fpLongInteger.cpp"
