// The voucher list against a fresh demo database: the rule that enables
// paying, settling and closing trips over the rows a user selects, the
// totals, the searches' checks, the print batch (and a voucher refused by
// the server after the list was read), the payment at the paying agency's
// cash (and each refusal of the server) and the annulment.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "CasosDeVales.h"
#include "RechazoServidor.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "Usuario.h"
#include "ValesDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "staffpay/vouchers/frmReintegrosServicio.h"

// Drives the voucher list form through simulated clicks and keys, then compares the grid, the
// buttons, the messages shown and the database rows. Each test makes its own ValesDePrueba, so the
// vouchers it rewrites are its own. The usual path is Fijar or Numero to get suitable vouchers,
// Lista to make the form, Buscar to fill the grid and Elegir to select rows; Elegir needs the rows
// Buscar loaded. Answers to questions are set in GanchoMensajes before the press that asks them.
// Changes by another user are made after the search, so the form works on rows it read earlier.
// elServidorRechazaElPago uses no form and sends its batch directly.
class PruebaReintegrosServicio : public QObject {
    Q_OBJECT

    static std::unique_ptr<frmReintegrosServicio> Lista(int modo, const QString& agencia = QStringLiteral("RET001"))
    {
        // The mode, company and agency are set before Cargar, so the load already sees them. Tests
        // that need RPA change ServicioEmpresa on the returned form, after this load but before
        // they search.
        auto w = std::make_unique<frmReintegrosServicio>();
        w->TipoConsulta = modo;
        w->ServicioEmpresa = QStringLiteral("ZOL");
        w->Agencia = agencia;
        w->Cargar();
        return w;
    }

    static QString Numero(const ValesDePrueba& b, const QString& donde)
    {
        // The condition is pasted into a query whose table has no alias, so a subquery inside
        // donde can refer to the outer row as PersonalReintegros.Numero. The lowest match is
        // taken, which makes the choice repeatable. Callers check for an empty result when the
        // demo may hold no such voucher.
        return b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE ") + donde + QStringLiteral(" ORDER BY Numero LIMIT 1"));
    }

    // Six vouchers of ZOL with consecutive numbers, each "Estado Impreso
    // Autorizado ARendir CerroVuelta"; answers the first number.
    static int Fijar(ValesDePrueba& b, const QStringList& vales)
    {
        // Looks for the lowest number that starts an unbroken run as long as the list. With six
        // vouchers the range is n to n + 5 and must count 6 rows; with one it is n to n and any
        // ZOL voucher fits. The list may have any length, and later steps rely on voucher k being
        // number n + k.
        const int n = b.Cuenta(QStringLiteral(
            "SELECT min(r.Numero) FROM PersonalReintegros r WHERE r.Empresa = 'ZOL' AND (SELECT count(*) FROM PersonalReintegros "
            "x WHERE x.Empresa = 'ZOL' AND x.Numero BETWEEN r.Numero AND r.Numero + %1) = %2").arg(vales.size() - 1).arg(vales.size()));
        for (int k = 0; k < vales.size(); ++k) {
            const QStringList v = vales[k].split(u' ');
            // Total equals the authorised amount and Rendido is 0, so what a voucher leaves to
            // settle is just its ARendir. A paying agency is written only for state P. The five
            // texts go in through one arg call, which fills %1 to %5 in a single pass; the second
            // arg then fills %6, the lowest marker left. "I 1 50.50 0 0" gives a printed, unpaid
            // voucher of 50.50 with nothing to settle.
            b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = '%1', ImpresoFecha = %2, TotalAutorizado = %3, Total = %3, "
                                 "TotalNoAutorizado = 0, ARendir = %4, Rendido = 0, CerroVuelta = %5, PagadoAgencia = "
                                 "CASE WHEN '%1' = 'P' THEN 'RET001' ELSE '' END WHERE Empresa = 'ZOL' AND Numero = %6")
                      .arg(v[0], v[1] == QLatin1String("1") ? QStringLiteral("AltaFecha") : QStringLiteral("NULL"), v[2], v[3], v[4])
                      .arg(n + k));
        }
        return n;
    }

    // The list searched as a user searches it: the numbers typed, paid ones shown.
    static bool Buscar(frmReintegrosServicio& w, int desde, int hasta, bool pagados)
    {
        // The chain stops at the first step that fails, and the search is pressed last, once every
        // filter is in place. Pulsar clicks the box for paid vouchers, so pagados = true counts on
        // finding it unticked; a second call with true on the same form would untick it again.
        return Usuario::Mostrar(&w) && Usuario::Completar(w.fpReintegroDesde, QString::number(desde))
            && Usuario::Completar(w.fpReintegroHasta, QString::number(hasta))
            && (!pagados || Usuario::Pulsar(w.chkMostrarPagados)) && Usuario::Pulsar(w.cmdBuscar);
    }

    // Rows desde..hasta selected as a user does: a click on one end, Shift and the arrows to the other.
    static bool Elegir(frmReintegrosServicio& w, int desde, int hasta, int activa)
    {
        // The click goes to the end opposite to activa, because the active row is the one where
        // the arrows stop. For rows 2 to 4 with activa 2, row 4 is clicked and Shift+Up is sent
        // twice. activa must be desde or hasta.
        const int otra = activa == desde ? hasta : desde;
        if (!Usuario::ClicCelda(w.grdReintegros, 2, otra))
            return false;
        // One key press for each row between the ends; a single row needs none, as the click alone
        // selects it.
        for (int k = 0; k < hasta - desde; ++k)
            if (!Usuario::Tecla(QKeySequence(otra == desde ? QStringLiteral("Shift+Down") : QStringLiteral("Shift+Up"))))
                return false;
        // Confirms that the keys ended on the intended row, since several expectations depend on
        // which selected row is active and not only on the set selected.
        return w.grdReintegros->ActiveRow() == activa;
    }

