/*
 * Checks the installation settings file and the builder of procedure calls. The settings tests
 * point a static path at a fresh temporary folder, then load, save and reload the file there,
 * looking at the values and at who may read them. The call tests compare the SQL text built from
 * chained arguments, and then read that text back with a small parser to show that typed text
 * cannot change the shape of the call.
 */
#include "Pruebas.h"

#include "app/ConfiguracionInstalacion.h"
#include "app/Llamada.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

class PruebaConfiguracionInstalacion : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_carpeta;
private Q_SLOTS:
    // Qt Test runs this before each test function, so none finds a file left by another. The
    // folders Zolm/Vardel32 do not exist yet, and loading or saving has to create them.
    void init()
    {
        m_carpeta = std::make_unique<QTemporaryDir>();
        ConfiguracionInstalacion::FijarRuta(m_carpeta->filePath("Zolm/Vardel32/Instalacion.ini"));
    }
    // The path is static and would otherwise outlive the test that set it.
    void cleanup() { ConfiguracionInstalacion::FijarRuta(QString()); }

    void primerInicioEscribeLaDemoSoloParaElDueno()
    {
        const QString ruta = ConfiguracionInstalacion::Ruta();
        ConfiguracionInstalacion c;
        // There is no file yet: loading succeeds, fills c with the demo values and writes the file
        // whose permissions are checked below.
        QVERIFY(ConfiguracionInstalacion::Cargar(&c));
        const auto demo = ConfiguracionInstalacion::Demo();
        QCOMPARE(c.Login, demo.Login);
        QCOMPARE(c.Password, demo.Password);
        QCOMPARE(c.CEncripcionUsuarios, demo.CEncripcionUsuarios);
        QCOMPARE(c.BasuraUsuarios, demo.BasuraUsuarios);
        QCOMPARE(c.ClaveServicioWeb, demo.ClaveServicioWeb);
        QCOMPARE(c.EmpresaMadre, demo.EmpresaMadre);
        QCOMPARE(c.ClaveMarca, QString("tambelune"));
        QVERIFY(c.DriverODBC.isEmpty());  // the demo's data source names its driver
        // Bits for user, group and others: rw------- and rwx------.
        QCOMPARE(int(QFile::permissions(ruta) & 0x0FFF), int(QFile::ReadUser | QFile::WriteUser));
        // The mask leaves out Qt's separate owner bits, which are reported beside the user bits.
        // The folder needs the execute bit as well, or its owner could not enter it.
        QCOMPARE(int(QFile::permissions(m_carpeta->filePath("Zolm/Vardel32")) & 0x0FFF),
                 int(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
    }

    // A settings file or folder others could read is closed to them at the next start.
    void unArchivoQueOtrosLeenSeCierra()
    {
        const QString ruta = ConfiguracionInstalacion::Ruta();
        // The file is saved first and opened to others afterwards, because the permissions have to
        // be wrong at the moment of loading.
        QVERIFY(ConfiguracionInstalacion::Demo().Guardar(ruta));
        const QString carpeta = m_carpeta->filePath("Zolm/Vardel32");
        QFile::setPermissions(ruta, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(carpeta, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadOther
                                           | QFile::ExeOther);
        // These must come before the load. Qt Test fails the function if an announced message
        // never arrives, so the two lines also check that both warnings are given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Instalacion.ini could be read by other users"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Vardel32 could be read by other users"));
        ConfiguracionInstalacion c;
        QVERIFY(ConfiguracionInstalacion::Cargar(&c));
        QCOMPARE(c.Login, ConfiguracionInstalacion::Demo().Login);
        QCOMPARE(int(QFile::permissions(ruta) & 0x0FFF), int(QFile::ReadUser | QFile::WriteUser));
        QCOMPARE(int(QFile::permissions(carpeta) & 0x0FFF), int(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser));
    }

    void valoresPropiosSeConservanTalCual()
    {
        ConfiguracionInstalacion propia;
        propia.Login = "sa";
        // Blanks at both ends and inner quotes are what a settings format easily loses; the next
        // value adds the separators = and ;.
        propia.Password = " con \"comillas\" y blancos ";
        propia.BasuraUsuarios = "x=y;z";
        // A line break cannot be kept in this value: it is dropped, and "otra\r\nClave" reads back
        // as "otraClave".
        propia.ClaveMarca = "otra\r\nClave";
        propia.DriverODBC = "ODBC Driver 18 for SQL Server";
        QVERIFY(propia.Guardar(ConfiguracionInstalacion::Ruta()));
        ConfiguracionInstalacion leida;
        QVERIFY(ConfiguracionInstalacion::Cargar(&leida));
        QCOMPARE(leida.Login, QString("sa"));
        QCOMPARE(leida.Password, propia.Password);
        QCOMPARE(leida.BasuraUsuarios, propia.BasuraUsuarios);
        QCOMPARE(leida.ClaveMarca, QString("otraClave"));
        QCOMPARE(leida.DriverODBC, propia.DriverODBC);
        // A field that was not set reads back empty; it is not filled in from the demo.
        QVERIFY(leida.CEncripcionUsuarios.isEmpty());
    }

    void archivoIlegibleFalla()
    {
        QVERIFY(QDir().mkpath(ConfiguracionInstalacion::Ruta())); // a folder where the file should be
        ConfiguracionInstalacion c;
        // When something is at the path but cannot be read as a file, loading reports failure and
        // does not fall back on the demo values.
        QVERIFY(!ConfiguracionInstalacion::Cargar(&c));
    }
};
ZOLM_PRUEBA(PruebaConfiguracionInstalacion)

class PruebaLlamada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formas()
    {
        // Without arguments the call has no parentheses at all.
        QCOMPARE(Llamada("Obetener_Conexion_Alternativa").Sql(), QString("{Call Obetener_Conexion_Alternativa}"));
        QCOMPARE(Llamada("P").Texto("a").Entero(1).Sql(), QString("{Call P ('a', 1)}"));
        QCOMPARE(Llamada::ConRetorno("Login4").Texto("ANA").Texto("").Sql(), QString("{?=Call Login4 ('ANA', '')}"));
        QCOMPARE(QString(Llamada("dbo.P").Numero(-2.5, 2).Nulo()), QString("{Call dbo.P (-2.50, NULL)}"));
        // Dates go month first, so 5 September is 09/05/2024, and an invalid QDate is sent as
        // 01/01/1900 instead of NULL.
        QCOMPARE(Llamada("P").Fecha(QDate(2024, 9, 5)).Fecha(QDate()).Sql(), QString("{Call P ('09/05/2024', '01/01/1900')}"));
        // Seconds are cut, not rounded: 23:05:59 gives 23:05.
        QCOMPARE(Llamada("P").FechaHora(QDateTime(QDate(2024, 12, 31), QTime(23, 5, 59))).Sql(),
                 QString("{Call P ('12/31/2024 23:05')}"));
        QCOMPARE(Llamada::Comillas("O'Higgins"), QString("'O''Higgins'"));
        QCOMPARE(Llamada::Comillas(""), QString("''"));
    }

    // Whatever is typed, the call keeps its shape: one literal per argument
    // that reads back as the typed text.
    void ningunTextoCambiaLaLlamada_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::newRow("comilla") << "O'Higgins";
        // If its quote were not doubled, the literal would end after x and the rest would read as
        // a second call.
        QTest::newRow("cierra y llama") << "x')} {Call Usuarios_Borrar ('*";
        QTest::newRow("comentario") << "'; DROP TABLE Servicios; --";
        // Four quotes become eight between the two that enclose them, and reading the pairs back
        // gives four again.
        QTest::newRow("solo comillas") << "''''";
        QTest::newRow("llaves y parentesis") << "}){?=Call";
        QTest::newRow("saltos de linea") << "a\r\n'b'\n";
        QTest::newRow("acento") << QString("D´Angelo");
        QTest::newRow("vacio") << "";
    }
    void ningunTextoCambiaLaLlamada()
    {
        QFETCH(QString, tecleado);
        // The text stands on both sides of the 7, so a literal that ended early or late would show
        // in the parts around it.
        const QString sql = Llamada("Paradas_Consulta").Texto(tecleado).Entero(7).Texto(tecleado).Sql();
        // Read the call back: literals end at a single quote not followed by another.
        QStringList literales;
        // Collects the call with a ? in place of each literal, so its shape can be compared
        // whatever the text was.
        QString fuera;
        for (qsizetype i = 0; i < sql.size(); ++i) {
            if (sql[i] != '\'') {
                fuera += sql[i];
                continue;
            }
            QString literal;
            // The first ++i steps over the opening quote.
            for (++i; i < sql.size(); ++i) {
                // The pair has to be tested before the single quote, or the first half of a
                // doubled quote would end the literal: 'O''Higgins' would stop at O.
                if (sql[i] == '\'' && i + 1 < sql.size() && sql[i + 1] == '\'') {
                    literal += '\'';
                    ++i;
                } else if (sql[i] == '\'') {
                    // Leaves i on the closing quote, and the outer loop's ++i then moves past it.
                    break;
                } else {
                    literal += sql[i];
                }
            }
            literales << literal;
            fuera += QStringLiteral("?");
        }
        QCOMPARE(fuera, QString("{Call Paradas_Consulta (?, 7, ?)}"));
        QCOMPARE(literales, QStringList({tecleado, tecleado}));
    }
};
ZOLM_PRUEBA(PruebaLlamada)

#include "tst_Instalacion.moc"
