#include <QDirIterator>
#include <QObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "Pruebas.h"
#include "ui/RegistroVentanas.h"
#include "ui/VentanasPendientes.h"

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

    // An area's test program links that area alone: every window its code
    // names that the area does not build itself has a stand-in line there.
    void cadaAreaTieneLosSuplentesQueNombra()
    {
        const QRegularExpression nombre(QStringLiteral("\"((?:frm|Frm|Fr_)[A-Za-z0-9]+)\""));
        const QRegularExpression registro(QStringLiteral("ZOLM_VENTANA\\((\\w+)\\)"));
        QSet<QString> suplentes;
        for (const DescripcionPendiente& d : VentanasPendientes())
            suplentes << QString::fromLatin1(d.Clase);
        const QString src = qEnvironmentVariable("ZOLM_FUENTES") + "/src/";
        const auto textos = [](const QString& carpeta) {
            QMap<QString, QString> t;
            QDirIterator it(carpeta, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString archivo = it.next();
                t.insert(archivo, QString::fromUtf8(Pruebas::LeerArchivo(archivo)));
            }
            return t;
        };
        QSet<QString> deLaInterfaz;
        for (const QString& texto : textos(src + "ui"))
            for (const auto& m : registro.globalMatch(texto))
                deLaInterfaz << m.captured(1);
        int areas = 0;
        for (const QString& area : QDir(src).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (QStringList{"platform", "db", "app", "ui"}.contains(area))
                continue;
            ++areas;
            const auto archivos = textos(src + area);
            QSet<QString> propias = deLaInterfaz;
            for (const QString& texto : archivos)
                for (const auto& m : registro.globalMatch(texto))
                    propias << m.captured(1);
            for (auto it = archivos.constBegin(); it != archivos.constEnd(); ++it)
                for (const auto& m : nombre.globalMatch(it.value())) {
                    const QString clase = m.captured(1);
                    if (propias.contains(clase) || it.value().contains("Conocida(\"" + clase + "\")"))
                        continue;
                    QVERIFY2(suplentes.contains(clase), qPrintable(clase + " in " + it.key()));
                }
        }
        QVERIFY(areas >= 5);
    }
};

ZOLM_PRUEBA(PruebaLeameVentanas)
#include "tst_LeameVentanas.moc"
