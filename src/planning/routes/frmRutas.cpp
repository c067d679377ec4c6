/*
 * Lists a company's routes with the stops of the current one, and adds, modifies, deletes and
 * prints routes. The route grid drives the stops grid: moving to another row, searching or
 * rereading loads the stops again or empties them. Lista keeps the search and the chosen row, from
 * which the commands take their route. After the editor closes or a deletion is sent, ReleerRutas
 * reads the routes again, so the grids follow what the server holds.
 */
#include "frmRutas.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmRutasABM.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmRutas::frmRutas(QWidget* padre) : Ventana(padre, QStringLiteral("Rutas"), QStringLiteral("Planificacion Rutas"))
{
    GR_MaeRut = Control<vaSpread>("GR_MaeRut");
    GR_PunRut = Control<vaSpread>("GR_PunRut");
    Label7 = Control<QLabel>("Label7", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"), QStringLiteral("Actualizar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"), QStringLiteral("Actualizar"));
    cmdEliminar = Control<QPushButton>("cmdEliminar", QStringLiteral("&Eliminar"), QStringLiteral("Actualizar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    B_RutVol = Control<QPushButton>("B_RutVol", QStringLiteral("&Volver"));
    // Fills in the two print actions through their pointers, so it has to run before they are
    // connected at the end of the constructor.
    SSActiveToolBars1 = CatalogosPlanificacion::MenuReporte(this, &ID_ImprimirTodo, &ID_ImprimirSel);
    Lista = new ListaCatalogo(this, {.Grilla = GR_MaeRut,
                                     .Busqueda = lblBusqueda,
                                     .TituloBusqueda = Label7,
                                     .Comandos = {cmdAgregar, cmdModificar, cmdEliminar, cmdImprimir},
                                     .Volver = B_RutVol,
                                     .Detalle = GR_PunRut,
                                     .Clave = {QStringLiteral("Ruta")}});
    Formulario::Poner(this, Lista->Capa());
    resize(900, 520);

    Lista->DespuesDeBuscar([this] { ParadasDeLaFilaActiva(); });
    // The event fires before the move is complete, so the stops are loaded for the row being
    // entered, not the current one. A new row of 0 or less is no route, and the stops stay as they
    // are.
    connect(GR_MaeRut, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila > 0)
            CargarGrillaParadas(GR_MaeRut->GetText(1, nuevaFila));
    });
    connect(cmdAgregar, &QPushButton::clicked, this, &frmRutas::Agregar);
    connect(cmdModificar, &QPushButton::clicked, this, &frmRutas::Modificar);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmRutas::EliminarRuta);
    // The menu opens at the button's lower left corner, and not at all while the route grid is
    // empty.
    connect(cmdImprimir, &QPushButton::clicked, this, [this] {
        if (GR_MaeRut->MaxRows() > 0)
            SSActiveToolBars1->popup(cmdImprimir->mapToGlobal(QPoint(0, cmdImprimir->height())));
    });
    connect(ID_ImprimirTodo, &QAction::triggered, this, [this] { ImprimirRutas(true); });
    connect(ID_ImprimirSel, &QAction::triggered, this, [this] { ImprimirRutas(false); });
}

frmRutas::~frmRutas() = default;

// The search is prepared before the routes are loaded because CargarRutas goes on to set the
// search column on the same Lista.
bool frmRutas::Form_Load()
{
    Lista->PrepararBusqueda();
    CargarRutas();
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    return true;
}

void frmRutas::CargarRutas()
{
    Aplicacion()->CargarSQL(GR_MaeRut, Llamada(QStringLiteral("Rutas_Grilla")).Texto(Empresa), false, true);
    // Shows the stops of the first route. With no routes it still makes the call, with an empty
    // code, so the stops of an earlier load are not simply left standing.
    CargarGrillaParadas(GR_MaeRut->MaxRows() > 0 ? GR_MaeRut->GetText(1, 1) : QString());
    Lista->Buscador().SetColumnaBusqueda(1);
    Lista->Buscador().SetearColumnaBusqueda();
}

void frmRutas::CargarGrillaParadas(const QString& ruta)
{
    Aplicacion()->CargarSQL(GR_PunRut, Llamada(QStringLiteral("Rutas_Items_Grilla")).Texto(Empresa).Texto(ruta),
                                   false, true);
    // The width is set again after each load, as the columns come with the result.
    FormatearGrillaParadas();
}

void frmRutas::FormatearGrillaParadas()
{
    // The check avoids touching column 2 when the result brought fewer than two columns.
    if (GR_PunRut->MaxCols() >= 2)
        GR_PunRut->SetColWidth(2, 21);
}

