// The multiple bus assignment: the date range of the service search, the
// search's arguments, the save service by service under the assignment lock
// with its answers in the rows, and how the pair of windows is closed.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include "IngresoDePrueba.h"
#include "Flota.h"
#include "ModalReal.h"
#include "app/Llamada.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "fleet/frmMicrosSeleccionar.h"
#include "fleet/frmMicrosSeleccionarServicios.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "server/engine/Sesion.h"

namespace {

// The server code and the display name in one string. The SQL here matches on the code alone
// ('ZOL'), while the search and the assignment are expected to receive the whole string as their
// company argument.
const QString kEmpresa = QStringLiteral("ZOL Zolm Bus");

// The first window as the board opens it.
struct Par {
    // Held by value, so the window dies with the test's Par. The modal show has to be over before
    // the Par leaves its scope.
    frmMicrosSeleccionar w;
    // The fields are filled before Design() runs. A failing QVERIFY in here only leaves the
    // constructor: it marks the test as failed, but the test body still goes on with the window as
    // it stands.
    Par()
    {
        w.Empresa = kEmpresa;
        w.Legajo = QStringLiteral("1001");
        // The same fifth day that BuscarServicios prepares and searches. Here it is written with
        // slashes, there it is typed as bare digits.
        const QString dia = RelojSistema::Hoy().addDays(5).toString(QStringLiteral("dd/MM/yyyy"));
        w.FechaDesde = dia;
        w.FechaHasta = dia;
        QVERIFY(w.Design());
    }
    // Searches every head and makes the row of a bus with no service the active one.
    QString ElegirUnidadLibre(const Flota::Cliente& c)
    {
        // Picks the lowest numbered bus whose state is available and which has no service on any
        // date, so no overlap can disturb the assignment. The fixed order makes each run choose
        // the same bus.
        const QString interno = c.Valor(QStringLiteral(
            "SELECT i.Interno FROM Internos i JOIN MicrosEstados e ON e.Descripcion = i.Estado AND e.Disponible = 1 "
            "WHERE i.Empresa = 'ZOL' AND NOT EXISTS (SELECT 1 FROM Servicios s WHERE s.EmpresaInterno = i.Empresa "
            "AND s.Interno = i.Interno) ORDER BY i.Interno LIMIT 1"));
        w.cmdBuscar->click();
        // Grid rows count from 1, so a result below 1 means the bus is not listed. The empty
        // string returned then is what the callers check before going on.
        const int fila = Flota::FilaDe(w.grdUnidades, QStringLiteral("IntNro"), interno);
        if (fila < 1)
            return QString();
        // The column comes first and the row second. The active row is what "Siguiente" hands over
        // to the services window, so this must happen before that button is pressed.
        w.grdUnidades->SetActiveCell(1, fila);
        return interno;
    }
};

// The one shared instance of the services window, made on demand: some tests call this with no
// window opened before. Where the question is whether the window exists, ask Ventana::HayInstancia
// first, or the call itself would bring it into being.
frmMicrosSeleccionarServicios* Servicios() { return Ventana::Instancia<frmMicrosSeleccionarServicios>(); }

// Finds a column by its heading, which the grid keeps in row 0, so the tests do not depend on the
// column order. Columns count from 1, and 0 means that no heading matches.
int ColumnaDe(const vaSpread* g, const QString& columna)
{
    for (int c = 1; c <= g->MaxCols(); ++c)
        if (g->GetText(c, 0) == columna)
            return c;
    return 0;
}

// The services of the fifth day from today searched in the services window,
// none of them with passengers, seats in sale or locks, so that the server
// assigns a free bus to any of them; the days typed and the search pressed
// as the user does on the shown window.
void BuscarServicios(frmMicrosSeleccionarServicios* s, const Flota::Cliente& c)
{
    // Runs before the search. Seats in sale and locks are removed for all dates, while the sold
    // count is reset only for the day that the tests use.
    c.servidor.EjecutarSql(QString(
        "DELETE FROM ServiciosButacasEnVenta; DELETE FROM ServiciosBloqueos; "
        "UPDATE Servicios SET Vendidos = 0 WHERE date(Fecha) = " + Pruebas::HoySql(5)));
    // Digits only, as a user types over a date field: the fifth of March 2027 would be 05032027.
    const QString dia = RelojSistema::Hoy().addDays(5).toString(QStringLiteral("ddMMyyyy"));
    QVERIFY(Usuario::Mostrar(s));
    QVERIFY(Usuario::EscribirSobre(s->fpFechaDesde, dia));
    QVERIFY(Usuario::Tab());
    QVERIFY(Usuario::EscribirSobre(s->fpFechaHasta, dia));
    QVERIFY(Usuario::Tab());
    // Restricts the rows to active services. A test that needs an inactive one in the grid cannot
    // use this helper and has to search by itself.
    QVERIFY(Usuario::Pulsar(s->opActivo));
    QVERIFY(Usuario::Pulsar(s->cmdBuscar));
}

} // namespace

