/*
 * Opens each dashboard window by its class name and checks its title, its permission tag and the
 * effect of the tag on a button added by the test. One set of rights, shared through a global
 * pointer, serves all the rows. The window is shown modally, so the hook that looks at it and
 * closes it is set up beforehand.
 */
#include "Pruebas.h"

#include <QPushButton>

#include "ui/ClsSeguridad.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

class PruebaTableros : public QObject {
    Q_OBJECT
    ClsSeguridad m_seguridad;

private Q_SLOTS:
    void initTestCase()
    {
        m_seguridad.ListaSubSistemas = {{1, 0, "Servicios en Venta"}, {2, 0, "Planificacion"}, {3, 0, "Unidades"},
                                        {4, 0, "Personal"}, {5, 0, "Caja"}, {6, 0, "Informes"},
                                        {7, 0, "Parametros Trafico"}};
        m_seguridad.ListaAcciones = {{0, 50, "Consultar"}};
        // Grants Consultar, action 50, in each of the seven subsystems, so a row's result depends
        // only on whether the window's tag names one.
        for (int s = 1; s <= 7; ++s)
            m_seguridad.PermisosUsuario << ClsRama{s, 50, ""};
        NEEDED1::Seguridad = &m_seguridad;
    }
    // The global points to a member of this object and must not outlive it.
    void cleanupTestCase() { NEEDED1::Seguridad = nullptr; }
    void tableroConTituloTagYPermisos_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("tag");
        auto fila = [](const char* clase, const char* titulo, const char* tag) {
            QTest::newRow(clase) << QString(clase) << QString(titulo) << QString(tag);
        };
        fila("frmGuardias", "Guardias", "");
        fila("frmControlesSalida", "Controles de Salida", "");
        fila("frmTraficoCaja", "Caja", "Caja");
        fila("frmInformes", "Informes", "Informes");
        fila("frmParametros", "Parametros", "Parametros Trafico");
        fila("frmReportesUsuarios", "Reportes Usuarios", "");
    }
    void tableroConTituloTagYPermisos()
    {
        QFETCH(QString, clase);
        QFETCH(QString, titulo);
        QFETCH(QString, tag);
        std::unique_ptr<Ventana> ventana = RegistroVentanas::Crear(clase.toLatin1().constData());
        QVERIFY(ventana);
        QCOMPARE(ventana->objectName(), clase);
        QCOMPARE(ventana->windowTitle(), titulo);
        QCOMPARE(Permisos::Tag(ventana.get()), tag);
        // A right of the window's subsystem: enabled on load only when the subsystem is known.
        auto* derecho = new QPushButton(ventana.get());
        derecho->setProperty("Tag", "Consultar");
        // Starts in the state opposite to the one expected, so that every row proves a change.
        // Caja finds {5, 50} and turns the button on; an empty tag finds no subsystem and turns it
        // off.
        derecho->setEnabled(tag.isEmpty());
        bool visible = false;
        // Runs while the modal call is waiting, and the click on cmdVolver is what ends that wait.
        // If it never ran, visible would stay false and the check after the call would fail.
        Plataforma::GanchoModal::Guionar(clase, [&](QWidget* w) {
            visible = w->isVisible();
            w->findChild<QPushButton*>("cmdVolver")->click();
        });
        Plataforma::MostrarModal(ventana.get());
        QVERIFY(visible);
        QVERIFY(!ventana->isVisible());
        QCOMPARE(derecho->isEnabled(), !tag.isEmpty());
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{clase});
    }
};
ZOLM_PRUEBA(PruebaTableros)
#include "tst_Tableros.moc"
