// A fixture window laid out as the model editor's "Planificación" tab, with a
// demo model opened the editor's way (from today, its holidays and services).

#include <QGridLayout>
#include <QLabel>
#include <QSet>

#include "Capturas.h"
#include "CalendarioDePrueba.h"
#include "Pruebas.h"
#include "platform/RelojSistema.h"

namespace {

struct VentanaPlanificacion : QWidget {
    // cal is built from c, and members are initialised in the order they are declared, so c has to
    // stand first.
    ControlesCalendario c = ControlesCalendario::Crear(this);
    CalendarioModelo cal{c};

    VentanaPlanificacion()
    {
        setWindowTitle(QStringLiteral("Planificación"));
        auto* capa = new QGridLayout(this);
        capa->addWidget(c.fraPeriodo, 0, 0, 2, 1);
        capa->addWidget(c.fraReferencias, 2, 0);
        capa->addWidget(c.fraSeleccionar, 3, 0);
        capa->addWidget(c.lblFecha, 0, 1);
        capa->addWidget(c.grdCalendario, 1, 1, 3, 1);
        capa->setRowStretch(3, 1);
        capa->setColumnStretch(1, 1);
        resize(760, 600);
    }

    // The editor's design step for a saved model, seen from today.
    void Abrir(const QString& empresa, const QString& codigo)
    {
        ClsAplicacion* app = NEEDED1::Aplicacion;
        // The current row of this query gives the validity dates read below. A failed check leaves
        // Abrir alone, and the calling test goes on.
        QVERIFY(app->ConsultarSQLMR(false, Llamada(QStringLiteral("Modelos_Calendario_Consulta2")).Texto(empresa).Texto(codigo), false));
        cal.TipoOperacion = 1;
        cal.Empresa = empresa;
        cal.Codigo = codigo;
        // Loading is flagged, and redrawing and marks are switched off, before the dates are set,
        // so that filling them does not act on a calendar still half built.
        cal.Cargando = true;
        cal.RedibujoHabilitado = false;
        cal.MarcasHabilitadas = false;
        c.txtDesde->SetValue(app->Campo(QStringLiteral("VigenciaDesde")));
        c.txtHasta->SetValue(app->Campo(QStringLiteral("VigenciaHasta")));
        // The calendar starts at the clock's today and not at the model's start, and ends with the
        // model's validity.
        cal.ArmarCalendario(RelojSistema::Hoy(), c.txtHasta->Fecha());
        cal.CargarCalendarioModelo(false);
        // The body is empty because the call does the work: it moves to the next result, and the
        // loop drains those left before the states are worked out.
        while (app->HayMasResultados()) {
        }
        cal.CalcularEstadoTodo();
        cal.PintarVigencia();
        cal.TerminarDiseno();
    }
};

} // namespace

class PruebaVentanaPlanificacion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void modeloDeLaDemoConFeriados()
    {
        AplicacionEnServidor a;
        VentanaPlanificacion v;
        v.Abrir("ZOL", "5102");
        QCOMPARE(v.cal.MascaraDias(), QString("1000010"));
        // Each day of the model's period shown carries a description exactly
        // when it is a holiday; some are.
        QSet<QDate> dias;
        // The holidays come as one comma-joined text of ISO dates and go into a set, which the
        // loops below ask day by day.
        for (const QString& dia : a.servidor.ConsultarSql("SELECT group_concat(date(Fecha)) FROM Feriados").split(u','))
            dias.insert(QDate::fromString(dia, Qt::ISODate));
        const QStringList periodo =
            a.servidor.ConsultarSql("SELECT date(VigenciaDesde) || ' ' || date(VigenciaHasta) FROM Modelos WHERE Modelo = '5102'")
                .split(u' ');
        QCOMPARE(periodo.size(), 2);
        const QDate desde = QDate::fromString(periodo[0], Qt::ISODate), hasta = QDate::fromString(periodo[1], Qt::ISODate);
        int feriados = 0;
        for (int fila = 1; fila <= v.c.grdCalendario->MaxRows(); ++fila)
            for (int col = 1; col <= 7; ++col) {
                const QDate dia = v.cal.FechaDeCelda(col, fila);
                const bool descrito = !v.cal.DescripcionFeriado(col, fila).isEmpty();
                // Days outside the model's period are not compared, though one with a description
                // still counts in feriados.
                if (dia >= desde && dia <= hasta)
                    QVERIFY2(descrito == dias.contains(dia), qPrintable(dia.toString(Qt::ISODate)));
                if (descrito) {
                    ++feriados;
                    QVERIFY(v.c.grdCalendario->Efectivo(col, fila).fuente.italic());
                }
            }
        // With no holiday in sight the comparisons above would hold without testing a single
        // description.
        QVERIFY2(feriados > 0, "The days the demo's model 5102 shows hold no holiday");
        QVERIFY(v.cal.HayDiaMarcado());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());

        // The checks end here; what follows prepares a picture and runs when captures are switched
        // on.
        if (!Capturas::Activas())
            return;
        Capturas::Mostrar(&v);
        // The pointer over the first holiday shown, with its tip.
        for (int fila = 1; fila <= v.c.grdCalendario->MaxRows(); ++fila)
            for (int col = 1; col <= 7; ++col)
                if (!v.cal.DescripcionFeriado(col, fila).isEmpty()) {
                    vaSpread* g = v.c.grdCalendario;
                    const QPoint centro = g->RectanguloCelda(col, fila).center();
                    // The pointer goes to a corner first, so that the second move enters the cell
                    // from elsewhere. The cell's centre is in the grid's coordinates and is mapped
                    // to the viewport that gets the event.
                    QTest::mouseMove(g->viewport(), QPoint(1, 1));
                    QTest::qWait(100);
                    QTest::mouseMove(g->viewport(), g->viewport()->mapFrom(g, centro));
                    QTest::qWait(100);
                    // break leaves the inner loop only; putting fila past the last row ends the
                    // outer one too.
                    fila = g->MaxRows() + 1;
                    break;
                }
        // Stopped before saving so that its timeout cannot change the picture.
        v.c.tmrFeriados->stop();
        Capturas::Guardar(&v, QStringLiteral("calendario-modelo"));
    }
};

ZOLM_PRUEBA(PruebaVentanaPlanificacion)
#include "tst_VentanaPlanificacion.moc"
