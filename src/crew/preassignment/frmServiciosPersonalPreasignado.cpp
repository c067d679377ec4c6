/*
 * Lists the crew pre-assignments of a company, or of a traffic agency, between two dates, and
 * confirms, cancels or prints them. A search fills the grid, the user ticks rows, and applying
 * sends each ticked row to the server in a call of its own and writes the answer back into that
 * row. The grid itself holds the working state: ticks are cell texts "1" and "0", and the
 * formatting pass derives colours and locks from the state code and the ticks. Form_Load has to
 * run before searching or applying, since it fills the column map they use.
 */
#include "frmServiciosPersonalPreasignado.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosPersonalPreasignadoInterno {

// The position in this list is the column's index in the class: the constructor writes entry i as
// the heading of grid column i + 1, and Form_Load searches for the same text to fill Col. A new
// column needs its entry here at the matching place.
const char* const kEncabezados[frmServiciosPersonalPreasignado::CantidadColumnas] = {
    "Asignar", "Cancelar", "Emp.", "Servicio", "Fecha", "Categoria", "ParadaDesde", "ParadaHasta", "Legajo",
    "Nombre", "Estado", "Estado Desc.", "ServicioId", "Servicios_Personal_PreasignadoId", "Mensaje", "Usr Alta",
    "F Alta", "Usr Modif", "F Modif", "Mensaje Modificacion"};

// The answer's columns the search writes, by grid column.
const std::pair<int, const char*> kResultado[] = {
    {frmServiciosPersonalPreasignado::Emp, "Empresa"},
    {frmServiciosPersonalPreasignado::Servicio, "Servicio"},
    {frmServiciosPersonalPreasignado::Fecha, "Fecha"},
    {frmServiciosPersonalPreasignado::Categoria, "Categoria"},
    {frmServiciosPersonalPreasignado::ParadaDesde, "ParadaDesde"},
    {frmServiciosPersonalPreasignado::ParadaHasta, "ParadaHasta"},
    {frmServiciosPersonalPreasignado::Legajo, "Legajo"},
    {frmServiciosPersonalPreasignado::Nombre, "Nombre"},
    {frmServiciosPersonalPreasignado::Estado, "Estado"},
    {frmServiciosPersonalPreasignado::EstadoDesc, "EstadoDescripcion"},
    {frmServiciosPersonalPreasignado::ServicioId, "ServicioId"},
    {frmServiciosPersonalPreasignado::PreasignadoId, "Servicios_Personal_PreasignadoId"},
    {frmServiciosPersonalPreasignado::UsrAlta, "AltaUsuario"},
    {frmServiciosPersonalPreasignado::FAlta, "AltaFecha"},
    {frmServiciosPersonalPreasignado::UsrModif, "ModificacionUsuario"},
    {frmServiciosPersonalPreasignado::FModif, "ModificacionFecha"},
    {frmServiciosPersonalPreasignado::MensajeModificacion, "ModificacionMensaje"},
};

// Green is for state 01, red for states 02 and 03. Yellow marks a row being sent and also one with
// an error, and it stays while the state remains open, because the formatting pass does not
// repaint such rows.
const QColor kConfirmada(210, 255, 210);
const QColor kTerminada(255, 168, 168);
const QColor kEnviando(255, 255, 176);
// Put in the state box when the window loads. The search passes on the text of the box as it
// stands, so this is what goes out until a state is chosen.
const QString kTodos = QStringLiteral("   <Todos>");

// Ties the wait cursor to a scope. Qt stacks override cursors, so every one set needs its own
// restore, and the destructor gives it on any way out of the scope.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace frmServiciosPersonalPreasignadoInterno
} // namespace

