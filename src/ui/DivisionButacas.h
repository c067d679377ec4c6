#pragma once
// The seat-division board of a pre-link: one seat map drawn twice, side 1
// and side 2 (two services or two models that travel on one coach), each on
// its upper-deck and lower-deck grids, with its class grid. A seat's state
// is its cell's back colour: free, selected (this side keeps it), assigned
// (the other side keeps it), ticket, reservation, agency stock or conflict.
// Selecting seats toggles every free or selected seat of the mouse's
// rectangle and mirrors it onto the same seat of the other side; while the
// conflict flag is set, nothing toggles.
//
//   DivisionButacas tablero;
//   tablero.Preparar(0, grdDistribucionAlta, grdDistribucionBaja, grdCalidades);
//   tablero.Preparar(1, grdDistribucionAlta2, grdDistribucionBaja2, grdCalidades2);
//   tablero.Cargar(0, empresa, distribucion1);
//   tablero.Dimensionar(0);
//   if (const auto p = tablero.Ubicar("23"))
//       tablero.Pintar(tablero.Grilla(0, p->Piso), p->Columna, p->Fila, DivisionButacas::Estado::Asignada);
//
// The dialog owns the grids; the board owns the two seat-map objects.

#include <QColor>
#include <QHash>
#include <QList>
#include <QPair>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QWidget;
class clsDistribucion;
class vaSpread;

class DivisionButacas {
public:
    enum class Estado { Libre, Seleccionada, Asignada, Boleto, Reserva, Stock, Conflicto, Otra };

    DivisionButacas();
    ~DivisionButacas();
    DivisionButacas(const DivisionButacas&) = delete;
    DivisionButacas& operator=(const DivisionButacas&) = delete;

    // The exact colours the states are kept in; a colour of no state is Otra.
    static QColor ColorDe(Estado estado);
    static Estado EstadoDeColor(const QColor& color);
    // A legend label on its colour, and the colour it shows.
    static void ColorearReferencia(QLabel* etiqueta, const QColor& fondo, const QColor& texto = QColor(0, 0, 0));
    static QColor ColorDeReferencia(const QLabel* etiqueta);

    // A side's pane: its data frame (each caption beside its value) above
    // its map frame, which holds the two deck grids; under them the class
    // grid, with junto (a legend, or none) at its right.
    static void PonerDatos(QWidget* datos, const QList<QPair<QString, QLabel*>>& valores);
    void DisponerLado(int lado, QWidget* panel, QWidget* datos, QWidget* plano, QWidget* junto) const;

    // A side's grids (side 0 or 1): seat-map cells without headers, a block
    // of cells selected with the mouse, a toggle when the mouse is released.
    void Preparar(int lado, vaSpread* alta, vaSpread* baja, vaSpread* calidades);
    // Loads the seat map of a side anew and draws it: every seat free.
    void Cargar(int lado, const QString& empresa, const QString& codigo);
    bool Cargado(int lado) const;
    // Draws the side's map again, every seat free, with drawing left off.
    void Redibujar(int lado);
    // The side's seat classes; the class grid shows only when the map has them.
    bool CargarCalidades(int lado, const QString& empresa, const QString& codigo);
    // Size class of the side from the cells its grids hold (0 compact, 1
    // medium, 2 wide) and the grids sized to it, never smaller than the map.
    // altoMaximo > 0 caps the grids' height further (the map then scrolls).
    int Dimensionar(int lado, int altoMaximo = 0);
    // Shrinks the sized sides' map grids, all to one height, until the window
    // (its frame's height marcoVertical included) fits the work area's
    // height; the maps then scroll inside their grids. The window is resized
    // to its contents.
    void Encajar(QWidget* ventana, int marcoVertical);
    int ClaseTamano(int lado) const { return m_lados[lado].clase; }

    vaSpread* Alta(int lado) const;
    vaSpread* Baja(int lado) const;
    vaSpread* Calidades(int lado) const;
    // The grid of a deck: "A" the upper one, any other the lower one.
    vaSpread* Grilla(int lado, const QString& piso) const;
    // The side of one of the board's grids, -1 for another grid.
    int LadoDe(const vaSpread* grilla) const;

    static bool EsButaca(const vaSpread* grilla, int col, int fila);
    Estado EstadoCelda(const vaSpread* grilla, int col, int fila) const;
    // Agency stock shows white text; every other state the seat's class colour.
    void Pintar(vaSpread* grilla, int col, int fila, Estado estado);

    // Where side 1's map holds a seat number: its upper grid first, then its
    // lower grid, row by row and in each row column by column.
    struct Posicion {
        QString Piso;   // "A" upper grid, "B" lower grid
        int Fila = 0;
        int Columna = 0;
    };
    std::optional<Posicion> Ubicar(const QString& butaca) const;
    // A taken seat of a side as the server lists it, with where side 1's
    // map holds it.
    struct Tomada {
        QString Asiento;
        Posicion Lugar;
        QString Tipo;        // as the server gives it: "B" ticket, "R" reservation, "T" agency stock, ...
        QString TipoStock;   // "V" a pre-link's share
    };

    // Every seat cell of a side: upper grid then lower grid, row by row.
    void ParaCadaButaca(int lado, const std::function<void(vaSpread*, int col, int fila, const QString& numero)>& f) const;
    // The numbers of the side's seats in a state that pass the filter, each
    // written with at least three digits, one after the other ("005012").
    QString Lista(int lado, Estado estado, const std::function<bool(const QString&)>& filtro = {}) const;
    bool Hay(int lado, Estado estado) const;
    // The division leaves the side no free seat and at least one it keeps
    // (selected or agency stock).
    bool DivisionCompleta(int lado) const;

    // Toggles the free and selected seats of the grid's block (selected:
    // free here and on the mirror; free: selected here, assigned on the
    // mirror). The mirror is the same row and column of the other side's grid
    // of the deck, changed only when it holds the same seat number. Nothing
    // happens while Conflicto is set or the board is not Editable.
    void Alternar(vaSpread* grilla);

    bool Conflicto = false;
    void SetEditable(bool editable);
    bool Editable() const { return m_editable; }

private:
    struct Lado {
        QPointer<vaSpread> alta, baja, calidades;
        std::unique_ptr<clsDistribucion> plano;
        QHash<quint64, QColor> tintas;   // a seat's class colour by deck, row and column
        int clase = 0;
        bool dimensionado = false;
    };
    static quint64 Clave(bool alta, int fila, int col);
    QColor Tinta(const vaSpread* grilla, int col, int fila) const;
    void ModoGrilla(vaSpread* grilla) const;

    Lado m_lados[2];
    bool m_editable = true;
    QObject m_contexto;   // owns the grids' connections
};
