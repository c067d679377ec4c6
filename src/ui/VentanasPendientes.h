#pragma once
// The windows that windows of other areas open, with what their callers rely
// on: those not built in this version yet stand in for them in the program;
// a built one registers itself and replaces its entry there, while in the
// test programs of the other areas (which link one area) the entry answers.

#include <QList>

#include "VentanaPendiente.h"


const QList<DescripcionPendiente>& VentanasPendientes();
