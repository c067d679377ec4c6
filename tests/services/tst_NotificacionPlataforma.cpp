// The platform notice of a service: recorded the first time without the
// "Notificado" box, its fields compulsory once the box is ticked, the
// request day sent month first (an empty day as the empty date), the notice
// found again on reopening, and a notice the server refuses kept in the
// window.
#include "Pruebas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "TableroDePrueba.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "services/textos/frmServiciosPlataformaNotificacion.h"

namespace {
namespace NotificacionPrueba {

// A ZOL departure still to leave without a notice: its id, code and
// departure as the board's grid holds it.
QStringList SinNotificacion(const SesionTablero& s)
{
    return s.Valor("SELECT x.ServicioId || '|' || x.Servicio || '|' || strftime('%d/%m/%Y %H:%M', x.Fecha) FROM Servicios x "
                "WHERE x.Empresa = 'ZOL' AND x.Estado = 'AC' AND x.Fecha > '"
                + RelojSistema::Ahora().toString("yyyy-MM-dd HH:mm:ss") + "' "
                "AND NOT EXISTS (SELECT 1 FROM ServiciosNotificacionPedidos n WHERE n.ServicioId = x.ServicioId) "
                "ORDER BY x.Fecha LIMIT 1")
        .split(u'|', Qt::SkipEmptyParts);
}
constexpr const char* kSinServicio = "The demo has no ZOL service on sale still to leave without a platform notice";

std::unique_ptr<frmServiciosPlataformaNotificacion> Abrir(const QString& servicio, const QString& fecha)
{
    auto v = std::make_unique<frmServiciosPlataformaNotificacion>();
    v->Fijar("Empresa", "ZOL").Fijar("Servicio", servicio).Fijar("Fecha", fecha).Fijar("FechaDMA", fecha);
    v->Cargar();
    v->show();
    return v;
}

QString Pedido(const SesionTablero& s, const QString& id)
{
    return s.Valor("SELECT Solicitante || '|' || NroOrden || '|' || coalesce(FechaPedido, '') || '|' || Notificado || '|' || Agencia "
                   "FROM ServiciosNotificacionPedidos WHERE ServicioId = " + id);
}

} // namespace NotificacionPrueba
} // namespace

namespace Np = NotificacionPrueba;

