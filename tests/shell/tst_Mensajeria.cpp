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

    QString ProgramaQueAnota()
    {
        const QString carpeta = m_tmp.path() + "/programa";
        QDir().mkpath(carpeta);
        QFile f(carpeta + "/Mensajeria.Exe");
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s' \"$1\" > \"$d/t.$$\" && mv \"$d/t.$$\" \"$d/argumentos\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        QFile::remove(carpeta + "/argumentos");
        return carpeta;
    }

private Q_SLOTS:
    void cleanupTestCase() { Plataforma::FijarCarpetaPrograma(QString()); }

    void lineaDeComandos_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperada");
        const QString b20(20, ' ');
        QTest::newRow("al inicio, sin usuario") << "SRVTRAFICO" << ""
            << "e=" + b20 + "s=SRVTRAFICO          u=" + b20 + "f=TRAFICO             l=zolm                "
               "w=secreto             b=Gestion             ";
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
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(carpeta + "/argumentos"), 60000);
        QFile anotado(carpeta + "/argumentos");
        QVERIFY(anotado.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(anotado.readAll()), basVentanas::ArgumentosMensajeria(datos, QString()));

        // A running messaging program, whatever the case of its file name, prevents a second one.
        const QString otra = m_tmp.path() + "/otra";
        QDir().mkpath(otra);
        QVERIFY(QFile::copy("/bin/sleep", otra + "/MENSAJERIA.EXE"));
        QProcess corriendo;
        corriendo.start(otra + "/MENSAJERIA.EXE", {"30"});
        QVERIFY(corriendo.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(basVentanas::MensajeriaEnEjecucion(), 60000);
        QFile::remove(carpeta + "/argumentos");
        basVentanas::IniciarMensajeria(datos, QString());
        QTest::qWait(300);
        QVERIFY(!QFile::exists(carpeta + "/argumentos"));
        corriendo.kill();
        corriendo.waitForFinished();
    }

    void programaQueFaltaNoDiceNada()
    {
        Plataforma::FijarCarpetaPrograma(m_tmp.path() + "/vacia");
        basVentanas::LanzarMensajeria(DatosMensajeria{}, QString());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaMensajeria)
#include "tst_Mensajeria.moc"
