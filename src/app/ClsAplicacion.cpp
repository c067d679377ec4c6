#include "ClsAplicacion.h"

#include <QByteArray>
#include <cstring>

#include "platform/Cp1252.h"
#include "platform/Mensajes.h"

namespace {

const QString kErrorLiberarSTM = QStringLiteral("Error interno al liberar STM");

// Driver text out of a message buffer: the length the driver reported, cut
// to what the buffer holds and at a NUL.
QString TextoDelDriver(const char* buffer, short largo, std::size_t capacidad)
{
    const std::size_t tope = largo > 0 ? std::min<std::size_t>(largo, capacidad - 1) : 0;
    return Plataforma::DeCp1252(buffer, qsizetype(strnlen(buffer, tope)));
}

// A connection-text value that holds the text's own delimiters goes in braces.
QString ValorDeConexion(const QString& valor)
{
    if (!valor.contains(u';') && !valor.contains(u'{') && !valor.contains(u'}'))
        return valor;
    return u'{' + QString(valor).replace(QStringLiteral("}"), QStringLiteral("}}")) + u'}';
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


} // namespace

ClsAplicacion::ClsAplicacion(Db::Odbc& odbc, QObject* parent) : QObject(parent), m_odbc(odbc) { }

ClsAplicacion::~ClsAplicacion() { LiberarHandles(false); }

// ---- connection

void ClsAplicacion::Connect(std::uintptr_t hwnd, QString& szConnStrIn)
{
    if (szConnStrIn.isEmpty()) {
        szConnStrIn = QStringLiteral("SERVER=") + ValorDeConexion(Servidor)
            + QStringLiteral(";DATABASE=") + ValorDeConexion(Base) + QStringLiteral(";DRIVER=")
            + DriverODBC + QStringLiteral(";DSN=") + ValorDeConexion(FuenteODBC)
            + QStringLiteral(";UID=") + ValorDeConexion(Login) + QStringLiteral(";PWD=")
            + ValorDeConexion(Password) + QStringLiteral(";APP=") + ValorDeConexion(AppName);
    }
    if (!VerificarRetorno(m_odbc.AllocEnv(&m_henv), Db::SQL_HANDLE_ENV, m_henv))
        return;
    if (!VerificarRetorno(m_odbc.AllocConnect(m_henv, &hdbc), Db::SQL_HANDLE_ENV, m_henv))
        return;
    const QByteArray texto = Plataforma::ACp1252(szConnStrIn);
    char completo[255];
    short largoCompleto = 0;
    const short rc =
        m_odbc.DriverConnect(hdbc, hwnd, texto.constData(), short(texto.size()), completo,
                             short(sizeof completo), &largoCompleto, Db::SQL_DRIVER_NOPROMPT);
    if (!VerificarRetorno(rc, Db::SQL_HANDLE_DBC, hdbc))
        return;
    if (!VerificarRetorno(m_odbc.AllocStmt(hdbc, &hstmt), Db::SQL_HANDLE_DBC, hdbc))
        return;
    ConnectSuccess = true;
    m_odbc.SetConnectOption(hdbc, Db::SQL_OPT_TRACE, Db::SQL_OPT_TRACE_OFF);
}

void ClsAplicacion::Disconnect() { LiberarHandles(true); }

void ClsAplicacion::LiberarHandles(bool verificar)
{
    auto paso = [&](short rc, short tipo, Db::Handle h) {
        if (verificar)
            VerificarRetorno(rc, tipo, h);
    };
    if (hstmt)
        paso(m_odbc.FreeStmt(hstmt, Db::SQL_DROP), Db::SQL_HANDLE_STMT, hstmt);
    if (hdbc) {
        paso(m_odbc.Disconnect(hdbc), Db::SQL_HANDLE_DBC, hdbc);
        paso(m_odbc.FreeConnect(hdbc), Db::SQL_HANDLE_DBC, hdbc);
    }
    if (m_henv)
        paso(m_odbc.FreeEnv(m_henv), Db::SQL_HANDLE_ENV, m_henv);
    hstmt = nullptr;
    hdbc = nullptr;
    m_henv = nullptr;
}

// ---- statements

void ClsAplicacion::LiberarSentencia()
{
    VerificarSentencia(m_odbc.FreeStmt(hstmt, Db::SQL_CLOSE), kErrorLiberarSTM);
    VerificarSentencia(m_odbc.FreeStmt(hstmt, Db::SQL_UNBIND), kErrorLiberarSTM);
}

short ClsAplicacion::EnlazarParametro1()
{
    m_parametro1 = 0;
    m_parametro1Largo = 0;
    return m_odbc.BindParameter(hstmt, 1, Db::SQL_PARAM_OUTPUT, Db::CTipo::LONG,
                                Db::SqlTipo::INTEGER, sizeof m_parametro1, 0, &m_parametro1,
                                sizeof m_parametro1, &m_parametro1Largo);
}

short ClsAplicacion::Ejecutar(const QString& texto)
{
    const QByteArray bytes = Plataforma::ACp1252(texto);
    m_retornoEjecucion = m_odbc.ExecDirect(hstmt, bytes.constData(), Db::SQL_NTS);
    return m_retornoEjecucion;
}

int ClsAplicacion::EjecutarSQL(const QString& SQLstring)
{
    LiberarSentencia();
    EnlazarParametro1();
    int resultado = -1;
    if (Db::Exito(Ejecutar(SQLstring))) {
        resultado = m_parametro1;
        m_sqlParamOut = QString::number(m_parametro1);
    } else {
        DescribeError(hdbc, hstmt);
    }
    LiberarSentencia();
    return resultado;
}

bool ClsAplicacion::ConsultarSQL(const QString& SQLstring) { return Consultar(SQLstring, 28); }

bool ClsAplicacion::ConsultarSQLPuro(const QString& SQLstring) { return Consultar(SQLstring, 29); }

bool ClsAplicacion::Consultar(const QString& texto, int largoNombres)
{
    m_resultado.SetFilaActual(0);
    LiberarSentencia();
    VerificarSentencia(EnlazarParametro1(), QStringLiteral("Error"));
    if (Ejecutar(texto) != Db::SQL_SUCCESS) {
        DescribeError(hdbc, hstmt);
        return false;
    }
    m_sqlParamOut = QString::number(m_parametro1);
    const int columnas = ContarColumnas();
    if (columnas == 0)
        return false;
    const bool hayFilas = CargarResultado(columnas, largoNombres);
    LiberarSentencia();
    return hayFilas;
}

bool ClsAplicacion::ConsultarSQLMR(bool TerminarConexion, const QString& SQLstring,
                                   bool NoMostrarDeadlock)
{
    m_resultado.SetFilaActual(0);
    const bool ejecuta = !SQLstring.trimmed().isEmpty();
    if (ejecuta) {
        LiberarSentencia();
        VerificarSentencia(EnlazarParametro1(), QStringLiteral("Error"));
        if (Ejecutar(SQLstring) != Db::SQL_SUCCESS) {
            Describir(hdbc, hstmt, !NoMostrarDeadlock);
            return false;
        }
    }
    const std::int32_t valor = ejecuta ? m_parametro1 : 0;
    VerificarSentencia(EnlazarParametro1(), QStringLiteral("Error"));
    m_sqlParamOut = QString::number(valor);
    const int columnas = ContarColumnas();
    if (columnas == 0)
        return false;
    const bool hayFilas = CargarResultado(columnas, 98);
    if (TerminarConexion)
        LiberarSentencia();
    return hayFilas;
}

bool ClsAplicacion::HayMasResultados(bool)
{
    if (Db::Exito(m_odbc.MoreResults(hstmt)))
        return true;
    LiberarSentencia();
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
    if (zolmnetServidor.trimmed().isEmpty())
        return SQLstring;
    const QString prefijo = servidor.trimmed().toUpper() != zolmnetServidor.trimmed().toUpper()
        ? zolmnetServidor + u'.' + zolmnetBase.trimmed() + QStringLiteral(".dbo.")
        : zolmnetBase + QStringLiteral(".dbo.");
    const QString call = QStringLiteral("Call");
    QString resultado;
    qsizetype desde = 0;
    for (qsizetype i; (i = SQLstring.indexOf(call, desde, Qt::CaseInsensitive)) >= 0;) {
        resultado += SQLstring.mid(desde, i - desde) + QStringLiteral("Call ") + prefijo;
        desde = std::min(i + call.size() + 1, SQLstring.size());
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
    switch (tipoHandle) {
    case Db::SQL_HANDLE_ENV:
    case Db::SQL_HANDLE_DBC: return;
    case Db::SQL_HANDLE_STMT: {
        char estado[6] = {};
        std::int32_t nativo = 0;
        char mensaje[512] = {};
        short largo = 0;
        while (Db::Exito(m_odbc.Error(nullptr, nullptr, handle, estado, &nativo, mensaje,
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
    if (rc == Db::SQL_SUCCESS)
        return;
    Plataforma::MsgBox(texto, vb::vbCritical, QStringLiteral("Error inesperado del driver ODBC"));
    char estado[6] = {};
    std::int32_t nativo = 0;
    char mensaje[210] = {};
    short largo = 0;
    if (Db::Exito(m_odbc.Error(nullptr, nullptr, hstmt, estado, &nativo, mensaje,
                               short(sizeof mensaje), &largo)))
        Plataforma::MsgBox(TextoDelDriver(mensaje, largo, sizeof mensaje));
}

void ClsAplicacion::DescribeError(Db::Handle conexion, Db::Handle sentencia)
{
    Describir(conexion, sentencia, true);
}

void ClsAplicacion::DescribeErrorDeadLock(Db::Handle conexion, Db::Handle sentencia)
{
    Describir(conexion, sentencia, false);
}

void ClsAplicacion::Describir(Db::Handle conexion, Db::Handle sentencia, bool completo)
{
    for (;;) {
        char estado[16] = {};
        std::int32_t nativo = 0;
        char mensaje[255] = {};
        short largo = 0;
        const short rc = m_odbc.Error(nullptr, conexion, sentencia, estado, &nativo, mensaje,
                                      short(sizeof mensaje), &largo);
        if (!Db::Exito(rc))
            return;
        const QString texto = TextoDelDriver(mensaje, largo, sizeof mensaje);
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
