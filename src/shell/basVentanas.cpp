#include "basVentanas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "ui/Programa.h"
#include "platform/ArchivosPrograma.h"

namespace {
namespace basVentanasInterno {
QString NombreSinCarpeta(const QString& ruta)
{
    const qsizetype corte = qMax(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
    return ruta.mid(corte + 1);
}

// A process that has ended but was not reaped yet (a zombie) runs nothing.
bool ProcesoVivo(const QString& carpeta)
{
    QFile estado(carpeta + QStringLiteral("/stat"));
    if (!estado.open(QIODevice::ReadOnly))
        return false;
    const QByteArray linea = estado.readAll();
    const qsizetype fin = linea.lastIndexOf(')');
    const char letra = fin >= 0 && fin + 2 < linea.size() ? linea.at(fin + 2) : 'X';
    return letra != 'Z' && letra != 'X';
}

QString Campo20(const QString& valor) { return valor.left(20).leftJustified(20, QLatin1Char(' ')); }
} // namespace basVentanasInterno
} // namespace

QStringList clsVentanas::ProgramasEnEjecucion()
{
    QStringList programas;
    const QStringList procesos = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : procesos) {
        bool esNumero = false;
        pid.toLongLong(&esNumero);
        if (!esNumero)
            continue;
        const QString base = QStringLiteral("/proc/") + pid;
        if (!basVentanasInterno::ProcesoVivo(base))
            continue;
        // The executable itself, the name the process was started with, and
        // the kernel's name for it (the script's name when it is a script).
        const QString ejecutable = QFileInfo(base + QStringLiteral("/exe")).symLinkTarget();
        if (!ejecutable.isEmpty())
            programas << basVentanasInterno::NombreSinCarpeta(ejecutable);
        QFile linea(base + QStringLiteral("/cmdline"));
        if (linea.open(QIODevice::ReadOnly)) {
            const QByteArray primero = linea.read(4096).split('\0').value(0);
            if (!primero.isEmpty())
                programas << basVentanasInterno::NombreSinCarpeta(QString::fromLocal8Bit(primero));
        }
        QFile comm(base + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            programas << QString::fromLocal8Bit(comm.readAll().trimmed());
    }
    return programas;
}

bool clsVentanas::ExisteMensajeriaEjecutandose() const
{
    return ProgramasEnEjecucion().contains(QLatin1String(basVentanas::ProgramaMensajeria),
                                           Qt::CaseInsensitive);
}

namespace basVentanas {

QString ArgumentosMensajeria(const DatosMensajeria& datos, const QString& texto)
{
    const QString clave = texto.trimmed().isEmpty() ? datos.Password : texto;
    return QStringLiteral("e=") + basVentanasInterno::Campo20(datos.Empresa) + QStringLiteral("s=") + basVentanasInterno::Campo20(datos.Servidor)
         + QStringLiteral("u=") + basVentanasInterno::Campo20(datos.Usuario) + QStringLiteral("f=") + basVentanasInterno::Campo20(datos.FuenteODBC)
         + QStringLiteral("l=") + basVentanasInterno::Campo20(datos.Login) + QStringLiteral("w=") + basVentanasInterno::Campo20(clave)
         + QStringLiteral("b=") + basVentanasInterno::Campo20(datos.Base);
}

bool MensajeriaEnEjecucion() { return clsVentanas().ExisteMensajeriaEjecutandose(); }

void LanzarMensajeria(const DatosMensajeria& datos, const QString& texto)
{
    const QString programa = Plataforma::ArchivoDelPrograma(QLatin1String(ProgramaMensajeria));
    QProcess::startDetached(programa, {ArgumentosMensajeria(datos, texto)}, Plataforma::CarpetaPrograma());
}

void IniciarMensajeria(const DatosMensajeria& datos, const QString& texto)
{
    if (MensajeriaEnEjecucion())
        return;
    LanzarMensajeria(datos, texto);
}

}
