// The query buffer side of the application object: describing and loading a
// result set, the column reader with its fixed text forms, and Campo.

#include "ClsAplicacion.h"
#include "ClsAplicacion_Interno.h"

#include <charconv>
#include <cstring>

#include "platform/Cp1252.h"
#include "platform/Mensajes.h"

namespace ClsAplicacion_ResultadoInterno {

const QString kErrorGetData = QStringLiteral("Error al ejecutar GetDAta");
// Long text keeps at most this many characters, read in pieces.
constexpr qsizetype kTopeTextoLargo = 9'999'999;
constexpr qsizetype kTrozoTextoLargo = 64 * 1024;
constexpr char kCaracterCAN = 24;

// The characters before the first NUL or CAN, from Windows-1252.
QString TextoLeidoDeColumna(const char* bytes, qsizetype largo)
{
    qsizetype n = 0;
    while (n < largo && bytes[n] != '\0' && bytes[n] != kCaracterCAN)
        ++n;
    return Plataforma::DeCp1252(bytes, n);
}

// "." decimals, no zero before the point, no trailing zeros, exponent form
// for very large and very small magnitudes (1E+20, 1E-05).
template <typename Real> QString NumeroLeidoComoTexto(Real valor, int digitos)
{
    if (valor == 0)
        return QStringLiteral("0");
    char texto[64];
    const auto fin =
        std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::general, digitos).ptr;
    QString resultado = QString::fromLatin1(texto, fin - texto);
    resultado.replace(u'e', u'E');
    if (resultado.startsWith(QLatin1String("0.")))
        resultado.remove(0, 1);
    else if (resultado.startsWith(QLatin1String("-0.")))
        resultado.remove(1, 1);
    return resultado;
}

QString FechaLeidaComoTexto(int dia, int mes, int anio)
{
    return QStringLiteral("%1/%2/%3")
        .arg(dia, 2, 10, QLatin1Char('0'))
        .arg(mes, 2, 10, QLatin1Char('0'))
        .arg(anio, 4, 10, QLatin1Char('0'));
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

short ClsAplicacion::Interno::TipoSQLClasico(short tipoSQL)
{
    switch (tipoSQL) {
    case Db::SqlTipo::WCHAR: return Db::SqlTipo::CHAR;
    case Db::SqlTipo::WVARCHAR:
    case Db::SqlTipo::GUID: return Db::SqlTipo::VARCHAR;
    case Db::SqlTipo::WLONGVARCHAR: return Db::SqlTipo::LONGVARCHAR;
    case Db::SqlTipo::TYPE_DATE: return Db::SqlTipo::DATE;
    case Db::SqlTipo::TYPE_TIME:
    case Db::SqlTipo::SS_TIME2: return Db::SqlTipo::TIME;
    case Db::SqlTipo::TYPE_TIMESTAMP:
    case Db::SqlTipo::SS_TIMESTAMPOFFSET: return Db::SqlTipo::TIMESTAMP;
    default: return tipoSQL;
    }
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
            QString valor = ObtenerDatoColumna(c, col.tipo, col.largo);
            if (esCheck.at(c - 1) && (valor == u"S" || valor == u"N"))
                valor = valor == u"S" ? QStringLiteral("1") : QStringLiteral("0");
            datos.FijarValor(c, filas, valor);
        }
    }
    resultado.SetFilaActual(filas > 0 ? 1 : 0);
    return filas > 0;
}

// ---- column reader

QString ClsAplicacion::Interno::ObtenerDatoColumna(int columna, short tipoSQL, Db::Len largo)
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
        return LeerNumero<std::int32_t>(columna, Db::CTipo::LONG,
                                        [](std::int32_t v) { return QString::number(v); });
    case Db::SqlTipo::REAL:
        return LeerNumero<float>(columna, Db::CTipo::FLOAT,
                                 [](float v) { return NumeroLeidoComoTexto(v, 7); });
    case Db::SqlTipo::DECIMAL:
    case Db::SqlTipo::FLOAT:
    case Db::SqlTipo::DOUBLE:
        return LeerNumero<double>(columna, Db::CTipo::DOUBLE,
                                  [](double v) { return NumeroLeidoComoTexto(v, 15); });
    case Db::SqlTipo::DATE: return LeerFecha(columna);
    case Db::SqlTipo::TIMESTAMP: return LeerFechaHora(columna);
    case Db::SqlTipo::TIME: return LeerHora(columna);
    default:
        q.VerificarSentencia(Db::SQL_ERROR,
                           QStringLiteral("Error tratando de asignar un tipo de dato"));
        return {};
    }
}

