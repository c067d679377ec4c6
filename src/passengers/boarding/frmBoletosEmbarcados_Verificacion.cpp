// The check of a typed ticket or pass coupon against the sales data: the row
// is filled from the server's answer, the questions the answer calls for are
// asked (void, returned, open, seat release, unknown number), and an
// accepted row is marked boarded by the caller. The mark command itself.
#include "frmBoletosEmbarcados.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "Embarque.h"
#include "app/ClsAplicacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Importe.h"
#include "platform/RelojSistema.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace frmBoletosEmbarcados_VerificacionInterno {

// 01/01/1900 stands for "no date" in the answers. The text is searched, not compared, so a time
// after the date makes no difference.
bool SinFecha(const QString& texto) { return texto.contains(QLatin1String("01/01/1900")); }

// A date and time of the answer or of a cell is later than now.
bool Posterior(const QString& texto)
{
    const QDateTime fecha = Embarque::FechaDeCelda(texto);
    // A text that is no date counts as not later, so an empty service date never leads to the seat
    // question.
    return fecha.isValid() && fecha > RelojSistema::Ahora();
}

QString Campo(const ClsAplicacion& app, const char* nombre) { return app.Campo(QLatin1String(nombre)); }

} // namespace frmBoletosEmbarcados_VerificacionInterno
} // namespace

QString frmBoletosEmbarcados::LeerBoleto(int fila) const { return Recortado(fila, C::Boleto); }
QString frmBoletosEmbarcados::LeerAbono(int fila) const { return Recortado(fila, C::Abono); }
QString frmBoletosEmbarcados::LeerCupon(int fila) const { return Recortado(fila, C::Cupon); }

// Used to turn a typed row away. A row out of range deletes nothing, but the flags are set all the
// same: FilaAceptada false says the number was refused, and PuedeAgregarFila true lets another row
// be added.
void frmBoletosEmbarcados::BorrarFila(int fila, C activa)
{
    vaSpread* g = grdEmbarcados;
    if (fila >= 1 && fila <= g->MaxRows())
        g->DeleteRows(fila, 1);
    if (g->MaxRows() > 0)
        g->SetActiveCell(Col(activa), g->MaxRows());
    FilaAceptada = false;
    PuedeAgregarFila = true;
}

