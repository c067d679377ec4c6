#pragma once
// Every registered window as its callers open it in the running program on
// the demo database: what a caller sets before the window's load (the
// service picked on the board, the guard shift's driver, the service just
// derived), taken from demo rows found by query, so each window loads as
// the user meets it. Shared by the tests that open them all, in parts.

#include <QString>
#include <memory>

class QWidget;
class ServidorPrueba;
class Ventana;

namespace VentanasDelRegistro {

// Sets on the window what its callers set before its Design. Empty, or what
// the demo lacks for it. `servicio` narrows the service a window of a
// service is given (an SQL condition on Servicios s, "s.Distribucion = 41").
QString ComoLoAbreSuLlamador(Ventana* ventana, const ServidorPrueba& servidor, const QString& servicio = {});

// The window of that class made over `padre`, set as its callers set it,
// designed and shown (its load may refuse the show: it stays hidden). Null
// when the class is unknown or the demo lacks its caller's data (`falta`
// says what).
std::unique_ptr<Ventana> Abrir(const QString& clase, QWidget* padre, const ServidorPrueba& servidor, QString* falta = nullptr,
                               const QString& servicio = {});

// A data table's column "clase" and one row per registered window of the
// part of the run (ZOLM_PARTE).
void Clases();

} // namespace VentanasDelRegistro
