// The voucher list against a fresh demo database: the rule that enables
// paying, settling and closing trips over the rows a user selects, the
// totals, the searches' checks, the print batch (and a voucher refused by
// the server after the list was read), the payment at the paying agency's
// cash (and each refusal of the server) and the annulment.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "RechazoServidor.h"
#include "Usuario.h"
#include "ValesDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "staffpay/vales/GrillaVales.h"
#include "staffpay/vales/frmReintegrosServicio.h"

class PruebaReintegrosServicio : public QObject {
    Q_OBJECT

    static std::unique_ptr<frmReintegrosServicio> Lista(int modo, const QString& agencia = QStringLiteral("RET001"))
    {
        auto w = std::make_unique<frmReintegrosServicio>();
        w->TipoConsulta = modo;
        w->ServicioEmpresa = QStringLiteral("ZOL");
        w->Agencia = agencia;
        w->Cargar();
        return w;
    }

    // A grid of the list's headers, one row per voucher "Impreso Pagado CerroVuelta Autorizado ARendir".
    static void Llenar(frmReintegrosServicio& w, const QStringList& vales)
    {
        vaSpread* g = w.grdReintegros;
        const QStringList cabeceras = {"Empresa", "Numero", "Personal", "Emp Legajo", "Legajo", "Autorizado", "A Rendir",
                                       "Impreso", "Anul", "Pagado", "CerroVuelta", "Ajuste De"};
        g->SetMaxCols(int(cabeceras.size()));
        g->SetMaxRows(int(vales.size()));
        for (int k = 0; k < cabeceras.size(); ++k)
            g->SetText(k + 1, 0, cabeceras[k]);
        for (int f = 1; f <= vales.size(); ++f) {
            const QStringList v = vales[f - 1].split(u' ');
            const QStringList fila = {"ZOL", QString::number(f), "Pérez, Juan", "ZOL", "1039", v[3], v[4], v[0], "0", v[1], v[2], ""};
            for (int k = 0; k < fila.size(); ++k)
                g->SetText(k + 1, f, fila[k]);
        }
        w.FormatearGrilla();
    }

    static void Seleccionar(frmReintegrosServicio& w, const QList<int>& filas, int activa)
    {
        w.grdReintegros->SetActiveCell(2, activa);
        for (int f = 1; f <= w.grdReintegros->MaxRows(); ++f)
            w.grdReintegros->SetFilaSeleccionada(f, filas.contains(f));
        w.ActualizarSeleccion();
    }

    static QString Numero(const ValesDePrueba& b, const QString& donde)
    {
        return b.Valor(QStringLiteral("SELECT Numero FROM PersonalReintegros WHERE ") + donde + QStringLiteral(" ORDER BY Numero LIMIT 1"));
    }

