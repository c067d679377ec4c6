// The read-only data grid: its table of texts, the columns by field name,
// grouping into heading rows, sorting, positions among the rows shown, the
// footer and the user's arrangement in a file.
#include "Pruebas.h"
#include "TextosCortados.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeView>
#include <cmath>

#include "platform/GrillaDatos.h"

namespace {

// Rows of "Codigo|Ori|Hora|Tot|Est|Ida|Llegada|Anuncio".
TablaTexto TablaGrillaDatos(const QStringList& filas)
{
    // Cells are added one after another and fill the rows from left to right, so each text must
    // give exactly eight. split keeps empty parts, which is why a row ending in a bar still
    // supplies an empty Anuncio.
    TablaTexto t({"Codigo", "Ori", "Hora", "Tot", "Est", "Ida", "Llegada", "Anuncio"});
    for (const QString& fila : filas)
        for (const QString& valor : fila.split(u'|'))
            t.Agregar(valor);
    return t;
}

QList<ColumnaGrillaDatos> ColumnasGrillaDatos()
{
    // Columns and table differ in their eighth field on purpose: Interna is designed but absent
    // from the rows, while Anuncio is in the rows without a column of its own and feeds the
    // preview line.
    QList<ColumnaGrillaDatos> c(8);
    const char* campos[] = {"Codigo", "Ori", "Hora", "Tot", "Est", "Ida", "Llegada", "Interna"};
    for (int i = 0; i < 8; ++i)
        c[i].Campo = c[i].Titulo = QLatin1String(campos[i]);
    c[0].Resumen = ResumenColumna::Cuenta;
    c[0].FormatoResumen = "# Servicios";
    c[3].Tipo = TipoColumnaDatos::Numero;
    c[3].Resumen = ResumenColumna::Suma;
    c[4].Tipo = TipoColumnaDatos::Icono;
    QPixmap a(16, 16), b(16, 16);
    a.fill(Qt::green);
    b.fill(Qt::gray);
    c[4].Imagenes = {a, b};
    // Each entry gives the stored value, the index of its picture in Imagenes and its description;
    // the index -1 stands for no picture.
    c[4].Iconos = {{"AC", 0, "Activo"}, {"IN", 1, "Inactivo"}, {"0", -1, ""}};
    c[5].Tipo = TipoColumnaDatos::Casilla;
    c[6].Tipo = TipoColumnaDatos::Fecha;
    c[7].Interna = true;
    c[7].Visible = false;
    return c;
}

// The values are picked so that wrong orderings show: 9 and 100 sort differently as numbers and as
// text, the latest arrival has the lowest day, and Ori repeats to create ties. One Ida is empty
// and one Est is "0" for the cells that show nothing.
const QStringList kFilasGrillaDatos = {
    "1001|RET|07:30|44|AC|True|17/12/2026 18:30|", "1002|COR|08:00|60|IN|False|02/01/2027 01:00|Escala",
    "1003|RET|13:00|9|AC||17/12/2026 23:00|",      "1004|MDZ|14:30|100|0|True|05/11/2026 09:00|",
    "1005|COR|22:30|56|AC|False|18/12/2026 09:30|",
};

// A grid with its columns set before its rows, ready for a test. It is sized but not shown, so
// tests that depend on scrolling, painting or focus call show themselves.
struct GrillaArmada {
    GrillaDatos grilla;
    GrillaArmada(const QStringList& filas = kFilasGrillaDatos)
    {
        grilla.resize(900, 400);
        grilla.FijarColumnas(ColumnasGrillaDatos());
        grilla.FijarDatos(TablaGrillaDatos(filas));
    }
    // The codes in the order shown, headings as "[text]".
    QStringList Mostradas() const
    {
        QStringList r;
        // indexBelow follows the rows as the view lays them out, entering open headings and
        // skipping what lies under closed ones, so the list reflects sorting, grouping and
        // collapsing together.
        const QTreeView* v = grilla.Vista();
        for (QModelIndex i = v->model()->index(0, 0); i.isValid(); i = v->indexBelow(i))
            r << (grilla.Proxy()->EsGrupo(i) ? "[" + i.data().toString() + "]" : i.data().toString());
        return r;
    }
};

} // namespace

