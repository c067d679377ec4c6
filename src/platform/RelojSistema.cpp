#include "RelojSistema.h"

namespace RelojSistema {

namespace {
qint64 g_desfase = 0;
}

QDateTime Ahora() { return QDateTime::currentDateTime().addMSecs(g_desfase); }
QDate Hoy() { return Ahora().date(); }

void AjustarA(const QDateTime& servidor)
{
    if (servidor.isValid())
        g_desfase = QDateTime::currentDateTime().msecsTo(servidor);
}

qint64 Desfase() { return g_desfase; }
void Restablecer() { g_desfase = 0; }

} // namespace RelojSistema
