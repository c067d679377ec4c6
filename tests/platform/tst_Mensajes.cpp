// The icon of a message box follows what it says, on messages the program
// shows: a notice of work done informs, a question asks, the error icon
// stays for what went wrong. Texts and buttons are the caller's.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "ModalReal.h"
#include "Pruebas.h"
#include "Usuario.h"

using namespace Plataforma;

namespace {
namespace tst_MensajesInterno {
// Finds the first message box now visible among the top-level windows, or null when there is none.
// Hidden boxes are passed over, since a box that was closed but not yet destroyed can still be
// listed. The pointer is good only while that box lives, so callers ask again after anything that
// may close it.
QMessageBox* CajaEnPantalla()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible())
            return caja;
    return nullptr;
}
} // namespace tst_MensajesInterno
} // namespace

// Two ways of testing share this class. With the message hook active, a message is recorded and
// the test reads the record; with it off, a real modal box opens and blocks the caller, so
// whatever answers it must be scheduled beforehand. Tests that switch the hook off switch it on
// again before their first check on the result.
class PruebaMensajes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elIconoSigueLoQueDice_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("estilo");
        QTest::addColumn<int>("icono");
        // With this style the caller names no icon, so the expected one comes from the wording
        // alone: success below gives information, failure further down stays critical.
        const int estandar = 0;  // the standard box with no style: OK and the error icon
        QTest::newRow("embarque grabado") << "Se han grabado con éxito" << estandar << vb::vbInformation;
        QTest::newRow("traspaso hecho") << "Los cambios fueron realizados con éxito" << estandar << vb::vbInformation;
        QTest::newRow("reintegro grabado") << "Se grabó el reintegro con éxito" << estandar << vb::vbInformation;
        QTest::newRow("servicio fuera de línea creado")
            << "Se ha creado el servicio fuera de línea con código: F040" << estandar << vb::vbInformation;
        QTest::newRow("servicios fuera de línea creados")
            << "Se han creado los servicios fuera de línea códigos: F041, F042" << estandar << vb::vbInformation;
        QTest::newRow("servicio modificado") << "Se ha modificado el servicio F040" << estandar << vb::vbInformation;
        QTest::newRow("vacío de línea creado")
            << "Se ha creado el servicio vacío de línea con código: V102" << estandar << vb::vbInformation;
        QTest::newRow("adicional creado") << "Servicio adicional creado con el codigo: 4711" << estandar << vb::vbInformation;
        QTest::newRow("mensaje creado") << "El mensaje ha sido creado" << estandar << vb::vbInformation;
        QTest::newRow("promoción grabada") << "La Promoción fue grabada y Aplicada a los servicios" << estandar
                                           << vb::vbInformation;
        QTest::newRow("plantilla anulada") << "La plantilla se Anuló con Exito." << estandar << vb::vbInformation;
        QTest::newRow("horas pactadas") << "Se asignaron los nuevos valores de Horas/Km Pactados" << estandar
                                        << vb::vbInformation;
        QTest::newRow("modificación exitosa") << "Modificación Exitosa" << estandar << vb::vbInformation;
        QTest::newRow("ya informaba") << "Se grabaron los datos con éxito" << int(vb::vbInformation) << vb::vbInformation;
        // The wording outweighs the icon passed: a notice of work done informs even when the
        // caller asked for the error icon.
        QTest::newRow("eventual generado") << "El servicio se generó con el codigo: E005" << vb::vbOKOnly + vb::vbCritical
                                           << vb::vbInformation;
        QTest::newRow("eventual generado, con un aviso")
            << "El servicio se generó con el codigo: E005\n\nATENCION: Hay reintegros asignados a este servicio"
            << vb::vbOKOnly + vb::vbCritical << vb::vbInformation;
        QTest::newRow("asistencias registradas") << "Las asistencias se registraron correctamente" << estandar << vb::vbInformation;
        QTest::newRow("comentarios colocados") << "Se colocaron comentarios a 12 Servicios" << estandar << vb::vbInformation;
        // These three start with a negation but report that there was nothing to do, which is not
        // a failure. Compare "No se realizaron las modificaciones: ..." further down, which gives
        // a reason for work not done and keeps the error icon.
        QTest::newRow("nada que guardar") << "No cambios para guardar" << estandar << vb::vbInformation;
        QTest::newRow("sin modificaciones") << "No se realizaron modificaciones" << estandar << vb::vbInformation;
        QTest::newRow("no hay cambios") << "No hay cambios para grabar." << estandar << vb::vbInformation;

        // A question gets the question icon whatever icon came with it, be it critical,
        // exclamation, information or none.
        QTest::newRow("pregunta de fuera de línea")
            << "¿Desea crear un servicio fuera de línea con la información ingresada?" << vb::vbYesNo + vb::vbCritical
            << vb::vbQuestion;
        QTest::newRow("pregunta de contrato")
            << "¿ Está seguro que desea generar los Servicios del Contrato Nro: 12?"
            << vb::vbYesNo + vb::vbCritical << vb::vbQuestion;
        QTest::newRow("pregunta sin icono") << "¿Desea continuar?" << int(vb::vbYesNo) << vb::vbQuestion;
        QTest::newRow("pregunta que advierte")
            << "Se perderán los cambios que no haya guardado.\n¿Desea continuar?" << vb::vbYesNo + vb::vbExclamation
            << vb::vbQuestion;
        // This one has no opening question mark, so the closing one must be enough to tell a
        // question.
        QTest::newRow("guardar o no") << "Existen modificaciones pendientes. Desea guardarlas antes de realizar la busqueda?"
                                      << vb::vbYesNoCancel + vb::vbInformation << vb::vbQuestion;
        // Both kinds in one text: the success comes first, but the box waits for a decision, so
        // the question wins.
        QTest::newRow("grabado, y pregunta")
            << "Se guardaron los cambios exitosamente.\n¿Desea realizar una nueva copia de conceptos?"
            << vb::vbYesNo + vb::vbInformation << vb::vbQuestion;

        QTest::newRow("error") << "No se pudo grabar el modelo." << estandar << vb::vbCritical;
        QTest::newRow("rechazo") << "No ingresó una empresa válida" << estandar << vb::vbCritical;
        // Words such as "grabados" are not proof of success; here the word only describes the
        // passengers.
        QTest::newRow("sin pasajeros grabados") << "El servicio no tiene pasajeros grabados." << estandar << vb::vbCritical;
        // Partial success counts as failure: "se grabó" alone would inform, but the "pero no"
        // after it keeps the error icon. The same holds for the passengers and the unit below.
        QTest::newRow("grabado a medias")
            << "La guardia se grabó, pero no se pudieron grabar estos conductores:\n1047" << estandar << vb::vbCritical;
        QTest::newRow("pasajeros sin preembarque")
            << "Se grabaron los datos de los pasajeros, pero no el preembarque" << estandar << vb::vbCritical;
        QTest::newRow("fecha incorrecta") << "No ingresó una fecha correcta" << estandar << vb::vbCritical;
        QTest::newRow("error al grabar") << "Error al Grabar el registro" << estandar << vb::vbCritical;
        QTest::newRow("debe completar") << "Debe completar el Codigo de Plantilla" << estandar << vb::vbCritical;
        QTest::newRow("modificaciones no hechas")
            << "No se realizaron las modificaciones: el servicio está bloqueado" << estandar << vb::vbCritical;
        QTest::newRow("se generó, pero mal") << "El servicio se generó, pero no se pudo asignar la unidad" << estandar
                                             << vb::vbCritical;
        // With no success, failure or question in the wording, the icon the caller chose is kept.
        QTest::newRow("aviso") << "Sólo se mostrara el registro según el tipo de servicio" << int(vb::vbExclamation)
                               << vb::vbExclamation;
    }
    void elIconoSigueLoQueDice()
    {
        QFETCH(QString, texto);
        QFETCH(int, estilo);
        QFETCH(int, icono);
        MostrarMensaje(texto, estilo);
        const auto& m = GanchoMensajes::Mostrados();
        // One call must leave one record, and each row has to start with an empty list for this to
        // hold.
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].icono, icono);
        // The text, the title and the buttons stay as the caller gave them.
        QCOMPARE(m[0].texto, texto);
        QCOMPARE(m[0].titulo, QStringLiteral("Atención"));
        // The low three bits of the style name the set of buttons; the icon and default button sit
        // in higher bits, so the mask drops them.
        QCOMPARE(m[0].botones, estilo & 7);
    }

    // The box on the screen shows the icon the hook records.
    void laCajaMuestraEseIcono_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("estilo");
        QTest::addColumn<int>("icono");
        QTest::newRow("éxito") << "Se han grabado con éxito" << 0 << int(QMessageBox::Information);
        QTest::newRow("pregunta") << "¿Desea continuar?" << vb::vbYesNo + vb::vbCritical << int(QMessageBox::Question);
        QTest::newRow("error") << "No se pudo grabar el modelo." << 0 << int(QMessageBox::Critical);
    }
    void laCajaMuestraEseIcono()
    {
        QFETCH(QString, texto);
        QFETCH(int, estilo);
        QFETCH(int, icono);
        // From here on the message opens a real box instead of being recorded.
        GanchoMensajes::Activar(false);
        // No icon has this value, so a box that was not seen fails the comparison below.
        int visto = -1;
        QStringList botones;
        // Has to be queued before MostrarMensaje, which doesn't return until the box is answered.
        // The timer fires inside the box's own event loop, while the locals captured by reference
        // are still alive.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* caja = qobject_cast<QMessageBox*>(w);
                if (!caja || !caja->isVisible())
                    continue;
                visto = caja->icon();
                for (QAbstractButton* b : caja->buttons())
                    botones << b->text();
                // The click ends the box and lets MostrarMensaje return, so the icon and the
                // button texts are read first.
                caja->buttons().constFirst()->click();
            }
        });
        MostrarMensaje(texto, estilo);
        // Comes before the comparisons because a failed QCOMPARE returns at once, which would
        // leave the hook off for the tests that follow.
        GanchoMensajes::Activar(true);
        QCOMPARE(visto, icono);
        // The order of buttons in a box depends on the platform's style, so the texts are sorted
        // and compared as a set.
        botones.sort();
        // Spanish, each with its letter.
        const QStringList esperados = (estilo & 7) == vb::vbYesNo ? QStringList{"&No", "&Sí"} : QStringList{"&Aceptar"};
        QCOMPARE(botones, esperados);
    }

    // A box on the screen answers from the keyboard: each button its letter,
    // alone or with Alt (S "Sí", N "No", A "Aceptar", C "Cancelar"), Enter
    // the default button the caller names; a letter no button has answers
    // nothing (the box waits, and "n" then answers it).
    void cadaBotonContestaSuLetra_data()
    {
        QTest::addColumn<int>("estilo");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<int>("respuesta");
        // With no default named, the first button is the default, so Enter gives Sí; adding
        // vbDefaultButton2 moves it to No. A letter answers for its own button whichever one is
        // the default.
        const int siNo = vb::vbYesNo + vb::vbQuestion;
        QTest::newRow("s: Sí") << siNo << "s" << vb::vbYes;
        QTest::newRow("n: No") << siNo << "n" << vb::vbNo;
        QTest::newRow("S mayúscula: Sí") << siNo << "Shift+S" << vb::vbYes;
        QTest::newRow("Alt+S: Sí") << siNo << "Alt+S" << vb::vbYes;
        QTest::newRow("Alt+N: No") << siNo << "Alt+N" << vb::vbNo;
        QTest::newRow("n con Sí por defecto") << siNo << "n" << vb::vbNo;
        QTest::newRow("s con No por defecto") << siNo + vb::vbDefaultButton2 << "s" << vb::vbYes;
        QTest::newRow("Enter: Sí por defecto") << siNo << "Return" << vb::vbYes;
        QTest::newRow("Enter: No por defecto") << siNo + vb::vbDefaultButton2 << "Return" << vb::vbNo;
        // A comma parts the keys pressed one after another. The x must leave the box open, and the
        // n then answers it.
        QTest::newRow("una letra sin botón, luego n") << siNo << "x,n" << vb::vbNo;
        const int siNoCancelar = vb::vbYesNoCancel + vb::vbQuestion;
        QTest::newRow("c: Cancelar de Sí/No/Cancelar") << siNoCancelar << "c" << vb::vbCancel;
        QTest::newRow("n: No de Sí/No/Cancelar") << siNoCancelar << "n" << vb::vbNo;
        QTest::newRow("Enter: Cancelar por defecto") << siNoCancelar + vb::vbDefaultButton3 << "Return" << vb::vbCancel;
        const int aceptarCancelar = vb::vbOKCancel + vb::vbQuestion;
        QTest::newRow("a: Aceptar") << aceptarCancelar << "a" << vb::vbOK;
        QTest::newRow("c: Cancelar") << aceptarCancelar << "c" << vb::vbCancel;
        QTest::newRow("Alt+C: Cancelar") << aceptarCancelar << "Alt+C" << vb::vbCancel;
        QTest::newRow("Enter: Cancelar por defecto de Aceptar/Cancelar") << aceptarCancelar + vb::vbDefaultButton2 << "Return" << vb::vbCancel;
        QTest::newRow("a: Aceptar solo") << int(vb::vbOKOnly) << "a" << vb::vbOK;
    }
    void cadaBotonContestaSuLetra()
    {
        using tst_MensajesInterno::CajaEnPantalla;
        QFETCH(int, estilo);
        QFETCH(QString, teclas);
        QFETCH(int, respuesta);
        QDialog ventana;
        ventana.resize(320, 200);
        QVERIFY(Usuario::Mostrar(&ventana));
        GanchoMensajes::Activar(false);
        // Starts as a failure and is cleared once the steps run, so steps that never ran can't
        // pass for success.
        QString falla = QStringLiteral("the box never showed");
        // Only registers the steps: the box doesn't exist yet, and MsgBox further down blocks
        // until it is answered. The condition looks for a visible box, and the steps run while
        // that box is waiting.
        ModalReal::CuandoEste(&ventana, [] { return CajaEnPantalla() != nullptr; }, [&] {
            QMessageBox* caja = CajaEnPantalla();
            falla.clear();
            if (!Usuario::Mostrar(caja)) {
                falla = QStringLiteral("the box is not the active window");
                // Leaves the box open without pressing anything; the ten-second timer below then
                // closes it, and the reason is already in falla.
                return;
            }
            const QStringList lista = teclas.split(u',');
            for (int i = 0; i < lista.size(); ++i) {
                if (!Usuario::Tecla(QKeySequence(lista[i])))
                    falla = QStringLiteral("%1 could not be pressed").arg(lista[i]);
                // Before the last key the box is still waiting: no button pressed (a letter presses its button at once).
                else if (i + 1 < lista.size()) {
                    // If the box is gone or another took its place, the list stays empty, which
                    // counts as answered just like a button held down. For "x,n" this runs after
                    // the x only, since the last key is meant to close the box.
                    const QList<QAbstractButton*> botones = CajaEnPantalla() == caja ? caja->buttons() : QList<QAbstractButton*>();
                    if (botones.isEmpty() || std::any_of(botones.cbegin(), botones.cend(), [](const QAbstractButton* b) { return b->isDown(); }))
                        falla = QStringLiteral("%1 answered the box").arg(lista[i]);
                }
            }
        });
        // Should the keys answer nothing, the box still goes: a failure, not a hung test.
        bool sinRespuesta = false;
        // Tied to the window, so the timer dies with it when the test ends sooner and can't close
        // a box of a later row.
        QTimer::singleShot(10000, &ventana, [&sinRespuesta] {
            if (QMessageBox* caja = CajaEnPantalla()) {
                // The flag is needed because rejecting a box may give the same answer as Cancelar,
                // and a row expecting vbCancel would then pass without its key having worked.
                sinRespuesta = true;
                caja->reject();
            }
        });
        const int contestada = MsgBox(QStringLiteral("¿Está seguro de efectuar el pago de los reintegros seleccionados?"),
                                      estilo, QStringLiteral("Atención"), &ventana);
        GanchoMensajes::Activar(true);
        // Checked before the answer, since it names the key or the step that failed, while a wrong
        // answer alone does not.
        QCOMPARE(falla, QString());
        QVERIFY2(!sinRespuesta, "the keys left the box waiting");
        QCOMPARE(contestada, respuesta);
    }

    // The box stands over the window it answers; minimized, it takes that
    // window down with it, and that window restored brings it back on top.
    void laCajaNoBloqueaDesdeAfuera()
    {
        using tst_MensajesInterno::CajaEnPantalla;
        QDialog ventana;
        ventana.setWindowTitle(QStringLiteral("ventana"));
        ventana.resize(320, 200);
        QVERIFY(Usuario::Mostrar(&ventana));
        GanchoMensajes::Activar(false);
        QString falla = QStringLiteral("the box never showed");
        ModalReal::CuandoEste(&ventana, [] { return CajaEnPantalla() != nullptr; }, [&] {
            QMessageBox* caja = CajaEnPantalla();
            falla.clear();
            // The steps form a chain in which each one needs the one before, so the first failure
            // is the one reported. The link checked here is the native one between the two
            // windows, which window managers use to keep the box over its owner.
            if (caja->windowHandle()->transientParent() != ventana.windowHandle())
                falla = QStringLiteral("it does not stand over the window it answers");
            else if (!Usuario::Minimizar(caja))
                falla = QStringLiteral("it could not be minimized");
            else if (!QTest::qWaitFor([&] { return ventana.isMinimized(); }))
                falla = QStringLiteral("minimized, it left the window it answers in sight, taking nothing");
            else {
                // Only the owner is restored, not the box: the box has to come back by itself and
                // be the active window again.
                ventana.showNormal();
                if (!QTest::qWaitFor([&] { return !caja->isMinimized() && QApplication::activeWindow() == caja; }))
                    falla = QStringLiteral("the window it answers restored, it stayed down");
            }
            // Outside the chain, so the box is answered after a failed step too and MsgBox can
            // return.
            caja->buttons().constFirst()->click();
        });
        // Should the steps never run, the box still goes: a failure, not a hung test.
        QTimer::singleShot(20000, &ventana, [] {
            if (QMessageBox* caja = CajaEnPantalla())
                caja->buttons().constFirst()->click();
        });
        const int respuesta = MsgBox(QStringLiteral("Se han grabado con éxito"), vb::vbOKOnly, QString(), &ventana);
        GanchoMensajes::Activar(true);
        QCOMPARE(falla, QString());
        QCOMPARE(respuesta, int(vb::vbOK));
        // Answering the box must leave its owner on the screen, not minimized along with it.
        QVERIFY(!ventana.isMinimized());
        // The window must also work again after the modal box: an empty result is the pass, and
        // any other text appears in the failure.
        QCOMPARE(ModalReal::TomaClicYTecla(&ventana), QString());
    }
};
ZOLM_PRUEBA(PruebaMensajes)
#include "tst_Mensajes.moc"
