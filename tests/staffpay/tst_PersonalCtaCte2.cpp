// A staff member's current account: the checks of a search and its day
// limits, the running balance as listed (a payment and its settlement in
// the order they were made, debits and credits without zeros), a movement
// entered by hand and a settlement typed as a user types them, and each
// refusal of the server.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "RechazoServidor.h"
#include "Usuario.h"
#include "ValesDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/settlements/frmPersonalCtaCte2.h"
#include "staffpay/settlements/frmPersonalCtaCte2Alta.h"
#include "staffpay/settlements/frmRendicionDeReintegros.h"
#include "staffpay/vouchers/GrillaVales.h"

// Drives the account window, its dialog for entries by hand and the settlement dialog against a
// test database that each test builds first, then compares the rows on screen, the messages shown
// and the rows stored. A slot ending in _data gives the rows for the slot of the same name, which
// runs once per row. Some tests set the fields and click the buttons in code; others go through
// Usuario, which types, tabs and presses. Anything meant to act during a click (a scripted dialog,
// an answer to a question, a forced refusal) has to be set up before that click.
class PruebaPersonalCtaCte2 : public QObject {
    Q_OBJECT

    static std::unique_ptr<frmPersonalCtaCte2> Abrir(const ValesDePrueba& b, QString* legajo)
    {
        *legajo = b.Valor(QStringLiteral("SELECT Legajo FROM Personal_CtaCte WHERE Empresa = 'ZOL' ORDER BY Id LIMIT 1"));
        // The window gets the company, the person and the name before Cargar, the same order
        // Cuenta follows.
        auto w = std::make_unique<frmPersonalCtaCte2>();
        w->Empresa = QStringLiteral("ZOL");
        w->EmpresaLegajo = QStringLiteral("ZOL");
        w->Legajo = *legajo;
        w->NombrePersonal = QStringLiteral("Juárez, Pedro");
        w->Cargar();
        // Set after Cargar, so this start holds whatever Cargar left in the field. The end date is
        // not touched here; the tests that need another one change it themselves.
        w->fpFechaDesde->SetFecha(QDate(2020, 1, 1));
        return w;
    }
    // Rows count from 1, so MaxRows is also the number of the last row. The cell is read into an
    // Importe and written back, so that callers compare amounts and not the grid's formatting.
    // There must be at least one row: saldoTrasUnIngreso checks that before its first call.
    static QString UltimoSaldo(const frmPersonalCtaCte2& w)
    {
        const vaSpread* g = w.grdPersonalCta;
        return Importe::LeerO(g->GetText(GrillaVales::Columna(g, "Saldo"), g->MaxRows())).Texto();
    }

