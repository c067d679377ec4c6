// The shared month and year calendars: the range, styles and the default
// style, each day's data, and picking days with the mouse and the keyboard.
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "Pruebas.h"
#include "Usuario.h"
#include "ui/CalendarioMeses.h"

class PruebaCalendarioMeses : public QObject {
    Q_OBJECT

    static void Clic(CalendarioMeses& c, const QDate& fecha, Qt::KeyboardModifiers teclas = {})
    {
        const QRect r = c.RectanguloDia(fecha);
        QVERIFY2(!r.isEmpty(), qPrintable(fecha.toString(Qt::ISODate)));
        QTest::mouseClick(&c, Qt::LeftButton, teclas, r.center());
    }

private Q_SLOTS:
    void elRangoLimitaLoMostrado()
    {
        CalendarioAnual c;
        c.SetRango(QDate(1990, 1, 1), QDate(2079, 6, 6));
        c.resize(c.sizeHint());
        c.MostrarFecha(QDate(1985, 5, 1));
        QCOMPARE(c.AnioMostrado(), 1990);
        c.MostrarFecha(QDate(2085, 5, 1));
        QCOMPARE(c.AnioMostrado(), 2079);
        QVERIFY(c.RectanguloDia(QDate(2079, 6, 7)).isEmpty());
        QVERIFY(!c.AgregarSeleccion(QDate(2079, 6, 7)));
        QVERIFY(c.AgregarSeleccion(QDate(2079, 6, 6)));
        // A step a year, with the signal.
        QSignalSpy anio(&c, &CalendarioMeses::AnioMostradoCambio);
        c.MostrarFecha(QDate(2026, 3, 1));
        auto* anterior = c.findChild<QToolButton*>(QStringLiteral("cmdAnterior"));
        QVERIFY(anterior);
        anterior->click();
        QCOMPARE(c.AnioMostrado(), 2025);
        QCOMPARE(anio.count(), 2);
        QCOMPARE(anio.last().first().toInt(), 2025);
    }

    void losEstilosYLosDatos()
    {
        CalendarioMensual c(nullptr, 2);
        c.SetRango(QDate(2020, 1, 1), QDate(2030, 12, 31));
        c.DefinirEstilo(QStringLiteral("TR"), Qt::white);
        c.DefinirEstilo(QStringLiteral("FR"), QColor(200, 200, 255));
        c.SetEstiloPorDefecto(QStringLiteral("TR"));
        c.MostrarFecha(QDate(2027, 3, 10));
        QCOMPARE(c.PrimerMesMostrado(), QDate(2027, 3, 1));
        QCOMPARE(c.UltimoMesMostrado(), QDate(2027, 4, 1));
        // A day without a style of its own is drawn in the default style's colour.
        QCOMPARE(c.EstiloDia(QDate(2027, 3, 2)), QString());
        QCOMPARE(c.EstiloPorDefecto(), QStringLiteral("TR"));
        c.SetEstiloDia(QDate(2027, 3, 2), QStringLiteral("FR"));
        c.SetDatoDia(QDate(2027, 3, 2), QStringLiteral("FR"));
        c.SetAyudaDia(QDate(2027, 3, 2), QStringLiteral("Franco"));
        QCOMPARE(c.EstiloDia(QDate(2027, 3, 2)), QStringLiteral("FR"));
        QCOMPARE(c.DatoDia(QDate(2027, 3, 2)), QStringLiteral("FR"));
        QCOMPARE(c.AyudaDia(QDate(2027, 3, 2)), QStringLiteral("Franco"));
        QCOMPARE(c.DiasConEstilo(), QList<QDate>({QDate(2027, 3, 2)}));
        QCOMPARE(c.ColorEstilo(QStringLiteral("FR")), QColor(200, 200, 255));
        c.SetDiaHabilitado(QDate(2027, 3, 3), false);
        QVERIFY(!c.AgregarSeleccion(QDate(2027, 3, 3)));
        c.LimpiarDias();
        QVERIFY(c.DiasConEstilo().isEmpty());
        QVERIFY(c.DiaHabilitado(QDate(2027, 3, 3)));
    }