frmServiciosPersonalPreasignado::frmServiciosPersonalPreasignado(QWidget* padre)
    : Ventana(padre, QStringLiteral("Administrar Personal Preasignado de Servicios"))
{
    using namespace frmServiciosPersonalPreasignadoInterno;
    auto* fraFiltro = Control<QGroupBox>("fraFiltro");
    dtFechaDesde = Control<fpDateTime>("dtFechaDesde");
    dtFechaHasta = Control<fpDateTime>("dtFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(28);
    txtServicioCodigo = Control<fpText>("txtServicioCodigo");
    txtServicioCodigo->setMaximumWidth(90);
    chkTodos = Control<QCheckBox>("chkTodos", QStringLiteral("&Todos"));
    cmbEstados = Control<CuadroCombo>("cmbEstados");
    cmbEstados->setMinimumContentsLength(16);
    txtEmpresa = Control<QLabel>("txtEmpresa");
    txtAgenciaTrafico = Control<QLabel>("txtAgenciaTrafico");
    for (QLabel* etiqueta : {txtEmpresa, txtAgenciaTrafico}) {
        etiqueta->setFrameShape(QFrame::StyledPanel);
        etiqueta->setMinimumWidth(200);
    }
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    grServiciosPersonalPreasignado = Control<vaSpread>("grServiciosPersonalPreasignado");
    vaSpread* g = grServiciosPersonalPreasignado;
    g->SetMaxCols(CantidadColumnas);
    g->SetMaxRows(0);
    // The class counts its columns from 0 and the grid from 1, with headings in row 0. The
    // headings must be in place before Form_Load, which finds the columns by them.
    for (int i = 0; i < CantidadColumnas; ++i)
        g->SetText(i + 1, 0, QString::fromUtf8(kEncabezados[i]));
    // ServicioId and PreasignadoId are left out because FormatearGrillaPreasignados hides them.
    const std::pair<int, double> anchos[] = {{Asignar, 6},      {Cancelar, 7},   {Emp, 4},          {Servicio, 6},
                                             {Fecha, 19},       {Categoria, 14}, {ParadaDesde, 24}, {ParadaHasta, 24},
                                             {Legajo, 6},       {Nombre, 20},    {Estado, 5},       {EstadoDesc, 12},
                                             {Mensaje, 30},     {UsrAlta, 9},    {FAlta, 19},       {UsrModif, 9},
                                             {FModif, 19},      {MensajeModificacion, 30}};
    for (const auto& [col, ancho] : anchos)
        g->SetColWidth(col + 1, ancho);

    auto* fraBotones = Control<QGroupBox>("fraBotones");
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("&Aplicar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Marco(fraFiltro, F::Columna({
        F::Fila({"Fecha &Desde:", dtFechaDesde, cmdIgual, "Fecha &Hasta:", dtFechaHasta, F::Espacio(16), "&Servicio",
                 txtServicioCodigo, chkTodos, F::Espacio(16), "&Estado", cmbEstados, F::Estirar(), cmdBuscar}),
        F::Fila({"Empresa", txtEmpresa, F::Espacio(16), "Agencia Trafico", txtAgenciaTrafico, F::Estirar(), cmdVolver}),
    }));
    F::Marco(fraBotones, F::Botones({cmdImprimir}, {cmdAplicar, cmdCancelar}));
    F::Poner(this, F::Columna({fraFiltro, F::Control(g).Estira(1), fraBotones}));

    connect(cmdBuscar, &QPushButton::clicked, this, &frmServiciosPersonalPreasignado::BuscarPreasignados);
    connect(cmdAplicar, &QPushButton::clicked, this, &frmServiciosPersonalPreasignado::AplicarMarcas);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmServiciosPersonalPreasignado::ImprimirPreasignados);
    connect(cmdIgual, &QPushButton::clicked, this, [this] { dtFechaHasta->SetValue(dtFechaDesde->text()); });
    connect(cmdVolver, &QPushButton::clicked, this, &Ventana::Descargar);
    // Ticks not applied yet are taken back; the rows stay as the server left them.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        vaSpread* grilla = grServiciosPersonalPreasignado;
        for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
            for (int col : {Col[Asignar], Col[Cancelar]})
                grilla->SetText(col, fila, QStringLiteral("0"));
        // Clearing the ticks is not enough: the opposite box of each ticked row is still locked.
        // The formatting pass unlocks both and then closes again the rows already confirmed or
        // finished.
        FormatearGrillaPreasignados();
    });
    // Ticking the box empties the service code, since an empty code is what stands for all
    // services.
    connect(chkTodos, &QCheckBox::clicked, this, [this] {
        if (chkTodos->isChecked())
            txtServicioCodigo->clear();
    });
    // The box follows the text: typing "1234" unticks it and deleting the code ticks it again.
    // Signals of the box are held back meanwhile, so the change made here is not announced as one
    // of its own.
    connect(txtServicioCodigo, &QLineEdit::textChanged, this, [this](const QString& texto) {
        const QSignalBlocker bloqueo(chkTodos);
        chkTodos->setChecked(texto.isEmpty());
    });
    connect(g, &vaSpread::Change, this, &frmServiciosPersonalPreasignado::MarcaCambiada);

    // With no screen known, 1366 by 740 is assumed. The window asks for 1300 by 600 and gives way
    // to a smaller screen: 1280 by 700 available results in 1280 by 600.
    const QSize pantalla = screen() ? screen()->availableSize() : QSize(1366, 740);
    resize(std::min(1300, pantalla.width()), std::min(600, pantalla.height()));
    NoSonCambios({this});
}

