/*
 * Checks how a user's rights switch the controls of a window on and off, and how those rights are
 * read from the server. A right is a pair of subsystem and action numbers, reached through their
 * names in two lists. The first class fills the lists by hand and applies them to a window built
 * in code. The second queues scripted ODBC answers, loads the lists through them and compares the
 * procedure calls made, so the answers must be queued in the order of the calls.
 */
#include "Pruebas.h"

#include <QTreeWidget>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "OdbcGuion.h"
#include "app/ClsAplicacion.h"
#include "ui/NEEDED1.h"
#include "ui/ClsSeguridad.h"

namespace {

// A guarded window: tagged buttons, a hidden "Permisos" frame and menus.
struct VentanaConPermisos {
    QWidget ventana;
    // The designed enabled states matter as much as the tags: a control left untouched is
    // recognised by keeping the state given here, and one that is governed by taking the state its
    // right dictates.
    VentanaConPermisos(const QString& tag)
    {
        ventana.setProperty("Tag", tag);
        auto* capa = new QVBoxLayout(&ventana);
        // Just the direct children of the window join its layout; the buttons of the frame belong
        // to the frame alone.
        auto boton = [&](QWidget* padre, const char* nombre, const QString& tagBoton, bool habilitado) {
            auto* b = new QPushButton(QString::fromLatin1(nombre), padre);
            b->setObjectName(QString::fromLatin1(nombre));
            b->setProperty("Tag", tagBoton);
            b->setEnabled(habilitado);
            if (padre == &ventana)
                capa->addWidget(b);
        };
        boton(&ventana, "cmdCaja", "Caja", false);
        boton(&ventana, "cmdMicros", "Unidades", false);
        boton(&ventana, "cmdInformes", "Informes", true);
        boton(&ventana, "cmdEspacio", " Caja", true);
        boton(&ventana, "cmdMayusculas", "CAJA", true);
        boton(&ventana, "cmdSinTag", "", false);
        boton(&ventana, "cmdSalir", "", true);
        boton(&ventana, "cmdBlancos", "   ", false);
        // Hiding the frame does not disable its children, so isEnabled on them still tells what
        // the permissions decided.
        auto* marco = new QGroupBox(QStringLiteral("Permisos"), &ventana);
        marco->setVisible(false);
        boton(marco, "cmdOcultoUnidades", "Unidades", false);
        boton(marco, "cmdOcultoAsignar", "Asignar Unidades", true);
        auto* casilla = new QCheckBox(&ventana);
        casilla->setObjectName("chkCaja");
        casilla->setProperty("Tag", "Caja");
        // Its tag names an action the user holds, so if check boxes were governed this one would
        // end up enabled.
        casilla->setEnabled(false);

        auto* barra = new QMenuBar(&ventana);
        auto* archivo = barra->addMenu("&Archivo");
        archivo->setObjectName("mnuArchivo");
        // The help number is stored on each item, 0 unless given. The one item with 1 is expected
        // to stay outside the permissions.
        auto item = [&](QMenu* menu, const char* nombre, bool habilitado, int ayuda = 0) {
            QAction* a = menu->addAction(QString::fromLatin1(nombre));
            a->setObjectName(QString::fromLatin1(nombre));
            a->setEnabled(habilitado);
            a->setProperty("HelpContextID", ayuda);
        };
        item(archivo, "mnuAbrir", false);
        item(archivo, "mnuCerrar", true);
        item(archivo, "mnuConAyuda", false, 1);
        QAction* separador = archivo->addSeparator();
        separador->setObjectName("mnuSeparador");
        separador->setEnabled(false);
        auto* reportes = barra->addMenu("&Reportes");
        reportes->setObjectName("mnuReportes");
        item(reportes, "mnuReportes_Diario", false);
        item(reportes, "mnuReportes_Mensual", true);
        item(archivo, "mnuOtro_Item", true);  // no menu named mnuOtro: its own name is the action
    }
    QObject* Control(const QString& nombre) { return ventana.findChild<QObject*>(nombre); }
    // The object must be a widget or an action, since whatever is not a widget is cast to QAction
    // unchecked. For a widget the answer also depends on its parents: a child of a disabled parent
    // counts as disabled.
    static bool Habilitado(QObject* o)
    {
        if (auto* w = qobject_cast<QWidget*>(o))
            return w->isEnabled();
        return static_cast<QAction*>(o)->isEnabled();
    }
};

// Subsystems carry their number in the first field, actions in the second, and a permission holds
// both. Caja in Principal is thus found as subsystem 1 and action 10, and the pair {1, 10} grants
// it.
ClsSeguridad SeguridadDePrueba()
{
    ClsSeguridad s;
    s.ListaSubSistemas = {{1, 0, "Principal"}, {2, 0, "Servicios en Venta"}, {3, 0, "mnuReportes"},
                          {9, 0, "Principal"}};
    s.ListaAcciones = {{0, 10, "Caja"}, {0, 11, "Unidades"}, {0, 12, "Informes"}, {0, 13, "mnuReportes_Diario"},
                       {0, 14, "mnuAbrir"}, {0, 15, "Asignar Unidades"}, {0, 16, "mnuReportes_Mensual"},
                       {0, 17, "mnuOtro_Item"}, {0, 18, "mnuCerrar"}};
    // Informes is held only under the second "Principal", which never decides;
    // mnuReportes_Mensual only under the window's own subsystem, which does not govern it.
    s.PermisosUsuario = {{1, 10, ""}, {1, 11, ""}, {9, 12, ""}, {3, 13, ""}, {1, 14, ""}, {2, 15, ""},
                         {1, 16, ""}, {1, 17, ""}};
    return s;
}

} // namespace

