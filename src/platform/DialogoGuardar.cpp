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

// Refuses, without closing, a name that cannot be written where it points.
class Dialogo : public QFileDialog {
public:
    Dialogo(QWidget* padre, const QString& errorEscritura) : QFileDialog(padre), m_errorEscritura(errorEscritura) {}

    void accept() override
    {
        const QStringList elegidos = selectedFiles();
        const QString archivo = elegidos.isEmpty() ? QString() : elegidos.constFirst();
        if (!archivo.isEmpty() && !QFileInfo(archivo).isDir()) {
            if (const QString motivo = MotivoNoSeGuarda(archivo); !motivo.isEmpty()) {
                MostrarMensaje(m_errorEscritura.isEmpty() ? motivo : m_errorEscritura + QStringLiteral("\n\n") + motivo);
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QString m_errorEscritura;
};

} // namespace DialogoGuardarInterno
} // namespace

QString MotivoNoSeGuarda(const QString& archivo)
{
    const QFileInfo info(archivo);
    const QString carpeta = QDir::toNativeSeparators(info.absolutePath());
    const QFileInfo datosCarpeta(info.absolutePath());
    if (!datosCarpeta.exists())
        return QStringLiteral("No existe la carpeta ") + carpeta + u'.';
    if (!datosCarpeta.isDir())
        return carpeta + QStringLiteral(" no es una carpeta.");
    if (!datosCarpeta.isWritable())
        return QStringLiteral("No se puede escribir en la carpeta ") + carpeta + u'.';
    if (info.exists() && (info.isDir() || !info.isWritable()))
        return QStringLiteral("El archivo ") + QDir::toNativeSeparators(info.absoluteFilePath()) +
               QStringLiteral(" no se puede reemplazar.");
    return {};
}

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
        DialogoGuardarInterno::Dialogo dialogo(padre, pedido.errorEscritura);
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
