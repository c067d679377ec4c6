// The settlement of a paid voucher with receipts, typed as a user types it
// on the shown window: the item checks (a zero amount, a zero total, a
// second cash item), two receipt items saved under one header and read
// back, the outflow question for an excess, the bounds of an item's amount,
// the bus put on a service, and every refusal of the server (its own,
// reached through another user's change meanwhile, or any other), which
// leaves the window as typed and nothing of this settlement behind.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "RechazoServidor.h"
#include "Usuario.h"
#include "ValesDePrueba.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/settlements/frmRendicionDeReintegrosMultiple.h"
#include "staffpay/vouchers/GrillaVales.h"

class PruebaRendicionDeReintegrosMultiple : public QObject {
    Q_OBJECT
    using R = frmRendicionDeReintegrosMultiple;

    static QString Pagado(const ValesDePrueba& b)
    {
        const QString n = b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Estado = 'P' "
                                                 "AND ARendir - Rendido = 3000 ORDER BY Numero LIMIT 1"));
        if (n.isEmpty())
            qWarning("the demo has no paid voucher of ZOL with 3,000.00 to settle");
        return n;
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
    // An item as the user enters it: a row added with the button when the
    // grid has none free, its kind and receipt chosen, its amount and
    // comment typed, each cell left by Tab.
    static bool Item(R& w, int fila, const QString& tipo, const QString& comprobante, const QString& importe)
    {
        vaSpread* g = w.grdRendiciones;
        if (fila > g->MaxRows() && !Usuario::Pulsar(w.cmdAgregarItem))
            return false;
        if (fila != g->MaxRows()) {
            qWarning("row %d was not added (the grid has %d)", fila, g->MaxRows());
            return false;
        }
        if (g->GetText(R::ColTipo, fila) != tipo && !Usuario::ElegirEnCelda(g, R::ColTipo, fila, tipo))
            return false;
        if (!comprobante.isEmpty() && !Usuario::ElegirEnCelda(g, R::ColComprobante, fila, comprobante))
            return false;
        return Usuario::EscribirEnCelda(g, R::ColImporte, fila, importe, QKeySequence(Qt::Key_Tab))
            && Usuario::EscribirEnCelda(g, R::ColComentario, fila, QStringLiteral("Ticket ") + QString::number(fila),
                                        QKeySequence(Qt::Key_Tab));
    }
    // The rows of the grid, "Tipo Comprobante Importe Comentario" each.
    static QStringList Items(const R& w)
    {
        QStringList filas;
        for (int f = 1; f <= w.grdRendiciones->MaxRows(); ++f) {
            QStringList celdas;
            for (int c = R::ColTipo; c <= R::ColComentario; ++c)
                celdas << w.grdRendiciones->GetText(c, f).trimmed();
            filas << celdas.join(u'|');
        }
        return filas;
    }

    // Another bus of the company put on the first service, as the user does:
    // its number typed and Enter, the service clicked, "Aplicar" pressed and
    // the change confirmed; answers the bus.
    static QString OtroInterno(ValesDePrueba& b, R& w)
    {
        const QString otro = b.Valor(QStringLiteral("SELECT Interno FROM Internos WHERE Estado <> 'Baja' AND Interno >= 1000 GROUP BY Interno "
                                                    "HAVING count(*) = 1 AND min(Empresa) = 'ZOL' ORDER BY Interno DESC LIMIT 1"));
        if (otro.isEmpty()) {
            qWarning("the demo has no bus of ZOL whose number no other company uses");
            return {};
        }
        if (!Usuario::Escribir(w.fpInterno, otro) || !Usuario::Tecla(QKeySequence(Qt::Key_Return)) || w.lblInterno->text().isEmpty()
            || !Usuario::ClicCelda(w.grdServicios, 1, 1))
            return {};
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        if (!Usuario::Pulsar(w.cmdAplicar))
            return {};
        return otro;
    }
    static QString Servicio(const R& w) { return w.grdServicios->GetText(GrillaVales::Columna(w.grdServicios, "ServicioId"), 1); }

    // What a settlement stores: headers, items, the current account, the
    // cash movements, the temporary items, the voucher's settled amount and
    // the bus of its first service.
    static QString Guardado(const ValesDePrueba& b, const QString& numero, const QString& servicio)
    {
        return b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM PersonalRendiciones) || '/' || (SELECT count(*) FROM "
                                      "PersonalRendicionesItems) || '/' || (SELECT count(*) FROM Personal_CtaCte) || '/' || (SELECT "
                                      "count(*) FROM Agencias_CtaCte) || '/' || (SELECT Rendido FROM PersonalReintegros WHERE Empresa = "
                                      "'ZOL' AND Numero = %1) || '/' || (SELECT coalesce(EmpresaInterno, '') || '-' || coalesce(Interno, '') "
                                      "FROM Servicios WHERE ServicioId = %2)")
                           .arg(numero, servicio.isEmpty() ? QStringLiteral("0") : servicio));
    }

