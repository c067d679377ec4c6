/*
 * Spreads the authorised total of a voucher over other vouchers pending settlement and lets the
 * user change which ones take a share. Form_Load reads the figures and rows and makes a first
 * distribution; each click then ticks or unticks a row. Throughout, m_restante holds the part of
 * the authorised total not yet assigned, and it must move together with the deductions in the
 * grid. Seleccionar sends the ticked rows and, once they are accepted, sets Exito and hides the
 * window so that the caller can read the result.
 */
#include "frmReintegrosVerificaARendir.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "staffpay/vouchers/GrillaVales.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/fpCurrency.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmReintegrosVerificaARendir::frmReintegrosVerificaARendir(QWidget* padre)
    : Ventana(padre, QStringLiteral("Reintegros Pendientes de Rendir"))
{
    auto* fraReintegro = Control<QGroupBox>("fraReintegro");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblReintegro = Control<QLabel>("lblReintegro");
    lblAsignado = Control<QLabel>("lblAsignado");
    fpTotalAutorizado = Control<fpCurrency>("fpTotalAutorizado");
    fpNoAutorizado = Control<fpCurrency>("fpNoAutorizado");
    fpARendir = Control<fpCurrency>("fpARendir");
    fpTotal = Control<fpCurrency>("fpTotal");
    // These four are for display. Autorizado reads its figure back from one of them, so an edit by
    // hand would upset the distribution.
    for (fpCurrency* f : {fpTotalAutorizado, fpNoAutorizado, fpARendir, fpTotal})
        f->setReadOnly(true);
    auto* fraPendientes = Control<QGroupBox>("fraPendientes", QStringLiteral("Reintegros Pendientes a Rendir"));
    grdReintegros = Control<vaSpread>("grdReintegros");
    grdReintegros->SetMaxRows(0);
    grdReintegros->SetMaxCols(0);
    cmdSeleccionar = Control<QPushButton>("cmdSeleccionar", QStringLiteral("&Seleccionar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(fraReintegro, F::Campos({{"Empresa", lblEmpresa, "Reintegro Nro.", lblReintegro},
                                      {"Asignado a", F::Control(lblAsignado).Ocupa(3)},
                                      {"Autorizado", fpTotalAutorizado, "No Autorizado", fpNoAutorizado},
                                      {"A Rendir", fpARendir, "Total", fpTotal}}));
    F::Poner(fraPendientes, F::Columna({F::Control(grdReintegros).Estira(1)}));
    F::Poner(this, F::Columna({fraReintegro, F::Control(fraPendientes).Estira(1), F::Botones({}, {cmdSeleccionar, cmdCancelar})}));
    resize(820, 480);
    // The column is ignored: a click anywhere in a row switches its tick.
    connect(grdReintegros, &vaSpread::Click, this, [this](int, int fila) { AlternarFila(fila); });
    connect(cmdSeleccionar, &QPushButton::clicked, this, &frmReintegrosVerificaARendir::Seleccionar);
    // Hides instead of ending the entry with a batch; the deductions ticked so far are simply not
    // sent.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Exito = false;
        hide();
    });
    // A choice of vouchers for the caller: the rows ticked are its answer, not work to keep.
    NoSonCambios({grdReintegros});
}

