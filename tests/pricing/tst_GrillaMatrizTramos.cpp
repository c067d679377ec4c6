// The grid of the stretch matrix without a window: typing a value and
// moving on, the kinds cycled with their checks, a value cleared, the view
// switches, a scroll that drops an edit, and the bulk values drawn.
#include <QScrollBar>
#include <QTest>

#include "Pruebas.h"
#include "pricing/promotions/GrillaMatrizTramos.h"

namespace {
namespace tst_GrillaMatrizTramosInterno {

MatrizTramos::FilaTramo Fila(int fila, int col, const QString& origen, const QString& destino, const QString& tarifa,
                             const QString& promo = QStringLiteral("0"))
{
    MatrizTramos::FilaTramo f;
    f.OrigenFila = QString::number(fila);
    f.FPagoCol = QString::number(col);
    f.Origen = origen;
    f.Destino = destino;
    f.Calidad = col == 3 ? QStringLiteral("SC") : QStringLiteral("CA");
    f.OrigenDesc = QStringLiteral("Parada ") + origen;
    f.DestinoDesc = QStringLiteral("Parada ") + destino;
    f.CalidadDesc = col == 3 ? QStringLiteral("Semicama") : QStringLiteral("Cama");
    f.PromoValor = promo;
    f.IdaVueltaValor = QStringLiteral("0");
    f.AbiertoValor = QStringLiteral("0");
    f.Tarifa = tarifa;
    return f;
}

// Two qualities, three origin-destination pairs on page 1 (the last without
// the second quality), one pair on page 2.
struct Grilla {
    MatrizTramos matriz;
    GrillaMatrizTramos grilla;
    Grilla()
    {
        MatrizTramos::OpcionesCarga o;
        o.TipoPorDefecto = QStringLiteral("%");
        o.SentidoPorDefecto = QStringLiteral("A");
        matriz.Cargar(10, 6,
                      {Fila(2, 3, "101", "125", "1500", "-5"), Fila(2, 6, "101", "125", "2000"), Fila(6, 3, "101", "137", "900"),
                       Fila(6, 6, "101", "137", "1200", "20"), Fila(10, 3, "125", "137", "700"), Fila(2, 3, "137", "101", "950")},
                      o);
        grilla.SetMatriz(&matriz);
        grilla.resize(900, 500);
        grilla.show();
        grilla.DibujarTramos(1);
    }
};

void Escribir(GrillaMatrizTramos& g, const QByteArray& teclas)
{
    for (char ch : teclas)
        QTest::keyClick(g.Editor(), ch);
}

} // namespace tst_GrillaMatrizTramosInterno
} // namespace

