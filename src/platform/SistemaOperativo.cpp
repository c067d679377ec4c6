#include "SistemaOperativo.h"
#include "Memoria.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdlib>  // says whether this is the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace Plataforma {

namespace {
namespace SistemaOperativoInterno {
// Blocks up to this size come from the heap and stay there when freed
// (the largest the C library allows); larger ones go straight back.
constexpr int kBloqueDelHeap = 32 * 1024 * 1024;
// Free memory kept at the top of the heap before it is given back.
constexpr int kLibreConservado = 256 * 1024 * 1024;
} // namespace SistemaOperativoInterno
} // namespace

void ConservarMemoriaLiberada()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, SistemaOperativoInterno::kBloqueDelHeap);
    mallopt(M_TRIM_THRESHOLD, SistemaOperativoInterno::kLibreConservado);
#endif
}

qint64 MemoriaDelHeapEnUso()
{
#if defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#else
    return -1;
#endif
}

HuellaArchivo HuellaDeArchivo(const QString& ruta)
{
    HuellaArchivo h;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0)
        return h;
    h.existe = true;
    h.tamano = qint64(st.st_size);
    h.modificado = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    h.nodo = quint64(st.st_ino);
#else
    const QFileInfo info(ruta);
    if (!info.exists())
        return h;
    h.existe = true;
    h.tamano = info.size();
    h.modificado = info.lastModified().toMSecsSinceEpoch();
#endif
    return h;
}

bool FijarImpresoraPredeterminada(const QString& nombre, FalloSistema* fallo)
{
    QProcess lpoptions;
    lpoptions.start(QStringLiteral("lpoptions"), {QStringLiteral("-d"), nombre});
    const bool hecho = lpoptions.waitForFinished(10000) && lpoptions.exitStatus() == QProcess::NormalExit
                       && lpoptions.exitCode() == 0;
    if (!hecho && fallo) {
        const bool sinPrograma = lpoptions.error() == QProcess::FailedToStart;
        fallo->numero = sinPrograma ? 429 : lpoptions.exitCode();
        fallo->descripcion = sinPrograma ? QStringLiteral("No se encontró el programa lpoptions")
                                         : QString::fromLocal8Bit(lpoptions.readAllStandardError()).trimmed();
    }
    return hecho;
}

} // namespace Plataforma
