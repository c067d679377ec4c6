// The passenger seat board in the transfer window, on demo services filled
// with known passengers: the load of its seven result sets, the lock
// answers, the all-or-nothing placement, the drop rules and the batch they
// save, the choice of the second service and its locks.

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "PasajerosDePrueba.h"
#include "Pruebas.h"
#include "app/Llamada.h"
#include "seats/transfer/frmServiciosRevolear2.h"
#include "seats/transfer/frmServiciosRevolearSel.h"
#include "ui/FuncionesVarias_Grillas.h"

using namespace PasajerosDePrueba;

namespace {

// Boleto and Completo hold the same red under two names, since one is compared with cells of the
// grid and the other with seats of the map. A change to one of them must not be carried over to
// the other without thought.
const QColor kBoleto(255, 128, 128);
const QColor kBoletoCambiado(255, 0, 0);
const QColor kParado(255, 190, 125);
const QColor kSeguro(255, 255, 128);
const QColor kReserva(192, 192, 255);
const QColor kStock(192, 255, 192);
const QColor kLibre(224, 224, 224);
const QColor kParcial(255, 192, 192);
const QColor kCompleto(255, 128, 128);

// Keeps the order of the copies, so comparing its result also checks the order in which the
// passengers entered the bin.
QStringList Numeros(const QVector<ItemTablero>& copias)
{
    QStringList n;
    for (const ItemTablero& c : copias)
        n << QString::number(c.Numero);
    return n;
}

} // namespace

