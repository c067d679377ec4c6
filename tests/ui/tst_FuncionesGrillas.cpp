/*
 * Checks the grid and combo helpers of FuncionesVarias, and ValidarEmpresa, by driving real
 * widgets and reading back cell texts, the active cell, the combo text and the messages shown. A
 * slot ending in _data fills a table, and the slot of the same name then runs once per row,
 * fetching the columns by name. Each test builds its own widgets, so what the tests share is the
 * record of messages and scripted dialogs read through Pruebas and Plataforma. The message counts
 * hold only if that record is empty when a test begins.
 */
#include "Pruebas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/CuadroCombo.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/basDeclaraciones.h"
#include "ui/frmComboSeleccionarDeGrilla.h"

using namespace FuncionesVarias;

namespace {

// A grid headed by the given texts, with rows of "r:header" cells.
void CabecerasGrillas(vaSpread& g, const QStringList& cabeceras, int filas)
{
    // Columns and rows are sized before any text is set, so that the cells written below exist.
    // Row 0 is the header row and data starts at 1 in both directions.
    g.SetMaxCols(int(cabeceras.size()));
    g.SetMaxRows(filas);
    for (int c = 1; c <= cabeceras.size(); ++c) {
        g.SetText(c, 0, cabeceras[c - 1]);
        // SetText takes the column before the row: with headers Orden and Parada, column 2 of row
        // 1 reads "1:Parada". The texts are predictable, so two grids with the same headers hold
        // equal rows, which copiarParada() relies on.
        for (int f = 1; f <= filas; ++f)
            g.SetText(c, f, QStringLiteral("%1:%2").arg(f).arg(cabeceras[c - 1]));
    }
}

void ItemsGrillas(QComboBox& combo, const QStringList& items)
{
    combo.clear();
    combo.addItems(items);
    // Adding items to an empty combo selects the first one and shows it in the edit, so the text
    // is blanked to leave nothing typed.
    combo.setEditText(QString());
}

} // namespace

