/*
 * Turns steps such as a click, a typed text or a combo choice into Qt mouse and key events, and
 * checks on the way that each step could be done. Mouse steps go through Raton, which finds the
 * widget under the point and sends it a press with the release already queued; keys go through
 * Teclear and Tecla, which let QTest pick the receiver. Combo and grid steps are built from those
 * two paths and end by comparing the text now shown with the item asked for. The functions share
 * the event clock g_marca and lean on Asentar to drain events between steps, so the order of calls
 * matters: the window has to be active before keys are sent.
 */
#include "Usuario.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <memory>

#include "platform/vaSpread.h"

namespace Usuario {

namespace {

// Returns false so that a failing step can warn and leave in one statement, "return Falla(...)".
bool Falla(const QString& por)
{
    qWarning("Usuario: %s", qPrintable(por));
    return false;
}

// Accepts null, since the messages also name the focus widget and there may be none.
QString Nombre(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(nada)");
    const QString nombre = w->objectName();
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()), nombre);
}

// Whether a user can reach the control: it and its window are shown and it takes input.
QString Inalcanzable(const QWidget* w)
{
    // The answer is the reason the control is out of reach; an empty string means it can be used.
    // Callers test isEmpty() and hand the reason to Falla.
    if (!w)
        return QStringLiteral("no hay control");
    if (!w->isVisible())
        return Nombre(w) + QStringLiteral(" no está a la vista");
    if (!w->isEnabled())
        return Nombre(w) + QStringLiteral(" está deshabilitado");
    return {};
}

// Clock shared by the mouse events built here. Evento moves it on by 10 before stamping, so the
// first event carries 1010, the next 1020, and no two get the same time.
ulong g_marca = 1000;

// `botones` is the set of buttons held once the event has happened: a press includes its own
// button, a release passes none. `donde` is in the coordinates of `destino`; the global position
// is worked out from where the widget stands now.
std::unique_ptr<QMouseEvent> Evento(QWidget* destino, QEvent::Type tipo, QPoint donde, Qt::MouseButton boton,
                                    Qt::MouseButtons botones, Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    auto e = std::make_unique<QMouseEvent>(tipo, QPointF(donde), QPointF(destino->mapToGlobal(donde)), boton, botones,
                                           teclas, QPointingDevice::primaryPointingDevice());
    e->setTimestamp(g_marca += 10);
    return e;
}

// A press with its release already queued behind it, as the window system
// delivers a click: the press goes through the application as a spontaneous
// event (the focus follows it), and whatever the press's handlers pump
// reaches the release before the press is done.
void PresionarYSoltar(QWidget* destino, QEvent::Type tipo, QPoint donde, Qt::MouseButton boton,
                      Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    // postEvent takes ownership, hence release(). Should the press destroy `destino`, Qt drops the
    // events still posted to it, so the release never reaches a dead widget. The press itself is
    // sent directly and stays owned here.
    QCoreApplication::postEvent(destino, Evento(destino, QEvent::MouseButtonRelease, donde, boton, Qt::NoButton, teclas).release());
    const std::unique_ptr<QMouseEvent> presion = Evento(destino, tipo, donde, boton, boton, teclas);
    QSpontaneKeyEvent::setSpontaneous(presion.get());
    qApp->notify(destino, presion.get());
    // Delivers the release when no handler of the press pumped events and took it already.
    Asentar();
}

// The widget a click at `donde` reaches: the deepest visible child under the
// pointer, the topmost where children overlap (a grid's frozen panes over its
// viewport).
QWidget* Destino(QWidget* control, QPoint* donde)
{
    // `donde` is both input and output: whichever widget is returned, the point is left in that
    // widget's coordinates. When childAt finds nothing there but the point lies inside the
    // viewport, the search goes on from the viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control); area && !control->childAt(*donde)) {
        const QPoint enVista = area->viewport()->mapFrom(control, *donde);
        if (area->viewport()->rect().contains(enVista)) {
            control = area->viewport();
            *donde = enVista;
        }
    }
    if (QWidget* hijo = control->childAt(*donde)) {
        *donde = hijo->mapFrom(control, *donde);
        return hijo;
    }
    return control;
}

// A null point, which is also (0, 0), stands for the middle, so the top left pixel cannot be asked
// for. A 100 x 20 widget is clicked at (49, 9).
bool Raton(QWidget* control, QPoint donde, Qt::MouseButton boton, bool doble, Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    if (const QString por = Inalcanzable(control); !por.isEmpty())
        return Falla(por);
    if (donde.isNull())
        donde = control->rect().center();
    // Guarded because the handlers of the first click may delete the widget; the second press of a
    // double click is then skipped and the step still counts as done. A double click is sent as
    // press, release, double-click press, release.
    QPointer<QWidget> destino = Destino(control, &donde);
    PresionarYSoltar(destino, QEvent::MouseButtonPress, donde, boton, teclas);
    if (doble && destino)
        PresionarYSoltar(destino, QEvent::MouseButtonDblClick, donde, boton);
    return true;
}

