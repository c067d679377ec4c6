// The deduction of a person's earlier pending settlements from a voucher
// being printed, on the shown window: the proposed distribution, rows marked
// and unmarked with the mouse, the rule on the authorised amount, and what the
// deductions record, all or none.
#include <QPushButton>
#include <QTest>

#include "RechazoServidor.h"
#include "Usuario.h"
#include "ValesDePrueba.h"
#include "platform/vaSpread.h"
#include "staffpay/settlements/frmReintegrosVerificaARendir.h"
#include "staffpay/vouchers/GrillaVales.h"

// Runs the deduction window against a demo database reshaped for each test, so the expected
// amounts do not depend on the demo's own figures. Preparar rewrites one person's vouchers, Abrir
// loads the window for the newest of them, and Descuentos turns the grid into short strings to
// compare. The tests then click rows and buttons as a user would and read the result both in the
// window and in the tables. Preparar has to run before Abrir, and an empty legajo from it means
// the demo has no suitable person, which each test checks before going on.
class PruebaReintegrosVerificaARendir : public QObject {
    Q_OBJECT

    // A person with a new voucher authorised for `autorizado` and earlier
    // paid vouchers with these amounts pending, oldest first.
    struct Caso {
        QString legajo, nuevo;
        QStringList anteriores;
    };
    // The person needs one voucher more than there are pending amounts, because the highest number
    // becomes the new voucher and the lowest ones the earlier. With 60 and 70 pending, at least
    // three vouchers are required, so the new one is never also an earlier one.
    static Caso Preparar(ValesDePrueba& b, const QString& autorizado, const QStringList& pendientes)
    {
        Caso c;
        c.legajo = b.Valor(QStringLiteral("SELECT Legajo FROM PersonalReintegros WHERE Empresa = 'ZOL' GROUP BY Legajo "
                                          "HAVING count(*) >= %1 ORDER BY Legajo LIMIT 1").arg(pendientes.size() + 1));
        if (c.legajo.isEmpty())
            return c;
        const QStringList numeros =
            b.Valor(QStringLiteral("SELECT group_concat(Numero) FROM (SELECT Numero FROM PersonalReintegros WHERE Empresa = 'ZOL' "
                                   "AND Legajo = %1 ORDER BY Numero)").arg(c.legajo))
                .split(u',');
        // Clears what the demo left pending on all of this person's vouchers; otherwise old
        // balances would appear as extra rows and take part of the authorised amount.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'I', ARendir = 0, Rendido = 0 WHERE Legajo = ") + c.legajo);
        c.nuevo = numeros.last();
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'I', TotalAutorizado = %1, ImpresoFecha = NULL WHERE Empresa = 'ZOL' AND Numero = %2")
                  .arg(autorizado, c.nuevo));
        // Payment dates rise with the voucher number, so 60 is paid on 2026-01-01 and 70 on
        // 2026-01-02, and the expected order of rows is fixed. The day is a 0 followed by one
        // digit, so this holds for at most nine amounts.
        for (int i = 0; i < pendientes.size(); ++i) {
            c.anteriores << numeros[i];
            b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'P', ARendir = %1, Rendido = 0, PagadoFecha = '2026-01-0%2 10:00:00', "
                                 "AltaFecha = '2026-01-0%2 09:00:00' WHERE Empresa = 'ZOL' AND Numero = %3")
                      .arg(pendientes[i]).arg(i + 1).arg(numeros[i]));
        }
        return c;
    }
    static std::unique_ptr<frmReintegrosVerificaARendir> Abrir(const Caso& c)
    {
        auto w = std::make_unique<frmReintegrosVerificaARendir>();
        // The keys must be set before Cargar, since the rows are loaded for this voucher and
        // person.
        w->Empresa = QStringLiteral("ZOL");
        w->Reintegro = c.nuevo;
        w->EmpresaLegajo = QStringLiteral("ZOL");
        w->Legajo = c.legajo;
        w->Agencia = QStringLiteral("RET001");
        w->Cargar();
        return w;
    }
    // A row marked or unmarked as the user does: a click on it.
    static bool Alternar(frmReintegrosVerificaARendir& w, int fila)
    {
        return Usuario::Mostrar(&w) && Usuario::ClicCelda(w.grdReintegros, GrillaVales::Columna(w.grdReintegros, "A Descontar"), fila);
    }
    // Gives one "mark:amount" string per row, counted from 1. The mark column is found by its
    // header, a single space. Amounts pass through Importe so that they compare by value and not
    // by how the cell formats them.
    static QStringList Descuentos(const frmReintegrosVerificaARendir& w)
    {
        const int col = GrillaVales::Columna(w.grdReintegros, "A Descontar"), marca = GrillaVales::Columna(w.grdReintegros, " ");
        QStringList d;
        for (int f = 1; f <= w.grdReintegros->MaxRows(); ++f)
            d << w.grdReintegros->GetText(marca, f) + u':' + Importe::LeerO(w.grdReintegros->GetText(col, f)).Texto();
        return d;
    }

