/*
 * Finds the controls of a window that would take an edit and makes one edit on each through the
 * simulated input of `Usuario`. `Entradas` picks them by type and state; `Editar` goes through the
 * types again, chooses a value unlike the present one and sends the clicks and keys. Success is
 * judged by comparing `Valor` before and after, so the helpers that choose a value must avoid the
 * current one. Both functions expect the window to be shown.
 */
#include "CambiosDelUsuario.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "Usuario.h"
#include "platform/CampoNumerico.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/CalendarioMeses.h"
#include "ui/Ventana.h"

namespace CambiosDelUsuario {

namespace {
namespace CambiosDelUsuarioInterno {

// A line edit of a combo, a spin box or a list's cell belongs to it.
bool DeOtroControl(const QWidget* w)
{
    // The search for children is recursive and also finds these inner fields; without this test
    // the same control would be listed twice.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const vaSpread*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

bool CeldaEditable(const vaSpread* g, int col, int fila)
{
    if (g->Editable(col, fila))
        return true;
    const EstiloCelda e = g->Efectivo(col, fila);
    // A tick box may not count as editable and still answer a click, provided it is unlocked and
    // the list is in one of these two modes.
    const ModoOperacion modo = g->OperationMode();
    return e.tipo == TipoCelda::Casilla && !e.bloqueada && (modo == ModoOperacion::Normal || modo == ModoOperacion::Fila);
}

// The first cell of the list the user may edit, among the first rows.
bool PrimeraCelda(const vaSpread* g, int* col, int* fila)
{
    // Rows and columns count from 1. Hidden rows use up the limit of 40 too, and when no cell is
    // found `col` and `fila` stay untouched.
    for (int f = 1; f <= std::min(g->MaxRows(), 40); ++f) {
        if (g->RowHidden(f))
            continue;
        for (int c = 1; c <= g->MaxCols(); ++c) {
            if (!g->ColHidden(c) && CeldaEditable(g, c, f)) {
                *col = c;
                *fila = f;
                return true;
            }
        }
    }
    return false;
}

// Another date or time than the field's, in its format and range.
QString OtraFecha(const fpDateTime* f)
{
    const QString formato = f->Formato();
    // A format without a day is taken as a time alone.
    if (!formato.contains(QLatin1String("dd"))) {
        const QTime hora = f->Hora().isValid() ? f->Hora() : QTime(10, 0);
        // Moves by 61 minutes, so that both hour and minute change, and turns back from 22 on to
        // stay within the day: 21:59 gives 23:00, 22:00 gives 20:59.
        return hora.addSecs(hora.hour() >= 22 ? -3660 : 3660).toString(formato);
    }
    // The next day, or the day before when that passes the maximum. An empty field starts from
    // tomorrow, or from the maximum if that comes sooner. Where minimum and maximum are the same
    // day no other date exists, and the edit ends up reported as no change.
    QDate dia = f->Fecha().isValid() ? f->Fecha().addDays(1) : RelojSistema::Hoy().addDays(1);
    if (dia > f->Maximo())
        dia = f->Fecha().isValid() ? f->Fecha().addDays(-1) : f->Maximo();
    if (dia < f->Minimo())
        dia = f->Minimo();
    return QDateTime(dia, f->Hora().isValid() ? f->Hora() : QTime(0, 0)).toString(formato);
}

// A day in sight the user may pick or let go.
QDate DiaEnVista(const CalendarioMeses* c)
{
    // Looks through 120 days, starting 40 before the current date but not before the first one
    // allowed: from 25 March 2024 that is 14 February to 12 June. Without a current date it starts
    // at the first date. An empty rectangle means the day is not drawn, so there is nowhere to
    // click.
    const QDate desde = std::max(c->FechaActual().addDays(-40), c->PrimeraFecha());
    for (QDate d = c->FechaActual().isValid() ? desde : c->PrimeraFecha(); d.isValid() && d <= c->UltimaFecha() && d < desde.addDays(120);
         d = d.addDays(1))
        if (c->SeleccionHabilitada() && c->DiaHabilitado(d) && !c->RectanguloDia(d).isEmpty())
            return d;
    return {};
}

// The field's text replaced as a user replaces it: a click into it, its
// text selected from the end back to the start, the new text typed (no
// Ctrl+A: some windows answer it as a command of their own).
bool Reemplazar(QLineEdit* campo, const QString& texto)
{
    if (!Usuario::Clic(campo))
        return false;
    // When the click already left the whole text selected, the keys are not needed.
    if (campo->selectedText() != campo->text() || campo->text().isEmpty())
        if (!Usuario::Tecla(QKeySequence(Qt::Key_End)) || !Usuario::Tecla(QKeySequence(QStringLiteral("Shift+Home"))))
            return false;
    return Usuario::Teclear(texto);
}

// Any value but "1" becomes "1", and "1" becomes "2", so the result always differs from what was
// there.
QString OtroNumero(const QString& valor) { return valor.trimmed() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"); }

bool EditarCelda(vaSpread* g, int col, int fila)
{
    const EstiloCelda e = g->Efectivo(col, fila);
    const QString antes = g->GetText(col, fila);
    switch (e.tipo) {
    case TipoCelda::Casilla:
        return Usuario::ClicCelda(g, col, fila);
    case TipoCelda::Combo: {
        // The items come in one string separated by tabs; the first that is neither empty nor the
        // present one is picked. A combo without such an item cannot be edited.
        for (const QString& item : e.listaCombo.split(u'\t'))
            if (!item.isEmpty() && item != antes)
                return Usuario::ElegirEnCelda(g, col, fila, item);
        return false;
    }
    case TipoCelda::Fecha: {
        // Only the first ten characters are read, so a time after the date does not matter; a cell
        // with no readable date starts from today.
        const QDate dia = QDate::fromString(antes.left(10), QStringLiteral("dd/MM/yyyy"));
        return Usuario::EscribirEnCelda(g, col, fila, (dia.isValid() ? dia : RelojSistema::Hoy()).addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    }
    case TipoCelda::Hora:
        return Usuario::EscribirEnCelda(g, col, fila, antes.startsWith(QLatin1String("10")) ? QStringLiteral("11:00") : QStringLiteral("10:00"));
    default:
        return Usuario::EscribirEnCelda(g, col, fila, OtroNumero(antes));
    }
}

} // namespace CambiosDelUsuarioInterno
} // namespace

QString Entrada::Nombre() const
{
    // The pointer clears itself when the widget is destroyed, so an entry may safely be named
    // after its window has gone.
    if (!Control)
        return QStringLiteral("(gone)");
    QString nombre = Control->objectName().isEmpty() ? QString::fromLatin1(Control->metaObject()->className()) : Control->objectName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(Control.data()))
        nombre += QStringLiteral(" \"") + b->text() + u'"';
    // Real rows start at 1, so 0 marks an entry that is not a cell.
    if (Fila > 0)
        nombre += QStringLiteral(" (%1, %2)").arg(Col).arg(Fila);
    return nombre;
}

QString Entrada::Valor() const
{
    QWidget* w = Control.data();
    if (auto* g = qobject_cast<vaSpread*>(w))
        return g->GetText(Col, Fila);
    if (auto* l = qobject_cast<QLineEdit*>(w))
        return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    // The whole selection is written out, so adding or removing a single day changes the value.
    if (auto* c = qobject_cast<CalendarioMeses*>(w)) {
        QStringList dias;
        for (const QDate& d : c->Seleccionados())
            dias << d.toString(Qt::ISODate);
        return dias.join(u' ');
    }
    return {};
}

QList<Entrada> Entradas(Ventana* ventana)
{
    namespace I = CambiosDelUsuarioInterno;
    QList<Entrada> entradas;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        // The children of a dialog owned by this window are found too; `window()` tells them
        // apart.
        if (w->window() != ventana || !w->isVisible() || !w->isEnabled())
            continue;
        bool es = false;
        Entrada e{w};
        // Date and numeric fields enter through this branch as well, being line edits. A radio
        // button already checked is left out further down, since pressing it would change nothing.
        if (auto* l = qobject_cast<QLineEdit*>(w))
            es = !l->isReadOnly() && !I::DeOtroControl(l);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            es = c->isEditable() || c->count() > 1;
        else if (qobject_cast<QCheckBox*>(w))
            es = true;
        else if (auto* r = qobject_cast<QRadioButton*>(w))
            es = !r->isChecked();
        else if (auto* g = qobject_cast<vaSpread*>(w))
            es = I::PrimeraCelda(g, &e.Col, &e.Fila);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            es = !t->isReadOnly();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            es = !t->isReadOnly();
        else if (auto* c = qobject_cast<CalendarioMeses*>(w))
            es = I::DiaEnVista(c).isValid();
        if (es)
            entradas << e;
    }
    return entradas;
}

bool Editar(const Entrada& entrada)
{
    namespace I = CambiosDelUsuarioInterno;
    QWidget* w = entrada.Control.data();
    if (!w)
        return false;
    const QString antes = entrada.Valor();
    bool hecho = false;
    // The derived fields must be tried before the plain `QLineEdit`; otherwise a date field would
    // be given "1" or "2".
    if (auto* g = qobject_cast<vaSpread*>(w)) {
        hecho = I::EditarCelda(g, entrada.Col, entrada.Fila);
    } else if (auto* f = qobject_cast<fpDateTime*>(w)) {
        hecho = I::Reemplazar(f, I::OtraFecha(f)) && Usuario::Tab();
    } else if (auto* n = qobject_cast<CampoNumerico*>(w)) {
        hecho = I::Reemplazar(n, I::OtroNumero(n->Value())) && Usuario::Tab();
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
        hecho = I::Reemplazar(l, I::OtroNumero(l->text())) && Usuario::Tab();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Goes on to the next item when one cannot be picked, and stops at the first success.
        for (int i = 0; i < c->count() && !hecho; ++i)
            if (i != c->currentIndex() && !c->itemText(i).trimmed().isEmpty() && c->itemText(i) != c->currentText())
                hecho = Usuario::ElegirDeLista(c, c->itemText(i)) && Usuario::Tab();
        // An editable combo with no other item to offer is typed into instead.
        if (!hecho && c->isEditable())
            hecho = c->lineEdit() && I::Reemplazar(c->lineEdit(), I::OtroNumero(c->currentText())) && Usuario::Tab();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        hecho = Usuario::Pulsar(b);
    } else if (auto* c = qobject_cast<CalendarioMeses*>(w)) {
        const QDate dia = I::DiaEnVista(c);
        hecho = dia.isValid() && Usuario::Clic(c, c->RectanguloDia(dia).center(), Qt::ControlModifier);
    } else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
        hecho = Usuario::Clic(w) && Usuario::Teclear(QStringLiteral("x"));
    }
    Usuario::Asentar();
    // The edit itself may destroy the control. It is checked again because `Valor` would then be
    // empty, and that would pass for a change.
    return hecho && entrada.Control && entrada.Valor() != antes;
}

} // namespace CambiosDelUsuario
