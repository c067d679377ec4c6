// The save of the boarded list in one request (the sales on boarding and the
// pass coupons first, then one row per boarded ticket or coupon), its
// completeness check and answer walk; the delete of a row; the print; and the
// two batches that sell tickets on boarding and record pass coupons.
#include "frmBoletosEmbarcados.h"

#include <QLineEdit>
#include <optional>
#include <QPushButton>

#include "Embarque.h"
#include "frmBoletosEmbarcadosDif2.h"
#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"
#include "platform/ControlReporte.h"
#include "platform/Importe.h"
#include "platform/Modal.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"

namespace {
namespace frmBoletosEmbarcados_GrabacionInterno {

// A row's state keeps it out of both batches: sold on boarding already, or a duplicate.
bool FueraDeLotes(EstadoFilaEmbarcado estado)
{
    return estado == EstadoFilaEmbarcado::VendidoABordo || estado == EstadoFilaEmbarcado::Duplicado;
}

} // namespace frmBoletosEmbarcados_GrabacionInterno
} // namespace

// Parameters go in by position, with no names, so the order in which callers add the cells is the
// only thing that tells the procedure which value is which. Moving one call shifts the values
// after it.
void frmBoletosEmbarcados::AgregarCelda(Llamada& llamada, int fila, C columna) const
{
    llamada.Texto(Recortado(fila, columna));
}

// A cell that does not read as a date still adds a parameter, an empty text, so the ones after it
// keep their position.
void frmBoletosEmbarcados::AgregarFechaCelda(Llamada& llamada, int fila, C columna) const
{
    const QDateTime fecha = Embarque::FechaDeCelda(Recortado(fila, columna));
    if (fecha.isValid())
        llamada.FechaHora(fecha);
    else
        llamada.Texto(QString());
}

// An empty amount goes as "0"; any other text is read into an amount and written back, so what is
// sent has the form Importe::Texto gives, not the one the operator typed.
void frmBoletosEmbarcados::AgregarImporteCelda(Llamada& llamada, int fila) const
{
    const QString texto = Recortado(fila, C::Importe);
    llamada.Texto(texto.isEmpty() ? QStringLiteral("0") : Importe::LeerO(texto).Texto());
}

