/*
 * Edits the list of closed sections, pairs of origin and destination stops, of one service
 * departure and sends the whole list to the server in one batch. Form_Load fixes the departure and
 * CargarPantalla fills the grids from one call with several results. The add and remove buttons
 * then change only grdInhabilitados, where a row's background colour is its state: grey saved,
 * white new, red to be taken off. GrabarTramos reads that state back from the colours, so they are
 * data and not decoration. After a successful save everything is cleared and loaded again.
 */
#include "frmServiciosInhabilitarP.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/RelojSistema.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/ColorWindows.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosInhabilitarPInterno {

// These three backgrounds are the only record of a row's state, so they must remain different from
// one another, and nothing else may paint these rows.
const QColor kGuardado(192, 192, 192);
const QColor kNuevo(255, 255, 255);
const QColor kQuitado(255, 0, 0);
const QString kNadaParaQuitar = QStringLiteral("No hay nada para quitar");

// Columns of grdRecorrido, counted from 1 as the grid does; the constants for grdInhabilitados are
// not these but kOrigen to kCodDestino.
enum ColumnaRecorrido { kOrden = 1, kCodParada, kParada };

// Tries three forms in turn: day, month and year with hour and minutes; the first ten characters
// as a date alone, which gives midnight; and ISO, with the year first. A text that fits none gives
// an invalid QDateTime, so the caller gets no error, only an invalid value.
QDateTime LeerSalida(const QString& texto)
{
    const QString t = texto.trimmed();
    QDateTime salida = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!salida.isValid())
        salida = QDateTime(QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    if (!salida.isValid())
        salida = QDateTime::fromString(t, Qt::ISODate);
    return salida;
}

// The validity test matters because an invalid QColor reports the rgb of black, so a cell without
// a colour of its own could match by accident.
bool MismoColor(const QColor& a, const QColor& b) { return a.isValid() && a.rgb() == b.rgb(); }

} // namespace frmServiciosInhabilitarPInterno
} // namespace

