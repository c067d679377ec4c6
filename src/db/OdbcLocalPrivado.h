#pragma once
// The embedded driver's handles and the conversions of result values into
// the caller's buffers; used only by OdbcLocal*.cpp.

#include <QByteArray>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "db/Odbc.h"
#include "server/engine/Sesion.h"

namespace Db::Local {

struct ColaDiagnosticos {
    std::deque<Servidor::Diagnostico> cola;

    short Agregar(const char* estado, const char* texto, short rc = SQL_ERROR)
    {
        cola.push_back({estado, 0, QString::fromLatin1(texto)});
        return rc;
    }
};

struct Entorno {
    ColaDiagnosticos diagnosticos;
    int conexiones = 0;
};

struct Sentencia;

struct Conexion {
    Entorno* entorno = nullptr;
    ColaDiagnosticos diagnosticos;
    std::unique_ptr<Servidor::Sesion> sesion;
    std::vector<Sentencia*> sentencias;
};

struct Parametro {
    short ioType = SQL_PARAM_INPUT;
    short cType = CTipo::LONG;
    void* valor = nullptr;
    Len* indicador = nullptr;
};

struct Sentencia {
    Conexion* conexion = nullptr;
    ColaDiagnosticos diagnosticos;
    std::map<unsigned short, Parametro> parametros;

    bool ejecutada = false;
    Servidor::Respuesta respuesta;
    size_t siguiente = 0;  // next event to deliver
    const Servidor::ConjuntoResultados* actual = nullptr;
    qsizetype filas = 0;   // of the current result set
    qsizetype fila = -1;
    std::vector<qint64> leido;  // per column: bytes already given in this row; -1 all given
    QByteArray conversion;      // scratch for converted values
    std::vector<QByteArray> prestados;  // the same for each value lent at once

    void Cerrar()
    {
        ejecutada = false;
        respuesta = {};
        siguiente = 0;
        actual = nullptr;
        filas = 0;
        fila = -1;
    }

    bool QuedanResultados() const
    {
        for (size_t i = siguiente; i < respuesta.eventos.size(); ++i)
            if (respuesta.eventos[i].tipo != Servidor::Evento::Retorno)
                return true;
        return false;
    }
};

// Copies a text into a caller's buffer, NUL-terminated and cut to fit; true when cut.
bool CopiarTexto(const QByteArray& texto, char* destino, Len maximo);
// A UTF-8 text of the server in the client's code page.
QByteArray Cp1252DeUtf8(const char* p, qsizetype n);
// Gives a cell that is not NULL as the C type asked for, as SQLGetData does:
// character and binary data piece by piece (`leido` counts what was given,
// -1 once all was), other types whole.
// Lends the asked columns of the fetched row, as Odbc::PrestarFila.
void PrestarFila(Sentencia* s, ValorPrestado* valores, int cantidad);
short EntregarValor(Sentencia* s, const Servidor::Celda& celda, const Servidor::Columna& columna, short cType,
                    void* valor, Len bufLen, Len* indicador, qint64& leido);

} // namespace Db::Local