// Looks in the places where QTest::sendKeyEvent seeks a receiver when it is given no widget. With
// none of them set QTest would assert, so callers ask first and fail with a message.
bool HayAQuienTeclear()
{
    return QWidget::keyboardGrabber() || QApplication::activePopupWidget() || QGuiApplication::focusWindow()
        || QApplication::focusWidget() || QApplication::activeWindow();
}

// Qt's key codes for Latin letters are those of the capitals, so 'g' becomes Key_G and 'ñ' becomes
// Key_Ntilde. A line break or a tab in a text turns into the real Return or Tab key.
Qt::Key TeclaDe(QChar c)
{
    switch (c.unicode()) {
    case '\n':
    case '\r':
        return Qt::Key_Return;
    case '\t':
        return Qt::Key_Tab;
    default:
        return Qt::Key(c.toUpper().unicode());
    }
}

// The letter after the caption's single "&", or none.
QChar Letra(const QString& texto)
{
    // "&&" is a literal ampersand and both characters are skipped: "A && &B" gives 'B'. The loop
    // stops one short of the end, so a trailing "&" gives none.
    for (qsizetype i = 0; i + 1 < texto.size(); ++i)
        if (texto.at(i) == u'&') {
            if (texto.at(i + 1) != u'&')
                return texto.at(i + 1);
            ++i;
        }
    return {};
}

// Scrolls the grid as a user does until the cell is in sight; its middle in the viewport.
bool CentroDeCelda(vaSpread* grilla, int col, int fila, QPoint* centro)
{
    if (const QString por = Inalcanzable(grilla); !por.isEmpty())
        return Falla(por);
    // Checked before the cell is measured or scrolled to: columns and rows count from 1 up to and
    // including MaxCols and MaxRows.
    if (col < 1 || fila < 1 || col > grilla->MaxCols() || fila > grilla->MaxRows())
        return Falla(QStringLiteral("la celda %1, %2 no está en %3 (%4 columnas, %5 filas)")
                         .arg(col).arg(fila).arg(Nombre(grilla)).arg(grilla->MaxCols()).arg(grilla->MaxRows()));
    if (grilla->ColHidden(col) || grilla->RowHidden(fila))
        return Falla(QStringLiteral("la celda %1, %2 de %3 está oculta").arg(col).arg(fila).arg(Nombre(grilla)));
    const QRect vista = grilla->viewport()->rect();
    // Measured anew on each call, because scrolling moves the cell. RectanguloCelda answers in the
    // grid's coordinates and the comparison is made in the viewport's.
    auto enVista = [&] {
        const QRect r = grilla->RectanguloCelda(col, fila);
        return QRect(grilla->viewport()->mapFrom(grilla, r.topLeft()), r.size());
    };
    if (!vista.contains(enVista().center())) {
        // Frozen rows and columns do not scroll, so they are left alone. The column test runs
        // after the row has moved and borrows the viewport's middle height, so that only the
        // horizontal position decides whether to scroll sideways.
        if (fila > grilla->RowsFrozen())
            grilla->SetTopRow(fila);
        if (col > grilla->ColsFrozen() && !vista.contains(QPoint(enVista().center().x(), vista.center().y())))
            grilla->SetLeftCol(col);
        Asentar();
    }
    // The cell is measured again after the scroll; if its middle is still outside the viewport, a
    // click there would land on something else, so the step fails.
    const QRect r = enVista();
    if (!vista.contains(r.center()))
        return Falla(QStringLiteral("la celda %1, %2 de %3 no se puede poner a la vista").arg(col).arg(fila).arg(Nombre(grilla)));
    *centro = r.center();
    return true;
}

// The item's index in the combo; -1, said why, when it lacks it.
int IndiceDe(const QComboBox* combo, const QString& item)
{
    const int indice = combo->findText(item, Qt::MatchExactly);
    if (indice < 0) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        Falla(QStringLiteral("%1 no tiene '%2' (tiene: %3)").arg(Nombre(combo), item, items.join(QStringLiteral(" | "))));
    }
    return indice;
}

