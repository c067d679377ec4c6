#pragma once
// The whole program started on a fresh demo database, as a user starts it:
// its INI file and installation settings in a folder of its own, the splash
// and the login window up. Ingresar() logs in from the login window and
// answers the main window; an area's end-to-end test goes on from there:
//
//   SesionPrograma s;
//   frmMenuPrincipal* menu = s.Ingresar();  // the demo supervisor: every right
//   QVERIFY(menu);
//   menu->cmdServiciosEnVenta->click();
//
// One per test function. What the start showed (the splash, a display
// warning) is kept apart and cleared from the hooks.

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "BaseDePrueba.h"

class Fr_Login;
class frmMenuPrincipal;

class SesionPrograma {
public:
    // `iniExtra` is appended to the INI file; `antes` runs on the program's
    // folder before the start (to put files beside the program).
    explicit SesionPrograma(const QString& iniExtra = QString(),
                            const std::function<void(const QString&)>& antes = {});
    ~SesionPrograma();
    SesionPrograma(const SesionPrograma&) = delete;
    SesionPrograma& operator=(const SesionPrograma&) = delete;

    // Types the user and password into the login window and presses its
    // button: the main window, or null when the login did not get there.
    frmMenuPrincipal* Ingresar(const QString& usuario = UsuarioSupervisor, const QString& clave = ClaveSupervisor);

    Fr_Login* Login();
    QString Carpeta() const { return m_carpeta.path(); }
    // SQL on the database file: empty or the error; the first value as text.
    QString Sql(const QString& sql) { return Servidor.EjecutarSql(sql); }
    QString Valor(const QString& sql) { return Servidor.ConsultarSql(sql); }

    // The demo user with every right.
    static inline const QString UsuarioSupervisor = QStringLiteral("SUPERV");
    static inline const QString ClaveSupervisor = QStringLiteral("SUPER1");

    ServidorPrueba Servidor;
    int Fines = 0;                  // times the program asked to end
    QStringList AbiertasAlIniciar;  // windows the start showed
    QStringList MensajesAlIniciar;  // message boxes the start showed

private:
    QTemporaryDir m_carpeta;
    QPointer<Fr_Login> m_login;
    std::function<void()> m_finOriginal;
};
