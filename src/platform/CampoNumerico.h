#pragma once
// Base of the numeric input fields: while focused the field shows the plain
// number ("1234.5"), otherwise its formatted form ("1,234.50"). Only digits,
// one leading minus and up to Decimales() decimals can be typed; every edit
// updates the value at once, so the value is current even while typing.

#include <QLineEdit>

class CampoNumerico : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoNumerico(QWidget* padre = nullptr);

    int Decimales() const { return m_decimales; }
    void SetDecimales(int decimales);
    bool Miles() const { return m_miles; }
    void SetMiles(bool miles);

    // The value as text with "." decimals and no thousands separator.
    virtual QString Value() const = 0;
    // Takes a value written with "." decimals ("$", "," and blanks are
    // ignored, an empty text is 0); false (and no change) when the text is not
    // a number the field can hold.
    bool SetValue(const QString& valor);

    // Bounds of what the user types and SetValue takes: a text whose number
    // lies above the maximum (or below a minimum of 0 or less) is refused as
    // it is typed or pasted. Unbounded by default.
    void SetRango(double minimo, double maximo);

    // Whether a typed text (without "$", "," and blanks) may stand in the field.
    virtual bool Admite(const QString& limpio) const;

protected:
    virtual QString TextoMostrado() const = 0;
    virtual QString TextoEdicion() const = 0;
    // Takes the number of a text without "$", "," and blanks; false (and no
    // change) when it is not one the field can hold.
    virtual bool Interpretar(const QString& limpio) = 0;

    // Shows the value as the focus state asks.
    void Refrescar();

    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int m_decimales = 0;
    bool m_miles = true;
    bool m_acotado = false;
    double m_minimo = 0, m_maximo = 0;
};
