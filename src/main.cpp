// Program entry.
#include <QApplication>
#include <QLabel>

#include "app/ClsAplicacion.h"
#include "app/NEEDED1.h"
#include "db/OdbcLocal.h"
#include "platform/Mensajes.h"
#include "server/engine/BaseDeDatos.h"
#include "ui/FuncionesVarias_Grillas.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vardel32"));

    QString error;
    const QString base = Servidor::PrepararBaseDemo(&error);
    if (base.isEmpty()) {
        Plataforma::MsgBox(error, vb::vbCritical);
        return 1;
    }
    Db::OdbcLocal odbc(base);
    ClsAplicacion aplicacion(odbc);
    ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
    NEEDED1::Aplicacion = &aplicacion;
    QString conexion;
    aplicacion.Connect(0, conexion);
    if (!aplicacion.ConnectSuccess) {
        Plataforma::MsgBox(QStringLiteral("Ha ocurrido un error al intentar conectarse con el servidor"),
                           vb::vbCritical, QStringLiteral("Atención"));
        return 1;
    }

    QLabel ventana(QStringLiteral("Conexión abierta con la base de demostración."));
    ventana.setWindowTitle(QStringLiteral("Zolm - Tráfico"));
    ventana.setMargin(24);
    ventana.show();
    const int salida = app.exec();
    aplicacion.Disconnect();
    return salida;
}