// Checks the rows, builds both batches, adds the clearing call and one call per boarded row, and
// sends it all together with the closing call. LeerRespuestaGrabar then walks the answers in that
// same order, so a change in the order of calls here needs the matching change there.
void frmBoletosEmbarcados::Grabar()
{
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdEmbarcados;
    // Only what the server took is reloaded: a refused save leaves the list as the operator left it.
    bool recargar = false;
    {
        // The pointer waits while the request is built and sent, not over the boxes of its answer.
        std::optional<CursorEspera> espera(std::in_place);
        // With an empty grid the check and the batches are skipped. The two lists may still hold
        // calls of an earlier save, but the loop below then counts no boarded row, so they are
        // never sent.
        if (g->MaxRows() > 0) {
            int fila = 0, columna = 0;
            if (!ValidarFilas(fila, columna)) {
                espera.reset();
                MostrarDatoFaltante(fila, columna);
                return;
            }
            // Both calls must come before the request is sent: they set HayVentasABordo and
            // HayItemsAbono, which tell the answer walk how many sets to expect, and
            // ArmarLoteAbonos runs a query of its own on the same application object.
            ArmarLoteVentas();
            ArmarLoteAbonos();
        }
        LoteLlamadas lote;
        for (const Llamada& llamada : LoteVentas)
            lote << llamada;
        for (const Llamada& llamada : LoteAbonos)
            lote << llamada;
        lote << Llamada(QStringLiteral("Boletos_Embarcados_Tmp_Limpiar"));
        // This count, not the number of rows in the grid, decides between sending the save and
        // offering to delete the list. Five rows with no mark count 0 and lead to the question.
        int embarcadas = 0;
        for (int fila = 1; fila <= g->MaxRows(); ++fila) {
            if (!FilaEmbarcada(fila))
                continue;
            ++embarcadas;
            Llamada alta(QStringLiteral("Boletos_Embarcados_Tmp_Alta6"));
            alta.Texto(Empresa).Texto(Servicio).FechaHora(Salida());
            AgregarCelda(alta, fila, C::Boleto);
            AgregarCelda(alta, fila, C::Agencia);
            AgregarCelda(alta, fila, C::Origen);
            AgregarCelda(alta, fila, C::Destino);
            AgregarImporteCelda(alta, fila);
            AgregarCelda(alta, fila, C::Butaca);
            AgregarFechaCelda(alta, fila, C::FechaVenta);
            alta.Texto(app.Usuario);
            AgregarFechaCelda(alta, fila, C::FechaServicio);
            AgregarCelda(alta, fila, C::Anulado);
            AgregarCelda(alta, fila, C::Devuelto);
            // Only a checkbox cell has a release mark to send. Its sign is dropped, so "-1" and
            // "1" both go as "1"; a cell still in text form, or a box whose text is no number,
            // goes as "0".
            alta.Texto(EsCasilla(fila, C::LB) ? QString::number(std::abs(Recortado(fila, C::LB).toInt()))
                                              : QStringLiteral("0"));
            AgregarCelda(alta, fila, C::HD_Ingresar);
            AgregarCelda(alta, fila, C::Inexistente);
            // The empty text holds a position of its own; without it Calidad and everything after
            // it would move up one place.
            alta.Texto(QString());
            AgregarCelda(alta, fila, C::Calidad);
            AgregarCelda(alta, fila, C::Empresa);
            AgregarCelda(alta, fila, C::EmpresaEmisoraExt);
            AgregarCelda(alta, fila, C::EsAbierto);
            AgregarCelda(alta, fila, C::Abono);
            AgregarCelda(alta, fila, C::Cupon);
            AgregarCelda(alta, fila, C::EsAbono);
            AgregarCelda(alta, fila, C::AbonoEstado);
            lote << alta;
        }
        // The closing call is added only when a row was boarded, and the request is sent only in
        // this branch. Otherwise the calls gathered in lote are dropped unsent, the batches
        // included.
        if (embarcadas > 0) {
            Llamada fin(QStringLiteral("Boletos_Embarcados_Alta7"));
            fin.Texto(Empresa).Texto(Servicio).FechaHora(Salida()).Texto(app.Usuario);
            lote << fin;
            app.ConsultarSQLMR(false, lote, false);
            espera.reset();
            recargar = LeerRespuestaGrabar(app);
        } else {
            // Nothing boarded: nothing of the batch goes; the whole list of the service may go instead.
            espera.reset();
            if (Preguntar(QStringLiteral("¿Va a borrar todos los embarcados del servicio, desea continuar ?"))) {
                Llamada borrar(QStringLiteral("Boletos_Embarcados_Del"));
                borrar.Texto(Empresa).Texto(Servicio).FechaHora(Salida());
                recargar = RespuestaGrabacion::Grabar(app, borrar).Informar();
            } else {
                // Answering No sends nothing but still reloads the list, unlike a save that was
                // refused.
                recargar = true;
            }
        }
    }
    // The batch builders only ever raise these flags, so they are lowered here whatever the
    // outcome. Left up, the next save without sales or coupons would make LeerRespuestaGrabar take
    // the closing call's answer for a batch's.
    HayVentasABordo = HayItemsAbono = false;
    if (recargar)
        CargarEmbarcados(true);
    cmdAceptar->setCursor(Qt::ArrowCursor);
}

// The sets come in the order the calls were sent: sales batch, coupon batch, closing call, then
// the user and date of the entry, then the amounts that differ. True means the save was taken and
// Grabar may reload; every false leaves the grid as it is.
bool frmBoletosEmbarcados::LeerRespuestaGrabar(ClsAplicacion& app)
{
    app.MoveFirst();
    const auto siguiente = [&app] { return Embarque::SiguienteConjunto(app); };
    // The set answers done; a refusal shows its message. A text the server
    // failed leaves no answer: the application object has said why.
    const auto hecho = [&app](const char* campoMensaje) {
        return RespuestaGrabacion::Leer(app, app.cantidad() > 0, {.Mensaje = campoMensaje}).Informar();
    };
    // A batch refused makes the final procedure fail the whole save with the
    // batch's reason, the one message the operator reads; were it to go on,
    // the batch's own message is shown.
    const auto lote = [&app, &siguiente]() {
        // The outcome is read before moving on, because siguiente leaves the batch's set and only
        // r still holds it afterwards.
        const RespuestaGrabacion r = RespuestaGrabacion::Leer(app, app.cantidad() > 0, {.Mensaje = "MensajeError"});
        if (!siguiente())
            return false;
        return r.Informar();
    };
    // A batch's set is consumed only if its flag is up. With coupons but no sales, the first set
    // is the coupon batch's and the second the closing call's; with neither flag, the first set is
    // already the closing call's.
    if (HayVentasABordo && !lote())
        return false;
    if (HayItemsAbono && !lote())
        return false;
    if (!hecho("Mensaje"))
        return false;
    // From here on the save has succeeded, so missing further sets end the walk with true, not
    // with an error.
    if (!siguiente())
        return true;
    if (app.cantidad() > 0) {
        txtAltaUsuario->setText(app.Campo(QStringLiteral("Usuario Alta")).trimmed());
        txtAltaFecha->setText(app.Campo(QStringLiteral("Fecha Alta")).trimmed());
    }
    // The differences stay pending: the dialog reads them itself.
    if (!app.HayMasResultados())
        return true;
    // Programa 1 gets the success message and then the differences, 0 only the differences, and
    // any other value neither.
    if (Programa == 1)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se han grabado con éxito"));
    // The board's caller is told of the amounts that differ as well, after the success.
    if (Programa == 0 || Programa == 1) {
        auto* diferencias = Ventana::Instancia<frmBoletosEmbarcadosDif2>();
        if (diferencias->HayDiferencias()) {
            Plataforma::MostrarModal(diferencias);
            update();
        }
        // Read or shown, it is done with: no hidden copy stays behind.
        diferencias->Descargar();
    }
    return true;
}

