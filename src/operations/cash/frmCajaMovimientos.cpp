/*
 * Shows a company's and agency's cash movements between two dates in a grid and prints them
 * through a report. Form_Load calls Design, which sends Empresa and Agencia to the database, so
 * both must be set before the window loads. Searching goes through ValidarDatos, the stored
 * procedure and then FormatearGrilla, which styles what came back. Printing doesn't reuse the grid
 * rows: it hands the report the filter fields as they stand at that moment, with the company and
 * agency codes cut from the two labels that Design filled.
 */
#include "frmCajaMovimientos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmCajaMovimientosInterno {

// A label's code: its text up to the first blank (the whole trimmed text without one).
QString CodigoDeEtiqueta(const QLabel* etiqueta)
{
    // The trim has to come first, because a leading blank would make the first section empty: " 7
    // Centro" gives "7" only once trimmed. An empty label gives an empty code.
    return etiqueta->text().trimmed().section(u' ', 0, 0);
}

} // namespace frmCajaMovimientosInterno
} // namespace

// Creates the controls, lays them out and wires the signals. No data is read here; the combo of
// payment forms, the labels and the dates are filled later by Form_Load.
frmCajaMovimientos::frmCajaMovimientos(QWidget* padre) : Ventana(padre, QStringLiteral("Movimientos de caja"))
{
    namespace F = Formulario;
    fraBusqueda = Control<QGroupBox>("fraBusqueda");
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setFixedWidth(26);
    cmbTipoMovimiento = Control<CuadroCombo>("cmbTipoMovimiento");
    cmdSeleccionarTipoMovimiento = Control<QPushButton>("cmdSeleccionarTipoMovimiento");
    chkTiposMovTodos = Control<QCheckBox>("chkTiposMovTodos", QStringLiteral("Todos"));
    cmbFormasPago = Control<CuadroCombo>("cmbFormasPago");
    cmdSeleccionarFormasPago = Control<QPushButton>("cmdSeleccionarFormasPago");
    chkFormasPagoTodas = Control<QCheckBox>("chkFormasPagoTodas", QStringLiteral("Todas"));
    for (CuadroCombo* c : {cmbTipoMovimiento, cmbFormasPago})
        c->setMinimumContentsLength(22);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grdMovimientos = Control<vaSpread>("grdMovimientos");
    // The grid starts without columns because they come with the query result; FormatearGrilla
    // then finds them by name.
    grdMovimientos->SetMaxCols(0);
    grdMovimientos->SetMaxRows(0);
    fraBotones = Control<QFrame>("fraBotones");
    lblAgencia = Control<QLabel>("lblAgencia");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    for (QLabel* l : {lblAgencia, lblEmpresa}) {
        EstiloNegrita::Fijar(l);
        l->setMinimumWidth(200);
    }
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    // Each entry ties a combo to its search button and its "all" box, so both filters get the same
    // wiring from the loop below.
    const struct {
        CuadroCombo* combo;
        QPushButton* boton;
        QCheckBox* todos;
        const char* titulo;
        const char* ayuda;
        const char* ayudaBoton;
    } filtros[] = {
        {cmbTipoMovimiento, cmdSeleccionarTipoMovimiento, chkTiposMovTodos, "TipoMovimiento",
         "CTRL-S para la selección de tipo de movimiento", "Selección de tipo de movimiento (CTRL-S sobre el combo)"},
        {cmbFormasPago, cmdSeleccionarFormasPago, chkFormasPagoTodas, "FormasPago", "CTRL-S para la selección de formas de pago",
         "Selección de formas de pago (CTRL-S sobre el combo)"},
    };
    for (const auto& f : filtros) {
        // Both combos take identical search options, so a change here alters the behaviour of the
        // two filters together.
        auto* busqueda = ComboBusqueda::Unir(f.combo, f.boton,
                                             {.Titulo = QLatin1String(f.titulo),
                                              .Ayuda = QString::fromUtf8(f.ayuda),
                                              .AyudaBoton = QString::fromUtf8(f.ayudaBoton),
                                              .AlEscribir = ComboBusqueda::Validar::Codigo,
                                              .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                                              .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
        // The lambdas capture these local pointers and not the table entry, which no longer exists
        // once the constructor has returned.
        QCheckBox* todos = f.todos;
        CuadroCombo* combo = f.combo;
        // Combo text and "all" box exclude each other. Checking the box empties the combo, while
        // unchecking it leaves the combo alone, so ValidarDatos can then find neither given and
        // ask for one.
        connect(todos, &QCheckBox::toggled, this, [combo](bool marcada) {
            if (marcada)
                combo->SetText(QString());
        });
        // Picking an entry takes the "all" mark off. A blank pick is ignored, so emptying the
        // combo never clears the box that caused it.
        connect(combo, &QComboBox::activated, this, [combo, todos] {
            if (!combo->currentText().trimmed().isEmpty())
                todos->setChecked(false);
        });
        // A value picked through the search helper arrives by its own signal and needs the same
        // rule as a pick from the list.
        connect(busqueda, &ComboBusqueda::Elegido, this, [combo, todos] {
            if (!combo->currentText().trimmed().isEmpty())
                todos->setChecked(false);
        });
    }
    // Both rows list nine items: a spacer stands where the other row has a button, which keeps the
    // labels and combos of the two rows in line.
    F::Marco(fraBusqueda, F::Campos({{QStringLiteral("&Desde"), fpFechaDesde, cmdIgual, QStringLiteral("Tipo Mov."),
                                      cmbTipoMovimiento, cmdSeleccionarTipoMovimiento, chkTiposMovTodos, F::Espacio(1), F::Estirar()},
                                     {QStringLiteral("&Hasta"), fpFechaHasta, F::Espacio(1), QStringLiteral("F. Pago"),
                                      cmbFormasPago, cmdSeleccionarFormasPago, chkFormasPagoTodas, cmdBuscar, F::Estirar()}})
                              .EstiraColumna(1, 0)
                              .EstiraColumna(7, 1));
    F::Marco(fraBotones, F::Fila({QStringLiteral("Agencia"), lblAgencia, QStringLiteral("Empresa"), lblEmpresa, F::Estirar(),
                                  cmdImprimir, cmdVolver})
                             .Margenes(0));
    F::Poner(this, F::Columna({fraBusqueda, F::Control(grdMovimientos).Estira(1), fraBotones}));
    resize(1100, 600);

    // Copying the first date into the second turns the search into a single day.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->setText(fpFechaDesde->text()); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmCajaMovimientos::CargarGrilla);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmCajaMovimientos::ImprimirMovimientos);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

// Design runs first because the labels and the payment forms don't depend on anything set here.
// The result is true even if Design could read nothing, so the window still opens.
bool frmCajaMovimientos::Form_Load()
{
    Design();
    grdMovimientos->SetMaxRows(0);
    // Both dates start on the same day, so a search without changes covers today alone.
    const QDate hoy = RelojSistema::Hoy();
    for (fpDateTime* f : {fpFechaDesde, fpFechaHasta}) {
        FuncionesVarias::ConfigurarFecha(f);
        f->SetFecha(hoy);
    }
    return true;
}

// One database call answers with several results, read here strictly in order: first the
// descriptions, then the payment forms. The labels must begin with the code and a blank, since
// printing cuts the code out of them. If the call fails or has no rows, the labels keep their
// text.
bool frmCajaMovimientos::Design()
{
    ClsAplicacion* app = Aplicacion();
    if (app->ConsultarSQLMR(false, Llamada(QStringLiteral("dbo.frmCajaMovimientosTrafico_Design2")).Texto(Empresa).Texto(Agencia),
                            false)
        && app->cantidad() > 0) {
        // The rows are told apart only by position: the first describes the company, the second
        // the agency.
        lblEmpresa->setText(app->Campo(QStringLiteral("Descorta")).trimmed());
        app->MoveNext();
        lblAgencia->setText(app->Campo(QStringLiteral("Descorta")).trimmed());
    }
    // The combo is loaded from the result still pending in the call above, not from a new query,
    // so no other statement should run in between.
    if (app->HayMasResultados())
        app->ComboCargarSQLMR(cmbFormasPago, Sentencia::Pendiente());
    app->HayMasResultados(true);
    return true;
}

// Checks the filters one by one and stops at the first that fails, telling the user and moving the
// focus to the field concerned. Only CargarGrilla calls it.
bool frmCajaMovimientos::ValidarDatos()
{
    // Either a text or the "all" mark is enough; only when both are missing is the search refused.
    if (cmbTipoMovimiento->currentText().trimmed().isEmpty() && !chkTiposMovTodos->isChecked()) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe seleccionar un tipo de movimiento o todos"));
        cmbTipoMovimiento->setFocus();
        return false;
    }
    if (cmbFormasPago->currentText().trimmed().isEmpty() && !chkFormasPagoTodas->isChecked()) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe seleccionar una forma de pago o todas"));
        // A disabled control can't take the focus, hence the check before asking for it.
        if (cmbFormasPago->isEnabled())
            cmbFormasPago->setFocus();
        return false;
    }
    // Blank dates are turned down before the comparison below, which only makes sense with two
    // real dates.
    for (fpDateTime* f : {fpFechaDesde, fpFechaHasta})
        if (f->Vacio()) {
            Plataforma::MostrarMensaje(QStringLiteral("Debe seleccionar una fecha válida"));
            f->setFocus();
            return false;
        }
    // Equal dates pass, as one day is a valid range: 5 to 5 March is accepted, 6 to 5 March is
    // not.
    if (fpFechaHasta->Fecha() < fpFechaDesde->Fecha()) {
        Plataforma::MostrarMensaje(QStringLiteral("La fecha desde debe ser menor o igual que la fecha hasta"));
        fpFechaDesde->setFocus();
        return false;
    }
    return true;
}

// Validates, loads and formats the grid, then either gives it the focus or reports that nothing
// was found.
void frmCajaMovimientos::CargarGrilla()
{
    if (!ValidarDatos())
        return;
    // Month first for the procedure. The hours added below stretch the range over whole days: 5
    // March 2024 on both sides becomes "03/05/2024 00:00" to "03/05/2024 23:59".
    const QString formato = QStringLiteral("MM/dd/yyyy");
    // An empty text asks for every payment form; otherwise the whole combo text is sent.
    const QString forma = chkFormasPagoTodas->isChecked() ? QString() : cmbFormasPago->currentText();
    // Drawing stays off until the rows are loaded and formatted, so the user doesn't see the raw
    // grid. A return added between here and the line that turns it back on would leave the grid
    // frozen.
    grdMovimientos->SetReDraw(false);
    Aplicacion()->CargarSQL2(grdMovimientos,
                             Llamada(QStringLiteral("Agencias_Cajas_Mov_BuscarTrafico"))
                                 .Texto(Empresa)
                                 .Texto(Agencia)
                                 .Texto(fpFechaDesde->Fecha().toString(formato) + QStringLiteral(" 00:00"))
                                 .Texto(fpFechaHasta->Fecha().toString(formato) + QStringLiteral(" 23:59"))
                                 .Texto(forma),
                             false, true, false);
    FormatearGrilla();
    grdMovimientos->SetReDraw(true);
    if (grdMovimientos->MaxRows() > 0)
        grdMovimientos->setFocus();
    else
        Plataforma::MostrarMensaje(QStringLiteral("No hay datos para la consulta solicitada"));
}

// Styles the loaded grid. Columns are found by name, and one that isn't positive counts as absent
// and is skipped, so a result lacking some of them still displays.
void frmCajaMovimientos::FormatearGrilla()
{
    vaSpread* g = grdMovimientos;
    const auto columna = [g](const char* nombre) {
        QString n = QLatin1String(nombre);
        return FuncionesVarias::GrillaBuscarColumna(g, n);
    };
    const int importe = columna("Importe"), orden = columna("Orden"), empresa = columna("Empresa"),
              agencia = columna("Agencia"), cierre = columna("CierreCaja");
    // The factor works on the present width, so 10 becomes 12 and a second pass over the same
    // widths would widen them further.
    for (int c : {orden, importe, empresa, agencia, cierre})
        if (c > 0)
            g->SetColWidth(c, g->ColWidth(c) * 1.2);
    // Row 0 is the heading, so this changes the title shown and no data.
    if (cierre > 0)
        g->SetText(cierre, 0, QStringLiteral("Cierre de Caja"));
    // The movement's number, and what comes before it, in sight while the list scrolls to the amount.
    g->SetColsFrozen(orden > 0 && orden <= 4 ? orden : 0);
    // Widths, title and frozen columns are set even without rows. The cell blocks below run from
    // row 1 to the last one and need at least one row.
    const int filas = g->MaxRows();
    if (filas == 0)
        return;
    if (importe > 0)
        g->Celdas(importe, 1, importe, filas)
            .SetCellType(TipoCelda::Moneda)
            .SetTypeFloatDecimalPlaces(2)
            .SetTypeHAlign(AlineacionH::Derecha)
            .SetFontBold(true)
            .SetForeColor(QColor(0, 0, 255));
    // The shading covers every column from Empresa to Orden, including those between them, and so
    // relies on Empresa standing to the left.
    if (empresa > 0 && orden > 0)
        g->Celdas(empresa, 1, orden, filas).SetBackColor(QColor(212, 212, 212)).SetFontBold(true);
}

// Fills the report control with file, parameters and formulas, then opens it in a window. Filters
// changed since the last search do affect the printout, even if the grid still shows the earlier
// rows.
void frmCajaMovimientos::ImprimirMovimientos()
{
    namespace I = frmCajaMovimientosInterno;
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    if (!reporte)
        return;
    // The control comes from a common function, so whatever a previous report left in it is
    // cleared before filling it.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(QStringLiteral("Agencias_Cajas_Mov_Reporte_TRF.rpt"));
    Plataforma::ControlReporte* referencia = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(referencia, true, QString());
    // The parameters carry the dates month first, as the search does, while the formulas further
    // down show them day first: 5 March 2024 is "03/05/2024" here and "05/03/2024" on paper.
    const QString desde = fpFechaDesde->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 00:00");
    const QString hasta = fpFechaHasta->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59");
    // The order of these entries is the order of the report procedure's parameters, so they can't
    // be rearranged freely.
    reporte->StoredProcParam[0] = I::CodigoDeEtiqueta(lblEmpresa);
    reporte->StoredProcParam[1] = I::CodigoDeEtiqueta(lblAgencia);
    reporte->StoredProcParam[2] = desde;
    reporte->StoredProcParam[3] = hasta;
    // Only the first four characters are passed: "EF01 Efectivo" gives "EF01". With an empty combo
    // the parameter is empty too.
    reporte->StoredProcParam[4] = cmbFormasPago->currentText().left(4);
    const QString forma = cmbFormasPago->currentText().trimmed();
    // Each formula is a text of the form name = value, and the value is quoted because the report
    // reads it as an expression.
    reporte->Formulas[0] = QStringLiteral("fEmpresa = ") + Llamada::Comillas(lblEmpresa->text());
    reporte->Formulas[1] = QStringLiteral("fAgencia = ") + Llamada::Comillas(lblAgencia->text());
    reporte->Formulas[2] = QStringLiteral("fFechaDesde = ")
                           + Llamada::Comillas(fpFechaDesde->Fecha().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00"));
    reporte->Formulas[3] = QStringLiteral("fFechaHasta = ")
                           + Llamada::Comillas(fpFechaHasta->Fecha().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 23:59"));
    // An empty filter is printed as a word, so the heading never shows a blank payment form.
    reporte->Formulas[4] = QStringLiteral("fFormaPago = ") + Llamada::Comillas(forma.isEmpty() ? QStringLiteral("Todas") : forma);
    reporte->Formulas[5] = QStringLiteral("fTipoMovimiento = ") + Llamada::Comillas(QStringLiteral("Todos"));
    reporte->Formulas[6] = QStringLiteral("fUsuario = ") + Llamada::Comillas(Aplicacion()->Usuario);
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    if (reporte->Ejecutar() != Plataforma::ControlReporte::SinError)
        Plataforma::MostrarMensaje(QStringLiteral("Error de Impresion") + reporte->LastErrorString);
    // Reached after success and failure alike, so the next report starts from an empty control.
    reporte->ReportFileName.clear();
    NEEDED1::LimpiarReporte(reporte);
}

ZOLM_VENTANA(frmCajaMovimientos)

#include "moc_frmCajaMovimientos.cpp"
