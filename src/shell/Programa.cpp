#include "Programa.h"

#include <QCoreApplication>
#include <cstdlib>

namespace Programa {

namespace {
QString g_carpetaPrograma;
Fin g_finPrograma;
}

QString Carpeta()
{
    return g_carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : g_carpetaPrograma;
}

void SetCarpeta(const QString& carpeta) { g_carpetaPrograma = carpeta; }

void Terminar(int codigo)
{
    if (g_finPrograma) {
        g_finPrograma(codigo);
        return;
    }
    std::_Exit(codigo);
}

void SetFin(Fin fin) { g_finPrograma = std::move(fin); }

}
