#pragma once
// Text input field: refuses a set of characters while typing or pasting and
// can turn typed letters into capitals.

#include <QLineEdit>

class fpText : public QLineEdit {
    Q_OBJECT
public:
    explicit fpText(QWidget* padre = nullptr);

    // Characters the user cannot type or paste.
    QString CaracteresRechazados() const { return m_rechazados; }
    void SetCaracteresRechazados(const QString& caracteres);

    // Typed letters become capitals (the Windows code page's capitals).
    bool Mayusculas() const { return m_mayusculas; }
    void SetMayusculas(bool mayusculas);

private:
    QString m_rechazados;
    bool m_mayusculas = false;
};
