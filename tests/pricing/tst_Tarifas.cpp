// The fare set (keys, the lookups with their fallbacks and halving, the grid
// fill), the fares of a demo service as the server quotes them, and the fares
// window of the board.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "pricing/fares/clsTarifas.h"
#include "pricing/fares/frmServiciosTarifas.h"

namespace {
namespace tst_TarifasInterno {

// The text must be a number that Importe::Leer accepts, because its result is dereferenced without
// a check.
Importe Pesos(const char* texto) { return *Importe::Leer(QString::fromLatin1(texto)); }

// A fare of one quality, payment form and entity with its one-way and
// round-trip values (as the server sends them).
clsTarifa Tarifa(const QString& calidad, const QString& forma, const QString& entidad, const char* ida,
                 const char* idaVuelta, bool porDefecto = false, const char* vueltaAbierta = "0")
{
    // The two return values are stored as differences from the one way, not as totals. With "100"
    // and "160" TarifaVuelta is 60; with "100" and "80" it is -20. A total of "0" therefore stores
    // the one way negated, -100, which is how these tests express that there is no round trip or
    // open return. Code that wants the total back has to add TarifaIda again.
    clsTarifa t;
    t.Calidad = calidad;
    t.FormaDePago = forma;
    t.Entidad = entidad;
    t.TarifaIda = Pesos(ida);
    t.TarifaVuelta = Pesos(idaVuelta) - t.TarifaIda;
    t.TarifaVueltaAbierta = Pesos(vueltaAbierta) - t.TarifaIda;
    t.TarifaDefault = porDefecto;
    return t;
}

// The first active ZOL service of the demo with its journey: code, departure
// as the board shows it, journey, first and last stop.
struct ServicioDemo {
    // All values are kept as text. The departure is written dd/MM/yyyy HH:mm, without seconds, and
    // the tests parse it back with that exact pattern before asking for a quote.
    QString servicio, salida, camino, origen, destino;
};

// Finds the service first and then reads its columns one at a time by ServicioId, so they all come
// from the same row. The route is fixed at 101, and the stops and the distance that the tests read
// depend on that same number.
ServicioDemo PrimerServicio(const PreciosDePrueba& p)
{
    const QString id = p.Valor(QStringLiteral(
        "SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Recorrido = 101 ORDER BY Fecha LIMIT 1"));
    // Shared tail of the three queries below; each puts its own SELECT column in front of it.
    const QString donde = QStringLiteral(" FROM Servicios WHERE ServicioId = ") + id;
    ServicioDemo s;
    s.servicio = p.Valor(QStringLiteral("SELECT Servicio") + donde);
    s.salida = p.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha)") + donde);
    s.camino = p.Valor(QStringLiteral("SELECT Recorrido") + donde);
    // The stops are sorted by their position on the route, so the lowest Orden is the origin and
    // the highest, in the next query, the destination. Together they span the whole route, which
    // lets a test take the greatest distance of the route as the length of the stretch.
    s.origen = p.Valor(QStringLiteral("SELECT Parada FROM RecorridosParadas WHERE Recorrido = 101 ORDER BY Orden LIMIT 1"));
    s.destino = p.Valor(QStringLiteral("SELECT Parada FROM RecorridosParadas WHERE Recorrido = 101 ORDER BY Orden DESC LIMIT 1"));
    return s;
}

} // namespace tst_TarifasInterno
} // namespace

