// The application object over the real driver manager and the SQLite3 ODBC
// driver: the text forms come from a real driver's types.

#include <QTemporaryDir>

#include "AplicacionGuionada.h"
#include "BaseDePrueba.h"
#include "db/OdbcNativo.h"

namespace {
// While it lives, the driver manager reads user data sources from a file of
// its own, naming one data source on the SQLite3 driver.
struct FuenteDePrueba {
    QTemporaryDir carpeta;
    QString base = carpeta.filePath(QStringLiteral("zolm.db"));
    QByteArray anterior = qgetenv("ODBCINI");
    bool habiaAnterior = qEnvironmentVariableIsSet("ODBCINI");
    explicit FuenteDePrueba(const QString& nombre)
    {
        const QString ini = carpeta.filePath(QStringLiteral("odbc.ini"));
        Pruebas::EscribirArchivo(ini, "[" + nombre.toUtf8() + "]\nDriver=SQLite3\nDatabase=" + base.toUtf8() + "\n");
        qputenv("ODBCINI", QFile::encodeName(ini));
    }
    ~FuenteDePrueba()
    {
        if (habiaAnterior)
            qputenv("ODBCINI", anterior);
        else
            qunsetenv("ODBCINI");
    }
};

// The application object connected to such a data source by its name.
struct AplicacionEnFuente {
    FuenteDePrueba fuente{QStringLiteral("ZOLMPRUEBA")};
    Db::OdbcNativo odbc;
    ClsAplicacion app{odbc};
    AplicacionEnFuente()
    {
        app.Base = fuente.base;
        app.FuenteODBC = QStringLiteral("ZOLMPRUEBA");
        QString texto;
        app.Connect(0, texto);
    }
    ~AplicacionEnFuente() { app.Disconnect(); }
};
} // namespace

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

        QCOMPARE(app.EjecutarSQL(Sentencia::Literal(QStringLiteral(
                     "create table T (N integer, Nombre varchar(10), Importe real, Dia date, "
                     "Alta timestamp, Nota text, CHKActivo char(1), Vacio integer)"))),
                 0);
        QCOMPARE(app.EjecutarSQL(
                     Sentencia::Literal(QStringLiteral("insert into T values (5, 'Camión', 1234.50, '2024-03-25', "
                                    "'2024-03-25 14:30:00', 'larga', 'S', NULL)"))),
                 0);
        QVERIFY(app.ConsultarSQL(Sentencia::Literal(QStringLiteral("select * from T"))));
        QCOMPARE(app.cantidad(), 1);
        const QStringList esperado{"5",          "Camión", "1234.5", "25/03/2024",
                                   "25/03/2024", "larga",  "1",      "0"};
        for (int c = 1; c <= esperado.size(); ++c)
            QCOMPARE(app.Campo(c), esperado.at(c - 1));
        QCOMPARE(CajasMostradas(), QStringList());

        app.LimpiarVectorDatos();
        QCOMPARE(app.cantidad(), 1);
        QCOMPARE(app.Campo(1), QString("1"));

        QVERIFY(!app.ConsultarSQL(Sentencia::Literal(QStringLiteral("select * from Inexistente"))));
        QCOMPARE(CajasMostradas(),
                 QStringList("[SQLite]no such table: Inexistente (1)|Zolm - Tráfico|48"));
        app.Disconnect();
        QCOMPARE(app.hdbc, nullptr);
    }

    // The INI's data source is reached through the driver manager by its name;
    // the bus-position side connection goes the same way.
    void conectaPorFuenteDeDatos()
    {
        FuenteDePrueba fuente(QStringLiteral("ZOLMPRUEBA"));
        Db::OdbcNativo odbc;
        ClsAplicacion app(odbc);
        app.Servidor = QStringLiteral("srvtrafico");
        app.Base = fuente.base;
        app.FuenteODBC = QStringLiteral("ZOLMPRUEBA");
        app.Login = QStringLiteral("trafico");
        app.Password = QStringLiteral("cla;ve");
        app.AppName = QStringLiteral("Zolm - Trafico");
        QString texto;
        app.Connect(0, texto);
        QVERIFY(app.ConnectSuccess);
        QCOMPARE(app.EjecutarSQL(Sentencia::Literal(QStringLiteral("create table T (N integer)"))), 0);
        QVERIFY(QFile::exists(fuente.base));

        // The configuration query reaches the data source (SQLite refuses its EXEC form).
        QString clave;
        QVERIFY(app.SOAPGPSInitialize(app.Servidor, app.Base, 0, QStringLiteral("k"), QString(), app.Login,
                                      app.Password, clave));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList("[SQLite]near \"EXEC\": syntax error (1)"));
        app.Disconnect();
    }

    // The driver speaks UTF-8: accented text reaches the database as such and
    // comes back whole, in values, column names, long text and messages.
    void textoAcentuadoEnAmbosSentidos()
    {
        AplicacionEnFuente a;
        ClsAplicacion& app = a.app;
        const FuenteDePrueba& fuente = a.fuente;
        QVERIFY(app.ConnectSuccess);
        QCOMPARE(app.EjecutarSQL(Sentencia::Literal(QStringLiteral("create table T (Nombre varchar(20), Año integer, Nota text)"))), 0);
        QCOMPARE(app.EjecutarSQL(Sentencia::Literal(QStringLiteral("insert into T values ('Tráfico ñ €', 1, '')"))), 0);
        QCOMPARE(ServidorPrueba::ConsultarSqlEn(fuente.base, QStringLiteral("select Nombre from T")),
                 QString("Tráfico ñ €"));

        const QString largo = QString(70000, u'ñ') + QStringLiteral("fin");
        QCOMPARE(ServidorPrueba::EjecutarSqlEn(fuente.base, "insert into T values ('Ñandú', 2, '" + largo + "')"),
                 QString());
        QVERIFY(app.ConsultarSQL(Sentencia::Literal(QStringLiteral("select Nombre, Año, Nota from T where Nombre like 'Ñand%'"))));
        QCOMPARE(app.Campo("Nombre"), QString("Ñandú"));
        QCOMPARE(app.Campo("Año"), QString("2"));
        QCOMPARE(app.Campo("Nota"), largo);
        QVERIFY(app.ConsultarSQL(Sentencia::Literal(QStringLiteral("select Año from T where Nombre = 'Tráfico ñ €'"))));
        QCOMPARE(app.Campo(1), QString("1"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());

        QVERIFY(!app.ConsultarSQL(Sentencia::Literal(QStringLiteral("select * from Camión"))));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList("[SQLite]no such table: Camión (1)"));
    }

    // The database keeps Windows-1252: a value with a character outside it is
    // refused with the standard box before it is sent, never stored as "?".
    void unCaracterFueraDeWindows1252NoSeEnvia()
    {
        AplicacionEnFuente a;
        ClsAplicacion& app = a.app;
        QVERIFY(app.ConnectSuccess);
        QCOMPARE(app.EjecutarSQL(Sentencia::Literal(QStringLiteral("create table T (Nombre varchar(20))"))), 0);
        QCOMPARE(app.EjecutarSQL(Sentencia::Literal(QStringLiteral("insert into T values ('Micro \U0001F68C 北')"))), -1);
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList("No se puede enviar el texto a la base de datos: tiene el carácter «\U0001F68C», que la "
                             "base de datos no puede guardar"));
        QCOMPARE(ServidorPrueba::ConsultarSqlEn(a.fuente.base, QStringLiteral("select count(*) from T")), QString("0"));
    }

    // A computed text column, which the driver sizes at 255, is read whole:
    // conditions of 8,000 characters, accented, with no box.
    void unaColumnaCalculadaLargaSeLeeEntera()
    {
        AplicacionEnFuente a;
        ClsAplicacion& app = a.app;
        QVERIFY(app.ConnectSuccess);
        QVERIFY(app.ConsultarSQL(Sentencia::Literal(QStringLiteral("select replace(hex(zeroblob(8000)), '00', 'ñ') || 'fin' as Condiciones, "
                                                "'corto' || '' as Otro"))));
        QCOMPARE(app.Campo("Condiciones"), QString(8000, u'ñ') + "fin");
        QCOMPARE(app.Campo("Otro"), QString("corto"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }
};
ZOLM_PRUEBA(PruebaAplicacionNativa)
#include "tst_AplicacionNativa.moc"
