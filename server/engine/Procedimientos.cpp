#include "Procedimientos.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <sqlite3.h>

#include "Auditoria.h"

namespace Servidor {

namespace {

Procedimiento LeerScript(const QString& recurso)
{
    Procedimiento p;
    QFile archivo(recurso);
    const QString nombreArchivo = QFileInfo(recurso).completeBaseName();
    p.cabecera.nombre = nombreArchivo;
    if (!archivo.open(QIODevice::ReadOnly)) {
        p.errorCarga = QStringLiteral("cannot be read");
        return p;
    }
    QString texto = QString::fromUtf8(archivo.readAll());
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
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

struct CatalogoProcedimientos {
    QHash<QString, Procedimiento> porNombre;  // key: case-folded name

    CatalogoProcedimientos()
    {
        QDirIterator it(QStringLiteral(":/server/procedures"), {QStringLiteral("*.sql")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            Procedimiento p = LeerScript(it.next());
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
            p.cabecera.nombre = t.tabla + QStringLiteral("_Audit_Consultar");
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

QStringList ErroresDeProcedimientos()
{
    QStringList errores;
    for (const auto& p : std::as_const(CatalogoProcedimientos::Global().porNombre))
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