frmServiciosInhabilitarP::frmServiciosInhabilitarP(QWidget* padre) : InhabilitacionParadas(padre)
{
    namespace I = frmServiciosInhabilitarPInterno;
    cmbSeleccion = Control<CuadroCombo>("cmbSeleccion");
    // The list is fixed because GrabarTramos goes by position: index 0 is sent as "N", index 1 as
    // "T". Changing the order of the items changes what is sent.
    cmbSeleccion->setEditable(false);
    cmbSeleccion->AddItem(QStringLiteral("los nuevos tramos"));
    cmbSeleccion->AddItem(QStringLiteral("todos los tramos"));

    grdRecorrido = Control<vaSpread>("grdRecorrido");
    grdRecorrido->SetMaxCols(3);
    grdRecorrido->SetMaxRows(0);
    grdRecorrido->SetText(I::kOrden, 0, QStringLiteral("Orden"));
    grdRecorrido->SetText(I::kCodParada, 0, QStringLiteral("CodParada"));
    grdRecorrido->SetText(I::kParada, 0, QStringLiteral("Parada"));
    grdRecorrido->SetColWidth(I::kOrden, 5);
    // The code is hidden but needed: it is copied to grdInhabilitados with each section and is
    // what goes to the server.
    grdRecorrido->SetColHidden(I::kCodParada, true);
    grdRecorrido->SetColWidth(I::kParada, 30);
    // Several rows can be selected because AgregarTramo needs exactly two stops, while
    // AgregarCombinaciones needs exactly one.
    grdRecorrido->SetOperationMode(ModoOperacion::SeleccionMultiple);

    grdInhabilitados = Control<vaSpread>("grdInhabilitados");
    grdInhabilitados->SetMaxCols(kCodDestino);
    grdInhabilitados->SetMaxRows(0);
    // One title for each column from kOrigen to kCodDestino; the index c - 1 relies on kOrigen
    // being 1.
    const char* titulos[] = {"Origen", "Destino", "OrdenOrigen", "CodOrigen", "CodDestino"};
    for (int c = kOrigen; c <= kCodDestino; ++c)
        grdInhabilitados->SetText(c, 0, QLatin1String(titulos[c - 1]));
    grdInhabilitados->SetColWidth(kOrigen, 28);
    grdInhabilitados->SetColWidth(kDestino, 28);
    // AgregarFila writes the order as text; the whole-number cell type is for this column, by
    // which the grid is sorted.
    grdInhabilitados->Celdas(kOrdenOrigen, -1, kOrdenOrigen, -1).SetCellType(TipoCelda::Entero);
    // Hidden working columns: the order serves the sort and the two codes are sent by
    // GrabarTramos. The user sees only origin and destination.
    for (int c = kOrdenOrigen; c <= kCodDestino; ++c)
        grdInhabilitados->SetColHidden(c, true);
    // Row mode fits QuitarTramo, which acts on the active row.
    grdInhabilitados->SetOperationMode(ModoOperacion::Fila);

    grdHistorico = Control<vaSpread>("grdHistorico");
    grdHistorico->SetMaxRows(0);
    grdNuevaCargar = Control<vaSpread>("grdNuevaCargar");
    grdNuevaCargar->SetMaxRows(0);
    grdNuevaCargar->hide();

    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar >"));
    cmdAgregarCombinaciones = Control<QPushButton>("cmdAgregarCombinaciones", QStringLiteral(">>"));
    cmdQuitar = Control<QPushButton>("cmdQuitar", QStringLiteral("< &Quitar"));
    cmdQuitarCombinaciones = Control<QPushButton>("cmdQuitarCombinaciones", QStringLiteral("<<"));
    for (QPushButton* b : {cmdAgregarCombinaciones, cmdQuitarCombinaciones})
        b->setToolTip(QStringLiteral("Todas las combinaciones de la parada seleccionada"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("A&plicar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Fila({"Servicio", lblServicio, "Fecha", lblFecha, F::Estirar(), "&Desde", fpFechaDesde, "&Hasta",
                                fpFechaHasta, cmdIgual}),
                       F::Fila({
                           F::Control(grdRecorrido).Estira(1),
                           F::Columna({F::Estirar(), cmdAgregar, cmdAgregarCombinaciones, cmdQuitar, cmdQuitarCombinaciones,
                                       F::Estirar()}),
                           F::Control(grdInhabilitados).Estira(1),
                           grdNuevaCargar,
                       })
                           .Estira(3),
                       F::Fila({"Liberar", fpHorasAntes, cmbTipoTiempo, "antes de la partida del servicio", "para",
                                cmbSeleccion, F::Estirar()}),
                       "Histórico de Inhabilitación de Paradas",
                       F::Control(grdHistorico).Estira(2),
                       F::Botones({cmdBuscar}, {cmdAplicar, cmdVolver}),
                   }));
    resize(1000, 640);

    connect(cmdAgregar, &QPushButton::clicked, this, &frmServiciosInhabilitarP::AgregarTramo);
    connect(cmdAgregarCombinaciones, &QPushButton::clicked, this, &frmServiciosInhabilitarP::AgregarCombinaciones);
    connect(cmdQuitar, &QPushButton::clicked, this, &frmServiciosInhabilitarP::QuitarTramo);
    connect(cmdQuitarCombinaciones, &QPushButton::clicked, this, &frmServiciosInhabilitarP::QuitarCombinaciones);
    connect(cmdBuscar, &QPushButton::clicked, this, &frmServiciosInhabilitarP::BuscarHistorico);
    connect(cmdAplicar, &QPushButton::clicked, this, &frmServiciosInhabilitarP::GrabarTramos);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The sections added or taken off and not applied are the work; the rest says when and for whom they close.
    NoSonCambios({this});
    connect(grdNuevaCargar, &vaSpread::ButtonClicked, this,
            [this](int col, int fila, int) { ColorearNuevaCargar(col, fila); });
}

