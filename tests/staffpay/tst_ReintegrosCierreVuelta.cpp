// The trip closing against a fresh demo database with a voucher of its own
// (Monday 07:00 to Tuesday 08:30, printed and paid), the return typed on the
// shown window: the readiness messages in order, the recalculation to a
// later return and the adjustment voucher it saves, a close that loses a
// meal, a close changed after the recalculation, the close alone, the
// voucher's values that are shown and not typed, and every refusal of the
// close and the adjustment (the server's own, through another user's change
// meanwhile or sent as no window sends them, and any other).
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "Usuario.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/RelojSistema.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "staffpay/closing/frmReintegrosCierreVuelta.h"

class PruebaReintegrosCierreVuelta : public QObject {
    Q_OBJECT

    struct Base : AplicacionEnServidor {
        Base()
        {
            app.Empresa = QStringLiteral("ZOL");
            app.Usuario = QStringLiteral("SUPERV");
            // Breakfast 1, lunch 1, snack 1, dinner 1 at the values of version 3 (1500, 4500, 1500, 4500).
            Sql("INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, ItemParametro,"
                " DesayunoCant, DesayunoImp, AlmuerzoCant, AlmuerzoImp, MeriendaCant, MeriendaImp, CenaCant, CenaImp,"
                " TotalAutorizado, Total, Estado, ModoCalculo, AltaFecha, AltaUsuario)"
                " VALUES ('ZOL', 9001, (SELECT min(ServicioId) FROM Servicios WHERE Empresa = 'ZOL'), 'ZOL',"
                " (SELECT min(Legajo) FROM Personal WHERE Empresa = 'ZOL'), 3, 1, 1500, 1, 4500, 1, 1500, 1, 4500,"
                " 12000, 12000, 'P', 'H', '2026-12-13 10:00:00', 'SUPERV')");
            Sql("INSERT INTO PersonalReintegrosItems (Empresa, Numero, Item, EmpresaServicio, Servicio, FechaServicio, IR, FR,"
                " Desde, Hasta, Salida, Llegada, Plantilla) VALUES ('ZOL', 9001, 1, 'ZOL', '3001', '2026-12-14 07:00:00', '1',"
                " '1', 'Retiro', 'Córdoba', '2026-12-14 07:00:00', '2026-12-15 08:30:00', '')");
            Sql("UPDATE PersonalReintegros SET ImpresoFecha = '2026-12-13 11:00:00', ImpresoUsuario = 'SUPERV',"
                " PagadoFecha = '2026-12-13 12:00:00', PagadoUsuario = 'SUPERV', PagadoAgencia = 'RET001'"
                " WHERE Empresa = 'ZOL' AND Numero = 9001");
            // The program's now, after the returns the tests type (the server's is later still).
            RelojSistema::AjustarA(QDateTime(QDate(2026, 12, 20), QTime(12, 0)));
        }
        QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    };
    static std::unique_ptr<frmReintegrosCierreVuelta> Abrir()
    {
        auto w = std::make_unique<frmReintegrosCierreVuelta>();
        w->Empresa = QStringLiteral("ZOL");
        w->Reintegro = QStringLiteral("9001");
        w->LlamadoTrafico = true;
        w->Cargar();
        return w;
    }
    // The return typed as a user types it: a click into each field, the keys, Tab.
    static bool Llegada(frmReintegrosCierreVuelta& w, const char* fecha, const char* hora)
    {
        return Usuario::Mostrar(&w) && Usuario::Completar(w.fpFechaCierre, QLatin1String(fecha))
            && Usuario::Completar(w.txtHoraDesde, QLatin1String(hora));
    }
    // What a close or an adjustment stores.
    static QString Guardado(const Base& b)
    {
        return b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM PersonalReintegros) || '/' || (SELECT count(*) FROM "
                                      "PersonalReintegrosItems) || '/' || (SELECT count(*) FROM PersonalReintegrosCierres) || '/' || "
                                      "(SELECT count(*) FROM PersonalReintegrosAjustes) || '/' || (SELECT CerroVuelta || coalesce(CierreFecha, '') "
                                      "FROM PersonalReintegros WHERE Numero = 9001) || '/' || (SELECT coalesce(CierreVuelta, '') FROM "
                                      "PersonalReintegrosItems WHERE Numero = 9001)"));
    }

