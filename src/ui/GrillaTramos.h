#pragma once
// The square grid of a journey's stops on which the stop-closing windows
// close sections for sale: row i is stop i taken as origin, column j the same
// stop as destination, and each cell above the diagonal is the section from
// stop i to stop j. A section is open (white, no text) or closed, in the
// colour of its agency group with the group and the release time written in
// it: "5 (48h)" for group 5 released 48 hours before the departure, "(2d)"
// for every agency two days before. The diagonal and the cells below it are
// no sections. Every cell is locked: cells change only through the commands.
//
//   GrillaTramos tramos(grdParadas);
//   tramos.Armar({{"101", "Retiro"}, {"137", "Rosario"}, {"125", "Córdoba"}});
//   tramos.Cerrar(3, 1, GrillaTramos::TextoCierre("5", "48", "h"), verde);
//   for (const QPoint& celda : GrillaTramos::CeldasDeBloque(tramos.BloqueSeleccionado(), 3, false)) ...

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class vaSpread;

class GrillaTramos {
public:
    struct Parada {
        QString Codigo;        // three characters
        QString Descripcion;
    };
    // What a closed cell's text says.
    struct Cierre {
        QString Grupo;         // "0": every agency
        QString Cantidad;
        QString Unidad;        // "D", "H" or "M"; "H" for an amount of "0"
    };
    // The selection as the commands read it: first and last column and row,
    // -1 standing for all (whole rows: C1 = C2 = -1; whole columns: R1 = R2 = -1).
    struct Bloque {
        int C1 = 0, C2 = 0, R1 = 0, R2 = 0;
    };

    static const QColor kAbierto;       // white
    static QColor ColorNoTramo();       // the system's button face

    explicit GrillaTramos(vaSpread* grilla);

    // N rows and N columns headed "code - description"; the row headers 15
    // wide, or their whole stop; the stop columns at least 5 wide (and as
    // wide as the longest closed text), and widened while the pane has room,
    // to show their whole headers or as much of them as the room allows.
    // The non-sections in their colour, the sections open; every cell
    // locked. Column and row sizes the user changes apply to all, and a width
    // the user gave is kept.
    void Armar(const QList<Parada>& paradas);
    int CantidadParadas() const;
    // The stop code of position k (the first three characters of its header).
    QString CodigoParada(int k) const;

    static bool EsTramo(int col, int fila) { return col > fila && fila >= 1; }
    bool Cerrado(int col, int fila) const;
    QString Texto(int col, int fila) const;
    void Cerrar(int col, int fila, const QString& texto, const QColor& color);
    void Abrir(int col, int fila);
    // A stored closure: at every position of its origin code, the section to
    // the first later position of its destination code; codes compared
    // exactly. Answers how many cells it closed.
    int PonerCierre(const QString& origen, const QString& destino, const QString& texto, const QColor& color);

    // The closed-section text of a group, an amount and a unit letter:
    // "group (amount unit)", or "(amount unit)" for every agency (group
    // "0", or any code that does not sort after "0").
    static QString TextoCierre(const QString& grupo, const QString& cantidad, const QString& unidad);
    static Cierre LeerCierre(const QString& texto);

    Bloque BloqueSeleccionado() const;
    // The cells a selection names, by its shape (whole grid, one or more
    // whole columns, one whole row, a stretch of whole rows with or without
    // the sections between its intermediate stops, a block), in rows and
    // columns from 1 to n; the section cells among them only.
    static QList<QPoint> CeldasDeBloque(const Bloque& bloque, int n, bool intermedios);

    // The tip over a cell: "origin ---> destination", or the header under the pointer.
    QString Ayuda(int col, int fila) const;

private:
    void Conectar();
    // Every stop column at one width, in characters.
    void IgualarAnchos(double ancho);
    // The stop columns at their least, the pane's room shared out to the
    // headers that need it, the shorter ones whole first.
    void AjustarAnchos();

    QPointer<vaSpread> m_grilla;
    bool m_conectada = false;
    bool m_igualando = false;   // sizes being set, not changed by the user
    bool m_anchoDelUsuario = false;
    double m_anchoMinimo = 0;   // characters: the least width, or the widest closed text
    QObject m_contexto;         // owns the grid's connections: they go with this
};
