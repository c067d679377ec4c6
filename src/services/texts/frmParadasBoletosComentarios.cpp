/*
 * Lists a company's stops in a grid and edits the comment of one stop at a time in the box below
 * it. Clicking a row copies its comment into the box; GrabarFila sends the box back to the
 * database and, once that succeeds, to the grid. The row being edited and its pending change live
 * in m_filaActual and m_modificado, shared with the base class EdicionPorFila, so whatever moves
 * rows or refills the box must keep them in step. A timer flashes the warning about the printed
 * length for a few seconds after loading.
 */
#include "frmParadasBoletosComentarios.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "CuadroTexto.h"
#include "EdicionComentario.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmParadasBoletosComentariosInterno {

// Grid columns are looked up by these names, both to read a row and to write the saved comment
// back.
const QString kCodigo = QStringLiteral("Codigo");
const QString kComentario = QStringLiteral("Comentario");

} // namespace frmParadasBoletosComentariosInterno
} // namespace

frmParadasBoletosComentarios::frmParadasBoletosComentarios(QWidget* padre)
    : EdicionPorFila(padre, QStringLiteral("Comentarios en el Boleto segun el Embarque"))
{
    griParadas = Control<vaSpread>("griParadas");
    griParadas->SetMaxRows(0);
    griParadas->SetOperationMode(ModoOperacion::Fila);
    lblComentarios = Control<QLabel>("lblComentarios", QStringLiteral("Comentario"));
    txtComentario = Control<CuadroTexto>("txtComentario");
    txtComentario->SetLargoMaximo(LargoComentario);
    txtComentario->SetCaracteresRechazados(QStringLiteral("~'"));
    txtComentario->setFixedHeight(64);
    lblCaracteres = Control<QLabel>("lblCaracteres");
    lblMensajeCaracteres = Control<QLabel>("lblMensajeCaracteres");
    EstiloNegrita::Fijar(lblMensajeCaracteres);
    lblMensajeCaracteres->setStyleSheet(QStringLiteral("color: #c00000"));
    tmrCaracteres = new QTimer(this);
    tmrCaracteres->setObjectName(QStringLiteral("tmrCaracteres"));
    tmrCaracteres->setInterval(850);
    // Has to run before the layout, which places inherited buttons and search labels that this
    // constructor does not create itself.
    CrearComandos();

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(griParadas).Estira(1), F::Fila({Label7, F::Control(lblBusqueda).Estira(1)}),
                               lblComentarios, txtComentario,
                               F::Fila({lblCaracteres, F::Estirar(), lblMensajeCaracteres}),
                               F::Botones({cmdCopiarAlPortapapeles}, {cmdGrabar, cmdSalir})}));
    resize(1000, 600);

    Conectar(griParadas);
    VigilarCambios({txtComentario});
    // Row 0 is the header: a click there chooses the search column and a double click sorts by it,
    // while either one on a stop loads its comment. Column 0 of the header does nothing.
    connect(griParadas, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            ElegirColumna(col);
        else if (fila > 0)
            CargarComentario(fila);
    });
    connect(griParadas, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            Ordenar(col);
        else if (fila > 0)
            CargarComentario(fila);
    });
    connect(griParadas, &vaSpread::KeyPress, this, [this](int* codigo) { m_buscador->ProcesarBusqueda(*codigo); });
    // Code that fills the box does so inside SinMarcar, so a loaded comment is not taken for an
    // edit, and then refreshes the counter itself.
    connect(txtComentario, &QPlainTextEdit::textChanged, this, [this] {
        Cambiado();
        ActualizarContador();
    });
    connect(tmrCaracteres, &QTimer::timeout, this, &frmParadasBoletosComentarios::tmrCaracteres_Timer);
}


bool frmParadasBoletosComentarios::Form_Load()
{
    EdicionPorFila::Form_Load();
    // The blink counts from 0, an even value, so the first tick leaves the message blank.
    m_parpadeo = 0;
    tmrCaracteres->start();
    return true;
}

bool frmParadasBoletosComentarios::Design()
{
    if (!Cargar())
        return false;
    ClsAplicacion& app = *Aplicacion();
    // A failed query gives 0, the same as a parameter that is off, so the length warning is shown.
    m_scma = app.ConsultarSQL(Llamada(QStringLiteral("Parametro_SERV_SCMA_Get")).Texto(Empresa))
                 ? app.Campo(QStringLiteral("Activo")).trimmed().toInt()
                 : 0;
    ActualizarContador();
    CargarGrillaParadas();
    return true;
}

void frmParadasBoletosComentarios::CargarGrillaParadas()
{
    namespace I = frmParadasBoletosComentariosInterno;
    SinMarcar([this] {
        Aplicacion()->CargarSQL(griParadas, Llamada(QStringLiteral("Paradas_Comentarios_Grilla")).Texto(Empresa), false, true);
    });
    // These widths are minimums: a Descripcion column whose longest text needs 35 gets 35, and one
    // that needs 12 gets 28. A column the query did not return is skipped.
    const std::pair<const char*, double> anchos[] = {{"Codigo", 6}, {"Descripcion", 28}, {"Direccion", 33}, {"Comentario", 24}};
    for (const auto& [nombre, ancho] : anchos) {
        const int col = EdicionComentario::Columna(griParadas, QLatin1String(nombre));
        if (col > 0)
            griParadas->SetColWidth(col, std::max(ancho, griParadas->MaxTextColWidth(col)));
    }
    if (const int col = EdicionComentario::Columna(griParadas, I::kCodigo); col > 0)
        griParadas->Celdas(col, -1, col, -1).SetTypeHAlign(AlineacionH::Centro);
}

