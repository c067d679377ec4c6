// The pairing of a demo outbound service with its return: the candidates
// the server offers, the route of the one under the cursor, the pairing
// and unpairing calls with every answer code, and what only a visible row
// may do.
#include <QLineEdit>
#include <QPushButton>

#include "RechazoServidor.h"
#include "SalidasConCambios.h"
#include "Usuario.h"
#include "VinculosDePrueba.h"
#include "linking/link/frmServiciosAsignarVuelta.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"

namespace {
namespace tst_ServiciosAsignarVueltaInterno {

// An outbound service with return candidates, as the board hands it over.
struct Ida {
    // Plain texts, since this is the form the window takes its key in. The dates are day first
    // with minutes, as the queries of LaIda format them, and id stays 0 when no service was found,
    // which the tests use as their check.
    QString servicio, fecha, llegada, recorrido, origen, destino, vuelta, vueltaFecha;
    qint64 id = 0;
};

// Reads the earliest matching departure of the service from today on. With conVuelta the search
// skips departures that have no return, so the service found can be one that departs later than
// the earliest of its code.
Ida LaIda(const VinculosDePrueba& v, const QString& servicio = "5101", bool conVuelta = false)
{
    // The same tail ends each query below, with its order and its limit of one row, so the
    // separate reads describe one service. date() drops the time of day before the comparison with
    // today.
    const QString donde = " FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Servicio = '" + servicio
                          + "' AND s.Estado = 'AC' AND date(s.Fecha) >= " + Pruebas::HoySql()
                          + (conVuelta ? " AND s.VueltaId IS NOT NULL" : "") + " ORDER BY s.Fecha LIMIT 1";
    Ida i;
    i.servicio = v.Valor("SELECT s.Servicio" + donde);
    i.fecha = v.Valor("SELECT strftime('%d/%m/%Y %H:%M', s.Fecha)" + donde);
    i.llegada = v.Valor("SELECT strftime('%d/%m/%Y %H:%M', s.Llegada)" + donde);
    i.recorrido = v.Valor("SELECT s.Recorrido" + donde);
    // The route's end stops come from its stop list: the lowest Orden is the origin and, with the
    // order reversed, the highest is the destination.
    i.origen = v.Valor("SELECT (SELECT Parada FROM RecorridosParadas r WHERE r.Recorrido = s.Recorrido ORDER BY Orden LIMIT 1)" + donde);
    i.destino =
        v.Valor("SELECT (SELECT Parada FROM RecorridosParadas r WHERE r.Recorrido = s.Recorrido ORDER BY Orden DESC LIMIT 1)" + donde);
    // coalesce sits outside the inner query, so a service without a return and an id that finds no
    // service both give an empty text instead of NULL.
    i.vuelta = v.Valor("SELECT coalesce((SELECT x.Servicio FROM Servicios x WHERE x.ServicioId = s.VueltaId), '')" + donde);
    i.vueltaFecha =
        v.Valor("SELECT coalesce((SELECT strftime('%d/%m/%Y %H:%M', x.Fecha) FROM Servicios x WHERE x.ServicioId = s.VueltaId), '')" + donde);
    // An empty text converts to 0, so an id above 0 tells that a row was found.
    i.id = v.Valor("SELECT s.ServicioId" + donde).toLongLong();
    return i;
}

// Fills the window's key and stops before Cargar, which works from them. The window is returned
// loaded but not shown; a test that uses the mouse or checks visibility has to show it first.
std::unique_ptr<frmServiciosAsignarVuelta> Abrir(VinculosDePrueba& v, const Ida& i)
{
    auto w = std::make_unique<frmServiciosAsignarVuelta>();
    w->Fijar("Empresa", "ZOL");
    w->Servicio = i.servicio;
    w->Fecha = i.fecha;
    w->FechaLlegada = i.llegada;
    w->Recorrido = i.recorrido;
    w->Origen = i.origen;
    w->Destino = i.destino;
    // Fixed stops, not those of the service's real route. Tests that use this helper can therefore
    // expect three rows, with Retiro first and Córdoba last, whatever the demo data holds.
    for (const char* parada : {"Retiro", "Rosario", "Córdoba"})
        w->RecorridoAgregarParada(QString::fromUtf8(parada), "", "");
    w->ServicioVueltaCodigo = i.vuelta;
    w->ServicioVueltaFecha = i.vueltaFecha;
    // Cleared just before loading, so the calls a test counts later start with the ones Cargar
    // makes.
    v.Limpiar();
    w->Cargar();
    return w;
}

// Rows count from 1. A cell that cannot be read gives an empty text, so a comparison fails with a
// visible difference instead of stopping on a missing value.
QString Celda(const vaSpread* g, const QString& columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, columna, fila).value_or(QString());
}

// A candidate the user moves onto.
void Elegir(frmServiciosAsignarVuelta& w, int fila)
{
    // The signal is emitted by hand and does not move the cursor itself, so the active cell is set
    // first; otherwise the window's active row and the clicked row could differ. This works on a
    // window that is not shown.
    w.grdServicios->SetActiveCell(1, fila);
    Q_EMIT w.grdServicios->Click(1, fila);
}

// Turns the day-first text of the window into the year-first text the server calls carry, keeping
// hours and minutes. A text that does not fit the pattern gives an invalid date and so an empty
// result.
QString Iso(const QString& diaPrimero)
{
    return QDateTime::fromString(diaPrimero, "dd/MM/yyyy HH:mm").toString("yyyy-MM-dd HH:mm");
}

} // namespace tst_ServiciosAsignarVueltaInterno
} // namespace

