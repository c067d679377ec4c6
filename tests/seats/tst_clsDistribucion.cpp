// The seat-map model: keys, counts, drawing, recolouring and the sale-state
// overlay, on maps written into a fresh database.

#include <QDateTime>

#include "OdbcGuion.h"
#include "PlanosDePrueba.h"
#include "Pruebas.h"
#include "app/Llamada.h"
#include "ui/clsDistribucion.h"

using namespace PlanosDePrueba;

namespace {

// A map with two cells whose joined keys would coincide (A 1 12 and A 11 2),
// a repeated seat number and a deck written in lower case.
const QString kPlanoClaves = QStringLiteral("A,1,12,TV;A,11,2,BAR;A,3,4,23,SEM;B,2,1,5,CAM;B,3,1,5,CAM;a,4,1,7");

// Owns the two grids a map is drawn on; the model receives plain pointers to them. They start at 5
// by 5, small enough that a map reaching row 11 or column 12 has to make them grow.
struct Grillas {
    vaSpread alta, baja;
    void Asignar(clsDistribucion& d)
    {
        d.GrillaPisoSuperior = &alta;
        d.GrillaPisoInferior = &baja;
    }
    Grillas()
    {
        for (vaSpread* g : {&alta, &baja}) {
            g->SetMaxCols(5);
            g->SetMaxRows(5);
        }
    }
};

// Loads a map by the route that gives cells their keys: the query runs on the global application,
// and CargarButacasMR then reads its result, so the two calls must stay together and in this
// order. An AplicacionEnServidor has to exist before the call. The company is fixed to ZOL and
// does not come from the model's fields.
void CargarMR(clsDistribucion& d, int codigo)
{
    NEEDED1::Aplicacion->ConsultarSQLMR(
        false, Llamada(QStringLiteral("Distribuciones_Butacas_Grilla2")).Texto("ZOL").Entero(codigo), false);
    d.CargarButacasMR();
}

} // namespace

