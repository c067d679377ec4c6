// The deduction of a person's earlier pending settlements from a voucher
// being printed: the proposed distribution, marking and unmarking rows, the
// rule on the authorised amount, and what the deductions record.
#include <QPushButton>
#include <QTest>

#include "ValesDePrueba.h"
#include "platform/vaSpread.h"
#include "staffpay/rendiciones/frmReintegrosVerificaARendir.h"
#include "staffpay/vales/GrillaVales.h"

class PruebaReintegrosVerificaARendir : public QObject {
    Q_OBJECT

    // A person with a new voucher authorised for `autorizado` and earlier
    // paid vouchers with these amounts pending, oldest first.
    struct Caso {
        QString legajo, nuevo;
        QStringList anteriores;
    };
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
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'I', ARendir = 0, Rendido = 0 WHERE Legajo = ") + c.legajo);
        c.nuevo = numeros.last();
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'I', TotalAutorizado = %1, ImpresoFecha = NULL WHERE Empresa = 'ZOL' AND Numero = %2")
                  .arg(autorizado, c.nuevo));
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
        w->Empresa = QStringLiteral("ZOL");
        w->Reintegro = c.nuevo;
        w->EmpresaLegajo = QStringLiteral("ZOL");
        w->Legajo = c.legajo;
        w->Agencia = QStringLiteral("RET001");
        w->Cargar();
        return w;
    }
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
        QTest::newRow("deben más que el autorizado") << "100" << QStringList{"60", "70"} << QStringList{"1:60", "1:40"} << "0";
        QTest::newRow("deben menos") << "100" << QStringList{"30"} << QStringList{"1:30"} << "70";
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
        w->AlternarFila(1);
        QCOMPARE(Descuentos(*w), (QStringList{"0:0", "1:40"}));
        QCOMPARE(w->Restante().Texto(), QStringLiteral("60"));
        w->Seleccionar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe cancelar el Total Autorizado."});
        QVERIFY(!w->Exito);
        w->AlternarFila(1);
        QCOMPARE(Descuentos(*w), (QStringList{"1:60", "1:40"}));
        w->AlternarFila(2);
        w->AlternarFila(2);
        QCOMPARE(Descuentos(*w), (QStringList{"1:60", "1:40"}));
        w->Seleccionar();
        QVERIFY(w->Exito);
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(Rendido, '/') FROM (SELECT Rendido FROM PersonalReintegros WHERE Numero IN (%1) ORDER BY Numero)")
                             .arg(c.anteriores.join(u','))),
                 QStringLiteral("60/40"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT TotalAutorizado || '/' || ValorCompensacion FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + c.nuevo),
                 QStringLiteral("0/100"));
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegrosCompensaciones WHERE Numero = ") + c.nuevo), 2);
    }

    // A refused deduction stops the print: the earlier ones stay, Exito is false.
    void rechazoDetieneLaImpresion()
    {
        ValesDePrueba b;
        const Caso c = Preparar(b, QStringLiteral("100"), {QStringLiteral("60"), QStringLiteral("70")});
        QVERIFY2(!c.legajo.isEmpty(), "The demo has no ZOL person with that many vouchers");
        auto w = Abrir(c);
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Rendido = 65 WHERE Numero = ") + c.anteriores[1]);
        w->Seleccionar();
        QVERIFY(!w->Exito);
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(Pruebas::TextosMostrados().first().startsWith(QStringLiteral("Error: 3 - ")));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Rendido FROM PersonalReintegros WHERE Numero = ") + c.anteriores[0]), QStringLiteral("60"));
    }

    void cancelarDetiene()
    {
        ValesDePrueba b;
        const Caso c = Preparar(b, QStringLiteral("100"), {QStringLiteral("30")});
        QVERIFY2(!c.legajo.isEmpty(), "The demo has no ZOL person with that many vouchers");
        auto w = Abrir(c);
        w->cmdCancelar->click();
        QVERIFY(!w->Exito);
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalReintegrosCompensaciones")), 0);
    }
};

ZOLM_PRUEBA(PruebaReintegrosVerificaARendir)
#include "tst_ReintegrosVerificaARendir.moc"
