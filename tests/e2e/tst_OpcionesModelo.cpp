// The model editor's option buttons: their guards on a model not saved yet,
// the values the dialogs of other subsystems get, the return pairing's
// write-back and the refusals around a pre-link.

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "../planning/PlanificacionDePrueba.h"
#include "Usuario.h"
#include "platform/fpDoubleSingle.h"
#include "ui/Ventana.h"

namespace {
namespace tst_OpcionesModeloInterno {

// The editor shown, as the board shows it.
std::unique_ptr<frmModelosABM4> Mostrado(PlanificacionDePrueba& p, const QString& empresa, const QString& codigo = QString())
{
    auto e = AbrirEditor(p, empresa, codigo);
    if (!Usuario::Mostrar(e.get()))
        return nullptr;
    return e;
}

// The button pressed with the mouse, the tab that holds it clicked first
// when it is out of sight.
bool Pulsar(QAbstractButton* boton)
{
    for (QWidget* w = boton->parentWidget(); w && !boton->isVisible(); w = w->parentWidget())
        if (auto* pestanas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            const int i = pestanas->indexOf(w);
            if (i >= 0 && !Usuario::Clic(pestanas->tabBar(), pestanas->tabBar()->tabRect(i).center()))
                return false;
        }
    return Usuario::Pulsar(boton);
}

} // namespace tst_OpcionesModeloInterno
} // namespace

