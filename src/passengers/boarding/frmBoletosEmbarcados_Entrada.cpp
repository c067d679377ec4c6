// What the operator types at the door: ticket numbers, pass and coupon
// numbers against the company in the box, found in the list or added as new
// rows; the routing of every cell change to its check; the agency
// verification that turns a ticket into a sale on boarding; the searches for
// repeated numbers and the route and quality check of open tickets.
#include "frmBoletosEmbarcados.h"

#include "app/ClsAplicacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmBoletosEmbarcados_EntradaInterno {

// Empty text, decimals such as "12.5" and numbers too large for 64 bits all fail the conversion
// and count as not numeric.
bool EsNumero(const QString& texto)
{
    bool ok = false;
    texto.toLongLong(&ok);
    return ok;
}

// The questions of the agency verification: "Embarcados", the information icon, Yes and No.
bool PreguntarEmbarcados(const QString& texto)
{
    return Plataforma::MsgBox(texto, vb::vbYesNo | vb::vbInformation, QStringLiteral("Embarcados")) == vb::vbYes;
}

} // namespace frmBoletosEmbarcados_EntradaInterno
} // namespace

// Looks for the typed ticket under the company in the box. A row already boarded gives a message,
// a row not yet boarded is marked, and a ticket not in the list becomes a new row. Each way out
// selects the box again, so the next number can be typed over it.
void frmBoletosEmbarcados::BuscarBoletoIngresado()
{
    const QString numero = QString::number(fpBoleto->Valor());
    const QString empresa = cmbEmpresas->currentText().trimmed();
    for (int fila = 1; fila <= grdEmbarcados->MaxRows(); ++fila) {
        // The numbers are compared as text and the company must match too, since two companies may
        // use the same ticket number.
        if (Recortado(fila, C::Boleto) == numero && Recortado(fila, C::Empresa) == empresa) {
            // MarcarEmbarcado takes no row, so the active cell is put on the match before it is
            // called.
            grdEmbarcados->SetActiveCell(Col(C::Boleto), fila);
            if (FilaEmbarcada(fila)) {
                FuncionesVarias::MostrarMensaje(QStringLiteral("El boleto ") + numero + QStringLiteral(" ya fue embarcado"));
                SeleccionarBoleto();
                return;
            }
            MarcaManual = true;
            MarcarEmbarcado();
            SeleccionarBoleto();
            return;
        }
    }
    AgregarBoletoIngresado();
    SeleccionarBoleto();
}

// Puts the typed number in the row AgregarFila leaves last and runs the same check as an edit made
// by hand in the grid.
void frmBoletosEmbarcados::AgregarBoletoIngresado()
{
    AgregarFila();
    const int fila = grdEmbarcados->MaxRows();
    if (fila < 1)
        return;
    // The number is copied to the row before the box is set to 0; the other way round the row
    // would receive 0.
    Poner(fila, C::Boleto, QString::number(fpBoleto->Valor()));
    fpBoleto->SetValor(0);
    grdEmbarcados->SetActiveCell(Col(C::Boleto), fila);
    // The change handler is called directly, so CargarBoleto runs for the new row as it does for a
    // ticket typed in the list.
    grdEmbarcados_Change(Col(C::Boleto), grdEmbarcados->ActiveRow());
    if (FilaAceptada)
        MarcarEmbarcado();
}

// Works as BuscarBoletoIngresado does, but a pass is identified by three values: pass number,
// coupon number and company. Another coupon of the same pass is therefore a different row.
void frmBoletosEmbarcados::BuscarAbonoIngresado()
{
    const QString abono = QString::number(fpNumeroAbono->Valor());
    const QString cupon = QString::number(fpNumeroAbonoCupon->Valor());
    const QString empresa = cmbEmpresas->currentText().trimmed();
    for (int fila = 1; fila <= grdEmbarcados->MaxRows(); ++fila) {
        if (Recortado(fila, C::Abono) == abono && Recortado(fila, C::Cupon) == cupon &&
            Recortado(fila, C::Empresa) == empresa) {
            grdEmbarcados->SetActiveCell(Col(C::Abono), fila);
            if (FilaEmbarcada(fila)) {
                FuncionesVarias::MostrarMensaje(QStringLiteral("El abono ") + abono + QStringLiteral(" Cupon ") + cupon +
                                                QStringLiteral(" ya fue embarcado"));
                SeleccionarAbono();
                return;
            }
            MarcaManual = true;
            MarcarEmbarcado();
            SeleccionarAbono();
            return;
        }
    }
    AgregarAbonoIngresado();
    SeleccionarAbono();
}

