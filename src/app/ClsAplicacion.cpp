#include "ClsAplicacion.h"
#include "ClsAplicacion_Interno.h"

#include <QByteArray>
#include <cstring>

#include "platform/Cp1252.h"
#include "platform/Mensajes.h"

namespace ClsAplicacionInterno {

const QString kErrorLiberarSTM = QStringLiteral("Error interno al liberar STM");

// Driver text out of a message buffer: the length the driver reported, cut
// to what the buffer holds and at a NUL.
QString TextoDelDriver(const char* buffer, short largo, std::size_t capacidad)
{
    const std::size_t tope = largo > 0 ? std::min<std::size_t>(largo, capacidad - 1) : 0;
    return Plataforma::DeCp1252(buffer, qsizetype(strnlen(buffer, tope)));
}

// Driver messages of a broken link to the server.
bool EsEnlacePerdido(const QByteArray& estado, const QString& texto)
{
    static const QString textos[] = {
        QStringLiteral("[Microsoft][ODBC SQL Server Driver][TCP/IP Sockets]ConnectionWrite"),
        QStringLiteral("[Microsoft][ODBC SQL Server Driver][TCP/IP Sockets]ConnectionRead"),
        QStringLiteral("[Microsoft][ODBC SQL Server Driver][TCP/IP Sockets]General network error"),
        QStringLiteral("[Microsoft][ODBC SQL Server Driver][TCP/IP Sockets]Error general de red"),
        QStringLiteral("[Microsoft][ODBC SQL Server Driver]Communication link failure"),
        QStringLiteral("[Microsoft][ODBC SQL Server Driver]Error en el vínculo de comunicación"),
    };
    for (const QString& t : textos) {
        if (texto.startsWith(t))
            return true;
    }
    return estado == "08S01" || estado == "08003" || estado == "08007";
}

// The calls of a text, outside its literals: each call escape ("{Call P",
// "{?=Call P", "{ ? = CALL P") with where its keyword and its procedure name
// begin, and the count of EXEC words.
struct EscapeLlamada {
    qsizetype palabra;  // the "Call" keyword
    qsizetype nombre;   // the procedure name after it
};
struct LlamadasTexto {
    QList<EscapeLlamada> escapes;
    int cantidad = 0;  // escapes and EXEC words
};

LlamadasTexto LlamadasDelTexto(const QString& texto)
{
    LlamadasTexto llamadas;
    const qsizetype n = texto.size();
    auto blancos = [&](qsizetype i) {
        while (i < n && texto.at(i).isSpace())
            ++i;
        return i;
    };
    auto palabra = [&](qsizetype i, QLatin1String p) {
        return QStringView(texto).mid(i, p.size()).compare(p, Qt::CaseInsensitive) == 0 && i + p.size() < n
            && texto.at(i + p.size()).isSpace();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto.at(i);
        if (c == u'\'') {
            // A literal, its quotes doubled inside: i ends on the closing one.
            for (++i; i < n; ++i) {
                if (texto.at(i) != u'\'')
                    continue;
                if (i + 1 < n && texto.at(i + 1) == u'\'')
                    ++i;
                else
                    break;
            }
            continue;
        }
        if (c == u'{') {
            qsizetype j = blancos(i + 1);
            if (j < n && texto.at(j) == u'?') {
                j = blancos(j + 1);
                if (j >= n || texto.at(j) != u'=')
                    continue;
                j = blancos(j + 1);
            }
            if (palabra(j, QLatin1String("call"))) {
                llamadas.escapes << EscapeLlamada{j, blancos(j + 4)};
                ++llamadas.cantidad;
                i = j + 3;
            }
            continue;
        }
        const bool inicio = i == 0 || texto.at(i - 1).isSpace() || texto.at(i - 1) == u'}' || texto.at(i - 1) == u';';
        if (inicio && palabra(i, QLatin1String("exec"))) {
            ++llamadas.cantidad;
            i += 3;
        }
    }
    return llamadas;
}

} // namespace ClsAplicacionInterno


ClsAplicacion::ClsAplicacion(Db::Odbc& odbc, QObject* parent)
    : QObject(parent), d(std::make_unique<Interno>(*this, odbc))
{
}

