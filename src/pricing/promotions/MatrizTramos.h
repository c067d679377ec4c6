#pragma once
// The stretch matrix of a promotion template: every fared stretch (origin,
// destination, quality, payment form) of the services the template applies
// to, with its fare and its three promotion values (one way, round trip,
// open return), laid out in pages as the server places them. A page is a
// grid of cells numbered as the drawn grid numbers them (from 0): rows 0-1
// and columns 0-2 are headers, and a stretch is a block of four rows and
// three columns whose top-left cell is (r, c), r = 2, 6, 10, ... and
// c = 3, 6, 9, ...:
//
//   row r      "Promocion"  value | "TipoPromocion" kind | -
//   row r + 1  "I/V"        value | "TipoI/V"       kind | "TipoI/V" direction
//   row r + 2  "V. Ab."     value | "V. Ab."        kind | -
//   row r + 3  "Tarifa"     fare  | "Nada"               | -
//
// Values are held as texts "#0.00" ("-3.00", "1500.00"), kinds as the
// letters "T", "$", "%" and directions as "I", "V", "A": what is held is what
// is drawn and what the save sends.
//
//   MatrizTramos m;
//   const auto carga = m.Cargar(maxFila, maxCol, filas, {.TipoPorDefecto = "%", .SentidoPorDefecto = "A"});
//   m.Aplicar(MatrizTramos::Linea::Promocion, Importe::DeUnidades(-10), "%", "A", true);
//   for (const auto& t : m.TramosPromocionados()) ...

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Importe.h"

struct CeldaTramo {
    QString Origen;
    QString OrigenDesc;
    QString Destino;
    QString DestinoDesc;
    QString Calidad;
    QString CalidadDesc;
    QString FPago;
    QString Tipo;
    QString Valor;
    bool Seleccionado = false;
    bool TienePromo = false;
    bool TramoNuevo = false;
};

// The kind of a promotion value: "T" the fare to charge, "$" an amount added
// to the fare, "%" a percentage of it; named by the positions 0, 1, 2 of
// "Tipo valor:".
namespace TipoValorTramo {
QString DePosicion(int posicion);       // empty for no position
bool Es(const QString& letra);
QColor Color(const QString& letra);     // invalid for another text
// The kind a click on a kind cell gives: "T" to "$" to "%" to "T"; empty for another text.
QString Siguiente(const QString& letra);
} // namespace TipoValorTramo

// The direction of a round-trip value: "I" outward, "V" return, "A" both; the
// positions 0, 1, 2 of "Sentido IV:".
namespace SentidoIdaVuelta {
QString DePosicion(int posicion);
// "I", "V" or "A" as the first character of a combo's text; empty otherwise.
QString DeTexto(const QString& texto);
bool Es(const QString& letra);
QColor Color(const QString& letra);
// A click cycles "A" to "I" to "V" to "A"; empty for another text.
QString Siguiente(const QString& letra);
} // namespace SentidoIdaVuelta

namespace ValoresTramo {
struct Cotas {
    Importe Minimo;
    Importe Maximo;
};
// What the cell editor admits for a value of that kind: "T" 0 to 9999999,
// "$" minus the fare to the fare, "%" -100 to 100; none for another letter.
std::optional<Cotas> DelEditor(const QString& letra, Importe tarifa);
// What the bulk value box admits for the kind of a position of "Tipo valor:".
Cotas DelValorGeneral(int posicionTipo);
// Whether a value may take a kind: empty when it may, else the message.
QString VerificarTipo(const QString& letraNueva, Importe valor, Importe tarifa);
// The bulk value stored for a stretch: a "$" discount deeper than the fare
// stops at minus the fare; any other value as entered.
Importe ConTope(const QString& letra, Importe valor, Importe tarifa);

// The number at the start of a text, "." decimals ("12.5x" is 12.5, "x" 0).
Importe Numero(QStringView texto);
// A cell's text read whole ("1,500.00" is 1500); 0 for what is not a number.
Importe DeTexto(const QString& texto);
// "#0.00": the form values are held in.
QString Guardado(Importe valor);
// "#,###,###0.00": the form values are shown in.
QString Mostrado(Importe valor);
QColor Tinta(Importe valor);   // blue above zero, red below, black at zero
inline bool Negrita(Importe valor) { return !valor.EsCero(); }
} // namespace ValoresTramo

class MatrizTramos {
public:
    // The kinds of cell of a block.
    static inline const QString kPromocion = QStringLiteral("Promocion");
    static inline const QString kTipoPromocion = QStringLiteral("TipoPromocion");
    static inline const QString kIdaVuelta = QStringLiteral("I/V");
    static inline const QString kTipoIdaVuelta = QStringLiteral("TipoI/V");
    static inline const QString kAbierto = QStringLiteral("V. Ab.");
    static inline const QString kTarifa = QStringLiteral("Tarifa");
    static inline const QString kNada = QStringLiteral("Nada");

    // The three value lines of a block, from its first row.
    enum class Linea { Promocion = 0, IdaVuelta = 1, Abierto = 2 };