// The order matters: CargarPantalla sends m_salida to the server, so it must be read from Fecha
// first, and the grids must be empty because sections are appended to what is there.
bool frmServiciosInhabilitarP::Form_Load()
{
    VaciarGrillas();
    m_salida = frmServiciosInhabilitarPInterno::LeerSalida(Fecha);
    IniciarCampos(m_salida);
    lblFecha->setText(m_salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    cmbSeleccion->SetListIndex(1);
    CargarPantalla();
    return true;
}

// Needed before each CargarPantalla: CargarInhabilitados adds rows at the end, so a reload without
// this would show the sections twice.
void frmServiciosInhabilitarP::VaciarGrillas()
{
    for (vaSpread* g : {grdRecorrido, grdInhabilitados, grdHistorico})
        g->SetMaxRows(0);
}

// The design's four result sets: the release time, the journey, the closed
// sections and the history.
void frmServiciosInhabilitarP::CargarPantalla()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada diseno = Llamada(QStringLiteral("frmServiciosInhabilitarP_Design"))
                               .Texto(Empresa)
                               .Texto(Servicio)
                               .Texto(m_salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")))
                               .Texto(QStringLiteral("0"));
    // The wait cursor is a stack in Qt, so this call needs its restoreOverrideCursor below on
    // every way out.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (app.ConsultarSQLMR(false, diseno, false))
        fpHorasAntes->SetValor(app.Campo(QStringLiteral("HorasAntes")).trimmed().toInt());
    // The results come in a fixed order and each is read where it arrives. The journey has to be
    // loaded before the closed sections, because CargarInhabilitados looks up each origin's order
    // in grdRecorrido.
    if (app.HayMasResultados())
        CargarRecorrido();
    if (app.HayMasResultados())
        CargarInhabilitados();
    if (app.HayMasResultados())
        app.CargarSQLMR(grdHistorico, false, true, Sentencia::Pendiente(), false);
    app.HayMasResultados(true);
    QApplication::restoreOverrideCursor();
    // Comes after the journey is loaded, since the trial grid copies its stops from grdRecorrido.
    if (app.EntornoDesarrollo)
        CargarNuevaCargar();
}

// Kparada holds code and name joined, both trimmed: code "ROS " with name "Rosario" gives "ROS
// Rosario". That text is the key by which OrdenDeParada, YaIngresado and QuitarCombinaciones match
// stops, so its form must agree with the Origen and Destino texts of the closed sections.
void frmServiciosInhabilitarP::CargarRecorrido()
{
    namespace I = frmServiciosInhabilitarPInterno;
    ClsAplicacion& app = *Aplicacion();
    const int filas = app.ConsultarSQLMR(false, Sentencia::Pendiente(), false) ? app.cantidad() : 0;
    grdRecorrido->SetMaxRows(filas);
    for (int f = 1; f <= filas; ++f) {
        const QString codigo = app.Campo(QStringLiteral("HD_Codigo"));
        // The order is the row's position in the answer, not a field of it, so the query must
        // return the stops in travel order.
        grdRecorrido->SetText(I::kOrden, f, QString::number(f));
        grdRecorrido->SetText(I::kCodParada, f, codigo);
        grdRecorrido->SetText(I::kParada, f, codigo.trimmed() + QLatin1Char(' ') + app.Campo(QStringLiteral("Parada")).trimmed());
        app.MoveNext();
    }
    grdRecorrido->Celdas(1, 1, I::kParada, filas).SetLock(true);
}

// Rows are added through AgregarFila, which paints them white as new, and are then turned grey at
// once because they are already saved. Without that step Quitar would delete them from the grid
// instead of marking them for the server.
void frmServiciosInhabilitarP::CargarInhabilitados()
{
    namespace I = frmServiciosInhabilitarPInterno;
    ClsAplicacion& app = *Aplicacion();
    const int filas = app.ConsultarSQLMR(false, Sentencia::Pendiente(), false) ? app.cantidad() : 0;
    for (int f = 1; f <= filas; ++f) {
        const QString origen = app.Campo(QStringLiteral("Origen")).trimmed();
        AgregarFila(origen, app.Campo(QStringLiteral("Destino")).trimmed(), OrdenDeParada(origen),
                    app.Campo(QStringLiteral("CodOrigen")).trimmed(), app.Campo(QStringLiteral("CodDestino")).trimmed());
        grdInhabilitados->Celdas(1, grdInhabilitados->MaxRows(), kCodDestino, grdInhabilitados->MaxRows())
            .SetBackColor(I::kGuardado);
        app.MoveNext();
    }
    // Sorted once after the last row, since the loop relies on the newest row being the one at
    // MaxRows.
    FuncionesVarias::GrillaOrdenar(grdInhabilitados, kOrdenOrigen, true);
}

// The trial grid of the development environment: the stops with three
// colour buttons each.
void frmServiciosInhabilitarP::CargarNuevaCargar()
{
    namespace I = frmServiciosInhabilitarPInterno;
    vaSpread* g = grdNuevaCargar;
    const int filas = grdRecorrido->MaxRows();
    g->SetMaxCols(4);
    g->SetMaxRows(filas);
    g->SetText(1, 0, QStringLiteral("Parada"));
    g->SetColWidth(1, 24);
    for (int f = 1; f <= filas; ++f)
        g->SetText(1, f, grdRecorrido->GetText(I::kParada, f));
    // Skipped for an empty journey, where the range of rows 1 to 0 would make no sense.
    if (filas > 0)
        g->Celdas(2, 1, 4, filas).SetCellType(TipoCelda::Boton).SetTypeButtonText(QString());
    g->Celdas(1, 1, 1, filas).SetLock(true);
}

// The cell's text keeps the button's state: "1" is pressed, and anything else, an empty cell
// included, counts as released. So the first click stores "1" and colours both the button and the
// stop's name: red for column 2, blue for 3, green for 4.
void frmServiciosInhabilitarP::ColorearNuevaCargar(int col, int fila)
{
    if (col < 2 || col > 4 || fila < 1)
        return;
    vaSpread* g = grdNuevaCargar;
    // Each button is pressed or released by a click.
    const bool pulsado = g->GetText(col, fila) != QLatin1String("1");
    g->SetText(col, fila, pulsado ? QStringLiteral("1") : QStringLiteral("0"));
    if (pulsado) {
        const QColor color = col == 2 ? QColor(255, 0, 0) : col == 3 ? QColor(0, 0, 255) : QColor(0, 255, 0);
        g->Celda(col, fila).SetBackColor(color);
        g->Celda(1, fila).SetForeColor(color);
    } else {
        g->Celda(col, fila).SetBackColor(Qt::white);
        g->Celda(1, fila).SetForeColor(Qt::black);
    }
}

// A right click on the window's background with Shift, Ctrl and Alt held
// shows the trial grid; any other click there hides it.
void frmServiciosInhabilitarP::mousePressEvent(QMouseEvent* e)
{
    const Qt::KeyboardModifiers todas = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // The mask lets other modifiers be held too, but all three of these must be down.
    // EntornoDesarrollo is tested again because the grid is filled only in that environment.
    const bool mostrar = e->button() == Qt::RightButton && (e->modifiers() & todas) == todas &&
                         Aplicacion()->EntornoDesarrollo;
    grdNuevaCargar->setVisible(mostrar);
    Ventana::mousePressEvent(e);
}

// Finds a stop's position by its joined text. A text that is not in the journey gives 0, lower
// than every real position, which start at 1.
int frmServiciosInhabilitarP::OrdenDeParada(const QString& parada) const
{
    namespace I = frmServiciosInhabilitarPInterno;
    for (int f = 1; f <= grdRecorrido->MaxRows(); ++f)
        if (grdRecorrido->GetText(I::kParada, f).trimmed() == parada.trimmed())
            return grdRecorrido->GetText(I::kOrden, f).toInt();
    return 0;
}

// Compares the pair in one direction only, which is enough because both adding methods put the
// earlier stop first. Rows marked red count as well: a section waiting to be taken off cannot be
// added again, but pressing Quitar on it restores it.
bool frmServiciosInhabilitarP::YaIngresado(const QString& origen, const QString& destino) const
{
    for (int f = 1; f <= grdInhabilitados->MaxRows(); ++f)
        if (grdInhabilitados->GetText(kOrigen, f) == origen && grdInhabilitados->GetText(kDestino, f) == destino)
            return true;
    return false;
}

// Appends at the end, locked and painted white, the state of a new row. Sorting and marking the
// change are left to the caller, so that many rows can be added before one sort.
void frmServiciosInhabilitarP::AgregarFila(const QString& origen, const QString& destino, int ordenOrigen,
                                           const QString& codOrigen, const QString& codDestino)
{
    vaSpread* g = grdInhabilitados;
    const int fila = g->MaxRows() + 1;
    g->SetMaxRows(fila);
    g->SetText(kOrigen, fila, origen);
    g->SetText(kDestino, fila, destino);
    g->SetText(kOrdenOrigen, fila, QString::number(ordenOrigen));
    g->SetText(kCodOrigen, fila, codOrigen);
    g->SetText(kCodDestino, fila, codDestino);
    g->Celdas(1, fila, kCodDestino, fila).SetLock(true).SetBackColor(frmServiciosInhabilitarPInterno::kNuevo);
}

// Takes two selected stops in whatever order they were picked and makes a single section, with the
// earlier stop as its origin.
void frmServiciosInhabilitarP::AgregarTramo()
{
    namespace I = frmServiciosInhabilitarPInterno;
    QList<int> filas = grdRecorrido->FilasSeleccionadas();
    if (filas.size() != 2) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar solo origen y destino"));
        return;
    }
    // Rows picked as 5 and then 2 become o = 2 and d = 5, so the section runs in the direction of
    // travel.
    std::sort(filas.begin(), filas.end());
    const int o = filas[0], d = filas[1];
    // The selection is cleared before the duplicate test, so the next pair starts afresh even when
    // this one is refused.
    grdRecorrido->SetFilaSeleccionada(o, false);
    grdRecorrido->SetFilaSeleccionada(d, false);
    const QString origen = grdRecorrido->GetText(I::kParada, o), destino = grdRecorrido->GetText(I::kParada, d);
    if (YaIngresado(origen, destino)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Esas paradas ya fueron ingresadas"));
        return;
    }
    AgregarFila(origen, destino, grdRecorrido->GetText(I::kOrden, o).toInt(), grdRecorrido->GetText(I::kCodParada, o).trimmed(),
                grdRecorrido->GetText(I::kCodParada, d).trimmed());
    FuncionesVarias::GrillaOrdenar(grdInhabilitados, kOrdenOrigen, true);
    MarcarCambio();
}

