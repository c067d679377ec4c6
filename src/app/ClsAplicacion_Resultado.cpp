// The query buffer side of the application object: describing and loading a
// result set, the column reader with its fixed text forms, and Campo.

#include "ClsAplicacion.h"
#include "ClsAplicacion_Interno.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/Cp1252.h"
#include "platform/Mensajes.h"

namespace ClsAplicacion_ResultadoInterno {

const QString kErrorGetData = QStringLiteral("Error al ejecutar GetDAta");
// Long text keeps at most this many characters, read in pieces.
constexpr qsizetype kTopeTextoLargo = 9'999'999;
constexpr qsizetype kTrozoTextoLargo = 64 * 1024;
constexpr char kCaracterCAN = 24;

// The bytes before the first NUL or CAN, eight at a time.
qsizetype LargoLeido(const char* bytes, qsizetype largo)
{
    constexpr std::uint64_t kUnos = 0x0101010101010101u, kAltos = 0x8080808080808080u;
    constexpr std::uint64_t kCan = kUnos * std::uint8_t(kCaracterCAN);
    const auto hayCero = [](std::uint64_t x) { return (x - kUnos) & ~x & kAltos; };
    qsizetype i = 0;
    for (; i + 8 <= largo; i += 8) {
        std::uint64_t ocho;
        std::memcpy(&ocho, bytes + i, sizeof ocho);
        if (hayCero(ocho) | hayCero(ocho ^ kCan))
            break;
    }
    for (; i < largo; ++i)
        if (bytes[i] == '\0' || bytes[i] == kCaracterCAN)
            return i;
    return largo;
}

// "." decimals, no zero before the point, no trailing zeros, exponent form
// for very large and very small magnitudes (1E+20, 1E-05). Writes at most
// 32 characters; answers how many.
template <typename Real> qsizetype NumeroLeidoComoTexto(Real valor, int digitos, char* texto)
{
    if (valor == 0) {
        texto[0] = '0';
        return 1;
    }
    char* fin = std::to_chars(texto, texto + 32, valor, std::chars_format::general, digitos).ptr;
    std::replace(texto, fin, 'e', 'E');
    const qsizetype signo = texto[0] == '-' ? 1 : 0;
    if (fin - texto > signo + 1 && texto[signo] == '0' && texto[signo + 1] == '.') {
        std::memmove(texto + signo, texto + signo + 1, size_t(fin - texto - signo - 1));
        --fin;
    }
    return fin - texto;
}

// The same for a double at 15 digits, without the slow rounding where it can:
// the shortest digits that read back as the value, when they are 15 or
// fewer, are also its rounding to 15 digits (normal doubles hold more than 15).
qsizetype DobleLeidoComoTexto(double valor, char* texto)
{
    constexpr int kDigitos = 15;
    if (valor == 0 || !std::isfinite(valor) || std::fabs(valor) < std::numeric_limits<double>::min())
        return NumeroLeidoComoTexto(valor, kDigitos, texto);
    // Whole amounts of up to 15 digits are their own digits.
    if (std::fabs(valor) < 1e15 && valor == std::trunc(valor))
        return std::to_chars(texto, texto + 32, std::int64_t(valor)).ptr - texto;
    char corto[40];
    const char* const fin = std::to_chars(corto, corto + sizeof corto, valor, std::chars_format::scientific).ptr;
    const char* p = corto;
    const bool negativo = *p == '-';
    p += negativo ? 1 : 0;
    char cifras[24];
    int n = 0;
    for (; p < fin && *p != 'e'; ++p)
        if (*p != '.')
            cifras[n++] = *p;
    if (n > kDigitos)
        return NumeroLeidoComoTexto(valor, kDigitos, texto);
    int exponente = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), fin, exponente);
    if (exponente < -4 || exponente >= kDigitos) {
        // The exponent form, as printf writes it ("1.5e-07").
        std::replace_copy(static_cast<const char*>(corto), fin, texto, 'e', 'E');
        return fin - corto;
    }
    char* q = texto;
    if (negativo)
        *q++ = '-';
    if (exponente < 0) {
        *q++ = '.';
        q = std::fill_n(q, -exponente - 1, '0');
        return std::copy(cifras, cifras + n, q) - texto;
    }
    for (int i = 0; i <= exponente; ++i)
        *q++ = i < n ? cifras[i] : '0';
    if (n > exponente + 1) {
        *q++ = '.';
        q = std::copy(cifras + exponente + 1, cifras + n, q);
    }
    return q - texto;
}

