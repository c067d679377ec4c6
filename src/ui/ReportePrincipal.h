#pragma once
// The main window's report control, the one every report of the program
// runs on, for the windows that print or hand it to their dialogs. The main
// window names it when it loads and takes it back when it goes.

namespace Plataforma { class ControlReporte; }

namespace ReportePrincipal {

// The control, or nullptr while no main window holds one.
Plataforma::ControlReporte* Control();
void Fijar(Plataforma::ControlReporte* control);

} // namespace ReportePrincipal
