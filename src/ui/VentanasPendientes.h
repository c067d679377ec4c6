#pragma once
// The windows still standing in: opened by other windows, not built in this
// version yet. A window that gets built registers itself and its entry here
// is removed.

#include <QList>

#include "VentanaPendiente.h"


const QList<DescripcionPendiente>& VentanasPendientes();
