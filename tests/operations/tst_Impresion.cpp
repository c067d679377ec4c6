// The page printing and the settlement of on-board sales closings: the
// layer's geometry on a recorded page (margins, line advance, columns and
// their alignment, lines, boxes and the page-end event, millimetres to
// pixels), the printer chooser, the receipt's layout rendered to PDF (both
// copies, a page break with many closings, a currency text printed as it
// stands), and the settlement with its same-person question and its batch,
// whose temporary rows belong to one connection.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "Caja.h"
#include "VentanasDeCaja.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Importe.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "operations/cash/ComprobantePEVM.h"
#include "operations/cash/frmPEVMRendicionVentas.h"
#include "operations/printing/SuperficieImpresion.h"
#include "operations/printing/acpPrinter.h"
#include "operations/printing/frmSeleccionarImpresora.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"

namespace {
namespace tst_ImpresionInterno {

// Puts a surface on the PDF printer for one test. The installed printers and the PDF folder are
// set through static calls rather than on this object, so they would outlast the test if the
// destructor did not put them back.
struct Superficie {
    Superficie()
    {
        SuperficieImpresion::FijarInstaladas({SuperficieImpresion::kImpresoraPdf});
        SuperficieImpresion::FijarCarpetaPdf(carpeta.path());
        s.Seleccionar(SuperficieImpresion::kImpresoraPdf);
    }
    // The document is dropped first, while its folder still exists; the folder itself goes only
    // when the members are destroyed, after this body has run.
    ~Superficie()
    {
        s.KillDoc();
        SuperficieImpresion::FijarInstaladas({});
        SuperficieImpresion::FijarCarpetaPdf(QString());
    }
    // Declared before the surface so that it is destroyed after it: a QTemporaryDir removes its
    // directory on destruction.
    QTemporaryDir carpeta;
    SuperficieImpresion s;
};

// Returns the recorded text strokes in printing order, leaving out lines, boxes, images and texts
// made only of blanks. The tests index this list by position, so a new visible text on the page
// shifts their indexes.
QList<TrazoImpresion> Textos(const SuperficieImpresion& s)
{
    QList<TrazoImpresion> t;
    for (const TrazoImpresion& x : s.Trazos())
        if (x.tipo == TrazoImpresion::Tipo::Texto && x.texto.trimmed() != QString())
            t << x;
    return t;
}

// Counts the pages of the written file with the external pdfinfo tool, reading the number after
// "Pages:". It returns 0 when the tool cannot be started, takes over 30 seconds or prints no such
// line, so a missing tool appears as a wrong page count.
int Paginas(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& linea : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (linea.startsWith(QLatin1String("Pages:")))
            return linea.mid(6).trimmed().toInt();
    return 0;
}

// Builds a receipt's data without a database. Some values carry blanks on purpose, as "  CABA "
// and "Tráfico Retiro  ", so that the printed text shows whether they were trimmed. SaldoTotal is
// fixed at 2469, twice 1234.5, and so equals the sum of the closings only when two are asked for.
ComprobantePEVM::Documento Documento(int cierres, const QString& moneda)
{
    ComprobantePEVM::Documento d;
    d.cabecera = {{"Empresa", "ZOL"},
                  {"EmpresaDescripcion", "Zolm Bus Servicios Interurbanos"},
                  {"EmpresaDomicilioLegal", "Av. Corrientes 1234"},
                  {"EmpresaLocalidadLegal", "  CABA "},
                  {"EmpresaProvinciaLegal", "Buenos Aires"},
                  {"EmpresaCUIT", "30-12345678-9"},
                  {"EmpresaIIBB", "901-1"},
                  {"EmpresaInicioActividades", "01/03/1987 - Transporte automotor de pasajeros"},
                  {"PaisAgencia", " UY "},
                  {"MonedaAgencia", moneda},
                  {"AgenciaPEVM", "PEV009"},
                  {"AgenciaPEVMDesc", "A bordo Gómez   "},
                  {"AgenciaIntDesc", "Tráfico Retiro  "},
                  {"PersonalPEVMLegajo", "1009"},
                  {"PersonalPEVMNombre", "Gómez, Ana"},
                  {"SaldoTotal", "2469"}};
    // Each closing gets its own number and service, the first being closing 501 of service ZOL
    // 1001, while the balance is the same in all, so a test can count how often it was printed.
    for (int i = 1; i <= cierres; ++i)
        d.cierres << ComprobantePEVM::Registro{{"CierreCajaNro", QString::number(500 + i)},
                                               {"FechaCierre", "16/12/2026 10:00"},
                                               {"Saldo", "1234.5"},
                                               {"Servicio", QStringLiteral("ZOL %1 16/12/2026 08:00").arg(1000 + i)}};
    d.agencia = QStringLiteral("RET001");
    d.usuario = QStringLiteral("SUPERV");
    // A fixed moment, so that the printed settlement date can be compared as a literal text.
    d.ahora = QDateTime(QDate(2026, 12, 17), QTime(21, 5));
    return d;
}

} // namespace tst_ImpresionInterno
} // namespace

