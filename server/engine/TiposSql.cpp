#include "TiposSql.h"

#include <QByteArray>
#include <QList>

namespace Servidor {

namespace {

struct TipoConocido {
    const char* nombre;
    TipoSql tipo;
};

// codigo, precision, escala, largo, porLargo, relleno
const TipoConocido kTiposConocidos[] = {
    {"char", {1, 1, 0, 0, true, true}},
    {"character", {1, 1, 0, 0, true, true}},
    {"nchar", {1, 1, 0, 0, true, true}},
    {"varchar", {12, 0, 0, 0, true, false}},
    {"nvarchar", {12, 0, 0, 0, true, false}},
    {"text", {-1, 2147483647, 0, 2147483647, false, false}},
    {"ntext", {-1, 2147483647, 0, 2147483647, false, false}},
    {"int", {4, 10, 0, 4, false, false}},
    {"integer", {4, 10, 0, 4, false, false}},
    {"smallint", {5, 5, 0, 2, false, false}},
    {"tinyint", {-6, 3, 0, 1, false, false}},
    {"bit", {-7, 1, 0, 1, false, false}},
    {"bigint", {-5, 19, 0, 8, false, false}},
    {"numeric", {2, 18, 0, 20, false, false}},
    {"decimal", {3, 18, 0, 20, false, false}},
    {"money", {3, 19, 4, 21, false, false}},
    {"smallmoney", {3, 10, 4, 12, false, false}},
    {"float", {6, 15, 0, 8, false, false}},
    {"double", {6, 15, 0, 8, false, false}},
    {"real", {7, 7, 0, 4, false, false}},
    {"datetime", {11, 23, 3, 16, false, false}},
    {"smalldatetime", {11, 16, 0, 16, false, false}},
    {"date", {9, 10, 0, 6, false, false}},
    {"time", {10, 8, 0, 6, false, false}},
    {"image", {-2, 0, 0, 0, true, false}},
    {"binary", {-2, 0, 0, 0, true, false}},
    {"varbinary", {-3, 0, 0, 0, true, false}},
};

bool LeerEnteroTipo(const QByteArray& texto, qint64* valor)
{
    bool ok = false;
    *valor = texto.trimmed().toLongLong(&ok);
    return ok && *valor >= 0;
}

} // namespace

std::optional<TipoSql> TipoDeNombre(QByteArrayView nombre)
{
    nombre = nombre.trimmed();
    QByteArrayView base = nombre;
    QByteArrayView argumentos;
    const qsizetype abre = nombre.indexOf('(');
    if (abre >= 0) {
        if (!nombre.endsWith(')'))
            return std::nullopt;
        base = nombre.first(abre).trimmed();
        argumentos = nombre.sliced(abre + 1, nombre.size() - abre - 2);
    }
    const QByteArray clave = QByteArray(base.data(), base.size()).toLower();
    for (const auto& conocido : kTiposConocidos) {
        if (clave != conocido.nombre)
            continue;
        TipoSql tipo = conocido.tipo;
        if (abre < 0)
            return tipo;
        const QList<QByteArray> partes = QByteArray(argumentos.data(), argumentos.size()).split(',');
        qint64 primero = 0, segundo = 0;
        if (partes.size() > 2 || !LeerEnteroTipo(partes[0], &primero)
            || (partes.size() == 2 && !LeerEnteroTipo(partes[1], &segundo)))
            return std::nullopt;
        if (tipo.codigo == 2 || tipo.codigo == 3) {
            if (primero < 1 || segundo > primero)
                return std::nullopt;
            tipo.precision = primero;
            tipo.escala = short(segundo);
            tipo.largo = primero + 2;  // digits, sign and point when read as text
        } else if (tipo.porLargo && partes.size() == 1) {
            tipo.precision = primero;
        } else if (tipo.codigo == 6 && partes.size() == 1) {
            // float(n): n bits of mantissa; up to 24 is a real
            if (primero <= 24)
                tipo = {7, 7, 0, 4, false, false};
        } else {
            return std::nullopt;
        }
        return tipo;
    }
    return std::nullopt;
}

void CompletarColumna(Columna& columna, const std::optional<TipoSql>& declarado,
                      const PerfilColumna& perfil)
{
    TipoSql tipo;
    if (declarado) {
        tipo = *declarado;
    } else if (perfil.textos || (perfil.binarios && (perfil.enteros || perfil.reales))) {
        tipo = {12, 0, 0, 0, true, false};
    } else if (perfil.binarios) {
        tipo = {-2, 0, 0, 0, true, false};
    } else if (perfil.reales) {
        tipo = {6, 15, 0, 8, false, false};
    } else if (perfil.enteros) {
        tipo = perfil.fueraDeInt32 ? TipoSql{-5, 19, 0, 8, false, false} : TipoSql{4, 10, 0, 4, false, false};
    } else {
        tipo = {12, 0, 0, 0, true, false};  // no value to tell: text
    }
    columna.tipoSql = tipo.codigo;
    columna.escala = tipo.escala;
    if (tipo.porLargo) {
        // Declared length, or the longest value when that is longer (nothing here enforces it).
        const qint64 largo = std::max<qint64>({tipo.precision, perfil.masLargo, 1});
        columna.precision = largo;
        columna.largo = largo;
        columna.relleno = tipo.relleno ? tipo.precision : 0;
    } else {
        columna.precision = tipo.precision;
        columna.largo = tipo.largo;
        columna.relleno = 0;
    }
}

qint64 LargoEnCaracteres(const char* utf8, qsizetype bytes)
{
    qint64 largo = 0;
    for (qsizetype i = 0; i < bytes; ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if ((b & 0xC0) != 0x80)
            largo += b >= 0xF0 ? 2 : 1;  // a character outside the BMP is two UTF-16 units
    }
    return largo;
}

} // namespace Servidor