    // A click on a month's first or last day picks that day, in months of
    // every length and across the year's end; the range's last day can be
    // clicked and the day after it shows no cell.
    void unClicEligeElDiaBajoElPuntero_data()
    {
        QTest::addColumn<QDate>("fecha");
        QTest::newRow("31 de enero") << QDate(2027, 1, 31);
        QTest::newRow("1 de febrero") << QDate(2027, 2, 1);
        QTest::newRow("28 de febrero") << QDate(2027, 2, 28);
        QTest::newRow("29 de febrero bisiesto") << QDate(2028, 2, 29);
        QTest::newRow("1 de marzo bisiesto") << QDate(2028, 3, 1);
        QTest::newRow("30 de abril") << QDate(2027, 4, 30);
        QTest::newRow("31 de diciembre") << QDate(2027, 12, 31);
        QTest::newRow("el último día del rango") << QDate(2079, 6, 6);
    }
    void unClicEligeElDiaBajoElPuntero()
    {
        QFETCH(QDate, fecha);
        CalendarioAnual c;
        c.SetRango(QDate(1990, 1, 1), QDate(2079, 6, 6));
        c.resize(c.sizeHint().expandedTo(QSize(900, 600)));
        c.MostrarFecha(fecha);
        QVERIFY(Usuario::Mostrar(&c));
        const QRect r = c.RectanguloDia(fecha);
        QVERIFY2(!r.isEmpty(), qPrintable(fecha.toString(Qt::ISODate)));
        QVERIFY(Usuario::Clic(&c, r.center()));
        QCOMPARE(c.Seleccionados(), QList<QDate>({fecha}));
        if (fecha == QDate(2079, 6, 6))
            QVERIFY(c.RectanguloDia(fecha.addDays(1)).isEmpty());
    }

    // A click picks one day, Ctrl+click adds, Shift+click picks the run from
    // the last day, a drag picks the days passed over; the space bar toggles.
    void elegirConElRatonYElTeclado()
    {
        CalendarioAnual c;
        c.SetRango(QDate(1990, 1, 1), QDate(2079, 6, 6));
        c.resize(c.sizeHint().expandedTo(QSize(900, 600)));
        c.MostrarFecha(QDate(2027, 1, 1));
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QSignalSpy cambios(&c, &CalendarioMeses::SeleccionCambiada);
        Clic(c, QDate(2027, 2, 10));
        QCOMPARE(c.Seleccionados(), QList<QDate>({QDate(2027, 2, 10)}));
        Clic(c, QDate(2027, 2, 12), Qt::ControlModifier);
        QCOMPARE(c.CantidadSeleccionados(), 2);
        Clic(c, QDate(2027, 2, 15), Qt::ShiftModifier);
        QCOMPARE(c.Seleccionados().last(), QDate(2027, 2, 15));
        QVERIFY(c.Seleccionado(QDate(2027, 2, 13)));
        Clic(c, QDate(2027, 5, 1));
        QCOMPARE(c.Seleccionados(), QList<QDate>({QDate(2027, 5, 1)}));
        QVERIFY(cambios.count() >= 4);
        // A drag over four days.
        QTest::mousePress(&c, Qt::LeftButton, {}, c.RectanguloDia(QDate(2027, 6, 7)).center());
        QMouseEvent mover(QEvent::MouseMove, c.RectanguloDia(QDate(2027, 6, 10)).center(),
                          c.mapToGlobal(c.RectanguloDia(QDate(2027, 6, 10)).center()), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&c, &mover);
        QSignalSpy soltado(&c, &CalendarioMeses::BotonSoltado);
        QTest::mouseRelease(&c, Qt::LeftButton, {}, c.RectanguloDia(QDate(2027, 6, 10)).center());
        QCOMPARE(c.CantidadSeleccionados(), 4);
        QCOMPARE(soltado.count(), 1);
        QCOMPARE(soltado.first().at(2).toDate(), QDate(2027, 6, 10));
        // The keyboard moves the current date; the space bar adds it.
        c.SetFechaActual(QDate(2027, 6, 20));
        QTest::keyClick(&c, Qt::Key_Right);
        QCOMPARE(c.FechaActual(), QDate(2027, 6, 21));
        QTest::keyClick(&c, Qt::Key_Space);
        QVERIFY(c.Seleccionado(QDate(2027, 6, 21)));
        c.SetSeleccionHabilitada(false);
        QCOMPARE(c.CantidadSeleccionados(), 0);
        QVERIFY(!c.AgregarSeleccion(QDate(2027, 6, 22)));
    }
};
ZOLM_PRUEBA(PruebaCalendarioMeses)
#include "tst_CalendarioMeses.moc"
