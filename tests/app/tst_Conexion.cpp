// Opening and closing the one connection.

#include "AplicacionGuionada.h"

class PruebaConexion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Without a driver named by the installation the driver manager finds the
    // driver through the data source; a named driver goes in braces.
    void textoConstruido_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("by data source")
            << "" << "secreto" << "Gestion"
            << "SERVER=SRV01;DATABASE=Gestion;DSN=ZOLM;UID=trafico;PWD=secreto;APP=Zolm - Trafico";
        QTest::newRow("driver named")
            << "ODBC Driver 18 for SQL Server" << "secreto" << "Gestion"
            << "SERVER=SRV01;DATABASE=Gestion;DRIVER={ODBC Driver 18 for SQL Server};DSN=ZOLM;"
               "UID=trafico;PWD=secreto;APP=Zolm - Trafico";
        QTest::newRow("driver named in braces")
            << "{SQL server}" << "secreto" << "Gestion"
            << "SERVER=SRV01;DATABASE=Gestion;DRIVER={SQL server};DSN=ZOLM;UID=trafico;"
               "PWD=secreto;APP=Zolm - Trafico";
        // A value holding the text's delimiters cannot add or change a keyword.
        QTest::newRow("value with a semicolon")
            << "" << "a;DRIVER={Otro}" << "Gestion"
            << "SERVER=SRV01;DATABASE=Gestion;DSN=ZOLM;UID=trafico;PWD={a;DRIVER={Otro}}};"
               "APP=Zolm - Trafico";
        QTest::newRow("value with a brace")
            << "" << "secreto" << "Ges}tion"
            << "SERVER=SRV01;DATABASE={Ges}}tion};DSN=ZOLM;UID=trafico;PWD=secreto;APP=Zolm - Trafico";
    }

    void textoConstruido()
    {
        QFETCH(QString, driver);
        QFETCH(QString, password);
        QFETCH(QString, base);
        QFETCH(QString, esperado);
        Pruebas::OdbcGuion odbc;
        ClsAplicacion app(odbc);
        app.Servidor = QStringLiteral("SRV01");
        app.Base = base;
        app.FuenteODBC = QStringLiteral("ZOLM");
        app.Login = QStringLiteral("trafico");
        app.Password = password;
        app.AppName = QStringLiteral("Zolm - Trafico");
        app.DriverODBC = driver;
        QString texto;
        app.Connect(0, texto);
        QCOMPARE(texto, esperado);
        QCOMPARE(odbc.TextoConexion(), esperado);
        QVERIFY(app.ConnectSuccess);
    }

    // The report control's and the side connections' form: database first, no
    // application name.
    void textoLateral()
    {
        AjustesConexion a;
        a.Servidor = QStringLiteral("SRV01");
        a.Base = QStringLiteral("Gestion");
        a.FuenteODBC = QStringLiteral("ZOLM");
        a.Login = QStringLiteral("trafico");
        a.Password = QStringLiteral("a;b");
        a.AppName = QStringLiteral("Zolm - Trafico");
        QCOMPARE(TextoConexion(a, FormaConexion::Lateral),
                 QString("DATABASE=Gestion;SERVER=SRV01;DSN=ZOLM;UID=trafico;PWD={a;b}"));
        a.DriverODBC = QStringLiteral("FreeTDS");
        QCOMPARE(TextoConexion(a, FormaConexion::Lateral),
                 QString("DATABASE=Gestion;SERVER=SRV01;DRIVER={FreeTDS};DSN=ZOLM;UID=trafico;PWD={a;b}"));
    }

    void textoDado()
    {
        Pruebas::OdbcGuion odbc;
        ClsAplicacion app(odbc);
        app.Servidor = QStringLiteral("SRV01");
        app.DriverODBC = QStringLiteral("{ODBC Driver 18 for SQL Server}");
        QString texto = QStringLiteral("DRIVER={SQLite3};Database=/tmp/x.db");
        app.Connect(0, texto);
        QCOMPARE(texto, QString("DRIVER={SQLite3};Database=/tmp/x.db"));
        QCOMPARE(odbc.TextoConexion(), texto);
        QCOMPARE(odbc.Llamadas(),
                 QStringList({"AllocEnv", "AllocConnect", "DriverConnect(0)", "AllocStmt",
                              "SetConnectOption(104,0)"}));
        QVERIFY(app.hdbc && app.hstmt);

        QString construido;
        ClsAplicacion otra(odbc);
        otra.DriverODBC = app.DriverODBC;
        otra.Connect(0, construido);
        QVERIFY(
            construido.contains(QStringLiteral(";DRIVER={ODBC Driver 18 for SQL Server};DSN=")));
    }

    // A refused step ends Connect without a message.
    void conexionRechazada_data()
    {
        QTest::addColumn<QString>("funcion");
        QTest::newRow("environment") << "AllocEnv";
        QTest::newRow("connection") << "AllocConnect";
        QTest::newRow("driver connect") << "DriverConnect";
        QTest::newRow("statement") << "AllocStmt";
    }

    void conexionRechazada()
    {
        QFETCH(QString, funcion);
        Pruebas::OdbcGuion odbc;
        odbc.Fallar(funcion, Db::SQL_ERROR,
                    {{"08001", 17, "[OdbcGuion]SQL Server does not exist"}});
        ClsAplicacion app(odbc);
        QString texto = QStringLiteral("DSN=ZOLM");
        app.Connect(0, texto);
        QVERIFY(!app.ConnectSuccess);
        QCOMPARE(CajasMostradas(), QStringList());
        QVERIFY(!odbc.Llamadas().contains(QStringLiteral("SetConnectOption(104,0)")));
    }

    void trazaRechazadaNoImporta()
    {
        Pruebas::OdbcGuion odbc;
        odbc.Fallar(QStringLiteral("SetConnectOption"), Db::SQL_ERROR);
        ClsAplicacion app(odbc);
        QString texto = QStringLiteral("DSN=ZOLM");
        app.Connect(0, texto);
        QVERIFY(app.ConnectSuccess);
    }

    // Only a failing drop shows the driver's messages; the handles are cleared
    // in every case and ConnectSuccess stays.
    void desconexion_data()
    {
        QTest::addColumn<QString>("funcion");
        QTest::addColumn<QStringList>("cajas");
        QTest::newRow("all steps pass") << "" << QStringList();
        QTest::newRow("drop fails")
            << "FreeStmt"
            << QStringList("(HY010)  [OdbcGuion]Function sequence error|Zolm - Tráfico|16");
        QTest::newRow("disconnect fails") << "Disconnect" << QStringList();
        QTest::newRow("free connection fails") << "FreeConnect" << QStringList();
        QTest::newRow("free environment fails") << "FreeEnv" << QStringList();
    }

    void desconexion()
    {
        QFETCH(QString, funcion);
        QFETCH(QStringList, cajas);
        AplicacionGuionada a;
        if (!funcion.isEmpty())
            a.odbc.Fallar(funcion, Db::SQL_ERROR,
                          {{"HY010", 0, "[OdbcGuion]Function sequence error"}});
        a.app.Disconnect();
        QCOMPARE(CajasMostradas(), cajas);
        QCOMPARE(a.app.hdbc, nullptr);
        QCOMPARE(a.app.hstmt, nullptr);
        QVERIFY(a.app.ConnectSuccess);
        QCOMPARE(a.odbc.Llamadas(),
                 QStringList({"FreeStmt(1)", "Disconnect", "FreeConnect", "FreeEnv"}));
    }
};
ZOLM_PRUEBA(PruebaConexion)
#include "tst_Conexion.moc"
