// The board's grid taken out of the board: copied to the clipboard, or
// exported to a spreadsheet file.
#include "frmServiciosEnVenta.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include "platform/DialogoGuardar.h"
#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmServiciosEnVenta_ExportarInterno {

// Shared by the save dialog's replace title and the closing question, so both carry the same
// caption.
const QString kTituloExportacion = QStringLiteral("Exportación");

} // namespace frmServiciosEnVenta_ExportarInterno
} // namespace

// QClipboard::setText returns nothing, so the text is read back and compared; a difference is the
// only sign of failure this method has.
void frmServiciosEnVenta::mnuCopiarGrillaAlPortapapeles_Click()
{
    const QString texto = dxDBGrid1->TextoPortapapeles();
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(texto);
    if (portapapeles->text() != texto)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se ha producido un error al copiar los datos al portapapeles: ") +
                                        u'\n' + QStringLiteral("El portapapeles no aceptó el texto."));
}

// Asks for a name and writes the grid to it, again and again, until a write succeeds or the user
// gives up.
void frmServiciosEnVenta::ExportarGrillaExcel()
{
    namespace I = frmServiciosEnVenta_ExportarInterno;
    if (!ValidarFilaSeleccionada(true))
        return;
    const QString error = QStringLiteral("Se ha producido un error al intentar exportar la grilla.") + u'\n' +
                          QStringLiteral("Intente nuevamente");
    // The name as the user typed it, with ".xlsx" when it has no extension;
    // after a failed write the dialog comes back on that name.
    QString archivo;
    for (;;) {
        archivo = Plataforma::PedirArchivoGuardar(
            this, {.nombre = QStringLiteral("dlgExportarGrilla"), .titulo = QStringLiteral("Exportar Grilla"),
                   .filtro = QStringLiteral("Archivo Excel (*.xlsx)"), .sufijo = QStringLiteral("xlsx"),
                   .propuesto = archivo, .tituloReemplazo = I::kTituloExportacion, .errorEscritura = error});
        // An empty name means no file was chosen. This is the only way out of the loop without a
        // written file, and it skips the closing question.
        if (archivo.isEmpty())
            return;
        if (dxDBGrid1->ExportarPlanilla(archivo, nullptr, QStringLiteral("Servicios en Venta")))
            break;
        QString motivo = Plataforma::MotivoNoSeGuarda(archivo);
        // When no particular reason is found, the message at least names the file, with the
        // platform's separators: on Windows "C:/tmp/a.xlsx" is shown as "C:\tmp\a.xlsx".
        if (motivo.isEmpty())
            motivo = QStringLiteral("No se pudo escribir el archivo ") + QDir::toNativeSeparators(archivo) + u'.';
        // After this message the loop starts over with archivo still set, which is what proposes
        // the same name again.
        FuncionesVarias::MostrarMensaje(error + QStringLiteral("\n\n") + motivo);
    }
    // Reached only through the break above, so archivo names a file that was just written.
    if (Plataforma::MsgBox(QStringLiteral("Fin de la exportación. ¿Desea abrir el archivo?"),
                           vb::vbYesNo | vb::vbInformation, I::kTituloExportacion, this) == vb::vbYes)
        FuncionesVarias::AbrirArchivo(false, archivo, this);
}
