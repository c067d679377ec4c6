// The seat stock windows: the agencies' banding, the per-user layout file
// read and written back, the printed list and the list by agency.
#include "Pruebas.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <cmath>

#include "OperacionesDePrueba.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/vaSpread.h"
#include "services/occasional/frmServicioStock.h"
#include "services/occasional/frmStock.h"

namespace {

// ZOL 1003 of tomorrow with seats stocked for three agencies (two, one and two seats).
struct Stock {
    SesionOperaciones s;
    QString id;
    QString fecha;
    std::unique_ptr<frmStock> v;

    Stock()
    {
        const QDate dia = RelojSistema::Hoy().addDays(1);
        id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '1003' AND date(Fecha) = '"
                     + dia.toString("yyyy-MM-dd") + "'");
        fecha = dia.toString("dd/MM/yyyy") + " 13:00";
        s.Sql("DELETE FROM ServiciosStock WHERE ServicioId = " + id + "; DELETE FROM ServiciosStockHistoria WHERE ServicioId = "
              + id + "; DELETE FROM ServiciosButacas WHERE ServicioId = " + id + "; INSERT INTO ServiciosButacas VALUES (" + id
              + ", 1, 0, 'RET001'), (" + id + ", 2, 0, 'RET001'), (" + id + ", 3, 0, 'ROS002'), (" + id + ", 4, 0, 'TAN002'), ("
              + id + ", 5, 0, 'TAN002'); INSERT INTO ServiciosStockHistoria VALUES (" + id
              + ", 'RET001', 9, 1, 3, 'SUPERV', '2020-01-01', '2020-01-02')");
    }
    frmStock& Abrir()
    {
        v = std::make_unique<frmStock>();
        v->Fijar("Empresa", "ZOL").Fijar("Servicio", "1003").Fijar("Fecha", fecha).Fijar("Dia", fecha.left(5))
            .Fijar("Hora", "13:00").Fijar("Calidad", "CA").Fijar("OrigenNombre", "Retiro").Fijar("DestinoNombre", "O'Higgins")
            .Fijar("Opcion", "C");
        v->Design();
        return *v;
    }
    QString Archivo() const { return s.programa.filePath("usuario/SUPERVStockConsulta.Zolm"); }
    // Opened and shown, so that its grid has places for the mouse.
    frmStock& Mostrar(int ancho = 1400)
    {
        frmStock& w = Abrir();
        w.resize(ancho, 400);
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            qWarning("the window was not shown");
        return w;
    }
};

QStringList Cabeceras(vaSpread* g)
{
    QStringList r;
    for (int c = 1; c <= g->MaxCols(); ++c)
        r << g->GetText(c, 0);
    return r;
}

QRect CeldaCabecera(vaSpread* g, int col)
{
    int x = 0, y = 0, ancho = 0, alto = 0;
    g->GetCellPos(col, 0, &x, &y, &ancho, &alto);
    return {x, y, ancho, alto};
}

// The mouse on the header row, x in the grid's coordinates.
struct RatonCabecera {
    vaSpread* g;
    QPoint En(int x) const
    {
        return g->horizontalHeader()->viewport()->mapFrom(g, QPoint(x, CeldaCabecera(g, 1).center().y()));
    }
    void Presionar(int x, Qt::MouseButton boton = Qt::LeftButton) const
    {
        QTest::mousePress(g->horizontalHeader()->viewport(), boton, {}, En(x));
    }
    void Mover(int x) const { QTest::mouseMove(g->horizontalHeader()->viewport(), En(x)); }
    void Soltar(int x, Qt::MouseButton boton = Qt::LeftButton) const
    {
        QTest::mouseRelease(g->horizontalHeader()->viewport(), boton, {}, En(x));
    }
};

} // namespace

