/*
 * Searches guard-shift vouchers into a grid and offers actions on the selected rows. TipoConsulta
 * decides the board's shape and its search: by filters, by a person picked in the combo, or by a
 * person handed over by another board. Each accepted search loads the grid, finds its columns by
 * heading into Col and formats it, and the rest of the code reads cells through those positions.
 * Selection events feed ActualizarSeleccion, which keeps the total and the pay button in step. A
 * filter board can open a second instance of the same class for one person and reads its own rows
 * again afterwards.
 */
#include "frmGuardiasReintegrosGrilla.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmGuardiasReintegrosGrillaInterno {

// Inserted at position 0 of the agency list, the position the code falls back to when the typed
// agency is not accepted.
const QString kCualquiera = QStringLiteral("(Cualquiera)");

// A date range as the searches take it: the first day from 00:00, the last to 23:59.
struct Rango {
    // Either both texts are filled or both are empty, so testing Desde alone tells whether there
    // is a range.
    QString Desde, Hasta;
};
// Expects two valid dates already checked for order; callers do that first.
Rango DeFechas(const QDate& desde, const QDate& hasta)
{
    // The month goes first whatever the user's locale. The same day on both sides, say the fifth
    // of March, gives 03/05 at 00:00 to 03/05 at 23:59, so a one-day search covers that day.
    return {desde.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 00:00"),
            hasta.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59")};
}

// A number field whose value below 1 counts as empty.
int Numero(const fpLongInteger* f) { return f->Valor() < 1 ? 0 : f->Valor(); }

} // namespace frmGuardiasReintegrosGrillaInterno
} // namespace