// Slots ending in _data supply the rows that QFETCH reads in the slot of the same name. Each test
// declares its VinculosDePrueba before its window, so the window is destroyed first, while the
// connection it works with still exists.
class PruebaServiciosAsignarVuelta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The outbound service and its stops; the candidates run from its
    // destination to its origin; none is chosen until the user moves.
    void muestraLaIdaYLasVueltas()
    {
        namespace I = tst_ServiciosAsignarVueltaInterno;
        VinculosDePrueba v;
        const I::Ida ida = I::LaIda(v);
        QVERIFY(ida.id > 0);
        // The test needs an outbound service not yet paired: with a return already assigned, the
        // button to remove it would be enabled and the check further down would fail.
        QVERIFY(ida.vuelta.isEmpty());
        auto w = I::Abrir(v, ida);
        QCOMPARE(w->windowTitle(), QString("Servicios - Asignar Vuelta"));
        // The box joins two sources: the stop code from the key and the name of the first stop
        // added to the route.
        QCOMPARE(w->txtOrigen->text(), ida.origen + " - Retiro");
        QCOMPARE(w->txtDestino->text(), ida.destino + " - Córdoba");
        QCOMPARE(w->grdServicioIdaRecorrido->MaxRows(), 3);
        QVERIFY(!w->cmdQuitarAsignacion->isEnabled());
        const QList<LlamadaVista> diseno = v.Llamadas("frmServiciosAsignarVuelta_Design");
        QCOMPARE(diseno.size(), 1);
        // The search is for the way back, so the destination goes before the origin, and the time
        // sent is the arrival of the outbound service, not its departure.
        QCOMPARE(diseno[0].argumentos, (QStringList{"ZOL", I::Iso(ida.llegada), ida.destino, ida.origen}));
        QVERIFY(w->grdServicios->MaxRows() > 0);
        // Filling the grid does not count as a choice, even though rows are there.
        QVERIFY(!w->HayServicioSeleccionado());
        I::Elegir(*w, 1);
        QVERIFY(w->HayServicioSeleccionado());
        QCOMPARE(w->txtServicioVueltaCodigo->text(), I::Celda(w->grdServicios, "Servicio", 1));
        QVERIFY(w->grdServicioVueltaRecorrido->MaxRows() > 1);
        // The origin of the return is read from the first row of its own route, which the choice
        // of the candidate has just loaded.
        QCOMPARE(w->txtServicioVueltaOrigen->text(), I::Celda(w->grdServicioVueltaRecorrido, "Descripcion", 1));
        // Nothing chosen and nothing marked: nothing to store.
        auto otra = I::Abrir(v, ida);
        // A second window is used because the first already has a candidate chosen. click() does
        // nothing on a disabled button, so the message also proves that Aceptar was enabled.
        otra->cmdAceptar->click();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"No se realizaron modificaciones"});
        QVERIFY(v.Llamadas("Servicios_IdaVuelta_Vincular").isEmpty());
    }

    // A service on the way back is offered as the return by its state: an
    // active or inactive one is, a deleted one and an empty positioning run
    // are not.
    void laVueltaSeOfreceSegunSuEstado_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<bool>("ofrecido");
        QTest::newRow("activo") << "AC" << true;
        QTest::newRow("inactivo") << "IN" << true;
        QTest::newRow("eliminado") << "SE" << false;
        QTest::newRow("vacío de línea") << "VL" << false;
    }
    void laVueltaSeOfreceSegunSuEstado()
    {
        namespace I = tst_ServiciosAsignarVueltaInterno;
        QFETCH(QString, estado);
        QFETCH(bool, ofrecido);
        VinculosDePrueba v;
        const I::Ida ida = I::LaIda(v);
        QVERIFY(ida.id > 0);
        QString candidato;
        {
            // This first window serves to learn a candidate that is really offered; the block
            // closes it before the state changes, and a new window then repeats the search.
            auto w = I::Abrir(v, ida);
            QVERIFY(w->grdServicios->MaxRows() > 0);
            // Code and departure together identify the candidate, because one code can run on
            // several days. The code is trimmed so that the first space in the text is the one
            // that separates the two.
            candidato = I::Celda(w->grdServicios, "Servicio", 1).trimmed() + " " + I::Celda(w->grdServicios, "Fecha", 1);
        }
        // section(' ', 0, 0) takes the code, and section(' ', 1) takes everything after the first
        // space, so date and time stay together. The AC row writes the active state and serves as
        // the reference case.
        v.Sql("UPDATE Servicios SET Estado = '" + estado + "' WHERE Empresa = 'ZOL' AND Servicio = '" + candidato.section(' ', 0, 0)
              + "' AND strftime('%d/%m/%Y %H:%M', Fecha) = '" + candidato.section(' ', 1) + "'");
        auto w = I::Abrir(v, ida);
        QVERIFY(Usuario::Mostrar(w.get()));
        QStringList ofrecidos;
        for (int f = 1; f <= w->grdServicios->MaxRows(); ++f)
            ofrecidos << I::Celda(w->grdServicios, "Servicio", f).trimmed() + " " + I::Celda(w->grdServicios, "Fecha", f);
        QCOMPARE(ofrecidos.contains(candidato), ofrecido);
    }

    // On screen the outbound's first and last stop are read whole, with the
    // demo's longest stop names.
    void laIdaSeLeeEntera()
    {
        namespace I = tst_ServiciosAsignarVueltaInterno;
        VinculosDePrueba v;
        const I::Ida ida = I::LaIda(v);
        // Built by hand and not through Abrir, which would add its own three short stops and hide
        // the long names under test.
        frmServiciosAsignarVuelta w;
        w.Fijar("Empresa", "ZOL");
        w.Servicio = ida.servicio;
        w.Fecha = ida.fecha;
        w.FechaLlegada = ida.llegada;
        w.Recorrido = ida.recorrido;
        w.Origen = ida.origen;
        w.Destino = ida.destino;
        w.RecorridoAgregarParada(QStringLiteral("Retiro - Terminal de Ómnibus"), "", "10:00");
        w.RecorridoAgregarParada(QStringLiteral("Terminal Cañada de Gómez"), "16:30", "");
        QVERIFY(w.Cargar());
        QVERIFY(Usuario::Mostrar(&w));
        // Without this limit the texts could be made to fit by letting the window grow beyond a
        // small screen.
        QVERIFY(w.width() <= 1366 && w.height() <= 768);
        for (QLineEdit* caja : {w.txtOrigen, w.txtDestino}) {
            const int necesita = caja->fontMetrics().horizontalAdvance(caja->text());
            const QMargins m = caja->textMargins();
            // Four pixels are kept free besides the text margins: with no margins, a text 200
            // pixels wide needs a contents width of at least 204.
            QVERIFY2(necesita <= caja->contentsRect().width() - m.left() - m.right() - 4,
                     qPrintable(caja->text() + QStringLiteral(": ") + QString::number(caja->width())));
        }
    }

    // Every answer of the pairing: 0 to 4 close the window with changes and
    // their text; -1 and any other keep it, with an error.
    void codigosDeVinculacion_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("0") << 0 << "Los servicios se vincularon correctamente." << true;
        QTest::newRow("1") << 1 << "Error Quitando la Vuelta." << true;
        QTest::newRow("2") << 2 << "Error modificando el servicio de Ida." << true;
        QTest::newRow("3") << 3 << "Error al actualizar la historia del servicio." << true;
        QTest::newRow("4") << 4 << "Error modificando el servicio de Vuelta." << true;
        QTest::newRow("7") << 7 << "Se produjo un error al vincular los servicios." << false;
        // A negative code makes the refusal an error instead of a return value, and the expected
        // text is then the refusal's own message. For 7 the same message is passed, but the window
        // must show its general text.
        QTest::newRow("-1: sólo el mensaje del controlador") << -1 << "caida" << false;
    }
    void codigosDeVinculacion()
    {
        namespace I = tst_ServiciosAsignarVueltaInterno;
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        QFETCH(bool, cierra);
        VinculosDePrueba v;
        const I::Ida ida = I::LaIda(v);
        auto w = I::Abrir(v, ida);
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(Usuario::ClicCelda(w->grdServicios, 1, 1));
        const QString vuelta = I::Celda(w->grdServicios, "Servicio", 1).trimmed();
        // The answer is set before the press because the question appears while the press is still
        // being handled.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        {
            // For code 0 the optional stays empty, so the call is really carried out and its
            // result can be read from the tables afterwards. In the other rows the refusal ends
            // with the block, before the checks.
            std::optional<RechazoServidor> r;
            if (codigo != 0)
                r.emplace("Servicios_IdaVuelta_Vincular", "caida",
                          codigo < 0 ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Retorno, codigo);
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        }
        const QStringList mostrados = Pruebas::TomarTextosMostrados();
        // The question must come first and the outcome last; the comparison leaves room for other
        // messages between them.
        QCOMPARE(mostrados.first(), "Desea vincular el Servicio " + ida.servicio + " al Servicio " + vuelta + " ?");
        QCOMPARE(mostrados.last(), texto);
        QCOMPARE(w->isVisible(), !cierra);
        QCOMPARE(w->TuvoModificaciones, cierra);
        const QList<LlamadaVista> vincular = v.Llamadas("Servicios_IdaVuelta_Vincular");
        QCOMPARE(vincular.size(), 1);
        // The grid can still be read here after a closing answer, because the test owns the window
        // and closing it has just hidden it.
        QCOMPARE(vincular[0].argumentos, (QStringList{"ZOL", ida.servicio, I::Iso(ida.fecha), vuelta,
                                                      I::Iso(I::Celda(w->grdServicios, "Fecha", 1)), "SUPERV"}));
        if (codigo == 0) {
            // Follows the stored VueltaId back to a service code, which proves that the pairing
            // reached the table and not just the window's fields.
            QCOMPARE(v.Valor(QString("SELECT (SELECT Servicio FROM Servicios x WHERE x.ServicioId = s.VueltaId) FROM Servicios s"
                                     " WHERE s.ServicioId = %1").arg(ida.id)),
                     vuelta);
            QCOMPARE(w->ServicioVueltaCodigo, vuelta);
        }
    }

    // A pairing marked for removal and stored: the window's own key goes,
    // the departure in ISO form, whatever its boxes show; a refusal keeps
    // the window and the mark.
    void desvincular_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << 0 << "Los servicios se desvincularon correctamente.";
        QTest::newRow("1") << 1 << "Error modificando el servicio de ida.";
        QTest::newRow("2") << 2 << "Error modificando el servicio de vuelta.";
        QTest::newRow("3") << 3 << "Error al actualizar la historia del servicio.";
        QTest::newRow("9") << 9 << "Se produjo un error al desvincular los servicios.";
    }
    void desvincular()
    {
        namespace I = tst_ServiciosAsignarVueltaInterno;
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        VinculosDePrueba v;
        // The filter on an existing return matters: the earliest 1001 might have none, and there
        // would be nothing to remove.
        const I::Ida ida = I::LaIda(v, "1001", true);
        QVERIFY2(!ida.vuelta.isEmpty(), "The demo has no ZOL service 1001 on sale from today with its return");
        auto w = I::Abrir(v, ida);
        QVERIFY(Usuario::Mostrar(w.get()));
        QVERIFY(w->cmdQuitarAsignacion->isEnabled());
        QCOMPARE(w->txtVueltaCodigo->text(), ida.vuelta);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // This press just marks the removal: the box empties, the button goes grey and
        // HayDesasignacion turns true. The server is called when Aceptar is pressed, which asks
        // again and needs its own Yes.
        QVERIFY(Usuario::Pulsar(w->cmdQuitarAsignacion));
        QVERIFY(w->txtVueltaCodigo->text().isEmpty());
        QVERIFY(!w->cmdQuitarAsignacion->isEnabled());
        QVERIFY(w->HayDesasignacion());
        // The boxes are the user's to see: the call takes the window's key.
        w->txtCodigo->setText("XXXX");   // read-only boxes, which no user types into
        w->txtFecha->setText("no es una fecha");
        (void)Pruebas::TomarTextosMostrados();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        {
            std::optional<RechazoServidor> r;
            if (codigo != 0)
                r.emplace("Servicios_IdaVuelta_Desvincular", QString(), RechazoServidor::Forma::Retorno, codigo);
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        }
        const QStringList mostrados = Pruebas::TomarTextosMostrados();
        QCOMPARE(mostrados.last(), texto);
        const QList<LlamadaVista> llamadas = v.Llamadas("Servicios_IdaVuelta_Desvincular");
        QCOMPARE(llamadas.size(), 1);
        // The return is not among the arguments; the key of the outbound service is enough to name
        // the pairing.
        QCOMPARE(llamadas[0].argumentos, (QStringList{"ZOL", ida.servicio, I::Iso(ida.fecha), "SUPERV"}));
        QVERIFY(v.Llamadas("Servicios_IdaVuelta_Vincular").isEmpty());
        // Unlike pairing, where codes 1 to 4 also close the window, here 0 alone closes it and
        // reports changes.
        QCOMPARE(w->isVisible(), codigo != 0);
        QCOMPARE(w->TuvoModificaciones, codigo == 0);
        // Both sides are truth values. For code 0 the id must read "0", so true equals true; for
        // code 2 a return id must remain, so false equals false.
        QCOMPARE(v.Valor(QString("SELECT coalesce(VueltaId, 0) FROM Servicios WHERE ServicioId = %1").arg(ida.id)) == "0", codigo == 0);
    }

    // The user pairs 5101 with the first candidate (a click on it, Aceptar,
    // Yes) or removes 1001's return; the server fails the call: its message
    // alone after the questions, the window open as the user left it,
    // nothing changed on the server and nothing told to the board.
    void unaVinculacionQueElServidorRechaza_data()
    {
        QTest::addColumn<QString>("servicio");
        QTest::addColumn<QString>("procedimiento");
        QTest::newRow("vincular") << "5101" << "Servicios_IdaVuelta_Vincular";
        QTest::newRow("desvincular") << "1001" << "Servicios_IdaVuelta_Desvincular";
    }
    void unaVinculacionQueElServidorRechaza()
    {
        namespace I = tst_ServiciosAsignarVueltaInterno;
        QFETCH(QString, servicio);
        QFETCH(QString, procedimiento);
        VinculosDePrueba v;
        const I::Ida ida = I::LaIda(v, servicio);
        auto w = I::Abrir(v, ida);
        QVERIFY(Usuario::Mostrar(w.get()));
        (void)Pruebas::TomarTextosMostrados();
        // The service code decides the branch: 5101 is paired, 1001 loses its return.
        const bool vincular = servicio == "5101";
        QStringList preguntas;
        if (vincular) {
            QVERIFY(Usuario::ClicCelda(w->grdServicios, 1, 1));
            preguntas << "Desea vincular el Servicio " + ida.servicio + " al Servicio "
                             + I::Celda(w->grdServicios, "Servicio", 1).trimmed() + " ?";
        } else {
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdQuitarAsignacion));
            // Two questions with different verbs: "desasignar" when the removal is marked,
            // "desvincular" when Aceptar stores it.
            preguntas << "Desea desasignar el Servicio " + ida.vuelta + " como vuelta de " + ida.servicio + "?"
                      << "Desea desvincular el servicio " + ida.vuelta + " como vuelta de " + ida.servicio + "?";
        }
        const QString enCurso = QString("SELECT coalesce(VueltaId, 0) FROM Servicios WHERE ServicioId = %1").arg(ida.id);
        const QString antes = v.Valor(enCurso);
        const QString mensaje = "El servicio fue modificado por otro usuario";
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        {
            RechazoServidor r(procedimiento, mensaje, RechazoServidor::Forma::Error);
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            // Shows that the refusal met the call exactly once, so the unchanged data below comes
            // from the refusal and not from a call that was never made, and that no retry
            // followed.
            QCOMPARE(r.Rechazadas(), 1);
        }
        // The whole list is compared, so a general error text added after the server's message
        // would fail here.
        QCOMPARE(Pruebas::TomarTextosMostrados(), preguntas + QStringList{mensaje});
        QVERIFY(w->isVisible());
        QVERIFY(!w->TuvoModificaciones);
        // A refused removal stays marked, so the user can press Aceptar again; the pairing case
        // never had a mark.
        QCOMPARE(w->HayDesasignacion(), !vincular);
        QCOMPARE(v.Valor(enCurso), antes);
    }

    // A candidate the search hides cannot be paired; Enter saves the one shown.
    void soloUnaFilaVisible()
    {
        namespace I = tst_ServiciosAsignarVueltaInterno;
        VinculosDePrueba v;
        const I::Ida ida = I::LaIda(v);
        auto w = I::Abrir(v, ida);
        I::Elegir(*w, 1);
        for (const char c : QByteArray("QQQ"))
            w->grdServicios_KeyPress(c);
        // Hiding the chosen row drops the choice and empties its route, so nothing remains that
        // Aceptar could pair unseen.
        QCOMPARE(w->grdServicioVueltaRecorrido->MaxRows(), 0);
        QVERIFY(!w->HayServicioSeleccionado());
        // With no choice left, Enter ends in the same message as Aceptar on an untouched window.
        w->grdServicios_KeyPress(Plataforma::Tecla::Enter);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"No se realizaron modificaciones"});
        w->grdServicios_KeyPress(Plataforma::Tecla::Escape);
        QVERIFY(!w->grdServicios->RowHidden(1));
        // Escape has brought the row back, and it is picked anew before Enter is tried with a
        // visible candidate.
        I::Elegir(*w, 1);
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        w->grdServicios_KeyPress(Plataforma::Tecla::Enter);
        // One text means the question alone: after a No there is neither an outcome message nor a
        // call.
        QCOMPARE(Pruebas::TomarTextosMostrados().size(), 1);
        QVERIFY(v.Llamadas("Servicios_IdaVuelta_Vincular").isEmpty());
    }

    // Leaving with a return picked and not paired asks once, by every way
    // out; No keeps the window and the pick, Sí closes it with nothing
    // paired. With nothing picked it closes unasked.
    void salirPreguntaSoloConUnaVueltaElegida_data()
    {
        QTest::addColumn<bool>("elegida");
        QTest::addColumn<SalidasConCambios::Forma>("forma");
        // Crosses both states with every way out, and builds each row's name from the two values
        // so that a failure tells which combination broke.
        for (const bool elegida : {false, true})
            for (const SalidasConCambios::Forma forma : SalidasConCambios::kTodas)
                QTest::addRow("%s, %s", elegida ? "una vuelta elegida" : "nada elegido", qPrintable(SalidasConCambios::Nombre(forma)))
                    << elegida << forma;
    }
    void salirPreguntaSoloConUnaVueltaElegida()
    {
        namespace I = tst_ServiciosAsignarVueltaInterno;
        QFETCH(bool, elegida);
        QFETCH(SalidasConCambios::Forma, forma);
        VinculosDePrueba v;
        auto w = I::Abrir(v, I::LaIda(v));
        QVERIFY(Usuario::Mostrar(w.get()));
        if (elegida) {
            QVERIFY(Usuario::ClicCelda(w->grdServicios, 1, 1));
            // The function passed at the end reduces the pick to a text, such as "1/1" for a
            // choice made on row 1, so a lost choice and a moved cursor both show as a difference.
            SalidasConCambios::PreguntaUnaVez(w.get(), forma, w->cmdCancelar, "Desea salir sin guardar los cambios?", [&] {
                return QString::number(w->HayServicioSeleccionado()) + '/' + QString::number(w->grdServicios->ActiveRow());
            });
        } else {
            // Takes away texts left from opening the window, so that the empty list checked after
            // leaving speaks of this exit alone.
            SalidasConCambios::Tomar();
            QVERIFY(SalidasConCambios::Salir(w.get(), forma, w->cmdCancelar));
            QCOMPARE(SalidasConCambios::Tomar(), QStringList());
            // Waits for the window to go instead of testing at once, since a way out may finish
            // through the event loop.
            QTRY_VERIFY(!w->isVisible());
        }
        // Holds for both branches: leaving, asked or unasked, must not report changes to the
        // caller.
        QVERIFY(!w->TuvoModificaciones);
        QVERIFY(v.Llamadas("Servicios_IdaVuelta_Vincular").isEmpty());
    }
};

ZOLM_PRUEBA(PruebaServiciosAsignarVuelta)

#include "tst_ServiciosAsignarVuelta.moc"
