/*
 * Builds a dialog with one description field and two pairs of accept and cancel buttons, of which
 * the form shows one pair as it loads, chosen by AplicacionExistente. Both accept buttons take the
 * same path: Grabar checks the text, asks the server whether it is already there and then sends
 * the add. Only when Grabar answers true is Exito set, here and in the calling window, before the
 * dialog closes.
 */
#include "frmOcupaciones.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmOcupaciones::frmOcupaciones(QWidget* padre) : Ventana(padre, QStringLiteral("Agregar Ocupacion"), QStringLiteral("Servicios en Venta"))
{
    txtDescripcion = Control<QLineEdit>("txtDescripcion");
    txtDescripcion->setMaxLength(50);
    txtDescripcion->setMinimumWidth(300);
    panFondo = Control<QFrame>("panFondo");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    fraBotones = Control<QFrame>("fraBotones");
    cmdTraficoAceptar = Control<QPushButton>("cmdTraficoAceptar", QStringLiteral("&Aceptar"));
    cmdTraficoCancelar = Control<QPushButton>("cmdTraficoCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(panFondo, F::Botones({}, {cmdAceptar, cmdVolver}).Margenes(0));
    F::Poner(fraBotones, F::Botones({}, {cmdTraficoAceptar, cmdTraficoCancelar}).Margenes(0));
    F::Poner(this, F::Columna({F::Campos({{"Descripción:", txtDescripcion}}), panFondo, fraBotones}));
    for (QPushButton* b : {cmdAceptar, cmdTraficoAceptar})
        connect(b, &QPushButton::clicked, this, [this] {
            // On false the user has already been told why, so the dialog stays open with the text
            // as typed.
            if (!Grabar())
                return;
            Exito = true;
            // There may be no calling window; then only this window's own Exito records the add.
            if (Ventana* lista = Llamador())
                lista->Fijar("Exito", true);
            done(Accepted);
        });
    for (QPushButton* b : {cmdVolver, cmdTraficoCancelar})
        connect(b, &QPushButton::clicked, this, &frmOcupaciones::reject);
    VigilarCambios({txtDescripcion});
}

bool frmOcupaciones::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    // The two frames exclude each other: 2 shows panFondo, and another value, such as the initial
    // 1, shows fraBotones. AplicacionExistente has to be set before this runs.
    panFondo->setVisible(AplicacionExistente == 2);
    fraBotones->setVisible(AplicacionExistente != 2);
    return true;
}

bool frmOcupaciones::Grabar()
{
    const QString descripcion = txtDescripcion->text();
    // Blanks alone count as empty.
    if (descripcion.trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una descripción válida"));
        txtDescripcion->setFocus();
        return false;
    }
    ClsAplicacion* app = Aplicacion();
    // Only the answer 1 stops the add as a duplicate; another value goes on to it.
    if (app->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_PasajerosInt_Ocupaciones_Existe")).Texto(descripcion)) == 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ese código de ocupacion ya existe"));
        return false;
    }
    // A refused or failed add says so and leaves the dialog open.
    return RespuestaGrabacion::Grabar(*app, Llamada(QStringLiteral("Servicios_PasajerosInt_Ocupaciones_Alta")).Texto(descripcion))
        .Informar(QStringLiteral("No se pudo grabar la ocupación"));
}

ZOLM_VENTANA(frmOcupaciones)

#include "moc_frmOcupaciones.cpp"