// Creates the controls for every kind of board; DisenarSegunConsulta later hides those the chosen
// kind does not use. Hence code here cannot rely on TipoConsulta, which the opener sets after
// construction.
frmGuardiasReintegrosGrilla::frmGuardiasReintegrosGrilla(QWidget* padre)
    : Ventana(padre, QStringLiteral("Consulta de reintegros de guardias"), QStringLiteral("Reintegros"))
{
    fraFechaServicio = Control<QGroupBox>("fraFechaServicio", QStringLiteral("Fecha Guardias"));
    fpFechaServicioDesde = Control<fpDateTime>("fpFechaServicioDesde");
    fpFechaServicioHasta = Control<fpDateTime>("fpFechaServicioHasta");
    cmdIgualFechaServicio = Control<QPushButton>("cmdIgualFechaServicio", QStringLiteral("="));
    fraNumeroReintegro = Control<QGroupBox>("fraNumeroReintegro", QStringLiteral("Número Reintegro"));
    fpReintegroDesde = Control<fpLongInteger>("fpReintegroDesde");
    fpReintegroHasta = Control<fpLongInteger>("fpReintegroHasta");
    fraFechaReintegros = Control<QGroupBox>("fraFechaReintegros", QStringLiteral("Fecha Reintegro"));
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    for (QPushButton* b : {cmdIgual, cmdIgualFechaServicio}) {
        b->setMaximumWidth(28);
        b->setToolTip(QStringLiteral("Hasta igual a Desde"));
    }
    picBusquedaxLegajo = Control<QWidget>("picBusquedaxLegajo");
    cmbLegajo = Control<CuadroCombo>("cmbLegajo");
    cmbLegajo->setEditable(true);
    cmbLegajo->setMinimumWidth(300);
    cmdSeleccionarLegajo = Control<QPushButton>("cmdSeleccionarLegajo");
    picBusquedaPersonal = Control<QWidget>("picBusquedaPersonal");
    lblPersonal = Control<QLabel>("lblPersonal");
    QFont negrita = lblPersonal->font();
    negrita.setBold(true);
    lblPersonal->setFont(negrita);
    chkMostrarAnulados = Control<QCheckBox>("chkMostrarAnulados", QStringLiteral("Mostrar Anulados"));
    chkMostrarPagados = Control<QCheckBox>("chkMostrarPagados", QStringLiteral("Mostrar Pagados"));
    lblAgencia = Control<QLabel>("lblAgencia", QStringLiteral("&Agencia"));
    cmbAgencia = Control<CuadroCombo>("cmbAgencia");
    cmbAgencia->setEditable(true);
    cmbAgencia->setMinimumWidth(220);
    // The ampersand in the caption works as a shortcut only through a buddy: Alt+A then moves to
    // the agency combo.
    lblAgencia->setBuddy(cmbAgencia);
    cmdAgenciasSeleccionar = Control<QPushButton>("cmdAgenciasSeleccionar");
    chkVencidos = Control<QCheckBox>("chkVencidos", QStringLiteral("Mostrar Emitidos por mas de "));
    fpHorasVencido = Control<fpLongInteger>("fpHorasVencido");
    fpHorasVencido->setMaximumWidth(50);
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grdReintegros = Control<vaSpread>("grdReintegros");
    grdReintegros->SetMaxRows(0);
    grdReintegros->SetMaxCols(0);
    lblTotal = Control<QLabel>("lblTotal", QStringLiteral("$0.00"));
    lblTotal->setFont(negrita);
    lblTotal->setMinimumWidth(120);
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("A&nular"));
    cmdConsultaLegajo = Control<QPushButton>("cmdConsultaLegajo", QStringLiteral("Ver x &Legajo"));
    cmdPagar = Control<QPushButton>("cmdPagar", QStringLiteral("&Pagar"), QStringLiteral("Pagar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    cmdPagarExtraordinario =
        Control<QPushButton>("cmdPagarExtraordinario", QString(), QStringLiteral("Pago Extraordinario de Reintegros"));
    cmdPagarExtraordinario->setVisible(false);

    // The two combos differ in what they accept while typing: the agency is checked as a code, the
    // person as an optional entry that may stay empty.
    ComboBusqueda::Unir(cmbAgencia, cmdAgenciasSeleccionar,
                        {.Titulo = QStringLiteral("Agencias"), .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto});
    auto* legajo = ComboBusqueda::Unir(cmbLegajo, cmdSeleccionarLegajo,
                                       {.Titulo = QStringLiteral("Legajo"), .AlEscribir = ComboBusqueda::Validar::Opcional,
                                        .Enter = ComboBusqueda::ConEnter::BuscaTexto});
    Q_UNUSED(legajo);

    namespace F = Formulario;
    // The shortcut letters differ between the two date frames (D and H here, E and S in the next),
    // so each field keeps its own key when both are visible.
    F::Poner(fraFechaReintegros, F::Fila({"&Desde", fpFechaDesde, cmdIgual, "&Hasta", fpFechaHasta}).Margenes(4));
    F::Poner(fraFechaServicio,
             F::Fila({"D&esde", fpFechaServicioDesde, cmdIgualFechaServicio, "Ha&sta", fpFechaServicioHasta}).Margenes(4));
    F::Poner(fraNumeroReintegro, F::Fila({"Desde Reint.:", fpReintegroDesde, "Hasta Reint.:", fpReintegroHasta}).Margenes(4));
    F::Poner(picBusquedaxLegajo, F::Fila({"&Legajo", F::Control(cmbLegajo).Estira(1), cmdSeleccionarLegajo}).Margenes(0));
    F::Poner(picBusquedaPersonal, F::Fila({"Reintegros del personal:", F::Control(lblPersonal).Estira(1)}).Margenes(0));
    // The person picker and the person label share a row because at most one of them is visible in
    // any kind of board.
    F::Poner(this, F::Columna({
                       F::Fila({fraFechaReintegros, fraFechaServicio, fraNumeroReintegro, F::Estirar()}),
                       F::Fila({F::Control(picBusquedaxLegajo).Estira(1), F::Control(picBusquedaPersonal).Estira(1)}),
                       F::Fila({chkMostrarAnulados, chkMostrarPagados, lblAgencia, cmbAgencia, cmdAgenciasSeleccionar,
                                F::Espacio(12), chkVencidos, fpHorasVencido, "Hs", F::Estirar(), cmdBuscar}),
                       F::Control(grdReintegros).Estira(1),
                       F::Fila({F::Estirar(), "Total Autorizado Selección:", lblTotal}),
                       F::Botones({cmdConsultar, cmdImprimir, cmdAnular, cmdConsultaLegajo, cmdPagar, cmdPagarExtraordinario},
                                  {cmdVolver}),
                   }).Margenes(6).Espaciado(4));
    resize(1200, 640);

    // On leaving the field, text that is not a valid code is replaced by the entry meaning any
    // agency.
    connect(cmbAgencia, &CuadroCombo::LostFocus, this, [this] {
        if (!FuncionesVarias::ComboValidarCodigo(cmbAgencia))
            cmbAgencia->setCurrentIndex(0);
    });
    // Text that matches no entry is removed altogether, both selection and typed text, so
    // BuscarPorLegajo finds the field empty and asks for a person instead of cutting a number out
    // of stray text.
    connect(cmbLegajo, &CuadroCombo::LostFocus, this, [this] {
        if (!FuncionesVarias::ComboBuscarTexto(cmbLegajo)) {
            cmbLegajo->setCurrentIndex(-1);
            cmbLegajo->setEditText(QString());
        }
    });
    connect(cmbLegajo, &CuadroCombo::KeyDown, this, [this](int* tecla, int) {
        // Key 13 is Enter. It moves to the search button without starting the search, so the user
        // confirms with a second key press.
        if (*tecla == 13)
            cmdBuscar->setFocus();
    });
    // Copies the first date to the last, for a search of a single day.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetValue(fpFechaDesde->Value()); });
    connect(cmdIgualFechaServicio, &QPushButton::clicked, this,
            [this] { fpFechaServicioHasta->SetValue(fpFechaServicioDesde->Value()); });
    // Covers later changes of the box only; CargarListas calls MostrarAgencia once for the
    // starting state.
    connect(chkMostrarPagados, &QCheckBox::toggled, this, &frmGuardiasReintegrosGrilla::MostrarAgencia);
    // Three events lead to the same slot because a selection can change by click, by dragging or
    // from the keyboard.
    connect(grdReintegros, &vaSpread::Click, this, &frmGuardiasReintegrosGrilla::ActualizarSeleccion);
    connect(grdReintegros, &vaSpread::MouseUp, this, &frmGuardiasReintegrosGrilla::ActualizarSeleccion);
    connect(grdReintegros, &vaSpread::KeyUp, this, &frmGuardiasReintegrosGrilla::ActualizarSeleccion);
    connect(cmdBuscar, &QPushButton::clicked, this, &frmGuardiasReintegrosGrilla::Buscar);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmGuardiasReintegrosGrilla::ConsultarReintegro);
    connect(cmdAnular, &QPushButton::clicked, this, &frmGuardiasReintegrosGrilla::AnularReintegro);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmGuardiasReintegrosGrilla::ImprimirReintegros);
    connect(cmdConsultaLegajo, &QPushButton::clicked, this, &frmGuardiasReintegrosGrilla::ConsultarPorLegajo);
    // Recalculates before paying, so the total and button match the rows about to be paid, and
    // again afterwards because paying can change what the grid holds.
    connect(cmdPagar, &QPushButton::clicked, this, [this] {
        ActualizarSeleccion();
        PagarReintegros();
        ActualizarSeleccion();
    });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // A search: its dates, numbers and marks pick the vouchers shown.
    NoSonCambios({fraFechaServicio, fraNumeroReintegro, fraFechaReintegros, picBusquedaxLegajo, chkMostrarAnulados, chkMostrarPagados,
                  cmbAgencia, chkVencidos, fpHorasVencido});
}

