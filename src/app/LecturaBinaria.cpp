#include "LecturaBinaria.h"

#include "Llamada.h"

#include "platform/Cp1252.h"

namespace LecturaBinariaInterno {

using namespace LecturaBinaria;

// A column read whole as bytes of the C type given; nullopt on failure.
std::optional<QByteArray> LeerColumnaEntera(Db::Odbc& odbc, Db::Handle hstmt, int columna, short tipoC)
{
    QByteArray datos;
    char trozo[8192];
    const Db::Len terminador = tipoC == Db::CTipo::CHAR ? 1 : 0;
    for (;;) {
        Db::Len indicador = 0;
        const short rc = odbc.GetData(hstmt, std::uint16_t(columna), tipoC, trozo, Db::Len(sizeof trozo), &indicador);
        if (rc == Db::SQL_NO_DATA)
            return datos;
        if (!Db::Exito(rc))
            return std::nullopt;
        if (indicador == Db::SQL_NULL_DATA)
            return datos;
        const Db::Len cabe = Db::Len(sizeof trozo) - terminador;
        const Db::Len recibidos = (indicador == Db::SQL_NO_TOTAL || indicador > cabe) ? cabe : indicador;
        datos.append(trozo, qsizetype(recibidos));
        if (rc == Db::SQL_SUCCESS)
            return datos;
    }
}
// The rows of the first result set, at most maximo of them (0: all).
LecturaFilas LeerFilas(Db::Odbc& odbc, Db::Handle hstmt, const QString& sql, const QString& columnaBinaria,
                       int maximo)
{
    auto fallo = [&] {
        LecturaFilas l;
        l.fallo = true;
        l.error = PrimerMensaje(odbc, nullptr, nullptr, hstmt);
        odbc.FreeStmt(hstmt, Db::SQL_CLOSE);
        return l;
    };
    odbc.FreeStmt(hstmt, Db::SQL_CLOSE);
    if (const QString motivo = Llamada::MotivoDeRechazo(sql); !motivo.isEmpty()) {
        LecturaFilas l;
        l.fallo = true;
        l.error = motivo;
        return l;
    }
    const QByteArray texto = Plataforma::ACp1252(sql);
    if (!Db::Exito(odbc.ExecDirect(hstmt, texto.constData(), Db::SQL_NTS)))
        return fallo();
    short columnas = 0;
    if (!Db::Exito(odbc.NumResultCols(hstmt, &columnas)))
        return fallo();
    LecturaFilas lectura;
    while (columnas > 0 && (maximo == 0 || lectura.filas.size() < maximo)) {
        const short rc = odbc.Fetch(hstmt);
        if (rc == Db::SQL_NO_DATA)
            break;
        if (!Db::Exito(rc))
            return fallo();
        FilaLeida fila;
        for (int c = 1; c <= columnas; ++c) {
            char nombre[129] = {};
            short largoNombre = 0, tipo = 0, decimales = 0, nulos = 0;
            Db::ULen tamano = 0;
            if (!Db::Exito(odbc.DescribeCol(hstmt, std::uint16_t(c), nombre, short(sizeof nombre), &largoNombre,
                                            &tipo, &tamano, &decimales, &nulos)))
                return fallo();
            const QString columna = Plataforma::DeCp1252(nombre, qstrnlen(nombre, sizeof nombre)).toUpper();
            const bool binaria = columna == columnaBinaria.toUpper();
            const auto valor = LeerColumnaEntera(odbc, hstmt, c, binaria ? Db::CTipo::BINARY : Db::CTipo::CHAR);
            if (!valor)
                return fallo();
            if (binaria)
                fila.bytes = *valor;
            else
                fila.textos.insert(columna, Plataforma::DeCp1252(*valor));
        }
        lectura.filas << fila;
    }
    // The call is read to its end: an error after its rows fails the read.
    short rc = Db::SQL_SUCCESS;
    while (Db::Exito(rc = odbc.MoreResults(hstmt))) { }
    if (rc != Db::SQL_NO_DATA)
        return fallo();
    odbc.FreeStmt(hstmt, Db::SQL_CLOSE);
    return lectura;
}

} // namespace LecturaBinariaInterno

namespace LecturaBinaria {

Lectura PrimeraFila(Db::Odbc& odbc, Db::Handle hstmt, const Sentencia& sql, const QString& columnaBinaria)
{
    LecturaFilas lectura = LecturaBinariaInterno::LeerFilas(odbc, hstmt, sql.Sql(), columnaBinaria, 1);
    Lectura primera{lectura.fallo, lectura.error, std::nullopt};
    if (!lectura.filas.isEmpty())
        primera.fila = lectura.filas.first();
    return primera;
}

LecturaFilas TodasLasFilas(Db::Odbc& odbc, Db::Handle hstmt, const Sentencia& sql, const QString& columnaBinaria)
{
    return LecturaBinariaInterno::LeerFilas(odbc, hstmt, sql.Sql(), columnaBinaria, 0);
}

QString PrimerMensaje(Db::Odbc& odbc, Db::Handle henv, Db::Handle hdbc, Db::Handle hstmt)
{
    char estado[6] = {};
    char mensaje[512] = {};
    std::int32_t nativo = 0;
    short largo = 0;
    if (!Db::Exito(odbc.Error(henv, hdbc, hstmt, estado, &nativo, mensaje, short(sizeof mensaje), &largo)))
        return {};
    return Plataforma::DeCp1252(mensaje, qstrnlen(mensaje, sizeof mensaje));
}

} // namespace LecturaBinaria
