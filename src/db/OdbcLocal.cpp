#include "OdbcLocal.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <unordered_set>

#include "platform/Cp1252.h"
#include "server/engine/Fechas.h"
#include "server/engine/Sesion.h"

namespace Db {

namespace {

using Servidor::Celda;
using Servidor::Columna;
using Servidor::ConjuntoResultados;
using Servidor::Diagnostico;
using Servidor::Evento;

struct ColaDiagnosticos {
    std::deque<Diagnostico> cola;

    short Agregar(const char* estado, const char* texto, short rc = SQL_ERROR)
    {
        cola.push_back({estado, 0, QString::fromLatin1(texto)});
        return rc;
    }
};

struct EntornoLocal {
    ColaDiagnosticos diagnosticos;
    int conexiones = 0;
};

struct SentenciaLocal;

struct ConexionLocal {
    EntornoLocal* entorno = nullptr;
    ColaDiagnosticos diagnosticos;
    std::unique_ptr<Servidor::Sesion> sesion;
    std::vector<SentenciaLocal*> sentencias;
};

struct ParametroLocal {
    short ioType = SQL_PARAM_INPUT;
    short cType = CTipo::LONG;
    void* valor = nullptr;
    Len* indicador = nullptr;
};

struct SentenciaLocal {
    ConexionLocal* conexion = nullptr;
    ColaDiagnosticos diagnosticos;
    std::map<unsigned short, ParametroLocal> parametros;

    bool ejecutada = false;
    Servidor::Respuesta respuesta;
    size_t siguiente = 0;  // next event to deliver
    const ConjuntoResultados* actual = nullptr;
    qsizetype fila = -1;
    std::vector<qint64> leido;  // per column: bytes already given in this row; -1 all given
    QByteArray conversion;      // scratch for converted values

    void Cerrar()
    {
        ejecutada = false;
        respuesta = {};
        siguiente = 0;
        actual = nullptr;
        fila = -1;
    }

    bool QuedanResultados() const
    {
        for (size_t i = siguiente; i < respuesta.eventos.size(); ++i)
            if (respuesta.eventos[i].tipo != Evento::Retorno)
                return true;
        return false;
    }
};

// Copies a text into a caller's buffer, NUL-terminated and cut to fit; true when cut.
bool CopiarTextoOdbc(const QByteArray& texto, char* destino, Len maximo)
{
    if (!destino || maximo <= 0)
        return !texto.isEmpty();
    const Len n = std::min<Len>(texto.size(), maximo - 1);
    std::memcpy(destino, texto.constData(), size_t(n));
    destino[n] = '\0';
    return n < texto.size();
}

bool EsAscii(const char* p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

QByteArray Cp1252DeUtf8(const char* p, qsizetype n)
{
    if (EsAscii(p, n))
        return QByteArray(p, n);
    return Plataforma::ACp1252(QString::fromUtf8(p, n));
}

bool EsTipoFecha(short tipoSql)
{
    return tipoSql == SqlTipo::TIMESTAMP || tipoSql == SqlTipo::DATE || tipoSql == SqlTipo::TIME;
}

// A date or time column's value as a driver gives it in characters.
QByteArray FechaComoTexto(const Servidor::FechaHora& f, const Columna& columna)
{
    char texto[40];
    int n = 0;
    if (columna.tipoSql == SqlTipo::DATE)
        n = std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", f.anio, f.mes, f.dia);
    else if (columna.tipoSql == SqlTipo::TIME)
        n = std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", f.hora, f.minuto, f.segundo);
    else if (columna.escala > 0)
        n = std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d.%03d", f.anio, f.mes, f.dia, f.hora,
                          f.minuto, f.segundo, f.milisegundo);
    else
        n = std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", f.anio, f.mes, f.dia, f.hora,
                          f.minuto, f.segundo);
    return QByteArray(texto, n);
}

enum class Conversion { Bien, Restringida, Invalida, FueraDeRango };

Conversion EnteroDeCelda(const Celda& c, qint64* v)
{
    double real = 0;
    switch (c.tipo) {
    case Celda::Entero: *v = c.entero; return Conversion::Bien;
    case Celda::Real: real = c.real; break;
    case Celda::Texto: {
        const QByteArray texto = QByteArray(c.bytes, c.largo).trimmed();
        bool ok = false;
        *v = texto.toLongLong(&ok);
        if (ok)
            return Conversion::Bien;
        real = texto.toDouble(&ok);
        if (!ok)
            return Conversion::Invalida;
        break;
    }
    default: return Conversion::Restringida;
    }
    if (!std::isfinite(real) || std::fabs(real) >= 9.2e18)
        return Conversion::FueraDeRango;
    *v = qint64(real);
    return Conversion::Bien;
}

Conversion RealDeCelda(const Celda& c, double* v)
{
    switch (c.tipo) {
    case Celda::Entero: *v = double(c.entero); return Conversion::Bien;
    case Celda::Real: *v = c.real; return Conversion::Bien;
    case Celda::Texto: {
        bool ok = false;
        *v = QByteArray(c.bytes, c.largo).trimmed().toDouble(&ok);
        return ok ? Conversion::Bien : Conversion::Invalida;
    }
    default: return Conversion::Restringida;
    }
}

Conversion FechaDeCelda(const Celda& c, Servidor::FechaHora* f)
{
    if (c.tipo != Celda::Texto)
        return Conversion::Restringida;
    const auto leida = Servidor::LeerIso(QByteArrayView(c.bytes, c.largo));
    if (!leida)
        return Conversion::Invalida;
    *f = *leida;
    return Conversion::Bien;
}

} // namespace

