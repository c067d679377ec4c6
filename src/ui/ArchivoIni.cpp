/*
 * Reads an INI file's start-up settings into one value struct and keeps its alternative-connection
 * section in step with what the database returns. Leer takes each key through the same profile
 * reader and then normalises the text; the required-key checks work on that struct and read
 * nothing themselves. GuardarConexionAlternativa goes the other way: it queries the database,
 * compares the answer with the values its caller passes, and only on a difference has the whole
 * text rebuilt and the file rewritten.
 */
#include "ArchivoIni.h"

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "NEEDED1.h"
#include "platform/ArchivoTexto.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Formatos.h"
#include "platform/PerfilIni.h"
#include "FuncionesVarias.h"

namespace NEEDED1 {
QString LeerIni(const QString& seccion, const QString& clave, int tamano, const QString& porDefecto,
                const QString& archivo)
{
    // A size of 0 stands for 256; any other size is handed on as given.
    return Plataforma::LeerPerfil(seccion, clave, porDefecto, tamano == 0 ? 256 : tamano, archivo);
}
} // namespace NEEDED1

namespace ArchivoIni {

namespace {
namespace ArchivoIniInterno {
const QString kSeccionConexionAlternativa = QStringLiteral("[ConexionAlternativa]");
constexpr int kBufferIni = 100;

QString LeerClave(const QString& archivo, const QString& seccion, const QString& clave)
{
    return NEEDED1::LeerIni(seccion, clave, kBufferIni, QString(), archivo);
}

// Surrounding blanks and case are ignored, so " si " is a yes; an empty value or an accented "Sí"
// is a no.
bool EsSi(const QString& valor) { return valor.trimmed().toUpper() == QLatin1String("SI"); }

// The leading digits as a number; the default when there are none.
int CantidadBuffer(const QString& texto)
{
    const QString digitos = Formatos::DigitosIniciales(texto);
    // "12ab" gives 12 and "abc" gives 20. A written 0 stays 0, because only the absence of digits
    // selects the default.
    return digitos.isEmpty() ? 20 : digitos.toInt();
}
} // namespace ArchivoIniInterno
} // namespace

QString Ruta() { return Plataforma::ArchivoDelPrograma(QStringLiteral("Vardel32.ini")); }

ValoresIni Leer(const QString& archivo)
{
    ValoresIni v;
    v.FuenteODBC = ArchivoIniInterno::LeerClave(archivo, QStringLiteral("FuenteODBC"), QStringLiteral("Nombre")).toUpper();
    const QString base = ArchivoIniInterno::LeerClave(archivo, QStringLiteral("FuenteODBC"), QStringLiteral("Base"));
    // Only the blank test trims; a name that is not blank is stored as it was read.
    v.Base = base.trimmed().isEmpty() ? QStringLiteral("Gestion") : base;
    v.Servidor = ArchivoIniInterno::LeerClave(archivo, QStringLiteral("Servidor"), QStringLiteral("Nombre"));
    v.Agencia = ArchivoIniInterno::LeerClave(archivo, QStringLiteral("Agencia"), QStringLiteral("Agencia")).toUpper();
    v.ODBCAlternativa = ArchivoIniInterno::LeerClave(archivo, QStringLiteral("ConexionAlternativa"), QStringLiteral("ODBC")).trimmed();
    v.ServidorAlternativo = ArchivoIniInterno::LeerClave(archivo, QStringLiteral("ConexionAlternativa"), QStringLiteral("Servidor")).trimmed();
    v.EntornoDesarrollo =
        ArchivoIniInterno::LeerClave(archivo, QStringLiteral("EntornoDesarrollo"), QStringLiteral("EntornoDesarrollo")).trimmed() == QLatin1String("True");
    v.EjecutarMensajeria = ArchivoIniInterno::EsSi(ArchivoIniInterno::LeerClave(archivo, QStringLiteral("Mensajeria"), QStringLiteral("EjecutarMensajeria")));
    v.ReportesGenericos = ArchivoIniInterno::EsSi(ArchivoIniInterno::LeerClave(archivo, QStringLiteral("Reportes"), QStringLiteral("Genericos")));
    // The size of 4 is what limits the number to three digits, so the conversion to int cannot
    // overflow.
    v.MaxBuffer = ArchivoIniInterno::CantidadBuffer(NEEDED1::LeerIni(QStringLiteral("Buffer"), QStringLiteral("cantidad"), 4,
                                                  QStringLiteral("20"), archivo));
    return v;
}

// Agencia arrives untrimmed from Leer, so the check trims it and blanks alone count as missing.
bool AgenciaIndicada(const ValoresIni& valores)
{
    if (!valores.Agencia.trimmed().isEmpty())
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral(
        "Debe ingresar el nombre de la agencia en la Sección [Agencia], clave Agencia, del archivo Trafico.ini"));
    return false;
}

