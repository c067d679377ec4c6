#include "DataSetSoap.h"

#include <QDateTime>
#include <QLocale>

bool DataSetSoap::Fallar(const QString& texto)
{
    m_error = texto;
    return false;
}

bool DataSetSoap::Tomar(const QDomElement& resultado)
{
    m_esquema = resultado.firstChildElement();
    m_datos = m_esquema.nextSiblingElement();
    m_tablas.clear();
    m_campos.clear();
    return !m_esquema.isNull();
}

QDomElement DataSetSoap::DataSet() const { return m_datos.firstChildElement(); }

bool DataSetSoap::DatosVacios() const { return m_datos.isNull() || !m_datos.hasChildNodes(); }

bool DataSetSoap::LeerNombresTablas()
{
    m_tablas.clear();
    const QDomElement eleccion = m_esquema.firstChildElement().firstChildElement().firstChildElement();
    if (eleccion.isNull())
        return Fallar(QStringLiteral("el esquema de la respuesta no describe tablas"));
    for (QDomElement t = eleccion.firstChildElement(); !t.isNull(); t = t.nextSiblingElement())
        m_tablas << t.attribute(QStringLiteral("name"));
    return true;
}

bool DataSetSoap::ResultadoOk(bool* ok)
{
    const QDomElement resultado = DataSet().firstChildElement(QStringLiteral("Result"));
    if (resultado.isNull())
        return Fallar(QStringLiteral("la respuesta no trae la tabla Result"));
    *ok = resultado.firstChildElement(QStringLiteral("IsOk")).text() == u"true";
    return true;
}

bool DataSetSoap::LeerCampos(int tabla)
{
    m_campos.clear();
    if (DatosVacios())
        return true;
    QDomElement t = m_esquema.firstChildElement().firstChildElement().firstChildElement().firstChildElement();
    for (int i = 0; i < tabla && !t.isNull(); ++i)
        t = t.nextSiblingElement();
    const QDomElement secuencia = t.firstChildElement().firstChildElement();
    if (secuencia.isNull())
        return Fallar(QStringLiteral("el esquema no describe las columnas de la tabla %1").arg(tabla));
    for (QDomElement c = secuencia.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        m_campos << Campo{c.attribute(QStringLiteral("name")), c.attribute(QStringLiteral("type"))};
    return true;
}

bool DataSetSoap::LeerDatos(int tabla, QStringList* columnas, QList<QStringList>* filas)
{
    filas->clear();
    if (DatosVacios() || (m_tablas.size() == 1 && m_tablas[0] == u"Result"))
        return true;
    if (tabla < 0 || tabla >= m_tablas.size())
        return Fallar(QStringLiteral("la respuesta no tiene la tabla %1").arg(tabla));
    const QString nombreTabla = m_tablas[tabla];

    columnas->clear();
    for (const Campo& c : m_campos)
        *columnas << c.nombre;

    for (QDomElement fila = DataSet().firstChildElement(nombreTabla); !fila.isNull();
         fila = fila.nextSiblingElement(nombreTabla)) {
        QStringList valores;
        for (const Campo& c : m_campos) {
            const QDomElement celda = fila.firstChildElement(c.nombre);
            if (celda.isNull()) {
                valores << QString();
                continue;
            }
            const QString texto = celda.text();
            bool ok = true;
            if (c.tipo == u"xs:int") {
                valores << QString::number(texto.trimmed().toInt(&ok));
            } else if (c.tipo == u"xs:decimal") {
                valores << QString::number(QLocale::c().toDouble(texto.trimmed(), &ok), 'g', 15);
            } else if (c.tipo == u"xs:dateTime") {
                const QDateTime fecha = QDateTime::fromString(texto.mid(0, 10) + u' ' + texto.mid(11, 5),
                                                              QStringLiteral("yyyy-MM-dd HH:mm"));
                ok = fecha.isValid();
                valores << fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
            } else {
                valores << texto;
            }
            if (!ok)
                return Fallar(QStringLiteral("el valor %1 de la columna %2 no es %3").arg(texto, c.nombre, c.tipo));
        }
        *filas << valores;
    }
    return true;
}
