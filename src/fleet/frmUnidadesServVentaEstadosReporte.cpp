/*
 * Prints two reports about buses, by service on sale and by state, separately or joined in one.
 * Each print button first runs a validation, which checks the entries and then queries the
 * database to learn whether there is anything to print; only then does Imprimir load the report
 * control. Queries and reports take their values from the same small getters, so what was checked
 * is what gets printed. The three combos are each paired by index with an "all" check box, and
 * handlers keep the pair from contradicting each other. Changing the unit's company also empties
 * the traffic head.
 */
#include "frmUnidadesServVentaEstadosReporte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Unidades.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmUnidadesServVentaEstadosReporteInterno {

// Also serves as a signal: ImprimirTodo compares messages with this text to tell an empty result
// from a bad entry, so no other refusal may use it.
const QString kSinResultados = QStringLiteral("No se encontraron resultados.");
const QString kTresBlancos = QStringLiteral("   ");

// The code before the first blank (the companies' are three characters, the
// heads' six), or three blanks for all.
QString CodigoOBlancos(const CuadroCombo* combo)
{
    // Trimmed first, so a combo holding only blanks also means all.
    const QString texto = combo->currentText().trimmed();
    return texto.isEmpty() ? kTresBlancos : CuadroCombo::CodigoDe(texto);
}

} // namespace frmUnidadesServVentaEstadosReporteInterno
} // namespace

