#pragma once
// The program's own formats, fixed inside it whatever the workstation's
// regional settings say: "." for decimals, "," for thousands, "$" for
// currency, dates "dd/MM/yyyy" and times "HH:mm:ss".

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <optional>

namespace Formatos {

inline const QString FormatoFecha = QStringLiteral("dd/MM/yyyy");
inline const QString FormatoHora = QStringLiteral("HH:mm:ss");
inline const QString SimboloMoneda = QStringLiteral("$");

QString Fecha(const QDate& fecha);
QString Hora(const QTime& hora);

// The number with the given decimals, "." before them and, when asked, ","
// between thousands.
QString Numero(double valor, int decimales, bool miles);
QString Entero(qint64 valor, bool miles);

// Amounts held exactly in ten-thousandths.
QString Importe(qint64 diezmilesimos);                 // "-1234.5" (shortest exact form)
// "-$1,234.50"; without symbol and thousands "-1234.50".
QString ImporteMostrado(qint64 diezmilesimos, int decimales, bool simboloYMiles = true);
// Reads "1234.5", "$1,234.56", "-12", " 3. " (blanks, "$" and "," are ignored);
// more than four decimals are rounded half away from zero.
std::optional<qint64> LeerImporte(const QString& texto);

// The text without "$", "," and blanks.
QString SinSeparadores(QString texto);

// Reads a number written with "." decimals ("$", "," and blanks ignored).
std::optional<double> LeerNumero(const QString& texto);

// A whole number as QString::toInt reads it once trimmed (the blanks around
// it ignored); no value when it reads none. The common case, up to nine digits after a
// sign at most, is read here without the conversion toInt makes first: the
// loaders read tens of thousands of them.
inline std::optional<int> LeerEntero(QStringView texto)
{
    QStringView t = texto;
    if (!t.isEmpty() && (t.front().isSpace() || t.back().isSpace()))
        t = t.trimmed();
    const qsizetype signo = !t.isEmpty() && (t.front() == u'-' || t.front() == u'+') ? 1 : 0;
    if (t.size() > signo && t.size() - signo <= 9) {
        int valor = 0;
        qsizetype i = signo;
        for (; i < t.size(); ++i) {
            const unsigned cifra = unsigned(t[i].unicode()) - u'0';
            if (cifra > 9)
                break;
            valor = valor * 10 + int(cifra);
        }
        if (i == t.size())
            return t.front() == u'-' ? -valor : valor;
    }
    bool ok = false;
    const int valor = t.toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

// The digits at the start of a text (after leading blanks): "1024,768" gives "1024".
QString DigitosIniciales(const QString& texto);

} // namespace Formatos
