#pragma once
// The layout of a form, written as the form reads: rows, columns, fields
// with their labels, frames, button rows and splitters, nested in one
// expression. The controls are the window's own (made with Control<T>, so
// they keep their names); the helper only places them.
//
//   namespace F = Formulario;
//   F::Poner(this, F::Columna({
//       F::Marco(fraDatos, F::Campos({
//           {"&Empresa", cmbEmpresa, cmdSeleccionarEmpresa, chkTodasEmpresas},
//           {"Servicio", txtServicio},
//       })),
//       F::Control(grdLista).Estira(1),
//       F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar}),
//   }));
//
// A text is a label; when it holds "&" it is the buddy label of the next
// control of its row, as is a named label whose caption holds "&". A label
// whose field cannot take the focus (a label that shows a value), or that
// no field follows, shows its text without the "&".

#include <QList>
#include <QString>
#include <initializer_list>
#include <type_traits>

class QLayout;
class QSplitter;
class QWidget;

namespace Formulario {

class Elemento {
public:
    Elemento() = default;                       // an empty cell
    Elemento(QWidget* control);
    template <class T>
        requires(std::is_base_of_v<QWidget, T> && !std::is_same_v<T, QWidget>)
    Elemento(T* control) : Elemento(static_cast<QWidget*>(control))
    {
    }
    Elemento(QLayout* capa);
    Elemento(const QString& texto);             // a label
    Elemento(const char* texto);                // a label, UTF-8

    // Its share of the room left in its row or column (a box's stretch).
    Elemento Estira(int factor) const;
    // Columns and rows it takes in a grid of fields (from its cell).
    Elemento Ocupa(int columnas, int filas = 1) const;
    // Where it sits in its cell.
    Elemento Alinea(Qt::Alignment alineacion) const;
    // For a row, column or grid: its margins and the space between its items.
    Elemento Margenes(int margen) const;
    Elemento Margenes(int izquierda, int arriba, int derecha, int abajo) const;
    Elemento Espaciado(int pixeles) const;
    // For a grid: the space between its columns and between its rows.
    Elemento Espaciado(int horizontal, int vertical) const;
    // For a grid: the share of a column or row in the room left.
    Elemento EstiraColumna(int columna, int factor) const;
    Elemento EstiraFila(int fila, int factor) const;

    enum class Tipo { Vacio, Control, Capa, Texto, Estiramiento, Espacio };
    Tipo Clase() const { return m_tipo; }
    QWidget* Widget() const { return m_control; }
    QLayout* Layout() const { return m_capa; }

private:
    friend Elemento Estirar(int factor);
    friend Elemento Espacio(int pixeles);
    friend struct Armado;

    Tipo m_tipo = Tipo::Vacio;
    QWidget* m_control = nullptr;
    QLayout* m_capa = nullptr;
    QString m_texto;
    int m_valor = 0;          // the stretch of Estirar, the pixels of Espacio
    int m_estira = 0;
    int m_columnas = 1, m_filas = 1;
    Qt::Alignment m_alineacion;
};

using Elementos = std::initializer_list<Elemento>;

// A control, where the type must be said (a modifier on a control).
inline Elemento Control(QWidget* control) { return Elemento(control); }

// Left to right, top to bottom.
Elemento Fila(Elementos elementos);
Elemento Columna(Elementos elementos);
Elemento Fila(const QList<Elemento>& elementos);
Elemento Columna(const QList<Elemento>& elementos);
// A grid: each inner list is one row, its items in columns from the left;
// a cell a row above covers (Ocupa) is skipped. Column 1 takes the room
// left unless EstiraColumna says otherwise. Rows made in a loop go as lists.
Elemento Campos(std::initializer_list<Elementos> filas);
Elemento Campos(const QList<QList<Elemento>>& filas);
// The room left in a row or column (in a grid: that column's share).
Elemento Estirar(int factor = 1);
// A fixed space in a row or column.
Elemento Espacio(int pixeles);
// A frame (group box, panel, tab page) holding its content; the frame is the element.
Elemento Marco(QWidget* marco, const Elemento& contenido);
// A row of command buttons: those of the left, the room left, those of the right.
Elemento Botones(const QList<QWidget*>& izquierda, const QList<QWidget*>& derecha = {});
// A splitter with its panes, in order; a pane that is not a control is
// held by a plain one. The splitter is the element.
Elemento Divisor(QSplitter* divisor, Elementos paneles);

// Lays the content out on a window or frame.
void Poner(QWidget* destino, const Elemento& contenido);

} // namespace Formulario
