#pragma once
// The grid control's state, model and delegate; used only by its own files
// (vaSpread*.cpp), so that changing them rebuilds only those.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

#include "vaSpread.h"
#include "vaSpreadAlmacen.h"

// What the views know of the grid: the row and column counts last published.
// Model row r and column c are grid row r + 1 and column c + 1.
class ModeloSpread : public QAbstractTableModel {
public:
    explicit ModeloSpread(vaSpread* grilla);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;

    void Reiniciar(int filas, int columnas);
    void CambiarFilas(int filas);
    void CambiarColumnas(int columnas);
    void InsertarFilas(int fila, int cantidad);
    void BorrarFilas(int fila, int cantidad);
    void InsertarColumnas(int col, int cantidad);
    void BorrarColumnas(int col, int cantidad);
    void TodoCambio();

private:
    vaSpread* m_grilla;
    int m_filas = 0, m_columnas = 0;
};

class DelegadoSpread : public QStyledItemDelegate {
public:
    explicit DelegadoSpread(vaSpread* grilla);

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                     const QModelIndex& indice) override;

    // Paints one cell (also for printing): background, content, borders.
    // For a painter scaled from screen pixels, dpiFuentes gives the fonts in
    // pixels of a screen of that resolution.
    static void PintarCelda(QPainter* pintor, const QRect& rect, const vaSpread& grilla, int col, int fila,
                            bool seleccionada, const QPalette& paleta, QWidget* estiloDe, int dpiFuentes = 0);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    vaSpread* m_grilla;
};

// A frozen pane: a view of the grid's model laid over its first columns or
// rows. A cell edited there goes back to the grid once its editor closes:
// the focus and the move to the next cell are the grid's.
class PanelCongelado : public QTableView {
public:
    explicit PanelCongelado(vaSpread* grilla);
    bool Editar(const QModelIndex& indice, EditTrigger disparo, QEvent* evento);

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) override;

private:
    vaSpread* m_grilla;
};

namespace Spread {

// Headers repaint and recount positions on every section change unless they
// are told nothing until a bulk change ends.
class SilencioCabeceras {
public:
    explicit SilencioCabeceras(QTableView* vista);
    ~SilencioCabeceras();
    SilencioCabeceras(const SilencioCabeceras&) = delete;
    SilencioCabeceras& operator=(const SilencioCabeceras&) = delete;

private:
    QTableView* m_vista;
};

} // namespace Spread

struct vaSpread::Privado {
    explicit Privado(vaSpread* grilla) : q(grilla) {}

    struct Impresion {
        QString cabecera, pie, trabajo;
        bool apaisado = false, lineas = true, cabecerasColumna = true, cabecerasFila = true;
        int margenes[4] = {-1, -1, -1, -1};   // left, top, right, bottom, in twips
        bool unaPagina = false;
    };
    struct Extension {
        int col, fila, columnas, filas;
    };

