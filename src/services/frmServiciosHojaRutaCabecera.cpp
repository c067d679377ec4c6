#include "frmServiciosHojaRutaCabecera.h"

frmServiciosHojaRutaCabecera::frmServiciosHojaRutaCabecera(QWidget* padre)
    : VentanaHojaDeRuta(QStringLiteral("frmServiciosHojaRutaCabecera"), QStringLiteral("Comentario en Hoja de Ruta"),
                        padre)
{
}
