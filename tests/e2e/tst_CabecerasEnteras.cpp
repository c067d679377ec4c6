// No column header is cut in the windows where users found them cut: each
// window opened on the demo data as its caller opens it, shown at its size,
// and every header of its grids read against the width its column got.
#include "Pruebas.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>

#include "../services/TableroDePrueba.h"
#include "platform/RelojSistema.h"

namespace {

// What a window needs alive while it is looked at.
struct Abierta {
    // Members are destroyed in reverse order: the window goes first, then the caller it was
    // created with, then the board. Keep ventana last, so that nothing it may still refer to dies
    // before it.
    std::unique_ptr<frmServiciosEnVenta> tablero;
    std::unique_ptr<Ventana> llamador;
    std::unique_ptr<Ventana> ventana;
};
using Apertura = std::function<Abierta(SesionTablero&)>;

// The caller of the quality warning: the service editor, as the warning reads it.
class EditorDeServicio : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool ModificaconCalidad MEMBER ModificaconCalidad)
public:
    // It has no parent widget, so the unique_ptr in Abierta is its sole owner.
    EditorDeServicio() : Ventana(nullptr, QStringLiteral("Editor")) {}
    bool ModificaconCalidad = true;
};

// A window made without padre has no caller; only the quality warning's row passes one.
std::unique_ptr<Ventana> Crear(const char* clase, QWidget* padre = nullptr) { return RegistroVentanas::Crear(clase, padre); }

void Pulsar(Ventana* v, const char* boton)
{
    // The lookup is by object name. A missing button fails the test and returns from Pulsar alone,
    // so the opener that called it still runs on to its end.
    auto* b = v->findChild<QPushButton*>(boton);
    QVERIFY2(b, boton);
    b->click();
}

// The headers cut, as "grid: header (width of need)".
QStringList CabecerasCortadas(const QWidget& ventana)
{
    QStringList cortadas;
    for (const vaSpread* g : ventana.findChildren<vaSpread*>()) {
        // isVisibleTo asks whether the grid would show once the window does, which leaves out
        // grids on pages or panels that are hidden.
        if (!g->isVisibleTo(&ventana) || g->horizontalHeader()->isHidden())
            continue;
        // The style's header margin applies at both ends of the text, hence twice.
        const int margen = 2 * g->horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin);
        // Sheet columns count from 1 and row 0 holds the headers, while the Qt view counts from 0:
        // sheet column 1 is view column 0, so the view calls take c - 1.
        for (int c = 1; c <= g->MaxCols(); ++c) {
            const QString texto = g->GetText(c, 0).trimmed();
            if (g->isColumnHidden(c - 1) || texto.isEmpty())
                continue;
            // The text is measured in the header cell's own effective font. With a text 60 pixels
            // wide and a margin of 4, necesita is 68: a column of 67 is listed, one of 68 passes.
            const int necesita = QFontMetrics(g->Efectivo(c, 0).fuente).horizontalAdvance(texto) + margen;
            if (g->columnWidth(c - 1) < necesita)
                cortadas << QStringLiteral("%1: %2 (%3 de %4)").arg(g->objectName(), texto).arg(g->columnWidth(c - 1)).arg(necesita);
        }
    }
    for (const GrillaDatos* g : ventana.findChildren<GrillaDatos*>()) {
        if (!g->isVisibleTo(&ventana))
            continue;
        const QHeaderView* h = g->Cabecera();
        const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin);
        // These columns count from 0 in both the list and the header. A hidden section reports
        // size 0, so without the isSectionHidden test below it would be listed as cut.
        for (int c = 0; c < g->Columnas().size(); ++c) {
            const QString texto = g->Columnas().at(c).Titulo.trimmed();
            const int necesita = h->fontMetrics().horizontalAdvance(texto) + margen;
            if (!h->isSectionHidden(c) && !texto.isEmpty() && h->sectionSize(c) < necesita)
                cortadas << QStringLiteral("%1: %2 (%3 de %4)").arg(g->objectName(), texto).arg(h->sectionSize(c)).arg(necesita);
        }
    }
    return cortadas;
}

