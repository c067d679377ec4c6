#include "Pruebas.h"

#include "ui/Programa.h"
#include "ui/Ventana.h"
#include "ui/VentanaPendiente.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "app/ConfiguracionInstalacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ArchivosUsuario.h"
#include "platform/RelojSistema.h"
#include "server/engine/Sesion.h"

namespace Pruebas {

namespace {
struct Entrada {
    const char* nombre;
    Fabrica fabrica;
};
std::vector<Entrada>& Registro()
{
    static std::vector<Entrada> registro;
    return registro;
}
int g_preparadas = 0;  // test functions prepared by AntesDeCadaPrueba
QString g_carpetaDelPrograma;  // the program's folder of the class running

// A folder only its owner reaches.
void CrearPrivada(const QString& carpeta)
{
    QDir().mkpath(carpeta);
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The user's folders and the program's folder of one test class, so classes
// running side by side, one after another in one program or in any order
// share none of them: what one writes (settings, grid layouts, Reportes.Zolm,
// the INI file) another never reads.
void PrepararCarpetasDeClase(const QString& raiz)
{
    const auto fijar = [&](const char* variable, const QString& carpeta) {
        CrearPrivada(carpeta);
        qputenv(variable, QFile::encodeName(carpeta));
    };
    fijar("HOME", raiz);
    fijar("XDG_DATA_HOME", raiz + QStringLiteral("/datos"));
    fijar("XDG_CONFIG_HOME", raiz + QStringLiteral("/config"));
    fijar("XDG_CACHE_HOME", raiz + QStringLiteral("/cache"));
    // The single-instance lock lives in the runtime folder.
    fijar("XDG_RUNTIME_DIR", raiz + QStringLiteral("/ejecucion"));
    g_carpetaDelPrograma = raiz + QStringLiteral("/programa");
    CrearPrivada(g_carpetaDelPrograma);
    Plataforma::FijarCarpetaPrograma(g_carpetaDelPrograma);
    Plataforma::FijarCarpetaUsuario(QString());
    ConfiguracionInstalacion::FijarRuta(QString());
}

std::map<QByteArray, Ayudante>& Ayudantes()
{
    static std::map<QByteArray, Ayudante> ayudantes;
    return ayudantes;
}
constexpr const char* kVariableAyudante = "ZOLM_AYUDANTE";

int CorrerAyudante(const QByteArray& nombre, int argc, char** argv)
{
    QApplication app(argc, argv);
    const auto it = Ayudantes().find(nombre);
    if (it == Ayudantes().end()) {
        std::fprintf(stderr, "no test helper is named %s\n", nombre.constData());
        return 2;
    }
    QStringList argumentos = QCoreApplication::arguments();
    argumentos.removeFirst();
    return it->second(argumentos);
}

// Calls the embedded server refused for their arguments (from any session's thread).
QMutex g_mutexContrato;
QStringList g_fueraDeContrato;
void AnotarFueraDeContrato(const QString& texto)
{
    const QMutexLocker bloqueo(&g_mutexContrato);
    g_fueraDeContrato << texto;
}

// True when the object has no test function (private slots other than Qt Test's own).
bool SinFunciones(const QObject& objeto)
{
    const QMetaObject* meta = objeto.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        const QByteArray nombre = m.name();
        if (m.methodType() == QMetaMethod::Slot && m.access() == QMetaMethod::Private && m.parameterCount() == 0
            && !nombre.endsWith("_data") && nombre != "init" && nombre != "cleanup" && nombre != "initTestCase"
            && nombre != "cleanupTestCase")
            return false;
    }
    return true;
}

// No test function runs across midnight: its demo copy is of the day it
// began, and so must be its "today". The windows search a day up to its
// 23:59, so what a test stores in the day's last minute is outside them: one
// that would begin in the day's last minute and a half waits for the next day.
constexpr qint64 kMargenMedianocheMs = 90 * 1000;
void EsperarSiTerminaElDia()
{
    const QDateTime ahora = RelojSistema::Ahora();
    const QDate dia = ahora.date();
    if (ahora.msecsTo(dia.addDays(1).startOfDay()) > kMargenMedianocheMs)
        return;
    std::printf("%s: waiting for midnight\n", QTest::currentTestFunction());
    std::fflush(stdout);
    while (RelojSistema::Hoy() == dia)
        QThread::msleep(ulong(qBound(qint64(1), RelojSistema::Ahora().msecsTo(dia.addDays(1).startOfDay()), qint64(1000))));
}
} // namespace

bool RegistrarAyudante(const char* nombre, Ayudante ayudante)
{
    Ayudantes()[nombre] = std::move(ayudante);
    return true;
}

std::unique_ptr<QProcess> IniciarAyudante(const QString& nombre, const QStringList& argumentos)
{
    auto proceso = std::make_unique<QProcess>();
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QLatin1String(kVariableAyudante), nombre);
    proceso->setProcessEnvironment(entorno);
    proceso->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proceso->start(QCoreApplication::applicationFilePath(), argumentos);
    return proceso;
}

QString CarpetaDelPrograma() { return g_carpetaDelPrograma; }