class PruebaOpcionesModelo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // On a new model each guard answers before any dialog opens (rights may enable the buttons design disables).
    void lasGuardasDeUnModeloSinGrabar_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("comisiones") << "cmdComisionAgencias" << "7777" << "Debe grabar el modelo antes de asignar comisiones";
        QTest::newRow("agencias de tráfico") << "cmdAgenciasTrafico" << "7777" << "Debe grabar el modelo antes de asignar comisiones";
        QTest::newRow("paradas") << "cmdInhabilitarParadas" << "7777" << "Debe grabar el modelo antes de inhabilitar paradas";
        QTest::newRow("encabezado sin código") << "cmdConsultarCabecera" << "  " << "No hay ningún código de servicio seleccionado";
        QTest::newRow("plano") << "cmdVerPlano" << "7777" << "Debe seleccionar un Plano de micro";
        QTest::newRow("características") << "cmdConsultaInformacionPlantilla" << "7777"
                                         << "No hay ninguna característica seleccionada";
        QTest::newRow("reintegros") << "cmdConsultarPlantilla" << "7777" << "No hay ninguna plantilla seleccionada";
    }
    void lasGuardasDeUnModeloSinGrabar()
    {
        QFETCH(QString, boton);
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        PlanificacionDePrueba p;
        auto e = AbrirEditor(p, "ZOL");
        e->txtCodigo->setText(codigo);
        e->cmbPlanoMicro->setEditText(QString());
        e->cmbInfoPlantillas->setEditText(QString());
        e->cmbPlantillas->setEditText(QString());
        auto* b = e->findChild<QAbstractButton*>(boton);
        QVERIFY(b);
        Pruebas::LimpiarGanchos();
        // Emitted, not pressed: the guard is reached also when design leaves the button disabled.
        emit b->clicked();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    // The buttons design leaves alone open their dialogs for a new model, with the editor's values.
    void lasOpcionesDeUnModeloNuevoAbren()
    {
        namespace I = tst_OpcionesModeloInterno;
        PlanificacionDePrueba p;
        auto e = I::Mostrado(p, "ZOL");
        QVERIFY(e);
        CompletarNuevo(e.get(), "7777");
        e->cmbInfoPlantillas->setEditText("WI WiFi, enchufes y baño");
        e->cmbPlantillas->setEditText("LD Larga distancia diurno");
        QList<QVariantMap> vistas;
        Pruebas::LimpiarGanchos();
        for (const char* clase : {"frmModelosPasajeroIntCab", "frmPlanoMicroConsultar2", "frmConsultaInfoPlantillas",
                                  "frmReintegrosPlantillasABM"})
            Plataforma::GanchoModal::Guionar(clase, [&vistas](QWidget* w) {
                QVariantMap m;
                for (const char* n : {"Empresa", "Servicio", "TipoOperacion", "Codigo", "CodigoPlantilla", "Aplicacion"})
                    m.insert(n, w->property(n));
                vistas << m;
                w->hide();
            });
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(e->cmdConsultarCabecera),
                                   static_cast<QAbstractButton*>(e->cmdVerPlano),
                                   static_cast<QAbstractButton*>(e->cmdConsultaInformacionPlantilla),
                                   static_cast<QAbstractButton*>(e->cmdConsultarPlantilla)})
            QVERIFY(I::Pulsar(b));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(),
                 (QStringList{"frmModelosPasajeroIntCab", "frmPlanoMicroConsultar2", "frmConsultaInfoPlantillas",
                              "frmReintegrosPlantillasABM"}));
        QCOMPARE(vistas[0].value("Servicio").toString(), QString("7777"));
        QCOMPARE(vistas[0].value("TipoOperacion").toInt(), 0);
        QCOMPARE(vistas[1].value("Codigo").toString(), QString("02 "));   // the viewer trims it
        QCOMPARE(vistas[2].value("CodigoPlantilla").toString(), QString("WI"));
        QCOMPARE(vistas[2].value("Aplicacion").toInt(), 1);
        QCOMPARE(vistas[3].value("Codigo").toString(), QString("LD"));
        QCOMPARE(vistas[3].value("TipoOperacion").toInt(), 2);
        // The header dialog stays loaded for the save; the board unloads it after the editor.
        if (Ventana* cabecera = Ventana::InstanciaViva("frmModelosPasajeroIntCab"))
            cabecera->Descargar();
    }

    // The agreed hours and kilometres stay in sight beside their captions
    // while a dialog the editor opens is on screen over it: each value is
    // drawn where the dialog does not cover it.
    void loPactadoSeVeConUnDialogoEncima()
    {
        namespace I = tst_OpcionesModeloInterno;
        PlanificacionDePrueba p;
        auto e = I::Mostrado(p, "ZOL", "2001");
        QVERIFY(e);
        QVERIFY(!e->HorasPactadas->text().trimmed().isEmpty() && !e->KmsPactados->text().trimmed().isEmpty());
        bool visto = false;
        Plataforma::GanchoModal::Guionar("frmServiciosTopeReservas", [&](QWidget* w) {
            visto = true;
            QVERIFY(w->isVisible());
            const QRect dialogo = w->frameGeometry();
            for (QLineEdit* campo : {static_cast<QLineEdit*>(e->HorasPactadas), static_cast<QLineEdit*>(e->KmsPactados)}) {
                QVERIFY(campo->isVisible());
                // The value is drawn at the field's right end.
                const QRect adentro = campo->contentsRect();
                const int ancho = campo->fontMetrics().horizontalAdvance(campo->text());
                const QRect valor(campo->mapToGlobal(QPoint(adentro.right() - ancho, adentro.top())), QSize(ancho, adentro.height()));
                QVERIFY2(!dialogo.intersects(valor), qPrintable(campo->objectName() + " " + campo->text()));
            }
            w->hide();
        });
        QVERIFY(I::Pulsar(e->cmdTopeReservas));
        QVERIFY(visto);
    }

    // The cap of a saved model: the model's code, time and seat map's code, loaded by its Design.
    void elTopeDeReservasDelModelo()
    {
        namespace I = tst_OpcionesModeloInterno;
        PlanificacionDePrueba p;
        auto e = I::Mostrado(p, "ZOL", "2001");
        QVERIFY(e);
        QVERIFY(e->cmdTopeReservas->isEnabled());
        QVariantMap vistas;
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoModal::Guionar("frmServiciosTopeReservas", [&vistas](QWidget* w) {
            for (const char* n : {"Llamada", "Empresa", "Servicio", "HoraServicio", "Plano"})
                vistas.insert(n, w->property(n));
            vistas.insert("Cantidad", w->findChild<QLineEdit*>("numCantidad")->text());
            w->hide();
        });
        QVERIFY(I::Pulsar(e->cmdTopeReservas));
        QCOMPARE(vistas, (QVariantMap{{"Llamada", "M"}, {"Empresa", "ZOL"}, {"Servicio", "2001"}, {"HoraServicio", "19:00"},
                                      {"Plano", "01"}, {"Cantidad", "10"}}));
    }

    // The return pairing writes back the return's code and time, checks the outbound box and locks the journey.
    void laVueltaEscribeEnElEditor_data()
    {
        QTest::addColumn<QString>("vuelta");
        QTest::addColumn<bool>("recorrido");
        QTest::newRow("emparejar") << "6004" << false;
        QTest::newRow("quitar la vuelta") << "" << true;
    }
    void laVueltaEscribeEnElEditor()
    {
        QFETCH(QString, vuelta);
        QFETCH(bool, recorrido);
        namespace I = tst_OpcionesModeloInterno;
        PlanificacionDePrueba p;
        auto e = I::Mostrado(p, "RPA", "6101");
        QVERIFY(e);
        QVERIFY(e->fpVueltaCodigo->text().isEmpty());
        Pruebas::LimpiarGanchos();
        QStringList paradas;
        Plataforma::GanchoModal::Guionar("frmModelosAsignarVuelta", [&](QWidget* w) {
            paradas << w->property("Modelo").toString() << w->property("Origen").toString();
            auto* dialogo = qobject_cast<Ventana*>(w);
            dialogo->Llamador()->Fijar("Ida", true).Fijar("VueltaHora", "23:30").Fijar("VueltaCodigo", vuelta);
            w->hide();
        });
        QVERIFY(I::Pulsar(e->cmdAsignarVuelta));
        QCOMPARE(paradas.value(0), QString("6101"));
        QVERIFY(!paradas.value(1).isEmpty());
        QCOMPARE(e->fpVueltaCodigo->text(), vuelta);
        QCOMPARE(!e->fpVueltaHora->isHidden(), !vuelta.isEmpty());
        QVERIFY(e->chkIda->isChecked());
        QCOMPARE(e->cmbRecorrido->isEnabled(), recorrido);
        QCOMPARE(e->property("IdaVuelta").toBool(), !vuelta.isEmpty());
    }

    // A model that is the second of a pre-link: a warning, then the pre-link from its first model; no return for it.
    void laPreVinculacionDesdeElSegundoModelo()
    {
        namespace I = tst_OpcionesModeloInterno;
        PlanificacionDePrueba p;
        auto e = I::Mostrado(p, "ZOL", "4009");
        QVERIFY(e);
        QVariantMap vistas;
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoModal::Guionar("frmModelosPreVincular", [&vistas](QWidget* w) {
            for (const char* n : {"Empresa1", "Modelo1", "Distribucion1", "Modelo1ParadaDesde"})
                vistas.insert(n, w->property(n));
            vistas.insert("Hora", w->property("HoraModelo1").toDateTime().time().toString("HH:mm"));
            w->hide();
        });
        QVERIFY(I::Pulsar(e->cmdPreVincular));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"ATENCIÓN: El Modelo existe en una Pre-Vinculación."});
        QCOMPARE(vistas.value("Modelo1").toString().trimmed(), QString("4007"));
        QCOMPARE(vistas.value("Hora").toString(), QString("09:30"));
        Pruebas::LimpiarGanchos();
        QVERIFY(I::Pulsar(e->cmdAsignarVuelta));
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"No es posible asignar un modelo Vuelta.\r\nEl modelo esta Pre-Vinculado a 4007"});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    // An outbound model with its return, and its return, refuse the pre-link.
    void unParNoSePreVincula()
    {
        namespace I = tst_OpcionesModeloInterno;
        PlanificacionDePrueba p;
        auto ida = I::Mostrado(p, "ZOL", "4003");
        QVERIFY(ida);
        Pruebas::LimpiarGanchos();
        QVERIFY(I::Pulsar(ida->cmdPreVincular));
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"No es posible definir una Pre-Vinculación, el modelo tiene asignado una Vuelta (4004)\r\n"
                             "Debe desasignar la Vuelta para poder generar la Pre-Vinculación."});
        auto vuelta = I::Mostrado(p, "ZOL", "4004");
        QVERIFY(vuelta);
        Pruebas::LimpiarGanchos();
        QVERIFY(I::Pulsar(vuelta->cmdPreVincular));
        QVERIFY(I::Pulsar(vuelta->cmdAsignarVuelta));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"No es posible definir una Pre-Vinculación, el modelo es vuelta de 4003\r\n"
                              "Debe desasignar la Vuelta en el modelo Ida para poder generar la Pre-Vinculación.",
                              "El modelo es la vuelta de 4003"}));
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }
};

ZOLM_PRUEBA(PruebaOpcionesModelo)
#include "tst_OpcionesModelo.moc"
