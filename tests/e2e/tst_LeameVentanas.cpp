#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "Pruebas.h"
#include "ui/RegistroVentanas.h"
#include "ui/VentanasPendientes.h"

namespace {

// The anchors of a Markdown file's headings, as GitHub makes them: lower
// case, letters, digits, "-" and "_" kept, blanks turned into "-", and a
// repeated one numbered ("-1", "-2", ...). Fenced code holds no heading.
QSet<QString> Anclas(const QString& texto)
{
    QSet<QString> anclas;
    QMap<QString, int> vistas;
    bool enCodigo = false;
    const QRegularExpression encabezado(QStringLiteral("^#{1,6}\\s+(.*?)\\s*#*\\s*$"));
    for (const QString& linea : texto.split('\n')) {
        if (linea.trimmed().startsWith(QLatin1String("```"))) {
            enCodigo = !enCodigo;
            continue;
        }
        const auto m = encabezado.match(linea);
        if (enCodigo || !m.hasMatch())
            continue;
        QString ancla;
        for (const QChar c : m.captured(1).toLower())
            if (c.isLetterOrNumber() || c.isMark() || c == '-' || c == '_')
                ancla += c;
            else if (c == ' ')
                ancla += '-';
        const int veces = vistas[ancla]++;
        anclas << (veces ? ancla + '-' + QString::number(veces) : ancla);
    }
    return anclas;
}

// The links and pictures of a Markdown file that lead into the repository
// (not those to a web address), each as written.
QStringList EnlacesLocales(const QString& texto)
{
    const QRegularExpression enlace(QStringLiteral("\\[[^\\]]*\\]\\(([^)\\s]+)(?:\\s+\"[^\"]*\")?\\)"));
    QStringList destinos;
    for (const auto& m : enlace.globalMatch(texto)) {
        const QString destino = m.captured(1);
        if (!destino.contains(QLatin1String("://")) && !destino.startsWith(QLatin1String("mailto:")))
            destinos << destino;
    }
    return destinos;
}

// Empty when a link of the file leads to a file of the repository (and to one
// of its headings when it names one); else what is wrong with it.
QString FaltaDelEnlace(const QString& archivo, const QString& destino)
{
    const QString ruta = destino.section('#', 0, 0);
    const QString ancla = destino.section('#', 1);
    const QString objetivo =
        ruta.isEmpty() ? archivo : QDir::cleanPath(QFileInfo(archivo).absolutePath() + '/' + ruta);
    const QString raiz = QDir::cleanPath(qEnvironmentVariable("ZOLM_FUENTES"));
    if (!objetivo.startsWith(raiz + '/') || !QFileInfo::exists(objetivo))
        return destino + " in " + archivo + ": no such file";
    if (!ancla.isEmpty()
        && !Anclas(QString::fromUtf8(Pruebas::LeerArchivo(objetivo))).contains(ancla))
        return destino + " in " + archivo + ": no such heading";
    return {};
}

} // namespace

// What the README and the manual say of the program, against the whole program.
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

    // The manual is one link away: the README links every file of docs/manual,
    // each of them opens with its title and a link back, and every link and
    // picture of the README, the manual and the developer notes leads to a
    // file of the repository and to a heading of it when it names one.
    void elManualEstaEnlazadoYSusEnlacesLlevanAArchivos()
    {
        const QString fuentes = QDir::cleanPath(qEnvironmentVariable("ZOLM_FUENTES"));
        const QString leame = fuentes + "/README.md";
        const QDir manual(fuentes + "/docs/manual");
        const QStringList paginas = manual.entryList({"*.md"}, QDir::Files, QDir::Name);
        QVERIFY2(paginas.size() >= 10, qPrintable(manual.path()));
        QSet<QString> enlazadas;
        for (const QString& destino : EnlacesLocales(QString::fromUtf8(Pruebas::LeerArchivo(leame))))
            enlazadas << QDir::cleanPath(fuentes + '/' + destino.section('#', 0, 0));
        QStringList archivos{leame, fuentes + "/docs/developer.md"};
        for (const QString& pagina : paginas) {
            const QString ruta = manual.filePath(pagina);
            QVERIFY2(enlazadas.contains(ruta), qPrintable(pagina + " is not linked from the README"));
            const QString texto = QString::fromUtf8(Pruebas::LeerArchivo(ruta));
            QVERIFY2(texto.startsWith(QLatin1String("# ")), qPrintable(pagina + " opens without its title"));
            QVERIFY2(texto.section('\n', 0, 4).contains(QLatin1String("](../../README.md")),
                     qPrintable(pagina + " has no link back to the README under its title"));
            archivos << ruta;
        }
        int vistos = 0;
        for (const QString& archivo : archivos) {
            const QString texto = QString::fromUtf8(Pruebas::LeerArchivo(archivo));
            QVERIFY2(!texto.isEmpty(), qPrintable(archivo));
            for (const QString& destino : EnlacesLocales(texto)) {
                ++vistos;
                const QString falta = FaltaDelEnlace(archivo, destino);
                QVERIFY2(falta.isEmpty(), qPrintable(falta));
            }
        }
        QVERIFY(vistos > 100);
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
