// A fixture window laid out as the model editor's "Planificación" tab, with a
// demo model opened the editor's way (from today, its holidays and services).

#include <QGridLayout>
#include <QLabel>

#include "Capturas.h"
#include "CalendarioDePrueba.h"
#include "Pruebas.h"
#include "platform/RelojSistema.h"

namespace {

struct VentanaPlanificacion : QWidget {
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
        QVERIFY(app->ConsultarSQLMR(false, Llamada(QStringLiteral("Modelos_Calendario_Consulta2")).Texto(empresa).Texto(codigo), false));
        cal.TipoOperacion = 1;
        cal.Empresa = empresa;
        cal.Codigo = codigo;
        cal.Cargando = true;
        cal.RedibujoHabilitado = false;
        cal.MarcasHabilitadas = false;
        c.txtDesde->SetValue(app->Campo(QStringLiteral("VigenciaDesde")));
        c.txtHasta->SetValue(app->Campo(QStringLiteral("VigenciaHasta")));
        cal.ArmarCalendario(RelojSistema::Hoy(), c.txtHasta->Fecha());
        cal.CargarCalendarioModelo(false);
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
        // The holidays of the days shown carry their description; the marks follow the stored rows.
        const QDate hoy = RelojSistema::Hoy();
        int feriados = 0;
        for (int fila = 1; fila <= v.c.grdCalendario->MaxRows(); ++fila)
            for (int col = 1; col <= 7; ++col)
                if (!v.cal.DescripcionFeriado(col, fila).isEmpty()) {
                    ++feriados;
                    QVERIFY(v.c.grdCalendario->Efectivo(col, fila).fuente.italic());
                }
        const int esperados = a.servidor
                                  .ConsultarSql(QStringLiteral("SELECT count(*) FROM Feriados WHERE Fecha BETWEEN '%1' AND "
                                                               "(SELECT date(VigenciaHasta) FROM Modelos WHERE Modelo = '5102')")
                                                    .arg(hoy.toString(Qt::ISODate)))
                                  .toInt();
        QCOMPARE(feriados, esperados);
        QVERIFY(v.cal.HayDiaMarcado());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());

        if (!Capturas::Activas())
            return;
        Capturas::Mostrar(&v);
        // The pointer over the first holiday shown, with its tip.
        for (int fila = 1; fila <= v.c.grdCalendario->MaxRows(); ++fila)
            for (int col = 1; col <= 7; ++col)
                if (!v.cal.DescripcionFeriado(col, fila).isEmpty()) {
                    vaSpread* g = v.c.grdCalendario;
                    const QPoint centro = g->RectanguloCelda(col, fila).center();
                    QTest::mouseMove(g->viewport(), QPoint(1, 1));
                    QTest::qWait(100);
                    QTest::mouseMove(g->viewport(), g->viewport()->mapFrom(g, centro));
                    QTest::qWait(100);
                    fila = g->MaxRows() + 1;
                    break;
                }
        v.c.tmrFeriados->stop();
        Capturas::Guardar(&v, QStringLiteral("calendario-modelo"));
    }
};

ZOLM_PRUEBA(PruebaVentanaPlanificacion)
#include "tst_VentanaPlanificacion.moc"