private slots:
    // The rows as the server sends them (marks "0" and "1"), chosen with the mouse and the keys.
    void reglaDeHabilitacion_data()
    {
        // Qt Test runs reglaDeHabilitacion once for each row added here, pairing the two by the
        // _data suffix. desde, hasta and activa are grid rows counted from 1, not voucher numbers.
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("activa");
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<bool>("rendir");
        QTest::addColumn<bool>("cerrar");
        QTest::addColumn<QString>("total");
        // Paying needs the selected vouchers to be printed and unpaid: rows 1 and 2 hold 100.00 +
        // 50.50 = 150.50.
        QTest::newRow("dos impresos sin pagar") << 1 << 2 << 1 << "RET001" << true << false << false << "$150.50";
        QTest::newRow("sin agencia que pague") << 1 << 1 << 1 << "" << false << false << false << "$100.00";
        QTest::newRow("la activa sin imprimir") << 2 << 3 << 3 << "RET001" << false << false << false << "$80.50";
        // One paid voucher among unpaid ones turns off all three commands, while the total still
        // adds the whole selection: 50.50 + 30.00 + 1,080.00 = 1,160.50. The amount also checks
        // the thousands separator.
        QTest::newRow("con uno pagado") << 2 << 4 << 2 << "RET001" << false << false << false << "$1,160.50";
        // With one paid voucher, settling and closing are decided apart. Row 4 leaves 10.00 to
        // settle and its trip is open, so both are offered; row 5 leaves 5.00 but is closed, so
        // only settling is; row 6 leaves nothing and is open, so only closing is.
        QTest::newRow("uno pagado con pendiente") << 4 << 4 << 4 << "RET001" << false << true << true << "$1,080.00";
        QTest::newRow("pagado con la vuelta cerrada") << 5 << 5 << 5 << "RET001" << false << true << false << "$70.00";
        QTest::newRow("pagado sin pendiente") << 6 << 6 << 6 << "RET001" << false << false << true << "$60.00";
        // Settling is offered for a single voucher only, so two paid ones turn it off although
        // both have an amount left. Closing follows the active row: the same rows 4 and 5 allow it
        // when row 4 is active and refuse it when row 5, already closed, is.
        QTest::newRow("dos pagados") << 4 << 5 << 4 << "RET001" << false << false << true << "$1,150.00";
        QTest::newRow("dos pagados, la activa cerrada") << 4 << 5 << 5 << "RET001" << false << false << false << "$1,150.00";
        // Zeros mean that no row is chosen; the test then skips Elegir and looks at the form as
        // the search left it.
        QTest::newRow("ninguno") << 0 << 0 << 0 << "RET001" << false << false << false << "$0.00";
    }
    void reglaDeHabilitacion()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(int, activa);
        QFETCH(QString, agencia);
        ValesDePrueba b;
        // These six become grid rows 1 to 6 in this order, and the data rows refer to them by
        // position, so reordering or inserting one shifts the expectations. Their ARendir amounts
        // add up to 10.00 + 5.00 = 15.00, the total to settle expected whatever the selection is.
        const int n = Fijar(b, {"I 1 100.00 0 0", "I 1 50.50 0 0", "E 0 30.00 0 0", "P 1 1080.00 10.00 0", "P 1 70.00 5.00 1",
                                "P 1 60.00 0 0"});
        auto w = Lista(frmReintegrosServicio::Busqueda, agencia);
        QVERIFY(Buscar(*w, n, n + 5, true));
        QCOMPARE(w->grdReintegros->MaxRows(), 6);
        if (activa > 0)
            QVERIFY(Elegir(*w, desde, hasta, activa));
        // QTEST compares with the data column of the given name, which is why pagar, rendir,
        // cerrar and total are not fetched above. The texts must match the column names exactly.
        QTEST(w->cmdPagar->isEnabled(), "pagar");
        QTEST(w->cmdRendir->isEnabled(), "rendir");
        QTEST(w->cmdCierreVuelta->isEnabled(), "cerrar");
        QTEST(w->lblTotal->text(), "total");
        // What is left to settle of the rows listed, from the first load on.
        QCOMPARE(w->lblTotalPendienteRendicion->text(), QStringLiteral("$15.00"));
    }

    // The board opens the list of a service already loaded: its total to settle shows from that first load.
    void elPendienteDelServicioDesdeLaPrimeraCarga()
    {
        ValesDePrueba b;
        // At least two vouchers are required because the amounts below go to the lowest and the
        // highest number of the service. With one voucher both updates would hit the same row and
        // the second would replace the ARendir of the first.
        const QString servicio = b.Valor(QStringLiteral(
            "SELECT s.ServicioId FROM Servicios s JOIN PersonalReintegros r ON r.ServicioId = s.ServicioId WHERE r.Empresa = 'ZOL' "
            "GROUP BY s.ServicioId HAVING count(*) >= 2 ORDER BY s.ServicioId LIMIT 1"));
        QVERIFY2(!servicio.isEmpty(), "The demo has no ZOL service with two vouchers");
        // Clears what is left to settle on the whole service first, so that only the two amounts
        // set next can reach the total.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'P', PagadoAgencia = 'RET001', ARendir = 0, Rendido = 0 "
                             "WHERE ServicioId = %1").arg(servicio));
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET ARendir = 1234.5, Rendido = 200.25 WHERE Numero = (SELECT min(Numero) "
                             "FROM PersonalReintegros WHERE ServicioId = %1)").arg(servicio));
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET ARendir = 0.75 WHERE Numero = (SELECT max(Numero) FROM "
                             "PersonalReintegros WHERE ServicioId = %1)").arg(servicio));
        // Lista is not used here: the service code and date must be set before the load, and
        // HayReintegros takes the place of Cargar.
        auto w = std::make_unique<frmReintegrosServicio>();
        w->TipoConsulta = frmReintegrosServicio::PorServicio;
        w->ServicioEmpresa = QStringLiteral("ZOL");
        w->ServicioCodigo = b.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + servicio);
        w->ServicioFecha = b.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + servicio);
        w->Agencia = QStringLiteral("RET001");
        // Every voucher of the service was just made paid, so paid ones must be included before
        // HayReintegros asks for the rows.
        w->chkMostrarPagados->setChecked(true);
        // The rows are asked for before the form is shown and cmdBuscar is never pressed, so the
        // total checked below cannot come from a later search.
        QVERIFY(w->HayReintegros());
        QVERIFY(Usuario::Mostrar(w.get()));
        // 1234.50 - 200.25 + 0.75
        QCOMPARE(w->lblTotalPendienteRendicion->text(), QStringLiteral("$1,035.00"));
    }

    // A user without the rights keeps the three commands as the rights left them.
    void sinDerechosNadaSeHabilita()
    {
        ValesDePrueba b;
        // Withdraws the rights in the stored permissions and then has them read again, both before
        // the form is created. Without the reload the collections already in memory could still
        // grant the commands.
        b.Sql(QStringLiteral("DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND SubSistema = "
                             "(SELECT SubSistema FROM Seguridad_SubSistemas WHERE Descripcion = 'Reintegros')"));
        b.seguridad.CargarColleccionesPermisos();
        // The two vouchers are of the kind that enables Pagar and Rendir for a user with rights: a
        // printed unpaid one, and a paid one with 10.00 left to settle. So a disabled button here
        // is due to the rights and not to the state of the row.
        const int n = Fijar(b, {"I 1 100.00 0 0", "P 1 80.00 10.00 0"});
        auto sin = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Buscar(*sin, n, n + 1, true));
        QVERIFY(Elegir(*sin, 1, 1, 1));
        QVERIFY(!sin->cmdPagar->isEnabled());
        QVERIFY(Elegir(*sin, 2, 2, 2));
        QVERIFY(!sin->cmdRendir->isEnabled());
        QVERIFY(!sin->cmdPagarExtraordinario->isEnabled());
    }

    void busquedaLibreSinFiltros_data()
    {
        // A 0 stands for a number not given. The last row has no message and covers the search
        // that goes ahead; its range 1 to 400 must span every issued or printed ZOL voucher of the
        // demo, because the test compares with a count that has no number limit.
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin filtros") << 0 << 0 << "No seleccionó ningún filtro de búsqueda";
        QTest::newRow("sin el hasta") << 5 << 0 << "Debe ingresar hasta que número de reintegro";
        QTest::newRow("sin el desde") << 0 << 5 << "Debe ingresar desde que número de reintegro";
        QTest::newRow("invertido") << 5 << 3 << "El número de reintegro desde debe ser menor o igual al hasta";
        QTest::newRow("un rango") << 1 << 400 << "";
    }
    void busquedaLibreSinFiltros()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        auto w = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Usuario::Mostrar(w.get()));
        // Only the service date "from": a half range is not used.
        QVERIFY(Usuario::Completar(w->fpFechaServicioDesde, RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy"))));
        // In the first data row both numbers are 0 and only the starting service date was typed,
        // yet the expected message still says that no filter was chosen.
        QVERIFY(Buscar(*w, desde, hasta, false));
        // value(0) gives an empty text when no message was shown, so the same line covers both the
        // refusals and the search that runs in silence.
        QCOMPARE(Pruebas::TextosMostrados().value(0), mensaje);
        if (mensaje.isEmpty()) {
            const int sinPagados = b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado IN ('E', 'I')"));
            QCOMPARE(w->grdReintegros->MaxRows(), sinPagados);
            QVERIFY(w->lblTotalPendienteRendicion->text().startsWith(u'$'));
        }
    }

    // Two vouchers are printed in one batch; the second was annulled by
    // another user after the list was read: its refusal is the one shown,
    // no report runs and the list stays as it was.
    void impresionConRechazoPosterior()
    {
        ValesDePrueba b;
        // Needs a pair of numbers in a row, both issued and neither of type GU, so that a search
        // from a to a + 1 gives exactly these two vouchers. The subquery looks at the voucher that
        // follows the candidate row.
        const QString a = Numero(b, QStringLiteral("Empresa = 'RPA' AND Estado = 'E' AND Tipo <> 'GU' AND EXISTS (SELECT 1 FROM PersonalReintegros x "
                                                   "WHERE x.Empresa = 'RPA' AND x.Numero = PersonalReintegros.Numero + 1 AND x.Estado = 'E' "
                                                   "AND x.Tipo <> 'GU')"));
        QVERIFY2(!a.isEmpty(), "the demo has no two consecutive issued vouchers of RPA");
        const QString c = QString::number(a.toInt() + 1);
        auto w = Lista(frmReintegrosServicio::Busqueda);
        w->ServicioEmpresa = QStringLiteral("RPA");
        // The form keeps a plain pointer to the report object inside b. b is declared before w, so
        // w is destroyed first and the pointer does not outlive its target.
        w->ObjetoCrystal = &b.reporte;
        QVERIFY(Buscar(*w, a.toInt(), a.toInt() + 1, false));
        QCOMPARE(w->grdReintegros->MaxRows(), 2);
        QCOMPARE(w->grdReintegros->GetText(GrillaVales_Columna(*w, "Numero"), 2).trimmed(), c);
        // Must come after the search: the grid still holds the second voucher as issued, so the
        // form lets the batch through and only the server can refuse it. Annulled earlier, the
        // voucher would not be in the list at all.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'A' WHERE Empresa = 'RPA' AND Numero = ") + c);
        const int filas = w->grdReintegros->MaxRows();
        QVERIFY(Elegir(*w, 1, 2, 1));
        // The answer has to be in place before the press, because the question is asked and
        // answered while cmdImprimir is still being handled.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdImprimir));
        // The confirmation comes first, so the last text is the refusal. It names the second
        // voucher, which shows that the batch was refused for that one and not for the first.
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El reintegro ") + c + QStringLiteral(" se encuentra anulado"));
        QVERIFY(!QFile::exists(b.Pdf()));
        QCOMPARE(w->grdReintegros->MaxRows(), filas);
    }

    // Printing records each voucher and runs the voucher report of the batch.
    void impresionDeDosVales()
    {
        ValesDePrueba b;
        const QString a = Numero(b, QStringLiteral("Empresa = 'RPA' AND Estado = 'E' AND Tipo <> 'GU' AND EXISTS (SELECT 1 FROM PersonalReintegros x "
                                                   "WHERE x.Empresa = 'RPA' AND x.Numero = PersonalReintegros.Numero + 1 AND x.Estado = 'E' "
                                                   "AND x.Tipo <> 'GU')"));
        QVERIFY2(!a.isEmpty(), "the demo has no two consecutive issued vouchers of RPA");
        const QString c = QString::number(a.toInt() + 1);
        auto w = Lista(frmReintegrosServicio::Busqueda);
        w->ServicioEmpresa = QStringLiteral("RPA");
        w->ObjetoCrystal = &b.reporte;
        QVERIFY(Buscar(*w, a.toInt(), a.toInt() + 1, false));
        QCOMPARE(w->grdReintegros->MaxRows(), 2);
        QVERIFY(Elegir(*w, 1, 2, 1));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdImprimir));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro que quiere imprimir los reintegros seleccionados?"});
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE Empresa = 'RPA' AND Numero IN (%1, %2)"
                                         " AND ImpresoFecha IS NOT NULL AND ImpresoUsuario = 'SUPERV' AND Estado = 'I'").arg(a, c)),
                 2);
        QCOMPARE(b.reporte.StoredProcParam[0], QStringLiteral("RPA"));
        QVERIFY(QFile::exists(b.Pdf()));
        // The list reads them back as printed.
        const int impreso = GrillaVales_Columna(*w, "Impreso");
        QCOMPARE(w->grdReintegros->GetText(impreso, 1), QStringLiteral("1"));
    }

    // The printed voucher reads the person and the service whole: company,
    // file number and name; code, day and hour.
    void elValeImpresoLeeEnterosAlPersonalYAlServicio()
    {
        ValesDePrueba b;
        const QString a = Numero(b, QStringLiteral("Empresa = 'ZOL' AND Estado = 'E' AND Tipo <> 'GU' AND ServicioId IS NOT NULL"));
        QVERIFY2(!a.isEmpty(), "the demo has no issued ZOL voucher of a service");
        // A surname of two words and a name with an accent make the person's text long and test
        // its characters. The change is made before the expected text is read, so both the report
        // and the expectation see the same name.
        b.Sql(QStringLiteral("UPDATE Personal SET Apellido = 'Sosa Etchegaray', Nombres = 'José Luis' WHERE Legajo = "
                             "(SELECT Legajo FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1)").arg(a));
        // Builds the expected text from the database in the form the voucher prints it, for
        // example "... - Sosa Etchegaray, José Luis", so the test does not depend on which demo
        // voucher was found.
        const QString personal = b.Valor(QStringLiteral(
            "SELECT r.EmpresaLegajo || ' ' || r.Legajo || ' - ' || p.Apellido || ', ' || p.Nombres FROM PersonalReintegros r "
            "JOIN Personal p ON p.Legajo = r.Legajo WHERE r.Empresa = 'ZOL' AND r.Numero = ") + a);
        const QString servicio = b.Valor(QStringLiteral(
            "SELECT s.Servicio || ' ' || strftime('%d/%m/%Y %H:%M', s.Fecha) FROM PersonalReintegros r JOIN Servicios s "
            "ON s.ServicioId = r.ServicioId WHERE r.Empresa = 'ZOL' AND r.Numero = ") + a);
        auto w = Lista(frmReintegrosServicio::Busqueda);
        w->ObjetoCrystal = &b.reporte;
        QVERIFY(Buscar(*w, a.toInt(), a.toInt(), false));
        QCOMPARE(w->grdReintegros->MaxRows(), 1);
        QVERIFY(Usuario::ClicCelda(w->grdReintegros, 2, 1));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdImprimir));
        QVERIFY(QFile::exists(b.Pdf()));
        const QString texto = Pruebas::TextoDePdf(b.Pdf());
        // Each text must appear in one piece; a line cut short on the page would fail here.
        for (const QString& entero : {personal, servicio})
            QVERIFY2(texto.contains(entero), qPrintable(entero + QStringLiteral(" in:\n") + texto));
        // The character is the ellipsis, the sign of a text shortened to fit its box. None may
        // appear anywhere in the document, not only beside the person and the service.
        QVERIFY2(!texto.contains(QChar(0x2026)), qPrintable(texto));
    }

    // Printing reads the list again with the printed vouchers still marked,
    // so Pagar follows at once (no click on the rows again) and pays those.
    void pagarSigueAImprimir()
    {
        ValesDePrueba b;
        // None is printed yet, so Pagar is off for rows 2 and 3 until the print has been recorded
        // and the list read again.
        const int n = Fijar(b, {"E 0 500.00 0 0", "E 0 300.00 0 0", "E 0 200.00 0 0"});
        auto w = Lista(frmReintegrosServicio::Busqueda);
        w->ObjetoCrystal = &b.reporte;
        QVERIFY(Buscar(*w, n, n + 2, false));
        QCOMPARE(w->grdReintegros->MaxRows(), 3);
        QVERIFY(Elegir(*w, 2, 3, 3));
        QVERIFY(!w->cmdPagar->isEnabled());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdImprimir));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro que quiere imprimir los reintegros seleccionados?"});
        const int numero = GrillaVales_Columna(*w, "Numero");
        QStringList marcados;
        // The voucher numbers are compared and not just the total: rows 2 and 3 add up to 300.00 +
        // 200.00 = 500.00, the same as row 1 alone, so the total by itself could not tell the two
        // selections apart.
        for (int f : w->grdReintegros->FilasSeleccionadas())
            marcados << w->grdReintegros->GetText(numero, f).trimmed();
        QCOMPARE(marcados, QStringList({QString::number(n + 1), QString::number(n + 2)}));
        QCOMPARE(w->lblTotal->text(), QStringLiteral("$500.00"));
        QVERIFY(w->cmdPagar->isEnabled());
        // Drops what the printing left in the message hook, then sets a new answer for the
        // payment's question. Clearing has to come first, or it could remove the new answer.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdPagar));
        // The inner query sorts by number before the states are joined. The expected text keeps
        // the first voucher as E, which proves that only the two marked vouchers were paid.
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(Numero || Estado, ' ') FROM (SELECT Numero, Estado FROM PersonalReintegros "
                                        "WHERE Empresa = 'ZOL' AND Numero BETWEEN %1 AND %2 ORDER BY Numero)").arg(n).arg(n + 2)),
                 QStringLiteral("%1E %2P %3P").arg(n).arg(n + 1).arg(n + 2));
    }

    // The payment goes as one batch to the paying agency's cash: one cash
    // movement "R+" of the authorised total, whose number the vouchers and
    // the payment keep; the account takes what each leaves to settle; the
    // user is told what was paid.
    void pagoEnLaCajaDeLaAgencia()
    {
        ValesDePrueba b;
        const int n = Fijar(b, {"I 1 1234.50 100.00 0", "I 1 765.25 0 0"});
        // Makes the total differ from the authorised amount: 1,274.50 against 1,234.50. A payment
        // that added up the wrong column would give 2,039.75 instead of the expected 1,999.75.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Total = TotalAutorizado + 40, TotalNoAutorizado = 40 WHERE Empresa = 'ZOL' "
                             "AND Numero = %1").arg(n));
        const int movimientos = b.Cuenta(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte"));
        auto w = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Buscar(*w, n, n + 1, false));
        QVERIFY(Elegir(*w, 1, 2, 1));
        QCOMPARE(w->lblTotal->text(), QStringLiteral("$1,999.75"));
        QVERIFY(w->cmdPagar->isEnabled());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdPagar));
        // Takes the highest movement number after the payment as the new one; the count compared
        // below shows that exactly one movement was added. The message, the vouchers and the
        // payment row must all carry this number.
        const QString orden = b.Valor(QStringLiteral("SELECT max(MovimientoId) FROM Agencias_CtaCte"));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿Está seguro de efectuar el pago de los reintegros seleccionados?",
                              "Se pagaron 2 reintegros por $1,999.75 en la agencia RET001 - Tráfico Retiro (movimiento de caja " + orden + ")."}));
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte")), movimientos + 1);
        QCOMPARE(b.Valor(QStringLiteral("SELECT Empresa || ' ' || Agencia || ' ' || Tipo || ' ' || FormaPago || ' ' || printf('%.4f', Importe) "
                                        "|| ' ' || Usuario || ' ' || Comentario FROM Agencias_CtaCte WHERE MovimientoId = ") + orden),
                 QStringLiteral("ZOL RET001 R+ EFEC 1999.7500 SUPERV Pago de 2 vales de reintegro"));
        // Both vouchers must hold the same order number: one movement pays the whole batch rather
        // than one for each voucher.
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(Estado || PagadoAgencia || '/' || PagoOrden, ' ') FROM PersonalReintegros "
                                        "WHERE Empresa = 'ZOL' AND Numero IN (%1, %2)").arg(n).arg(n + 1)),
                 QStringLiteral("PRET001/%1 PRET001/%1").arg(orden));
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.4f', Importe) || Agencia FROM PersonalReintegrosPagos WHERE Orden = ") + orden),
                 QStringLiteral("1999.7500RET001"));
        // The joined text holds a single amount, so the voucher with nothing to settle leaves no
        // entry in the person's account; only the 100.00 of the first one does.
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(printf('%.2f', Importe), ' ') FROM Personal_CtaCte WHERE Movimiento = 'RP' "
                                        "AND Reintegro IN (%1, %2)").arg(n).arg(n + 1)),
                 QStringLiteral("100.00"));
        // A paid voucher is not shown without "Mostrar Pagados"; with it, the list reads it back paid.
        QCOMPARE(w->grdReintegros->MaxRows(), 0);
        // Ticking the box is followed by a new search, which brings back the two rows that left
        // the list when they were paid. The total to settle is then the first voucher's 100.00.
        QVERIFY(Usuario::Pulsar(w->chkMostrarPagados));
        QVERIFY(Usuario::Pulsar(w->cmdBuscar));
        QCOMPARE(w->grdReintegros->MaxRows(), 2);
        QCOMPARE(GrillaVales::Texto(w->grdReintegros, GrillaVales_Columna(*w, "Pagado"), 1), QStringLiteral("1"));
        QCOMPARE(w->lblTotalPendienteRendicion->text(), QStringLiteral("$100.00"));
    }

    // Each refusal of the payment, the server's own reached through a change
    // another user commits meanwhile: it is the only message after the
    // question, nothing is paid and the list stays as it was read.
    void pagoRechazado_data() { CasosDeVales::FilasDePagoRechazado(); }
    void pagoRechazado()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const int n = Fijar(b, {"I 1 100.00 20.00 0", "I 1 50.50 0 0"});
        // The messages in the data rows carry %1 and %2 for the two vouchers, whose numbers are
        // known only once Fijar has run. The text is taken by value because replace changes it in
        // place.
        const auto numeros = [n](QString t) { return t.replace(QStringLiteral("%1"), QString::number(n)).replace(QStringLiteral("%2"), QString::number(n + 1)); };
        // Joins three counts into one text, such as "12/3/40", so that one comparison shows
        // whether the cash, the payments or the personal account gained or lost a row.
        const QString antes = b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte) || '/' || (SELECT count(*) FROM "
                                                     "PersonalReintegrosPagos) || '/' || (SELECT count(*) FROM Personal_CtaCte)"));
        auto w = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Buscar(*w, n, n + 1, false));
        QVERIFY(Elegir(*w, 1, 2, 1));
        // Created after the search and the selection, so the rows on screen are older than the
        // change being tested. It receives the message with its markers still in it, together with
        // both numbers.
        const CasosDeVales::Rechazo rechazo(b, QStringLiteral("Personal_Reintegros_Pagar3"), cambio, mensaje, QString::number(n), QString::number(n + 1));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdPagar));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿Está seguro de efectuar el pago de los reintegros seleccionados?", numeros(mensaje)}));
        QCOMPARE(b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte) || '/' || (SELECT count(*) FROM "
                                        "PersonalReintegrosPagos) || '/' || (SELECT count(*) FROM Personal_CtaCte)")),
                 antes);
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE PagoOrden IS NOT NULL AND Empresa = 'ZOL' AND "
                                         "Numero IN (%1, %2)").arg(n).arg(n + 1)),
                 0);
        QCOMPARE(w->grdReintegros->MaxRows(), 2);
        // A refused payment must leave both rows selected and their total at 100.00 + 50.50 =
        // 150.50, so the user can go on from the same selection.
        QCOMPARE(w->grdReintegros->FilasSeleccionadas(), (QList<int>{1, 2}));
        QCOMPARE(w->lblTotal->text(), QStringLiteral("$150.50"));
        // Checked last, so that a case does not pass on the message alone when the situation it
        // describes never came about.
        QVERIFY(rechazo.Alcanzado());
    }

    // The vouchers of one person of two companies, listed by "Ver x Legajo"
    // from the board and both selected: the payment is refused before
    // anything is asked or paid.
    void pagoDeDosEmpresas()
    {
        ValesDePrueba b;
        const int n = Fijar(b, {"I 1 100.00 0 0"});
        const QString rpa = Numero(b, QStringLiteral("Empresa = 'RPA' AND Estado = 'E' AND Tipo <> 'GU'"));
        QVERIFY2(!rpa.isEmpty(), "the demo has no issued voucher of RPA");
        // HoySql gives a piece of SQL, not a plain date: it is pasted without quotes and the time
        // is joined to it. Both vouchers go on this one day, so a search limited to that date
        // finds them together, at 10:00 and 11:00.
        const QString dia = Pruebas::HoySql(-20);
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET AltaFecha = %1 || ' 10:00:00' WHERE Empresa = 'ZOL' AND Numero = %2").arg(dia).arg(n));
        // SQLite works out the right-hand sides from the row as it was, so ImpresoFecha takes the
        // old issue date although AltaFecha changes in the same statement. The pair assignment
        // copies the person of the ZOL voucher, which puts vouchers of two companies under one
        // file number.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'I', ImpresoFecha = AltaFecha, AltaFecha = %1 || ' 11:00:00', "
                             "(EmpresaLegajo, Legajo) = (SELECT EmpresaLegajo, Legajo FROM PersonalReintegros WHERE Empresa = 'ZOL' AND "
                             "Numero = %2) WHERE Empresa = 'RPA' AND Numero = %3").arg(dia).arg(n).arg(rpa));
        const QString fecha = RelojSistema::Hoy().addDays(-20).toString(QStringLiteral("dd/MM/yyyy"));
        const QString antes = b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte) || '/' || (SELECT count(*) FROM "
                                                     "PersonalReintegros WHERE Estado = 'P')"));
        auto w = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Buscar(*w, n, n, false));
        QVERIFY(Elegir(*w, 1, 1, 1));
        bool visto = false;
        // The script is registered before the press because cmdConsultaLegajo opens the second
        // list as a modal form and the work on it has to happen while it is open. That form is of
        // the same class as the first, here in PorLegajo mode.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosServicio"), [&](QWidget* v) {
            auto* l = static_cast<frmReintegrosServicio*>(v);
            QCOMPARE(l->TipoConsulta, int(frmReintegrosServicio::PorLegajo));
            QVERIFY(Usuario::Mostrar(l));
            QVERIFY(Usuario::Completar(l->fpFechaDesde, fecha) && Usuario::Completar(l->fpFechaHasta, fecha));
            QVERIFY(Usuario::Pulsar(l->cmdBuscar));
            QCOMPARE(l->grdReintegros->MaxRows(), 2);
            QVERIFY(Elegir(*l, 1, 2, 1));
            // The button is enabled even though the companies differ: its rule does not look at
            // them, and the refusal comes only when it is pressed.
            QVERIFY(l->cmdPagar->isEnabled());
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(l->cmdPagar));
            // The one message is the refusal; no confirmation was asked before it.
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Seleccionó servicios que pertenecen a distintas empresas"});
            // Reached only if every check above passed, since a failed QVERIFY or QCOMPARE returns
            // from this function alone and not from the test. The check of visto after the press
            // also catches the case where the form never opened.
            visto = true;
        });
        QVERIFY(Usuario::Pulsar(w->cmdConsultaLegajo));
        QVERIFY(visto);
        QCOMPARE(b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte) || '/' || (SELECT count(*) FROM "
                                        "PersonalReintegros WHERE Estado = 'P')")),
                 antes);
    }

    // The payment's own checks the lists make first: nothing selected, no
    // paying agency, two companies, a voucher that is none. Nothing is paid.
    void elServidorRechazaElPago_data()
    {
        // The letters stand for numbers known only at run time: "ZOL n" becomes the voucher
        // prepared by Fijar and "RPA r" a printed one from the demo. "ZOL 999999" contains neither
        // letter and goes through as written.
        QTest::addColumn<QStringList>("vales");  // "Empresa Numero"; "n" the ZOL voucher of the test
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("ninguno") << QStringList{} << "RET001" << "No hay reintegros seleccionados";
        QTest::newRow("sin agencia") << QStringList{"ZOL n"} << "" << "Falta la agencia que paga";
        QTest::newRow("dos empresas") << QStringList{"ZOL n", "RPA r"} << "RET001" << "Seleccionó servicios que pertenecen a distintas empresas";
        QTest::newRow("uno que no existe") << QStringList{"ZOL n", "ZOL 999999"} << "RET001" << "El reintegro 999999 no existe";
    }
    void elServidorRechazaElPago()
    {
        QFETCH(QStringList, vales);
        QFETCH(QString, agencia);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const int n = Fijar(b, {"I 1 100.00 0 0"});
        const QString rpa = Numero(b, QStringLiteral("Empresa = 'RPA' AND Estado = 'I' AND Tipo <> 'GU'"));
        QVERIFY2(!rpa.isEmpty(), "the demo has no printed voucher of RPA");
        // Sends the calls directly, because the form's own checks would stop these cases before
        // they reached the server. The order matters: TmpDel empties the temporary selection, each
        // TmpIns adds a voucher and Pagar3, last, pays what was gathered.
        LoteLlamadas lote;
        lote << Llamada(QStringLiteral("Personal_Reintegros_TmpDel"));
        for (const QString& v : vales)
            lote << Llamada(QStringLiteral("Personal_Reintegros_TmpIns"))
                        .Texto(v.section(u' ', 0, 0))
                        .Texto(v.section(u' ', 1).replace(QStringLiteral("n"), QString::number(n)).replace(QStringLiteral("r"), rpa));
        // The company named is ZOL in every case, so in the row with two companies the RPA voucher
        // in the selection is the one that does not match.
        lote << Llamada(QStringLiteral("Personal_Reintegros_Pagar3"))
                    .Texto("ZOL").Texto(agencia).Texto("SUPERV").Texto("100").Texto("1").Texto("0").Texto("0").Texto("0");
        const QString antes = b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte) || '/' || (SELECT count(*) FROM "
                                                     "PersonalReintegros WHERE Estado = 'P')"));
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(b.app, lote);
        // The refusal, its text and the unchanged counts are checked apart: a call could report an
        // error and still have written rows.
        QVERIFY(!r.Aceptada());
        QCOMPARE(r.Mensaje(), mensaje);
        QCOMPARE(b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte) || '/' || (SELECT count(*) FROM "
                                        "PersonalReintegros WHERE Estado = 'P')")),
                 antes);
    }

    // The issue-date range of the search on both sides of its ends: two
    // vouchers issued three days ago at 00:00 and today at 23:59.
    void rangoDeFechas_data()
    {
        // The date cases are shared with other tests, and only the message for an inverted range
        // is passed in, worded for this form.
        CasosDeVales::FilasDeFechas(QStringLiteral("La fecha de reintegro desde debe ser menor o igual que la fecha hasta"));
    }
    void rangoDeFechas()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, hallados);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const int n = Fijar(b, {"E 0 100.00 0 0", "E 0 50.00 0 0"});
        CasosDeVales::EmitirEnLosExtremos(b, n);
        auto w = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Usuario::Mostrar(w.get()));
        // Buscar is not used because it would also type voucher numbers; here the dates alone must
        // decide what is found.
        QVERIFY(CasosDeVales::TeclearRango(w->fpFechaDesde, w->fpFechaHasta, desde, hasta));
        QVERIFY(Usuario::Pulsar(w->cmdBuscar));
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QStringList numeros;
        for (int f = 1; f <= w->grdReintegros->MaxRows(); ++f)
            numeros << w->grdReintegros->GetText(GrillaVales_Columna(*w, "Numero"), f).trimmed();
        // Hallados gets the numbers listed, the first of the two vouchers and the expected result
        // of the case. When it fails, the numbers found are printed, separated by commas.
        QVERIFY2(CasosDeVales::Hallados(numeros, n, hallados), qPrintable(numeros.join(u',')));
    }

    void anulacion_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("anulado") << "A" << "El reintegro ya se encuentra anulado";
        QTest::newRow("pagado") << "P" << "El reintegro ya fue cobrado";
        QTest::newRow("emitido") << "E" << "";
    }
    void anulacion()
    {
        QFETCH(QString, estado);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const QString n = Numero(b, QStringLiteral("Empresa = 'ZOL' AND Estado = '") + estado + u'\'');
        auto w = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Usuario::Mostrar(w.get()));
        // Annulled and paid vouchers are both asked for in every case, so the voucher is in the
        // list whatever its state and the three cases follow the same path.
        QVERIFY(Usuario::Pulsar(w->chkMostrarAnulados));
        QVERIFY(Buscar(*w, n.toInt(), n.toInt(), true));
        QVERIFY(Elegir(*w, 1, 1, 1));
        // The answer is set even for the cases that are refused. If the form asked its question
        // there, the text would appear among the messages and the comparison below would fail.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        if (!mensaje.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            return;
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro que quiere anular al reintegro seleccionado?"});
        // State and user are read as one text: "A" followed by "SUPERV" shows that the annulment
        // was stored along with who made it.
        QCOMPARE(b.Valor(QStringLiteral("SELECT Estado || AnuladoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n),
                 QStringLiteral("ASUPERV"));
    }

    // A paid voucher that adjusts none shows "Ajuste De" empty and reaches
    // the trip closing; an adjustment voucher is refused.
    void cierreDeVuelta_data()
    {
        QTest::addColumn<bool>("ajuste");
        QTest::newRow("vale pagado") << false;
        QTest::newRow("ajuste de otro vale") << true;
    }
    void cierreDeVuelta()
    {
        QFETCH(bool, ajuste);
        ValesDePrueba b;
        // Starts from a paid voucher with an open trip that adjusts none. The second case changes
        // only AjusteDe, so any difference in the outcome comes from that column.
        const QString n = Numero(b, QStringLiteral("Empresa = 'ZOL' AND Estado = 'P' AND CerroVuelta = '0' AND AjusteDe IS NULL"));
        QVERIFY(!n.isEmpty());
        if (ajuste)
            b.Sql(QStringLiteral("UPDATE PersonalReintegros SET AjusteDe = Numero - 1 WHERE Empresa = 'ZOL' AND Numero = ") + n);
        auto w = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Buscar(*w, n.toInt(), n.toInt(), true));
        QCOMPARE(w->grdReintegros->MaxRows(), 1);
        const QString ajusteDe = w->grdReintegros->GetText(GrillaVales_Columna(*w, "Ajuste De"), 1);
        // Checks both ways: the cell is empty for a plain voucher and filled for an adjustment.
        QCOMPARE(ajusteDe.isEmpty(), !ajuste);
        QVERIFY(Elegir(*w, 1, 1, 1));
        // The button is offered in both cases; an adjustment is turned away only after the press.
        QVERIFY(w->cmdCierreVuelta->isVisible() && w->cmdCierreVuelta->isEnabled());
        // Closes the trip form as soon as it opens, so that the press can return. It is registered
        // for the adjustment too, where the form must not open at all.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosCierreVuelta"), [](QWidget* v) { v->close(); });
        QVERIFY(Usuario::Pulsar(w->cmdCierreVuelta));
        if (ajuste) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No puede realizar Cierre de Vuelta de un Ajuste."});
            QVERIFY(!Plataforma::GanchoModal::Abiertas().contains(QStringLiteral("frmReintegrosCierreVuelta")));
        } else {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{});
            QVERIFY(Plataforma::GanchoModal::Abiertas().contains(QStringLiteral("frmReintegrosCierreVuelta")));
        }
    }

    // The annulment refused by the server after the list was read: paid or
    // annulled by another user meanwhile, the right withdrawn, or any
    // reason. The only message after the question; the voucher stays as it was.
    void anulacionRechazada_data() { CasosDeVales::FilasDeAnulacionRechazada(); }
    void anulacionRechazada()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const int n = Fijar(b, {"E 0 100.00 0 0"});
        auto w = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Buscar(*w, n, n, false));
        QVERIFY(Elegir(*w, 1, 1, 1));
        const CasosDeVales::Rechazo rechazo(b, QStringLiteral("Personal_Reintegros_Anular"), cambio, mensaje, QString::number(n));
        // Read after rechazo has been created, so a change it has already made to the voucher
        // belongs to the starting point and is not taken for an effect of the annulment.
        const QString antes = b.Valor(QStringLiteral("SELECT Estado || AnuladoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(n));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿Está seguro que quiere anular al reintegro seleccionado?", mensaje}));
        QCOMPARE(b.Valor(QStringLiteral("SELECT AnuladoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(n)), QString());
        QVERIFY(rechazo.Alcanzado());
        // The whole state is compared only when rechazo.servidor is set. The other cases check
        // just that no annulling user was stored, and that the row is still listed.
        if (rechazo.servidor)
            QCOMPARE(b.Valor(QStringLiteral("SELECT Estado || AnuladoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(n)), antes);
        QCOMPARE(w->grdReintegros->MaxRows(), 1);
    }

private:
    // Finds a column by its heading, so the tests keep working if columns are moved. It is private
    // but not a slot, so Qt Test does not run it as a test.
    static int GrillaVales_Columna(const frmReintegrosServicio& w, const char* h)
    {
        QString nombre = QString::fromUtf8(h);
        return FuncionesVarias::GrillaBuscarColumna(w.grdReintegros, nombre);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the output of moc has to be included after the class
// is complete, as the next line does; without it the test would not link.
ZOLM_PRUEBA(PruebaReintegrosServicio)
#include "tst_ReintegrosServicio.moc"
