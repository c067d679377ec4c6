#include "RespuestaGrabacion.h"

#include "ClsAplicacion.h"
#include "Llamada.h"
#include "db/Odbc.h"
#include "platform/Mensajes.h"

namespace RespuestaGrabacionInterno {

// The column's number among the row's names, 0 when the answer has no such column.
int Columna(const QStringList& nombres, const ColumnaRespuesta& columna)
{
    if (columna.Posicion() > 0)
        return columna.Posicion() <= nombres.size() ? columna.Posicion() : 0;
    for (int i = 0; i < nombres.size(); ++i)
        if (nombres.at(i).compare(columna.Nombre(), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

} // namespace RespuestaGrabacionInterno

RespuestaGrabacion RespuestaGrabacion::Grabar(ClsAplicacion& app, const Sentencia& sql, const FormaRespuesta& forma)
{
    const bool conFilas = app.ConsultarSQL(sql);
    return Leer(app, conFilas, forma);
}

RespuestaGrabacion RespuestaGrabacion::Leer(const ClsAplicacion& app, bool ejecutada, const FormaRespuesta& forma)
{
    using namespace RespuestaGrabacionInterno;
    RespuestaGrabacion r;
    // A failure the driver raised was shown by the application object already.
    r.m_falloMostrado = !app.UltimoErrorDriver().isEmpty();
    if (!ejecutada || app.cantidad() == 0)
        return r;
    r.m_nombres = app.VectorNombres();
    r.m_nombres.resize(app.FieldCount());
    for (int c = 1; c <= r.m_nombres.size(); ++c)
        r.m_valores << app.Campo(c);
    const int colCodigo = Columna(r.m_nombres, forma.Codigo);
    if (colCodigo == 0)
        return r;
    bool esNumero = false;
    const double codigo = r.m_valores.at(colCodigo - 1).trimmed().toDouble(&esNumero);
    if (!esNumero)
        return r;
    r.m_codigo = int(codigo);
    if (forma.Mensaje.Existe())
        r.m_mensaje = r.Valor(forma.Mensaje);
    r.m_estado = codigo == 0 ? Estado::Aceptada : Estado::Rechazada;
    return r;
}

QList<RespuestaGrabacion> RespuestaGrabacion::GrabarLote(ClsAplicacion& app, const LoteLlamadas& lote,
                                                        const FormaRespuesta& forma)
{
    QList<RespuestaGrabacion> respuestas;
    if (lote.Vacio())
        return respuestas;
    bool hayFilas = app.ConsultarSQLMR(false, lote, false);
    if (app.RetornoEjecucion() == Db::SQL_ERROR)
        return respuestas;
    for (;;) {
        respuestas << Leer(app, hayFilas, forma);
        if (!app.HayMasResultados())
            break;
        hayFilas = app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    }
    // A later call that failed undid the whole batch.
    if (app.RetornoEjecucion() == Db::SQL_ERROR)
        respuestas.clear();
    return respuestas;
}

const RespuestaGrabacion* RespuestaGrabacion::PrimeraRechazada(const QList<RespuestaGrabacion>& respuestas)
{
    for (const RespuestaGrabacion& r : respuestas)
        if (!r.Aceptada())
            return &r;
    return nullptr;
}

QString RespuestaGrabacion::Valor(const ColumnaRespuesta& columna) const
{
    const int c = RespuestaGrabacionInterno::Columna(m_nombres, columna);
    return c > 0 ? m_valores.at(c - 1) : QString();
}

bool RespuestaGrabacion::Informar(const QString& sinRespuesta) const
{
    if (m_estado == Estado::Rechazada)
        Plataforma::MostrarMensaje(m_mensaje);
    else if (m_estado == Estado::SinRespuesta && !sinRespuesta.isEmpty() && !m_falloMostrado)
        Plataforma::MostrarMensaje(sinRespuesta);
    return Aceptada();
}
