// The trip closing against a fresh demo database with a voucher of its own
// (Monday 07:00 to Tuesday 08:30, printed and paid): the readiness messages
// in order, the recalculation to a later return and the adjustment voucher
// it saves, a close that loses a meal, a close changed after the
// recalculation, and the close alone.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "staffpay/cierre/frmReintegrosCierreVuelta.h"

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
    static void Llegada(frmReintegrosCierreVuelta& w, const char* fecha, const char* hora)
    {
        w.fpFechaCierre->SetValue(QLatin1String(fecha));
        w.txtHoraDesde->SetValue(QLatin1String(hora));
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
        w->CerrarVuelta();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se realizo el cierre de la vuelta con éxito"));
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), QStringLiteral("2026-12-15 08:30:00"));
        QCOMPARE(b.Valor("SELECT CierreVuelta FROM PersonalReintegrosItems WHERE Numero = 9001"), QStringLiteral("2026-12-15 08:30:00"));
        QCOMPARE(b.Valor("SELECT count(*) FROM PersonalReintegrosAjustes"), QStringLiteral("0"));
    }

    void llegadaTardiaDaDosDesayunosMas()
    {
        Base b;
        auto w = Abrir();
        Llegada(*w, "16/12/2026", "10:00");
        w->ReajustarReintegro();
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

        const QString lote = w->ArmarLoteAjuste().Sql();
        QVERIFY2(lote.contains(QStringLiteral("{Call Personal_Reintegros_Items_TmpIns2 ('ZOL', '1', 'ZOL', '3001', "
                                              "'12/14/2026 07:00', '1', '1', 'Retiro', 'Córdoba', '12/14/2026 07:00', "
                                              "'12/15/2026 08:30', '', '12/16/2026 10:00')}")),
                 qPrintable(lote));
        QVERIFY2(lote.contains(QStringLiteral("'9001', 'ZOL', '%1', '3', '2', '3000.00', '1', '4500.00', '1', '1500.00', "
                                              "'1', '4500.00', '0', '0.00'")
                                   .arg(b.Valor("SELECT Legajo FROM PersonalReintegros WHERE Numero = 9001"))),
                 qPrintable(lote));
        QVERIFY2(lote.endsWith(QStringLiteral("'H', '13500', '0', '13500', '0', 'SUPERV')}")), qPrintable(lote));

        w->CerrarVuelta();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se genero el Ajuste correspondiente con éxito"));
        const QString ajuste = b.Valor("SELECT Numero FROM PersonalReintegrosAjustes WHERE Origen = 9001");
        QVERIFY(!ajuste.isEmpty());
        QCOMPARE(b.Valor("SELECT DesayunoCant || ' ' || Total || ' ' || Estado FROM PersonalReintegros WHERE Numero = " + ajuste),
                 QStringLiteral("2 13500 E"));
        QCOMPARE(b.Valor("SELECT CierreVuelta FROM PersonalReintegrosItems WHERE Numero = " + ajuste),
                 QStringLiteral("2026-12-16 10:00:00"));
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), QStringLiteral("2026-12-16 10:00:00"));
    }

    void llegadaTempranaQuePierdeUnaComida()
    {
        Base b;
        auto w = Abrir();
        Llegada(*w, "14/12/2026", "07:30");
        w->ReajustarReintegro();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("El Ajuste Total Autorizado no puede ser menor a 0(Cero).")});
        QVERIFY(w->cmdReajustarReintegro->isHidden());
        // The voucher as issued again, no adjustment; the typed close stays on the grid.
        QCOMPARE(w->Campos.Cant[CamposVale::Desayuno]->Valor(), 1);
        QCOMPARE(w->Campos.Imp[CamposVale::Desayuno]->Monto(), Importe::DeUnidades(1500));
        QVERIFY(w->Campos.fpTotalAjuste->Monto().EsCero());
        QCOMPARE(w->grdServicios->GetText(w->Col.HoraCV, 1), QStringLiteral("07:30"));
        w->CerrarVuelta();
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), QStringLiteral("2026-12-14 07:30:00"));
        QCOMPARE(b.Valor("SELECT count(*) FROM PersonalReintegrosAjustes"), QStringLiteral("0"));
    }

    void cenaBloqueadaVaAlNoAutorizado()
    {
        Base b;
        b.Sql("UPDATE PersonalReintegros SET BloqueoCena = '1', TotalAutorizado = 7500, TotalNoAutorizado = 4500 WHERE Numero = 9001");
        auto w = Abrir();
        Llegada(*w, "16/12/2026", "10:00");
        w->ReajustarReintegro();
        QCOMPARE(w->Campos.fpAutorizadoAjuste->Monto(), Importe::DeUnidades(9000));
        QCOMPARE(w->Campos.fpNoAutorizadoAjuste->Monto(), Importe::DeUnidades(4500));
        QCOMPARE(w->Campos.fpTotalAjuste->Monto(), Importe::DeUnidades(13500));
    }

    void cambiarLaLlegadaPideRecalcular()
    {
        Base b;
        auto w = Abrir();
        Llegada(*w, "16/12/2026", "10:00");
        w->ReajustarReintegro();
        QVERIFY(!w->Campos.fpTotalAjuste->Monto().EsCero());
        // The adjustment of 10:00 is not sent for a return at 23:00.
        w->txtHoraDesde->SetValue(QStringLiteral("23:00"));
        QVERIFY(w->Campos.fpTotalAjuste->Monto().EsCero());
        w->CerrarVuelta();
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("La fecha de llegada cambió después del cálculo. Debe volver a Recalcular Ajuste."));
        QCOMPARE(b.Valor("SELECT count(*) FROM PersonalReintegrosCierres"), QStringLiteral("0"));
        w->ReajustarReintegro();
        // Dinner on Wednesday too.
        QCOMPARE(w->Campos.Cant[CamposVale::Cena]->Valor(), 3);
        w->CerrarVuelta();
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), QStringLiteral("2026-12-16 23:00:00"));
    }

    void plantillasMuevenElCierreConLaHora()
    {
        Base b;
        b.Sql("UPDATE PersonalReintegros SET ModoCalculo = 'S' WHERE Numero = 9001");
        auto w = Abrir();
        QVERIFY(w->cmdReajustarReintegro->isHidden());
        QVERIFY(!w->Campos.fpMontoFijoPlantilla->isHidden());
        w->txtHoraDesde->SetValue(QStringLiteral("11:15"));
        QCOMPARE(w->grdServicios->GetText(w->Col.HoraCV, 1), QStringLiteral("11:15"));
        w->CerrarVuelta();
        QCOMPARE(b.Valor("SELECT Cierre FROM PersonalReintegrosCierres WHERE Numero = 9001"), QStringLiteral("2026-12-15 11:15:00"));
    }

    // A close or an adjustment refused: the server's own (a return before
    // the departure, typed as a user types it) and one it gives for any
    // reason. The only message; the window stays with the return typed and
    // nothing is stored.
    void cierreRechazado_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<bool>("ajuste");
        QTest::addColumn<QString>("rechazo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("llegada antes de la salida") << "14/12/2026" << "06:59" << false << ""
                                                    << "La llegada no puede ser anterior a la salida del viaje";
        QTest::newRow("cierre rechazado") << "15/12/2026" << "08:30" << false << "Personal_Reintegros_CerrarVuelta"
                                          << "La vuelta ya fue cerrada";
        QTest::newRow("ajuste rechazado") << "16/12/2026" << "10:00" << true << "Personal_Reintegros_Ajuste_Alta"
                                          << "La vuelta ya fue cerrada";
    }
    void cierreRechazado()
    {
        QFETCH(QString, fecha);
        QFETCH(QString, hora);
        QFETCH(bool, ajuste);
        QFETCH(QString, rechazo);
        QFETCH(QString, mensaje);
        Base b;
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::EscribirSobre(w->fpFechaCierre, fecha) && Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(w->txtHoraDesde, hora) && Usuario::Tab());
        if (ajuste) {
            QVERIFY(Usuario::Pulsar(w->cmdReajustarReintegro));
            QVERIFY(!w->Campos.fpTotalAjuste->Monto().EsCero());
        }
        const QString antes = b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM PersonalReintegros) || '/' || (SELECT count(*) FROM "
                                                     "PersonalReintegrosCierres) || '/' || (SELECT CerroVuelta FROM PersonalReintegros "
                                                     "WHERE Numero = 9001)"));
        Pruebas::LimpiarGanchos();
        std::unique_ptr<RechazoServidor> r;
        if (!rechazo.isEmpty())
            r = std::make_unique<RechazoServidor>(rechazo, mensaje);
        QVERIFY(Usuario::Pulsar(w->cmdCerrarVuelta));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(w->isVisible());
        QCOMPARE(w->fpFechaCierre->text(), fecha);
        QCOMPARE(w->txtHoraDesde->text(), hora);
        QCOMPARE(b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM PersonalReintegros) || '/' || (SELECT count(*) FROM "
                                        "PersonalReintegrosCierres) || '/' || (SELECT CerroVuelta FROM PersonalReintegros "
                                        "WHERE Numero = 9001)")),
                 antes);
        if (r)
            QCOMPARE(r->Rechazadas(), 1);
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
