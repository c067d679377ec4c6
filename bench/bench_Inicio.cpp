// From program start to the main window on the demo database, the login
// scripted: the application and security objects, the splash (shown without
// its one-second wait), the login window's load with the connection, Login4,
// the permissions, the post-login checks and the main window's load.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/ConfiguracionInstalacion.h"
#include "ui/frmCerrarModulo.h"
#include "db/OdbcLocal.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "server/engine/BaseDeDatos.h"
#include "ui/ConfiguracionPC.h"
#include "shell/Fr_Login.h"
#include "shell/Inicio.h"
#include "shell/frmMenuPrincipal.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Plataforma::GanchoMensajes::Activar(true);
    Plataforma::GanchoModal::Activar(true);
    // A call to this handler writes a line and returns, so the process stays alive and the round
    // goes on to its own check of the main window.
    frmCerrarModulo::FinPrograma = [] { std::fprintf(stderr, "the program ended during the run\n"); };

    QTemporaryDir carpeta;
    Plataforma::FijarCarpetaPrograma(carpeta.path());
    ConfiguracionInstalacion::FijarRuta(carpeta.filePath("instalacion/Instalacion.ini"));
    QFile ini(carpeta.filePath("Vardel32.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write("[FuenteODBC]\r\nNombre=ZOLMDEMO\r\n[Servidor]\r\nNombre=LOCAL\r\n[Agencia]\r\nAgencia=RET001\r\n");
    // Closing flushes the text to disk, which has to happen before the first Iniciar.
    ini.close();
    const QString base = carpeta.filePath("demo.db");
    const QString error = Servidor::CrearBase(base);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    constexpr int kVueltas = 20;
    std::vector<double> tiempos;
    for (int i = 0; i < kVueltas; ++i) {
        QElapsedTimer reloj;
        // The clock starts before the connection object exists, so its construction counts;
        // creating the database does not.
        reloj.start();
        Db::OdbcLocal odbc(base);
        Fr_Login* login = Inicio::Iniciar(odbc);
        if (!login)
            return 1;
        login->C_UsuID->setText(QStringLiteral("SUPERV"));
        login->C_UsuPWD->setText(QStringLiteral("SUPER1"));
        // click() runs the connected slots before it returns, so the main window can be looked up
        // on the next line.
        login->Command3D2->click();
        frmMenuPrincipal* menu = frmMenuPrincipal::Instancia();
        if (!menu || !menu->isVisible())
            return 1;
        QCoreApplication::processEvents();
        tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        delete menu;
        // processEvents() does not deliver deferred deletes, so objects released with
        // deleteLater() would otherwise pile up from round to round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Iniciar received odbc, which dies at the end of this round, so the shared objects are
        // released while it still exists.
        Inicio::Liberar();
        ConfiguracionPC::LiberarInstanciaUnica();
    }
    // Taken before the sort, which loses the order of the runs.
    const double primera = tiempos.front();
    std::sort(tiempos.begin(), tiempos.end());
    // With 20 runs the median shown is element 10 of the sorted times, the upper of the two middle
    // values.
    std::printf("start to main window, %d runs: first %.1f ms, median %.1f ms, best %.1f ms\n", kVueltas,
                primera, tiempos[tiempos.size() / 2], tiempos.front());
    return 0;
}