// The combo's list opened by a click on its arrow, the item reached with
// the arrows and taken with Enter.
bool ElegirDeLaLista(QComboBox* combo, int indice)
{
    // Aims 6 pixels in from the right edge, at half height: (114, 12) in a combo of 120 x 24.
    if (!Clic(combo, QPoint(combo->width() - 6, combo->height() / 2)))
        return false;
    QAbstractItemView* lista = combo->view();
    if (!QTest::qWaitFor([lista] { return lista->isVisible(); }))
        return Falla(Nombre(combo) + QStringLiteral(" no abrió su lista con el clic"));
    // Presses one arrow at a time towards the item: from row 1 to row 4 takes three Downs, and
    // with no current row (-1) it starts downwards. The count of turns ends the walk after count()
    // + 1 keys if the current row never gets there, for instance when the list skips the item.
    for (int vueltas = 0; lista->isVisible() && lista->currentIndex().row() != indice && vueltas <= combo->count(); ++vueltas)
        if (!Tecla(QKeySequence(lista->currentIndex().row() < indice ? Qt::Key_Down : Qt::Key_Up)))
            return false;
    // True only says that the keys were delivered. Whether the right item was taken is for the
    // caller to check against currentText().
    return Tecla(QKeySequence(Qt::Key_Return));
}

} // namespace

// Handlers run in one pass may post further events, which the next pass picks up. The number of
// passes is fixed, so a timer that keeps firing cannot hold the caller here.
void Asentar()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QWidget* Foco() { return QApplication::focusWidget(); }
QWidget* VentanaActiva() { return QApplication::activeWindow(); }

bool Mostrar(QWidget* ventana)
{
    if (!ventana)
        return Falla(QStringLiteral("no hay ventana"));
    // Any widget inside the window will do, since the step works on its top level window.
    QWidget* w = ventana->window();
    if (!w->isVisible())
        w->show();
    w->raise();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        return Falla(Nombre(w) + QStringLiteral(" no llegó a ser la ventana activa"));
    Asentar();
    return true;
}

bool CajaDeCierre(QWidget* ventana)
{
    if (!ventana || !ventana->window()->isVisible())
        return Falla(Nombre(ventana) + QStringLiteral(" no está a la vista para cerrarla"));
    QPointer<QWidget> w = ventana->window();
    // Closing the QWindow sends the request through the platform window, so the widget's
    // closeEvent can still refuse it. QWidget::close serves a window that has no native handle.
    if (QWindow* nativa = w->windowHandle())
        nativa->close();
    else
        w->close();
    Asentar();
    return true;
}

bool Minimizar(QWidget* ventana)
{
    if (!ventana || !ventana->window()->isVisible())
        return Falla(Nombre(ventana) + QStringLiteral(" no está a la vista para minimizarla"));
    ventana->window()->showMinimized();
    Asentar();
    return true;
}

// showNormal clears a maximized or full screen state as well as the minimized one. Mostrar then
// makes the window active again, which keys need.
bool Restaurar(QWidget* ventana)
{
    if (!ventana)
        return Falla(QStringLiteral("no hay ventana"));
    ventana->window()->showNormal();
    return Mostrar(ventana);
}

bool Clic(QWidget* control, QPoint donde, Qt::KeyboardModifiers teclas) { return Raton(control, donde, Qt::LeftButton, false, teclas); }
bool DobleClic(QWidget* control, QPoint donde) { return Raton(control, donde, Qt::LeftButton, true); }
bool ClicDerecho(QWidget* control, QPoint donde) { return Raton(control, donde, Qt::RightButton, false); }

bool Teclear(const QString& texto)
{
    // The receiver is checked before each character, since a key may move the focus or close the
    // window halfway through the text. Only capitals are sent with Shift; other characters carry
    // their own text without it.
    for (const QChar c : texto) {
        if (!HayAQuienTeclear())
            return Falla(QStringLiteral("ningún control tiene el foco para teclear '%1'").arg(texto));
        const Qt::KeyboardModifiers mayuscula = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), TeclaDe(c), QString(c), mayuscula);
        Asentar();
    }
    return true;
}

bool Escribir(QWidget* campo, const QString& texto)
{
    if (!campo)
        return Falla(QStringLiteral("no hay campo"));
    if (!Clic(campo, QPoint(3, campo->height() / 2)))
        return false;
    // In a composite field the focus may land on an inner editor, so a focused descendant counts
    // as well. Without this check the text would go to whichever control kept the focus.
    if (!campo->hasFocus() && !campo->isAncestorOf(Foco()))
        return Falla(Nombre(campo) + QStringLiteral(" no tomó el foco con el clic (lo tiene ") + Nombre(Foco()) + ')');
    return Teclear(texto);
}

