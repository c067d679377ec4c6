#pragma once
// Passengers written into a demo service for the seat-board tests, and the
// board's cells, colours and drops as a test reads and plays them.

#include <QDateTime>
#include <QPushButton>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "platform/Arrastre.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/tablero/GrillaPasajeros.h"
#include "ui/tablero/TableroPasajeros.h"
#include "seats/traspaso/frmServiciosRevolear2.h"
#include "seats/traspaso/frmServiciosRevolearSel.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/clsDistribucion.h"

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

// The session's user holds the transfer and assignment rights in the demo.
inline void Usuario(AplicacionEnServidor& a) { a.app.Usuario = QStringLiteral("SUPERV"); }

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

// Cells of a grid that hold the reservation mark.
inline int Marcas(const GrillaPasajeros* g)
{
    int n = 0;
    for (int f = 1; f < g->Rows(); ++f)
        for (int c = 1; c < g->Cols(); ++c)
            if (g->Texto(f, c) == "X")
                ++n;
    return n;
}

// Service 1's passengers: seat 1 full (A-C, C-E), seat 2 partial (B-C), a
// reservation, stock, a standing passenger, an insurance place, a ticket
// that boards a stop later than it bought and one on a pass.
inline QList<Pasajero> PasajerosUno()
{
    return {
        {"B", 101, 10, 1, 0, 1, 3},
        {"B", 102, 10, 1, 0, 3, 5},
        {"B", 103, 11, 2, 0, 2, 3},
        {"R", 201, 20, 3, 0, 1, 5},
        {"S", 301, 0, 4, 0, 1, 5},
        {"B", 401, 12, 0, 0, 1, 5},
        {"B", 402, 12, 0, 1, 2, 5},
        {"B", 104, 13, 5, 0, 2, 5, 1, 5},
        {"A", 105, 14, 6, 0, 1, 2},
        {"B", 106, 15, 10, 0, 1, 3},
    };
}

inline QList<Pasajero> PasajerosDos()
{
    return {
        {"B", 601, 60, 5, 0, 1, 4},
        {"B", 602, 60, 6, 0, 1, 4},
        {"R", 701, 70, 7, 0, 2, 5},
        {"B", 801, 80, 0, 0, 1, 5},
    };
}

// The transfer window on service 1 as the board opens it: service 1 locked
// for the transfer, the window loaded.
struct Traspaso {
    AplicacionEnServidor a;
    Clave uno;
    std::unique_ptr<frmServiciosRevolear2> w;
    TableroPasajeros* t = nullptr;

    explicit Traspaso(const QList<Pasajero>& pasajeros1 = PasajerosUno(), const QList<Pasajero>& pasajeros2 = PasajerosDos())
    {
        Usuario(a);
        Poblar(a, kServicio, pasajeros1);
        Poblar(a, kOtro, pasajeros2);
        uno = ClaveDe(a, kServicio);
        TableroPasajeros::BloquearServicio(a.app, true, uno.Empresa, uno.Codigo, uno.Salida, "TRP");
        w = std::make_unique<frmServiciosRevolear2>();
        w->ServicioEmpresa1 = uno.Empresa;
        w->ServicioCodigo1 = uno.Codigo;
        w->ServicioFecha1 = uno.Llamada();
        w->ServicioCalidad1 = uno.Calidad;
        t = w->Tablero;
    }
    bool Cargar() { return w->Cargar(); }

    // Service 2 chosen in the picker (false: the picker cancelled).
    void Elegir(int servicioId, bool aceptar = true)
    {
        const Clave c = ClaveDe(a, servicioId);
        Plataforma::GanchoModal::Guionar("frmServiciosRevolearSel", [c, aceptar](QWidget* v) {
            auto* sel = static_cast<frmServiciosRevolearSel*>(v);
            for (int f = 1; f <= sel->grdServicios->MaxRows(); ++f)
                if (FuncionesVarias::GrillaDatoLeer(sel->grdServicios, "Codigo", f).value_or("").trimmed() == c.Codigo)
                    sel->grdServicios->SetActiveCell(1, f);
            (aceptar ? sel->cmdAceptar : sel->cmdCancelar)->click();
        });
        w->cmdSeleccionar->click();
    }

    int Bloqueos(int servicioId)
    {
        return a.servidor.ConsultarSql(QStringLiteral("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId = %1").arg(servicioId))
            .toInt();
    }
    QString Donde(int numero)
    {
        return a.servidor.ConsultarSql(QStringLiteral("SELECT ServicioId || ' ' || Butaca || ' ' || ParadaOrigen || '-' || ParadaDestino"
                                                      " FROM ServiciosPasajeros WHERE Numero = %1")
                                           .arg(numero));
    }
};

} // namespace PasajerosDePrueba
