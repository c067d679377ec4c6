#include "RechazoServidor.h"

#include <QList>
#include <QTest>
#include <optional>

#include "BaseDePrueba.h"
#include "server/engine/Procedimientos.h"
#include "server/engine/Sesion.h"

struct RechazoServidor::Estado {
    QString mensaje;
    Forma forma = Forma::Respuesta;
    int codigo = 1;
    std::function<bool(const QStringList&)> condicion;
    int desde = 1;
    int llamadas = 0;
    int rechazadas = 0;
    QList<QStringList> argumentos;
    // Empty until the substitution succeeds; the destructor takes that to mean there is nothing to
    // put back.
    std::optional<Servidor::Procedimiento> original;
};

namespace {

// The procedure as it was, run inside the stand-in.
void CorrerOriginal(const Servidor::Procedimiento& p, Servidor::Contexto& c)
{
    // A procedure with a function runs only that; otherwise its statements run in order, and the
    // first that fails stops the rest.
    if (p.funcion) {
        p.funcion(c);
        return;
    }
    for (const QString& sentencia : p.sentencias)
        if (!c.Ejecutar(sentencia))
            return;
}

} // namespace

RechazoServidor::RechazoServidor(const QString& procedimiento, const QString& mensaje, Forma forma, int codigo)
    : m_estado(std::make_shared<Estado>())
{
    m_estado->mensaje = mensaje;
    m_estado->forma = forma;
    m_estado->codigo = codigo;
    const Servidor::Procedimiento* p = Servidor::BuscarProcedimiento(procedimiento);
    if (!p) {
        QTest::qFail(qPrintable(QStringLiteral("no hay procedimiento %1 que rechazar").arg(procedimiento)), __FILE__,
                     __LINE__);
        return;
    }
    Servidor::Procedimiento sustituto;
    sustituto.cabecera = p->cabecera;
    sustituto.errorCarga = p->errorCarga;
    std::weak_ptr<Estado> debil = m_estado;
    const auto parametros = p->cabecera.parametros;
    sustituto.funcion = [debil, parametros](Servidor::Contexto& c) {
        const std::shared_ptr<Estado> e = debil.lock();
        if (!e)
            return;
        QStringList argumentos;
        for (const auto& parametro : parametros)
            argumentos << c.Variable(parametro.nombre).ATexto();
        // Recorded before the decision, so Argumentos() also holds the calls that ran: entry 0
        // belongs to call 1.
        e->argumentos << argumentos;
        ++e->llamadas;
        // Both conditions must hold, and the count includes calls the condition would not accept.
        // With desde = 3, calls 1 and 2 run the original without consulting the condition; call 3
        // is the first it can refuse.
        const bool rechaza = e->llamadas >= e->desde && (!e->condicion || e->condicion(argumentos));
        if (!rechaza) {
            CorrerOriginal(*e->original, c);
            return;
        }
        ++e->rechazadas;
        switch (e->forma) {
        case Forma::Respuesta:
            // Passing the code and message as variables keeps quotes in the message from breaking
            // the SELECT.
            c.FijarVariable("@ZolmRechazoCodigo", Servidor::Valor::DeEntero(e->codigo));
            c.FijarVariable("@ZolmRechazoMensaje", Servidor::Valor::DeTexto(e->mensaje));
            c.Ejecutar(QStringLiteral("SELECT @ZolmRechazoCodigo AS Error, @ZolmRechazoMensaje AS Mensaje"));
            c.Retornar(e->codigo);
            break;
        case Forma::Error:
            c.Error(e->mensaje);
            break;
        case Forma::Retorno:
            c.Retornar(e->codigo);
            break;
        }
    };
    m_estado->original = Servidor::SustituirProcedimiento(std::move(sustituto));
}

RechazoServidor::~RechazoServidor()
{
    if (!m_estado->original)
        return;
    Servidor::SustituirProcedimiento(std::move(*m_estado->original));
}

RechazoServidor& RechazoServidor::Cuando(std::function<bool(const QStringList&)> condicion)
{
    m_estado->condicion = std::move(condicion);
    return *this;
}

RechazoServidor& RechazoServidor::DesdeLaLlamada(int n)
{
    m_estado->desde = n;
    return *this;
}

int RechazoServidor::Llamadas() const { return m_estado->llamadas; }
int RechazoServidor::Rechazadas() const { return m_estado->rechazadas; }
QList<QStringList> RechazoServidor::Argumentos() const { return m_estado->argumentos; }

namespace {

// The actions waiting for their procedure, newest last; the server is told once.
QList<AntesDeLlamada*>& Esperando()
{
    static QList<AntesDeLlamada*> esperando;
    return esperando;
}

} // namespace

AntesDeLlamada::AntesDeLlamada(const QString& procedimiento, std::function<void()> accion)
    : m_procedimiento(procedimiento), m_accion(std::move(accion))
{
    if (!Servidor::BuscarProcedimiento(procedimiento))
        QTest::qFail(qPrintable(QStringLiteral("no hay procedimiento %1 que esperar").arg(procedimiento)), __FILE__,
                     __LINE__);
    if (Esperando().isEmpty())
        Servidor::FijarAvisoTexto([](const QStringList& procedimientos) {
            // The loop walks a copy, so an action that creates another AntesDeLlamada does not
            // alter the list being iterated.
            for (AntesDeLlamada* a : QList<AntesDeLlamada*>(Esperando())) {
                if (!procedimientos.contains(a->m_procedimiento, Qt::CaseInsensitive))
                    continue;
                ++a->m_veces;
                // Zero means every matching text. With m_vez = 2, the first text only counts, the
                // second runs the action and the third only counts again.
                if (a->m_vez == 0 || a->m_vez == a->m_veces)
                    a->m_accion();
            }
        });
    Esperando() << this;
}

AntesDeLlamada::~AntesDeLlamada()
{
    Esperando().removeOne(this);
    if (Esperando().isEmpty())
        Servidor::FijarAvisoTexto({});
}

AntesDeLlamada& AntesDeLlamada::SoloLaVez(int n)
{
    m_vez = n;
    return *this;
}

int AntesDeLlamada::Veces() const { return m_veces; }

RechazoOCambio::RechazoOCambio(const ServidorPrueba& servidor, const QString& procedimiento, const QString& cambio,
                               const QString& mensaje, RechazoServidor::Forma forma, int codigo)
{
    if (cambio.isEmpty()) {
        m_servidor = std::make_unique<RechazoServidor>(procedimiento, mensaje, forma, codigo);
        return;
    }
    // The server is captured by reference and must outlive this object; the change text is copied.
    m_otro = std::make_unique<AntesDeLlamada>(procedimiento, [&servidor, cambio] {
        if (const QString error = servidor.EjecutarSql(cambio); !error.isEmpty())
            qWarning("RechazoOCambio: the other user's change failed: %s", qPrintable(error));
    });
}

RechazoOCambio::~RechazoOCambio() = default;

bool RechazoOCambio::Alcanzado() const
{
    if (m_servidor)
        return m_servidor->Rechazadas() > 0;
    return m_otro && m_otro->Veces() > 0;
}