// Stops at the first row that fails. A false with fila left at 0 means the row lacks its
// identifying numbers, and MostrarDatoFaltante then gives a general message; a false with fila and
// columna set names the field to fill in.
bool frmBoletosEmbarcados::ValidarFilas(int& fila, int& columna) const
{
    using E = EstadoFilaEmbarcado;
    fila = columna = 0;
    const auto falta = [](const QString& numero) { return numero.isEmpty() || numero == u"0"; };
    for (int f = 1; f <= grdEmbarcados->MaxRows(); ++f) {
        const QString boleto = Recortado(f, C::Boleto);
        const QString abono = Recortado(f, C::Abono);
        const QString cupon = Recortado(f, C::Cupon);
        // A row needs either a ticket number or both pass numbers. With no ticket, pass "120" and
        // an empty coupon fail; pass "120" with coupon "3" goes through.
        if (falta(boleto) && (falta(abono) || falta(cupon)))
            return false;
        // A pass row with seat "0" needs both pass numbers even when it has a ticket number, which
        // the test above would have accepted.
        if (FilaEsAbono(f) && Recortado(f, C::Butaca) == u"0" && (falta(abono) || falta(cupon)))
            return false;
        const E estado = ObtenerEstadoFila(f);
        const bool embarcada =
            FuncionesVarias::GrillaDatoLeer(grdEmbarcados, Encabezado(C::Embarcado), f).value_or(QString()).trimmed() ==
            u"1";
        // A row still to be sold must be complete whether marked or not. One already sold on
        // boarding is held to that only while it is marked as boarded.
        const bool exigida = estado == E::AVender || (estado == E::VendidoABordo && embarcada);
        for (C c : {C::Empresa, C::Agencia, C::Origen, C::Destino}) {
            if (!Recortado(f, c).isEmpty())
                continue;
            if (exigida) {
                fila = f;
                columna = Col(c);
                return false;
            }
            // An unknown number may lack its company, agency, origin or destination as long as the
            // external issuer is given. The column reported is then the issuer's, not the empty
            // one that led here. Rows in other states that are not required to be complete may
            // have gaps.
            if (estado == E::Inexistente && Recortado(f, C::EmpresaEmisoraExt).isEmpty()) {
                fila = f;
                columna = Col(C::EmpresaEmisoraExt);
                return false;
            }
        }
        if (Recortado(f, C::FechaVenta).isEmpty() && exigida) {
            fila = f;
            columna = Col(C::FechaVenta);
            return false;
        }
        // A ticket is never sold on board for nothing.
        if (SeVendeABordo(f) && Importe::LeerO(Recortado(f, C::Importe)) <= Importe()) {
            fila = f;
            columna = Col(C::Importe);
            return false;
        }
    }
    return true;
}

// Row 0 of the grid holds the column headings, which is where the name of the missing field comes
// from. A fila of 0 is the sign from ValidarFilas that there is no single field to name.
void frmBoletosEmbarcados::MostrarDatoFaltante(int fila, int columna) const
{
    const QString encabezado = grdEmbarcados->GetText(columna, 0).trimmed();
    const QString boleto = grdEmbarcados->GetText(1, fila);
    if (fila == 0)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Datos incompletos"));
    else
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe Completar el Campo ") + encabezado +
                                        QStringLiteral(" para el Boleto ") + boleto);
}

