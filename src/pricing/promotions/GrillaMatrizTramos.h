#pragma once
// The grid of the stretch matrix: one page of a MatrizTramos drawn straight
// from the matrix (no cell objects, no widget per cell), with its headers
// fixed while the stretches scroll: "Tramos" over the stop columns, "Parada
// "A"" and "Parada "B"", "Tipo", the quality and payment form of each
// combination merged over its three columns, and each stretch's stops merged
// down its four lines. Rows and columns are numbered as the matrix numbers
// them (rows 0-1 and columns 0-2 are the headers).
//
// Values are edited in place: a floating numeric editor (fpImporte) opens
// over a value cell on a click or a digit, Enter commits it and moves on,
// Ctrl+L clears a value, clicks and the keys "$", "%", "t" change a kind and
// "i", "v", "a" a direction, each checked against the value and the fare.
// The four view switches hide and show the lines without drawing again.
//
//   grilla->SetMatriz(&matriz);
//   grilla->DibujarTramos(1);
//   grilla->ClickEn(2, 3);            // the editor opens over the first promotion value

#include <QAbstractScrollArea>
#include <QColor>
#include <QSet>
#include <QString>
#include <utility>
#include <vector>

#include "MatrizTramos.h"
#include "platform/fpDoubleSingle.h"

// The floating editor of a value cell. Enter (and "l") commits, Ctrl+L
// clears, Escape drops the edit; a click on it marks the combination under it.
class EditorImporteTramo : public fpDoubleSingle {
    Q_OBJECT
public:
    explicit EditorImporteTramo(QWidget* padre = nullptr);

    // The value typed so far ("-" and "0." are 0).
    Importe Monto() const;

Q_SIGNALS:
    void Confirmar();
    void Borrar();
    void Cancelar();
    void Marcar();
    void Menu(const QPoint& global);
    void Enfocado();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

class GrillaMatrizTramos : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GrillaMatrizTramos(QWidget* padre = nullptr);
    ~GrillaMatrizTramos() override;

    // The matrix drawn and edited; it outlives the grid.
    void SetMatriz(MatrizTramos* matriz) { m_matriz = matriz; }
    MatrizTramos* Matriz() const { return m_matriz; }
    // Consultation: clicks only choose a stretch, keys do nothing.
    void SetSoloLectura(bool soloLectura) { m_soloLectura = soloLectura; }
    bool SoloLectura() const { return m_soloLectura; }

    // The four lines of a stretch, and their view switches.
    enum class Vista { Promos = 0, IdaVuelta = 1, Abiertos = 2, Tarifas = 3 };
    bool Ver(Vista vista) const { return m_ver[int(vista)]; }
    // Shows or hides the line's rows (and, for the round trip, the direction
    // columns) as drawn; a pending edit is dropped.
    void SetVer(Vista vista, bool ver);

    // ---- drawing

    // Draws the page: the current cell and the edit position become row 2, column 3.
    void DibujarTramos(int pagina);
    // No rows and no columns.
    void LimpiarTramos();
    int PaginaActual() const { return m_pagina; }
    int Rows() const { return m_filas; }
    int Cols() const { return m_cols; }

    struct Aspecto {
        QString texto;
        QColor fondo;
        QColor tinta;
        bool negrita = false;
        Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    };
    // What a cell shows; a merged header is shown whole by each of its cells.
    Aspecto AspectoCelda(int fila, int col) const;
    // Sizes in pixels; 0 for a hidden line or column.
    int AltoFila(int fila) const;
    int AnchoColumna(int col) const;
    // The cell's place in the viewport (empty for one out of the grid).
    QRect RectanguloCelda(int fila, int col) const;
    // The cell under a point of the viewport; false outside the cells.
    bool CeldaEn(const QPoint& punto, int* fila, int* col) const;

    // ---- the current cell and editing

    int Row() const { return m_fila; }
    int Col() const { return m_col; }
    void SetCeldaActual(int fila, int col);
    int FilaEdicion() const { return m_filaEdicion; }
    int ColEdicion() const { return m_colEdicion; }

