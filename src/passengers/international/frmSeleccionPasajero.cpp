/*
 * Lays out a document type combo with its selection button, a document number field and two
 * buttons, and wires only the way out. It loads no list, checks no input and keeps no result, so a
 * caller that needs the type or number has to work with the public controls itself.
 */
#include "frmSeleccionPasajero.h"

#include <QPushButton>

#include "platform/CuadroCombo.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmSeleccionPasajero::frmSeleccionPasajero(QWidget* padre)
    : Ventana(padre, QStringLiteral("Selección de Pasajero"), QStringLiteral("Servicios en Venta"))
{
    // A form without actions: "Volver", Escape and the close box leave it.
    Opciones.Escape = TeclaEscape::Cierra;
    cmbTipoDocumento = Control<CuadroCombo>("cmbTipoDocumento");
    cmdSeleccionarTipoDocumento = Control<QPushButton>("cmdSeleccionarTipoDocumento", QStringLiteral("..."));
    fpDoc = Control<fpText>("fpDoc");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({{"Tipo Documento:", cmbTipoDocumento, cmdSeleccionarTipoDocumento}, {"Documento:", fpDoc}}),
                               F::Botones({}, {cmdAceptar, cmdVolver})}));
    // Uses close, so the button leaves by the same path as the window's close box.
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

ZOLM_VENTANA(frmSeleccionPasajero)

#include "moc_frmSeleccionPasajero.cpp"
