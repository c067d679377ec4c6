// The entry of an agency's movement refused by the server's own checks,
// reached through another user's change meanwhile, and the entry tied to an
// agency change (the earlier movements' procedure): typed as a user types
// it, stored with its change, its amount on both sides of its bounds, and
// every refusal keeping what was typed with nothing stored.
#include <QLabel>
#include <QPushButton>

#include "PreciosDePrueba.h"
#include "RechazoServidor.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "pricing/accounts/frmAgenciasCtaCteAlta.h"

namespace {
namespace tst_MovimientosAgenciasInterno {

// The entry's window for agency COR001 of ZOL, shown; tied to the agency
// change given, when given.
std::unique_ptr<frmAgenciasCtaCteAlta> Ingreso(const QString& cambio = QString())
{
    auto v = std::make_unique<frmAgenciasCtaCteAlta>();
    v->Empresa = QStringLiteral("ZOL");
    v->EmpresaNombre = QStringLiteral("Zolm Bus");
    v->Agencia = QStringLiteral("COR001");
    v->CambioAgenciaId = cambio;
    if (!v->Cargar() || !Usuario::Mostrar(v.get()))
        return nullptr;
    return v;
}

// The movement typed: yesterday over the proposed date, the type chosen
// from its list, a comment, and the amount clicked into and typed.
bool Escribir(frmAgenciasCtaCteAlta& v, const QString& tipo, const QString& importe)
{
    const int i = CuadroCombo::BuscarCodigo(v.Co_MovCod, tipo);
    if (i < 0) {
        qWarning("the demo gives ZOL no movement type %s", qPrintable(tipo));
        return false;
    }
    return Usuario::Completar(v.Tx_MovFec, RelojSistema::Hoy().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")))
        && Usuario::ElegirDeLista(v.Co_MovCod, v.Co_MovCod->itemText(i)) && Usuario::Tab()
        && Usuario::Completar(v.Tx_Coment, QStringLiteral("Ajuste del cambio")) && Usuario::Completar(v.Tx_MovImp, importe);
}

QString Movimientos(const PreciosDePrueba& p)
{
    return p.Valor(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte WHERE Agencia = 'COR001'"));
}

} // namespace tst_MovimientosAgenciasInterno
} // namespace

class PruebaMovimientosAgencias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The entry refused by the server's own checks through another user's
    // change just before the call, of the plain entry and of one tied to an
    // agency change: the agency moved to another company, the right taken
    // away, the type annulled; the change's id that is no number, and any
    // failure of the call. The refusal is the only message after the
    // question, the window keeps what was typed, and nothing is stored.
    void unIngresoRechazadoConservaLoEscrito_data()
    {
        QTest::addColumn<QString>("cambioAgencia");   // empty: the plain entry
        QTest::addColumn<QString>("cambio");          // empty: the call fails with the message
        QTest::addColumn<QString>("mensaje");
        const QString otraEmpresa = QStringLiteral("UPDATE Agencias SET Empresa = 'RPA' WHERE Agencia = 'COR001'");
        const QString sinDerecho = SinDerecho(QStringLiteral("Ingreso Movimiento"));
        const QString anulado = QStringLiteral("UPDATE Agencias_Movimientos_Tipos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Codigo = 'DEP'");
        QTest::newRow("la agencia pasó a otra empresa") << "" << otraEmpresa << "La agencia no pertenece a la empresa";
        QTest::newRow("con cambio: la agencia pasó a otra empresa") << "15" << otraEmpresa << "La agencia no pertenece a la empresa";
        QTest::newRow("con cambio: sin el derecho") << "15" << sinDerecho << "No posee permisos para ingresar movimientos";
        QTest::newRow("con cambio: tipo anulado") << "15" << anulado << "El código de movimiento no existe o está anulado";
        QTest::newRow("con un cambio que no es un número") << "C15" << "-" << "El cambio de agencia no es válido";
        QTest::newRow("con cambio: falla la sentencia") << "15" << "" << "Se perdió la conexión con el servidor";
    }
    void unIngresoRechazadoConservaLoEscrito()
    {
        namespace I = tst_MovimientosAgenciasInterno;
        QFETCH(QString, cambioAgencia);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        PreciosDePrueba p;
        auto v = I::Ingreso(cambioAgencia);
        QVERIFY(v);
        const QString antes = I::Movimientos(p);
        QVERIFY(I::Escribir(*v, QStringLiteral("DEP"), QStringLiteral("500")));
        const QString procedimiento = cambioAgencia.isEmpty() ? QStringLiteral("Agencias_Movimientos_Alta")
                                                              : QStringLiteral("Agencias_Movimientos_Anteriores_Alta");
        std::unique_ptr<RechazoOCambio> rechazo;
        if (cambio != QLatin1String("-"))
            rechazo = std::make_unique<RechazoOCambio>(p.servidor, procedimiento, cambio, mensaje);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->B_MovAlt));
        QVERIFY(!rechazo || rechazo->Alcanzado());
        const QStringList textos = Pruebas::TextosMostrados();
        QVERIFY2(textos.size() == 2 && textos.first().startsWith(QStringLiteral("Esta seguro de ingresar el movimiento"))
                     && textos.last().contains(mensaje),
                 qPrintable(textos.join(u'|')));
        QCOMPARE(I::Movimientos(p), antes);
        QVERIFY(v->isVisible());
        QVERIFY(v->Co_MovCod->currentText().startsWith(QStringLiteral("DEP")));
        QCOMPARE(v->Tx_Coment->text(), QStringLiteral("Ajuste del cambio"));
        QCOMPARE(v->Tx_MovImp->Monto(), Importe::DeUnidades(500));
        QCOMPARE(v->Tx_MovFec->Fecha(), RelojSistema::Hoy().addDays(-1));
    }

    // The entry tied to an agency change, its amount typed on both sides of
    // its bounds: stored exact with the change it belongs to, the window
    // emptied for the next; zero refused before the question.
    void unIngresoDeUnCambioGuardaElCambio_data()
    {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("guardado");   // empty: refused by the window
        QTest::newRow("un centavo") << "0.01" << "0.01";
        QTest::newRow("negativo") << "-75.5" << "-75.5";
        QTest::newRow("cero") << "0" << "";
        QTest::newRow("el mayor") << "9999999999999.99" << "9999999999999.99";
    }
    void unIngresoDeUnCambioGuardaElCambio()
    {
        namespace I = tst_MovimientosAgenciasInterno;
        QFETCH(QString, escrito);
        QFETCH(QString, guardado);
        PreciosDePrueba p;
        auto v = I::Ingreso(QStringLiteral("15"));
        QVERIFY(v);
        const QString antes = I::Movimientos(p);
        QVERIFY(I::Escribir(*v, QStringLiteral("GAS"), escrito));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->B_MovAlt));
        if (guardado.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Ingrese Importe de movimiento"});
            QCOMPARE(I::Movimientos(p), antes);
            return;
        }
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QCOMPARE(I::Movimientos(p).toInt(), antes.toInt() + 1);
        QCOMPARE(p.Valor(QStringLiteral("SELECT printf('%s|%s|%s|%s', CambioAgenciaId, Tipo, Comentario, date(Fecha)) FROM Agencias_CtaCte "
                                        "WHERE Agencia = 'COR001' ORDER BY MovimientoId DESC LIMIT 1")),
                 QStringLiteral("15|GAS|Ajuste del cambio|") + RelojSistema::Hoy().addDays(-1).toString(QStringLiteral("yyyy-MM-dd")));
        const QString importe = p.Valor(QStringLiteral("SELECT Importe FROM Agencias_CtaCte WHERE Agencia = 'COR001' ORDER BY MovimientoId DESC LIMIT 1"));
        QCOMPARE(Importe::Leer(importe), Importe::Leer(guardado));
        QVERIFY(v->Co_MovCod->currentText().isEmpty());
        QVERIFY(v->Tx_MovImp->Monto().EsCero());
    }
};

ZOLM_PRUEBA(PruebaMovimientosAgencias)

#include "tst_MovimientosAgencias.moc"
