/*
 * Takes a range of days and a comment, checks them and sends them to the server as a new comment
 * for the company. Aceptar does the checks and the call, and the dialog hides only when it returns
 * true. The caller sets Empresa before showing the dialog.
 */
#include "frmBoletoComentarioAlta.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "CuadroTexto.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmBoletoComentarioAlta::frmBoletoComentarioAlta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Agregar Comentario a todos los Boletos"))
{
    fraFechas = Control<QGroupBox>("fraFechas");
    txtDesde = Control<fpDateTime>("txtDesde");
    txtHasta = Control<fpDateTime>("txtHasta");
    fraComentario = Control<QGroupBox>("fraComentario");
    L_Coment = Control<QLabel>("L_Coment", QStringLiteral("Comentario:"));
    txtComentario = Control<CuadroTexto>("txtComentario");
    txtComentario->SetLargoMaximo(100);
    txtComentario->SetCaracteresRechazados(QStringLiteral("~'"));
    txtComentario->setFixedHeight(58);
    L_Coment->setBuddy(txtComentario);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraFechas, F::Fila({"Desde:", txtDesde, F::Espacio(16), "Hasta:", txtHasta, F::Estirar()}));
    F::Poner(fraComentario, F::Columna({L_Coment, txtComentario}));
    F::Poner(this, F::Columna({fraFechas, fraComentario, F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(520, 250);

    // The dialog is hidden, not destroyed: its owner still holds it and disposes of it after the
    // modal call returns.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (Aceptar())
            hide();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        // Cancelling goes through the window's check for unsaved changes first, so the dialog may
        // stay open.
        if (PuedeSalir())
            hide();
    });
    VigilarCambios({this});
}

bool frmBoletoComentarioAlta::Form_Load()
{
    // Both dates start as today, so an untouched range covers just the current day.
    for (fpDateTime* campo : {txtDesde, txtHasta}) {
        FuncionesVarias::ConfigurarFecha(campo);
        campo->SetFecha(RelojSistema::Hoy());
    }
    return true;
}

bool frmBoletoComentarioAlta::Aceptar()
{
    // The empty check comes before the comparison, which needs two real dates; the focus goes to
    // the first field that fails.
    for (fpDateTime* campo : {txtDesde, txtHasta})
        if (campo->Vacio()) {
            Plataforma::MsgBox(QStringLiteral("Debe ingresar una fecha válida"), vb::vbOKOnly, QString(), this);
            campo->setFocus();
            return false;
        }
    // Equal dates pass, giving a comment for a single day.
    if (txtDesde->Fecha() > txtHasta->Fecha()) {
        Plataforma::MsgBox(QStringLiteral("La Fecha desde debe ser menor a la Fecha hasta"), vb::vbOKOnly, QString(), this);
        return false;
    }
    // Trimming serves only this test, so a comment of blanks is refused; the text is sent as
    // typed.
    if (txtComentario->Texto().trimmed().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Debe ingresar un comentario"), vb::vbOKOnly, QString(), this);
        return false;
    }
    ClsAplicacion& app = *Aplicacion();
    // The hours make the last day count in full: from 5 to 6 March is sent as "05/03" at 00:00 to
    // "06/03" at 23:59, each with its year.
    const Llamada alta = Llamada(QStringLiteral("Boletos_Comentarios_Alta"))
                             .Texto(Empresa)
                             .Texto(txtDesde->Fecha().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00"))
                             .Texto(txtHasta->Fecha().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 23:59"))
                             .Texto(txtComentario->Texto())
                             .Texto(Aplicacion()->Usuario);
    // When the call itself fails the dialog stays open with its data, and no answer is read.
    if (!app.ConsultarSQL(alta))
        return false;
    // The first field of the answer tells the result: above 0 is a refusal, with its message in
    // the second field and the overlapping comment in the third. An empty or non-numeric value
    // converts to 0 and counts as accepted.
    if (app.Campo(1).trimmed().toInt() > 0) {
        Plataforma::MsgBox(app.Campo(2) + u'\n' + QStringLiteral("Mensaje superpuesto : ") + app.Campo(3).trimmed(),
                           vb::vbOKOnly, QString(), this);
        return false;
    }
    return true;
}

ZOLM_VENTANA(frmBoletoComentarioAlta)

#include "moc_frmBoletoComentarioAlta.cpp"