// Each slot builds its own services and window, so no test depends on what another one moved or
// locked. A slot with a partner ending in _data runs once for each row of that partner, and QFETCH
// reads the columns by their names.
class PruebaTraspasoPasajeros : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Seats, stops, items, map cells, boarding times, header and map key.
    void losSieteConjuntos()
    {
        Traspaso x;
        QVERIFY(x.Cargar());
        TableroPasajeros& t = *x.t;
        GrillaPasajeros* g = t.grdServicio1;
        // 44 seats and two seatless rows; five stops of two columns.
        QCOMPARE(g->Rows(), 1 + 44 + 2);
        // Column 0 is the heading. Stop n owns columns 2n-1, where a passenger gets off, and 2n,
        // where one gets on, so five stops take columns 1 to 10.
        QCOMPARE(g->Cols(), 1 + 2 * 5);
        QCOMPARE(t.ParadasGrilla1.size(), 5);
        QCOMPARE(g->Texto(0, 1), g->Texto(0, 2));
        QCOMPARE(g->Texto(0, 1), t.ParadasGrilla1[0].Codigo.trimmed());
        QCOMPARE(g->AnchoColumna(0), 400);
        QCOMPARE(g->AltoFila(1), 200);
        QCOMPARE(t.Items.Cantidad(), 10);

        // Cells hold the index of an item, not its ticket number. Index 0 means no item, which is
        // why a free cell reads 0.
        const int a1 = Indice(t, 101), a2 = Indice(t, 102), b = Indice(t, 103);
        const int fila1 = Fila(t, g, 1);
        // Two passengers share seat 1. The first rides from stop 1 to stop 3, columns 2 to 5, and
        // the second from stop 3 to stop 5, columns 6 to 9. Stop 3 has two columns, so they meet
        // there without overlapping.
        for (int c = 2; c <= 5; ++c)
            QCOMPARE(g->Valor(fila1, c), a1);
        for (int c = 6; c <= 9; ++c)
            QCOMPARE(g->Valor(fila1, c), a2);
        // The outer columns stay free even in a full row, because nobody gets off at the first
        // stop or gets on at the last.
        QCOMPARE(g->Valor(fila1, 1), 0);
        QCOMPARE(g->Valor(fila1, 10), 0);
        QVERIFY(g->MergeRow(fila1));
        // Boarding at stop 2 gives column 2*2 = 4, and leaving at stop 3 gives 2*3-1 = 5.
        QCOMPARE(t.Items[b].ColumnaDesde, 4);
        QCOMPARE(t.Items[b].ColumnaHasta, 5);

        // Ticket, reservation and stock each have their colour. Seat 5 is read at column 4, the
        // boarding column of the second stop, and shows the stronger red of a changed ticket.
        QCOMPARE(g->Fondo(fila1, 2), kBoleto);
        QCOMPARE(g->Fondo(Fila(t, g, 3), 2), kReserva);
        QCOMPARE(g->Fondo(Fila(t, g, 4), 2), kStock);
        QCOMPARE(g->Fondo(Fila(t, g, 5), 4), kBoletoCambiado);
        QCOMPARE(g->Fondo(Fila(t, g, 6), 2), kBoleto);   // "A" as "B"

        // Standing first, insurance after, in rows of their own at the bottom.
        const ItemTablero& parado = t.Items[Indice(t, 401)];
        const ItemTablero& seguro = t.Items[Indice(t, 402)];
        QVERIFY(parado.EsParado);
        QVERIFY(!seguro.EsParado);
        // Seats fill rows 1 to 44, so the first row without a seat is 45. These rows have no
        // number in column 0, and their items are found through FilaParado instead.
        QCOMPARE(parado.FilaParado, 45);
        QCOMPARE(seguro.FilaParado, 46);
        QCOMPARE(g->Texto(45, 0), QString());
        QCOMPARE(g->Fondo(45, 2), kParado);
        QCOMPARE(g->Fondo(46, 4), kSeguro);

        // The map coloured from the grid.
        QCOMPARE(ColorButaca(t, 1, 1), kCompleto);
        QCOMPARE(ColorButaca(t, 1, 2), kParcial);
        QCOMPARE(ColorButaca(t, 1, 20), kLibre);
        QCOMPARE(ColorButaca(t, 1, 10), kParcial);   // after free seats

        // Boarding times, header and map key.
        QCOMPARE(t.EmbarquesServicio1.size(), 5);
        // The second stop boards 50 minutes after departure. A code that is not on the route
        // answers an empty text instead of a time, so callers can tell the two apart.
        QCOMPARE(t.EmbarqueDeParada(1, t.ParadasGrilla1[1].Codigo), x.uno.Salida.addSecs(50 * 60).toString("dd/MM/yyyy HH:mm"));
        QCOMPARE(t.EmbarqueDeParada(1, "999"), QString());
        QVERIFY(t.CambiaOrigen);
        QVERIFY(t.CambiaDestino);
        // Permission to change the stops and the limit of standing passengers arrive with the
        // load. Tests that need other values must therefore change the parameters before calling
        // Cargar.
        QCOMPARE(t.ParadosMaximo1, 2);
        QCOMPARE(t.PlanoServicio1->Codigo, QString("2"));
        QCOMPARE(t.PlanoServicio1->Empresa, QString("ZOL"));

        QCOMPARE(x.w->findChild<QLabel*>("lblCodigoServicio1")->text(), x.uno.Codigo);
        QCOMPARE(x.w->findChild<QLabel*>("lblFecha1")->text(), x.uno.Salida.toString("dd/MM/yyyy HH:mm"));
        QCOMPARE(t.lblPapeleraCantidad->text(), QString("0"));
    }

    void columnaDeParada_data()
    {
        // The order counts stops from 1, and 0 asks for a code that is on no stop. An origin
        // answers 2n and a destination 2n-1: stop 5 as destination gives 9, stop 2 as origin gives
        // 4. The answer 0 cannot be mistaken for a stop, as column 0 is the heading.
        QTest::addColumn<int>("orden");
        QTest::addColumn<QString>("adorno");
        QTest::addColumn<bool>("esOrigen");
        QTest::addColumn<int>("columna");
        QTest::newRow("primer origen") << 1 << "" << true << 2;
        QTest::newRow("último destino") << 5 << "" << false << 9;
        QTest::newRow("destino del tercero") << 3 << "" << false << 5;
        QTest::newRow("con blancos") << 2 << "  " << true << 4;
        QTest::newRow("no está") << 0 << "" << true << 0;
    }
    void columnaDeParada()
    {
        QFETCH(int, orden);
        QFETCH(QString, adorno);
        QFETCH(bool, esOrigen);
        QFETCH(int, columna);
        Traspaso x;
        QVERIFY(x.Cargar());
        // The list of stops starts at 0 while the orders start at 1, hence the subtraction.
        const QString codigo = orden ? x.t->ParadasGrilla1[orden - 1].Codigo : QString("999");
        // The padding goes on both sides of the code, so the lookup has to ignore leading blanks
        // as well as trailing ones.
        QCOMPARE(x.t->ColumnaDeParada(x.t->grdServicio1, adorno + codigo + adorno, esOrigen), columna);
    }

    // Each passenger's stops now and as sold, boarding hours and type, read
    // apart although the set repeats them across its rows.
    void losTextosDeCadaPasajero_data()
    {
        // The first pair of orders is the journey now and the second the journey as sold. They
        // differ only for 104, which was sold from stop 1 and now boards at stop 2. Without that
        // row, a load that mixed up the two pairs would still pass.
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("desdeOriginal");
        QTest::addColumn<int>("hastaOriginal");
        QTest::newRow("primer tramo") << 101 << "B" << 1 << 3 << 1 << 3;
        QTest::newRow("tramo siguiente") << 102 << "B" << 3 << 5 << 3 << 5;
        QTest::newRow("sube una parada después") << 104 << "B" << 2 << 5 << 1 << 5;
        QTest::newRow("con pase") << 105 << "A" << 1 << 2 << 1 << 2;
        QTest::newRow("reserva") << 201 << "R" << 1 << 5 << 1 << 5;
        QTest::newRow("stock") << 301 << "S" << 1 << 5 << 1 << 5;
    }
    void losTextosDeCadaPasajero()
    {
        QFETCH(int, numero);
        QFETCH(QString, tipo);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(int, desdeOriginal);
        QFETCH(int, hastaOriginal);
        Traspaso x;
        QVERIFY(x.Cargar());
        const TableroPasajeros& t = *x.t;
        const ItemTablero& it = t.Items[Indice(t, numero)];
        // Items keep their stop codes in the form Fijo gives for 3, so a code taken from the list
        // of stops has to go through it before the two can be compared.
        const auto parada = [&t](int orden) { return ItemTablero::Fijo(t.ParadasGrilla1[orden - 1].Codigo.trimmed(), 3); };
        QCOMPARE(it.Tipo, tipo);
        QCOMPARE(it.Origen, parada(desde));
        QCOMPARE(it.Destino, parada(hasta));
        // Nothing has been moved yet, so the previous stops must equal the current ones, even for
        // a passenger whose stops differ from those sold.
        QCOMPARE(it.OrigenAnterior, it.Origen);
        QCOMPARE(it.DestinoAnterior, it.Destino);
        QCOMPARE(it.OrigenOriginal, parada(desdeOriginal));
        QCOMPARE(it.DestinoOriginal, parada(hastaOriginal));
        // For 104, now riding from stop 2 to stop 5, this gives columns 4 to 9. The columns follow
        // the current stops, not the ones sold.
        QCOMPARE(it.ColumnaDesde, 2 * desde);
        QCOMPARE(it.ColumnaHasta, 2 * hasta - 1);
        // The current boarding time belongs to the current origin and the original one to the
        // origin sold. For 104 they come from different stops.
        QCOMPARE(it.Embarque, t.EmbarqueDeParada(1, it.Origen));
        QCOMPARE(it.EmbOriginal, t.EmbarqueDeParada(1, it.OrigenOriginal));
        QCOMPARE(it.EmbarqueCarga, it.Embarque);
        QCOMPARE(it.Empresa, x.uno.Empresa);
        QCOMPARE(it.CodigoServicio, ItemTablero::Fijo(x.uno.Codigo, 4));
    }

    // The row of a seat number is that of its text: the digits alone, blanks
    // around aside, the first row of it, kept right as seats change.
    void laFilaDeCadaNumero()
    {
        GrillaPasajeros g;
        // Row f takes entry f-1. The list mixes a padded number, one with a leading zero, a
        // duplicate, a letter, a blank, zero, a negative and large numbers, because the lookup by
        // number must treat each of them as the lookup by text does.
        const QStringList butacas = {"1", " 2 ", "02", "3", "3", "10", "A1", "", "0", "-4", "5000", "4096", "12345"};
        g.Reiniciar(1 + int(butacas.size()), 3, 200, 200);
        for (int f = 1; f <= butacas.size(); ++f)
            g.FijarButaca(f, butacas[f - 1]);
        // Returns the first disagreement between the two lookups as a sentence, or an empty text
        // when they agree. Comparing it with an empty text makes a failure name the number and
        // both rows.
        const auto igualQueSuTexto = [&g](const char* cuando) {
            // Includes numbers that no row has, such as 11 at the start and 99999, and both
            // neighbours of 4096, so the answers for missing seats are compared too.
            for (int n : {-4, 0, 1, 2, 3, 4, 5, 10, 11, 4095, 4096, 4097, 5000, 12345, 99999})
                if (g.FilaDeNumero(n) != g.FilaDeButaca(QString::number(n)))
                    return QStringLiteral("%1: %2 en la fila %3, su texto en la %4")
                        .arg(QLatin1String(cuando)).arg(n).arg(g.FilaDeNumero(n)).arg(g.FilaDeButaca(QString::number(n)));
            return QString();
        };
        QCOMPARE(igualQueSuTexto("cargada"), QString());
        QCOMPARE(g.FilaDeNumero(2), 2);
        // Rows 4 and 5 both carry seat 3, and the first one wins.
        QCOMPARE(g.FilaDeNumero(3), 4);
        QCOMPARE(g.FilaDeNumero(5000), 11);
        QCOMPARE(g.FilaDeNumero(12345), 13);
        QCOMPARE(g.FilaDeNumero(4), 0);
        // Renaming row 4 has two effects: seat 4 appears, and seat 3 must now be found at its
        // second row, 5. Merely forgetting seat 3 when its first row changes would lose it.
        g.FijarButaca(4, "4");
        QCOMPARE(igualQueSuTexto("cambiada"), QString());
        QCOMPARE(g.FilaDeNumero(3), 5);
        // Removing row 1 moves every later row up by one, so rows remembered from before would all
        // be off by one.
        g.QuitarFila(1);
        QCOMPARE(igualQueSuTexto("quitada"), QString());
        QCOMPARE(g.FilaDeNumero(1), 0);
        // The new row goes last and has no seat until FijarButaca names it, so seat 11, absent
        // until now, has to be found from then on.
        g.AgregarFila(200);
        g.FijarButaca(g.Rows() - 1, "11");
        QCOMPARE(igualQueSuTexto("agregada"), QString());
        QCOMPARE(g.FilaDeNumero(11), g.Rows() - 1);
    }

    // A grid made anew takes its rows' and columns' sizes, each time, and a
    // row added keeps its own.
    void losTamanosDeUnaGrillaNueva()
    {
        GrillaPasajeros g;
        // The sizes of the headings are set before the first Reiniciar and never again. They have
        // to survive each of the restarts below.
        g.SetAltoFila(0, 300);
        g.SetAnchoColumna(0, 500);
        // Row 0 and column 0 of the grid are the view's headers, so grid row f is view row f-1,
        // and the same goes for columns. Differences are collected in a list, so that a failure
        // shows every wrong size at once.
        const auto tamanos = [&g](int alto, int ancho) {
            QStringList distintos;
            for (int f = 1; f < g.Rows(); ++f)
                if (g.rowHeight(f - 1) != g.PixelesDeTwips(alto))
                    distintos << QStringLiteral("fila %1: %2").arg(f).arg(g.rowHeight(f - 1));
            for (int c = 1; c < g.Cols(); ++c)
                if (g.columnWidth(c - 1) != g.PixelesDeTwips(ancho))
                    distintos << QStringLiteral("columna %1: %2").arg(c).arg(g.columnWidth(c - 1));
            if (g.horizontalHeader()->height() != g.PixelesDeTwips(300) || g.verticalHeader()->width() != g.PixelesDeTwips(500))
                distintos << QStringLiteral("encabezados");
            return distintos;
        };
        // The view is shown first because the lambda reads the real height and width of the
        // headers, which depend on the layout of the widget.
        g.show();
        g.Reiniciar(8, 9, 200, 300);
        QCOMPARE(tamanos(200, 300), QStringList());
        // Fewer rows, more columns and other sizes than before: both the rows that existed already
        // and the new columns must take the new values.
        g.Reiniciar(5, 12, 420, 150);
        QCOMPARE(tamanos(420, 150), QStringList());
        // The grid had rows 0 to 4, so the added one is grid row 5 and view row 4, which is Rows()
        // - 2. The row before it has to keep its 420.
        g.AgregarFila(600);
        QCOMPARE(g.rowHeight(g.Rows() - 2), g.PixelesDeTwips(600));
        QCOMPARE(g.rowHeight(g.Rows() - 3), g.PixelesDeTwips(420));
        // The same sizes as the last restart, but with one row of another height added in between.
        g.Reiniciar(3, 4, 420, 150);
        QCOMPARE(tamanos(420, 150), QStringList());
    }

    // A seat the map lacks: its row is there, it keeps its service's class
    // and nothing is recoloured for it.
    void unaButacaQueElPlanoNoTiene()
    {
        // In these lists the second value is the number, the fourth the seat and the last two the
        // orders of the stops. This is passenger 101 on seat 99, riding from stop 1 to stop 3.
        Traspaso x({{"B", 101, 10, 99, 0, 1, 3}});
        QVERIFY(x.Cargar());
        TableroPasajeros& t = *x.t;
        QVERIFY(Fila(t, t.grdServicio1, 99) > 0);
        QCOMPARE(t.CalidadDeButaca(1, "99"), x.uno.Calidad);
        // An invalid colour is how the helper answers for a seat that is not on the map.
        QVERIFY(!ColorButaca(t, 1, 99).isValid());
        // There is nothing to compare here: the call only has to return when the seat it is given
        // has no place on the map.
        t.ColorearPlano(true, true, "99", "99");
    }

    void lasRespuestasDelBloqueo_data()
    {
        // The fixture is SQL run before the lock, with %1 standing for the service. An empty
        // message means that nothing at all may be shown.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<bool>("bloqueado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("libre") << "" << "ZOL" << true << "";
        QTest::newRow("en venta") << "INSERT INTO ServiciosButacasEnVenta (ServicioId, Butaca, Desde) VALUES (%1, 3, " + Pruebas::AhoraSql() + ")" << "ZOL" << false
                                  << "El servicio tiene alguna butaca en proceso de venta";
        QTest::newRow("no existe") << "" << "XXX" << false << "Error al bloquear el servicio";
        // A call refused before it is sent answers nothing: a refusal too.
        QTest::newRow("llamada rechazada") << "" << QString::fromUtf8("Z\xe4\xb8\xadL") << false << "Error al bloquear el servicio";
    }
    void lasRespuestasDelBloqueo()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, empresa);
        QFETCH(bool, bloqueado);
        QFETCH(QString, mensaje);
        AplicacionEnServidor a;
        FijarUsuario(a);
        // The service is left without passengers, as the lock is asked for directly through a
        // static method and no board is loaded.
        Poblar(a, kServicio, {});
        if (!fixture.isEmpty())
            a.Sql(fixture.arg(kServicio));
        const Clave c = ClaveDe(a, kServicio);
        QCOMPARE(TableroPasajeros::BloquearServicio(a.app, true, empresa, c.Codigo, c.Salida, "TRP"), bloqueado);
        // An accepted lock must show nothing. For a refusal only the last text is compared, so
        // other messages may come before it.
        const QStringList mostrados = Pruebas::TextosMostrados();
        if (mensaje.isEmpty())
            QCOMPARE(mostrados, QStringList());
        else
            QCOMPARE(mostrados.last(), mensaje);
        Pruebas::LimpiarGanchos();
        // The unlock answers as the lock: 1 when nothing was held.
        QCOMPARE(TableroPasajeros::BloquearServicio(a.app, false, empresa, c.Codigo, c.Salida, "TRP"), bloqueado);
    }

    // The bin dropped on a grid: every seated item finds a row or none moves.
    void laPapeleraTodoONada_data()
    {
        // Lado is the grid that receives the bin, and respetar asks for each passenger to keep the
        // seat number it had.
        QTest::addColumn<int>("lado");
        QTest::addColumn<bool>("respetar");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QStringList>("butacas");   // where the three went (placed) or kept (refused)
        QTest::newRow("otro servicio con una sola fila libre")
            << 2 << false << "No hay espacio para todos los pasajes seleccionados" << QStringList{"1", "2", "10"};
        QTest::newRow("respetando, la segunda butaca ocupada")
            << 1 << true << "No hay espacio para todos los pasajes seleccionados respetando la ubicación"
            << QStringList{"1", "2", "10"};
        // The three ride columns 2 to 5. Seat 1 is free again, seat 2 is held by 105 on columns 4
        // to 7, seat 4 by 104 on columns 2 and 3, so looking from the top they get 1, 3 and 5.
        QTest::newRow("sin respetar entran de arriba") << 1 << false << "" << QStringList{"1", "3", "5"};
    }
    void laPapeleraTodoONada()
    {
        QFETCH(int, lado);
        QFETCH(bool, respetar);
        QFETCH(QString, mensaje);
        QFETCH(QStringList, butacas);
        // Service 2 has one row free over the whole journey (seat 44).
        QList<Pasajero> llenos;
        // Passengers 901 to 943 ride from the first stop to the last on seats 1 to 43. Three
        // passengers from the bin then meet a single free row, so one would fit and the other two
        // would not.
        for (int b = 1; b <= 43; ++b)
            llenos.append({"B", 900 + b, 900 + b, b, 0, 1, 5});
        Traspaso x({{"B", 101, 10, 1, 0, 1, 3}, {"B", 102, 10, 2, 0, 1, 3}, {"B", 103, 11, 10, 0, 1, 3},
                    {"B", 104, 12, 4, 0, 1, 2}, {"B", 105, 12, 20, 0, 2, 4}},
                   llenos);
        QVERIFY(x.Cargar());
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        // The heading and 44 seats. Nobody stands on this service, so no further rows follow.
        QCOMPARE(t.grdServicio2->Rows(), 45);
        t.chkRespetarUbicacion->setChecked(respetar);
        // Three into the bin; then the passenger of seat 20 takes seat 2's row.
        for (int numero : {101, 102, 103}) {
            Tomar(t, numero);
            t.picPapelera_DragDrop(t.grdServicio1);
        }
        QCOMPARE(t.Papelera.size(), 3);
        QCOMPARE(t.lblPapeleraCantidad->text(), QString("3"));
        Tomar(t, 105);
        Soltar(t, t.grdServicio1, t.grdServicio1, Fila(t, t.grdServicio1, 2), 4);
        QCOMPARE(t.Items[Indice(t, 105)].Butaca, 2);
        // Clears the messages recorded so far, because the checks below compare the whole list and
        // not just its last entry.
        Pruebas::LimpiarGanchos();

        GrillaPasajeros* g = t.Grilla(lado);
        Soltar(t, t.picPapelera, g, 1, 2);
        // No marks may be left on either grid, whether the drop was accepted or refused.
        QCOMPARE(Marcas(t.grdServicio1), 0);
        QCOMPARE(Marcas(t.grdServicio2), 0);
        QStringList donde;
        if (mensaje.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList());
            QVERIFY(t.Papelera.isEmpty());
            for (int numero : {101, 102, 103}) {
                QCOMPARE(t.Items[Indice(t, numero)].Servicio, lado);
                donde << QString::number(t.Items[Indice(t, numero)].Butaca);
            }
            QCOMPARE(t.lblPapeleraCantidad->text(), QString("0"));
        } else {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            QCOMPARE(Numeros(t.Papelera), (QStringList{"101", "102", "103"}));
            // An item in the bin belongs to service 0, while its copy remembers the seat it came
            // from. After a refusal both must be unchanged, and IndiceItem still leads from the
            // copy to the item.
            for (const ItemTablero& c : std::as_const(t.Papelera)) {
                donde << QString::number(c.Butaca);
                QCOMPARE(t.Items[c.IndiceItem].Servicio, 0);
            }
        }
        QCOMPARE(donde, butacas);
    }

    // Each rule's move and the row the save sends for the item moved.
    void cadaReglaYSuFila_data()
    {
        // Rule T brings an item from service 2 to service 1, V sends it back, and R changes its
        // seat within one service. The empty rule checks that an item nobody touched is sent as
        // well.
        QTest::addColumn<QString>("regla");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("servicio");   // where it ends
        QTest::addColumn<int>("butaca");
        QTest::addColumn<int>("carga");      // where it was loaded from
        QTest::newRow("T: de 2 a 1") << "T" << 601 << kServicio << 7 << kOtro;
        QTest::newRow("V: de vuelta a 2") << "V" << 601 << kOtro << 9 << kOtro;
        QTest::newRow("R: dentro de 1") << "R1" << 101 << kServicio << 8 << kServicio;
        QTest::newRow("R: dentro de 2") << "R2" << 602 << kOtro << 11 << kOtro;
        QTest::newRow("sin mover") << "" << 103 << kServicio << 2 << kServicio;
    }
    void cadaReglaYSuFila()
    {
        QFETCH(QString, regla);
        QFETCH(int, numero);
        QFETCH(int, servicio);
        QFETCH(int, butaca);
        QFETCH(int, carga);
        Traspaso x;
        QVERIFY(x.Cargar());
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        GrillaPasajeros* g1 = t.grdServicio1;
        GrillaPasajeros* g2 = t.grdServicio2;
        // V starts with the same move as T, since an item can only be sent back once it has been
        // brought to service 1.
        if (regla == "T" || regla == "V") {
            Tomar(t, numero);
            Soltar(t, g2, g1, Fila(t, g1, 7), 3);
        }
        if (regla == "V") {
            Tomar(t, numero);
            Soltar(t, g1, g2, Fila(t, g2, 9), 3);
        }
        if (regla == "R1" || regla == "R2") {
            GrillaPasajeros* g = regla == "R1" ? g1 : g2;
            Tomar(t, numero);
            Soltar(t, g, g, Fila(t, g, butaca), 3);
        }
        const ItemTablero& it = t.Items[Indice(t, numero)];
        QCOMPARE(it.Butaca, butaca);
        // Checks the grid as well as the item: the cell at the boarding column of the new row must
        // hold the item's index.
        QCOMPARE(t.Grilla(it.Servicio)->Valor(Fila(t, t.Grilla(it.Servicio), butaca), it.ColumnaDesde), Indice(t, numero));

        // The row names both the service where the item is now and the one it was loaded from. For
        // T they differ; for V and R they are the same, and only the seats can tell that something
        // moved.
        const Clave ahora = ClaveDe(x.a, servicio);
        const Clave cargado = ClaveDe(x.a, carga);
        // The order of the arguments is part of what is checked, as the comparison is made on the
        // text of the call: the current place, the place it was loaded from, the stops now, the
        // stops as sold and the original boarding time.
        const Llamada esperada = Llamada("Servicios_Revoleo_Tmp_Ins2")
                                     .Texto(x.uno.Empresa)
                                     .Entero(numero)
                                     .Texto(it.Tipo)
                                     .Texto(ahora.Empresa)
                                     .FechaHora(ahora.Salida)
                                     .Texto(ItemTablero::Fijo(ahora.Codigo, 4))
                                     .Entero(butaca)
                                     .Texto(cargado.Empresa)
                                     .FechaHora(cargado.Salida)
                                     .Texto(ItemTablero::Fijo(cargado.Codigo, 4))
                                     .Entero(it.ButacaOriginal)
                                     .Texto(it.Origen)
                                     .Texto(it.Destino)
                                     .Texto(it.OrigenOriginal)
                                     .Texto(it.DestinoOriginal)
                                     .FechaHora(QDateTime::fromString(it.EmbOriginal, "dd/MM/yyyy HH:mm"))
                                     .Entero(1);
        const QString lote = x.w->LoteTraspaso().Sql();
        QVERIFY2(lote.contains(esperada.Sql()), qPrintable(esperada.Sql()));
        // One row for each item on the board, moved or not. Together with the checks on the start
        // and the end this fixes the order of the batch: the delete, the rows, then the call that
        // closes it.
        QCOMPARE(lote.count("Servicios_Revoleo_Tmp_Ins2"), t.Items.Cantidad());
        QVERIFY(lote.startsWith(Llamada("Servicios_Revoleo_Tmp_Del").Sql()));
        const Clave dos = ClaveDe(x.a, kOtro);
        QVERIFY(lote.endsWith(Llamada("Servicios_Revoleo_Alta3")
                                  .Texto(x.uno.Empresa)
                                  .Texto(x.uno.Codigo)
                                  .FechaHora(x.uno.Salida)
                                  .Texto(dos.Empresa)
                                  .Texto(dos.Codigo)
                                  .FechaHora(dos.Salida)
                                  .Texto("SUPERV")
                                  .Texto("0")
                                  .Sql()));

        // The server applies it: the passenger is where the board shows it.
        x.w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QString("Los cambios fueron realizados con éxito"));
        QVERIFY(!x.w->isVisible());
        // Donde starts with the service and the seat. The blank after the seat keeps 7 from also
        // matching a seat such as 70.
        QVERIFY(x.Donde(numero).startsWith(QString("%1 %2 ").arg(servicio).arg(butaca)));
        QCOMPARE(x.Bloqueos(kOtro), 0);
    }

    // Rule T on tickets whose stops are missing or reversed on service 1,
    // and on reservations, which must keep theirs.
    void laReglaTConParadasAjenas_data()
    {
        // The last column is where a moved item starts on service 1. The value 2 is the boarding
        // column of the first stop, while 0 marks a refusal, after which the item has to stay on
        // service 2.
        QTest::addColumn<bool>("cambiaOrigen");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("parada");   // "fuera": the origin is not on service 1; "invertidas"
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("desde");        // 0: not moved
        QTest::newRow("origen ajeno sin permiso") << false << "B" << "fuera" << "No puede modificar el origen de un pasaje" << 0;
        QTest::newRow("origen ajeno: el primer origen libre") << true << "B" << "fuera" << "" << 2;
        QTest::newRow("reserva con origen ajeno")
            << true << "R" << "fuera" << "No se pueden pasar reservas ni stock si no coinciden origen, destino o sentido" << 0;
        QTest::newRow("boleto invertido: todo el recorrido") << true << "B" << "invertidas" << "" << 2;
        QTest::newRow("reserva invertida")
            << true << "R" << "invertidas" << "No se pueden pasar reservas ni stock si no coinciden origen, destino o sentido" << 0;
    }
    void laReglaTConParadasAjenas()
    {
        QFETCH(bool, cambiaOrigen);
        QFETCH(QString, tipo);
        QFETCH(QString, parada);
        QFETCH(QString, mensaje);
        QFETCH(int, desde);
        Traspaso x;
        // Has to come before Cargar, which reads the permission.
        x.a.Sql(QString("UPDATE ParametrosGeneralesTrafico SET ValorInt = %1 WHERE Empresa = 'ZOL' AND Categoria = 'TRASPASO'"
                        " AND Parametro = 'CAMBIAORI'")
                    .arg(cambiaOrigen ? 1 : 0));
        QVERIFY(x.Cargar());
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        // A reference, so that the edits reach the board's own item and the checks at the end see
        // what the drop did to it.
        ItemTablero& it = t.Items[Indice(t, tipo == "B" ? 601 : 701)];
        // The current and the sold stops are changed together, so the rule finds the same foreign
        // or reversed journey whichever of the two it reads.
        if (parada == "fuera")
            it.Origen = it.OrigenOriginal = "999";
        else
            std::swap(it.Origen, it.Destino), std::swap(it.OrigenOriginal, it.DestinoOriginal);
        Pruebas::LimpiarGanchos();
        Tomar(t, it.Numero);
        // Dropped at column 6, yet an accepted ticket starts at column 2. The row of the drop
        // chooses the seat, 30, but the columns come from the stops.
        Soltar(t, t.grdServicio2, t.grdServicio1, Fila(t, t.grdServicio1, 30), 6);
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QCOMPARE(it.Servicio, desde ? 1 : 2);
        if (desde) {
            QCOMPARE(it.ColumnaDesde, desde);
            // A ticket with no usable origin takes the first stop of service 1, and its boarding
            // time has to follow, or the passenger would be sent with the hour of another stop.
            QCOMPARE(it.Origen, ItemTablero::Fijo(t.ParadasGrilla1[0].Codigo, 3));
            QCOMPARE(it.Embarque, t.EmbarqueDeParada(1, it.Origen));
            QCOMPARE(it.Butaca, 30);
        }
    }

    // Rule V sends an item back on the stops it was sold for; service 2
    // must have them.
    void laReglaVSinLasParadasDeLaVenta()
    {
        Traspaso x;
        QVERIFY(x.Cargar());
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        Tomar(t, 601);
        Soltar(t, t.grdServicio2, t.grdServicio1, Fila(t, t.grdServicio1, 7), 2);
        ItemTablero& it = t.Items[Indice(t, 601)];
        QCOMPARE(it.Servicio, 1);
        // Changed only after the move to service 1, so that the way there succeeds and only the
        // way back meets a stop that service 2 lacks.
        it.OrigenOriginal = "999";
        Pruebas::LimpiarGanchos();
        Tomar(t, 601);
        Soltar(t, t.grdServicio1, t.grdServicio2, Fila(t, t.grdServicio2, 20), 2);
        // Refused although the default parameters allow a change of origin: that permission does
        // not help an item returning to service 2.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No puede modificar el origen de un pasaje"});
        QCOMPARE(it.Servicio, 1);
        // An item of service 1 never goes to service 2 by itself.
        Pruebas::LimpiarGanchos();
        // Passenger 101 was loaded from service 1, so this is no return and gets a different
        // refusal.
        Tomar(t, 101);
        Soltar(t, t.grdServicio1, t.grdServicio2, Fila(t, t.grdServicio2, 20), 2);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se pueden traspasar butacas del servicio seleccionado originalmente"});
    }

    // A standing passenger brought over gets its row on service 1, and the
    // limit of the loading header is a warning.
    void unParadoTraidoAvisaElLimite()
    {
        Traspaso x;
        // With the limit at 1, passenger 401 already fills it, and bringing 801 makes 2. The
        // insurance row 402 lies among the standing rows but is not counted, or the message would
        // say 3.
        x.a.Sql("UPDATE ParametrosGeneralesTrafico SET ValorInt = 1 WHERE Empresa = 'ZOL' AND Categoria = 'TRASPASO'"
                " AND Parametro = 'PARADOSMAX'");
        QVERIFY(x.Cargar());
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        const int filas1 = t.grdServicio1->Rows();
        const int filas2 = t.grdServicio2->Rows();
        Tomar(t, 801);
        // The drop points at row 3, a seat, but a standing passenger always gets a new row at the
        // bottom. That row's index equals the row count from before the move, as rows are counted
        // from 0.
        Soltar(t, t.grdServicio2, t.grdServicio1, 3, 2);
        const ItemTablero& it = t.Items[Indice(t, 801)];
        QCOMPARE(it.Servicio, 1);
        QCOMPARE(it.FilaParado, filas1);
        QCOMPARE(t.grdServicio1->Rows(), filas1 + 1);
        // The row left behind on service 2 is removed, since rows without a seat exist only for
        // the items in them.
        QCOMPARE(t.grdServicio2->Rows(), filas2 - 1);
        // The message does not undo anything: the checks above have already found the passenger on
        // service 1.
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"Ha sobrepasado la cantidad de parados permitidos para este servicio.\r\n\r\n"
                             "Cantidad de parados: 2\r\nCantidad parados permitidos: 1"});
    }

    // The save refuses while the bin holds something; before any service 2
    // the batch names none.
    void grabarSinServicio2YConLaPapelera()
    {
        Traspaso x;
        QVERIFY(x.Cargar());
        TableroPasajeros& t = *x.t;
        const QString lote = x.w->LoteTraspaso().Sql();
        // With no second service chosen, its company, code and departure are sent as three empty
        // texts, the date included, so the call keeps its number of arguments.
        QVERIFY(lote.endsWith(Llamada("Servicios_Revoleo_Alta3")
                                  .Texto(x.uno.Empresa)
                                  .Texto(x.uno.Codigo)
                                  .FechaHora(x.uno.Salida)
                                  .Texto("")
                                  .Texto("")
                                  .Texto("")
                                  .Texto("SUPERV")
                                  .Texto("0")
                                  .Sql()));
        Tomar(t, 103);
        t.picPapelera_DragDrop(t.grdServicio1);
        Pruebas::LimpiarGanchos();
        x.w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se puede realizar el traspaso debido a que han \r\n"
                                                         "quedado boletos/reservas/stock en la papelera"});
        // Back on its seat, the batch of service 1 alone goes through.
        Soltar(t, t.picPapelera, t.grdServicio1, 1, 2);
        // A real move, so that the save leaves something to check on the server: 101 goes from
        // seat 1 to seat 12.
        Tomar(t, 101);
        Soltar(t, t.grdServicio1, t.grdServicio1, Fila(t, t.grdServicio1, 12), 2);
        Pruebas::LimpiarGanchos();
        x.w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Los cambios fueron realizados con éxito"});
        QVERIFY(x.Donde(101).startsWith(QString("%1 12 ").arg(kServicio)));
    }

    // The server refuses a batch sent by a user without the right; the
    // window stays as it was.
    void elServidorCompruebaElDerecho()
    {
        Traspaso x;
        QVERIFY(x.Cargar());
        // The user changes after the load, so the window was opened with the right and still
        // allows the move. The refusal can then only come when the batch is sent.
        QVERIFY(x.a.Ingresar("VENCIDO"));
        TableroPasajeros& t = *x.t;
        Tomar(t, 101);
        Soltar(t, t.grdServicio1, t.grdServicio1, Fila(t, t.grdServicio1, 12), 2);
        // Shown explicitly, because the check below that it stays visible would fail for a window
        // that was never opened.
        x.w->show();
        Pruebas::LimpiarGanchos();
        x.w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No tiene permiso para reubicar pasajeros"});
        QVERIFY(x.w->isVisible());
        // The two sides differ on purpose after a refusal: the board keeps the move to seat 12,
        // still unsaved, while the server has the passenger on seat 1.
        QCOMPARE(t.Items[Indice(t, 101)].Butaca, 12);
        QVERIFY(x.Donde(101).startsWith(QString("%1 1 ").arg(kServicio)));
    }

    // Another service 2 is locked before the one shown is let go; a refused
    // lock leaves the board and the lock held as they were.
    void otroServicio2YUnBloqueoRechazado()
    {
        Traspaso x;
        QVERIFY(x.Cargar());
        x.Elegir(kOtro);
        TableroPasajeros& t = *x.t;
        QCOMPARE(x.Bloqueos(kOtro), 1);
        // A move made before the new choice serves as a witness: it must outlive a refused choice
        // and disappear with an accepted one.
        Tomar(t, 601);
        Soltar(t, t.grdServicio2, t.grdServicio1, Fila(t, t.grdServicio1, 7), 2);
        QCOMPARE(t.Items[Indice(t, 601)].Servicio, 1);

        // A third service being sold: refused, nothing changes.
        const int tercero = x.a.servidor.ConsultarSql("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '4002'"
                                                      " AND date(Fecha) = date((SELECT Fecha FROM Servicios WHERE ServicioId = 164))")
                                .toInt();
        QVERIFY(tercero > 0);
        // Sales and locks left on this service are removed first, so that the sale inserted below
        // is the only cause of the refusal.
        x.a.Sql(QString("DELETE FROM ServiciosButacasEnVenta WHERE ServicioId = %1").arg(tercero));
        x.a.Sql(QString("DELETE FROM ServiciosBloqueos WHERE ServicioId = %1").arg(tercero));
        x.a.Sql(QString("INSERT INTO ServiciosButacasEnVenta (ServicioId, Butaca, Desde) VALUES (%1, 1, " + Pruebas::AhoraSql() + ")").arg(tercero));
        Pruebas::LimpiarGanchos();
        x.Elegir(tercero);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El servicio tiene alguna butaca en proceso de venta"});
        // The window's code and the label are checked apart, as either could have been overwritten
        // before the lock was refused.
        QCOMPARE(x.w->ServicioCodigo2, ClaveDe(x.a, kOtro).Codigo);
        QCOMPARE(t.lblCodigoServicio2->text(), ClaveDe(x.a, kOtro).Codigo);
        QCOMPARE(t.Items[Indice(t, 601)].Servicio, 1);
        QCOMPARE(x.Bloqueos(kOtro), 1);
        QCOMPARE(x.Bloqueos(tercero), 0);

        // Accepted: service 1 is loaded again, the moves are gone, the old
        // service 2 is given back.
        x.a.Sql(QString("DELETE FROM ServiciosButacasEnVenta WHERE ServicioId = %1").arg(tercero));
        x.Elegir(tercero);
        QCOMPARE(x.Bloqueos(kOtro), 0);
        QCOMPARE(x.Bloqueos(tercero), 1);
        // Passenger 601 belonged to the service given back, so it is no longer on the board at
        // all, not even on service 1 where it had been moved.
        QCOMPARE(Indice(t, 601), 0);
        // The third service keeps whatever passengers the demo data gives it, so its share is
        // counted in the database instead of being written here as a number.
        QCOMPARE(t.Items.Cantidad(), PasajerosUno().size()
                                         + x.a.servidor.ConsultarSql(QString("SELECT count(*) FROM ServiciosPasajeros"
                                                                             " WHERE ServicioId = %1").arg(tercero)).toInt());
        QCOMPARE(t.ParadasGrilla2.size(), x.a.servidor.ConsultarSql(QString("SELECT count(*) FROM RecorridosParadas r"
                                                                            " JOIN Servicios s ON s.Recorrido = r.Recorrido"
                                                                            " WHERE s.ServicioId = %1").arg(tercero)).toInt());
        // Closing gives service 2 back; service 1 stays the caller's.
        x.w->show();
        x.w->cmdCancelar->click();
        QCOMPARE(x.Bloqueos(tercero), 0);
        // Service 1 was locked outside this window, so closing it must release only the lock the
        // window took itself.
        QCOMPARE(x.Bloqueos(kServicio), 1);
    }

    // The picker cancelled changes nothing.
    void elegirYCancelar()
    {
        Traspaso x;
        QVERIFY(x.Cargar());
        // The second argument false cancels the picker after the service has been pointed at.
        x.Elegir(kOtro, false);
        QVERIFY(x.w->ServicioCodigo2.isEmpty());
        // Only the heading row is left in the second grid. The button stays enabled, so another
        // service can still be chosen after cancelling.
        QCOMPARE(x.t->grdServicio2->Rows(), 1);
        QCOMPARE(x.Bloqueos(kOtro), 0);
        QVERIFY(x.w->cmdSeleccionar->isEnabled());
    }
};

ZOLM_PRUEBA(PruebaTraspasoPasajeros)

#include "tst_TraspasoPasajeros.moc"
