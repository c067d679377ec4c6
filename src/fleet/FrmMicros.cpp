#include "FrmMicros.h"

FrmMicros::FrmMicros(QWidget* padre) : VentanaPendiente(QStringLiteral("Unidades"), QStringLiteral("Unidades"), false, padre)
{
    setObjectName(QStringLiteral("FrmMicros"));
}
