// The services of the template: the search with its overlap check, and the
// detail of one service found.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "frmServiciosPromociones2.h"
#include "frmServiciosPromocionesCoincidencias.h"
#include "app/ClsAplicacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace frmServiciosPromociones2_ServiciosInterno {

// A cell that cannot be read comes back as an empty text, so callers need not tell it from a blank
// one.
QString Texto(const vaSpread* grilla, const char* columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(grilla, QLatin1String(columna), fila).value_or(QString());
}

} // namespace frmServiciosPromociones2_ServiciosInterno
} // namespace

// Month first and without an hour: 5 March 2024 gives "03/05/2024". An invalid date gives an empty
// text.
QString frmServiciosPromociones2::FechaDesdeTexto() const
{
    return fpFechaDesde->Fecha().toString(QStringLiteral("MM/dd/yyyy"));
}

// The hour is added so that the last day counts until its end: 5 March 2024 gives "03/05/2024
// 23:59". An invalid date would leave just the hour, so the dates must be checked before a call is
// built.
QString frmServiciosPromociones2::FechaHastaTexto() const
{
    return fpFechaHasta->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 23:59");
}

// Judges the order when both dates are valid, and the same day for both is accepted. A missing
// date gives an empty text, leaving it to the callers' own checks to report it.
QString frmServiciosPromociones2::VigenciaInvertida() const
{
    const QDate desde = fpFechaDesde->Fecha(), hasta = fpFechaHasta->Fecha();
    if (!desde.isValid() || !hasta.isValid() || desde <= hasta)
        return QString();
    return QStringLiteral("La fecha de finalización de la promoción debe ser mayor o igual que la de inicio");
}

