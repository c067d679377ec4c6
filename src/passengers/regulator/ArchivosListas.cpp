#include "ArchivosListas.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Cp1252.h"
#include "platform/Modal.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/clsGrilla.h"

namespace ArchivosListas {

QString Campo(const QString& valor)
{
    QString campo = valor;
    campo.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : campo) {
        if (c == u';')
            c = u',';
        else if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return campo;
}

QString Linea(const QStringList& campos)
{
    QStringList limpios;
    limpios.reserve(campos.size());
    for (const QString& c : campos)
        limpios << Campo(c);
    return limpios.join(u';');
}

QString ParteDeNombre(const QString& valor)
{
    QString parte = valor;
    parte.remove(u'/').remove(u'\\').remove(u':').remove(QChar(0));
    while (parte.contains(QStringLiteral("..")))
        parte.replace(QStringLiteral(".."), QStringLiteral("."));
    return parte;
}

QString ConSeparador(const QString& carpeta)
{
    if (carpeta.isEmpty() || carpeta.endsWith(u'/') || carpeta.endsWith(QDir::separator()))
        return carpeta;
    return carpeta + QDir::separator();
}

QString CarpetaEnUnaLinea(const QString& carpeta)
{
    QString linea = carpeta;
    linea.remove(u'\r').remove(u'\n');
    return linea.trimmed();
}

bool Escribir(const QString& ruta, const QStringList& lineas, QString* causa, bool* permisoDenegado)
{
    if (permisoDenegado)
        *permisoDenegado = false;
    QString texto;
    for (const QString& l : lineas)
        texto += l + QStringLiteral("\r\n");
    QSaveFile archivo(ruta);
    const QFileInfo info(ruta);
    if (!info.dir().exists()) {
        if (causa)
            *causa = QStringLiteral("No existe la carpeta ") + QDir::toNativeSeparators(info.absolutePath());
        return false;
    }
    const bool sinPermiso = (info.exists() && !info.isWritable()) || !QFileInfo(info.absolutePath()).isWritable();
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(Plataforma::ACp1252(texto)) < 0 || !archivo.commit()) {
        if (permisoDenegado)
            *permisoDenegado = sinPermiso;
        if (causa)
            *causa = archivo.errorString();
        return false;
    }
    return true;
}

QString ElegirCarpeta(QWidget* padre, const QString& titulo, const QString& inicio)
{
    QFileDialog dialogo(padre);
    dialogo.setObjectName(QStringLiteral("dlgCarpetaDestino"));
    dialogo.setWindowTitle(titulo);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialogo.setDirectory(inicio.isEmpty() || !QFileInfo(inicio).isDir() ? QDir::homePath() : inicio);
    if (Plataforma::MostrarModal(&dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    const QString elegida = dialogo.selectedFiles().constFirst();
    return elegida.isEmpty() ? QString() : ConSeparador(QDir::toNativeSeparators(elegida));
}

void ConectarBusqueda(vaSpread* grilla, clsGrilla* busqueda)
{
    busqueda->ConectarEventos(grilla);
}

} // namespace ArchivosListas
