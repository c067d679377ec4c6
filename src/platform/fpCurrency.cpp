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

bool fpCurrency::Interpretar(const QString& limpio)
{
    const auto importe = Formatos::LeerImporte(limpio);
    if (!importe)
        return false;
    m_diezmilesimos = *importe;
    return true;
}

// The server keeps an amount exactly up to 15 significant digits: the whole
// part may take what the shown decimals leave (9,999,999,999,999.99).
bool fpCurrency::Admite(const QString& limpio) const
{
    constexpr int kCifrasExactas = 15;
    return CampoNumerico::Admite(limpio)
        && limpio.section(QLatin1Char('.'), 0, 0).remove(QLatin1Char('-')).size() <= kCifrasExactas - Decimales();
}

QString fpCurrency::TextoMostrado() const { return Formatos::ImporteMostrado(m_diezmilesimos, Decimales()); }
QString fpCurrency::TextoEdicion() const { return Formatos::ImporteMostrado(m_diezmilesimos, Decimales(), false); }

#include "moc_fpCurrency.cpp"
