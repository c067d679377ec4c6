/*
 * Asks the server for one parameter and turns its row into a yes/no or a date. Both readers go
 * first through Consultar, which leaves the answer in the shared application object, and then read
 * the fields from there. The fields must therefore be read before another query is made through
 * that object.
 */
#include "ParametrosGenerales.h"

#include "NEEDED1.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"

namespace ParametrosGenerales {

namespace {
namespace ParametrosGeneralesInterno {

// The first row of the parameter, or false when there is none.
bool Consultar(const QString& empresa, const QString& categoria, const QString& parametro)
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    app.ConsultarSQLMR(false,
                       Llamada(QStringLiteral("ObtenerParametroGeneralTrafico")).Texto(empresa).Texto(categoria).Texto(parametro),
                       false);
    return app.cantidad() > 0;
}

} // namespace ParametrosGeneralesInterno
} // namespace

QDateTime FechaVacia() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

bool ParametroGeneralBooleano(const QString& empresa, const QString& categoria, const QString& parametro)
{
    if (!ParametrosGeneralesInterno::Consultar(empresa, categoria, parametro))
        return false;
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    const QString esCheck = app.Campo(QStringLiteral("IntEsCheck"));
    const QString valor = app.Campo(QStringLiteral("ValorInt"));
    // A check parameter accepts only "1", untrimmed: "5" is false here, yet true for a parameter
    // that is not a check.
    if (esCheck == QLatin1String("1"))
        return valor == QLatin1String("1");
    const QString limpio = valor.trimmed();
    if (limpio.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool numero = false;
    const double n = limpio.toDouble(&numero);
    // "0.0" gives false, and so does "abc", which fails the conversion.
    return numero && n != 0;
}

QDateTime ParametroGeneralFecha(const QString& empresa, const QString& categoria, const QString& parametro)
{
    if (!ParametrosGeneralesInterno::Consultar(empresa, categoria, parametro))
        return FechaVacia();
    const QString texto = NEEDED1::Aplicacion->Campo(QStringLiteral("ValorDate")).trimmed();
    for (const QString& formato : {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"),
                                   QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy")}) {
        // The whole text must fit a format, so "05/03/2024 14:30" fails the first and matches the
        // second, while "5/3/2024" gets as far as the last.
        const QDateTime valor = QDateTime::fromString(texto, formato);
        if (valor.isValid())
            return valor;
    }
    return FechaVacia();
}

} // namespace ParametrosGenerales
