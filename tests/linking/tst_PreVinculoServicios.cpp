// The pre-link of two services: the dialog in its four modes on the demo's
// pairs, the seat marks, the toggling of the division, the modification, the
// execution in one batch and the cancellation, against the embedded server.
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "RechazoServidor.h"
#include "Usuario.h"
#include "VinculosDePrueba.h"

namespace {
namespace tst_PreVinculoServiciosInterno {

using E = DivisionButacas::Estado;

// A departure as the calls take it.
QString EnLlamada(const QString& diaPrimero)
{
    // Par() gives departures day first and the calls carry them month first, so day 5 of month 3
    // at 08:30 goes in as 05/03 and comes out as 03/05. Text in another form does not parse and
    // comes back empty.
    return QDateTime::fromString(diaPrimero, "dd/MM/yyyy HH:mm").toString("MM/dd/yyyy HH:mm");
}

// The names of the dialog's buttons on view, in the fixed order of the loop, so an expected list
// must name them in that same order: cmdAceptar, cmdVincular, cmdDesvincular, cmdCancelar,
// cmdVolver.
QStringList Visibles(const frmServiciosVincularModCon& d)
{
    QStringList r;
    // isVisibleTo asks whether the button would show once its dialog does. Several tests never
    // show the dialog, and there isVisible would be false for all five.
    for (const QPushButton* b : {d.cmdAceptar, d.cmdVincular, d.cmdDesvincular, d.cmdCancelar, d.cmdVolver})
        if (b->isVisibleTo(&d))
            r << b->objectName();
    return r;
}

// The seat numbers a query answers, one per row, in board order.
QStringList Numeros(const VinculosDePrueba& v, const QString& sql)
{
    // The query goes in as a subquery with the sort added at its end, so it must name its column
    // Butaca and carry no ORDER BY of its own. With no rows group_concat gives null, coalesce
    // makes it an empty text, and the split then drops the empty part: no rows give an empty list,
    // not a list of one empty number.
    const QString lista = v.Valor("SELECT coalesce(group_concat(Butaca), '') FROM (" + sql + " ORDER BY Butaca)");
    return lista.split(',', Qt::SkipEmptyParts);
}

// A seat list as the calls carry it: each number filled to three digits and joined with no
// separator, so seats 5 and 23 give "005023". A number of more than three digits would not be cut
// and would shift those after it.
QString Lista(const QStringList& numeros)
{
    QString r;
    for (const QString& n : numeros)
        r += n.rightJustified(3, '0');
    return r;
}

// Where a seat lies on side 1's map.
DivisionButacas::Posicion En(const frmServiciosVincularModCon& d, const QString& butaca)
{
    // A seat that is not on the map gives a default position instead of a failure, so callers
    // should pass a number they know is there. The same position serves both sides, because a seat
    // and its mirror share floor, column and row.
    return d.Tablero.Ubicar(butaca).value_or(DivisionButacas::Posicion{});
}

// The state of the cell at the seat's position on the given side. It goes by place and not by the
// number written there, so it still reads the mirror after a test has changed the mirror's number.
E EstadoDe(const frmServiciosVincularModCon& d, int lado, const QString& butaca)
{
    const auto p = En(d, butaca);
    return d.Tablero.EstadoCelda(d.Tablero.Grilla(lado, p.Piso), p.Columna, p.Fila);
}

// Paints a state straight into the cell, with no gesture, so a test can set up combinations the
// toggle would not produce. A test that needs a given mirror state paints the mirror with a second
// call.
void Poner(frmServiciosVincularModCon& d, int lado, const QString& butaca, E estado)
{
    const auto p = En(d, butaca);
    d.Tablero.Pintar(d.Tablero.Grilla(lado, p.Piso), p.Columna, p.Fila, estado);
}

// A mouse gesture over one seat of a side: its cell selected, then released.
void Marcar(frmServiciosVincularModCon& d, int lado, const QString& butaca)
{
    // The dialog acts on the release, over the block selected at that moment, so the selection
    // must be set before MouseUp is emitted. From and to are the same cell, which makes it a block
    // of one seat.
    const auto p = En(d, butaca);
    vaSpread* g = d.Tablero.Grilla(lado, p.Piso);
    g->SetSelection(p.Columna, p.Fila, p.Columna, p.Fila);
    emit g->MouseUp(1, 0, 0, 0);
}

} // namespace tst_PreVinculoServiciosInterno
} // namespace

