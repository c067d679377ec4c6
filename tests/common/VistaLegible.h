#pragma once
// What a user sees of a print preview when it opens: the window fills its
// screen's work area (a desktop's frame left around it) and the page is drawn
// at least as large as fitted to the window's width, so it can be read
// without resizing or zooming by hand.

#include <QString>

class QWidget;

namespace VistaLegible {

// Empty when the preview shown is so; else what it shows instead (its size, the zoom).
QString Revisar(QWidget* vista);

} // namespace VistaLegible
