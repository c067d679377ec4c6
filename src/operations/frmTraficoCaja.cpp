#include "frmTraficoCaja.h"

frmTraficoCaja::frmTraficoCaja(QWidget* padre) : VentanaPendiente(QStringLiteral("Caja"), QStringLiteral("Caja"), true, padre)
{
    setObjectName(QStringLiteral("frmTraficoCaja"));
}
