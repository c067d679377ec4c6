/*
 * Keeps three things in step: the grid of services, the text boxes for the row being edited, and a
 * second grid with that row's stops. Design loads the services and shows row 1; after that
 * CargarDatosServicio carries a row into the boxes, and GrabarFila carries the boxes to the server
 * and then back into the grid. The grid's cells are the copy to return to, so an edit is dropped
 * by loading its row again. Searching and sorting change which row is current, so each reloads the
 * boxes afterwards.
 */
#include "frmServiciosComBoletos.h"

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
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmServiciosComBoletosInterno {

// AgregarParada puts this after each stop and GrabarFila passes the same text to
// SinSeparadorFinal, so both must go on using one constant.
const QString kSeparador = QStringLiteral(" / ");
// Names by which the services grid is read in CargarDatosServicio and written back in GrabarFila;
// they have to match the columns that the loading query brings.
const QString kAnuncio = QStringLiteral("Se Anuncia a");
const QString kLeyendaOrigen = QStringLiteral("LeyendaOrigen");
const QString kLeyendaDestino = QStringLiteral("LeyendaDestino");

} // namespace frmServiciosComBoletosInterno
} // namespace

// Creates the controls, lays them out and then connects them, in that order, because the layout
// and the connections use the finished pointers.
frmServiciosComBoletos::frmServiciosComBoletos(QWidget* padre)
    : EdicionPorFila(padre, QStringLiteral("Comentarios de Boletos del tipo \"Se Anuncia a\""))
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
    // Grid columns count from 1 and the array from 0, and row 0 holds the headings: column 4 takes
    // titulos[3], "Orden".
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
    // Must come before the layout, which places cmdGrabar, cmdSalir and cmdCopiarAlPortapapeles.
    CrearComandos();

    namespace F = Formulario;
    const F::Elemento servicios =
        F::Columna({F::Control(griServicios).Estira(1), F::Fila({Label7, F::Control(lblBusqueda).Estira(1)})});
    const F::Elemento texto = F::Columna({Label1, txtComentario,
                                          F::Campos({{Label3_0, fpServicioLeyendaOrigen}, {Label3_1, fpServicioLeyendaDestino}}),
                                          Label2, F::Control(griServiciosParadas).Estira(1)});
    F::Poner(this, F::Columna({F::Fila({servicios.Estira(3), texto.Estira(2)}).Estira(1),
                               F::Botones({cmdCopiarAlPortapapeles}, {cmdGrabar, cmdSalir})}));
    resize(1180, 600);

    Conectar(griServicios);
    VigilarCambios({txtComentario, fpServicioLeyendaOrigen, fpServicioLeyendaDestino});
    // Row 0 is the heading row: a click on a title picks the column to search in, a double click
    // sorts by it. Column 0 is left out of both.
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
    connect(griServiciosParadas, &vaSpread::DblClick, this, [this](int, int fila) { AgregarParada(fila); });
    // textChanged also fires when code sets the text, so this handler runs during loads too; that
    // is why they go through m_mostrando or SinMarcar.
    const auto marcar = [this] { Cambiado(); };
    connect(txtComentario, &QPlainTextEdit::textChanged, this, marcar);
    connect(fpServicioLeyendaOrigen, &QLineEdit::textChanged, this, marcar);
    connect(fpServicioLeyendaDestino, &QLineEdit::textChanged, this, marcar);
}


bool frmServiciosComBoletos::Design()
{
    if (!Cargar())
        return false;
    ClsAplicacion& app = *Aplicacion();
    // The legends are used only when a row comes back whose trimmed Mensaje is neither empty nor
    // "0": "1" shows them, " 0 " hides them. The answer is read before the next query goes out
    // through the same object.
    m_leyendas = app.ConsultarSQL(Llamada(QStringLiteral("Servicios_Anuncios_Mostrar")).Texto(Empresa))
                 && app.Campo(QStringLiteral("Mensaje")).trimmed() != QLatin1String("0")
                 && !app.Campo(QStringLiteral("Mensaje")).trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3_0, fpServicioLeyendaOrigen, Label3_1, fpServicioLeyendaDestino})
        w->setVisible(m_leyendas);
    SinMarcar([this, &app] {
        app.CargarSQL(griServicios,
                      Llamada(QStringLiteral("Servicios_EnVenta_Cod_Grilla")).Texto(Empresa).Texto(FechaDesde).Texto(FechaHasta),
                      false, true);
        // The first row is the one shown: leaving it is leaving a row.
        if (griServicios->MaxRows() > 0)
            griServicios->SetActiveCell(1, 1);
    });
    // With no services, row 1 does not exist; the call then leaves the boxes as they are.
    CargarDatosServicio(1);
    // The width follows the longest text but has a floor: a text 60 wide gives 60, one 30 wide
    // gives 47.
    if (griServicios->MaxCols() >= 8)
        griServicios->SetColWidth(8, std::max(47.0, griServicios->MaxTextColWidth(8)));
    griServiciosParadas->SetColWidth(1, std::max(29.5, griServiciosParadas->MaxTextColWidth(1)));
    return true;
}

bool frmServiciosComBoletos::LeyendasVisibles() const { return m_leyendas; }

// A CuadroTexto is filled through its own SetTexto, and a line edit, fpText included, through
// setText. A widget of another kind is ignored.
void frmServiciosComBoletos::MostrarTexto(QWidget* campo, const QString& texto)
{
    if (auto* cuadro = qobject_cast<CuadroTexto*>(campo))
        cuadro->SetTexto(texto);
    else if (auto* linea = qobject_cast<QLineEdit*>(campo))
        linea->setText(texto);
}

