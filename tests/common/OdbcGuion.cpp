/*
 * Plays a database driver from a script: the test queues answers and failures, and the client
 * under test uses them up through the ODBC calls. A call first checks its handle's type, then goes
 * through Empezar, which clears old messages and may answer a scripted failure, and only then does
 * its own work. ExecDirect takes the next answer and, when it holds result sets, opens the cursor
 * that Fetch, GetData and MoreResults walk; Error hands out the messages left on a handle. Handles
 * are obtained in order: environment, connection, statement. One cursor and one output parameter
 * are kept for the whole driver, not one per statement.
 */
#include "OdbcGuion.h"

#include <QDateTime>
#include <cstring>

#include "platform/Cp1252.h"

namespace Pruebas {

namespace {
// Copies text into a driver buffer as a driver does: cut to the buffer, NUL
// ended; answers whether it was cut.
bool CopiarGuion(const QByteArray& texto, char* destino, Db::Len capacidad)
{
    // With nowhere to write, non-empty text counts as cut and empty text does not.
    if (!destino || capacidad <= 0)
        return !texto.isEmpty();
    // One byte is kept for the NUL: in a buffer of 6, a text of 5 bytes fits whole, while one of
    // 10 leaves its first 5 and answers true.
    const qsizetype n = std::min<qsizetype>(texto.size(), capacidad - 1);
    std::memcpy(destino, texto.constData(), n);
    destino[n] = '\0';
    return n < texto.size();
}

const MensajeOdbc kTruncadoGuion{"01004", 0,
                                 QStringLiteral("[OdbcGuion]String data, right truncated")};
} // namespace

ConjuntoGuion UnValor(const ColumnaGuion& columna, const QVariant& valor)
{
    ConjuntoGuion c;
    c.columnas = {columna};
    c.filas = {{valor}};
    return c;
}

void OdbcGuion::Responder(const RespuestaGuion& respuesta) { m_respuestas.enqueue(respuesta); }

// The set travels in an answer with the default values: success, no messages, no return value, and
// SQL_NO_DATA after the set.
void OdbcGuion::Responder(const ConjuntoGuion& conjunto)
{
    RespuestaGuion r;
    r.conjuntos = {conjunto};
    Responder(r);
}

// Failures queue by function name, so two queued for "Fetch" answer the next two Fetch calls in
// order and leave other functions alone. The name is not checked: one that no call passes to
// Empezar stays queued.
void OdbcGuion::Fallar(const QString& funcion, short rc, const QList<MensajeOdbc>& mensajes)
{
    m_fallas[funcion].enqueue({rc, mensajes});
}

// Clears the two logs only; queued answers and failures, handles and an open cursor stay as they
// are.
void OdbcGuion::LimpiarRegistro()
{
    m_ejecutados.clear();
    m_llamadas.clear();
}

// An empty optional means go on; a value is the code the caller must return at once, before it
// changes anything. Calls that pass no `registro` (Fetch, GetData and the column queries) can fail
// by script too but leave no trace in the log.
std::optional<short> OdbcGuion::Empezar(const QString& funcion, Db::Handle h,
                                        const QString& registro)
{
    if (!registro.isEmpty())
        m_llamadas << registro;
    // Cleared before the script is looked up, so a handle never mixes messages of two calls.
    m_diagnosticos[h].clear();
    auto it = m_fallas.find(funcion);
    if (it == m_fallas.end() || it->isEmpty())
        return std::nullopt;
    // A failure serves once; the next call of that function works normally unless another is
    // queued.
    const Falla f = it->dequeue();
    m_diagnosticos[h] = f.mensajes;
    return f.rc;
}

Db::Handle OdbcGuion::Nuevo(short tipo)
{
    // The number is only a key and is never dereferenced. It only grows, so a freed handle is not
    // given out again and later use of it is still detected.
    auto h = reinterpret_cast<Db::Handle>(m_siguienteHandle++);
    m_handles.insert(h, tipo);
    return h;
}

// Replaces what the handle had with this single message and answers SQL_ERROR, so callers can
// return its result directly.
short OdbcGuion::Fallo(Db::Handle h, const char* estado, const QString& texto)
{
    m_diagnosticos[h] = {{estado, 0, QStringLiteral("[OdbcGuion]") + texto}};
    return Db::SQL_ERROR;
}

// The pointer goes into the open cursor and dies with it. The index is in range because a cursor
// is opened only with at least one set and MoreResults checks before it advances.
const ConjuntoGuion* OdbcGuion::ConjuntoActual() const
{
    if (!m_abierta)
        return nullptr;
    return &m_abierta->respuesta.conjuntos.at(m_abierta->conjunto);
}

// A null pointer means there is no cell to read: no cursor, before the first row, past the last,
// or a column outside 1 to the column count. A NULL value is instead a pointer to a null QVariant.
const QVariant* OdbcGuion::Celda(unsigned short columna) const
{
    const ConjuntoGuion* c = ConjuntoActual();
    if (!c || m_abierta->fila < 0 || m_abierta->fila >= c->filas.size() || columna < 1
        || columna > c->columnas.size())
        return nullptr;
    static const QVariant nulo;
    const QVariantList& fila = c->filas.at(m_abierta->fila);
    // A row may be shorter than its column list: with three columns and two values, column 3 reads
    // as NULL. `nulo` is static because its address is returned.
    return columna <= fila.size() ? &fila.at(columna - 1) : &nulo;
}

// ---- connection

short OdbcGuion::AllocEnv(Db::Handle* henv)
{
    if (auto rc = Empezar(QStringLiteral("AllocEnv"), nullptr, QStringLiteral("AllocEnv")))
        return *rc;
    *henv = Nuevo(Db::SQL_HANDLE_ENV);
    return Db::SQL_SUCCESS;
}

short OdbcGuion::AllocConnect(Db::Handle henv, Db::Handle* hdbc)
{
    // A wrong handle is turned away before Empezar, so the call is not logged and uses up no
    // queued failure.
    if (!Es(henv, Db::SQL_HANDLE_ENV))
        return Db::SQL_INVALID_HANDLE;
    if (auto rc = Empezar(QStringLiteral("AllocConnect"), henv, QStringLiteral("AllocConnect")))
        return *rc;
    *hdbc = Nuevo(Db::SQL_HANDLE_DBC);
    return Db::SQL_SUCCESS;
}

short OdbcGuion::DriverConnect(Db::Handle hdbc, std::uintptr_t, const char* connIn, short connInLen,
                               char* connOut, short connOutMax, short* connOutLen,
                               unsigned short completion)
{
    if (!Es(hdbc, Db::SQL_HANDLE_DBC))
        return Db::SQL_INVALID_HANDLE;
    // With an explicit length the text need not end in NUL.
    const QByteArray texto(connIn,
                           connInLen == Db::SQL_NTS ? qsizetype(std::strlen(connIn)) : connInLen);
    // Kept before the scripted failure is looked up, so a test can see the text of a connection
    // that failed.
    m_textoConexion = Plataforma::DeCp1252(texto);
    if (auto rc = Empezar(QStringLiteral("DriverConnect"), hdbc,
                          QStringLiteral("DriverConnect(%1)").arg(completion)))
        return *rc;
    // The string received is handed back as the completed one. The length reported is the uncut
    // one: 200 bytes into a buffer of 100 leave 99 and report 200.
    CopiarGuion(texto, connOut, connOutMax);
    if (connOutLen)
        *connOutLen = short(texto.size());
    return Db::SQL_SUCCESS;
}

short OdbcGuion::AllocStmt(Db::Handle hdbc, Db::Handle* hstmt)
{
    if (!Es(hdbc, Db::SQL_HANDLE_DBC))
        return Db::SQL_INVALID_HANDLE;
    if (auto rc = Empezar(QStringLiteral("AllocStmt"), hdbc, QStringLiteral("AllocStmt")))
        return *rc;
    *hstmt = Nuevo(Db::SQL_HANDLE_STMT);
    return Db::SQL_SUCCESS;
}

short OdbcGuion::SetConnectOption(Db::Handle hdbc, unsigned short option, std::uint64_t value)
{
    if (!Es(hdbc, Db::SQL_HANDLE_DBC))
        return Db::SQL_INVALID_HANDLE;
    const auto rc = Empezar(QStringLiteral("SetConnectOption"), hdbc,
                            QStringLiteral("SetConnectOption(%1,%2)").arg(option).arg(value));
    return rc.value_or(Db::SQL_SUCCESS);
}

// Only logged: the cursor and the queued answers are not affected by a commit or a rollback.
short OdbcGuion::Transact(Db::Handle, Db::Handle hdbc, unsigned short tipo)
{
    if (!Es(hdbc, Db::SQL_HANDLE_DBC))
        return Db::SQL_INVALID_HANDLE;
    return Empezar(QStringLiteral("Transact"), hdbc, QStringLiteral("Transact(%1)").arg(tipo))
        .value_or(Db::SQL_SUCCESS);
}

short OdbcGuion::Disconnect(Db::Handle hdbc)
{
    if (!Es(hdbc, Db::SQL_HANDLE_DBC))
        return Db::SQL_INVALID_HANDLE;
    return Empezar(QStringLiteral("Disconnect"), hdbc, QStringLiteral("Disconnect"))
        .value_or(Db::SQL_SUCCESS);
}

short OdbcGuion::FreeConnect(Db::Handle hdbc)
{
    return Liberar(QStringLiteral("FreeConnect"), hdbc, Db::SQL_HANDLE_DBC);
}

short OdbcGuion::FreeEnv(Db::Handle henv)
{
    return Liberar(QStringLiteral("FreeEnv"), henv, Db::SQL_HANDLE_ENV);
}

short OdbcGuion::Liberar(const QString& funcion, Db::Handle h, short tipo)
{
    if (!Es(h, tipo))
        return Db::SQL_INVALID_HANDLE;
    // A scripted failure returns before the handle is removed, so it stays valid and can be freed
    // again.
    if (auto rc = Empezar(funcion, h, funcion))
        return *rc;
    m_handles.remove(h);
    return Db::SQL_SUCCESS;
}

// ---- statements

short OdbcGuion::FreeStmt(Db::Handle hstmt, unsigned short option)
{
    if (!Es(hstmt, Db::SQL_HANDLE_STMT))
        return Db::SQL_INVALID_HANDLE;
    if (auto rc =
            Empezar(QStringLiteral("FreeStmt"), hstmt, QStringLiteral("FreeStmt(%1)").arg(option)))
        return *rc;
    switch (option) {
    // Closing also drops the sets not yet visited and the scripted end of the answer. With no
    // cursor open it does nothing and succeeds.
    case Db::SQL_CLOSE: m_abierta.reset(); break;
    case Db::SQL_RESET_PARAMS:
        m_parametro1 = nullptr;
        m_indicador1 = nullptr;
        break;
    case Db::SQL_DROP:
        m_abierta.reset();
        m_handles.remove(hstmt);
        break;
    default: break;
    }
    return Db::SQL_SUCCESS;
}

short OdbcGuion::BindParameter(Db::Handle hstmt, unsigned short numero, short ioType, short cType,
                               short, Db::ULen, short, void* valor, Db::Len, Db::Len* indicador)
{
    if (!Es(hstmt, Db::SQL_HANDLE_STMT))
        return Db::SQL_INVALID_HANDLE;
    if (auto rc = Empezar(QStringLiteral("BindParameter"), hstmt,
                          QStringLiteral("BindParameter(%1)").arg(numero)))
        return *rc;
    // Parameter 1 is the one that receives `retorno`; the others are accepted and ignored. Binding
    // it as input, or with a C type other than LONG, forgets an earlier output binding.
    if (numero == 1) {
        const bool salida = (ioType == Db::SQL_PARAM_OUTPUT || ioType == Db::SQL_PARAM_INPUT_OUTPUT)
            && cType == Db::CTipo::LONG;
        m_parametro1 = salida ? valor : nullptr;
        m_indicador1 = salida ? indicador : nullptr;
    }
    return Db::SQL_SUCCESS;
}

short OdbcGuion::ExecDirect(Db::Handle hstmt, const char* texto, Db::Len largo)
{
    if (!Es(hstmt, Db::SQL_HANDLE_STMT))
        return Db::SQL_INVALID_HANDLE;
    // Recorded before a scripted failure or a cursor error can return, so texts that failed are
    // listed too.
    m_ejecutados << Plataforma::DeCp1252(
        texto, largo == Db::SQL_NTS ? qsizetype(std::strlen(texto)) : qsizetype(largo));
    if (auto rc = Empezar(QStringLiteral("ExecDirect"), hstmt, QStringLiteral("ExecDirect")))
        return *rc;
    // Checked before an answer is dequeued: the rejected execution uses none, and the next valid
    // one gets it.
    if (m_abierta)
        return Fallo(hstmt, "24000", QStringLiteral("Invalid cursor state"));
    const RespuestaGuion r = m_respuestas.isEmpty() ? RespuestaGuion{} : m_respuestas.dequeue();
    m_diagnosticos[hstmt] = r.mensajes;
    // Without success only the messages count: the return value is not written and no cursor
    // opens.
    if (!Db::Exito(r.rc))
        return r.rc;
    // Writes through the pointer kept since BindParameter, so the bound variable must still be
    // alive at this point.
    if (r.retorno && m_parametro1) {
        *static_cast<std::int32_t*>(m_parametro1) = *r.retorno;
        if (m_indicador1)
            *m_indicador1 = sizeof(std::int32_t);
    }
    // An answer without sets opens no cursor, so another execution can follow without closing.
    if (!r.conjuntos.isEmpty())
        m_abierta = Cursor{r};
    return r.rc;
}

short OdbcGuion::NumResultCols(Db::Handle hstmt, short* columnas)
{
    if (!Es(hstmt, Db::SQL_HANDLE_STMT))
        return Db::SQL_INVALID_HANDLE;
    if (auto rc = Empezar(QStringLiteral("NumResultCols"), hstmt))
        return *rc;
    // With no open cursor the count is 0 and the call still succeeds.
    const ConjuntoGuion* c = ConjuntoActual();
    *columnas = c ? short(c->columnas.size()) : 0;
    return Db::SQL_SUCCESS;
}

short OdbcGuion::DescribeCol(Db::Handle hstmt, unsigned short columna, char* nombre,
                             short nombreMax, short* nombreLargo, short* sqlType, Db::ULen* colSize,
                             short* decimales, short* nullable)
{
    if (!Es(hstmt, Db::SQL_HANDLE_STMT))
        return Db::SQL_INVALID_HANDLE;
    if (auto rc = Empezar(QStringLiteral("DescribeCol"), hstmt))
        return *rc;
    const ConjuntoGuion* c = ConjuntoActual();
    if (!c || columna < 1 || columna > c->columnas.size())
        return Fallo(hstmt, "07009", QStringLiteral("Invalid descriptor index"));
    // A negative `largo` is given as size 0 here, since the size is unsigned; ColAttributes gives
    // it unchanged.
    const ColumnaGuion& col = c->columnas.at(columna - 1);
    const QByteArray texto = Plataforma::ACp1252(col.nombre);
    const bool cortado = CopiarGuion(texto, nombre, nombreMax);
    if (nombreLargo)
        *nombreLargo = short(texto.size());
    *sqlType = col.tipo;
    *colSize = Db::ULen(std::max<Db::Len>(col.largo, 0));
    *decimales = 0;
    *nullable = 1;
    // The other outputs are already filled, so a cut name still comes with its full length, type
    // and size.
    if (!cortado)
        return Db::SQL_SUCCESS;
    m_diagnosticos[hstmt] = {kTruncadoGuion};
    return Db::SQL_SUCCESS_WITH_INFO;
}

short OdbcGuion::ColAttributes(Db::Handle hstmt, unsigned short columna, unsigned short campo,
                               void*, short, short*, Db::Len* numero)
{
    if (!Es(hstmt, Db::SQL_HANDLE_STMT))
        return Db::SQL_INVALID_HANDLE;
    if (auto rc = Empezar(QStringLiteral("ColAttributes"), hstmt))
        return *rc;
    const ConjuntoGuion* c = ConjuntoActual();
    if (!c || columna < 1 || columna > c->columnas.size())
        return Fallo(hstmt, "07009", QStringLiteral("Invalid descriptor index"));
    if (campo != Db::SQL_COLUMN_LENGTH)
        return Fallo(hstmt, "HY091", QStringLiteral("Invalid descriptor field identifier"));
    *numero = c->columnas.at(columna - 1).largo;
    return Db::SQL_SUCCESS;
}

short OdbcGuion::Fetch(Db::Handle hstmt)
{
    if (!Es(hstmt, Db::SQL_HANDLE_STMT))
        return Db::SQL_INVALID_HANDLE;
    if (auto rc = Empezar(QStringLiteral("Fetch"), hstmt))
        return *rc;
    const ConjuntoGuion* c = ConjuntoActual();
    if (!c)
        return Fallo(hstmt, "24000", QStringLiteral("Invalid cursor state"));
    // Forgets a half-read column; otherwise the same column of the new row would go on from the
    // old offset.
    m_abierta->columnaLeida = 0;
    // Keeps `fila` from growing past the end. With two rows it goes -1, 0, 1, 2: the third fetch
    // answers SQL_NO_DATA, and so do later ones.
    if (m_abierta->fila >= c->filas.size())
        return Db::SQL_NO_DATA;
    if (++m_abierta->fila >= c->filas.size())
        return Db::SQL_NO_DATA;
    // The row with a warning is still the current one, and its data can be read.
    if (m_abierta->fila != c->filaConAviso)
        return Db::SQL_SUCCESS;
    m_diagnosticos[hstmt] = {{"01S01", 0, QStringLiteral("[OdbcGuion]Error in row")}};
    return Db::SQL_SUCCESS_WITH_INFO;
}

short OdbcGuion::GetData(Db::Handle hstmt, unsigned short columna, short cType, void* valor,
                         Db::Len bufLen, Db::Len* indicador)
{
    if (!Es(hstmt, Db::SQL_HANDLE_STMT))
        return Db::SQL_INVALID_HANDLE;
    if (auto rc = Empezar(QStringLiteral("GetData"), hstmt))
        return *rc;
    const QVariant* celda = Celda(columna);
    if (!celda)
        return Fallo(hstmt, "24000", QStringLiteral("Invalid cursor state"));
    // Handled before the C type is looked at: `valor` is left untouched, and a repeated read
    // answers NULL again, not SQL_NO_DATA.
    if (celda->isNull()) {
        *indicador = Db::SQL_NULL_DATA;
        return Db::SQL_SUCCESS;
    }
    bool ok = true;
    switch (cType) {
    case Db::CTipo::CHAR: {
        const QByteArray bytes = celda->typeId() == QMetaType::QByteArray
            ? celda->toByteArray()
            : Plataforma::ACp1252(celda->toString());
        Cursor& cur = *m_abierta;
        // The column was already given whole. An empty text passes here the first time, because
        // `columnaLeida` does not match yet, and gives SQL_NO_DATA on the second read.
        if (cur.columnaLeida == columna && cur.leidos >= bytes.size())
            return Db::SQL_NO_DATA;
        if (cur.columnaLeida != columna) {
            cur.columnaLeida = columna;
            cur.leidos = 0;
        }
        const qsizetype resto = bytes.size() - cur.leidos;
        // Needs a buffer of at least 1 byte. With 10 bytes of data and a buffer of 5, successive
        // reads give 4, 4 and 2 bytes with the indicator at 10, 6 and 2; the first two warn of
        // truncation, the third succeeds and a fourth answers SQL_NO_DATA.
        const qsizetype n = std::min<qsizetype>(resto, bufLen - 1);
        std::memcpy(valor, bytes.constData() + cur.leidos, n);
        static_cast<char*>(valor)[n] = '\0';
        *indicador = resto;
        cur.leidos += n;
        if (n == resto)
            return Db::SQL_SUCCESS;
        m_diagnosticos[hstmt] = {kTruncadoGuion};
        return Db::SQL_SUCCESS_WITH_INFO;
    }
    case Db::CTipo::LONG: *static_cast<std::int32_t*>(valor) = celda->toInt(&ok); break;
    case Db::CTipo::FLOAT: *static_cast<float*>(valor) = celda->toFloat(&ok); break;
    case Db::CTipo::DOUBLE: *static_cast<double*>(valor) = celda->toDouble(&ok); break;
    case Db::CTipo::DATE: {
        const QDate d = celda->toDate();
        ok = d.isValid();
        *static_cast<Db::FechaOdbc*>(valor) = {std::int16_t(d.year()), std::uint16_t(d.month()),
                                               std::uint16_t(d.day())};
        break;
    }
    case Db::CTipo::TIME: {
        const QTime t = celda->toTime();
        ok = t.isValid();
        *static_cast<Db::HoraOdbc*>(valor) = {std::uint16_t(t.hour()), std::uint16_t(t.minute()),
                                              std::uint16_t(t.second())};
        break;
    }
    case Db::CTipo::TIMESTAMP: {
        // Milliseconds are not carried over: 10:20:30.500 gives 10, 20, 30 and a last field of 0.
        const QDateTime f = celda->toDateTime();
        ok = f.isValid();
        const QDate d = f.date();
        const QTime t = f.time();
        *static_cast<Db::FechaHoraOdbc*>(valor) = {std::int16_t(d.year()),
                                                   std::uint16_t(d.month()),
                                                   std::uint16_t(d.day()),
                                                   std::uint16_t(t.hour()),
                                                   std::uint16_t(t.minute()),
                                                   std::uint16_t(t.second()),
                                                   0};
        break;
    }
    default: return Fallo(hstmt, "HY003", QStringLiteral("Program type out of range"));
    }
    // By now `valor` has been written with whatever the failed conversion gave (0 for "abc" read
    // as LONG), but the indicator has not; only the return code tells.
    if (!ok)
        return Fallo(hstmt, "22018",
                     QStringLiteral("Invalid character value for cast"));
    *indicador = bufLen;
    return Db::SQL_SUCCESS;
}

short OdbcGuion::MoreResults(Db::Handle hstmt)
{
    if (!Es(hstmt, Db::SQL_HANDLE_STMT))
        return Db::SQL_INVALID_HANDLE;
    if (auto rc = Empezar(QStringLiteral("MoreResults"), hstmt, QStringLiteral("MoreResults")))
        return *rc;
    if (!m_abierta)
        return Db::SQL_NO_DATA;
    Cursor& cur = *m_abierta;
    // Rows left unread in the current set are skipped. With two sets, the first call moves to the
    // second, the next answers `rcFin` and closes the cursor, and a third finds no cursor and
    // answers SQL_NO_DATA.
    if (cur.conjunto + 1 < cur.respuesta.conjuntos.size()) {
        ++cur.conjunto;
        cur.fila = -1;
        cur.columnaLeida = 0;
        const ConjuntoGuion& c = cur.respuesta.conjuntos.at(cur.conjunto);
        m_diagnosticos[hstmt] = c.mensajesLlegada;
        // The cursor has already moved, so even when a scripted error is answered it stays open on
        // this set.
        return c.rcLlegada;
    }
    // Code and messages are copied out before the reset, because `cur` refers to the cursor that
    // the reset destroys.
    const short rc = cur.respuesta.rcFin;
    m_diagnosticos[hstmt] = cur.respuesta.mensajesFin;
    m_abierta.reset();
    return rc;
}

// Does not go through Empezar, which would clear the very messages to be read. The most specific
// handle given wins: statement, then connection, then environment.
short OdbcGuion::Error(Db::Handle henv, Db::Handle hdbc, Db::Handle hstmt, char* estado,
                       std::int32_t* nativo, char* mensaje, short mensajeMax, short* mensajeLargo)
{
    const Db::Handle h = hstmt ? hstmt : hdbc ? hdbc : henv;
    if (!m_handles.contains(h))
        return Db::SQL_INVALID_HANDLE;
    QList<MensajeOdbc>& pendientes = m_diagnosticos[h];
    if (pendientes.isEmpty())
        return Db::SQL_NO_DATA;
    // Each call takes one message off the list, so the client calls until SQL_NO_DATA.
    const MensajeOdbc m = pendientes.takeFirst();
    // The state is five characters and a NUL, so the caller's buffer must hold 6 bytes.
    CopiarGuion(m.estado.left(5), estado, 6);
    *nativo = m.nativo;
    const QByteArray texto = Plataforma::ACp1252(m.texto);
    if (mensajeLargo)
        *mensajeLargo = short(texto.size());
    // A cut message is already off the list, so its remainder cannot be asked for again.
    return CopiarGuion(texto, mensaje, mensajeMax) ? Db::SQL_SUCCESS_WITH_INFO : Db::SQL_SUCCESS;
}

} // namespace Pruebas
