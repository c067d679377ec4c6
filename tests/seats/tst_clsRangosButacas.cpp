// The sold stretches of a service's seats: the stretch that begins at a stop,
// the seats free over a stretch, and loading them from the server.

#include "PlanosDePrueba.h"
#include "Pruebas.h"
#include "ui/clsRangosButacas.h"

namespace {

// Stretches "seat:from-to" separated by blanks, coded by their position.
void Agregar(clsRangosButacas& r, const QString& tramos)
{
    for (const QString& t : tramos.split(u' ', Qt::SkipEmptyParts)) {
        const QString asiento = t.section(u':', 0, 0);
        const QString orden = t.section(u':', 1);
        // Add takes the destination order before the origin order, the reverse of how the
        // stretches are written. "5:3-6" becomes seat 5 with destination 6 and origin 3. The code
        // is the position: the second stretch of a list gets "2".
        r.Add(QString::number(r.Count() + 1), QString(), QString(), asiento, orden.section(u'-', 1).toInt(),
              orden.section(u'-', 0, 0).toInt());
    }
}

} // namespace

// Most tests write their stretches as short text through Agregar and need no server;
// cargaDelServicio alone reads them from a database. Stops are order numbers, and a stretch from 3
// to 6 leaves the seat free again at 6.
class PruebaRangosButacas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void rangoQueEmpiezaEnUnaParada()
    {
        clsRangosButacas r;
        Agregar(r, "5:1-3 5:3-6 7:3-4");
        const clsRangoButacas segundo = r.ObtenerRangoButaca("5", 3);
        QCOMPARE(segundo.Codigo, QString("2"));
        QCOMPARE(segundo.OrdenDestino, 6);
        // Stop 2 lies inside the stretch from 1 to 3, but the search wants one that begins exactly
        // there. What comes back is an empty stretch with both orders 0, so callers can test for
        // 0.
        const clsRangoButacas ninguno = r.ObtenerRangoButaca("5", 2);
        QCOMPARE(ninguno.OrdenOrigen, 0);
        QCOMPARE(ninguno.OrdenDestino, 0);
        QVERIFY(ninguno.Asiento.isEmpty());
        QVERIFY(ninguno.Codigo.isEmpty());
        // The seat is compared as text.
        QCOMPARE(r.ObtenerRangoButaca("05", 3).OrdenDestino, 0);
    }

    void butacasAsignables_data()
    {
        QTest::addColumn<QString>("tramos");
        QTest::addColumn<QString>("butaca");
        QTest::addColumn<int>("desde");
        QTest::addColumn<QStringList>("libres");
        // Both result lists open with an empty text, so the seats found start at index 1 and a
        // list holding just that entry means no seat is free.
        QTest::addColumn<QStringList>("libresSolapamiento");   // a stretch blocks when it overlaps
        // The asked seat 5 runs 3 to 6.
        QTest::newRow("termina donde empieza el tramo") << "5:3-6 8:1-3" << "5" << 3 << QStringList{"", "8"}
                                                       << QStringList{"", "8"};
        QTest::newRow("dentro del tramo bloquea") << "5:3-6 9:4-5" << "5" << 3 << QStringList{""} << QStringList{""};
        // The two tests part here. Seat 10 begins at 2, before the asked stretch from 3 to 6, so
        // the default test lets it through; the overlap test sees that 2 to 5 shares stops 3 to 5
        // and blocks it.
        QTest::newRow("empezado antes no bloquea") << "5:3-6 10:2-5" << "5" << 3 << QStringList{"", "10"}
                                                  << QStringList{""};
        QTest::newRow("dos tramos libres, dos veces") << "5:3-6 11:1-2 11:1-3" << "5" << 3
                                                     << QStringList{"", "11", "11"} << QStringList{"", "11", "11"};
        // One blocking stretch rules out the whole seat: 12 is free by its stretch from 1 to 2,
        // but the one from 4 to 6 removes it altogether.
        QTest::newRow("un tramo bloquea los dos") << "5:3-6 12:1-2 12:4-6" << "5" << 3 << QStringList{""}
                                                 << QStringList{""};
        QTest::newRow("empieza donde termina el tramo") << "5:3-6 13:6-8" << "5" << 3 << QStringList{"", "13"}
                                                       << QStringList{"", "13"};
        // Seat 5 has no stretch beginning at stop 2, so there is nothing to compare with and
        // nothing is blocked. Each stretch contributes its seat, the asked one included, and seat
        // 11 appears twice.
        QTest::newRow("sin tramo en esa parada: todos, uno por tramo")
            << "5:3-6 9:4-5 11:1-2 11:1-3" << "5" << 2 << QStringList{"", "5", "9", "11", "11"}
            << QStringList{"", "5", "9", "11", "11"};
        QTest::newRow("sin tramos") << "" << "5" << 1 << QStringList{""} << QStringList{""};
    }
    void butacasAsignables()
    {
        QFETCH(QString, tramos);
        QFETCH(QString, butaca);
        QFETCH(int, desde);
        QFETCH(QStringList, libres);
        QFETCH(QStringList, libresSolapamiento);
        clsRangosButacas r;
        Agregar(r, tramos);
        // The list starts with a leftover entry, and the second search reuses the list filled by
        // the first, so both calls prove that old contents are dropped.
        QStringList vector{"basura"};
        r.BuscarButacasAsignables(butaca, desde, vector);
        QCOMPARE(vector, libres);
        r.BuscarButacasAsignables(butaca, desde, vector, clsRangosButacas::Prueba::Solapamiento);
        QCOMPARE(vector, libresSolapamiento);
    }

    void clavesYPosiciones()
    {
        clsRangosButacas r;
        QVERIFY(r.Add("1", "A", "B", "3", 2, 1, "uno"));
        // Keys compare without case, so "UNO" is refused and the count stays at two. The third
        // stretch has no key and can be reached by position only.
        QVERIFY(!r.Add("2", "A", "B", "4", 2, 1, "UNO"));
        QVERIFY(r.Add("3", "A", "B", "5", 2, 1));
        QCOMPARE(r.Count(), 2);
        QCOMPARE(r.Item("Uno")->Asiento, QString("3"));
        QCOMPARE(r.Item(2)->Asiento, QString("5"));
        QVERIFY(!r.Item(3));
        QVERIFY(!r.Item("dos"));
        QVERIFY(r.Remove("uno"));
        QVERIFY(!r.Item("uno"));
        QCOMPARE(r.Item(1)->Asiento, QString("5"));
        QVERIFY(!r.Remove(2));
    }

    void cargaDelServicio()
    {
        AplicacionEnServidor a;
        // A service of its own, without journey.
        a.Sql("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado) VALUES ('ZOL', 'Z901', '2031-03-01 10:00:00', 'AC')");
        // The database assigns the service's number, so it is read back before any stretch can be
        // attached to it.
        const QString id = a.servidor.ConsultarSql(
            "SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = 'Z901'");
        const QString fecha = a.servidor.ConsultarSql("SELECT Fecha FROM Servicios WHERE ServicioId = " + id);
        const QString servicio = a.servidor.ConsultarSql("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
        a.Sql("DELETE FROM ServiciosButacasTramos WHERE ServicioId = " + id + ";"
              "INSERT INTO ServiciosButacasTramos VALUES (" + id + ", 5, 1, 3, 'V'), (" + id + ", 5, 3, 6, 'V'),"
              "(" + id + ", 8, 2, 4, 'R');");
        clsRangosButacas r;
        r.ClaseAplicacion = &a.app;
        r.Empresa = "ZOL";
        r.CodigoServicio = servicio;
        r.FechaServicio = QDateTime::fromString(fecha.left(19), Qt::ISODate);
        QVERIFY(r.CargarRangosButacas());
        QCOMPARE(r.Count(), 3);
        QCOMPARE(r.Item(1)->Asiento, QString("5"));
        QCOMPARE(r.Item(2)->OrdenOrigen, 3);
        QCOMPARE(r.Item(2)->OrdenDestino, 6);
        QCOMPARE(r.Item(3)->Asiento, QString("8"));
        QVERIFY(!r.Item(1)->Codigo.isEmpty());
        QCOMPARE(r.Item(1)->Origen, QString("1"));   // a service without journey: the stop order
        // Loading again keeps only what the second load brought.
        a.Sql("DELETE FROM ServiciosButacasTramos WHERE ServicioId = " + id + " AND Butaca = 5");
        // Unlike the seat map, whose loads add up, this load replaces: three stretches become one
        // once the two of seat 5 are deleted.
        QVERIFY(r.CargarRangosButacas());
        QCOMPARE(r.Count(), 1);
        QCOMPARE(r.Item(1)->Asiento, QString("8"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }
};

ZOLM_PRUEBA(PruebaRangosButacas)
#include "tst_clsRangosButacas.moc"
