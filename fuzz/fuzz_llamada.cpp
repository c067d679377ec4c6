// The call builder's round trip through the server's parser: the text Llamada
// builds from a name and arguments parses as one call of that procedure with
// the same arguments, byte for byte.
#include <QDate>
#include <QDateTime>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "DatosFuzz.h"
#include "app/Llamada.h"
#include "server/engine/Llamadas.h"

namespace {

[[noreturn]] void Hallazgo(const char* que, const QString& sql)
{
    std::fprintf(stderr, "FINDING: %s\ntext: %s\n", que, sql.toUtf8().constData());
    std::abort();
}

// A name the builder takes: letters, digits and "_", an optional "dbo." prefix.
QString Nombre(DatosFuzz& d, bool* conDueno)
{
    static const char kPrimeras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    static const char kSiguientes[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
    QString nombre{QLatin1Char(kPrimeras[d.EnteroEntre<size_t>(0, sizeof kPrimeras - 2)])};
    for (int i = d.EnteroEntre(0, 24); i > 0; --i)
        nombre += QLatin1Char(kSiguientes[d.EnteroEntre<size_t>(0, sizeof kSiguientes - 2)]);
    *conDueno = d.Booleano();
    return nombre;
}

// Any UTF-16 text, lone surrogates and control characters included.
QString Texto(DatosFuzz& d)
{
    QString texto;
    for (int i = d.EnteroEntre(0, 40); i > 0; --i) {
        // Quotes, blanks and braces often: they are what a parser could trip on.
        static const char16_t kFrecuentes[] = u"'' {}(),;\"[]-";
        texto += d.Booleano() ? QChar(kFrecuentes[d.EnteroEntre<size_t>(0, 12)])
                                 : QChar(d.Entero<char16_t>());
    }
    return texto;
}

bool Iguales(const Servidor::Valor& a, const Servidor::Valor& b)
{
    if (a.tipo != b.tipo)
        return false;
    switch (a.tipo) {
    case Servidor::Valor::Entero: return a.entero == b.entero;
    case Servidor::Valor::Real: return a.real == b.real || (a.real != a.real && b.real != b.real);
    case Servidor::Valor::Texto:
    case Servidor::Valor::Binario: return a.bytes == b.bytes;
    case Servidor::Valor::Nulo: return true;
    }
    return false;
}

// The value the server should read from a number literal the builder wrote.
Servidor::Valor DeNumero(const QString& literal)
{
    bool ok = false;
    const qint64 entero = literal.toLongLong(&ok);
    return ok ? Servidor::Valor::DeEntero(entero) : Servidor::Valor::DeReal(literal.toDouble());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo)
{
    DatosFuzz d(datos, largo);
    bool conDueno = false;
    const QString nombre = Nombre(d, &conDueno);
    const bool conRetorno = d.Booleano();
    Llamada llamada(conDueno ? QStringLiteral("dbo.") + nombre : nombre, conRetorno);
    std::vector<Servidor::Valor> esperados;
    for (int n = d.EnteroEntre(0, 10); n > 0; --n) {
        switch (d.EnteroEntre(0, 5)) {
        case 0: {
            const QString t = Texto(d);
            llamada.Texto(t);
            esperados.push_back(Servidor::Valor::DeTexto(t));
            break;
        }
        case 1: {
            const qint64 v = d.Entero<qint64>();
            llamada.Entero(v);
            esperados.push_back(Servidor::Valor::DeEntero(v));
            break;
        }
        case 2: {
            // Any bit pattern; the builder refuses the non-finite ones.
            const double v = std::bit_cast<double>(d.Entero<quint64>());
            const int decimales = d.EnteroEntre(0, 12);
            llamada.Numero(v, decimales);
            esperados.push_back(DeNumero(QString::number(v, 'f', decimales)));
            break;
        }
        case 3: {
            const QDate f = d.Booleano() ? QDate() : QDate::fromJulianDay(d.EnteroEntre<qint64>(-1000000000, 1000000000));
            llamada.Fecha(f);
            esperados.push_back(Servidor::Valor::DeTexto(f.isNull() ? QStringLiteral("01/01/1900")
                                                                   : f.toString(QStringLiteral("MM/dd/yyyy"))));
            break;
        }
        case 4: {
            const QDateTime f = d.Booleano()
                                  ? QDateTime()
                                  : QDateTime(QDate::fromJulianDay(d.EnteroEntre<qint64>(-1000000000, 1000000000)),
                                              QTime::fromMSecsSinceStartOfDay(d.EnteroEntre(0, 86399999)));
            llamada.FechaHora(f);
            esperados.push_back(Servidor::Valor::DeTexto(
                f.isNull() ? QStringLiteral("01/01/1900 00:00") : f.toString(QStringLiteral("MM/dd/yyyy HH:mm"))));
            break;
        }
        default:
            llamada.Nulo();
            esperados.push_back(Servidor::Valor());
            break;
        }
    }
    const QString sql = llamada.Sql();
    // A value the call cannot carry (not finite, a year not of four digits)
    // refuses the whole call: its text must not be one the server runs.
    if (!llamada.Valida()) {
        if (Llamada::MotivoDeRechazo(sql).isEmpty())
            Hallazgo("a refused call whose text does not say so", sql);
        if (!Servidor::AnalizarTexto(sql).error)
            Hallazgo("the server would run a refused call", sql);
        return 0;
    }
    const Servidor::Analisis a = Servidor::AnalizarTexto(sql);
    if (a.error)
        Hallazgo(qPrintable(QStringLiteral("the parser refuses the text: ") + a.error->texto), sql);
    if (a.ordenes.size() != 1 || !std::holds_alternative<Servidor::Llamada>(a.ordenes[0]))
        Hallazgo("not one call", sql);
    const auto& leida = std::get<Servidor::Llamada>(a.ordenes[0]);
    if (leida.procedimiento != nombre)
        Hallazgo("another procedure name", sql);
    if (leida.marcador != (conRetorno ? 1 : 0))
        Hallazgo("the return value marker", sql);
    if (leida.argumentos.size() != esperados.size())
        Hallazgo("another number of arguments", sql);
    for (size_t i = 0; i < esperados.size(); ++i)
        if (!leida.argumentos[i] || !Iguales(*leida.argumentos[i], esperados[i]))
            Hallazgo(qPrintable(QStringLiteral("argument %1 differs").arg(i + 1)), sql);
    return 0;
}
