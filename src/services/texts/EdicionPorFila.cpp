/*
 * Runs the edit of one text per list row: a change sets a mark, and leaving the row, sorting or a
 * command leads to GrabarComentario, which passes the current row to the derived window's
 * GrabarFila. A derived window calls CrearComandos first and then Conectar, before the form loads,
 * since the later steps use the buttons and the list set there. While m_mostrando is on, changes
 * are not marked and row changes are ignored.
 */
#include "EdicionPorFila.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "EdicionComentario.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/clsGrilla.h"

EdicionPorFila::EdicionPorFila(QWidget* padre, const QString& titulo)
    : Ventana(padre, titulo), m_buscador(std::make_unique<clsGrilla>())
{
}

EdicionPorFila::~EdicionPorFila() = default;

void EdicionPorFila::CrearComandos()
{
    cmdGrabar = Control<QPushButton>("cmdGrabar", QStringLiteral("&Grabar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    Label7 = Control<QLabel>("Label7", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);
}

void EdicionPorFila::Conectar(vaSpread* lista)
{
    m_lista = lista;
    EdicionComentario::PrepararCopia(cmdCopiarAlPortapapeles, lista);
    connect(lista, &vaSpread::LeaveCell, this,
            [this](int, int fila, int, int nuevaFila, bool* cancelar) { FilaDejada(fila, nuevaFila, cancelar); });
    connect(cmdGrabar, &QPushButton::clicked, this, [this] { GrabarComentario(false); });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    // The list and its search choose the row; the window names its text's boxes.
    NoSonCambios({this});
}

Ventana::PreguntaSalida EdicionPorFila::PreguntaAlSalir() const
{
    return {EdicionComentario::TextoGuardar(), vb::vbYesNo | vb::vbQuestion, QString(), true};
}

bool EdicionPorFila::Form_Load()
{
    m_buscador->SetGrilla(m_lista);
    m_buscador->SetLabelBusqueda(lblBusqueda);
    m_buscador->SetColumnaBusqueda(2);
    return true;
}

void EdicionPorFila::Cambiado()
{
    if (!m_mostrando)
        m_modificado = true;
}

// The flag is a plain bool and not a count, so calls must not be nested: the inner one would
// switch marking on again for the rest of the outer one.
void EdicionPorFila::SinMarcar(const std::function<void()>& accion)
{
    m_mostrando = true;
    accion();
    m_mostrando = false;
}

// True means the caller may go on, not that something was saved: it is also the result when
// nothing changed, when the user answers No, and when no valid row is current. In the last two
// cases the mark stays on.
bool EdicionPorFila::GrabarComentario(bool preguntar)
{
    if (!m_modificado)
        return true;
    if (preguntar && !EdicionComentario::PreguntarGuardar(this))
        return true;
    if (m_filaActual < 1 || m_filaActual > m_lista->MaxRows())
        return true;
    // A save the server did not take keeps the edit to be saved again.
    if (!GrabarFila(m_filaActual))
        return false;
    m_modificado = false;
    return true;
}

bool EdicionPorFila::OrdenarLista(int col)
{
    // The save comes before the sort because the current row is kept as a number, and sorting can
    // put another record under that number.
    if (!GrabarComentario(true))
        return false;
    SinMarcar([this, col] { m_buscador->OrdenarFilasGrilla(col); });
    return true;
}

void EdicionPorFila::FilaDejada(int fila, int nuevaFila, bool* cancelar)
{
    // Nothing is done while the window itself moves the rows, when the focus goes to no row of the
    // list, or when only the column changes.
    if (m_mostrando || nuevaFila < 1 || nuevaFila == fila || nuevaFila > m_lista->MaxRows())
        return;
    // Cancelling keeps the user on the row whose text could not be saved, so the edit is not
    // replaced by the next row's text.
    if (!GrabarComentario(true)) {
        *cancelar = true;
        return;
    }
    // Changes the user chose not to save are dropped.
    m_modificado = false;
    MostrarFila(nuevaFila);
}

void EdicionPorFila::closeEvent(QCloseEvent* e)
{
    if (!PuedeSalir()) {
        e->ignore();
        return;
    }
    // This runs only once leaving is settled, so a refused close leaves the window working as
    // before.
    AlCerrar();
    Ventana::closeEvent(e);
}

#include "moc_EdicionPorFila.cpp"
