#include "ConfiguracionPC.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QScreen>
#include <QSysInfo>
#include <memory>

#include "platform/Formatos.h"
#include "platform/Mensajes.h"
#include "platform/PerfilIni.h"

namespace ConfiguracionPC {

namespace {
namespace ConfiguracionPCInterno {
std::unique_ptr<QLockFile> g_bloqueoInstancia;


// True when another copy of this program file is running.
bool VerificarInstanciaUnica()
{
    if (g_bloqueoInstancia)
        return false;
    auto bloqueo = std::make_unique<QLockFile>(RutaBloqueoInstancia());
    bloqueo->setStaleLockTime(0);
    if (!bloqueo->tryLock(0)) {
        Plataforma::MostrarMensaje(QStringLiteral("Ya hay una copia de este programa corriendo"));
        return true;
    }
    g_bloqueoInstancia = std::move(bloqueo);
    return false;
}

bool VerificarResolucion(const EntornoPC& entorno)
{
    if (ResolucionAceptada(entorno.Resolucion))
        return true;
    Plataforma::MostrarMensaje(QStringLiteral("La resolución del monitor debe estar configurada en 800x600.\r\n"
                                  "Si no está en esa configuración, algunas opciones del sistema pueden verse con dificultad"));
    return false;
}

// The program's own formats: "." decimals, "," thousands, "$". The workstation's
// settings are never changed; dates and times use the fixed formats of Formatos.
void FijarConfiguracionRegional()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::UnitedStates));
}

// True when the data source has the regional option set.
bool VerificarRegionalODBC(const QString& nombre, const EntornoPC& entorno)
{
    if (nombre.trimmed().isEmpty() || Plataforma::LeerPerfil(nombre, QStringLiteral("Regional"), QString(), 256, entorno.OdbcIni)
                                          .trimmed().isEmpty())
        return false;
    Plataforma::MostrarMensaje(QStringLiteral("Debe sacar el check de configuración regional en la fuente ODBC"));
    return true;
}
} // namespace ConfiguracionPCInterno
} // namespace

bool DetectarSistemaOperativo()
{
    CodigoSistemaOperativo = QStringLiteral("19");
    AnchoProcesador = QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")) ? QStringLiteral("64")
                                                                                       : QStringLiteral("32");
    SistemaOperativoCompatible = true;
    return true;
}

EntornoPC EntornoPC::DelSistema()
{
    EntornoPC e;
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QSize pixeles = pantalla->size() * pantalla->devicePixelRatio();
        e.Resolucion = QStringLiteral("%1,%2").arg(pixeles.width()).arg(pixeles.height());
    }
    const QString carpeta = qEnvironmentVariable("ODBCSYSINI", QStringLiteral("/etc"));
    e.OdbcIni = QDir(carpeta).filePath(QStringLiteral("odbc.ini"));
    return e;
}

bool VerificarConfiguracionPC(bool regional, bool instancia, bool fuenteOdbc, bool pantalla,
                              const QString& nombreFuente, const EntornoPC& entorno)
{
    if (instancia && ConfiguracionPCInterno::VerificarInstanciaUnica())
        return false;
    // A wrong display size only warns; the remaining checks still run.
    if (pantalla)
        ConfiguracionPCInterno::VerificarResolucion(entorno);
    if (regional)
        ConfiguracionPCInterno::FijarConfiguracionRegional();
    if (fuenteOdbc && ConfiguracionPCInterno::VerificarRegionalODBC(nombreFuente, entorno))
        return false;
    return true;
}

bool ResolucionAceptada(const QString& resolucion)
{
    if (resolucion.isEmpty() || resolucion == QLatin1String("800,600"))
        return true;
    return Formatos::DigitosIniciales(resolucion).toLongLong() > 800;
}

QString RutaBloqueoInstancia()
{
    // The user's runtime folder, else the shared temporary folder with the user in the name.
    QString carpeta = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (carpeta.isEmpty())
        carpeta = QDir::tempPath();
    const QByteArray clave = QDir::homePath().toUtf8() + '/' + QCoreApplication::applicationFilePath().toUtf8();
    const QByteArray programa = QCryptographicHash::hash(clave, QCryptographicHash::Sha1).toHex().left(16);
    return QDir(carpeta).filePath(QStringLiteral("Vardel32-%1.lock").arg(QString::fromLatin1(programa)));
}

void LiberarInstanciaUnica() { ConfiguracionPCInterno::g_bloqueoInstancia.reset(); }

void EscribirIni(const QString& seccion, const QString& clave, const QString& valor, const QString& archivo)
{
    Plataforma::EscribirPerfil(seccion, clave, valor, archivo);
}

bool ExisteArchivo(const QString& ruta)
{
    const QFileInfo info(ruta);
    return !ruta.isEmpty() && info.exists() && !info.isDir();
}

} // namespace ConfiguracionPC
