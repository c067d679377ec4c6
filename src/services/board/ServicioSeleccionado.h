#pragma once
// The service of the board's focused row, read column by column into one
// record that each command keeps while it runs, and the sale and linking
// states the commands refuse by. The departure is held as a date and time
// and written per use, so an off-line row (whose departure comes from
// HD_FechaServicio) reads the same way as any other.

#include <QDateTime>
#include <QString>

class GrillaDatos;
class vaSpread;

// The sale state of a service (column HD_Est).
enum class EstadoServicio { Activo, Inactivo, VacioDeLinea, FueraDeLinea, Eliminado, Otro };

namespace EstadosServicio {
// "AC", "IN", "VL", "FL", "SE" (the trimmed code, any case); Otro for anything else.
EstadoServicio DeCodigo(const QString& codigo);
QString Codigo(EstadoServicio estado);
// The grid's description: "Activo", "Inactivo", "Vacio de línea", "Fuera de línea", "Servicio FL Eliminado".
QString Descripcion(EstadoServicio estado);
}

// The service key every service procedure takes.
struct ClaveServicio {
    QString Empresa;
    QString Codigo;
    QDateTime Salida;
};

struct ServicioSeleccionado {
    QString Empresa;
    QString Codigo;
    QDateTime FechaHora;           // the departure: Fecha and Hora, or HD_FechaServicio off line
    QString FechaLlegada;
    QString PrimeraLocalidad;      // Loc of the route pane's first row
    QString Origen;
    QString UltimaLocalidad;       // Loc of its last row
    QString Destino;
    QString Calidad;
    QString Estado;
    QString Camino;
    QString Ruta;
    QString Total;
    QString Libres;
    QString Prioritario;
    bool EsIda = false;            // Ida is "True" (that case only)
    QString VinculadoCodigo;
    QString VinculadoFecha;
    bool EsIdaVuelta = false;      // a return service is named
    QString Id;
    QString VinculadoCalidad;
    QString Clase;
    QString VinculacionEstado;
    QString NroOrdenSalida;
    QString Linea;
    QString EmpresaChofer1;
    QString LegajoChofer1;
    QString Chofer1;
    QString EmpresaChofer2;
    QString LegajoChofer2;
    QString Chofer2;
    QString EmpresaAzafata;
    QString LegajoAzafata;
    QString Azafata;
    QString EmpresaDistribucion;
    QString CodigoDistribucion;
    QString TotalButacas;
    QString EmpresaInterno;
    QString Interno;
    QString Chasis;

    // The departure as the grid shows it ("dd/mm/yyyy hh:nn") and as calls
    // take it ("mm/dd/yyyy hh:nn"); empty when there is none.
    QString FechaHoraGrilla() const;
    QString FechaHoraLlamada() const;
    EstadoServicio EstadoVenta() const { return EstadosServicio::DeCodigo(Estado); }
    bool PreVinculado() const { return VinculacionEstado.trimmed() == QLatin1String("P"); }
    bool Vinculado() const { return VinculacionEstado.trimmed() == QLatin1String("V"); }
    bool TienePersonal() const;
    ClaveServicio Clave() const { return {Empresa, Codigo, FechaHora}; }

    // Reads the focused row of the services grid and the ends of the route pane.
    static ServicioSeleccionado Leer(const GrillaDatos& grilla, const vaSpread* recorrido);
    // A departure text of the grid: "dd/mm/yyyy hh:nn" (seconds allowed) or
    // "yyyy-mm-dd hh:nn"; invalid when it is neither.
    static QDateTime LeerFechaHora(const QString& texto);
};