QString ClsAplicacion::Interno::LeerTexto(int columna, Db::Len largo)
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
    return TextoLeidoDeColumna(lectura.constData(), leidos);
}

QString ClsAplicacion::Interno::LeerTextoLargo(int columna, QByteArray valor)
{
    using namespace ClsAplicacion_ResultadoInterno;
    if (lectura.size() < kTrozoTextoLargo)
        lectura.resize(kTrozoTextoLargo);
    for (;;) {
        // The last piece ends at the cap, so the driver itself reports what does not fit.
        const qsizetype tamanio = std::min(kTrozoTextoLargo, kTopeTextoLargo - valor.size() + 1);
        Db::Len indicador = 0;
        const short rc =
            odbc.GetData(q.hstmt, columna, Db::CTipo::CHAR, lectura.data(), tamanio, &indicador);
        if (!Db::Exito(rc) || indicador == Db::SQL_NULL_DATA) {
            q.VerificarSentencia(rc, kErrorGetData);
            return {};
        }
        const bool lleno = rc == Db::SQL_SUCCESS_WITH_INFO
            && (indicador == Db::SQL_NO_TOTAL || indicador >= tamanio);
        valor.append(lectura.constData(),
                     lleno ? tamanio - 1 : std::min<qsizetype>(indicador, tamanio - 1));
        if (!lleno || valor.size() >= kTopeTextoLargo) {
            q.VerificarSentencia(rc, kErrorGetData);
            break;
        }
    }
    return TextoLeidoDeColumna(valor.constData(), valor.size());
}

ClsAplicacion::Interno::Lectura ClsAplicacion::Interno::LeerFijo(int columna, short tipoC, void* valor, Db::Len largo)
{
    using namespace ClsAplicacion_ResultadoInterno;
    Db::Len indicador = 0;
    const short rc = odbc.GetData(q.hstmt, columna, tipoC, valor, largo, &indicador);
    q.VerificarSentencia(rc, kErrorGetData);
    if (!Db::Exito(rc))
        return Lectura::Fallo;
    return indicador == Db::SQL_NULL_DATA ? Lectura::Nulo : Lectura::Valor;
}

template <typename Numero, typename Formato>
QString ClsAplicacion::Interno::LeerNumero(int columna, short tipoC, Formato formato)
{
    Numero valor = 0;
    switch (LeerFijo(columna, tipoC, &valor, sizeof valor)) {
    case Lectura::Valor: return formato(valor);
    case Lectura::Nulo: return QStringLiteral("0");
    case Lectura::Fallo: break;
    }
    return {};
}

QString ClsAplicacion::Interno::LeerFecha(int columna)
{
    using namespace ClsAplicacion_ResultadoInterno;
    Db::FechaOdbc f{};
    if (LeerFijo(columna, Db::CTipo::DATE, &f, sizeof f) != Lectura::Valor || f.year == 1900)
        return {};
    return FechaLeidaComoTexto(f.day, f.month, f.year);
}

QString ClsAplicacion::Interno::LeerFechaHora(int columna)
{
    using namespace ClsAplicacion_ResultadoInterno;
    Db::FechaHoraOdbc f{};
    if (LeerFijo(columna, Db::CTipo::TIMESTAMP, &f, sizeof f) != Lectura::Valor)
        return {};
    return FechaLeidaComoTexto(f.day, f.month, f.year);
}

QString ClsAplicacion::Interno::LeerHora(int columna)
{
    Db::HoraOdbc h{};
    if (LeerFijo(columna, Db::CTipo::TIME, &h, sizeof h) != Lectura::Valor)
        return {};
    return QStringLiteral("%1:%2:%3").arg(h.hour).arg(h.minute).arg(h.second);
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

void ClsAplicacion::LimpiarVectorDatos() { ConsultarSQL(QStringLiteral("Select 1")); }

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
