// The guard voucher board against a fresh demo database, driven on the
// shown window: the number-range and date-range checks (a range of one day,
// one ending today, an inverted one), the pay-button rule over the rows a
// user selects, a print batch whose second voucher the server refuses, the
// pending-settlement step that stops a print, a payment of two vouchers,
// and every refusal of the payment and of the annulment (the server's own
// through another user's change meanwhile, and any other).
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "AplicacionEnServidor.h"
#include "CasosDeVales.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/ArchivosPrograma.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "staffpay/guard_shifts/frmGuardiasReintegrosGrilla.h"
#include "ui/VentanaPendiente.h"

class PruebaGuardiasReintegrosGrilla : public QObject {
    Q_OBJECT

    struct Base : AplicacionEnServidor {
        explicit Base(const char* usuario = "SUPERV")
        {
            app.Empresa = QStringLiteral("ZOL");
            Ingresar(QLatin1String(usuario));
            app.Agencia = QStringLiteral("RET001");
        }
        QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
        QString Estado(int numero) const
        {
            return Valor(QStringLiteral("SELECT Estado FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(numero));
        }
        // Consecutive guard vouchers of Zolm Bus put in the states given
        // ("E" issued, "I" printed, "P" paid at RET001, "A" annulled), their
        // totals those of the demo; answers the first number, 0 when the
        // demo has no such run.
        int Fijar(const QString& estados)
        {
            const qsizetype k = estados.size();
            const int n = Valor(QStringLiteral("SELECT min(r.Numero) FROM PersonalReintegros r WHERE r.Empresa = 'ZOL' AND r.Tipo = 'GU' AND "
                                               "(SELECT count(*) || '/' || sum(x.Tipo = 'GU') FROM PersonalReintegros x WHERE x.Empresa = 'ZOL'"
                                               " AND x.Numero BETWEEN r.Numero AND r.Numero + %1) = '%2/%2'")
                                .arg(k - 1).arg(k))
                              .toInt();
            if (n == 0)
                qWarning("the demo has no %d consecutive guard vouchers of ZOL", int(k));
            for (qsizetype i = 0; n > 0 && i < k; ++i)
                Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = '%1', Reimpresiones = 0, "
                                   "ImpresoFecha = CASE WHEN '%1' IN ('I', 'P') THEN datetime(AltaFecha, '+1 hours') END, "
                                   "ImpresoUsuario = CASE WHEN '%1' IN ('I', 'P') THEN 'SUPERV' ELSE '' END, "
                                   "PagadoFecha = CASE WHEN '%1' = 'P' THEN datetime(AltaFecha, '+2 hours') END, "
                                   "PagadoUsuario = CASE WHEN '%1' = 'P' THEN 'SUPERV' ELSE '' END, "
                                   "PagadoAgencia = CASE WHEN '%1' = 'P' THEN 'RET001' ELSE '' END, PagoOrden = NULL, "
                                   "AnuladoFecha = CASE WHEN '%1' = 'A' THEN datetime(AltaFecha, '+1 hours') END, "
                                   "AnuladoUsuario = CASE WHEN '%1' = 'A' THEN 'SUPERV' ELSE '' END "
                                   "WHERE Empresa = 'ZOL' AND Numero = %2")
                        .arg(estados.at(i))
                        .arg(n + i));
            return n;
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
    // The numbers desde..hasta searched as a user does: typed, the annulled
    // and paid ones shown when asked, "Buscar" pressed.
    static bool Buscar(frmGuardiasReintegrosGrilla& w, const QString& desde, const QString& hasta, bool todos = true)
    {
        return Usuario::Mostrar(&w) && (desde.isEmpty() || Usuario::Completar(w.fpReintegroDesde, desde))
            && (hasta.isEmpty() || Usuario::Completar(w.fpReintegroHasta, hasta))
            && (!todos || (Usuario::Pulsar(w.chkMostrarAnulados) && Usuario::Pulsar(w.chkMostrarPagados)))
            && Usuario::Pulsar(w.cmdBuscar);
    }
    static bool Buscar(frmGuardiasReintegrosGrilla& w, int desde, int hasta, bool todos = true)
    {
        return Buscar(w, QString::number(desde), QString::number(hasta), todos);
    }
    // Rows desde..hasta selected as a user does: a click on one end, Shift
    // and the arrows to the other, which is the current row.
    static bool Elegir(frmGuardiasReintegrosGrilla& w, int desde, int hasta, int activa)
    {
        const int otra = activa == desde ? hasta : desde;
        if (!Usuario::ClicCelda(w.grdReintegros, w.Col.Numero, otra))
            return false;
        for (int k = 0; k < hasta - desde; ++k)
            if (!Usuario::Tecla(QKeySequence(otra == desde ? QStringLiteral("Shift+Down") : QStringLiteral("Shift+Up"))))
                return false;
        return w.grdReintegros->ActiveRow() == activa;
    }
    static QStringList Numeros(const frmGuardiasReintegrosGrilla& w)
    {
        QStringList n;
        for (int f = 1; f <= w.grdReintegros->MaxRows(); ++f)
            n << w.Celda(w.Col.Numero, f).trimmed();
        return n;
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
    // What a payment stores: cash movements, payments, the current account
    // and the vouchers' payment marks.
    static QString Pagos(const Base& b)
    {
        return b.Valor(QStringLiteral("SELECT (SELECT count(*) FROM Agencias_CtaCte) || '/' || (SELECT count(*) FROM PersonalReintegrosPagos)"
                                      " || '/' || (SELECT count(*) FROM Personal_CtaCte) || '/' || (SELECT count(*) FROM PersonalReintegros "
                                      "WHERE Estado = 'P' OR PagoOrden IS NOT NULL)"));
    }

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
        QVERIFY(Buscar(*w, desde, hasta, false));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(w->grdReintegros->MaxRows(), 0);
    }

    void mismoNumeroBuscaEseVale()
    {
        Base b;
        const int n = b.Fijar(QStringLiteral("IE"));
        QVERIFY(n > 0);
        auto w = Abrir();
        QVERIFY(Buscar(*w, n + 1, n + 1));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
        QCOMPARE(Numeros(*w), QStringList{QString::number(n + 1)});
        // Company hidden on this board, "Cont Vto" too.
        QCOMPARE(w->grdReintegros->ColWidth(w->Col.Empresa), 0.0);
        QVERIFY(w->grdReintegros->ColHidden(w->Col.ContVto));
    }

    // The voucher-date range on both sides of its ends: two vouchers issued
    // three days ago at 00:00 and today at 23:59, searched with dates typed.
    void rangoDeFechas_data()
    {
        CasosDeVales::FilasDeFechas(QStringLiteral("La fecha de reintegro desde debe ser menor o igual que la fecha hasta"));
    }
    void rangoDeFechas()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, hallados);
        QFETCH(QString, mensaje);
        Base b;
        const int n = b.Fijar(QStringLiteral("EE"));
        QVERIFY(n > 0);
        CasosDeVales::EmitirEnLosExtremos(b, n);
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(CasosDeVales::TeclearRango(w->fpFechaDesde, w->fpFechaHasta, desde, hasta));
        QVERIFY(Usuario::Pulsar(w->cmdBuscar));
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QVERIFY2(CasosDeVales::Hallados(Numeros(*w), n, hallados), qPrintable(Numeros(*w).join(u',')));
    }

