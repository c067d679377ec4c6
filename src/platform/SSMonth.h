#pragma once
// The month calendar of the windows that mark days on it: one month at a
// time, its name and year between two arrows, weeks from Sunday. Named day
// styles carry a back colour; a day may carry a style, a caption written
// under its number and a tip. Days before the earliest date are not shown,
// and the calendar does not go back past its month. A click selects a day.
//
//   calendario->SetMinDate(QDate(hoy.year(), hoy.month(), 1));
//   calendario->AgregarEstilo("U", QColor(192, 255, 255));
//   calendario->SetEstiloDia(fecha, "U");
//   calendario->SetCaptionDia(fecha, "___");
//   calendario->SetTipDia(fecha, "Adicional");

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QStringList>

class QLabel;
class QToolButton;

class SSMonth : public QFrame {
    Q_OBJECT
public:
    explicit SSMonth(QWidget* padre = nullptr);

    // Short day names (Sunday first) and long month names (January first).
    void SetNombres(const QStringList& dias, const QStringList& meses);

    QDate MinDate() const { return m_minimo; }
    void SetMinDate(const QDate& fecha);
    // The month shown (its first day).
    QDate Mes() const { return m_mes; }
    void MostrarMes(const QDate& fecha);

    void AgregarEstilo(const QString& nombre, const QColor& fondo);
    bool ExisteEstilo(const QString& nombre) const { return m_estilos.contains(nombre); }
    QColor ColorEstilo(const QString& nombre) const { return m_estilos.value(nombre); }

    void SetEstiloDia(const QDate& fecha, const QString& estilo);
    void SetCaptionDia(const QDate& fecha, const QString& caption);
    void SetTipDia(const QDate& fecha, const QString& tip);
    QString EstiloDia(const QDate& fecha) const { return m_dias.value(fecha).estilo; }
    QString CaptionDia(const QDate& fecha) const { return m_dias.value(fecha).caption; }
    QString TipDia(const QDate& fecha) const { return m_dias.value(fecha).tip; }
    // The back colour a day is shown with: its style's, or none.
    QColor ColorDia(const QDate& fecha) const;
    // Every day back to no style, caption or tip.
    void LimpiarDias();

    QList<QDate> Seleccion() const { return m_seleccion; }
    void LimpiarSeleccion();

Q_SIGNALS:
    void DiaElegido(const QDate& fecha);

private:
    struct Dia {
        QString estilo;
        QString caption;
        QString tip;
    };
    void Pintar();
    void PintarDia(QToolButton* boton, const QDate& fecha);

    QStringList m_meses;
    QList<QLabel*> m_nombresDias;
    QDate m_minimo;
    QDate m_mes;
    QHash<QString, QColor> m_estilos;
    QHash<QDate, Dia> m_dias;
    QList<QDate> m_seleccion;
    QLabel* m_titulo;
    QToolButton* m_anterior;
    QToolButton* m_siguiente;
    QList<QToolButton*> m_botones;
};
