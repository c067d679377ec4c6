#include "TextoConexion.h"

namespace TextoConexionInterno {

QString Valor(const QString& valor)
{
    if (!valor.contains(u';') && !valor.contains(u'{') && !valor.contains(u'}'))
        return valor;
    return u'{' + QString(valor).replace(QStringLiteral("}"), QStringLiteral("}}")) + u'}';
}

// A driver name always goes in braces (names hold blanks); one pair already
// around it is taken as those braces.
QString Driver(const QString& nombre)
{
    QString n = nombre.trimmed();
    if (n.size() >= 2 && n.startsWith(u'{') && n.endsWith(u'}'))
        n = n.mid(1, n.size() - 2);
    return u'{' + n.replace(QStringLiteral("}"), QStringLiteral("}}")) + u'}';
}

} // namespace TextoConexionInterno

QString TextoConexion(const AjustesConexion& a, FormaConexion forma)
{
    using namespace TextoConexionInterno;
    const QString servidor = QStringLiteral("SERVER=") + Valor(a.Servidor) + u';';
    const QString base = QStringLiteral("DATABASE=") + Valor(a.Base) + u';';
    QString texto = forma == FormaConexion::Aplicacion ? servidor + base : base + servidor;
    if (!a.DriverODBC.trimmed().isEmpty())
        texto += QStringLiteral("DRIVER=") + Driver(a.DriverODBC) + u';';
    texto += QStringLiteral("DSN=") + Valor(a.FuenteODBC) + QStringLiteral(";UID=") + Valor(a.Login)
        + QStringLiteral(";PWD=") + Valor(a.Password);
    if (forma == FormaConexion::Aplicacion)
        texto += QStringLiteral(";APP=") + Valor(a.AppName);
    return texto;
}
