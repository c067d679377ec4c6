#include "RespuestaGrabacion.h"

#include "ClsAplicacion.h"
#include "platform/Mensajes.h"

namespace RespuestaGrabacionInterno {

// The column's number in the buffer, 0 when the answer has no such column.
int Columna(const ClsAplicacion& app, const ColumnaRespuesta& columna)
{
    if (columna.Posicion() > 0)
        return columna.Posicion() <= app.FieldCount() ? columna.Posicion() : 0;
    const QStringList nombres = app.VectorNombres();
    for (int i = 0; i < nombres.size(); ++i)
        if (nombres.at(i).compare(columna.Nombre(), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

} // namespace RespuestaGrabacionInterno

RespuestaGrabacion RespuestaGrabacion::Grabar(ClsAplicacion& app, const QString& sql, const FormaRespuesta& forma)
{
    const bool conFilas = app.ConsultarSQL(sql);
    return Leer(app, conFilas, forma);
}

RespuestaGrabacion RespuestaGrabacion::Leer(const ClsAplicacion& app, bool ejecutada, const FormaRespuesta& forma)
{
    using namespace RespuestaGrabacionInterno;
    RespuestaGrabacion r;
    if (!ejecutada || app.cantidad() == 0)
        return r;
    const int colCodigo = Columna(app, forma.Codigo);
    if (colCodigo == 0)
        return r;
    bool esNumero = false;
    const double codigo = app.Campo(colCodigo).trimmed().toDouble(&esNumero);
    if (!esNumero)
        return r;
    r.m_codigo = int(codigo);
    if (forma.Mensaje.Existe()) {
        if (const int colMensaje = Columna(app, forma.Mensaje))
            r.m_mensaje = app.Campo(colMensaje);
    }
    r.m_estado = codigo == 0 ? Estado::Aceptada : Estado::Rechazada;
    return r;
}

bool RespuestaGrabacion::Informar(const QString& sinRespuesta) const
{
    if (m_estado == Estado::Rechazada)
        Plataforma::MostrarMensaje(m_mensaje);
    else if (m_estado == Estado::SinRespuesta && !sinRespuesta.isEmpty())
        Plataforma::MostrarMensaje(sinRespuesta);
    return Aceptada();
}