frmUnidadesServVentaEstadosReporte::frmUnidadesServVentaEstadosReporte(QWidget* padre)
    : Ventana(padre, QStringLiteral("Reporte de Unidades por Serv. en Venta y Estados"))
{
    auto* fraServicios = Control<QGroupBox>("fraServicios", QStringLiteral("Unidad por Serv. en venta"));
    Te_fec_desde = Control<fpDateTime>("Te_fec_desde");
    TE_fec_hasta = Control<fpDateTime>("TE_fec_hasta");
    auto* lblDesde = Control<QLabel>("lblDesde", QStringLiteral("&Desde"));
    lblDesde->setBuddy(Te_fec_desde);
    auto* lblHasta = Control<QLabel>("lblHasta", QStringLiteral("&Hasta"));
    lblHasta->setBuddy(TE_fec_hasta);
    for (fpDateTime* fecha : {Te_fec_desde, TE_fec_hasta})
        fecha->setMaximumWidth(100);
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setMaximumWidth(28);
    cboEmpresaServicio = Control<CuadroCombo>("cboEmpresaServicio");
    cboEmpresaUnidad = Control<CuadroCombo>("cboEmpresaUnidad");
    cboCabeceraTrafico = Control<CuadroCombo>("cboCabeceraTrafico");
    // The three boxes share one name and are told apart by "Index", which is also the number
    // ComboDe takes.
    for (int i = 0; i < 3; ++i) {
        chkTodas[i] = Control<QCheckBox>("chkTodas", QStringLiteral("Todas"));
        chkTodas[i]->setProperty("Index", i);
        ComboDe(i)->setMinimumContentsLength(26);
    }
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cmdSeleccionarUnidad = Control<QPushButton>("cmdSeleccionarUnidad");
    cmdSeleccionarCabecera = Control<QPushButton>("cmdSeleccionarCabecera");
    cmdImprimirServiciosEnVenta = Control<QPushButton>("cmdImprimirServiciosEnVenta", QStringLiteral("Imprimir"));
    cmdImprimirEstadoDeUnidades = Control<QPushButton>("cmdImprimirEstadoDeUnidades", QStringLiteral("Imprimir"));
    cmdImprimirReportes = Control<QPushButton>("cmdImprimirReportes", QStringLiteral("Imprimir &Todo"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    auto* servicios = new QGridLayout(fraServicios);
    servicios->addWidget(lblDesde, 0, 0);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(Te_fec_desde);
    fechas->addWidget(cmdIgual);
    fechas->addWidget(lblHasta);
    fechas->addWidget(TE_fec_hasta);
    fechas->addStretch();
    servicios->addLayout(fechas, 0, 1, 1, 3);
    servicios->addWidget(new QLabel(QStringLiteral("Empresa Servicio"), fraServicios), 1, 0);
    servicios->addWidget(cboEmpresaServicio, 1, 1);
    servicios->addWidget(cmdSeleccionarEmpresa, 1, 2);
    servicios->addWidget(chkTodas[0], 1, 3);
    servicios->addWidget(cmdImprimirServiciosEnVenta, 2, 3);

    auto* fraEstados = Control<QGroupBox>("fraEstados", QStringLiteral("Estado de Unidades"));
    auto* estados = new QGridLayout(fraEstados);
    estados->addWidget(new QLabel(QStringLiteral("Empresa Unidad"), fraEstados), 0, 0);
    estados->addWidget(cboEmpresaUnidad, 0, 1);
    estados->addWidget(cmdSeleccionarUnidad, 0, 2);
    estados->addWidget(chkTodas[1], 0, 3);
    estados->addWidget(new QLabel(QStringLiteral("Cabecera Tráfico"), fraEstados), 1, 0);
    estados->addWidget(cboCabeceraTrafico, 1, 1);
    estados->addWidget(cmdSeleccionarCabecera, 1, 2);
    estados->addWidget(chkTodas[2], 1, 3);
    estados->addWidget(cmdImprimirEstadoDeUnidades, 2, 3);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdImprimirReportes);
    botones->addWidget(cmdVolver);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(fraServicios);
    todo->addWidget(fraEstados);
    todo->addLayout(botones);

    connect(cmdIgual, &QPushButton::clicked, this, [this] { TE_fec_hasta->SetValue(Te_fec_desde->Value()); });
    for (int i = 0; i < 3; ++i) {
        CuadroCombo* combo = ComboDe(i);
        connect(chkTodas[i], &QCheckBox::toggled, this, [this, i, combo](bool marcada) {
            // Ticking empties the combo, and unticking offers its first entry, so the pair doesn't
            // end up blank and unticked unless the list is empty.
            if (marcada) {
                combo->setEditText(QString());
            } else if (combo->count() > 0) {
                combo->setCurrentIndex(0);
            }
            if (i == 1)
                cboCabeceraTrafico->setEditText(QString());
        });
        // This signal comes only from a choice made by the user, not from setCurrentIndex in code.
        connect(combo, qOverload<int>(&QComboBox::activated), this, [this, i] {
            chkTodas[i]->setChecked(false);
            if (i == 1)
                cboCabeceraTrafico->setEditText(QString());
        });
        connect(combo, &QComboBox::editTextChanged, this, [this, i, combo] {
            {
                // The check may change the combo's text, which would otherwise call this same
                // handler again from inside itself.
                const QSignalBlocker bloqueo(combo);
                FuncionesVarias::ComboValidarCodigo(combo);
            }
            if (!combo->currentText().isEmpty()) {
                // Without the blocker the box's own handler would run on being unticked and
                // replace the text just typed with the first entry.
                const QSignalBlocker bloqueo(chkTodas[i]);
                chkTodas[i]->setChecked(false);
            }
            if (i == 1) {
                // Blocked so that emptying the head does not start the handler of its own combo.
                const QSignalBlocker bloqueo(cboCabeceraTrafico);
                cboCabeceraTrafico->setEditText(QString());
            }
        });
    }
    const std::tuple<QPushButton*, CuadroCombo*, QString> pickers[] = {
        {cmdSeleccionarEmpresa, cboEmpresaServicio, QStringLiteral("Empresa Servicio")},
        {cmdSeleccionarUnidad, cboEmpresaUnidad, QStringLiteral("Empresa Unidad")},
        {cmdSeleccionarCabecera, cboCabeceraTrafico, QStringLiteral("Cabecera")}};
    // Joins each combo to the search button beside it, with the title its search shows.
    for (const auto& [boton, combo, titulo] : pickers)
        ComboBusqueda::Unir(combo, boton, {.Titulo = titulo, .ModoGrafico = false, .CtrlS = ComboBusqueda::Atajo::Ninguno});
    connect(cmdImprimirServiciosEnVenta, &QPushButton::clicked, this,
            &frmUnidadesServVentaEstadosReporte::ImprimirServiciosEnVenta);
    connect(cmdImprimirEstadoDeUnidades, &QPushButton::clicked, this,
            &frmUnidadesServVentaEstadosReporte::ImprimirEstadoDeUnidades);
    connect(cmdImprimirReportes, &QPushButton::clicked, this, &frmUnidadesServVentaEstadosReporte::ImprimirTodo);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

// 0 is the service's company, 1 the unit's, and any other index the traffic head. The order must
// match that of chkTodas.
CuadroCombo* frmUnidadesServVentaEstadosReporte::ComboDe(int indice) const
{
    return indice == 0 ? cboEmpresaServicio : indice == 1 ? cboEmpresaUnidad : cboCabeceraTrafico;
}

// Order matters here: the companies are loaded before the heads, because a change in the unit's
// company empties the head, and the third box is ticked last.
bool frmUnidadesServVentaEstadosReporte::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    for (CuadroCombo* combo : {cboEmpresaServicio, cboEmpresaUnidad}) {
        combo->setEditText(app.Empresa);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo), combo,
                           sinCache);
        // Set again after loading, so that the user's own company is what stays selected whatever
        // the load did to the text.
        combo->setEditText(app.Empresa);
    }
    {
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("GetCabecerasDeTrafico")), cboCabeceraTrafico, sinCache);
        if (cboCabeceraTrafico->count() > 0)
            cboCabeceraTrafico->setCurrentIndex(0);
    }
    FuncionesVarias::ConfigurarFecha(Te_fec_desde);
    FuncionesVarias::ConfigurarFecha(TE_fec_hasta);
    const QDate hoy = RelojSistema::Hoy();
    Te_fec_desde->SetValue(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    // The range opens as today and the seven days after it: on 28/03 it runs to 04/04, well within
    // the limit checked before printing.
    TE_fec_hasta->SetValue(hoy.addDays(7).toString(QStringLiteral("dd/MM/yyyy")));
    // Its handler empties the head chosen a few lines above, so the window opens on all heads.
    // Ticked earlier, it would be unticked again by that choice.
    chkTodas[2]->setChecked(true);
    return true;
}

