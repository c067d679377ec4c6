// The regulator passenger lists on the board: the alert frame after a
// search (counts, captions, blinking, hidden without S, R or H lists), the
// popup's submenu by the focused row, the update, rectify and resend
// answers (a new search only when the server did it), the send history and
// the list's PDF written into the private temporary folder.
#include "Pruebas.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "platform/ArchivosPrograma.h"
#include "platform/RelojSistema.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/VentanaPendiente.h"

namespace {

// A day of the demo's services, ahead of today.
QDate DiaListas() { return RelojSistema::Hoy().addDays(12); }

// The first n services of ZOL departing that day, by departure.
QStringList IdsDelDia(const SesionTablero& s, int n)
{
    // The inner query sorts and cuts to n before group_concat joins the ids, and Servicio settles
    // ties between equal departures. SkipEmptyParts turns an empty answer into an empty list
    // instead of a list with one empty id. Fewer than n ids come back when the day has fewer
    // services, so callers compare the sizes.
    return s
        .Valor(QStringLiteral(
                   "SELECT group_concat(ServicioId) FROM (SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' "
                   "AND Estado = 'AC' AND date(Fecha) = '%1' ORDER BY Fecha, Servicio LIMIT %2)")
                   .arg(DiaListas().toString(Qt::ISODate))
                   .arg(n))
        .split(u',', Qt::SkipEmptyParts);
}

// ZOL's services of that day with these list states (the others without a list), searched.
void BuscarConEstados(SesionTablero& s, frmServiciosEnVenta& t, const QStringList& estados)
{
    // Clears the state for the whole day and for every company, not just ZOL. A second call in the
    // same test therefore counts only its own states, with nothing left over from the call before.
    s.Sql(QStringLiteral("UPDATE Servicios SET CNRTListaEstado = '' WHERE date(Fecha) = '%1'")
              .arg(DiaListas().toString(Qt::ISODate)));
    // An empty list of states is valid: no id is asked for, the size check compares 0 with 0, and
    // the search runs on a day without lists.
    const QStringList ids = estados.isEmpty() ? QStringList() : IdsDelDia(s, int(estados.size()));
    // A failed check here is recorded and leaves this helper only; the calling test carries on
    // after the call.
    QVERIFY2(ids.size() == estados.size(),
             qPrintable(QStringLiteral("The demo has %1 of the %2 ZOL services on sale on %3 the test needs")
                            .arg(ids.size())
                            .arg(estados.size())
                            .arg(DiaListas().toString(Qt::ISODate))));
    // States are paired with services by departure order, so {"A", "R"} gives A to the earliest
    // service and R to the next. Both values go into a single arg() call, so a percent sign inside
    // a state would not be taken for a place marker.
    for (int i = 0; i < ids.size(); ++i)
        s.Sql(QStringLiteral("UPDATE Servicios SET CNRTListaEstado = %1 WHERE ServicioId = %2")
                  .arg(Llamada::Comillas(estados[i]), ids[i]));
    // The same day at both ends keeps the search on the day whose states were just set.
    t.Te_fec_desde->SetFecha(DiaListas());
    t.TE_fec_hasta->SetFecha(DiaListas());
    t.BuscarServicios();
    // Also holds when no states were given: that case has to be a search that finds services
    // without lists, not an empty grid.
    QVERIFY(t.dxDBGrid1->CantidadFilas() > 0);
}

// A grid of one service row with the columns the submenu reads.
void UnaFila(frmServiciosEnVenta& t, const QString& automatica, const QString& estado, const QString& lista)
{
    // The values are added one by one in the order of these headers, so a new column needs its
    // value at the same position in the loop below.
    TablaTexto datos({"HD_Empresa", "Codigo", "ID", "CNRTListaPaxAutom", "Est.", "CNRTListaEstado"});
    for (const QString& v : {QString("ZOL"), QString("1001"), QString("77"), automatica, estado, lista})
        datos.Agregar(v);
    t.dxDBGrid1->FijarDatos(std::move(datos));
    // The submenu goes by the focused row, so the row has to be focused once the data is in place.
    t.dxDBGrid1->EnfocarFilaDatos(0);
}

// The system's print command as a test has it: a stand-in "lp" alone on the
// PATH that writes down the file it was given, or no "lp" at all.
struct ImpresoraDePrueba {
    QTemporaryDir carpeta;
    // This initializer runs before the constructor's body, so it holds the PATH from before the
    // body replaces it.
    const QByteArray pathAnterior = qgetenv("PATH");
    explicit ImpresoraDePrueba(bool conLp)
    {
        // The script uses only the shell's own printf and names /bin/sh by its full path, because
        // the PATH it runs with holds nothing but this folder. It writes the argument without a
        // line end so that Impreso() can be compared exactly with a file path.
        if (conLp) {
            const QString lp = carpeta.filePath("lp");
            Pruebas::EscribirArchivo(lp, "#!/bin/sh\nprintf '%s' \"$1\" > '" + carpeta.filePath("impreso").toUtf8() + "'\n");
            // Without the execute permission the script could not be started as a command.
            QFile(lp).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The PATH is replaced, not extended: with conLp false the folder is empty, and a real
        // "lp" on the computer is not found either.
        qputenv("PATH", QFile::encodeName(carpeta.path()));
    }
    // The body runs before the members are destroyed, so the PATH is back before the temporary
    // folder is removed.
    ~ImpresoraDePrueba() { qputenv("PATH", pathAnterior); }
    QString Impreso() const { return QString::fromUtf8(Pruebas::LeerArchivo(carpeta.filePath("impreso"))); }
};

} // namespace

class PruebaTableroListasCnrt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each of its data rows. The record of opened
    // windows is shared between them, so clearing it here lets every test count its openings from
    // zero.
    void init() { VentanaPendiente::Limpiar(); }