// Refuses a repeated or empty number before asking the server. A ticket that is found fills the
// row and leaves the marking to the caller; one that is not found is kept only if the operator
// agrees, and is marked here.
void frmBoletosEmbarcados::CargarBoleto(int fila)
{
    namespace I = frmBoletosEmbarcados_VerificacionInterno;
    // With the focus already on cmdVolver nothing is checked or asked, and the row and the flags
    // stay as they were.
    if (QApplication::focusWidget() == cmdVolver)
        return;
    vaSpread* g = grdEmbarcados;
    const QString numero = LeerBoleto(fila);
    // These flags belong to the number being checked but live in the form. LlenarFila only raises
    // the void and returned ones, so without this a void ticket would make the next one count as
    // void.
    MarcaManual = BoletoAnulado = BoletoDevuelto = false;
    if (BoletoRepetido(numero, fila)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El boleto ") + numero +
                                        QStringLiteral(" ya fue cargado para este servicio"));
        BorrarFila(g->ActiveRow(), C::Boleto);
        return;
    }
    if (numero.isEmpty() || numero == u"0") {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un número de boleto válido"));
        BorrarFila(g->MaxRows(), C::Boleto);
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    Llamada consulta(QStringLiteral("Boletos_Embarcados_CargarBol2"));
    consulta.Texto(cmbEmpresas->currentText()).Texto(numero);
    app.ConsultarSQL(consulta);
    // LlenarFila skips a sale date of 1900, so a date left by an earlier check of this row would
    // stay if it were not emptied first. The ticket number itself is not cleared.
    LimpiarFila(fila);
    // The earlier drawing state is kept and put back at each exit. LimpiarFila and the code here
    // can therefore nest without one turning the drawing on too soon for the other.
    const bool redibujar = g->ReDraw();
    g->SetReDraw(false);
    if (app.cantidad() > 0) {
        app.MoveFirst();
        const auto campo = [&app](const char* nombre) { return I::Campo(app, nombre); };
        Poner(fila, C::Empresa, campo("Empresa"));
        Poner(fila, C::Agencia, campo("Agencia"));
        LlenarFila(fila, app, QStringLiteral("El boleto ") + numero, false);
        // Can only be worked out after LlenarFila, which raises the two flags. A void or returned
        // ticket is asked neither about confirming it open nor about its seat.
        const bool vigente = !BoletoAnulado && !BoletoDevuelto;
        if (campo("EsAbierto").trimmed() == u"1" && vigente) {
            // The route and Calidad are checked first; if that fails the question is not asked and
            // the ticket goes on with "0", not confirmed, but still accepted.
            const bool confirmar =
                ValidarRecorridoCalidad(campo("Empresa").left(3), campo("Origen").left(3), campo("Destino").left(3),
                                        campo("Calidad").left(2)) &&
                Preguntar(QStringLiteral("El boleto es Abierto, desea confirmarlo al embarcar ? "));
            Poner(fila, C::EsAbierto, confirmar ? QStringLiteral("1") : QStringLiteral("0"));
        }
        Poner(fila, C::Vendido, campo("Vendido"));
        Poner(fila, C::Abono, campo("Abono"));
        Poner(fila, C::Cupon, campo("Cupon"));
        Poner(fila, C::EsAbono, campo("EsAbono"));
        // A seat of another service is only released on the inspector's Yes, a ticket-machine ticket's too.
        if (vigente && !campo("Servicio").trimmed().isEmpty() && !BoletoEsSeguro && I::Posterior(campo("FechaServicio")))
            LiberarButaca = Preguntar(
                QStringLiteral("El boleto está ingresado para una fecha diferente al seleccionado\n\n"
                               "Desea liberar la butaca original, cuando se guarden los datos ?"));
        // Void and returned tickets reach this point too: the operator has been told, and the row
        // is accepted all the same.
        FilaAceptada = PuedeAgregarFila = true;
        ConfigurarCombosFila(fila);
        FormatearFila(fila);
        g->SetReDraw(redibujar);
        return;
    }
    if (Preguntar(QStringLiteral("El boleto ") + numero +
                  QStringLiteral(" no está asignado a ninguna agencia. Desea continuar ?"))) {
        Poner(fila, C::Inexistente, QStringLiteral("1"));
        // "0" keeps the unknown number out of both batches: it is recorded as boarded, not sold.
        Poner(fila, C::HD_Ingresar, QStringLiteral("0"));
        Poner(fila, C::Empresa, cmbEmpresas->currentText());
        // Must be set before MarcarEmbarcado, which reads it to leave the release cell blank and
        // unlocked.
        MarcaManual = true;
        ConfigurarCombosFila(g->ActiveRow());
        MarcarEmbarcado();
        FilaAceptada = PuedeAgregarFila = true;
        MostrarEmisoraExterna(true);
    } else {
        BorrarFila(g->MaxRows(), C::Boleto);
    }
    g->SetReDraw(redibujar);
}

