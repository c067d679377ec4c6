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

bool fpDoubleSingle::Interpretar(const QString& limpio)
{
    const auto numero = Formatos::LeerNumero(limpio);
    if (!numero)
        return false;
    m_valor = *numero;
    return true;
}

QString fpDoubleSingle::TextoMostrado() const { return Formatos::Numero(m_valor, Decimales(), Miles()); }
QString fpDoubleSingle::TextoEdicion() const { return Formatos::Numero(m_valor, Decimales(), false); }

#include "moc_fpDoubleSingle.cpp"