    void lasAlertasCuentanSRyH_data()
    {
        QTest::addColumn<QStringList>("estados");
        QTest::addColumn<bool>("marco");
        // Compared only in the rows that expect the frame, in the order S, R, H; the other rows
        // leave it empty.
        QTest::addColumn<QStringList>("textos");
        // Kept apart from "marco" because a list in any state sets it, while the frame needs S, R
        // or H: a lone A gives true here and no frame.
        QTest::addColumn<bool>("hayListas");
        // Four services: the two S give (2), the R gives (1), the H caption still appears with
        // (0), and the A adds to none of them.
        QTest::newRow("dos S y una R") << QStringList{"S", "A", "S", "R"} << true
                                       << QStringList{"S - Rectificada con Errores (2)", "R - Rechazadas (1)",
                                                      "H - Actualización Rechazada (0)"}
                                       << true;
        QTest::newRow("un blanco delante cuenta")
            << QStringList{" R", "H"} << true
            << QStringList{"S - Rectificada con Errores (0)", "R - Rechazadas (1)", "H - Actualización Rechazada (1)"}
            << true;
        QTest::newRow("otros estados, sin alerta")
            << QStringList{"A", "D", "E", "F", "T", "Z"} << false << QStringList() << true;
        QTest::newRow("una r minuscula no cuenta") << QStringList{"r", "s"} << false << QStringList() << true;
        QTest::newRow("sin listas") << QStringList{} << false << QStringList() << false;
    }
    void lasAlertasCuentanSRyH()
    {
        QFETCH(QStringList, estados);
        QFETCH(bool, marco);
        QFETCH(QStringList, textos);
        QFETCH(bool, hayListas);
        SesionTablero s;
        auto t = s.Tablero();
        // isHidden() reads the widget's own flag, so it gives a useful answer even if the board's
        // window itself is not on screen, where isVisible() would be false in both cases.
        QVERIFY(t->fraAlertasCNRT->isHidden());
        QVERIFY(!t->tmrAlertaListas->isActive());
        QCOMPARE(t->tmrAlertaListas->interval(), 1000);
        QCOMPARE(t->lblTituloAlertasCNRT->text(), QString("Listas de Pasajeros CNRT - Alertas"));
        QVERIFY(!t->HayListasCNRT);
        BuscarConEstados(s, *t, estados);
        QCOMPARE(!t->fraAlertasCNRT->isHidden(), marco);
        QCOMPARE(t->tmrAlertaListas->isActive(), marco);
        QCOMPARE(t->HayListasCNRT, hayListas);
        if (marco)
            QCOMPARE(QStringList({t->lblRectificada->text(), t->lblRechazada->text(), t->lblActualizacion->text()}),
                     textos);
    }

