#pragma once
// The drop-down month calendar of a date field: day names as header, the
// month name and year between two arrows, one button per day. A click on a
// day answers that day and closes the calendar; Escape closes it.

#include <QDate>
#include <QFrame>
#include <QStringList>

class QGridLayout;
class QLabel;
class QToolButton;

class CalendarioFp : public QFrame {
    Q_OBJECT
public:
    // dias: short day names, Sunday first; meses: long month names, January first.
    CalendarioFp(const QStringList& dias, const QStringList& meses, const QDate& fecha, QWidget* padre = nullptr);

    QDate Mes() const { return m_mes; }
    void MostrarMes(const QDate& mes);

Q_SIGNALS:
    void Elegida(const QDate& fecha);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QStringList m_meses;
    QDate m_mes;
    QDate m_marcada;
    QLabel* m_titulo;
    QList<QToolButton*> m_dias;
};
