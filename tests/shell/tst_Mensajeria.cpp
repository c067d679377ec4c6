/*
 * Checks the command line built for the messaging program and the rule that it starts only while
 * no copy of it is running. The data rows compare ArgumentosMensajeria with exact padded strings.
 * The start test puts a shell script in the program folder, lets IniciarMensajeria run it and
 * reads the arguments the script wrote down. The program folder is a process-wide setting that the
 * tests move, so it is put back once they are done.
 */
#include "Pruebas.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/ArchivosPrograma.h"
#include "ui/Programa.h"
#include "shell/basVentanas.h"

class PruebaMensajeria : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    // Returns the folder of an executable script that appends its first argument, with a newline,
    // to the file argumentos beside itself. Any log left there is deleted, so the caller starts
    // from an empty record.
    QString ProgramaQueAnota()
    {
        const QString carpeta = m_tmp.path() + "/programa";
        QDir().mkpath(carpeta);
        QFile f(carpeta + "/Mensajeria.Exe");
        f.open(QIODevice::WriteOnly);
        // One line per start, so a start the test did not expect shows beside the one it did.
        f.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/argumentos\"\n");
        f.close();
        // A file just created has no execute permission, and without it the script could not be
        // started.
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        QFile::remove(carpeta + "/argumentos");
        return carpeta;
    }

private Q_SLOTS:
    void cleanupTestCase() { Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma()); }

    void lineaDeComandos_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperada");
        const QString b20(20, ' ');
        QTest::newRow("al inicio, sin usuario") << "SRVTRAFICO" << ""
            << "e=" + b20 + "s=SRVTRAFICO          u=" + b20 + "f=TRAFICO             l=zolm                "
               "w=secreto             b=Gestion             ";
        // Each value is padded or cut to 20 characters after its two-character prefix: the 25 of
        // this server name stop at SERVIDOR-DE-VEINTICI and u= follows at once. The text of two
        // blanks counts as no text, so w= still carries the password from the data.
        QTest::newRow("servidor de 25 se corta") << "SERVIDOR-DE-VEINTICINCO-X" << "  "
            << "e=" + b20 + "s=SERVIDOR-DE-VEINTICIu=" + b20 + "f=TRAFICO             l=zolm                "
               "w=secreto             b=Gestion             ";
        QTest::newRow("texto en lugar de la clave") << "S" << "otra"
            << "e=" + b20 + "s=S                   u=" + b20 + "f=TRAFICO             l=zolm                "
               "w=otra                b=Gestion             ";
    }
    void lineaDeComandos()
    {
        QFETCH(QString, servidor);
        QFETCH(QString, texto);
        QFETCH(QString, esperada);
        DatosMensajeria datos{"", servidor, "", "TRAFICO", "zolm", "secreto", "Gestion"};
        QCOMPARE(basVentanas::ArgumentosMensajeria(datos, texto), esperada);
    }

    void arrancaSoloSiNoCorre()
    {
        const QString carpeta = ProgramaQueAnota();
        Plataforma::FijarCarpetaPrograma(carpeta);
        DatosMensajeria datos{"", "SRV", "", "TRAFICO", "zolm", "secreto", "Gestion"};
        QVERIFY(!basVentanas::MensajeriaEnEjecucion());
        basVentanas::IniciarMensajeria(datos, QString());
        const QString anotado = carpeta + "/argumentos";
        // The script writes its line some time after the start call returns, so the file is polled
        // rather than read once.
        QTRY_COMPARE_WITH_TIMEOUT(Pruebas::LeerArchivo(anotado), basVentanas::ArgumentosMensajeria(datos, QString()).toUtf8() + "\n",
                                  60000);

        // A running messaging program, whatever the case of its file name, prevents a second one.
        const QString otra = m_tmp.path() + "/otra";
        QDir().mkpath(otra);
        QVERIFY(QFile::copy("/bin/sleep", otra + "/MENSAJERIA.EXE"));
        QProcess corriendo;
        corriendo.start(otra + "/MENSAJERIA.EXE", {"30"});
        QVERIFY(corriendo.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(basVentanas::MensajeriaEnEjecucion(), 60000);
        // With the earlier line gone, a start wrongly made during the run would leave its own line
        // ahead of the last one and break the final comparison.
        QFile::remove(anotado);
        basVentanas::IniciarMensajeria(datos, QStringLiteral("mientras corre"));
        // Once it no longer runs a start goes through: its line is then the only one.
        corriendo.kill();
        QVERIFY(corriendo.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(!basVentanas::MensajeriaEnEjecucion(), 60000);
        basVentanas::IniciarMensajeria(datos, QStringLiteral("al terminar"));
        QTRY_COMPARE_WITH_TIMEOUT(Pruebas::LeerArchivo(anotado),
                                  basVentanas::ArgumentosMensajeria(datos, QStringLiteral("al terminar")).toUtf8() + "\n", 60000);
    }

    void programaQueFaltaNoDiceNada()
    {
        // The folder vacia is never created, so there is no program to launch, and the launch must
        // still show no message.
        Plataforma::FijarCarpetaPrograma(m_tmp.path() + "/vacia");
        basVentanas::LanzarMensajeria(DatosMensajeria{}, QString());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaMensajeria)
#include "tst_Mensajeria.moc"
