#include "ParametrosGenerales.h"

#include "NEEDED1.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"

namespace ParametrosGenerales {

bool ParametroGeneralBooleano(const QString& empresa, const QString& categoria, const QString& parametro)
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    if (!app.ConsultarSQL(
            Llamada(QStringLiteral("ObtenerParametroGeneralTrafico")).Texto(empresa).Texto(categoria).Texto(parametro)))
        return false;
    const QString valor = app.Campo(QStringLiteral("ValorInt")).trimmed();
    if (app.Campo(QStringLiteral("IntEsCheck")).trimmed() == QLatin1String("1"))
        return valor == QLatin1String("1");
    return valor.toDouble() != 0;
}

} // namespace ParametrosGenerales