private slots:
    void distribucion_data()
    {
        QTest::addColumn<QString>("autorizado");
        QTest::addColumn<QStringList>("pendientes");
        QTest::addColumn<QStringList>("descuentos");
        QTest::addColumn<QString>("restante");
        // The authorised amount is used up in row order: of 100 the first voucher takes its whole
        // 60 and the second only 40 of its 70.
        QTest::newRow("deben más que el autorizado") << "100" << QStringList{"60", "70"} << QStringList{"1:60", "1:40"} << "0";
        QTest::newRow("deben menos") << "100" << QStringList{"30"} << QStringList{"1:30"} << "70";
        // The first voucher takes 50 of its 60, so nothing is left for the second, which starts
        // unmarked with 0.
        QTest::newRow("el primero lo cubre") << "50" << QStringList{"60", "70"} << QStringList{"1:50", "0:0"} << "0";
    }
    void distribucion()
    {
        QFETCH(QString, autorizado);
        QFETCH(QStringList, pendientes);
        ValesDePrueba b;
        const Caso c = Preparar(b, autorizado, pendientes);
        QVERIFY2(!c.legajo.isEmpty(), "The demo has no ZOL person with that many vouchers");
        auto w = Abrir(c);
        QCOMPARE(w->grdReintegros->MaxRows(), int(pendientes.size()));
        QTEST(Descuentos(*w), "descuentos");
        QTEST(w->Restante().Texto(), "restante");
    }

    // Unmarking brings the amount back and the rule refuses until it is used
    // again; marking when nothing remains changes nothing; the deductions
    // then record what each earlier voucher gave.
    void marcarYConfirmar()
    {
        ValesDePrueba b;
        const Caso c = Preparar(b, QStringLiteral("100"), {QStringLiteral("60"), QStringLiteral("70")});
        QVERIFY2(!c.legajo.isEmpty(), "The demo has no ZOL person with that many vouchers");
        auto w = Abrir(c);
        QVERIFY(Alternar(*w, 1));
        // The 60 freed by the first row stays as remaining; the second keeps its 40 and does not
        // grow towards its 70.
        QCOMPARE(Descuentos(*w), (QStringList{"0:0", "1:40"}));
        QCOMPARE(w->Restante().Texto(), QStringLiteral("60"));
        QVERIFY(Usuario::Pulsar(w->cmdSeleccionar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe cancelar el Total Autorizado."});
        QVERIFY(!w->Exito);
        QVERIFY(Alternar(*w, 1));
        QCOMPARE(Descuentos(*w), (QStringList{"1:60", "1:40"}));
        // Unmarking the second row frees 40, and marking it again takes back those 40 and not its
        // full 70, because no more than that remains.
        QVERIFY(Alternar(*w, 2));
        QVERIFY(Alternar(*w, 2));
        QCOMPARE(Descuentos(*w), (QStringList{"1:60", "1:40"}));
        QVERIFY(Usuario::Pulsar(w->cmdSeleccionar));
        QVERIFY(w->Exito);
        QVERIFY(w->isHidden());
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(Rendido, '/') FROM (SELECT Rendido FROM PersonalReintegros WHERE Numero IN (%1) ORDER BY Numero)")
                             .arg(c.anteriores.join(u','))),
                 QStringLiteral("60/40"));
        // The 100 deducted leaves the authorised total at 0 and is kept as compensation, with one
        // compensation row for each of the two deductions.
        QCOMPARE(b.Valor(QStringLiteral("SELECT TotalAutorizado || '/' || ValorCompensacion FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + c.nuevo),
                 QStringLiteral("0/100"));
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegrosCompensaciones WHERE Numero = ") + c.nuevo), 2);
    }

    // The marked deductions are recorded all or none: one refused (another
    // user settled part of the earlier voucher or had the new one paid
    // meanwhile, or the server refuses it) shows its reason alone, records
    // nothing, and leaves the window open as the user left it; Cancelar then
    // stops the print.
    void unRechazoNoRegistraNinguno_data()
    {
        QTest::addColumn<QString>("cambio");  // another user's change, %1 the second earlier voucher, %2 the new one; empty: refused
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("llamadas");  // the deductions the text reached before the refused one ended it
        // With 65 of its 70 already settled, the second voucher has 5 pending, less than the 40 to
        // deduct. The first deduction has passed by then, so two calls are reached and the first
        // must be undone.
        QTest::newRow("otro usuario rindió antes") << "UPDATE PersonalReintegros SET Rendido = 65 WHERE Numero = %1"
                                                   << "El reintegro %1 no tiene ese importe pendiente de rendición" << 2;
        // The new voucher is common to both deductions, so the first call is already refused.
        QTest::newRow("el nuevo ya cobrado") << "UPDATE PersonalReintegros SET Estado = 'P' WHERE Empresa = 'ZOL' AND Numero = %2"
                                             << "El reintegro %2 no existe o ya fue cobrado" << 1;
        QTest::newRow("el servidor rehúsa el segundo") << "" << "No se pudo descontar el reintegro %1" << 2;
    }
    void unRechazoNoRegistraNinguno()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(int, llamadas);
        ValesDePrueba b;
        const Caso c = Preparar(b, QStringLiteral("100"), {QStringLiteral("60"), QStringLiteral("70")});
        QVERIFY2(!c.legajo.isEmpty(), "The demo has no ZOL person with that many vouchers");
        const QString segundo = c.anteriores[1];
        // Uses replace and not arg(), which gives its first value to the lowest marker present: in
        // a text with only %2, the second earlier voucher would land where the new one belongs.
        const auto numeros = [&](QString t) {
            return t.replace(QStringLiteral("%1"), segundo).replace(QStringLiteral("%2"), c.nuevo);
        };
        mensaje = numeros(mensaje);
        const bool otroUsuario = !cambio.isEmpty();
        const QString procedimiento = QStringLiteral("Personal_Reintegros_Ajuste_Rendicion_Pendiente");
        // The change waits for the confirmation, so the window has loaded the old state and only
        // the server can notice the difference.
        AntesDeLlamada otro(procedimiento, [&] {
            if (otroUsuario)
                b.Sql(numeros(cambio));
        });
        RechazoServidor rechazo(procedimiento, mensaje, RechazoServidor::Forma::Error);
        // The refusal is installed in every case so that it can count calls, but it acts only when
        // there is no change by another user, and then only on the call whose argument at index 6
        // is the second voucher.
        rechazo.Cuando([&](const QStringList& argumentos) { return !otroUsuario && argumentos.value(6) == segundo; });
        // Reads Rendido from the first earlier voucher, not the second, whose Rendido the other
        // user's change alters. A first deduction that was kept would show here as 60.
        const QString registrado =
            QStringLiteral("SELECT (SELECT count(*) FROM PersonalReintegrosCompensaciones) || '/' || (SELECT count(*) FROM Personal_CtaCte) "
                           "|| '/' || (SELECT TotalAutorizado FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1) || '/' || "
                           "(SELECT Rendido FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %2)")
                .arg(c.nuevo, c.anteriores[0]);
        const QString antes = b.Valor(registrado);
        auto w = Abrir(c);
        QCOMPARE(Descuentos(*w), (QStringList{"1:60", "1:40"}));
        QVERIFY(Usuario::Mostrar(w.get()));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(w->cmdSeleccionar));
        // Retries while events are processed, so the message may arrive after the click has
        // returned.
        QTRY_COMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // The change ran once even where two deductions were reached.
        QCOMPARE(otro.Veces(), 1);
        QCOMPARE(rechazo.Llamadas(), llamadas);
        QCOMPARE(b.Valor(registrado), antes);
        QVERIFY(w->isVisible());
        QVERIFY(!w->Exito);
        QCOMPARE(Descuentos(*w), (QStringList{"1:60", "1:40"}));
        QVERIFY(w->grdReintegros->isEnabled());
        QVERIFY(Usuario::Pulsar(w->cmdCancelar));
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(!w->Exito);
        QCOMPARE(b.Valor(registrado), antes);
    }

    void cancelarDetiene()
    {
        ValesDePrueba b;
        const Caso c = Preparar(b, QStringLiteral("100"), {QStringLiteral("30")});
        QVERIFY2(!c.legajo.isEmpty(), "The demo has no ZOL person with that many vouchers");
        auto w = Abrir(c);
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Pulsar(w->cmdCancelar));
        QVERIFY(!w->Exito);
        // Counts the whole table, so it also relies on the demo starting with no compensations.
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegrosCompensaciones")), 0);
    }
};

// The .moc file has to be included after the class because Q_OBJECT is used in a .cpp file;
// without it the meta-object code would be missing at link time.
ZOLM_PRUEBA(PruebaReintegrosVerificaARendir)
#include "tst_ReintegrosVerificaARendir.moc"
