#pragma once
// The module NEEDED1: the program's globals set at start-up and login, the
// session's start, the INI reader, and the input-field set-ups and small text
// helpers that windows call from their load and key handlers.

#include <QString>
#include <QStringList>

class ClsAplicacion;
class ClsSeguridad;
class QVariant;
class vaSpread;
namespace Plataforma { class ControlReporte; }
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class fpCurrency;
class fpDoubleSingle;
class fpText;

namespace NEEDED1 {

// ---- globals

// The one application object and the one security object, created at program entry.
extern ClsAplicacion* Aplicacion;
extern ClsSeguridad* Seguridad;
// SQL over the web service: never on in this system.
constexpr bool ModoSQLSOAP = false;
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

// ---- session (start-up and login)

// Logs the user in: Login4, the session, the service kinds, the permissions,
// the program's clock, the post-login checks and the main window.
bool IniciarSesion(const QString& usuario, QLineEdit* clave);
// Opens a new password-change window; true only when the password was changed.
bool CambiarClave(const QString& usuario);
// A password as the server keeps it: upper-cased, trailing blanks removed,
// apostrophes replaced (by the password change, not at login), the
// installation's suffix appended, enciphered.
QString ClaveCifrada(const ClsAplicacion& app, const QString& clave, bool reemplazarComillas = true);

// The key's value cut to tamano - 1 characters (a buffer of 256 when tamano
// is 0); the default when the file, the section or the key is missing.
QString LeerIni(const QString& seccion, const QString& clave, int tamano, const QString& porDefecto,
                const QString& archivo);

// ---- grids and reports

bool GrillaLeerCelda(const vaSpread* grilla, int col, int fila, QVariant& valor);
// Empties formula slots 0-25, parameter slots 0-25 and the third list 0-10.
void LimpiarReporte(Plataforma::ControlReporte* reporte);

// ---- input fields and texts

// Sets a field's background to the window colour of the user's scheme.
void FondoDeVentana(QWidget* campo);

// Background of the window colour; refuses "~" and "'" (and the blank with
// rechazarBlanco); with mayusculas, typed letters become capitals.
void ConfigurarTexto(fpText* campo, bool rechazarBlanco, bool mayusculas = false);
// "$", "," thousands, "." decimals, two decimals.
void ConfigurarMoneda(fpCurrency* campo);
// "," thousands, "." decimals, two decimals.
void ConfigurarDecimal(fpDoubleSingle* campo);

// The code of the same character in capitals, as the Windows code page has it
// (ñ gives Ñ); other codes come back unchanged.
int TeclaMayuscula(int codigo);

// Removes the first typed line break (CR LF, LF or a lone CR) and puts the caret at the end.
void QuitarEnter(QPlainTextEdit* campo);

// Spanish weekday of a "dd/mm/yyyy" date: "Dom" / "Domingo" ...; "" when the text is not a date.
QString NombreDiaSemana(const QString& fecha, bool corto);

// Spanish weekday names, Sunday first, and month names, January first.
QStringList NombresDiasSemana(bool cortos);
QStringList NombresMeses(bool cortos);

} // namespace NEEDED1