class PruebaSeguridad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buscarPermisosHabilitaLoQueElUsuarioTiene_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("tiene el par") << "cmdCaja" << true;
        QTest::newRow("diseñado deshabilitado y con el par") << "cmdMicros" << true;
        // Principal is listed as 1 and again as 9. The first match gives 1, the pair needed is {1,
        // 12} and the user holds only {9, 12}, so a button designed enabled is switched off.
        QTest::newRow("subsistema repetido: decide el primero") << "cmdInformes" << false;
        // The tag is compared with its leading blank, so it matches no action name.
        QTest::newRow("blanco alrededor del tag") << "cmdEspacio" << false;
        QTest::newRow("mayusculas distintas") << "cmdMayusculas" << false;
        QTest::newRow("sin tag queda como estaba") << "cmdSinTag" << false;
        QTest::newRow("sin tag habilitado") << "cmdSalir" << true;
        // A tag made only of blanks counts as no tag, unlike a blank beside a name.
        QTest::newRow("tag en blanco queda como estaba") << "cmdBlancos" << false;
        QTest::newRow("oculto en Permisos") << "cmdOcultoUnidades" << true;
        // The user holds this action as {2, 15}, under Servicios en Venta, which is no use in a
        // window whose subsystem is 1.
        QTest::newRow("par de otro subsistema") << "cmdOcultoAsignar" << false;
        QTest::newRow("casilla no participa") << "chkCaja" << false;
        QTest::newRow("item de menu por nombre") << "mnuAbrir" << true;
        QTest::newRow("item de menu sin el par") << "mnuCerrar" << false;
        QTest::newRow("item con ayuda queda") << "mnuConAyuda" << false;
        QTest::newRow("separador queda") << "mnuSeparador" << false;
        // The part before the underscore, mnuReportes, is the name of a menu and also of subsystem
        // 3, so the pair looked for is {3, 13} and not {1, 13}.
        QTest::newRow("prefijo: subsistema del menu") << "mnuReportes_Diario" << true;
        // The menu's subsystem asks for {3, 16}. The user has {1, 16}, and the window's subsystem
        // is not tried as a second chance.
        QTest::newRow("prefijo: no vale el de la ventana") << "mnuReportes_Mensual" << false;
        // With no menu called mnuOtro the whole name is the action and the window's subsystem
        // applies, giving {1, 17}, which is held.
        QTest::newRow("guion sin menu del prefijo") << "mnuOtro_Item" << true;
    }
    void buscarPermisosHabilitaLoQueElUsuarioTiene()
    {
        QFETCH(QString, control);
        QFETCH(bool, habilitado);
        VentanaConPermisos v("Principal");
        const ClsSeguridad seguridad = SeguridadDePrueba();
        // A new window is built for each row, so no row sees states changed by another.
        seguridad.BuscarPermisos(&v.ventana);
        QObject* c = v.Control(control);
        // A misspelt control name in a row would give null here and must stop the test before the
        // pointer is used.
        QVERIFY(c);
        QCOMPARE(VentanaConPermisos::Habilitado(c), habilitado);
        // The guard of the command gives the same answer for every guarded control.
        if (!QList<QString>{"cmdSinTag", "cmdSalir", "cmdBlancos", "chkCaja", "mnuConAyuda", "mnuSeparador"}.contains(control))
            QCOMPARE(seguridad.ComandoPermitido(&v.ventana, c), habilitado);
        else
            QVERIFY(seguridad.ComandoPermitido(&v.ventana, c));
    }

    void sinDerechosOSinSubsistemaTodoLoEtiquetadoSeApaga_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("sinDerechos");
        QTest::newRow("usuario sin derechos") << "Principal" << true;
        QTest::newRow("ventana de tag vacio") << "" << false;
        // Subsystem names are matched by case, so principal does not find Principal.
        QTest::newRow("tag que no es subsistema") << "principal" << false;
    }
    void sinDerechosOSinSubsistemaTodoLoEtiquetadoSeApaga()
    {
        QFETCH(QString, tag);
        QFETCH(bool, sinDerechos);
        VentanaConPermisos v(tag);
        ClsSeguridad seguridad = SeguridadDePrueba();
        // The subsystem and action names stay known; only the pairs go, so what denies here is the
        // missing right and not a failed name lookup.
        if (sinDerechos)
            seguridad.PermisosUsuario.clear();
        seguridad.BuscarPermisos(&v.ventana);
        for (const char* nombre : {"cmdCaja", "cmdMicros", "cmdOcultoUnidades", "mnuAbrir"})
            QVERIFY2(!VentanaConPermisos::Habilitado(v.Control(nombre)), nombre);
        // An untagged button asks for no right, which keeps the way out of the window usable for a
        // user who has none.
        QVERIFY(VentanaConPermisos::Habilitado(v.Control("cmdSalir")));
        QVERIFY(!seguridad.ComandoPermitido(&v.ventana, v.Control("cmdCaja")));
    }

    void usuarioTienePermisoPorNombre_data()
    {
        QTest::addColumn<QString>("subsistema");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<bool>("tiene");
        QTest::newRow("par tenido") << "Servicios en Venta" << "Asignar Unidades" << true;
        QTest::newRow("mayusculas") << "Servicios en venta" << "Asignar Unidades" << false;
        // Both names exist, as 2 and 10, but the user holds Caja only as {1, 10}; the two halves
        // must meet in one pair.
        QTest::newRow("accion de otro subsistema") << "Servicios en Venta" << "Caja" << false;
        QTest::newRow("nombres desconocidos") << "Nada" << "Nada" << false;
    }
    void usuarioTienePermisoPorNombre()
    {
        QFETCH(QString, subsistema);
        QFETCH(QString, accion);
        QFETCH(bool, tiene);
        QCOMPARE(SeguridadDePrueba().UsuarioTienePermiso(subsistema, accion), tiene);
    }
};
ZOLM_PRUEBA(PruebaSeguridad)