class PruebaPaginaImpresion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the paper asked for and the paper the layer reports afterwards. They differ
    // only in the A3 row, where 8 is asked for and 9 remains.
    void margenesYPapel_data()
    {
        QTest::addColumn<int>("papel");
        QTest::addColumn<int>("queda");
        QTest::newRow("carta") << 1 << 1;
        QTest::newRow("A5") << 11 << 11;
        QTest::newRow("A3") << 8 << 9;
        QTest::newRow("rollo") << 258 << 258;
    }
    // The paper is chosen before the layer is built, and the margins are checked straight after
    // construction. They are 10 at the top and right and 15 at the bottom and left, the right and
    // bottom ones being taken from the size of the chosen paper; the cursor starts on the top
    // margin.
    void margenesYPapel()
    {
        QFETCH(int, papel);
        QFETCH(int, queda);
        tst_ImpresionInterno::Superficie x;
        x.s.SetPaperSize(papel);
        acpPrinter p(x.s);
        QCOMPARE(p.TipoHoja(), long(queda));
        QCOMPARE(x.s.ScaleMode(), 6);
        QCOMPARE(p.Borde().Superior, 10.0f);
        QCOMPARE(p.y(), 10.0f);
        QVERIFY(qAbs(p.Borde().Inferior - (x.s.ScaleHeight() - 15)) < 1e-3);
        QVERIFY(qAbs(p.Borde().Derecho - (x.s.ScaleWidth() - 10)) < 1e-3);
        QCOMPARE(p.Borde().Izquierdo, 15.0f);
    }

    // The steps form a chain on one page: the cursor, font and number of page-end events left by
    // one step are the starting point of the next, so moving a step changes the figures expected
    // after it.
    void paginaRegistrada()
    {
        tst_ImpresionInterno::Superficie x;
        acpPrinter p(x.s);
        QSignalSpy salto(&p, &acpPrinter::SaltoHoja);
        p.SetY(20);
        // The arguments are the text, its x, its alignment, bold and size. The checks below show
        // the alignments: 0 starts at x, 1 ends at x, 2 is centred on x, and 5 ignores x and goes
        // on where the previous column ended.
        p.Cols().Add(QStringLiteral("Cierre"), 1, 0, false, 8);
        p.Cols().Add(QStringLiteral("Saldo"), 100, 1, false, 10);
        p.Cols().Add(QStringLiteral("Medio"), 60, 2, false);
        p.Cols().Add(QStringLiteral("Sigue"), 0, 5, false);
        // A column added without font and size holds Arial and size 0. Its width is measured at 10
        // below, the size of the column printed before it.
        QCOMPARE(p.Cols().Item(3).Font, QStringLiteral("Arial"));
        QCOMPARE(p.Cols().Item(3).Size, 0.0f);
        // A row size of 0 leaves the columns their own sizes: 8 for the first and 10 for the
        // second.
        p.ImpCols(0);
        const QList<TrazoImpresion> t = tst_ImpresionInterno::Textos(x.s);
        QCOMPARE(t.size(), 4);
        QCOMPARE(t[0].x, 1.0);
        QCOMPARE(t[0].y, 20.0);
        QCOMPARE(t[0].tamano, 8.0);
        QVERIFY(!t[0].negrita);
        QCOMPARE(t[1].tamano, 10.0);
        // TextWidth measures in the surface's current font, so the size the strokes were printed
        // with is set before their widths are worked out.
        x.s.SetFontSize(10);
        // Right alignment: the text's start plus its width must come to the column's x of 100.
        QVERIFY(qAbs(t[1].x + x.s.TextWidth(QStringLiteral("Saldo")) - 100) < 1e-6);
        // Centring: the start plus half the width must come to 60.
        QVERIFY(qAbs(t[2].x + x.s.TextWidth(QStringLiteral("Medio")) / 2 - 60) < 1e-6);
        // "Sigue" was given x 0 but starts at the right end of "Medio".
        QVERIFY(qAbs(t[3].x - (t[2].x + x.s.TextWidth(QStringLiteral("Medio")))) < 1e-6);
        // The row ends one line of its largest size down.
        const double h10 = x.s.TextHeight(QStringLiteral("AJjgAAAÁ"));
        // The advance is the text height at size 10, the larger of the row's sizes, plus a gap of
        // 0.5. Taking the height of the first column, at 8, would let the next row run into this
        // one.
        QVERIFY(qAbs(p.y() - (20 + h10 + 0.5)) < 1e-4);
        QCOMPARE(p.FontSize(), 10.0f);
        // A size given to the row wins; ColsBold makes every column bold.
        p.Cols().Clear();
        p.ColsBold = true;
        p.Cols().Add(QStringLiteral("Todo"), 1, 0, false, 8);
        p.ImpCols(12);
        QCOMPARE(x.s.Trazos().last().tamano, 12.0);
        QVERIFY(x.s.Trazos().last().negrita);
        // Line advance: none still checks, three at double spacing.
        const float antes = p.y();
        // Zero lines must leave the cursor exactly where it was.
        p.AddLineas(0);
        QCOMPARE(p.y(), antes);
        p.InterLinea = 2;
        // Measured after the row printed at 12, so this is the height of a line of that size even
        // though the text is empty.
        const double h12 = x.s.TextHeight(QString());
        p.AddLineas(3);
        // Each line costs its height plus 0.5, times InterLinea. With a height of 4.5, three lines
        // at double spacing would move the cursor 3 * 2 * 5 = 30 down.
        QVERIFY(qAbs(p.y() - (antes + 3 * 2 * (h12 + 0.5))) < 1e-3);
        QCOMPARE(salto.count(), 0);
        // A line between the margins at the cursor's height.
        p.linea();
        const TrazoImpresion l = x.s.Trazos().last();
        QCOMPARE(l.tipo, TrazoImpresion::Tipo::Linea);
        QCOMPARE(l.x, 15.0);
        QVERIFY(qAbs(l.x2 - p.Borde().Derecho) < 1e-3);
        // Equal ends in y make the line horizontal, and the cursor is then left at its right end.
        QCOMPARE(l.y, l.y2);
        QVERIFY(qAbs(p.x() - p.Borde().Derecho) < 1e-3);
        // The margin box ends on the bottom margin: the page end is raised.
        p.Box();
        QCOMPARE(salto.count(), 1);
        // Below the bottom margin by y raises nothing until the cursor moves.
        p.SetY(p.Borde().Inferior + 5);
        QCOMPARE(salto.count(), 1);
        p.AddY(0);
        QCOMPARE(salto.count(), 2);
        p.KillDoc();
    }

    // The factor is the page width in pixels over the width in millimetres, each rounded to a
    // whole number before the division. On a page 2550 pixels and 215.9 mm wide, 10 mm give 10 *
    // (2550 / 216), about 118.06; dividing the unrounded widths would give a slightly different
    // result and fail the exact comparison.
    void milimetrosAPixeles()
    {
        tst_ImpresionInterno::Superficie x;
        acpPrinter p(x.s);
        x.s.SetScaleMode(3);
        const double pixeles = std::nearbyint(x.s.ScaleWidth());
        x.s.SetScaleMode(6);
        const double mm = std::nearbyint(x.s.ScaleWidth());
        QCOMPARE(p.Millimiters2PixelsH(10), 10 * (pixeles / mm));
        // The surface must be back in millimetres after the conversion, since the layer's margins
        // and cursor are in that unit.
        QCOMPARE(x.s.ScaleMode(), 6);
    }

    // The footer hangs from the bottom margin: the line is 10 above it and the texts 8 above it.
    // The page number is the last text but one and the date is the last, which is why they are
    // indexed from the end.
    void pieDePagina()
    {
        tst_ImpresionInterno::Superficie x;
        acpPrinter p(x.s);
        p.Pie();
        const QList<TrazoImpresion> t = tst_ImpresionInterno::Textos(x.s);
        QVERIFY(t.size() >= 2);
        const double b = p.Borde().Inferior;
        for (const TrazoImpresion& y : t)
            QVERIFY(qAbs(y.y - (b - 8)) < 1e-3);
        QCOMPARE(t[t.size() - 2].texto, QStringLiteral("Página 1"));
        // The footer is printed at size 8, so its width has to be measured at that size to check
        // that the page number ends 10 before the right margin.
        x.s.SetFontSize(8);
        QVERIFY(qAbs(t[t.size() - 2].x + x.s.TextWidth(QStringLiteral("Página 1")) - (p.Borde().Derecho - 10)) < 1e-3);
        QCOMPARE(t.last().x, 10.0);
        QCOMPARE(t.last().texto, RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
        const TrazoImpresion raya = x.s.Trazos().first();
        QCOMPARE(raya.tipo, TrazoImpresion::Tipo::Linea);
        QVERIFY(qAbs(raya.y - (b - 10)) < 1e-3 && raya.x == 7.0);
        // The document is closed before its file is read: the text is then looked for in the
        // written PDF as well as among the recorded strokes.
        p.EndDoc();
        QCOMPARE(x.s.ArchivosPdf().size(), 1);
        QVERIFY(Pruebas::TextoDePdf(x.s.ArchivosPdf().first()).contains(QStringLiteral("Página 1")));
    }
};
ZOLM_PRUEBA(PruebaPaginaImpresion)

