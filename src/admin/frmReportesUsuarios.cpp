#include "frmReportesUsuarios.h"

frmReportesUsuarios::frmReportesUsuarios(QWidget* padre) : VentanaPendiente(QStringLiteral("Reportes Usuarios"), QStringLiteral(""), false, padre)
{
    setObjectName(QStringLiteral("frmReportesUsuarios"));
}