    // The guard-shift date range around the day a voucher's shift began:
    // that day alone, the days either side, inverted, one end alone (no range).
    void rangoDeGuardias_data()
    {
        QTest::addColumn<int>("desde");  // days from the shift's
        QTest::addColumn<int>("hasta");  // 99: left empty
        QTest::addColumn<bool>("hallado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("el día de la guardia") << 0 << 0 << true << "";
        QTest::newRow("el día anterior") << -1 << -1 << false << "";
        QTest::newRow("el día siguiente") << 1 << 1 << false << "";
        QTest::newRow("invertido") << 0 << -1 << false << "La fecha de servicio desde debe ser menor o igual que la fecha hasta";
        QTest::newRow("solo desde") << 0 << 99 << false << "No seleccionó ningún filtro de búsqueda";
    }
    void rangoDeGuardias()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(bool, hallado);
        QFETCH(QString, mensaje);
        Base b;
        const int n = b.Fijar(QStringLiteral("E"));
        QVERIFY(n > 0);
        const QDate dia = QDate::fromString(b.Valor(QStringLiteral("SELECT date(gp.Desde) FROM PersonalGuardiasReintegrosItems i JOIN "
                                                                   "GuardiasPersonal gp ON gp.Id = i.GuardiasPersonalId WHERE i.Empresa = "
                                                                   "'ZOL' AND i.Numero = %1").arg(n)),
                                            Qt::ISODate);
        QVERIFY2(dia.isValid(), "the demo's guard voucher has no shift");
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::Completar(w->fpFechaServicioDesde, dia.addDays(desde).toString(QStringLiteral("dd/MM/yyyy"))));
        if (hasta != 99)
            QVERIFY(Usuario::Completar(w->fpFechaServicioHasta, dia.addDays(hasta).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(Usuario::Pulsar(w->cmdBuscar));
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QCOMPARE(Numeros(*w).contains(QString::number(n)), hallado);
        // Every voucher listed is of a shift begun in the range.
        for (int f = 1; f <= w->grdReintegros->MaxRows(); ++f) {
            const QDate otro = QDate::fromString(b.Valor(QStringLiteral("SELECT date(gp.Desde) FROM PersonalGuardiasReintegrosItems i JOIN "
                                                                        "GuardiasPersonal gp ON gp.Id = i.GuardiasPersonalId WHERE "
                                                                        "i.Empresa = 'ZOL' AND i.Numero = ")
                                                         + w->Celda(w->Col.Numero, f).trimmed()),
                                                 Qt::ISODate);
            QVERIFY(otro >= dia.addDays(desde) && otro <= dia.addDays(hasta));
        }
    }

    void reglaDelBotonPagar_data()
    {
        QTest::addColumn<int>("desde");  // rows of the vouchers "I I P E"
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("activa");
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("impreso") << 1 << 1 << 1 << "RET001" << true;
        QTest::newRow("dos impresos") << 1 << 2 << 2 << "RET001" << true;
        QTest::newRow("uno pagado") << 2 << 3 << 2 << "RET001" << false;
        QTest::newRow("actual sin imprimir") << 3 << 4 << 4 << "RET001" << false;
        QTest::newRow("sin agencia de pago") << 1 << 1 << 1 << "" << false;
        QTest::newRow("nada seleccionado") << 0 << 0 << 0 << "RET001" << false;
    }
    void reglaDelBotonPagar()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(int, activa);
        QFETCH(QString, agencia);
        QFETCH(bool, habilitado);
        Base b;
        const int n = b.Fijar(QStringLiteral("IIPE"));
        QVERIFY(n > 0);
        auto w = Abrir(agencia);
        QVERIFY(w->DerechoPagar);
        QVERIFY(Buscar(*w, n, n + 3));
        QCOMPARE(w->grdReintegros->MaxRows(), 4);
        if (activa > 0)
            QVERIFY(Elegir(*w, desde, hasta, activa));
        QCOMPARE(w->cmdPagar->isEnabled(), habilitado);
        // The authorised total of the selection.
        Importe total;
        for (int f = desde; activa > 0 && f <= hasta; ++f)
            total += Importe::LeerO(b.Valor(QStringLiteral("SELECT TotalAutorizado FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1")
                                                .arg(n + f - 1)));
        QCOMPARE(w->lblTotal->text(), total.Mostrado(2, true));
    }