// Pairs the chosen stop with each other stop of the journey. With four stops and the second
// chosen, the sections are 1-2, 2-3 and 2-4. Those already in the grid are skipped without a
// message.
void frmServiciosInhabilitarP::AgregarCombinaciones()
{
    namespace I = frmServiciosInhabilitarPInterno;
    const QList<int> filas = grdRecorrido->FilasSeleccionadas();
    if (filas.size() != 1) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("Debe seleccionar solo una parada, sobre la que se agregarán para inhabilitar todas las combinaciones"));
        return;
    }
    const int elegida = filas.first();
    for (int f = 1; f <= grdRecorrido->MaxRows(); ++f) {
        if (f == elegida)
            continue;
        // The lower row becomes the origin, so the chosen stop is the destination of sections from
        // stops before it and the origin of sections to stops after it.
        const int o = std::min(f, elegida), d = std::max(f, elegida);
        const QString origen = grdRecorrido->GetText(I::kParada, o), destino = grdRecorrido->GetText(I::kParada, d);
        if (!YaIngresado(origen, destino))
            AgregarFila(origen, destino, grdRecorrido->GetText(I::kOrden, o).toInt(),
                        grdRecorrido->GetText(I::kCodParada, o).trimmed(), grdRecorrido->GetText(I::kCodParada, d).trimmed());
    }
    grdRecorrido->SetFilaSeleccionada(elegida, false);
    FuncionesVarias::GrillaOrdenar(grdInhabilitados, kOrdenOrigen, true);
    MarcarCambio();
}

