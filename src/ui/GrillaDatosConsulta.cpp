#include "GrillaDatosConsulta.h"

#include "app/ClsAplicacion.h"

namespace GrillaDatosConsulta {

TablaTexto DesdeBuffer(const ClsAplicacion& app)
{
    TablaTexto tabla(app.VectorNombres());
    const MatrizTexto datos = app.VectorDatos();
    const int filas = datos.Filas(), columnas = datos.Columnas();
    tabla.Reservar(filas, datos.Caracteres());
    for (int f = 1; f <= filas; ++f)
        for (int c = 1; c <= columnas; ++c)
            tabla.Agregar(datos.Vista(c, f));
    tabla.Ajustar();
    return tabla;
}

std::optional<TablaTexto> Consultar(ClsAplicacion& app, const Sentencia& sql)
{
    app.ConsultarSQL(sql);
    if (!Db::Exito(app.RetornoEjecucion()))
        return std::nullopt;
    TablaTexto tabla = DesdeBuffer(app);
    app.LimpiarVectorDatos();
    return tabla;
}

} // namespace GrillaDatosConsulta
