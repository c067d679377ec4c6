/*
 * Shows a person's account movements for a chosen company and date range in a grid, prints them
 * through a report object, and opens two further windows. Choosing a company empties the grid and
 * reloads the movement types, so the rows on screen do not outlive the company they were fetched
 * for. Searching and printing pass through the same validation and build their date limits with
 * the same helpers. The caller must set the company, the person and the report object before the
 * window loads. The entry window reports back through the Exito property, which decides whether
 * the search is run again.
 */
#include "frmPersonalCtaCte2.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "frmPersonalCtaCte2Alta.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmPersonalCtaCte2Interno {

// Month-first text with the opening minute of the day: 5 March 2024 becomes "03/05/2024 00:00".
// The fixed pattern keeps the order of day and month independent of the regional settings.
QString Desde(const fpDateTime* f) { return f->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 00:00"); }
// The closing minute of the day, so the same date in both fields still spans a whole day, from
// 00:00 to 23:59, instead of a single instant.
QString Hasta(const fpDateTime* f) { return f->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59"); }

} // namespace frmPersonalCtaCte2Interno
} // namespace

frmPersonalCtaCte2::frmPersonalCtaCte2(QWidget* padre) : Ventana(padre, QStringLiteral("Cuenta Corriente"), QStringLiteral("Personal Cta Cte"))
{
    cmbEmpresas = Control<CuadroCombo>("cmbEmpresas");
    cmbEmpresas->setEditable(true);
    cmdSeleccionarEmpresas = Control<QPushButton>("cmdSeleccionarEmpresas");
    cboMovimientos = Control<CuadroCombo>("cboMovimientos");
    cboMovimientos->setEditable(true);
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    lblLegajo = Control<QLabel>("lblLegajo");
    lblNombre = Control<QLabel>("lblNombre");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grdPersonalCta = Control<vaSpread>("grdPersonalCta");
    // The grid starts with neither rows nor columns; the columns arrive with the first search, and
    // Formatear looks them up by heading afterwards.
    grdPersonalCta->SetMaxRows(0);
    grdPersonalCta->SetMaxCols(0);
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdTablaMovimientos = Control<QPushButton>("cmdTablaMovimientos", QStringLiteral("T&abla de Movimientos"), QStringLiteral("Tabla Movim"));
    cmdIngresoMovimientos = Control<QPushButton>("cmdIngresoMovimientos", QStringLiteral("Ingreso de &Movimientos"), QStringLiteral("Actualizar"));
    cmdImprimirListadoMovimientos = Control<QPushButton>("cmdImprimirListadoMovimientos", QStringLiteral("&Imprimir Listado Movim."));

    auto* empresas = ComboBusqueda::Unir(cmbEmpresas, cmdSeleccionarEmpresas,
                                         {.Titulo = QStringLiteral("Empresas"), .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
                                          .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
                                          .AlEscribir = ComboBusqueda::Validar::Codigo, .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                                          .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    ComboBusqueda::Unir(cboMovimientos, nullptr,
                        {.Titulo = QStringLiteral("Movimientos"), .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    Q_UNUSED(empresas);

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({{"&Empresa", cmbEmpresas, cmdSeleccionarEmpresas, "&Tipo de Movimiento", cboMovimientos},
                                          {"&Desde", fpFechaDesde, cmdIgual, "&Hasta", fpFechaHasta, cmdBuscar},
                                          {"Legajo:", lblLegajo, "", "Nombre:", lblNombre}}),
                               F::Control(grdPersonalCta).Estira(1),
                               F::Botones({cmdTablaMovimientos, cmdIngresoMovimientos, cmdImprimirListadoMovimientos}, {cmdVolver})}));
    resize(900, 560);

    // Tied to the index, not to the text: characters typed without a change of index do not by
    // themselves reload the movement types.
    connect(cmbEmpresas, &QComboBox::currentIndexChanged, this, [this](int) { EmpresaElegida(); });
    // Copies one way, from the first date to the last, which narrows the search to a single day.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetValue(fpFechaDesde->Value()); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmPersonalCtaCte2::Buscar);
    connect(cmdImprimirListadoMovimientos, &QPushButton::clicked, this, &frmPersonalCtaCte2::Imprimir);
    connect(cmdTablaMovimientos, &QPushButton::clicked, this, &frmPersonalCtaCte2::TablaMovimientos);
    connect(cmdIngresoMovimientos, &QPushButton::clicked, this, &frmPersonalCtaCte2::IngresoMovimientos);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // A search: the company, the movement and the dates pick the rows shown.
    NoSonCambios({cmbEmpresas, cboMovimientos, fpFechaDesde, fpFechaHasta});
}

bool frmPersonalCtaCte2::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    {
        // Filling the combo and resetting its index would emit index changes and run
        // EmpresaElegida on half-prepared data. Signals stay blocked for this block, and the one
        // call needed is made by hand after it.
        const QSignalBlocker bloqueo(cmbEmpresas);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo), cmbEmpresas, sinCache);
        // The index is cleared before the text is set, because a change of index rewrites the text
        // of an editable combo and would wipe the caller's company.
        cmbEmpresas->setCurrentIndex(-1);
        cmbEmpresas->setEditText(Empresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    }
    // Needs the company text already settled, since it is what the movement types are queried
    // with.
    EmpresaElegida();
    lblLegajo->setText(Legajo);
    lblNombre->setText(NombrePersonal);
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    // Both ends open on today, so the first range is one day. No search is made here; the grid
    // stays empty until the user asks for one.
    fpFechaDesde->SetFecha(RelojSistema::Hoy());
    fpFechaHasta->SetFecha(RelojSistema::Hoy());
    return true;
}