class PruebaSeleccionarImpresora : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Forgets the messages recorded by earlier tests; the tests here compare the whole list of
    // messages shown, so one left over would make them fail.
    void init() { Pruebas::LimpiarGanchos(); }
    // Accepting the dialog changes the default printer, and the installed list was replaced
    // through a static call; both are reset so that the next test does not inherit them.
    void cleanup()
    {
        SuperficieImpresion::FijarInstaladas({});
        SuperficieImpresion::FijarPredeterminada(QString());
    }

    // Follows one user through the dialog. It opens on the printer selected in Printer(), not on
    // the first in the list, and choosing another entry changes Printer() at once, before Accept
    // is pressed.
    void listaEstadoYCopias()
    {
        SuperficieImpresion::FijarInstaladas({"Uno", "Dos", SuperficieImpresion::kImpresoraPdf});
        Printer().Seleccionar(QStringLiteral("Dos"));
        frmSeleccionarImpresora d;
        QVERIFY(Usuario::Mostrar(&d));
        QCOMPARE(d.cboNombreImpresora->count(), 3);
        QCOMPARE(d.cboNombreImpresora->itemText(0), QStringLiteral("Uno"));
        QCOMPARE(d.cboNombreImpresora->currentText(), QStringLiteral("Dos"));
        // The port shows this fixed text for "Dos"; the PDF printer checked below shows some other
        // text that is not empty.
        QCOMPARE(d.lblPuertoDetalle->text(), QStringLiteral("--Not String--"));
        QVERIFY(Usuario::ElegirDeLista(d.cboNombreImpresora, QStringLiteral("Dos")));
        QCOMPARE(d.lblEstadoDetalle->text(), QStringLiteral("Impresora por defecto; Lista"));
        QVERIFY(Usuario::ElegirDeLista(d.cboNombreImpresora, SuperficieImpresion::kImpresoraPdf));
        QCOMPARE(d.lblEstadoDetalle->text(), QStringLiteral("Lista"));
        // Accept has not been pressed yet: the choice in the combo is enough to switch the shared
        // printer.
        QCOMPARE(Printer().DeviceName(), SuperficieImpresion::kImpresoraPdf);
        QVERIFY(!d.lblPuertoDetalle->text().isEmpty() && d.lblPuertoDetalle->text() != QLatin1String("--Not String--"));
        // Three clicks on the spinner's upper arrow: four copies.
        for (int i = 0; i < 3; ++i)
            QVERIFY(Usuario::Clic(d.VScroll1, QPoint(d.VScroll1->width() / 2, 3)));
        QCOMPARE(d.txtCopias->text(), QStringLiteral("4"));
        // A letter is refused, Backspace goes through, Enter does nothing.
        QVERIFY(Usuario::Clic(d.txtCopias) && Usuario::Tecla(QKeySequence(Qt::Key_End)));
        QVERIFY(Usuario::Teclear(QStringLiteral("a")));
        QCOMPARE(d.txtCopias->text(), QStringLiteral("4"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Sólo se aceptan numeros"}));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Backspace)) && Usuario::Teclear(QStringLiteral("9")));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Return)));
        // Enter in the copies box must not accept the dialog: it has to be still open for the
        // button to be pressed.
        QVERIFY(d.isVisible());
        QVERIFY(Usuario::Pulsar(d.cmdAceptar));
        QCOMPARE(d.NroCopias(), 9);
        QVERIFY(!d.Cancelacion());
        // Accepting also makes the chosen printer the default one, which merely choosing it in the
        // list is not checked to do.
        QCOMPARE(SuperficieImpresion::Predeterminada(), SuperficieImpresion::kImpresoraPdf);
    }

    // The numbers 0 and 10 fall just outside the accepted range; the test above has 9 accepted.
    // The last row types nothing and so leaves the box empty.
    void copiasInvalidas_data()
    {
        QTest::addColumn<QString>("copias");
        QTest::newRow("cero") << "0";
        QTest::newRow("diez") << "10";
        QTest::newRow("vacío") << "";
    }
    void copiasInvalidas()
    {
        QFETCH(QString, copias);
        SuperficieImpresion::FijarInstaladas({SuperficieImpresion::kImpresoraPdf});
        frmSeleccionarImpresora d;
        QVERIFY(Usuario::Mostrar(&d));
        // The box opens with a single digit, so one Backspace empties it. Without that, typing 10
        // would give 110 instead of the value under test.
        QVERIFY(Usuario::Clic(d.txtCopias) && Usuario::Tecla(QKeySequence(Qt::Key_End)) && Usuario::Tecla(QKeySequence(Qt::Key_Backspace))
                && Usuario::Teclear(copias));
        QVERIFY(Usuario::Pulsar(d.cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Número inválido de copias"}));
        // A refused number leaves the count at 0 and the dialog open, so the caller never receives
        // it as a number of copies.
        QCOMPARE(d.NroCopias(), 0);
        QVERIFY(d.isVisible());
    }

    // Cancelling reports the cancellation and no copies, but does not go back to the earlier
    // printer: the selection was made when the entry was chosen in the list.
    void cancelarDejaLaImpresoraElegida()
    {
        SuperficieImpresion::FijarInstaladas({"Uno", SuperficieImpresion::kImpresoraPdf});
        Printer().Seleccionar(SuperficieImpresion::kImpresoraPdf);
        frmSeleccionarImpresora d;
        QVERIFY(Usuario::Mostrar(&d));
        QVERIFY(Usuario::ElegirDeLista(d.cboNombreImpresora, QStringLiteral("Uno")));
        QVERIFY(Usuario::Pulsar(d.cmdCancelar));
        QVERIFY(d.Cancelacion());
        QCOMPARE(d.NroCopias(), 0);
        QCOMPARE(Printer().DeviceName(), QStringLiteral("Uno"));
        // Printer() is shared beyond this dialog, so the PDF printer is selected again for the
        // code that runs afterwards.
        Printer().Seleccionar(SuperficieImpresion::kImpresoraPdf);
    }
};
ZOLM_PRUEBA(PruebaSeleccionarImpresora)

class PruebaComprobantePEVM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void lineas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("corta") << "Zolm Bus" << 20 << QStringList({"Zolm Bus"});
        // The first 20 characters are "Empresa de Transport", which would split a word, so the cut
        // goes back to the last blank. That blank appears in neither line.
        QTest::newRow("corte en blanco") << "Empresa de Transporte Zolm" << 20 << QStringList({"Empresa de", "Transporte Zolm"});
        // The comma is the 20th character and a blank follows, so the full width is used and the
        // comma stays on its line.
        QTest::newRow("coma al final") << "Transportes del Sur, Zolm" << 20 << QStringList({"Transportes del Sur,", "Zolm"});
        // The first two words take exactly 19 characters. The blank that follows them shows that
        // the cut splits no word, and it does not start the next line.
        QTest::newRow("blanco después") << "Transportes Andinos Zolm" << 19 << QStringList({"Transportes Andinos", "Zolm"});
        // With no blank to go back to, the text is cut at the width itself: 25 letters become 20
        // and 5.
        QTest::newRow("sin blancos") << "ABCDEFGHIJKLMNOPQRSTUVWXY" << 20 << QStringList({"ABCDEFGHIJKLMNOPQRST", "UVWXY"});
    }
    void lineas()
    {
        QFETCH(QString, texto);
        QFETCH(int, ancho);
        QFETCH(QStringList, lineas);
        QCOMPARE(ComprobantePEVM::DividirLineas(texto, ancho), lineas);
    }

    // The currency is plain text put before the number, even when it holds characters such as # or
    // 0 that a number format would read as digit places. The amount is rounded to two decimals and
    // a minus sign goes before the currency: "U$S " with -3.456 gives "-U$S 3.46".
    void monedaTalCualEsta_data()
    {
        QTest::addColumn<QString>("moneda");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("impreso");
        QTest::newRow("pesos") << "$" << "1234.5" << "$1234.50";
        QTest::newRow("numeral") << "#" << "1234.5" << "#1234.50";
        QTest::newRow("ceros") << "0" << "7" << "07.00";
        QTest::newRow("negativo") << "U$S " << "-3.456" << "-U$S 3.46";
    }
    void monedaTalCualEsta()
    {
        QFETCH(QString, moneda);
        QFETCH(QString, valor);
        QFETCH(QString, impreso);
        QCOMPARE(ComprobantePEVM::Monto(moneda, valor), impreso);
    }

    // Looks up a printer line by the three-letter start of its first field and returns its third
    // field. Quotes are removed and a comma inside them does not split, so "Laser, oficina" counts
    // as one field and RPA gives 4. Blanks around unquoted fields are dropped, which gives 7 for
    // ZOL. A line with too few fields and a file that does not exist both give an empty text.
    void rutinaDeLaListaDeImpresoras()
    {
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("Impresoras.Zolm"));
        Pruebas::EscribirArchivo(archivo, "\"Lista\"\r\n\"RPA001\",\"Laser, oficina\",\"4\"\r\n  ZOL002 , Termica , 7 \r\n\"BUS\",\"x\"");
        QCOMPARE(ComprobantePEVM::RutinaImpresion(archivo, QStringLiteral("RPA")), QStringLiteral("4"));
        QCOMPARE(ComprobantePEVM::RutinaImpresion(archivo, QStringLiteral("ZOL")), QStringLiteral("7"));
        QCOMPARE(ComprobantePEVM::RutinaImpresion(archivo, QStringLiteral("BUS")), QString());
        QCOMPARE(ComprobantePEVM::RutinaImpresion(carpeta.filePath(QStringLiteral("no.Zolm")), QStringLiteral("ZOL")), QString());
    }

    // Prints two closings with a logo and counts the texts on both copies. The counts tell what is
    // repeated in each copy from what appears once in the whole document.
    void dosCopiasPorDocumento()
    {
        tst_ImpresionInterno::Superficie x;
        acpPrinter p(x.s);
        ComprobantePEVM::Documento d = tst_ImpresionInterno::Documento(2, QStringLiteral("#"));
        d.logo = QImage(240, 80, QImage::Format_RGB32);
        d.logo.fill(Qt::darkBlue);
        ComprobantePEVM::ImprimirDocumento(p, d);
        p.EndDoc();
        QStringList textos;
        QList<double> tamanos;
        for (const TrazoImpresion& t : tst_ImpresionInterno::Textos(x.s)) {
            textos << t.texto;
            // The 20-character limit splits the company name into these two lines; their sizes are
            // collected in printing order, the first copy's before the second's.
            if (t.texto == QLatin1String("Zolm Bus Servicios") || t.texto == QLatin1String("Interurbanos"))
                tamanos << t.tamano;
        }
        QCOMPARE(textos.count(QStringLiteral("COPIA PERSONAL PEVM")), 1);
        QCOMPARE(textos.count(QStringLiteral("COPIA AG. RECEPTORA")), 1);
        QVERIFY(textos.indexOf(QStringLiteral("COPIA PERSONAL PEVM")) < textos.indexOf(QStringLiteral("COPIA AG. RECEPTORA")));
        QCOMPARE(textos.count(QStringLiteral("RENDICIÓN DE CIERRES DE CAJA PEVM")), 2);
        // The tax number and the address are printed once, not in both copies. The label is RUT
        // for this document, whose agency country is UY.
        QCOMPARE(textos.count(QStringLiteral("RUT: 30-12345678-9")), 1);
        // Locality and province are trimmed and put in lower case: "  CABA " and "Buenos Aires"
        // become "caba - buenos aires".
        QCOMPARE(textos.count(QStringLiteral("caba - buenos aires")), 1);
        // Two closings in each of two copies make four balances, while the total appears once per
        // copy.
        QCOMPARE(textos.count(QStringLiteral("#1234.50")), 4);
        QCOMPARE(textos.count(QStringLiteral("#2469.00")), 2);
        // The blanks at the end of both agency descriptions must be gone for these exact texts to
        // be found.
        QVERIFY(textos.contains(QStringLiteral("Agencia: RET001 - Tráfico Retiro")));
        QVERIFY(textos.contains(QStringLiteral("Agencia PEVM: PEV009 - A bordo Gómez")));
        QVERIFY(textos.contains(QStringLiteral("Fecha Rendición: 17/12/2026 21:05")));
        // The company name in lines of 20, smaller in the first copy beside the logo.
        QCOMPARE(tamanos, QList<double>({10, 10, 12, 12}));
        const auto imagen = std::find_if(x.s.Trazos().begin(), x.s.Trazos().end(),
                                         [](const TrazoImpresion& t) { return t.tipo == TrazoImpresion::Tipo::Imagen; });
        QVERIFY(imagen != x.s.Trazos().end());
        QVERIFY(qAbs(imagen->x2 - imagen->x - 70) < 1e-3);
        // The image is printed 70 wide and keeps its proportions: 240 by 80 pixels is three to
        // one, so the height is 70 / 3, about 23.33.
        QVERIFY(qAbs(imagen->y2 - imagen->y - 70.0 / 3) < 1e-2);
        // The strokes are only the surface's record; the same texts are also looked for in the PDF
        // that was written.
        const QString pdf = Pruebas::TextoDePdf(x.s.ArchivosPdf().first());
        QVERIFY2(pdf.contains(QStringLiteral("COPIA AG. RECEPTORA")) && pdf.contains(QStringLiteral("#1234.50")), qPrintable(pdf));
        // On Letter the second copy goes on on a second page instead of falling off the first.
        QCOMPARE(tst_ImpresionInterno::Paginas(x.s.ArchivosPdf().first()), 2);
    }

    // Sixty closings do not fit on one page. No stroke may start below the sheet, and the highest
    // page number recorded must equal the number of pages in the file, so the record and the PDF
    // have to change page together. This document has no logo, which covers the layout without one
    // too.
    void muchosCierresPasanDePagina()
    {
        tst_ImpresionInterno::Superficie x;
        acpPrinter p(x.s);
        ComprobantePEVM::ImprimirDocumento(p, tst_ImpresionInterno::Documento(60, QStringLiteral("$")));
        p.EndDoc();
        int paginas = 0;
        for (const TrazoImpresion& t : x.s.Trazos()) {
            paginas = std::max(paginas, t.pagina);
            QVERIFY2(t.y < x.s.ScaleHeight(), qPrintable(t.texto));
        }
        QVERIFY(paginas >= 2);
        QCOMPARE(tst_ImpresionInterno::Paginas(x.s.ArchivosPdf().first()), paginas);
    }
};
ZOLM_PRUEBA(PruebaComprobantePEVM)