bool EscribirSobre(QWidget* campo, const QString& texto)
{
    if (!campo)
        return Falla(QStringLiteral("no hay campo"));
    if (!Clic(campo, QPoint(3, campo->height() / 2)))
        return false;
    if (!campo->hasFocus() && !campo->isAncestorOf(Foco()))
        return Falla(Nombre(campo) + QStringLiteral(" no tomó el foco con el clic (lo tiene ") + Nombre(Foco()) + ')');
    return Tecla(QKeySequence(QKeySequence::SelectAll)) && Teclear(texto);
}

bool Completar(QWidget* campo, const QString& texto) { return Escribir(campo, texto) && Tab(); }

bool Tecla(const QKeySequence& tecla)
{
    if (tecla.isEmpty())
        return Falla(QStringLiteral("tecla vacía"));
    // A sequence can hold several combinations, pressed in order, with the receiver checked again
    // before each.
    for (int i = 0; i < tecla.count(); ++i) {
        if (!HayAQuienTeclear())
            return Falla(QStringLiteral("ningún control tiene el foco para la tecla ") + tecla.toString());
        const QKeyCombination k = tecla[i];
        const char ascii = QTest::keyToAscii(k.key());
        QString texto = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
        if (k.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            texto = texto.toLower();
        else if (k.key() == Qt::Key_Delete)
            texto = QString(QChar(0x7f));   // the DEL character, as the desktop's keyboard gives it
        // A button's letter presses it as a click drawn for a moment: the click comes when it is let go.
        QList<QPointer<QAbstractButton>> botones;
        // The buttons are noted before the key is sent, as its handlers may delete some of them or
        // activate another window.
        if (k.keyboardModifiers() & Qt::AltModifier)
            if (QWidget* ventana = QApplication::activeWindow())
                for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
                    botones << b;
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), k.key(), texto, k.keyboardModifiers());
        Asentar();
        // A deleted button counts as released. Without Alt the list is empty, the condition holds
        // at once and nothing is waited for.
        const bool soltados = QTest::qWaitFor([&botones] {
            return std::none_of(botones.cbegin(), botones.cend(), [](const QPointer<QAbstractButton>& b) { return b && b->isDown(); });
        });
        if (!soltados)
            return Falla(QStringLiteral("un botón quedó presionado tras ") + tecla.toString());
        Asentar();
    }
    return true;
}

bool Tab() { return Tecla(QKeySequence(Qt::Key_Tab)); }
// Qt reports Shift+Tab from a keyboard as Key_Backtab with Shift held, so Key_Tab is not used
// here.
bool TabAtras() { return Tecla(QKeySequence(Qt::SHIFT | Qt::Key_Backtab)); }

bool Pulsar(QAbstractButton* boton)
{
    // A check box or a radio button is clicked on its box, as a user does:
    // the middle of one laid out wider than its text may lie outside it.
    const bool casilla = qobject_cast<QCheckBox*>(boton) != nullptr;
    if (casilla || qobject_cast<QRadioButton*>(boton)) {
        QStyleOptionButton opcion;
        opcion.initFrom(boton);
        opcion.text = boton->text();
        // The style places the box in the button's own coordinates, which are those Clic expects.
        // If it gives no valid rectangle, the click falls back to the middle.
        const QRect caja = boton->style()->subElementRect(
            casilla ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opcion, boton);
        if (caja.isValid())
            return Clic(boton, caja.center());
    }
    return Clic(boton);
}

bool PulsarConLetra(QAbstractButton* boton)
{
    if (const QString por = Inalcanzable(boton); !por.isEmpty())
        return Falla(por);
    // A caption "&Grabar" gives 'G' and so Alt+G. The key goes to the active window, not to this
    // button directly.
    const QChar letra = Letra(boton->text());
    if (letra.isNull())
        return Falla(Nombre(boton) + QStringLiteral(" no tiene letra en '") + boton->text() + '\'');
    return Tecla(QKeySequence(Qt::ALT | TeclaDe(letra)));
}

bool Elegir(QComboBox* combo, const QString& item)
{
    if (const QString por = Inalcanzable(combo); !por.isEmpty())
        return Falla(por);
    // Looked up before anything is clicked, so a text that is not in the list is never typed into
    // an editable combo.
    const int indice = IndiceDe(combo, item);
    if (indice < 0)
        return false;
    if (combo->isEditable()) {
        if (!EscribirSobre(combo->lineEdit(), item))
            return false;
    } else if (!ElegirDeLaLista(combo, indice)) {
        return false;
    }
    // Compared at the end because the steps before only prove that the input was delivered, not
    // that the combo took it.
    if (combo->currentText() != item)
        return Falla(QStringLiteral("%1 muestra '%2' en lugar de '%3'").arg(Nombre(combo), combo->currentText(), item));
    return true;
}