class PruebaFuncionesGrillas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buscarColumna_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("nombreFinal");
        QTest::newRow("igual") << "Codigo" << 1 << "CODIGO";
        QTest::newRow("minúsculas con blancos") << "  descripcion " << 2 << "DESCRIPCION";
        // The header in the grid is "Fecha " with a final blank, so this search trims the headers
        // as well as the name. GrillaDatoLeer, tested below, does not.
        QTest::newRow("cabecera con blanco final") << "Fecha" << 3 << "FECHA";
        QTest::newRow("repetida: la primera") << "Importe" << 4 << "IMPORTE";
        // -1 means no column matched; the name still comes back normalized.
        QTest::newRow("ninguna") << "Otra" << -1 << "OTRA";
    }
    void buscarColumna()
    {
        QFETCH(QString, nombre);
        QFETCH(int, columna);
        QFETCH(QString, nombreFinal);
        vaSpread g;
        CabecerasGrillas(g, {"Codigo", "Descripcion", "Fecha ", "Importe", "IMPORTE"}, 2);
        // The search rewrites its argument: nombre comes back trimmed and in upper case, so "
        // descripcion " becomes "DESCRIPCION". That is why it is compared after the call.
        QCOMPARE(GrillaBuscarColumna(&g, nombre), columna);
        QCOMPARE(nombre, nombreFinal);
        // Column 0 holds the row headers. The row search reads them as the column search reads row
        // 0, ignoring outer blanks and case.
        g.SetText(0, 2, QStringLiteral(" Segunda"));
        QString fila = QStringLiteral("segunda");
        QCOMPARE(GrillaBuscarFila(&g, fila), 2);
    }

    void leerYAsignarPorNombre()
    {
        vaSpread g;
        CabecerasGrillas(g, {"Codigo", "Fecha ", "Orden", "ORDEN"}, 3);
        // One cell is emptied so that an existing empty cell can be told from a failed read: the
        // first gives an optional holding an empty string, the second gives nullopt.
        g.SetText(1, 2, QString());
        // The column match ignores case, not blanks; the first of two wins.
        QCOMPARE(GrillaDatoLeer(&g, "codigo", 1), std::optional<QString>("1:Codigo"));
        QCOMPARE(GrillaDatoLeer(&g, "Codigo", 2), std::optional<QString>(QString()));
        // Row 0 is a valid row to read and returns the header as written, which also shows that
        // column 3 was chosen over column 4.
        QCOMPARE(GrillaDatoLeer(&g, "orden", 0), std::optional<QString>("Orden"));
        // The name is spelled exactly like the header of column 4, yet column 3 is written,
        // because the first match wins whatever its case. The number is stored as the text "42".
        QVERIFY(GrillaDatoAsignar(&g, "ORDEN", 3, 42));
        QCOMPARE(g.GetText(3, 3), QStringLiteral("42"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(GrillaDatoLeer(&g, "Fecha", 1), std::nullopt);
        // The grid has three rows, so row 4 is the first one past the end.
        QCOMPARE(GrillaDatoLeer(&g, "Codigo", 4), std::nullopt);
        QVERIFY(!GrillaDatoAsignar(&g, "Nada", 1, "x"));
        QVERIFY(!GrillaDatoAsignar(&g, "Codigo", 9, "x"));
        // One message for each of the four failed calls, in call order. The wording tells a
        // missing field from a row out of range, and the comparison is exact down to the blank
        // before the colon.
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"GrillaDatoLeer: Error al Leer el Campo Fecha",
                              "GrillaDatoLeer : Error al Leer en la Fila 4",
                              "GrillaDatoAsignar: Error al Asignar el Campo Nada",
                              "GrillaDatoAsignar : Error al Asignar en la Fila 9"}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().icono, vb::vbCritical);
        // A grid without rows answers nothing and says nothing.
        g.SetMaxRows(0);
        // The four messages above are dropped here, so the final check speaks for the grid without
        // rows alone.
        Pruebas::LimpiarGanchos();
        QCOMPARE(GrillaDatoLeer(&g, "Codigo", 1), std::nullopt);
        QVERIFY(!GrillaDatoAsignar(&g, "Codigo", 1, "x"));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void colorearOrdenarYSaltar()
    {
        vaSpread g;
        CabecerasGrillas(g, {"Nombre", "Codigo"}, 3);
        g.SetText(1, 1, "Pérez");
        g.SetText(1, 2, "alvarez");
        g.SetText(1, 3, "Gómez");
        // The cell gets its own ink first, to prove that colouring the row also resets the ink of
        // single cells to black.
        g.Celda(2, 2).SetForeColor(Qt::red);
        GrillaColorearFila(&g, 2, QColor(252, 182, 182));
        // The loop starts at 0 because the row header is coloured too.
        for (int c = 0; c <= 2; ++c) {
            QCOMPARE(g.Efectivo(c, 2).fondo, QColor(252, 182, 182));
            QCOMPARE(g.Efectivo(c, 2).tinta, QColor(Qt::black));
        }
        // false sorts downwards, giving Pérez, Gómez, alvarez. Case is ignored: by plain character
        // codes the lower-case "alvarez" would come first.
        GrillaOrdenar(&g, 1, false);
        QCOMPARE(g.GetText(1, 1), QStringLiteral("Pérez"));
        QCOMPARE(g.GetText(1, 3), QStringLiteral("alvarez"));
        g.show();
        // The prefix is looked up in column 1 without regard to case and finds Gómez in row 2 of
        // the sorted grid. The active cell lands in column 2, not in the searched column.
        GrillaBuscarPorPrefijo(&g, "gó", 1);
        QCOMPARE(QPoint(g.ActiveCol(), g.ActiveRow()), QPoint(2, 2));
        // Without a match the active cell stays where it was.
        GrillaBuscarPorPrefijo(&g, "zzz", 1);
        QCOMPARE(g.ActiveRow(), 2);
        // An empty prefix fits the first row, so the active cell goes back to row 1.
        GrillaBuscarPorPrefijo(&g, "", 1);
        QCOMPARE(QPoint(g.ActiveCol(), g.ActiveRow()), QPoint(2, 1));
    }

    void copiarParada()
    {
        vaSpread origen, destino;
        CabecerasGrillas(origen, {"Orden", "Parada"}, 3);
        // Rows 1 and 2 equal those of the source, so only row 3 of the source is new to this grid.
        CabecerasGrillas(destino, {"Orden", "Parada"}, 2);
        // The lowest order value sits in the last row, so the copied row must move to the top when
        // the target is sorted.
        origen.SetText(1, 3, "0");
        // The third argument is the source row. Copying moves it: the target grows from 2 to 3
        // rows and the source shrinks from 3 to 2.
        CopiarParada(&origen, &destino, 3, true, true);
        QCOMPARE(destino.MaxRows(), 3);
        QCOMPARE(destino.GetText(1, 1), QStringLiteral("0"));   // sorted by column 1
        QCOMPARE(destino.GetText(2, 1), QStringLiteral("3:Parada"));
        QCOMPARE(origen.MaxRows(), 2);
        // Already there: nothing copied, nothing moved.
        CopiarParada(&origen, &destino, 1, true, true);
        QCOMPARE(destino.MaxRows(), 3);
        QCOMPARE(origen.MaxRows(), 2);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"La Parada ya existe "}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QStringLiteral("Copiar"));
        // The same duplicate with both flags false adds no message, so the count stays at the one
        // already recorded.
        CopiarParada(&origen, &destino, 1, false, false);
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
    }

    void validarCodigo_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<bool>("validoOpcional");
        QTest::addColumn<QString>("textoFinal");
        const QStringList items{"ZOL Zolm Bus", "RPA Rápido Pampeano", "10 Diez"};
        QTest::newRow("código en minúsculas") << items << "zol" << true << true << "ZOL Zolm Bus";
        // Only the text before the first blank is taken as the code; the rest is discarded and the
        // whole matching item replaces it.
        QTest::newRow("código con descripción") << items << "RPA cualquier cosa" << true << true
                                                << "RPA Rápido Pampeano";
        // A code must match in full: "ZO" does not select ZOL, and a rejected text is left as
        // typed.
        QTest::newRow("prefijo de un código") << items << "ZO" << false << false << "ZO";
        QTest::newRow("texto vacío") << items << "" << true << true << "";
        // The one row where the two functions differ: with no items, an empty text passes the
        // optional check but not the plain one.
        QTest::newRow("lista vacía") << QStringList() << "" << false << true << "";
        QTest::newRow("número") << items << "10" << true << true << "10 Diez";
    }
    void validarCodigo()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(bool, validoOpcional);
        QFETCH(QString, textoFinal);
        CuadroCombo combo;
        ItemsGrillas(combo, items);
        combo.setEditText(texto);
        QCOMPARE(ComboValidarCodigoOpcional(false, &combo), validoOpcional);
        // The optional check may already have replaced the text with the full item, so it is typed
        // again to give the second function the same input.
        combo.setEditText(texto);
        QCOMPARE(ComboValidarCodigo(&combo), valido);
        QCOMPARE(combo.currentText(), textoFinal);
        // With true as its first argument the optional check accepts even a text that matches no
        // item.
        combo.setEditText(QStringLiteral("no es código"));
        QVERIFY(ComboValidarCodigoOpcional(true, &combo));
    }

    void partirTextosDeCombo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::newRow("código y descripción") << "12 Centro" << "12" << "Centro";
        // Without a blank there is no code. The description skips the code's length plus one
        // separator, here 0 + 1 characters, so "Centro" gives "entro"; with "RET" it skips 4.
        QTest::newRow("sin blanco") << "Centro" << "" << "entro";
        QTest::newRow("vacío") << "" << "" << "";
        QTest::newRow("solo blancos") << "   " << "" << "";
        QTest::newRow("descripción con blancos") << "RET Retiro - Terminal" << "RET" << "Retiro - Terminal";
    }
    void partirTextosDeCombo()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        CuadroCombo combo;
        combo.SetText(texto);
        QCOMPARE(ComboObtenerCodigo(&combo), codigo);
        QCOMPARE(ComboObtenerDescripcion(&combo, codigo), descripcion);
    }

    void buscarCodigoYTexto()
    {
        CuadroCombo combo;
        ItemsGrillas(combo, {"ZOL Zolm Bus", "RPA Rápido Pampeano", "BBL Bahía", " MDP"});
        QCOMPARE(ComboBuscarCodigo(&combo, " rpa "), 1);
        QCOMPARE(ComboBuscarCodigo(&combo, "BBL"), 2);
        // The third argument is the position, counted from 1, where the code is read in each item.
        // "ZOL " takes four characters, so position 5 of the first item starts at "Zolm".
        QCOMPARE(ComboBuscarCodigo(&combo, "Zolm", 5), 0);
        QCOMPARE(ComboBuscarCodigo(&combo, "XXX"), -1);
        QCOMPARE(ComboBuscarCodigo(&combo, "MDP"), -1);   // a leading blank leaves the item no code
        // Unlike the code search, this one finds the trimmed text anywhere in an item, ignoring
        // case, and selects that item.
        combo.setEditText(" pampe ");
        QVERIFY(ComboBuscarTexto(&combo));
        QCOMPARE(combo.currentIndex(), 1);
        combo.setEditText("nada");
        QVERIFY(!ComboBuscarTexto(&combo));
        // A text not found stays selected, so the next key typed replaces it.
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("nada"));
    }

    // A window wired as the windows do: the code is checked when the combo
    // loses the focus, Ctrl+S opens the picker whose choice becomes the text.
    void comboEnUnaVentana()
    {
        QWidget ventana;
        auto* combo = new CuadroCombo(&ventana);
        auto* otro = new QLineEdit(&ventana);
        auto* capa = new QVBoxLayout(&ventana);
        capa->addWidget(combo);
        capa->addWidget(otro);
        ItemsGrillas(*combo, {"ZOL Zolm Bus", "RPA Rápido Pampeano"});
        QList<bool> validaciones;
        // Each loss of focus appends one result, so the list shows both the verdict and how many
        // times the check ran.
        connect(combo, &CuadroCombo::LostFocus, [&] { validaciones << ComboValidarCodigo(combo); });
        connect(combo, &CuadroCombo::KeyDown, [&](int* tecla, int shift) {
            // The 2 stands for Ctrl alone, so Ctrl+Shift+S would not match. The key is zeroed
            // through the pointer to mark it as handled before the picker opens.
            if (*tecla == 'S' && shift == 2) {
                *tecla = 0;
                combo->setEditText(ComboSeleccionarDeGrilla(combo, "Empresa", true));
            }
        });
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        // Focus changes are delivered only in an active window; without this wait the LostFocus
        // checks below could miss them.
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        combo->setFocus();
        QTest::keyClicks(combo->lineEdit(), "rpa");
        otro->setFocus();
        QCOMPARE(validaciones, QList<bool>({true}));
        QCOMPARE(combo->currentText(), QStringLiteral("RPA Rápido Pampeano"));
        combo->setFocus();
        // The completed item is still in the edit, so it is selected for "RP" to replace it rather
        // than be added to it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), "RP");
        otro->setFocus();
        QCOMPARE(validaciones, QList<bool>({true, false}));
        QCOMPARE(combo->currentText(), QStringLiteral("RP"));
        // The picker is modal and would hold up the test, so the click that accepts it is scripted
        // before the key is sent. Nothing is chosen in it, and the first item is what comes back.
        Plataforma::GanchoModal::Guionar("frmComboSeleccionarDeGrilla", [](QWidget* w) {
            static_cast<frmComboSeleccionarDeGrilla*>(w)->cmdAceptarGrafico->click();
        });
        combo->setFocus();
        QTest::keyClick(combo->lineEdit(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(combo->currentText(), QStringLiteral("ZOL Zolm Bus"));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList({"frmComboSeleccionarDeGrilla"}));
    }

    void validarEmpresa()
    {
        CuadroCombo combo;
        ItemsGrillas(combo, {"ZOL Zolm Bus", "RPA Rápido Pampeano"});
        combo.setEditText("rpa");
        QVERIFY(basDeclaraciones::ValidarEmpresa(&combo));
        QCOMPARE(combo.currentText(), QStringLiteral("RPA Rápido Pampeano"));
        // An empty text is refused here, although ComboValidarCodigo accepts it when the combo has
        // items. Each refusal shows its own message.
        for (const QString& texto : {QStringLiteral("XYZ"), QString()}) {
            combo.setEditText(texto);
            QVERIFY(!basDeclaraciones::ValidarEmpresa(&combo));
        }
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList({"No ingresó una empresa válida", "No ingresó una empresa válida"}));
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QStringLiteral("Atención"));
    }
};
ZOLM_PRUEBA(PruebaFuncionesGrillas)
#include "tst_FuncionesGrillas.moc"
