#pragma once
// The month and year calendars of the windows: one or a few months navigated
// month by month (CalendarioMensual), or the twelve months of one year
// navigated year by year (CalendarioAnual). Both keep, for every day of
// their range, a named style (its back colour), a second text the window
// keeps with the day, a caption drawn under the day number, a tip and
// whether the day may be picked; several days are picked at once with the
// mouse (a click, Ctrl+click, Shift+click, dragging over days) or the
// keyboard (the arrows move the current date, the space bar picks it).
//
//   auto* calendario = new CalendarioAnual(this);
//   calendario->SetRango(QDate(1990, 1, 1), QDate(2079, 6, 6));
//   calendario->DefinirEstilo("FR", QColor(200, 200, 255));
//   calendario->SetEstiloDia(fecha, "FR");
//   connect(calendario, &CalendarioMeses::SeleccionCambiada, ...);
//
// Days are painted, not made of widgets, so a year redraws at once.

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

class CalendarioMeses : public QWidget {
    Q_OBJECT
public:
    // Mes: `meses` months side by side, one month a step; Anio: the twelve
    // months of a year, one year a step.
    enum class Forma { Mes, Anio };
    CalendarioMeses(Forma forma, int meses, QWidget* padre = nullptr);

    // ---- range: days outside it are not drawn and never picked
    void SetRango(const QDate& primera, const QDate& ultima);
    QDate PrimeraFecha() const { return m_primera; }
    QDate UltimaFecha() const { return m_ultima; }
    bool EnRango(const QDate& fecha) const;

    // ---- what is shown: the month (or the year) of a date, kept in the range
    void MostrarFecha(const QDate& fecha);
    QDate PrimerMesMostrado() const { return m_primerMes; }
    QDate UltimoMesMostrado() const;
    int AnioMostrado() const { return m_primerMes.year(); }

    // ---- the current date (the focus of the keyboard and of the menus)
    QDate FechaActual() const { return m_actual; }
    // Shows its month or year; a date outside the range is refused.
    void SetFechaActual(const QDate& fecha);

    // ---- styles: named back colours; days without a style of their own
    // take the default style's colour (white when there is none)
    void DefinirEstilo(const QString& nombre, const QColor& fondo);
    void QuitarEstilos();
    bool ExisteEstilo(const QString& nombre) const { return m_estilos.contains(nombre); }
    QColor ColorEstilo(const QString& nombre) const;
    // The back colour a day is drawn with when it is not picked.
    QColor ColorDia(const QDate& fecha) const;
    void SetEstiloPorDefecto(const QString& nombre);
    QString EstiloPorDefecto() const { return m_estiloPorDefecto; }

    // ---- each day's own data
    QString EstiloDia(const QDate& fecha) const;
    void SetEstiloDia(const QDate& fecha, const QString& estilo);
    QString DatoDia(const QDate& fecha) const;
    void SetDatoDia(const QDate& fecha, const QString& dato);
    QString LeyendaDia(const QDate& fecha) const;
    void SetLeyendaDia(const QDate& fecha, const QString& leyenda);
    QString AyudaDia(const QDate& fecha) const;
    void SetAyudaDia(const QDate& fecha, const QString& ayuda);
    bool DiaHabilitado(const QDate& fecha) const;
    void SetDiaHabilitado(const QDate& fecha, bool habilitado);
    // Every day's style, text, caption, tip and disabled mark.
    void LimpiarDias();
    // The days that carry a style of their own, ascending.
    QList<QDate> DiasConEstilo() const;

    // ---- picked days
    bool SeleccionHabilitada() const { return m_seleccionHabilitada; }
    // Off: nothing can be picked and the picked days are let go.
    void SetSeleccionHabilitada(bool habilitada);
    QList<QDate> Seleccionados() const;   // ascending
    int CantidadSeleccionados() const { return int(m_seleccion.size()); }
    bool Seleccionado(const QDate& fecha) const { return m_seleccion.contains(fecha); }
    // Adds a day of the range that may be picked; false when it may not.
    bool AgregarSeleccion(const QDate& fecha);
    void LimpiarSeleccion();

    // ---- geometry, for the window's menus and for tests
    // The day under a point of the widget; false when there is none.
    bool FechaEn(const QPoint& punto, QDate* fecha) const;
    // Where a shown day is drawn; empty when it is not shown.
    QRect RectanguloDia(const QDate& fecha) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Each time another year (or first month) is shown.
    void AnioMostradoCambio(int anio);
    void MesMostradoCambio(const QDate& primerDia);
    void SeleccionCambiada();
    // The user picked or let go days (the mouse, the keys), not the program.
    void SeleccionDelUsuario();
    void FechaActualCambiada(const QDate& fecha);
    // A mouse button let go over the calendar: whether it was over a day of
    // the range, and which.
    void BotonSoltado(Qt::MouseButton boton, bool sobreDia, const QDate& fecha);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Dia {
        QString estilo, dato, leyenda, ayuda;
        bool deshabilitado = false;
        bool Vacio() const { return estilo.isEmpty() && dato.isEmpty() && leyenda.isEmpty() && ayuda.isEmpty() && !deshabilitado; }
    };
    struct Medidas {
        QRect hoja;              // where the months are drawn
        int columnas = 1, filas = 1;
        int anchoMes = 0, altoMes = 0, anchoDia = 0, altoDia = 0, altoTitulo = 0;
    };
    int CantidadMeses() const;
    Medidas Medir() const;
    QRect RectanguloMes(const Medidas& m, int indice) const;
    QDate Normalizar(const QDate& mes) const;
    void Paso(int sentido);
    void ActualizarTitulo();
    void Modificar(const QDate& fecha, const std::function<void(Dia&)>& cambio);
    bool PuedeElegirse(const QDate& fecha) const;
    void ElegirRango(const QDate& desde, const QDate& hasta);
    void MoverActual(const QDate& fecha);
    void PintarMes(QPainter& p, const Medidas& m, int indice);

    Forma m_forma;
    int m_meses;
    QDate m_primera, m_ultima;
    QDate m_primerMes;
    QDate m_actual;
    QHash<QString, QColor> m_estilos;
    QString m_estiloPorDefecto;
    QHash<QDate, Dia> m_dias;
    QSet<QDate> m_seleccion;
    bool m_seleccionHabilitada = true;
    // A drag: the day it began on and the picked days before it.
    QDate m_ancla;
    QSet<QDate> m_seleccionPrevia;
    bool m_arrastrando = false;
    QToolButton* m_anterior;
    QToolButton* m_siguiente;
    QLabel* m_titulo;
};

// One month (or a few side by side), a month a step.
class CalendarioMensual : public CalendarioMeses {
    Q_OBJECT
public:
    explicit CalendarioMensual(QWidget* padre = nullptr, int meses = 1) : CalendarioMeses(Forma::Mes, meses, padre) {}
};

// The twelve months of a year, a year a step.
class CalendarioAnual : public CalendarioMeses {
    Q_OBJECT
public:
    explicit CalendarioAnual(QWidget* padre = nullptr) : CalendarioMeses(Forma::Anio, 12, padre) {}
};