    // The frame has its own place: showing it moves no filter, and the board
    // with it fits the screen with its fields as wide as their text.
    void elMarcoDeAlertasNoMueveLosFiltrosYElTableroCabe()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        QWidget* filtros[] = {t->cmbEmpresa,   t->cmbAgenciasTrafico, t->Te_fec_desde, t->TE_fec_hasta,
                              t->txtHoraDesde, t->TE_Sercod,          t->chkTodos,     t->chkFueraLinea,
                              t->cmdFiltrosGeograficos};
        // Positions are taken relative to the board and not to each field's parent, so a filter
        // that moves because its container moved is noticed too.
        const auto lugares = [&] {
            QList<QRect> r;
            for (QWidget* w : filtros)
                r << QRect(w->mapTo(t.get(), QPoint()), w->size());
            return r;
        };
        // Lets pending layout work finish before measuring. The same is done after each search,
        // since showing or hiding the frame may only take effect on the layout once events are
        // processed.
        QCoreApplication::processEvents();
        const QList<QRect> antes = lugares();
        BuscarConEstados(s, *t, {"S", "R", "H"});
        QCoreApplication::processEvents();
        QVERIFY(t->fraAlertasCNRT->isVisible());
        QCOMPARE(lugares(), antes);
        const int pantalla = t->screen()->availableGeometry().width();
        QVERIFY2(t->minimumSizeHint().width() <= pantalla, qPrintable(QString::number(t->minimumSizeHint().width())));
        QVERIFY(t->width() <= pantalla);
        // The frame's geometry is checked against a rectangle starting at 0,0 with the size of
        // SSFrame2, so no edge of it may be cut off.
        QVERIFY(QRect(QPoint(), t->SSFrame2->size()).contains(t->fraAlertasCNRT->geometry()));
        for (fpDateTime* fecha : {t->Te_fec_desde, t->TE_fec_hasta})
            QVERIFY2(fecha->width() >= fecha->fontMetrics().horizontalAdvance(fecha->text()), qPrintable(fecha->text()));
        // The way back matters as well: hiding the frame again must leave the filters where they
        // were at the start.
        BuscarConEstados(s, *t, {"A"});
        QCoreApplication::processEvents();
        QVERIFY(t->fraAlertasCNRT->isHidden());
        QCOMPARE(lugares(), antes);
    }

    void laImagenParpadeaCadaSegundoYSeDetieneSinAlertas()
    {
        SesionTablero s;
        auto t = s.Tablero();
        // Whether the image is shown after each tick of the timer (told after the board).
        QList<bool> vistas;
        // Slots run in the order they were connected. The board connected its own first, so this
        // one sees the image after the board has switched it for that tick.
        connect(t->tmrAlertaListas, &QTimer::timeout, this, [&] { vistas << !t->imgAlertaCNRT->isHidden(); });
        BuscarConEstados(s, *t, {"S", "R"});
        QCOMPARE(t->tmrAlertaListas->interval(), 1000);
        QVERIFY(t->tmrAlertaListas->isActive());
        QVERIFY(!t->imgAlertaCNRT->isHidden());
        // Three ticks take about three seconds; the 60000 ms is only the upper limit for a slow
        // computer, and the wait ends as soon as the third has come.
        QTRY_VERIFY_WITH_TIMEOUT(vistas.size() >= 3, 60000);
        // The image starts out shown, so the first tick hides it, the second shows it and the
        // third hides it. Only the first three are compared, in case more ticks arrived.
        QCOMPARE(vistas.mid(0, 3), QList<bool>({false, true, false}));
        // A search without alerts stops it where it stands; the captions stay.
        BuscarConEstados(s, *t, {"A"});
        QVERIFY(!t->tmrAlertaListas->isActive());
        QVERIFY(t->fraAlertasCNRT->isHidden());
        // The third tick left the image hidden, and stopping the timer does not bring it back.
        QVERIFY(t->imgAlertaCNRT->isHidden());
        QCOMPARE(t->lblRechazada->text(), QString("R - Rechazadas (1)"));
        // The next alert blinks on from the state it was left in.
        vistas.clear();
        // The image is still hidden when the timer starts again, so the first tick now shows it:
        // true, where the first run began with false.
        BuscarConEstados(s, *t, {"H"});
        QVERIFY(t->imgAlertaCNRT->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!vistas.isEmpty(), 60000);
        QCOMPARE(vistas.first(), true);
        QCOMPARE(t->lblActualizacion->text(), QString("H - Actualización Rechazada (1)"));
    }

    void elSubmenuSigueLaFilaEnfocada_data()
    {
        QTest::addColumn<QString>("automatica");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<bool>("hayListas");
        QTest::addColumn<QString>(
            "esperado"); // submenu, update, rectify, resend (1/0); "-" the actions left as they were
        // These states allow none of the three actions, yet the submenu itself stays enabled
        // because the history can be opened in any state.
        for (const char* l : {"E", "F", "N", "P", "Z"})
            QTest::addRow("%s nada mas que el historial", l) << "True"
                                                             << "AC" << l << true << "1000";
        for (const char* l : {"A", "H", "T"})
            QTest::addRow("%s actualiza y rectifica", l) << "True"
                                                         << "AC" << l << true << "1110";
        QTest::newRow("R reenvia") << "True"
                                   << "AC"
                                   << "R" << true << "1001";
        QTest::newRow("D rectifica") << "True"
                                     << "AC"
                                     << "D" << true << "1010";
        QTest::newRow("S rectifica") << "True"
                                     << "AC"
                                     << "S" << true << "1010";
        QTest::newRow("blanco delante") << "True"
                                        << "AC"
                                        << " R" << true << "1001";
        QTest::newRow("minuscula") << "True"
                                   << "AC"
                                   << "r" << true << "1000";
        QTest::newRow("sin estado") << "True"
                                    << "AC"
                                    << "" << true << "1000";
        // Without lists in the search the submenu is disabled, but its actions are still set by
        // the row's state: A gives update and rectify on, resend off.
        QTest::newRow("sin listas en la busqueda") << "True"
                                                   << "AC"
                                                   << "A" << false << "0110";
        // When the list is not automatic the method leaves the three actions alone, so they keep
        // the enabled state the test gave them beforehand.
        QTest::newRow("lista no automatica") << "False"
                                             << "AC"
                                             << "A" << true << "0---";
        QTest::newRow("automatica vacia") << "  "
                                          << "AC"
                                          << "R" << true << "0---";
        // Any of these service states in place of AC disables the submenu, although the list's
        // state A would otherwise allow two actions.
        for (const char* e : {"IN", "VL", "FL", "SE"})
            QTest::addRow("servicio %s", e) << "True" << e << "A" << true << "0---";
    }
    void elSubmenuSigueLaFilaEnfocada()
    {
        QFETCH(QString, automatica);
        QFETCH(QString, estado);
        QFETCH(QString, lista);
        QFETCH(bool, hayListas);
        QFETCH(QString, esperado);
        SesionTablero s;
        auto t = s.Tablero();
        UnaFila(*t, automatica, estado, lista);
        // UnaFila fills the grid without a search, so the flag that a search would set is given by
        // hand.
        t->HayListasCNRT = hayListas;
        // Left as an earlier popup set them.
        for (QAction* a : {t->mnuActualizarLista, t->mnuRectificarLista, t->mnuReenviarLista})
            a->setEnabled(true);
        t->PrepararMenuListasCNRT();
        QCOMPARE(t->mnuListasPasajerosCNRT->menuAction()->isEnabled(), esperado[0] == u'1');
        const QList<QAction*> acciones = {t->mnuActualizarLista, t->mnuRectificarLista, t->mnuReenviarLista};
        // Position 0 of the text is the submenu, so action i is read at i + 1. A "-" expects
        // enabled, because all three were enabled before the call: with "1001" only the resend
        // action is on, with "0---" all three are.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(acciones[i]->isEnabled(), esperado[i + 1] == u'-' || esperado[i + 1] == u'1');
        QVERIFY(t->mnuHistorialEnvios->isEnabled());
        QCOMPARE(t->mnuListasPasajerosCNRT->title(), QString("Listas de Pasajeros CNRT"));
    }

    void unaGrillaVaciaDeshabilitaElSubmenu()
    {
        SesionTablero s;
        auto t = s.Tablero();
        // No search has been made, so there is no focused row to read; the submenu must be
        // disabled and still be part of the popup.
        t->PrepararMenuListasCNRT();
        QVERIFY(!t->mnuListasPasajerosCNRT->menuAction()->isEnabled());
        QVERIFY(t->mnuPopUp->actions().contains(t->mnuListasPasajerosCNRT->menuAction()));
    }

    void lasAccionesBuscanDeNuevoSoloConError0_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("hecha");
        QTest::addColumn<QString>("como");   // "error": a driver error; "otro": another user changed the list meanwhile
        QTest::newRow("actualizar una aceptada") << "mnuActualizarLista"
                                                 << "A"
                                                 << "Actualizar Lista" << true << "";
        QTest::newRow("actualizar una rechazada no") << "mnuActualizarLista"
                                                     << "R"
                                                     << "Actualizar Lista" << false << "";
        QTest::newRow("rectificar una con errores") << "mnuRectificarLista"
                                                    << "S"
                                                    << "Rectificación Lista" << true << "";
        QTest::newRow("rectificar una enviada no") << "mnuRectificarLista"
                                                   << "E"
                                                   << "Rectificación Lista" << false << "";
        QTest::newRow("reenviar una rechazada") << "mnuReenviarLista"
                                                << "R"
                                                << "Reenviar Lista" << true << "";
        QTest::newRow("reenviar una con errores no") << "mnuReenviarLista"
                                                     << "S"
                                                     << "Reenviar Lista" << false << "";
        // The fourth value is a state that the action refuses, as the rows above show: R for
        // update, E for rectify, S for resend. Only the first entry names std::tuple; the others
        // take their type from it.
        for (const auto& [accion, estado, titulo, otro] :
             {std::tuple{"mnuActualizarLista", "A", "Actualizar Lista", "R"}, {"mnuRectificarLista", "S", "Rectificación Lista", "E"},
              {"mnuReenviarLista", "R", "Reenviar Lista", "S"}}) {
            QTest::newRow(qPrintable(QString(accion) + ", un error del servidor")) << accion << estado << titulo << false << "error";
            QTest::newRow(qPrintable(QString(accion) + ", otro usuario la dejó en " + otro))
                << accion << estado << titulo << false << QString("otro:") + otro;
        }
    }
    void lasAccionesBuscanDeNuevoSoloConError0()
    {
        QFETCH(QString, accion);
        QFETCH(QString, estado);
        QFETCH(QString, titulo);
        QFETCH(bool, hecha);
        QFETCH(QString, como);
        SesionTablero s;
        auto t = s.Tablero();
        BuscarConEstados(s, *t, {estado});
        const QString id = IdsDelDia(s, 1).value(0);
        t->dxDBGrid1->EnfocarFilaDatos(0);
        // Makes sure the focused row is the service whose state was set, since the checks below
        // read the database by this id and the grid by the focus.
        QCOMPARE(t->dxDBGrid1->ValorEnfocado("ID").value_or(QString()), id);
        // Each new search gets another value here, so comparing it after the action tells whether
        // the board searched again.
        const QString conexion = t->ConexionBusqueda;
        const QString procedimiento = accion == "mnuActualizarLista"   ? "CNRT_Lista_Actualizar"
                                    : accion == "mnuRectificarLista" ? "CNRT_Lista_Rectificar"
                                                                     : "CNRT_Lista_Reenviar";
        // Filled only in the rows that need them. They must outlive the trigger, so they are
        // declared at the level of the test and not inside the if.
        std::optional<RechazoServidor> r;
        std::optional<AntesDeLlamada> otro;
        if (como == "error")
            r.emplace(procedimiento, "Se perdió la conexión con el servidor", RechazoServidor::Forma::Error);
        else if (como.startsWith("otro:"))
            otro.emplace(procedimiento, [&] {
                QCOMPARE(s.servidor.EjecutarSql("UPDATE Servicios SET CNRTListaEstado = '" + como.mid(5) + "' WHERE ServicioId = " + id),
                         QString());
            });
        Pruebas::LimpiarGanchos();
        // The popup's entry, as its menu runs it.
        t->findChild<QAction*>(accion)->trigger();
        // Proves that the interception took place exactly once; otherwise the row could pass
        // without having met the error or the change.
        if (r || otro)
            QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        // The refused action must leave what the other user stored, so that becomes the expected
        // final state. "otro:" has five characters, so mid(5) of "otro:R" is "R".
        if (otro)
            estado = como.mid(5);
        const auto& mostrados = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(mostrados.size(), 1);
        if (como == "error")
            QCOMPARE(mostrados[0].texto, QString("Se perdió la conexión con el servidor"));
        else
            QCOMPARE(mostrados[0].titulo, titulo);
        if (como != "error")
            QCOMPARE(mostrados[0].icono, hecha ? vb::vbInformation : vb::vbCritical);
        QVERIFY(!mostrados[0].texto.isEmpty());
        // The search is repeated exactly when the server did the action; a refusal or an error
        // keeps the one on screen.
        QCOMPARE(t->ConexionBusqueda != conexion, hecha);
        QCOMPARE(s.Valor("SELECT CNRTListaEstado FROM Servicios WHERE ServicioId = " + id),
                 hecha ? QString("P") : estado);
        // Left out when another user made the change: the grid was filled before it and no new
        // search has followed.
        if (!otro)
            QCOMPARE(t->dxDBGrid1->ValorEnfocado("CNRTListaEstado").value_or(QString()), hecha ? QString("P") : estado);
        // The highest EstadoId is the latest entry, which must carry the user and the new state P.
        if (hecha)
            QCOMPARE(s.Valor("SELECT Usuario || ' ' || Estado FROM CNRT_ListasEstados WHERE ServicioId = " + id +
                             " ORDER BY EstadoId DESC LIMIT 1"),
                     QString("SUPERV P"));
    }

    void elHistorialAbreElDialogoConLaLista_data()
    {
        QTest::addColumn<bool>("conLista");
        QTest::newRow("con su lista") << true;
        QTest::newRow("sin lista en la respuesta") << false;
    }
    void elHistorialAbreElDialogoConLaLista()
    {
        QFETCH(bool, conLista);
        SesionTablero s;
        auto t = s.Tablero();
        BuscarConEstados(s, *t, {"A"});
        const QString id = IdsDelDia(s, 1).value(0);
        // Two lists for the same service show which one is handed over: the dialog must get
        // 990002, the higher number.
        if (conLista)
            s.Sql("INSERT INTO CNRT_Listas (ListaNro, ServicioId, Alta) VALUES (990001, " + id +
                  ", " + Pruebas::AhoraSql() + "), (990002, " + id + ", " + Pruebas::AhoraSql() + ")");
        t->dxDBGrid1->EnfocarFilaDatos(0);
        const auto valor = [&](const char* campo) { return t->dxDBGrid1->ValorEnfocado(campo).value_or(QString()); };
        const QDateTime salida = ServicioSeleccionado::LeerFechaHora(valor("HD_Fecha"));
        const QDateTime llegada = ServicioSeleccionado::LeerFechaHora(valor("FechaLlegada"));
        t->mnuHistorialEnvios->trigger();
        const auto& aperturas = VentanaPendiente::Aperturas();
        QCOMPARE(aperturas.size(), 1);
        QCOMPARE(aperturas[0].Clase, QString("frmListasEstadosCNRT"));
        QVERIFY(aperturas[0].Mostrada);
        QVERIFY(!aperturas[0].Design);
        QStringList nombres, valores;
        // The properties are recorded in the order they were set, so the comparison below checks
        // the order along with the names.
        for (const auto& [nombre, v] : aperturas[0].Propiedades) {
            nombres << nombre;
            valores << v.toString();
        }
        QCOMPARE(nombres, QStringList({"Servicio", "Empresa", "Categoria", "Clase", "Origen", "Destino", "FechaInicio",
                                       "FechaFin", "ListaNro", "ServicioID"}));
        // The origin is the first stop of the service's route by Orden. It comes with the list's
        // answer, so without a list both origin and destination are empty, while the values taken
        // from the grid are still passed.
        const QString origen =
            conLista ? s.Valor("SELECT p.Descripcion FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = "
                               "s.Recorrido JOIN Paradas p ON p.Parada = rp.Parada WHERE s.ServicioId = " +
                               id + " ORDER BY rp.Orden LIMIT 1")
                     : QString();
        QCOMPARE(valores[0], valor("Codigo"));
        QCOMPARE(valores[1], QString("ZOL"));
        QCOMPARE(valores[2], valor("CL."));
        QCOMPARE(valores[3], valor("TL."));
        QCOMPARE(valores[4], origen);
        QCOMPARE(valores[5].isEmpty(), !conLista);
        QCOMPARE(valores[6], salida.toString("yyyy-MM-dd HH:mm"));
        QCOMPARE(valores[7], llegada.toString("yyyy-MM-dd HH:mm"));
        QCOMPARE(valores[8], conLista ? QString("990002") : QString());
        QCOMPARE(valores[9], id);
    }

    void laListaSeGuardaEnLaCarpetaPrivadaBajoUnNombreSeguro()
    {
        SesionTablero s;
        auto t = s.Tablero();
        BuscarConEstados(s, *t, {"A", "R"});
        const QStringList ids = IdsDelDia(s, 2);
        QCOMPARE(ids.size(), 2);
        s.Sql("INSERT INTO CNRT_Listas (ListaNro, ServicioId, Alta, PDF) VALUES (5501, " + ids[0] +
              ", " + Pruebas::AhoraSql() + ", CAST('%PDF-1.4 lista' AS BLOB))");
        t->dxDBGrid1->EnfocarFilaDatos(0);
        const QString carpeta = Plataforma::CarpetaTemporalPrivada();
        QVERIFY(!carpeta.isEmpty());
        // The private folder may already hold files from earlier work, so the new one is found by
        // taking these names away.
        const QStringList antes = QDir(carpeta).entryList(QDir::Files);
        std::optional<ImpresoraDePrueba> impresora(std::in_place, true);
        t->ImprimirListaCNRT();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join('\n')));
        QStringList nuevos = QDir(carpeta).entryList(QDir::Files);
        for (const QString& a : antes)
            nuevos.removeAll(a);
        QCOMPARE(nuevos.size(), 1);
        // The name is made of the list number, the service id and fourteen digits, for example
        // 5501_77_ followed by the digits and .pdf when the id is 77.
        QVERIFY2(QRegularExpression("^5501_" + ids[0] + "_\\d{14}\\.pdf$").match(nuevos[0]).hasMatch(),
                 qPrintable(nuevos[0]));
        // The print command may end after the method has returned, so its output is waited for and
        // not read at once.
        const QFileInfo archivo(QDir(carpeta).filePath(nuevos[0]));
        // The list went to the system's print command.
        QTRY_COMPARE(impresora->Impreso(), archivo.absoluteFilePath());
        // Without one on this computer, the user is told so and where the list is.
        impresora.emplace(false);
        // emplace() destroys the first printer before building the second, so the PATH was put
        // back in between and the second one saved the real value, not the first one's folder.
        t->ImprimirListaCNRT();
        const QStringList textos = Pruebas::TextosMostrados();
        QCOMPARE(textos.size(), 1);
        // Stops before the fourteen digits, which the test cannot know for the second file; the
        // start and the .pdf ending are compared instead.
        const QString aviso = "No hay en este equipo un programa para imprimir el archivo:\n"
                              + QDir::toNativeSeparators(QDir(carpeta).absolutePath() + "/5501_" + ids[0] + "_");
        QVERIFY2(textos[0].startsWith(aviso) && textos[0].endsWith(".pdf"), qPrintable(textos[0]));
        impresora.reset();
        // The first file is still there after the second printing, with exactly the bytes stored
        // in the database.
        QCOMPARE(Pruebas::LeerArchivo(archivo.filePath()), QByteArray("%PDF-1.4 lista"));
        // The mask keeps only the group's and the others' read and write bits; an empty result
        // means that none of them is set.
        QCOMPARE(archivo.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QCOMPARE(QFileInfo(carpeta).permissions() & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup),
                 QFile::Permissions());

        // The second service has no stored list.
        t->dxDBGrid1->EnfocarFilaDatos(1);
        // Removes any list the demo data may hold for this service, so the method has nothing to
        // print.
        s.Sql("DELETE FROM CNRT_Listas WHERE ServicioId = " + ids[1]);
        Pruebas::LimpiarGanchos();
        t->ImprimirListaCNRT();
        const auto& mostrados = Plataforma::GanchoMensajes::Mostrados();
        QCOMPARE(mostrados.size(), 1);
        QCOMPARE(mostrados[0].texto, QString("El Servicio seleccionado no tiene lista CNRT para imprimir"));
        QCOMPARE(mostrados[0].botones, vb::vbOKOnly);
        QCOMPARE(mostrados[0].icono, 0);
    }

    void laExportacionGrabaUnaBusquedaNuevaYLaGestionSoloLaEmpresa()
    {
        SesionTablero s;
        auto t = s.Tablero();
        // Before any search there is nothing to export: the user gets the message and no window is
        // opened.
        t->ExportarListasPasajerosCNRT();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"Debe realizar una búsqueda"}));
        QVERIFY(VentanaPendiente::Aperturas().isEmpty());
        BuscarConEstados(s, *t, {"A"});
        const QString conexion = t->ConexionBusqueda;
        t->ExportarListasPasajerosCNRT();
        t->GestionarListasCNRT();
        const auto& aperturas = VentanaPendiente::Aperturas();
        QCOMPARE(aperturas.size(), 2);
        QCOMPARE(aperturas[0].Clase, QString("frmListadoPasajerosCNRT"));
        QCOMPARE(aperturas[0].Propiedades.size(), 2);
        QCOMPARE(aperturas[0].Propiedades[0].second.toString(), t->cmbEmpresa->currentText());
        const QVariant clave = aperturas[0].Propiedades[1].second;
        QCOMPARE(clave.typeId(), QMetaType::Int);
        // The export records a search of its own under a higher number and passes it as an
        // integer. The board's own number stays as it was, so its results are not replaced.
        QVERIFY(clave.toInt() > conexion.toInt());
        QCOMPARE(t->ConexionBusqueda, conexion);
        QCOMPARE(aperturas[1].Clase, QString("frmListasCNRT"));
        QCOMPARE(aperturas[1].Propiedades.size(), 1);
        QCOMPARE(aperturas[1].Propiedades[0].first, QString("Empresa"));
    }
};

ZOLM_PRUEBA(PruebaTableroListasCnrt)

#include "tst_TableroListasCnrt.moc"
