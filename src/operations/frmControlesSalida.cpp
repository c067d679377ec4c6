#include "frmControlesSalida.h"

frmControlesSalida::frmControlesSalida(QWidget* padre) : VentanaPendiente(QStringLiteral("Controles de Salida"), QStringLiteral(""), false, padre)
{
    setObjectName(QStringLiteral("frmControlesSalida"));
}