// Follows the steps of CargarBoleto for a pass and its coupon, which only together identify the
// row. Here the server can also refuse the coupon with a message of its own.
void frmBoletosEmbarcados::CargarAbono(int fila)
{
    namespace I = frmBoletosEmbarcados_VerificacionInterno;
    if (QApplication::focusWidget() == cmdVolver)
        return;
    vaSpread* g = grdEmbarcados;
    const QString abono = LeerAbono(fila);
    const QString cupon = LeerCupon(fila);
    MarcaManual = BoletoAnulado = BoletoDevuelto = false;
    if (AbonoRepetido(abono, cupon, fila)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El abono ") + abono + QStringLiteral(" Cupon ") + cupon +
                                        QStringLiteral(" fue cargado para este servicio"));
        BorrarFila(g->ActiveRow(), C::Abono);
        return;
    }
    // The conversion fails on an empty text and on "12A"; "0" does convert and is turned away by
    // the comparison.
    const auto valido = [](const QString& numero) {
        bool ok = false;
        numero.toLongLong(&ok);
        return ok && numero != u"0";
    };
    if (!valido(abono) || !valido(cupon)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un número de abono válido"));
        BorrarFila(g->MaxRows(), C::Boleto);
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    Llamada consulta(QStringLiteral("Boletos_Embarcados_CargarAbono2"));
    consulta.Texto(cmbEmpresas->currentText()).Texto(abono).Texto(cupon).Texto(Servicio).FechaHora(Salida());
    app.ConsultarSQL(consulta);
    LimpiarFila(fila);
    const bool redibujar = g->ReDraw();
    g->SetReDraw(false);
    if (app.cantidad() > 0) {
        app.MoveFirst();
        const auto campo = [&app](const char* nombre) { return I::Campo(app, nombre); };
        // Anything but "0" refuses the coupon, an empty value included. The text shown is the
        // server's, and drawing is restored before leaving.
        if (campo("Error").trimmed() != u"0") {
            FuncionesVarias::MostrarMensaje(campo("Mensaje"));
            BorrarFila(g->MaxRows(), C::Boleto);
            g->SetReDraw(redibujar);
            return;
        }
        Poner(fila, C::Empresa, campo("Empresa"));
        const QString agencia = campo("Agencia");
        // A coupon without an agency takes the application's own. Either way the cell receives the
        // matching entry of the agency list, or stays empty if there is none.
        Poner(fila, C::Agencia, BuscarAgenciaLista(agencia.isEmpty() ? app.Agencia : agencia));
        LlenarFila(fila, app, QStringLiteral("El abono ") + abono, true);
        const bool vigente = !BoletoAnulado && !BoletoDevuelto;
        // Unlike an open ticket, an open pass is asked about directly, with no check of route and
        // Calidad.
        if (campo("EsAbierto").trimmed() == u"1" && vigente)
            Poner(fila, C::EsAbierto,
                  Preguntar(QStringLiteral("El abono es Abierto, desea confirmarlo al embarcar ? "))
                      ? QStringLiteral("1")
                      : QStringLiteral("0"));
        Poner(fila, C::Vendido, campo("Vendido"));
        Poner(fila, C::EsAbono, campo("EsAbono"));
        Poner(fila, C::AbonoEstado, campo("AbonoEstado"));
        // The question is put only for a service still to depart: a coupon entered for tomorrow
        // asks, one for yesterday does not. LiberarButaca holds the answer.
        if (vigente && !campo("Servicio").trimmed().isEmpty() && !BoletoEsSeguro && I::Posterior(campo("FechaServicio")))
            LiberarButaca = Preguntar(
                QStringLiteral("El abono está ingresado para una fecha diferente al seleccionado\n\n"
                               "Desea liberar la butaca original, cuando se guarden los datos ?"));
    }
    FilaAceptada = PuedeAgregarFila = true;
    ConfigurarCombosFila(fila);
    FormatearFila(fila);
    g->SetReDraw(redibujar);
}

// Shared by both checks, with nombre opening the messages and abono leaving out BoletoIVM and the
// service cell. Besides filling the row it sets the void, returned and EsSeguro flags, which the
// caller reads straight afterwards and MarcarEmbarcado reads when the row is marked.
void frmBoletosEmbarcados::LlenarFila(int fila, const ClsAplicacion& app, const QString& nombre, bool abono)
{
    namespace I = frmBoletosEmbarcados_VerificacionInterno;
    const auto campo = [&app](const char* columna) { return I::Campo(app, columna); };
    const auto si = [&](const char* columna) { return campo(columna).trimmed() == u"1"; };
    Poner(fila, C::Origen, campo("Origen"));
    Poner(fila, C::Destino, campo("Destino"));
    Poner(fila, C::Importe, campo("Importe"));
    if (!I::SinFecha(campo("FechaVenta")))
        Poner(fila, C::FechaVenta, campo("FechaVenta"));
    Poner(fila, C::Butaca, campo("Asiento"));
    Poner(fila, C::Remota, campo("Remota"));
    Poner(fila, C::IVM, campo("IVM"));
    if (!abono)
        BoletoIVM = si("IVM");
    Poner(fila, C::Calidad, campo("Calidad"));
    if (si("Existente")) {
        Poner(fila, C::Existente, QStringLiteral("1"));
        if (!abono)
            Poner(fila, C::Servicio, campo("Servicio"));
    }
    // The answer's "Embarcado" goes into HD_Ingresar, not into the mark column, so a filled row is
    // not boarded yet. MarcarEmbarcado overwrites it for the states it handles.
    Poner(fila, C::HD_Ingresar, campo("Embarcado"));
    Poner(fila, C::EsSeguro, campo("EsSeguro"));
    // Assigned both ways on each answer, so unlike the void and returned flags it needs no reset
    // by the caller.
    BoletoEsSeguro = si("EsSeguro");
    if (!I::SinFecha(campo("FechaServicio")))
        Poner(fila, C::FechaServicio, campo("FechaServicio"));
    // The messages do not stop the check: the row shows the state's colour.
    Poner(fila, C::Anulado, campo("Anulado"));
    if (si("Anulado")) {
        BoletoAnulado = true;
        FuncionesVarias::MostrarMensaje(nombre + QStringLiteral(" está anulado"));
    }
    Poner(fila, C::Devuelto, campo("Devuelto"));
    if (si("Devuelto")) {
        BoletoDevuelto = true;
        FuncionesVarias::MostrarMensaje(nombre + QStringLiteral(" está devuelto"));
    }
}

