// One voucher's money from the crew assignment to the trip closing on the
// demo database, as the office works it: assigned to driver 1 of a service,
// printed and paid at the Retiro counter from the voucher list, counted by
// the cash hub, the cash movements and the cash-box closing, preliminary and
// final, settled with two receipts and its trip closed; the driver's current
// account shows each step with a balance that never dips between the payment
// and its settlement. A movement typed in the hub's entry reaches the
// closing and its printout at its time. A demo voucher already paid reaches
// the trip closing from the list too.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "Pruebas.h"
#include "Usuario.h"
#include "../operations/VentanasDeCaja.h"
#include "../staffpay/ValesDePrueba.h"
#include "operations/cash/frmCaja.h"
#include "operations/cash/frmCajaMovimientos.h"
#include "operations/cash/frmTraficoCaja.h"
#include "platform/CuadroCombo.h"
#include "pricing/accounts/frmAgenciasCtaCteAlta.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/closing/frmReintegrosCierreVuelta.h"
#include "staffpay/reimbursements/frmReintegrosAsignar.h"
#include "staffpay/settlements/frmPersonalCtaCte2.h"
#include "staffpay/settlements/frmRendicionDeReintegrosMultiple.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "staffpay/vouchers/frmReintegrosServicio.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"

namespace {
namespace tst_CaminoDelDineroInterno {

// Reads the text a grid cell shows, finding the column by its name, so the checks survive a change
// in column order. The grid counts rows and columns from 1 and the Qt model from 0, hence the two
// subtractions. A column that is not found gives an empty string, the same as a blank cell, so a
// check that expects an empty text cannot tell the two apart.
QString Mostrado(const vaSpread* g, const char* columna, int fila)
{
    QString nombre = QString::fromUtf8(columna);
    const int col = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    return col < 1 ? QString() : g->model()->index(fila - 1, col - 1).data().toString();
}

// Returns the first row, counted from 1, whose trimmed cell equals the text, or 0 when there is
// none. Callers must check for more than 0 before they read other columns of that row. Only the
// cell is trimmed, so the text has to come without blanks around it.
int FilaCon(const vaSpread* g, const char* columna, const QString& texto)
{
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (Mostrado(g, columna, f).trimmed() == texto)
            return f;
    return 0;
}

// Types the range as a user would and leaves each field with Tab, so the window receives the
// values through its own editing path. The chain stops at the first step that fails and returns
// false.
bool Fechas(fpDateTime* desde, fpDateTime* hasta, const QDate& d, const QDate& h)
{
    return Usuario::EscribirSobre(desde, d.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab()
        && Usuario::EscribirSobre(hasta, h.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab();
}

// The voucher list searched by one number, paid ones shown or not.
std::unique_ptr<frmReintegrosServicio> Lista(ValesDePrueba& b, const QString& numero, bool pagados)
{
    // Gives back the window with its only row clicked, ready for the buttons that act on the
    // chosen voucher, or null if any step on the way failed. Callers must test the pointer before
    // using it.
    auto w = std::make_unique<frmReintegrosServicio>();
    w->TipoConsulta = frmReintegrosServicio::Busqueda;
    w->ServicioEmpresa = QStringLiteral("ZOL");
    w->Agencia = QStringLiteral("RET001");
    // The window keeps a pointer to the fixture's report control, so the fixture has to outlive
    // the window; the tests declare it first for that reason.
    w->ObjetoCrystal = &b.reporte;
    // The same number goes into both ends of the range, so exactly one row must come back; none or
    // several count as a failure. The box for paid vouchers is pressed, not set, which works
    // because the window is new on each call.
    if (!w->Cargar() || !Usuario::Mostrar(w.get()) || !Usuario::Escribir(w->fpReintegroDesde, numero) || !Usuario::Tab()
        || !Usuario::Escribir(w->fpReintegroHasta, numero) || !Usuario::Tab()
        || (pagados && !Usuario::Pulsar(w->chkMostrarPagados)) || !Usuario::Pulsar(w->cmdBuscar)
        || w->grdReintegros->MaxRows() != 1 || !Usuario::ClicCelda(w->grdReintegros, 2, 1))
        return nullptr;
    return w;
}

} // namespace tst_CaminoDelDineroInterno
} // namespace

// Every test builds its own fixture and works the real windows through simulated typing and
// clicks, then checks the result twice: in what other windows show and in the tables. Cash totals
// are compared as differences between two readings of the closing, so movements the demo already
// holds do not matter. A modal window is scripted before the press that opens it, because that
// press does not return until the window is closed.
class PruebaCaminoDelDinero : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt runs this before each test and again before each data row, so answers and texts left by
    // one row cannot reach the next.
    void init() { Pruebas::LimpiarGanchos(); }

