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

class clsGrilla {
public:
    // Binds the grid and its label, column 1 searched, and wires the grid's
    // header click (search column), header double click (sort) and typed
    // keys (search; Enter goes on, Escape goes on when there is no search
    // to clear). despues runs after each typed key.
    void Conectar(vaSpread* grilla, QLabel* label, std::function<void()> despues = {});
    // The same wiring alone, for a window that binds the grid and label itself.
    void ConectarEventos(vaSpread* grilla, std::function<void()> despues = {});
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