    void imprimeYMuestraElRechazoDelSegundo()
    {
        Base b;
        SeteoImpresion seteo;
        const int n = b.Fijar(QStringLiteral("EIE"));
        QVERIFY(n > 0);
        auto w = Abrir();
        w->VerificaRendiciones = false;
        QVERIFY(Buscar(*w, n, n + 2));
        QVERIFY(Elegir(*w, 1, 3, 1));
        // Annulled on another workstation after the search: the board still shows it printable.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'A' WHERE Empresa = 'ZOL' AND Numero = %1").arg(n + 1));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdImprimir));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("¿Está seguro que quiere imprimir los reintegros seleccionados?"),
                              QStringLiteral("El reintegro %1 se encuentra anulado").arg(n + 1)}));
        QCOMPARE(b.Estado(n) + b.Estado(n + 1) + b.Estado(n + 2), QStringLiteral("IAI"));
        // The report lists the batch's two printed vouchers.
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PersonalReintegrosLotes WHERE Conexion = (SELECT Conexion FROM "
                                        "PersonalReintegrosLotes WHERE Empresa = 'ZOL' AND Numero = %1)").arg(n)),
                 QStringLiteral("2"));
        QCOMPARE(Plataforma::GanchoModal::Abiertas().size(), 1);
        // Searched again: the annulled one shows as such.
        QCOMPARE(w->Celda(w->Col.Anul, 2).trimmed(), QStringLiteral("1"));
    }

    // Printing reads the board again with the printed vouchers still
    // marked, so Pagar follows at once and pays those, not the other one.
    void pagarSigueAImprimir()
    {
        Base b;
        SeteoImpresion seteo;
        const int n = b.Fijar(QStringLiteral("EEE"));
        QVERIFY(n > 0);
        auto w = Abrir();
        w->VerificaRendiciones = false;
        QVERIFY(Buscar(*w, n, n + 2));
        QVERIFY(Elegir(*w, 2, 3, 3));
        QVERIFY(!w->cmdPagar->isEnabled());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdImprimir));
        QCOMPARE(b.Estado(n) + b.Estado(n + 1) + b.Estado(n + 2), QStringLiteral("EII"));
        QStringList marcados;
        for (int f : w->FilasSeleccionadas())
            marcados << w->Celda(w->Col.Numero, f).trimmed();
        QCOMPARE(marcados, QStringList({QString::number(n + 1), QString::number(n + 2)}));
        QVERIFY(w->cmdPagar->isEnabled());
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdPagar));
        QCOMPARE(b.Estado(n) + b.Estado(n + 1) + b.Estado(n + 2), QStringLiteral("EPP"));
    }

    void anuladosYPagadosAntesDeLasRendiciones()
    {
        Base b;
        SeteoImpresion seteo;
        const int n = b.Fijar(QStringLiteral("EA"));
        QVERIFY(n > 0);
        // The person of the issued voucher owes the settlement of an earlier paid voucher.
        b.Sql(QStringLiteral("UPDATE PersonalReintegros SET ARendir = 500, Rendido = 0, Estado = 'P' WHERE Empresa = 'ZOL' AND Numero = (SELECT "
                             "min(Numero) FROM PersonalReintegros r WHERE r.Empresa = 'ZOL' AND r.Legajo = (SELECT Legajo FROM PersonalReintegros "
                             "WHERE Empresa = 'ZOL' AND Numero = %1) AND r.Numero NOT IN (%1, %2))").arg(n).arg(n + 1));
        auto w = Abrir();
        QVERIFY(w->VerificaRendiciones);
        QVERIFY(Buscar(*w, n, n + 1));
        // With an annulled one in the selection nothing is deducted.
        QVERIFY(Elegir(*w, 1, 2, 1));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdImprimir));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El reintegro %1 se encuentra anulado").arg(n + 1));
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        // Alone, the window of earlier vouchers opens; cancelled there, nothing prints.
        QVERIFY(Elegir(*w, 1, 1, 1));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdImprimir));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{QStringLiteral("frmReintegrosVerificaARendir")});
        QCOMPARE(b.Estado(n), QStringLiteral("E"));
    }

    void pagaDosValesPorLaAgenciaDelTablero()
    {
        Base b;
        const int n = b.Fijar(QStringLiteral("II"));
        QVERIFY(n > 0);
        auto w = Abrir();
        QVERIFY(Buscar(*w, n, n + 1));
        QVERIFY(Elegir(*w, 1, 2, 1));
        RechazoServidor visto(QStringLiteral("Personal_Reintegros_Pagar3"), QString());
        visto.Cuando([](const QStringList&) { return false; });
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdPagar));
        // One cash movement of what the two authorise, which both keep; the board says what was paid.
        const QString numeros = QStringLiteral("%1, %2").arg(n).arg(n + 1);
        const QString autorizado = b.Valor(QStringLiteral("SELECT printf('%.2f', sum(TotalAutorizado)) FROM PersonalReintegros WHERE "
                                                          "Empresa = 'ZOL' AND Numero IN (") + numeros + u')');
        const QString movimiento = b.Valor(QStringLiteral("SELECT max(MovimientoId) FROM Agencias_CtaCte"));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Empresa || ' ' || Agencia || ' ' || Tipo || ' ' || FormaPago || ' ' || printf('%.2f', Importe)"
                                        " FROM Agencias_CtaCte WHERE MovimientoId = ") + movimiento),
                 QStringLiteral("ZOL RET001 R+ EFEC ") + autorizado);
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE PagoOrden = ") + movimiento), QStringLiteral("2"));
        // The board sends what it read: the vouchers' totals, paid from the board's agency.
        QCOMPARE(visto.Argumentos().size(), 1);
        const QStringList pago = visto.Argumentos().value(0);
        QCOMPARE(pago.mid(0, 3), (QStringList{"ZOL", "RET001", "SUPERV"}));
        QCOMPARE(Importe::LeerO(pago.value(3)),
                 Importe::LeerO(b.Valor(QStringLiteral("SELECT sum(Total) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero IN (")
                                        + numeros + u')')));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{QStringLiteral("¿Está seguro de efectuar el pago de los reintegros seleccionados?"),
                              QStringLiteral("Se pagaron 2 reintegros por ") + Importe::LeerO(autorizado).Mostrado()
                                  + QStringLiteral(" en la agencia RET001 - Tráfico Retiro (movimiento de caja ") + movimiento
                                  + QStringLiteral(").")}));
        for (int k : {n, n + 1})
            QCOMPARE(b.Valor(QStringLiteral("SELECT Estado || ' ' || PagadoAgencia || ' ' || PagadoUsuario FROM PersonalReintegros WHERE "
                                            "Empresa = 'ZOL' AND Numero = %1").arg(k)),
                     QStringLiteral("P RET001 SUPERV"));
        // Searched again, the board shows them paid; the button stays off.
        QCOMPARE(w->Celda(w->Col.Pagado, 1).trimmed(), QStringLiteral("1"));
        QVERIFY(Elegir(*w, 1, 1, 1));
        QVERIFY(!w->cmdPagar->isEnabled());
    }

    // Each refusal of the payment through the button: the server's own
    // reached through a change another user commits meanwhile, and one for
    // any reason. The only message after the question; nothing is paid and
    // the board stays as it was read.
    void pagoRechazado_data() { CasosDeVales::FilasDePagoRechazado(); }
    void pagoRechazado()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        Base b;
        const int n = b.Fijar(QStringLiteral("II"));
        QVERIFY(n > 0);
        const auto numeros = [n](QString t) {
            return t.replace(QStringLiteral("%1"), QString::number(n)).replace(QStringLiteral("%2"), QString::number(n + 1));
        };
        auto w = Abrir();
        QVERIFY(Buscar(*w, n, n + 1));
        QVERIFY(Elegir(*w, 1, 2, 1));
        const QString total = w->lblTotal->text();
        const CasosDeVales::Rechazo rechazo(b, QStringLiteral("Personal_Reintegros_Pagar3"), cambio, mensaje, QString::number(n), QString::number(n + 1));
        const QString antes = Pagos(b);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdPagar));
        QCOMPARE(Pruebas::TextosMostrados(),
                 (QStringList{"¿Está seguro de efectuar el pago de los reintegros seleccionados?", numeros(mensaje)}));
        QVERIFY(rechazo.Alcanzado());
        // The other user's change is taken back: the payment left nothing.
        if (rechazo.otroUsuario)
            b.Sql(QStringLiteral("UPDATE PersonalReintegros SET Estado = 'I' WHERE Empresa = 'ZOL' AND Numero IN (%1, %2)").arg(n).arg(n + 1));
        QCOMPARE(Pagos(b), antes);
        QCOMPARE(b.Valor(QStringLiteral("SELECT count(*) FROM PersonalReintegros WHERE PagoOrden IS NOT NULL AND Empresa = 'ZOL' AND "
                                        "Numero IN (%1, %2)").arg(n).arg(n + 1)),
                 QStringLiteral("0"));
        QCOMPARE(Numeros(*w), (QStringList{QString::number(n), QString::number(n + 1)}));
        QCOMPARE(w->grdReintegros->FilasSeleccionadas(), (QList<int>{1, 2}));
        QCOMPARE(w->lblTotal->text(), total);
        QVERIFY(w->cmdPagar->isEnabled());
    }

    // A clerk without the extraordinary payment: the button says
    // extraordinary and the server refuses it; the annulment he has no right
    // to is refused the same way. Nothing changes.
    void elServidorControlaLosDerechos()
    {
        Base b("DESPACH");
        const int n = b.Fijar(QStringLiteral("I"));
        QVERIFY(n > 0);
        auto w = Abrir();
        QVERIFY(Buscar(*w, n, n));
        QVERIFY(Elegir(*w, 1, 1, 1));
        QVERIFY(w->cmdPagarExtraordinario->isEnabled());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdPagar));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No tiene permiso para el pago extraordinario de reintegros"));
        QCOMPARE(b.Estado(n), QStringLiteral("I"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("No tiene permiso para anular reintegros"));
        QCOMPARE(b.Estado(n), QStringLiteral("I"));
    }

    void anulaUnValeNoPagado()
    {
        Base b;
        const int n = b.Fijar(QStringLiteral("EP"));
        QVERIFY(n > 0);
        auto w = Abrir();
        QVERIFY(Buscar(*w, n, n + 1));
        QVERIFY(Elegir(*w, 2, 2, 2));
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{QStringLiteral("El reintegro ya fue cobrado")});
        QVERIFY(Elegir(*w, 1, 1, 1));
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(b.Estado(n), QStringLiteral("E"));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(b.Valor(QStringLiteral("SELECT Estado || AnuladoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(n)),
                 QStringLiteral("ASUPERV"));
        // Searched again, the board shows it annulled.
        QCOMPARE(w->Celda(w->Col.Anul, 1).trimmed(), QStringLiteral("1"));
        QVERIFY(Elegir(*w, 1, 1, 1));
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("El reintegro ya se encuentra anulado"));
    }

    // The annulment refused by the server after the board was read: paid or
    // annulled by another user meanwhile, the right withdrawn, or any
    // reason. The only message after the question; the voucher stays as it was.
    void anulacionRechazada_data() { CasosDeVales::FilasDeAnulacionRechazada(); }
    void anulacionRechazada()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, mensaje);
        Base b;
        const int n = b.Fijar(QStringLiteral("E"));
        QVERIFY(n > 0);
        auto w = Abrir();
        QVERIFY(Buscar(*w, n, n));
        QVERIFY(Elegir(*w, 1, 1, 1));
        const CasosDeVales::Rechazo rechazo(b, QStringLiteral("Personal_Reintegros_Anular"), cambio, mensaje, QString::number(n));
        const QString antes = b.Valor(QStringLiteral("SELECT Estado FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(n));
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(w->cmdAnular));
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿Está seguro que quiere anular al reintegro seleccionado?", mensaje}));
        QCOMPARE(b.Valor(QStringLiteral("SELECT AnuladoUsuario FROM PersonalReintegros WHERE Empresa = 'ZOL' AND Numero = %1").arg(n)), QString());
        QVERIFY(rechazo.Alcanzado());
        if (rechazo.servidor)
            QCOMPARE(b.Estado(n), antes);
        // The board is not searched again: it shows the voucher as read.
        QCOMPARE(Numeros(*w), QStringList{QString::number(n)});
        QCOMPARE(w->Celda(w->Col.Anul, 1).trimmed(), QStringLiteral("0"));
    }

    void verPorLegajo()
    {
        Base b;
        const int n = b.Fijar(QStringLiteral("I"));
        QVERIFY(n > 0);
        auto w = Abrir();
        QVERIFY(Usuario::Mostrar(w.get()));
        // On an empty grid the board of a chosen person opens.
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasReintegrosGrilla"), [](QWidget* v) {
            auto* otro = static_cast<frmGuardiasReintegrosGrilla*>(v);
            QCOMPARE(otro->TipoConsulta, int(frmGuardiasReintegrosGrilla::PorLegajoElegido));
            QCOMPARE(otro->windowTitle(), QStringLiteral("Consulta de reintegros de guardias por legajo"));
            QVERIFY(otro->cmbLegajo->count() > 0);
            QVERIFY(Usuario::Mostrar(otro));
            QVERIFY(Usuario::Pulsar(otro->cmdBuscar));
            QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Debe seleccionar un legajo válido"));
        });
        QVERIFY(Usuario::Pulsar(w->cmdConsultaLegajo));
        QVERIFY(Buscar(*w, n, n));
        QVERIFY(Elegir(*w, 1, 1, 1));
        const QString legajo = w->Celda(w->Col.Legajo, 1).trimmed();
        const QString dia = b.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y', AltaFecha) FROM PersonalReintegros WHERE Empresa = 'ZOL' AND "
                                                   "Numero = %1").arg(n));
        Plataforma::GanchoModal::Guionar(QStringLiteral("frmGuardiasReintegrosGrilla"), [legajo, dia, n](QWidget* v) {
            auto* otro = static_cast<frmGuardiasReintegrosGrilla*>(v);
            QCOMPARE(otro->TipoConsulta, int(frmGuardiasReintegrosGrilla::PorLegajoDado));
            QCOMPARE(otro->LegajoC1, legajo);
            // The paying agency handed down is the code, whatever the filter shows.
            QCOMPARE(otro->AgenciaPago, QStringLiteral("RET001"));
            QVERIFY(Usuario::Mostrar(otro));
            QVERIFY(Usuario::EscribirSobre(otro->fpFechaDesde, dia) && Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(otro->fpFechaHasta, dia) && Usuario::Tab());
            QVERIFY(Usuario::Pulsar(otro->cmdBuscar));
            QVERIFY(Numeros(*otro).contains(QString::number(n)));
            QCOMPARE(otro->grdReintegros->ColWidth(otro->Col.Legajo), 0.0);
        });
        QVERIFY(Usuario::Pulsar(w->cmdConsultaLegajo));
        QCOMPARE(Plataforma::GanchoModal::Abiertas().size(), 2);
    }
};

ZOLM_PRUEBA(PruebaGuardiasReintegrosGrilla)

#include "tst_GuardiasReintegrosGrilla.moc"