// Adds 16 arguments in a fixed order: five codes, two hours, two dates and seven weekday marks.
// The search and the save both go by these positions, so a change here shifts the arguments of
// both.
Llamada& frmServiciosPromociones2::AgregarCriterios(Llamada& llamada) const
{
    llamada.Texto(Codigo(cmbLineas))
        .Texto(Codigo(cmbCalidades))
        .Texto(Codigo(cmbOrigen))
        .Texto(Codigo(cmbDestino))
        .Texto(Codigo(cmbPasaPor))
        .Texto(fpHoraDesde->Value())
        .Texto(fpHoraHasta->Value())
        .Texto(FechaDesdeTexto())
        .Texto(FechaHastaTexto());
    for (const QCheckBox* dia : chkDias)
        llamada.Texto(dia->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return llamada;
}

// The company goes in before the criteria, and Texto hands back the same call, so everything
// accumulates in busqueda: 1 + 16 + 4 = 21 arguments. Numero identifies the template being edited,
// "0" for a new one.
Llamada frmServiciosPromociones2::LlamadaBusqueda(bool serviciosNuevos) const
{
    const auto marca = [](bool si) { return si ? QStringLiteral("1") : QStringLiteral("0"); };
    Llamada busqueda(QStringLiteral("frmServiciosPromociones2_Serv_Buscar2"));
    AgregarCriterios(busqueda.Texto(Empresa));
    busqueda.Texto(marca(chkSoloTramo->isChecked())).Texto(QStringLiteral("0")).Texto(Numero).Texto(marca(serviciosNuevos));
    return busqueda;
}

// Checks the criteria, sends the search through the overlap check, and then fills the services
// grid and the matrix from the result sets that check left pending. A refused check changes
// nothing loaded before.
void frmServiciosPromociones2::BuscarServicios()
{
    const auto rechazar = [this](const QString& mensaje, QWidget* foco) {
        FuncionesVarias::MostrarMensaje(mensaje);
        ForzarVistaNormal(foco);
    };
    if (fpFechaDesde->Vacio() || !fpFechaDesde->Fecha().isValid())
        return rechazar(QStringLiteral("Debe seleccionar una fecha de inicio para la vigencia de la promoción"), fpFechaDesde);
    if (fpFechaHasta->Vacio() || !fpFechaHasta->Fecha().isValid())
        return rechazar(QStringLiteral("Debe seleccionar una fecha de finalización para la vigencia de la promoción"),
                        fpFechaHasta);
    if (const QString invertida = VigenciaInvertida(); !invertida.isEmpty())
        return rechazar(invertida, fpFechaHasta);
    if (fpHoraDesde->Hora() > fpHoraHasta->Hora())
        return rechazar(QStringLiteral("La fecha de finalización de la promoción"), fpHoraHasta);
    if (cmbLineas->currentText().isEmpty() && cmbOrigen->currentText().isEmpty())
        return rechazar(QStringLiteral("Debe seleccionar al menos la linea o el origen"), cmbLineas);
    // Text typed in a combo is not enough here: it has to be one of the items, at both ends of the
    // stretch.
    if (chkSoloTramo->isChecked() && (!Elegido(cmbOrigen) || !Elegido(cmbDestino)))
        return rechazar(QStringLiteral("Debe seleccionar origen y destino"), cmbOrigen);
    // The question comes up when an existing template is modified and its criteria are untouched.
    // Changed criteria, or a new template, search for new services without asking; a "No" sends
    // "0" as the last argument.
    bool nuevos = true;
    if (TipoOperacion == 1 && !SeleccionModificada)
        nuevos = Plataforma::MsgBox(QStringLiteral("¿ Desea buscar nuevos servicios ?\n(No = Solo recarga los tramos)"),
                                    vb::vbYesNo | vb::vbQuestion, QStringLiteral("Atención"))
              == vb::vbYes;
    // Has to come before LlamadaBusqueda, which reads the codes from these combos.
    for (CuadroCombo* combo : {cmbLineas, cmbCalidades, cmbDestino, cmbOrigen, cmbPasaPor})
        FuncionesVarias::ComboValidarCodigo(combo);
    const Llamada busqueda = LlamadaBusqueda(nuevos);
    // This is where the search is sent; the code below reads what is still pending from it.
    // Another query placed between here and CargarTramos would come between the search and its
    // results.
    if (frmServiciosPromocionesCoincidencias::HayPromocionesCoincidentes(busqueda, this))
        return;
    ClsAplicacion& app = *Aplicacion();
    if (!app.HayMasResultados()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se encontraron servicios que coincidan con el criterio de búsqueda"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MostrarMensajeProgreso(QStringLiteral("Cargando servicios..."));
    // Reads the pending result set instead of sending a call. The services come first and the
    // matrix sets behind them, so CargarTramos has to follow.
    app.CargarSQLMR(grdServiciosAfectados, false, true, Sentencia::Pendiente(), false);
    BuscandoServicios = true;
    CargarTramos(true);
    BuscandoServicios = false;
    lblCantidad->setText(QString::number(grdServiciosAfectados->MaxRows()) + QStringLiteral(" servicios"));
    // The services found are the promotion's own.
    MarcarCambio();
    // Sends a query of its own, so it waits until the pending sets are read. With no services
    // loaded it returns at once.
    MostrarDetalleServicio(1);
    // Puts back the starting texts, since PrepararMenuTramos may have left the combination item
    // offering to unmark.
    mnuTramosSelCombinacion->setText(QStringLiteral("Marcar Combinación"));
    mnuTramosSelNuevos->setText(QStringLiteral("Marcar Nuevos Tramos"));
    mnuTramosSelTodo->setText(QStringLiteral("Marcar Todo"));
    QApplication::restoreOverrideCursor();
    OcultarProgreso();
}

void frmServiciosPromociones2::MostrarDetalleServicio(int fila)
{
    namespace I = frmServiciosPromociones2_ServiciosInterno;
    vaSpread* g = grdServiciosAfectados;
    if (g->MaxRows() < 1 || fila < 1 || fila > g->MaxRows())
        return;
    // Moves to the row but keeps the current column, or takes column 1 when there is none.
    g->SetActiveCell(qMax(1, g->ActiveCol()), fila);
    const QString empresa = I::Texto(g, "Empresa", fila);
    const QString servicio = I::Texto(g, "Servicio", fila);
    const QString salida = I::Texto(g, "FechaC", fila);
    // Both calls start with company, service and departure; the fourth argument differs, being the
    // template number for the promotions and the service's Camino for the route.
    const Llamada detalle = chkVerPromosServ->isChecked()
                              ? Llamada(QStringLiteral("Servicios_Promos_Grilla")).Texto(empresa).Texto(servicio).Texto(salida).Texto(Numero)
                              : Llamada(QStringLiteral("Servicios_Recorrido_Grilla3"))
                                    .Texto(empresa)
                                    .Texto(servicio)
                                    .Texto(salida)
                                    .Texto(I::Texto(g, "Camino", fila));
    Aplicacion()->CargarSQL(grdServiciosParadas, detalle, false, true);
    RepartirServicios();
}
