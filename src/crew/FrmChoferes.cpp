#include "FrmChoferes.h"

FrmChoferes::FrmChoferes(QWidget* padre) : VentanaPendiente(QStringLiteral("Personal"), QStringLiteral("Personal"), false, padre)
{
    setObjectName(QStringLiteral("FrmChoferes"));
}
