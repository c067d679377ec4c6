// The sale-day calendar on fixed dates: its range, the cells of its dates,
// the marking rules of the boxes and the menu, and the period.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include "Pruebas.h"
#include "platform/vaSpread.h"
#include "pricing/discounts/CalendarioVentas.h"

namespace {
namespace tst_CalendarioVentasInterno {

using Estado = CalendarioVentas::Estado;

// A calendar on its own window, built on a given day with service on every day
// but those listed.
struct Calendario {
    QWidget ventana;
    CalendarioVentas::Controles c = CalendarioVentas::Controles::Crear(&ventana);
    CalendarioVentas cal{c};

    explicit Calendario(const QDate& hoy, const QList<int>& sinServicio = {})
    {
        cal.Construir(hoy);
        QList<int> dias;
        for (int j = 0; j < cal.CantidadFechas(); ++j)
            if (!sinServicio.contains(j))
                dias << j;
        cal.CargarServicios(dias);
    }
    Estado En(const QDate& d) const { return cal.EstadoDe(d); }
    int Cuantas(Estado e) const
    {
        int n = 0;
        for (int j = 0; j < cal.CantidadFechas(); ++j)
            n += cal.EstadoDe(cal.Hoy().addDays(j)) == e;
        return n;
    }
};

} // namespace tst_CalendarioVentasInterno
} // namespace

