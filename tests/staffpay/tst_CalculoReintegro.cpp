// The trip reimbursement calculation on its own: meals by the timetable at
// the hour limits, the bed by the waits between sections and its brackets,
// the template sums and the totals with blocked items.
#include <QTest>

#include "Pruebas.h"
#include "staffpay/reimbursements/CalculoReintegro.h"

// The calculation is reached through static functions fed with fixed dates and amounts, so neither
// a database nor the system clock affects a result.
class PruebaCalculoReintegro : public QObject {
    Q_OBJECT

    static ParametrosGastos Parametros()
    {
        ParametrosGastos p;
        // The first hour of a pair limits the departure: leaving before it earns the meal. The
        // second limits the arrival. Breakfast is {08:00, 09:00}, so leaving at 07:00 and
        // returning at 14:00 earns one.
        p.Limites[ParametrosGastos::Desayuno] = {QTime(8, 0), QTime(9, 0)};
        p.Limites[ParametrosGastos::Almuerzo] = {QTime(12, 30), QTime(13, 30)};
        p.Limites[ParametrosGastos::Merienda] = {QTime(17, 0), QTime(18, 0)};
        p.Limites[ParametrosGastos::Cena] = {QTime(21, 0), QTime(22, 0)};
        // A bracket includes its lower hour and leaves its upper one to the next: 8 hours pays
        // 6000 and 16 pays 12000. The third has no upper hour.
        p.CamaDesde1 = 2, p.CamaHasta1 = 8, p.CamaValor1 = Importe::DeUnidades(3000);
        p.CamaDesde2 = 8, p.CamaHasta2 = 16, p.CamaValor2 = Importe::DeUnidades(6000);
        p.CamaDesde3 = 16, p.CamaValor3 = Importe::DeUnidades(12000);
        return p;
    }
    static QDateTime T(const char* texto) { return QDateTime::fromString(QLatin1String(texto), QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

private slots:
    void desayunoEnLosLimites_data()
    {
        QTest::addColumn<QDateTime>("salida");
        QTest::addColumn<QDateTime>("llegada");
        QTest::addColumn<int>("desayunos");
        // Cobra 08:00, no cobra 09:00. Monday 2026-12-14.
        QTest::newRow("mismo día 07:00 a 14:00") << T("2026-12-14 07:00:00") << T("2026-12-14 14:00:00") << 1;
        // The departure limit is strict: 08:00 itself is already too late.
        QTest::newRow("salida en el límite") << T("2026-12-14 08:00:00") << T("2026-12-14 14:00:00") << 0;
        // On a one-day trip the arrival limit is inclusive, so 09:00 earns the breakfast and 08:59
        // does not.
        QTest::newRow("llegada en el límite, mismo día") << T("2026-12-14 07:00:00") << T("2026-12-14 09:00:00") << 1;
        QTest::newRow("llegada antes del límite") << T("2026-12-14 07:00:00") << T("2026-12-14 08:59:00") << 0;
        // Seconds are cut, not rounded: 07:59:50 counts as 07:59, while rounding up to 08:00 would
        // lose the breakfast.
        QTest::newRow("segundos descartados") << T("2026-12-14 07:59:50") << T("2026-12-14 14:00:00") << 1;
        // Over several days the arrival limit turns strict. Monday's departure and the whole
        // Tuesday give 2; Wednesday adds a third at 09:01 but not at 09:00.
        QTest::newRow("lunes a miércoles 09:00") << T("2026-12-14 07:00:00") << T("2026-12-16 09:00:00") << 2;
        QTest::newRow("lunes a miércoles 09:01") << T("2026-12-14 07:00:00") << T("2026-12-16 09:01:00") << 3;
        QTest::newRow("noche lunes a martes") << T("2026-12-14 22:00:00") << T("2026-12-15 06:00:00") << 0;
        QTest::newRow("noche llegando tarde") << T("2026-12-14 22:00:00") << T("2026-12-15 10:00:00") << 1;
        // Neither end earns here, so the 2 are the whole days in between, Tuesday and Wednesday.
        QTest::newRow("lunes a jueves") << T("2026-12-14 10:00:00") << T("2026-12-17 08:00:00") << 2;
    }
    void desayunoEnLosLimites()
    {
        QFETCH(QDateTime, salida);
        QFETCH(QDateTime, llegada);
        QFETCH(int, desayunos);
        QCOMPARE(CalculoReintegro::ComidasPorHorario(salida, llegada, Parametros())[ParametrosGastos::Desayuno], desayunos);
    }

    // 08:00 / 07:00: a "no cobra" hour before the "cobra" one.
    void limitesCruzados_data()
    {
        QTest::addColumn<QDateTime>("salida");
        QTest::addColumn<QDateTime>("llegada");
        QTest::addColumn<int>("desayunos");
        // With the hours crossed, one trip meets both conditions, leaving before 08:00 and
        // arriving at 07:00, yet it is paid once, not twice.
        QTest::newRow("07:00 a 07:00") << T("2026-12-14 07:00:00") << T("2026-12-14 07:00:00") << 1;
        QTest::newRow("06:00 a 06:59") << T("2026-12-14 06:00:00") << T("2026-12-14 06:59:00") << 0;
        // Leaving at 09:00 earns nothing and arriving at 07:01 earns one. The next row is the
        // reverse: 07:59 earns the departure day, and 07:00 sharp misses the arrival day.
        QTest::newRow("dos días, llega 07:01") << T("2026-12-14 09:00:00") << T("2026-12-15 07:01:00") << 1;
        QTest::newRow("dos días, llega 07:00") << T("2026-12-14 07:59:00") << T("2026-12-15 07:00:00") << 1;
    }
    void limitesCruzados()
    {
        QFETCH(QDateTime, salida);
        QFETCH(QDateTime, llegada);
        QFETCH(int, desayunos);
        ParametrosGastos p = Parametros();
        p.Limites[ParametrosGastos::Desayuno] = {QTime(8, 0), QTime(7, 0)};
        QCOMPARE(CalculoReintegro::ComidaEnExtremos(salida, llegada, p.Limites[ParametrosGastos::Desayuno])
                     + CalculoReintegro::DiasCompletos(salida, llegada),
                 desayunos);
    }

    void cuatroComidas()
    {
        // 13:00 is past the departure limits of 08:00 and 12:30 but before 17:00 and 21:00, so the
        // last two meals are paid. Arriving at midnight adds nothing for the new day.
        const auto c = CalculoReintegro::ComidasPorHorario(T("2026-12-14 13:00:00"), T("2026-12-15 00:00:00"), Parametros());
        QCOMPARE(c, (std::array<int, 4>{0, 0, 1, 1}));
    }

    void horasDeEspera_data()
    {
        QTest::addColumn<int>("minutos");
        QTest::addColumn<int>("horas");
        // Halves round to the even hour: 90 minutes (1.5) gives 2, 150 (2.5) also gives 2, and 210
        // (3.5) gives 4. The sign is dropped, so -150 gives 2 as well.
        QTest::newRow("89") << 89 << 1;
        QTest::newRow("90") << 90 << 2;
        QTest::newRow("150") << 150 << 2;
        QTest::newRow("210") << 210 << 4;
        QTest::newRow("7 h 29") << 449 << 7;
        QTest::newRow("7 h 31") << 451 << 8;
        QTest::newRow("negativo -150") << -150 << 2;
    }
    void horasDeEspera()
    {
        QFETCH(int, minutos);
        QFETCH(int, horas);
        QCOMPARE(CalculoReintegro::HorasDeEspera(minutos), horas);
    }

    void camaPorTramos_data()
    {
        QTest::addColumn<int>("horas");
        QTest::addColumn<qint64>("unidades");
        QTest::newRow("1 hora: nada") << 1 << qint64(0);
        QTest::newRow("2 horas: primer tramo") << 2 << qint64(3000);
        QTest::newRow("7 horas") << 7 << qint64(3000);
        QTest::newRow("8 horas: segundo tramo") << 8 << qint64(6000);
        QTest::newRow("exactamente 16") << 16 << qint64(12000);
        QTest::newRow("40 horas") << 40 << qint64(12000);
    }
    void camaPorTramos()
    {
        QFETCH(int, horas);
        QFETCH(qint64, unidades);
        QCOMPARE(CalculoReintegro::ValorCamaPorHoras(Parametros(), horas), Importe::DeUnidades(unidades));
    }

    // Waits between selected sections: an unselected one in between does not
    // cut the wait; a run mark ends it; a departure before the previous arrival counts by the gap.
    void camaEntreSecciones()
    {
        using S = CalculoReintegro::Seccion;
        // The first flag selects the section, the second opens a run and the third ends one. From
        // 12:00 to 19:31 is 451 minutes, 8 hours, worth 6000; from 23:00 back to 21:00 is 2 hours,
        // worth 3000.
        const QList<S> secciones = {
            S{true, true, false, T("2026-12-14 07:00:00"), T("2026-12-14 12:00:00")},
            S{false, false, false, T("2026-12-14 13:00:00"), T("2026-12-14 14:00:00")},
            S{true, false, false, T("2026-12-14 19:31:00"), T("2026-12-14 23:00:00")},   // 7 h 31 after 12:00
            S{true, false, true, T("2026-12-14 21:00:00"), T("2026-12-15 08:00:00")},    // 2 h before 23:00
            S{true, true, true, T("2026-12-16 08:00:00"), T("2026-12-16 10:00:00")},     // after FR: none
        };
        const CalculoReintegro::Cama cama = CalculoReintegro::CalcularCama(Parametros(), secciones);
        // A section without a wait holds no value rather than 0 hours: the first has no earlier
        // arrival, the second is not selected and the last follows the end of a run.
        QCOMPARE(cama.Horas, (QList<std::optional<int>>{std::nullopt, std::nullopt, 8, 2, std::nullopt}));
        QCOMPARE(cama.Monto, Importe::DeUnidades(6000 + 3000));
    }

    void camaSeccionQueAbreTramo()
    {
        using S = CalculoReintegro::Seccion;
        // The gap from 12:00 to 04:00 is 16 hours and would pay 12000, but the second section
        // opens a run, so no bed is due.
        const QList<S> secciones = {S{true, true, false, T("2026-12-14 07:00:00"), T("2026-12-14 12:00:00")},
                                    S{true, true, true, T("2026-12-15 04:00:00"), T("2026-12-15 12:00:00")}};
        const CalculoReintegro::Cama cama = CalculoReintegro::CalcularCama(Parametros(), secciones);
        QCOMPARE(cama.Horas.at(1), std::optional<int>());
        QCOMPARE(cama.Monto, Importe());
    }

    void totalesConBloqueos()
    {
        using I = CalculoReintegro::Item;
        const auto m = [](const char* t) { return Importe::Leer(QString::fromLatin1(t)).value(); };
        // Blocked items add up to 4500.25 + 6000 = 10500.25. The free ones, 1500 + 0 + 4500, join
        // the three separate amounts, 250.10 + 9500 + 800, to make 16550.10.
        const std::array<I, 5> items = {I{m("1500"), false}, I{m("4500.25"), true}, I{m("0"), false}, I{m("4500"), false},
                                        I{m("6000"), true}};
        const CalculoReintegro::Totales t = CalculoReintegro::CalcularTotales(items, m("250.10"), m("9500"), m("800"));
        QCOMPARE(t.NoAutorizado, m("10500.25"));
        QCOMPARE(t.Autorizado, m("16550.10"));
        QCOMPARE(t.Total, m("27050.35"));
        // Unblocking moves the amount, the total stays.
        std::array<I, 5> libres = items;
        libres[4].Bloqueado = false;
        const CalculoReintegro::Totales u = CalculoReintegro::CalcularTotales(libres, m("250.10"), m("9500"), m("800"));
        QCOMPARE(u.Autorizado - t.Autorizado, m("6000"));
        QCOMPARE(u.Total, t.Total);
    }

    void sumaDePlantillas()
    {
        CalculoReintegro::Plantilla suma;
        suma += CalculoReintegro::Plantilla{{1, 1, 0, 1, 0}, Importe::Leer(u"500").value()};
        // The fourth decimal must survive the sum, so amounts are not rounded to cents on the way.
        suma += CalculoReintegro::Plantilla{{1, 0, 0, 1, 1}, Importe::Leer(u"800.0001").value()};
        QCOMPARE(suma.Cantidades, (std::array<int, 5>{2, 1, 0, 2, 1}));
        QCOMPARE(suma.MontoFijo, Importe::Leer(u"1300.0001").value());
    }

    void horaDeParametro()
    {
        // The date part is ignored in either format, and an empty parameter reads as midnight, a
        // valid time, not as a null QTime.
        QCOMPARE(ParametrosGastos::Hora(QStringLiteral("01/01/1900 08:30")), QTime(8, 30));
        QCOMPARE(ParametrosGastos::Hora(QStringLiteral("1900-01-01 21:05:00")), QTime(21, 5));
        QCOMPARE(ParametrosGastos::Hora(QString()), QTime(0, 0));
    }
};

ZOLM_PRUEBA(PruebaCalculoReintegro)

#include "tst_CalculoReintegro.moc"
