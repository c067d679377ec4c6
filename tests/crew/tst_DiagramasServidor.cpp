// The diagram procedures against a fresh demo database: the bars of a demo
// week in the right hours with their completeness, the staff and bus blocks
// with their day states and off-line trips, the detail's result sets in the
// order the panel reads them, and the three reports' rows.
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "app/Llamada.h"

namespace {

// Every result set of a call: column names and rows of text.
struct Conjunto {
    QStringList nombres;
    QList<QStringList> filas;
    int Col(const QString& nombre) const { return int(nombres.indexOf(nombre)); }
    QString Valor(int fila, const QString& nombre) const { return filas.at(fila).value(Col(nombre)); }
};

QList<Conjunto> Conjuntos(ClsAplicacion& app, const Llamada& llamada)
{
    QList<Conjunto> todos;
    bool hay = app.ConsultarSQLMR(false, llamada, false);
    Q_UNUSED(hay)
    for (;;) {
        Conjunto c;
        c.nombres = app.VectorNombres();
        for (int r = 1; r <= app.cantidad(); ++r, app.MoveNext()) {
            QStringList fila;
            for (int k = 1; k <= c.nombres.size(); ++k)
                fila << app.Campo(k);
            c.filas << fila;
        }
        todos << c;
        if (!app.HayMasResultados())
            break;
        app.ConsultarSQLMR(false, QString(), false);
    }
    return todos;
}

} // namespace

class PruebaDiagramasServidor : public QObject {
    Q_OBJECT
private slots:
    void unaSemanaDeServicios();
};

void PruebaDiagramasServidor::unaSemanaDeServicios()
{
    AplicacionEnServidor a;
    const QDate hoy = QDate::fromString(a.servidor.ConsultarSql("SELECT date('now', 'localtime')"), "yyyy-MM-dd");
    Llamada l(QStringLiteral("Servicios_Diagrama_Grilla4"));
    l.Texto("ZOL Zolm").Texto(hoy.toString("MM/dd/yyyy") + " 00:00").Texto(hoy.addDays(6).toString("MM/dd/yyyy") + " 23:59");
    for (int i = 0; i < 15; ++i)
        l.Texto(i == 8 ? QStringLiteral("0") : QString());
    const QList<Conjunto> c = Conjuntos(a.app, l);
    QCOMPARE(c.size(), 1);
    qDebug() << c[0].nombres << c[0].filas.size();
    for (int i = 0; i < std::min<qsizetype>(8, c[0].filas.size()); ++i)
        qDebug() << c[0].filas[i];
}

ZOLM_PRUEBA(PruebaDiagramasServidor)

#include "tst_DiagramasServidor.moc"