// Copies the company, agency and service code held in the members into the filter, so whoever
// opens the window has to set them first. Both dates start at today and the grid starts empty; the
// search waits for the button.
bool frmServiciosPersonalPreasignado::Form_Load()
{
    using namespace frmServiciosPersonalPreasignadoInterno;
    ClsAplicacion& app = *Aplicacion();
    for (int i = 0; i < CantidadColumnas; ++i) {
        QString encabezado = QString::fromUtf8(kEncabezados[i]);
        // From here on Col translates a column index of the class into the real grid column. Cell
        // access in the other methods goes through it.
        Col[i] = FuncionesVarias::GrillaBuscarColumna(grServiciosPersonalPreasignado, encabezado);
    }
    txtAgenciaTrafico->setText(AgenciaTraficoCodigo);
    txtEmpresa->setText(Empresa);
    bool sinCache = false;
    app.ComboCargarSQL(Llamada(QStringLiteral("Servicios_Personal_Preasignado_Estados_Cb")), cmbEstados, sinCache);
    // Comes after the box has been loaded, so that the opening text is not replaced by the
    // loading.
    cmbEstados->setEditText(kTodos);
    grServiciosPersonalPreasignado->SetMaxRows(0);
    txtServicioCodigo->setText(CodigoServicio);
    // Set explicitly because an empty code written over an empty field changes nothing, and
    // textChanged would then not fire to tick the box.
    chkTodos->setChecked(CodigoServicio.isEmpty());
    NEEDED1::ConfigurarTexto(txtServicioCodigo, false, false);
    FuncionesVarias::ConfigurarFecha(dtFechaDesde);
    FuncionesVarias::ConfigurarFecha(dtFechaHasta);
    dtFechaDesde->SetFecha(RelojSistema::Hoy());
    dtFechaHasta->SetValue(dtFechaDesde->text());
    FormatearGrillaPreasignados();
    return true;
}

// Chooses the procedure by PorAgenciaTrafico and replaces the whole content of the grid. Ticks not
// applied yet are lost with the old rows, and when the query brings nothing the grid is left
// empty.
void frmServiciosPersonalPreasignado::BuscarPreasignados()
{
    using namespace frmServiciosPersonalPreasignadoInterno;
    ClsAplicacion& app = *Aplicacion();
    const QDateTime desde(dtFechaDesde->Fecha(), QTime(0, 0));
    // The upper limit is the last minute of the day, so the same date in both fields covers that
    // day from 00:00 to 23:59.
    const QDateTime hasta(dtFechaHasta->Fecha(), QTime(23, 59));
    Llamada busqueda(PorAgenciaTrafico ? QStringLiteral("Servicios_Personal_Preasignado_GrillaPorAgenciaTrafico")
                                       : QStringLiteral("Servicios_Personal_Preasignado_GrillaPorEmpresa"));
    busqueda.Texto(Empresa).Texto(txtServicioCodigo->text());
    // The parameters go by position. The agency is third, between the service code and the dates,
    // and only its own procedure takes it.
    if (PorAgenciaTrafico)
        busqueda.Texto(AgenciaTraficoCodigo);
    busqueda.FechaHora(desde).FechaHora(hasta).Texto(cmbEstados->currentText());

    // The wait cursor lasts until the method returns, the filling and formatting of the grid
    // included.
    CursorEspera espera;
    const bool hay = app.ConsultarSQLMR(false, busqueda, false);
    vaSpread* g = grServiciosPersonalPreasignado;
    g->SetReDraw(false);
    g->SetMaxRows(0);
    if (hay) {
        const int cantidad = app.cantidad();
        g->SetMaxRows(cantidad);
        // Row and record advance together in the loop header. The tick columns and Mensaje are not
        // in kResultado, so the search writes nothing in them.
        for (int fila = 1; fila <= cantidad; ++fila, app.MoveNext())
            for (const auto& [col, campo] : kResultado)
                g->SetText(Col[col], fila, app.Campo(QLatin1String(campo)).trimmed());
    }
    // The call in the condition does the work: it moves through the remaining result sets until
    // there are none, so the answer is used up before the next query.
    while (app.HayMasResultados()) { }
    FormatearGrillaPreasignados();
    g->SetReDraw(true);
}

