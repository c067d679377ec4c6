/*
 * Exercises the vaSpread grid through its public calls, synthetic mouse and key events, grabbed
 * images and printed PDFs. The grid's own calls take the column first and count from 1, with 0 for
 * the headers and -1 for a whole row, column or sheet, while the Qt view and model calls beside
 * them take the row first and count from 0, so a check that crosses over subtracts one. The
 * helpers ahead of the class fill grids, locate cells, type texts and turn PDFs back into text or
 * pixels. Each test builds its own grids, so no state passes from one to the next and their order
 * does not matter. Several tests depend on the event loop, because fitted widths, opened lists and
 * withheld redraws take effect only once it runs.
 */
#include "Pruebas.h"
#include "Usuario.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <cmath>

#include "platform/Arrastre.h"
#include "platform/vaSpread.h"
#include "platform/vaSpreadLlenado.h"

namespace {

// A grid of n rows by m columns whose cells hold "r,c".
void LlenarGrillaSpread(vaSpread& g, int filas, int columnas)
{
    // The size comes before the texts, since a text set outside the grid is dropped. A new grid is
    // 500 by 500, so for the small tests this shrinks it.
    g.SetMaxCols(columnas);
    g.SetMaxRows(filas);
    for (int f = 1; f <= filas; ++f)
        for (int c = 1; c <= columnas; ++c)
            g.SetText(c, f, QStringLiteral("%1,%2").arg(f).arg(c));
}

// RectanguloCelda answers in the grid's own coordinates, headers included, but the mouse events go
// to the viewport, which starts after the headers. Without the mapping a click would land lower
// and further right than the cell meant.
QPoint CentroCeldaSpread(const vaSpread& g, int col, int fila)
{
    return g.viewport()->mapFrom(&g, g.RectanguloCelda(col, fila).center());
}

// Types a text one key at a time, accented letters included.
void TeclearSpread(QWidget* w, const QString& texto)
{
    // Walks UTF-16 units, one press and one release for each, which is enough for the Latin
    // letters typed here.
    for (QChar c : texto) {
        // The key code is that of the capital letter and the text keeps the case typed: "ñ" goes
        // out as key 209 with the text "ñ" (241). A test can thus tell a handler that reads the
        // key from one that reads the text.
        const int tecla = c.toUpper().unicode();
        QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
        // sendEvent delivers at once and returns after the handling, so events living on the stack
        // are enough and the release cannot overtake the press.
        QApplication::sendEvent(w, &abajo);
        QApplication::sendEvent(w, &arriba);
    }
}

// The final "-" sends pdftotext's result to its standard output, and -layout keeps the words of a
// printed line together. If the tool cannot run the result is empty. Each page ends in a form
// feed, which a caller can count.
QString TextoPdfSpread(const QString& archivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The box of the dark pixels of a PDF's first page rendered at 40 dpi.
QRect TintaDePdfSpread(const QString& pdf)
{
    // With -singlefile the tool adds no page number to the name, so passing the PDF's path as the
    // output root leaves the picture at that path plus ".png". cabeceraLargaDentroDeLaPagina opens
    // the same picture again for its width.
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), pdf, pdf});
    p.waitForFinished(20000);
    // If the picture was not made the image is null, its height is 0, the loops do not run and the
    // box returned is empty.
    const QImage imagen(pdf + QStringLiteral(".png"));
    QRect caja;
    // The box starts null, and uniting a null rectangle with a pixel gives just that pixel, so no
    // first case is needed. Pixels of grey 128 and above, such as the pale edges of smoothed
    // letters, are left out.
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qGray(imagen.pixel(x, y)) < 128)
                caja |= QRect(x, y, 1, 1);
    return caja;
}

// The rows of a list named by their keys ("A,B,C"): column 1 holds the key,
// column 2 the key's name, column 3 (hidden) the list's order. The rows are
// emptied and filled again, as a window's search does (with its redraw off,
// as the loaders do, or writing over the rows in place).
void ListaDeClavesSpread(vaSpread& g, const QString& claves, bool enElLugar = false)
{
    // Skipping empty parts makes "" a list of no rows. Without it the split would give one empty
    // part, and so one row with an empty key.
    const QStringList filas = claves.split(u',', Qt::SkipEmptyParts);
    // Emptying first makes every row a new one. In place, the old rows stay and are overwritten,
    // so a row number goes on existing while its record changes under it.
    if (!enElLugar) {
        g.SetReDraw(false);
        g.SetMaxRows(0);
    }
    // In place this only cuts or adds rows at the end: from "A,B,C,D" to "A,C,D" row 4 goes, and
    // rows 2 and 3 are rewritten below.
    g.SetMaxRows(int(filas.size()));
    for (int f = 1; f <= filas.size(); ++f) {
        g.SetText(1, f, filas.at(f - 1));
        g.SetText(2, f, QStringLiteral("nombre ") + filas.at(f - 1));
        g.SetText(3, f, QString::number(f));
    }
    // With the redraw back on, the view takes the new rows here, before a caller looks at the
    // selection or clicks.
    g.SetReDraw(true);
}

} // namespace