QString HoySql(int dias)
{
    return u'\'' + RelojSistema::Hoy().addDays(dias).toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
}

QString AhoraSql(int dias, int horas)
{
    const QDateTime ahora = RelojSistema::Ahora().addDays(dias).addSecs(qint64(horas) * 3600);
    return u'\'' + ahora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\'';
}

bool Registrar(const char* nombre, Fabrica fabrica)
{
    Registro().push_back({nombre, std::move(fabrica)});
    return true;
}

void LimpiarGanchos()
{
    Plataforma::GanchoMensajes::Limpiar();
    Plataforma::GanchoModal::Limpiar();
    VentanaPendiente::Limpiar();
}

bool EnEstaParte(int fila)
{
    static const auto [parte, partes] = [] {
        const QList<QByteArray> campos = qgetenv("ZOLM_PARTE").split('/');
        const int k = campos.value(0).toInt(), n = campos.value(1).toInt();
        return n > 0 && k >= 1 && k <= n ? std::pair(k, n) : std::pair(1, 1);
    }();
    return fila % partes == parte - 1;
}

void AntesDeCadaPrueba()
{
    LimpiarGanchos();
    RelojSistema::Restablecer();
    EsperarSiTerminaElDia();
    TomarLlamadasFueraDeContrato();
    ++g_preparadas;
}

QStringList TomarLlamadasFueraDeContrato()
{
    const QMutexLocker bloqueo(&g_mutexContrato);
    return std::exchange(g_fueraDeContrato, {});
}

void VerificarContrato()
{
    const QStringList llamadas = TomarLlamadasFueraDeContrato();
    if (!llamadas.isEmpty() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("Calls outside their procedure's arguments: ") + llamadas.join(QStringLiteral(" | "))),
                     __FILE__, __LINE__);
}

QStringList TextosMostrados()
{
    QStringList textos;
    for (const auto& m : Plataforma::GanchoMensajes::Mostrados())
        textos << m.texto;
    return textos;
}

QStringList TomarTextosMostrados()
{
    const QStringList textos = TextosMostrados();
    Plataforma::GanchoMensajes::Limpiar();
    return textos;
}

QString TextoDePdf(const QString& pdf)
{
    QProcess proceso;
    proceso.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0)
        return QString();
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

QByteArray LeerArchivo(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString FueraDelArea(const Ventana& ventana)
{
    const QRect area = ventana.screen()->availableGeometry();
    const QRect conMarco =
        ventana.isMaximized() ? ventana.frameGeometry() : ventana.geometry().marginsAdded(ventana.Marco());
    if (area.contains(conMarco))
        return QString();
    return QStringLiteral("%1 x %2 at %3, %4 on %5 x %6")
        .arg(conMarco.width())
        .arg(conMarco.height())
        .arg(conMarco.x())
        .arg(conMarco.y())
        .arg(area.width())
        .arg(area.height());
}

void EscribirArchivo(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(ruta));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace Pruebas

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const QByteArray ayudante = qgetenv(Pruebas::kVariableAyudante); !ayudante.isEmpty())
        return Pruebas::CorrerAyudante(ayudante, argc, argv);
    // This run's own folders: no test touches the real ones, and test
    // programs running side by side never share them.
    QTemporaryDir carpetasUsuario;
    // The screen the program is made for, 1366 x 768, in place of the
    // offscreen platform's own square one.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString pantalla = carpetasUsuario.filePath(QStringLiteral("pantalla.json"));
        Pruebas::EscribirArchivo(pantalla, R"({"screens": [{"name": "Pantalla", "x": 0, "y": 0, "width": 1366,)"
                                           R"( "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(pantalla));
    }
    Pruebas::PrepararCarpetasDeClase(carpetasUsuario.filePath(QStringLiteral("inicio")));
    QApplication app(argc, argv);
    Plataforma::GanchoMensajes::Activar(true);
    Plataforma::GanchoModal::Activar(true);
    Programa::PrepararAplicacion();
    Servidor::FijarAvisoContrato(&Pruebas::AnotarFueraDeContrato);

    const QByteArray solo = qgetenv("ZOLM_PRUEBA");
    int fallidas = 0;
    int corridas = 0;
    for (auto& entrada : Pruebas::Registro()) {
        if (!solo.isEmpty() && solo != entrada.nombre)
            continue;
        Pruebas::PrepararCarpetasDeClase(carpetasUsuario.filePath(QString::fromLatin1(entrada.nombre)));
        auto objeto = entrada.fabrica();
        const int antes = Pruebas::g_preparadas;
        fallidas += QTest::qExec(objeto.get(), argc, argv) != 0 ? 1 : 0;
        ++corridas;
        Pruebas::LimpiarGanchos();
        RelojSistema::Restablecer();
        // Without it the hooks would carry over from one test to the next.
        if (Pruebas::g_preparadas == antes && !Pruebas::SinFunciones(*objeto)) {
            std::printf("%s: the runner did not prepare its test functions\n", entrada.nombre);
            ++fallidas;
        }
    }
    std::printf("%d test classes run, %d failed\n", corridas, fallidas);
    return fallidas == 0 && corridas > 0 ? 0 : 1;
}
