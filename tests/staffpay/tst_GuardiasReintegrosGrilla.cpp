// The guard voucher board against a fresh demo database: the number-range
// checks, the pay-button rule, a print batch whose second voucher the server
// refuses, the pending-settlement step that stops a print, a payment of two
// vouchers, the extraordinary payment and the annulment the server checks.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "platform/ArchivosPrograma.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "staffpay/guardias/frmGuardiasReintegrosGrilla.h"
#include "ui/VentanaPendiente.h"

class PruebaGuardiasReintegrosGrilla : public QObject {
    Q_OBJECT

    struct Base : AplicacionEnServidor {
        explicit Base(const char* usuario = "SUPERV")
        {
            app.Empresa = QStringLiteral("ZOL");
            app.Usuario = QLatin1String(usuario);
            app.Agencia = QStringLiteral("RET001");
        }
        QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
        // The guard vouchers of Zolm Bus in a state, by number.
        QStringList Vales(const char* estados) const
        {
            return Valor(QStringLiteral("SELECT group_concat(Numero, ',') FROM (SELECT Numero FROM PersonalReintegros"
                                        " WHERE Empresa = 'ZOL' AND Tipo = 'GU' AND Estado IN (%1) ORDER BY Numero)")
                             .arg(QLatin1String(estados)))
                .split(QLatin1Char(','), Qt::SkipEmptyParts);
        }
        QString Estado(const QString& numero) const
        {
            return Valor("SELECT Estado FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = " + numero);
        }
    };
    static std::unique_ptr<frmGuardiasReintegrosGrilla> Abrir(const QString& agencia = QStringLiteral("RET001"))
    {
        auto w = std::make_unique<frmGuardiasReintegrosGrilla>();
        w->TipoConsulta = frmGuardiasReintegrosGrilla::PorFiltros;
        w->ServicioEmpresa = QStringLiteral("ZOL");
        w->Agencia = agencia;
        w->Cargar();
        return w;
    }
    // Searches the numbers desde..hasta with annulled and paid ones shown.
    static void BuscarNumeros(frmGuardiasReintegrosGrilla& w, const QString& desde, const QString& hasta)
    {
        w.chkMostrarAnulados->setChecked(true);
        w.chkMostrarPagados->setChecked(true);
        w.fpReintegroDesde->SetValue(desde);
        w.fpReintegroHasta->SetValue(hasta);
        QVERIFY(w.BuscarReintegros());
    }
    static int Fila(const frmGuardiasReintegrosGrilla& w, const QString& numero)
    {
        for (int f = 1; f <= w.grdReintegros->MaxRows(); ++f)
            if (w.Celda(w.Col.Numero, f).trimmed() == numero)
                return f;
        return 0;
    }
    static void Seleccionar(frmGuardiasReintegrosGrilla& w, const QStringList& numeros)
    {
        for (int f = 1; f <= w.grdReintegros->MaxRows(); ++f)
            w.grdReintegros->SetFilaSeleccionada(f, false);
        for (const QString& n : numeros) {
            const int f = Fila(w, n);
            QVERIFY2(f > 0, qPrintable(n));
            // Moving the current cell resets an extended selection: the row is marked after.
            w.grdReintegros->SetActiveCell(w.Col.Numero, f);
        }
        for (const QString& n : numeros)
            w.grdReintegros->SetFilaSeleccionada(Fila(w, n), true);
        w.ActualizarSeleccion();
    }
    // The voucher print settings beside the program, for the time of a test.
    struct SeteoImpresion {
        QTemporaryDir carpeta;
        QString anterior = Plataforma::CarpetaPrograma();
        SeteoImpresion()
        {
            Pruebas::EscribirArchivo(carpeta.filePath("Reportes.Zolm"), "ZOL, 2, Reintegros, 1, 0, Vale de reintegro, 0\r\n");
            Plataforma::FijarCarpetaPrograma(carpeta.path());
        }
        ~SeteoImpresion() { Plataforma::FijarCarpetaPrograma(anterior); }
    };

private slots:
    void rangoDeNumeros_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("0 y 0") << "0" << "0" << "No seleccionó ningún filtro de búsqueda";
        QTest::newRow("vacíos") << "" << "" << "No seleccionó ningún filtro de búsqueda";
        QTest::newRow("0 y 5") << "0" << "5" << "Debe ingresar desde que número de reintegro";
        QTest::newRow("5 y 0") << "5" << "0" << "Debe ingresar hasta que número de reintegro";
        QTest::newRow("7 y 5") << "7" << "5" << "El número de reintegro desde debe ser menor o igual al hasta";
    }
    void rangoDeNumeros()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, mensaje);
        Base b;
        auto w = Abrir();
        w->fpReintegroDesde->SetValue(desde);
        w->fpReintegroHasta->SetValue(hasta);
        QVERIFY(!w->BuscarReintegros());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(w->grdReintegros->MaxRows(), 0);
    }

    void mismoNumeroBuscaEseVale()
    {
        Base b;
        const QString n = b.Vales("'E', 'I', 'P', 'A'").first();
        auto w = Abrir();
        BuscarNumeros(*w, n, n);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(w->grdReintegros->MaxRows(), 1);
        QCOMPARE(w->Celda(w->Col.Numero, 1).trimmed(), n);
        // Company hidden on this board, "Cont Vto" too.
        QCOMPARE(w->grdReintegros->ColWidth(w->Col.Empresa), 0.0);
        QVERIFY(w->grdReintegros->ColHidden(w->Col.ContVto));
    }

    void fechasInvertidasYUnaSola()
    {
        Base b;
        auto w = Abrir();
        w->fpFechaDesde->SetValue(QStringLiteral("05/02/2026"));
        w->fpFechaHasta->SetValue(QStringLiteral("10/01/2026"));
        QVERIFY(!w->BuscarReintegros());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("La fecha de reintegro desde debe ser menor o igual que la fecha hasta"));
        // Only one guard-shift date is no range.
        w->fpFechaDesde->SetValue(QString());
        w->fpFechaServicioDesde->SetValue(QStringLiteral("10/01/2026"));
        QVERIFY(!w->BuscarReintegros());
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No seleccionó ningún filtro de búsqueda"));
    }

    void reglaDelBotonPagar_data()
    {
        QTest::addColumn<QString>("estados");  // of the selected rows, the last one current
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("impreso") << "I" << "RET001" << true;
        QTest::newRow("dos impresos") << "II" << "RET001" << true;
        QTest::newRow("uno pagado") << "IP" << "RET001" << false;
        QTest::newRow("actual sin imprimir") << "IE" << "RET001" << false;
        QTest::newRow("sin agencia de pago") << "I" << "" << false;
        QTest::newRow("nada seleccionado") << "" << "RET001" << false;
    }
    void reglaDelBotonPagar()
    {
        QFETCH(QString, estados);
        QFETCH(QString, agencia);
        QFETCH(bool, habilitado);
        Base b;
        const QStringList impresos = b.Vales("'I'"), pagados = b.Vales("'P'"), emitidos = b.Vales("'E'");
        auto w = Abrir(agencia);
        QVERIFY(w->DerechoPagar);
        BuscarNumeros(*w, QStringLiteral("1"), QStringLiteral("99999"));
        QStringList numeros;
        int i = 0;
        for (QChar e : estados)
            numeros << (e == u'I' ? impresos.at(i++) : e == u'P' ? pagados.first() : emitidos.first());
        Seleccionar(*w, numeros);
        QCOMPARE(w->cmdPagar->isEnabled(), habilitado);
        // The authorised total of the selection.
        Importe total;
        for (const QString& n : numeros)
            total += Importe::LeerO(b.Valor("SELECT TotalAutorizado FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = " + n));
        QCOMPARE(w->lblTotal->text(), total.Mostrado(2, true));
    }

    void imprimeYMuestraElRechazoDelSegundo()
    {
        Base b;
        SeteoImpresion seteo;
        const QStringList vales = b.Vales("'E', 'I'");
        QVERIFY(vales.size() >= 3);
        auto w = Abrir();
        w->VerificaRendiciones = false;
        BuscarNumeros(*w, QStringLiteral("1"), QStringLiteral("99999"));
        Seleccionar(*w, vales.mid(0, 3));
        // Annulled on another workstation after the search: the board still shows it printable.
        b.Sql("UPDATE PersonalReintegros SET Estado = 'A' WHERE Empresa = 'ZOL' AND Numero = " + vales.at(1));
        QCOMPARE(w->ArmarLoteImpresion(w->FilasSeleccionadas()).Sql(),
                 QStringLiteral("{Call Personal_Reintegros_TmpDel_v30} {Call Personal_Reintegros_TmpIns ('ZOL', '%1')} "
                                "{Call Personal_Reintegros_Imprimir3 ('ZOL', '%1', 'SUPERV')} {Call Personal_Reintegros_TmpIns "
                                "('ZOL', '%2')} {Call Personal_Reintegros_Imprimir3 ('ZOL', '%2', 'SUPERV')} {Call "
                                "Personal_Reintegros_TmpIns ('ZOL', '%3')} {Call Personal_Reintegros_Imprimir3 ('ZOL', '%3', "
                                "'SUPERV')}")
                     .arg(vales.at(0), vales.at(1), vales.at(2)));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->ImprimirReintegros();
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("¿Está seguro que quiere imprimir los reintegros seleccionados?"),
                              QStringLiteral("El reintegro ") + vales.at(1) + QStringLiteral(" se encuentra anulado")}));
        QCOMPARE(b.Estado(vales.at(0)), QStringLiteral("I"));
        QCOMPARE(b.Estado(vales.at(1)), QStringLiteral("A"));
        QCOMPARE(b.Estado(vales.at(2)), QStringLiteral("I"));
        // The report lists the batch's two printed vouchers.
        QCOMPARE(b.Valor("SELECT count(*) FROM PersonalReintegrosLotes WHERE Conexion = "
                         "(SELECT Conexion FROM PersonalReintegrosLotes WHERE Empresa = 'ZOL' AND Numero = " + vales.at(0) + ")"),
                 QStringLiteral("2"));
        QVERIFY(Plataforma::GanchoModal::Abiertas().size() == 1);
        // Searched again: the annulled one shows as such.
        QCOMPARE(w->Celda(w->Col.Anul, Fila(*w, vales.at(1))).trimmed(), QStringLiteral("1"));
    }

    void anuladosYPagadosAntesDeLasRendiciones()
    {
        Base b;
        SeteoImpresion seteo;
        const QStringList emitidos = b.Vales("'E'"), anulados = b.Vales("'A'");
        // The person of the issued voucher owes the settlement of an earlier paid voucher.
        b.Sql("UPDATE PersonalReintegros SET ARendir = 500, Rendido = 0, Estado = 'P' WHERE Empresa = 'ZOL' AND Numero = (SELECT min(Numero) FROM"
              " PersonalReintegros r WHERE r.Empresa = 'ZOL' AND r.Legajo = (SELECT Legajo FROM PersonalReintegros WHERE Empresa = 'ZOL'"
              " AND Numero = " + emitidos.first() + ") AND r.Numero <> " + emitidos.first() + ")");
        auto w = Abrir();
        QVERIFY(w->VerificaRendiciones);
        BuscarNumeros(*w, QStringLiteral("1"), QStringLiteral("99999"));
        // With an annulled one in the selection nothing is deducted.
        Seleccionar(*w, {emitidos.first(), anulados.first()});
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->ImprimirReintegros();
        QCOMPARE(Pruebas::TextosMostrados().last(),
                 QStringLiteral("El reintegro ") + anulados.first() + QStringLiteral(" se encuentra anulado"));
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        // Alone, the window of earlier vouchers opens; cancelled there, nothing prints.
        Seleccionar(*w, {emitidos.first()});
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->ImprimirReintegros();
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{QStringLiteral("frmReintegrosVerificaARendir")});
        QCOMPARE(b.Estado(emitidos.first()), QStringLiteral("E"));
    }

    void pagaDosValesPorLaAgenciaDelTablero()
    {
        Base b;
        const QStringList impresos = b.Vales("'I'");
        auto w = Abrir();
        BuscarNumeros(*w, QStringLiteral("1"), QStringLiteral("99999"));
        Seleccionar(*w, impresos.mid(0, 2));
        const Importe total = Importe::LeerO(b.Valor("SELECT sum(Total) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero IN ("
                                                     + impresos.mid(0, 2).join(',') + ")"));
        const QString lote = w->ArmarLotePago(w->FilasSeleccionadas(), QStringLiteral("1"), 0).Sql();
        QVERIFY2(lote.startsWith(QStringLiteral("{Call Personal_Reintegros_TmpDel} {Call Personal_Reintegros_TmpIns_V30 ('ZOL', '")
                                 + impresos.at(0)),
                 qPrintable(lote));
        QVERIFY2(lote.endsWith(QStringLiteral("{Call Personal_Reintegros_Pagar3 ('ZOL', 'RET001', 'SUPERV', '%1', '1', '0', '0', '1')}")
                                   .arg(total.Texto())),
                 qPrintable(lote));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->cmdPagar->click();
        // One cash movement of what the two authorise, which both keep; the board says what was paid.
        const QString autorizado = b.Valor("SELECT printf('%.2f', sum(TotalAutorizado)) FROM PersonalReintegros WHERE Empresa = 'ZOL'"
                                           " AND Numero IN (" + impresos.mid(0, 2).join(',') + ")");
        const QString movimiento = b.Valor("SELECT max(MovimientoId) FROM Agencias_CtaCte");
        QCOMPARE(b.Valor("SELECT Empresa || ' ' || Agencia || ' ' || Tipo || ' ' || FormaPago || ' ' || printf('%.2f', Importe)"
                         " FROM Agencias_CtaCte WHERE MovimientoId = " + movimiento),
                 QStringLiteral("ZOL RET001 R+ EFEC ") + autorizado);
        QCOMPARE(b.Valor("SELECT count(*) FROM PersonalReintegros WHERE PagoOrden = " + movimiento), QStringLiteral("2"));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("¿Está seguro de efectuar el pago de los reintegros seleccionados?"),
                              QStringLiteral("Se pagaron 2 reintegros por ") + Importe::LeerO(autorizado).Mostrado()
                                  + QStringLiteral(" en la agencia RET001 - Tráfico Retiro (movimiento de caja ") + movimiento
                                  + QStringLiteral(").")}));
        for (const QString& n : impresos.mid(0, 2)) {
            QCOMPARE(b.Estado(n), QStringLiteral("P"));
            QCOMPARE(b.Valor("SELECT PagadoAgencia || ' ' || PagadoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = "
                             + n),
                     QStringLiteral("RET001 SUPERV"));
        }
        // The paid rows, searched again, disable the button.
        QVERIFY(!w->cmdPagar->isEnabled());
        Seleccionar(*w, {impresos.at(0)});
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->PagarReintegros();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Seleccionó reintegros ya pagados"));
    }

    void elServidorControlaLosDerechos()
    {
        Base b("DESPACH");
        const QStringList impresos = b.Vales("'I'");
        auto w = Abrir();
        BuscarNumeros(*w, QStringLiteral("1"), QStringLiteral("99999"));
        Seleccionar(*w, {impresos.first()});
        // The button says extraordinary; the clerk does not hold that right.
        QVERIFY(w->cmdPagarExtraordinario->isEnabled());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->PagarReintegros();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No tiene permiso para el pago extraordinario de reintegros"));
        QCOMPARE(b.Estado(impresos.first()), QStringLiteral("I"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->AnularReintegro();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No tiene permiso para anular reintegros"));
        QCOMPARE(b.Estado(impresos.first()), QStringLiteral("I"));
    }

    void anulaUnValeNoPagado()
    {
        Base b;
        const QString emitido = b.Vales("'E'").first(), pagado = b.Vales("'P'").first();
        auto w = Abrir();
        BuscarNumeros(*w, QStringLiteral("1"), QStringLiteral("99999"));
        Seleccionar(*w, {pagado});
        w->AnularReintegro();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("El reintegro ya fue cobrado")});
        Seleccionar(*w, {emitido});
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        w->AnularReintegro();
        QCOMPARE(b.Estado(emitido), QStringLiteral("E"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        w->AnularReintegro();
        QCOMPARE(b.Estado(emitido), QStringLiteral("A"));
        QCOMPARE(b.Valor("SELECT AnuladoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = " + emitido),
                 QStringLiteral("SUPERV"));
        Seleccionar(*w, {emitido});
        w->AnularReintegro();
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El reintegro ya se encuentra anulado"));
    }

    void verPorLegajo()
    {
        Base b;
        auto w = Abrir();
        // On an empty grid the board of a chosen person opens.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasReintegrosGrilla"), [](QWidget* v) {
            auto* otro = static_cast<frmGuardiasReintegrosGrilla*>(v);
            QCOMPARE(otro->TipoConsulta, int(frmGuardiasReintegrosGrilla::PorLegajoElegido));
            QCOMPARE(otro->windowTitle(), QStringLiteral("Consulta de reintegros de guardias por legajo"));
            QVERIFY(otro->cmbLegajo->count() > 0);
            QVERIFY(!otro->BuscarReintegros());
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar un legajo válido"));
        });
        w->ConsultarPorLegajo();
        BuscarNumeros(*w, QStringLiteral("1"), QStringLiteral("99999"));
        Seleccionar(*w, {b.Vales("'I'").first()});
        const QString legajo = w->Celda(w->Col.Legajo, w->grdReintegros->ActiveRow()).trimmed();
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasReintegrosGrilla"), [legajo](QWidget* v) {
            auto* otro = static_cast<frmGuardiasReintegrosGrilla*>(v);
            QCOMPARE(otro->TipoConsulta, int(frmGuardiasReintegrosGrilla::PorLegajoDado));
            QCOMPARE(otro->LegajoC1, legajo);
            // The paying agency handed down is the code, whatever the filter shows.
            QCOMPARE(otro->AgenciaPago, QStringLiteral("RET001"));
            otro->fpFechaDesde->SetValue(QStringLiteral("01/01/2020"));
            QVERIFY(otro->BuscarReintegros());
            QVERIFY(otro->grdReintegros->MaxRows() > 0);
            QCOMPARE(otro->grdReintegros->ColWidth(otro->Col.Legajo), 0.0);
        });
        w->ConsultarPorLegajo();
        QCOMPARE(Plataforma::GanchoModal::Abiertas().size(), 2);
    }
};

ZOLM_PRUEBA(PruebaGuardiasReintegrosGrilla)

#include "tst_GuardiasReintegrosGrilla.moc"
