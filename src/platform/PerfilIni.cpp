#include "PerfilIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <vector>

#include "ArchivoTexto.h"
#include "Cp1252.h"
#include "Mensajes.h"
#include "SistemaOperativo.h"

namespace {
namespace PerfilIniInterno {

constexpr qint64 kMaximoIni = 1024 * 1024;

// The section name of a header line, or a null string when the line is not one.
QString SeccionDeLinea(const QString& linea)
{
    const QString t = linea.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return {};
    const qsizetype fin = t.indexOf(QLatin1Char(']'));
    return (fin < 0 ? t.mid(1) : t.mid(1, fin - 1)).trimmed();
}

QString ValorDeLinea(const QString& linea)
{
    QString valor = linea.mid(linea.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (valor.size() >= 2 && (valor.front() == QLatin1Char('"') || valor.front() == QLatin1Char('\''))
        && valor.back() == valor.front())
        valor = valor.mid(1, valor.size() - 2);
    return valor;
}

// A file's text with where each line and section stands: the text once,
// two numbers per line and one entry per section, so what a file costs in
// memory follows its size. Names are found without regard to case; the
// first section of a name counts, and in it the first line of a key.
struct Perfil {
    Plataforma::HuellaArchivo huella;
    QString texto;
    struct Linea {
        qsizetype inicio = 0, largo = 0;
    };
    std::vector<Linea> lineas;
    struct Seccion {
        qsizetype cabecera = -1;
        qsizetype fin = -1;  // first line after the section
    };
    QHash<QString, Seccion> secciones;

    static QString Nombre(QStringView n) { return n.trimmed().toString().toCaseFolded(); }

    QStringView Texto(qsizetype i) const { return QStringView(texto).mid(lineas[size_t(i)].inicio, lineas[size_t(i)].largo); }
    QStringList Lineas() const
    {
        QStringList todas;
        todas.reserve(qsizetype(lineas.size()));
        for (qsizetype i = 0; i < qsizetype(lineas.size()); ++i)
            todas << Texto(i).toString();
        return todas;
    }

    // The first line of every key of every section, under the section's and the key's names.
    QHash<QString, qsizetype> claves;
    static QString Llave(const QString& seccion, QStringView clave) { return seccion + QChar(0) + Nombre(clave); }

    const Seccion* Buscar(const QString& seccion) const
    {
        const auto s = secciones.constFind(Nombre(seccion));
        return s == secciones.cend() ? nullptr : &*s;
    }
    // The line of the key in the section, -1 when there is none.
    qsizetype LineaDe(const QString& seccion, const QString& clave) const
    {
        return claves.value(Llave(Nombre(seccion), clave), -1);
    }

    // The lines of the text (CR LF or LF endings, a last empty line not
    // counted) and the sections among them.
    void Indexar()
    {
        lineas.clear();
        secciones.clear();
        claves.clear();
        for (qsizetype inicio = 0; inicio < texto.size();) {
            qsizetype fin = texto.indexOf(QLatin1Char('\n'), inicio);
            const qsizetype siguiente = fin < 0 ? texto.size() : fin + 1;
            if (fin < 0)
                fin = texto.size();
            if (fin > inicio && texto[fin - 1] == QLatin1Char('\r'))
                --fin;
            lineas.push_back({inicio, fin - inicio});
            inicio = siguiente;
        }
        Seccion* actual = nullptr;
        QString seccion;
        for (qsizetype i = 0; i < qsizetype(lineas.size()); ++i) {
            const QStringView linea = Texto(i);
            const QString nombre = SeccionDeLinea(linea.toString());
            if (nombre.isNull()) {
                const qsizetype igual = linea.indexOf(QLatin1Char('='));
                if (actual && igual >= 0) {
                    const QString llave = Llave(seccion, linea.left(igual));
                    if (!claves.contains(llave))
                        claves.insert(llave, i);
                }
                continue;
            }
            if (actual)
                actual->fin = i;
            seccion = Nombre(nombre);
            actual = secciones.contains(seccion) ? nullptr : &secciones[seccion];
            if (actual)
                actual->cabecera = i;
        }
        if (actual)
            actual->fin = qsizetype(lineas.size());
    }
};

// Windows-1252 with CR LF or LF endings; a UTF-8 byte-order mark makes the
// file UTF-8 and is no part of its first line.
qint64 g_lecturas = 0;

QString LeerArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    ++g_lecturas;
    const QByteArray bytes = archivo.read(kMaximoIni);
    return bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : Plataforma::DeCp1252(bytes);
}

// An installation file is small: one past the bound is not read (its keys
// give their defaults, nothing is written into it), and the user is told
// once for each version of it.
bool Excesivo(const QString& ruta, const Plataforma::HuellaArchivo& huella)
{
    if (huella.tamano <= kMaximoIni)
        return false;
    static QSet<QString> avisados;
    const QString version = ruta + QLatin1Char('|') + QString::number(huella.modificado) + QLatin1Char('|')
                          + QString::number(huella.tamano);
    if (!avisados.contains(version)) {
        avisados.insert(version);
        Plataforma::MostrarMensaje(QStringLiteral("El archivo de configuración ") + QDir::toNativeSeparators(ruta)
                                   + QStringLiteral(" mide más de 1 MB: no se lee ni se escribe. Revise el archivo."));
    }
    return true;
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
    if (huella.existe && !Excesivo(ruta, huella)) {
        p.texto = LeerArchivo(ruta);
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
    const qsizetype linea = perfil.LineaDe(seccion, clave);
    QString valor;
    if (linea >= 0) {
        valor = ValorDeLinea(perfil.Texto(linea).toString());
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
    if (perfil.huella.tamano > kMaximoIni)
        return false;
    QStringList lineas = perfil.Lineas();
    const Perfil::Seccion* sec = perfil.Buscar(s);
    if (const qsizetype existente = perfil.LineaDe(s, c); existente >= 0) {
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
