#pragma once
// The program entry's sequence: the application and security objects, the
// splash, the operating-system check, the login window and the messaging
// program. The run then lives in the login window's events.

#include <QString>

namespace Db { class Odbc; }
class Fr_Login;

namespace Inicio {

// The data source that names the embedded server with its demo database.
inline const QString FuenteDemo = QStringLiteral("ZOLMDEMO");

// Writes the demo installation's INI file beside the program when there is none,
// and, for the demo's data source, its print settings (Reportes.Zolm) when there are none.
void PrepararIniDemo();

// The login window, open and modeless, or null when the program ended.
Fr_Login* Iniciar(Db::Odbc& odbc);

// Releases what Iniciar created (at exit).
void Liberar();

}
