/*
 * Edits the ticket message of each service and, when the company has them enabled, its origin and
 * destination legends. The services grid drives everything: CargarDatosServicio fills the fields
 * and the list of stops from a row and records it in m_filaActual, and GrabarComentario sends the
 * fields back under that row's code. A double click on a stop appends its name to the message.
 * Changing row, searching, sorting and closing first settle the pending edit, and a failed save
 * halts them. m_mostrando separates changes made by code from the user's, which set m_modificado.
 */
#include "frmServiciosComBoletos.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "CuadroTexto.h"
#include "EdicionComentario.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/TeclasVb.h"
#include "platform/fpText.h"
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
namespace frmServiciosComBoletosInterno {

// AgregarParada adds this after each stop and GrabarComentario takes the last one off, so both
// have to use the same text: "Centro / Norte / " is saved as "Centro / Norte".
const QString kSeparador = QStringLiteral(" / ");
const QString kAnuncio = QStringLiteral("Se Anuncia a");
const QString kLeyendaOrigen = QStringLiteral("LeyendaOrigen");
const QString kLeyendaDestino = QStringLiteral("LeyendaDestino");

// Reads a cell by column heading. A row outside the data, the heading row 0 included, gives an
// empty text, as does a value the grid does not return.
QString Dato(const vaSpread* grilla, const QString& columna, int fila)
{
    if (fila < 1 || fila > grilla->MaxRows())
        return QString();
    return FuncionesVarias::GrillaDatoLeer(grilla, columna, fila).value_or(QString());
}

} // namespace frmServiciosComBoletosInterno
} // namespace

frmServiciosComBoletos::frmServiciosComBoletos(QWidget* padre)
    : Ventana(padre, QStringLiteral("Comentarios de Boletos del tipo \"Se Anuncia a\"")),
      m_buscador(std::make_unique<clsGrilla>())
{
    griServicios = Control<vaSpread>("griServicios");
    griServicios->SetMaxRows(0);
    griServicios->SetOperationMode(ModoOperacion::Fila);
    Label2 = Control<QLabel>("Label2", QStringLiteral("Recorrido"));
    griServiciosParadas = Control<vaSpread>("griServiciosParadas");
    griServiciosParadas->SetMaxCols(4);
    griServiciosParadas->SetMaxRows(0);
    griServiciosParadas->SetOperationMode(ModoOperacion::Fila);
    const char* titulos[] = {"Parada", "Hora", "Codigo", "Orden"};
    for (int c = 1; c <= 4; ++c)
        griServiciosParadas->SetText(c, 0, QLatin1String(titulos[c - 1]));
    griServiciosParadas->Celdas(-1, -1, -1, -1).SetLock(true);
    Label1 = Control<QLabel>("Label1", QStringLiteral("&Mensaje"));
    txtComentario = Control<CuadroTexto>("txtComentario");
    txtComentario->SetLargoMaximo(LargoMensaje);
    txtComentario->SetCaracteresRechazados(QStringLiteral("~'"));
    txtComentario->setFixedHeight(58);
    Label1->setBuddy(txtComentario);
    Label3_0 = Control<QLabel>("Label3_0", QStringLiteral("Leyenda Origen"));
    fpServicioLeyendaOrigen = Control<fpText>("fpServicioLeyendaOrigen");
    Label3_1 = Control<QLabel>("Label3_1", QStringLiteral("Leyenda Destino"));
    fpServicioLeyendaDestino = Control<fpText>("fpServicioLeyendaDestino");
    for (fpText* leyenda : {fpServicioLeyendaOrigen, fpServicioLeyendaDestino}) {
        NEEDED1::ConfigurarTexto(leyenda, false);
        leyenda->setMaxLength(LargoLeyenda);
    }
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
    const F::Elemento servicios =
        F::Columna({F::Control(griServicios).Estira(1), F::Fila({Label7, F::Control(lblBusqueda).Estira(1)})});
    const F::Elemento texto = F::Columna({Label1, txtComentario,
                                          F::Campos({{Label3_0, fpServicioLeyendaOrigen}, {Label3_1, fpServicioLeyendaDestino}}),
                                          Label2, F::Control(griServiciosParadas).Estira(1)});
    F::Poner(this, F::Columna({F::Fila({servicios.Estira(3), texto.Estira(2)}).Estira(1),
                               F::Botones({cmdCopiarAlPortapapeles}, {cmdGrabar, cmdSalir})}));
    resize(1180, 600);

    // A click on a heading only changes the search column and leaves the edit alone; sorting, on
    // the double click, has to settle it first.
    connect(griServicios, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && col > 0) {
            m_buscador->SetColumnaBusqueda(col);
            m_buscador->SetearColumnaBusqueda();
        }
    });
    connect(griServicios, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            Ordenar(col);
    });
    connect(griServicios, &vaSpread::KeyPress, this, &frmServiciosComBoletos::Buscar);
    connect(griServicios, &vaSpread::LeaveCell, this,
            [this](int, int fila, int, int nuevaFila, bool* cancelar) { FilaDejada(fila, nuevaFila, cancelar); });
    connect(griServiciosParadas, &vaSpread::DblClick, this, [this](int, int fila) { AgregarParada(fila); });
    // The message and both legends share one mark, because they are saved together.
    const auto marcar = [this] {
        if (!m_mostrando)
            m_modificado = true;
    };
    connect(txtComentario, &QPlainTextEdit::textChanged, this, marcar);
    connect(fpServicioLeyendaOrigen, &QLineEdit::textChanged, this, marcar);
    connect(fpServicioLeyendaDestino, &QLineEdit::textChanged, this, marcar);
    connect(cmdGrabar, &QPushButton::clicked, this, [this] { GrabarComentario(false); });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(griServicios, false); });
}