// What happens depends on the row's colour. A grey row turns red with bold white text and stays,
// because the server must be told; a red one goes back to grey, which undoes the mark; a row of
// another colour, a new one, is simply deleted, as the server has never seen it.
void frmServiciosInhabilitarP::QuitarFila(int fila)
{
    namespace I = frmServiciosInhabilitarPInterno;
    vaSpread* g = grdInhabilitados;
    const QColor fondo = g->Efectivo(kOrigen, fila).fondo;
    if (I::MismoColor(fondo, I::kGuardado)) {
        g->Celdas(1, fila, kCodDestino, fila).SetBackColor(I::kQuitado).SetForeColor(Qt::white).SetFontBold(true);
    } else if (I::MismoColor(fondo, I::kQuitado)) {
        g->Celdas(1, fila, kCodDestino, fila).SetBackColor(I::kGuardado).SetForeColor(Qt::black).SetFontBold(false);
    } else {
        g->DeleteRows(fila, 1);
    }
}

void frmServiciosInhabilitarP::QuitarTramo()
{
    if (grdInhabilitados->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(frmServiciosInhabilitarPInterno::kNadaParaQuitar);
        return;
    }
    const int fila = grdInhabilitados->ActiveRow();
    // The active row may lie outside the list, for instance after the last row was deleted, so it
    // is checked before use.
    if (fila >= 1 && fila <= grdInhabilitados->MaxRows())
        QuitarFila(fila);
    MarcarCambio();
}

