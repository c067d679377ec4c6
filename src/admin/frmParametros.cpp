#include "frmParametros.h"

frmParametros::frmParametros(QWidget* padre) : VentanaPendiente(QStringLiteral("Parametros"), QStringLiteral("Parametros Trafico"), true, padre)
{
    setObjectName(QStringLiteral("frmParametros"));
}
