// The seat stock windows: the agencies' banding, the per-user layout file
// read and written back, the printed list and the list by agency.
#include "Pruebas.h"

#include <QCheckBox>

#include "OperacionesDePrueba.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/vaSpread.h"
#include "services/eventuales/frmServicioStock.h"
#include "services/eventuales/frmStock.h"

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
    QString Archivo() const { return Plataforma::ArchivoDelPrograma("SUPERVStockConsulta.Zolm"); }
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
        v.MoverColumna(desde, hasta);
        QString r;
        for (int c = 1; c <= 4; ++c)
            r += v.griStock->GetText(c, 0);
        QCOMPARE(r, orden);
        QCOMPARE(v.griStock->MaxCols(), 4);
        const int a = int(orden.indexOf(u'A')) + 1;
        QCOMPARE(v.griStock->GetText(a, 1), QString("1"));
        QCOMPARE(v.griStock->ColWidth(a), 3.0);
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

    // The list by agency is for the row's company, not the filter's.
    void elStockPorAgenciaUsaLaEmpresaDeLaFila()
    {
        Stock st;
        MISCPROC::EmpresaSeleccionada = "RPA";
        frmServicioStock v;
        v.Fijar("Empresa", "ZOL").Fijar("Servicio", "1003")
            .Fijar("Fecha", QDateTime::fromString(st.fecha, "dd/MM/yyyy HH:mm").toString("MM/dd/yyyy HH:mm"));
        v.Design();
        QCOMPARE(v.griAgencias->MaxRows(), 3);
        QCOMPARE(v.griAgencias->GetText(1, 1).trimmed(), QString("RET001"));
        QCOMPARE(v.griAgencias->GetText(3, 1), QString("2"));
        MISCPROC::EmpresaSeleccionada.clear();
    }
};

ZOLM_PRUEBA(PruebaStock)
#include "tst_Stock.moc"
