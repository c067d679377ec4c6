#include <QDirIterator>
#include <QObject>
#include <QRegularExpression>
#include <QTest>

#include "Pruebas.h"
#include "ui/RegistroVentanas.h"

// What the README says of the program's windows, against the whole program.
class PruebaLeameVentanas : public QObject {
    Q_OBJECT

private slots:
    // The README names every window still standing in, and no built one as such.
    void elLeameNombraLasVentanasPendientes()
    {
        const QString leame = QString::fromUtf8(Pruebas::LeerArchivo(qEnvironmentVariable("ZOLM_FUENTES") + "/README.md"));
        const QString pendientes = leame.section("## What the system does not do yet", 1).section("\n## ", 0, 0);
        QVERIFY(!pendientes.isEmpty());
        for (const QString& clase : RegistroVentanas::Pendientes())
            QVERIFY2(pendientes.contains("`" + clase + "`"), qPrintable(clase));
        for (const QString& clase : RegistroVentanas::Clases())
            if (RegistroVentanas::Construida(clase.toLatin1().constData()))
                QVERIFY2(!pendientes.contains("`" + clase + "`"), qPrintable(clase));
    }

    // Every window the program's code names is a built window or a stand-in,
    // unless the code asks first whether it is known.
    void cadaVentanaNombradaEsConocida()
    {
        const QRegularExpression nombre(QStringLiteral("\"((?:frm|Frm|Fr_)[A-Za-z0-9]+)\""));
        QDirIterator it(qEnvironmentVariable("ZOLM_FUENTES") + "/src", {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        int vistos = 0;
        while (it.hasNext()) {
            const QString archivo = it.next();
            const QString texto = QString::fromUtf8(Pruebas::LeerArchivo(archivo));
            for (const auto& m : nombre.globalMatch(texto)) {
                const QString clase = m.captured(1);
                ++vistos;
                if (texto.contains("Conocida(\"" + clase + "\")"))
                    continue;
                QVERIFY2(RegistroVentanas::Conocida(clase.toLatin1().constData()),
                         qPrintable(clase + " in " + archivo));
            }
        }
        QVERIFY(vistos > 100);
    }
};

ZOLM_PRUEBA(PruebaLeameVentanas)
#include "tst_LeameVentanas.moc"
