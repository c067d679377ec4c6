// The stretch matrix of the promotion templates without a window: the value
// rules of each kind, the pages the server's rows make (and the answers that
// have no place in them), the kinds read, the bulk values and the save's list.
#include <QTest>

#include "Pruebas.h"
#include "pricing/promotions/MatrizTramos.h"

namespace {
namespace tst_MatrizTramosInterno {

// Amounts are written as text so that cents such as -1500.01 are exact and never pass through a
// floating-point number.
Importe Monto(const char* texto) { return Importe::LeerO(QString::fromLatin1(texto)); }

// A stretch row as the server sends it, at block (fila, col).
MatrizTramos::FilaTramo Fila(int fila, int col, const QString& origen, const QString& destino, const QString& tarifa = "1500",
                             const QString& promo = "0")
{
    // The kinds and the direction are left unset, so a load fills them from its options. The
    // quality and the descriptions carry stray spaces and lower case on purpose, to make the
    // clean-up done by the load visible.
    MatrizTramos::FilaTramo f;
    f.OrigenFila = QString::number(fila);
    f.FPagoCol = QString::number(col);
    f.Origen = origen;
    f.Destino = destino;
    f.Calidad = QStringLiteral("sc ");
    f.OrigenDesc = QStringLiteral(" Parada ") + origen;
    f.DestinoDesc = QStringLiteral("Parada ") + destino + u' ';
    f.CalidadDesc = QStringLiteral("Semicama");
    f.PromoValor = promo;
    f.IdaVueltaValor = QStringLiteral("0");
    f.AbiertoValor = QStringLiteral("0");
    f.Tarifa = tarifa;
    return f;
}

// By default a blank kind becomes "%" and a blank direction "A". Forcing those values on rows that
// bring their own, and marking new stretches, are switched on by the tests that need them.
MatrizTramos::OpcionesCarga Opciones(const QString& tipo = QStringLiteral("%"), const QString& sentido = QStringLiteral("A"))
{
    MatrizTramos::OpcionesCarga o;
    o.TipoPorDefecto = tipo;
    o.SentidoPorDefecto = sentido;
    return o;
}

} // namespace tst_MatrizTramosInterno
} // namespace

