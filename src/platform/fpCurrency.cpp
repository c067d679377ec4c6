#include "fpCurrency.h"

#include <algorithm>
#include <cmath>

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
// part may take what the shown decimals leave (9,999,999,999,999.99), and
// never more than the 14 whole digits an amount in ten-thousandths holds.
double fpCurrency::MaximoPropio() const
{
    constexpr int kCifrasExactas = 15, kEnterosImporte = 14;
    return NuevesEnteros(std::min(kCifrasExactas - Decimales(), kEnterosImporte));
}

QString fpCurrency::Mostrar(double numero) const
{
    return Formatos::ImporteMostrado(qint64(std::llround(numero * double(Importe::Escala))), Decimales());
}

QString fpCurrency::TextoMostrado() const { return Formatos::ImporteMostrado(m_diezmilesimos, Decimales()); }
QString fpCurrency::TextoEdicion() const { return Formatos::ImporteMostrado(m_diezmilesimos, Decimales(), false); }

#include "moc_fpCurrency.cpp"