// Returns a row from 1 to MaxRows, or 0 after telling the operator the grid is empty, so callers
// just leave on 0. The active row is forced into range: with 5 rows, an active row of 0 gives 1
// and one of 7 gives 5.
int frmBoletosEmbarcados::FilaSeleccionada() const
{
    const vaSpread* g = grdEmbarcados;
    if (g->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return 0;
    }
    return std::clamp(g->ActiveRow(), 1, g->MaxRows());
}

void frmBoletosEmbarcados::QuitarEmbarcado()
{
    using E = EstadoFilaEmbarcado;
    vaSpread* g = grdEmbarcados;
    const int fila = FilaSeleccionada();
    if (fila < 1)
        return;
    // Read before the mark is cleared, so the deletion below goes by the state the row had when
    // the operator chose it.
    const E estado = ObtenerEstadoFila(fila);
    // A row taken off is a change to save, as a row marked is.
    if (FilaEmbarcada(fila)) {
        Poner(fila, C::Embarcado, QStringLiteral("0"));
        FormatearFila(fila);
        MarcarCambio();
    }
    // Only rows still to be sold or with an unknown number leave the grid. The others stay
    // unmarked, and Grabar leaves them out because it sends boarded rows only.
    if (estado == E::AVender || estado == E::Inexistente)
        g->DeleteRows(fila, 1);
    ContarEmbarcados();
    fpBoleto->SetValor(0);
    PuedeAgregarFila = true;
}

void frmBoletosEmbarcados::Imprimir()
{
    ClsAplicacion& app = *Aplicacion();
    // The report receives the service and the user but no rows of the grid, so pending changes are
    // offered for saving first. Printing goes on after a No as well.
    if (HayCambiosSinGuardar() && Preguntar(QStringLiteral("¿Desea grabar los cambios realizados?")))
        Grabar();
    Plataforma::ControlReporte* reporte = Embarque::Reporte(oCrystalReport);
    if (!reporte)
        return;
    Embarque::PrepararReporte(reporte, app, QStringLiteral("Boletos_Embarcados.Rpt"));
    reporte->StoredProcParam[0] = Empresa.left(3);
    reporte->StoredProcParam[1] = Servicio.left(4);
    // The departure goes as text with the month first: 5 March at 14:30 ends in "14:30" and starts
    // with "03/05".
    reporte->StoredProcParam[2] = Salida().toString(QStringLiteral("MM/dd/yyyy HH:mm"));
    reporte->StoredProcParam[3] = app.Usuario;
    Embarque::MostrarReporte(reporte);
}

// HD_Ingresar is the switch: MarcarEmbarcado writes "1" for a row to be sold and "0" for an
// existing sale or an unknown number. The state test still holds back duplicates and rows sold
// earlier whose cell says "1".
bool frmBoletosEmbarcados::EntraEnLotes(int fila) const
{
    namespace I = frmBoletosEmbarcados_GrabacionInterno;
    return !I::FueraDeLotes(ObtenerEstadoFila(fila)) && Recortado(fila, C::HD_Ingresar) == u"1";
}

// Together with the opposite test in ArmarLoteAbonos this puts a row that enters the batches in
// exactly one of them. ValidarFilas uses the same rule to demand an amount, so both must keep
// agreeing.
bool frmBoletosEmbarcados::SeVendeABordo(int fila) const { return EntraEnLotes(fila) && !FilaEsAbono(fila); }

