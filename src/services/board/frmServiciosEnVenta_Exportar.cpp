// The board's grid taken out of the board: copied to the clipboard, or
// exported to a spreadsheet file.
#include "frmServiciosEnVenta.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/DialogoGuardar.h"
#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmServiciosEnVenta_ExportarInterno {

const QString kTituloExportacion = QStringLiteral("Exportación");

} // namespace frmServiciosEnVenta_ExportarInterno
} // namespace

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

void frmServiciosEnVenta::ExportarGrillaExcel()
{
    namespace I = frmServiciosEnVenta_ExportarInterno;
    if (!ValidarFilaSeleccionada(true))
        return;
    // The name as the user typed it, with ".xlsx" when it has no extension.
    const QString archivo = Plataforma::PedirArchivoGuardar(
        this, {.nombre = QStringLiteral("dlgExportarGrilla"), .titulo = QStringLiteral("Exportar Grilla"),
               .filtro = QStringLiteral("Archivo Excel (*.xlsx)"), .sufijo = QStringLiteral("xlsx"),
               .tituloReemplazo = I::kTituloExportacion});
    if (archivo.isEmpty())
        return;
    if (!dxDBGrid1->ExportarPlanilla(archivo, nullptr, QStringLiteral("Servicios en Venta"))) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se ha producido un error al intentar exportar la grilla.") +
                                        u'\n' + QStringLiteral("Intente nuevamente"));
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("Fin de la exportación. ¿Desea abrir el archivo?"),
                           vb::vbYesNo | vb::vbInformation, I::kTituloExportacion, this) == vb::vbYes)
        FuncionesVarias::AbrirArchivo(false, archivo, this);
}