class PruebaCalendarioVentas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elRangoVaHastaElUltimoDiaDelUndecimoMes_data()
    {
        QTest::addColumn<QDate>("hoy");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<QDate>("ultima");
        QTest::newRow("el 1 de enero") << QDate(2026, 1, 1) << 365 << QDate(2026, 12, 31);
        QTest::newRow("el 31 de enero") << QDate(2026, 1, 31) << 335 << QDate(2026, 12, 31);
        QTest::newRow("el 1 de marzo, con un 29 de febrero") << QDate(2027, 3, 1) << 365 << QDate(2028, 2, 28);
        QTest::newRow("el 15 de julio") << QDate(2026, 7, 15) << 351 << QDate(2027, 6, 30);
    }
    void elRangoVaHastaElUltimoDiaDelUndecimoMes()
    {
        QFETCH(QDate, hoy);
        QFETCH(int, cantidad);
        QFETCH(QDate, ultima);
        tst_CalendarioVentasInterno::Calendario k(hoy);
        QCOMPARE(k.cal.CantidadFechas(), cantidad);
        QCOMPARE(k.cal.UltimaFecha(), ultima);
        vaSpread* g = k.c.grdCalendario;
        // Today in its weekday's column of the first row, the cells before it empty.
        const int w0 = hoy.dayOfWeek() % 7 + 1;
        QCOMPARE(g->GetText(w0, 1), QStringLiteral(" ") + QString::number(hoy.day()));
        for (int col = 1; col < w0; ++col)
            QVERIFY(g->GetText(col, 1).isEmpty());
        int col = 0, fila = 0;
        QVERIFY(k.cal.CeldaDe(ultima, &col, &fila));
        QCOMPARE(g->GetText(col, fila), QStringLiteral(" ") + QString::number(ultima.day()));
        QCOMPARE(k.cal.FechaDe(col, fila), ultima);
        // One blank after the last date, opening a row when the last is a Saturday.
        const int sigCol = col == 7 ? 1 : col + 1, sigFila = col == 7 ? fila + 1 : fila;
        QCOMPARE(g->GetText(sigCol, sigFila), QStringLiteral(" "));
        QCOMPARE(g->MaxRows(), sigFila);
        QVERIFY(!k.cal.FechaDe(sigCol, sigFila).isValid());
        QVERIFY(!k.cal.CeldaDe(ultima.addDays(1), &col, &fila));
        // Neighbouring months alternate their colour.
        QVERIFY(k.cal.ColorMes(hoy) != k.cal.ColorMes(QDate(hoy.year(), hoy.month(), 1).addMonths(1)));
        QCOMPARE(k.cal.ColorMes(hoy), k.cal.ColorMes(QDate(hoy.year(), hoy.month(), 1).addMonths(2)));
    }

    void soloLosDiasConServicioSeMarcan()
    {
        namespace I = tst_CalendarioVentasInterno;
        using E = I::Estado;
        const QDate hoy(2026, 3, 4);
        // No service on the 2nd day; offsets outside the range change nothing.
        I::Calendario k(hoy, {2});
        k.cal.CargarServicios({-1, k.cal.CantidadFechas(), 5000});
        QCOMPARE(k.Cuantas(E::SinServicio), 1);
        k.c.chkTodos->setChecked(true);
        QCOMPARE(k.En(hoy.addDays(2)), E::SinServicio);
        QCOMPARE(k.Cuantas(E::Marcado), k.cal.CantidadFechas() - 1);
        QCOMPARE(k.cal.Marcadas().first(), hoy);
        // Out of period days cannot be marked by any command.
        k.c.chkTodos->setChecked(false);
        k.cal.EvaluarPeriodo(hoy.addDays(10), hoy.addDays(20));
        k.c.chkTodos->setChecked(true);
        k.c.chkDias[hoy.dayOfWeek() % 7 + 1]->setChecked(true);
        k.c.chkMeses[hoy.month()]->setChecked(true);
        QCOMPARE(k.En(hoy), E::FueraPeriodo);
        QCOMPARE(k.En(hoy.addDays(2)), E::SinServicio);
        QCOMPARE(k.cal.Marcadas().size(), 11);
        QCOMPARE(k.c.grdCalendario->Efectivo(hoy.dayOfWeek() % 7 + 1, 1).tinta, QColor(255, 0, 0));
    }

    void desmarcarUnMesVuelveAMarcarLosDiasDeSemanaElegidos()
    {
        namespace I = tst_CalendarioVentasInterno;
        using E = I::Estado;
        const QDate hoy(2026, 3, 4);   // a Wednesday
        I::Calendario k(hoy);
        k.c.chkMeses[4]->setChecked(true);
        k.c.chkDias[2]->setChecked(true);   // Mondays
        k.c.chkMeses[4]->setChecked(false);
        QCOMPARE(k.En(QDate(2026, 4, 6)), E::Marcado);     // a Monday of April
        QCOMPARE(k.En(QDate(2026, 4, 7)), E::Servicio);    // a Tuesday of April
        QCOMPARE(k.En(QDate(2026, 5, 4)), E::Marcado);
        // Clearing the weekday box marks again the months still checked.
        k.c.chkMeses[5]->setChecked(true);
        k.c.chkDias[2]->setChecked(false);
        QCOMPARE(k.En(QDate(2026, 4, 6)), E::Servicio);
        QCOMPARE(k.En(QDate(2026, 5, 4)), E::Marcado);
        QCOMPARE(k.En(QDate(2026, 5, 5)), E::Marcado);
        // "Todos los Dias" clears every box, each with its own effect, and marks everything.
        k.c.chkTodos->setChecked(true);
        QVERIFY(!k.c.chkMeses[5]->isChecked());
        QCOMPARE(k.Cuantas(E::Marcado), k.cal.CantidadFechas());
        k.c.chkTodos->setChecked(false);
        QCOMPARE(k.Cuantas(E::Marcado), 0);
    }

    void invertirUnaSeleccionDejaMarcadosLosDiasDeUnMesElegido()
    {
        namespace I = tst_CalendarioVentasInterno;
        using E = I::Estado;
        const QDate hoy(2026, 3, 4);
        I::Calendario k(hoy);
        vaSpread* g = k.c.grdCalendario;
        k.c.chkMeses[3]->setChecked(true);
        k.c.chkTodos->setChecked(false);
        // A block over the last days of March and the first of April.
        int c1 = 0, f1 = 0, c2 = 0, f2 = 0;
        QVERIFY(k.cal.CeldaDe(QDate(2026, 3, 29), &c1, &f1));
        QVERIFY(k.cal.CeldaDe(QDate(2026, 4, 4), &c2, &f2));
        g->SetSelection(1, f1, 7, f2);
        k.cal.SetPosicion(c1, f1);
        k.cal.PrepararMenu();
        QCOMPARE(k.c.mnuPopMarcarSeleccion->text(), QStringLiteral("Invertir Selección"));
        QCOMPARE(k.c.mnuPopMarcarSemana->text(), QStringLiteral("Marcar Semana del  29 de Marzo al  4 de Abril"));
        QCOMPARE(k.c.mnuPopMarcarMes->text(), QStringLiteral("Desmarcar Marzo"));
        QCOMPARE(k.c.mnuPopMarcarDiaSemana->text(), QStringLiteral("Marcar Domingo"));
        k.c.mnuPopMarcarSeleccion->trigger();
        QCOMPARE(k.En(QDate(2026, 3, 30)), E::Marcado);
        QCOMPARE(k.En(QDate(2026, 4, 2)), E::Marcado);
        QCOMPARE(k.En(QDate(2026, 4, 5)), E::Servicio);
        // Inverting again takes April off; March stays marked by its box.
        k.c.mnuPopMarcarSeleccion->trigger();
        QCOMPARE(k.En(QDate(2026, 4, 2)), E::Servicio);
        QCOMPARE(k.En(QDate(2026, 3, 30)), E::Marcado);
        // The first row's week starts with today.
        k.cal.SetPosicion(4, 1);
        k.cal.PrepararMenu();
        QCOMPARE(k.c.mnuPopMarcarSemana->text(), QStringLiteral("Desmarcar Semana del  4 de Marzo al  7 de Marzo"));
        // The week comes off, and its days of the checked month are marked again.
        k.c.chkMeses[3]->setChecked(false);
        k.c.chkMeses[3]->setChecked(true);
        k.c.mnuPopMarcarSemana->trigger();
        QCOMPARE(k.En(hoy), E::Marcado);
        k.c.chkMeses[3]->setChecked(false);
        k.cal.PrepararMenu();
        QCOMPARE(k.c.mnuPopMarcarSemana->text(), QStringLiteral("Marcar Semana del  4 de Marzo al  7 de Marzo"));
        k.c.mnuPopMarcarSemana->trigger();
        QCOMPARE(k.En(hoy), E::Marcado);
        k.c.mnuPopMarcarSemana->trigger();
        QCOMPARE(k.En(hoy), E::Servicio);
        // Off the day columns the week item keeps its caption and does nothing.
        k.cal.SetPosicion(-1, -1);
        k.cal.PrepararMenu();
        QCOMPARE(k.c.mnuPopMarcarSemana->text(), QStringLiteral("Marcar Semana del  4 de Marzo al  7 de Marzo"));
        const int antes = k.Cuantas(E::Marcado);
        k.c.mnuPopMarcarSemana->trigger();
        k.c.mnuPopMarcarDiaSemana->trigger();
        QCOMPARE(k.Cuantas(E::Marcado), antes);
        // The menu's weekday and month items toggle their boxes.
        k.cal.SetPosicion(c2, f2);
        k.c.mnuPopMarcarDiaSemana->trigger();
        QVERIFY(k.c.chkDias[7]->isChecked());
        QCOMPARE(k.En(QDate(2026, 4, 11)), E::Marcado);
        k.c.mnuPopMarcarMes->trigger();
        QVERIFY(k.c.chkMeses[4]->isChecked());
    }

    void unPeriodoDeUnDiaDejaFueraLosDemasYSuMarca()
    {
        namespace I = tst_CalendarioVentasInterno;
        using E = I::Estado;
        const QDate hoy(2026, 3, 4);
        I::Calendario k(hoy, {10});
        k.c.chkTodos->setChecked(true);
        const QDate dia = hoy.addDays(5);
        k.cal.EvaluarPeriodo(dia, dia);
        QCOMPARE(k.cal.Marcadas(), QList<QDate>{dia});
        QCOMPARE(k.Cuantas(E::FueraPeriodo), k.cal.CantidadFechas() - 2);
        QCOMPARE(k.En(hoy.addDays(10)), E::SinServicio);
        int col = 0, fila = 0;
        QVERIFY(k.cal.CeldaDe(hoy, &col, &fila));
        QCOMPARE(k.c.grdCalendario->Efectivo(col, fila).fondo, k.cal.ColorMes(hoy));
        // An empty box brings every day back, unmarked.
        k.cal.EvaluarPeriodo(QDate(), dia);
        QCOMPARE(k.Cuantas(E::FueraPeriodo), 0);
        QCOMPARE(k.cal.Marcadas(), QList<QDate>{dia});
        QCOMPARE(k.En(hoy), E::Servicio);
    }

    void losResaltadosSaltanHoyYElDomingoVaEnNegrita()
    {
        namespace I = tst_CalendarioVentasInterno;
        const QDate hoy(2026, 3, 4);
        I::Calendario k(hoy);
        k.cal.CargarResaltados({hoy, hoy.addDays(3), hoy.addDays(-2), hoy.addYears(2)});
        int col = 0, fila = 0;
        k.cal.CeldaDe(hoy.addDays(3), &col, &fila);
        QVERIFY(k.c.grdCalendario->Efectivo(col, fila).fuente.italic());
        k.cal.CeldaDe(hoy, &col, &fila);
        QVERIFY(!k.c.grdCalendario->Efectivo(col, fila).fuente.italic());
        QVERIFY(k.c.grdCalendario->Efectivo(1, 3).fuente.bold());
    }
};

ZOLM_PRUEBA(PruebaCalendarioVentas)

#include "tst_CalendarioVentas.moc"
