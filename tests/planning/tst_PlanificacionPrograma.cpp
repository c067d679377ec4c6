// A planner's day in the running program: logged in from the login window,
// the planning board opened from the main window, a model created with its
// calendar, found in the list, modified and annulled.

#include <QPlainTextEdit>

#include "PlanificacionDePrueba.h"
#include "SesionPrograma.h"
#include "shell/Fr_Login.h"
#include "planning/board/frmPlanificacion.h"
#include "shell/frmMenuPrincipal.h"

class PruebaPlanificacionPrograma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unPlanificadorCreaBuscaModificaYAnulaUnModelo()
    {
        SesionPrograma s;
        frmMenuPrincipal* menu = s.Ingresar();
        QVERIFY(menu);
        QVERIFY(menu->cmdPlanificacion->isEnabled());

        QStringList vistos;
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* w) {
            frmModelosABM4* e = Editor(w);
            vistos << e->windowTitle();
            CompletarNuevo(e, "7777");
            e->Calendario.chkDias[6]->setChecked(true);   // Fridays too
            e->txtComentario->setPlainText("Córdoba");
            e->cmdAlta->click();
        });
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* w) {
            frmModelosABM4* e = Editor(w);
            vistos << e->windowTitle() + " " + e->txtCodigo->text() + " " + e->Cal->MascaraDias();
            e->cmbLineas->setEditText("L010");
            e->cmdModificar->click();
        });
        Plataforma::GanchoModal::Guionar("frmModelosAnular", [&](QWidget* d) {
            d->findChild<QPlainTextEdit*>("txtComentario")->setPlainText("Horario sin demanda");
            d->findChild<QPushButton*>("cmdAceptar")->click();
        });
        int filas = 0;
        QString encontrado;
        Plataforma::GanchoModal::Guionar("frmPlanificacion", [&](QWidget* w) {
            auto* b = qobject_cast<frmPlanificacion*>(w);
            b->B_Buscar->click();
            filas = b->GR_PlaSer->MaxRows();
            b->B_CreMod->click();
            QTest::keyClicks(b->GR_PlaSer, "7777");
            encontrado = Celda(b->GR_PlaSer, "Codigo", b->GR_PlaSer->ActiveRow());
            b->CB_modificar_modelo->click();
            QTest::keyClicks(b->GR_PlaSer, "7777");
            b->cmdAnular->click();
            b->cmdSalir->click();
        });
        const int vigentes = s.Valor("SELECT count(*) FROM Modelos WHERE Empresa = 'ZOL' AND Anulado = 0").toInt();
        menu->cmdPlanificacion->click();

        QCOMPARE(Plataforma::GanchoModal::Abiertas(),
                 (QStringList{"frmPlanificacion", "frmModelosABM4", "frmModelosABM4", "frmModelosAnular"}));
        QCOMPARE(vistos, (QStringList{"ABM de Modelos(nuevo)", "Modificación de Modelo 7777 0100010"}));
        QCOMPARE(filas, vigentes);
        QCOMPARE(encontrado, QString("7777"));
        QCOMPARE(s.Valor("SELECT Hora || ' ' || Linea || ' ' || Dias || ' ' || Anulado || ' ' || BajaComentario || ' ' || "
                         "AltaUsuario FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '7777'"),
                 QString("21:00 L010 0100010 1 Horario sin demanda SUPERV"));
        QVERIFY(s.Valor("SELECT count(*) FROM ModelosPeriodos WHERE Modelo = '7777'").toInt() >= 1);
        QVERIFY(!Ventana::HayInstancia<frmPlanificacion>());
    }
};

ZOLM_PRUEBA(PruebaPlanificacionPrograma)
#include "tst_PlanificacionPrograma.moc"