    // Six vouchers of ZOL with consecutive numbers, each "Estado Impreso
    // Autorizado ARendir CerroVuelta"; answers the first number.
    static int Fijar(ValesDePrueba& b, const QStringList& vales)
    {
        const int n = b.Cuenta(QStringLiteral(
            "SELECT min(r.Numero) FROM PersonalReintegros r WHERE r.Empresa = 'ZOL' AND (SELECT count(*) FROM PersonalReintegros "
            "x WHERE x.Empresa = 'ZOL' AND x.Numero BETWEEN r.Numero AND r.Numero + %1) = %2").arg(vales.size() - 1).arg(vales.size()));
        for (int k = 0; k < vales.size(); ++k) {
            const QStringList v = vales[k].split(u' ');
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
        return Usuario::Mostrar(&w) && Usuario::EscribirSobre(w.fpReintegroDesde, QString::number(desde)) && Usuario::Tab()
            && Usuario::EscribirSobre(w.fpReintegroHasta, QString::number(hasta)) && Usuario::Tab()
            && (!pagados || Usuario::Pulsar(w.chkMostrarPagados)) && Usuario::Pulsar(w.cmdBuscar);
    }

    // Rows desde..hasta selected as a user does: a click on one end, Shift and the arrows to the other.
    static bool Elegir(frmReintegrosServicio& w, int desde, int hasta, int activa)
    {
        const int otra = activa == desde ? hasta : desde;
        if (!Usuario::ClicCelda(w.grdReintegros, 2, otra))
            return false;
        for (int k = 0; k < hasta - desde; ++k)
            if (!Usuario::Tecla(QKeySequence(otra == desde ? QStringLiteral("Shift+Down") : QStringLiteral("Shift+Up"))))
                return false;
        return w.grdReintegros->ActiveRow() == activa;
    }

private slots:
    // The rows as the server sends them (marks "0" and "1"), chosen with the mouse and the keys.
    void reglaDeHabilitacion_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("activa");
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<bool>("rendir");
        QTest::addColumn<bool>("cerrar");
        QTest::addColumn<QString>("total");
        QTest::newRow("dos impresos sin pagar") << 1 << 2 << 1 << "RET001" << true << false << false << "$150.50";
        QTest::newRow("sin agencia que pague") << 1 << 1 << 1 << "" << false << false << false << "$100.00";
        QTest::newRow("la activa sin imprimir") << 2 << 3 << 3 << "RET001" << false << false << false << "$80.50";
        QTest::newRow("con uno pagado") << 2 << 4 << 2 << "RET001" << false << false << false << "$1,160.50";
        QTest::newRow("uno pagado con pendiente") << 4 << 4 << 4 << "RET001" << false << true << true << "$1,080.00";
        QTest::newRow("pagado con la vuelta cerrada") << 5 << 5 << 5 << "RET001" << false << true << false << "$70.00";
        QTest::newRow("pagado sin pendiente") << 6 << 6 << 6 << "RET001" << false << false << true << "$60.00";
        QTest::newRow("dos pagados") << 4 << 5 << 4 << "RET001" << false << false << true << "$1,150.00";
        QTest::newRow("dos pagados, la activa cerrada") << 4 << 5 << 5 << "RET001" << false << false << false << "$1,150.00";
        QTest::newRow("ninguno") << 0 << 0 << 0 << "RET001" << false << false << false << "$0.00";
    }
    void reglaDeHabilitacion()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(int, activa);
        QFETCH(QString, agencia);
        ValesDePrueba b;
        const int n = Fijar(b, {"I 1 100.00 0 0", "I 1 50.50 0 0", "E 0 30.00 0 0", "P 1 1080.00 10.00 0", "P 1 70.00 5.00 1",
                                "P 1 60.00 0 0"});
        auto w = Lista(frmReintegrosServicio::Busqueda, agencia);
        QVERIFY(Buscar(*w, n, n + 5, true));
        QCOMPARE(w->grdReintegros->MaxRows(), 6);
        if (activa > 0)
            QVERIFY(Elegir(*w, desde, hasta, activa));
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
        const QString servicio = b.Valor(QStringLiteral(
            "SELECT s.ServicioId FROM Servicios s JOIN PersonalReintegros r ON r.ServicioId = s.ServicioId WHERE r.Empresa = 'ZOL' "
            "GROUP BY s.ServicioId HAVING count(*) >= 2 ORDER BY s.ServicioId LIMIT 1"));
        QVERIFY2(!servicio.isEmpty(), "The demo has no ZOL service with two vouchers");
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'P', PagadoAgencia = 'RET001', ARendir = 0, Rendido = 0 "
                             "WHERE ServicioId = %1").arg(servicio));
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET ARendir = 1234.5, Rendido = 200.25 WHERE Numero = (SELECT min(Numero) "
                             "FROM PersonalReintegros WHERE ServicioId = %1)").arg(servicio));
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET ARendir = 0.75 WHERE Numero = (SELECT max(Numero) FROM "
                             "PersonalReintegros WHERE ServicioId = %1)").arg(servicio));
        auto w = std::make_unique<frmReintegrosServicio>();
        w->TipoConsulta = frmReintegrosServicio::PorServicio;
        w->ServicioEmpresa = QStringLiteral("ZOL");
        w->ServicioCodigo = b.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + servicio);
        w->ServicioFecha = b.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + servicio);
        w->Agencia = QStringLiteral("RET001");
        w->chkMostrarPagados->setChecked(true);
        QVERIFY(w->HayReintegros());
        QVERIFY(Usuario::Mostrar(w.get()));
        // 1234.50 - 200.25 + 0.75
        QCOMPARE(w->lblTotalPendienteRendicion->text(), QStringLiteral("$1,035.00"));
    }

    // A user without the rights keeps the three commands as the rights left them.
    void sinDerechosNadaSeHabilita()
    {
        ValesDePrueba b;
        b.Sql(QStringLiteral("DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND SubSistema = "
                             "(SELECT SubSistema FROM Seguridad_SubSistemas WHERE Descripcion = 'Reintegros')"));
        b.seguridad.CargarColleccionesPermisos();
        auto sin = Lista(frmReintegrosServicio::Busqueda);
        Llenar(*sin, {"1 0 0 100.00 0", "1 1 0 80.00 10.00"});
        Seleccionar(*sin, {1}, 1);
        QVERIFY(!sin->cmdPagar->isEnabled());
        Seleccionar(*sin, {2}, 2);
        QVERIFY(!sin->cmdRendir->isEnabled());
        QVERIFY(!sin->cmdPagarExtraordinario->isEnabled());
    }

    void busquedaLibreSinFiltros_data()
    {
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
        // Only the service date "from": a half range is not used.
        w->fpFechaServicioDesde->SetFecha(RelojSistema::Hoy());
        w->fpReintegroDesde->SetValor(desde);
        w->fpReintegroHasta->SetValor(hasta);
        w->cmdBuscar->click();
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
        const QString a = Numero(b, QStringLiteral("Empresa = 'RPA' AND Estado = 'E'"));
        const QString c = Numero(b, QStringLiteral("Empresa = 'RPA' AND Estado = 'E' AND Numero > ") + a);
        auto w = Lista(frmReintegrosServicio::Busqueda);
        w->ServicioEmpresa = QStringLiteral("RPA");
        w->ObjetoCrystal = &b.reporte;
        w->fpReintegroDesde->SetValor(a.toInt());
        w->fpReintegroHasta->SetValor(c.toInt());
        w->cmdBuscar->click();
        QVERIFY(w->grdReintegros->MaxRows() >= 2);
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'A' WHERE Empresa = 'RPA' AND Numero = ") + c);
        const int filas = w->grdReintegros->MaxRows();
        Seleccionar(*w, {1, filas}, 1);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->cmdImprimir->click();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El reintegro ") + c + QStringLiteral(" se encuentra anulado"));
        QVERIFY(!QFile::exists(b.Pdf()));
        QCOMPARE(w->grdReintegros->MaxRows(), filas);
    }

    // Printing records each voucher and runs the voucher report of the batch.
    void impresionDeDosVales()
    {
        ValesDePrueba b;
        const QString a = Numero(b, QStringLiteral("Empresa = 'RPA' AND Estado = 'E'"));
        const QString c = Numero(b, QStringLiteral("Empresa = 'RPA' AND Estado = 'E' AND Numero > ") + a);
        auto w = Lista(frmReintegrosServicio::Busqueda);
        w->ServicioEmpresa = QStringLiteral("RPA");
        w->ObjetoCrystal = &b.reporte;
        w->fpReintegroDesde->SetValor(a.toInt());
        w->fpReintegroHasta->SetValor(c.toInt());
        w->cmdBuscar->click();
        Seleccionar(*w, {1, w->grdReintegros->MaxRows()}, 1);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->cmdImprimir->click();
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

    // The payment goes as one batch to the paying agency's cash: one cash
    // movement "R+" of the authorised total, whose number the vouchers and
    // the payment keep; the account takes what each leaves to settle; the
    // user is told what was paid.
    void pagoEnLaCajaDeLaAgencia()
    {
        ValesDePrueba b;
        const int n = Fijar(b, {"I 1 1234.50 100.00 0", "I 1 765.25 0 0"});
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
        const QString orden = b.Valor(QStringLiteral("SELECT max(MovimientoId) FROM Agencias_CtaCte"));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿Está seguro de efectuar el pago de los reintegros seleccionados?",
                              "Se pagaron 2 reintegros por $1,999.75 en la agencia RET001 - Tráfico Retiro (movimiento de caja " + orden + ")."}));
        QCOMPARE(b.Cuenta(QStringLiteral("SELECT count(*) FROM Agencias_CtaCte")), movimientos + 1);
        QCOMPARE(b.Valor(QStringLiteral("SELECT Empresa || ' ' || Agencia || ' ' || Tipo || ' ' || FormaPago || ' ' || printf('%.4f', Importe) "
                                        "|| ' ' || Usuario || ' ' || Comentario FROM Agencias_CtaCte WHERE MovimientoId = ") + orden),
                 QStringLiteral("ZOL RET001 R+ EFEC 1999.7500 SUPERV Pago de 2 vales de reintegro"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(Estado || PagadoAgencia || '/' || PagoOrden, ' ') FROM PersonalReintegros "
                                        "WHERE Empresa = 'ZOL' AND Numero IN (%1, %2)").arg(n).arg(n + 1)),
                 QStringLiteral("PRET001/%1 PRET001/%1").arg(orden));
        QCOMPARE(b.Valor(QStringLiteral("SELECT printf('%.4f', Importe) || Agencia FROM PersonalReintegrosPagos WHERE Orden = ") + orden),
                 QStringLiteral("1999.7500RET001"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT group_concat(printf('%.2f', Importe), ' ') FROM Personal_CtaCte WHERE Movimiento = 'RP' "
                                        "AND Reintegro IN (%1, %2)").arg(n).arg(n + 1)),
                 QStringLiteral("100.00"));
        // A paid voucher is not shown without "Mostrar Pagados"; with it, the list reads it back paid.
        QCOMPARE(w->grdReintegros->MaxRows(), 0);
        QVERIFY(Usuario::Pulsar(w->chkMostrarPagados));
        QVERIFY(Usuario::Pulsar(w->cmdBuscar));
        QCOMPARE(w->grdReintegros->MaxRows(), 2);
        QCOMPARE(GrillaVales::Texto(w->grdReintegros, GrillaVales_Columna(*w, "Pagado"), 1), QStringLiteral("1"));
        QCOMPARE(w->lblTotalPendienteRendicion->text(), QStringLiteral("$100.00"));
    }

    // Each refusal of the payment, the server's own reached through a change
    // another user commits meanwhile: it is the only message after the
    // question, nothing is paid and the list stays as it was read.
    void pagoRechazado_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazo del servidor") << "" << "No se pudo registrar el pago";
        QTest::newRow("ya pagado") << "UPDATE PersonalReintegros SET Estado = 'P' WHERE Empresa = 'ZOL' AND Numero = %1"
                                   << "Seleccionó reintegros ya pagados";
        QTest::newRow("anulado y vuelto a emitir") << "UPDATE PersonalReintegros SET Estado = 'E', ImpresoFecha = NULL WHERE "
                                                      "Empresa = 'ZOL' AND Numero = %2"
                                                   << "El reintegro %2 no fue impreso";
        QTest::newRow("sin derecho") << "DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND Accion IN (SELECT Accion FROM "
                                        "Seguridad_Acciones WHERE Descripcion = 'Pagar')"
                                     << "No tiene permiso para pagar reintegros";
        QTest::newRow("sin el pago extraordinario")
            << "DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND Accion IN (SELECT Accion FROM Seguridad_Acciones WHERE "
               "Descripcion = 'Pago Extraordinario de Reintegros')"
            << "No tiene permiso para el pago extraordinario de reintegros";
        QTest::newRow("sin el movimiento de caja") << "UPDATE Agencias_Movimientos_Tipos SET Anulado = 1 WHERE Empresa = 'ZOL' AND "
                                                      "Codigo = 'R+'"
                                                   << "La empresa ZOL no tiene el movimiento de caja R+ de pago de reintegros";
        QTest::newRow("importe cambiado") << "UPDATE PersonalReintegros SET TotalAutorizado = 160.50, Total = 160.50 WHERE Empresa = "
                                             "'ZOL' AND Numero = %2"
                                          << "Los importes de los reintegros cambiaron desde que se leyeron; vuelva a buscarlos antes "
                                             "de pagar";
    }
    void pagoRechazado()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const int n = Fijar(b, {"I 1 100.00 20.00 0", "I 1 50.50 0 0"});
        const auto numeros = [n](QString t) { return t.replace(QStringLiteral("%1"), QString::number(n)).replace(QStringLiteral("%2"), QString::number(n + 1)); };
        const QString antes = b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte) || '/' || (SELECT count(*) FROM "
                                                     "PersonalReintegrosPagos) || '/' || (SELECT count(*) FROM Personal_CtaCte)"));
        auto w = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Buscar(*w, n, n + 1, false));
        QVERIFY(Elegir(*w, 1, 2, 1));
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Personal_Reintegros_Pagar3"), mensaje);
        else
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Personal_Reintegros_Pagar3"), [&b, &numeros, cambio] { b.Sql(numeros(cambio)); });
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
        QCOMPARE(w->grdReintegros->FilasSeleccionadas(), (QList<int>{1, 2}));
        QCOMPARE(w->lblTotal->text(), QStringLiteral("$150.50"));
        if (rechazo)
            QCOMPARE(rechazo->Rechazadas(), 1);
        if (otro)
            QCOMPARE(otro->Veces(), 1);
    }

    void pagoDeDosEmpresas()
    {
        ValesDePrueba b;
        auto w = Lista(frmReintegrosServicio::Busqueda);
        Llenar(*w, {"1 0 0 100.00 0", "1 0 0 50.00 0"});
        w->grdReintegros->SetText(1, 2, QStringLiteral("RPA"));
        Seleccionar(*w, {1, 2}, 1);
        w->Pagar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Seleccionó servicios que pertenecen a distintas empresas"});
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
        w->chkMostrarAnulados->setChecked(true);
        w->chkMostrarPagados->setChecked(true);
        w->fpReintegroDesde->SetValor(n.toInt());
        w->fpReintegroHasta->SetValor(n.toInt());
        w->cmdBuscar->click();
        Seleccionar(*w, {1}, 1);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->cmdAnular->click();
        if (!mensaje.isEmpty()) {
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            return;
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro que quiere anular al reintegro seleccionado?"});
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
        const QString n = Numero(b, QStringLiteral("Empresa = 'ZOL' AND Estado = 'P' AND CerroVuelta = '0' AND AjusteDe IS NULL"));
        QVERIFY(!n.isEmpty());
        if (ajuste)
            b.Sql(QStringLiteral("UPDATE PersonalReintegros SET AjusteDe = Numero - 1 WHERE Empresa = 'ZOL' AND Numero = ") + n);
        auto w = Lista(frmReintegrosServicio::Busqueda);
        w->show();
        w->chkMostrarPagados->setChecked(true);
        w->fpReintegroDesde->SetValor(n.toInt());
        w->fpReintegroHasta->SetValor(n.toInt());
        QTest::mouseClick(w->cmdBuscar, Qt::LeftButton);
        QCOMPARE(w->grdReintegros->MaxRows(), 1);
        const QString ajusteDe = w->grdReintegros->GetText(GrillaVales_Columna(*w, "Ajuste De"), 1);
        QCOMPARE(ajusteDe.isEmpty(), !ajuste);
        Seleccionar(*w, {1}, 1);
        QVERIFY(w->cmdCierreVuelta->isVisible() && w->cmdCierreVuelta->isEnabled());
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmReintegrosCierreVuelta"), [](QWidget* v) { v->close(); });
        QTest::mouseClick(w->cmdCierreVuelta, Qt::LeftButton);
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
    void anulacionRechazada_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("pagado entretanto") << "UPDATE PersonalReintegros SET Estado = 'P' WHERE Empresa = 'ZOL' AND Numero = %1"
                                           << "El reintegro ya fue cobrado";
        QTest::newRow("anulado entretanto") << "UPDATE PersonalReintegros SET Estado = 'A' WHERE Empresa = 'ZOL' AND Numero = %1"
                                            << "El reintegro ya se encuentra anulado";
        QTest::newRow("sin derecho") << "DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND Accion IN (SELECT Accion FROM "
                                        "Seguridad_Acciones WHERE Descripcion = 'Anular')"
                                     << "No tiene permiso para anular reintegros";
        QTest::newRow("rechazo del servidor") << "" << "El reintegro está en una rendición abierta";
    }
    void anulacionRechazada()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        ValesDePrueba b;
        const int n = Fijar(b, {"E 0 100.00 0 0"});
        auto w = Lista(frmReintegrosServicio::Busqueda);
        QVERIFY(Buscar(*w, n, n, false));
        QVERIFY(Elegir(*w, 1, 1, 1));
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (cambio.isEmpty())
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Personal_Reintegros_Anular"), mensaje);
        else
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Personal_Reintegros_Anular"), [&b, cambio, n] { b.Sql(cambio.arg(n)); });
        const QString antes = b.Valor(QStringLiteral("SELECT Estado || AnuladoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(n));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿Está seguro que quiere anular al reintegro seleccionado?", mensaje}));
        QCOMPARE(b.Valor(QStringLiteral("SELECT AnuladoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(n)), QString());
        if (rechazo)
            QCOMPARE(b.Valor(QStringLiteral("SELECT Estado || AnuladoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(n)), antes);
        QCOMPARE(w->grdReintegros->MaxRows(), 1);
    }

private:
    static int GrillaVales_Columna(const frmReintegrosServicio& w, const char* h)
    {
        QString nombre = QString::fromUtf8(h);
        return FuncionesVarias::GrillaBuscarColumna(w.grdReintegros, nombre);
    }
};

ZOLM_PRUEBA(PruebaReintegrosServicio)
#include "tst_ReintegrosServicio.moc"
