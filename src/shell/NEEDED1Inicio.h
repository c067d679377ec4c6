#pragma once
// The program's globals of start-up and login, beside those of the
// application object (app/NEEDED1.h).

#include <QString>

class ClsSeguridad;

namespace NEEDED1 {
// The one security object, created at program entry.
extern ClsSeguridad* Seguridad;
// "Bus", never changed.
extern QString TipoVehiculo;
// The typed user name, upper-cased (not trimmed), and the session's company.
extern QString UsuarioSesion;
extern QString EmpresaSesion;
// SHA-256 of the updater program the login announced.
extern QString DigestActualizador;
// The session's user as the server knows it: with "´" where the user typed
// an apostrophe, the form that reached Login4.
QString UsuarioServidor();
// The installation's key of the branding texts.
QString ClaveMarca();
}
