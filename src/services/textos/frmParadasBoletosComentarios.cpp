/*
 * Edits the ticket comments of a company's stops one at a time, with a grid that lists them and a
 * box that holds the comment in hand. Selecting a row copies its comment into the box and typing
 * there sets m_modificado; leaving the row, choosing or sorting a column and closing the window
 * first go through GrabarComentario, whose false answer stops the action. m_filaActual ties the
 * box to its row. m_mostrando is raised around loads, sorts and box changes made by code, so that
 * they are not taken for the user's.
 */
#include "frmParadasBoletosComentarios.h"

#include <QCloseEvent>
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
#include "ui/ImagenesPlanificacion.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmParadasBoletosComentariosInterno {

const QString kCodigo = QStringLiteral("Codigo");
const QString kComentario = QStringLiteral("Comentario");

// Finds a column by its heading. Callers take a result below 1 as a heading the grid does not have
// and skip their work on it.
int Columna(const vaSpread* grilla, const char* nombre)
{
    QString titulo = QLatin1String(nombre);
    return FuncionesVarias::GrillaBuscarColumna(grilla, titulo);
}

} // namespace frmParadasBoletosComentariosInterno
} // namespace

frmParadasBoletosComentarios::frmParadasBoletosComentarios(QWidget* padre)
    : Ventana(padre, QStringLiteral("Comentarios en el Boleto segun el Embarque")),
      m_buscador(std::make_unique<clsGrilla>())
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
    cmdGrabar = Control<QPushButton>("cmdGrabar", QStringLiteral("&Grabar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setIcon(ImagenesPlanificacion::Copiar());
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdCopiarAlPortapapeles->setFixedWidth(30);
    Label7 = Control<QLabel>("Label7", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    EstiloNegrita::Fijar(lblBusqueda);

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(griParadas).Estira(1), F::Fila({Label7, F::Control(lblBusqueda).Estira(1)}),
                               lblComentarios, txtComentario,
                               F::Fila({lblCaracteres, F::Estirar(), lblMensajeCaracteres}),
                               F::Botones({cmdCopiarAlPortapapeles}, {cmdGrabar, cmdSalir})}));
    resize(1000, 600);

    // Row 0 is the heading row: a click there picks the search column, while a click on a data row
    // loads its comment.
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
    connect(griParadas, &vaSpread::LeaveCell, this,
            [this](int, int fila, int, int nuevaFila, bool* cancelar) { FilaDejada(fila, nuevaFila, cancelar); });
    // The counter follows changes made by code too, but those made while m_mostrando is up do not
    // mark the edit as unsaved.
    connect(txtComentario, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_mostrando)
            m_modificado = true;
        ActualizarContador();
    });
    connect(tmrCaracteres, &QTimer::timeout, this, &frmParadasBoletosComentarios::tmrCaracteres_Timer);
    connect(cmdGrabar, &QPushButton::clicked, this, [this] { GrabarComentario(false); });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(griParadas, false); });
}

// Defaulted here, where clsGrilla is a complete type: the header only declares it, and the
// unique_ptr needs its definition to delete it.
frmParadasBoletosComentarios::~frmParadasBoletosComentarios() = default;

bool frmParadasBoletosComentarios::Form_Load()
{
    m_buscador->SetGrilla(griParadas);
    m_buscador->SetLabelBusqueda(lblBusqueda);
    m_buscador->SetColumnaBusqueda(2);
    m_parpadeo = 0;
    tmrCaracteres->start();
    return true;
}

bool frmParadasBoletosComentarios::Design()
{
    if (!Cargar())
        return false;
    ClsAplicacion& app = *Aplicacion();
    // A failed query or a value that is not a number gives 0, which leaves the 40 character notice
    // blinking; 1 makes the next timer tick the last.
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
    // A LeaveCell raised during the load is ignored by FilaDejada while this is up, so it neither
    // asks to save nor loads a row from a half filled grid.
    m_mostrando = true;
    Aplicacion()->CargarSQL(griParadas, Llamada(QStringLiteral("Paradas_Comentarios_Grilla")).Texto(Empresa), false, true);
    m_mostrando = false;
    const std::pair<const char*, double> anchos[] = {{"Codigo", 6}, {"Descripcion", 28}, {"Direccion", 33}, {"Comentario", 24}};
    for (const auto& [nombre, ancho] : anchos) {
        const int col = I::Columna(griParadas, nombre);
        // The listed width is a minimum: Codigo gets 6, or what MaxTextColWidth returns when that
        // is larger.
        if (col > 0)
            griParadas->SetColWidth(col, std::max(ancho, griParadas->MaxTextColWidth(col)));
    }
    if (const int col = I::Columna(griParadas, "Codigo"); col > 0)
        griParadas->Celdas(col, -1, col, -1).SetTypeHAlign(AlineacionH::Centro);
}

void frmParadasBoletosComentarios::ActualizarContador()
{
    const QString texto = txtComentario->Texto();
    // Text made only of spaces counts as 0; otherwise the outer spaces count too, so "ab " shows
    // 3. The 250 is written out here, so a change of LargoComentario has to reach this label as
    // well.
    lblCaracteres->setText((texto.trimmed().isEmpty() ? QStringLiteral("0") : QString::number(texto.size()))
                           + QStringLiteral(" de 250 caracteres"));
}

// Blinks the notice by the parity of m_parpadeo: blank at 0, shown at 1, and so on up to 7. That
// tick stops the timer, and as 7 is odd the notice stays on screen. If m_scma is already 1 at the
// first tick, the timer stops at 0 with the label blank.
void frmParadasBoletosComentarios::tmrCaracteres_Timer()
{
    if (m_parpadeo == 7 || m_scma == 1)
        tmrCaracteres->stop();
    lblMensajeCaracteres->setText(m_parpadeo % 2 == 1 ? QStringLiteral("Sólo se imprimirán los primeros 40 caracteres")
                                                      : QString());
    ++m_parpadeo;
}

