#include "frmSeleccionPasajero.h"

#include <QPushButton>

#include "platform/CuadroCombo.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmSeleccionPasajero::frmSeleccionPasajero(QWidget* padre)
    : Ventana(padre, QStringLiteral("Selección de Pasajero"), QStringLiteral("Servicios en Venta"))
{
    // Its buttons do nothing: Escape leaves it as the close box does.
    Opciones.Escape = TeclaEscape::Cierra;
    cmbTipoDocumento = Control<CuadroCombo>("cmbTipoDocumento");
    cmdSeleccionarTipoDocumento = Control<QPushButton>("cmdSeleccionarTipoDocumento", QStringLiteral("..."));
    fpDoc = Control<fpText>("fpDoc");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({{"Tipo Documento:", cmbTipoDocumento, cmdSeleccionarTipoDocumento}, {"Documento:", fpDoc}}),
                               F::Botones({}, {cmdAceptar, cmdVolver})}));
}

ZOLM_VENTANA(frmSeleccionPasajero)

#include "moc_frmSeleccionPasajero.cpp"
