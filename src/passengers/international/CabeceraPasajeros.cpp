#include "CabeceraPasajeros.h"

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/fpText.h"

void CabeceraPasajeros::CargarDatosChasis()
{
    const QString chasis = fpChasisNro->text();
    if (chasis.trimmed().isEmpty())
        return;
    ClsAplicacion* app = Aplicacion();
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Servicios_PasajerosInt_Cabecera_DatosChasis")).Texto(chasis)))
        return;
    fpDominio->setText(app->Campo(QStringLiteral("Dominio")).trimmed());
    fpInterno->setText(app->Campo(QStringLiteral("Interno")).trimmed());
    fpMotorNro->setText(app->Campo(QStringLiteral("Motor Nro")).trimmed());
}

#include "moc_CabeceraPasajeros.cpp"
