// The time-bar grid and how each diagram lays its rows out: the hover line,
// the column lines, the zoom limits down to one pixel, the range checks, the
// bar placement of the services, staff and bus diagrams over rows the test
// gives (clipping, bars wholly outside the hours, a later bar never painted
// over an earlier one, a bus's or a person's rows kept together), the staff
// diagram's state rows, day states and name colours, the colour rule and the
// services search's arguments.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "DiagramasDePrueba.h"
#include "TextosCortados.h"
#include "Usuario.h"
#include "crew/diagrams/frmGrillaPersonal.h"
#include "crew/diagrams/frmGrillaServicios.h"
#include "crew/diagrams/frmGrillaUnidades.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"

using namespace DiagramasDePrueba;

namespace {

const QDate kLunes(2026, 12, 14);

// The services search answered with rows "label col1 col2" (keys K0, K1, ... in order).
QString FilasServicios(const QStringList& barras)
{
    QList<QStringList> filas;
    for (int i = 0; i < barras.size(); ++i) {
        const QStringList p = barras.at(i).split(u' ');
        filas << QStringList{p.value(0), QStringLiteral("K%1").arg(i), QString(), QString(), QString(), QString(),
                             QStringLiteral("0"), QString(p.value(1)).replace(u'_', u' '),
                             QString(p.value(2)).replace(u'_', u' '), QStringLiteral("0"), QStringLiteral("0")};
    }
    return Filas({"Serv", "Cadena", "Chofer1", "Chofer2", "Azafata", "Chasis", "LlevaAzafata", "Col1", "Col2", "Fuera",
                  "VacioLinea"},
                 filas);
}

// The bus diagram answered with rows "chassis col1 col2 [fuera]".
QString FilasUnidades(const QStringList& barras)
{
    QList<QStringList> filas;
    for (int i = 0; i < barras.size(); ++i) {
        const QStringList p = barras.at(i).split(u' ');
        filas << QStringList{QStringLiteral("I") + p.value(0), p.value(0), QStringLiteral("K%1").arg(i), QStringLiteral("44"),
                             QStringLiteral("CA"), p.value(1), p.value(2), p.value(3, QStringLiteral("0"))};
    }
    return Filas({"Interno", "Chasis", "Cadena", "CantAsientos", "Calidad", "Col1", "Col2", "ServicioFuera"}, filas);
}

// The staff diagram answered with rows "person col1 col2 [pair order]".
QString FilasPersonal(const QStringList& barras)
{
    QList<QStringList> filas;
    for (int i = 0; i < barras.size(); ++i) {
        const QStringList p = barras.at(i).split(u' ');
        filas << QStringList{p.value(0), QStringLiteral("N") + p.value(0), QStringLiteral("K%1").arg(i),
                             p.value(4, QStringLiteral("1")), p.value(1), p.value(2), QStringLiteral("0"),
                             p.value(3, QStringLiteral("0"))};
    }
    return Filas({"Personal", "Nombre", "Cadena", "Orden", "Col1", "Col2", "ServicioFuera", "Pareja"}, filas);
}

// Where every key of a grid lies, "K0=row first last", by key.
QStringList Barras(const GrillaDiagrama& g, int cuantas)
{
    QStringList r;
    for (int i = 0; i < cuantas; ++i) {
        const QString donde = Donde(g, QStringLiteral("K%1").arg(i));
        if (!donde.isEmpty())
            r << QStringLiteral("K%1=%2").arg(i).arg(donde);
    }
    return r;
}

} // namespace

