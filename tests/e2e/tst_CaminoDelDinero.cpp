// One voucher's money from the crew assignment to the trip closing on the
// demo database, as the office works it: assigned to driver 1 of a service,
// printed and paid at the Retiro counter from the voucher list, counted by
// the cash hub, the cash movements and the cash-box closing, settled with a
// receipt and its trip closed; the driver's current account shows each step
// with a balance that never dips between the payment and its settlement.
// A demo voucher already paid reaches the trip closing from the list too.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Pruebas.h"
#include "Usuario.h"
#include "../staffpay/ValesDePrueba.h"
#include "operations/cash/frmCaja.h"
#include "operations/cash/frmCajaMovimientos.h"
#include "operations/cash/frmTraficoCaja.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/cierre/frmReintegrosCierreVuelta.h"
#include "staffpay/reintegros/frmReintegrosAsignar.h"
#include "staffpay/rendiciones/frmPersonalCtaCte2.h"
#include "staffpay/rendiciones/frmRendicionDeReintegrosMultiple.h"
#include "staffpay/vales/GrillaVales.h"
#include "staffpay/vales/frmReintegrosServicio.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace tst_CaminoDelDineroInterno {

QString Mostrado(const vaSpread* g, const char* columna, int fila)
{
    QString nombre = QString::fromUtf8(columna);
    const int col = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    return col < 1 ? QString() : g->model()->index(fila - 1, col - 1).data().toString();
}

int FilaCon(const vaSpread* g, const char* columna, const QString& texto)
{
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (Mostrado(g, columna, f).trimmed() == texto)
            return f;
    return 0;
}

bool Fechas(fpDateTime* desde, fpDateTime* hasta, const QDate& d, const QDate& h)
{
    return Usuario::EscribirSobre(desde, d.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab()
        && Usuario::EscribirSobre(hasta, h.toString(QStringLiteral("dd/MM/yyyy"))) && Usuario::Tab();
}

// The voucher list searched by one number, paid ones shown or not.
std::unique_ptr<frmReintegrosServicio> Lista(ValesDePrueba& b, const QString& numero, bool pagados)
{
    auto w = std::make_unique<frmReintegrosServicio>();
    w->TipoConsulta = frmReintegrosServicio::Busqueda;
    w->ServicioEmpresa = QStringLiteral("ZOL");
    w->Agencia = QStringLiteral("RET001");
    w->ObjetoCrystal = &b.reporte;
    if (!w->Cargar() || !Usuario::Mostrar(w.get()) || !Usuario::EscribirSobre(w->fpReintegroDesde, numero) || !Usuario::Tab()
        || !Usuario::EscribirSobre(w->fpReintegroHasta, numero) || !Usuario::Tab()
        || (pagados && !Usuario::Pulsar(w->chkMostrarPagados)) || !Usuario::Pulsar(w->cmdBuscar)
        || w->grdReintegros->MaxRows() != 1 || !Usuario::ClicCelda(w->grdReintegros, 2, 1))
        return nullptr;
    return w;
}

// The open cash box of the user at Retiro as the preliminary closing shows
// it: the voucher payments' line and the cash total.
struct Caja {
    Importe pagos, efectivo;
    bool leida = false;
};
Caja CajaAbierta(ValesDePrueba& b)
{
    frmCaja c;
    c.Fijar("apl", QVariant::fromValue<QObject*>(&b.app)).Fijar("Agencia", QStringLiteral("RET001")).Fijar("AgenciaDes", QStringLiteral("RET001"));
    Caja caja;
    if (!c.Design() || !Usuario::Mostrar(&c) || !Usuario::Pulsar(c.cmdPreliminar))
        return caja;
    const vaSpread* g = c.griCajaEmpresa;
    QString forma;
    for (int f = 1; f <= g->MaxRows(); ++f) {
        if (!Mostrado(g, "Forma", f).trimmed().isEmpty())
            forma = Mostrado(g, "Forma", f).trimmed();
        if (!forma.startsWith(QLatin1String("EFEC")))
            continue;
        if (!Mostrado(g, "Total", f).trimmed().isEmpty())
            caja.efectivo = Importe::LeerO(Mostrado(g, "Total", f));
        if (Mostrado(g, "Tipo", f).trimmed().startsWith(QLatin1String("R+")))
            caja.pagos = Importe::LeerO(Mostrado(g, "Importe", f));
    }
    caja.leida = g->MaxRows() > 0;
    c.close();
    return caja;
}

} // namespace tst_CaminoDelDineroInterno
} // namespace