// Qt Test runs every private slot as a test, except that a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row and reads it with QFETCH.
class PruebaVaSpread : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tamanoYTextosConCabeceras()
    {
        vaSpread g;
        // Five rows by three columns: the headers written next, at row 0 and column 0, are not
        // counted in that size.
        LlenarGrillaSpread(g, 5, 3);
        g.SetText(2, 0, QStringLiteral("Nombre"));
        g.SetText(0, 4, QStringLiteral("Cuatro"));
        QCOMPARE(g.GetText(2, 0), QStringLiteral("Nombre"));
        QCOMPARE(g.GetText(0, 4), QStringLiteral("Cuatro"));
        // Row/Col addressing reads and writes the same cells.
        g.SetCol(3);
        // Col and Row are remembered by the grid, and Text and SetText without coordinates use
        // them. Column 3 and row 2 read "2,3" because the filler writes the row first.
        g.SetRow(2);
        QCOMPARE(g.Text(), QStringLiteral("2,3"));
        g.SetText(QStringLiteral("x"));
        QCOMPARE(g.GetText(3, 2), QStringLiteral("x"));
        // Outside the grid nothing is read or written.
        g.SetText(4, 1, QStringLiteral("fuera"));
        // Column 4 does not exist in a grid of three, so the write above left nothing and the read
        // gives an empty text.
        QCOMPARE(g.GetText(4, 1), QString());
        // Shrinking drops what lies beyond; growing again brings back nothing.
        g.SetMaxRows(2);
        // Cut to 2 by 2 and grown back to 5 by 3, cells (1,5) and (3,1) were outside and must come
        // back empty, while (2,2) was inside all along and keeps its text.
        g.SetMaxCols(2);
        g.SetMaxRows(5);
        g.SetMaxCols(3);
        QCOMPARE(g.GetText(1, 5), QString());
        QCOMPARE(g.GetText(3, 1), QString());
        QCOMPARE(g.GetText(2, 2), QStringLiteral("2,2"));
        // Long and non-Latin texts survive, also when rewritten shorter and longer.
        const QString largo = QString(5000, QChar(u'ñ')) + QStringLiteral("€");
        // The text is 5001 characters but 10003 bytes in UTF-8, two for each "ñ" and three for
        // "€", so a length taken in the wrong unit would cut it or spoil it.
        g.SetText(1, 1, largo);
        g.SetText(1, 2, QStringLiteral("a"));
        QCOMPARE(g.GetText(1, 1), largo);
        // From long to one letter and then to twice the long text, the cell has to give up and
        // find room again. Its neighbour (1,2), written in between, must not be touched by that.
        g.SetText(1, 1, QStringLiteral("b"));
        g.SetText(1, 1, largo + largo);
        QCOMPARE(g.GetText(1, 1), largo + largo);
        QCOMPARE(g.GetText(1, 2), QStringLiteral("a"));
    }

    void insertarYBorrarFilasMuevenTextosYEstilos()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 4, 2);
        // The colour marks the row "3,1", so that the checks can tell whether styles travel with
        // the texts or stay at their row number.
        g.Celda(1, 3).SetBackColor(Qt::red);
        // Two empty rows go in before row 2: the old row 2 becomes 4 and the old, red row 3
        // becomes 5.
        g.InsertRows(2, 2);
        QCOMPARE(g.MaxRows(), 6);
        QCOMPARE(g.GetText(1, 2), QString());
        QCOMPARE(g.GetText(1, 5), QStringLiteral("3,1"));
        QCOMPARE(g.Efectivo(1, 5).fondo, QColor(Qt::red));
        // Takes out "1,1" and the two empty rows. What is left is the old rows 2, 3 and 4 as 1, 2
        // and 3, with the red one now second.
        g.DeleteRows(1, 3);
        QCOMPARE(g.MaxRows(), 3);
        QCOMPARE(g.GetText(1, 1), QStringLiteral("2,1"));
        QCOMPARE(g.Efectivo(1, 2).fondo, QColor(Qt::red));
        // A column put in before the first pushes texts and cell colours one to the right. Taking
        // it out again below brings the texts back to where they were.
        g.InsertCols(1, 1);
        QCOMPARE(g.GetText(2, 1), QStringLiteral("2,1"));
        QCOMPARE(g.Efectivo(2, 2).fondo, QColor(Qt::red));
        g.DeleteCols(1, 1);
        QCOMPARE(g.GetText(1, 1), QStringLiteral("2,1"));
    }

    // Two columns exchange texts, header and settings of every level; widths
    // stay where they were, and overlapping ranges are left alone.
    void intercambiarColumnasLlevaTextosYAjustes()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 3, 4);
        g.SetText(1, 0, "Uno");
        // Alignment is set on the whole column, colour and bold on single cells, so the swap has
        // to move settings stored at both levels.
        g.Celdas(1, -1, 1, -1).SetTypeHAlign(AlineacionH::Derecha);
        g.Celda(1, 2).SetBackColor(Qt::red);
        g.Celda(3, 3).SetFontBold(true);
        g.SetColWidth(1, 5);
        g.SetColWidth(3, 9);
        // Exchanges the columns from 1 to 1 with as many starting at 3. Columns 2 and 4 are not
        // involved.
        g.SwapColRange(1, 1, 3);
        QCOMPARE(g.GetText(3, 0), QStringLiteral("Uno"));
        QCOMPARE(g.GetText(3, 1), QStringLiteral("1,1"));
        QCOMPARE(g.GetText(1, 1), QStringLiteral("1,3"));
        QCOMPARE(g.Efectivo(3, 1).alineacionH, AlineacionH::Derecha);
        // Column 3 had no alignment of its own, so column 1 now shows the default, left. The
        // exchange goes both ways rather than copying one over the other.
        QCOMPARE(g.Efectivo(1, 1).alineacionH, AlineacionH::Izquierda);
        QCOMPARE(g.Efectivo(3, 2).fondo, QColor(Qt::red));
        // An invalid colour means that no background was set. The red must have left column 1, not
        // just have been copied to column 3.
        QVERIFY(!g.Efectivo(1, 2).fondo.isValid());
        QVERIFY(g.Efectivo(1, 3).fuente.bold());
        QVERIFY(!g.Efectivo(3, 3).fuente.bold());
        // The widths belong to the positions: 5 and 9 stay where they were set although the
        // contents changed places.
        QCOMPARE(g.ColWidth(1), 5.0);
        QCOMPARE(g.ColWidth(3), 9.0);
        // Columns 1 to 2 and 2 to 3 share column 2, so the call does nothing. Column 1 still shows
        // "1,3", which the first exchange put there.
        g.SwapColRange(1, 2, 2);
        QCOMPARE(g.GetText(1, 1), QStringLiteral("1,3"));
        QCOMPARE(g.GetText(2, 1), QStringLiteral("1,2"));
    }

    // Settings over cells, rows, columns and the sheet: the last one made over a cell wins.
    void ultimoAjusteGana_data()
    {
        // The rows give the same levels in both orders, blue cell then red column and the reverse,
        // so they tell "the latest wins" from "the narrowest wins".
        QTest::addColumn<QStringList>("pasos");   // "nivel:color" in order
        QTest::addColumn<QString>("esperado");    // colour of cell (2, 2)
        QTest::newRow("columna") << QStringList{"col:red"} << "red";
        QTest::newRow("celda sobre columna") << QStringList{"col:red", "celda:blue"} << "blue";
        QTest::newRow("columna tras celda") << QStringList{"celda:blue", "col:red"} << "red";
        QTest::newRow("fila tras columna") << QStringList{"col:red", "fila:green"} << "green";
        QTest::newRow("columna tras fila") << QStringList{"fila:green", "col:red"} << "red";
        // The sheet is the widest level and still covers the cell, row and column settings made
        // before it, because it was made last.
        QTest::newRow("hoja tras todo") << QStringList{"celda:blue", "fila:green", "col:red", "hoja:yellow"} << "yellow";
        QTest::newRow("bloque tras hoja") << QStringList{"hoja:yellow", "bloque:cyan"} << "cyan";
        // The green goes to row 3, so although it is later it must not count for cell (2, 2).
        QTest::newRow("otra fila no cuenta") << QStringList{"col:red", "otrafila:green"} << "red";
    }
    void ultimoAjusteGana()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QString, esperado);
        vaSpread g;
        LlenarGrillaSpread(g, 4, 4);
        // Each step is split at the colon into the level and a colour name, and applied in the
        // order listed, since the order is what the test is about.
        for (const QString& paso : pasos) {
            const QString nivel = paso.section(':', 0, 0);
            const QColor color(paso.section(':', 1));
            // Celdas takes column, row, second column and second row, with -1 for all: (2, -1, 2,
            // -1) is column 2, (-1, 2, -1, 2) is row 2, and four times -1 is the sheet.
            if (nivel == "col") g.Celdas(2, -1, 2, -1).SetBackColor(color);
            else if (nivel == "fila") g.Celdas(-1, 2, -1, 2).SetBackColor(color);
            else if (nivel == "otrafila") g.Celdas(-1, 3, -1, 3).SetBackColor(color);
            else if (nivel == "celda") g.Celda(2, 2).SetBackColor(color);
            else if (nivel == "hoja") g.Celdas(-1, -1, -1, -1).SetBackColor(color);
            else if (nivel == "bloque") g.Celdas(1, 1, 3, 3).SetBackColor(color);
        }
        QCOMPARE(g.Efectivo(2, 2).fondo, QColor(esperado));
    }

    void ajustesDeColumnaAlcanzanFilasNuevasYNoLaCabecera()
    {
        vaSpread g;
        g.SetMaxCols(2);
        // With no rows there is no cell to hold the settings made next, so they must be kept on
        // the column and be found by rows that come later.
        g.SetMaxRows(0);
        g.SetCol(1);
        g.SetRow(-1);
        // Column 1 with row -1 addresses the whole column, and the calls chain on that same
        // target.
        g.SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetLock(true);
        g.SetMaxRows(3);
        QCOMPARE(g.Efectivo(1, 3).tipo, TipoCelda::Casilla);
        QVERIFY(g.Efectivo(1, 3).casillaCentrada);
        // A setting of the whole column stops short of its header, which stays of the plain type,
        // and does not spill into column 2.
        QCOMPARE(g.Efectivo(1, 0).tipo, TipoCelda::Edicion);
        QCOMPARE(g.Efectivo(2, 3).tipo, TipoCelda::Edicion);
        // Block mode addresses Col..Col2 x Row..Row2.
        g.SetBlockMode(true);
        // In block mode Col, Row, Col2 and Row2 are the corners: the bold goes to columns 1 and 2
        // of rows 1 and 2, and so not to (2, 3).
        g.SetCol(1);
        g.SetRow(1);
        g.SetCol2(2);
        g.SetRow2(2);
        g.SetFontBold(true);
        g.SetBlockMode(false);
        QVERIFY(g.Efectivo(2, 2).fuente.bold());
        QVERIFY(!g.Efectivo(2, 3).fuente.bold());
        g.SetCol(2);
        g.SetRow(2);
        // Out of block mode the getter reads the single cell at Col and Row, here (2, 2), which
        // the block had reached.
        QVERIFY(g.FontBold());
    }

    void anchoCeroOcultaYLaColumnaSigueDireccionable()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 3, 3);
        // Width 0 is how a column is hidden. The view's own isColumnHidden counts from 0, so it is
        // asked about 1 for column 2.
        g.SetColWidth(2, 0);
        QVERIFY(g.ColHidden(2));
        QVERIFY(g.isColumnHidden(1));
        // Hiding changes neither the numbering nor the contents: column 2 still answers to 2.
        QCOMPARE(g.GetText(2, 3), QStringLiteral("3,2"));
        g.SetColWidth(2, 12);
        QVERIFY(!g.isColumnHidden(1));
        QCOMPARE(g.columnWidth(1), g.PixelesDeAncho(12));
        // Pixels are whole numbers, so a width turned into pixels and back may differ by a
        // fraction of a unit; hence the tolerance.
        QVERIFY(qAbs(g.AnchoDePixeles(g.PixelesDeAncho(12)) - 12) < 0.2);
        // The fitted width follows the widest text.
        const double antes = g.MaxTextColWidth(3);
        g.SetText(3, 2, QStringLiteral("Un texto bastante más largo que los otros"));
        QVERIFY(g.MaxTextColWidth(3) > antes * 3);
        // The fitted width is that of the widest text in the same units as AnchoTexto, with no
        // margin added.
        QVERIFY(qAbs(g.MaxTextColWidth(3) - g.AnchoTexto(g.GetText(3, 2), g.font())) < 0.5);
        // Rows are hidden by the grid's number 2 and found hidden at the view's index 1.
        g.SetRowHidden(2, true);
        QVERIFY(g.isRowHidden(1));
        QVERIFY(g.RowHidden(2));
        // Numbers are measured as shown: "90" in a column of three decimals is "90.000".
        g.SetText(1, 0, QStringLiteral("Km"));
        // The headers count in the fitted width, so "Km" above keeps the first one short. The
        // texts left in rows 2 and 3 are shorter than "90.000", which leaves that one to decide.
        g.Celdas(1, -1, 1, -1).SetCellType(TipoCelda::Decimal);
        g.Celdas(1, -1, 1, -1).SetTypeFloatDecimalPlaces(3);
        g.SetText(1, 1, QStringLiteral("90"));
        QVERIFY(qAbs(g.MaxTextColWidth(1) - g.AnchoTexto(QStringLiteral("90.000"), g.font())) < 0.5);
    }

    // A decimal column is as wide as its texts shown: the same width as a
    // text column holding them as shown.
    void anchoDecimalComoSeMuestra_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("decimales");
        // Names each row after its text and decimals, as in "90 con 3", and decodes the literal as
        // UTF-8, which the no-break space among the texts needs.
        const auto fila = [](const char* texto, int decimales) {
            QTest::newRow(qPrintable(QStringLiteral("%1 con %2").arg(QString::fromUtf8(texto)).arg(decimales)))
                << QString::fromUtf8(texto) << decimales;
        };
        fila("90", 3);
        fila("3.456", 2);
        // 2.675 has no exact binary form and is stored slightly under, while 0.125 and 0.375 are
        // exact and so true ties at two decimals. A width worked out from the digits alone could
        // disagree with the rounding shown.
        fila("2.675", 2);
        fila("0.125", 2);
        fila("0.375", 2);
        // With no decimals the point goes too, and 9.5 may gain a digit if it rounds up.
        fila("2.5", 0);
        fila("9.5", 0);
        fila("-7.25", 1);
        // Values that round to zero, or are a negative zero, raise the question of whether a minus
        // sign is shown and therefore measured.
        fila("-0.004", 2);
        fila("-9.995", 2);
        fila("0", 2);
        fila("-0", 2);
        fila("0.000", 1);
        fila("+3", 2);
        // An exponent, blanks at the ends, a tab, a line end and a no-break space: texts that a
        // number parser may accept or refuse, with a very different width in each case.
        fila("1e5", 2);
        fila(" 42.5 ", 2);
        fila("\t17\n", 1);
        fila("\u00A05", 2);
        // Around fifteen or sixteen digits a double runs out of precision, so counting the digits
        // of the text no longer tells which digits are shown.
        fila("123456789012345.5", 0);
        fila("999999999999999.99", 1);
        fila("1234567890123456", 2);
        // Texts that are not numbers or only nearly so. "abc" is shown as it stands, so it has to
        // be measured that way too.
        fila("abc", 2);
        fila(".5", 2);
        fila("5.", 2);
        fila("1.5.2", 2);
        fila("-", 2);
        // Many decimals make a short text long: most of the width comes from digits that are not
        // in the cell.
        fila("12", 15);
        fila("0.1", 16);
    }
    void anchoDecimalComoSeMuestra()
    {
        QFETCH(QString, texto);
        QFETCH(int, decimales);
        vaSpread g;
        g.SetMaxCols(2);
        g.SetMaxRows(3);
        g.SetText(1, 0, QStringLiteral(" "));   // headers narrower than any text
        g.SetText(2, 0, QStringLiteral(" "));
        // Column 1 is made decimal and column 2 stays plain. Both columns are filled in the same
        // row, so only the way the width is found differs.
        g.Celdas(1, -1, 1, -1).SetCellType(TipoCelda::Decimal);
        g.Celdas(1, -1, 1, -1).SetTypeFloatDecimalPlaces(decimales);
        g.SetText(1, 2, texto);
        // The expected width comes from the text the grid itself shows. No fixed text is expected
        // here; textoMostradoPorTipo checks some of those.
        const QString mostrado = g.TextoMostrado(1, 2, g.Efectivo(1, 2));
        g.SetText(2, 2, mostrado);
        QCOMPARE(g.MaxTextColWidth(1), g.MaxTextColWidth(2));
        // The same in a row of its own style.
        g.Celda(1, 3).SetFontBold(true);
        // Row 3 is bold in both columns, so the same text has a width other than row 2's. A width
        // worked out once per text, whatever its font, would fail here.
        g.Celda(2, 3).SetFontBold(true);
        g.SetText(1, 3, texto);
        g.SetText(2, 3, mostrado);
        QCOMPARE(g.MaxTextColWidth(1), g.MaxTextColWidth(2));
    }

    // Among many rows the widest text sets the width wherever it stands,
    // however alike the others are (digits, signs, whole digits, nines that
    // rounding carries).
    void elTextoMasAnchoEntreMuchosFijaElAncho_data()
    {
        QTest::addColumn<int>("decimales");   // -1: a text column
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("masAncho");
        // arg replaces every %1 in the pattern with the same number, so "ómnibus %1 andén %1"
        // gives the number twice.
        const auto serie = [](const QString& molde, int n) {
            QStringList t;
            for (int i = 1; i <= n; ++i)
                t << molde.arg(i);
            return t;
        };
        QStringList letras = serie(QStringLiteral("SER%1"), 300);
        // "SERWM12" sits in the middle of 300 numbered texts, where a measure that judges the rest
        // by the first ones or the last ones would pass it by.
        letras.insert(150, QStringLiteral("SERWM12"));
        QTest::newRow("a letter among digits") << -1 << letras << QStringLiteral("SERWM12");
        QStringList largo = serie(QStringLiteral("Parada %1"), 300);
        // Only "Parada 1000" has four digits. It stands eleventh, before most of the shorter ones.
        largo.insert(10, QStringLiteral("Parada 1000"));
        QTest::newRow("one more digit early") << -1 << largo << QStringLiteral("Parada 1000");
        QStringList signos;
        // "/" and ":" are the characters just before "0" and just after "9" in ASCII, so a digit
        // test with a bound wrong by one would treat "1/11" or "1:11" as if it were "1011".
        for (int i = 0; i < 100; ++i)
            signos << QStringLiteral("1/11") << QStringLiteral("1:11");
        signos << QStringLiteral("1011");
        QTest::newRow("a slash and a colon among digits") << -1 << signos << QStringLiteral("1011");
        QStringList palabras = serie(QStringLiteral("Terminal de ómnibus %1 andén %1"), 300);
        // Here the one different letter, "W", comes after a long beginning that all the texts
        // share, in a place where the others have a digit.
        palabras.insert(200, QStringLiteral("Terminal de ómnibus 1W1 andén 101"));
        QTest::newRow("a letter among digits past the first words") << -1 << palabras
                                                                   << QStringLiteral("Terminal de ómnibus 1W1 andén 101");
        QStringList extensos = serie(QStringLiteral("Observación del servicio %1: ").repeated(3), 300);
        // The text for 150, at index 149, is copied with "W" in place of each "1", so the long
        // texts keep their length and differ only in those letters.
        extensos.insert(250, QString(extensos.at(149)).replace(QLatin1Char('1'), QLatin1Char('W')));
        QTest::newRow("texts longer than those kept") << -1 << extensos << extensos.at(250);
        QStringList vecinas(200, QStringLiteral("Tramo i"));
        vecinas.insert(120, QStringLiteral("Tramo m"));   // a byte near the one measured, not a digit
        QTest::newRow("a wider letter of a near byte") << -1 << vecinas << QStringLiteral("Tramo m");
        QStringList repetido(200, QStringLiteral("Activo"));
        repetido.insert(120, QStringLiteral("Activos"));
        QTest::newRow("a repeated text and a longer one") << -1 << repetido << QStringLiteral("Activos");
        // The series runs from 1.1 to 1.200, each shown with one whole digit, while "9.996" at two
        // decimals becomes "10.00" and gains a character in the rounding.
        QStringList nueves = serie(QStringLiteral("1.%1"), 200);
        nueves << QStringLiteral("9.996") << QStringLiteral("1.5");
        QTest::newRow("nines that carry") << 2 << nueves << QStringLiteral("9.996");
        QStringList signo(150, QStringLiteral("12.5"));
        signo.insert(100, QStringLiteral("-12.5"));
        QTest::newRow("a sign late") << 2 << signo << QStringLiteral("-12.5");
        QStringList enteros = serie(QStringLiteral("%1.25"), 99);
        // "00123.5" has more whole digits as written than as a number, and "1e2" fewer, so the
        // length of the written text does not tell the width shown.
        enteros.insert(50, QStringLiteral("00123.5"));
        enteros << QStringLiteral("007.5") << QStringLiteral("1e2");
        QTest::newRow("whole digits and zeros ahead") << 1 << enteros << QStringLiteral("00123.5");
    }
    void elTextoMasAnchoEntreMuchosFijaElAncho()
    {
        QFETCH(int, decimales);
        QFETCH(QStringList, textos);
        QFETCH(QString, masAncho);
        // Builds a new grid for each list, so nothing measured for one list can be reused for the
        // next.
        const auto ancho = [&](const QStringList& filas) {
            vaSpread g;
            g.SetMaxCols(1);
            g.SetMaxRows(int(filas.size()));
            g.SetText(1, 0, QStringLiteral(" "));   // a header narrower than any text
            if (decimales >= 0) {
                g.Celdas(1, -1, 1, -1).SetCellType(TipoCelda::Decimal);
                g.Celdas(1, -1, 1, -1).SetTypeFloatDecimalPlaces(decimales);
            }
            for (int f = 1; f <= filas.size(); ++f)
                g.SetText(1, f, filas[f - 1]);
            return g.MaxTextColWidth(1);
        };
        // The whole list must be as wide as the widest text alone. That text passes through the
        // same column settings, so its rounding counts as well.
        QCOMPARE(ancho(textos), ancho({masAncho}));
        // Makes sure the chosen text really is wider than the first one. Otherwise the comparison
        // above could hold without the widest having been found.
        QVERIFY(ancho(textos) > ancho({textos.first()}));
    }

    // A loader's rows are the same as rows added and texts set one by one.
    void elLlenadoAgregaFilasComoSetText_data()
    {
        QTest::addColumn<bool>("redibujar");
        QTest::newRow("redibujando") << true;
        QTest::newRow("sin redibujar") << false;
    }
    void elLlenadoAgregaFilasComoSetText()
    {
        QFETCH(bool, redibujar);
        vaSpread g;
        g.show();
        g.SetMaxCols(3);
        g.SetMaxRows(2);
        g.SetText(1, 1, QStringLiteral("antes"));
        // A height of its own for the last row before the load, so the checks can see that it
        // stays there and that the new rows do not take it.
        g.SetRowHeight(2, 30);
        const int alto2 = g.rowHeight(1);
        // Were this height equal to the default, the checks after the load could not tell the two
        // apart.
        QVERIFY(alto2 != g.verticalHeader()->defaultSectionSize());
        g.SetReDraw(redibujar);
        {
            // The loader lives only in this block: the model's row count and data are looked at
            // after it has been destroyed and the redraw is on.
            vaSpread::Llenado llenado(&g);
            for (int i = 0; i < 1000; ++i) {
                // The new row's number comes back counted from 1. Two rows exist already, so the
                // first is 3 and the thousandth 1002.
                const int f = llenado.AgregarFila();
                QCOMPARE(f, 3 + i);
                // Texto writes to the row just added and takes UTF-8 bytes, not a QString.
                llenado.Texto(1, QByteArray::number(f));
                // Only one row in three gets a second text. The others must read empty, not repeat
                // the text of the row before.
                if (i % 3 == 0)
                    llenado.Texto(2, QStringLiteral("Ñandú €%1").arg(i).toUtf8());
                // There are three columns, so this text must vanish, as with SetText, and not land
                // in the next row.
                llenado.Texto(4, "fuera");
                // The row count is right after each row even while the loader is open, so it can
                // be asked in the middle of a load.
                QCOMPARE(g.MaxRows(), f);
            }
        }
        g.SetReDraw(true);
        QCOMPARE(g.MaxRows(), 1002);
        QCOMPARE(g.model()->rowCount(), 1002);
        QCOMPARE(g.GetText(1, 1), QStringLiteral("antes"));
        QCOMPARE(g.GetText(1, 2), QString());
        QCOMPARE(g.rowHeight(1), alto2);
        for (int i = 0; i < 1000; ++i) {
            const int f = 3 + i;
            QCOMPARE(g.GetText(1, f), QString::number(f));
            QCOMPARE(g.GetText(2, f), i % 3 == 0 ? QStringLiteral("Ñandú €%1").arg(i) : QString());
            QCOMPARE(g.GetText(3, f), QString());
            // The model counts from 0, so row f is f - 1 and column 1 is 0. This checks what the
            // view is given, beside what GetText reads.
            QCOMPARE(g.model()->data(g.model()->index(f - 1, 0)).toString(), QString::number(f));
        }
        QCOMPARE(g.rowHeight(1001), g.verticalHeader()->defaultSectionSize());
        // Texts that came through the loader count in the fitted width too. The last one with a
        // number, 999, is among the widest.
        QVERIFY(qAbs(g.MaxTextColWidth(2) - g.AnchoTexto(QStringLiteral("Ñandú €999"), g.font())) < 0.5);
        // Nothing added: nothing changes.
        { vaSpread::Llenado vacio(&g); }
        QCOMPARE(g.MaxRows(), 1002);
    }

    // A reload empties the rows and keeps the headers: the next rows, longer
    // or shorter, read back their own texts and none of the old ones, whether
    // the loader was told how many rows come, told too few or too many, or
    // not told; the last rows' texts far longer than the first ones'.
    void unaRecargaConservaLasCabeceras_data()
    {
        QTest::addColumn<double>("aviso");   // the rows told, per row that comes; 0 none
        QTest::newRow("sin aviso") << 0.0;
        QTest::newRow("aviso exacto") << 1.0;
        QTest::newRow("aviso corto") << 0.1;
        QTest::newRow("aviso largo") << 10.0;
    }
    void unaRecargaConservaLasCabeceras()
    {
        QFETCH(double, aviso);
        vaSpread g;
        g.SetMaxCols(2);
        g.SetText(1, 0, QStringLiteral("Número"));
        g.SetText(2, 0, QStringLiteral("Observación"));
        // Even rows have no second text. Among the last four rows the odd ones repeat theirs 400
        // times, so room reckoned from the first rows falls far short at the end.
        const auto segundaDe = [](int f, int filas) {
            if (f % 2 == 0)
                return QString();
            const QString texto = QStringLiteral("Ñandú %1 de %2").arg(f).arg(filas);
            return f > filas - 4 ? texto.repeated(400) : texto;
        };
        // A long load, a short one and a longer one on the same grid, so that each meets what the
        // one before it left behind.
        for (const int filas : {3000, 10, 4000}) {
            g.SetMaxRows(0);
            {
                vaSpread::Llenado llenado(&g);
                // Told rows against real ones: 0.1 announces 300 for 3000 and 1 for 10, and 10.0
                // announces 40000 for 4000. The notice may be wrong either way without changing
                // the result.
                llenado.Prever(qint64(filas * aviso));
                for (int i = 0; i < filas; ++i) {
                    const int f = llenado.AgregarFila();
                    // The product differs from load to load: row 5 holds 15000, then 50, then
                    // 20000. A text left over from an earlier load would show.
                    llenado.Texto(1, QByteArray::number(f * filas));
                    llenado.Texto(2, segundaDe(f, filas).toUtf8());
                }
            }
            // A cell the loader left empty is written afterwards in the usual way. The comparison
            // below then finds this text only in row 2, so the neighbours were not disturbed.
            g.SetText(2, 2, QStringLiteral("cambiada"));
            QCOMPARE(g.MaxRows(), filas);
            QCOMPARE(g.GetText(1, 0), QStringLiteral("Número"));
            QCOMPARE(g.GetText(2, 0), QStringLiteral("Observación"));
            for (int f = 1; f <= filas; ++f) {
                QCOMPARE(g.GetText(1, f), QString::number(f * filas));
                QCOMPARE(g.GetText(2, f), f == 2 ? QStringLiteral("cambiada") : segundaDe(f, filas));
            }
        }
    }

    // A new grid is 500 by 500, all shown and of the default height.
    void unaGrillaNuevaTiene500Por500()
    {
        vaSpread g;
        g.show();
        QCOMPARE(g.MaxCols(), 500);
        QCOMPARE(g.MaxRows(), 500);
        QCOMPARE(g.model()->rowCount(), 500);
        QCOMPARE(g.model()->columnCount(), 500);
        // The last of the 500 rows is index 499 in the view.
        QCOMPARE(g.rowHeight(499), g.verticalHeader()->defaultSectionSize());
        QVERIFY(!g.isRowHidden(0));
        QCOMPARE(g.columnWidth(0), g.PixelesDeAncho(g.ColWidth(1)));
    }

    // The width a window gives is a column's least: never narrower than its
    // header, wider up to its texts where the pane has room, the room shared
    // when it is short, and each as wide as its texts up to the pane's width
    // when the columns overflow the pane anyway; a width the user dragged
    // stays as he left it.
    void anchosMinimosYAjusteAlPanel_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("cabeceras");
        QTest::addColumn<bool>("arrastrada");   // the user resized column 2
        QTest::addColumn<QString>("espera");
        // The same four columns in panes of different widths: 900 pixels are enough for headers
        // and texts, 120 not even for the headers, and 330 for part of the long text.
        QTest::newRow("con lugar: cabeceras y textos enteros") << 900 << true << false << "enteros";
        QTest::newRow("sin lugar: cabeceras enteras, textos hasta el panel") << 120 << true << false << "cabeceras";
        QTest::newRow("lugar escaso: se reparte") << 330 << true << false << "repartido";
        QTest::newRow("sin cabeceras: el ancho dado") << 120 << false << false << "dados";
        QTest::newRow("ancho del usuario") << 900 << true << true << "usuario";
        QTest::newRow("columna fija: se desplaza por los textos") << 330 << true << false << "fija";
        QTest::newRow("columna fija sin barra al costado: se reparte") << 330 << true << false << "sinBarra";
        QTest::newRow("texto del color del fondo: no pide lugar") << 900 << true << false << "oculto";
    }
    void anchosMinimosYAjusteAlPanel()
    {
        QFETCH(int, panel);
        QFETCH(bool, cabeceras);
        QFETCH(bool, arrastrada);
        QFETCH(QString, espera);
        QWidget ventana;
        auto* g = new vaSpread(&ventana);
        g->SetMaxCols(4);
        g->SetMaxRows(3);
        // The columns differ on purpose: a long header over a short text, a short header over a
        // text too long for the narrow panes, a middling pair, and one with no header and a
        // one-letter text.
        const QStringList titulos{"Vencimiento del Seguro", "Nro", "Observaciones", ""};
        const QStringList textos{"12/12/2026", "Reparación del aire acondicionado de la unidad", "Sin novedad", "x"};
        for (int c = 1; c <= 4; ++c) {
            g->SetText(c, 0, titulos[c - 1]);
            g->SetText(c, 2, textos[c - 1]);
            g->SetColWidth(c, 3);
        }
        g->SetDisplayColHeaders(cabeceras);
        // Both cases freeze column 1, and "sinBarra" then takes the scroll bar away. With no bar
        // to reach what overflows, the room is shared as if nothing were frozen.
        if (espera == "fija" || espera == "sinBarra")
            g->SetColsFrozen(1);
        if (espera == "sinBarra")
            g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The text and the background get the same green, so the long text cannot be seen and
        // should not claim width.
        if (espera == "oculto")
            g->Celda(2, 2).SetBackColor(Qt::green).SetForeColor(Qt::green);
        g->setGeometry(0, 0, panel, 150);
        ventana.resize(panel, 150);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        // Resizes section 1, which is column 2, straight on the header, as a drag would, and not
        // through SetColWidth. That is what makes the width count as the user's.
        if (arrastrada)
            g->horizontalHeader()->resizeSection(1, 20);
        // The widths are fitted by a zero timer, which this runs.
        QCoreApplication::processEvents();
        const QFontMetrics fm(g->font());
        // A text fits when it leaves 4 pixels of its column free, and the column number goes down
        // by one for the view.
        auto cabe = [&](int c) { return fm.horizontalAdvance(g->GetText(c, 2)) <= g->columnWidth(c - 1) - 4; };
        // The header's text inside the margins the style paints it with.
        const int margen = 2 * g->style()->pixelMetric(QStyle::PM_HeaderMargin);
        auto cabecera = [&](int c) { return fm.horizontalAdvance(g->GetText(c, 0)) + margen <= g->columnWidth(c - 1); };
        int total = 0;
        for (int c = 0; c < 4; ++c)
            total += g->columnWidth(c);
        // The width given, 3, in pixels. Column 4 must stay at exactly that where room is short,
        // since its blank header asks for nothing and "x" fits.
        const int dado = g->PixelesDeAncho(3);
        // The letters standing in for no header ask for nothing.
        if (espera != "enteros" && espera != "usuario")
            QCOMPARE(g->columnWidth(3), dado);
        if (espera == "enteros") {
            // With room to spare each column holds both its header and its text, and together they
            // still do not pass the pane.
            for (int c = 1; c <= 4; ++c)
                QVERIFY2(cabe(c) && cabecera(c), qPrintable(QString::number(c)));
            QVERIFY(total <= g->viewport()->width());
        } else if (espera == "cabeceras") {
            for (int c = 1; c <= 3; ++c)
                QVERIFY2(cabecera(c), qPrintable(QString::number(c)));
            // The pane scrolls anyway: the texts that fit in it are whole,
            // the one wider than the pane takes the pane.
            QVERIFY(cabe(1) && cabe(3));
            // The long text is wider than 120 pixels, so its column stops at the pane's width;
            // growing further could not bring the whole text into view at once.
            QVERIFY(!cabe(2));
            QCOMPARE(g->columnWidth(1), g->viewport()->width());
            QVERIFY(g->horizontalScrollBar()->maximum() > 0);
        } else if (espera == "fija") {
            // Its key column stays in sight: the others take their texts whole and it scrolls.
            for (int c = 1; c <= 3; ++c)
                QVERIFY2(cabe(c) && cabecera(c), qPrintable(QString::number(c)));
            // The long text is whole here, unlike in the shared case with the same 330 pixels, and
            // the price is that the grid scrolls.
            QVERIFY(g->horizontalScrollBar()->maximum() > 0);
        } else if (espera == "oculto") {
            // Column 2's one text is painted in its background: the column keeps its header's width.
            QCOMPARE(g->columnWidth(1), std::max(dado, int(std::ceil(fm.horizontalAdvance(g->GetText(2, 0)) + margen))));
        } else if (espera == "repartido" || espera == "sinBarra") {
            // The shorter texts get served while the long one is cut, yet its column is still
            // wider than its header needs: it takes a part of what is left over.
            QVERIFY(cabe(1) || cabe(3));
            QVERIFY(!cabe(2));
            QVERIFY(g->columnWidth(1) > fm.horizontalAdvance(g->GetText(2, 0)) + margen);
            // The four columns together fill the pane. The tolerance is one pixel for each column.
            QVERIFY2(std::abs(total - g->viewport()->width()) <= 4,
                     qPrintable(QStringLiteral("%1 de %2").arg(total).arg(g->viewport()->width())));
        } else if (espera == "dados") {
            // With the headers not displayed their texts set no least width, so the longest one
            // would not fit its column.
            QVERIFY(!cabecera(1));
            QVERIFY(total <= std::max(g->viewport()->width(), 4 * dado));
        } else {
            // The 20 pixels hold although there is room for more, while columns 1 and 3 are still
            // fitted around it.
            QCOMPARE(g->columnWidth(1), 20);
            QVERIFY(cabe(1) && cabe(3));
            // The width asked of the grid is now the dragged one, no longer the 3 it was given.
            QCOMPARE(g->ColWidth(2), g->AnchoDePixeles(20));
            // A width the window sets again is a least again.
            g->SetColWidth(2, 3);
            // SetColWidth only leaves the fitting to the timer, so the loop has to run before
            // column 2 has its full width again.
            QCoreApplication::processEvents();
            QVERIFY(cabe(2) && cabecera(2));
        }
        // Hidden stays hidden.
        g->SetColWidth(3, 0);
        // The fitting also runs after a column is hidden and must not give it a width again.
        QCoreApplication::processEvents();
        QVERIFY(g->isColumnHidden(2));
    }

    void sinRedibujarPublicaAlVolverOAlCorrerElLazo()
    {
        vaSpread g;
        g.show();
        g.SetMaxRows(2);
        // From here the grid's own data and the view drift apart: the rows, texts and hidden mark
        // are taken in at once, but the model still reports the 2 rows it last published.
        g.SetReDraw(false);
        LlenarGrillaSpread(g, 1000, 5);
        g.SetRowHidden(10, true);
        QCOMPARE(g.model()->rowCount(), 2);   // the view does not follow yet
        g.SetReDraw(true);
        // Turning the redraw on publishes everything at once, the mark set on row 10 in the
        // meantime included.
        QCOMPARE(g.model()->rowCount(), 1000);
        QVERIFY(g.isRowHidden(9));
        // Left off, the grid still shows its rows once the event loop runs.
        g.SetReDraw(false);
        g.SetMaxRows(3000);
        // Waits while the event loop runs, since the publishing comes from the loop and not from
        // the call that changed the rows.
        QTRY_COMPARE(g.model()->rowCount(), 3000);
        // Publishing from the loop does not turn the redraw back on; the program that turned it
        // off still has to do that.
        QVERIFY(!g.ReDraw());
    }

    void ordenarMueveFilasEnteras_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("ascendente");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QStringList>("esperado");
        // Sorted as texts, "10" and "100" would come before "9". The empty value goes first when
        // ascending and last when descending.
        const QStringList numeros{"10", "9", "", "100", "9.5"};
        QTest::newRow("números ascendente") << int(TipoCelda::Entero) << true << numeros
                                            << QStringList{"", "9", "9.5", "10", "100"};
        QTest::newRow("números descendente") << int(TipoCelda::Decimal) << false << numeros
                                             << QStringList{"100", "10", "9.5", "9", ""};
        // "A" and "a" compare equal, so they keep the order they came in, "A" before "a", and
        // "ñandú" follows "c".
        QTest::newRow("textos sin mayúsculas") << int(TipoCelda::Edicion) << true
                                               << QStringList{"b", "A", "ñandú", "c", "a"}
                                               << QStringList{"A", "a", "b", "c", "ñandú"};
        // Day, month, year: as plain text 01/02/2024 would go first, but as a date it is the last.
        QTest::newRow("fechas") << int(TipoCelda::Fecha) << true
                                << QStringList{"01/02/2024", "31/12/2023", "15/01/2024", "", "02/01/2024"}
                                << QStringList{"", "31/12/2023", "02/01/2024", "15/01/2024", "01/02/2024"};
    }
    void ordenarMueveFilasEnteras()
    {
        QFETCH(int, tipo);
        QFETCH(bool, ascendente);
        QFETCH(QStringList, valores);
        QFETCH(QStringList, esperado);
        vaSpread g;
        g.SetMaxCols(2);
        g.SetMaxRows(int(valores.size()));
        g.Celdas(1, -1, 1, -1).SetCellType(TipoCelda(tipo));
        for (int f = 1; f <= valores.size(); ++f) {
            // Column 2 repeats the value with a bar after it, so a row whose cells were parted by
            // the sort shows at once.
            g.SetText(1, f, valores[f - 1]);
            g.SetText(2, f, valores[f - 1] + "|");
        }
        // Row 1 gets a colour and is hidden, so both can be looked for after the sort. The values
        // are all different, so the text alone tells which row it was.
        g.Celda(2, 1).SetBackColor(Qt::red);
        g.SetRowHidden(1, true);
        g.OrdenarFilas(1, ascendente);
        QStringList obtenido;
        for (int f = 1; f <= g.MaxRows(); ++f) {
            obtenido << g.GetText(1, f);
            QCOMPARE(g.GetText(2, f), g.GetText(1, f) + "|");
            // The first value's colour and hidden state went with it.
            QCOMPARE(g.Efectivo(2, f).fondo == QColor(Qt::red), g.GetText(1, f) == valores[0]);
            QCOMPARE(g.RowHidden(f), g.GetText(1, f) == valores[0]);
        }
        QCOMPARE(obtenido, esperado);
    }

    void modosYSeleccionExtendida()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 6, 3);
        g.resize(400, 300);
        g.show();
        QVERIFY(g.Editable(1, 1));
        // Two ways to stop editing: the lock on one cell, and then the read-only mode, which also
        // stops cell (2, 1), which is not locked.
        g.Celda(1, 1).SetLock(true);
        QVERIFY(!g.Editable(1, 1));
        g.SetOperationMode(ModoOperacion::SoloLectura);
        QVERIFY(!g.Editable(2, 1));
        g.SetOperationMode(ModoOperacion::SeleccionExtendida);
        // The plain click marks 2, Ctrl adds 4, and Shift marks from 4 to 6 without dropping 2:
        // four rows in all, with 3 left out.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CentroCeldaSpread(g, 1, 2));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier, CentroCeldaSpread(g, 1, 4));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ShiftModifier, CentroCeldaSpread(g, 2, 6));
        QCOMPARE(g.SelModeSelCount(), 4);
        QCOMPARE(g.FilasSeleccionadas(), QList<int>({2, 4, 5, 6}));
        // SetRow only says which row SelModeSelected is asked about; the marked rows stay as they
        // were.
        g.SetRow(3);
        QVERIFY(!g.SelModeSelected());
        g.SetRow(5);
        QVERIFY(g.SelModeSelected());
        g.SetOperationMode(ModoOperacion::Fila);
        // In row mode the new active cell takes the place of the four marked rows, so just one
        // counts. The column comes first: column 2, row 3.
        g.SetActiveCell(2, 3);
        QCOMPARE(g.ActiveRow(), 3);
        QCOMPARE(g.ActiveCol(), 2);
        QCOMPARE(g.SelModeSelCount(), 1);
    }

    void eventosDeRatonConCeldaYCabeceras()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 4, 3);
        g.resize(400, 300);
        g.show();
        QSignalSpy clics(&g, &vaSpread::Click);
        QSignalSpy dobles(&g, &vaSpread::DblClick);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CentroCeldaSpread(g, 2, 3));
        // Takes the middle of column 3 across and the middle of the header down, and turns it into
        // the header viewport's coordinates, where the events are sent.
        const QPoint enCabecera = g.horizontalHeader()->viewport()->mapFrom(
            &g, QPoint(g.RectanguloCelda(3, 1).center().x(), g.horizontalHeader()->geometry().center().y()));
        QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {}, enCabecera);
        QTest::mouseDClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {}, enCabecera);
        QCOMPARE(clics.first(), QVariantList({2, 3}));
        // A click on a column header is told as that column with row 0.
        QCOMPARE(clics.at(1), QVariantList({3, 0}));
        QCOMPARE(dobles.first(), QVariantList({3, 0}));
        int col = 0, fila = 0;
        // The point is given in the grid's own coordinates, as RectanguloCelda returns it, and not
        // in those of the screen or the viewport.
        QVERIFY(g.GetCellFromScreenCoord(&col, &fila, g.RectanguloCelda(3, 4).center()));
        QCOMPARE(QPoint(col, fila), QPoint(3, 4));
        // Three pixels from the left edge is over the row headers, which answer as column 0.
        QVERIFY(g.GetCellFromScreenCoord(&col, &fila, QPoint(3, g.RectanguloCelda(1, 2).center().y())));
        QCOMPARE(QPoint(col, fila), QPoint(0, 2));
        // Below the last row: no cell.
        QVERIFY(!g.GetCellFromScreenCoord(&col, &fila, QPoint(g.RectanguloCelda(1, 1).center().x(), 290)));
        // A point with no cell sets the row to -1, so the row 2 found just before is not left
        // there.
        QCOMPARE(fila, -1);
    }

    // A row header's lower edge dragged down: only when rows may be resized,
    // that row alone takes the height, and the grid tells once, on release.
    void elUsuarioCambiaElAltoDeUnaFila_data()
    {
        QTest::addColumn<int>("opciones");
        QTest::newRow("solo columnas") << RedimensionUsuario::Columnas;
        QTest::newRow("filas") << (RedimensionUsuario::Columnas | RedimensionUsuario::Filas);
    }
    void elUsuarioCambiaElAltoDeUnaFila()
    {
        QFETCH(int, opciones);
        vaSpread g;
        LlenarGrillaSpread(g, 4, 3);
        g.resize(400, 300);
        g.SetUserResize(opciones);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // Row heights are in points. At 96 dpi a height of 15 points is 20 pixels; the checks
        // below convert with the grid's own dpi.
        const double antes = g.RowHeight(2);
        QSignalSpy cambios(&g, &vaSpread::RowHeightChange);
        g.SetRowHeight(3, antes + 5);   // by the program: no notice
        QWidget* cabecera = g.verticalHeader()->viewport();
        // The last pixel of row 2's header, where the pointer takes hold of the edge between rows
        // 2 and 3.
        const int borde = g.verticalHeader()->sectionViewportPosition(1) + g.verticalHeader()->sectionSize(1) - 1;
        QTest::mousePress(cabecera, Qt::LeftButton, {}, QPoint(10, borde));
        // The drag goes in two steps of 6 pixels with the button down, so a notice for each step
        // would be seen before the release.
        QTest::mouseMove(cabecera, QPoint(10, borde + 6));
        QTest::mouseMove(cabecera, QPoint(10, borde + 12));
        QVERIFY(cambios.isEmpty());
        QTest::mouseRelease(cabecera, Qt::LeftButton, {}, QPoint(10, borde + 12));
        const bool filas = opciones & RedimensionUsuario::Filas;
        QCOMPARE(cambios.size(), filas ? 1 : 0);
        // The notice carries the first and last row changed, here both row 2.
        if (filas)
            QCOMPARE(cambios.first(), QVariantList({2, 2}));
        // The row grows by as many pixels as the pointer moved, 12, or by none when only columns
        // may be resized.
        QCOMPARE(g.rowHeight(1) - int(std::lround(antes * g.logicalDpiY() / 72.0)), filas ? 12 : 0);
        // The height read back in points has to come to the same pixels the view shows, so the
        // drag was kept by the grid too.
        QCOMPARE(int(std::lround(g.RowHeight(2) * g.logicalDpiY() / 72.0)), g.rowHeight(1));
        // Row 1 has the height it had, and row 3 the one the program gave it: the drag reached
        // neither neighbour.
        QCOMPARE(g.RowHeight(1), antes);
        QCOMPARE(g.RowHeight(3), antes + 5);
    }

    // Cells of the headers and cells scrolled out of sight have places too.
    void posicionDeCeldasYCabeceras()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 30, 12);
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        int x = 0, y = 0, ancho = 0, alto = 0;
        // Row 0 asks for the header of column 2: it stands over the column and has the header's
        // height.
        QVERIFY(g.GetCellPos(2, 0, &x, &y, &ancho, &alto));
        const QRect cabecera = g.horizontalHeader()->geometry();
        QCOMPARE(QRect(x, y, ancho, alto),
                 QRect(g.RectanguloCelda(2, 1).x(), cabecera.y(), g.columnWidth(1), cabecera.height()));
        QVERIFY(g.GetCellPos(0, 3, &x, &y, &ancho, &alto));
        QCOMPARE(QRect(x, y, ancho, alto), QRect(g.verticalHeader()->x(), g.RectanguloCelda(1, 3).y(),
                                                 g.verticalHeader()->width(), g.rowHeight(2)));
        // The last cell is far outside a grid of 300 by 200. It still gets the place it would
        // have, beyond the right and bottom edges, and the call succeeds.
        QVERIFY(g.GetCellPos(12, 30, &x, &y, &ancho, &alto));
        QVERIFY(x > g.width() && y > g.height());
        g.SetLeftCol(4);
        g.SetColWidth(5, 0);
        // Column 3 is scrolled off to the left. Its place ends exactly where column 4 begins,
        // which puts it before the viewport's left edge.
        QVERIFY(g.GetCellPos(3, 0, &x, &y, &ancho, &alto));
        QCOMPARE(x + ancho, g.RectanguloCelda(4, 1).x());
        QVERIFY(x < g.viewport()->x());
        // Column 5 is hidden: its place has no width and stands where column 6 starts.
        QVERIFY(g.GetCellPos(5, 1, &x, &y, &ancho, &alto));
        QCOMPARE(QPoint(x, ancho), QPoint(g.RectanguloCelda(6, 1).x(), 0));
        // One column too many, or row -1, is no cell at all, and the call says so by returning
        // false.
        QVERIFY(!g.GetCellPos(13, 0, &x, &y, &ancho, &alto));
        QVERIFY(!g.GetCellPos(1, -1, &x, &y, &ancho, &alto));
    }

    void casillasYBotonesAvisan()
    {
        vaSpread g;
        g.SetMaxCols(2);
        g.SetMaxRows(2);
        g.Celdas(1, -1, 1, -1).SetCellType(TipoCelda::Casilla);
        g.Celdas(2, -1, 2, -1).SetCellType(TipoCelda::Boton).SetTypeButtonText(QStringLiteral("Ver"));
        // Row 2's box is locked to show that a click then neither changes the text nor sends a
        // signal.
        g.Celda(1, 2).SetLock(true);
        g.resize(300, 200);
        g.show();
        QSignalSpy cambios(&g, &vaSpread::Change);
        QSignalSpy botones(&g, &vaSpread::ButtonClicked);
        // An empty box counts as not ticked, so the first click writes "1" and the second "0".
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CentroCeldaSpread(g, 1, 1));
        QCOMPARE(g.GetText(1, 1), QStringLiteral("1"));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CentroCeldaSpread(g, 1, 1));
        QCOMPARE(g.GetText(1, 1), QStringLiteral("0"));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CentroCeldaSpread(g, 1, 2));   // locked
        QCOMPARE(g.GetText(1, 2), QString());
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CentroCeldaSpread(g, 2, 2));
        // Only the two clicks on the free box change a text. The push button sends ButtonClicked
        // but no Change, so there are three of those.
        QCOMPARE(cambios.size(), 2);
        QCOMPARE(botones.size(), 3);
        // Column, row and state: 1 when ticked, 0 when cleared, and 1 for a plain button.
        QCOMPARE(botones.at(0), QVariantList({1, 1, 1}));
        QCOMPARE(botones.at(1), QVariantList({1, 1, 0}));
        QCOMPARE(botones.at(2), QVariantList({2, 2, 1}));
        // The button shows its caption, although its cell holds no text.
        QCOMPARE(g.TextoMostrado(2, 2, g.Efectivo(2, 2)), QStringLiteral("Ver"));
    }

    // The arrow of a list cell opens its list; choosing lands in the cell; a locked one stays shut.
    void laFlechaDeUnaListaLaAbre()
    {
        vaSpread g;
        g.SetMaxCols(1);
        g.SetMaxRows(2);
        g.SetColWidth(1, 20);
        // The choices come in one text, parted by tabs.
        g.Celdas(1, -1, 1, -1).SetCellType(TipoCelda::Combo).SetTypeComboBoxList(QStringLiteral("Uno\tDos"));
        g.Celda(1, 2).SetLock(true);
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy cambios(&g, &vaSpread::Change);
        const QRect celda(g.viewport()->mapFrom(&g, g.RectanguloCelda(1, 1).topLeft()), g.RectanguloCelda(1, 1).size());
        // Clicks 3 pixels inside the left edge, well away from the arrow at the right.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(celda.left() + 3, celda.center().y()));
        // The arrow's list would open from a zero timer, which this runs.
        QCoreApplication::processEvents();
        QCOMPARE(g.ActiveRow(), 1);
        QVERIFY(!g.findChild<QComboBox*>());   // the text part only selects
        // Four pixels from the right edge falls on the arrow, which opens the list with this
        // single click.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(celda.right() - 4, celda.center().y()));
        QComboBox* lista = nullptr;
        // The list box is created and opened later, from the loop, so it is looked for again on
        // each try until its list is in sight.
        QTRY_VERIFY((lista = g.findChild<QComboBox*>()) && lista->view()->isVisible());
        lista->hidePopup();
        lista->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand to stand for that choice.
        Q_EMIT lista->activated(1);
        QTRY_COMPARE(g.GetText(1, 1), QStringLiteral("Dos"));
        QCOMPARE(cambios.size(), 1);
        const QRect bloqueada(g.viewport()->mapFrom(&g, g.RectanguloCelda(1, 2).topLeft()), g.RectanguloCelda(1, 2).size());
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(bloqueada.right() - 4, bloqueada.center().y()));
        QCoreApplication::processEvents();
        QCOMPARE(g.ActiveRow(), 2);
        // The box of the first cell may still exist, hidden, so a hidden box is accepted and only
        // a visible one counts as opened.
        QVERIFY(!g.findChild<QComboBox*>() || !g.findChild<QComboBox*>()->isVisible());
        QCOMPARE(g.GetText(1, 2), QString());
    }

    void textoMostradoPorTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("decimal") << int(TipoCelda::Decimal) << "3.456" << "3.46";
        QTest::newRow("decimal entero") << int(TipoCelda::Decimal) << "12" << "12.00";
        QTest::newRow("decimal no número") << int(TipoCelda::Decimal) << "abc" << "abc";
        // The minus sign goes before the currency sign, the thousands are parted by commas, and
        // two decimals are filled in.
        QTest::newRow("moneda") << int(TipoCelda::Moneda) << "-1234.5" << "-$1,234.50";
        QTest::newRow("edición") << int(TipoCelda::Edicion) << " tal cual " << " tal cual ";
        // A picture cell never shows its text.
        QTest::newRow("imagen") << int(TipoCelda::Imagen) << "x" << "";
    }
    // The types keep their default of two decimals here. The last checks are on empty headers:
    // after Z, 26, come AA, 27, and AB, 28, while a row's header shows its number.
    void textoMostradoPorTipo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, mostrado);
        vaSpread g;
        g.Celda(1, 1).SetCellType(TipoCelda(tipo));
        g.SetText(1, 1, texto);
        QCOMPARE(g.TextoMostrado(1, 1, g.Efectivo(1, 1)), mostrado);
        // Empty headers show letters and row numbers.
        QCOMPARE(g.TextoMostrado(28, 0, EstiloCelda()), QStringLiteral("AB"));
        QCOMPARE(g.TextoMostrado(0, 7, EstiloCelda()), QStringLiteral("7"));
    }

    void teclasConCodigosAnsiYCancelables()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 3, 3);
        // With the whole sheet locked, typing opens no editor and the keys stay with the grid,
        // whose signals are what is tested.
        g.Celdas(-1, -1, -1, -1).SetLock(true);
        g.show();
        QList<int> tecleados;
        connect(&g, &vaSpread::KeyPress, [&](int* codigo) { tecleados << *codigo; });
        // The handler receives a pointer to the code, and writing 0 there makes the grid drop the
        // key. 113 is F2.
        connect(&g, &vaSpread::KeyDown, [&](int* codigo, int) {
            if (*codigo == 113)   // F2 swallowed
                *codigo = 0;
        });
        QList<int> soltadas;
        connect(&g, &vaSpread::KeyUp, [&](int* codigo, int) { soltadas << *codigo; });
        TeclearSpread(&g, QStringLiteral("añÉ"));
        QTest::keyClick(&g, Qt::Key_Escape);
        QTest::keyClick(&g, Qt::Key_F2);
        // KeyPress gives the code of the character typed, case and accent included: "a" is 97, "ñ"
        // 241, "É" 201 and Escape 27. F2 types no character and does not appear.
        QCOMPARE(tecleados, QList<int>({97, 241, 201, 27}));
        // Neither the letters nor F2 may have left an editor in the locked cell.
        QVERIFY(!g.indexWidget(g.currentIndex()) && !g.findChild<QLineEdit*>());
        // KeyUp gives key codes, not characters, so "a" comes as 65. The accented letters bring
        // none, and F2 still reports its release although its press was swallowed.
        QCOMPARE(soltadas, QList<int>({65, 27, 113}));
    }

    void salirDeCeldaCancelable()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 4, 4);
        g.show();
        g.SetActiveCell(2, 2);
        QList<QVariantList> salidas;
        bool cancelar = true;
        // The signal gives the cell left, the cell gone to and a pointer through which the
        // listener can refuse the move.
        connect(&g, &vaSpread::LeaveCell, [&](int c, int f, int nc, int nf, bool* cancela) {
            salidas.append({c, f, nc, nf});
            *cancela = cancelar;
        });
        g.SetActiveCell(3, 4);
        // The move back to (2, 2) may take a turn of the event loop, so the check waits for it.
        QTRY_COMPARE(g.ActiveRow(), 2);
        QCOMPARE(g.ActiveCol(), 2);
        // The old cell and then the new one, each with its column first.
        QCOMPARE(salidas.first(), QVariantList({2, 2, 3, 4}));
        cancelar = false;
        // The same move again, this time allowed, so it takes effect at once.
        g.SetActiveCell(3, 4);
        QCOMPARE(g.ActiveRow(), 4);
    }

    void arrastreEntreDosGrillas()
    {
        QWidget ventana;
        // Both grids hang from one window, which owns them and deletes them with it.
        auto* origen = new vaSpread(&ventana);
        auto* destino = new vaSpread(&ventana);
        origen->setObjectName("grdOrigen");
        LlenarGrillaSpread(*origen, 3, 2);
        LlenarGrillaSpread(*destino, 3, 2);
        origen->setGeometry(0, 0, 300, 200);
        destino->setGeometry(320, 0, 300, 200);
        ventana.resize(640, 220);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QSignalSpy soltado(destino, &vaSpread::DragDrop);
        // The drag is started by the program. No button was pressed on the source, so the target
        // only sees a move and a release.
        origen->Drag(1);
        QVERIFY(Plataforma::Arrastre::EnCurso());
        const QPoint p = CentroCeldaSpread(*destino, 2, 3);
        QTest::mouseMove(destino->viewport(), p);
        QTest::mouseRelease(destino->viewport(), Qt::LeftButton, {}, p);
        QVERIFY(!Plataforma::Arrastre::EnCurso());
        QCOMPARE(soltado.size(), 1);
        // The signal names the grid the drag came from, so a target can tell one source from
        // another.
        QCOMPARE(soltado.first().at(0).value<QWidget*>(), origen);
        int col = 0, fila = 0;
        // The drop point comes in the target grid's own coordinates, ready for
        // GetCellFromScreenCoord, and leads back to the cell under the release.
        QVERIFY(destino->GetCellFromScreenCoord(&col, &fila,
                                                {soltado.first().at(1).toInt(), soltado.first().at(2).toInt()}));
        QCOMPARE(QPoint(col, fila), QPoint(2, 3));
    }

    void congeladasQuedanAlDesplazar()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 200, 40);
        g.SetColsFrozen(2);
        g.SetRowsFrozen(1);
        g.resize(500, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy esquina(&g, &vaSpread::TopLeftChange);
        g.SetLeftCol(20);
        g.SetTopRow(100);
        // LeftCol and TopRow are those of the part that scrolls, after the frozen ones, and not
        // column 1 and row 1, which are still in sight.
        QCOMPARE(g.LeftCol(), 20);
        QCOMPARE(g.TopRow(), 100);
        QVERIFY(!esquina.isEmpty());
        // The last two values of the signal are the new left column and the new top row.
        QCOMPARE(esquina.last().at(2).toInt(), 20);
        QCOMPARE(esquina.last().at(3).toInt(), 100);
        // A point over the first columns and the first row still finds them;
        // under the frozen row come rows 100, 101, 102.
        const int x = g.verticalHeader()->width() + g.columnWidth(0) / 2 + 1;
        const int y = g.horizontalHeader()->height() + g.rowHeight(0) / 2 + 1;
        int col = 0, fila = 0;
        // Three row heights under the frozen row 1: the rows in sight go 1, 100, 101, 102.
        QVERIFY(g.GetCellFromScreenCoord(&col, &fila, QPoint(x, y + 3 * g.rowHeight(0))));
        QCOMPARE(col, 1);
        QCOMPARE(fila, 102);
        // To the right of the two frozen columns the scrolled ones follow, so the column is 20 or
        // more while the row is still the frozen first.
        QVERIFY(g.GetCellFromScreenCoord(&col, &fila, QPoint(x + 3 * g.columnWidth(0), y)));
        QCOMPARE(fila, 1);
        QVERIFY(col >= 20);
    }

    // A cell of the frozen columns or rows, with the grid scrolled past it,
    // is where the frozen pane shows it: its rectangle, the cell under its
    // middle, a click on it (the grid takes the focus) and a text typed into
    // it, its editor in sight over the pane.
    void celdaCongeladaDondeSeVe_data()
    {
        QTest::addColumn<int>("columnas");
        QTest::addColumn<int>("filas");
        QTest::addColumn<QPoint>("esquina");   // left column and top row scrolled to
        QTest::addColumn<QPoint>("celda");
        // Each point holds a column in x and a row in y. The first is the scroll position and the
        // second the cell that is tried.
        QTest::newRow("columna congelada, al costado") << 2 << 0 << QPoint(10, 1) << QPoint(1, 3);
        QTest::newRow("fila congelada, hacia abajo") << 0 << 1 << QPoint(1, 50) << QPoint(4, 1);
        QTest::newRow("la esquina, hacia los dos lados") << 2 << 1 << QPoint(10, 50) << QPoint(2, 1);
        // Column 1 is frozen but row 52 is not, so the cell is in the frozen columns' pane and
        // moves with the vertical scroll only.
        QTest::newRow("columna congelada, fila desplazada") << 2 << 1 << QPoint(10, 50) << QPoint(1, 52);
        // A cell in neither frozen part, to check that the ordinary case behaves the same.
        QTest::newRow("celda desplazada") << 2 << 1 << QPoint(10, 50) << QPoint(11, 52);
    }
    void celdaCongeladaDondeSeVe()
    {
        QFETCH(int, columnas);
        QFETCH(int, filas);
        QFETCH(QPoint, esquina);
        QFETCH(QPoint, celda);
        vaSpread g;
        LlenarGrillaSpread(g, 100, 30);
        g.SetColsFrozen(columnas);
        g.SetRowsFrozen(filas);
        g.resize(500, 300);
        QVERIFY(Usuario::Mostrar(&g));
        g.SetLeftCol(esquina.x());
        g.SetTopRow(esquina.y());
        Usuario::Asentar();
        const int col = celda.x(), fila = celda.y();
        int x = 0, y = 0, ancho = 0, alto = 0;
        QVERIFY(g.GetCellPos(col, fila, &x, &y, &ancho, &alto));
        const QRect r = g.RectanguloCelda(col, fila);
        QCOMPARE(r.topLeft(), QPoint(x, y));
        // GetCellPos gives the cell's whole place and RectanguloCelda may be a little smaller, but
        // both start at the same corner.
        QVERIFY(QRect(x, y, ancho, alto).contains(r));
        QVERIFY(g.viewport()->geometry().contains(r));
        int c = 0, f = 0;
        QVERIFY(g.GetCellFromScreenCoord(&c, &f, r.center()));
        QCOMPARE(QPoint(c, f), celda);

        QSignalSpy clics(&g, &vaSpread::Click);
        // Without taking the focus away first, the check that the click brings it to the grid
        // would prove nothing.
        g.clearFocus();
        QVERIFY(Usuario::ClicCelda(&g, col, fila));
        QCOMPARE(QPoint(g.ActiveCol(), g.ActiveRow()), celda);
        QVERIFY(!clics.isEmpty());
        QCOMPARE(QPoint(clics.last().at(0).toInt(), clics.last().at(1).toInt()), celda);
        QVERIFY(g.hasFocus());
        // Scrolled as it was: the click found the cell in sight.
        QCOMPARE(QPoint(g.LeftCol(), g.TopRow()), esquina);

        QVERIFY(Usuario::Teclear(QStringLiteral("nuevo")));
        // The cast gives null when the focus is on anything other than a line editor, so this also
        // shows that typing opened one.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("nuevo"));
        const QPoint medio = editor->mapToGlobal(editor->rect().center());
        // widgetAt answers with the topmost widget, so this fails if the frozen pane covers the
        // editor, even though the editor has the focus.
        QCOMPARE(QApplication::widgetAt(medio), editor);
        // The editor must lie over the cell as it is seen in the pane, not over the place the cell
        // has in the scrolled grid beneath.
        QCOMPARE(g.mapFromGlobal(medio), r.center());
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        QCOMPARE(g.GetText(col, fila), QStringLiteral("nuevo"));
        // The keys are the grid's again; Tab from a new edit goes on to the next cell.
        QCOMPARE(QApplication::focusWidget(), &g);
        // Makes the cell active again, wherever Return went, so the second edit starts from the
        // same one.
        g.SetActiveCell(col, fila);
        QVERIFY(Usuario::Teclear(QStringLiteral("otro")));
        QVERIFY(Usuario::Tab());
        QCOMPARE(g.GetText(col, fila), QStringLiteral("otro"));
        // Tab both keeps the text typed and moves one column to the right in the same row.
        QCOMPARE(QPoint(g.ActiveCol(), g.ActiveRow()), QPoint(col + 1, fila));
        QVERIFY(QApplication::focusWidget() == &g || g.isAncestorOf(QApplication::focusWidget()));
    }

    // Moving to the cell just before the first one in sight, by key or by
    // the program, brings it out from under the frozen columns or rows.
    void celdaNoQuedaBajoLasCongeladas_data()
    {
        QTest::addColumn<bool>("porTecla");
        QTest::newRow("con las flechas") << true;
        QTest::newRow("por el programa") << false;
    }
    void celdaNoQuedaBajoLasCongeladas()
    {
        QFETCH(bool, porTecla);
        vaSpread g;
        LlenarGrillaSpread(g, 100, 30);
        g.SetColsFrozen(2);
        g.SetRowsFrozen(1);
        g.resize(500, 300);
        QVERIFY(Usuario::Mostrar(&g));
        g.SetLeftCol(10);
        g.SetTopRow(50);
        Usuario::Asentar();
        // Cell (2, 1) is where the last frozen column meets the frozen row, so its right and
        // bottom edges bound the area they cover.
        const QRect congeladas = g.RectanguloCelda(2, 1);
        if (porTecla) {
            // Starts on the first scrolled cell, (10, 50); Left and then Up reach (9, 49), which
            // was out of sight under the frozen part.
            QVERIFY(Usuario::ClicCelda(&g, 10, 50));
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Left)));
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Up)));
        } else {
            g.SetActiveCell(9, 49);
        }
        QCOMPARE(QPoint(g.ActiveCol(), g.ActiveRow()), QPoint(9, 49));
        const QRect celda = g.RectanguloCelda(9, 49);
        // Being the active cell is not enough: it has to be drawn clear of the frozen area on both
        // sides.
        QVERIFY2(celda.left() > congeladas.right() && celda.top() > congeladas.bottom(),
                 qPrintable(QStringLiteral("%1,%2 under the frozen cells ending at %3,%4")
                                .arg(celda.left()).arg(celda.top()).arg(congeladas.right()).arg(congeladas.bottom())));
        int c = 0, f = 0;
        QVERIFY(g.GetCellFromScreenCoord(&c, &f, celda.center()));
        QCOMPARE(QPoint(c, f), QPoint(9, 49));
    }

    // Rows hidden and shown again (a type-ahead search) leave the frozen
    // columns scrolled with the rest of the grid.
    void congeladasSiguenTrasOcultarFilas()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 200, 20);
        g.SetColsFrozen(2);
        g.resize(500, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // With false every row but 150 is hidden, and with true none is. The redraw is off for the
        // 200 calls, and the loop then runs so that the views settle.
        auto ocultar = [&](bool todas) {
            g.SetReDraw(false);
            for (int f = 1; f <= 200; ++f)
                g.SetRowHidden(f, !todas && f != 150);
            g.SetReDraw(true);
            QApplication::processEvents();
        };
        ocultar(false);
        // Loaded again and scrolled while the grid does not redraw, as a search does.
        g.SetReDraw(false);
        // Empties and fills the rows again, shows them all and scrolls before the redraw returns,
        // so the frozen pane has to pick up all of it at once.
        g.SetMaxRows(0);
        LlenarGrillaSpread(g, 200, 20);
        for (int f = 1; f <= 200; ++f)
            g.SetRowHidden(f, false);
        g.SetTopRow(100);
        g.SetReDraw(true);
        QApplication::processEvents();
        QTableView* columnas = nullptr;
        // The pane of the frozen columns is found by its looks: a visible table directly inside
        // the grid, with its row header hidden.
        for (QTableView* v : g.findChildren<QTableView*>(QString(), Qt::FindDirectChildrenOnly))
            if (v->isVisible() && v->verticalHeader()->isHidden())
                columnas = v;
        QVERIFY(columnas);
        // rowAt counts from 0, so 99 is the row 100 that was asked for as the top one.
        QCOMPARE(g.rowAt(1), 99);
        // The pane and the grid must show the same row at the top and also near the bottom, since
        // a difference in rows or heights may only show further down.
        QCOMPARE(columnas->rowAt(1), g.rowAt(1));
        QCOMPARE(columnas->rowAt(g.viewport()->height() - 2), g.rowAt(g.viewport()->height() - 2));
    }

    void extensionesSobrevivenSinRedibujar()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 5, 5);
        g.show();
        // Column, row, how many columns and how many rows: three wide and two high. The view takes
        // row and column from 0 and answers for each direction apart.
        g.AddCellSpan(2, 2, 3, 2);
        QCOMPARE(g.columnSpan(1, 1), 3);
        QCOMPARE(g.rowSpan(1, 1), 2);
        g.SetReDraw(false);
        // Changing the row count with the redraw off makes the view take its rows anew, and the
        // merged cell must still be there afterwards.
        g.SetMaxRows(6);
        g.SetReDraw(true);
        QCOMPARE(g.columnSpan(1, 1), 3);
        g.RemoveCellSpan(2, 2);
        QCOMPARE(g.columnSpan(1, 1), 1);
    }

    // Merged cells of frozen rows show merged in the frozen pane too, set
    // before or after the rows froze.
    void extensionesEnFilasCongeladas_data()
    {
        QTest::addColumn<bool>("antes");
        QTest::newRow("unidas antes de congelar") << true;
        QTest::newRow("unidas despues") << false;
    }
    void extensionesEnFilasCongeladas()
    {
        QFETCH(bool, antes);
        vaSpread g;
        LlenarGrillaSpread(g, 10, 6);
        if (antes)
            g.AddCellSpan(2, 1, 4, 1);
        // In one case the merge is there before the pane, so the pane must take it over. In the
        // other the pane exists already and has to be told of the new merge.
        g.SetRowsFrozen(2);
        if (!antes)
            g.AddCellSpan(2, 1, 4, 1);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const auto vistas = g.findChildren<QTableView*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(!vistas.isEmpty());
        // Each of the grid's inner tables is asked, not just one, and again after the merge is
        // undone.
        for (QTableView* v : vistas)
            QCOMPARE(v->columnSpan(0, 1), 4);
        g.RemoveCellSpan(2, 1);
        for (QTableView* v : vistas)
            QCOMPARE(v->columnSpan(0, 1), 1);
    }

    void pintaFondosEImagenes()
    {
        vaSpread g;
        LlenarGrillaSpread(g, 3, 3);
        g.Celda(1, 1).SetBackColor(QColor(10, 200, 30));
        QPixmap roja(8, 8);
        roja.fill(QColor(250, 0, 0));
        // The picture is 8 by 8 pixels and centred, so the middle of the cell is sure to be in it.
        g.Celda(2, 2).SetCellType(TipoCelda::Imagen).SetTypePictPicture(roja).SetTypePictCenter(true);
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // The grab covers the whole grid with its headers, so RectanguloCelda's coordinates fit
        // the picture as they are.
        const QImage imagen = g.grab().toImage();
        const QRect uno = g.RectanguloCelda(1, 1);
        // Taken close to the corner, clear of the cell's own text.
        QCOMPARE(QColor(imagen.pixel(uno.left() + 3, uno.top() + 2)), QColor(10, 200, 30));
        QCOMPARE(QColor(imagen.pixel(g.RectanguloCelda(2, 2).center())), QColor(250, 0, 0));
    }

    // A list read again by the window's own command keeps the record the
    // user chose by its key, wherever it lands, drawn selected; a record no
    // longer listed leaves no row chosen, never the row now at its place.
    void unaRecargaConservaElRegistroElegido_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("elegida");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<bool>("enElLugar");
        QTest::addColumn<int>("esperada");   // 0: no row chosen
        const int normal = int(ModoOperacion::Normal), fila = int(ModoOperacion::Fila);
        // "C" is chosen in row 3. With "A" gone it is in row 2, while row 3 now belongs to "D".
        QTest::newRow("sale una fila de arriba") << normal << "A,B,C,D" << 3 << "B,C,D" << false << 2;
        QTest::newRow("entra una fila arriba") << fila << "A,B,C,D" << 2 << "X,A,B,C,D" << false << 3;
        QTest::newRow("el orden se invierte") << fila << "A,B,C,D" << 1 << "D,C,B,A" << false << 4;
        // Written over in place, row 2 goes on existing but holds "C"; the choice has to follow
        // "B" to row 4.
        QTest::newRow("escrita en el lugar") << normal << "A,B,C,D" << 2 << "A,C,D,B" << true << 4;
        QTest::newRow("queda en su fila") << fila << "A,B,C" << 2 << "A,B,C" << false << 2;
        QTest::newRow("la elegida sale") << normal << "A,B,C,D" << 2 << "A,C,D" << false << 0;
        // Row 2 exists before and after, so nothing in the rows themselves tells that "B" is gone;
        // only the key does.
        QTest::newRow("la elegida sale, en el lugar") << fila << "A,B,C" << 2 << "A,C,D" << true << 0;
        QTest::newRow("la última sale") << fila << "A,B,C" << 3 << "A,B" << false << 0;
        QTest::newRow("la lista queda vacía") << fila << "A,B" << 1 << "" << false << 0;
    }

    void unaRecargaConservaElRegistroElegido()
    {
        QFETCH(int, modo);
        QFETCH(QString, antes);
        QFETCH(int, elegida);
        QFETCH(QString, despues);
        QFETCH(bool, enElLugar);
        QFETCH(int, esperada);
        vaSpread g;
        g.SetMaxCols(3);
        g.SetColHidden(3, true);
        g.SetOperationMode(ModoOperacion(modo));
        // Column 1 is what identifies a record. The order number in the hidden column 3 changes
        // with each load and could not serve.
        g.SetColumnasClave({1});
        ListaDeClavesSpread(g, antes);
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // Clicks in column 2, so the check after the reload can also tell whether the column was
        // kept.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CentroCeldaSpread(g, 2, elegida));
        QCOMPARE(g.ActiveRow(), elegida);
        const QString clave = g.GetText(1, elegida);

        // The spy is set after the click, so it counts only what the reload causes.
        QSignalSpy salidas(&g, &vaSpread::LeaveCell);
        // Recargar runs the given load and answers whether the chosen record was found again. The
        // active row is then that record's, or 0.
        const bool sigue = g.Recargar([&] { ListaDeClavesSpread(g, despues, enElLugar); });
        QCOMPARE(sigue, esperada > 0);
        QCOMPARE(g.ActiveRow(), esperada);
        QCOMPARE(g.HayFilaElegida(), esperada > 0);
        // Putting the record back is not the user leaving a cell.
        QCOMPARE(salidas.count(), 0);
        if (esperada > 0) {
            QCOMPARE(g.GetText(1, g.ActiveRow()), clave);
            QCOMPARE(g.ActiveCol(), 2);
            // Drawn selected: the cell the user clicked, or its whole row.
            const QModelIndexList elegidas = g.selectionModel()->selectedIndexes();
            // The view's own selection is looked at as well, since the grid could answer with the
            // right row and still draw another.
            QVERIFY(!elegidas.isEmpty());
            for (const QModelIndex& i : elegidas)
                QCOMPARE(i.row() + 1, esperada);
            // In row mode all three columns are selected, the hidden third included; in normal
            // mode just the cell clicked.
            QVERIFY(elegidas.size() == (modo == int(ModoOperacion::Fila) ? 3 : 1));
            // The row was not only chosen but is in sight.
            QVERIFY(g.viewport()->rect().intersects(g.visualRect(g.model()->index(esperada - 1, 1))));
        } else {
            QVERIFY(g.selectionModel()->selectedIndexes().isEmpty());
            QCOMPARE(g.SelBlockRow(), 0);
        }
    }

    // With no row chosen, taking the focus chooses none; a click or a move
    // chooses, also on the cell the focus made current; a new search starts
    // as any list.
    void sinFilaElegidaHastaQueElUsuarioElige()
    {
        QWidget ventana;
        auto* g = new vaSpread(&ventana);
        auto* otro = new QLineEdit(&ventana);
        g->setGeometry(0, 30, 400, 270);
        g->SetMaxCols(3);
        g->SetColumnasClave({1});
        ListaDeClavesSpread(*g, QStringLiteral("A,B,C,D"));
        ventana.resize(400, 300);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CentroCeldaSpread(*g, 1, 2));
        // The focus is moved to the other field so that it can come back to the grid by Tab below.
        otro->setFocus();
        // "B" was chosen and is not in the new list, so the reload leaves no row chosen.
        QVERIFY(!g->Recargar([&] { ListaDeClavesSpread(*g, QStringLiteral("A,C,D")); }));
        QCOMPARE(g->ActiveRow(), 0);
        g->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(g->hasFocus());
        // Taking the focus may make a cell current in the view, but that is not a choice: the
        // active row stays 0.
        QCOMPARE(g->ActiveRow(), 0);
        // The click may fall on the cell that is current already. No change of cell takes place
        // then, and the click must count as a choice all the same.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CentroCeldaSpread(*g, 1, 1));
        QCOMPARE(g->ActiveRow(), 1);

        QVERIFY(!g->Recargar([&] { ListaDeClavesSpread(*g, QStringLiteral("C,D")); }));
        QCOMPARE(g->ActiveRow(), 0);
        QTest::keyClick(g, Qt::Key_Down);
        QVERIFY(g->ActiveRow() > 0);
        // After the key the grid's active row and the view's current one must be the same again.
        QCOMPARE(g->GetText(1, g->ActiveRow()), g->GetText(1, g->currentIndex().row() + 1));

        QVERIFY(!g->Recargar([&] { ListaDeClavesSpread(*g, QStringLiteral("A,B")); }));
        QCOMPARE(g->ActiveRow(), 0);
        // The same rows loaded without Recargar: an ordinary load, which makes the first row
        // active as in any new list.
        ListaDeClavesSpread(*g, QStringLiteral("A,B"));
        QCOMPARE(g->ActiveRow(), 1);
    }

    // The key may take several columns, and the selected rows of a list
    // that takes several follow their records too.
    void claveDeVariasColumnasYFilasMarcadas()
    {
        vaSpread g;
        g.SetMaxCols(3);
        g.SetOperationMode(ModoOperacion::SeleccionMultiple);
        // Neither column is enough alone: "ZOL" and "RPA" stand in two rows each, and so do "1001"
        // and "1002". Only the pair names one record.
        g.SetColumnasClave({1, 3});
        const auto poner = [&](const QList<QStringList>& filas) {
            g.SetMaxRows(0);
            g.SetMaxRows(int(filas.size()));
            for (int f = 1; f <= filas.size(); ++f)
                for (int c = 1; c <= 3; ++c)
                    g.SetText(c, f, filas.at(f - 1).at(c - 1));
        };
        poner({{"ZOL", "x", "1001"}, {"ZOL", "y", "1002"}, {"RPA", "z", "1001"}, {"RPA", "w", "1002"}});
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CentroCeldaSpread(g, 2, 2));
        // In this mode a second click adds its row to the first instead of replacing it, and the
        // row clicked last is the active one.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CentroCeldaSpread(g, 2, 3));
        QCOMPARE(g.FilasSeleccionadas(), QList<int>({2, 3}));
        QCOMPARE(g.ClaveDeFila(3), QStringList({"RPA", "1001"}));
        QVERIFY(g.Recargar([&] {
            poner({{"RPA", "w", "1002"}, {"RPA", "z", "1001"}, {"ZOL", "n", "1000"}, {"ZOL", "y", "1002"}, {"ZOL", "x", "1001"}});
        }));
        QCOMPARE(g.ClaveDeFila(g.ActiveRow()), QStringList({"RPA", "1001"}));
        // The marked records, ZOL 1002 and RPA 1001, were in rows 2 and 3 and are now in 4 and 2.
        // The rows are listed in order, not as they were marked.
        QCOMPARE(g.FilasSeleccionadas(), QList<int>({2, 4}));
        // The active row unmarked stays so: a mark is a choice of its own.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CentroCeldaSpread(g, 2, 2));
        QCOMPARE(g.FilasSeleccionadas(), QList<int>({4}));
        QVERIFY(g.Recargar([&] { poner({{"ZOL", "y", "1002"}, {"RPA", "z", "1001"}}); }));
        // RPA 1001 is the active record but no longer marked, and ZOL 1002 is marked but not
        // active. Each comes back on its own, to rows 2 and 1.
        QCOMPARE(g.ActiveRow(), 2);
        QCOMPARE(g.FilasSeleccionadas(), QList<int>({1}));
    }

    // A cell whose colour is its content (its text in its back colour, or
    // a coloured cell with no text): selected, the selection's colour covers
    // it unless the grid keeps colours, when it keeps its own and the
    // selection frames it; a plain cell, and a coloured one whose text shows,
    // take the selection's colour either way.
    void laSeleccionConservaLosColoresSiSeLePide_data()
    {
        QTest::addColumn<QString>("celda");
        QTest::addColumn<bool>("esContenido");
        QTest::newRow("texto en su color") << "oculto" << true;
        QTest::newRow("sólo color") << "vacia" << true;
        QTest::newRow("color con texto a la vista") << "texto" << false;
    }
    void laSeleccionConservaLosColoresSiSeLePide()
    {
        QFETCH(QString, celda);
        QFETCH(bool, esContenido);
        // Both settings run for each kind of cell, since a coloured cell whose text shows must
        // look the same with either.
        for (const bool conservar : {false, true}) {
            vaSpread g;
            LlenarGrillaSpread(g, 3, 3);
            const QColor estado(200, 200, 255);
            g.Celda(2, 2).SetBackColor(estado);
            if (celda == QLatin1String("oculto"))
                g.Celda(2, 2).SetForeColor(estado);
            else if (celda == QLatin1String("vacia"))
                g.SetText(2, 2, QString());
            g.SetColoresAlSeleccionar(conservar);
            g.resize(300, 200);
            g.show();
            QVERIFY(QTest::qWaitForWindowExposed(&g));
            // Selects row 2 from column 1 to 3, so the plain cell (1, 2) is selected together with
            // the coloured one and serves for comparison.
            g.SetSelection(1, 2, 3, 2);
            const QImage imagen = g.grab().toImage();
            const QColor resalte = g.palette().color(QPalette::Highlight);
            const QRect dia = g.RectanguloCelda(2, 2), otra = g.RectanguloCelda(1, 2);
            const bool conservado = conservar && esContenido;
            // A point of the cell no text covers.
            const QPoint fondo(dia.right() - 3, dia.center().y());
            QCOMPARE(QColor(imagen.pixel(fondo)), conservado ? estado : resalte);
            // Three pixels above the lower edge, under the text, where only the background is
            // seen.
            QCOMPARE(QColor(imagen.pixel(otra.center() + QPoint(0, otra.height() / 2 - 3))), resalte);
            // With its own colour kept, the cell would not look selected but for the frame, which
            // is looked for one pixel below its top edge.
            if (conservado)
                QCOMPARE(QColor(imagen.pixel(dia.center().x(), dia.top() + 1)), resalte);
        }
    }

    void imprimeCabeceraPieYFilasVisibles()
    {
        QTemporaryDir dir;
        vaSpread g;
        LlenarGrillaSpread(g, 150, 3);
        g.SetText(1, 0, QStringLiteral("Servicio"));
        // Both the hidden column's text and the hidden row's contain "Oculta", so a single search
        // of the printed text covers the two.
        g.SetText(2, 5, QStringLiteral("Oculta"));
        g.SetColWidth(2, 0);
        g.SetRowHidden(7, true);
        g.SetText(1, 7, QStringLiteral("FilaOculta"));
        // /l, /r and /c place what follows at the left, right or centre, and /p gives the page
        // number.
        g.SetPrintHeader(QStringLiteral("/lListado de prueba/rPágina /p"));
        g.SetPrintFooter(QStringLiteral("/cZolm"));
        const QString archivo = dir.filePath("grilla.pdf");
        int paginas = 0;
        {
            // The writer lives in its own block, since the PDF is complete only once it is
            // destroyed and the text is read right after.
            QPdfWriter pdf(archivo);
            pdf.setResolution(96);
            paginas = g.Imprimir(pdf);
        }
        QVERIFY(paginas >= 2);
        const QString texto = TextoPdfSpread(archivo);
        QVERIFY2(texto.contains("Listado de prueba"), qPrintable(texto.left(400)));
        // The number of the last page must be in the text, so /p follows the pages and the count
        // returned is the real one.
        QVERIFY(texto.contains(QStringLiteral("Página %1").arg(paginas)));
        QVERIFY(texto.contains("Servicio"));
        // The last row's last cell: the printing reached the end of the grid.
        QVERIFY(texto.contains("150,3"));
        QVERIFY(texto.contains("Zolm"));
        QVERIFY(!texto.contains("Oculta"));
        // One form feed for each page makes the file's own pages agree with the number returned.
        QCOMPARE(texto.count("\f"), paginas);
    }
    void imprimeIgualEnCualquierResolucion()
    {
        // Cell texts and header fonts keep their size on a device finer than the screen.
        QTemporaryDir dir;
        vaSpread g;
        LlenarGrillaSpread(g, 4, 3);
        // Switches font, size and bold, then starts a new line and a centred text, so a size that
        // did not follow the resolution would change the inked box.
        g.SetPrintHeader(QStringLiteral("/fn\"Times\"/fz\"20\"/fb1Título/fb0/n/cCentro"));
        g.SetPrintMarginLeft(2500);
        g.SetPrintMarginTop(1000);
        QRect cajas[2];
        for (int i = 0; i < 2; ++i) {
            const QString archivo = dir.filePath(QStringLiteral("r%1.pdf").arg(i));
            {
                QPdfWriter pdf(archivo);
                // The same page at 96 and at 600 dots per inch. Both are rendered at 40 dpi
                // afterwards, so their boxes can be compared directly.
                pdf.setResolution(i == 0 ? 96 : 600);
                QCOMPARE(g.Imprimir(pdf), 1);
            }
            cajas[i] = TintaDePdfSpread(archivo);
        }
        // An empty box means that the page was not rendered, and two empty boxes would pass as
        // equal.
        QVERIFY(!cajas[0].isEmpty());
        QVERIFY2(std::abs(cajas[0].width() - cajas[1].width()) <= 2 && std::abs(cajas[0].height() - cajas[1].height()) <= 2,
                 qPrintable(QStringLiteral("%1x%2 %3x%4").arg(cajas[0].width()).arg(cajas[0].height())
                                .arg(cajas[1].width()).arg(cajas[1].height())));
        // The left margin of 2500 twips (1.74 inch) at 40 dpi.
        QVERIFY2(std::abs(cajas[0].left() - 69) <= 2, qPrintable(QString::number(cajas[0].left())));
        const QString texto = TextoPdfSpread(dir.filePath(QStringLiteral("r1.pdf")));
        QVERIFY(texto.contains(QStringLiteral("Título")));
        // The font codes must be acted on and not printed among the text.
        QVERIFY(!texto.contains(QStringLiteral("/f")));
    }

    void unaPaginaReduceLaGrilla()
    {
        QTemporaryDir dir;
        vaSpread g;
        LlenarGrillaSpread(g, 120, 30);
        // The flag also goes into the file name, so p0.pdf is the ordinary print and p1.pdf the
        // reduced one.
        for (bool unaPagina : {false, true}) {
            g.SetPrintSmartPrint(unaPagina);
            QPdfWriter pdf(dir.filePath(QStringLiteral("p%1.pdf").arg(unaPagina)));
            pdf.setResolution(96);
            const int paginas = g.Imprimir(pdf);
            // The same 120 rows by 30 columns take more than two pages at full size and exactly
            // one when reduced.
            QVERIFY(unaPagina ? paginas == 1 : paginas > 2);
        }
        const QString texto = TextoPdfSpread(dir.filePath(QStringLiteral("p1.pdf")));
        // The last cell is on the single page, so the grid was shrunk to fit and not cut off.
        QVERIFY(texto.contains(QStringLiteral("120,30")));
    }
    void cabeceraLargaDentroDeLaPagina()
    {
        QTemporaryDir dir;
        vaSpread g;
        LlenarGrillaSpread(g, 2, 2);
        // Sixty capitals at size 20 are wider than the space between the margins, so the header
        // has to be broken or cut to stay inside.
        g.SetPrintHeader(QStringLiteral("/c/fz\"20\"") + QString(60, QLatin1Char('X')));
        g.SetPrintMarginLeft(1440);
        g.SetPrintMarginRight(1440);
        const QString archivo = dir.filePath(QStringLiteral("larga.pdf"));
        {
            QPdfWriter pdf(archivo);
            pdf.setResolution(300);
            g.Imprimir(pdf);
        }
        const QRect caja = TintaDePdfSpread(archivo);
        const QImage pagina(archivo + QStringLiteral(".png"));
        // The margins of 1440 twips are one inch, 40 pixels at 40 dpi, and two pixels are allowed
        // for rounding on each side.
        QVERIFY2(caja.left() >= 38 && caja.right() <= pagina.width() - 38,
                 qPrintable(QStringLiteral("%1..%2 de %3").arg(caja.left()).arg(caja.right()).arg(pagina.width())));
    }
};
// The moc output is included after this because the class with Q_OBJECT is declared in a source
// file and not in a header; without it the test's meta-object would not be defined.
ZOLM_PRUEBA(PruebaVaSpread)
#include "tst_vaSpread.moc"