// A number of at least `cifras` digits, zero-padded.
char* Cifras(char* p, int valor, int cifras)
{
    char texto[16];
    const qsizetype n = std::to_chars(texto, texto + sizeof texto, valor).ptr - texto;
    for (qsizetype i = n; i < cifras; ++i)
        *p++ = '0';
    return std::copy(texto, texto + n, p);
}

// Three numbers between separators ("25/03/2024", "14:5:3"), each of at
// least its count of digits; answers the length.
qsizetype TresNumeros(char* texto, const int (&numeros)[3], const int (&cifras)[3], char separador)
{
    char* p = texto;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            *p++ = separador;
        p = Cifras(p, numeros[i], cifras[i]);
    }
    return p - texto;
}

} // namespace ClsAplicacion_ResultadoInterno


// ---- loading

int ClsAplicacion::Interno::ContarColumnas()
{
    short columnas = 0;
    q.VerificarSentencia(odbc.NumResultCols(q.hstmt, &columnas),
                       QStringLiteral("Error averiguando numero de columnas "));
    return columnas;
}

ColumnaConsulta ClsAplicacion::Interno::DescribirColumna(int columna, int largoNombre)
{
    QByteArray nombre(largoNombre + 1, '\0');
    short largo = 0, tipo = 0, decimales = 0, nulos = 0;
    Db::ULen tamanio = 0;
    odbc.DescribeCol(q.hstmt, columna, nombre.data(), short(nombre.size()), &largo, &tipo, &tamanio,
                       &decimales, &nulos);
    ColumnaConsulta c;
    c.nombre = Plataforma::DeCp1252(nombre.constData(),
                                    qsizetype(strnlen(nombre.constData(), largoNombre)));
    c.tipo = TipoSQLClasico(tipo);
    odbc.ColAttributes(q.hstmt, columna, Db::SQL_COLUMN_LENGTH, nullptr, 0, nullptr, &c.largo);
    return c;
}

bool ClsAplicacion::Interno::CargarResultado(int columnas, int largoNombres)
{
    QVector<ColumnaConsulta> descritas;
    QVector<bool> esCheck;
    descritas.reserve(columnas);
    for (int c = 1; c <= columnas; ++c) {
        descritas << DescribirColumna(c, largoNombres);
        esCheck << (descritas.last().nombre.left(3).toUpper() == QLatin1String("CHK"));
    }
    resultado.Reiniciar(descritas);
    MatrizTexto& datos = resultado.Datos();
    int filas = 0;
    while (odbc.Fetch(q.hstmt) == Db::SQL_SUCCESS) {
        datos.AgregarFila();
        ++filas;
        for (int c = 1; c <= columnas; ++c) {
            const ColumnaConsulta& col = descritas.at(c - 1);
            QByteArrayView leido = LeerCaracteres(c, col.tipo, col.largo);
            if (esCheck.at(c - 1) && (leido == "S" || leido == "N"))
                leido = leido == "S" ? "1" : "0";
            datos.FijarValorCp1252(c, filas, leido);
        }
    }
    resultado.SetFilaActual(filas > 0 ? 1 : 0);
    return filas > 0;
}

// ---- column reader

QString ClsAplicacion::Interno::ObtenerDatoColumna(int columna, short tipoSQL, Db::Len largo)
{
    return LeerDatoColumna(columna, tipoSQL, largo).toString();
}

QStringView ClsAplicacion::Interno::LeerDatoColumna(int columna, short tipoSQL, Db::Len largo)
{
    const QByteArrayView leido = LeerCaracteres(columna, tipoSQL, largo);
    if (leido.isNull())
        return {};
    Plataforma::DeCp1252(leido.data(), leido.size(), valor);
    return valor;
}

