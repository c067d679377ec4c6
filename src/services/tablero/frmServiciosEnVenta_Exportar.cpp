// The board's grid taken out of the board: copied to the clipboard, or
// exported to a spreadsheet file.
#include "frmServiciosEnVenta.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmServiciosEnVenta_ExportarInterno {

// Shared by the replace question and the two closing messages of the export, so they carry the
// same title.
const QString kTituloExportacion = QStringLiteral("Exportación");

// The save dialog: the name as the user typed it, with ".xlsx" when it has
// no extension; empty when cancelled. A name that exists is replaced only
// when the user says so; otherwise the dialog comes back.
QString PedirArchivo(QWidget* padre)
{
    // Each turn builds a fresh dialog. Answering No to the replacement starts again without the
    // name typed before; cancelling or accepting a name leaves the loop.
    for (;;) {
        QFileDialog dialogo(padre);
        dialogo.setObjectName(QStringLiteral("dlgExportarGrilla"));
        dialogo.setWindowTitle(QStringLiteral("Exportar Grilla"));
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        dialogo.setNameFilter(QStringLiteral("Archivo Excel (*.xlsx)"));
        dialogo.setDefaultSuffix(QStringLiteral("xlsx"));
        // Qt's own overwrite question is turned off because the message box below asks it; with
        // both active the user would be asked twice.
        dialogo.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        if (Plataforma::MostrarModal(&dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return {};
        const QString archivo = dialogo.selectedFiles().constFirst();
        if (archivo.isEmpty())
            return {};
        if (!QFileInfo::exists(archivo))
            return archivo;
        // The second button, No, is the default, so pressing Enter by reflex does not replace the
        // file.
        const int respuesta = Plataforma::MsgBox(QStringLiteral("El archivo ") + QFileInfo(archivo).fileName() +
                                                     QStringLiteral(" ya existe. ¿Desea reemplazarlo?"),
                                                 vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                                                 kTituloExportacion, padre);
        if (respuesta == vb::vbYes)
            return archivo;
    }
}

} // namespace frmServiciosEnVenta_ExportarInterno
} // namespace

void frmServiciosEnVenta::mnuCopiarGrillaAlPortapapeles_Click()
{
    // The text is taken once, so what is placed on the clipboard and what is compared afterwards
    // are the same value.
    const QString texto = dxDBGrid1->TextoPortapapeles();
    QClipboard* portapapeles = QGuiApplication::clipboard();
    // Emptied first so that the check below cannot be satisfied by an earlier copy of the same
    // text.
    portapapeles->clear();
    portapapeles->setText(texto);
    // setText reports no result, so reading the text back is how a refusal is noticed.
    if (portapapeles->text() != texto)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se ha producido un error al copiar los datos al portapapeles: ") +
                                        u'\n' + QStringLiteral("El portapapeles no aceptó el texto."));
}

void frmServiciosEnVenta::ExportarGrillaExcel()
{
    namespace I = frmServiciosEnVenta_ExportarInterno;
    // Without a valid selected row the command ends before any file name is asked for.
    if (!ValidarFilaSeleccionada(true))
        return;
    const QString archivo = I::PedirArchivo(this);
    if (archivo.isEmpty())
        return;
    // A failed export returns here, so the question about opening the file is reached only after
    // success.
    if (!dxDBGrid1->ExportarPlanilla(archivo, nullptr, QStringLiteral("Servicios en Venta"))) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se ha producido un error al intentar exportar la grilla.") +
                                        u'\n' + QStringLiteral("Intente nuevamente"));
        return;
    }
    // The conditions run in order: AbrirArchivo is called only after a Yes, and the message about
    // a missing program appears only when it returns false.
    if (Plataforma::MsgBox(QStringLiteral("Fin de la exportación. ¿Desea abrir el archivo?"),
                           vb::vbYesNo | vb::vbInformation, I::kTituloExportacion, this) == vb::vbYes
        && !FuncionesVarias::AbrirArchivo(false, archivo, this))
        Plataforma::MsgBox(QStringLiteral("No hay en este equipo un programa para abrir el archivo:\n")
                               + QDir::toNativeSeparators(archivo),
                           vb::vbOKOnly | vb::vbExclamation, I::kTituloExportacion, this);
}
