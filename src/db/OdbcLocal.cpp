/*
 * Answers the program's ODBC-shaped calls from an embedded server session, with no driver manager
 * in between. Handles are plain pointers to environment, connection and statement objects, and
 * each is looked up among the live ones before use. The calls build on each other: environment,
 * connection, DriverConnect to open the session, statement, ExecDirect, then Fetch and GetData for
 * rows and MoreResults for further result sets. ExecDirect keeps the whole reply in the statement
 * as a list of events, which the later calls walk through. Diagnostics are queued on the handle a
 * call worked on, and Error hands them out one by one.
 */
#include "OdbcLocal.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_set>

#include "OdbcLocalPrivado.h"
#include "platform/Cp1252.h"

namespace Db {

// Registry of the live handles, one set per kind. A handle is cast only after it is found in the
// set of its own kind, so a connection passed where a statement is expected gives null instead of
// a wrong cast.
struct OdbcLocal::Datos {
    QString archivo;
    std::unordered_set<void*> entornos, conexiones, sentencias;
    void* ultima = nullptr;  // the last statement looked up

    Local::Entorno* Entorno(Handle h) { return entornos.count(h) ? static_cast<Local::Entorno*>(h) : nullptr; }
    Local::Conexion* Conexion(Handle h) { return conexiones.count(h) ? static_cast<Local::Conexion*>(h) : nullptr; }
    Local::Sentencia* Sentencia(Handle h)
    {
        // Row reading calls in with the same statement again and again, so a repeat of the last
        // one skips the set lookup. This holds only because LiberarSentencia forgets the pointer
        // when that statement goes.
        if (!h || (h != ultima && !sentencias.count(h)))
            return nullptr;
        ultima = h;
        return static_cast<Local::Sentencia*>(h);
    }

    // The handle a call works on; every call but SQLError starts by clearing its messages.
    template <typename T>
    static T* Tomar(T* manejador)
    {
        if (manejador && !manejador->diagnosticos.cola.empty())
            manejador->diagnosticos.cola.clear();
        return manejador;
    }
    // Error must use the plain lookups above, not these three: clearing the queue first would
    // discard the very message it is asked for.
    Local::Entorno* TomarEntorno(Handle h) { return Tomar(Entorno(h)); }
    Local::Conexion* TomarConexion(Handle h) { return Tomar(Conexion(h)); }
    Local::Sentencia* TomarSentencia(Handle h) { return Tomar(Sentencia(h)); }

