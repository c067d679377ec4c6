#pragma once
// Passengers written into a demo service for the tests of the windows that
// move them (the seat board's users): the service's key as the windows get
// it, its passengers replaced by a list, and the board's items, seats and
// drops as a test reads and plays them.

#include <QDateTime>
#include <QList>
#include <QString>

#include "platform/vaSpread.h"
#include "ui/clsDistribucion.h"
#include "ui/board/GrillaPasajeros.h"
#include "ui/board/TableroPasajeros.h"

namespace PasajerosDePrueba {

// A passenger by the stop orders of its service's journey (0: as now).
struct Pasajero {
    QString Tipo;
    int Numero = 0;
    int Transaccion = 0;
    int Butaca = 0;
    int Seguro = 0;
    int Desde = 1;
    int Hasta = 2;
    int DesdeOriginal = 0;
    int HastaOriginal = 0;
    int ButacaOriginal = -1;   // -1: the seat it has
};

// The demo service the tests fill: ZOL, journey 107 of five stops, the
// 44-seat map 2.
constexpr int kServicio = 164;
// Another service of that journey and map on the same day.
constexpr int kOtro = 188;

struct Clave {
    QString Empresa;
    QString Codigo;
    QDateTime Salida;
    QString Calidad;
    QString Llamada() const { return Salida.toString("MM/dd/yyyy HH:mm"); }
};

// a: any session with the embedded server (servidor) and Sql().
template <class Sesion>
Clave ClaveDe(Sesion& a, int servicioId)
{
    const QString donde = QStringLiteral(" FROM Servicios WHERE ServicioId = %1").arg(servicioId);
    return {a.servidor.ConsultarSql("SELECT Empresa" + donde), a.servidor.ConsultarSql("SELECT Servicio" + donde),
            QDateTime::fromString(a.servidor.ConsultarSql("SELECT Fecha" + donde), "yyyy-MM-dd HH:mm:ss"),
            a.servidor.ConsultarSql("SELECT Calidad" + donde)};
}

// The service's passengers replaced by these.
template <class Sesion>
void Poblar(Sesion& a, int servicioId, const QList<Pasajero>& pasajeros)
{
    a.Sql(QStringLiteral("DELETE FROM ServiciosPasajeros WHERE ServicioId = %1").arg(servicioId));
    a.Sql(QStringLiteral("DELETE FROM ServiciosButacasTramos WHERE ServicioId = %1").arg(servicioId));
    a.Sql(QStringLiteral("UPDATE ServiciosButacas SET AgenciaStock = NULL WHERE ServicioId = %1").arg(servicioId));
    a.Sql(QStringLiteral("DELETE FROM ServiciosButacasEnVenta WHERE ServicioId = %1").arg(servicioId));
    a.Sql(QStringLiteral("DELETE FROM ServiciosBloqueos WHERE ServicioId = %1").arg(servicioId));
    for (const Pasajero& p : pasajeros) {
        const auto parada = [servicioId](int orden) {
            return QStringLiteral("(SELECT r.Parada FROM RecorridosParadas r JOIN Servicios s ON s.Recorrido = r.Recorrido"
                                  " WHERE s.ServicioId = %1 AND r.Orden = %2)")
                .arg(servicioId)
                .arg(orden);
        };
        const auto embarque = [servicioId](int orden) {
            return QStringLiteral("(SELECT datetime(s.Fecha, '+' || h.MinutosSalida || ' minutes') FROM Servicios s"
                                  " JOIN RecorridosHorarios h ON h.Recorrido = s.Recorrido AND h.Orden = %2"
                                  " WHERE s.ServicioId = %1)")
                .arg(servicioId)
                .arg(orden);
        };
        const int desdeOriginal = p.DesdeOriginal ? p.DesdeOriginal : p.Desde;
        const int hastaOriginal = p.HastaOriginal ? p.HastaOriginal : p.Hasta;
        a.Sql(QStringLiteral("INSERT INTO ServiciosPasajeros (ServicioId, Tipo, Numero, Item, Transaccion, Butaca, Seguro,"
                             " ParadaOrigen, ParadaDestino, Embarque, ServicioIdOriginal, ButacaOriginal,"
                             " ParadaOrigenOriginal, ParadaDestinoOriginal, EmbarqueOriginal) VALUES"
                             " (%1, '%2', %3, 1, %4, %5, %6, %7, %8, %9, %1, %10, %11, %12, %13)")
                  .arg(servicioId)
                  .arg(p.Tipo)
                  .arg(p.Numero)
                  .arg(p.Transaccion)
                  .arg(p.Butaca)
                  .arg(p.Seguro)
                  .arg(parada(p.Desde), parada(p.Hasta), embarque(p.Desde))
                  .arg(p.ButacaOriginal < 0 ? p.Butaca : p.ButacaOriginal)
                  .arg(parada(desdeOriginal), parada(hastaOriginal), embarque(desdeOriginal)));
        if (p.Butaca > 0 && p.Tipo != "S")
            a.Sql(QStringLiteral("INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado)"
                                 " VALUES (%1, %2, %3, %4, '%5')")
                      .arg(servicioId)
                      .arg(p.Butaca)
                      .arg(p.Desde)
                      .arg(p.Hasta)
                      .arg(p.Tipo == "R" ? "R" : "V"));
    }
}

// The index of the live item of that number.
inline int Indice(const TableroPasajeros& t, int numero)
{
    for (int i = 1; i <= t.Items.Cantidad(); ++i)
        if (t.Items[i].Numero == numero)
            return i;
    return 0;
}

// The back colour of a seat on a side's seat map; invalid when the map lacks it.
inline QColor ColorButaca(const TableroPasajeros& t, int lado, int butaca)
{
    const clsDistribucion* plano = t.Plano(lado);
    const clsButaca* b = plano ? plano->Butacas().Item(QString::number(butaca)) : nullptr;
    if (!b)
        return {};
    const vaSpread* g = b->Piso == "A" ? plano->GrillaPisoSuperior.data() : plano->GrillaPisoInferior.data();
    return g->Efectivo(b->Columna, b->Fila).fondo;
}

// A drag from the current cell of a control dropped on a cell of a passenger grid.
inline void Soltar(TableroPasajeros& t, QWidget* origen, GrillaPasajeros* destino, int fila, int col)
{
    Q_EMIT t.Soltado(destino, origen, fila, col);
}

// The item of that number dragged from its cell (the first of its span).
inline void Tomar(TableroPasajeros& t, int numero)
{
    const ItemTablero& it = t.Items[Indice(t, numero)];
    GrillaPasajeros* g = t.Grilla(it.Servicio);
    g->SetRow(t.FilaDeItem(it));
    g->SetCol(it.ColumnaDesde);
}

// The row of a seat on a grid.
inline int Fila(const TableroPasajeros& t, const GrillaPasajeros* g, int butaca)
{
    return t.FilaDeButaca(g, QString::number(butaca));
}

} // namespace PasajerosDePrueba