// The tests write a small map under code 90, load it into a clsDistribucion, and compare either
// its counts and keys or what it drew on the grids. Grid helpers take column before row, while the
// cells of a map are written deck, row, column, text, so A,3,4,23 is read back at (4, 3).
class PruebaDistribucion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so messages recorded by one
    // case cannot upset another that expects none.
    void init() { Pruebas::LimpiarGanchos(); }

    void coleccionConClaves()
    {
        Butacas b;
        // The last argument is the key, here "Tv". It blocks the later "TV" and is found as "tv",
        // while the second cell is accepted because it carries no key at all.
        QVERIFY(b.Add2("A", 1, 1, "255", "TV", 0, "", 0, "Tv"));
        QVERIFY(!b.Add("A", 2, 1, "255", "BAR", "TV"));   // keys compare without case
        QVERIFY(b.Add("A", 2, 1, "255", "BAR"));
        QCOMPARE(b.Count(), 2);
        QCOMPARE(b.Item("tv")->Texto, QString("TV"));
        QCOMPARE(b.Item(2)->Texto, QString("BAR"));
        // Positions run from 1 to Count, so 0 and 3 find nothing in a collection of two. An empty
        // key finds nothing either, even though a cell without key is present, and a cell's text
        // does not serve as its key.
        QVERIFY(!b.Item(0) && !b.Item(3) && !b.Item("") && !b.Item("BAR"));
        QVERIFY(b.Remove("TV"));
        QVERIFY(!b.Existe("tv"));
        // Removing the first cell moves the second down to position 1, which is why removing
        // position 2 then fails. Code that removes while walking by position has to allow for this
        // shift.
        QCOMPARE(b.Item(1)->Texto, QString("BAR"));
        QVERIFY(!b.Remove(2));
    }

    // Which cell texts are seat numbers: numbers as written, blanks around
    // aside; other digits than 0-9 are not.
    void numerosDeButaca_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("numero");
        QTest::newRow("dígitos") << "12" << true;
        QTest::newRow("con blancos") << "  7 " << true;
        QTest::newRow("cero a la izquierda") << "007" << true;
        QTest::newRow("vacío") << "" << false;
        QTest::newRow("blancos") << "   " << false;
        // The model takes signs, decimals and exponents as seat numbers. The designer is stricter:
        // its NumeroButaca gives 0 for "-5", "1.5" and "1e2". The two rules are not
        // interchangeable.
        QTest::newRow("con signo") << "-3" << true;
        QTest::newRow("decimal") << "1.5" << true;
        QTest::newRow("punto al final") << "4." << true;
        QTest::newRow("punto solo") << "." << false;
        QTest::newRow("exponente") << "1e3" << true;
        QTest::newRow("letra detrás") << "12A" << false;
        QTest::newRow("letra delante") << "A12" << false;
        QTest::newRow("blanco en medio") << "1 2" << false;
        // U+0663 is a digit to Unicode, so a check built on QChar::isDigit would accept it. The
        // next row hides a full-width digit behind a plain one, to show that each character is
        // looked at and not just the first.
        QTest::newRow("dígito arábigo") << QString(QChar(0x0663)) << false;
        QTest::newRow("dígito de ancho completo") << QStringLiteral("1") + QChar(0xFF12) << false;
        QTest::newRow("elemento") << "BAR" << false;
    }
    void numerosDeButaca()
    {
        QFETCH(QString, texto);
        QFETCH(bool, numero);
        QCOMPARE(clsButaca::EsNumeroDeButaca(texto), numero);
    }

    void claves_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("celda");   // deck,row,column,text; empty: no cell carries the key
        QTest::newRow("asiento") << "23" << "A,3,4,23";
        // A fixture's key is deck, row and column joined by bars; a seat's key is its number.
        // Without the bars, row 1 column 12 and row 11 column 2 would both give "A112", and one of
        // the two cells could not be reached.
        QTest::newRow("elemento fila 1 columna 12") << "A|1|12" << "A,1,12,TV";
        QTest::newRow("elemento fila 11 columna 2") << "A|11|2" << "A,11,2,BAR";
        QTest::newRow("sin separador") << "A112" << "";
        QTest::newRow("asiento repetido: el primero") << "5" << "B,2,1,5";
        QTest::newRow("piso en minúscula") << "7" << "A,4,1,7";
        QTest::newRow("vacía") << "" << "";
        QTest::newRow("inexistente") << "40" << "";
    }
    void claves()
    {
        QFETCH(QString, clave);
        QFETCH(QString, celda);
        AplicacionEnServidor a;
        Crear(a, 90, kPlanoClaves, 2);
        clsDistribucion d;
        CargarMR(d, 90);
        // All six cells are kept, the second seat 5 included. It merely stays out of reach by key,
        // since "5" belongs to the first one loaded.
        QCOMPARE(d.Butacas().Count(), 6);
        const clsButaca* b = d.Butacas().Item(clave);
        // A key that is not found gives a null cell and so a null QString, which Qt compares as
        // equal to the empty text in the table.
        QCOMPARE(b ? QStringLiteral("%1,%2,%3,%4").arg(b->Piso).arg(b->Fila).arg(b->Columna).arg(b->Texto) : QString(),
                 celda);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void cuentas_data()
    {
        QTest::addColumn<QString>("celdas");
        QTest::addColumn<int>("piso1");
        QTest::addColumn<int>("piso2");
        QTest::newRow("sin celdas") << "" << 0 << 0;
        QTest::newRow("piso único") << "A,1,1,CHOF;A,2,1,1;A,2,2,2;A,3,1,3" << 3 << 0;
        QTest::newRow("dos pisos") << "A,1,1,1;A,1,2,2;B,1,1,3;B,2,1,PTA" << 2 << 1;
        // Deck A is the upper one and everything else counts as the lower: B and C give one seat
        // each, hence 1 and 2. A lower-case "a" still counts as A.
        QTest::newRow("cualquier otro piso es el de abajo") << "A,1,1,1;B,1,1,2;C,1,2,3" << 1 << 2;
        QTest::newRow("piso en minúscula") << "a,1,1,1;A,1,2,2" << 2 << 0;
        // Upstairs are seats 23 and 7, downstairs seat 5 twice. Counting goes by cells and not by
        // distinct numbers, so the lower deck has 2.
        QTest::newRow("asiento repetido") << kPlanoClaves << 2 << 2;
    }
    void cuentas()
    {
        QFETCH(QString, celdas);
        QFETCH(int, piso1);
        QFETCH(int, piso2);
        AplicacionEnServidor a;
        Crear(a, 90, celdas, 2);
        // Both ways of loading must give the same counts. CargarButacas finds the map through
        // Empresa and Codigo; the keyed route reads the query already run.
        for (bool conClaves : {false, true}) {
            clsDistribucion d;
            d.Empresa = "ZOL";
            d.Codigo = "90";
            if (conClaves)
                CargarMR(d, 90);
            else
                d.CargarButacas();
            QCOMPARE(d.AsientosPiso1, piso1);
            QCOMPARE(d.AsientosPiso2, piso2);
            QCOMPARE(d.Asientos, piso1 + piso2);
        }
    }

    void dibujoEnLaGrillaDeSuPiso()
    {
        AplicacionEnServidor a;
        Crear(a, 90, kPlanoClaves, 2);
        clsDistribucion d;
        Grillas g;
        g.Asignar(d);
        CargarMR(d, 90);
        d.Dibujar(true, true);
        // Textos lists row, column and text ordered by row and column as numbers, so row 11 comes
        // after row 4. The upper grid has grown from 5 by 5 to 11 rows and 12 columns, just enough
        // for BAR in row 11 and TV in column 12.
        QCOMPARE(Textos(g.alta), QStringList({"1,12,TV", "3,4,23", "4,1,7", "11,2,BAR"}));
        QCOMPARE(Textos(g.baja), QStringList({"2,1,5", "3,1,5"}));
        QCOMPARE(g.alta.MaxRows(), 11);
        QCOMPARE(g.alta.MaxCols(), 12);
        QCOMPARE(g.baja.MaxCols(), 5);   // grids grow, never shrink
        QVERIFY(g.alta.ReDraw() && g.baja.ReDraw());

        d.Dibujar(false, true);
        QVERIFY(!g.alta.ReDraw());       // the caller turns it on
        QVERIFY(g.baja.ReDraw());
    }

    void colores_data()
    {
        QTest::addColumn<QString>("celda");
        QTest::addColumn<bool>("bColor");
        QTest::addColumn<QColor>("fondo");
        QTest::addColumn<QColor>("tinta");
        // The colour flag changes fixtures only: white on red with it, black on silver without it.
        // A seat keeps its grey background either way, and its text takes the colour of its class,
        // or black if it has none.
        const QColor gris(224, 224, 224), plata(192, 192, 192), rojo(255, 0, 0), blanco(255, 255, 255);
        QTest::newRow("asiento de clase") << "A,1,1,1,SEM" << true << gris << QColor(0, 128, 0);
        QTest::newRow("asiento de clase sin color") << "A,1,1,1,SEM" << false << gris << QColor(0, 128, 0);
        QTest::newRow("asiento sin clase") << "A,1,1,1" << true << gris << QColor(0, 0, 0);
        QTest::newRow("elemento en color") << "A,1,1,BAÑO" << true << rojo << blanco;
        QTest::newRow("elemento sin color") << "A,1,1,BAÑO" << false << plata << QColor(0, 0, 0);
    }
    void colores()
    {
        QFETCH(QString, celda);
        QFETCH(bool, bColor);
        QFETCH(QColor, fondo);
        QFETCH(QColor, tinta);
        AplicacionEnServidor a;
        Crear(a, 90, celda);
        clsDistribucion d;
        Grillas g;
        g.Asignar(d);
        d.Empresa = "ZOL";
        d.Codigo = "90";
        d.CargarButacas();
        d.Dibujar(true, bColor);
        QCOMPARE(Fondo(g.alta, 1, 1), fondo);
        QCOMPARE(Tinta(g.alta, 1, 1), tinta);
    }

    void cambiarColorButaca()
    {
        AplicacionEnServidor a;
        Crear(a, 90, kPlanoClaves, 2);
        clsDistribucion d;
        Grillas g;
        g.Asignar(d);
        CargarMR(d, 90);
        d.Dibujar(true, false);
        QVERIFY(d.CambiarColorButaca("23", 255));
        QCOMPARE(Fondo(g.alta, 4, 3), QColor(255, 0, 0));
        // Colours are Windows numbers with red in the lowest byte: 255 is pure red, and 16711680
        // is 255 times 65536, pure blue. Read as an ordinary RGB number, the two would come out
        // swapped.
        QVERIFY(d.CambiarColorButaca("5", 16711680));
        QCOMPARE(Fondo(g.baja, 1, 2), QColor(0, 0, 255));
        QCOMPARE(Fondo(g.baja, 1, 3), QColor(224, 224, 224));   // the repeated seat keeps its colour
        QVERIFY(!d.CambiarColorButaca("40", 255));

        clsDistribucion sinClaves;
        sinClaves.Empresa = "ZOL";
        sinClaves.Codigo = "90";
        sinClaves.CargarButacas();
        // CargarButacas gives the cells no keys, so a seat that is on the map still cannot be
        // found by number. Recolouring needs the keyed load.
        QVERIFY(!sinClaves.CambiarColorButaca("23", 255));
    }

    void mapaVacioNoTocaLasGrillas()
    {
        AplicacionEnServidor a;
        clsDistribucion d;
        vaSpread alta;
        alta.SetMaxRows(15);
        alta.SetMaxCols(3);
        alta.SetText(2, 2, "x");
        d.GrillaPisoSuperior = &alta;
        d.Empresa = "ZOL";
        d.Codigo = "90";
        d.CargarButacas();
        // With cells to draw, passing false would leave the upper grid's drawing off. An empty map
        // returns the grid as it was: size, text and drawing state. No lower grid is assigned here
        // either, so that pointer may be null in this case.
        d.Dibujar(false, true);
        QCOMPARE(d.Asientos, 0);
        QCOMPARE(alta.MaxRows(), 15);
        QCOMPARE(alta.GetText(2, 2), QString("x"));
        QVERIFY(alta.ReDraw());
    }

    void cargarDosVecesSuma()
    {
        AplicacionEnServidor a;
        Crear(a, 90, "A,1,1,1;A,1,2,2;B,1,1,TV", 2);
        clsDistribucion d;
        d.Empresa = "ZOL";
        d.Codigo = "90";
        d.CargarButacas();
        // Loading adds to what is there and does not replace it: three cells become six and two
        // seats become four. To reload a map, start from a new object.
        d.CargarButacas();
        QCOMPARE(d.Butacas().Count(), 6);
        QCOMPARE(d.Asientos, 4);
    }

    void limpiarGrillas()
    {
        clsDistribucion d;
        Grillas g;
        g.Asignar(d);
        // The cell is given a text and both colours beforehand, so the checks below can tell a
        // real reset from a grid that was blank all along.
        g.baja.SetText(3, 4, "12");
        g.baja.Celda(3, 4).SetBackColor(Qt::red).SetForeColor(Qt::white);
        d.LimpiarGrillas();
        for (vaSpread* grilla : {&g.alta, &g.baja}) {
            QCOMPARE(grilla->MaxRows(), 5);
            QCOMPARE(grilla->RowHeight(5), clsDistribucion::AltoFilaEnPuntos(9.8));
            QCOMPARE(grilla->ColWidth(5), 4.5);
        }
        QCOMPARE(g.baja.GetText(3, 4), QString());
        QCOMPARE(Fondo(g.baja, 3, 4), QColor(192, 192, 192));
        QCOMPARE(Tinta(g.baja, 3, 4), QColor(0, 0, 0));
        QVERIFY(g.baja.Efectivo(3, 4).fuente.bold());
    }

    // The demo double-deck coach, drawn and read back cell by cell against its rows.
    void dobleVueltaCeldaPorCelda()
    {
        AplicacionEnServidor a;
        const QStringList filas = a.servidor
                                      .ConsultarSql("SELECT group_concat(x, ';') FROM (SELECT Piso || ',' || Fila || ',' || "
                                                    "Columna || ',' || Texto AS x FROM DistribucionesButacas WHERE "
                                                    "Empresa = 'ZOL' AND Distribucion = 1 ORDER BY Piso, Fila, Columna)")
                                      .split(u';');
        // The coach has 48 seats upstairs and 12 downstairs, 60 in all, so more than 60 rows means
        // fixtures are among them and both kinds of cell get compared.
        QVERIFY(filas.size() > 60);
        clsDistribucion d;
        Grillas g;
        g.Asignar(d);
        d.Empresa = "ZOL";
        d.Codigo = "1";
        d.CargarButacas();
        d.Dibujar(true, true);
        QStringList alta, baja;
        for (const QString& f : filas)
            (f.startsWith("A,") ? alta : baja) << f.mid(2);
        // Orders by row and column as numbers, the way Textos does. As plain text "11,2" would
        // come before "2,1" and the lists would differ although the drawing is right.
        const auto ordenar = [](QStringList l) {
            std::sort(l.begin(), l.end(), [](const QString& x, const QString& y) {
                const QStringList a = x.split(u','), b = y.split(u',');
                return std::pair(a[0].toInt(), a[1].toInt()) < std::pair(b[0].toInt(), b[1].toInt());
            });
            return l;
        };
        QCOMPARE(Textos(g.alta), ordenar(alta));
        QCOMPARE(Textos(g.baja), ordenar(baja));
        QCOMPARE(d.AsientosPiso1, 48);
        QCOMPARE(d.AsientosPiso2, 12);
        for (const vaSpread* grilla : {&g.alta, &g.baja})
            for (const QString& celda : Textos(*grilla)) {
                const QStringList c = celda.split(u',');
                const bool asiento = clsButaca::EsNumeroDeButaca(c[2]);
                QCOMPARE(Fondo(*grilla, c[1].toInt(), c[0].toInt()), asiento ? QColor(224, 224, 224) : QColor(255, 0, 0));
                // Semicama upstairs (green text), cama downstairs (maroon text).
                if (asiento)
                    QCOMPARE(Tinta(*grilla, c[1].toInt(), c[0].toInt()), grilla == &g.alta ? QColor(0, 128, 0) : QColor(128, 0, 0));
            }
    }

    void estados_data()
    {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<bool>("soloOcupados");
        QTest::addColumn<QStringList>("fondos");   // of seats 1 to 8
        // Backgrounds are compared as alpha, red, green and blue in hexadecimal without the
        // leading sign: QColor(255, 128, 128) is named #ffff8080, and the test cuts the first
        // character.
        const QString ocupada = "ffff8080", prioridad = "ffffffc0", libre = "ffe0e0e0", stock = "ffc0ffc0",
                      reservada = "ffc0c0ff";
        QTest::newRow("todo el recorrido")
            << "" << "" << false
            << QStringList{ocupada, prioridad, stock, reservada, ocupada, ocupada, reservada, libre};
        // A stretch counts when it overlaps the journey asked for, and touching at a stop is no
        // overlap. Seat 1 is sold from 1 to 3 and so free from 3 on; seat 4, reserved from 2 to 4,
        // still overlaps; seat 7, reserved from 1 to 2, does not.
        QTest::newRow("tramo 3 a 5")
            << "3" << "5" << false
            << QStringList{libre, prioridad, stock, reservada, ocupada, ocupada, libre, libre};
        // Here seat 4 is free, because its reservation begins at stop 2 where this journey ends,
        // while seat 7, reserved for exactly 1 to 2, shows as reserved.
        QTest::newRow("tramo 1 a 2")
            << "1" << "2" << false
            << QStringList{ocupada, prioridad, stock, libre, libre, ocupada, reservada, libre};
        // Only sold stretches are painted in this mode: priority, stock and reservations all
        // appear as free.
        QTest::newRow("solo ocupados")
            << "" << "" << true
            << QStringList{ocupada, libre, libre, libre, ocupada, ocupada, libre, libre};
    }
    void estados()
    {
        QFETCH(QString, origen);
        QFETCH(QString, destino);
        QFETCH(bool, soloOcupados);
        QFETCH(QStringList, fondos);
        AplicacionEnServidor a;
        Crear(a, 90, "A,1,1,1;A,1,2,2;A,1,4,3;A,1,5,4;A,2,1,5;A,2,2,6;A,2,4,7;A,2,5,8;A,3,1,BAÑO");
        // Seat 2 has priority, seat 3 is stock, and seat 6 has priority but is sold as well, which
        // shows that sold wins. Seat 8 has no row anywhere and stands for the free seat.
        a.Sql("INSERT INTO Servicios (ServicioId, Empresa, Servicio, Fecha, Distribucion) "
              "VALUES (9001, 'ZOL', '9090', '2026-12-20 22:30:00', 90);"
              "INSERT INTO ServiciosButacas VALUES (9001, 2, 1, NULL), (9001, 3, 0, 'RET001'), (9001, 6, 2, NULL);"
              "INSERT INTO ServiciosButacasTramos VALUES (9001, 1, 1, 3, 'V'), (9001, 4, 2, 4, 'R'), "
              "(9001, 5, 3, 5, 'V'), (9001, 6, 1, 5, 'V'), (9001, 7, 1, 2, 'R');");
        clsDistribucion d;
        Grillas g;
        g.Asignar(d);
        d.Empresa = "ZOL";
        d.Codigo = "90";
        d.ClaseAplicacion = &a.app;
        d.EmpresaServicio = "ZOL";
        d.CodigoServicio = "9090";
        d.FechaServicio = QDateTime(QDate(2026, 12, 20), QTime(22, 30));
        d.ServicioOrigen = origen;
        d.ServicioDestino = destino;
        d.CargarButacas();
        QVERIFY(d.CrearTablaTemporal());
        if (soloOcupados)
            d.MarcarSoloOcupados();
        else
            d.MarcarVendidos();
        // The map leaves column 3 empty, so four seats per row sit in columns 1, 2, 4 and 5. For n
        // = 5 this gives column 2 of row 2, which is seat 6.
        const int columnas[] = {1, 2, 4, 5};
        QStringList obtenidos;
        for (int n = 0; n < 8; ++n)
            obtenidos << Fondo(g.alta, columnas[n % 4], 1 + n / 4).name(QColor::HexArgb).mid(1);
        QCOMPARE(obtenidos, fondos);
        QCOMPARE(Fondo(g.alta, 1, 3), QColor(192, 192, 192));   // items are redrawn without colour
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void colorDeEstado_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("ocupacion");
        QTest::addColumn<QString>("prioridad");
        QTest::addColumn<QColor>("color");
        // In state D any occupation comes first, then a priority above zero, and otherwise the
        // seat is free. S and R decide alone, whatever the other two values say. An unknown state
        // gives an invalid colour, meaning the cell is not painted.
        QTest::newRow("ocupada") << "D" << "1" << "0" << QColor(255, 128, 128);
        QTest::newRow("ocupada con prioridad") << "D" << "2" << "3" << QColor(255, 128, 128);
        QTest::newRow("libre con prioridad") << "D" << "0" << "1" << QColor(255, 255, 192);
        QTest::newRow("libre") << "D" << "0" << "0" << QColor(224, 224, 224);
        QTest::newRow("prioridad negativa") << "D" << "0" << "-1" << QColor(224, 224, 224);
        QTest::newRow("stock, sean cuales sean las otras") << "S" << "1" << "5" << QColor(192, 255, 192);
        QTest::newRow("reservada") << "R" << "0" << "0" << QColor(192, 192, 255);
        QTest::newRow("otro estado no se pinta") << "X" << "1" << "1" << QColor();
    }
    void colorDeEstado()
    {
        QFETCH(QString, estado);
        QFETCH(QString, ocupacion);
        QFETCH(QString, prioridad);
        QFETCH(QColor, color);
        QCOMPARE(clsDistribucion::ColorEstado(estado, ocupacion, prioridad), color);
    }

    void tablaTemporalSoloDespuesDeCrearla()
    {
        Pruebas::OdbcGuion odbc;
        ClsAplicacion app{odbc};
        QString texto = QStringLiteral("DSN=ZOLM");
        app.Connect(0, texto);
        const QString borrar = "{Call Butacas_Estados_Tmp_Del ('ZOL')}";
        {
            // No table was created by this object, so neither the explicit call nor the destructor
            // at the end of the block may send the delete.
            clsDistribucion d;
            d.ClaseAplicacion = &app;
            d.EmpresaServicio = "ZOL";
            d.BorrarTablaTemporal();
        }
        QVERIFY(!odbc.Ejecutados().contains(borrar));
        {
            clsDistribucion d;
            d.ClaseAplicacion = &app;
            d.EmpresaServicio = "ZOL";
            d.CodigoServicio = "5101";
            d.FechaServicio = QDateTime(QDate(2026, 12, 20), QTime(22, 30));
            QVERIFY(d.CrearTablaTemporal());
            // The server gets the date as month/day/year with hours and minutes.
            QCOMPARE(odbc.Ejecutados().last(), QString("{Call Servicios_Butacas_Estados2 ('ZOL', '5101', '12/20/2026 22:30')}"));
            d.EmpresaServicio = "RPA";   // the table of the company it was made for is cleared
        }
        // Nothing in the block asked for the delete, so it came from the destructor, and for ZOL
        // although the field had been changed to RPA: the object remembers the company it created
        // the table for.
        QCOMPARE(odbc.Ejecutados().count(borrar), 1);
        {
            clsDistribucion d;
            d.ClaseAplicacion = &app;
            d.EmpresaServicio = "ZOL";
            QVERIFY(d.CrearTablaTemporal());
            d.BorrarTablaTemporal();
            d.BorrarTablaTemporal();
        }
        // Two explicit calls and the destructor add one single delete to the earlier one, so the
        // first call forgets the table. The calls can be repeated freely.
        QCOMPARE(odbc.Ejecutados().count(borrar), 2);
    }
};

ZOLM_PRUEBA(PruebaDistribucion)
#include "tst_clsDistribucion.moc"
