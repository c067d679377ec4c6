#pragma once
// Date and time input field. The format is a date ("dd/MM/yyyy", the
// default), a date and time ("dd/MM/yyyy HH:mm"), or a time ("HH:mm:ss");
// while focused, digits are typed into the slots of the format. Focus, by
// the keyboard, and a click select the whole field, so typing replaces it.
// The field takes a value only when its text is a whole accepted value (or
// no value at all): leaving it, or pressing Enter or a shortcut, with a text
// that is not (a date that does not exist, outside the accepted range of
// 1900 to 2049 unless set, or typed halfway) says so once and keeps the focus
// and the text as typed; a click that would have left it does nothing else
// (SalidaCampo). Moving between the field and the rest of the window changes
// no value, so it signals no change of text. The text changes with every key;
// ValorCambiado says that the value it holds changed (a text typed halfway,
// or one that is no date, changes none).
// F4 or Alt+Down drops down a month calendar with the field's day and month names.

#include <QDate>
#include <QLineEdit>
#include <QStringList>
#include <QTime>
#include <optional>

#include "SalidaCampo.h"

class fpDateTime : public QLineEdit, public Plataforma::CampoConSalida {
    Q_OBJECT
public:
    explicit fpDateTime(QWidget* padre = nullptr);

    QString Formato() const { return m_formato; }
    void SetFormato(const QString& formato);

    QDate Minimo() const { return m_minimo; }
    QDate Maximo() const { return m_maximo; }
    void SetRango(const QDate& minimo, const QDate& maximo);

    // True when the field holds no value.
    bool Vacio() const { return !m_hora.isValid(); }
    // The date (null when empty or for a time field) and the time of day.
    QDate Fecha() const { return m_fecha; }
    QTime Hora() const { return m_hora; }
    // A null date (for a date field) or a null time (for a time field) empties
    // the field; false, and no change, for a value outside the range.
    bool SetFecha(const QDate& fecha, const QTime& hora = QTime(0, 0));

    // The value in the field's format; empty when there is none.
    QString Value() const;
    // Takes a text in the field's format (a date alone also fills a date-time
    // field). Empty text and "01/01/1900" empty the field; false, and no
    // change, for a text that is not an accepted value.
    bool SetValue(const QString& valor);

    // Day names (Sunday first) and month names (January first) of the calendar.
    QStringList NombresDiasCortos, NombresDiasLargos, NombresMesesCortos, NombresMesesLargos;

    // Drops down the month calendar of a date field; null for a time field.
    class CalendarioFp* AbrirCalendario();

    QString MotivoSalida() const override;
    QLineEdit* Campo() override { return this; }

Q_SIGNALS:
    void ValorCambiado();
    // The user chose a day on the drop-down calendar (typed text says textEdited).
    void ElegidaEnCalendario();

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    struct ValorFp {
        QDate fecha;
        QTime hora;
    };
    bool TieneFecha() const;
    bool Acepta(const ValorFp& valor) const;
    // Empty ValorFp (invalid time) for a text without digits; nullopt when it is not a value.
    std::optional<ValorFp> Interpretar(const QString& texto) const;
    // False when the field held that value already.
    bool Tomar(const ValorFp& valor);
    // avisar: a change of the value, signalled as a change of text.
    void Mostrar(bool avisar = true);
    // Takes the text when it is a whole accepted value; false when it is not.
    bool TomarTexto();
    // What the message says of a text that is not a value of this field.
    QString MotivoRechazo() const;

    QString m_formato;
    QDate m_minimo;
    QDate m_maximo;
    QDate m_fecha;
    QTime m_hora;
    QPoint m_presion;
    bool m_atajoRetenido = false;   // a shortcut's key comes to be refused
};
