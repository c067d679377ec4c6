/*
 * Lists the vouchers of the cash movement in Orden and opens three modal windows from the active
 * row: its view, its person's current account and its settlement. Form_Load notes whether settling
 * is permitted, then CargarLista fills the grid and FijarRendir sets the settle button from the
 * pending amount. Every value handed to another window comes through Dato, which reads the active
 * row by column heading, so the headings returned by the query must match the texts used here.
 */
#include "frmReintegrosPorMovimiento.h"

#include <QPushButton>

#include "GrillaVales.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmReintegrosPorMovimientoInterno {

// Creates the window by its class name and quietly does nothing when none is returned. The
// caller's values are set before Design(), and a Design() that returns false skips the modal
// display but still reaches Descargar().
template <class Preparar>
void Abrir(QWidget* padre, const char* clase, Preparar preparar)
{
    std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase, padre);
    if (!v)
        return;
    preparar(*v);
    v->Fijar("ObjetoCrystal", QVariant::fromValue<QObject*>(FuncionesVarias::ControlReportePrincipal()));
    if (v->Design())
        Plataforma::MostrarModal(v.get());
    v->Descargar();
}

} // namespace frmReintegrosPorMovimientoInterno
} // namespace

frmReintegrosPorMovimiento::frmReintegrosPorMovimiento(QWidget* padre)
    : Ventana(padre, QStringLiteral("Reintegros del Movimiento: "), QStringLiteral("Reintegros"))
{
    grdReintegros = Control<vaSpread>("grdReintegros");
    grdReintegros->SetMaxRows(0);
    grdReintegros->SetMaxCols(0);
    cmdRendir = Control<QPushButton>("cmdRendir", QStringLiteral("R&endir"), QStringLiteral("Rendir"));
    cmdCuentaCorriente = Control<QPushButton>("cmdCuentaCorriente", QStringLiteral("C&uenta Cte."));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(grdReintegros).Estira(1), F::Botones({cmdRendir, cmdCuentaCorriente, cmdConsultar}, {cmdVolver})}));
    resize(900, 420);
    connect(grdReintegros, &vaSpread::Click, this, [this](int, int) { FijarRendir(); });
    connect(grdReintegros, &vaSpread::KeyUp, this, [this](int*, int) { FijarRendir(); });
    connect(grdReintegros, &vaSpread::MouseUp, this, [this](int, int, int, int) { FijarRendir(); });
    connect(cmdRendir, &QPushButton::clicked, this, &frmReintegrosPorMovimiento::Rendir);
    connect(cmdCuentaCorriente, &QPushButton::clicked, this, &frmReintegrosPorMovimiento::CuentaCorriente);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmReintegrosPorMovimiento::Consultar);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

bool frmReintegrosPorMovimiento::Form_Load()
{
    // Must be read before CargarLista: FijarRendir overwrites the button's state, so a first row
    // with nothing pending would otherwise be remembered as a lack of permission.
    m_puedeRendir = cmdRendir->isEnabled();
    setWindowTitle(QStringLiteral("Reintegros del Movimiento: ") + QString::number(Orden));
    CargarLista();
    return true;
}

void frmReintegrosPorMovimiento::CargarLista()
{
    Aplicacion()->CargarSQLMR(grdReintegros, false, true, Llamada(QStringLiteral("Personal_Reintegros_Movimiento")).Entero(Orden), false);
    grdReintegros->SetOperationMode(ModoOperacion::SeleccionSimple);
    // The active row may differ after a load, so the button is worked out again without waiting
    // for a click.
    FijarRendir();
}

QString frmReintegrosPorMovimiento::Dato(const char* encabezado) const
{
    return GrillaVales::Texto(grdReintegros, GrillaVales::Columna(grdReintegros, encabezado), grdReintegros->ActiveRow());
}

void frmReintegrosPorMovimiento::FijarRendir()
{
    // The amount must be strictly above zero: 150.00 pending enables the button, 0.00 disables it,
    // and without the permission it stays disabled for both.
    cmdRendir->setEnabled(m_puedeRendir && Importe::LeerO(Dato("A Rendir").trimmed()) > Importe());
}

void frmReintegrosPorMovimiento::Consultar()
{
    if (grdReintegros->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ningún reintegro seleccionado"));
        return;
    }
    frmReintegrosPorMovimientoInterno::Abrir(this, "frmReintegrosConsulta", [this](Ventana& v) {
        v.Fijar("Empresa", Dato("Empresa")).Fijar("Reintegro", Dato("Numero")).Fijar("LlamadoTrafico", true);
    });
    // The view changes nothing in the list, so the focus returns to the grid without a reload.
    grdReintegros->setFocus();
}

void frmReintegrosPorMovimiento::CuentaCorriente()
{
    if (grdReintegros->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay personal seleccionado"));
        return;
    }
    frmReintegrosPorMovimientoInterno::Abrir(this, "frmPersonalCtaCte2", [this](Ventana& v) {
        v.Fijar("Legajo", Dato("Legajo"))
            .Fijar("NombrePersonal", Dato("Personal"))
            .Fijar("EmpresaLegajo", Dato("Emp Legajo"))
            .Fijar("Empresa", Dato("Empresa"));
    });
}

void frmReintegrosPorMovimiento::Rendir()
{
    if (!grdReintegros->HayFilaElegida())
        return;
    // The amount is read again here, before the modal window opens, and the same value is passed
    // on as text in ImportePendiente.
    const Importe pendiente = Importe::LeerO(Dato("A Rendir").trimmed());
    if (!(pendiente > Importe())) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No tiene importe pendiente de rendición."));
        return;
    }
    frmReintegrosPorMovimientoInterno::Abrir(this, "frmRendicionDeReintegrosMultiple", [&](Ventana& v) {
        v.Fijar("Empresa", Dato("Empresa")).Fijar("Reintegro", Dato("Numero")).Fijar("ImportePendiente", pendiente.Texto());
    });
    // A settlement can lower the pending amount, so the list is read again, even if the window was
    // closed without settling.
    CargarLista();
}

ZOLM_VENTANA(frmReintegrosPorMovimiento)

#include "moc_frmReintegrosPorMovimiento.cpp"