ClsAplicacion::~ClsAplicacion() { d->LiberarHandles(false); }

Db::Odbc& ClsAplicacion::Driver() const { return d->odbc; }
QString ClsAplicacion::SQLParamOut() const { return d->sqlParamOut; }
bool ClsAplicacion::RetornoRecibido() const { return d->parametro1Largo > 0; }
short ClsAplicacion::RetornoEjecucion() const { return d->retornoEjecucion; }

QString ClsAplicacion::UltimoErrorDriver() const { return d->ultimoError; }

// ---- connection

void ClsAplicacion::Connect(std::uintptr_t hwnd, QString& szConnStrIn)
{
    if (szConnStrIn.isEmpty())
        szConnStrIn = TextoConexion(AjustesDeConexion(), FormaConexion::Aplicacion);
    Db::Odbc& odbc = d->odbc;
    d->texto = {};
    d->sinTransacciones = false;
    if (!VerificarRetorno(odbc.AllocEnv(&d->henv), Db::SQL_HANDLE_ENV, d->henv))
        return;
    if (!VerificarRetorno(odbc.AllocConnect(d->henv, &hdbc), Db::SQL_HANDLE_ENV, d->henv))
        return;
    const QByteArray texto = Plataforma::ACp1252(szConnStrIn);
    char completo[255];
    short largoCompleto = 0;
    const short rc =
        odbc.DriverConnect(hdbc, hwnd, texto.constData(), short(texto.size()), completo,
                             short(sizeof completo), &largoCompleto, Db::SQL_DRIVER_NOPROMPT);
    if (!VerificarRetorno(rc, Db::SQL_HANDLE_DBC, hdbc))
        return;
    if (!VerificarRetorno(odbc.AllocStmt(hdbc, &hstmt), Db::SQL_HANDLE_DBC, hdbc))
        return;
    ConnectSuccess = true;
    odbc.SetConnectOption(hdbc, Db::SQL_OPT_TRACE, Db::SQL_OPT_TRACE_OFF);
}

AjustesConexion ClsAplicacion::AjustesDeConexion() const
{
    return {Servidor, Base, FuenteODBC, Login, Password, AppName, DriverODBC};
}

void ClsAplicacion::FijarAjustesDeConexion(const AjustesConexion& a)
{
    Servidor = a.Servidor;
    Base = a.Base;
    FuenteODBC = a.FuenteODBC;
    Login = a.Login;
    Password = a.Password;
    AppName = a.AppName;
    DriverODBC = a.DriverODBC;
}

void ClsAplicacion::Disconnect() { d->LiberarHandles(true); }

void ClsAplicacion::Interno::LiberarHandles(bool verificar)
{
    auto paso = [&](short rc, short tipo, Db::Handle h) {
        if (verificar)
            q.VerificarRetorno(rc, tipo, h);
    };
    if (q.hstmt && texto.abierto)
        LiberarSentencia(verificar);
    if (q.hstmt)
        paso(odbc.FreeStmt(q.hstmt, Db::SQL_DROP), Db::SQL_HANDLE_STMT, q.hstmt);
    if (q.hdbc) {
        paso(odbc.Disconnect(q.hdbc), Db::SQL_HANDLE_DBC, q.hdbc);
        paso(odbc.FreeConnect(q.hdbc), Db::SQL_HANDLE_DBC, q.hdbc);
    }
    if (henv)
        paso(odbc.FreeEnv(henv), Db::SQL_HANDLE_ENV, henv);
    q.hstmt = nullptr;
    q.hdbc = nullptr;
    henv = nullptr;
}

// ---- statements

bool ClsAplicacion::Interno::LiberarSentencia(bool mostrar)
{
    using namespace ClsAplicacionInterno;
    const bool abierto = texto.abierto;
    if (abierto)
        Drenar(mostrar);
    texto.abierto = false;
    auto verificar = [&](short rc) {
        if (mostrar)
            q.VerificarSentencia(rc, kErrorLiberarSTM);
    };
    verificar(odbc.FreeStmt(q.hstmt, Db::SQL_CLOSE));
    verificar(odbc.FreeStmt(q.hstmt, Db::SQL_UNBIND));
    if (!abierto)
        return true;
    const bool confirmado = TerminarTexto(!texto.fallido, mostrar);
    return confirmado && !texto.fallido;
}

