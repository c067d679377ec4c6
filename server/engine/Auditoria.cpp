/*
 * Turns the compiled-in list of audited tables into SQL text: triggers that write the trail, and
 * the query that reads it back. TablasAuditadas parses the list, and CrearDisparadoresAuditoria
 * checks each entry against the real columns of the database before running what Disparador
 * builds. Writer and reader meet only through two stored values, the trail's name and the joined
 * key, so Clave and SentenciaHistorial have to build that key the same way. The tables must exist
 * before the triggers are created.
 */
#include "Auditoria.h"

#include <QFile>
#include <QRegularExpression>
#include <sqlite3.h>

namespace Servidor {

// File-local helpers.
namespace Auditoria {

// Inner quotes are doubled, so a"b becomes "a""b". The copy is needed because replace() works in
// place.
QString Identificador(const QString& nombre)
{
    return u'"' + QString(nombre).replace(u'"', QStringLiteral("\"\"")) + u'"';
}
QString Literal(const QString& texto)
{
    return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// trim(NEW."A") || '|' || trim(NEW."B")
QString Clave(const TablaAuditada& t, const QString& fila)
{
    // With key fields A and B, a row holding ' 7' and 'X ' gets the key '7|X'. A NULL in one key
    // field makes the whole expression NULL, as || does in SQL.
    QStringList partes;
    for (const QString& campo : t.clave)
        partes << QStringLiteral("trim(%1.%2)").arg(fila, Identificador(campo));
    return partes.join(QStringLiteral(" || '|' || "));
}

// Column names in table order. An unknown table gives an empty list, not an error, and
// CrearDisparadoresAuditoria relies on that to detect it.
QStringList Columnas(sqlite3* db, const QString& tabla)
{
    QStringList columnas;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql =
        QStringLiteral("SELECT name FROM pragma_table_info(%1) ORDER BY cid").arg(Literal(tabla)).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            columnas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return columnas;
}

// The values index the three name arrays in Disparador, so both must keep the same order.
enum class Operacion { Alta, Modificacion, Baja };

QString Disparador(const TablaAuditada& t, const QStringList& columnas, Operacion op)
{
    static const char* const kNombres[] = {"Alta", "Modificacion", "Baja"};
    static const char* const kEventos[] = {"INSERT", "UPDATE", "DELETE"};
    static const char* const kOperaciones[] = {"'Alta'", "'Modificación'", "'Baja'"};
    const int i = int(op);
    QStringList items, diferencias;
    for (int c = 0; c < columnas.size(); ++c) {
        const QString viejo = QStringLiteral("OLD.") + Identificador(columnas[c]);
        const QString nuevo = QStringLiteral("NEW.") + Identificador(columnas[c]);
        // IS NOT compares NULL as a value: a change from NULL to 5 counts as a difference, where
        // <> would give NULL and miss it.
        const QString difiere = viejo + QStringLiteral(" IS NOT ") + nuevo;
        // Old and new value of the item, and when the field has one.
        QString valores, condicion;
        switch (op) {
        case Operacion::Alta:
            valores = QStringLiteral("NULL, ") + nuevo;
            condicion = nuevo + QStringLiteral(" IS NOT NULL");
            break;
        case Operacion::Modificacion:
            valores = viejo + QStringLiteral(", ") + nuevo;
            condicion = difiere;
            break;
        case Operacion::Baja:
            valores = viejo + QStringLiteral(", NULL");
            condicion = viejo + QStringLiteral(" IS NOT NULL");
            break;
        }
        // One SELECT per column, giving a row only when its condition holds. The position is
        // counted from 1 over all the columns, so an update of just the third one stores Orden 3.
        items << QStringLiteral("    SELECT last_insert_rowid(), %1, %2, %3 WHERE %4")
                     .arg(c + 1)
                     .arg(Literal(columnas[c]), valores, condicion);
        diferencias << difiere;
    }
    // Without this WHEN, an UPDATE that leaves every column as it was would still add a header row
    // with no items.
    const QString cuando = op == Operacion::Modificacion
                             ? QStringLiteral("\nWHEN ") + diferencias.join(QStringLiteral("\n  OR "))
                             : QString();
    // The header row goes in first because the items take their AuditId from last_insert_rowid().
    // getdate() is not built into SQLite, so a connection that writes to an audited table must
    // have it registered, as AbrirConexion does. A deletion has no NEW row and takes its key from
    // OLD; an update that changes the key is filed under the new one.
    return QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3%4\nBEGIN\n"
                          "    INSERT INTO Auditorias (Tabla, Clave, Operacion, Fecha)\n"
                          "    VALUES (%5, %6, %7, getdate());\n"
                          "    INSERT INTO AuditoriasItems (AuditId, Orden, Campo, ValorAnterior, ValorNuevo)\n"
                          "%8;\nEND;\n")
        .arg(Identificador(t.nombre + QStringLiteral("_Auditoria_") + QLatin1String(kNombres[i])),
             QLatin1String(kEventos[i]), Identificador(t.tabla), cuando, Literal(t.nombre),
             Clave(t, op == Operacion::Baja ? QStringLiteral("OLD") : QStringLiteral("NEW")),
             QString::fromUtf8(kOperaciones[i]), items.join(QStringLiteral("\n    UNION ALL\n")));
}

} // namespace Auditoria

QByteArray TextoTablasAuditadas()
{
    QFile archivo(QStringLiteral(":/server/schema/Auditoria.txt"));
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// Bad lines are skipped and the good ones still returned, so a caller that needs the whole list
// must look at *error. With several bad lines the last one is named; *error is left untouched when
// there is none.
std::vector<TablaAuditada> TablasAuditadas(QString* error)
{
    // Key names go unquoted into parameter names such as @Campo, so they are held to plain
    // identifiers.
    static const QRegularExpression nombre(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // The first word may name the table after the trail's name: "Nombre(Tabla)".
    static const QRegularExpression primera(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\(([A-Za-z_][A-Za-z0-9_]*)\\))?$"));
    std::vector<TablaAuditada> tablas;
    const QStringList lineas = QString::fromUtf8(TextoTablasAuditadas()).split(u'\n');
    for (qsizetype n = 0; n < lineas.size(); ++n) {
        const QString linea = lineas[n].trimmed();
        if (linea.isEmpty() || linea.startsWith(u"--"))
            continue;
        // Only spaces separate words; a tab between two names stays inside the word and makes the
        // line invalid.
        QStringList palabras = linea.split(u' ', Qt::SkipEmptyParts);
        const QRegularExpressionMatch nombres = primera.match(palabras.value(0));
        bool valida = palabras.size() >= 2 && nombres.hasMatch();
        for (qsizetype p = 1; p < palabras.size(); ++p)
            valida = valida && nombre.match(palabras[p]).hasMatch();
        if (!valida) {
            if (error)
                *error = QStringLiteral("Auditoria.txt line %1: a table and its key fields").arg(n + 1);
            continue;
        }
        // "Ventas(VentasCab) Numero" gives nombre Ventas, tabla VentasCab and clave {Numero};
        // "Ventas Numero" uses Ventas for both names.
        TablaAuditada t;
        t.nombre = nombres.captured(1);
        t.tabla = nombres.hasCaptured(2) ? nombres.captured(2) : t.nombre;
        palabras.removeFirst();
        t.clave = palabras;
        tablas.push_back(std::move(t));
    }
    return tablas;
}

// Stops at the first failure and leaves the triggers already created, so undoing them is up to the
// caller's transaction. A second run on the same database fails, because the triggers exist by
// then.
QString CrearDisparadoresAuditoria(sqlite3* db)
{
    QString error;
    const auto tablas = TablasAuditadas(&error);
    if (!error.isEmpty())
        return error;
    for (const TablaAuditada& t : tablas) {
        const QStringList columnas = Auditoria::Columnas(db, t.tabla);
        if (columnas.isEmpty())
            return QStringLiteral("Auditoria.txt: the schema has no table %1").arg(t.tabla);
        // This comparison is case-sensitive, unlike SQLite's own names: the list must spell a
        // column exactly as the schema does.
        for (const QString& campo : t.clave)
            if (!columnas.contains(campo))
                return QStringLiteral("Auditoria.txt: %1 is not a column of %2").arg(campo, t.tabla);
        using Auditoria::Operacion;
        for (Operacion op : {Operacion::Alta, Operacion::Modificacion, Operacion::Baja}) {
            const QByteArray sql = Auditoria::Disparador(t, columnas, op).toUtf8();
            char* mensaje = nullptr;
            if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &mensaje) != SQLITE_OK) {
                // The message belongs to SQLite, so it is copied into the QString before being
                // freed.
                error = QStringLiteral("Auditoria.txt, %1: %2").arg(t.tabla, QString::fromUtf8(mensaje));
                sqlite3_free(mensaje);
                return error;
            }
        }
    }
    return {};
}

QString CabeceraHistorial(const TablaAuditada& t)
{
    QStringList parametros;
    for (const QString& campo : t.clave)
        parametros << u'@' + campo;
    return t.nombre + QStringLiteral("_Audit_Consultar(") + parametros.join(QStringLiteral(", ")) + u')';
}

// Filters by the trail's name, not the table's, since that is what the triggers store in Tabla.
// Trimming the parameters matches the trimmed key: ' 7' and 'X' find '7|X'.
QString SentenciaHistorial(const TablaAuditada& t)
{
    QStringList partes;
    for (const QString& campo : t.clave)
        partes << QStringLiteral("trim(@%1)").arg(campo);
    return QStringLiteral("SELECT Id, Fecha, \"Operación\", Campos FROM AuditoriasCambios WHERE Tabla = %1 AND "
                          "Clave = %2 ORDER BY Id DESC")
        .arg(Auditoria::Literal(t.nombre), partes.join(QStringLiteral(" || '|' || ")));
}

} // namespace Servidor
