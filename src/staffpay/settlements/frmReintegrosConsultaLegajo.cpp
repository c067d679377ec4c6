/*
 * Lists the vouchers a staff member still has to account for, totals them, colours the overdue
 * ones and opens further windows for the selected row. One stored procedure supplies both the
 * heading and the rows, as successive result sets that Llenar reads in order. The actions take
 * their data from the active row through Dato and share one helper that creates, prepares, shows
 * and unloads the window. A settlement is followed by a reload, while viewing a voucher or an
 * account leaves the list as it is.
 */
#include "frmReintegrosConsultaLegajo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmReintegrosConsultaLegajoInterno {

// Opens a registered window by class name as a modal one. The caller's function sets the
// properties particular to that window, and the report object common to the three uses is added
// here.
template <class Preparar>
void Abrir(QWidget* padre, const char* clase, QObject* reporte, Preparar preparar)
{
    std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase, padre);
    // A name the registry cannot create ends the call quietly, before the caller's function runs.
    if (!v)
        return;
    // Properties are set before Design, so the window has them by the time it is prepared.
    preparar(*v);
    v->Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(reporte));
    if (v->Design())
        Plataforma::MostrarModal(v.get());
    // Also runs when Design refused and nothing was shown.
    v->Descargar();
}

} // namespace frmReintegrosConsultaLegajoInterno
} // namespace

