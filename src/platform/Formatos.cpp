#include "Formatos.h"

#include <QRegularExpression>
#include <cmath>

namespace Formatos {

namespace {
namespace FormatosInterno {
QString ConMiles(const QString& digitos)
{
    QString r = digitos;
    for (qsizetype i = r.size() - 3; i > 0; i -= 3)
        r.insert(i, QLatin1Char(','));
    return r;
}
} // namespace FormatosInterno
} // namespace

QString SinSeparadores(QString texto)
{
    texto.remove(QLatin1Char(','));
    texto.remove(SimboloMoneda);
    texto.remove(QLatin1Char(' '));
    return texto;
}

QString Fecha(const QDate& fecha) { return fecha.toString(FormatoFecha); }
QString Hora(const QTime& hora) { return hora.toString(FormatoHora); }

QString Numero(double valor, int decimales, bool miles)
{
    using namespace FormatosInterno;
    QString texto = QString::number(std::fabs(valor), 'f', decimales);
    const bool negativo = valor < 0 && texto.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (miles) {
        const qsizetype punto = texto.indexOf(QLatin1Char('.'));
        const qsizetype fin = punto < 0 ? texto.size() : punto;
        texto = ConMiles(texto.left(fin)) + texto.mid(fin);
    }
    return negativo ? QLatin1Char('-') + texto : texto;
}

QString Entero(qint64 valor, bool miles)
{
    using namespace FormatosInterno;
    const QString digitos = QString::number(valor < 0 ? -quint64(valor) : quint64(valor));
    return (valor < 0 ? QStringLiteral("-") : QString()) + (miles ? ConMiles(digitos) : digitos);
}

QString Importe(qint64 diezmilesimos)
{
    const quint64 absoluto = diezmilesimos < 0 ? -quint64(diezmilesimos) : quint64(diezmilesimos);
    QString texto = QString::number(absoluto / 10000);
    QString fraccion = QStringLiteral("%1").arg(absoluto % 10000, 4, 10, QLatin1Char('0'));
    while (fraccion.endsWith(QLatin1Char('0')))
        fraccion.chop(1);
    if (!fraccion.isEmpty())
        texto += QLatin1Char('.') + fraccion;
    return (diezmilesimos < 0 ? QStringLiteral("-") : QString()) + texto;
}

QString ImporteMostrado(qint64 diezmilesimos, int decimales, bool simboloYMiles)
{
    using namespace FormatosInterno;
    decimales = qBound(0, decimales, 4);
    qint64 escala = 1;
    for (int i = decimales; i < 4; ++i)
        escala *= 10;
    const quint64 absoluto = diezmilesimos < 0 ? -quint64(diezmilesimos) : quint64(diezmilesimos);
    const quint64 unidades = (absoluto + quint64(escala) / 2) / quint64(escala);
    quint64 divisor = 1;
    for (int i = 0; i < decimales; ++i)
        divisor *= 10;
    const QString entero = QString::number(unidades / divisor);
    QString texto = simboloYMiles ? SimboloMoneda + ConMiles(entero) : entero;
    if (decimales > 0)
        texto += QLatin1Char('.') + QStringLiteral("%1").arg(unidades % divisor, decimales, 10, QLatin1Char('0'));
    return (diezmilesimos < 0 && unidades > 0 ? QStringLiteral("-") : QString()) + texto;
}

std::optional<qint64> LeerImporte(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^(-?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = forma.match(SinSeparadores(texto));
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    const QString entero = m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2);
    if (entero.size() > 14)
        return std::nullopt;
    QString fraccion = m.captured(3);
    const bool redondear = fraccion.size() > 4 && fraccion[4] >= QLatin1Char('5');
    fraccion = fraccion.left(4).leftJustified(4, QLatin1Char('0'));
    qint64 valor = entero.toLongLong() * 10000 + fraccion.toLongLong() + (redondear ? 1 : 0);
    return m.captured(1).isEmpty() ? valor : -valor;
}

std::optional<double> LeerNumero(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString limpio = SinSeparadores(texto);
    if (!forma.match(limpio).hasMatch())
        return std::nullopt;
    return limpio.toDouble();
}

QString DigitosIniciales(const QString& texto)
{
    QString digitos;
    for (QChar c : texto.trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        digitos += c;
    }
    return digitos;
}

} // namespace Formatos
