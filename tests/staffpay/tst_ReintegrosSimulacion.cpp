// The reimbursement simulation against a fresh demo database: the staff with
// vouchers on a dated service, the departure read day first as the board
// shows it, a simulation that saves nothing, and a service without vouchers.
#include <QPushButton>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/fpCurrency.h"
#include "staffpay/closing/frmReintegrosSimulacion.h"

class PruebaReintegrosSimulacion : public QObject {
    Q_OBJECT

    struct Base : AplicacionEnServidor {
        Base()
        {
            app.Empresa = QStringLiteral("ZOL");
            app.Usuario = QStringLiteral("SUPERV");
        }
        QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
        // A service with a voucher not annulled, its day not its month's number, so a date read month
        // first is another day or no date.
        QString ServicioConVale() const
        {
            return Valor("SELECT s.ServicioId FROM Servicios s JOIN PersonalReintegros r ON r.ServicioId = s.ServicioId"
                         " WHERE r.Estado <> 'A' AND s.Empresa = 'ZOL' AND strftime('%d', s.Fecha) <> strftime('%m', s.Fecha)"
                         " ORDER BY s.ServicioId LIMIT 1");
        }
    };
    static std::unique_ptr<frmReintegrosSimulacion> Abrir(Base& b, const QString& id, const QString& formato)
    {
        auto w = std::make_unique<frmReintegrosSimulacion>();
        w->ServEmpresa = QStringLiteral("ZOL");
        w->ServCodigo = b.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
        const QDateTime salida = QDateTime::fromString(b.Valor("SELECT Fecha FROM Servicios WHERE ServicioId = " + id).left(19),
                                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        w->ServFecha = salida.toString(formato);
        return w;
    }

private slots:
    void init() { Pruebas::LimpiarGanchos(); }

    void simulaSinGrabar()
    {
        Base b;
        const QString id = b.ServicioConVale();
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL voucher in force on a service whose day differs from its month");
        auto w = Abrir(b, id, QStringLiteral("dd/MM/yyyy HH:mm"));
        QVERIFY(w->Design());
        QCOMPARE(w->ServId, id);
        QVERIFY(w->cboConductor1->count() > 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Simulación de Reintegros"));
        // Nobody chosen yet.
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar un conductor"));
        const QString antes = b.Valor("SELECT count(*) || '/' || coalesce(sum(Total), 0) FROM PersonalReintegros");
        QVERIFY(Usuario::Elegir(w->cboConductor1, w->cboConductor1->itemText(0)));
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QVERIFY(!Pruebas::TextosMostrados().contains(QStringLiteral("No existen datos para el reintegro buscado.")));
        QCOMPARE(w->Campos.fpTotalAjuste->Monto().Diezmilesimos(),
                 (w->Campos.fpAutorizadoAjuste->Monto() + w->Campos.fpNoAutorizadoAjuste->Monto()).Diezmilesimos());
        QVERIFY(w->Campos.fpTotalAjuste->Monto().Diezmilesimos() > 0);
        QCOMPARE(b.Valor("SELECT count(*) || '/' || coalesce(sum(Total), 0) FROM PersonalReintegros"), antes);
    }

    // The board's grid shows day first, with or without seconds and leading zeros.
    void fechaDiaPrimero_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::newRow("con ceros") << "dd/MM/yyyy HH:mm";
        QTest::newRow("con segundos") << "dd/MM/yyyy HH:mm:ss";
        QTest::newRow("sin ceros") << "d/M/yyyy H:mm";
    }
    void fechaDiaPrimero()
    {
        QFETCH(QString, formato);
        Base b;
        const QString id = b.ServicioConVale();
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL voucher in force on a service whose day differs from its month");
        auto w = Abrir(b, id, formato);
        QVERIFY(w->Design());
        QCOMPARE(w->ServId, id);
    }

    void sinValesNoHayNadieParaSimular()
    {
        Base b;
        const QString id = b.Valor("SELECT min(ServicioId) FROM Servicios s WHERE Empresa = 'ZOL' AND NOT EXISTS"
                                   " (SELECT 1 FROM PersonalReintegros r WHERE r.ServicioId = s.ServicioId AND r.Estado <> 'A')");
        auto w = Abrir(b, id, QStringLiteral("dd/MM/yyyy HH:mm"));
        QVERIFY(!w->Design());
        QCOMPARE(w->cboConductor1->count(), 0);
        // A departure that is no date finds no service.
        w->ServFecha = QStringLiteral("31/02/2026 10:00");
        QVERIFY(!w->Design());
    }
};

ZOLM_PRUEBA(PruebaReintegrosSimulacion)
#include "tst_ReintegrosSimulacion.moc"