frmReintegrosConsultaLegajo::frmReintegrosConsultaLegajo(QWidget* padre)
    : Ventana(padre, QStringLiteral("Reintegros con Rendiciones Pendientes"))
{
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblEmpresaLegajo = Control<QLabel>("lblEmpresaLegajo");
    lblLegajo = Control<QLabel>("lblLegajo");
    grdPersonalReintegros = Control<vaSpread>("grdPersonalReintegros");
    grdPersonalReintegros->SetMaxRows(0);
    grdPersonalReintegros->SetMaxCols(0);
    auto* fraTotal = Control<QGroupBox>("fraTotal");
    lblTotalPendienteRendicion = Control<QLabel>("lblTotalPendienteRendicion", QStringLiteral("$0.00"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdRendir = Control<QPushButton>("cmdRendir", QStringLiteral("R&endir"));
    cmdCuentaCorriente = Control<QPushButton>("cmdCuentaCorriente", QStringLiteral("C&uenta Cte."));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(fraTotal, F::Fila({F::Estirar(), "Total Pendiente de Rendición: ", lblTotalPendienteRendicion}));
    F::Poner(this, F::Columna({F::Fila({F::Campos({{"Empresa", lblEmpresa, "Empresa Legajo", lblEmpresaLegajo}, {"Legajo", lblLegajo}}),
                                        F::Estirar(), cmdConsultar, cmdRendir, cmdCuentaCorriente, cmdVolver}),
                               F::Control(grdPersonalReintegros).Estira(1), fraTotal}));
    resize(900, 460);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmReintegrosConsultaLegajo::Consultar);
    connect(cmdRendir, &QPushButton::clicked, this, &frmReintegrosConsultaLegajo::Rendir);
    connect(cmdCuentaCorriente, &QPushButton::clicked, this, &frmReintegrosConsultaLegajo::CuentaCorriente);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

bool frmReintegrosConsultaLegajo::Form_Load()
{
    Llenar();
    return true;
}

// Reads the result sets strictly in order: first the heading labels, then the grid. It is run on
// load and again after a settlement, so it must work on a grid that already holds rows.
void frmReintegrosConsultaLegajo::Llenar()
{
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdPersonalReintegros;
    const Llamada diseno =
        Llamada(QStringLiteral("frmReintegrosConsultaLegajo_design")).Texto(Empresa).Texto(LegEmpresa).Texto(Legajo);
    if (app.ConsultarSQLMR(false, diseno, false)) {
        lblEmpresaLegajo->setText(app.Campo(QStringLiteral("EmpCod")));
        lblEmpresa->setText(app.Campo(QStringLiteral("Empresa")));
        lblLegajo->setText(app.Campo(QStringLiteral("Legajo")));
    }
    if (app.HayMasResultados())
        app.CargarSQLMR(g, false, true, Sentencia::Pendiente(), false);
    // The empty body is intended: each call steps to the next result set, and the loop leaves none
    // pending before the next query.
    while (app.HayMasResultados())
        ;
    // A width of zero hides the column while its data stays in the grid. The test avoids touching
    // a column that a short result does not have.
    if (g->MaxCols() >= 5)
        g->SetColWidth(5, 0);
    // Adds column 9 by position, with rows counted from 1, so a change in the procedure's column
    // order would change this total. Two rows of 100.00 and 50.50 give 150.50; an empty grid gives
    // zero.
    Importe total;
    for (int f = 1; f <= g->MaxRows(); ++f)
        total += GrillaVales::Monto(g, 9, f);
    lblTotalPendienteRendicion->setText(GrillaVales::Pesos(total));
    // Overdue is marked by the exact text "1" under this heading, and the whole row is then
    // painted cyan.
    const int vencido = GrillaVales::Columna(g, "Vencido");
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (GrillaVales::Texto(g, vencido, f) == QLatin1String("1"))
            g->Celdas(1, f, g->MaxCols(), f).SetBackColor(QColor(0, 255, 255));
    g->SetOperationMode(ModoOperacion::SeleccionSimple);
}

// Reads the active row under a given heading, so the actions keep working if columns move.
// Renaming a heading in the procedure would break them.
QString frmReintegrosConsultaLegajo::Dato(const char* encabezado) const
{
    const vaSpread* g = grdPersonalReintegros;
    return GrillaVales::Texto(g, GrillaVales::Columna(g, encabezado), g->ActiveRow());
}

// Viewing changes nothing in the list, so there is no reload, just the focus given back to the
// grid.
void frmReintegrosConsultaLegajo::Consultar()
{
    if (grdPersonalReintegros->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún reintegro seleccionado"));
        return;
    }
    frmReintegrosConsultaLegajoInterno::Abrir(this, "frmReintegrosConsulta", ObjetoCrystal, [this](Ventana& v) {
        v.Fijar("Empresa", Empresa).Fijar("Reintegro", Dato("Numero")).Fijar("LlamadoTrafico", true);
    });
    grdPersonalReintegros->setFocus();
}

// Opens the settlement when there is a row and one is active; without it, just the button check at
// the end is made.
void frmReintegrosConsultaLegajo::Rendir()
{
    vaSpread* g = grdPersonalReintegros;
    if (g->MaxRows() > 0 && g->ActiveRow() >= 1) {
        frmReintegrosConsultaLegajoInterno::Abrir(this, "frmRendicionDeReintegrosMultiple", ObjetoCrystal, [this](Ventana& v) {
            v.Fijar("Empresa", Empresa)
                .Fijar("Reintegro", Dato("Numero"))
                .Fijar("ImportePendiente", Importe::LeerO(Dato("A Rendir").trimmed()).Texto());
        });
        // Reloads however the settlement window was closed, since the selected voucher may no
        // longer be pending or may have a different amount.
        Llenar();
    }
    // Tested after the reload: once the last voucher is settled, the three actions have no row to
    // work on and are disabled.
    if (g->MaxRows() < 1)
        for (QPushButton* b : {cmdCuentaCorriente, cmdConsultar, cmdRendir})
            b->setEnabled(false);
}

// The account opens with the company of the selected row. The names given to Fijar must match the
// properties declared by that window, and the person's name is taken from the label Llenar filled.
void frmReintegrosConsultaLegajo::CuentaCorriente()
{
    frmReintegrosConsultaLegajoInterno::Abrir(this, "frmPersonalCtaCte2", ObjetoCrystal, [this](Ventana& v) {
        v.Fijar("Legajo", Dato("Legajo"))
            .Fijar("NombrePersonal", lblLegajo->text())
            .Fijar("Empresa", Dato("Empresa"))
            .Fijar("EmpresaLegajo", Dato("Emp Legajo"));
    });
}

ZOLM_VENTANA(frmReintegrosConsultaLegajo)

#include "moc_frmReintegrosConsultaLegajo.cpp"
