#pragma once
// A test's connection logged in as a demo user, as the program logs in:
// Login4 with the user's password as the server keeps it. The server checks
// the rights of the user a connection logged in as and records its changes
// under that user, whatever user a call names; a connection that has not
// logged in holds no right.
//
//   AplicacionEnServidor a;            // the server's session: SUPERV
//   QVERIFY(a.Ingresar("DESPACH"));    // now the clerk, in the app's fields too

#include <QString>

class ClsAplicacion;
class ServidorPrueba;
namespace Servidor {
class Sesion;
}

namespace IngresoDePrueba {

// The login call of a demo user at an agency, as the login window sends it.
QString TextoDeIngreso(const ServidorPrueba& servidor, const QString& usuario,
                       const QString& agencia = QStringLiteral("RET001"));

// The application object's connection logged in as `usuario` (at its
// agency, RET001 when it has none), its session fields left as they are.
// False, with the test's failure recorded, when the server refused.
bool IniciarSesion(ClsAplicacion& app, const ServidorPrueba& servidor, const QString& usuario);
// The same with the session fields set as the login sets them: user, staff
// number, company, authorisations, and the agency RET001 when it has none.
bool Ingresar(ClsAplicacion& app, const ServidorPrueba& servidor, const QString& usuario);

// The same for a server test's own session.
bool Ingresar(Servidor::Sesion& sesion, const ServidorPrueba& servidor, const QString& usuario);

} // namespace IngresoDePrueba
