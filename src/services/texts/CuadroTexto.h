#pragma once
// The text box of the ticket texts: a wrapping box of a fixed number of
// characters that refuses a set of characters (typed or pasted) and, unless
// it takes line breaks, drops Enter. Typing or pasting past the limit keeps
// what fits; text the window appends is taken whole or not at all. Tab
// moves to the next control.

#include <QPlainTextEdit>

class CuadroTexto : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CuadroTexto(QWidget* padre = nullptr);

    int LargoMaximo() const { return m_largo; }
    void SetLargoMaximo(int largo);
    void SetCaracteresRechazados(const QString& caracteres) { m_rechazados = caracteres; }
    void SetSaltos(bool permitidos) { m_saltos = permitidos; }
    // No typing; the text can still be selected and copied.
    void SetBloqueado(bool bloqueado);

    QString Texto() const { return toPlainText(); }
    // The text as given (also by the window: it may be longer than the box
    // lets a user type); the caret at its end.
    void SetTexto(const QString& texto);
    // Appends at the end; false, and nothing changes, when the result would
    // pass the limit.
    bool Agregar(const QString& texto);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* origen) const override;
    void insertFromMimeData(const QMimeData* origen) override;

private:
    // What of the text may go in at the caret: refused characters (and line
    // breaks, when not taken) out, cut to the room left.
    QString Admitido(const QString& texto) const;

    int m_largo = 0;  // 0: no limit
    QString m_rechazados;
    bool m_saltos = false;
};