// The order matters: the layout is settled first, then the lists are loaded, and DerechoPagar is
// read while the pay button still has its initial state.
bool frmGuardiasReintegrosGrilla::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    DisenarSegunConsulta();
    // The paying agency is fixed here and is separate from cmbAgencia, which is just a search
    // filter the user may change. Trimming makes an all-blank agency count as none, and then the
    // pay button is never enabled by ActualizarSeleccion.
    AgenciaPago = Agencia.trimmed();
    if (Aplicacion()->AppName == QLatin1String("Zolm - Administracion"))
        cmdImprimir->setVisible(false);
    CargarListas();
    // Must be taken before the first ActualizarSeleccion. Read later, it would confuse a button
    // switched off by the current selection with one that was off from the start.
    DerechoPagar = cmdPagar->isEnabled();
    return true;
}

// Turns one window into three boards. The filter board shows guard dates, voucher numbers and the
// button that opens a person's board; the other two show either a picker or a fixed name.
void frmGuardiasReintegrosGrilla::DisenarSegunConsulta()
{
    const bool porFiltros = TipoConsulta == PorFiltros;
    fraFechaServicio->setVisible(porFiltros);
    fraNumeroReintegro->setVisible(porFiltros);
    picBusquedaxLegajo->setVisible(TipoConsulta == PorLegajoElegido);
    picBusquedaPersonal->setVisible(TipoConsulta == PorLegajoDado);
    cmdConsultaLegajo->setVisible(porFiltros);
    for (fpDateTime* f : {fpFechaDesde, fpFechaHasta})
        FuncionesVarias::ConfigurarFecha(f);
    if (porFiltros) {
        setWindowTitle(QStringLiteral("Consulta de reintegros de guardias - ") + ServicioEmpresa);
        for (fpDateTime* f : {fpFechaServicioDesde, fpFechaServicioHasta})
            FuncionesVarias::ConfigurarFecha(f);
        FuncionesVarias::ConfigurarEntero(fpReintegroDesde);
        FuncionesVarias::ConfigurarEntero(fpReintegroHasta);
        // Left blank, not zero, so the user sees no number filter; Numero reads anything below 1
        // as empty in any case.
        fpReintegroDesde->SetValue(QString());
        fpReintegroHasta->SetValue(QString());
    } else {
        setWindowTitle(TipoConsulta == PorLegajoDado ? QStringLiteral("Reintegros de guardias por legajo")
                                                     : QStringLiteral("Consulta de reintegros de guardias por legajo"));
        // Set in both person modes, but its panel is visible only when the person was handed over.
        lblPersonal->setText(EmpresaC1 + QStringLiteral(" - ") + LegajoC1 + QStringLiteral(" - ") + NombrePersonal);
        const QDate hoy = RelojSistema::Hoy();
        // Both dates start at today because the search by person requires them, whereas the filter
        // board may leave them empty.
        fpFechaDesde->SetFecha(hoy);
        fpFechaHasta->SetFecha(hoy);
    }
    FuncionesVarias::ConfigurarEntero(fpHorasVencido);
    grdReintegros->SetMaxRows(0);
}