namespace {
// Builds one scripted result set with an integer column and a second column for either a text or a
// number. The same shape therefore serves the name lists, such as {1, "Principal"}, and the pairs,
// such as {1, 4}.
Pruebas::ConjuntoGuion Tabla(const QList<std::pair<int, QVariant>>& filas)
{
    Pruebas::ConjuntoGuion conjunto;
    conjunto.columnas = {{"Uno", Db::SqlTipo::INTEGER, 4}, {"Dos", Db::SqlTipo::VARCHAR, 50}};
    for (const auto& [uno, dos] : filas)
        conjunto.filas << QVariantList{uno, dos};
    return conjunto;
}
} // namespace

// The lists come from the server at login, in the order and with the
// arguments the procedures take.
class PruebaSeguridadCarga : public QObject {
    Q_OBJECT
    Pruebas::OdbcGuion m_odbc;
    // Built on m_odbc, so it is declared after it: members are destroyed in reverse order and the
    // application goes first.
    std::unique_ptr<ClsAplicacion> m_app;

private Q_SLOTS:
    // Runs before each test. Module 2, staff number 1002 and company ZOL are the values expected
    // back in the procedure calls. The record is cleared last, so that nothing done while
    // connecting is counted among the calls of the load.
    void init()
    {
        m_app = std::make_unique<ClsAplicacion>(m_odbc);
        QString conexion;
        m_app->Connect(0, conexion);
        m_app->Modulo = "2";
        m_app->Legajo = "1002";
        NEEDED1::EmpresaSesion = "ZOL";
        NEEDED1::Aplicacion = m_app.get();
        m_odbc.LimpiarRegistro();
    }
    // The global does not own the application; it is cleared so that it never points to one that
    // the next init has replaced.
    void cleanup() { NEEDED1::Aplicacion = nullptr; }