private slots:
    void abreConUnItemEnEfectivo()
    {
        ValesDePrueba b;
        const QString n = Pagado(b);
        QVERIFY(!n.isEmpty());
        auto w = Abrir(b, n);
        QVERIFY(Usuario::Mostrar(w.get()));
        QCOMPARE(w->grdRendiciones->MaxRows(), 1);
        QCOMPARE(w->grdRendiciones->GetText(R::ColTipo, 1), QStringLiteral("EFEC"));
        QCOMPARE(w->fpARendir->Monto().Texto(), QStringLiteral("3000"));
        QCOMPARE(w->fpTotal->Monto().Texto(), QStringLiteral("0"));
        QVERIFY(w->grdServicios->MaxRows() >= 1);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QVERIFY(Usuario::Pulsar(w->cmdAgregarItem));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"Existen Montos en Cero ($0) en la grilla de items.",
                                                          "Existen Montos en Cero ($0) en la grilla de items."}));
        QVERIFY(Usuario::ClicCelda(w->grdRendiciones, R::ColComentario, 1));
        QVERIFY(Usuario::Pulsar(w->cmdQuitarItem));
        QCOMPARE(w->grdRendiciones->MaxRows(), 0);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No hay montos a rendir."));
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalRendiciones WHERE Numero = ") + n), 0);
    }

    // Two receipts of 1,000.25 and 500.00 typed: one header, two items, the
    // voucher and the current account take 1,500.25, no question asked;
    // opened again, the window has 1,499.75 left to settle.
    void dosComprobantes()
    {
        ValesDePrueba b;
        const QString n = Pagado(b);
        QVERIFY(!n.isEmpty());
        auto w = Abrir(b, n);
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Item(*w, 1, QStringLiteral("COMP"), QStringLiteral("PE Peajes"), QStringLiteral("1000.25")));
        QVERIFY(Item(*w, 2, QStringLiteral("COMP"), QStringLiteral("CO Combustible"), QStringLiteral("500")));
        QCOMPARE(w->fpTotal->Monto().Texto(), QStringLiteral("1500.25"));
        const int antes = b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalRendiciones"));
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        // Receipts move no cash.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se rindió el reintegro " + n + " por $1,500.25."});
        QVERIFY(w->CabeceraId.toInt() > 0);
        QVERIFY(w->isHidden());
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM PersonalRendiciones")), antes + 1);
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(Tipo || Comprobante || ':' || printf('%.2f', Importe) || ':' || Comentario, ' ') "
                                        "FROM PersonalRendicionesItems WHERE CabeceraId = ") + w->CabeceraId),
                 QStringLiteral("COMPPE:1000.25:Ticket 1 COMPCO:500.00:Ticket 2"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.2f', Monto) FROM PersonalRendiciones WHERE CabeceraId = ") + w->CabeceraId),
                 QStringLiteral("1500.25"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.2f', Rendido) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = ") + n),
                 QStringLiteral("1500.25"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.2f', Importe) FROM Personal_CtaCte WHERE Movimiento = 'RE' AND Reintegro = %1 "
                                        "ORDER BY Id DESC LIMIT 1").arg(n)),
                 QStringLiteral("1500.25"));
        QVERIFY(QFile::exists(b.Pdf()));
        QVERIFY(Pruebas::TextoDePdf(b.Pdf()).contains(QStringLiteral("Combustible")));
        auto otra = Abrir(b, n);
        QVERIFY(Usuario::Mostrar(otra.get()));
        QCOMPARE(otra->fpARendir->Monto().Texto(), QStringLiteral("1499.75"));
    }

    // Removing an item takes that row only: the rows after it move up.
    void quitarUnItemDelMedio()
    {
        ValesDePrueba b;
        auto w = Abrir(b, Pagado(b));
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Item(*w, 1, QStringLiteral("COMP"), QStringLiteral("PE Peajes"), QStringLiteral("1000")));
        QVERIFY(Item(*w, 2, QStringLiteral("COMP"), QStringLiteral("CO Combustible"), QStringLiteral("500")));
        QVERIFY(Item(*w, 3, QStringLiteral("COMP"), QStringLiteral("PE Peajes"), QStringLiteral("200")));
        QVERIFY(Usuario::ClicCelda(w->grdRendiciones, R::ColComentario, 2));
        QVERIFY(Usuario::Pulsar(w->cmdQuitarItem));
        QCOMPARE(Items(*w), (QStringList{"COMP|PE Peajes|1000|Ticket 1", "COMP|PE Peajes|200|Ticket 3"}));
        QCOMPARE(w->fpTotal->Monto().Texto(), QStringLiteral("1200"));
    }

    // Receipts over the pending amount ask about the cash outflow; No saves nothing.
    void excesoPreguntaElEgreso()
    {
        ValesDePrueba b;
        const QString n = Pagado(b);
        auto w = Abrir(b, n);
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Item(*w, 1, QStringLiteral("EFEC"), QString(), QStringLiteral("1000")));
        QVERIFY(Item(*w, 2, QStringLiteral("COMP"), QStringLiteral("HO Hotel"), QStringLiteral("2500.5")));
        const QString antes = Guardado(b, n, Servicio(*w));
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(),
                 QStringList{"Se realizarán movimientos de Caja de tipo Egreso por un total de $500.50 .\rEsta seguro que desea continuar?"});
        QCOMPARE(w->CabeceraId, QString());
        QVERIFY(w->isVisible());
        QCOMPARE(Guardado(b, n, Servicio(*w)), antes);
    }

    // A second cash item: the kind is refused when the cell is left.
    void segundoEfectivo()
    {
        ValesDePrueba b;
        auto w = Abrir(b, Pagado(b));
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Item(*w, 1, QStringLiteral("EFEC"), QString(), QStringLiteral("100")));
        QVERIFY(Item(*w, 2, QStringLiteral("COMP"), QStringLiteral("PE Peajes"), QStringLiteral("100")));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::ElegirEnCelda(w->grdRendiciones, R::ColTipo, 2, QStringLiteral("EFEC")));
        QVERIFY(Usuario::Tab());
        QCOMPARE(w->grdRendiciones->GetText(R::ColTipo, 2), QString());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Ya seleccionó un Item en Efectivo."});
    }

    // An item's amount on both sides of its bounds: above zero, a receipt up
    // to 99,999.99, cash up to what is pending (3,000.00). One past a bound
    // is not taken by the cell; a taken one is what the item stores.
    void importeDeUnItem_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("guardado");  // empty: not saved
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("rendido");  // the message of the settlement saved; %1 its cash movement
        QTest::newRow("cero") << "COMP" << "0" << "" << "Existen Montos en Cero ($0) en la grilla de items." << "";
        QTest::newRow("un centavo") << "COMP" << "0.01" << "0.01" << "" << "por $0.01.";
        QTest::newRow("el mayor de un comprobante")
            << "COMP" << "99999.99" << "99999.99"
            << "Se realizarán movimientos de Caja de tipo Egreso por un total de $96,999.99 ."
               "\rEsta seguro que desea continuar?"
            << "por $99,999.99. El excedente, $96,999.99, salió de la caja de la agencia RET001 - Tráfico Retiro "
               "(movimiento de caja %1).";
        QTest::newRow("un centavo más que el mayor") << "COMP" << "100000" << "" << "" << "";
        QTest::newRow("efectivo igual al pendiente")
            << "EFEC" << "3000" << "3000.00" << ""
            << "por $3,000.00. El efectivo devuelto, $3,000.00, entró en la caja de la agencia RET001 - Tráfico Retiro "
               "(movimiento de caja %1).";
        QTest::newRow("efectivo un centavo más") << "EFEC" << "3000.01" << "" << "" << "";
    }
    void importeDeUnItem()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tecleado);
        QFETCH(QString, guardado);
        QFETCH(QString, mensaje);
        QFETCH(QString, rendido);
        ValesDePrueba b;
        const QString n = Pagado(b);
        QVERIFY(!n.isEmpty());
        auto w = Abrir(b, n);
        QVERIFY(Usuario::Mostrar(w.get()));
        vaSpread* g = w->grdRendiciones;
        if (tipo == QLatin1String("COMP")) {
            QVERIFY(Usuario::ElegirEnCelda(g, R::ColTipo, 1, tipo));
            QVERIFY(Usuario::ElegirEnCelda(g, R::ColComprobante, 1, QStringLiteral("PE Peajes")));
        }
        QVERIFY(Usuario::EscribirEnCelda(g, R::ColImporte, 1, tecleado, QKeySequence(Qt::Key_Tab)));
        const bool tomado = !guardado.isEmpty() || !mensaje.isEmpty();
        if (!tomado) {
            // The cell keeps its editor open with the typed amount; Escape gives the cell back as it was.
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
            QCOMPARE(g->GetText(R::ColImporte, 1), QStringLiteral("0"));
        }
        const QString antes = Guardado(b, n, Servicio(*w));
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        if (guardado.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados(),
                     QStringList{mensaje.isEmpty() ? QStringLiteral("Existen Montos en Cero ($0) en la grilla de items.") : mensaje});
            QCOMPARE(Guardado(b, n, Servicio(*w)), antes);
            QVERIFY(w->isVisible());
            return;
        }
        const QString caja = b.Valor(QStringLiteral("SELECT max(MovimientoId) FROM Agencias_CtaCte WHERE Comentario LIKE '%reintegro ") + n + u'\'');
        QCOMPARE(Pruebas::TextosMostrados(), (mensaje.isEmpty() ? QStringList() : QStringList{mensaje})
                                                 + QStringList{"Se rindió el reintegro " + n + u' ' + QString(rendido).replace("%1", caja)});
        QVERIFY(w->CabeceraId.toInt() > 0);
        QCOMPARE(b.Valor(QStringLiteral("SELECT Tipo || ' ' || printf('%.2f', Importe) FROM PersonalRendicionesItems WHERE CabeceraId = ")
                         + w->CabeceraId),
                 tipo + u' ' + guardado);
    }

    // A bus put on a service goes with the save, after the items' checks.
    void internoDelServicio()
    {
        ValesDePrueba b;
        const QString n = Pagado(b);
        auto w = Abrir(b, n);
        QVERIFY(Usuario::Mostrar(w.get()));
        const QString otro = OtroInterno(b, *w);
        QVERIFY(!otro.isEmpty());
        const int cambio = GrillaVales::Columna(w->grdServicios, "CambioInt");
        QVERIFY(QStringList({"1", "-1"}).contains(w->grdServicios->GetText(cambio, 1)));
        // Refused at the items: the bus is not sent.
        const QString servicio = Servicio(*w);
        const QString antes = b.Valor(QStringLiteral("SELECT Interno FROM Servicios WHERE ServicioId = ") + servicio);
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Interno FROM Servicios WHERE ServicioId = ") + servicio), antes);
        QVERIFY(Item(*w, 1, QStringLiteral("EFEC"), QString(), QStringLiteral("200")));
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Interno FROM Servicios WHERE ServicioId = ") + servicio), otro);
    }

    // Every refusal of the save, with a bus put on the service, a cash item
    // and a receipt typed: the server's own checks reached through another
    // user's change committed just before the batch, and a refusal of the
    // header or of the bus for any reason. The refusal is the only message;
    // the window stays as typed; the bus, the items, the header, the current
    // account and the cash are none of them kept.
    void rendicionRechazada_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("cambio");  // empty: the procedure refuses with the message
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("efectivo");  // a cash item of 250.75 before the receipt
        QTest::newRow("otro usuario rindió todo")
            << "Personal_Rendicion_Cabecera_Alta" << "UPDATE PersonalReintegros SET Rendido = ARendir WHERE Empresa = 'ZOL' AND Numero = %1"
            << "El reintegro %1 no tiene importe pendiente de rendición" << false;
        QTest::newRow("efectivo sobre lo que quedó")
            << "Personal_Rendicion_Tmp_Insert" << "UPDATE PersonalReintegros SET Rendido = 2800 WHERE Empresa = 'ZOL' AND Numero = %1"
            << "El importe rendido en Efectivo no puede superar el monto pendiente de rendición" << true;
        QTest::newRow("anulado entretanto") << "Personal_Rendicion_Tmp_Insert"
                                            << "UPDATE PersonalReintegros SET Estado = 'A' WHERE Empresa = 'ZOL' AND Numero = %1"
                                            << "El reintegro %1 no está pagado" << true;
        QTest::newRow("comprobante anulado entretanto")
            << "Personal_Rendicion_Tmp_Insert"
            << "UPDATE Personal_Rendicion_Comprobantes_Tipos SET Anulado = '1' WHERE Empresa = 'ZOL' AND Codigo = 'PE'"
            << "El tipo de comprobante PE no existe" << true;
        QTest::newRow("sin el derecho de rendir")
            << "Personal_Rendicion_Cabecera_Alta"
            << "DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND Accion IN (SELECT Accion FROM Seguridad_Acciones "
               "WHERE Descripcion IN ('Rendir', 'A Rendir'))"
            << "No tiene permiso para rendir reintegros" << true;
        QTest::newRow("la empresa sin el movimiento de la devolución")
            << "Personal_Rendicion_Cabecera_Alta"
            << "UPDATE Agencias_Movimientos_Tipos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Codigo = 'RDE'"
            << "La empresa ZOL no tiene el movimiento de caja RDE de devolución de reintegros" << true;
        QTest::newRow("rechazo de la cabecera") << "Personal_Rendicion_Cabecera_Alta" << "" << "La caja de la agencia está cerrada"
                                                << true;
        QTest::newRow("rechazo del interno") << "Rendicion_Reintegros_Asignacion_Unidad" << "" << "El interno está fuera de servicio"
                                             << true;
    }
    void rendicionRechazada()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(bool, efectivo);
        ValesDePrueba b;
        const QString n = Pagado(b);
        QVERIFY(!n.isEmpty());
        const auto numero = [&n](QString t) { return t.replace(QStringLiteral("%1"), n); };
        mensaje = numero(mensaje);
        auto w = Abrir(b, n);
        QVERIFY(Usuario::Mostrar(w.get()));
        const QString otro = OtroInterno(b, *w);
        QVERIFY(!otro.isEmpty());
        QVERIFY(Item(*w, 1, efectivo ? QStringLiteral("EFEC") : QStringLiteral("COMP"), efectivo ? QString() : QStringLiteral("HO Hotel"),
                     QStringLiteral("250.75")));
        QVERIFY(Item(*w, 2, QStringLiteral("COMP"), QStringLiteral("PE Peajes"), QStringLiteral("1000")));
        const QStringList tecleado = Items(*w);
        const QString servicio = Servicio(*w);
        const QString antes = Guardado(b, n, servicio);
        const QString interno = w->grdServicios->GetText(GrillaVales::Columna(w->grdServicios, "Interno"), 1);
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otroUsuario;
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(procedimiento, mensaje, RechazoServidor::Forma::Error);
        else
            otroUsuario = std::make_unique<AntesDeLlamada>(procedimiento, [&b, &numero, cambio] { b.Sql(numero(cambio)); });
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        if (rechazo)
            QCOMPARE(rechazo->Rechazadas(), 1);
        if (otroUsuario)
            QCOMPARE(otroUsuario->Veces(), 1);
        QVERIFY(w->isVisible());
        QCOMPARE(w->CabeceraId, QStringLiteral("0"));
        QCOMPARE(Items(*w), tecleado);
        QCOMPARE(w->fpTotal->Monto().Texto(), QStringLiteral("1250.75"));
        QCOMPARE(w->grdServicios->GetText(GrillaVales::Columna(w->grdServicios, "Interno"), 1), interno);
        // The other user's change is the only one stored.
        if (otroUsuario)
            b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Rendido = 0, Estado = 'P' WHERE Empresa = 'ZOL' AND Numero = ") + n);
        QCOMPARE(Guardado(b, n, servicio), antes);
        QVERIFY(!QFile::exists(b.Pdf()));
    }

    // The server's checks of an item that the window makes first: an item
    // of nothing, a second cash item, an unknown kind or receipt. None is
    // kept, nor is a header saved from them.
    void elServidorRechazaLosItems_data()
    {
        QTest::addColumn<QStringList>("items");  // "Tipo Comprobante Importe" each
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("cero") << QStringList{"COMP PE 0"} << "Existen Montos en Cero ($0) en la grilla de items.";
        QTest::newRow("negativo") << QStringList{"EFEC - -10"} << "Existen Montos en Cero ($0) en la grilla de items.";
        QTest::newRow("dos en efectivo") << QStringList{"EFEC - 100", "EFEC - 100"} << "Ya seleccionó un Item en Efectivo.";
        QTest::newRow("efectivo sobre el pendiente") << QStringList{"EFEC - 3000.01"}
                                                     << "El importe rendido en Efectivo no puede superar el monto pendiente de rendición";
        QTest::newRow("comprobante desconocido") << QStringList{"COMP ZZ 100"} << "El tipo de comprobante ZZ no existe";
        QTest::newRow("tipo desconocido") << QStringList{"VALE - 100"} << "Tipo de item inválido";
    }
    void elServidorRechazaLosItems()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const QString n = Pagado(b);
        QVERIFY(!n.isEmpty());
        const QStringList legajo = b.Valor(QStringLiteral("SELECT EmpresaLegajo || '|' || Legajo FROM PersonalReintegros "
                                                          "WHERE Empresa = 'ZOL' AND Numero = ") + n).split(u'|');
        LoteLlamadas lote;
        lote << Llamada(QStringLiteral("Personal_Rendicion_Tmp_Delete")).Texto(QStringLiteral("RENPRUEBA"));
        for (const QString& item : items) {
            const QStringList v = item.split(u' ');
            lote << Llamada(QStringLiteral("Personal_Rendicion_Tmp_Insert"))
                        .Texto("ZOL").Texto("RET001").Entero(n.toLongLong()).Texto(legajo.value(0)).Texto(legajo.value(1))
                        .Texto(RelojSistema::Hoy().toString(QStringLiteral("MM/dd/yyyy"))).Texto("Ticket").Texto(v.value(2))
                        .Texto("SUPERV").Texto(v.value(0)).Texto(v.value(1) == QLatin1String("-") ? QString() : v.value(1))
                        .Texto(QStringLiteral("RENPRUEBA"));
        }
        lote << Llamada(QStringLiteral("Personal_Rendicion_Cabecera_Alta")).Texto(QStringLiteral("RENPRUEBA"));
        const QString antes = Guardado(b, n, QString());
        b.app.ConsultarSQLMR(false, lote, false);
        while (b.app.HayMasResultados())
            ;
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(Guardado(b, n, QString()), antes);
    }
};

ZOLM_PRUEBA(PruebaRendicionDeReintegrosMultiple)
#include "tst_RendicionDeReintegrosMultiple.moc"