void ClsAplicacion::Interno::Drenar(bool mostrar)
{
    if (texto.agotado)
        return;
    // A driver may go on past an error (SQL Server runs the rest of a batch);
    // one that answers errors only is left after the second.
    bool errorPrevio = false;
    for (;;) {
        const short rc = odbc.MoreResults(q.hstmt);
        if (Db::Exito(rc)) {
            errorPrevio = false;
            continue;
        }
        if (rc == Db::SQL_NO_DATA || rc == Db::SQL_INVALID_HANDLE)
            break;
        MarcarFallo(rc, mostrar);
        if (errorPrevio)
            break;
        errorPrevio = true;
    }
    texto.agotado = true;
}

void ClsAplicacion::Interno::MarcarFallo(short rc, bool mostrar)
{
    if (mostrar)
        Describir(q.hdbc, q.hstmt, texto.completo);
    texto.fallido = true;
    retornoEjecucion = rc;
}

bool ClsAplicacion::Interno::TerminarTexto(bool confirmar, bool mostrar)
{
    if (!texto.transaccion)
        return true;
    texto.transaccion = false;
    const short rc = odbc.Transact(henv, q.hdbc, confirmar ? Db::SQL_COMMIT : Db::SQL_ROLLBACK);
    if (!Db::Exito(rc)) {
        if (mostrar)
            Describir(q.hdbc, nullptr, true);
        retornoEjecucion = rc;
    }
    odbc.SetConnectOption(q.hdbc, Db::SQL_AUTOCOMMIT, Db::SQL_AUTOCOMMIT_ON);
    return Db::Exito(rc);
}

short ClsAplicacion::Interno::EnlazarParametro1()
{
    parametro1 = 0;
    parametro1Largo = 0;
    return odbc.BindParameter(q.hstmt, 1, Db::SQL_PARAM_OUTPUT, Db::CTipo::LONG, Db::SqlTipo::INTEGER,
                              sizeof parametro1, 0, &parametro1, sizeof parametro1, &parametro1Largo);
}

short ClsAplicacion::Interno::Ejecutar(const QString& sql)
{
    using namespace ClsAplicacionInterno;
    ultimoError.clear();
    // A refused call never reaches the driver: the fault is shown instead.
    if (const QString motivo = Llamada::MotivoDeRechazo(sql); !motivo.isEmpty()) {
        Plataforma::MostrarMensaje(motivo);
        retornoEjecucion = Db::SQL_ERROR;
        return retornoEjecucion;
    }
    const QByteArray bytes = Plataforma::ACp1252(sql);
    if (texto.abierto) {
        // Over a pending result (a multi-result loader given a text): the
        // driver answers as the statement stands, and the pending text stays.
        retornoEjecucion = odbc.ExecDirect(q.hstmt, bytes.constData(), Db::SQL_NTS);
        return retornoEjecucion;
    }
    texto = TextoEnCurso{};
    // Several calls run with autocommit off, unless the driver runs each text
    // as one transaction of its own and will not turn it off.
    if (!sinTransacciones && LlamadasDelTexto(sql).cantidad > 1) {
        texto.transaccion =
            Db::Exito(odbc.SetConnectOption(q.hdbc, Db::SQL_AUTOCOMMIT, Db::SQL_AUTOCOMMIT_OFF));
        sinTransacciones = !texto.transaccion;
    }
    retornoEjecucion = odbc.ExecDirect(q.hstmt, bytes.constData(), Db::SQL_NTS);
    texto.abierto = Db::Exito(retornoEjecucion);
    return retornoEjecucion;
}

bool ClsAplicacion::Interno::Correr(const QString& sql, bool aceptaAviso, bool completo)
{
    const bool sobrePendiente = texto.abierto;
    const short rc = Ejecutar(sql);
    if (!sobrePendiente)
        texto.completo = completo;
    if (rc == Db::SQL_SUCCESS || (aceptaAviso && rc == Db::SQL_SUCCESS_WITH_INFO))
        return true;
    Describir(q.hdbc, q.hstmt, completo);
    if (sobrePendiente)
        return false;
    // The statement is left as the driver left it; a batch is undone at once.
    if (texto.transaccion) {
        odbc.FreeStmt(q.hstmt, Db::SQL_CLOSE);
        TerminarTexto(false, true);
    }
    texto.abierto = false;
    retornoEjecucion = rc;
    return false;
}

