#include "FuncionesVarias_Actualizador.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include "Programa.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Cp1252.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"

namespace {
namespace FuncionesVarias_ActualizadorInterno {

constexpr qint64 BloqueDescarga = 4096;
const QString FinDeLineaActualizador = QStringLiteral("\r\n");

QString RutaEnPrograma(const char* archivo)
{
    return Plataforma::ArchivoDelPrograma(QLatin1String(archivo));
}

// QuorvelUpdater.log: rewritten from empty on every check, one dated line per step.
class BitacoraActualizador {
public:
    BitacoraActualizador() : m_archivo(RutaEnPrograma(FuncionesVarias::LogActualizador))
    {
        m_abierta = m_archivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    void Anotar(const QString& mensaje)
    {
        if (!m_abierta)
            return;
        const QString fecha = RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        m_archivo.write(Plataforma::ACp1252(fecha + QStringLiteral("--> ") + mensaje + FinDeLineaActualizador));
    }
private:
    QFile m_archivo;
    bool m_abierta = false;
};

QByteArray DigestDe(const QString& digest) { return digest.trimmed().toLower().toLatin1(); }

} // namespace FuncionesVarias_ActualizadorInterno
} // namespace

void URLDownloadToFile::DownloadFile2(const QString& nombre, const QString& carpeta)
{
    m_verificado = false;
    m_path = QDir(carpeta).filePath(nombre);
    const QUrl direccion(URL.trimmed());
    if (!direccion.isValid() || direccion.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        m_mensaje = QStringLiteral("Error URL: solo se descargan direcciones https");
        return;
    }
    QSaveFile archivo(m_path);
    if (!archivo.open(QIODevice::WriteOnly)) {
        m_mensaje = QString::number(archivo.error()) + QStringLiteral("|Error CreateFile");
        return;
    }

    QNetworkAccessManager red;
    QNetworkRequest pedido(direccion);
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pedido.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    pedido.setTransferTimeout(LimiteMs);
    // The reply goes with the manager at the end of this function.
    QNetworkReply* respuesta = red.get(pedido);

    QCryptographicHash suma(QCryptographicHash::Sha256);
    QString error;
    bool recibio = false;
    QObject::connect(respuesta, &QNetworkReply::readyRead, respuesta, [&] {
        while (error.isEmpty() && respuesta->bytesAvailable() > 0) {
            const QByteArray bloque = respuesta->read(FuncionesVarias_ActualizadorInterno::BloqueDescarga);
            recibio = recibio || !bloque.isEmpty();
            if (archivo.write(bloque) != bloque.size()) {
                error = QString::number(archivo.error()) + QStringLiteral("|Error WriteFile");
                respuesta->abort();
            }
            suma.addData(bloque);
        }
    });
    QEventLoop lazo;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, respuesta, &QNetworkReply::abort);
    QObject::connect(respuesta, &QNetworkReply::finished, &lazo, &QEventLoop::quit);
    limite.start(LimiteMs);
    if (!respuesta->isFinished())
        lazo.exec(QEventLoop::ExcludeUserInputEvents);

    if (error.isEmpty() && respuesta->error() != QNetworkReply::NoError)
        error = QString::number(respuesta->error())
              + (recibio ? QStringLiteral("|Error InternetReadFile") : QStringLiteral("|Error InternetOpenUrl"));
    if (!error.isEmpty()) {
        archivo.cancelWriting();
        m_mensaje = error;
        return;
    }
    m_mensaje = QStringLiteral("Finalizado");
    if (FuncionesVarias_ActualizadorInterno::DigestDe(Digest).isEmpty() || suma.result().toHex() != FuncionesVarias_ActualizadorInterno::DigestDe(Digest)) {
        archivo.cancelWriting();
        return;
    }
    if (!archivo.commit()) {
        m_mensaje = QString::number(archivo.error()) + QStringLiteral("|Error WriteFile");
        return;
    }
    QFile::setPermissions(m_path, QFile::permissions(m_path) | QFile::ExeOwner | QFile::ReadOwner
                                      | QFile::WriteOwner);
    m_verificado = true;
}

namespace FuncionesVarias {

int EsperaActualizadorMs = 7500;

bool VersionInferior(const QString& a, const QString& b)
{
    const QStringList ca = a.trimmed().split(QLatin1Char('.'));
    const QStringList cb = b.trimmed().split(QLatin1Char('.'));
    for (qsizetype i = 0; i < qMax(ca.size(), cb.size()); ++i) {
        const qlonglong na = ca.value(i).trimmed().toLongLong();
        const qlonglong nb = cb.value(i).trimmed().toLongLong();
        if (na != nb)
            return na < nb;
    }
    return false;
}

bool MismaVersion(const QString& a, const QString& b)
{
    return !a.trimmed().isEmpty() && !VersionInferior(a, b) && !VersionInferior(b, a);
}

QString ObtenerVersionArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        Plataforma::MsgBox(archivo.errorString(), vb::vbCritical, Plataforma::TituloAplicacion());
        return QString();
    }
    const QByteArray contenido = archivo.readAll();
    if (!contenido.startsWith("MZ"))
        return QString();
    // VS_FIXEDFILEINFO: its signature, the structure version, then the file
    // version as two 32-bit words.
    static const QByteArray firma("\xBD\x04\xEF\xFE", 4);
    const qsizetype donde = contenido.indexOf(firma);
    if (donde < 0 || donde + 16 > contenido.size())
        return QString();
    auto palabra = [&](qsizetype desde) {
        const auto* p = reinterpret_cast<const uchar*>(contenido.constData() + desde);
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    };
    const quint32 alta = palabra(donde + 8);
    const quint32 baja = palabra(donde + 12);
    return QStringLiteral("%1.%2.%3.%4").arg(alta >> 16).arg(alta & 0xFFFF).arg(baja >> 16).arg(baja & 0xFFFF);
}

