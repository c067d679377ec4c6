#pragma once
// Enter in the data windows: it moves to the next field, and on a button it
// presses it.

class QKeyEvent;
class QWidget;

// True when the key was Enter and has been dealt with.
bool AtenderTeclaEnter(QWidget* ventana, const QKeyEvent* evento);
