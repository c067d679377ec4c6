/*
 * Turns a nested expression of Elemento values into Qt layouts. Inner calls are evaluated first,
 * so a nested row or grid is already built, its captions paired, when the outer one adds it as a
 * single item. Armado walks the elements and carries one pending caption along until its field
 * comes. Copies of an element point to the same control or layout, so it must be placed only once.
 * Poner ends the chain by installing the result on a widget, which becomes the parent of what was
 * placed.
 */
#include "Formulario.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSet>
#include <QVariant>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace Formulario {

// What places the elements in Qt layouts.
struct Armado {
    // Marks a grid whose stretch on column 1 was set by Grilla as a default; EstiraColumna clears
    // that stretch only while the mark is true.
    static constexpr const char* kEstiraPorDefecto = "zolmEstiraPorDefecto";

    static QWidget* Etiqueta(const Elemento& e)
    {
        auto* etiqueta = new QLabel(e.m_texto);
        return etiqueta;
    }

    // A caption: a label with a text of its own and no frame. A label that
    // is empty when the form is laid out, or framed, shows a value: a field.
    static bool EsRotulo(const QWidget* w)
    {
        // The label is judged as it stands at layout time: a value label without a frame that
        // already has its text counts as a caption.
        const auto* etiqueta = qobject_cast<const QLabel*>(w);
        return etiqueta && !etiqueta->text().isEmpty() && etiqueta->frameShape() == QFrame::NoFrame;
    }

    // Whether the user can give the field the focus (itself or a control inside it).
    static bool TomaElFoco(const QWidget* control)
    {
        if (qobject_cast<const QLabel*>(control))
            return false;
        if (control->focusPolicy() != Qt::NoFocus)
            return true;
        // A composite control may take no focus itself while a child does; children that are
        // windows do not count. The policies are read now, so they must be set before the form is
        // laid out.
        const QList<QWidget*> interiores = control->findChildren<QWidget*>();
        return std::any_of(interiores.begin(), interiores.end(),
                           [](const QWidget* w) { return w->focusPolicy() != Qt::NoFocus && !w->isWindow(); });
    }

    // A caption whose field cannot take the focus has no access key: its
    // text is shown without the "&" ("&&" stays one "&").
    static void SinTeclaDeAcceso(QLabel* etiqueta)
    {
        const QString texto = etiqueta->text();
        QString limpio;
        limpio.reserve(texto.size());
        for (qsizetype i = 0; i < texto.size(); ++i) {
            // The increment steps over the "&" and the character after it is copied as it is:
            // "&Empresa" gives "Empresa", "A && B" gives "A & B", and a lone "&" at the end is
            // dropped.
            if (texto[i] == u'&' && ++i == texto.size())
                break;
            limpio += texto[i];
        }
        etiqueta->setText(limpio);
    }

    // Ends a caption still waiting for its field: none came.
    static void SinCampo(QLabel*& pendiente)
    {
        if (pendiente)
            SinTeclaDeAcceso(pendiente);
        pendiente = nullptr;
    }

    // A caption whose text has "&" and no buddy yet waits for the next
    // control of its row, its field; another caption without "&" between
    // them does not end the wait.
    static void Acompanar(QLabel*& pendiente, QWidget* control)
    {
        if (!control)
            return;
        if (EsRotulo(control)) {
            auto* etiqueta = static_cast<QLabel*>(control);
            if (etiqueta->text().contains(u'&') && !etiqueta->buddy()) {
                // A newer caption with "&" takes over the wait, so the earlier one loses its "&"
                // instead of being paired with a field beyond this caption.
                SinCampo(pendiente);
                pendiente = etiqueta;
            }
            return;
        }
        if (!pendiente)
            return;
        if (TomaElFoco(control))
            pendiente->setBuddy(control);
        else
            SinTeclaDeAcceso(pendiente);
        pendiente = nullptr;
    }

    // The first control of a row or column (what a label before it names).
    static QWidget* PrimerControl(QLayout* capa)
    {
        for (int i = 0; i < capa->count(); ++i) {
            QLayoutItem* item = capa->itemAt(i);
            if (QWidget* w = item->widget(); w && !EsRotulo(w))
                return w;
            if (QLayout* interior = item->layout())
                if (QWidget* w = PrimerControl(interior))
                    return w;
        }
        return nullptr;
    }

    // The widget an element puts in a layout: its control or a label made for its text.
    static QWidget* WidgetDe(const Elemento& e)
    {
        if (e.m_tipo == Elemento::Tipo::Texto)
            return Etiqueta(e);
        return e.m_control;
    }

