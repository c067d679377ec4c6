/*
 * Turns passenger data into lines and file names that fit the export format, writes the files and
 * words the messages about them. Values are cleaned field by field in Campo, lines are joined in
 * Linea, and Escribir takes finished lines without cleaning them again. Text that Windows-1252
 * cannot hold is refused before the target is touched. Apart from Escribir and ElegirCarpeta, the
 * functions only work on strings.
 */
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
    QString campo;
    campo.reserve(valor.size());
    // The carriage return of a CR LF pair is skipped and its line feed then gives the blank, so a
    // pair yields one blank and not two. Breaks and tabs are tested before the category because
    // they are control characters too and would otherwise be dropped, joining two words.
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor[i];
        if (c == u';')
            campo += u',';
        else if (c == u'"')
            campo += u'\'';
        else if (c == u'\r' && i + 1 < valor.size() && valor[i + 1] == u'\n')
            continue;
        else if (c == u'\r' || c == u'\n' || c == u'\t')
            campo += u' ';
        else if (c.category() != QChar::Other_Control)
            campo += c;
    }
    return campo;
}

// Empty fields keep their place and no separator follows the last one: "A;B", "" and "C" give
// "A,B;;C".
QString Linea(const QStringList& campos)
{
    QStringList limpios;
    limpios.reserve(campos.size());
    for (const QString& c : campos)
        limpios << Campo(c);
    return limpios.join(u';');
}

QString FueraDelArchivo(const QStringList& campos)
{
    for (const QString& c : campos)
        if (const QString fuera = Plataforma::PrimerCaracterFueraDeCp1252(c); !fuera.isEmpty())
            return QStringLiteral("el carácter \"") + fuera + QStringLiteral("\" de \"") + c
                 + QStringLiteral("\" no se puede escribir en el archivo (Windows-1252)");
    return {};
}

// The parts pass through Campo so that a line break in the data cannot split the message, which
// may be one line of a list.
QString Pasajero(const QString& apellido, const QString& nombre, const QString& documento)
{
    return QStringLiteral("el pasajero ") + Campo(apellido) + QStringLiteral(", ") + Campo(nombre) + QStringLiteral(" (")
         + Campo(documento) + u')';
}

QString ParteDeNombre(const QString& valor)
{
    QString parte;
    for (const QChar c : valor)
        if (c != u'/' && c != u'\\' && c != u':' && c.category() != QChar::Other_Control)
            parte += c;
    // Runs after the separators are gone, since removing them can bring dots together: "./."
    // becomes "..". It repeats because one pass over "...." still leaves "..". A run of dots ends
    // as a single dot.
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

// Line breaks are removed without leaving a blank, unlike in Campo, so a path broken in two is
// joined again.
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
    // Checked before the file is opened, so a refused text leaves an existing file as it was.
    if (const QString fuera = FueraDelArchivo(lineas); !fuera.isEmpty()) {
        if (causa)
            *causa = fuera;
        return false;
    }
    QSaveFile archivo(ruta);
    const QFileInfo info(ruta);
    if (!info.dir().exists()) {
        if (causa)
            *causa = QStringLiteral("No existe la carpeta ") + QDir::toNativeSeparators(info.absolutePath());
        return false;
    }
    // Only a hint to explain a failure: it does not stop the attempt. The folder counts as well
    // because QSaveFile creates its temporary file there.
    const bool sinPermiso = (info.exists() && !info.isWritable()) || !QFileInfo(info.absolutePath()).isWritable();
    // The steps stop at the first failure, whose error text becomes the cause. Until commit
    // succeeds the data is in a temporary file, so the earlier file survives a failed write.
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(Plataforma::ACp1252(texto)) < 0 || !archivo.commit()) {
        if (permisoDenegado)
            *permisoDenegado = sinPermiso;
        if (causa)
            *causa = archivo.errorString();
        return false;
    }
    return true;
}

QString Resumen::Texto() const
{
    // Only 1 takes the singular; 0 goes with the plural wording.
    QString texto = (archivos == 1 ? QStringLiteral("Se escribió 1 archivo") : QStringLiteral("Se escribieron %1 archivos").arg(archivos))
                  + (pasajeros == 1 ? QStringLiteral(" con 1 pasajero.") : QStringLiteral(" con %1 pasajeros.").arg(pasajeros));
    if (!fallidos.isEmpty())
        texto += QStringLiteral("\n\nNo se exportaron:\n") + fallidos.join(u'\n');
    return texto;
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
    // The path is made native first, so the separator added matches those inside it.
    return elegida.isEmpty() ? QString() : ConSeparador(QDir::toNativeSeparators(elegida));
}

} // namespace ArchivosListas
