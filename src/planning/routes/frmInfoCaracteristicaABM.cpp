/*
 * Edits or shows one characteristic, with Codigo and TipoOperacion set by the caller before the
 * window loads. Form_Load adapts the controls to the operation and, for types 1 and 2, fills them
 * from the server. Aceptar sends the whole record in one call that ends in the letter M or A. If
 * that succeeds the dialog marks its caller and closes; if not, it stays open with the text as
 * typed.
 */
#include "frmInfoCaracteristicaABM.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmInfoCaracteristicaABM::frmInfoCaracteristicaABM(QWidget* padre)
    : Ventana(padre, QStringLiteral("Características ABM"))
{
    fraDatos = Control<QGroupBox>("fraDatos");
    L1 = Control<QLabel>("L1", QStringLiteral("Código"));
    fpCodigo = Control<fpText>("fpCodigo");
    fpCodigo->setMaxLength(3);
    fpDescripcion = Control<fpText>("fpDescripcion");
    fpDescripcion->setMaxLength(40);
    fpComentario = Control<QPlainTextEdit>("fpComentario");
    // Tab moves on to the next control instead of being typed into the comment.
    fpComentario->setTabChangesFocus(true);
    // QPlainTextEdit has no maximum length of its own, unlike a line edit, so the limit of 300
    // comes from this helper.
    CatalogosPlanificacion::LimitarTexto(fpComentario, 300);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // Volver is for consulting, where Form_Load shows it in place of Aceptar and Cancelar.
    cmdVolver->hide();
    auto* datos = new QGridLayout(fraDatos);
    datos->addWidget(L1, 0, 0);
    datos->addWidget(fpCodigo, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Descripción"), fraDatos), 1, 0);
    datos->addWidget(fpDescripcion, 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("Comentario"), fraDatos), 2, 0, Qt::AlignTop);
    datos->addWidget(fpComentario, 2, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fraDatos, 1);
    capa->addLayout(Formulario::Botones({}, {cmdAceptar, cmdCancelar, cmdVolver}).Layout());
    resize(480, 300);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmInfoCaracteristicaABM::GrabarCaracteristica);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    VigilarCambios({this});
}

bool frmInfoCaracteristicaABM::Form_Load()
{
    if (TipoOperacion == 1) {
        CargarCaracteristica();
        // The code tells the server which record to change, so it can be seen but not edited.
        fpCodigo->setEnabled(false);
    } else if (TipoOperacion == 2) {
        CargarCaracteristica();
        cmdAceptar->hide();
        cmdCancelar->hide();
        cmdVolver->show();
        // Disabling the box disables the fields inside it too. The buttons lie outside, so Volver
        // still works.
        fraDatos->setEnabled(false);
    } else {
        // When adding, the user is not asked for a code and GrabarCaracteristica sends it empty.
        // Any type other than 1 or 2 ends up here.
        L1->hide();
        fpCodigo->hide();
    }
    return true;
}

void frmInfoCaracteristicaABM::CargarCaracteristica()
{
    ClsAplicacion* app = Aplicacion();
    // The code is sent as a plain number: " 007" becomes "7", and a text that is not a number
    // becomes "0". If the query returns false, the fields keep what they had.
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Servicios_Info_Caract_Consultar"))
                               .Texto(QString::number(Codigo.trimmed().toInt()))))
        return;
    fpCodigo->setText(app->Campo(QStringLiteral("Codigo")));
    fpDescripcion->setText(app->Campo(QStringLiteral("Descripcion")));
    fpComentario->setPlainText(app->Campo(QStringLiteral("Comentario")));
}

void frmInfoCaracteristicaABM::GrabarCaracteristica()
{
    const bool modificar = TipoOperacion == 1;
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
        *Aplicacion(), Llamada(QStringLiteral("Servicios_Info_Caract_Alta"))
                                  .Texto(modificar ? fpCodigo->text() : QString())
                                  .Texto(fpDescripcion->text())
                                  .Texto(fpComentario->toPlainText())
                                  .Texto(Aplicacion()->Usuario)
                                  .Texto(modificar ? QStringLiteral("M") : QStringLiteral("A")));
    // Returning here keeps the dialog open after a refusal, so the user can correct the data and
    // try again.
    if (!r.Informar(QStringLiteral("No se pudo grabar la característica")))
        return;
    // The window may have no caller, and then there is no list to mark.
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", true);
    // Comes before close, so that the fields under VigilarCambios no longer count as unsaved when
    // the window shuts.
    CambiosGuardados();
    close();
}

ZOLM_VENTANA(frmInfoCaracteristicaABM)

#include "moc_frmInfoCaracteristicaABM.cpp"