int ClsAplicacion::EjecutarSQL(const Sentencia& SQLstring)
{
    d->LiberarSentencia();
    d->EnlazarParametro1();
    const bool corrio = d->Correr(SQLstring.Sql(), true, true);
    // The return value is whole once every result has been read.
    if (!d->LiberarSentencia() || !corrio)
        return -1;
    d->sqlParamOut = QString::number(d->parametro1);
    return d->parametro1;
}

bool ClsAplicacion::ConsultarSQL(const Sentencia& SQLstring) { return d->Consultar(SQLstring.Sql(), 28); }

bool ClsAplicacion::ConsultarFilas(const Sentencia& SQLstring, DestinoFilas& destino)
{
    return d->Consultar(SQLstring.Sql(), 28, &destino);
}

bool ClsAplicacion::ConsultarSQLPuro(const Sentencia& SQLstring) { return d->Consultar(SQLstring.Sql(), 29); }

bool ClsAplicacion::Interno::Consultar(const QString& sql, int largoNombres, DestinoFilas* destino)
{
    resultado.SetFilaActual(0);
    LiberarSentencia();
    q.VerificarSentencia(EnlazarParametro1(), QStringLiteral("Error"));
    if (!Correr(sql, false, true))
        return false;
    sqlParamOut = QString::number(parametro1);
    const int columnas = ContarColumnas();
    if (columnas == 0)
        return false;
    const bool hayFilas = CargarResultado(columnas, largoNombres, destino);
    if (!LiberarSentencia()) {
        resultado.SetFilaActual(0);
        return false;
    }
    return hayFilas;
}

bool ClsAplicacion::ConsultarSQLMR(bool TerminarConexion, const Sentencia& SQLstring,
                                   bool NoMostrarDeadlock)
{
    d->resultado.SetFilaActual(0);
    const bool ejecuta = !SQLstring.EsPendiente();
    if (ejecuta) {
        d->LiberarSentencia();
        VerificarSentencia(d->EnlazarParametro1(), QStringLiteral("Error"));
        if (!d->Correr(SQLstring.Sql(), false, !NoMostrarDeadlock))
            return false;
    }
    const std::int32_t valor = ejecuta ? d->parametro1 : 0;
    VerificarSentencia(d->EnlazarParametro1(), QStringLiteral("Error"));
    d->sqlParamOut = QString::number(valor);
    const int columnas = d->ContarColumnas();
    if (columnas == 0)
        return false;
    const bool hayFilas = d->CargarResultado(columnas, 98);
    if (TerminarConexion && !d->LiberarSentencia()) {
        d->resultado.SetFilaActual(0);
        return false;
    }
    return hayFilas;
}

bool ClsAplicacion::HayMasResultados(bool)
{
    const short rc = d->odbc.MoreResults(hstmt);
    if (Db::Exito(rc))
        return true;
    // The end of the walk; an error raised by a later statement is the text's
    // failure, shown as the first result's would be.
    if (rc == Db::SQL_NO_DATA)
        d->texto.agotado = true;
    else if (d->texto.abierto)
        d->MarcarFallo(rc, true);
    d->LiberarSentencia();
    return false;
}

bool ClsAplicacion::ExisteStoredProcedure(const QString& NombreStored)
{
    if (!ConsultarSQL(Llamada(QStringLiteral("ExisteStoredProcedure")).Texto(NombreStored)))
        return false;
    bool numero = false;
    const double retorno = Campo(QStringLiteral("Retorno")).trimmed().toDouble(&numero);
    return numero && retorno == 1;
}