    // A paid voucher with 3,000.00 to account for, settled at the Retiro counter as typed into its items: the
    // cash the driver hands back enters the agency's cash, what the items exceed the pending amount by leaves
    // it, each as a movement of the settlement's own batch that its message names; the hub lists them and the
    // clerk's cash-box closing counts them. Receipts alone move no cash.
    void laRendicionMueveLaCaja_data()
    {
        QTest::addColumn<QString>("efectivo");     // the cash item, empty for none
        QTest::addColumn<QString>("comprobante");  // the receipt item of tolls
        QTest::addColumn<QString>("egreso");       // what leaves the cash, empty for nothing
        // 300 + 500 = 800 stays below the 3,000 pending: one movement of 300 enters the cash and
        // nothing leaves it.
        QTest::newRow("efectivo y un comprobante") << "300" << "500" << "";
        // No cash item at all, so the settlement must add no row to the cash movements.
        QTest::newRow("solo un comprobante") << "" << "500" << "";
        // 1,000 + 2,500.50 = 3,500.50, which is 500.50 over the 3,000 pending: 1,000 enters,
        // 500.50 leaves, and the cash rises by 499.50.
        QTest::newRow("con excedente") << "1000" << "2500.5" << "500.50";
    }
    void laRendicionMueveLaCaja()
    {
        namespace I = tst_CaminoDelDineroInterno;
        using R = frmRendicionDeReintegrosMultiple;
        QFETCH(QString, efectivo);
        QFETCH(QString, comprobante);
        QFETCH(QString, egreso);
        ValesDePrueba b;
        const QDate hoy = RelojSistema::Hoy();
        // The pending amount must be exactly 3,000 because the excess expected in the third data
        // row is worked out from it. Ordering by number makes the choice repeatable.
        const QString n = b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'P' "
                                                 "AND ARendir - Rendido = 3000 ORDER BY Numero LIMIT 1"));
        QVERIFY2(!n.isEmpty(), "the demo has no paid voucher of ZOL with 3,000.00 to settle");
        const QString movimientos = QStringLiteral("SELECT count(*) FROM Agencias_CtaCte");
        // Counts the whole table, not just this voucher's rows, so a stray movement under any
        // other type or comment is noticed too.
        const int antes = b.Cuenta(movimientos);
        // The reading before the settlement; the checks at the end subtract it from a second one.
        const VentanasDeCaja::Totales caja = VentanasDeCaja::Preliminar(b.app, QStringLiteral("RET001"));
        // An empty column of the data row is read as a zero amount, and the EsCero tests below use
        // that to decide which movements are expected.
        const Importe entra = Importe::LeerO(efectivo), sale = Importe::LeerO(egreso);
        const Importe total = entra + Importe::LeerO(comprobante);

        auto r = std::make_unique<R>();
        r->Empresa = QStringLiteral("ZOL");
        r->Reintegro = n;
        // Opened without the voucher list, the window has to be given the pending amount here; it
        // must match the amount the query asked for.
        r->FijarPendiente(QStringLiteral("3000"));
        r->ObjetoCrystal = &b.reporte;
        QVERIFY(r->Cargar());
        QVERIFY(Usuario::Mostrar(r.get()));
        vaSpread* g = r->grdRendiciones;
        int fila = 1;
        // The cash item takes row 1 and the receipt moves to a new row 2; without cash the receipt
        // uses row 1. Only the amount is typed for the cash, so this also checks that a fresh row
        // already stands for cash.
        if (!efectivo.isEmpty()) {
            QVERIFY(Usuario::EscribirEnCelda(g, R::ColImporte, fila, efectivo, QKeySequence(Qt::Key_Tab)));
            QVERIFY(Usuario::Pulsar(r->cmdAgregarItem));
            fila = 2;
        }
        QVERIFY(Usuario::EscribirEnCelda(g, R::ColTipo, fila, QStringLiteral("COMP"), QKeySequence(Qt::Key_Tab)));
        QVERIFY(Usuario::EscribirEnCelda(g, R::ColComprobante, fila, QStringLiteral("PE")));
        QVERIFY(Usuario::EscribirEnCelda(g, R::ColImporte, fila, comprobante, QKeySequence(Qt::Key_Tab)));
        QVERIFY(Usuario::EscribirEnCelda(g, R::ColComentario, fila, QStringLiteral("Peajes"), QKeySequence(Qt::Key_Tab)));
        QCOMPARE(r->fpTotal->Monto(), total);
        // Drops the texts shown so far, so that the messages checked below come from this
        // acceptance alone. It has to come before the answer is set up.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(r->cmdAceptar));
        QVERIFY(r->CabeceraId.toInt() > 0);

        // The movements of the batch, read from the table.
        const auto movimiento = [&](const char* tipo) {
            // Finds the movement by its type and by a comment that ends in the voucher's number,
            // and joins its fields with blanks. The part before the first blank is the movement's
            // number and the rest is compared as a whole; no movement gives an empty string. The
            // percent signs of the format and of the LIKE pattern survive arg, since no digit
            // follows them.
            return b.Valor(QStringLiteral("SELECT MovimientoId || ' ' || Agencia || ' ' || printf('%.2f', Importe) || ' ' || FormaPago "
                                          "|| ' ' || Usuario FROM Agencias_CtaCte WHERE Empresa = 'ZOL' AND Tipo = '%1' AND Comentario "
                                          "LIKE '%reintegro %2'").arg(QLatin1String(tipo), n));
        };
        const QString devuelto = movimiento("RDE"), excedente = movimiento("REX");
        // One new row for each amount that is not zero: 1, 0 and 2 rows for the three data rows.
        QCOMPARE(b.Cuenta(movimientos), antes + int(!entra.EsCero()) + int(!sale.EsCero()));
        // Both types are stored with a positive amount; whether the money enters or leaves depends
        // on the type, and the sign appears only in the closing.
        QCOMPARE(devuelto.section(u' ', 1), entra.EsCero() ? QString() : "RET001 " + entra.Mostrado(2, false) + " EFEC SUPERV");
        QCOMPARE(excedente.section(u' ', 1), sale.EsCero() ? QString() : "RET001 " + sale.Mostrado(2, false) + " EFEC SUPERV");
        // The expected message grows by one sentence for each movement really made, and each
        // sentence carries the number read from the table, so the text cannot name the wrong
        // movement.
        QString mensaje = "Se rindió el reintegro " + n + " por " + total.Mostrado() + ".";
        if (!entra.EsCero())
            mensaje += " El efectivo devuelto, " + entra.Mostrado() + ", entró en la caja de la agencia RET001 - Tráfico Retiro "
                       "(movimiento de caja " + devuelto.section(u' ', 0, 0) + ").";
        if (!sale.EsCero())
            mensaje += " El excedente, " + sale.Mostrado() + ", salió de la caja de la agencia RET001 - Tráfico Retiro "
                       "(movimiento de caja " + excedente.section(u' ', 0, 0) + ").";
        // Comparing the filtered texts with a list of one also fails when the message is shown
        // twice.
        QCOMPARE(Pruebas::TextosMostrados().filter(QStringLiteral("Se rindió")), QStringList{mensaje});