void frmBoletosEmbarcados::AgregarAbonoIngresado()
{
    AgregarFila();
    const int fila = grdEmbarcados->MaxRows();
    if (fila < 1)
        return;
    // Pass and coupon are both written before grdEmbarcados_Change is called, because its pass
    // branch loads nothing until AbonoCuponNumericos finds a number in each.
    Poner(fila, C::Abono, QString::number(fpNumeroAbono->Valor()));
    fpNumeroAbono->SetValor(0);
    Poner(fila, C::Cupon, QString::number(fpNumeroAbonoCupon->Valor()));
    fpNumeroAbonoCupon->SetValor(0);
    grdEmbarcados->SetActiveCell(Col(C::Abono), fila);
    grdEmbarcados_Change(Col(C::Abono), grdEmbarcados->ActiveRow());
    // The seat of a pass is typed next, on the row that stays.
    const int activa = std::min(grdEmbarcados->ActiveRow(), grdEmbarcados->MaxRows());
    if (activa >= 1)
        grdEmbarcados->SetActiveCell(Col(C::Butaca), activa);
    if (FilaAceptada)
        MarcarEmbarcado();
}

void frmBoletosEmbarcados::SeleccionarBoleto()
{
    fpBoleto->selectAll();
    fpBoleto->setFocus();
}

// Both boxes get their text selected, but the focus ends on the pass number, where the next entry
// begins.
void frmBoletosEmbarcados::SeleccionarAbono()
{
    fpNumeroAbonoCupon->selectAll();
    fpNumeroAbono->selectAll();
    fpNumeroAbono->setFocus();
}

// Sends an edited cell to the check of its column and then recounts. Columns without a branch,
// such as the amount, go straight to the count. The checks may rewrite other cells of the row or,
// through VerificarAgencia, call QuitarEmbarcado.
void frmBoletosEmbarcados::grdEmbarcados_Change(int columna, int fila)
{
    // While Cargando is set, cells are being filled by the program, and treating that as edits
    // would mark a change and run the checks for each of them.
    if (Cargando || fila < 1)
        return;
    MarcarCambio();
    const auto es = [&](C c) { return columna == Col(c); };
    if (es(C::Empresa)) {
        // The text is completed to a list item, or emptied, before VerificarAgencia reads it, so
        // the server is asked about a full company name and not a fragment.
        ValidarEmpresa(fila);
        VerificarAgencia(fila, C::Empresa);
    } else if (es(C::Agencia)) {
        ValidarAgencia(fila);
        VerificarAgencia(fila, C::Agencia);
    } else if (es(C::Origen)) {
        ValidarParada(fila, C::Origen);
    } else if (es(C::Destino)) {
        ValidarParada(fila, C::Destino);
    } else if (es(C::Butaca)) {
        // A pass has its seat coloured, red for 0; a ticket has its quality looked up from the
        // seat.
        if (FilaEsAbono(fila))
            ColorearButacaAbono(fila);
        else
            ValidarButaca(fila);
    } else if (es(C::Boleto)) {
        CargarBoleto(fila);
        if (FilaAceptada)
            MarcarEmbarcado();
    } else if (es(C::FechaVenta)) {
        ValidarFechaVenta(fila);
    } else if (es(C::FechaServicio)) {
        ValidarFechaServicio(fila);
    } else if (es(C::Abono) || es(C::Cupon)) {
        // While one number of the pair is missing nothing is loaded. The load starts with
        // whichever of the two cells completes it.
        if (AbonoCuponNumericos(fila)) {
            CargarAbono(fila);
            if (FilaAceptada)
                MarcarEmbarcado();
        }
    } else if (es(C::Calidad)) {
        // The quality sets the amount on passes; on a ticket this edit leads to no fare lookup.
        if (FilaEsAbono(fila))
            AsignarTarifaCalidad(fila);
    }
    // An amount typed, a row made a sale on board: the counts under the list follow.
    ContarEmbarcados();
}

bool frmBoletosEmbarcados::AbonoCuponNumericos(int fila) const
{
    namespace I = frmBoletosEmbarcados_EntradaInterno;
    return I::EsNumero(Recortado(fila, C::Abono)) && I::EsNumero(Recortado(fila, C::Cupon));
}