// Only the text "1" counts as ticked; "0" and a cell never written both read as not ticked.
bool frmServiciosPersonalPreasignado::Marcada(int col, int fila) const
{
    return grServiciosPersonalPreasignado->GetText(col, fila).trimmed() == QLatin1String("1");
}

// Rebuilds locks and colours from the cell contents, so it can run again after any change. The
// order matters: first it opens every tick box, then it closes row by row those that must not be
// used.
void frmServiciosPersonalPreasignado::FormatearGrillaPreasignados()
{
    using namespace frmServiciosPersonalPreasignadoInterno;
    vaSpread* g = grServiciosPersonalPreasignado;
    g->SetColHidden(Col[ServicioId], true);
    g->SetColHidden(Col[PreasignadoId], true);
    // With no rows the ranges below would run from row 1 to row 0.
    const int filas = g->MaxRows();
    if (filas == 0)
        return;
    for (int col : {Col[Asignar], Col[Cancelar]})
        g->Celdas(col, 1, col, filas)
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckCenter(true)
            .SetTypeCheckText(QString())
            .SetLock(false);
    // Locks everything from Emp to the last column in one range, which leaves the ticks editable
    // only as long as Asignar and Cancelar stand to the left of Emp.
    g->Celdas(Col[Emp], 1, g->MaxCols(), filas).SetLock(true);
    for (int col : {Col[Emp], Col[Servicio], Col[Estado]})
        g->Celdas(col, 1, col, filas).SetTypeHAlign(AlineacionH::Centro);
    for (int fila = 1; fila <= filas; ++fila) {
        const QString estado = g->GetText(Col[Estado], fila).trimmed();
        const bool confirmada = estado == QLatin1String("01");
        const bool terminada = estado == QLatin1String("02") || estado == QLatin1String("03");
        // A confirmed or finished row accepts no more orders. Its ticks are set to "0" as well as
        // locked, so AplicarMarcas passes over it; this is also how the ticks disappear after a
        // successful send.
        if (confirmada || terminada) {
            FuncionesVarias::GrillaColorearFila(g, fila, confirmada ? kConfirmada : kTerminada);
            for (int col : {Col[Asignar], Col[Cancelar]}) {
                g->SetText(col, fila, QStringLiteral("0"));
                g->Celda(col, fila).SetLock(true);
            }
            continue;
        }
        // A row ticked one way keeps the other way closed.
        if (Marcada(Col[Asignar], fila))
            g->Celda(Col[Cancelar], fila).SetLock(true);
        else if (Marcada(Col[Cancelar], fila))
            g->Celda(Col[Asignar], fila).SetLock(true);
    }
}

// Keeps the two ticks of a row exclusive while the user works. Ticking Asignar sets Cancelar to
// "0" and locks it; unticking Asignar unlocks Cancelar again, and the same holds the other way
// round.
void frmServiciosPersonalPreasignado::MarcaCambiada(int col, int fila)
{
    // Gives the opposite tick column, or 0 for a change in any other column, which the next test
    // discards together with rows outside the data.
    const int otra = col == Col[Asignar] ? Col[Cancelar] : col == Col[Cancelar] ? Col[Asignar] : 0;
    if (otra <= 0 || fila < 1 || fila > grServiciosPersonalPreasignado->MaxRows())
        return;
    const bool marcada = Marcada(col, fila);
    if (marcada)
        grServiciosPersonalPreasignado->SetText(otra, fila, QStringLiteral("0"));
    grServiciosPersonalPreasignado->Celda(otra, fila).SetLock(marcada);
}

