// The staff register as the supervisor opens it from the main window: his
// rights reach its buttons, a search fills it, the pairs open from it with
// the company text, and the licence alarms are written before their list
// opens (those expiring within 30 days), or the failure is said alone.
#include <QLineEdit>
#include <QPushButton>

#include "Pruebas.h"
#include "RechazoServidor.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "crew/FrmChoferes.h"
#include "crew/frmChoferesParejas.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "shell/Fr_Login.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/VentanaPendiente.h"

// Drives the register through the real main window, with a fresh session and login for each test.
// A test first registers scripts under the names of the forms that will open, then presses the
// menu button; the checks on an open form run inside its script. The scripts capture the test's
// locals by reference and leave their findings there, to be checked after the press. A QVERIFY
// that fails inside a script returns from that lambda only, so the test body still runs on.
class PruebaRegistroDesdeElMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elMenuAbreElRegistroDePersonal()
    {
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        bool abierto = false;
        QString empresaParejas;
        // Registered before the menu is pressed, because this form opens from within the
        // register's own script further down.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmChoferesParejas"), [&](QWidget* w) {
            auto* parejas = qobject_cast<frmChoferesParejas*>(w);
            QVERIFY(parejas);
            QVERIFY(Usuario::Mostrar(parejas));
            empresaParejas = parejas->Empresa;
            QVERIFY(parejas->grdParejas->MaxRows() > 0);
            QVERIFY(Usuario::Pulsar(parejas->cmdCancelar));
        });
        Plataforma::GanchoModal::Guionar(QStringLiteral("FrmChoferes"), [&](QWidget* w) {
            auto* registro = qobject_cast<FrmChoferes*>(w);
            QVERIFY(registro);
            QVERIFY(Usuario::Mostrar(registro));
            abierto = true;
            QCOMPARE(registro->windowTitle(), QStringLiteral("Personal"));
            QVERIFY(registro->B_ImpCho->isEnabled());
            QVERIFY(registro->cmdEstados->isEnabled());
            QVERIFY(registro->B_PlantillasEstados->isEnabled());
            QVERIFY(registro->cmbEmpresa->currentText().startsWith(QStringLiteral("ZOL ")));
            QVERIFY(Usuario::Pulsar(registro->B_Buscar));
            QVERIFY(registro->Gr_MaeCho->MaxRows() > 0);
            QVERIFY(!registro->txtApellidoNombre->text().isEmpty());
            QVERIFY(Usuario::Pulsar(registro->cmbParejas));
            // The register has to survive the pairs form: it is shown again and left by its own
            // exit button.
            QVERIFY(Usuario::Mostrar(registro));
            QVERIFY(Usuario::Pulsar(registro->cmdSalir));
        });
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->cmdChoferes));
        // Without this flag a press that opened nothing would pass, since none of the checks in
        // the script would have run.
        QVERIFY(abierto);
        QVERIFY(empresaParejas.startsWith(QStringLiteral("ZOL ")));
        // The code and its space take four characters, so a longer text proves that the company's
        // name came along too: "ZOL Zolm Bus" has twelve.
        QVERIFY(empresaParejas.size() > 4);
    }

    // The clerk holds neither the templates' right nor the assignment rights.
    void elDespachanteNoVeLasPlantillas()
    {
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar(QStringLiteral("DESPACH"), QStringLiteral("DESP01"));
        QVERIFY(menu);
        bool abierto = false;
        Plataforma::GanchoModal::Guionar(QStringLiteral("FrmChoferes"), [&](QWidget* w) {
            auto* registro = qobject_cast<FrmChoferes*>(w);
            QVERIFY(Usuario::Mostrar(registro));
            abierto = true;
            QVERIFY(registro->B_ImpCho->isEnabled());
            // The default login of the previous test finds this same button enabled, so the
            // difference comes from the user's rights.
            QVERIFY(!registro->B_PlantillasEstados->isEnabled());
            QVERIFY(Usuario::Pulsar(registro->cmdSalir));
        });
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->cmdChoferes));
        QVERIFY(abierto);
    }

    // A driving licence that expires on the day given (from today) and has no
    // alarm: "Alarmas" writes its alarm when it is due within 30 days, with
    // the user, and then opens the list; a failed generation is its one
    // message, writes nothing, and the list of what there was opens still.
    void lasAlarmasSeEscribenAntesDeSuLista_data()
    {
        QTest::addColumn<int>("dias");
        QTest::addColumn<bool>("falla");
        QTest::addColumn<bool>("escrita");
        // The window has no lower limit at yesterday: a licence already expired gets its alarm as
        // well.
        QTest::newRow("vencida") << -1 << false << true;
        QTest::newRow("hoy") << 0 << false << true;
        // This row and the next fix the edge: day 30 still counts, day 31 does not.
        QTest::newRow("en 30 días") << 30 << false << true;
        QTest::newRow("en 31 días") << 31 << false << false;
        // Seven days is well inside the window, so only the failure can explain the missing alarm.
        QTest::newRow("la generación falla") << 7 << true << false;
    }
    void lasAlarmasSeEscribenAntesDeSuLista()
    {
        QFETCH(int, dias);
        QFETCH(bool, falla);
        QFETCH(bool, escrita);
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        // min() yields a row even when nobody matches, with a null in it; hence the comparison
        // with the text NULL below.
        const QString legajo = s.Valor(QStringLiteral("SELECT min(p.Legajo) FROM Personal p JOIN PersonalDatos d ON d.Legajo = p.Legajo "
                                                      "WHERE p.Empresa = 'ZOL' AND p.Activo = 'S'"));
        QVERIFY2(legajo != QLatin1String("NULL"), "the demo has no active ZOL person with personal data");
        // Old alarms go first so that the final count starts from zero, and RegPro is emptied so
        // that RegNac is the one date of the two left to fall due.
        QCOMPARE(s.Sql("DELETE FROM PersonalAlarmas WHERE Legajo = " + legajo + "; UPDATE PersonalDatos SET RegNac = "
                       + Pruebas::HoySql(dias) + ", RegPro = NULL WHERE Legajo = " + legajo),
                 QString());
        // Held at test scope so that the rejection lasts through the menu press; it stays empty on
        // the rows that must succeed.
        std::unique_ptr<RechazoServidor> rechazo;
        if (falla)
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Personal_Alarmas_Generar2"), QStringLiteral("Se perdió la conexión"),
                                                        RechazoServidor::Forma::Error);
        QStringList textos;
        Plataforma::GanchoModal::Guionar(QStringLiteral("FrmChoferes"), [&](QWidget* w) {
            auto* registro = qobject_cast<FrmChoferes*>(w);
            QVERIFY(Usuario::Mostrar(registro));
            // Drops what was recorded while logging in and opening the register, so that the texts
            // and openings checked later belong to the alarms button.
            Pruebas::LimpiarGanchos();
            VentanaPendiente::Limpiar();
            QVERIFY(Usuario::Pulsar(registro->cmdAlarmas));
            textos = Pruebas::TextosMostrados();
            QVERIFY(Usuario::Mostrar(registro));
            QVERIFY(Usuario::Pulsar(registro->cmdSalir));
        });
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->cmdChoferes));
        QCOMPARE(textos, falla ? QStringList{QStringLiteral("Se perdió la conexión")} : QStringList{});
        // Counting, rather than asking whether one exists, also catches a duplicate: two alarms
        // would give "2" and fail.
        QCOMPARE(s.Valor("SELECT count(*) FROM PersonalAlarmas WHERE Tipo = 'RN' AND Usuario = 'SUPERV' AND Solucionado = 0 "
                         "AND date(Vencimiento) = " + Pruebas::HoySql(dias) + " AND Legajo = " + legajo),
                 QString(escrita ? "1" : "0"));
        // Holds for the failing row too, and must come before first(), which needs a non-empty
        // list.
        QCOMPARE(VentanaPendiente::Aperturas().size(), 1);
        const VentanaPendiente::Apertura& lista = VentanaPendiente::Aperturas().first();
        QCOMPARE(lista.Clase, QStringLiteral("frmAlarmas"));
        QStringList propiedades;
        // Two properties are left out of the comparison; the others become name=value texts whose
        // order counts.
        for (const auto& [nombre, valor] : lista.Propiedades)
            if (nombre != QLatin1String("ObjetoCrystal") && nombre != QLatin1String("ClaseAplicacion"))
                propiedades << nombre + '=' + valor.toString();
        QCOMPARE(propiedades, QStringList({"Empresa=ZOL Zolm Bus", "TipoAlarma=1", "Usuario=SUPERV"}));
    }
};
// The class has Q_OBJECT inside a .cpp, so its moc output must be included after the definition.
ZOLM_PRUEBA(PruebaRegistroDesdeElMenu)
#include "tst_RegistroDesdeElMenu.moc"
