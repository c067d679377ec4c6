// The seat-map designer's editing: typing seats, fixtures, moving cells
// between the decks and onto the bin, classes dropped, painted and applied
// to every seat, colours, and the three sizes.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include "DisenadorDePrueba.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "ui/ColorWindows.h"

using namespace DisenadorDePrueba;
using Clase = frmPlanoMicro3::ClaseCelda;

namespace {

const QColor kCama = ColorDeWindows(128);        // the demo's class CAM
// Windows colour numbers keep red in the lowest byte and green in the next: 128 is a dark red, and
// 32768 is 128 times 256, a dark green. The tests recognise a seat's class by this text colour.
const QColor kSemicama = ColorDeWindows(32768);  // SEM

// A seat typed and, when a class is given, dropped that class.
void Butaca(frmPlanoMicro3& w, vaSpread* g, int col, int fila, const QString& numero, const QString& calidad = QString())
{
    // A failed QVERIFY in a helper returns from the helper only: the test is marked as failed, but
    // its caller goes on with the next step.
    QVERIFY(Escribir(g, col, fila, numero));
    if (!calidad.isEmpty())
        SoltarCalidad(w, calidad, g, col, fila);
}

} // namespace

// Each test opens a designer through Disenador and works it with the mouse, the keyboard or direct
// calls to its handlers, then reads each cell's text, kind (empty, seat, fixture or painted),
// class and colours. Those values have to agree, so most edits are followed by checks on several
// of them. Message boxes are answered by a hook, which must be given its reply before the action
// that asks.
class PruebaDisenadorPlano : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Pruebas::LimpiarGanchos();
        // The colour chooser is a static hook shared by all designers. Left set, it would let a
        // later test call a lambda whose captured locals are gone, such as the one in colores.
        frmPlanoMicro3::ElegirColor = nullptr;
    }

    void esNumeroButaca_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("numero");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("999") << "999" << 999;
        QTest::newRow("07") << "07" << 7;
        // The valid range is 1 to 999 in plain digits. Anything else gives 0, which means "no
        // seat" and can never be a seat number; leading zeros are dropped, so "07" is 7.
        QTest::newRow("1000") << "1000" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-5") << "-5" << 0;
        QTest::newRow("punto") << "1.5" << 0;
        QTest::newRow("coma") << "1,5" << 0;
        QTest::newRow("más") << "+5" << 0;
        QTest::newRow("hexadecimal") << "&H1" << 0;
        QTest::newRow("exponente") << "1e2" << 0;
        QTest::newRow("letras") << "WC" << 0;
    }
    void esNumeroButaca()
    {
        QFETCH(QString, texto);
        QFETCH(int, numero);
        QCOMPARE(frmPlanoMicro3::NumeroButaca(texto), numero);
    }

    void tecleo_data()
    {
        QTest::addColumn<bool>("bajo");
        QTest::addColumn<bool>("sobreButacaDeCama");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<int>("clase");
        QTest::addColumn<QString>("calidad");
        QTest::newRow("1000 vacía la celda") << false << false << "1000" << "" << int(Clase::Vacia) << "";
        QTest::newRow("0 vacía la celda") << false << false << "0" << "" << int(Clase::Vacia) << "";
        QTest::newRow("-5 vacía la celda") << false << false << "-5" << "" << int(Clase::Vacia) << "";
        QTest::newRow("12 es butaca sin calidad") << false << false << "12" << "12" << int(Clase::Butaca) << "";
        // Renumbering keeps the class of the seat that was there, so correcting a number does not
        // mean dropping the class again.
        QTest::newRow("7 sobre una butaca conserva su calidad")
            << false << true << "7" << "7" << int(Clase::Butaca) << "CAM";
        QTest::newRow("1000 sobre una butaca arriba le quita la calidad")
            << false << true << "1000" << "" << int(Clase::Vacia) << "";
        // The decks differ when a bad number empties a seat: the lower deck's cell keeps the class
        // although it is now empty, while the upper deck's cell loses it. numeroDespuesDeVaciar
        // follows what that means for the next number typed.
        QTest::newRow("1000 sobre una butaca abajo guarda la calidad")
            << true << true << "1000" << "" << int(Clase::Vacia) << "CAM";
        QTest::newRow("-5 sobre una butaca abajo guarda la calidad")
            << true << true << "-5" << "" << int(Clase::Vacia) << "CAM";
        QTest::newRow("999 abajo") << true << false << "999" << "999" << int(Clase::Butaca) << "";
    }
    void tecleo()
    {
        QFETCH(bool, bajo);
        QFETCH(bool, sobreButacaDeCama);
        QFETCH(QString, texto);
        QFETCH(QString, queda);
        QFETCH(int, clase);
        QFETCH(QString, calidad);
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        w.chkDoble->setChecked(true);
        vaSpread* g = bajo ? w.sprPlanoBaja : w.sprPlanoAlta;
        // Puts a seat of class CAM in the very cell typed into next, and checks its class and text
        // colour first, so a later loss can be blamed on the typing.
        if (sobreButacaDeCama) {
            Butaca(w, g, 2, 3, "3", "CAM");
            QCOMPARE(w.CalidadDeCelda(g, 2, 3), QString("CAM"));
            QCOMPARE(g->Efectivo(2, 3).tinta, kCama);
        }
        QVERIFY(Escribir(g, 2, 3, texto));
        QCOMPARE(g->GetText(2, 3), queda);
        QCOMPARE(int(w.ClaseDeCelda(g, 2, 3)), clase);
        QCOMPARE(w.CalidadDeCelda(g, 2, 3), calidad);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void numeroDespuesDeVaciar()
    {
        // Lower deck: the emptied cell's class goes to the number typed next; upper deck: no class.
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        w.chkDoble->setChecked(true);
        for (vaSpread* g : {w.sprPlanoBaja, w.sprPlanoAlta}) {
            Butaca(w, g, 1, 1, "9", "CAM");
            QVERIFY(Escribir(g, 1, 1, "1000"));
            QVERIFY(Escribir(g, 1, 1, "5"));
            QCOMPARE(g->GetText(1, 1), QString("5"));
            QCOMPARE(w.ClaseDeCelda(g, 1, 1), Clase::Butaca);
        }
        // On both decks the cell goes from 9 with class CAM to empty and then to 5. Downstairs the
        // new seat inherits CAM and its colour; upstairs it starts without class and in black.
        QCOMPARE(w.CalidadDeCelda(w.sprPlanoBaja, 1, 1), QString("CAM"));
        QCOMPARE(w.sprPlanoBaja->Efectivo(1, 1).tinta, kCama);
        QCOMPARE(w.CalidadDeCelda(w.sprPlanoAlta, 1, 1), QString());
        QCOMPARE(w.sprPlanoAlta->Efectivo(1, 1).tinta, QColor(Qt::black));
    }

    void agregados()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        vaSpread* g = w.sprPlanoAlta;
        Butaca(w, g, 1, 1, "4");
        SoltarAgregado(w, 7, g, 2, 1);   // a door
        g->SetActiveCell(3, 1);
        g->Celda(3, 1).SetBackColor(QColor(0, 255, 0));   // painted
        const QStringList antes = Celdas(w, g);
        // These three cells hold a seat, a door and a cell with nothing but a background colour.
        // All refuse the drop, so a colour alone is enough to make a cell count as taken.
        for (int col : {1, 2, 3})
            SoltarAgregado(w, 3, g, col, 1);
        QCOMPARE(Celdas(w, g), antes);
        SoltarAgregado(w, 3, g, 4, 1);
        // The cell gets the fixture's short text and not its name in the list: the third item is
        // listed as "Baño" and written as "WC".
        QCOMPARE(g->GetText(4, 1), QString("WC"));
        QCOMPARE(w.ClaseDeCelda(g, 4, 1), Clase::Agregado);
        QCOMPARE(g->Efectivo(4, 1).fondo, QColor(255, 0, 0));
        QCOMPARE(g->Efectivo(4, 1).tinta, QColor(255, 255, 255));
        QCOMPARE(g->GetText(2, 1), QString("Pue"));
        // A fixture is not typed over.
        QVERIFY(!Escribir(g, 4, 1, "5"));
        // The fixture list offers its seven items.
        QCOMPARE(w.grdAgregados->MaxRows(), 7);
        QCOMPARE(w.grdAgregados->GetText(1, 1), QString("Esc"));
        QCOMPARE(w.grdAgregados->GetText(2, 3), QString("Baño"));
    }

    void moverEntrePisos()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        w.chkDoble->setChecked(true);
        vaSpread* alta = w.sprPlanoAlta;
        vaSpread* baja = w.sprPlanoBaja;
        Butaca(w, alta, 2, 2, "12", "CAM");
        Butaca(w, baja, 1, 1, "30");
        // With the mouse, from the upper deck to an empty cell of the lower one.
        Arrastrar(alta, 2, 2, baja, 4, 5);
        // A move carries the number, the kind, the class and the text colour together, and leaves
        // the source cell empty in all of them. If the class stayed behind, the next seat typed in
        // that cell could pick it up.
        QCOMPARE(baja->GetText(4, 5), QString("12"));
        QCOMPARE(w.ClaseDeCelda(baja, 4, 5), Clase::Butaca);
        QCOMPARE(w.CalidadDeCelda(baja, 4, 5), QString("CAM"));
        QCOMPARE(baja->Efectivo(4, 5).tinta, kCama);
        QCOMPARE(alta->GetText(2, 2), QString());
        QCOMPARE(w.ClaseDeCelda(alta, 2, 2), Clase::Vacia);
        QCOMPARE(w.CalidadDeCelda(alta, 2, 2), QString());
        // Onto an occupied cell, or onto itself: nothing changes.
        const QStringList antes = Celdas(w, baja);
        Arrastrar(baja, 4, 5, baja, 1, 1);
        Arrastrar(baja, 4, 5, baja, 4, 5);
        QCOMPARE(Celdas(w, baja), antes);
        // A fixture moves as a fixture.
        SoltarAgregado(w, 1, baja, 5, 1);
        Arrastrar(baja, 5, 1, alta, 5, 1);
        QCOMPARE(alta->GetText(5, 1), QString("Esc"));
        QCOMPARE(w.ClaseDeCelda(alta, 5, 1), Clase::Agregado);
        QCOMPARE(w.ClaseDeCelda(baja, 5, 1), Clase::Vacia);
        // An empty cell starts no drag.
        Presionar(alta, 3, 3);
        QVERIFY(!Plataforma::Arrastre::EnCurso());
    }

    void pintadasYPapelera()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        vaSpread* g = w.sprPlanoAlta;
        Butaca(w, g, 1, 1, "8");
        g->SetActiveCell(1, 1);
        // The window has not been given focus here, so the deck that "Aplicar" works on is named
        // by hand. colores covers the route where focus sets it.
        w.GrillaActiva = g->objectName();
        // Stands in for the colour dialog and always answers dark green. cmdColor_Click takes the
        // colour, and cmdAplicar_Click puts it on the active cell of the active deck.
        frmPlanoMicro3::ElegirColor = [](const QColor&, QWidget*) { return std::optional<QColor>(QColor(0, 128, 0)); };
        w.cmdColor_Click();
        w.cmdAplicar_Click();
        // Painting turns the seat into a painted cell: the number is still there, but the cell no
        // longer counts as a seat when it is dragged.
        QCOMPARE(w.ClaseDeCelda(g, 1, 1), Clase::Pintada);
        // A painted cell is picked up but refused at every drop...
        Arrastrar(g, 1, 1, g, 3, 3);
        QCOMPARE(g->GetText(1, 1), QString("8"));
        QCOMPARE(w.ClaseDeCelda(g, 3, 3), Clase::Vacia);
        // ...except the bin.
        Presionar(g, 1, 1);
        QVERIFY(Plataforma::Arrastre::EnCurso());
        QTest::mouseRelease(w.picBorrar, Qt::LeftButton, {}, w.picBorrar->rect().center());
        QVERIFY(!Plataforma::Arrastre::EnCurso());
        QCOMPARE(g->GetText(1, 1), QString());
        QCOMPARE(w.ClaseDeCelda(g, 1, 1), Clase::Vacia);
        // Seats and fixtures go to the bin too, and Delete empties the active cell.
        Butaca(w, g, 2, 2, "9", "SEM");
        // The bin's handler receives the source grid and not a cell, and it empties whatever cell
        // is active there, so the active cell has to be set before the drop.
        g->SetActiveCell(2, 2);
        w.picBorrar_DragDrop(g);
        QCOMPARE(w.ClaseDeCelda(g, 2, 2), Clase::Vacia);
        QCOMPARE(w.CalidadDeCelda(g, 2, 2), QString());
        Butaca(w, g, 3, 3, "10");
        g->SetActiveCell(3, 3);
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(g->GetText(3, 3), QString());
        // A drop from anything but a deck is not taken by the bin.
        SoltarAgregado(w, 2, g, 4, 4);
        g->SetActiveCell(4, 4);
        w.picBorrar_DragDrop(w.grdAgregados);
        QCOMPARE(g->GetText(4, 4), QString("TV"));
    }

    void mapaEnUsoPorServicios()
    {
        // Seats cannot be typed nor deleted, fixtures come and go, seats still move.
        Disenador d;
        // The third argument opens stored map 1 as one that services already use. Seat numbers are
        // then frozen, since neither typing nor the bin may add, change or remove one.
        QVERIFY(d.Abrir("M", "1", true));
        frmPlanoMicro3& w = *d.w;
        vaSpread* g = w.sprPlanoAlta;
        QCOMPARE(g->GetText(1, 2), QString("1"));
        QVERIFY(!Escribir(g, 1, 2, "99"));
        QVERIFY(!Escribir(g, 3, 2, "99"));   // an empty cell is locked as well
        g->SetActiveCell(1, 2);
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(g->GetText(1, 2), QString("1"));
        w.picBorrar_DragDrop(g);
        QCOMPARE(g->GetText(1, 2), QString("1"));
        QCOMPARE(g->GetText(3, 1), QString("TV"));
        g->SetActiveCell(3, 1);
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(w.ClaseDeCelda(g, 3, 1), Clase::Vacia);
        SoltarAgregado(w, 5, g, 3, 1);
        QCOMPARE(g->GetText(3, 1), QString("Tel"));
        w.picBorrar_DragDrop(g);   // the fixture is active after its drop
        QCOMPARE(g->GetText(3, 1), QString());
        // Moving is still allowed because it changes where the seat is and not its number. The
        // cell it lands in is locked just like the one it left.
        Arrastrar(g, 1, 2, g, 3, 2);
        QCOMPARE(g->GetText(3, 2), QString("1"));
        QVERIFY(!Escribir(g, 3, 2, "5"));
        // Classes cannot be dragged; sizes, decks and class painting are off.
        SoltarCalidad(w, "CAM", g, 3, 2);
        // SEM is the class the seat brought along from its old cell; the CAM dropped on it was
        // ignored, and the map is not marked as having changed classes.
        QCOMPARE(w.CalidadDeCelda(g, 3, 2), QString("SEM"));
        QVERIFY(!w.CalidadesModificadas);
        // The element type is spelled out because the list mixes check boxes, buttons and other
        // widgets, from which the compiler could not deduce a common one.
        for (QWidget* c : std::initializer_list<QWidget*>{w.chkDoble, w.optNormal, w.optIntermedia, w.optGrande,
                                                          w.cmdAplicarCalidad, w.cmdAplicarTodo, w.numMaximoParados})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    }

    void modoCalidad()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        w.chkDoble->setChecked(true);
        vaSpread* alta = w.sprPlanoAlta;
        vaSpread* baja = w.sprPlanoBaja;
        for (int fila = 1; fila <= 3; ++fila)
            for (int col : {1, 2}) {
                // The numbers tell where each seat is: row 2, column 1 holds 21 upstairs and 121
                // downstairs. They stay unique across decks and below 1000, so all are accepted.
                Butaca(w, alta, col, fila, QString::number(fila * 10 + col));
                Butaca(w, baja, col, fila, QString::number(100 + fila * 10 + col));
            }
        SoltarAgregado(w, 3, alta, 3, 2);
        // The button works as a switch: the first click enters painting mode, the second one
        // leaves it. While the mode lasts, cells are selected and neither typed nor dragged.
        w.cmdAplicarCalidad->click();
        QVERIFY(w.ModoCalidad);
        QCOMPARE(w.cmdAplicarCalidad->text(), QString("A&plicando Calidad "));
        QVERIFY(!w.cmdAplicarTodo->isEnabled());
        QVERIFY(!w.grdAgregados->isEnabled());
        QVERIFY(!w.picBorrar->isEnabled());
        QVERIFY(!Escribir(alta, 1, 1, "5"));   // read-only while painting
        Presionar(alta, 1, 1);
        QVERIFY(!Plataforma::Arrastre::EnCurso());
        // A block of the upper deck only: its seats take the class, the fixture does not.
        alta->SetSelection(1, 1, 3, 2);
        // The block covers columns 1 to 3 of rows 1 and 2. Its four seats take the class; the
        // fixture in column 3 keeps its kind and white text, row 3 is outside, and the lower deck
        // is untouched although it has seats in the same places.
        w.grdCalidades_DblClick(2, FilaCalidad(w, "SEM"));
        QCOMPARE(w.CalidadDeCelda(alta, 1, 1), QString("SEM"));
        QCOMPARE(w.CalidadDeCelda(alta, 2, 1), QString("SEM"));
        QCOMPARE(w.CalidadDeCelda(alta, 2, 2), QString("SEM"));
        QCOMPARE(alta->Efectivo(2, 2).tinta, kSemicama);
        QCOMPARE(w.ClaseDeCelda(alta, 3, 2), Clase::Agregado);
        QCOMPARE(alta->Efectivo(3, 2).tinta, QColor(Qt::white));
        QCOMPARE(w.CalidadDeCelda(alta, 1, 3), QString());
        for (int fila = 1; fila <= 3; ++fila)
            QCOMPARE(w.CalidadDeCelda(baja, 1, fila), QString());
        QVERIFY(w.CalidadesModificadas);
        // A text is put in the comment beforehand so that leaving the mode can be seen to clear
        // it, together with the selection.
        w.txtComentario->setText("x");
        w.cmdAplicarCalidad->click();
        QVERIFY(!w.ModoCalidad);
        QCOMPARE(w.cmdAplicarCalidad->text(), QString("A&plicar Calidad "));
        QVERIFY(w.cmdAplicarTodo->isEnabled());
        QVERIFY(w.txtComentario->text().isEmpty());
        QVERIFY(!alta->selectionModel()->hasSelection());
        QVERIFY(Escribir(alta, 1, 3, "7"));
    }

    void aplicarATodas()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        w.chkDoble->setChecked(true);
        Butaca(w, w.sprPlanoAlta, 1, 1, "1", "CAM");
        Butaca(w, w.sprPlanoAlta, 2, 1, "2");
        Butaca(w, w.sprPlanoBaja, 1, 1, "3");
        SoltarAgregado(w, 3, w.sprPlanoBaja, 2, 1);
        const QStringList alta = Celdas(w, w.sprPlanoAlta), baja = Celdas(w, w.sprPlanoBaja);
        // Setting up the cells may already have raised this flag. It is lowered here so that the
        // check after "No" proves the refused question did not raise it.
        w.CalidadesModificadas = false;
        w.grdCalidades->SetActiveCell(2, FilaCalidad(w, "SEM"));
        // The reply must be in place before the click, because the question is answered while the
        // click is still being handled.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        w.cmdAplicarTodo->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Desea aplicar la calidad: 'Semicama' a todas las butacas? "});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().botones, vb::vbYesNo);
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().icono, vb::vbQuestion);
        QCOMPARE(Celdas(w, w.sprPlanoAlta), alta);
        QCOMPARE(Celdas(w, w.sprPlanoBaja), baja);
        QVERIFY(!w.CalidadesModificadas);

        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w.cmdAplicarTodo->click();
        // The three seats cover the cases: one that had another class, one without class, and one
        // on the lower deck. Yes overwrites the class of them all, and the fixture is skipped.
        for (auto [g, col] : {std::pair{w.sprPlanoAlta, 1}, std::pair{w.sprPlanoAlta, 2}, std::pair{w.sprPlanoBaja, 1}}) {
            QCOMPARE(w.CalidadDeCelda(g, col, 1), QString("SEM"));
            QCOMPARE(g->Efectivo(col, 1).tinta, kSemicama);
        }
        QCOMPARE(w.ClaseDeCelda(w.sprPlanoBaja, 2, 1), Clase::Agregado);
        QCOMPARE(w.txtComentario->text(), QString("Semicama"));
        QVERIFY(w.CalidadesModificadas);
        QVERIFY(!w.ModoCalidad);
        QVERIFY(w.grdAgregados->isEnabled() && w.picBorrar->isEnabled() && w.cmdAplicarCalidad->isEnabled());
        QVERIFY(Escribir(w.sprPlanoAlta, 3, 3, "9"));

        // No class row active: the message and nothing else.
        Pruebas::LimpiarGanchos();
        // Takes away the current row, so there is no class to apply. The message is then the only
        // one shown: the check comes before the yes/no question.
        w.grdCalidades->selectionModel()->clearCurrentIndex();
        w.cmdAplicarTodo->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe Seleccionar una calidad"});
    }

    void calidadSinColor()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        // Rows are counted from 1, so row 0 is not a class. The press is answered with a message
        // and starts no drag.
        Presionar(w.grdCalidades, 2, 0);
        QVERIFY(!Plataforma::Arrastre::EnCurso());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar una Calidad"});
    }

    void colores()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        w.chkDoble->setChecked(true);
        std::optional<QColor> respuesta = QColor(255, 0, 0);
        // The lambda holds a reference, so changing respuesta changes what the next click
        // receives; an empty value means the user cancelled.
        frmPlanoMicro3::ElegirColor = [&respuesta](const QColor&, QWidget*) { return respuesta; };
        Butaca(w, w.sprPlanoAlta, 1, 1, "1");
        Butaca(w, w.sprPlanoBaja, 2, 2, "2");
        w.cmdColor_Click();
        // Pure red is refused because it is the background of fixtures, and a seat painted with it
        // would look like one.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Este color esta reservado por el Sistema"});
        respuesta.reset();   // cancelled
        w.cmdColor_Click();
        respuesta = QColor(0, 0, 255);
        w.cmdColor_Click();
        // Working on the lower deck, then "Aplicar Color": the lower deck's active cell.
        w.show();
        w.activateWindow();
        // Focus changes reach the widgets only in the active window, and this part depends on
        // them, so the test waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.sprPlanoBaja->setFocus();
        w.sprPlanoBaja->SetActiveCell(2, 2);
        QVERIFY(w.cmdAplicar->isEnabled());
        w.cmdAplicar->setFocus();
        // Moving the focus to the button itself must not forget which deck was in use or switch
        // the button off, or a colour could never be applied by clicking it.
        QCOMPARE(w.GrillaActiva, QString("sprPlanoBaja"));
        QVERIFY(w.cmdAplicar->isEnabled());
        w.cmdAplicar->click();
        QCOMPARE(w.sprPlanoBaja->Efectivo(2, 2).fondo, QColor(0, 0, 255));
        QCOMPARE(w.ClaseDeCelda(w.sprPlanoAlta, 1, 1), Clase::Butaca);
        // The colour buttons go off when the focus leaves for another field.
        w.txtComentario->setFocus();
        QVERIFY(!w.cmdColor->isEnabled() && !w.cmdAplicar->isEnabled());
    }

    void tamanos()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        QCOMPARE(w.TamanoActual(), 0);
        QCOMPARE(w.sprPlanoAlta->MaxCols(), 5);
        QCOMPARE(w.sprPlanoAlta->MaxRows(), 15);
        w.optGrande->click();
        QCOMPARE(w.TamanoActual(), 2);
        for (vaSpread* g : {w.sprPlanoAlta, w.sprPlanoBaja}) {
            QCOMPARE(g->MaxCols(), 9);
            QCOMPARE(g->MaxRows(), 24);
            QCOMPARE(g->ColWidth(9), 3.25);
        }
        Butaca(w, w.sprPlanoAlta, 7, 3, "40", "CAM");
        // Seat 40 in column 7 fits in the large and middle sizes but not in the normal one with 5
        // columns; seat 41 in column 2 fits in all three and has to survive every change.
        Butaca(w, w.sprPlanoAlta, 2, 3, "41");
        QCOMPARE(w.ClaseDeCelda(w.sprPlanoAlta, 8, 24), Clase::Vacia);
        // Back to "Normal": it asks first; No keeps everything.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        w.optNormal->click();
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados().first().contains("se perderán"));
        // "No" has to undo the click as well: the large option is checked again, so the buttons
        // keep showing the real size.
        QCOMPARE(w.TamanoActual(), 2);
        QVERIFY(w.optGrande->isChecked());
        QCOMPARE(w.sprPlanoAlta->GetText(7, 3), QString("40"));
        // "Intermedia" holds column 7: no question.
        Pruebas::LimpiarGanchos();
        w.optIntermedia->click();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(w.sprPlanoAlta->MaxCols(), 7);
        QCOMPARE(w.sprPlanoAlta->GetText(7, 3), QString("40"));
        // Yes loses the seat of column 7, and its class.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w.optNormal->click();
        QCOMPARE(w.TamanoActual(), 0);
        QCOMPARE(w.sprPlanoAlta->MaxCols(), 5);
        QCOMPARE(w.sprPlanoAlta->MaxRows(), 15);
        QCOMPARE(w.sprPlanoAlta->GetText(2, 3), QString("41"));
        // Growing again shows whether the seat of column 7 was really dropped. A shrink that just
        // hid the column would bring back its number or its class here.
        w.optGrande->click();
        QCOMPARE(w.sprPlanoAlta->GetText(7, 3), QString());
        QCOMPARE(w.CalidadDeCelda(w.sprPlanoAlta, 7, 3), QString());
        QCOMPARE(w.ClaseDeCelda(w.sprPlanoAlta, 7, 3), Clase::Vacia);
        // A hidden lower deck is not asked about.
        Pruebas::LimpiarGanchos();
        // The text sits in the last cell of the large size, which the normal size cuts off. With a
        // single deck in use, the lower grid's contents are no reason to ask.
        w.sprPlanoBaja->SetText(9, 24, "X");
        w.optNormal->click();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // Every size, with one deck or two, fits the 1366 x 768 screen with its
    // frame, the commands in sight.
    void cabeEnLaPantallaEnCadaTamano_data()
    {
        QTest::addColumn<int>("tamano");
        QTest::addColumn<bool>("doble");
        // Three sizes by two layouts give six cases, tagged from "0 simple" to "2 doble".
        for (int tamano = 0; tamano < 3; ++tamano)
            for (bool doble : {false, true})
                QTest::addRow("%d %s", tamano, doble ? "doble" : "simple") << tamano << doble;
    }
    void cabeEnLaPantallaEnCadaTamano()
    {
        QFETCH(int, tamano);
        QFETCH(bool, doble);
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        const QRect area = w.screen()->availableGeometry();
        // The user has moved it down to the screen's edge before growing it.
        w.move(w.x(), area.bottom() + 1 - w.geometry().marginsAdded(w.Marco()).height());
        // The order follows the numbers TamanoActual gives: 0 normal, 1 intermediate, 2 large.
        QRadioButton* opciones[] = {w.optNormal, w.optIntermedia, w.optGrande};
        opciones[tamano]->click();
        w.chkDoble->setChecked(doble);
        // Lets the pending layout and resize events run; measured earlier, the window could still
        // have its old size.
        QCoreApplication::processEvents();
        QCOMPARE(Pruebas::FueraDelArea(w), QString());
        for (QPushButton* b : {w.cmdAceptar, w.cmdCancelar, w.cmdAplicarTodo})
            QVERIFY(w.rect().contains(QRect(b->mapTo(&w, QPoint()), b->size())));
    }

    // The name shows whole: the eight characters typed into a new map, the
    // widest ones too, and the longer name a stored map has.
    void elNombreSeLeeEntero_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");   // typed into a new map; empty: the stored one
        QTest::newRow("ocho mayúsculas anchas") << "A" << "" << "MWMWMWMW";
        QTest::newRow("el nombre guardado, al modificar") << "M" << "3" << "";
        QTest::newRow("el nombre guardado, al consultar") << "C" << "41" << "";
    }
    void elNombreSeLeeEntero()
    {
        QFETCH(QString, opcion);
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        Disenador d;
        QVERIFY(d.Abrir(opcion, codigo));
        frmPlanoMicro3& w = *d.w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The stored name is read from the database so that the test follows the demo data. It
        // must be longer than the eight characters a user can type, or the row would prove nothing
        // new.
        if (nombre.isEmpty()) {
            nombre = d.a.servidor.ConsultarSql("SELECT Descripcion FROM Distribuciones WHERE Empresa = 'ZOL' AND Distribucion = " + codigo);
            QVERIFY(nombre.size() > 8);
        } else {
            QVERIFY(Usuario::Escribir(w.txtDescripcion, nombre));
            QVERIFY(Usuario::Tab());
        }
        QCOMPARE(w.txtDescripcion->text(), nombre);
        QStyleOptionFrame marco;
        marco.initFrom(w.txtDescripcion);
        // Asks the style for the room left for text inside the field's frame, since the width of
        // the whole widget would include the border. A name 70 pixels wide needs 74 of that room.
        const QRect texto = w.txtDescripcion->style()->subElementRect(QStyle::SE_LineEditContents, &marco, w.txtDescripcion);
        const int necesita = w.txtDescripcion->fontMetrics().horizontalAdvance(nombre) + 4;
        QVERIFY2(texto.width() >= necesita, qPrintable(QStringLiteral("%1 of %2 px").arg(texto.width()).arg(necesita)));
    }

    void dosPisos()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        QCOMPARE(w.fraAlta->title(), QString("Plano Planta Unica"));
        QVERIFY(!w.fraBaja->isVisibleTo(&w));
        w.chkDoble->click();
        QCOMPARE(w.fraAlta->title(), QString("Plano Planta Alta"));
        QVERIFY(w.fraBaja->isVisibleTo(&w));
        Butaca(w, w.sprPlanoBaja, 1, 1, "50");
        // The lower deck's count is set by hand so that hiding the deck can be seen to bring it to
        // 0. The drawing itself is kept, and the deck can be shown again without loss.
        w.numPiso2->SetValor(3);
        w.chkDoble->click();
        QVERIFY(!w.fraBaja->isVisibleTo(&w));
        QCOMPARE(w.fraAlta->title(), QString("Plano Planta Unica"));
        QCOMPARE(w.numPiso2->Valor(), 0);
        QCOMPARE(w.sprPlanoBaja->GetText(1, 1), QString("50"));   // kept while hidden
    }

    // A seat drawn, then another map chosen from the designer's list: asked
    // about once; "No" keeps the drawing and the list as it was; "Sí" opens
    // the chosen map with nothing left to ask about.
    void otroPlanoDeLaListaPreguntaAntes()
    {
        Disenador d;
        // The map has to exist before the designer opens, and conCombo has to be set by then too,
        // or the list would not offer it.
        PlanosDePrueba::Crear(d.a, 85, "A,1,1,1;A,1,2,2");
        d.w->conCombo = true;
        d.a.app.Empresa = QStringLiteral("ZOL");   // the map chosen opens in the session's company
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        QVERIFY(Usuario::Mostrar(&w));
        const int i = w.cboDistribucion->findText(QStringLiteral("85"), Qt::MatchStartsWith);
        QVERIFY2(i >= 0, "the list lacks the map just made");
        const QString otro = w.cboDistribucion->itemText(i);
        Butaca(w, w.sprPlanoAlta, 3, 3, "9");
        QVERIFY(w.HayCambiosSinGuardar());

        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        // The refused choice puts the list back to no selection, index -1, so it does not name a
        // map that is not the one on screen.
        QVERIFY(!Usuario::ElegirDeLista(w.cboDistribucion, otro));   // refused: the list shows what it showed
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        QCOMPARE(w.cboDistribucion->currentIndex(), -1);
        QCOMPARE(w.sprPlanoAlta->GetText(3, 3), QString("9"));
        QCOMPARE(w.Opcion, QString("A"));

        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::ElegirDeLista(w.cboDistribucion, otro));
        // One message again and not two: taking the recorded texts also empties the record, so
        // each answer is counted on its own.
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{Ventana::DeseaContinuar().Texto});
        // Choosing a map turns the designer from adding (A) to modifying (M). Seat 9 is gone with
        // the old drawing, and the two seats counted are those of map 85.
        QCOMPARE(w.Opcion, QString("M"));
        QCOMPARE(w.txtCodigo->text(), QString("85"));
        QCOMPARE(w.sprPlanoAlta->GetText(3, 3), QString());
        QCOMPARE(w.numAsientos->Valor(), 2);
        QVERIFY(!w.HayCambiosSinGuardar());
    }

    // The seat counters follow every seat typed, moved, deleted or binned on
    // either deck, fixtures and non-seat texts aside; a hidden lower deck
    // counts none; a stored map opens with its seats counted.
    void contadoresSiguenLosAsientos()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        vaSpread* alta = w.sprPlanoAlta;
        vaSpread* baja = w.sprPlanoBaja;
        // Joins the three counters in one text, such as "2+1=3", so that each check covers both
        // decks and the total at once.
        const auto cuenta = [&] {
            return QStringLiteral("%1+%2=%3").arg(w.numPiso1->Valor()).arg(w.numPiso2->Valor()).arg(w.numAsientos->Valor());
        };
        QCOMPARE(cuenta(), QString("0+0=0"));
        Butaca(w, alta, 1, 1, "1");
        QCOMPARE(cuenta(), QString("1+0=1"));
        Butaca(w, alta, 2, 1, "2");
        Butaca(w, alta, 2, 1, "7");   // renumbered: still one seat
        QCOMPARE(cuenta(), QString("2+0=2"));
        w.chkDoble->click();
        Butaca(w, baja, 1, 1, "3");
        Butaca(w, baja, 2, 1, "4");
        QCOMPARE(cuenta(), QString("2+2=4"));
        SoltarAgregado(w, 3, baja, 3, 1);   // a fixture is no seat
        QVERIFY(Escribir(alta, 3, 1, "0"));   // nor a number that is no seat
        QCOMPARE(cuenta(), QString("2+2=4"));
        Arrastrar(alta, 2, 1, baja, 4, 4);
        // Seat 7 leaves the upper deck and joins the lower: 2+2 becomes 1+3. A move changes the
        // two deck counts by one each and never the total.
        QCOMPARE(cuenta(), QString("1+3=4"));
        Arrastrar(baja, 1, 1, alta, 5, 5);
        QCOMPARE(cuenta(), QString("2+2=4"));
        Arrastrar(baja, 2, 1, baja, 2, 3);   // within a deck
        QCOMPARE(cuenta(), QString("2+2=4"));
        baja->SetActiveCell(2, 3);
        QTest::keyClick(baja, Qt::Key_Delete);
        QCOMPARE(cuenta(), QString("2+1=3"));
        Presionar(alta, 5, 5);
        QVERIFY(Plataforma::Arrastre::EnCurso());
        QTest::mouseRelease(w.picBorrar, Qt::LeftButton, {}, w.picBorrar->rect().center());
        QCOMPARE(cuenta(), QString("1+1=2"));
        QVERIFY(Escribir(alta, 1, 1, "0"));   // typed over a seat
        QCOMPARE(cuenta(), QString("0+1=1"));
        // Hiding the lower deck takes its seat out of the count but not out of the drawing, so the
        // next click brings back the same 0+1 without typing anything.
        w.chkDoble->click();
        QCOMPARE(cuenta(), QString("0+0=0"));
        w.chkDoble->click();
        QCOMPARE(cuenta(), QString("0+1=1"));

        PlanosDePrueba::Crear(d.a, 86, "A,1,1,1;A,1,2,2;A,2,1,Esc;B,1,1,3;B,1,2,4;B,2,2,5", 2);
        // A second designer opened directly, with its fields set before Design, which reads them
        // to find the map. Its cells are two seats and a staircase above and three seats below, so
        // it must open with 2+3=5 before any edit.
        frmPlanoMicro3 m;
        m.Opcion = "M";
        m.Empresa = "ZOL";
        m.Distribucion = "86";
        QVERIFY(m.Design());
        QCOMPARE(QStringLiteral("%1+%2=%3").arg(m.numPiso1->Valor()).arg(m.numPiso2->Valor()).arg(m.numAsientos->Valor()),
                 QString("2+3=5"));
    }
};

ZOLM_PRUEBA(PruebaDisenadorPlano)
#include "tst_frmPlanoMicro3.moc"