    // The first voucher issued and not paid, with 300.00 to settle, paid at
    // the counter; empty when it could not be paid.
    static QString ValePagadoConPendiente(ValesDePrueba& b)
    {
        // The lowest number is taken so that the choice does not depend on the order in which the
        // database returns its rows.
        const QString n = b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'I' "
                                                 "ORDER BY Numero LIMIT 1"));
        // Written before the payment, because the payment enters the amount to settle in the
        // account. With 300 to settle and 0 settled, 300 stay pending.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET ARendir = 300, Rendido = 0 WHERE Empresa = 'ZOL' AND Numero = ") + n);
        // An empty answer from Pagar counts as a failed payment and comes back as an empty string.
        // Callers must check for it before they put the number into a query.
        return b.Pagar(QStringLiteral("ZOL"), {n.toInt()}).isEmpty() ? QString() : n;
    }
    // The single settlement of voucher n, its 300.00 pending, shown.
    static bool AbrirRendicion(frmRendicionDeReintegros& r, const ValesDePrueba& b, const QString& n)
    {
        // Legajo is read from the voucher itself, so the dialog always opens for the person the
        // voucher belongs to.
        r.Empresa = QStringLiteral("ZOL");
        r.EmpresaLegajo = QStringLiteral("ZOL");
        r.Legajo = b.Valor(QStringLiteral("SELECT Legajo FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n);
        r.Reintegro = n.toInt();
        // Given by hand, not read from the database: it has to agree with the 300 that
        // ValePagadoConPendiente writes.
        r.Pendiente = Importe::DeUnidades(300);
        // The dialog is shown only if Cargar succeeded; false covers a failure of either step.
        return r.Cargar() && Usuario::Mostrar(&r);
    }

private slots:
    void controles_data()
    {
        // The sign of dias picks the case: above zero the start moves that many days past the end,
        // below zero both dates move to the same day in the past, and zero leaves the dates as
        // they were.
        QTest::addColumn<bool>("sinEmpresa");
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin empresa") << true << 0 << "Debe seleccionar una empresa válida";
        QTest::newRow("fechas invertidas") << false << 1 << "La fecha desde debe ser menor o igual que la fecha hasta";
        // 4000 days is almost eleven years before today, a day on which the test data is expected
        // to have no movement for this person.
        QTest::newRow("sin movimientos el día") << false << -4000 << "No existen datos entre las fechas especificadas";
    }
    void controles()
    {
        QFETCH(bool, sinEmpresa);
        QFETCH(int, dias);
        ValesDePrueba b;
        QString legajo;
        auto w = Abrir(b, &legajo);
        if (sinEmpresa)
            w->cmbEmpresas->setEditText(QString());
        // With dias at 1 the start falls one day after the end, the smallest inversion there is.
        if (dias > 0)
            w->fpFechaDesde->SetFecha(w->fpFechaHasta->Fecha().addDays(dias));
        // Both ends get the same day, so the range is valid and the search gets past the date
        // check to find nothing.
        if (dias < 0) {
            w->fpFechaDesde->SetFecha(RelojSistema::Hoy().addDays(dias));
            w->fpFechaHasta->SetFecha(RelojSistema::Hoy().addDays(dias));
        }
        w->cmdBuscar->click();
        // value(0) gives an empty string when no message was shown, so a missing message fails the
        // comparison instead of reading outside the list.
        QTEST(Pruebas::TextosMostrados().value(0), "mensaje");
    }

    // The list shows the balance after each movement; a movement entered by
    // hand moves it by its amount, on the side its type says.
    void saldoTrasUnIngreso_data()
    {
        // diferencia is the text Importe gives for the change in the last balance, without
        // decimals for a whole amount: "500" or "-500".
        QTest::addColumn<QString>("movimiento");
        QTest::addColumn<QString>("diferencia");
        QTest::newRow("un anticipo suma") << "AN Anticipo" << "500";
        QTest::newRow("una devolución resta") << "DV Devolución en efectivo" << "-500";
    }
    void saldoTrasUnIngreso()
    {
        QFETCH(QString, movimiento);
        QFETCH(QString, diferencia);
        ValesDePrueba b;
        QString legajo;
        auto w = Abrir(b, &legajo);
        w->cmdBuscar->click();
        const int filas = w->grdPersonalCta->MaxRows();
        QVERIFY(filas > 0);
        const Importe antes = Importe::LeerO(UltimoSaldo(*w));
        // Registered before the button is clicked, since the dialog opens and has to be answered
        // within that click. The cast relies on the name given here being that of the dialog's
        // class.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmPersonalCtaCte2Alta"), [&](QWidget* v) {
            auto* alta = static_cast<frmPersonalCtaCte2Alta*>(v);
            alta->cmbMovimientos->setEditText(movimiento);
            alta->txtComentario->setText(QStringLiteral("Pedido en Retiro"));
            // The field takes ten-thousandths, so 500 units are 500 times the scale.
            alta->fpImporte->SetDiezmilesimos(500 * Importe::Escala);
            alta->cmdAceptar->click();
        });
        w->cmdIngresoMovimientos->click();
        // The dialog reports success on the window that opened it. The new row must then appear
        // without a second click on the search button.
        QVERIFY(w->Exito);
        QCOMPARE(w->grdPersonalCta->MaxRows(), filas + 1);
        // antes was read before the entry. The new movement is the last row, so the two last
        // balances differ by just its amount: 500 more for AN, 500 less for DV.
        QCOMPARE((Importe::LeerO(UltimoSaldo(*w)) - antes).Texto(), diferencia);
        // A movement entered by hand belongs to no voucher; those of a voucher name it.
        const vaSpread* g = w->grdPersonalCta;
        const int reintegro = GrillaVales::Columna(g, "Reintegro");
        QCOMPARE(g->GetText(reintegro, g->MaxRows()), QString());
        // Row 1 is compared with the person's oldest movement, in order of date and then Id. The
        // query has no date limit, so the two agree only while that movement is not earlier than
        // the start set in Abrir. A null voucher is read as empty text, like the blank cell.
        QCOMPARE(g->GetText(reintegro, 1), b.Valor(QStringLiteral("SELECT coalesce(Reintegro, '') FROM Personal_CtaCte WHERE Empresa = 'ZOL'"
                                                                  " AND Legajo = %1 ORDER BY Fecha, Id LIMIT 1").arg(legajo)));
    }

    // The account of a person searched as a user searches it, between two days.
    static std::unique_ptr<frmPersonalCtaCte2> Cuenta(const QString& legajo, const QDate& desde, const QDate& hasta)
    {
        auto w = std::make_unique<frmPersonalCtaCte2>();
        w->Empresa = QStringLiteral("ZOL");
        w->EmpresaLegajo = QStringLiteral("ZOL");
        w->Legajo = legajo;
        w->NombrePersonal = QStringLiteral("Juárez, Pedro");
        // The conditions run in order and stop at the first that fails, so the search is pressed
        // only after both dates were typed and left with Tab. Any failure gives a null pointer,
        // which callers check before using the window.
        if (!w->Cargar() || !Usuario::Mostrar(w.get())
            || !Usuario::EscribirSobre(w->fpFechaDesde, desde.toString(QStringLiteral("dd/MM/yyyy"))) || !Usuario::Tab()
            || !Usuario::EscribirSobre(w->fpFechaHasta, hasta.toString(QStringLiteral("dd/MM/yyyy"))) || !Usuario::Tab()
            || !Usuario::Pulsar(w->cmdBuscar))
            return nullptr;
        return w;
    }
    // "Movimiento Debe Haber Saldo" of each row as shown ("-" for an empty cell).
    static QStringList Filas(const frmPersonalCtaCte2& w)
    {
        const vaSpread* g = w.grdPersonalCta;
        QStringList filas;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            QStringList fila{g->GetText(GrillaVales::Columna(g, "Movimiento"), f).trimmed()};
            // Columns are found by title, so moving one in the grid does not break the test.
            for (const char* c : {"Debe", "Haber", "Saldo"}) {
                const QString t = g->GetText(GrillaVales::Columna(g, c), f).trimmed();
                // Only a blank cell becomes "-"; a cell that shows a zero is read as an amount.
                // That is how the expected rows can tell "no credit" from "a credit of 0".
                fila << (t.isEmpty() ? QStringLiteral("-") : Importe::LeerO(t).Texto());
            }
            filas << fila.join(u' ');
        }
        return filas;
    }

    // The day's first and last seconds are the day's; the balance runs from
    // the first movement and may go below zero; a debit shows no credit.
    void limitesDelDia_data()
    {
        // desde and hasta are days counted from 10 June 2015, the day the movements are built
        // around.
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QStringList>("filas");
        // The balance counts what came before the range: the 100 of the 9th is not listed, yet the
        // first row shows 100 + 200 = 300, and the debit of 500 then leaves -200.
        QTest::newRow("un día") << 0 << 0 << QStringList{"AN 200 - 300", "DV - 500 -200"};
        QTest::newRow("con el día anterior") << -1 << 0 << QStringList{"AN 100 - 100", "AN 200 - 300", "DV - 500 -200"};
        // The movement of the 11th goes on from there: -200 + 800 = 600.
        QTest::newRow("con el día siguiente") << 0 << 1 << QStringList{"AN 200 - 300", "DV - 500 -200", "AN 800 - 600"};
    }
    void limitesDelDia()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        ValesDePrueba b;
        const QString legajo = b.Valor(QStringLiteral("SELECT Legajo FROM Personal_CtaCte WHERE Empresa = 'ZOL' ORDER BY Id LIMIT 1"));
        const QDate dia = QDate(2015, 6, 10);
        // The expected balances start from zero, so the person may have nothing before 12 June
        // 2015; any older movement would shift every figure.
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM Personal_CtaCte WHERE Legajo = %1 AND Fecha < '2015-06-12'").arg(legajo)), 0);
        // Writes the row directly, with the given time in both Fecha and AltaFecha. The three
        // texts are replaced in one call, so none can be altered by a marker inside another, and
        // the number fills the %4 left over.
        const auto mov = [&](const char* fecha, const char* tipo, int importe) {
            b.Sql(QStringLiteral("INSERT INTO Personal_CtaCte (Empresa, EmpresaLegajo, Legajo, Fecha, Movimiento, Comentario, Importe, "
                                 "Usuario, AltaFecha) VALUES ('ZOL', 'ZOL', %1, '%2', '%3', '', %4, 'SUPERV', '%2')")
                      .arg(legajo, QLatin1String(fecha), QLatin1String(tipo)).arg(importe));
        };
        // Entered out of their order: the day's last one first.
        mov("2015-06-10 23:59:30", "DV", 500);
        // The last second of the day before: it must stay out of a search that starts on the 10th,
        // while the midnight of the 10th must be in it and that of the 11th out.
        mov("2015-06-09 23:59:59", "AN", 100);
        mov("2015-06-10 00:00:00", "AN", 200);
        mov("2015-06-11 00:00:00", "AN", 800);
        // Gives the 23:59:30 movement a far higher Id, so that order by Id and order by time
        // disagree. Sorted by Id alone, it would come after the 800 of the 11th, and the balances
        // would run 100, 300, 1100, 600 instead of 100, 300, -200, 600.
        b.Sql(QStringLiteral("UPDATE Personal_CtaCte SET Id = Id + 1000000 WHERE Legajo = %1 AND Fecha LIKE '2015-06-10 23%'").arg(legajo));
        auto w = Cuenta(legajo, dia.addDays(desde), dia.addDays(hasta));
        QVERIFY(w);
        QTEST(Filas(*w), "filas");
    }

    // A voucher paid and then settled in part: the account shows the
    // payment, then the settlement, each at its time; the balance rises by
    // what is to settle and falls by what was settled, never below where it
    // stood before the payment.
    void pagoYRendicionEnSuOrden()
    {
        ValesDePrueba b;
        // Prepared here and not through ValePagadoConPendiente because the person's name is wanted
        // too.
        const QString n = b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'I' "
                                                 "ORDER BY Numero LIMIT 1"));
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET ARendir = 300, Rendido = 0 WHERE Empresa = 'ZOL' AND Numero = ") + n);
        const QString legajo = b.Valor(QStringLiteral("SELECT Legajo FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n);
        const QString nombre = b.Valor(QStringLiteral("SELECT Apellido || ', ' || Nombres FROM Personal WHERE Legajo = ") + legajo);
        QVERIFY(!b.Pagar(QStringLiteral("ZOL"), {n.toInt()}).isEmpty());
        frmRendicionDeReintegros rendicion;
        rendicion.Empresa = QStringLiteral("ZOL");
        rendicion.EmpresaLegajo = QStringLiteral("ZOL");
        rendicion.Legajo = legajo;
        rendicion.Nombre = nombre;
        rendicion.Reintegro = n.toInt();
        rendicion.Pendiente = Importe::DeUnidades(300);
        QVERIFY(rendicion.Cargar());
        QVERIFY(Usuario::Mostrar(&rendicion));
        // Tab leaves the amount field before the accept button is pressed, as a user would.
        QVERIFY(Usuario::EscribirSobre(rendicion.fpImporte, QStringLiteral("120.5")) && Usuario::Tab());
        QVERIFY(Usuario::Pulsar(rendicion.cmdAceptar));
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QVERIFY(rendicion.isHidden());
        // Gives, for each movement of the voucher in order of Id, its type, its amount and a 1 or
        // 0. The 1 needs both a date not before the voucher's payment and a time other than
        // midnight, so a movement stored with the day alone would end in 0.
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(Movimiento || printf(' %.2f', Importe) || ' ' || (Fecha >= (SELECT PagadoFecha FROM "
                                        "PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1) AND time(Fecha) <> '00:00:00'), ', ') "
                                        "FROM (SELECT * FROM Personal_CtaCte WHERE Reintegro = %1 ORDER BY Id)").arg(n)),
                 QStringLiteral("RP 300.00 1, RE 120.50 1"));

        auto w = Cuenta(legajo, RelojSistema::Hoy(), RelojSistema::Hoy());
        QVERIFY(w);
        const vaSpread* g = w->grdPersonalCta;
        const QStringList filas = Filas(*w);
        int pago = 0, rendido = 0;
        // Notes the row of the payment (RP) and that of the other movement of this voucher. The
        // conditional picks which of the two variables is assigned; one that stays at 0 means its
        // row was not found.
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (g->GetText(GrillaVales::Columna(g, "Reintegro"), f).trimmed() == n)
                (g->GetText(GrillaVales::Columna(g, "Movimiento"), f).trimmed() == QLatin1String("RP") ? pago : rendido) = f;
        // Checks at once that both rows were found and that the settlement is listed below the
        // payment.
        QVERIFY(pago > 0 && rendido > pago);
        // Row 0 stands for "before the first row" and gives zero, so callers can ask for the row
        // before any other.
        const auto saldo = [&](int f) { return f < 1 ? Importe() : Importe::LeerO(g->GetText(GrillaVales::Columna(g, "Saldo"), f)); };
        // With no movement on earlier days the account is taken to start at zero, and the
        // payment's row must then read "RP 300 - 300". Otherwise the earlier balance is worked
        // back from the payment's own row.
        const Importe antes = b.Valor(QStringLiteral("SELECT count(*) FROM Personal_CtaCte WHERE Legajo = %1 AND date(Fecha) < date('%2')")
                                          .arg(legajo, RelojSistema::Hoy().toString(Qt::ISODate))) == QLatin1String("0")
                                  ? Importe()
                                  : saldo(pago) - Importe::DeUnidades(300);
        // The list counts from 0 and the grid from 1, hence the minus one.
        QCOMPARE(filas.at(pago - 1), QStringLiteral("RP 300 - ") + (antes + Importe::DeUnidades(300)).Texto());
        // The settlement must lower the balance of the row just above it by 120.5, written here as
        // 1205000 ten-thousandths: right after a balance of 300 it reads "RE - 120.5 179.5".
        QCOMPARE(filas.at(rendido - 1), QStringLiteral("RE - 120.5 ") + (saldo(rendido - 1) - Importe::DeDiezmilesimos(1205000)).Texto());
        // No row from the payment to the settlement may fall below the balance just before the
        // payment. When the payment is row 1 that balance is not on the list, so the check is
        // waived.
        for (int f = pago; f <= rendido; ++f)
            QVERIFY2(saldo(f) >= saldo(pago - 1) || pago == 1, qPrintable(filas.join(u'\n')));
    }

    // The settlement's refusals: the server's own (the voucher settled or
    // annulled meanwhile, a date before its payment) and one it gives for
    // any reason. Each is the only message, the window keeps what was typed
    // and nothing is stored.
    // The settled amount against what is pending (300.00), typed as a user
    // types it: cash up to the pending, a cent more refused; a receipt a
    // cent over asks first, "No" leaves the dialog as it was, and "Sí"
    // settles the pending with the cent over as the settlement's expense.
    void elImporteFrenteAlPendiente_data()
    {
        // respuesta 0 means that no question is expected, and an empty mensaje that none is
        // checked. rendido reads "settled on the voucher, a space, amount/expense of the
        // settlement", with "-" when no settlement was stored.
        QTest::addColumn<bool>("efectivo");
        QTest::addColumn<QString>("importe");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("rendido");
        const QString pregunta = QStringLiteral("El Importe que va a Rendir es mayor al total a Redir\r\nEsta seguro que desea continuar?");
        QTest::newRow("efectivo, todo el pendiente") << true << "300" << 0 << "" << "300.00 300.00/0.00";
        QTest::newRow("efectivo, un centavo más") << true << "300.01" << 0
                                                  << "El importe rendido no puede superar el monto pendiente de rendición" << "0.00 -";
        QTest::newRow("comprobante, todo el pendiente") << false << "300" << 0 << "" << "300.00 300.00/0.00";
        QTest::newRow("comprobante, un centavo más, No") << false << "300.01" << int(vb::vbNo) << pregunta << "0.00 -";
        // Of the 300.01 typed, the voucher takes only the 300.00 it had pending; the settlement
        // keeps the full 300.01 and records the 0.01 left over as its expense.
        QTest::newRow("comprobante, un centavo más, Sí") << false << "300.01" << int(vb::vbYes) << pregunta << "300.00 300.01/0.01";
        QTest::newRow("cero") << true << "0" << 0 << "Debe ingresar un importe válido" << "0.00 -";
    }
    void elImporteFrenteAlPendiente()
    {
        QFETCH(bool, efectivo);
        QFETCH(QString, importe);
        QFETCH(int, respuesta);
        QFETCH(QString, mensaje);
        QFETCH(QString, rendido);
        ValesDePrueba b;
        const QString n = ValePagadoConPendiente(b);
        QVERIFY(!n.isEmpty());
        Pruebas::LimpiarGanchos();
        frmRendicionDeReintegros rendicion;
        QVERIFY(AbrirRendicion(rendicion, b, n));
        QVERIFY(Usuario::Pulsar(efectivo ? rendicion.optEfectivo : rendicion.optComprobante));
        QVERIFY(Usuario::EscribirSobre(rendicion.fpImporte, importe) && Usuario::Tab());
        QVERIFY(Usuario::Completar(rendicion.txtComentario, QStringLiteral("Peajes")));
        // The answer has to be waiting before the button is pressed, because the question comes up
        // inside that press.
        if (respuesta != 0)
            Plataforma::GanchoMensajes::Responder(respuesta);
        QVERIFY(Usuario::Pulsar(rendicion.cmdAceptar));
        // What the voucher has settled, and the settlement's amount and expense.
        const QString escrito = QStringLiteral("SELECT printf('%.2f', Rendido) || ' ' || coalesce((SELECT printf('%.2f/%.2f', Monto, "
                                               "Egreso) FROM PersonalRendiciones p WHERE p.Empresa = 'ZOL' AND p.Numero = %1), '-') "
                                               "FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(n);
        // Without a settlement the inner query is null and becomes "-", so one comparison covers
        // both what the voucher shows as settled and whether a settlement exists.
        QCOMPARE(b.Valor(escrito), rendido);
        if (!mensaje.isEmpty())
            QCOMPARE(Pruebas::TextosMostrados().value(0), mensaje);
        // The expected text ends in "-" only in the rows where nothing is stored. The same flag
        // decides the window: it closes when the settlement was stored and stays open when not.
        const bool grabado = !rendido.endsWith(u'-');
        QCOMPARE(rendicion.isVisible(), !grabado);
        if (!grabado) {
            // One message and no more: a refused question must not be followed by a second notice.
            QCOMPARE(Pruebas::TextosMostrados().size(), 1);
            QCOMPARE(rendicion.fpImporte->Monto(), Importe::LeerO(importe));
            QCOMPARE(rendicion.txtComentario->text(), QStringLiteral("Peajes"));
            QCOMPARE(rendicion.optEfectivo->isChecked(), efectivo);
        }
    }

    void rendicionRechazada_data()
    {
        // cambio is a statement run just before the server call, with %1 for the voucher. dias
        // moves the settlement's date from today. In mensaje, %1 is the voucher and %2 today's
        // date, the day of the payment.
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazo del servidor") << "" << 0 << "La agencia está cerrada";
        // With 250 already settled only 50 are left, less than the 120.5 typed, while the dialog
        // was opened with 300 pending.
        QTest::newRow("rendido entretanto") << "UPDATE PersonalReintegros SET Rendido = 250 WHERE Empresa = 'ZOL' AND Numero = %1" << 0
                                            << "El importe rendido no puede superar el monto pendiente de rendición";
        QTest::newRow("anulado entretanto") << "UPDATE PersonalReintegros SET Estado = 'A' WHERE Empresa = 'ZOL' AND Numero = %1" << 0
                                            << "El reintegro %1 no está pagado";
        // The voucher is paid during the test, so yesterday is already before its payment.
        QTest::newRow("antes del pago") << "" << -1 << "La fecha de la rendición no puede ser anterior al pago del reintegro (%2)";
    }
    void rendicionRechazada()
    {
        QFETCH(QString, cambio);
        QFETCH(int, dias);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const QString n = ValePagadoConPendiente(b);
        QVERIFY(!n.isEmpty());
        mensaje.replace(QStringLiteral("%1"), n).replace(QStringLiteral("%2"), RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
        // Counts of movements and settlements and the amount settled, joined in one text. Taken
        // after the payment, so the payment's own movement is already in it.
        const QString antes = b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Personal_CtaCte) || '/' || (SELECT count(*) FROM "
                                                     "PersonalRendiciones) || '/' || (SELECT Rendido FROM PersonalReintegros WHERE "
                                                     "Empresa = 'ZOL' AND Numero = %1)").arg(n));
        frmRendicionDeReintegros rendicion;
        QVERIFY(AbrirRendicion(rendicion, b, n));
        const QDate fecha = RelojSistema::Hoy().addDays(dias);
        QVERIFY(Usuario::EscribirSobre(rendicion.fpFecha, fecha.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(rendicion.fpImporte, QStringLiteral("120.5")) && Usuario::Tab());
        QVERIFY(Usuario::Completar(rendicion.txtComentario, QStringLiteral("Peajes")));
        // Both are declared outside the conditions so that they are still alive when the button is
        // pressed. Coming after b, they are also destroyed before it, which matters because the
        // statement to run holds a reference to b.
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        // The forced refusal is only for the row with neither a change nor another date. The row
        // dated yesterday uses neither object and gets its refusal from the real check.
        if (dias == 0 && cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Rendicion_Reintegro2"), mensaje);
        if (!cambio.isEmpty())
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Rendicion_Reintegro2"), [&b, cambio, n] { b.Sql(cambio.arg(n)); });
        QVERIFY(Usuario::Pulsar(rendicion.cmdAceptar));
        // The whole list is compared, so a second message would fail as well.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(rendicion.isVisible());
        QCOMPARE(rendicion.fpFecha->Fecha(), fecha);
        QCOMPARE(rendicion.fpImporte->Monto(), Importe::DeDiezmilesimos(1205000));
        QCOMPARE(rendicion.txtComentario->text(), QStringLiteral("Peajes"));
        // The full snapshot serves only when the test changed nothing itself, since one of the
        // changes rewrites Rendido. With a change, the test looks instead for a settlement
        // movement of this voucher and expects none.
        if (!otro)
            QCOMPARE(b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Personal_CtaCte) || '/' || (SELECT count(*) FROM "
                                            "PersonalRendiciones) || '/' || (SELECT Rendido FROM PersonalReintegros WHERE "
                                            "Empresa = 'ZOL' AND Numero = %1)").arg(n)),
                     antes);
        else
            QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM Personal_CtaCte WHERE Movimiento = 'RE' AND Reintegro = ") + n), 0);
    }

    // A movement by hand typed as a user types it, refused by the server
    // (its type annulled meanwhile, or any reason): the only message, the
    // dialog stays with what was typed, nothing is stored.
    void ingresoRechazadoPorElServidor_data()
    {
        QTest::addColumn<bool>("anulado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("tipo anulado entretanto") << true << "Debe ingresar un movimiento válido";
        QTest::newRow("rechazo del servidor") << false << "El legajo no existe";
    }
    void ingresoRechazadoPorElServidor()
    {
        QFETCH(bool, anulado);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        QString legajo;
        auto w = Abrir(b, &legajo);
        // Counts the movements of everyone, so a row stored under another person would show too.
        const QString antes = b.Valor(QStringLiteral("SELECT count(*) FROM Personal_CtaCte"));
        frmPersonalCtaCte2Alta alta(w.get());
        alta.Empresa = QStringLiteral("ZOL Zolm Bus");
        alta.EmpresaLegajo = QStringLiteral("ZOL");
        alta.Legajo = legajo;
        QVERIFY(alta.Cargar());
        QVERIFY(Usuario::Mostrar(&alta));
        // The item's full text is looked up by its code, so the test does not depend on how the
        // type is described.
        const QString tipo = alta.cmbMovimientos->itemText(CuadroCombo::BuscarCodigo(alta.cmbMovimientos, QStringLiteral("AN")));
        QVERIFY(Usuario::Elegir(alta.cmbMovimientos, tipo) && Usuario::Tab());
        QVERIFY(Usuario::Completar(alta.txtComentario, QStringLiteral("Pedido en Retiro")));
        QVERIFY(Usuario::EscribirSobre(alta.fpImporte, QStringLiteral("1234.56")) && Usuario::Tab());
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        // The type is annulled after the dialog has loaded its list and only when the call is
        // made, so the dialog still offers it and the refusal has to come from the server.
        if (anulado)
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Personal_CtaCte2_Alta"), [&b] {
                b.Sql(QStringLiteral("UPDATE Personal_Movimientos SET Anulado = '1' WHERE Empresa = 'ZOL' AND Codigo = 'AN'"));
            });
        else
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Personal_CtaCte2_Alta"), mensaje);
        QVERIFY(Usuario::Pulsar(alta.cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(alta.isVisible());
        // A refused entry must not tell the account window that it succeeded.
        QVERIFY(!w->Exito);
        QCOMPARE(alta.cmbMovimientos->currentText(), tipo);
        QCOMPARE(alta.txtComentario->text(), QStringLiteral("Pedido en Retiro"));
        // 12345600 ten-thousandths are the 1234.56 typed.
        QCOMPARE(alta.fpImporte->Monto(), Importe::DeDiezmilesimos(12345600));
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Personal_CtaCte")), antes);
    }

    // An amount of 0 is refused and the dialog stays; a cancel searches nothing.
    void ingresoRechazado()
    {
        ValesDePrueba b;
        QString legajo;
        auto w = Abrir(b, &legajo);
        frmPersonalCtaCte2Alta alta(w.get());
        alta.Empresa = QStringLiteral("ZOL Zolm Bus");
        alta.EmpresaLegajo = QStringLiteral("ZOL");
        alta.Legajo = legajo;
        alta.Cargar();
        // Only the type is filled in; the amount keeps its starting value, which must be refused
        // as 0.
        alta.cmbMovimientos->setEditText(QStringLiteral("AN Anticipo"));
        alta.cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe ingresar un importe válido"});
        // The date field goes no further than today, so a movement cannot be entered for a later
        // day.
        QCOMPARE(alta.fpFecha->Maximo(), RelojSistema::Hoy());
        alta.cmdCancelar->click();
        QVERIFY(!w->Exito);
    }
};

// The moc include has to follow because a class with Q_OBJECT is defined in this source file;
// without it the class's meta-object code would not be built and the test would not link.
ZOLM_PRUEBA(PruebaPersonalCtaCte2)
#include "tst_PersonalCtaCte2.moc"