// The positions used throughout follow one layout. A stretch takes a block of 4 rows by 3 columns,
// the first at row 2, column 3, so blocks start at rows 2, 6, 10 and at columns 3, 6. Its lines
// are promotion, round trip, open return and fare, with the value in the first column, the kind in
// the second and the round trip's direction in the third. Pages count from 1, rows and columns
// from 0.
class PruebaMatrizTramos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elCambioDeTipoVerificaElValor_data()
    {
        // Each row is checked against a fare of 1500. An empty message means that the value is
        // accepted.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensaje");
        // The bounds of "$" are inclusive: -1500 equals the fare and passes, while one cent more
        // on either side is refused.
        QTest::newRow("$ igual a menos la tarifa") << "$" << "-1500" << "";
        QTest::newRow("$ un centavo más") << "$" << "-1500.01" << "El valor debe estar entre -1500 y 1500";
        QTest::newRow("$ sobre la tarifa") << "$" << "1500.01" << "El valor debe estar entre -1500 y 1500";
        QTest::newRow("% de 150") << "%" << "150" << "El valor debe estar entre 0 y 100 para ser porcentaje";
        QTest::newRow("% de -150") << "%" << "-150" << "";
        QTest::newRow("% de 100") << "%" << "100" << "";
        QTest::newRow("T de cero") << "T" << "0" << "";
        QTest::newRow("T negativa") << "T" << "-0.01" << "El valor debe ser mayor a cero para que sea una tarifa";
    }
    void elCambioDeTipoVerificaElValor()
    {
        namespace I = tst_MatrizTramosInterno;
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        QFETCH(QString, mensaje);
        // The bytes made by toLatin1() live until the end of the whole expression, so the pointer
        // handed to Monto stays valid while it is read.
        QCOMPARE(ValoresTramo::VerificarTipo(tipo, I::Monto(valor.toLatin1()), Importe::DeUnidades(1500)), mensaje);
    }

    void cotasYTopeDeCadaTipo()
    {
        namespace I = tst_MatrizTramosInterno;
        const Importe tarifa = Importe::DeUnidades(1500);
        // The cap only limits a "$" discount to the fare: -2000 becomes -1500 against a fare of
        // 1500 but stays whole against 2500. An increase of 2000 and a percentage pass through
        // unchanged, so range checks remain the work of the other methods.
        QCOMPARE(ValoresTramo::ConTope("$", I::Monto("-2000"), tarifa), I::Monto("-1500"));
        QCOMPARE(ValoresTramo::ConTope("$", I::Monto("-2000"), Importe::DeUnidades(2500)), I::Monto("-2000"));
        QCOMPARE(ValoresTramo::ConTope("$", I::Monto("2000"), tarifa), I::Monto("2000"));
        QCOMPARE(ValoresTramo::ConTope("%", I::Monto("-2000"), tarifa), I::Monto("-2000"));
        // The result can be empty, as it is for the unknown kind "X" below, so it is tested before
        // its bounds are read.
        const auto dolar = ValoresTramo::DelEditor("$", tarifa);
        QVERIFY(dolar);
        QCOMPARE(dolar->Minimo, I::Monto("-1500"));
        QCOMPARE(dolar->Maximo, tarifa);
        QCOMPARE(ValoresTramo::DelEditor("%", tarifa)->Minimo, I::Monto("-100"));
        QCOMPARE(ValoresTramo::DelEditor("T", tarifa)->Maximo, I::Monto("9999999"));
        QVERIFY(!ValoresTramo::DelEditor("X", tarifa));
        // The bulk box: "%" and then "Tarifa" takes 5000 again.
        QCOMPARE(ValoresTramo::DelValorGeneral(2).Maximo, I::Monto("100"));
        // Each index gives its own bounds, with nothing left from the one asked before: 0 after 2
        // goes back to 9999999. No fare is passed here, so the limit set by each stretch's fare is
        // left to Aplicar.
        QCOMPARE(ValoresTramo::DelValorGeneral(0).Maximo, I::Monto("9999999"));
        QCOMPARE(ValoresTramo::DelValorGeneral(1).Minimo, I::Monto("-9999999"));
        // Letters, cycles and colours.
        QCOMPARE(TipoValorTramo::Siguiente("T"), QStringLiteral("$"));
        // Both cycles have three steps and close on themselves: T, $, % and back to T; A, I, V and
        // back to A.
        QCOMPARE(TipoValorTramo::Siguiente("$"), QStringLiteral("%"));
        QCOMPARE(TipoValorTramo::Siguiente("%"), QStringLiteral("T"));
        QCOMPARE(SentidoIdaVuelta::Siguiente("A"), QStringLiteral("I"));
        QCOMPARE(SentidoIdaVuelta::Siguiente("I"), QStringLiteral("V"));
        QCOMPARE(SentidoIdaVuelta::Siguiente("V"), QStringLiteral("A"));
        QCOMPARE(TipoValorTramo::Color("T"), QColor(0, 200, 100));
        QCOMPARE(SentidoIdaVuelta::Color("I"), QColor(0, 0, 255));
        // An unknown letter gives an invalid colour, and an unknown direction below gives empty
        // text, instead of falling back to one of the valid values.
        QVERIFY(!TipoValorTramo::Color("x").isValid());
        QCOMPARE(SentidoIdaVuelta::DeTexto("Vuelta"), QStringLiteral("V"));
        QCOMPARE(SentidoIdaVuelta::DeTexto("Otro"), QString());
    }

    void losValoresSeLeenYSeMuestran_data()
    {
        // The stored form has two decimals and no separators; the shown form adds commas for
        // thousands. The text read may have more decimals, or none.
        QTest::addColumn<QString>("leido");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("decimal") << "12.5" << "12.50" << "12.50";
        QTest::newRow("negativo") << "-3" << "-3.00" << "-3.00";
        // Text that does not start with a number reads as zero, while "7.25xy" keeps its leading
        // 7.25.
        QTest::newRow("sin numero") << "abc" << "0.00" << "0.00";
        QTest::newRow("numero y texto") << "7.25xy" << "7.25" << "7.25";
        QTest::newRow("grande") << "1234567.89" << "1234567.89" << "1,234,567.89";
        QTest::newRow("dinero del servidor") << "-1500.0000" << "-1500.00" << "-1,500.00";
    }
    void losValoresSeLeenYSeMuestran()
    {
        QFETCH(QString, leido);
        QFETCH(QString, guardado);
        QFETCH(QString, mostrado);
        // One amount feeds both forms, and the shown one is then parsed again, so DeTexto has to
        // accept the commas: "1,234,567.89" must give back 1234567.89.
        const Importe v = ValoresTramo::Numero(leido);
        QCOMPARE(ValoresTramo::Guardado(v), guardado);
        QCOMPARE(ValoresTramo::Mostrado(v), mostrado);
        // What is shown reads back whole.
        QCOMPARE(ValoresTramo::DeTexto(mostrado), v);
    }

    // Every cell inside a page can be written, those written keep their place
    // while others are, and the rest read empty.
    void cadaCeldaSeEscribeYQuedaEnSuLugar()
    {
        namespace I = tst_MatrizTramosInterno;
        MatrizTramos m;
        // The two dimensions are the first row and column of the last block, not the size of the
        // page. The page reaches to the end of that block: 402 + 4 = 406 rows and 6 + 3 = 9
        // columns.
        m.Cargar(402, 6, {I::Fila(2, 3, "101", "117"), I::Fila(402, 6, "101", "125")}, I::Opciones());
        QCOMPARE(m.CantidadPaginas(), 1);
        QVERIFY(m.Celda(0, 0, 1).Valor.isNull());
        // Filas() and Columnas() are one past the last valid index, so either one gives a null
        // pointer, and so does page 2 when there is only one.
        QCOMPARE(m.CeldaEditable(m.Filas(), 0, 1), nullptr);
        QCOMPARE(m.CeldaEditable(0, m.Columnas(), 1), nullptr);
        QCOMPARE(m.CeldaEditable(0, 0, 2), nullptr);
        // This pointer is kept while the rest of the page is written. Storage that moved its cells
        // as it grew would leave it dangling.
        CeldaTramo* const bloque = m.CeldaEditable(2, 3, 1);
        QCOMPARE(bloque->Tipo, MatrizTramos::kPromocion);
        QList<CeldaTramo*> escritas;
        for (int f = 0; f < m.Filas(); ++f)
            for (int c = 0; c < m.Columnas(); ++c) {
                CeldaTramo* celda = m.CeldaEditable(f, c, 1);
                // A cell with a kind belongs to a stretch and keeps its value; the others get
                // their own coordinates as text, so a cell that ended up elsewhere would be
                // noticed.
                if (celda->Tipo.isEmpty())
                    celda->Valor = QStringLiteral("%1,%2").arg(f).arg(c);
                escritas << celda;
            }
        QCOMPARE(m.CeldaEditable(2, 3, 1), bloque);
        // The index i advances in the same row by row order as the first pass, so each address is
        // compared with the one recorded for that position.
        for (int f = 0, i = 0; f < m.Filas(); ++f)
            for (int c = 0; c < m.Columnas(); ++c, ++i) {
                QCOMPARE(m.CeldaEditable(f, c, 1), escritas.at(i));
                // Celda must return a reference to the same stored cell, not a copy, so the
                // addresses are compared rather than the values.
                QCOMPARE(&m.Celda(f, c, 1), escritas.at(i));
            }
        QCOMPARE(m.Celda(0, 0, 1).Valor, QStringLiteral("0,0"));
        // The last cell of the page, at 406 - 1 and 9 - 1. The fare checked next stands three rows
        // below its block's start, 402 + 3 = 405.
        QCOMPARE(m.Celda(405, 8, 1).Valor, QStringLiteral("405,8"));
        QCOMPARE(m.Celda(405, 6, 1).Valor, QStringLiteral("1500.00"));
        // A new load starts empty.
        m.Cargar(402, 6, {I::Fila(6, 3, "101", "117")}, I::Opciones());
        QVERIFY(m.Celda(0, 0, 1).Valor.isNull());
        QVERIFY(!m.HayTramo(2, 3, 1));
        QVERIFY(m.HayTramo(6, 3, 1));
    }

    void lasFilasDelServidorFormanPaginasTituladas()
    {
        namespace I = tst_MatrizTramosInterno;
        MatrizTramos m;
        // The block row goes 2, 6, then 2, 6, 10, then 2 again. Each return to row 2 meets a block
        // already taken on the current page, which opens the next one: three pages with 2, 3 and 1
        // stretches.
        const QList<MatrizTramos::FilaTramo> filas{I::Fila(2, 3, "101", "117"), I::Fila(6, 3, "101", "125"),
                                                   I::Fila(2, 3, "117", "125"), I::Fila(6, 3, "117", "137"),
                                                   I::Fila(10, 3, "117", "144"), I::Fila(2, 3, "125", "101")};
        const MatrizTramos::ResultadoCarga carga = m.Cargar(10, 3, filas, I::Opciones());
        QVERIFY(carga.Cargada);
        QCOMPARE(carga.Omitidos, 0);
        QCOMPARE(m.CantidadPaginas(), 3);
        // A page takes its title from the first stretch placed on it, so 101 to 125, the second on
        // page 1, does not appear.
        QCOMPARE(m.TitulosPagina(),
                 (QStringList{"     101 ---> 117        Parada 101 ---> Parada 117",
                              "     117 ---> 125        Parada 117 ---> Parada 125",
                              "     125 ---> 101        Parada 125 ---> Parada 101"}));
        // 10 + 4 rows and 3 + 3 columns. The size comes from the dimensions given to the load and
        // is the same for the three pages, although the last holds a single stretch.
        QCOMPARE(m.Filas(), 14);
        QCOMPARE(m.Columnas(), 6);
        // The block of a stretch: its kinds, key (trimmed, upper case) and descriptions on the first cell.
        const CeldaTramo& c = m.Celda(10, 3, 2);
        QCOMPARE(c.Tipo, MatrizTramos::kPromocion);
        QCOMPARE(c.Destino, QStringLiteral("144"));
        QCOMPARE(c.Calidad, QStringLiteral("SC"));
        QCOMPARE(c.OrigenDesc, QStringLiteral("Parada 117"));
        // One row below the block's start and two columns to its right. The fare line, three rows
        // below, uses only its first column, so the cell beside the fare has the kind kNada.
        QCOMPARE(m.Celda(11, 5, 2).Tipo, MatrizTramos::kTipoIdaVuelta);
        QCOMPARE(m.Celda(13, 3, 2).Tipo, MatrizTramos::kTarifa);
        QCOMPARE(m.Celda(13, 3, 2).Valor, QStringLiteral("1500.00"));
        QCOMPARE(m.Celda(13, 4, 2).Tipo, MatrizTramos::kNada);
        // Page 3 holds only the block at row 2. Row 6 exists there, since the page has 14 rows,
        // but it has no stretch and is not to be drawn.
        QVERIFY(!m.HayTramo(6, 3, 3));
        QVERIFY(m.Dibujable(2, 3, 3));
        QVERIFY(!m.Dibujable(6, 3, 3));
        // Rows that stay on 2, 6, 10 make one page.
        MatrizTramos una;
        una.Cargar(10, 3, {I::Fila(2, 3, "101", "117"), I::Fila(6, 3, "101", "125"), I::Fila(10, 3, "101", "137")},
                   I::Opciones());
        QCOMPARE(una.CantidadPaginas(), 1);
    }

    void unaRespuestaSinLugarNoSePierdeNiSeMezcla()
    {
        namespace I = tst_MatrizTramosInterno;
        // The first stretch opens page 1 wherever it stands.
        MatrizTramos m;
        m.Cargar(10, 6, {I::Fila(6, 3, "101", "125"), I::Fila(10, 3, "101", "137")}, I::Opciones());
        QCOMPARE(m.CantidadPaginas(), 1);
        QCOMPARE(m.TituloPagina(1).trimmed().left(10), QStringLiteral("101 ---> 1"));
        QVERIFY(m.HayTramo(6, 3, 1));
        // A block already taken starts a page of its own instead of overwriting it.
        MatrizTramos dos;
        // The third row asks for row 6, column 3, already held by 101 to 137, so it goes to page 2
        // with its -7.00 and the first two stay untouched on page 1.
        dos.Cargar(10, 6, {I::Fila(2, 3, "101", "125", "1500", "-5"), I::Fila(6, 3, "101", "137"),
                           I::Fila(6, 3, "117", "125", "900", "-7")},
                   I::Opciones());
        QCOMPARE(dos.CantidadPaginas(), 2);
        QCOMPARE(dos.Celda(6, 3, 1).Destino, QStringLiteral("137"));
        QCOMPARE(dos.Celda(6, 3, 2).Valor, QStringLiteral("-7.00"));
        QCOMPARE(dos.Celda(2, 3, 1).Valor, QStringLiteral("-5.00"));
        // Rows outside the dimensions or off a block are left out and counted.
        MatrizTramos tres;
        // Four rows have no place with dimensions of 6 by 6: block row 10 and column 9 lie beyond
        // them, row 3 falls inside a block, and row 0 comes before the first one. The other two
        // are loaded as usual.
        const auto carga = tres.Cargar(6, 6, {I::Fila(2, 3, "101", "125"), I::Fila(10, 3, "101", "137"),
                                              I::Fila(2, 9, "101", "144"), I::Fila(3, 3, "101", "116"),
                                              I::Fila(0, 3, "101", "132"), I::Fila(6, 6, "117", "125")},
                                       I::Opciones());
        QCOMPARE(carga.Omitidos, 4);
        // The last row has another origin, 117, and still shares page 1, because its block was
        // free. A change of origin alone does not open a page.
        QCOMPARE(tres.CantidadPaginas(), 1);
        QVERIFY(tres.HayTramo(6, 6, 1));
        // No rows: the matrix stays as it was.
        QVERIFY(!m.Cargar(10, 6, {}, I::Opciones()).Cargada);
        QVERIFY(m.HayTramo(6, 3, 1));
    }

    void losTiposLeidosSonLosQueSeMuestranYEnvian()
    {
        namespace I = tst_MatrizTramosInterno;
        // One row carries each case: a blank promotion kind, a round trip kind with a trailing
        // space, no direction, and an open kind already clean.
        MatrizTramos::FilaTramo f = I::Fila(2, 3, "101", "125");
        f.PromoTipo = QStringLiteral(" ");
        f.IdaVueltaTipo = QStringLiteral("T ");
        f.IdaVueltaSent = QString();
        f.AbiertoTipo = QStringLiteral("$");
        f.TienePromo = QStringLiteral("1");
        MatrizTramos m;
        // The blank kind takes the default "$" and the missing direction takes "V", while the "T"
        // and "$" that were read win over the defaults.
        m.Cargar(2, 3, {f}, I::Opciones(QStringLiteral("$"), SentidoIdaVuelta::DeTexto(QStringLiteral("Vuelta"))));
        QCOMPARE(m.Celda(2, 4, 1).Valor, QStringLiteral("$"));
        QCOMPARE(m.Celda(3, 4, 1).Valor, QStringLiteral("T"));
        QCOMPARE(m.Celda(3, 5, 1).Valor, QStringLiteral("V"));
        QCOMPARE(m.Celda(4, 4, 1).Valor, QStringLiteral("$"));
        // The flag is kept on the first cell of the fare line, 2 + 3 = 5.
        QVERIFY(m.Celda(5, 3, 1).TienePromo);
        // With nothing chosen a blank kind stays blank.
        MatrizTramos sin;
        sin.Cargar(2, 3, {f}, I::Opciones(QString(), QString()));
        QCOMPARE(sin.Celda(2, 4, 1).Valor, QString());
        // A new template's search takes the panel's kind and direction for every stretch.
        MatrizTramos::OpcionesCarga forzar = I::Opciones(QStringLiteral("%"), QStringLiteral("A"));
        // Forcing replaces even the kinds that the row brings: the "T" and the "$" read above both
        // become "%".
        forzar.ForzarPorDefecto = true;
        MatrizTramos nueva;
        nueva.Cargar(2, 3, {f}, forzar);
        QCOMPARE(nueva.Celda(3, 4, 1).Valor, QStringLiteral("%"));
        QCOMPARE(nueva.Celda(4, 4, 1).Valor, QStringLiteral("%"));
        // The promotion flag is not among the forced values; it follows the row again on each
        // load.
        f.TienePromo = QStringLiteral("0");
        nueva.Cargar(2, 3, {f}, forzar);
        QVERIFY(!nueva.Celda(5, 3, 1).TienePromo);
    }

    void losTramosNuevosSonLosQueNoTienenValores()
    {
        namespace I = tst_MatrizTramosInterno;
        // Its only value is on the open line, which is enough for the stretch not to be new: all
        // the value lines count, not just the promotion.
        MatrizTramos::FilaTramo abierto = I::Fila(6, 3, "101", "137");
        abierto.AbiertoValor = QStringLiteral("-4");
        MatrizTramos::OpcionesCarga o = I::Opciones();
        o.MarcarNuevos = true;
        MatrizTramos m;
        m.Cargar(10, 3, {I::Fila(2, 3, "101", "125", "1500", "-5"), abierto, I::Fila(10, 3, "101", "144")}, o);
        QVERIFY(!m.Celda(2, 3, 1).TramoNuevo);
        QVERIFY(!m.Celda(6, 3, 1).TramoNuevo);
        QVERIFY(m.Celda(10, 3, 1).TramoNuevo);
        // A new stretch that got a value is marked by "new only"; one without values never is.
        m.FijarValor(10, 3, 1, QStringLiteral("3.00"));
        // The first argument marks or unmarks, and the second narrows marking to new stretches.
        // The other two have values, but they were not new when loaded, so only 101 to 144 is
        // marked.
        m.Marcar(true, true);
        QCOMPARE(m.TramosMarcados().size(), 1);
        QCOMPARE(m.TramosMarcados().value(0).Destino, QStringLiteral("144"));
        m.Marcar(true, false);
        QCOMPARE(m.TramosMarcados().size(), 3);
        // "0.00" counts as having no value. Marking again also drops the mark this stretch had,
        // leaving the two whose values are -5 and -4.
        m.FijarValor(10, 3, 1, QStringLiteral("0.00"));
        m.Marcar(true, false);
        QCOMPARE(m.TramosMarcados().size(), 2);
        m.Marcar(false, false);
        QCOMPARE(m.TramosMarcados().size(), 0);
    }

    void laAplicacionMasivaRespetaLosValoresYElTope()
    {
        namespace I = tst_MatrizTramosInterno;
        MatrizTramos m;
        // Four stretches with fares of 1500, 900, 2500 and 1500. The first already has -5, and the
        // last repeats its block, so it opens page 2.
        m.Cargar(6, 6,
                 {I::Fila(2, 3, "101", "125", "1500", "-5"), I::Fila(2, 6, "101", "125", "900"), I::Fila(6, 3, "101", "137", "2500"),
                  I::Fila(2, 3, "117", "125", "1500")},
                 I::Opciones());
        QCOMPARE(m.CantidadPaginas(), 2);
        // Only the lines without a value, on every page; the cap stops a discount at the fare.
        QCOMPARE(m.Aplicar(MatrizTramos::Linea::Promocion, I::Monto("-2000"), "$", "I", true), 3);
        // The stretch skipped keeps its kind as well as its value: it still reads "%" although "$"
        // was applied to the others.
        QCOMPARE(m.Celda(2, 3, 1).Valor, QStringLiteral("-5.00"));
        QCOMPARE(m.Celda(2, 4, 1).Valor, QStringLiteral("%"));
        // The cap works stretch by stretch: -2000 fits a fare of 2500, becomes -900 against 900,
        // and becomes -1500 on page 2.
        QCOMPARE(m.Celda(6, 3, 1).Valor, QStringLiteral("-2000.00"));
        QCOMPARE(m.Celda(2, 6, 1).Valor, QStringLiteral("-900.00"));
        QCOMPARE(m.Celda(2, 3, 2).Valor, QStringLiteral("-1500.00"));
        QCOMPARE(m.Celda(2, 7, 2).Valor, QString());   // no stretch there
        // The promotion line leaves the directions; the round trip writes its own.
        QCOMPARE(m.Celda(7, 5, 1).Valor, QStringLiteral("A"));
        // With the last argument false, stretches that already have a value are written too, so
        // the four are counted. Only the round trip line changes, and the promotion's -5.00
        // remains.
        QCOMPARE(m.Aplicar(MatrizTramos::Linea::IdaVuelta, I::Monto("-10"), "%", "V", false), 4);
        QCOMPARE(m.Celda(7, 3, 1).Valor, QStringLiteral("-10.00"));
        QCOMPARE(m.Celda(7, 5, 1).Valor, QStringLiteral("V"));
        QCOMPARE(m.Celda(2, 3, 1).Valor, QStringLiteral("-5.00"));
        // The save's list: pages in order, block columns before rows.
        QStringList orden;
        // Column 3 is read down, rows 2 and 6, before column 6, which puts 101 to 137 ahead of the
        // second 101 to 125. Page 2 follows. The direction is joined only to the round trip's
        // value, the line it belongs to.
        for (const auto& t : m.TramosPromocionados())
            orden << t.clave.Origen + u'-' + t.clave.Destino + u' ' + t.PromoValor + t.PromoTipo + u' ' + t.IdaVueltaValor
                         + t.IdaVueltaTipo + t.IdaVueltaSent;
        QCOMPARE(orden, (QStringList{"101-125 -5.00% -10.00%V", "101-137 -2000.00$ -10.00%V", "101-125 -900.00$ -10.00%V",
                                     "117-125 -1500.00$ -10.00%V"}));
    }
};

ZOLM_PRUEBA(PruebaMatrizTramos)

#include "tst_MatrizTramos.moc"
