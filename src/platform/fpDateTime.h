#pragma once
// Date and time input field. The format is a date ("dd/MM/yyyy", the
// default), a date and time ("dd/MM/yyyy HH:mm"), or a time ("HH:mm:ss");
// while focused, digits are typed into the slots of the format. The field may be empty (no
// date); a date outside the accepted range (1900 to 2049 unless set) or one
// that does not exist is refused, and the field goes back to its value.
// F4 or Alt+Down drops down a month calendar with the field's day and month names.

#include <QDate>
#include <QLineEdit>
#include <QStringList>
#include <QTime>
#include <optional>

class fpDateTime : public QLineEdit {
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

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct ValorFp {
        QDate fecha;
        QTime hora;
    };
    bool TieneFecha() const;
    bool Acepta(const ValorFp& valor) const;
    // Empty ValorFp (invalid time) for a text without digits; nullopt when it is not a value.
    std::optional<ValorFp> Interpretar(const QString& texto) const;
    void Tomar(const ValorFp& valor);
    void Mostrar();

    QString m_formato;
    QDate m_minimo;
    QDate m_maximo;
    QDate m_fecha;
    QTime m_hora;
};