class PruebaRendicionPEVM : public QObject {
    Q_OBJECT

    static void Buscar(frmPEVMRendicionVentas& r)
    {
        // A check that fails here returns from this helper only. The test is then already marked
        // as failed, but its caller goes on to the next statement.
        QVERIFY(Usuario::Mostrar(&r));
        QVERIFY(BuscarEntre(r, RelojSistema::Hoy().addDays(-3), RelojSistema::Hoy()));
    }
    // The rows of the first two closings of one staff member, or of two.
    static QList<int> Filas(frmPEVMRendicionVentas& r, bool mismaPersona)
    {
        QString personal = QStringLiteral("PersonalId");
        const int col = FuncionesVarias::GrillaBuscarColumna(r.grCierreCajas, personal);
        QList<int> filas{1};
        const QString primero = r.grCierreCajas->GetText(col, 1);
        // Row 1 is taken, then the first later row whose staff member equals that of row 1, or
        // differs from it when mismaPersona is false. If there is none, the list holds just row 1
        // and the callers that expect two ticked closings fail on their count.
        for (int f = 2; f <= r.grCierreCajas->MaxRows() && filas.size() < 2; ++f)
            if ((r.grCierreCajas->GetText(col, f) == primero) == mismaPersona)
                filas << f;
        return filas;
    }
    // The rows' boxes clicked.
    static void Marcar(frmPEVMRendicionVentas& r, const QList<int>& filas)
    {
        for (int f : filas)
            QVERIFY(Usuario::ClicCelda(r.grCierreCajas, Columna(r, "Seleccionar"), f));
    }
    // The printer dialog accepted with the mouse, with the copies typed when given.
    static void AceptarImpresora(const QString& copias = QString())
    {
        // The script is registered before the button is pressed and runs when the dialog of that
        // name opens, by which time this function has returned. That is why the copies are
        // captured by value.
        Plataforma::GanchoModal::Guionar("frmSeleccionarImpresora", [copias](QWidget* w) {
            auto* s = static_cast<frmSeleccionarImpresora*>(w);
            QVERIFY(Usuario::Mostrar(s));
            if (!copias.isEmpty())
                QVERIFY(Usuario::Clic(s->txtCopias) && Usuario::Tecla(QKeySequence(Qt::Key_End))
                        && Usuario::Tecla(QKeySequence(Qt::Key_Backspace)) && Usuario::Teclear(copias));
            QVERIFY(Usuario::Pulsar(s->cmdAceptar));
        });
    }

private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void buscarYMarcar()
    {
        // Declared before the window so that the database outlives it: locals are destroyed in
        // reverse order.
        Caja::Base b;
        frmPEVMRendicionVentas r;
        // Set before the window is shown, because its title is checked right afterwards.
        r.EmpresaNombre = QStringLiteral("Zolm");
        QVERIFY(Usuario::Mostrar(&r));
        QVERIFY(r.windowTitle().endsWith(QStringLiteral(" - Empresa Zolm")));
        QVERIFY(!r.fraServicio->isVisible() && r.fraFechaServicio->isVisible());
        QCOMPARE(r.cmbLegajo->count(), 4);
        Buscar(r);
        QCOMPARE(r.grCierreCajas->MaxRows(), 16);
        // The user is named once per block.
        QString usuario = QStringLiteral("Usuario");
        const int cUsuario = FuncionesVarias::GrillaBuscarColumna(r.grCierreCajas, usuario);
        // Row 2 continues the block of row 1, so its user cell is blank. Code that compares the
        // people of two rows has to use PersonalId, as Filas does, since this column would make
        // them look different.
        QVERIFY(!r.grCierreCajas->GetText(cUsuario, 1).isEmpty());
        QVERIFY(r.grCierreCajas->GetText(cUsuario, 2).isEmpty());
        // Settling is possible only with something ticked: the button is disabled after the search
        // and enabled once two rows are marked.
        QVERIFY(!r.cmdRendirCierre->isEnabled());
        Marcar(r, {1, 2});
        QCOMPARE(r.lblCantCierres->text(), QStringLiteral("2"));
        QString saldo = QStringLiteral("Saldo");
        const int cSaldo = FuncionesVarias::GrillaBuscarColumna(r.grCierreCajas, saldo);
        // The expected total is added up from the cells as Importe values rather than typed in, so
        // it follows the demo data.
        const Importe total = Importe::LeerO(r.grCierreCajas->GetText(cSaldo, 1)) + Importe::LeerO(r.grCierreCajas->GetText(cSaldo, 2));
        QCOMPARE(r.lblTotalImporte->text(), total.Mostrado());
        QVERIFY(r.cmdRendirCierre->isEnabled());
        // Clicking a ticked box again clears it, so the count falls from 2 to 1.
        Marcar(r, {2});
        QCOMPARE(r.lblCantCierres->text(), QStringLiteral("1"));
        // By staff member: an empty combo is refused; a search that finds nothing clears it.
        QVERIFY(Usuario::Pulsar(r.optBusquedaLegajo));
        // Changing the kind of search empties the grid, so closings found by date cannot stay
        // listed under a search by staff member.
        QCOMPARE(r.grCierreCajas->MaxRows(), 0);
        QVERIFY(Usuario::Pulsar(r.cmdBuscar));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe indicar un Legajo."));
        QVERIFY(Usuario::ElegirDeLista(r.cmbLegajo, r.cmbLegajo->itemText(0)));
        QVERIFY(Usuario::Pulsar(r.cmdBuscar));
        QCOMPARE(r.grCierreCajas->MaxRows(), 4);
    }

