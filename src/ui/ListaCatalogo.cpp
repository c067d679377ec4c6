/*
 * Joins a window's own grid, labels and buttons into one catalogue list. The constructor connects
 * the grid's clicks and keys to the search object, but that object has no grid until
 * PrepararBusqueda gives it one, so the window calls this before loading. The commands take their
 * row from FilaElegida and read it by column header through Dato. The Anular button follows the
 * row through the LeaveCell signal and, after a reload, through RefrescarAnular.
 */
#include "ListaCatalogo.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "FuncionesVarias_Grillas.h"
#include "clsGrilla.h"
#include "platform/vaSpread.h"

namespace {
namespace ListaCatalogoInterno {
const QString kAnulado = QStringLiteral("Anulado");

// Also true for a grid with no columns at all.
bool SinTitulos(const vaSpread* grilla)
{
    for (int c = 1; c <= grilla->MaxCols(); ++c)
        if (!grilla->GetText(c, 0).trimmed().isEmpty())
            return false;
    return true;
}
} // namespace ListaCatalogoInterno
} // namespace

ListaCatalogo::ListaCatalogo(QWidget* ventana, const Controles& controles)
    : QObject(ventana), m_controles(controles), m_buscador(std::make_unique<clsGrilla>())
{
    Q_ASSERT(m_controles.Grilla && m_controles.Busqueda);
    // The window becomes its parent and so owns it; from here on the title can be used without a
    // check.
    if (!m_controles.TituloBusqueda)
        m_controles.TituloBusqueda = new QLabel(QStringLiteral("Búsqueda:"), ventana);
    vaSpread* grilla = m_controles.Grilla;
    // A list waiting for its first search (no row, or no column given a
    // title yet) shows no lettered columns: the server's row set brings them.
    if (grilla->MaxRows() == 0 || ListaCatalogoInterno::SinTitulos(grilla)) {
        grilla->SetMaxRows(0);
        grilla->SetMaxCols(0);
    }
    clsGrilla* buscador = m_buscador.get();
    connect(grilla, &vaSpread::Click, this, [buscador](int col, int fila) {
        if (fila == 0 && col > 0) {
            buscador->SetColumnaBusqueda(col);
            buscador->SetearColumnaBusqueda();
        }
    });
    connect(grilla, &vaSpread::DblClick, this, [this, buscador](int col, int fila) {
        // Only a header sorts; a double click on a data row is left to the window.
        if (fila != 0 || col <= 0)
            return;
        buscador->OrdenarFilasGrilla(col);
        if (m_despues)
            m_despues();
    });
    connect(grilla, &vaSpread::KeyPress, this, [this, buscador](int* codigo) {
        buscador->ProcesarBusqueda(*codigo);
        // Read when the key arrives, so DespuesDeBuscar may be called at any time after
        // construction.
        if (m_despues)
            m_despues();
    });
    if (m_controles.Volver)
        connect(m_controles.Volver, &QPushButton::clicked, ventana, &QWidget::close);
}

// Defined here because the header only declares clsGrilla, and the unique_ptr needs the whole type
// to delete it.
ListaCatalogo::~ListaCatalogo() = default;

Formulario::Elemento ListaCatalogo::Lista() const
{
    namespace F = Formulario;
    const F::Elemento lista = F::Columna({F::Control(m_controles.Grilla).Estira(1),
                                          F::Fila({m_controles.TituloBusqueda, F::Control(m_controles.Busqueda).Estira(1)})});
    if (!m_controles.Detalle)
        return lista;
    return F::Fila({lista.Estira(3), F::Control(m_controles.Detalle).Estira(2)});
}

Formulario::Elemento ListaCatalogo::Botones() const
{
    QList<QWidget*> comandos(m_controles.Comandos.begin(), m_controles.Comandos.end());
    QList<QWidget*> derecha;
    if (m_controles.Volver)
        derecha << m_controles.Volver;
    return Formulario::Botones(comandos, derecha);
}

Formulario::Elemento ListaCatalogo::Capa() const
{
    return Formulario::Columna({Lista().Estira(1), Botones()});
}

