/*
 * Builds a display-only window and fills it from a single server call that answers with several
 * result sets. The constructor creates the controls, locks them and lays them out in three tabs;
 * Form_Load then picks the button bar, sets up the number fields and starts the load. The load
 * walks the result sets strictly in order: voucher header and totals, guard grid, a set it passes
 * over, and the proposed values. Those last values are compared with the fields already filled
 * from the first set, so that order cannot change. The caller sets Empresa, Reintegro and
 * LlamadoTrafico before the window loads.
 */
#include "frmGuardiasReintegrosConsulta.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmGuardiasReintegrosConsultaInterno {

// These five tables run in parallel with the item index of CamposVale: position k must mean the
// same item in each of them and in Campos.Cant and Campos.Imp. Loops run up to CamposVale::kItems,
// so a new item needs an entry in every table.
const char* const kCantD[] = {"fpDesayunoCantD", "fpAlmuerzoCantD", "fpMeriendaCantD", "fpCenaCantD", "fpCamaCantD"};
const char* const kImpD[] = {"fpDesayunoImpD", "fpAlmuerzoImpD", "fpMeriendaImpD", "fpCenaImpD", "fpCamaImpD"};
const char* const kColCantD[] = {"DesayunoCantidad", "AlmuerzoCantidad", "MeriendaCantidad", "CenaCantidad", "CamaCantidad"};
// Column names in the proposed-values result set, matched by position with the fields of kImpD.
const char* const kColImpD[] = {"DesayunoTotal", "AlmuerzoTotal", "MeriendaTotal", "CenaTotal", "CamaTotal"};
const char* const kTitulo[] = {"Desayuno", "Almuerzo", "Merienda", "Cena", "Cama"};

// Paints the field yellow when it differs and white when it does not. Both cases set a colour, so
// calling it again with equal values clears an earlier highlight.
void Resaltar(QLineEdit* campo, bool distinto)
{
    // Works on a copy of the field's own palette, so the other colour roles keep their values.
    QPalette paleta = campo->palette();
    paleta.setColor(QPalette::Base, distinto ? QColor(255, 255, 0) : QColor(255, 255, 255));
    campo->setPalette(paleta);
}

} // namespace frmGuardiasReintegrosConsultaInterno
} // namespace