// Goes through the grid from top to bottom and sends each ticked row by itself. A row that fails
// gets its message and the loop goes on, so some rows may be applied and others not. Failed rows
// still open keep their tick and can be applied again.
void frmServiciosPersonalPreasignado::AplicarMarcas()
{
    const int filas = grServiciosPersonalPreasignado->MaxRows();
    for (int fila = 1; fila <= filas; ++fila) {
        const bool asignar = Marcada(Col[Asignar], fila);
        const bool cancelar = Marcada(Col[Cancelar], fila);
        if (!asignar && !cancelar)
            continue;
        // MarcaCambiada already keeps the ticks apart; this check stops a row that has both
        // anyway, rather than letting one order win.
        if (asignar && cancelar) {
            EscribirError(fila, QStringLiteral("Marque Asignar o Cancelar, no ambos"));
            continue;
        }
        bool numero = false;
        const qint64 id = grServiciosPersonalPreasignado->GetText(Col[PreasignadoId], fila).trimmed().toLongLong(&numero);
        // The identifier comes from a hidden cell as text. An empty or non-numeric text clears the
        // flag, and 0 or a negative number is refused too, so the server is called only with a
        // positive id.
        if (!numero || id <= 0) {
            EscribirError(fila, QStringLiteral("La preasignación no tiene un identificador válido"));
            continue;
        }
        if (asignar)
            ConfirmarPreasignado(fila, id);
        else
            CancelarPreasignado(fila, id);
    }
}

// Confirming and cancelling share one path, EnviarFila; they differ only in the procedure called
// and in the progress text shown.
void frmServiciosPersonalPreasignado::ConfirmarPreasignado(int fila, qint64 id)
{
    EnviarFila(fila, id, QStringLiteral("Servicios_Personal_Preasignado_Confirmar"),
               QStringLiteral("Confirmando Preasignacion..."));
}

void frmServiciosPersonalPreasignado::CancelarPreasignado(int fila, qint64 id)
{
    EnviarFila(fila, id, QStringLiteral("Servicios_Personal_Preasignado_Cancelar"),
               QStringLiteral("Cancelando Preasignacion..."));
}

