// A planner's day in the running program: logged in from the login window,
// the planning board opened from the main window, a model created with its
// calendar, found in the list, modified and annulled.

#include <QPlainTextEdit>

#include "PlanificacionDePrueba.h"
#include "SesionPrograma.h"
#include "shell/Fr_Login.h"
#include "planning/board/frmPlanificacion.h"
#include "shell/frmMenuPrincipal.h"

// Walks a planner's session from the main menu down to the annulled model. The scripts for the
// modal windows are queued by window name before the menu button is pressed, and they then run
// nested inside that one click: the board's script opens the editor twice and the annulment dialog
// once, and their scripts run in turn. What the scripts see goes into vistos, filas and
// encontrado, which are compared at the end with the expected titles and with the database.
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
        // Two scripts wait under this same name and are used in the order queued: this one creates
        // 7777, the next one modifies it.
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* w) {
            frmModelosABM4* e = Editor(w);
            vistos << e->windowTitle();
            QVERIFY(TeclearNuevo(e, "7777"));
            QVERIFY(Pestana(e->tabModelos, 1));
            // Index 6 is the sixth character of the day mask, so the 0100010 read back by the
            // second editor holds this Friday.
            QVERIFY(Usuario::Pulsar(e->Calendario.chkDias[6]));   // Fridays too
            QVERIFY(Pestana(e->tabModelos, 0));
            QVERIFY(Usuario::Escribir(e->txtComentario, "Córdoba"));
            QVERIFY(Usuario::Pulsar(e->cmdAlta));
        });
        Plataforma::GanchoModal::Guionar("frmModelosABM4", [&](QWidget* w) {
            frmModelosABM4* e = Editor(w);
            vistos << e->windowTitle() + " " + e->txtCodigo->text() + " " + e->Cal->MascaraDias();
            QVERIFY(Usuario::Mostrar(e));
            QVERIFY(ElegirCodigo(e->cmbLineas, "L010"));
            QVERIFY(Usuario::Pulsar(e->cmdModificar));
        });
        Plataforma::GanchoModal::Guionar("frmModelosAnular", [&](QWidget* d) {
            QVERIFY(Usuario::Mostrar(d));
            QVERIFY(Usuario::Escribir(d->findChild<QPlainTextEdit*>("txtComentario"), "Horario sin demanda"));
            QVERIFY(Usuario::Pulsar(d->findChild<QPushButton*>("cmdAceptar")));
        });
        int filas = 0;
        QString encontrado;
        Plataforma::GanchoModal::Guionar("frmPlanificacion", [&](QWidget* w) {
            auto* b = qobject_cast<frmPlanificacion*>(w);
            QVERIFY(Usuario::Mostrar(b));
            QVERIFY(Usuario::Pulsar(b->B_Buscar));
            filas = b->GR_PlaSer->MaxRows();
            QVERIFY(Usuario::Pulsar(b->B_CreMod));
            QVERIFY(Usuario::Mostrar(b));
            // The click puts the focus in the code column, so the digits typed next search the
            // list and move the active row to 7777.
            QVERIFY(Usuario::ClicCelda(b->GR_PlaSer, 2, 1));
            QVERIFY(Usuario::Teclear("7777"));
            encontrado = Celda(b->GR_PlaSer, "Codigo", b->GR_PlaSer->ActiveRow());
            QVERIFY(Usuario::Pulsar(b->CB_modificar_modelo));
            QVERIFY(Usuario::Mostrar(b));
            QVERIFY(Usuario::ClicCelda(b->GR_PlaSer, 2, 1));
            QVERIFY(Usuario::Teclear("7777"));
            QVERIFY(Usuario::Pulsar(b->cmdAnular));
            QVERIFY(Usuario::Mostrar(b));
            QVERIFY(Usuario::Pulsar(b->cmdSalir));
        });
        // Counted before the menu click, as filas is before B_CreMod, so neither number includes
        // 7777.
        const int vigentes = s.Valor("SELECT count(*) FROM Modelos WHERE Empresa = 'ZOL' AND Anulado = 0").toInt();
        QVERIFY(Usuario::Mostrar(menu));
        QVERIFY(Usuario::Pulsar(menu->cmdPlanificacion));

        QCOMPARE(Plataforma::GanchoModal::Abiertas(),
                 (QStringList{"frmPlanificacion", "frmModelosABM4", "frmModelosABM4", "frmModelosAnular"}));
        QCOMPARE(vistos, (QStringList{"ABM de Modelos(nuevo)", "Modificación de Modelo 7777 0100010"}));
        QCOMPARE(filas, vigentes);
        QCOMPARE(encontrado, QString("7777"));
        // L010 comes from the second editor and the text from the annulment dialog; Anulado 1
        // shows the row is marked, not deleted.
        QCOMPARE(s.Valor("SELECT Hora || ' ' || Linea || ' ' || Dias || ' ' || Anulado || ' ' || BajaComentario || ' ' || "
                         "AltaUsuario FROM Modelos WHERE Empresa = 'ZOL' AND Modelo = '7777'"),
                 QString("21:00 L010 0100010 1 Horario sin demanda SUPERV"));
        QVERIFY(s.Valor("SELECT count(*) FROM ModelosPeriodos WHERE Modelo = '7777'").toInt() >= 1);
        QVERIFY(!Ventana::HayInstancia<frmPlanificacion>());
    }
};

ZOLM_PRUEBA(PruebaPlanificacionPrograma)
#include "tst_PlanificacionPrograma.moc"
