#pragma once
// The generated part of the audit trail, made from one list of audited tables
// (":/server/schema/Auditoria.txt": per line a table and its key fields): the
// three triggers of each listed table, and its history procedure
// <Nombre>_Audit_Consultar(@Key, ...).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;

namespace Servidor {

struct TablaAuditada {
    QString nombre;     // the trail's name for the table: its history procedure, its triggers
    QString tabla;      // the table; the name unless the list gives another
    QStringList clave;  // key fields, in key order
};

// The list's text as compiled in (part of the scripts' digest).
QByteArray TextoTablasAuditadas();

// The list; *error names a line that cannot be read.
std::vector<TablaAuditada> TablasAuditadas(QString* error = nullptr);

// Creates the triggers of every listed table in `db`. Empty, or what went
// wrong (a listed table the schema lacks, a key field that is not a column
// of its table).
QString CrearDisparadoresAuditoria(sqlite3* db);

// The history procedure of a table: its header ("T_Audit_Consultar(@K1, @K2)")
// and its one statement.
QString CabeceraHistorial(const TablaAuditada& t);
QString SentenciaHistorial(const TablaAuditada& t);

} // namespace Servidor
