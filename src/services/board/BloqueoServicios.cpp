#include "BloqueoServicios.h"

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "ui/NEEDED1.h"

namespace {
namespace BloqueoServiciosInterno {

QString NombreProcedimiento(BloqueoServicios::Procedimiento p)
{
    switch (p) {
    case BloqueoServicios::Procedimiento::Eventual: return QStringLiteral("Servicios_Bloquear2");
    case BloqueoServicios::Procedimiento::Desdoble: return QStringLiteral("Servicios_Bloquear_Desdobles");
    case BloqueoServicios::Procedimiento::Asignacion: break;
    }
    return QStringLiteral("Servicios_Bloquear_Asignacion2");
}

// The procedure's return value; 1 when the call failed, gave no return value or no number.
long Llamar(const QString& procedimiento, const ClaveServicio& s, const QString& operacion)
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    const Llamada sql = Llamada::ConRetorno(procedimiento)
                            .Texto(s.Empresa)
                            .Texto(s.Codigo)
                            .FechaHora(s.Salida)
                            .Texto(operacion)
                            .Texto(app.Usuario.trimmed().toUpper());
    app.EjecutarSQL(sql);
    if (!Db::Exito(app.RetornoEjecucion()) || !app.RetornoRecibido())
        return 1;
    bool numero = false;
    const long respuesta = app.SQLParamOut().trimmed().toLong(&numero);
    return numero ? respuesta : 1;
}

} // namespace BloqueoServiciosInterno
} // namespace

namespace BloqueoServicios {

long Bloquear(Procedimiento procedimiento, const ClaveServicio& servicio, const QString& operacion)
{
    if (!servicio.Salida.isValid())
        return 1;
    return BloqueoServiciosInterno::Llamar(BloqueoServiciosInterno::NombreProcedimiento(procedimiento), servicio, operacion);
}

long Desbloquear(const ClaveServicio& servicio, const QString& operacion)
{
    if (!servicio.Salida.isValid())
        return 1;
    return BloqueoServiciosInterno::Llamar(QStringLiteral("Servicios_DesBloquear2"), servicio, operacion);
}

long BloquearServicio(bool bloquear, const QString& empresa, const QString& codigo, const QDateTime& fecha,
                      const QString& operacion)
{
    const ClaveServicio s{empresa, codigo, fecha};
    return bloquear ? Bloquear(Procedimiento::Asignacion, s, operacion) : Desbloquear(s, operacion);
}

long BloquearServicioEventual(bool bloquear, const QString& empresa, const QString& codigo, const QDateTime& fecha,
                              const QString& operacion)
{
    const ClaveServicio s{empresa, codigo, fecha};
    return bloquear ? Bloquear(Procedimiento::Eventual, s, operacion) : Desbloquear(s, operacion);
}

long BloquearServicioDesdoble(bool bloquear, const QString& empresa, const QString& codigo, const QDateTime& fecha)
{
    const ClaveServicio s{empresa, codigo, fecha};
    return bloquear ? Bloquear(Procedimiento::Desdoble, s, OperacionBloqueo::Desdoble)
                    : Desbloquear(s, OperacionBloqueo::Desdoble);
}

QString Mensaje(Procedimiento procedimiento, long respuesta)
{
    if (respuesta == 0)
        return {};
    if (procedimiento == Procedimiento::Eventual)
        return respuesta == 2 ? QStringLiteral("Hay butacas stockeadas para ese servicio")
                              : QStringLiteral("El servicio se encuentra momentaneamente bloqueado.  Por favor intente más tarde");
    return respuesta == 2 ? QStringLiteral("El servicio tiene alguna butaca en proceso de venta")
                          : QStringLiteral("Error al bloquear el servicio");
}

QString MensajeDelPar(long respuesta, bool segundo)
{
    if (respuesta == 0)
        return {};
    const QString cual = segundo ? QStringLiteral("B") : QStringLiteral("A");
    return respuesta == 2 ? QStringLiteral("El Servicio %1 tiene alguna butaca en proceso de venta").arg(cual)
                          : QStringLiteral("Error al bloquear el Servicio %1").arg(cual);
}

QString ResultadoPar::Mensaje() const
{
    if (Primero != 0)
        return MensajeDelPar(Primero, false);
    return MensajeDelPar(Segundo, true);
}

ResultadoPar BloquearPar(Procedimiento procedimiento, const ClaveServicio& primero, const ClaveServicio& segundo,
                         const QString& operacion)
{
    ResultadoPar r;
    r.Primero = Bloquear(procedimiento, primero, operacion);
    if (r.Primero != 0)
        return r;
    r.Segundo = Bloquear(procedimiento, segundo, operacion);
    if (r.Segundo != 0)
        Desbloquear(primero, operacion);
    return r;
}

void DesbloquearPar(const ClaveServicio& primero, const ClaveServicio& segundo, const QString& operacion)
{
    Desbloquear(primero, operacion);
    Desbloquear(segundo, operacion);
}

} // namespace BloqueoServicios