class PruebaStock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bandasPorAgenciaEHistoricos()
    {
        Stock st;
        frmStock& v = st.Abrir();
        vaSpread* g = v.griStock;
        QCOMPARE(g->MaxRows(), 5);
        const QColor blanco(255, 255, 255), gris(0xE0, 0xE0, 0xE0);
        const QList<QColor> esperados{blanco, blanco, gris, blanco, blanco};
        for (int f = 1; f <= 5; ++f) {
            QCOMPARE(g->Efectivo(1, f).fondo, esperados[f - 1]);
            QCOMPARE(g->Efectivo(g->MaxCols(), f).fondo, esperados[f - 1]);
            QVERIFY(g->Efectivo(2, f).bloqueada);
        }
        v.chkHistoricos->setChecked(true);
        QCOMPARE(g->MaxRows(), 6);
        QCOMPARE(g->Efectivo(1, 3).fondo, blanco);
    }

    void sinStockLaGrillaQuedaVacia()
    {
        Stock st;
        st.s.Sql("DELETE FROM ServiciosButacas WHERE ServicioId = " + st.id);
        frmStock& v = st.Abrir();
        QCOMPARE(v.griStock->MaxRows(), 0);
        v.close();
        QVERIFY(QFile::exists(st.Archivo()));
    }

    // The file as a user left it comes back byte for byte when nothing moved;
    // a header the list lacks is skipped and the others still apply.
    void elArchivoDeDisposicionVuelveIgual()
    {
        Stock st;
        const QByteArray archivo = "0\r\n\"\", 0\r\n\"Asiento\", 1\r\n\"Tipo\", 2\r\n\"NoExiste\", 3\r\n";
        Pruebas::EscribirArchivo(st.Archivo(), archivo);
        frmStock& v = st.Abrir();
        QCOMPARE(v.griStock->GetText(1, 0), QString("Asiento"));
        QCOMPARE(v.griStock->GetText(2, 0), QString("Tipo"));
        QCOMPARE(v.griStock->GetText(3, 0), QString("Agencia"));
        QCOMPARE(v.griStock->GetText(3, 1), QString("RET001"));
        v.close();
        QCOMPARE(Pruebas::LeerArchivo(st.Archivo()), archivo);
        // Moving a column rebuilds the list from the grid, and the row height goes on line 1.
        v.MoverColumna(3, 1);
        v.ReconstruirDisposicion();
        v.AltoFilas = 18.5;
        v.close();
        const QByteArray escrito = Pruebas::LeerArchivo(st.Archivo());
        QVERIFY(escrito.startsWith("18.5\r\n\"\", 0\r\n\"Agencia\", 1\r\n\"Asiento\", 2\r\n"));
        // A file that cannot be read leaves the procedure's order.
        Pruebas::EscribirArchivo(st.Archivo(), "12\r\nAsiento, x\r\n");
        frmStock& otra = st.Abrir();
        QCOMPARE(otra.griStock->GetText(1, 0), QString("Agencia"));
        QCOMPARE(otra.AltoFilas, 12.0);
    }

    void moverUnaColumna_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("orden");
        QTest::newRow("a la siguiente no cambia") << 1 << 2 << "ABCD";
        QTest::newRow("dos a la derecha") << 1 << 3 << "BACD";
        QTest::newRow("al final") << 1 << 5 << "BCDA";
        QTest::newRow("al principio") << 4 << 1 << "DABC";
    }
    void moverUnaColumna()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, orden);
        frmStock v;
        v.griStock->SetMaxRows(1);
        v.griStock->SetMaxCols(4);
        for (int c = 1; c <= 4; ++c) {
            v.griStock->SetText(c, 0, QString(QChar(u'A' + c - 1)));
            v.griStock->SetText(c, 1, QString::number(c));
            v.griStock->SetColWidth(c, c * 3);
        }
        v.griStock->Celdas(1, -1, 1, -1).SetTypeHAlign(AlineacionH::Derecha);
        v.MoverColumna(desde, hasta);
        QString r;
        for (int c = 1; c <= 4; ++c)
            r += v.griStock->GetText(c, 0);
        QCOMPARE(r, orden);
        QCOMPARE(v.griStock->MaxCols(), 4);
        const int a = int(orden.indexOf(u'A')) + 1;
        QCOMPARE(v.griStock->GetText(a, 1), QString("1"));
        QCOMPARE(v.griStock->ColWidth(a), 3.0);
        // The column's settings go with it.
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(v.griStock->Efectivo(c, 1).alineacionH, c == a ? AlineacionH::Derecha : AlineacionH::Izquierda);
    }

    // A header dragged by the mouse: the floating label over it, the marker
    // hidden on the column's own edges, and the drop.
    void arrastrarUnaCabecera_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hacia");   // a column's header; 0 right of the last one, -1 left of the grid
        QTest::addColumn<bool>("marca");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<bool>("reconstruida");
        const QString original = "Agencia Nombre Asiento Desde Hasta Tipo Usuario Liberado";
        QTest::newRow("sobre sí misma") << 2 << 2 << false << original << false;
        QTest::newRow("sobre la de su derecha") << 1 << 2 << false << original << true;
        QTest::newRow("sobre la segunda a su derecha")
            << 1 << 3 << true << "Nombre Agencia Asiento Desde Hasta Tipo Usuario Liberado" << true;
        QTest::newRow("hacia la izquierda")
            << 5 << 2 << true << "Agencia Hasta Nombre Asiento Desde Tipo Usuario Liberado" << true;
        QTest::newRow("tras la última")
            << 2 << 0 << true << "Agencia Asiento Desde Hasta Tipo Usuario Liberado Nombre" << true;
        QTest::newRow("la última tras la última") << 8 << 0 << false << original << true;
        QTest::newRow("fuera por la izquierda")
            << 3 << -1 << true << "Asiento Agencia Nombre Desde Hasta Tipo Usuario Liberado" << true;
    }
    void arrastrarUnaCabecera()
    {
        QFETCH(int, desde);
        QFETCH(int, hacia);
        QFETCH(bool, marca);
        QFETCH(QString, orden);
        QFETCH(bool, reconstruida);
        Stock st;
        frmStock& v = st.Mostrar();
        vaSpread* g = v.griStock;
        QCOMPARE(Cabeceras(g).join(' '), QString("Agencia Nombre Asiento Desde Hasta Tipo Usuario Liberado"));
        const RatonCabecera raton{g};
        const QRect celda = CeldaCabecera(g, desde);
        raton.Presionar(celda.center().x());
        QVERIFY(v.panColumnaMovil->isVisible());
        QCOMPARE(v.panColumnaMovil->text(), g->GetText(desde, 0));
        QCOMPARE(v.panColumnaMovil->property("Tag").toInt(), desde);
        QCOMPARE(v.panColumnaMovil->geometry(), QRect(celda.topLeft() + g->pos(),
                                                      QSize(celda.width(), int(std::lround(1.2 * celda.height())))));
        QVERIFY(!g->ReDraw());
        const QRect ultima = CeldaCabecera(g, g->MaxCols());
        QVERIFY(ultima.right() + 40 < g->viewport()->geometry().right());
        const int alFinal = g->viewport()->geometry().right() - 10;   // right of the middle, over no column
        const int x = hacia > 0 ? CeldaCabecera(g, hacia).center().x() : hacia == 0 ? alFinal : -5;
        raton.Mover(x - 3);
        raton.Mover(x);
        QCOMPARE(v.panMarcaColumna->isVisible(), marca);
        if (marca) {
            const int borde = hacia > 0    ? CeldaCabecera(g, hacia).x()
                              : hacia == 0 ? ultima.right() + 1
                                           : CeldaCabecera(g, 1).x();
            QVERIFY(std::abs(v.panMarcaColumna->geometry().center().x() - (g->x() + borde)) <= 1);
            QVERIFY(v.panMarcaColumna->y() > g->y() + celda.height());
        }
        if (x > 0)
            QCOMPARE(v.panColumnaMovil->x(), g->x() + x);
        raton.Soltar(x);
        QVERIFY(!v.panColumnaMovil->isVisible());
        QVERIFY(!v.panMarcaColumna->isVisible());
        QVERIFY(g->ReDraw());
        QCOMPARE(Cabeceras(g).join(' '), orden);
        QCOMPARE(v.Disposicion.size() > 1, reconstruida);
        if (reconstruida) {
            QCOMPARE(v.Disposicion.size(), 9);
            QCOMPARE(v.Disposicion[1], qMakePair(orden.section(' ', 0, 0), 1));
            QCOMPARE(v.Disposicion[8], qMakePair(orden.section(' ', -1), 8));
        }
        // The banding and the cells go with their column.
        const int agencia = int(Cabeceras(g).indexOf("Agencia")) + 1;
        QCOMPARE(g->GetText(agencia, 3), QString("ROS002"));
        QCOMPARE(g->Efectivo(agencia, 3).fondo, QColor(0xE0, 0xE0, 0xE0));
    }

    // A header that is not dragged: "Sel", any other button, or a press on
    // a column's edge (that resizes the column).
    void cabecerasQueNoSeArrastran_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("boton");
        QTest::addColumn<bool>("enElBorde");
        QTest::newRow("sel") << " sel" << int(Qt::LeftButton) << false;
        QTest::newRow("Sel") << "Sel" << int(Qt::LeftButton) << false;
        QTest::newRow("botón derecho") << "Nombre" << int(Qt::RightButton) << false;
        QTest::newRow("borde") << "Nombre" << int(Qt::LeftButton) << true;
    }
    void cabecerasQueNoSeArrastran()
    {
        QFETCH(QString, titulo);
        QFETCH(int, boton);
        QFETCH(bool, enElBorde);
        Stock st;
        frmStock& v = st.Mostrar();
        vaSpread* g = v.griStock;
        g->SetText(2, 0, titulo);
        const QStringList antes = Cabeceras(g);
        const RatonCabecera raton{g};
        const QRect celda = CeldaCabecera(g, 2);
        const auto b = Qt::MouseButton(boton);
        raton.Presionar(enElBorde ? celda.right() : celda.center().x(), b);
        QVERIFY(!v.panColumnaMovil->isVisible());
        raton.Mover(CeldaCabecera(g, 5).center().x());
        raton.Soltar(CeldaCabecera(g, 5).center().x(), b);
        QCOMPARE(Cabeceras(g), antes);
        QCOMPARE(v.Disposicion.size(), 1);
        QVERIFY(g->ReDraw());
    }

    // Out of the grid the drag scrolls one column at a time (a column cut at
    // the left edge is first shown whole), left down to the first.
    void arrastrarFueraCorreLaGrilla()
    {
        Stock st;
        frmStock& v = st.Mostrar(800);
        vaSpread* g = v.griStock;
        g->SetColWidth(-1, 30);
        g->SetLeftCol(3);
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->value() + 10);
        QCOMPARE(g->LeftCol(), 3);
        const RatonCabecera raton{g};
        raton.Presionar(CeldaCabecera(g, 4).center().x());
        QList<int> izquierdas;
        for (int i = 0; i < 4; ++i) {
            raton.Mover(-5);
            izquierdas << g->LeftCol();
        }
        QCOMPARE(izquierdas, QList<int>({3, 2, 1, 1}));
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
        raton.Mover(g->width() + 5);
        QCOMPARE(g->LeftCol(), 2);
        raton.Soltar(-5);
        QCOMPARE(Cabeceras(g).first(), QString("Desde"));
    }

    // A row the user resizes gives its height to every row and to line 1 of
    // the layout file, which brings it back; a file with 0 leaves the heights.
    void elAltoDeUnaFilaVaATodasYAlArchivo()
    {
        Stock st;
        frmStock& v = st.Mostrar();
        vaSpread* g = v.griStock;
        const double inicial = g->RowHeight(1);
        QHeaderView* cabecera = g->verticalHeader();
        const int borde = cabecera->sectionViewportPosition(1) + cabecera->sectionSize(1) - 1;
        QTest::mousePress(cabecera->viewport(), Qt::LeftButton, {}, QPoint(5, borde));
        QTest::mouseMove(cabecera->viewport(), QPoint(5, borde + 9));
        QTest::mouseRelease(cabecera->viewport(), Qt::LeftButton, {}, QPoint(5, borde + 9));
        const double alto = v.AltoFilas;
        QVERIFY(alto > inicial);
        for (int f = 1; f <= g->MaxRows(); ++f)
            QCOMPARE(g->RowHeight(f), alto);
        QCOMPARE(cabecera->sectionSize(4), cabecera->sectionSize(1));
        v.close();
        const QByteArray escrito = Pruebas::LeerArchivo(st.Archivo());
        QVERIFY(escrito.startsWith(QByteArray::number(alto) + "\r\n"));
        frmStock& otra = st.Abrir();
        QCOMPARE(otra.AltoFilas, alto);
        QCOMPARE(otra.griStock->RowHeight(5), alto);
        otra.close();
        QCOMPARE(Pruebas::LeerArchivo(st.Archivo()), escrito);
        Pruebas::EscribirArchivo(st.Archivo(), "0\r\n\"\", 0\r\n");
        QCOMPARE(st.Abrir().griStock->RowHeight(2), inicial);
    }

    // The layout is the user's own file, in the user's folder under the user
    // name with its path characters escaped; a height no row can have leaves
    // every row as tall as the grid makes it, visible.
    void elArchivoEsDelUsuarioYSusValoresSeAcotan_data()
    {
        QTest::addColumn<QByteArray>("alto");
        QTest::newRow("dos mil millones") << QByteArray("2e9");
        QTest::newRow("infinito") << QByteArray("inf");
        QTest::newRow("no es un número") << QByteArray("nan");
        QTest::newRow("negativo") << QByteArray("-12");
        QTest::newRow("más alto que la pantalla") << QByteArray("5000");
    }
    void elArchivoEsDelUsuarioYSusValoresSeAcotan()
    {
        QFETCH(QByteArray, alto);
        Stock st;
        st.s.app.Usuario = "../Otra/ana";
        const QString archivo = st.s.programa.filePath("usuario/..%2FOTRA%2FANAStockConsulta.Zolm");
        Pruebas::EscribirArchivo(archivo, alto + "\r\n\"\", 0\r\n\"Asiento\", 1\r\n");
        frmStock& v = st.Mostrar();
        vaSpread* g = v.griStock;
        QCOMPARE(g->GetText(1, 0), QString("Asiento"));
        for (int f = 1; f <= g->MaxRows(); ++f)
            QVERIFY(g->rowHeight(f - 1) > 0 && g->rowHeight(f - 1) < g->height());
        v.close();
        QVERIFY(Pruebas::LeerArchivo(archivo).startsWith("0\r\n"));
        QCOMPARE(QDir(st.s.programa.path()).entryList(QDir::Files), QStringList());
    }

    void elListadoSeImprimeAPdf()
    {
        Stock st;
        FuenteReporteAplicacion fuente(st.s.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        control.Destination = Plataforma::ControlReporte::crptToFile;
        control.PrintFileName = Plataforma::ArchivoDelPrograma("stock.pdf");
        frmStock& v = st.Abrir();
        v.ObjetoCrystal = &control;
        v.cmdImp_Click();
        QCOMPARE(control.LastErrorNumber, 0);
        QCOMPARE(control.Formulas[1], QString("fDestino = 'O''Higgins '"));
        const QString texto = Pruebas::TextoDePdf(control.PrintFileName);
        for (const char* esperado : {"Stock de Asientos", "Empresa: ZOL", "Desde Retiro hasta O'Higgins", "Usuario: SUPERV",
                                     "RET001", "ROS002", "TAN002"})
            QVERIFY2(texto.contains(QLatin1String(esperado)), esperado);
    }

    // Seats held as a count per agency stand for seats the coach has and
    // nothing else holds: not a marked seat, not one sold or reserved on a
    // stretch, never one seat twice; a count larger than the free seats
    // left lists those only. The stock window lists what the view holds.
    void elStockContadoTomaAsientosLibresDelPlano_data()
    {
        QTest::addColumn<int>("ros");   // seats counted for ROS002
        QTest::addColumn<int>("tan");   // and for TAN002
        QTest::newRow("cupos que caben") << 4 << 3;
        QTest::newRow("más cupo que asientos libres") << 100 << 2;
    }
    void elStockContadoTomaAsientosLibresDelPlano()
    {
        QFETCH(int, ros);
        QFETCH(int, tan);
        Stock st;
        const QString id = st.id;
        const QString plano = "SELECT CAST(b.Texto AS INT) FROM DistribucionesButacas b JOIN Servicios s ON s.Empresa = b.Empresa "
                              "AND s.Distribucion = b.Distribucion WHERE s.ServicioId = " + id + " AND b.Color = 16777088";
        const int asientos = st.s.Valor("SELECT count(*) FROM (" + plano + ")").toInt();
        QVERIFY(asientos > 40);
        // The last seat sold and the 45th reserved, each on a stretch only.
        st.s.Sql("DELETE FROM ServiciosButacasTramos WHERE ServicioId = " + id + "; INSERT INTO ServiciosButacasTramos VALUES ("
                 + id + ", " + QString::number(asientos) + ", 1, 2, 'V'), (" + id + ", 45, 2, 3, 'R'); UPDATE Servicios SET "
                 "Vendidos = 1 WHERE ServicioId = " + id + "; INSERT INTO ServiciosStock VALUES (" + id + ", 'TAN002', "
                 + QString::number(tan) + "), (" + id + ", 'ROS002', " + QString::number(ros) + ")");
        const int libres = asientos - 5 - 2;
        const QString contados = "SELECT Agencia, Butaca FROM ServiciosStockButacas WHERE ServicioId = " + id
                                 + " AND Historico = 0 AND Agencia IN ('ROS002', 'TAN002') AND Butaca NOT IN (3, 4, 5)";
        // ROS002 comes first, TAN002 takes what is left.
        QCOMPARE(st.s.Valor("SELECT count(*) FROM (" + contados + ") WHERE Agencia = 'ROS002'").toInt(), std::min(ros, libres));
        QCOMPARE(st.s.Valor("SELECT count(*) FROM (" + contados + ") WHERE Agencia = 'TAN002'").toInt(),
                 std::min(tan, libres - std::min(ros, libres)));
        QCOMPARE(st.s.Valor("SELECT count(*) FROM (" + contados + ") WHERE Butaca NOT IN (" + plano + ")"), QString("0"));
        QCOMPARE(st.s.Valor("SELECT count(*) FROM (" + contados + ") c JOIN ServiciosButacasTramos t ON t.ServicioId = " + id
                            + " AND t.Butaca = c.Butaca"),
                 QString("0"));
        QCOMPARE(st.s.Valor("SELECT count(*) - count(DISTINCT Butaca) FROM ServiciosStockButacas WHERE ServicioId = " + id
                            + " AND Historico = 0"),
                 QString("0"));
        frmStock& v = st.Abrir();
        QCOMPARE(v.griStock->MaxRows(), 5 + std::min(ros + tan, libres));
    }

    // The list by agency is for the row's company, not the filter's.
    void elStockPorAgenciaUsaLaEmpresaDeLaFila()
    {
        Stock st;
        frmServicioStock v;
        v.Fijar("Empresa", "ZOL").Fijar("Servicio", "1003")
            .Fijar("Fecha", QDateTime::fromString(st.fecha, "dd/MM/yyyy HH:mm").toString("MM/dd/yyyy HH:mm"));
        v.Design();
        QCOMPARE(v.griAgencias->MaxRows(), 3);
        QCOMPARE(v.griAgencias->GetText(1, 1).trimmed(), QString("RET001"));
        QCOMPARE(v.griAgencias->GetText(3, 1), QString("2"));
    }
};

ZOLM_PRUEBA(PruebaStock)
#include "tst_Stock.moc"
