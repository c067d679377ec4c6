// Fixture windows of the demo seat maps: the viewer on a double-deck coach, on
// the five-class coach and on a map drawn sideways that is wider than the
// widest size class, and the sale state of a demo service laid over its map.

#include <QHBoxLayout>
#include <QLabel>

#include "../planning/Capturas.h"
#include "PlanosDePrueba.h"
#include "Pruebas.h"
#include "ui/clsDistribucion.h"
#include "seats/frmPlanoMicroConsultar2.h"

// Both tests check the loaded map first and hand the window to Capturas::Guardar last. A failed
// QVERIFY or QCOMPARE returns from the test, so no picture is taken of a map that did not load or
// shows no sold seat.
class PruebaVisorCapturas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void visorDeLaDemo_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("clase");
        QTest::newRow("visor-doble-piso") << "ZOL" << "1" << 0;
        QTest::newRow("visor-cinco-calidades") << "ZOL" << "3" << 1;
        QTest::newRow("visor-horizontal-ancho") << "RPA" << "41" << 2;
    }
    void visorDeLaDemo()
    {
        QFETCH(QString, empresa);
        QFETCH(QString, codigo);
        QFETCH(int, clase);
        AplicacionEnServidor a;
        frmPlanoMicroConsultar2 w;
        w.Empresa = empresa;
        w.Codigo = codigo;
        QVERIFY(w.Cargar());
        QCOMPARE(w.ClaseTamano(), clase);
        QVERIFY(w.Distribucion()->AsientosPiso2 > 0);
        // The row's tag is also the name given to the picture, so renaming a row renames its
        // picture and two rows must not share a tag.
        Capturas::Guardar(&w, QTest::currentDataTag());
    }

    void ventaDeUnServicio()
    {
        AplicacionEnServidor a;
        // The join drops dates of service 5101 without seat stretches; of the rest, the one with
        // most stretch rows wins, and the earliest on a tie. With 4 rows on one date and 9 on a
        // later one, the later is used.
        const QString salida = a.servidor.ConsultarSql(
            "SELECT s.Fecha FROM Servicios s JOIN ServiciosButacasTramos b ON b.ServicioId = s.ServicioId "
            "WHERE s.Empresa = 'ZOL' AND s.Servicio = '5101' GROUP BY s.ServicioId ORDER BY count(*) DESC, s.Fecha LIMIT 1");
        QVERIFY2(!salida.isEmpty(), "The demo has no ZOL service 5101 with seats sold");
        // Declared before the grids on purpose: adding them to its layout makes them its children,
        // and locals are destroyed in reverse order. The grids therefore go first and detach
        // themselves; a parent destroyed earlier would delete objects that live on the stack.
        QWidget ventana;
        ventana.setWindowTitle(QStringLiteral("Venta del servicio 5101 del ") + salida.left(16));
        vaSpread alta, baja;
        for (vaSpread* g : {&alta, &baja}) {
            g->SetMaxCols(5);
            g->SetMaxRows(14);
            g->SetDisplayColHeaders(false);
            g->SetDisplayRowHeaders(false);
        }
        clsDistribucion d;
        d.GrillaPisoSuperior = &alta;
        d.GrillaPisoInferior = &baja;
        d.ClaseAplicacion = &a.app;
        d.Empresa = "ZOL";
        d.Codigo = "1";
        d.EmpresaServicio = "ZOL";
        d.CodigoServicio = "5101";
        d.FechaServicio = QDateTime::fromString(salida.left(19), Qt::ISODate);
        d.CargarButacas();
        QVERIFY(d.CrearTablaTemporal());
        d.MarcarVendidos();
        alta.SetReDraw(true);
        int ocupadas = 0;
        for (vaSpread* g : {&alta, &baja})
            for (int fila = 1; fila <= g->MaxRows(); ++fila)
                for (int col = 1; col <= g->MaxCols(); ++col)
                    ocupadas += PlanosDePrueba::Fondo(*g, col, fila) == QColor(255, 128, 128);
        QVERIFY2(ocupadas > 0, qPrintable(QStringLiteral("No seat of service 5101 of ") + salida + QStringLiteral(" is shown sold")));
        auto* capa = new QHBoxLayout(&ventana);
        for (vaSpread* g : {&alta, &baja}) {
            // Each row is rounded to whole pixels before the 14 rows are multiplied. At 96 dpi a
            // row of 12.4 points gives 16.53, so 17 pixels and 238 in all, where rounding the
            // total would give 231. The frame counts on both sides.
            g->setFixedSize(5 * g->PixelesDeAncho(4.5) + 2 * g->frameWidth(),
                            14 * int(std::lround(clsDistribucion::AltoFilaEnPuntos(9.8) * g->logicalDpiY() / 72.0)) + 2 * g->frameWidth());
            capa->addWidget(g);
        }
        auto* leyenda = new QLabel(QStringLiteral("<p style='background:#ff8080'>Ocupada</p><p style='background:#ffffc0'>Con prioridad</p>"
                                                  "<p style='background:#e0e0e0'>Libre</p><p style='background:#c0ffc0'>Stock</p>"
                                                  "<p style='background:#c0c0ff'>Reservada</p>"));
        capa->addWidget(leyenda, 0, Qt::AlignTop);
        Capturas::Guardar(&ventana, QStringLiteral("plano-estado-venta"));
    }
};

ZOLM_PRUEBA(PruebaVisorCapturas)
#include "tst_VisorCapturas.moc"
