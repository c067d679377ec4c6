#pragma once
// The read-only data grid of the boards and lists: rows read whole from a
// result set and shown by designed columns bound by field name (text,
// numbers, dates, check boxes, icons with their descriptions, colours), a
// preview line of one field under each row, a footer of counts and sums,
// grouping by dragging a column header into the group panel (heading rows
// that open and close), sorting by a header click, moving, resizing and
// hiding columns, and the user's arrangement saved to and restored from a
// file. It holds tens of thousands of rows: the rows live in one TablaTexto
// and only the rows on screen are painted.
//
//   grilla->FijarColumnas(columnas);
//   grilla->CargarDisenio(archivo);          // the user's arrangement, if any
//   grilla->FijarDatos(std::move(tabla));    // after every read
//   const QString codigo = grilla->ValorEnfocado("Codigo");

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

#include "GrillaDatosModelos.h"

class QHeaderView;
class QLabel;
class QMenu;
class QTreeView;
class QHBoxLayout;

class GrillaDatos : public QWidget {
    Q_OBJECT
public:
    explicit GrillaDatos(QWidget* padre = nullptr);
    ~GrillaDatos() override;

    // ---- design
    void FijarColumnas(const QList<ColumnaGrillaDatos>& columnas);
    const QList<ColumnaGrillaDatos>& Columnas() const;
    // The designed column of a field (without regard to case); -1 when none.
    int ColumnaDeCampo(const QString& campo) const;
    // Changes a column's look; the arrangement (order, width, shown) stays.
    void CambiarColumna(const QString& campo, const std::function<void(ColumnaGrillaDatos&)>& cambio);
    // Shows or hides a designed column (not an internal one).
    void FijarColumnaVisible(const QString& campo, bool visible);
    bool ColumnaVisible(const QString& campo) const;
    // The field shown in the preview line, its colour and lines (at most).
    void FijarVistaPrevia(const QString& campo, const QColor& tinta, int lineas);
    void MostrarVistaPrevia(bool mostrar);
    bool VistaPreviaVisible() const { return m_vistaPrevia; }
    void FijarColorFoco(const QColor& color);
    void MostrarPanelGrupos(bool mostrar);
    bool PanelGruposVisible() const;

    // ---- rows
    // Replaces the rows; grouping, order and columns stay. The first row is
    // focused without a focused-row change.
    void FijarDatos(TablaTexto datos);
    // No rows (the data set closed).
    void Vaciar();
    int CantidadFilas() const;
    const TablaTexto& Datos() const;
    // The value of a field in a data row (from 0); nothing when the field
    // is no designed column.
    std::optional<QString> Valor(int filaDatos, const QString& campo) const;
    // The same by designed column (ColumnaDeCampo; both in range), for
    // reading many rows.
    QStringView ValorEnColumna(int filaDatos, int columna) const;

    // ---- the focused row
    bool HayFilaEnfocada() const;
    // A heading row of a group rather than a row of the data.
    bool EnfocadaEsGrupo() const;
    // The data row focused; -1 on a heading row or with no focus.
    int FilaDatosEnfocada() const;
    // The value of a field in the focused row; nothing when there is no
    // focused data row or no such designed column.
    std::optional<QString> ValorEnfocado(const QString& campo) const;
    // Positions among the rows shown (headings included), from 0: the first
    // visible row and the focused one; -1 when there is none.
    int IndiceFilaSuperior() const;
    int IndiceFilaEnfocada() const;
    // Scrolls so that row superior is the first visible and focuses row
    // enfocada; false when either is past the rows shown (what can be done is done).
    bool IrAFila(int superior, int enfocada);
    void EnfocarFilaDatos(int filaDatos);
    // The first data row whose field holds the value (blanks around either
    // ignored), shown or in a closed group; -1 when none does.
    int FilaDatosDeValor(const QString& campo, const QString& valor) const;
    // No row focused nor selected, so a command acts on none: neither does
    // the grid taking the focus choose one, only the user's click or keys.
    void QuitarFoco();

    // ---- grouping and order
    // Groups by those fields, outermost first; an empty list ungroups.
    void Agrupar(const QStringList& campos);
    QStringList CamposAgrupados() const;
    void Ordenar(const QString& campo, Qt::SortOrder orden = Qt::AscendingOrder);
    void QuitarOrden();
    QString CampoOrden() const;
    Qt::SortOrder SentidoOrden() const;
    void ExpandirTodo();
    void ContraerTodo();