// Finds the code by the column title "Ruta", the key given to Lista, not by position.
QString frmRutas::RutaDeFila(int fila) const { return Lista->Dato(QStringLiteral("Ruta"), fila); }

// A search can leave no row visible while the grid still has rows, so both conditions are checked.
// In that case the stops are emptied without a call to the server.
void frmRutas::ParadasDeLaFilaActiva()
{
    if (!Lista->HayFilaVisible() || Lista->FilaElegida() < 1)
        GR_PunRut->SetMaxRows(0);
    else
        CargarGrillaParadas(RutaDeFila(Lista->FilaElegida()));
}

// CargarRutas ends on the stops of row 1, so they are loaded once more for the row that is chosen
// after the reload. Without the second step the stops could belong to another route than the
// chosen one.
void frmRutas::ReleerRutas()
{
    Lista->Recargar([this] { CargarRutas(); });
    ParadasDeLaFilaActiva();
}

void frmRutas::Agregar()
{
    auto editor = std::make_unique<frmRutasABM>(this);
    editor->Empresa = Empresa;
    // The chosen route goes to the editor even when adding; TipoOperacion 0 tells the editor that
    // this is an addition.
    editor->Ruta = RutaDeFila(Lista->FilaElegida());
    editor->TipoOperacion = 0;
    Plataforma::MostrarModal(editor.get());
    // The window is the editor's parent, but the unique_ptr destroys it here, before the routes
    // are reread, instead of leaving it until the window closes.
    editor.reset();
    ReleerRutas();
}

void frmRutas::Modificar()
{
    const int fila = Lista->FilaElegida();
    if (fila < 1) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna ruta para modificar"));
        return;
    }
    auto editor = std::make_unique<frmRutasABM>(this);
    editor->Empresa = Empresa;
    // Only the text "0", once trimmed, gives false: " 0 " is false, while "1", an empty cell or a
    // missing column gives true.
    editor->Ida = FuncionesVarias::GrillaDatoLeer(GR_MaeRut, QStringLiteral("Ida"), fila).value_or(QString()).trimmed()
                  != QLatin1String("0");
    editor->Ruta = RutaDeFila(fila);
    editor->TipoOperacion = 1;
    editor->Comentarios =
        FuncionesVarias::GrillaDatoLeer(GR_MaeRut, QStringLiteral("Comentario"), fila).value_or(QString());
    Plataforma::MostrarModal(editor.get());
    editor.reset();
    ReleerRutas();
}

void frmRutas::EliminarRuta()
{
    const int fila = Lista->FilaElegida();
    if (!Lista->HayFilaVisible() || fila < 1) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna ruta seleccionada"));
        return;
    }
    // A count above 0 stops the deletion before the user is asked. Empty or non-numeric text
    // converts to 0 and goes on to the question, leaving the decision to the server.
    if (FuncionesVarias::GrillaDatoLeer(GR_MaeRut, QStringLiteral("Utilizada"), fila).value_or(QString()).toInt() > 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No se puede borrar ya que fue utilizada en uno o más recorridos"));
        return;
    }
    if (Plataforma::MostrarMensaje(QStringLiteral("¿Está seguro de borrar la ruta seleccionada?"),
                                   vb::vbYesNo + vb::vbCritical)
        != vb::vbYes)
        return;
    // Another planner may have made a journey on it meanwhile: the server's answer says.
    RespuestaGrabacion::Grabar(*Aplicacion(),
                               Llamada(QStringLiteral("Rutas_Eliminar")).Texto(Empresa).Texto(RutaDeFila(fila)))
        .Informar(QStringLiteral("No se pudo borrar la ruta"));
    // Runs whether the server deleted the route or refused, since a refusal can mean that the list
    // on screen is out of date.
    ReleerRutas();
}

void frmRutas::ImprimirRutas(bool todas)
{
    // A single space stands for all routes in the report's parameter; printing the selection
    // replaces it with the chosen code, and stops with a message if no row is chosen.
    QString ruta = QStringLiteral(" ");
    if (!todas) {
        if (Lista->FilaElegida() < 1) {
            Plataforma::MostrarMensaje(QStringLiteral("Dede seleccionar  una ruta"));
            return;
        }
        ruta = RutaDeFila(Lista->FilaElegida());
    }
    // The report takes only the first three characters of Empresa, unlike the calls above, which
    // send it whole.
    CatalogosPlanificacion::EjecutarReporte(
        Reporte.Control(), QStringLiteral("Rutas_Reporte2.Rpt"), {Empresa.left(3), ruta},
        {QStringLiteral("Usuario = ") + FuncionesVarias::EntreComillas2(Aplicacion()->Usuario)});
}

ZOLM_VENTANA(frmRutas)

#include "moc_frmRutas.cpp"