    static void EnCaja(QBoxLayout* caja, const Elemento& e, QLabel*& pendiente)
    {
        switch (e.m_tipo) {
        case Elemento::Tipo::Vacio:
            return;
        case Elemento::Tipo::Estiramiento:
            caja->addStretch(e.m_valor);
            return;
        case Elemento::Tipo::Espacio:
            caja->addSpacing(e.m_valor);
            return;
        case Elemento::Tipo::Capa:
            caja->addLayout(e.m_capa, e.m_estira);
            // QBoxLayout::addLayout has no alignment parameter, so it is set afterwards, once the
            // layout is in the box.
            if (e.m_alineacion)
                caja->setAlignment(e.m_capa, e.m_alineacion);
            Acompanar(pendiente, PrimerControl(e.m_capa));
            return;
        case Elemento::Tipo::Control:
        case Elemento::Tipo::Texto: {
            QWidget* w = WidgetDe(e);
            caja->addWidget(w, e.m_estira, e.m_alineacion);
            Acompanar(pendiente, w);
            return;
        }
        }
    }

    template <class Lista>
    static Elemento Caja(QBoxLayout* caja, const Lista& elementos)
    {
        QLabel* pendiente = nullptr;
        for (const Elemento& e : elementos)
            EnCaja(caja, e, pendiente);
        SinCampo(pendiente);
        return Elemento(caja);
    }

    template <class Filas>
    static Elemento Grilla(const Filas& filas)
    {
        auto* grilla = new QGridLayout;
        // Cells, as row and column, taken by earlier elements and their spans. With Ocupa(1, 2) on
        // the first cell of row 0, (0,0) and (1,0) are entered, so the first element of row 1
        // lands in column 1.
        QSet<QPair<int, int>> cubiertas;
        bool estiraDicha = false;
        int f = 0;
        for (const auto& fila : filas) {
            // Starts empty in each row, so a caption at the end of one never pairs with the first
            // field of the next.
            QLabel* pendiente = nullptr;
            int c = 0;
            for (const Elemento& e : fila) {
                while (cubiertas.contains({f, c}))
                    ++c;
                switch (e.m_tipo) {
                case Elemento::Tipo::Vacio:
                case Elemento::Tipo::Espacio:
                    break;
                case Elemento::Tipo::Estiramiento:
                    grilla->setColumnStretch(c, e.m_valor);
                    estiraDicha = true;
                    break;
                case Elemento::Tipo::Capa:
                    grilla->addLayout(e.m_capa, f, c, e.m_filas, e.m_columnas, e.m_alineacion);
                    Acompanar(pendiente, PrimerControl(e.m_capa));
                    break;
                case Elemento::Tipo::Control:
                case Elemento::Tipo::Texto: {
                    QWidget* w = WidgetDe(e);
                    grilla->addWidget(w, f, c, e.m_filas, e.m_columnas, e.m_alineacion);
                    Acompanar(pendiente, w);
                    break;
                }
                }
                if (e.m_estira > 0) {
                    grilla->setColumnStretch(c, e.m_estira);
                    estiraDicha = true;
                }
                for (int df = 0; df < e.m_filas; ++df)
                    for (int dc = 0; dc < e.m_columnas; ++dc)
                        cubiertas.insert({f + df, c + dc});
                c += e.m_columnas;
            }
            SinCampo(pendiente);
            ++f;
        }
        // Applies only when no element named a share. The property lets EstiraColumna, which runs
        // after the grid is built, take the default back. A one-column grid is left alone, since
        // setting a stretch on column 1 would add that column.
        if (!estiraDicha && grilla->columnCount() > 1) {
            grilla->setColumnStretch(1, 1);
            grilla->setProperty(kEstiraPorDefecto, true);
        }
        return Elemento(grilla);
    }
};

// A null control becomes an empty element: nothing in a box, a blank cell in a grid, and a caption
// before it goes on waiting.
Elemento::Elemento(QWidget* control) : m_tipo(control ? Tipo::Control : Tipo::Vacio), m_control(control) {}

Elemento::Elemento(QLayout* capa) : m_tipo(capa ? Tipo::Capa : Tipo::Vacio), m_capa(capa) {}

Elemento::Elemento(const QString& texto) : m_tipo(Tipo::Texto), m_texto(texto) {}

Elemento::Elemento(const char* texto) : Elemento(QString::fromUtf8(texto)) {}

Elemento Elemento::Estira(int factor) const
{
    // Works on a copy: the caller must use the returned element, as the original keeps its own
    // factor.
    Elemento e = *this;
    e.m_estira = factor;
    return e;
}

Elemento Elemento::Ocupa(int columnas, int filas) const
{
    Elemento e = *this;
    // A span of 0 would leave c in Grilla where it was and put the next element in the same cell,
    // and QGridLayout reads -1 as reaching the edge.
    e.m_columnas = std::max(1, columnas);
    e.m_filas = std::max(1, filas);
    return e;
}

Elemento Elemento::Alinea(Qt::Alignment alineacion) const
{
    Elemento e = *this;
    e.m_alineacion = alineacion;
    return e;
}

Elemento Elemento::Margenes(int margen) const { return Margenes(margen, margen, margen, margen); }

