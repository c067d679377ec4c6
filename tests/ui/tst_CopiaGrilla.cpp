#include "Pruebas.h"

#include "ui/CopiaGrilla.h"

#include <QApplication>
#include <QClipboard>
#include <QSet>

namespace {
// A grid with the calls the copy uses: texts by (col, row), hidden rows and
// columns, widths (0 hides).
struct GrillaDeCopia {
    QList<QStringList> filas; // row 0 is the header row; columns from 1
    QSet<int> filasOcultas, columnasOcultas;
    QHash<int, double> anchos;
    int MaxRows() const { return int(filas.size()) - 1; }
    int MaxCols() const { return filas.isEmpty() ? 0 : int(filas[0].size()); }
    bool RowHidden(int fila) const { return filasOcultas.contains(fila); }
    bool ColHidden(int col) const { return columnasOcultas.contains(col); }
    double ColWidth(int col) const { return anchos.value(col, 10); }
    QString GetText(int col, int fila) const { return filas[fila][col - 1]; }
};
} // namespace

class PruebaCopiaGrilla : public QObject {
    Q_OBJECT
    GrillaDeCopia m_grilla;
private Q_SLOTS:
    void init()
    {
        m_grilla = GrillaDeCopia{};
        m_grilla.filas = {{"Servicio", "Oculta", "Sin ancho", "Salida"},
                          {"1020", "x", "y", "22:30"},
                          {"3040", "x", "y", "21:00"},
                          {"5060", "x", "y", "06:15"}};
        m_grilla.columnasOcultas = {2};
        m_grilla.anchos = {{3, 0}};
    }

    void texto_data()
    {
        QTest::addColumn<QList<int>>("ocultas");
        QTest::addColumn<bool>("soloVisibles");
        QTest::addColumn<QString>("texto");
        QTest::newRow("todas") << QList<int>{} << true << "Servicio\tSalida\r\n1020\t22:30\r\n3040\t21:00\r\n5060\t06:15";
        QTest::newRow("fila oculta fuera") << QList<int>{2} << true << "Servicio\tSalida\r\n1020\t22:30\r\n5060\t06:15";
        QTest::newRow("ultima oculta sin salto final") << QList<int>{3} << true << "Servicio\tSalida\r\n1020\t22:30\r\n3040\t21:00";
        QTest::newRow("ocultas sin la bandera") << QList<int>{1, 2, 3} << false
                                                 << "Servicio\tSalida\r\n1020\t22:30\r\n3040\t21:00\r\n5060\t06:15";
        QTest::newRow("la cabecera siempre") << QList<int>{0, 1, 2, 3} << true << "Servicio\tSalida";
    }
    void texto()
    {
        QFETCH(QList<int>, ocultas);
        QFETCH(bool, soloVisibles);
        QFETCH(QString, texto);
        m_grilla.filasOcultas = QSet<int>(ocultas.begin(), ocultas.end());
        QCOMPARE(FuncionesVarias::TextoParaPortapapeles(m_grilla, soloVisibles), texto);
    }

    void vaAlPortapapeles()
    {
        QApplication::clipboard()->setText("anterior");
        FuncionesVarias::GrillaCopiarAlPortapapeles(m_grilla, true);
        QCOMPARE(QApplication::clipboard()->text(), FuncionesVarias::TextoParaPortapapeles(m_grilla, true));
        GrillaDeCopia vacia;
        vacia.filas = {{"A", "B"}};
        FuncionesVarias::GrillaCopiarAlPortapapeles(vacia, true);
        QCOMPARE(QApplication::clipboard()->text(), QString("A\tB"));
    }
};
ZOLM_PRUEBA(PruebaCopiaGrilla)
#include "tst_CopiaGrilla.moc"
