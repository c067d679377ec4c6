/*
 * Takes a date, a movement type, a comment and an amount, and posts them as one movement for the
 * person and company set by the caller. Form_Load turns those properties into the title, the
 * heading and the list of types, so they must be set before the window is shown. Aceptar checks
 * the entries and sends the call; both it and the cancel button end in Terminar, which hands the
 * outcome to the calling window before closing.
 */
#include "frmPersonalCtaCte2Alta.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmPersonalCtaCte2Alta::frmPersonalCtaCte2Alta(QWidget* padre) : Ventana(padre, QStringLiteral("Ingreso de Movimientos"))
{
    lblPersonal = Control<QLabel>("lblPersonal");
    fpFecha = Control<fpDateTime>("fpFecha");
    cmbMovimientos = Control<CuadroCombo>("cmbMovimientos");
    cmbMovimientos->setEditable(true);
    cmdSeleccionarMovimientos = Control<QPushButton>("cmdSeleccionarMovimientos");
    txtComentario = Control<fpText>("txtComentario");
    txtComentario->setMaxLength(30);
    fpImporte = Control<fpCurrency>("fpImporte");
    // The lower limit shuts out negative amounts. Zero is still inside the range, since the empty
    // form starts there, so Aceptar refuses it separately.
    fpImporte->SetRango(0, 999999999999.99);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    ComboBusqueda::Unir(cmbMovimientos, cmdSeleccionarMovimientos,
                        {.Titulo = QStringLiteral("Movimientos"), .Ayuda = QStringLiteral("CTRL-S para la selección de movimientos"),
                         .AyudaBoton = QStringLiteral("Selección de movimientos (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Codigo, .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({{"Personal", F::Control(lblPersonal).Ocupa(2)},
                                          {"Fecha:", fpFecha},
                                          {"Movimiento", cmbMovimientos, cmdSeleccionarMovimientos},
                                          {"Comentario", F::Control(txtComentario).Ocupa(2)},
                                          {"Importe", fpImporte}}),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(520, 240);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPersonalCtaCte2Alta::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { Terminar(false); });
    VigilarCambios({fpFecha, cmbMovimientos, txtComentario, fpImporte});
}

bool frmPersonalCtaCte2Alta::Form_Load()
{
    setWindowTitle(QStringLiteral("Ingreso de Movimientos - ") + Empresa);
    lblPersonal->setText(EmpresaLegajo + QStringLiteral(" - ") + Legajo + QStringLiteral(" - ") + Nombre);
    {
        // Keeps the combo quiet while its list is filled and its selection cleared, so that
        // loading does not look like a choice by the user.
        const QSignalBlocker bloqueo(cmbMovimientos);
        bool sinCache = false;
        Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Personal_Movimientos2_Cb")).Texto(Empresa), cmbMovimientos, sinCache);
        // Starts with no type chosen. Aceptar refuses a blank one, so the user has to make the
        // choice.
        cmbMovimientos->setCurrentIndex(-1);
        cmbMovimientos->setEditText(QString());
    }
    FuncionesVarias::ConfigurarFecha(fpFecha);
    // Moves just the upper limit, to today, and keeps the lower one. It must follow
    // ConfigurarFecha, which prepares the field whose minimum is read here; a movement cannot then
    // be given a future date.
    fpFecha->SetRango(fpFecha->Minimo(), RelojSistema::Hoy());
    fpFecha->SetFecha(RelojSistema::Hoy());
    NEEDED1::ConfigurarMoneda(fpImporte);
    return true;
}

// Checks date, type and amount in that order, and the first one missing shows its message, takes
// the focus and ends the attempt. The comment is optional and is sent even when empty.
void frmPersonalCtaCte2Alta::Aceptar()
{
    if (fpFecha->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida"));
        fpFecha->setFocus();
        return;
    }
    if (cmbMovimientos->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un movimiento válido"));
        cmbMovimientos->setFocus();
        return;
    }
    if (fpImporte->Monto().EsCero()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un importe válido"));
        fpImporte->setFocus();
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    // Arguments are positional. The date goes month first, so 5 March 2024 is sent as
    // "03/05/2024", and the amount travels as the text its own type produces, not as a
    // floating-point number.
    const Llamada alta = Llamada(QStringLiteral("Personal_CtaCte2_Alta"))
                             .Texto(Empresa)
                             .Texto(EmpresaLegajo)
                             .Texto(Legajo)
                             .Texto(fpFecha->Fecha().toString(QStringLiteral("MM/dd/yyyy")))
                             .Texto(cmbMovimientos->currentText())
                             .Texto(txtComentario->text())
                             .Texto(fpImporte->Monto().Texto())
                             .Texto(app.Usuario);
    // The window closes just when the answer reports success. After a refusal it stays open with
    // the entries intact, so the user can correct them and try again.
    if (RespuestaGrabacion::Grabar(app, alta).Informar(QStringLiteral("No se pudo grabar el movimiento")))
        Terminar(true);
}

// Single exit for both outcomes. A cancel can be turned back by PuedeSalir, and then neither the
// flag nor the caller is touched.
void frmPersonalCtaCte2Alta::Terminar(bool exito)
{
    // The movement typed and not added is asked about before it is lost.
    if (!exito && !PuedeSalir())
        return;
    Exito = exito;
    // The caller may be null, in which case the outcome stays in this window's own Exito. It is
    // handed over before closing, because the account window reads its flag as soon as the modal
    // call returns.
    if (Ventana* cuenta = Llamador())
        cuenta->Fijar("Exito", exito);
    CerrarGuardado();
}

ZOLM_VENTANA(frmPersonalCtaCte2Alta)

#include "moc_frmPersonalCtaCte2Alta.cpp"