// Most of the tests script the windows through GanchoModal: the script for each window is
// registered by name first, then MostrarModal shows the first window, whose script presses
// "Siguiente" and so sets off the script of the second. A failed check inside a script returns
// from that script alone, so the values it leaves in outer variables are checked again after the
// show.
class PruebaAsignacionMultiple : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also after a failed one, so a
    // services window left loaded does not carry its rows or marks into the next case.
    void cleanup()
    {
        // Asked first because Servicios() would otherwise create a window just to unload it.
        if (Ventana::HayInstancia<frmMicrosSeleccionarServicios>())
            Servicios()->Descargar();
    }

    // At most seven days counted inclusively, the dates compared as dates.
    void rangoDeFechas_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("caja"); // empty: the search runs
        // The limit itself: the first to the seventh is a difference of 6 days, 7 when both ends
        // count.
        QTest::newRow("siete días") << "01/03/2027" << "07/03/2027" << "";
        // One past the limit: a difference of 7 days is 8 counted inclusively. Expected boxes are
        // written as the text, a bar and the title.
        QTest::newRow("ocho días") << "01/03/2027" << "08/03/2027"
                                   << "Seleccionó un rango de 8 días.\nEl límite máximo es de 7 días.|Atención";
        QTest::newRow("un día") << "05/03/2027" << "05/03/2027" << "";
        // Two days that a comparison of the dd/MM/yyyy texts would take for a reversed range,
        // since "31" sorts after "01".
        QTest::newRow("de un mes al otro") << "31/03/2027" << "01/04/2027" << "";
        QTest::newRow("al revés") << "07/03/2027" << "01/03/2027" << "El rango de fechas está mal definido|Atención";
    }
    void rangoDeFechas()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, caja);
        Flota::Cliente c;
        // Recording starts before the search is pressed, as the last check counts the calls made
        // from here on.
        Flota::Observar("Servicios_Asignacion_Multiple_Grilla");
        frmMicrosSeleccionarServicios* s = Servicios();
        s->Empresa = kEmpresa;
        s->CargarDatos();
        QVERIFY(Usuario::Mostrar(s));
        // The slashes are taken out because the field is typed as digits: "01/03/2027" goes in as
        // 01032027.
        QVERIFY(Usuario::EscribirSobre(s->fpFechaDesde, QString(desde).remove('/')));
        QVERIFY(Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(s->fpFechaHasta, QString(hasta).remove('/')));
        QVERIFY(Usuario::Tab());
        // Anything shown while the window was loading is dropped, so the list compared below holds
        // only what the search button brought up.
        Plataforma::GanchoMensajes::Limpiar();
        QVERIFY(Usuario::Pulsar(s->cmdBuscar));
        QCOMPARE(Flota::Cajas(), caja.isEmpty() ? QStringList() : QStringList{caja});
        // A refused range must stop before the server: one call when no box is expected, none when
        // there is one.
        QCOMPARE(Flota::Llamadas("Servicios_Asignacion_Multiple_Grilla").size(), caja.isEmpty() ? 1 : 0);
    }

    // The search's 22 arguments in order, for each state option and with or
    // without the geographic filters (pool and group as codes, the rest as texts).
    void losVeintidosArgumentos_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<bool>("geograficos");
        QTest::addColumn<QString>("estado"); // arguments 5 to 8, joined by "|"
        // Splitting "|||" gives four empty texts, so no state condition is sent. Each of the other
        // rows fills at most one of the four places, for example "|1||" gives "", "1", "", "".
        QTest::newRow("todos") << "opTodos" << false << "|||";
        QTest::newRow("activo con filtros") << "opActivo" << true << "AC|||";
        QTest::newRow("inactivo") << "opInactivo" << false << "IN|||";
        QTest::newRow("vacío línea") << "opVacioLinea" << false << "|1||";
        QTest::newRow("refuerzo") << "opRefuerzo" << false << "||1|";
        QTest::newRow("fuera de línea") << "opFueraLinea" << true << "|||1";
    }
    void losVeintidosArgumentos()
    {
        QFETCH(QString, opcion);
        QFETCH(bool, geograficos);
        QFETCH(QString, estado);
        Flota::Cliente c;
        Flota::Observar("Servicios_Asignacion_Multiple_Grilla");
        frmMicrosSeleccionarServicios* s = Servicios();
        s->Empresa = kEmpresa;
        s->Distribucion = QStringLiteral("002");
        s->CargarDatos();
        s->fpFechaDesde->SetValue("01/03/2027");
        s->fpFechaHasta->SetValue("02/03/2027");
        // The option is found by its object name, so the text in the data row must match that name
        // exactly: a wrong one gives a null pointer here.
        s->findChild<QRadioButton*>(opcion)->setChecked(true);
        // Eleven empty texts, one for each geographic combo and in the order of Combos. They stay
        // empty when the row uses no filters.
        QStringList geo(11);
        if (geograficos) {
            // The last item of each of these combos is chosen. Combos 1, 3, 5 and 6 are left
            // alone, so their arguments are expected empty even when the filters are in use, which
            // shows up a value sent in a neighbour's place.
            for (int i : {0, 2, 4, 7, 8, 9, 10}) {
                // Without this check an empty combo would take index -1 and the row would go on
                // with no filter chosen in it.
                QVERIFY2(s->Combos[i]->count() > 0, qPrintable(s->Combos[i]->objectName()));
                s->Combos[i]->setCurrentIndex(s->Combos[i]->count() - 1);
                geo[i] = s->Combos[i]->currentText();
            }
            // These two are sent as the code within the item's text, so the expected value is cut
            // in the same way. The other combos send the text whole.
            geo[8] = CuadroCombo::CodigoDe(geo[8]);
            geo[9] = CuadroCombo::CodigoDe(geo[9]);
        }
        // The button's text turns red as soon as a filter is chosen, before any search, so that
        // filters are noticed while their panel is closed.
        QCOMPARE(s->cmdFiltrosGeograficos->palette().color(QPalette::ButtonText),
                 geograficos ? QColor(255, 0, 0) : QColor(Qt::black));
        // The panel opens from its button and Escape closes it; the search closes it too.
        s->show();
        s->cmdFiltrosGeograficos->click();
        QVERIFY(s->picFiltrosGeograficos->isVisible());
        // The key goes to a combo instead of the window. Only the panel may react to it, which is
        // why the window is checked to be still visible.
        QTest::keyClick(s->cboRegionOrigen, Qt::Key_Escape);
        QVERIFY(!s->picFiltrosGeograficos->isVisible());
        QVERIFY(s->isVisible());
        // Opened again so that the search has an open panel to close. Without this the isHidden
        // check further down would pass on Escape's work alone.
        s->cmdFiltrosGeograficos->click();
        s->cmdBuscar->click();
        const QList<QStringList> llamadas = Flota::Llamadas("Servicios_Asignacion_Multiple_Grilla");
        QCOMPARE(llamadas.size(), 1);
        QVERIFY(s->picFiltrosGeograficos->isHidden());
        // The dates travel month first, and the end date is stretched to 23:59 so that the whole
        // last day is searched: 02/03/2027 becomes 03/02/2027 23:59.
        QStringList esperados = {kEmpresa, "002", "03/01/2027 00:00", "03/02/2027 23:59"};
        // Arguments 5 to 11: the four state places, two empty ones and the flag that says whether
        // geographic filters are in use. With the four before them and the eleven after, they make
        // 22.
        esperados << estado.split('|') << "" << "" << (geograficos ? "1" : "0");
        // Provinces, stops, passes through (twice), does not pass through, line; pool, group; qualities.
        esperados << geo[0] << geo[1] << geo[2] << geo[3] << geo[4] << geo[5] << geo[6] << geo[7] << geo[9] << geo[8]
                  << geo[10];
        QCOMPARE(llamadas.first(), esperados);
    }

    // Three marked rows saved from the shown window: the middle one's lock
    // is refused by the server's own checks (a seat sold meanwhile, another
    // user's lock) or fails, or its assignment is refused or fails. Rows 1
    // and 3 are assigned and released; the middle row shows its refusal in
    // its colour and keeps its bus, and a refused lock is never released.
    void guardarServicioPorServicio_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        // Tells whether the middle row got its lock. Only then is the assignment tried and the
        // lock released afterwards, whatever the assignment answers.
        QTest::addColumn<bool>("liberado");
        QTest::newRow("butaca en venta") << "venta" << "99" << "El servicio tiene alguna butaca en proceso de venta" << false;
        QTest::newRow("bloqueado por otro usuario") << "otro usuario" << "99" << "El servicio está bloqueado por otro usuario" << false;
        QTest::newRow("el bloqueo falla") << "bloqueo" << "99"
                                          << "Se produjo un error al intentar bloquear el servicio: Falla de prueba" << false;
        // The lock was obtained before the assignment failed, so it still has to be released. That
        // is the difference from the three rows above.
        QTest::newRow("la asignación falla") << "asignación" << "99"
                                             << "Se produjo un error al intentar efectuar la asignación multiple: Falla de prueba" << true;
        // A refusal answered by the server with its own code, 7, as against the 99 of the other
        // rows. The code also decides the colour expected in the row.
        QTest::newRow("la asignación rechazada") << "rechazo" << "7" << "La unidad está en el taller" << true;
    }
    void guardarServicioPorServicio()
    {
        QFETCH(QString, como);
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        QFETCH(bool, liberado);
        Flota::Cliente c;
        Par par;
        const QString interno = par.ElegirUnidadLibre(c);
        QVERIFY2(!interno.isEmpty(), "The demo has no available ZOL bus without a service");
        // The assignment call identifies the bus by its chassis and not by its number, so the
        // value is looked up to compare it with the arguments.
        const QString chasis = Flota::BuscarUnidad(c, "i.Empresa = 'ZOL' AND i.Interno = " + interno).Chasis;
        // Declared outside the scripts and filled within them, so that the checks after the modal
        // show can tell whether the script got that far.
        QStringList servicios, salidas;
        QString medio;   // the middle row's service, once marked
        RechazoServidor bloqueo(QStringLiteral("Servicios_Bloquear_Asignacion2"), QStringLiteral("Falla de prueba"),
                                RechazoServidor::Forma::Error);
        // The condition is evaluated at each call and reads medio by reference, so it can be set
        // up before the middle service is known. Rows 1 and 3 do not match and go through to the
        // server.
        bloqueo.Cuando([&](const QStringList& a) { return como == "bloqueo" && a.value(1).trimmed() == medio; });
        // One object serves two cases: for "rechazo" it answers normally with code 7 and the
        // message, for "asignación" it raises an error. In the other cases its condition never
        // holds, and it is used only for the arguments it records.
        RechazoServidor asignacion(QStringLiteral("Servicios_Unidades_Asignar_Multiple"),
                                   como == "rechazo" ? mensaje : QStringLiteral("Falla de prueba"),
                                   como == "rechazo" ? RechazoServidor::Forma::Respuesta : RechazoServidor::Forma::Error, 7);
        asignacion.Cuando([&](const QStringList& a) {
            return (como == "asignación" || como == "rechazo") && a.value(1).trimmed() == medio;
        });
        // Its condition is always false, so no release is ever replaced. It is here to record the
        // arguments of the release calls, compared further down.
        RechazoServidor desbloqueo(QStringLiteral("Servicios_DesBloquear2"), QString(), RechazoServidor::Forma::Retorno, 0);
        desbloqueo.Cuando([](const QStringList&) { return false; });
        Servidor::Sesion otra;
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionarServicios", [&](QWidget*) {
            frmMicrosSeleccionarServicios* s = Servicios();
            QVERIFY(Usuario::Mostrar(s));
            BuscarServicios(s, c);
            vaSpread* g = s->grdServicios;
            QVERIFY(g->MaxRows() >= 3);
            // With at least three rows these are three different ones. Using the last row instead
            // of the third leaves row 3 free for the mark made after the save, provided there are
            // four rows or more.
            const int filas[] = {1, 2, g->MaxRows()};
            // The rows picked with Ctrl held (the helper clicks without keys).
            for (int f : filas) {
                g->SetFilaSeleccionada(f, true);
                // Code and departure are kept together, since both are needed to find the service
                // in the database later on.
                servicios << g->GetText(ColumnaDe(g, "Serv"), f).trimmed();
                salidas << g->GetText(ColumnaDe(g, "Fecha"), f);
            }
            // From here on the conditions set up above can match. It has to be set before the save
            // is pressed, or nothing would be refused.
            medio = servicios[1];
            QVERIFY(Usuario::Pulsar(s->cmdAsignar[0]));
            // Marking only changes the grid. Nothing has been saved yet, and the label counts the
            // three pending rows.
            QCOMPARE(s->lblMensajes->text(), QString("Existen 3 servicios asignados que aún no se guardaron."));
            // The grid shows dd/MM/yyyy HH:mm and the table stores yyyy-MM-dd HH:mm:ss, so the
            // text is converted before it is used in the query.
            const QString salidaMedio = QDateTime::fromString(salidas[1], "dd/MM/yyyy HH:mm").toString("yyyy-MM-dd HH:mm:ss");
            const QString idMedio = c.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + medio
                                            + "' AND Fecha = '" + salidaMedio + "'");
            // Another user, meanwhile: a seat of it in sale, or its lock held.
            if (como == "venta")
                c.servidor.EjecutarSql("INSERT INTO ServiciosButacasEnVenta (ServicioId, Butaca, Desde) VALUES (" + idMedio + ", 1, "
                                       + Pruebas::AhoraSql() + ")");
            if (como == "otro usuario") {
                // A second session over the same database file, signed in as another user. Abrir
                // gives a true value on failure, hence the negation.
                QVERIFY(!otra.Abrir(c.servidor.Archivo()));
                QVERIFY(IngresoDePrueba::Ingresar(otra, c.servidor, "DESPACH"));
                otra.Ejecutar(Llamada::ConRetorno("Servicios_Bloquear_Asignacion2").Texto("ZOL").Texto(medio)
                                  .Texto(QDateTime::fromString(salidas[1], "dd/MM/yyyy HH:mm").toString("MM/dd/yyyy HH:mm"))
                                  .Texto("ASI").Texto("OTRO").Sql());
                // Makes sure that the other user really holds the lock. Otherwise the refusal
                // expected below would have no cause.
                QCOMPARE(c.Valor("SELECT Usuario FROM ServiciosBloqueos WHERE ServicioId = " + idMedio), QString("DESPACH"));
            }
            Plataforma::GanchoMensajes::Limpiar();
            QVERIFY(Usuario::Pulsar(s->cmdGuardar));

            const int resp = ColumnaDe(g, "CodResp"), texto = ColumnaDe(g, "Mensajes");
            // The answers are of use only if they can be seen: the message column must be showing
            // after the save.
            QVERIFY(!g->ColHidden(texto));
            for (int i = 0; i < 3; ++i) {
                const int f = filas[i];
                if (i == 1) {
                    QCOMPARE(g->GetText(resp, f), codigo);
                    QCOMPARE(g->GetText(texto, f), mensaje);
                    // Code 99, a lock or an assignment that could not be done, has the stronger
                    // pink. Any other refusal code has the paler one.
                    QCOMPARE(g->Efectivo(texto, f).fondo, codigo == "99" ? QColor(235, 126, 151) : QColor(242, 174, 189));
                } else {
                    QCOMPARE(g->GetText(resp, f), QString("0"));
                    QCOMPARE(g->Efectivo(texto, f).fondo, QColor(185, 255, 185));
                }
                // A service with no bus has a null here, and coalesce turns it into an empty text
                // that can be compared like the rest.
                const QString asignado = c.Valor(QStringLiteral("SELECT coalesce(Interno, '') FROM Servicios WHERE "
                                                                "Empresa = 'ZOL' AND Servicio = '%1' AND Fecha = '%2'")
                                                     .arg(servicios[i],
                                                          QDateTime::fromString(salidas[i], "dd/MM/yyyy HH:mm")
                                                              .toString("yyyy-MM-dd HH:mm:ss")));
                // Both sides are truth values: the chosen bus must be found in rows 1 and 3, and
                // must not be found in the middle one.
                QCOMPARE(asignado == interno, i != 1);
            }
            // The lists keep the order of the calls, so the comparisons below also require the
            // rows to be handled from top to bottom.
            QStringList liberados, asignados;
            for (const QStringList& a : desbloqueo.Argumentos())
                liberados << a.at(1);
            for (const QStringList& a : asignacion.Argumentos()) {
                asignados << a.at(1);
                QCOMPARE(a.at(3), kEmpresa);
                QCOMPARE(a.at(4), chasis);
                QCOMPARE(a.at(5), QString("1")); // the supervisor may assign overlapping buses
            }
            // A refused lock gives two releases, for the first and the last row. An assignment
            // that was refused or failed still gives three.
            QCOMPARE(liberados, liberado ? servicios : QStringList({servicios[0], servicios[2]}));
            QCOMPARE(asignados, liberado ? servicios : QStringList({servicios[0], servicios[2]}));
            // None of the user's own locks may outlive the save. The one held by DESPACH is left
            // out, since in its case it must still be there.
            QCOMPARE(c.Valor("SELECT count(*) FROM ServiciosBloqueos WHERE Usuario <> 'DESPACH'"), QString("0"));
            // Looks only at the last box, so the closing message must come after anything else
            // that the save shows.
            QVERIFY(Flota::Cajas().endsWith(
                "Finalizó el proceso de asignación. Los resultados para cada servicio se detalla en la grilla|"
                "Asignación Múltiple de Unidades (Servicios)"));
            // The save leaves the pair open and has no pending marks to report, which the rest of
            // the script relies on.
            QVERIFY(!s->CerrarForm);
            QVERIFY(s->lblMensajes->text().isEmpty());
            // A mark made after the save is not lost without the question.
            QVERIFY(g->MaxRows() >= 4);
            // Row 3 took no part in the save, because with four rows or more the last one saved
            // lies beyond it. It is therefore the only pending mark, and the sentence is in the
            // singular.
            QVERIFY(Usuario::ClicCelda(g, ColumnaDe(g, "Serv"), 3));
            QVERIFY(Usuario::Pulsar(s->cmdAsignar[0]));
            const QString frase = "Existe 1 servicio asignado que aún no se guardó.";
            QCOMPARE(s->lblMensajes->text(), frase);
            Plataforma::GanchoMensajes::Limpiar();
            // The answer is prepared before the button is pressed, since the box is answered while
            // the click is still running.
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            QVERIFY(Usuario::Pulsar(s->cmdCancelar));
            QCOMPARE(Flota::Cajas(), QStringList{frase + "\nDesea salir?|Atención"});
            QVERIFY(s->isVisible());
            // Taken off again, closing asks nothing.
            QVERIFY(Usuario::Pulsar(s->cmdQuitar[0]));
            Plataforma::GanchoMensajes::Limpiar();
            // This press really closes the window, and the first one with it, as checked after the
            // modal show.
            QVERIFY(Usuario::Pulsar(s->cmdCancelar));
            QVERIFY(Flota::Cajas().isEmpty());
        });
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionar", [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(&par.w));
            QVERIFY(Usuario::Pulsar(par.w.cmdSiguiente));
        });
        Plataforma::MostrarModal(&par.w);
        // If a check stopped the script before the rows were picked, this fails as well. The next
        // two checks then confirm that closing the second window took the whole pair down.
        QCOMPARE(servicios.size(), 3);
        QVERIFY(!par.w.isVisible());
        QVERIFY(!Ventana::HayInstancia<frmMicrosSeleccionarServicios>());
    }

    // The lock refuses an inactive service and one another program holds
    // with the same answer: the row tells which it is, and neither is
    // assigned; a free service beside them is.
    void inactivoYBloqueadoPorOtroSeDistinguen()
    {
        Flota::Cliente c;
        Par par;
        const QString interno = par.ElegirUnidadLibre(c);
        QVERIFY2(!interno.isEmpty(), "The demo has no available ZOL bus without a service");
        const QString dia = RelojSistema::Hoy().addDays(5).toString(QStringLiteral("yyyy-MM-dd"));
        c.servidor.EjecutarSql("DELETE FROM ServiciosButacasEnVenta; DELETE FROM ServiciosBloqueos; "
                               "UPDATE Servicios SET Vendidos = 0 WHERE date(Fecha) = '" + dia + "'");
        // The order by departure and code makes the three queries below agree with each other: the
        // same list is read at offsets 0, 1 and 2, which gives three different services.
        const QString where = "Empresa = 'ZOL' AND Estado = 'AC' AND date(Fecha) = '" + dia + "' ORDER BY Fecha, Servicio";
        const QString inactivo = c.Valor("SELECT ServicioId FROM Servicios WHERE " + where + " LIMIT 1");
        const QString bloqueado = c.Valor("SELECT ServicioId FROM Servicios WHERE " + where + " LIMIT 1 OFFSET 1");
        const QString libre = c.Valor("SELECT ServicioId FROM Servicios WHERE " + where + " LIMIT 1 OFFSET 2");
        // The third in the list: if it exists, the first two do as well, so one check covers all
        // three.
        QVERIFY2(!libre.isEmpty(), "The demo has fewer than three ZOL services on sale that day");
        // Changed only after the three identifiers are read. Earlier, the service would have
        // dropped out of the 'AC' list and moved the offsets of the others.
        c.servidor.EjecutarSql("UPDATE Servicios SET Estado = 'IN' WHERE ServicioId = " + inactivo);
        Servidor::Sesion otra;
        QVERIFY(!otra.Abrir(c.servidor.Archivo()));
        QVERIFY(IngresoDePrueba::Ingresar(otra, c.servidor, "DESPACH"));
        otra.Ejecutar(Llamada::ConRetorno("Servicios_Bloquear_Asignacion2")
                          .Texto("ZOL")
                          .Texto(c.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + bloqueado))
                          .Texto(c.Valor("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = "
                                         + bloqueado))
                          .Texto("ASI")
                          .Texto("OTRO")
                          .Sql());
        // The lock must be in place before the window tries its own, or the row would be assigned
        // like the free one.
        QCOMPARE(c.Valor("SELECT Usuario FROM ServiciosBloqueos WHERE ServicioId = " + bloqueado), QString("DESPACH"));
        QStringList mensajes, internos;
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionarServicios", [&](QWidget*) {
            frmMicrosSeleccionarServicios* s = Servicios();
            const QString desde = RelojSistema::Hoy().addDays(5).toString(QStringLiteral("dd/MM/yyyy"));
            s->fpFechaDesde->SetValue(desde);
            s->fpFechaHasta->SetValue(desde);
            // All states, since the inactive service has to be in the grid to be marked.
            s->opTodos->setChecked(true);
            s->cmdBuscar->click();
            vaSpread* g = s->grdServicios;
            // The row of a service: its code and departure.
            auto fila = [&](const QString& id) {
                const QString serv = c.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
                const QString fecha = c.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
                // The row is looked for anew at each use, before and after the save, so the test
                // does not depend on rows keeping their places. A service not found gives 0.
                for (int f = 1; f <= g->MaxRows(); ++f)
                    if (g->GetText(ColumnaDe(g, "Serv"), f).trimmed() == serv && g->GetText(ColumnaDe(g, "Fecha"), f) == fecha)
                        return f;
                return 0;
            };
            for (const QString& id : {inactivo, bloqueado, libre}) {
                QVERIFY(fila(id) > 0);
                g->SetFilaSeleccionada(fila(id), true);
            }
            s->cmdAsignar[0]->click();
            s->cmdGuardar->click();
            // Read before the window is closed, since the answers live only in its grid. The lists
            // are compared after the show, in the order inactive, locked, free.
            for (const QString& id : {inactivo, bloqueado, libre}) {
                mensajes << g->GetText(ColumnaDe(g, "Mensajes"), fila(id));
                internos << c.Valor("SELECT coalesce(Interno, '') FROM Servicios WHERE ServicioId = " + id);
            }
            s->cmdCancelar->click();
        });
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionar", [&](QWidget*) { par.w.cmdSiguiente->click(); });
        Plataforma::MostrarModal(&par.w);
        QCOMPARE(mensajes, QStringList({"El servicio se encuentra inactivo", "El servicio está bloqueado por otro usuario",
                                        "Asignación exitosa"}));
        // The two refused services still have no bus, and the free one has the bus chosen in the
        // first window.
        QCOMPARE(internos, QStringList({"", "", interno}));
    }

    // Unsaved marks: going back carries the sentence to the first window;
    // closing either window asks once, No keeps both, Yes closes both.
    void cerrarPreguntaUnaVez_data()
    {
        QTest::addColumn<bool>("desdeLaPrimera");
        QTest::addColumn<int>("marcas");
        // The number of marks varies along with the window, so the singular and the plural of the
        // sentence are both covered.
        QTest::newRow("la primera, una marca") << true << 1;
        QTest::newRow("la segunda, dos marcas") << false << 2;
    }
    void cerrarPreguntaUnaVez()
    {
        QFETCH(bool, desdeLaPrimera);
        QFETCH(int, marcas);
        Flota::Cliente c;
        Par par;
        QVERIFY(!par.ElegirUnidadLibre(c).isEmpty());
        const QString frase = marcas == 1 ? QString("Existe 1 servicio asignado que aún no se guardó.")
                                          : QString("Existen 2 servicios asignados que aún no se guardaron.");
        const QString pregunta = frase + "\nDesea salir?|Atención";
        bool segundaVisible = false;
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionarServicios", [&](QWidget*) {
            frmMicrosSeleccionarServicios* s = Servicios();
            BuscarServicios(s, c);
            for (int f = 1; f <= marcas; ++f)
                s->grdServicios->SetFilaSeleccionada(f, true);
            s->cmdAsignar[0]->click();
            if (desdeLaPrimera) {
                // Going back ends this script with the mark unsaved. The first window's script
                // then continues after its press of "Siguiente".
                s->cmdAtras->click();
                return;
            }
            Plataforma::GanchoMensajes::Limpiar();
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            s->cmdCancelar->click();
            // Taken between the two answers: after No the window must still be there, and after
            // the Yes below it would be too late to ask.
            segundaVisible = s->isVisible();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            s->cmdCancelar->click();
        });
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionar", [&](QWidget*) {
            par.w.cmdSiguiente->click();
            // In this case the second window has already closed both, so there is nothing left to
            // press in the first.
            if (!desdeLaPrimera)
                return;
            QVERIFY(par.w.isVisible());
            // The sentence was composed by the services window and reaches the first one when
            // going back.
            QCOMPARE(par.w.lblMensajes->text(), frase);
            Plataforma::GanchoMensajes::Limpiar();
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
            par.w.cmdCancelar->click();
            QVERIFY(par.w.isVisible());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            par.w.cmdCancelar->click();
        });
        Plataforma::MostrarModal(&par.w);
        // One question for the No and one for the Yes. A third would mean that the other window
        // had asked again while the pair was closing.
        QCOMPARE(Flota::Cajas(), QStringList({pregunta, pregunta}));
        QCOMPARE(segundaVisible, !desdeLaPrimera);
        QVERIFY(!par.w.isVisible());
        QVERIFY(!Ventana::HayInstancia<frmMicrosSeleccionarServicios>());
    }

    // The "Mensajes" frame that the first mark shows has its room from the
    // start, on either page: the commands under the pointer stay where they are.
    void losBotonesNoSeMuevenConLosMensajes()
    {
        Flota::Cliente c;
        Par par;
        QVERIFY(!par.ElegirUnidadLibre(c).isEmpty());
        // The screen position of each button's top left corner. Global coordinates are used
        // because the pointer does not move with the layout.
        const auto lugares = [](std::initializer_list<QPushButton*> botones) {
            QList<QPoint> l;
            for (QPushButton* b : botones)
                l << b->mapToGlobal(QPoint());
            return l;
        };
        QList<QPoint> primera;
        bool segunda = false;
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionarServicios", [&](QWidget*) {
            frmMicrosSeleccionarServicios* s = Servicios();
            BuscarServicios(s, c);
            QVERIFY(s->grdServicios->MaxRows() >= 1);
            QVERIFY(!s->fraMensajes->isVisible());
            // Measured with the frame still hidden. The same four buttons in the same order are
            // measured again after the mark, so the lists can be compared whole.
            const QList<QPoint> antes = lugares({s->cmdAtras, s->cmdGuardar, s->cmdVerPlano, s->cmdCancelar});
            s->grdServicios->SetFilaSeleccionada(1, true);
            QVERIFY(Usuario::Pulsar(s->cmdAsignar[0]));
            QVERIFY(s->fraMensajes->isVisible());
            QCOMPARE(lugares({s->cmdAtras, s->cmdGuardar, s->cmdVerPlano, s->cmdCancelar}), antes);
            // Set only once the position checks have passed. A check that fails above returns from
            // the script, and the flag then stays false.
            segunda = true;
            QVERIFY(Usuario::Pulsar(s->cmdAtras));
        });
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionar", [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(&par.w));
            QVERIFY(!par.w.fraMensajes->isVisible());
            // Taken before leaving the page and compared on returning, when the frame is visible.
            primera = lugares({par.w.cmdSiguiente, par.w.cmdVerPlano, par.w.cmdCancelar});
            QVERIFY(Usuario::Pulsar(par.w.cmdSiguiente));
            // Back from the services with a mark unsaved: the frame shows its sentence in its room.
            QVERIFY(par.w.fraMensajes->isVisible());
            QCOMPARE(lugares({par.w.cmdSiguiente, par.w.cmdVerPlano, par.w.cmdCancelar}), primera);
            // The mark is still unsaved, so closing asks its question. Without the Yes the pair
            // would stay open.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            par.w.cmdCancelar->click();
        });
        Plataforma::MostrarModal(&par.w);
        QVERIFY(segunda);
        QVERIFY(!primera.isEmpty());
    }

    // Escape is "Cerrar" on either page, nothing marked (no question); on the
    // services page with its filters' panel shown it closes the panel alone.
    void escapeEsCerrarEnAmbasPaginas_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::newRow("la primera") << "primera";
        QTest::newRow("la de servicios") << "servicios";
        QTest::newRow("la de servicios, con el panel de filtros") << "panel";
    }
    void escapeEsCerrarEnAmbasPaginas()
    {
        QFETCH(QString, pagina);
        Flota::Cliente c;
        Par par;
        // Each starts with the value that is wrong for the case that checks it, so a script that
        // never ran cannot pass.
        bool panelCerrado = false, serviciosAbierta = true, primeraAbierta = true;
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionarServicios", [&](QWidget*) {
            frmMicrosSeleccionarServicios* s = Servicios();
            QVERIFY(Usuario::Mostrar(s));
            if (pagina == "panel") {
                QVERIFY(Usuario::Pulsar(s->cmdFiltrosGeograficos));
                QVERIFY(s->picFiltrosGeograficos->isVisible());
                QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
                // After the first Escape the panel must be gone and the window still shown. Only
                // the second Escape, below, is meant to close the window.
                panelCerrado = !s->picFiltrosGeograficos->isVisible() && s->isVisible();
            }
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
            serviciosAbierta = s->isVisible();
        });
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionar", [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(&par.w));
            if (pagina != "primera") {
                // Only needed to reach the second page, which does not open without a selected
                // bus. Escape on the first page is tried with nothing searched.
                QVERIFY(!par.ElegirUnidadLibre(c).isEmpty());
                QVERIFY(Usuario::Pulsar(par.w.cmdSiguiente));
                // Escape on the services page closes the first window too, so there is no window
                // left here to send the key to.
                if (!par.w.isVisible())
                    return;
            }
            QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Escape)));
            primeraAbierta = par.w.isVisible();
        });
        Plataforma::MostrarModal(&par.w);
        QCOMPARE(Flota::Cajas(), QStringList());
        QVERIFY(!par.w.isVisible());
        QVERIFY(!primeraAbierta || pagina != "primera");
        if (pagina != "primera")
            QVERIFY(!serviciosAbierta);
        QCOMPARE(panelCerrado, pagina == "panel");
    }

    // Closing the second window (its close box or "Cerrar") ends the first
    // window's show too, with the real loops the program runs: no show is left
    // running under the board, however many times the pair is opened.
    void cerrarLaSegundaTerminaLaPrimera_data()
    {
        QTest::addColumn<bool>("porLaCaja");
        QTest::newRow("caja de cierre") << true;
        QTest::newRow("Cerrar") << false;
    }
    void cerrarLaSegundaTerminaLaPrimera()
    {
        QFETCH(bool, porLaCaja);
        Flota::Cliente c;
        // The depth of nested event loops before anything is shown. It is the base for the
        // comparisons in both rounds.
        const int nivel = QThread::currentThread()->loopLevel();
        // The second round has to start from the same depth as the first. A loop left running by
        // the first would show up as one level more.
        for (int vez = 0; vez < 2; ++vez) {
            Par par;
            QVERIFY(!par.ElegirUnidadLibre(c).isEmpty());
            int nivelSegunda = 0;
            QString falla;
            const bool volvio = ModalReal::Mostrar(&par.w, [&] {
                QVERIFY(Usuario::Mostrar(&par.w));
                // Played from inside the second window's own loop.
                const auto segundaAbierta = [] {
                    return Ventana::HayInstancia<frmMicrosSeleccionarServicios>() && Servicios()->isVisible();
                };
                // Has to be arranged before "Siguiente" is pressed, because that press does not
                // return until the second window's loop has ended.
                ModalReal::CuandoEste(&par.w, segundaAbierta, [&] {
                    frmMicrosSeleccionarServicios* s = Servicios();
                    nivelSegunda = QThread::currentThread()->loopLevel();
                    // The pair shows one window at a time: the first is hidden while the second is
                    // open, though its loop is still running underneath.
                    QVERIFY(s->isVisible() && !par.w.isVisible());
                    QVERIFY(Usuario::Mostrar(s));
                    if (porLaCaja)
                        QVERIFY(Usuario::CajaDeCierre(s));
                    else
                        QVERIFY(Usuario::Pulsar(s->cmdCancelar));
                });
                // With the hook off, the second window runs a real loop of its own instead of a
                // script. It is turned on again once the press returns, for the tests that follow.
                Plataforma::GanchoModal::Activar(false);
                QVERIFY(Usuario::Pulsar(par.w.cmdSiguiente));
                Plataforma::GanchoModal::Activar(true);
            }, &falla);
            QVERIFY2(volvio, qPrintable(falla));
            // Two levels above the base: the first window's loop and the second's nested inside
            // it. Both must be gone on the next line.
            QCOMPARE(nivelSegunda, nivel + 2);
            QCOMPARE(QThread::currentThread()->loopLevel(), nivel);
            QVERIFY(!par.w.isVisible());
            QVERIFY(!Ventana::HayInstancia<frmMicrosSeleccionarServicios>());
        }
    }

    // Marks of two buses made in two visits are saved in one run, each row
    // with its own bus; a new search over saved rows asks nothing.
    void dosUnidadesEnUnaPasada()
    {
        Flota::Cliente c;
        Par par;
        c.servidor.EjecutarSql(QStringLiteral("DELETE FROM UnidadesPermisosAsignacion"));
        QVERIFY(par.w.Design()); // the overlap right read again: not held now
        // Two buses come back as one text joined by commas. With fewer than two, the split gives
        // one element and the size check stops the test.
        const QStringList libres = c.Valor(QStringLiteral(
            "SELECT group_concat(Interno, ',') FROM (SELECT i.Interno FROM Internos i JOIN MicrosEstados e ON "
            "e.Descripcion = i.Estado AND e.Disponible = 1 WHERE i.Empresa = 'ZOL' AND NOT EXISTS (SELECT 1 FROM "
            "Servicios s WHERE s.EmpresaInterno = i.Empresa AND s.Interno = i.Interno) ORDER BY i.Interno LIMIT 2)"))
                                       .split(',');
        QCOMPARE(libres.size(), 2);
        // Counts the visits to the services window and is shared by both scripts: it decides which
        // row to mark and whether to go back or to save.
        int visita = 0;
        // The same script is registered twice, once for each visit.
        auto marcar = [&](QWidget*) {
            frmMicrosSeleccionarServicios* s = Servicios();
            // Searched only on the first visit. A second search would replace the rows, and with
            // them the mark already made for the first bus.
            if (visita == 0)
                BuscarServicios(s, c);
            vaSpread* g = s->grdServicios;
            // Selects one row and clears all the others: row 1 on the first visit, row 2 on the
            // second. If row 1 stayed selected, the second bus would be marked over the first.
            for (int f = 1; f <= g->MaxRows(); ++f)
                g->SetFilaSeleccionada(f, f == visita + 1);
            s->cmdAsignar[0]->click();
            // Compares the old value and then adds one: the first visit sees 0 and goes back, the
            // second sees 1 and goes on to save, and the count ends at 2.
            if (visita++ == 0) {
                s->cmdAtras->click();
                return;
            }
            Flota::Observar("Servicios_Unidades_Asignar_Multiple");
            s->cmdGuardar->click();
            const QList<QStringList> llamadas = Flota::Llamadas("Servicios_Unidades_Asignar_Multiple");
            QCOMPARE(llamadas.size(), 2);
            for (int i = 0; i < 2; ++i) {
                QCOMPARE(llamadas[i].at(4), Flota::BuscarUnidad(c, "i.Empresa = 'ZOL' AND i.Interno = " + libres[i]).Chasis);
                // The overlap right was removed above, so the argument is "0" here, against the
                // "1" expected in guardarServicioPorServicio.
                QCOMPARE(llamadas[i].at(5), QString("0"));
                QCOMPARE(g->GetText(ColumnaDe(g, "Asignar"), i + 1), libres[i]);
                QCOMPARE(g->GetText(ColumnaDe(g, "CodResp"), i + 1), QString("0"));
            }
            Plataforma::GanchoMensajes::Limpiar();
            // Saved rows no longer count as pending, so replacing them through a new search must
            // not bring up the question.
            s->cmdBuscar->click();
            QVERIFY(Flota::Cajas().isEmpty());
            s->cmdCancelar->click();
        };
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionarServicios", marcar);
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionarServicios", marcar);
        Plataforma::GanchoModal::Guionar("frmMicrosSeleccionar", [&](QWidget*) {
            // One turn for each bus. The press of "Siguiente" plays a whole visit before it
            // returns, so visita is already 1 in the check that follows the first turn.
            for (const QString& interno : libres) {
                par.w.cmdBuscar->click();
                par.w.grdUnidades->SetActiveCell(1, Flota::FilaDe(par.w.grdUnidades, QStringLiteral("IntNro"), interno));
                par.w.cmdSiguiente->click();
                if (visita == 1)
                    QCOMPARE(par.w.lblMensajes->text(), QString("Existe 1 servicio asignado que aún no se guardó."));
            }
        });
        Plataforma::MostrarModal(&par.w);
        QCOMPARE(visita, 2);
        QVERIFY(!Ventana::HayInstancia<frmMicrosSeleccionarServicios>());
    }

    // The same-seat-map filter hides the other maps' services; another
    // window of the program taking over clears it, a message box does not.
    void mismoPlanoYDesactivacion()
    {
        Flota::Cliente c;
        frmMicrosSeleccionarServicios* s = Servicios();
        s->Empresa = kEmpresa;
        // The seat map that the filter compares with each row's "PL" column.
        s->Distribucion = QStringLiteral("002");
        s->CargarDatos();
        BuscarServicios(s, c);
        s->show();
        QApplication::setActiveWindow(s);
        vaSpread* g = s->grdServicios;
        s->chkServiciosMismoPlano->click();
        int ocultas = 0;
        for (int f = 1; f <= g->MaxRows(); ++f) {
            const bool otro = g->GetText(ColumnaDe(g, "PL"), f).trimmed() != "002";
            QCOMPARE(g->RowHidden(f), otro);
            ocultas += otro ? 1 : 0;
        }
        // The day must have at least one service with another map, or the comparison above would
        // hold without the filter doing anything.
        QVERIFY(ocultas > 0);
        QMessageBox caja;
        caja.show();
        QApplication::setActiveWindow(&caja);
        // The change of active window reaches the services window through the event queue, so it
        // has to be processed before the check.
        QCoreApplication::processEvents();
        QVERIFY(s->chkServiciosMismoPlano->isChecked());
        caja.hide();
        QApplication::setActiveWindow(s);
        // A window of the program that is not a message box. Its activation is the one that must
        // clear the filter.
        Flota::Llamador otra;
        otra.show();
        QApplication::setActiveWindow(&otra);
        QCoreApplication::processEvents();
        QVERIFY(!s->chkServiciosMismoPlano->isChecked());
        // Clearing the check box is not enough: the rows it had hidden must be showing again.
        for (int f = 1; f <= g->MaxRows(); ++f)
            QVERIFY(!g->RowHidden(f));
        s->hide();
    }

    // The type-ahead search leaves some buses: the count takes two lines, and
    // a bus it hides is not handed over.
    void cantidadYFilaOculta()
    {
        Flota::Cliente c;
        Par par;
        par.w.cmdBuscar->click();
        const int total = par.w.grdUnidades->MaxRows();
        QVERIFY(total > 3);
        QCOMPARE(par.w.lblCantUnidades->text(), QString("Unidades: %1").arg(total));
        // The key is handed over by address, and the signal is emitted directly instead of typing
        // on the grid.
        int tecla = '9';
        Q_EMIT par.w.grdUnidades->KeyPress(&tecla);
        int visibles = 0, oculta = 0;
        for (int f = 1; f <= total; ++f) {
            visibles += par.w.grdUnidades->RowHidden(f) ? 0 : 1;
            if (par.w.grdUnidades->RowHidden(f) && oculta == 0)
                oculta = f;
        }
        // The key must have hidden at least one bus, since the rest of the test needs a hidden row
        // to select.
        QVERIFY(visibles < total && oculta > 0);
        QCOMPARE(par.w.lblCantUnidades->text(), QString("Visibles: %1\nUnidades:%2").arg(visibles).arg(total));
        // Makes the hidden row the active one on purpose: being active must not be enough for the
        // bus to be taken.
        par.w.grdUnidades->SetActiveCell(1, oculta);
        par.w.cmdSiguiente->click();
        QCOMPARE(Flota::Cajas(), QStringList({"No hay ninguna unidad seleccionada|Atención"}));
        // The refusal comes before the second window is created, so this test needs no modal
        // script.
        QVERIFY(!Ventana::HayInstancia<frmMicrosSeleccionarServicios>());
    }
};

// The include of the moc file after this is needed because the class with Q_OBJECT is defined in
// this source file and not in a header.
ZOLM_PRUEBA(PruebaAsignacionMultiple)
#include "tst_AsignacionMultiple.moc"