// Sends one order and takes the new state from the answer instead of assuming it. If the server
// answers "01" the row turns green and loses its ticks; if it answers with a state that is still
// open, the row stays yellow and ticked, with the server's message beside it.
void frmServiciosPersonalPreasignado::EnviarFila(int fila, qint64 id, const QString& procedimiento,
                                                 const QString& progreso)
{
    using namespace frmServiciosPersonalPreasignadoInterno;
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grServiciosPersonalPreasignado;
    FuncionesVarias::GrillaColorearFila(g, fila, kEnviando);
    g->SetText(Col[Mensaje], fila, progreso);
    // Paints at once instead of waiting for the event loop, which does not run again until the
    // calls are over. Without it the colour and the progress text would not be seen during the
    // send.
    g->repaint();
    const Llamada llamada = Llamada(procedimiento).Entero(id).Texto(app.Usuario);
    // The order of the tests matters: the row count and the Estado field are looked at only after
    // the query has succeeded. An answer without a state is treated as no answer, and the state
    // cells are left untouched.
    if (!app.ConsultarSQL(llamada) || app.cantidad() == 0 || app.Campo(QStringLiteral("Estado")).trimmed().isEmpty()) {
        EscribirError(fila, QStringLiteral("El servidor no respondió: la preasignación quedó como estaba"));
        return;
    }
    const QString mensaje = app.Campo(QStringLiteral("Mensaje")).trimmed();
    g->SetText(Col[Estado], fila, app.Campo(QStringLiteral("Estado")).trimmed());
    g->SetText(Col[EstadoDesc], fila, app.Campo(QStringLiteral("EstadoDescripcion")).trimmed());
    g->SetText(Col[Mensaje], fila, mensaje);
    // User and time are filled in here from the session and RelojSistema, not from the answer. The
    // next search replaces them with the values stored by the server.
    g->SetText(Col[UsrModif], fila, app.Usuario);
    g->SetText(Col[FModif], fila, RelojSistema::Ahora().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    g->SetText(Col[MensajeModificacion], fila, mensaje);
    // Runs after the new state is in its cell, because the colour and the locks are worked out
    // from that cell.
    FormatearGrillaPreasignados();
}

// Shows the message in the row and paints it yellow. The formatting pass then recolours only rows
// in state 01, 02 or 03, so the yellow stays on an open row.
void frmServiciosPersonalPreasignado::EscribirError(int fila, const QString& mensaje)
{
    FuncionesVarias::GrillaColorearFila(grServiciosPersonalPreasignado, fila,
                                        frmServiciosPersonalPreasignadoInterno::kEnviando);
    grServiciosPersonalPreasignado->SetText(Col[Mensaje], fila, mensaje);
    FormatearGrillaPreasignados();
}

// The report runs its own query with the current filter, so it prints neither the ticks nor the
// rows as the grid shows them. If the filter was changed after the last search, paper and grid
// differ.
void frmServiciosPersonalPreasignado::ImprimirPreasignados()
{
    using FuncionesVarias::EntreComillas;
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    // Clears the report before it is filled: the two branches set different numbers of parameters
    // and formulas, six of each against four and five, and leftovers from a longer list would
    // remain.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(
        PorAgenciaTrafico ? QStringLiteral("Servicios_Personal_PreasignadoPorAgenciaTrafico.rpt")
                          : QStringLiteral("Servicios_Personal_PreasignadoporEmpresa.rpt"));
    const QString empresa = txtEmpresa->text();
    const QString agencia = txtAgenciaTrafico->text();
    const QString codigo = txtServicioCodigo->text();
    const QString estado = cmbEstados->currentText();
    // The dates go as text in year-month-day order, with the same span the search uses, from 00:00
    // of the first day to 23:59 of the last.
    const QString desde = dtFechaDesde->Fecha().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00");
    const QString hasta = dtFechaHasta->Fecha().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59");
    if (PorAgenciaTrafico) {
        // Parameters are matched by position, so this order has to agree with the report's
        // procedure. Company and agency are cut to their first three characters and the state to
        // two: "01 Confirmada" goes as "01", and the opening text of the box goes as two blanks.
        reporte->StoredProcParam[0] = empresa.left(3);
        reporte->StoredProcParam[1] = codigo;
        reporte->StoredProcParam[2] = agencia.left(3);
        reporte->StoredProcParam[3] = desde;
        reporte->StoredProcParam[4] = hasta;
        reporte->StoredProcParam[5] = estado.left(2);
        reporte->Formulas[0] = QStringLiteral("fAgenciaTrafico = ") + EntreComillas(agencia.left(3));
        reporte->Formulas[1] = QStringLiteral("fCodigoServicio = ") + EntreComillas(codigo.left(4));
        reporte->Formulas[2] = QStringLiteral("fEmpresa = ") + EntreComillas(empresa.left(3));
        reporte->Formulas[3] = QStringLiteral("fEstado = ") + EntreComillas(estado);
        reporte->Formulas[4] = QStringLiteral("fFechaDesde = ") + EntreComillas(dtFechaDesde->text());
        reporte->Formulas[5] = QStringLiteral("fFechaHasta = ") + EntreComillas(dtFechaHasta->text());
    } else {
        // Without the agency the dates move up from positions 3 and 4 to 2 and 3, and each formula
        // moves up one place.
        reporte->StoredProcParam[0] = empresa.left(3);
        reporte->StoredProcParam[1] = codigo.left(4);
        reporte->StoredProcParam[2] = desde;
        reporte->StoredProcParam[3] = hasta;
        reporte->Formulas[0] = QStringLiteral("fCodigoServicio = ") + EntreComillas(codigo);
        reporte->Formulas[1] = QStringLiteral("fEmpresa = ") + EntreComillas(empresa.left(4));
        reporte->Formulas[2] = QStringLiteral("fEstado = ") + EntreComillas(estado);
        reporte->Formulas[3] = QStringLiteral("fFechaDesde = ") + EntreComillas(dtFechaDesde->text());
        reporte->Formulas[4] = QStringLiteral("fFechaHasta = ") + EntreComillas(dtFechaHasta->text());
    }
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // Starts the report, so it has to come after the file, parameters, formulas, database and
    // destination are set.
    reporte->SetAction(1);
}

ZOLM_VENTANA(frmServiciosPersonalPreasignado)

#include "moc_frmServiciosPersonalPreasignado.cpp"
