#include "NEEDED1Inicio.h"

namespace NEEDED1 {
ClsSeguridad* Seguridad = nullptr;
QString TipoVehiculo;
QString UsuarioSesion;
QString EmpresaSesion;
QString DigestActualizador;
}