// Ties the agency controls to the paid mark. Hiding them does not clear the choice: both searches
// still send what CodigoAgencia returns.
void frmGuardiasReintegrosGrilla::MostrarAgencia()
{
    const bool ver = chkMostrarPagados->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblAgencia, cmbAgencia, cmdAgenciasSeleccionar})
        w->setVisible(ver);
}

// Fills both combos and reads one company setting. Each query is finished before the next one
// starts on the same application object.
void frmGuardiasReintegrosGrilla::CargarListas()
{
    namespace I = frmGuardiasReintegrosGrillaInterno;
    ClsAplicacion& app = *Aplicacion();
    // The toggled signal fires only on a change, so the initial visibility has to be set by hand.
    MostrarAgencia();
    bool guardada = false;
    app.ComboCargarSQL(Llamada(QStringLiteral("Agencias_Empresa_Reintegros")).Texto(ServicioEmpresa), cmbAgencia, guardada);
    // Added after the load so that it lands ahead of the agencies that came from the server.
    cmbAgencia->insertItem(0, I::kCualquiera);
    // Proposes the agency given by the opener; if the list does not accept it, the first entry is
    // chosen instead.
    cmbAgencia->setEditText(Agencia);
    if (!FuncionesVarias::ComboValidarCodigoOpcional(false, cmbAgencia))
        cmbAgencia->setCurrentIndex(0);
    // Only "1" switches the flag on. When the query fails or brings no row, the flag keeps the
    // value it had.
    if (app.ConsultarSQLMR(false, Llamada(QStringLiteral("frmGuardiasReintegrosGrilla_Design")).Texto(ServicioEmpresa), false)
        && app.cantidad() > 0)
        VerificaRendiciones = app.Campo(QStringLiteral("CierraVueltaAjuste")).trimmed() == QLatin1String("1");
    // Uses up the remaining result sets before the next combo is loaded.
    while (app.HayMasResultados()) {
    }
    guardada = false;
    // The list is asked for with the company and file number held by the application object, not
    // with ServicioEmpresa.
    app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Guardias_Reintegros_Legajos_xEmpresa_CB")).Texto(app.Empresa).Texto(app.Legajo),
                       cmbLegajo, guardada);
    // No person is preselected, so a search by person needs an explicit choice.
    cmbLegajo->setCurrentIndex(-1);
    cmbLegajo->setEditText(QString());
}