    void preguntaPorDistintasPersonas_data()
    {
        QTest::addColumn<bool>("mismaPersona");
        QTest::addColumn<QString>("pregunta");
        QTest::newRow("la misma") << true << "¿Está seguro que quiere rendir los cierres de caja seleccionados?";
        QTest::newRow("distintas") << false
                                   << "Ha seleccionado cierres de caja de distintos usuarios para rendir\n\n"
                                      "¿Está seguro que desea continuar con la rendición?";
    }
    // Answers No to the question. Its wording depends on whether the ticked closings belong to one
    // person; in both cases no closing may be marked as settled and the two ticks must stay for
    // another try.
    void preguntaPorDistintasPersonas()
    {
        QFETCH(bool, mismaPersona);
        QFETCH(QString, pregunta);
        Caja::Base b;
        frmPEVMRendicionVentas r;
        Buscar(r);
        Marcar(r, Filas(r, mismaPersona));
        // The answer is set before the click, because the question is asked while the click is
        // still being handled.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(r.cmdRendirCierre));
        QCOMPARE(Pruebas::TextosMostrados().last(), pregunta);
        // A settled closing carries the identifier of its settlement in Conexion; a null there
        // means it is still pending.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PEVM_CierresCaja WHERE Conexion IS NOT NULL")).toInt(), 0);
        QCOMPARE(r.lblCantCierres->text(), QStringLiteral("2"));
    }

