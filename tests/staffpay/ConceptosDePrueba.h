#pragma once
// The pay-concept windows' tests: the application object on a fresh demo
// database, logged in as a demo user (the server then knows the session's
// user, whose rights its write procedures check), and small readers.

#include <QComboBox>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

namespace ConceptosDePrueba {

struct Sesion : AplicacionEnServidor {
    explicit Sesion(const QString& usuario = QStringLiteral("SUPERV"))
    {
        app.Usuario = usuario;
        app.Legajo = Valor(QStringLiteral("SELECT Legajo FROM Usuarios WHERE Usuario = '%1'").arg(usuario));
        app.Empresa = Valor(QStringLiteral("SELECT Empresa FROM Usuarios WHERE Usuario = '%1'").arg(usuario));
        app.Agencia = QStringLiteral("RET001");
        app.Modulo = QStringLiteral("2");
        const QString clave = Valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE Usuario = '%1'").arg(usuario));
        QVERIFY(app.ConsultarSQLMR(true,
                                   Llamada::ConRetorno(QStringLiteral("Login4")).Texto(usuario).Texto(clave).Texto(app.Agencia).Texto(QStringLiteral("1")),
                                   false));
        NEEDED1::UsuarioSesion = usuario;
        NEEDED1::EmpresaSesion = app.Empresa;
    }
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    // Takes a right of the board away from a demo user.
    void QuitarDerecho(const QString& usuario, const QString& derecho)
    {
        Sql(QStringLiteral("DELETE FROM Seguridad_PermisosPersonal WHERE Modulo = 2 AND SubSistema = 2"
                           " AND Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = '%1')"
                           " AND Accion = (SELECT Accion FROM Seguridad_Acciones WHERE Descripcion = '%2')")
                .arg(usuario, derecho));
    }
};

// The text under a header at a row of a grid.
inline QString Celda(const vaSpread* grilla, const QString& columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(grilla, columna, fila).value_or(QString());
}

// The row whose column holds the text (trimmed); 0 when none.
inline int FilaDe(const vaSpread* grilla, int col, const QString& texto)
{
    for (int f = 1; f <= grilla->MaxRows(); ++f)
        if (grilla->GetText(col, f).trimmed() == texto)
            return f;
    return 0;
}

// Chooses the combo's item of a company code, as a click on it does.
inline void ElegirEmpresa(QComboBox* combo, const QString& codigo)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(codigo + QLatin1Char(' '))) {
            combo->setCurrentIndex(i);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no company ") + codigo));
}

} // namespace ConceptosDePrueba
