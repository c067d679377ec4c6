#include "ServicioSeleccionado.h"

#include "platform/GrillaDatos.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace EstadosServicio {

EstadoServicio DeCodigo(const QString& codigo)
{
    const QString c = codigo.trimmed().toUpper();
    if (c == QLatin1String("AC"))
        return EstadoServicio::Activo;
    if (c == QLatin1String("IN"))
        return EstadoServicio::Inactivo;
    if (c == QLatin1String("VL"))
        return EstadoServicio::VacioDeLinea;
    if (c == QLatin1String("FL"))
        return EstadoServicio::FueraDeLinea;
    if (c == QLatin1String("SE"))
        return EstadoServicio::Eliminado;
    return EstadoServicio::Otro;
}

QString Codigo(EstadoServicio estado)
{
    switch (estado) {
    case EstadoServicio::Activo: return QStringLiteral("AC");
    case EstadoServicio::Inactivo: return QStringLiteral("IN");
    case EstadoServicio::VacioDeLinea: return QStringLiteral("VL");
    case EstadoServicio::FueraDeLinea: return QStringLiteral("FL");
    case EstadoServicio::Eliminado: return QStringLiteral("SE");
    case EstadoServicio::Otro: break;
    }
    return {};
}

QString Descripcion(EstadoServicio estado)
{
    switch (estado) {
    case EstadoServicio::Activo: return QStringLiteral("Activo");
    case EstadoServicio::Inactivo: return QStringLiteral("Inactivo");
    case EstadoServicio::VacioDeLinea: return QStringLiteral("Vacio de línea");
    case EstadoServicio::FueraDeLinea: return QStringLiteral("Fuera de línea");
    case EstadoServicio::Eliminado: return QStringLiteral("Servicio FL Eliminado");
    case EstadoServicio::Otro: break;
    }
    return {};
}

} // namespace EstadosServicio

QString ServicioSeleccionado::FechaHoraGrilla() const
{
    return FechaHora.isValid() ? FechaHora.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

QString ServicioSeleccionado::FechaHoraLlamada() const
{
    return FechaHora.isValid() ? FechaHora.toString(QStringLiteral("MM/dd/yyyy HH:mm")) : QString();
}

bool ServicioSeleccionado::TienePersonal() const
{
    return !LegajoChofer1.trimmed().isEmpty() || !LegajoChofer2.trimmed().isEmpty() || !LegajoAzafata.trimmed().isEmpty();
}

QDateTime ServicioSeleccionado::LeerFechaHora(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const char* formato : {"dd/MM/yyyy HH:mm", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy H:mm", "yyyy-MM-dd HH:mm",
                                "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz"}) {
        const QDateTime valor = QDateTime::fromString(t, QLatin1String(formato));
        if (valor.isValid())
            return valor;
    }
    return {};
}

ServicioSeleccionado ServicioSeleccionado::Leer(const GrillaDatos& grilla, const vaSpread* recorrido)
{
    const auto v = [&grilla](const char* campo) { return grilla.ValorEnfocado(QLatin1String(campo)).value_or(QString()); };
    ServicioSeleccionado s;
    s.Empresa = v("HD_Empresa");
    s.Codigo = v("Codigo");
    s.Estado = v("HD_Est");
    s.FechaHora = s.EstadoVenta() == EstadoServicio::FueraDeLinea ? LeerFechaHora(v("HD_FechaServicio"))
                                                                  : LeerFechaHora(v("Fecha") + u' ' + v("Hora"));
    s.FechaLlegada = v("FechaLlegada");
    s.Origen = v("Ori");
    s.Destino = v("Des");
    if (recorrido && recorrido->MaxRows() > 0) {
        s.PrimeraLocalidad = FuncionesVarias::GrillaDatoLeer(recorrido, QStringLiteral("Loc"), 1).value_or(QString());
        s.UltimaLocalidad =
            FuncionesVarias::GrillaDatoLeer(recorrido, QStringLiteral("Loc"), recorrido->MaxRows()).value_or(QString());
    }
    s.Calidad = v("Cal");
    s.Camino = v("HD_Camino");
    s.Ruta = v("HD_Ruta");
    s.Total = v("Tot");
    s.Libres = v("Lib");
    s.Prioritario = v("Prioritario");
    s.EsIda = v("Ida") == QLatin1String("True");
    s.VinculadoCodigo = v("ServicioVinculadoCodigo");
    s.VinculadoFecha = v("ServicioVinculadoFecha");
    s.EsIdaVuelta = !s.VinculadoCodigo.trimmed().isEmpty();
    s.Id = v("id");
    s.VinculadoCalidad = v("ServicioVinculadoCalidad");
    s.Clase = v("Clase");
    s.VinculacionEstado = v("VinculacionEstado");
    s.NroOrdenSalida = v("NroOrdenSalida");
    s.Linea = v("Linea");
    s.EmpresaChofer1 = v("Emp Chofer1");
    s.LegajoChofer1 = v("HD_Cho1");
    s.Chofer1 = v("Chofer1");
    s.EmpresaChofer2 = v("Emp Chofer2");
    s.LegajoChofer2 = v("HD_Cho2");
    s.Chofer2 = v("Chofer2");
    s.EmpresaAzafata = v("Emp Aza");
    s.LegajoAzafata = v("HD_Aza");
    s.Azafata = v("Azafata");
    s.EmpresaDistribucion = v("HD_EmpresaDist");
    s.CodigoDistribucion = v("HD_CodDist");
    s.TotalButacas = v("Tot");
    s.EmpresaInterno = v("Emp Int");
    s.Interno = v("Int");
    s.Chasis = v("HD_Chasis");
    return s;
}