        // The hub lists them, the closing counts them.
        {
            frmTraficoCaja h;
            QVERIFY(Usuario::Mostrar(&h));
            QVERIFY(I::Fechas(h.fpFechaDesde, h.fpFechaHasta, hoy, hoy));
            QVERIFY(Usuario::Pulsar(h.cmdAgenciaBuscar));
            // Pairs each movement with the column it belongs in: money that enters stands under
            // Haber, money that leaves under Debe.
            for (const auto& [codigo, numero, columna, monto] :
                 {std::tuple{"RDE", devuelto.section(u' ', 0, 0), "Haber", entra},
                  std::tuple{"REX", excedente.section(u' ', 0, 0), "Debe", sale}}) {
                const int f = numero.isEmpty() ? 0 : I::FilaCon(h.grdCaja, "Orden", numero);
                // Works both ways: a movement that is expected must be listed, and for a zero
                // amount no number may have been found, which leaves the row at 0.
                QCOMPARE(f > 0, !monto.EsCero());
                if (f > 0) {
                    QCOMPARE(I::Mostrado(h.grdCaja, "Codigo", f), QLatin1String(codigo));
                    QCOMPARE(I::Mostrado(h.grdCaja, columna, f), monto.Mostrado());
                }
            }
        }
        const VentanasDeCaja::Totales despues = VentanasDeCaja::Preliminar(b.app, QStringLiteral("RET001"));
        QVERIFY(despues.leidos);
        // With the third data row the three differences are +1,000 for the cash handed back,
        // -500.50 for the excess and +499.50 for cash as a whole.
        QCOMPARE(despues.Tipo(QStringLiteral("EFEC"), QStringLiteral("RDE")) - caja.Tipo(QStringLiteral("EFEC"), QStringLiteral("RDE")), entra);
        QCOMPARE(despues.Tipo(QStringLiteral("EFEC"), QStringLiteral("REX")) - caja.Tipo(QStringLiteral("EFEC"), QStringLiteral("REX")), -sale);
        QCOMPARE(despues.Forma(QStringLiteral("EFEC")) - caja.Forma(QStringLiteral("EFEC")), entra - sale);
    }

    void unValeDeLaAsignacionAlCierreDeVuelta()
    {
        namespace I = tst_CaminoDelDineroInterno;
        ValesDePrueba b;
        const QDate hoy = RelojSistema::Hoy();
        // A demo service of Zolm Bus with its crew and no vouchers yet.
        const QString id = b.Valor(QStringLiteral(
            "SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'AC' AND Chofer1 IS NOT NULL AND Chofer2 IS NOT NULL"
            " AND Azafata IS NOT NULL AND Reintegros IN ('', 'P') AND PlantillaReintegros <> '' AND Recorrido IS NOT NULL"
            " AND NOT EXISTS (SELECT 1 FROM ServiciosTramosPersonal t WHERE t.ServicioId = Servicios.ServicioId"
            "                  AND t.Legajo NOT IN (Chofer1, Chofer2, Azafata))"
            " ORDER BY Fecha LIMIT 1"));
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL service on sale with its whole crew and a voucher template");
        // Its trip is back before it is closed: the service moved to arrive two hours ago.
        // (An hour more where the model's service of an earlier day leaves at that time.)
        const QString horas = b.Valor(QStringLiteral(
            "SELECT h + EXISTS (SELECT 1 FROM Servicios o WHERE o.Empresa = s.Empresa AND o.Servicio = s.Servicio "
            "AND o.Fecha = datetime(s.Fecha, '-' || h || ' hours')) FROM (SELECT Empresa, Servicio, Fecha, "
            "CAST((julianday(Llegada) - julianday(getdate())) * 24 AS INT) + 2 AS h FROM Servicios WHERE ServicioId = %1) s")
                                          .arg(id));
        // Departure and arrival move by the same number of hours, so the length of the trip stays
        // as it was. An empty result means the statement ran without an error.
        QCOMPARE(b.servidor.EjecutarSql(QStringLiteral("UPDATE Servicios SET Fecha = datetime(Fecha, '-%1 hours'), "
                                                       "Llegada = datetime(Llegada, '-%1 hours') WHERE ServicioId = %2")
                                            .arg(horas, id)),
                 QString());
        // Takes any SQL expression over the service, not just a column name. Both arguments are
        // replaced in one pass, so percent signs inside the expression, as in the strftime call
        // further down, are left alone.
        const auto campo = [&](const char* c) { return b.Valor(QStringLiteral("SELECT %1 FROM Servicios WHERE ServicioId = %2").arg(QLatin1String(c), id)); };
        const QString legajo = campo("Chofer1");
        // The driver's balance before anything is assigned, worked out from the tables and not
        // from the window under test: types marked as adding count as plus, the others as minus. A
        // driver without movements gives 0 through coalesce.
        const Importe saldoAntes = Importe::LeerO(b.Valor(QStringLiteral(
            "SELECT printf('%.2f', coalesce(sum(CASE WHEN m.Suma = '1' THEN c.Importe ELSE -c.Importe END), 0)) FROM Personal_CtaCte c "
            "JOIN Personal_Movimientos m ON m.Empresa = c.Empresa AND m.Codigo = c.Movimiento WHERE c.Empresa = 'ZOL' AND c.Legajo = ") + legajo));

        // Assigned: driver 1 only, with tolls to settle typed as the clerk types them.
        {
            frmReintegrosAsignar a;
            a.ServicioEmpresa = QStringLiteral("ZOL");
            a.ServicioCodigo = campo("Servicio");
            // Read after the service was moved, so the window gets the shifted departure; the
            // original one would no longer match the stored service.
            a.ServicioFecha = QDateTime::fromString(campo("strftime('%Y-%m-%d %H:%M', Fecha)"), QStringLiteral("yyyy-MM-dd HH:mm"));
            a.EmpresaC1 = a.EmpresaC2 = a.EmpresaAz = QStringLiteral("ZOL");
            a.LegajoC1 = legajo;
            a.LegajoC2 = campo("Chofer2");
            a.LegajoAz = campo("Azafata");
            a.HayValesAnteriores = true;
            QVERIFY(a.Cargar());
            QVERIFY(Usuario::Mostrar(&a));
            // The first panel is driver 1's. The other two are left untouched, so no voucher is
            // asked for the rest of the crew.
            auto& p = a.Paneles[0];
            QVERIFY(Usuario::Pulsar(p.chkGenerar));
            QVERIFY(Usuario::Completar(p.fpOtrosDesc, QStringLiteral("Peajes")));
            QVERIFY(Usuario::Escribir(p.fpOtrosImp, QStringLiteral("1500.25")) && Usuario::Tab());
            // Pressing toggles the box, so it is pressed only when it is not ticked yet; otherwise
            // the tolls would stop being an amount to settle.
            if (!p.chkOtrosARendir->isChecked())
                QVERIFY(Usuario::Pulsar(p.chkOtrosARendir));
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(a.cmdAceptar));
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabaron los reintegros con éxito"));
        }
        // The service had no vouchers before, so service and driver together are enough to find
        // the new one.
        const QString n = b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE ServicioId = %1 AND Legajo = %2").arg(id, legajo));
        QVERIFY(!n.isEmpty());
        const Importe autorizado = Importe::LeerO(b.Valor(QStringLiteral("SELECT printf('%.2f', TotalAutorizado) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n));
        // Only the tolls have to be accounted for. The authorised total may be higher, since the
        // voucher template can add items of its own, which is why the next check asks for at least
        // 1,500.25 and not for equality.
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.2f', ARendir) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n),
                 QStringLiteral("1500.25"));
        // Amounts are built in ten-thousandths: 15002500 stands for 1,500.25.
        QVERIFY(autorizado >= Importe::DeDiezmilesimos(15002500));
        // Taken after the assignment and before the payment, so the later difference holds the
        // payment alone.
        const VentanasDeCaja::Totales antes = VentanasDeCaja::Preliminar(b.app, QStringLiteral("RET001"));
        QVERIFY(antes.leidos);

        // Printed and paid at the counter.
        Pruebas::LimpiarGanchos();
        {
            auto w = I::Lista(b, n, false);
            QVERIFY(w);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdImprimir));
            QVERIFY(Usuario::ClicCelda(w->grdReintegros, 2, 1));
            QVERIFY(w->cmdPagar->isEnabled());
            // The counter pays the whole authorised amount, not just the part to be settled.
            QCOMPARE(w->lblTotal->text(), autorizado.Mostrado());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdPagar));
        }
        // The payment order is the number of the cash movement. It ties the voucher to the hub, to
        // the cash movements and, at the end, to the closing.
        const QString orden = b.Valor(QStringLiteral("SELECT PagoOrden FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n);
        QVERIFY(!orden.isEmpty());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se pagó 1 reintegro por ") + autorizado.Mostrado()
                                                        + QStringLiteral(" en la agencia RET001 - Tráfico Retiro (movimiento de caja ") + orden
                                                        + QStringLiteral(")."));

        // The hub, the cash movements and the closing count the payment.
        {
            frmTraficoCaja h;
            QVERIFY(Usuario::Mostrar(&h));
            QVERIFY(I::Fechas(h.fpFechaDesde, h.fpFechaHasta, hoy, hoy));
            QVERIFY(Usuario::Pulsar(h.cmdAgenciaBuscar));
            const int fila = I::FilaCon(h.grdCaja, "Orden", orden);
            QVERIFY(fila > 0);
            QCOMPARE(I::Mostrado(h.grdCaja, "Codigo", fila), QStringLiteral("R+"));
            QCOMPARE(I::Mostrado(h.grdCaja, "Debe", fila), autorizado.Mostrado());
            QCOMPARE(I::Mostrado(h.grdCaja, "Forma de Pago", fila).trimmed(), QStringLiteral("EFEC"));
            // The balance label must agree with the running balance of the last row.
            QCOMPARE(h.lblSaldo->text(), I::Mostrado(h.grdCaja, "Saldo", h.grdCaja->MaxRows()));
        }
        {
            frmCajaMovimientos m;
            m.Agencia = QStringLiteral("RET001");
            m.Empresa = QStringLiteral("ZOL");
            QVERIFY(m.Design());
            QVERIFY(Usuario::Mostrar(&m));
            QVERIFY(I::Fechas(m.fpFechaDesde, m.fpFechaHasta, hoy, hoy));
            QVERIFY(Usuario::Pulsar(m.chkTiposMovTodos));
            QVERIFY(Usuario::Pulsar(m.chkFormasPagoTodas));
            QVERIFY(Usuario::Pulsar(m.cmdBuscar));
            const int pago = I::FilaCon(m.grdMovimientos, "Orden", orden);
            QVERIFY(pago > 0);
            QCOMPARE(I::Mostrado(m.grdMovimientos, "Tipo", pago).trimmed(), QStringLiteral("R+"));
            QCOMPARE(I::Mostrado(m.grdMovimientos, "Forma Pago", pago).trimmed(), QStringLiteral("EFEC"));
            // This window puts the sign on the amount itself, so the payment is negative here,
            // while the hub shows it as a positive figure under Debe.
            QCOMPARE(Importe::LeerO(I::Mostrado(m.grdMovimientos, "Importe", pago)), -autorizado);
        }
        const VentanasDeCaja::Totales despues = VentanasDeCaja::Preliminar(b.app, QStringLiteral("RET001"));
        QVERIFY(despues.leidos);
        // Both the total of the payment's type and the total of cash must fall by exactly the
        // authorised amount; a difference between them would mean the payment was counted under
        // another type or form.
        QCOMPARE(despues.Tipo(QStringLiteral("EFEC"), QStringLiteral("R+")) - antes.Tipo(QStringLiteral("EFEC"), QStringLiteral("R+")), -autorizado);
        QCOMPARE(despues.Forma(QStringLiteral("EFEC")) - antes.Forma(QStringLiteral("EFEC")), -autorizado);

        // Settled in part with two receipts typed into the items, from the list.
        Pruebas::LimpiarGanchos();
        {
            // The voucher is paid by now, so the search has to include paid ones to find it.
            auto w = I::Lista(b, n, true);
            QVERIFY(w);
            QVERIFY(w->cmdRendir->isEnabled());
            // A failed check inside the script below returns only from the script, not from the
            // test. The flag is set near the script's end, so it stays false if the window never
            // opened or a step in it failed.
            bool rendido = false;
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmRendicionDeReintegrosMultiple"), [&](QWidget* v) {
                using R = frmRendicionDeReintegrosMultiple;
                auto* r = static_cast<R*>(v);
                vaSpread* g = r->grdRendiciones;
                QVERIFY(Usuario::Mostrar(r));
                // The pending amount comes from the list this time: it is the part to settle,
                // 1,500.25, with nothing settled yet.
                QCOMPARE(r->fpARendir->Monto(), Importe::DeDiezmilesimos(15002500));
                const struct {
                    const char* comprobante;
                    const char* importe;
                    const char* numero;
                } recibos[] = {{"PE", "600.25", "Ticket 0003-00045120"}, {"CO", "400", "Factura 0002-00000871"}};
                // The window opens with one empty row, so only the second receipt needs a new one.
                for (int f = 1; f <= 2; ++f) {
                    const auto& c = recibos[f - 1];
                    if (f > 1)
                        QVERIFY(Usuario::Pulsar(r->cmdAgregarItem));
                    QVERIFY(Usuario::EscribirEnCelda(g, R::ColTipo, f, QStringLiteral("COMP"), QKeySequence(Qt::Key_Tab)));
                    QVERIFY(Usuario::EscribirEnCelda(g, R::ColComprobante, f, QLatin1String(c.comprobante)));
                    QVERIFY(Usuario::EscribirEnCelda(g, R::ColImporte, f, QLatin1String(c.importe), QKeySequence(Qt::Key_Tab)));
                    QVERIFY(Usuario::EscribirEnCelda(g, R::ColComentario, f, QLatin1String(c.numero), QKeySequence(Qt::Key_Tab)));
                    QCOMPARE(g->GetText(R::ColTipo, f), QStringLiteral("COMP"));
                    // Only the code was typed; the cell must now show the code, a blank and more
                    // text, which proves the entry was recognised.
                    QVERIFY2(g->GetText(R::ColComprobante, f).startsWith(QLatin1String(c.comprobante) + u' '), qPrintable(g->GetText(R::ColComprobante, f)));
                }
                // 600.25 + 400 = 1,000.25, which leaves 500.00 of the voucher unsettled.
                QCOMPARE(r->fpTotal->Monto(), Importe::DeDiezmilesimos(10002500));
                QVERIFY(Usuario::Pulsar(r->cmdAceptar));
                rendido = !r->CabeceraId.isEmpty();
                // The window is modal, so it has to be closed here if it is still open; otherwise
                // the press that opened it would not return.
                if (r->isVisible())
                    r->close();
            });
            QVERIFY(Usuario::Pulsar(w->cmdRendir));
            QVERIFY2(rendido, qPrintable(Pruebas::TextosMostrados().join(u'\n')));
        }
        // The inner query orders the items before they are joined, so the text also checks that
        // they were stored in the order typed.
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(x, ' | ') FROM (SELECT i.Tipo || ' ' || i.Comprobante || ' ' || printf('%.2f', i.Importe) "
                                        "|| ' ' || i.Comentario AS x FROM PersonalRendiciones r JOIN PersonalRendicionesItems i ON i.CabeceraId = "
                                        "r.CabeceraId WHERE r.Empresa = 'ZOL' AND r.Numero = %1 ORDER BY i.Item)").arg(n)),
                 QStringLiteral("COMP PE 600.25 Ticket 0003-00045120 | COMP CO 400.00 Factura 0002-00000871"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.2f', Rendido) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n),
                 QStringLiteral("1000.25"));

        // Its trip closed from the list, at the service's planned return.
        Pruebas::LimpiarGanchos();
        {
            auto w = I::Lista(b, n, true);
            QVERIFY(w);
            QVERIFY(w->cmdCierreVuelta->isEnabled());
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosCierreVuelta"), [&](QWidget* v) {
                auto* c = static_cast<frmReintegrosCierreVuelta*>(v);
                QVERIFY(Usuario::Mostrar(c));
                QVERIFY(Usuario::Pulsar(c->cmdCerrarVuelta));
                if (c->isVisible())
                    c->close();
            });
            QVERIFY(Usuario::Pulsar(w->cmdCierreVuelta));
            // Either message is a success: the closing may end plainly or with an adjustment,
            // depending on the service found in the demo.
            QVERIFY2(Pruebas::TextosMostrados().contains(QStringLiteral("Se realizo el cierre de la vuelta con éxito"))
                         || Pruebas::TextosMostrados().contains(QStringLiteral("Se genero el Ajuste correspondiente con éxito")),
                     qPrintable(Pruebas::TextosMostrados().join(u'\n')));
        }
        QCOMPARE(b.Valor(QStringLiteral("SELECT CerroVuelta FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n), QStringLiteral("1"));

        // The driver's account: the payment, then the settlement; the balance
        // rises by what is to settle and falls by what was settled.
        {
            frmPersonalCtaCte2 cuenta;
            cuenta.Empresa = QStringLiteral("ZOL");
            cuenta.EmpresaLegajo = QStringLiteral("ZOL");
            cuenta.Legajo = legajo;
            QVERIFY(cuenta.Cargar());
            QVERIFY(Usuario::Mostrar(&cuenta));
            QVERIFY(I::Fechas(cuenta.fpFechaDesde, cuenta.fpFechaHasta, hoy.addYears(-5), hoy));
            QVERIFY(Usuario::Pulsar(cuenta.cmdBuscar));
            const vaSpread* g = cuenta.grdPersonalCta;
            int pago = 0, rendicion = 0;
            // Sorts this voucher's rows in the driver's account into the payment, with code RP,
            // and the settlement, which is any other code. Should several rows match, the last one
            // counts.
            for (int f = 1; f <= g->MaxRows(); ++f)
                if (I::Mostrado(g, "Reintegro", f).trimmed() == n)
                    (I::Mostrado(g, "Movimiento", f).trimmed() == QLatin1String("RP") ? pago : rendicion) = f;
            // Also fails when either row is missing, since both start at 0.
            QVERIFY(pago > 0 && rendicion > pago);
            const auto saldo = [&](int f) { return Importe::LeerO(I::Mostrado(g, "Saldo", f)); };
            // The driver is charged only with the 1,500.25 to account for, not with the whole
            // amount paid at the counter.
            QCOMPARE(Importe::LeerO(I::Mostrado(g, "Debe", pago)), Importe::DeDiezmilesimos(15002500));
            QCOMPARE(I::Mostrado(g, "Haber", pago), QString());
            QCOMPARE(Importe::LeerO(I::Mostrado(g, "Haber", rendicion)), Importe::DeDiezmilesimos(10002500));
            QCOMPARE(I::Mostrado(g, "Debe", rendicion), QString());
            // The balance ends 500.00 above its start: 1,500.25 charged less 1,000.25 settled.
            QCOMPARE(saldo(g->MaxRows()), saldoAntes + Importe::DeDiezmilesimos(15002500) - Importe::DeDiezmilesimos(10002500));
            // From the payment to the settlement no row may show a balance lower than the
            // payment's less the 1,000.25 settled.
            for (int f = pago; f <= rendicion; ++f)
                QVERIFY(saldo(f) >= saldo(pago) - Importe::DeDiezmilesimos(10002500));
        }

        // The clerk's box closed: the final closing takes the payment with the
        // box's other open movements, as the preliminary counted them.
        {
            frmCaja c;
            c.Fijar("apl", QVariant::fromValue<QObject*>(&b.app)).Fijar("Agencia", QStringLiteral("RET001")).Fijar("AgenciaDes", QStringLiteral("RET001"));
            QVERIFY(c.Design());
            QVERIFY(Usuario::Mostrar(&c));
            QVERIFY(Usuario::Pulsar(c.cmdPreliminar));
            // The reading used here was taken right after the payment. Equality shows that neither
            // the settlement by receipts nor the trip closing moved any cash.
            QCOMPARE(VentanasDeCaja::Leer(c).formas, despues.formas);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(c.cmdNuevo));
            // The final closing stamps its number on each movement it takes. A missing number
            // reads as 0, so the check also catches a payment that was left open.
            const QString cierre = b.Valor(QStringLiteral("SELECT CierreCaja FROM Agencias_CtaCte WHERE MovimientoId = ") + orden);
            QVERIFY2(cierre.toInt() > 0, qPrintable(cierre));
            QCOMPARE(c.griCaja->GetText(1, 1), cierre);
            const VentanasDeCaja::Totales cerrada = VentanasDeCaja::Leer(c);
            QCOMPARE(cerrada.formas, despues.formas);
            QCOMPARE(cerrada.Tipo(QStringLiteral("EFEC"), QStringLiteral("R+")), despues.Tipo(QStringLiteral("EFEC"), QStringLiteral("R+")));
            // Nothing of this clerk at this agency may stay open among the types that count for
            // the agency's cash.
            QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t ON t.Empresa = c.Empresa "
                                            "AND t.Codigo = c.Tipo WHERE c.Agencia = 'RET001' AND upper(c.Usuario) = 'SUPERV' AND "
                                            "t.CajaAgencia = 1 AND c.CierreCaja IS NULL")),
                     QStringLiteral("0"));
            c.close();
        }
    }

    // A movement typed in "Ingreso" of the hub as the clerk types it (a click
    // into the empty amount, then the digits) is asked with the amount it
    // posts and stored exact at the time it was entered; the hub shows it
    // after the day's other movements, the preliminary closing counts it and
    // prints it at that time, after the day's earlier movements in cash.
    void unMovimientoTecleadoLlegaAlCierre()
    {
        namespace I = tst_CaminoDelDineroInterno;
        ValesDePrueba b;
        FuncionesVarias::FijarControlReportePrincipal(&b.reporte);
        // Takes the global pointer back on every way out, including a failed check, which returns
        // early. Being declared after the fixture, the guard runs before the fixture's report is
        // destroyed.
        const auto sinReporte = qScopeGuard([] { FuncionesVarias::FijarControlReportePrincipal(nullptr); });
        frmTraficoCaja h;
        QVERIFY(Usuario::Mostrar(&h));
        const VentanasDeCaja::Totales antes = VentanasDeCaja::Preliminar(b.app, QStringLiteral("RET001"));
        QVERIFY(antes.leidos);
        const QString comentario = QStringLiteral("Librería del mostrador");
        // The texts are ordered from year to second, so comparing them as strings compares the
        // times. Together with the later reading they enclose the moment of the entry.
        const QString desde = RelojSistema::Ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QStringList textos;
        QString tipo;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmAgenciasCtaCteAlta"), [&](QWidget* w) {
            auto* v = static_cast<frmAgenciasCtaCteAlta*>(w);
            QVERIFY(Usuario::Mostrar(v));
            // Looks the type up by its code and keeps the text the box shows, because the question
            // to the clerk repeats that text.
            tipo = v->Co_MovCod->itemText(CuadroCombo::BuscarCodigo(v->Co_MovCod, QStringLiteral("GAS")));
            QVERIFY(Usuario::Elegir(v->Co_MovCod, tipo) && Usuario::Tab());
            QVERIFY(Usuario::Completar(v->Tx_Coment, comentario));
            QVERIFY(Usuario::Escribir(v->Tx_MovImp, QStringLiteral("1234.56")) && Usuario::Tab());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(v->B_MovAlt));
            // Takes the texts while the entry window is still open, so only those of this entry
            // are compared later.
            textos = Pruebas::TomarTextosMostrados();
            v->close();
        });
        QVERIFY(VentanasDeCaja::Enlace(h, QStringLiteral("Ingreso")));
        const QString hasta = RelojSistema::Ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The newest number should be the movement just typed. If nothing was stored, this finds
        // an older one and the comparison of its fields below fails.
        const QString id = b.Valor(QStringLiteral("SELECT max(MovimientoId) FROM Agencias_CtaCte"));
        const auto campo = [&](const char* c) {
            return b.Valor(QStringLiteral("SELECT %1 FROM Agencias_CtaCte WHERE MovimientoId = %2").arg(QLatin1String(c), id));
        };
        QCOMPARE(campo("Agencia || ' ' || Tipo || ' ' || FormaPago || ' ' || printf('%.2f', Importe) || ' ' || Usuario || ' ' || Comentario"),
                 QStringLiteral("RET001 GAS EFEC 1234.56 SUPERV ") + comentario);
        // The date is read back from the movement, so the hub is searched on the day it was really
        // stored under.
        const QDate dia = QDate::fromString(campo("date(Fecha)"), Qt::ISODate);
        QCOMPARE(textos, QStringList{QStringLiteral("Esta seguro de ingresar el movimiento ?\n\nMovimiento: %1\nFecha: %2\nImporte: $1,234.56")
                                         .arg(tipo, dia.toString(QStringLiteral("dd/MM/yyyy")))});
        // Entered now: at the time of the entry, not at the day's midnight.
        const QString entrada = campo("AltaFecha");
        QVERIFY2(entrada >= desde && entrada <= hasta, qPrintable(entrada));
        // The movement's own date must carry the time of the entry, since the hub and the printout
        // place it by that date.
        QCOMPARE(campo("time(Fecha)"), campo("time(AltaFecha)"));

        QVERIFY(Usuario::Mostrar(&h));
        QVERIFY(I::Fechas(h.fpFechaDesde, h.fpFechaHasta, dia, dia));
        QVERIFY(Usuario::Pulsar(h.cmdAgenciaBuscar));
        // Among the day's movements, not always the last: the demo's may come later in the day.
        const int fila = I::FilaCon(h.grdCaja, "Orden", id);
        QVERIFY2(fila > 0, qPrintable(id));
        QCOMPARE(I::Mostrado(h.grdCaja, "Codigo", fila), QStringLiteral("GAS"));
        QCOMPARE(I::Mostrado(h.grdCaja, "Debe", fila), QStringLiteral("$1,234.56"));

        // The preliminary closing from the hub, and its printout.
        VentanasDeCaja::Totales despues;
        QString pdf;
        // The scripts are nested: the outer one works the closing window, and from inside it sets
        // up the one for the preview before pressing print. Their results go into the variables
        // declared above, because the checks run after the windows have closed.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmCaja"), [&](QWidget* w) {
            auto* c = static_cast<frmCaja*>(w);
            QVERIFY(Usuario::Mostrar(c));
            QVERIFY(Usuario::Pulsar(c->cmdPreliminar));
            despues = VentanasDeCaja::Leer(*c);
            // The report shown on screen, printed to a file to read it.
            Plataforma::GanchoModal::Guionar(QStringLiteral("QPrintPreviewDialog"), [&](QWidget*) {
                // Sends the report that was just previewed to a file and runs it again, so its
                // text can be read back with the data the closing window gave it.
                b.reporte.Destination = Plataforma::ControlReporte::crptToFile;
                QCOMPARE(b.reporte.Ejecutar(), 0);
                pdf = Pruebas::TextoDePdf(b.reporte.PrintFileName);
            });
            QVERIFY(Usuario::Pulsar(c->cmdImprimir));
            c->close();
        });
        QVERIFY(VentanasDeCaja::Enlace(h, QStringLiteral("Cierre de Caja")));
        QVERIFY(despues.leidos);
        const Importe importe = Importe::DeDiezmilesimos(12345600);
        // The expense lowers the cash by 1,234.56, that is 12345600 ten-thousandths, both in the
        // total of cash and in that of its own type.
        QCOMPARE(despues.Forma(QStringLiteral("EFEC")), antes.Forma(QStringLiteral("EFEC")) - importe);
        QCOMPARE(despues.Tipo(QStringLiteral("EFEC"), QStringLiteral("GAS")), antes.Tipo(QStringLiteral("EFEC"), QStringLiteral("GAS")) - importe);
        // Printed at its time, after the box's movement in cash just before it.
        const QStringList lineas = pdf.split(u'\n');
        // Gives the index of the first printed line that holds both texts, or -1. Needing both
        // avoids a match with another movement of the same minute or with the same comment.
        const auto linea = [&](const QString& fecha, const QString& texto) {
            for (int i = 0; i < lineas.size(); ++i)
                if (lineas[i].contains(fecha) && lineas[i].contains(texto))
                    return i;
            return -1;
        };
        // Finds the movement that should be printed just before the typed one: the latest in cash,
        // not closed yet, of the same clerk and agency, dated no later than it. At equal times the
        // higher number wins. Date and comment come back joined by a bar, and an empty result
        // means there is none.
        const QString previo = b.Valor(QStringLiteral(
            "SELECT strftime('%d/%m/%Y %H:%M', c.Fecha) || '|' || c.Comentario FROM Agencias_CtaCte c JOIN Agencias_Movimientos_Tipos t "
            "ON t.Empresa = c.Empresa AND t.Codigo = c.Tipo WHERE c.Agencia = 'RET001' AND c.Empresa = 'ZOL' AND upper(c.Usuario) = 'SUPERV' "
            "AND c.FormaPago = 'EFEC' AND c.CierreCaja IS NULL AND t.CajaAgencia = 1 AND c.MovimientoId <> %1 "
            "AND c.Fecha <= (SELECT Fecha FROM Agencias_CtaCte WHERE MovimientoId = %1) "
            "ORDER BY c.Fecha DESC, c.MovimientoId DESC LIMIT 1").arg(id));
        const int propia = linea(campo("strftime('%d/%m/%Y %H:%M', Fecha)"), comentario);
        QVERIFY2(propia >= 0, qPrintable(pdf));
        QVERIFY(lineas[propia].contains(QStringLiteral("1,234.56")));
        // Early in the day the demo's movements all come later: none is before it.
        if (previo.contains(u'|')) {
            // Everything after the first bar is the comment, so a comment with a bar of its own
            // stays whole.
            const int anterior = linea(previo.section(u'|', 0, 0), previo.section(u'|', 1));
            QVERIFY2(anterior >= 0 && anterior < propia, qPrintable(previo + u'\n' + pdf));
        }
    }

    // A demo voucher printed and not paid is paid in the list and reaches the trip closing.
    void unValeDeLaDemoPagadoLlegaAlCierreDeVuelta()
    {
        namespace I = tst_CaminoDelDineroInterno;
        ValesDePrueba b;
        // Leaves out adjustments, which the trip closing refuses, and vouchers without a service.
        // When nothing matches, min gives null, which the next check sees as an empty text.
        const QString n = b.Valor(QStringLiteral("SELECT min(Numero) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'I' "
                                                 "AND Tipo <> 'GU' AND AjusteDe IS NULL AND ServicioId IS NOT NULL"));
        QVERIFY2(!n.isEmpty(), "The demo has no printed ZOL trip voucher");
        // Paid vouchers are included from the start, so the row is still listed once the payment
        // has gone through.
        auto w = I::Lista(b, n, true);
        QVERIFY(w);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdPagar));
        // The row is chosen again after the payment, so the buttons are checked against the
        // voucher in its paid state.
        QVERIFY(Usuario::ClicCelda(w->grdReintegros, 2, 1));
        QCOMPARE(I::Mostrado(w->grdReintegros, "Ajuste De", 1), QString());
        QVERIFY(w->cmdCierreVuelta->isVisible() && w->cmdCierreVuelta->isEnabled());
        Pruebas::LimpiarGanchos();
        QString abierto;
        // Only notes which voucher the window was opened for and closes it, without closing the
        // trip. If the window never opens, the text stays empty and the comparison below fails.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosCierreVuelta"), [&](QWidget* v) {
            abierto = static_cast<frmReintegrosCierreVuelta*>(v)->Reintegro;
            v->close();
        });
        QVERIFY(Usuario::Pulsar(w->cmdCierreVuelta));
        QCOMPARE(abierto, n);
        QVERIFY(!Pruebas::TextosMostrados().contains(QStringLiteral("No puede realizar Cierre de Vuelta de un Ajuste.")));
    }
};

// The class with Q_OBJECT is declared in a source file, not in a header, so the moc output has to
// be included here, after the class.
ZOLM_PRUEBA(PruebaCaminoDelDinero)
#include "tst_CaminoDelDinero.moc"