    // One stretch row of the server, as read.
    struct FilaTramo {
        QString OrigenFila, FPagoCol;
        QString Origen, Destino, Calidad, FPago;
        QString OrigenDesc, DestinoDesc, CalidadDesc;
        QString TienePromo;
        QString PromoValor, PromoTipo;
        QString IdaVueltaValor, IdaVueltaTipo, IdaVueltaSent;
        QString AbiertoValor, AbiertoTipo;
        QString Tarifa;
    };
    struct OpcionesCarga {
        QString TipoPorDefecto;     // for a blank kind or one that is no kind; empty: none chosen
        QString SentidoPorDefecto;  // the same for directions
        bool ForzarPorDefecto = false;  // every kind and direction takes the defaults
        bool MarcarNuevos = false;      // stretches without values are flagged new
    };
    struct ResultadoCarga {
        bool Cargada = false;   // false: no rows, the matrix stays as it was
        int Omitidos = 0;       // rows that have no place in the matrix
    };
    // The stretch rows of a page after another: a page begins at the first
    // row, at a row 2 after a greater one and where a row's block is taken
    // already. Rows outside 2..maxFila and 3..maxCol, or not on a block's
    // first row and column, are left out.
    ResultadoCarga Cargar(int maxFila, int maxCol, const QList<FilaTramo>& filas, const OpcionesCarga& opciones);

    int MaxFila() const { return m_maxFila; }
    int MaxCol() const { return m_maxCol; }
    // Cells of a page: rows 0..Filas()-1, columns 0..Columnas()-1.
    int Filas() const { return m_maxFila + 4; }
    int Columnas() const { return m_maxCol + 3; }
    int CantidadPaginas() const { return int(m_paginas.size()); }
    QString TituloPagina(int pagina) const;
    const QStringList& TitulosPagina() const { return m_titulos; }

    // A cell; an empty one outside the matrix (and never written there).
    const CeldaTramo& Celda(int fila, int col, int pagina) const;
    CeldaTramo* CeldaEditable(int fila, int col, int pagina);
    void FijarValor(int fila, int col, int pagina, const QString& valor);

    // The block (its first row and column) a cell belongs to; -1 outside the data rows or columns.
    static int FilaBloque(int fila) { return fila < 2 ? -1 : 2 + 4 * ((fila - 2) / 4); }
    static int ColBloque(int col) { return col < 3 ? -1 : 3 + 3 * ((col - 3) / 3); }

    // Whether the block holds a stretch (its first cell is "Promocion"), and
    // whether the drawing shows it (its fare has a text).
    bool HayTramo(int r, int c, int pagina) const { return Celda(r, c, pagina).Tipo == kPromocion; }
    bool Dibujable(int r, int c, int pagina) const { return !Celda(r + 3, c, pagina).Valor.isEmpty(); }
    Importe Tarifa(int r, int c, int pagina) const { return ValoresTramo::DeTexto(Celda(r + 3, c, pagina).Valor); }
    Importe ValorLinea(int r, int c, int pagina, Linea linea) const;
    // At least one of the three values is not zero.
    bool Promocionado(int r, int c, int pagina) const;
    bool Marcado(int r, int c, int pagina) const { return Celda(r, c, pagina).Seleccionado; }
    void MarcarBloque(int r, int c, int pagina, bool marca);

    // Every block of every page: pages in order; within a page by columns
    // then rows (PorColumnas, the save's order) or by rows then columns.
    enum class Orden { PorColumnas, PorFilas };
    void ParaCadaBloque(Orden orden, const std::function<void(int r, int c, int pagina)>& hacer) const;

    // Writes the value, its kind and, on the round-trip line, the direction
    // into that line of every stretch of every page; with soloSinValor only
    // where the line's value is zero. Answers how many lines were written.
    int Aplicar(Linea linea, Importe valor, const QString& tipo, const QString& sentido, bool soloSinValor);
    // Marks (or unmarks) every stretch, or only the new ones; a stretch is
    // marked only when one of its values is not zero.
    void Marcar(bool marca, bool soloNuevos);

    struct Clave {
        QString Origen, Destino, Calidad, FPago;
        bool operator==(const Clave&) const = default;
    };
    Clave ClaveDe(int fila, int col, int pagina) const;

    // A promoted stretch as the save sends it.
    struct TramoPromocionado {
        Clave clave;
        QString PromoValor, PromoTipo;
        QString IdaVueltaValor, IdaVueltaTipo, IdaVueltaSent;
        QString AbiertoValor, AbiertoTipo;
    };
    // The stretches with a value, in the save's order.
    QList<TramoPromocionado> TramosPromocionados() const;
    // The marked stretches, in the agencies' order.
    QList<Clave> TramosMarcados() const;

private:
    // A page holds only the cells written: the blocks' nine, not the whole
    // rectangle. Cells never move once made.
    struct Pagina {
        static constexpr int kBitsTrozo = 8;
        explicit Pagina(size_t celdas) : lugar(celdas, -1) {}
        std::vector<int> lugar;   // of each cell in the pieces; -1 for one never written
        std::vector<std::unique_ptr<CeldaTramo[]>> trozos;
        int usadas = 0;
    };
    int Indice(int fila, int col) const { return fila * Columnas() + col; }
    bool Dentro(int fila, int col, int pagina) const
    {
        return pagina >= 1 && pagina <= CantidadPaginas() && fila >= 0 && fila < Filas() && col >= 0 && col < Columnas();
    }

    int m_maxFila = 0;
    int m_maxCol = 0;
    std::vector<Pagina> m_paginas;
    QStringList m_titulos;
};