// Asks the server about the company, agency and ticket of a row and lets the operator accept or
// refuse the outcome. Accepting writes the three cells that ObtenerEstadoFila later reads to
// classify the row; refusing calls QuitarEmbarcado. Pass rows are not verified.
void frmBoletosEmbarcados::VerificarAgencia(int fila, C columna)
{
    namespace I = frmBoletosEmbarcados_EntradaInterno;
    if (FilaEsAbono(fila))
        return;
    const QString empresa = Texto(fila, C::Empresa);
    const QString agencia = Texto(fila, C::Agencia);
    const QString boleto = Texto(fila, C::Boleto);
    // An agency cannot be verified without its company, so the operator is asked for one and the
    // server is not called.
    if (empresa.isEmpty() && !agencia.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida "));
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    Llamada verifica(QStringLiteral("Boletos_Embarcados_Agencia_Verifica"));
    // The parameters go in this order, and the last one is the heading of the edited column, which
    // tells the procedure whether the company or the agency changed.
    verifica.Texto(empresa).Texto(agencia).Texto(boleto).Texto(Encabezado(columna));
    // If the query fails or returns no row, the ticket keeps its state and no question is asked.
    if (!app.ConsultarSQL(verifica) || app.cantidad() < 1)
        return;
    app.MoveFirst();
    const int error = app.Campo(QStringLiteral("Error")).trimmed().toInt();
    const QString mensaje = app.Campo(QStringLiteral("Mensaje"));
    // A positive Error comes with the server's own message in the question. Accepting it keeps the
    // ticket as nonexistent with nothing to enter: HD_Ingresar "0", Inexistente "1", Remota "0".
    if (error > 0) {
        if (I::PreguntarEmbarcados(mensaje + QStringLiteral(" Desea continuar ? "))) {
            Poner(fila, C::HD_Ingresar, QStringLiteral("0"));
            Poner(fila, C::Inexistente, QStringLiteral("1"));
            Poner(fila, C::Remota, QStringLiteral("0"));
        } else {
            QuitarEmbarcado();
        }
    } else if (I::PreguntarEmbarcados(QStringLiteral(" El boleto será vendido, Desea continuar ? "))) {
        // Accepting the sale also sets Inexistente to "1"; what sets it apart from the case above
        // is HD_Ingresar "1" together with Remota "2".
        Poner(fila, C::HD_Ingresar, QStringLiteral("1"));
        Poner(fila, C::Inexistente, QStringLiteral("1"));
        Poner(fila, C::Remota, QStringLiteral("2"));
    } else {
        QuitarEmbarcado();
    }
}

// Tells whether another row holds this ticket for the company chosen in the box. The row given is
// skipped, since it would otherwise match itself.
bool frmBoletosEmbarcados::BoletoRepetido(const QString& boleto, int fila) const
{
    const QString numero = boleto.trimmed();
    const QString empresa = cmbEmpresas->currentText();
    for (int otra = 1; otra <= grdEmbarcados->MaxRows(); ++otra)
        if (otra != fila && Recortado(otra, C::Boleto) == numero && Recortado(otra, C::Empresa) == empresa)
            return true;
    return false;
}

// Both numbers have to agree: pass 100 with coupon 1 and pass 100 with coupon 2 are not repeats of
// each other.
bool frmBoletosEmbarcados::AbonoRepetido(const QString& abono, const QString& cupon, int fila) const
{
    // Every other row with the pass and coupon is looked at: a same-numbered
    // row of another company does not hide one of the chosen company.
    const QString numero = abono.trimmed();
    const QString numeroCupon = cupon.trimmed();
    const QString empresa = cmbEmpresas->currentText();
    for (int otra = 1; otra <= grdEmbarcados->MaxRows(); ++otra)
        if (otra != fila && Recortado(otra, C::Abono) == numero && Recortado(otra, C::Cupon) == numeroCupon &&
            Recortado(otra, C::Empresa) == empresa)
            return true;
    return false;
}

void frmBoletosEmbarcados::BuscarValidacionesEmpresa(const QString& empresa)
{
    // A company without a record of its own is checked by nothing, not by
    // the switches of the company looked up before it.
    ValidaCalidad = ValidaSentido = ValidaParada = false;
    for (const ValidacionEmpresa& v : Validaciones) {
        if (v.Empresa == empresa) {
            ValidaCalidad = v.ValidaCalidad;
            ValidaSentido = v.ValidaSentido;
            ValidaParada = v.ValidaParada;
            return;
        }
    }
}

// Checks an open ticket against the service as far as the company's switches ask. The tests form
// one chain, so the operator sees the first mismatch and not a series of messages. With all three
// switches off the ticket passes.
bool frmBoletosEmbarcados::ValidarRecorridoCalidad(const QString& empresa, const QString& origen,
                                                   const QString& destino, const QString& calidad)
{
    // The switches are shared members, so they must be loaded for this company before the tests
    // below read them.
    BuscarValidacionesEmpresa(empresa);
    QString mensaje;
    // The quality is compared ignoring case, while the stops in the tests below must match
    // exactly.
    if (ValidaCalidad && !CalidadesServicio.contains(calidad, Qt::CaseInsensitive))
        mensaje = QStringLiteral("No Coincide la Calidad en el Servicio Seleccionado.");
    else if (ValidaSentido && origen != OrigenServicio)
        mensaje = QStringLiteral("No Coincide el Origen en el Servicio Seleccionado.");
    else if (ValidaSentido && destino != DestinoServicio)
        mensaje = QStringLiteral("No Coincide el Destino en el Servicio Seleccionado.");
    else if (ValidaParada && OrigenServicio != origen && OrigenServicio != destino)
        mensaje = QStringLiteral("No Coincide el Origen en el Servicio Seleccionado.");
    else if (ValidaParada && DestinoServicio != origen && DestinoServicio != destino)
        mensaje = QStringLiteral("No Coincide el Destino en el Servicio Seleccionado.");
    if (mensaje.isEmpty())
        return true;
    FuncionesVarias::MostrarMensaje(mensaje);
    return false;
}
