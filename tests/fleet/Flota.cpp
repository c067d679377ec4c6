/*
 * Wraps server procedures so that a test can see their arguments and choose their next answers,
 * and picks out demo services, buses, grid rows and message boxes for it. Forzar and Observar both
 * install the wrapper through Interceptar; a wrapped call records its arguments, then takes a
 * queued answer if there is one and otherwise runs the script. Queues and records are static and
 * shared by the whole process, so a Cliente empties them on creation and destruction, while the
 * wrappers stay installed.
 */
#include "Flota.h"

#include <QFile>
#include <QHash>
#include <QQueue>

#include "app/ClsAplicacion.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "server/engine/Procedimientos.h"
#include "ui/NEEDED1.h"

namespace Flota {

namespace {

QHash<QString, QQueue<Forzado>>& Forzados()
{
    static QHash<QString, QQueue<Forzado>> forzados;
    return forzados;
}

// One inner list per call, in call order, with the arguments in the order of the script's header.
QHash<QString, QList<QStringList>>& Registradas()
{
    static QHash<QString, QList<QStringList>> llamadas;
    return llamadas;
}

// Replaces the script by a C++ procedure of the same header that answers the
// forced values first and otherwise runs the script's statements.
void Interceptar(const QString& procedimiento)
{
    // Never cleared, so a procedure is wrapped once per process; it is listed only after
    // registration, and a failed attempt is tried again.
    static QStringList interceptados;
    if (interceptados.contains(procedimiento))
        return;
    const Servidor::Procedimiento* script = Servidor::BuscarProcedimiento(procedimiento);
    QVERIFY2(script && script->errorCarga.isEmpty(), qPrintable(procedimiento));
    QFile archivo;
    // The first area that holds the script wins; if none does, the name of the last one stays set
    // and the open below fails.
    for (const char* area : {"fleet", "services", "ui", "app"}) {
        archivo.setFileName(QStringLiteral(":/server/procedures/%1/%2.sql").arg(QLatin1String(area), procedimiento));
        if (archivo.exists())
            break;
    }
    QVERIFY2(archivo.open(QIODevice::ReadOnly), qPrintable(procedimiento));
    // The header is the script's first line without its two-character comment mark: "-- Name"
    // gives "Name".
    const QString cabecera = QString::fromUtf8(archivo.readLine()).trimmed().mid(2).trimmed();
    // Copied, because the closure outlives this call and takes the script's place.
    const std::vector<QString> sentencias = script->sentencias;
    QList<QByteArray> parametros;
    for (const auto& p : script->cabecera.parametros)
        parametros << p.nombre;
    Servidor::RegistrarProcedimiento(cabecera, [procedimiento, sentencias, parametros](Servidor::Contexto& c) {
        QStringList argumentos;
        for (const QByteArray& p : parametros) {
            const Servidor::Valor v = c.Variable(p);
            argumentos << (v.EsNulo() ? QStringLiteral("NULL") : v.ATexto());
        }
        // Recorded before the answer is chosen, so forced calls count too.
        Registradas()[procedimiento] << argumentos;
        QQueue<Forzado>& cola = Forzados()[procedimiento];
        if (!cola.isEmpty()) {
            // Taken off the queue before its statements run, so it serves one call: with two
            // answers queued, the third call runs the script.
            const Forzado f = cola.dequeue();
            for (const QString& sentencia : Servidor::SepararSentencias(f.sql))
                if (!sentencia.trimmed().isEmpty())
                    c.Ejecutar(sentencia);
            return;
        }
        // The script's own statements stop at the first one that fails.
        for (const QString& sentencia : sentencias)
            if (!c.Ejecutar(sentencia))
                return;
    });
    interceptados << procedimiento;
}

} // namespace

void Forzar(const QString& procedimiento, const Forzado& forzado)
{
    Interceptar(procedimiento);
    Forzados()[procedimiento].enqueue(forzado);
}

void LimpiarForzados()
{
    Forzados().clear();
    Registradas().clear();
}

void Observar(const QString& procedimiento) { Interceptar(procedimiento); }

QList<QStringList> Llamadas(const QString& procedimiento) { return Registradas().value(procedimiento); }

Cliente::Cliente(const QString& legajo)
{
    // Drops what an earlier test left queued or recorded, before this session makes its first
    // query.
    LimpiarForzados();
    app.Empresa = QStringLiteral("ZOL");
    app.Legajo = legajo;
    app.Usuario =
        servidor.ConsultarSql(QStringLiteral("SELECT Usuario FROM Usuarios WHERE Legajo = %1").arg(legajo.toInt()));
    app.Agencia = QStringLiteral("RET001");
    app.Modulo = QStringLiteral("2");
    NEEDED1::UsuarioSesion = app.Usuario;
    NEEDED1::EmpresaSesion = app.Empresa;
    seguridad.CargarColleccionesPermisos();
    // The global points into this object, so only one Cliente can be in use at a time: destroying
    // either of two would leave the other without its rights.
    NEEDED1::Seguridad = &seguridad;
}

Cliente::~Cliente()
{
    NEEDED1::Seguridad = nullptr;
    LimpiarForzados();
}

Servicio ServicioPorId(const Cliente& c, int id)
{
    Servicio s;
    // Ten fields joined by "|" in the order the indexes below expect. In SQL a NULL operand makes
    // the whole concatenation NULL, hence the coalesce calls; no text field may hold a "|".
    const QStringList campos =
        c.Valor(QStringLiteral(
                    "SELECT s.ServicioId || '|' || s.Empresa || '|' || s.Servicio || '|' || coalesce(s.Calidad, '') "
                    "|| '|' || strftime('%d/%m/%Y %H:%M', s.Fecha) || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) "
                    "|| '|' || coalesce((SELECT sum(Asientos) FROM DistribucionesCalidades dc WHERE dc.Empresa = "
                    "s.Empresa AND dc.Distribucion = s.Distribucion), 0) || '|' || coalesce(s.Distribucion, 0) "
                    "|| '|' || coalesce(s.VueltaId, 0) || '|' || coalesce(s.EsIda, 0) FROM Servicios s "
                    "WHERE s.ServicioId = %1")
                    .arg(id))
            .split(u'|');
    // No row gives fewer than ten parts, and the caller gets a default Servicio with Id 0.
    if (campos.size() < 10)
        return s;
    s.Id = campos[0].toInt();
    s.Empresa = campos[1];
    s.Codigo = campos[2];
    s.Calidad = campos[3];
    s.Salida = campos[4];
    s.SalidaCall = campos[5];
    s.Asientos = campos[6].toInt();
    s.Distribucion = campos[7].toInt();
    s.VueltaId = campos[8].toInt();
    s.EsIda = campos[9] == QLatin1String("1");
    return s;
}

Servicio BuscarServicio(const Cliente& c, const QString& condicion)
{
    // Company and code break ties between equal departures, so the pick is repeatable. Without a
    // match the empty text converts to id 0.
    return ServicioPorId(
        c, c.Valor(QStringLiteral(
                       "SELECT s.ServicioId FROM Servicios s WHERE %1 ORDER BY s.Fecha, s.Empresa, s.Servicio LIMIT 1")
                       .arg(condicion))
               .toInt());
}

Unidad BuscarUnidad(const Cliente& c, const QString& condicion)
{
    // The join leaves out buses whose state is not marked available; when nothing matches, the
    // Unidad keeps its empty texts.
    const QStringList campos =
        c.Valor(QStringLiteral(
                    "SELECT i.Empresa || '|' || i.Interno || '|' || i.Chasis || '|' || coalesce(i.Calidad, '') || '|' "
                    "|| coalesce(i.Distribucion, 0) FROM Internos i JOIN MicrosEstados e ON e.Descripcion = "
                    "i.Estado AND e.Disponible = 1 WHERE %1 ORDER BY i.Empresa, i.Interno LIMIT 1")
                    .arg(condicion))
            .split(u'|');
    Unidad u;
    if (campos.size() < 5)
        return u;
    u.Empresa = campos[0];
    u.Interno = campos[1];
    u.Chasis = campos[2];
    u.Calidad = campos[3];
    u.Distribucion = campos[4].toInt();
    return u;
}

int FilaDe(const vaSpread* grilla, const QString& columna, const QString& texto)
{
    // Row 0 holds the headings. The search does not stop at a match, so of two equal headings the
    // last counts; 0 means no such column and skips the row search.
    int col = 0;
    for (int c = 1; c <= grilla->MaxCols(); ++c)
        if (grilla->GetText(c, 0).compare(columna, Qt::CaseInsensitive) == 0)
            col = c;
    for (int f = 1; col > 0 && f <= grilla->MaxRows(); ++f)
        if (grilla->GetText(col, f).trimmed() == texto)
            return f;
    return 0;
}

QStringList Cajas()
{
    QStringList cajas;
    for (const auto& m : Plataforma::GanchoMensajes::Mostrados())
        cajas << m.texto + QLatin1Char('|') + m.titulo;
    return cajas;
}

} // namespace Flota
