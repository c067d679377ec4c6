#include "GrillaDatosConsulta.h"

#include "app/ClsAplicacion.h"

namespace GrillaDatosConsulta {

namespace {
// The rows of the call, straight from the reader into the table.
class HaciaTabla final : public ClsAplicacion::DestinoFilas {
public:
    TablaTexto tabla;
    void Columnas(const QStringList& nombres) override { tabla = TablaTexto(nombres); }
    void Valor(QByteArrayView caracteres, bool ascii) override { tabla.AgregarCp1252(caracteres, ascii); }
};
} // namespace

std::optional<TablaTexto> Consultar(ClsAplicacion& app, const Sentencia& sql)
{
    HaciaTabla destino;
    app.ConsultarFilas(sql, destino);
    if (!Db::Exito(app.RetornoEjecucion()))
        return std::nullopt;
    destino.tabla.Ajustar();
    return std::move(destino.tabla);
}

} // namespace GrillaDatosConsulta