struct OdbcLocal::Datos {
    QString archivo;
    std::unordered_set<void*> entornos, conexiones, sentencias;
    void* ultima = nullptr;  // the last statement looked up

    EntornoLocal* Entorno(Handle h) { return entornos.count(h) ? static_cast<EntornoLocal*>(h) : nullptr; }
    ConexionLocal* Conexion(Handle h) { return conexiones.count(h) ? static_cast<ConexionLocal*>(h) : nullptr; }
    SentenciaLocal* Sentencia(Handle h)
    {
        if (!h || (h != ultima && !sentencias.count(h)))
            return nullptr;
        ultima = h;
        return static_cast<SentenciaLocal*>(h);
    }

    // The handle a call works on; every call but SQLError starts by clearing its messages.
    template <typename T>
    static T* Tomar(T* manejador)
    {
        if (manejador)
            manejador->diagnosticos.cola.clear();
        return manejador;
    }
    EntornoLocal* TomarEntorno(Handle h) { return Tomar(Entorno(h)); }
    ConexionLocal* TomarConexion(Handle h) { return Tomar(Conexion(h)); }
    SentenciaLocal* TomarSentencia(Handle h) { return Tomar(Sentencia(h)); }

    void LiberarSentencia(SentenciaLocal* s)
    {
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
    for (void* s : d->sentencias)
        delete static_cast<SentenciaLocal*>(s);
    for (void* c : d->conexiones)
        delete static_cast<ConexionLocal*>(c);
    for (void* e : d->entornos)
        delete static_cast<EntornoLocal*>(e);
}

void OdbcLocal::FijarArchivo(const QString& archivo) { d->archivo = archivo; }
QString OdbcLocal::Archivo() const { return d->archivo; }

// ---- handles and connection

short OdbcLocal::AllocEnv(Handle* henv)
{
    if (!henv)
        return SQL_ERROR;
    auto* e = new EntornoLocal;
    d->entornos.insert(e);
    *henv = e;
    return SQL_SUCCESS;
}

short OdbcLocal::AllocConnect(Handle henv, Handle* hdbc)
{
    EntornoLocal* e = d->TomarEntorno(henv);
    if (!e)
        return SQL_INVALID_HANDLE;
    if (!hdbc)
        return e->diagnosticos.Agregar("HY009", "Invalid use of null pointer");
    auto* c = new ConexionLocal;
    c->entorno = e;
    ++e->conexiones;
    d->conexiones.insert(c);
    *hdbc = c;
    return SQL_SUCCESS;
}

short OdbcLocal::DriverConnect(Handle hdbc, std::uintptr_t, const char* connIn, short connInLen, char* connOut,
                               short connOutMax, short* connOutLen, unsigned short)
{
    ConexionLocal* c = d->TomarConexion(hdbc);
    if (!c)
        return SQL_INVALID_HANDLE;
    if (c->sesion)
        return c->diagnosticos.Agregar("08002", "Connection name in use");
    if (!connIn)
        return c->diagnosticos.Agregar("HY009", "Invalid use of null pointer");
    if (d->archivo.isEmpty())
        return c->diagnosticos.Agregar("08001", "No database file is set for the embedded server");
    auto sesion = std::make_unique<Servidor::Sesion>();
    if (auto fallo = sesion->Abrir(d->archivo)) {
        c->diagnosticos.cola.push_back(*fallo);
        return SQL_ERROR;
    }
    c->sesion = std::move(sesion);
    // The completed connection text is the one given: nothing is asked.
    const QByteArray texto(connIn, connInLen == SQL_NTS ? qsizetype(std::strlen(connIn)) : qsizetype(connInLen));
    if (connOutLen)
        *connOutLen = short(texto.size());
    if (connOut && CopiarTextoOdbc(texto, connOut, connOutMax))
        return c->diagnosticos.Agregar("01004", "String data, right truncated", SQL_SUCCESS_WITH_INFO);
    return SQL_SUCCESS;
}

short OdbcLocal::AllocStmt(Handle hdbc, Handle* hstmt)
{
    ConexionLocal* c = d->TomarConexion(hdbc);
    if (!c)
        return SQL_INVALID_HANDLE;
    if (!c->sesion)
        return c->diagnosticos.Agregar("08003", "Connection does not exist");
    if (!hstmt)
        return c->diagnosticos.Agregar("HY009", "Invalid use of null pointer");
    auto* s = new SentenciaLocal;
    s->conexion = c;
    c->sentencias.push_back(s);
    d->sentencias.insert(s);
    *hstmt = s;
    return SQL_SUCCESS;
}

short OdbcLocal::SetConnectOption(Handle hdbc, unsigned short option, std::uint64_t)
{
    ConexionLocal* c = d->TomarConexion(hdbc);
    if (!c)
        return SQL_INVALID_HANDLE;
    // Tracing belongs to a driver manager; there is none to trace here.
    if (option == SQL_OPT_TRACE)
        return SQL_SUCCESS;
    return c->diagnosticos.Agregar("HY092", "Invalid attribute/option identifier");
}

short OdbcLocal::FreeStmt(Handle hstmt, unsigned short option)
{
    SentenciaLocal* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    switch (option) {
    case SQL_CLOSE: s->Cerrar(); return SQL_SUCCESS;
    case SQL_UNBIND: return SQL_SUCCESS;  // no columns are ever bound
    case SQL_RESET_PARAMS: s->parametros.clear(); return SQL_SUCCESS;
    case SQL_DROP: d->LiberarSentencia(s); return SQL_SUCCESS;
    default: return s->diagnosticos.Agregar("HY092", "Invalid attribute/option identifier");
    }
}

short OdbcLocal::Disconnect(Handle hdbc)
{
    ConexionLocal* c = d->TomarConexion(hdbc);
    if (!c)
        return SQL_INVALID_HANDLE;
    if (!c->sesion)
        return c->diagnosticos.Agregar("08003", "Connection does not exist");
    while (!c->sentencias.empty())
        d->LiberarSentencia(c->sentencias.back());
    c->sesion.reset();
    return SQL_SUCCESS;
}

short OdbcLocal::FreeConnect(Handle hdbc)
{
    ConexionLocal* c = d->TomarConexion(hdbc);
    if (!c)
        return SQL_INVALID_HANDLE;
    if (c->sesion)
        return c->diagnosticos.Agregar("HY010", "Function sequence error");
    --c->entorno->conexiones;
    d->conexiones.erase(c);
    delete c;
    return SQL_SUCCESS;
}

short OdbcLocal::FreeEnv(Handle henv)
{
    EntornoLocal* e = d->TomarEntorno(henv);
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
    SentenciaLocal* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (numero < 1)
        return s->diagnosticos.Agregar("07009", "Invalid descriptor index");
    if (ioType != SQL_PARAM_INPUT && ioType != SQL_PARAM_INPUT_OUTPUT && ioType != SQL_PARAM_OUTPUT)
        return s->diagnosticos.Agregar("HY105", "Invalid parameter type");
    if (cType != CTipo::LONG && cType != CTipo::SLONG && cType != CTipo::SHORT)
        return s->diagnosticos.Agregar("HY003", "Program type out of range");
    s->parametros[numero] = {ioType, cType, valor, indicador};
    return SQL_SUCCESS;
}

namespace {

// A column of the current result set, as describing calls need it.
short ComprobarColumna(SentenciaLocal* s, unsigned short columna)
{
    if (!s->actual)
        return s->diagnosticos.Agregar("07005", "Prepared statement is not a cursor");
    if (columna < 1 || columna > s->actual->columnas.size())
        return s->diagnosticos.Agregar("07009", "Invalid descriptor index");
    return SQL_SUCCESS;
}

// Moves to the next result set, gathering the messages before it. Answers
// what ExecDirect and MoreResults answer.
short AvanzarResultado(SentenciaLocal* s)
{
    s->actual = nullptr;
    s->fila = -1;
    bool informacion = false;
    auto& eventos = s->respuesta.eventos;
    while (s->siguiente < eventos.size()) {
        const Evento& e = eventos[s->siguiente++];
        switch (e.tipo) {
        case Evento::Mensaje:
            s->diagnosticos.cola.push_back(e.diagnostico);
            informacion = true;
            break;
        case Evento::Resultado:
            s->actual = e.resultado.get();
            s->leido.assign(s->actual->columnas.size(), 0);
            return informacion ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
        case Evento::Error:
            s->diagnosticos.cola.push_back(e.diagnostico);
            s->siguiente = eventos.size();
            return SQL_ERROR;
        case Evento::Retorno:
            break;
        }
    }
    return informacion ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

// Return values reach their bound output parameters only when no result set
// came before them.
void EntregarRetornos(SentenciaLocal* s)
{
    for (const Evento& e : s->respuesta.eventos) {
        if (e.tipo == Evento::Resultado || e.tipo == Evento::Error)
            return;
        if (e.tipo != Evento::Retorno)
            continue;
        const auto it = s->parametros.find(static_cast<unsigned short>(e.parametro));
        if (it == s->parametros.end() || it->second.ioType == SQL_PARAM_INPUT || !it->second.valor)
            continue;
        const ParametroLocal& p = it->second;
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

} // namespace

short OdbcLocal::ExecDirect(Handle hstmt, const char* texto, Len largo)
{
    SentenciaLocal* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (!texto)
        return s->diagnosticos.Agregar("HY009", "Invalid use of null pointer");
    if (largo < 0 && largo != SQL_NTS)
        return s->diagnosticos.Agregar("HY090", "Invalid string or buffer length");
    if (s->actual || s->QuedanResultados())
        return s->diagnosticos.Agregar("24000", "Invalid cursor state");
    const qsizetype n = largo == SQL_NTS ? qsizetype(std::strlen(texto)) : qsizetype(largo);
    s->Cerrar();
    s->respuesta = s->conexion->sesion->Ejecutar(Plataforma::DeCp1252(texto, n));
    s->ejecutada = true;
    EntregarRetornos(s);
    return AvanzarResultado(s);
}

short OdbcLocal::MoreResults(Handle hstmt)
{
    SentenciaLocal* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (!s->QuedanResultados()) {
        s->Cerrar();
        return SQL_NO_DATA;
    }
    return AvanzarResultado(s);
}

short OdbcLocal::NumResultCols(Handle hstmt, short* columnas)
{
    SentenciaLocal* s = d->TomarSentencia(hstmt);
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
    SentenciaLocal* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (const short rc = ComprobarColumna(s, columna); rc != SQL_SUCCESS)
        return rc;
    const Columna& c = s->actual->columnas[columna - 1];
    if (sqlType)
        *sqlType = c.tipoSql;
    if (colSize)
        *colSize = ULen(c.precision);
    if (decimales)
        *decimales = c.escala;
    if (nullable)
        *nullable = 1;  // SQL_NULLABLE
    const QByteArray texto = Cp1252DeUtf8(c.nombre.constData(), c.nombre.size());
    if (nombreLargo)
        *nombreLargo = short(texto.size());
    if (CopiarTextoOdbc(texto, nombre, nombreMax) && nombre)
        return s->diagnosticos.Agregar("01004", "String data, right truncated", SQL_SUCCESS_WITH_INFO);
    return SQL_SUCCESS;
}

short OdbcLocal::ColAttributes(Handle hstmt, unsigned short columna, unsigned short campo, void*, short, short*,
                               Len* numero)
{
    SentenciaLocal* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (const short rc = ComprobarColumna(s, columna); rc != SQL_SUCCESS)
        return rc;
    if (campo != SQL_COLUMN_LENGTH)
        return s->diagnosticos.Agregar("HY091", "Invalid descriptor field identifier");
    if (numero)
        *numero = Len(s->actual->columnas[columna - 1].largo);
    return SQL_SUCCESS;
}

short OdbcLocal::Fetch(Handle hstmt)
{
    SentenciaLocal* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (!s->actual)
        return s->diagnosticos.Agregar("24000", "Invalid cursor state");
    const qsizetype filas = s->actual->Filas();
    if (s->fila + 1 >= filas) {
        s->fila = filas;
        return SQL_NO_DATA;
    }
    ++s->fila;
    std::fill(s->leido.begin(), s->leido.end(), 0);
    return SQL_SUCCESS;
}

namespace {

// Gives character or binary data piece by piece, as SQLGetData does.
short EntregarBytes(SentenciaLocal* s, qint64& leido, const char* datos, qsizetype largo, bool conNul, void* valor,
                    Len bufLen, Len* indicador)
{
    const qsizetype resto = largo - qsizetype(leido);
    if (indicador)
        *indicador = resto;
    const Len espacio = bufLen - (conNul ? 1 : 0);
    if (!valor || espacio < 0) {
        if (resto == 0)
            leido = -1;
        return resto == 0 ? SQL_SUCCESS : s->diagnosticos.Agregar("01004", "String data, right truncated",
                                                                     SQL_SUCCESS_WITH_INFO);
    }
    const qsizetype n = std::min<qsizetype>(resto, espacio);
    auto* destino = static_cast<char*>(valor);
    if (n > 0)  // an empty value may have no bytes at all
        std::memcpy(destino, datos + leido, size_t(n));
    if (conNul)
        destino[n] = '\0';
    if (n < resto) {
        leido += n;
        return s->diagnosticos.Agregar("01004", "String data, right truncated", SQL_SUCCESS_WITH_INFO);
    }
    leido = -1;
    return SQL_SUCCESS;
}

short FallaConversion(SentenciaLocal* s, Conversion c)
{
    switch (c) {
    case Conversion::Restringida: return s->diagnosticos.Agregar("07006", "Restricted data type attribute violation");
    case Conversion::Invalida:
        return s->diagnosticos.Agregar("22018", "Invalid character value for cast");
    case Conversion::FueraDeRango: return s->diagnosticos.Agregar("22003", "Numeric value out of range");
    case Conversion::Bien: break;
    }
    return SQL_SUCCESS;
}

// The cell as the characters a driver gives for its column's type. Points
// into the result set when no conversion is needed.
QByteArrayView TextoDeCelda(SentenciaLocal* s, const Celda& celda, const Columna& columna)
{
    QByteArray& conversion = s->conversion;
    switch (celda.tipo) {
    case Celda::Entero:
    case Celda::Real:
        conversion.resize(Servidor::kLargoNumero);
        conversion.resize(Servidor::EscribirNumero(celda, columna, conversion.data()));
        return conversion;
    case Celda::Binario:
        conversion = QByteArray(celda.bytes, celda.largo).toHex().toUpper();
        return conversion;
    case Celda::Texto:
    case Celda::Nulo:
        break;
    }
    const char* bytes = celda.bytes;
    const qsizetype largo = celda.largo;
    if (EsTipoFecha(columna.tipoSql)) {
        if (const auto f = Servidor::LeerIso(QByteArrayView(bytes, largo))) {
            conversion = FechaComoTexto(*f, columna);
            return conversion;
        }
    }
    const bool ascii = EsAscii(bytes, largo);
    if (ascii && largo >= columna.relleno)
        return QByteArrayView(bytes, largo);
    conversion = ascii ? QByteArray(bytes, largo) : Plataforma::ACp1252(QString::fromUtf8(bytes, largo));
    if (conversion.size() < columna.relleno)
        conversion.append(QByteArray(columna.relleno - conversion.size(), ' '));
    return conversion;
}

template <typename T>
short EscribirEntero(SentenciaLocal* s, const Celda& celda, void* valor, Len* indicador)
{
    qint64 v = 0;
    Conversion c = EnteroDeCelda(celda, &v);
    if (c == Conversion::Bien && (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()))
        c = Conversion::FueraDeRango;
    if (c != Conversion::Bien)
        return FallaConversion(s, c);
    if (valor)
        *static_cast<T*>(valor) = T(v);
    if (indicador)
        *indicador = sizeof(T);
    return SQL_SUCCESS;
}

template <typename T>
short EscribirReal(SentenciaLocal* s, const Celda& celda, void* valor, Len* indicador)
{
    double v = 0;
    const Conversion c = RealDeCelda(celda, &v);
    if (c != Conversion::Bien)
        return FallaConversion(s, c);
    if (valor)
        *static_cast<T*>(valor) = T(v);
    if (indicador)
        *indicador = sizeof(T);
    return SQL_SUCCESS;
}

short EscribirFecha(SentenciaLocal* s, const Celda& celda, short cType, void* valor, Len* indicador)
{
    Servidor::FechaHora f;
    const Conversion c = FechaDeCelda(celda, &f);
    if (c != Conversion::Bien)
        return FallaConversion(s, c);
    Len tamano = 0;
    if (cType == CTipo::DATE || cType == CTipo::TYPE_DATE) {
        const FechaOdbc v{std::int16_t(f.anio), std::uint16_t(f.mes), std::uint16_t(f.dia)};
        if (valor)
            std::memcpy(valor, &v, sizeof v);
        tamano = sizeof v;
    } else if (cType == CTipo::TIME || cType == CTipo::TYPE_TIME) {
        const HoraOdbc v{std::uint16_t(f.hora), std::uint16_t(f.minuto), std::uint16_t(f.segundo)};
        if (valor)
            std::memcpy(valor, &v, sizeof v);
        tamano = sizeof v;
    } else {
        const FechaHoraOdbc v{std::int16_t(f.anio), std::uint16_t(f.mes),    std::uint16_t(f.dia),
                              std::uint16_t(f.hora), std::uint16_t(f.minuto), std::uint16_t(f.segundo),
                              std::uint32_t(f.milisegundo) * 1000000u};
        if (valor)
            std::memcpy(valor, &v, sizeof v);
        tamano = sizeof v;
    }
    if (indicador)
        *indicador = tamano;
    return SQL_SUCCESS;
}

} // namespace

short OdbcLocal::GetData(Handle hstmt, unsigned short columna, short cType, void* valor, Len bufLen, Len* indicador)
{
    SentenciaLocal* s = d->TomarSentencia(hstmt);
    if (!s)
        return SQL_INVALID_HANDLE;
    if (!s->actual || s->fila < 0 || s->fila >= s->actual->Filas())
        return s->diagnosticos.Agregar("24000", "Invalid cursor state");
    if (columna < 1 || columna > s->actual->columnas.size())
        return s->diagnosticos.Agregar("07009", "Invalid descriptor index");
    qint64& leido = s->leido[columna - 1];
    if (leido < 0)
        return SQL_NO_DATA;
    const Celda& celda = s->actual->En(s->fila, columna - 1);
    const Columna& col = s->actual->columnas[columna - 1];
    if (celda.tipo == Celda::Nulo) {
        if (!indicador)
            return s->diagnosticos.Agregar("22002", "Indicator variable required but not supplied");
        *indicador = SQL_NULL_DATA;
        leido = -1;
        return SQL_SUCCESS;
    }
    short rc = SQL_SUCCESS;
    switch (cType) {
    case CTipo::CHAR: {
        const QByteArrayView texto = TextoDeCelda(s, celda, col);
        return EntregarBytes(s, leido, texto.data(), texto.size(), true, valor, bufLen, indicador);
    }
    case CTipo::BINARY: {
        if (celda.tipo != Celda::Binario && celda.tipo != Celda::Texto)
            return FallaConversion(s, Conversion::Restringida);
        const QByteArrayView datos = celda.tipo == Celda::Binario
                                       ? QByteArrayView(celda.bytes, celda.largo)
                                       : TextoDeCelda(s, celda, col);
        return EntregarBytes(s, leido, datos.data(), datos.size(), false, valor, bufLen, indicador);
    }
    case CTipo::LONG:
    case CTipo::SLONG: rc = EscribirEntero<std::int32_t>(s, celda, valor, indicador); break;
    case CTipo::SHORT: rc = EscribirEntero<std::int16_t>(s, celda, valor, indicador); break;
    case CTipo::FLOAT: rc = EscribirReal<float>(s, celda, valor, indicador); break;
    case CTipo::DOUBLE: rc = EscribirReal<double>(s, celda, valor, indicador); break;
    case CTipo::DATE:
    case CTipo::TIME:
    case CTipo::TIMESTAMP:
    case CTipo::TYPE_DATE:
    case CTipo::TYPE_TIME:
    case CTipo::TYPE_TIMESTAMP: rc = EscribirFecha(s, celda, cType, valor, indicador); break;
    default: return s->diagnosticos.Agregar("HY003", "Program type out of range");
    }
    if (rc == SQL_SUCCESS)
        leido = -1;
    return rc;
}

short OdbcLocal::Error(Handle henv, Handle hdbc, Handle hstmt, char* estado, std::int32_t* nativo, char* mensaje,
                       short mensajeMax, short* mensajeLargo)
{
    ColaDiagnosticos* cola = nullptr;
    if (hstmt) {
        SentenciaLocal* s = d->Sentencia(hstmt);
        cola = s ? &s->diagnosticos : nullptr;
    } else if (hdbc) {
        ConexionLocal* c = d->Conexion(hdbc);
        cola = c ? &c->diagnosticos : nullptr;
    } else if (henv) {
        EntornoLocal* e = d->Entorno(henv);
        cola = e ? &e->diagnosticos : nullptr;
    }
    if (!cola)
        return SQL_INVALID_HANDLE;
    if (cola->cola.empty())
        return SQL_NO_DATA;
    const Diagnostico diagnostico = std::move(cola->cola.front());
    cola->cola.pop_front();
    if (estado)
        CopiarTextoOdbc(diagnostico.estado.left(5), estado, 6);
    if (nativo)
        *nativo = diagnostico.nativo;
    const QByteArray texto = Plataforma::ACp1252(diagnostico.texto);
    if (mensajeLargo)
        *mensajeLargo = short(std::min<qsizetype>(texto.size(), std::numeric_limits<short>::max()));
    if (CopiarTextoOdbc(texto, mensaje, mensajeMax) && mensaje)
        return SQL_SUCCESS_WITH_INFO;
    return SQL_SUCCESS;
}

} // namespace Db
