/*
 * Takes one settlement line against a voucher, in cash or as an expense receipt, and stores it
 * through a single database call. The constructor builds the controls; Form_Load then fills the
 * title and the person line from the properties, so the caller has to set those before the window
 * loads. Aceptar checks date, amount and pending balance in that order, sends the call, and closes
 * the window when the reply is accepted.
 */
#include "frmRendicionDeReintegros.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmRendicionDeReintegros::frmRendicionDeReintegros(QWidget* padre) : Ventana(padre, QStringLiteral("Rendición de Reintegros"))
{
    lblPersonal = Control<QLabel>("lblPersonal");
    auto* fraTipo = Control<QGroupBox>("fraTipo");
    optEfectivo = Control<QRadioButton>("optEfectivo", QStringLiteral("Efectivo"));
    optComprobante = Control<QRadioButton>("optComprobante", QStringLiteral("Comprobante"));
    // Cash starts selected, so Aceptar finds a kind even if the user touches neither button.
    optEfectivo->setChecked(true);
    fpFecha = Control<fpDateTime>("fpFecha");
    fpImporte = Control<fpCurrency>("fpImporte");
    txtComentario = Control<fpText>("txtComentario");
    txtComentario->setMaxLength(30);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(fraTipo, F::Fila({optEfectivo, optComprobante}));
    F::Poner(this, F::Columna({F::Campos({{"Personal", lblPersonal}, {"", fraTipo}, {"Fecha:", fpFecha}, {"Importe", fpImporte},
                                          {"Comentario", txtComentario}}),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(480, 260);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmRendicionDeReintegros::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    VigilarCambios({fraTipo, fpFecha, fpImporte, txtComentario});
}

bool frmRendicionDeReintegros::Form_Load()
{
    setWindowTitle(QStringLiteral("Rendición de Reintegros - ") + Empresa);
    lblPersonal->setText(EmpresaLegajo + QStringLiteral(" - ") + Legajo + QStringLiteral(" - ") + Nombre);
    FuncionesVarias::ConfigurarFecha(fpFecha);
    // The lower limit is read back from the field and passed in again, so this replaces just the
    // upper one: a settlement can't be dated after today.
    fpFecha->SetRango(fpFecha->Minimo(), RelojSistema::Hoy());
    fpFecha->SetFecha(RelojSistema::Hoy());
    NEEDED1::ConfigurarMoneda(fpImporte);
    return true;
}

// Each failed check shows its message, puts the focus on the field to correct and returns before
// the database is touched.
void frmRendicionDeReintegros::Aceptar()
{
    if (fpFecha->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida"));
        fpFecha->setFocus();
        return;
    }
    const Importe importe = fpImporte->Monto();
    if (importe.EsCero()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un importe válido"));
        fpImporte->setFocus();
        return;
    }
    // Cash can't exceed what is pending, while receipts may once the user agrees. With 100.00
    // pending, 100.00 passes silently for both kinds; 120.00 is refused in cash and asks for
    // confirmation as a receipt.
    if (importe > Pendiente) {
        if (optEfectivo->isChecked()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("El importe rendido no puede superar el monto pendiente de rendición"));
            fpImporte->setFocus();
            return;
        }
        if (Plataforma::MsgBox(QStringLiteral("El Importe que va a Rendir es mayor al total a Redir\r\nEsta seguro que desea continuar?"),
                               vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención !!"))
            != vb::vbYes) {
            fpImporte->setFocus();
            return;
        }
    }
    ClsAplicacion& app = *Aplicacion();
    // The arguments carry no names, so their order is what gives them meaning. The date goes as
    // month/day/year text whatever format the screen shows.
    const Llamada rendir = Llamada(QStringLiteral("Rendicion_Reintegro2"))
                               .Texto(Empresa)
                               .Texto(app.Agencia)
                               .Entero(Reintegro)
                               .Texto(EmpresaLegajo)
                               .Texto(Legajo)
                               .Texto(fpFecha->Fecha().toString(QStringLiteral("MM/dd/yyyy")))
                               .Texto(txtComentario->text())
                               .Texto(importe.Texto())
                               .Texto(app.Usuario)
                               .Texto(optEfectivo->isChecked() ? QStringLiteral("EFEC Efectivo") : QStringLiteral("COMP Comprobante de Gastos"));
    // If the reply isn't accepted the window stays open with the entered values, ready for another
    // try.
    if (RespuestaGrabacion::Grabar(app, rendir).Informar(QStringLiteral("No se pudo grabar la rendición")))
        CerrarGuardado();
}

ZOLM_VENTANA(frmRendicionDeReintegros)

#include "moc_frmRendicionDeReintegros.cpp"
