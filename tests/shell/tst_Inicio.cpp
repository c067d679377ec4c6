/*
 * Drives the program from start to exit through its own windows and checks what the user would
 * see. A test builds a SesionPrograma, queues the answers that modal windows and message boxes
 * will need, then logs in through Ingresar or by pressing controls, and last compares the texts
 * shown, the windows opened and the rows left in the session's database. The queues and records of
 * Plataforma::GanchoModal and Plataforma::GanchoMensajes are shared by the whole process, so an
 * answer must be queued before the action that asks for it, and tests interested in a later step
 * clear the records after the login.
 */
#include "Pruebas.h"

#include <QTextBrowser>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "RechazoServidor.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "app/ClsAplicacion.h"
#include "app/ConfiguracionInstalacion.h"
#include "ui/NEEDED1.h"
#include "ui/frmCerrarModulo.h"
#include "app/Desencrypt.h"
#include "app/Encrypt.h"
#include "platform/ArchivosPrograma.h"
#include "platform/fpText.h"
#include "ui/ArchivoIni.h"
#include "ui/ConfiguracionPC.h"
#include "shell/Fr_Login.h"
#include "shell/Fr_Pass.h"
#include "shell/Inicio.h"
#include "ui/Programa.h"
#include "shell/clsAlertas.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Imagenes.h"

namespace {

// The order counts: Habilitados reports names in this order and the results are compared as whole
// lists, so the expected lists in the data rows must follow it too.
const QStringList BotonesConTag{"cmdServiciosEnVenta", "cmdMicros", "cmdControlesSalida", "cmdCaja", "cmdChoferes",
                                "cmdInformes", "cmdPlanificacion", "cmdGuardias", "cmdParametros",
                                "cmdReportesConfiguracion"};

// Gives the value expected in Usuarios.Clave: the password with BasuraUsuarios appended,
// enciphered with CEncripcionUsuarios. The text is taken as it comes, so callers pass it in upper
// case, the form the program stores: "nueva1" typed in the window is compared with
// Cifrada("NUEVA1").
QString Cifrada(const QString& clave)
{
    const ConfiguracionInstalacion demo = ConfiguracionInstalacion::Demo();
    return Encrypt::Encriptar(demo.CEncripcionUsuarios, clave + demo.BasuraUsuarios);
}

// Asks for enabled, not visible, and dereferences what findChild returns, so each name in
// BotonesConTag has to exist as a QPushButton of the menu.
QStringList Habilitados(frmMenuPrincipal* menu)
{
    QStringList nombres;
    for (const QString& n : BotonesConTag)
        if (menu->findChild<QPushButton*>(n)->isEnabled())
            nombres << n;
    return nombres;
}

// The three passwords typed in the shown password-change window, and Aceptar pressed.
void TeclearClaves(Fr_Pass* v, const QString& anterior, const QString& nueva, const QString& repetida)
{
    // A failing QVERIFY records the failure and leaves only this function; the script or test that
    // called it runs on. The window is shown first so that its fields can take input.
    QVERIFY(Usuario::Mostrar(v));
    QVERIFY(Usuario::Completar(v->tx_claAnt, anterior));
    QVERIFY(Usuario::Completar(v->tx_claNue, nueva));
    QVERIFY(Usuario::Completar(v->tx_claRep, repetida));
    QVERIFY(Usuario::Pulsar(v->B_Aceptar));
}

// Plays the user in the password-change window.
void GuionarCambioDeClave(const QString& anterior, const QString& nueva, const QString& repetida)
{
    // The captures are copies because the script runs later, when the window opens, after this
    // function has returned. The cast relies on the name "Fr_Pass" being that of the class
    // Fr_Pass.
    Plataforma::GanchoModal::Guionar("Fr_Pass", [=](QWidget* w) { TeclearClaves(static_cast<Fr_Pass*>(w), anterior, nueva, repetida); });
}

} // namespace

