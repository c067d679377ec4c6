#pragma once
// The print preview of the program, the one way a printout is shown before
// it is printed: modal over its opener, filling the work area of its screen
// (maximized), the page fitted to the window's width, so it opens readable
// whatever its caller asked of the window.

class QPrintPreviewDialog;

namespace Plataforma {

// Shows the preview modally (MostrarModal) as above; its result code.
int MostrarVistaPrevia(QPrintPreviewDialog* vista);

} // namespace Plataforma
