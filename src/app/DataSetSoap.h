#pragma once
// The answer of a web-service operation that returns a data set: its schema
// (tables and typed columns) and its data part (row elements named after
// their table). Read the way the query buffer wants it: one table at a time,
// every value as text in the program's fixed forms.

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

class DataSetSoap {
public:
    // The result element of the operation; its child nodes are the schema and
    // the data part. False when nothing came back.
    bool Tomar(const QDomElement& resultado);

    // The names of the schema's tables, in order. False, with Error(), when
    // the schema is not shaped as a data set.
    bool LeerNombresTablas();
    const QStringList& NombresTablas() const { return m_tablas; }

    // *ok: the first "Result" row's IsOk is exactly "true". False when there is no such row.
    bool ResultadoOk(bool* ok);

    // The columns of table i from the schema (name as written, XML type).
    // With an empty data part the list stays empty.
    bool LeerCampos(int tabla);

    // The rows of table i: the column names as the answer writes them, and
    // the values by type. True with no rows, and *columnas left as it
    // was, when the data part is empty or the answer holds only the "Result"
    // table. A value that does not fit its type fails.
    bool LeerDatos(int tabla, QStringList* columnas, QList<QStringList>* filas);

    QString Error() const { return m_error; }

private:
    bool Fallar(const QString& texto);
    QDomElement DataSet() const;
    bool DatosVacios() const;

    QDomElement m_esquema;
    QDomElement m_datos;
    QStringList m_tablas;
    struct Campo {
        QString nombre;
        QString tipo;
    };
    QList<Campo> m_campos;
    QString m_error;
};