// Campos is built in the initializer list, so its fields already exist when the body locks, hides
// and places them.
frmGuardiasReintegrosConsulta::frmGuardiasReintegrosConsulta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Consulta de Reintegros de Guardias")), Campos(this)
{
    namespace I = frmGuardiasReintegrosConsultaInterno;
    // Form_Load centres the window itself through CentrarFormulario.
    Opciones.Centrar = false;
    fraInfo = Control<QGroupBox>("fraInfo");
    lblReintegroNro = Control<QLabel>("lblReintegroNro");
    lblAsignadoA = Control<QLabel>("lblAsignadoA");
    lblAltaUsuario = Control<QLabel>("lblAltaUsuario");
    lblAltaFecha = Control<QLabel>("lblAltaFecha");
    QFont negrita = lblReintegroNro->font();
    negrita.setBold(true);
    lblReintegroNro->setFont(negrita);
    lblAsignadoA->setFont(negrita);
    panel = Control<QTabWidget>("panel");
    chkImpreso = Control<QCheckBox>("chkImpreso", QStringLiteral("Impreso"));
    lblReimpresion = Control<QLabel>("lblReimpresion");
    lblImpresoUsuario = Control<QLabel>("lblImpresoUsuario");
    lblImpresoFecha = Control<QLabel>("lblImpresoFecha");
    chkCobrado = Control<QCheckBox>("chkCobrado", QStringLiteral("Cobrado"));
    lblPagadoUsuario = Control<QLabel>("lblPagadoUsuario");
    lblPagadoFecha = Control<QLabel>("lblPagadoFecha");
    lblPagadoAgencia = Control<QLabel>("lblPagadoAgencia");
    chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("Anulado"));
    lblAnuladoUsuario = Control<QLabel>("lblAnuladoUsuario");
    lblAnuladoFecha = Control<QLabel>("lblAnuladoFecha");
    // Disabled boxes cannot be clicked, yet setChecked still works on them, which is how the load
    // shows the voucher's state.
    for (QCheckBox* c : {chkImpreso, chkCobrado, chkAnulado})
        c->setEnabled(false);
    grdGuardias = Control<vaSpread>("grdGuardias");
    grdGuardias->SetMaxRows(0);
    grdGuardias->SetMaxCols(0);
    for (int k = 0; k < CamposVale::kItems; ++k) {
        CantD[size_t(k)] = Control<fpLongInteger>(I::kCantD[k]);
        CantD[size_t(k)]->setMaximumWidth(50);
        ImpD[size_t(k)] = Control<fpCurrency>(I::kImpD[k]);
        CantD[size_t(k)]->setReadOnly(true);
        ImpD[size_t(k)]->setReadOnly(true);
    }
    fraBotones = Control<QGroupBox>("fraBotones");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    panFondo = Control<QWidget>("panFondo");
    // Twin of cmdVolver in a second bar. Form_Load shows just one of the two bars, and both
    // buttons close the window.
    cmdVolverVentas = Control<QPushButton>("cmdVolverVentas", QStringLiteral("&Volver"));
    // Nothing here is saved: the fields only show.
    for (int k = 0; k < CamposVale::kItems; ++k) {
        Campos.Cant[k]->setReadOnly(true);
        Campos.Uni[k]->setReadOnly(true);
        Campos.Imp[k]->setReadOnly(true);
        Campos.Bloqueo[k]->setEnabled(false);
    }
    for (fpCurrency* f : {Campos.fpOtrosImp, Campos.fpTotal, Campos.fpTotalAutorizado, Campos.fpTotalNoAutorizado})
        f->setReadOnly(true);
    Campos.fpOtrosDesc->setReadOnly(true);
    // The bed row is filled but not shown.
    for (QWidget* w : std::initializer_list<QWidget*>{Campos.Titulo[CamposVale::Cama], Campos.Cant[CamposVale::Cama],
                                                      Campos.Uni[CamposVale::Cama], Campos.Imp[CamposVale::Cama],
                                                      Campos.Bloqueo[CamposVale::Cama]})
        w->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Campos.chkCobraServicio, Campos.fpServicioCant, Campos.fpServicioUni,
                                                      Campos.fpServicioImp, Campos.chkOtrosARendir, Campos.lblMontoFijoPlantilla,
                                                      Campos.fpMontoFijoPlantilla, Campos.fpAutorizadoAjuste,
                                                      Campos.fpNoAutorizadoAjuste, Campos.fpTotalAjuste})
        w->setVisible(false);

    namespace F = Formulario;
    auto* conceptos = new QWidget(panel);
    auto* guardias = new QWidget(panel);
    // Kept as a member because the load and DiferenciasVisibles look the tab up by its widget,
    // which holds even if tabs are reordered.
    tabDiferencias = new QWidget(panel);
    panel->addTab(conceptos, QStringLiteral("Conceptos"));
    panel->addTab(guardias, QStringLiteral("Guardias"));
    panel->addTab(tabDiferencias, QStringLiteral("Diferencias"));
    // Rows from top to bottom: heading, one per item, the other expenses, then authorized, not
    // authorized and total.
    QList<CamposVale::Fila> filas{CamposVale::Encabezado()};
    for (int k = 0; k < CamposVale::kItems; ++k)
        filas << Campos.FilaItem(k);
    filas << Campos.FilaOtros(false) << Campos.FilaTotal("Autorizado", Campos.fpTotalAutorizado)
          << Campos.FilaTotal("No Autorizado", Campos.fpTotalNoAutorizado) << Campos.FilaTotal("Total", Campos.fpTotal);
    F::Poner(Campos.fraCalculos, F::Campos(filas).EstiraColumna(2, 1).EstiraColumna(3, 1).Margenes(6).Espaciado(6, 2));
    auto* fraImpreso = new QGroupBox(conceptos);
    auto* fraPagado = new QGroupBox(conceptos);
    auto* fraAnulado = new QGroupBox(conceptos);
    F::Poner(fraImpreso, F::Campos({{chkImpreso}, {"Reimpresión:", lblReimpresion}, {"Impreso Usuario:", lblImpresoUsuario},
                                    {"Impreso Fecha:", lblImpresoFecha}}).Margenes(4));
    F::Poner(fraPagado, F::Campos({{chkCobrado}, {"Pagado Usuario:", lblPagadoUsuario}, {"Pagado Fecha:", lblPagadoFecha},
                                   {"Pagado Agencia:", lblPagadoAgencia}}).Margenes(4));
    F::Poner(fraAnulado, F::Campos({{chkAnulado}, {"Anulado Usuario:", lblAnuladoUsuario}, {"Anulado Fecha:", lblAnuladoFecha}})
                             .Margenes(4));
    F::Poner(conceptos, F::Fila({F::Control(Campos.fraCalculos).Estira(3),
                                 F::Columna({fraImpreso, fraPagado, fraAnulado, F::Estirar()}).Estira(2)}).Margenes(6));
    F::Poner(guardias, F::Columna({F::Control(grdGuardias).Estira(1)}).Margenes(4));
    // The heading row opens with an empty cell so that the two captions stand over the quantity
    // and amount columns, beside the item titles.
    QList<QList<F::Elemento>> diferencias{{F::Elemento(), "Cantidad", "Importe"}};
    for (int k = 0; k < CamposVale::kItems; ++k)
        diferencias << QList<F::Elemento>{QString::fromUtf8(I::kTitulo[k]), CantD[size_t(k)], ImpD[size_t(k)]};
    auto* fraDiferencias = new QGroupBox(QStringLiteral("Valores propuestos originalmente"), tabDiferencias);
    F::Poner(fraDiferencias, F::Campos(diferencias).Margenes(6).Espaciado(6, 2));
    F::Poner(tabDiferencias, F::Columna({F::Fila({fraDiferencias, F::Estirar()}), F::Estirar()}).Margenes(6));
    F::Poner(fraInfo, F::Campos({{"Reintegro Nro.", lblReintegroNro, "Usuario Alta", lblAltaUsuario},
                                 {"Asignado a", lblAsignadoA, "Fecha Alta", lblAltaFecha}}).EstiraColumna(1, 1).Margenes(4));
    F::Poner(fraBotones, F::Botones({}, {cmdVolver}));
    F::Poner(panFondo, F::Botones({}, {cmdVolverVentas}));
    F::Poner(this, F::Columna({fraInfo, F::Control(panel).Estira(1), fraBotones, panFondo}).Margenes(6).Espaciado(4));
    resize(900, 520);

    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdVolverVentas, &QPushButton::clicked, this, &QWidget::close);
    // A voucher looked at: nothing here is saved.
    NoSonCambios({this});
}

