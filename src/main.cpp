// Program entry.
#include <QApplication>
#include <memory>

#include "db/OdbcLocal.h"
#include "db/OdbcNativo.h"
#include "platform/Memoria.h"
#include "platform/Mensajes.h"
#include "platform/TraduccionesQt.h"
#include "server/engine/BaseDeDatos.h"
#include "ui/ArchivoIni.h"
#include "shell/Inicio.h"

int main(int argc, char** argv)
{
    Plataforma::ConservarMemoriaLiberada();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vardel32"));
    Plataforma::CargarTraduccionesQt();
    Plataforma::SetTituloAplicacion(QStringLiteral("Zolm - Tráfico"));

    // The demo installation runs on the embedded server; an INI file that
    // names a data source of its own goes through the ODBC driver manager.
    Inicio::PrepararIniDemo();
    std::unique_ptr<Db::Odbc> odbc;
    if (ArchivoIni::Leer(ArchivoIni::Ruta()).FuenteODBC == Inicio::FuenteDemo) {
        QString error;
        const QString base = Servidor::PrepararBaseDemo(&error);
        if (base.isEmpty()) {
            Plataforma::MsgBox(error, vb::vbCritical);
            return 1;
        }
        odbc = std::make_unique<Db::OdbcLocal>(base);
    } else {
        odbc = std::make_unique<Db::OdbcNativo>();
    }
    if (!Inicio::Iniciar(*odbc))
        return 0;
    const int salida = app.exec();
    Inicio::Liberar();
    return salida;
}