// Puts the comment of a data row in the box and makes that row the current one. It replaces an
// edit of another row without asking, so a pending edit has to be settled before the call.
void frmParadasBoletosComentarios::CargarComentario(int fila)
{
    if (fila < 1 || fila > griParadas->MaxRows())
        return;
    // A click on the row being edited keeps the edit.
    if (fila == m_filaActual && m_modificado)
        return;
    // SetTexto sets off textChanged, which would mark a comment just loaded as edited if this were
    // down.
    m_mostrando = true;
    txtComentario->SetTexto(FuncionesVarias::GrillaDatoLeer(griParadas, frmParadasBoletosComentariosInterno::kComentario, fila)
                                .value_or(QString()));
    m_mostrando = false;
    m_filaActual = fila;
    m_modificado = false;
    ActualizarContador();
}

void frmParadasBoletosComentarios::ElegirColumna(int col)
{
    if (!GrabarComentario(true))
        return;
    m_buscador->SetColumnaBusqueda(col);
    m_buscador->SetearColumnaBusqueda();
    m_mostrando = true;
    // The box ends up empty whether the edit was saved or declined; clearing the mark afterwards
    // keeps a declined edit from being asked about again.
    txtComentario->SetTexto(QString());
    m_mostrando = false;
    m_modificado = false;
    ActualizarContador();
}

void frmParadasBoletosComentarios::Ordenar(int col)
{
    namespace I = frmParadasBoletosComentariosInterno;
    if (!GrabarComentario(true))
        return;
    // Read before sorting, because afterwards m_filaActual may point at another stop.
    const QString codigo = FuncionesVarias::GrillaDatoLeer(griParadas, I::kCodigo, m_filaActual).value_or(QString());
    m_mostrando = true;
    m_buscador->OrdenarFilasGrilla(col);
    m_mostrando = false;
    // The stop in the box keeps its comment there, wherever its row went.
    const int colCodigo = I::Columna(griParadas, "Codigo");
    // If the stop moves from row 2 to row 9, m_filaActual becomes 9, so a later save reads the
    // right code. With an empty code or no Codigo column the row number is left alone.
    for (int f = 1; colCodigo > 0 && f <= griParadas->MaxRows() && !codigo.isEmpty(); ++f)
        if (griParadas->GetText(colCodigo, f) == codigo) {
            m_filaActual = f;
            break;
        }
}

// Settles the edit of the row being left and then loads the new one. Moves within the same row, to
// the headings or past the last row are ignored; a failed save sets cancelar and the new row is
// not loaded.
void frmParadasBoletosComentarios::FilaDejada(int fila, int nuevaFila, bool* cancelar)
{
    if (m_mostrando || nuevaFila < 1 || nuevaFila == fila || nuevaFila > griParadas->MaxRows())
        return;
    if (m_modificado && !GrabarComentario(true)) {
        *cancelar = true;
        return;
    }
    // An edit the user declined to save still has its mark. It is dropped here, as
    // CargarComentario would otherwise refuse to reload when nuevaFila is already m_filaActual.
    m_modificado = false;
    CargarComentario(nuevaFila);
}

// True means the caller may go on: nothing was pending, the user answered No, no row is current,
// or the save went through. On No the mark and the text stay, so dropping them is up to the
// caller; Ordenar keeps them and the edit goes on.
bool frmParadasBoletosComentarios::GrabarComentario(bool preguntar)
{
    namespace I = frmParadasBoletosComentariosInterno;
    if (!m_modificado)
        return true;
    if (preguntar && !EdicionComentario::PreguntarGuardar(this))
        return true;
    // m_filaActual is 0 until a row is loaded, and without a row there is no stop code to save
    // under.
    if (m_filaActual < 1 || m_filaActual > griParadas->MaxRows())
        return true;
    // The separator here is two characters long: "Centro /" is saved as "Centro", but "Centro / "
    // does not end in it and is saved whole.
    const QString comentario = EdicionComentario::SinSeparadorFinal(txtComentario->Texto(), QStringLiteral(" /"));
    const QString parada = FuncionesVarias::GrillaDatoLeer(griParadas, I::kCodigo, m_filaActual).value_or(QString()).trimmed();
    const Llamada alta = Llamada(QStringLiteral("Paradas_Comentarios_Bol_Alta"))
                             .Texto(Empresa)
                             .Texto(parada)
                             .Texto(comentario)
                             .Texto(Aplicacion()->Usuario);
    if (Aplicacion()->EjecutarSQL(alta) < 0)
        return false;
    // The grid changes only after the server call succeeded, so a failed save leaves the old
    // comment in the row.
    FuncionesVarias::GrillaDatoAsignar(griParadas, I::kComentario, m_filaActual, comentario);
    m_mostrando = true;
    // The box is emptied after a save while m_filaActual stays; clicking the row again brings the
    // saved comment back.
    txtComentario->SetTexto(QString());
    m_mostrando = false;
    m_modificado = false;
    ActualizarContador();
    return true;
}

void frmParadasBoletosComentarios::closeEvent(QCloseEvent* e)
{
    // A failed save keeps the window open with its edit. Answering No lets it close and the edit
    // is lost.
    if (!GrabarComentario(true)) {
        e->ignore();
        return;
    }
    tmrCaracteres->stop();
    Ventana::closeEvent(e);
}

ZOLM_VENTANA(frmParadasBoletosComentarios)

#include "moc_frmParadasBoletosComentarios.cpp"
