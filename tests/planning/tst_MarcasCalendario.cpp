// The marking commands of the calendar: weekday and month boxes, "Todo" and
// its mode, the popup menu's captions and commands, and how they meet.

#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "CalendarioDePrueba.h"
#include "Pruebas.h"

using Estado = CalendarioModelo::EstadoDia;

namespace {

// A new model's calendar over 2025: the grid from 1 January to 31 December
// 2025, the period from 1 February to 30 November.
void Periodo2025(CalendarioDePrueba& p)
{
    // The start and end gaps, January and December, are days the grid shows but the period leaves
    // out. The tests below rely on them to see that a command leaves such days as Fuera.
    p.Nuevo(QDate(2025, 1, 1), QDate(2025, 12, 31), QDate(2025, 2, 1), QDate(2025, 11, 30));
}

// Looks at one weekday only and stops at the first day whose state differs, so a true result says
// nothing about the other six. diaSemana follows Qt's numbering, where Monday is 1, whereas the
// calendar's Monday box is chkDias[2].
bool CadaDia(const CalendarioDePrueba& p, int diaSemana, Estado dentro, Estado fuera)
{
    for (QDate d(2025, 1, 1); d <= QDate(2025, 12, 31); d = d.addDays(1)) {
        if (d.dayOfWeek() != diaSemana)
            continue;
        // Both ends belong to the period. These dates and the loop's repeat those of Periodo2025,
        // so the answer has meaning only for a calendar prepared by it, and the two must change
        // together.
        const bool enPeriodo = d >= QDate(2025, 2, 1) && d <= QDate(2025, 11, 30);
        if (p.EstadoDe(d) != (enPeriodo ? dentro : fuera))
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one of the same name. Each test builds its own CalendarioDePrueba, so none depends on the marks
// another left behind.
class PruebaMarcasCalendario : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test and before every data row, so the hooks start cleared
    // in each run.
    void init() { Pruebas::LimpiarGanchos(); }

    void lunesYMeses()
    {
        CalendarioDePrueba p;
        Periodo2025(p);
        p.c.chkDias[2]->setChecked(true);   // Lunes
        // Mondays of January and December must still be Fuera, and 4 February, a Tuesday, must be
        // free: the box reaches only its own weekday inside the period.
        QVERIFY(CadaDia(p, 1, Estado::Marcado, Estado::Fuera));
        QCOMPARE(p.EstadoDe(QDate(2025, 2, 4)), Estado::Libre);

        p.c.chkMeses[3]->setChecked(true);   // Marzo
        QVERIFY(p.Todos(QDate(2025, 3, 1), QDate(2025, 3, 31), Estado::Marcado));
        // A day covered by two boxes is freed only when neither holds it. Monday 3 March survives
        // here thanks to the March box, while Monday 7 April has no other box and is freed.
        p.c.chkDias[2]->setChecked(false);   // Mondays of March stay: their month is checked
        QCOMPARE(p.EstadoDe(QDate(2025, 3, 3)), Estado::Marcado);
        QCOMPARE(p.EstadoDe(QDate(2025, 4, 7)), Estado::Libre);
        // With the Monday box already off, nothing holds March any more, so its Mondays are freed
        // along with the rest.
        p.c.chkMeses[3]->setChecked(false);
        QVERIFY(p.Todos(QDate(2025, 3, 1), QDate(2025, 3, 31), Estado::Libre));
    }

    void marzoDeCadaAnio()
    {
        CalendarioDePrueba p;
        p.Nuevo(QDate(2025, 1, 1), QDate(2026, 12, 31), QDate(2025, 1, 1), QDate(2026, 12, 31));
        // A month box is not tied to a year: on a grid of two years, box 3 must mark both Marches
        // and stop before 1 April.
        p.c.chkMeses[3]->setChecked(true);
        QVERIFY(p.Todos(QDate(2025, 3, 1), QDate(2025, 3, 31), Estado::Marcado));
        QVERIFY(p.Todos(QDate(2026, 3, 1), QDate(2026, 3, 31), Estado::Marcado));
        QCOMPARE(p.EstadoDe(QDate(2026, 4, 1)), Estado::Libre);
    }

    void todoSegunElModo_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("dias");
        QTest::addColumn<bool>("meses");
        QTest::newRow("por días") << 0 << true << false;
        QTest::newRow("por meses") << 1 << false << true;
    }
    void todoSegunElModo()
    {
        QFETCH(int, modo);
        QFETCH(bool, dias);
        QFETCH(bool, meses);
        CalendarioDePrueba p;
        Periodo2025(p);
        p.c.chkDias[4]->setChecked(true);
        p.c.chkMeses[6]->setChecked(true);
        p.c.optPorDiaMes[modo]->setChecked(true);
        p.c.cmdTodos->click();
        QVERIFY(p.c.chkTodos->isChecked());
        QCOMPARE(p.c.cmdTodos->text(), QString("Desmarcar Todo"));
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(p.c.chkDias[i]->isChecked(), dias || i == 4);
        for (int i = 1; i <= 12; ++i)
            QCOMPARE(p.c.chkMeses[i]->isChecked(), meses || i == 6);
        QVERIFY(p.Todos(QDate(2025, 2, 1), QDate(2025, 11, 30), Estado::Marcado));
        QVERIFY(p.Todos(QDate(2025, 12, 1), QDate(2025, 12, 31), Estado::Fuera));
        // Both flags must be true again once the command is over; left false, later changes could
        // go without redrawing or marking.
        QVERIFY(p.cal.RedibujoHabilitado && p.cal.MarcasHabilitadas);

        p.cal.PrepararMenuCalendario();
        // Unmarking is not the mirror of marking: it clears both families whatever the mode,
        // including boxes 4 and 6 that were checked by hand.
        p.c.mnuPopMarcarTodo->trigger();   // the menu entry toggles the same box
        QVERIFY(!p.c.chkTodos->isChecked());
        QCOMPARE(p.c.cmdTodos->text(), QString("Marcar Todo"));
        for (int i = 1; i <= 7; ++i)
            QVERIFY(!p.c.chkDias[i]->isChecked());
        for (int i = 1; i <= 12; ++i)
            QVERIFY(!p.c.chkMeses[i]->isChecked());
        QVERIFY(p.Todos(QDate(2025, 2, 1), QDate(2025, 11, 30), Estado::Libre));
    }

    void dobleClickYEstadoDeTodo()
    {
        CalendarioDePrueba p;
        p.Nuevo(QDate(2025, 6, 1), QDate(2025, 6, 14), QDate(2025, 6, 2), QDate(2025, 6, 13));
        p.Invertir(QDate(2025, 6, 5));
        QCOMPARE(p.EstadoDe(QDate(2025, 6, 5)), Estado::Marcado);
        QVERIFY(!p.c.chkTodos->isChecked());
        for (QDate d(2025, 6, 2); d <= QDate(2025, 6, 13); d = d.addDays(1))
            if (d != QDate(2025, 6, 5) && d != QDate(2025, 6, 13))
                p.Invertir(d);
        QVERIFY(!p.c.chkTodos->isChecked());
        p.Invertir(QDate(2025, 6, 13));   // the last free day
        QVERIFY(p.c.chkTodos->isChecked());
        QCOMPARE(p.c.cmdTodos->text(), QString("Desmarcar Todo"));
        QVERIFY(!p.c.chkDias[1]->isChecked());   // the box changed without acting
        p.Invertir(QDate(2025, 6, 1));            // outside: nothing
        QCOMPARE(p.EstadoDe(QDate(2025, 6, 1)), Estado::Fuera);
        p.Invertir(QDate(2025, 6, 5));
        QVERIFY(!p.c.chkTodos->isChecked());
        QCOMPARE(p.c.cmdTodos->text(), QString("Marcar Todo"));
    }

    void seleccion_data()
    {
        QTest::addColumn<QString>("marcados");    // days of June 2025 marked before
        QTest::addColumn<QString>("leyenda");
        QTest::addColumn<bool>("habilitada");
        QTest::addColumn<QString>("despues");     // days of the block marked after the command
        // The caption follows the mix of the block 2 to 6 June. With 3 and 5 marked and 2, 4 and 6
        // free, the command swaps them, leaving "2 4 6"; a block of one kind gets a plain mark or
        // unmark.
        QTest::newRow("marcados y libres") << "3 5" << "Invertir Selección" << true << "2 4 6";
        QTest::newRow("solo libres") << "" << "Marcar Selección" << true << "2 3 4 5 6";
        QTest::newRow("solo marcados") << "2 3 4 5 6" << "Desmarcar Selección" << true << "";
    }
    void seleccion()
    {
        QFETCH(QString, marcados);
        QFETCH(QString, leyenda);
        QFETCH(bool, habilitada);
        QFETCH(QString, despues);
        CalendarioDePrueba p;
        p.Nuevo(QDate(2025, 6, 1), QDate(2025, 6, 30), QDate(2025, 6, 1), QDate(2025, 6, 30));
        // SkipEmptyParts matters when no day is listed: without it the split would give one empty
        // piece, read as day 0, which is no valid date.
        for (const QString& d : marcados.split(u' ', Qt::SkipEmptyParts))
            p.Invertir(QDate(2025, 6, d.toInt()));
        const QPoint desde = p.Celda(QDate(2025, 6, 2)), hasta = p.Celda(QDate(2025, 6, 6));
        p.c.grdCalendario->SetSelection(desde.x(), desde.y(), hasta.x(), hasta.y());
        p.cal.PrepararMenuCalendario();
        QCOMPARE(p.c.mnuPopMarcarSeleccion->text(), leyenda);
        QCOMPARE(p.c.mnuPopMarcarSeleccion->isEnabled(), habilitada);
        p.c.mnuPopMarcarSeleccion->trigger();
        QStringList enBloque;
        for (int d = 2; d <= 6; ++d)
            if (p.EstadoDe(QDate(2025, 6, d)) == Estado::Marcado)
                enBloque << QString::number(d);
        QCOMPARE(enBloque.join(u' '), despues);
    }

    void variosBloques()
    {
        CalendarioDePrueba p;
        p.Nuevo(QDate(2025, 6, 1), QDate(2025, 6, 30), QDate(2025, 6, 1), QDate(2025, 6, 30));
        p.Invertir(QDate(2025, 6, 10));
        QItemSelectionModel* s = p.c.grdCalendario->selectionModel();
        const auto bloque = [&](QDate a, QDate b) {
            const QPoint x = p.Celda(a), y = p.Celda(b);
            const QAbstractItemModel* m = p.c.grdCalendario->model();
            // Celda gives the column in x and the row in y, both counted from 1, while the model's
            // index takes the row first and counts from 0. Select adds to the current selection,
            // so successive calls build up several blocks.
            s->select(QItemSelection(m->index(x.y() - 1, x.x() - 1), m->index(y.y() - 1, y.x() - 1)), QItemSelectionModel::Select);
        };
        s->clearSelection();
        bloque(QDate(2025, 6, 2), QDate(2025, 6, 3));
        bloque(QDate(2025, 6, 10), QDate(2025, 6, 11));
        // The 11th now lies in two blocks. Inverted once, it goes from free to marked; inverted
        // for each block, it would end free and the check below would fail.
        bloque(QDate(2025, 6, 11), QDate(2025, 6, 11));   // overlapping: inverted once
        p.cal.PrepararMenuCalendario();
        QCOMPARE(p.c.mnuPopMarcarSeleccion->text(), QString("Invertir Selección"));
        p.cal.InvertirSeleccion();
        QCOMPARE(p.EstadoDe(QDate(2025, 6, 2)), Estado::Marcado);
        QCOMPARE(p.EstadoDe(QDate(2025, 6, 3)), Estado::Marcado);
        QCOMPARE(p.EstadoDe(QDate(2025, 6, 10)), Estado::Libre);
        QCOMPARE(p.EstadoDe(QDate(2025, 6, 11)), Estado::Marcado);
        QCOMPARE(p.EstadoDe(QDate(2025, 6, 4)), Estado::Libre);
    }

    void leyendasDeSemana_data()
    {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QString>("leyenda");
        QTest::addColumn<bool>("habilitada");
        QTest::newRow("entre dos meses") << QDate(2027, 3, 2) << "Marcar Semana del 28 de Febrero al 6 de Marzo" << true;
        // Weeks run from Sunday to Saturday and are cut to the period. 12 February 2027 falls in
        // the week of the 7th to the 13th, but the period starts on the 10th, so the caption does
        // too.
        QTest::newRow("la primera semana") << QDate(2027, 2, 12) << "Marcar Semana del 10 de Febrero al 13 de Febrero" << true;
        QTest::newRow("toda marcada") << QDate(2027, 3, 10) << "Desmarcar Semana del 7 de Marzo al 13 de Marzo" << true;
        QTest::newRow("fuera del período") << QDate(2027, 4, 20) << "" << false;
    }
    void leyendasDeSemana()
    {
        QFETCH(QDate, dia);
        QFETCH(QString, leyenda);
        QFETCH(bool, habilitada);
        CalendarioDePrueba p;
        p.Nuevo(QDate(2027, 2, 10), QDate(2027, 4, 30), QDate(2027, 2, 10), QDate(2027, 3, 31));
        for (QDate d(2027, 3, 7); d <= QDate(2027, 3, 13); d = d.addDays(1))
            p.Invertir(d);
        p.Apuntar(dia);
        // A disabled entry keeps its previous caption, so the text is saved before the menu is
        // prepared. 20 April is on the grid but past the period's end of 31 March, which is the
        // case that uses it.
        const QString antes = p.c.mnuPopMarcarSemana->text();
        p.cal.PrepararMenuCalendario();
        QCOMPARE(p.c.mnuPopMarcarSemana->isEnabled(), habilitada);
        QCOMPARE(p.c.mnuPopMarcarSemana->text(), habilitada ? leyenda : antes);
    }

    void marcarSemanaConservaLasCajas()
    {
        CalendarioDePrueba p;
        Periodo2025(p);
        p.c.chkDias[3]->setChecked(true);   // Martes
        p.c.chkMeses[4]->setChecked(true);  // Abril
        // The week of 30 March to 5 April 2025, all marked.
        for (QDate d(2025, 3, 30); d <= QDate(2025, 4, 5); d = d.addDays(1))
            if (p.EstadoDe(d) == Estado::Libre)
                p.Invertir(d);
        // Only 30 and 31 March were inverted by the loop, since the April box had already marked
        // the other five days. Unmarking the week must therefore free just those two: the April
        // box still holds 1 to 5 April.
        p.Apuntar(QDate(2025, 4, 2));
        p.cal.PrepararMenuCalendario();
        QCOMPARE(p.c.mnuPopMarcarSemana->text(), QString("Desmarcar Semana del 30 de Marzo al 5 de Abril"));
        p.c.mnuPopMarcarSemana->trigger();
        QCOMPARE(p.EstadoDe(QDate(2025, 3, 30)), Estado::Libre);
        QCOMPARE(p.EstadoDe(QDate(2025, 3, 31)), Estado::Libre);
        QCOMPARE(p.EstadoDe(QDate(2025, 4, 1)), Estado::Marcado);    // a Tuesday of April
        QCOMPARE(p.EstadoDe(QDate(2025, 4, 2)), Estado::Marcado);    // April
        QCOMPARE(p.EstadoDe(QDate(2025, 3, 25)), Estado::Marcado);   // a Tuesday
        QVERIFY(!p.c.chkTodos->isChecked());

        // The week is now mixed, with two free days and five marked. Unlike the selection command,
        // the week command does not invert such a mix; inverting would free the five.
        p.cal.PrepararMenuCalendario();   // a week with free days is marked whole
        QCOMPARE(p.c.mnuPopMarcarSemana->text(), QString("Marcar Semana del 30 de Marzo al 5 de Abril"));
        p.c.mnuPopMarcarSemana->trigger();
        QVERIFY(p.Todos(QDate(2025, 3, 30), QDate(2025, 4, 5), Estado::Marcado));
    }

    void diaDeLaSemana()
    {
        CalendarioDePrueba p;
        Periodo2025(p);
        // Every Monday marked one by one, the box unchecked.
        for (QDate d(2025, 2, 3); d <= QDate(2025, 11, 30); d = d.addDays(7))
            p.Invertir(d);
        p.Apuntar(QDate(2025, 5, 12));
        p.cal.PrepararMenuCalendario();
        // Every Monday is marked, yet the entry offers to mark because the box is unchecked.
        // Triggering it checks the box, which sets marks rather than inverting them, so the
        // Mondays stay marked.
        QCOMPARE(p.c.mnuPopMarcarDiaSemana->text(), QString("Marcar Lunes"));
        QVERIFY(p.c.mnuPopMarcarDiaSemana->isEnabled());
        p.c.mnuPopMarcarDiaSemana->trigger();
        QVERIFY(p.c.chkDias[2]->isChecked());
        QVERIFY(CadaDia(p, 1, Estado::Marcado, Estado::Fuera));
        p.cal.PrepararMenuCalendario();
        QCOMPARE(p.c.mnuPopMarcarDiaSemana->text(), QString("Desmarcar Lunes"));

        // Some Mondays free with the box checked: the entry still offers to mark, and unchecks.
        p.Invertir(QDate(2025, 5, 12));
        // June is checked so that unchecking Monday has something to spare: Monday 19 May is
        // freed, Monday 16 June is held by its month.
        p.c.chkMeses[6]->setChecked(true);
        p.cal.PrepararMenuCalendario();
        QCOMPARE(p.c.mnuPopMarcarDiaSemana->text(), QString("Marcar Lunes"));
        p.c.mnuPopMarcarDiaSemana->trigger();
        QVERIFY(!p.c.chkDias[2]->isChecked());
        QCOMPARE(p.EstadoDe(QDate(2025, 5, 19)), Estado::Libre);
        QCOMPARE(p.EstadoDe(QDate(2025, 6, 16)), Estado::Marcado);   // June is checked
    }

    void mesBajoElPuntero()
    {
        CalendarioDePrueba p;
        Periodo2025(p);
        p.Apuntar(QDate(2025, 8, 20));
        p.cal.PrepararMenuCalendario();
        QCOMPARE(p.c.mnuPopMarcarMes->text(), QString("Marcar Agosto"));
        QCOMPARE(p.c.mnuPopMarcarTodo->text(), QString("Marcar Todo"));
        p.c.mnuPopMarcarMes->trigger();
        QVERIFY(p.c.chkMeses[8]->isChecked());
        QVERIFY(p.Todos(QDate(2025, 8, 1), QDate(2025, 8, 31), Estado::Marcado));
        // Captions are worked out when the menu is prepared, so it must be prepared again after
        // the month changes before "Desmarcar" can be read.
        p.cal.PrepararMenuCalendario();
        QCOMPARE(p.c.mnuPopMarcarMes->text(), QString("Desmarcar Agosto"));
        p.c.mnuPopMarcarMes->trigger();
        QVERIFY(p.Todos(QDate(2025, 8, 1), QDate(2025, 8, 31), Estado::Libre));
    }

    void abrirModeloTodoMarcado_data()
    {
        QTest::addColumn<QString>("meses");
        QTest::addColumn<int>("modo");
        QTest::newRow("por días") << "000000000000" << 0;
        QTest::newRow("por meses") << "111111111111" << 1;
    }
    void abrirModeloTodoMarcado()
    {
        QFETCH(QString, meses);
        QFETCH(int, modo);
        CalendarioDePrueba p;
        p.Guardado("T001", QDate(2030, 1, 1), QDate(2030, 3, 31), "0000000", meses, {{2030, Marcas({}, u'1')}},
                   QDate(2030, 1, 1));
        QVERIFY(p.c.optPorDiaMes[modo]->isChecked());
        QVERIFY(p.c.chkTodos->isChecked());
        QCOMPARE(p.c.cmdTodos->text(), QString("Desmarcar Todo"));
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(p.c.chkDias[i]->isChecked(), modo == 0);
        QVERIFY(p.Todos(QDate(2030, 1, 1), QDate(2030, 3, 31), Estado::Marcado));

        CalendarioDePrueba parcial;
        parcial.Guardado("T002", QDate(2030, 1, 1), QDate(2030, 3, 31), "0000000", meses,
                         {{2030, Marcas({"1/1", "2/2"})}}, QDate(2030, 1, 1));
        QVERIFY(!parcial.c.chkTodos->isChecked());
        QCOMPARE(parcial.c.cmdTodos->text(), QString("Marcar Todo"));
        QCOMPARE(parcial.EstadoDe(QDate(2030, 2, 2)), Estado::Marcado);
        QCOMPARE(parcial.EstadoDe(QDate(2030, 2, 3)), Estado::Libre);
    }

    void menuConTeclaYBotonDerecho()
    {
        CalendarioDePrueba p;
        Periodo2025(p);
        p.Apuntar(QDate(2025, 5, 12));
        QTest::keyRelease(p.c.grdCalendario, Qt::Key_Menu);
        QVERIFY(p.c.mnuPop->isVisible());
        QCOMPARE(p.c.mnuPopMarcarDiaSemana->text(), QString("Marcar Lunes"));   // the cell under the pointer
        // The menu is hidden between the two ways of opening it; otherwise the second visibility
        // check would pass on the first opening.
        p.c.mnuPop->hide();
        // The event goes to the viewport, while the pointer's position is taken in the grid's
        // coordinates, hence the conversion.
        QTest::mouseRelease(p.c.grdCalendario->viewport(), Qt::RightButton, {},
                            p.c.grdCalendario->viewport()->mapFrom(p.c.grdCalendario, QPoint(p.cal.PunteroX, p.cal.PunteroY)));
        QVERIFY(p.c.mnuPop->isVisible());
        p.c.mnuPop->hide();
    }

    void cajasCargadasNoActuan()
    {
        // The stored marks win over the boxes: a Monday unmarked one by one stays so.
        CalendarioDePrueba p;
        // The second place of the weekday mask is Monday. The marks, written month/day, name three
        // of January's four Mondays and omit the 14th, so applying the box again at any point
        // would mark it and be noticed.
        p.Guardado("T001", QDate(2030, 1, 1), QDate(2030, 1, 31), "0100000", "000000000000",
                   {{2030, Marcas({"1/7", "1/21", "1/28"})}}, QDate(2030, 1, 1));
        QVERIFY(p.c.chkDias[2]->isChecked());
        QCOMPARE(p.EstadoDe(QDate(2030, 1, 14)), Estado::Libre);
        QCOMPARE(p.cal.MascaraDias(), QString("0100000"));
        p.c.txtDesde->setFocus();
        p.c.txtHasta->setFocus();   // the fields rewrite their text: nothing is applied again
        QCOMPARE(p.EstadoDe(QDate(2030, 1, 14)), Estado::Libre);
    }
};

ZOLM_PRUEBA(PruebaMarcasCalendario)
#include "tst_MarcasCalendario.moc"