// Queries the stops by the row's Camino and copies its three texts from the cells, not from the
// server. For a row outside 1 to MaxRows the stops are asked for with an empty Camino, while the
// boxes and m_filaActual keep what they had.
void frmServiciosComBoletos::CargarDatosServicio(int fila)
{
    namespace I = frmServiciosComBoletosInterno;
    const bool hay = fila >= 1 && fila <= griServicios->MaxRows();
    const QString camino = hay ? EdicionComentario::Dato(griServicios, QStringLiteral("Camino"), fila).trimmed() : QString();
    // Raised while the boxes are filled and lowered before m_modificado is cleared, so a row just
    // shown starts out unmodified.
    m_mostrando = true;
    Aplicacion()->CargarSQL(griServiciosParadas,
                            Llamada(QStringLiteral("Caminos_Hora_Grilla")).Texto(Empresa).Texto(camino).Texto(QStringLiteral("00:00")),
                            true, true);
    // Set after the load, so that this heading stands whatever the load wrote there.
    griServiciosParadas->SetText(3, 0, QStringLiteral("Codigo"));
    if (hay) {
        MostrarTexto(txtComentario, EdicionComentario::Dato(griServicios, I::kAnuncio, fila).trimmed());
        MostrarTexto(fpServicioLeyendaOrigen, EdicionComentario::Dato(griServicios, I::kLeyendaOrigen, fila).trimmed());
        MostrarTexto(fpServicioLeyendaDestino, EdicionComentario::Dato(griServicios, I::kLeyendaDestino, fila).trimmed());
        m_filaActual = fila;
    }
    m_mostrando = false;
    m_modificado = false;
}

// The row test also drops double clicks on the heading, row 0. "Lujan" goes in as "Lujan / ", 8
// characters, so with 95 already in the box it would need 103 of the 100 allowed and the user is
// told of the limit instead.
void frmServiciosComBoletos::AgregarParada(int fila)
{
    if (fila < 1 || fila > griServiciosParadas->MaxRows())
        return;
    const QString parada = griServiciosParadas->GetText(1, fila).trimmed();
    // A stop that does not fit whole is not added.
    if (!txtComentario->Agregar(parada + frmServiciosComBoletosInterno::kSeparador))
        EdicionComentario::AvisarLargoMaximo(LargoMensaje);
}

// Sends the boxes, not the cells, under the Codigo of the row given, so the boxes must still hold
// that row's texts when this is called.
bool frmServiciosComBoletos::GrabarFila(int fila)
{
    namespace I = frmServiciosComBoletosInterno;
    const QString mensaje = EdicionComentario::SinSeparadorFinal(txtComentario->Texto(), I::kSeparador);
    const QString codigo = EdicionComentario::Dato(griServicios, QStringLiteral("Codigo"), fila).trimmed();
    const QString usuario = Aplicacion()->Usuario;
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_Comentarios_Bol_Alta")).Texto(Empresa).Texto(codigo).Texto(mensaje).Texto(usuario);
    // The legends travel in the same batch as the message, and only where the company uses them.
    if (m_leyendas)
        lote << Llamada(QStringLiteral("Servicios_Anuncios_Alta"))
                    .Texto(Empresa)
                    .Texto(codigo)
                    .Texto(fpServicioLeyendaOrigen->text())
                    .Texto(fpServicioLeyendaDestino->text())
                    .Texto(usuario);
    if (Aplicacion()->EjecutarSQL(lote) < 0)
        return false;
    // The cells change only once the server has accepted the batch; after a refusal they still
    // hold the earlier texts, which CargarDatosServicio can bring back.
    FuncionesVarias::GrillaDatoAsignar(griServicios, I::kAnuncio, fila, mensaje);
    FuncionesVarias::GrillaDatoAsignar(griServicios, I::kLeyendaOrigen, fila, fpServicioLeyendaOrigen->text());
    FuncionesVarias::GrillaDatoAsignar(griServicios, I::kLeyendaDestino, fila, fpServicioLeyendaDestino->text());
    // The box is given the text as it was sent, under SinMarcar because this is not a new edit.
    SinMarcar([this, &mensaje] { MostrarTexto(txtComentario, mensaje); });
    return true;
}

// Handles a key typed on the services grid. The pending edit is settled first, because the search
// can make another row current; if GrabarComentario returns false the key is not processed and the
// row stays.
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
    // When no row matches, only the stops are emptied; the boxes and m_filaActual stay until a
    // later search finds a row.
    if (!m_buscador->HayFilasVisibles()) {
        griServiciosParadas->SetMaxRows(0);
        return;
    }
    const int primera = m_buscador->PrimeraFilaVisible();
    // Moving the active cell is kept from counting as an edit, and the row is then loaded
    // explicitly.
    SinMarcar([this, primera] { griServicios->SetActiveCell(1, primera); });
    CargarDatosServicio(primera);
}

// Sorting gives rows new numbers, so the boxes are reloaded from the row now active; if
// OrdenarLista returns false nothing is touched.
void frmServiciosComBoletos::Ordenar(int col)
{
    if (!OrdenarLista(col))
        return;
    CargarDatosServicio(griServicios->ActiveRow());
}

ZOLM_VENTANA(frmServiciosComBoletos)

#include "moc_frmServiciosComBoletos.cpp"
