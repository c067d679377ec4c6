#include "RelojSistema.h"

namespace RelojSistema {

namespace {
namespace RelojSistemaInterno {
qint64 g_desfase = 0;
} // namespace RelojSistemaInterno
} // namespace

QDateTime Ahora() { return QDateTime::currentDateTime().addMSecs(RelojSistemaInterno::g_desfase); }
QDate Hoy() { return Ahora().date(); }

void AjustarA(const QDateTime& servidor)
{
    using namespace RelojSistemaInterno;
    if (servidor.isValid())
        g_desfase = QDateTime::currentDateTime().msecsTo(servidor);
}

qint64 Desfase() { return RelojSistemaInterno::g_desfase; }
void Restablecer() { RelojSistemaInterno::g_desfase = 0; }

} // namespace RelojSistema
