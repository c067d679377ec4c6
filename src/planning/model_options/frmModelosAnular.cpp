#include "frmModelosAnular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "ui/RegistroVentanas.h"
#include "ui/EstiloNegrita.h"

frmModelosAnular::frmModelosAnular(QWidget* padre) : Ventana(padre, QStringLiteral("Modelos"))
{
    Opciones.Escape = TeclaEscape::Cierra;
    lblModelo = Control<QLabel>("lblModelo");
    EstiloNegrita::Fijar(lblModelo);
    lblModelo->setWordWrap(true);
    lblComentario = Control<QLabel>("lblComentario", QStringLiteral("Comentario"));
    txtComentario = Control<QPlainTextEdit>("txtComentario");
    txtComentario->setTabChangesFocus(true);
    lblComentario->setBuddy(txtComentario);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdVolver);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblModelo);
    capa->addWidget(lblComentario);
    capa->addWidget(txtComentario, 1);
    capa->addLayout(botones);
    resize(460, 230);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmModelosAnular::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Exito = false;
        hide();
    });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::hide);
    connect(txtComentario, &QPlainTextEdit::textChanged, this, [this] {
        // A comment keeps to its 200 characters, on one line of text.
        const QString texto = txtComentario->toPlainText();
        if (texto.size() > 200) {
            txtComentario->setPlainText(texto.left(200));
            txtComentario->moveCursor(QTextCursor::End);
        }
    });
}

bool frmModelosAnular::Form_Load()
{
    const bool consulta = Opcion == 2;
    lblModelo->setText(consulta ? QStringLiteral("Modelo ") + Codigo + QStringLiteral(" de la empresa ") + Empresa
                                : QStringLiteral("¿ ANULA el modelo ") + Codigo + QStringLiteral(" de la empresa ") + Empresa
                                      + QStringLiteral(" ?"));
    if (consulta)
        txtComentario->setPlainText(Comentario);
    txtComentario->setReadOnly(consulta);
    txtComentario->setEnabled(!consulta);
    cmdAceptar->setVisible(!consulta);
    cmdCancelar->setVisible(!consulta);
    cmdVolver->setVisible(consulta);
    return true;
}

void frmModelosAnular::Aceptar()
{
    const QString comentario = txtComentario->toPlainText().trimmed();
    if (comentario.isEmpty()) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe ingresar algun comentario"));
        txtComentario->setFocus();
        return;
    }
    ClsAplicacion* app = Aplicacion();
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
        *app,
        Llamada(QStringLiteral("Modelos_Anular")).Texto(Empresa).Texto(Codigo).Texto(comentario).Texto(QStringLiteral("A"))
            .Texto(app->Usuario),
        {1, 2});
    if (r.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta) {
        Plataforma::MostrarMensaje(QStringLiteral("No se pudo anular el modelo."));
        return;
    }
    Plataforma::MostrarMensaje(r.Mensaje(), r.Aceptada() ? vb::vbInformation : 0);
    if (!r.Aceptada())
        return;
    Exito = true;
    hide();
}

ZOLM_VENTANA(frmModelosAnular)

#include "moc_frmModelosAnular.cpp"