// Brings the window in line with the company now in the combo. Form_Load calls it directly, and
// later changes of index reach it through the signal.
void frmPersonalCtaCte2::EmpresaElegida()
{
    // Rows of the previous company go at once, so they cannot be taken for those of the new one.
    grdPersonalCta->SetMaxRows(0);
    const QSignalBlocker bloqueo(cboMovimientos);
    bool sinCache = false;
    Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Personal_Movimientos2_Cb")).Texto(cmbEmpresas->currentText()).Entero(1),
                                 cboMovimientos, sinCache);
    // No movement type is preselected. A search made now sends an empty text for it, which Validar
    // lets through.
    cboMovimientos->setCurrentIndex(-1);
    cboMovimientos->setEditText(QString());
}

// Shared gate of Buscar and Imprimir. It stops at the first failure, shows one message and returns
// false; for a date it also moves the focus to the field at fault. For the company it tests just
// that some text is there, not that the code exists.
bool frmPersonalCtaCte2::Validar()
{
    if (cmbEmpresas->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
        return false;
    }
    // Both dates must be filled in before they are compared below.
    for (fpDateTime* f : {fpFechaDesde, fpFechaHasta})
        if (f->Vacio()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida"));
            f->setFocus();
            return false;
        }
    // Equal dates pass: 10 March to 10 March is a valid range, 11 March to 10 March is refused.
    if (fpFechaHasta->Fecha() < fpFechaDesde->Fecha()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha desde debe ser menor o igual que la fecha hasta"));
        fpFechaDesde->setFocus();
        return false;
    }
    return true;
}

// Sends two companies: the one picked in the combo, whose account is queried, and EmpresaLegajo,
// which goes with the staff number. The order of the arguments is that of the stored procedure's
// parameters, so it must not be changed on its own.
void frmPersonalCtaCte2::Buscar()
{
    namespace I = frmPersonalCtaCte2Interno;
    if (!Validar())
        return;
    Aplicacion()->CargarSQL2(grdPersonalCta,
                             Llamada(QStringLiteral("Personal_CtaCte2_Gri2"))
                                 .Texto(cmbEmpresas->currentText())
                                 .Texto(EmpresaLegajo)
                                 .Texto(Legajo)
                                 .Texto(I::Desde(fpFechaDesde))
                                 .Texto(I::Hasta(fpFechaHasta))
                                 .Texto(cboMovimientos->currentText()),
                             false, true, false);
    // Runs after each load, even an empty one, because the styling belongs to the columns just
    // received. The message about missing data comes last, over a finished grid.
    Formatear();
    if (grdPersonalCta->MaxRows() < 1)
        FuncionesVarias::MostrarMensaje(QStringLiteral("No existen datos entre las fechas especificadas"));
}

