/*
 * Filters what a user types or pastes into a plain text box before it reaches the document. Key
 * presses and pasted text both go through Admitido, and what it returns is inserted at the caret.
 * Text the window sets through SetTexto skips that filter, and Agregar checks only the length.
 */
#include "CuadroTexto.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

CuadroTexto::CuadroTexto(QWidget* padre) : QPlainTextEdit(padre)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void CuadroTexto::SetLargoMaximo(int largo) { m_largo = largo; }

void CuadroTexto::SetBloqueado(bool bloqueado)
{
    // setReadOnly resets the interaction flags to its own choice, so the flags are set after it;
    // the other way round a locked box would lose selection by keyboard.
    setReadOnly(bloqueado);
    setTextInteractionFlags(bloqueado ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                      : Qt::TextEditorInteraction);
}

void CuadroTexto::SetTexto(const QString& texto)
{
    setPlainText(texto);
    moveCursor(QTextCursor::End);
}

bool CuadroTexto::Agregar(const QString& texto)
{
    // The limit applies to the whole result: with a limit of 100 and 95 characters there, 5 more
    // are taken and 6 are refused. Refused characters are not looked for here.
    const QString nuevo = toPlainText() + texto;
    if (m_largo > 0 && nuevo.size() > m_largo)
        return false;
    SetTexto(nuevo);
    return true;
}

QString CuadroTexto::Admitido(const QString& texto) const
{
    QString limpio;
    limpio.reserve(texto.size());
    for (QChar c : texto) {
        if (m_rechazados.contains(c))
            continue;
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            // A carriage return is dropped even where breaks are taken, so a pasted "\r\n" gives
            // one break, not two.
            if (!m_saltos || c == u'\r')
                continue;
            c = u'\n';
        }
        limpio += c;
    }
    if (m_largo > 0) {
        // The selection counts as room because the insertion replaces it: limit 100, 98
        // characters, 3 of them selected, leaves 5. Text set by the window may already pass the
        // limit; the negative room then becomes 0.
        const int lugar = m_largo - int(toPlainText().size()) + int(textCursor().selectedText().size());
        limpio.truncate(std::max(0, lugar));
    }
    return limpio;
}

void CuadroTexto::keyPressEvent(QKeyEvent* e)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !m_saltos) {
        // A typed line break is taken out again: nothing changes.
        e->accept();
        return;
    }
    const QString texto = enter ? QStringLiteral("\n") : e->text();
    // Backspace, arrows and shortcuts are not writing and go on to the base class; a paste by
    // keyboard comes back through insertFromMimeData.
    const bool escribe = !texto.isEmpty() && (enter || texto.at(0).isPrint())
                         && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (escribe) {
        const QString admitido = Admitido(texto);
        if (admitido.isEmpty()) {
            e->accept();
            return;
        }
        insertPlainText(admitido);
        ensureCursorVisible();
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

bool CuadroTexto::canInsertFromMimeData(const QMimeData* origen) const
{
    return origen->hasText() && !isReadOnly();
}

void CuadroTexto::insertFromMimeData(const QMimeData* origen)
{
    if (!origen->hasText())
        return;
    const QString admitido = Admitido(origen->text());
    if (!admitido.isEmpty())
        insertPlainText(admitido);
}

#include "moc_CuadroTexto.cpp"
