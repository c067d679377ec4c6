#include "Procedimientos.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <optional>
#include <sqlite3.h>

#include "Auditoria.h"

namespace Servidor {

namespace {

// A script's text without its byte-order mark; nullopt when it cannot be read.
std::optional<QString> LeerTexto(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString texto = QString::fromUtf8(archivo.readAll());
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    return texto;
}

Procedimiento LeerScript(const QString& nombreArchivo, const std::optional<QString>& leido)
{
    Procedimiento p;
    p.cabecera.nombre = nombreArchivo;
    if (!leido) {
        p.errorCarga = QStringLiteral("cannot be read");
        return p;
    }
    const QString& texto = *leido;
    const qsizetype finLinea = texto.indexOf(u'\n');
    const QString primera = texto.first(finLinea < 0 ? texto.size() : finLinea).trimmed();
    if (!primera.startsWith(u"--")) {
        p.errorCarga = QStringLiteral("the first line must be the header \"-- %1(@Param, ...)\"").arg(nombreArchivo);
        return p;
    }
    QString error;
    const auto cabecera = AnalizarCabecera(primera.sliced(2), &error);
    if (!cabecera) {
        p.errorCarga = QStringLiteral("header: ") + error;
        return p;
    }
    if (cabecera->nombre.compare(nombreArchivo, Qt::CaseInsensitive) != 0) {
        p.errorCarga = QStringLiteral("the header names %1").arg(cabecera->nombre);
        return p;
    }
    p.cabecera = *cabecera;
    p.sentencias = SepararSentencias(finLinea < 0 ? QString() : texto.sliced(finLinea + 1));
    return p;
}

// A shared statement file is one in a folder named _common: no procedure, only
// statements that procedures include.
bool EsCompartido(const QString& relativa)
{
    return relativa.section(u'/', 0, -2).split(u'/').contains(QLatin1String("_common"));
}

// The path of an "@include <path>" statement (comment lines may stand before
// it); nullopt for any other statement.
std::optional<QString> RutaIncluida(const QString& sentencia)
{
    QStringView resto = sentencia;
    for (resto = resto.trimmed(); resto.startsWith(u"--"); resto = resto.trimmed()) {
        const qsizetype fin = resto.indexOf(u'\n');
        if (fin < 0)
            return std::nullopt;
        resto = resto.sliced(fin + 1);
    }
    constexpr QStringView directiva = u"@include";
    if (!resto.startsWith(directiva, Qt::CaseInsensitive))
        return std::nullopt;
    resto = resto.sliced(directiva.size());
    if (!resto.isEmpty() && !resto.front().isSpace() && resto.front() != u';')
        return std::nullopt;
    if (resto.endsWith(u';'))
        resto.chop(1);
    return resto.trimmed().toString();
}

// Reads the scripts below a folder and puts in each procedure the statements
// of the shared files it includes, recursively.
class LectorScripts {
public:
    explicit LectorScripts(const QString& raiz)
    {
        const QDir base(raiz);
        std::vector<std::pair<QString, std::optional<QString>>> scripts;
        QDirIterator it(raiz, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            const QString relativa = base.relativeFilePath(ruta);
            auto texto = LeerTexto(ruta);
            if (!EsCompartido(relativa)) {
                scripts.emplace_back(QFileInfo(ruta).completeBaseName(), std::move(texto));
                continue;
            }
            Compartido& c = compartidos[relativa];
            if (texto)
                c.sentencias = SepararSentencias(*texto);
            else
                c.errorCarga = QStringLiteral("cannot be read");
        }
        for (auto& [nombre, texto] : scripts) {
            Procedimiento p = LeerScript(nombre, texto);
            if (p.errorCarga.isEmpty()) {
                std::vector<QString> sentencias;
                QStringList pila;
                p.errorCarga = Expandir(p.sentencias, sentencias, pila);
                p.sentencias = std::move(sentencias);
            }
            leidos.procedimientos.push_back(std::move(p));
        }
        for (auto c = compartidos.cbegin(); c != compartidos.cend(); ++c) {
            if (!c->errorCarga.isEmpty())
                leidos.errores << c.key() + QStringLiteral(": ") + c->errorCarga;
            else if (!c->usado)
                leidos.errores << c.key() + QStringLiteral(": included by no procedure");
        }
        leidos.errores.sort();
    }

    ScriptsLeidos leidos;

private:
    struct Compartido {
        std::vector<QString> sentencias;
        QString errorCarga;
        bool usado = false;
    };

    // Copies `entrada` to `salida` with each include replaced by the shared
    // file's statements; `pila` holds the files being included. Empty, or why
    // it cannot be done.
    QString Expandir(const std::vector<QString>& entrada, std::vector<QString>& salida, QStringList& pila)
    {
        for (const QString& sentencia : entrada) {
            const auto ruta = RutaIncluida(sentencia);
            if (!ruta) {
                salida.push_back(sentencia);
                continue;
            }
            const QString quien = pila.isEmpty() ? QString() : pila.last() + u' ';
            if (ruta->isEmpty())
                return quien + QStringLiteral("@include needs the path of a shared file: %1").arg(sentencia);
            if (!EsCompartido(*ruta))
                return quien
                     + QStringLiteral("includes %1, which is not a shared file (<area>/_common/<Name>.sql)").arg(*ruta);
            const auto it = compartidos.find(*ruta);
            if (it == compartidos.end())
                return quien + QStringLiteral("includes %1, which does not exist").arg(*ruta);
            it->usado = true;
            if (!it->errorCarga.isEmpty())
                return quien + QStringLiteral("includes %1, which %2").arg(*ruta, it->errorCarga);
            if (pila.contains(*ruta))
                return QStringLiteral("%1 includes itself").arg(*ruta);
            pila.push_back(*ruta);
            const QString error = Expandir(it->sentencias, salida, pila);
            pila.pop_back();
            if (!error.isEmpty())
                return error;
        }
        return {};
    }