class PruebaGrillaMatrizTramos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unValorEscritoSeGuardaYPasaALaCeldaSiguiente()
    {
        namespace I = tst_GrillaMatrizTramosInterno;
        I::Grilla t;
        GrillaMatrizTramos& g = t.grilla;
        QCOMPARE(g.Rows(), 14);
        QCOMPARE(g.Cols(), 9);
        QCOMPARE(g.AspectoCelda(0, 0).texto, QStringLiteral("Tramos"));
        QCOMPARE(g.AspectoCelda(0, 3).texto, g.AspectoCelda(0, 5).texto);   // the quality over its three columns
        QCOMPARE(g.AspectoCelda(2, 2).texto, QStringLiteral("Promo"));
        QCOMPARE(g.AspectoCelda(5, 2).texto, QStringLiteral("Tarifa"));
        QCOMPARE(g.AspectoCelda(5, 3).fondo, GrillaMatrizTramos::kFondoGrilla);
        // "5" on a promotion value opens the editor with the 5, the caret after it.
        g.SetCeldaActual(6, 3);
        g.Tecla('5');
        QVERIFY(g.EditorVisible());
        QCOMPARE(g.Editor()->text(), QStringLiteral("5"));
        QCOMPARE(g.Editor()->cursorPosition(), 1);
        QCOMPARE(g.Editor()->geometry(), g.RectanguloCelda(6, 3));
        QTest::keyClick(g.Editor(), Qt::Key_Return);
        QVERIFY(!g.EditorVisible());
        const GrillaMatrizTramos::Aspecto a = g.AspectoCelda(6, 3);
        QCOMPARE(a.texto, QStringLiteral("5.00"));
        QVERIFY(a.negrita);
        QCOMPARE(a.tinta, QColor(0, 0, 255));
        QVERIFY(a.alineacion & Qt::AlignRight);
        QCOMPARE(t.matriz.Celda(6, 3, 1).Valor, QStringLiteral("5.00"));
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(4, 6));   // the kind cell beside it
        // "-" opens at zero turned negative; a value above the fare is the editor's to refuse.
        g.SetCeldaActual(7, 3);
        g.Tecla('-');
        I::Escribir(g, "12");
        QCOMPARE(g.Editor()->Monto(), Importe::DeUnidades(-12));
        QTest::keyClick(g.Editor(), Qt::Key_Return);
        QCOMPARE(t.matriz.Celda(7, 3, 1).Valor, QStringLiteral("-12.00"));
        QCOMPARE(g.AspectoCelda(7, 3).tinta, QColor(255, 0, 0));
        // Typed onto a fare or a kind cell, a digit opens nothing.
        g.SetCeldaActual(9, 3);
        g.Tecla('7');
        QVERIFY(!g.EditorVisible());
        // A value committed keeps its whole amount, the largest fare too.
        t.matriz.FijarValor(2, 7, 1, QStringLiteral("T"));
        g.SetCeldaActual(2, 6);
        g.Tecla('1');
        I::Escribir(g, "234567.89");
        QTest::keyClick(g.Editor(), Qt::Key_Return);
        QCOMPARE(t.matriz.Celda(2, 6, 1).Valor, QStringLiteral("1234567.89"));
        QCOMPARE(g.AspectoCelda(2, 6).texto, QStringLiteral("1,234,567.89"));
        // Escape drops the edit.
        g.SetCeldaActual(4, 6);
        g.Tecla('3');
        QTest::keyClick(g.Editor(), Qt::Key_Escape);
        QVERIFY(!g.EditorVisible());
        QCOMPARE(t.matriz.Celda(4, 6, 1).Valor, QStringLiteral("0.00"));
    }

    void unClicEnOtraCeldaGuardaLaPendienteYSeQuedaAhi()
    {
        namespace I = tst_GrillaMatrizTramosInterno;
        I::Grilla t;
        GrillaMatrizTramos& g = t.grilla;
        g.ClickEn(3, 3);
        QVERIFY(g.EditorVisible());
        I::Escribir(g, "4");
        g.ClickEn(4, 6);
        QCOMPARE(t.matriz.Celda(3, 3, 1).Valor, QStringLiteral("4.00"));
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(6, 4));
        QVERIFY(g.EditorVisible());
        // A click on a fare or on the empty third cell changes nothing.
        g.ClickEn(5, 3);
        QVERIFY(!g.EditorVisible());
        g.ClickEn(2, 5);
        QCOMPARE(t.matriz.Celda(2, 5, 1).Valor, QString());
    }

    void losTiposRotanConSusVerificaciones()
    {
        namespace I = tst_GrillaMatrizTramosInterno;
        I::Grilla t;
        GrillaMatrizTramos& g = t.grilla;
        // The promotion of 20 on a fare of 1200: "%" to "T" to "$" to "%".
        QCOMPARE(t.matriz.Celda(6, 7, 1).Valor, QStringLiteral("%"));
        g.ClickEn(6, 7);
        QCOMPARE(t.matriz.Celda(6, 7, 1).Valor, QStringLiteral("T"));
        QCOMPARE(g.AspectoCelda(6, 7).fondo, QColor(0, 200, 100));
        g.ClickEn(6, 7);
        QCOMPARE(t.matriz.Celda(6, 7, 1).Valor, QStringLiteral("$"));
        g.ClickEn(6, 7);
        QCOMPARE(t.matriz.Celda(6, 7, 1).Valor, QStringLiteral("%"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        // -5 cannot be a fare: the message, and the kind stays.
        g.ClickEn(2, 4);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("El valor debe ser mayor a cero para que sea una tarifa")});
        QCOMPARE(t.matriz.Celda(2, 4, 1).Valor, QStringLiteral("%"));
        // The keys: "$" checks the value typed in the editor on the same row.
        Pruebas::LimpiarGanchos();
        g.SetCeldaActual(2, 3);
        g.Tecla('-');
        I::Escribir(g, "15");
        g.SetCeldaActual(2, 4);
        g.Tecla('$');
        QCOMPARE(t.matriz.Celda(2, 4, 1).Valor, QStringLiteral("$"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        g.OcultarEditor();
        // Read from the cell: 150 is no percentage.
        t.matriz.FijarValor(6, 6, 1, QStringLiteral("150.00"));
        t.matriz.FijarValor(6, 7, 1, QStringLiteral("$"));
        g.DibujarTramos(1);
        g.SetCeldaActual(6, 7);
        g.Tecla('%');
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("El valor debe estar entre 0 y 100 para ser porcentaje")});
        QCOMPARE(t.matriz.Celda(6, 7, 1).Valor, QStringLiteral("$"));
        // A "$" value is bound by its fare (1200): one past it is kept as typed
        // and refused on Enter with the bound, the cell keeping its value.
        Pruebas::LimpiarGanchos();
        g.SetCeldaActual(6, 6);
        g.Tecla('1');
        I::Escribir(g, "300");
        QCOMPARE(g.Editor()->Monto(), Importe::DeUnidades(1300));
        QTest::keyClick(g.Editor(), Qt::Key_Return);
        QTRY_COMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("El valor no puede superar 1,200.00.")});
        QVERIFY(g.EditorVisible());
        QCOMPARE(t.matriz.Celda(6, 6, 1).Valor, QStringLiteral("150.00"));
        QVERIFY(!g.ConfirmarPendiente());
        g.OcultarEditor();
        // The round trip's "$" is bound by the same fare, two rows below it: 1200 goes in, 1201 not.
        Pruebas::LimpiarGanchos();
        t.matriz.FijarValor(7, 7, 1, QStringLiteral("$"));
        g.SetCeldaActual(7, 6);
        g.Tecla('1');
        I::Escribir(g, "201");
        QCOMPARE(g.Editor()->Monto(), Importe::DeUnidades(1201));
        QTest::keyClick(g.Editor(), Qt::Key_Return);
        QTRY_COMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("El valor no puede superar 1,200.00.")});
        // Back in the editor the refused text is selected: what is typed replaces it.
        QCOMPARE(g.Editor()->selectedText(), g.Editor()->text());
        I::Escribir(g, "1200");
        QTest::keyClick(g.Editor(), Qt::Key_Return);
        QCOMPARE(t.matriz.Celda(7, 6, 1).Valor, QStringLiteral("1200.00"));
        g.OcultarEditor();
        // The direction: a click cycles it, its keys set it; only on the round-trip line.
        g.ClickEn(3, 5);
        QCOMPARE(t.matriz.Celda(3, 5, 1).Valor, QStringLiteral("I"));
        QCOMPARE(g.AspectoCelda(3, 5).fondo, QColor(0, 0, 255));
        g.SetCeldaActual(3, 5);
        g.Tecla('v');
        QCOMPARE(t.matriz.Celda(3, 5, 1).Valor, QStringLiteral("V"));
        g.ClickEn(4, 5);
        QCOMPARE(t.matriz.Celda(4, 5, 1).Valor, QString());
    }

    void borrarYMoverseSaltanTarifasYColumnasOcultas()
    {
        namespace I = tst_GrillaMatrizTramosInterno;
        I::Grilla t;
        GrillaMatrizTramos& g = t.grilla;
        g.SetCeldaActual(2, 3);
        g.Tecla(12);
        QCOMPARE(t.matriz.Celda(2, 3, 1).Valor, QStringLiteral("0.00"));
        GrillaMatrizTramos::Aspecto a = g.AspectoCelda(2, 3);
        QCOMPARE(a.tinta, QColor(255, 0, 0));
        QVERIFY(a.negrita);
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(4, 2));
        g.DibujarTramos(1);
        a = g.AspectoCelda(2, 3);
        QCOMPARE(a.tinta, QColor(Qt::black));
        QVERIFY(!a.negrita);
        // Ctrl+L on a kind cell clears nothing.
        g.SetCeldaActual(2, 4);
        g.Tecla(12);
        QCOMPARE(t.matriz.Celda(2, 4, 1).Valor, QStringLiteral("%"));
        // Enter on the last column goes to the next row, over the fare row; past the last row, to row 2.
        g.SetCeldaActual(4, 8);
        g.Tecla(13);
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(3, 6));
        g.SetCeldaActual(13, 8);
        g.Tecla(13);
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(3, 2));
        // Without the round trips their rows and the direction columns are passed over.
        g.SetVer(GrillaMatrizTramos::Vista::IdaVuelta, false);
        QCOMPARE(g.AltoFila(3), 0);
        QCOMPARE(g.AnchoColumna(5), 0);
        QVERIFY(g.AltoFila(2) > 0);
        g.SetCeldaActual(2, 4);
        g.Tecla(13);
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(6, 2));
        g.DibujarTramos(1);
        QCOMPARE(g.AnchoColumna(8), 0);   // still hidden after drawing again
        g.SetVer(GrillaMatrizTramos::Vista::IdaVuelta, true);
        QVERIFY(g.AltoFila(3) > 0);
        g.SetVer(GrillaMatrizTramos::Vista::Tarifas, false);
        QCOMPARE(g.AltoFila(5), 0);
    }

    void unDesplazamientoDescartaLoEscrito()
    {
        namespace I = tst_GrillaMatrizTramosInterno;
        I::Grilla t;
        GrillaMatrizTramos& g = t.grilla;
        g.resize(400, 200);
        QCoreApplication::processEvents();
        g.SetCeldaActual(2, 3);
        g.Tecla('9');
        QVERIFY(g.EditorVisible());
        QVERIFY(g.verticalScrollBar()->maximum() > 0);
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        QVERIFY(!g.EditorVisible());
        QCOMPARE(t.matriz.Celda(2, 3, 1).Valor, QStringLiteral("-5.00"));
    }

    void laAplicacionMasivaSeDibujaYMarcaLosTramos()
    {
        namespace I = tst_GrillaMatrizTramosInterno;
        I::Grilla t;
        GrillaMatrizTramos& g = t.grilla;
        QCOMPARE(g.AplicarValorTramos(MatrizTramos::Linea::Promocion, Importe::DeUnidades(-1000), "$", "A", true), 4);
        QCOMPARE(g.AspectoCelda(6, 3).texto, QStringLiteral("-900.00"));
        QCOMPARE(g.AspectoCelda(2, 3).texto, QStringLiteral("-5.00"));
        QCOMPARE(g.AspectoCelda(6, 6).texto, QStringLiteral("20.00"));
        QCOMPARE(g.AspectoCelda(2, 4).texto, QStringLiteral("%"));
        QCOMPARE(t.matriz.Celda(2, 3, 2).Valor, QStringLiteral("-950.00"));
        // Marks: a value cell with a value marks its combination; one at zero cannot.
        g.SetCeldaActual(4, 3);
        bool desmarca = true;
        QVERIFY(!g.PuedeMarcarCombinacion(&desmarca));
        g.SetCeldaActual(3, 6);
        QVERIFY(!g.PuedeMarcarCombinacion(&desmarca));
        g.SetCeldaActual(6, 6);
        QVERIFY(g.PuedeMarcarCombinacion(&desmarca));
        QVERIFY(!desmarca);
        g.MarcarCombinacion();
        QCOMPARE(g.AspectoCelda(8, 6).fondo, GrillaMatrizTramos::kMarcado);
        QVERIFY(g.PuedeMarcarCombinacion(&desmarca));
        QVERIFY(desmarca);
        QCOMPARE(t.matriz.TramosMarcados().size(), 1);
        g.MarcarTramos(true, false);
        QCOMPARE(t.matriz.TramosMarcados().size(), 6);
        QCOMPARE(g.AspectoCelda(2, 6).fondo, GrillaMatrizTramos::kMarcado);
        g.MarcarTramos(false, false);
        QCOMPARE(t.matriz.TramosMarcados().size(), 0);
    }
};

ZOLM_PRUEBA(PruebaGrillaMatrizTramos)

#include "tst_GrillaMatrizTramos.moc"
