/*
 * Turns typed or stored amount text into a signed 64-bit count of ten-thousandths, and formats and
 * divides such counts with integer arithmetic alone, so no binary fraction error enters. Reading
 * gathers the digits and a decimal exponent first, then scales and rounds them once at the end.
 * Both reading and division settle ties toward the even neighbour. Text output is left to
 * Formatos.
 */
#include "Importe.h"

#include <limits>

#include "Formatos.h"

namespace {
namespace ImporteInterno {

constexpr qint64 kMaximo = std::numeric_limits<qint64>::max();

// Accepts ASCII digits only, so digitValue() on an accepted character is always 0 to 9.
bool EsDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The digits of the integer part, with or without thousands separators that
// group three digits each; false when a separator stands out of place.
bool LeerEntero(QStringView texto, qsizetype& i, QString& digitos)
{
    const qsizetype inicio = i;
    while (i < texto.size() && EsDigito(texto[i]))
        digitos += texto[i++];
    // No digits at all also passes, which lets ".5" through; the caller rejects text that has no
    // digit on either side of the point.
    if (i >= texto.size() || texto[i] != QLatin1Char(','))
        return true;
    const qsizetype primerGrupo = i - inicio;
    if (primerGrupo < 1 || primerGrupo > 3)
        return false;
    while (i < texto.size() && texto[i] == QLatin1Char(',')) {
        ++i;
        for (int n = 0; n < 3; ++n) {
            if (i >= texto.size() || !EsDigito(texto[i]))
                return false;
            digitos += texto[i++];
        }
    }
    // A fourth digit after a separator fails here: "1,234" is read, "1,2345" is not.
    return i >= texto.size() || !EsDigito(texto[i]);
}

// The exponent after "E": a sign and digits; very large ones are held at a
// size that is out of range either way.
bool LeerExponente(QStringView texto, qsizetype& i, qint64& exponente)
{
    bool negativo = false;
    if (i < texto.size() && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-')))
        negativo = texto[i++] == QLatin1Char('-');
    if (i >= texto.size() || !EsDigito(texto[i]))
        return false;
    exponente = 0;
    while (i < texto.size() && EsDigito(texto[i])) {
        // Further digits are consumed but no longer counted, so the value stops at 999,999 at most
        // and cannot overflow.
        if (exponente < 100000)
            exponente = exponente * 10 + texto[i].digitValue();
        ++i;
    }
    if (negativo)
        exponente = -exponente;
    return true;
}

} // namespace ImporteInterno
} // namespace

// Gives nothing for malformed text or an amount too large for the count. The whole trimmed text
// must be consumed.
std::optional<Importe> Importe::Leer(QStringView texto)
{
    using namespace ImporteInterno;
    texto = texto.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    bool conSigno = false;
    // Takes one sign at most, before or after the currency symbol: "-$5" and "$-5" both work,
    // while in "-$-5" the second sign stays unread and the text is rejected.
    const auto signo = [&] {
        if (!conSigno && i < texto.size() && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+'))) {
            negativo = texto[i++] == QLatin1Char('-');
            conSigno = true;
        }
    };
    signo();
    if (i < texto.size() && texto[i] == QLatin1Char('$'))
        ++i;
    signo();

    QString digitos;  // integer and fraction digits, in order
    if (!LeerEntero(texto, i, digitos))
        return std::nullopt;
    qint64 exponente = 0;  // of the last digit
    if (i < texto.size() && texto[i] == QLatin1Char('.')) {
        ++i;
        while (i < texto.size() && EsDigito(texto[i])) {
            digitos += texto[i++];
            --exponente;
        }
    }
    if (digitos.isEmpty())
        return std::nullopt;
    if (i < texto.size() && (texto[i] == QLatin1Char('e') || texto[i] == QLatin1Char('E'))) {
        ++i;
        qint64 e = 0;
        if (!LeerExponente(texto, i, e))
            return std::nullopt;
        exponente += e;
    }
    if (i != texto.size())
        return std::nullopt;

    // Ten-thousandths: the digits times 10^(exponente + 4), rounded half to even.
    const qint64 escala = exponente + 4;
    // How many leading digits make whole ten-thousandths. "12.34567" gives digits 1234567 and
    // scale -1, so six are kept (123456) and the 7 left over rounds them to 123457.
    qsizetype enteros = digitos.size();
    if (escala < 0) {
        // Every digit lies below half a ten-thousandth: the amount is 0.
        if (-escala > digitos.size())
            return Importe();
        // May be 0: "6e-5" keeps no digit, and its 6 alone rounds the amount up to 1.
        enteros = digitos.size() + qsizetype(escala);
    }
    qint64 valor = 0;
    for (qsizetype d = 0; d < enteros; ++d) {
        const int cifra = digitos[d].digitValue();
        // Tested before multiplying, since signed overflow is undefined.
        if (valor > (kMaximo - cifra) / 10)
            return std::nullopt;
        valor = valor * 10 + cifra;
    }
    // Stopping at zero lets "0e999999" end at once; any other value outgrows the limit within a
    // few turns.
    for (qint64 n = 0; n < escala && valor != 0; ++n) {
        if (valor > kMaximo / 10)
            return std::nullopt;
        valor *= 10;
    }
    if (enteros < digitos.size()) {
        const QStringView resto = QStringView(digitos).mid(enteros);
        const bool masDeLaMitad = resto[0] > QLatin1Char('5');
        bool restoTrasCinco = false;
        for (qsizetype d = 1; d < resto.size() && !restoTrasCinco; ++d)
            restoTrasCinco = resto[d] != QLatin1Char('0');
        const bool mitad = resto[0] == QLatin1Char('5');
        // An exact half moves only an odd value: "0.00015" becomes 2, "0.00025" stays 2, and
        // "0.000251" becomes 3.
        if (masDeLaMitad || (mitad && (restoTrasCinco || valor % 2 != 0))) {
            if (valor == kMaximo)
                return std::nullopt;
            ++valor;
        }
    }
    return Importe(negativo ? -valor : valor);
}

QString Importe::Texto() const { return Formatos::Importe(m_diezmilesimos); }

QString Importe::Mostrado(int decimales, bool simboloYMiles) const
{
    return Formatos::ImporteMostrado(m_diezmilesimos, decimales, simboloYMiles);
}

// Division truncates toward zero, then the remainder decides whether to step one away from it: 7 /
// 2 gives 4, 5 / 2 gives 2.
Importe Importe::Dividido(qint64 divisor) const
{
    qint64 cociente = m_diezmilesimos / divisor;
    const qint64 resto = m_diezmilesimos % divisor;
    if (resto != 0) {
        // |2 resto| against |divisor|, without overflow.
        const quint64 r = resto < 0 ? quint64(0) - quint64(resto) : quint64(resto);
        // Negating as unsigned keeps the most negative value representable.
        const quint64 d = divisor < 0 ? quint64(0) - quint64(divisor) : quint64(divisor);
        const bool haciaAfuera = r > d - r || (r == d - r && cociente % 2 != 0);
        if (haciaAfuera)
            cociente += (m_diezmilesimos < 0) != (divisor < 0) ? -1 : 1;
    }
    return Importe(cociente);
}