// Returns an empty text when the combo holds no valid code, and also resets the combo to its first
// entry, so the screen shows the filter that was really used. That side effect is why the method
// is not const.
QString frmGuardiasReintegrosGrilla::CodigoAgencia()
{
    if (FuncionesVarias::ComboValidarCodigo(cmbAgencia))
        return FuncionesVarias::ComboObtenerCodigo(cmbAgencia);
    cmbAgencia->setCurrentIndex(0);
    return QString();
}

// With the box clear the hours typed are ignored and "0" is sent; with it marked, 48 is sent as
// "48".
QString frmGuardiasReintegrosGrilla::Horas() const
{
    return chkVencidos->isChecked() ? QString::number(fpHorasVencido->Valor()) : QStringLiteral("0");
}

// Brings the total and pay button up to date first, which matters when the search is then rejected
// and the old rows stay. An accepted search refreshes them again at the end of FormatearGrilla.
void frmGuardiasReintegrosGrilla::Buscar()
{
    ActualizarSeleccion();
    BuscarReintegros();
}

// Answers false when the input was rejected; in that case the grid has not been touched.
bool frmGuardiasReintegrosGrilla::BuscarReintegros()
{
    return TipoConsulta == PorFiltros ? BuscarPorFiltros() : BuscarPorLegajo();
}

// All checks come before the server call, and the first one that fails shows its message and ends
// the search. Ranges are optional one by one, but at least one of the three must be given.
bool frmGuardiasReintegrosGrilla::BuscarPorFiltros()
{
    namespace I = frmGuardiasReintegrosGrillaInterno;
    const QString agencia = CodigoAgencia();
    const auto marca = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    // A range of two dates; none when either is empty, a message when they are reversed.
    const auto rango = [](const fpDateTime* desde, const fpDateTime* hasta, const char* mensaje, bool& valido) {
        // The flag is needed because an empty range has two meanings: no filter, which lets the
        // search go on, and reversed dates, which stop it.
        valido = true;
        if (desde->Vacio() || hasta->Vacio())
            return I::Rango{};
        if (desde->Fecha() > hasta->Fecha()) {
            FuncionesVarias::MostrarMensaje(QString::fromUtf8(mensaje), 0);
            valido = false;
            return I::Rango{};
        }
        return I::DeFechas(desde->Fecha(), hasta->Fecha());
    };
    bool valido = true;
    const I::Rango guardias = rango(fpFechaServicioDesde, fpFechaServicioHasta,
                                    "La fecha de servicio desde debe ser menor o igual que la fecha hasta", valido);
    if (!valido)
        return false;
    const I::Rango fechas = rango(fpFechaDesde, fpFechaHasta, "La fecha de reintegro desde debe ser menor o igual que la fecha hasta", valido);
    if (!valido)
        return false;
    // From here 0 stands for an empty number on either side.
    const int desde = I::Numero(fpReintegroDesde), hasta = I::Numero(fpReintegroHasta);
    // The two numbers go together: 100 with no upper number is refused and the focus moves to the
    // missing field.
    if (desde > 0 && hasta == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar hasta que número de reintegro"), 0);
        fpReintegroHasta->setFocus();
        return false;
    }
    if (desde == 0 && hasta > 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar desde que número de reintegro"), 0);
        fpReintegroDesde->setFocus();
        return false;
    }
    // By now both are 0 or both positive, so 0 and 0 passes as no filter while 100 and 50 is
    // refused.
    if (desde > hasta) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El número de reintegro desde debe ser menor o igual al hasta"), 0);
        return false;
    }
    // Agency, hours and the two marks do not count as filters, since they merely narrow a search.
    // Testing one end of each range is enough because the checks above leave both ends filled or
    // both empty.
    if (fechas.Desde.isEmpty() && guardias.Desde.isEmpty() && desde == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No seleccionó ningún filtro de búsqueda"), 0);
        return false;
    }
    // An absent number travels as empty text, not as "0".
    const auto numero = [](int n) { return n > 0 ? QString::number(n) : QString(); };
    // Values are passed by position, so their order is part of the call: voucher dates come before
    // guard dates, then the numbers, marks, agency and hours.
    const Llamada busqueda = Llamada(QStringLiteral("Personal_Guardias_Reintegros_Buscar_Gri"))
                                 .Texto(ServicioEmpresa)
                                 .Texto(fechas.Desde)
                                 .Texto(fechas.Hasta)
                                 .Texto(guardias.Desde)
                                 .Texto(guardias.Hasta)
                                 .Texto(numero(desde))
                                 .Texto(numero(hasta))
                                 .Texto(marca(chkMostrarAnulados))
                                 .Texto(marca(chkMostrarPagados))
                                 .Texto(agencia)
                                 .Texto(Horas());
    // Created after the checks, so the messages above appear before the wait begins, and it lasts
    // until the method returns.
    CursorEspera espera;
    Aplicacion()->CargarSQL2(grdReintegros, busqueda, false, true, false);
    // Has to come between loading and formatting: the positions depend on the grid just loaded,
    // and FormatearGrilla works entirely from Col.
    UbicarColumnas();
    FormatearGrilla();
    return true;
}

