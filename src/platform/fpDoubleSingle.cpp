#include "fpDoubleSingle.h"

#include "Formatos.h"

fpDoubleSingle::fpDoubleSingle(QWidget* padre) : CampoNumerico(padre)
{
    SetDecimales(2);
}

void fpDoubleSingle::SetValor(double valor)
{
    m_valor = valor;
    Refrescar();
}

QString fpDoubleSingle::Value() const { return QString::number(m_valor, 'g', 15); }

bool fpDoubleSingle::SetValue(const QString& valor)
{
    const auto numero = Formatos::LeerNumero(valor.trimmed().isEmpty() ? QStringLiteral("0") : valor);
    if (!numero)
        return false;
    SetValor(*numero);
    return true;
}

QString fpDoubleSingle::TextoMostrado() const { return Formatos::Numero(m_valor, Decimales(), Miles()); }
QString fpDoubleSingle::TextoEdicion() const { return Formatos::Numero(m_valor, Decimales(), false); }

void fpDoubleSingle::TomarTexto(const QString& limpio)
{
    m_valor = Formatos::LeerNumero(limpio).value_or(0);
}