// Setup comes before the load: the button bar, the centring and the number formats are settled
// first, and CargarReintegroGuardia then fills fields that are already configured.
bool frmGuardiasReintegrosConsulta::Form_Load()
{
    // The two conditions are opposites, so there is one way out on screen, whichever caller opened
    // the window.
    fraBotones->setVisible(LlamadoTrafico);
    panFondo->setVisible(!LlamadoTrafico);
    FuncionesVarias::CentrarFormulario(this);
    Campos.Configurar();
    for (int k = 0; k < CamposVale::kItems; ++k) {
        if (k != CamposVale::Cama)
            FuncionesVarias::ConfigurarEntero(CantD[size_t(k)]);
        NEEDED1::ConfigurarMoneda(ImpD[size_t(k)]);
    }
    CargarReintegroGuardia();
    return true;
}

// Asks the tab widget rather than the page: a page that is not the current tab reports itself
// hidden even though its tab can be chosen.
bool frmGuardiasReintegrosConsulta::DiferenciasVisibles() const { return panel->isTabVisible(panel->indexOf(tabDiferencias)); }

// Reads a chain of result sets through one connection object. Moving on to the next set replaces
// the current row, so everything needed from a set is copied to the screen before HayMasResultados
// is called.
void frmGuardiasReintegrosConsulta::CargarReintegroGuardia()
{
    namespace I = frmGuardiasReintegrosConsultaInterno;
    ClsAplicacion& app = *Aplicacion();
    app.ConsultarSQLMR(false, Llamada(QStringLiteral("Personal_Guardias_Reintegros_Consulta")).Texto(Empresa).Texto(Reintegro), false);
    // Reads from whichever result set is current at the time of the call: the voucher row in the
    // first half of the method, the proposed values further down.
    const auto campo = [&](const char* columna) { return app.Campo(QLatin1String(columna)).trimmed(); };
    lblReintegroNro->setText(Reintegro);
    lblAsignadoA->setText(campo("EmpresaLegajo") + QLatin1Char(' ') + campo("Legajo") + QStringLiteral(" - ") + campo("Nombre"));
    Campos.LeerItems(app);
    Campos.LeerTotales(app);
    lblAltaUsuario->setText(campo("AltaUsuario"));
    lblAltaFecha->setText(campo("AltaFecha"));
    // Treats exactly "1" as set. When the flag is off the labels are blanked whatever their
    // columns hold, so a voucher with Anulado "0" shows no annulment user or date.
    const auto estado = [&](QCheckBox* caja, const char* columna, std::initializer_list<std::pair<QLabel*, const char*>> etiquetas) {
        const bool si = campo(columna) == QLatin1String("1");
        caja->setChecked(si);
        for (const auto& [etiqueta, col] : etiquetas)
            etiqueta->setText(si ? campo(col) : QString());
    };
    estado(chkAnulado, "Anulado", {{lblAnuladoFecha, "AnuladoFecha"}, {lblAnuladoUsuario, "AnuladoUsuario"}});
    estado(chkImpreso, "Impreso", {{lblImpresoFecha, "ImpresoFecha"}, {lblImpresoUsuario, "ImpresoUsuario"}});
    // Needs chkImpreso already filled by the line above. A count of "2" is shown as it came; "0",
    // or a voucher not printed, leaves the label blank.
    lblReimpresion->setText(chkImpreso->isChecked() && campo("Reimpresion").toDouble() > 0 ? campo("Reimpresion") : QString());
    estado(chkCobrado, "Cobrado",
           {{lblPagadoUsuario, "PagadoUsuario"}, {lblPagadoFecha, "PagadoFecha"}, {lblPagadoAgencia, "PagadoAgencia"}});
    // hay carries through the chain: once an expected set is missing, the steps after it are
    // skipped.
    bool hay = app.HayMasResultados();
    if (hay)
        app.CargarSQLMR(grdGuardias, true, true, Sentencia::Pendiente(), true);
    // The third set is opened only to move past it; no field is read from it. Removing this step
    // would make the next block read the wrong set.
    if (hay && (hay = app.HayMasResultados()))
        app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    int propuestos = 0;
    if (hay && (hay = app.HayMasResultados())) {
        app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
        propuestos = app.cantidad();
    }
    // With no proposed row the tab disappears, and DiferenciasVisibles then answers false.
    panel->setTabVisible(panel->indexOf(tabDiferencias), propuestos > 0);
    // The values are copied only when exactly one row came back.
    if (propuestos == 1) {
        for (int k = 0; k < CamposVale::kItems; ++k) {
            // toInt gives 0 for an empty or non-numeric column, so such a quantity counts as zero
            // in the comparison.
            CantD[size_t(k)]->SetValor(campo(I::kColCantD[k]).toInt());
            ImpD[size_t(k)]->SetDiezmilesimos(Importe::LeerO(campo(I::kColImpD[k])).Diezmilesimos());
            // Campos still holds the values of the first result set. With 2 lunches proposed and 1
            // on the voucher, the quantity turns yellow; the amount is judged separately.
            I::Resaltar(CantD[size_t(k)], CantD[size_t(k)]->Valor() != Campos.Cant[k]->Valor());
            I::Resaltar(ImpD[size_t(k)], ImpD[size_t(k)]->Monto() != Campos.Imp[k]->Monto());
        }
    }
    // Runs through whatever sets remain, so that none of this call's answers is left pending for
    // the next query.
    while (app.HayMasResultados()) {
    }
    FormatearGrillaGuardias();
}

