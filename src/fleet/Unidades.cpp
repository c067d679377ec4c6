#include "Unidades.h"

#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"
#include "platform/vaSpread.h"
#include "ui/Ventana.h"

namespace Unidades {

QDateTime FechaHoraDeTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy H:mm", "d/M/yyyy H:mm",
                                "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        const QDateTime leida = QDateTime::fromString(t, QLatin1String(formato));
        if (leida.isValid())
            return leida;
    }
    return QDateTime::fromString(t, Qt::ISODate);
}

QString Celda(const vaSpread* grilla, const QString& columna, int fila)
{
    if (fila < 1 || fila > grilla->MaxRows())
        return QString();
    for (int c = 1; c <= grilla->MaxCols(); ++c)
        if (grilla->GetText(c, 0).compare(columna, Qt::CaseInsensitive) == 0)
            return grilla->GetText(c, fila);
    return QString();
}

bool Grabar(ClsAplicacion& app, const QString& sql, const QString& sinRespuesta)
{
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(app, sql);
    const bool fallo = app.RetornoEjecucion() != Db::SQL_SUCCESS;
    return respuesta.Informar(fallo ? QString() : sinRespuesta);
}

QVariant ControlReportePrincipal()
{
    const Ventana* principal = Ventana::InstanciaViva("frmMenuPrincipal");
    return principal ? principal->property("CrystalReport") : QVariant();
}

} // namespace Unidades