    // Settles two closings and follows the result through the window, the table and the printed
    // files, then settles again in the same window to see that the printer and the copies are
    // kept.
    void rendirImprimeElComprobante()
    {
        Caja::Base b;
        frmPEVMRendicionVentas r;
        Buscar(r);
        Marcar(r, Filas(r, true));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        AceptarImpresora(QStringLiteral("2"));
        QVERIFY(Usuario::Pulsar(r.cmdRendirCierre));
        QVERIFY(!r.Conexion().isEmpty());
        QCOMPARE(r.NroCopias(), 2);
        // The window keeps the identifier of the settlement it has just made, and exactly the two
        // ticked closings must carry it.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PEVM_CierresCaja WHERE Conexion = '%1'").arg(r.Conexion())).toInt(), 2);
        QCOMPARE(r.grCierreCajas->MaxRows(), 0);
        QCOMPARE(r.lblTotalImporte->text(), QStringLiteral("$0.00"));
        // Two copies give two PDF files, and each of them holds both parts of the receipt, the
        // staff member's and the receiving agency's.
        QCOMPARE(Printer().ArchivosPdf().size(), 2);
        for (const QString& pdf : Printer().ArchivosPdf()) {
            const QString texto = Pruebas::TextoDePdf(pdf);
            QCOMPARE(texto.count(QStringLiteral("COPIA PERSONAL PEVM")), 1);
            QCOMPARE(texto.count(QStringLiteral("COPIA AG. RECEPTORA")), 1);
            QVERIFY(texto.contains(QStringLiteral("Recibe: SUPERV")));
        }
        // A second settlement in the same window asks for no printer.
        Buscar(r);
        Marcar(r, {1});
        // Clears the script and the list of opened dialogs from the first settlement, so that the
        // check below sees only what the second one opens.
        Plataforma::GanchoModal::Limpiar();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(r.cmdRendirCierre));
        QVERIFY(!Plataforma::GanchoModal::Abiertas().contains(QStringLiteral("frmSeleccionarImpresora")));
        // The list of files keeps growing: two from the first settlement and two from the second,
        // which reuses the number of copies given earlier.
        QCOMPARE(Printer().ArchivosPdf().size(), 4);
        // A settlement the print cannot find is told.
        Pruebas::LimpiarGanchos();
        // Called directly with an identifier that no settlement has: it must return false and show
        // one message.
        QVERIFY(!ComprobantePEVM::Imprimir(b.app, QStringLiteral("NINGUNA"), 1, r.windowTitle(), &r));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Ha ocurrido un error al consultar las rendiciones a imprimir"}));
    }

    // The day of the demo's on-board closings.
    static QDate DiaDeLosCierres(const Caja::Base& b)
    {
        // The day is that of the service's departure, which is what the search filters by, and not
        // the day of the closing. With no closings the query gives no date and the result is an
        // invalid QDate.
        return QDate::fromString(b.Valor(QStringLiteral("SELECT min(date(s.Fecha)) FROM PEVM_CierresCaja k JOIN Servicios s ON "
                                                        "s.ServicioId = k.ServicioId")),
                                 Qt::ISODate);
    }
    // Searched as a user searches: the departure days typed, Buscar pressed.
    static bool BuscarEntre(frmPEVMRendicionVentas& r, const QDate& desde, const QDate& hasta)
    {
        // Tab leaves each date field before the next is filled in, as a user would do. The steps
        // are joined with &&, so if one fails Buscar is not pressed and the caller gets false.
        return Usuario::EscribirSobre(r.fpFechaServicioDesde, desde.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab()
            && Usuario::EscribirSobre(r.fpFechaServicioHasta, hasta.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab()
            && Usuario::Pulsar(r.cmdBuscar);
    }
    static int Columna(const frmPEVMRendicionVentas& r, const char* nombre)
    {
        QString n = QString::fromUtf8(nombre);
        return FuncionesVarias::GrillaBuscarColumna(r.grCierreCajas, n);
    }
    // Gives the text as the grid shows it, for example "$20,140.75". Grid columns and rows count
    // from 1 and the model's from 0, so column 3 of row 1 is index(0, 2).
    static QString Mostrado(const vaSpread* g, int col, int fila) { return g->model()->index(fila - 1, col - 1).data().toString(); }

    // The search over days: one day, the days around it, an inverted range.
    void busquedaPorDias_data()
    {
        // Both ends are offsets in days from the day of the closings, so the rows hold whatever
        // the date of the demo data. The offsets of 0 at both ends show that the range includes
        // its limits.
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("filas");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("el día") << 0 << 0 << 16 << "";
        QTest::newRow("el día anterior") << -1 << -1 << 0 << "No se encontraron datos con los parámetros seleccionados.";
        QTest::newRow("el día siguiente") << 1 << 1 << 0 << "No se encontraron datos con los parámetros seleccionados.";
        // The 99 is not an offset: the test replaces it with today's date.
        QTest::newRow("hasta hoy") << 0 << 99 << 16 << "";
        // From the day itself to the day before. The range is refused with its own message instead
        // of being reported as a search without results.
        QTest::newRow("invertido") << 0 << -1 << 0 << "La Fecha Desde debe ser menor que la Fecha Hasta.";
    }
    void busquedaPorDias()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, mensaje);
        Caja::Base b;
        const QDate dia = DiaDeLosCierres(b);
        // The row that searches up to today needs the closings to be no later than today;
        // otherwise its range would be inverted.
        QVERIFY(dia.isValid() && dia <= RelojSistema::Hoy());
        frmPEVMRendicionVentas r;
        QVERIFY(Usuario::Mostrar(&r));
        QVERIFY(BuscarEntre(r, dia.addDays(desde), hasta == 99 ? RelojSistema::Hoy() : dia.addDays(hasta)));
        // QTEST compares directly with the "filas" column of the current row, which is why that
        // column is not fetched above.
        QTEST(r.grCierreCajas->MaxRows(), "filas");
        // The whole list is compared, so a successful search must show no message at all.
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    }

    // Two closings ticked as a user ticks them: the total shows with
    // thousands separators as the grid and the receipt do; once settled,
    // their balance enters the agency's cash as one movement.
    void rendirEntraEnLaCaja()
    {
        Caja::Base b;
        frmPEVMRendicionVentas r;
        QVERIFY(Usuario::Mostrar(&r));
        QVERIFY(BuscarEntre(r, DiaDeLosCierres(b), DiaDeLosCierres(b)));
        vaSpread* g = r.grCierreCajas;
        const int sel = Columna(r, "Seleccionar"), saldo = Columna(r, "Saldo"), ingresos = Columna(r, "Ingresos");
        // The rows are found before any is clicked: two closings of one person, so that the plain
        // question is asked and not the one about different users.
        const QList<int> filas = Filas(r, true);
        for (int f : filas)
            QVERIFY(Usuario::ClicCelda(g, sel, f));
        QCOMPARE(r.lblCantCierres->text(), QStringLiteral("2"));
        // Closings 501 and 502 of the demo: 21,426.00 - 1,285.25 + 23,620.50 - 1,370.50.
        QCOMPARE(Mostrado(g, saldo, filas[0]), QStringLiteral("$20,140.75"));
        QCOMPARE(Mostrado(g, ingresos, filas[1]), QStringLiteral("$23,620.50"));
        // The total adds balances, not takings: 20,140.75 for the first closing and 23,620.50 -
        // 1,370.50 = 22,250.00 for the second.
        QCOMPARE(r.lblTotalImporte->text(), QStringLiteral("$42,390.75"));
        // The agency's cash figures before the settlement. Only the difference is checked later,
        // so other movements in the demo data do not matter.
        const VentanasDeCaja::Totales antes = VentanasDeCaja::Preliminar(b.app, QStringLiteral("RET001"));
        QVERIFY(antes.leidos);
        QVERIFY(Usuario::Mostrar(&r));
        const int movimientos = b.Valor(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte")).toInt();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        AceptarImpresora();
        QVERIFY(Usuario::Pulsar(r.cmdRendirCierre));
        QVERIFY(!r.Conexion().isEmpty());
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte")).toInt(), movimientos + 1);
        // Reads the newest movement as a single text. Two closings give one movement with their
        // summed balance, and its comment carries the settlement's identifier, by which it can be
        // traced back.
        QCOMPARE(b.Valor(QStringLiteral("SELECT Empresa || ' ' || Agencia || ' ' || Tipo || ' ' || FormaPago || ' ' || printf('%.2f', Importe) "
                                        "|| ' ' || Comentario FROM Agencias_CtaCte ORDER BY MovimientoId DESC LIMIT 1")),
                 QStringLiteral("ZOL RET001 PEVM EFEC 42390.75 Rendición PEVM ") + r.Conexion());
        // The user's cash-box closing counts the cash received.
        const VentanasDeCaja::Totales despues = VentanasDeCaja::Preliminar(b.app, QStringLiteral("RET001"));
        // The amount is given in ten-thousandths: 423907500 / 10000 is 42390.75, the total shown
        // in the window.
        const Importe rendido = Importe::DeDiezmilesimos(423907500);
        QCOMPARE(despues.Forma(QStringLiteral("EFEC")), antes.Forma(QStringLiteral("EFEC")) + rendido);
        // The same amount must also appear under the PEVM movement type within that form of
        // payment, not just in the overall figure.
        QCOMPARE(despues.Tipo(QStringLiteral("EFEC"), QStringLiteral("PEVM")), antes.Tipo(QStringLiteral("EFEC"), QStringLiteral("PEVM")) + rendido);
    }

    // Closings of both companies' services settled together at Retiro: each
    // company's box takes the balance of the closings of its own services,
    // as the grid shows them; the other company's movement type annulled
    // refuses the whole settlement.
    void rendirDeDosEmpresasEntraEnLaCajaDeCadaUna_data()
    {
        QTest::addColumn<bool>("anulado");
        QTest::newRow("cada empresa su caja") << false;
        QTest::newRow("la otra sin el movimiento") << true;
    }
    void rendirDeDosEmpresasEntraEnLaCajaDeCadaUna()
    {
        QFETCH(bool, anulado);
        Caja::Base b;
        frmPEVMRendicionVentas r;
        QVERIFY(Usuario::Mostrar(&r));
        QVERIFY(BuscarEntre(r, DiaDeLosCierres(b), DiaDeLosCierres(b)));
        vaSpread* g = r.grCierreCajas;
        const int sel = Columna(r, "Seleccionar"), saldo = Columna(r, "Saldo"), servicio = Columna(r, "Servicio");
        int zol = 0, rpa = 0;
        // Takes the first row of each company, told by the start of the service text. Rows count
        // from 1, so 0 can stand for not found yet. The blank after the three letters keeps a
        // longer code with the same start from matching.
        for (int f = 1; f <= g->MaxRows(); ++f) {
            const QString s = g->GetText(servicio, f).trimmed();
            if (!zol && s.startsWith(QLatin1String("ZOL ")))
                zol = f;
            if (!rpa && s.startsWith(QLatin1String("RPA ")))
                rpa = f;
        }
        QVERIFY(zol > 0 && rpa > 0);
        QVERIFY(Usuario::ClicCelda(g, sel, zol));
        QVERIFY(Usuario::ClicCelda(g, sel, rpa));
        // Read before settling, because a settlement that goes through empties the grid.
        const Importe deZol = Importe::LeerO(Mostrado(g, saldo, zol)), deRpa = Importe::LeerO(Mostrado(g, saldo, rpa));
        QCOMPARE(r.lblTotalImporte->text(), (deZol + deRpa).Mostrado());
        // Only the RPA movement type is annulled and the ZOL one stays valid, so an entry left
        // behind for ZOL would show that the settlement had been half done.
        if (anulado)
            b.Sql(QStringLiteral("UPDATE Agencias_Movimientos_Tipos SET Anulado = 1 WHERE Empresa = 'RPA' AND Codigo = 'PEVM'"));
        // The highest movement number so far; the query below lists just what was added after it.
        const int movimientos = b.Valor(QStringLiteral("SELECT max(MovimientoId) FROM Agencias_CtaCte")).toInt();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        AceptarImpresora();
        QVERIFY(Usuario::Pulsar(r.cmdRendirCierre));
        // Joins the new entries into one text in the order they were added. Without any,
        // group_concat gives null and coalesce turns it into an empty text, which is what the
        // refused case expects.
        const QString entradas = QStringLiteral("SELECT coalesce(group_concat(x, ' | '), '') FROM (SELECT Empresa || ' ' || Agencia || ' ' "
                                                "|| Tipo || ' ' || FormaPago || ' ' || printf('%.2f', Importe) AS x FROM Agencias_CtaCte "
                                                "WHERE MovimientoId > %1 ORDER BY MovimientoId)").arg(movimientos);
        if (anulado) {
            QCOMPARE(Pruebas::TextosMostrados().last(),
                     QStringLiteral("La empresa RPA no tiene el movimiento de caja PEVM de rendición de ventas a bordo"));
            QCOMPARE(b.Valor(entradas), QString());
            QVERIFY(r.Conexion().isEmpty());
            return;
        }
        QVERIFY(!r.Conexion().isEmpty());
        // The balances are written with two decimals and no thousands separators to match what
        // printf('%.2f') gives in the query.
        QCOMPARE(b.Valor(entradas), QStringLiteral("ZOL RET001 PEVM EFEC %1 | RPA RET001 PEVM EFEC %2")
                                        .arg(deZol.Mostrado(2, false), deRpa.Mostrado(2, false)));
    }

    // A refused settlement: the server's own refusals (a closing settled by
    // another user meanwhile, the movement type annulled) and one it gives
    // for any reason. The only message after the question; the ticks stay,
    // nothing is settled and no cash enters.
    void rendicionRechazada_data()
    {
        // An empty change means that the server's refusal is simulated. Otherwise it is a
        // statement run on the database, where %1 stands for the closing's id; in the message %2
        // stands for its number.
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazo del servidor") << "" << "La caja de la agencia está cerrada";
        // Marks the second ticked closing as settled under another identifier, as if someone else
        // had done so after this window listed it.
        QTest::newRow("rendido entretanto") << "UPDATE PEVM_CierresCaja SET Conexion = 'OTRA-000001' WHERE PEVMCierreCajaId = %1"
                                            << "El cierre de caja %2 ya fue rendido";
        QTest::newRow("sin el movimiento") << "UPDATE Agencias_Movimientos_Tipos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Codigo = 'PEVM'"
                                           << "La empresa ZOL no tiene el movimiento de caja PEVM de rendición de ventas a bordo";
        QTest::newRow("sin el derecho") << "DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = "
                                           "'SUPERV') AND Accion IN (SELECT Accion FROM Seguridad_Acciones WHERE Descripcion = 'PEVM Rendicion')"
                                        << "No tiene permiso para rendir cierres de caja";
    }
    void rendicionRechazada()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        Caja::Base b;
        frmPEVMRendicionVentas r;
        QVERIFY(Usuario::Mostrar(&r));
        QVERIFY(BuscarEntre(r, DiaDeLosCierres(b), DiaDeLosCierres(b)));
        vaSpread* g = r.grCierreCajas;
        const QList<int> filas = Filas(r, true);
        for (int f : filas)
            QVERIFY(Usuario::ClicCelda(g, Columna(r, "Seleccionar"), f));
        // Both come from the second ticked row, so the first closing is still valid when the
        // server refuses and must not be settled on its own.
        const QString id = g->GetText(Columna(r, "PEVMCierreCajaId"), filas[1]).trimmed();
        const QString nro = g->GetText(Columna(r, "Nro. Cierre Caja"), filas[1]).trimmed();
        mensaje.replace(QStringLiteral("%2"), nro);
        // Two counts in one text, such as "12/3", so that a single comparison covers the cash
        // movements and the settlements.
        const QString antes = b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte) || '/' || (SELECT count(*) FROM "
                                                     "PEVM_Rendiciones)"));
        // Only one of these two is created. Both are declared at the level of the test, so that
        // the one in use is still alive when the button is pressed.
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("PEVM_Cierres_Caja_Rendir"), mensaje);
        else
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("PEVM_Cierres_Caja_Rendir"),
                                                    [&b, cambio, id] { b.Sql(QString(cambio).replace(QStringLiteral("%1"), id)); });
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(r.cmdRendirCierre));
        // The complete list: the question and then the refusal, with no other message before,
        // between or after them.
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿Está seguro que quiere rendir los cierres de caja seleccionados?", mensaje}));
        QCOMPARE(b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte) || '/' || (SELECT count(*) FROM PEVM_Rendiciones)")),
                 antes);
        // Leaves out the closing that the test itself marked for the other user; no closing may
        // carry any other identifier.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PEVM_CierresCaja WHERE Conexion IS NOT NULL AND Conexion <> 'OTRA-000001'")),
                 QStringLiteral("0"));
        QCOMPARE(r.lblCantCierres->text(), QStringLiteral("2"));
        // The grid is neither emptied nor searched again after a refusal, so the user can correct
        // the ticks and try once more.
        QCOMPARE(r.grCierreCajas->MaxRows(), 16);
        QVERIFY(r.Conexion().isEmpty());
    }

    // Two connections of the same user work on one database. The other one adds a temporary row,
    // and this one clears and tries to settle before the other does, so the last step succeeds
    // only if the row was left alone.
    void lasFilasTemporalesSonDeCadaConexion()
    {
        Caja::Base b;
        ClsAplicacion otra{b.servidor.Odbc()};
        QString texto;
        otra.Connect(0, texto);
        QVERIFY(IngresoDePrueba::IniciarSesion(otra, b.servidor, QStringLiteral("SUPERV")));
        // Fetches both identifiers in one query, joined by a bar, so that they surely belong to
        // the same closing.
        const QString cierre = b.Valor(QStringLiteral("SELECT CierreCajaId || '|' || PEVMCierreCajaId FROM PEVM_CierresCaja LIMIT 1"));
        // A result of 0 means the call was accepted; the row now waits under the other connection.
        QCOMPARE(otra.EjecutarSQL(Llamada(QStringLiteral("PEVM_Cierres_Caja_TmpIns"))
                                      .Texto(cierre.section(u'|', 0, 0))
                                      .Texto(cierre.section(u'|', 1, 1))
                                      .Texto(QStringLiteral("0"))),
                 0);
        // This connection clears and settles only its own rows: none.
        LoteLlamadas lote;
        // The batch clears this connection's temporary rows and then settles them. If the clearing
        // reached the other connection's row, the settlement made by that one further down would
        // find nothing.
        lote << Llamada(QStringLiteral("PEVM_Cierres_Caja_TmpDel")).Texto(QStringLiteral("0"))
             << Llamada(QStringLiteral("PEVM_Cierres_Caja_Rendir")).Texto("ZOL").Texto("RET001").Texto("SUPERV").Texto("0");
        const RespuestaGrabacion mia = RespuestaGrabacion::Grabar(b.app, lote);
        // With no rows of its own to settle, this connection gets code 1 and not an acceptance,
        // although the same user has a row waiting elsewhere.
        QCOMPARE(mia.Codigo(), 1);
        const RespuestaGrabacion suya = RespuestaGrabacion::Grabar(
            otra, Llamada(QStringLiteral("PEVM_Cierres_Caja_Rendir")).Texto("ZOL").Texto("RET001").Texto("SUPERV").Texto("0"));
        QVERIFY(suya.Aceptada());
        // Exactly one closing carries the identifier returned to the other connection: the one it
        // had put in its temporary rows.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PEVM_CierresCaja WHERE Conexion = '%1'").arg(suya.Valor("Conexion"))).toInt(), 1);
        otra.Disconnect();
    }
};
ZOLM_PRUEBA(PruebaRendicionPEVM)

#include "tst_Impresion.moc"