    void LiberarSentencia(Local::Sentencia* s)
    {
        // The statement leaves its connection's list, the set and the shortcut before it is
        // deleted, so none of the three keeps a dangling pointer.
        auto& lista = s->conexion->sentencias;
        lista.erase(std::remove(lista.begin(), lista.end(), s), lista.end());
        sentencias.erase(s);
        if (ultima == s)
            ultima = nullptr;
        delete s;
    }
};

OdbcLocal::OdbcLocal(const QString& archivo) : d(std::make_unique<Datos>()) { d->archivo = archivo; }

OdbcLocal::~OdbcLocal()
{
    // Frees whatever the caller left open, statements first and environments last. It deletes
    // directly because LiberarSentencia would erase from the set being iterated.
    for (void* s : d->sentencias)
        delete static_cast<Local::Sentencia*>(s);
    for (void* c : d->conexiones)
        delete static_cast<Local::Conexion*>(c);
    for (void* e : d->entornos)
        delete static_cast<Local::Entorno*>(e);
}

// The path is used when DriverConnect opens a session, so a change affects later connections and
// leaves open ones on their file.
void OdbcLocal::FijarArchivo(const QString& archivo) { d->archivo = archivo; }
QString OdbcLocal::Archivo() const { return d->archivo; }

// ---- handles and connection

short OdbcLocal::AllocEnv(Handle* henv)
{
    if (!henv)
        return SQL_ERROR;
    auto* e = new Local::Entorno;
    d->entornos.insert(e);
    *henv = e;
    return SQL_SUCCESS;
}

short OdbcLocal::AllocConnect(Handle henv, Handle* hdbc)
{
    Local::Entorno* e = d->TomarEntorno(henv);
    if (!e)
        return SQL_INVALID_HANDLE;
    if (!hdbc)
        return e->diagnosticos.Agregar("HY009", "Invalid use of null pointer");
    auto* c = new Local::Conexion;
    c->entorno = e;
    // FreeEnv refuses while this count is above zero, because each connection keeps a raw pointer
    // to its environment.
    ++e->conexiones;
    d->conexiones.insert(c);
    *hdbc = c;
    return SQL_SUCCESS;
}

short OdbcLocal::DriverConnect(Handle hdbc, std::uintptr_t, const char* connIn, short connInLen, char* connOut,
                               short connOutMax, short* connOutLen, unsigned short)
{
    Local::Conexion* c = d->TomarConexion(hdbc);
    if (!c)
        return SQL_INVALID_HANDLE;
    if (c->sesion)
        return c->diagnosticos.Agregar("08002", "Connection name in use");
    if (!connIn)
        return c->diagnosticos.Agregar("HY009", "Invalid use of null pointer");
    if (d->archivo.isEmpty())
        return c->diagnosticos.Agregar("08001", "No database file is set for the embedded server");
    // The session is handed to the connection only once it has opened. After a failure the
    // connection still has none, so DriverConnect can be tried again on the same handle.
    auto sesion = std::make_unique<Servidor::Sesion>();
    if (auto fallo = sesion->Abrir(d->archivo)) {
        c->diagnosticos.cola.push_back(*fallo);
        return SQL_ERROR;
    }
    c->sesion = std::move(sesion);
    // The completed connection text is the one given: nothing is asked.
    const QByteArray texto(connIn, connInLen == SQL_NTS ? qsizetype(std::strlen(connIn)) : qsizetype(connInLen));
    // Reports the full length even when the copy below is cut, so the caller can tell how much
    // room the text needs. A cut text is only a warning: the session stays open.
    if (connOutLen)
        *connOutLen = short(texto.size());
    if (connOut && Local::CopiarTexto(texto, connOut, connOutMax))
        return c->diagnosticos.Agregar("01004", "String data, right truncated", SQL_SUCCESS_WITH_INFO);
    return SQL_SUCCESS;
}

short OdbcLocal::AllocStmt(Handle hdbc, Handle* hstmt)
{
    Local::Conexion* c = d->TomarConexion(hdbc);
    if (!c)
        return SQL_INVALID_HANDLE;
    // ExecDirect uses the connection's session without testing it, so a statement may exist only
    // while there is one. Disconnect keeps the same rule by freeing the statements first.
    if (!c->sesion)
        return c->diagnosticos.Agregar("08003", "Connection does not exist");
    if (!hstmt)
        return c->diagnosticos.Agregar("HY009", "Invalid use of null pointer");
    auto* s = new Local::Sentencia;
    s->conexion = c;
    c->sentencias.push_back(s);
    d->sentencias.insert(s);
    *hstmt = s;
    return SQL_SUCCESS;
}

short OdbcLocal::SetConnectOption(Handle hdbc, unsigned short option, std::uint64_t)
{
    Local::Conexion* c = d->TomarConexion(hdbc);
    if (!c)
        return SQL_INVALID_HANDLE;
    // Tracing belongs to a driver manager; there is none to trace here.
    if (option == SQL_OPT_TRACE)
        return SQL_SUCCESS;
    // SQL_AUTOCOMMIT ends here too, whichever value is asked for.
    return c->diagnosticos.Agregar("HY092", "Invalid attribute/option identifier");
}

short OdbcLocal::FreeStmt(Handle hstmt, unsigned short option)
{
    Local::Sentencia* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    switch (option) {
    case SQL_CLOSE: s->Cerrar(); return SQL_SUCCESS;
    case SQL_UNBIND: return SQL_SUCCESS;  // no columns are ever bound
    case SQL_RESET_PARAMS: s->parametros.clear(); return SQL_SUCCESS;
    // The statement object is deleted here, so nothing may touch it afterwards; the other options
    // leave the handle usable.
    case SQL_DROP: d->LiberarSentencia(s); return SQL_SUCCESS;
    default: return s->diagnosticos.Agregar("HY092", "Invalid attribute/option identifier");
    }
}

short OdbcLocal::Disconnect(Handle hdbc)
{
    Local::Conexion* c = d->TomarConexion(hdbc);
    if (!c)
        return SQL_INVALID_HANDLE;
    if (!c->sesion)
        return c->diagnosticos.Agregar("08003", "Connection does not exist");
    // LiberarSentencia removes the statement from this same list, so the loop takes the last one
    // each time instead of iterating.
    while (!c->sentencias.empty())
        d->LiberarSentencia(c->sentencias.back());
    c->sesion.reset();
    return SQL_SUCCESS;
}

short OdbcLocal::FreeConnect(Handle hdbc)
{
    Local::Conexion* c = d->TomarConexion(hdbc);
    if (!c)
        return SQL_INVALID_HANDLE;
    // Disconnect has to come first. Since it frees the statements as well, none is left pointing
    // at the connection deleted below.
    if (c->sesion)
        return c->diagnosticos.Agregar("HY010", "Function sequence error");
    --c->entorno->conexiones;
    d->conexiones.erase(c);
    delete c;
    return SQL_SUCCESS;
}

short OdbcLocal::FreeEnv(Handle henv)
{
    Local::Entorno* e = d->TomarEntorno(henv);
    if (!e)
        return SQL_INVALID_HANDLE;
    if (e->conexiones > 0)
        return e->diagnosticos.Agregar("HY010", "Function sequence error");
    d->entornos.erase(e);
    delete e;
    return SQL_SUCCESS;
}

// ---- execution and results

short OdbcLocal::BindParameter(Handle hstmt, unsigned short numero, short ioType, short cType, short, ULen, short,
                               void* valor, Len, Len* indicador)
{
    Local::Sentencia* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (numero < 1)
        return s->diagnosticos.Agregar("07009", "Invalid descriptor index");
    if (ioType != SQL_PARAM_INPUT && ioType != SQL_PARAM_INPUT_OUTPUT && ioType != SQL_PARAM_OUTPUT)
        return s->diagnosticos.Agregar("HY105", "Invalid parameter type");
    // Return values are delivered as integers of 2 or 4 bytes, so only those C types can be bound.
    if (cType != CTipo::LONG && cType != CTipo::SLONG && cType != CTipo::SHORT)
        return s->diagnosticos.Agregar("HY003", "Program type out of range");
    // Only the caller's pointers are kept. ExecDirect writes through them later, so both buffers
    // must outlive that call. Binding the same number again replaces the earlier entry.
    s->parametros[numero] = {ioType, cType, valor, indicador};
    return SQL_SUCCESS;
}

namespace {
namespace OdbcLocalInterno {

using Servidor::Evento;

// A column of the current result set, as describing calls need it.
short ComprobarColumna(Local::Sentencia* s, unsigned short columna)
{
    if (!s->actual)
        return s->diagnosticos.Agregar("07005", "Prepared statement is not a cursor");
    // Columns count from 1: with three columns, 1 to 3 pass while 0 and 4 are refused. Callers
    // rely on this to index with columna - 1.
    if (columna < 1 || columna > s->actual->columnas.size())
        return s->diagnosticos.Agregar("07009", "Invalid descriptor index");
    return SQL_SUCCESS;
}

// Moves to the next result set, gathering the messages before it. Answers
// what ExecDirect and MoreResults answer.
short AvanzarResultado(Local::Sentencia* s)
{
    // Back to no result set; row -1 means before the first row, so GetData is refused until a
    // Fetch succeeds.
    s->actual = nullptr;
    s->filas = 0;
    s->fila = -1;
    bool informacion = false;
    auto& eventos = s->respuesta.eventos;
    // The position stays in the statement between calls. With the events message, result, return
    // value, result, the first call queues the message and stops at the first result with
    // SQL_SUCCESS_WITH_INFO; the next skips the return value and gives the second result with
    // SQL_SUCCESS.
    while (s->siguiente < eventos.size()) {
        const Evento& e = eventos[s->siguiente++];
        switch (e.tipo) {
        case Evento::Mensaje:
            s->diagnosticos.cola.push_back(e.diagnostico);
            informacion = true;
            break;
        case Evento::Resultado:
            // Points into the event, which still owns the result, so it is valid only while the
            // statement keeps this reply.
            s->actual = e.resultado.get();
            s->filas = s->actual->Filas();
            s->leido.assign(s->actual->columnas.size(), 0);
            return informacion ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
        case Evento::Error:
            s->diagnosticos.cola.push_back(e.diagnostico);
            // An error ends the reply: the position jumps past the events that follow it.
            s->siguiente = eventos.size();
            return SQL_ERROR;
        case Evento::Retorno:
            break;
        }
    }
    // The events ran out without a result set, as with a text that returns no rows. That is still
    // success, and NumResultCols then answers 0.
    return informacion ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

// Return values reach their bound output parameters only when no result set
// came before them.
void EntregarRetornos(Local::Sentencia* s)
{
    for (const Evento& e : s->respuesta.eventos) {
        if (e.tipo == Evento::Resultado || e.tipo == Evento::Error)
            return;
        if (e.tipo != Evento::Retorno)
            continue;
        // A value whose parameter is not bound, is bound for input only or has no buffer is passed
        // over without an error.
        const auto it = s->parametros.find(static_cast<unsigned short>(e.parametro));
        if (it == s->parametros.end() || it->second.ioType == SQL_PARAM_INPUT || !it->second.valor)
            continue;
        const Local::Parametro& p = it->second;
        // The write must match the width of the caller's variable, since four bytes into a short
        // would overrun it. The indicator gets the number of bytes written.
        if (p.cType == CTipo::SHORT) {
            *static_cast<std::int16_t*>(p.valor) = std::int16_t(e.valor);
            if (p.indicador)
                *p.indicador = 2;
        } else {
            *static_cast<std::int32_t*>(p.valor) = e.valor;
            if (p.indicador)
                *p.indicador = 4;
        }
    }
}

} // namespace OdbcLocalInterno
} // namespace

short OdbcLocal::ExecDirect(Handle hstmt, const char* texto, Len largo)
{
    Local::Sentencia* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (!texto)
        return s->diagnosticos.Agregar("HY009", "Invalid use of null pointer");
    if (largo < 0 && largo != SQL_NTS)
        return s->diagnosticos.Agregar("HY090", "Invalid string or buffer length");
    // Earlier results must be used up first, by calling MoreResults until SQL_NO_DATA or by
    // FreeStmt with SQL_CLOSE.
    if (s->actual || s->QuedanResultados())
        return s->diagnosticos.Agregar("24000", "Invalid cursor state");
    const qsizetype n = largo == SQL_NTS ? qsizetype(std::strlen(texto)) : qsizetype(largo);
    s->Cerrar();
    s->respuesta = s->conexion->sesion->Ejecutar(Plataforma::DeCp1252(texto, n));
    s->ejecutada = true;
    // Output parameters are filled before the first result is opened, so they are ready when
    // ExecDirect returns. This pass reads the events from the start and does not move the
    // statement's position.
    OdbcLocalInterno::EntregarRetornos(s);
    return OdbcLocalInterno::AvanzarResultado(s);
}

short OdbcLocal::MoreResults(Handle hstmt)
{
    Local::Sentencia* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (!s->QuedanResultados()) {
        // Closing at the end of the reply lets the same statement run another text without a
        // separate FreeStmt.
        s->Cerrar();
        return SQL_NO_DATA;
    }
    return OdbcLocalInterno::AvanzarResultado(s);
}

short OdbcLocal::NumResultCols(Handle hstmt, short* columnas)
{
    Local::Sentencia* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (!s->ejecutada)
        return s->diagnosticos.Agregar("HY010", "Function sequence error");
    if (columnas)
        *columnas = s->actual ? short(s->actual->columnas.size()) : 0;
    return SQL_SUCCESS;
}

short OdbcLocal::DescribeCol(Handle hstmt, unsigned short columna, char* nombre, short nombreMax,
                             short* nombreLargo, short* sqlType, ULen* colSize, short* decimales, short* nullable)
{
    Local::Sentencia* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (const short rc = OdbcLocalInterno::ComprobarColumna(s, columna); rc != SQL_SUCCESS)
        return rc;
    const Servidor::Columna& c = s->actual->columnas[columna - 1];
    if (sqlType)
        *sqlType = c.tipoSql;
    if (colSize)
        *colSize = ULen(c.precision);
    if (decimales)
        *decimales = c.escala;
    if (nullable)
        *nullable = 1;  // SQL_NULLABLE
    // Converted before measuring, so that the length counts Windows-1252 bytes: "Año" takes 4
    // bytes in UTF-8 but 3 here.
    const QByteArray texto = Local::Cp1252DeUtf8(c.nombre.constData(), c.nombre.size());
    if (nombreLargo)
        *nombreLargo = short(texto.size());
    // A null name buffer means the caller wants only the length or the other attributes, so it
    // does not count as truncation.
    if (Local::CopiarTexto(texto, nombre, nombreMax) && nombre)
        return s->diagnosticos.Agregar("01004", "String data, right truncated", SQL_SUCCESS_WITH_INFO);
    return SQL_SUCCESS;
}

short OdbcLocal::ColAttributes(Handle hstmt, unsigned short columna, unsigned short campo, void*, short, short*,
                               Len* numero)
{
    Local::Sentencia* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (const short rc = OdbcLocalInterno::ComprobarColumna(s, columna); rc != SQL_SUCCESS)
        return rc;
    if (campo != SQL_COLUMN_LENGTH)
        return s->diagnosticos.Agregar("HY091", "Invalid descriptor field identifier");
    if (numero)
        *numero = Len(s->actual->columnas[columna - 1].largo);
    return SQL_SUCCESS;
}

short OdbcLocal::Fetch(Handle hstmt)
{
    Local::Sentencia* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (!s->actual)
        return s->diagnosticos.Agregar("24000", "Invalid cursor state");
    // With two rows the position goes from -1 to 0 and 1, and the third call parks it at 2 with
    // SQL_NO_DATA. Further calls stay there, and GetData refuses that position. An empty result
    // gives SQL_NO_DATA at once.
    if (s->fila + 1 >= s->filas) {
        s->fila = s->filas;
        return SQL_NO_DATA;
    }
    ++s->fila;
    // Reading progress belongs to the row, so each column starts unread again.
    std::fill(s->leido.begin(), s->leido.end(), 0);
    return SQL_SUCCESS;
}

short OdbcLocal::GetData(Handle hstmt, unsigned short columna, short cType, void* valor, Len bufLen, Len* indicador)
{
    Local::Sentencia* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (!s->actual || s->fila < 0 || s->fila >= s->filas)
        return s->diagnosticos.Agregar("24000", "Invalid cursor state");
    if (columna < 1 || columna > s->leido.size())
        return s->diagnosticos.Agregar("07009", "Invalid descriptor index");
    // How far this column of the row has been read: 0 is untouched and a negative value is
    // finished, so asking again gives SQL_NO_DATA. EntregarValor gets it by reference to keep it
    // up to date.
    qint64& leido = s->leido[columna - 1];
    if (leido < 0)
        return SQL_NO_DATA;
    const Servidor::Celda& celda = s->actual->En(s->fila, columna - 1);
    const Servidor::Columna& col = s->actual->columnas[columna - 1];
    if (celda.tipo == Servidor::Celda::Nulo) {
        // Without an indicator a NULL cannot be told to the caller. The column is left unread, so
        // the call can be repeated with one.
        if (!indicador)
            return s->diagnosticos.Agregar("22002", "Indicator variable required but not supplied");
        *indicador = SQL_NULL_DATA;
        leido = -1;
        return SQL_SUCCESS;
    }
    return Local::EntregarValor(s, celda, col, cType, valor, bufLen, indicador, leido);
}

bool OdbcLocal::PrestarFila(Handle hstmt, ValorPrestado* valores, int cantidad)
{
    Local::Sentencia* s = d->TomarSentencia(hstmt);
    // Answers false without queuing a diagnostic, unlike GetData in the same position.
    if (!s || !s->actual || s->fila < 0 || s->fila >= s->filas)
        return false;
    Local::PrestarFila(s, valores, cantidad);
    return true;
}

short OdbcLocal::Error(Handle henv, Handle hdbc, Handle hstmt, char* estado, std::int32_t* nativo, char* mensaje,
                       short mensajeMax, short* mensajeLargo)
{
    Local::ColaDiagnosticos* cola = nullptr;
    // Only the most specific handle given is consulted. An unknown statement gives
    // SQL_INVALID_HANDLE even when a valid connection is passed with it.
    if (hstmt) {
        Local::Sentencia* s = d->Sentencia(hstmt);
        cola = s ? &s->diagnosticos : nullptr;
    } else if (hdbc) {
        Local::Conexion* c = d->Conexion(hdbc);
        cola = c ? &c->diagnosticos : nullptr;
    } else if (henv) {
        Local::Entorno* e = d->Entorno(henv);
        cola = e ? &e->diagnosticos : nullptr;
    }
    if (!cola)
        return SQL_INVALID_HANDLE;
    if (cola->cola.empty())
        return SQL_NO_DATA;
    // The message leaves the queue before it is copied, so one cut short by a small buffer cannot
    // be asked for again; the next call gives the following message.
    const Servidor::Diagnostico diagnostico = std::move(cola->cola.front());
    cola->cola.pop_front();
    // Five characters of state and the NUL, so the caller's buffer needs at least 6 bytes.
    if (estado)
        Local::CopiarTexto(diagnostico.estado.left(5), estado, 6);
    if (nativo)
        *nativo = diagnostico.nativo;
    const QByteArray texto = Plataforma::ACp1252(diagnostico.texto);
    // The length is that of the whole text, even if the copy is cut, capped at 32767 to fit a
    // short.
    if (mensajeLargo)
        *mensajeLargo = short(std::min<qsizetype>(texto.size(), std::numeric_limits<short>::max()));
    if (Local::CopiarTexto(texto, mensaje, mensajeMax) && mensaje)
        return SQL_SUCCESS_WITH_INFO;
    return SQL_SUCCESS;
}

} // namespace Db