    // ---- the user's arrangement: column order, widths, shown columns,
    // grouping, order, preview and group panel.
    QByteArray Disenio() const;
    bool AplicarDisenio(const QByteArray& disenio);
    // Files are rewritten whole through a temporary file; a missing or
    // unreadable file leaves the designed arrangement.
    bool GuardarDisenio(const QString& archivo) const;
    bool CargarDisenio(const QString& archivo);

    // ---- footer
    // The footer text of a field (empty when it has no summary).
    QString TextoPie(const QString& campo) const;

    // ---- what the grid shows, to copy or export it (GrillaDatosExportar.cpp)
    struct ColumnaMostrada {
        int Columna;        // the designed column
        QString Titulo;     // its caption, as it stands
        int Ancho;          // pixels
        TipoColumnaDatos Tipo;
    };
    // The columns shown, in the order on screen (hidden and zero-width ones left out).
    QList<ColumnaMostrada> ColumnasMostradas() const;
    // Every data row, in the order the grid shows them (sorted, grouped;
    // rows of closed groups too).
    QList<int> FilasMostradas() const;
    // A cell as the grid shows it: the text of a text, number or date cell,
    // the description of an icon, the value of a check box.
    QString TextoCelda(int filaDatos, int columna) const;
    // The clipboard text: the shown columns' captions joined by TAB, CRLF,
    // then one line per row of the cells' texts without their leading and
    // trailing blanks, joined by TAB; CRLF between rows, none after the last.
    QString TextoPortapapeles() const;
    // Writes the grid as shown to a spreadsheet file (.xlsx) under exactly
    // that name, replacing it whole, on one sheet of that name ("Hoja1" when
    // none): a bold header row of the captions, the columns' widths, number
    // columns as numbers and dates and times as the sheet's dates, in the
    // format shown, the rest as texts (a text past a cell's 32,767
    // characters cut, ending in "…"). False with the reason when it cannot
    // be written.
    bool ExportarPlanilla(const QString& archivo, QString* error = nullptr, const QString& hoja = QString()) const;

    // Bytes the rows, their order and groups take.
    qsizetype MemoriaDatos() const;

    QTreeView* Vista() const;
    QHeaderView* Cabecera() const;
    ProxyGruposDatos* Proxy() const { return m_proxy; }

Q_SIGNALS:
    // The focused row changed (by the user or by IrAFila / EnfocarFilaDatos).
    void FilaEnfocadaCambio();
    // A double click on a row, or on the rows' empty area (not on a group's row).
    void DobleClic();
    // A right click on the rows, at that global position.
    void MenuFilas(const QPoint& posicionGlobal);

private:
    friend class PanelGruposDatos;
    friend class VistaGrillaDatos;
    friend class PieGrillaDatos;
    void AplicarColumnas();
    void CalcularPie();
    void MenuCabecera(const QPoint& punto);
    void ArrastrarCabecera(int seccion);
    void AlCambiarActual();
    void AjustarAltos();
    // Column widths: the designed (or the user's) width at least, the
    // header's, and the texts' where the pane has room; done once when the
    // event loop next runs.
    void ProgramarAjuste();
    void AjustarAnchos();
    double AnchoContenido(int columna) const;

    ModeloTablaDatos* m_modelo;
    ProxyGruposDatos* m_proxy;
    class VistaGrillaDatos* m_vista;
    class PanelGruposDatos* m_panel;
    class PieGrillaDatos* m_pie;
    class DelegadoGrillaDatos* m_delegado;
    bool m_vistaPrevia = false;
    bool m_sinAviso = false;
    bool m_cargandoDatos = false;
    int m_filaAntesDeOrdenar = -1;
    QColor m_tintaVistaPrevia = Qt::blue;
    int m_lineasVistaPrevia = 2;
    QStringList m_pieTextos;   // per designed column
    QList<int> m_anchoBase;        // per designed column: its least width
    QList<bool> m_anchoUsuario;    // ... dragged by the user: shown as it stands
    mutable QList<double> m_contenido;   // ... what its cells need while the rows stay (-1: not measured)
    bool m_ajustando = false;
    bool m_ajusteProgramado = false;
};

// The legend of a grid's pictures: each picture with its caption, in rows.
class LeyendaGrillaDatos : public QWidget {
    Q_OBJECT
public:
    explicit LeyendaGrillaDatos(QWidget* padre = nullptr);
    void Agregar(const QPixmap& imagen, const QString& texto);
    QStringList Textos() const { return m_textos; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Ubicar();
    QSize Celda() const;
    QList<QWidget*> m_items;
    QStringList m_textos;
};
