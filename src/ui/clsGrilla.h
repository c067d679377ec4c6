#pragma once
// Type-ahead search, sorting and header drag of one list grid. The typed text
// shows in the search label; rows whose search-column text does not contain
// it (ignoring case) are hidden. A click on a header makes that column the
// search column (its header in bold); a double click sorts by it, descending
// first, then alternating.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLabel;
class vaSpread;

// How a list's grid takes the user's clicks and keys (clsGrilla::Enlazar).
struct EnlaceBusqueda {
    // What becomes of a key once the search saw it.
    enum class Tecla {
        Sigue,      // every key goes on to the window
        Retenida,   // the grid keeps it; Escape goes on, and Enter, not searched, too
        Absorbida   // the grid keeps every key
    };
    Tecla Teclas = Tecla::Retenida;
    // A header double click sorts by its column.
    bool Ordenar = true;
    // The columns whose header click makes them the search column and whose
    // header double click sorts; every column when not given.
    std::function<bool(int col)> ColumnaBuscable;
    // The list's choice: Enter (kept by the grid, not searched) and a double
    // click on a row.
    std::function<void()> Elegir;
    // Whether the keys act now; when not, a kept key does nothing.
    std::function<bool()> Activa;
    // After each key the search took, after each click on the grid, after each sort.
    std::function<void()> Despues;
    std::function<void()> AlClic;
    std::function<void()> AlOrdenar;
};

class clsGrilla {
public:
    using Enlace = EnlaceBusqueda;

    // Binds the grid and its label, column 1 searched, and wires the grid
    // (Enlazar).
    void Conectar(vaSpread* grilla, QLabel* label, const Enlace& enlace = {});
    // The grid's clicks and keys: a header click makes its column the search
    // column, a header double click sorts by it, typed keys search; enlace
    // says what else a list does. The connections live as long as this.
    void Enlazar(vaSpread* grilla, const Enlace& enlace = {});
    void SetGrilla(vaSpread* grilla);
    vaSpread* Grilla() const;
    void SetLabelBusqueda(QLabel* label);
    int ColumnaBusqueda() const { return m_columnaBusqueda; }
    void SetColumnaBusqueda(int col) { m_columnaBusqueda = col; }
    QString TextoBusqueda() const { return m_textoBusqueda; }
    void SetTextoBusqueda(const QString& texto);
    int PrimeraFilaVisible() const { return m_primeraFilaVisible; }
    bool TodasVisibles() const { return m_todasVisibles; }

    void OrdenarFilasGrilla(int col);
    void RealizarBusqueda();
    void SetearColumnaBusqueda();
    // A typed character code (Windows-1252): a printable one goes into the
    // search, Backspace takes the last one back, Escape clears it; any other
    // (a control character) does nothing.
    void ProcesarBusqueda(int codigo);
    // The search text after that code, by the same rules (leading blanks
    // dropped); and whether a cell's text holds a search text, case aside.
    static QString TextoTrasTecla(QString texto, int codigo);
    static bool Contiene(const QString& celda, const QString& buscado);
    bool HayFilasVisibles() const;
    // Drag of a column by its header; the drop moves nothing.
    void InicioDrag(float x, float y);
    void FinDrag(float x, float y);
    int ColumnaArrastre() const { return m_columnaArrastre; }
    int ColumnaDestino() const { return m_columnaDestino; }

private:
    QPointer<vaSpread> m_grilla;
    QPointer<QLabel> m_label;
    int m_columnaBusqueda = 0;
    int m_columnaAnterior = 0;
    QString m_textoBusqueda;
    int m_primeraFilaVisible = 0;
    bool m_todasVisibles = false;
    bool m_ordenAscendente = false;
    int m_columnaArrastre = 0, m_columnaDestino = 0;
    QObject m_contexto;   // owns the grid's connections: they go with this
};
