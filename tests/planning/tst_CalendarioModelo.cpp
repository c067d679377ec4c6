// The running-day calendar: building and extending the weeks, month colours,
// loading a stored calendar, holidays and services, the validity period and
// what the save reads back.

#include <QTimer>

#include "CalendarioDePrueba.h"
#include "Pruebas.h"
#include "Usuario.h"

using Estado = CalendarioModelo::EstadoDia;

// Each slot builds its own CalendarioDePrueba, so nothing done to a grid in one test reaches the
// next. Days are looked up through p.Celda, whose point holds the column in x and the row in y,
// both counted from 1, with Sunday in column 1. Slots ending in _data fill the table that Qt Test
// feeds, row by row, to the slot of the same name without the suffix.
class PruebaCalendario : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before every test function and again before each of its data rows, so
    // messages recorded and answers prepared by one case cannot leak into the next.
    void init() { Pruebas::LimpiarGanchos(); }

    void semanas_data()
    {
        QTest::addColumn<QDate>("primera");
        QTest::addColumn<QDate>("ultima");
        QTest::addColumn<int>("vacias");      // empty cells before the first day
        QTest::addColumn<int>("filas");
        QTest::addColumn<QDate>("ultimaMostrada");
        // 1 January 2025 is a Wednesday, column 4, so 3 cells stay empty; 3 + 31 = 34 cells need 5
        // rows and the 31st falls in column 6 of the last.
        QTest::newRow("empieza un miércoles") << QDate(2025, 1, 1) << QDate(2025, 1, 31) << 3 << 5 << QDate(2025, 1, 31);
        QTest::newRow("empieza un domingo") << QDate(2025, 6, 1) << QDate(2025, 6, 7) << 0 << 1 << QDate(2025, 6, 7);
        // 1 empty cell and 13 days make exactly 14 cells. The last week is full, and a row count
        // that rounds wrongly would add a blank third row.
        QTest::newRow("termina un sábado") << QDate(2025, 6, 2) << QDate(2025, 6, 14) << 1 << 2 << QDate(2025, 6, 14);
        // A last date before the first is replaced by the first plus six months: 10 March to 10
        // September is 185 days, and with 1 empty cell that makes 186, so 27 rows.
        QTest::newRow("primera después de la última: seis meses")
            << QDate(2025, 3, 10) << QDate(2025, 1, 1) << 1 << 27 << QDate(2025, 9, 10);
        // The 7th is a Saturday, the last column: six empty cells, then a single day that fills
        // the week.
        QTest::newRow("un solo día") << QDate(2025, 6, 7) << QDate(2025, 6, 7) << 6 << 1 << QDate(2025, 6, 7);
    }
    void semanas()
    {
        QFETCH(QDate, primera);
        QFETCH(QDate, ultima);
        QFETCH(int, vacias);
        QFETCH(int, filas);
        QFETCH(QDate, ultimaMostrada);
        CalendarioDePrueba p;
        p.cal.ArmarCalendario(primera, ultima);
        vaSpread* g = p.c.grdCalendario;
        QCOMPARE(g->MaxRows(), filas);
        // DiaSemanaInicio is the column of the first day, counted from 1: a Wednesday start has 3
        // empty cells and gives 4.
        QCOMPARE(p.cal.DiaSemanaInicio, vacias + 1);
        for (int col = 1; col <= vacias; ++col) {
            QCOMPARE(g->GetText(col, 1), QString());
            // The month of the dates before the first one.
            QCOMPARE(p.cal.MesDeCelda(col, 1), primera.addDays(col - 1 - vacias).month());
        }
        QCOMPARE(g->GetText(vacias + 1, 1), QString::number(primera.day()));
        // The seven columns to the right of the visible week hold each day's full date: the day in
        // column 4 has its date in column 11 of the same row.
        QCOMPARE(g->GetText(vacias + 8, 1), primera.toString("dd/MM/yyyy"));
        const QPoint fin = p.Celda(ultimaMostrada);
        QCOMPARE(fin.y(), filas);
        QCOMPARE(p.cal.FechaDeCelda(fin.x(), fin.y()), ultimaMostrada);
        // Cells after the last day must be blank; without this a run of extra days in the final
        // week would go unnoticed.
        for (int col = fin.x() + 1; col <= 7; ++col)
            QCOMPARE(g->GetText(col, filas), QString());
        // Every cell's date agrees with its place, and every day is free.
        for (int fila = 1; fila <= filas; ++fila)
            for (int col = 1; col <= 7; ++col)
                if (const QDate f = p.cal.FechaDeCelda(col, fila); f.isValid()) {
                    // The date kept for the cell, the number it shows and the month it answers are
                    // compared together, since each could drift from the others by a column. Cells
                    // outside the range give an invalid date and are skipped.
                    QCOMPARE(g->GetText(col, fila), QString::number(f.day()));
                    QCOMPARE(p.cal.MesDeCelda(col, fila), f.month());
                    QCOMPARE(p.cal.Estado(col, fila), Estado::Libre);
                }
        // Sundays are bold. The last row is the one looked at because it shows that the format
        // reaches every week built, and column 2 shows that it stays within its column.
        QVERIFY(g->Efectivo(1, filas).fuente.bold());
        QVERIFY(!g->Efectivo(2, filas).fuente.bold());
    }

    void coloresDeMes()
    {
        CalendarioDePrueba p;
        p.cal.ArmarCalendario(QDate(2025, 11, 20), QDate(2026, 2, 10));
        const QColor cara = CalendarioModelo::CaraBoton(), titulo = CalendarioModelo::TextoTitulo();
        // With equal colours the comparisons below would pass whatever the grid painted, so the
        // two have to differ first.
        QVERIFY(cara != titulo);
        // The first month takes the button-face colour and each new month switches: November face,
        // December title, January face, February title. The change of year does not restart the
        // alternation.
        QCOMPARE(p.FondoDe(QDate(2025, 11, 30)), cara);
        QCOMPARE(p.FondoDe(QDate(2025, 12, 1)), titulo);
        QCOMPARE(p.FondoDe(QDate(2025, 12, 31)), titulo);
        QCOMPARE(p.FondoDe(QDate(2026, 1, 1)), cara);
        QCOMPARE(p.FondoDe(QDate(2026, 2, 1)), titulo);
        // ColorMes works from a date alone, while FondoDe reads the cell. Walking every day shows
        // that both follow the same alternation, also in the middle of a month.
        for (QDate d(2025, 11, 20); d <= QDate(2026, 2, 10); d = d.addDays(1))
            QCOMPARE(p.cal.ColorMes(d), p.FondoDe(d));
    }

    // Beside each week a month begins in (and the first week) the month's name
    // and year are read, whole; an extension names its new months too.
    void losMesesSeNombran()
    {
        CalendarioDePrueba p;
        // The first two dates bound the grid and the last two the validity period; here they
        // coincide, so no shown day is out of the period.
        p.Nuevo(QDate(2026, 12, 16), QDate(2027, 2, 10), QDate(2026, 12, 16), QDate(2027, 2, 10));
        // A child widget counts as visible once its window is shown, so the header checks below
        // need the window up.
        QVERIFY(Usuario::Mostrar(&p.ventana));
        vaSpread* g = p.c.grdCalendario;
        QVERIFY(g->verticalHeader()->isVisible());
        QMap<int, QString> rotulos;
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            if (!g->GetText(0, fila).trimmed().isEmpty())
                rotulos[fila] = g->GetText(0, fila);
        // Finds the week by the date each cell carries rather than by arithmetic, so an error in
        // the row layout is not repeated here. It returns 0, the number of no week, when the date
        // is not in the grid.
        const auto filaDe = [&](QDate d) {
            for (int f = 1; f <= g->MaxRows(); ++f)
                for (int c = 1; c <= 7; ++c)
                    if (p.cal.FechaDeCelda(c, f) == d)
                        return f;
            return 0;
        };
        // The whole map is compared, so a name beside any other week fails too. Row 1 begins on
        // Sunday 13 December; 1 January is 19 days later, row 3, and 1 February 50 days later, row
        // 8.
        QCOMPARE(rotulos, (QMap<int, QString>{{1, "Diciembre 2026"},
                                              {filaDe(QDate(2027, 1, 1)), "Enero 2027"},
                                              {filaDe(QDate(2027, 2, 1)), "Febrero 2027"}}));
        // Measured with the header's own font: the text has to be narrower than the header, or the
        // month name would be cut off.
        const QFontMetrics m(g->verticalHeader()->font());
        QVERIFY(m.horizontalAdvance(QStringLiteral("Diciembre 2026")) < g->verticalHeader()->width());
        p.cal.ExtenderCalendario(QDate(2027, 3, 5));
        QCOMPARE(g->GetText(0, filaDe(QDate(2027, 3, 1))), QString("Marzo 2027"));
        QCOMPARE(g->GetText(0, filaDe(QDate(2027, 2, 1))), QString("Febrero 2027"));
    }

    void extender_data()
    {
        QTest::addColumn<QDate>("ultima");
        QTest::addColumn<QDate>("nueva");
        QTest::addColumn<int>("filas");
        // The 31 days already take 5 rows. An extension to an earlier date must leave them as they
        // are, neither cut back nor duplicated.
        QTest::newRow("a una fecha anterior: nada") << QDate(2025, 1, 31) << QDate(2025, 1, 20) << 5;
        QTest::newRow("a la misma fecha: nada") << QDate(2025, 1, 31) << QDate(2025, 1, 31) << 5;
        // Saturday the 4th closes week 1, so adding a single day, Sunday the 5th, has to open row
        // 2.
        QTest::newRow("un domingo abre una fila") << QDate(2025, 1, 4) << QDate(2025, 1, 5) << 2;
        // Friday to Saturday still fits in the same week; a new row here would leave an empty line
        // in the grid.
        QTest::newRow("un sábado no") << QDate(2025, 1, 3) << QDate(2025, 1, 4) << 1;
        // 1 January to 2 April is 92 days; with the 3 empty cells before the first that makes 95,
        // so 14 rows.
        QTest::newRow("tres meses") << QDate(2025, 1, 20) << QDate(2025, 4, 2) << 14;
    }
    void extender()
    {
        QFETCH(QDate, ultima);
        QFETCH(QDate, nueva);
        QFETCH(int, filas);
        CalendarioDePrueba p;
        p.cal.ArmarCalendario(QDate(2025, 1, 1), ultima);
        p.cal.ExtenderCalendario(nueva);
        QCOMPARE(p.c.grdCalendario->MaxRows(), filas);
        QCOMPARE(p.cal.FechaInicio, QDate(2025, 1, 1));
        // The range never shrinks, so the days expected go up to the later of the two dates.
        const QDate fin = std::max(ultima, nueva);
        for (QDate d(2025, 1, 1); d <= fin; d = d.addDays(1)) {
            const QPoint c = p.Celda(d);
            QCOMPARE(p.cal.FechaDeCelda(c.x(), c.y()), d);
            QCOMPARE(p.cal.MesDeCelda(c.x(), c.y()), d.month());
            QCOMPARE(p.FondoDe(d), p.cal.ColorMes(d));   // the alternation goes on across the seam
            QCOMPARE(p.EstadoDe(d), Estado::Libre);
        }
        // Rows added by the extension need the Sunday format as well as those of the first build.
        QVERIFY(p.c.grdCalendario->Efectivo(1, filas).fuente.bold());
    }

    void cargaGuardada_data()
    {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QDate>("primera");
        // One entry per stored year, separated by semicolons; after the colon come the marked
        // positions as month/day. A position may name a day that the month lacks, which is what
        // some rows need.
        QTest::addColumn<QString>("anios");    // "year:month/day month/day ...;year:..."
        QTest::addColumn<QString>("marcados"); // the days marked in the grid
        // Mark 31 of April has no date. It must be dropped, not carried over to 1 May, and the
        // mark on 2 May must keep its place.
        QTest::newRow("posición 31 de un mes de 30")
            << QDate(2025, 4, 1) << QDate(2025, 5, 31) << QDate(2025, 4, 1) << "2025:4/31 5/2" << "2025-05-02";
        QTest::newRow("29 de febrero bisiesto")
            << QDate(2028, 2, 1) << QDate(2028, 3, 31) << QDate(2028, 2, 1) << "2028:2/29" << "2028-02-29";
        // 2027 is not a leap year, so position 29 of February is ignored and 2 March is still read
        // from its own month.
        QTest::newRow("29 de febrero no bisiesto")
            << QDate(2027, 2, 1) << QDate(2027, 3, 31) << QDate(2027, 2, 1) << "2027:2/29 3/2" << "2027-03-02";
        // The period starts in 2026 but a row is stored for 2027 alone. Each date has to look for
        // its own year; taking the rows by their position would put these marks in the wrong year.
        QTest::newRow("cada fecha busca su año")
            << QDate(2026, 11, 15) << QDate(2027, 2, 15) << QDate(2026, 11, 15) << "2027:1/10 2/15" << "2027-01-10 2027-02-15";
        // The grid opens on 1 November, before the period. The mark of 14 November is shown
        // territory but out of the period, so it is not taken; 15 November and 15 February, the
        // limits, are.
        QTest::newRow("los límites del período se incluyen")
            << QDate(2026, 11, 15) << QDate(2027, 2, 15) << QDate(2026, 11, 1) << "2026:11/14 11/15;2027:2/15 2/16"
            << "2026-11-15 2027-02-15";
    }
    void cargaGuardada()
    {
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QDate, primera);
        QFETCH(QString, anios);
        QFETCH(QString, marcados);
        CalendarioDePrueba p;
        QMap<int, QStringList> filas;
        for (const QString& anio : anios.split(u';')) {
            // A stored year is twelve texts of 31 characters, "0" for a free day and "1" for a
            // marked one, whatever the length of the month.
            QStringList meses(12, QString(31, u'0'));
            // Positions count from 1 and indexes from 0: "4/31" sets character 30 of text 3.
            for (const QString& dia : anio.section(u':', 1).split(u' '))
                meses[dia.section(u'/', 0, 0).toInt() - 1][dia.section(u'/', 1).toInt() - 1] = u'1';
            filas.insert(anio.section(u':', 0, 0).toInt(), meses);
        }
        // Both masks are all zeros, so no weekday or month box adds marks and what the grid shows
        // comes from the year rows.
        p.Guardado("T001", desde, hasta, "0000000", "000000000000", filas, primera);
        QStringList enGrilla;
        for (QDate d = primera; d <= hasta; d = d.addDays(1))
            if (p.EstadoDe(d) == Estado::Marcado)
                enGrilla << d.toString(Qt::ISODate);
        QCOMPARE(enGrilla.join(u' '), marcados);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // Two year rows for a period from November to February, each of twelve
    // months of 31 marks, the days a month lacks left "0".
    void grabaUnaFilaPorAnio()
    {
        CalendarioDePrueba p;
        p.Nuevo(QDate(2026, 11, 15), QDate(2027, 12, 31), QDate(2026, 11, 15), QDate(2027, 2, 15));
        // The weekday boxes count from Sunday = 1, so 4 is Wednesday; in QDate's count, used
        // below, Wednesday is 3.
        p.c.chkDias[4]->setChecked(true);   // Wednesdays
        const auto anios = p.cal.AniosParaGrabar();
        // The grid goes on to December 2027, but the rows follow the period, which touches 2026
        // and 2027.
        QCOMPARE(anios.size(), 2);
        QCOMPARE(anios[0].anio, 2026);
        QCOMPARE(anios[1].anio, 2027);
        for (const auto& a : anios) {
            QCOMPARE(a.meses.size(), 12);
            for (int mes = 1; mes <= 12; ++mes) {
                QCOMPARE(a.meses[mes - 1].size(), 31);
                for (int dia = 1; dia <= 31; ++dia) {
                    // A day that the month lacks gives an invalid QDate, so 30 February is
                    // expected as "0" like any unmarked day.
                    const QDate f(a.anio, mes, dia);
                    const bool marcado = f.isValid() && f >= QDate(2026, 11, 15) && f <= QDate(2027, 2, 15) && f.dayOfWeek() == 3;
                    QCOMPARE(a.meses[mes - 1][dia - 1], marcado ? u'1' : u'0');
                }
            }
        }
        // The mask has one character per weekday from Sunday, so Wednesday is the fourth. Marks
        // that come from a weekday box leave the month mask at zeros.
        QCOMPARE(p.cal.MascaraDias(), QString("0001000"));
        QCOMPARE(p.cal.MascaraMeses(), QString("000000000000"));
        QVERIFY(p.cal.HayDiaMarcado());
    }

    void diasNoMostradosConservanSusMarcas()
    {
        // Seen from the 17th: the first half of the month is not shown.
        CalendarioDePrueba p;
        p.Guardado("T001", QDate(2026, 12, 1), QDate(2027, 1, 31), "0000000", "000000000000",
                   {{2026, Marcas({"12/3", "12/10", "12/20"})}, {2027, Marcas({"1/5"})}}, QDate(2026, 12, 17));
        QCOMPARE(p.EstadoDe(QDate(2026, 12, 20)), Estado::Marcado);
        p.Invertir(QDate(2026, 12, 20));   // unmarked by the user: that one is sent as "0"
        const auto anios = p.cal.AniosParaGrabar();
        // Days 3 and 10 are before the 17th and come back from the stored row; day 20 was shown
        // and unmarked, so its "1" is gone. Saving the grid alone would erase the first two.
        QCOMPARE(anios[0].meses[11], QString("0010000001").leftJustified(31, u'0'));
        QCOMPARE(anios[1].meses[0], QString("00001").leftJustified(31, u'0'));

        // An expired model: nothing of its period is shown, all of it is kept.
        CalendarioDePrueba vencido;
        // The period ends in October and the view starts on 17 December, so the last date is
        // before the first and the grid covers the six months up to 17 June.
        vencido.Guardado("T002", QDate(2026, 6, 1), QDate(2026, 10, 31), "0000011", "000000000000",
                         {{2026, Marcas({"6/5", "10/31"})}}, QDate(2026, 12, 17));
        QVERIFY(vencido.Todos(QDate(2026, 12, 17), QDate(2027, 6, 17), Estado::Fuera));
        // The rows come back exactly as stored: the weekday mask for Fridays and Saturdays adds no
        // further marks to days that are not shown.
        QCOMPARE(vencido.cal.AniosParaGrabar()[0].meses, Marcas({"6/5", "10/31"}));
        // Hidden marks count too; otherwise an expired model would look like one with no running
        // days.
        QVERIFY(vencido.cal.HayDiaMarcado());
    }

    void feriadosYServicios()
    {
        CalendarioDePrueba p;
        // The holidays lie on the first day of the period, inside it, on its last day and one day
        // after it. "  Medio  " carries spaces that the description shown must lose.
        p.a.Sql("INSERT INTO Feriados VALUES ('2030-01-05', 'Primero'), ('2030-01-20', '  Medio  '), "
                "('2030-02-10', 'Último'), ('2030-02-11', 'Después');"
                "INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado) VALUES ('ZOL', 'T001', '2030-01-05 10:00:00', 'AC'), "
                "('ZOL', 'T001', '2030-01-21 10:00:00', 'SE'), ('ZOL', 'T001', '2030-02-10 10:00:00', 'AC');");
        p.Guardado("T001", QDate(2030, 1, 5), QDate(2030, 2, 10), "1111111", "000000000000", {{2030, Marcas({}, u'1')}},
                   QDate(2030, 1, 1));
        // Bold and italic are both asked for because a Sunday is bold on its own, as 20 January
        // 2030 is. Without the format the result is empty, so a description alone does not pass.
        const auto feriado = [&](const QDate& d) {
            const QPoint c = p.Celda(d);
            const EstiloCelda e = p.c.grdCalendario->Efectivo(c.x(), c.y());
            return e.fuente.bold() && e.fuente.italic() ? p.cal.DescripcionFeriado(c.x(), c.y()) : QString();
        };
        QCOMPARE(feriado(QDate(2030, 1, 5)), QString("Primero"));
        QCOMPARE(feriado(QDate(2030, 1, 20)), QString("Medio"));
        QCOMPARE(feriado(QDate(2030, 2, 10)), QString("Último"));
        // Reads one border of the cell, and gives an invalid colour unless its line is solid, so a
        // day without a service compares equal to QColor().
        const auto contorno = [&](const QDate& d) {
            const QPoint c = p.Celda(d);
            const BordeCelda b = p.c.grdCalendario->Efectivo(c.x(), c.y()).bordes[0];
            return b.estilo == EstiloBorde::Solido ? b.color : QColor();
        };
        // A service in state AC outlines its day in red and one in state SE in black; 6 January
        // has no service and keeps no outline.
        QCOMPARE(contorno(QDate(2030, 1, 5)), QColor(255, 0, 0));
        QCOMPARE(contorno(QDate(2030, 1, 21)), QColor(0, 0, 0));
        QCOMPARE(contorno(QDate(2030, 2, 10)), QColor(255, 0, 0));
        QCOMPARE(contorno(QDate(2030, 1, 6)), QColor());

        // A longer period brings the holidays of the added days.
        p.c.txtHasta->SetFecha(QDate(2030, 2, 28));
        // 11 February was past the old end and had no holiday format. Lengthening the period adds
        // it without losing those loaded before.
        QCOMPARE(feriado(QDate(2030, 2, 11)), QString("Después"));
        QCOMPARE(feriado(QDate(2030, 1, 5)), QString("Primero"));
    }

    void vigencia()
    {
        CalendarioDePrueba p;
        // The grid runs from March to June and the period from 10 March to 31 May, which leaves
        // days out at both ends.
        p.Nuevo(QDate(2025, 3, 1), QDate(2025, 6, 30), QDate(2025, 3, 10), QDate(2025, 5, 31));
        QVERIFY(p.Todos(QDate(2025, 3, 1), QDate(2025, 3, 9), Estado::Fuera));
        QVERIFY(p.Todos(QDate(2025, 3, 10), QDate(2025, 5, 31), Estado::Libre));
        QVERIFY(p.Todos(QDate(2025, 6, 1), QDate(2025, 6, 30), Estado::Fuera));

        p.cal.MarcarTodosLosDias(true);
        p.c.txtHasta->SetFecha(QDate(2025, 4, 30));   // the days that leave lose their marks
        QVERIFY(p.Todos(QDate(2025, 5, 1), QDate(2025, 6, 30), Estado::Fuera));
        // A day that leaves the period has its month's background again, as if it had never been
        // marked.
        QCOMPARE(p.FondoDe(QDate(2025, 5, 2)), p.cal.ColorMes(QDate(2025, 5, 2)));
        // May is ticked while all of it is out of the period. The box takes effect when the days
        // return, which is why May comes back marked and June free.
        p.c.chkMeses[5]->setChecked(true);
        p.c.txtHasta->SetFecha(QDate(2025, 6, 30));   // those that come back are free, unless a box covers them
        QVERIFY(p.Todos(QDate(2025, 5, 1), QDate(2025, 5, 31), Estado::Marcado));
        QVERIFY(p.Todos(QDate(2025, 6, 1), QDate(2025, 6, 30), Estado::Libre));

        p.c.txtDesde->SetFecha(QDate());   // an empty start frees every red day
        QVERIFY(p.Todos(QDate(2025, 3, 1), QDate(2025, 3, 9), Estado::Libre));
        // Typed as text this time, in day/month/year order, to go through the field's other way
        // in.
        p.c.txtDesde->SetValue("15/03/2025");
        QVERIFY(p.Todos(QDate(2025, 3, 1), QDate(2025, 3, 14), Estado::Fuera));   // marked ones too
        // The new first day belongs to the period and keeps the mark it had from
        // MarcarTodosLosDias.
        QCOMPARE(p.EstadoDe(QDate(2025, 3, 15)), Estado::Marcado);

        // The button copies the start into the end, leaving a period of one day.
        p.c.txtIgual->click();
        QCOMPARE(p.c.txtHasta->Value(), QString("15/03/2025"));
        QVERIFY(p.Todos(QDate(2025, 3, 16), QDate(2025, 6, 30), Estado::Fuera));
    }

    void cambiarVista()
    {
        CalendarioDePrueba p;
        p.Guardado("T001", QDate(2026, 12, 1), QDate(2027, 1, 31), "0000000", "000000000000",
                   {{2026, Marcas({"12/3", "12/20"})}}, QDate(2026, 12, 17));
        // The question is about changes that would be lost, so the user has to alter a day first.
        p.Invertir(QDate(2026, 12, 21));
        // The answer is prepared before the option is checked, because the message is raised
        // inside that call.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        p.c.optVer[1]->setChecked(true);
        QCOMPARE(p.cal.FechaInicio, QDate(2026, 12, 17));   // the grid stays
        QCOMPARE(p.EstadoDe(QDate(2026, 12, 21)), Estado::Marcado);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"Atención: Se perderan las modificaciones que haya realizado sobre el calendario\n¿ Continua ?"});

        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        // Going through option 0 makes the next check of option 1 a real change; Qt does not emit
        // toggled when the state stays the same.
        p.c.optVer[0]->setChecked(true);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        p.c.optVer[1]->setChecked(true);
        // Now the view begins with the period instead of the 17th, so the stored mark of 3
        // December comes into sight.
        QCOMPARE(p.cal.FechaInicio, QDate(2026, 12, 1));
        QCOMPARE(p.EstadoDe(QDate(2026, 12, 3)), Estado::Marcado);
        QCOMPARE(p.EstadoDe(QDate(2026, 12, 21)), Estado::Libre);   // the stored calendar again
        // The period ends on 31 January, but the grid goes on: the cell of 1 February carries its
        // own date.
        QCOMPARE(p.cal.FechaDeCelda(p.Celda(QDate(2027, 2, 1)).x(), p.Celda(QDate(2027, 2, 1)).y()), QDate(2027, 2, 1));
    }

    void punteroYFeriado()
    {
        CalendarioDePrueba p;
        p.a.Sql("INSERT INTO Feriados VALUES ('2030-01-09', 'Feriado de prueba')");
        p.Nuevo(QDate(2030, 1, 1), QDate(2030, 3, 31), QDate(2030, 1, 1), QDate(2030, 3, 31));
        p.cal.CargarFeriados();
        p.ventana.show();
        // Drawing is turned on and the pending events run so that the cells have their final
        // geometry before the pointer is placed.
        p.c.grdCalendario->SetReDraw(true);
        QCoreApplication::processEvents();
        vaSpread* g = p.c.grdCalendario;
        const QPoint c = p.Celda(QDate(2030, 1, 9));
        const QPoint centro = g->RectanguloCelda(c.x(), c.y()).center();
        // RectanguloCelda answers in the grid's coordinates and the mouse event needs the
        // viewport's, which start after the headers; without the mapping the pointer would land on
        // another cell.
        QTest::mouseMove(g->viewport(), g->viewport()->mapFrom(g, centro));
        QCOMPARE(p.c.lblFecha->text(), QString("9 de Enero de 2030"));
        QVERIFY(p.c.fraDescripcionFeriado->isVisible());
        QCOMPARE(p.c.lblDescripcionFeriado->text(), QString("Feriado de prueba"));
        QVERIFY(p.c.tmrFeriados->isActive());
        QCOMPARE(p.c.tmrFeriados->interval(), 1000);
        QCOMPARE(QPoint(p.cal.PunteroX, p.cal.PunteroY), centro);
        // Restarted at 1 ms so as not to wait the full second; QTRY_VERIFY runs the event loop
        // until the timer has hidden the box.
        p.c.tmrFeriados->start(1);
        QTRY_VERIFY(!p.c.fraDescripcionFeriado->isVisible());
        QVERIFY(!p.c.tmrFeriados->isActive());

        // The cell to the right is the 10th, with no holiday: the date follows the pointer and the
        // description must not reappear.
        const QPoint otro = g->RectanguloCelda(c.x() + 1, c.y()).center();
        QTest::mouseMove(g->viewport(), g->viewport()->mapFrom(g, otro));
        QCOMPARE(p.c.lblFecha->text(), QString("10 de Enero de 2030"));
        QVERIFY(!p.c.fraDescripcionFeriado->isVisible());

        QHeaderView* h = g->horizontalHeader();
        // Header sections count from 0 and grid columns from 1, so section 1 is column 2, Monday.
        QTest::mouseMove(h->viewport(), QPoint(h->sectionViewportPosition(1) + h->sectionSize(1) / 2, h->height() / 2));
        QCOMPARE(p.c.lblFecha->text(), QString("fechaLun"));
    }

    void faltanFilasDelCalendario()
    {
        CalendarioDePrueba p;
        // No year rows at all, but a weekday mask with Monday set, to tell apart what is read from
        // the masks and what from the rows.
        p.Guardado("T001", QDate(2030, 1, 1), QDate(2030, 1, 31), "0100000", "000000000000", {}, QDate(2030, 1, 1));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{" No se encontro la distribución de días de este modelo"});
        QVERIFY(p.c.chkDias[2]->isChecked());   // the masks were read
        // The Monday box is ticked, yet no Monday is marked: without the year rows the mask by
        // itself does not fill the grid.
        QVERIFY(p.Todos(QDate(2030, 1, 1), QDate(2030, 1, 31), Estado::Libre));

        // The design procedure's sets for a model without calendar.
        Pruebas::LimpiarGanchos();
        LoteLlamadas lote;
        // The holidays go first in the batch and the calendar second, here for a model that does
        // not exist. ConsultarSQLMR runs the batch, and CargarCalendarioModelo(true) then reads
        // from the results left open.
        lote << Llamada("Feriados_x_Rango").Fecha(QDate(2030, 1, 1)).Fecha(QDate(2030, 1, 2))
             << Llamada("Modelos_Calendario_Consulta2").Texto("ZOL").Texto("NADA");
        p.a.app.ConsultarSQLMR(false, lote, false);
        p.cal.CargarCalendarioModelo(true);
        // Same message as above but without the leading blank; the two ways of loading differ in
        // that character.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se encontro la distribución de días de este modelo"});
    }

    void procedimientosDeLaDemo()
    {
        AplicacionEnServidor a;
        // The procedure answers several sets that have to be read in this order: the masks, the
        // year rows, the holidays and the services. Sentencia::Pendiente() moves on to the next
        // set without sending a new query.
        QVERIFY(a.app.ConsultarSQLMR(false, Llamada("Modelos_Calendario_Consulta2").Texto("ZOL").Texto("5102"), false));
        QCOMPARE(a.app.Campo("Dias"), QString("1000010"));
        QVERIFY(a.app.HayMasResultados());
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Pendiente(), false));
        QCOMPARE(a.app.cantidad(), 2);   // from November to February: two years
        // The year and its twelve months, each month a text of 31 marks.
        QCOMPARE(a.app.FieldCount(), 13);
        QCOMPARE(a.app.Campo(2).size(), 31);
        QVERIFY(a.app.HayMasResultados());
        QVERIFY(a.app.ConsultarSQLMR(false, Sentencia::Pendiente(), false));
        QCOMPARE(a.app.VectorNombres(), QStringList({"Fecha", "Descripcion"}));
        QVERIFY(a.app.HayMasResultados());
        // The result is not checked, only the column names, which do not depend on the set having
        // rows.
        a.app.ConsultarSQLMR(true, Sentencia::Pendiente(), false);
        QCOMPARE(a.app.VectorNombres(), QStringList({"Fecha", "Anulado"}));

        QVERIFY(a.app.ConsultarSQL(Llamada("Feriados_x_Rango").Fecha(QDate(2026, 12, 8)).Fecha(QDate(2026, 12, 25))));
        QCOMPARE(a.app.cantidad(), 2);   // both ends included
        QCOMPARE(a.app.Campo("Fecha"), QString("08/12/2026"));
    }
};

// The class has Q_OBJECT inside a .cpp, so the .moc file has to be included after it; without it
// the meta-object would be missing when linking.
ZOLM_PRUEBA(PruebaCalendario)
#include "tst_CalendarioModelo.moc"