QString ClsAplicacion::SQLRemoto(const QString& SQLstring, const QString& servidor,
                                 const QString& zolmnetServidor, const QString& zolmnetBase)
{
    using namespace ClsAplicacionInterno;
    if (zolmnetServidor.trimmed().isEmpty())
        return SQLstring;
    const QString prefijo = servidor.trimmed().toUpper() != zolmnetServidor.trimmed().toUpper()
        ? zolmnetServidor + u'.' + zolmnetBase.trimmed() + QStringLiteral(".dbo.")
        : zolmnetBase + QStringLiteral(".dbo.");
    // Each call escape's keyword and the blanks after it become "Call " and
    // the prefix; literals and the rest of the text stay as they are.
    QString resultado;
    qsizetype desde = 0;
    for (const EscapeLlamada& e : LlamadasDelTexto(SQLstring).escapes) {
        resultado += SQLstring.mid(desde, e.palabra - desde) + QStringLiteral("Call ") + prefijo;
        desde = e.nombre;
    }
    return resultado + SQLstring.mid(desde);
}

// ---- step checks and error reports

bool ClsAplicacion::VerificarRetorno(short rc, short tipoHandle, Db::Handle handle)
{
    if (Db::Exito(rc))
        return true;
    ErrorCheck(tipoHandle, handle);
    return false;
}

void ClsAplicacion::ErrorCheck(short tipoHandle, Db::Handle handle)
{
    using namespace ClsAplicacionInterno;
    switch (tipoHandle) {
    case Db::SQL_HANDLE_ENV:
    case Db::SQL_HANDLE_DBC: return;
    case Db::SQL_HANDLE_STMT: {
        char estado[6] = {};
        std::int32_t nativo = 0;
        char mensaje[512] = {};
        short largo = 0;
        while (Db::Exito(d->odbc.Error(nullptr, nullptr, handle, estado, &nativo, mensaje,
                                      short(sizeof mensaje), &largo))) {
            Plataforma::MsgBox(u'(' + QString::fromLatin1(estado) + QStringLiteral(")  ")
                                   + TextoDelDriver(mensaje, largo, sizeof mensaje),
                               vb::vbCritical);
        }
        return;
    }
    default:
        Plataforma::MsgBox(QStringLiteral("Invalid Handle Type in ErrorCheck Routine"),
                           vb::vbCritical);
    }
}

void ClsAplicacion::VerificarSentencia(short rc, const QString& texto)
{
    using namespace ClsAplicacionInterno;
    if (rc == Db::SQL_SUCCESS)
        return;
    Plataforma::MsgBox(texto, vb::vbCritical, QStringLiteral("Error inesperado del driver ODBC"));
    char estado[6] = {};
    std::int32_t nativo = 0;
    char mensaje[210] = {};
    short largo = 0;
    if (Db::Exito(d->odbc.Error(nullptr, nullptr, hstmt, estado, &nativo, mensaje,
                               short(sizeof mensaje), &largo)))
        Plataforma::MsgBox(TextoDelDriver(mensaje, largo, sizeof mensaje));
}

void ClsAplicacion::DescribeError(Db::Handle conexion, Db::Handle sentencia)
{
    d->Describir(conexion, sentencia, true);
}

void ClsAplicacion::DescribeErrorDeadLock(Db::Handle conexion, Db::Handle sentencia)
{
    d->Describir(conexion, sentencia, false);
}

void ClsAplicacion::Interno::Describir(Db::Handle conexion, Db::Handle sentencia, bool completo)
{
    using namespace ClsAplicacionInterno;
    for (;;) {
        char estado[16] = {};
        std::int32_t nativo = 0;
        char mensaje[255] = {};
        short largo = 0;
        const short rc = odbc.Error(nullptr, conexion, sentencia, estado, &nativo, mensaje,
                                      short(sizeof mensaje), &largo);
        if (!Db::Exito(rc))
            return;
        const QString texto = TextoDelDriver(mensaje, largo, sizeof mensaje);
        ultimoError += (ultimoError.isEmpty() ? QString() : QStringLiteral("\n")) + texto;
        if (largo <= 0)
            Plataforma::MsgBox(QStringLiteral("Error -- No error information available"),
                               vb::vbExclamation);
        else if (completo && EsEnlacePerdido(QByteArray(estado), texto)) {
            if (EnlacePerdido)
                EnlacePerdido();
        } else if (completo || !texto.contains(QStringLiteral("deadlocked")))
            Plataforma::MsgBox(texto, vb::vbExclamation);
        if (rc == Db::SQL_SUCCESS_WITH_INFO)
            return;
    }
}

#include "moc_ClsAplicacion.cpp"