// Finds its columns by heading, so it does not depend on their position in the result. The styling
// steps guarded by a test above zero are skipped for a heading that was not found.
void frmPersonalCtaCte2::Formatear()
{
    vaSpread* g = grdPersonalCta;
    const int debe = GrillaVales::Columna(g, "Debe"), haber = GrillaVales::Columna(g, "Haber"), saldo = GrillaVales::Columna(g, "Saldo");
    // A minimum, not a fixed width: 12 grows to 15, while 20 stays at 20.
    if (saldo > 0)
        g->SetColWidth(saldo, std::max(g->ColWidth(saldo), 15.0));
    // The balance is left out of this step; just debit and credit go through it.
    for (int k : {debe, haber})
        FuncionesVarias::GrillaBlanquearCeros(g, k);
    // The range starts at row 0, the heading row, so the heading takes the same blue as the
    // figures below it.
    for (int k : {debe, haber, saldo})
        if (k > 0)
            g->Celdas(k, 0, k, g->MaxRows()).SetForeColor(QColor(0, 0, 255));
    if (saldo > 0)
        g->Celdas(saldo, 0, saldo, g->MaxRows()).SetFontBold(true);
    g->SetReDraw(true);
}

// Works from the filter controls and not from the grid, so a listing can be printed without
// searching first. Parameters and formulas are filled by position and have to agree with the
// report's own order.
void frmPersonalCtaCte2::Imprimir()
{
    namespace I = frmPersonalCtaCte2Interno;
    if (!Validar())
        return;
    ClsAplicacion& app = *Aplicacion();
    Plataforma::ControlReporte* reporte = GrillaVales::Reporte(ObjetoCrystal);
    GrillaVales::Preparar(reporte, QStringLiteral("Personal_CtaCte.Rpt"));
    const QString desde = I::Desde(fpFechaDesde), hasta = I::Hasta(fpFechaHasta);
    // Just the leading characters go to the report: three for each company and seven for the staff
    // number. A shorter text passes whole.
    reporte->StoredProcParam[0] = cmbEmpresas->currentText().left(3);
    reporte->StoredProcParam[1] = EmpresaLegajo.left(3);
    reporte->StoredProcParam[2] = Legajo.left(7);
    // The same two texts feed the query and the printed heading, so the range shown on paper is
    // the one that was asked for.
    reporte->StoredProcParam[3] = desde;
    reporte->StoredProcParam[4] = hasta;
    reporte->Formulas[0] = GrillaVales::Formula(QStringLiteral("fEmpresa"), QStringLiteral("Empresa: ") + Empresa);
    reporte->Formulas[1] = GrillaVales::Formula(QStringLiteral("fFechaDesde"), desde);
    reporte->Formulas[2] = GrillaVales::Formula(QStringLiteral("fFechaHasta"), hasta);
    reporte->Formulas[3] = GrillaVales::Formula(QStringLiteral("fLegajo"), Legajo);
    reporte->Formulas[4] = GrillaVales::Formula(QStringLiteral("fNombre"), NombrePersonal);
    reporte->Formulas[5] = GrillaVales::Formula(QStringLiteral("fUsuario"), QStringLiteral("Usuario: ") + app.Usuario.toLower());
    GrillaVales::Ejecutar(reporte);
}

// Needs just a company, so it tests that alone instead of calling Validar; the dates may be empty
// here.
void frmPersonalCtaCte2::TablaMovimientos()
{
    if (cmbEmpresas->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
        return;
    }
    // A null result from the registry skips the whole step. Otherwise the company is set before
    // Design, and Descargar runs whether or not the window came to be shown.
    if (std::unique_ptr<Ventana> tabla = RegistroVentanas::Crear("frmPersonalMovimientos", this)) {
        tabla->Fijar("Empresa", cmbEmpresas->currentText());
        if (tabla->Design())
            Plataforma::MostrarModal(tabla.get());
        tabla->Descargar();
    }
}

void frmPersonalCtaCte2::IngresoMovimientos()
{
    // Cleared first, or the success of an earlier entry would still be standing and a cancelled
    // one would trigger a search.
    Exito = false;
    {
        // The inner block destroys the entry window before the search starts. On closing, that
        // window writes its result into Exito of this one, its caller.
        frmPersonalCtaCte2Alta alta(this);
        alta.Empresa = cmbEmpresas->currentText();
        alta.EmpresaLegajo = EmpresaLegajo;
        alta.Legajo = Legajo;
        alta.Nombre = NombrePersonal;
        Plataforma::MostrarModal(&alta);
    }
    // Searches with the filters as they stand, so the validation and its messages apply here too.
    if (Exito)
        Buscar();
}

ZOLM_VENTANA(frmPersonalCtaCte2)

#include "moc_frmPersonalCtaCte2.cpp"