bool ElegirDeLista(QComboBox* combo, const QString& item)
{
    if (const QString por = Inalcanzable(combo); !por.isEmpty())
        return Falla(por);
    const int indice = IndiceDe(combo, item);
    if (indice < 0 || !ElegirDeLaLista(combo, indice))
        return false;
    if (combo->currentText() != item)
        return Falla(QStringLiteral("%1 muestra '%2' en lugar de '%3'").arg(Nombre(combo), combo->currentText(), item));
    return true;
}

bool ClicCelda(vaSpread* grilla, int col, int fila, Qt::KeyboardModifiers teclas)
{
    QPoint centro;
    // CentroDeCelda answers in viewport coordinates, so the point is mapped back to the grid.
    // Starting from the grid lets Destino find a frozen pane lying over the viewport.
    return CentroDeCelda(grilla, col, fila, &centro)
        && Raton(grilla, grilla->viewport()->mapTo(grilla, centro), Qt::LeftButton, false, teclas);
}

bool DobleClicCelda(vaSpread* grilla, int col, int fila)
{
    QPoint centro;
    return CentroDeCelda(grilla, col, fila, &centro) && DobleClic(grilla, grilla->viewport()->mapTo(grilla, centro));
}

bool EscribirEnCelda(vaSpread* grilla, int col, int fila, const QString& texto, const QKeySequence& fin)
{
    if (!ClicCelda(grilla, col, fila))
        return false;
    // Asked after the click, so a cell refused here has already been clicked.
    if (!grilla->Editable(col, fila))
        return Falla(QStringLiteral("la celda %1, %2 de %3 no se puede editar").arg(col).arg(fila).arg(Nombre(grilla)));
    return Teclear(texto) && Tecla(fin);
}

bool ElegirEnCelda(vaSpread* grilla, int col, int fila, const QString& item)
{
    QPoint centro;
    if (!CentroDeCelda(grilla, col, fila, &centro))
        return false;
    // The model counts from 0 and takes the row first: column 3, row 5 is index(4, 2). The editor
    // is looked up afresh at each use, as it may not exist until the click opens it.
    const QModelIndex lugar = grilla->model()->index(fila - 1, col - 1);
    const auto editor = [&] { return qobject_cast<QComboBox*>(grilla->indexWidget(lugar)); };
    // The list of an editor already open is opened on it; a closed cell's by its arrow.
    if (QComboBox* abierto = editor()) {
        if (!Clic(abierto))
            return false;
    } else {
        // This rectangle is already in the grid's coordinates and needs no mapping. A cell
        // starting at x = 100 and 80 wide has right() = 179 and is clicked at x = 175.
        const QRect celda = grilla->RectanguloCelda(col, fila);
        if (!Clic(grilla, QPoint(celda.right() - 4, celda.center().y())))
            return false;
    }
    QComboBox* combo = nullptr;
    // The editor and its list may appear some time after the click, so each try fetches the combo
    // again and also wants its list visible.
    if (!QTest::qWaitFor([&] {
            combo = editor();
            return combo && combo->view()->isVisible();
        }))
        return Falla(QStringLiteral("la celda %1, %2 de %3 no abrió una lista").arg(col).arg(fila).arg(Nombre(grilla)));
    const int indice = combo->findText(item, Qt::MatchExactly);
    if (indice < 0) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return Falla(QStringLiteral("la lista de la celda %1, %2 no tiene '%3' (tiene: %4)")
                         .arg(col).arg(fila).arg(item, items.join(QStringLiteral(" | "))));
    }
    QAbstractItemView* lista = combo->view();
    // The same bounded walk as in ElegirDeLaLista, repeated here because the list is already open
    // and another click on the arrow is not wanted.
    for (int vueltas = 0; lista->isVisible() && lista->currentIndex().row() != indice && vueltas <= combo->count(); ++vueltas)
        if (!Tecla(QKeySequence(lista->currentIndex().row() < indice ? Qt::Key_Down : Qt::Key_Up)))
            return false;
    if (!Tecla(QKeySequence(Qt::Key_Return)))
        return false;
    // Read from the grid and not from the combo, since Enter may have closed the editor; this also
    // proves that the value reached the cell.
    if (grilla->GetText(col, fila) != item)
        return Falla(QStringLiteral("la celda %1, %2 muestra '%3' en lugar de '%4'").arg(col).arg(fila).arg(grilla->GetText(col, fila), item));
    return true;
}

} // namespace Usuario