QString Dia(int dias) { return RelojSistema::Hoy().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// QTest stores row values in meta types, so addColumn and QFETCH need this for a std::function.
// The macro specialises a Qt template and has to stand at global scope.
Q_DECLARE_METATYPE(Apertura)

class PruebaCabecerasEnteras : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row holds a function, not a window: nothing opens until the test body calls it with
    // that row's own session.
    void ningunaCabeceraCortada_data()
    {
        QTest::addColumn<Apertura>("abrir");
        QTest::addColumn<int>("grillas");   // grids with rows, at least
        QTest::newRow("tarjetas de tacógrafo") << Apertura([](SesionTablero&) {
            Abierta a;
            a.ventana = Crear("frmUnidadesTacografoVto");
            a.ventana->Fijar("Empresa", "ZOL Zolm Bus");
            a.ventana->Cargar();
            // The date has to be set before the click, because click() emits its signal before it
            // returns.
            a.ventana->findChild<fpDateTime*>("fpFechaHasta")->SetValue(Dia(400));
            Pulsar(a.ventana.get(), "cmdBuscar");
            return a;
        }) << 1;
        QTest::newRow("parejas") << Apertura([](SesionTablero&) {
            Abierta a;
            a.ventana = Crear("frmChoferesParejas");
            a.ventana->Fijar("Empresa", "ZOL Zolm Bus");
            a.ventana->Cargar();
            return a;
        }) << 2;
        QTest::newRow("etapas de la tripulación") << Apertura([](SesionTablero& s) {
            // Picks the earliest ZOL service with EsIda set, a linked return and a route of at
            // least three stops. The return is then read from that row's VueltaId, so the two
            // services handed to the window really belong together.
            const QString ida = s.Valor(
                "SELECT ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Estado = 'AC' AND s.EsIda = 1 "
                "AND s.VueltaId IS NOT NULL AND s.Recorrido IS NOT NULL AND date(s.Fecha) >= " + Pruebas::HoySql(8) + " "
                "AND (SELECT count(*) FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido) >= 3 "
                "ORDER BY s.Fecha LIMIT 1");
            const QString vuelta = s.Valor("SELECT VueltaId FROM Servicios WHERE ServicioId = " + ida);
            const auto servicio = [&](const QString& id) { return s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id); };
            const auto salida = [&](const QString& id) {
                return s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
            };
            Abierta a;
            a.ventana = Crear("frmChoferesAsignar2");
            a.ventana->Fijar("Empresa", "ZOL").Fijar("EmpresaServicio", "ZOL").Fijar("CodigoServicio", servicio(ida))
                .Fijar("FechaSalida", salida(ida)).Fijar("LlevaAzafata", true).Fijar("DosConductores", true)
                .Fijar("EsIdaVuelta", true).Fijar("EsIda", true).Fijar("CodigoServicioVinculado", servicio(vuelta))
                .Fijar("FechaSalidaVinculado", salida(vuelta));
            a.ventana->Cargar();
            return a;
        }) << 2;
        // The minimum of 0 lets this row check headers even when its grids come up empty.
        QTest::newRow("aviso de calidades") << Apertura([](SesionTablero& s) {
            Abierta a;
            a.llamador = std::make_unique<EditorDeServicio>();
            a.ventana = Crear("frmServiciosCalidadesValidar", a.llamador.get());
            // A widget with a parent is by default drawn inside it, and this caller is never
            // shown. The flag makes it a window of its own, which the wait for exposure needs.
            a.ventana->setWindowFlag(Qt::Window);
            const QString codigo = s.Valor("SELECT Servicio FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' "
                                           "AND date(Fecha) >= " + Pruebas::HoySql(1) + " ORDER BY Fecha LIMIT 1");
            const QString desde = RelojSistema::Hoy().addDays(1).toString("yyyy-MM-dd 00:00:00");
            const QString hasta = RelojSistema::Hoy().addDays(20).toString("yyyy-MM-dd 23:59:00");
            a.ventana->Fijar("Empresa", "ZOL").Fijar("Servicio", codigo).Fijar("FechaDesde", desde).Fijar("FechaHasta", hasta);
            a.ventana->Design();
            return a;
        }) << 0;
        QTest::newRow("cambio de estado masivo") << Apertura([](SesionTablero& s) {
            Abierta a;
            a.tablero = s.Tablero();
            // The search runs before the window is created, since the company and ConexionBusqueda
            // are read from the board afterwards.
            BuscarServicioTablero(*a.tablero, "", RelojSistema::Hoy().addDays(1));
            a.ventana = Crear("frmServiciosEstadosModificarMasivo");
            a.ventana->Fijar("Empresa", a.tablero->cmbEmpresa->currentText())
                .Fijar("Conexion", a.tablero->ConexionBusqueda)
                .Fijar("PermisoModificarEstadosMasivo", true)
                .Fijar("PermisoExtraordinario", true);
            a.ventana->Design();
            return a;
        }) << 1;
        QTest::newRow("itinerario de la planificación") << Apertura([](SesionTablero&) {
            Abierta a;
            a.ventana = Crear("frmPlanificacion");
            a.ventana->Cargar();
            Pulsar(a.ventana.get(), "B_Buscar");
            return a;
        }) << 2;
        // Relies on model 1002 of ZOL filling at least two visible sheets; with fewer, the row
        // fails on its count before any header is measured.
        QTest::newRow("descuentos del modelo") << Apertura([](SesionTablero&) {
            Abierta a;
            a.ventana = Crear("frmModelosABM4");
            a.ventana->Fijar("Empresa", "ZOL").Fijar("Codigo", "1002").Fijar("TipoOperacion", 1).Fijar("TieneServicio", true);
            a.ventana->Design();
            return a;
        }) << 2;
    }
    void ningunaCabeceraCortada()
    {
        QFETCH(Apertura, abrir);
        QFETCH(int, grillas);
        // Declared before the opened window, so the session outlives it.
        SesionTablero s;
        Abierta a = abrir(s);
        QVERIFY(a.ventana);
        a.ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.ventana.get()));
        // Lets pending resize and layout events run, so that the widths read below are the settled
        // ones.
        QCoreApplication::processEvents();
        // Guards against passing on a window that loaded nothing. Only vaSpread grids count here,
        // each visible one with rows adding 1; GrillaDatos headers are measured all the same.
        int conFilas = 0;
        for (const vaSpread* g : a.ventana->findChildren<vaSpread*>())
            conFilas += g->isVisibleTo(a.ventana.get()) && g->MaxRows() > 0;
        QVERIFY2(conFilas >= grillas, qPrintable(QString::number(conFilas)));
        // Cut headers are gathered first and reported together, so one run names them all.
        const QStringList cortadas = CabecerasCortadas(*a.ventana);
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join("; ")));
        // hide() sends no close event, so the window's own closing logic stays out of this test.
        a.ventana->hide();
    }
};

ZOLM_PRUEBA(PruebaCabecerasEnteras)

#include "tst_CabecerasEnteras.moc"