frmServiciosComBoletos::~frmServiciosComBoletos() = default;

bool frmServiciosComBoletos::Form_Load()
{
    m_buscador->SetGrilla(griServicios);
    m_buscador->SetLabelBusqueda(lblBusqueda);
    m_buscador->SetColumnaBusqueda(2);
    return true;
}

bool frmServiciosComBoletos::Design()
{
    if (!Cargar())
        return false;
    ClsAplicacion& app = *Aplicacion();
    // Legends are on only when the query succeeds and Mensaje is neither empty nor "0": "1" shows
    // them, "0" or a blank hides them. The same flag later decides whether they are saved.
    m_leyendas = app.ConsultarSQL(Llamada(QStringLiteral("Servicios_Anuncios_Mostrar")).Texto(Empresa))
                 && app.Campo(QStringLiteral("Mensaje")).trimmed() != QLatin1String("0")
                 && !app.Campo(QStringLiteral("Mensaje")).trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3_0, fpServicioLeyendaOrigen, Label3_1, fpServicioLeyendaDestino})
        w->setVisible(m_leyendas);
    // Covers both the load and the choice of the first cell, so that FilaDejada does not act on
    // them; row 1 is loaded explicitly once the flag is down.
    m_mostrando = true;
    app.CargarSQL(griServicios,
                  Llamada(QStringLiteral("Servicios_EnVenta_Cod_Grilla")).Texto(Empresa).Texto(FechaDesde).Texto(FechaHasta),
                  false, true);
    // The first row is the one shown: leaving it is leaving a row.
    if (griServicios->MaxRows() > 0)
        griServicios->SetActiveCell(1, 1);
    m_mostrando = false;
    // With no services this still runs: the stops are requested with an empty Camino, and the
    // fields and m_filaActual stay as they were.
    CargarDatosServicio(1);
    // The guard keeps the width from being set on a column the query did not bring; 47 is the
    // minimum width.
    if (griServicios->MaxCols() >= 8)
        griServicios->SetColWidth(8, std::max(47.0, griServicios->MaxTextColWidth(8)));
    griServiciosParadas->SetColWidth(1, std::max(29.5, griServiciosParadas->MaxTextColWidth(1)));
    return true;
}

