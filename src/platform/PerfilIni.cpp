#include "PerfilIni.h"

#include <QStringList>

#include "ArchivoTexto.h"

namespace Plataforma {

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

bool EsClave(const QString& linea, const QString& clave)
{
    const qsizetype igual = linea.indexOf(QLatin1Char('='));
    return igual >= 0 && linea.left(igual).trimmed().compare(clave.trimmed(), Qt::CaseInsensitive) == 0;
}

struct Ubicacion {
    qsizetype cabecera = -1; // line of the section header
    qsizetype fin = -1;      // first line after the section
    qsizetype clave = -1;    // line of the key
};

Ubicacion Ubicar(const QStringList& lineas, const QString& seccion, const QString& clave)
{
    Ubicacion u;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString nombre = SeccionDeLinea(lineas[i]);
        if (u.cabecera < 0) {
            if (!nombre.isNull() && nombre.compare(seccion.trimmed(), Qt::CaseInsensitive) == 0)
                u.cabecera = i;
            continue;
        }
        if (!nombre.isNull()) {
            u.fin = i;
            return u;
        }
        if (u.clave < 0 && EsClave(lineas[i], clave))
            u.clave = i;
    }
    if (u.cabecera >= 0)
        u.fin = lineas.size();
    return u;
}

QString ValorDeLinea(const QString& linea)
{
    QString valor = linea.mid(linea.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (valor.size() >= 2 && (valor.front() == QLatin1Char('"') || valor.front() == QLatin1Char('\''))
        && valor.back() == valor.front())
        valor = valor.mid(1, valor.size() - 2);
    return valor;
}

} // namespace PerfilIniInterno
} // namespace

QString LeerPerfil(const QString& seccion, const QString& clave, const QString& porDefecto,
                   int tamano, const QString& archivo)
{
    using namespace PerfilIniInterno;
    if (tamano <= 0)
        return {};
    const QStringList lineas = LeerLineas(archivo);
    const Ubicacion u = Ubicar(lineas, seccion, clave);
    QString valor;
    if (u.clave >= 0) {
        valor = ValorDeLinea(lineas[u.clave]);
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

    QStringList lineas = LeerLineas(archivo);
    const Ubicacion u = Ubicar(lineas, s, c);
    if (u.clave >= 0) {
        lineas[u.clave] = linea;
    } else if (u.cabecera >= 0) {
        qsizetype despues = u.fin;
        while (despues - 1 > u.cabecera && lineas[despues - 1].trimmed().isEmpty())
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

} // namespace Plataforma
