#include "PerfilIni.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include "ArchivoTexto.h"
#include "Cp1252.h"
#include "SistemaOperativo.h"

namespace {
namespace PerfilIniInterno {

// The section name of a header line, or a null string when the line is not one.
QString SeccionDeLinea(const QString& linea)
{
    const QString t = linea.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return {};
    const qsizetype fin = t.indexOf(QLatin1Char(']'));
    return (fin < 0 ? t.mid(1) : t.mid(1, fin - 1)).trimmed();
}

// A key line's name, or a null string when the line holds no "=".
QString ClaveDeLinea(const QString& linea)
{
    const qsizetype igual = linea.indexOf(QLatin1Char('='));
    return igual < 0 ? QString() : linea.left(igual).trimmed();
}

QString ValorDeLinea(const QString& linea)
{
    QString valor = linea.mid(linea.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (valor.size() >= 2 && (valor.front() == QLatin1Char('"') || valor.front() == QLatin1Char('\''))
        && valor.back() == valor.front())
        valor = valor.mid(1, valor.size() - 2);
    return valor;
}

// A file's lines with where each section and key stands. Names are found
// without regard to case; the first section of a name counts, and in it the
// first line of a key.
struct Perfil {
    Plataforma::HuellaArchivo huella;
    QStringList lineas;
    struct Seccion {
        qsizetype cabecera = -1;
        qsizetype fin = -1;  // first line after the section
        QHash<QString, qsizetype> claves;
    };
    QHash<QString, Seccion> secciones;

    static QString Nombre(const QString& n) { return n.trimmed().toCaseFolded(); }

    const Seccion* Buscar(const QString& seccion) const
    {
        const auto s = secciones.constFind(Nombre(seccion));
        return s == secciones.cend() ? nullptr : &*s;
    }
    // The line of the key in the section, -1 when there is none.
    qsizetype LineaDe(const Seccion* s, const QString& clave) const
    {
        return s ? s->claves.value(Nombre(clave), -1) : -1;
    }

    void Indexar()
    {
        secciones.clear();
        Seccion* actual = nullptr;
        for (qsizetype i = 0; i < lineas.size(); ++i) {
            const QString nombre = SeccionDeLinea(lineas[i]);
            if (!nombre.isNull()) {
                if (actual)
                    actual->fin = i;
                const QString clave = Nombre(nombre);
                actual = secciones.contains(clave) ? nullptr : &secciones[clave];
                if (actual)
                    actual->cabecera = i;
                continue;
            }
            if (!actual)
                continue;
            const QString clave = ClaveDeLinea(lineas[i]);
            if (!clave.isNull() && !actual->claves.contains(Nombre(clave)))
                actual->claves.insert(Nombre(clave), i);
        }
        if (actual)
            actual->fin = lineas.size();
    }
};

// Windows-1252 with CR LF or LF endings; a UTF-8 byte-order mark makes the
// file UTF-8 and is no part of its first line.
qint64 g_lecturas = 0;

QStringList LeerArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    ++g_lecturas;
    const QByteArray bytes = archivo.readAll();
    const QString texto = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : Plataforma::DeCp1252(bytes);
    QStringList lineas = texto.split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    for (QString& linea : lineas)
        if (linea.endsWith(QLatin1Char('\r')))
            linea.chop(1);
    return lineas;
}

// The file as it stands now: read again only when it changed since it was last read.
const Perfil& PerfilDe(const QString& ruta)
{
    static QHash<QString, Perfil> perfiles;
    const Plataforma::HuellaArchivo huella = Plataforma::HuellaDeArchivo(ruta);
    Perfil& p = perfiles[ruta];
    if (p.huella.existe && p.huella == huella)
        return p;
    p = Perfil{};
    p.huella = huella;
    if (huella.existe) {
        p.lineas = LeerArchivo(ruta);
        // A file changed while it was read is read again next time.
        if (!(Plataforma::HuellaDeArchivo(ruta) == huella))
            p.huella = Plataforma::HuellaArchivo{};
    }
    p.Indexar();
    return p;
}

} // namespace PerfilIniInterno
} // namespace

namespace Plataforma {

QString LeerPerfil(const QString& seccion, const QString& clave, const QString& porDefecto,
                   int tamano, const QString& archivo)
{
    using namespace PerfilIniInterno;
    if (tamano <= 0)
        return {};
    const Perfil& perfil = PerfilDe(archivo);
    const qsizetype linea = perfil.LineaDe(perfil.Buscar(seccion), clave);
    QString valor;
    if (linea >= 0) {
        valor = ValorDeLinea(perfil.lineas[linea]);
    } else {
        valor = porDefecto;
        while (valor.endsWith(QLatin1Char(' ')))
            valor.chop(1);
    }
    return valor.left(tamano - 1);
}

bool EscribirPerfil(const QString& seccion, const QString& clave, const QString& valor,
                    const QString& archivo)
{
    using namespace PerfilIniInterno;
    const QString s = SinSaltosDeLinea(seccion).trimmed();
    const QString c = SinSaltosDeLinea(clave).trimmed();
    const QString linea = c + QLatin1Char('=') + SinSaltosDeLinea(valor);

    const Perfil& perfil = PerfilDe(archivo);
    QStringList lineas = perfil.lineas;
    const Perfil::Seccion* sec = perfil.Buscar(s);
    if (const qsizetype existente = perfil.LineaDe(sec, c); existente >= 0) {
        lineas[existente] = linea;
    } else if (sec) {
        qsizetype despues = sec->fin;
        while (despues - 1 > sec->cabecera && lineas[despues - 1].trimmed().isEmpty())
            --despues;
        lineas.insert(despues, linea);
    } else {
        if (!lineas.isEmpty() && !lineas.last().trimmed().isEmpty())
            lineas << QString();
        lineas << QLatin1Char('[') + s + QLatin1Char(']') << linea;
    }
    return GuardarTexto(archivo, UnirLineas(lineas));
}

QString SinSaltosDeLinea(QString texto)
{
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    return texto;
}

qint64 LecturasDePerfil() { return PerfilIniInterno::g_lecturas; }

} // namespace Plataforma