class PruebaDiagramasGrilla : public QObject {
    Q_OBJECT
private slots:
    void laLineaDeLaHoraNombraDiaYHora_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("linea");
        QTest::newRow("primera hora") << 1 << 2 << "Lunes 14/12/2026 - Hora: 0";
        QTest::newRow("hora 5") << 1 << 7 << "Lunes 14/12/2026 - Hora: 5";
        QTest::newRow("segundo dia") << 1 << 26 << "Martes 15/12/2026 - Hora: 0";
        QTest::newRow("ultima hora") << 1 << 169 << "Domingo 20/12/2026 - Hora: 23";
        QTest::newRow("rotulo") << 1 << 1 << "";
        QTest::newRow("K 4, columna 5") << 4 << 5 << "Lunes 14/12/2026 - Hora: 0";
        QTest::newRow("K 4, columna 29") << 4 << 29 << "Martes 15/12/2026 - Hora: 0";
        QTest::newRow("K 4, columna 34") << 4 << 34 << "Martes 15/12/2026 - Hora: 5";
        QTest::newRow("K 4, columna 4") << 4 << 4 << "";
    }
    void laLineaDeLaHoraNombraDiaYHora()
    {
        QFETCH(int, k);
        QFETCH(int, col);
        QFETCH(QString, linea);
        GrillaDiagrama g;
        QList<double> anchos(k, 0);
        g.Preparar(kLunes, 7, anchos, 1);
        QCOMPARE(g.MaxCols(), k + 24 * 7);
        QCOMPARE(g.LineaHora(col), linea);
    }

    void lasLineasMarcanSeisHorasYDias_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("solidas");
        QTest::addColumn<QString>("punteadas");
        QTest::newRow("servicios, dos dias") << 1 << 2 << "1 25" << "7 13 19 31 37 43";
        QTest::newRow("unidades, dos dias") << 4 << 2 << "4 28" << "10 16 22 34 40 46";
        QTest::newRow("un dia") << 4 << 1 << "4" << "10 16 22";
    }
    void lasLineasMarcanSeisHorasYDias()
    {
        QFETCH(int, k);
        QFETCH(int, dias);
        QFETCH(QString, solidas);
        QFETCH(QString, punteadas);
        GrillaDiagrama g;
        g.Preparar(kLunes, dias, QList<double>(k, 1), 1);
        QStringList s, p;
        for (int c = 1; c <= g.MaxCols(); ++c) {
            if (g.BordeDerecho(c) == GrillaDiagrama::Borde::Solido)
                s << QString::number(c);
            else if (g.BordeDerecho(c) == GrillaDiagrama::Borde::Punteado)
                p << QString::number(c);
        }
        QCOMPARE(s.join(u' '), solidas);
        QCOMPARE(p.join(u' '), punteadas);
        // The last column has no line.
        QCOMPARE(g.BordeDerecho(g.MaxCols()), GrillaDiagrama::Borde::Ninguno);
    }

    void elZoomTieneSusLimites()
    {
        GrillaDiagrama g;
        g.Preparar(kLunes, 2, {15}, 1);
        g.SetMaxRows(3);
        // In: doubles once from width 1, then stops above 1.
        QVERIFY(g.AcercarColumnas(1));
        QCOMPARE(g.AnchoColumna(2), 2.0);
        QVERIFY(!g.AcercarColumnas(1));
        QCOMPARE(g.AnchoColumna(g.MaxCols()), 2.0);
        // Out: halves until an hour is one pixel wide, and there it stops.
        int pasos = 0;
        while (g.AlejarColumnas())
            QVERIFY(++pasos < 20);
        QCOMPARE(g.PixelesHora(), 1);
        QVERIFY(!g.AlejarColumnas());
        // Rows: doubled while none is above 16 points, halved down to one pixel.
        for (int f = 1; f <= 3; ++f)
            g.SetAltoFila(f, 10);
        QVERIFY(g.AcercarFilas(16));
        QCOMPARE(g.AltoFila(3), 20.0);
        QVERIFY(!g.AcercarFilas(16));
        pasos = 0;
        while (g.AlejarFilas())
            QVERIFY(++pasos < 20);
        QCOMPARE(g.PixelesFila(1), 1);
        // A grid without rows has nothing to zoom.
        GrillaDiagrama vacia;
        vacia.Preparar(kLunes, 1, {15}, 1);
        QVERIFY(!vacia.AcercarFilas(16));
        QVERIFY(!vacia.AlejarFilas());
    }

    // Bars painted left to right, right to left and over others: each hour
    // cell reads the key of the last bar painted on it ("." none), and a bar
    // cut in two keeps its key on both sides.
    void lasBarrasPintadasEnCualquierOrdenGuardanSusClaves_data()
    {
        QTest::addColumn<QStringList>("barras");   // "first last key", in the order painted
        QTest::addColumn<QString>("celdas");       // columns 2 to 13
        QTest::newRow("de izquierda a derecha") << QStringList{"2 4 A", "5 7 BB", "10 11 C"} << "A,A,A,BB,BB,BB,.,.,C,C,.,.";
        QTest::newRow("de derecha a izquierda") << QStringList{"10 11 C", "5 7 BB", "2 4 A"} << "A,A,A,BB,BB,BB,.,.,C,C,.,.";
        QTest::newRow("una dentro de otra") << QStringList{"2 11 A", "5 6 B"} << "A,A,A,B,B,A,A,A,A,A,.,.";
        QTest::newRow("sobre el final de una") << QStringList{"2 6 A", "5 9 B", "12 13 C"} << "A,A,A,B,B,B,B,B,.,.,C,C";
        QTest::newRow("la misma celda dos veces") << QStringList{"3 3 A", "3 3 B"} << ".,B,.,.,.,.,.,.,.,.,.,.";
    }
    void lasBarrasPintadasEnCualquierOrdenGuardanSusClaves()
    {
        QFETCH(QStringList, barras);
        QFETCH(QString, celdas);
        GrillaDiagrama g;
        g.Preparar(kLunes, 1, {15}, 1);
        g.SetMaxRows(1);
        for (const QString& b : barras) {
            const QStringList p = b.split(u' ');
            g.PintarBloque(1, p[0].toInt(), p[1].toInt(), Qt::green, Qt::green, p[2]);
        }
        QStringList leidas;
        for (int c = 2; c <= 13; ++c)
            leidas << (g.Texto(c, 1).isEmpty() ? QStringLiteral(".") : g.Texto(c, 1));
        QCOMPARE(leidas.join(u','), celdas);
    }

    // The line after every six hours is dotted, one pixel in three from the
    // header down, in its grey; the day's line is solid black.
    void lasLineasDeSeisHorasSonDePuntos()
    {
        GrillaDiagrama g;
        g.Preparar(kLunes, 2, {15}, 2);
        g.SetMaxRows(8);
        g.resize(900, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QImage imagen = g.viewport()->grab().toImage();
        const QRect seis = g.RectanguloCelda(g.Rotulos() + 6, 1), dia = g.RectanguloCelda(g.Rotulos() + 24, 1);
        QVERIFY(seis.isValid() && dia.right() < imagen.width());
        const int arriba = seis.top(), abajo = g.RectanguloCelda(g.Rotulos() + 6, 8).bottom() - 2;
        QVERIFY(abajo - arriba > 60);
        for (int y = arriba; y <= abajo; ++y) {
            const QColor punto = imagen.pixelColor(seis.right(), y);
            QVERIFY2((punto == QColor(64, 64, 64)) == ((y - arriba) % 3 == 0), qPrintable(QString::number(y - arriba)));
            QCOMPARE(imagen.pixelColor(dia.right(), y), QColor(Qt::black));
        }
    }

    void lasBarrasSeLeenPorSuClave()
    {
        GrillaDiagrama g;
        g.Preparar(kLunes, 1, {15}, 1);
        g.SetMaxRows(2);
        g.PintarBloque(2, 3, 6, Qt::green, Qt::green, QStringLiteral("A"));
        g.PintarBloque(2, 7, 9, Qt::green, Qt::green, QStringLiteral("B"));
        int primera, ultima;
        // Two bars of one colour side by side are two bars.
        g.Extension(5, 2, &primera, &ultima);
        QCOMPARE(QPair(primera, ultima), QPair(3, 6));
        g.Extension(8, 2, &primera, &ultima);
        QCOMPARE(QPair(primera, ultima), QPair(7, 9));
        g.Extension(12, 2, &primera, &ultima);
        QCOMPARE(QPair(primera, ultima), QPair(0, 0));
        QVERIFY(!g.Libre(2, 6, 7));
        QVERIFY(g.Libre(2, 10, 25));
        // Recolouring keeps the keys.
        g.Recolorear(2, 3, 6, Qt::red, Qt::red);
        QCOMPARE(g.Fondo(4, 2), QColor(Qt::red));
        QCOMPARE(g.Texto(4, 2), QStringLiteral("A"));
        QCOMPARE(g.Fondo(8, 2), QColor(Qt::green));
        QCOMPARE(g.Fondo(12, 2), QColor(Qt::white));
    }

    void unRangoEsDeUnMesComoMucho_data()
    {
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QString>("falla");
        const QString mes = "El rango de fechas no puede ser mayor a un mes";
        QTest::newRow("un mes justo") << QDate(2027, 1, 15) << QDate(2027, 2, 15) << "";
        QTest::newRow("un dia de mas") << QDate(2027, 1, 15) << QDate(2027, 2, 16) << mes;
        QTest::newRow("fin de enero a fin de febrero") << QDate(2027, 1, 31) << QDate(2027, 2, 28) << "";
        QTest::newRow("fin de enero a marzo") << QDate(2027, 1, 31) << QDate(2027, 3, 1) << mes;
        QTest::newRow("un dia") << QDate(2027, 1, 15) << QDate(2027, 1, 15) << "";
        QTest::newRow("al reves") << QDate(2027, 1, 15) << QDate(2027, 1, 14)
                                  << "La Fecha Desde no puede ser mayor que la Fecha Hasta";
    }
    void unRangoEsDeUnMesComoMucho()
    {
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QString, falla);
        QCOMPARE(DiagramaAsignacion::RevisarRango(desde, hasta), falla);
        // The bus diagram, the range typed in it, searches only what passes, and says why not.
        Sesion s;
        int llamadas = 0;
        Sustituto grilla(QStringLiteral("Unidades_Diagrama_Grilla2(@Empresa, @FechaDesde, @FechaHasta)"),
                         [&llamadas](Servidor::Contexto& c) {
                             ++llamadas;
                             c.Ejecutar(FilasUnidades({}));
                         });
        frmGrillaUnidades d;
        d.Cargar();
        QVERIFY(Usuario::Mostrar(&d));
        QVERIFY(Usuario::EscribirSobre(d.Te_fec_desde, desde.toString(QStringLiteral("ddMMyyyy"))));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(d.TE_fec_hasta, hasta.toString(QStringLiteral("ddMMyyyy"))));
        QVERIFY(Usuario::Tab());
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(d.B_Buscar));
        QCOMPARE(llamadas, falla.isEmpty() ? 1 : 0);
        QCOMPARE(Pruebas::TextosMostrados(), falla.isEmpty() ? QStringList() : QStringList{falla});
        if (falla.isEmpty())
            QCOMPARE(d.Grilla->MaxCols(), 4 + 24 * (int(desde.daysTo(hasta)) + 1));
    }

    void elDiagramaDeServiciosColocaSusBarras_data()
    {
        QTest::addColumn<QStringList>("barras");
        QTest::addColumn<QStringList>("donde");
        QTest::addColumn<int>("filas");
        // One day: hour columns 2 to 25.
        QTest::newRow("un rotulo por fila, un renglon vacio antes de cada uno")
            << QStringList{"A 2 5", "A 8 10", "B 3 4"} << QStringList{"K0=2 2 5", "K1=2 8 10", "K2=4 3 4"} << 5;
        QTest::newRow("una barra encima de otra baja de fila")
            << QStringList{"A 2 5", "A 4 8"} << QStringList{"K0=2 2 5", "K1=3 4 8"} << 4;
        QTest::newRow("una barra que empieza libre pero pisa otra baja de fila")
            << QStringList{"A 6 9", "A 2 7"} << QStringList{"K0=2 6 9", "K1=3 2 7"} << 4;
        QTest::newRow("las filas de un rotulo quedan juntas")
            << QStringList{"A 2 5", "B 2 5", "A 3 6"} << QStringList{"K0=2 2 5", "K1=5 2 5", "K2=3 3 6"} << 6;
        QTest::newRow("recortes a las horas") << QStringList{"A -3 4", "A 20 40"} << QStringList{"K0=2 2 4", "K1=2 20 25"} << 3;
        QTest::newRow("ambas negativas no pinta ni ocupa fila") << QStringList{"A -5 -1"} << QStringList{} << 1;
        QTest::newRow("toda antes de las horas") << QStringList{"A -5 1"} << QStringList{} << 1;
        QTest::newRow("toda despues de las horas") << QStringList{"A 30 40"} << QStringList{} << 1;
        QTest::newRow("fin antes que el comienzo") << QStringList{"A 10 5"} << QStringList{"K0=2 2 5"} << 3;
    }
    void elDiagramaDeServiciosColocaSusBarras()
    {
        QFETCH(QStringList, barras);
        QFETCH(QStringList, donde);
        QFETCH(int, filas);
        Sesion s;
        const QString sql = FilasServicios(barras);
        Sustituto grilla(QStringLiteral("Servicios_Diagrama_Grilla4(@Empresa, @FechaDesde, @FechaHasta, @Servicio, @RegionOrigen, "
                                        "@RegionDestino, @ParadaOrigen, @ParadaDestino, @ParadaPasaPor, @Linea, @Estado, "
                                        "@FiltroGeografico, @VaciosLinea, @Refuerzos, @Pool, @FueraLinea, @Grupo, @Agencia)"),
                         [sql](Servidor::Contexto& c) { c.Ejecutar(sql); });
        frmGrillaServicios d;
        d.Cargar();
        Rango(d, kLunes, kLunes);
        d.chkTodos->setChecked(true);
        d.Buscar();
        QCOMPARE(Barras(*d.Grilla, int(barras.size())), donde);
        QCOMPARE(d.Grilla->MaxRows(), filas);
        // Row 1 stays empty; every bar's row carries its label.
        QCOMPARE(d.Grilla->Texto(1, 1), QString());
        for (const QString& b : donde) {
            const int fila = b.section(u'=', 1).section(u' ', 0, 0).toInt();
            QVERIFY(!d.Grilla->Texto(1, fila).isEmpty());
        }
    }

    void unNumeroQueNoLeeSeInformaUnaVez()
    {
        Sesion s;
        const QString sql = FilasServicios({"A 2 5", "B x 7", "C 3 y"});
        Sustituto grilla(QStringLiteral("Servicios_Diagrama_Grilla4(@Empresa, @FechaDesde, @FechaHasta, @Servicio, @RegionOrigen, "
                                        "@RegionDestino, @ParadaOrigen, @ParadaDestino, @ParadaPasaPor, @Linea, @Estado, "
                                        "@FiltroGeografico, @VaciosLinea, @Refuerzos, @Pool, @FueraLinea, @Grupo, @Agencia)"),
                         [sql](Servidor::Contexto& c) { c.Ejecutar(sql); });
        frmGrillaServicios d;
        d.Cargar();
        Rango(d, kLunes, kLunes);
        d.chkTodos->setChecked(true);
        d.Buscar();
        QCOMPARE(Barras(*d.Grilla, 3), QStringList{"K0=2 2 5"});
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"2 filas del diagrama llegaron con números no válidos y no se muestran."});
    }

    // The hour columns as the server writes them, read as whole numbers
    // ("_" a blank): blanks, a sign and leading zeros read; ten digits
    // still read; a number past an int, a fraction, a sign alone or a blank
    // is none and is told.
    void lasColumnasDeUnaBarraSeLeenComoNumeros_data()
    {
        QTest::addColumn<QString>("col1");
        QTest::addColumn<QString>("col2");
        QTest::addColumn<QString>("donde");   // empty: no bar
        QTest::newRow("con blancos") << "_3_" << "__6" << "2 3 6";
        QTest::newRow("con signo") << "+3" << "+6" << "2 3 6";
        QTest::newRow("con ceros a la izquierda") << "0003" << "000000006" << "2 3 6";
        QTest::newRow("diez cifras") << "3" << "0000000006" << "2 3 6";
        QTest::newRow("negativa, desde el principio") << "-5" << "6" << "2 2 6";
        QTest::newRow("más que un entero") << "3" << "99999999999" << "";
        QTest::newRow("con decimales") << "3" << "6.0" << "";
        QTest::newRow("un signo solo") << "+" << "6" << "";
        QTest::newRow("en blanco") << "3" << "_" << "";
    }
    void lasColumnasDeUnaBarraSeLeenComoNumeros()
    {
        QFETCH(QString, col1);
        QFETCH(QString, col2);
        QFETCH(QString, donde);
        Sesion s;
        const QString sql = FilasServicios({"A " + col1 + ' ' + col2});
        Sustituto grilla(QStringLiteral("Servicios_Diagrama_Grilla4(@Empresa, @FechaDesde, @FechaHasta, @Servicio, @RegionOrigen, "
                                        "@RegionDestino, @ParadaOrigen, @ParadaDestino, @ParadaPasaPor, @Linea, @Estado, "
                                        "@FiltroGeografico, @VaciosLinea, @Refuerzos, @Pool, @FueraLinea, @Grupo, @Agencia)"),
                         [sql](Servidor::Contexto& c) { c.Ejecutar(sql); });
        frmGrillaServicios d;
        d.Cargar();
        Rango(d, kLunes, kLunes);
        d.chkTodos->setChecked(true);
        d.Buscar();
        QCOMPARE(Barras(*d.Grilla, 1), donde.isEmpty() ? QStringList() : QStringList{"K0=" + donde});
        QCOMPARE(Pruebas::TextosMostrados(),
                 donde.isEmpty() ? QStringList{"1 filas del diagrama llegaron con números no válidos y no se muestran."}
                                 : QStringList());
    }

    void elDiagramaDeUnidadesColocaSusBarras_data()
    {
        QTest::addColumn<QStringList>("barras");
        QTest::addColumn<QStringList>("donde");
        QTest::addColumn<int>("filas");
        // One day: hour columns 5 to 28; a bar of hours h1..h2 comes as Col h + 2.
        QTest::newRow("el primer interno en la fila 2, sin fila al final")
            << QStringList{"C1 999 999"} << QStringList{} << 2;
        QTest::newRow("3 a 8 y 9 a 12 en dos filas")
            << QStringList{"C1 5 10", "C1 11 14"} << QStringList{"K0=2 8 13", "K1=3 14 17"} << 3;
        QTest::newRow("3 a 8 y 10 a 12 en una")
            << QStringList{"C1 5 10", "C1 12 14"} << QStringList{"K0=2 8 13", "K1=2 15 17"} << 2;
        QTest::newRow("0 a 10 pinta de 5 a 13") << QStringList{"C1 0 10"} << QStringList{"K0=2 5 13"} << 2;
        QTest::newRow("negativas no pinta ni agrega") << QStringList{"C1 -5 -1"} << QStringList{} << 0;
        QTest::newRow("999 agrega un renglon vacio y el del interno")
            << QStringList{"C1 5 10", "C2 999 999"} << QStringList{"K0=2 8 13"} << 4;
        QTest::newRow("hasta la ultima columna") << QStringList{"C1 20 40"} << QStringList{"K0=2 23 28"} << 2;
        QTest::newRow("los renglones de un interno quedan juntos")
            << QStringList{"C1 5 10", "C2 5 10", "C1 6 12"} << QStringList{"K0=2 8 13", "K1=5 8 13", "K2=3 9 15"} << 5;
        QTest::newRow("toda despues de las horas") << QStringList{"C1 30 40"} << QStringList{} << 0;
    }
    void elDiagramaDeUnidadesColocaSusBarras()
    {
        QFETCH(QStringList, barras);
        QFETCH(QStringList, donde);
        QFETCH(int, filas);
        Sesion s;
        const QString sql = FilasUnidades(barras);
        Sustituto grilla(QStringLiteral("Unidades_Diagrama_Grilla2(@Empresa, @FechaDesde, @FechaHasta)"),
                         [sql](Servidor::Contexto& c) { c.Ejecutar(sql); });
        frmGrillaUnidades d;
        d.Cargar();
        Rango(d, kLunes, kLunes);
        d.Buscar();
        QCOMPARE(Barras(*d.Grilla, int(barras.size())), donde);
        QCOMPARE(d.Grilla->MaxRows(), filas);
        // Every row of a bus carries its labels; the row before a bus is empty.
        for (int f = 1; f <= d.Grilla->MaxRows(); ++f) {
            const bool conBarras = d.Grilla->TieneBarras(f);
            if (conBarras)
                QCOMPARE(d.Grilla->Texto(1, f), QStringLiteral("I") + d.Grilla->Texto(4, f));
        }
        if (filas > 0)
            QCOMPARE(d.Grilla->Texto(4, 1), QString());
    }

    void elDiagramaDeUnidadesEligeSuBarra()
    {
        Sesion s;
        const QString sql = FilasUnidades({"C1 5 10 1", "C1 12 14"});
        Sustituto grilla(QStringLiteral("Unidades_Diagrama_Grilla2(@Empresa, @FechaDesde, @FechaHasta)"),
                         [sql](Servidor::Contexto& c) { c.Ejecutar(sql); });
        int detalles = 0;
        Sustituto detalle(QStringLiteral("Unidades_Diagrama_Consulta2(@Cadena, @Empresa)"), [&detalles](Servidor::Contexto& c) {
            ++detalles;
            c.Ejecutar(QStringLiteral("SELECT '1001' AS lblServicio, '0' AS lblFueraDeLinea"));
        });
        frmGrillaUnidades d;
        d.Cargar();
        Rango(d, kLunes, kLunes);
        d.Buscar();
        // A leading column does nothing.
        d.Grilla->SetActiveCell(1, 2);
        QCOMPARE(detalles, 0);
        QVERIFY(!d.cmdAsignarInterno->isEnabled());
        // An off-line bar: its colour says so, until the detail says otherwise.
        d.Grilla->SetActiveCell(9, 2);
        QCOMPARE(detalles, 1);
        QCOMPARE(d.lblInfo->text(), QStringLiteral("K0"));
        QCOMPARE(d.lblFueraDeLinea->text(), QStringLiteral("0"));
        QVERIFY(d.cmdAsignarInterno->isEnabled() && d.cmdAsignarPersonal->isEnabled());
        // Another cell of the same bar asks nothing.
        d.Grilla->SetActiveCell(12, 2);
        QCOMPARE(detalles, 1);
        // The other bar is green, not the off-line shade.
        d.Grilla->SetActiveCell(16, 2);
        QCOMPARE(detalles, 2);
        QCOMPARE(d.Grilla->Fondo(16, 2), d.ColorBarra);
        QCOMPARE(d.Grilla->Fondo(9, 2), d.ColorBarraFueraDeLinea);
        // A free cell: nothing selected.
        d.Grilla->SetActiveCell(25, 2);
        QCOMPARE(detalles, 2);
        QVERIFY(!d.cmdAsignarInterno->isEnabled() && !d.cmdAsignarPersonal->isEnabled());
        QCOMPARE(d.ClaveCargada, QString());
        QCOMPARE(d.grdCaminos->MaxRows(), 0);
        // The hover help: 20 characters from the 24th of the key.
        QCOMPARE(d.lblServicio->text(), QString());
    }

    void elDiagramaDePersonalArmaSusBloques()
    {
        Sesion s;
        // P1 with two bars that overlap; P2 without bars; P3 only by a bar.
        const QString filas = FilasPersonal({"P1 999 999 3 1", "P1 2 5 3 1", "P1 4 7 3 1", "P2 999 999 3 1", "P3 10 12 0 2"});
        const QString estados = Filas({"Legajo", "Color", "Fecha", "Descripcion"},
                                      {{"P1", "16763080", "15/12/2026", "Franco"},
                                       {"P2", "8454143", "13/12/2026", "Vacaciones"},
                                       {"P9", "8454143", "14/12/2026", "Vacaciones"}});
        QStringList empresas;
        const auto responder = [&, filas, estados](Servidor::Contexto& c) {
            empresas << c.Variable("@Empresa").ATexto();
            c.Ejecutar(filas);
            c.Ejecutar(estados);
        };
        Sustituto disenio(QStringLiteral("frmGrillaPersonal_Design2(@Empresa, @FechaDesde, @FechaHasta)"),
                          [responder](Servidor::Contexto& c) {
                              c.Ejecutar(QStringLiteral("SELECT 'Trabajo' AS EstadoPorDefecto"));
                              responder(c);
                          });
        Sustituto grilla(QStringLiteral("Personal_Diagrama_Grilla4(@Empresa, @FechaDesde, @FechaHasta)"), responder);
        frmGrillaPersonal d;
        d.lblEmpresa->setText(QStringLiteral("(Todas)"));
        Rango(d, kLunes, kLunes.addDays(1));
        d.Buscar();
        GrillaDiagrama& g = *d.Grilla;
        QCOMPARE(d.TextoEstadoPorDefecto, QStringLiteral("Trabajo"));
        // P1: two bar rows and its state row; P2: one and its state row; P3 likewise.
        QCOMPARE(g.MaxRows(), 7);
        const QStringList personas = {"P1", "P1", "", "P2", "", "P3", ""};
        for (int f = 1; f <= 7; ++f) {
            QCOMPARE(g.Texto(4, f), personas[f - 1]);
            QCOMPARE(d.EsFilaEstado(f), personas[f - 1].isEmpty());
            QCOMPARE(g.AltoFila(f), d.EsFilaEstado(f) ? 5.0 : 10.0);
        }
        QCOMPARE(Barras(g, 5), (QStringList{"K1=1 5 8", "K2=2 7 10", "K4=6 13 15"}));
        // The state of the second day on P1's state row; a day before the
        // range and a person without a block paint nothing.
        QCOMPARE(g.Texto(29, 3), QStringLiteral("Franco"));
        QCOMPARE(g.Fondo(52, 3), ColorDeWindows(16763080));
        QCOMPARE(g.Texto(28, 3), QString());
        for (int c = 5; c <= g.MaxCols(); ++c)
            QCOMPARE(g.Texto(c, 5), QString());
        // Free cells of a bar row are grey, of a state row white.
        QCOMPARE(g.Fondo(20, 1), d.ColorCeldaLibre);
        QCOMPARE(g.Fondo(20, 7), QColor(Qt::white));
        // Pair 3 in the first pair colour down to its state rows; P3, no pair and order 2, pink.
        QCOMPARE(g.Fondo(1, 1), QColor(212, 255, 255));
        QCOMPARE(g.Fondo(1, 5), QColor(212, 255, 255));
        QCOMPARE(g.Fondo(1, 6), QColor(252, 212, 212));
        // The design call and the search take the board's company as the search had it.
        QCOMPARE(empresas, QStringList{"(Todas)"});
    }

    // At the height the diagram opens with, a person with two bars shows
    // the name whole on each of its rows, as wide and as tall as it is.
    void losNombresSeLeenEnterosAlAltoDeApertura()
    {
        Sesion s;
        const QString nombre = QStringLiteral("Domínguez Etcheverry, Rubén Darío");
        const QString filas = Filas({"Personal", "Nombre", "Cadena", "Orden", "Col1", "Col2", "ServicioFuera", "Pareja"},
                                    {{"1157", nombre, "K0", "1", "999", "999", "0", "0"},
                                     {"1157", nombre, "K1", "1", "2", "5", "0", "0"},
                                     {"1157", nombre, "K2", "1", "4", "7", "0", "0"}});
        const QString estados = Filas({"Legajo", "Color", "Fecha", "Descripcion"}, {});
        Sustituto disenio(QStringLiteral("frmGrillaPersonal_Design2(@Empresa, @FechaDesde, @FechaHasta)"),
                          [filas, estados](Servidor::Contexto& c) {
                              c.Ejecutar(QStringLiteral("SELECT 'Trabajo' AS EstadoPorDefecto"));
                              c.Ejecutar(filas);
                              c.Ejecutar(estados);
                          });
        Sustituto grilla(QStringLiteral("Personal_Diagrama_Grilla4(@Empresa, @FechaDesde, @FechaHasta)"),
                         [filas, estados](Servidor::Contexto& c) {
                             c.Ejecutar(filas);
                             c.Ejecutar(estados);
                         });
        frmGrillaPersonal d;
        Abrir(d, kLunes, kLunes.addDays(1));
        QVERIFY(Usuario::Mostrar(&d));
        GrillaDiagrama& g = *d.Grilla;
        QCOMPARE(g.MaxRows(), 3);
        const QFontMetrics medida(g.font());
        for (int f = 1; f <= 2; ++f)
            QVERIFY2(g.PixelesFila(f) >= medida.height(),
                     qPrintable(QStringLiteral("row %1: %2 of %3 px").arg(f).arg(g.PixelesFila(f)).arg(medida.height())));
        const QStringList pintados = TextosCortados::Pintados(g.viewport());
        QVERIFY2(pintados.count(nombre) == 2, qPrintable(pintados.join("|")));
        QCOMPARE(TextosCortados::Elididos(g.viewport()).join(" | "), QString());
    }

    // Typed on the staff diagram, a name or the beginning of a file number
    // takes the grid to that person, far down the list, and shows what was
    // typed; Backspace takes a letter back, Escape clears the search and
    // only then is the window's cancel.
    void escribirUnNombreOUnLegajoLlevaALaPersona_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("persona");   // file number of the row reached; empty: where it was
        QTest::newRow("un apellido") << "gime" << "1157";
        QTest::newRow("un nombre con acento") << "RUBÉN" << "1180";
        QTest::newRow("el comienzo de un legajo") << "118" << "1180";
        QTest::newRow("uno que no está") << "xyz" << "";
    }
    void escribirUnNombreOUnLegajoLlevaALaPersona()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, persona);
        Sesion s;
        // Sixty people, each with a bar; the ones sought near the end.
        QList<QStringList> registros;
        for (int i = 0; i < 60; ++i) {
            const QString legajo = QString::number(1100 + i);
            const QString nombre = legajo == "1157" ? QStringLiteral("Giménez, Gustavo")
                                 : legajo == "1180" ? QStringLiteral("Domínguez, Rubén Darío")
                                                    : QStringLiteral("Persona %1, Demo").arg(i);
            registros << QStringList{legajo, nombre, "K" + legajo, "1", "999", "999", "0", "0"}
                      << QStringList{legajo, nombre, "B" + legajo, "1", "2", "5", "0", "0"};
        }
        registros << QStringList{"1180", "Domínguez, Rubén Darío", "K1180b", "1", "2", "5", "0", "0"};
        const QString filas = Filas({"Personal", "Nombre", "Cadena", "Orden", "Col1", "Col2", "ServicioFuera", "Pareja"}, registros);
        const QString estados = Filas({"Legajo", "Color", "Fecha", "Descripcion"}, {});
        Sustituto disenio(QStringLiteral("frmGrillaPersonal_Design2(@Empresa, @FechaDesde, @FechaHasta)"),
                          [filas, estados](Servidor::Contexto& c) {
                              c.Ejecutar(QStringLiteral("SELECT 'Trabajo' AS EstadoPorDefecto"));
                              c.Ejecutar(filas);
                              c.Ejecutar(estados);
                          });
        Sustituto grilla(QStringLiteral("Personal_Diagrama_Grilla4(@Empresa, @FechaDesde, @FechaHasta)"),
                         [filas, estados](Servidor::Contexto& c) {
                             c.Ejecutar(filas);
                             c.Ejecutar(estados);
                         });
        frmGrillaPersonal d;
        Abrir(d, kLunes, kLunes.addDays(1));
        QVERIFY(Usuario::Mostrar(&d));
        GrillaDiagrama& g = *d.Grilla;
        QVERIFY(g.MaxRows() > 120);
        // A click on the first person's name, then the keys.
        QVERIFY(Usuario::Clic(g.viewport(), g.RectanguloCelda(1, 1).center()));
        const int antes = g.ActiveRow();
        QVERIFY(Usuario::Teclear(teclas));
        QCOMPARE(d.lblBusqueda->text(), teclas);
        if (persona.isEmpty()) {
            QCOMPARE(g.ActiveRow(), antes);
        } else {
            const int fila = g.ActiveRow();
            QCOMPARE(g.Texto(4, fila), persona);
            // Its first row, in sight.
            QVERIFY(fila == 1 || g.Texto(4, fila - 1) != persona);
            const QRect celda = g.RectanguloCelda(1, fila);
            QVERIFY2(celda.top() >= 0 && celda.bottom() < g.viewport()->height(),
                     qPrintable(QStringLiteral("row %1 at %2..%3 of %4").arg(fila).arg(celda.top()).arg(celda.bottom())
                                    .arg(g.viewport()->height())));
        }
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Backspace)));
        QCOMPARE(d.lblBusqueda->text(), teclas.chopped(1));
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
        QCOMPARE(d.lblBusqueda->text(), QString());
        QVERIFY(d.isVisible());
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
        QTRY_VERIFY(!d.isVisible());
    }
};

ZOLM_PRUEBA(PruebaDiagramasGrilla)

#include "tst_DiagramasGrilla.moc"
