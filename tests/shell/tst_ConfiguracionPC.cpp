/*
 * Checks what the program verifies about the computer at startup: the operating system, the screen
 * size, the regional formats, the ODBC source and whether another copy is running. Most tests call
 * VerificarConfiguracionPC with some of its checks switched on and an environment made up by the
 * test, then compare the answer with the messages shown. The default locale and the
 * single-instance lock belong to the whole process, so they are set or released around every test.
 * The last test covers two small file helpers.
 */
#include "Pruebas.h"

#include "ui/ConfiguracionPC.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

using ConfiguracionPC::EntornoPC;

namespace {
const QString kMensajeResolucion = QStringLiteral(
    "La resolución del monitor debe estar configurada en 800x600.\r\n"
    "Si no está en esa configuración, algunas opciones del sistema pueden verse con dificultad");
const QString kMensajeOdbc = QStringLiteral("Debe sacar el check de configuración regional en la fuente ODBC");
const QString kMensajeCopia = QStringLiteral("Ya hay una copia de este programa corriendo");
} // namespace

// The four flags passed to VerificarConfiguracionPC switch on, in this order, the regional
// formats, the single-copy check, the ODBC option and the screen size. Turning on one at a time
// shows which check caused a message.
class PruebaConfiguracionPC : public QObject {
    Q_OBJECT
    QTemporaryDir m_carpeta;
    // Replaces the real screen and the real ODBC settings. The size is text in the form
    // "width,height", and an empty text means that it is unknown.
    EntornoPC Entorno(const QString& resolucion) const
    {
        return {resolucion, m_carpeta.filePath("odbc.ini")};
    }
private Q_SLOTS:
    void initTestCase()
    {
        QFile f(m_carpeta.filePath("odbc.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One source without the Regional option, one that has it and one where it holds nothing
        // but blanks.
        f.write("[GESTION]\nDriver=FreeTDS\n\n[REGIONAL]\nDriver=FreeTDS\nRegional=No\n\n[BLANCOS]\nRegional=   \n");
    }
    void init()
    {
        // Starts every test from formats unlike those the program sets, so a decimal point
        // afterwards proves that the code changed them.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // "," for decimals
    }
    // The lock would otherwise outlive the test that took it, and the test of the second copy
    // could not take it for its pretended other copy.
    void cleanup() { ConfiguracionPC::LiberarInstanciaUnica(); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void detectaElSistemaSoportado()
    {
        // Set to false first, so the true checked below must come from the call.
        ConfiguracionPC::SistemaOperativoCompatible = false;
        QVERIFY(ConfiguracionPC::DetectarSistemaOperativo());
        QVERIFY(ConfiguracionPC::SistemaOperativoCompatible);
        QCOMPARE(ConfiguracionPC::CodigoSistemaOperativo, QString("19"));
        QCOMPARE(ConfiguracionPC::AnchoProcesador, QString(sizeof(void*) == 8 ? "64" : "32"));
    }

    void resolucion_data()
    {
        QTest::addColumn<QString>("resolucion");
        QTest::addColumn<bool>("aceptada");
        QTest::newRow("800x600") << "800,600" << true;
        QTest::newRow("1024x768") << "1024,768" << true;
        QTest::newRow("1920x1080") << "1920,1080" << true;
        // Both dimensions count: the width is enough here, but 480 is below the 600 needed.
        QTest::newRow("800x480") << "800,480" << false;
        QTest::newRow("640x480") << "640,480" << false;
        // An unknown size is accepted, so a computer where it cannot be read gets no warning.
        QTest::newRow("sin dato") << "" << true;
    }
    void resolucion()
    {
        QFETCH(QString, resolucion);
        QFETCH(bool, aceptada);
        QCOMPARE(ConfiguracionPC::ResolucionAceptada(resolucion), aceptada);
        // The answer is true for the small screens too: this check warns but does not stop the
        // program.
        QVERIFY(ConfiguracionPC::VerificarConfiguracionPC(false, false, false, true, "GESTION", Entorno(resolucion)));
        QCOMPARE(Pruebas::TextosMostrados(), aceptada ? QStringList() : QStringList{kMensajeResolucion});
    }

    // A wrong display warns and the other checks still run.
    void pantallaMalaNoSaltaLosDemasControles()
    {
        // The false comes from the ODBC source, not from the screen. The name is given in small
        // letters and still matches [REGIONAL].
        QVERIFY(!ConfiguracionPC::VerificarConfiguracionPC(true, true, true, true, "regional", Entorno("640,480")));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({kMensajeResolucion, kMensajeOdbc}));
        QCOMPARE(QLocale().decimalPoint(), QString("."));
    }

    void formatosRegionalesDelPrograma()
    {
        QVERIFY(ConfiguracionPC::VerificarConfiguracionPC(true, false, false, false, "", Entorno("")));
        const QLocale formatos;
        QCOMPARE(formatos.decimalPoint(), QString("."));
        QCOMPARE(formatos.groupSeparator(), QString(","));
        QCOMPARE(formatos.currencySymbol(), QString("$"));
        QCOMPARE(formatos.toString(1234567.5, 'f', 2), QString("1,234,567.50"));
    }

    void opcionRegionalDeLaFuente_data()
    {
        QTest::addColumn<QString>("fuente");
        QTest::addColumn<bool>("sigue");
        QTest::newRow("sin la opcion") << "GESTION" << true;
        // The file says "Regional=No" and the source is refused all the same. Any value that is
        // not blank counts, whatever it says.
        QTest::newRow("con la opcion, diga lo que diga") << "Regional" << false;
        QTest::newRow("solo blancos") << "BLANCOS" << true;
        QTest::newRow("fuente que no esta") << "OTRA" << true;
    }
    void opcionRegionalDeLaFuente()
    {
        QFETCH(QString, fuente);
        QFETCH(bool, sigue);
        QCOMPARE(ConfiguracionPC::VerificarConfiguracionPC(false, false, true, false, fuente, Entorno("")), sigue);
        QCOMPARE(Pruebas::TextosMostrados(), sigue ? QStringList() : QStringList{kMensajeOdbc});
        // Without the check nothing is refused.
        QVERIFY(ConfiguracionPC::VerificarConfiguracionPC(false, false, false, false, fuente, Entorno("")));
    }

    void segundaCopiaRechazada()
    {
        {
            // The block limits the life of this lock: when it ends the other copy is gone, and the
            // calls after it can take the lock themselves.
            QLockFile otraCopia(ConfiguracionPC::RutaBloqueoInstancia());
            QVERIFY(otraCopia.tryLock(0));
            // All four checks are on, yet the answer is false after the message about the other
            // copy.
            QVERIFY(!ConfiguracionPC::VerificarConfiguracionPC(true, true, true, true, "GESTION", Entorno("800,600")));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{kMensajeCopia});
            QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().icono, vb::vbCritical);
            QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QString("Atención"));
            // The refused copy sets no formats.
            QCOMPARE(QLocale().decimalPoint(), QString(","));
        }
        // Forgets the message of the refusal, so the final check sees just what the later calls
        // show.
        Pruebas::LimpiarGanchos();
        QVERIFY(ConfiguracionPC::VerificarConfiguracionPC(false, true, false, false, "", Entorno("")));
        // This copy now holds the mark: asking again is fine, another one is refused.
        QVERIFY(ConfiguracionPC::VerificarConfiguracionPC(false, true, false, false, "", Entorno("")));
        QLockFile otra(ConfiguracionPC::RutaBloqueoInstancia());
        // The lock is refused to a second QLockFile even inside this same process, which is how
        // one process can play both copies.
        QVERIFY(!otra.tryLock(0));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void existeArchivoEIniDePC()
    {
        QVERIFY(ConfiguracionPC::ExisteArchivo(m_carpeta.filePath("odbc.ini")));
        // A folder exists but is not a file, so the answer is false; the same goes for an empty
        // path.
        QVERIFY(!ConfiguracionPC::ExisteArchivo(m_carpeta.path()));
        QVERIFY(!ConfiguracionPC::ExisteArchivo(""));
        QVERIFY(!ConfiguracionPC::ExisteArchivo(m_carpeta.filePath("no-existe")));
        const QString ini = m_carpeta.filePath("Vardel32.ini");
        // The file does not exist yet, so this call creates it along with its section. The second
        // call adds its key under the same header instead of repeating it.
        ConfiguracionPC::EscribirIni("Copyright", "Texto", "abcdef", ini);
        ConfiguracionPC::EscribirIni("Copyright", "Actualizado", "2024", ini);
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[Copyright]\r\nTexto=abcdef\r\nActualizado=2024\r\n"));
    }
};
ZOLM_PRUEBA(PruebaConfiguracionPC)
#include "tst_ConfiguracionPC.moc"
