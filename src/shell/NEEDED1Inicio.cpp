#include "NEEDED1Inicio.h"

#include "app/ClsAplicacion.h"
#include "app/ConfiguracionInstalacion.h"
#include "app/NEEDED1.h"

namespace NEEDED1 {
ClsSeguridad* Seguridad = nullptr;
QString TipoVehiculo;
QString UsuarioSesion;
QString EmpresaSesion;
QString DigestActualizador;

QString UsuarioServidor() { return DatosSesion::ReemplazarComilla(Aplicacion->Usuario); }

QString ClaveMarca()
{
    ConfiguracionInstalacion instalacion;
    ConfiguracionInstalacion::Cargar(&instalacion);
    return instalacion.ClaveMarca;
}
}
