#include "Fechas.h"

#include <QDate>
#include <QTime>
#include <cstdio>

namespace Servidor {

namespace {

// Reads exactly `cifras` digits at `pos`.
bool LeerCifras(QByteArrayView t, qsizetype& pos, int cifras, int* valor)
{
    if (pos + cifras > t.size())
        return false;
    int v = 0;
    for (int i = 0; i < cifras; ++i) {
        const char c = t[pos + i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    pos += cifras;
    *valor = v;
    return true;
}

// One or two digits.
bool LeerCifrasLibres(QByteArrayView t, qsizetype& pos, int* valor)
{
    return LeerCifras(t, pos, 2, valor) || LeerCifras(t, pos, 1, valor);
}

bool Caracter(QByteArrayView t, qsizetype& pos, char c)
{
    if (pos < t.size() && t[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// 'HH:MM[:SS[.fff]]' up to the end of the text.
bool LeerHora(QByteArrayView t, qsizetype pos, FechaHora& f)
{
    if (!LeerCifrasLibres(t, pos, &f.hora) || !Caracter(t, pos, ':')
        || !LeerCifras(t, pos, 2, &f.minuto))
        return false;
    if (Caracter(t, pos, ':')) {
        if (!LeerCifras(t, pos, 2, &f.segundo))
            return false;
        if (Caracter(t, pos, '.')) {
            int cifras = 0, fraccion = 0;
            while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9' && cifras < 9) {
                if (cifras < 3)
                    fraccion = fraccion * 10 + (t[pos] - '0');
                ++cifras;
                ++pos;
            }
            if (cifras == 0)
                return false;
            for (int i = cifras; i < 3; ++i)
                fraccion *= 10;
            f.milisegundo = fraccion;
        }
    }
    return pos == t.size() && QTime::isValid(f.hora, f.minuto, f.segundo, f.milisegundo);
}

bool FechaValida(const FechaHora& f) { return QDate::isValid(f.anio, f.mes, f.dia); }

} // namespace

std::optional<FechaHora> LeerIso(QByteArrayView texto)
{
    const QByteArrayView t = texto.trimmed();
    FechaHora f;
    qsizetype pos = 0;
    if ((t.size() >= 5 && t[2] == ':') || (t.size() >= 4 && t[1] == ':')) {
        if (LeerHora(t, 0, f))
            return f;
        return std::nullopt;
    }
    if (!LeerCifras(t, pos, 4, &f.anio) || !Caracter(t, pos, '-') || !LeerCifras(t, pos, 2, &f.mes)
        || !Caracter(t, pos, '-') || !LeerCifras(t, pos, 2, &f.dia) || !FechaValida(f))
        return std::nullopt;
    if (pos == t.size())
        return f;
    if (!Caracter(t, pos, ' ') && !Caracter(t, pos, 'T'))
        return std::nullopt;
    if (!LeerHora(t, pos, f))
        return std::nullopt;
    return f;
}

std::optional<FechaHora> LeerFechaCliente(QByteArrayView texto)
{
    const QByteArrayView t = texto.trimmed();
    FechaHora f;
    qsizetype pos = 0;
    if (!LeerCifrasLibres(t, pos, &f.mes) || !Caracter(t, pos, '/'))
        return LeerIso(t);
    if (!LeerCifrasLibres(t, pos, &f.dia) || !Caracter(t, pos, '/') || !LeerCifras(t, pos, 4, &f.anio)
        || !FechaValida(f))
        return std::nullopt;
    if (pos == t.size())
        return f;
    if (!Caracter(t, pos, ' '))
        return std::nullopt;
    while (Caracter(t, pos, ' ')) {
    }
    if (!LeerHora(t, pos, f))
        return std::nullopt;
    return f;
}

QByteArray EscribirIso(const FechaHora& f)
{
    char texto[32];
    const int n = std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", f.anio, f.mes,
                                f.dia, f.hora, f.minuto, f.segundo);
    return QByteArray(texto, n);
}

} // namespace Servidor
