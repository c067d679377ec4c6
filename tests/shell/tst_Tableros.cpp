#include "Pruebas.h"

#include <QPushButton>

#include "admin/frmInformes.h"
#include "admin/frmParametros.h"
#include "admin/frmReportesUsuarios.h"
#include "crew/FrmChoferes.h"
#include "crew/frmGuardias.h"
#include "fleet/FrmMicros.h"
#include "operations/frmControlesSalida.h"
#include "operations/frmTraficoCaja.h"
#include "planning/frmPlanificacion.h"
#include "services/frmServiciosEnVenta.h"
#include "shell/ClsSeguridad.h"
#include "shell/NEEDED1Inicio.h"

using Fabrica = std::function<QDialog*()>;
Q_DECLARE_METATYPE(Fabrica)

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
        for (int s = 1; s <= 7; ++s)
            m_seguridad.PermisosUsuario << ClsRama{s, 50, ""};
        NEEDED1::Seguridad = &m_seguridad;
    }
    void cleanupTestCase() { NEEDED1::Seguridad = nullptr; }
    void tableroConTituloTagYPermisos_data()
    {
        QTest::addColumn<Fabrica>("fabrica");
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("tag");
        auto fila = [](const char* clase, const char* titulo, const char* tag, Fabrica f) {
            QTest::newRow(clase) << f << QString(clase) << QString(titulo) << QString(tag);
        };
        fila("frmServiciosEnVenta", "Servicios en Venta", "Servicios en Venta", [] { return new frmServiciosEnVenta; });
        fila("frmPlanificacion", "Planificación", "Planificacion", [] { return new frmPlanificacion; });
        fila("FrmMicros", "Unidades", "Unidades", [] { return new FrmMicros; });
        fila("FrmChoferes", "Personal", "Personal", [] { return new FrmChoferes; });
        fila("frmGuardias", "Guardias", "", [] { return new frmGuardias; });
        fila("frmControlesSalida", "Controles de Salida", "", [] { return new frmControlesSalida; });
        fila("frmTraficoCaja", "Caja", "Caja", [] { return new frmTraficoCaja; });
        fila("frmInformes", "Informes", "Informes", [] { return new frmInformes; });
        fila("frmParametros", "Parametros", "Parametros Trafico", [] { return new frmParametros; });
        fila("frmReportesUsuarios", "Reportes Usuarios", "", [] { return new frmReportesUsuarios; });
    }
    void tableroConTituloTagYPermisos()
    {
        QFETCH(Fabrica, fabrica);
        QFETCH(QString, clase);
        QFETCH(QString, titulo);
        QFETCH(QString, tag);
        std::unique_ptr<QDialog> ventana(fabrica());
        QCOMPARE(QString(ventana->metaObject()->className()), clase);
        QCOMPARE(ventana->windowTitle(), titulo);
        QCOMPARE(Permisos::Tag(ventana.get()), tag);
        // A right of the window's subsystem: enabled on load only when the subsystem is known.
        auto* derecho = new QPushButton(ventana.get());
        derecho->setProperty("Tag", "Consultar");
        derecho->setEnabled(tag.isEmpty());
        bool visible = false;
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