// Serves both person boards, which differ just in where the person comes from. Unlike the filter
// search, it insists on both dates.
bool frmGuardiasReintegrosGrilla::BuscarPorLegajo()
{
    namespace I = frmGuardiasReintegrosGrillaInterno;
    const QString elegido = cmbLegajo->currentText().trimmed();
    // Only the board with the picker needs this; the other received its person from the opener.
    if (TipoConsulta == PorLegajoElegido && elegido.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un legajo válido"), 0);
        return false;
    }
    if (fpFechaDesde->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha desde no es una fecha válida"), 0);
        return false;
    }
    if (fpFechaHasta->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha hasta no es una fecha válida"), 0);
        return false;
    }
    if (fpFechaHasta->Fecha() < fpFechaDesde->Fecha()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha desde debe ser menor o igual que la fecha hasta"), 0);
        return false;
    }
    CursorEspera espera;
    const QString agencia = CodigoAgencia();
    // Starts from the person handed over, and the picker's choice replaces both values.
    QString empresa = EmpresaC1, legajo = LegajoC1;
    if (TipoConsulta == PorLegajoElegido) {
        // The file number in the first 7 characters, the employing company in the last 3.
        legajo = elegido.left(7).trimmed();
        // Counted from the end of the trimmed entry, so its total length does not matter: an entry
        // beginning "0001234" and ending "015" gives legajo 0001234 of company 015.
        empresa = elegido.right(3);
    }
    const I::Rango fechas = I::DeFechas(fpFechaDesde->Fecha(), fpFechaHasta->Fecha());
    // Sends the company of the person, not ServicioEmpresa, and has no guard dates or voucher
    // numbers.
    const Llamada busqueda = Llamada(QStringLiteral("Personal_Guardias_Reintegros_Legajo_Gri"))
                                 .Texto(empresa)
                                 .Texto(legajo)
                                 .Texto(fechas.Desde)
                                 .Texto(fechas.Hasta)
                                 .Texto(chkMostrarAnulados->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                                 .Texto(chkMostrarPagados->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                                 .Texto(agencia)
                                 .Texto(Horas());
    Aplicacion()->CargarSQL2(grdReintegros, busqueda, false, true, false);
    UbicarColumnas();
    FormatearGrilla();
    return true;
}

// Finds each column by its heading text, so the server may reorder columns freely, but a renamed
// heading counts as missing. It runs after every load because the two searches use different
// calls.
void frmGuardiasReintegrosGrilla::UbicarColumnas()
{
    const auto buscar = [this](const char* nombre) {
        QString n = QString::fromUtf8(nombre);
        return FuncionesVarias::GrillaBuscarColumna(grdReintegros, n);
    };
    Col.Empresa = buscar("Empresa");
    Col.Numero = buscar("Numero");
    Col.Personal = buscar("Personal");
    Col.EmpLegajo = buscar("Emp Legajo");
    Col.Legajo = buscar("Legajo");
    Col.Total = buscar("Total");
    Col.NoAutorizado = buscar("No Autorizado");
    Col.Autorizado = buscar("Autorizado");
    Col.Impreso = buscar("Impreso");
    Col.ImpFecha = buscar("Imp. Fecha");
    Col.Reimp = buscar("Reimp");
    Col.Anul = buscar("Anul");
    Col.AnulFecha = buscar("Anul Fecha");
    Col.Pagado = buscar("Pagado");
    Col.PagoFecha = buscar("Pago Fecha");
    Col.Id = buscar("id");
    Col.ContVto = buscar("Cont Vto");
}

// Expects Col to match the rows now in the grid. Missing columns are passed over one by one, so an
// answer with fewer columns still gets the rest of its format.
void frmGuardiasReintegrosGrilla::FormatearGrilla()
{
    vaSpread* g = grdReintegros;
    // The factor multiplies the present width: a column of 10 with 1.3 becomes 13.
    const auto ancho = [g](int col, double factor) {
        if (col > 0)
            g->SetColWidth(col, g->ColWidth(col) * factor);
    };
    // On a given person's board these columns would repeat the name shown above, so they get width
    // 0; the other boards drop the company column instead. The cells keep their text and can still
    // be read.
    if (TipoConsulta == PorLegajoDado) {
        for (int c : {Col.Personal, Col.EmpLegajo, Col.Legajo})
            if (c > 0)
                g->SetColWidth(c, 0);
    } else if (Col.Empresa > 0) {
        g->SetColWidth(Col.Empresa, 0);
    }
    for (int c : {Col.Total, Col.NoAutorizado, Col.Autorizado})
        ancho(c, 1.3);
    ancho(Col.Numero, 1.2);
    const int filas = g->MaxRows();
    // Cell ranges start at row 1, so an empty grid has none to format.
    if (filas > 0 && g->MaxCols() > 0) {
        g->Celdas(1, 1, g->MaxCols(), filas).SetLock(true);
        // Black for the total, red for what was not authorized and blue for what was, with bold
        // figures and two decimals.
        const auto moneda = [&](int col, const QColor& tinta) {
            if (col > 0)
                g->Celdas(col, 1, col, filas).SetFontBold(true).SetTypeFloatDecimalPlaces(2).SetForeColor(tinta);
        };
        moneda(Col.Total, QColor(0, 0, 0));
        moneda(Col.NoAutorizado, QColor(255, 0, 0));
        moneda(Col.Autorizado, QColor(0, 0, 255));
        if (Col.Numero > 0)
            g->Celdas(Col.Numero, 1, Col.Numero, filas).SetFontBold(true);
        // Colours everything from the first column to the last, including any column between them.
        // It does nothing when the first is missing or the last comes before it.
        const auto fondo = [&](int desde, int hasta, const QColor& color) {
            if (desde > 0 && hasta >= desde)
                g->Celdas(desde, 1, hasta, filas).SetBackColor(color);
        };
        fondo(Col.Impreso, Col.ImpFecha, QColor(232, 255, 232));
        fondo(Col.Anul, Col.AnulFecha, QColor(255, 232, 232));
        fondo(Col.Pagado, Col.PagoFecha, QColor(232, 232, 255));
        if (Col.Reimp > 0) {
            g->Celdas(Col.Reimp, 1, Col.Reimp, filas).SetForeColor(QColor(10, 100, 10)).SetFontBold(true);
            // A reprint count of "0" is blanked so that only vouchers really reprinted stand out.
            for (int f = 1; f <= filas; ++f)
                if (g->GetText(Col.Reimp, f).trimmed() == QLatin1String("0"))
                    g->SetText(Col.Reimp, f, QString());
        }
    }
    if (Col.ContVto > 0)
        g->SetColHidden(Col.ContVto, true);
    // Several rows can be selected together, which is what TotalSeleccion adds up.
    g->SetOperationMode(ModoOperacion::SeleccionExtendida);
    g->SetReDraw(true);
    // The rows are new, so the total and pay button left from the previous contents are
    // recalculated.
    ActualizarSeleccion();
}

// Gives empty text for a missing column or a row outside the data, so callers may pass an active
// row of 0 or a column that was not found without checking first.
QString frmGuardiasReintegrosGrilla::Celda(int col, int fila) const
{
    if (col <= 0 || fila <= 0 || fila > grdReintegros->MaxRows())
        return {};
    return grdReintegros->GetText(col, fila);
}

// Drops the heading row and any row beyond the present end of the grid, then sorts, so callers get
// the rows from top to bottom whatever order they were picked in.
QList<int> frmGuardiasReintegrosGrilla::FilasSeleccionadas() const
{
    QList<int> filas;
    for (int f : grdReintegros->FilasSeleccionadas())
        if (f > 0 && f <= grdReintegros->MaxRows())
            filas << f;
    std::sort(filas.begin(), filas.end());
    return filas;
}

// Adds the authorized column, not the total: a voucher of 120 with 100 authorized counts as 100.
// With nothing selected the sum is zero.
Importe frmGuardiasReintegrosGrilla::TotalSeleccion() const
{
    Importe total;
    for (int f : FilasSeleccionadas())
        total += Importe::LeerO(Celda(Col.Autorizado, f));
    return total;
}

// Safe to call at any time as far as state goes: it derives the total and the button from the
// current grid and keeps nothing between calls.
void frmGuardiasReintegrosGrilla::ActualizarSeleccion()
{
    const QList<int> filas = FilasSeleccionadas();
    bool hayPagado = false;
    // One paid voucher among the selected rows is enough to block paying the whole selection.
    for (int f : filas)
        hayPagado = hayPagado || Marcado(Col.Pagado, f);
    lblTotal->setText(TotalSeleccion().Mostrado(2, true));
    // Without the right read in Form_Load the button is left as it was. Otherwise it needs a
    // paying agency, at least one selected row, no paid one among them, and the printed mark on
    // the active row.
    if (DerechoPagar)
        cmdPagar->setEnabled(Marcado(Col.Impreso, grdReintegros->ActiveRow()) && !AgenciaPago.isEmpty() && !hayPagado
                             && !filas.isEmpty());
}

// With rows in the grid it opens the board of the person on the active row; with an empty grid it
// opens a board where the user picks the person.
void frmGuardiasReintegrosGrilla::ConsultarPorLegajo()
{
    const int fila = grdReintegros->ActiveRow();
    const bool hayFilas = grdReintegros->MaxRows() > 0;
    // Only a filled grid demands a selection, since an empty one leads to the picker.
    if (hayFilas && FilasSeleccionadas().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún reintegro seleccionado"), 0);
        return;
    }
    // A local object that dies when the method returns, so all its properties are set before
    // MostrarModal and the call has to last until the board is closed.
    frmGuardiasReintegrosGrilla otro(this);
    otro.TipoConsulta = hayFilas ? PorLegajoDado : PorLegajoElegido;
    otro.ServicioEmpresa = ServicioEmpresa;
    // The board of one person pays through this board's agency.
    otro.Agencia = AgenciaPago;
    otro.ObjetoCrystal = ObjetoCrystal;
    if (hayFilas) {
        // The person comes from the active row, even when several rows are selected.
        otro.EmpresaC1 = Celda(Col.EmpLegajo, fila).trimmed();
        otro.LegajoC1 = Celda(Col.Legajo, fila).trimmed();
        otro.NombrePersonal = Celda(Col.Personal, fila).trimmed();
    }
    Plataforma::MostrarModal(&otro);
    // Vouchers may have changed in the other board, so the rows here are read again. An empty grid
    // has nothing to refresh.
    if (hayFilas)
        Releer();
}

ZOLM_VENTANA(frmGuardiasReintegrosGrilla)

#include "moc_frmGuardiasReintegrosGrilla.cpp"
