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

// A number past the 32-bit range is typed as it is and refused on leaving, as any bound.
double fpLongInteger::MinimoPropio() const { return std::numeric_limits<qint32>::min(); }
double fpLongInteger::MaximoPropio() const { return std::numeric_limits<qint32>::max(); }
QString fpLongInteger::Mostrar(double numero) const { return Formatos::Entero(qint64(std::llround(numero)), Miles()); }

QString fpLongInteger::TextoMostrado() const { return Formatos::Entero(m_valor, Miles()); }
QString fpLongInteger::TextoEdicion() const { return QString::number(m_valor); }

#include "moc_fpLongInteger.cpp"