    EditorImporteTramo* Editor() const { return m_editor; }
    bool EditorVisible() const;
    // The editor is open with a value other than zero.
    bool EdicionPendiente() const;
    // Commits the editor into the cell and the matrix and moves on; false
    // (the editor kept with what was typed, the bound said) when the typed
    // value passes the bounds of the cell's kind.
    bool AsignarValorCelda(int fila, int col);
    // A pending edit committed at the edit position (false as above).
    bool ConfirmarPendiente();
    // A visible editor committed at the current cell (false as above).
    bool ConfirmarVisible();
    // Hides the editor, its value dropped.
    void OcultarEditor();

    void UbicarEditor(int fila, int col, const QString& caracter);
    void SiguienteCelda(int col, int fila);
    // tecla 0 for a click, else '$', '%', 't' (kinds) or 'i', 'v', 'a' (directions).
    void CambiarTipoValor(int fila, int col, int tecla);
    void CambiarSentido(int fila, int col, int tecla);
    void BorrarValorCelda();

    // What a click on a cell does, and a typed character (its Windows-1252 code).
    void ClickEn(int fila, int col);
    void Tecla(int caracter);

    // ---- marks and bulk values

    // Whether the current cell's combination can be marked or unmarked, and
    // which: a marked value cell unmarks, one with a value marks.
    bool PuedeMarcarCombinacion(bool* desmarca) const;
    void MarcarCombinacion();
    void MarcarTramos(bool marca, bool soloNuevos);
    // The value applied to every page (MatrizTramos::Aplicar) and the page drawn again.
    int AplicarValorTramos(MatrizTramos::Linea linea, Importe valor, const QString& tipo, const QString& sentido,
                           bool soloSinValor);

    // A cell of a stretch's value line (promotion, round trip, open return).
    bool EsCeldaValor(int fila, int col) const;

    static const QColor kFondoGrilla;   // #DCDCDC, also the fares'
    static const QColor kMarcado;       // #00FF00

Q_SIGNALS:
    // A click that chose the stretch of the cell (for its agencies).
    void TramoElegido(int fila, int col);
    // The right button on the grid or the editor: the menu of marks.
    void MenuPedido(const QPoint& global);
    void Dibujada(int pagina);
    // A stretch's value, type, direction or mark changed by the user.
    void Modificada();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct Bloque {
        int r = -1, c = -1, linea = -1, k = -1;   // the block and the cell's place in it
    };
    Bloque BloqueDe(int fila, int col) const;
    const CeldaTramo& CeldaMatriz(int fila, int col) const;
    bool Oculta(int fila, int col) const { return AltoFila(fila) <= 0 || AnchoColumna(col) <= 0; }
    int Px(int twips) const;
    void Medir();
    void Acumular();
    void AjustarBarras();
    void HacerVisible(int fila, int col);
    void Repintar(int fila, int col);
    int AltoFijo() const { return m_y.size() > 2 ? m_y[2] : 0; }
    int AnchoFijo() const { return m_x.size() > 3 ? m_x[3] : 0; }
    int AltoLinea(int fila) const;
    // The headers' lines and those of the views shown.
    bool LineaVisible(int fila) const { return fila < 2 || m_ver[(fila - 2) % 4]; }
    int AltoTexto() const;
    int AnchoDatos(int col) const;

    MatrizTramos* m_matriz = nullptr;
    bool m_soloLectura = false;
    bool m_ver[4] = {true, true, true, true};
    int m_pagina = 0;
    int m_filas = 0;
    int m_cols = 0;
    std::vector<int> m_alto;    // per row, pixels
    std::vector<int> m_ancho;   // per column
    std::vector<int> m_y;       // start of each row (rows + 1 entries)
    std::vector<int> m_x;       // start of each column
    std::vector<bool> m_bloqueUsado;    // per column block: a stretch drawn in it
    std::vector<std::pair<QString, QString>> m_combinaciones;   // per column block: its two header texts
    std::vector<std::pair<QString, QString>> m_tramos;          // per row block: its two stops
    QSet<qint64> m_borradas;    // value cells Ctrl+L cleared, red until drawn again
    int m_fila = 2, m_col = 3;
    int m_filaEdicion = 2, m_colEdicion = 3;
    QString m_textoApertura;
    bool m_click = false;
    ValoresTramo::Cotas m_cotas{Importe::DeUnidades(-9999999), Importe::DeUnidades(9999999)};
    EditorImporteTramo* m_editor;
    bool m_moviendo = false;    // a scroll the grid makes itself keeps the editor
};