// Empties what the operator can choose or type and gives the combos back their lists and plain
// black text. The ticket, pass and coupon numbers are left alone, as is the mark. A row out of
// range is ignored.
void frmBoletosEmbarcados::LimpiarFila(int fila)
{
    vaSpread* g = grdEmbarcados;
    if (fila < 1 || fila > g->MaxRows())
        return;
    const bool redibujar = g->ReDraw();
    g->SetReDraw(false);
    const std::pair<C, const Lista*> listas[] = {{C::Empresa, &Empresas},   {C::Agencia, &Agencias},
                                                 {C::Origen, &Paradas},     {C::Destino, &Paradas},
                                                 {C::Calidad, &CalidadesButacas}, {C::EmpresaEmisoraExt, &Emisoras}};
    for (const auto& [c, lista] : listas) {
        // Origin and destination can only be picked from the stops; the other combos also accept
        // typed text.
        g->Celda(Col(c), fila)
            .SetCellType(TipoCelda::Combo)
            .SetTypeComboBoxList(lista->Celda)
            .SetTypeComboBoxEditable(c != C::Origen && c != C::Destino)
            .SetFontBold(false)
            .SetForeColor(QColor(0, 0, 0));
        Poner(fila, c, QString());
    }
    Poner(fila, C::Butaca, QString());
    Poner(fila, C::FechaVenta, QString());
    Poner(fila, C::Importe, QStringLiteral("0.00"));
    g->SetReDraw(redibujar);
}

// Compares the first three characters and returns the first entry that fits, or an empty text. A
// shorter code fits anywhere within those three: "12" finds "012" as well as "120", whichever
// comes first in the list.
QString frmBoletosEmbarcados::BuscarAgenciaLista(const QString& agencia) const
{
    const QString codigo = agencia.left(3);
    for (const QString& item : Agencias.Items)
        if (item.left(3).contains(codigo))
            return item;
    return QString();
}