bool VerificarActualizador(const QString& ruta, const QString& digest)
{
    if (FuncionesVarias_ActualizadorInterno::DigestDe(digest).isEmpty())
        return false;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash suma(QCryptographicHash::Sha256);
    if (!suma.addData(&archivo))
        return false;
    return suma.result().toHex() == FuncionesVarias_ActualizadorInterno::DigestDe(digest);
}

bool ActualizarActualizador(const QString& requerida, const QString& direccion, const QString& digest)
{
    FuncionesVarias_ActualizadorInterno::BitacoraActualizador bitacora;
    const QString ruta = FuncionesVarias_ActualizadorInterno::RutaEnPrograma(ArchivoActualizador);
    if (QFileInfo(ruta).isFile()) {
        const QString instalada = ObtenerVersionArchivo(ruta);
        bitacora.Anotar(QStringLiteral("La versión instalada del QuorvelUpdater es: ") + instalada);
        if (MismaVersion(instalada, requerida)) {
            bitacora.Anotar(QStringLiteral("Todo listo. Se verificará la versión del sistema antes de iniciar."));
            return true;
        }
        QFile::setPermissions(ruta, QFile::permissions(ruta) | QFile::WriteOwner);
        if (!QFile::remove(ruta)) {
            bitacora.Anotar(QStringLiteral("No se pudo desinstalar la versión ") + instalada);
            return true;
        }
        bitacora.Anotar(QStringLiteral("Se desinstaló versión ") + instalada);
    } else {
        bitacora.Anotar(QStringLiteral("No existe el actualizador"));
    }
    bitacora.Anotar(QStringLiteral("La versión actual es: ") + requerida);
    bitacora.Anotar(QStringLiteral("Se actualizará la versión desde ") + direccion);
    URLDownloadToFile descarga;
    descarga.URL = direccion;
    descarga.Digest = digest;
    descarga.DownloadFile2(QFileInfo(ruta).fileName(), QFileInfo(ruta).absolutePath());
    bitacora.Anotar(descarga.Mensaje());
    if (descarga.Mensaje() == QLatin1String("Finalizado") && !descarga.Verificado()) {
        if (FuncionesVarias_ActualizadorInterno::DigestDe(digest).isEmpty()) {
            // Nothing to check it against: it is not kept, and the user knows why.
            const QString motivo = QStringLiteral("El actualizador descargado no se pudo verificar porque no se "
                                                  "indicó su huella SHA-256, y se descartó");
            bitacora.Anotar(motivo);
            Plataforma::MostrarMensaje(motivo, vb::vbExclamation);
        } else {
            bitacora.Anotar(QStringLiteral("El actualizador descargado no superó la verificación y se descartó"));
        }
    }
    return true;
}

void EjecutarActualizador(const QString& archivoPrograma, const QString& urlModulo, const QString& digest)
{
    const QString carpeta = Plataforma::CarpetaPrograma();
    const QString ruta = FuncionesVarias_ActualizadorInterno::RutaEnPrograma(ArchivoActualizador);
    auto avisar = [&](const QString& motivo, const QString& argumentos) {
        Plataforma::MsgBox(motivo + QStringLiteral("\r\n") + ruta + QStringLiteral(" \r\n") + argumentos,
                           vb::vbOKOnly, Plataforma::TituloAplicacion());
    };
    // The updater beside the program came with the installation or was kept
    // after its check; with a digest known, a file that differs is not started.
    if (!QFileInfo(ruta).isFile()) {
        avisar(QStringLiteral("No existe el actualizador"), QString());
        return;
    }
    if (!FuncionesVarias_ActualizadorInterno::DigestDe(digest).isEmpty() && !VerificarActualizador(ruta, digest)) {
        avisar(QStringLiteral("El actualizador no superó la verificación y no se inicia"), QString());
        return;
    }
    const QString argumentos = QDir(carpeta).filePath(archivoPrograma) + QStringLiteral("|") + urlModulo;
    if (!QProcess::startDetached(ruta, {argumentos}, carpeta)) {
        avisar(QStringLiteral("No se pudo iniciar el actualizador"), argumentos);
        return;
    }
    QThread::msleep(EsperaActualizadorMs);
    Programa::Terminar();
}

}