// Takes three result sets in sequence: the total pending, the voucher's own data, and the rows of
// the grid. The early exits still return true, so loading counts as done even with nothing to
// show.
bool frmReintegrosVerificaARendir::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada pendiente = Llamada(QStringLiteral("Personal_Reintegros_Pendiente_Rendicion"))
                                  .Texto(Empresa)
                                  .Texto(Reintegro)
                                  .Texto(EmpresaLegajo)
                                  .Texto(Legajo);
    // No row, or an Error field equal to "0", ends the load here. The remaining result sets are
    // stepped through first, so none is left pending for the next query.
    if (!app.ConsultarSQLMR(false, pendiente, false) || app.Campo(QStringLiteral("Error")).trimmed() == QLatin1String("0")) {
        while (app.HayMasResultados())
            ;
        return true;
    }
    // Has to be read before moving on, because the next result set replaces the current row.
    m_pendiente = Importe::LeerO(app.Campo(QStringLiteral("MontoPendiente")));
    if (!app.HayMasResultados() || !app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        while (app.HayMasResultados())
            ;
        return true;
    }
    lblEmpresa->setText(app.Campo(QStringLiteral("Empresa")));
    lblReintegro->setText(app.Campo(QStringLiteral("Numero")));
    lblAsignado->setText(u'(' + app.Campo(QStringLiteral("Emp Legajo")) + u'/' + app.Campo(QStringLiteral("Legajo")) + QStringLiteral(") ")
                         + app.Campo(QStringLiteral("Personal")));
    // Amounts pass from the answer to the controls in ten-thousandths, so 12.50 crosses as 125000
    // and no decimal fraction is rounded on the way.
    fpTotalAutorizado->SetDiezmilesimos(Importe::LeerO(app.Campo(QStringLiteral("Autorizado"))).Diezmilesimos());
    fpNoAutorizado->SetDiezmilesimos(Importe::LeerO(app.Campo(QStringLiteral("No Autorizado"))).Diezmilesimos());
    fpARendir->SetDiezmilesimos(Importe::LeerO(app.Campo(QStringLiteral("A Rendir"))).Diezmilesimos());
    fpTotal->SetDiezmilesimos(Importe::LeerO(app.Campo(QStringLiteral("Total"))).Diezmilesimos());
    if (app.HayMasResultados())
        app.CargarSQLMR(grdReintegros, false, true, Sentencia::Pendiente(), false);
    while (app.HayMasResultados())
        ;
    vaSpread* g = grdReintegros;
    // Column numbers are kept because Distribuir, AlternarFila and Seleccionar work with them
    // later. The tick column is the one whose heading is a single space.
    m_colNumero = GrillaVales::Columna(g, "Numero");
    m_colPendiente = GrillaVales::Columna(g, "Pendiente");
    m_colMarca = GrillaVales::Columna(g, " ");
    m_colDescontar = GrillaVales::Columna(g, "A Descontar");
    const int aRendir = GrillaVales::Columna(g, "A Rendir");
    const int pagoFecha = GrillaVales::Columna(g, "Pago Fecha");
    // Raises narrow columns to a minimum of 8 and leaves wider ones alone.
    for (int k : {aRendir, m_colPendiente})
        if (k > 0)
            g->SetColWidth(k, std::max(g->ColWidth(k), 8.0));
    if (m_colDescontar > 0)
        g->SetColWidth(m_colDescontar, std::max(g->ColWidth(m_colDescontar), 11.0));
    if (g->MaxRows() > 0) {
        // Centres the block from the number to the payment date, provided both were found in that
        // order.
        if (m_colNumero > 0 && pagoFecha >= m_colNumero)
            g->Celdas(m_colNumero, 1, pagoFecha, g->MaxRows()).SetTypeHAlign(AlineacionH::Centro);
        if (m_colDescontar > 0)
            g->Celdas(m_colDescontar, 1, m_colDescontar, g->MaxRows()).SetFontBold(true);
    }
    g->SetOperationMode(ModoOperacion::SeleccionSimple);
    // Comes last, as it needs the authorised total, the rows and the column numbers to be in
    // place.
    Distribuir();
    return true;
}

Importe frmReintegrosVerificaARendir::Autorizado() const
{
    return fpTotalAutorizado->Monto();
}

// Assigns the authorised total from the top row down until it runs out. With 100 authorised and
// rows pending 60, 30, 50 and 20, the deductions are 60, 30 and 10, and the fourth row stays
// unticked.
void frmReintegrosVerificaARendir::Distribuir()
{
    m_restante = Autorizado();
    for (int f = 1; f <= grdReintegros->MaxRows() && m_restante > Importe(); ++f) {
        const Importe pendiente = GrillaVales::Monto(grdReintegros, m_colPendiente, f);
        grdReintegros->SetText(m_colDescontar, f, std::min(pendiente, m_restante).Texto());
        grdReintegros->SetText(m_colMarca, f, QStringLiteral("1"));
        // Held at zero: in the third row of that example 10 - 50 would leave -40, and later ticks
        // would start from a negative remainder.
        m_restante = std::max(m_restante - pendiente, Importe());
    }
}