    // ---- cells (vaSpread_Celdas.cpp)
    void AplicarEnRango(int col, int fila, int col2, int fila2, Spread::Campo c, std::uint64_t v);
    void Normalizar(int& col, int& fila, int& col2, int& fila2) const;
    EstiloCelda Resolver(int col, int fila) const;
    void CambioPorUsuario(int col, int fila, const QString& texto);
    // ---- publishing changes to the views (vaSpread.cpp)
    void CambioDatos();
    void CambioGeometria(int col = -1, int fila = -1);
    void CambioEstructura();
    void Publicar();
    // ---- geometry (vaSpread_Geometria.cpp)
    // reiniciada: the views' rows were all just made (by a reset of the model,
    // or a new grid's), none hidden or resized yet.
    void AplicarGeometria(bool reiniciada = false);
    void AplicarAnchoColumna(int col);
    // Widths in pixels of columns 1..MaxCols as shown (0 hidden): the set
    // width at least, the header's (when it is shown), and the texts' where
    // `espacio` leaves room.
    QList<double> AnchosMostrados(double espacio, bool conCabecera) const;
    // Puts those widths on the view for its pane; ProgramarAjuste does it
    // once when the event loop next runs.
    void AjustarAnchos();
    void ProgramarAjuste();
    // A shown grid whose load left texts without the room they need asks
    // its window for it (LugarDeTextos), once for each load.
    void PedirLugar();
    double CabeceraPixeles(int col) const;
    // The widest text of rows 1..MaxRows of a column, in pixels (numbers as
    // shown); a text painted in its background's colour does not show and
    // is left out.
    double AnchoDatos(int col) const;
    // What a column's header and texts need, while its texts and the styles stay.
    struct Medida {
        std::uint64_t textos = ~0ull, estilos = ~0ull;
        double cabecera = -1, contenido = -1;
    };
    Medida& MedidaDe(int col) const;
    double ContenidoPixeles(int col) const;
    void AplicarFila(int fila);
    int AltoFilaPixeles(int fila) const;
    int AltoPorDefecto() const;   // of a row of no height of its own, in pixels
    // ---- modes, selection and scrolling (vaSpread_Seleccion.cpp)
    void AplicarModo();
    void NotificarTopLeft();
    QPoint AControl(const QWidget* desde, QPoint punto) const;
    // ---- frozen panes (vaSpread_Congelado.cpp)
    void AplicarCongelado();
    void UbicarCongelado();
    // The frozen pane that shows a cell of the frozen columns or rows; null for another cell.
    PanelCongelado* PanelDe(const QModelIndex& indice) const;
    // ---- mouse (vaSpread_Eventos.cpp)
    bool FiltrarRaton(QWidget* desde, QEvent* e);

    vaSpread* q;
    Spread::Almacen m_datos;
    // What each column gives rows without settings of their own, while no setting changes.
    mutable std::vector<std::optional<EstiloCelda>> m_cacheColumnas;
    mutable std::uint64_t m_generacionCache = ~0ull;
    std::uint64_t m_generacionEstilos = 0;
    ModeloSpread* m_modelo = nullptr;
    DelegadoSpread* m_delegado = nullptr;
    int m_col = 1, m_fila = 1, m_col2 = 1, m_fila2 = 1;
    bool m_modoBloque = false;
    bool m_redibujar = true;
    bool m_pendienteEstructura = false, m_pendienteGeometria = false, m_pendienteDatos = false;
    bool m_publicacionProgramada = false;
    bool m_aplicando = false;
    ModoOperacion m_modo = ModoOperacion::Normal;
    bool m_coloresAlSeleccionar = false;
    int m_opcionesBloque = OpcionBloque::Columnas | OpcionBloque::Filas | OpcionBloque::Bloques |
                           OpcionBloque::Todo;
    double m_anchoDefecto = 8.0;
    QList<Extension> m_extensiones;
    int m_colsCongeladas = 0, m_filasCongeladas = 0;
    QList<PanelCongelado*> m_vistasCongeladas;   // left, top, corner
    QPixmap m_iconoArrastre;
    Impresion m_impresion;
    int m_topAnterior = 1, m_izquierdaAnterior = 1;
    bool m_cancelandoCelda = false;
    // The chosen record (vaSpread_Eleccion.cpp): the key columns; no row
    // chosen since a reload lost the record; the grid moving its current
    // cell itself (taking focus, putting the record back), which is no one's
    // choice.
    QList<int> m_columnasClave;
    bool m_sinEleccion = false;
    bool m_moviendoSolo = false;
    bool m_teclaAtendida = false;   // a key handler used the key in hand
    QPoint m_celdaPresionada{-1, -1};
    mutable std::vector<Medida> m_medidas;
    bool m_ajusteProgramado = false;
    int m_anchoPanel = -1;
    std::uint64_t m_firmaPedida = 0;
    int m_redimensionUsuario = RedimensionUsuario::Columnas;
    bool m_filasPorUsuario = false;                // a button is down on the row headers
    int m_filaRedimensionada = 0, m_filaRedimensionada2 = 0;
};