// Works on the active row, not on one handed to it, so the caller must have the checked row
// active. It decides the seat release, fills the cells the row's state calls for, and then
// refreshes format, count and locks.
void frmBoletosEmbarcados::MarcarEmbarcado()
{
    using E = EstadoFilaEmbarcado;
    vaSpread* g = grdEmbarcados;
    const int fila = FilaSeleccionada();
    if (fila < 1)
        return;
    // Taken before any cell changes, since the branches below rewrite cells such as Inexistente
    // and HD_Ingresar and must go by the row as it was found.
    const E estado = ObtenerEstadoFila(fila);
    MarcarCambio();
    // The ticket's own service date decides the release, so it is read before the branches below
    // replace it with this departure.
    const QString fecha = FuncionesVarias::GrillaDatoLeer(g, Encabezado(C::FechaServicio), fila).value_or(QString());

    // The seat-release text; the formatting below turns "1" into the box.
    g->Celda(Col(C::LB), fila).SetCellType(TipoCelda::Edicion);
    if (MarcaManual) {
        Poner(fila, C::LB, QString());
        g->Celda(Col(C::LB), fila).SetLock(false);
    } else {
        const QDateTime cuando = Embarque::FechaDeCelda(fecha);
        // Example: a valid ticket for tomorrow's service gets "1", as its seat there would
        // otherwise stay taken; one for yesterday, or one with BoletoEsSeguro set, gets a blank.
        const bool liberar = !fecha.trimmed().isEmpty() && cuando.isValid() && cuando > RelojSistema::Ahora() &&
                             !BoletoEsSeguro && !BoletoAnulado && !BoletoDevuelto;
        Poner(fila, C::LB, liberar ? QStringLiteral("1") : QString());
    }

    // The cells are filled only on the first mark. Marking a boarded row again leaves its dates,
    // seat and amount as the operator has since entered them.
    if (Recortado(fila, C::Embarcado) != u"1") {
        Poner(fila, C::Embarcado, QStringLiteral("1"));
        const QString salida = Embarque::TextoDeCelda(Salida());
        const QString ahora = Embarque::TextoDeCelda(RelojSistema::Ahora());
        // The sale already exists, so "0" keeps the row out of the batches and its dates and
        // amount stay those of that sale.
        if (estado == E::VentaRemota || estado == E::VentaLocal) {
            Poner(fila, C::HD_Ingresar, QStringLiteral("0"));
        } else if (estado == E::AVender) {
            Poner(fila, C::FechaServicio, salida);
            if (!FilaEsAbono(fila)) {
                Poner(fila, C::FechaVenta, ahora);
                // Sold at the amount it was issued with; a ticket without one waits for the operator's.
                if (Importe::LeerO(Recortado(fila, C::Importe)).EsCero())
                    Poner(fila, C::Importe, QStringLiteral("0.00"));
            }
            // This is what EntraEnLotes looks for, so the next save sells the ticket or records
            // the coupon. A ticket left at "0.00" is stopped by ValidarFilas until an amount is
            // entered.
            Poner(fila, C::HD_Ingresar, QStringLiteral("1"));
            Poner(fila, C::Inexistente, QStringLiteral("0"));
        } else if (estado == E::Inexistente) {
            // Nothing is known of this number, so it gets this departure, the present time, and
            // zero for amount and seat. ValidarFilas will ask for an external issuer if other data
            // is missing.
            Poner(fila, C::FechaServicio, salida);
            Poner(fila, C::HD_Ingresar, QStringLiteral("0"));
            Poner(fila, C::FechaVenta, ahora);
            Poner(fila, C::Importe, QStringLiteral("0.00"));
            Poner(fila, C::Butaca, QStringLiteral("0"));
        }
    }
    FormatearFila(fila);
    // The count follows every mark, not only the next load.
    ContarEmbarcados();
    // Moves on to the next row, ready for another mark; the last row stays active.
    if (fila < g->MaxRows())
        g->SetActiveCell(std::max(g->ActiveCol(), 1), fila + 1);
    // Has to follow FormatearFila, because it recognises the rows to unlock by their background
    // colour.
    DesbloquearVentasABordo();
    // Comes last, so the Calidad column ends up locked even where the unlocked range takes it in.
    BloquearCalidades();
}

// The colour is the criterion: a row whose origin cell has the background of the reference label
// is opened for editing from origin to amount. If the row's colour and the label's stop matching,
// the operator can no longer enter the amount of a sale on boarding.
void frmBoletosEmbarcados::DesbloquearVentasABordo()
{
    vaSpread* g = grdEmbarcados;
    const QColor referencia = lblRefEmbarcadoVentaBoleto->palette().color(QPalette::Window);
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        if (g->Efectivo(Col(C::Origen), fila).fondo == referencia)
            g->Celdas(Col(C::Origen), fila, Col(C::Importe), fila).SetLock(false);
}

// Locks the whole column, whatever the state of each row. The test avoids a range from row 1 to
// row 0 on an empty grid.
void frmBoletosEmbarcados::BloquearCalidades()
{
    if (grdEmbarcados->MaxRows() > 0)
        grdEmbarcados->Celdas(Col(C::Calidad), 1, Col(C::Calidad), grdEmbarcados->MaxRows()).SetLock(true);
}
