// The voucher list against a fresh demo database: the rule that enables
// paying, settling and closing trips over a selection, the searches' checks,
// the print batch (and a voucher refused by the server after the list was
// read), the payment at the paying agency's cash and the annulment.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ValesDePrueba.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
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

private slots:
    void reglaDeHabilitacion_data()
    {
        QTest::addColumn<QStringList>("vales");
        QTest::addColumn<QList<int>>("seleccion");
        QTest::addColumn<int>("activa");
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<bool>("rendir");
        QTest::addColumn<bool>("cerrar");
        QTest::addColumn<QString>("total");
        const QStringList vales = {"1 0 0 100.00 0", "1 0 0 50.50 0", "1 1 0 80.00 10.00", "1 1 1 70.00 5.00", "0 0 0 30.00 0",
                                   "1 1 0 60.00 0"};
        QTest::newRow("dos impresos sin pagar") << vales << QList<int>{1, 2} << 1 << "RET001" << true << false << false << "$150.50";
        QTest::newRow("con uno pagado") << vales << QList<int>{1, 2, 3} << 1 << "RET001" << false << false << false << "$230.50";
        QTest::newRow("sin agencia que pague") << vales << QList<int>{1} << 1 << "" << false << false << false << "$100.00";
        QTest::newRow("la activa sin imprimir") << vales << QList<int>{1, 5} << 5 << "RET001" << false << false << false << "$130.00";
        QTest::newRow("uno pagado con pendiente") << vales << QList<int>{3} << 3 << "RET001" << false << true << true << "$80.00";
        QTest::newRow("pagado con la vuelta cerrada") << vales << QList<int>{4} << 4 << "RET001" << false << true << false << "$70.00";
        QTest::newRow("pagado sin pendiente") << vales << QList<int>{6} << 6 << "RET001" << false << false << true << "$60.00";
        QTest::newRow("dos pagados") << vales << QList<int>{3, 4} << 3 << "RET001" << false << false << true << "$150.00";
        QTest::newRow("ninguno") << vales << QList<int>{} << 1 << "RET001" << false << false << false << "$0.00";
    }
    void reglaDeHabilitacion()
    {
        QFETCH(QStringList, vales);
        QFETCH(QList<int>, seleccion);
        QFETCH(int, activa);
        QFETCH(QString, agencia);
        ValesDePrueba b;
        auto w = Lista(frmReintegrosServicio::Busqueda, agencia);
        Llenar(*w, vales);
        Seleccionar(*w, seleccion, activa);
        QTEST(w->cmdPagar->isEnabled(), "pagar");
        QTEST(w->cmdRendir->isEnabled(), "rendir");
        QTEST(w->cmdCierreVuelta->isEnabled(), "cerrar");
        QTEST(w->lblTotal->text(), "total");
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
        w->fpFechaServicioDesde->SetFecha(QDate::currentDate());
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

    // The payment goes as one batch to the paying agency's cash: the cash
    // movement holds the vouchers, the account takes what is to be settled.
    void pagoEnLaCajaDeLaAgencia()
    {
        ValesDePrueba b;
        const QString n = Numero(b, QStringLiteral("Empresa = 'ZOL' AND Estado = 'I' AND ARendir > 0"));
        auto w = Lista(frmReintegrosServicio::Busqueda);
        w->fpReintegroDesde->SetValor(n.toInt());
        w->fpReintegroHasta->SetValor(n.toInt());
        w->cmdBuscar->click();
        QCOMPARE(w->grdReintegros->MaxRows(), 1);
        Seleccionar(*w, {1}, 1);
        QVERIFY(w->cmdPagar->isEnabled());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->cmdPagar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Está seguro de efectuar el pago de los reintegros seleccionados?"});
        QCOMPARE(b.Valor(QStringLiteral("SELECT Estado || PagadoAgencia || '/' || (PagoOrden IS NOT NULL) FROM PersonalReintegros "
                                        "WHERE Empresa = 'ZOL' AND Numero = ") + n),
                 QStringLiteral("PRET001/1"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM Personal_CtaCte WHERE Movimiento = 'RP' AND Reintegro = ") + n),
                 QStringLiteral("1"));
        // A paid voucher is not shown without "Mostrar Pagados".
        QCOMPARE(w->grdReintegros->MaxRows(), 0);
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

private:
    static int GrillaVales_Columna(const frmReintegrosServicio& w, const char* h)
    {
        QString nombre = QString::fromUtf8(h);
        return FuncionesVarias::GrillaBuscarColumna(w.grdReintegros, nombre);
    }
};

ZOLM_PRUEBA(PruebaReintegrosServicio)
#include "tst_ReintegrosServicio.moc"