QByteArrayView ClsAplicacion::Interno::LeerCaracteres(int columna, short tipoSQL, Db::Len largo)
{
    using namespace ClsAplicacion_ResultadoInterno;
    switch (TipoSQLClasico(tipoSQL)) {
    case Db::SqlTipo::CHAR:
    case Db::SqlTipo::NUMERIC:
    case Db::SqlTipo::VARCHAR: return LeerTexto(columna, largo);
    case Db::SqlTipo::LONGVARCHAR: return LeerTextoLargo(columna);
    case Db::SqlTipo::SMALLINT:
    case Db::SqlTipo::INTEGER:
    case Db::SqlTipo::BIT:
    case Db::SqlTipo::TINYINT:
    case Db::SqlTipo::BIGINT:
        return LeerNumero<std::int32_t>(columna, Db::CTipo::LONG, [](std::int32_t v, char* texto) {
            return std::to_chars(texto, texto + 32, v).ptr - texto;
        });
    case Db::SqlTipo::REAL:
        return LeerNumero<float>(columna, Db::CTipo::FLOAT,
                                 [](float v, char* texto) { return NumeroLeidoComoTexto(v, 7, texto); });
    case Db::SqlTipo::DECIMAL:
    case Db::SqlTipo::FLOAT:
    case Db::SqlTipo::DOUBLE:
        return LeerNumero<double>(columna, Db::CTipo::DOUBLE,
                                  [](double v, char* texto) { return DobleLeidoComoTexto(v, texto); });
    case Db::SqlTipo::DATE: return LeerFecha(columna);
    case Db::SqlTipo::TIMESTAMP: return LeerFechaHora(columna);
    case Db::SqlTipo::TIME: return LeerHora(columna);
    default:
        q.VerificarSentencia(Db::SQL_ERROR,
                           QStringLiteral("Error tratando de asignar un tipo de dato"));
        return {};
    }
}

QByteArrayView ClsAplicacion::Interno::LeerTexto(int columna, Db::Len largo)
{
    using namespace ClsAplicacion_ResultadoInterno;
    // A length the driver does not know (or beyond the long-text cap) reads as long text.
    if (largo <= 0 || largo >= kTopeTextoLargo)
        return LeerTextoLargo(columna);
    const qsizetype tamanio = qsizetype(largo) + 1;
    if (lectura.size() < tamanio)
        lectura.resize(tamanio);
    Db::Len indicador = 0;
    const short rc =
        odbc.GetData(q.hstmt, columna, Db::CTipo::CHAR, lectura.data(), tamanio, &indicador);
    // A value longer than its column's length (a computed column the driver
    // sizes by a default) is read on to its end.
    if (rc == Db::SQL_SUCCESS_WITH_INFO && indicador != Db::SQL_NULL_DATA
        && (indicador == Db::SQL_NO_TOTAL || indicador >= tamanio))
        return LeerTextoLargo(columna, QByteArray(lectura.constData(), tamanio - 1));
    q.VerificarSentencia(rc, kErrorGetData);
    if (!Db::Exito(rc) || indicador == Db::SQL_NULL_DATA)
        return {};
    const qsizetype leidos = (indicador == Db::SQL_NO_TOTAL || indicador >= tamanio)
        ? tamanio - 1
        : qsizetype(indicador);
    return QByteArrayView(lectura.constData(), LargoLeido(lectura.constData(), leidos));
}

QByteArrayView ClsAplicacion::Interno::LeerTextoLargo(int columna, QByteArray leido)
{
    using namespace ClsAplicacion_ResultadoInterno;
    if (lectura.size() < kTrozoTextoLargo)
        lectura.resize(kTrozoTextoLargo);
    for (;;) {
        // The last piece ends at the cap, so the driver itself reports what does not fit.
        const qsizetype tamanio = std::min(kTrozoTextoLargo, kTopeTextoLargo - leido.size() + 1);
        Db::Len indicador = 0;
        const short rc =
            odbc.GetData(q.hstmt, columna, Db::CTipo::CHAR, lectura.data(), tamanio, &indicador);
        if (!Db::Exito(rc) || indicador == Db::SQL_NULL_DATA) {
            q.VerificarSentencia(rc, kErrorGetData);
            return {};
        }
        const bool lleno = rc == Db::SQL_SUCCESS_WITH_INFO
            && (indicador == Db::SQL_NO_TOTAL || indicador >= tamanio);
        leido.append(lectura.constData(),
                     lleno ? tamanio - 1 : std::min<qsizetype>(indicador, tamanio - 1));
        if (!lleno || leido.size() >= kTopeTextoLargo) {
            q.VerificarSentencia(rc, kErrorGetData);
            break;
        }
    }
    textoLargo = std::move(leido);
    return QByteArrayView(textoLargo.constData(), LargoLeido(textoLargo.constData(), textoLargo.size()));
}

ClsAplicacion::Interno::Lectura ClsAplicacion::Interno::LeerFijo(int columna, short tipoC, void* destino, Db::Len largo)
{
    using namespace ClsAplicacion_ResultadoInterno;
    Db::Len indicador = 0;
    const short rc = odbc.GetData(q.hstmt, columna, tipoC, destino, largo, &indicador);
    q.VerificarSentencia(rc, kErrorGetData);
    if (!Db::Exito(rc))
        return Lectura::Fallo;
    return indicador == Db::SQL_NULL_DATA ? Lectura::Nulo : Lectura::Valor;
}