    void cargaLasListasDelUsuarioUnaVezPorModulo()
    {
        const auto subsistemas = Tabla({{1, "Principal"}, {2, "Caja"}});
        // One answer for each of the six calls compared below, in that order: subsystems, the
        // user's rights, subsystems again, actions, the permission list and the user's rights
        // again.
        for (const auto& conjunto : {subsistemas, Tabla({{1, 4}}), subsistemas, Tabla({{4, "Caja"}, {5, "Informes"}}),
                                     Tabla({{1, 4}, {1, 5}}), Tabla({{1, 4}})})
            m_odbc.Responder(conjunto);
        ClsSeguridad seguridad;
        seguridad.CargarColleccionesPermisos();
        const QString personal = "{Call Seguridad_Permisos_Personal3 ('ZOL', '1002', 2)}";
        QCOMPARE(m_odbc.Ejecutados(), QStringList({"{Call Seguridad_SubSistema_Lista (2)}", personal,
                                                   "{Call Seguridad_SubSistema_Lista (2)}", "{Call Seguridad_Acciones_Lista}",
                                                   "{Call Seguridad_Permisos_Listas (2)}", personal}));
        QCOMPARE(seguridad.Modulo(), QString("2"));
        QVERIFY(seguridad.UsuarioTienePermiso("Principal", "Caja"));
        // Informes is action 5. The pair {1, 5} is in the permission list of the module, but the
        // user's last answer has only {1, 4}, and it is the user's pairs that decide.
        QVERIFY(!seguridad.UsuarioTienePermiso("Principal", "Informes"));
        QCOMPARE(seguridad.ListaPermisos.size(), 2);
        // The module already loaded: no procedure runs.
        m_odbc.LimpiarRegistro();
        seguridad.CargarSubSistemaPermisosModulo("2");
        QVERIFY(m_odbc.Ejecutados().isEmpty());
    }

