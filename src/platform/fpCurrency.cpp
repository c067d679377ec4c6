#include "fpCurrency.h"

#include "Formatos.h"

fpCurrency::fpCurrency(QWidget* padre) : CampoNumerico(padre)
{
    SetDecimales(2);
}

void fpCurrency::SetDiezmilesimos(qint64 diezmilesimos)
{
    m_diezmilesimos = diezmilesimos;
    Refrescar();
}

QString fpCurrency::Value() const { return Formatos::Importe(m_diezmilesimos); }

bool fpCurrency::SetValue(const QString& valor)
{
    const auto importe = Formatos::LeerImporte(valor.trimmed().isEmpty() ? QStringLiteral("0") : valor);
    if (!importe)
        return false;
    SetDiezmilesimos(*importe);
    return true;
}

bool fpCurrency::Admite(const QString& limpio) const
{
    return CampoNumerico::Admite(limpio) && limpio.section(QLatin1Char('.'), 0, 0).remove(QLatin1Char('-')).size() <= 14;
}

QString fpCurrency::TextoMostrado() const { return Formatos::ImporteMostrado(m_diezmilesimos, Decimales()); }
QString fpCurrency::TextoEdicion() const { return Formatos::ImporteMostrado(m_diezmilesimos, Decimales(), false); }

void fpCurrency::TomarTexto(const QString& limpio)
{
    m_diezmilesimos = Formatos::LeerImporte(limpio).value_or(0);
}