void ListaCatalogo::PrepararBusqueda(int columna)
{
    m_buscador->SetGrilla(m_controles.Grilla);
    m_buscador->SetLabelBusqueda(m_controles.Busqueda);
    m_buscador->SetColumnaBusqueda(columna);
}

// A column that yields no value also reads as empty, so a caller cannot tell it from a blank cell.
QString ListaCatalogo::Dato(const QString& columna, int fila) const
{
    const vaSpread* grilla = m_controles.Grilla;
    if (grilla->MaxRows() < 1 || fila < 1)
        return QString();
    return FuncionesVarias::GrillaDatoLeer(grilla, columna, fila).value_or(QString());
}

QString ListaCatalogo::DatoActivo(const QString& columna) const { return Dato(columna, m_controles.Grilla->ActiveRow()); }

bool ListaCatalogo::HayFilaVisible() const
{
    return m_controles.Grilla->MaxRows() > 0 && m_buscador->PrimeraFilaVisible() != 0;
}

// The active row may lie outside the list, so it is checked against both ends: with 3 rows, an
// active row of 0 or 4 answers 0.
int ListaCatalogo::FilaElegida() const
{
    const vaSpread* grilla = m_controles.Grilla;
    const int fila = grilla->ActiveRow();
    return grilla->MaxRows() > 0 && fila >= 1 && fila <= grilla->MaxRows() ? fila : 0;
}

bool ListaCatalogo::Recargar(const std::function<void()>& recargar)
{
    // Without key columns there is nothing to find the chosen record by; the assertion speaks only
    // in debug builds.
    Q_ASSERT(!m_controles.Clave.isEmpty());
    const bool sigue = FuncionesVarias::GrillaRecargar(m_controles.Grilla, m_controles.Clave, recargar);
    // The rows may have moved or changed state, so the button is set again from the row now
    // active.
    RefrescarAnular();
    return sigue;
}

bool ListaCatalogo::Anulada(int fila) const
{
    return Dato(ListaCatalogoInterno::kAnulado, fila).trimmed() == QLatin1String("1");
}

void ListaCatalogo::ActualizarBotonAnular(QPushButton* boton, bool anulado)
{
    // The ampersand marks the shortcut letter: Alt+T to activate, Alt+U to cancel.
    boton->setText(anulado ? QStringLiteral("Ac&tivar") : QStringLiteral("An&ular"));
    boton->setIcon(
        QApplication::style()->standardIcon(anulado ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton));
}

// Needs Controles.Anular. The caption starts as for an active row, until a row is entered or
// RefrescarAnular runs.
void ListaCatalogo::ConectarAnular(const std::function<void(bool)>& accion)
{
    QPushButton* anular = m_controles.Anular;
    Q_ASSERT(anular);
    ActualizarBotonAnular(anular, false);
    connect(m_controles.Grilla, &vaSpread::LeaveCell, this, [this, anular](int, int, int, int nuevaFila, bool*) {
        // Uses the row the signal names as the one being entered, not FilaElegida. A move to no
        // row leaves the caption alone.
        if (nuevaFila > 0)
            ActualizarBotonAnular(anular, Anulada(nuevaFila));
    });
    // Without a row chosen the window's own check refuses.
    connect(anular, &QPushButton::clicked, this, [this, accion] {
        // Read at the moment of the press. A row with "0" passes true, one with "1" passes false,
        // and no row passes true.
        const int fila = FilaElegida();
        accion(fila < 1 || Dato(ListaCatalogoInterno::kAnulado, fila).trimmed() == QLatin1String("0"));
    });
}

// On an empty list the button keeps the caption it had.
void ListaCatalogo::RefrescarAnular()
{
    if (m_controles.Anular && m_controles.Grilla->MaxRows() > 0) {
        const int fila = FilaElegida();
        ActualizarBotonAnular(m_controles.Anular, fila > 0 && Anulada(fila));
    }
}

#include "moc_ListaCatalogo.cpp"
