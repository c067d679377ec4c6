// The settlement of a paid voucher with receipts: the item checks (a zero
// amount, a zero total, a second cash item), two receipt items saved under
// one header, the outflow question for an excess, the bus put on a service,
// and a settlement another user made meanwhile, which leaves nothing of this
// one behind.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ValesDePrueba.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/rendiciones/frmRendicionDeReintegrosMultiple.h"
#include "staffpay/vales/GrillaVales.h"

class PruebaRendicionDeReintegrosMultiple : public QObject {
    Q_OBJECT
    using R = frmRendicionDeReintegrosMultiple;

    static QString Pagado(const ValesDePrueba& b)
    {
        return b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'P' "
                                      "AND ARendir - Rendido = 3000 ORDER BY Numero LIMIT 1"));
    }
    static std::unique_ptr<R> Abrir(ValesDePrueba& b, const QString& numero)
    {
        auto w = std::make_unique<R>();
        w->Empresa = QStringLiteral("ZOL");
        w->Reintegro = numero;
        w->FijarPendiente(b.Valor(QStringLiteral("SELECT ARendir - Rendido FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + numero));
        w->ObjetoCrystal = &b.reporte;
        w->Cargar();
        return w;
    }
    static void Item(R& w, int fila, const QString& tipo, const QString& comprobante, const QString& importe)
    {
        vaSpread* g = w.grdRendiciones;
        if (fila > g->MaxRows())
            g->SetMaxRows(fila);
        g->SetText(R::ColTipo, fila, tipo);
        w.ReglaFila(fila);
        g->SetText(R::ColComprobante, fila, comprobante);
        g->SetText(R::ColImporte, fila, importe);
        g->SetText(R::ColComentario, fila, QStringLiteral("Ticket ") + QString::number(fila));
        w.RecalcularTotal();
    }

    // Another bus of the company put on the first service, as the user does;
    // answers the bus.
    static QString OtroInterno(ValesDePrueba& b, R& w)
    {
        const QString otro = b.Valor(QStringLiteral("SELECT Interno FROM Internos WHERE Estado <> 'Baja' AND Interno >= 1000 GROUP BY Interno "
                                                    "HAVING count(*) = 1 AND min(Empresa) = 'ZOL' ORDER BY Interno DESC LIMIT 1"));
        w.fpInterno->setText(otro);
        w.BuscarInterno();
        w.grdServicios->SetFilaSeleccionada(1, true);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w.Aplicar();
        return otro;
    }

private slots:
    void abreConUnItemEnEfectivo()
    {
        ValesDePrueba b;
        auto w = Abrir(b, Pagado(b));
        QCOMPARE(w->grdRendiciones->MaxRows(), 1);
        QCOMPARE(w->grdRendiciones->GetText(R::ColTipo, 1), QStringLiteral("EFEC"));
        QCOMPARE(w->fpARendir->Monto().Texto(), QStringLiteral("3000"));
        QCOMPARE(w->fpTotal->Monto().Texto(), QStringLiteral("0"));
        QVERIFY(w->grdServicios->MaxRows() >= 1);
        w->cmdAceptar->click();
        w->cmdAgregarItem->click();
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Existen Montos en Cero ($0) en la grilla de items.",
                                                          "Existen Montos en Cero ($0) en la grilla de items."}));
        w->grdRendiciones->SetActiveCell(1, 1);
        w->cmdQuitarItem->click();
        QCOMPARE(w->grdRendiciones->MaxRows(), 0);
        w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No hay montos a rendir."));
        QCOMPARE(b.Cuenta(QString("SELECT count(*) FROM PersonalRendiciones WHERE AltaFecha >= " + Pruebas::HoySql(-1) + " AND Usuario = 'SUPERV' "
                                         "AND Numero = ") + w->Reintegro),
                 0);
    }

    // Two receipts of 1,000.00 and 500.00: one header, two items, the
    // voucher and the current account take 1,500.00, no question asked.
    void dosComprobantes()
    {
        ValesDePrueba b;
        const QString n = Pagado(b);
        auto w = Abrir(b, n);
        Item(*w, 1, QStringLiteral("COMP"), QStringLiteral("PE Peajes"), QStringLiteral("1000"));
        Item(*w, 2, QStringLiteral("COMP"), QStringLiteral("CO Combustible"), QStringLiteral("500"));
        QCOMPARE(w->fpTotal->Monto().Texto(), QStringLiteral("1500"));
        const int antes = b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalRendiciones"));
        w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{});
        QVERIFY(w->CabeceraId.toInt() > 0);
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalRendiciones")), antes + 1);
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(Tipo || Comprobante || ':' || Importe, ' ') FROM PersonalRendicionesItems "
                                        "WHERE CabeceraId = ") + w->CabeceraId),
                 QStringLiteral("COMPPE:1000 COMPCO:500"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Rendido FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n), QStringLiteral("1500"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Importe FROM Personal_CtaCte WHERE Movimiento = 'RE' AND Reintegro = %1 ORDER BY Id DESC LIMIT 1").arg(n)),
                 QStringLiteral("1500"));
        QVERIFY(QFile::exists(b.Pdf()));
        QVERIFY(Pruebas::TextoDePdf(b.Pdf()).contains(QStringLiteral("Combustible")));
    }

    // Removing an item takes that row only: the rows after it move up.
    void quitarUnItemDelMedio()
    {
        ValesDePrueba b;
        auto w = Abrir(b, Pagado(b));
        Item(*w, 1, QStringLiteral("COMP"), QStringLiteral("PE Peajes"), QStringLiteral("1000"));
        Item(*w, 2, QStringLiteral("COMP"), QStringLiteral("CO Combustible"), QStringLiteral("500"));
        Item(*w, 3, QStringLiteral("COMP"), QStringLiteral("PE Peajes"), QStringLiteral("200"));
        w->grdRendiciones->SetActiveCell(1, 2);
        w->cmdQuitarItem->click();
        QCOMPARE(w->grdRendiciones->MaxRows(), 2);
        QCOMPARE(w->grdRendiciones->GetText(R::ColComentario, 2), QStringLiteral("Ticket 3"));
        QCOMPARE(w->fpTotal->Monto().Texto(), QStringLiteral("1200"));
    }

    // Receipts over the pending amount ask about the cash outflow; No saves nothing.
    void excesoPreguntaElEgreso()
    {
        ValesDePrueba b;
        auto w = Abrir(b, Pagado(b));
        Item(*w, 1, QStringLiteral("EFEC"), QString(), QStringLiteral("1000"));
        Item(*w, 2, QStringLiteral("COMP"), QStringLiteral("HO Hotel"), QStringLiteral("2500.5"));
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"Se realizarán movimientos de Caja de tipo Egreso por un total de $500.50 .\rEsta seguro que desea continuar?"});
        QCOMPARE(w->CabeceraId, QString());
    }

    void segundoEfectivo()
    {
        ValesDePrueba b;
        auto w = Abrir(b, Pagado(b));
        Item(*w, 1, QStringLiteral("EFEC"), QString(), QStringLiteral("100"));
        Item(*w, 2, QStringLiteral("EFEC"), QString(), QStringLiteral("100"));
        bool cancelar = false;
        emit w->grdRendiciones->LeaveCell(R::ColTipo, 2, R::ColImporte, 2, &cancelar);
        QVERIFY(cancelar);
        QCOMPARE(w->grdRendiciones->GetText(R::ColTipo, 2), QString());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Ya seleccionó un Item en Efectivo."});
    }

    // A bus put on a service goes with the save, after the items' checks.
    void internoDelServicio()
    {
        ValesDePrueba b;
        const QString n = Pagado(b);
        auto w = Abrir(b, n);
        const QString otro = OtroInterno(b, *w);
        QVERIFY(!w->lblInterno->text().isEmpty());
        const int cambio = GrillaVales::Columna(w->grdServicios, "CambioInt");
        QCOMPARE(w->grdServicios->GetText(cambio, 1), QStringLiteral("1"));
        // Refused at the items: the bus is not sent.
        const QString servicio = w->grdServicios->GetText(GrillaVales::Columna(w->grdServicios, "ServicioId"), 1);
        const QString antes = b.Valor(QStringLiteral("SELECT Interno FROM Servicios WHERE ServicioId = ") + servicio);
        w->cmdAceptar->click();
        QCOMPARE(b.Valor(QStringLiteral("SELECT Interno FROM Servicios WHERE ServicioId = ") + servicio), antes);
        Item(*w, 1, QStringLiteral("EFEC"), QString(), QStringLiteral("200"));
        w->cmdAceptar->click();
        QCOMPARE(b.Valor(QStringLiteral("SELECT Interno FROM Servicios WHERE ServicioId = ") + servicio), otro);
    }

    // Another user settles the whole voucher from another program while the
    // window is open: the save is refused with the server's reason, and the
    // bus, the items and the header of this settlement are none of them kept.
    void otroUsuarioRindioAntes()
    {
        ValesDePrueba b;
        const QString n = Pagado(b);
        auto w = Abrir(b, n);
        const QString otro = OtroInterno(b, *w);
        Item(*w, 1, QStringLiteral("COMP"), QStringLiteral("PE Peajes"), QStringLiteral("1000"));
        const QString servicio = w->grdServicios->GetText(GrillaVales::Columna(w->grdServicios, "ServicioId"), 1);
        const QString interno = QStringLiteral("SELECT EmpresaInterno || '-' || Interno FROM Servicios WHERE ServicioId = ") + servicio;
        const QString antes = b.Valor(interno);
        QVERIFY(antes != QStringLiteral("ZOL-") + otro);

        ClsAplicacion otraConexion{b.servidor.Odbc()};
        QString texto;
        otraConexion.Connect(0, texto);
        const QStringList legajo = b.Valor(QStringLiteral("SELECT EmpresaLegajo || '|' || Legajo FROM PersonalReintegros "
                                                          "WHERE Empresa = 'ZOL' AND Numero = ") + n).split(u'|');
        QVERIFY(RespuestaGrabacion::Grabar(otraConexion, Llamada(QStringLiteral("Rendicion_Reintegro2"))
                                                             .Texto("ZOL").Texto("RET001").Entero(n.toLongLong())
                                                             .Texto(legajo.value(0)).Texto(legajo.value(1))
                                                             .Fecha(RelojSistema::Hoy()).Texto("Todo").Texto("3000")
                                                             .Texto("DESPACH").Texto("EFEC Efectivo"))
                    .Aceptada());
        otraConexion.Disconnect();
        const QString cuenta = QStringLiteral("SELECT (SELECT count(*) FROM PersonalRendiciones) || '/' || "
                                              "(SELECT count(*) FROM PersonalRendicionesItems) || '/' || (SELECT count(*) FROM Personal_CtaCte)");
        const QString guardado = b.Valor(cuenta);

        Pruebas::LimpiarGanchos();
        w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{QStringLiteral("El reintegro %1 no tiene importe pendiente de rendición").arg(n)});
        QCOMPARE(w->CabeceraId, QStringLiteral("0"));
        QCOMPARE(b.Valor(interno), antes);
        QCOMPARE(b.Valor(cuenta), guardado);
        QCOMPARE(b.Valor(QStringLiteral("SELECT Rendido FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n),
                 QStringLiteral("3000"));
        QVERIFY(!QFile::exists(b.Pdf()));
    }
};

ZOLM_PRUEBA(PruebaRendicionDeReintegrosMultiple)
#include "tst_RendicionDeReintegrosMultiple.moc"
