#include "frmPlanificacion.h"

frmPlanificacion::frmPlanificacion(QWidget* padre) : VentanaPendiente(QStringLiteral("Planificación"), QStringLiteral("Planificacion"), false, padre)
{
    setObjectName(QStringLiteral("frmPlanificacion"));
}
