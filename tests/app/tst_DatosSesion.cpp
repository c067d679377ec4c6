#include "Pruebas.h"

#include "app/DatosSesion.h"

#include <stdexcept>

class PruebaDatosSesion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void camposEmpiezanVaciosYLosFijosNoCambian()
    {
        DatosSesion s;
        QVERIFY(s.Usuario.isEmpty() && s.Legajo.isEmpty() && s.Empresa.isEmpty());
        QVERIFY(!s.PaquetesTuristicos && !s.EntornoDesarrollo && !s.RptCajaResumenDetalle);
        s.Usuario = "ANA";
        QCOMPARE(s.Usuario, QString("ANA"));
        QVERIFY(s.EmpresaNombre().isEmpty());
        QVERIFY(s.ZolmnetServidor().isEmpty() && s.ZolmnetEmpresa().isEmpty() && s.ZolmnetBase().isEmpty());
        QVERIFY(s.SOAPSessionConnectionId().isEmpty());
        QVERIFY(!s.EjecucionZolmnet());
    }

    void formatoVersion_data()
    {
        QTest::addColumn<int>("mayor");
        QTest::addColumn<int>("menor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("texto");
        QTest::newRow("ejemplo") << 3 << 5 << 17 << "3.05.00.17";
        QTest::newRow("revision 0") << 3 << 48 << 0 << "3.48.00.00";
        QTest::newRow("revision 1234") << 3 << 48 << 1234 << "3.48.12.34";
        QTest::newRow("menor de tres cifras") << 3 << 123 << 2 << "3.123.00.02";
        QTest::newRow("mayor de dos cifras") << 12 << 0 << 9999 << "12.00.99.99";
    }
    void formatoVersion()
    {
        QFETCH(int, mayor);
        QFETCH(int, menor);
        QFETCH(int, revision);
        QFETCH(QString, texto);
        QCOMPARE(DatosSesion::FormatoVersion(mayor, menor, revision), texto);
    }

    void versionDeEstaEntrega() { QCOMPARE(DatosSesion::GetVersion(), QString("3.48.00.02")); }

    void reemplazarComilla_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("dos") << "D'Angelo's" << QString("D\u00B4Angelo\u00B4s");
        QTest::newRow("sin apostrofes") << "O\"Brien ´ `" << "O\"Brien ´ `";
        QTest::newRow("vacio") << "" << "";
        QTest::newRow("solo apostrofes") << "'''" << QString("\u00B4\u00B4\u00B4");
    }
    void reemplazarComilla()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(DatosSesion::ReemplazarComilla(texto), esperado);
    }

    void meses()
    {
        const QStringList nombres = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                     "Agosto", "Setiembre", "Octubre", "Noviembre", "Diciembre"};
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(DatosSesion::Meses(m), nombres[m - 1]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, DatosSesion::Meses(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, DatosSesion::Meses(13));
    }
};
ZOLM_PRUEBA(PruebaDatosSesion)
#include "tst_DatosSesion.moc"