bool ServidorIndicado(const ValoresIni& valores)
{
    if (!valores.Servidor.trimmed().isEmpty())
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("No se especificó el nombre del Servidor en el INI"));
    return false;
}

bool FuenteOdbcIndicada(const ValoresIni& valores)
{
    if (!valores.FuenteODBC.trimmed().isEmpty())
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral(
        "No se especificó el nombre de la Fuente ODBC en el INI\r\n\r\n[FuenteODBC]\r\nNombre=?????????"));
    return false;
}

QString TextoConConexionAlternativa(const QStringList& lineas, const QString& odbc, const QString& servidor)
{
    QString texto;
    // Starting as if an empty line came before drops the leading empty lines. The lines "", "[A]",
    // "", "", "x=1" become "\r\n[A]\r\n\r\nx=1".
    bool anteriorVacia = true;
    for (const QString& linea : lineas) {
        if (linea.isEmpty() && anteriorVacia)
            continue;
        texto += QStringLiteral("\r\n") + linea;
        anteriorVacia = linea.isEmpty();
    }
    const qsizetype seccion = texto.indexOf(ArchivoIniInterno::kSeccionConexionAlternativa);
    if (seccion >= 0) {
        // The search starts one past the section's own bracket, which it would otherwise find
        // again. With no later bracket the removal runs to the end of the text.
        const qsizetype siguiente = texto.indexOf(QLatin1Char('['), seccion + 1);
        texto.remove(seccion, (siguiente < 0 ? texto.size() : siguiente) - seccion);
    }
    // One empty line before the section, never more.
    while (texto.endsWith(QLatin1String("\r\n")))
        texto.chop(2);
    // After other text the first break ends the last line and the second makes the empty one. With
    // no text left a single break is enough, as the result must begin with just one empty line.
    return texto + (texto.isEmpty() ? QStringLiteral("\r\n") : QStringLiteral("\r\n\r\n")) + ArchivoIniInterno::kSeccionConexionAlternativa + QStringLiteral("\r\nODBC=")
        + Plataforma::SinSaltosDeLinea(odbc) + QStringLiteral("\r\nServidor=") + Plataforma::SinSaltosDeLinea(servidor)
        + QStringLiteral("\r\n");
}

bool EscribirConexionAlternativa(const QString& archivo, const QString& odbc, const QString& servidor)
{
    return Plataforma::GuardarTexto(archivo, TextoConConexionAlternativa(Plataforma::LeerLineas(archivo), odbc, servidor));
}

} // namespace ArchivoIni

namespace FuncionesVarias {

void GuardarConexionAlternativa(const QString& archivo, const QString& servidorAlternativo,
                                const QString& odbcAlternativa)
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    const bool filas = app->ConsultarSQL(Llamada(QStringLiteral("Obetener_Conexion_Alternativa")));
    // No row after a plain success means no alternative connection is defined, and goes on with
    // empty values. With any other return code the file keeps its present section.
    if (!filas && app->RetornoEjecucion() != Db::SQL_SUCCESS)
        return;
    const QString odbc = filas ? app->Campo(QStringLiteral("ODBC")) : QString();
    const QString servidor = filas ? app->Campo(QStringLiteral("SERVIDOR")) : QString();
    if (odbc == odbcAlternativa && servidor == servidorAlternativo)
        return;
    ArchivoIni::EscribirConexionAlternativa(archivo, odbc, servidor);
}

} // namespace FuncionesVarias