QString frmUnidadesServVentaEstadosReporte::EmpresaServicio() const
{
    return frmUnidadesServVentaEstadosReporteInterno::CodigoOBlancos(cboEmpresaServicio);
}

QString frmUnidadesServVentaEstadosReporte::EmpresaUnidad() const
{
    return frmUnidadesServVentaEstadosReporteInterno::CodigoOBlancos(cboEmpresaUnidad);
}

QString frmUnidadesServVentaEstadosReporte::Cabecera() const
{
    return frmUnidadesServVentaEstadosReporteInterno::CodigoOBlancos(cboCabeceraTrafico);
}

// With Hasta this covers whole days: 05/03 to 06/03 becomes "2024-03-05 00:00" to "2024-03-06
// 23:59" for that year. Both read the date directly, so an empty or invalid one must be refused
// first.
QString frmUnidadesServVentaEstadosReporte::Desde() const
{
    return Te_fec_desde->Fecha().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00");
}

QString frmUnidadesServVentaEstadosReporte::Hasta() const
{
    return TE_fec_hasta->Fecha().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59");
}

// Stops at the first problem, writing its text to mensaje, which must not be null, and mostly
// moving the focus to the field at fault. On success mensaje is left as it was. The query comes
// last, so the database is not asked with bad entries.
bool frmUnidadesServVentaEstadosReporte::ValidarServiciosEnVenta(QString* mensaje)
{
    using namespace frmUnidadesServVentaEstadosReporteInterno;
    // A blank company is accepted only with its box ticked, as the getter would turn the blank
    // into "all" without the user having asked for it.
    if (cboEmpresaServicio->currentText().isEmpty() && !chkTodas[0]->isChecked()) {
        *mensaje = QStringLiteral("Seleccione una empresa de servicio válida.");
        cboEmpresaServicio->setFocus();
        return false;
    }
    // Both dates have to be valid before the subtraction below, which gives 0 for an invalid one
    // and would let it through.
    for (fpDateTime* fecha : {Te_fec_desde, TE_fec_hasta})
        if (fecha->Vacio() || !fecha->Fecha().isValid()) {
            *mensaje = QStringLiteral("Ingrese una fecha válida.");
            fecha->setFocus();
            return false;
        }
    const qint64 dias = Te_fec_desde->Fecha().daysTo(TE_fec_hasta->Fecha());
    // A range that ends before it starts lists nothing: it is refused, not printed empty.
    if (dias < 0) {
        *mensaje = QStringLiteral("El rango de fechas está mal definido");
        TE_fec_hasta->setFocus();
        return false;
    }
    // The difference leaves out the first day: 01/03 to 31/03 gives 30 and passes, 01/04 as the
    // end gives 31 and is refused.
    if (dias > 30) {
        *mensaje = QStringLiteral("El rango de fechas debe ser menor a 31 días.");
        return false;
    }
    ClsAplicacion& app = *Aplicacion();
    // Takes the same three values, in the same order, as the report itself; only the number of
    // rows is used here.
    app.ConsultarSQL(Llamada(QStringLiteral("UnidadesPorServicioEnVenta")).Texto(EmpresaServicio()).Texto(Desde()).Texto(Hasta()));
    if (app.cantidad() == 0) {
        *mensaje = kSinResultados;
        return false;
    }
    return true;
}

