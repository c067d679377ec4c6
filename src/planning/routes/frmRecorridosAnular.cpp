/*
 * Asks for a comment and has the server inactivate one journey. The caller sets Empresa and Codigo
 * before showing the window and reads Exito afterwards, which becomes true only once the server
 * has accepted the change. The accept button sends the request through GrabarInactivacion, while
 * cancel and the window's own close ask PuedeSalir first and leave Exito false.
 */
#include "frmRecorridosAnular.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/EstiloNegrita.h"

frmRecorridosAnular::frmRecorridosAnular(QWidget* padre) : Ventana(padre, QStringLiteral("Recorrido"))
{
    lblTitulo = Control<QLabel>("lblTitulo", QStringLiteral("Inactivar Recorrido"));
    EstiloNegrita::Fijar(lblTitulo);
    Label3 = Control<QLabel>("Label3", QStringLiteral("Comentario"));
    txtComentario = Control<fpText>("txtComentario");
    txtComentario->setMaxLength(30);
    Label3->setBuddy(txtComentario);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblTitulo);
    capa->addWidget(Label3);
    capa->addWidget(txtComentario);
    capa->addLayout(Formulario::Botones({}, {cmdAceptar, cmdCancelar}).Layout());
    resize(380, 140);
    // A refused or unanswered request leaves the window open with the comment still typed, so the
    // user can try again or cancel.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (!GrabarInactivacion())
            return;
        Exito = true;
        CambiosGuardados();
        hide();
    });
    // hide() raises no close event, so the check in closeEvent does not run for this button and
    // PuedeSalir has to be asked here as well.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (!PuedeSalir())
            return;
        Exito = false;
        hide();
    });
    VigilarCambios({txtComentario});
}

bool frmRecorridosAnular::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtComentario, false);
    return true;
}

void frmRecorridosAnular::closeEvent(QCloseEvent* evento)
{
    // Ignoring the event keeps the window open when PuedeSalir says no, and Exito is left alone
    // until leaving is settled.
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    Exito = false;
    Ventana::closeEvent(evento);
}

bool frmRecorridosAnular::GrabarInactivacion()
{
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(*Aplicacion(),
                                                            Llamada(QStringLiteral("Recorridos_InActivar"))
                                                                .Texto(Empresa)
                                                                .Texto(Codigo)
                                                                .Texto(txtComentario->text())
                                                                .Texto(QStringLiteral("1")),
                                                            {"Error", "Msg"});
    // No answer counts as a failure but shows no message from here; only an answer that refuses
    // the change is shown, with the server's text after "Error: ".
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta)
        return false;
    if (!r.Aceptada())
        Plataforma::MostrarMensaje(QStringLiteral("Error: ") + r.Mensaje());
    return r.Aceptada();
}

ZOLM_VENTANA(frmRecorridosAnular)

#include "moc_frmRecorridosAnular.cpp"