    QHash<QString, Compartido> compartidos;  // key: the path below the folder
};

} // namespace

ScriptsLeidos LeerScripts(const QString& raiz) { return LectorScripts(raiz).leidos; }

namespace {

struct CatalogoProcedimientos {
    QHash<QString, Procedimiento> porNombre;  // key: case-folded name
    QStringList erroresCompartidos;           // "path: error" of the shared statement files

    CatalogoProcedimientos()
    {
        ScriptsLeidos leidos = LeerScripts(QStringLiteral(":/server/procedures"));
        erroresCompartidos = std::move(leidos.errores);
        for (Procedimiento& p : leidos.procedimientos) {
            const QString clave = p.cabecera.nombre.toCaseFolded();
            if (porNombre.contains(clave)) {
                porNombre[clave].errorCarga = QStringLiteral("defined by two scripts");
                continue;
            }
            porNombre.insert(clave, std::move(p));
        }
        AgregarHistoriales();
    }

    // The history procedure of every audited table, made from the list.
    void AgregarHistoriales()
    {
        QString error;
        for (const TablaAuditada& t : TablasAuditadas(&error)) {
            Procedimiento p;
            p.cabecera.nombre = t.nombre + QStringLiteral("_Audit_Consultar");
            if (const auto cabecera = AnalizarCabecera(CabeceraHistorial(t), &p.errorCarga))
                p.cabecera = *cabecera;
            p.sentencias = {SentenciaHistorial(t)};
            const QString clave = p.cabecera.nombre.toCaseFolded();
            if (porNombre.contains(clave)) {
                porNombre[clave].errorCarga = QStringLiteral("made from Auditoria.txt and defined by a script");
                continue;
            }
            porNombre.insert(clave, std::move(p));
        }
        if (!error.isEmpty()) {
            Procedimiento p;
            p.cabecera.nombre = QStringLiteral("Auditoria.txt");
            p.errorCarga = error;
            porNombre.insert(p.cabecera.nombre.toCaseFolded(), std::move(p));
        }
    }

    static CatalogoProcedimientos& Global()
    {
        static CatalogoProcedimientos catalogo;
        return catalogo;
    }
};

} // namespace

void RegistrarProcedimiento(const QString& cabecera, FuncionProcedimiento funcion)
{
    Procedimiento p;
    QString error;
    if (auto c = AnalizarCabecera(cabecera, &error)) {
        p.cabecera = *c;
    } else {
        p.cabecera.nombre = cabecera.section(u'(', 0, 0).trimmed();
        p.errorCarga = QStringLiteral("header: ") + error;
    }
    p.funcion = std::move(funcion);
    auto& catalogo = CatalogoProcedimientos::Global().porNombre;
    catalogo.insert(p.cabecera.nombre.toCaseFolded(), std::move(p));
}

const Procedimiento* BuscarProcedimiento(const QString& nombre)
{
    const auto& catalogo = CatalogoProcedimientos::Global().porNombre;
    const auto it = catalogo.constFind(nombre.toCaseFolded());
    return it == catalogo.constEnd() ? nullptr : &*it;
}

std::optional<Procedimiento> SustituirProcedimiento(Procedimiento procedimiento)
{
    auto& catalogo = CatalogoProcedimientos::Global().porNombre;
    const QString clave = procedimiento.cabecera.nombre.toCaseFolded();
    std::optional<Procedimiento> anterior;
    if (const auto it = catalogo.find(clave); it != catalogo.end())
        anterior = std::move(*it);
    catalogo.insert(clave, std::move(procedimiento));
    return anterior;
}

void QuitarProcedimiento(const QString& nombre) { CatalogoProcedimientos::Global().porNombre.remove(nombre.toCaseFolded()); }

QStringList ErroresDeProcedimientos()
{
    const auto& catalogo = CatalogoProcedimientos::Global();
    QStringList errores = catalogo.erroresCompartidos;
    for (const auto& p : std::as_const(catalogo.porNombre))
        if (!p.errorCarga.isEmpty())
            errores << p.cabecera.nombre + QStringLiteral(": ") + p.errorCarga;
    errores.sort();
    return errores;
}

std::vector<QString> SepararSentencias(const QString& script)
{
    std::vector<QString> sentencias;
    const QByteArray utf8 = script.toUtf8();
    qsizetype inicio = 0;
    auto agregar = [&](qsizetype fin) {
        const QString s = QString::fromUtf8(utf8.sliced(inicio, fin - inicio)).trimmed();
        if (!s.isEmpty() && s != u";")
            sentencias.push_back(s);
        inicio = fin;
    };
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != ';')
            continue;
        // sqlite3_complete tells a ";" that ends a statement from one inside
        // quotes, comments or a trigger body.
        const QByteArray candidata = utf8.sliced(inicio, i + 1 - inicio);
        if (sqlite3_complete(candidata.constData()))
            agregar(i + 1);
    }
    agregar(utf8.size());
    return sentencias;
}

} // namespace Servidor