// A text of blanks alone counts as 0, but otherwise its spaces count too: " ab " gives 4. The 250
// in the label is a literal, so it has to change together with LargoComentario.
void frmParadasBoletosComentarios::ActualizarContador()
{
    const QString texto = txtComentario->Texto();
    lblCaracteres->setText((texto.trimmed().isEmpty() ? QStringLiteral("0") : QString::number(texto.size()))
                           + QStringLiteral(" de 250 caracteres"));
}

// The message shows on odd counts and is blank on even ones. The eighth tick, with the count at 7,
// stops the timer after 6.8 seconds and still sets the text, so the warning stays visible. With
// m_scma at 1 the first tick stops the timer at count 0 and the message stays blank.
void frmParadasBoletosComentarios::tmrCaracteres_Timer()
{
    if (m_parpadeo == 7 || m_scma == 1)
        tmrCaracteres->stop();
    lblMensajeCaracteres->setText(m_parpadeo % 2 == 1 ? QStringLiteral("Sólo se imprimirán los primeros 40 caracteres")
                                                      : QString());
    ++m_parpadeo;
}

void frmParadasBoletosComentarios::CargarComentario(int fila)
{
    // Row 0 and rows past the end hold no stop.
    if (fila < 1 || fila > griParadas->MaxRows())
        return;
    // A click on the row being edited keeps the edit.
    if (fila == m_filaActual && m_modificado)
        return;
    SinMarcar([this, fila] {
        txtComentario->SetTexto(
            FuncionesVarias::GrillaDatoLeer(griParadas, frmParadasBoletosComentariosInterno::kComentario, fila).value_or(QString()));
    });
    // From here the box belongs to this row: GrabarFila takes the stop's code from the row and the
    // comment from the box, so the two must change together.
    m_filaActual = fila;
    m_modificado = false;
    ActualizarContador();
}

void frmParadasBoletosComentarios::ElegirColumna(int col)
{
    // When this returns false the search column and the text in the box stay as they were.
    if (!GrabarComentario(true))
        return;
    m_buscador->SetColumnaBusqueda(col);
    m_buscador->SetearColumnaBusqueda();
    SinMarcar([this] { txtComentario->SetTexto(QString()); });
    m_modificado = false;
    ActualizarContador();
}

void frmParadasBoletosComentarios::Ordenar(int col)
{
    namespace I = frmParadasBoletosComentariosInterno;
    // Read before sorting, because afterwards m_filaActual may point at another stop.
    const QString codigo = FuncionesVarias::GrillaDatoLeer(griParadas, I::kCodigo, m_filaActual).value_or(QString());
    if (!OrdenarLista(col))
        return;
    // The stop in the box keeps its comment there, wherever its row went.
    const int colCodigo = EdicionComentario::Columna(griParadas, I::kCodigo);
    // If the stop moves from row 3 to row 7, m_filaActual becomes 7. Left at 3, the next save
    // would put the comment on whichever stop landed there. Without a code or a code column the
    // search is skipped.
    for (int f = 1; colCodigo > 0 && f <= griParadas->MaxRows() && !codigo.isEmpty(); ++f)
        if (griParadas->GetText(colCodigo, f) == codigo) {
            m_filaActual = f;
            break;
        }
}

// Called with the row that owns the text in the box. Database and grid receive the same cleaned
// comment, so the list matches what was saved without being reloaded.
bool frmParadasBoletosComentarios::GrabarFila(int fila)
{
    namespace I = frmParadasBoletosComentariosInterno;
    const QString comentario = EdicionComentario::SinSeparadorFinal(txtComentario->Texto(), QStringLiteral(" /"));
    const QString parada = FuncionesVarias::GrillaDatoLeer(griParadas, I::kCodigo, fila).value_or(QString()).trimmed();
    const Llamada alta = Llamada(QStringLiteral("Paradas_Comentarios_Bol_Alta"))
                             .Texto(Empresa)
                             .Texto(parada)
                             .Texto(comentario)
                             .Texto(Aplicacion()->Usuario);
    // A negative result means failure: the grid and the typed text are left untouched.
    if (Aplicacion()->EjecutarSQL(alta) < 0)
        return false;
    FuncionesVarias::GrillaDatoAsignar(griParadas, I::kComentario, fila, comentario);
    SinMarcar([this] { txtComentario->SetTexto(QString()); });
    ActualizarContador();
    return true;
}

// The window can close before the eighth tick, with the warning still flashing.
void frmParadasBoletosComentarios::AlCerrar() { tmrCaracteres->stop(); }

ZOLM_VENTANA(frmParadasBoletosComentarios)

#include "moc_frmParadasBoletosComentarios.cpp"