class PruebaTarifas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The key has a fixed width of 11: two characters of quality, four of payment form and five of
    // entity. Each part is padded with blanks on the right or cut, so a part always starts at the
    // same position and two different triples cannot run into each other through a short code.
    void laClaveRellenaYCortaCadaParte()
    {
        QCOMPARE(clsTarifas::ArmarCodigo("1", "EF", ""), QStringLiteral("1 EF       "));
        // Trailing blanks in a part make no difference, since padding would add them anyway.
        QCOMPARE(clsTarifas::ArmarCodigo("1  ", "EF", "     "), clsTarifas::ArmarCodigo("1", "EF", ""));
        QCOMPARE(clsTarifas::ArmarCodigo("CAMA", "EFECTIVO", "UNIVERSIDAD"), QStringLiteral("CAEFECUNIVE"));
        // An empty part in the middle still takes up its four blanks, so the length stays 11.
        QCOMPARE(clsTarifas::ArmarCodigo("SC", "", "PAMI").size(), 11);
        clsTarifas t;
        // The quality " SC" is cut to its first two characters, so its key begins with " S" while
        // that of "SC" begins with "SC". That is why the second lookup below finds nothing,
        // although the stored fare reads "SC" once trimmed.
        QVERIFY(t.Add(tst_TarifasInterno::Tarifa(" SC", "EFEC", "", "100", "180")));
        // Leading blanks count in the key; the stored codes are trimmed.
        QVERIFY(t.Existe(" SC", "EFEC", ""));
        QVERIFY(!t.Existe("SC", "EFEC", ""));
        // Positions in the set start at 1.
        QCOMPARE(t.Item(1)->Calidad, QStringLiteral("SC"));
        // A key the set holds already keeps its first fare.
        QVERIFY(!t.Add(tst_TarifasInterno::Tarifa(" SC", "EFEC", "", "999", "999")));
        QCOMPARE(t.Count(), 1);
        // Item also accepts a key. The value of 100 shows that the refused fare of 999 did not
        // overwrite the first one.
        const clsTarifa* primera = t.Item(clsTarifas::ArmarCodigo(" SC", "EFEC", ""));
        QVERIFY(primera);
        QCOMPARE(primera->TarifaIda, Importe::DeUnidades(100));
        // Removing by position has to drop the key as well, otherwise Existe would still report a
        // fare that is gone.
        t.Remove(1);
        QCOMPARE(t.Count(), 0);
        QVERIFY(!t.Existe(" SC", "EFEC", ""));
    }

    // Each row gives the three totals of one fare, the kind of operation being sold and the leg
    // asked for. The rule under test is that when the total of the return operation is lower than
    // the one way, the total is split in halves between the legs; otherwise the one way keeps its
    // price and the return leg is the difference.
    void cadaLookupDaElValorDeSuTramo_data()
    {
        QTest::addColumn<QString>("ida");
        QTest::addColumn<QString>("idaVuelta");
        QTest::addColumn<QString>("vueltaAbierta");
        QTest::addColumn<bool>("operacionIdaVuelta");
        QTest::addColumn<bool>("operacionAbierta");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("esperado");
        const auto fila = [](const char* n, const char* i, const char* iv, const char* va, bool opIV, bool opVA, int tipo,
                             const char* esperado) {
            QTest::newRow(n) << QString(i) << QString(iv) << QString(va) << opIV << opVA << tipo << QString(esperado);
        };
        // 160 is not below 100, so the outbound leg costs 100 and the return the remaining 60.
        fila("100/160 ida", "100", "160", "0", true, false, clsTarifas::Ida, "100");
        fila("100/160 vuelta", "100", "160", "0", true, false, clsTarifas::Vuelta, "60");
        // The round trip of 80 is cheaper than the one way of 100. Charging 100 and then -20 would
        // give a negative leg, so each leg gets 40.
        fila("100/80 ida", "100", "80", "0", true, false, clsTarifas::Ida, "40");
        fila("100/80 vuelta", "100", "80", "0", true, false, clsTarifas::Vuelta, "40");
        // A total of 0 means there is no round-trip fare, not a free one. It must not be halved to
        // 0: the outbound leg stays at 100 and the return leg answers -1.
        fila("100/0 ida", "100", "0", "0", true, false, clsTarifas::Ida, "100");
        fila("100/0 vuelta", "100", "0", "0", true, false, clsTarifas::Vuelta, "-1");
        // Outside a round-trip operation nothing is halved, and the stored difference comes back
        // as it is: 80 - 100 = -20.
        fila("sin ida y vuelta no se parte", "100", "80", "0", false, false, clsTarifas::Ida, "100");
        fila("sin ida y vuelta la vuelta como esta", "100", "80", "0", false, false, clsTarifas::Vuelta, "-20");
        // In an open-return operation the open total decides: 90 is below 100, so both legs are
        // 45, although the ordinary round trip of 160 would not be split.
        fila("abierta ida", "100", "160", "90", true, true, clsTarifas::Ida, "45");
        fila("abierta vuelta", "100", "160", "90", true, true, clsTarifas::VueltaAbierta, "45");
        // The open operation takes precedence even when both flags are set. Its total of 190 is
        // not below 100, so nothing is split, and asking for the ordinary return gives the raw 80
        // - 100 = -20 instead of 40.
        fila("abierta no parte la ida y vuelta", "100", "80", "190", true, true, clsTarifas::Vuelta, "-20");
        // The stored difference is -0.01, and 100.01 - 0.01 halves to exactly 50. Any loss of
        // precision in the sum would show up in the text.
        fila("medio exacto", "100.01", "100", "0", true, false, clsTarifas::Ida, "50");
        // The Tarifa helper never sets TarifaAbierto, so the answer here is its initial 0.
        fila("abierto", "100", "160", "0", true, false, clsTarifas::Abierto, "0");
        // A leg type that the lookup does not know gives 0, not an error.
        fila("tipo desconocido", "100", "160", "0", true, false, 5, "0");
    }
    void cadaLookupDaElValorDeSuTramo()
    {
        QFETCH(QString, ida);
        QFETCH(QString, idaVuelta);
        QFETCH(QString, vueltaAbierta);
        QFETCH(bool, operacionIdaVuelta);
        QFETCH(bool, operacionAbierta);
        QFETCH(int, tipo);
        QFETCH(QString, esperado);
        clsTarifas t;
        // The byte arrays made by toLatin1 are temporaries that live until the end of this whole
        // statement, long enough for the helper to read them through its plain character pointers.
        t.Add(tst_TarifasInterno::Tarifa("CA", "", "", ida.toLatin1(), idaVuelta.toLatin1(), true,
                                         vueltaAbierta.toLatin1()));
        QCOMPARE(t.ObtenerTarifa("CA", "", "", tipo, operacionIdaVuelta, operacionAbierta).Texto(), esperado);
    }

    // The lookup goes from the exact key to the same quality and payment form without entity, and
    // from there to the default fare of the quality. The values are all different so that each
    // result tells which fare answered.
    void sinTarifaPropiaSeCaeALaGeneralYLuegoALaDeDefecto()
    {
        namespace I = tst_TarifasInterno;
        clsTarifas t;
        t.Add(I::Tarifa("SC", "TARJ", "", "120", "240"));
        t.Add(I::Tarifa("SC", "", "PAMI", "50", "100"));
        t.Add(I::Tarifa("SC", "EFEC", "", "95", "170"));
        // Two fares of the same quality are marked as default, and the one added first has to win.
        // Their return legs are 80 and 81, so the checks below can tell them apart.
        t.Add(I::Tarifa("SC", "", "", "100", "180", true));
        t.Add(I::Tarifa("SC", "DEBI", "", "99", "180", true));
        // The entity's own, the payment form's general one, the first default in server order.
        QCOMPARE(t.ObtenerTarifa("SC", "", "PAMI", clsTarifas::Ida, false, false), Importe::DeUnidades(50));
        // PAMI has no fare of its own for EFEC, so the general EFEC fare of 95 answers, not PAMI's
        // 50 under the blank payment form.
        QCOMPARE(t.ObtenerTarifa("SC", "EFEC", "PAMI", clsTarifas::Ida, false, false), Importe::DeUnidades(95));
        // Neither CHEQ with PAS nor CHEQ alone exists, so the default answers: 180 - 100 = 80.
        QCOMPARE(t.ObtenerTarifa("SC", "CHEQ", "PAS", clsTarifas::Vuelta, false, false), Importe::DeUnidades(80));
        QCOMPARE(t.BuscarCodigoDefault("SC "), clsTarifas::ArmarCodigo("SC", "", ""));
        QCOMPARE(t.ObtenerTarifaDefault("SC", clsTarifas::Vuelta), Importe::DeUnidades(80));
        // An unknown leg type on a quality that has a default gives a zero amount, which is
        // distinct from the SinTarifa given when there is no fare at all.
        QCOMPARE(t.ObtenerTarifaDefault("SC", 7), Importe());
        // A quality without any fare, or without a default one.
        t.Add(I::Tarifa("CA", "EFEC", "", "300", "500"));
        // The missing fare is detected before the leg type is looked at: type 5 would give 0 on an
        // existing fare, but here the answer is SinTarifa.
        QCOMPARE(t.ObtenerTarifa("CS", "", "", 5, false, false), clsTarifas::SinTarifa);
        // CA does have a fare, but it is for EFEC and not marked as default, so nothing can stand
        // in for TARJ.
        QCOMPARE(t.ObtenerTarifa("CA", "TARJ", "", clsTarifas::Ida, false, false), clsTarifas::SinTarifa);
        QCOMPARE(t.ObtenerTarifaDefault("CA", clsTarifas::Ida), clsTarifas::SinTarifa);
        QCOMPARE(t.ObtenerTarifaMinimaKm("CA"), clsTarifas::SinTarifa);
        QVERIFY(t.BuscarCodigoDefault("CA").isEmpty());
    }

    // The rows follow the order in which the fares are added: SC for all forms, CA for all forms,
    // SC in cash, and SC in cash for UNLP. GetText and Efectivo take the column first and the row
    // second.
    void laGrillaMuestraCadaFormaDePagoUnaVez()
    {
        namespace I = tst_TarifasInterno;
        clsTarifas t;
        clsTarifa todas = I::Tarifa("SC", "", "", "100", "180", true);
        todas.CalidadDescripcion = QStringLiteral("Semicama");
        // The colour is a decimal number with red in its lowest byte, so 255 is pure red, as the
        // ink check further down expects.
        todas.CalidadColor = QStringLiteral("255");
        todas.TarifaIdaP = true;
        // Negative on purpose: it shows that the open value is left blank only for 0, not for
        // anything below it.
        todas.TarifaAbierto = I::Pesos("-5");
        t.Add(todas);
        t.Add(I::Tarifa("CA", "", "", "150", "0", true));
        clsTarifa efectivo = I::Tarifa("SC", "EFEC", "", "95", "170");
        efectivo.FormaDePagoDescripcion = QStringLiteral("Efectivo");
        efectivo.TarifaVueltaP = true;
        t.Add(efectivo);
        clsTarifa universidad = I::Tarifa("SC", "EFEC", "UNLP", "76", "129.2");
        universidad.FormaDePagoDescripcion = QStringLiteral("Efectivo");
        universidad.EntidadDescripcion = QStringLiteral("Universidad");
        t.Add(universidad);
        vaSpread g;
        // The checks read cells up to column 7, so the columns are set before the fill.
        g.SetMaxCols(7);
        t.CargarGrillaTarifas(&g);
        QCOMPARE(g.MaxRows(), 4);
        // Each all-forms row shows its label, grey; the second row of a form shows none.
        QCOMPARE(g.GetText(1, 1), QStringLiteral(" - TODAS"));
        QCOMPARE(g.GetText(1, 2), QStringLiteral(" - TODAS"));
        QCOMPARE(g.GetText(1, 3), QStringLiteral("EFEC - Efectivo"));
        // Row 4 has the same payment form as row 3, so its label is left out. Rows 1 and 2 are
        // also both blank forms, yet each shows TODAS.
        QCOMPARE(g.GetText(1, 4), QString());
        QCOMPARE(g.GetText(2, 4), QStringLiteral("UNLP - Universidad"));
        QCOMPARE(g.GetText(3, 1), QStringLiteral("SC - Semicama"));
        QCOMPARE(g.Efectivo(3, 1).tinta, QColor(255, 0, 0));
        QVERIFY(g.Efectivo(1, 1).fuente.bold());
        QCOMPARE(g.Efectivo(2, 1).fondo, QColor(212, 212, 212));
        // Values, the promotion's cells without their blue.
        QCOMPARE(g.GetText(4, 1), QStringLiteral("$100.00"));
        // The promotion's mark removes the blue from the background the cell already had: grey
        // 212, 212, 212 becomes 212, 212, 0 here, and white becomes 255, 255, 0 in row 3.
        QCOMPARE(g.Efectivo(4, 1).fondo, QColor(212, 212, 0));
        // The column shows the total, not the stored difference: 95 + 75 = 170.
        QCOMPARE(g.GetText(5, 3), QStringLiteral("$170.00"));
        QCOMPARE(g.Efectivo(5, 3).fondo, QColor(255, 255, 0));
        QCOMPARE(g.GetText(5, 4), QStringLiteral("$129.20"));
        // A round trip of 0 stays empty; a negative open value is shown.
        QCOMPARE(g.GetText(5, 2), QString());
        QCOMPARE(g.GetText(7, 1), QStringLiteral("-$5.00"));
        // The open return of this fare totals 0 as well, 100 plus the stored -100, and leaves its
        // cell empty.
        QCOMPARE(g.GetText(6, 1), QString());
    }

    void elServidorCotizaLasTarifasDelTramoYLaAgencia()
    {
        namespace I = tst_TarifasInterno;
        PreciosDePrueba p;
        const I::ServicioDemo s = I::PrimerServicio(p);
        // The board's day-first text is turned into the year-first form that the quote is asked
        // with.
        const QString fecha = QDateTime::fromString(s.salida, QStringLiteral("dd/MM/yyyy HH:mm")).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString servicio = s.servicio;
        const QString origen = s.origen;
        // Each call fills a new set, so one quote cannot leave fares behind in the next. The
        // service, origin and date are captured by reference and must outlive the lambda; only the
        // agency and the destination vary.
        const auto cotizar = [&servicio, &origen, &fecha](const QString& agencia, const QString& destino) {
            auto t = std::make_unique<clsTarifas>();
            t->Empresa = QStringLiteral("ZOL");
            t->Servicio = servicio;
            t->Fecha = fecha;
            t->Agencia = agencia;
            t->Origen = origen;
            t->Destino = destino;
            t->CargarTarifas();
            return t;
        };
        const std::unique_ptr<clsTarifas> general = cotizar(QStringLiteral("MDP001"), s.destino);
        QVERIFY(general->Count() > 0);
        // The quote covers the route from its first stop to its last, so the greatest kilometre
        // mark is the distance to charge.
        const QString km = p.Valor(QStringLiteral("SELECT max(Kms) FROM RecorridosHorarios WHERE Recorrido = 101"));
        const QString quality = p.Valor(QStringLiteral("SELECT Calidad FROM Servicios WHERE Servicio = '%1' AND Empresa = 'ZOL'")
                                            .arg(s.servicio));
        const clsTarifa* porDefecto = general->Item(general->BuscarCodigoDefault(quality));
        QVERIFY(porDefecto);
        // One way: the rate per kilometre of the stretch in whole pesos, never below the minimum.
        const Importe valorKm = *Importe::Leer(p.Valor(
            QStringLiteral("SELECT ValorKm FROM Tarifas WHERE Empresa = 'ZOL' AND Calidad = '%1' AND FormaPago = '' AND "
                           "Entidad = '' AND Agencia = ''").arg(quality)));
        // Amounts count ten-thousandths of a peso, so adding 5000 and dividing by 10000 rounds
        // halves up to the peso: 123.5 is 1,235,000, which becomes 1,240,000 and then 124. The
        // expected value ignores the minimum, so it holds only while the rate over the whole route
        // reaches it.
        const Importe esperado = Importe::DeUnidades((valorKm.Por(km.toLongLong()).Diezmilesimos() + 5000) / 10000);
        QCOMPARE(porDefecto->TarifaIda, esperado);
        // The round trip is 180 % of the one way already rounded, and is then rounded itself. A
        // one way of 124 gives 223.2 and so 223.
        QCOMPARE(porDefecto->TarifaIda + porDefecto->TarifaVuelta,
                 Importe::DeUnidades((esperado.Por(180).Diezmilesimos() / 100 + 5000) / 10000));
        // The agency's own rate takes the place of the general one.
        const std::unique_ptr<clsTarifas> retiro = cotizar(QStringLiteral("RET001"), s.destino);
        QVERIFY(retiro->Item(retiro->BuscarCodigoDefault(quality))->TarifaIda < esperado);
        // A destination before the origin has no stretch, no fares and no message.
        const std::unique_ptr<clsTarifas> alReves = cotizar(QStringLiteral("RET001"), s.origen);
        // Both ends of this quote are the same stop. The result is an empty set, and the check
        // below makes sure that the user is not shown a message for it.
        QCOMPARE(alReves->Count(), 0);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // A whole minimum is an amount, not an integer: its round trip is 180 %
    // of it rounded to the peso (15,057 gives 27,102.60, so 27,103).
    void unMinimoEnteroNoSeDivideComoEntero()
    {
        namespace I = tst_TarifasInterno;
        PreciosDePrueba p;
        const I::ServicioDemo s = I::PrimerServicio(p);
        const QString quality = p.Valor(QStringLiteral("SELECT Calidad FROM Servicios WHERE Servicio = '%1' AND Empresa = 'ZOL'")
                                            .arg(s.servicio));
        // With a rate of 0 per kilometre the minimum alone sets the fare, whatever the distance.
        // The update has to come before CargarTarifas, which quotes from this table.
        p.Sql(QStringLiteral("UPDATE Tarifas SET ValorKm = 0, Minimo = 15057, PorcentajeIdaVuelta = 180 WHERE Empresa = 'ZOL' "
                             "AND Calidad = '%1' AND FormaPago = '' AND Entidad = '' AND Agencia = ''").arg(quality));
        clsTarifas t;
        t.Empresa = QStringLiteral("ZOL");
        t.Servicio = s.servicio;
        t.Fecha = QDateTime::fromString(s.salida, QStringLiteral("dd/MM/yyyy HH:mm")).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        t.Agencia = QStringLiteral("MDP001");
        t.Origen = s.origen;
        t.Destino = s.destino;
        t.CargarTarifas();
        const clsTarifa* porDefecto = t.Item(t.BuscarCodigoDefault(quality));
        QVERIFY(porDefecto);
        QCOMPARE(porDefecto->TarifaIda, Importe::DeUnidades(15057));
        // Whole-number arithmetic would cut 27,102.60 down to 27,102, so this value tells the two
        // ways of calculating apart.
        QCOMPARE(porDefecto->TarifaIda + porDefecto->TarifaVuelta, Importe::DeUnidades(27103));
    }

    // An active promotion template that covers the service sets the general fares of the stretch it promotes
    // (one way 10,000, round trip 18,000, open return 15,000 before it), each value by its kind, a percentage
    // rounded as the template says, on both sides of each rounding; the round trip whole or the leg its
    // direction names; never below 0; only as sold by the stretch's agencies when it names any; an inactive
    // template, or a quote that leaves promotions out, sets nothing. A value set is flagged as a promotion's.
    void unaPlantillaActivaFijaLasTarifasDeSuTramo_data()
    {
        // This text goes unchanged into the VALUES list of the INSERT in the test, so its nine
        // values must keep the order of the columns there. A 0 with '%' leaves that fare alone and
        // does not flag it.
        QTest::addColumn<QString>("tramo");   // PromoValor, PromoTipo, I/V value, kind, direction, V. Ab. value, kind, rounding kind, step
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("agencia");  // the stretch's agency, empty for none
        QTest::addColumn<bool>("sinPromociones");
        QTest::addColumn<QString>("esperado");  // one way, round trip, open return; "*" after a promotion's
        // Lowering the one way to 8500 must leave the round-trip total at 18000. As the return is
        // stored as a difference, it has to grow from 8000 to 9500.
        QTest::newRow("un porcentaje") << "-15, '%', 0, '%', 'A', 0, '%', 1, 0" << "A" << "" << false
                                       << "8500* 18000 15000";
        // 10000 less 15.555 % is 8444.5; with a step of 0 it is rounded to the peso, upwards from
        // the half.
        QTest::newRow("un porcentaje a medio peso") << "-15.555, '%', 0, '%', 'A', 0, '%', 1, 0" << "A" << "" << false
                                                    << "8445* 18000 15000";
        // 8430 is nearer to 8400 than to 8500.
        QTest::newRow("de a cien, al más cercano, abajo") << "-15.7, '%', 0, '%', 'A', 0, '%', 1, 100" << "A" << "" << false
                                                         << "8400* 18000 15000";
        // 8455 is just past the middle, so the nearest hundred is 8500.
        QTest::newRow("de a cien, al más cercano, arriba") << "-15.45, '%', 0, '%', 'A', 0, '%', 1, 100" << "A" << "" << false
                                                          << "8500* 18000 15000";
        // The same 8430 as in the nearest case, but rounding kind 2 goes up to 8500.
        QTest::newRow("de a cien, hacia arriba") << "-15.7, '%', 0, '%', 'A', 0, '%', 2, 100" << "A" << "" << false
                                                << "8500* 18000 15000";
        // 8455 would round to 8500 as the nearest; rounding kind 3 goes down to 8400.
        QTest::newRow("de a cien, hacia abajo") << "-15.45, '%', 0, '%', 'A', 0, '%', 3, 100" << "A" << "" << false
                                               << "8400* 18000 15000";
        QTest::newRow("un importe") << "-500, '$', 0, '%', 'A', 0, '%', 1, 100" << "A" << "" << false << "9500* 18000 15000";
        // Kind 'T' replaces the fare instead of adjusting it. The one way may end above the round
        // trip: 25000 against 18000 is stored as a return of -7000.
        QTest::newRow("una tarifa") << "25000, 'T', 0, '%', 'A', 0, '%', 1, 100" << "A" << "" << false << "25000* 18000 15000";
        // 10000 - 10001 would be -1 and is held at 0. The zero still counts as set by the
        // promotion and keeps its flag.
        QTest::newRow("nunca bajo cero") << "-10001, '$', 0, '%', 'A', 0, '%', 1, 0" << "A" << "" << false << "0* 18000 15000";
        QTest::newRow("ida y vuelta entera") << "0, '%', 16000, 'T', 'A', 0, '%', 1, 0" << "A" << "" << false
                                             << "10000 16000* 15000";
        // The direction only chooses which leg of the round trip is adjusted. The one-way fare
        // sold by itself stays at 10000 and unflagged.
        QTest::newRow("la ida del ida y vuelta") << "0, '%', -1000, '$', 'I', 0, '%', 1, 0" << "A" << "" << false
                                                 << "10000 17000* 15000";
        // The percentage applies to the return leg alone: 18000 - 10000 = 8000, less 10 % is 7200,
        // and 10000 + 7200 = 17200. Taken on the whole round trip it would give 16200.
        QTest::newRow("la vuelta del ida y vuelta") << "0, '%', -10, '%', 'V', 0, '%', 1, 0" << "A" << "" << false
                                                    << "10000 17200* 15000";
        QTest::newRow("la vuelta abierta") << "0, '%', 0, '%', 'A', -20, '%', 1, 0" << "A" << "" << false
                                           << "10000 18000 12000*";
        // All three values would change if the template were active, so any leak shows up in the
        // result.
        QTest::newRow("inactiva") << "-15, '%', -10, '%', 'A', -20, '%', 1, 0" << "D" << "" << false << "10000 18000 15000";
        QTest::newRow("de la agencia que vende") << "-15, '%', 0, '%', 'A', 0, '%', 1, 0" << "A" << "MDP001" << false
                                                 << "8500* 18000 15000";
        // The quote is made for MDP001, so a stretch restricted to RET001 does not reach it.
        QTest::newRow("de otra agencia") << "-15, '%', 0, '%', 'A', 0, '%', 1, 0" << "A" << "RET001" << false
                                         << "10000 18000 15000";
        QTest::newRow("sin promociones") << "-15, '%', -10, '%', 'A', -20, '%', 1, 0" << "A" << "" << true
                                         << "10000 18000 15000";
    }
    void unaPlantillaActivaFijaLasTarifasDeSuTramo()
    {
        namespace I = tst_TarifasInterno;
        QFETCH(QString, tramo);
        QFETCH(QString, estado);
        QFETCH(QString, agencia);
        QFETCH(bool, sinPromociones);
        QFETCH(QString, esperado);
        PreciosDePrueba p;
        const I::ServicioDemo s = I::PrimerServicio(p);
        // QString::arg replaces only a percent sign followed by a number, so the letters of the
        // strftime pattern survive while %1 and %2 are filled in.
        const QString id = p.Valor(QStringLiteral("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '%1' AND "
                                                  "strftime('%d/%m/%Y %H:%M', Fecha) = '%2'").arg(s.servicio, s.salida));
        const QString calidad = p.Valor(QStringLiteral("SELECT Calidad FROM Servicios WHERE ServicioId = ") + id);
        // A stretch names its stops by their three-digit codes.
        const QString origen = QStringLiteral("%1").arg(s.origen.toInt(), 3, 10, QLatin1Char('0'));
        const QString destino = QStringLiteral("%1").arg(s.destino.toInt(), 3, 10, QLatin1Char('0'));
        // The minimum fixes the one way at 10000, and the percentages derive 18000 and 15000 from
        // it, round numbers that make each expected value easy to follow.
        p.Sql(QStringLiteral("UPDATE Tarifas SET ValorKm = 0, Minimo = 10000, PorcentajeIdaVuelta = 180, PorcentajeVueltaAbierta = 150 "
                             "WHERE Empresa = 'ZOL' AND Calidad = '%1' AND FormaPago = '' AND Entidad = '' AND Agencia = ''").arg(calidad));
        // The service with this template alone.
        p.Sql(QStringLiteral("UPDATE Servicios SET Promocion = '' WHERE ServicioId = %1; "
                             "DELETE FROM PromocionesPlantillasServicios WHERE ServicioId = %1; "
                             "INSERT INTO PromocionesPlantillas (Empresa, Numero, Nombre, Estado, Version, FechaDesde, FechaHasta, HoraDesde, "
                             "HoraHasta, Domingo, Lunes, Martes, Miercoles, Jueves, Viernes, Sabado, Linea, Calidad, Origen, Destino, "
                             "PasaPor, SoloTramo, RedondeoTipo, RedondeoCantidad, AltaUsuario, AltaFecha) VALUES ('ZOL', 90, 'Prueba', "
                             "'%2', 1, date(getdate()), date(getdate(), '+30 days'), '00:00', '23:59', 1, 1, 1, 1, 1, 1, 1, '', '', '', "
                             "'', '', 0, 1, 0, 'SUPERV', getdate()); "
                             "INSERT INTO PromocionesPlantillasServicios (Empresa, Numero, ServicioId) VALUES ('ZOL', 90, %1); "
                             "INSERT INTO PromocionesPlantillasTramos (Empresa, Numero, Origen, Destino, Calidad, FPago, PromoValor, "
                             "PromoTipo, IdaVueltaValor, IdaVueltaTipo, IdaVueltaSent, AbiertoValor, AbiertoTipo, RedondeoTipo, "
                             "RedondeoCantidad) VALUES ('ZOL', 90, '%3', '%4', '%5', '', %6)")
                  .arg(id, estado, origen, destino, calidad, tramo));
        // Without a row in this table the stretch applies to every agency; a single row limits it
        // to the one named.
        if (!agencia.isEmpty())
            p.Sql(QStringLiteral("INSERT INTO PromocionesPlantillasAgencias (Empresa, Numero, Origen, Destino, Calidad, FPago, Agencia) "
                                 "VALUES ('ZOL', 90, '%1', '%2', '%3', '', '%4')")
                      .arg(origen, destino, calidad, agencia));
        clsTarifas t;
        t.Empresa = QStringLiteral("ZOL");
        t.Servicio = s.servicio;
        t.Fecha = QDateTime::fromString(s.salida, QStringLiteral("dd/MM/yyyy HH:mm")).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        t.Agencia = QStringLiteral("MDP001");
        t.Origen = s.origen;
        t.Destino = s.destino;
        // Must be set before CargarTarifas, since it is part of what is asked for.
        t.NoIncluirPromociones = sinPromociones;
        t.CargarTarifas();
        // The general fare is looked up by its full key, blank form and entity, and not as the
        // default. Existe is asked first so that a missing fare fails the check below.
        const clsTarifa* general = t.Existe(calidad, QString(), QString()) ? t.Item(t.ArmarCodigo(calidad, QString(), QString())) : nullptr;
        QVERIFY(general);
        // Dividing the ten-thousandths by the scale gives whole pesos; the star carries the
        // promotion flag into the text, so amount and flag are compared together.
        const auto valor = [](const Importe& v, bool promocion) {
            return QString::number(v.Diezmilesimos() / Importe::Escala) + (promocion ? QStringLiteral("*") : QString());
        };
        // The totals are rebuilt from the stored differences, for example 8500 + 9500 = 18000, so
        // a one way changed without adjusting its return would be noticed here.
        QCOMPARE(QStringList({valor(general->TarifaIda, general->TarifaIdaP),
                              valor(general->TarifaIda + general->TarifaVuelta, general->TarifaVueltaP),
                              valor(general->TarifaIda + general->TarifaVueltaAbierta, general->TarifaVueltaAbiertaP)})
                     .join(u' '),
                 esperado);
    }

    // The fares window driven as a user drives it: the codes typed into its
    // combos, Buscar pressed; each missing choice is asked for in turn; the
    // grid shows the fares the server quotes for the stretch and agency,
    // and another origin chosen from its list brings the window back.
    void laVentanaBuscaConLosCodigosDeSusCombos()
    {
        namespace I = tst_TarifasInterno;
        PreciosDePrueba p;
        const I::ServicioDemo s = I::PrimerServicio(p);
        QVERIFY2(!s.servicio.isEmpty(), "the demo has no active service of ZOL on route 101");
        frmServiciosTarifas v;
        // The window takes its journey from these fields, so they are filled in before Cargar.
        v.EmpresaServicio = QStringLiteral("ZOL");
        // The journey as a code or a code and its name.
        v.Camino = s.camino + QStringLiteral(" - Retiro - Córdoba");
        v.Fecha = s.salida;
        v.Servicio = s.servicio;
        QVERIFY(v.Cargar());
        QVERIFY(Usuario::Mostrar(&v));
        QCOMPARE(v.txtFecha->text(), s.salida.left(10));
        // The date takes ten characters and the blank is at index 10, so the time starts at 11.
        QCOMPARE(v.txtHora->text(), s.salida.mid(11));
        QVERIFY(v.cboParadaOrigen->count() > 2);
        QCOMPARE(v.cboParadaOrigen->count(), v.cboParadaDestino->count());
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
        // Until the first search the label stands in the grid's place.
        QVERIFY(v.grdTarifas->isHidden());
        QVERIFY(!v.lblGrilla->isHidden());

        // All three empty: only the agency is asked for.
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        // Each of these comparisons expects a single text, so taking the messages has to empty the
        // list for the next press.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{QStringLiteral("Seleccione una agencia")});
        // A typed code chooses its item.
        QVERIFY(Usuario::Completar(v.cboAgencias_Items, QStringLiteral("RET001")));
        QVERIFY(v.cboAgencias_Items->currentText().startsWith(QStringLiteral("RET001 ")));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{QStringLiteral("Seleccione la parada origen desde el menu desplegable")});
        // The first stop too.
        QVERIFY(Usuario::Completar(v.cboParadaOrigen, s.origen));
        QVERIFY(v.cboParadaOrigen->currentText().startsWith(s.origen + QStringLiteral(" - ")));
        // A text that is no stop of the journey is refused as an empty one.
        QVERIFY(Usuario::Completar(v.cboParadaDestino, QStringLiteral("9999 - Ninguna")));
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{QStringLiteral("Seleccione la parada destino desde el menu desplegable")});
        // Leaving the field with Tab completes the entry, as a user would do before going on to
        // the button.
        QVERIFY(Usuario::EscribirSobre(v.cboParadaDestino, s.destino) && Usuario::Tab());
        // The log of statements sent is emptied here, so the count of calls below covers only this
        // search.
        p.odbc.Textos.clear();
        QVERIFY(Usuario::PulsarConLetra(v.cmdBuscar));
        const QList<LlamadaEnviada> llamadas = p.Llamadas(QStringLiteral("Servicios_ObtenerTarifas2"));
        QCOMPARE(llamadas.size(), 1);
        // Only the codes travel to the server, without the names the combos show beside them, and
        // the date goes year first.
        QCOMPARE(llamadas[0].argumentos,
                 (QStringList{"ZOL", s.servicio,
                              QDateTime::fromString(s.salida, "dd/MM/yyyy HH:mm").toString("yyyy-MM-dd HH:mm"), "RET001",
                              s.origen, s.destino, "0", "0"}));
        QVERIFY(v.grdTarifas->MaxRows() > 0);
        QVERIFY(!v.grdTarifas->isHidden());
        // A finished search blocks a second one until something changes: Buscar is disabled and
        // Limpiar enabled.
        QVERIFY(!v.cmdBuscar->isEnabled());
        QVERIFY(v.cmdLimpiar->isEnabled());
        // One row per fare, with no heading or blank rows counted.
        QVERIFY(v.TarifasActuales()->Count() == v.grdTarifas->MaxRows());
        // The grid shows the one-way fare the server quotes, as money.
        const clsTarifa* primera = v.TarifasActuales()->Item(1);
        QVERIFY(primera);
        // The fare is looked for in column 4 of all the rows, so the check does not depend on
        // where the grid puts it.
        bool mostrada = false;
        for (int f = 1; f <= v.grdTarifas->MaxRows(); ++f)
            mostrada = mostrada || v.grdTarifas->GetText(4, f) == primera->TarifaIda.Mostrado();
        QVERIFY2(mostrada, qPrintable(primera->TarifaIda.Mostrado()));

        // Choosing another origin from its list goes back to ready, the other combos kept.
        QVERIFY(Usuario::ElegirDeLista(v.cboParadaOrigen, v.cboParadaOrigen->itemText(1)));
        QCOMPARE(v.grdTarifas->MaxRows(), 0);
        QVERIFY(v.cmdBuscar->isEnabled());
        QVERIFY(!v.cboAgencias_Items->currentText().isEmpty());
        QVERIFY(Usuario::Pulsar(v.cmdBuscar));
        QVERIFY(Usuario::Pulsar(v.cmdLimpiar));
        QVERIFY(v.cboParadaOrigen->currentText().isEmpty());
        QVERIFY(v.cboParadaDestino->currentText().isEmpty());
        QVERIFY(v.cboAgencias_Items->currentText().isEmpty());
        // Limpiar empties the three combos but does not go back to the opening state: the grid
        // stays in view instead of giving way to the label.
        QVERIFY(!v.grdTarifas->isHidden());
    }
};

ZOLM_PRUEBA(PruebaTarifas)

#include "tst_Tarifas.moc"