Elemento Elemento::Margenes(int izquierda, int arriba, int derecha, int abajo) const
{
    // Unlike Estira, this changes the shared layout at once, so it holds for all copies of the
    // element. Without a layout it asserts in debug builds and otherwise does nothing.
    Q_ASSERT(m_capa);
    if (m_capa)
        m_capa->setContentsMargins(izquierda, arriba, derecha, abajo);
    return *this;
}

Elemento Elemento::Espaciado(int pixeles) const
{
    Q_ASSERT(m_capa);
    if (m_capa)
        m_capa->setSpacing(pixeles);
    return *this;
}

Elemento Elemento::Espaciado(int horizontal, int vertical) const
{
    auto* grilla = qobject_cast<QGridLayout*>(m_capa);
    Q_ASSERT(grilla);
    if (grilla) {
        grilla->setHorizontalSpacing(horizontal);
        grilla->setVerticalSpacing(vertical);
    }
    return *this;
}

Elemento Elemento::EstiraColumna(int columna, int factor) const
{
    auto* grilla = qobject_cast<QGridLayout*>(m_capa);
    Q_ASSERT(grilla);
    if (grilla) {
        // The default share of column 1 gives way to what the form says.
        if (grilla->property(Armado::kEstiraPorDefecto).toBool()) {
            // Runs before the new share is set, so that column 1 may itself be named, and only
            // once: EstiraColumna(1, 2) followed by EstiraColumna(3, 1) leaves column 1 with 2 and
            // column 3 with 1.
            grilla->setColumnStretch(1, 0);
            grilla->setProperty(Armado::kEstiraPorDefecto, false);
        }
        grilla->setColumnStretch(columna, factor);
    }
    return *this;
}

Elemento Elemento::EstiraFila(int fila, int factor) const
{
    auto* grilla = qobject_cast<QGridLayout*>(m_capa);
    Q_ASSERT(grilla);
    if (grilla)
        grilla->setRowStretch(fila, factor);
    return *this;
}

Elemento Fila(Elementos elementos) { return Armado::Caja(new QHBoxLayout, elementos); }

Elemento Columna(Elementos elementos) { return Armado::Caja(new QVBoxLayout, elementos); }

Elemento Campos(std::initializer_list<Elementos> filas) { return Armado::Grilla(filas); }

Elemento Campos(const QList<QList<Elemento>>& filas) { return Armado::Grilla(filas); }

Elemento Fila(const QList<Elemento>& elementos) { return Armado::Caja(new QHBoxLayout, elementos); }

Elemento Columna(const QList<Elemento>& elementos) { return Armado::Caja(new QVBoxLayout, elementos); }

Elemento Estirar(int factor)
{
    Elemento e;
    e.m_tipo = Elemento::Tipo::Estiramiento;
    e.m_valor = factor;
    return e;
}

Elemento Espacio(int pixeles)
{
    Elemento e;
    e.m_tipo = Elemento::Tipo::Espacio;
    e.m_valor = pixeles;
    return e;
}

Elemento Marco(QWidget* marco, const Elemento& contenido)
{
    Poner(marco, contenido);
    return Elemento(marco);
}

Elemento Botones(const QList<QWidget*>& izquierda, const QList<QWidget*>& derecha)
{
    auto* fila = new QHBoxLayout;
    for (QWidget* b : izquierda)
        fila->addWidget(b);
    fila->addStretch(1);
    for (QWidget* b : derecha)
        fila->addWidget(b);
    return Elemento(fila);
}

Elemento Divisor(QSplitter* divisor, Elementos paneles)
{
    // A splitter holds widgets, not layouts, so a layout or a text gets a plain widget around it.
    // Empty, stretch and space elements yield no pane.
    for (const Elemento& e : paneles) {
        QWidget* panel = nullptr;
        if (e.Clase() == Elemento::Tipo::Control) {
            panel = e.Widget();
        } else if (e.Clase() == Elemento::Tipo::Capa || e.Clase() == Elemento::Tipo::Texto) {
            panel = new QWidget(divisor);
            Poner(panel, e);
        }
        if (panel)
            divisor->addWidget(panel);
    }
    return Elemento(divisor);
}

void Poner(QWidget* destino, const Elemento& contenido)
{
    // QWidget::setLayout refuses a second layout, so destino must come without one.
    Q_ASSERT(!destino->layout());
    // A layout becomes the widget's own and keeps its margins; anything else is wrapped in a
    // column without margins, which adds no border around it.
    if (contenido.Clase() == Elemento::Tipo::Capa) {
        destino->setLayout(contenido.Layout());
        return;
    }
    auto* caja = new QVBoxLayout(destino);
    caja->setContentsMargins(0, 0, 0, 0);
    QLabel* pendiente = nullptr;
    Armado::EnCaja(caja, contenido, pendiente);
    Armado::SinCampo(pendiente);
}

} // namespace Formulario