// Runs after the load because it finds columns by heading and needs the final row count.
void frmGuardiasReintegrosConsulta::FormatearGrillaGuardias()
{
    vaSpread* g = grdGuardias;
    // Minimum widths by column heading, not fixed ones.
    const std::pair<const char*, double> anchos[] = {{"Codigo", 6},     {"Descripcion", 28}, {"Desde", 12},
                                                    {"Hasta", 12},      {"AltaUsuario", 8},  {"AltaFecha", 12},
                                                    {"Anulado", 7},     {"O.Trf.", 4},       {"Emp", 4}};
    for (const auto& [nombre, ancho] : anchos) {
        QString n = QString::fromUtf8(nombre);
        const int col = FuncionesVarias::GrillaBuscarColumna(g, n);
        // A heading absent from the answer is skipped, so the grid still formats with fewer
        // columns.
        if (col <= 0)
            continue;
        // Only widens: a Descripcion column already 35 wide stays at 35, and one of 20 grows to
        // 28.
        g->SetColWidth(col, qMax(ancho, g->ColWidth(col)));
        // Built again from the table, so the test below does not depend on what the column search
        // did with n.
        const QString centrada = QString::fromUtf8(nombre);
        if (centrada != QLatin1String("Descripcion") && centrada != QLatin1String("Anulado"))
            g->Celdas(col, 0, col, g->MaxRows()).SetTypeHAlign(AlineacionH::Centro);
    }
    // An empty grid would give a range ending before it starts, so locking is skipped.
    if (g->MaxRows() > 0 && g->MaxCols() > 0)
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
    g->SetReDraw(true);
}

ZOLM_VENTANA(frmGuardiasReintegrosConsulta)

#include "moc_frmGuardiasReintegrosConsulta.cpp"
