#pragma once
// The program's globals, set at start-up.

class ClsAplicacion;

namespace NEEDED1 {
extern ClsAplicacion* Aplicacion;
// SQL over the web service: never on in this system.
constexpr bool ModoSQLSOAP = false;
}
