#include "SistemaOperativo.h"

#include <QFile>
#include <QList>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/file.h>
#endif

namespace Servidor {

bool RetenerArchivo(QFile& archivo, bool exclusivo)
{
#ifdef Q_OS_UNIX
    return archivo.isOpen() && ::flock(archivo.handle(), (exclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
#else
    Q_UNUSED(exclusivo);
    return archivo.isOpen();
#endif
}

QByteArray InicioDeProceso(qint64 pid)
{
#ifdef Q_OS_LINUX
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray linea = stat.readAll();
    // "pid (name) state ppid ...": the name may hold blanks and parentheses;
    // the start is the 22nd field, the 20th after the name.
    const qsizetype fin = linea.lastIndexOf(')');
    if (fin < 0)
        return {};
    const QList<QByteArray> campos = linea.mid(fin + 1).simplified().split(' ');
    return campos.size() > 19 ? campos.at(19) : QByteArray();
#else
    Q_UNUSED(pid);
    return {};
#endif
}

// Whether the process that started at `inicio` (empty: unknown) still runs.
bool ProcesoVivo(qint64 pid, const QByteArray& inicio)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_UNIX
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    // A process of the same id that started at another time took the id of one that ended.
    const QByteArray ahora = InicioDeProceso(pid);
    return inicio.isEmpty() || ahora.isEmpty() || ahora == inicio;
#else
    Q_UNUSED(inicio);
    return true;
#endif
}

} // namespace Servidor
