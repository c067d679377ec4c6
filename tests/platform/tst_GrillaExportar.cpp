// What the data grid shows, taken out of it: the clipboard text (shown
// columns only, cells without their blanks, no break after the last row)
// and the spreadsheet file, read back from its sheet XML.
#include "Pruebas.h"

#include <QHeaderView>
#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>
#include <functional>

#include "platform/GrillaDatos.h"

namespace {

using ArregloGrilla = std::function<void(GrillaDatos&)>;

// The six columns cover the cases a copy or an export must tell apart: plain text, a number, an
// icon column whose codes are shown as words, one the fixture hides later and one marked internal.
// Field names match those of the table built in GrillaExportar, which is how a column finds its
// values.
QList<ColumnaGrillaDatos> ColumnasExportar()
{
    QList<ColumnaGrillaDatos> c(6);
    const char* campos[] = {"Codigo", "Ori", "Tot", "Oculta", "Est", "Interna"};
    for (int i = 0; i < 6; ++i)
        c[i].Campo = c[i].Titulo = QLatin1String(campos[i]);
    // Must come after the loop, which sets each title equal to its field name. The blanks around
    // this caption are expected in both the clipboard text and the workbook, unlike the blanks
    // around cell values.
    c[0].Titulo = " Código ";   // a caption keeps its blanks
    c[2].Tipo = TipoColumnaDatos::Numero;
    c[2].Ancho = 70;
    c[4].Tipo = TipoColumnaDatos::Icono;
    // The cells hold AC or IN, while the tests expect Activo and Inactivo: what leaves the grid is
    // the word shown, not the stored code.
    c[4].Iconos = {{"AC", -1, "Activo"}, {"IN", -1, "Inactivo"}};
    c[5].Interna = true;
    return c;
}

struct GrillaExportar {
    GrillaDatos grilla;
    // Each row is one string of six values parted by bars, in the order of the fields. The values
    // go into the table one at a time, so a row with five or seven of them would shift every value
    // after it.
    explicit GrillaExportar(const QStringList& filas)
    {
        grilla.resize(900, 300);
        grilla.FijarColumnas(ColumnasExportar());
        TablaTexto t({"Codigo", "Ori", "Tot", "Oculta", "Est", "Interna"});
        for (const QString& fila : filas)
            for (const QString& valor : fila.split(u'|'))
                t.Agregar(valor);
        grilla.FijarDatos(std::move(t));
        grilla.FijarColumnaVisible("Oculta", false);
    }
};

// The codes are out of order and some cells carry blanks, so a test can tell stored order from
// sorted order and trimmed text from raw text. The fourth and sixth values (x, y, z and i1 to i3)
// belong to the hidden and the internal column and must not turn up in any output.
const QStringList kFilas = {"  1002 |COR  |1,234.50|x|IN|i1", "1001| RET|44|y|AC|i2", "1003|MDZ|  7 |z|AC|i3"};

// The cells of one file of the workbook.
QString ParteDelLibro(const QString& archivo, const QString& parte)
{
    // Needs an unzip command on the path; with -p it writes the named part to standard output. A
    // tool that can't start or takes over ten seconds gives an empty text, and so does a part that
    // prints nothing, so callers check for content.
    QProcess unzip;
    unzip.start("unzip", {"-p", archivo, parte});
    if (!unzip.waitForFinished(10000))
        return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace

// Lets a std::function travel as a column of test data: addColumn and QFETCH work through the
// meta-type system. It stands outside the unnamed namespace because the macro has to be used at
// global scope.
Q_DECLARE_METATYPE(ArregloGrilla)

class PruebaGrillaExportar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs the data with a change to make on the grid before copying, so one test body
    // serves every arrangement.
    void textoDelPortapapeles_data()
    {
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<ArregloGrilla>("arreglo");
        QTest::addColumn<QString>("esperado");
        const QString cabecera = " Código \tOri\tTot\tEst\r\n";
        QTest::newRow("sin ocultas ni blancos") << kFilas << ArregloGrilla([](GrillaDatos&) {})
                                                << cabecera + "1002\tCOR\t1,234.50\tInactivo\r\n1001\tRET\t44\tActivo\r\n"
                                                              "1003\tMDZ\t7\tActivo";
        // With no rows the heading still ends in its line break; the break is dropped only after a
        // last data row.
        QTest::newRow("grilla vacía") << QStringList() << ArregloGrilla([](GrillaDatos&) {}) << cabecera;
        QTest::newRow("ancho cero y ordenada")
            << kFilas << ArregloGrilla([](GrillaDatos& g) {
                   // A column dragged to zero width counts as not shown: Ori is missing from the
                   // expected text though it was not hidden by name.
                   g.Vista()->header()->resizeSection(g.ColumnaDeCampo("Ori"), 0);
                   // Descending gives 1003, 1001, 1002. The 1002 cell is stored with leading
                   // blanks, and as text a blank comes before any digit, so it sorts lowest
                   // although it is copied without them.
                   g.Ordenar("Codigo", Qt::DescendingOrder);
               })
            << " Código \tTot\tEst\r\n1003\t7\tActivo\r\n1001\t44\tActivo\r\n1002\t1,234.50\tInactivo";
        QTest::newRow("columna movida y agrupada")
            << kFilas << ArregloGrilla([](GrillaDatos& g) {
                   QHeaderView* h = g.Vista()->header();
                   // moveSection takes visual positions while ColumnaDeCampo gives a logical one,
                   // hence the conversion. The expected text then starts with Est, so columns are
                   // copied in the order seen.
                   h->moveSection(h->visualIndex(g.ColumnaDeCampo("Est")), 0);
                   g.Agrupar({"Est"});
                   // Collapsed groups still give all their rows: Activo with 1001 and 1003, then
                   // Inactivo with 1002. The group's value is repeated on each row and no separate
                   // group line is written.
                   g.ContraerTodo();
               })
            << "Est\t Código \tOri\tTot\r\nActivo\t1001\tRET\t44\r\nActivo\t1003\tMDZ\t7\r\nInactivo\t1002\tCOR\t1,234.50";
    }
    void textoDelPortapapeles()
    {
        QFETCH(QStringList, filas);
        QFETCH(ArregloGrilla, arreglo);
        QFETCH(QString, esperado);
        GrillaExportar g(filas);
        arreglo(g.grilla);
        QCOMPARE(g.grilla.TextoPortapapeles(), esperado);
    }

    void planillaLeidaDeVuelta()
    {
        GrillaExportar g(kFilas);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath("servicios sin extension");
        QString error;
        QVERIFY2(g.grilla.ExportarPlanilla(archivo, &error), qPrintable(error));
        QVERIFY(QFileInfo::exists(archivo));
        // The file gets exactly the name asked for; no extension is added to a name that lacks
        // one.
        QVERIFY(!QFileInfo::exists(archivo + ".xlsx"));

        const QString hoja = ParteDelLibro(archivo, "xl/worksheets/sheet1.xml");
        const QString textos = ParteDelLibro(archivo, "xl/sharedStrings.xml");
        const QString estilos = ParteDelLibro(archivo, "xl/styles.xml");
        QVERIFY2(!hoja.isEmpty(), "the sheet is not in the file");
        // The captions, as they stand, in the first row; the hidden column nowhere.
        for (const QString& titulo : {QString("<t xml:space=\"preserve\"> Código </t>"), QString("<t>Ori</t>"),
                                      QString("<t>Tot</t>"), QString("<t>Est</t>"), QString("<t>Inactivo</t>")})
            QVERIFY2(textos.contains(titulo), qPrintable(titulo));
        QVERIFY(!textos.contains("Oculta"));
        QVERIFY(!textos.contains("<t>x</t>"));
        QVERIFY(!textos.contains("Interna"));
        QVERIFY(hoja.contains("<c r=\"A1\" s=\"1\" t=\"s\">"));
        // Four columns are exported, A to D, so a cell E1 would mean that the hidden or the
        // internal column got through.
        QVERIFY(!hoja.contains("r=\"E1\""));
        // A number cell holds its value in the format shown; a text cell is a shared text.
        QRegularExpressionMatch numero =
            QRegularExpression("<c r=\"C2\" s=\"(\\d+)\"><v>1234.5</v></c>").match(hoja);
        // C2 is Tot in the first data row: the text 1,234.50 must be stored as the number 1234.5,
        // with its thousands and decimals left to the style.
        QVERIFY2(numero.hasMatch(), qPrintable(hoja));
        QVERIFY(estilos.contains("formatCode=\"#,##0.00\""));
        // The style of this cell is left open; what matters is that 44 is a value and not an index
        // into the shared texts, which t="s" would mark.
        QVERIFY(hoja.contains("<c r=\"C3\"><v>44</v></c>") || hoja.contains(QRegularExpression("<c r=\"C3\" s=\"\\d+\"><v>44</v></c>")));
        QVERIFY(hoja.contains("<c r=\"B3\" t=\"s\">"));
        QVERIFY(textos.contains("<t>RET</t>"));
        // The widths follow the grid's: 70 pixels are ten characters.
        QVERIFY2(hoja.contains("<col min=\"3\" max=\"3\" width=\"10.7109375\""), qPrintable(hoja));
    }

    // Dates and times as the sheet's dates, numbers as numbers, a named
    // sheet, and a text past a cell's limit cut with a mark: nothing else is lost.
    void fechasNumerosHojaYTextoLargo()
    {
        QList<ColumnaGrillaDatos> c(5);
        const char* campos[] = {"Llegada", "Hora", "Importe", "Nota", "Codigo"};
        for (int i = 0; i < 5; ++i)
            c[i].Campo = c[i].Titulo = QLatin1String(campos[i]);
        c[0].Tipo = TipoColumnaDatos::Fecha;
        c[2].Tipo = TipoColumnaDatos::Numero;
        GrillaDatos grilla;
        grilla.FijarColumnas(c);
        TablaTexto t({"Llegada", "Hora", "Importe", "Nota", "Codigo"});
        const QString larga = QString(40000, u'x');
        for (const QString& v : {QString("17/12/2026 18:30"), QString("07:30"), QString("-$12.50"), larga, QString("0012"),
                                 QString("18/12/2026"), QString(""), QString("1,234"), QString("corta"), QString("0013")})
            t.Agregar(v);
        grilla.FijarDatos(std::move(t));
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath("servicios.xlsx");
        QString error;
        QVERIFY2(grilla.ExportarPlanilla(archivo, &error, "Servicios en Venta"), qPrintable(error));

        const QString hoja = ParteDelLibro(archivo, "xl/worksheets/sheet1.xml");
        const QString textos = ParteDelLibro(archivo, "xl/sharedStrings.xml");
        const QString estilos = ParteDelLibro(archivo, "xl/styles.xml");
        QVERIFY(ParteDelLibro(archivo, "xl/workbook.xml").contains("<sheet name=\"Servicios en Venta\""));
        // Reads a cell that holds a plain number. A text cell carries t="s" and doesn't match, so
        // it gives -1 like a missing cell, a value none of the checks below expects.
        auto valor = [&](const QString& celda) {
            const auto m = QRegularExpression("<c r=\"" + celda + "\"(?: s=\"\\d+\")?><v>([^<]+)</v></c>").match(hoja);
            return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
        };
        // Sheet dates count days from this base: 17/12/2026 is 46373, and 18:30 adds 18.5 / 24,
        // giving about 46373.7708 in A2.
        const double dia = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 17));
        QVERIFY2(qAbs(valor("A2") - (dia + 18.5 / 24)) < 1e-6, qPrintable(hoja));
        QCOMPARE(valor("A3"), dia + 1);
        // The Hora column has no type set, yet 07:30 must come out as the day fraction 0.3125,
        // while 0012 in the equally untyped Codigo stays text.
        QVERIFY(qAbs(valor("B2") - 7.5 / 24) < 1e-9);
        QCOMPARE(valor("C2"), -12.5);
        QCOMPARE(valor("C3"), 1234.0);
        for (const char* formato : {"dd/mm/yyyy hh:mm", "dd/mm/yyyy", "hh:mm"})
            QVERIFY2(estilos.contains(QStringLiteral("formatCode=\"%1\"").arg(formato)), formato);
        // Codes stay texts, leading zeros and all.
        QVERIFY(textos.contains("<t>0012</t>"));
        QVERIFY(textos.contains("<t>corta</t>"));
        const auto cortada = QRegularExpression("<t>(x+)\u2026</t>").match(textos);
        QVERIFY(cortada.hasMatch());
        // A cell holds at most 32767 characters, and the mark counts as one: of the 40000 letters,
        // 32766 stay.
        QCOMPARE(cortada.captured(1).size() + 1, 32767);
    }

    void planillaReemplazaElArchivo()
    {
        GrillaExportar g(kFilas);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath("grilla.xlsx");
        Pruebas::EscribirArchivo(archivo, "viejo");
        QVERIFY(g.grilla.ExportarPlanilla(archivo));
        // A workbook is a zip archive, which starts with PK; the old contents must be gone, not
        // added to.
        QVERIFY(Pruebas::LeerArchivo(archivo).startsWith("PK"));
        QString error;
        // The folder "no" doesn't exist, so the export must return false and explain why in the
        // error text.
        QVERIFY(!g.grilla.ExportarPlanilla(carpeta.filePath("no/existe.xlsx"), &error));
        QVERIFY(!error.isEmpty());
    }
};

ZOLM_PRUEBA(PruebaGrillaExportar)

#include "tst_GrillaExportar.moc"
