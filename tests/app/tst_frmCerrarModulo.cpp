// The connection-failure window: its texts, the countdown and its two ends.

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "AplicacionGuionada.h"

namespace {
// Emits the timer's own timeout signal by name, so a test counts seconds without waiting for them,
// and a stopped timer can still be made to tick. A failed QVERIFY here leaves only this helper:
// the calling test runs on with its failure recorded.
void TicsCerrarModulo(frmCerrarModulo& ventana, int tics)
{
    for (int i = 0; i < tics; ++i)
        QVERIFY(QMetaObject::invokeMethod(ventana.tmrCerrar, "timeout"));
}
} // namespace

// Each test builds its own window on the stack, while the count of program ends is shared by the
// whole class and so has to be reset between tests.
class PruebaCerrarModulo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so an end
    // counted in one row cannot reach the next.
    void init() { m_fin.veces = 0; }

    void ventanaCargada()
    {
        frmCerrarModulo v;
        // Construction alone must not start the countdown; Cargar does, even with the window never
        // shown.
        QVERIFY(!v.tmrCerrar->isActive());
        QVERIFY(v.Cargar());
        QCOMPARE(v.windowTitle(), QString("Error de Conexión"));
        QCOMPARE(v.lblCerrar->text(), QString("Se cerrará la aplicación"));
        QCOMPARE(v.lblAdmin->text(),
                 QString("De persistir el problema pongase en contacto con el administrador"));
        QCOMPARE(v.cmdAceptar->text(), QString("&Aceptar"));
        QCOMPARE(v.cmdCancelar->text(), QString("&Cancelar"));
        QVERIFY(!v.Image1->pixmap().isNull());
        QVERIFY(v.tmrCerrar->isActive());
        QCOMPARE(v.tmrCerrar->interval(), 1000);
        QVERIFY(v.findChild<QLabel*>("lblMensaje"));
    }

    void design_data()
    {
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("mensajeVisto");
        QTest::addColumn<QString>("tituloVisto");
        QTest::newRow("given texts") << "Sin red"
                                     << "Error de conexión"
                                     << "Sin red"
                                     << "Error de conexión";
        QTest::newRow("empty texts") << ""
                                     << ""
                                     << "Se produjo un fallo en la conexión a base de datos"
                                     << "Fallo de Conexión";
        // Spaces and tabs count as no text: "\t " gives the same default title as an empty one.
        QTest::newRow("blank texts") << "  "
                                     << "\t "
                                     << "Se produjo un fallo en la conexión a base de datos"
                                     << "Fallo de Conexión";
    }

    void design()
    {
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        QFETCH(QString, mensajeVisto);
        QFETCH(QString, tituloVisto);
        frmCerrarModulo v;
        v.Mensaje = mensaje;
        v.Titulo = titulo;
        v.Design();
        QCOMPARE(v.lblMensaje->text(), mensajeVisto);
        QCOMPARE(v.windowTitle(), tituloVisto);
        // The defaults are written back to the fields too, not only to the widgets.
        QCOMPARE(v.Mensaje, mensajeVisto);
        QCOMPARE(v.Titulo, tituloVisto);
    }

    void cuentaRegresiva_data()
    {
        QTest::addColumn<int>("tics");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("fines");
        QTest::newRow("one second")
            << 1 << "Error de conexión <Se cerrará la aplicación en 9 segs>" << 0;
        QTest::newRow("five seconds")
            << 5 << "Error de conexión <Se cerrará la aplicación en 5 segs>" << 0;
        QTest::newRow("nine seconds")
            << 9 << "Error de conexión <Se cerrará la aplicación en 1 segs>" << 0;
        // The title shows 10 minus the ticks: 1 tick gives 9, 9 ticks give 1. The tenth ends the
        // program and leaves the title at 1, so 0 is not shown.
        QTest::newRow("ten seconds end the program")
            << 10 << "Error de conexión <Se cerrará la aplicación en 1 segs>" << 1;
    }

    void cuentaRegresiva()
    {
        QFETCH(int, tics);
        QFETCH(QString, titulo);
        QFETCH(int, fines);
        frmCerrarModulo v;
        v.Titulo = QStringLiteral("Error de conexión");
        v.Design();
        v.show();
        TicsCerrarModulo(v, tics);
        QCOMPARE(v.windowTitle(), titulo);
        QCOMPARE(m_fin.veces, fines);
        // The timer must run on until the end and be stopped by it, or later ticks would end the
        // program again.
        QCOMPARE(v.tmrCerrar->isActive(), fines == 0);
    }

    // The real timer ticks once a second.
    void relojReal()
    {
        frmCerrarModulo v;
        v.Titulo = QStringLiteral("T");
        v.Design();
        // The title after each tick (told after the window).
        QStringList titulos;
        connect(v.tmrCerrar, &QTimer::timeout, this, [&] { titulos << v.windowTitle(); });
        v.show();
        // The wait stops at the first tick; the long limit is spent only if none comes. Only the
        // first title is compared, so extra ticks on a slow machine do no harm.
        QTRY_VERIFY_WITH_TIMEOUT(!titulos.isEmpty(), 60000);
        QCOMPARE(titulos.first(), QString("T <Se cerrará la aplicación en 9 segs>"));
    }

    void aceptarTerminaEnElActo()
    {
        frmCerrarModulo v;
        v.Design();
        v.show();
        v.cmdAceptar->click();
        QCOMPARE(m_fin.veces, 1);
        // With the timer left running, the countdown would end the program a second time.
        QVERIFY(!v.tmrCerrar->isActive());
    }

    void cancelarSigueElPrograma()
    {
        frmCerrarModulo v;
        v.Design();
        bool parado = false;
        // The script must be set before MostrarModal, which returns only once the window closes.
        // It cancels halfway through the count, after 5 of 10 ticks.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmCerrarModulo"), [&](QWidget*) {
            TicsCerrarModulo(v, 5);
            v.cmdCancelar->click();
            // Read inside the script, right after the click, to show that the button itself hid
            // the window and stopped the timer. As it starts false, it also proves that the script
            // ran.
            parado = !v.isVisible() && !v.tmrCerrar->isActive();
        });
        QCOMPARE(Plataforma::MostrarModal(&v), int(QDialog::Rejected));
        QVERIFY(parado);
        QCOMPARE(m_fin.veces, 0);
    }

private:
    FinObservado m_fin;
};
ZOLM_PRUEBA(PruebaCerrarModulo)
#include "tst_frmCerrarModulo.moc"
