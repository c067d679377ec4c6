// The application object over the real driver manager and the SQLite3 ODBC
// driver: the text forms come from a real driver's types.

#include <QTemporaryDir>

#include "AplicacionGuionada.h"
#include "db/OdbcNativo.h"

class PruebaAplicacionNativa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void consultaReal()
    {
        QTemporaryDir dir;
        Db::OdbcNativo odbc;
        ClsAplicacion app(odbc);
        QString texto = QStringLiteral("DRIVER={SQLite3};Database=") + dir.filePath("x.db");
        app.Connect(0, texto);
        QVERIFY(app.ConnectSuccess);

        QCOMPARE(app.EjecutarSQL(QStringLiteral(
                     "create table T (N integer, Nombre varchar(10), Importe real, Dia date, "
                     "Alta timestamp, Nota text, CHKActivo char(1), Vacio integer)")),
                 0);
        QCOMPARE(app.EjecutarSQL(
                     QStringLiteral("insert into T values (5, 'Camión', 1234.50, '2024-03-25', "
                                    "'2024-03-25 14:30:00', 'larga', 'S', NULL)")),
                 0);
        QVERIFY(app.ConsultarSQL(QStringLiteral("select * from T")));
        QCOMPARE(app.cantidad(), 1);
        const QStringList esperado{"5",          "Camión", "1234.5", "25/03/2024",
                                   "25/03/2024", "larga",  "1",      "0"};
        for (int c = 1; c <= esperado.size(); ++c)
            QCOMPARE(app.Campo(c), esperado.at(c - 1));
        QCOMPARE(CajasMostradas(), QStringList());

        app.LimpiarVectorDatos();
        QCOMPARE(app.cantidad(), 1);
        QCOMPARE(app.Campo(1), QString("1"));

        QVERIFY(!app.ConsultarSQL(QStringLiteral("select * from Inexistente")));
        QCOMPARE(CajasMostradas(),
                 QStringList("[SQLite]no such table: Inexistente (1)|Zolm - Tráfico|48"));
        app.Disconnect();
        QCOMPARE(app.hdbc, nullptr);
    }
};
ZOLM_PRUEBA(PruebaAplicacionNativa)
#include "tst_AplicacionNativa.moc"