    void unaLlamadaFallidaDejaSuListaVacia()
    {
        const auto subsistemas = Tabla({{1, "Principal"}});
        // Five calls are answered and the sixth, which reads the user's rights, fails. The names
        // and the permission list are loaded by then, so the denial below comes from the empty
        // rights alone.
        for (const auto& conjunto : {subsistemas, Tabla({{1, 4}}), subsistemas, Tabla({{4, "Caja"}}), Tabla({{1, 4}})})
            m_odbc.Responder(conjunto);
        Pruebas::RespuestaGuion falla;
        falla.rc = Db::SQL_ERROR;
        falla.mensajes = {{"42000", 50000, "Sin permisos"}};
        m_odbc.Responder(falla);
        ClsSeguridad seguridad;
        seguridad.CargarColleccionesPermisos();
        QVERIFY(seguridad.PermisosUsuario.isEmpty());
        QVERIFY(!seguridad.UsuarioTienePermiso("Principal", "Caja"));
        // The failure is not silent: the text sent by the server reaches the user.
        QVERIFY(Pruebas::TextosMostrados().join("|").contains("Sin permisos"));
    }

    void losPermisosDeUnLegajoYSuArbol()
    {
        const auto subsistemas = Tabla({{1, "Principal"}, {2, "Caja"}});
        // The tree checked below follows the second answer: {1, 4} and {1, 5} put Caja and
        // Informes under Principal, and {2, 4} makes the Caja branch. The last answer, {1, 4}
        // alone, would give a single branch with one child.
        for (const auto& conjunto : {subsistemas, Tabla({{1, 4}, {1, 5}, {2, 4}}), subsistemas,
                                     Tabla({{4, "Caja"}, {5, "Informes"}}), Tabla({}), Tabla({{1, 4}})})
            m_odbc.Responder(conjunto);
        ClsSeguridad seguridad;
        seguridad.CargarColleccionesPermisos();
        m_odbc.LimpiarRegistro();
        // The staff member holds only Principal/Informes of what the user holds.
        m_odbc.Responder(Tabla({{1, 5}, {3, 9}}));
        QTreeWidget arbol;
        // The company and staff number passed here go into the call, in place of the ZOL and 1002
        // of the session.
        seguridad.CargarSubSistemas("RPA", "77", &arbol, true);
        QCOMPARE(m_odbc.Ejecutados(), QStringList{"{Call Seguridad_Permisos_Personal3 ('RPA', '77', 2)}"});
        // Both pairs of the staff member are kept, although {3, 9} matches no known subsystem or
        // action. It adds no branch to the tree either, which still has two.
        QCOMPARE(seguridad.ListaPermisosLegajo.size(), 2);
        QCOMPARE(arbol.topLevelItemCount(), 2);
        QTreeWidgetItem* principal = arbol.topLevelItem(0);
        QCOMPARE(principal->text(0), QString("Principal"));
        QCOMPARE(principal->childCount(), 2);
        QCOMPARE(principal->child(0)->text(0), QString("Caja"));
        QCOMPARE(principal->child(0)->checkState(0), Qt::Unchecked);
        QCOMPARE(principal->child(1)->text(0), QString("Informes"));
        QCOMPARE(principal->child(1)->checkState(0), Qt::Checked);
        QCOMPARE(arbol.topLevelItem(1)->text(0), QString("Caja"));
        // Without marks, no staff member is asked for.
        m_odbc.LimpiarRegistro();
        // The same tree is filled again, so marks left over from the first filling would show
        // here.
        seguridad.CargarSubSistemas("RPA", "77", &arbol, false);
        QVERIFY(m_odbc.Ejecutados().isEmpty());
        // An empty check state differs from Unchecked: Qt draws no check box at all for such an
        // item.
        QCOMPARE(arbol.topLevelItem(0)->child(0)->data(0, Qt::CheckStateRole), QVariant());
    }
};
ZOLM_PRUEBA(PruebaSeguridadCarga)
#include "tst_Seguridad.moc"