template <typename Numero, typename Formato>
QByteArrayView ClsAplicacion::Interno::LeerNumero(int columna, short tipoC, Formato formato)
{
    Numero numero = 0;
    switch (LeerFijo(columna, tipoC, &numero, sizeof numero)) {
    case Lectura::Valor: return QByteArrayView(numeroLeido, formato(numero, numeroLeido));
    case Lectura::Nulo: return "0";
    case Lectura::Fallo: break;
    }
    return {};
}

QByteArrayView ClsAplicacion::Interno::LeerFecha(int columna)
{
    using namespace ClsAplicacion_ResultadoInterno;
    Db::FechaOdbc f{};
    if (LeerFijo(columna, Db::CTipo::DATE, &f, sizeof f) != Lectura::Valor || f.year == 1900)
        return {};
    return QByteArrayView(numeroLeido, TresNumeros(numeroLeido, {f.day, f.month, f.year}, {2, 2, 4}, '/'));
}

QByteArrayView ClsAplicacion::Interno::LeerFechaHora(int columna)
{
    using namespace ClsAplicacion_ResultadoInterno;
    Db::FechaHoraOdbc f{};
    if (LeerFijo(columna, Db::CTipo::TIMESTAMP, &f, sizeof f) != Lectura::Valor)
        return {};
    return QByteArrayView(numeroLeido, TresNumeros(numeroLeido, {f.day, f.month, f.year}, {2, 2, 4}, '/'));
}

QByteArrayView ClsAplicacion::Interno::LeerHora(int columna)
{
    using namespace ClsAplicacion_ResultadoInterno;
    Db::HoraOdbc h{};
    if (LeerFijo(columna, Db::CTipo::TIME, &h, sizeof h) != Lectura::Valor)
        return {};
    return QByteArrayView(numeroLeido, TresNumeros(numeroLeido, {h.hour, h.minute, h.second}, {1, 1, 1}, ':'));
}

// ---- buffer

QString ClsAplicacion::Campo(const QString& Nombre) const
{
    const int columna = d->resultado.ColumnaDe(Nombre);
    if (columna == 0) {
        Plataforma::MsgBox(QStringLiteral("No existe ") + Nombre, vb::vbExclamation);
        return {};
    }
    return d->resultado.ValorActual(columna);
}

QString ClsAplicacion::Campo(int Numero) const { return Campo(QString::number(Numero)); }

int ClsAplicacion::cantidad() const { return d->resultado.Cantidad(); }
int ClsAplicacion::FieldCount() const { return d->resultado.Columnas(); }
void ClsAplicacion::MoveFirst() { d->resultado.MoveFirst(); }
void ClsAplicacion::MoveNext() { d->resultado.MoveNext(); }
void ClsAplicacion::MovePrevious() { d->resultado.MovePrevious(); }
QStringList ClsAplicacion::VectorNombres() const { return d->resultado.Nombres(); }
MatrizTexto ClsAplicacion::VectorDatos() const { return d->resultado.Datos(); }

void ClsAplicacion::LimpiarVectorDatos() { ConsultarSQL(Sentencia::Literal(QStringLiteral("Select 1"))); }

std::optional<int> ClsAplicacion::TipoCeldaSQL(short tipoSQL)
{
    constexpr int kCeldaEdicion = 1, kCeldaDecimal = 2, kCeldaEntero = 3, kCeldaTextoFijo = 5;
    switch (Interno::TipoSQLClasico(tipoSQL)) {
    case Db::SqlTipo::CHAR:
    case Db::SqlTipo::DATE:
    case Db::SqlTipo::TIME:
    case Db::SqlTipo::TIMESTAMP:
    case Db::SqlTipo::VARCHAR:
    case Db::SqlTipo::LONGVARCHAR: return kCeldaEdicion;
    case Db::SqlTipo::NUMERIC:
    case Db::SqlTipo::INTEGER:
    case Db::SqlTipo::SMALLINT:
    case Db::SqlTipo::BIT:
    case Db::SqlTipo::TINYINT:
    case Db::SqlTipo::BIGINT: return kCeldaEntero;
    case Db::SqlTipo::DECIMAL:
    case Db::SqlTipo::FLOAT:
    case Db::SqlTipo::REAL:
    case Db::SqlTipo::DOUBLE: return kCeldaDecimal;
    case Db::SqlTipo::BINARY: return kCeldaTextoFijo;
    default: return std::nullopt;
    }
}