class PruebaNotificacionPlataforma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laPrimeraVezSeRegistraSinNotificar()
    {
        SesionTablero s;
        const QStringList sv = Np::SinNotificacion(s);
        QVERIFY2(sv.size() == 3, Np::kSinServicio);
        auto v = Np::Abrir(sv[1], sv[2]);
        QCOMPARE(v->txtFecha->text(), sv[2]);
        QVERIFY(v->EsNuevo());
        QVERIFY(!v->chkNotificado->isEnabled());
        QVERIFY(v->txtSolicitante->text().isEmpty());
        QCOMPARE(v->FechaPedidoEnviada(), "01/01/1900");
        QTest::mouseClick(v->cmdTraficoAcepta, Qt::LeftButton);
        QVERIFY(!v->isVisible());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(Np::Pedido(s, sv[0]), "|||0|RET001");
    }

    void notificadoExigeLosDatosYElDiaVaMesPrimero()
    {
        SesionTablero s;
        const QStringList sv = Np::SinNotificacion(s);
        QVERIFY2(sv.size() == 3, Np::kSinServicio);
        const QDate pedido = RelojSistema::Hoy().addDays(-8);
        {
            auto v = Np::Abrir(sv[1], sv[2]);
            v->txtSolicitante->setText("Jefe de andenes Ruiz");
            v->txtNroOrden->setText("OP-77");
            v->txtFechaPedido->SetFecha(pedido);
            QTest::mouseClick(v->cmdTraficoAcepta, Qt::LeftButton);
        }
        QCOMPARE(Np::Pedido(s, sv[0]), "Jefe de andenes Ruiz|OP-77|" + pedido.toString(Qt::ISODate) + "|0|RET001");
        auto v = Np::Abrir(sv[1], sv[2]);
        QVERIFY(!v->EsNuevo());
        QVERIFY(v->chkNotificado->isEnabled());
        QCOMPARE(v->txtSolicitante->text(), "Jefe de andenes Ruiz");
        QCOMPARE(v->txtNroOrden->text(), "OP-77");
        QCOMPARE(v->txtFechaPedido->Fecha(), pedido);
        QVERIFY(!v->chkNotificado->isChecked());
        // Ticked, a requester of blanks counts as none.
        v->chkNotificado->setChecked(true);
        v->txtSolicitante->setText("   ");
        QTest::mouseClick(v->cmdTraficoAcepta, Qt::LeftButton);
        QVERIFY(v->isVisible());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe ingresar el nombre del solicitante"});
        QCOMPARE(v->focusWidget(), v->txtSolicitante);
        v->txtSolicitante->setText("Jefe de andenes Ruiz");
        v->txtNroOrden->clear();
        QTest::mouseClick(v->cmdTraficoAcepta, Qt::LeftButton);
        QCOMPARE(Pruebas::TextosMostrados().last(), "Debe ingresar el numero de orden");
        v->txtNroOrden->setText("OP-78");
        v->txtFechaPedido->SetFecha(QDate());
        QTest::mouseClick(v->cmdTraficoAcepta, Qt::LeftButton);
        QCOMPARE(Pruebas::TextosMostrados().last(), "Debe ingresar la fecha de pedido");
        v->txtFechaPedido->SetFecha(QDate(2025, 3, 5));
        QCOMPARE(v->FechaPedidoEnviada(), "3/5/2025");
        QTest::mouseClick(v->cmdTraficoAcepta, Qt::LeftButton);
        QVERIFY(!v->isVisible());
        QCOMPARE(Np::Pedido(s, sv[0]), "Jefe de andenes Ruiz|OP-78|2025-03-05|1|RET001");
        QCOMPARE(s.Valor("SELECT Notificado FROM Servicios WHERE ServicioId = " + sv[0]), "1");
        // Unticked: updated with 0 and nothing required.
        auto otra = Np::Abrir(sv[1], sv[2]);
        QVERIFY(otra->chkNotificado->isChecked());
        otra->chkNotificado->setChecked(false);
        otra->txtSolicitante->clear();
        QTest::mouseClick(otra->cmdTraficoAcepta, Qt::LeftButton);
        QVERIFY(!otra->isVisible());
        QCOMPARE(Np::Pedido(s, sv[0]), "|OP-78|2025-03-05|0|RET001");
        QCOMPARE(s.Valor("SELECT Notificado FROM Servicios WHERE ServicioId = " + sv[0]), "0");
    }

    void losCamposTienenSuLargoYCancelarNoGraba()
    {
        SesionTablero s;
        const QStringList sv = Np::SinNotificacion(s);
        QVERIFY2(sv.size() == 3, Np::kSinServicio);
        auto v = Np::Abrir(sv[1], sv[2]);
        v->txtSolicitante->setFocus();
        QTest::keyClicks(v->txtSolicitante, QString(60, u's') + "'~");
        QCOMPARE(v->txtSolicitante->text(), QString(50, u's'));
        v->txtNroOrden->setFocus();
        QTest::keyClicks(v->txtNroOrden, "123456789012");
        QCOMPARE(v->txtNroOrden->text(), "1234567890");
        QTest::mouseClick(v->cmdTraficoCancelar, Qt::LeftButton);
        QVERIFY(!v->isVisible());
        QCOMPARE(Np::Pedido(s, sv[0]), "");
    }

    void unaNotificacionRechazadaQuedaEnLaVentana()
    {
        SesionTablero s;
        // A departure the server does not know.
        auto v = Np::Abrir("Z999", RelojSistema::Hoy().addDays(1).toString("dd/MM/yyyy") + " 03:33");
        QVERIFY(v->EsNuevo());
        v->txtSolicitante->setText("Inspector Díaz");
        v->txtNroOrden->setText("OP-1");
        QTest::mouseClick(v->cmdTraficoAcepta, Qt::LeftButton);
        QVERIFY(v->isVisible());
        QCOMPARE(v->txtSolicitante->text(), "Inspector Díaz");
        QCOMPARE(v->txtNroOrden->text(), "OP-1");
        QVERIFY(Pruebas::TextosMostrados().join('\n').contains("No existe el servicio Z999"));
        v->close();
    }
};

ZOLM_PRUEBA(PruebaNotificacionPlataforma)

#include "tst_NotificacionPlataforma.moc"