private slots:
    void mensajesDePreparacionEnOrden_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("oculto");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("plantillas y por servicio")
            << "UPDATE PersonalReintegros SET ModoCalculo = 'S', CobraServicio = '1', Estado = 'E' WHERE Numero = 9001"
            << "El reintegro fue calculado por Servicio. Imposible realizar Ajuste." << true << true;
        QTest::newRow("por servicio") << "UPDATE PersonalReintegros SET CobraServicio = '1', Estado = 'E' WHERE Numero = 9001"
                                      << "El Legajo Cobra por Servicio. Imposible realizar Ajuste." << true << true;
        QTest::newRow("sin imprimir ni cobrar")
            << "UPDATE PersonalReintegros SET Estado = 'E' WHERE Numero = 9001;"
               " UPDATE PersonalReintegros SET ImpresoFecha = NULL, PagadoFecha = NULL WHERE Numero = 9001"
            << "El reintegro no fue Impreso." << false << false;
        QTest::newRow("impreso sin cobrar")
            << "UPDATE PersonalReintegros SET Estado = 'I' WHERE Numero = 9001;"
               " UPDATE PersonalReintegros SET PagadoFecha = NULL WHERE Numero = 9001"
            << "El reintegro no fue Cobrado." << false << false;
        QTest::newRow("anulado") << "UPDATE PersonalReintegros SET Estado = 'A' WHERE Numero = 9001"
                                 << "No puede ajustar reintegros anulados" << false << false;
        QTest::newRow("listo") << "" << "" << false << true;
    }
    void mensajesDePreparacionEnOrden()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        QFETCH(bool, oculto);
        QFETCH(bool, habilitado);
        Base b;
        if (!cambio.isEmpty())
            b.Sql(cambio);
        auto w = Abrir();
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QCOMPARE(w->cmdReajustarReintegro->isHidden(), oculto);
        QCOMPARE(w->cmdReajustarReintegro->isEnabled(), habilitado);
    }

    void abreConLaLlegadaProgramada()
    {
        Base b;
        auto w = Abrir();
        QCOMPARE(w->windowTitle(), QStringLiteral("Reajuste de Reintegro - Empresa Servicio : ZOL"));
        QCOMPARE(w->fpFechaCierre->Value(), QStringLiteral("15/12/2026"));
        QCOMPARE(w->txtHoraDesde->Value(), QStringLiteral("08:30"));
        const int fv = w->Col.FechaCV, hv = w->Col.HoraCV;
        QCOMPARE(w->grdServicios->GetText(fv, 1), QStringLiteral("15/12/2026"));
        QCOMPARE(w->grdServicios->GetText(hv, 1), QStringLiteral("08:30"));
        QVERIFY(w->Campos.fpTotalAjuste->Monto().EsCero());
        QVERIFY(w->optModoCalculoHorarios->isChecked());
        QCOMPARE(w->Campos.Cant[CamposVale::Desayuno]->Valor(), 1);
        // Closing at once sends the close alone, at the scheduled arrival.
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se realizo el cierre de la vuelta con éxito"));
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), QStringLiteral("2026-12-15 08:30:00"));
        QCOMPARE(b.Valor("SELECT CierreVuelta FROM PersonalReintegrosItems WHERE Numero = 9001"), QStringLiteral("2026-12-15 08:30:00"));
        QCOMPARE(b.Valor("SELECT count(*) FROM PersonalReintegrosAjustes"), QStringLiteral("0"));
    }

    void llegadaTardiaDaDosDesayunosMas()
    {
        Base b;
        auto w = Abrir();
        QVERIFY(Llegada(*w, "16/12/2026", "10:00"));
        QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        const CamposVale& c = w->Campos;
        // Monday, the whole Tuesday and Wednesday after 09:00; lunch, snack and dinner one more each.
        QCOMPARE(c.Cant[CamposVale::Desayuno]->Valor(), 3);
        QCOMPARE(c.Imp[CamposVale::Desayuno]->Monto(), Importe::DeUnidades(4500));
        QCOMPARE(c.Cant[CamposVale::Almuerzo]->Valor(), 2);
        QCOMPARE(c.Cant[CamposVale::Cena]->Valor(), 2);
        QCOMPARE(c.fpAutorizadoAjuste->Monto(), Importe::DeUnidades(3000 + 4500 + 1500 + 4500));
        QVERIFY(c.fpNoAutorizadoAjuste->Monto().EsCero());
        QCOMPARE(c.fpTotalAjuste->Monto(), Importe::DeUnidades(13500));
        // The issued totals stay; the close moved in the last row.
        QCOMPARE(c.fpTotal->Monto(), Importe::DeUnidades(12000));
        QCOMPARE(w->grdServicios->GetText(w->Col.FechaCV, 1), QStringLiteral("16/12/2026"));
        QCOMPARE(w->grdServicios->GetText(w->Col.HoraCV, 1), QStringLiteral("10:00"));

        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se genero el Ajuste correspondiente con éxito"));
        QVERIFY(w->isHidden());
        const QString ajuste = b.Valor("SELECT Numero FROM PersonalReintegrosAjustes WHERE Origen = 9001");
        QVERIFY(!ajuste.isEmpty());
        // The adjustment voucher holds the differences: the person, the version of the parameters, two breakfasts
        // and one of each other meal more, at the voucher's unit values.
        QCOMPARE(b.Valor("SELECT printf('%s %d %d %d %.2f %d %.2f %d %.2f %d %.2f %.2f %.2f %.2f %s %s %s', EmpresaLegajo, Legajo, "
                         "ItemParametro, DesayunoCant, DesayunoImp, AlmuerzoCant, AlmuerzoImp, MeriendaCant, MeriendaImp, CenaCant, "
                         "CenaImp, TotalAutorizado, TotalNoAutorizado, Total, ModoCalculo, Estado, AjusteDe) FROM PersonalReintegros "
                         "WHERE Numero = " + ajuste),
                 QStringLiteral("ZOL %1 3 2 3000.00 1 4500.00 1 1500.00 1 4500.00 13500.00 0.00 13500.00 H E 9001")
                     .arg(b.Valor("SELECT Legajo FROM PersonalReintegros WHERE Numero = 9001")));
        QCOMPARE(b.Valor("SELECT ServicioId FROM PersonalReintegros WHERE Numero = " + ajuste),
                 b.Valor("SELECT ServicioId FROM PersonalReintegros WHERE Numero = 9001"));
        QCOMPARE(b.Valor("SELECT Servicio || ' ' || Salida || ' ' || Llegada || ' ' || CierreVuelta FROM PersonalReintegrosItems WHERE Numero = "
                         + ajuste),
                 QStringLiteral("3001 2026-12-14 07:00:00 2026-12-15 08:30:00 2026-12-16 10:00:00"));
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), QStringLiteral("2026-12-16 10:00:00"));
        QCOMPARE(b.Valor("SELECT CerroVuelta || ' ' || CierreFecha FROM PersonalReintegros WHERE Numero = 9001"),
                 QStringLiteral("1 2026-12-16 10:00:00"));
        // The issued voucher keeps its amounts.
        QCOMPARE(b.Valor("SELECT printf('%d %.2f', DesayunoCant, Total) FROM PersonalReintegros WHERE Numero = 9001"), QStringLiteral("1 12000.00"));
    }

    void llegadaTempranaQuePierdeUnaComida()
    {
        Base b;
        auto w = Abrir();
        QVERIFY(Llegada(*w, "14/12/2026", "07:30"));
        QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("El Ajuste Total Autorizado no puede ser menor a 0(Cero).")});
        QVERIFY(w->cmdReajustarReintegro->isHidden());
        // The recalculated items stay in sight (back on Monday at 07:30: no breakfast, no lunch, snack nor dinner),
        // the issued totals beside them; no adjustment; the typed close stays on the grid.
        for (int k : {CamposVale::Desayuno, CamposVale::Almuerzo, CamposVale::Merienda, CamposVale::Cena}) {
            QCOMPARE(w->Campos.Cant[k]->Valor(), 0);
            QVERIFY(w->Campos.Imp[k]->Monto().EsCero());
        }
        QCOMPARE(w->Campos.fpTotalAutorizado->Monto(), Importe::DeUnidades(12000));
        QVERIFY(w->Campos.fpTotalAjuste->Monto().EsCero());
        QCOMPARE(w->grdServicios->GetText(w->Col.HoraCV, 1), QStringLiteral("07:30"));
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), QStringLiteral("2026-12-14 07:30:00"));
        QCOMPARE(b.Valor("SELECT count(*) FROM PersonalReintegrosAjustes"), QStringLiteral("0"));
    }

    // A voucher issued with more than its hours earn (a lunch and a dinner given by hand on a trip from 00:30 to
    // 11:30, which earns a breakfast): a return at 21:30 earns a lunch and a snack more than 11:30 does, and
    // that is the adjustment, on top of what the voucher was issued with; it is never less for a later return.
    void unaVueltaMasTardeAgregaLoQueGanaSobreElVale()
    {
        Base b;
        b.Sql("UPDATE PersonalReintegrosItems SET Salida = '2026-12-14 00:30:00', Llegada = '2026-12-14 11:30:00' "
              "WHERE Numero = 9001");
        b.Sql("UPDATE PersonalReintegros SET MeriendaCant = 0, MeriendaImp = 0, TotalAutorizado = 10500, Total = 10500 "
              "WHERE Numero = 9001");
        auto w = Abrir();
        QVERIFY(Llegada(*w, "14/12/2026", "21:30"));
        QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        const CamposVale& c = w->Campos;
        const int cantidades[] = {1, 2, 1, 1};
        const qint64 importes[] = {1500, 9000, 1500, 4500};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(c.Cant[k]->Valor(), cantidades[k]);
            QCOMPARE(c.Imp[k]->Monto(), Importe::DeUnidades(importes[k]));
        }
        QCOMPARE(c.fpAutorizadoAjuste->Monto(), Importe::DeUnidades(6000));
        QVERIFY(c.fpNoAutorizadoAjuste->Monto().EsCero());
        QCOMPARE(c.fpTotalAjuste->Monto(), Importe::DeUnidades(6000));
        QVERIFY(!w->cmdReajustarReintegro->isHidden());
        // Each hour later earns as much or more.
        Importe antes = c.fpTotalAjuste->Monto();
        for (const char* hora : {"21:59", "22:00", "23:59"}) {
            QVERIFY(Usuario::Completar(w->txtHoraDesde, QLatin1String(hora)));
            QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
            QVERIFY2(c.fpTotalAjuste->Monto() >= antes, hora);
            antes = c.fpTotalAjuste->Monto();
        }
        QVERIFY(Usuario::Completar(w->txtHoraDesde, QStringLiteral("21:30")));
        QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se genero el Ajuste correspondiente con éxito"));
        QCOMPARE(b.Valor("SELECT printf('%d %.2f %d %.2f %d %.2f %d %.2f %.2f', DesayunoCant, DesayunoImp, AlmuerzoCant, "
                         "AlmuerzoImp, MeriendaCant, MeriendaImp, CenaCant, CenaImp, TotalAutorizado) FROM PersonalReintegros "
                         "WHERE AjusteDe = 9001"),
                 QStringLiteral("0 0.00 1 4500.00 1 1500.00 0 0.00 6000.00"));
    }

    // The return the trip closes with lies between the trip's departure (Monday 14/12 07:00) and now (the
    // program's clock, 20/12 12:00): on both sides of each, "Recalcular Ajuste" and "Cerrar Vuelta" refuse it
    // before anything is recalculated or sent, or take it.
    void laLlegadaEstaEntreLaSalidaYAhora_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("mensaje");  // the refusal, empty when the close is taken
        QTest::addColumn<QString>("guardado");
        const QString futura = QStringLiteral("La llegada no puede ser posterior a la fecha y hora actual");
        const QString previa = QStringLiteral("La llegada no puede ser anterior a la salida del viaje");
        QTest::newRow("ahora") << "20/12/2026" << "12:00" << "" << "2026-12-20 12:00:00";
        QTest::newRow("un minuto después de ahora") << "20/12/2026" << "12:01" << futura << "";
        QTest::newRow("días por venir") << "31/12/2026" << "23:59" << futura << "";
        QTest::newRow("a la salida") << "14/12/2026" << "07:00" << "" << "2026-12-14 07:00:00";
        QTest::newRow("un minuto antes de la salida") << "14/12/2026" << "06:59" << previa << "";
    }
    void laLlegadaEstaEntreLaSalidaYAhora()
    {
        QFETCH(QString, fecha);
        QFETCH(QString, hora);
        QFETCH(QString, mensaje);
        QFETCH(QString, guardado);
        Base b;
        auto w = Abrir();
        const QString antes = Guardado(b);
        QVERIFY(Llegada(*w, qPrintable(fecha), qPrintable(hora)));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
        if (!mensaje.isEmpty()) {
            QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{mensaje});
            // Nothing recalculated: the voucher as issued, no adjustment, the scheduled close on the grid.
            QCOMPARE(w->Campos.Cant[CamposVale::Desayuno]->Valor(), 1);
            QVERIFY(w->Campos.fpTotalAjuste->Monto().EsCero());
            QCOMPARE(w->grdServicios->GetText(w->Col.HoraCV, 1), QStringLiteral("08:30"));
            QVERIFY(!w->cmdReajustarReintegro->isHidden());
            QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            QVERIFY(w->isVisible());
            QCOMPARE(Guardado(b), antes);
            return;
        }
        QVERIFY(!Pruebas::TextosMostrados().contains(QStringLiteral("La llegada no puede ser posterior a la fecha y hora actual")));
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QVERIFY(w->isHidden());
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), guardado);
    }

    // The server takes no return later than its own now, for the close alone nor for an adjustment, as the
    // window sends them; now itself it takes.
    void elServidorNoTomaUnaLlegadaPorVenir_data()
    {
        QTest::addColumn<bool>("ajuste");
        QTest::addColumn<int>("minutos");  // from the server's now, to the minute
        QTest::addColumn<QString>("mensaje");
        const QString futura = QStringLiteral("La llegada no puede ser posterior a la fecha y hora actual");
        QTest::newRow("cierre ahora") << false << 0 << "";
        QTest::newRow("cierre un minuto después") << false << 1 << futura;
        QTest::newRow("ajuste ahora") << true << 0 << "";
        QTest::newRow("ajuste un minuto después") << true << 1 << futura;
    }
    void elServidorNoTomaUnaLlegadaPorVenir()
    {
        QFETCH(bool, ajuste);
        QFETCH(int, minutos);
        QFETCH(QString, mensaje);
        Base b;
        const QString cierre = b.Valor(
            QStringLiteral("SELECT strftime('%m/%d/%Y %H:%M', datetime(getdate(), '+%1 minutes'))").arg(minutos));
        const QString legajo = b.Valor(QStringLiteral("SELECT Legajo FROM PersonalReintegros WHERE Numero = 9001"));
        LoteLlamadas lote;
        if (ajuste) {
            lote << Llamada(QStringLiteral("Personal_Reintegros_Items_TmpDel"))
                 << Llamada(QStringLiteral("Personal_Reintegros_Items_TmpIns2"))
                        .Texto("ZOL").Texto("1").Texto("ZOL").Texto("3001").Texto("12/14/2026 07:00").Texto("1").Texto("1")
                        .Texto(QStringLiteral("Retiro")).Texto(QStringLiteral("Córdoba")).Texto("12/14/2026 07:00")
                        .Texto("12/15/2026 08:30").Texto(QString()).Texto(cierre);
            Llamada alta(QStringLiteral("Personal_Reintegros_Ajuste_Alta"));
            alta.Texto("ZOL").Texto("9001").Texto("ZOL").Texto(legajo).Texto("3");
            for (const char* v : {"1", "1500", "0", "0", "0", "0", "0", "0", "0", "0", "", "0", "0", "0", "0", "0", "0",
                                  "0", "0", "0", "0", "0", "0", "H"})
                alta.Texto(QLatin1String(v));
            alta.Texto("1500").Texto("0").Texto("1500").Texto("0").Texto("SUPERV");
            lote << alta;
        } else {
            lote << Llamada(QStringLiteral("Personal_Reintegros_CerrarVuelta")).Texto("ZOL").Texto("9001").Texto("SUPERV").Texto(cierre);
        }
        const QString antes = Guardado(b);
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(b.app, lote);
        if (mensaje.isEmpty()) {
            QVERIFY(r.Aceptada());
            QCOMPARE(b.Valor("SELECT strftime('%m/%d/%Y %H:%M', Cierre) FROM PersonalReintegrosCierres WHERE Numero = 9001"), cierre);
            return;
        }
        QVERIFY(!r.Aceptada());
        QCOMPARE(r.Mensaje(), mensaje);
        QCOMPARE(Guardado(b), antes);
    }

    void cenaBloqueadaVaAlNoAutorizado()
    {
        Base b;
        b.Sql("UPDATE PersonalReintegros SET BloqueoCena = '1', TotalAutorizado = 7500, TotalNoAutorizado = 4500 WHERE Numero = 9001");
        auto w = Abrir();
        QVERIFY(Llegada(*w, "16/12/2026", "10:00"));
        QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
        QCOMPARE(w->Campos.fpAutorizadoAjuste->Monto(), Importe::DeUnidades(9000));
        QCOMPARE(w->Campos.fpNoAutorizadoAjuste->Monto(), Importe::DeUnidades(4500));
        QCOMPARE(w->Campos.fpTotalAjuste->Monto(), Importe::DeUnidades(13500));
    }

    void cambiarLaLlegadaPideRecalcular()
    {
        Base b;
        auto w = Abrir();
        QVERIFY(Llegada(*w, "16/12/2026", "10:00"));
        QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
        QVERIFY(!w->Campos.fpTotalAjuste->Monto().EsCero());
        // The adjustment of 10:00 is not sent for a return at 23:00.
        QVERIFY(Usuario::Completar(w->txtHoraDesde, QStringLiteral("23:00")));
        QVERIFY(w->Campos.fpTotalAjuste->Monto().EsCero());
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("La fecha de llegada cambió después del cálculo. Debe volver a Recalcular Ajuste."));
        QCOMPARE(b.Valor("SELECT count(*) FROM PersonalReintegrosCierres"), QStringLiteral("0"));
        QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
        // Dinner on Wednesday too.
        QCOMPARE(w->Campos.Cant[CamposVale::Cena]->Valor(), 3);
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), QStringLiteral("2026-12-16 23:00:00"));
    }

    void plantillasMuevenElCierreConLaHora()
    {
        Base b;
        b.Sql("UPDATE PersonalReintegros SET ModoCalculo = 'S' WHERE Numero = 9001");
        auto w = Abrir();
        QVERIFY(w->cmdReajustarReintegro->isHidden());
        QVERIFY(!w->Campos.fpMontoFijoPlantilla->isHidden());
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Completar(w->txtHoraDesde, QStringLiteral("11:15")));
        QCOMPARE(w->grdServicios->GetText(w->Col.HoraCV, 1), QStringLiteral("11:15"));
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), QStringLiteral("2026-12-15 11:15:00"));
    }

    // A close or an adjustment refused: the server's own checks (a return
    // before the departure, typed as a user types it; an adjustment another
    // user made meanwhile; a voucher annulled meanwhile) and a refusal for
    // any reason. The only message; the window stays with the return typed
    // and the adjustment shown, and nothing is stored.
    void cierreRechazado_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<bool>("ajuste");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("cambio");  // empty: the procedure refuses with the message
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("llegada antes de la salida") << "14/12/2026" << "06:59" << false << "" << ""
                                                    << "La llegada no puede ser anterior a la salida del viaje";
        QTest::newRow("cierre rechazado") << "15/12/2026" << "08:30" << false << "Personal_Reintegros_CerrarVuelta" << ""
                                          << "La vuelta ya fue cerrada";
        QTest::newRow("ajuste rechazado") << "16/12/2026" << "10:00" << true << "Personal_Reintegros_Ajuste_Alta" << ""
                                          << "La vuelta ya fue cerrada";
        QTest::newRow("otro usuario ya lo ajustó")
            << "16/12/2026" << "10:00" << true << "Personal_Reintegros_Ajuste_Alta"
            << "INSERT INTO PersonalReintegros (Empresa, Numero, ServicioId, EmpresaLegajo, Legajo, Total, Estado, AltaFecha, AjusteDe) "
               "SELECT Empresa, 9002, ServicioId, EmpresaLegajo, Legajo, 100, 'E', AltaFecha, 9001 FROM PersonalReintegros WHERE Numero = 9001; "
               "INSERT INTO PersonalReintegrosAjustes (Empresa, Numero, Origen) VALUES ('ZOL', 9002, 9001)"
            << "El reintegro ya tiene un ajuste";
        QTest::newRow("anulado entretanto") << "16/12/2026" << "10:00" << true << "Personal_Reintegros_Ajuste_Alta"
                                            << "UPDATE PersonalReintegros SET Estado = 'A' WHERE Numero = 9001"
                                            << "No puede ajustar reintegros anulados";
        QTest::newRow("devuelto sin cobrar") << "16/12/2026" << "10:00" << true << "Personal_Reintegros_Ajuste_Alta"
                                             << "UPDATE PersonalReintegros SET Estado = 'I' WHERE Numero = 9001"
                                             << "El reintegro no fue Cobrado.";
    }
    void cierreRechazado()
    {
        QFETCH(QString, fecha);
        QFETCH(QString, hora);
        QFETCH(bool, ajuste);
        QFETCH(QString, procedimiento);
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        Base b;
        auto w = Abrir();
        QVERIFY(Llegada(*w, qPrintable(fecha), qPrintable(hora)));
        Importe total;
        if (ajuste) {
            QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
            total = w->Campos.fpTotalAjuste->Monto();
            QVERIFY(!total.EsCero());
        }
        const QString antes = Guardado(b);
        Pruebas::LimpiarGanchos();
        std::unique_ptr<RechazoServidor> r;
        std::unique_ptr<AntesDeLlamada> otro;
        if (!procedimiento.isEmpty() && cambio.isEmpty())
            r = std::make_unique<RechazoServidor>(procedimiento, mensaje);
        else if (!cambio.isEmpty())
            otro = std::make_unique<AntesDeLlamada>(procedimiento, [&b, cambio] { b.Sql(cambio); });
        const QString estado = b.Valor(QStringLiteral("SELECT Estado FROM PersonalReintegros WHERE Numero = 9001"));
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(w->isVisible());
        QCOMPARE(w->fpFechaCierre->text(), fecha);
        QCOMPARE(w->txtHoraDesde->text(), hora);
        QCOMPARE(w->Campos.fpTotalAjuste->Monto(), total);
        if (r)
            QCOMPARE(r->Rechazadas(), 1);
        if (otro) {
            QCOMPARE(otro->Veces(), 1);
            // The other user's change taken back, nothing of this close is left.
            b.Sql(QStringLiteral("DELETE FROM PersonalReintegrosAjustes WHERE Numero = 9002; DELETE FROM PersonalReintegros WHERE Numero = 9002; "
                                 "UPDATE PersonalReintegros SET Estado = '%1' WHERE Numero = 9001").arg(estado));
        }
        QCOMPARE(Guardado(b), antes);
    }

    // The server's checks of the adjustment's amounts, which the window
    // makes first or never sends otherwise: a negative authorised or not
    // authorised part, a total of nothing, a total that is not its parts.
    // Nothing of the adjustment nor of the close is stored.
    void elServidorRechazaAjustesSinImporte_data()
    {
        QTest::addColumn<QString>("autorizado");
        QTest::addColumn<QString>("noAutorizado");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("mensaje");  // empty: accepted
        QTest::newRow("un ajuste") << "1500" << "0" << "1500" << "";
        QTest::newRow("autorizado negativo") << "-1500" << "3000" << "1500" << "El Ajuste Total Autorizado no puede ser menor a 0(Cero).";
        QTest::newRow("no autorizado negativo") << "3000" << "-0.01" << "2999.99"
                                                << "El Ajuste Total No Autorizado no puede ser menor a 0(Cero).";
        QTest::newRow("sin importe") << "0" << "0" << "0" << "El ajuste no tiene ningún importe";
        QTest::newRow("un total que no es sus partes") << "1500" << "0" << "1500.01" << "El ajuste no tiene ningún importe";
    }
    void elServidorRechazaAjustesSinImporte()
    {
        QFETCH(QString, autorizado);
        QFETCH(QString, noAutorizado);
        QFETCH(QString, total);
        QFETCH(QString, mensaje);
        Base b;
        const QString legajo = b.Valor(QStringLiteral("SELECT Legajo FROM PersonalReintegros WHERE Numero = 9001"));
        LoteLlamadas lote;
        lote << Llamada(QStringLiteral("Personal_Reintegros_Items_TmpDel"))
             << Llamada(QStringLiteral("Personal_Reintegros_Items_TmpIns2"))
                    .Texto("ZOL").Texto("1").Texto("ZOL").Texto("3001").Texto("12/14/2026 07:00").Texto("1").Texto("1")
                    .Texto(QStringLiteral("Retiro")).Texto(QStringLiteral("Córdoba")).Texto("12/14/2026 07:00").Texto("12/15/2026 08:30")
                    .Texto(QString()).Texto("12/16/2026 10:00");
        Llamada alta(QStringLiteral("Personal_Reintegros_Ajuste_Alta"));
        alta.Texto("ZOL").Texto("9001").Texto("ZOL").Texto(legajo).Texto("3");
        for (const char* v : {"1", "1500", "0", "0", "0", "0", "0", "0", "0", "0", "", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                              "0", "0", "0", "H"})
            alta.Texto(QLatin1String(v));
        alta.Texto(autorizado).Texto(noAutorizado).Texto(total).Texto("0").Texto("SUPERV");
        lote << alta;
        const QString antes = Guardado(b);
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(b.app, lote);
        if (mensaje.isEmpty()) {
            QVERIFY(r.Aceptada());
            QCOMPARE(b.Valor("SELECT printf('%.2f', Total) FROM PersonalReintegros WHERE AjusteDe = 9001"), QStringLiteral("1500.00"));
            return;
        }
        QVERIFY(!r.Aceptada());
        QCOMPARE(r.Mensaje(), mensaje);
        QCOMPARE(Guardado(b), antes);
    }

    // The voucher's values are shown as they were issued: a unit value or
    // an amount typed over changes neither what the window shows nor the
    // adjustment the recalculation makes.
    void losImportesDelValeNoSeTeclean()
    {
        Base b;
        auto w = Abrir();
        QVERIFY(Llegada(*w, "16/12/2026", "10:00"));
        CamposVale& c = w->Campos;
        for (QLineEdit* f : {static_cast<QLineEdit*>(c.Uni[CamposVale::Desayuno]), static_cast<QLineEdit*>(c.Imp[CamposVale::Cena]),
                             static_cast<QLineEdit*>(c.Cant[CamposVale::Almuerzo]), static_cast<QLineEdit*>(c.fpOtrosImp)}) {
            const QString antes = f->text();
            QVERIFY(Usuario::Clic(f));
            QVERIFY(Usuario::Teclear(QStringLiteral("9999")));
            QVERIFY(Usuario::Tab());
            QCOMPARE(f->text(), antes);
        }
        QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
        QCOMPARE(c.Uni[CamposVale::Desayuno]->Monto(), Importe::DeUnidades(1500));
        QCOMPARE(c.fpTotalAjuste->Monto(), Importe::DeUnidades(13500));
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(b.Valor("SELECT printf('%.2f', Total) FROM PersonalReintegros WHERE AjusteDe = 9001"), QStringLiteral("13500.00"));
    }

    void reintegroInexistente()
    {
        Base b;
        auto w = std::make_unique<frmReintegrosCierreVuelta>();
        w->Empresa = QStringLiteral("ZOL");
        w->Reintegro = QStringLiteral("99999");
        w->Cargar();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("No existen datos para el reintegro buscado.")});
        QVERIFY(!w->fraCierreVuelta->isEnabled());
        QVERIFY(w->fraBotones->isHidden());
    }
};

ZOLM_PRUEBA(PruebaReintegrosCierreVuelta)

#include "tst_ReintegrosCierreVuelta.moc"