bool frmServiciosComBoletos::LeyendasVisibles() const { return m_leyendas; }

// Writes to either kind of text field and ignores any other widget. Callers raise m_mostrando
// first, or the change would be marked as an edit.
void frmServiciosComBoletos::MostrarTexto(QWidget* campo, const QString& texto)
{
    if (auto* cuadro = qobject_cast<CuadroTexto*>(campo))
        cuadro->SetTexto(texto);
    else if (auto* linea = qobject_cast<QLineEdit*>(campo))
        linea->setText(texto);
}

// Loads the stops and texts of a service and leaves the window with no pending edit, dropping
// whatever the fields held. It lowers m_mostrando on its way out, so a caller cannot keep the flag
// raised across this call.
void frmServiciosComBoletos::CargarDatosServicio(int fila)
{
    namespace I = frmServiciosComBoletosInterno;
    const bool hay = fila >= 1 && fila <= griServicios->MaxRows();
    const QString camino = hay ? I::Dato(griServicios, QStringLiteral("Camino"), fila).trimmed() : QString();
    m_mostrando = true;
    Aplicacion()->CargarSQL(griServiciosParadas,
                            Llamada(QStringLiteral("Caminos_Hora_Grilla")).Texto(Empresa).Texto(camino).Texto(QStringLiteral("00:00")),
                            true, true);
    // Set after the load, so that the third heading reads Codigo whatever the load put there.
    griServiciosParadas->SetText(3, 0, QStringLiteral("Codigo"));
    if (hay) {
        MostrarTexto(txtComentario, I::Dato(griServicios, I::kAnuncio, fila).trimmed());
        MostrarTexto(fpServicioLeyendaOrigen, I::Dato(griServicios, I::kLeyendaOrigen, fila).trimmed());
        MostrarTexto(fpServicioLeyendaDestino, I::Dato(griServicios, I::kLeyendaDestino, fila).trimmed());
        // Changes together with the fields, since GrabarComentario takes the service code from
        // this row.
        m_filaActual = fila;
    }
    m_mostrando = false;
    m_modificado = false;
}

// Appends the stop's name and a separator, ready for the next one: "Centro / " followed by Norte
// gives "Centro / Norte / ". The separator counts towards the limit, so Centro needs 9 free
// characters. The change sets the mark through textChanged, as typing does.
void frmServiciosComBoletos::AgregarParada(int fila)
{
    if (fila < 1 || fila > griServiciosParadas->MaxRows())
        return;
    const QString parada = griServiciosParadas->GetText(1, fila).trimmed();
    // A stop that does not fit whole is not added.
    if (!txtComentario->Agregar(parada + frmServiciosComBoletosInterno::kSeparador))
        EdicionComentario::AvisarLargoMaximo(LargoMensaje);
}

