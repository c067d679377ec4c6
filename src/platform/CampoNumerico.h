#pragma once
// Base of the numeric input fields: while focused the field shows the plain
// number ("1234.5"), otherwise its formatted form ("1,234.50"). Only digits,
// one leading minus and up to Decimales() decimals can be typed; every edit
// updates the value at once, so the value is current even while typing.
//
// Entering the field (by Tab or a click) selects all of it, and so does the
// first click on a value the user has not typed into, so what is typed
// replaces it; a "." typed where the text has one goes to the decimals. A
// number outside the field's bounds, or past what the field can hold (its
// capacity: the digits a money amount keeps exactly, a 32-bit whole
// number), can be typed, but the field cannot be left with it: Tab, a click
// elsewhere in the window, a shortcut or Enter show a message naming the
// bound, and the field keeps the typed text and the focus (Escape and
// closing the window still cancel it). No digit typed is ever dropped: only
// a decimal past Decimales() is refused as a key.

#include <QLineEdit>
#include <limits>

#include "SalidaCampo.h"

class CampoNumerico : public QLineEdit, public Plataforma::CampoConSalida {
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
    // a number the field can hold or lies outside its bounds.
    bool SetValue(const QString& valor);

    // Bounds of the value (see above). Unbounded by default.
    void SetRango(double minimo, double maximo);

    // Whether a typed text (without "$", "," and blanks) has the field's form.
    virtual bool Admite(const QString& limpio) const;

    // Whether the number of a typed text lies inside the bounds.
    bool DentroDelRango(const QString& limpio) const;
    // The largest and the smallest value the field takes: its bounds within its capacity.
    double Maximo() const;
    double Minimo() const;
    // Whether the user typed into the field since its value was last set.
    bool Editado() const { return m_editado; }
    // Why the typed text cannot leave the field (the bound it passes); empty when it can.
    QString Rechazo() const;
    // For an owner that ends the edit on a key of its own: true when the
    // field may be left; otherwise the field refuses it as on Tab.
    bool AceptarSalida();

    QString MotivoSalida() const override { return Rechazo(); }
    QLineEdit* Campo() override { return this; }

protected:
    virtual QString TextoMostrado() const = 0;
    virtual QString TextoEdicion() const = 0;
    // Takes the number of a text without "$", "," and blanks; false (and no
    // change) when it is not one the field can hold.
    virtual bool Interpretar(const QString& limpio) = 0;
    // What the field can hold at all, beside the bounds SetRango gives.
    virtual double MinimoPropio() const { return std::numeric_limits<double>::lowest(); }
    virtual double MaximoPropio() const { return std::numeric_limits<double>::max(); }
    // A capacity of that many whole digits with the field's decimals, all nines ("9999999999999.99").
    double NuevesEnteros(int enteros) const;
    // A bound written as the field shows its values.
    virtual QString Mostrar(double numero) const;

    // Shows the value as the focus state asks.
    void Refrescar();

    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The number a text without separators stands for ("", "-" and "." are 0).
    static double NumeroDe(const QString& limpio);
    bool EnRango(double numero) const;

    int m_decimales = 0;
    bool m_miles = true;
    bool m_acotado = false;
    double m_minimo = 0, m_maximo = 0;
    bool m_editado = false;          // the text is the user's, not the value's
    bool m_clicSelecciona = false;   // the next click selects the whole field (entered or set anew)
    bool m_clicDeEntrada = false;    // that click is under way
    bool m_atajoRetenido = false;    // a shortcut's key comes to be refused
};
