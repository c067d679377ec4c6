/*
 * Turns held seats into server calls and display text. The calls are only built here; the caller
 * has to send them, clearing the session's rows before adding new ones.
 */
#include "FilaStockAgencia.h"

namespace TipoStockButaca {

QString Texto(const QString& tipo, const QString& descripcionParada)
{
    if (tipo == DesdeParadaAsociada)
        return QStringLiteral("      Desde ") + descripcionParada + QStringLiteral(" (A)  hasta el final del Servicio");
    if (tipo == DesdeParada)
        return QStringLiteral("      Desde ") + descripcionParada + QStringLiteral(" hasta el final del Servicio");
    // Every other type ends here, so an unknown one also reads as the whole service.
    return QStringLiteral("      Todo el Servicio");
}

} // namespace TipoStockButaca

Llamada FilaStockAgencia::Alta() const
{
    Llamada l(Procedimiento);
    l.Texto(Empresa).Texto(Modelo).Texto(Agencia).Texto(Butaca).Texto(Usuario).Texto(TipoStock).Texto(ParadaDesde);
    // An empty mark is left out, not sent as an empty eighth value.
    if (!Origen.isEmpty())
        l.Texto(Origen);
    return l;
}

Llamada FilaStockAgencia::Limpiar() { return Llamada(QStringLiteral("Agencias_Stock_Tmp_Limpia")); }

Llamada FilaStockAgencia::AplicarButacasFijas(const QString& empresa, const QString& modelo)
{
    return Llamada(QStringLiteral("Agencias_Stock_Alta2")).Texto(empresa).Texto(modelo);
}