// Same contract as ValidarServiciosEnVenta: false with a text in mensaje, which must not be null,
// and kSinResultados only when the entries were good but no rows came back.
bool frmUnidadesServVentaEstadosReporte::ValidarEstadoDeUnidades(QString* mensaje)
{
    using namespace frmUnidadesServVentaEstadosReporteInterno;
    if (cboEmpresaUnidad->currentText().isEmpty() && !chkTodas[1]->isChecked()) {
        *mensaje = QStringLiteral("Seleccione una empresa de servicio válida.");
        cboEmpresaUnidad->setFocus();
        return false;
    }
    // The head can be blanked by a change of company without its box being ticked, and that case
    // is caught here.
    if (cboCabeceraTrafico->currentText().isEmpty() && !chkTodas[2]->isChecked()) {
        *mensaje = QStringLiteral("Seleccione una cabecera de tráfico válida.");
        cboCabeceraTrafico->setFocus();
        return false;
    }
    ClsAplicacion& app = *Aplicacion();
    app.ConsultarSQL(Llamada(QStringLiteral("ReporteEstadoDeUnidades")).Texto(EmpresaUnidad()).Texto(Cabecera()));
    if (app.cantidad() == 0) {
        *mensaje = kSinResultados;
        return false;
    }
    return true;
}

void frmUnidadesServVentaEstadosReporte::Avisar(const QString& mensaje)
{
    Plataforma::MsgBox(mensaje, vb::vbExclamation);
}

void frmUnidadesServVentaEstadosReporte::ImprimirServiciosEnVenta()
{
    QString mensaje;
    if (!ValidarServiciosEnVenta(&mensaje)) {
        Avisar(mensaje);
        return;
    }
    // The report's parameters go by position, so this list must keep the order the report file
    // expects.
    Imprimir(QStringLiteral("ReporteDeUnidadesPorServicioEnVenta.rpt"), {EmpresaServicio(), Desde(), Hasta()});
}

void frmUnidadesServVentaEstadosReporte::ImprimirEstadoDeUnidades()
{
    QString mensaje;
    if (!ValidarEstadoDeUnidades(&mensaje)) {
        Avisar(mensaje);
        return;
    }
    Imprimir(QStringLiteral("ReporteDeEstadoDeUnidades.rpt"), {EmpresaUnidad(), Cabecera()});
}

// A bad entry in either half stops the joined report, but an empty half does not: with no services
// on sale and some unit states, it still prints. Only when both halves are empty is the user told
// there are no results.
void frmUnidadesServVentaEstadosReporte::ImprimirTodo()
{
    using namespace frmUnidadesServVentaEstadosReporteInterno;
    QString mensaje;
    const bool servicios = ValidarServiciosEnVenta(&mensaje);
    // An empty result is let through at this point, since the other half may still have rows.
    if (!servicios && mensaje != kSinResultados) {
        Avisar(mensaje);
        return;
    }
    mensaje.clear();
    const bool estados = ValidarEstadoDeUnidades(&mensaje);
    if (!estados && mensaje != kSinResultados) {
        Avisar(mensaje);
        return;
    }
    if (!servicios && !estados) {
        Avisar(kSinResultados);
        return;
    }
    // The three values of the services come first, then the two of the states, the same lists the
    // separate reports use.
    Imprimir(QStringLiteral("ReporteUnificado.rpt"), {EmpresaServicio(), Desde(), Hasta(), EmpresaUnidad(), Cabecera()});
}

// Shared by the three buttons, which must have validated first, as nothing is checked here. The
// report is shown in a window rather than sent to a printer.
void frmUnidadesServVentaEstadosReporte::Imprimir(const QString& archivo, const QStringList& parametros)
{
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    // The control is obtained from the program, not created here, so it is cleared before anything
    // is set; clearing it later could undo the settings below.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(archivo);
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    // Position in the list becomes the parameter's index, starting at 0.
    for (int i = 0; i < parametros.size(); ++i)
        reporte->StoredProcParam[i] = parametros[i];
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    // Comes last, once the file, database, parameters and destination are all in place.
    reporte->SetAction(1);
}

ZOLM_VENTANA(frmUnidadesServVentaEstadosReporte)

#include "moc_frmUnidadesServVentaEstadosReporte.cpp"
