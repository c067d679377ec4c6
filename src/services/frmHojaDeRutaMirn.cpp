#include "frmHojaDeRutaMirn.h"

frmHojaDeRutaMirn::frmHojaDeRutaMirn(QWidget* padre)
    : VentanaHojaDeRuta(QStringLiteral("frmHojaDeRutaMirn"), QStringLiteral("Hoja de Ruta"), padre)
{
}

// The window keeps no hold on the report control once it closes.
void frmHojaDeRutaMirn::done(int resultado)
{
    oCrystal = nullptr;
    VentanaHojaDeRuta::done(resultado);
}
