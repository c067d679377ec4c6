#include "frmGuardias.h"

frmGuardias::frmGuardias(QWidget* padre) : VentanaPendiente(QStringLiteral("Guardias"), QStringLiteral(""), false, padre)
{
    setObjectName(QStringLiteral("frmGuardias"));
}
