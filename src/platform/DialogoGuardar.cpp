#include "DialogoGuardar.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include "Mensajes.h"
#include "Modal.h"

namespace Plataforma {

namespace {
namespace DialogoGuardarInterno {

// The folder each dialog saved to last, in this session.
QHash<QString, QString>& Ultimas()
{
    static QHash<QString, QString> ultimas;
    return ultimas;
}

} // namespace DialogoGuardarInterno
} // namespace

QString CarpetaInicialGuardar(const QString& nombre)
{
    const QString ultima = DialogoGuardarInterno::Ultimas().value(nombre);
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir())
        return ultima;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir())
        return documentos;
    return QDir::homePath();
}

QString PedirArchivoGuardar(QWidget* padre, const PedidoGuardar& pedido)
{
    for (;;) {
        QFileDialog dialogo(padre);
        dialogo.setObjectName(pedido.nombre);
        dialogo.setWindowTitle(pedido.titulo);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        dialogo.setNameFilter(pedido.filtro);
        if (!pedido.sufijo.isEmpty())
            dialogo.setDefaultSuffix(pedido.sufijo);
        dialogo.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        dialogo.setDirectory(CarpetaInicialGuardar(pedido.nombre));
        if (!pedido.propuesto.isEmpty())
            dialogo.selectFile(pedido.propuesto);
        if (MostrarModal(&dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return {};
        const QString archivo = dialogo.selectedFiles().constFirst();
        if (archivo.isEmpty())
            return {};
        DialogoGuardarInterno::Ultimas().insert(pedido.nombre, QFileInfo(archivo).absolutePath());
        if (!QFileInfo::exists(archivo))
            return archivo;
        if (MsgBox(QStringLiteral("El archivo ") + QFileInfo(archivo).fileName() + QStringLiteral(" ya existe. ¿Desea reemplazarlo?"),
                   vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                   pedido.tituloReemplazo.isEmpty() ? pedido.titulo : pedido.tituloReemplazo, padre)
            == vb::vbYes)
            return archivo;
    }
}

} // namespace Plataforma
