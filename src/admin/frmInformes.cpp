#include "frmInformes.h"

frmInformes::frmInformes(QWidget* padre) : VentanaPendiente(QStringLiteral("Informes"), QStringLiteral("Informes"), true, padre)
{
    setObjectName(QStringLiteral("frmInformes"));
}
