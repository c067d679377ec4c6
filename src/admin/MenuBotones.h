#pragma once
// What the parameters and reports menus share: each button opens a window of
// the program modally, by class name, and the menu waits behind it.

#include <QString>
#include <functional>

class QPushButton;
class Ventana;

namespace MenuBotones {

// The button opens the class's window modally; preparar (when given) sets
// the window's properties before it shows.
void Conectar(QPushButton* boton, Ventana* menu, const char* clase,
              std::function<void(Ventana&)> preparar = {});

// Hands the program's report control to a report window, under the name
// of the property it reads it by.
void DarControlReporte(Ventana& ventana, const char* propiedad);

} // namespace MenuBotones
