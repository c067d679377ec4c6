/*
 * Builds the logged-in session that the tests work in and reads grids and message boxes back for
 * their checks. Cliente takes the user's data from the demo database, logs in through the
 * application object and then fills the session globals that the windows use. The readers find
 * grid columns by header text, so tests do not depend on column order.
 */
#include "Administracion.h"

#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/NEEDED1.h"

namespace Administracion {

Cliente::Cliente(int legajo)
{
    app.Legajo = QString::number(legajo);
    app.Usuario = servidor.ConsultarSql(QStringLiteral("SELECT Usuario FROM Usuarios WHERE Legajo = %1").arg(legajo));
    app.Empresa = servidor.ConsultarSql(QStringLiteral("SELECT Empresa FROM Usuarios WHERE Legajo = %1").arg(legajo));
    app.Agencia = QStringLiteral("RET001");
    app.Modulo = QStringLiteral("2");
    const QString clave = servidor.ConsultarSql(QStringLiteral("SELECT Clave FROM Usuarios WHERE Legajo = %1").arg(legajo));
    // The login leaves the session's user on the server, for the procedures that check rights.
    QVERIFY(app.ConsultarSQLMR(true,
                               Llamada::ConRetorno(QStringLiteral("Login4")).Texto(app.Usuario).Texto(clave).Texto(app.Agencia).Texto(QStringLiteral("1")),
                               false));
    NEEDED1::UsuarioSesion = app.Usuario;
    NEEDED1::EmpresaSesion = app.Empresa;
    seguridad.CargarColleccionesPermisos();
    NEEDED1::Seguridad = &seguridad;
}

// The global points at a member of this object, so it is cleared before that member is destroyed.
Cliente::~Cliente() { NEEDED1::Seguridad = nullptr; }

QString Celda(const vaSpread* grilla, const QString& columna, int fila)
{
    // Row 0 holds the headers; with two equal headers the leftmost column wins.
    for (int c = 1; c <= grilla->MaxCols(); ++c)
        if (grilla->GetText(c, 0) == columna)
            return grilla->GetText(c, fila);
    return QString();
}

int FilaDe(const vaSpread* grilla, const QString& columna, const QString& texto)
{
    // Data rows start at 1, which leaves 0 free to mean not found.
    for (int f = 1; f <= grilla->MaxRows(); ++f)
        if (Celda(grilla, columna, f).trimmed() == texto)
            return f;
    return 0;
}

QStringList Mensajes()
{
    QStringList textos;
    for (const Plataforma::MensajeMostrado& m : Plataforma::GanchoMensajes::Mostrados())
        textos << m.texto;
    return textos;
}

} // namespace Administracion