class PruebaCaminoDelDinero : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Pruebas::LimpiarGanchos(); }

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
        const auto campo = [&](const char* c) { return b.Valor(QStringLiteral("SELECT %1 FROM Servicios WHERE ServicioId = %2").arg(QLatin1String(c), id)); };
        const QString legajo = campo("Chofer1");
        const Importe saldoAntes = Importe::LeerO(b.Valor(QStringLiteral(
            "SELECT printf('%.2f', coalesce(sum(CASE WHEN m.Suma = '1' THEN c.Importe ELSE -c.Importe END), 0)) FROM Personal_CtaCte c "
            "JOIN Personal_Movimientos m ON m.Empresa = c.Empresa AND m.Codigo = c.Movimiento WHERE c.Empresa = 'ZOL' AND c.Legajo = ") + legajo));

        // Assigned: driver 1 only, with tolls to settle typed as the clerk types them.
        {
            frmReintegrosAsignar a;
            a.ServicioEmpresa = QStringLiteral("ZOL");
            a.ServicioCodigo = campo("Servicio");
            a.ServicioFecha = QDateTime::fromString(campo("strftime('%Y-%m-%d %H:%M', Fecha)"), QStringLiteral("yyyy-MM-dd HH:mm"));
            a.EmpresaC1 = a.EmpresaC2 = a.EmpresaAz = QStringLiteral("ZOL");
            a.LegajoC1 = legajo;
            a.LegajoC2 = campo("Chofer2");
            a.LegajoAz = campo("Azafata");
            a.HayValesAnteriores = true;
            QVERIFY(a.Cargar());
            QVERIFY(Usuario::Mostrar(&a));
            auto& p = a.Paneles[0];
            QVERIFY(Usuario::Pulsar(p.chkGenerar));
            QVERIFY(Usuario::EscribirSobre(p.fpOtrosDesc, QStringLiteral("Peajes")) && Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(p.fpOtrosImp, QStringLiteral("1500.25")) && Usuario::Tab());
            if (!p.chkOtrosARendir->isChecked())
                QVERIFY(Usuario::Pulsar(p.chkOtrosARendir));
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(a.cmdAceptar));
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se grabaron los reintegros con éxito"));
        }
        const QString n = b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE ServicioId = %1 AND Legajo = %2").arg(id, legajo));
        QVERIFY(!n.isEmpty());
        const Importe autorizado = Importe::LeerO(b.Valor(QStringLiteral("SELECT printf('%.2f', TotalAutorizado) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n));
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.2f', ARendir) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n),
                 QStringLiteral("1500.25"));
        QVERIFY(autorizado >= Importe::DeDiezmilesimos(15002500));
        const I::Caja antes = I::CajaAbierta(b);
        QVERIFY(antes.leida);

        // Printed and paid at the counter.
        Pruebas::LimpiarGanchos();
        {
            auto w = I::Lista(b, n, false);
            QVERIFY(w);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdImprimir));
            QVERIFY(Usuario::ClicCelda(w->grdReintegros, 2, 1));
            QVERIFY(w->cmdPagar->isEnabled());
            QCOMPARE(w->lblTotal->text(), autorizado.Mostrado());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdPagar));
        }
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
            QCOMPARE(Importe::LeerO(I::Mostrado(m.grdMovimientos, "Importe", pago)), -autorizado);
        }
        const I::Caja despues = I::CajaAbierta(b);
        QVERIFY(despues.leida);
        QCOMPARE(despues.pagos - antes.pagos, -autorizado);
        QCOMPARE(despues.efectivo - antes.efectivo, -autorizado);

        // Settled in part with a receipt, from the list.
        Pruebas::LimpiarGanchos();
        {
            auto w = I::Lista(b, n, true);
            QVERIFY(w);
            QVERIFY(w->cmdRendir->isEnabled());
            bool rendido = false;
            Plataforma::GanchoModal::Guionar(QStringLiteral("frmRendicionDeReintegrosMultiple"), [&](QWidget* v) {
                auto* r = static_cast<frmRendicionDeReintegrosMultiple*>(v);
                vaSpread* g = r->grdRendiciones;
                QCOMPARE(r->fpARendir->Monto(), Importe::DeDiezmilesimos(15002500));
                g->SetText(frmRendicionDeReintegrosMultiple::ColTipo, 1, QStringLiteral("COMP"));
                r->ReglaFila(1);
                g->SetText(frmRendicionDeReintegrosMultiple::ColComprobante, 1, g->GetText(frmRendicionDeReintegrosMultiple::ColComprobante, 1).isEmpty()
                                                                                      ? QStringLiteral("PE Peajes")
                                                                                      : g->GetText(frmRendicionDeReintegrosMultiple::ColComprobante, 1));
                QVERIFY(Usuario::EscribirEnCelda(g, frmRendicionDeReintegrosMultiple::ColImporte, 1, QStringLiteral("1000.25")));
                QCOMPARE(r->fpTotal->Monto(), Importe::DeDiezmilesimos(10002500));
                QVERIFY(Usuario::Pulsar(r->cmdAceptar));
                rendido = !r->CabeceraId.isEmpty();
                if (r->isVisible())
                    r->close();
            });
            QVERIFY(Usuario::Pulsar(w->cmdRendir));
            QVERIFY2(rendido, qPrintable(Pruebas::TextosMostrados().join(u'\n')));
        }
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
            for (int f = 1; f <= g->MaxRows(); ++f)
                if (I::Mostrado(g, "Reintegro", f).trimmed() == n)
                    (I::Mostrado(g, "Movimiento", f).trimmed() == QLatin1String("RP") ? pago : rendicion) = f;
            QVERIFY(pago > 0 && rendicion > pago);
            const auto saldo = [&](int f) { return Importe::LeerO(I::Mostrado(g, "Saldo", f)); };
            QCOMPARE(Importe::LeerO(I::Mostrado(g, "Debe", pago)), Importe::DeDiezmilesimos(15002500));
            QCOMPARE(I::Mostrado(g, "Haber", pago), QString());
            QCOMPARE(Importe::LeerO(I::Mostrado(g, "Haber", rendicion)), Importe::DeDiezmilesimos(10002500));
            QCOMPARE(I::Mostrado(g, "Debe", rendicion), QString());
            QCOMPARE(saldo(g->MaxRows()), saldoAntes + Importe::DeDiezmilesimos(15002500) - Importe::DeDiezmilesimos(10002500));
            for (int f = pago; f <= rendicion; ++f)
                QVERIFY(saldo(f) >= saldo(pago) - Importe::DeDiezmilesimos(10002500));
        }
    }

    // A demo voucher printed and not paid is paid in the list and reaches the trip closing.
    void unValeDeLaDemoPagadoLlegaAlCierreDeVuelta()
    {
        namespace I = tst_CaminoDelDineroInterno;
        ValesDePrueba b;
        const QString n = b.Valor(QStringLiteral("SELECT min(Numero) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'I' "
                                                 "AND Tipo <> 'GU' AND AjusteDe IS NULL AND ServicioId IS NOT NULL"));
        QVERIFY2(!n.isEmpty(), "The demo has no printed ZOL trip voucher");
        auto w = I::Lista(b, n, true);
        QVERIFY(w);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdPagar));
        QVERIFY(Usuario::ClicCelda(w->grdReintegros, 2, 1));
        QCOMPARE(I::Mostrado(w->grdReintegros, "Ajuste De", 1), QString());
        QVERIFY(w->cmdCierreVuelta->isVisible() && w->cmdCierreVuelta->isEnabled());
        Pruebas::LimpiarGanchos();
        QString abierto;
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosCierreVuelta"), [&](QWidget* v) {
            abierto = static_cast<frmReintegrosCierreVuelta*>(v)->Reintegro;
            v->close();
        });
        QVERIFY(Usuario::Pulsar(w->cmdCierreVuelta));
        QCOMPARE(abierto, n);
        QVERIFY(!Pruebas::TextosMostrados().contains(QStringLiteral("No puede realizar Cierre de Vuelta de un Ajuste.")));
    }
};

ZOLM_PRUEBA(PruebaCaminoDelDinero)
#include "tst_CaminoDelDinero.moc"