// False means only that the server call failed. Answering No returns true with m_modificado still
// set, which Buscar uses to tell a declined edit from a saved one.
bool frmServiciosComBoletos::GrabarComentario(bool preguntar)
{
    namespace I = frmServiciosComBoletosInterno;
    if (!m_modificado)
        return true;
    if (preguntar && !EdicionComentario::PreguntarGuardar(this))
        return true;
    if (m_filaActual < 1 || m_filaActual > griServicios->MaxRows())
        return true;
    const QString mensaje = EdicionComentario::SinSeparadorFinal(txtComentario->Texto(), I::kSeparador);
    const QString codigo = I::Dato(griServicios, QStringLiteral("Codigo"), m_filaActual).trimmed();
    const QString usuario = Aplicacion()->Usuario;
    // Message and legends travel in one batch with a single result, so the grid is updated for
    // both or for neither.
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_Comentarios_Bol_Alta")).Texto(Empresa).Texto(codigo).Texto(mensaje).Texto(usuario);
    if (m_leyendas)
        lote << Llamada(QStringLiteral("Servicios_Anuncios_Alta"))
                    .Texto(Empresa)
                    .Texto(codigo)
                    .Texto(fpServicioLeyendaOrigen->text())
                    .Texto(fpServicioLeyendaDestino->text())
                    .Texto(usuario);
    // A save the server did not take keeps the edit to be saved again.
    if (Aplicacion()->EjecutarSQL(lote) < 0)
        return false;
    FuncionesVarias::GrillaDatoAsignar(griServicios, I::kAnuncio, m_filaActual, mensaje);
    // With the legends hidden, their fields still hold what was loaded from this row, so the grid
    // gets its own values back, trimmed.
    FuncionesVarias::GrillaDatoAsignar(griServicios, I::kLeyendaOrigen, m_filaActual, fpServicioLeyendaOrigen->text());
    FuncionesVarias::GrillaDatoAsignar(griServicios, I::kLeyendaDestino, m_filaActual, fpServicioLeyendaDestino->text());
    m_mostrando = true;
    // Shows the message as saved, without its final separator. The flag keeps this rewrite from
    // marking the edit again.
    MostrarTexto(txtComentario, mensaje);
    m_mostrando = false;
    m_modificado = false;
    return true;
}

void frmServiciosComBoletos::FilaDejada(int fila, int nuevaFila, bool* cancelar)
{
    if (m_mostrando || nuevaFila < 1 || nuevaFila == fila || nuevaFila > griServicios->MaxRows())
        return;
    // Saving has to come before the load, which replaces the fields and m_filaActual. After a No,
    // the load is what drops the edit.
    if (!GrabarComentario(true)) {
        *cancelar = true;
        return;
    }
    CargarDatosServicio(nuevaFila);
}

// Passes a key to the search and then shows the first service that still matches. A pending edit
// is settled before the key is processed, because the search may move to another row; if the save
// fails, the key is not passed on.
void frmServiciosComBoletos::Buscar(int* codigo)
{
    // An Escape with nothing typed is the window's: it leaves the search alone.
    if (*codigo == Plataforma::Tecla::Escape && m_buscador->TextoBusqueda().isEmpty())
        return;
    if (!GrabarComentario(true))
        return;
    // Changes the user chose not to save are dropped.
    if (m_modificado)
        CargarDatosServicio(m_filaActual);
    m_buscador->ProcesarBusqueda(*codigo);
    if (!m_buscador->HayFilasVisibles()) {
        // With no match the list of stops is emptied, while the message, the legends and
        // m_filaActual stay on the last service loaded.
        griServiciosParadas->SetMaxRows(0);
        return;
    }
    const int primera = m_buscador->PrimeraFilaVisible();
    m_mostrando = true;
    // Moving the active cell under the flag keeps FilaDejada out, so the row is loaded once, by
    // the call below.
    griServicios->SetActiveCell(1, primera);
    m_mostrando = false;
    CargarDatosServicio(primera);
}

void frmServiciosComBoletos::Ordenar(int col)
{
    if (!GrabarComentario(true))
        return;
    m_mostrando = true;
    m_buscador->OrdenarFilasGrilla(col);
    m_mostrando = false;
    // Sorting renumbers the rows, so m_filaActual may no longer point at the service in the
    // fields. Loading the active row brings both back into step and discards a declined edit.
    CargarDatosServicio(griServicios->ActiveRow());
}

void frmServiciosComBoletos::closeEvent(QCloseEvent* e)
{
    // A failed save cancels the closing so that the edit can be tried again; answering No closes
    // the window without it.
    if (!GrabarComentario(true)) {
        e->ignore();
        return;
    }
    Ventana::closeEvent(e);
}

ZOLM_VENTANA(frmServiciosComBoletos)

#include "moc_frmServiciosComBoletos.cpp"
