/*
 * Logs a test's connection in by building one Login4 call and sending it through either the
 * application object or a server session. Both ways share the same call builder, which reads the
 * user's stored password from the test database first. Refusals end in one helper that records the
 * test failure and gives back false, so callers only pass the result on.
 */
#include "IngresoDePrueba.h"

#include <QTest>

#include "BaseDePrueba.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "server/engine/Sesion.h"

namespace {
namespace IngresoDePruebaInterno {
// qFail records the failure without stopping the test, so the false returned must still be checked
// by the caller.
bool Fallar(const QString& usuario, const QString& por)
{
    QTest::qFail(qPrintable(QStringLiteral("%1 could not log in: %2").arg(usuario, por)), __FILE__, __LINE__);
    return false;
}

// Quotes are doubled for the lookup only: D'A is searched as 'D''A' but sent as given. A user not
// in the table gives an empty password, and the call is still built.
Llamada LlamadaDeIngreso(const ServidorPrueba& servidor, const QString& usuario, const QString& agencia)
{
    return Llamada::ConRetorno(QStringLiteral("Login4"))
        .Texto(usuario)
        .Texto(servidor.ConsultarSql(QStringLiteral("SELECT Clave FROM Usuarios WHERE Usuario = '%1'")
                                          .arg(QString(usuario).replace(u'\'', QStringLiteral("''")))))
        .Texto(agencia)
        .Texto(QStringLiteral("3.48.00.02"));
}
} // namespace IngresoDePruebaInterno
} // namespace

namespace IngresoDePrueba {

QString TextoDeIngreso(const ServidorPrueba& servidor, const QString& usuario, const QString& agencia)
{
    return IngresoDePruebaInterno::LlamadaDeIngreso(servidor, usuario, agencia).Sql();
}

bool IniciarSesion(ClsAplicacion& app, const ServidorPrueba& servidor, const QString& usuario)
{
    const QString agencia = app.Agencia.isEmpty() ? QStringLiteral("RET001") : app.Agencia;
    if (!app.ConsultarSQL(IngresoDePruebaInterno::LlamadaDeIngreso(servidor, usuario, agencia)))
        return IngresoDePruebaInterno::Fallar(usuario, app.UltimoErrorDriver());
    // A call that ran can still be a refusal: the answer's Error field must be "0", otherwise its
    // Mensaje tells why.
    if (app.Campo(QStringLiteral("Error")) != QLatin1String("0"))
        return IngresoDePruebaInterno::Fallar(usuario, app.Campo(QStringLiteral("Mensaje")));
    return true;
}

bool Ingresar(ClsAplicacion& app, const ServidorPrueba& servidor, const QString& usuario)
{
    if (!IniciarSesion(app, servidor, usuario))
        return false;
    if (app.Agencia.isEmpty())
        app.Agencia = QStringLiteral("RET001");
    app.Usuario = usuario;
    // These fields are read from the login's answer, so no other query may run on app after
    // IniciarSesion and before them.
    app.Legajo = app.Campo(QStringLiteral("Legajo"));
    app.Empresa = app.Campo(QStringLiteral("Empresa"));
    app.AutorizadoA = app.Campo(QStringLiteral("AutorizadoA"));
    return true;
}

bool Ingresar(Servidor::Sesion& sesion, const ServidorPrueba& servidor, const QString& usuario)
{
    const Servidor::Respuesta r = sesion.Ejecutar(TextoDeIngreso(servidor, usuario));
    // The first error or non-zero return value decides; an answer with neither counts as logged
    // in.
    for (const Servidor::Evento& e : r.eventos) {
        if (e.tipo == Servidor::Evento::Error)
            return IngresoDePruebaInterno::Fallar(usuario, e.diagnostico.texto);
        if (e.tipo == Servidor::Evento::Retorno && e.valor != 0)
            return IngresoDePruebaInterno::Fallar(usuario, QStringLiteral("Login4 returned %1").arg(e.valor));
    }
    return true;
}

} // namespace IngresoDePrueba
