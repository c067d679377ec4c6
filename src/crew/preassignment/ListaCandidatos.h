#pragma once
// The candidate list of the windows that book one person, or a fixed pair of
// drivers, on a service: its columns found by header, the licence column as
// pictures, the bands of the pairs, one narrow column per day painted with
// each person's day states, and the person (or the pair) of a row.
//
//   ListaCandidatos lista(grdConductores);
//   app.CargarSQLMR(grdConductores, false, true, llamada, true);
//   lista.Leida(parejas);
//   lista.AgregarDias(desde, hasta);
//   lista.PintarEstados(app, QStringLiteral("DescEstado"));   // the pending result set
//   if (lista.TieneEstadoNoDefecto(fila)) ...
//
// A person's states are kept as the server sent them, so the warning before
// a booking does not depend on how a cell is drawn. The two members of a pair
// are the two rows with its pair number wherever they stand (a sort may part
// them); the first member is the one the server listed first.

#include <QDate>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>

class ClsAplicacion;
class QObject;
class vaSpread;

class ListaCandidatos {
public:
    explicit ListaCandidatos(vaSpread* grilla);

    struct Candidato {
        QString Empresa, Legajo, Nombre;
        int Fila = 0;       // 0: nobody
        int Pareja = 0;
        bool Vacio() const { return Fila == 0; }
    };
    struct DosConductores {
        Candidato Primero, Segundo;   // Segundo empty for a lone row
    };

    // After the first result set was loaded into the grid: notes each row's
    // place and forgets the states of the former list. parejas: a list of
    // fixed pairs, whose rows carry "Emp" and "Pareja".
    void Leida(bool parejas);
    bool Parejas() const { return m_parejas; }

    // A column by its header (any case, trimmed); 0 when there is none.
    int Columna(const QString& encabezado) const;
    // The cell of a row under that header; empty outside the list.
    QString Dato(const QString& encabezado, int fila) const;

    // The licence column ("Reg": 0 none, 1 valid, 2 expired) as pictures;
    // ocultar leaves it blank and narrows it away.
    void PintarRegistros(bool ocultar);
    // Whether the first row's switch (VerificarConductor, VerificarAuxiliar)
    // says the licence is not checked.
    bool SinVerificar(const QString& interruptor) const;
    // The pairs in two alternating bands, from the first column to "Nombre".
    void PintarParejas();
    // One column a day, headed by its day of the month; then the widths of
    // "Nombre" and "Legajo".
    void AgregarDias(const QDate& desde, const QDate& hasta);
    int PrimeraColumnaDia() const { return m_primerDia; }

    // Reads the day states of the application object's result set (Legajo,
    // Emp in a pair list, Dia, Color and the text column): each one paints
    // its person's day (colour and text alike) and is kept for the warning.
    void PintarEstados(ClsAplicacion& app, const QString& columnaTexto);
    // Whether the person of the row has a day in a state other than the
    // default one among the days shown.
    bool TieneEstadoNoDefecto(int fila) const;

    bool HayVisibles() const;
    // The person of a row; the company of a one-role list is the combo's.
    Candidato Leer(int fila, const QString& empresaLista) const;
    // The pair of a row: its two members in the server's order, or the row alone.
    DosConductores ParejaDe(int fila) const;

    // The tip of a cell right of "Horas": its text, or the default state.
    QString Ayuda(int col, int fila, const QString& estadoDefecto) const;

    static QString Clave(const QString& empresa, const QString& legajo);

    // The question before booking a person with a day not in the default
    // state ("El conductor 1001 - Pérez, Juan tiene al menos un estado ...");
    // enPareja: a member of a pair, named with his company and asked in one
    // line before the question.
    static QString AvisoEstado(const QString& quien, const Candidato& c, bool enPareja);
    // The start of a booking's confirmation: the departure and the service.
    static QString Confirmacion(const QString& salida, const QString& servicio);
    // A pair in a confirmation: "Pareja: " and a line for each member.
    static QString LineasPareja(const DosConductores& par);

private:
    QString ClaveFila(int fila) const;

    QPointer<vaSpread> m_grilla;
    bool m_parejas = false;
    int m_primerDia = 0;
    QHash<QString, int> m_orden;     // person's key -> place as sent
    QSet<QString> m_conEstado;       // people with a non-default day shown
    QPixmap m_vacio, m_vigente, m_vencido;
};
