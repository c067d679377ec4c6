#include "frmServiciosEnVenta.h"

frmServiciosEnVenta::frmServiciosEnVenta(QWidget* padre) : VentanaPendiente(QStringLiteral("Servicios en Venta"), QStringLiteral("Servicios en Venta"), false, padre)
{
    setObjectName(QStringLiteral("frmServiciosEnVenta"));
}