class PruebaGrillaDatos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

    void laTablaGuardaCadaValorYOcupaPoco()
    {
        TablaTexto t({"A", "b"});
        // Four cells over two columns make two rows, with an empty text in the very first and the
        // very last cell.
        t.Agregar(u"");
        t.Agregar(u"uno");
        t.Agregar(u"ñandú");
        t.Agregar(u"");
        // The exact size is compared only after Ajustar. "uno" and "ñandú" have 8 characters, so
        // the sum is 16 + 8 + 8 = 32 bytes.
        t.Ajustar();
        QCOMPARE(t.Filas(), 2);
        QCOMPARE(t.Columna("B"), 1);
        QCOMPARE(t.Columna("C"), -1);
        QCOMPARE(t.Valor(0, 0).toString(), QString());
        QCOMPARE(t.Valor(0, 1).toString(), QString("uno"));
        QCOMPARE(t.Valor(1, 0).toString(), QString("ñandú"));
        QCOMPARE(t.Valor(1, 1).toString(), QString());
        // The characters, where each row starts and two bytes a cell.
        QCOMPARE(t.Memoria(), qsizetype(8 * 2 + 2 * 4 + 4 * 2));
        // A row longer than two bytes can count keeps every cell.
        TablaTexto larga({"Corto", "Largo", "Otro"});
        // 70000 is past 65535, the largest number two bytes hold. The cells after the long one, in
        // its row and in the next, show whether their positions are still found.
        const QString mucho(70000, u'x');
        for (const QString& v : {QString("a"), mucho, QString("b"), QString("c"), QString(), QString("d")})
            larga.Agregar(v);
        QCOMPARE(larga.Filas(), 2);
        QCOMPARE(larga.Valor(0, 1).size(), qsizetype(70000));
        QCOMPARE(larga.Valor(0, 2).toString(), QString("b"));
        QCOMPARE(larga.Valor(1, 0).toString(), QString("c"));
        QCOMPARE(larga.Valor(1, 2).toString(), QString("d"));
        // The driver's Windows-1252 characters, and those it told are ASCII.
        TablaTexto cp({"A"});
        // The literal is split after \xF1 because a hex escape takes in every hex digit that
        // follows and would swallow the "a".
        cp.AgregarCp1252("\xF1" "and\xFA \x80", false);
        cp.AgregarCp1252("Activo", true);
        // A null view still adds a cell, so the table reaches three rows.
        cp.AgregarCp1252(QByteArrayView(), false);
        QCOMPARE(cp.Filas(), 3);
        QCOMPARE(cp.Valor(0, 0).toString(), QStringLiteral("ñandú €"));
        QCOMPARE(cp.Valor(1, 0).toString(), QString("Activo"));
        QCOMPARE(cp.Valor(2, 0).toString(), QString());
        // Characters are counted, not UTF-8 bytes: 7 for "ñandú €", 6 for "Activo" and none for
        // the empty cell.
        QCOMPARE(cp.Caracteres(), qsizetype(13));
    }

    void lasColumnasMuestranPorNombreDeCampo()
    {
        GrillaArmada g;
        const QAbstractItemModel* m = g.grilla.Vista()->model();
        QCOMPARE(g.grilla.CantidadFilas(), 5);
        // An icon shows its description and picture; a value out of its list shows nothing.
        QCOMPARE(m->index(0, 4).data().toString(), QString("Activo"));
        QVERIFY(!m->index(0, 4).data(Qt::DecorationRole).value<QPixmap>().isNull());
        QCOMPARE(m->index(1, 4).data(Qt::ToolTipRole).toString(), QString("Inactivo"));
        // Row 3 holds "0", listed with picture -1 and an empty description, so both its text and
        // its picture come out empty.
        QCOMPARE(m->index(3, 4).data().toString(), QString());
        QVERIFY(m->index(3, 4).data(Qt::DecorationRole).value<QPixmap>().isNull());
        // Check boxes from "True"/"False"; empty shows none.
        QCOMPARE(m->index(0, 5).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(m->index(1, 5).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // An empty value gives an invalid variant, which is not the same as Unchecked: with no
        // check state there is no box to draw.
        QVERIFY(!m->index(2, 5).data(Qt::CheckStateRole).isValid());
        // A designed column the rows lack is empty; an internal one is never shown.
        QCOMPARE(g.grilla.Valor(0, "Interna"), std::optional<QString>(QString()));
        // A name that is no column gives nullopt, so a caller can tell it from a column whose cell
        // is empty.
        QCOMPARE(g.grilla.Valor(0, "NoExiste"), std::nullopt);
        QVERIFY(g.grilla.Cabecera()->isSectionHidden(7));
        g.grilla.FijarColumnaVisible("Interna", true);
        QVERIFY(g.grilla.Cabecera()->isSectionHidden(7));
        QCOMPARE(g.grilla.TextoPie("Codigo"), QString("5 Servicios"));
        // The footer adds up 44 + 60 + 9 + 100 + 56.
        QCOMPARE(g.grilla.TextoPie("Tot"), QString("269"));
        g.grilla.Vaciar();
        QCOMPARE(g.grilla.TextoPie("Codigo"), QString("0 Servicios"));
        QVERIFY(!g.grilla.HayFilaEnfocada());
    }

    void ordenaPorTipoDeColumnaYConservaElOrdenLeidoEnEmpates_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("descendente");
        QTest::addColumn<QStringList>("codigos");
        // By number the order is 9, 44, 56, 60, 100; compared as text, 100 would come first.
        QTest::newRow("numeros, no textos") << "Tot" << false << QStringList{"1003", "1001", "1005", "1002", "1004"};
        // Compared as text, 02/01/2027 would come first although it is the latest. The two
        // arrivals on 17/12/2026 are told apart by their hour.
        QTest::newRow("fechas por dia, mes y año") << "Llegada" << false << QStringList{"1004", "1001", "1003", "1005", "1002"};
        QTest::newRow("texto con empates en el orden leido") << "Ori" << false << QStringList{"1002", "1005", "1004", "1001", "1003"};
        // Ties keep the order read in this direction too, so the result is not the ascending list
        // reversed: 1001 still comes before 1003.
        QTest::newRow("descendente") << "Ori" << true << QStringList{"1001", "1003", "1004", "1002", "1005"};
    }
    void ordenaPorTipoDeColumnaYConservaElOrdenLeidoEnEmpates()
    {
        QFETCH(QString, campo);
        QFETCH(bool, descendente);
        QFETCH(QStringList, codigos);
        GrillaArmada g;
        g.grilla.Ordenar(campo, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
        QCOMPARE(g.Mostradas(), codigos);
        QCOMPARE(g.grilla.CampoOrden(), campo);
        g.grilla.QuitarOrden();
        QCOMPARE(g.Mostradas(), (QStringList{"1001", "1002", "1003", "1004", "1005"}));
    }

    // A cell's figure reads as QString::toDouble reads it, whole numbers included.
    void cifraDeUnTexto_data()
    {
        // The texts include a number of 19 digits, beyond the 2^53 up to which a double holds
        // every whole number, so the rounding has to agree as well.
        QTest::addColumn<QString>("texto");
        for (const char* t : {"42", "  007 ", "-15", "-0", "123456789012345", "1234567890123456789", "1.5", "-2.25",
                              "1e3", "+8", "", " ", "-", "12abc", "1,5", "0x10", "٣"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void cifraDeUnTexto()
    {
        QFETCH(QString, texto);
        bool ok = false;
        const double esperada = texto.trimmed().toDouble(&ok);
        const std::optional<double> cifra = CifraDeTexto(texto);
        QCOMPARE(cifra.has_value(), ok);
        if (ok) {
            QCOMPARE(*cifra, esperada);
            // -0 and 0 compare equal, so the sign is checked apart.
            QCOMPARE(std::signbit(*cifra), std::signbit(esperada));
        }
    }

    // With the preview line on, rows differ in height; grouping and sorting
    // keep the focused row at the end of 5,000 rows without measuring the
    // rows before it.
    void agruparMideSoloLasFilasCercanas()
    {
        QStringList filas;
        // Only the rows whose number divides by three carry an announcement, which is what makes
        // the heights differ. Codes run from 1000 to 5999 and Ori alternates, giving two groups of
        // 2500.
        for (int i = 0; i < 5000; ++i)
            filas << QString("%1|%2|07:30|44|AC|True|17/12/2026 18:30|%3").arg(1000 + i).arg(i % 2 ? "RET" : "COR").arg(i % 3 ? "" : "Escala");
        GrillaArmada g(filas);
        g.grilla.FijarVistaPrevia("Anuncio", Qt::blue, 2);
        g.grilla.MostrarVistaPrevia(true);
        g.grilla.show();
        struct Contador : QStyledItemDelegate {
            using QStyledItemDelegate::QStyledItemDelegate;
            // sizeHint is const, so the counter has to be mutable.
            mutable int pedidos = 0;
            QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
            {
                ++pedidos;
                return QStyledItemDelegate::sizeHint(o, i);
            }
        };
        // The view does not take ownership of a delegate; the grid, as its parent, deletes it.
        auto* contador = new Contador(&g.grilla);
        g.grilla.Vista()->setItemDelegate(contador);
        g.grilla.EnfocarFilaDatos(4999);
        QApplication::processEvents();
        // Pending events run before this reset so that measuring done for the first layout is not
        // charged to the grouping and sorting.
        contador->pedidos = 0;
        g.grilla.Agrupar({"Ori"});
        g.grilla.Ordenar("Codigo", Qt::DescendingOrder);
        QCOMPARE(g.grilla.ValorEnfocado("Codigo"), std::optional<QString>("5999"));
        // The limit is one request per row: measuring each of the 5,000 rows even once would reach
        // it.
        QVERIFY2(contador->pedidos < 5000, qPrintable(QString::number(contador->pedidos)));
    }

    void agrupaEnFilasDeCabeceraConLasFilasDebajo()
    {
        GrillaArmada g;
        // The order set before grouping holds inside each group: under RET, 1003 at 13:00 comes
        // before 1001 at 07:30. Headings show an icon's description, not its stored value, so the
        // "0" of 1004 reads as (vacío).
        g.grilla.Ordenar("Hora", Qt::DescendingOrder);
        g.grilla.Agrupar({"Ori", "Est"});
        QCOMPARE(g.grilla.CamposAgrupados(), (QStringList{"Ori", "Est"}));
        QCOMPARE(g.Mostradas(), (QStringList{"[Ori: COR (2)]", "[Est: Activo (1)]", "1005", "[Est: Inactivo (1)]", "1002",
                                             "[Ori: MDZ (1)]", "[Est: (vacío) (1)]", "1004", "[Ori: RET (2)]",
                                             "[Est: Activo (2)]", "1003", "1001"}));
        // A service row maps to its data row and back.
        const QModelIndex fila1002 = g.grilla.Proxy()->IndiceDeFila(1);
        // Data rows are numbered from 0 in the order read, whatever the grouping or sorting: 1002
        // is data row 1 though it is shown at position 4.
        QCOMPARE(fila1002.data().toString(), QString("1002"));
        QCOMPARE(g.grilla.Proxy()->FilaDatos(fila1002), 1);
        // Closing a heading hides its rows from the positions; the focus stays on its row.
        QTreeView* v = g.grilla.Vista();
        g.grilla.EnfocarFilaDatos(0);
        // Positions count headings as well, so 1001, the last of twelve rows, is at 11. Closing
        // COR hides two headings and two services, which moves it to 11 - 4 = 7.
        QCOMPARE(g.grilla.IndiceFilaEnfocada(), 11);
        v->collapse(v->model()->index(0, 0));
        QCOMPARE(g.grilla.IndiceFilaEnfocada(), 7);
        // Position 1 is now the MDZ heading. A heading can take the focus but has no data row,
        // hence the -1 and the nullopt that follow.
        QVERIFY(g.grilla.IrAFila(0, 1));
        QVERIFY(g.grilla.EnfocadaEsGrupo());
        QCOMPARE(g.grilla.FilaDatosEnfocada(), -1);
        QCOMPARE(g.grilla.ValorEnfocado("Codigo"), std::nullopt);
        // Eight rows remain in view, so position 40 does not exist.
        QVERIFY(!g.grilla.IrAFila(0, 40));
        g.grilla.Agrupar({});
        QCOMPARE(g.Mostradas().size(), 5);
    }

    void laPosicionSeRecuperaTrasLeerDeNuevo()
    {
        QStringList filas;
        for (int i = 0; i < 300; ++i)
            filas << QString("%1|RET|07:30|44|AC|True|17/12/2026 18:30|").arg(2000 + i);
        GrillaArmada g(filas);
        g.grilla.show();
        QSignalSpy cambios(&g.grilla, &GrillaDatos::FilaEnfocadaCambio);
        QVERIFY(g.grilla.IrAFila(120, 130));
        // One jump sets both the top row and the focused row but reports a single change.
        QCOMPARE(cambios.count(), 1);
        QCOMPARE(g.grilla.IndiceFilaSuperior(), 120);
        QCOMPARE(g.grilla.IndiceFilaEnfocada(), 130);
        QCOMPARE(g.grilla.ValorEnfocado("Codigo"), std::optional<QString>("2130"));
        // New rows are read without a change of the focused row being reported.
        g.grilla.FijarDatos(TablaGrillaDatos(filas));
        QCOMPARE(cambios.count(), 1);
        // Reading again puts the focus back on the first row, so a caller who wants the old place
        // has to note the positions before and call IrAFila afterwards.
        QCOMPARE(g.grilla.IndiceFilaEnfocada(), 0);
        QVERIFY(g.grilla.IrAFila(120, 130));
        QCOMPARE(g.grilla.ValorEnfocado("Codigo"), std::optional<QString>("2130"));
        // Fewer rows than before: what can be done is done.
        g.grilla.FijarDatos(TablaGrillaDatos(filas.mid(0, 50)));
        QVERIFY(!g.grilla.IrAFila(120, 130));
        // Position 130 is beyond the 50 rows left, so the call returns false and still focuses the
        // last one, 2000 + 49.
        QCOMPARE(g.grilla.ValorEnfocado("Codigo"), std::optional<QString>("2049"));
    }

    // A record no longer listed after a command's reload leaves no row
    // focused: neither the grid taking the focus (by Tab) nor a new read of
    // the same rows focuses one; the user's click does.
    void sinFilaEnfocadaHastaQueElUsuarioElige()
    {
        // The window is declared before the grid because locals are destroyed in reverse: the
        // grid, a member of g, leaves its parent first. In the other order the window would try to
        // delete a child that was not made with new.
        QWidget ventana;
        auto* antes = new QLineEdit(&ventana);
        GrillaArmada g;
        g.grilla.setParent(&ventana);
        g.grilla.move(0, 30);
        ventana.resize(900, 440);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        // The code is found despite the spaces around it. The result is a data row, while a
        // missing value and an unknown field both give -1.
        QCOMPARE(g.grilla.FilaDatosDeValor("Codigo", " 1004 "), 3);
        QCOMPARE(g.grilla.FilaDatosDeValor("Codigo", "9999"), -1);
        QCOMPARE(g.grilla.FilaDatosDeValor("NoEsCampo", "1004"), -1);
        g.grilla.EnfocarFilaDatos(2);
        g.grilla.QuitarFoco();
        QVERIFY(!g.grilla.HayFilaEnfocada());
        QCOMPARE(g.grilla.ValorEnfocado("Codigo"), std::nullopt);
        QVERIFY(g.grilla.Vista()->selectionModel()->selectedIndexes().isEmpty());
        antes->setFocus();
        QTest::keyClick(antes, Qt::Key_Tab);
        QTRY_VERIFY(g.grilla.Vista()->hasFocus());
        QVERIFY(!g.grilla.HayFilaEnfocada());
        QTreeView* vista = g.grilla.Vista();
        // visualRect answers in viewport coordinates, and the click is sent to the viewport
        // because that is where an item view receives the mouse.
        const QRect fila = vista->visualRect(g.grilla.Proxy()->IndiceDeFila(4).siblingAtColumn(1));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, fila.center());
        QCOMPARE(g.grilla.ValorEnfocado("Codigo"), std::optional<QString>("1005"));
    }

    void elArregloDelUsuarioVaYVuelveDelArchivo()
    {
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath("Grilla.Zolm");
        {
            // The first grid lives only in this block, so the second can learn the arrangement
            // from nowhere but the file.
            GrillaArmada g;
            QHeaderView* h = g.grilla.Cabecera();
            // moveSection takes visual positions, so logical column 2 is translated first;
            // logicalIndex(0) gives back that same 2 after loading.
            h->moveSection(h->visualIndex(2), 0);
            h->resizeSection(1, 133);
            h->hideSection(3);
            g.grilla.Agrupar({"Ori"});
            g.grilla.Ordenar("Hora", Qt::DescendingOrder);
            g.grilla.MostrarVistaPrevia(true);
            g.grilla.MostrarPanelGrupos(false);
            QVERIFY(g.grilla.GuardarDisenio(archivo));
        }
        GrillaArmada g;
        QVERIFY(g.grilla.CargarDisenio(archivo));
        QHeaderView* h = g.grilla.Cabecera();
        QCOMPARE(h->logicalIndex(0), 2);
        QCOMPARE(h->sectionSize(1), 133);
        QVERIFY(h->isSectionHidden(3));
        QVERIFY(h->isSectionHidden(7));
        QCOMPARE(g.grilla.CamposAgrupados(), QStringList{"Ori"});
        QCOMPARE(g.grilla.CampoOrden(), QString("Hora"));
        QCOMPARE(g.grilla.SentidoOrden(), Qt::DescendingOrder);
        QVERIFY(g.grilla.VistaPreviaVisible());
        QVERIFY(!g.grilla.PanelGruposVisible());

        // A file that is not an arrangement leaves the designed one.
        Pruebas::EscribirArchivo(archivo, "esto no es un arreglo");
        // A fresh grid is used because g already carries the loaded arrangement and could not show
        // that a failed load changes nothing.
        GrillaArmada otra;
        QVERIFY(!otra.grilla.CargarDisenio(archivo));
        QVERIFY(!otra.grilla.CargarDisenio(carpeta.filePath("no existe")));
        QCOMPARE(otra.grilla.Cabecera()->logicalIndex(0), 0);
        QVERIFY(otra.grilla.CamposAgrupados().isEmpty());
    }

    // A designed width is a column's least: never narrower than its caption,
    // as wide as its texts where the pane has room, and, in a pane that
    // scrolls sideways anyway, as wide as its texts up to the pane's width;
    // a description that does not fit beside its picture is elided, never
    // dropped.
    void anchosYTextosQueNoCaben_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("descripcion");   // "Vacío de línea" whole
        QTest::addColumn<bool>("anuncio");       // the long announcement whole
        QTest::newRow("con lugar") << 900 << true << true;
        QTest::newRow("desborda: cada una hasta el panel") << 180 << true << false;
        QTest::newRow("más angosto que una descripción") << 80 << false << false;
    }
    void anchosYTextosQueNoCaben()
    {
        QFETCH(int, panel);
        QFETCH(bool, descripcion);
        QFETCH(bool, anuncio);
        // The designed widths, 20, 64 and 40, are deliberately small: the first is below its
        // caption and the last far below its announcement, so the width shown depends on the
        // fitting and on the pane.
        QList<ColumnaGrillaDatos> c(3);
        c[0].Campo = "Codigo";
        c[0].Titulo = "Código de servicio";
        c[0].Ancho = 20;
        c[1].Campo = c[1].Titulo = "Est";
        c[1].Ancho = 64;
        c[1].Tipo = TipoColumnaDatos::Icono;
        QPixmap dibujo(16, 16);
        dibujo.fill(Qt::blue);
        c[1].Imagenes = {dibujo};
        c[1].Iconos = {{"VL", 0, "Vacío de línea"}, {"FL", 0, "Fuera de línea"}};
        c[2].Campo = c[2].Titulo = "Anuncio";
        c[2].Ancho = 40;
        GrillaDatos grilla;
        grilla.MostrarPanelGrupos(false);
        grilla.resize(panel, 300);
        grilla.FijarColumnas(c);
        TablaTexto t({"Codigo", "Est", "Anuncio"});
        for (const char* v : {"1001", "VL", "Sale del andén 12 con escala en Rosario", "1002", "FL", ""})
            t.Agregar(QString::fromUtf8(v));
        grilla.FijarDatos(std::move(t));
        grilla.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grilla));
        // Widths are read only after the window is exposed and pending events have run, so that
        // they are those of the finished layout.
        QCoreApplication::processEvents();
        const QHeaderView* h = grilla.Cabecera();
        const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin);
        QVERIFY(h->sectionSize(0) >= h->fontMetrics().horizontalAdvance("Código de servicio") + margen);
        // What the pane shows with each column scrolled to its left edge.
        QStringList textos;
        for (int c = 0; c < 3; ++c) {
            // The bar limits the value to its own range, so where everything fits it stays at 0
            // and the pane is simply rendered three times.
            grilla.Vista()->horizontalScrollBar()->setValue(h->sectionPosition(c));
            TextosPintados pintados;
            grilla.Vista()->viewport()->render(&pintados);
            textos << pintados.textos;
        }
        QVERIFY2(textos.contains("1001"), qPrintable(textos.join('|')));
        // The comparison works both ways: where the row says false, the whole text must not
        // appear.
        QVERIFY2(textos.contains("Vacío de línea") == descripcion, qPrintable(textos.join('|')));
        QVERIFY2(textos.contains("Sale del andén 12 con escala en Rosario") == anuncio, qPrintable(textos.join('|')));
        const auto elidida = [&](const char* comienzo) {
            return std::any_of(textos.begin(), textos.end(), [&](const QString& x) {
                return x.startsWith(QString::fromUtf8(comienzo)) && x.endsWith(QChar(0x2026));
            });
        };
        // A text that is not whole must be there with the same beginning and an ellipsis, so one
        // missing altogether fails too.
        QVERIFY2(descripcion || elidida("Va"), qPrintable(textos.join('|')));
        QVERIFY2(anuncio || elidida("Sa"), qPrintable(textos.join('|')));
        if (!anuncio) {
            // Column 0 is left out of the check below, since its caption sets a minimum that may
            // be wider than the narrowest pane.
            QVERIFY(h->length() > grilla.Vista()->viewport()->width());
            // No column grows past the pane for its texts.
            for (int c : {1, 2})
                QVERIFY2(h->sectionSize(c) <= grilla.Vista()->viewport()->width(),
                         qPrintable(QStringLiteral("%1: %2 of %3").arg(c).arg(h->sectionSize(c)).arg(grilla.Vista()->viewport()->width())));
        }
        // A width the user drags stays as he left it.
        grilla.Cabecera()->resizeSection(2, 30);
        // Events run again so that a later refit would have its chance to undo the drag; 30 is
        // even below the designed 40.
        QCoreApplication::processEvents();
        QCOMPARE(h->sectionSize(2), 30);
    }

    void laLeyendaOrdenaSusDibujosEnFilas()
    {
        LeyendaGrillaDatos leyenda;
        QPixmap p(16, 16);
        p.fill(Qt::red);
        for (const char* t : {"Activo", "Inactivo", "En Curso", "Finalizado"})
            leyenda.Agregar(p, t);
        QCOMPARE(leyenda.Textos(), (QStringList{"Activo", "Inactivo", "En Curso", "Finalizado"}));
        // A narrower space has to need more height, which holds only if the entries wrap onto
        // further rows.
        QVERIFY(leyenda.heightForWidth(60) > leyenda.heightForWidth(2000));
    }
};
ZOLM_PRUEBA(PruebaGrillaDatos)
#include "tst_GrillaDatos.moc"
