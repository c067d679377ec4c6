// The transfer window's passenger seat board on two services of the 60-seat
// map and a 30-stop journey, 400 passengers each: loading and drawing both
// sides against the server calls alone (and the window's paint after it),
// and the frames of a drag (a pointer move over the grid, and a drop that
// reseats an item) each painted at once.
// Prints the figures and whether each target is met.

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "Medicion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/OdbcLocal.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Memoria.h"
#include "platform/Mensajes.h"
#include "ui/board/GrillaPasajeros.h"
#include "ui/board/TableroPasajeros.h"
#include "seats/transfer/frmServiciosRevolear2.h"
#include "server/engine/BaseDeDatos.h"
#include "server/engine/Conexion.h"
#include "ui/ClsSeguridad.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "platform/vaSpread.h"

namespace {

using Medicion::Informar;
using Medicion::MejorMs;

constexpr int kParadas = 30;
constexpr int kPasajeros = 400;
constexpr int kRecorrido = 990;

// A 30-stop journey (stops 901 to 930) and two copies of demo service 161
// (the 60-seat map) on it, the second a minute later, each with 400
// passengers: seven four-stop stretches a seat, seats 1 to 60.
QString PrepararBase(const QString& archivo, TableroPasajeros::ClaveServicio claves[2])
{
    // A connection of the server's own: its functions (the audit triggers
    // stamp with getdate()) and the collations the columns are declared with.
    QString abierta;
    sqlite3* db = Servidor::AbrirConexion(archivo, false, nullptr, &abierta);
    if (!db)
        return abierta;
    const QString sql = QStringLiteral(
        "INSERT INTO Paradas (Parada, Descripcion, Abreviatura, Localidad, Provincia)"
        " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
        " SELECT 900 + i, 'Parada de prueba ' || i, 'P' || i, 'Localidad ' || i, 'Buenos Aires' FROM n;"
        "INSERT INTO Recorridos (Recorrido, Descripcion) VALUES (%2, 'Recorrido de treinta paradas');"
        "INSERT INTO RecorridosParadas (Recorrido, Orden, Parada)"
        " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT %2, i, 900 + i FROM n;"
        "INSERT INTO RecorridosHorarios (Recorrido, Orden, MinutosLlegada, MinutosSalida, Kms)"
        " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
        " SELECT %2, i, (i - 1) * 20, (i - 1) * 20 + 5, (i - 1) * 15 FROM n;"
        "CREATE TEMP TABLE Molde AS SELECT * FROM Servicios WHERE ServicioId = 161;"
        "UPDATE Molde SET ServicioId = NULL, Servicio = '9901', Recorrido = %2, Fecha = datetime(Fecha, '+60 days'),"
        " Llegada = datetime(Fecha, '+60 days', '+600 minutes');"
        "INSERT INTO Servicios SELECT * FROM Molde;"
        "UPDATE Molde SET Servicio = '9902', Fecha = datetime(Fecha, '+1 minutes');"
        "INSERT INTO Servicios SELECT * FROM Molde;"
        "DROP TABLE Molde;"
        "CREATE TEMP TABLE Banco AS"
        " WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %3 - 1)"
        " SELECT s.ServicioId, s.Fecha, (n.i % 60) + 1 AS Butaca, 1 + 4 * (n.i / 60) AS Desde, 5 + 4 * (n.i / 60) AS Hasta,"
        " (CASE s.Servicio WHEN '9901' THEN 3000000 ELSE 4000000 END) + n.i AS Numero"
        " FROM n CROSS JOIN Servicios s WHERE s.Recorrido = %2;"
        "INSERT INTO ServiciosPasajeros (ServicioId, Tipo, Numero, Item, Transaccion, Butaca, Seguro, ParadaOrigen,"
        " ParadaDestino, Embarque, ServicioIdOriginal, ButacaOriginal, ParadaOrigenOriginal, ParadaDestinoOriginal,"
        " EmbarqueOriginal)"
        " SELECT ServicioId, 'B', Numero, 1, Numero / 2, Butaca, 0, 900 + Desde, 900 + Hasta,"
        " datetime(Fecha, '+' || ((Desde - 1) * 20 + 5) || ' minutes'), ServicioId, Butaca, 900 + Desde, 900 + Hasta,"
        " datetime(Fecha, '+' || ((Desde - 1) * 20 + 5) || ' minutes') FROM Banco;"
        "INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado)"
        " SELECT ServicioId, Butaca, Desde, Hasta, 'V' FROM Banco;"
        "DROP TABLE Banco;")
                            .arg(kParadas)
                            .arg(kRecorrido)
                            .arg(kPasajeros);
    char* error = nullptr;
    QString mensaje;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        mensaje = QString::fromUtf8(error);
    sqlite3_free(error);
    sqlite3_stmt* consulta = nullptr;
    sqlite3_prepare_v2(db, "SELECT Empresa, Servicio, coalesce(Calidad, ''), Fecha FROM Servicios WHERE Recorrido = 990"
                           " ORDER BY Fecha", -1, &consulta, nullptr);
    const auto texto = [&consulta](int col) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(consulta, col))).trimmed();
    };
    for (int lado = 0; lado < 2 && sqlite3_step(consulta) == SQLITE_ROW; ++lado)
        claves[lado] = {texto(0), texto(1), texto(2), QDateTime::fromString(texto(3), "yyyy-MM-dd HH:mm:ss")};
    sqlite3_finalize(consulta);
    sqlite3_close(db);
    return mensaje;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    Plataforma::ConservarMemoriaLiberada();
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("bench.db"));
    if (const QString error = Servidor::CrearBase(archivo); !error.isEmpty()) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return 1;
    }
    // The two services' keys, as the board hands them.
    TableroPasajeros::ClaveServicio claves[2];
    if (const QString error = PrepararBase(archivo, claves); !error.isEmpty() || claves[1].Vacia()) {
        std::fprintf(stderr, "bench services: %s\n", qPrintable(error));
        return 1;
    }
    Db::OdbcLocal odbc(archivo);
    ClsAplicacion app(odbc);
    QString conexion = QStringLiteral("DSN=ZOLM");
    app.Connect(0, conexion);
    app.Usuario = "SUPERV";
    app.Legajo = "1001";
    app.Empresa = "ZOL";
    app.Agencia = "RET001";
    app.Modulo = "2";
    NEEDED1::Aplicacion = &app;
    NEEDED1::EmpresaSesion = "ZOL";
    ClsSeguridad seguridad;
    NEEDED1::Seguridad = &seguridad;
    seguridad.CargarColleccionesPermisos();
    ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
    Plataforma::FijarCarpetaPrograma(carpeta.path());

    const auto carga = [&](int lado) {
        const TableroPasajeros::ClaveServicio& c = claves[lado - 1];
        return Llamada(QStringLiteral("Servicios_Revoleo_Cargar2")).Texto(c.Empresa).Texto(c.Codigo).FechaHora(c.Fecha);
    };

    // A box would stop the run: each is answered and printed.
    Plataforma::GanchoMensajes::Activar(true);
    const auto mensajes = [] {
        for (const Plataforma::MensajeMostrado& m : Plataforma::GanchoMensajes::Mostrados())
            std::fprintf(stderr, "message: %s\n", qPrintable(m.texto));
        const bool hubo = !Plataforma::GanchoMensajes::Mostrados().isEmpty();
        Plataforma::GanchoMensajes::Limpiar();
        return hubo;
    };

    frmServiciosRevolear2 ventana;
    ventana.ServicioEmpresa1 = claves[0].Empresa;
    ventana.ServicioCodigo1 = claves[0].Codigo;
    ventana.ServicioFecha1 = claves[0].Fecha.toString(QStringLiteral("MM/dd/yyyy HH:mm"));
    ventana.ServicioCalidad1 = claves[0].Calidad;
    ventana.show();
    ventana.resize(1366, 740);
    QApplication::processEvents();
    TableroPasajeros& t = *ventana.Tablero;
    t.Servicio1 = claves[0];
    t.Servicio2 = claves[1];

    // The server calls alone: each side's load with its seven result sets
    // read, and its class list.
    const auto llamadasServidor = [&] {
        for (int lado : {1, 2}) {
            app.ConsultarSQLMR(false, carga(lado), false);
            while (app.HayMasResultados(false))
                app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
            const TableroPasajeros::ClaveServicio& c = claves[lado - 1];
            app.ConsultarSQL(Llamada(QStringLiteral("Servicios_Calidades_Consulta2")).Texto(c.Empresa).Texto(c.Codigo).Fecha(c.Fecha.date()));
        }
    };
    // The board's load of both sides, their grids and seat maps drawn; the
    // window's own set-up (bin, selections, information header) before it,
    // untimed.
    const auto preparar = [&] {
        t.Preparar();
        t.PrepararGrillaBoletos();
    };
    const auto cargarTablero = [&] {
        t.CargarLado(1, carga(1));
        t.CargarLado(2, carga(2));
    };
    preparar();
    cargarTablero();
    if (mensajes())
        return 1;
    const int items = t.Items.Cantidad();
    std::printf("%d items on two services of %d stops and %d seat rows\n", items, int(t.ParadasGrilla1.size()),
                t.grdServicio1->Rows() - 1);
    if (items != 2 * kPasajeros) {
        std::fprintf(stderr, "the board loaded %d items\n", items);
        return 1;
    }

    // In turn, so that both meet the same machine (the best of fifteen
    // rounds of each); then the window painted.
    double servidor = 1e300, tablero = 1e300, pintado = 1e300;
    for (int vez = 0; vez < 15; ++vez) {
        servidor = std::min(servidor, MejorMs(1, llamadasServidor));
        preparar();
        tablero = std::min(tablero, MejorMs(1, cargarTablero));
        pintado = std::min(pintado, MejorMs(1, [&] { ventana.repaint(); }));
    }

    // A drag's pointer moves over the first grid, each cell painted as it comes.
    GrillaPasajeros* g = t.grdServicio1;
    int paso = 0;
    const auto mover = [&] {
        const int fila = 1 + paso % 20;
        const int col = 2 + paso % (2 * kParadas - 2);
        ++paso;
        Q_EMIT g->MouseMove(Qt::LeftButton, g->RectCelda(fila, col).center());
        g->viewport()->repaint();
    };
    const double movimiento = MejorMs(200, mover);

    // A drop that reseats an item on its own grid and paints the window:
    // seat 1's last stretch (stops 25 to 29; seats 41 to 60 have none) to a
    // free seat of its class and back.
    const int indice = g->Valor(t.FilaDeButaca(g, QStringLiteral("1")), 2 * 25);
    QString libre;
    for (int b = 41; b <= 60 && libre.isEmpty(); ++b)
        if (t.CalidadDeButaca(1, QString::number(b)) == t.CalidadDeButaca(1, QStringLiteral("1")))
            libre = QString::number(b);
    if (indice <= 0 || libre.isEmpty()) {
        std::fprintf(stderr, "no item or free seat to reseat\n");
        return 1;
    }
    bool ida = true;
    const auto soltar = [&] {
        const ItemTablero& it = t.Items[indice];
        g->SetRow(t.FilaDeItem(it));
        g->SetCol(it.ColumnaDesde);
        Q_EMIT t.Soltado(g, g, t.FilaDeButaca(g, ida ? libre : QStringLiteral("1")), it.ColumnaDesde);
        ida = !ida;
        ventana.repaint();
    };
    const double caida = MejorMs(50, soltar);
    if (mensajes() || t.Items[indice].Butaca != 1) {
        std::fprintf(stderr, "the reseat did not go and come back\n");
        return 1;
    }

    std::printf("\n");
    Informar("the server calls alone (two loads and their classes)", servidor, "ms", true, "reference");
    Informar("both sides loaded and drawn", tablero, "ms", tablero <= 1.2 * servidor, "at most 1.2x the server calls");
    Informar("the loaded window painted whole", pintado, "ms", true, "reference");
    Informar("a drag frame: pointer move and paint", movimiento, "ms", movimiento < 16, "under 16 ms");
    Informar("a drop frame: reseat and paint", caida, "ms", caida < 16, "under 16 ms");
    std::printf("\nratios: board/server %.2f, board and paint/server %.2f\n", tablero / servidor,
                (tablero + pintado) / servidor);
    NEEDED1::Aplicacion = nullptr;
    NEEDED1::Seguridad = nullptr;
    return 0;
}
