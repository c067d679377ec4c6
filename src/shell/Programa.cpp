#include "Programa.h"

#include <QCoreApplication>

#include "app/frmCerrarModulo.h"

namespace Programa {

namespace {
QString g_carpetaPrograma;
}

QString Carpeta()
{
    return g_carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : g_carpetaPrograma;
}

void SetCarpeta(const QString& carpeta) { g_carpetaPrograma = carpeta; }

void Terminar() { frmCerrarModulo::FinPrograma(); }

}
