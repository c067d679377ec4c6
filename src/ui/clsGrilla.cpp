/*
 * Gives a grid an incremental search, sorting by header and picking of rows. Conectar stores the
 * grid and label and wires the grid's signals: a header click chooses the search column, a double
 * click sorts or picks, and keys edit the search text. After each edit RealizarBusqueda hides the
 * rows that do not match in the search column. The search column, the text and the record of
 * whether all rows are visible are shared by these steps, so a change of text has to be followed
 * by a new filtering pass.
 */
#include "clsGrilla.h"

#include <QApplication>
#include <QLabel>

#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"

void clsGrilla::Conectar(vaSpread* grilla, QLabel* label, const Enlace& enlace)
{
    m_grilla = grilla;
    m_label = label;
    m_columnaBusqueda = 1;
    Enlazar(grilla, enlace);
}

// Connections are added and never removed here, so a second call for the same grid would handle
// each click and key twice. They hang on m_contexto because the handlers capture this, and end
// when it is destroyed.
void clsGrilla::Enlazar(vaSpread* grilla, const Enlace& e)
{
    using Tecla = Enlace::Tecla;
    // Said on the grid, so a look at the window knows its Escape stays there.
    grilla->setProperty("GuardaTeclas", e.Teclas == Tecla::Absorbida);
    QObject::connect(grilla, &vaSpread::Click, &m_contexto, [this, e](int col, int fila) {
        // Row 0 is the header; without a ColumnaBuscable test every column can be searched.
        if (fila == 0 && col > 0 && (!e.ColumnaBuscable || e.ColumnaBuscable(col))) {
            m_columnaBusqueda = col;
            SetearColumnaBusqueda();
        }
        if (e.AlClic)
            e.AlClic();
    });
    QObject::connect(grilla, &vaSpread::DblClick, &m_contexto, [this, e](int col, int fila) {
        if (fila == 0 && col > 0) {
            if (!e.Ordenar || (e.ColumnaBuscable && !e.ColumnaBuscable(col)))
                return;
            OrdenarFilasGrilla(col);
            if (e.AlOrdenar)
                e.AlOrdenar();
        } else if (fila > 0 && e.Elegir) {
            e.Elegir();
        }
    });
    QObject::connect(grilla, &vaSpread::KeyPress, &m_contexto, [this, e](int* codigo) {
        // Copied first, because *codigo may be set to 0 before the tests below need the key.
        const int tecla = *codigo;
        if (e.Teclas == Tecla::Absorbida) {
            *codigo = 0;
            m_grilla->TeclaAtendida();   // Escape too stays in the grid
        }
        // Comes after the absorbing step, so an inactive search still keeps the keys in the grid.
        if (e.Activa && !e.Activa())
            return;
        if (tecla == Plataforma::Tecla::Enter && e.Elegir) {
            *codigo = 0;
            e.Elegir();
            return;
        }
        // Without an Elegir handler, Enter keeps its code and touches neither the search nor
        // Despues.
        if (tecla == Plataforma::Tecla::Enter && e.Teclas == Tecla::Retenida)
            return;
        ProcesarBusqueda(tecla);
        if (e.Teclas == Tecla::Retenida && tecla != Plataforma::Tecla::Escape)
            *codigo = 0;
        if (e.Despues)
            e.Despues();
    });
}

void clsGrilla::SetGrilla(vaSpread* grilla) { m_grilla = grilla; }
vaSpread* clsGrilla::Grilla() const { return m_grilla; }
void clsGrilla::SetLabelBusqueda(QLabel* label) { m_label = label; }

void clsGrilla::SetTextoBusqueda(const QString& texto)
{
    // Changes the text and label only; the rows stay as they were until RealizarBusqueda runs.
    m_textoBusqueda = texto;
    if (m_label)
        m_label->setText(texto);
}

void clsGrilla::RealizarBusqueda()
{
    if (!m_grilla)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_grilla->SetReDraw(false);
    m_todasVisibles = true;
    m_primeraFilaVisible = 0;
    for (int f = 1; f <= m_grilla->MaxRows(); ++f) {
        const bool ver = m_textoBusqueda.isEmpty() || Contiene(m_grilla->GetText(m_columnaBusqueda, f), m_textoBusqueda);
        m_grilla->SetRowHidden(f, !ver);
        if (!ver)
            m_todasVisibles = false;
        else if (m_primeraFilaVisible == 0)
            m_primeraFilaVisible = f;
    }
    if (m_primeraFilaVisible > 0) {
        // With row 5 the first visible, an active row 2 moves to 5 and an active row 9 stays. When
        // nothing matches, the active cell is left alone.
        const int activa = m_grilla->ActiveRow() < m_primeraFilaVisible ? m_primeraFilaVisible
                                                                         : m_grilla->ActiveRow();
        m_grilla->SetActiveCell(m_columnaBusqueda, activa);
    }
    m_grilla->SetReDraw(true);
    QApplication::restoreOverrideCursor();
}

