/*
 * Lists the company's ticket comments and shows the chosen one in full in a locked box below.
 * Design loads the window and then fills the list; after that, adding and removing both end in
 * ReleerComentarios, which reads the list from the server again and refreshes the box. No comment
 * is edited here, so leaving a row needs no save.
 */
#include "frmBoletoComentario.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "CuadroTexto.h"
#include "EdicionComentario.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmBoletoComentarioAlta.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ListaCatalogo.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmBoletoComentario::frmBoletoComentario(QWidget* padre) : Ventana(padre, QStringLiteral("Comentarios en todos los Boletos"))
{
    griComentarios = Control<vaSpread>("griComentarios");
    griComentarios->SetMaxRows(0);
    griComentarios->SetOperationMode(ModoOperacion::Fila);
    Label7 = Control<QLabel>("Label7", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);
    Label1 = Control<QLabel>("Label1", QStringLiteral("Comentario:"));
    txtComentario = Control<CuadroTexto>("txtComentario");
    txtComentario->SetLargoMaximo(100);
    // The box only shows the comment of the chosen row; new text is typed in the other dialog.
    txtComentario->SetBloqueado(true);
    txtComentario->setFixedHeight(48);
    chkAnulados = Control<QCheckBox>("chkAnulados", QStringLiteral("Ver dados de baja"));
    cmdAlta = Control<QPushButton>("cmdAlta", QStringLiteral("&Alta"));
    cmdBaja = Control<QPushButton>("cmdBaja", QStringLiteral("&Dar de Baja"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    EdicionComentario::PrepararCopia(cmdCopiarAlPortapapeles, griComentarios);
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    Lista = new ListaCatalogo(this, {.Grilla = griComentarios,
                                     .Busqueda = lblBusqueda,
                                     .TituloBusqueda = Label7,
                                     .Comandos = {cmdAlta, cmdBaja, cmdCopiarAlPortapapeles},
                                     .Volver = cmdSalir,
                                     .Clave = {QStringLiteral("Orden")}});

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({chkAnulados, F::Estirar()}), Lista->Lista().Estira(1), Label1, txtComentario,
                               Lista->Botones()}));
    resize(900, 480);

    // The cancel flag is ignored because there is nothing to save. Moves within the same row, or
    // to no row, keep the text shown.
    connect(griComentarios, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            MostrarComentario(nuevaFila);
    });
    // The list is read again with the other filter. While removed comments are being viewed, both
    // adding and removing are disabled.
    connect(chkAnulados, &QCheckBox::clicked, this, [this] {
        CargarComentarios();
        cmdAlta->setEnabled(!chkAnulados->isChecked());
        cmdBaja->setEnabled(!chkAnulados->isChecked());
    });
    connect(cmdAlta, &QPushButton::clicked, this, &frmBoletoComentario::Agregar);
    connect(cmdBaja, &QPushButton::clicked, this, [this] {
        // With an empty list there is nothing to remove, so the button reads the list again
        // instead.
        if (griComentarios->MaxRows() > 0)
            EliminarComentario();
        else
            CargarComentarios();
    });
    NoSonCambios({this});
}

frmBoletoComentario::~frmBoletoComentario() = default;

bool frmBoletoComentario::Form_Load()
{
    Lista->PrepararBusqueda(2);
    return true;
}

bool frmBoletoComentario::Design()
{
    // The list is filled only after the window has loaded; when loading fails nothing is asked of
    // the server and the caller gets false.
    if (!Cargar())
        return false;
    CargarComentarios();
    return true;
}

void frmBoletoComentario::CargarComentarios()
{
    // The second parameter follows the check box: "1" when removed comments are to be seen, "0"
    // otherwise.
    Aplicacion()->CargarSQL(griComentarios,
                            Llamada(QStringLiteral("Boletos_Comentarios_Grilla2"))
                                .Texto(Empresa)
                                .Texto(chkAnulados->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
                            false, true);
    clsGrilla& buscador = Lista->Buscador();
    // The search text is emptied and run again, so that a search typed for the previous contents
    // does not go on acting on the new ones.
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    if (griComentarios->MaxRows() > 0)
        griComentarios->SetActiveCell(1, 1);
    // Row 1 is shown directly, without waiting for the list to report a row change. It is also
    // asked for when the list is empty, so the box is refreshed in that case too.
    MostrarComentario(1);
}

void frmBoletoComentario::MostrarComentario(int fila)
{
    txtComentario->SetTexto(Lista->Dato(QStringLiteral("Comentario"), fila));
}

void frmBoletoComentario::ReleerComentarios()
{
    Lista->Recargar([this] { CargarComentarios(); });
    // CargarComentarios has just shown row 1, but the row chosen again may be another one, so the
    // box is filled once more from the chosen row.
    MostrarComentario(Lista->FilaElegida());
}

void frmBoletoComentario::EliminarComentario()
{
    if (Lista->FilaElegida() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    // Orden is the key the server removes by. It is read before the question, so the answer
    // applies to the row chosen when the command was given.
    const QString orden = Lista->DatoActivo(QStringLiteral("Orden")).trimmed();
    // Only the call depends on the answer; on No the list is still read again.
    if (Plataforma::MsgBox(QStringLiteral("¿ Está seguro que desea eliminar el comentario ?"), vb::vbYesNo | vb::vbQuestion,
                           QString(), this)
        == vb::vbYes)
        Aplicacion()->EjecutarSQL(
            Llamada(QStringLiteral("Boletos_Comentarios_Baja2")).Entero(orden.toLongLong()).Texto(Aplicacion()->Usuario));
    // The list shows what the server kept, whatever happened.
    ReleerComentarios();
}

void frmBoletoComentario::Agregar()
{
    // The dialog is also a child of this window, but the pointer destroys it when the method ends,
    // so dialogs do not pile up with each use.
    auto alta = std::make_unique<frmBoletoComentarioAlta>(this);
    alta->Empresa = Empresa;
    Plataforma::MostrarModal(alta.get());
    // The dialog's result is not asked for: the list is read again after a cancel as well.
    ReleerComentarios();
}

ZOLM_VENTANA(frmBoletoComentario)

#include "moc_frmBoletoComentario.cpp"