// Rebuilds the list from the grid at each save: the clearing call, one call per ticket to sell,
// and the selling call if there was any.
void frmBoletosEmbarcados::ArmarLoteVentas()
{
    ClsAplicacion& app = *Aplicacion();
    LoteVentas.clear();
    LoteVentas << Llamada(QStringLiteral("Boletos_Embarcados_Venta_Tmp_Baja"));
    bool alguna = false;
    for (int fila = 1; fila <= grdEmbarcados->MaxRows(); ++fila) {
        if (!SeVendeABordo(fila))
            continue;
        Llamada venta(QStringLiteral("Boletos_Embarcados_Venta_Tmp_Alta2"));
        venta.Texto(Empresa).Texto(Servicio);
        AgregarFechaCelda(venta, fila, C::FechaServicio);
        AgregarCelda(venta, fila, C::Boleto);
        AgregarCelda(venta, fila, C::Butaca);
        AgregarCelda(venta, fila, C::Origen);
        AgregarCelda(venta, fila, C::Destino);
        AgregarImporteCelda(venta, fila);
        AgregarCelda(venta, fila, C::Agencia);
        venta.Texto(app.Agencia);
        AgregarFechaCelda(venta, fila, C::FechaVenta);
        AgregarCelda(venta, fila, C::Calidad);
        AgregarCelda(venta, fila, C::Empresa);
        AgregarCelda(venta, fila, C::EmpresaEmisoraExt);
        LoteVentas << venta;
        alguna = true;
    }
    // The flag and the selling call go together, since LeerRespuestaGrabar expects one answer set
    // when the flag is up. With no sale only the clearing call remains, and the walk expects no
    // set for it.
    if (alguna) {
        HayVentasABordo = true;
        Llamada vender(QStringLiteral("Boletos_Embarcados_Venta_Alta2"));
        vender.Texto(Empresa).Texto(app.Agencia).Texto(app.Usuario);
        LoteVentas << vender;
    }
}

// Gathers the pass coupons one by one but closes with a single confirmation for all of them, whose
// company, date and leg come from the last coupon row.
void frmBoletosEmbarcados::ArmarLoteAbonos()
{
    ClsAplicacion& app = *Aplicacion();
    LoteAbonos.clear();
    LoteAbonos << Llamada(QStringLiteral("Abonos_Items_Tmp_Baja")).Texto(Empresa);
    // Doubles as the "any coupon" test, as grid rows start at 1. With coupons in rows 2 and 5 it
    // ends at 5, and that row supplies the confirmation.
    int ultima = 0;
    for (int fila = 1; fila <= grdEmbarcados->MaxRows(); ++fila) {
        if (!EntraEnLotes(fila) || !FilaEsAbono(fila))
            continue;
        HayItemsAbono = true;
        Llamada item(QStringLiteral("Abonos_Items_Tmp_Alta3"));
        AgregarCelda(item, fila, C::Abono);
        AgregarCelda(item, fila, C::Empresa);
        AgregarCelda(item, fila, C::Cupon);
        AgregarCelda(item, fila, C::Butaca);
        AgregarCelda(item, fila, C::Calidad);
        AgregarCelda(item, fila, C::Agencia);
        item.Texto(app.Agencia);
        LoteAbonos << item;
        ultima = fila;
    }
    if (ultima == 0)
        return;
    // This asks the server at once, while the batch is still being built; it is not part of the
    // request Grabar sends later.
    const QString partida =
        ObtenerFechaPartidaTramo(Recortado(ultima, C::Empresa), Servicio,
                                 Embarque::FechaDeCelda(Recortado(ultima, C::FechaServicio)),
                                 Recortado(ultima, C::Origen), Recortado(ultima, C::Destino));
    Llamada confirmar(QStringLiteral("Embarcados_Abonos_Servicio_Confirmar"));
    AgregarCelda(confirmar, ultima, C::Empresa);
    confirmar.Texto(Servicio);
    AgregarFechaCelda(confirmar, ultima, C::FechaServicio);
    AgregarCelda(confirmar, ultima, C::Origen);
    // If the departure lookup found nothing, partida is empty and reads as no date, and the empty
    // text keeps the destination in its position.
    const QDateTime fechaPartida = Embarque::FechaDeCelda(partida);
    if (fechaPartida.isValid())
        confirmar.FechaHora(fechaPartida);
    else
        confirmar.Texto(QString());
    AgregarCelda(confirmar, ultima, C::Destino);
    confirmar.Texto(app.Usuario).Texto(QStringLiteral("0"));
    LoteAbonos << confirmar;
}

// Gives the departure as the text the server returned, or an empty one when the query fails or has
// no row. It replaces the current result of the shared application object, so it must not be
// called while another answer is being read.
QString frmBoletosEmbarcados::ObtenerFechaPartidaTramo(const QString& empresa, const QString& servicio,
                                                       const QDateTime& fecha, const QString& origen,
                                                       const QString& destino)
{
    ClsAplicacion& app = *Aplicacion();
    Llamada consulta(QStringLiteral("ObtenerFechaPartidaServicioTramo"));
    consulta.Texto(empresa).Texto(servicio).FechaHora(fecha).Texto(origen).Texto(destino);
    if (!app.ConsultarSQL(consulta) || app.cantidad() < 1)
        return QString();
    app.MoveFirst();
    return app.Campo(QStringLiteral("FechaPartida")).trimmed();
}