void clsGrilla::SetearColumnaBusqueda()
{
    if (m_columnaBusqueda == -1 || !m_grilla)
        return;
    // The same column again keeps the text typed so far; only a change of column clears it.
    if (m_columnaBusqueda == m_columnaAnterior) {
        m_grilla->Celda(m_columnaBusqueda, 0).SetFontBold(true);
        return;
    }
    m_grilla->SetReDraw(false);
    m_grilla->Celda(m_columnaAnterior, 0).SetFontBold(false);
    m_grilla->Celda(m_columnaBusqueda, 0).SetFontBold(true);
    SetTextoBusqueda(QString());
    // With no row hidden there is nothing to bring back; otherwise the pass with empty text shows
    // every row and turns repainting on itself.
    if (m_todasVisibles)
        m_grilla->SetReDraw(true);
    else
        RealizarBusqueda();
    m_columnaAnterior = m_columnaBusqueda;
}

void clsGrilla::ProcesarBusqueda(int codigo)
{
    // The label's text wins over the stored one, so typing goes on from what the user sees.
    const QString texto = m_label ? m_label->text() : m_textoBusqueda;
    // Escape that clears a search goes no further: it does not cancel the window.
    if (codigo == Plataforma::Tecla::Escape && !texto.isEmpty() && m_grilla)
        m_grilla->TeclaAtendida();
    SetTextoBusqueda(TextoTrasTecla(texto, codigo));
    RealizarBusqueda();
}

QString clsGrilla::TextoTrasTecla(QString texto, int codigo)
{
    if (codigo == Plataforma::Tecla::Escape)
        texto.clear();
    else if (codigo == Plataforma::Tecla::Espacio)
        texto += QLatin1Char(' ');
    else if (codigo > Plataforma::Tecla::Espacio && codigo <= 255 && Plataforma::CaracterAnsiVb(codigo).at(0).isPrint())
        texto += Plataforma::CaracterAnsiVb(codigo);   // a control character never enters the search
    else if (codigo == Plataforma::Tecla::Retroceso)
        texto.chop(1);
    // A space typed into an empty search leaves it empty, while "san " keeps its trailing space
    // for the next word.
    while (texto.startsWith(QLatin1Char(' ')))
        texto.remove(0, 1);
    return texto;
}

// Ignores case and matches anywhere: "ana" finds "Mariana".
bool clsGrilla::Contiene(const QString& celda, const QString& buscado) { return celda.toUpper().contains(buscado.toUpper()); }

void clsGrilla::OrdenarFilasGrilla(int col)
{
    if (!m_grilla)
        return;
    m_grilla->OrdenarFilas(col, m_ordenAscendente);
    // One direction serves all columns: sorting column 2 and then column 5 runs in opposite
    // directions.
    m_ordenAscendente = !m_ordenAscendente;
}

bool clsGrilla::HayFilasVisibles() const
{
    if (!m_grilla)
        return false;
    for (int f = 1; f <= m_grilla->MaxRows(); ++f)
        if (!m_grilla->RowHidden(f))
            return true;
    return false;
}

void clsGrilla::InicioDrag(float x, float y)
{
    int col = -1, fila = -1;
    if (!m_grilla || !m_grilla->GetCellFromScreenCoord(&col, &fila, QPointF(x, y).toPoint()))
        return;
    // Only a header cell starts a drag; the column is noted before the drag begins.
    if (fila == 0 && col >= 1) {
        m_columnaArrastre = col;
        m_grilla->Drag(1);
    }
}

void clsGrilla::FinDrag(float x, float y)
{
    int col = -1, fila = -1;
    // Any row will do as the target, and the column is only recorded, not moved. A drop outside
    // the cells keeps the previous target.
    if (m_grilla && m_grilla->GetCellFromScreenCoord(&col, &fila, QPointF(x, y).toPoint()) && col >= 1)
        m_columnaDestino = col;
}
