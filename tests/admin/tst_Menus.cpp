// The parameters and reports menus: each button by the user's right, the
// connections button by the design switch, and what a button opens.
#include <QPushButton>

#include "Administracion.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "admin/frmInformes.h"
#include "admin/frmParametros.h"
#include "platform/ControlReporte.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/VentanaPendiente.h"

// Checks both menus against a demo client: which buttons are enabled for a given user, when the
// combinations button is shown, and which window a click opens. The menus are built after the
// client, since their loading reads the user's rights and the settings from it. Clicks do not open
// real windows here: VentanaPendiente records the class, the properties and whether it was shown,
// and that shared record is emptied before a menu's clicks are counted.
class PruebaMenus : public QObject {
    Q_OBJECT

    template <class Menu>
    static bool Habilitado(Menu& menu, const QString& boton)
    {
        // findChild gives null when the menu has no button of that name, which counts as not
        // enabled. That lets one name be asked of both menus.
        auto* b = menu.template findChild<QPushButton*>(boton);
        return b && b->isEnabled();
    }

private Q_SLOTS:
    void losBotonesSiguenLosDerechos_data()
    {
        QTest::addColumn<int>("legajo");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("supervisor: generales") << 1001 << "cmdGenerales" << true;
        QTest::newRow("supervisor: combinaciones") << 1001 << "cmdParametrosCombinaciones" << true;
        QTest::newRow("supervisor: usuarios activos") << 1001 << "cmdGerencia" << true;
        QTest::newRow("despachante: generales") << 1003 << "cmdGenerales" << true;
        QTest::newRow("despachante: características") << 1003 << "cmdPlanillaInfServ" << false;
        QTest::newRow("despachante: combinaciones") << 1003 << "cmdParametrosCombinaciones" << false;
        QTest::newRow("despachante: usuarios activos") << 1003 << "cmdGerencia" << false;
        // Kilometres and concepts are both in the reports menu, yet this user has only the first,
        // so rights go by button and not by menu.
        QTest::newRow("despachante: kilómetros") << 1003 << "cmdKilometros" << true;
        QTest::newRow("despachante: conceptos") << 1003 << "cmdPersonalConceptos" << false;
        QTest::newRow("despachante: volver") << 1003 << "cmdVolver" << true;
    }
    void losBotonesSiguenLosDerechos()
    {
        QFETCH(int, legajo);
        QFETCH(QString, boton);
        Administracion::Cliente c(legajo);
        frmParametros parametros;
        frmInformes informes;
        QVERIFY(parametros.Cargar());
        QVERIFY(informes.Cargar());
        // The row does not say which menu owns the button, so either one may answer. For
        // cmdKilometros the parameters menu gives false and the reports menu gives true.
        QTEST(Habilitado(parametros, boton) || Habilitado(informes, boton), "habilitado");
    }

    void combinacionesSoloConElInterruptorEnUno_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("visible");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("vacío") << "" << false;
        // The switch is compared as stored, without trimming: a blank before the 1 leaves the
        // button hidden.
        QTest::newRow("con blanco") << " 1" << false;
    }
    void combinacionesSoloConElInterruptorEnUno()
    {
        QFETCH(QString, valor);
        Administracion::Cliente c;
        // The switch has to be set before Cargar, which decides whether the button shows.
        c.Sql("UPDATE ServiciosCombinacionesParametros SET UtilizaCombinaciones = '" + valor + "'");
        frmParametros menu;
        QVERIFY(menu.Cargar());
        // The menu is never shown here, so isVisible would be false for its buttons in any case;
        // isHidden tells whether the button itself was hidden.
        QTEST(!menu.cmdParametrosCombinaciones->isHidden(), "visible");
        QVERIFY(menu.cmdGenerales->isEnabled());
    }

    // A report window gets the program's report control; the menu stays as it was.
    void cadaBotonAbreSuVentana()
    {
        Administracion::Cliente c;
        VentanaPendiente::Limpiar();
        frmInformes informes;
        QVERIFY(informes.Cargar());
        QVERIFY(Usuario::Mostrar(&informes));
        QVERIFY(Usuario::Pulsar(informes.cmdKilometros));
        QVERIFY(Usuario::Pulsar(informes.cmdPersonalConceptos));
        const QList<VentanaPendiente::Apertura>& aperturas = VentanaPendiente::Aperturas();
        QCOMPARE(aperturas.size(), 2);
        // Openings are recorded in click order, so the index matches the button pressed.
        QCOMPARE(aperturas[0].Clase, QString("frmPersonalHorasKmsPactados"));
        QCOMPARE(aperturas[1].Clase, QString("frmInformeConceptosPersonal"));
        for (const VentanaPendiente::Apertura& a : aperturas) {
            QVERIFY(a.Mostrada);
            QCOMPARE(a.Propiedades.size(), 1);
            QCOMPARE(a.Propiedades[0].first, QString("ObjetoCrystal"));
            // Compared by pointer: both windows must receive the one shared control, not an equal
            // copy.
            QCOMPARE(a.Propiedades[0].second.value<QObject*>(), FuncionesVarias::ControlReportePrograma());
        }
        QVERIFY(informes.cmdKilometros->isEnabled());

        VentanaPendiente::Limpiar();
        frmParametros parametros;
        QVERIFY(parametros.Cargar());
        QVERIFY(Usuario::Mostrar(&parametros));
        QVERIFY(Usuario::Pulsar(parametros.cmdParadaTrafico));
        QVERIFY(Usuario::Pulsar(parametros.cmdTiempoSugerido));
        QCOMPARE(VentanaPendiente::Aperturas().size(), 2);
        QCOMPARE(VentanaPendiente::Aperturas()[0].Clase, QString("frmAgenciasTraficoParadas"));
        QCOMPARE(VentanaPendiente::Aperturas()[1].Clase, QString("frmControlesSalidaTiempoSugerido"));
        // Unlike the report windows, a parameter window is opened with no property set.
        QVERIFY(VentanaPendiente::Aperturas()[0].Propiedades.isEmpty());
    }
};

ZOLM_PRUEBA(PruebaMenus)
#include "tst_Menus.moc"