// Unticking returns the row's deduction to the remainder; ticking takes from it the lesser of what
// the row owes and what is left. The sum of deductions and remainder therefore stays equal to the
// authorised total.
void frmReintegrosVerificaARendir::AlternarFila(int fila)
{
    // Drops clicks on the heading, which lies outside rows 1 to MaxRows, and clicks made when the
    // tick column was not found.
    if (fila < 1 || fila > grdReintegros->MaxRows() || m_colMarca < 1)
        return;
    const QString marca = grdReintegros->GetText(m_colMarca, fila).trimmed();
    // A mark other than blank or "0" counts as ticked.
    if (marca != QLatin1String("0") && !marca.isEmpty()) {
        grdReintegros->SetText(m_colMarca, fila, QStringLiteral("0"));
        // The deduction must be read before the next line blanks its cell, or nothing would be
        // returned.
        m_restante += GrillaVales::Monto(grdReintegros, m_colDescontar, fila);
        grdReintegros->SetText(m_colDescontar, fila, QString());
        return;
    }
    // With nothing left to assign the row stays unticked; another has to be released first.
    if (m_restante.EsCero())
        return;
    // With 60 left, a row pending 80 takes 60 and leaves 0, while one pending 25 takes 25 and
    // leaves 35.
    const Importe pendiente = GrillaVales::Monto(grdReintegros, m_colPendiente, fila);
    grdReintegros->SetText(m_colMarca, fila, QStringLiteral("1"));
    grdReintegros->SetText(m_colDescontar, fila, std::min(pendiente, m_restante).Texto());
    m_restante = std::max(m_restante - pendiente, Importe());
}

void frmReintegrosVerificaARendir::Seleccionar()
{
    // A remainder is refused just when the authorised total falls short of what is pending. With
    // 100 authorised against 160 pending, 10 unassigned blocks the way; with 200 against 160 the
    // leftover is accepted, as there is not enough debt to absorb it.
    if (Autorizado() < m_pendiente && !m_restante.EsCero()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe cancelar el Total Autorizado."));
        return;
    }
    // Locked while the batch is built and sent, so the ticks cannot change and the button cannot
    // start a second one.
    grdReintegros->setEnabled(false);
    cmdSeleccionar->setEnabled(false);
    // The marked deductions go as one batch, all or nothing: a refused one
    // records none, and the window stays as the user left it.
    ClsAplicacion& app = *Aplicacion();
    LoteLlamadas lote;
    // One call per ticked row, carrying that voucher's number and the deduction shown beside it.
    for (int f = 1; f <= grdReintegros->MaxRows(); ++f)
        if (GrillaVales::Marcada(grdReintegros, m_colMarca, f))
            lote << Llamada(QStringLiteral("Personal_Reintegros_Ajuste_Rendicion_Pendiente"))
                        .Texto(Empresa)
                        .Texto(Reintegro)
                        .Texto(Agencia)
                        .Texto(EmpresaLegajo)
                        .Texto(Legajo)
                        .Texto(app.Usuario)
                        .Texto(GrillaVales::Texto(grdReintegros, m_colNumero, f))
                        .Texto(GrillaVales::Monto(grdReintegros, m_colDescontar, f).Texto());
    // With no row ticked there is nothing to send, and the window ends as a success without
    // recording a deduction.
    if (!lote.Vacio()) {
        // A failed batch was shown by the driver already.
        const QList<RespuestaGrabacion> respuestas = RespuestaGrabacion::GrabarLote(app, lote);
        const RespuestaGrabacion* rechazada = RespuestaGrabacion::PrimeraRechazada(respuestas);
        if (rechazada)
            FuncionesVarias::MostrarMensaje(QStringLiteral("Error: ") + QString::number(rechazada->Codigo()) + QStringLiteral(" - ")
                                            + rechazada->Mensaje());
        // An empty list of answers means the batch itself failed; otherwise one refusal is enough.
        // Either way the controls are released with the ticks and deductions untouched, ready for
        // another attempt.
        if (respuestas.isEmpty() || rechazada) {
            grdReintegros->setEnabled(true);
            cmdSeleccionar->setEnabled(true);
            return;
        }
    }
    // Set before hiding, so the answer is already there when the caller carries on.
    Exito = true;
    hide();
}

ZOLM_VENTANA(frmReintegrosVerificaARendir)

#include "moc_frmReintegrosVerificaARendir.cpp"
