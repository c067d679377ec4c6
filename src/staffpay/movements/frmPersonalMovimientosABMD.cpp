/*
 * Builds and runs the dialog that adds or edits one movement type. The caller fills the public
 * properties before the window loads; Form_Load copies them into the controls when TipoOperacion
 * is 1, and otherwise the controls keep what the constructor gave them. Aceptar checks the fields,
 * makes the same stored call for both cases and, on success, marks Exito in the calling window
 * before closing. A save that does not succeed leaves the dialog open with the typed text.
 */
#include "frmPersonalMovimientosABMD.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmPersonalMovimientosABMD::frmPersonalMovimientosABMD(QWidget* padre)
    : Ventana(padre, QStringLiteral("Movimiento Cuenta Corriente Personal"))
{
    txtCodigo = Control<fpText>("txtCodigo");
    // This limit works together with the length check in Aceptar: at most 2 characters here and at
    // least 2 there, so an accepted code has exactly 2.
    txtCodigo->setMaxLength(2);
    txtCodigo->setFixedWidth(48);
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(30);
    chkSuma = Control<QCheckBox>("chkSuma", QStringLiteral("Suma"));
    // A new type starts with the box ticked; Form_Load overrides this only when modifying.
    chkSuma->setChecked(true);
    lblAltaUsuario = Control<QLabel>("lblAltaUsuario");
    lblAltaUsuario->setMinimumWidth(110);
    lblAltaFecha = Control<QLabel>("lblAltaFecha");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    txtDescripcion->setMinimumWidth(260);

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({
                                   {"Código:", F::Fila({txtCodigo, chkSuma, F::Estirar()})},
                                   {"Descripción:", txtDescripcion},
                                   {"Usuario", F::Fila({lblAltaUsuario, "Fecha", lblAltaFecha, F::Estirar()})},
                               }),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));

    connect(cmdAceptar, &QPushButton::clicked, this, &frmPersonalMovimientosABMD::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    VigilarCambios({txtCodigo, txtDescripcion, chkSuma});
}

bool frmPersonalMovimientosABMD::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtCodigo, false);
    NEEDED1::ConfigurarTexto(txtDescripcion, false);
    if (TipoOperacion == 1) {
        txtCodigo->setText(Codigo);
        txtDescripcion->setText(Descripcion);
        // The sign arrives as text: "1", with or without outer spaces, ticks the box; an empty or
        // different text clears the constructor's tick.
        chkSuma->setChecked(Suma.trimmed() == QLatin1String("1"));
        lblAltaUsuario->setText(AltaUsuario);
        lblAltaFecha->setText(AltaFecha);
        // A stored type keeps its code and its sign.
        txtCodigo->setEnabled(false);
        chkSuma->setEnabled(false);
    }
    return true;
}

void frmPersonalMovimientosABMD::Aceptar()
{
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un código válido"));
        txtCodigo->setFocus();
        return;
    }
    // Counted on the trimmed text: "A " gets past the empty check but has size 1 and is refused.
    // With 2 characters at most in the box, a code that passes has no outer spaces, so the raw
    // text sent below equals the trimmed one.
    if (codigo.size() < 2) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El código debe tener 2 caracteres"));
        txtCodigo->setFocus();
        return;
    }
    if (txtDescripcion->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una descripción válida"));
        txtDescripcion->setFocus();
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    // Parameters go by position, so the order of these calls matters. When modifying, the disabled
    // code and sign are still sent, with their stored values.
    const Llamada grabar = Llamada(QStringLiteral("Personal_Movimientos2_ABMD"))
                               .Texto(TipoOperacion != 0 ? QStringLiteral("M") : QStringLiteral("A"))
                               .Texto(Empresa)
                               .Texto(txtCodigo->text())
                               .Texto(txtDescripcion->text())
                               .Texto(chkSuma->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                               .Texto(app.Usuario)
                               .Texto(QStringLiteral("0"));
    if (!RespuestaGrabacion::Grabar(app, grabar).Informar(QStringLiteral("No se pudo grabar el movimiento")))
        return;
    // Reached only after a successful save; a window opened without a caller has nobody to tell.
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", true);
    CerrarGuardado();
}

ZOLM_VENTANA(frmPersonalMovimientosABMD)

#include "moc_frmPersonalMovimientosABMD.cpp"
