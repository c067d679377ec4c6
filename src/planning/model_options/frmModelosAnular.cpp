/*
 * Asks for a comment and annuls a model with it, or shows an existing comment to be read. The
 * caller fills the properties first; loading then picks the title, the buttons and whether the
 * text can be edited from Opcion. Accepting sends the company, the code and the comment in one
 * call, and the window stays open on a refusal so the user can try again. On every button path out
 * the window is hidden rather than closed, which leaves Exito readable.
 */
#include "frmModelosAnular.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmModelosAnular::frmModelosAnular(QWidget* padre) : Ventana(padre, QStringLiteral("Modelos"))
{
    Opciones.Escape = TeclaEscape::Cierra;
    lblTitulo = Control<QLabel>("lblTitulo", QStringLiteral("ANULA el modelo"));
    EstiloNegrita::Fijar(lblTitulo);
    lblTitulo->setWordWrap(true);
    lblComentario = Control<QLabel>("lblComentario", QStringLiteral("Comentario"));
    txtComentario = Control<QPlainTextEdit>("txtComentario");
    // Tab moves on to the buttons instead of typing a tab into the comment.
    txtComentario->setTabChangesFocus(true);
    // Shown disabled to be read: the comment keeps the colour of live text.
    QPalette paleta = txtComentario->palette();
    paleta.setColor(QPalette::Disabled, QPalette::Text, paleta.color(QPalette::Active, QPalette::Text));
    txtComentario->setPalette(paleta);
    lblComentario->setBuddy(txtComentario);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({lblTitulo, lblComentario, F::Control(txtComentario).Estira(1),
                               F::Botones({}, {cmdAceptar, cmdCancelar, cmdVolver})}));
    resize(460, 230);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmModelosAnular::Aceptar);
    // Both ways out share one handler. PuedeSalir is asked first, and when it says no the window
    // stays as it is.
    for (QPushButton* salir : {cmdCancelar, cmdVolver})
        connect(salir, &QPushButton::clicked, this, [this] {
            if (!PuedeSalir())
                return;
            Exito = false;
            hide();
        });
    VigilarCambios({txtComentario});
    connect(txtComentario, &QPlainTextEdit::textChanged, this, [this] {
        // A comment keeps to its 200 characters, on one line of text.
        const QString texto = txtComentario->toPlainText();
        // Setting the text fires this handler again, but the second pass finds exactly 200
        // characters and ends. A paste of 230 keeps the first 200, and the cursor is moved because
        // setPlainText sends it back to the start.
        if (texto.size() > 200) {
            txtComentario->setPlainText(texto.left(200));
            txtComentario->moveCursor(QTextCursor::End);
        }
    });
}

// Mode 2 shows the text locked with just the return button; other modes leave it editable with
// accept and cancel.
bool frmModelosAnular::Form_Load()
{
    if (Opcion == 0)
        lblTitulo->setText(QStringLiteral("¿ ANULA el modelo ") + Codigo + QStringLiteral(" de la empresa ") + Empresa
                           + QStringLiteral(" ?"));
    const bool consulta = Opcion == 2;
    if (consulta) {
        lblTitulo->setText(QStringLiteral("Modelo ") + Codigo + QStringLiteral(" de la empresa ") + Empresa);
        txtComentario->setPlainText(Comentario);
    }
    txtComentario->setReadOnly(consulta);
    txtComentario->setEnabled(!consulta);
    cmdAceptar->setVisible(!consulta);
    cmdCancelar->setVisible(!consulta);
    cmdVolver->setVisible(consulta);
    return true;
}

void frmModelosAnular::Aceptar()
{
    // The comment goes as typed; only blanks are no comment.
    const QString comentario = txtComentario->toPlainText();
    // Trimming serves this test alone: the call below still gets the comment with its outer
    // blanks.
    if (comentario.trimmed().isEmpty()) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar algun comentario"));
        txtComentario->setFocus();
        return;
    }
    ClsAplicacion* app = Aplicacion();
    // Three outcomes follow: no answer, a refusal and an acceptance. The last two show the
    // answer's own message, and only an acceptance gets past the final test.
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
        *app,
        Llamada(QStringLiteral("Modelos_Anular")).Texto(Empresa).Texto(Codigo).Texto(comentario).Texto(QStringLiteral("A"))
            .Texto(app->Usuario),
        {1, 2});
    // A driver error was shown already: one message per refusal.
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta) {
        if (!r.FalloMostrado())
            Plataforma::MostrarMensaje(QStringLiteral("No se pudo anular el modelo."));
        return;
    }
    Plataforma::MostrarMensaje(r.Mensaje(), r.Aceptada() ? vb::vbInformation : 0);
    if (!r.Aceptada())
        return;
    // Exito is set before hiding, so a caller waiting for the window to go finds it already true.
    Exito = true;
    hide();
}

ZOLM_VENTANA(frmModelosAnular)

#include "moc_frmModelosAnular.cpp"