// Each test builds its own VinculosDePrueba, so what one stores never reaches the next. The dialog
// is declared after it and is therefore destroyed first, while NEEDED1::Aplicacion still points to
// a live application object. Sides are indexes: 0 is service 1 and 1 is service 2.
class PruebaPreVinculoServicios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each operation letter on a pre-link, a link and a service in none: the
    // caption, the buttons and whether seats can be changed.
    void losModosYSusTitulos_data()
    {
        // An empty tipo stands for a pair in no link at all; the test makes it from a pre-linked
        // one. The captions are compared whole, including the two spaces after "Servicios".
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("botones");
        QTest::addColumn<bool>("editable");
        // Of these rows this is the one whose seats can be changed: a pre-link opened with "M".
        QTest::newRow("modificar") << "P" << "M" << "Servicios  - Pre-Vinculación (MODIFICACIÓN)"
                                   << QStringList{"cmdAceptar", "cmdCancelar"} << true;
        QTest::newRow("consultar") << "P" << "C" << "Servicios  - Pre-Vinculación (CONSULTA)" << QStringList{"cmdVolver"} << false;
        QTest::newRow("desvincular") << "P" << "B" << "Servicios  - Pre-Vinculación (BAJA)"
                                     << QStringList{"cmdDesvincular", "cmdCancelar"} << false;
        QTest::newRow("vincular") << "P" << "V" << "Servicios  - Pre-Vinculación (VINCULACIÓN)"
                                  << QStringList{"cmdVincular", "cmdCancelar"} << false;
        // The same letter "C" over an executed link changes the caption from Pre-Vinculación to
        // Vinculación; the button stays the same.
        QTest::newRow("un vinculo ejecutado") << "V" << "C" << "Servicios  - Vinculación (CONSULTA)" << QStringList{"cmdVolver"}
                                              << false;
        // Without a link the caption is the same for both letters and no action is offered, even
        // in "M". The letter still decides the way out: cmdCancelar for "M", cmdVolver for "C".
        QTest::newRow("sin vinculo: solo cancelar") << "" << "M" << "Servicios  - (ALTA)" << QStringList{"cmdCancelar"} << false;
        QTest::newRow("sin vinculo: solo volver") << "" << "C" << "Servicios  - (ALTA)" << QStringList{"cmdVolver"} << false;
    }
    void losModosYSusTitulos()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        QFETCH(QString, tipo);
        QFETCH(QString, operacion);
        QFETCH(QString, titulo);
        QFETCH(QStringList, botones);
        QFETCH(bool, editable);
        VinculosDePrueba v;
        // Par() reads through ServiciosVinculaciones, so the pair has to be fetched while its link
        // row exists; the row is deleted afterwards, and before the dialog loads.
        ParVinculado p = v.Par("ZOL", tipo.isEmpty() ? "P" : tipo);
        if (tipo.isEmpty())
            v.Sql(QString("DELETE FROM ServiciosVinculaciones WHERE Servicio1Id = %1").arg(p.id1));
        auto d = v.Abrir(p, operacion);
        QCOMPARE(d->windowTitle(), titulo);
        QCOMPARE(I::Visibles(*d), botones);
        QCOMPARE(d->Tablero.Editable(), editable);
        // The frame of service 2 is on view just when there is a link to show, so its labels are
        // checked under the same condition.
        QCOMPARE(d->fraServicio2->isVisibleTo(d.get()), !tipo.isEmpty());
        QCOMPARE(d->lblFechaServicio1->text(), p.fecha1);
        if (!tipo.isEmpty()) {
            QCOMPARE(d->lblCodigoServicio2->text(), p.servicio2);
            QCOMPARE(d->lblFechaServicio2->text(), p.fecha2);
        }
        // Opening the dialog is not a success: GetExito() stays false until an operation has gone
        // through.
        QVERIFY(!d->GetExito());
    }

    // The marks follow the server: sold, reserved and stocked seats of each
    // service, the seats it gives the other (its "V" stock) assigned, and
    // what the other one holds selected where this one has it free.
    void laCargaMarcaLasButacasDelServidor()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        auto d = v.Abrir(p, "C");
        // The "V" has two meanings in these queries: as TipoStock it marks a seat given to the
        // other service, as Estado of a row in ServiciosButacasTramos it marks a sold one.
        const auto consulta = [&](qint64 id, const QString& donde) {
            return I::Numeros(v, QString("SELECT Butaca FROM ServiciosButacasTipo WHERE ServicioId = %1 AND %2").arg(id).arg(donde));
        };
        // A seat can have several rows in ServiciosButacasTramos, hence the DISTINCT: the map
        // paints it once, and repeated numbers would break the comparison.
        const auto vendidas = [&](qint64 id) {
            return I::Numeros(v, QString("SELECT DISTINCT Butaca FROM ServiciosButacasTramos WHERE ServicioId = %1 AND Estado = 'V'")
                                     .arg(id));
        };
        // Both sides follow one rule with the roles exchanged: id is the service on this map and
        // otro the one on the other map.
        for (int lado : {0, 1}) {
            const qint64 id = lado == 0 ? p.id1 : p.id2, otro = lado == 0 ? p.id2 : p.id1;
            QCOMPARE(Butacas(d->Tablero, lado, I::E::Asignada), consulta(id, "TipoStock = 'V'"));
            QCOMPARE(Butacas(d->Tablero, lado, I::E::Boleto), vendidas(id));
            // Seats with TipoStock "V" are left out here although they may have an agency, because
            // they were already counted as assigned.
            QCOMPARE(Butacas(d->Tablero, lado, I::E::Stock), consulta(id, "AgenciaStock IS NOT NULL AND TipoStock <> 'V'"));
            // What the other service gives this one and this one did not sell is kept here.
            QStringList propias = consulta(otro, "TipoStock = 'V'");
            // Sold, reserved and stocked seats keep their own mark over the selection. If the
            // other service gives 5, 12 and 23 and this one has sold 12, the seats expected as
            // selected are 5 and 23.
            for (const QString& n : Butacas(d->Tablero, lado, I::E::Boleto) + Butacas(d->Tablero, lado, I::E::Reserva)
                                        + Butacas(d->Tablero, lado, I::E::Stock))
                propias.removeAll(n);
            QCOMPARE(Butacas(d->Tablero, lado, I::E::Seleccionada), propias);
            // Guards against a comparison of two empty lists, which would pass without proving
            // anything.
            QVERIFY(!Butacas(d->Tablero, lado, I::E::Seleccionada).isEmpty());
            QVERIFY(d->Tablero.DivisionCompleta(lado));
        }
        // Lista1 holds the seats of service 1 with rows in ServiciosButacasTramos plus those with
        // agency stock. The two counts are added, so a seat found in both counts twice: 20 and 4
        // make 24 whatever their overlap. The single arg fills both uses of %1.
        QCOMPARE(d->Lista1.size(), v.Valor(QString("SELECT (SELECT count(DISTINCT Butaca) FROM ServiciosButacasTramos WHERE "
                                                   "ServicioId = %1) + (SELECT count(*) FROM ServiciosButacas WHERE ServicioId = %1 "
                                                   "AND AgenciaStock IS NOT NULL)")
                                               .arg(p.id1))
                                        .toInt());
        QVERIFY(!d->Tablero.Conflicto);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // The toggle of one seat, by what it and its mirror on the other map are.
    void alternarUnaButaca_data()
    {
        using E = DivisionButacas::Estado;
        // The first two states are painted before the gesture and the last two are expected after
        // it. lado is the map that receives the gesture, and the mirror is the same cell on the
        // other one.
        QTest::addColumn<int>("lado");
        QTest::addColumn<E>("antes");
        QTest::addColumn<E>("espejoAntes");
        QTest::addColumn<bool>("mismoNumero");
        QTest::addColumn<E>("despues");
        QTest::addColumn<E>("espejoDespues");
        // Taking a free seat assigns its mirror even when that one was sold or reserved: the mark
        // there is replaced.
        QTest::newRow("libre: seleccionada, el espejo asignado") << 0 << E::Libre << E::Boleto << true << E::Seleccionada << E::Asignada;
        QTest::newRow("desde el servicio 2") << 1 << E::Libre << E::Reserva << true << E::Seleccionada << E::Asignada;
        // Releasing a selected seat frees both cells. The next row shows that the mirror does not
        // get back the ticket mark it had: it ends free too.
        QTest::newRow("seleccionada: libre, el espejo libre") << 0 << E::Seleccionada << E::Asignada << true << E::Libre << E::Libre;
        QTest::newRow("seleccionada sobre un boleto") << 1 << E::Seleccionada << E::Boleto << true << E::Libre << E::Libre;
        // From here to the conflict row the seat is in a state that the gesture leaves alone, so
        // neither cell may change.
        QTest::newRow("boleto: nada") << 0 << E::Boleto << E::Libre << true << E::Boleto << E::Libre;
        QTest::newRow("reserva: nada") << 0 << E::Reserva << E::Libre << true << E::Reserva << E::Libre;
        QTest::newRow("asignada: nada") << 1 << E::Asignada << E::Seleccionada << true << E::Asignada << E::Seleccionada;
        QTest::newRow("stock: nada") << 0 << E::Stock << E::Libre << true << E::Stock << E::Libre;
        QTest::newRow("conflicto: nada") << 1 << E::Conflicto << E::Libre << true << E::Conflicto << E::Libre;
        // The mirror follows only if it carries the same number. Here its cell reads 99 and not
        // 23, so the seat is selected and the mirror stays free.
        QTest::newRow("el espejo con otro numero no cambia") << 0 << E::Libre << E::Libre << false << E::Seleccionada << E::Libre;
    }
    void alternarUnaButaca()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        using E = DivisionButacas::Estado;
        QFETCH(int, lado);
        QFETCH(E, antes);
        QFETCH(E, espejoAntes);
        QFETCH(bool, mismoNumero);
        QFETCH(E, despues);
        QFETCH(E, espejoDespues);
        VinculosDePrueba v;
        auto d = v.Abrir(v.Par("ZOL", "P"), "M");
        // Any seat drawn on both maps would do, since its two cells are painted over before the
        // gesture.
        const QString butaca = "23";
        I::Poner(*d, lado, butaca, antes);
        I::Poner(*d, 1 - lado, butaca, espejoAntes);
        if (!mismoNumero) {
            const auto p = I::En(*d, butaca);
            // The number is changed after both cells are painted. Seats are located on side 1's
            // map and this row renames the cell on side 2's, so the seat is still found
            // afterwards.
            d->Tablero.Grilla(1 - lado, p.Piso)->SetText(p.Columna, p.Fila, "99");
        }
        I::Marcar(*d, lado, butaca);
        QCOMPARE(I::EstadoDe(*d, lado, butaca), despues);
        QCOMPARE(I::EstadoDe(*d, 1 - lado, butaca), espejoDespues);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        // Toggling is local to the dialog: nothing goes to the server until a button is pressed.
        QVERIFY(v.odbc.Textos.isEmpty());
    }

    // One gesture over a block inverts each seat on its own; with the
    // conflict flag set, or outside "M", no gesture changes anything.
    void unBloqueYLosBloqueos()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        auto d = v.Abrir(p, "M");
        const QStringList seleccionadas = Butacas(d->Tablero, 1, I::E::Seleccionada);
        const QStringList libresAntes = Butacas(d->Tablero, 1, I::E::Libre);
        // Two are needed: the second is freed by hand to mix the block, and the first is used
        // below in the "C" dialog.
        QVERIFY(seleccionadas.size() >= 2);
        I::Poner(*d, 1, seleccionadas[1], I::E::Libre);
        // The whole map at once.
        for (vaSpread* g : {d->grdDistribucionAlta2}) {
            g->SetSelection(1, 1, g->MaxCols(), g->MaxRows());
            emit g->MouseUp(2, 0, 0, 0);
        }
        // With 5, 9 and 14 selected and 9 freed by hand, the gesture selects 9 and frees 5 and 14:
        // two free seats, one less than the three at the start. Seats that were free from the
        // beginning become selected as well. The lists are compared in board order, so the freed
        // seat must come before those.
        QCOMPARE(Butacas(d->Tablero, 1, I::E::Seleccionada), QStringList{seleccionadas[1]} + libresAntes);
        QCOMPARE(Butacas(d->Tablero, 1, I::E::Libre).size(), seleccionadas.size() - 1);

        // A snapshot of what service 1 gives and what service 2 has selected, the two lists a
        // gesture on these seats would alter.
        const QString antes = d->Tablero.Lista(0, I::E::Asignada) + "|" + d->Tablero.Lista(1, I::E::Seleccionada);
        // The flag is set by hand, with no red seat on the map, to show that the flag alone blocks
        // the gestures on both sides.
        d->Tablero.Conflicto = true;
        I::Marcar(*d, 1, seleccionadas[1]);
        I::Marcar(*d, 0, seleccionadas[1]);
        QCOMPARE(d->Tablero.Lista(0, I::E::Asignada) + "|" + d->Tablero.Lista(1, I::E::Seleccionada), antes);

        // The gestures above were never sent, so this dialog loads the stored division, where the
        // first seat is selected again and a working toggle would have freed it.
        auto consulta = v.Abrir(p, "C");
        const QString vistas = consulta->Tablero.Lista(1, I::E::Seleccionada);
        I::Marcar(*consulta, 1, seleccionadas[0]);
        QCOMPARE(consulta->Tablero.Lista(1, I::E::Seleccionada), vistas);
    }

    // A seat of service 2 that service 1 holds as agency stock turns red and
    // blocks the division, without a message.
    void elStockDelServicio1EnConflicto()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        // The lowest stocked seat of service 1 that is not given to service 2. Without one there
        // is nothing to collide, so the check below stops the test with its reason.
        const QString butaca = v.Valor(QString("SELECT min(Butaca) FROM ServiciosButacasTipo WHERE ServicioId = %1 AND "
                                               "AgenciaStock IS NOT NULL AND TipoStock <> 'V'")
                                           .arg(p.id1));
        QVERIFY2(!butaca.isEmpty(), "The demo's linked service has no stocked seat");
        // The row has to be gone before Abrir, because the dialog computes its marks and the
        // conflict flag while it loads.
        v.Sql(QString("DELETE FROM ServiciosButacasVinculo WHERE ServicioId = %1 AND Butaca = %2").arg(p.id2).arg(butaca));
        auto d = v.Abrir(p, "M");
        QCOMPARE(Butacas(d->Tablero, 1, I::E::Conflicto), QStringList{butaca});
        QVERIFY(d->Tablero.Conflicto);
        // A selected seat would turn free under a working toggle, so finding it still selected
        // proves that the conflict blocks the whole map and not just the red seat.
        const QString libre = Butacas(d->Tablero, 1, I::E::Seleccionada).value(0);
        I::Marcar(*d, 1, libre);
        QCOMPARE(I::EstadoDe(*d, 1, libre), I::E::Seleccionada);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // The three checks of "Aceptar", in order; none sends anything.
    void aceptarVerificaLaDivision_data()
    {
        // arreglo names the change made to the maps before the press; the test turns it into
        // repainted seats. Each row must yield its one message.
        QTest::addColumn<QString>("arreglo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("nada para el servicio 2") << "sin asignadas" << "Debe seleccionar butacas en el segundo Servicio para Pre-Vincular.";
        QTest::newRow("una libre en el servicio 1") << "libre 1" << "Existen butacas sin seleccionar en el Servicio 1.";
        QTest::newRow("una libre en el servicio 2") << "libre 2" << "Existen butacas sin seleccionar en el Servicio 2.";
        // No seat is free in this row, yet the message is that of a free one: service 2 must also
        // keep some selected or stocked seat, and sold ones do not count for that.
        QTest::newRow("el servicio 2 sin butacas propias") << "nada propio 2" << "Existen butacas sin seleccionar en el Servicio 2.";
    }
    void aceptarVerificaLaDivision()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        QFETCH(QString, arreglo);
        QFETCH(QString, mensaje);
        VinculosDePrueba v;
        auto d = v.Abrir(v.Par("ZOL", "P"), "M");
        // The assigned seats become tickets and not free ones, so the map of service 1 has no free
        // seat that could bring up another message. Butacas returns a finished list, so repainting
        // inside the loop does not disturb it.
        if (arreglo == "sin asignadas")
            for (const QString& n : Butacas(d->Tablero, 0, I::E::Asignada))
                I::Poner(*d, 0, n, I::E::Boleto);
        if (arreglo == "libre 1")
            I::Poner(*d, 0, Butacas(d->Tablero, 0, I::E::Seleccionada).value(0), I::E::Libre);
        // A sold seat is freed here, and on the map of service 2 alone; the map of service 1 keeps
        // its marks, so its check is passed first.
        if (arreglo == "libre 2")
            I::Poner(*d, 1, Butacas(d->Tablero, 1, I::E::Boleto).value(0), I::E::Libre);
        if (arreglo == "nada propio 2")
            for (I::E e : {I::E::Seleccionada, I::E::Stock})
                for (const QString& n : Butacas(d->Tablero, 1, e))
                    I::Poner(*d, 1, n, I::E::Boleto);
        d->cmdAceptar->click();
        // Exactly one text: the checks stop at the first that fails.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(v.odbc.Textos.isEmpty());
        QVERIFY(!d->GetExito());
    }

    // A seat handed from one service to the other: the eleven arguments,
    // the "000" lists, and the division the server keeps, as the dialog
    // shows it when opened again.
    void modificarLaDivision()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        auto d = v.Abrir(p, "M");
        // A seat service 1 keeps goes to service 2.
        const QString butaca = Butacas(d->Tablero, 0, I::E::Seleccionada).value(0);
        QVERIFY(!butaca.isEmpty());
        // Handing a seat over takes two gestures. The first releases it from service 1 and leaves
        // both cells free; the second selects it for service 2, which marks it assigned on the map
        // of service 1.
        I::Marcar(*d, 0, butaca);
        QCOMPARE(I::EstadoDe(*d, 1, butaca), I::E::Libre);
        I::Marcar(*d, 1, butaca);
        QCOMPARE(I::EstadoDe(*d, 0, butaca), I::E::Asignada);
        d->cmdAceptar->click();
        const QList<LlamadaVista> llamadas = v.Llamadas("Servicios_Vinculacion_Modifica");
        QCOMPARE(llamadas.size(), 1);
        const QString b = I::Lista({butaca});
        // Only the seat that changed hands travels, not the whole division: seat 7 would go as
        // "007" in the two middle lists, with the outer two empty. The agency and the user are
        // those of the session.
        QCOMPARE(llamadas[0].argumentos, (QStringList{"ZOL", p.servicio1, I::EnLlamada(p.fecha1), p.servicio2, I::EnLlamada(p.fecha2),
                                                      "RET001", "SUPERV", "", b, b, ""}));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Modificación de Pre-Vinculación Exitosa."});
        QVERIFY(d->GetExito());
        QVERIFY(!d->isVisible());
        // The given seat must be "V" stock in service 1 and nowhere else in the pair. If service 2
        // still had it too, the query would answer two ids joined by a comma.
        QCOMPARE(v.Valor(QString("SELECT group_concat(ServicioId) FROM ServiciosButacasTipo WHERE Butaca = %1 AND TipoStock = 'V' "
                                 "AND ServicioId IN (%2, %3)")
                             .arg(butaca)
                             .arg(p.id1)
                             .arg(p.id2)),
                 QString::number(p.id1));
        // A new dialog reads its marks from the server, so this checks what was stored and not
        // what the first dialog had painted.
        auto otra = v.Abrir(p, "C");
        QCOMPARE(I::EstadoDe(*otra, 0, butaca), I::E::Asignada);
        QCOMPARE(I::EstadoDe(*otra, 1, butaca), I::E::Seleccionada);
    }

    // A refused modification keeps the dialog and its maps.
    void unaModificacionRechazada()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        auto d = v.Abrir(p, "M");
        // Meanwhile another user executed the link.
        v.Sql(QString("UPDATE ServiciosVinculaciones SET Tipo = 'V' WHERE Servicio1Id = %1").arg(p.id1));
        // The dialog was loaded while the pair was still a pre-link, so it learns of the change
        // from the answer to its own call. The list is kept to see that the refusal does not
        // repaint the map.
        const QString antes = d->Tablero.Lista(0, I::E::Seleccionada);
        d->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Los servicios ya se encuentran vinculados"});
        QVERIFY(!d->GetExito());
        QCOMPARE(d->Tablero.Lista(0, I::E::Seleccionada), antes);
    }

    // The user presses the mode's button with the mouse (and Yes): the
    // modification, the execution (refused by its link call, or by a
    // driver error in one of its passenger rows) and the removal; the
    // server refuses: its message alone after the question, the dialog open
    // with both maps as they were, nothing stored.
    void unaOperacionRechazadaQuedaComoEstaba_data()
    {
        // forma travels as an int and is turned back into RechazoServidor::Forma in the test. An
        // empty pregunta means that the mode sends without asking first.
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("pregunta");
        using F = RechazoServidor::Forma;
        QTest::newRow("modificar") << "M" << "Servicios_Vinculacion_Modifica" << int(F::Respuesta) << "";
        QTest::newRow("modificar, por un error") << "M" << "Servicios_Vinculacion_Modifica" << int(F::Error) << "";
        QTest::newRow("vincular") << "V" << "Servicios_Vinculacion_Vincular" << int(F::Respuesta)
                                  << "¿ Desea vincular los Servicios de la Empresa ZOL ?";
        // Here the link call itself is not the one that fails: an error in a passenger row sent
        // with it must undo the whole execution.
        QTest::newRow("vincular, un error en una fila") << "V" << "Servicios_Revoleo_Tmp_Ins2" << int(F::Error)
                                                        << "¿ Desea vincular los Servicios de la Empresa ZOL ?";
        QTest::newRow("desvincular") << "B" << "Servicios_Vinculacion_Desvincular" << int(F::Respuesta)
                                     << "¿ Desea desvincular los Servicios de la Empresa ZOL ?";
    }
    void unaOperacionRechazadaQuedaComoEstaba()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        QFETCH(QString, operacion);
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        QFETCH(QString, pregunta);
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        auto d = v.Abrir(p, operacion);
        QVERIFY(Usuario::Mostrar(d.get()));
        // Four lists, the selected and the assigned seats of each side, read anew at each call, so
        // calling it before and after the press compares the maps.
        const auto mapas = [&] {
            QStringList r;
            for (int lado : {0, 1})
                for (I::E e : {I::E::Seleccionada, I::E::Asignada})
                    r << d->Tablero.Lista(lado, e);
            return r;
        };
        const QStringList antes = mapas();
        // Taken once the dialog is loaded, so a difference at the end can come only from the
        // refused operation.
        const auto huellas = v.servidor.Huellas();
        const QString mensaje = "Otro usuario cambió la vinculación de los servicios";
        // The hooks are cleared before the answer is prepared; the other way round the cleaning
        // could take the answer with it.
        Pruebas::LimpiarGanchos();
        if (!pregunta.isEmpty())
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
        {
            // The refusal lasts as long as this object, hence the inner block: the count is read
            // while it lives, and the comparisons after the block run with the server answering
            // normally again.
            RechazoServidor r(procedimiento, mensaje, RechazoServidor::Forma(forma));
            QPushButton* boton = operacion == "M" ? d->cmdAceptar : operacion == "V" ? d->cmdVincular : d->cmdDesvincular;
            QVERIFY(Usuario::Pulsar(boton));
            QCOMPARE(r.Rechazadas(), 1);
        }
        // The parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(Pruebas::TextosMostrados(), (pregunta.isEmpty() ? QStringList{mensaje} : QStringList{pregunta, mensaje}));
        QVERIFY(d->isVisible());
        QVERIFY(!d->GetExito());
        QCOMPARE(mapas(), antes);
        QCOMPARE(v.servidor.Huellas(), huellas);
    }

    // The execution: the passengers of both services as move rows and the
    // link, in one text; the seats shown assigned go as the two lists.
    void vincularEnUnSoloLote()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        auto d = v.Abrir(p, "V");
        // One move row is expected for each row that the two services have in
        // ServiciosButacasTramos; the count is taken before the execution changes them.
        const int items = v.Valor(QString("SELECT count(*) FROM ServiciosButacasTramos WHERE ServicioId IN (%1, %2)")
                                      .arg(p.id1)
                                      .arg(p.id2))
                              .toInt();
        QVERIFY(items > 0);
        // The lists are read before the press, as they are what the link call has to carry.
        const QString asignadas1 = d->Tablero.Lista(0, I::E::Asignada), asignadas2 = d->Tablero.Lista(1, I::E::Asignada);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        d->cmdVincular->click();
        // Textos() gives a text once however many times it calls the procedure. One text for the
        // link, and the same list for the move rows, means that they all travelled in a single
        // batch and stand or fall together.
        const QStringList lotes = v.Textos("Servicios_Vinculacion_Vincular");
        QCOMPARE(lotes.size(), 1);
        QCOMPARE(v.Textos("Servicios_Revoleo_Tmp_Ins2"), lotes);
        QStringList orden;
        for (const LlamadaVista& l : v.Llamadas())
            if (!l.procedimiento.startsWith("Servicios_Vincular_Revoleo_Cargar"))
                orden << l.procedimiento;
        // The deletion goes first, so rows left by an earlier attempt are not moved again, and the
        // link goes last, when all its rows are in place. The loading calls are left out of this
        // order.
        QCOMPARE(orden.first(), QString("Servicios_Revoleo_Tmp_Del"));
        QCOMPARE(orden.last(), QString("Servicios_Vinculacion_Vincular"));
        QCOMPARE(orden.count("Servicios_Revoleo_Tmp_Ins2"), items);
        const LlamadaVista fila = v.Llamadas("Servicios_Revoleo_Tmp_Ins2").constFirst();
        QCOMPARE(fila.argumentos.size(), 17);
        QCOMPARE(fila.argumentos[0], QString("ZOL"));
        QCOMPARE(fila.argumentos[2].size(), 1);
        QCOMPARE(fila.argumentos[3], QString("ZOL"));
        QCOMPARE(fila.argumentos[4], I::EnLlamada(p.fecha2));
        // The service code goes filled with spaces to four characters: "12" becomes "12" and two
        // spaces. The first row already names service 2 and its departure.
        QCOMPARE(fila.argumentos[5], p.servicio2.leftJustified(4, ' '));
        for (int i : {11, 12, 13, 14})
            QCOMPARE(fila.argumentos[i].size(), 3);
        const LlamadaVista vinculo = v.Llamadas("Servicios_Vinculacion_Vincular").constFirst();
        // The first argument is skipped here; the rest are the pair, the session's agency and
        // user, and the seats assigned on each side.
        QCOMPARE(vinculo.argumentos.mid(1), (QStringList{"ZOL", p.servicio1, I::EnLlamada(p.fecha1), p.servicio2, I::EnLlamada(p.fecha2),
                                                         "RET001", "SUPERV", asignadas1, asignadas2}));
        // ZOL numbers its departures by itself: no departure-order question.
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿ Desea vincular los Servicios de la Empresa ZOL ?", "Vinculación Exitosa."}));
        QVERIFY(d->GetExito());
        QVERIFY(!d->isVisible());
        const QString estados =
            v.Valor(QString("SELECT group_concat(VinculacionEstado) FROM Servicios WHERE ServicioId IN (%1, %2)").arg(p.id1).arg(p.id2));
        QCOMPARE(estados, QString("V,V"));
        QCOMPARE(v.Valor(QString("SELECT Tipo FROM ServiciosVinculaciones WHERE Servicio1Id = %1").arg(p.id1)), QString("V"));
        // The count taken before covered both services, so finding all of it under service 2 shows
        // that the rows of service 1 moved there and none was lost or doubled.
        QCOMPARE(v.Valor(QString("SELECT count(*) FROM ServiciosButacasTramos WHERE ServicioId = %1").arg(p.id2)), QString::number(items));
    }

    // A refused execution leaves the dialog open; the next press sends the
    // moves anew, none twice.
    void unReintentoNoRepiteFilas()
    {
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        auto d = v.Abrir(p, "V");
        // The lambda holds this flag by reference, so setting it to false later stops the
        // rewriting without replacing the function.
        bool rechazar = true;
        v.odbc.Reescribir = [&rechazar](const QString& t) {
            // The first time, the link call is made to name another pre-link.
            return rechazar && t.contains("Servicios_Vinculacion_Vincular") ? QString(t).replace("Vincular (", "Vincular (99") : t;
        };
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        d->cmdVincular->click();
        // The 99 is put in front of the id: 12 becomes 9912, a pre-link the server does not have.
        // The question is text 0 and the refusal text 1, and its first 20 characters end in the
        // leading 9 of that id.
        QCOMPARE(Pruebas::TextosMostrados().value(1).left(20), QString("La Pre-Vinculación 9"));
        QVERIFY(!d->GetExito());
        QVERIFY(!v.Valor(QString("SELECT Tipo FROM ServiciosVinculaciones WHERE Servicio1Id = %1").arg(p.id1)).contains('V'));
        // The rows of the refused attempt are counted before the texts are cleared; the second
        // attempt, counted alone, must send the same number after a single deletion.
        const int primera = v.Llamadas("Servicios_Revoleo_Tmp_Ins2").size();
        v.Limpiar();
        rechazar = false;
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        d->cmdVincular->click();
        QCOMPARE(v.Llamadas("Servicios_Revoleo_Tmp_Ins2").size(), primera);
        QCOMPARE(v.Llamadas("Servicios_Revoleo_Tmp_Del").size(), 1);
        QVERIFY(d->GetExito());
    }

    // Answering no sends nothing.
    void noVincularNiDesvincular()
    {
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        // Both turns use the same pair, which is possible because a "no" stores nothing. Abrir
        // clears the texts of the load, so an empty list means that the press sent nothing.
        for (const char* op : {"V", "B"}) {
            auto d = v.Abrir(p, op);
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            (QString(op) == "V" ? d->cmdVincular : d->cmdDesvincular)->click();
            QVERIFY(v.odbc.Textos.isEmpty());
            QVERIFY(d->isVisible() || !d->GetExito());
        }
    }

    // After the link, a company that does not number its departures by
    // itself is asked for service 2's order; the order goes as typed and the
    // server's answer is shown.
    void elOrdenDeSalidaDelServicio2_data()
    {
        // cambiar is the answer to the question, orden the text typed in the box, despues the
        // messages that follow, and grabado whether the service ends with order 77.
        QTest::addColumn<bool>("cambiar");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QStringList>("despues");
        QTest::addColumn<bool>("grabado");
        QTest::newRow("un numero") << true << "77" << QStringList{} << true;
        // The quote must reach the server as typed, so this row also checks that it does not break
        // the text of the call.
        QTest::newRow("un texto que no es numero") << true << "7'b" << QStringList{} << false;
        // The text has 14 characters against a limit of 10. It is sent all the same, and the
        // refusal comes back as one more message.
        QTest::newRow("un texto demasiado largo") << true << "Dársena 12 bis"
                                                  << QStringList{"El orden de salida no puede tener más de 10 caracteres"} << false;
        QTest::newRow("vacio: nada") << true << "" << QStringList{} << false;
        QTest::newRow("no cambiarlo") << false << "" << QStringList{} << false;
    }
    void elOrdenDeSalidaDelServicio2()
    {
        QFETCH(bool, cambiar);
        QFETCH(QString, orden);
        QFETCH(QStringList, despues);
        QFETCH(bool, grabado);
        VinculosDePrueba v;
        const ParVinculado p = v.Par("RPA", "P");
        auto d = v.Abrir(p, "V");
        QStringList vistas;
        // The box is modal and opens inside the click, so its script must be in place beforehand.
        // It notes the title, the label and the starting text before typing, which shows that the
        // box opens empty.
        Plataforma::GanchoModal::Guionar("InputBox", [&](QWidget* w) {
            auto* caja = qobject_cast<QInputDialog*>(w);
            vistas << caja->windowTitle() << caja->labelText() << caja->textValue();
            caja->setTextValue(orden);
            caja->accept();
        });
        // The answers are taken in the order of the messages: yes to the link, OK to its success,
        // and yes or no to changing the departure order.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Plataforma::GanchoMensajes::Responder(vb::vbOK);
        Plataforma::GanchoMensajes::Responder(cambiar ? vb::vbYes : vb::vbNo);
        d->cmdVincular->click();
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿ Desea vincular los Servicios de la Empresa RPA ?", "Vinculación Exitosa.",
                                                          "¿ Desea cambiar el Orden de Salida del Servicio " + p.servicio2 + " ?"}
                                              + despues));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(2).titulo, QString("Orden de Salida"));
        const QStringList caja = cambiar ? QStringList{"Orden de Salida", "Ingrese el nuevo Orden de Salida", ""} : QStringList{};
        QCOMPARE(vistas, caja);
        const QList<LlamadaVista> ordenes = v.Llamadas("Servicios_Orden_Salida_Asi");
        // The call goes out only when the change is accepted and something was typed; an empty
        // text counts as no change.
        QCOMPARE(ordenes.size(), cambiar && !orden.isEmpty() ? 1 : 0);
        if (!ordenes.isEmpty())
            QCOMPARE(ordenes[0].argumentos, (QStringList{"RPA", p.servicio2, tst_PreVinculoServiciosInterno::EnLlamada(p.fecha2), orden}));
        QCOMPARE(v.Valor(QString("SELECT NroOrdenSalida FROM Servicios WHERE ServicioId = %1").arg(p.id2)) == "77", grabado);
        // The link was stored before the order was asked for, so the dialog closes as a success
        // even when the order is refused or left alone.
        QVERIFY(d->GetExito());
        QVERIFY(!d->isVisible());
    }

    // The cancellation releases the division and both services.
    void desvincularLosServicios()
    {
        namespace I = tst_PreVinculoServiciosInterno;
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        auto d = v.Abrir(p, "B");
        // The id and the lists are read before the press; the call must carry the id first and
        // then the pair, the session and both lists of assigned seats.
        const QString id = d->ServicioVinculacionId;
        const QString asignadas1 = d->Tablero.Lista(0, I::E::Asignada), asignadas2 = d->Tablero.Lista(1, I::E::Asignada);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        d->cmdDesvincular->click();
        const QList<LlamadaVista> llamadas = v.Llamadas("Servicios_Vinculacion_Desvincular");
        QCOMPARE(llamadas.size(), 1);
        QCOMPARE(llamadas[0].argumentos, (QStringList{id, "ZOL", p.servicio1, I::EnLlamada(p.fecha1), p.servicio2, I::EnLlamada(p.fecha2),
                                                      "RET001", "SUPERV", asignadas1, asignadas2}));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿ Desea desvincular los Servicios de la Empresa ZOL ?", "Desvinculación Exitosa."}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().value(0).titulo, QString("Desvinculación de Servicios"));
        QVERIFY(d->GetExito());
        QCOMPARE(v.Valor(QString("SELECT count(*) FROM ServiciosVinculaciones WHERE Servicio1Id = %1").arg(p.id1)), QString("0"));
        QCOMPARE(v.Valor(QString("SELECT count(*) FROM ServiciosButacasTipo WHERE ServicioId IN (%1, %2) AND TipoStock = 'V'")
                             .arg(p.id1)
                             .arg(p.id2)),
                 QString("0"));
        // Two empty states joined by "|" give just "|". group_concat skips nulls, so this also
        // requires the state to be an empty text and not null.
        QCOMPARE(v.Valor(QString("SELECT group_concat(VinculacionEstado, '|') FROM Servicios WHERE ServicioId IN (%1, %2)")
                             .arg(p.id1)
                             .arg(p.id2)),
                 QString("|"));
    }

    // With both maps drawn the dialog, frame included, fits the work area
    // with its buttons in sight: the maps scroll inside shorter grids.
    void elDialogoCabeEnLaPantalla()
    {
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        auto d = v.Abrir(p, "M");
        d->show();
        // The frame and the final sizes are known only once the window is on screen, so the
        // measuring waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const QRect area = d->screen()->availableGeometry();
        const QMargins marco = d->Marco();
        // height() leaves out the window frame, so its top and bottom margins are added before
        // comparing with the work area.
        QVERIFY2(d->height() + marco.top() + marco.bottom() <= area.height(), qPrintable(QString::number(d->height())));
        for (QWidget* b : {static_cast<QWidget*>(d->cmdAceptar), static_cast<QWidget*>(d->cmdCancelar)}) {
            // The button's corner is translated to the dialog's coordinates, because its own
            // position is relative to its parent. The whole rectangle must lie inside, so a button
            // cut in half fails.
            const QRect r(b->mapTo(d.get(), QPoint(0, 0)), b->size());
            QVERIFY(d->rect().contains(r));
        }
        // The grids may shrink to fit, but not below 120 pixels, and both by the same amount so
        // that the maps stay comparable side by side.
        QVERIFY(d->Tablero.Alta(0)->height() >= 120);
        QCOMPARE(d->Tablero.Alta(0)->height(), d->Tablero.Alta(1)->height());
    }

    // "Cancelar", "Volver" and the close box send nothing and leave Exito false.
    void salirSinHacerNada()
    {
        VinculosDePrueba v;
        const ParVinculado p = v.Par("ZOL", "P");
        for (const char* op : {"M", "C", "V"}) {
            auto d = v.Abrir(p, op);
            // Shown first because the close box is imitated through windowHandle(), which exists
            // once the window has been created, and because a dialog never shown would pass the
            // visibility check below for nothing.
            d->show();
            if (QString(op) == "M")
                d->cmdCancelar->click();
            else if (QString(op) == "C")
                d->cmdVolver->click();
            else
                d->windowHandle()->close();
            QVERIFY(!d->isVisible());
            QVERIFY(!d->GetExito());
            QVERIFY(v.odbc.Textos.isEmpty());
        }
    }
};
// The class is declared in a .cpp, so the .moc included below must stay after it to supply its
// slots and meta-object.
ZOLM_PRUEBA(PruebaPreVinculoServicios)
#include "tst_PreVinculoServicios.moc"