// Qt Test runs each private slot as a test, once per row when a slot of the same name ending in
// _data supplies rows. Each run builds its own SesionPrograma, so changes made to users, alerts or
// versions are set up again in the test that needs them.
class PruebaInicio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cadaUsuarioVeLosBotonesQuePuedeUsar_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("habilitados");
        QTest::addColumn<QStringList>("mensajes");
        // Typed in lower case and still accepted, with all ten buttons enabled and no message.
        QTest::newRow("supervisor, clave en minusculas") << "superv" << "super1" << BotonesConTag << QStringList();
        QTest::newRow("despachante con un aviso")
            << "DESPACH" << "DESP01"
            << QStringList{"cmdServiciosEnVenta", "cmdMicros", "cmdControlesSalida", "cmdChoferes", "cmdGuardias"}
            << QStringList{"Recuerde registrar los controles de salida\r\nantes de cada partida."};
        // The expired account is told to change its password, goes through the scripted Fr_Pass
        // and only then reaches the menu, where it has a single button.
        QTest::newRow("clave vencida: cambia y entra")
            << "VENCIDO" << "VIEJA1" << QStringList{"cmdServiciosEnVenta"}
            << QStringList{"Debe cambiar su clave para poder continuar"};
    }
    void cadaUsuarioVeLosBotonesQuePuedeUsar()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, clave);
        QFETCH(QStringList, habilitados);
        QFETCH(QStringList, mensajes);
        SesionPrograma s;
        // Queued for each row, though only the expired account is expected to meet the window. It
        // must be in place before Ingresar, because the change happens inside the login.
        GuionarCambioDeClave("vieja1", "nueva1", "nueva1");
        frmMenuPrincipal* menu = s.Ingresar(usuario, clave);
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        // The login window may be destroyed or just hidden after a login; both are accepted.
        QVERIFY(!s.Login() || !s.Login()->isVisible());
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(Habilitados(menu), habilitados);
        for (QPushButton* b : {menu->B_Pass, menu->cmdSalir, menu->cmdAcercaDe})
            QVERIFY(b->isEnabled());
        QCOMPARE(menu->windowTitle(), QString("Gestión de Tráfico    / Servidor: SRVTRAFICO"));
        // The second result set of the login: the service kinds, after the empty entry 0.
        QCOMPARE(FuncionesVarias::TiposServicio.size() - 1, s.Valor("SELECT count(*) FROM ServiciosTipos").toInt());
        // Keeps the comparison above from passing on nothing: with an empty table, a list holding
        // only entry 0 would give 0 on both sides.
        QVERIFY(FuncionesVarias::TiposServicio.size() > 1);
        QVERIFY(menu->cmdGuardias->isVisible());
        // The one report control of the program gets the session's connection text.
        QCOMPARE(menu->CrystalReport.Connect,
                 "DATABASE=Gestion;SERVER=srvtrafico;DSN=ZOLMDEMO;UID=" + NEEDED1::Aplicacion->Login
                     + ";PWD=" + NEEDED1::Aplicacion->Password);
        // Compares addresses: the shared list must be the very member of this menu, not a copy
        // with equal contents.
        QCOMPARE(FuncionesVarias::ListaImagenesImpresion(), &menu->imgRutinasImpresion);

        // Every button opens its board; a right the user lacks opens nothing,
        // even when the button is made usable.
        Plataforma::GanchoModal::Limpiar();
        // Filled in the order the buttons are pressed, since the record of opened windows is
        // compared as a whole list. For DESPACH it ends up as frmServiciosEnVenta, FrmMicros,
        // frmControlesSalida, FrmChoferes and frmGuardias, while the five other presses must add
        // nothing.
        QStringList esperadas;
        const QHash<QString, QString> clases{
            {"cmdServiciosEnVenta", "frmServiciosEnVenta"}, {"cmdMicros", "FrmMicros"},
            {"cmdControlesSalida", "frmControlesSalida"}, {"cmdCaja", "frmTraficoCaja"},
            {"cmdChoferes", "FrmChoferes"}, {"cmdInformes", "frmInformes"}, {"cmdPlanificacion", "frmPlanificacion"},
            {"cmdGuardias", "frmGuardias"}, {"cmdParametros", "frmParametros"},
            {"cmdReportesConfiguracion", "frmReportesUsuarios"}};
        for (const QString& n : BotonesConTag) {
            QPushButton* b = menu->findChild<QPushButton*>(n);
            // Enabled by the test so that the button's own check of the right is what is tried.
            b->setEnabled(true);
            QVERIFY(Usuario::Mostrar(menu));
            QVERIFY(Usuario::Pulsar(b));
            if (habilitados.contains(n))
                esperadas << clases.value(n);
        }
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), esperadas);
        // Fines counts the times the program was told to end; neither the login nor any of the
        // boards may do so.
        QCOMPARE(s.Fines, 0);
    }

    void laClaveCambiadaEsLaQueVale()
    {
        SesionPrograma s;
        GuionarCambioDeClave("vieja1", "nueva1", "nueva1");
        QVERIFY(s.Ingresar("VENCIDO", "VIEJA1"));
        // The new password was typed as "nueva1" but is stored enciphered from its upper-case
        // form.
        QCOMPARE(s.Valor("SELECT Clave FROM Usuarios WHERE Usuario = 'VENCIDO'"), Cifrada("NUEVA1"));
        // julianday counts in days, so 0.1 allows 2.4 hours between the two clocks, and abs
        // accepts a difference either way. The date has to be renewed with the password, or the
        // account would still count as expired.
        QVERIFY(s.Valor("SELECT abs(julianday(" + Pruebas::AhoraSql() + ") - julianday(FechaCambioClave)) < 0.1 FROM Usuarios WHERE Usuario = 'VENCIDO'") == "1");
    }

    void cambioDeClaveDesdeElMenuConApostrofo()
    {
        SesionPrograma s;
        // The user name is stored with an acute accent where the user types an apostrophe; the
        // doubled quote in Nombre is plain SQL escaping. The current FechaCambioClave keeps the
        // age check quiet, and the second row marks condition 1 as already read by this user. Sql
        // returns an empty text when the statements succeed.
        QCOMPARE(s.Sql("INSERT INTO Usuarios (Usuario, Clave, Legajo, Empresa, Nombre, FechaCambioClave) VALUES "
                       "('D´ANGEL', '" + Cifrada("CLAVE1") + "', 1001, 'ZOL', 'D''Angelo', " + Pruebas::AhoraSql() + ");"
                       "INSERT INTO Zolm_CondicionesLeidas VALUES ('D´ANGEL', 1, " + Pruebas::AhoraSql() + ")"),
                 QString());
        frmMenuPrincipal* menu = s.Ingresar("d'angel", "clave1");
        QVERIFY(menu);
        // In memory the name keeps the real apostrophe; only the form used in the table carries
        // the accent.
        QCOMPARE(NEEDED1::Aplicacion->Usuario, QString("D'ANGEL"));
        // Queued after the login, which has no change due, so it is the press on B_Pass that uses
        // it.
        GuionarCambioDeClave("clave1", "clave2", "clave2");
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->B_Pass));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        // Shows that the change, too, turns the apostrophe into the accent when it looks up the
        // user; otherwise no row would match and the old password would remain.
        QCOMPARE(s.Valor("SELECT Clave FROM Usuarios WHERE Usuario = 'D´ANGEL'"), Cifrada("CLAVE2"));
    }

    // At login the password is enciphered as typed: an apostrophe stays one.
    void claveConApostrofoEntra()
    {
        SesionPrograma s;
        QCOMPARE(s.Sql("INSERT INTO Usuarios (Usuario, Clave, Legajo, Empresa, Nombre, FechaCambioClave) VALUES "
                       "('APOS', '" + Cifrada("CL'AVE") + "', 1001, 'ZOL', 'Apóstrofo', " + Pruebas::AhoraSql() + ");"
                       "INSERT INTO Zolm_CondicionesLeidas VALUES ('APOS', 1, " + Pruebas::AhoraSql() + ")"),
                 QString());
        // Were the apostrophe of the password replaced as the one in a user name is, the
        // enciphered text would differ from the stored one and the login would be refused.
        QVERIFY(s.Ingresar("apos", "cl'ave"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // A server that does not announce the updater's digest: the
    // installation's is used, and nothing is shown.
    void laHuellaDelActualizadorSaleDeLaInstalacion()
    {
        // No extra ini text is given; the callback receives the session's folder and writes the
        // installation file there, so that the digest is in place before the login needs it.
        SesionPrograma s(QString(), [](const QString& carpeta) {
            ConfiguracionInstalacion instalacion = ConfiguracionInstalacion::Demo();
            instalacion.DigestActualizador = "ab12";
            QVERIFY(instalacion.Guardar(carpeta + "/instalacion/Instalacion.ini"));
        });
        QVERIFY(s.Ingresar("SUPERV", "SUPER1"));
        QCOMPARE(NEEDED1::DigestActualizador, QString("ab12"));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    void cambioDeClaveValidaYRechaza_data()
    {
        QTest::addColumn<QString>("anterior");
        QTest::addColumn<QString>("nueva");
        QTest::addColumn<QString>("repetida");
        QTest::addColumn<QString>("mensaje");
        // The two blanks are equal to each other, so the answer comes from the new password being
        // blank and not from the repetition.
        QTest::newRow("nueva en blanco") << "super1" << "   " << "   " << "La nueva clave no puede ser nula";
        // The repetition is compared with its case, although passwords are stored in upper case:
        // "otra1" and "OTRA1" count as different.
        QTest::newRow("repeticion distinta en mayusculas") << "super1" << "otra1" << "OTRA1"
                                                          << "La nueva clave es diferente a la repeticion de la clave";
        // Surrounding blanks do not make a new password: " super1 " is treated as equal to
        // "super1".
        QTest::newRow("igual salvo blancos") << "super1" << " super1 " << " super1 "
                                            << "La nueva clave no puede ser igual a la anterior";
        QTest::newRow("igual salvo mayusculas: decide el servidor") << "super1" << "SUPER1" << "SUPER1"
                                                                    << "La nueva clave no puede ser igual a la anterior";
        // New password and repetition agree and differ from the old one, so only the wrong old
        // password can cause the refusal.
        QTest::newRow("anterior equivocada") << "otra" << "nueva9" << "nueva9" << "La clave anterior no es correcta";
    }
    void cambioDeClaveValidaYRechaza()
    {
        QFETCH(QString, anterior);
        QFETCH(QString, nueva);
        QFETCH(QString, repetida);
        QFETCH(QString, mensaje);
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar("SUPERV", "SUPER1");
        QVERIFY(menu);
        // Both start as false so that the test fails if the script never runs. The script fills
        // them while the window is up, because its state can't be relied on once the press on
        // B_Pass has returned.
        bool quedaAbierta = false, vacia = false;
        Plataforma::GanchoModal::Guionar("Fr_Pass", [&](QWidget* w) {
            auto* v = static_cast<Fr_Pass*>(w);
            // This already presses Aceptar, so the lines after it see the window as the refusal
            // left it: still open, its three fields emptied and Resultado false.
            TeclearClaves(v, anterior, nueva, repetida);
            quedaAbierta = v->isVisible();
            vacia = v->tx_claAnt->text().isEmpty() && v->tx_claNue->text().isEmpty() && v->tx_claRep->text().isEmpty();
            QVERIFY(!v->Resultado);
        });
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->B_Pass));
        QVERIFY(quedaAbierta);
        QVERIFY(vacia);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // A refused change must leave the stored password as it was.
        QCOMPARE(s.Valor("SELECT Clave FROM Usuarios WHERE Usuario = 'SUPERV'"), Cifrada("SUPER1"));
    }

    // The password change refused by the server: its answer for any reason
    // is its only message and the window asks again; a failed call is the
    // driver's only message and the window closes. The password stays.
    void cambioDeClaveRechazadoPorElServidor_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("quedaAbierta");
        // The two kinds of failure end differently: an answer from the server keeps the window
        // open for another try, while a failed statement closes it.
        QTest::newRow("rechazo del servidor") << int(RechazoServidor::Forma::Respuesta) << "La clave fue usada hace poco" << true;
        QTest::newRow("falla la sentencia") << int(RechazoServidor::Forma::Error) << "Se perdió la conexión con el servidor" << false;
    }
    void cambioDeClaveRechazadoPorElServidor()
    {
        QFETCH(int, forma);
        QFETCH(QString, mensaje);
        QFETCH(bool, quedaAbierta);
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar("SUPERV", "SUPER1");
        QVERIFY(menu);
        // Drops what the login recorded, so that the texts read at the end belong to the change
        // alone.
        Pruebas::LimpiarGanchos();
        // Set up after the login and before the press, and kept alive until the end of the test,
        // where Rechazadas is read.
        RechazoServidor r("Usuario_CambioClave2", mensaje, RechazoServidor::Forma(forma));
        // Starts as the opposite of what is expected, so the comparison below fails if the script
        // never runs: when the window should stay open, the value begins as false.
        bool abierta = !quedaAbierta;
        Plataforma::GanchoModal::Guionar("Fr_Pass", [&](QWidget* w) {
            auto* v = static_cast<Fr_Pass*>(w);
            TeclearClaves(v, "super1", "nueva7", "nueva7");
            abierta = v->isVisible();
            QVERIFY(!v->Resultado);
            // A window that asks again has to be cancelled by the user; one that closed itself
            // after the failed call has nothing left to press.
            if (abierta)
                QVERIFY(Usuario::Pulsar(v->B_PunCan));
        });
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->B_Pass));
        // One refused call shows that the data passed the window's own checks and reached the
        // server, so the message does come from there.
        QCOMPARE(r.Rechazadas(), 1);
        QCOMPARE(abierta, quedaAbierta);
        const QStringList textos = Pruebas::TextosMostrados();
        // Exactly one message is allowed, but the expected text need only be part of it, which
        // leaves room for what a driver puts around its error.
        QVERIFY2(textos.size() == 1 && textos.first().contains(mensaje), qPrintable(textos.join(u'|')));
        QCOMPARE(s.Valor("SELECT Clave FROM Usuarios WHERE Usuario = 'SUPERV'"), Cifrada("SUPER1"));
    }

    void ingresoRechazadoOIncompleto_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<bool>("vacias");
        // A wrong password and an unknown user get the same message, both fields are emptied and
        // the focus returns to the user name.
        QTest::newRow("clave equivocada") << "SUPERV" << "MALA" << "Usuario o clave incorrectos" << "C_UsuID" << true;
        QTest::newRow("usuario inexistente") << "NADIE" << "SUPER1" << "Usuario o clave incorrectos" << "C_UsuID" << true;
        // With a field missing, what was typed stays and the focus goes to the empty field, here
        // the password; in the next row it is the user name.
        QTest::newRow("sin clave") << "SUPERV" << "" << "Debe ingresar usuario y clave" << "C_UsuPWD" << false;
        QTest::newRow("sin usuario") << "" << "SUPER1" << "Debe ingresar usuario y clave" << "C_UsuID" << false;
    }
    void ingresoRechazadoOIncompleto()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, clave);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        QFETCH(bool, vacias);
        SesionPrograma s;
        QVERIFY(!s.Ingresar(usuario, clave));
        Fr_Login* login = s.Login();
        QVERIFY(login && login->isVisible());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // QWidget::focusWidget gives the control that last took the focus within this window, so
        // the check doesn't depend on the window being the active one.
        QCOMPARE(login->focusWidget()->objectName(), foco);
        // In the rows that keep their text one of the two fields is empty, so joining both is
        // enough to check them: "SUPERV" and "" must still read "SUPERV".
        if (vacias)
            QVERIFY(login->C_UsuID->text().isEmpty() && login->C_UsuPWD->text().isEmpty());
        else
            QCOMPARE(login->C_UsuID->text() + login->C_UsuPWD->text(), usuario + clave);
        // A later correct attempt logs in.
        QVERIFY(s.Ingresar("SUPERV", "SUPER1"));
    }

    // Enter in "Usuario" moves to "Clave"; Enter in "Clave" moves on to
    // "Aceptar" and goes on to it, so it logs in: a press and its release
    // delivered back to back (a fast typist, a barcode reader), Return or
    // the keypad's Enter, as a held press does; held, it logs in once and
    // its repeats press nothing of the main window. Enter on "Aceptar"
    // logs in too.
    void enterPasaAlCampoSiguienteYEnElBotonIngresa_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("repeticiones");   // auto-repeated presses while it is held
        QTest::addColumn<bool>("enElBoton");     // a first Enter, then Enter on "Aceptar"
        QTest::addColumn<bool>("sinMarca");      // the repeats as plain presses and releases at one moment each
        QTest::newRow("Return al instante") << int(Qt::Key_Return) << 0 << false << false;
        QTest::newRow("Enter del teclado numérico al instante") << int(Qt::Key_Enter) << 0 << false << false;
        QTest::newRow("Return sostenido") << int(Qt::Key_Return) << 4 << false << false;
        QTest::newRow("Enter del teclado numérico sostenido") << int(Qt::Key_Enter) << 4 << false << false;
        // The window system's repeats the platform could not pair: a release and a press at the same moment.
        QTest::newRow("Return sostenido, repeticiones sin marca") << int(Qt::Key_Return) << 4 << false << true;
        QTest::newRow("Return en Aceptar") << int(Qt::Key_Return) << 0 << true << false;
    }
    void enterPasaAlCampoSiguienteYEnElBotonIngresa()
    {
        QFETCH(int, tecla);
        QFETCH(int, repeticiones);
        QFETCH(bool, enElBoton);
        QFETCH(bool, sinMarca);
        // Qt marks the Enter of the numeric pad with KeypadModifier, while Return comes without
        // it; the events sent here carry the same mark.
        const Qt::KeyboardModifiers teclado = tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        SesionPrograma s;
        const QPointer<Fr_Login> login = s.Login();   // gone once logged in
        QVERIFY(Usuario::Mostrar(login));
        QVERIFY(Usuario::Clic(login->C_UsuID));
        QVERIFY(Usuario::Teclear("superv"));
        QTest::keyClick(login->C_UsuID, Qt::Key(tecla), teclado);
        // Waits with the event loop running, so a focus change that is put off until after the key
        // event is accepted too.
        QTRY_COMPARE(login->focusWidget(), login->C_UsuPWD);
        QVERIFY(Usuario::Teclear("super1"));
        // From here on the record holds only windows opened by the last Enter and what follows it.
        Plataforma::GanchoModal::Limpiar();
        if (enElBoton) {
            // Skips the Enter in the password field, so that the key is tried on the button alone.
            login->Command3D2->setFocus();
            QTest::keyClick(login->Command3D2, Qt::Key(tecla), teclado);
        } else {
            // As the window system delivers them: each to the control that has the focus then.
            // Once logged in, the main window in front takes them.
            quint64 momento = 1000;
            // Looks up the receiver afresh for each event, because the login can replace the
            // window between a press and its release. Without a focused control it falls back to
            // the active window and then to a visible main menu; if there is none, the event is
            // dropped.
            const auto enviar = [&](QEvent::Type tipo, bool repetida) {
                QWidget* foco = QApplication::focusWidget();
                if (!foco)
                    foco = QApplication::activeWindow();
                if (!foco && frmMenuPrincipal::Instancia() && frmMenuPrincipal::Instancia()->isVisible())
                    foco = frmMenuPrincipal::Instancia();
                if (!foco)
                    return;
                // With sinMarca the repeats lose their auto-repeat flag and look like ordinary
                // presses and releases; the equal timestamps are then the only sign that the key
                // is still held.
                QKeyEvent evento(tipo, tecla, teclado, QStringLiteral("\r"), repetida && !sinMarca);
                // A repeat's release and press come at one moment; each real press and release at its own.
                if (!(repetida && tipo == QEvent::KeyPress))
                    momento += 30;
                // With four repeats the first press comes at 1030, the repeated pairs at 1060,
                // 1090, 1120 and 1150, release and press sharing each moment, and the real release
                // at 1180.
                evento.setTimestamp(momento);
                QApplication::sendEvent(foco, &evento);
                // Lets the effects of this event finish first, so the next one finds the focus
                // where this one left it.
                Usuario::Asentar();
            };
            enviar(QEvent::KeyPress, false);
            // A repeat is sent as a release followed by a press, so the key stays down between
            // rounds and needs the one real release after the loop.
            for (int i = 0; i < repeticiones; ++i) {
                enviar(QEvent::KeyRelease, true);
                enviar(QEvent::KeyPress, true);
            }
            enviar(QEvent::KeyRelease, false);
        }
        Usuario::Asentar();
        QVERIFY2(frmMenuPrincipal::Instancia(), "Enter did not log in");
        QVERIFY(!login || !login->isVisible());
        // The main window opened, and nothing of it was pressed.
        QCOMPARE(Plataforma::GanchoModal::Abiertas().filter(QStringLiteral("frm")).filter(QRegularExpression("^(?!frmZolm)")),
                 QStringList());
    }

    void avisosDespuesDelIngreso_data()
    {
        // Each row is SQL text for a VALUES list, its columns being type, text, gravity and
        // Continuacion.
        QTest::addColumn<QString>("filas");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("entra");
        QTest::addColumn<bool>("termina");
        QTest::addColumn<QStringList>("ventanas");
        // 'S' goes on to the next alert, while 'N' stops there and refuses the login without
        // ending the program, so "tres" is never shown.
        QTest::newRow("S, N, S: se detiene en la segunda")
            << "('M','uno',64,'S'),('M','dos',48,'N'),('M','tres',64,'S')" << QStringList{"uno", "dos"} << false
            << false << QStringList();
        // 'X' shows its text, ends the program and leaves the following alert unshown.
        QTest::newRow("X termina el programa") << "('M','adios',16,'X'),('M','otro',64,'S')" << QStringList{"adios"}
                                              << false << true << QStringList();
        // The type is matched with its case: 'm' gives a warning in place of its text and the
        // alerts go on. In the second one the bar becomes a line break, so "b|c" is shown as "b"
        // and "c" on two lines.
        QTest::newRow("tipo en minuscula y sigue") << "('m','a',64,'S'),('M','b|c',64,'S')"
                                                  << QStringList{"No se reconoce el tipo de mensaje  m", "b\r\nc"}
                                                  << true << false << QStringList();
        // A web alert opens a window and no message box, and here its 'N' does not keep the user
        // out.
        QTest::newRow("mensaje web") << "('W','aviso.html',0,'N')" << QStringList() << true << false
                                     << QStringList{"frmZolmMensajesWeb"};
    }
    void avisosDespuesDelIngreso()
    {
        QFETCH(QString, filas);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, entra);
        QFETCH(bool, termina);
        QFETCH(QStringList, ventanas);
        SesionPrograma s;
        // Desde and Hasta are placed on either side of the current moment so that the alerts are
        // in force during the login.
        QCOMPARE(s.Sql("INSERT INTO Zolm_Alertas (AlertaId, Usuario, Agencia, Modulo, Tipo, Texto, Gravedad, "
                       "Continuacion, Desde, Hasta) SELECT 100 + rowid, 'SUPERV', 'RET001', 'T', column1, column2, "
                       "column3, column4, " + Pruebas::AhoraSql(-1) + ", " + Pruebas::AhoraSql(1) + " FROM (VALUES "
                       + filas + ")"),
                 QString());
        QCOMPARE(bool(s.Ingresar("SUPERV", "SUPER1")), entra);
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(s.Fines, termina ? 1 : 0);
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), ventanas);
    }

    void antiguedadDeLaClave_data()
    {
        QTest::addColumn<int>("dias");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("abreCambio");
        // The limit is 90 days and the offer starts 7 days before it: 90 days force the change, 89
        // leave 1 day, 83 leave 7, and 82 would leave 8, so nothing is asked.
        QTest::newRow("en el limite se obliga") << 90 << 0 << QStringList{"Debe cambiar su clave para poder continuar"} << true;
        QTest::newRow("un dia antes se ofrece, no") << 89 << int(vb::vbNo)
            << QStringList{"Le quedan 1 dias para cambiar la clave, desea hacerlo ahora?"} << false;
        QTest::newRow("justo los dias de aviso, si") << 83 << int(vb::vbYes)
            << QStringList{"Le quedan 7 dias para cambiar la clave, desea hacerlo ahora?"} << true;
        QTest::newRow("un dia mas no pregunta") << 82 << 0 << QStringList() << false;
    }
    void antiguedadDeLaClave()
    {
        QFETCH(int, dias);
        QFETCH(int, respuesta);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, abreCambio);
        SesionPrograma s;
        s.Sql("UPDATE Usuarios SET FechaCambioClave = datetime(" + Pruebas::HoySql(-dias) + ") WHERE Usuario = 'SUPERV'");
        // Zero stands for a row in which no question is expected, and then no answer is queued.
        if (respuesta)
            Plataforma::GanchoMensajes::Responder(respuesta);
        // The change window is cancelled: a due change then stops the login.
        Plataforma::GanchoModal::Guionar("Fr_Pass", [](QWidget* w) {
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(Usuario::Pulsar(static_cast<Fr_Pass*>(w)->B_PunCan));
        });
        const bool entra = s.Ingresar("SUPERV", "SUPER1");
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(Plataforma::GanchoModal::Abiertas().contains("Fr_Pass"), abreCambio);
        // As the script cancels the window each time, the login succeeds exactly when the window
        // was not opened. This holds for the offered change as well: answering yes at 83 days and
        // then cancelling also stops the login.
        QCOMPARE(entra, !abreCambio);
    }

    void condicionesDeUso_data()
    {
        QTest::addColumn<bool>("documento");
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<bool>("entra");
        QTest::addColumn<bool>("registrada");
        QTest::newRow("acepta") << true << "optAceptar" << true << true;
        QTest::newRow("no acepta") << true << "optNoAceptar" << false << false;
        // A missing document does not lock the user out: an error is shown, the login goes on, and
        // nothing is recorded as read.
        QTest::newRow("documento que falta") << false << "" << true << false;
    }
    void condicionesDeUso()
    {
        QFETCH(bool, documento);
        QFETCH(QString, eleccion);
        QFETCH(bool, entra);
        QFETCH(bool, registrada);
        SesionPrograma s;
        // A condition that SUPERV has not read yet makes the window come up during the login.
        s.Sql("INSERT INTO Zolm_Condiciones (CondicionId, Modulo, DocumentoHTML) VALUES (2, 'T', 'Condiciones2.html')");
        if (documento) {
            // The file lives only in this block; its destructor closes it and writes out the
            // buffer before the login reads the document.
            QFile f(s.Carpeta() + "/Condiciones2.html");
            f.open(QIODevice::WriteOnly);
            f.write("<h1>Condiciones</h1>");
        }
        bool aceptarHabilitado = false;
        Plataforma::GanchoModal::Guionar("frmZolmCondiciones", [&](QWidget* w) {
            QVERIFY(Usuario::Mostrar(w));
            // With no document there is nothing to accept, so cmdAceptar must be hidden and
            // cmdError is the way out.
            if (eleccion.isEmpty()) {
                QVERIFY(!w->findChild<QPushButton*>("cmdAceptar")->isVisible());
                QVERIFY(Usuario::Pulsar(w->findChild<QPushButton*>("cmdError")));
                return;
            }
            // Accepts first and then makes the row's choice, so the "optNoAceptar" row shows that
            // cmdAceptar is disabled again after having been enabled.
            QVERIFY(Usuario::Pulsar(w->findChild<QAbstractButton*>("optAceptar")));
            QVERIFY(Usuario::Pulsar(w->findChild<QAbstractButton*>(eleccion)));
            aceptarHabilitado = w->findChild<QPushButton*>("cmdAceptar")->isEnabled();
            // Leaves by whichever button the choice allows: cmdAceptar when it is enabled,
            // otherwise cmdCancelar.
            QVERIFY(Usuario::Pulsar(w->findChild<QPushButton*>(aceptarHabilitado ? "cmdAceptar" : "cmdCancelar")));
        });
        QCOMPARE(bool(s.Ingresar("SUPERV", "SUPER1")), entra);
        QCOMPARE(aceptarHabilitado, eleccion == "optAceptar");
        QCOMPARE(Pruebas::TextosMostrados(),
                 documento ? QStringList()
                           : QStringList{"Ha ocurrido un error, no se encuentra el archivo de condiciones de uso"});
        QCOMPARE(s.Valor("SELECT count(*) FROM Zolm_CondicionesLeidas WHERE CondicionId = 2"), QString(registrada ? "1" : "0"));
    }

    void verCondicionesSoloMuestraElDocumento()
    {
        SesionPrograma s;
        QVERIFY(s.Ingresar("SUPERV", "SUPER1"));
        // Added after the login, so the login itself does not ask about condition 3 and the window
        // is first opened by VerCondiciones.
        s.Sql("INSERT INTO Zolm_Condiciones (CondicionId, Modulo, DocumentoHTML) VALUES (3, 'T', 'Condiciones3.html')");
        QFile f(s.Carpeta() + "/Condiciones3.html");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<h1>Condiciones vigentes</h1>");
        // The file object lives until the end of the test, so it must be closed by hand for the
        // text to be on disk when the window reads it.
        f.close();
        QStringList visibles;
        QString texto;
        Plataforma::GanchoModal::Guionar("frmZolmCondiciones", [&](QWidget* w) {
            // Collects the visible controls instead of testing them one by one; only cmdError may
            // remain, as the button that closes a window opened just for reading.
            for (const char* nombre : {"optAceptar", "optNoAceptar", "cmdAceptar", "cmdCancelar", "cmdError"})
                if (w->findChild<QWidget*>(nombre)->isVisible())
                    visibles << nombre;
            texto = w->findChild<QTextBrowser*>("WebBrowser1")->toPlainText();
            QVERIFY(Usuario::Pulsar(w->findChild<QPushButton*>("cmdError")));
        });
        clsAlertas().VerCondiciones();
        QCOMPARE(visibles, QStringList{"cmdError"});
        QCOMPARE(texto, QString("Condiciones vigentes"));
        // Looking at the conditions from here must not count as having accepted them.
        QCOMPARE(s.Valor("SELECT count(*) FROM Zolm_CondicionesLeidas WHERE CondicionId = 3"), QString("0"));
    }

    void versionDelPrograma_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("minima");
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<bool>("termina");
        QTest::addColumn<bool>("sinActualizador");
        // Versions are compared number by number: 9 is less than 48, whereas as text "3.9" would
        // come after "3.48".
        QTest::newRow("3.9 es anterior a 3.48: no pregunta") << "3.9.00.00" << "3.00.00.00" << QList<int>() << 0 << false << false;
        QTest::newRow("mas nueva, no actualiza") << "3.100.00.00" << "3.00.00.00" << QList<int>{vb::vbNo} << 1 << false << false;
        // The first "no" declines the update and the second the required one, so two questions are
        // followed by the closing text, three messages in all, and the program ends.
        QTest::newRow("por debajo de la minima y no actualiza")
            << "3.100.00.00" << "3.49.00.00" << QList<int>{vb::vbNo, vb::vbNo} << 2 << true << false;
        // The server offers the installed version, so the higher minimum next to it has no effect.
        QTest::newRow("igual a la disponible: la minima no se mira")
            << "3.48.00.02" << "3.49.00.00" << QList<int>() << 0 << false << false;
        // The updater could not be had: the user is told and goes on.
        QTest::newRow("actualiza sin actualizador") << "3.100.00.00" << "3.00.00.00" << QList<int>{vb::vbYes} << 1
                                                    << false << true;
        // Declines the ordinary offer and accepts the required one; failing to get the updater
        // then gives a notice but does not end the program.
        QTest::newRow("por debajo de la minima, actualiza sin actualizador")
            << "3.100.00.00" << "3.49.00.00" << QList<int>{vb::vbNo, vb::vbYes} << 2 << false << true;
    }
    void versionDelPrograma()
    {
        QFETCH(QString, servidor);
        QFETCH(QString, minima);
        QFETCH(QList<int>, respuestas);
        QFETCH(int, preguntas);
        QFETCH(bool, termina);
        QFETCH(bool, sinActualizador);
        SesionPrograma s;
        // The download address points at this same machine, so the rows that accept the update
        // need no outside network and end in the notice that there is no updater.
        s.Sql(QString("UPDATE Zolm_Modulos SET VersionActualizador = '1.0.0.0', URLActualizador = "
                      "'https://127.0.0.1:1/QuorvelUpdater.exe', VersionServidor = '%1', VersionMinima = '%2'")
                  .arg(servidor, minima));
        // Answers are used in the order they are queued, which must be that of the questions.
        for (int r : respuestas)
            Plataforma::GanchoMensajes::Responder(r);
        // The login returns a menu in each row, even where the program is to end; that outcome is
        // seen only in Fines.
        QVERIFY(s.Ingresar("SUPERV", "SUPER1"));
        QStringList textos = Pruebas::TextosMostrados();
        // Each question is one text, and a row that ends the program or lacks the updater adds one
        // more: 2 questions and an end give 3.
        QCOMPARE(textos.size(), preguntas + (termina || sinActualizador ? 1 : 0));
        if (sinActualizador)
            QVERIFY2(textos.last().startsWith("No existe el actualizador\r\n"), qPrintable(textos.last()));
        if (preguntas)
            QVERIFY(textos.first().startsWith("Usted tiene una versión desactualizada del sistema:\r   - Versión instalada: 3.48.00.02\r"));
        if (termina)
            QCOMPARE(textos.last(), QString("Debe actualizar versión para poder ingresar al sistema."));
        QCOMPARE(s.Fines, termina ? 1 : 0);
        // The updater check ran and left its log beside the program.
        QVERIFY(QFile::exists(s.Carpeta() + "/QuorvelUpdater.log"));
        // The failed download must leave no updater file behind.
        QVERIFY(!QFile::exists(s.Carpeta() + "/QuorvelUpdater.exe"));
    }

    void disenoYTituloDelMenu()
    {
        // The blanks around True are deliberate test input: the setting still counts as on. The
        // title then names the database in place of the server.
        SesionPrograma s("[EntornoDesarrollo]\r\nEntornoDesarrollo= True \r\n");
        // Set before the login so that the menu finds it when it loads. SUPERV has the right to
        // this button, so its absence comes from the option and not from the user's rights.
        s.Sql("UPDATE Zolm_OpcionesMenu SET Valor = 0 WHERE Opcion = 'MostrarGuardias'");
        frmMenuPrincipal* menu = s.Ingresar("SUPERV", "SUPER1");
        QVERIFY(menu);
        QCOMPARE(menu->windowTitle(), QString("Gestión de Tráfico / DESARROLLO (Gestion)"));
        QVERIFY(!menu->cmdGuardias->isVisible());
    }

    void textosDeMarcaSoloCuandoCambian()
    {
        SesionPrograma s;
        QVERIFY(s.Ingresar("SUPERV", "SUPER1"));
        const QString ini = ArchivoIni::Ruta();
        const QString clave = ConfiguracionInstalacion::Demo().ClaveMarca;
        // The login has written the stamp in clear text, while the company name beside it is
        // stored enciphered and has to be deciphered with ClaveMarca to be compared.
        QCOMPARE(NEEDED1::LeerIni("Copyright", "Actualizado", 20, "", ini), QString("2026.12"));
        QCOMPARE(Desencrypt::Desencriptar(clave, NEEDED1::LeerIni("Copyright", "Empresa", 250, "", ini)),
                 QString("Zolm Sistemas S.A."));
        // The same stamp: nothing is rewritten.
        ConfiguracionPC::EscribirIni("Copyright", "Empresa", Encrypt::Encriptar(clave, "Otra"), ini);
        // The first menu is deleted so that a new one goes through Cargar again with the stamp
        // already in the ini file. If the texts were written on each load, "Otra" would be lost.
        delete frmMenuPrincipal::Instancia();
        auto* menu = new frmMenuPrincipal;
        QVERIFY(menu->Cargar());
        QCOMPARE(Desencrypt::Desencriptar(clave, NEEDED1::LeerIni("Copyright", "Empresa", 250, "", ini)), QString("Otra"));
    }

    void salirPreguntaAntes_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("como");
        // Three ways of leaving with two answers each give six rows; the way is part of the row
        // name, which keeps the names distinct.
        for (const char* como : {"Salir", "Alt+F4", "cierre de la ventana"}) {
            QTest::addRow("no, %s", como) << int(vb::vbNo) << QString(como);
            QTest::addRow("si, %s", como) << int(vb::vbYes) << QString(como);
        }
    }
    void salirPreguntaAntes()
    {
        QFETCH(int, respuesta);
        QFETCH(QString, como);
        SesionPrograma s;
        // The main window that ends the program may be gone when the keys return.
        QPointer<frmMenuPrincipal> menu = s.Ingresar("DESPACH", "DESP01");
        QVERIFY(menu);
        // The login of DESPACH shows a notice of its own, which would otherwise be the first text
        // on record. Clearing comes before the answer is queued so that the answer is not dropped
        // with the rest.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(respuesta);
        if (como == "Salir") {
            QVERIFY(Usuario::Mostrar(menu));
            QVERIFY(Usuario::Pulsar(menu->cmdSalir));
        }
        else if (como == "Alt+F4")
            QTest::keyClick(menu, Qt::Key_F4, Qt::AltModifier);
        else
            menu->close();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿ Desea Salir del Sistema ?"});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QString("Atención"));
        // Each way out must ask once and end the program only on yes; a "no" leaves the menu on
        // screen.
        QCOMPARE(s.Fines, respuesta == vb::vbYes ? 1 : 0);
        // The pointer is tested first because it becomes null if the menu was destroyed while the
        // program ended.
        QCOMPARE(menu && menu->isVisible(), respuesta == vb::vbNo);
    }

    void mensajeriaAlIniciar()
    {
        // The ini text turns the messaging program on, and the callback puts a stand-alone script
        // under its name in the session's folder, so that the start finds something to run.
        SesionPrograma s("[Mensajeria]\r\nEjecutarMensajeria= si\r\n", [](const QString& carpeta) {
            QFile programa(carpeta + "/Mensajeria.Exe");
            programa.open(QIODevice::WriteOnly);
            // The script writes its first argument to a temporary file and then renames it, so
            // once "argumentos" exists it is complete and the wait below can't read half of it.
            programa.write("#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s' \"$1\" > \"$d/t.$$\" && mv \"$d/t.$$\" \"$d/argumentos\"\n");
            programa.close();
            // A file created by QFile is not executable by default, and without this permission
            // the script could not be started.
            programa.setPermissions(programa.permissions() | QFile::ExeOwner);
        });
        QVERIFY(s.Login()->isVisible());
        // The script runs as a separate process at its own pace, so the test polls for its file
        // for up to a minute.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(s.Carpeta() + "/argumentos"), 60000);
        QFile argumentos(s.Carpeta() + "/argumentos");
        QVERIFY(argumentos.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(argumentos.readAll());
        // The values are padded to 20 characters: "srvtrafico" has 10 and gets 10 blanks, while e
        // and u are blank, nobody having logged in yet. Only the beginning is compared, so more
        // text may follow f.
        QVERIFY2(texto.startsWith("e=" + QString(20, ' ') + "s=srvtrafico          u=" + QString(20, ' ') + "f=ZOLMDEMO"),
                 qPrintable(texto));
        QCOMPARE(s.AbiertasAlIniciar, QStringList{"frmSplash"});
        // Nothing else is said at start (the bus-position client is ready);
        // a small screen only warns.
        for (const QString& m : s.MensajesAlIniciar)
            QVERIFY2(m.startsWith("La resolución del monitor debe estar configurada en 800x600."), qPrintable(m));
    }
};
// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it for the test to link.
ZOLM_PRUEBA(PruebaInicio)
#include "tst_Inicio.moc"