void frmServiciosInhabilitarP::QuitarCombinaciones()
{
    namespace I = frmServiciosInhabilitarPInterno;
    if (grdInhabilitados->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(I::kNadaParaQuitar);
        return;
    }
    if (grdRecorrido->FilasSeleccionadas().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral(
            "Debe seleccionar de la grilla de paradas la parada a ser quitada (tanto en origen como en destino)"));
        return;
    }
    const QString parada = grdRecorrido->GetText(I::kParada, grdRecorrido->ActiveRow());
    // From the last row up, so that a deleted new row leaves the rest in place.
    for (int f = grdInhabilitados->MaxRows(); f >= 1; --f)
        if (grdInhabilitados->GetText(kOrigen, f) == parada || grdInhabilitados->GetText(kDestino, f) == parada)
            QuitarFila(f);
    MarcarCambio();
}

// Replaces only the history with that of the dates entered; the sections being edited are not
// touched. Dates that fail ValidarFechas leave the old history in place.
void frmServiciosInhabilitarP::BuscarHistorico()
{
    if (!ValidarFechas())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CargarHistorial(*Aplicacion(), grdHistorico, Empresa, Servicio, fpFechaDesde->Fecha(), fpFechaHasta->Fecha());
    QApplication::restoreOverrideCursor();
}

// Sends every row of the grid, including the saved ones that did not change, and not just the
// differences. All the calls go in one batch: first the call without arguments, then one for each
// row, and last the call with the range and the release conditions.
void frmServiciosInhabilitarP::GrabarTramos()
{
    namespace I = frmServiciosInhabilitarPInterno;
    const int filas = grdInhabilitados->MaxRows();
    if (filas < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay paradas para inhabilitar"));
        return;
    }
    if (!ValidarFechas() || !ConfirmarRango())
        return;
    const QDate desde = fpFechaDesde->Fecha(), hasta = fpFechaHasta->Fecha();

    ClsAplicacion& app = *Aplicacion();
    const QString usuario = app.Usuario.trimmed();
    const QString tiempo = fpHorasAntes->Value();
    // Read once, so all the rows carry the same time however many there are.
    const QDateTime ahora = RelojSistema::Ahora();
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_Paradas_Inhab_TmpD"));
    for (int f = 1; f <= filas; ++f) {
        const bool quitado = I::MismoColor(grdInhabilitados->Efectivo(kOrigen, f).fondo, I::kQuitado);
        Llamada fila = Llamada(QStringLiteral("Servicios_Paradas_Inhab_TmpA"))
                           .Texto(Empresa)
                           .Texto(Servicio)
                           .FechaHora(m_salida)
                           .Texto(grdInhabilitados->GetText(kCodOrigen, f))
                           .Texto(grdInhabilitados->GetText(kCodDestino, f));
        // Arguments go by position. A row marked red carries the time and the user of its removal;
        // any other row sends two empty texts in those places, so that the arguments after them
        // keep their positions.
        if (quitado)
            fila.FechaHora(ahora).Texto(usuario);
        else
            fila.Texto(QString()).Texto(QString());
        // After these come the time and user of this save, the row number f and the release time,
        // the same in each row.
        lote << fila.FechaHora(ahora).Texto(usuario).Entero(f).Texto(tiempo);
    }
    // The range covers whole days, from 00:00 on the first to 23:59 on the last. Only the first
    // letter of the time unit is sent, so the items of cmbTipoTiempo must differ in their first
    // letter.
    lote << Llamada(QStringLiteral("Servicios_Paradas_Inhab_Servicios2"))
                .Texto(Empresa)
                .Texto(Servicio)
                .FechaHora(QDateTime(desde, QTime(0, 0)))
                .FechaHora(QDateTime(hasta, QTime(23, 59)))
                .Texto(cmbTipoTiempo->currentText().left(1))
                .Texto(tiempo)
                .Texto(cmbSeleccion->ListIndex() == 0 ? QStringLiteral("N") : QStringLiteral("T"))
                .Texto(QStringLiteral("0"))
                .Texto(usuario);
    // When the save is not accepted the method ends here, with the grid, its colours and the mark
    // of unsaved changes as they were, so the user can try again.
    if (!InformarGrabacion(EnviarGrabacion(lote)))
        return;
    // The mark is cleared first, then the grids are emptied and read again. The rows come back
    // grey from the server's answer, which replaces the white and red ones of this session.
    CambiosGuardados();
    VaciarGrillas();
    CargarPantalla();
}

ZOLM_VENTANA(frmServiciosInhabilitarP)

#include "moc_frmServiciosInhabilitarP.cpp"
